// The text-line element of a new sub-text: kind, place in its line,
// reference, frame and marks, and its offsets against its neighbours. The
// widths and spacings are worked out from the stand-in's measuring model
// (host/vizor.h): in "ISO-TEXT-3.5" (3.5 high, width factor 0.8, font
// "QXUS" with p1 = 60, p2 = 44) a blank of character height c is
// H = 3.5 c high and 44/60 x H x 0.8 wide; a sub-text of LSENEC 11 spaces
// its characters by LZSPAT x H.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "context/descriptions.h"
#include "element/create/annotation_work_record.h"
#include "element/create/failure_chain.h"
#include "element/create/sub_text_kind_table.h"
#include "paramaccess/text_line_record.h"
#include "tests/element/label_fixture.h"
#include "tests/support/published_text.h"

namespace {

using kor::element::annotationWorkRecord;
using kor::element::AnnotationWorkRecord;
using kor::element::ChainRecorder;
using kortest::Label;

constexpr double kWidthPerHeight = 44.0 / 60.0 * 0.8;

std::int32_t graphicNamed(const char* name) {
  return kor::ctx::findDescription(3, kor::padded(name, 16).c_str());
}

class SubTextElement : public kortest::LabelFixture {
 protected:
  void SetUp() override {
    LabelFixture::SetUp();
    setCurrent("UNBSUB", 4, 1);
    setCurrent("USCSUB", 4, 1);
    setCurrent("ULINUM", 4, 0);
    AnnotationWorkRecord& r = annotationWorkRecord();
    r.elementType = 9;
    r.modeWord = 2;
    r.dualMode = 1;
    r.subTextOrigin = 9;
    r.subTextKind = 2;
    r.subTextTypeWord = 2;
    r.lineTableMode = 1;
    r.joiningMode = 1;
    r.positioningMode = 0;
  }
  // Bytes at OFFSET of the saved current-state record (the current set
  // held in memory), past the checks that a write makes.
  static void forceCurrentBytes(std::size_t offset, const void* bytes, std::size_t count) {
    std::vector<unsigned char> record(2384);
    const std::int32_t copyOut = 5, save = 1;
    std::int32_t status = 0;
    ASSERT_EQ(tcbic2(&copyOut, record.data(), &status), 0);
    std::memcpy(record.data() + offset, bytes, count);
    ASSERT_EQ(tcbic2(&save, record.data(), &status), 0);
  }
  // USCSUB (one byte at 1705).
  static void forceUnderlineChoice(std::uint8_t value) {
    setCurrent("USCSUB", 4, 3);
    std::vector<unsigned char> record(2384);
    const std::int32_t copyOut = 5;
    std::int32_t status = 0;
    ASSERT_EQ(tcbic2(&copyOut, record.data(), &status), 0);
    ASSERT_EQ(record[1705], 3);
    forceCurrentBytes(1705, &value, 1);
  }
  // Sub-text ITEM in "ISO-TEXT-3.5" at character height HEIGHT, spaced by
  // RATIO x H when RATIO is not 0.
  void subText(std::int32_t item, double height, double ratio) {
    setItem("LDSCAR", 4, item, graphicNamed("ISO-TEXT-3.5"));
    setItem("LECCAR", 8, item, height);
    if (ratio != 0) {
      setItem("LSENEC", 4, item, 11);
      setItem("LZSPAT", 8, item, ratio);
      setItem("LZSLAT", 8, item, 0.0);
    }
  }
  void setLinkCodes(std::int32_t n, std::int16_t c1, std::int16_t c2, std::int16_t c3,
                    std::int16_t c4) {
    kor::ElementLink l = link(n);
    l.attach[0] = c1;
    l.attach[1] = c2;
    l.attach[2] = c3;
    l.attach[3] = c4;
    const std::int32_t e = element();
    std::int32_t status = 0;
    ASSERT_EQ(tcbmli(&e, &n, &l, &status), 0) << kortest::messageText();
  }
  // The sheet position across the baseline of member K of line LINE: the
  // sum of the offsets of the members up to it.
  static double sheetY(const Label& rows, std::int32_t line, std::size_t k) {
    double y = 0;
    for (std::size_t i = 0; i <= k; ++i) y += rows[rows[line - 1].members[i] - 1].dy;
    return y;
  }
};

TEST_F(SubTextElement, KindAndVariantFollowThePublishedTable) {
  // Each row: condition | kind (second-value kind) | variant.
  const char* kPublished =
      "`LORTXT` code 11 | 7 | 3\n"
      "`LORTXT` code 19 | 26 | 3\n"
      "`LORTXT` code 10 | 6 | 2\n"
      "`LORTXT` code 18 | 25 | 2\n"
      "sub-text kind 1, `LTPTXT` code 1 | 45 (46) | 1\n"
      "sub-text kind 1, other `LTPTXT` code | 47 (48) | 1\n"
      "sub-text kind 4 | 49 | 1\n"
      "`LTPTXT` code 1 | 43 (44) | 1\n"
      "any other | 5 (24) | 1\n";
  struct Row {
    std::int32_t origin = 0, kind = 0, type = 0;  // 0 any; type -1 other than 1
    std::int32_t first = 0, second = 0, variant = 0;
  };
  std::vector<Row> rows;
  for (const std::string& line : kor::test::split(kPublished, "\n")) {
    if (line.empty()) continue;
    const std::vector<std::string> cells = kor::test::split(line, " | ");
    ASSERT_EQ(cells.size(), 3u) << line;
    Row r;
    for (std::string c : kor::test::split(cells[0], ", ")) {
      c = kor::test::trimBlanks(c);
      if (c.rfind("`LORTXT` code ", 0) == 0) r.origin = std::stoi(c.substr(14));
      else if (c.rfind("sub-text kind ", 0) == 0) r.kind = std::stoi(c.substr(14));
      else if (c == "other `LTPTXT` code") r.type = -1;
      else if (c.rfind("`LTPTXT` code ", 0) == 0) r.type = std::stoi(c.substr(14));
      else ASSERT_EQ(c, "any other");
    }
    r.first = std::stoi(cells[1]);
    const std::size_t open = cells[1].find('(');
    r.second = open == std::string::npos ? r.first : std::stoi(cells[1].substr(open + 1));
    r.variant = std::stoi(cells[2]);
    rows.push_back(r);
  }
  ASSERT_EQ(rows.size(), 9u);
  for (std::int32_t origin = 1; origin <= 21; ++origin)
    for (std::int32_t kind = 1; kind <= 4; ++kind)
      for (std::int32_t type = 1; type <= 3; ++type)
        for (std::int32_t dual : {1, 2}) {
          const Row* hit = nullptr;
          for (const Row& r : rows) {
            if ((r.origin == 0 || r.origin == origin) && (r.kind == 0 || r.kind == kind) &&
                (r.type == 0 || (r.type == -1 ? type != 1 : r.type == type))) {
              hit = &r;
              break;
            }
          }
          ASSERT_NE(hit, nullptr);
          const kor::element::SubTextKind got =
              kor::element::subTextKindOf(origin, kind, type, dual);
          EXPECT_EQ(got.kind, dual == 1 ? hit->first : hit->second)
              << origin << " " << kind << " " << type << " " << dual;
          EXPECT_EQ(got.variant, hit->variant) << origin << " " << kind << " " << type;
        }
}

TEST_F(SubTextElement, FirstSubTextOfAnEmptyTableIsFramedAndNotPlaced) {
  writeLabel({}, {0, 0, 1});
  annotationWorkRecord().currentSubText = 1;
  forceUnderlineChoice(5);  // never read: the first element takes no marks
  const std::int32_t e = element();
  std::int32_t status = 0;
  ASSERT_EQ(tcgixt(&e, &status), 0) << kortest::messageText();
  const Label rows = readLabel();
  ASSERT_EQ(rows.size(), 1u);
  // Frame kind 2: the current set's second UNMENC entry, frame 1.
  EXPECT_EQ(rows[0], (kortest::LabelRow{5, {1}, 0, 0, 0, 1}));
  EXPECT_EQ(link(1).graphicFlag3, 1);
  EXPECT_EQ(annotationWorkRecord().tableSize, 1);
  EXPECT_TRUE(labelHolds());
}

TEST_F(SubTextElement, OnlyMemberOfANewLineIsOffsetByTheLinesToSkip) {
  writeLabel({{39, {2}}, {18, {}, 1}}, {0, 0, 1});
  setField("LINPRP", 8, 6.0);
  setField("LINSEC", 4, 2);
  setCurrent("ULINUM", 4, 2);
  AnnotationWorkRecord& r = annotationWorkRecord();
  r.currentSubText = 1;
  r.locatedGroup = r.locatedLine = 2;
  const std::int32_t e = element();
  std::int32_t status = 0;
  ASSERT_EQ(tcgixt(&e, &status), 0) << kortest::messageText();
  // LVADEY = ULINUM x LINPRP / (LINSEC + 1) = 2 x 6 / 3; no LVADEX.
  const Label rows = readLabel();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].members, (std::vector<std::int32_t>{3}));
  EXPECT_EQ(rows[2], (kortest::LabelRow{5, {1}, 2, 0, 4.0, 0}));
  const kor::ElementLink l = link(3);
  EXPECT_EQ(l.attach[0], 1);
  EXPECT_EQ(l.attach[1], 3);
  EXPECT_EQ(l.attach[2], 3);
  EXPECT_EQ(l.attach[3], 3);
  EXPECT_TRUE(labelHolds());
}

