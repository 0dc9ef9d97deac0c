// The interruptions (gaps) of a dimension's attachment lines: one list for
// all lines, each gap naming the position of its line in the stored end
// numbers. One body adds gaps to a line, removes all of a line's gaps,
// counts them, or counts them and hands their points back in list order.
#include <cstdint>
#include <cstring>

#include "common/entry.h"
#include "common/work_area.h"
#include "element/create/annotation_work_record.h"
#include "element/create/restore_guard.h"
#include "element/properties/attachment_line_access.h"
#include "element/properties/element_properties.h"

namespace {

using namespace kor::element::attachment;
using kor::element::failAt;

constexpr std::int32_t kChain[] = {41, 42, 130};
// Each enumerator is an index into kChain, so both must keep the same order: kFieldAccess picks
// 42, for instance.
enum Exit { kListRead, kFieldAccess, kGuard };

enum Selector : std::int32_t { kAdd = 1, kDelete = 2, kCount = 3, kList = 4 };

// Builds a one-entry chain, so a refusal carries its own number and message instead of an exit of
// kChain.
std::int32_t refuse(std::int32_t* status, std::int32_t number, const char* message) {
  const std::int32_t chain[] = {number};
  return failAt(status, chain, 0, message);
}

// The callers pass null for what their selector does not use: added and given are read only for
// kAdd, count is set for kCount and kList, and segments is filled only for kList.
std::int32_t interruptions(Selector selector, const std::int32_t* element, const std::int32_t* endNumber,
                           const std::int32_t* added, const double* given, std::int32_t* count,
                           double* segments, std::int32_t* status) {
  *status = 0;
  if (!classIs(element, 2, status)) return failAt(status, kChain, kGuard);
  std::int32_t numbers[kDimensionLines] = {}, c = 0;
  if (!readField(element, "LDRNUM", kInteger, kDimensionLines, numbers, status, &c))
    return failAt(status, kChain, kFieldAccess);
  std::int32_t p = 0;
  // p is a 1-based position, and 0 means not found. The first match wins: with stored numbers {7,
  // 4}, end number 4 gives p = 2. Gaps are tagged with p, not with the end number itself.
  for (std::int32_t k = 1; k <= c && k <= kDimensionLines && p == 0; ++k)
    if (numbers[k - 1] == *endNumber) p = k;
  if (p == 0) return refuse(status, 1, "LE NUMERO D'ORDRE DEMANDE N'EXISTE PAS");
  const std::int32_t nb = selector == kAdd ? *added : 0;
  if (selector == kAdd && nb < 1) return refuse(status, 1, "PROBLEME NBSEGM");
  std::int32_t m = 0;
  if (!readField(element, "LNBINT", kInteger, 1, &m, status)) return failAt(status, kChain, kFieldAccess);
  // A count that no list can hold is the block's fault, not a size to take.
  if (m < 0 || m > (INT32_MAX / 5) - nb) return failAt(status, kChain, kListRead);
  // The check above keeps 5 * total, and so every smaller product below, within 32 bits.
  const std::int32_t total = m + nb;
  // 4T reals, then T LATINT and T LSGINT words: 5T 64-bit words.
  auto& record = kor::element::annotationWorkRecord();
  // The buffer's size is counted in 32-bit words, hence the halving for 64-bit ones.
  kor::WorkArea list(record.valueBuffer, kor::element::kValueBufferWords / 2, kor::WorkArea::kWords64);
  if (!list.reserve(5 * total)) return refuse(status, 3, "ERREUR ALTES ");
  double* xy = list.as<double>();
  // With total = 3, the points fill doubles 0 to 11, and the two integer arrays share doubles 12
  // to 14.
  std::int32_t* line = reinterpret_cast<std::int32_t*>(xy + 4 * total);
  std::int32_t* segmentWord = line + total;
  // An empty list is not read. A short delivery fails, since points and line tags are matched by
  // index.
  if (m >= 1) {
    std::int32_t gotXY = 0, gotLine = 0;
    if (!readField(element, "LPTINT", kReal, 4 * m, xy, status, &gotXY) ||
        !readField(element, "LATINT", kInteger, m, line, status, &gotLine) || gotXY != 4 * m || gotLine != m)
      return failAt(status, kChain, kListRead);
  }
  // Both reading selectors leave here, before anything is written. For kList the caller's array
  // needs four doubles for each gap found.
  if (selector == kCount || selector == kList) {
    std::int32_t found = 0;
    for (std::int32_t k = 0; k < m; ++k) {
      if (line[k] != p) continue;
      if (selector == kList) std::memcpy(segments + 4 * found, xy + 4 * k, 4 * sizeof(double));
      ++found;
    }
    *count = found;
    return 0;
  }
  std::int32_t kept = m;
  // New gaps go behind the stored ones, in the room reserved through nb.
  if (selector == kAdd) {
    std::memcpy(xy + 4 * m, given, sizeof(double) * 4 * static_cast<std::size_t>(nb));
    for (std::int32_t j = 0; j < nb; ++j) line[m + j] = p;
    kept = total;
  } else {
    kept = 0;
    // Compacts in place: kept never passes k, so no unread gap is overwritten. Deleting p = 1 from
    // tags {1, 2, 1} moves the second gap to the front and leaves kept = 1.
    for (std::int32_t k = 0; k < m; ++k) {
      if (line[k] == p) continue;
      std::memmove(xy + 4 * kept, xy + 4 * k, 4 * sizeof(double));
      line[kept++] = line[k];
    }
  }
  for (std::int32_t k = 0; k < kept; ++k) segmentWord[k] = 1;
  // Made only once all reads and checks have passed; a return without keep puts the element back.
  kor::element::RestoreGuard guard(*element);
  if (!writeField(element, "LNBINT", kInteger, 1, &kept, status)) return failAt(status, kChain, kFieldAccess);
  // When the last gap goes, only the zero count is written; reads take their length from LNBINT,
  // so old entries are ignored.
  if (kept >= 1 && (!writeField(element, "LATINT", kInteger, kept, line, status) ||
                    !writeField(element, "LPTINT", kReal, 4 * kept, xy, status) ||
                    !writeField(element, "LSGINT", kInteger, kept, segmentWord, status)))
    return failAt(status, kChain, kFieldAccess);
  return guard.keep(0);
}

}  // namespace

extern "C" KOR_API std::int32_t tcgmbl(const std::int32_t* element, const std::int32_t* endNumber,
                                       const std::int32_t* count, const double* segments,
                                       std::int32_t* status) KOR_ENTRY {
  return interruptions(kAdd, element, endNumber, count, segments, nullptr, nullptr, status);
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcgdbl(const std::int32_t* element, const std::int32_t* endNumber,
                                       std::int32_t* status) KOR_ENTRY {
  // A line without gaps is no error: the list is written back with the same gaps.
  return interruptions(kDelete, element, endNumber, nullptr, nullptr, nullptr, nullptr, status);
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcglbl(const std::int32_t* element, const std::int32_t* endNumber,
                                       std::int32_t* count, std::int32_t* status) KOR_ENTRY {
  // The count tells a caller how large an array tcgsbl will need.
  return interruptions(kCount, element, endNumber, nullptr, nullptr, count, nullptr, status);
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcgsbl(const std::int32_t* element, const std::int32_t* endNumber,
                                       std::int32_t* count, double* segments, std::int32_t* status) KOR_ENTRY {
  return interruptions(kList, element, endNumber, nullptr, nullptr, count, segments, status);
} KOR_ENTRY_END
