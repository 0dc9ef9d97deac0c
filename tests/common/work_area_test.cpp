// The holder of a table that outgrows its fixed array.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "common/work_area.h"
#include "host/fixture.h"
#include "host/syrcom.h"
#include "host/syrend.h"
#include "tests/leak_checked_test.h"

namespace {

namespace fx = host::fixture;

class WorkAreaHolder : public kor::test::LeakCheckedTest {};

TEST_F(WorkAreaHolder, FixedArrayWhileTheTableFitsElseAnAreaRelativeToIt) {
  std::int32_t fixed[16] = {};
  {
    kor::WorkArea table(fixed, 16, kor::WorkArea::kWords32);
    ASSERT_TRUE(table.reserve(16));
    EXPECT_EQ(table.as<std::int32_t>(), fixed);
    EXPECT_EQ(table.index(), 1);
    EXPECT_EQ(table.handle(), 0);
    EXPECT_EQ(fx::liveWorkAreas(), 0u);

    ASSERT_TRUE(table.reserve(40));
    EXPECT_TRUE(table.holdsArea());
    EXPECT_EQ(table.capacity(), 40);
    EXPECT_EQ(fx::liveWorkAreas(), 1u);
    // Element i lies i + index - 1 elements past the fixed array.
    EXPECT_EQ(iaddr(table.data()), iaddr(fixed) + (table.index() - 1) * 4);
    std::int32_t* entries = table.as<std::int32_t>();
    for (int i = 0; i < 40; ++i) entries[i] = i;  // the whole area is usable
    EXPECT_EQ(entries[39], 39);

    // Back to the fixed array: the area is given back at once.
    ASSERT_TRUE(table.reserve(3));
    EXPECT_EQ(table.as<std::int32_t>(), fixed);
    EXPECT_EQ(fx::liveWorkAreas(), 0u);
    ASSERT_TRUE(table.reserve(100));
  }
  EXPECT_EQ(fx::liveWorkAreas(), 0u);  // given back when the holder goes
}

TEST_F(WorkAreaHolder, AreasInsideDataAndRefusals) {
  kor::WorkArea words(nullptr, 0, kor::WorkArea::kWords64, syrcom::data);
  ASSERT_TRUE(words.reserve(8));
  const auto* first = words.as<std::uint64_t>();
  EXPECT_GE(first, syrcom::data);
  EXPECT_LT(first + 8, syrcom::data + syrcom::kDataWords);
  EXPECT_EQ(first, syrcom::data + words.index() - 1);

  fx::refuse("altes");
  EXPECT_FALSE(words.reserve(8));
  EXPECT_EQ(words.data(), nullptr);
  EXPECT_FALSE(words.holdsArea());
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
  EXPECT_FALSE(words.reserve(-1));
}

}  // namespace