// Sub-text 3 inserted between sub-texts 1 (element 3) and 2 (element 4) of
// line 2. Heights and spacings: sub-text 1 H = 3.5, s = 0.2 H = 0.7;
// sub-text 3 (new) H = 1.75, s = 0.2 H = 0.35; sub-text 2 H = 7, s = 0.3 H
// = 2.1. Element 4 lies 5 below element 3.
struct Insertion {
  const char* name;
  std::int32_t layout, joining, linesToSkip, type, positioning;
  double dx5, dy5, dx4;
};

class SubTextInsertion : public SubTextElement,
                         public ::testing::WithParamInterface<Insertion> {};

TEST_P(SubTextInsertion, PlacedBetweenItsNeighbours) {
  const Insertion& c = GetParam();
  writeLabel({{39, {2}}, {18, {3, 4}, 1}, {5, {1}, 2}, {5, {2}, 3, 0, 5.0}}, {0, 0, 3});
  subText(1, 1.0, 0.2);
  subText(2, 2.0, 0.3);
  subText(3, 0.5, 0.2);
  setLinkCodes(4, 1, 3, 3, 3);
  setField("LVERHE", 4, c.layout);
  setField("LINPRP", 8, 6.0);
  setField("LINSEC", 4, 2);
  setCurrent("ULINUM", 4, c.linesToSkip);
  AnnotationWorkRecord& r = annotationWorkRecord();
  r.elementType = c.type;
  r.joiningMode = c.joining;
  r.positioningMode = c.positioning;
  r.positioningX = 1.25;
  r.positioningY = -0.5;
  r.positioningCodes[0] = 1;
  r.positioningCodes[1] = 2;
  r.positioningCodes[2] = 3;
  r.positioningCodes[3] = 1;
  r.currentSubText = 3;
  r.locatedGroup = r.locatedLine = 2;
  r.insertionPosition = 2;
  r.insertionSide = 1;
  const double before = sheetY(readLabel(), 2, 1);

  const std::int32_t e = element();
  std::int32_t status = 0;
  ASSERT_EQ(tcgixt(&e, &status), 0) << kortest::messageText();
  const Label rows = readLabel();
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[1].members, (std::vector<std::int32_t>{3, 5, 4}));
  EXPECT_EQ(rows[4].reference, 3);
  EXPECT_EQ(rows[3].reference, 5);
  EXPECT_NEAR(rows[4].dx, c.dx5, 1e-6);
  EXPECT_NEAR(rows[4].dy, c.dy5, 1e-6);
  EXPECT_NEAR(rows[3].dx, c.dx4, 1e-6);
  EXPECT_NEAR(sheetY(rows, 2, 2), before, 1e-6);
  EXPECT_TRUE(labelHolds());
}

