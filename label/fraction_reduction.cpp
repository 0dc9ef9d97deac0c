// Reduction of a fraction to its lowest terms.
#include "common/entry.h"
#include "label/label.h"

extern "C" KOR_API std::int32_t tcbgnd(const std::int32_t* numerator, const std::int32_t* denominator,
                               std::int32_t* reducedNumerator, std::int32_t* reducedDenominator,
                               std::int32_t* status) KOR_ENTRY {
  *status = 0;
  std::int32_t a = *numerator, b = *denominator;
  // Dividing both by their common prime factors is dividing by their
  // greatest common divisor; numbers below 2 have no prime factor.
  if (a >= 2 && b >= 2) {
    std::int32_t x = a, y = b;
    while (y != 0) {
      const std::int32_t r = x % y;
      x = y;
      y = r;
    }
    a /= x;
    b /= x;
  }
  *reducedNumerator = a;
  *reducedDenominator = b;
  return 0;
} KOR_ENTRY_END
