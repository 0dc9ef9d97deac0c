#include <gtest/gtest.h>

#include <cstring>

#include "blockstore/blockstore.h"
#include "context/context.h"
#include "context/open_annotation.h"
#include "label/label.h"
#include "blockstore/override_block.h"
#include "context/parameter_set.h"

namespace {

struct Case {
  int a, b, n, d, e, f;  // LEADER, LMOCUL, second-leader byte, arrangement word, leader kind, text side
  int p, t, u, v;        // SORTIE, SRFPOC, SPRLDC, SPRLDR
  int x;                 // SOULEA occurrence e
  int soulibOcc, w;      // SOULIB occurrence and its value
  int expected;
};

void setByte(const char* name, int occurrence, int value) {
  const int at = kor::ovr::valueOffset(name, occurrence);
  ASSERT_GE(at, 0) << name << occurrence;
  kor::ctx::parameterSet().body[at] = static_cast<unsigned char>(value);
}

TEST(PlacementCase, DecisionTable) {
  const Case cases[] = {
      // No underline leader, no leader: by SOULIB, the second-leader byte,
      // the arrangement word and the derived S.
      {1, 1, 2, 1, 0, 2, 1, 0, 0, 0, 0, 2, 1, 14},
      {1, 1, 2, 2, 0, 2, 1, 0, 0, 0, 0, 4, 1, 4},
      {1, 1, 1, 1, 0, 2, 1, 0, 0, 0, 0, 1, 1, 13},
      {1, 1, 1, 2, 0, 2, 1, 0, 0, 0, 0, 3, 1, 3},   // N 1 and D 2 read occurrence 3
      {1, 1, 1, 2, 0, 2, 2, 0, 0, 0, 0, 3, 1, 11},  // SORTIE 2 makes S 2
      {1, 1, 1, 2, 0, 1, 1, 0, 0, 0, 0, 3, 1, 11},  // text side 1 makes S 2
      {1, 1, 2, 1, 0, 2, 1, 0, 0, 0, 0, 2, 2, 15},
      {1, 1, 2, 3, 0, 2, 1, 0, 0, 0, 0, 0, 0, 2},   // SOULIB has no occurrence 6: not 1
      {1, 1, 1, 1, 0, 2, 1, 0, 0, 0, 0, 1, 2, 12},
      {1, 1, 1, 2, 0, 2, 1, 0, 0, 0, 0, 3, 2, 1},
      {1, 1, 1, 2, 0, 2, 2, 0, 0, 0, 0, 3, 2, 11},
      // A leader without an underline leader: by the leader kind and SOULEA.
      {2, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 1, 0, 6},
      {2, 1, 0, 0, 1, 0, 0, 0, 0, 0, 2, 1, 0, 5},
      {2, 1, 0, 0, 2, 0, 0, 0, 0, 0, 1, 1, 0, 16},
      {2, 1, 0, 0, 2, 0, 0, 0, 0, 0, 2, 1, 0, 17},
      // Underline leader.
      {1, 2, 0, 0, 0, 0, 0, 1, 3, 0, 0, 1, 0, 7},
      {1, 2, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0, 8},
      {2, 2, 0, 0, 1, 0, 0, 1, 0, 0, 1, 1, 0, 6},
      {2, 2, 0, 0, 1, 0, 0, 1, 0, 0, 2, 1, 0, 5},
      {2, 2, 0, 0, 1, 0, 0, 2, 0, 3, 0, 1, 0, 5},
      {2, 2, 0, 0, 2, 0, 0, 2, 0, 3, 0, 1, 0, 17},
      {1, 2, 0, 0, 0, 0, 0, 2, 0, 1, 0, 1, 0, 10},
      {1, 2, 0, 0, 0, 0, 0, 2, 0, 3, 0, 1, 0, 9},
  };
  int row = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(row++);
    std::memset(kor::ctx::parameterSet().body, 0, sizeof kor::ctx::parameterSet().body);
    kor::ctx::AnnotationHeaderState& h = kor::ctx::headerState();
    h.leader = static_cast<std::int16_t>(c.a);
    h.lmocul = static_cast<std::int16_t>(c.b);
    h.lineByte5 = static_cast<std::int16_t>(c.n);
    h.symbolCount = static_cast<std::int16_t>(c.d);
    h.leaderKind = static_cast<std::int16_t>(c.e);
    h.libpos = static_cast<std::int16_t>(c.f);
    setByte("SORTIE", 1, c.p);
    setByte("SRFPOC", 1, c.t);
    setByte("SPRLDC", 1, c.u);
    setByte("SPRLDR", 1, c.v);
    if (c.e >= 1) setByte("SOULEA", c.e, c.x);
    if (c.soulibOcc >= 1) setByte("SOULIB", c.soulibOcc, c.w);
    const std::int32_t key = 1234;
    std::int32_t placementCase = -1, status = 8;
    tcbglf(&key, &placementCase, &status);
    EXPECT_EQ(placementCase, c.expected);
    EXPECT_EQ(status, 0);
  }
}

}  // namespace
