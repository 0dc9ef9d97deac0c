// The library's own C++ interface of the crowded dimension line: the steps
// of the component builders that it runs. The C interface is in
// visualisation/visualisation.h.
#pragma once

#include <cstdint>

namespace kor::vis::pending {
// The case of the current component (0 to 3: which of its ends reach the
// label frame). Until the reach-point case is wired here, 0.
using LineCase = std::int32_t (*)();
extern LineCase lineCase;
// Rebuilds the current component with the label beside it, the builder of
// side 1 or of the other side: counts and pieces as the dispatchers give
// them. Until the builders are wired here, nothing is built.
using BesideBuilder = std::int32_t (*)(const std::int32_t* element, std::int32_t side, std::int32_t* segments,
                                       std::int32_t* arcs, std::int32_t* curves, double* segmentSlot,
                                       double* arcSlot, double* realSlot, std::int32_t* status);
extern BesideBuilder besideBuilder;
}  // namespace kor::vis::pending
