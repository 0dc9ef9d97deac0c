// The texts that go with a value: the prefix index of each element kind,
// the standard's prefix or suffix and the user's texts of the current set.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "element/create/annotation_work_record.h"
#include "element/create/failure_chain.h"
#include "host/fixture.h"
#include "tests/element/value_fixture.h"

namespace {

using kor::element::annotationWorkRecord;
using kor::element::ChainRecorder;
using kortest::messageText;

class AssociatedTexts : public kortest::ValueFixture {
 protected:
  std::string extraStandards() const override {
    return ValueFixture::extraStandards() + "element SPROSU\nelement SLIPRF\n";
  }
  static std::int32_t ask(std::int32_t e, std::int32_t representation, std::int32_t* setting,
                          std::int32_t* index) {
    std::int32_t status = 0;
    return tcgeas(&e, nullptr, &representation, setting, index, &status);
  }
  static std::int32_t texts(std::int32_t e, std::int32_t representation) {
    const std::int32_t value = 1;
    std::int32_t status = 0;
    return tcgias(&e, &value, &representation, &status);
  }
  static void setText(const char* name, std::int32_t type, std::int32_t at, const std::string& t) {
    const std::int32_t mode = 2, one = 1;
    std::string field = kor::padded(t, type == 26 ? 16 : 8);
    std::int32_t status = 0;
    ASSERT_EQ(tcbmuv(&mode, name, &type, &one, &at, field.data(), &status, 6), 0) << messageText();
  }
  // A dimension with its first value and that value's label.
  std::int32_t valued(std::int32_t type, std::int32_t representation = 1) {
    const std::int32_t e = dimension(type);
    const std::int32_t v = addValue(e, 4, 10.0, representation);
    writeLabel(e, {{19, {2}}, {1, {v}, 1}}, {1, 0, 0});
    return e;
  }
};

TEST_F(AssociatedTexts, PrefixIndexOfEachElementKind) {
  struct Case {
    std::int32_t type, subtype, sphere, representation, index;
  };
  const Case cases[] = {
      {1, 1, 1, 1, 1}, {2, 1, 1, 1, 2}, {3, 1, 1, 2, 14}, {6, 1, 1, 1, 6},
      {4, 1, 1, 1, 4}, {4, 1, 2, 1, 8}, {4, 1, 2, 2, 19},  // spherical radius
      {5, 1, 1, 1, 5}, {5, 1, 2, 1, 9}, {5, 6, 1, 1, 10},  // diameter of subtype 6
      {7, 1, 1, 1, 11}, {7, 2, 1, 2, 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.subtype) + " " +
                 std::to_string(c.sphere) + " " + std::to_string(c.representation));
    setInt("SPROSU", 3, c.index);
    const std::int32_t e = newElement(c.type, c.subtype);
    writeCount(e, "LMOSPH", c.sphere);
    std::int32_t setting = 0, index = 0;
    ASSERT_EQ(ask(e, c.representation, &setting, &index), 0) << messageText();
    EXPECT_EQ(index, c.index);
    EXPECT_EQ(setting, 3);
    setInt("SPROSU", 0, c.index);
  }
  // A coordinate dimension has no prefix index.
  const std::int32_t coordinate = newElement(8);
  std::int32_t setting = 0, index = 0;
  ChainRecorder chain;
  EXPECT_EQ(ask(coordinate, 1, &setting, &index), 1);
  EXPECT_EQ(chain.numbers(), std::vector<std::int32_t>{130});
  EXPECT_EQ(chain.text(" VAL01"), "LE TYPE D'ELEMENT EST INCORRECTE");
  EXPECT_EQ(chain.integer("I2TYLM"), 8);
}

