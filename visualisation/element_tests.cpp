// The two element tests: whether an element of subtype 1 carries, in its
// parameter list, a parameter element of the kinds the display looks for.
#include "common/entry.h"
#include "common/common.h"
#include "common/context_store.h"
#include "host/modbase.h"
#include "visualisation/visualisation.h"

namespace {

// Both entry points answer 1 or 0 by walking an element's parameter list and stopping at the first
// parameter that marked() accepts; a lookup that fails counts as no match. tcvnvs consults the
// view flag in the shared context store first, while tcvnvs2 goes straight to the walk.
constexpr std::int32_t kParameterListKind = 74;
constexpr std::int32_t kMarkedItem = 125;

bool marked(std::int32_t parameter) {
  std::int32_t type = 0, subtype = 0;
  if (lectyp(&parameter, &type, &subtype) != 0) return false;
  if (type == 0 && subtype == 36) return true;
  if (type != 104 && type != 107) return false;
  const std::int32_t code = kMarkedItem;
  std::int32_t address = 0, length = 0;
  // The address and length are discarded; a zero return for item 125 alone decides.
  return adres1(&parameter, &code, &address, &length) == 0;
}

std::int32_t elementTest(const std::int32_t* element) {
  std::int32_t type = 0, subtype = 0;
  if (lectyp(element, &type, &subtype) != 0 || subtype != 1) return 0;
  std::int32_t count = 0;
  if (lectp0(element, &count) != 0) return 0;
  const std::int32_t kind = kParameterListKind;
  for (std::int32_t i = 1; i <= count; ++i) {
    std::int32_t parameter = 0;
    if (lecpar(element, &i, &parameter, &kind) == 0 && marked(parameter)) return 1;
  }
  return 0;
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcvnvs(const std::int32_t* element) KOR_ENTRY {
  // An odd flag answers 0 before the element is read: 3 stops here, 2 goes on.
  if ((kor::visuContextStore().viewFlag & 1) != 0) return 0;
  return elementTest(element);
} KOR_ENTRY_END

KOR_API std::int32_t tcvnvs2(const std::int32_t* element) KOR_ENTRY { return elementTest(element); } KOR_ENTRY_END

}  // extern "C"
