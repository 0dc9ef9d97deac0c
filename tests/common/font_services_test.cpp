#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "bridge/DraftingPRJTools.h"
#include "common/DrwFontServices.h"
#include "common/common.h"
#include "host/basekit.h"
#include "host/drwitf.h"
#include "host/fixture.h"
#include "host/fixture_fonts.h"
#include "host/stannor.h"
#include "tests/current_set.h"
#include "common/context_store.h"

namespace {

std::u16string units(const KorUnicodeString& s) { return s.Units(); }

using kor::test::makeCurrentSet;

std::string findPolice(const char* legacy) {
  char out[161];
  FindPolice(legacy, out);
  return out;
}

}  // namespace

// ---- Symbols ---------------------------------------------------------------

TEST(SymbolTable, CodesOfCharacters) {
  EXPECT_EQ(UnicarToSymbol(u'\u0061'), 95);
  EXPECT_EQ(UnicarToSymbol(u'\u2300'), 245);
  EXPECT_EQ(UnicarToSymbol(u'\u00B0'), 239);
  EXPECT_EQ(UnicarToSymbol(u'\uF056'), 209);
  EXPECT_EQ(UnicarToSymbol(u' '), 32);
  EXPECT_EQ(UnicarToSymbol(u'Z'), 90);
  EXPECT_EQ(UnicarToSymbol(u'\\'), 92);
  EXPECT_EQ(UnicarToSymbol(u'`'), 96);
  EXPECT_EQ(UnicarToSymbol(u'^'), 95);
  EXPECT_EQ(UnicarToSymbol(u'\u001F'), 95);
  EXPECT_EQ(kor::fonts::symbolMappings().size(), 88u);
}

TEST(SymbolTable, EveryMappedSymbolRoundTripsThroughTheSymbolFonts) {
  std::vector<char16_t> characters;
  for (char16_t c = 0x20; c <= 0x5A; ++c) characters.push_back(c);
  characters.insert(characters.end(), {u'\\', u'_', u'`'});
  for (const auto& m : kor::fonts::symbolMappings()) characters.push_back(m.character);
  for (const char* font : {"QXFT    ", "QXIS"}) {
    for (char16_t c : characters) {
      SCOPED_TRACE(testing::Message() << font << " U+" << std::hex << static_cast<int>(c));
      const char code[2] = {static_cast<char>(UnicarToSymbol(c)), '\0'};
      EXPECT_EQ(units(SymbolToString(font, code, 1)), std::u16string(1, c));
    }
  }
}

TEST(SymbolToString, CurrentContextDecodesByFontKind) {
  ASSERT_EQ(GetCurrentAnndVisuContext(), AnnOrvYagVisuContext::Yag);
  EXPECT_EQ(units(SymbolToString("QXUS    ", "\x40", 1)), u"\u00B0");
  EXPECT_EQ(units(SymbolToString("QXUS    ", "\x40\x40", 2)), u"@@");
  EXPECT_EQ(units(SymbolToString("QXUS", "\xC3\xA9t\xC3\xA9", 5)), u"\u00E9t\u00E9");
  // The text ends at its zero byte, and never past the length.
  EXPECT_EQ(units(SymbolToString("ABCD", "ab\0cd", 5)), u"ab");
  const char unterminated[3] = {'x', 'y', 'z'};
  EXPECT_EQ(units(SymbolToString("ABCD", unterminated, 2)), u"xy");
  // Symbol font: the host's symbol conversion.
  EXPECT_EQ(units(SymbolToString("QXIS    ", "\xF5\x61", 2)), u"\u2300\u2220");
}

