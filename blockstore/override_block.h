// The library's own C++ interface of packed override block: the state and
// helpers that the folder's routines share. The C interface is in
// blockstore/blockstore.h.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "blockstore/blockstore.h"
#include "formats/block_model.h"
#include "formats/dictionary_rows.h"

namespace kor::ovr {

inline constexpr std::int32_t kOverblocCode = block::kOverCode;
inline constexpr std::int32_t kStatusNoOverbloc = 7;
inline constexpr std::int32_t kStatusBadImage = 8;

// Byte offset, within a standard record, of the element-parameter flag of
// occurrence `occ` of S-parameter `name` (one flag per occurrence for the
// array families, one per name otherwise); -1 when there is none.
int flagOffset(const char* name, int occ);
// Byte offset of the value of occurrence `occ` of `name`; -1 when unknown.
int valueOffset(const char* name, int occ);

// Values a walk of the field order calls for in each section (r8, t8, r4, i4,
// i2, i1, t1) under the parameter set's switches and its body's flags.
struct SectionCounts {
  std::int32_t n[7] = {};
};
SectionCounts demandedCounts();

// True when every field of the field order names a known parameter stored
// under its section's value type.
bool fieldOrderResolved();

// True when a packing of `body` (a standard record) under the parameter
// set's header copy and switches stores occurrence `occ` of `name`: the
// field order reaches it for this element and its flag is set in `body`.
bool storesValue(const unsigned char* body, const char* name, int occ);

// The fields a walk visits are kept with the switches, type and flag bytes
// they follow from, and worked out again when any of them differs. Forgets
// them, so that the next walk works them out afresh (for tests comparing a
// kept walk with a new one).
void forgetKeptWalk();

}  // namespace kor::ovr
