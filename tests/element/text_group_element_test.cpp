// The text element of a type-13 text: appended under its group and found
// again; the style words of a new text-line element.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "paramaccess/text_line_record.h"
#include "element/create/annotation_work_record.h"
#include "element/create/failure_chain.h"
#include "tests/element/label_fixture.h"

namespace {

using kor::element::annotationWorkRecord;
using kor::element::ChainRecorder;
using kortest::Label;
using kortest::LabelRow;

// Appends an element with tcgitg, finds it again with tcgetg, and reads the style words that
// tcgite leaves in the shared element link. The lookup also reports through the shared work
// record, so the tests check that record beside the returned values.
class TextGroupElement : public kortest::LabelFixture {
 protected:
  // SDECRY(6) is the drop of an appended element, seen below as offset -2.5. The two style triples
  // differ in each place, so a word taken from the wrong kind shows up.
  std::string extraStandards() const override {
    return "SDECRY(6) = 2.5\nSTEXEP = 0.3\nSTEXTE = 3\nSTEXCO = 4\n"
           "SVALEP = 0.7\nSVALTE = 2\nSVALCO = 5\n";
  }
  // A failed ASSERT leaves this helper alone; the calling test still runs on.
  void setOrigin(std::int32_t subText, std::int32_t origin) {
    const std::int32_t type = 4, one = 1;
    std::int32_t e = element(), status = 0;
    ASSERT_EQ(tcbmue(&e, "LORTXT", &type, &one, &subText, &origin, &status, 6), 0)
        << kortest::messageText();
  }
  // The status is expected to be 0 even where the call returns 1, so callers judge by the returned
  // result. Starting it at -1 proves that the call writes it.
  std::int32_t append(std::int32_t subText, std::int32_t group) {
    std::int32_t e = element(), status = -1;
    const std::int32_t result = tcgitg(&e, &subText, &group, &status);
    EXPECT_EQ(status, 0);
    return result;
  }
  // LGRAPH and LACELX of element N as stored.
  std::pair<int, int> flagBytes(std::int32_t n) const {
    const std::vector<std::uint8_t> bytes = labelBytes(element());
    const host::fixture::Block b("TXCTBLOC", bytes);
    const std::string at = "TXCTTABL(" + std::to_string(n) + ")";
    return {bytes[b.offsetOf(at, "LGRAPH")], bytes[b.offsetOf(at, "LACELX")]};
  }
};

// A text: whole-label group, one line, its sub-text 1; sub-text 2 of origin
// 20 (a file sub-text) shown by no element yet.
const Label kText = {{39, {2}}, {18, {3}, 1}, {5, {1}, 2}};

// The new row shows sub-text 2 and refers to group 1, yet the member list of the group stays {2}:
// the reference alone ties them. Three rows stand before it, so it becomes element 4.
TEST_F(TextGroupElement, AppendedUnderItsGroupAndFoundAgain) {
  struct Case {
    const char* what;
    std::int32_t groupFrame;
    int lgraph, lacelx;
  };
  // Codes 2, 1, 2, 3: 1 + 1 + 0 + 9 + 54 = 65; a framed group adds LGRAPH
  // bit 3 and LACELX bit 7.
  for (const Case& c : {Case{"unframed group", 0, 0x00, 65}, Case{"framed group", 3, 0x08, 65 + 128}}) {
    SCOPED_TRACE(c.what);
    Label label = kText;
    label[0].frame = c.groupFrame;
    writeLabel(label, {0, 0, 2});
    setOrigin(2, 20);
    ASSERT_EQ(append(2, 1), 0) << kortest::messageText();
    Label expected = label;
    expected.push_back({5, {2}, 1, 0, -2.5, 0});
    EXPECT_EQ(readLabel(), expected);
    EXPECT_TRUE(labelHolds());
    EXPECT_EQ(flagBytes(4), std::make_pair(c.lgraph, c.lacelx));

    std::int32_t e = element(), group = 0, found = 0, status = -1;
    ASSERT_EQ(tcgetg(&e, &group, &found, &status), 0) << kortest::messageText();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(found, 2);
    EXPECT_EQ(group, 1);
    // The lookup leaves its path in the work record: sub-text 2 is shown by element 4, which has
    // no line above it and so stands as its own line under group 1.
    EXPECT_EQ(annotationWorkRecord().requestedNumber, 2);
    EXPECT_EQ(annotationWorkRecord().locatedSubText, 4);
    EXPECT_EQ(annotationWorkRecord().locatedLine, 4);
    EXPECT_EQ(annotationWorkRecord().locatedGroup, 1);
  }
}

// No origin is set here, so the lookup falls back to sub-text 1 and to the reference of element 1:
// group 3 where it has one, element 1 itself where it has none.
TEST_F(TextGroupElement, WithoutAFileSubTextTheGroupIsTheFirstReference) {
  struct Case {
    const char* what;
    Label label;
    std::int32_t group;
  };
  const Case cases[] = {
      {"first element refers to none", kText, 1},
      {"first element refers to element 3",
       {{39, {2}, 3}, {18, {4}, 1}, {40, {1}}, {5, {2}, 2}}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeLabel(c.label);
    std::int32_t e = element(), group = 0, found = 0, status = -1;
    ASSERT_EQ(tcgetg(&e, &group, &found, &status), 0) << kortest::messageText();
    EXPECT_EQ(found, 1);
    EXPECT_EQ(group, c.group);
  }
}

// Element 4 shows sub-text 1 directly under group 1 and comes before the appended element 5, which
// shows sub-text 2. The lookup meets the other sub-text first and fails instead of searching on.
TEST_F(TextGroupElement, AnotherSubTextShownFirstUnderTheGroupIsAModelProblem) {
  writeLabel({{39, {2}}, {18, {3}, 1}, {5, {1}, 2}, {5, {1}, 1}}, {0, 0, 2});
  setOrigin(2, 20);
  ASSERT_EQ(append(2, 1), 0) << kortest::messageText();
  ChainRecorder chain;
  std::int32_t e = element(), group = 0, found = 0, status = 0;
  EXPECT_EQ(tcgetg(&e, &group, &found, &status), 1);
  EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{130, 11}));
  EXPECT_EQ(chain.text(" VAL01"), "PROBLEME MODELE CAS TEXTE");
}

