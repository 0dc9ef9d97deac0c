// Lookup of an interface parameter by its eight-character external name (or
// its six-character internal name) and the program-wide occurrence list it
// hands out.
#pragma once

#include <cstdint>
#include <string_view>

namespace kor::userprog {

inline constexpr std::int32_t kOccurrenceListMax = 25;

// What the lookup found: the code (0 when not found), the value type, the
// number of occurrences and the list, cut to the capacity asked for.
struct LookupResult {
  std::int32_t code = 0;
  std::int32_t type = 0;
  std::int32_t count = 0;
  std::int32_t status = 0;  // 0 found, 1 list cut to the capacity, 2 not found
  std::int32_t occurrences[kOccurrenceListMax] = {};
};

// NAME is compared in its first eight characters, blank-padded. With
// INTERNALFIRST the internal names (padded with two blanks) are searched
// before the external names. CAPACITY is bounded by 25.
LookupResult lookupParameter(std::string_view name, std::int32_t capacity, bool internalFirst);

}  // namespace kor::userprog