constexpr double kW1 = kWidthPerHeight * 3.5, kW2 = kWidthPerHeight * 1.75;
INSTANTIATE_TEST_SUITE_P(
    Cases, SubTextInsertion,
    ::testing::Values(
        // Same baseline, old layout: half the blank widths and the full
        // spacing of each unframed side.
        Insertion{"OldLayout", 10, 1, 0, 9, 0, (kW1 + kW2) / 2 + 0.7 + 0.35, 0, 0.35 / 2 + 2.1 / 2},
        Insertion{"NewLayout", 11, 1, 0, 9, 0, 0.7 / 2 + 0.35 / 2, 0, 0.35 / 2 + 2.1 / 2},
        // Joining mode 2: the predecessor is not measured, no LVADEX.
        Insertion{"JoiningTwo", 10, 2, 0, 9, 0, 0, 0, 0.35 / 2 + 2.1 / 2},
        // One line down: LVADEY = 6 / 3 less the offset before it (0); off
        // the baseline only the half spacings count.
        Insertion{"LineBelow", 10, 1, 1, 9, 0, 0.7 / 2 + 0.35 / 2, 2.0, 0.35 / 2 + 2.1 / 2},
        // Imposed placement: types 16 and 17 give the successor positioning
        // X too, 18 and 19 keep its computed gap.
        Insertion{"Type16", 10, 1, 0, 16, 2, 1.25, -0.5, 1.25},
        Insertion{"Type17", 10, 1, 0, 17, 2, 1.25, -0.5, 1.25},
        Insertion{"Type18", 10, 1, 0, 18, 2, 1.25, -0.5, 0.35 / 2 + 2.1 / 2},
        Insertion{"Type19", 10, 1, 0, 19, 2, 1.25, -0.5, 0.35 / 2 + 2.1 / 2}),
    [](const ::testing::TestParamInfo<Insertion>& i) { return std::string(i.param.name); });

