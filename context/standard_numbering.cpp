// Finding a standard of the standards table by number or by name, and
// checking that its base standard is one the library knows.
#include <cstring>
#include <string_view>

#include "common/entry.h"
#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "context/context.h"
#include "context/standards_table.h"

namespace {

using kor::ctx::kStandardBaseOffset;
using kor::ctx::kStandardNameBytes;

constexpr std::string_view kKnownBases[] = {"ISO", "ANSI", "JIS", "DIN"};

std::int32_t missing(std::int32_t* status) {
  return kor::reportFailure(status, kor::kKeepStatus, "STANDARD INEXISTANT", kor::kFamilyBlockStore, 2);
}

// Copies name and base of record `k` out and checks the base.
std::int32_t giveStandard(std::int32_t k, char* name, char* base, std::int32_t* status,
                          std::size_t nameLength, std::size_t baseLength) {
  const unsigned char* record = kor::ctx::standardRecord(k);
  const char* recName = reinterpret_cast<const char*>(record);
  const char* recBase = reinterpret_cast<const char*>(record + kStandardBaseOffset);
  kor::copyFixed(name, nameLength, std::string_view(recName, kStandardNameBytes));
  kor::copyFixed(base, baseLength, std::string_view(recBase, kStandardNameBytes));
  for (std::string_view known : kKnownBases)
    if (kor::equalsPadded(recBase, kStandardNameBytes, known)) return 0;
  return kor::reportFailure(status, kor::kKeepStatus, "STANDARD INVALIDE", kor::kFamilyBlockStore, 3,
                            {kor::errInt("NO.STD", k),
                             kor::errText("NOM : ", std::string_view(recBase, kStandardNameBytes))});
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcbsnm(const std::int32_t* number, char* name, char* base, std::int32_t* status,
                    std::size_t nameLength, std::size_t baseLength) KOR_ENTRY {
  *status = 0;
  const std::int32_t n = *number;
  if (n < 1 || n > kor::ctx::standardCount()) return missing(status);
  return giveStandard(n, name, base, status, nameLength, baseLength);
} KOR_ENTRY_END

KOR_API std::int32_t tcbsn1(const char* wanted, char* name, char* base, std::int32_t* status,
                    std::size_t wantedLength, std::size_t nameLength, std::size_t baseLength) KOR_ENTRY {
  *status = 0;
  const std::string_view key(wanted, wantedLength);
  const std::int32_t s = kor::ctx::standardCount();
  for (std::int32_t k = 1; k <= s; ++k) {
    const char* recName = reinterpret_cast<const char*>(kor::ctx::standardRecord(k));
    if (kor::equalsPadded(recName, kStandardNameBytes, kor::trimmed(key.data(), key.size())))
      return giveStandard(k, name, base, status, nameLength, baseLength);
  }
  return missing(status);
} KOR_ENTRY_END

}  // extern "C"
