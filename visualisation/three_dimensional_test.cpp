// The three-dimensional placement test: with a placement matrix set and an
// axis system of kind 37, whether the placed label would read backwards or
// upside down in the view, as the two mirror flags of the placement
// context. Run after the label is laid out and placed, before the mirror
// step.
#include <cstdint>

#include "common/entry.h"
#include "common/failure_report.h"
#include "host/oldmath.h"
#include "host/syrcom.h"
#include "visualisation/label_layout.h"
#include "visualisation/visualisation.h"

namespace {

using namespace kor::vis;

constexpr std::int32_t kSet = 255;
constexpr std::int32_t kReadMatrix = 1;

// The mirror flags by the sign of the normal's depth and the x components
// of the reading and upward directions, t the zero-length tolerance.
struct Mirrors {
  bool horizontal, vertical;
};
Mirrors mirrorsFor(double nz, double readingX, double upwardX, double t) {
  if (nz >= 0) {
    if (readingX < -t) return {true, true};
    if (readingX >= t) return {false, false};
    return upwardX > 0 ? Mirrors{true, true} : Mirrors{false, false};
  }
  if (readingX < -t) return {false, true};
  if (readingX > t) return {true, false};
  return upwardX > 0 ? Mirrors{true, false} : Mirrors{false, true};
}

}  // namespace

extern "C" KOR_API std::int32_t tcvite() KOR_ENTRY {
  PlacementContext& placement = placementContext();
  placement.mirrorHorizontal = placement.mirrorVertical = 0;
  std::int32_t flag = 0;
  double matrix[12] = {};
  tcvco3(&kReadMatrix, &flag, matrix);
  if (flag == 0) return 0;
  const double origin[3] = {placement.planeOrigin.x, placement.planeOrigin.y, placement.planeOrigin.z};
  const double axisX[3] = {placement.planeAxis1.x, placement.planeAxis1.y, placement.planeAxis1.z};
  const double axisY[3] = {placement.planeAxis2.x, placement.planeAxis2.y, placement.planeAxis2.z};
  // Lower left c2, lower right c4 and upper left c1 of the label frame.
  double lowerLeft[3], lowerRight[3], upperLeft[3];
  const double* c1 = layout::frameCorner(1);
  const double* c2 = layout::frameCorner(2);
  const double* c4 = layout::frameCorner(4);
  std::int32_t st = 0;
  if (ynraoo(origin, axisX, axisY, &c2[0], &c2[1], lowerLeft) != 0 ||
      ynraoo(origin, axisX, axisY, &c4[0], &c4[1], lowerRight) != 0 ||
      ynraoo(origin, axisX, axisY, &c1[0], &c1[1], upperLeft) != 0)
    return kor::reportFailure(&st, kor::kKeepStatus, "ERREUR YNRAOO", kor::kFamilyVisualisation, 0);
  const double reading[3] = {lowerRight[0] - lowerLeft[0], lowerRight[1] - lowerLeft[1], lowerRight[2] - lowerLeft[2]};
  const double upward[3] = {upperLeft[0] - lowerLeft[0], upperLeft[1] - lowerLeft[1], upperLeft[2] - lowerLeft[2]};
  double v1[3], v2[3], normal[3];
  fmat61(matrix, reading, v1);
  fmat61(matrix, upward, v2);
  if (ynvvvv(v1, v2, normal) != 0)
    return kor::reportFailure(&st, kor::kKeepStatus, "ERREUR YNVVVV", kor::kFamilyVisualisation, 0);
  const Mirrors m = mirrorsFor(normal[2], v1[0], v2[0], syrcom::tolerance(1));
  placement.mirrorHorizontal = m.horizontal ? kSet : 0;
  placement.mirrorVertical = m.vertical ? kSet : 0;
  return 0;
} KOR_ENTRY_END
