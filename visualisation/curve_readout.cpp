// Reading out the curves and figures of the list: a curve run sampled into
// points, and a figure walked piece by piece.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "common/entry.h"
#include "visualisation/list_reading.h"
#include "visualisation/visualisation.h"

namespace {

using namespace kor::vis;

// Reads the two bytes at the lowest address as a signed number; memcpy does it without treating
// the double as another type. high16 takes the next two.
std::int32_t low16(const double* unit) {
  std::int16_t v;
  std::memcpy(&v, unit, sizeof v);
  return v;
}
std::int32_t high16(const double* unit) {
  std::int16_t v;
  std::memcpy(&v, reinterpret_cast<const unsigned char*>(unit) + 2, sizeof v);
  return v;
}

// Horner's rule with the constant term first: coefficients 1, 2, 3 at t = 2 give 3, then 8, then
// 17.
double polynomial(const double* c, std::int32_t m, double t) {
  double v = 0;
  for (std::int32_t k = m - 1; k >= 0; --k) v = v * t + c[k];
  return v;
}

// Longest figure the walk reads when it does not lie in the list.
constexpr std::int64_t kFigureValueLimit = 1 << 16;

}  // namespace

extern "C" {

// Walks the segment records from the first, since their lengths vary, and samples those in the
// span. Mode 2 writes points and box; any other mode only counts them, so a caller can size its
// array. The count is set at the very end and stays 0 on any early return.
KOR_API void tcvcos(const std::int32_t* mode, const double* curve, const double* span,
                    const std::int32_t* samples, std::int32_t* pointCount, float* points,
                    float* box) KOR_ENTRY {
  box[0] = 1e6f, box[1] = -1e6f, box[2] = 1e6f, box[3] = -1e6f;
  *pointCount = 0;
  // The values the curve may be read in: the rest of its run when it lies
  // in the list; else the curve's own record lengths bound the walk.
  const std::int64_t limit = curveValuesFrom(curve);
  const std::int64_t bound = limit >= 0 ? limit : INT64_MAX;
  if (bound < 1) return;
  const std::int32_t segmentCount = low16(curve);
  std::int32_t first = low16(span), last = high16(span);
  // A span counted past the last segment wraps once: with 5 segments, 7 to 8 becomes 2 to 3.
  if (first > segmentCount) first -= segmentCount, last -= segmentCount;
  if (last < first || first < 1 || last > segmentCount) return;
  const std::int32_t n = std::max(*samples, 0);
  std::int64_t at = 1;
  std::int32_t written = 0;
  for (std::int32_t s = 1; s <= last; ++s) {
    if (at >= bound) return;
    const std::int32_t length = low16(curve + at), m = high16(curve + at);
    if (m < 0 || at + 1 + 2 * static_cast<std::int64_t>(m) > bound) return;
    if (s >= first) {
      const double t0 = s == first ? span[1] : 0.0, t1 = s == last ? span[2] : 1.0;
      for (std::int32_t j = 0; j <= n; ++j) {
        // N counts steps, so each sampled segment gives n + 1 points; with n = 0 the start alone
        // is taken, which avoids a division by zero.
        const double t = n == 0 ? t0 : t0 + (t1 - t0) * j / n;
        const float x = static_cast<float>(polynomial(curve + at + 1, m, t));
        const float y = static_cast<float>(polynomial(curve + at + 1 + m, m, t));
        if (*mode == 2) {
          points[2 * written] = x;
          points[2 * written + 1] = y;
          box[0] = std::min(box[0], x), box[1] = std::max(box[1], x);
          box[2] = std::min(box[2], y), box[3] = std::max(box[3], y);
        }
        ++written;
      }
    }
    // The step covers at least the coefficients read, so a length of 0 cannot stall the walk.
    at += std::max<std::int64_t>(length, 1 + 2 * static_cast<std::int64_t>(m));
  }
  *pointCount = written;
} KOR_ENTRY_END_VOID

KOR_API void tcvcom(const std::int32_t* mode, const std::int32_t* piece, std::int32_t* pieceCount,
                    const double* figure, std::int32_t* code, double* out) KOR_ENTRY {
  const std::int64_t limit = curveValuesFrom(figure);
  const std::int64_t bound = limit >= 0 ? limit : kFigureValueLimit;
  std::int32_t total = 0;
  std::int64_t at = 0;
  while (at < bound) {
    std::int32_t groupCode, n;
    std::memcpy(&groupCode, figure + at, 4);
    std::memcpy(&n, reinterpret_cast<const unsigned char*>(figure + at) + 4, 4);
    if (groupCode < 1 || n < 1 || at + 1 + n > bound) break;
    const double* v = figure + at + 1;
    // Group 1 joins points: 8 values are 4 points, hence 3 pieces. Another group is one piece.
    const std::int32_t pieces = groupCode == 1 ? std::max(n / 2 - 1, 0) : 1;
    if (*mode != 1 && *piece > total && *piece <= total + pieces) {
      *code = groupCode;
      if (groupCode == 1) {
        const std::int32_t k = *piece - total - 1;
        const double p[6] = {v[2 * k], v[2 * k + 1], v[2 * k + 2], v[2 * k + 3], 0, 0};
        std::memcpy(out, p, sizeof p);
      } else if (n >= 5) {
        // Centre, radius and two angles become both end points followed by the centre.
        const double p[6] = {v[0] + v[2] * std::cos(v[3]), v[1] + v[2] * std::sin(v[3]),
                             v[0] + v[2] * std::cos(v[4]), v[1] + v[2] * std::sin(v[4]),
                             v[0], v[1]};
        std::memcpy(out, p, sizeof p);
      }
      return;
    }
    total += pieces;
    at += 1 + n;
  }
  // Outside mode 1, a piece number beyond the figure leaves the outputs untouched.
  if (*mode == 1) *pieceCount = total;
} KOR_ENTRY_END_VOID

}  // extern "C"
