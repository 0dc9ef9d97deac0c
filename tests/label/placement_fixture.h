// Shared set-up of the label placement tests: the plain distance dimension
// opened and its initial geometry run, standard values written into the
// current standard record afterwards, and the view turned.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "blockstore/dictionaries.h"
#include "blockstore/override_block.h"
#include "common/bytes.h"
#include "common/common.h"
#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "context/parameter_set.h"
#include "geometry/geometry.h"
#include "tests/geometry/distance_dimension_fixture.h"

namespace kor::test {

// Writes a value into the current standard record of the parameter set.
inline void setCurrent(const std::string& name, int occurrence, double value) {
  unsigned char* record = kor::ctx::parameterSet().body;
  const kor::DictionaryRows rows = kor::sDictionaryFind(name);
  const int offset = kor::ovr::valueOffset(name.c_str(), occurrence);
  ASSERT_TRUE(rows && offset >= 0) << name << "(" << occurrence << ")";
  switch (kor::sDictionaryType[static_cast<std::size_t>(rows.first - 1)]) {
    case kor::vtype::kByte: record[offset] = static_cast<std::uint8_t>(value); break;
    case kor::vtype::kInt16: kor::put<std::int16_t>(record, offset, static_cast<std::int16_t>(value)); break;
    case kor::vtype::kInt32: kor::put<std::int32_t>(record, offset, static_cast<std::int32_t>(value)); break;
    case kor::vtype::kReal32: kor::put<float>(record, offset, static_cast<float>(value)); break;
    case kor::vtype::kReal64: kor::put<double>(record, offset, value); break;
    default: FAIL() << name << " is not a number";
  }
}

// The view placement's rows u and v (first two components each).
inline void setViewRows(float ux, float uy, float vx, float vy) {
  float scale = 0, factor = 0, placement[15], limits[6];
  double reference[2];
  std::int32_t lim[6];
  std::uint8_t viewFlag = 0, contextFlag = 0;
  (void)limits;
  tcvcol(&scale, &factor, placement, reference, lim, &viewFlag, &contextFlag);
  placement[0] = ux;
  placement[1] = uy;
  placement[3] = vx;
  placement[4] = vy;
  tcvcor(&scale, &factor, placement, reference, lim, &viewFlag, &contextFlag);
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
