// The lesser and the greater of two doubles exactly as std::fmin and
// std::fmax answer them, without the library call. On x86-64 the library
// answers with the processor's own minimum and maximum for two ordered
// values: x < y ? x : y and x > y ? x : y, so two equal values (-0 and +0
// among them) give the second. A quiet NaN gives way to the other value;
// a signalling NaN, or two NaNs, give their sum (the first NaN, quieted).
// Elsewhere the library is called (out of line, so that no answer the
// compiler knows for NaNs stands in for it).
#pragma once

#include <cstdint>
#include <cstring>

namespace kor {

namespace detail {
double libraryFmin(double x, double y);
double libraryFmax(double x, double y);

// Whether a NaN is a quiet one (the top bit of its fraction set).
inline bool quietNaN(double v) {
  std::uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  return (bits & (std::uint64_t{1} << 51)) != 0;
}

// The answer of either when X or Y is a NaN.
inline double unorderedBound(double x, double y) {
  if (y == y) return quietNaN(x) ? y : x + y;
  if (x == x) return quietNaN(y) ? x : x + y;
  return x + y;
}
}  // namespace detail

inline double fminOf(double x, double y) {
#if defined(__x86_64__)
  if (x < y) return x;
  if (x >= y) return y;
  return detail::unorderedBound(x, y);
#else
  return detail::libraryFmin(x, y);
#endif
}

inline double fmaxOf(double x, double y) {
#if defined(__x86_64__)
  if (x > y) return x;
  if (x <= y) return y;
  return detail::unorderedBound(x, y);
#else
  return detail::libraryFmax(x, y);
#endif
}

}  // namespace kor
