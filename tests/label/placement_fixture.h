// Shared set-up of the label placement tests: the plain distance dimension
// opened and its initial geometry run, and standard values written into the
// current standard record afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/common.h"
#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "context/parameter_set.h"
#include "geometry/geometry.h"
#include "tests/geometry/distance_dimension_fixture.h"
#include "tests/label/label_fixture.h"
#include "tests/support/view_rows.h"

namespace kor::test {

// Writes a value into the current standard record of the parameter set.
inline void setCurrent(const std::string& name, int occurrence, double value) {
  kortest::label::setStandardValue(name.c_str(), occurrence, value);
}

// The dimension opened and its initial geometry run (which must succeed).
inline std::int32_t openWithGeometry(const DistanceDimension& d) {
  const std::int32_t e = d.open();
  std::int32_t status = 0;
  EXPECT_EQ(tcbigc(&e, &status), 0) << kor::trimmed(kor::messageArea(), kor::kMessageLength);
  EXPECT_EQ(status, 0);
  return e;
}

inline std::string lastMessage() { return std::string(kor::trimmed(kor::messageArea(), kor::kMessageLength)); }

}  // namespace kor::test
