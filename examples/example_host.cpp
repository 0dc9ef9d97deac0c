// An example host program: it drives the library the way a drafting module
// of the host does on the stand-in host, and prints what a drafting person
// would want to see.
//
//   kornotaria_example [--standard ISO|ANSI|JIS|DIN] [--project DIR]
//                      [--data-statements]
//
// It loads the project (the default project shipped with the sources unless
// --project names another), makes the standard current on an empty drawing,
// creates a distance dimension with a value and its tolerances and a text
// annotation, writes and reads their fields by name, opens each annotation
// and lists it. Last it shows how a failing routine's report reaches the
// host's message record and, with --data-statements, lists the project's
// standards table and description dictionary as data statements.
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "common/common.h"
#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "context/context.h"
#include "context/open_annotation.h"
#include "host/fixture.h"
#include "host/fixture_project.h"
#include "host/modbase.h"
#include "host/stannor.h"
#include "host/syrcom.h"
#include "paramaccess/header_record_layout.h"
#include "paramaccess/paramaccess.h"
#include "context/standards_table.h"

namespace {

namespace hdr = kor::header;

struct Options {
  std::string standard = "ISO";
  std::string project;
  bool dataStatements = false;
};

bool parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if ((arg == "--standard" || arg == "-s") && i + 1 < argc) {
      options.standard = argv[++i];
    } else if ((arg == "--project" || arg == "-p") && i + 1 < argc) {
      options.project = argv[++i];
    } else if (arg == "--data-statements") {
      options.dataStatements = true;
    } else {
      return false;
    }
  }
  for (const char* known : {"ISO", "ANSI", "JIS", "DIN"})
    if (options.standard == known) return true;
  return false;
}

std::string message() {
  const std::string_view area = kor::trimmed(kor::messageArea(), kor::kMessageLength);
  return std::string(area);
}

// A routine that fails ends the example with its message.
struct Failed {
  std::string what;
};
void check(std::int32_t result, const char* what) {
  if (result != 0) throw Failed{std::string(what) + ": " + message()};
}

// ---- Fields by name ------------------------------------------------------

// One value of record RECORD, or the fixed values of a header field, by name.
std::int32_t readInt(std::int32_t e, const char* name, std::int32_t record = 1) {
  const std::int32_t type = 4, nbdim = 1;
  std::int32_t value = 0, status = 0;
  check(tcbrue(&e, name, &type, &nbdim, &record, &value, &status, 6), name);
  return value;
}
double readReal(std::int32_t e, const char* name, std::int32_t record = 1) {
  const std::int32_t type = 8, nbdim = 1;
  double value = 0;
  std::int32_t status = 0;
  check(tcbrue(&e, name, &type, &nbdim, &record, &value, &status, 6), name);
  return value;
}
std::int32_t readHeader(std::int32_t e, const char* name) {
  const std::int32_t type = 4, nwant = 1;
  std::int32_t value = 0, nout = 0, status = 0;
  check(tcbrte(&e, name, &type, &nwant, &value, &nout, &status, 6), name);
  return value;
}
void writeInt(std::int32_t e, const char* name, std::int32_t value) {
  const std::int32_t type = 4, n = 1;
  std::int32_t nout = 0, status = 0;
  check(tcbmte(&e, name, &type, &n, &value, &nout, &status, 6), name);
}
void writeIntAt(std::int32_t e, const char* name, std::int32_t record, std::int32_t value) {
  const std::int32_t type = 4, nbdim = 1;
  std::int32_t status = 0;
  check(tcbmue(&e, name, &type, &nbdim, &record, &value, &status, 6), name);
}
void writeRealAt(std::int32_t e, const char* name, std::int32_t record, double value) {
  const std::int32_t type = 8, nbdim = 1;
  std::int32_t status = 0;
  check(tcbmue(&e, name, &type, &nbdim, &record, &value, &status, 6), name);
}

std::string readText(std::int32_t e, const char* name, std::int32_t record, std::int32_t width) {
  const std::int32_t type = 10 + width, nbdim = 1;
  std::string value(static_cast<std::size_t>(width), ' ');
  std::int32_t status = 0;
  check(tcbrue(&e, name, &type, &nbdim, &record, value.data(), &status, 6), name);
  return std::string(kor::trimmed(value.data(), value.size()));
}

// ---- Building the annotations --------------------------------------------

// Block-existence flags, in the order LEXOVE LEXREP LEXGRA LEXVAL LEXTOL
// LEXTEX LEXLIB LEXSYS; 2 asks for the block.
using BlockFlags = std::array<std::int32_t, 8>;
constexpr BlockFlags kDimensionBlocks = {2, 2, 2, 2, 2, 1, 2, 1};
constexpr BlockFlags kTextBlocks = {2, 2, 1, 1, 1, 2, 2, 1};

