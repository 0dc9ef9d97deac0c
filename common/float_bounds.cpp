// The library calls behind kor::fminOf and kor::fmaxOf.
#include "common/float_bounds.h"

#include <cmath>

namespace kor::detail {

double libraryFmin(double x, double y) { return std::fmin(x, y); }
double libraryFmax(double x, double y) { return std::fmax(x, y); }

}  // namespace kor::detail
