// Attachment lines of notes and dimensions: the readers, their twin
// writers and the interruptions of a dimension's lines.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <functional>
#include <cstdint>
#include <string>
#include <vector>

#include "element/create/failure_chain.h"
#include "element/properties/element_properties.h"
#include "host/fixture.h"
#include "host/fixture_blocks.h"
#include "paramaccess/paramaccess.h"
#include "tests/geometry/distance_dimension_fixture.h"

namespace {

using kor::element::ChainRecorder;
using kor::test::indexedPath;
namespace fx = host::fixture;

// Code of the item that holds the graphic block; the builders store under it and graphicBlock()
// reads it back.
constexpr std::int32_t kGraphic = 163;

// Path of the head of attachment line i. Lines count from 1 in the block, so callers add 1 to
// their vector index.
std::string lineHead(int i) { return indexedPath("GRPHPROJ(1) LIGATT", i, " HEADGATT(1)"); }
// Path of a node in segment j of line i, with j also counted from 1. The caller names the last
// node, such as the head or one coordinate.
std::string segment(int i, int j, const char* node) {
  return indexedPath("GRPHPROJ(1) LIGATT", i, "") + indexedPath(" TYPSEG", j, " ") + node;
}

// A dimension's line as the fixture stores it: stored point, end number,
// point number, direction, packed codes, lengths, segment case, arc data.
struct DimensionLine {
  // The stored point is one end of the line only. The other is an end of the dimension, chosen by
  // endNumber, and direction tells which of the two the readers report as the start.
  kor::test::Point from{};
  int endNumber = 1, endPoint = 0, direction = 1, packed = 0;
  double first = 0, second = 0;
  int segmentCase = 0;
  kor::test::Point arc{};
};

// Builds elements with known line data by writing the graphic block directly, so the readers are
// tested against values that did not come from their twin writers.
class AttachmentLineFields : public ::testing::Test {
 protected:
  // A dimension (class 2) of the plain distance fixture with the given lines
  // (segment type TYPE for all), the function words LMOFUN and interruptions
  // (line position, four reals each).
  static std::int32_t dimension(const std::vector<DimensionLine>& lines, int type = 1,
                                std::array<int, 2> functions = {1, 1},
                                const std::vector<std::pair<int, std::array<double, 4>>>& gaps = {}) {
    // The element is built first with what the distance fixture can express; the remaining line
    // fields are then set in a copy of its graphic area, which replaces the stored block.
    kor::test::DistanceDimension d;
    d.subtype = 2;
    d.lmofun = functions;
    // Removes the fixture's own lines, so that line k + 1 of the block is exactly lines[k].
    d.lines.clear();
    for (const DimensionLine& l : lines) d.lines.push_back({l.from, l.endNumber, type, l.segmentCase});
    const std::int32_t e = d.build();
    fx::Block g = d.endArea(d.graphic());
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const DimensionLine& l = lines[k];
      const int i = static_cast<int>(k) + 1;
      g.set(lineHead(i), "LDRSEL", l.endPoint).set(lineHead(i), "LGALAT", l.packed);
      g.set(lineHead(i), "LONLAT", l.first).set(lineHead(i), "LONDEP", l.second);
      g.set(segment(i, 1, "HEADSEG(1)"), "LPTGAP", l.direction);
      // Arc data is written for type 2 only, so a type 1 dimension has none set here even when its
      // DimensionLine carries some.
      if (type == 2) {
        g.set(segment(i, 1, "CERCLE(1)"), "LXYLAC", l.arc[0]);
        g.set(segment(i, 1, "CERCLE(2)"), "LXYLAC", l.arc[1]);
      }
    }
    if (!gaps.empty()) {
      g.set("GRPHPROJ(1) HEADPROJ(1)", "LNBINT", static_cast<int>(gaps.size()));
      for (std::size_t k = 0; k < gaps.size(); ++k) {
        const std::string gap = indexedPath("GRPHPROJ(1) LIGINT", static_cast<int>(k) + 1, "");
        g.set(gap + " HEADGINT(1)", "LATINT", gaps[k].first);
        // Spreads the four reals over two points of two coordinates: p = 0, 1, 2, 3 goes to
        // (NBPTIN, PTINT) = (1,1), (1,2), (2,1), (2,2).
        for (int p = 0; p < 4; ++p)
          g.set(gap + indexedPath(" NBPTIN", p / 2 + 1, "") + indexedPath(" PTINT", p % 2 + 1, ""), "LPTINT",
                gaps[k].second[static_cast<std::size_t>(p)]);
      }
    }
    // The changed block must be stored before tcbinl is called and the element is handed to a
    // test; note() keeps the same order.
    kor::test::DistanceDimension::put(e, kGraphic, g);
    tcbinl();
    return e;
  }

  static std::vector<DimensionLine> twoLines() {
    return {{{10, 0}, 1, 1, 1, 2, 2.5, 4.5, 3, {7, 8}}, {{110, 0}, 2, 1, 2, 5, 1.5, 0.5, 4, {9, 6}}};
  }

