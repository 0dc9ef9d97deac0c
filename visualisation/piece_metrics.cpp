// Measuring the label pieces: the character-metric area sized for the
// label, each text piece measured in its font (width factor, slant, minimum
// height, the widened symbols), and the size and centre offset of a piece's
// frame from its frame description.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>

#include "common/DrwFontServices.h"
#include "common/common.h"
#include "common/entry.h"
#include "common/failure_report.h"
#include "common/float_bounds.h"
#include "common/kept_turn.h"
#include "context/context.h"
#include "host/syrcom.h"
#include "visualisation/label_layout.h"
#include "visualisation/visualisation.h"

namespace {

using namespace kor::vis;
using namespace kor::vis::layout;

constexpr std::int32_t kAreaRefused = 1;
constexpr std::int32_t kFontFailed = 202;
constexpr std::int32_t kMeasureFailed = 203;
constexpr int kZeroLength = 1;

// Spread along x and along y of a box of four corners.
[[gnu::always_inline]] inline double spreadX(const double* box) {
  double lo = box[0], hi = box[0];
  for (int k = 1; k < 4; ++k) {
    lo = kor::fminOf(lo, box[2 * k]);
    hi = kor::fmaxOf(hi, box[2 * k]);
  }
  return hi - lo;
}
[[gnu::always_inline]] inline double spreadY(const double* box) {
  double lo = box[1], hi = box[1];
  for (int k = 1; k < 4; ++k) {
    lo = kor::fminOf(lo, box[2 * k + 1]);
    hi = kor::fmaxOf(hi, box[2 * k + 1]);
  }
  return hi - lo;
}

// Whether the one-character symbol of piece g in the "QXIS" font is drawn
// wider: annotation type 11, a first character among "slyzmp", not after a
// class-19 piece.
bool widenedSymbol(std::int32_t g, std::int32_t count, const char* fontName) {
  if (runScalars().typeCode != 11 || count != 1) return false;
  if (std::memcmp(fontName, "QXIS    ", 8) != 0) return false;
  if (g > 1 && pieceClass(g - 1) == kStackLow) return false;
  const char c = pieceText(g)[0];
  return std::strchr("slyzmp", c) != nullptr && c != '\0';
}

}  // namespace

namespace kor::vis {

// The natural width ratio of a legacy font: the first of its two
// characteristic sizes over the second. False when the font cannot be read.
bool fontWidthRatio(const char* fontName, double* ratio) {
  const std::int32_t mode = 1;
  char nameOut[8];
  char field[80];
  std::int32_t one = 0, two = 0, kind = 0, metrics[7] = {}, st = 0;
  double sizes[2] = {};
  if (cgqcfo(&mode, fontName, nameOut, &one, &two, &kind, field, metrics, sizes, &st, 8, 8, 80) != 0 ||
      st != 0 || sizes[1] == 0)
    return false;
  *ratio = sizes[0] / sizes[1];
  return true;
}

// Measures COUNT characters of TEXT as a label piece: the outer box (the
// text box of cgqtxv, which in box mode 1 holds the font's extra spacing)
// and the body box (its other box), four corners each. False when the
// measurement fails.
bool measureText(std::int32_t count, const char* text, std::size_t textLength, const char* fontName,
                 double height, std::int32_t boxMode, double spacing, double widthFactor,
                 std::int32_t pathCode, double slantSine, double* outer, double* body) {
  const std::int32_t kind = 3, horizontal = 3, vertical = 5;
  const double origin[2] = {0, 0}, unitScale = 1.0;
  std::int32_t st = 0;
  return cgqtxv(&kind, &count, origin, text, fontName, &height, &boxMode, &spacing, &widthFactor,
                &horizontal, &vertical, &pathCode, origin, &slantSine, &unitScale, body, outer, &st,
                textLength, 8) == 0 &&
         st == 0;
}

}  // namespace kor::vis

