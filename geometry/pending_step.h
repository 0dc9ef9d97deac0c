// Steps of the display that routines still to be built supply (the
// underline leader, the leader pieces, the side test, the curve angles, the
// leader orientation and the note's attachment elements). Until a step
// exists, the arrangement that needs it fails there: result 1 with
// "ERREUR " and the step's name, the status as it stands, and whatever was
// written before it kept.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/failure_report.h"
#include "geometry/font_data.h"
#include "geometry/display_settings.h"

namespace kor::geom {

inline std::int32_t stepNotAvailable(std::string_view step, std::int32_t* status) {
  return kor::reportCalleeFailure(status, kor::kKeepStatus, step, kor::kFamilyBlockStore, *status);
}

// The leader orientation of the open annotation: its record number, reach
// switch, gap, first end and normal (x, y). Until it exists here, the value
// zone fails at it ("ERREUR TCBGAC").
using LeaderOrientation = std::int32_t (*)(const std::int32_t* element, std::int32_t* record,
                                           std::int32_t* reach, double* gap, double* spare,
                                           double* firstEnd, double* normal, std::int32_t* status);
extern LeaderOrientation leaderOrientation;

}  // namespace kor::geom
