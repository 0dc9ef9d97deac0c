// The link point group of an element read for drawing: the visualisation
// writes nothing into the model, so a user-data base without the point
// group's description gives no points instead of declaring it.
#pragma once

#include <cstdint>

namespace kor::userprog {

// The four (x, y) pairs, point 5 and point 6 of ELEMENT's link point group,
// with the link application selected first, in the model context of MODEL.
// Result 1 with STATUS non-zero when the model's user-data base has no
// description "SA0GMAO " (nothing is declared) or a point cannot be read;
// the outputs are written only on success.
std::int32_t readDrawnLinkPoints(const std::int32_t* model, const std::int32_t* element,
                                 double* points, double* point5, double* point6,
                                 std::int32_t* status);

}  // namespace kor::userprog
