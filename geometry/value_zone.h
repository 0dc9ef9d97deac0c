// The library's own C++ interface of the value zone: the leader
// orientation it reads, a pointer so that the zone can be tried on a given
// orientation. The C interface is in geometry/geometry.h.
#pragma once

#include <cstdint>

namespace kor::geom {
// The leader orientation of the open annotation (tcbgac unless a test lays
// another): its record number, reach switch, gap, spare word, first end
// and normal (x, y).
using LeaderOrientation = std::int32_t (*)(const std::int32_t* element, std::int32_t* record,
                                           std::int32_t* reach, double* gap, std::int32_t* spare,
                                           double* firstEnd, double* normal, std::int32_t* status);
extern LeaderOrientation leaderOrientation;
}  // namespace kor::geom
