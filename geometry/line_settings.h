// The library's own C++ interface of the dimension line's settings and
// components, for a caller that reads both for one line: the position
// counts (tcbepe's answer) are read once and handed to both. The C
// interface is in geometry/geometry.h.
#pragma once

#include <cstdint>

#include "geometry/open_annotation_reads.h"

namespace kor::geom {

// The component count, the leader flag and the radius-centre flag, as
// tcbepe answers them; `known` once they have been read.
struct PositionCounts {
  std::int32_t count = 0, leader = 0, radiusCentre = 0;
  bool known = false;
};
PositionCounts positionCounts(open::Parts& parts);

// tcbgc1 in its argument order, reading through PARTS; COUNTS is read (and
// left known) when the type needs it, taken as it stands when already known.
std::int32_t lineSettings(const std::int32_t* element, open::Parts& parts, PositionCounts& counts,
                          std::int32_t* reachMode, std::int32_t* leaderSide, std::int32_t* selectors,
                          std::int32_t* kinds, double* lengths, double* gap, double* defaultProlongation,
                          double* prolongation, std::int32_t* symbolCode, std::int32_t* status);

// tcbgc2 in its argument order, with PARTS and COUNTS as above.
std::int32_t lineComponents(const std::int32_t* element, open::Parts& parts, PositionCounts& counts,
                            std::int32_t* types,
                            std::int32_t* traces, double* firstPoints, double* ends1, double* ends2,
                            std::int32_t* lineTypes, std::int32_t* colours, double* thicknesses,
                            std::int32_t* status);

// tcbg31 through PARTS.
std::int32_t lineAttributes(open::Parts& parts, const std::int32_t* selector, std::int32_t* lineType,
                            double* thickness, std::int32_t* colour, std::int32_t* status);

}  // namespace kor::geom
