// Checks a parameter value against its constraint code before it is written.
// Integers and reals share the code space but each has its own table.
#include <cmath>
#include <cstring>
#include <string_view>

#include "common/entry.h"
#include "common/bytes.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "host/syrcom.h"

namespace {

enum Violation : std::int32_t { kAccepted = 0, kOutOfRange = 1, kNotInSet = 2 };

// Integer constraints. For a set the bounds are its smallest and largest
// member; `members` lists it (empty for a plain range).
struct IntConstraint {
  std::int32_t code;
  std::int32_t low, high;
  std::int32_t kind;  // violation kind when refused
  std::initializer_list<std::int32_t> members;
};

// Code 3 has no upper end; the largest 32-bit value is shown as its bound.
// Code 21 accepts 0 to 14 and reports the bounds 0 and 13 when it refuses.
constexpr std::int32_t kNoUpperEnd = INT32_MAX;

const IntConstraint kIntConstraints[] = {
    {3, 0, kNoUpperEnd, kOutOfRange, {}},
    {8, 1, 2, kOutOfRange, {}},
    {9, 3, 4, kOutOfRange, {}},
    {10, 1, 3, kOutOfRange, {}},
    {11, 2, 4, kOutOfRange, {}},
    {12, 1, 4, kNotInSet, {1, 3, 4}},
    {13, 1, 4, kNotInSet, {1, 2, 4}},
    {14, 1, 4, kOutOfRange, {}},
    {15, -1, 3, kNotInSet, {-1, 1, 2, 3}},
    {16, 1, 5, kOutOfRange, {}},
    {17, 1, 6, kNotInSet, {1, 2, 4, 5, 6}},
    {18, 0, 125, kOutOfRange, {}},
    {19, 0, 8, kOutOfRange, {}},
    {20, 0, 9, kOutOfRange, {}},
    {21, 0, 13, kOutOfRange, {}},
    {22, 1, 9, kOutOfRange, {}},
    {23, 0, 20, kOutOfRange, {}},
    {24, 1, 6, kOutOfRange, {}},
    {25, 1, 3, kNotInSet, {1, 3}},
    {26, 4, 6, kOutOfRange, {}},
    {27, -99, 99, kOutOfRange, {}},
    {29, 0, 18, kOutOfRange, {}},
    {30, 1, 8, kOutOfRange, {}},
    {31, 0, 3, kOutOfRange, {}},
};
constexpr std::int32_t kCode21Accepts = 14;

bool intAccepted(const IntConstraint& c, std::int32_t v) {
  if (c.members.size() != 0) {
    for (std::int32_t m : c.members)
      if (m == v) return true;
    return false;
  }
  const std::int32_t high = c.code == 21 ? kCode21Accepts : c.high;
  return v >= c.low && v <= high;
}

// Real constraints: accepted when low + d*eps <= x <= high + eps.
struct RealConstraint {
  std::int32_t code;
  double low, high;
  int slack;
};
constexpr double kEps = 1e-6;
constexpr double kPi = 3.141592653589793;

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
    const IntConstraint* row = nullptr;
    for (const auto& c : kIntConstraints)
      if (c.code == *code) row = &c;
    std::int32_t lo = 0, hi = 0;
    if (row == nullptr) {
      reportIncoherent("CONTRAINTE INCOHERENTE SUR UNE VALEUR ENTIERE", name, code);
    } else if (!intAccepted(*row, v)) {
      *violation = row->kind;
      lo = row->low;
      hi = row->high;
    }
    if (*violation != kAccepted) {
      kor::put(low, 0, lo);
      kor::put(high, 0, hi);
    }
    return 0;
  }

  const double x = realValue(*type, value);
  const double infinity = syrcom::tolerance(2);
  const double unit = syrcom::tolerance(13);
  double lo = -1e38, hi = 1e38;
  int d = -1;
  const RealConstraint table[] = {
      {0, -infinity, infinity, -1},
      {2, 0, infinity, +1},
      {3, 0, infinity, 0},
      {4, 1e-6, 1e6, 0},
      {5, -2 * kPi, 2 * kPi, -1},
      {6, 1e-6, kPi / 2, -1},
      {7, 0.1 / unit, 3.2 / unit, -1},
      {28, 0, kPi / 2 - 1e-6, 0},
      {32, -kPi / 4, kPi / 4, -1},
  };
  bool known = false;
  for (const auto& c : table) {
    if (c.code == *code) {
      lo = c.low;
      hi = c.high;
      d = c.slack;
      known = true;
    }
  }
  if (!known) reportIncoherent("CONTRAINTE INCOHERENTE SUR UNE VALEUR REELLE", name, code);
  // A value that is not a number lies within no bounds: it is refused.
  const bool inside = x >= lo + d * kEps && x <= hi + kEps;
  if (!inside) *violation = kOutOfRange;
  kor::put(low, 0, lo);
  kor::put(high, 0, hi);
  return 0;
} KOR_ENTRY_END
