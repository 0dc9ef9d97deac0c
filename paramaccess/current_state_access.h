// The library's own C++ interface of current-state and standard parameters by
// name: the state and helpers that the folder's routines share. The C interface
// is in paramaccess/paramaccess.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "paramaccess/paramaccess.h"

namespace kor {

// One row of the current-state record's layout: occurrence 1 at `offset`
// (0-based byte), `count` occurrences `step` bytes apart (step 0 for one).
struct CurrentStateField {
  const char* name;
  std::uint16_t offset;
  std::uint8_t type;
  std::uint8_t count;
  std::uint8_t step;
};
// The layout itself: kCurrentStateLayout, paramaccess/current_state_layout_table.h.
inline constexpr int kCurrentStateFieldCount = 171;

// The flat occurrence of a U-name addressed by two indices (i, j): the
// name's row length times (j - 1) plus i; 0 for a name without a two-index
// layout.
std::int32_t twoIndexOccurrence(std::string_view name, std::int32_t i, std::int32_t j);

}  // namespace kor
