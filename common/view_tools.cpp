// View services: the view angle and orientation of the current view
// placement, and orientation flags of points seen through the placement
// matrix of the visualisation.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/axis_trig.h"
#include "common/entry.h"
#include "common/common.h"
#include "host/oldmath.h"
#include "host/syrcom.h"
#include "visualisation/session_context.h"
#include "visualisation/visualisation.h"
#include "common/context_store.h"
#include "visualisation/placement_matrix.h"

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr std::uint8_t kTrue = 255, kFalse = 0;
constexpr std::int32_t kAnnotationSupportType = 37;

// The u and v rows of the view placement.
struct ViewRows {
  double ux, uy, vx, vy;
};
ViewRows viewRows() {
  const auto& store = kor::visuContextStore();
  return {store.placement[0], store.placement[1], store.placement[3], store.placement[4]};
}

}  // namespace

extern "C" {

KOR_API void angfen(float* angle, std::uint8_t* flag) KOR_ENTRY {
  const ViewRows r = viewRows();
  const double length = std::sqrt(r.ux * r.ux + r.vx * r.vx);
  // A placement without first components has no direction: angle 0.
  double a = 0;
  if (length > 0) {
    a = kor::acosOf(std::clamp(r.ux / length, -1.0, 1.0));
    if (r.vx < 0) a = kTwoPi - a;
  }
  *angle = static_cast<float>(a);
  *flag = kTrue;
} KOR_ENTRY_END_VOID

KOR_API std::int32_t tcvwin(const std::int32_t* mode, const double* value, double* out,
                    std::int32_t* status) KOR_ENTRY {
  *status = 0;
  if (kor::vis::placementContext().matrixSet != 0) return 0;
  float angle = 0;
  std::uint8_t flag = 0;
  angfen(&angle, &flag);
  const double a = angle;
  auto& session = kor::vis::sessionContext();
  session.viewAngle = a;
  session.viewAngleSet = kTrue;
  switch (*mode) {
    case 1:
      *out = a;
      break;
    case 2:
      *out = std::fmod(*value - a, kTwoPi);
      break;
    case 3: {
      const double x = value[0], y = value[1];
      out[0] = x * std::cos(a) + y * std::sin(a);
      out[1] = y * std::cos(a) - x * std::sin(a);
      break;
    }
    default:
      break;
  }
  return 0;
} KOR_ENTRY_END

KOR_API void tcvflp(std::uint8_t* mirror, std::uint8_t* upside) KOR_ENTRY {
  const auto& placement = kor::vis::placementContext();
  if (placement.matrixSet != 0 && placement.supportType == kAnnotationSupportType) {
    *mirror = kFalse;
    *upside = kFalse;
    return;
  }
  const ViewRows r = viewRows();
  const double d = r.ux * r.vy - r.uy * r.vx;
  *mirror = d < 0 ? kTrue : kFalse;
  *upside = d < 0 && r.vy < 0 ? kTrue : kFalse;
} KOR_ENTRY_END_VOID

KOR_API void tcvfdt(const double* p1, const double* p2, const double* p3, std::uint8_t* set,
            std::uint8_t* flagA, std::uint8_t* flagB) KOR_ENTRY {
  *flagA = kFalse;
  *flagB = kFalse;
  const auto& placement = kor::vis::placementContext();
  if (placement.matrixSet == 0) {
    *set = kFalse;
    return;
  }
  *set = kTrue;
  const std::int32_t read = 1;
  std::int32_t flag = 0;
  double matrix[12];
  tcvco3(&read, &flag, matrix);
  if (flag == 0) return;

  const double o[3] = {placement.planeOrigin.x, placement.planeOrigin.y, placement.planeOrigin.z};
  const double x[3] = {placement.planeAxis1.x, placement.planeAxis1.y, placement.planeAxis1.z};
  const double y[3] = {placement.planeAxis2.x, placement.planeAxis2.y, placement.planeAxis2.z};
  double q1[3], q2[3], q3[3];
  ynraoo(o, x, y, &p1[0], &p1[1], q1);
  ynraoo(o, x, y, &p2[0], &p2[1], q2);
  ynraoo(o, x, y, &p3[0], &p3[1], q3);
  const double e1[3] = {q2[0] - q1[0], q2[1] - q1[1], q2[2] - q1[2]};
  const double e2[3] = {q3[0] - q1[0], q3[1] - q1[1], q3[2] - q1[2]};
  double d1[3], d2[3], n[3];
  fmat61(matrix, e1, d1);
  fmat61(matrix, e2, d2);
  ynvvvv(d1, d2, n);

  const double tol = syrcom::tolerance(1);
  if (n[2] < 0) {
    if (d1[0] < -tol) *flagB = kTrue;
    else if (d1[0] > tol) *flagA = kTrue;
    else if (d2[0] > 0) *flagA = kTrue;
    else *flagB = kTrue;
  } else if (d1[0] < -tol || (std::abs(d1[0]) < tol && d2[0] > 0)) {
    *flagA = kTrue;
    *flagB = kTrue;
  }
} KOR_ENTRY_END_VOID

}  // extern "C"
