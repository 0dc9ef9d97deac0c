// The programmed scale of the current set.
#include "element/create/programmed_scale.h"

#include "element/create/annotation_work_record.h"
#include "element/create/failure_chain.h"
#include "paramaccess/paramaccess.h"

namespace kor::element {

std::int32_t programmedScale(double* scale, std::int32_t* status) {
  *scale = 0;
  const std::int32_t heldInMemory = 2, one = 1, three = 3, real = 8, integer = 4;
  std::int32_t declared = 0, kind = 0;
  double scales[3] = {};
  if (calleeFailed(tcbrtu(&heldInMemory, "UECPRG", &real, &three, scales, &declared, &kind,
                          status, 6),
                   status))
    return 1;
  double s = scales[0];
  const std::int32_t type = annotationWorkRecord().elementType;
  if (type == 9 || type == 15) {
    std::int32_t viewSwitch = 0;
    if (calleeFailed(tcbrtu(&heldInMemory, "UVUWTC", &integer, &one, &viewSwitch, &declared,
                            &kind, status, 6),
                     status))
      return 1;
    if (viewSwitch == 2) {
      double viewScale = 0;
      if (calleeFailed(tcbrtu(&heldInMemory, "UVUWSL", &real, &one, &viewScale, &declared,
                              &kind, status, 6),
                       status))
        return 1;
      s *= viewScale;
    }
  }
  *scale = s;
  return 0;
}

}  // namespace kor::element
