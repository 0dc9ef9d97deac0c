// The label layout driver: the piece table, the note kind, the metrics, the
// alignment, the piece directions, the decorations, the label frame corners
// and, for the dimension types, the label anchor; with the label extents
// that place a label and the note kind of its frame.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "common/common.h"
#include "common/entry.h"
#include "common/failure_report.h"
#include "common/float_bounds.h"
#include "common/kept_turn.h"
#include "label/label.h"
#include "visualisation/label_layout.h"
#include "visualisation/piece_table.h"
#include "visualisation/visualisation.h"

namespace {

using namespace kor::vis;
using namespace kor::vis::layout;

constexpr std::int32_t kPositionSettingsLdemic = kPositionSettingsWord + 2;

// A box widened piece by piece from the label extent bounds.
struct Extent {
  double minX, maxX, minY, maxY;
  bool any = false;
  Extent() {
    const RunScalars& run = runScalars();
    minX = minY = run.extentHigh;
    maxX = maxY = run.extentLow;
  }
  void widen(double x0, double x1, double y0, double y1) {
    minX = kor::fminOf(minX, x0);
    maxX = kor::fmaxOf(maxX, x1);
    minY = kor::fminOf(minY, y0);
    maxY = kor::fmaxOf(maxY, y1);
    any = true;
  }
  // Width, height and the two corners; all 0 when no piece counted.
  void out(double* width, double* height, double* topLeft, double* bottomRight) const {
    if (!any) {
      *width = *height = 0;
      topLeft[0] = topLeft[1] = bottomRight[0] = bottomRight[1] = 0;
      return;
    }
    *width = maxX - minX;
    *height = maxY - minY;
    topLeft[0] = minX, topLeft[1] = maxY;
    bottomRight[0] = maxX, bottomRight[1] = minY;
  }
};

// Whether the piece of record P places a dimension's label; DATA_LEVEL is
// the run's.
bool placesLabel(const std::int32_t* p, std::int32_t dataLevel) {
  const std::int32_t c = word(p, 2);
  // Fraction bars and stacks (the classes above 16) are the ones most
  // often passed over: one compare settles them.
  if (c > 16) return false;
  if (c == 15 || c == 16) return true;
  if (c > 6) return false;
  return dataLevel < 14 || !(c >= 2 && c <= 5 && word(p, 39) == 1 &&
                             reinterpret_cast<const char*>(p + kPieceFixedWords)[0] == ' ');
}

// The metric and position records of the pieces, from the first of each.
struct PieceMetrics {
  double* metrics = metric(1);
  double* positions = position(1);
  double* m(std::int32_t g) const { return metrics + (g - 1) * (kMetricWords / 2); }
  double* p(std::int32_t g) const { return positions + (g - 1) * (kPositionWords / 2); }
};

}  // namespace

namespace kor::vis::layout {

// One pass for both answers: tcvvch writes neither piece classes nor frame
// words, so the blanking flag read after it is the one read here.
std::uint8_t checkVertical() noexcept {
  SessionContext& session = sessionContext();
  std::int32_t* line = labelLine();
  const std::int32_t code = word(line, 17);
  const bool type7 = runScalars().typeCode == 7;
  const bool reverse = code == 4 || (type7 && code == 3);
  if (reverse) setWord(line, 17, code - 2);
  session.verticalReverse = reverse ? 255 : 0;
  const PieceRecords pieces;
  const PieceMetrics records;
  const std::int32_t* f = font(1);
  const std::int32_t* record = pieces.first;
  // The pieces of a label mostly share one slant.
  kor::KeptTurn turn;
  bool unframed = false, framedStackHigh = false;
  const std::int32_t g = groups();
  for (std::int32_t k = 1; k <= g; ++k, record += pieces.size, f += kFontWords) {
    const std::int32_t c = word(record, 2);
    if (c <= 17) {
      if (word(record, 7) == 0) unframed = true;
    } else if (c == kStackHigh && word(record, 7) != 0) {
      framedStackHigh = true;
    }
    if (c == kFractionBar || isStackClass(c)) continue;
    double* p = records.p(k);
    turn.of(real(f, 17), p[3], p[2]);
    p[4] = reverse && c == kReversible ? -1.0 : 1.0;
    p[5] = 0;
  }
  return unframed && !framedStackHigh ? 255 : 0;
}

}  // namespace kor::vis::layout

