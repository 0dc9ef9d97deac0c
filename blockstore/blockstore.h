// Annotation block store: locates, reads, writes, creates and copies the
// typed data blocks of an annotation element in the host model, packs and
// unpacks the override block, and loads descriptions and drafting standards.
#pragma once

#include <cstddef>
#include <cstdint>

// Each behaviour below has its own section; keep additions inside it.

// ==== Block model and block location =======================================

// ==== Parameter access by description path =================================

// ==== Current-state and standard parameter dictionaries ====================

// ==== Element block creation and description definition ===================

// ==== Loading descriptions and drafting standards ==========================

// ==== Block layouts ========================================================

// ==== Block rewriting ======================================================

// ==== Packed override block ================================================

extern "C" {
// Packs the element's own values of its standard's element parameters from
// the annotation parameter set into its OVERBLOC item (-99: into the system
// block's OVERBLOC in `data`). Result 1 when the host refuses the rewrite.
std::int32_t tctcom(const std::int32_t* key, std::int32_t* status);
// Unpacks the element's OVERBLOC over the current standard record. Result 1
// with status 7 when the element has no OVERBLOC, status 8 when the image
// does not fit its item or disagrees with the flags and switches.
std::int32_t tctdcp(const std::int32_t* key, std::int32_t* status);
}

namespace kor::ovr {

inline constexpr std::int32_t kOverblocCode = 161;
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

}  // namespace kor::ovr
