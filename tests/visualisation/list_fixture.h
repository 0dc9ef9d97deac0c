// Lays the records that the drawing stages leave in the visualisation work
// store by hand, so that the output primitive list can be assembled and read
// without a dimension path: label pieces with their fonts, positions, frames
// and lines; dimension-line components with their segments and arcs;
// extension-line elements; leaders with their symbol figures; the blanking
// figure. Every record starts zero; a test sets the words it needs.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "host/fixture.h"
#include "host/syrcom.h"
#include "visualisation/output_list.h"
#include "visualisation/session_context.h"
#include "visualisation/visualisation.h"
#include "visualisation/visualisation_run.h"

namespace kor::test {

class ListFixture {
 public:
  static constexpr std::int32_t kMaxGroups = 4;
  // A fresh host and fresh run records for a label of GROUPS pieces with
  // text width TEXTWIDTH; model unit UNIT; host item index 1 of 1.
  explicit ListFixture(std::int32_t groups = 1, std::int32_t textWidth = 2, double unit = 2.0)
      : groups_(groups), textWidth_(textWidth) {
    host::fixture::reset();
    using namespace kor::vis;
    runScalars() = RunScalars{};
    workStore() = WorkStore{};
    outputArea() = OutputArea{};
    sessionContext().valueZonePresent = 0;
    sessionContext().noteKind[0] = sessionContext().noteKind[1] = sessionContext().noteKind[2] = 0;
    sessionContext().display.sgomme = 1;  // no blanking unless a test asks
    placementContext() = PlacementContext{};
    syrcom::toler[syrcom::baseT() + 13] = unit;
    RunScalars& run = runScalars();
    run.typeCode = 1;
    run.displayMode = 1;
    run.itemIndex = 1;
    run.itemIndexBound = 1;
    run.dataLevel = 30;
    WorkStore& ws = workStore();
    ws.word(1708) = groups;
    ws.word(1709) = textWidth;
    ws.word(1710) = 0;
    const std::int64_t pieceWords = 40 + textWidth;
    run.pieceRecords = 0;
    run.pieceFonts = groups * pieceWords;
    run.labelLine = run.pieceFonts + 22 * groups;
    run.pieceFrameDescriptions = run.labelLine + 22;
    const std::int64_t head = run.pieceFrameDescriptions + 34 * groups;
    components_ = head + 16;
    elements_ = components_ + 66;
    leaders_ = elements_ + 24 * 12 + 12;
    run.lineComponents = components_;
    setDescriptor(8, {16, head, 0});
    setDescriptor(9, {66, components_, 0});
    setDescriptor(13, {0, elements_, 0});
    setDescriptor(17, {0, leaders_, 0});
    // Character-metric area: frames, metrics, positions, bars, lines.
    run.pieceFrames = 0;
    run.metricRecords = 48 * kMaxGroups;
    run.positionRecords = run.metricRecords + 16 * kMaxGroups;
    run.fractionBars = run.positionRecords + 16 * kMaxGroups;
    run.pieceLines = run.fractionBars + 8 * kMaxGroups;
    // Label-wide: turn-lock 1, text path code 7 (word 13 of a text).
    labelWide()[0] = 7;
    labelWide()[1] = 8;
    labelWide()[14] = 1;
  }

  // ---- Label pieces (g from 1) ----
  std::int32_t* piece(std::int32_t g) { return vis::labelArea() + (g - 1) * (40 + textWidth_); }
  std::int32_t* font(std::int32_t g) {
    return vis::labelArea() + vis::runScalars().pieceFonts + (g - 1) * 22;
  }
  std::int32_t* labelWide() { return vis::labelArea() + vis::runScalars().labelLine; }
  std::int32_t* frameDescription(std::int32_t g) {
    return vis::labelArea() + vis::runScalars().pieceFrameDescriptions + (g - 1) * 34;
  }
  std::int32_t* metric(std::int32_t g) {
    return vis::metricArea() + vis::runScalars().metricRecords + (g - 1) * 16;
  }
  std::int32_t* position(std::int32_t g) {
    return vis::metricArea() + vis::runScalars().positionRecords + (g - 1) * 16;
  }
  std::int32_t* fractionBar(std::int32_t g) {
    return vis::metricArea() + vis::runScalars().fractionBars + (g - 1) * 8;
  }
  std::int32_t* pieceLines(std::int32_t g) {
    return vis::metricArea() + vis::runScalars().pieceLines + (g - 1) * 24;
  }
  std::int32_t* frame(std::int32_t g) {
    return vis::metricArea() + vis::runScalars().pieceFrames + (g - 1) * 48;
  }

  // A text piece: group G of CLASS on LINE with TEXT, colour COLOUR, line
  // width WIDTH; a kind-1 font "ISO     " of height 3.5; at ANCHOR with
  // up vector (-s, c) and baseline (c, s) for angle A.
  void textPiece(std::int32_t g, std::int32_t cls, std::int32_t line, std::string_view text,
                 std::int32_t colour = 3, double width = 0.25, double x = 10, double y = 5,
                 double c = 1, double s = 0) {
    std::int32_t* p = piece(g);
    p[0] = g;
    p[1] = cls;
    p[2] = line;
    p[13] = p[14] = p[15] = 1;
    real(p + 20, width);
    p[22] = colour;
    p[23] = 1;
    p[38] = static_cast<std::int32_t>(text.size());
    std::memcpy(p + 40, text.data(), text.size());
    std::int32_t* f = font(g);
    real(f + 4, 0.9);   // kind-2 width factor
    real(f + 6, 3.0);   // kind-2 height
    real(f + 10, 0.8);  // kind-1 width factor
    real(f + 12, 3.5);  // kind-1 height
    real(f + 14, 0.15); // spacing ratio
    std::memcpy(f + 18, "ISO     ", 8);
    f[21] = 1;
    reals(position(g), {x, y, -s, c, c, s, 0, 0});
    reals(metric(g), {12.0, 3.5});
  }

