// Checks that every test and every fuzz input ends with: no misuse logged by
// the host, no guard word broken past any live chunk of `data`, no work
// area, pile or element list still held. Work areas that a process-wide
// cache keeps on purpose are given back first by resetting that cache, so no
// count is exempted.
#pragma once

#include <string>

#include "blockstore/blockstore.h"
#include "context/context.h"
#include "context/open_annotation.h"
#include "geometry/dimension_scratch.h"
#include "host/fixture.h"
#include "paramaccess/paramaccess.h"
#include "paramaccess/field_dictionary.h"
#include "blockstore/block_location.h"
#include "context/parameter_set.h"

namespace kor::test {

// Puts every process-wide cache that can keep work areas or positions in
// `data` back into its first-use state, handing back what it holds. Run
// before the host itself is reset, while the host still knows the areas.
inline void resetProcessCaches() {
  resetBlockNameCache();
  tcbinl();
  resetFieldPath();
  ctx::blockOffsetMap() = ctx::BlockOffsetMap{};
  ctx::headerState() = ctx::AnnotationHeaderState{};
  ctx::parameterSet() = ctx::AnnotationParameterSet{};
  geom::dimensionScratch() = geom::DimensionScratch{};
  geom::initialGeometryState() = geom::InitialGeometryState{};
}

// A fresh host for the next case of a test: the caches are given back
// first, while the host still knows their areas.
inline void freshHost() {
  resetProcessCaches();
  host::fixture::reset();
}

// What is wrong at the end of a run, one finding per line; empty when all
// is well. Leaves the caches reset.
inline std::string endOfRunFindings() {
  std::string found;
  for (const std::string& e : host::fixture::errors()) found += "host error: " + e + "\n";
  for (std::int64_t first : host::fixture::brokenGuardWords())
    found += "guard word broken after the chunk at data word " + std::to_string(first) + "\n";
  const std::size_t before = host::fixture::errors().size();
  resetProcessCaches();
  const auto& errors = host::fixture::errors();
  for (std::size_t i = before; i < errors.size(); ++i)
    found += "host error while resetting the caches: " + errors[i] + "\n";
  if (const std::size_t n = host::fixture::liveWorkAreas(); n != 0)
    found += std::to_string(n) + " work area(s) still held\n";
  if (const std::size_t n = host::fixture::livePiles(); n != 0)
    found += std::to_string(n) + " pile(s) still held\n";
  if (const std::size_t n = host::fixture::liveElementLists(); n != 0)
    found += std::to_string(n) + " element list(s) still held\n";
  return found;
}

}  // namespace kor::test
