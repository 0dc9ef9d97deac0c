// The label layout driver on the plain distance dimension, the piece table
// builder (area sizing, the font cache, the reference check and the stack
// relinking) and the label extents and note kind.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "context/context.h"
#include "geometry/geometry.h"
#include "label/label.h"
#include "host/fixture.h"
#include "host/syrcom.h"
#include "tests/context/standards_layout.h"
#include "tests/geometry/distance_dimension_fixture.h"
#include "tests/label/placement_fixture.h"
#include "tests/visualisation/label_layout_fixture.h"

namespace {

using namespace kor::vis::layout;
namespace fx = host::fixture;

std::string message() { return std::string(kor::trimmed(kor::messageArea(), kor::kMessageLength)); }

class LabelLayoutDriver : public kor::test::LabelLayoutTest {};

kor::test::DistanceDimension middleLabel() {
  kor::test::DistanceDimension d;
  d.standardValues = {{"SREFLC", 5, 2}, {"SPOREL", 11, 1.5}, {"SJUSTI", 11, 2}, {"SPLCLB", 1, 2.0},
                      {"SRFLBE", 1, 1},  {"SMODO6", 1, 1},    {"SRFDI6", 1, 3},  {"SECRIC", 1, 1},
                      {"SECHVU", 1, 1}, {"SECHPL", 1, 1}, {"SECHDT", 1, 1}};
  return d;
}

// The plain dimension's one group "100.3" in graphic description 1 of the
// stand-in ("QXIS", height 3.5, width mode 1, width factor 1, no spacing),
// height scale 3.5 from pass 2: h = 12.25 and width 5 x (44/60) x h x
// (60/44) x 1 = 61.25. The anchor (case 11) is the middle of the line moved
// by the gap 1.5 along it and h/2 + 2 across: (61.5, 20 + 2 + 6.125).
TEST_F(LabelLayoutDriver, PlainDistanceDimensionIsOnePieceOnItsAnchor) {
  const std::int32_t e = kor::test::openWithGeometry(middleLabel());
  std::int32_t status = 0;
  ASSERT_EQ(tcvlib(&e, &status), 0) << message();
  EXPECT_EQ(status, 0);
  ASSERT_EQ(groups(), 1);
  EXPECT_EQ(piece(1, 39), 5);
  EXPECT_EQ(std::string(kor::vis::layout::pieceText(1), 5), "100.3");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(font(1) + 18), 8), "QXIS    ");
  EXPECT_DOUBLE_EQ(metricOf(1)[kWidth], 61.25);
  EXPECT_DOUBLE_EQ(metricOf(1)[kBoxHeight], 12.25);
  EXPECT_DOUBLE_EQ(metricOf(1)[kBodyHeight], 12.25);
  EXPECT_EQ(at(1)[0], 0);
  EXPECT_EQ(at(1)[1], 0);
  const kor::vis::SessionContext& session = kor::vis::sessionContext();
  EXPECT_DOUBLE_EQ(session.labelExtents[0], 61.25);
  EXPECT_DOUBLE_EQ(session.labelExtents[1], 12.25);
  const std::int32_t* line = labelLine();
  EXPECT_DOUBLE_EQ(real(line, 3), 61.5);
  EXPECT_DOUBLE_EQ(real(line, 5), 28.125);
  EXPECT_EQ(word(line, 11), 5);

  tcvmlt();
  EXPECT_DOUBLE_EQ(at(1)[0], 61.5);
  EXPECT_DOUBLE_EQ(at(1)[1], 28.125);
  const double corners[4][2] = {{61.5 - 30.625, 28.125 + 6.125},
                                {61.5 + 30.625, 28.125 + 6.125},
                                {61.5 + 30.625, 28.125 - 6.125},
                                {61.5 - 30.625, 28.125 - 6.125}};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_DOUBLE_EQ(session.placedCorners[k].x, corners[k][0]);
    EXPECT_DOUBLE_EQ(session.placedCorners[k].y, corners[k][1]);
  }
}

