// The lesser and the greater of two doubles exactly as std::fmin and
// std::fmax answer them, without the library call for two ordered values.
// On x86-64 the library answers with the processor's own minimum and
// maximum: x < y ? x : y and x > y ? x : y, so two equal values (-0 and +0
// among them) give the second. A NaN on either side still goes to the
// library itself (out of line, so that the compiler cannot put its own
// answer for NaNs in its place), and so does every call on a platform whose
// library may answer otherwise.
#pragma once

namespace kor {

namespace detail {
double libraryFmin(double x, double y);
double libraryFmax(double x, double y);
}  // namespace detail

inline double fminOf(double x, double y) {
#if defined(__x86_64__)
  if (x < y) return x;
  if (x >= y) return y;
#endif
  return detail::libraryFmin(x, y);
}

inline double fmaxOf(double x, double y) {
#if defined(__x86_64__)
  if (x > y) return x;
  if (x <= y) return y;
#endif
  return detail::libraryFmax(x, y);
}

}  // namespace kor
