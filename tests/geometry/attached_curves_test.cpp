/*
 * Checks how a curve attached to an element is read back: tcblc1 gives the word count of its
 * description, by which the caller sizes a buffer, and tcblcu then copies the description and the
 * limitation. The fixture stores these as items 2 and 3 of the element. A missing item is reported
 * by return value 1 and a text in the shared message area, with status left at 0.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "geometry/geometry.h"
#include "host/fixture.h"
#include "host/fixture_curves.h"

namespace {

namespace fx = host::fixture;

// Read this straight after the call under test, because a later failure replaces the text.
std::string message() { return std::string(kor::trimmed(kor::messageArea(), kor::kMessageLength)); }

fx::CurveBuilder twoLines() {
  fx::CurveBuilder c;
  c.line({0, 0}, {3, 0}).line({3, 0}, {3, 5}).code(111).limits(1, 0.5, 2, 0.75);
  return c;
}

TEST(AttachedCurve, LengthAndCopyOfBothItems) {
  const std::int32_t e = fx::createElement(37, 1);
  const fx::CurveBuilder curve = twoLines();
  fx::putCurve(e, curve);
  std::int32_t n = 0, status = 9;
  ASSERT_EQ(tcblc1(&e, &n, &status), 0);
  EXPECT_EQ(status, 0);
  ASSERT_EQ(n, 17);
  // Each buffer has one word more than its item, 17 + 1 and 3 + 1, filled with a marker that shows
  // any overrun.
  std::vector<std::uint64_t> block(n + 1, 0xEEEEEEEEu), limits(4, 0xEEEEEEEEu);
  ASSERT_EQ(tcblcu(&e, block.data(), limits.data(), &status), 0);
  const std::vector<std::uint64_t> want = curve.descriptionWords();
  EXPECT_TRUE(std::equal(want.begin(), want.end(), block.begin()));
  EXPECT_EQ(block[n], 0xEEEEEEEEu);  // nothing past the item
  const std::vector<std::uint64_t> lim = curve.limitationWords();
  EXPECT_TRUE(std::equal(lim.begin(), lim.end(), limits.begin()));
  // The first limitation word packs two numbers, 1 in the low 16 bits and 2 in the next 16, as
  // 0x00020001.
  EXPECT_EQ(limits[0] & 0xFFFF, 1u);
  EXPECT_EQ((limits[0] >> 16) & 0xFFFF, 2u);
  EXPECT_EQ(limits[3], 0xEEEEEEEEu);
}

TEST(AttachedCurve, MissingItemsAnswerOneWithStatusZero) {
  const std::int32_t e = fx::createElement(37, 1);
  std::int32_t n = 42, status = 9;
  EXPECT_EQ(tcblc1(&e, &n, &status), 1);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(n, 42);
  EXPECT_EQ(message(), "ERREUR ADRES1 POUR DESCRIPTION MATHEMATIQUE");

  std::vector<std::uint64_t> block(32, 7), limits(3, 7);
  status = 0;
  EXPECT_EQ(tcblcu(&e, block.data(), limits.data(), &status), 1);
  EXPECT_EQ(message(), "ERREUR ADRES1 POUR DESCRIPTION BLOC MATH");

  // With the description now present the limitation is what fails, yet block must keep its 7s:
  // both items are checked before anything is copied.
  fx::putItemWords(e, 2, twoLines().descriptionWords());
  EXPECT_EQ(tcblcu(&e, block.data(), limits.data(), &status), 1);
  EXPECT_EQ(message(), "ERREUR ADRES1 POUR DESCRIPTION LIMITATION");
  // A limitation block of fewer than three words is not read past its end.
  const std::uint64_t shortLimits[2] = {0x00020001, 0};
  fx::putItemWords(e, 3, shortLimits);
  EXPECT_EQ(tcblcu(&e, block.data(), limits.data(), &status), 1);
  EXPECT_EQ(message(), "ERREUR ADRES1 POUR DESCRIPTION LIMITATION");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(block[0], 7u);  // nothing copied
  EXPECT_EQ(limits[0], 7u);
}

}  // namespace
