// Sums of the offsets of the members of a group: of the members before a
// given one (tcgidc, tcgidx) or of the first COUNT members (tcgedc,
// tcgedx), of LVADEY or of LVADEX.
#include <algorithm>
#include <cstdint>

#include "common/entry.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "paramaccess/paramaccess.h"

namespace {

using kor::element::calleeFailed;
using kor::element::failAt;

constexpr std::int32_t kReadChain[] = {1};
constexpr std::int32_t kGroupChain[] = {130};
constexpr const char* kBadGroup = "PROBLEME DANS LA CONSTITUTION DU GROUPE";
constexpr std::int32_t kInteger = 4, kReal = 8;

enum Selector { kBefore = 1, kFirst = 2 };

// SUM := the offsets NAME of the members of GROUP before MEMBER (kBefore)
// or of its first COUNT members (kFirst). Every member read is checked
// against the table before its offset is read.
std::int32_t offsetSum(Selector selector, const char* name, const std::int32_t* element,
                       std::int32_t memberOrCount, const std::int32_t* group, double* sum,
                       std::int32_t* status) {
  *status = 0;
  *sum = 0;
  std::int32_t n = 0;
  if (calleeFailed(tcgjll(element, &n, status), status))
    return failAt(status, kReadChain, 0, "PB BASE2");
  if (*group < 1 || *group > n) return failAt(status, kReadChain, 0, "ERREUR EXTERNE");
  std::int32_t members = 0;
  if (calleeFailed(tcgjlg(element, group, &members, status), status))
    return failAt(status, kReadChain, 0, "ERREUR EXTERNE");
  if (memberOrCount <= 0) return 0;  // member 0, or no members asked

  const std::int32_t last = selector == kBefore ? members : std::min(memberOrCount, members);
  const std::int32_t one = 1, two = 2;
  for (std::int32_t k = 1; k <= last; ++k) {
    const std::int32_t index[2] = {k, *group};
    std::int32_t m = 0;
    if (calleeFailed(tcbrue(element, "LREELM", &kInteger, &two, index, &m, status, 6), status))
      return failAt(status, kReadChain, 0, "ERREUR EXTERNE");
    if (m < 1 || m > n) return failAt(status, kGroupChain, 0, kBadGroup);
    if (selector == kBefore && m == memberOrCount) return 0;
    double offset = 0;
    if (calleeFailed(tcbrue(element, name, &kReal, &one, &m, &offset, status, 6), status))
      return failAt(status, kReadChain, 0, "ERREUR EXTERNE");
    *sum += offset;
  }
  // The member is not in the group, or fewer members than asked.
  if (selector == kBefore || memberOrCount > members) return failAt(status, kGroupChain, 0, kBadGroup);
  return 0;
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcgidc(const std::int32_t* element, const std::int32_t* member,
                            const std::int32_t* group, double* sum, std::int32_t* status) KOR_ENTRY {
  return offsetSum(kBefore, "LVADEY", element, *member, group, sum, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcgedc(const std::int32_t* element, const std::int32_t* count,
                            const std::int32_t* group, double* sum, std::int32_t* status) KOR_ENTRY {
  return offsetSum(kFirst, "LVADEY", element, *count, group, sum, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcgidx(const std::int32_t* element, const std::int32_t* member,
                            const std::int32_t* group, double* sum, std::int32_t* status) KOR_ENTRY {
  return offsetSum(kBefore, "LVADEX", element, *member, group, sum, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcgedx(const std::int32_t* element, const std::int32_t* count,
                            const std::int32_t* group, double* sum, std::int32_t* status) KOR_ENTRY {
  return offsetSum(kFirst, "LVADEX", element, *count, group, sum, status);
} KOR_ENTRY_END

}  // extern "C"
