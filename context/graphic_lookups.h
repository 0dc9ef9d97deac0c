// Graphic descriptions looked up by the symbol and character routines.
#pragma once

#include <cstdint>
#include <string_view>

namespace kor::ctx {

// Number of the first graphic description named `name` (16 characters,
// blank-padded), 0 when there is none.
std::int32_t firstGraphicNamed(std::string_view name);

// Font name (8 characters) of the graphic description that value 1 of the
// open annotation uses: its graphic number, that graphic's name, and the
// font of the first graphic description of that name. False when the open
// annotation has no value, or the name or the font cannot be found.
bool valueFont(char font[8]);

}  // namespace kor::ctx
