// The axis system and mirror flags of the placement context, as the host
// sets and reads them.
#include <cstdint>

#include "common/common.h"
#include "common/entry.h"
#include "host/modbase.h"
#include "visualisation/session_context.h"
#include "visualisation/visualisation.h"

namespace {

using kor::vis::PlacementContext;
using kor::vis::Point3;

// Origin, first and second vector, and their copy in rows.
void storeAxes(PlacementContext& p, const double* nine) {
  p.planeOrigin = Point3{nine[0], nine[1], nine[2]};
  p.planeAxis1 = Point3{nine[3], nine[4], nine[5]};
  p.planeAxis2 = Point3{nine[6], nine[7], nine[8]};
  // The flat copy holds the origin at 0 to 2, the first vector at 3 to 5 and the second at 6 to 8.
  // It must match the three points above, so both setters below store through this function.
  for (int k = 0; k < 9; ++k) p.planeCopy[k] = nine[k];
}

}  // namespace

extern "C" {

// Failure is told by the return value 1; the status is only cleared here.
KOR_API std::int32_t tcvco4(const std::int32_t* model, const std::int32_t* axis,
                            std::int32_t* status) KOR_ENTRY {
  *status = 0;
  PlacementContext& p = kor::vis::placementContext();
  // Axis number 0 stands for no axis system: the axes and the support type are zeroed without
  // asking the host, and the mirror flags stay as they are.
  if (*axis == 0) {
    const double none[9] = {};
    storeAxes(p, none);
    p.supportType = p.supportSubtype = 0;
    return 0;
  }
  std::int32_t type = 0, subtype = 0, step = 0;
  if (girtps(model, axis, &type, &subtype, &step) != 0 || step != 0) return 1;
  p.supportType = type;
  p.supportSubtype = subtype;
  const std::int32_t read = 1;
  const std::int32_t numbers[2] = {};
  std::int32_t found = 0;
  double values[9] = {};
  step = 0;
  // Finding nothing counts as failure too, so the zeros in values never replace the stored axes.
  if (gytud2(model, axis, &read, &found, numbers, values, &step) != 0 || step != 0 || found == 0)
    return 1;
  storeAxes(p, values);
  return 0;
} KOR_ENTRY_END

KOR_API void tcvco5(std::int32_t* mirror1, std::int32_t* mirror2, const std::int32_t* mode,
                    std::int32_t* status) KOR_ENTRY {
  *status = 0;
  PlacementContext& p = kor::vis::placementContext();
  // Mode 0 clears both flags before they are read, so the caller gets 0 and 0; another mode only
  // reads.
  if (*mode == 0) p.mirrorHorizontal = p.mirrorVertical = 0;
  *mirror1 = p.mirrorHorizontal != 0 ? 1 : 0;
  *mirror2 = p.mirrorVertical != 0 ? 1 : 0;
} KOR_ENTRY_END_VOID

KOR_API void tcvco6(const std::int32_t* kind, const std::int32_t* subtype, const double* origin,
                    const double* first, const double* second) KOR_ENTRY {
  PlacementContext& p = kor::vis::placementContext();
  p.supportType = *kind;
  p.supportSubtype = *subtype;
  // The vectors are stored as given, neither normalised nor checked for being perpendicular.
  const double nine[9] = {origin[0], origin[1], origin[2], first[0], first[1],
                          first[2],  second[0], second[1], second[2]};
  storeAxes(p, nine);
} KOR_ENTRY_END_VOID

}  // extern "C"
