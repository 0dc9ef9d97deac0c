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

namespace kor::ctx {
struct AnnotationParameterSet;
}  // namespace kor::ctx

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

// What a walk of the field order follows besides the flag bytes: the header
// copy and the switches (those of the parameter set, or of a style about to
// be loaded). `switches` holds ctx::kSwitchCount bytes.
struct WalkInputs {
  std::int32_t typeCode = 0, ltyslm = 0, lmorlm = 0, lmofun = 0, lmofun2 = 0;
  const std::uint8_t* switches = nullptr;
};
WalkInputs walkInputsOf(const ctx::AnnotationParameterSet& set);
// The counts a walk under INPUTS over BODY (a standard record) calls for.
SectionCounts demandedCounts(const WalkInputs& inputs, const unsigned char* body);

// The element's packed image, found and checked against what a walk under
// INPUTS over BODY calls for, before anything is changed (tctdcp's checks:
// its status and report on a refusal, result 1). `image` stays null for an
// element that holds no image yet.
struct PackedImage {
  const unsigned char* image = nullptr;
  std::int32_t counts[7] = {};
  std::uint32_t walk = 0;  // the kept walk the check was made with
};
std::int32_t checkImage(const std::int32_t* key, const WalkInputs& inputs, const unsigned char* body,
                        PackedImage& packed, std::int32_t* status);
// The checked image's values written into BODY at the places the walk
// gives. INPUTS are those CHECKIMAGE was given and BODY holds the flag bytes
// it was given (the same record, or a copy of it): the walk the check kept
// is used again unless another has been worked out since.
void unpackImage(const PackedImage& packed, const WalkInputs& inputs, unsigned char* body);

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
