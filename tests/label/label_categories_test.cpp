/*
 * Runs the first label pass, tcbgl1, over small annotations laid in memory and checks when it
 * gives the label a category. A test lays text-line elements over the fixture's value block, calls
 * passOne, then reads role slot 35 and the category fields of the shared label group table; 0 in
 * that slot means no category. Several tests then change one byte, the head or a standard value
 * and run the pass again without laying the elements anew, so the second result must follow from
 * the data as it then stands.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "common/bytes.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "context/open_annotation.h"
#include "host/syrcom.h"
#include "label/label.h"
#include "label/label_group_table.h"
#include "label/pass_one_builders.h"
#include "tests/label/label_fixture.h"

namespace {

using kortest::label::Element;
using kortest::label::TextRecord;
using kortest::message;
namespace kl = kor::label;

constexpr std::int32_t kElement = 4321;

// The value -7 marks an output that the pass has not written, so a skipped output cannot pass for
// a real count of 0.
struct Outputs {
  std::int32_t count = -7, words = -7, slots = -7;
};

Outputs passOne() {
  Outputs out;
  std::int32_t status = 0;
  // EXPECT rather than ASSERT, since gtest's ASSERT macros need a function returning void and this
  // one returns the outputs.
  EXPECT_EQ(tcbgl1(&kElement, &out.count, &out.words, &out.slots, &status), 0) << message();
  return out;
}

// Byte `at` of text-line element k as laid.
unsigned char& elementByte(int k, int at) {
  // Elements are numbered from 1 but the offset map is indexed from 0. The reference points into
  // the live block, so a write through it is seen by the next pass.
  return syrcom::dataBytes()[kor::ctx::blockOffsetMap().textLineRecord[k - 1] + at];
}

class LabelCategories : public ::testing::Test {
 protected:
  void SetUp() override {
    kortest::label::layAnnotation({kortest::label::Format{}}, {kortest::label::Tolerance{}}, 40, 1);
    // The builders are shared state that outlives a test, so they are put back to their defaults
    // here.
    kl::passOneBuilders() = kl::PassOneBuilders{};
    kortest::label::ValueRecord v{12.5, 0.1, 2.0f};
    kortest::label::layValues({v}, {{1, 1, 13, 0, "H7"}});
  }
};

TEST_F(LabelCategories, AValueAlone) {
  kortest::label::setStandardValue("SVALEP", 1, 0.35);
  kortest::label::setStandardValue("SVALCO", 1, 3);
  kortest::label::setStandardValue("SVALTE", 1, 2);
  kortest::label::layElements({{19, 1}, {1, 0, 1}});
  Outputs out = passOne();
  // A reference to the shared table and not a copy: after the second passOne below, t shows the
  // new result.
  const kl::LabelGroupTable& t = kl::labelGroupTable();
  EXPECT_EQ(t.role[35], 1);
  EXPECT_EQ(out.count, 1);
  EXPECT_EQ(out.words, 4);
  EXPECT_EQ(out.slots, 2);
  EXPECT_EQ(t.category.height1, 2.0f);
  // Presence byte 0: every attribute from the standard.
  EXPECT_FLOAT_EQ(static_cast<float>(t.category.lineThickness[0]), 0.35f);
  EXPECT_EQ(t.category.colour[0], 3);
  EXPECT_EQ(t.category.lineType[0], 2);
  EXPECT_EQ(t.category.frameKind[0], 0);
  EXPECT_EQ(t.category.secondElementType, 1);
  // A framed first element: no category, the computed widths.
  elementByte(1, 3) = 0x80;
  out = passOne();
  EXPECT_EQ(t.role[35], 0);
  EXPECT_EQ(out.count, 3);
  EXPECT_EQ(out.words, 2);
  EXPECT_EQ(out.slots, 2);
}

TEST_F(LabelCategories, ATextAloneByAnnotationType) {
  for (int type : {9, 17, 19}) {
    SCOPED_TRACE(type);
    kortest::label::setHead(40, type);
    kortest::label::layElements({{39, 1}, {18, 0}, {5, 0, 1}}, {{0, 3, 5}});
    passOne();
    EXPECT_EQ(kl::labelGroupTable().count, 3);
    EXPECT_EQ(kl::labelGroupTable().role[35], type == 9 ? 2 : 0);
  }
}

// A value with a text: 5 groups, the text named in role slot 44.
TEST_F(LabelCategories, AValueWithAText) {
  kortest::label::setStandardValue("SPOPRX", 1, 1.5);
  kortest::label::setStandardValue("SPOPRY", 1, 0.75);
  kortest::label::layElements({{19, 1}, {1, 0, 1}, {8, 1}, {6, 0, 1}}, {{0, 3, 5}});
  passOne();
  const kl::LabelGroupTable& t = kl::labelGroupTable();
  ASSERT_EQ(t.count, 5);
  EXPECT_EQ(t.role[35], 3);
  EXPECT_EQ(t.category.x1, -1.5);
  EXPECT_EQ(t.category.y1, 0.75);
  EXPECT_EQ(t.category.alignmentA, 3);
  EXPECT_EQ(t.category.alignmentB, 3);
  // Not on a chamfer dimension.
  kortest::label::setHead(40, 6);
  kortest::label::setStandardValue("SMECHA", 1, 1);
  passOne();
  EXPECT_EQ(t.role[35], 0);
}

// A value with one tolerance: 6 groups, the tolerance description's byte
// 69 giving alignment code b.
TEST_F(LabelCategories, AValueWithOneTolerance) {
  // Entry 1 of family 4 is the description that tolerance record 1 of SetUp names. Byte 22 reaches
  // alignment code a unchanged, as 3.
  unsigned char* d = kortest::label::entry(4, 1);
  d[22] = 3;
  d[69] = 5;
  kor::put<double>(d, 152, 0.5);
  kortest::label::layElements({{19, 1}, {1, 0, 1}, {10, 1}, {4, 0, 1}});
  passOne();
  const kl::LabelGroupTable& t = kl::labelGroupTable();
  ASSERT_EQ(t.count, 6);
  EXPECT_EQ(t.role[35], 4);
  EXPECT_EQ(t.category.alignmentA, 3);
  EXPECT_EQ(t.category.alignmentB, 2);  // ((5 - 1) mod 3) + 1
  EXPECT_EQ(t.category.height2, 1.0f);  // 2 x 0.5
  // Below version level 31 b is left as it was.
  kortest::label::setVersion(30);
  passOne();
  EXPECT_EQ(t.role[35], 4);
  // The expected value is 0 and not the 2 of the pass before, so the earlier code must not survive
  // into this pass.
  EXPECT_EQ(t.category.alignmentB, 0);
}

}  // namespace
