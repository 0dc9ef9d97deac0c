// The fields of the host message record (gmacer) that the user-programming
// interface fills: in this order the routine name (8 characters), one word
// that is left as it is, the number of integer values and up to 12 32-bit
// integers, the number of real values and up to 12 64-bit reals, the number
// of texts, five text lengths and five texts of 80 characters.
//
// Byte positions: name 0, kept word 8, integer count 12, integers from 16,
// real count 64, one alignment word at 68, reals from 72 (8-byte aligned),
// text count 168, text lengths from 172, texts from 192: the same text
// fields as the error translator's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace kor::userprog::hostmsg {

inline constexpr std::ptrdiff_t kAtName = 0;
inline constexpr std::ptrdiff_t kAtIntegerCount = 12;
inline constexpr std::ptrdiff_t kAtIntegers = 16;
inline constexpr std::ptrdiff_t kAtRealCount = 64;
inline constexpr std::ptrdiff_t kAtReals = 72;
inline constexpr std::ptrdiff_t kAtTextCount = 168;
inline constexpr std::ptrdiff_t kAtTextLengths = 172;
inline constexpr std::ptrdiff_t kAtTexts = 192;
inline constexpr int kMaxIntegers = 12;
inline constexpr int kMaxReals = 12;
inline constexpr int kMaxTexts = 5;
inline constexpr std::size_t kTextLength = 80;

// The routine name, blank-padded or cut to 8 characters.
void setRoutineName(std::string_view name);
// The integer (real) count and values; values beyond 12 are not kept.
void setIntegers(std::initializer_list<std::int32_t> values);
void setReals(std::initializer_list<double> values);
// The text count, the lengths (80 each) and the texts, blank-padded or cut
// to 80; texts beyond 5 are not kept.
void setTexts(std::initializer_list<std::string_view> texts);
// The three counts set to 0.
void clearCounts();

}  // namespace kor::userprog::hostmsg