TEST_F(SubTextElement, FrameAndMarksAsTheCurrentSetAsks) {
  // Sub-text 2 goes in front of element 3, so element 3 becomes its
  // successor and learns through graphic flag 4 whether it is framed. The
  // frame of kind 3 is the current set's third UNMENC entry, frame 1.
  struct Case {
    const char* name;
    std::int32_t origin, lineTableMode, frameChoice, underline;
    std::int32_t frame, marks[3];  // underline, strike-through, overline
  } cases[] = {
      {"framed and underlined", 9, 1, 2, 2, 1, {2, 1, 1}},
      {"struck through", 9, 2, 1, 3, 0, {1, 2, 1}},
      {"overlined, origin 12", 12, 2, 1, 4, 0, {1, 1, 2}},
      {"origin 1 framed", 1, 2, 2, 1, 1, {1, 1, 1}},
      // Neither framed nor marked: USCSUB is not even looked at.
      {"origin 5 in line-table mode 2", 5, 2, 2, 5, 0, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeLabel({{39, {2}}, {18, {3}, 1}, {5, {1}, 2}}, {0, 0, 2});
    setCurrent("UNBSUB", 4, c.frameChoice);
    forceUnderlineChoice(static_cast<std::uint8_t>(c.underline));
    AnnotationWorkRecord& r = annotationWorkRecord();
    r.subTextOrigin = c.origin;
    r.lineTableMode = c.lineTableMode;
    r.currentSubText = 2;
    r.locatedGroup = r.locatedLine = 2;
    r.insertionPosition = 1;
    r.insertionSide = 1;
    const std::int32_t e = element();
    std::int32_t status = 0;
    ASSERT_EQ(tcgixt(&e, &status), 0) << kortest::messageText();
    const Label rows = readLabel();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].members, (std::vector<std::int32_t>{4, 3}));
    EXPECT_EQ(rows[3].frame, c.frame);
    const kor::ElementLink added = link(4);
    EXPECT_EQ(added.underline, c.marks[0]);
    EXPECT_EQ(added.strikeThrough, c.marks[1]);
    EXPECT_EQ(added.overline, c.marks[2]);
    EXPECT_EQ(added.frameFlag1, c.frame == 0 ? 1 : 2);
    EXPECT_EQ(link(3).graphicFlag3, c.frame == 0 ? 1 : 2);
    EXPECT_TRUE(labelHolds());
  }
}

