// The label's part of the output primitive list: its texts (or their boxes,
// or the label frame alone, as the display mode says), the arc-length
// symbol, fraction bars, piece frames and piece lines.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "common/common.h"
#include "common/failure_report.h"
#include "host/syrcom.h"
#include "visualisation/label_layout.h"
#include "visualisation/output_list.h"

namespace kor::vis {

namespace {

constexpr std::int32_t kLabelFrameWord = layout::kFrameCornersWord;
constexpr std::int32_t kArcSymbolWord = layout::kArcSymbolWord;
constexpr std::int32_t kMaxLines = 64;
static_assert(kMaxLines <= 64, "one bit per line in a 64-bit set");

double modelUnit() { return syrcom::tolerance(13); }

// The first records of the label layout and the words from one piece to
// the next, found once for the whole label.
struct PieceTables {
  const std::int32_t* record;
  const std::int32_t* font;
  const std::int32_t* frameDescription;
  const std::int32_t* metric;
  const std::int32_t* position;
  const std::int32_t* fractionBar;
  const std::int32_t* lines;
  const std::int32_t* frame;
  std::int64_t recordWords;
  PieceTables() {
    const RunScalars& run = runScalars();
    const std::int32_t* label = labelArea();
    const std::int32_t* metricWords = metricArea();
    record = label + run.pieceRecords;
    font = label + run.pieceFonts;
    frameDescription = label + run.pieceFrameDescriptions;
    metric = metricWords + run.metricRecords;
    position = metricWords + run.positionRecords;
    fractionBar = metricWords + run.fractionBars;
    lines = metricWords + run.pieceLines;
    frame = metricWords + run.pieceFrames;
    recordWords = pieceRecordWords();
  }
};

// The records of piece G (from 1) of the label layout: its piece record,
// and the others found when a step reads them (most pieces need few).
struct Piece {
  const PieceTables* tables;
  std::int64_t i;  // g - 1
  const std::int32_t* record;
  Piece(const PieceTables& t, std::int64_t index, const std::int32_t* pieceRecord)
      : tables(&t), i(index), record(pieceRecord) {}
  std::int32_t word(std::int32_t w) const { return record[w - 1]; }
  double real(std::int32_t w) const { return realAt(record + w - 1); }
  const std::int32_t* font() const { return tables->font + i * kPieceFontWords; }
  const std::int32_t* frameDescription() const {
    return tables->frameDescription + i * kFrameDescriptionWords;
  }
  const std::int32_t* metric() const { return tables->metric + i * 16; }
  const std::int32_t* position() const { return tables->position + i * 16; }
  const std::int32_t* fractionBar() const { return tables->fractionBar + i * 8; }
  const std::int32_t* lines() const { return tables->lines + i * 24; }
  const std::int32_t* frame() const { return tables->frame + i * 48; }
};

void readReals(const std::int32_t* w, double* out, int n) {
  for (int i = 0; i < n; ++i) out[i] = realAt(w + 2 * i);
}

// The label frame as one closed outline: corners 1, 2, 4, 3, 1.
std::int32_t labelFrameOnly(std::int32_t command, std::int32_t* status) {
  const std::int32_t corners[5] = {1, 2, 4, 3, 1};
  double values[10];
  for (int i = 0; i < 5; ++i) {
    const std::int32_t* c = workStore().at(kLabelFrameWord + 4 * (corners[i] - 1));
    values[2 * i] = realAt(c);
    values[2 * i + 1] = realAt(c + 2);
  }
  const Run run{kRunPolyline, 10};
  ContourShape frame;
  frame.key = runScalars().itemIndex + 1000;
  frame.ownOutline = 0;
  frame.fill = 1;
  frame.selection = 1;
  frame.width = 0.1 / modelUnit();
  frame.kind = 5;
  frame.runs = {&run, 1};
  frame.values = values;
  return emitContour(command, frame, status);
}

class LabelWriter {
 public:
  LabelWriter(std::int32_t command, std::int32_t* status) : command_(command), status_(status) {}

