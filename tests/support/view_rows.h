// Sets the rows u and v of the view placement (their first two components)
// through the context store, so that the view angle and the view flip
// follow them.
#pragma once

#include <cstdint>

#include "common/common.h"

namespace kor::test {

inline void setViewRows(float ux, float uy, float vx, float vy) {
  float scale = 0, factor = 0, placement[15];
  double reference[2];
  std::int32_t lim[6];
  std::uint8_t viewFlag = 0, contextFlag = 0;
  tcvcol(&scale, &factor, placement, reference, lim, &viewFlag, &contextFlag);
  placement[0] = ux;
  placement[1] = uy;
  placement[3] = vx;
  placement[4] = vy;
  tcvcor(&scale, &factor, placement, reference, lim, &viewFlag, &contextFlag);
}

}  // namespace kor::test
