// The bounded spans of the open annotation: each block and record that the
// block-offset map holds, with the length the opening found, and reads that
// stay inside them (open_annotation.h); here the report of a read outside.
#include "common/failure_report.h"
#include "context/context.h"
#include "context/open_annotation.h"

namespace kor::ctx::detail {

void reportOutsideSpan(std::int64_t offset, std::int64_t width) {
  std::int32_t status = 0;
  const std::int32_t at = static_cast<std::int32_t>(offset);
  const std::int32_t bytes = static_cast<std::int32_t>(width);
  reportFailure(&status, kKeepStatus, "LECTURE HORS DU BLOC OUVERT", kFamilyBlockStore, 40,
                {errInt("OCTET", at), errInt("LONG", bytes)});
}

}  // namespace kor::ctx::detail
