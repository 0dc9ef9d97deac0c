// The drawn decorations of the label pieces once they are measured and
// aligned: the frame outline of every framed piece (with the two marks of a
// feature frame), the bar of every fraction and the lower, upper and middle
// lines a piece asks for. Each writes into its per-piece table of the
// character-metric area and widens the label box.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "common/entry.h"
#include "context/context.h"
#include "geometry/geometry.h"
#include "visualisation/geometry_run.h"
#include "visualisation/label_layout.h"
#include "visualisation/visualisation.h"

namespace {

using namespace kor::vis;
using namespace kor::vis::layout;

constexpr double kPi = 3.141592653589793;
constexpr std::int32_t kFeatureFrames = 13;  // annotation type whose rectangles carry marks

// The box only ever grows here, and fmin and fmax ignore a NaN operand, so a NaN extent leaves
// that side of the box as it was.
void widenLabelBox(double x0, double x1, double y0, double y1) {
  RunScalars& run = runScalars();
  run.boxMinX = std::fmin(run.boxMinX, x0);
  run.boxMaxX = std::fmax(run.boxMaxX, x1);
  run.boxMinY = std::fmin(run.boxMinY, y0);
  run.boxMaxY = std::fmax(run.boxMaxY, y1);
}

// The frame outline of piece g centred at (x, y), written into its 48-word
// frame record.
void frameOutline(std::int32_t g, double x, double y, GeometryRun& out) {
  const std::int32_t* d = frameDescription(g);
  const double* m = metric(g);
  const double fw = m[kFrameWidth], fh = m[kFrameHeight], H = m[kBoxHeight];
  const std::int32_t shape = word(d, 1), side = word(d, 4);
  const double top = y + fh / 2, bottom = y - fh / 2;
  switch (shape) {
    case 1:
    case 5: {
      // The first corner is repeated as the last point to close the outline; the other polygon
      // shapes do the same.
      out.polyline({x - fw / 2, top, x - fw / 2, bottom, x + fw / 2, bottom, x + fw / 2, top, x - fw / 2, top});
      if (runScalars().typeCode != kFeatureFrames) break;
      const double centre[2] = {x, y};
      std::int32_t code = 0;
      double marks[8] = {};
      // The marks are scaled by the height of the text box, H, not by the frame height fh.
      tcvdtf(&H, &fw, centre, &code, marks);
      if (code == 2) {
        out.polyline({marks[0], marks[1], marks[2], marks[3]});
        out.polyline({marks[4], marks[5], marks[6], marks[7]});
      }
      break;
    }
    case 2: {
      const double c = word(d, 5) == 1 ? real(d, 21) : real(d, 23) * H;
      // With one pointed end, x is the middle of the straight body and the point sticks out beyond
      // it. For fw = 10, c = 2 and side 1, a is 4 and the outline runs from x - 6 to x + 4. Its
      // middle is x - 1, which matches the offset -c / 2 that tcvmec stores.
      const double a = (fw - c) / 2;
      if (side == 1) {
        out.polyline({x - a, top, x - a - c, y, x - a, bottom, x + a, bottom, x + a, top, x - a, top});
      } else if (side == 2) {
        out.polyline({x - a, top, x - a, bottom, x + a, bottom, x + a + c, y, x + a, top, x - a, top});
      } else if (side == 3) {
        // With two points the outline is symmetric about x, so both cuts come off the width and
        // the tips lie at x ± fw / 2.
        const double b = (fw - 2 * c) / 2;
        out.polyline({x - b, top, x - fw / 2, y, x - b, bottom, x + b, bottom, x + fw / 2, y, x + b, top,
                      x - b, top});
      }
      break;
    }
    case 3: {
      // tcvmec has already added the cap radius to fw for a single rounded end, so 2 * e is the
      // straight length. For fw = 12 and fh = 4, r is 2 and e is 5, and side 1 spans x - 7 to x +
      // 5.
      const double r = fh / 2, e = (fw - r) / 2;
      if (side == 1) {
        // The arc ends at the lower corner where the polyline starts, and the polyline ends where
        // the arc began, so the two pieces join into one closed outline.
        out.arc(x - e, y, r, kPi / 2, 3 * kPi / 2);
        out.polyline({x - e, y - r, x + e, y - r, x + e, y + r, x - e, y + r});
      } else if (side == 2) {
        out.arc(x + e, y, r, -kPi / 2, kPi / 2);
        out.polyline({x + e, y + r, x - e, y + r, x - e, y - r, x + e, y - r});
      } else if (side == 3) {
        const double b = (fw - 2 * r) / 2;
        out.arc(x - b, y, r, kPi / 2, 3 * kPi / 2);
        out.polyline({x - b, y - r, x + b, y - r});
        out.arc(x + b, y, r, -kPi / 2, kPi / 2);
        out.polyline({x + b, y + r, x - b, y + r});
      }
      break;
    }
    case 4: out.arc(x, y, fh / 2, 0, 2 * kPi); break;
    case 6:
      // The point (x, y) is the centroid, two thirds of the height below the apex. With fh = 9 the
      // apex is at y + 6 and the base at y - 3; the middle of that span, y + 1.5, is the across
      // offset of tcvmec.
      out.polyline({x, y + 2 * fh / 3, x - fw / 2, y - fh / 3, x + fw / 2, y - fh / 3, x, y + 2 * fh / 3});
      break;
    case 7: out.polyline({x, top, x - fw / 2, y, x, bottom, x + fw / 2, y, x, top}); break;
    case 8:
      out.arc(x, y, fh / 2, 0, 2 * kPi);
      out.polyline({x - fh / 2, y, x + fh / 2, y});
      break;
    default: break;
  }
}

// Centre, half width and half height of a fraction's part: its frame when
// it is framed, else its text box.
struct PartBox {
  double x, y, halfWidth, halfHeight;
};
PartBox partBox(std::int32_t g) {
  const double* p = position(g);
  const double* m = metric(g);
  // The along and across offsets lead from the text centre to the middle of the frame's extent, so
  // one-sided or triangular frames are bounded correctly. The metrics must already be filled, as
  // tcvmen does.
  if (framed(g))
    return {p[0] + m[kFrameAlong], p[1] + m[kFrameAcross], m[kFrameWidth] / 2, m[kFrameHeight] / 2};
  return {p[0], p[1], m[kWidth] / 2, m[kBoxHeight] / 2};
}

// A standard length of the open annotation through the standard-length reader.
double standardLength(const char (&name)[7]) {
  // Zeros are set first so that a read which stores nothing yields a length of 0.
  double values[2] = {0, 0};
  tcbuva(name, values, 6);
  return values[0];
}

}  // namespace

