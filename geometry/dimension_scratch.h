// The dimension geometry scratch: the end points, middle point, centre,
// directions, leader pieces and label directions of the open annotation,
// filled once per display by the initial geometry and read by every later
// geometry, label placement and read-out step of that display. Points and
// vectors are (x, y) pairs of 64-bit reals in model units; flags are bytes,
// 255 for true.
#pragma once

#include <cstdint>
#include "geometry/font_data.h"
#include "geometry/display_settings.h"

namespace kor::geom {

struct DimensionScratch {
  double firstEnd[2] = {};
  double secondEnd[2] = {};
  double middle[2] = {};
  double labelReference[2] = {};  // written by the label placement
  double centre[2] = {};          // arc or fictive centre; (0, 0) otherwise
  double firstDirection[2] = {};
  double secondDirection[2] = {};
  double middleDirection[2] = {};
  // Middle leader: start, first bend, end, base direction, first and second
  // segment directions.
  double firstLeader[6][2] = {};
  // Leader at one end: start, end, base direction, segment direction.
  double secondLeader[4][2] = {};
  // Jogged line to a fictive centre: base end, jog start, jog end, centre.
  double fictiveCentre[4][2] = {};
  double referencePoint[2] = {};  // first point of attachment line 1
  double firstJog[2] = {};        // from fictive point 1 to point 2
  double secondJog[2] = {};       // from fictive point 3 to point 4
  double referenceDirection[2] = {};
  double normalDirection[2] = {};
  double screenHorizontal[2] = {};
  double screenVertical[2] = {};
  std::uint8_t orientationFlag = 0;     // 255: reference x normal < 0
  std::uint8_t systemArrangement = 0;   // 255: laid out as a system member
};

DimensionScratch& dimensionScratch();

// Values of the initial geometry kept beside the scratch: the turn sense of
// an arc (1 or 2, set to 1 by every initial geometry) and the first point
// that the previously drawn member of a dimension system left, kept from
// one display to the next.
struct InitialGeometryState {
  std::int32_t turnSense = 1;
  double previousFirstPoint[2] = {};
  std::uint8_t nearerPreviousPoint = 0;
};

InitialGeometryState& initialGeometryState();

namespace open {
struct FirstSegment;
}  // namespace open

// The label directions (what tcbig2 does), given segment 1 of attachment
// record 1 when the caller has just read it and nothing since can have
// changed it; null makes it read the segment itself.
std::int32_t labelDirections(const std::int32_t* element, const open::FirstSegment* referenceSegment,
                             std::int32_t* status) noexcept;

}  // namespace kor::geom
