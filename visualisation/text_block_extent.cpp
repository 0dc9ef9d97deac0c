// The extent of one text block outside a visualisation run: what the
// element interface asks for the width of a blank and the character
// spacing while it edits a label.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "common/common.h"
#include "common/entry.h"
#include "common/failure_report.h"
#include "common/work_area.h"
#include "context/context.h"
#include "geometry/font_data.h"
#include "geometry/geometry.h"
#include "host/syrcom.h"
#include "visualisation/visualisation.h"

namespace {

// The font record counted in 32-bit words from 1: word k at byte 4 (k - 1).
double realAtWord(const unsigned char* record, int word) { return kor::get<double>(record, 4 * (word - 1)); }

constexpr int kKind1Height = 13;    // r7
constexpr int kKind2Height = 7;     // r4
constexpr int kWidthRatio = 15;     // r8
constexpr int kSlant = 17;          // r9
constexpr int kKind1Factor = 11;    // r6
constexpr int kKind1Width = 9;      // r5
constexpr int kKind2Factor = 5;     // r3

constexpr std::int32_t kRecordUnits = 11;  // eight-byte units of the font record
constexpr int kZeroLength = 1;             // tolerance word of a zero length

std::int32_t fail(std::int32_t* status, std::int32_t code, const char* message,
                  const std::int32_t& calleeStatus) {
  return kor::reportFailure(status, code, message, kor::kFamilyVisualisation, kor::kCalleeFailed,
                            {kor::errInt("IER", calleeStatus)});
}

// Width of the measured text along the baseline: of the box that holds the
// font's extra spacing in box mode 1 (corners bottom-left, bottom-right,
// top-right, top-left), its top-right x less its top-left x.
double measuredWidth(const double (&outer)[8]) { return outer[4] - outer[6]; }

}  // namespace

extern "C" KOR_API std::int32_t tcvblc(const std::int32_t* count, const char* text,
                                       const std::int32_t* graphic, const double* scale,
                                       const std::int32_t* mode, const double* widthRatio,
                                       const double* slant, double* extent, double* spacing,
                                       std::int32_t* status, std::size_t textLength) KOR_ENTRY {
  *status = 0;
  std::int32_t step = 0;
  if (tctini(&step) != 0 || step != 0) return fail(status, 602, "ERREUR TCTINI", step);
  const std::int32_t unused = 0;
  step = 0;
  if (tctprj(&unused, &unused, &step) != 0 || step != 0)
    return fail(status, 603, "ERREUR TCTREA", step);
  step = 0;
  if (tcbdes(&step) != 0 || step != 0) return fail(status, 125, "ERREUR TCBDES", step);

  kor::WorkArea area(nullptr, 0, kor::WorkArea::kWords64, syrcom::data);
  if (!area.reserve(kRecordUnits)) return fail(status, 1, "ERREUR ALTES", step);
  auto* record = area.as<unsigned char>();
  step = 0;
  if (tcbgfd(graphic, record, &step) != 0 || step != 0) return fail(status, 105, "ERREUR TCBGFD", step);
  const std::int32_t kind = kor::get<std::int32_t>(record, kor::geom::kFontRecordBOffset);
  if (kind != 1 && kind != 2) return fail(status, 105, "ERREUR TCBGFD", step);
  const std::int32_t widthMode = kor::get<std::int32_t>(record, kor::geom::kFontRecordAOffset);
  char font[8];
  std::memcpy(font, record + kor::geom::kFontRecordNameOffset, sizeof font);
  const bool qxft = std::memcmp(font, "QXFT    ", sizeof font) == 0;

  const double ratio = *mode == 2 ? *widthRatio : realAtWord(record, kWidthRatio);
  const double s = *mode == 2 ? *slant : realAtWord(record, kSlant);

  double h = 0, factor = 0;
  if (kind == 1) {
    h = realAtWord(record, kKind1Height) * *scale;
    factor = realAtWord(record, kKind1Factor);
    if (widthMode == 2) {
      factor = 1.0;
    } else if (widthMode == 3) {
      const std::int32_t query = 1;
      std::int32_t one = 0, two = 0, codeSet = 0, metrics[7] = {};
      char nameOut[8], field[80];
      double sizes[2] = {};
      step = 0;
      if (cgqcfo(&query, font, nameOut, &one, &two, &codeSet, field, metrics, sizes, &step, 8, 8,
                 80) != 0 ||
          step != 0)
        return fail(status, 202, "ERREUR CGQCFO", step);
      // A text of no height has no width either, whatever the width asked.
      factor = h != 0 && sizes[1] != 0
                   ? sizes[0] / sizes[1] * (realAtWord(record, kKind1Width) * *scale / h)
                   : 0.0;
    }
  } else {
    h = realAtWord(record, kKind2Height) * *scale;
    factor = realAtWord(record, kKind2Factor);
  }
  if (std::fabs(s) > syrcom::tolerance(kZeroLength)) h /= std::cos(s);

  const std::int32_t primitiveKind = 3, alongPath = 1, centred = 3, onBaseline = 5;
  const double origin[2] = {0, 0}, sine = std::sin(s), unitScale = 1.0;
  double body[8] = {}, outer[8] = {};
  const auto measure = [&](std::int32_t boxMode) {
    step = 0;
    return cgqtxv(&primitiveKind, count, &alongPath, text, font, &h, &boxMode, &ratio, &factor,
                  &centred, &onBaseline, &alongPath, origin, &sine, &unitScale, body, outer, &step,
                  textLength, sizeof font) == 0 &&
           step == 0;
  };
  if (!measure(kind - 1)) return fail(status, 203, "ERREUR CGQTXV", step);
  if (kind == 2) {
    double width = measuredWidth(outer);
    if (!qxft) {
      if (!measure(0)) return fail(status, 203, "ERREUR CGQTXV", step);
      width = measuredWidth(outer);
    }
    extent[0] = width;
  } else if (!qxft) {
    extent[0] = measuredWidth(outer);
  }
  extent[1] = h;
  *spacing = ratio * h;
  return 0;
} KOR_ENTRY_END
