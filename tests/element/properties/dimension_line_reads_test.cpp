// The small readers of a dimension's line, leader and settings, and the
// setter of the positioning record.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "element/create/annotation_work_record.h"
#include "element/create/failure_chain.h"
#include "element/properties/element_properties.h"
#include "paramaccess/paramaccess.h"
#include "tests/geometry/distance_dimension_fixture.h"

namespace {

using kor::element::ChainRecorder;

// The fixture holds nothing: the tests build their own DistanceDimension, and only global state
// such as the annotation work record outlives a call.
class DimensionLineReads : public ::testing::Test {
 protected:
};

// With leader 1 the layout follows the line parts: one part gives the text side itself (1 or 2),
// two parts give 3. With leader 2 it is 3 plus the leader kind, so kind 1 gives 4 and kind 2 gives
// 5.
TEST_F(DimensionLineReads, LayoutKinds) {
  struct Case {
    const char* name;
    int leader, leaderKind, parts, side;
    std::int32_t layout;
  };
  const Case cases[] = {
      {"one part, LIBPOS 1", 1, 0, 1, 1, 1},
      {"one part, LIBPOS 2", 1, 0, 1, 2, 2},
      {"two parts", 1, 0, 2, 2, 3},
      {"leader in one part", 2, 1, 2, 1, 4},
      {"leader in two parts, LNBPAR not read", 2, 2, 2, 1, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kor::test::DistanceDimension d;
    d.subtype = 2;
    d.leader = c.leader;
    // Leader part and kind are set for leader 2 alone; the other cases keep the fixture's own
    // values for them.
    if (c.leader == 2) {
      d.leaderPart = 2;
      d.leaderKind = c.leaderKind;
    }
    d.lineParts = c.parts;
    d.textSide = c.side;
    const std::int32_t e = d.build();
    std::int32_t layout = 0, status = 0;
    ASSERT_EQ(tcgllc(&e, &layout, &status), 0);
    EXPECT_EQ(layout, c.layout);
  }
  kor::test::DistanceDimension text;  // subtype 1: a text
  const std::int32_t t = text.build();
  std::int32_t layout = 0, status = 0;
  ChainRecorder rec;
  EXPECT_EQ(tcgllc(&t, &layout, &status), 1);
  EXPECT_EQ(rec.numbers(), (std::vector<std::int32_t>{2, 131}));  // the guard's own 2 first
}

TEST_F(DimensionLineReads, TypeEndsAndCentre) {
  for (int kind : {1, 2}) {
    SCOPED_TRACE(kind);
    kor::test::DistanceDimension d;
    d.subtype = 2;
    d.geometryKind = kind;
    d.centre = {5, 6};
    const std::int32_t e = d.build();
    std::int32_t type = 0, status = 0;
    // The centre starts at -1, -1, so the 0, 0 expected for kind 1 proves that tcglct writes it
    // and does not just leave it alone.
    double first[2] = {}, second[2] = {}, centre[2] = {-1, -1};
    ASSERT_EQ(tcglct(&e, &type, first, second, centre, &status), 0);
    EXPECT_EQ(type, kind);
    EXPECT_EQ((std::vector<double>{first[0], first[1], second[0], second[1]}), (std::vector<double>{10, 20, 110, 20}));
    // The fixture gets centre 5, 6 for both kinds, but only kind 2 hands it back.
    EXPECT_EQ((std::vector<double>{centre[0], centre[1]}),
              kind == 1 ? (std::vector<double>{0, 0}) : (std::vector<double>{5, 6}));
  }
}

// Bit n-1 of LTEXAS marks text type n with flag 2. For example 5 = 1 + 4 sets flags[0] and
// flags[2], while 1024 is bit 10, past the ten types, and marks none.
TEST_F(DimensionLineReads, AssociatedTextFlags) {
  struct Case {
    const char* name;
    int type;
    double smecha;
    std::int32_t texts;
    std::vector<std::int32_t> flags;  // the first ones; the rest 1, then 0
    std::size_t count;
  };
  const Case cases[] = {
      {"bit 10 alone", 1, 1, 1024, {}, 10},
      {"types 1 and 3", 1, 1, 5, {2, 1, 2, 1}, 10},
      {"types 10 and 2 with bit 10", 1, 1, 512 | 2 | 1024, {1, 2, 1, 1, 1, 1, 1, 1, 1, 2}, 10},
      {"chamfer, one value", 6, 1, 5, {2, 1, 2}, 10},
      {"chamfer, two values", 6, 3, 0, {}, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kor::test::DistanceDimension d;
    d.subtype = 2;
    d.typeCode = c.type;
    d.standardValues = {{"SMECHA", 1, c.smecha}};
    const std::int32_t e = d.build();
    // Item 166 is replaced after build() so that the element carries this case's LTEXAS; it has to
    // be in place before tcgla1 reads it.
    kor::test::DistanceDimension::put(e, 166, d.textContext().set("LTEXAS", c.texts));
    tcbinl();
    // 24 entries are more than the longest answer of 20, so a nonzero flag written past the count
    // fails the comparison.
    std::vector<std::int32_t> flags(24, 0);
    std::int32_t status = 0;
    ASSERT_EQ(tcgla1(&e, flags.data(), &status), 0);
    std::vector<std::int32_t> expected(24, 0);
    // Pads the short lists: for types 1 and 3, entries 0 to 2 are 2, 1, 2, entries 3 to 9 are 1,
    // and 10 to 23 stay 0.
    for (std::size_t k = 0; k < c.count; ++k) expected[k] = k < c.flags.size() ? c.flags[k] : 1;
    EXPECT_EQ(flags, expected);
  }
}

TEST_F(DimensionLineReads, PositioningRecordTakesOnlyCodesOneToThree) {
  auto& record = kor::element::annotationWorkRecord();
  const std::int32_t mode = 7, a = 1, b = 2, c = 3, zero = 0;
  const double x = 1.5, y = -2.5;
  std::int32_t status = 0;
  ASSERT_EQ(tcglrh(&mode, &a, &b, &c, &a, &x, &y, &status), 0);
  EXPECT_EQ(record.positioningMode, 7);
  // The codes go in as 1, 2, 3, 1 and are kept in another order: the third comes first and the
  // second last.
  EXPECT_EQ((std::vector<std::int32_t>(record.positioningCodes, record.positioningCodes + 4)),
            (std::vector<std::int32_t>{3, 1, 1, 2}));
  EXPECT_EQ(record.positioningX, 1.5);
  EXPECT_EQ(record.positioningY, -2.5);

  ChainRecorder rec;
  const double z = 9;
  // The third code is 0, outside 1 to 3. Mode and coordinates also differ from the first call, so
  // a partial store would show below.
  EXPECT_EQ(tcglrh(&zero, &a, &b, &zero, &a, &z, &z, &status), 1);
  EXPECT_EQ(rec.numbers(), std::vector<std::int32_t>{2});
  EXPECT_EQ(rec.text(" VAL01"), "VALEUR DE POSITIONNEMENT ENTREES INCORRECTES");
  EXPECT_EQ(record.positioningMode, 7);
  // Slot 0 took the third code in the accepted call, so the refused 0 would have landed here.
  EXPECT_EQ(record.positioningCodes[0], 3);
  EXPECT_EQ(record.positioningX, 1.5);
}

TEST_F(DimensionLineReads, StandardValuesOfTheElement) {
  kor::test::DistanceDimension d;
  d.subtype = 2;
  d.standardValues = {{"SMECHA", 1, 3}};
  const std::int32_t e = d.build();
  std::int32_t smecha = -1, status = 0;
  ASSERT_EQ(tcglch(&e, &smecha, &status), 0);
  EXPECT_EQ(smecha, 3);
  kor::test::DistanceDimension text;
  const std::int32_t t = text.build();
  ChainRecorder rec;
  // Set back to -1 so that the 0 below shows that a refused tcglch clears its output.
  smecha = -1;
  EXPECT_EQ(tcglch(&t, &smecha, &status), 1);
  EXPECT_EQ(smecha, 0);
  EXPECT_EQ(rec.numbers(), (std::vector<std::int32_t>{2, 130}));
}

TEST_F(DimensionLineReads, WritingParameterByClass) {
  struct Case {
    const char* name;
    std::int32_t subtype;
    std::int32_t result, value;
    std::vector<std::int32_t> chain;
  };
  const Case cases[] = {
      {"text: SECRIT", 1, 0, 2, {}},
      {"dimension: SECRIC", 2, 0, 3, {}},
      {"system head: refused", 3, 1, -1, {2, 130, 41}},  // the guard's own 2 first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kor::test::DistanceDimension d;
    d.subtype = c.subtype;
    // Both parameters are present with different values whatever the class, so the value read
    // tells which name was used: 2 for SECRIT, 3 for SECRIC.
    d.standardValues = {{"SECRIT", 1, 2}, {"SECRIC", 1, 3}};
    const std::int32_t e = d.build();
    std::int32_t value = -1, status = 0;
    ChainRecorder rec;
    EXPECT_EQ(tcglse(&e, &value, &status), c.result);
    // A refusal leaves the -1 in place here, unlike tcglch, which sets its output to 0.
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(rec.numbers(), c.chain);
  }
}

}  // namespace
