// Plain read-outs of the drawn element's label and geometry: the label
// extents, the placed label frame corners, the middle of the dimension and
// its label reference point. None can fail.
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "common/entry.h"
#include "geometry/dimension_scratch.h"
#include "visualisation/session_context.h"
#include "visualisation/visualisation.h"

namespace {

// The placed corners are kept in outline order: corners 1, 3, 4, 2.
enum Stored { kCorner1 = 0, kCorner3 = 1, kCorner4 = 2, kCorner2 = 3 };

void putCorners(double* out, std::initializer_list<int> order) {
  const kor::vis::Point2* corners = kor::vis::sessionContext().placedCorners;
  for (int k : order) {
    *out++ = corners[k].x;
    *out++ = corners[k].y;
  }
}

}  // namespace

extern "C" {

KOR_API void tcvbox(double* width, double* height, double* topLeft, double* bottomRight) KOR_ENTRY {
  const double* e = kor::vis::sessionContext().labelExtents;
  *width = e[0];
  *height = e[1];
  topLeft[0] = e[2];
  topLeft[1] = e[3];
  bottomRight[0] = e[4];
  bottomRight[1] = e[5];
} KOR_ENTRY_END_VOID

KOR_API void tcveli(double* corners) KOR_ENTRY {
  putCorners(corners, {kCorner2, kCorner1, kCorner3, kCorner4});
} KOR_ENTRY_END_VOID

KOR_API void tcvgen(double* corners) KOR_ENTRY {
  putCorners(corners, {kCorner1, kCorner3, kCorner4, kCorner2});
} KOR_ENTRY_END_VOID

KOR_API void tcvmid(double* middle, double* direction) KOR_ENTRY {
  const kor::geom::DimensionScratch& s = kor::geom::dimensionScratch();
  std::memcpy(middle, s.middle, sizeof s.middle);
  std::memcpy(direction, s.middleDirection, sizeof s.middleDirection);
} KOR_ENTRY_END_VOID

KOR_API void tcvacc(double* point) KOR_ENTRY {
  const kor::geom::DimensionScratch& s = kor::geom::dimensionScratch();
  std::memcpy(point, s.labelReference, sizeof s.labelReference);
} KOR_ENTRY_END_VOID

}  // extern "C"
