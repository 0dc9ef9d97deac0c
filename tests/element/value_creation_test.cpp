// The creation of a dimension's value in each representation: value record,
// label elements, tolerances and associated texts, from tcgccc's element.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "element/create/annotation_work_record.h"
#include "element/create/failure_chain.h"
#include "host/fixture.h"
#include "tests/element/value_fixture.h"

namespace {

using kor::element::annotationWorkRecord;
using kor::element::ChainRecorder;
using kortest::messageText;
using Shape = std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>>;

// Runs the whole creation of a value and then checks what it stored: counts, value and tolerance
// records, texts and the label tree. The user settings and standards decide which of these parts
// appear, so each test sets them before the create call they are meant for.
class ValueCreation : public kortest::ValueFixture {
 protected:
  // The lines of the base class are kept in front; an override that returned just its own would
  // drop them.
  std::string extraStandards() const override {
    return ValueFixture::extraStandards() +
           "SMECHA = 2\nelement SPROSU\nelement SLIPRF\nelement SPGPRF\nelement SCHVAL\n";
  }
  // Reduces each row to its kind and members, leaving offsets, references and frames out of the
  // comparison.
  static Shape shape(std::int32_t e) {
    Shape rows;
    for (const kortest::LabelRow& r : readLabel(e)) rows.emplace_back(r.kind, r.members);
    return rows;
  }
  // The status is not handed on, so the tests go by the returned result. secondOnly switches to
  // tcgcvv, which takes the same arguments.
  static std::int32_t create(std::int32_t e, std::int32_t valueNumber, double v,
                             std::int32_t mode = 1, bool secondOnly = false) {
    std::int32_t status = 0;
    return secondOnly ? tcgcvv(&e, &valueNumber, &mode, &v, &status)
                      : tcgcva(&e, &valueNumber, &mode, &v, &status);
  }
};

// Members are row numbers, not reading order. Row 1 holds row 3, which holds rows 5 and 4; row 5
// holds the value leaf 2 and the prefix leaf 6, and row 4 is the tolerance leaf.
TEST_F(ValueCreation, LinearValueWithPrefixAndTolerance) {
  prefixAndTolerance();
  const std::int32_t e = dimension(1);
  ASSERT_EQ(create(e, 1, 12.5), 0) << messageText();
  // The total group holds the value+tolerance group: a kind-8 group of the
  // value leaf and the prefix leaf, then the tolerance leaf.
  EXPECT_EQ(shape(e), (Shape{{19, {3}}, {1, {1}}, {10, {5, 4}}, {4, {1}}, {8, {2, 6}}, {6, {1}}}));
  EXPECT_TRUE(labelHolds(e));
  EXPECT_EQ(count(e, "LNBVAL"), 1);
  EXPECT_EQ(intAt(e, "LTPVAL", 1), 4);
  EXPECT_DOUBLE_EQ(realAt(e, "LVALUE", 1), 12.5);
  EXPECT_EQ(count(e, "LMOCAL"), 1);
  // One tolerance description gives two records, the upper limit 0.1 as type 1 and the lower limit
  // -0.1 as type 2.
  ASSERT_EQ(count(e, "LNBTOL"), 2);
  EXPECT_EQ(intAt(e, "LTPTOL", 1), 1);
  EXPECT_NEAR(realAt(e, "LTOLER", 1), 0.1, 1e-9);
  EXPECT_EQ(intAt(e, "LTPTOL", 2), 2);
  EXPECT_NEAR(realAt(e, "LTOLER", 2), -0.1, 1e-9);
  ASSERT_EQ(count(e, "LNBTXT"), 1);
  EXPECT_EQ(textAt(e, 1), "M");
}

TEST_F(ValueCreation, AngularLimitsAreHalfADegree) {
  setInt("UMODTO", 2, 1);
  const std::int32_t e = dimension(3);
  ASSERT_EQ(create(e, 1, 0.5), 0) << messageText();
  ASSERT_EQ(count(e, "LNBTOL"), 2);
  // Angles are stored in radians: 0.5 x pi / 180 = pi / 360, about 0.0087.
  EXPECT_NEAR(realAt(e, "LTOLER", 1), M_PI / 360, 1e-9);
  EXPECT_NEAR(realAt(e, "LTOLER", 2), -M_PI / 360, 1e-9);
  EXPECT_TRUE(labelHolds(e));
}

// The whole-label group is row 3, not row 1, and holds the total groups 1 and 4. Both values are
// 12.5, so it is the type of the second, 9, that tells them apart.
TEST_F(ValueCreation, DualValueInBothRepresentations) {
  setInt("UFDUAL", 2);
  const std::int32_t e = dimension(1);
  ASSERT_EQ(create(e, 1, 12.5, 2), 0) << messageText();
  // The whole-label group holds both total groups; each shows its value.
  EXPECT_EQ(shape(e), (Shape{{19, {2}}, {1, {1}}, {39, {1, 4}}, {38, {5}}, {20, {2}}}));
  EXPECT_TRUE(labelHolds(e));
  EXPECT_EQ(count(e, "LNBVAL"), 2);
  EXPECT_DOUBLE_EQ(realAt(e, "LVALUE", 2), 12.5);
  EXPECT_EQ(intAt(e, "LTPVAL", 2), 9);  // measured in mode 2
  EXPECT_EQ(count(e, "LMOCAL"), 2);
}

// Each creation on a dual chamfer adds two value records, so value 2 in representation 2 is record
// 4. That is the number both tolerances must carry.
TEST_F(ValueCreation, SecondValueOfADualChamferTakesTextsAndTolerancesInRepresentationTwo) {
  setInt("UFDUAL", 2);
  const std::int32_t e = dimension(6);
  ASSERT_EQ(create(e, 1, 2.0), 0) << messageText();
  const std::int32_t valuesBefore = count(e, "LNBVAL");
  ASSERT_EQ(valuesBefore, 2);
  // SCHVAL (1, 3): representation 1 of value 2 gets neither, representation
  // 2 both.
  prefixAndTolerance(6 + 11);
  // setInt takes the value before the index. These two lines give representation 2 the tolerance
  // settings that prefixAndTolerance made for representation 1.
  setInt("UMODTO", 2, 2);
  setInt("UNMDTE", 1, 2);
  setInt("SCHVAL", 1, 1);
  setInt("SCHVAL", 3, 2);
  ASSERT_EQ(create(e, 2, 45.0), 0) << messageText();
  EXPECT_EQ(count(e, "LNBVAL"), 4);
  ASSERT_EQ(count(e, "LNBTOL"), 2);
  for (std::int32_t n = 1; n <= 2; ++n) {
    EXPECT_EQ(intAt(e, "LNMVAL", n), 4) << n;
    // Tolerances of representation 2 have types 7 and 8, where the first representation has 1 and
    // 2.
    EXPECT_EQ(intAt(e, "LTPTOL", n), 6 + n) << n;
  }
  ASSERT_EQ(count(e, "LNBTXT"), 1);
  EXPECT_EQ(textAt(e, 1), "M");
  EXPECT_TRUE(labelHolds(e));
  // LMOCAL is the first value's.
  EXPECT_EQ(count(e, "LMOCAL"), 1);
}

// With 256 rows the table is full. Items 160 to 167 are compared byte by byte, so a write made
// before the refusal would be seen even if the counts still agreed.
TEST_F(ValueCreation, ChamferWithAFullLabelRefusedBeforeAnyWrite) {
  const std::int32_t e = dimension(6);
  writeLabel(e, kortest::Label(256, kortest::LabelRow{39, {}}));
  std::vector<std::vector<std::byte>> before;
  for (std::int32_t code = 160; code <= 167; ++code) before.push_back(host::fixture::item(e, code));
  ChainRecorder chain;
  EXPECT_EQ(create(e, 1, 2.0), 1);
  EXPECT_EQ(chain.numbers(), std::vector<std::int32_t>{133});
  EXPECT_EQ(chain.text(" VAL01"), "NOMBRE ELEMENT BLOC LIBELLE A ATTEINT MAXI MODELE");
  for (std::int32_t code = 160; code <= 167; ++code)
    EXPECT_EQ(host::fixture::item(e, code), before[code - 160]) << code;
}

// UFDUAL is not set to 2 here, so there is no second representation to make. The call still
// succeeds and stores the mode 3 it was given.
TEST_F(ValueCreation, SecondRepresentationOnlyOfASingleDimensionWritesOnlyTheMode) {
  const std::int32_t e = dimension(1);
  ASSERT_EQ(create(e, 1, 12.5, 3, true), 0) << messageText();
  EXPECT_EQ(count(e, "LNBVAL"), 0);
  EXPECT_EQ(count(e, "LNLTAB"), 0);
  EXPECT_EQ(count(e, "LMOCAL"), 3);
}

// A prefix that fails is dropped and the creation still returns 0, so the label is the plain pair
// of total group and value leaf. The errors remain visible in the chain.
TEST_F(ValueCreation, PrefixThatCannotBeMadeLeavesTheValueWithoutIt) {
  prefixAndTolerance();
  setInt("SPGPRF", 99, 1);  // names no graphic description
  // Replaces the 2 that prefixAndTolerance stored, so that no tolerance leaf joins the expected
  // shape.
  setInt("UMODTO", 1, 1);
  const std::int32_t e = dimension(1);
  ChainRecorder chain;
  ASSERT_EQ(create(e, 1, 12.5), 0) << messageText();
  EXPECT_EQ(chain.text(" VAL01"), "ERREUR RECUPERATION DU NOM DU GRAPHISME");
  // Handed on by the text step, then again by the value creation.
  const std::vector<std::int32_t> numbers = chain.numbers();
  EXPECT_EQ(std::count(numbers.begin(), numbers.end(), 136), 2);
  EXPECT_EQ(count(e, "LNBTXT"), 0);
  EXPECT_EQ(shape(e), (Shape{{19, {2}}, {1, {1}}}));
  kor::clearLastErrorNumber();
}

// Unlike a failed prefix, a refused user text makes the whole creation fail, and nothing of the
// value may stay behind in the items compared below.
TEST_F(ValueCreation, RefusedUserTextLeavesTheElementAsItWas) {
  prefixAndTolerance();
  setInt("UFTASS", 2);
  setInt("UTEXTE", 2, 1);
  setInt("UCLIBE", 0, 1);
  const std::int32_t e = dimension(1);
  std::vector<std::vector<std::byte>> before;
  for (std::int32_t code = 160; code <= 167; ++code) before.push_back(host::fixture::item(e, code));
  ChainRecorder chain;
  EXPECT_EQ(create(e, 1, 12.5), 1);
  EXPECT_EQ(chain.text(" VAL01"), "CREATION TEXTES ASSOCIES NON FAITE");
  EXPECT_EQ(chain.integer("I0COMT"), 1);
  for (std::int32_t code = 160; code <= 167; ++code)
    EXPECT_EQ(host::fixture::item(e, code), before[code - 160]) << code;
}

// Modes 0 and 4 lie just outside the range 1 to 3. A plain dimension has one value, so number 2 is
// refused there; a chamfer takes number 2, but not before value 1 exists.
TEST_F(ValueCreation, RefusedArguments) {
  const std::int32_t e = dimension(1);
  struct Case {
    std::int32_t valueNumber, mode;
    const char* message;
  };
  const Case cases[] = {
      {1, 0, "L ARGUMENT : IMDVAL NE CONVIENT PAS"},
      {1, 4, "L ARGUMENT : IMDVAL NE CONVIENT PAS"},
      {0, 1, "L ARGUMENT : INUVAL NE CONVIENT PAS"},
      {2, 1, "NOMBRE DE VALEUR INCORECTE CAS NORMAL"},
  };
  for (const Case& c : cases) {
    // A new recorder for each case keeps the error of one case out of the chain of the next.
    ChainRecorder chain;
    EXPECT_EQ(create(e, c.valueNumber, 1.0, c.mode), 1);
    EXPECT_EQ(chain.numbers(), std::vector<std::int32_t>{1});
    EXPECT_EQ(chain.text(" VAL01"), c.message);
  }
  const std::int32_t chamfer = dimension(6);
  ChainRecorder chain;
  EXPECT_EQ(create(chamfer, 2, 1.0), 1);
  EXPECT_EQ(chain.text(" VAL01"), "LA PREMIERE VALEUR N A PAS ETE CREE");
  EXPECT_EQ(count(chamfer, "LNBVAL"), 0);
}

}  // namespace