extern "C" {

KOR_API void tcvllc(double* width, double* height, double* topLeft, double* bottomRight) KOR_ENTRY {
  Extent box;
  const std::int32_t g = groups();
  const PieceRecords pieces;
  const PieceMetrics records;
  const std::int32_t dataLevel = runScalars().dataLevel;
  const std::int32_t* record = pieces.first;
  for (std::int32_t k = 1; k <= g; ++k, record += pieces.size) {
    if (!placesLabel(record, dataLevel)) continue;
    const double* p = records.p(k);
    const double* m = records.m(k);
    box.widen(p[0] - m[kWidth] / 2, p[0] + m[kWidth] / 2, p[1] - m[kBoxHeight] / 2,
              p[1] + m[kBoxHeight] / 2);
  }
  if (box.any && workStore().word(kPositionSettingsLdemic) == 3) {
    for (std::int32_t k = 1; k <= g; ++k) {
      if (pieceClass(k) != kStackHigh || memberCount(k) != 2) continue;
      const std::int32_t m1 = members(k)[0], m2 = members(k)[1];
      if (m1 < 1 || m1 > g || m2 < 1 || m2 > g) break;
      const double bottom = position(m1)[1] - metric(m1)[kBoxHeight] / 2;
      const double top = position(m2)[1] + metric(m2)[kBoxHeight] / 2;
      const double middle = (bottom + top) / 2;
      if (box.maxY - middle >= middle - box.minY)
        box.minY = middle - (box.maxY - middle);
      else
        box.maxY = middle + (middle - box.minY);
      break;
    }
  }
  box.out(width, height, topLeft, bottomRight);
} KOR_ENTRY_END_VOID

KOR_API void tcvlli(double* width, double* height, double* topLeft, double* bottomRight) KOR_ENTRY {
  Extent box;
  const PieceRecords pieces;
  const PieceMetrics records;
  for (std::int32_t k = 1; k <= groups(); ++k) {
    const std::int32_t c = pieces.pieceClass(k);
    if (c == kFractionBar || isStackClass(c)) continue;
    const double* p = records.p(k);
    const double* m = records.m(k);
    const bool frame = pieces.framed(k);
    const double x = frame ? p[0] + m[kFrameAlong] : p[0];
    const double w = frame ? m[kFrameWidth] : m[kWidth];
    box.widen(x - w / 2, x + w / 2, p[1] - m[kBoxHeight] / 2, p[1] + m[kBoxHeight] / 2);
  }
  box.out(width, height, topLeft, bottomRight);
} KOR_ENTRY_END_VOID

KOR_API void tcvtno(std::int32_t* kind) KOR_ENTRY {
  *kind = 1;
  const bool note13 = runScalars().typeCode == 13;
  for (std::int32_t k = 1; k <= groups(); ++k) {
    const std::int32_t c = pieceClass(k);
    if (!(c == kStackHigh || (note13 && c == 17)) || !framed(k)) continue;
    const std::int32_t shape = word(frameDescription(k), 1);
    if (shape == 4 || shape == 8) *kind = 3;
    else if (shape >= 1 && shape <= 7) *kind = 2;
    return;
  }
} KOR_ENTRY_END_VOID

KOR_API void tcvvch() KOR_ENTRY { checkVertical(); } KOR_ENTRY_END_VOID

KOR_API std::int32_t tcvlib(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  SessionContext& session = sessionContext();
  std::memset(session.labelExtents, 0, sizeof session.labelExtents);
  session.noteKind[0] = session.noteKind[1] = session.noteKind[2] = 0;
  const RunScalars& run = runScalars();
  // A failed step leaves nothing held: both layout areas go back.
  auto failed = [status](const char* callee, std::int32_t step) {
    giveBackArea(kMetricDescriptor);
    giveBackArea(kLayoutDescriptor);
    return kor::reportCalleeFailure(status, kor::kCalleeFailed, callee, kor::kFamilyVisualisation, step);
  };
  std::int32_t step = 0;
  if (tcvmch(element, &step) != 0 || step != 0) return failed("tcvmch", step);
  const std::int32_t type = run.typeCode;
  if (type >= 12) {
    std::int32_t kind = 1;
    tcvtno(&kind);
    session.noteKind[kind - 1] = 255;
  }
  step = 0;
  if (tcvmen(element, &step) != 0 || step != 0) return failed("tcvmen", step);
  step = 0;
  if (tcvhnm(&step) != 0 || step != 0) return failed("tcvhnm", step);
  session.frameBlank = checkVertical();

  if (run.labelFlags[2] != 0) tcvfra();
  if (run.labelFlags[0] != 0) tcvsgm();
  if (run.labelFlags[1] != 0) tcvssr();
  if (session.display.sgomme == 2) {
    const std::int32_t level = run.dataLevel;
    const bool kind1 = session.noteKind[0] != 0;
    bool draw = type < 7;
    if (!draw && level < 17) draw = (type == 15 || type == 17 || type == 19) && kind1;
    if (!draw && level >= 17) {
      const std::int32_t read = 1;
      std::uint8_t flag = 0;
      tcvcor2(&read, &flag);
      draw = (type == 15 || (type == 17 && (flag & 1) != 0)) && kind1;
    }
    if (draw) tcvgom();
  }
  if (type == 2 && (run.subtype == 2 || run.subtype == 3)) tcvscv();
  tcvmlp();
  if (type >= 7) return 0;

  double width = 0, height = 0, topLeft[2], bottomRight[2];
  tcvllc(&width, &height, topLeft, bottomRight);
  // The label anchor with lengths in label units (mode 2).
  const std::int32_t mode = 2;
  const double extent[2] = {width, height};
  double point[2] = {0, 0}, centre[2] = {0, 0}, angle = 0, attachment[2] = {0, 0}, gap = 0,
         distance = 0, directions[6] = {};
  std::int32_t code = 5, leader = 1, arcSense = 1, angleReference = 3;
  std::uint8_t vertical = 0;
  step = 0;
  if (tcbgle(element, &mode, extent, point, &code, centre, &angle, &vertical, attachment, &gap,
             &distance, directions, &leader, &arcSense, &angleReference, &step) != 0 ||
      step != 0)
    return failed("tcbgle", step);
  std::int32_t* line = labelLine();
  setReal(line, 3, point[0]);
  setReal(line, 5, point[1]);
  setReal(line, 7, centre[0]);
  setReal(line, 9, centre[1]);
  setWord(line, 11, code);
  setReal(line, 19, angle);
  const double extents[6] = {width, height, topLeft[0], topLeft[1], bottomRight[0], bottomRight[1]};
  std::memcpy(session.labelExtents, extents, sizeof extents);
  return 0;
} KOR_ENTRY_END

}  // extern "C"
