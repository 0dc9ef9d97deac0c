// Locating the groups of a dimension value: its total group and subtotal
// groups (tcgik2, tcgik4), the element that shows the value (tcgiu2) and
// which text types its label lines hold (tcgimv).
#include <cstdint>

#include "common/common.h"
#include "common/entry.h"
#include "common/failure_report.h"
#include "common/work_area.h"
#include "element/create/annotation_work_record.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "element/create/label_kinds.h"
#include "element/create/label_locators.h"
#include "paramaccess/paramaccess.h"

namespace {

using kor::element::AnnotationWorkRecord;
using kor::element::annotationWorkRecord;
using kor::element::calleeFailed;
using kor::element::failAt;
using kor::element::kValueBufferWords;
namespace locate = kor::element::locate;

constexpr std::int32_t kStep[] = {130};
constexpr std::int32_t kRead[] = {81};
constexpr std::int32_t kReadField[] = {81, 11};
constexpr std::int32_t kField[] = {11};
constexpr std::int32_t kArea[] = {3, 81};

constexpr std::int32_t kSecondTotalKind = 38;
constexpr std::int32_t kFirstTotalKind = 19;
constexpr std::size_t kNameLength = 6;
constexpr char kSoftwareProblem[] = "PROBLEME SOFT BASE2";

// Presence words 1..10 set by the kinds of the text-type groups: row v-1
// the value's kinds of its value+tolerance group's member (word 3 or 8),
// then those of the total group's further members.
struct PresenceKinds {
  std::int32_t valueTolerance;   // kind of the value+tolerance group
  std::int32_t insideKind;       // its member that sets insideWord
  std::int32_t insideWord;
  std::int32_t kinds[4];         // further members of the line group...
  std::int32_t words[4];         // ...and the words they set
};
constexpr PresenceKinds kPresence[2] = {
    {10, 17, 3, {13, 14, 15, 16}, {1, 2, 4, 5}},
    {29, 36, 8, {32, 33, 34, 35}, {6, 7, 9, 10}},
};
constexpr std::int32_t kPresenceWords = 10;
constexpr std::int32_t kPresent = 2;

}  // namespace

