// Tangent angles at the two ends of the spanned part of a curve that a
// dimension along it keeps.
#include <cmath>
#include <cstring>

#include "common/entry.h"
#include "common/failure_report.h"
#include "geometry/geometry.h"
#include "geometry/plane_vectors.h"
#include "host/curves.h"

extern "C" KOR_API std::int32_t tcbgrv(const std::int32_t* element, std::uint64_t* description,
                                      std::uint64_t* limits, double* startAngle, double* endAngle,
                                      std::int32_t* status) KOR_ENTRY {
  constexpr const char* kReadFailed = "ERREUR TCBLCU DANS TCBGRV";
  if (tcblcu(element, description, limits, status) != 0 || *status != 0) {
    if (*status <= 0) *status = 1;
    return kor::reportFailure(status, kor::kKeepStatus, kReadFailed, kor::kFamilyBlockStore,
                              kor::kCalleeFailed);
  }
  std::int16_t first = 0, last = 0;
  std::memcpy(&first, limits, 2);
  std::memcpy(&last, reinterpret_cast<const unsigned char*>(limits) + 2, 2);
  double parameters[2] = {};
  std::memcpy(parameters, limits + 1, sizeof parameters);
  const std::int32_t segments[2] = {first, last};
  double* angles[2] = {startAngle, endAngle};
  for (int i = 0; i < 2; ++i) {
    const std::int32_t mode = 1;
    double point[3] = {}, derivative[3] = {};
    // A description the curve routines cannot evaluate fails like one that
    // cannot be read.
    if (eoptet(description, &segments[i], &parameters[i], &mode, point, derivative) != 0) {
      *status = 1;
      return kor::reportFailure(status, kor::kKeepStatus, kReadFailed, kor::kFamilyBlockStore,
                                kor::kCalleeFailed);
    }
    *angles[i] = kor::geom::directionAngle(derivative[0], derivative[1]);
  }
  return 0;
} KOR_ENTRY_END
