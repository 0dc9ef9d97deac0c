/*
 * Checks the load-time bases and tolerances, then that `resetAreas` restores them after shared
 * entries are overwritten.
 */
#include <gtest/gtest.h>

#include "host/syrcom.h"

TEST(SharedAreas, LoadTimeBasesAndTolerances) {
  EXPECT_EQ(syrcom::baseW(), syrcom::kDefaultW);
  EXPECT_EQ(syrcom::baseT(), syrcom::kDefaultT);
  EXPECT_EQ(syrcom::baseG(), syrcom::kDefaultG);
  EXPECT_EQ(syrcom::baseV(), syrcom::kDefaultV);
  EXPECT_DOUBLE_EQ(syrcom::tolerance(1), 1e-6);
  EXPECT_DOUBLE_EQ(syrcom::tolerance(2), 1e30);
  EXPECT_DOUBLE_EQ(syrcom::tolerance(13), 1.0);
  // 25.4 differs from the load-time 1.0, so the last tolerance check depends on the reset.
  syrcom::toler[syrcom::kDefaultT + 13] = 25.4;
  syrcom::decale[8] = 0;
  syrcom::resetAreas();
  EXPECT_DOUBLE_EQ(syrcom::tolerance(13), 1.0);
  EXPECT_EQ(syrcom::baseW(), syrcom::kDefaultW);
}
