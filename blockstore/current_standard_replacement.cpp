// Replacing the STANDARD item of the current-state element by one record
// of the standards table.
#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "context/context.h"
#include "host/modbase.h"
#include "host/syrcom.h"
#include "paramaccess/paramaccess.h"
#include "blockstore/block_location.h"
#include "blockstore/standards_loading.h"
#include "context/standards_table.h"

namespace {
constexpr std::int32_t kNoCurrentState = 12;
constexpr std::int32_t kItemMissing = 18;
constexpr std::int32_t kRecordWords = 782;
}  // namespace

extern "C" KOR_API std::int32_t tctmod(const std::int32_t* k, std::int32_t* status, std::int32_t* status2) KOR_ENTRY {
  std::int32_t ier = 0;
  tctini(&ier);
  *status = 0;
  *status2 = 0;
  if (kor::get<std::int32_t>(syrcom::gesvir, kor::kGesvirStandardsHandle) == 0) {
    const std::int32_t one = 1, zero = 0;
    if (tctprj(&one, &zero, status2) != 0 || *status2 != 0) {
      if (*status2 == 0) *status2 = 1;
      return 1;
    }
  }
  // K indexes the standards table: only a record the table (and the area
  // the load took for it) holds is taken.
  const unsigned char* record = kor::ctx::standardRecord(*k);
  if (record == nullptr) {
    *status = kItemMissing;
    return 1;
  }
  std::int32_t element = 0;
  tcbaec(&element);
  if (element == 0) {
    *status = kNoCurrentState;
    return 1;
  }
  *status = kItemMissing;
  const std::int32_t code = kor::kStandardCode;
  std::int32_t address = 0, length = 0;
  if (adres1(&element, &code, &address, &length) != 0 || address == 0) return 1;
  const std::int32_t recordWords = kRecordWords;
  const std::uint8_t flagTrue = 255;
  if (moddes(&element, &code, &recordWords, record, &flagTrue, &address, status2) != 0) {
    if (*status2 == 0) *status2 = 1;
    return 1;
  }
  *status = 0;
  return 0;
} KOR_ENTRY_END