TEST_F(LabelLayoutDriver, RefusedLayoutAreaFailsTheLayoutWithNothingHeld) {
  const std::int32_t e = kor::test::openWithGeometry(middleLabel());
  std::int32_t status = 0;
  kor::vis::runScalars().elementCount = 100;  // 2400 words of element table
  fx::refuse("altes");
  EXPECT_EQ(tcvlib(&e, &status), 1);
  EXPECT_EQ(status, 999);
  EXPECT_EQ(message(), "ERREUR TCVMCH");
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
}

// A label anchor that fails (placement case 9 whose leader orientation
// refuses the angle reference of label part 5) fails the layout itself, so
// that the dimension path reports it; both layout areas go back.
TEST_F(LabelLayoutDriver, FailedAnchorFailsTheLayout) {
  kor::test::DistanceDimension d;
  d.lmocul = 2;
  d.standardValues = {{"SRFPOC", 1, 2}, {"SPRLDR", 1, 3}, {"SECHVU", 1, 1}, {"SECHPL", 1, 1},
                      {"SECHDT", 1, 1}, {"SRFDI5", 1, 1}};
  d.lines[0].secondByte = 2;
  const std::int32_t e = d.open();
  kor::vis::runScalars().elementCount = 100;  // the layout area in a work area
  std::int32_t status = 0;
  EXPECT_EQ(tcvlib(&e, &status), 1);
  EXPECT_EQ(status, 999);
  EXPECT_EQ(message(), "ERREUR TCBGLE");
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
  EXPECT_EQ(kor::vis::descriptor(kLayoutDescriptor).handle, 0);
}

// ---- Label layout area ---------------------------------------------------------

