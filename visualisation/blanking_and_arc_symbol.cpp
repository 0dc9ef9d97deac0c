// The two label-wide outlines that complete a label before it is placed:
// the blanking rectangle around the label box, inside which the host
// blanks the drawing out, and the arc symbol drawn over the value of an
// arc-length dimension. Both are in label coordinates; the placement moves
// them with the label.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/bytes.h"
#include "common/common.h"
#include "common/entry.h"
#include "geometry/geometry.h"
#include "host/syrcom.h"
#include "visualisation/geometry_run.h"
#include "visualisation/label_layout.h"
#include "visualisation/visualisation.h"

namespace {

using namespace kor::vis;
using namespace kor::vis::layout;

// Data level from which the blanking margin applies only around framed
// labels.
constexpr std::int32_t kFrameBlankLevel = 20;

// Word W (from 1) of the symbol-drawing record as a real or as a mode.
double recordReal(const unsigned char* record, int w) { return kor::get<double>(record, 4 * (w - 1)); }
std::int32_t recordMode(const unsigned char* record, int w) { return kor::get<std::int32_t>(record, 4 * (w - 1)); }

// A setting of the symbol-drawing record: its own length in mode 1, else
// the other real times the text height.
double setting(const unsigned char* record, int modeWord, int ownWord, double height) {
  return recordMode(record, modeWord) == 1 ? recordReal(record, ownWord) : recordReal(record, ownWord + 2) * height;
}

// Piece classes over which the arc symbol is laid.
constexpr std::int32_t kPlainText = 1, kOwnGaps = 6;
constexpr std::int32_t kArcSymbolFlagWord = 16;
constexpr std::int32_t kSymbolRecordBytes = 100;

}  // namespace

extern "C" {

KOR_API void tcvscv() KOR_ENTRY {
  if (word(labelLine(), kArcSymbolFlagWord) != 2) return;
  double height = -syrcom::tolerance(2);
  double low[2] = {0, 0}, high[2] = {0, 0};
  const std::int32_t g = groups();
  for (std::int32_t k = 1; k <= g; ++k) {
    const std::int32_t c = pieceClass(k);
    if (c != kPlainText && c != kOwnGaps) continue;
    const double* p = position(k);
    const double* m = metric(k);
    height = std::max(height, m[kBoxHeight]);
    const bool f = framed(k);
    const double x = f ? p[0] + m[kFrameAlong] : p[0], y = f ? p[1] + m[kFrameAcross] : p[1];
    const double hw = (f ? m[kFrameWidth] : m[kWidth]) / 2, hh = (f ? m[kFrameHeight] : m[kBoxHeight]) / 2;
    low[0] = std::min(low[0], x - hw);
    low[1] = std::min(low[1], y - hh);
    high[0] = std::max(high[0], x + hw);
    high[1] = std::max(high[1], y + hh);
  }
  unsigned char record[kSymbolRecordBytes] = {};
  tcbgyc(record);
  double radius = 0, centre[2] = {0, 0}, start = 0, end = 0;
  tcvscc(low, high, &height, record, &radius, centre, &start, &end);
  std::int32_t* out = workStore().at(kArcSymbolWord);
  setReal(out, 1, centre[0]);
  setReal(out, 3, centre[1]);
  setReal(out, 5, radius);
  setReal(out, 7, start);
  setReal(out, 9, end);
} KOR_ENTRY_END_VOID

KOR_API void tcvgom() KOR_ENTRY {
  const RunScalars& run = runScalars();
  double e = real(labelLine(), 21);
  if (run.dataLevel >= kFrameBlankLevel && sessionContext().frameBlank == 0) e = 2 * syrcom::tolerance(1);
  const double x0 = run.boxMinX - e, x1 = run.boxMaxX + e, y0 = run.boxMinY - e, y1 = run.boxMaxY + e;
  GeometryRun out(workStore().at(kBlankingWord), kBlankingWords);
  out.polyline({x0, y1, x1, y1, x1, y0, x0, y0, x0, y1});
  out.end();
} KOR_ENTRY_END_VOID

KOR_API void tcvscc(const double* lowerLeft, const double* upperRight, const double* height,
                    const unsigned char* record, double* radius, double* centre, double* startAngle,
                    double* endAngle) KOR_ENTRY {
  const double H = *height;
  const double x0 = lowerLeft[0], x1 = upperRight[0], y1 = upperRight[1];
  double length = 0;
  switch (recordMode(record, 21)) {
    case 1: length = recordReal(record, 1); break;
    case 2: length = recordReal(record, 3) * H; break;
    default: {
      const double shortest = setting(record, 24, 5, H), longest = setting(record, 25, 9, H);
      length = std::fmin(std::fmax(x1 - x0, shortest), longest);
      break;
    }
  }
  const double rise = setting(record, 22, 13, H), gap = setting(record, 23, 17, H);
  *radius = 0;
  centre[0] = centre[1] = 0;
  *startAngle = *endAngle = 0;
  // Three points in line have no circle through them: no arc.
  if (rise == 0) return;
  const double xm = (x0 + x1) / 2, base = y1 + gap;
  const double a[2] = {xm - length / 2, base}, b[2] = {xm + length / 2, base};
  // The centre lies on the middle vertical, as far below the apex as the
  // ends are from it.
  const double below = (rise * rise - length * length / 4) / (2 * rise);
  centre[0] = xm;
  centre[1] = base + below;
  *radius = std::hypot(a[0] - centre[0], a[1] - centre[1]);
  tcvoag(centre, b, startAngle);
  tcvoag(centre, a, endAngle);
} KOR_ENTRY_END_VOID

}  // extern "C"
