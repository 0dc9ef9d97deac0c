// The library's own C++ interface of parameter access by description path: the
// state and helpers that the folder's routines share. The C interface is in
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

namespace kor {
inline constexpr int kMaxPathLevels = 24;
}  // namespace kor
