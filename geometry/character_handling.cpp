// tcbgcp: the character handling code of stored group k, or of the groups
// of a category mode.
#include "common/entry.h"
#include "geometry/character_handling.h"

#include "common/failure_report.h"
#include "geometry/geometry.h"
#include "label/label_group_table.h"
#include "paramaccess/paramaccess.h"
#include "paramaccess/field_dictionary.h"

namespace {

constexpr std::int32_t kFamily = kor::kFamilyBlockStore;

// Keeps the status as it stands, which is 0 once tcbgcp has cleared it, so a refusal shows in the
// result and not in the status.
std::int32_t failure(std::int32_t* status, std::string_view message, std::initializer_list<kor::ErrorValue> values) {
  return kor::reportFailure(status, kor::kKeepStatus, message, kFamily, kor::kCalleeFailed, values);
}

}  // namespace

// Settles on a group kind first, from the category mode or from the stored group, then looks its
// code up in the kind table. The code is written only on success; after a refusal the caller's
// variable still holds its old value.
extern "C" KOR_API std::int32_t tcbgcp(const std::int32_t* element, const std::int32_t* group, std::int32_t* code,
                               std::int32_t* status) KOR_ENTRY {
  (void)element;
  *status = 0;
  kor::resetFieldPath();
  const kor::label::LabelGroupTable& t = kor::label::labelGroupTable();
  // Modes 1 and 2 fix the kind whatever the group number is. Modes 3 to 5 accept group 1 or 2
  // only, and in any other mode k is an index into the stored groups.
  const std::int32_t mode = t.role[35], k = *group;
  std::int32_t g = 0;
  switch (mode) {
    case 1: g = 12; break;
    case 2: g = 170; break;
    case 3:
    case 4:
    case 5: {
      // Kinds for group 2, indexed by mode - 3. In mode 4, group 1 gives kind 12 and so code 1,
      // while group 2 gives kind 41 and code 2.
      static constexpr std::int32_t kSecond[3] = {150, 41, 22};
      if (k != 1 && k != 2)
        return failure(status, "LE NUMERO DE LIGNE PAS PREVU POUR VISU RAPIDE",
                       {kor::errInt("LE NUMERO DE CATEGO EST:", mode)});
      g = k == 1 ? 12 : kSecond[mode - 3];
      break;
    }
    default:
      // A group the table does not hold has no kind to read.
      if (!t.holds(k)) return failure(status, "LE TYP_ELEM INCONNU POUR VISU BASE 1", {kor::errInt("GROUPE", k)});
      g = t.kind[k];
      break;
  }
  // A kind read from the group table can be any stored number, so it is bounded before it becomes
  // an index; 206 is the last one accepted.
  if (g < 0 || g >= static_cast<std::int32_t>(kor::geom::kCharacterHandlingKinds))
    return failure(status, "LE TYP_ELEM INCONNU POUR VISU BASE 1", {kor::errInt("TYP_ELEM", g)});
  const std::int8_t c = kor::geom::kCharacterHandling[static_cast<std::size_t>(g)];
  // Only negative entries are refused. Code 0 is a valid answer, so kind 0 succeeds with 0, while
  // kind 17, in no row of the table, fails.
  if (c < 0) return failure(status, "LE TYP_ELEM NON VALIDE POUR CETTE ROUTINE", {kor::errInt("TYP_ELEM", g)});
  *code = c;
  return 0;
} KOR_ENTRY_END
