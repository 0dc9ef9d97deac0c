// The note path's frame drivers: each stops at its first failed step and
// names it, with no work area left held.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "geometry/geometry.h"
#include "host/fixture.h"
#include "tests/geometry/distance_dimension_fixture.h"
#include "visualisation/visualisation.h"
#include "visualisation/visualisation_run.h"

namespace {

namespace fx = host::fixture;
namespace vis = kor::vis;

std::string message() { return std::string(kor::trimmed(kor::messageArea(), kor::kMessageLength)); }

// An opened dimension whose element table of nine elements lies in the
// label layout area's static room.
std::int32_t openedWithTables(std::int32_t typeCode, std::int32_t dataLevel) {
  kor::test::DistanceDimension dimension;
  const std::int32_t e = dimension.open();
  std::int32_t status = 0;
  EXPECT_EQ(tcbigc(&e, &status), 0) << message();
  vis::RunScalars& run = vis::runScalars();
  run.elementCount = 9;
  run.typeCode = typeCode;
  run.dataLevel = dataLevel;
  run.notePointCount = 0;
  vis::setDescriptor(13, {24 * 9, 0, 0});
  vis::setDescriptor(14, {12, 24 * 9, 0});
  return e;
}

TEST(NotePath, FrameDriversStopAtARefusedElementTable) {
  using Driver = std::int32_t (*)(const std::int32_t*, std::int32_t*) noexcept;
  const struct {
    const char* name;
    Driver driver;
  } drivers[] = {{"tcvnos", tcvnos}, {"tcvnoc", tcvnoc}, {"tcvnog", tcvnog}, {"tcvnob", tcvnob}};
  for (const auto& d : drivers) {
    SCOPED_TRACE(d.name);
    fx::reset();
    const std::int32_t e = openedWithTables(12, 21);
    fx::refuse("altes");
    std::int32_t status = 0;
    EXPECT_EQ(d.driver(&e, &status), 1);
    EXPECT_EQ(status, 999);
    EXPECT_EQ(message(), "ERREUR TCVLA1");
    EXPECT_EQ(fx::liveWorkAreas(), 0u);
  }
}

TEST(NotePath, PlainRectanglePointsComeBeforeTheElementTable) {
  // Below data level 9 or for type 13 the plain rectangle's nine points are
  // computed before the element table; otherwise the stub rectangle's after
  // it (and the head record), so a refused table leaves no points.
  const struct {
    std::int32_t typeCode, dataLevel, points;
  } cases[] = {{13, 12, 9}, {12, 8, 9}, {12, 12, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.typeCode) + " at level " + std::to_string(c.dataLevel));
    fx::reset();
    const std::int32_t e = openedWithTables(c.typeCode, c.dataLevel);
    fx::refuse("altes");
    std::int32_t status = 0;
    EXPECT_EQ(tcvnoc(&e, &status), 1);
    EXPECT_EQ(message(), "ERREUR TCVLA1");
    EXPECT_EQ(vis::runScalars().notePointCount, c.points);
  }
}

}  // namespace