namespace {

// The fonts of one measuring of a label: each legacy font name resolved
// once (as cgqcfo and cgqtxv resolve it), for all the pieces in that font. Nothing
// the resolution reads (the current set, the visualisation context, the
// font catalogue) changes while the pieces are measured; the table lives
// for one measuring only.
class LabelFonts {
 public:
  LabelFonts() = default;
  LabelFonts(const LabelFonts&) = delete;
  LabelFonts& operator=(const LabelFonts&) = delete;
  ~LabelFonts() {
    for (std::size_t k = 0; k < used_; ++k) entry(k).~Entry();
  }
  struct Entry {
    char name[8];
    kor::fonts::TextFont font;
    bool ratioRead = false, ratioOk = false;
    double ratio = 0;
  };
  // The entry of an eight-byte font name; null when the table is full
  // (the caller then asks the font services itself).
  Entry* find(const char* name) {
    for (std::size_t k = 0; k < used_; ++k)
      if (std::memcmp(entry(k).name, name, 8) == 0) return &entry(k);
    if (used_ == kEntries) return nullptr;
    Entry& e = *new (room_[used_]) Entry;
    ++used_;
    std::memcpy(e.name, name, 8);
    kor::fonts::resolveTextFont(name, 8, e.font);
    return &e;
  }
  bool ratio(const char* name, double* out) {
    Entry* e = find(name);
    if (e == nullptr) return kor::vis::fontWidthRatio(name, out);
    if (!e->ratioRead) {
      e->ratioOk = kor::fonts::widthRatio(e->font, &e->ratio);
      e->ratioRead = true;
    }
    if (e->ratioOk) *out = e->ratio;
    return e->ratioOk;
  }
  bool measure(std::int32_t count, const char* text, std::size_t textLength, const char* name,
               double height, std::int32_t boxMode, double spacing, double widthFactor,
               std::int32_t pathCode, double slantSine, double* outer, double* body) {
    Entry* e = find(name);
    if (e == nullptr)
      return kor::vis::measureText(count, text, textLength, name, height, boxMode, spacing,
                                   widthFactor, pathCode, slantSine, outer, body);
    // Horizontal mode 3 and vertical mode 5 at the origin, as measureText
    // asks cgqtxv.
    constexpr std::int32_t kHorizontal = 3, kVertical = 5;
    return kor::fonts::measureText(e->font, count, text, height, boxMode, spacing, widthFactor,
                                   kHorizontal, kVertical, pathCode, 0, 0, body, outer,
                                   textLength) == 0;
  }

 private:
  static constexpr std::size_t kEntries = 4;
  Entry& entry(std::size_t k) { return *std::launder(reinterpret_cast<Entry*>(room_[k])); }
  // The entries are made in this room as the fonts are met (most labels
  // use one), and only those made are destroyed.
  alignas(Entry) unsigned char room_[kEntries][sizeof(Entry)];
  std::size_t used_ = 0;
};

}  // namespace