extern "C" {

KOR_API std::int32_t tcgik2(const std::int32_t* element, const std::int32_t* value,
                            std::int32_t* subtotal, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  AnnotationWorkRecord& record = annotationWorkRecord();
  std::int32_t total = 1;
  if (*value == 2) {
    if (calleeFailed(tcgit1(element, &kSecondTotalKind, &total, status), status))
      return failAt(status, kStep, 0);
  } else if (*value != 1) {
    return failAt(status, kStep, 0, kSoftwareProblem, {kor::errInt("IGRA", *element)});
  }
  const std::int32_t position = record.valueNumber;
  if (calleeFailed(tcgit2(element, &total, &position, subtotal, status), status))
    return failAt(status, kStep, 0);
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcgik4(const std::int32_t* element, const std::int32_t* value,
                            std::int32_t* group, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  const std::int32_t kind = annotationWorkRecord().valueKind;
  if (kind == locate::kPlainValues && *value == 1) {
    *group = 1;
    return 0;
  }
  if (kind == locate::kPlainValues && *value == 2) {
    *group = -1;
    if (calleeFailed(tcgit1(element, &kSecondTotalKind, group, status), status))
      return failAt(status, kStep, 0);
    return 0;
  }
  if (kind == locate::kChamferValues) {
    *group = -1;
    if (calleeFailed(tcgik2(element, value, group, status), status))
      return failAt(status, kStep, 0);
    return 0;
  }
  return failAt(status, kStep, 0, kSoftwareProblem, {kor::errInt("IGRA", *element)});
} KOR_ENTRY_END

KOR_API std::int32_t tcgiu2(const std::int32_t* element, const std::int32_t* valueNumber,
                            const std::int32_t* value, std::int32_t* presence,
                            std::int32_t* valueElement, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  AnnotationWorkRecord& record = annotationWorkRecord();
  *presence = 2;
  if (!locate::readField(element, "LTYPLM", &record.elementType, status))
    return failAt(status, kField, 0);
  record.valueKind = locate::valueKindOf(record.elementType);
  record.valueNumber = *valueNumber;
  const std::int32_t v = *value;
  std::int32_t current = 1;
  if (record.valueKind != locate::kPlainValues || v != 1) {
    std::int32_t start = -1;
    if (calleeFailed(tcgik4(element, value, &start, status), status) || start < 1) {
      if (v != 2)
        return failAt(status, kRead, 0, "LA RECHERCHE DU GROUPE N A PAS REUSSI ");
      // A single value: no second value to show. The failure is reported,
      // then dropped.
      *presence = 1;
      failAt(status, kRead, 0, "ON N EST PAS DANS LE CAS DUAL ");
      ierabd(status, kor::errorContext());
      return 0;
    }
    current = start;
  }
  // The value leaf is the first member at most three levels down.
  for (int level = 0; level < 3; ++level) {
    std::int32_t first = 0, kind = 0;
    if (!locate::readMember(element, 1, current, &first, status) ||
        !locate::readKind(element, first, &kind, status))
      return failAt(status, kReadField, 0);
    const bool shows = v == 1 ? (kind >= 1 && kind <= 3) : (kind >= 20 && kind <= 22);
    if (shows) {
      *valueElement = first;
      return 0;
    }
    // A leaf's entry is an item, not an element: nothing below it.
    if (!kor::element::label::isGroupKind(kind)) break;
    current = first;
  }
  return failAt(status, kStep, 0, "PROBLEME MODELE, BASE2 A PERDU LES PEDALES");
} KOR_ENTRY_END

KOR_API std::int32_t tcgimv(const std::int32_t* element, const std::int32_t* valueKind,
                            const std::int32_t* lineCount, const std::int32_t* valueCount,
                            std::int32_t* table, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  AnnotationWorkRecord& record = annotationWorkRecord();
  record.workAreaHandle = 0;
  std::int32_t n = 0, members = 0;
  if (calleeFailed(tcgjll(element, &n, status), status)) return failAt(status, kRead, 0);
  n = n > 0 ? n : 0;
  kor::WorkArea tables(record.valueBuffer, kValueBufferWords, kor::WorkArea::kWords32);
  const bool sized = !calleeFailed(tcbupx(element, "LREELM", &members, status, kNameLength),
                                   status);
  members = members > 0 ? members : 0;
  const std::int64_t words = locate::packedWords(n, members);
  if (!sized || words > INT32_MAX || !tables.reserve(static_cast<std::int32_t>(words)))
    return failAt(status, kArea, 0, "ERREUR ALTES ");
  locate::PackedLabel label;
  if (locate::readPackedLabel(element, n, members, tables.as<std::int32_t>(), label, status) != 0)
    return failAt(status, kRead, 0);

  // The total groups: the first value's (kind 19) and the second's (the
  // last element of kind 38).
  const std::int32_t values = *valueCount;
  std::int32_t totals[2] = {0, 0};
  for (std::int32_t e = 1; e <= label.rows; ++e) {
    const std::int32_t kind = label.kinds[e - 1];
    if (kind == kFirstTotalKind) {
      totals[0] = e;
      if (values == 1) break;
    } else if (kind == kSecondTotalKind) {
      totals[1] = e;
    }
  }

  const std::int32_t lines = *lineCount;
  for (std::int32_t v = 1; v <= values && v <= 2; ++v) {
    const std::int32_t total = totals[v - 1];
    if (total == 0) continue;
    const PresenceKinds& p = kPresence[v - 1];
    const std::int32_t* totalMembers = nullptr;
    std::int32_t totalCount = 0;
    if (!label.membersOf(total, totalMembers, totalCount)) return failAt(status, kRead, 0);
    for (std::int32_t i = 1; i <= lines; ++i) {
      // Value kind 1: the total group holds the texts of every line; else
      // each line is a member of it, and lines it lacks hold nothing.
      std::int32_t lineGroup = total;
      if (*valueKind != locate::kPlainValues) {
        if (i > totalCount) break;
        lineGroup = totalMembers[i - 1];
      }
      std::int32_t* words = table + static_cast<std::int64_t>(i - 1) * kPresenceWords;
      const std::int32_t* m = nullptr;
      std::int32_t count = 0;
      if (!label.membersOf(lineGroup, m, count)) return failAt(status, kRead, 0);
      for (std::int32_t k = 1; k <= count; ++k) {
        const std::int32_t member = m[k - 1];
        if (!label.holds(member)) return failAt(status, kRead, 0);
        const std::int32_t kind = label.kinds[member - 1];
        if (k == 1) {
          if (kind != p.valueTolerance) continue;
          const std::int32_t* inner = nullptr;
          std::int32_t innerCount = 0;
          if (!label.membersOf(member, inner, innerCount)) return failAt(status, kRead, 0);
          for (std::int32_t j = 0; j < innerCount; ++j)
            if (label.holds(inner[j]) && label.kinds[inner[j] - 1] == p.insideKind)
              words[p.insideWord - 1] = kPresent;
          continue;
        }
        for (int w = 0; w < 4; ++w)
          if (kind == p.kinds[w]) words[p.words[w] - 1] = kPresent;
      }
    }
  }
  return 0;
} KOR_ENTRY_END

}  // extern "C"
