// The program-wide dimension geometry scratch and the values the initial
// geometry keeps beside it.
#include "geometry/dimension_scratch.h"
#include "geometry/font_data.h"
#include "geometry/display_settings.h"

namespace kor::geom {

DimensionScratch& dimensionScratch() {
  static DimensionScratch scratch;
  return scratch;
}

InitialGeometryState& initialGeometryState() {
  static InitialGeometryState state;
  return state;
}

}  // namespace kor::geom