  // A note (class 1) of type TYPE whose line i stores POINTS[i] and ends on
  // line ENDS[i].first, point ENDS[i].second.
  static std::int32_t note(const std::vector<std::vector<kor::test::Point>>& points,
                           const std::vector<std::pair<int, int>>& ends, int type = 11) {
    kor::test::DistanceDimension d;
    d.subtype = 1;
    d.typeCode = type;
    const std::int32_t e = d.build();
    // Unlike dimension(), this starts from a new block, so only the fields set below are filled
    // in.
    fx::Block g("GRPHBLOC");
    g.set("GRPHPROJ(1) HEADPROJ(1)", "LNBLAT", static_cast<int>(points.size()));
    for (std::size_t k = 0; k < points.size(); ++k) {
      const int i = static_cast<int>(k) + 1;
      g.set(lineHead(i), "LNSLAT", static_cast<int>(points[k].size()));
      g.set(lineHead(i), "LDRNUM", ends[k].first).set(lineHead(i), "LDRSEL", ends[k].second);
      for (std::size_t j = 0; j < points[k].size(); ++j) {
        const int s = static_cast<int>(j) + 1;
        // Each stored point takes one segment, whose two LGPRDE nodes hold x and y.
        g.set(segment(i, s, "HEADSEG(1)"), "LTPLAT", 1);
        g.set(segment(i, s, "LGPRDE(1)"), "LXYLAT", points[k][j][0]);
        g.set(segment(i, s, "LGPRDE(2)"), "LXYLAT", points[k][j][1]);
      }
    }
    kor::test::DistanceDimension::put(e, kGraphic, g);
    tcbinl();
    return e;
  }

  // Raw bytes of the block, for showing that a refused or neutral write changed nothing at all,
  // including fields the readers do not return.
  static std::vector<std::byte> graphicBlock(std::int32_t e) { return fx::item(e, kGraphic); }
};

// ---- Notes --------------------------------------------------------------

TEST_F(AttachmentLineFields, NoteLineCountIsZeroForTypesWithoutLines) {
  // The block holds two lines for each type, so the 0 for types 9, 16 and 18 comes from the type
  // and not from an empty block. Type 11 is the control that does report 2.
  for (int type : {9, 16, 18, 11}) {
    SCOPED_TRACE(type);
    const std::int32_t e = note({{{1, 1}}, {{2, 2}}}, {{1, 0}, {2, 0}}, type);
    std::int32_t n = 7, status = 0;
    ASSERT_EQ(tcglda(&e, &n, &status), 0);
    EXPECT_EQ(n, type == 11 ? 2 : 0);
  }
}

TEST_F(AttachmentLineFields, NotePointsAddThePointALineEndsOn) {
  // Line 2 (3 stored points) ends on point 2 of line 1; line 1 on nothing.
  const std::int32_t e = note({{{0, 0}, {1, 1}}, {{5, 5}, {6, 6}, {7, 7}}}, {{1, 0}, {1, 2}});
  std::int32_t count = 0, endLine = 0, endPoint = 0, status = 0;
  // One line has room for 32 reals, that is 16 points. The filler -9 shows which slots the call
  // left alone.
  std::vector<double> xy(32, -9);
  std::int32_t line = 2;
  ASSERT_EQ(tcgldz(&e, &line, &count, xy.data(), &endLine, &endPoint, &status), 0);
  // Three stored points and the one the line ends on, (1, 1), which is appended after them.
  EXPECT_EQ(count, 4);
  EXPECT_EQ((std::vector<double>(xy.begin(), xy.begin() + 10)), (std::vector<double>{5, 5, 6, 6, 7, 7, 1, 1, -9, -9}));
  EXPECT_EQ(endLine, 1);
  EXPECT_EQ(endPoint, 2);

  // A line ending on no other line counts one more and leaves the slot.
  line = 1;
  std::fill(xy.begin(), xy.end(), -9);
  ASSERT_EQ(tcgldz(&e, &line, &count, xy.data(), &endLine, &endPoint, &status), 0);
  // Two stored points plus one. The count includes a third point whose coordinates are not filled
  // in, so a caller must look at the end point before using the last pair.
  EXPECT_EQ(count, 3);
  EXPECT_EQ((std::vector<double>(xy.begin(), xy.begin() + 6)), (std::vector<double>{0, 0, 1, 1, -9, -9}));

  // All lines: block i holds line i.
  line = -1;
  std::vector<double> blocks(64, -9);
  std::int32_t counts[2] = {}, endLines[2] = {}, endPoints[2] = {};
  ASSERT_EQ(tcgldz(&e, &line, counts, blocks.data(), endLines, endPoints, &status), 0);
  EXPECT_EQ(counts[0], 3);
  EXPECT_EQ(counts[1], 4);
  EXPECT_EQ((std::vector<double>(blocks.begin() + 32, blocks.begin() + 40)), (std::vector<double>{5, 5, 6, 6, 7, 7, 1, 1}));
  EXPECT_EQ(endLines[1], 1);
  EXPECT_EQ(endPoints[1], 2);
}

