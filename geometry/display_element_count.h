// The number of attachment elements that the display of the open annotation
// draws. The display settings report it ahead of the drawing, and the
// attachment-line reader produces exactly that many elements.
#pragma once

#include <cstdint>
#include "geometry/font_data.h"
#include "geometry/display_settings.h"

namespace kor::geom {

// End function code of attachment record RECORD of an annotation of LINES
// records: the header's code of that end for two records, else that of the
// record's end number (0 for a number other than 1 and 2).
std::int32_t attachmentEndFunction(std::int32_t record, std::int32_t lines);
// Whether a note's single attachment line whose first element has its
// second point at B gets the extra element from the nearer end: (B - first
// end) . (B - second end) at least 0, both normalised.
bool noteAddsElement(const double b[2]);

// Element count of the open annotation of type TYPE_CODE with arrangement
// word W. Answers 0, or 1 with the failure reported for a type that is not
// drawn (0, 10, 20 and above; status 0) or a failed step of a note.
std::int32_t displayElementCount(const std::int32_t* element, std::int32_t typeCode, std::int32_t word,
                                 std::int32_t& count, std::int32_t* status);

}  // namespace kor::geom
