// A note opened for a run, its label laid into the work store by hand as
// the text path leaves it, for the frame drivers of the note path:
//
//   kor::test::NoteTest::openNote();           // type 12, points 5 and 7
//   tcvnoc(&element, &status);
//
// The note: two attachment lines of one stored point each, drawn (segment
// byte 1 with flag 8: element kind 2), each ending at a note frame point of
// its own record (LNOBOX): line 1 from (-8, 8), line 2 from (18, 8). Each
// starts with a note end (kind 6): symbol SNMSA2 = 2 (closed arrowhead),
// scale SECSM1 1, size SSYLO2(2) 5, opening SSYAN2(2) 2 atan(3/4) (4 along
// and 3 across at size 5), thickness SSYEP2(2) 0.25, colour SSYCO2(2) 6,
// line type SSYTE2(2) 1. Attachment lines: thickness SLDAEP 0.5, colour
// SLDACO 5, line type SLDATE 2. Stub lengths SLAVPS 2 and SLAPPS 1.
//
// The label: label frame c1 (0, 4), c2 (0, 0), c3 (10, 4), c4 (10, 0); one
// text piece "AB" of class 1 at (1, 1) with up (0, 1) and baseline (1, 0),
// colour 3, line width 0.25, font "ISO" of height 3.5, spacing 0.15, width
// factor 0.8; framed (shape 2) by the outline of the label frame, frame
// width 0.35, fill value 7, outline colour 4. Model unit 2; host item 1 of 1.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "host/fixture.h"
#include "host/syrcom.h"
#include "tests/geometry/distance_dimension_fixture.h"
#include "tests/visualisation/label_layout_fixture.h"
#include "visualisation/output_list.h"
#include "visualisation/piece_table.h"
#include "visualisation/visualisation.h"
#include "visualisation/visualisation_run.h"

namespace kor::test {

class NoteTest : public LabelLayoutTest {
 protected:
  static constexpr double kOpening = 1.2870022175865687;  // 2 atan(3/4)

  // The note of type TYPE at data level LEVEL, its lines ending at frame
  // points FIRST and SECOND.
  static DistanceDimension noteAnnotation(std::int32_t type, std::int32_t level, std::int32_t first,
                                          std::int32_t second) {
    DistanceDimension d;
    d.typeCode = type;
    d.lvmeca = level;
    d.lines = {AttachmentLine{{-8, 8}, 1}, AttachmentLine{{18, 8}, 2}};
    const std::int32_t frames[2] = {first, second};
    for (int k = 0; k < 2; ++k) {
      d.lines[static_cast<std::size_t>(k)].polylineNumber = frames[k];
      d.lines[static_cast<std::size_t>(k)].secondByte = 1;
      d.lines[static_cast<std::size_t>(k)].flags = 8;
    }
    d.endRecords = {{6, 1}, {6, 2}};
    d.standardValues = {{"SNMSA2", 1, 2},   {"SECSM1", 1, 1},     {"SSYLO2", 2, 5},  {"SSYAN2", 2, kOpening},
                        {"SSYEP2", 2, 0.25}, {"SSYCO2", 2, 6},    {"SSYTE2", 2, 1},  {"SLDAEP", 1, 0.5},
                        {"SLDACO", 1, 5},   {"SLDATE", 1, 2},     {"SLAVPS", 1, 2},  {"SLAPPS", 1, 1}};
    return d;
  }

  // That note opened and started for a run; its label laid with G pieces
  // (piece 1 the text, the others left to the test).
  std::int32_t openNote(std::int32_t type = 12, std::int32_t level = 8, std::int32_t first = 5,
                        std::int32_t second = 7, std::int32_t g = 1) {
    host::fixture::reset();
    const DistanceDimension d = noteAnnotation(type, level, first, second);
    const std::int32_t e = d.build();
    std::int32_t status = -1;
    const std::int64_t noKey[8] = {};
    const std::int32_t one = 1;
    EXPECT_EQ(tcvini(&e, &one, noKey, &one, &status), 0);
    EXPECT_EQ(status, 0);

    using namespace kor::vis;
    RunScalars& run = runScalars();
    run.typeCode = type;
    run.dataLevel = level;
    run.displayMode = 1;
    run.itemIndex = 1;
    run.itemIndexBound = 1;
    run.elementCount = 2;
    run.leaderCount = 2;
    SessionContext& session = sessionContext();
    session.display.sgomme = 1;
    outputArea() = OutputArea{};
    // One line component (LNBPAR 1), as the compute step's position
    // settings give it: the underline and the stub line draw as its segment.
    workStore().word(kPositionSettingsWord) = 1;
    syrcom::toler[syrcom::baseT() + 13] = 2.0;

    EXPECT_TRUE(layout::placeLayoutArea(g, 4, 4, 2, 2));
    EXPECT_TRUE(layout::placeMetricArea(g));
    for (std::int32_t k = 1; k <= g; ++k) {
      piece(k, 1) = k;
      piece(k, 2) = 1;
    }
    layout::setWord(layout::labelLine(), 1, 1);
    layout::setWord(layout::labelLine(), 15, 1);
    const double corners[4][2] = {{0, 4}, {0, 0}, {10, 4}, {10, 0}};
    for (int k = 1; k <= 4; ++k) {
      layout::frameCorner(k)[0] = corners[k - 1][0];
      layout::frameCorner(k)[1] = corners[k - 1][1];
    }
    const double outline[10] = {0, 0, 10, 0, 10, 4, 0, 4, 0, 0};
    framedText(1, "AB", 1, 1, 8, 2, outline);
    return e;
  }

  // Note frame kind K (1 underline, 2 rectangle, 3 circle) asked for.
  static void askFrame(int k) { kor::vis::sessionContext().noteKind[k - 1] = 255; }

  // Point q (from 1) of the note frame point records.
  static std::array<double, 2> framePoint(std::int32_t q) {
    const double* r = reinterpret_cast<const double*>(kor::vis::recordTable(20)) + 2 * (q - 1);
    return {r[0], r[1]};
  }
  // Segment k (from 1) of the attachment segment table (descriptor 15) or
  // of the dimension line's (descriptor 10).
  static std::vector<double> segment(std::int32_t d, std::int32_t k) {
    const double* r = reinterpret_cast<const double*>(kor::vis::recordTable(d)) + 4 * (k - 1);
    return {r[0], r[1], r[2], r[3]};
  }

};

}  // namespace kor::test
