// gcrbpl: a reference plane of the current element, in the active axis
// system when there is one.
#include <cstring>

#include "common/entry.h"
#include "common/bytes.h"
#include "common/common.h"
#include "host/modbase.h"
#include "host/oldmath.h"
#include "host/syrcom.h"
#include "host/syrend.h"

namespace {

constexpr std::int32_t kPlaneItem = 9;
constexpr std::int32_t kAxisItem = 2;
constexpr std::int32_t kWordsPerPlane = 10;
constexpr std::int32_t kAxisWords = 12;

void putWord(std::size_t byte, std::int32_t value) { kor::put<std::int32_t>(syrcom::gmacer, byte, value); }

// First word of an item's data in `data`, or -1 when the address and length
// do not lie inside it.
std::int64_t itemBase(std::int32_t address, std::int32_t length) {
  if (address <= 0 || length < 0) return -1;
  const std::int64_t base = syrcom::baseW() + address - 1;
  if (base < 0 || base + length > static_cast<std::int64_t>(syrcom::kDataWords)) return -1;
  return base;
}

double wordReal(std::int64_t word) { return kor::get<double>(syrcom::data, word * 8); }

}  // namespace

extern "C" KOR_API std::int32_t gcrbpl(const std::int32_t* element, const std::int32_t* plane,
                               double* origin, double* axis1, double* axis2,
                               std::int32_t* status) KOR_ENTRY {
  giuope(element, plane, origin, axis1);
  std::memcpy(syrcom::gmacer, "GCRBPL  ", 8);
  putWord(12, 0);
  putWord(16, 0);
  putWord(68, 0);
  putWord(168, 0);
  *status = 0;

  auto fail = [&]() {
    const std::int32_t answer = giufin(status) & 1;
    const std::int32_t one = 1;
    giuclo(&one);
    return answer;
  };

  const std::int32_t zero = 0;
  if (giuchg(element, status, &zero) == 1) {
    if (*status == 0) *status = 1;
    return fail();
  }

  const std::int32_t g = static_cast<std::int32_t>(syrcom::baseG());
  const std::int32_t current = syrcom::ges[g + 156];
  std::int32_t kind = 0;
  char value[12];  // not read here
  giutws(&current, &kind, value, sizeof value);
  if (kind == 2 || kind == 4) {
    putWord(16, 1);
    putWord(20, kind);
    *status = 5015;
    return fail();
  }

  std::int32_t address = 0, length = 0;
  if (adres1(&current, &kPlaneItem, &address, &length) == 1) {
    *status = 1997;
    return fail();
  }
  const std::int64_t base = itemBase(address, length);
  if (base < 0) {
    *status = 1997;
    return fail();
  }
  const std::int32_t n = *plane;
  const std::int32_t planes = length / kWordsPerPlane;
  if (n < 1 || n > planes) {
    putWord(16, 3);
    putWord(20, n);
    putWord(24, 1);
    putWord(28, planes);
    *status = 5013;
    return fail();
  }
  const std::int64_t record = base + static_cast<std::int64_t>(n - 1) * kWordsPerPlane;
  if (kor::get<std::int16_t>(syrcom::data, record * 8) != n) {
    putWord(16, 1);
    putWord(20, n);
    *status = 5014;
    return fail();
  }

  // Words 1 to 9: origin, first and second axis interleaved by coordinate.
  double o[3], u[3], v[3];
  for (int c = 0; c < 3; ++c) {
    o[c] = wordReal(record + 1 + 3 * c);
    u[c] = wordReal(record + 2 + 3 * c);
    v[c] = wordReal(record + 3 + 3 * c);
  }

  const std::int32_t vIndex = static_cast<std::int32_t>(syrcom::baseV());
  if (syrcom::ensor[vIndex + 5] != 0) {
    const std::int32_t axisElement = syrcom::ges[g + 160];
    std::int32_t aAddress = 0, aLength = 0, aFurther = 0;
    const std::int32_t found = adress(&axisElement, &kAxisItem, &aAddress, &aLength, &aFurther);
    const std::int64_t aBase = itemBase(aAddress, aLength);
    if (found == 1 || found == 2 || aBase < 0 || aLength < kAxisWords) {
      *status = 1997;
      return fail();
    }
    double stored[kAxisWords], matrix[kAxisWords];
    for (int i = 0; i < kAxisWords; ++i) stored[i] = wordReal(aBase + i);
    fmat3(stored, matrix);
    double t[3];
    fmat6(matrix, o, t);
    std::memcpy(o, t, sizeof o);
    fmat61(matrix, u, t);
    std::memcpy(u, t, sizeof u);
    fmat61(matrix, v, t);
    std::memcpy(v, t, sizeof v);
  }
  std::memcpy(origin, o, sizeof o);
  std::memcpy(axis1, u, sizeof u);
  std::memcpy(axis2, v, sizeof v);
  giuclo(&zero);
  return 0;
} KOR_ENTRY_END
