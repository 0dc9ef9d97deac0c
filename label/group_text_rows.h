// The character rows of the group tables: the window of a text record that
// a long text group shows, and the blank-text symbol of visualisation
// mode 6. Every write stays inside the row's width.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kor::label {

// The blank-filled row of group g receives the window of its text record
// (first reference, reduced modulo 1000 above 1000): text-length
// characters from character 1, from the second reference for a truncated
// text, from (second reference - 1) x text length + 1 for an infinite text;
// a double-byte font's text is converted first, and the part of the window
// past the text's end takes the font's blank (0x81 0x40 for a double-byte
// font). In visualisation mode 6 a blank window shows the blank-text
// symbol. `copyFailure` is the message of a failed host copy.
std::int32_t writeTextWindow(std::int32_t g, unsigned char* row, std::size_t width,
                             std::string_view copyFailure, std::int32_t* status);

// `count` characters of the row (within its width) become the blank-text
// symbol character; `failure` is the message of a failed symbol lookup.
std::int32_t writeBlankSymbol(std::int32_t g, unsigned char* row, std::size_t width, std::size_t count,
                              std::string_view failure, std::int32_t* status);

// Blank-fills a row and writes `text` at its start, cut to its width.
void writeRow(unsigned char* row, std::size_t width, std::string_view text);

inline constexpr unsigned char kDoubleByteBlank[2] = {0x81, 0x40};
inline constexpr std::size_t kConvertedTextLimit = 134;

}  // namespace kor::label
