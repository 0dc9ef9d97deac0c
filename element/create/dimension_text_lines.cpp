// The lines of a dimension's text inside the group of its value (tcgilc):
// a text group with a line, the value regrouped first where the text
// stands beside it, or the sub-text element straight in the value's group.
#include <cstdint>

#include "common/entry.h"
#include "element/create/annotation_work_record.h"
#include "element/create/dimension_text_modes.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "paramaccess/paramaccess.h"
#include "paramaccess/text_line_record.h"

namespace {

using kor::element::AnnotationWorkRecord;
using kor::element::annotationWorkRecord;
using kor::element::calleeFailed;
using kor::element::failAt;

// Exits in chain order.
constexpr std::int32_t kChain[] = {82, 130, 81};
// These are positions in kChain, not error numbers: kWrite selects 82, kStep 130 and kRead 81. A
// change in the order of one needs the same change in the other.
enum Exit : std::size_t { kWrite, kStep, kRead };
// The single-number chains serve the exits that report one error with its own message.
constexpr std::int32_t kRewireWrite[] = {82};
constexpr std::int32_t kRewireRead[] = {81};
constexpr std::int32_t kRefused[] = {130};

constexpr std::int32_t kInteger = 4;
// Every parameter name used here (LREELM, LNOREX, LTYELM) has six characters; a name of another
// length needs its own value.
constexpr std::size_t kNameLength = 6;

// The value+tolerance groups: kind 10 for the first value, 29 for the second.
constexpr bool isValueGroup(std::int32_t kind) { return kind == 10 || kind == 29; }
constexpr bool isBareValue(std::int32_t kind) {
  return kind == 1 || kind == 2 || kind == 3 || kind == 8 || kind == 20 || kind == 21 ||
         kind == 22 || kind == 27;
}

// Puts the line-table mode back to 1 on every exit.
class LineTableModeReset {
 public:
  LineTableModeReset() = default;
  LineTableModeReset(const LineTableModeReset&) = delete;
  LineTableModeReset& operator=(const LineTableModeReset&) = delete;
  // Writes 1 rather than the mode found on entry, and runs on failed returns as well as on
  // success.
  ~LineTableModeReset() { annotationWorkRecord().lineTableMode = 1; }
};

// LREELM is addressed by the position in the group first and the group second, both counted from
// 1.
bool readMember(const std::int32_t* element, std::int32_t k, std::int32_t group,
                std::int32_t* member, std::int32_t* status) {
  const std::int32_t two = 2, at[2] = {k, group};
  return !calleeFailed(tcbrue(element, "LREELM", &kInteger, &two, at, member, status,
                              kNameLength),
                       status);
}
// Replaces one slot of the member list. The group's member count is not touched, so a new group
// also needs tcgjeg.
bool writeMember(const std::int32_t* element, std::int32_t k, std::int32_t group,
                 std::int32_t member, std::int32_t* status) {
  const std::int32_t two = 2, at[2] = {k, group};
  return !calleeFailed(tcbmue(element, "LREELM", &kInteger, &two, at, &member, status,
                              kNameLength),
                       status);
}
bool writeReference(const std::int32_t* element, std::int32_t at, std::int32_t reference,
                    std::int32_t* status) {
  const std::int32_t one = 1;
  return !calleeFailed(tcbmue(element, "LNOREX", &kInteger, &one, &at, &reference, status,
                              kNameLength),
                       status);
}

// The element just appended.
bool lastElement(const std::int32_t* element, std::int32_t* last, std::int32_t* status) {
  // The table size is also the number of the newest element, so this must directly follow the
  // append it asks about, before anything else is appended.
  return !calleeFailed(tcgjll(element, last, status), status);
}

// The text group of TEXTTYPE in GROUP, placed by VALUE, with a new line
// and the sub-text element in it.
std::int32_t textGroup(const std::int32_t* element, const std::int32_t* textType,
                       std::int32_t group, std::int32_t value, std::int32_t* status) {
  // The order is fixed: tcgicc appends the group, its number goes into the located group word,
  // tcgill makes a line in the group that word names, and tcgixt adds the sub-text to that line.
  AnnotationWorkRecord& record = annotationWorkRecord();
  if (calleeFailed(tcgicc(element, textType, &group, &value, status), status) ||
      !lastElement(element, &record.locatedGroup, status) ||
      calleeFailed(tcgill(element, status), status) ||
      calleeFailed(tcgixt(element, status), status))
    return failAt(status, kChain, kStep);
  return 0;
}

// Puts a new value+tolerance group H between GROUP and its members, the
// first of which is VALUE; answers H at HOLDER.
std::int32_t regroup(const std::int32_t* element, std::int32_t textType, std::int32_t group,
                     std::int32_t value, std::int32_t* holder, std::int32_t* status) {
  AnnotationWorkRecord& record = annotationWorkRecord();
  // Only types 3, 8, 16 and 18 get here: 3 and 16 belong to the first value, 8 and 18 to the
  // second.
  const std::int32_t which = textType == 3 || textType == 16 ? 1 : 2;
  // tcgiaa makes the new group refer to the element in this word, so it is set before the call.
  record.locatedGroup = group;
  std::int32_t h = 0;
  if (calleeFailed(tcgiaa(element, &which, status), status) ||
      !lastElement(element, &h, status))
    return failAt(status, kChain, kStep);
  // A framed group takes the value's frame.
  kor::ElementLink& link = kor::elementLink();
  // The link record is shared. Its frame number has to be tested first, because tcbrli then loads
  // the value's own record over it. Only the frame number is changed before that record is written
  // back.
  if (link.frameNumber != 0) {
    if (calleeFailed(tcbrli(element, &value, &link, status), status))
      return failAt(status, kChain, kWrite);
    link.frameNumber = 0;
    if (calleeFailed(tcbmli(element, &value, &link, status), status))
      return failAt(status, kChain, kWrite);
  }
  const std::int32_t one = 1;
  // The new group starts with one member, the value, which is stored in its first slot next.
  if (calleeFailed(tcgjeg(element, &h, &one, status), status))
    return failAt(status, kChain, kWrite);
  // Say group 3 has members 7 and 9 and the new group is 12: 12 then lists 7, group 3 lists 12 and
  // 9, and both 7 and 9 come to refer to 12.
  if (!writeMember(element, 1, h, value, status) || !writeMember(element, 1, group, h, status))
    return failAt(status, kRewireWrite, 0, "LA MODIFICATION LREELM DU GROUPE TOL + VAL");
  if (!writeReference(element, value, h, status)) return failAt(status, kChain, kWrite);
  std::int32_t members = 0;
  if (calleeFailed(tcgjlg(element, &group, &members, status), status))
    return failAt(status, kChain, kWrite);
  // Starts at 2 because slot 1 now holds the new group itself, which must not refer to itself.
  for (std::int32_t k = 2; k <= members; ++k) {
    std::int32_t member = 0;
    if (!readMember(element, k, group, &member, status))
      return failAt(status, kRewireRead, 0, "LECTURE DE LREELM DU GROUPE");
    if (!writeReference(element, member, h, status))
      return failAt(status, kRewireWrite, 0, "MODIFICATION LNOREX ELT DU GROUPE");
  }
  *holder = h;
  return 0;
}

// Works from the located group word, which the caller must have set to the value's group. Its
// first member decides the route: a value+tolerance group is entered, a bare value is regrouped or
// later wrapped, and any other kind is refused.
std::int32_t dimensionTextLines(const std::int32_t* element, const std::int32_t* textType,
                                std::int32_t* status) {
  *status = 0;
  AnnotationWorkRecord& record = annotationWorkRecord();
  // Declared before the mode is changed, so each return below restores it.
  LineTableModeReset modeReset;
  record.lineTableMode = 2;
  // Unlike the line-table mode, the insertion side is not put back on exit.
  record.insertionSide = 1;
  const std::int32_t t = *textType;
  const std::int32_t mode = kor::element::dimensionTextModeOf(t);
  if (mode == 0)
    return failAt(status, kRefused, 0, "LE TYPE DE TEXTE NE CONVIENT PAS POUR CETTE ROUTINE",
                  {kor::errInt("ITPTXT", t)});

  std::int32_t g = record.locatedGroup;
  std::int32_t f = 0;
  if (!readMember(element, 1, g, &f, status)) return failAt(status, kChain, kRead);
  // Mode 2 needs no look at the kind of the first member: that member only serves as the reference
  // of the new text group.
  if (mode == 2) return textGroup(element, textType, g, f, status);

  std::int32_t kind = 0;
  const std::int32_t one = 1;
  if (calleeFailed(tcbrue(element, "LTYELM", &kInteger, &one, &f, &kind, status, kNameLength),
                   status))
    return failAt(status, kChain, kRead);
  const bool descended = isValueGroup(kind);
  if (descended) {
    // The value already sits in a value+tolerance group, so work continues inside it. From here f
    // names that group, not the value.
    g = f;
  } else if (isBareValue(kind)) {
    // Types 15 and 17 are left alone because tcgibb wraps the value further down. regroup has
    // already reported its failure, so 1 is returned without another report.
    if (t != 15 && t != 17 && regroup(element, t, g, f, &g, status) != 0) return 1;
  } else {
    return failAt(status, kRewireRead, 0, "BASE2 A PERDU LES PEDALES OU MODELE VEROLE",
                  {kor::errInt("IGRA", *element), kor::errInt("INDICE", f),
                   kor::errInt("TYPE RECUPERE", kind)});
  }

  // The steps below take their target from these words, so both must name the group finally
  // chosen, not the one the caller left.
  record.locatedGroup = record.locatedLine = g;
  if (t == 8 || t == 3) {
    // After regrouping f is still the value, but after entering a group it is the group. If f is
    // group 5 with members 4 and 6, the value is 4.
    std::int32_t value = f;
    if (descended && !readMember(element, 1, g, &value, status))
      return failAt(status, kRewireRead, 0, "LECTURE DE LREELM DU GROUPE TOL");
    return textGroup(element, textType, g, value, status);
  }
  // The text goes straight into the value+tolerance group, without a line of its own.
  if (t == 16 || t == 18) {
    if (calleeFailed(tcgixt(element, status), status)) return failAt(status, kChain, kStep);
    return 0;
  }
  // Text types 15 and 17: the value is wrapped with the text beside it.
  if (descended && !readMember(element, 1, g, &f, status))
    return failAt(status, kRewireRead, 0, "LECTURE DE LREELM DU GROUPE TOL");
  // tcgibb appends the wrapping group, and its number is fetched so that the sub-text lands beside
  // the value in it.
  if (calleeFailed(tcgibb(element, textType, &g, &f, status), status) ||
      !lastElement(element, &record.locatedGroup, status))
    return failAt(status, kChain, kStep);
  // tcgixt places the sub-text in the located line, so the wrapping group has to stand in for one.
  record.locatedLine = record.locatedGroup;
  if (calleeFailed(tcgixt(element, status), status))
    return failAt(status, kRefused, 0, "LA CREATION SOUS-TEXTE NON FAITE");
  return 0;
}

}  // namespace

extern "C" KOR_API std::int32_t tcgilc(const std::int32_t* element, const std::int32_t* textType,
                                       std::int32_t* status) KOR_ENTRY {
  return dimensionTextLines(element, textType, status);
} KOR_ENTRY_END
