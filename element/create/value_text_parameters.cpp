// The display parameters of a value: appended to the value block and
// filled from the current set by its case, the measure class of the
// dimension and its representation (tcgiva); only its graphic, height and
// slant (tcgeva); the value of an attribute or numeric-program text
// (tcginn).
#include <cstdint>
#include <cstring>

#include "common/entry.h"
#include "context/context.h"
#include "element/create/annotation_work_record.h"
#include "element/create/current_set_reads.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "element/create/legacy_font_type.h"
#include "element/create/programmed_scale.h"
#include "element/create/restore_guard.h"
#include "element/create/value_text_tables.h"
#include "paramaccess/paramaccess.h"

namespace {

using kor::element::AnnotationWorkRecord;
using kor::element::annotationWorkRecord;
using kor::element::calleeFailed;
using kor::element::failAt;
using kor::element::readCurrentSet;
namespace vt = kor::element::valuetext;

// Exits in chain order: 71 the LINPRP read (then the whole chain), 130 a
// value the tables have no entry for or the cell measurement, 91 a
// current-set read or a description service, 52 a write, 51 the LNBVAL
// read.
constexpr std::int32_t kChain[] = {71, 130, 91, 52, 51};
enum Exit : std::size_t { kPitchRead, kStep, kCurrentRead, kWrite, kCountRead };
constexpr std::int32_t kGdtHeightChain[] = {72};
constexpr std::int32_t kTextValueChain[] = {130};

constexpr std::int32_t kInteger = 4;
constexpr std::int32_t kReal = 8;
constexpr std::size_t kNameLength = 6;
constexpr std::size_t kDescriptionNameLength = 16;
constexpr std::int32_t kGraphicFamily = 3;
constexpr std::int32_t kDoubleByte = 2;
constexpr std::int32_t kNoHeightCorrection = -9999;
constexpr std::int32_t kChamfer = 6;
constexpr std::size_t kValueBytes = 8;
constexpr char kGdtHeight[] = "LECFOR SPECIAL GDT";

enum Selector { kAll = 1, kGraphicOnly = 2 };

std::int32_t writeAt(const std::int32_t* element, const char* name, std::int32_t type,
                     std::int32_t n, const void* value, std::int32_t* status) {
  const std::int32_t one = 1;
  return tcbmue(element, name, &type, &one, &n, value, status, kNameLength);
}

// Entry AT (1..COUNT) of a current-set list of COUNT values; false when the
// read fails or AT falls outside the list.
template <class T>
bool entryOfList(const char* name, std::int32_t type, std::int32_t count, std::int32_t at,
                 T* value, std::int32_t* status) {
  constexpr std::int32_t kMaxCount = 12;
  T values[kMaxCount] = {};
  if (count < 1 || count > kMaxCount || at < 1 || at > count) return false;
  if (calleeFailed(readCurrentSet(name, type, count, values, status), status)) return false;
  *value = values[at - 1];
  return true;
}

// What the value takes, worked out before anything is written.
struct Choice {
  const vt::GraphicLists* lists = &vt::kValueLists;
  std::int32_t entry = 0;         // G, into the graphic and height lists
  std::int32_t measureClass = 1;  // I
};

// The lists, their entry and the measure class of the value. Answers the
// exit of a refusal or failure, or -1.
std::ptrdiff_t choose(Selector selector, std::int32_t valueCase, std::int32_t representation,
                      Choice* choice, std::int32_t* status) {
  const AnnotationWorkRecord& record = annotationWorkRecord();
  if (vt::isTextCase(valueCase)) {
    const std::int32_t code = record.subTextOrigin;
    if (code == vt::kProgramTextCode) {
      choice->lists = &vt::kProgramLists;
      choice->entry = 1;
    } else {
      choice->lists = &vt::kTextLists;
      choice->entry = vt::textEntryOfCode(code);
      if (choice->entry == 0) return kStep;
    }
    choice->measureClass = 1;
    return -1;
  }
  // The lists hold one entry per representation, or three per one.
  if (representation != 1 && representation != 2) return kStep;
  choice->lists = &vt::kValueLists;
  choice->entry = representation;
  if (selector == kGraphicOnly) return -1;
  const std::int32_t type = record.elementType;
  if (type == kChamfer) {
    std::int32_t smecha = 0;
    if (!entryOfList("SMECHA", kInteger, 2, representation, &smecha, status)) return kCurrentRead;
    choice->measureClass = vt::chamferMeasureClass(smecha, record.valueNumber);
  } else {
    choice->measureClass = vt::measureClassOfType(type);
  }
  if (choice->measureClass == 0) return kStep;
  return -1;
}

// The graphic and character height of the value (steps 6 and 7), the
// graphic description's name for the slant step.
std::ptrdiff_t graphicAndHeight(const Choice& choice, std::int32_t* graphic, double* height,
                                char* name, std::int32_t* status) {
  const vt::GraphicLists& lists = *choice.lists;
  if (!entryOfList(lists.graphics, kInteger, lists.count, choice.entry, graphic, status))
    return kCurrentRead;
  char font[8];
  double b = 0, a = 0, m2a = 0, m2b = 0, h = 0, factor = 0, width = 0, m2c = 0;
  std::int32_t mode = 0, rule = 0, fontType = kor::element::kNoFont;
  if (calleeFailed(tcbunn(&kGraphicFamily, graphic, name, status, kDescriptionNameLength),
                   status) ||
      calleeFailed(tcbrgp(name, font, &b, &a, &mode, &m2a, &m2b, &h, &rule, &factor, &width,
                          &m2c, status, kDescriptionNameLength, sizeof font),
                   status) ||
      calleeFailed(kor::element::legacyFontType(font, &fontType, status), status))
    return kCurrentRead;

  // A program text is scaled as its sub-texts are.
  if (&lists == &vt::kProgramLists) {
    if (calleeFailed(kor::element::programmedScale(height, status), status)) return kCurrentRead;
  } else if (!entryOfList(lists.heights, kReal, lists.count, choice.entry, height, status)) {
    return kCurrentRead;
  }
  if (fontType != kDoubleByte) return -1;

  // A double-byte font: the value takes the first value graphic, its height
  // scaled by the ratio of the two graphics' heights.
  std::int32_t valueGraphics[2] = {};
  if (calleeFailed(readCurrentSet("UNMGEC", kInteger, 2, valueGraphics, status), status))
    return kCurrentRead;
  double own = 0, first = 0;
  if (calleeFailed(tcbuht(graphic, &own, status), status) ||
      calleeFailed(tcbuht(&valueGraphics[0], &first, status), status))
    return kCurrentRead;
  if (first == 0) return kCurrentRead;
  *graphic = valueGraphics[0];
  *height = *height * own / first;
  return -1;
}

std::ptrdiff_t otherFields(const std::int32_t* element, std::int32_t n, std::int32_t valueCase,
                           const void* value, std::int32_t representation, const Choice& choice,
                           std::int32_t graphic, double height, std::int32_t* status) {
  const AnnotationWorkRecord& record = annotationWorkRecord();
  const vt::FieldLists& lists = vt::fieldListsOf(valueCase);
  const auto at = [&](const vt::FieldList& list) {
    return vt::entryOf(list, representation, choice.measureClass);
  };
  std::int32_t format = 0, precision = 0, figures = 0;
  double presented = 0;
  if (!entryOfList(lists.format.name, kInteger, lists.format.count, at(lists.format), &format,
                   status) ||
      !entryOfList(lists.precision.name, kInteger, lists.precision.count, at(lists.precision),
                   &precision, status) ||
      !entryOfList(lists.presented.name, kReal, lists.presented.count, at(lists.presented),
                   &presented, status) ||
      !entryOfList(lists.figures.name, kInteger, lists.figures.count, at(lists.figures),
                   &figures, status))
    return kCurrentRead;

  // A text's characters stand as the value: as many as it has, at most
  // eight, the rest blanks.
  unsigned char stored[kValueBytes];
  if (valueCase == vt::kAttributeText || valueCase == vt::kProgramText) {
    std::memset(stored, ' ', sizeof stored);
    const std::int32_t count = record.subTextCharacters;
    if (count > 0)
      std::memcpy(stored, value, count < 8 ? static_cast<std::size_t>(count) : kValueBytes);
  } else {
    std::memcpy(stored, value, sizeof stored);
  }
  if (calleeFailed(writeAt(element, "LTPVAL", kInteger, n, &valueCase, status), status) ||
      calleeFailed(writeAt(element, "LVALUE", kReal, n, stored, status), status) ||
      calleeFailed(writeAt(element, "LNMFOR", kInteger, n, &format, status), status) ||
      calleeFailed(writeAt(element, "LFOGRA", kInteger, n, &graphic, status), status) ||
      calleeFailed(writeAt(element, "LECFOR", kReal, n, &height, status), status) ||
      calleeFailed(writeAt(element, "LPRCFA", kInteger, n, &precision, status), status) ||
      calleeFailed(writeAt(element, "LVAPRE", kReal, n, &presented, status), status) ||
      calleeFailed(writeAt(element, "LNUFAC", kInteger, n, &figures, status), status))
    return kWrite;
  if (valueCase == vt::kResolvedTolerance &&
      calleeFailed(writeAt(element, "LNVREL", kInteger, n, &record.relatedValue, status),
                   status))
    return kWrite;
  return -1;
}

// The slant settings of the value's graphic (steps 11 and 12).
std::ptrdiff_t slant(const std::int32_t* element, std::int32_t n, std::int32_t valueCase,
                     const char* name, std::int32_t* status) {
  const std::int32_t one = 1;
  std::int32_t spaced = 0;
  if (calleeFailed(tcbrue(element, "LZKAKE", &kInteger, &one, &n, &spaced, status, kNameLength),
                   status))
    return kWrite;
  std::int32_t flag1 = 0, flag2 = 0;
  double pair[2] = {0, 0};
  if (calleeFailed(tcbegp(name, nullptr, &flag1, &flag2, &pair[0], &pair[1], status,
                          kDescriptionNameLength),
                   status))
    return kCurrentRead;
  if ((flag1 == 2 || flag2 == 2) && spaced != 1) {
    spaced = 1;
    if (calleeFailed(writeAt(element, "LZKAKE", kInteger, n, &spaced, status), status))
      return kWrite;
  }
  if (spaced != 1) return -1;
  // A program text slants as the current set's program texts do.
  if (vt::isTextCase(valueCase) &&
      annotationWorkRecord().subTextOrigin == vt::kProgramTextCode &&
      (calleeFailed(readCurrentSet("UVUWVL", kReal, 1, &pair[0], status), status) ||
       calleeFailed(readCurrentSet("UVUWVP", kReal, 1, &pair[1], status), status)))
    return kCurrentRead;
  if (calleeFailed(writeAt(element, "LZSLAV", kReal, n, &pair[0], status), status) ||
      calleeFailed(writeAt(element, "LZSPAV", kReal, n, &pair[1], status), status))
    return kWrite;
  return -1;
}

std::int32_t valueParameters(Selector selector, const std::int32_t* element,
                             std::int32_t valueCase, const void* value,
                             std::int32_t representation, std::int32_t* status) {
  *status = 0;
  AnnotationWorkRecord& record = annotationWorkRecord();
  char name[kDescriptionNameLength];
  std::memset(name, ' ', sizeof name);

  // Every refusal comes before the value count is raised.
  Choice choice;
  std::ptrdiff_t failed = choose(selector, valueCase, representation, &choice, status);
  if (failed >= 0) return failAt(status, kChain, static_cast<std::size_t>(failed));

  const std::int32_t one = 1;
  std::int32_t n = record.requestedNumber;
  if (record.modeWord != 1) {
    std::int32_t count = 0, delivered = 0;
    if (calleeFailed(tcbrte(element, "LNBVAL", &kInteger, &one, &count, &delivered, status,
                            kNameLength),
                     status))
      return failAt(status, kChain, kCountRead);
    n = count + 1;
    if (calleeFailed(tcbmte(element, "LNBVAL", &kInteger, &one, &n, &delivered, status,
                            kNameLength),
                     status))
      return failAt(status, kChain, kWrite);
  }
  record.valueCount = n;

  std::int32_t graphic = 0;
  double height = 0;
  failed = graphicAndHeight(choice, &graphic, &height, name, status);
  if (failed < 0 && selector == kGraphicOnly) {
    if (calleeFailed(writeAt(element, "LFOGRA", kInteger, n, &graphic, status), status) ||
        calleeFailed(writeAt(element, "LECFOR", kReal, n, &height, status), status))
      failed = kWrite;
  } else if (failed < 0) {
    failed = otherFields(element, n, valueCase, value, representation, choice, graphic, height,
                         status);
  }
  if (failed < 0) failed = slant(element, n, valueCase, name, status);
  if (failed >= 0) return failAt(status, kChain, static_cast<std::size_t>(failed));

  // A feature control or datum target element fits its values' characters
  // to its line pitch, unless a sub-text value is being made.
  const std::int32_t type = record.elementType;
  if ((type != 11 && type != 12) || record.subTextValueMarker == kNoHeightCorrection) return 0;
  const std::int32_t valueItem = 2;
  double cell[2] = {0, 0}, spacing = 0, pitch = 0;
  if (calleeFailed(tcgex6(element, &n, &valueItem, cell, &spacing, status), status))
    return failAt(status, kChain, kStep);
  std::int32_t delivered = 0;
  if (calleeFailed(tcbrte(element, "LINPRP", &kReal, &one, &pitch, &delivered, status,
                          kNameLength),
                   status))
    return failAt(status, kChain, kPitchRead);
  // A cell without height cannot scale the characters.
  if (cell[1] == 0) return failAt(status, kChain, kStep);
  height = height * pitch / cell[1];
  if (calleeFailed(writeAt(element, "LECFOR", kReal, n, &height, status), status))
    return failAt(status, kGdtHeightChain, 0, kGdtHeight);
  return 0;
}

}  // namespace