TEST(SymbolToString, OlderContextPreparesDoubleByteTextsOnACopy) {
  ASSERT_EQ(SetCurrentAnndVisuContext(AnnOrvYagVisuContext::Orv), 0);
  // Single-byte code page: the text's bytes as they are.
  EXPECT_EQ(units(SymbolToString("QXUS    ", "A\xE9", 2)), u"A\u00E9");
  // No font name: the bytes as 8-bit characters.
  EXPECT_EQ(units(SymbolToString("        ", "\x40", 1)), u"@");
  // Double-byte code page and fewer than two bytes: a single blank.
  EXPECT_EQ(units(SymbolToString("KANJ    ", "A", 1)), u" ");

  // A double-byte font of kind 0: the byte before last becomes 0, then the
  // pairs of two blanks and of a zero byte before "*" become 0x81 0x40.
  host::fixture::FontSpec font;
  font.fontName = "SI-KJX1";
  font.fontlibSecond = "CPIA932.FNT";
  font.doubleByte = true;
  host::fixture::setFont("KJX1", font);
  const std::vector<char> text = {'\x88', '\x9F', ' ', ' ', 'Q', '*'};
  const std::vector<char> before = text;
  EXPECT_EQ(units(SymbolToString("KJX1    ", text.data(), 6)),
            (std::u16string{0x555F, 0x3000, 0x3000}));
  EXPECT_EQ(text, before);
  // An odd count: the byte before last becomes 0, which ends the text; the
  // last pair lies half past the text, which is neither read nor written.
  const std::vector<char> odd = {'\x88', '\x9F', 'Z'};
  EXPECT_EQ(units(SymbolToString("KJX1", odd.data(), 3)), u"\u0088");

  // Kind 5: the text is not valid double-byte text once prepared, so it
  // becomes blanks of that coding.
  std::vector<char> kanji = {'\x88', '\x9F', '\x88', '\x9F', 'x'};
  EXPECT_EQ(units(SymbolToString("KANJ    ", kanji.data(), 5)), u"\u3000\u3000");
  EXPECT_EQ(kanji[3], '\x9F');
}

// ---- Font names ------------------------------------------------------------

TEST(FindPolice, WithoutSetConvertsTheFirstWord) {
  EXPECT_EQ(findPolice("QXUS"), "SI-QXUS");
  EXPECT_EQ(findPolice("  QXFT  "), "SI-QXFT");
  EXPECT_EQ(findPolice("NOSUCH"), "SI-Default");
  EXPECT_EQ(findPolice("        "), "SI-Default");
  EXPECT_EQ(findPolice(""), "SI-Default");
  // Nine characters or more go to the mapping table; there is none.
  EXPECT_EQ(findPolice("QXUS     "), "SI-Default");
}

TEST(FindPolice, NeverWritesPastTheCallersCapacity) {
  char out[8];
  std::memset(out, '#', sizeof out);
  FindPolice("QXUS", out, 5);
  EXPECT_STREQ(out, "SI-Q");
  EXPECT_EQ(out[5], '#');
  FindPolice("QXUS", out, 1);
  EXPECT_STREQ(out, "");
  EXPECT_EQ(out[1], 'I');  // left from the call before
  out[0] = '#';
  FindPolice("QXUS", out, 0);
  EXPECT_EQ(out[0], '#');
}

TEST(FindPolice, CurrentContextUsesTheSetsMappingTable) {
  const std::int32_t set = host::fixture::createSet();
  makeCurrentSet(set);
  // A set whose container has no mapping table: the default.
  host::fixture::setContainerWithoutTable(set);
  EXPECT_EQ(findPolice("QXUS"), "SI-Default");

  const std::int32_t other = host::fixture::createSet();
  host::fixture::setMappingTable(other, {{"QXUS", "SI-Mapped"}, {"LONGLEGACYNAME", "SI-Long"}});
  makeCurrentSet(other);
  EXPECT_EQ(findPolice("QXUS"), "SI-Mapped");
  EXPECT_EQ(findPolice("LONGLEGACYNAME"), "SI-Long");
  EXPECT_EQ(findPolice("QXFT"), "SI-Default");
  EXPECT_TRUE(GetCurrentMappingTable());

  // Back to the first set: its own (missing) table counts, not the kept one.
  makeCurrentSet(set);
  EXPECT_EQ(findPolice("QXUS"), "SI-Default");

  // The older context converts short names without the table.
  makeCurrentSet(other);
  ASSERT_EQ(SetCurrentAnndVisuContext(AnnOrvYagVisuContext::Orv), 0);
  EXPECT_EQ(findPolice("QXUS"), "SI-QXUS");
  EXPECT_EQ(findPolice("LONGLEGACYNAME"), "SI-Long");
}

// ---- Font characteristics --------------------------------------------------

namespace {

struct Characteristics {
  std::int32_t result = -1, one = -1, two = -1, kind = -1, status = -1;
  char name[8];
  char field[80];
  std::int32_t metrics[7] = {-1, -1, -1, -1, -1, -1, -1};
  double sizes[2] = {-1, -1};
};

Characteristics characteristics(const char* legacy8, std::int32_t mode = 1) {
  Characteristics c;
  std::memset(c.name, '#', 8);
  std::memset(c.field, '#', 80);
  c.result = cgqcfo(&mode, legacy8, c.name, &c.one, &c.two, &c.kind, c.field, c.metrics,
                    c.sizes, &c.status, 8, 8, 80);
  return c;
}

}  // namespace

