// Checks a parameter value against its constraint code before it is written.
// Integers and reals share the code space but each has its own table.
#include <cmath>
#include <cstring>
#include <string_view>

#include "common/entry.h"
#include "common/bytes.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "context/value_constraint_table.h"
#include "host/syrcom.h"

namespace {

using namespace kor::constraint;

// The type code is the width in bytes. One byte is read unsigned, so 0xFF gives 255, while the
// wider types keep their sign; other codes give 0.
std::int32_t intValue(std::int16_t type, const void* value) {
  switch (type) {
    case 1: return kor::get<std::uint8_t>(value, 0);
    case 2: return kor::get<std::int16_t>(value, 0);
    case 4: return kor::get<std::int32_t>(value, 0);
    default: return 0;
  }
}

double realValue(std::int16_t type, const void* value) {
  if (type == 8) return kor::get<double>(value, 0);
  return kor::get<float>(value, 0);
}

// Reports through a status word of its own, so the caller's status stays 0 when the constraint
// code is unknown. The name is taken as exactly six characters, without a terminator.
void reportIncoherent(std::string_view message, const char* name, const std::int32_t* code) {
  std::int32_t status = 0;
  kor::reportFailure(&status, kor::kKeepStatus, message, kor::kFamilyBlockStore, 151,
                     {kor::errText("NOM", std::string_view(name, 6)), kor::errInt("CONTRT", *code)});
}

}  // namespace

extern "C" KOR_API std::int32_t tcbver(const char* name, const std::int16_t* type, const std::int32_t* code,
                               const void* value, const void* /*spare*/, std::int32_t* violation,
                               void* low, void* high, std::int32_t* status, std::size_t /*nameLength*/) KOR_ENTRY {
  *status = 0;
  *violation = kAccepted;
  if (*type <= 4) {
    const std::int32_t v = intValue(*type, value);
    const IntConstraint* row = intConstraint(*code);
    std::int32_t lo = 0, hi = 0;
    // An unknown code is reported but the value stays accepted, and low and high are left
    // untouched.
    if (row == nullptr) {
      reportIncoherent("CONTRAINTE INCOHERENTE SUR UNE VALEUR ENTIERE", name, code);
    } else if (!intAccepted(*row, v)) {
      *violation = row->kind;
      lo = row->low;
      hi = row->high;
    }
    // Integer bounds are written only on a violation, as 32-bit integers; the real branch writes
    // its bounds on every call, as doubles. The caller's low and high must therefore have room for
    // the type in hand.
    if (*violation != kAccepted) {
      kor::put(low, 0, lo);
      kor::put(high, 0, hi);
    }
    return 0;
  }

  const double x = realValue(*type, value);
  const double infinity = syrcom::tolerance(2);
  const double unit = syrcom::tolerance(13);
  const RealBounds bounds = realBounds(*code, infinity, unit);
  // Reporting does not end the check: the value is still tested against the bounds that came back,
  // and those bounds are handed out.
  if (!bounds.known) reportIncoherent("CONTRAINTE INCOHERENTE SUR UNE VALEUR REELLE", name, code);
  if (!realAccepted(bounds, x)) *violation = kOutOfRange;
  const double lo = bounds.low, hi = bounds.high;
  kor::put(low, 0, lo);
  kor::put(high, 0, hi);
  return 0;
} KOR_ENTRY_END