extern "C" {

// A failed value leaves the element's blocks as they were: no count raised
// for a value half written.
KOR_API std::int32_t tcgiva(const std::int32_t* element, const std::int32_t* valueCase,
                            const void* value, const std::int32_t* representation,
                            std::int32_t* status) KOR_ENTRY {
  kor::element::RestoreGuard guard(*element);
  return guard.finish(
      valueParameters(kAll, element, *valueCase, value, *representation, status));
} KOR_ENTRY_END

KOR_API std::int32_t tcgeva(const std::int32_t* element, const std::int32_t* valueCase,
                            const void* value, const std::int32_t* representation,
                            std::int32_t* status) KOR_ENTRY {
  kor::element::RestoreGuard guard(*element);
  return guard.finish(
      valueParameters(kGraphicOnly, element, *valueCase, value, *representation, status));
} KOR_ENTRY_END

KOR_API std::int32_t tcginn(const std::int32_t* element, const std::int32_t* origin,
                            const char* text, std::int32_t* status,
                            std::size_t /*textLength*/) KOR_ENTRY {
  const AnnotationWorkRecord& record = annotationWorkRecord();
  const std::int32_t code = record.subTextOrigin;
  const std::int32_t representation = code < 12 || code == 20 ? 1 : 2;
  const std::int32_t valueCase = *origin == 1 ? vt::kAttributeText : vt::kProgramText;
  if (calleeFailed(tcgiva(element, &valueCase, text, &representation, status), status))
    return failAt(status, kTextValueChain, 0);
  return 0;
} KOR_ENTRY_END

}  // extern "C"
