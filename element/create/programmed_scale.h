// The programmed scale of the current set: the scale that the program-text
// height and the text routines take from it.
#pragma once

#include <cstdint>

namespace kor::element {

// SCALE := UECPRG(1) of the current set held in memory, times UVUWSL when
// the work record's element type word is 9 or 15 (a text or a note) and
// UVUWTC is 2. The multiplication is done once, on the value read; nothing
// is written back into the current set. Answers 0, or 1 when one of the
// reads failed (SCALE 0 then); nothing is reported: the caller reports the
// failure at its own exit. STATUS is the status word handed to the reads.
std::int32_t programmedScale(double* scale, std::int32_t* status);

}  // namespace kor::element