  std::int32_t run() {
    const std::int32_t groups = labelGroups();
    const std::int32_t* labelWide = labelArea() + runScalars().labelLine;
    const PieceTables pieces;
    // Most pieces of a label draw nothing: the scan steps through the piece
    // records alone and finds a drawn piece's other records from its number
    // only when it has one. The empty asm statement hides how the number
    // follows the loop, so that the optimiser does not step a pointer into
    // every other table at each piece as well.
    const std::int32_t* record = pieces.record;
    for (std::int32_t g = 1; g <= groups; ++g, record += pieces.recordWords) {
      const std::int32_t cls = record[1];
      if ((cls == 19 || cls == 20) && record[6] == 0 && record[13] == 1 && record[14] == 1 &&
          record[15] == 1)
        continue;
      std::int64_t index = g - 1;
      __asm__("" : "+r"(index));
      const Piece p(pieces, index, record);
      std::int32_t key = 0;
      if (!keyOf(p, groups, key)) return 1;
      if (!arcDone_ && (cls == 1 || cls == 6) && labelWide[15] == 2) {
        arcDone_ = true;
        double arc[5];
        readReals(workStore().at(kArcSymbolWord), arc, 5);
        // Radius 0: the symbol's three points were in line, there is no arc.
        if (arc[2] != 0 && segmentOrArc(p, key + 60, kRunArc, arc, 5) != 0) return 1;
      }
      if (cls == 18) {
        double bar[4];
        readReals(p.fractionBar(), bar, 4);
        if (segmentOrArc(p, key, kRunPolyline, bar, 4) != 0) return 1;
        continue;
      }
      if (cls != 19 && cls != 20 && text(p, key, labelWide) != 0) return 1;
      if (p.word(7) != 0 && frame(p, key) != 0) return 1;
      if (pieceLines(p, key) != 0) return 1;
    }
    return 0;
  }

 private:
  // The key of the piece by its class's sharing; false (reported) when the
  // attribute word cannot be built.
  bool keyOf(const Piece& p, std::int32_t groups, std::int32_t& key) {
    const std::int32_t cls = p.word(2), line = p.word(3);
    const KeySharing sharing = keySharing(cls);
    const bool byLine = sharing == KeySharing::PerLine && line >= 1 && line <= kMaxLines;
    if (byLine && (lineKeySet_ >> (line - 1) & 1) != 0) return key = lineKeys_[line - 1], true;
    if (sharing == KeySharing::PerLabel && labelKey_ != 0) return key = labelKey_, true;
    const RunScalars& run = runScalars();
    Attribute a;
    a.index = run.itemIndex;
    a.code = p.word(1) + (groups == 1 && run.typeCode != 13 ? 2 : 0);
    a.cls = 1;
    a.low = cls;
    if (!buildAttribute(a, run.itemIndexBound, key)) {
      const std::int32_t one = 1;
      reportCalleeFailure(status_, kCalleeFailed, "tcvakg", kFamilyVisualisation, one);
      return false;
    }
    if (byLine) {
      lineKeys_[line - 1] = key;
      lineKeySet_ |= std::uint64_t{1} << (line - 1);
    }
    if (sharing == KeySharing::PerLabel) labelKey_ = key;
    return true;
  }

  std::int32_t segmentOrArc(const Piece& p, std::int32_t key, std::int32_t code,
                            const double* values, std::int32_t n) {
    const Run run{code, n};
    PolylineShape line;
    line.key = key;
    line.ownColour = p.word(23);
    line.style = p.word(24);
    line.width = p.real(21);
    line.selection = 1;
    line.runs = {&run, 1};
    line.values = {values, static_cast<std::size_t>(n)};
    return emitPolyline(command_, line, status_);
  }

