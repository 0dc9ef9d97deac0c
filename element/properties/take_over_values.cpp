// The value job of the take-over: one value of an existing dimension gives
// the current set held in memory its dual and override modes, tolerance
// modes and values, the numeric format of each representation, the user
// value or text that replaces it, and the value itself.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "common/entry.h"
#include "common/work_area.h"
#include "context/current_set_restore.h"
#include "element/create/annotation_work_record.h"
#include "element/create/current_set_reads.h"
#include "element/create/element_create.h"
#include "element/create/element_field_reads.h"
#include "element/create/failure_chain.h"
#include "element/create/label_locators.h"
#include "element/properties/element_properties.h"
#include "paramaccess/paramaccess.h"
#include "paramaccess/text_line_record.h"

namespace {

using kor::element::AnnotationWorkRecord;
using kor::element::annotationWorkRecord;
using kor::element::calleeFailed;
using kor::element::failAt;
using kor::element::readElementIntegers;
using kor::element::readItemField;
using kor::element::writeCurrentSet;
namespace locate = kor::element::locate;

// Each code has to match the buffer behind the pointer passed with it: 4 an int32, 8 a double, 18
// eight characters with no terminator.
constexpr std::int32_t kInteger = 4, kReal = 8, kText8 = 18;
constexpr std::int32_t kHeldInMemory = 2;
constexpr std::int32_t kSlope = 7, kAngle = 3, kChamfer = 6, kCoordinate = 8;

// tcgte2: 130 a step, 61 tolerance and format reads, 81 label reads, 92 a
// write, 11 LMODUA and LFALCO; a failed tcbrli hands 131 first.
constexpr std::int32_t kValueChain[] = {130, 61, 81, 92, 11};
// The enumerators are positions in kValueChain, so the two lists must keep the same order:
// kLabelRead is 2 and reports 81.
enum ValueExit { kStep, kToleranceRead, kLabelRead, kWrite, kModeRead };
// Used only when tcbrli fails, with exit 0; the codes after 131 repeat kValueChain.
constexpr std::int32_t kLinkChain[] = {131, 130, 61, 81, 92, 11};
constexpr std::int32_t kAllocation[] = {125};
// tcgie2: 21 SMECHA, 11 LTYPLM, 92 a write, 51 any other read.
constexpr std::int32_t kToleranceChain[] = {21, 11, 92, 51};
// Positions in kToleranceChain: kMeasureRead is 0 and reports 21, kOtherRead is 3 and reports 51.
enum ToleranceExit { kMeasureRead, kTypeRead, kToleranceWrite, kOtherRead };
constexpr std::int32_t kConversion[] = {130};
// tcgie3 and tcgee3: 51 LVALUE, 92 a write or the conversion, 71 the text
// fields, 130 a step.
constexpr std::int32_t kItemChain[] = {51, 92, 71, 130};
enum ItemExit { kValueRead, kItemWrite, kTextRead, kItemStep };
// tcgie6: 92 a write, 123 a read, 130 tcgi10.
constexpr std::int32_t kFormatChain[] = {92, 123, 130};
enum FormatExit { kFormatWrite, kFormatRead, kFormatStep };

// Three tables of LNBTOL integers (LNMVAL, LNMDTL, LTPTOL): in place for up
// to 128 tolerances, in a work area above.
constexpr std::int32_t kInPlaceTolerances = 128;
// One static block shared by all calls of tolerances; its contents mean something only during the
// call that filled them.
std::int32_t toleranceTables[3 * kInPlaceTolerances];

// The dimension type of representation J (1 linear, 2 angular) as tcgi10
// answers it; 3 for a slope.
bool valueKindOf(const std::int32_t* element, std::int32_t j, std::int32_t* kind,
                 std::int32_t* status) {
  // True means success, the reverse of calleeFailed; kind should be used only then.
  return !calleeFailed(tcgi10(element, &j, kind, status), status);
}

// How representation J of the value shows: 1 computed, 2 overridden by a
// user value, 3 replaced by a user text; its value item and, for 2 and 3,
// the overriding value or the text's sub-text.
struct Representation {
  // The defaults matter: a computed value leaves overrideItem at 0, and with a single
  // representation the second entry stays wholly at 0.
  std::int32_t group = 0;
  std::int32_t kind = 0;  // 1, 2 or 3; 0 not classified
  std::int32_t valueItem = 0;
  std::int32_t overrideItem = 0;
};

// 0 done; 1 a failed read (LABEL exit) or step; -1 a kind of no class.
std::int32_t classify(const std::int32_t* element, std::int32_t v, std::int32_t j,
                      Representation* r, std::int32_t* status, ValueExit* exit) {
  std::int32_t presence = 0;
  *exit = kStep;
  // The exit is set ahead of the calls it covers, so a bare return 1 already tells valueJob what
  // to report: 130 if tcgiu2 fails, 81 for the reads that follow.
  if (calleeFailed(tcgiu2(element, &v, &j, &presence, &r->group, status), status)) return 1;
  *exit = kLabelRead;
  std::int32_t kind = 0, m = 0;
  // The first member m of the group is read before the switch because its role depends on the
  // kind: the value item itself, the overriding value, or the first link towards the sub-text.
  if (!locate::readKind(element, r->group, &kind, status) ||
      !locate::readMember(element, 1, r->group, &m, status))
    return 1;
  // Each way of showing the value has two codes, for instance 2 and 21, which are treated alike.
  switch (kind) {
    case 1: case 20:
      r->kind = 1;
      r->valueItem = m;
      return 0;
    case 2: case 21:
      r->kind = 2;
      r->overrideItem = m;
      // Here m is the overriding value, and LNVREL at m leads to the value item it replaces.
      return locate::readIndexed(element, "LNVREL", m, &r->valueItem, status) ? 0 : 1;
    case 3: case 22: {
      r->kind = 3;
      // The sub-text: the first member followed three times from the group.
      std::int32_t s = r->group;
      // s is both the index and the answer, so each step starts where the last one ended: group to
      // a, a to b, b to the sub-text. The first step reads again the member already held in m.
      for (int step = 0; step < 3; ++step)
        if (!locate::readMember(element, 1, s, &s, status)) return 1;
      r->overrideItem = s;
      return locate::readIndexed(element, "LNTREL", s, &r->valueItem, status) ? 0 : 1;
    }
    default:
      // Kept apart from 1 because no read has failed here: valueJob adds its own message for this
      // case only.
      return -1;
  }
}

// The six numeric-format transfers of value item S in representation J.
std::int32_t numericFormat(const std::int32_t* element, std::int32_t s, std::int32_t j,
                           std::int32_t* status) {
  AnnotationWorkRecord& record = annotationWorkRecord();
  // For a slope tcgi10 is not called, and k stays 3 as the first index of the parameters marked
  // byKind.
  std::int32_t k = 3;
  if (record.elementType != kSlope && !valueKindOf(element, j, &k, status))
    return failAt(status, kFormatChain, kFormatStep);
  struct Transfer {
    const char* field;
    const char* parameter;
    std::int32_t type;
    bool byKind;  // indices (K, j); else (j)
  };
  // An angular value in representation 2 (K = 2, j = 2) goes to UNMFAF(2,2) but to UNMGEC(2); a
  // slope in representation 1 goes to UNMFAF(3,1) and UNMGEC(1).
  static constexpr Transfer kTransfers[] = {
      {"LNMFOR", "UNMFAF", kInteger, true}, {"LFOGRA", "UNMGEC", kInteger, false},
      {"LECFOR", "UECGEC", kReal, false},   {"LPRCFA", "UPRCFA", kInteger, true},
      {"LVAPRE", "UVAPRE", kReal, true},    {"LNUFAC", "UNUFAC", kInteger, true}};
  for (const Transfer& t : kTransfers) {
    // Eight aligned bytes hold either an int32 or a double. The buffer is passed on uninterpreted,
    // so the read and the write must use the same type code.
    alignas(8) unsigned char value[8] = {};
    if (!readItemField(element, t.field, t.type, 1, &s, value, status))
      return failAt(status, kFormatChain, kFormatRead);
    // A parameter with one index takes j as the first index and 0 as the second.
    const bool written = t.byKind ? writeCurrentSet(t.parameter, t.type, k, j, value, status)
                                  : writeCurrentSet(t.parameter, t.type, j, 0, value, status);
    if (!written) return failAt(status, kFormatChain, kFormatWrite);
  }
  return 0;
}

// The value itself into UVALTY(j) (linear) or UVOLTY(j).
std::int32_t valueOnly(const std::int32_t* element, std::int32_t item, std::int32_t j,
                       std::int32_t* status) {
  std::int32_t kind = 0;
  if (!valueKindOf(element, j, &kind, status)) return failAt(status, kItemChain, kItemStep);
  double value = 0;
  if (!readItemField(element, "LVALUE", kReal, 1, &item, &value, status))
    return failAt(status, kItemChain, kValueRead);
  // Kind 1 alone selects UVALTY; any other answer of tcgi10 selects UVOLTY.
  if (!writeCurrentSet(kind == 1 ? "UVALTY" : "UVOLTY", kReal, j, 0, &value, status))
    return failAt(status, kItemChain, kItemWrite);
  return 0;
}

// The user text of representation J, sub-text ITEM: its graphic, at most
// eight of its characters converted into ULIBTY(j), blank-padded.
std::int32_t userText(const std::int32_t* element, std::int32_t item, std::int32_t j,
                      std::int32_t* status) {
  // The text type handed to tcgie4 follows the representation: 11 for the first, 12 for the
  // second.
  const std::int32_t textType = j == 1 ? 11 : 12;
  if (calleeFailed(tcgie4(element, &textType, &item, status), status))
    return failAt(status, kItemChain, kItemStep);
  std::int32_t graphic = 0;
  // The graphic number is read first because both the text read and the conversion take it; it is
  // also stored in SPGRAN(j).
  if (!readItemField(element, "LDSCAR", kInteger, 1, &item, &graphic, status))
    return failAt(status, kItemChain, kTextRead);
  // Eight characters at most are taken over: the text is read into eight.
  char text[8];
  std::int32_t count = 0;
  const std::int32_t one = 1, characterType = 0;
  // The trailing 6 and sizeof text are the lengths of the field name and of the receiving buffer,
  // which carry no terminator; they must change along with those arguments.
  if (calleeFailed(tcbruk(element, "LIBTXT", &characterType, &one, &item, &graphic, text, &count, status,
                          6, sizeof text),
                   status))
    return failAt(status, kItemChain, kTextRead);
  // The count comes from the callee and later bounds reads of text, so it is held to the buffer:
  // 12 becomes 8 and -1 becomes 0.
  const std::int32_t taken = std::clamp<std::int32_t>(count, 0, 8);
  const auto characters = static_cast<std::int16_t>(taken);
  // Type code 2 goes with the 16-bit characters variable; passing the 32-bit taken here would not
  // match the code.
  if (!writeCurrentSet("UKRAIN", 2, j, 0, &characters, status) ||
      !writeCurrentSet("SPGRAN", kInteger, j, 0, &graphic, status))
    return failAt(status, kItemChain, kItemWrite);
  char converted[8];
  // Blanks first, so that every byte is defined even where the conversion writes nothing.
  std::memset(converted, ' ', sizeof converted);
  const std::int32_t code = 3, target = 0;
  std::int32_t outCount = 0, flag = 0;
  if (calleeFailed(tcgitc(&code, &taken, text, &graphic, &target, &outCount, converted, &flag,
                          status, sizeof text, sizeof converted),
                   status))
    return failAt(status, kItemChain, kItemWrite);
  // Whatever the conversion left past the characters taken over is blanked again: with taken = 3,
  // positions 3 to 7 become blanks. With taken = 0 the whole field is blank.
  for (std::int32_t k = taken; k < 8; ++k) converted[k] = ' ';
  if (!writeCurrentSet("ULIBTY", kText8, j, 0, converted, status))
    return failAt(status, kItemChain, kItemWrite);
  return 0;
}

// Representation index Q of the tolerance parameters and the value kind
// word, by the element type and, for a chamfer, its SMECHA; false when
// SMECHA cannot be read or lies outside 1..4.
bool toleranceIndex(const std::int32_t* element, std::int32_t type, std::int32_t v,
                    std::int32_t* q, std::int32_t* status) {
  AnnotationWorkRecord& record = annotationWorkRecord();
  // Set before SMECHA is read, so the shared record holds the value kind even when this function
  // returns false.
  record.valueKind = type == kChamfer ? 2 : type == kCoordinate ? 3 : 1;
  *q = type == kAngle ? 2 : 1;
  if (type != kChamfer) return true;
  // Two words are offered to tcbrto through room, but the first alone decides. It starts at 0,
  // which is outside 1..4 and so ends in the default branch.
  std::int32_t smecha[2] = {};
  const std::int32_t room = 2;
  if (calleeFailed(tcbrto(element, "SMECHA", &kInteger, &room, smecha, &record.declaredCount,
                          &record.elementParameter, status, 6),
                   status))
    return false;
  // With 3 the value number itself is the index; with 4 the two are swapped, value 1 giving index
  // 2 and any other value index 1.
  switch (smecha[0]) {
    case 1: case 2: *q = 1; return true;
    case 3: *q = v; return true;
    case 4: *q = v == 1 ? 2 : 1; return true;
    default: return false;
  }
}

// Where a tolerance of type T goes: the current-set parameter, its first
// index and whether the element keeps it as a text (LTOLAL); type 9 is a
// text limit, type 12 the second numeric limit; no cell for other types.
struct ToleranceCell {
  // A null parameter marks a type without a cell, and tolerances tests it before using the other
  // two members.
  const char* parameter = nullptr;
  std::int32_t first = 0;
  bool text = false;
};
// The text member settles the source as well as the target: type 9 is read from LTOLAL and goes to
// UTOLAL(2,q), type 12 is read from LTOLER and goes to UTOLNU(1,q). Types that share a cell
// overwrite each other, so with types 1 and 5 on one value the later tolerance stays.
constexpr ToleranceCell toleranceCell(std::int32_t t) {
  switch (t) {
    case 1: case 5: case 7: case 11: return {"UTOLNU", 2, false};
    case 2: case 6: case 8: case 12: return {"UTOLNU", 1, false};
    case 3: case 9: case 13: case 14: return {"UTOLAL", 2, true};
    case 4: case 10: return {"UTOLAL", 1, true};
    default: return {};
  }
}

// Takes the result of the search in valueJob: flag[j] is 2 when representation j+1 has a
// tolerance, first[j] is the number, from 1, of its first one, and item[j] is its value item.
// Writes the description numbers for both representations, then the limits of one of them.
std::int32_t tolerances(const std::int32_t* element, std::int32_t v, const std::int32_t flag[2],
                        const std::int32_t first[2], const std::int32_t item[2],
                        std::int32_t* status) {
  std::int32_t n = 0;
  // A negative count is refused before it sizes the work area. A count of 0 passes here but leaves
  // no valid tolerance number, so the call ends below with 51.
  if (!locate::readField(element, "LNBTOL", &n, status) || n < 0)
    return failAt(status, kToleranceChain, kOtherRead);
  kor::WorkArea area(toleranceTables, 3 * kInPlaceTolerances, kor::WorkArea::kWords32);
  if (!area.reserve(3 * n)) {
    // An allocation failure is reported twice, under 125 and then under 130, and the caller gets
    // the result of the second report.
    failAt(status, kAllocation, 0, "ERREUR D ALLOCATION");
    return failAt(status, kConversion, 0, "LA CONVERSION DE UTOLAL SE PASSE MAL");
  }
  // The three tables lie one after the other: with n = 5, words 0 to 4 hold LNMVAL, 5 to 9 LNMDTL
  // and 10 to 14 LTPTOL.
  std::int32_t* ofValue = area.as<std::int32_t>();
  std::int32_t* description = ofValue + n;
  std::int32_t* type = description + n;
  // Tolerance numbers from 1, each within the table.
  const auto within = [n](std::int32_t t) { return t >= 1 && t <= n; };
  if (!readElementIntegers(element, "LNMVAL", n, ofValue, status) ||
      !readElementIntegers(element, "LNMDTL", n, description, status))
    return failAt(status, kToleranceChain, kOtherRead);
  // The numbers arrive as arguments of an exported entry, so they are checked against the table
  // before they serve as indices.
  const bool found1 = flag[0] == 2 && within(first[0]), found2 = flag[1] == 2 && within(first[1]);
  // Past this point at least one representation has a valid first tolerance; the choice of r and
  // the start of the loop below rely on it.
  if (!found1 && !found2) return failAt(status, kToleranceChain, kOtherRead);
  std::int32_t names[2] = {};
  if (found1 && found2) {
    names[0] = description[first[0] - 1];
    names[1] = description[first[1] - 1];
  } else {
    // A single tolerance description serves both cells: with flags {1,2} and first {0,4},
    // description[3] goes to UNMDTE(1) and UNMDTE(2).
    names[0] = names[1] = description[(found1 ? first[0] : first[1]) - 1];
  }
  if (!writeCurrentSet("UNMDTE", kInteger, 1, 0, &names[0], status) ||
      !writeCurrentSet("UNMDTE", kInteger, 2, 0, &names[1], status))
    return failAt(status, kToleranceChain, kToleranceWrite);

  AnnotationWorkRecord& record = annotationWorkRecord();
  // The type is stored in the shared record, not in a local, and numericFormat looks there for the
  // slope case.
  if (!locate::readField(element, "LTYPLM", &record.elementType, status))
    return failAt(status, kToleranceChain, kTypeRead);
  std::int32_t q = 1;
  // Has to come before the coordinate test, because it also sets the value kind word, 3 for a
  // coordinate.
  if (!toleranceIndex(element, record.elementType, v, &q, status))
    return failAt(status, kToleranceChain, kMeasureRead);
  // A coordinate takes over the description numbers only; its limits are not copied.
  if (record.elementType == kCoordinate) return 0;

  if (!readElementIntegers(element, "LTPTOL", n, type, status))
    return failAt(status, kToleranceChain, kOtherRead);
  // The limits come from the first representation when it has a tolerance, otherwise from the
  // second.
  const std::int32_t r = found1 ? 0 : 1;
  std::int32_t graphic = 0;
  bool graphicRead = false;
  // The scan runs to the end of the table because the tolerances of one value need not be
  // adjacent: with LNMVAL {7,9,7} and item 7 it handles numbers 1 and 3.
  for (std::int32_t t = first[r]; t <= n; ++t) {
    if (ofValue[t - 1] != item[r]) continue;
    const ToleranceCell cell = toleranceCell(type[t - 1]);
    if (cell.parameter == nullptr) continue;  // a type that names no parameter
    if (!cell.text) {
      double value = 0;
      if (!readItemField(element, "LTOLER", kReal, 1, &t, &value, status))
        return failAt(status, kToleranceChain, kOtherRead);
      if (!writeCurrentSet(cell.parameter, kReal, cell.first, q, &value, status))
        return failAt(status, kToleranceChain, kToleranceWrite);
      continue;
    }
    char text[8];
    if (!readItemField(element, "LTOLAL", kText8, 1, &t, text, status))
      return failAt(status, kToleranceChain, kOtherRead);
    // Read at the first text tolerance and kept for the rest, so numeric limits alone cost no read
    // of LFOGRA.
    if (!graphicRead) {
      if (!readItemField(element, "LFOGRA", kInteger, 1, &item[0], &graphic, status))
        return failAt(status, kToleranceChain, kOtherRead);
      graphicRead = true;
    }
    char converted[8];
    const std::int32_t code = 6, eight = 8, target = 0;
    std::int32_t outCount = 0, conversion = 0;
    if (calleeFailed(tcgitc(&code, &eight, text, &graphic, &target, &outCount, converted,
                            &conversion, status, sizeof text, sizeof converted),
                     status))
      return failAt(status, kConversion, 0, "LA CONVERSION DE UTOLAL SE PASSE MAL");
    // Only answer 2 replaces the text by its converted form; otherwise the eight characters go out
    // as they were read.
    if (conversion == 2) std::memcpy(text, converted, sizeof text);
    if (!writeCurrentSet(cell.parameter, kText8, cell.first, q, text, status))
      return failAt(status, kToleranceChain, kToleranceWrite);
  }
  return 0;
}

std::int32_t valueJob(const std::int32_t* element, std::int32_t v, std::int32_t* status) {
  AnnotationWorkRecord& record = annotationWorkRecord();
  record.valueNumber = v;
  // 1 means no tolerance found and 0 no tolerance number; both stand unless the search below finds
  // a match.
  std::int32_t flag[2] = {1, 1}, first[2] = {0, 0};

  std::int32_t m = 0, overrideMode = 0;
  // m is the dual mode and also the number of representations. It indexes arrays of two entries
  // below, so anything outside 1..2 is refused here.
  if (!locate::readField(element, "LMODUA", &m, status) || m < 1 || m > 2 ||
      !locate::readField(element, "LFALCO", &overrideMode, status))
    return failAt(status, kValueChain, kModeRead);
  if (!writeCurrentSet("UFDUAL", kInteger, 1, 0, &m, status) ||
      !writeCurrentSet("UMOFAU", kInteger, 1, 0, &overrideMode, status))
    return failAt(status, kValueChain, kWrite);

  // Every representation is classified before any is used, since the tolerance search needs both
  // value items at once.
  Representation rep[2];
  for (std::int32_t j = 1; j <= m; ++j) {
    ValueExit exit = kStep;
    const std::int32_t r = classify(element, v, j, &rep[j - 1], status, &exit);
    if (r < 0) return failAt(status, kValueChain, kStep, "ERREUR BASE2 QUI A PERDU LES PEDALES");
    if (r > 0) return failAt(status, kValueChain, exit);
  }
  // With one representation the second item is 0 and its flag stays 1, so tolerances does not use
  // it.
  const std::int32_t item[2] = {rep[0].valueItem, m == 2 ? rep[1].valueItem : 0};

  if (!locate::readField(element, "LNBTOL", &record.toleranceCount, status) ||
      record.toleranceCount < 0)
    return failAt(status, kValueChain, kToleranceRead);
  const std::int32_t n = record.toleranceCount;
  // Without tolerances both flags stay 1, and the modes written below say so.
  if (n > 0) {
    kor::WorkArea area(record.valueBuffer, kor::element::kValueBufferWords,
                       kor::WorkArea::kWords32);
    if (!area.reserve(n)) return failAt(status, kAllocation, 0, "ERREUR ALTES ");
    std::int32_t* ofValue = area.as<std::int32_t>();
    if (!readElementIntegers(element, "LNMVAL", n, ofValue, status))
      return failAt(status, kValueChain, kToleranceRead);
    for (std::int32_t t = 1; t <= n; ++t) {
      // Testing the flag for 1 keeps the first match only: with items {7,9} and LNMVAL {7,7,9},
      // first becomes {1,3}, not {2,3}.
      for (std::int32_t j = 1; j <= m; ++j)
        if (ofValue[t - 1] == item[j - 1] && flag[j - 1] == 1) {
          flag[j - 1] = 2;
          first[j - 1] = t;
        }
      if (flag[m - 1] == 2) break;
    }
  }
  // As the flags are 1 or 2, the larger is 2 as soon as one representation has a tolerance.
  const std::int32_t either = std::max(flag[0], flag[1]);
  if (!writeCurrentSet("UMODTO", kInteger, 1, 0, &flag[0], status) ||
      !writeCurrentSet("UMODTO", kInteger, 2, 0, &flag[1], status) ||
      !writeCurrentSet("UFTOLE", kInteger, 1, 0, &either, status))
    return failAt(status, kValueChain, kWrite);
  // Called only with a flag at 2, because tolerances treats the absence of any found tolerance as
  // a failure.
  if (either == 2 &&
      calleeFailed(tcgie2(element, &v, &flag[0], &first[0], &flag[1], &first[1], &item[0],
                          &item[1], status),
                   status))
    return failAt(status, kValueChain, kStep);

  for (std::int32_t j = 1; j <= m; ++j) {
    const Representation& r = rep[j - 1];
    // The overriding value or text is taken over only when LFALCO is 2 and the representation has
    // one.
    if (overrideMode == 2 && (r.kind == 2 || r.kind == 3)) {
      // tcgie3 numbers its branches differently from the kinds: text, kind 3, is branch 2, and a
      // user value, kind 2, is branch 1.
      const std::int32_t branch = r.kind == 3 ? 2 : 1;
      if (calleeFailed(tcgie3(element, &branch, &r.overrideItem, &j, status), status))
        return failAt(status, kValueChain, kStep);
    }
    // Must follow tcgie3: its value branch loads the format of the overriding item into the same
    // cells, and this call then puts the format of the value item there.
    if (calleeFailed(tcgie6(element, &item[j - 1], &j, status), status))
      return failAt(status, kValueChain, kStep);
  }
  for (std::int32_t j = 1; j <= m; ++j) {
    std::int32_t format = 0;
    if (!readItemField(element, "LNMFOR", kInteger, 1, &item[j - 1], &format, status))
      return failAt(status, kValueChain, kToleranceRead);
    if (!writeCurrentSet("SFAVNU", kInteger, j, 0, &format, status))
      return failAt(status, kValueChain, kWrite);
  }
  kor::ElementLink& link = kor::elementLink();
  // The underline mark comes from the group of the first representation alone, even when there are
  // two.
  if (calleeFailed(tcbrli(element, &rep[0].group, &link, status), status))
    return failAt(status, kLinkChain, 0);
  // Copied into a 32-bit local so that the address passed on matches the integer type code.
  const std::int32_t underline = link.underline;
  if (!writeCurrentSet("USOULI", kInteger, 1, 0, &underline, status))
    return failAt(status, kValueChain, kWrite);
  // A representation with a user value is left out because tcgee3 writes the cell in which tcgie3
  // puts the overriding value, and would replace it. One with a user text still gets its value, as
  // the text goes to ULIBTY instead.
  for (std::int32_t j = 1; j <= m; ++j)
    if (rep[j - 1].kind != 2 &&
        calleeFailed(tcgee3(element, &item[j - 1], &j, status), status))
      return failAt(status, kValueChain, kStep);
  return 0;
}

}  // namespace

