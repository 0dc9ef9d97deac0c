// Read-out of one leader of the drawn element: its terminator symbol, line
// attributes, position and direction, the size of its symbol, and the piece
// of the dimension line or the element on which its end stands. Also the
// two on-piece tests the search uses and the pieces of a symbol's figure.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

#include "common/common.h"
#include "common/entry.h"
#include "common/failure_report.h"
#include "host/syrcom.h"
#include "visualisation/label_layout.h"
#include "visualisation/output_list.h"
#include "visualisation/readout.h"
#include "visualisation/terminator_symbols.h"
#include "visualisation/visualisation.h"

namespace {

using namespace kor::vis;
namespace ro = kor::vis::readout;

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr int kZeroLength = 1;      // tolerance word of a zero length
constexpr int kOnPieceAngle = 8;    // tolerance word of the on-piece angle test

// Symbol size by symbol code 0..14: the number of pieces (segments and
// circles) of the code's outline, the sum of the strokes and the closed
// parts of the shape. Code 14, two closed arrowheads in a row, is one
// polyline of eight points: seven pieces.
constexpr std::int32_t kSymbolSize[15] = {
    //  0  1  2  3  4  5  6  7  8  9 10 11 12 13 14
    0, 2, 3, 3, 3, 1, 1, 1, 1, 3, 3, 3, 2, 2, 7};

std::int32_t symbolSize(std::int32_t code) {
  return code >= 0 && code <= 14 ? kSymbolSize[code] : 0;
}

// A - B reduced into (-pi, pi].
double angleBetween(double a, double b) {
  double d = std::fmod(a - b, kTwoPi);
  if (d > std::numbers::pi) d -= kTwoPi;
  if (d <= -std::numbers::pi) d += kTwoPi;
  return d;
}

// Whether direction D runs along ANGLE, either way, within the on-piece
// angle tolerance.
bool alongEitherWay(double d, double angle) {
  const double tolerance = syrcom::tolerance(kOnPieceAngle);
  return std::fabs(angleBetween(d, angle)) <= tolerance ||
         std::fabs(angleBetween(d + std::numbers::pi, angle)) <= tolerance;
}

double reduced(double a) {
  double r = std::fmod(a, kTwoPi);
  if (r < 0) r += kTwoPi;
  return r;
}

// The search for the piece under the leader's end: the pieces of the
// dimension line (path 1) or the elements (path 2), from 1 on; every piece
// that holds the end is kept in PIECE, and the first whose sense agrees
// ends the walk. False when a read-out step failed (reported).
bool findPiece(const std::int32_t* element, std::int32_t path, const double* end, double angle,
               std::int32_t* piece, std::int32_t* status) {
  std::int32_t counts[8] = {}, step = 0;
  if (ro::failed(tcvanl(element, &counts[0], &counts[1], &counts[2], &counts[3], &counts[4], &counts[5],
                        &counts[6], &counts[7], &step),
                 &step)) {
    kor::reportCalleeFailure(status, kor::kCalleeFailed, "tcvanl", kor::kFamilyVisualisation, step);
    return false;
  }
  const std::int32_t count = path == 1 ? counts[2] : counts[1];
  for (std::int32_t i = 1; i <= count; ++i) {
    std::int32_t on = 2, sense = 2, kind = 0, word = 0, colour = 0, style = 0;
    double width = 0, g[6] = {};
    if (path == 1) {
      if (ro::failed(tcvadk(element, &i, &word, &width, &colour, &style, &kind, g, &step), &step)) {
        kor::reportCalleeFailure(status, kor::kCalleeFailed, "tcvadk", kor::kFamilyVisualisation, step);
        return false;
      }
      if (kind == 1) tcvgsl(g, g + 2, end, &angle, &on, &sense);
      if (kind == 2) tcvgsc(g + 4, g, g + 2, end, &angle, &on, &sense);
    } else {
      std::int32_t code = 0;
      if (ro::failed(tcvalg(element, &i, &code, &width, &colour, &style, &kind, g, &step), &step)) {
        kor::reportCalleeFailure(status, kor::kCalleeFailed, "tcvalg", kor::kFamilyVisualisation, step);
        return false;
      }
      // Word 4 of an element is its shape: 1 straight, 2 circular.
      if (kind == 1) tcvgsl(g, g + 2, end, &angle, &on, &sense);
      if (kind == 2) tcvgsc(g + 4, g, g + 2, end, &angle, &on, &sense);
    }
    if (on != 2) continue;
    *piece = i;
    if (sense == 2) break;
  }
  return true;
}

}  // namespace

