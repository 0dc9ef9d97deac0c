// The element-class guard: whether an element is of the class a routine
// works on.
#include <cstdint>

#include "common/common.h"
#include "common/entry.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"

namespace {
constexpr std::int32_t kChain[] = {2};
}  // namespace

extern "C" KOR_API std::int32_t tcgict(const std::int32_t* element, const std::int32_t* wanted,
                               std::int32_t* elementClass, std::int32_t* status) KOR_ENTRY {
  using kor::element::failAt;
  *status = 0;
  const std::int32_t k = *wanted;
  // Tested before tcztyp is called, so with an invalid wanted class the caller's class word is not
  // written.
  if (k == 0 || k < -3 || k > 3) return failAt(status, kChain, 0, "TYPE SOUHAITE INVALIDE");
  std::uint8_t flag = 0;
  // tcztyp writes straight into the caller's word, which is why the class is also known after a
  // mismatch.
  if (tcztyp(element, elementClass, &flag, status) != 0) return failAt(status, kChain, 0);
  const std::int32_t found = *elementClass;
  // Wanted 2 accepts only class 2, while -2 accepts any class except 2.
  if (k > 0 ? found == k : found != -k) return 0;
  return failAt(status, kChain, 0, "INADEQUATION ENTRE LES TYPES",
                {kor::errInt("ITYPEL", found), kor::errInt("ITYPTC", k)});
} KOR_ENTRY_END
