// A dimension value switched between its computed form and the user's own
// value or text: overriding and giving back leaves the element as it was,
// the answer of which representations are overridden, and the refusals.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "element/create/annotation_work_record.h"
#include "element/create/failure_chain.h"
#include "element/properties/element_properties.h"
#include "host/fixture.h"
#include "paramaccess/paramaccess.h"
#include "tests/element/value_fixture.h"

namespace {

namespace fx = host::fixture;
using kor::element::ChainRecorder;
using kortest::messageText;

using Blocks = std::vector<std::vector<std::byte>>;

class ValueOverride : public kortest::ValueFixture {
 protected:
  std::string extraStandards() const override {
    return ValueFixture::extraStandards() + "element STYLIB\n";
  }
  // STYLIB per representation: 1 a user value, 2 a user text.
  static void style(std::int32_t first, std::int32_t second) {
    const std::int32_t mode = 2, type = 4, two = 2;
    const std::int32_t v[2] = {first, second};
    std::int32_t answer = 0, status = 0;
    ASSERT_EQ(tcbmtu(&mode, "STYLIB", &type, &two, v, &answer, &status, 6), 0) << messageText();
  }
  static void userText(const char (&text)[9], std::int32_t at = 1) {
    const std::int32_t mode = 2, type = 18, one = 1;
    std::int32_t status = 0;
    ASSERT_EQ(tcbmuv(&mode, "ULIBTY", &type, &one, &at, text, &status, 6), 0) << messageText();
  }
  // A dimension of TYPE with value 12.5 in M representations, LFALCO 1.
  static std::int32_t made(std::int32_t type = 1, std::int32_t m = 1) {
    setInt("UFDUAL", m);
    const std::int32_t e = dimension(type);
    std::int32_t status = 0, number = 1;
    const double v = 12.5;
    EXPECT_EQ(tcgcva(&e, &number, &m, &v, &status), 0) << messageText();
    writeCount(e, "LFALCO", 1);
    return e;
  }
  static std::int32_t overridden(std::int32_t e, std::int32_t v = 1) {
    std::int32_t answer = -1, status = 0;
    EXPECT_EQ(tcgvos(&e, &v, &answer, &status), 0) << messageText();
    return answer;
  }
  static std::int32_t override(std::int32_t e, bool secondOnly = false, std::int32_t v = 1) {
    std::int32_t status = 0;
    return secondOnly ? tcgucc(&e, &v, &status) : tcgucf(&e, &v, &status);
  }
  static std::int32_t giveBack(std::int32_t e, bool secondOnly = false, std::int32_t v = 1) {
    std::int32_t status = 0;
    return secondOnly ? tcguff(&e, &v, &status) : tcgufc(&e, &v, &status);
  }
};

TEST_F(ValueOverride, OverrideThenGiveBackLeavesTheElementAsItWas) {
  struct Case {
    const char* what;
    std::int32_t representations, style1, style2;
    std::int32_t answer;
  };
  const Case cases[] = {
      {"single, a user value", 1, 1, 1, 1},
      {"single, a user text", 1, 2, 2, 1},
      {"dual, two user values", 2, 1, 1, 3},
      {"dual, a value and a text", 2, 1, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    style(c.style1, c.style2);
    setReal("UVALTY", 30.0, 1);
    setReal("UVALTY", 31.0, 2);
    userText({'F', 'A', 'K', 'E', ' ', 'D', 'I', 'M', '\0'});
    userText({'O', 'T', 'H', 'E', 'R', ' ', ' ', ' ', '\0'}, 2);
    const std::int32_t e = made(1, c.representations);
    const Blocks before = blockItems(e);
    EXPECT_EQ(overridden(e), 0);
    ASSERT_EQ(override(e), 0) << messageText();
    EXPECT_EQ(count(e, "LFALCO"), 2);
    EXPECT_EQ(overridden(e), c.answer);
    EXPECT_TRUE(labelHolds(e));
    ASSERT_EQ(giveBack(e), 0) << messageText();
    EXPECT_EQ(count(e, "LFALCO"), 1);
    EXPECT_EQ(overridden(e), 0);
    EXPECT_EQ(blockItems(e), before);
  }
}

TEST_F(ValueOverride, OverridingAgainStartsFromTheComputedForm) {
  style(2, 2);
  userText({'F', 'A', 'K', 'E', ' ', 'D', 'I', 'M', '\0'});
  const std::int32_t e = made();
  const Blocks before = blockItems(e);
  ASSERT_EQ(override(e), 0) << messageText();
  const Blocks once = blockItems(e);
  // A text override overridden again: the text goes and comes back afresh.
  ASSERT_EQ(override(e), 0) << messageText();
  EXPECT_EQ(blockItems(e), once);
  ASSERT_EQ(giveBack(e), 0) << messageText();
  EXPECT_EQ(blockItems(e), before);
}

TEST_F(ValueOverride, SecondRepresentationOnly) {
  style(1, 1);
  setReal("UVALTY", 40.0, 2);
  const std::int32_t e = made(1, 2);
  // The second representation alone.
  ASSERT_EQ(override(e, true), 0) << messageText();
  EXPECT_EQ(overridden(e), 2);
  // Only the second overridden: neither giving back can start.
  for (const bool secondOnly : {false, true}) {
    ChainRecorder chain;
    EXPECT_EQ(giveBack(e, secondOnly), 1);
    EXPECT_EQ(chain.text(" VAL01"), "CAS IMPOSSIBLE POUR MECA1");
  }
  // tcgucc on it gives it back first, and fails the same way.
  {
    ChainRecorder chain;
    EXPECT_EQ(override(e, true), 1);
    EXPECT_EQ(chain.numbers().back(), 2);
  }
  // tcgucf too, for the first representation is computed and the second
  // cannot be given back first.
  {
    ChainRecorder chain;
    EXPECT_EQ(override(e), 1);
    EXPECT_EQ(chain.text(" VAL01"), "CAS IMPOSSIBLE POUR MECA1");
  }
  // Both overridden: tcguff gives back the second one only.
  const std::int32_t both = made(1, 2);
  ASSERT_EQ(override(both), 0) << messageText();
  EXPECT_EQ(overridden(both), 3);
  ASSERT_EQ(giveBack(both, true), 0) << messageText();
  EXPECT_EQ(overridden(both), 1);
  EXPECT_EQ(count(both, "LFALCO"), 2);
}

TEST_F(ValueOverride, OneRepresentationSecondOnlyOverridesNothing) {
  style(1, 1);
  const std::int32_t e = made();
  const Blocks before = blockItems(e);
  ASSERT_EQ(override(e, true), 0) << messageText();
  // Nothing overridden: LFALCO stays as it was.
  EXPECT_EQ(blockItems(e), before);
  EXPECT_EQ(overridden(e), 0);
}

TEST_F(ValueOverride, GivenBackTypeFollowsTheCalculationMode) {
  style(1, 1);
  for (const std::int32_t mode : {1, 2, 3}) {
    SCOPED_TRACE(mode);
    const std::int32_t e = made();
    ASSERT_EQ(override(e), 0) << messageText();
    writeCount(e, "LMOCAL", mode);
    ASSERT_EQ(giveBack(e), 0) << messageText();
    EXPECT_EQ(intAt(e, "LTPVAL", 1), mode == 1 ? 4 : mode == 2 ? 9 : 5);
  }
  // A calculation mode with no computed type is refused, nothing changed.
  const std::int32_t e = made();
  ASSERT_EQ(override(e), 0) << messageText();
  writeCount(e, "LMOCAL", 4);
  const Blocks before = blockItems(e);
  ChainRecorder chain;
  EXPECT_EQ(giveBack(e), 1);
  EXPECT_EQ(chain.text(" VAL01"), "PROBLEME MODELE SUR TYPE DE VALEUR");
  EXPECT_EQ(blockItems(e), before);
}

TEST_F(ValueOverride, AnswerAndValueNumbers) {
  const std::int32_t e = made();
  // A single representation whose LFALCO is 2 but whose kind is computed.
  writeCount(e, "LFALCO", 2);
  EXPECT_EQ(overridden(e), 0);
  for (const std::int32_t v : {0, 2}) {
    SCOPED_TRACE(v);
    for (const std::int32_t falco : {1, 2}) {
      writeCount(e, "LFALCO", falco);
      std::int32_t answer = -1, status = 0;
      ChainRecorder chain;
      EXPECT_EQ(tcgvos(&e, &v, &answer, &status), 1);
      EXPECT_EQ(chain.text(" VAL01"), "LE NUMERO DE VALEUR NE VAS PAS");
    }
    ChainRecorder chain;
    EXPECT_EQ(override(e, false, v), 1);
    EXPECT_EQ(chain.text(" VAL01"), "L ARGUMENT NUMERO DE VALEUR NE CONVIENT PAS");
  }
}

TEST_F(ValueOverride, RefusedWriteLeavesTheElementAsItWas) {
  style(2, 2);
  userText({'F', 'A', 'K', 'E', ' ', 'D', 'I', 'M', '\0'});
  const std::int32_t e = made();
  ASSERT_EQ(override(e), 0) << messageText();
  const Blocks before = blockItems(e);
  // Each rewrite of the giving back refused in turn.
  for (int n = 1;; ++n) {
    SCOPED_TRACE(n);
    fx::refuse("moddes", n);
    const std::int32_t r = giveBack(e);
    if (r == 0) break;
    EXPECT_EQ(blockItems(e), before);
    ASSERT_LT(n, 40);
  }
}

}  // namespace

namespace {

TEST_F(ValueOverride, LimitValuesRebuiltWhenTheValueComesBack) {
  style(1, 1);
  setReal("UVALTY", 20.0);
  // The default project's limit-value tolerance (description 2).
  setInt("UMODTO", 2, 1);
  setInt("UNMDTE", kLimitValues, 1);
  const std::int32_t e = made();
  ASSERT_EQ(intAt(e, "LTPVAL", 1), 6);
  ASSERT_EQ(override(e), 0) << messageText();
  EXPECT_EQ(intAt(e, "LTPVAL", 1), 11);
  ASSERT_EQ(giveBack(e), 0) << messageText();
  EXPECT_EQ(intAt(e, "LTPVAL", 1), 6);
  // The limit values are the value and its two tolerances again.
  const std::int32_t w = intAt(e, "LNVREL", 1);
  EXPECT_DOUBLE_EQ(realAt(e, "LVALUE", w), 12.5 + realAt(e, "LTOLER", 1));
  EXPECT_DOUBLE_EQ(realAt(e, "LVALUE", w + 1), 12.5 + realAt(e, "LTOLER", 2));
  // The tolerance records moved twice (the user value came and went): the
  // three spare bytes after LTPTOL come back as zeros, not as the blanks the
  // creation left there. A second round gives every byte back.
  const Blocks once = blockItems(e);
  ASSERT_EQ(override(e), 0) << messageText();
  ASSERT_EQ(giveBack(e), 0) << messageText();
  EXPECT_EQ(blockItems(e), once);
}

}  // namespace
