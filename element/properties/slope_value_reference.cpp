// The slope-direction flag and the reference point and angle of the value
// of a slope dimension.
#include <cstdint>
#include <cstring>

#include "common/entry.h"
#include "context/context.h"
#include "element/create/failure_chain.h"
#include "element/create/restore_guard.h"
#include "element/properties/element_properties.h"
#include "paramaccess/paramaccess.h"

namespace {

using kor::element::calleeFailed;
using kor::element::failAt;

// Each chain serves one entry point: this one is handed to failAt by tcgmdc, the next by tcgmta.
constexpr std::int32_t kFlagChain[] = {92};
constexpr std::int32_t kReferenceChain[] = {32};
constexpr std::size_t kNameBytes = 16;

}  // namespace

extern "C" {

// FLAG is both input and output. The current standard's name is reduced to its base name first,
// because that base decides whether the caller's flag or a forced 1 goes into LMIRVT.
KOR_API std::int32_t tcgmdc(const std::int32_t* element, std::int32_t* flag,
                            std::int32_t* status) KOR_ENTRY {
  *status = 0;
  const std::int32_t heldInMemory = 2, text = 26, integer = 4, one = 1;
  std::int32_t declared = 0, kind = 0;
  char current[kNameBytes], name[kNameBytes], base[kNameBytes];
  if (calleeFailed(tcbrtu(&heldInMemory, "UNMSTD", &text, &one, current, &declared, &kind, status,
                          6),
                   status) ||
      calleeFailed(tcbsn1(current, name, base, status, kNameBytes, kNameBytes, kNameBytes), status))
    return failAt(status, kFlagChain, 0);
  // All 16 bytes are compared, so the blanks after ANSI count. The caller's own variable is
  // changed before the write and keeps the 1 even if tcbmte then fails; for any other base the
  // flag is written as it came.
  if (std::memcmp(base, "ANSI            ", kNameBytes) == 0) *flag = 1;
  std::int32_t delivered = 0;
  if (calleeFailed(tcbmte(element, "LMIRVT", &integer, &one, flag, &delivered, status, 6), status))
    return failAt(status, kFlagChain, 0);
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcgmta(const std::int32_t* element, const double* point, const double* angle,
                            std::int32_t* status) KOR_ENTRY {
  *status = 0;
  // Two fields are written here, so the guard is set up before the first one. keep is reached only
  // when both writes have succeeded.
  kor::element::RestoreGuard guard(*element);
  const std::int32_t real = 8, one = 1, two = 2;
  std::int32_t delivered = 0;
  // POINT must supply two doubles and ANGLE one. A failure on LXYREF skips LANREF.
  if (calleeFailed(tcbmte(element, "LXYREF", &real, &two, point, &delivered, status, 6), status) ||
      calleeFailed(tcbmte(element, "LANREF", &real, &one, angle, &delivered, status, 6), status))
    return failAt(status, kReferenceChain, 0);
  return guard.keep(0);
} KOR_ENTRY_END

}  // extern "C"
