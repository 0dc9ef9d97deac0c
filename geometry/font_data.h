// The library's own C++ interface of font data of graphic descriptions: the
// state and helpers that the folder's routines share. The C interface is in
// geometry/geometry.h.
#pragma once

#include <cstddef>
#include <cstdint>

#include "geometry/geometry.h"
#include "geometry/display_settings.h"

namespace kor::geom {
// The 88-byte font record: nine 64-bit reals r1..r9, the 8-character font
// name at bytes 72-79, then two 32-bit words A (byte 80) and B (byte 84).
inline constexpr std::size_t kFontRecordBytes = 88;
inline constexpr std::size_t kFontRecordNameOffset = 72;
inline constexpr std::size_t kFontRecordAOffset = 80;
inline constexpr std::size_t kFontRecordBOffset = 84;
}  // namespace kor::geom
