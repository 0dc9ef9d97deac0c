// Locating the items of a finished output primitive list for the read-out
// accessors. Every look-up answers null for an item or run outside the
// list's counts.
#pragma once

#include <cstdint>

#include "visualisation/output_list.h"

namespace kor::vis {

// Number of items of a kind (1 texts, with the value zone element; 2
// polylines; 3, 4, 5 contours); -1 for any other kind.
std::int32_t itemCount(std::int32_t kind);
// The 42-word record of text I (the value zone element's record for text
// count + 1 when it is present).
const std::int32_t* textRecord(std::int32_t i);
bool isValueZone(std::int32_t i);
// Header of polyline or contour I of KIND.
const std::int32_t* header(std::int32_t kind, std::int32_t i);
// Character block of text I of the list (not the value zone element).
const std::int32_t* characterBlock(std::int32_t i);
// Run J of item I: its code, value count and values.
struct RunView {
  std::int32_t code = 0;
  std::int32_t count = 0;
  const double* values = nullptr;
};
bool runOf(std::int32_t kind, std::int32_t i, std::int32_t j, RunView& run);
// Run count of item I (-1 outside the list).
std::int32_t runCountOf(std::int32_t kind, std::int32_t i);
// The values of the list's curve runs that hold P, from P to their end;
// -1 when P lies in none of them.
std::int64_t curveValuesFrom(const void* p);

}  // namespace kor::vis
