#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "context/context.h"
#include "context/open_annotation.h"
#include "host/fixture.h"
#include "tests/context/standards_layout.h"
#include "blockstore/override_block.h"
#include "context/open_blocks.h"
#include "context/parameter_set.h"

namespace {

namespace fx = host::fixture;
using kor::ctx::parameterSet;
using kortest::message;

TEST(LeaderParameters, NeverServedAndNothingTouched) {
  const std::int32_t e = fx::createElement(37, 1);
  const std::int32_t type = 5, dim = 3;
  for (auto routine : {tcblgp, tcbmgp}) {
    std::int32_t value[4] = {11, 12, 13, 14}, nb = 77, status = 9;
    const long before = fx::callCount("giurec");
    EXPECT_EQ(routine(&e, "SLBRIS", &type, &dim, value, &nb, &status, 6), 1);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(value[0], 11);
    EXPECT_EQ(value[3], 14);
    EXPECT_EQ(nb, 77);
    EXPECT_EQ(dim, 3);
    EXPECT_EQ(fx::callCount("giurec"), before + 1);
  }
  std::memset(kor::messageArea(), 0, kor::kMessageLength);
  std::int32_t value = 5, status = 9;
  const std::int32_t one = 1, three = 3;
  EXPECT_EQ(tcbmup(&e, "SLBRIS", &type, &one, &value, &status, 6), 1);
  EXPECT_EQ(kor::messageArea()[0], 0);  // nothing reported
  EXPECT_EQ(status, 0);
  EXPECT_EQ(tcbmup(&e, "SLBRIS", &type, &three, &value, &status, 6), 1);
  EXPECT_EQ(message(), "ERREUR NBDIM");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(value, 5);
}

// Header state and standard values that make the placement case `c`.
struct CaseSetting {
  int a, b, n, d, e, f, t, u, v, x, soulibOcc, w;
};

void setByte(const char* name, int occurrence, int value) {
  parameterSet().body[kor::ovr::valueOffset(name, occurrence)] = static_cast<unsigned char>(value);
}

void settle(const CaseSetting& s) {
  kor::ctx::AnnotationHeaderState& h = kor::ctx::headerState();
  h.leader = static_cast<std::int16_t>(s.a);
  h.lmocul = static_cast<std::int16_t>(s.b);
  h.lineByte5 = static_cast<std::int16_t>(s.n);
  h.symbolCount = static_cast<std::int16_t>(s.d);
  h.leaderKind = static_cast<std::int16_t>(s.e);
  h.libpos = static_cast<std::int16_t>(s.f);
  setByte("SRFPOC", 1, s.t);
  setByte("SPRLDC", 1, s.u);
  setByte("SPRLDR", 1, s.v);
  if (s.e >= 1) setByte("SOULEA", s.e, s.x);
  setByte("SOULIB", s.soulibOcc, s.w);
}

// GRPHBLOC (with its byte 2) and HEADBLOC (with LMODUA) of the open
// annotation.
void openBlocks(std::uint8_t graphicKind, std::uint8_t lmodua) {
  const std::int32_t e = fx::createElement(37, 1);
  std::vector<unsigned char> head(24, 0), grph(64, 0);
  head[15] = lmodua;
  grph[2] = graphicKind;
  fx::putItem(e, 160, head.data(), head.size());
  fx::putItem(e, 163, grph.data(), grph.size());
  kor::ctx::BlockOffsetMap& map = kor::ctx::blockOffsetMap();
  map.head = kor::ctx::DataPosition::ofBase(fx::itemBase(e, 160));
  map.headBytes = static_cast<std::int64_t>(head.size());
  map.grph = kor::ctx::DataPosition::ofBase(fx::itemBase(e, 163));
  map.grphBytes = static_cast<std::int64_t>(grph.size());
  kor::ctx::openBlocks().head = kor::ctx::openBlocks().grph = true;
}

struct Placement {
  std::int32_t placementCase;
  CaseSetting setting;
  std::int32_t index;
  const char* nameVal;
  std::int32_t nval;
};

TEST(PlacementParameters, CaseToIndexAndDistanceParameter) {
  const Placement table[] = {
      {1, {1, 1, 1, 2, 0, 2, 0, 0, 0, 0, 3, 2}, 1, "SPLCLB", 1},
      {2, {1, 1, 2, 3, 0, 2, 0, 0, 0, 0, 1, 0}, 2, "SPLCLB", 1},
      {3, {1, 1, 1, 2, 0, 2, 0, 0, 0, 0, 3, 1}, 3, "SPLCLB", 1},
      {4, {1, 1, 2, 2, 0, 2, 0, 0, 0, 0, 4, 1}, 4, "SPLCLB", 1},
      {5, {2, 1, 0, 0, 1, 0, 0, 0, 0, 2, 1, 0}, 5, "SPLCLB", 1},
      {6, {2, 1, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0}, 6, "SPLCLB", 1},
      {7, {1, 2, 0, 0, 0, 0, 1, 3, 0, 0, 1, 0}, 7, "SLNCUM", 2},
      {8, {1, 2, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0}, 8, "SLNCUM", 2},
      {9, {1, 2, 0, 0, 0, 0, 2, 0, 3, 0, 1, 0}, 9, "SDILRI", 1},
      {10, {1, 2, 0, 0, 0, 0, 2, 0, 1, 0, 1, 0}, 10, "SDILRI", 1},
      {11, {1, 1, 1, 2, 0, 1, 0, 0, 0, 0, 3, 1}, 11, "SPLCLB", 1},
      {12, {1, 1, 1, 1, 0, 2, 0, 0, 0, 0, 1, 2}, 1, "SPLCLB", 1},
      {13, {1, 1, 1, 1, 0, 2, 0, 0, 0, 0, 1, 1}, 3, "SPLCLB", 1},
      {14, {1, 1, 2, 1, 0, 2, 0, 0, 0, 0, 2, 1}, 4, "SPLCLB", 1},
      {15, {1, 1, 2, 1, 0, 2, 0, 0, 0, 0, 2, 2}, 2, "SPLCLB", 1},
      {16, {2, 1, 0, 0, 2, 0, 0, 0, 0, 1, 1, 0}, 4, "SPLCLB", 1},
      {17, {2, 1, 0, 0, 2, 0, 0, 0, 0, 2, 1, 0}, 2, "SPLCLB", 1},
  };
  for (const bool dual : {false, true}) {
    openBlocks(1, dual ? 2 : 1);
    for (const Placement& p : table) {
      SCOPED_TRACE(testing::Message() << "case " << p.placementCase << (dual ? " dual" : ""));
      std::memset(parameterSet().body, 0, sizeof parameterSet().body);
      settle(p.setting);
      setByte("SPRLDU", 1, 1);
      const std::int32_t key = 5;
      std::int32_t c = 0, index = 0, nval = 0, status = 3;
      char namePos[6], nameVal[6];
      ASSERT_EQ(tcbmvp(&key, &c, namePos, nameVal, &index, &nval, &status, 6, 6), 0);
      EXPECT_EQ(c, p.placementCase);
      EXPECT_EQ(index, p.index);
      EXPECT_EQ(std::string(namePos, 6), "SPOREL");
      EXPECT_EQ(std::string(nameVal, 6), dual ? "SESDUA" : p.nameVal);
      EXPECT_EQ(nval, dual ? 1 : p.nval);
      EXPECT_EQ(status, 0);
    }
  }
}

TEST(PlacementParameters, FictiveCentreIsCaseThirteen) {
  openBlocks(4, 1);
  // The header would make case 8; the graphic kind decides first.
  settle({1, 2, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0});
  const std::int32_t key = 5;
  std::int32_t c = 0, index = 0, nval = 0, status = 0;
  char namePos[6], nameVal[6];
  ASSERT_EQ(tcbmvp(&key, &c, namePos, nameVal, &index, &nval, &status, 6, 6), 0);
  EXPECT_EQ(c, 13);
  EXPECT_EQ(index, 3);
  EXPECT_EQ(std::string(nameVal, 6), "SPLCLB");
  EXPECT_EQ(nval, 1);
}

TEST(StandardLengths, ScaledByNameAtTheirRecordBytes) {
  struct Row {
    const char* name;
    int elements;
  };
  const Row rows[] = {{"SSTLSO", 2}, {"SSTLSU", 2}, {"SDAVST", 2}, {"SDARST", 2}, {"SDEPFC", 1}, {"SESPFC", 1}};
  parameterSet().inverseScale = 2.0;
  float stored = 1.25f;
  for (const Row& r : rows)
    for (int i = 1; i <= r.elements; ++i, stored += 1.0f)
      kor::put<float>(parameterSet().body, kor::ovr::valueOffset(r.name, i), stored);
  stored = 1.25f;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    double values[2] = {-7, -7};
    tcbuva(r.name, values, 6);
    EXPECT_EQ(values[0], 2.0 * stored);
    stored += 1.0f;
    if (r.elements == 2) {
      EXPECT_EQ(values[1], 2.0 * stored);
      stored += 1.0f;
    } else {
      EXPECT_EQ(values[1], -7);
    }
  }
  double values[2] = {-7, -7};
  tcbuva("SLBRIS", values, 6);
  EXPECT_EQ(values[0], -7);
  EXPECT_EQ(values[1], -7);
}

}  // namespace
