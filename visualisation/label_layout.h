// The label layout's records in the visualisation work store: the label
// layout area (piece records, piece font records, the label-wide line record,
// piece frame-description records and the sub-areas after them) and the
// character-metric area (piece frame, metric, position, fraction bar and
// piece line records), with the sizing of both. Every accessor takes a
// piece number 1..G that its caller has checked; words are numbered from 1
// inside a record, as the layout steps address them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/bytes.h"
#include "visualisation/visualisation_run.h"

namespace kor::vis::layout {

// ---- Work store positions ---------------------------------------------------
inline constexpr std::int32_t kMetricAreaWord = 1;          // 28 units of 48 words
inline constexpr std::int32_t kMetricUnitWords = 48;
inline constexpr std::int32_t kMetricStaticUnits = 28;
inline constexpr std::int32_t kBlankingWord = 1345;         // 26 words
inline constexpr std::int32_t kBlankingWords = 26;
inline constexpr std::int32_t kArcSymbolWord = 1371;        // five reals
inline constexpr std::int32_t kFrameCornersWord = 1381;     // four corners
inline constexpr std::int32_t kLabelCountsWord = 1708;      // G, A, B
inline constexpr std::int32_t kLayoutAreaWord = 1711;       // 1532 words
inline constexpr std::int32_t kLayoutStaticWords = 1532;

// Record sizes in words.
inline constexpr std::int32_t kPieceFixedWords = 40;
inline constexpr std::int32_t kFontWords = 22;
inline constexpr std::int32_t kLabelLineWords = 22;
inline constexpr std::int32_t kFrameDescriptionWords = 34;
inline constexpr std::int32_t kPieceFrameWords = 48;
inline constexpr std::int32_t kMetricWords = 16;
inline constexpr std::int32_t kPositionWords = 16;
inline constexpr std::int32_t kFractionBarWords = 8;
inline constexpr std::int32_t kPieceLineWords = 24;

// Descriptors of the two areas.
inline constexpr std::int32_t kLayoutDescriptor = 2;
inline constexpr std::int32_t kMetricDescriptor = 7;

// Piece classes the layout tells apart.
inline constexpr std::int32_t kFractionBar = 18;
inline constexpr std::int32_t kStackLow = 19;
inline constexpr std::int32_t kStackHigh = 20;
inline constexpr std::int32_t kReversible = 15;
inline bool isStackClass(std::int32_t c) { return c == kStackLow || c == kStackHigh; }

// ---- Label counts (work store words 1708-1710) -----------------------------
inline std::int32_t groups() { return workStore().word(kLabelCountsWord); }
inline std::int32_t textWords() { return workStore().word(kLabelCountsWord + 1); }
inline std::int32_t memberWords() { return workStore().word(kLabelCountsWord + 2); }
void setCounts(std::int32_t g, std::int32_t a, std::int32_t b);

// ---- Label layout area ------------------------------------------------------
// Words of the area for G groups, text width A, member width B, E elements
// and L leaders; the first four tables alone.
std::int64_t layoutWords(std::int64_t g, std::int64_t a, std::int64_t b, std::int64_t e,
                         std::int64_t l);
std::int64_t pieceTableWords(std::int64_t g, std::int64_t a, std::int64_t b);
// Word 1 of the work area that descriptor D holds, taken relative to the
// static room at STATIC_WORD in elements of UNIT bytes.
std::int32_t* movedArea(std::int32_t d, std::int32_t staticWord, std::int64_t unit);
// Word 1 of an area whose descriptor D may hold a work area: its static
// room while it holds none.
inline std::int32_t* areaOf(std::int32_t d, std::int32_t staticWord, std::int64_t unit) {
  if (descriptorHandle(d) == 0) return workStore().at(staticWord);
  return movedArea(d, staticWord, unit);
}
// Word 1 of the area: its static room, or the work area of descriptor 2.
inline std::int32_t* layoutArea() { return areaOf(kLayoutDescriptor, kLayoutAreaWord, 8); }

// Word 1 of piece record g, font record g, the label-wide line record and
// frame-description record g, from the positions in the run scalars.
inline std::int32_t* piece(std::int32_t g) {
  const std::int64_t size = kPieceFixedWords + textWords() + memberWords();
  return layoutArea() + runScalars().pieceRecords + (g - 1) * size;
}
inline std::int32_t* font(std::int32_t g) {
  return layoutArea() + runScalars().pieceFonts + (g - 1) * kFontWords;
}
inline std::int32_t* labelLine() { return layoutArea() + runScalars().labelLine; }
inline std::int32_t* frameDescription(std::int32_t g) {
  return layoutArea() + runScalars().pieceFrameDescriptions + (g - 1) * kFrameDescriptionWords;
}

// Word w (from 1) of a record as a 32-bit integer, and the real that starts
// at word w.
inline std::int32_t word(const std::int32_t* record, std::int32_t w) { return record[w - 1]; }
inline void setWord(std::int32_t* record, std::int32_t w, std::int32_t v) { record[w - 1] = v; }
inline double real(const std::int32_t* record, std::int32_t w) {
  return kor::get<double>(record, (w - 1) * 4);
}
inline void setReal(std::int32_t* record, std::int32_t w, double v) {
  kor::put<double>(record, (w - 1) * 4, v);
}
// The 4-byte reals of a piece record (height and width factors).
inline float real4(const std::int32_t* record, std::int32_t w) {
  return kor::get<float>(record, (w - 1) * 4);
}

// Piece fields read by the layout.
inline std::int32_t pieceClass(std::int32_t g) { return word(piece(g), 2); }
inline bool framed(std::int32_t g) { return word(piece(g), 7) != 0; }
// The text (4 A bytes) and the member list (B words) of piece g.
inline const char* pieceText(std::int32_t g) {
  return reinterpret_cast<const char*>(piece(g) + kPieceFixedWords);
}
inline std::int32_t* members(std::int32_t g) { return piece(g) + kPieceFixedWords + textWords(); }
// The records of the label's pieces for a loop over them: record g (1..G)
// found from the first at the fixed record size, instead of through the
// area and the run scalars on every read. Valid while the area stays
// where it is (from one placement of the area to the next).
struct PieceRecords {
  std::int32_t* first = piece(1);
  std::int64_t size = kPieceFixedWords + textWords() + memberWords();
  std::int32_t* operator[](std::int32_t g) const { return first + (g - 1) * size; }
  std::int32_t pieceClass(std::int32_t g) const { return word((*this)[g], 2); }
  bool framed(std::int32_t g) const { return word((*this)[g], 7) != 0; }
  const char* text(std::int32_t g) const {
    return reinterpret_cast<const char*>((*this)[g] + kPieceFixedWords);
  }
  std::int32_t* members(std::int32_t g) const { return (*this)[g] + kPieceFixedWords + textWords(); }
  // memberCount and hasMember over these records.
  std::int32_t memberCount(std::int32_t g) const {
    const std::int32_t n = word((*this)[g], 40), width = memberWords();
    if (n < 0) return 0;
    return n < width ? n : width;
  }
  bool hasMember(std::int32_t s, std::int32_t g) const {
    const std::int32_t* list = members(s);
    const std::int32_t n = memberCount(s);
    for (std::int32_t k = 0; k < n; ++k)
      if (list[k] == g) return true;
    return false;
  }
};

// Member count of piece g bounded by the member width (0 for a negative
// count).
std::int32_t memberCount(std::int32_t g);
// Whether the member list of piece s holds group g.
bool hasMember(std::int32_t s, std::int32_t g);

// ---- Character-metric area --------------------------------------------------
// Units of 48 words of the five per-piece tables for G pieces.
std::int32_t metricUnits(std::int32_t g);
// Places the five tables of G pieces: in the static room up to 28 units,
// else in one zero-filled work area of 48-word units; sets their starts and
// descriptors. False, with nothing held, when the host refuses the area.
bool placeMetricArea(std::int32_t g);
// Word 1 of the area: its static room, or the work area of descriptor 7.
inline std::int32_t* metricArea() {
  return areaOf(kMetricDescriptor, kMetricAreaWord, 4 * kMetricUnitWords);
}
// The eight reals of metric record g and position record g; the four reals
// of fraction bar record g; the twelve of piece line record g; the 48 words
// of piece frame record g.
inline double* metric(std::int32_t g) {
  return reinterpret_cast<double*>(metricArea() + runScalars().metricRecords +
                                   (g - 1) * kMetricWords);
}
inline double* position(std::int32_t g) {
  return reinterpret_cast<double*>(metricArea() + runScalars().positionRecords +
                                   (g - 1) * kPositionWords);
}
inline double* fractionBar(std::int32_t g) {
  return reinterpret_cast<double*>(metricArea() + runScalars().fractionBars +
                                   (g - 1) * kFractionBarWords);
}
inline double* pieceLine(std::int32_t g) {
  return reinterpret_cast<double*>(metricArea() + runScalars().pieceLines +
                                   (g - 1) * kPieceLineWords);
}
inline std::int32_t* pieceFrame(std::int32_t g) {
  return metricArea() + runScalars().pieceFrames + (g - 1) * kPieceFrameWords;
}

// Metric record reals (from 0).
enum MetricReal : int {
  kWidth = 0, kBoxHeight, kFrameWidth, kFrameHeight, kFrameAlong, kFrameAcross, kBodyHeight,
  kHalfDifference
};

// ---- Label frame corners (work store words 1381-1396) ----------------------
// Corner k (1..4) as two reals.
double* frameCorner(int k);

// ---- Work area of a layout table --------------------------------------------
// Takes a work area of COUNT units of KIND for descriptor D, relative to the
// static room at BASE: stores the returned index less one as its start and
// the handle. False, with nothing held, when the host refuses.
bool takeArea(std::int32_t d, void* base, std::int32_t kind, std::int32_t count,
              std::int32_t descriptorCount);
// Gives back the work area of descriptor D when one is held.
void giveBackArea(std::int32_t d);

// ---- Piece directions --------------------------------------------------------
// The pass of tcvvch (the label line's vertical reversal, each piece's slant
// directions and reversal), which also answers the frame blanking flag of
// the label: 255 when some piece of class up to 17 is unframed and no
// stack-high piece is framed, else 0.
std::uint8_t checkVertical() noexcept;

// ---- Moving the finished label ----------------------------------------------
// The label move (tcvmlt). KEPT_BOX, when not null, holds the width, height,
// top-left and bottom-right corners that tcvllc gives for the label as it
// stands, so that a caller which has just computed them (tcvlib) is not
// asked to compute them again; it is used only where tcvllc would be called.
void moveLabelToAnchor(const double* keptBox) noexcept;

}  // namespace kor::vis::layout