TEST_F(TextGroupElement, StyleWordsOfBothStyleKinds) {
  struct Case {
    std::int32_t kind;
    double thickness;
    std::int16_t lineType, colour;
  };
  for (const Case& c : {Case{1, 0.3, 3, 4}, Case{2, 0.7, 2, 5}}) {
    SCOPED_TRACE(c.kind);
    kor::ElementLink& link = kor::elementLink();
    // Cleared for each case, so that words left by the kind before cannot pass the checks.
    link = {};
    std::int32_t e = element(), status = -1;
    ASSERT_EQ(tcgite(&e, &c.kind, &status), 0) << kortest::messageText();
    EXPECT_EQ(status, 0);
    // The thickness as a 32-bit real: 0.3 and 0.7 are not exact in either.
    EXPECT_EQ(link.elementThickness, static_cast<float>(c.thickness));
    EXPECT_EQ(link.elementLineType, c.lineType);
    EXPECT_EQ(link.elementColour, c.colour);
  }
  ChainRecorder chain;
  std::int32_t e = element(), other = 3, status = 0;
  EXPECT_EQ(tcgite(&e, &other, &status), 1);
  EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{91}));
}

TEST_F(TextGroupElement, FailuresHandTheirChains) {
  writeLabel(kText, {0, 0, 2});
  // The table size cannot be read: the count step's 81, then 130 and 11.
  host::fixture::refuse("adres1", 1);
  ChainRecorder chain;
  EXPECT_EQ(append(2, 1), 1);
  EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{81, 130, 11}));
  // The size is read before the first write, so a failure there leaves the three rows as they
  // were.
  EXPECT_EQ(readLabel(), kText);
}

}  // namespace
