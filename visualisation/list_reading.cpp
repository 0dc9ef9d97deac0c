// Walking the sub-tables of the output primitive list.
#include "visualisation/list_reading.h"

#include <cstdint>

namespace kor::vis {

std::int64_t curveValuesFrom(const void* p) {
  const auto at = reinterpret_cast<std::uintptr_t>(p);
  for (const std::int32_t kind : {2, 3}) {
    const std::int32_t items = kind == 2 ? runScalars().polylineCount : runScalars().contourCount;
    for (std::int32_t i = 1; i <= items; ++i) {
      const std::int32_t runs = runCountOf(kind, i);
      for (std::int32_t j = 1; j <= runs; ++j) {
        RunView r;
        if (!runOf(kind, i, j, r) || r.code != kRunCurve) continue;
        const auto first = reinterpret_cast<std::uintptr_t>(r.values);
        const auto end = first + 8 * static_cast<std::uintptr_t>(r.count);
        if (at >= first && at < end) return static_cast<std::int64_t>((end - at) / 8);
      }
    }
  }
  return -1;
}

}  // namespace kor::vis