  std::int32_t text(const Piece& p, std::int32_t key, const std::int32_t* labelWide) {
    if (runScalars().displayMode == 2) {
      double centre[2], direction[2], size[2], box[8];
      readReals(p.position(), centre, 2);
      readReals(p.position() + 8, direction, 2);
      readReals(p.metric(), size, 2);
      tcvobx(centre, direction, &size[0], &size[1], box);
      const double values[10] = {box[0], box[1], box[2], box[3], box[4],
                                 box[5], box[6], box[7], box[0], box[1]};
      const Run run{kRunPolyline, 10};
      ContourShape c;
      c.key = key;
      c.ownOutline = 0;
      c.fill = p.word(23);
      c.selection = p.word(24);
      c.width = p.real(21);
      c.kind = 5;
      c.runs = {&run, 1};
      c.values = values;
      return emitContour(command_, c, status_);
    }
    const std::int32_t count = std::clamp(p.word(39), 0, 4 * std::max(labelTextWidth(), 0));
    if (command_ == 1) return countText(count), 0;
    TextShape t;
    t.key = key;
    t.count = count;
    t.characters = reinterpret_cast<const char*>(p.record + 40);
    // The count reads no record; the write lays it straight into the list.
    const std::int32_t* const sources[4] = {p.record, p.font(), labelWide, p.position()};
    t.sources = sources;
    return emitText(command_, t, status_);
  }

  std::int32_t frame(const Piece& p, std::int32_t key) {
    Figure f;
    readFigure(p.frame(), 48, f, command_ == 2);
    if (f.runCount == 0) return 0;
    const std::span<const Run> runs(f.runs, static_cast<std::size_t>(f.runCount));
    const std::span<const double> values(f.values, static_cast<std::size_t>(f.valueCount));
    ContourShape c;
    c.key = key + 20;
    c.ownOutline = p.word(12);
    c.fill = p.word(11);
    c.selection = p.word(13);
    c.width = p.real(9);
    c.kind = 5;
    c.runs = runs;
    c.values = values;
    const std::int32_t shape = p.frameDescription()[0];
    if (shape == 8 || (shape == 1 && runScalars().typeCode == 13)) {
      PolylineShape line;
      line.key = key + 20;
      line.ownColour = p.word(12);
      line.style = p.word(13);
      line.width = p.real(9);
      line.selection = 1;
      line.runs = runs;
      line.values = values;
      if (emitPolyline(command_, line, status_) != 0) return 1;
      c.fill = -1;
      c.ownOutline = 0;
      c.selection = 1;
      c.width = 0.1 / modelUnit();
      c.thirdFlag = 2;
    }
    return emitContour(command_, c, status_);
  }

  std::int32_t pieceLines(const Piece& p, std::int32_t key) {
    for (std::int32_t k = 0; k < 3; ++k) {
      if (p.word(14 + k) != 2) continue;
      double segment[4];
      readReals(p.lines() + 8 * k, segment, 4);
      const Run run{kRunPolyline, 4};
      PolylineShape line;
      line.key = key + 40;
      line.ownColour = p.word(19);
      line.style = p.word(20);
      line.width = p.real(17);
      line.selection = 1;
      line.runs = {&run, 1};
      line.values = segment;
      if (emitPolyline(command_, line, status_) != 0) return 1;
    }
    return 0;
  }

  std::int32_t command_;
  std::int32_t* status_;
  // The key of each line once built; bit L-1 of lineKeySet_ says line L's
  // entry is set (a built key is never 0), so the entries need no clearing.
  std::int32_t lineKeys_[kMaxLines];
  std::uint64_t lineKeySet_ = 0;
  std::int32_t labelKey_ = 0;
  bool arcDone_ = false;
};

}  // namespace

std::int32_t labelTexts(std::int32_t command, std::int32_t* status) {
  *status = 0;
  if (!commandValid(command, status)) return 1;
  const std::int32_t mode = runScalars().displayMode;
  if (mode == 4) return 0;
  if (mode == 3) return labelFrameOnly(command, status);
  LabelWriter writer(command, status);
  if (writer.run() != 0) return 1;
  if (command == 2 && labelGroups() >= 2) {
    std::int32_t step = 0;
    if (regroupTexts(&step) != 0 || step != 0)
      return reportCalleeFailure(status, kCalleeFailed, "tcval2", kFamilyVisualisation, step);
  }
  return 0;
}

}  // namespace kor::vis
