#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "context/context.h"
#include "host/fixture.h"
#include "tests/context/standards_layout.h"
#include "blockstore/override_block.h"
#include "context/parameter_set.h"

namespace {

namespace fx = host::fixture;
using kor::ctx::parameterSet;
using kortest::message;

// An annotation of standard `standard` whose LMOFUN is `lmofun`, with an
// empty text context and an empty override block.
std::int32_t annotation(std::int16_t standard, std::uint8_t lmofun) {
  const std::int32_t e = fx::createElement(37, 1);
  std::vector<unsigned char> head(24, 0);
  kor::put<std::int16_t>(head.data(), 0, standard);
  head[4] = 7;
  head[22] = lmofun;
  fx::putItem(e, 160, head.data(), head.size());
  const std::vector<unsigned char> txct(8, 0);
  fx::putItem(e, 166, txct.data(), txct.size());
  fx::putItemWords(e, 161, std::array<std::uint64_t, 3>{0, 0, 0});
  return e;
}

class BreakLength : public testing::Test {
 protected:
  void SetUp() override {
    kortest::layStandards({{"NORME-A", "ISO"}, {"NORME-B", "DIN"}});
    kor::put<float>(kortest::standardBytes(1), kor::ovr::valueOffset("SLBRIS", 1), 9.0f);
    kor::put<float>(kortest::standardBytes(2), kor::ovr::valueOffset("SLBRIS", 1), 1.5f);
    a = annotation(1, 1);
    parameterSet().inverseScale = 2.0;
  }
  std::int32_t a = 0;
};

TEST_F(BreakLength, WidthOfTheOtherStandardScaledAndOwnStyleBack) {
  const std::int32_t b = annotation(2, 2);
  std::int32_t code = 0, status = 3;
  double length = -1;
  ASSERT_EQ(tcbfuc(&a, &b, &code, &length, &status), 0) << message();
  EXPECT_EQ(code, 2);
  EXPECT_EQ(length, 3.0);
  EXPECT_EQ(status, 0);
  // A's standard is in the parameter set again.
  EXPECT_EQ(std::memcmp(parameterSet().body, kortest::standardBytes(1), 6256), 0);
}

TEST_F(BreakLength, NoBreakModeLeavesTheParameterSetAlone) {
  const std::int32_t b = annotation(2, 1);
  std::memset(parameterSet().body, 0x3C, 6256);
  std::int32_t code = 0, status = 0;
  double length = -1;
  ASSERT_EQ(tcbfuc(&a, &b, &code, &length, &status), 0);
  EXPECT_EQ(code, 1);
  EXPECT_EQ(length, 0.0);
  EXPECT_EQ(parameterSet().body[100], 0x3C);
}

TEST_F(BreakLength, MissingHeaderAndFailedStyleLoads) {
  std::int32_t code = 0, status = 0;
  double length = -1;
  const std::int32_t bare = fx::createElement(37, 1);
  EXPECT_EQ(tcbfuc(&a, &bare, &code, &length, &status), 1);
  EXPECT_EQ(message(), "BLOC ENTETE INEXISTANT");
  // A header too short to hold LMOFUN.
  const std::int32_t shortHead = fx::createElement(37, 1);
  fx::putItemWords(shortHead, 160, std::array<std::uint64_t, 2>{1, 0});
  EXPECT_EQ(tcbfuc(&a, &shortHead, &code, &length, &status), 1);
  EXPECT_EQ(message(), "BLOC ENTETE INEXISTANT");

  // A's style cannot be loaded back.
  const std::int32_t b = annotation(2, 2);
  EXPECT_EQ(tcbfuc(&bare, &b, &code, &length, &status), 1);
  EXPECT_EQ(message(), "ERREUR TCBSTL");
  // B's style cannot be loaded: no width is taken from a stale record.
  const std::int32_t noStandard = annotation(7, 2);
  EXPECT_EQ(tcbfuc(&a, &noStandard, &code, &length, &status), 1);
  EXPECT_EQ(message(), "ERREUR TCBSTL");
  EXPECT_EQ(length, -1.0);
  EXPECT_EQ(status, 0);
}

}  // namespace
