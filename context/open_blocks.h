// The library's own C++ interface of block-offset map and opening an
// annotation: the state and helpers that the folder's routines share. The C
// interface is in context/context.h.
#pragma once

#include <cstddef>
#include <cstdint>

#include "context/context.h"
#include "formats/block_model.h"

namespace kor::ctx {
// Which blocks the last opening found, and where GRPHBLOC's leader part
// starts (byte position in `data`, 0 without one). Entries of the map for
// a block not found are 0.
struct OpenBlocks {
  bool head = false, repr = false, txct = false, valu = false, text = false, grph = false,
       modl = false;
  std::int64_t leaderPart = 0;
};
OpenBlocks& openBlocks();
}  // namespace kor::ctx
