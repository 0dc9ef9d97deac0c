/*
 * Holds the single placement record and the single session record, each built on first request,
 * and lets callers store a 12-value matrix with its flag and read both back later.
 */
#include <algorithm>

#include "common/entry.h"
#include "visualisation/session_context.h"
#include "visualisation/visualisation.h"
#include "visualisation/placement_matrix.h"

namespace kor::vis {

// Function-local statics: valid whichever translation unit asks first.
PlacementContext& placementContext() {
  static PlacementContext context;
  return context;
}

SessionContext& sessionContext() {
  static SessionContext context;
  return context;
}

}  // namespace kor::vis

// The flag is output in mode 1 and input in mode 2; any other mode changes nothing. The matrix
// must have room for 12 doubles.
extern "C" KOR_API void tcvco3(const std::int32_t* mode, std::int32_t* flag, double* matrix) KOR_ENTRY {
  auto& pc = kor::vis::placementContext();
  if (*mode == 1) {
    *flag = pc.keptFlag;
    std::copy(pc.matrix, pc.matrix + 12, matrix);
  } else if (*mode == 2) {
    pc.keptFlag = *flag;
    std::copy(matrix, matrix + 12, pc.matrix);
    // Reduces the flag to 0 or 1, while keptFlag holds it unchanged: 5 is kept as 5 but gives 1
    // here. A zero flag still replaces the stored matrix.
    pc.matrixSet = *flag != 0 ? 1 : 0;
  }
} KOR_ENTRY_END_VOID
