// Renumbering of note frame points, so that an attachment line or a
// terminator keeps to the same side of a note that is mirrored or flipped.
// Numbers of 1 or more change by the frame kind: 1 underline (3 points),
// 2 rectangle and 3 circle (9 points, 9 the centre), 4 GDT boxes (8 per
// box). tcvnum carries no box count, so kind 4 is renumbered through tcvnu2
// only.
#include <cstdint>

#include "common/common.h"
#include "common/entry.h"
#include "visualisation/session_context.h"
#include "visualisation/visualisation.h"
#include "visualisation/visualisation_run.h"

namespace {

constexpr std::int32_t kNewNumbering = 22;

std::int32_t underline(std::int32_t n, std::int32_t mode, bool flip, std::int32_t level) {
  if (n != 1 && n != 2) return n;  // 3 the middle; no further points
  const bool exchange = level < kNewNumbering
                            ? ((mode == 1 || mode == 2) && flip) || (mode == 4 && !flip)
                            : (mode == 1 || mode == 2 || mode == 4) && flip;
  return exchange ? 3 - n : n;
}

std::int32_t leftRight(std::int32_t n) {
  if (n < 5) return 5 - n;
  if (n == 5 || n == 7) return 12 - n;
  return n;
}

std::int32_t upDown(std::int32_t n) {
  if (n == 1 || n == 2) return 3 - n;
  if (n == 3 || n == 4) return 7 - n;
  if (n == 6 || n == 8) return 14 - n;
  return n;
}

std::int32_t rectangle(std::int32_t n, std::int32_t mode, bool flip) {
  if (n >= 9) return n;
  if (mode == 1 || mode == 2) return flip ? leftRight(n) : n;
  if (mode == 4) return flip ? upDown(n) : upDown(leftRight(n));
  return n;
}

std::int32_t circle(std::int32_t n, std::int32_t mode) {
  if (mode != 4 || n >= 9) return n;
  return n <= 4 ? n + 4 : n - 4;
}

// Every number of the boxes, 9 included (with two boxes or more it is the
// first corner of box 2); numbers past the last box stay.
std::int32_t boxes(std::int32_t n, std::int32_t mode, bool flip, std::int32_t count) {
  if (!(((mode == 1 || mode == 2) && flip) || (mode == 4 && !flip))) return n;
  const std::int64_t last = 8 * static_cast<std::int64_t>(count);
  if (n > last) return n;
  const std::int32_t m = (n - 1) % 8 + 1;
  if (m <= 4) return static_cast<std::int32_t>(last - n - 3);
  if (m == 5 || m == 7) return static_cast<std::int32_t>(last - n + 4);
  return n;
}

void renumber(const std::int32_t* mode, std::uint8_t* flip, const std::int32_t* kind,
              std::int32_t boxCount, const std::int32_t* count, std::int32_t* numbers) {
  const std::int32_t level = kor::vis::runScalars().dataLevel;
  if (kor::vis::placementContext().matrixSet != 1 && level >= kNewNumbering) {
    std::uint8_t upside = 0;
    tcvflp(flip, &upside);
  }
  const bool flipped = (*flip & 1) != 0;
  for (std::int32_t i = 0; i < *count; ++i) {
    std::int32_t& n = numbers[i];
    if (n < 1) continue;
    switch (*kind) {
      case 1: n = underline(n, *mode, flipped, level); break;
      case 2: n = rectangle(n, *mode, flipped); break;
      case 3: n = circle(n, *mode); break;
      case 4: n = boxCount > 0 ? boxes(n, *mode, flipped, boxCount) : n; break;
      default: break;
    }
  }
}

}  // namespace

extern "C" KOR_API void tcvnum(const std::int32_t* mode, std::uint8_t* flip, const std::int32_t* kind,
                               const std::int32_t* count, std::int32_t* numbers) KOR_ENTRY {
  const std::int32_t noBoxes = 0;
  renumber(mode, flip, kind, noBoxes, count, numbers);
} KOR_ENTRY_END_VOID

extern "C" KOR_API void tcvnu2(const std::int32_t* mode, std::uint8_t* flip, const std::int32_t* kind,
                               const std::int32_t* boxCount, const std::int32_t* count,
                               std::int32_t* numbers) KOR_ENTRY {
  renumber(mode, flip, kind, *boxCount, count, numbers);
} KOR_ENTRY_END_VOID