TEST_F(AttachmentLineFields, NotePointsTakeAWorkAreaOnlyAboveSixtyFourReals) {
  struct Case {
    int lines, points;
    long areas;
  };
  // Two lines of 10 points need 2 * 10 * 2 = 40 reals and fit; three lines of 11 need 3 * 11 * 2 =
  // 66 and pass the limit of 64, which costs one work area.
  for (const Case c : {Case{2, 10, 0}, Case{3, 11, 1}}) {
    SCOPED_TRACE(c.lines * c.points);
    std::vector<std::vector<kor::test::Point>> points;
    std::vector<std::pair<int, int>> ends;
    for (int i = 1; i <= c.lines; ++i) {
      points.push_back({});
      for (int j = 1; j <= c.points; ++j) points.back().push_back({double(i), double(j)});
      // Point 0 means that no end point is added, yet each count is still one more than the stored
      // points.
      ends.push_back({i, 0});
    }
    const std::int32_t e = note(points, ends);
    const std::int32_t all = -1;
    std::vector<double> blocks(32 * static_cast<std::size_t>(c.lines));
    std::vector<std::int32_t> counts(3), endLines(3), endPoints(3);
    std::int32_t status = 0;
    // Taken after the note is built, so areas used while building do not count.
    const long before = fx::callCount("altes");
    ASSERT_EQ(tcgldz(&e, &all, counts.data(), blocks.data(), endLines.data(), endPoints.data(), &status), 0);
    EXPECT_EQ(fx::callCount("altes") - before, c.areas);
    EXPECT_EQ(counts[static_cast<std::size_t>(c.lines) - 1], c.points + 1);
    // The last stored y of the last line. For 3 lines of 11 points the index is 32 * 2 + 2 * 10 +
    // 1 = 85, and the y stored there is 11.
    EXPECT_EQ(blocks[32 * static_cast<std::size_t>(c.lines - 1) + 2 * (c.points - 1) + 1], c.points);
  }
}

// The note has one line with no stored point at all. The count is still 0 + 1 = 1, so an empty
// line is not a failure.
TEST_F(AttachmentLineFields, OnePointNoteIsRead) {
  const std::int32_t e = note({{}}, {{1, 0}});
  const std::int32_t line = 1;
  std::int32_t count = 0, endLine = 0, endPoint = 0, status = 0;
  double xy[32] = {};
  ASSERT_EQ(tcgldz(&e, &line, &count, xy, &endLine, &endPoint, &status), 0);
  EXPECT_EQ(count, 1);
}

TEST_F(AttachmentLineFields, NotePointsRefuseBadArgumentsAndIncoherentBlocks) {
  struct Case {
    const char* name;
    std::vector<std::vector<kor::test::Point>> points;
    std::vector<std::pair<int, int>> ends;
    std::int32_t line;
    std::int32_t number;
    const char* message;
  };
  const std::vector<std::vector<kor::test::Point>> two = {{{0, 0}, {1, 1}}, {{5, 5}}};
  const char* incoherent = "NOMBRE DE LIGNES DE RAPPEL INCOHERENT AVEC LE MODELE";
  const Case cases[] = {
      {"line 0", two, {{1, 0}, {1, 2}}, 0, 1, "ROUTINE TCGLDO, LE NUMERO DE L.D'AT. EST INCORRECT"},
      {"above LNBLAT", two, {{1, 0}, {1, 2}}, 3, 3, incoherent},
      {"end line outside", two, {{1, 0}, {5, 1}}, 2, 3, incoherent},
      {"end point outside", two, {{1, 0}, {1, 3}}, 2, 3, incoherent},
      {"end line outside, all", two, {{0, 1}, {2, 0}}, -1, 3, incoherent},
      {"too many stored points", {std::vector<kor::test::Point>(16, kor::test::Point{1, 1})}, {{1, 0}}, 1, 3,
       incoherent},
  };
  // A bad line number 0 is reported as failure 1 with the number itself, while data that does not
  // fit the block gives 3. In the last case 16 stored points and the added one make 17, more than
  // the 16 that 32 reals can hold.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::int32_t e = note(c.points, c.ends);
    std::vector<double> xy(64, 0);
    std::int32_t counts[2] = {}, endLines[2] = {}, endPoints[2] = {}, status = 0;
    ChainRecorder rec;
    EXPECT_EQ(tcgldz(&e, &c.line, counts, xy.data(), endLines, endPoints, &status), 1);
    EXPECT_EQ(rec.numbers(), std::vector<std::int32_t>{c.number});
    EXPECT_EQ(rec.text(" VAL01"), c.message);
    if (c.line == 0) {
      EXPECT_EQ(rec.integer("INULDR="), 0);
    }
    // On refusal the first count is set to -1. It started at 0, so the call must have written it,
    // and a caller can tell a refusal from an empty line.
    EXPECT_EQ(counts[0], -1);
  }
}

// ---- Dimension readers ----------------------------------------------------

