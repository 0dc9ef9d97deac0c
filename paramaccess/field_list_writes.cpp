// Writing a block field by name as a list of values counted from its first
// occurrence (tcbmte), and sub-texts with their graphic descriptions
// (tcbmtk). Fields of the four blocks with a layout go value by value to
// the block rewriting; the others are written through the description path,
// array fields level by level.
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "common/work_area.h"
#include "host/syrcom.h"
#include "host/syrend.h"
#include "paramaccess/field_writes.h"
#include "blockstore/block_location.h"
#include "paramaccess/field_dictionary.h"
#include "formats/dictionary_rows.h"

namespace {

using namespace kor;
using namespace kor::fw;

// Writes the values a caller gives for a named field into an element's blocks, in occurrence order
// starting at 1. The two exported entries share one routine, which looks the name up, fills the
// field path record and bundles what the helpers need in a Call. From there the values go one by
// one to a block's own rewriting routine, or are counted, converted to the stored type and written
// through the description path. The lookup must come first, because the simpler path writes use
// the shared path record it fills. Helpers return 0 on success; on failure they report through the
// caller's status and return nonzero, which ends the write.
constexpr std::int32_t kDimension = 134;
constexpr std::int32_t kPathFailed = 152;
constexpr std::int32_t kAllocation = 110;
constexpr std::size_t kStaticArea = 128;

// Room for `bytes` bytes in a buffer: its static area when large enough,
// else a host work area in `data`, given back when the buffer goes. False
// when the host gives no area.
bool takeBytes(WorkArea& buffer, std::size_t bytes) {
  // The upper bound comes first because reserve takes a signed 32-bit size: 0x80000000 bytes would
  // turn negative in the cast.
  return bytes <= 0x7fffffff && buffer.reserve(static_cast<std::int32_t>(bytes));
}

// The second path record on which the counting reads and the two- and
// three-level writes set their indices.
struct PathCopy {
  // Node names are blank-padded to eight characters and carry no terminator. path[0] holds the
  // number of levels and path[1 + j] the index of nodes[j], so a level number counted from 1
  // indexes path directly.
  char nodes[kFieldPathNodes][8];
  std::int16_t path[1 + kFieldPathNodes];
};
// The field's own path: the field path record may have been reused by the
// routines called since the lookup (the array sizes look their counts up).
PathCopy copyOfFieldPath(const FieldRow& field) {
  PathCopy c;
  const FieldPath& own = fieldPathOf(field);
  // Blanks go in first because only the characters of each name are copied over them: a six-letter
  // node keeps two trailing blanks. A dictionary node longer than eight characters would run into
  // the next one.
  for (int j = 0; j < kFieldPathNodes; ++j) std::memset(c.nodes[j], ' ', 8);
  std::memset(c.path, 0, sizeof c.path);
  for (int j = 0; j < own.levels; ++j) {
    std::memcpy(c.nodes[j], own.level[j].node, std::strlen(own.level[j].node));
    c.path[1 + j] = own.level[j].index;
  }
  c.path[0] = own.levels;
  return c;
}

// Holds references to the name and row of listWrite, so a Call must not outlive that function. The
// element is a copy of its own, whose address can be handed to the routines that take pointers.
struct Call {
  std::int32_t element;
  const std::string& name;
  int row;
  const FieldRow& field;
  const char* keyword;  // eight characters
  std::int32_t* status;
};

// Reads at the given path and leaves the number of values found in nb. A nonzero result or either
// status counts as failure. The closing 8, 8, 6 are the character lengths of keyword, node name
// and field name, which is why the name must be padded to six.
std::int32_t pathRead(const Call& c, const char* nodes, const std::int16_t* path, void* buf, std::int32_t size,
                      std::int32_t* nb) {
  std::int32_t type = c.field.type;
  std::int32_t s1 = 0, s2 = 0;
  if (tctrpe(&c.element, c.keyword, nodes, path, c.name.data(), &type, buf, &size, nb, &s1, &s2, 8, 8, 6) != 0 ||
      s1 != 0 || s2 != 0)
    return reportDirect(c.status, "ERREUR TCTRPE", kPathFailed, {errInt("IERTB", s1), errInt("IER", s2)});
  return 0;
}

// Writes nb values at the path. The type goes out as 16 bits here, while pathRead passes 32. The
// resize argument is passed by address, so callers that loop set it again before each call.
std::int32_t pathWrite(const Call& c, const char* nodes, const std::int16_t* path, const void* values,
                       std::int32_t nb, std::int32_t* resized) {
  const std::int16_t type = static_cast<std::int16_t>(c.field.type);
  std::int32_t s1 = 0, s2 = 0;
  if (tctmpe(&c.element, c.keyword, nodes, path, c.name.data(), &type, values, &nb, resized, &s1, &s2, 8, 8, 6) !=
      0)
    return reportDirect(c.status, "ERREUR TCTMPE", kPathFailed,
                        {errInt("IERTB", s1), errInt("IER", s2), errText("PARAM", c.name)});
  return 0;
}

// One value after another to the block rewriting.
std::int32_t rewriteRoad(const Call& c, std::int32_t type, std::int32_t ngiven, const unsigned char* buf,
                         std::int32_t* nout) {
  const std::string_view keyword(c.keyword, 8);
  const int width = callerWidth(type);
  // A negative type is accepted for a single value only; this is checked before anything is
  // written.
  if (type < 0 && ngiven > 1)
    return reportInArea(c.status, "DIMENSION DU PARAMETRE INCORRECT", kDimension,
                        {errInt("DIMENS", 1), errInt("DIMZZZ", ngiven), errText("PARAM", c.name)});
  // This is the character length passed along with the value, kept at 1 or more even when the type
  // has no width.
  const std::size_t valueLength = static_cast<std::size_t>(width > 0 ? width : 1);
  for (std::int32_t i = 1; i <= ngiven; ++i) {
    const std::int32_t noc[2] = {i, 0};
    // Values lie back to back in the caller's width: with width 8, occurrence 3 starts at byte 16.
    const unsigned char* value = buf + static_cast<std::size_t>(i - 1) * width;
    std::int32_t r = 1;
    std::string_view message;
    const std::uint8_t kflags = 0;
    if (keyword == "TXCTBLOC") {
      message = "ERREUR TCTMTX";
      r = tctmtx(&c.element, c.name.data(), &type, noc, &c.row, value, nout, c.status);
    } else if (keyword == "TEXTBLOC") {
      message = "ERREUR TCTMTE";
      r = tctmte(&c.element, c.name.data(), &type, noc, &c.row, &kflags, value, nout, c.status, 6, valueLength);
    } else if (keyword == "VALUBLOC") {
      message = "ERREUR TCTMTV";
      r = tctmtv(&c.element, c.name.data(), &type, noc, &c.row, value, nout, c.status, 6, valueLength);
    } else {
      // Only REPRBLOC is left here, since listWrite sends just four blocks down this road. A block
      // added to that test needs a branch of its own, or it would be rewritten as this one.
      message = "ERREUR TCTMTR";
      r = tctmtr(&c.element, c.name.data(), &type, noc, &c.row, value, nout, c.status, 6, valueLength);
    }
    // A positive status is a failure even when the result is 0. The loop stops at once, and the
    // occurrences before i have already been handed to the block routine.
    if (r != 0 || *c.status > 0)
      return reportDirect(c.status, message, kCalleeFailed, {errText("PARAM", c.name), errInt("OCCUR", i)});
  }
  return 0;
}

// Outer occurrences i = 1.. of a two-level field with their inner counts,
// until the counts reach V.
std::int32_t twoLevelWrite(const Call& c, const SuppliedLevels& levels, std::int32_t v, const unsigned char* values,
                           std::int32_t resize, unsigned char* countArea, std::int32_t countBytes) {
  if (v == 0) return 0;
  PathCopy copy = copyOfFieldPath(c.field);
  const int l1 = levels.level[0], l2 = levels.level[1];
  std::vector<std::int32_t> inner;
  std::int64_t reached = 0;
  // Each outer occurrence is read at inner index 1 just for its count. With v = 5 and counts 2 and
  // 3, reached goes 2, then 5, and the loop ends with inner = {2, 3}. The bound i <= v ends the
  // search when occurrences keep answering 0.
  for (std::int32_t i = 1; i <= v && reached < v; ++i) {
    copy.path[l1] = static_cast<std::int16_t>(i);
    copy.path[l2] = 1;
    std::int32_t nb = 0;
    if (pathRead(c, copy.nodes[0], copy.path, countArea, countBytes, &nb) != 0) return 1;
    inner.push_back(nb);
    reached += nb;
  }
  // Counts that never reach the field's total, or pass it, leave no outer
  // count to write by.
  if (reached != v)
    return reportInArea(c.status, "DIMENSION DU PARAMETRE INCORRECTE", kDimension,
                        {errInt("DIMENS", static_cast<std::int32_t>(reached)), errInt("DIMZZZ", v),
                         errText("PARAM", c.name)});
  const int width = vtype::width(c.field.type);
  std::size_t next = 0;
  for (std::size_t i = 0; i < inner.size(); ++i)
    for (std::int32_t j = 1; j <= inner[i]; ++j) {
      // Values are consumed in order, inner index fastest. For inner = {2, 3} the five values go
      // to (1,1), (1,2), (2,1), (2,2) and (2,3).
      copy.path[l1] = static_cast<std::int16_t>(i + 1);
      copy.path[l2] = static_cast<std::int16_t>(j);
      std::int32_t resized = resize;
      if (pathWrite(c, copy.nodes[0], copy.path, values + next * width, 1, &resized) != 0) return 1;
      ++next;
    }
  return 0;
}

// Attachment lines (or intersection lines) with their segments (or
// points), one pair of values each.
std::int32_t threeLevelWrite(const Call& c, const SuppliedLevels& levels, std::int32_t v,
                             const unsigned char* values, std::int32_t resize) {
  // One entry per line, holding how many pairs that line takes.
  std::vector<std::int32_t> middle;
  if (c.name == "LPTINT") {
    // Each line takes two points of two values, hence four values a line: v = 12 gives three lines
    // of 2, which is six pairs.
    middle.assign(static_cast<std::size_t>(v / 4), 2);
  } else {
    std::int32_t s = 0;
    // The block has to be located before its line count is read, because readCachedAttribute works
    // on the located block.
    if (locateBlockFor(kLocatedGrph, c.element, &s) != 0)
      return reportDirect(c.status, "ERREUR TCTLOC", kPathFailed, {errInt("IER", s)});
    std::int16_t lines = 0;
    std::int32_t type = vtype::kInt16, tlen = 0, nread = 0;
    if (readCachedAttribute("GRPHBLOC", 1, "LNBLAT  ", &type, &lines, sizeof lines, &tlen, &nread, &s) != 0 ||
        s != 0)
      return reportDirect(c.status, "ERREUR TCTLRP", kPathFailed, {errInt("IER", s)});
    // This overwrites the shared path record with the path of LNSLAT, so the field's own path is
    // no longer there. The writes below therefore take a fresh copy from the dictionary. The four
    // node names are exactly eight characters long, as the fixed-size copy requires.
    FieldPathRecord& r = fieldPathRecord();
    static constexpr const char* kLnslatPath[4] = {"GRPHBLOC", "GRPHPROJ", "LIGATT  ", "HEADGATT"};
    for (int k = 0; k < 4; ++k) std::memcpy(r.nodes[k], kLnslatPath[k], 8);
    r.path[0] = 4;
    r.path[1] = 1;
    r.path[2] = 1;
    r.path[4] = 1;
    for (std::int32_t i = 1; i <= lines; ++i) {
      // Only the third level moves, from line to line; the others stay at occurrence 1. Each read
      // gives one byte, the number of segments of line i.
      r.path[3] = static_cast<std::int16_t>(i);
      std::uint8_t segments = 0;
      std::int32_t type1 = vtype::kByte, size = 1, nb = 1, s1 = 0, s2 = 0;
      if (tctrpe(&c.element, "GRPHBLOC", r.nodes[0], r.path, "LNSLAT", &type1, &segments, &size, &nb, &s1, &s2, 8,
                 8, 6) != 0 ||
          s1 != 0 || s2 != 0)
        return reportDirect(c.status, "ERREUR TCTRPE", kPathFailed, {errInt("IERTB", s1), errInt("IER", s2)});
      middle.push_back(segments);
    }
  }
  // Every pair written comes from the V converted values.
  std::int64_t pairs = 0;
  for (std::int32_t n : middle) pairs += n;
  // Lines with 3 and 1 segments make 4 pairs and need 8 values, so v = 6 is refused before any
  // pair is written.
  if (2 * pairs > v)
    return reportInArea(c.status, "DIMENSION DU PARAMETRE INCORRECTE", kDimension,
                        {errInt("DIMENS", static_cast<std::int32_t>(2 * pairs)), errInt("DIMZZZ", v),
                         errText("PARAM", c.name)});
  PathCopy copy = copyOfFieldPath(c.field);
  const int width = vtype::width(c.field.type);
  const int l1 = levels.level[0], l2 = levels.level[1], l3 = levels.level[2];
  std::size_t next = 0;
  for (std::size_t i = 0; i < middle.size(); ++i)
    for (std::int32_t j = 1; j <= middle[i]; ++j) {
      copy.path[l1] = static_cast<std::int16_t>(i + 1);
      copy.path[l2] = static_cast<std::int16_t>(j);
      // Index 0 at the last level with a count of 2 hands both values of the pair over in one
      // call. With width 4 the third pair (next = 2) starts at byte 16.
      copy.path[l3] = 0;
      std::int32_t resized = resize;
      if (pathWrite(c, copy.nodes[0], copy.path, values + next * 2 * width, 2, &resized) != 0) return 1;
      ++next;
    }
  return 0;
}

// Settles the number of values v, converts them all, then writes according to m, the number of
// levels whose occurrence has to be supplied. The static areas below are shared between calls, so
// two calls must not run through here at the same time.
std::int32_t pathRoad(const Call& c, std::int32_t type, std::int32_t ngiven, const unsigned char* buf,
                      std::int32_t* nout) {
  const FieldPath& fpath = fieldPathOf(c.field);
  const SuppliedLevels levels = suppliedLevels(fpath);
  const int m = levels.m;
  const int storedWidth = vtype::width(c.field.type);
  // Every offset and size below is a multiple of the stored width, so a type without a positive
  // width cannot go on.
  if (storedWidth <= 0)
    return reportInArea(c.status, "TYPE DU PARAMETRE INCORRECT", 133,
                        {errInt("TYPE", type), errInt("NBOCT", c.field.type), errText("PARAM", c.name)});
  // A count of 1 or more in the dictionary is fixed; otherwise the branches below find v from the
  // element itself.
  std::int32_t v = c.field.count;
  static unsigned char countStatic[kStaticArea];
  WorkArea countArea(countStatic, kStaticArea, WorkArea::kBytes, syrcom::data);
  if (v >= 1) {
    // All V values of a fixed field are taken from BUF: fewer given would
    // have them read past the caller's values.
    if (ngiven != v)
      return reportInArea(c.status, "DIMENSION DU PARAMETRE INCORRECT", kDimension,
                          {errInt("DIMENS", v), errInt("DIMZZZ", ngiven), errText("PARAM", c.name)});
  } else if (m == 1) {
    // A negative number given counts as zero bytes, so it cannot wrap into a huge size.
    const std::size_t bytes = static_cast<std::size_t>(ngiven > 0 ? ngiven : 0) * storedWidth;
    if (!takeBytes(countArea, bytes)) return reportDirect(c.status, "ERREUR ALLOCATION", kAllocation);
    PathCopy copy = copyOfFieldPath(c.field);
    const int l1 = levels.level[0];
    // The path is cut at the supplied level, so the read counts the occurrences of that level and
    // not what lies below it. The index differs with the position: 0 when that level is the last
    // of the path, -1 when others follow.
    copy.path[0] = static_cast<std::int16_t>(l1);
    copy.path[l1] = static_cast<std::int16_t>(l1 == fpath.levels ? 0 : -1);
    std::int32_t nb = 0;
    if (pathRead(c, copy.nodes[0], copy.path, countArea.as<unsigned char>(), static_cast<std::int32_t>(bytes), &nb) != 0)
      return 1;
    // The list must match what the element holds: four values for a field with three occurrences
    // are refused.
    if (nb != ngiven)
      return reportInArea(c.status, "DIMENSION DU PARAMETRE INCORRECTE", kDimension,
                          {errInt("DIMENS", nb), errInt("DIMZZZ", ngiven), errText("PARAM", c.name)});
    v = nb;
  } else if (m >= 2) {
    std::int32_t s = 0;
    // With several supplied levels the total comes from tcbupx. More values than that may be
    // given, and only the first v are used.
    if (tcbupx(&c.element, c.name.data(), &v, &s, 6) != 0 || s > 0)
      return reportInArea(c.status, "ERREUR TCBUPX", kCalleeFailed, {errText("PARAM", c.name)});
    *nout = v;
    // The caller's buffer must hold the V values the field has.
    if (ngiven < v)
      return reportInArea(c.status, "DIMENSION DU PARAMETRE INCORRECTE", kDimension,
                          {errInt("DIMENS", v), errInt("DIMZZZ", ngiven), errText("PARAM", c.name)});
    const std::size_t bytes = static_cast<std::size_t>(v) * storedWidth;
    if (!takeBytes(countArea, bytes)) return reportDirect(c.status, "ERREUR ALLOCATION", kAllocation);
  }
  // The same limit as in rewriteRoad, tested here on v because the count is known only now.
  if (type < 0 && v > 1)
    return reportInArea(c.status, "DIMENSION DU PARAMETRE INCORRECT", kDimension,
                        {errInt("DIMENS", 1), errInt("DIMZZZ", v), errText("PARAM", c.name)});

  alignas(8) static unsigned char conversionStatic[kStaticArea];
  WorkArea conversion(conversionStatic, 126, WorkArea::kBytes, syrcom::data);
  const std::size_t convertedBytes = static_cast<std::size_t>(v) * storedWidth;
  // The static area serves up to 126 bytes; beyond that, two more bytes than needed are requested.
  // Fifteen 8-byte values take 120 bytes and fit, while sixteen take 128 and ask for 130.
  if (!takeBytes(conversion, convertedBytes + (convertedBytes > 126 ? 2 : 0)))
    return reportDirect(c.status, "ERREUR ALLOCATION", kAllocation);
  // All values are converted before the first write, so one that cannot be converted stops the
  // call with the field still unwritten.
  if (convertValues(type, c.field.type, buf, v, conversion.as<unsigned char>(), c.name, false, c.status) != 0) return 1;
  const unsigned char* values = conversion.as<unsigned char>();

  const std::int32_t resize = (c.field.switches & kFieldResize) != 0 ? 1 : 0;
  // Cases 0 and 1 write through the shared record as lookupField filled it. A step added above
  // that looks up another field or refills the record would redirect these writes.
  FieldPathRecord& r = fieldPathRecord();
  std::int32_t resized = resize;
  switch (m) {
    case 0:
      return pathWrite(c, r.nodes[0], r.path, values, 1, &resized);
    case 1: {
      const int l1 = levels.level[0];
      // When the supplied level is the last one and the field is not switched to path reads, index
      // 0 and count v write the whole list in one call. Otherwise each value gets its own call
      // with its index.
      if (l1 == fpath.levels && (c.field.switches & kFieldPathRead) == 0) {
        r.path[l1] = 0;
        return pathWrite(c, r.nodes[0], r.path, values, v, &resized);
      }
      for (std::int32_t i = 1; i <= v; ++i) {
        r.path[l1] = static_cast<std::int16_t>(i);
        resized = resize;
        if (pathWrite(c, r.nodes[0], r.path, values + static_cast<std::size_t>(i - 1) * storedWidth, 1, &resized) !=
            0)
          return 1;
      }
      return 0;
    }
    case 2:
      if (c.name == "LREELM") {
        // The converted values may lie at any byte of a work area: they are
        // read one by one into references of their own.
        std::vector<std::int16_t> refs(static_cast<std::size_t>(v > 0 ? v : 0));
        for (std::size_t i = 0; i < refs.size(); ++i)
          refs[i] = get<std::int16_t>(values, static_cast<std::ptrdiff_t>(2 * i));
        if (tcbve4(&c.element, c.name.data(), &v, refs.data(), &c.row, c.status, 6) != 0)
          return reportInArea(c.status, "ERREUR TCBVE4 SUR " + c.name, kCalleeFailed);
        return 0;
      }
      return twoLevelWrite(c, levels, v, values, resize, countArea.as<unsigned char>(), static_cast<std::int32_t>(convertedBytes));
    default:
      return threeLevelWrite(c, levels, v, values, resize);
  }
}

std::int32_t listWrite(const std::int32_t* element, const char* nameArg, std::size_t nameLength,
                       const std::int32_t* type, const std::int32_t* ngiven, const void* buf,
                       const std::int32_t* graph, std::int32_t* nout, std::int32_t* status) {
  CacheEmptier emptier;
  resetFieldPath();
  *status = 0;
  int row = 0;
  if (lookupField(nameArg, nameLength, &row, status) != 0) return 1;
  // The routines below receive six characters whatever the caller's length, so a shorter name is
  // padded with blanks and a longer one is cut.
  std::string name(6, ' ');
  std::memcpy(name.data(), nameArg, nameLength < 6 ? nameLength : 6);
  // The dereference relies on the lookup having succeeded: it then gives a row within the
  // dictionary, for which fieldRow does not answer null.
  const FieldRow& field = *fieldRow(row);
  const Call call{*element, name, row, field, fieldPathOf(field).keyword, status};
  const unsigned char* values = static_cast<const unsigned char*>(buf);

  // With graphic descriptions each value goes to tctmte whatever the field's block, and the
  // function returns before the override handling and the choice of road below.
  if (graph != nullptr) {
    if (*type < 0 && *ngiven > 1)
      return reportInArea(status, "DIMENSION DU PARAMETRE INCORRECT", kDimension,
                          {errInt("DIMENS", 1), errInt("DIMZZZ", *ngiven), errText("PARAM", name)});
    const int width = callerWidth(*type);
    for (std::int32_t i = 1; i <= *ngiven; ++i) {
      std::uint8_t kanji = 0;
      // graph holds one entry per value. The byte obtained from it travels with that value as its
      // flags, where rewriteRoad passes 0.
      if (tcbpkj(&graph[i - 1], &kanji, status) != 0 || *status > 0)
        return reportDirect(status, "ERREUR TCBPKJ", kCalleeFailed, {errInt("OCCUR", i)});
      const std::int32_t noc[2] = {i, 0};
      if (tctmte(element, name.data(), type, noc, &row, &kanji, values + static_cast<std::size_t>(i - 1) * width,
                 nout, status, 6, static_cast<std::size_t>(width > 0 ? width : 1)) != 0 ||
          *status > 0)
        return reportDirect(status, "ERREUR TCTMTE SUR MODIFICATION LIBTXT", kCalleeFailed, {errInt("OCCUR", i)});
    }
    return 0;
  }

  OverrideRepack repack(Writer::kList);
  // begin has to run before the first write and finish after the last; a failed write returns
  // without calling finish.
  if (shapesOverride(name) && repack.begin(*element, status) != 0) return 1;
  const std::string_view keyword(call.keyword, 8);
  // LREELM belongs to TXCTBLOC but is kept off the value-by-value road: pathRoad passes its
  // references to tcbve4 as one list.
  const bool rewritten = (keyword == "TXCTBLOC" && name != "LREELM") || keyword == "TEXTBLOC" ||
                         keyword == "VALUBLOC" || keyword == "REPRBLOC";
  const std::int32_t r = rewritten ? rewriteRoad(call, *type, *ngiven, values, nout)
                                   : pathRoad(call, *type, *ngiven, values, nout);
  if (r != 0) return 1;
  return repack.finish(status);
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcbmte(const std::int32_t* element, const char* name, const std::int32_t* type,
                    const std::int32_t* ngiven, const void* buf, std::int32_t* nout, std::int32_t* status,
                    std::size_t nameLength) KOR_ENTRY {
  // The null graph selects the plain write, with no flags per value.
  return listWrite(element, name, nameLength, type, ngiven, buf, nullptr, nout, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcbmtk(const std::int32_t* element, const char* name, const std::int32_t* type,
                    const std::int32_t* ngiven, const void* buf, const std::int32_t* graph, std::int32_t* nout,
                    std::int32_t* status, std::size_t nameLength) KOR_ENTRY {
  // A null graph from the caller makes this behave exactly as tcbmte.
  return listWrite(element, name, nameLength, type, ngiven, buf, graph, nout, status);
} KOR_ENTRY_END

}  // extern "C"
