// Inside the font stand-in: the catalogue shared by the font, font
// interoperability and fixture sources.
#pragma once

#include <string>
#include <string_view>

#include "host/fixture_fonts.h"
#include "host/vizor.h"

namespace host::fonts {

inline constexpr const char* kDefaultFontName = "SI-Default";

// The font of a host font name, or null.
const KorFont* fontByName(std::string_view name);
// The catalogue entry of a legacy font's first word, or null.
const host::fixture::FontSpec* legacyFont(std::string_view legacyWord);

}  // namespace host::fonts
