// An example host program: it drives the library the way a drafting module
// of the host does on the stand-in host, and prints what a drafting person
// wants to see: the project and its standards, each annotation made (its
// values and tolerances in the drawing's unit, its texts, the settings that
// differ from its standard's) and how the current standard differs from a
// second one. `--help` lists the options.
//
// Exit codes: 0 done, 1 the project could not be loaded or a routine failed,
// 2 a usage error (an unknown option or standard).
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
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
#include "blockstore/dictionaries.h"
#include "bridge/bridge.h"
#include "element/create/element_create.h"
#include "element/properties/element_properties.h"
#include "examples/svg_picture.h"
#include "visualisation/visualisation.h"

#ifndef KOR_EXAMPLE_DATA_FROM_BIN
#define KOR_EXAMPLE_DATA_FROM_BIN "../share/KorNotaria"
#endif

namespace {

namespace hdr = kor::header;

constexpr const char* kUsage =
    "usage: kornotaria_example [--project DIR] [--standard NAME] [--compare NAME]\n"
    "                          [--unit mm|in] [--dump] [--error-demo] [--data-statements]\n"
    "                          [--svg [DIR]]\n";

constexpr const char* kHelp =
    "Builds a distance dimension and a text annotation on an empty drawing under\n"
    "one drafting standard of a project, and shows them as a drafting person sees\n"
    "them.\n"
    "\n"
    "  --project DIR     the project directory (standards.txt, descriptions.txt);\n"
    "                    by default the example's own project, found beside the\n"
    "                    program or in the installed data folder\n"
    "  --standard NAME   the standard to work under (ISO when the project has it,\n"
    "                    else its first standard)\n"
    "  --compare NAME    the standard to compare it with (by default DIN for ISO,\n"
    "                    ISO for the others, when the project has it)\n"
    "  --unit mm|in      the drawing's unit (mm by default); the project's lengths\n"
    "                    are rescaled to it\n"
    "  --dump            also lists each annotation's fields by name and its blocks\n"
    "  --error-demo      also shows how a failing routine's report reaches the\n"
    "                    host's message record\n"
    "  --data-statements also lists the project's standards table and description\n"
    "                    dictionary as data statements\n"
    "  --svg [DIR]       draws every annotation made and writes one SVG page each\n"
    "                    (annotation-N.svg), and one page of every terminator\n"
    "                    code (terminators.svg), into DIR, by default the\n"
    "                    folder pictures of the current directory\n"
    "  --help            this text\n"
    "\n"
    "Exit codes: 0 done, 1 the project could not be loaded or a routine failed,\n"
    "2 a usage error.\n";

struct Options {
  std::string standard;  // empty: ISO or the project's first
  std::string compare;   // empty: chosen from the project
  std::string project;   // empty: the example's own
  double unit = 1.0;     // the drawing's unit in millimetres
  bool dump = false;
  bool errorDemo = false;
  bool dataStatements = false;
  bool help = false;
  std::string pictures;  // empty: no pictures
};

// A usage error: the message, then the usage lines, exit code 2.
struct UsageError {
  std::string what;
};

Options parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw UsageError{"option " + std::string(arg) + " needs a value"};
      return argv[++i];
    };
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--standard" || arg == "-s") {
      options.standard = value();
    } else if (arg == "--compare") {
      options.compare = value();
    } else if (arg == "--project" || arg == "-p") {
      options.project = value();
    } else if (arg == "--unit") {
      const std::string unit = value();
      if (unit == "mm") {
        options.unit = 1.0;
      } else if (unit == "in") {
        options.unit = 25.4;
      } else {
        throw UsageError{"unknown unit " + unit + "; the units are mm and in"};
      }
    } else if (arg == "--dump") {
      options.dump = true;
    } else if (arg == "--error-demo") {
      options.errorDemo = true;
    } else if (arg == "--data-statements") {
      options.dataStatements = true;
    } else if (arg == "--svg") {
      const bool named = i + 1 < argc && std::string_view(argv[i + 1]).substr(0, 2) != "--";
      options.pictures = named ? argv[++i] : "pictures";
    } else {
      throw UsageError{"unknown option " + std::string(arg)};
    }
  }
  return options;
}

// The example's own project: beside the program (the build tree), else in
// the data folder of the installed tree, both found from where the program
// is, so the checkout or the installed tree can move.
std::string defaultProject(std::string& looked) {
  std::error_code ec;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  const std::filesystem::path dir = program.parent_path();
  for (const std::filesystem::path& candidate :
       {dir / "projects" / "default",
        (dir / KOR_EXAMPLE_DATA_FROM_BIN / "projects" / "default").lexically_normal()}) {
    if (std::filesystem::is_directory(candidate, ec)) return candidate.string();
    looked += (looked.empty() ? "" : " and ") + candidate.string();
  }
  return {};
}

