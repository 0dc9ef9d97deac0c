/*
 * Checks how graphic descriptions turn into a font record and a pair of variant flags. The tests
 * write raw entries into the description dictionary, call tcbgfd or tcbgf2 with a description
 * number, and compare what comes back. tcbgfd keeps its record from one call to the next, so the
 * order of calls within a test matters: a valid number updates part of the record, and a number
 * below 1 only reads it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/bytes.h"
#include "geometry/geometry.h"
#include "host/fixture.h"
#include "host/syrcom.h"
#include "tests/context/standards_layout.h"
#include "geometry/font_data.h"
#include "geometry/display_settings.h"

namespace {

namespace fx = host::fixture;
using kor::geom::kFontRecordBytes;

// Graphic entry k of the dictionary laid by layDescriptions.
unsigned char* graphic(int k) {
  // Entries are 80 bytes apart and k counts from 1, so graphic 2 starts 48 + 80 = 128 bytes past
  // the dictionary word.
  return syrcom::dataBytes() + kortest::kDictionaryWord * 8 + 48 + 80 * (k - 1);
}

void layThreeGraphics() {
  kortest::layDescriptions({}, {}, {{"G-ONE"}, {"G-TWO"}, {"G-THREE"}}, {});
  // Graphic 2: mode 1.
  unsigned char* g = graphic(2);
  std::memcpy(g + 16, "KANJ    ", 8);
  kor::put<double>(g, 24, 0.7);
  kor::put<double>(g, 32, 0.3);
  // Byte 47 holds the mode, which decides how bytes 48 to 79 are read: mode 1 has a single code
  // byte at 56, mode 2 a double there.
  g[47] = 1;
  kor::put<double>(g, 48, 5.0);
  g[56] = 3;
  kor::put<double>(g, 64, 0.9);
  kor::put<double>(g, 72, 4.0);
  // Graphic 3: mode 2.
  g = graphic(3);
  std::memcpy(g + 16, "QXIS    ", 8);
  kor::put<double>(g, 24, 1.5);
  kor::put<double>(g, 32, 2.5);
  g[47] = 2;
  kor::put<double>(g, 48, 7.0);
  kor::put<double>(g, 56, 1.25);
  kor::put<double>(g, 64, 6.0);
  kor::put<double>(g, 72, 0.5);
}

struct Record {
  unsigned char b[kFontRecordBytes];
  // k counts from 1; r(9) covers bytes 64 to 71 and ends where the font name starts.
  double r(int k) const { return kor::get<double>(b, 8 * (k - 1)); }
  std::string font() const { return std::string(reinterpret_cast<const char*>(b) + 72, 8); }
  std::int32_t a() const { return kor::get<std::int32_t>(b, 80); }
  std::int32_t bWord() const { return kor::get<std::int32_t>(b, 84); }
};

Record fontData(std::int32_t n, std::int32_t expectResult = 0) {
  Record out;
  // The 0x5A fill lets a caller tell an output that was never written from one that was.
  std::memset(out.b, 0x5A, sizeof out.b);
  std::int32_t status = 7;
  EXPECT_EQ(tcbgfd(&n, out.b, &status), expectResult);
  // The status is expected to be 0 even when the call returns 1; the preset 7 shows that it was
  // set.
  EXPECT_EQ(status, 0);
  return out;
}

TEST(FontData, InitialRecordThenEachModeUpdatesItsOwnFields) {
  // Has to come before the calls with valid numbers, since those change the kept record.
  const Record initial = fontData(0);
  EXPECT_EQ(initial.font(), "QXUS    ");
  const double want[9] = {1.0, 5.0, 1.0, 15.0, 5.0, 1.0, 15.0, 1.0, 0.0};
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(initial.r(k), want[k - 1]) << k;
  EXPECT_EQ(initial.a(), 2);
  EXPECT_EQ(initial.bWord(), 1);

  layThreeGraphics();
  // Only lengths are divided by the unit: 5.0 becomes 2.5 and 7.0 becomes 3.5, while 0.7 and 1.25
  // pass through unchanged.
  syrcom::toler[syrcom::baseT() + 13] = 2.0;  // model unit
  const Record m1 = fontData(2);
  EXPECT_EQ(m1.font(), "KANJ    ");
  EXPECT_EQ(m1.r(9), 0.7);
  EXPECT_EQ(m1.r(8), 0.3);
  EXPECT_EQ(m1.r(7), 2.5);   // height / unit
  EXPECT_EQ(m1.a(), 3);      // code byte
  EXPECT_EQ(m1.r(6), 0.9);
  EXPECT_EQ(m1.r(5), 2.0);   // width / unit
  EXPECT_EQ(m1.bWord(), 1);  // the mode
  EXPECT_EQ(m1.r(4), 15.0);  // the other mode's fields kept
  EXPECT_EQ(m1.r(1), 1.0);

  const Record m2 = fontData(3);
  EXPECT_EQ(m2.font(), "QXIS    ");
  EXPECT_EQ(m2.r(4), 3.5);
  EXPECT_EQ(m2.r(3), 1.25);
  EXPECT_EQ(m2.r(2), 3.0);
  EXPECT_EQ(m2.r(1), 0.5);
  EXPECT_EQ(m2.bWord(), 2);
  EXPECT_EQ(m2.r(7), 2.5);  // kept from graphic 2
  EXPECT_EQ(m2.a(), 3);

  // A number below 1 hands out the record as last built.
  const Record again = fontData(-4);
  EXPECT_EQ(std::memcmp(again.b, m2.b, kFontRecordBytes), 0);
}

TEST(FontData, NumberAboveTheCountAndFailedCopyLeaveTheRecord) {
  layThreeGraphics();
  // Taken as a baseline rather than compared with fixed values, because the record may already
  // carry earlier updates.
  const Record before = fontData(0);
  Record out = fontData(4, 1);
  EXPECT_EQ(kortest::message(), "ERREUR CRCCOP TCBGFD");
  EXPECT_EQ(out.b[0], 0x5A);

  // Number 2 is valid, so here the failure comes from the refused copy; the kept record must not
  // be left partly updated.
  fx::refuse("crccop");
  out = fontData(2, 1);
  EXPECT_EQ(kortest::message(), "ERREUR CRCCOP TCBGFD");
  const Record after = fontData(0);
  EXPECT_EQ(std::memcmp(after.b, before.b, kFontRecordBytes), 0);
}

}  // namespace

// ---- Variant flags -------------------------------------------------------------

TEST(FontVariants, FlagsByDescriptionNumber) {
  layThreeGraphics();
  graphic(2)[40] = 'Y';
  graphic(3)[40] = 'N';
  graphic(3)[41] = 'Y';
  struct Case {
    std::int32_t n;
    std::int32_t first, second;
  };
  // 'Y' in byte 40 raises the first flag to 2 and in byte 41 the second; graphic 3 has 'N' and
  // 'Y', hence 1 and 2.
  for (const Case c : {Case{0, 1, 1}, Case{-2, 1, 1}, Case{1, 1, 1}, Case{2, 2, 1}, Case{3, 1, 2}}) {
    SCOPED_TRACE(c.n);
    std::int32_t flags[2] = {7, 7};
    EXPECT_EQ(tcbgf2(&c.n, flags), 0);
    EXPECT_EQ(flags[0], c.first);
    EXPECT_EQ(flags[1], c.second);
  }
}

TEST(FontVariants, NumberAboveTheCountFailsWithFlagsAtOne) {
  layThreeGraphics();
  const std::int32_t n = 4;
  std::int32_t flags[2] = {7, 7};
  EXPECT_EQ(tcbgf2(&n, flags), 1);
  EXPECT_EQ(kortest::message(), "ERREUR CRCCOP TCBGFD");
  // Both flags were preset to 7, so reading 1 shows that they are set even though the call fails.
  EXPECT_EQ(flags[0], 1);
  EXPECT_EQ(flags[1], 1);
}
