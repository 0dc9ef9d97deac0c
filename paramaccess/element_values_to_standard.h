// The library's own C++ interface of carrying element values into the current
// standard: the state and helpers that the folder's routines share. The C
// interface is in paramaccess/paramaccess.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "paramaccess/paramaccess.h"

namespace kor {
inline constexpr int kKeptParameterCount = 123;
// The kept-parameter list: six-character S-names, in list order.
extern const char* const kKeptParameters[kKeptParameterCount];
}  // namespace kor