TEST_F(AssociatedTexts, SuffixAndUserTextsOfEachRepresentation) {
  // Suffix of index 12 (a linear dimension's second representation), user
  // texts at positions 2 and 6 of representation 2 (entries 8 and 12): the
  // sixth position is not used.
  setInt("SPROSU", 3, 12);
  setText("SLIPRF", 18, 12, "MM");
  setInt("UFTASS", 2);
  for (const std::int32_t at : {8, 12}) {
    setInt("UTEXTE", 2, at);
    setText("ULIBEL", 26, at, "Typ.");
    setInt("UCLIBE", 4, at);
    setInt("UGRAPH", 3, at);
  }
  setInt("UFDUAL", 2);
  const std::int32_t e = dimension(1);
  const std::int32_t first = addValue(e, 4, 10.0, 1);
  const std::int32_t second = addValue(e, 4, 10.0, 2);
  writeLabel(e, {{19, {2}}, {1, {first}, 1}, {39, {1, 4}}, {38, {5}, 1}, {20, {second}, 4}},
             {2, 0, 0});
  annotationWorkRecord().dualMode = 2;
  ASSERT_EQ(texts(e, 2), 0) << messageText();
  ASSERT_EQ(count(e, "LNBTXT"), 2);
  EXPECT_EQ(textAt(e, 1), "MM");
  EXPECT_EQ(intAt(e, "LORTXT", 1), 19);  // text type 18
  EXPECT_EQ(textAt(e, 2), "Typ.");
  EXPECT_EQ(intAt(e, "LORTXT", 2), 15);  // text type 7 (position 2 + 5)
  EXPECT_TRUE(labelHolds(e));
}

TEST_F(AssociatedTexts, NothingAskedForEndsAtOnce) {
  // No prefix, UFTASS 1: result 0 and nothing made; UTEXTE at position 6
  // alone makes nothing either.
  for (const std::int32_t wanted : {1, 2}) {
    setInt("UFTASS", wanted);
    setInt("UTEXTE", 2, 6);
    const std::int32_t e = valued(1);
    const std::vector<std::uint8_t> label = labelBytes(e);
    ASSERT_EQ(texts(e, 1), 0) << messageText();
    EXPECT_EQ(count(e, "LNBTXT"), 0);
    EXPECT_EQ(labelBytes(e), label);
  }
}

TEST_F(AssociatedTexts, PrefixesThatCannotBeMade) {
  // A blank prefix hands 136 and the user's texts follow; a setting above 3
  // is refused with 91.
  setInt("SPROSU", 2, 1);
  setInt("UFTASS", 2);
  setInt("UTEXTE", 2, 1);
  setInt("UCLIBE", 6, 1);
  {
    const std::int32_t e = valued(1);
    ChainRecorder chain;
    ASSERT_EQ(texts(e, 1), 0) << messageText();
    EXPECT_EQ(chain.numbers(), std::vector<std::int32_t>{136});
    ASSERT_EQ(count(e, "LNBTXT"), 1);
    EXPECT_EQ(textAt(e, 1), "Before");
  }
  setInt("SPROSU", 4, 1);
  const std::int32_t e = valued(1);
  ChainRecorder chain;
  EXPECT_EQ(texts(e, 1), 1);
  EXPECT_EQ(chain.numbers(), std::vector<std::int32_t>{91});
  EXPECT_EQ(chain.integer("SPROSU"), 4);
  EXPECT_EQ(count(e, "LNBTXT"), 0);
  kor::clearLastErrorNumber();
}

TEST_F(AssociatedTexts, UserTextCountOutsideItsEntryMakesNothing) {
  setInt("UFTASS", 2);
  setInt("UTEXTE", 2, 1);
  setInt("UTEXTE", 2, 3);
  for (const std::int32_t bad : {0, 17}) {
    SCOPED_TRACE(bad);
    setInt("UCLIBE", bad, 3);  // position 1 is sound, position 3 is not
    const std::int32_t e = valued(1);
    std::vector<std::vector<std::byte>> before;
    for (std::int32_t code = 160; code <= 167; ++code) before.push_back(host::fixture::item(e, code));
    ChainRecorder chain;
    EXPECT_EQ(texts(e, 1), 1);
    EXPECT_EQ(chain.numbers(), std::vector<std::int32_t>{130});
    EXPECT_EQ(chain.integer("I0COMT"), 3);
    for (std::int32_t code = 160; code <= 167; ++code)
      EXPECT_EQ(host::fixture::item(e, code), before[code - 160]) << code;
  }
}

}  // namespace