TEST_F(AttachmentLineFields, DimensionGeometryFollowsTheDirections) {
  for (int type : {1, 2}) {
    SCOPED_TRACE(type);
    const std::int32_t e = dimension(twoLines(), type);
    std::int32_t segmentType = 0, n = 0, endNumbers[2] = {}, endPoints[2] = {}, directions[2] = {}, status = 0;
    // The arcs start at -1 because a type 1 dimension must leave them untouched; only type 2 fills
    // them, two reals for each line.
    double from[4] = {}, to[4] = {}, arcs[4] = {-1, -1, -1, -1};
    ASSERT_EQ(tcglgg(&e, &segmentType, &n, endNumbers, endPoints, from, to, arcs, directions, &status), 0);
    EXPECT_EQ(segmentType, type);
    EXPECT_EQ(n, 2);
    EXPECT_EQ((std::vector<int>{endNumbers[0], endNumbers[1], endPoints[0], endPoints[1], directions[0],
                                directions[1]}),
              (std::vector<int>{1, 2, 1, 1, 1, 2}));
    // Line 1 from its stored point to the first end; line 2 from the
    // second end (110, 20) to its stored point.
    EXPECT_EQ((std::vector<double>(from, from + 4)), (std::vector<double>{10, 0, 110, 20}));
    EXPECT_EQ((std::vector<double>(to, to + 4)), (std::vector<double>{10, 20, 110, 0}));
    EXPECT_EQ((std::vector<double>(arcs, arcs + 4)),
              type == 2 ? (std::vector<double>{7, 8, 9, 6}) : (std::vector<double>{-1, -1, -1, -1}));
  }
}

TEST_F(AttachmentLineFields, DimensionCodesAreUnpacked) {
  // One packed word holds both codes. The values used in this test fit first + 3 * (second - 1): 2
  // is (2, 1), 3 is (3, 1), and 5 = 2 + 3 * 1 is (2, 2).
  const std::int32_t e = dimension(twoLines());
  std::int32_t n = 0, endNumbers[2] = {}, cases[2] = {}, first[2] = {}, second[2] = {}, flags[2] = {}, status = 0;
  double firstLengths[2] = {}, secondLengths[2] = {};
  ASSERT_EQ(tcglgv(&e, &n, endNumbers, cases, first, firstLengths, second, secondLengths, flags, &status), 0);
  EXPECT_EQ(n, 2);
  // LGALAT 2: codes (2, 1); LGALAT 5: (2, 2).
  EXPECT_EQ((std::vector<int>{first[0], second[0], first[1], second[1]}), (std::vector<int>{2, 1, 2, 2}));
  // The cases 3 and 4 come from the segmentCase of each line.
  EXPECT_EQ((std::vector<int>{cases[0], cases[1], flags[0], flags[1]}), (std::vector<int>{3, 4, 1, 1}));
  EXPECT_EQ((std::vector<double>{firstLengths[0], secondLengths[0], firstLengths[1], secondLengths[1]}),
            (std::vector<double>{2.5, 4.5, 1.5, 0.5}));

  std::vector<DimensionLine> lines = twoLines();
  lines[0].packed = 3;  // codes (3, 1)
  const std::int32_t f = dimension(lines);
  ASSERT_EQ(tcglgv(&f, &n, endNumbers, cases, first, firstLengths, second, secondLengths, flags, &status), 0);
  EXPECT_EQ(first[0], 3);
  EXPECT_EQ(second[0], 1);
}

TEST_F(AttachmentLineFields, FunctionWordOfALine) {
  // The two function words equal their line numbers, so the loop can compare the answer with the
  // line, and a swap of the two words would be seen.
  const std::int32_t e = dimension(twoLines(), 1, {1, 2});
  std::int32_t answer = 0, status = 0;
  for (std::int32_t line : {1, 2}) {
    ASSERT_EQ(tcglcf(&e, &line, &answer, &status), 0);
    EXPECT_EQ(answer, line);
  }
  const std::int32_t three = 3;
  ChainRecorder rec;
  const long reads = fx::callCount("adres1");
  EXPECT_EQ(tcglcf(&e, &three, &answer, &status), 1);
  EXPECT_EQ(rec.numbers(), std::vector<std::int32_t>{1});
  // The answer was 2 after the loop, so the refused call did write it, with 1. A caller must test
  // the return value, since 1 is also a valid answer.
  EXPECT_EQ(answer, 1);
  EXPECT_EQ(fx::callCount("adres1"), reads);
}

TEST_F(AttachmentLineFields, MoreThanTwoDimensionLinesAreRefused) {
  std::vector<DimensionLine> lines = twoLines();
  // The third line repeats the first and is valid in itself; only the number of lines is wrong.
  lines.push_back(lines[0]);
  const std::int32_t e = dimension(lines);
  const std::vector<std::byte> before = graphicBlock(e);
  std::int32_t segmentType = 0, n = 0, numbers[3] = {}, points[3] = {}, directions[3] = {}, cases[3] = {};
  std::int32_t first[3] = {}, second[3] = {}, flags[3] = {}, status = 0;
  double from[6] = {}, to[6] = {}, arcs[6] = {}, lengths[3] = {}, depths[3] = {};
  {
    ChainRecorder rec;
    EXPECT_EQ(tcglgg(&e, &segmentType, &n, numbers, points, from, to, arcs, directions, &status), 1);
    EXPECT_EQ(tcglgv(&e, &n, numbers, cases, first, lengths, second, depths, flags, &status), 1);
    // One entry for each reader, both with number 41. The inner block ends this recorder before
    // the one for the writers starts.
    EXPECT_EQ(rec.numbers(), (std::vector<std::int32_t>{41, 41}));
  }
  const std::int32_t three = 3, one = 1;
  ChainRecorder rec;
  // The writers get the count 3 from the caller, which matches the three stored lines. They refuse
  // it all the same, so two is a limit and not merely a comparison with the element.
  EXPECT_EQ(tcgmgg(&e, &one, &three, numbers, points, from, to, arcs, directions, &status), 1);
  EXPECT_EQ(tcgmgv(&e, &three, &one, cases, first, lengths, second, depths, flags, &status), 1);
  EXPECT_EQ(rec.text(" VAL01"), "NOMBRE DE LDR");
  EXPECT_EQ(graphicBlock(e), before);
}