std::string message() {
  const std::string_view area = kor::trimmed(kor::messageArea(), kor::kMessageLength);
  return std::string(area);
}

// A routine that fails ends the example with its message (exit code 1).
struct Failed {
  std::string what;
};
void check(std::int32_t result, const char* what) {
  if (result != 0) throw Failed{std::string(what) + " failed: " + message()};
}

// ---- Units -----------------------------------------------------------------

struct UnitName {
  std::string symbol, words;
};
UnitName unitName(double millimetres) {
  struct Known {
    double mm;
    const char* symbol;
    const char* words;
  };
  static const Known known[] = {
      {1.0, "mm", "millimetres"}, {25.4, "in", "inches"}, {10.0, "cm", "centimetres"},
      {1000.0, "m", "metres"}};
  for (const Known& k : known)
    if (std::fabs(millimetres - k.mm) <= 1e-9 * k.mm) return {k.symbol, k.words};
  char text[64];
  std::snprintf(text, sizeof text, "units of %g mm", millimetres);
  return {"units", text};
}

// The drawing's unit, in which the library works once the standards are
// rescaled: tolerance 13 of the host's tolerance record.
double drawingUnit() { return syrcom::tolerance(13); }
std::string unitSymbol() { return unitName(drawingUnit()).symbol; }

// A length the example means in millimetres, in the drawing's unit.
double fromMillimetres(double mm) { return mm / drawingUnit(); }

