// Element attributes of the stand-in model database: the records lectca
// lays on a pile and the pile that the caller gives back.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "host/fixture.h"
#include "host/modbase.h"
#include "host/syrend.h"

namespace {

namespace fx = host::fixture;
using Records = std::vector<std::pair<std::int32_t, std::int32_t>>;

// Positions on a pile count from 1. A record is 8 bytes, a 32-bit code followed by a 32-bit value.
// The check is an EXPECT because ASSERT returns without a value and so cannot be used in a
// function that returns one.
Records readPile(std::int32_t pile, std::int32_t count) {
  Records out;
  for (std::int32_t i = 1; i <= count; ++i) {
    unsigned char record[8] = {};
    EXPECT_EQ(lecpil(&pile, &i, record), 0);
    std::int32_t code = 0, value = 0;
    std::memcpy(&code, record, 4);
    std::memcpy(&value, record + 4, 4);
    out.emplace_back(code, value);
  }
  return out;
}

TEST(ElementAttributes, RecordsInTheOrderSetOnAPileGivenBack) {
  const std::int32_t e = fx::createElement(244, 7);
  fx::setAttribute(e, 9, 40);
  fx::setAttribute(e, kAttributeSecondaryType, 1087);
  fx::setAttribute(e, 9, 41);  // replaces the value, keeps the place
  std::int32_t pile = 0, count = -1, status = -1;
  ASSERT_EQ(lectca(&e, &pile, &count, &status), 0);
  EXPECT_EQ(status, 0);
  ASSERT_NE(pile, 0);
  EXPECT_EQ(readPile(pile, count), (Records{{9, 41}, {1, 1087}}));
  std::int32_t items = 0, size = 0;
  ASSERT_EQ(infpil(&pile, &items, &size), 0);
  // One record's size in bytes, matching the buffer in readPile.
  EXPECT_EQ(size, 8);
  // The pile from lectca belongs to the caller and stays live until finpil.
  EXPECT_EQ(fx::livePiles(), 1u);
  EXPECT_EQ(finpil(&pile), 0);
  EXPECT_EQ(fx::livePiles(), 0u);
}

// Even with a count of 0 the handle is a real one, so the caller must still release it.
TEST(ElementAttributes, NoAttributesGiveAnEmptyPile) {
  const std::int32_t e = fx::createElement(244, 3);
  std::int32_t pile = 0, count = -1, status = -1;
  ASSERT_EQ(lectca(&e, &pile, &count, &status), 0);
  EXPECT_EQ(count, 0);
  EXPECT_NE(pile, 0);
  finpil(&pile);
  EXPECT_EQ(fx::livePiles(), 0u);
}

TEST(ElementAttributes, FailuresHoldNoPile) {
  const std::int32_t e = fx::createElement(244, 3), unknown = 99999;
  fx::setAttribute(e, kAttributeSecondaryType, 5);
  // Checks one failing lectca call. The outputs start at values a failure must not leave, so pile
  // and count have to be set to 0 and status to 1. An empty operation name arms no refusal, for
  // the case where the element itself is at fault.
  const auto refusedBy = [&](const char* operation, const std::int32_t* element) {
    SCOPED_TRACE(operation);
    if (*operation != '\0') fx::refuse(operation);
    std::int32_t pile = -1, count = -1, status = 0;
    EXPECT_EQ(lectca(element, &pile, &count, &status), 1);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(pile, 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(fx::livePiles(), 0u);
  };
  refusedBy("", &unknown);
  refusedBy("lectca", &e);
  // Refusing inipil or empile makes lectca fail too, so it depends on both; whichever step fails,
  // no pile may stay live.
  refusedBy("inipil", &e);
  refusedBy("empile", &e);
}

}  // namespace