// A new annotation element with the blocks FLAGS ask for and the default
// header under the standard numbered STANDARD.
std::int32_t newAnnotation(const BlockFlags& flags, std::int32_t standard) {
  const std::int32_t subtype = 1;
  std::int32_t nblocks = 0, e = 0, status = 0;
  BlockFlags copy = flags;
  check(tcbcbe(copy.data(), &subtype, &nblocks, &e, &status), "tcbcbe");
  unsigned char record[hdr::kRecordBytes] = {};
  const std::int32_t one = 1, two = 2, version = 62140;
  check(tcbhea(&e, &one, record, &version, &status), "tcbhea");
  kor::put<std::int32_t>(record, hdr::kLnmstd, standard);
  check(tcbhea(&e, &two, record, &version, &status), "tcbhea");
  return e;
}

struct Tolerance {
  double upper, lower;
};

// A distance dimension of VALUE with an upper and a lower deviation and one
// text-line element, its header turned from the default text type into a
// distance dimension by name.
std::int32_t distanceDimension(std::int32_t standard, double value, Tolerance tolerance) {
  const std::int32_t e = newAnnotation(kDimensionBlocks, standard);
  writeInt(e, "LTYPLM", 1);  // the type decides the parameters the element carries
  writeInt(e, "LNBVAL", 1);
  writeRealAt(e, "LVALUE", 1, value);
  writeInt(e, "LNBTOL", 2);
  for (std::int32_t j = 1; j <= 2; ++j) writeIntAt(e, "LNMVAL", j, 1);
  writeRealAt(e, "LTOLER", 1, tolerance.upper);
  writeRealAt(e, "LTOLER", 2, tolerance.lower);
  writeInt(e, "LNLTAB", 1);  // one text-line element: the value
  return e;
}

// The element's own value of an S-parameter (written as a 64-bit real).
void writeOwnValue(std::int32_t e, const char* name, double value) {
  const std::int32_t type = 8, given = 1;
  std::int32_t count = 0, status = 0;
  check(tcbmto(&e, name, &type, &given, &value, &count, &status, 6), name);
}

struct LineAttributes {
  double thickness;
  std::int32_t colour, lineType;
};
// The dimension line (line group 1) as the caller sees it.
void writeDimensionLine(std::int32_t e, const LineAttributes& a) {
  const std::int32_t group = 1, segment = 0, mark = 1;
  std::int32_t status = 0;
  check(tcbmgr(&e, &group, &segment, &a.thickness, &a.colour, &a.lineType, &mark, &status), "tcbmgr");
}
LineAttributes readDimensionLine(std::int32_t e) {
  const std::int32_t group = 1, segment = 0;
  LineAttributes a{};
  std::int32_t mark = 0, status = 0;
  check(tcbrgr(&e, &group, &segment, &a.thickness, &a.colour, &a.lineType, &mark, &status), "tcbrgr");
  return a;
}

// A text annotation (the default header's type) of one text.
std::int32_t textAnnotation(std::int32_t standard, const std::string& text) {
  const std::int32_t e = newAnnotation(kTextBlocks, standard);
  writeInt(e, "LNBTXT", 1);
  const std::int32_t type = 10 + static_cast<std::int32_t>(text.size()), nbdim = 1, record = 1;
  const std::int32_t graphic = 1;
  std::int32_t status = 0;
  check(tcbmuk(&e, "LIBTXT", &type, &nbdim, &record, text.data(), &graphic, &status, 6), "LIBTXT");
  writeInt(e, "LNLTAB", 1);
  return e;
}

// ---- Showing an open annotation ------------------------------------------

const char* typeName(std::int32_t type) {
  switch (type) {
    case 1: return "distance dimension";
    case 2: return "length dimension";
    case 3: return "angle dimension";
    case 4: return "radius dimension";
    case 5: return "diameter dimension";
    case 6: return "chamfer dimension";
    case 7: return "slope dimension";
    case 8: return "coordinate dimension";
    case 9: return "text";
    case 11: return "geometric tolerance";
    case 12: return "datum target";
    case 13: return "feature";
    case 14: return "balloon";
    case 15: return "note";
    default: return "annotation";
  }
}

std::string standardName(std::int32_t k) {
  if (k < 1 || k > kor::ctx::standardCount()) return "?";
  return std::string(kor::trimmed(reinterpret_cast<const char*>(kor::ctx::standardRecord(k)), 16));
}

