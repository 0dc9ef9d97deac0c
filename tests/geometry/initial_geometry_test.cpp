#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "context/context.h"
#include "context/open_annotation.h"
#include "context/standard_values.h"
#include "geometry/dimension_scratch.h"
#include "geometry/geometry.h"
#include "host/fixture.h"
#include "tests/geometry/distance_dimension_fixture.h"
#include "tests/leak_checked_test.h"

namespace {

using kor::test::DistanceDimension;

std::string message() { return std::string(kor::trimmed(kor::messageArea(), kor::kMessageLength)); }

void expectPoint(const double* p, double x, double y, const char* what) {
  EXPECT_NEAR(p[0], x, 1e-9) << what;
  EXPECT_NEAR(p[1], y, 1e-9) << what;
}

class InitialGeometry : public kor::test::LeakCheckedTest {};

TEST_F(InitialGeometry, PlainDistanceDimension) {
  const std::int32_t e = DistanceDimension{}.open();
  std::int32_t status = -1;
  ASSERT_EQ(tcbigc(&e, &status), 0) << message();
  EXPECT_EQ(status, 0);
  const kor::geom::DimensionScratch& s = kor::geom::dimensionScratch();
  expectPoint(s.firstEnd, 10, 20, "first end");
  expectPoint(s.secondEnd, 110, 20, "second end");
  expectPoint(s.middle, 60, 20, "middle");
  expectPoint(s.firstDirection, 1, 0, "first direction");
  expectPoint(s.secondDirection, 1, 0, "second direction");
  expectPoint(s.middleDirection, 1, 0, "middle direction");
  expectPoint(s.referencePoint, 10, 0, "reference point");
  expectPoint(s.centre, 0, 0, "centre");
  expectPoint(s.referenceDirection, 1, 0, "U");
  expectPoint(s.normalDirection, 0, 1, "N");
  EXPECT_EQ(s.orientationFlag, 0);
  expectPoint(s.screenHorizontal, 1, 0, "screen horizontal");
  expectPoint(s.screenVertical, 0, 1, "screen vertical");
  EXPECT_EQ(kor::ctx::parameterSet().inverseScale, 1.0);
}

TEST_F(InitialGeometry, StandardValuesReachTheOpening) {
  DistanceDimension d;
  d.standardValues = {{"SLBRIS", 1, 2.5}, {"SOULIB", 2, 7}};
  d.open();
  EXPECT_DOUBLE_EQ(kor::ctx::currentStandardReal("SLBRIS", 1), 2.5);
  EXPECT_EQ(kor::ctx::currentStandardInteger("SOULIB", 2), 7);
  EXPECT_GT(kor::ctx::blockOffsetMap().valueCount, 0);
}

}  // namespace
