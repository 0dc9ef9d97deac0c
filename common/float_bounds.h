// The lesser and the greater of two doubles exactly as std::fmin and
// std::fmax answer them, without the library call for two ordered values.
// On x86-64 the library answers with the processor's own minimum and
// maximum: x < y ? x : y and x > y ? x : y, so two equal values (-0 and +0
// among them) give the second. A NaN on either side still goes to the
// library, and so does every call on a platform whose library may answer
// otherwise.
#pragma once

#include <cmath>

namespace kor {

inline double fminOf(double x, double y) {
#if defined(__x86_64__)
  if (x < y) return x;
  if (x >= y) return y;
#endif
  return std::fmin(x, y);
}

inline double fmaxOf(double x, double y) {
#if defined(__x86_64__)
  if (x > y) return x;
  if (x <= y) return y;
#endif
  return std::fmax(x, y);
}

}  // namespace kor