// The standard's own value of an S-parameter, by the standard's name.
double standardValue(const std::string& standard, const char* name) {
  const std::string padded = kor::padded(standard, 16);
  char text8[8];
  std::int32_t type = 0, nb = 0, status = 0;
  unsigned char value[64] = {};
  check(tcbrps(padded.data(), name, text8, &type, &nb, value, &status, 16, 6, 8), name);
  switch (type) {
    case 1: return value[0];
    case 2: return kor::get<std::int16_t>(value, 0);
    case 4: return kor::get<std::int32_t>(value, 0);
    case 5: return kor::get<float>(value, 0);
    default: return kor::get<double>(value, 0);
  }
}

double appliedValue(std::int32_t e, const char* name) {
  const std::int32_t type = 8, nwant = 1;
  double value = 0;
  std::int32_t count = 0, kind = 0, status = 0;
  check(tcbrto(&e, name, &type, &nwant, &value, &count, &kind, &status, 6), name);
  return value;
}

void open(std::int32_t e) {
  const std::int32_t member = 1, scale = 1;
  const std::int64_t noKey[8] = {};
  std::int32_t status = 0;
  check(tcbgtr(&e, &member, noKey, &scale, &status), "tcbgtr");
}


void showOpenAnnotation(std::int32_t e, const std::string& standard,
                        const LineAttributes& standardLine) {
  const kor::ctx::AnnotationHeaderState& head = kor::ctx::headerState();
  const kor::ctx::BlockOffsetMap& map = kor::ctx::blockOffsetMap();
  std::printf("\nannotation %d: %s (type %d), standard %s\n", e, typeName(head.typeCode),
              head.typeCode, standardName(head.headerStandard).c_str());
  // Values, texts and text-line elements straight from the open annotation.
  for (std::int32_t k = 1; k <= map.valueCount; ++k) {
    std::printf("  value %d: %g", k, kor::get<double>(syrcom::data, map.valueRecord[k - 1]));
    for (std::int32_t j = 1; j <= map.toleranceCount; ++j) {
      const std::int64_t at = map.toleranceRecord[j - 1];
      if (kor::get<std::int16_t>(syrcom::data, at + 2) == k)
        std::printf(" %+g", kor::get<double>(syrcom::data, at + 8));
    }
    std::printf("\n");
  }
  for (std::int32_t k = 1; k <= map.textCount; ++k) {
    const std::int64_t at = map.textRecord[k - 1];
    const auto n = kor::get<std::int16_t>(syrcom::data, at + 26);
    const char* chars = reinterpret_cast<const char*>(syrcom::data) + at + 28;
    std::printf("  text %d: \"%.*s\"\n", k, static_cast<int>(n), chars);
  }
  std::printf("  text-line elements: %d\n", map.textLineCount);
  if (head.typeCode < 9) {
    const LineAttributes line = readDimensionLine(e);
    std::printf("  dimension line: thickness %g (standard %g), colour %d (standard %d), "
                "line type %d (standard %d)\n",
                line.thickness, standardLine.thickness, line.colour, standardLine.colour,
                line.lineType, standardLine.lineType);
    for (const char* parameter : {"SUTUMO", "SMINIC"})
      std::printf("  %s: own %g, standard %g\n", parameter, appliedValue(e, parameter),
                  standardValue(standard, parameter));
  }
  std::printf("  blocks:\n");
  std::fflush(stdout);
  const std::int32_t all = 0;
  dumpjbm(&e, &all);
}

// A failing call reaches the host as a message: the host hands the status to
// the program-wide translator, which fills its message record.
void showTranslatedFailure(std::int32_t e) {
  const std::int32_t type = 4, n = 1, value = 1;
  std::int32_t nout = 0, status = 0;
  const std::int32_t result = tcbmte(&e, "LZZZZZ", &type, &n, &value, &nout, &status, 6);
  std::printf("\nwriting the unknown field LZZZZZ: result %d, status %d, message %s\n", result,
              status, message().c_str());
  // The result is the sure sign of the failure; the status may still be 0.
  const std::int32_t reported = status != 0 ? status : result;
  std::int32_t number = 0, level = 0;
  gyuerr(&reported, &number, &level);
  const std::uint8_t* record = syrcom::gmacer;
  const auto count = kor::get<std::int32_t>(record, 168);
  std::printf("host message %d, level %d:\n", number, level);
  for (std::int32_t i = 0; i < count && i < 5; ++i) {
    const auto length = kor::get<std::int32_t>(record, 172 + 4 * i);
    const char* line = reinterpret_cast<const char*>(record + 192 + 80 * i);
    const std::string_view text =
        kor::trimmed(line, static_cast<std::size_t>(length > 0 && length <= 80 ? length : 80));
    if (!text.empty()) std::printf("  %.*s\n", static_cast<int>(text.size()), text.data());
  }
}

