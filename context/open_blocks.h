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
namespace detail {
extern OpenBlocks gOpenBlocks;
}  // namespace detail
inline OpenBlocks& openBlocks() { return detail::gOpenBlocks; }

// What the block-offset map's walk of the text-line element records found:
// whether an LGRAPH has bit 7 (a frame) or one of bits 0 to 2 (a line), and
// whether every record lies whole inside its block; `base` and `bytes` are
// the byte position in `data` and the length of the TXCTBLOC walked. `made`
// is set by the map and cleared by the opening once its style load has
// taken it, so it never outlives the opening that made it.
struct TextLineWalk {
  bool made = false;
  std::int64_t base = 0, bytes = 0;
  bool frame = false, line = false, whole = false;
};
TextLineWalk& textLineWalk();

// The style load of tcbstl; `walked`, when not null and made for the
// TXCTBLOC the load finds, stands for the load's own walk of its records.
std::int32_t loadStyle(std::int32_t key, const TextLineWalk* walked, std::int32_t* status);
}  // namespace kor::ctx
