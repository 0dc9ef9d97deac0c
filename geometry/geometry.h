// Annotation geometry: what the geometry subsystem serves to the annotation
// context and the label composition, built ahead of the rest of the
// subsystem.
#pragma once

#include <cstddef>
#include <cstdint>

// Each behaviour below has its own section; keep additions inside it.

// ==== Attached curves ======================================================

extern "C" {
// Length in words of the curve element's mathematical description (its data
// item 2). Status 0; result 1 when the item cannot be found.
std::int32_t tcblc1(const std::int32_t* element, std::int32_t* length, std::int32_t* status) noexcept;
// Copies the mathematical description (data item 2, as many words as the
// host reports, the length tcblc1 gives) into `description` and the first
// three words of the limitation block (data item 3) into `limits`. Result 1
// when either item is missing or the limitation block holds fewer than three
// words (nothing is copied then). The status is not changed.
std::int32_t tcblcu(const std::int32_t* element, std::uint64_t* description,
                    std::uint64_t* limits, std::int32_t* status) noexcept;
}

// ==== Font data of graphic descriptions ====================================

extern "C" {
// Font record of graphic description n. For n of 1 up to the graphic count
// the program-wide record is updated from entry n and copied out; for n of 0
// or less the record as last built is copied out. A number above the count,
// or a failed copy, reports "ERREUR CRCCOP TCBGFD" and answers 1 (status 0).
std::int32_t tcbgfd(const std::int32_t* number, unsigned char* record, std::int32_t* status) noexcept;
}
