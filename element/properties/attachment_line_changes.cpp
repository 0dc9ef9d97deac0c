// Changes of a dimension's two attachment lines, twins of the readers: the
// geometry (end points, directions, stored points, arc data) and the codes,
// lengths, segment cases and segment flags. The caller's lines are matched
// to the stored ones through the end number of its first line. Everything
// is read and checked before the first write, and a failed write puts the
// element back as it was.
#include <climits>
#include <cstdint>
#include <cstring>

#include "common/entry.h"
#include "element/create/restore_guard.h"
#include "element/properties/attachment_line_access.h"
#include "element/properties/element_properties.h"

namespace {

using namespace kor::element::attachment;
using kor::element::calleeFailed;
using kor::element::failAt;

constexpr std::int32_t kChain[] = {1, 41, 42};
enum Exit { kGuard, kRead, kWrite };

std::int32_t refuse(std::int32_t* status, const char* message) {
  const std::int32_t chain[] = {1};
  return failAt(status, chain, 0, message);
}

// The stored lines and the place of each of the caller's lines among them.
struct LineOrder {
  std::int32_t stored = 0;  // M
  std::int32_t taken = 0;   // lines of the caller that are used
  std::int32_t order[kDimensionLines] = {};
};

// Reads M and the stored end numbers, checks the caller's line count N
// (exactly M when SAMECOUNT) and builds the order; answers 0 or the
// routine's failure.
std::int32_t lineOrder(const std::int32_t* element, std::int32_t n, std::int32_t endNumber, bool sameCount,
                       LineOrder* out, std::int32_t* status) {
  if (!classIs(element, 2, status)) return failAt(status, kChain, kGuard);
  std::int32_t m = 0, numbers[kDimensionLines] = {};
  if (!readField(element, "LNBLAT", kInteger, 1, &m, status) ||
      !readField(element, "LDRNUM", kInteger, kDimensionLines, numbers, status))
    return failAt(status, kChain, kRead);
  // The order is built for two lines only: a third would go past it.
  if (n < 1 || n > m || (sameCount && n != m) || m > kDimensionLines) return refuse(status, "NOMBRE DE LDR");
  const bool inOrder = endNumber == numbers[0];
  if (m == 1 && !inOrder) return refuse(status, "NUMERO D ORDRE");
  out->stored = m;
  out->taken = n;
  out->order[0] = inOrder ? 1 : 2;
  out->order[1] = inOrder ? 2 : 1;
  return 0;
}

}  // namespace