TEST_F(LabelLayoutDriver, LayoutAreaStaticUpTo1532WordsElseRoundedUpWorkArea) {
  struct Case {
    std::int32_t g, a, b;
    std::int64_t total;
    bool moved;
  } cases[] = {
      // (96 + A + B) G + 116 words without elements and leaders.
      {8, 41, 40, 1532, false},
      {9, 32, 31, 1547, true},  // odd: 774 eight-byte units
      {8, 42, 40, 1540, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    ASSERT_EQ(layoutWords(c.g, c.a, c.b, 0, 0), c.total);
    ASSERT_TRUE(placeLayoutArea(c.g, c.a, c.b, 0, 0));
    const kor::vis::Descriptor d = kor::vis::descriptor(kLayoutDescriptor);
    EXPECT_EQ(d.handle != 0, c.moved);
    EXPECT_EQ(fx::liveWorkAreas(), c.moved ? 1u : 0u);
    EXPECT_EQ(d.count, (40 + c.a + c.b) * c.g + 56 * c.g + 22);
    // The last word of the leader table's sub-area lies inside the area.
    std::int32_t* area = layoutArea();
    area[c.total - 1] = 7;
    EXPECT_EQ(labelLine() - area, (40 + c.a + c.b) * c.g + 22 * c.g);
    kor::vis::giveBackEverything();
  }
}

TEST_F(LabelLayoutDriver, RefusedLayoutAreaHoldsNothing) {
  fx::refuse("altes");
  EXPECT_FALSE(placeLayoutArea(9, 32, 31, 0, 0));
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
  EXPECT_EQ(kor::vis::descriptor(kLayoutDescriptor).handle, 0);
}

// ---- Piece table -----------------------------------------------------------------

// Pass-2 scratch of G groups, text width A (1 unless told) and member
// width B (2 unless told), laid by hand.
struct Scratch {
  std::int32_t g, a, b;
  std::int32_t element = -99;
  std::vector<std::int32_t> lines, counts, texts, lists;
  explicit Scratch(std::int32_t groups, std::int32_t textWords = 1, std::int32_t memberWords = 2)
      : g(groups), a(textWords), b(memberWords), lines(38 * groups, 0), counts(2 * groups, 0),
        texts(static_cast<std::size_t>(groups * textWords), 0),
        lists(static_cast<std::size_t>(groups * memberWords), 0) {
    for (std::int32_t k = 1; k <= g; ++k) {
      word(k, 1) = k;
      word(k, 2) = 1;
      for (std::int32_t w : {25, 30, 31, 36}) word(k, w) = 2;
    }
  }
  std::int32_t& word(std::int32_t k, std::int32_t w) { return lines[38 * (k - 1) + (w - 1)]; }
  void factors(std::int32_t k, std::int32_t graphic, float h, float w) {
    word(k, 4) = graphic;
    std::memcpy(&word(k, 5), &h, 4);
    std::memcpy(&word(k, 6), &w, 4);
  }
  void members(std::int32_t k, std::int32_t m1, std::int32_t m2) {
    counts[2 * (k - 1) + 1] = 2;
    lists[b * (k - 1)] = m1;
    lists[b * (k - 1) + 1] = m2;
  }
  void setReal(std::int32_t k, std::int32_t w, double v) { std::memcpy(&word(k, w), &v, 8); }
  std::int32_t fill() {
    EXPECT_TRUE(placeLayoutArea(g, a, b, 0, 0));
    std::int32_t status = 0;
    const std::int32_t r = fillPieceTable(&element, lines.data(), counts.data(), texts.data(), lists.data(), &status);
    EXPECT_EQ(status, 0);
    return r;
  }
};

void layGraphics(int count) {
  std::vector<kortest::EntryLayout> graphics;
  for (int k = 1; k <= count; ++k) graphics.push_back({"G-" + std::to_string(k)});
  kortest::layDescriptions({}, {}, graphics, {});
  for (int k = 1; k <= count; ++k) {
    unsigned char* g = syrcom::dataBytes() + kortest::kDictionaryWord * 8 + 48 + 80 * (k - 1);
    std::memcpy(g + 16, "QXUS    ", 8);
    g[47] = 1;
    kor::put<double>(g, 48, 2.0 * k);  // height
  }
}

double rawHeight(std::int32_t n) {
  unsigned char record[88];
  std::int32_t status = 0;
  EXPECT_EQ(tcbgfd(&n, record, &status), 0);
  return kor::get<double>(record, 48);
}

TEST_F(LabelLayoutDriver, FontCacheScalesByThePieceThatLoadedTheRecord) {
  layGraphics(2);
  const double raw = rawHeight(1);
  ASSERT_NE(raw, 0);
  Scratch s(3);
  s.factors(1, 1, 0, 0);  // loaded with zero factors: not kept
  s.factors(2, 1, 2, 2);  // read again, kept with factors 2
  s.factors(3, 1, 4, 4);  // a hit: divided by 2, times 4
  ASSERT_EQ(s.fill(), 0) << message();
  EXPECT_EQ(real(font(1), 13), 0);
  EXPECT_DOUBLE_EQ(real(font(2), 13), raw * 2);
  EXPECT_DOUBLE_EQ(real(font(3), 13), raw * 4);
}

TEST_F(LabelLayoutDriver, SixthDistinctFontIsReadEachTime) {
  layGraphics(6);
  // Copies a read takes, from one read alone.
  const long before = fx::callCount("crccop");
  rawHeight(1);
  const long perRead = fx::callCount("crccop") - before;
  struct Case {
    std::vector<std::int32_t> graphics;
    long reads;
  } cases[] = {{{1, 2, 3, 4, 5, 5, 1}, 5}, {{1, 2, 3, 4, 5, 6, 6}, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reads);
    Scratch s(static_cast<std::int32_t>(c.graphics.size()));
    for (std::size_t k = 0; k < c.graphics.size(); ++k) s.factors(static_cast<std::int32_t>(k + 1), c.graphics[k], 1, 1);
    const long start = fx::callCount("crccop");
    ASSERT_EQ(s.fill(), 0) << message();
    // One copy of each line record, then the reads.
    EXPECT_EQ(fx::callCount("crccop") - start, s.g + c.reads * perRead);
    for (std::size_t k = 0; k < c.graphics.size(); ++k)
      EXPECT_DOUBLE_EQ(real(font(static_cast<std::int32_t>(k + 1)), 13), 2.0 * c.graphics[k]);
    kor::vis::giveBackEverything();
  }
}

TEST_F(LabelLayoutDriver, ReferenceCheck) {
  Scratch s(4);
  // Piece 1 is absolute; 2 is a group of 3 and 4; 3 references its own
  // group on both axes; 4 references 3 and the piece 9 that the label
  // does not have.
  s.word(1, 37) = 0;
  s.word(2, 2) = 20;
  s.members(2, 3, 4);
  s.word(2, 37) = 1;
  s.word(3, 37) = 2;
  s.word(3, 38) = 2;
  s.word(4, 37) = 3;
  s.word(4, 38) = 9;
  ASSERT_EQ(s.fill(), 0) << message();
  for (std::int32_t w : {25, 30, 31, 36}) {
    SCOPED_TRACE(w);
    EXPECT_EQ(piece(1, w), 1);  // absolute
    EXPECT_EQ(piece(3, w), 1);  // itself now
    // No frames anywhere; the second reference outside the label is not
    // followed, its code left as it is.
    EXPECT_EQ(piece(4, w), w == 36 ? 2 : 1);
  }
  EXPECT_EQ(piece(3, 37), 3);
  EXPECT_EQ(piece(3, 38), 3);
  EXPECT_EQ(piece(4, 38), 9);  // left for the alignment to refuse
  const std::int32_t g = 4, a = 1, b = 2;
  for (std::int32_t k = 1; k <= 4; ++k) setMetric(k, 1, 1);
  ASSERT_TRUE(placeMetricArea(4));
  std::int32_t status = 0;
  EXPECT_EQ(tcvhng(&piece(1, 1), &g, &a, &b, metric(1), position(1), &status), 1);
  EXPECT_EQ(status, 999);
  EXPECT_EQ(kor::lastErrorNumber(), 999);
  EXPECT_EQ(message(), "ERREUR TCVHPL");
}

// Every word of the text and member rows of pass 2 reaches its piece
// record, whatever the widths of the rows, and nothing beyond them.
TEST_F(LabelLayoutDriver, PieceRowsOfEveryWidthAreCopiedWhole) {
  const std::pair<std::int32_t, std::int32_t> widths[] = {{1, 1}, {2, 2}, {3, 3},  {4, 4},  {5, 6},
                                                          {6, 5}, {7, 8}, {8, 9},  {9, 2},  {12, 16}};
  for (const auto& [a, b] : widths) {
    SCOPED_TRACE(testing::Message() << a << " text words, " << b << " member words");
    Scratch s(3, a, b);
    for (std::int32_t k = 1; k <= s.g; ++k) {
      for (std::int32_t i = 0; i < a; ++i) s.texts[a * (k - 1) + i] = 1000 * k + i + 1;
      for (std::int32_t i = 0; i < b; ++i) s.lists[b * (k - 1) + i] = -(1000 * k + i + 1);
    }
    ASSERT_EQ(s.fill(), 0) << message();
    for (std::int32_t k = 1; k <= s.g; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(piece(k, 1), k);
      EXPECT_EQ(piece(k, 39), 0);
      EXPECT_EQ(piece(k, 40), 0);
      for (std::int32_t i = 0; i < a; ++i) EXPECT_EQ(piece(k, 41 + i), 1000 * k + i + 1) << i;
      for (std::int32_t i = 0; i < b; ++i) EXPECT_EQ(piece(k, 41 + a + i), -(1000 * k + i + 1)) << i;
    }
    kor::vis::giveBackEverything();
  }
}

// The reference check of piece 2 of three: its references, piece 3 a group
// holding piece 2 or another piece, and the pieces that carry a frame.
TEST_F(LabelLayoutDriver, ReferenceCheckOfEachKindOfReference) {
  kortest::layDescriptions({{"F-1"}}, {}, {}, {});
  std::int32_t tablesStatus = 0;
  ASSERT_EQ(tcbdes(&tablesStatus), 0);
  struct Case {
    const char* name;
    std::int32_t r1, r2;
    std::int32_t groupHolds;  // the piece that group 3 holds (0: 3 is no group)
    bool framed[3];           // pieces 1 to 3
    std::int32_t codes[4];    // words 25, 30, 31 and 36 of piece 2 after
    std::int32_t after37, after38;
  } cases[] = {
      {"absolute", 0, 1, 0, {}, {1, 1, 1, 1}, 0, 1},
      {"itself on one axis", 2, 0, 0, {}, {1, 1, 1, 1}, 2, 0},
      {"itself with a second reference", 2, 3, 0, {true, true, true}, {1, 1, 1, 1}, 2, 3},
      {"member of the group it refers to", 3, 3, 2, {true, true, true}, {1, 1, 1, 1}, 2, 2},
      {"a group without it", 3, 3, 1, {}, {1, 1, 1, 1}, 3, 3},
      {"other pieces without frames", 3, 1, 0, {}, {1, 1, 1, 1}, 3, 1},
      {"other pieces all framed", 3, 1, 0, {true, true, true}, {2, 2, 2, 2}, 3, 1},
      {"its own frame only", 3, 1, 0, {false, true, false}, {2, 1, 2, 1}, 3, 1},
      {"frames of its references only", 3, 1, 0, {true, false, true}, {1, 2, 1, 2}, 3, 1},
      {"one framed reference", 3, 0, 0, {false, false, true}, {1, 2, 1, 1}, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch s(3);
    s.word(2, 37) = c.r1;
    s.word(2, 38) = c.r2;
    if (c.groupHolds != 0) {
      s.word(3, 2) = 20;
      s.members(3, c.groupHolds, 0);
    }
    for (std::int32_t k = 1; k <= 3; ++k)
      if (c.framed[k - 1]) s.word(k, 7) = 1;
    ASSERT_EQ(s.fill(), 0) << message();
    const std::int32_t words[] = {25, 30, 31, 36};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(piece(2, words[i]), c.codes[i]) << words[i];
    EXPECT_EQ(piece(2, 37), c.after37);
    EXPECT_EQ(piece(2, 38), c.after38);
    kor::vis::giveBackEverything();
  }
}

// Which pieces place a dimension's label (tcvllc): the classes up to 6 and
// 15 and 16; from data level 14 a piece of class 2 to 5 whose text is one
// blank is passed over. Piece 1 (10 wide) always counts; piece 2 (2 wide,
// 50 along) widens the box to 56 when it counts.
TEST_F(LabelLayoutDriver, PiecesThatPlaceTheLabel) {
  struct Case {
    std::int32_t pieceClass, dataLevel;
    const char* text;
    bool counts;
  } cases[] = {
      {1, 13, "A", true},   {1, 14, " ", true},   {0, 14, "A", true},   {-1, 14, " ", true},
      {2, 13, " ", true},   {2, 14, " ", false},  {5, 20, " ", false},  {5, 14, "A", true},
      {3, 14, "  ", true},  {6, 14, " ", true},   {7, 13, "A", false},  {14, 14, "A", false},
      {15, 14, " ", true},  {16, 13, "A", true},  {17, 13, "A", false}, {18, 14, "A", false},
      {19, 13, "A", false}, {20, 14, " ", false}, {21, 13, "A", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pieceClass << " at level " << c.dataLevel << " '" << c.text << "'");
    kor::vis::runScalars().dataLevel = c.dataLevel;
    lay(2);
    setText(1, "A");
    setMetric(1, 10, 4);
    piece(2, 2) = c.pieceClass;
    setText(2, c.text);
    setMetric(2, 2, 4);
    setPosition(2, 50, 0);
    double w = 0, h = 0, tl[2], br[2];
    tcvllc(&w, &h, tl, br);
    EXPECT_EQ(w, c.counts ? 56 : 10);
    EXPECT_EQ(h, 4);
    kor::vis::giveBackEverything();
  }
}

// The relinking of StackRelinkingMovesTheOffsetToTheAnchor, one piece on
// and run by the piece table itself: the lower stack of height code 1 is
// piece 2, after a plain piece.
TEST_F(LabelLayoutDriver, PieceTableRelinksALowerStackAfterTheFirstPiece) {
  Scratch s(6);
  for (std::int32_t k : {2, 3, 4}) s.word(k, 2) = 19;
  s.word(2, 3) = 1;
  s.word(4, 3) = 2;
  s.members(2, 3, 0);
  s.members(3, 6, 0);
  s.members(4, 5, 0);
  s.word(3, 38) = 4;
  s.setReal(3, 33, 1.5);
  s.word(5, 38) = 4;
  s.setReal(5, 33, 0.5);
  s.word(6, 38) = 3;
  s.setReal(6, 33, 0.25);
  ASSERT_EQ(s.fill(), 0) << message();
  EXPECT_EQ(piece(3, 38), 3);
  EXPECT_EQ(real(kor::vis::layout::piece(3), 33), 0);
  EXPECT_EQ(piece(6, 37), 6);
  EXPECT_EQ(piece(6, 38), 5);
  EXPECT_DOUBLE_EQ(real(kor::vis::layout::piece(6), 33), 1.25);
}

// Label extents of the text pieces and of every piece, and the note kind.
TEST_F(LabelLayoutDriver, LabelExtentsAndNoteKind) {
  lay(3);
  setMetric(1, 10, 4);
  setMetric(2, 4, 2);
  setPosition(2, 8, 3);
  piece(2, 2) = 17;     // not a text piece of a dimension label
  piece(3, 2) = 20;     // a group: in neither extent
  setMetric(3, 100, 100);
  double w = 0, h = 0, tl[2], br[2];
  tcvllc(&w, &h, tl, br);
  EXPECT_EQ(w, 10);
  EXPECT_EQ(h, 4);
  tcvlli(&w, &h, tl, br);
  EXPECT_EQ(w, 15);
  EXPECT_EQ(h, 6);
  EXPECT_EQ(tl[0], -5);
  EXPECT_EQ(tl[1], 4);
  EXPECT_EQ(br[0], 10);
  EXPECT_EQ(br[1], -2);
  std::int32_t kind = 0;
  tcvtno(&kind);
  EXPECT_EQ(kind, 1);
  piece(3, 7) = 1;
  for (const auto& [shape, expected] : {std::pair{1, 2}, {4, 3}, {7, 2}, {8, 3}}) {
    kor::vis::layout::setWord(frameDescription(3), 1, shape);
    tcvtno(&kind);
    EXPECT_EQ(kind, expected) << shape;
  }
}

// Group 1 (line 1) holds group 2, whose second reference is group 3 (line
// 2) holding 4; 2 holds 5. Relinked: 2 references itself with no offset,
// 5 references itself and 4, its offset 0.25 + 1.5 - 0.5.
TEST_F(LabelLayoutDriver, StackRelinkingMovesTheOffsetToTheAnchor) {
  lay(5);
  for (std::int32_t g : {1, 2, 3}) piece(g, 2) = 19;
  piece(1, 3) = 1;
  piece(3, 3) = 2;
  setMembers(1, {2});
  setMembers(2, {5});
  setMembers(3, {4});
  piece(2, 38) = 3;
  setPieceReal(2, 33, 1.5);
  piece(4, 38) = 3;
  setPieceReal(4, 33, 0.5);
  piece(5, 38) = 2;
  setPieceReal(5, 33, 0.25);
  piece(5, 31) = 2;
  const std::int32_t first = 1;
  tcvmc1(&first);
  EXPECT_EQ(piece(2, 38), 2);
  EXPECT_EQ(real(kor::vis::layout::piece(2), 33), 0);
  EXPECT_EQ(piece(5, 37), 5);
  EXPECT_EQ(piece(5, 38), 4);
  EXPECT_EQ(piece(5, 31), 1);
  EXPECT_DOUBLE_EQ(real(kor::vis::layout::piece(5), 33), 1.25);
}

TEST_F(LabelLayoutDriver, StackRelinkingFollowsNoGroupOutsideTheLabel) {
  lay(2);
  piece(1, 2) = 19;
  piece(1, 3) = 1;
  setMembers(1, {2, 40});
  piece(2, 2) = 19;
  piece(2, 38) = 77;
  const std::int32_t first = 1;
  tcvmc1(&first);
  EXPECT_EQ(piece(2, 38), 77);
}

TEST_F(LabelLayoutDriver, PieceDirectionsAndTheVerticalReverse) {
  struct Case {
    std::int32_t type, code, lowered;
    bool reverse;
  } cases[] = {{1, 4, 2, true}, {1, 3, 3, false}, {7, 3, 1, true}, {7, 4, 2, true}, {7, 2, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.code);
    kor::vis::runScalars().typeCode = c.type;
    lay(3);
    piece(1, 2) = 15;
    piece(3, 2) = 18;
    setReal(font(2), 17, 0.25);
    setWord(labelLine(), 17, c.code);
    tcvvch();
    EXPECT_EQ(word(labelLine(), 17), c.lowered);
    EXPECT_EQ(kor::vis::sessionContext().verticalReverse, c.reverse ? 255 : 0);
    EXPECT_EQ(at(1)[4], c.reverse ? -1 : 1);
    EXPECT_EQ(at(2)[4], 1);
    EXPECT_DOUBLE_EQ(at(2)[2], std::sin(0.25));
    EXPECT_DOUBLE_EQ(at(2)[3], std::cos(0.25));
    EXPECT_EQ(at(3)[3], 0);  // a fraction bar has none
    kor::vis::giveBackEverything();
  }
}

// Each piece's direction is of its own slant, whatever the slant of the
// piece before it: slants that repeat, change, come back and differ only in
// the sign of a zero.
TEST_F(LabelLayoutDriver, PieceDirectionsFollowEachPiecesOwnSlant) {
  const double slants[] = {0.25, 0.25, 0.0, -0.0, 0.5, 0.25, 0.0};
  const std::int32_t n = static_cast<std::int32_t>(std::size(slants));
  kor::vis::runScalars().typeCode = 1;
  lay(n);
  for (std::int32_t k = 1; k <= n; ++k) setReal(font(k), 17, slants[k - 1]);
  tcvvch();
  for (std::int32_t k = 1; k <= n; ++k) {
    SCOPED_TRACE(k);
    const double s = slants[k - 1];
    EXPECT_EQ(std::signbit(at(k)[2]), std::signbit(std::sin(s)));
    EXPECT_EQ(at(k)[2], std::sin(s));
    EXPECT_EQ(at(k)[3], std::cos(s));
  }
  kor::vis::giveBackEverything();
}

// The frame blanking flag of the label, answered by the pass over the
// pieces: blanked (255) when some piece of class up to 17 is unframed, unless
// a stack-high piece is framed, wherever it stands among the pieces.
TEST_F(LabelLayoutDriver, FrameBlankingFlagOfTheLabelsPieces) {
  struct Piece {
    std::int32_t pieceClass;
    bool framed;
  };
  struct Case {
    const char* name;
    std::vector<Piece> pieces;
    std::uint8_t blank;
  } cases[] = {
      {"one unframed text", {{1, false}}, 255},
      {"one framed text", {{1, true}}, 0},
      {"unframed class 17", {{17, false}}, 255},
      {"unframed bar and stacks only", {{18, false}, {19, false}, {20, false}}, 0},
      {"framed then unframed", {{1, true}, {6, false}}, 255},
      {"framed stack-high after an unframed text", {{1, false}, {20, true}}, 0},
      {"framed stack-high before an unframed text", {{20, true}, {1, false}, {2, false}}, 0},
      {"framed stack-low does not count", {{19, true}, {1, false}}, 255},
      {"unframed stack-high does not count", {{20, false}, {18, true}, {3, false}}, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::int32_t n = static_cast<std::int32_t>(c.pieces.size());
    lay(n);
    for (std::int32_t k = 1; k <= n; ++k) {
      piece(k, 2) = c.pieces[k - 1].pieceClass;
      piece(k, 7) = c.pieces[k - 1].framed ? 1 : 0;
    }
    EXPECT_EQ(kor::vis::layout::checkVertical(), c.blank);
    kor::vis::giveBackEverything();
  }
}

}  // namespace
