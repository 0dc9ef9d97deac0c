// The value zone of a dimension with an underline leader, over the plain
// distance dimension with a leader orientation laid by the test. Points
// and angles are worked out by hand from the zone rules.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "geometry/geometry.h"
#include "geometry/value_zone.h"
#include "tests/geometry/distance_dimension_fixture.h"
#include "tests/leak_checked_test.h"

namespace {

using kor::test::DistanceDimension;
using kor::test::StandardValue;

constexpr double kPi = 3.141592653589793;

std::string message() { return std::string(kor::trimmed(kor::messageArea(), kor::kMessageLength)); }

// The leader orientation the zone reads: reach record and normal.
struct Orientation {
  std::int32_t record = 2;
  double normal[2] = {0, 1};
  bool fails = false;
  int calls = 0;
};
Orientation& orientation() {
  static Orientation o;
  return o;
}
std::int32_t laidOrientation(const std::int32_t*, std::int32_t* record, std::int32_t*, double*, std::int32_t*, double*,
                             double* normal, std::int32_t* status) {
  Orientation& o = orientation();
  ++o.calls;
  *record = o.record;
  normal[0] = o.normal[0];
  normal[1] = o.normal[1];
  *status = o.fails ? 7 : 0;
  return o.fails ? 1 : 0;
}

struct Zone {
  std::int32_t result = -1, zoneSwitch = -1, kind = -1, status = -1;
  double point[2] = {-1, -1}, angle = -1;
};
Zone zoneOf(std::int32_t e) {
  Zone z;
  z.result = tcbzoc(&e, &z.zoneSwitch, z.point, &z.angle, &z.kind, &z.status);
  return z;
}

// SPOREL(9) 4, SPOREL(10) 2, SREFLC(8) 3, SLONLC(9) 5, SDILRI 1.5,
// SJUSTI(9) 1 and (10) 3; SRFPOC 1 (the angle of N turned by +90 degrees),
// SORLIB 0.3.
std::vector<StandardValue> zoneStandard(int sprldr, int smodcu, int svaorc = 2) {
  return {{"SVAORC", 1, static_cast<double>(svaorc)}, {"SPRLDR", 1, static_cast<double>(sprldr)},
          {"SPOREL", 9, 4},  {"SPOREL", 10, 2}, {"SREFLC", 8, 3}, {"SLONLC", 9, 5}, {"SDILRI", 1, 1.5},
          {"SJUSTI", 9, 1},  {"SJUSTI", 10, 3}, {"SRFPOC", 1, 1},  {"SORLIB", 1, 0.3},
          {"SMODCU", 1, static_cast<double>(smodcu)}};
}

class ValueZone : public ::testing::Test {
 protected:
  void SetUp() override {
    orientation() = Orientation{};
    kor::geom::leaderOrientation = laidOrientation;
  }
  void TearDown() override { kor::geom::leaderOrientation = saved_; }

 private:
  kor::geom::LeaderOrientation saved_ = kor::geom::leaderOrientation;
};

TEST_F(ValueZone, PointAndAngleByTheStandard) {
  struct Case {
    const char* name;
    int sprldr, smodcu, record, geometryKind;
    double x, y, angle;
    std::int32_t kind;
  };
  // N = (0, 1), turned (-1, 0) at angle pi. Reach record 2: base (10, 20),
  // else (110, 20). SPRLDR 3: along 4, kind 3 x 1 - 1 = 2; other: along
  // 2 + (3 - 1) x 0.5 x 5 = 7, kind 3 x 3 - 1 = 8. Across 1.5.
  const Case cases[] = {
      {"SPRLDR 3, SMODCU 1", 3, 1, 2, 1, 10 - 1.5, 20 + 4, kPi, 2},
      {"SPRLDR 3, SMODCU 2", 3, 2, 2, 1, 10 - 1.5, 20 + 4, 1.5 * kPi, 2},
      {"SPRLDR 3, SMODCU 3", 3, 3, 2, 1, 10 - 1.5, 20 + 4, kPi + 0.3, 2},
      {"SPRLDR 3, SMODCU 4", 3, 4, 2, 1, 10 - 1.5, 20 + 4, 0.3, 2},
      {"SPRLDR 1, second end", 1, 1, 1, 1, 110 - 1.5, 20 + 7, kPi, 8},
      // An arc around (110, 0): N = (0, 1) from the centre to the base.
      {"arc, normal from the centre", 1, 1, 1, 2, 110 - 1.5, 20 + 7, kPi, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DistanceDimension d;
    d.geometryKind = c.geometryKind;
    d.centre = {110, 0};
    d.standardValues = zoneStandard(c.sprldr, c.smodcu);
    const std::int32_t e = d.open();
    orientation().record = c.record;
    if (c.geometryKind == 2) orientation().normal[0] = 1, orientation().normal[1] = 0;
    const Zone z = zoneOf(e);
    ASSERT_EQ(z.result, 0) << message();
    EXPECT_EQ(z.status, 0);
    EXPECT_EQ(z.zoneSwitch, 2);
    EXPECT_NEAR(z.point[0], c.x, 1e-6);
    EXPECT_NEAR(z.point[1], c.y, 1e-6);
    EXPECT_NEAR(z.angle, c.angle, 1e-6);
    EXPECT_EQ(z.kind, c.kind);
  }
}

TEST_F(ValueZone, SwitchOneGivesNoZone) {
  DistanceDimension d;
  d.standardValues = zoneStandard(3, 1, 1);
  const std::int32_t e = d.open();
  const Zone z = zoneOf(e);
  EXPECT_EQ(z.result, 0);
  EXPECT_EQ(z.zoneSwitch, 1);
  EXPECT_EQ(z.kind, 6);
  EXPECT_EQ(z.point[0], 0);
  EXPECT_EQ(z.angle, 0);
  EXPECT_EQ(orientation().calls, 0);
}

TEST_F(ValueZone, FailedLeaderOrientationKeepsItsStatus) {
  DistanceDimension d;
  d.standardValues = zoneStandard(3, 1);
  const std::int32_t e = d.open();
  orientation().fails = true;
  const Zone z = zoneOf(e);
  EXPECT_EQ(z.result, 1);
  EXPECT_EQ(z.status, 7);
  EXPECT_EQ(message(), "ERREUR TCBGAC");
}

}  // namespace
