// The two positioning parameters of the current set that new texts take,
// each set unless its guard parameter already holds 1.
#include <cstdint>

#include "common/entry.h"
#include "element/create/failure_chain.h"
#include "element/properties/element_properties.h"
#include "paramaccess/paramaccess.h"

namespace {

using kor::element::calleeFailed;
using kor::element::failAt;

constexpr std::int32_t kChain[] = {91};

// Guard name 2 x selector - 1, target name 2 x selector.
constexpr const char* kNames[] = {"SPOSTE", "SASRDI", "SORTRF", "SASOCI"};

std::int32_t setUnlessGuarded(std::int32_t selector, const std::int32_t* value,
                              std::int32_t* status) {
  *status = 0;
  const char* guardName = kNames[2 * selector - 2];
  const char* targetName = kNames[2 * selector - 1];
  const std::int32_t heldInMemory = 2, integer = 4, one = 1;
  std::int32_t guard = 0, declared = 0, kind = 0;
  if (calleeFailed(tcbrtu(&heldInMemory, guardName, &integer, &one, &guard, &declared, &kind,
                          status, 6),
                   status))
    return failAt(status, kChain, 0);
  if (guard == 1) return 0;
  std::int32_t answer = 0;
  if (calleeFailed(tcbmtu(&heldInMemory, targetName, &integer, &one, value, &answer, status, 6),
                   status))
    return failAt(status, kChain, 0);
  return 0;
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcgttp(const std::int32_t* value, std::int32_t* status) KOR_ENTRY {
  return setUnlessGuarded(1, value, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcgttd(const std::int32_t* value, std::int32_t* status) KOR_ENTRY {
  return setUnlessGuarded(2, value, status);
} KOR_ENTRY_END

}  // extern "C"
