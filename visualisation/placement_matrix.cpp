#include <algorithm>

#include "visualisation/session_context.h"
#include "visualisation/visualisation.h"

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

extern "C" void tcvco3(const std::int32_t* mode, std::int32_t* flag, double* matrix) {
  auto& pc = kor::vis::placementContext();
  if (*mode == 1) {
    *flag = pc.keptFlag;
    std::copy(pc.matrix, pc.matrix + 12, matrix);
  } else if (*mode == 2) {
    pc.keptFlag = *flag;
    std::copy(matrix, matrix + 12, pc.matrix);
    pc.matrixSet = *flag != 0 ? 1 : 0;
  }
}