TEST_F(SubTextElement, OriginTenGoesToTheEndOfItsGroupUnplaced) {
  // Kind 6, variant 2: whatever insertion the work record names, the end
  // of the list; the value style; no offsets even one line down.
  writeLabel({{39, {2}}, {18, {3}, 1}, {5, {1}, 2}}, {0, 0, 2});
  setField("LINPRP", 8, 6.0);
  setField("LINSEC", 4, 2);
  setCurrent("ULINUM", 4, 1);
  AnnotationWorkRecord& r = annotationWorkRecord();
  r.subTextOrigin = 10;
  r.currentSubText = 2;
  r.locatedGroup = r.locatedLine = 2;
  r.insertionPosition = 1;
  r.insertionSide = 1;
  const std::int32_t e = element();
  std::int32_t status = 0;
  ASSERT_EQ(tcgixt(&e, &status), 0) << kortest::messageText();
  const Label rows = readLabel();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[1].members, (std::vector<std::int32_t>{3, 4}));
  EXPECT_EQ(rows[3], (kortest::LabelRow{6, {2}, 3, 0, 0, 0}));
  EXPECT_TRUE(labelHolds());
}

TEST_F(SubTextElement, FurtherGdtBoxTakesTheFrameSavedFromTheFirst) {
  // A symbol sub-text (kind 4) of a GDT element in mode 2 is framed; past
  // element 3 with the frame words the box creation saved.
  writeLabel({{39, {2}}, {18, {3}, 1}, {5, {1}, 2}}, {0, 0, 2});
  AnnotationWorkRecord& r = annotationWorkRecord();
  r.elementType = 11;
  r.subTextKind = 4;
  r.currentSubText = 2;
  r.locatedGroup = r.locatedLine = 2;
  r.insertionPosition = 1;
  r.insertionSide = 2;
  r.gdtBoxWords[0] = 5;  // frame number
  r.gdtBoxWords[1] = 6;  // colour
  r.gdtBoxWords[2] = 2;  // line texture
  r.gdtBoxWords[3] = 7;  // inner colour
  r.gdtBoxThickness = 0.35;
  const std::int32_t e = element();
  std::int32_t status = 0;
  ASSERT_EQ(tcgixt(&e, &status), 0) << kortest::messageText();
  const Label rows = readLabel();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[3].kind, 49);
  EXPECT_EQ(rows[3].frame, 5);
  const kor::ElementLink l = link(4);
  EXPECT_EQ(l.frameColour, 6);
  EXPECT_EQ(l.frameLineType, 2);
  EXPECT_EQ(l.frameInnerColour, 7);
  EXPECT_FLOAT_EQ(l.frameThickness, 0.35f);
  EXPECT_TRUE(labelHolds());
}

TEST_F(SubTextElement, SymbolNeighbourMakesTheGapTheMeanOfTheSpacings) {
  // Element 3 shows symbol sub-text 1 (kind 49): its blank is measured in
  // the standard's symbol graphic, which has no spacing of its own.
  writeLabel({{39, {2}}, {18, {3}, 1}, {49, {1}, 2}}, {0, 0, 2});
  setItem("LDSCAR", 4, 1, 14);
  setItem("LECCAR", 8, 1, 1.0);
  subText(2, 0.5, 0.2);
  setField("LVERHE", 4, 10);
  setField("LINPRP", 8, 6.0);
  setField("LINSEC", 4, 2);
  AnnotationWorkRecord& r = annotationWorkRecord();
  r.currentSubText = 2;
  r.locatedGroup = r.locatedLine = 2;
  r.insertionPosition = 1;
  r.insertionSide = 2;
  const std::int32_t e = element();
  std::int32_t status = 0;
  ASSERT_EQ(tcgixt(&e, &status), 0) << kortest::messageText();
  const Label rows = readLabel();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[1].members, (std::vector<std::int32_t>{3, 4}));
  EXPECT_NEAR(rows[3].dx, (0 + 0.35) / 2, 1e-6);
  EXPECT_TRUE(labelHolds());
}