// ---- Dimension writers ----------------------------------------------------

TEST_F(AttachmentLineFields, ReadAndWrittenBackLeavesTheElementUnchanged) {
  for (int type : {1, 2}) {
    SCOPED_TRACE(type);
    const std::int32_t e = dimension(twoLines(), type);
    const std::vector<std::byte> before = graphicBlock(e);
    std::int32_t segmentType = 0, n = 0, numbers[2] = {}, points[2] = {}, directions[2] = {}, status = 0;
    double from[4] = {}, to[4] = {}, arcs[4] = {};
    ASSERT_EQ(tcglgg(&e, &segmentType, &n, numbers, points, from, to, arcs, directions, &status), 0);
    // The reader's arrays go back unchanged. Comparing raw bytes shows that the writer takes the
    // point and direction conventions of its twin and rounds nothing.
    ASSERT_EQ(tcgmgg(&e, &segmentType, &n, numbers, points, from, to, arcs, directions, &status), 0);
    EXPECT_EQ(graphicBlock(e), before);

    std::int32_t cases[2] = {}, first[2] = {}, second[2] = {}, flags[2] = {};
    double lengths[2] = {}, depths[2] = {};
    ASSERT_EQ(tcglgv(&e, &n, numbers, cases, first, lengths, second, depths, flags, &status), 0);
    // This writer takes one end number, that of the caller's first line, and not an array. With
    // numbers[0] = 1 the arrays are already in stored order.
    ASSERT_EQ(tcgmgv(&e, &n, &numbers[0], cases, first, lengths, second, depths, flags, &status), 0);
    EXPECT_EQ(graphicBlock(e), before);
  }
}

// Reads the codes and lengths back in stored order.
struct Codes {
  std::vector<int> cases, first, second;
  std::vector<double> lengths, depths;
  // Compares all five vectors member by member, which lets a test check both lines with a single
  // EXPECT_EQ.
  bool operator==(const Codes&) const = default;
};
// Always returns two entries for each field, so it suits only elements with two lines.
Codes storedCodes(std::int32_t e) {
  std::int32_t n = 0, numbers[2] = {}, cases[2] = {}, first[2] = {}, second[2] = {}, flags[2] = {}, status = 0;
  double lengths[2] = {}, depths[2] = {};
  EXPECT_EQ(tcglgv(&e, &n, numbers, cases, first, lengths, second, depths, flags, &status), 0);
  return {{cases[0], cases[1]}, {first[0], first[1]}, {second[0], second[1]}, {lengths[0], lengths[1]},
          {depths[0], depths[1]}};
}

TEST_F(AttachmentLineFields, CodeChanges) {
  // Stored: cases (3, 4), codes (2, 1) and (2, 2), lengths (2.5, 1.5),
  // depths (4.5, 0.5).
  const Codes stored{{3, 4}, {2, 2}, {1, 2}, {2.5, 1.5}, {4.5, 0.5}};
  struct Case {
    const char* name;
    std::int32_t count, endNumber;
    std::vector<int> cases, first, second;
    std::vector<double> lengths, depths;
    std::int32_t result;
    Codes expected;
    const char* message;
  };
  const Case cases[] = {
      {"second end alone changes line 2", 1, 2, {6}, {1}, {3}, {0.25}, {0.75}, 0,
       {{3, 6}, {2, 1}, {1, 3}, {2.5, 0.25}, {4.5, 0.75}}, ""},
      {"two lines swapped", 2, 2, {6, 7}, {1, 0}, {0, 0}, {0.25, 9}, {9, 9}, 0,
       {{7, 6}, {2, 1}, {1, 2}, {2.5, 0.25}, {4.5, 0.5}}, ""},
      {"all zero writes nothing", 2, 1, {0, 0}, {0, 0}, {0, 0}, {9, 9}, {9, 9}, 0, stored, ""},
      {"second code 1 to 2", 1, 1, {0}, {0}, {2}, {9}, {1.25}, 0, {{3, 4}, {2, 2}, {2, 2}, {2.5, 1.5}, {1.25, 0.5}},
       ""},
      {"first code 4", 1, 1, {0}, {4}, {0}, {9}, {9}, 1, stored, "CODE DE LIGNE D'ATTACHE INCORRECT"},
      {"negative second code", 2, 1, {5, 5}, {1, 1}, {1, -1}, {9, 9}, {9, 9}, 1, stored,
       "CODE DE LIGNE D'ATTACHE INCORRECT"},
      {"count 3", 3, 1, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {9, 9, 9}, {9, 9, 9}, 1, stored, "NOMBRE DE LDR"},
      {"count 0", 0, 1, {}, {}, {}, {}, {}, 1, stored, "NOMBRE DE LDR"},
  };
  // Each case starts from a new dimension, so changes do not add up. In the case with a negative
  // second code the caller's first line is valid, yet nothing of it is kept.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::int32_t e = dimension(twoLines());
    // One flag for each line passed. The count 0 case passes empty vectors, whose data() may be
    // null, so the count has to be refused before the arrays are read.
    std::vector<int> flags(c.cases.size(), 0);
    std::int32_t status = 0;
    ChainRecorder rec;
    EXPECT_EQ(tcgmgv(&e, &c.count, &c.endNumber, c.cases.data(), c.first.data(), c.lengths.data(),
                     c.second.data(), c.depths.data(), flags.data(), &status),
              c.result);
    // For the successful cases the expected text is empty, which checks that nothing was recorded.
    EXPECT_EQ(rec.text(" VAL01"), c.message);
    EXPECT_EQ(storedCodes(e), c.expected);
  }
}