extern "C" {

KOR_API void tcvdtf(const double* height, const double* frameWidth, const double* centre, std::int32_t* code,
                    double* marks) KOR_ENTRY {
  std::int32_t setting = 0;
  double d1 = 0, d2 = 0;
  tcbgde(&setting, &d1, &d2);
  *code = setting;
  // All eight values are cleared before the early return, so a setting other than 2 gives zeros
  // rather than old coordinates.
  std::fill(marks, marks + 8, 0.0);
  if (setting != 2) return;
  const double h = *height, half = *frameWidth / 2, x = centre[0], y = centre[1];
  // d1 is the inset from the frame edge and d2 the mark length, both as multiples of the height.
  // With h = 2, width 20, x = 0, d1 = 0.5 and d2 = 1, the marks run from -9 to -7 and from 7 to 9.
  const double mark1[4] = {x - half + d1 * h, y, x - half + d1 * h + d2 * h, y};
  const double mark2[4] = {x + half - d2 * h - d1 * h, y, x + half - d1 * h, y};
  std::copy(mark1, mark1 + 4, marks);
  std::copy(mark2, mark2 + 4, marks + 4);
} KOR_ENTRY_END_VOID

KOR_API void tcvfra() KOR_ENTRY {
  for (std::int32_t g = 1; g <= groups(); ++g) {
    if (!framed(g) || pieceClass(g) == kFractionBar) continue;
    const double* p = position(g);
    GeometryRun run(pieceFrame(g), kPieceFrameWords);
    frameOutline(g, p[0], p[1], run);
    run.end();
    // A shape or side that draws nothing has no extent, so it must not touch the label box.
    if (run.any()) widenLabelBox(run.minX(), run.maxX(), run.minY(), run.maxY());
  }
} KOR_ENTRY_END_VOID

KOR_API void tcvsgm() KOR_ENTRY {
  const std::int32_t count = groups();
  for (std::int32_t g = 1; g <= count; ++g) {
    if (pieceClass(g) != kFractionBar) continue;
    const std::int32_t u = word(piece(g), 37), v = word(piece(g), 38);
    // A bar needs both its parts among the label's pieces: without them it
    // stays without geometry.
    if (u < 1 || u > count || v < 1 || v > count) continue;
    // Pieces are taken in rising order, so an unframed part that is itself a bar contributes the
    // width and position stored below only if its number is lower than g.
    const PartBox a = partBox(u), b = partBox(v);
    const double left = std::fmin(a.x - a.halfWidth, b.x - b.halfWidth);
    const double right = std::fmax(a.x + a.halfWidth, b.x + b.halfWidth);
    // Half the clear distance between the facing edges. With centres at 10 and 0 and half heights
    // 2 and 3, the gap is 2.5 and the bar lies at 5.5, midway between the edges at 8 and 3. If the
    // parts overlap the gap is negative and the bar falls in the middle of the overlap.
    const double gap = (std::fabs(a.y - b.y) - a.halfHeight - b.halfHeight) / 2;
    const double y = a.y > b.y ? b.y + b.halfHeight + gap : a.y + a.halfHeight + gap;
    double* bar = fractionBar(g);
    bar[0] = left, bar[1] = y, bar[2] = right, bar[3] = y;
    widenLabelBox(left, right, y, y);
    double* m = metric(g);
    // Everything but the width becomes zero, so later users of this piece see a segment without
    // height or frame.
    std::fill(m, m + 8, 0.0);
    m[kWidth] = right - left;
    double* p = position(g);
    std::fill(p, p + 8, 0.0);
    p[0] = (left + right) / 2;
    p[1] = y;
  }
} KOR_ENTRY_END_VOID

KOR_API void tcvssr() KOR_ENTRY {
  const double lineGap = standardLength("SSTLSO");
  const double before = standardLength("SDAVST"), after = standardLength("SDARST");
  const double classSixExtension = standardLength("SDEPFC"), classSixGap = standardLength("SESPFC");
  for (std::int32_t g = 1; g <= groups(); ++g) {
    const std::int32_t c = pieceClass(g);
    if (c == kFractionBar) continue;
    const std::int32_t* record = piece(g);
    // Only the value 2 asks for a line; the three words are independent, so a piece may have
    // several.
    const bool lower = word(record, 14) == 2, upper = word(record, 15) == 2, middle = word(record, 16) == 2;
    if (!lower && !upper && !middle) continue;
    const double* p = position(g);
    const double* m = metric(g);
    const bool classSix = c == 6;
    const double gap = classSix ? classSixGap : lineGap;
    // Class 6 uses one extension at both ends, while other classes may extend differently before
    // and after the text.
    const double e1 = classSix ? classSixExtension : before, e2 = classSix ? classSixExtension : after;
    const double x0 = p[0] - m[kWidth] / 2 - e1, x1 = p[0] + m[kWidth] / 2 + e2;
    const double H = m[kBoxHeight], half = m[kHalfDifference];
    // Class 6 changes the gap of the lower line only. With p[1] = 0, H = 6, half = 1 and both gaps
    // 0.5, the lower line is at -4.5, the upper at 3.5 and the middle at -1.
    const double heights[3] = {p[1] - gap - H / 2 - half, p[1] + lineGap + H / 2, p[1] - half};
    const bool asked[3] = {lower, upper, middle};
    double* lines = pieceLine(g);
    for (int k = 0; k < 3; ++k) {
      if (!asked[k]) continue;
      // Each kind of line has a fixed slot of four doubles, in the order lower, upper, middle; the
      // slot of a line not asked for is left untouched.
      double* segment = lines + 4 * k;
      segment[0] = x0, segment[1] = heights[k], segment[2] = x1, segment[3] = heights[k];
      widenLabelBox(x0, x1, heights[k], heights[k]);
    }
  }
} KOR_ENTRY_END_VOID

}  // extern "C"