TEST(FontCharacteristics, MetricsSizesAndCodeSet) {
  Characteristics c = characteristics("QXUS    ");
  EXPECT_EQ(c.result, 0);
  EXPECT_EQ(c.status, 0);
  EXPECT_EQ(std::string(c.name, 8), "QXUS    ");
  EXPECT_EQ(std::string(c.field, 80), std::string(80, ' '));
  EXPECT_EQ(c.one, 1);
  EXPECT_EQ(c.two, 2);
  EXPECT_EQ(c.kind, 1);
  const std::int32_t m[7] = {50, 60, 0, 44, 0, 0, 0};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(c.metrics[i], m[i]) << i;
  EXPECT_EQ(c.sizes[0], 60);
  EXPECT_EQ(c.sizes[1], 44);

  // The current context takes every font as single-byte.
  EXPECT_EQ(characteristics("KANJ    ").kind, 1);

  // Sizes not above 0.1 fall back to 60 and 44.
  host::fixture::FontSpec flat;
  flat.fontName = "SI-FLAT";
  const std::int16_t fm[5] = {7, 5, 7, 30, 2};
  std::memcpy(flat.metrics, fm, sizeof fm);
  host::fixture::setFont("FLAT", flat);
  c = characteristics("FLAT    ");
  EXPECT_EQ(c.sizes[0], 60);
  EXPECT_EQ(c.sizes[1], 28);
  flat.metrics[3] = 2;
  host::fixture::setFont("FLAT", flat);
  EXPECT_EQ(characteristics("FLAT    ").sizes[1], 44);
  // An unknown font is measured with the default font.
  EXPECT_EQ(characteristics("NOSUCH  ").metrics[1], 60);
}

TEST(FontCharacteristics, OlderContextReadsTheCodePage) {
  ASSERT_EQ(SetCurrentAnndVisuContext(AnnOrvYagVisuContext::Orv), 0);
  EXPECT_EQ(characteristics("KANJ    ").kind, 2);
  EXPECT_EQ(characteristics("KANK    ").kind, 2);
  EXPECT_EQ(characteristics("QXUS    ").kind, 1);
  EXPECT_EQ(characteristics("ISO1    ").kind, 1);
  EXPECT_EQ(characteristics("NOSUCH  ").kind, 1);
}

TEST(FontCharacteristics, ModeTwoAndMissingArguments) {
  Characteristics c = characteristics("QXUS    ", 2);
  EXPECT_EQ(c.result, 1);
  EXPECT_EQ(c.status, 0);
  EXPECT_EQ(c.one, -1);
  EXPECT_EQ(c.name[0], '#');
  EXPECT_EQ(c.field[0], '#');

  const std::int32_t mode = 1;
  std::int32_t one = 0, kind = 0, status = 0, metrics[7];
  char name[8], field[80];
  double sizes[2];
  EXPECT_EQ(cgqcfo(&mode, "QXUS    ", name, &one, nullptr, &kind, field, metrics, sizes,
                   &status, 8, 8, 80),
            1);
  EXPECT_NE(status, 0);
  ASSERT_FALSE(basekit::errorLog().empty());
  EXPECT_NE(basekit::errorLog().back().find("AssertionFailed:0"), std::string::npos);
  EXPECT_NE(basekit::errorLog().back().find("687"), std::string::npos);
}

// ---- Text measurement ------------------------------------------------------

namespace {

struct Measure {
  std::string text = "AB";
  std::int32_t count = 2;
  std::string font = "QXUS    ";
  double height = 3, r1 = 0.1, r2 = 1;
  std::int32_t boxMode = 0, hMode = 2, vMode = 2, origin = 1;
  double position[2] = {10, 20};
};

struct Boxes {
  std::int32_t result = -1, status = -1;
  double box[8], text[8];
};

Boxes measure(const Measure& m) {
  Boxes b;
  b.result = cgqtxv(nullptr, &m.count, nullptr, m.text.data(), m.font.data(), &m.height,
                    &m.boxMode, &m.r1, &m.r2, &m.hMode, &m.vMode, &m.origin, m.position,
                    nullptr, nullptr, b.box, b.text, &b.status, m.text.size(), m.font.size());
  return b;
}

void expectCorners(const double* got, std::initializer_list<double> want) {
  int i = 0;
  for (double w : want) {
    EXPECT_NEAR(got[i], w, 1e-9) << "value " << i;
    ++i;
  }
}

}  // namespace

