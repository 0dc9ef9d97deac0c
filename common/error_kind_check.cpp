// Check of the error kind that a GDT or dimension entry reports with its
// failure: a kind that the error kind table does not declare replaces the
// message by a line saying so.
#include <string_view>

#include "common/entry.h"
#include "common/common.h"
#include "common/error_kind_table.h"
#include "common/failure_report.h"
#include "common/fixed_text.h"

namespace {
constexpr std::string_view kUndeclared =
    "L'ERREUR N'A PAS ETE DECLARE DANS LA TABLE   TYP_ERR DE TCCIERAD";
}  // namespace

extern "C" {

KOR_API std::int32_t tczie0(const std::int32_t* status, char* field, const std::int32_t* kind,
                    std::size_t fieldLength) KOR_ENTRY {
  if (*status == 0) return 0;
  const std::int32_t two = 2;
  const std::int32_t family = kor::kFamilyGdt;
  iersex(status, kor::errorContext(), &two, &family, kind);
  if (kor::errtab::findErrorKind(*kind) != nullptr) return 0;
  kor::copyFixed(field, fieldLength, kUndeclared);
  return 1;
} KOR_ENTRY_END

KOR_API std::int32_t tczier(const std::int32_t* status, const std::int32_t* kind) KOR_ENTRY {
  return tczie0(status, kor::messageArea(), kind, kor::kMessageLength);
} KOR_ENTRY_END

}  // extern "C"