// valueJob reaches tcgie2, tcgie3, tcgee3 and tcgie6 through their exported forms, so each of them
// opens its own CurrentSetRestore while the one made here is still alive.
extern "C" KOR_API std::int32_t tcgte2(const std::int32_t* element, const std::int32_t* valueNumber,
                                       std::int32_t* status) KOR_ENTRY {
  *status = 0;
  annotationWorkRecord().holderWord = kHeldInMemory;
  kor::ctx::CurrentSetRestore restore;
  return restore.finish(valueJob(element, *valueNumber, status));
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcgie2(const std::int32_t* element, const std::int32_t* valueNumber,
                                       const std::int32_t* flag1, const std::int32_t* first1,
                                       const std::int32_t* flag2, const std::int32_t* first2,
                                       const std::int32_t* item1, const std::int32_t* item2,
                                       std::int32_t* status) KOR_ENTRY {
  *status = 0;
  // Set again here because the entry can be called directly, without tcgte2 having set it.
  annotationWorkRecord().holderWord = kHeldInMemory;
  const std::int32_t flag[2] = {*flag1, *flag2}, first[2] = {*first1, *first2},
                     item[2] = {*item1, *item2};
  kor::ctx::CurrentSetRestore restore;
  return restore.finish(tolerances(element, *valueNumber, flag, first, item, status));
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcgie3(const std::int32_t* element, const std::int32_t* branch,
                                       const std::int32_t* item, const std::int32_t* representation,
                                       std::int32_t* status) KOR_ENTRY {
  *status = 0;
  annotationWorkRecord().holderWord = kHeldInMemory;
  kor::ctx::CurrentSetRestore restore;
  // Any branch other than 2 is handled as a user value: first its numeric format, then the value
  // itself.
  if (*branch == 2) return restore.finish(userText(element, *item, *representation, status));
  if (calleeFailed(tcgie6(element, item, representation, status), status))
    return failAt(status, kItemChain, kItemStep);
  return restore.finish(valueOnly(element, *item, *representation, status));
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcgee3(const std::int32_t* element, const std::int32_t* item,
                                       const std::int32_t* representation,
                                       std::int32_t* status) KOR_ENTRY {
  *status = 0;
  annotationWorkRecord().holderWord = kHeldInMemory;
  kor::ctx::CurrentSetRestore restore;
  // Unlike branch 1 of tcgie3, this writes the value alone and leaves the numeric format to a
  // separate tcgie6 call.
  return restore.finish(valueOnly(element, *item, *representation, status));
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcgie6(const std::int32_t* element, const std::int32_t* item,
                                       const std::int32_t* representation,
                                       std::int32_t* status) KOR_ENTRY {
  *status = 0;
  annotationWorkRecord().holderWord = kHeldInMemory;
  kor::ctx::CurrentSetRestore restore;
  return restore.finish(numericFormat(element, *item, *representation, status));
} KOR_ENTRY_END
