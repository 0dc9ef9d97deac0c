// The library's own C++ interface of display settings readers: the state and
// helpers that the folder's routines share. The C interface is in
// geometry/geometry.h.
#pragma once

#include <cstddef>
#include <cstdint>

#include "geometry/geometry.h"
#include "geometry/font_data.h"

namespace kor::geom {
// The frame record of tcbgpd: kind, unit codes c1 to c5 (32-bit each), then
// fourteen 64-bit reals from byte 24.
inline constexpr std::size_t kFrameRecordBytes = 136;
}  // namespace kor::geom