TEST_F(AttachmentLineFields, FirstCodeThreeTakesTheStandardLength) {
  const std::int32_t e = dimension(twoLines());
  double sloldr = 0;
  std::int32_t one = 1, real = 8, count = 0, kind = 0, status = 0;
  // The expected length is the element's own SLOLDR, read here rather than written as a number, so
  // the test does not depend on the value of the standard.
  ASSERT_EQ(tcbrto(&e, "SLOLDR", &real, &one, &sloldr, &count, &kind, &status, 6), 0);
  const std::int32_t cases[1] = {0}, first[1] = {3}, second[1] = {0}, flags[1] = {0};
  // Deliberately 100 off the standard, so a writer that took the caller's length with code 3 would
  // fail the check below.
  const double lengths[1] = {sloldr + 100}, depths[1] = {0};
  ASSERT_EQ(tcgmgv(&e, &one, &one, cases, first, lengths, second, depths, flags, &status), 0);
  const Codes got = storedCodes(e);
  EXPECT_EQ(got.first, (std::vector<int>{3, 2}));
  // Compared as floats, so digits beyond single precision do not decide the result.
  EXPECT_FLOAT_EQ(static_cast<float>(got.lengths[0]), static_cast<float>(sloldr));
}

TEST_F(AttachmentLineFields, SegmentFlagIsWritten) {
  const std::int32_t e = dimension(twoLines());
  const std::int32_t one = 1, two = 2, zero[1] = {0}, flag[1] = {2};
  const double none[1] = {0};
  std::int32_t status = 0;
  ASSERT_EQ(tcgmgv(&e, &one, &two, zero, zero, none, zero, none, flag, &status), 0);
  std::int32_t n = 0, numbers[2] = {}, cases[2] = {}, first[2] = {}, second[2] = {}, flags[2] = {};
  double lengths[2] = {}, depths[2] = {};
  ASSERT_EQ(tcglgv(&e, &n, numbers, cases, first, lengths, second, depths, flags, &status), 0);
  EXPECT_EQ(flags[0], 1);
  EXPECT_EQ(flags[1], 2);
}

TEST_F(AttachmentLineFields, GeometryChanges) {
  const std::int32_t e = dimension(twoLines());
  const std::int32_t type = 1, two = 2, one = 1, numbers[2] = {2, 1}, points[2] = {3, 4}, directions[2] = {2, 1};
  const double from[4] = {1, 2, 3, 4}, to[4] = {5, 6, 7, 8}, arcs[4] = {};
  std::int32_t status = 0;
  // Caller's line 1 is stored line 2: stored line 2 takes its end point
  // (direction 2), stored line 1 the start point of the caller's line 2.
  ASSERT_EQ(tcgmgg(&e, &type, &two, numbers, points, from, to, arcs, directions, &status), 0);
  std::int32_t segmentType = 0, n = 0, gotNumbers[2] = {}, gotPoints[2] = {}, gotDirections[2] = {};
  double gotFrom[4] = {}, gotTo[4] = {}, gotArcs[4] = {};
  ASSERT_EQ(tcglgg(&e, &segmentType, &n, gotNumbers, gotPoints, gotFrom, gotTo, gotArcs, gotDirections, &status), 0);
  // Back in stored order the caller's pairs are reversed: end points (3, 4) read as (4, 3) and
  // directions (2, 1) as (1, 2).
  EXPECT_EQ((std::vector<int>{gotPoints[0], gotPoints[1], gotDirections[0], gotDirections[1]}),
            (std::vector<int>{4, 3, 1, 2}));
  EXPECT_EQ((std::vector<double>(gotFrom, gotFrom + 4)), (std::vector<double>{3, 4, 110, 20}));
  EXPECT_EQ((std::vector<double>(gotTo, gotTo + 4)), (std::vector<double>{10, 20, 5, 6}));

  ChainRecorder rec;
  const std::vector<std::byte> before = graphicBlock(e);
  // One line is a permitted count in general, but this dimension stores two, and the geometry
  // writer wants them all.
  EXPECT_EQ(tcgmgg(&e, &type, &one, numbers, points, from, to, arcs, directions, &status), 1);
  EXPECT_EQ(rec.text(" VAL01"), "NOMBRE DE LDR");
  rec.clear();
  // Here the count of 1 fits, and the refusal comes from numbers[0] = 2: the only stored line
  // belongs to end 1.
  std::vector<DimensionLine> single = {twoLines()[0]};
  const std::int32_t f = dimension(single);
  EXPECT_EQ(tcgmgg(&f, &type, &one, numbers, points, from, to, arcs, directions, &status), 1);
  EXPECT_EQ(rec.text(" VAL01"), "NUMERO D ORDRE");
  EXPECT_EQ(graphicBlock(e), before);
}

