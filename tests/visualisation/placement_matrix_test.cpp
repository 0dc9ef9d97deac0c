/*
 * Stores a flag and twelve doubles through tcvco3 in mode 2, then reads them back in mode 1.
 */
#include <gtest/gtest.h>

#include "visualisation/session_context.h"
#include "visualisation/visualisation.h"
#include "visualisation/placement_matrix.h"

TEST(PlacementMatrix, StoreThenReadAndSwitch) {
  double m[12];
  for (int i = 0; i < 12; ++i) m[i] = i + 0.5;
  std::int32_t mode = 2, flag = 7;
  tcvco3(&mode, &flag, m);
  EXPECT_EQ(kor::vis::placementContext().matrixSet, 1);
  double out[12] = {};
  std::int32_t got = 0;
  mode = 1;
  tcvco3(&mode, &got, out);
  EXPECT_EQ(got, 7);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(out[i], m[i]);
  mode = 2;
  // Storing flag 0 clears matrixSet even though a matrix is passed.
  flag = 0;
  tcvco3(&mode, &flag, m);
  EXPECT_EQ(kor::vis::placementContext().matrixSet, 0);
  mode = 3;
  // 9 differs from the kept 0, so either a store or a read-back would show.
  flag = 9;
  tcvco3(&mode, &flag, m);  // does nothing
  EXPECT_EQ(kor::vis::placementContext().keptFlag, 0);
  EXPECT_EQ(flag, 9);
}
