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

TEST(NotePath, FrameDriversStopAtARefusedElementTable) {
  using Driver = std::int32_t (*)(const std::int32_t*, std::int32_t*) noexcept;
  const struct {
    const char* name;
    Driver driver;
  } drivers[] = {{"tcvnos", tcvnos}, {"tcvnoc", tcvnoc}, {"tcvnog", tcvnog}, {"tcvnob", tcvnob}};
  for (const auto& d : drivers) {
    SCOPED_TRACE(d.name);
    fx::reset();
    kor::test::DistanceDimension dimension;
    const std::int32_t e = dimension.open();
    std::int32_t status = 0;
    ASSERT_EQ(tcbigc(&e, &status), 0) << message();
    vis::RunScalars& run = vis::runScalars();
    run.elementCount = 9;
    run.typeCode = 12;
    run.dataLevel = 21;
    vis::setDescriptor(13, {24 * 9, 0, 0});
    vis::setDescriptor(14, {12, 24 * 9, 0});
    fx::refuse("altes");
    status = 0;
    EXPECT_EQ(d.driver(&e, &status), 1);
    EXPECT_EQ(status, 999);
    EXPECT_EQ(message(), "ERREUR TCVLA1");
    EXPECT_EQ(fx::liveWorkAreas(), 0u);
  }
}

}  // namespace
