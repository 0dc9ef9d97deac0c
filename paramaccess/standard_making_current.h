// The library's own C++ interface of making a standard current: the state and
// helpers that the folder's routines share. The C interface is in
// paramaccess/paramaccess.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "paramaccess/paramaccess.h"

namespace kor {

// The 2384 bytes of the CURSTATE item of a new current-state element.
const unsigned char* initialCurrentStateRecord();

// Descriptions that tcbcu2 chooses for a base standard: the number formats
// of UNMFAF (1, 1), (2, 1), (1, 2), (2, 2) and the tolerance description of
// both UNMDTE occurrences (16-character names once blank-padded).
struct BaseStandardDescriptions {
  const char* base;
  const char* numberFormats[4];
  const char* tolerance;
};
inline constexpr int kBaseStandardCount = 4;
extern const BaseStandardDescriptions kBaseStandardDescriptions[kBaseStandardCount];

}  // namespace kor
