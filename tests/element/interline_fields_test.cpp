// The interline fields of a text element: from the current set, or from
// the measured character cell of one of its sub-texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "element/create/failure_chain.h"
#include "tests/element/subtext_fixture.h"

namespace {

using kor::element::ChainRecorder;

constexpr std::int32_t kAnsSymbolGraphic = 2, kIsoText = 3;

class InterlineFields : public kortest::SubTextFixture {
 protected:
  void SetUp() override {
    SubTextFixture::SetUp();
    text_ = newElement(9);
    // Sub-text 1 in ISO-TEXT-3.5 (height 3.5) at scale 2: a cell 7 high.
    setInt("UGRAPH", kIsoText);
    setReal("UECTEX", 2.0);
    describe(1, 1, 2, 1);
    std::int32_t status = 0;
    ASSERT_EQ(create(text_, "A", &status), 0) << kortest::messageText();
  }
  std::int32_t interline(std::int32_t mode, std::int32_t kind = 1) {
    const std::int32_t n = 1;
    std::int32_t status = -3;
    const std::int32_t r = tcgitr(&text_, &mode, &n, &kind, &status);
    EXPECT_EQ(status, 0);
    return r;
  }
  double real(const char* name) {
    const std::int32_t type = 8, one = 1;
    double v = 0;
    std::int32_t delivered = 0, status = 0;
    EXPECT_EQ(tcbrte(&text_, name, &type, &one, &v, &delivered, &status, 6), 0) << name;
    return v;
  }
  std::int32_t text_ = 0;
};

TEST_F(InterlineFields, FromTheCurrentSetOrTheMeasuredCell) {
  setReal("UHAULI", 5.0);
  setReal("UPACLN", 2.5);
  setInt("UNBSLN", 4);
  struct Case {
    std::int32_t mode;
    double pitch, spacing;
    std::int32_t secondary;
  };
  const Case cases[] = {
      {1, 5.0, 2.5, 4}, {2, 5.0, 2.5, 0},
      {3, 7.0, 84.0, 0},  // the cell times twice the datum-target factor 6
      {4, 7.0, 7.0, 0},   {5, 7.0, 7.0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    ASSERT_EQ(interline(c.mode), 0) << kortest::messageText();
    EXPECT_EQ(real("LINPRP"), c.pitch);
    EXPECT_EQ(real("LININT"), c.spacing);
    EXPECT_EQ(readCount(text_, "LINSEC"), c.secondary);
  }
}

TEST_F(InterlineFields, SymbolSubTextScaledToTheProgrammedHeight) {
  // Symbol 1 of the ISO standard is drawn in *ISO-QXISGRAPHID (height S =
  // 3.5); the programmed text's graphic *ANS-QXFTGRAPHID is H = 3.0 high: a
  // scale of 7 becomes 3 x 7 / 3.5 = 6, and the symbol's cell 3.5 x 6 = 21.
  setInt("UGRPRG", kAnsSymbolGraphic);
  writeIntAt(text_, "LDSCAR", 1, 1);
  writeRealAt(text_, "LECCAR", 1, 7.0);
  ASSERT_EQ(interline(4, 0), 0) << kortest::messageText();
  EXPECT_EQ(realAt(text_, "LECCAR", 1), 6.0);
  EXPECT_EQ(real("LINPRP"), 21.0);
  EXPECT_EQ(real("LININT"), 21.0);
}

TEST_F(InterlineFields, FailedHeightLookupStopsBeforeTheScale) {
  setInt("UGRPRG", 99);  // no such graphic description
  writeIntAt(text_, "LDSCAR", 1, 1);
  writeRealAt(text_, "LECCAR", 1, 7.0);
  ChainRecorder chain;
  const std::int32_t mode = 4, n = 1, kind = 0;
  std::int32_t status = 0;
  EXPECT_EQ(tcgitr(&text_, &mode, &n, &kind, &status), 1);
  EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{131, 91}));
  EXPECT_EQ(chain.text(" VAL01"), "HAUTEUR ASSOCIEE AU SYMBOLE");
  EXPECT_EQ(realAt(text_, "LECCAR", 1), 7.0);
}

TEST_F(InterlineFields, UnknownModeWritesNothing) {
  setReal("UHAULI", 5.0);
  ChainRecorder chain;
  const double before = real("LINPRP");
  EXPECT_EQ(interline(0), 1);
  EXPECT_EQ(real("LINPRP"), before);
}

}  // namespace
