// Test-fixture interface of the font stand-in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace host::fixture {

struct FontSpec {
  std::string fontName;           // host font name
  std::int16_t metrics[5] = {60, 50, 0, 44, 0};
  double advance = 0;             // 0: p2 / p1 of the metrics
  std::string fontlibFirst;       // font library information texts; both
  std::string fontlibSecond;      // empty: no information
  bool doubleByte = false;        // texts are read as byte pairs
};

// Adds or replaces the host font of a legacy font (its first word).
void setFont(std::string_view legacyWord, const FontSpec& font);
// Removes the legacy font and its host font from the catalogue.
void removeFont(std::string_view legacyWord);

}  // namespace host::fixture