// ---- Interruptions --------------------------------------------------------

using Gaps = std::vector<std::pair<int, std::array<double, 4>>>;

// Reads the stored fields by name and not through the interruption routines, so a list and an add
// that shared a mistake could not hide it from each other.
Gaps storedGaps(std::int32_t e) {
  std::int32_t one = 1, real = 8, integer = 4, n = 0, got = 0, status = 0;
  EXPECT_EQ(tcbrte(&e, "LNBINT", &integer, &one, &n, &got, &status, 6), 0);
  Gaps gaps;
  // With no interruption there is nothing to ask for; the reads below would be made with a count
  // of 0.
  if (n == 0) return gaps;
  std::vector<double> xy(4 * static_cast<std::size_t>(n));
  std::vector<std::int32_t> lines(static_cast<std::size_t>(n)), words(static_cast<std::size_t>(n));
  // Four reals for each interruption, two points of two coordinates, all in one read.
  std::int32_t reals = 4 * n;
  EXPECT_EQ(tcbrte(&e, "LPTINT", &real, &reals, xy.data(), &got, &status, 6), 0);
  EXPECT_EQ(tcbrte(&e, "LATINT", &integer, &n, lines.data(), &got, &status, 6), 0);
  EXPECT_EQ(tcbrte(&e, "LSGINT", &integer, &n, words.data(), &got, &status, 6), 0);
  for (std::int32_t k = 0; k < n; ++k) {
    // The LSGINT word has to be 1 for each stored interruption, whether the fixture built it or
    // tcgmbl added it.
    EXPECT_EQ(words[static_cast<std::size_t>(k)], 1);
    gaps.push_back({lines[static_cast<std::size_t>(k)],
                    {xy[4 * k], xy[4 * k + 1], xy[4 * k + 2], xy[4 * k + 3]}});
  }
  return gaps;
}

TEST_F(AttachmentLineFields, InterruptionsAddDeleteCountAndList) {
  const Gaps two = {{1, {1, 2, 3, 4}}, {2, {5, 6, 7, 8}}, {1, {9, 10, 11, 12}}};
  const std::int32_t e = dimension(twoLines(), 1, {1, 1}, two);
  std::int32_t status = 0, count = 0, first = 1, second = 2, one = 1;
  double segments[12] = {};
  ASSERT_EQ(tcglbl(&e, &first, &count, &status), 0);
  EXPECT_EQ(count, 2);
  ASSERT_EQ(tcgsbl(&e, &first, &count, segments, &status), 0);
  EXPECT_EQ((std::vector<double>(segments, segments + 8)), (std::vector<double>{1, 2, 3, 4, 9, 10, 11, 12}));

  const double added[4] = {13, 14, 15, 16};
  ASSERT_EQ(tcgmbl(&e, &second, &one, added, &status), 0);
  Gaps expected = two;
  // A new interruption is appended after all stored ones and not placed beside the others of its
  // line.
  expected.push_back({2, {13, 14, 15, 16}});
  EXPECT_EQ(storedGaps(e), expected);

  ASSERT_EQ(tcgdbl(&e, &first, &status), 0);
  EXPECT_EQ(storedGaps(e), (Gaps{{2, {5, 6, 7, 8}}, {2, {13, 14, 15, 16}}}));
  ASSERT_EQ(tcgdbl(&e, &second, &status), 0);
  // With the last one gone the stored count is 0, and the count read below is an ordinary answer
  // of 0, not a failure.
  EXPECT_EQ(storedGaps(e), Gaps{});
  ASSERT_EQ(tcglbl(&e, &second, &count, &status), 0);
  EXPECT_EQ(count, 0);
}

TEST_F(AttachmentLineFields, InterruptionListMovesToAWorkAreaAboveTwelve) {
  // 12 gaps (60 words) and 13 (65): only the second takes an area for the
  // list, the reads being the same.
  long areas[2] = {};
  for (int n : {12, 13}) {
    SCOPED_TRACE(n);
    Gaps gaps(static_cast<std::size_t>(n), {1, {1, 2, 3, 4}});
    const std::int32_t e = dimension(twoLines(), 1, {1, 1}, gaps);
    std::int32_t status = 0, count = 0, first = 1;
    std::vector<double> segments(4 * 13);
    const long before = fx::callCount("altes");
    ASSERT_EQ(tcgsbl(&e, &first, &count, segments.data(), &status), 0);
    // n - 12 turns 12 and 13 into the indexes 0 and 1.
    areas[n - 12] = fx::callCount("altes") - before;
    EXPECT_EQ(count, n);
    EXPECT_EQ(segments[4 * static_cast<std::size_t>(n) - 1], 4);
  }
  // The difference is checked and not the two totals, because reading the block may itself take
  // areas, the same number in both rounds.
  EXPECT_EQ(areas[1] - areas[0], 1);
  // A line without gaps takes none.
  const std::int32_t e = dimension(twoLines());
  std::int32_t status = 0, count = -1, first = 1;
  const long before = fx::callCount("altes");
  ASSERT_EQ(tcglbl(&e, &first, &count, &status), 0);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(fx::callCount("altes") - before, areas[0]);
}

