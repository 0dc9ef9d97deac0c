// The read-out accessors through which the host reads a finished output
// primitive list item by item. An item or run outside the list's counts,
// like an unknown kind, leaves the outputs as they were.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "common/entry.h"
#include "visualisation/list_reading.h"
#include "visualisation/visualisation.h"

namespace {

using namespace kor::vis;

float widthAt(const std::int32_t* w) { return static_cast<float>(realAt(w)); }

bool isText(std::int32_t kind) { return kind == 1; }

// A record of the list itself: a text's record, or a polyline's or
// contour's header; null for the value zone element and outside the list.
const std::int32_t* listRecord(std::int32_t kind, std::int32_t item) {
  return isText(kind) ? listTextRecord(item) : header(kind, item);
}

// The outputs of tcvcob from record R of KIND (the flags alone for none).
void basicOf(std::int32_t kind, const std::int32_t* r, float* width, std::int32_t* word,
             std::int32_t* flag1, std::int32_t* flag2, std::int32_t* flag3, std::int32_t* colour) {
  if (r == nullptr) {
    *flag1 = *flag1 != 2 ? 1 : 0;
    *flag2 = *flag2 > 0 ? 1 : 0;
    *flag3 = *flag3 != 1 ? 1 : 0;
    return;
  }
  *flag1 = r[1] != 2 ? 1 : 0;
  *flag2 = r[2] > 0 ? 1 : 0;
  *flag3 = r[3] != 1 ? 1 : 0;
  if (isText(kind)) {
    *width = widthAt(r + 18);
    *word = r[13];
    *colour = r[6];
  } else if (kind == 2) {
    *width = widthAt(r + 6);
    *word = r[5];
    *colour = r[4];
  } else {
    *width = widthAt(r + 10);
    *word = r[8];
    *colour = kind == 5 ? r[7] : r[5];
  }
}

void selectedOf(std::int32_t kind, const std::int32_t* r, std::int32_t* selected) {
  if (r == nullptr) return;
  if (isText(kind))
    *selected = r[4] == 2 ? 1 : 0;
  else if (kind == 2)
    *selected = r[8] == 2 ? 1 : 0;
  else
    *selected = 0;
}

// The entries for an item outside the list itself (the value zone element,
// or none), apart: an entry that reads an item of the list then calls
// nothing and keeps its arguments in the registers they came in.
[[gnu::noinline]] void basicOutsideList(std::int32_t kind, std::int32_t item, float* width,
                                        std::int32_t* word, std::int32_t* flag1,
                                        std::int32_t* flag2, std::int32_t* flag3,
                                        std::int32_t* colour) noexcept {
  basicOf(kind, isText(kind) ? textRecord(item) : nullptr, width, word, flag1, flag2, flag3, colour);
}

[[gnu::noinline]] void selectedOutsideList(std::int32_t kind, std::int32_t item,
                                           std::int32_t* selected) noexcept {
  selectedOf(kind, isText(kind) ? textRecord(item) : nullptr, selected);
}

}  // namespace

extern "C" {

KOR_API void tcvcod(const std::int32_t* kind, std::int32_t* count) KOR_ENTRY {
  const std::int32_t n = itemCount(*kind);
  if (n >= 0) *count = n;
} KOR_ENTRY_END_VOID

KOR_API void tcvcob(const std::int32_t* kind, const std::int32_t* item, float* width,
                    std::int32_t* word, std::int32_t* flag1, std::int32_t* flag2,
                    std::int32_t* flag3, std::int32_t* colour) KOR_ENTRY {
  const std::int32_t* r = listRecord(*kind, *item);
  if (r == nullptr) return basicOutsideList(*kind, *item, width, word, flag1, flag2, flag3, colour);
  basicOf(*kind, r, width, word, flag1, flag2, flag3, colour);
} KOR_ENTRY_END_VOID

KOR_API void tcvcoe(const std::int32_t* kind, const std::int32_t* item,
                    std::int32_t* selected) KOR_ENTRY {
  const std::int32_t* r = listRecord(*kind, *item);
  if (r == nullptr) return selectedOutsideList(*kind, *item, selected);
  selectedOf(*kind, r, selected);
} KOR_ENTRY_END_VOID

KOR_API void tcvcov(const std::int32_t* kind, const std::int32_t* item, std::int32_t* flagA,
                    std::int32_t* flagB) KOR_ENTRY {
  if (*kind < 3 || *kind > 5) return;
  const std::int32_t* r = header(*kind, *item);
  if (r == nullptr) return;
  *flagA = r[4] == 2 ? 1 : 0;
  *flagB = r[6] == 2 ? 1 : 0;
} KOR_ENTRY_END_VOID

KOR_API void tcvcoj(const std::int32_t* kind, const std::int32_t* item,
                    std::int32_t* key) KOR_ENTRY {
  const RunScalars& run = runScalars();
  SubTable keys;
  std::int32_t count;
  if (isText(*kind)) {
    keys = kTextKeys, count = run.textCount;
  } else if (*kind == 2) {
    keys = kPolylineKeys, count = run.polylineCount;
  } else if (*kind >= 3 && *kind <= 5) {
    keys = kContourKeys, count = run.contourCount;
  } else {
    return;
  }
  // An item beyond the count (the value zone element among them) takes the
  // key of the last item.
  const std::int32_t last = std::min(*item, count);
  if (last < 1) return;
  // Items that continue a key hold 0: the key is the nearest non-zero one
  // at or before the item.
  const std::int32_t* words = subTable(keys);
  std::int32_t found = 0;
  for (std::int32_t i = last - 1; i >= 0 && found == 0; --i) found = words[i];
  *key = found;
} KOR_ENTRY_END_VOID

KOR_API void tcvcoh(const std::int32_t* kind, const std::int32_t* item,
                    std::int32_t* runs) KOR_ENTRY {
  const std::int32_t n = runCountOf(*kind, *item);
  if (n >= 0) *runs = n;
} KOR_ENTRY_END_VOID

KOR_API void tcvcog(const std::int32_t* kind, const std::int32_t* item, const std::int32_t* run,
                    std::int32_t* code, std::int32_t* count) KOR_ENTRY {
  RunView r;
  if (!runOf(*kind, *item, *run, r)) return;
  *code = r.code;
  *count = r.count;
} KOR_ENTRY_END_VOID

KOR_API void tcvcoi(const std::int32_t* kind, const std::int32_t* item, const std::int32_t* run,
                    std::int32_t* count, double* values) KOR_ENTRY {
  RunView r;
  if (!runOf(*kind, *item, *run, r)) return;
  *count = r.count;
  std::memcpy(values, r.values, static_cast<std::size_t>(r.count) * sizeof(double));
} KOR_ENTRY_END_VOID

KOR_API void tcvcop(float* corners) KOR_ENTRY {
  // Kept in outline order 1, 3, 4, 2; read out as 2, 1, 3, 4.
  const Point2* placed = sessionContext().placedCorners;
  const Point2 order[4] = {placed[3], placed[0], placed[1], placed[2]};
  for (int k = 0; k < 4; ++k) {
    corners[2 * k] = static_cast<float>(order[k].x);
    corners[2 * k + 1] = static_cast<float>(order[k].y);
  }
} KOR_ENTRY_END_VOID

KOR_API void tcvcoa() KOR_ENTRY {
  endOutputList();
} KOR_ENTRY_END_VOID

}  // extern "C"
