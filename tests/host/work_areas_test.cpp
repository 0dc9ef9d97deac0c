#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "host/fixture.h"
#include "host/syrcom.h"
#include "host/syrend.h"

namespace {

struct KindCase {
  std::int32_t kind;
  std::int64_t unit;
};

TEST(WorkAreas, AreaOnDataLiesInsideDataForEveryKind) {
  const KindCase cases[] = {{0, 1}, {1, 2}, {2, 4}, {3, 8}, {-24, 24}, {-3, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    const std::int32_t count = 10;
    std::int64_t index = 0;
    std::int32_t handle = 0;
    ASSERT_EQ(altes(syrcom::data, &c.kind, &count, &index, &handle), 0);
    EXPECT_NE(handle, 0);
    // Element 1 is index - 1 units past the base; the whole area lies in data
    // above the element-data base.
    const std::int64_t firstByte = (index - 1) * c.unit;
    EXPECT_EQ(firstByte % c.unit, 0);
    EXPECT_GE(firstByte, syrcom::kDefaultW * 8);
    EXPECT_LE(firstByte + count * c.unit, static_cast<std::int64_t>(sizeof syrcom::data));
    EXPECT_EQ(host::fixture::liveWorkAreas(), 1u);
    EXPECT_EQ(detes(&handle), 0);
    EXPECT_EQ(host::fixture::liveWorkAreas(), 0u);
  }
  EXPECT_TRUE(host::fixture::errors().empty());
}

TEST(WorkAreas, AreasOfOneBaseDoNotOverlap) {
  const std::int32_t kind = 3;
  std::int64_t index[3];
  std::int32_t handle[3];
  const std::int32_t counts[3] = {5, 1, 7};
  for (int i = 0; i < 3; ++i) ASSERT_EQ(altes(syrcom::data, &kind, &counts[i], &index[i], &handle[i]), 0);
  EXPECT_NE(handle[0], handle[1]);
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      if (i == j) continue;
      const bool apart = index[i] + counts[i] <= index[j] || index[j] + counts[j] <= index[i];
      EXPECT_TRUE(apart) << i << " and " << j;
    }
  }
  for (int i = 0; i < 3; ++i) detes(&handle[i]);
  EXPECT_EQ(host::fixture::liveWorkAreas(), 0u);
}

TEST(WorkAreas, AreaRelativeToAnOrdinaryArray) {
  // A base outside data: the area is a heap block a whole number of
  // elements from the base, usable through the index.
  static std::int32_t base[4];
  const std::int32_t kind = 2, count = 100;
  std::int64_t index = 0;
  std::int32_t handle = 0;
  ASSERT_EQ(altes(base, &kind, &count, &index, &handle), 0);
  // The area is not part of the base object: its address is formed from
  // the byte address, not by pointer arithmetic on the base.
  auto* first = reinterpret_cast<std::int32_t*>(iaddr(base) + (index - 1) * 4);
  for (std::int32_t i = 0; i < count; ++i) first[i] = i;  // the sanitizer checks the bounds
  EXPECT_EQ(first[99], 99);
  EXPECT_EQ(detes(&handle), 0);
  EXPECT_EQ(host::fixture::liveWorkAreas(), 0u);
}

TEST(WorkAreas, DoubleAndUnknownGiveBackAreReportedNotFatal) {
  const std::int32_t kind = 3, count = 4;
  std::int64_t index = 0;
  std::int32_t handle = 0;
  ASSERT_EQ(altes(syrcom::data, &kind, &count, &index, &handle), 0);
  EXPECT_EQ(detes(&handle), 0);
  EXPECT_EQ(detes(&handle), 1);
  const std::int32_t unknown = 777;
  EXPECT_EQ(detes(&unknown), 1);
  EXPECT_EQ(host::fixture::errors().size(), 2u);
  EXPECT_EQ(host::fixture::liveWorkAreas(), 0u);
  host::fixture::reset();  // forget the misuse logged on purpose
}

TEST(WorkAreas, AttachedAreasAreKeptApartFromWorkAreas) {
  const std::int32_t kind = 3, count = 16;
  std::int64_t index = 0;
  std::int32_t attached = 0, work = 0;
  ASSERT_EQ(alpatt(syrcom::data, &kind, &count, &index, &attached), 0);
  ASSERT_EQ(altes(syrcom::data, &kind, &count, &index, &work), 0);
  EXPECT_EQ(host::fixture::liveAttachedAreas(), 1u);
  EXPECT_EQ(host::fixture::liveWorkAreas(), 1u);
  // Each kind of area goes back only through its own call.
  EXPECT_EQ(detes(&attached), 1);
  EXPECT_EQ(depatt(&work), 1);
  EXPECT_EQ(host::fixture::errors().size(), 2u);
  EXPECT_EQ(depatt(&attached), 0);
  EXPECT_EQ(detes(&work), 0);
  EXPECT_EQ(host::fixture::liveAttachedAreas() + host::fixture::liveWorkAreas(), 0u);
  host::fixture::reset();  // forget the misuse logged on purpose
}

TEST(WorkAreas, RefusedOrImpossibleRequestsTakeNothing) {
  const std::int32_t kind = 3, count = 8, negative = -1, badKind = 4;
  const std::int32_t huge = 1 << 30;
  static std::int64_t outside[2];
  std::int64_t index = 5;
  std::int32_t handle = 5;
  host::fixture::refuse("altes", 2);
  ASSERT_EQ(altes(syrcom::data, &kind, &count, &index, &handle), 0);  // first call passes
  detes(&handle);
  EXPECT_EQ(altes(syrcom::data, &kind, &count, &index, &handle), 1);  // the second is refused
  EXPECT_EQ(handle, 0);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(altes(syrcom::data, &kind, &negative, &index, &handle), 1);
  EXPECT_EQ(altes(syrcom::data, &badKind, &count, &index, &handle), 1);
  EXPECT_EQ(altes(syrcom::data, &kind, &huge, &index, &handle), 1);
  EXPECT_EQ(alpatt(outside, &kind, &count, &index, &handle), 1);  // attached areas live in data
  host::fixture::refuse("alpatt");
  EXPECT_EQ(alpatt(syrcom::data, &kind, &count, &index, &handle), 1);
  EXPECT_EQ(host::fixture::liveWorkAreas() + host::fixture::liveAttachedAreas(), 0u);
}

TEST(WorkAreas, WritingPastTheAreaIsReportedWhenItIsGivenBack) {
  const std::int32_t kind = 3, count = 4;
  std::int64_t index = 0;
  std::int32_t handle = 0;
  ASSERT_EQ(altes(syrcom::data, &kind, &count, &index, &handle), 0);
  syrcom::data[index - 1 + count] = 0;  // one word too far
  detes(&handle);
  ASSERT_EQ(host::fixture::errors().size(), 1u);
  EXPECT_NE(host::fixture::errors()[0].find("guard"), std::string::npos);
  host::fixture::reset();  // forget the misuse logged on purpose
}

}  // namespace