TEST_F(AttachmentLineFields, InterruptionsRefuseAnUnknownLineAndNoSegments) {
  // Two lines exist, so 3 is the first number outside, and the one interruption gives a faulty
  // delete something to remove.
  const std::int32_t e = dimension(twoLines(), 1, {1, 1}, {{1, {1, 2, 3, 4}}});
  const std::vector<std::byte> before = graphicBlock(e);
  std::int32_t status = 0, count = 0, three = 3, zero = 0, first = 1;
  double segments[4] = {};
  ChainRecorder rec;
  EXPECT_EQ(tcgmbl(&e, &three, &count, segments, &status), 1);
  EXPECT_EQ(tcgdbl(&e, &three, &status), 1);
  EXPECT_EQ(tcglbl(&e, &three, &count, &status), 1);
  EXPECT_EQ(tcgsbl(&e, &three, &count, segments, &status), 1);
  // One entry for each of the four routines, all with number 1, so the line number is checked in
  // the same way for adding, deleting, counting and listing.
  EXPECT_EQ(rec.numbers(), (std::vector<std::int32_t>{1, 1, 1, 1}));
  EXPECT_EQ(rec.text(" VAL01"), "LE NUMERO D'ORDRE DEMANDE N'EXISTE PAS");
  rec.clear();
  // The line is valid here; adding zero segments is refused and not taken as an empty change.
  EXPECT_EQ(tcgmbl(&e, &first, &zero, segments, &status), 1);
  EXPECT_EQ(rec.text(" VAL01"), "PROBLEME NBSEGM");
  EXPECT_EQ(graphicBlock(e), before);
}

// ---- Refused model changes ------------------------------------------------

TEST_F(AttachmentLineFields, RefusedChangePartWayLeavesTheElementAsItWas) {
  // These values differ from what twoLines() stores, so each writer has real changes to make and
  // can be stopped between them.
  const std::int32_t one = 1, two = 2, type = 1, numbers[2] = {1, 2}, points[2] = {3, 4}, directions[2] = {2, 1};
  const double from[4] = {1, 2, 3, 4}, to[4] = {5, 6, 7, 8}, arcs[4] = {};
  const std::int32_t cases[2] = {6, 7}, first[2] = {1, 2}, second[2] = {3, 2}, flags[2] = {2, 2};
  const double lengths[2] = {0.25, 0.5}, depths[2] = {0.75, 1.25};
  const double added[4] = {1, 2, 3, 4};
  struct Case {
    const char* name;
    // Hides the different argument lists behind one call. The lambdas refer to the arrays above,
    // which outlive them because all are local to this test.
    std::function<std::int32_t(std::int32_t, std::int32_t*)> write;
  };
  const Case writers[] = {
      {"tcgmgg", [&](std::int32_t e, std::int32_t* s) {
         return tcgmgg(&e, &type, &two, numbers, points, from, to, arcs, directions, s);
       }},
      {"tcgmgv", [&](std::int32_t e, std::int32_t* s) {
         return tcgmgv(&e, &two, &one, cases, first, lengths, second, depths, flags, s);
       }},
      {"tcgmbl", [&](std::int32_t e, std::int32_t* s) { return tcgmbl(&e, &two, &one, added, s); }},
      {"tcgdbl", [&](std::int32_t e, std::int32_t* s) { return tcgdbl(&e, &one, s); }},
  };
  for (const Case& w : writers) {
    bool passed = false;
    // Refuses the first moddes call, then the second, and so on, until the writer gets through
    // because it makes fewer than nth calls. The limit of 80 ends the loop for a writer that never
    // succeeds, which the check after the loop then reports.
    for (int nth = 1; nth <= 80 && !passed; ++nth) {
      SCOPED_TRACE(std::string(w.name) + " moddes " + std::to_string(nth));
      const std::int32_t e = dimension(twoLines(), 1, {1, 1}, {{1, {1, 2, 3, 4}}, {2, {5, 6, 7, 8}}});
      const std::vector<std::byte> before = graphicBlock(e);
      // Set only after the dimension is built and its bytes are saved, so that nth counts the
      // writer's calls and not those of the builder.
      fx::refuse("moddes", nth);
      std::int32_t status = 0;
      if (w.write(e, &status) == 0) {
        passed = true;
        // Shows that the writer does change the block when nothing is refused; without this, the
        // equality in the other branch would prove little.
        EXPECT_NE(graphicBlock(e), before);
      } else {
        EXPECT_EQ(graphicBlock(e), before);
      }
      // Needed after both outcomes: in the successful round the planned refusal was never reached,
      // and it must not strike while the next writer's dimension is built.
      fx::reset();
      tcbinl();
    }
    EXPECT_TRUE(passed) << w.name;
  }
}

}  // namespace
