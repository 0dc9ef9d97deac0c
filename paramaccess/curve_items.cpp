// The two standard data items of a curve element: the limitation block
// (item 3, three words) and the mathematical description (item 2).
#include <cstdint>

#include "common/entry.h"
#include "common/failure_report.h"
#include "host/modbase.h"
#include "paramaccess/paramaccess.h"

namespace {

constexpr std::int32_t kDescriptionItem = 2;
constexpr std::int32_t kLimitationItem = 3;
constexpr std::int32_t kLimitationWords = 3;
constexpr std::int32_t kAddRefused = 116;

}  // namespace

extern "C" KOR_API std::int32_t tcbcrv(const std::int32_t* element, const std::int32_t* length2,
                               const void* data2, const void* data3, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  const std::uint8_t flag = 255;
  std::int32_t address = 0, hostStatus = 0;
  std::int32_t code = kLimitationItem;
  if (ajodes(element, &code, &kLimitationWords, data3, &flag, &address, &hostStatus) != 0 ||
      hostStatus > 0)
    return kor::reportFailure(status, kor::kKeepStatus, "ERREUR AJODES POUR DESCRIPTION LIMITATION",
                              kor::kFamilyBlockStore, kAddRefused);
  code = kDescriptionItem;
  hostStatus = 0;
  if (ajodes(element, &code, length2, data2, &flag, &address, &hostStatus) != 0 || hostStatus > 0)
    return kor::reportFailure(status, kor::kKeepStatus, "ERREUR AJODES POUR DESCRIPTION MATHEMATIQUE",
                              kor::kFamilyBlockStore, kAddRefused);
  return 0;
} KOR_ENTRY_END
