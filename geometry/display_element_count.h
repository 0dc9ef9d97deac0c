// The number of attachment elements that the display of the open annotation
// draws. The display settings report it ahead of the drawing, and the
// attachment-line reader produces exactly that many elements.
#pragma once

#include <cstdint>
#include "geometry/font_data.h"
#include "geometry/display_settings.h"

namespace kor::geom {

// Element count of the open annotation of type TYPE_CODE with arrangement
// word W. Answers 0, or 1 with the failure reported for a type that is not
// drawn (0, 10, 20 and above; status 0) or a failed step of a note.
std::int32_t displayElementCount(const std::int32_t* element, std::int32_t typeCode, std::int32_t word,
                                 std::int32_t& count, std::int32_t* status);

}  // namespace kor::geom
