// Side of a point: whether Q lies to the left or to the right of the
// direction from A to B.
#include "common/entry.h"
#include "geometry/geometry.h"
#include "geometry/plane_vectors.h"
#include "host/syrcom.h"

extern "C" KOR_API void tcbugc(const double* a, const double* b, const double* q, const std::int32_t* sense,
                               std::uint8_t* flag) KOR_ENTRY {
  namespace g = kor::geom;
  double v[2] = {b[0] - a[0], b[1] - a[1]};
  double w[2] = {q[0] - a[0], q[1] - a[1]};
  const double tolerance = syrcom::tolerance(1);
  *flag = 0;
  if (g::normalise(v) <= tolerance || g::normalise(w) <= tolerance) return;
  const double c = v[0] * w[1] - v[1] * w[0];
  if (*sense == 1 && c >= 0) *flag = 255;
  if (*sense == 2 && c <= 0) *flag = 255;
} KOR_ENTRY_END_VOID