TEST_F(SubTextElement, UnderlineChoiceOutsideOneToFourAppendsNothing) {
  writeLabel({{39, {2}}, {18, {}, 1}}, {0, 0, 1});
  forceUnderlineChoice(5);
  AnnotationWorkRecord& r = annotationWorkRecord();
  r.currentSubText = 1;
  r.locatedGroup = r.locatedLine = 2;
  const Label before = readLabel();
  const std::vector<std::uint8_t> bytes = labelBytes(element());
  const std::int32_t e = element();
  std::int32_t status = 0;
  ChainRecorder chain;
  EXPECT_EQ(tcgixt(&e, &status), 1);
  EXPECT_EQ(chain.text(" VAL01"), "LES PANELS ONT FOUTU LA MERDE DANS TCGIXT");
  EXPECT_EQ(chain.integer("I2BID4"), 5);
  EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{130, 81, 82}));
  EXPECT_EQ(readLabel(), before);
  EXPECT_EQ(labelBytes(element()), bytes);
}

TEST_F(SubTextElement, CompletesAnElementTheCallerWrote) {
  // Element 2, written by the test as the only member of line 1, is
  // completed: its reference frame, link codes and LVADEY; no LVADEX.
  writeLabel({{18, {2}}, {5, {1}, 1}}, {0, 0, 1});
  setField("LINPRP", 8, 6.0);
  setField("LINSEC", 4, 1);
  setCurrent("ULINUM", 4, 1);
  AnnotationWorkRecord& r = annotationWorkRecord();
  r.tableSize = 2;
  r.locatedLine = 1;
  r.joiningMode = 2;
  const std::int32_t e = element(), textLine = 2;
  std::int32_t status = 0;
  ASSERT_EQ(tcgext(&e, &textLine, &status), 0) << kortest::messageText();
  const Label rows = readLabel();
  EXPECT_EQ(rows[1], (kortest::LabelRow{5, {1}, 1, 0, 3.0, 0}));
  const kor::ElementLink l = link(2);
  EXPECT_EQ(l.attach[2], 1);  // joining mode 2
  EXPECT_EQ(l.graphicFlag3, 1);
  EXPECT_EQ(annotationWorkRecord().memberCount, 1);
  EXPECT_TRUE(labelHolds());
}

TEST_F(SubTextElement, NoteLineHeightTakesTheViewScaleOutAgain) {
  // A note of LZITAG 2: the pitch is the program-text height over
  // (LINSEC + 1), over UVUWSL when UVUWTC is 2. The height took UVUWSL in
  // once, so both switches give 1.5 x 3.5 / 2 per line; two lines 5.25.
  writeLabel({{18, {2}}, {5, {1}, 1}}, {0, 0, 1});
  setField("LZITAG", 4, 2);
  setCurrent("UECPRG", 8, 1.5);
  setCurrent("UVUWSL", 8, 4.0);
  setCurrent("UGRPRG", 4, graphicNamed("ISO-TEXT-3.5"));
  std::int32_t status = 0;
  AnnotationWorkRecord& r = annotationWorkRecord();
  r.elementType = 15;
  r.lineSpacing = 100;  // not used for this note
  r.lineCount = 1;
  r.linesToSkip = 2;
  r.memberCount = 1;
  r.newElementNumber = 2;
  r.predecessorElement = r.successorElement = -1;
  const std::int32_t e = element();
  for (std::int32_t viewSwitch : {1, 2}) {
    SCOPED_TRACE(viewSwitch);
    setCurrent("UVUWTC", 4, viewSwitch);
    ASSERT_EQ(tcgix3(&e, &status), 0) << kortest::messageText();
    EXPECT_NEAR(readLabel()[1].dy, 5.25, 1e-6);
  }
}

TEST_F(SubTextElement, VerticalOffsetRefusesZeroDivisors) {
  writeLabel({{18, {2}}, {5, {1}, 1, 0, 7.0}}, {0, 0, 1});
  AnnotationWorkRecord& r = annotationWorkRecord();
  r.lineSpacing = 6;
  r.linesToSkip = 1;
  r.memberCount = 1;
  r.newElementNumber = 2;
  r.predecessorElement = r.successorElement = -1;
  const std::int32_t e = element();
  std::int32_t status = 0;
  {
    r.lineCount = -1;  // LINSEC + 1 = 0
    ChainRecorder chain;
    EXPECT_EQ(tcgix3(&e, &status), 1);
    EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{130}));
  }
  {
    // A note of LZITAG 2 with UVUWTC 2 and UVUWSL 0.
    r.lineCount = 1;
    r.elementType = 15;
    setField("LZITAG", 4, 2);
    setCurrent("UVUWTC", 4, 2);
    setCurrent("UECPRG", 8, 1.0);
    // UVUWSL (a 32-bit real at 2352) 0, which a write would refuse.
    setCurrent("UVUWSL", 8, 2.0);
    const float zero = 0;
    forceCurrentBytes(2352, &zero, sizeof zero);
    ChainRecorder chain;
    EXPECT_EQ(tcgix3(&e, &status), 1);
    EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{91, 81, 82, 130}));
    EXPECT_EQ(chain.text(" VAL01"), "ECHELLE DE VUE NULLE");
  }
  EXPECT_EQ(readLabel()[1].dy, 7.0);
}

