// A label laid by hand into the visualisation work store: the label layout
// area and the character-metric area placed for G pieces, and setters for
// the piece, font, frame-description, metric and position records that the
// layout steps read. Word numbers are those of the records (from 1).
//
//   kor::test::LabelLayoutTest::lay(3);           // three pieces, A = B = 4
//   piece(2, 37) = 1;                             // first reference
//   setMetric(2, 6.0, 2.0);                       // width, box and body height
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "common/bytes.h"
#include "host/syrcom.h"
#include "tests/leak_checked_test.h"
#include "visualisation/label_layout.h"
#include "visualisation/piece_table.h"
#include "visualisation/visualisation.h"
#include "visualisation/visualisation_run.h"

namespace kor::test {

class LabelLayoutTest : public LeakCheckedTest {
 protected:
  void SetUp() override {
    using namespace kor::vis;
    const double large = syrcom::tolerance(2);
    RunScalars& run = runScalars();
    run = RunScalars{};
    run.extentLow = -large;
    run.extentHigh = large;
    run.boxMinX = run.boxMinY = large;
    run.boxMaxX = run.boxMaxY = -large;
    run.typeCode = 1;
    workStore() = WorkStore{};
    sessionContext() = SessionContext{};
    placementContext() = PlacementContext{};
  }
  void TearDown() override { kor::vis::giveBackEverything(); }

  // Places both areas for G pieces of text width A and member width B; every
  // piece is a text piece of class 1 with its references absolute.
  void lay(std::int32_t g, std::int32_t a = 4, std::int32_t b = 4) {
    ASSERT_TRUE(kor::vis::layout::placeLayoutArea(g, a, b, 0, 0));
    ASSERT_TRUE(kor::vis::layout::placeMetricArea(g));
    for (std::int32_t k = 1; k <= g; ++k) {
      piece(k, 1) = k;
      piece(k, 2) = 1;
    }
    kor::vis::layout::setWord(kor::vis::layout::labelLine(), 1, 1);
  }

  static std::int32_t& piece(std::int32_t g, std::int32_t w) { return kor::vis::layout::piece(g)[w - 1]; }
  static void setPieceReal(std::int32_t g, std::int32_t w, double v) {
    kor::vis::layout::setReal(kor::vis::layout::piece(g), w, v);
  }
  static void setText(std::int32_t g, const std::string& text) {
    piece(g, 39) = static_cast<std::int32_t>(text.size());
    std::memcpy(kor::vis::layout::piece(g) + 40, text.data(), text.size());
  }
  static void setMembers(std::int32_t g, std::initializer_list<std::int32_t> list) {
    piece(g, 40) = static_cast<std::int32_t>(list.size());
    std::int32_t* m = kor::vis::layout::members(g);
    for (std::int32_t v : list) *m++ = v;
  }
  // The relation on one axis: reference, own point code, point code on the
  // reference and offset (axis 1 words 37, 26, 29, 27; axis 2 38, 32, 35, 33).
  static void relate(std::int32_t g, int axis, std::int32_t ref, std::int32_t own,
                     std::int32_t at, double offset) {
    piece(g, axis == 1 ? 37 : 38) = ref;
    piece(g, axis == 1 ? 26 : 32) = own;
    piece(g, axis == 1 ? 29 : 35) = at;
    setPieceReal(g, axis == 1 ? 27 : 33, offset);
  }
  static void setMetric(std::int32_t g, double width, double height) {
    double* m = kor::vis::layout::metric(g);
    m[kor::vis::layout::kWidth] = width;
    m[kor::vis::layout::kBoxHeight] = height;
    m[kor::vis::layout::kBodyHeight] = height;
  }
  static void setPosition(std::int32_t g, double x, double y) {
    double* p = kor::vis::layout::position(g);
    p[0] = x;
    p[1] = y;
  }
  static const double* at(std::int32_t g) { return kor::vis::layout::position(g); }
  static const double* metricOf(std::int32_t g) { return kor::vis::layout::metric(g); }
  static std::int32_t* frameDescription(std::int32_t g) { return kor::vis::layout::frameDescription(g); }
  static std::int32_t* font(std::int32_t g) { return kor::vis::layout::font(g); }
  // Piece G as a framed text of the list goldens: TEXT at (X, Y) with up
  // (0, 1) and baseline (1, 0), measuring W by H; colour 3, style 1, line
  // width 0.25; font "ISO" of height 3.5, spacing 0.15, width factor 0.8;
  // frame shape 2 of width 0.35, fill value 7, outline colour 4, selection
  // 1, its frame record the closed outline OUTLINE (five points).
  static void framedText(std::int32_t g, const std::string& text, double x, double y, double w, double h,
                         const double (&outline)[10]) {
    using namespace kor::vis::layout;
    setText(g, text);
    setFont(g, "ISO", 3.5, 1, 0.15);
    setReal(font(g), 11, 0.8);
    piece(g, 7) = 1;
    setPieceReal(g, 9, 0.35);
    piece(g, 11) = 7;
    piece(g, 12) = 4;
    piece(g, 13) = 1;
    setPieceReal(g, 21, 0.25);
    piece(g, 23) = 3;
    piece(g, 24) = 1;
    setWord(frameDescription(g), 1, 2);
    double* p = position(g);
    p[0] = x, p[1] = y, p[2] = 0, p[3] = 1, p[4] = 1, p[5] = 0;
    setMetric(g, w, h);
    std::int32_t* f = pieceFrame(g);
    f[0] = 1, f[1] = 10;
    for (int k = 0; k < 10; ++k) setReal(f, 3 + 2 * k, outline[k]);
  }
  // A kind-1 font record: legacy font NAME, height H, width mode MODE,
  // spacing ratio SPACING.
  static void setFont(std::int32_t g, const char* name, double h, std::int32_t mode, double spacing) {
    using namespace kor::vis::layout;
    std::int32_t* f = font(g);
    std::memset(f, 0, kFontWords * 4);
    setReal(f, 13, h);
    setReal(f, 15, spacing);
    char field[8];
    std::memset(field, ' ', 8);
    std::memcpy(field, name, std::strlen(name));
    std::memcpy(f + 18, field, 8);
    setWord(f, 21, mode);
    setWord(f, 22, 1);
  }
};

}  // namespace kor::test
