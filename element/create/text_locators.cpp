// Locating the texts of a label by what the user sees: the group of a text
// type (tcgik1) or the group in which it is to be made (tcgek1), and the
// sub-text named by text type, line and sub-text number (tcgitx, tcgetx).
#include <cstdint>

#include "common/entry.h"
#include "element/create/annotation_work_record.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "element/create/label_locators.h"

namespace {

using kor::element::AnnotationWorkRecord;
using kor::element::annotationWorkRecord;
using kor::element::calleeFailed;
using kor::element::failAt;
namespace locate = kor::element::locate;

// Exits of the group search, in chain order.
constexpr std::int32_t kGroupChain[] = {81, 130, 11};
// Indexes into kGroupChain: kGroupRead at 81, kGroupStep at 130, kTypeRead at 11.
enum GroupExit : std::size_t { kGroupRead, kGroupStep, kTypeRead };
// The chains with a single entry are used with position 0. This one serves both a group that is
// missing when searched for and one that already exists when it is to be made.
constexpr std::int32_t kNotThere[] = {1};
constexpr std::int32_t kTranslation[] = {130};
constexpr std::int32_t kNoGroup[] = {135};
constexpr std::int32_t kLineRead[] = {81};

constexpr std::int32_t kSecondTotalKind = 38;
constexpr std::int32_t kFileTextType = 13;
// The two constants of value 13 are not interchangeable: kFileTextType is compared with the text
// type asked for, kFeatureType with the element type read from LTYPLM.
constexpr std::int32_t kFeatureType = 13, kGdtType = 11;
constexpr std::int32_t kNoSymbol = 3, kComposite = 2, kOwnSymbol = 1;

constexpr char kTranslationFault[] = "ERREUR DE TRADUCTION SOFT BASE2";
constexpr char kGroupMissing[] = "LE GROUPE DEMANDE N EXISTE PAS ";
constexpr char kSearchFailed[] = "LA RECHERCHE DU GROUPE N\"A PAS REUSSI ";

// kFind requires the group to exist and delivers it. kPlace requires it to be absent and delivers
// the group that is to receive it.
enum Selector { kFind = 1, kPlace = 2 };

// Three routes lead to the group: a file text goes through tcgetg, plain values through tcgit1 and
// tcget1, and the remaining labels through the value's total group, searched by kind.
std::int32_t groupOfTextType(Selector selector, const std::int32_t* element,
                             std::int32_t textType, std::int32_t* group, std::int32_t* status) {
  *status = 0;
  AnnotationWorkRecord& record = annotationWorkRecord();
  // The range is tested before textTypeGroup is called, so that lookup receives only text types
  // within its limits.
  if (textType < locate::kFirstTextType || textType > locate::kLastTextType)
    return failAt(status, kTranslation, 0, kTranslationFault, {kor::errInt(" VAL02", textType)});
  const locate::CodeGroup holder = locate::textTypeGroup(textType);
  const std::int32_t kind = holder.kind;
  // Only the find reads the element type. A placement uses the type already in the work record,
  // which must therefore be set before tcgek1 is called.
  if (selector == kFind && !locate::readField(element, "LTYPLM", &record.elementType, status))
    return failAt(status, kGroupChain, kTypeRead);
  if (!locate::hasValueKind(record.elementType))
    return failAt(status, kTranslation, 0, kTranslationFault,
                  {kor::errInt(" VAL02", record.elementType)});
  record.valueKind = locate::valueKindOf(record.elementType);

  if (textType == kFileTextType) {
    std::int32_t found = 0;
    // tcgetg answers 2 in found when the text exists and 1 when it does not; it sets the group in
    // both cases, so a placement can return it as it stands.
    if (calleeFailed(tcgetg(element, group, &found, status), status))
      return failAt(status, kGroupChain, kGroupStep);
    if (selector == kFind && found != 2) return failAt(status, kNotThere, 0, kGroupMissing);
    if (selector == kPlace && found == 2)
      return failAt(status, kNotThere, 0, "LE GROUPE DEMANDE EXISTE, CELA NE DEVRAIT PAS");
    return 0;
  }

  if (record.valueKind == locate::kPlainValues) {
    *group = -1;
    if (selector == kFind) {
      if (calleeFailed(tcgit1(element, &kind, group, status), status))
        return failAt(status, kGroupChain, kGroupStep);
      return 0;
    }
    // The number delivered here is replaced just below, so only a failure of the call affects the
    // group returned.
    if (calleeFailed(tcget1(element, &kind, group, status), status))
      return failAt(status, kGroupChain, kGroupStep);
    *group = 1;
    // A holder value of 1 keeps group 1; another value looks up the group of kind 38 instead.
    if (holder.value != 1 &&
        calleeFailed(tcgit1(element, &kSecondTotalKind, group, status), status))
      return failAt(status, kGroupChain, kGroupStep);
    return 0;
  }

  // Each value line is a subtotal group inside the value's total group.
  std::int32_t g = -1, previous = -1;
  if (calleeFailed(tcgik2(element, &holder.value, &g, status), status))
    return failAt(status, kGroupChain, kGroupStep);
  if (kind == 17 || kind == 36) {
    // These texts sit inside the value+tolerance group, after the value.
    std::int32_t first = 0, firstKind = 0;
    // The first member of the total group tells whether a value+tolerance group is there: its kind
    // is then 10 or 29.
    if (!locate::readMember(element, 1, g, &first, status) ||
        !locate::readKind(element, first, &firstKind, status))
      return failAt(status, kGroupChain, kGroupRead);
    if (firstKind == 10 || firstKind == 29) {
      // The search moves one level down and the outer group is remembered. With total group 4 and
      // first member 6, previous becomes 4 and g becomes 6: the text is looked for in 6, but a
      // placement returns 4.
      previous = g;
      g = first;
    } else if (selector == kFind) {
      return failAt(status, kNotThere, 0, "LE GROUPE VAL+TOL N'EXISTE PAS");
    } else {
      *group = g;
      // Without the inner group there is nothing further to search, and the new text goes straight
      // into the total group.
      return 0;
    }
  }
  std::int32_t member = -1, mode = 2;
  {
    // The area lives only for the tcgik3 call; the enclosing braces release it before the result
    // is examined.
    const locate::KindSearchArea area;
    if (calleeFailed(tcgik3(element, &kind, &g, &mode, &member, status), status))
      return failAt(status, kGroupChain, kGroupStep);
  }
  if (selector == kFind) {
    // The member starts at -1, so a search that leaves it below 1 counts as not found.
    if (member < 1) return failAt(status, kNotThere, 0, kGroupMissing);
    *group = member;
    return 0;
  }
  if (member >= 1) return failAt(status, kNotThere, 0, "LE GROUPE EXISTE  ");
  *group = previous != -1 ? previous : g;
  return 0;
}

// LREELM(2, 1), the group of line 2 of a GDT label, into VALUE. MESSAGE
// names the word it is read for when the read leaves a positive status.
std::int32_t secondLineGroup(const std::int32_t* element, std::int32_t* value,
                             const char* message, std::int32_t* status) {
  // A failed read has two exits: a positive status is reported with the caller's message, any
  // other through the group chain.
  if (locate::readMember(element, 2, 1, value, status)) return 0;
  if (*status > 0) return failAt(status, kLineRead, 0, message);
  return failAt(status, kGroupChain, kGroupRead);
}

// The sub-text of a GDT label: line LINE, sub-text S.
std::int32_t locateGdtSubText(const std::int32_t* element, std::int32_t line, std::int32_t s,
                              std::int32_t* status) {
  AnnotationWorkRecord& record = annotationWorkRecord();
  if (line == 1 && s == 1) {
    // The symbol box: nothing to read.
    record.locatedLine = 2;
    record.locatedGroup = 1;
    record.locatedSubText = 3;
    record.linePosition = 1;
    record.subTextPosition = 1;
    record.insertionPosition = 1;
  } else {
    if (line == 1) record.locatedGroup = 2;
    std::int32_t index = 0, position = 0, form = 0;
    if (calleeFailed(tcgig4(element, &line, &s, &index, &position, &record.locatedSubText, &form,
                            &record.locatedLine, status),
                     status))
      return failAt(status, kGroupChain, kGroupStep);
    record.insertionPosition = record.subTextPosition = index;
    if (line == 2) {
      record.linePosition = 2;
      if (s == 1) {
        record.locatedGroup = 1;
        if (form == kNoSymbol &&
            secondLineGroup(element, &record.locatedGroup, "CAS I2NUTG POUR LREELM", status) != 0)
          return 1;
        if (form == kComposite) record.locatedLine = 2;
        if (form == kOwnSymbol &&
            secondLineGroup(element, &record.locatedLine, "CAS I2NUTL POUR LREELM", status) != 0)
          return 1;
      } else if (secondLineGroup(element, &record.locatedGroup, "CAS I2NUTG POUR LREELM",
                                 status) != 0) {
        return 1;
      }
    }
  }
  // Both branches come through here, so the table size is refreshed for the symbol box too.
  if (calleeFailed(tcgjll(element, &record.tableSize, status), status))
    return failAt(status, kGroupChain, kGroupStep);
  return 0;
}

// The result is left in the shared work record rather than returned; tcgitx and tcgetx pick it up
// there, before another call can replace it.
std::int32_t locateSubText(const std::int32_t* element, std::int32_t textType, std::int32_t line,
                           std::int32_t s, std::int32_t* status) {
  AnnotationWorkRecord& record = annotationWorkRecord();
  if (!locate::readField(element, "LTYPLM", &record.elementType, status))
    return failAt(status, kGroupChain, kTypeRead);
  record.valueKind = locate::valueKindOf(record.elementType);
  if (record.elementType == kFeatureType) {
    // A feature has one element, its sub-text leaf.
    record.tableSize = record.locatedGroup = record.locatedLine = record.locatedSubText = 1;
    return 0;
  }
  // A GDT label is addressed by line and sub-text alone; the text type plays no part.
  if (record.elementType == kGdtType) return locateGdtSubText(element, line, s, status);

  std::int32_t group = -1;
  const std::int32_t found = tcgik1(element, &textType, &group, status);
  // Status is tested first, so a search that reported an error leaves by 81. A failure with a zero
  // status, or a group below 1, leaves by 135.
  if (*status != 0) return failAt(status, kLineRead, 0, kSearchFailed);
  if (found != 0 || group < 1) return failAt(status, kNoGroup, 0, kSearchFailed);
  record.locatedGroup = group;
  // For this type tcgetg has already stored the line and sub-text while finding the group, so no
  // descent through the lines is needed.
  if (textType == kFileTextType) return 0;
  std::int32_t lineElement = -1, subText = -1;
  // The order matters: tcgit3 searches in the line element that tcgit2 delivers, and it runs only
  // when tcgit2 has succeeded.
  if (calleeFailed(tcgit2(element, &group, &line, &lineElement, status), status) ||
      calleeFailed(tcgit3(element, &lineElement, &s, &subText, status), status))
    return failAt(status, kGroupChain, kGroupStep);
  return 0;
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcgik1(const std::int32_t* element, const std::int32_t* textType,
                            std::int32_t* group, std::int32_t* status) KOR_ENTRY {
  return groupOfTextType(kFind, element, *textType, group, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcgek1(const std::int32_t* element, const std::int32_t* textType,
                            const std::int32_t* valueNumber, std::int32_t* group,
                            std::int32_t* status) KOR_ENTRY {
  // The value number reaches the search through the work record, not as an argument, so it must be
  // stored before the call.
  annotationWorkRecord().valueNumber = *valueNumber;
  return groupOfTextType(kPlace, element, *textType, group, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcgitx(const std::int32_t* element, const std::int32_t* /*valueNumber*/,
                            const std::int32_t* textType, const std::int32_t* line,
                            const std::int32_t* subText, std::int32_t* item, std::int32_t* holder,
                            std::int32_t* status) KOR_ENTRY {
  *status = 0;
  *item = -1;
  // The failure has already been recorded by locateSubText, so only the return code is passed on.
  if (locateSubText(element, *textType, *line, *subText, status) != 0) return 1;
  AnnotationWorkRecord& record = annotationWorkRecord();
  // A file text has no further lookup: its item is the sub-text position that tcgetg stores, and
  // its holder is given as 1.
  if (*textType == kFileTextType) {
    *item = record.requestedNumber;
    *holder = 1;
    return 0;
  }
  // A local copy is passed, so the argument of tcgit4 does not point into the shared record.
  const std::int32_t located = record.locatedSubText;
  if (calleeFailed(tcgit4(element, &located, item, holder, status), status))
    return failAt(status, kGroupChain, kGroupStep);
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcgetx(const std::int32_t* element, const std::int32_t* /*valueNumber*/,
                            const std::int32_t* textType, const std::int32_t* line,
                            const std::int32_t* subText, std::int32_t* subTextElement,
                            std::int32_t* status) KOR_ENTRY {
  *status = 0;
  // The same location step as in tcgitx, but the answer is the sub-text element itself, without
  // going on to its item and holder.
  if (locateSubText(element, *textType, *line, *subText, status) != 0) return 1;
  *subTextElement = annotationWorkRecord().locatedSubText;
  return 0;
} KOR_ENTRY_END

}  // extern "C"