  // ---- Dimension line ----
  void componentCount(std::int32_t n) { vis::workStore().word(vis::kPositionSettingsWord) = n; }
  std::int32_t* component(std::int32_t c) { return vis::labelArea() + components_ + (c - 1) * 22; }
  // Segment record i (from 1) of descriptor D (10 or 15), arcs of 11 or 16.
  void segment(std::int32_t d, std::int32_t i, std::initializer_list<double> v) {
    reals(vis::recordTable(d) + 8 * (i - 1), v);
    grow(d, i);
  }
  void arc(std::int32_t d, std::int32_t i, std::initializer_list<double> v) {
    reals(vis::recordTable(d) + 10 * (i - 1), v);
    grow(d, i);
  }
  // ---- Elements and leaders ----
  std::int32_t* element(std::int32_t e) {
    vis::runScalars().elementCount = std::max(vis::runScalars().elementCount, e);
    return vis::labelArea() + elements_ + (e - 1) * 24;
  }
  std::int32_t* leader(std::int32_t l) {
    vis::runScalars().leaderCount = std::max(vis::runScalars().leaderCount, l);
    grow(19, l);
    return vis::labelArea() + leaders_ + (l - 1) * 20;
  }
  // The symbol figure of leader L: groups (code, values).
  void symbol(std::int32_t l, std::initializer_list<std::vector<double>> groups) {
    figure(vis::recordTable(19) + 36 * (l - 1), groups);
  }
  void blanking(std::vector<double> outline) {
    figure(vis::workStore().at(1345), {outline});
    vis::sessionContext().display.sgomme = 2;
  }

  // A figure of polylines (an even count of values) and arcs (5 values).
  static void figure(std::int32_t* at, std::initializer_list<std::vector<double>> groups) {
    for (const auto& g : groups) {
      at[0] = g.size() == 5 ? 2 : 1;
      at[1] = static_cast<std::int32_t>(g.size());
      for (std::size_t i = 0; i < g.size(); ++i) real(at + 2 + 2 * i, g[i]);
      at += 2 + 2 * g.size();
    }
    at[0] = at[1] = 0;
  }
  static void real(std::int32_t* w, double v) { std::memcpy(w, &v, 8); }
  static void reals(std::int32_t* w, std::initializer_list<double> v) {
    for (double d : v) real(w, d), w += 2;
  }

  std::int32_t assemble(std::int32_t element = 1001, std::int32_t colourSource = 0) {
    status = 0;
    return tcvamn(&element, &colourSource, nullptr, nullptr, &status);
  }
  std::int32_t status = 0;

 private:
  static void grow(std::int32_t d, std::int32_t records) {
    vis::Descriptor desc = vis::descriptor(d);
    desc.count = std::max(desc.count, records);
    vis::setDescriptor(d, desc);
  }
  std::int32_t groups_, textWidth_;
  std::int64_t components_ = 0, elements_ = 0, leaders_ = 0;
};

// A plain distance dimension, laid by hand:
// Value "12.5" alone (group 1, class 1, line 1), one dimension-line
// component of one segment, two extension lines, two closed arrowheads;
// model unit 2.

inline void layPlainDimension(ListFixture& f) {
  f.textPiece(1, 1, 1, "12.5");
  f.componentCount(1);
  std::int32_t* c = f.component(1);
  c[0] = 1;     // component number
  c[3] = 4;     // colour
  ListFixture::real(c + 4, 0.35);
  c[18] = 1;    // style
  c[19] = 1;    // one segment
  f.segment(10, 1, {0, -10, 50, -10});
  for (std::int32_t e = 1; e <= 2; ++e) {
    std::int32_t* el = f.element(e);
    el[0] = e;
    el[1] = 2;   // kind
    el[3] = 1;   // straight
    el[16] = 1;  // style
    el[17] = 5;  // colour
    ListFixture::real(el + 18, 0.18);
    el[20] = 1;
    el[22] = 1;  // one segment
    f.segment(15, e, {50.0 * (e - 1), 0, 50.0 * (e - 1), -12});
  }
  for (std::int32_t l = 1; l <= 2; ++l) {
    std::int32_t* ld = f.leader(l);
    ld[0] = l;
    ld[2] = 2;   // closed arrowhead
    ld[14] = 1;  // selection word
    ld[15] = 6;  // fill value
    ListFixture::real(ld + 16, 0.2);
    const double x = l == 1 ? 0 : 50, d = l == 1 ? 1 : -1;
    f.symbol(l, {{x + 3 * d, -9, x, -10, x + 3 * d, -11, x + 3 * d, -9}});
  }
}

}  // namespace kor::test