extern "C" {

KOR_API void tcvgsl(const double* start, const double* end, const double* point, const double* angle,
                    std::int32_t* on, std::int32_t* sense) KOR_ENTRY {
  *on = 1;
  *sense = 1;
  double foot[2];
  tcvopl(start, end, point, foot);
  std::int32_t same = 0;
  tcvodf(foot, point, &same);
  if (same != 2) return;
  double length = 0, fromStart = 0, fromEnd = 0;
  tcvods(start, end, &length);
  tcvods(start, foot, &fromStart);
  tcvods(end, foot, &fromEnd);
  const double reach = length + syrcom::tolerance(kZeroLength);
  if (fromStart > reach || fromEnd > reach) return;
  *on = 2;
  const double direction = std::atan2(end[1] - start[1], end[0] - start[0]);
  if (alongEitherWay(direction, *angle)) *sense = 2;
} KOR_ENTRY_END_VOID

KOR_API void tcvgsc(const double* centre, const double* start, const double* end, const double* point,
                    const double* angle, std::int32_t* on, std::int32_t* sense) KOR_ENTRY {
  *on = 1;
  *sense = 1;
  double radius = 0;
  tcvods(centre, start, &radius);
  double onCircle[2];
  tcvopc(&radius, centre, point, onCircle);
  std::int32_t same = 0;
  tcvodf(onCircle, point, &same);
  if (same != 2) return;
  const double tolerance = syrcom::tolerance(kOnPieceAngle);
  const double a0 = reduced(std::atan2(start[1] - centre[1], start[0] - centre[0]));
  double a1 = reduced(std::atan2(end[1] - centre[1], end[0] - centre[0]));
  if (a1 <= a0) a1 += kTwoPi;
  double a = reduced(std::atan2(point[1] - centre[1], point[0] - centre[0]));
  if (a < a0 - tolerance) a += kTwoPi;
  if (a < a0 - tolerance || a > a1 + tolerance) return;
  *on = 2;
  // The tangent at the point, counter-clockwise: the point advanced by 10
  // along it.
  const double along[2] = {-std::sin(a), std::cos(a)}, ten = 10;
  double ahead[2];
  tcvoln(point, along, &ten, ahead);
  const double tangent = std::atan2(ahead[1] - point[1], ahead[0] - point[0]);
  if (alongEitherWay(tangent, *angle)) *sense = 2;
} KOR_ENTRY_END_VOID

KOR_API std::int32_t tcvayi(const std::int32_t* element, const std::int32_t* leader, std::int32_t* symbol,
                            double* width, std::int32_t* colour, std::int32_t* word4, std::int32_t* style,
                            double* points, std::int32_t* size, std::int32_t* path, std::int32_t* piece,
                            std::int32_t* status) KOR_ENTRY {
  *status = 0;
  if (*leader < 1 || *leader > ro::leaderRecords())
    return ro::refuseItem(status, "NUMERO DE LEADER INEXISTANT", *leader);
  const std::int32_t* record = ro::leaderRecord(*leader);
  const std::int32_t code = record[2] == INT32_MIN ? INT32_MAX : std::abs(record[2]);
  *symbol = code;
  *width = layout::real(record, 17);
  *colour = record[15];
  *word4 = record[3];
  *style = record[14];
  const double out[4] = {layout::real(record, 5), layout::real(record, 9), layout::real(record, 11),
                         layout::real(record, 13)};
  std::memcpy(points, out, sizeof out);
  *size = symbolSize(code);
  const std::int32_t type = runScalars().typeCode;
  const bool note = (type >= 11 && type <= 15) || type == 17 || type == 19;
  *path = note ? 2 : 1;
  *piece = 0;
  const double end[2] = {out[2], out[3]};
  if (!findPiece(element, *path, end, out[1], piece, status)) return 1;
  if (code == 0) {
    *width = 0;
    *colour = *word4 = *style = 0;
    points[0] = 0;
  }
  return 0;
} KOR_ENTRY_END

KOR_API void tcvayg(const std::int32_t* leader, const std::int32_t* piece, std::int32_t* code,
                    double* out) KOR_ENTRY {
  const std::int32_t records = std::min(std::max(descriptor(kSymbolDescriptor).count, 0), ro::leaderRecords());
  if (*leader < 1 || *leader > records) return;
  // The record's figure, ended where a group would pass the record.
  constexpr std::int32_t kValues = kSymbolWords / 2;
  double figure[kValues + 1] = {};
  std::memcpy(figure, recordTable(kSymbolDescriptor) + (*leader - 1) * kSymbolWords, kValues * sizeof(double));
  for (std::int32_t at = 0; at < kValues;) {
    std::int32_t group[2];
    std::memcpy(group, figure + at, sizeof group);
    if (group[0] < 1 || group[1] < 1 || at + 1 + group[1] > kValues) {
      figure[at] = 0;
      break;
    }
    at += 1 + group[1];
  }
  const std::int32_t mode = 2;
  std::int32_t count = 0;
  tcvcom(&mode, piece, &count, figure, code, out);
} KOR_ENTRY_END_VOID

}  // extern "C"
