// The character height of a graphic description.
#pragma once

#include <cstdint>

namespace kor::element {

// HEIGHT := the character height of graphic description DESCRIPTION
// (family 3): its height in mode 1, its first mode-2 value otherwise.
// Answers 0, or 1 when tcbunn or tcbrgp failed (STATUS as they left it);
// nothing is reported: the caller reports at its own exit.
std::int32_t graphicCharacterHeight(std::int32_t description, double* height,
                                    std::int32_t* status);

}  // namespace kor::element
