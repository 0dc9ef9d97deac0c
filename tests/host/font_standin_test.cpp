/*
 * Checks the font catalogue, the conversion of font-coded bytes to UTF-16, text measuring, and a
 * set of plane and matrix routines. Fonts are looked up by name in a catalogue that tests can
 * change through the fixture, and a reset restores its default content, so a test that adds a font
 * resets afterwards. Conversion takes a font library name, while lookup takes the font name that
 * belongs to it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "host/fixture.h"
#include "host/fixture_fonts.h"
#include "host/fontacc.h"
#include "host/fontacc_symbol_codes.h"
#include "host/oldgeom.h"
#include "host/oldmath.h"
#include "host/vizor.h"

TEST(FontStandIn, MeasuringModel) {
  const KorFont* font = KorFont::sGetFont("SI-QXUS");
  ASSERT_NE(font, nullptr);
  const KorUnicodeString abc(u"ABC");
  // Inputs, then the expected box. From anchor (1, 2), h moves the origin left by nothing, half
  // the width (9.6) or the whole width. v lowers it by 0, 3 or 6 of the height 6, and v = 3 gives
  // the same origin as v = 0. Box mode 1 widens the box by one gap, 19.2 + 3 = 22.2, half of it
  // before the text, so the inner start is 1.5.
  struct Case { int boxMode, h, v; double ox, oy, w, s; };
  // advance 44/60 * 6 = 4.4, gap 0.5 * 6 = 3, t = 3 * 4.4 + 2 * 3 = 19.2.
  const Case cases[] = {
      {0, 0, 0, 1, 2, 19.2, 0},     {1, 0, 3, 1, 2, 22.2, 1.5},
      {0, 1, 1, 1 - 9.6, -1, 19.2, 0}, {0, 2, 2, 1 - 19.2, -4, 19.2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.boxMode << c.h << c.v);
    Kor2DGeometricTextGP gp(1, 2, abc, 6, c.h, c.v, c.boxMode, font, 0.5, 1, 18000);
    Kor2DBoundingBox b;
    gp.GetBoundingBox(b);
    EXPECT_NEAR(b.originX, c.ox, 1e-12);
    EXPECT_NEAR(b.originY, c.oy, 1e-12);
    EXPECT_NEAR(b.width, c.w, 1e-12);
    EXPECT_NEAR(b.innerStart, c.s, 1e-12);
    EXPECT_NEAR(b.innerLength, 19.2, 1e-12);
    EXPECT_EQ(b.height, 6);
    EXPECT_EQ(b.baselineAngle, 0);
    EXPECT_EQ(b.upAngle, std::numbers::pi / 2);
    EXPECT_EQ(gp.GetVersionCode(), 18000);
  }
  // Without characters the height is 0 as well, although the text size is 6.
  Kor2DGeometricTextGP empty(0, 0, KorUnicodeString(u""), 6, 0, 0, 0, font, 0.5, 1, 0);
  Kor2DBoundingBox b;
  empty.GetBoundingBox(b);
  EXPECT_EQ(b.width, 0);
  EXPECT_EQ(b.height, 0);
}

TEST(FontStandIn, CatalogueAndConversions) {
  std::string name;
  KorFontOrvInteroperability::sConvertFontlibNameToFontName("KANK", name);
  EXPECT_EQ(name, "SI-KANK");
  // The name still holds the previous answer, so a failed lookup has to clear it.
  KorFontOrvInteroperability::sConvertFontlibNameToFontName("XXXX", name);
  EXPECT_EQ(name, "");
  KorFontlibInformation info;
  ASSERT_TRUE(KorFontOrvInteroperability::sGetFontlibInformation("QXFT", info));
  EXPECT_EQ(info.second, "FCQXFT.FNT");
  EXPECT_FALSE(KorFontOrvInteroperability::sGetFontlibInformation("XXXX", info));

  // The length is passed separately, so a text may hold a zero byte.
  auto convert = [](const char* text, std::size_t n, const char* font) {
    return KorFontOrvInteroperability::sConvertOrvTextToUnicode(text, n, font).Units();
  };
  // The blanks after the font name are ignored, and a code without a character becomes U+FFFD.
  EXPECT_EQ(convert("\xEF\x41\x5D", 3, "QXFT    "), (std::u16string{0x00B0, u'A', 0xFFFD}));
  // Bytes are taken in pairs here and the odd last byte stands alone: five bytes give three units.
  EXPECT_EQ(convert("\x81\x40\x88\x9F\x41", 5, "KANJ"), (std::u16string{0x3000, 0x555F, u'A'}));
  // The length says 4, but the zero byte ends the text after two characters.
  EXPECT_EQ(convert("\xE9z\0q", 4, "QXUS"), u"\u00E9z");

  host::fixture::FontSpec font;
  font.fontName = "SI-TEST";
  font.advance = 2;
  host::fixture::setFont("TEST", font);
  ASSERT_NE(KorFont::sGetFont("SI-TEST"), nullptr);
  EXPECT_EQ(KorFont::sGetFont("SI-TEST")->Advance(), 2);
  host::fixture::reset();
  EXPECT_EQ(KorFont::sGetFont("SI-TEST"), nullptr);
  EXPECT_NE(KorFont::sGetFont("SI-QXUS"), nullptr);

  // Characters of 1, 2, 3 and 4 bytes. The last lies beyond U+FFFF and takes a surrogate pair, so
  // the length is 1 + 1 + 1 + 2 = 5 units.
  const std::string utf8 = "a\xC3\xA9\xE2\x8C\x80\xF0\x9F\x98\x80";
  const KorUnicodeString u = KorUnicodeString::FromUtf8(utf8.data(), utf8.size());
  EXPECT_EQ(u.GetLength(), 5u);
  EXPECT_EQ(u.ToUtf8(), utf8);
  EXPECT_TRUE(KorUnicodeString().IsNull());
  // A lead byte with nothing after it becomes one replacement character.
  EXPECT_EQ(KorUnicodeString::FromUtf8("\xC3", 1).Units(), u"\uFFFD");
}

TEST(LegacyMathStandIn, CircleSegmentsAndMatrices) {
  // Line y = 0.6 (normal (0, 1), c 0.6) against the unit circle.
  const double line[5] = {0, 1, 0.6, 0, 0}, centre[2] = {0, 0}, r = 1;
  std::int32_t n = 0;
  double pts[4];
  ylncit(line, centre, &r, &n, pts);
  // At y = 0.6 the circle has x = -0.8 and 0.8, since 0.36 + 0.64 = 1. Points are stored as x, y
  // pairs, so pts[0] and pts[2] are the two x values.
  ASSERT_EQ(n, 2);
  EXPECT_NEAR(pts[0], -0.8, 1e-12);  // increasing parameter x
  EXPECT_NEAR(pts[2], 0.8, 1e-12);
  // With c = 1 the line touches the circle, and the double point is counted once.
  const double tangent[5] = {0, 1, 1, 0, 0};
  ylncit(tangent, centre, &r, &n, pts);
  EXPECT_EQ(n, 1);

  const double a1[2] = {0, 0}, a2[2] = {2, 0}, b1[2] = {1, 0}, b2[2] = {3, 0}, c1[2] = {2, 0},
               c2[2] = {4, 0}, d1[2] = {1, 1}, d2[2] = {1, 3};
  const double tol = 1e-6;
  double pa[2], pb[2], dist2, overlap;
  // Segment a covers x from 0 to 2 and b from 1 to 3, so they share a length of 1. Segment c
  // starts where a ends: distance 0 and overlap 0. Segment d stands above a, nearest at (1, 0). A
  // segment of no length is refused.
  ASSERT_EQ(ynoall(a1, a2, b1, b2, &tol, pa, pb, &dist2, &overlap), 0);
  EXPECT_NEAR(overlap, 1, 1e-12);
  ynoall(a1, a2, c1, c2, &tol, pa, pb, &dist2, &overlap);
  EXPECT_EQ(overlap, 0);
  EXPECT_EQ(dist2, 0);
  ynoall(a1, a2, d1, d2, &tol, pa, pb, &dist2, &overlap);
  EXPECT_NEAR(dist2, 1, 1e-12);
  EXPECT_NEAR(pa[0], 1, 1e-12);
  EXPECT_EQ(ynoall(a1, a1, b1, b2, &tol, pa, pb, &dist2, &overlap), 1);

  double t = 0;
  const double p[2] = {3, 5};
  ASSERT_EQ(ynjool(p, a1, a2, &t), 0);
  // The parameter is not clamped to the segment: x = 3 on a segment from 0 to 2 gives 3 / 2.
  EXPECT_EQ(t, 1.5);
  EXPECT_EQ(ynjool(p, a1, a1, &t), 1);

  const double m[12] = {0, -1, 0, 1, 0, 0, 0, 0, 2, 1, 2, 3};
  const double v[3] = {1, 0, 1};
  double out[3];
  // Nine coefficients, then the translation (1, 2, 3). Taken as rows they turn (1, 0, 1) into (0,
  // 1, 2), and the translation makes it (1, 3, 5).
  fmat6(m, v, out);
  EXPECT_EQ(out[0], 1);
  EXPECT_EQ(out[1], 3);
  EXPECT_EQ(out[2], 5);
  // Here the nine coefficients act as columns, so the second component is -1 + 2 = 1 instead of 3.
  fmat61(m, v, out);
  EXPECT_EQ(out[1], 1);
  const double x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
  ynvvvv(x, y, out);
  EXPECT_EQ(out[2], 1);
  const double o[3] = {1, 1, 1}, s = 2, q = 3;
  // The origin plus 2 along x and 3 along y: (1 + 2, 1 + 3, 1).
  ynraoo(o, x, y, &s, &q, out);
  EXPECT_EQ(out[0], 3);
  EXPECT_EQ(out[1], 4);
  EXPECT_EQ(out[2], 1);
}

// Every code of a symbol font converts to its own character in the plain
// ranges, else to the first pair's character for the code, else U+FFFD;
// the font's first word is found past leading blanks.
TEST(FontStandIn, SymbolFontConvertsEveryCodeByItsPairs) {
  auto expected = [](unsigned char code) -> char16_t {
    if ((code >= 0x20 && code <= 0x5A) || code == 0x5C || code == 0x5F || code == 0x60) return code;
    // The first match wins, so the order of the pair table matters where a code occurs twice.
    for (int i = 0; i < host::fonts::kSymbolCodeCount; ++i)
      if (host::fonts::kSymbolCodes[i].code == code) return host::fonts::kSymbolCodes[i].character;
    return 0xFFFD;
  };
  std::string text;
  std::u16string want;
  // Starts at 1 because a zero byte would end the text.
  for (int c = 1; c < 256; ++c) {
    text.push_back(static_cast<char>(c));
    want.push_back(expected(static_cast<unsigned char>(c)));
  }
  for (const char* font : {"QXFT", "  QXIS  extra"})
    EXPECT_EQ(KorFontOrvInteroperability::sConvertOrvTextToUnicode(text.data(), text.size(), font).Units(), want)
        << font;
}

// A text ends at its first zero byte or at its length, in every kind of
// font, for texts shorter and longer than 64 bytes.
TEST(FontStandIn, ConversionEndsAtTheFirstZeroByteOrTheLength) {
  // Lengths below, at, just above and well above 64, so both sides of that limit are covered.
  for (const std::size_t size : {std::size_t{5}, std::size_t{64}, std::size_t{65}, std::size_t{300}}) {
    std::string text(size, 'A');
    struct Case {
      const char* font;
      std::size_t zeroAt;  // text.size(): none
      std::size_t length;
      std::size_t units;
    };
    // In KANJ two bytes make one unit and a single last byte makes its own: 5 bytes give 3 units,
    // and a zero at position 3 leaves 3 bytes, so 2 units. The QXUS row with size - 2 stops by
    // length while the buffer goes on.
    const Case cases[] = {
        {"QXIS", size, size, size},         {"QXIS", size - 1, size, size - 1},
        {"QXUS", size, size, size},         {"QXUS", 2, size, 2},
        {"QXUS", size, size - 2, size - 2}, {"QXFT", 0, size, 0},
        {"KANJ", size, size, (size + 1) / 2}, {"KANJ", 3, size, 2},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << size << " " << c.font << " " << c.zeroAt << " " << c.length);
      std::string t = text;
      if (c.zeroAt < t.size()) t[c.zeroAt] = '\0';
      const std::u16string u = KorFontOrvInteroperability::sConvertOrvTextToUnicode(t.data(), c.length, c.font).Units();
      ASSERT_EQ(u.size(), c.units);
      // The KANJ units come from pairs of bytes and are not the letter A, so their number alone is
      // compared.
      if (std::string_view(c.font) != "KANJ") {
        for (const char16_t unit : u) EXPECT_EQ(unit, u'A');
      }
    }
  }
}

// A font asked for by name again after the catalogue changed is the font
// the catalogue now holds: replaced, removed, put back, or reset away.
TEST(FontStandIn, FontByNameFollowsEveryChangeOfTheCatalogue) {
  host::fixture::reset();
  // Looks the font up by name again at each call and gives -1 for a font that is not there, so
  // presence and value are checked as one number.
  auto advance = [](std::string_view name) {
    const KorFont* f = KorFont::sGetFont(name);
    return f == nullptr ? -1.0 : f->Advance();
  };
  host::fixture::FontSpec font;
  font.fontName = "SI-TEST";
  EXPECT_EQ(advance("SI-TEST"), -1);
  // Asked twice after each change, so a repeated lookup is tested along with the first one.
  for (const double a : {2.0, 3.0}) {
    font.advance = a;
    host::fixture::setFont("TEST", font);
    EXPECT_EQ(advance("SI-TEST"), a);
    EXPECT_EQ(advance("SI-TEST"), a);
  }
  // Another font is asked for in between, and SI-TEST must still answer 3 afterwards.
  EXPECT_NE(advance("SI-QXUS"), -1);
  EXPECT_EQ(advance("SI-TEST"), 3);
  host::fixture::removeFont("TEST");
  EXPECT_EQ(advance("SI-TEST"), -1);
  font.advance = 4;
  host::fixture::setFont("TEST", font);
  EXPECT_EQ(advance("SI-TEST"), 4);
  host::fixture::reset();
  EXPECT_EQ(advance("SI-TEST"), -1);
  // A test font that takes the default font's name replaces it, and a
  // reset brings the default back.
  const std::string defaultName = KorFont::sGetDefaultFont();
  // Must be read before the replacement below, as it is what the reset has to bring back.
  const double standard = advance(defaultName);
  font.fontName = defaultName;
  font.advance = 5;
  host::fixture::setFont("TEST", font);
  EXPECT_EQ(advance(defaultName), 5);
  host::fixture::reset();
  EXPECT_EQ(advance(defaultName), standard);
}
