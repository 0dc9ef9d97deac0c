// The classification of model elements as dimensioning supports.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "common/fixed_text.h"
#include "host/fixture.h"
#include "host/modbase.h"
#include "tests/leak_checked_test.h"
#include "tests/paramaccess/current_state_fixture.h"
#include "userprog/userprog.h"

namespace {

namespace fx = host::fixture;

// Builds small model elements in the host fixture and checks how tczcur and tczcu2 turn type,
// subtype, items, chain and attributes into a support type, subtype and class. tczcur answers
// through three separate words and tczcu2 through the first three words of a twelve-word record;
// the helpers bring both into one Answer. The two differ for type 5, where tczcu2 takes the
// subtype from item 51 and tczcur keeps the model's. Each test creates its elements after a
// fixture reset.
class SupportClassification : public kor::test::LeakCheckedTest {
 protected:
  void SetUp() override { fx::reset(); }
  static std::int32_t withValue(double v) {
    const std::int32_t e = fx::createElement(248, 1);
    fx::putItem(e, 2, &v, sizeof v);
    return e;
  }
  // The model subtype is 9, which none of the item 51 cases maps to, so a subtype taken from the
  // item cannot be mistaken for the model's.
  static std::int32_t withItem51(std::int32_t type, std::int16_t v) {
    const std::int32_t e = fx::createElement(type, 9);
    fx::putItem(e, 51, &v, sizeof v);
    return e;
  }
  struct Answer {
    std::int32_t result, type, subtype, elementClass;
    bool operator==(const Answer&) const = default;
  };
  static Answer tczcurOf(std::int32_t e) {
    Answer a{};
    a.result = tczcur(&e, &a.type, &a.subtype, &a.elementClass);
    return a;
  }
  static Answer tczcu2Of(std::int32_t e, std::vector<std::int32_t>* whole = nullptr) {
    std::int32_t record[12], word = 0, status = 0;
    // Filled with a pattern so that a word the call leaves alone shows as 0x55555555 and not as a
    // plausible 0.
    std::memset(record, 0x55, sizeof record);
    Answer a{};
    a.result = tczcu2(&e, record, &word, &status);
    a.type = record[0];
    a.subtype = record[1];
    a.elementClass = record[2];
    if (whole) whole->assign(record, record + 12);
    return a;
  }
};

TEST_F(SupportClassification, ByModelType) {
  struct Case {
    std::int32_t type, subtype, expectType, expectSubtype, expectClass;
  } cases[] = {
      {36, 4, 36, 4, 3},    {102, 1, 102, 1, 1},  {80, 2, 80, 2, 1},   {89, 2, 89, 2, 1},
      {83, 2, 83, 2, 3},    {1, 7, 1, 7, 2},      {246, 1, 2, 1, 2},   {247, 3, 247, 3, 2},
      {-3, 1, -3, 1, 0},    {-249, 2, -249, 2, 0}, {40, 246, 40, 2, 3}, {5, 9, 5, 9, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " subtype " << c.subtype);
    const std::int32_t e = fx::createElement(c.type, c.subtype);
    // The class starts at -1 because 0 is a real answer, expected for the two negative types.
    std::int32_t type = 0, subtype = 0, elementClass = -1;
    EXPECT_EQ(tczcur(&e, &type, &subtype, &elementClass), 0);
    EXPECT_EQ(type, c.expectType);
    EXPECT_EQ(subtype, c.expectSubtype);
    EXPECT_EQ(elementClass, c.expectClass);
  }
}

TEST_F(SupportClassification, ValueSupportByItsValue) {
  struct Case {
    double value;
    std::int32_t type;
  } cases[] = {{0.0, 1082}, {0.5, 1086}, {1.0, 1087}, {2.0, 1088}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const Answer a = tczcurOf(withValue(c.value));
    EXPECT_EQ(a.result, 0);
    EXPECT_EQ(a.type, c.type);
    EXPECT_EQ(a.elementClass, 2);
  }
  // Zero is accepted as 1082, but a value below it is refused with result 1.
  EXPECT_EQ(tczcurOf(withValue(-0.5)).result, 1);
  // No value item to read: refused too.
  EXPECT_EQ(tczcurOf(fx::createElement(248, 1)).result, 1);
}

TEST_F(SupportClassification, TypeThreeReportsItsSystemMember) {
  const std::int32_t head = fx::createElement(37, 3);
  const std::int32_t e = fx::createElement(3, 1);
  fx::linkChain(head, {e});
  const Answer a = tczcurOf(e);
  EXPECT_EQ(a.result, 0);
  // Type and subtype are those of the chain's head, 37 and 3, not the element's own 3 and 1.
  EXPECT_EQ(a.type, 37);
  EXPECT_EQ(a.subtype, 3);
  EXPECT_EQ(a.elementClass, 2);
}

TEST_F(SupportClassification, TypeFiveSubtypeFromItem51ForTczcu2Only) {
  struct Case {
    std::int16_t item;
    std::int32_t subtype;
  } cases[] = {{5, 1}, {6, 5}, {7, 2}, {9, 3}, {11, 4}, {8, 21}};
  // The value 8 has no subtype of its own and gives 21, the same as an element without the item.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    const std::int32_t e = withItem51(5, c.item);
    std::vector<std::int32_t> record;
    const Answer a = tczcu2Of(e, &record);
    EXPECT_EQ(a.result, 0);
    // Word 4 of the record holds the element itself, and words 5 and 6 are -1.
    EXPECT_EQ(record, (std::vector<std::int32_t>{5, c.subtype, 3, e, -1, -1, 0, 0, 0, 0, 0, 0}));
    const Answer plain = tczcurOf(e);
    EXPECT_EQ(plain.subtype, 9);
    EXPECT_EQ(plain.elementClass, 3);
  }
  // No item 51.
  std::vector<std::int32_t> record;
  tczcu2Of(fx::createElement(5, 9), &record);
  EXPECT_EQ(record[1], 21);
}

TEST_F(SupportClassification, SecondaryTypeOfAType244) {
  const std::int32_t given = fx::createElement(244, 36);
  fx::setAttribute(given, kAttributeSecondaryType, 102);
  const Answer a = tczcurOf(given);
  EXPECT_EQ(a.result, 0);
  // The class follows the secondary type: 102 gives 1, as it does for an element whose own type is
  // 102.
  EXPECT_EQ(a.type, 102);
  EXPECT_EQ(a.subtype, 36);
  EXPECT_EQ(a.elementClass, 1);
  // No secondary type: the subtype stands for it.
  const Answer b = tczcurOf(fx::createElement(244, 1));
  EXPECT_EQ(b.type, 1);
  EXPECT_EQ(b.elementClass, 2);
}

TEST_F(SupportClassification, UnreadableAttributesFail) {
  const std::int32_t e = fx::createElement(244, 1);
  fx::refuse("lectca");
  EXPECT_EQ(tczcurOf(e).result, 1);
  fx::refuse("lectca");
  // Zeroed so that the -1 expected in r[3], where a successful call puts the element, must come
  // from the failing call.
  std::int32_t word = 0, status = 0, r[12] = {};
  EXPECT_EQ(tczcu2(&e, r, &word, &status), 1);
  EXPECT_EQ(r[3], -1);
  EXPECT_NE(status, 0);
  EXPECT_EQ(kortest::messageText(), "Pb evaluation {l{ment");
}

}  // namespace