extern "C" KOR_API std::int32_t tcgmgg(const std::int32_t* element, const std::int32_t* segmentType,
                                       const std::int32_t* count, const std::int32_t* endNumbers,
                                       const std::int32_t* endPoints, const double* startXY,
                                       const double* endXY, const double* arcs,
                                       const std::int32_t* directions, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  LineOrder o;
  if (lineOrder(element, *count, endNumbers[0], true, &o, status) != 0) return 1;
  const std::int32_t n = o.stored;
  std::int32_t selected[kDimensionLines] = {}, gaps[kDimensionLines] = {};
  double xy[2 * kDimensionLines] = {}, arc[2 * kDimensionLines] = {};
  const bool arcsToo = *segmentType == 2;
  for (std::int32_t k = 0; k < n; ++k) {
    const std::int32_t i = o.order[k] - 1;
    selected[i] = endPoints[k];
    gaps[i] = directions[k];
    std::memcpy(xy + 2 * i, (directions[k] == 1 ? startXY : endXY) + 2 * k, 2 * sizeof(double));
    if (arcsToo) std::memcpy(arc + 2 * i, arcs + 2 * k, 2 * sizeof(double));
  }
  kor::element::RestoreGuard guard(*element);
  if (!writeField(element, "LDRSEL", kInteger, n, selected, status) ||
      !writeField(element, "LPTGAP", kInteger, n, gaps, status) ||
      !writeField(element, "LXYLAT", kReal, 2 * n, xy, status) ||
      (arcsToo && !writeField(element, "LXYLAC", kReal, 2 * n, arc, status)))
    return failAt(status, kChain, kWrite);
  return guard.keep(0);
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcgmgv(const std::int32_t* element, const std::int32_t* count,
                                       const std::int32_t* endNumber, const std::int32_t* cases,
                                       const std::int32_t* firstCodes, const double* firstLengths,
                                       const std::int32_t* secondCodes, const double* secondLengths,
                                       const std::int32_t* segmentFlags, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  LineOrder o;
  if (lineOrder(element, *count, *endNumber, false, &o, status) != 0) return 1;
  const std::int32_t n = o.taken;
  // Codes that packing would carry into the other code of the line.
  for (std::int32_t k = 0; k < n; ++k)
    if (firstCodes[k] < 0 || firstCodes[k] > 3 || secondCodes[k] < 0 || secondCodes[k] > INT32_MAX / 3)
      return refuse(status, "CODE DE LIGNE D'ATTACHE INCORRECT");

  // Everything read before the first write.
  std::int32_t packed[kDimensionLines] = {}, found = 0;
  if (!readField(element, "LGALAT", kInteger, kDimensionLines, packed, status, &found))
    return failAt(status, kChain, kRead);
  std::int32_t repacked[kDimensionLines] = {packed[0], packed[1]};
  for (std::int32_t k = 0; k < n; ++k) {
    const std::int32_t i = o.order[k] - 1;
    const std::int32_t m = packed[i] + 2;
    std::int32_t first = m % 3 + 1, second = m / 3;
    if (firstCodes[k] != 0) first = firstCodes[k];
    if (secondCodes[k] != 0) second = secondCodes[k];
    repacked[i] = 3 * (second - 1) + first;
  }
  double standardLength = 0;
  if (firstCodes[0] == 3 || (n == 2 && firstCodes[1] == 3)) {
    const std::int32_t one = 1;
    std::int32_t values = 0, kind = 0;
    if (calleeFailed(tcbrto(element, "SLOLDR", &kReal, &one, &standardLength, &values, &kind, status, 6), status))
      return failAt(status, kChain, kRead);
  }
  struct Graphic {
    double thickness = 0;
    std::int32_t colour = 0, lineType = 0, flag = 0;
  } graphic[kDimensionLines];
  const std::int32_t segments = 3;
  for (std::int32_t k = 0; k < n; ++k) {
    if (segmentFlags[k] == 0) continue;
    Graphic& g = graphic[k];
    if (calleeFailed(tcbrgr(element, &segments, &o.order[k], &g.thickness, &g.colour, &g.lineType, &g.flag, status),
                     status))
      return failAt(status, kChain, kRead);
  }

  kor::element::RestoreGuard guard(*element);
  auto fail = [&] { return failAt(status, kChain, kWrite); };
  for (std::int32_t k = 0; k < n; ++k) {
    const std::int32_t place[2] = {1, o.order[k]};
    if (cases[k] != 0 && !writeOccurrence(element, "LCASEG", kInteger, 2, place, &cases[k], status)) return fail();
  }
  if ((repacked[0] != packed[0] || repacked[1] != packed[1]) && found > 0 &&
      !writeField(element, "LGALAT", kInteger, found, repacked, status))
    return fail();
  for (std::int32_t k = 0; k < n; ++k) {
    if (firstCodes[k] == 0) continue;
    const double length = firstCodes[k] == 3 ? standardLength : firstLengths[k];
    if (!writeOccurrence(element, "LONLAT", kReal, 1, &o.order[k], &length, status)) return fail();
  }
  for (std::int32_t k = 0; k < n; ++k)
    if (secondCodes[k] != 0 && !writeOccurrence(element, "LONDEP", kReal, 1, &o.order[k], &secondLengths[k], status))
      return fail();
  for (std::int32_t k = 0; k < n; ++k) {
    if (segmentFlags[k] == 0) continue;
    const Graphic& g = graphic[k];
    if (calleeFailed(tcbmgr(element, &segments, &o.order[k], &g.thickness, &g.colour, &g.lineType, &segmentFlags[k],
                            status),
                     status))
      return fail();
  }
  return guard.keep(0);
} KOR_ENTRY_END