// The standards and descriptions that the library loaded, kept in the
// drawing as its project element (type 143): item 281 the unit word and the
// standards table, item 282 a zero word and the description dictionary.
// Their listing as data statements follows.
void showDataStatements(std::int32_t set) {
  const std::int32_t project = host::fixture::createElement(143, 0, set);
  const auto areaWords = [](int first, int size, int skip) {
    const std::int64_t at = kor::get<std::int64_t>(syrcom::gesvir, first);
    const std::int32_t words = kor::get<std::int32_t>(syrcom::gesvir, size);
    return std::vector<std::uint64_t>(syrcom::data + at - skip, syrcom::data + at - skip + words);
  };
  host::fixture::putItemWords(project, 281, areaWords(600, 608, 1));
  std::vector<std::uint64_t> dictionary = areaWords(616, 624, 0);
  dictionary.insert(dictionary.begin(), 0);
  host::fixture::putItemWords(project, 282, dictionary);
  std::printf("\ndata statements of the project element %d:\n", project);
  std::fflush(stdout);
  dumpdat(&project);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: %s [--standard ISO|ANSI|JIS|DIN] [--project DIR] [--data-statements]\n",
                 argv[0]);
    return 2;
  }
  try {
    if (!options.project.empty()) host::fixture::installProject(options.project);
    // An empty drawing: one set, made current for the standard library.
    const std::int32_t set = host::fixture::createSet();
    {
      const std::int32_t put = 2, slot = 1;
      std::int32_t number = set;
      check(tcbcx01(&put, &slot, &number), "tcbcx01");
    }
    const std::string name = kor::padded(options.standard, 16);
    std::int32_t status = 0, found = 0, index = 0;
    if (tcbcus(name.data(), &status, 16) != 0) {
      tcbxfs(name.data(), &found, &index, &status, 16);
      throw Failed{found == 2 ? "tcbcus: " + message()
                              : "the project has no standard " + options.standard};
    }
    check(tcbect(&status), "tcbect");
    tcbxfs(name.data(), &found, &index, &status, 16);
    std::printf("standards of the project:");
    for (std::int32_t k = 1; k <= kor::ctx::standardCount(); ++k)
      std::printf(" %s", standardName(k).c_str());
    std::printf("\ncurrent standard: %s (standard %d)\n", options.standard.c_str(), index);

    // ---- A distance dimension and a text, built field by field.
    const LineAttributes standardLine{
        standardValue(options.standard, "SLDCEP"),
        static_cast<std::int32_t>(standardValue(options.standard, "SLDCCO")),
        static_cast<std::int32_t>(standardValue(options.standard, "SLDCTE"))};
    const std::int32_t dim = distanceDimension(index, 42.5, {0.1, -0.05});
    writeDimensionLine(dim, {2 * standardLine.thickness, standardLine.colour, standardLine.lineType});
    writeOwnValue(dim, "SUTUMO", 2.0);
    writeOwnValue(dim, "SMINIC", 1.5);
    const std::int32_t text = textAnnotation(index, "HOLE PATTERN A");

    std::printf("\ncreated dimension %d and text %d; fields read back by name:\n", dim, text);
    for (std::int32_t e : {dim, text}) {
      std::printf("  %d:", e);
      for (const char* field : {"LTYPLM", "LNMSTD", "LVISUA", "LEXGRA", "LEXTEX", "LNLTAB"})
        std::printf(" %s %d", field, readHeader(e, field));
      std::printf("\n");
    }
    std::printf("  %d: LVALUE %g, LTOLER %g and %g, LNMVAL %d and %d\n", dim, readReal(dim, "LVALUE"),
                readReal(dim, "LTOLER", 1), readReal(dim, "LTOLER", 2), readInt(dim, "LNMVAL", 1),
                readInt(dim, "LNMVAL", 2));
    std::printf("  %d: LIBTXT \"%s\", LNCTXT %d\n", text, readText(text, "LIBTXT", 1, 14).c_str(),
                readInt(text, "LNCTXT", 1));

    // ---- Each annotation opened, as a display sees it.
    for (std::int32_t e : {dim, text}) {
      open(e);
      showOpenAnnotation(e, options.standard, standardLine);
    }
    showTranslatedFailure(dim);
    if (options.dataStatements) showDataStatements(set);
  } catch (const Failed& failure) {
    std::printf("FAILED %s\n", failure.what.c_str());
    return 1;
  }
  return 0;
}
