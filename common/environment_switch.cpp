// The environment switch: whether DIVADEZ_ANNOTATION_UNCTRL_FIX22 was
// defined when the library was loaded (its value does not matter).
#include "common/entry.h"
#include "common/common.h"
#include "host/basekit.h"
#include "common/context_store.h"

namespace kor {

// Read on first use, which the initialiser below makes the library's load;
// whichever unit asks first, the environment is read exactly once.
bool environmentSwitch() {
  static const bool defined = KorGetEnv("DIVADEZ_ANNOTATION_UNCTRL_FIX22") != nullptr;
  return defined;
}

namespace {
[[maybe_unused]] const bool kSwitchReadAtLoad = environmentSwitch();
}  // namespace

}  // namespace kor

extern "C" KOR_API std::int32_t envfix(std::int32_t* sw) KOR_ENTRY {
  *sw = kor::environmentSwitch() ? 1 : 0;
  return 0;
} KOR_ENTRY_END