std::string length(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%g %s", value, unitSymbol().c_str());
  return text;
}
std::string number(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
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

struct Tolerance {
  double upper, lower;
};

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

// ---- Annotations made through the element interface -------------------------
//
// The drafting module makes every annotation through the element interface's
// creating routines, which lay the label and the graphic representation from
// the current set as the display paths read them.

// A current-set value, written as the drafting module's settings dialog
// writes it (without the value checks).
void setCurrent(const char* name, std::int32_t value, std::int32_t at = 1) {
  const std::int32_t mode = 2, type = 4, one = 1;
  std::int32_t status = 0;
  check(tcbmuv(&mode, name, &type, &one, &at, &value, &status, 6), name);
}

// A dimension as the drafting module hands it over: its type, the kind of
// its dimension line (1 straight, 2 an arc about a centre), the two ends and
// the third point (the centre for kind 2), the stored point of each
// extension line (from which it starts) and the value.
struct DimensionGeometry {
  std::int32_t type = 1, geometryKind = 1, lineCount = 2;
  std::array<double, 6> points{};
  std::array<double, 4> lineStarts{};
  double value = 0;
};

std::int32_t makeDimension(const DimensionGeometry& g) {
  std::int32_t type[3] = {g.type, 1, 1};
  const std::int32_t representation = 1;
  // Line k starts at its stored point (choice 1): the three points of its
  // triple are that point.
  const std::int32_t pair[2] = {1, 2}, choice[3] = {1, 1, 1}, words[2] = {1, 2};
  const std::int32_t kindPairs[4] = {1, 1, 1, 1};
  std::array<double, 12> triples{};
  for (int k = 0; k < 2; ++k)
    for (int p = 0; p < 3; ++p) {
      triples[static_cast<std::size_t>(6 * k + 2 * p)] = g.lineStarts[static_cast<std::size_t>(2 * k)];
      triples[static_cast<std::size_t>(6 * k + 2 * p + 1)] = g.lineStarts[static_cast<std::size_t>(2 * k + 1)];
    }
  const std::int32_t curveLength = 0, shape = 1, measuring = 1, values = 1, version = 62140;
  const double writerWord = 0;
  std::int32_t e = -1, status = 0;
  check(tcgcot(type, &representation, &g.geometryKind, pair, g.points.data(), &curveLength, nullptr,
               nullptr, &shape, &writerWord, &g.lineCount, words, triples.data(), choice, kindPairs,
               &measuring, &values, &g.value, &version, &e, &status),
        "tcgcot");
  return e;
}

// A distance dimension of VALUE (millimetres) from (0, 0) to (VALUE, 0),
// extension lines from 10 mm below, with an upper and a lower deviation.
std::int32_t distanceDimension(double value, Tolerance tolerance) {
  setCurrent("UMODTO", 2);  // deviations of the first tolerance description
  setCurrent("UNMDTE", 1);
  DimensionGeometry d;
  const double v = fromMillimetres(value), below = fromMillimetres(-10);
  d.points = {0, 0, v, 0, v / 2, 0};
  d.lineStarts = {0, below, v, below};
  d.value = v;
  const std::int32_t e = makeDimension(d);
  setCurrent("UMODTO", 1);
  writeRealAt(e, "LTOLER", 1, fromMillimetres(tolerance.upper));
  writeRealAt(e, "LTOLER", 2, fromMillimetres(tolerance.lower));
  return e;
}

// An annotation of TYPE (text 9, balloon 14, note 15) with one text.
std::int32_t textAnnotation(std::int32_t type, const std::string& text) {
  const std::int32_t subtype = 1, representation = 1, secondary = 1, unused = 0, version = 62140;
  std::int32_t e = -1, status = 0;
  check(tcgccc(&type, &subtype, &representation, &secondary, &unused, &version, &e, &status), "tcgccc");
  const std::int32_t textType = 0, origin = 1, subTextType = 1, value = 1;
  const auto count = static_cast<std::int32_t>(text.size());
  check(tcgctx(&e, &textType, &origin, &subTextType, &count, text.data(), &value, &status, text.size()),
        "tcgctx");
  return e;
}

// A note of TEXT framed by the frame description FRAME, 0.35 mm thick in
// colour 1 (the frame's, then the highlight's: the text has no mark).
std::int32_t framedNote(const char* frame, const std::string& text) {
  const std::int32_t e = textAnnotation(15, text);
  const std::int32_t ownText = 0, value = 1, framed = 2, noMark = 1;
  const std::int32_t colours[2] = {1, 1};
  const double thicknesses[2] = {fromMillimetres(0.35), fromMillimetres(0.35)};
  const std::string name = kor::padded(frame, 16);
  std::int32_t status = 0;
  check(tcgmct(&e, &ownText, &value, &framed, name.data(), &noMark, thicknesses, colours, &status, name.size()),
        "tcgmct");
  return e;
}

// A current-set value changed for the lifetime of this object, then put
// back as it was.
class CurrentSetting {
 public:
  CurrentSetting(const char* name, std::int32_t value, std::int32_t at = 1) : name_(name), at_(at) {
    const std::int32_t mode = 2, type = 4, one = 1;
    std::int32_t kind = 0, status = 0;
    check(tcbruu(&mode, name, &type, &one, &at, &old_, &kind, &status, 6), name);
    setCurrent(name, value, at);
  }
  ~CurrentSetting() {
    const std::int32_t mode = 2, type = 4, one = 1;
    std::int32_t status = 0;
    tcbmuv(&mode, name_, &type, &one, &at_, &old_, &status, 6);
  }
  CurrentSetting(const CurrentSetting&) = delete;
  CurrentSetting& operator=(const CurrentSetting&) = delete;

 private:
  const char* name_;
  std::int32_t at_, old_ = 0;
};

// The number of the project's frame description NAME.
std::int32_t frameNumber(const char* name) {
  const std::string padded = kor::padded(name, 16);
  const std::int32_t family = 1;
  std::int32_t found = 0, number = 0, status = 0;
  check(tcbxfd(padded.data(), &family, &found, &number, &status, 16), "tcbxfd");
  if (found != 2) throw Failed{std::string("no frame description ") + name};
  return number;
}

// A feature control frame of one line, built box by box: the symbol box,
// the tolerance box and one datum reference. The boxes are framed by the
// project's feature control frame: sub-texts framed (UNBSUB 2) by the
// current set's sub-text frame (UNMENC entry 3), which the symbol box
// takes and hands to the further boxes; both are put back after.
std::int32_t featureControlFrame() {
  const std::int32_t type = 11, subtype = 1, one = 1, unused = 0, version = 62140;
  std::int32_t e = -1, status = 0;
  check(tcgccc(&type, &subtype, &one, &one, &unused, &version, &e, &status), "tcgccc");
  const CurrentSetting framed("UNBSUB", 2), frame("UNMENC", frameNumber("*ISO-FEATURECTRL"), 3);
  const std::int32_t line = 1, origin = 1, symbolText = 3;
  const std::string symbol = "+";
  const auto symbolCount = static_cast<std::int32_t>(symbol.size());
  check(tcgcgt(&e, &line, &origin, &symbolText, &symbolCount, symbol.data(), &status, symbol.size()),
        "tcgcgt");
  const struct {
    std::int32_t position, kind, number;
    std::string text;
  } boxes[] = {{2, 2, 1, "0.05"}, {3, 3, 1, "A"}};
  for (const auto& box : boxes) {
    const std::int32_t text = 3, count = static_cast<std::int32_t>(box.text.size());
    check(tcgatg(&e, &unused, &line, &box.position, &box.kind, &box.number, &origin, &text, &count,
                 box.text.data(), &status, box.text.size()),
          "tcgatg");
  }
  return e;
}

// A balloon holding TEXT in a circle sized from its text: a circular
// frame description (frame graphic type 4) whose size is a margin of 1 mm
// and half the text box's diagonal (size mode 2), added to the loaded
// descriptions, then the balloon frame of the current set (UNMENC entry 4)
// with sub-texts framed; both are put back after.
std::int32_t balloon(const std::string& text) {
  unsigned char entry[64] = {};
  entry[17] = 1;  // frame graphic kind
  entry[22] = 4;  // circular
  entry[40] = 2;  // size from the text
  const double margin = fromMillimetres(1);
  std::memcpy(entry + 56, &margin, sizeof margin);
  const std::int32_t family = 1, add = 1;
  std::int32_t circle = 0, status = 0;
  const std::string name = kor::padded("EXAMPLE-BALLOON", 16);
  check(tcbac2(&family, name.data(), &add, entry, &circle, &status, 16), "tcbac2");
  const CurrentSetting framed("UNBSUB", 2), frame("UNMENC", circle, 4);
  return textAnnotation(14, text);
}

// The pictures' further annotations, by name: a plain distance dimension
// (its value alone) from (0, 0) to (20, 0) with extension lines from 10 mm
// below, a radius, an angle, a chained
// row of three distance dimensions, a note of each frame kind (underline,
// rectangle, circle), a feature control frame and a balloon. Lengths in
// millimetres.
std::vector<std::pair<std::string, std::int32_t>> pictureAnnotations() {
  std::vector<std::pair<std::string, std::int32_t>> out;
  const auto mm = [](double v) { return fromMillimetres(v); };
  DimensionGeometry plain;
  plain.points = {0, 0, mm(20), 0, mm(10), 0};
  plain.lineStarts = {0, mm(-10), mm(20), mm(-10)};
  plain.value = mm(20);
  out.emplace_back("plain distance dimension", makeDimension(plain));
  DimensionGeometry radius;
  radius.type = 4;
  radius.geometryKind = 2;
  radius.lineCount = 1;
  radius.points = {mm(20), 0, mm(14.142136), mm(14.142136), 0, 0};
  radius.lineStarts = {mm(20), 0, mm(20), 0};
  radius.value = mm(20);
  out.emplace_back("radius", makeDimension(radius));
  DimensionGeometry angle;
  angle.type = 3;
  angle.geometryKind = 2;
  angle.points = {mm(30), 0, mm(21.027278), mm(21.397513), 0, 0};
  angle.lineStarts = {mm(10), 0, mm(7.009093), mm(7.132504)};
  angle.value = 0.7941248096574199;  // 45 degrees 30 minutes
  out.emplace_back("angle", makeDimension(angle));
  const double chain[4] = {0, 20, 45, 60};
  for (int k = 0; k < 3; ++k) {
    DimensionGeometry d;
    const double a = mm(chain[k]), b = mm(chain[k + 1]);
    d.points = {a, 0, b, 0, (a + b) / 2, 0};
    d.lineStarts = {a, mm(-10), b, mm(-10)};
    d.value = b - a;
    out.emplace_back("chain " + std::to_string(k + 1), makeDimension(d));
  }
  // The note of each frame kind, with one text: underlined (no frame), in
  // a rectangle and in a circle.
  const char* const note = "BREAK SHARP EDGES";
  out.emplace_back("note", textAnnotation(15, note));
  out.emplace_back("note in a rectangle", framedNote("NOTE-RECTANGLE", note));
  out.emplace_back("note in a circle", framedNote("NOTE-CIRCLE", note));
  out.emplace_back("feature control frame", featureControlFrame());
  out.emplace_back("balloon", balloon("7"));
  return out;
}

// ---- The terminator page -------------------------------------------------------
//
// One distance dimension for each terminator code 0 to 14, in rows of five:
// code c from (25 (c mod 5), -20 (c div 5)) 12 mm along x, extension lines
// from 6 mm below, both ends set to code c through the element interface
// (tcgmss, which takes the code's length and angle from the current set and
// keeps the symbol's colour, thickness and scale). Each dimension shows the
// code as its value, so the page reads as a legend.
constexpr std::int32_t kTerminatorCodes = 15;

std::vector<std::int32_t> terminatorDimensions() {
  std::vector<std::int32_t> out;
  const auto mm = [](double v) { return fromMillimetres(v); };
  for (std::int32_t code = 0; code < kTerminatorCodes; ++code) {
    DimensionGeometry d;
    const double x = mm(25.0 * (code % 5)), y = mm(-20.0 * (code / 5)), length = mm(12);
    d.points = {x, y, x + length, y, x + length / 2, y};
    d.lineStarts = {x, y - mm(6), x + length, y - mm(6)};
    d.value = code;
    const std::int32_t e = makeDimension(d);
    const std::int32_t symbols = readInt(e, "LNBRSY");
    for (std::int32_t j = 1; j <= symbols; ++j) {
      const std::int32_t position = readInt(e, "LPOPOS", j);
      std::int32_t colour = 0, status = 0;
      double thickness = 0, scale = 0;
      check(tcglsy2(&e, &position, &colour, &thickness, &scale, &status), "tcglsy2");
      check(tcgmss(&e, &position, &code, &colour, &thickness, &scale, nullptr, &status), "tcgmss");
    }
    out.push_back(e);
  }
  return out;
}

// ---- Drawing an annotation ---------------------------------------------------

// What a page holds: texts, polylines and contours of the list.
struct PageCounts {
  std::int32_t texts = 0, polylines = 0, contours = 0;
};

// Draws annotation E as the host's display does (prepare, run, read the
// list, end): SHOW reads the finished list before the run ends. False when
// the element could not be prepared or SHOW answers false.
template <class Show>
bool drawn(std::int32_t e, PageCounts& counts, Show show) {
  std::int32_t subtype = 0, word = 0, ready = 0;
  v2sco1(&e, nullptr, nullptr, &subtype, &word, &ready);
  if (ready == 0) return false;
  const std::int32_t index = 1, bound = 1, noteFrames = 0;
  v2sco3(&e, &index, &bound, &noteFrames, &e);
  const std::int32_t texts = 1, polylines = 2, contours = 3;
  tcvcod(&texts, &counts.texts);
  tcvcod(&polylines, &counts.polylines);
  tcvcod(&contours, &counts.contours);
  const bool shown = show();
  v2sco4();
  return shown;
}

// Draws annotation E and writes its picture into FOLDER as annotation-E.svg.
bool drawAnnotation(std::int32_t e, const std::string& folder, PageCounts& counts) {
  const std::string path = folder + "/annotation-" + std::to_string(e) + ".svg";
  return drawn(e, counts, [&] { return kor::example::writeListPicture(path); });
}

// The listing line of a page: its file, what it shows and what it holds.
void listPage(const std::string& file, const std::string& name, const PageCounts& counts) {
  std::printf("  %s: %s, %d text%s, %d polyline%s, %d contour%s\n", file.c_str(), name.c_str(),
              counts.texts, counts.texts == 1 ? "" : "s", counts.polylines,
              counts.polylines == 1 ? "" : "s", counts.contours, counts.contours == 1 ? "" : "s");
}

// The terminator page (terminators.svg in FOLDER): every dimension of
// terminatorDimensions() as the group "terminator code C"; the counts are
// the page's sums.
bool drawTerminatorPage(const std::vector<std::int32_t>& dimensions, const std::string& folder,
                        PageCounts& counts) {
  kor::example::Page page;
  for (std::size_t c = 0; c < dimensions.size(); ++c) {
    PageCounts one;
    if (!drawn(dimensions[c], one, [&] {
          page.addList("terminator code " + std::to_string(c));
          return true;
        }))
      return false;
    counts.texts += one.texts;
    counts.polylines += one.polylines;
    counts.contours += one.contours;
  }
  return page.write(folder + "/terminators.svg");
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

// The project's standards by number (index 0 unused).
std::vector<std::string> projectStandards() {
  std::vector<std::string> names(1);
  for (std::int32_t k = 1; k <= kor::ctx::standardCount(); ++k) names.push_back(standardName(k));
  return names;
}

std::int32_t standardNumber(const std::vector<std::string>& names, const std::string& name) {
  for (std::size_t k = 1; k < names.size(); ++k)
    if (names[k] == name) return static_cast<std::int32_t>(k);
  return 0;
}

std::string listed(const std::vector<std::string>& names) {
  std::string out;
  for (std::size_t k = 1; k < names.size(); ++k) out += (k == 1 ? "" : ", ") + names[k];
  return out;
}

bool isLength(const char* name) {
  const kor::DictionaryRows rows = kor::sDictionaryFind(name);
  return rows && kor::sDictionaryLength[rows.first - 1] == 255;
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

// One annotation as a drafting person reads it: what it is, its values and
// tolerances, its texts, and each setting of its own that differs from its
// standard's.
void showOpenAnnotation(std::int32_t e, const std::string& standard,
                        const LineAttributes& standardLine) {
  const kor::ctx::AnnotationHeaderState& head = kor::ctx::headerState();
  const kor::ctx::BlockOffsetMap& map = kor::ctx::blockOffsetMap();
  std::printf("\nannotation %d: %s, standard %s\n", e, typeName(head.typeCode),
              standardName(head.headerStandard).c_str());
  for (std::int32_t k = 1; k <= map.valueCount; ++k) {
    std::string line = "  value " + std::to_string(k) + ": " +
                       length(kor::get<double>(syrcom::data, map.valueRecord[k - 1]));
    std::string tolerances;
    for (std::int32_t j = 1; j <= map.toleranceCount; ++j) {
      const std::int64_t at = map.toleranceRecord[j - 1];
      if (kor::get<std::int16_t>(syrcom::data, at + 2) != k) continue;
      const double t = kor::get<double>(syrcom::data, at + 8);
      tolerances += (tolerances.empty() ? "" : " / ") + std::string(t >= 0 ? "+" : "") + length(t);
    }
    if (!tolerances.empty()) line += ", tolerances " + tolerances;
    std::printf("%s\n", line.c_str());
  }
  for (std::int32_t k = 1; k <= map.textCount; ++k) {
    const std::int64_t at = map.textRecord[k - 1];
    const auto n = kor::get<std::int16_t>(syrcom::data, at + 26);
    const char* chars = reinterpret_cast<const char*>(syrcom::data) + at + 28;
    std::printf("  text %d: \"%.*s\"\n", k, static_cast<int>(n), chars);
  }
  if (head.typeCode >= 9) return;
  const LineAttributes line = readDimensionLine(e);
  if (line.thickness != standardLine.thickness)
    std::printf("  dimension line thickness: %s (%s: %s)\n", length(line.thickness).c_str(),
                standard.c_str(), length(standardLine.thickness).c_str());
  if (line.colour != standardLine.colour)
    std::printf("  dimension line colour: %d (%s: %d)\n", line.colour, standard.c_str(),
                standardLine.colour);
  if (line.lineType != standardLine.lineType)
    std::printf("  dimension line type: %d (%s: %d)\n", line.lineType, standard.c_str(),
                standardLine.lineType);
  for (const char* parameter : {"SUTUMO", "SMINIC"}) {
    const double own = appliedValue(e, parameter), theirs = standardValue(standard, parameter);
    if (own == theirs) continue;
    const auto shown = [&](double v) { return isLength(parameter) ? length(v) : number(v); };
    std::printf("  %s: %s (%s: %s)\n", parameter, shown(own).c_str(), standard.c_str(),
                shown(theirs).c_str());
  }
}

// The fields read back by name and the blocks of an open annotation.
void dumpAnnotation(std::int32_t e) {
  std::printf("  fields:");
  for (const char* field : {"LTYPLM", "LNMSTD", "LVISUA", "LEXGRA", "LEXTEX", "LNLTAB"})
    std::printf(" %s %d", field, readHeader(e, field));
  std::printf("\n");
  if (readHeader(e, "LTYPLM") < 9)
    std::printf("  fields: LVALUE %g, LTOLER %g and %g, LNMVAL %d and %d\n", readReal(e, "LVALUE"),
                readReal(e, "LTOLER", 1), readReal(e, "LTOLER", 2), readInt(e, "LNMVAL", 1),
                readInt(e, "LNMVAL", 2));
  else
    std::printf("  fields: LIBTXT \"%s\", LNCTXT %d\n", readText(e, "LIBTXT", 1, 14).c_str(),
                readInt(e, "LNCTXT", 1));
  std::printf("  blocks:\n");
  std::fflush(stdout);
  const std::int32_t all = 0;
  dumpjbm(&e, &all);
}

// One S-parameter value of a standard record, as a person reads it.
std::string recordValue(const unsigned char* record, int row) {
  const int at = kor::sDictionaryPosition[row - 1] - kor::kStandardPositionBias;
  const int type = kor::sDictionaryType[row - 1];
  if (kor::vtype::isText(type)) {
    const auto width = static_cast<std::size_t>(kor::vtype::width(type));
    std::string quoted(1, '"');
    quoted.append(kor::trimmed(reinterpret_cast<const char*>(record + at), width));
    quoted.push_back('"');
    return quoted;
  }
  double v = 0;
  switch (type) {
    case kor::vtype::kByte: v = record[at]; break;
    case kor::vtype::kInt16: v = kor::get<std::int16_t>(record, at); break;
    case kor::vtype::kInt32: v = kor::get<std::int32_t>(record, at); break;
    case kor::vtype::kReal32: v = kor::get<float>(record, at); break;
    default: v = kor::get<double>(record, at); break;
  }
  return kor::sDictionaryLength[row - 1] == 255 ? length(v) : number(v);
}

// The S-parameters in which standards A and B differ, one line per run of
// occurrences that differ in the same way.
void showDifferences(std::int32_t a, std::int32_t b) {
  const unsigned char* ra = kor::ctx::standardRecord(a);
  const unsigned char* rb = kor::ctx::standardRecord(b);
  const std::string na = standardName(a), nb = standardName(b);
  std::vector<std::string> lines;
  for (int row = 1; row <= kor::kSDictionaryRows;) {
    const std::string name(kor::sDictionaryName[row - 1].data(), 6);
    const kor::DictionaryRows rows = kor::sDictionaryFind(name);
    if (!rows || rows.first != row) {
      ++row;
      continue;
    }
    const int last = rows.first + rows.count - 1;
    for (int r = row; r <= last;) {
      const std::string va = recordValue(ra, r), vb = recordValue(rb, r);
      int end = r;
      while (end < last && recordValue(ra, end + 1) == va && recordValue(rb, end + 1) == vb) ++end;
      if (va != vb && name != "SNMSTD") {
        const int k = r - rows.first + 1, m = end - rows.first + 1;
        std::string which = name;
        if (rows.count > 1) which += "(" + std::to_string(k) + (m > k ? "-" + std::to_string(m) : "") + ")";
        lines.push_back("  " + which + ": " + na + " " + va + ", " + nb + " " + vb);
      }
      r = end + 1;
    }
    row = last + 1;
  }
  std::printf("\n%s and %s differ in %zu setting%s:\n", na.c_str(), nb.c_str(), lines.size(),
              lines.size() == 1 ? "" : "s");
  for (const std::string& line : lines) std::printf("%s\n", line.c_str());
}

// How a failing call reaches the host as a message: the host hands the
// status to the program-wide translator, which fills its message record.
// The call fails on purpose; the lines shown are what an operator would see.
void showTranslatedFailure(std::int32_t e) {
  const std::int32_t type = 4, n = 1, value = 1;
  std::int32_t nout = 0, status = 0;
  std::printf("\nerror path demonstration: a write of the unknown field LZZZZZ fails on purpose\n");
  const std::int32_t result = tcbmte(&e, "LZZZZZ", &type, &n, &value, &nout, &status, 6);
  std::printf("  result %d, status %d, message %s\n", result, status, message().c_str());
  // The result is the sure sign of the failure; the status may still be 0.
  const std::int32_t reported = status != 0 ? status : result;
  std::int32_t number = 0, level = 0;
  gyuerr(&reported, &number, &level);
  const std::uint8_t* record = syrcom::gmacer;
  const auto count = kor::get<std::int32_t>(record, 168);
  std::printf("  the host's message record then holds message %d, level %d:\n", number, level);
  for (std::int32_t i = 0; i < count && i < 5; ++i) {
    const auto chars = kor::get<std::int32_t>(record, 172 + 4 * i);
    const char* line = reinterpret_cast<const char*>(record + 192 + 80 * i);
    const std::string_view text =
        kor::trimmed(line, static_cast<std::size_t>(chars > 0 && chars <= 80 ? chars : 80));
    if (!text.empty()) std::printf("    %.*s\n", static_cast<int>(text.size()), text.data());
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
  try {
    options = parse(argc, argv);
  } catch (const UsageError& error) {
    std::fprintf(stderr, "%s\n%s", error.what.c_str(), kUsage);
    return 2;
  }
  if (options.help) {
    std::printf("%s\n%s", kUsage, kHelp);
    return 0;
  }
  try {
    std::string project = options.project;
    if (project.empty()) {
      std::string looked;
      project = defaultProject(looked);
      if (project.empty()) {
        std::fprintf(stderr, "no project: none given and none found in %s; give --project DIR\n",
                     looked.empty() ? "the program's folder" : looked.c_str());
        return 1;
      }
    }
    host::fixture::installProject(project);
    syrcom::toler[syrcom::baseT() + 13] = options.unit;

    // An empty drawing: one set, made current for the standard library.
    const std::int32_t set = host::fixture::createSet();
    {
      const std::int32_t put = 2, slot = 1;
      std::int32_t numberOfSet = set;
      check(tcbcx01(&put, &slot, &numberOfSet), "tcbcx01");
    }
    // The project's standards, read as the project stores them, then brought
    // to the drawing's unit.
    std::int32_t status = 0;
    const std::int32_t a = 1, b = 0;
    if (tctprj(&a, &b, &status) != 0 || status != 0) {
      const std::string why = host::fixture::projectMessage();
      std::fprintf(stderr, "cannot load the project: %s\n", why.empty() ? message().c_str() : why.c_str());
      return 1;
    }
    double projectUnit = 1.0;
    kor::ctx::storedUnit(&projectUnit);
    check(tcbuni(&status), "tcbuni");

    const std::vector<std::string> names = projectStandards();
    std::string standard = options.standard;
    if (standard.empty()) standard = standardNumber(names, "ISO") != 0 || names.size() < 2 ? "ISO" : names[1];
    const std::int32_t index = standardNumber(names, standard);
    if (index == 0) {
      std::fprintf(stderr, "unknown standard %s; this project has %s\n%s", standard.c_str(),
                   listed(names).c_str(), kUsage);
      return 2;
    }
    std::string compare = options.compare;
    if (compare.empty()) compare = standard == "ISO" ? "DIN" : "ISO";
    std::int32_t compared = standardNumber(names, compare);
    if (compared == 0 && !options.compare.empty()) {
      std::fprintf(stderr, "unknown standard %s; this project has %s\n%s", compare.c_str(),
                   listed(names).c_str(), kUsage);
      return 2;
    }

    const std::string padded = kor::padded(standard, 16);
    check(tcbcus(padded.data(), &status, 16), "tcbcus");
    check(tcbect(&status), "tcbect");
    std::printf("project: %s (lengths in %s)\n", project.c_str(), unitName(projectUnit).words.c_str());
    std::printf("standards: %s\n", listed(names).c_str());
    std::printf("drawing unit: %s\n", unitName(drawingUnit()).words.c_str());
    std::printf("current standard: %s (standard %d)\n", standard.c_str(), index);

    // ---- A distance dimension and a text, made through the element
    // interface. The example's own values are millimetres, written in the
    // drawing's unit.
    const LineAttributes standardLine{
        standardValue(standard, "SLDCEP"),
        static_cast<std::int32_t>(standardValue(standard, "SLDCCO")),
        static_cast<std::int32_t>(standardValue(standard, "SLDCTE"))};
    const std::int32_t dim = distanceDimension(42.5, {0.1, -0.05});
    writeDimensionLine(dim, {2 * standardLine.thickness, standardLine.colour, standardLine.lineType});
    writeOwnValue(dim, "SUTUMO", 2.0);
    writeOwnValue(dim, "SMINIC", fromMillimetres(1.5));
    const std::int32_t text = textAnnotation(9, "HOLE PATTERN A");

    // ---- Each annotation opened, as a display sees it.
    for (std::int32_t e : {dim, text}) {
      open(e);
      showOpenAnnotation(e, standard, standardLine);
      if (options.dump) dumpAnnotation(e);
    }
    if (compared != 0 && compared != index) showDifferences(index, compared);
    if (options.errorDemo) showTranslatedFailure(dim);
    if (options.dataStatements) showDataStatements(set);
    if (!options.pictures.empty()) {
      std::error_code error;
      std::filesystem::create_directories(options.pictures, error);
      std::vector<std::pair<std::string, std::int32_t>> pages = {{"distance dimension", dim}, {"text", text}};
      for (const auto& more : pictureAnnotations()) pages.push_back(more);
      std::printf("\npictures in %s:\n", options.pictures.c_str());
      for (const auto& [name, e] : pages) {
        PageCounts counts;
        if (!drawAnnotation(e, options.pictures, counts))
          throw Failed{"cannot draw annotation " + std::to_string(e) + " into " + options.pictures};
        listPage("annotation-" + std::to_string(e) + ".svg", name, counts);
      }
      PageCounts counts;
      if (!drawTerminatorPage(terminatorDimensions(), options.pictures, counts))
        throw Failed{"cannot draw the terminator page into " + options.pictures};
      listPage("terminators.svg", "terminator codes 0 to 14", counts);
    }
  } catch (const Failed& failure) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", failure.what.c_str());
    return 1;
  }
  return 0;
}
