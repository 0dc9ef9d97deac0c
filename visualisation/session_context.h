// The visualisation's own C++ records that outlive a run: the placement of
// the annotation on a support element and the session context that the
// run, the view tools and the host's direct stores share. The C interface
// is in visualisation/visualisation.h.
#pragma once

#include <cstddef>
#include <cstdint>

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
  // Axis system: model type (kind) and subtype of the axis element.
  std::int32_t supportType = 0;
  std::int32_t supportSubtype = 0;
  Point3 planeOrigin, planeAxis1, planeAxis2;
  // The same nine values again, rows origin, first and second vector by
  // coordinate.
  double planeCopy[9] = {};
  // Label mirrored horizontally and vertically, as the three-dimensional
  // placement finds them.
  std::int32_t mirrorHorizontal = 0;
  std::int32_t mirrorVertical = 0;
};

// Line record of the note frame points: four reals and a count.
struct NoteFramePoints {
  double values[4] = {};
  std::int32_t count = 0;
};

// State of the visualisation session, kept between runs unless a field says
// otherwise.
struct SessionContext {
  // View angle (kept by the view-angle service; cleared by every start).
  double viewAngle = 0;
  std::uint8_t viewAngleSet = 0;  // 255 once the view angle is stored

  // ---- Link offset record: the element's geometric link ----
  // The host stores the two flags, the further point and the second frame
  // directly (tcvsmr): mirrorKeptFlag is the link-offset-set flag,
  // mirrorSecondFlag the link-query flag, mirrorAxisA and mirrorAxisB the
  // first and last two points of the second frame (eight reals),
  // mirrorCentre the further point.
  std::int32_t mirrorKeptFlag = 0;
  std::int32_t mirrorSecondFlag = 0;
  Point2 mirrorAxisA[2];
  Point2 mirrorAxisB[2];
  Point2 mirrorCentre;
  Point2 linkPoints[6];     // point group read from the link
  Point2 linkOffset;        // second point minus first point of the group
  std::int32_t linkReadResult = 0;
  std::int32_t mirrorResults[2] = {};
  double mirrorFrame[4] = {};

  // ---- Per-run groups (the start clears those that say so) ----
  NoteFramePoints noteFramePoints;  // cleared by the start
  // Value zone element: its present flag (cleared by the start) and its
  // 42-word text record image.
  std::uint8_t valueZonePresent = 0;
  std::int32_t valueZoneRecord[42] = {};
  std::uint8_t frameOrientation = 0;  // cleared by the start
  std::uint8_t viewFlip[2] = {};      // the two view-flip flags
  std::uint8_t noteFrameSwitch = 0;   // 255 on
  // Placed label frame corners in outline order 1, 3, 4, 2.
  Point2 placedCorners[4];
  double labelExtents[6] = {};
  // Frames of kind 1, 2, 3 requested; the vertical-reverse request; the
  // frame-blank flag.
  std::uint8_t noteKind[3] = {};
  std::uint8_t verticalReverse = 0;
  std::uint8_t frameBlank = 0;
  // Host colour and opacity of the element.
  std::int32_t hostColour = 0;
  std::int32_t hostOpacity = 0;

  // ---- Display settings read by the compute step ----
  // Reference geometry: SPRIOR, SDILIS, SANGMI, SANGMA, STELIB, SMAJOR,
  // SDIMIN, SMINIC.
  struct ReferenceGeometry {
    std::int32_t sprior = 0;
    double sdilis = 0, sangmi = 0, sangma = 0;
    std::int32_t stelib = 0;
    double smajor = 0, sdimin = 0, sminic = 0;
  } reference;
  // Display settings: SECRIC, SECRIT, switches A and B, STAILL, SRFDI6,
  // SGOMME (the blanking setting), SPOLIT.
  struct DisplaySettings {
    std::int32_t secric = 0, secrit = 0, switchA = 0, switchB = 0, staill = 0, srfdi6 = 0,
                 sgomme = 0, spolit = 0;
  } display;

  // 1000 times the angle tolerance (set by the start).
  double angleCheck = 0;
  // Top-left corner, the two inner points and the bottom-right corner of the
  // label extent as placed.
  Point2 textCorners[4];
};

PlacementContext& placementContext();
SessionContext& sessionContext();

}  // namespace kor::vis