// ---- Offset sums ---------------------------------------------------------

class OffsetSums : public SubTextElement {
 protected:
  void SetUp() override {
    SubTextElement::SetUp();
    // Line 1 holds elements 2, 3, 4 with offsets (dx, dy) (0.5, 1.5),
    // (1, 2.5), (2, 4).
    writeLabel({{18, {2, 3, 4}}, {5, {1}, 1, 0.5, 1.5}, {5, {2}, 2, 1.0, 2.5},
                {5, {3}, 3, 2.0, 4.0}});
  }
  using Routine = std::int32_t (*)(const std::int32_t*, const std::int32_t*, const std::int32_t*,
                                   double*, std::int32_t*);
};

TEST_F(OffsetSums, MembersBeforeOneOrTheFirstCount) {
  struct Case {
    const char* name;
    Routine routine;
    std::int32_t arg;
    std::int32_t result;
    double sum;
    std::vector<std::int32_t> chain;
  } cases[] = {
      {"tcgidc before 4", tcgidc, 4, 0, 4.0, {}},
      {"tcgidc before 2", tcgidc, 2, 0, 0.0, {}},
      {"tcgidc member 0", tcgidc, 0, 0, 0.0, {}},
      {"tcgidc not a member", tcgidc, 1, 1, 8.0, {130}},
      {"tcgidx before 4", tcgidx, 4, 0, 1.5, {}},
      {"tcgedc first 2", tcgedc, 2, 0, 4.0, {}},
      {"tcgedc first 0", tcgedc, 0, 0, 0.0, {}},
      // More than the group holds: its three members, then the failure.
      {"tcgedc first 5", tcgedc, 5, 1, 8.0, {130}},
      {"tcgedx first 3", tcgedx, 3, 0, 3.5, {}},
      {"tcgedx first 4", tcgedx, 4, 1, 3.5, {130}},
  };
  const std::int32_t e = element(), group = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double sum = -1;
    std::int32_t status = 7;
    ChainRecorder chain;
    EXPECT_EQ(c.routine(&e, &c.arg, &group, &sum, &status), c.result);
    EXPECT_NEAR(sum, c.sum, 1e-6);
    EXPECT_EQ(chain.numbers(), c.chain);
    if (c.result == 1) {
      EXPECT_EQ(chain.text(" VAL01"), "PROBLEME DANS LA CONSTITUTION DU GROUPE");
    }
  }
}

TEST_F(OffsetSums, MemberOutsideTheTableFailsWithoutReadingIt) {
  // The line's second member names element 9 of a table of 3.
  writeLabel({{18, {2, 9}}, {5, {1}, 1, 0.5, 1.5}, {5, {2}, 2, 1.0, 2.5}});
  const std::int32_t e = element(), group = 1, member = 3, count = 2;
  for (Routine routine : {Routine{tcgidc}, Routine{tcgidx}}) {
    double sum = 0;
    std::int32_t status = 0;
    ChainRecorder chain;
    EXPECT_EQ(routine(&e, &member, &group, &sum, &status), 1);
    EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{130}));
  }
  for (Routine routine : {Routine{tcgedc}, Routine{tcgedx}}) {
    double sum = 0;
    std::int32_t status = 0;
    ChainRecorder chain;
    EXPECT_EQ(routine(&e, &count, &group, &sum, &status), 1);
    EXPECT_EQ(chain.text(" VAL01"), "PROBLEME DANS LA CONSTITUTION DU GROUPE");
  }
}

}  // namespace
