/*
 * Checks that an OrvTextGpVersionner sets the global version number for its own lifetime, how that
 * number maps to a level, and that nested objects restore the previous number.
 */
#include <gtest/gtest.h>

#include "bridge/DraftingPRJTools.h"
#include "bridge/bridge.h"

// The mapping does not simply rise with the number: 51803 and 51904 give 18300, while 51804 and
// 51999 give 18000.
TEST(TextGpVersion, MapsNumbersToLevels) {
  struct Case { int version, level; };
  const Case cases[] = {
      {0, 0},          {51799, 0},      {51800, 18000},  {51803, 18300},
      {51804, 18000},  {51900, 18000},  {51904, 18300},  {51999, 18000},
      {52000, 20000},  {62099, 20000},  {62100, 21000},  {99999, 21000},
      {-5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    // Destroyed at the end of each pass, so every case starts again from 0.
    OrvTextGpVersionner v(c.version);
    EXPECT_EQ(OrvTextGpVersionner::GetOrvTextGpVersion(), c.level);
  }
  EXPECT_EQ(kor::bridge::textGpVersionNumber(), 0);
}

TEST(TextGpVersion, NestedSettersRestoreInReverseOrder) {
  EXPECT_EQ(kor::bridge::textGpVersionNumber(), 0);
  {
    OrvTextGpVersionner outer(51803);
    EXPECT_EQ(kor::bridge::textGpVersionNumber(), 51803);
    {
      OrvTextGpVersionner inner(62100);
      EXPECT_EQ(kor::bridge::textGpVersionNumber(), 62100);
      EXPECT_EQ(OrvTextGpVersionner::GetOrvTextGpVersion(), 21000);
    }
    EXPECT_EQ(kor::bridge::textGpVersionNumber(), 51803);
    EXPECT_EQ(OrvTextGpVersionner::GetOrvTextGpVersion(), 18300);
  }
  EXPECT_EQ(kor::bridge::textGpVersionNumber(), 0);
}
