// The interface parameter dictionary: the 382 annotation parameters that
// user programs reach by code (1 to 382) or by name, with the number of
// occurrences, the value type, the stored name, the conversion family and
// the external name of each. Constant data; nothing writes it.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace kor::userprog {

inline constexpr std::int32_t kParameterCodeMax = 382;
inline constexpr std::size_t kNameLength = 6;
inline constexpr std::size_t kExternalNameLength = 8;

// One row as it is written in the table (paramaccess-style six-character
// names; `external` empty where the external name is the internal name
// padded with two blanks).
struct InterfaceParameterRow {
  const char* internal;
  std::int32_t count;  // occurrences; 0 for a fixed occurrence list
  std::int32_t type;   // 4, 8, 11, 14, 18 or 26
  char family;         // '0'..'9', 'A'..'D'
  const char* external;
};

// Row of CODE (1..382); nullptr outside.
const InterfaceParameterRow* interfaceParameter(std::int32_t code);

// The eight-character external name of CODE, blank-padded; empty outside.
std::string_view externalName(std::int32_t code);

// The count column, read by the parameter engine and the group engine:
// the row's count (0 for a fixed list), -1 outside 1..382.
std::int32_t interfaceCount(std::int32_t code);

// The fixed occurrence list of a count-0 code; empty for every other code.
std::span<const std::int32_t> fixedOccurrences(std::int32_t code);

// Width in bytes of one occurrence of a value type: 1 for 1 and 11, 4 for
// 4 and 14, 8 for 8 and 18, 16 for 26; 0 for any other type.
constexpr std::int32_t occurrenceWidth(std::int32_t type) {
  switch (type) {
    case 1: case 11: return 1;
    case 4: case 14: return 4;
    case 8: case 18: return 8;
    case 26: return 16;
    default: return 0;
  }
}

}  // namespace kor::userprog