extern "C" {

KOR_API void tcvmec(const std::int32_t* group, const double* width, const double* height,
                    double* frameWidth, double* frameHeight, double* along,
                    double* across) KOR_ENTRY {
  *frameWidth = *frameHeight = *along = *across = 0;
  const std::int32_t g = *group;
  if (g < 1 || g > groups() || !framed(g)) return;
  const std::int32_t* d = frameDescription(g);
  const double w = *width, h = *height;
  const std::int32_t shape = word(d, 1);
  if (shape >= 1 && shape <= 3) {
    const std::int32_t widthMode = word(d, 2), heightMode = word(d, 3), side = word(d, 4),
                       cutMode = word(d, 5);
    double fw = 0, fh = 0, off = 0;
    switch (widthMode) {
      case 1: fw = real(d, 9); break;
      case 2: fw = w + 2 * real(d, 11); break;
      case 3: fw = w + 2 * real(d, 13) * h; break;
      case 4: fw = real(d, 13) * h; break;
      default: break;
    }
    switch (heightMode) {
      case 1: fh = real(d, 15); break;
      case 2: fh = h + 2 * real(d, 17); break;
      case 3: fh = h + 2 * real(d, 19) * h; break;
      default: break;
    }
    // A height relative to an empty text is no height.
    if ((heightMode == 2 || heightMode == 3) && h == 0) fh = 0;
    if (shape == 2) {
      // Cut of the pointed ends; a cut mode outside 1 and 2 cuts nothing.
      const double c = cutMode == 1 ? real(d, 21) : cutMode == 2 ? real(d, 23) * h : 0;
      if (side == 1) { fw += c; off = -c / 2; }
      if (side == 2) { fw += c; off = c / 2; }
      if (side == 3) fw += 2 * c;
    } else if (shape == 3) {
      if (side == 1) { fw += fh / 2; off = -fh / 4; }
      if (side == 2) { fw += fh / 2; off = fh / 4; }
      if (side == 3) fw += fh;
    }
    // A width relative to an empty text is no width, and has no offset.
    if (((widthMode == 2 || widthMode == 3) && w == 0) ||
        ((widthMode == 3 || widthMode == 4) && h == 0)) {
      fw = 0;
      off = 0;
    }
    *frameWidth = fw;
    *frameHeight = fh;
    *along = off;
    return;
  }
  if (shape < 4 || shape > 8) return;
  const std::int32_t sizeMode = word(d, 6);
  if ((sizeMode == 2 && (w == 0 || h == 0)) || (sizeMode == 3 && h == 0)) return;
  // A size mode outside 1 to 3 gives no size.
  const double r = sizeMode == 1   ? real(d, 25)
                   : sizeMode == 2 ? real(d, 27) + std::sqrt(w * w + h * h) / 2
                   : sizeMode == 3 ? real(d, 29) * h
                                   : 0;
  switch (shape) {
    case 6:
      *frameWidth = 6 * r / 1.7320508075688767;
      *frameHeight = 3 * r;
      *across = r / 2;
      break;
    case 7: {
      const double a = real(d, 31);
      const double tol = syrcom::tolerance(kZeroLength);
      // A rhombus with a flat angle has no frame.
      if (std::fabs(std::sin(a)) <= tol || std::fabs(std::cos(a)) <= tol) return;
      *frameWidth = 2 * r / std::sin(a);
      *frameHeight = 2 * r / std::cos(a);
      break;
    }
    default:
      *frameWidth = *frameHeight = 2 * r;
      break;
  }
} KOR_ENTRY_END_VOID

KOR_API std::int32_t tcvmen(const std::int32_t*, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  const std::int32_t g = groups();
  if (!placeMetricArea(g)) return kor::reportFailure(status, kAreaRefused, "ERREUR ALTES", kor::kFamilyVisualisation, kAreaRefused);
  // A failed measurement gives the area's work area back.
  auto fail = [status](std::int32_t code, const char* message) {
    giveBackArea(kMetricDescriptor);
    return kor::reportFailure(status, code, message, kor::kFamilyVisualisation, code);
  };
  const SessionContext& session = sessionContext();
  const std::int32_t pathCode = word(labelLine(), 1);
  const std::size_t textBytes = static_cast<std::size_t>(textWords()) * 4;
  const double tol = syrcom::tolerance(kZeroLength);
  LabelFonts fonts;
  const PieceRecords pieces;
  std::int32_t* const fontRecords = font(1);
  double* const metrics = metric(1);
  // The drawing scale, read once for the label when a piece first needs it.
  bool scaleRead = false;
  double scale = 1.0;
  // The pieces of a label mostly share one slant.
  kor::KeptTurn turn;
  // Piece record, font record and metric record k side by side; nothing
  // below moves either area.
  const std::int32_t* p = pieces.first;
  std::int32_t* f = fontRecords;
  double* m = metrics;
  for (std::int32_t k = 1; k <= g; ++k, p += pieces.size, f += kFontWords, m += kMetricWords / 2) {
    const std::int32_t c = word(p, 2);
    if (c == kFractionBar || isStackClass(c)) continue;
    std::int32_t count = word(p, 39);
    if (count < 0) count = 0;
    if (static_cast<std::size_t>(count) > textBytes) count = static_cast<std::int32_t>(textBytes);
    char fontName[8];
    std::memcpy(fontName, f + 18, 8);
    const std::int32_t kind = word(f, 22) == 2 ? 2 : 1;
    const double spacing = real(f, 15);
    double h = 0, widthFactor = 1.0;
    if (kind == 1) {
      h = real(f, 13);
      if (!scaleRead) {
        const std::int32_t scaleMode = 1;
        if (tcbech2(&scaleMode, &scale) != 0) scale = 1.0;
        scaleRead = true;
      }
      if (session.display.staill == 2 && h * scale < session.reference.sminic) {
        h = session.reference.sminic;
        setReal(f, 13, h);
      }
      const std::int32_t widthMode = word(f, 21);
      widthFactor = real(f, 11);
      if (widthMode == 1 || widthMode == 3) {
        double ratio = 0;
        if (!fonts.ratio(fontName, &ratio))
          return fail(kFontFailed, "ERREUR CGQCFO");
        widthFactor = widthMode == 1 ? ratio * real(f, 11) : (h != 0 ? ratio * (real(f, 9) / h) : 0);
      } else if (widthMode == 2) {
        widthFactor = 1.0;
      }
      setReal(f, 11, widthFactor);
    } else {
      // The height of a kind-2 font is its word 7 whatever the text path.
      h = real(f, 7);
      widthFactor = pathCode == 1 || pathCode == 2 ? real(f, 5) : real(f, 1);
    }
    const double slant = real(f, 17);
    double slantCosine, slantSine;
    turn.of(slant, slantCosine, slantSine);
    if (std::fabs(slant) > tol && std::fabs(slantCosine) > tol) {
      h /= slantCosine;
      setReal(f, kind == 1 ? 13 : 7, h);
    }
    const double multiplier = widenedSymbol(k, count, fontName) ? 1.4 : 1.0;
    double outer[8], body[8];
    const char* text = reinterpret_cast<const char*>(p + kPieceFixedWords);
    if (!fonts.measure(count, text, textBytes, fontName, h, kind - 1, spacing, widthFactor, pathCode,
                       slantSine, outer, body))
      return fail(kMeasureFailed, "ERREUR CGQTXV");
    m[kWidth] = spreadX(outer) * multiplier;
    if (kind == 2 && !fonts.measure(count, text, textBytes, fontName, h, 0, spacing, widthFactor,
                                    pathCode, slantSine, outer, body))
      return fail(kMeasureFailed, "ERREUR CGQTXV");
    m[kBoxHeight] = spreadY(outer);
    m[kBodyHeight] = spreadY(body);
    m[kHalfDifference] = (m[kBoxHeight] - m[kBodyHeight]) / 2;
    if (word(p, 7) != 0) {
      const std::int32_t group = k;
      tcvmec(&group, &m[kWidth], &m[kBoxHeight], &m[kFrameWidth], &m[kFrameHeight], &m[kFrameAlong],
             &m[kFrameAcross]);
    }
  }
  return 0;
} KOR_ENTRY_END

}  // extern "C"
