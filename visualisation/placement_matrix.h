// The library's own C++ interface of the placement matrix of the visualisation:
// the state and helpers that the folder's routines share. The C interface is in
// visualisation/visualisation.h.
#pragma once

#include <cstddef>
#include <cstdint>

#include "visualisation/visualisation.h"

namespace kor::vis {

struct Point2 {
  double x = 0, y = 0;
};
struct Point3 {
  double x = 0, y = 0, z = 0;
};

// Placement of the annotation being drawn on a support element.
struct PlacementContext {
  std::int32_t matrixSet = 0;  // 1 when a placement matrix is set
  std::int32_t keptFlag = 0;   // flag stored with the matrix
  double matrix[12] = {};      // 3x4 placement matrix, in stored order
  std::int32_t supportType = 0;  // model type of the support element
  Point3 planeOrigin, planeAxis1, planeAxis2;
};

// State of the current visualisation session.
struct SessionContext {
  double viewAngle = 0;
  std::uint8_t viewAngleSet = 0;  // 255 once the view angle is stored
  // Mirror settings.
  std::int32_t mirrorKeptFlag = 0;
  std::int32_t mirrorSecondFlag = 0;
  Point2 mirrorAxisA[2];
  Point2 mirrorAxisB[2];
  Point2 mirrorCentre;
};

PlacementContext& placementContext();
SessionContext& sessionContext();

}  // namespace kor::vis