// QXUS: advance 44/60 of the height. "AB" at height 3, r1 0.1, r2 1:
// advance 2.2, gap 0.3, inner length 2 * 2.2 + 0.3 = 4.7.
TEST(TextMeasurement, BoxesOfBothBoxModes) {
  Measure m;
  Boxes b = measure(m);
  EXPECT_EQ(b.result, 0);
  EXPECT_EQ(b.status, 0);
  expectCorners(b.text, {10, 20, 14.7, 20, 14.7, 23, 10, 23});
  expectCorners(b.box, {14.7, 20, 14.7, 23, 10, 23, 10, 20});

  // Box mode 1: width 4.7 + 0.3, the inner box starts at 0.15.
  m.boxMode = 1;
  b = measure(m);
  expectCorners(b.text, {10, 20, 15, 20, 15, 23, 10, 23});
  expectCorners(b.box, {14.85, 20, 14.85, 23, 10.15, 23, 10.15, 20});

  // r2 stretches the characters.
  m.boxMode = 0;
  m.r2 = 2;
  b = measure(m);
  expectCorners(b.text, {10, 20, 19.1, 20, 19.1, 23, 10, 23});
}

TEST(TextMeasurement, AlignmentsFromModesAndOriginCodes) {
  struct Case { std::int32_t h, v, origin; double ox, oy; };
  const double w = 4.7, h = 3;
  const Case cases[] = {
      {2, 2, 1, 10, 20},                 // modes 2: alignments 0, 0
      {3, 3, 1, 10 - w / 2, 20 - h / 2}, // modes 3: centred
      {4, 4, 1, 10 - w, 20 - h},
      {0, 0, 1, 10 - w, 20},       // origin 1: right, base line
      {1, 1, 2, 10, 20},           // origin 2: left, base line
      {0, 0, 3, 10 - w / 2, 20},   // origin 3: centre, base line
      {0, 0, 4, 10 - w / 2, 20},   // origin 4: centre, bottom
      {0, 0, 0, 10 - w, 20},       // outside 1 to 4: as origin 1
      {0, 0, 9, 10 - w, 20},
      {5, 0, 2, 10, 20},           // horizontal 3 is no alignment the model knows: left
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.h << " " << c.v << " " << c.origin);
    Measure m;
    m.hMode = c.h;
    m.vMode = c.v;
    m.origin = c.origin;
    const Boxes b = measure(m);
    EXPECT_NEAR(b.text[0], c.ox, 1e-9);
    EXPECT_NEAR(b.text[1], c.oy, 1e-9);
  }
}

TEST(TextMeasurement, AtMost256BytesAndNeverPastTheText) {
  Measure m;
  m.text = std::string(300, 'A');
  m.count = 300;
  m.r1 = 0;
  Boxes b = measure(m);
  EXPECT_NEAR(b.text[2] - b.text[0], 256 * 2.2, 1e-9);
  // A count above the text's length measures the text only.
  m.text = "ABCD";
  m.count = 10;
  b = measure(m);
  EXPECT_NEAR(b.text[2] - b.text[0], 4 * 2.2, 1e-9);
  // Symbol texts are measured as their converted characters.
  m.font = "QXIS    ";
  m.text = "\xF5";
  m.count = 1;
  b = measure(m);
  EXPECT_NEAR(b.text[2] - b.text[0], 2.2, 1e-9);
}

TEST(TextMeasurement, EmptyTextHeightFollowsTheVersion) {
  Measure m;
  m.text = "";
  m.count = 0;
  struct Case { int version; double h; };
  for (const Case c : {Case{0, 0}, Case{51899, 0}, Case{51900, 0.2}, Case{51950, 0.2},
                       Case{70000, 0.2}}) {
    SCOPED_TRACE(c.version);
    OrvTextGpVersionner v(c.version);
    const Boxes b = measure(m);
    expectCorners(b.text, {10, 20, 10, 20, 10, 20 + c.h, 10, 20 + c.h});
  }
}

TEST(TextMeasurement, BadArgumentsAreReportedAndFail) {
  Measure m;
  m.count = -1;
  Boxes b = measure(m);
  EXPECT_EQ(b.result, 1);
  ASSERT_FALSE(basekit::errorLog().empty());
  EXPECT_NE(basekit::errorLog().back().find("870"), std::string::npos);
  m.count = 2;
  std::int32_t status = 0;
  double box[8], text[8];
  EXPECT_EQ(cgqtxv(nullptr, &m.count, nullptr, "AB", "QXUS    ", &m.height, nullptr, &m.r1,
                   &m.r2, &m.hMode, &m.vMode, &m.origin, m.position, nullptr, nullptr, box,
                   text, &status, 2, 8),
            1);
}
