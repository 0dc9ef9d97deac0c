// The dispatchers of the component builders. Until the builders exist a
// dispatcher builds nothing and answers 0.
#include "common/entry.h"
#include "visualisation/dimension_line_records.h"

namespace {

std::int32_t noBuilder(std::int32_t* segments, std::int32_t* arcs, std::int32_t* curves) {
  *segments = *arcs = *curves = 0;
  return 0;
}

}  // namespace

extern "C" KOR_API std::int32_t tcvc1p(const std::int32_t*, std::int32_t* segments, std::int32_t* arcs,
                                       std::int32_t* curves, double*, double*, double*,
                                       std::int32_t*) KOR_ENTRY {
  return noBuilder(segments, arcs, curves);
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcvc2p(const std::int32_t*, std::int32_t* segments, std::int32_t* arcs,
                                       std::int32_t* curves, double*, double*, double*,
                                       std::int32_t*) KOR_ENTRY {
  return noBuilder(segments, arcs, curves);
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcvc3p(const std::int32_t*, std::int32_t* segments, std::int32_t* arcs,
                                       std::int32_t* curves, double*, double*, double*,
                                       std::int32_t*) KOR_ENTRY {
  return noBuilder(segments, arcs, curves);
} KOR_ENTRY_END
