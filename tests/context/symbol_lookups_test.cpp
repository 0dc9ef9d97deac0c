/*
 * Checks the lookups that turn a symbol number, separator code, value graphic or graphic name into
 * a character, font or graphic number. Most tests first lay standards and descriptions into the
 * shared `syrcom::data`, then call a lookup and compare its return code, message and outputs.
 * Fonts are set after the descriptions are laid, because laying clears the entries. Outputs often
 * start at odd values, so that a test can tell a written result from one left alone on failure.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "common/bytes.h"
#include "common/common.h"
#include "common/DrwFontServices.h"
#include "context/context.h"
#include "host/fixture.h"
#include "host/fixture_project.h"
#include "tests/context/open_annotation_fixture.h"
#include "tests/context/standards_layout.h"
#include "common/context_store.h"
#include "context/graphic_lookups.h"

namespace {

namespace fx = host::fixture;
using kortest::message;

// K counts from 1. Graphics are the first table after the 48-byte header, so no other count enters
// the address: graphic 2 is 128 bytes from the head.
unsigned char* graphic(int k) {
  return syrcom::dataBytes() + kortest::kDictionaryWord * 8 + 48 + 80 * (k - 1);
}

// FONT must supply 8 characters, blanks included, since exactly 8 bytes are copied to the field
// behind the 16-byte name. Call it after layDescriptions, which zeroes the entry.
void setFont(int k, const char* font) { std::memcpy(graphic(k) + 16, font, 8); }

void layIsoAndAnsi() {
  // The order gives the numbers that the tests pass to tcbsym: 1 is ISO, 2 ANSI, 3 JIS.
  kortest::layStandards({{"ISO", "ISO"}, {"ANSI", "ANSI"}, {"JIS", "JIS"}});
}

TEST(SymbolCharacters, TableWithItsGaps) {
  layIsoAndAnsi();
  const std::map<int, unsigned char> table = {
      {1, 'd'},  {2, 'k'},  {3, 'c'},  {4, 'n'},  {5, 'g'},  {6, 'o'},   {10, 'a'}, {11, 'f'},
      {12, 't'}, {13, 'j'}, {14, 'r'}, {15, 'i'}, {20, 'w'}, {21, 'h'},  {30, 'm'}, {31, 'l'},
      {32, 's'}, {33, 'p'}, {34, 'y'}, {35, 'z'}, {40, 0xF5}, {41, 0x00}, {50, '-'}};
  const std::string iso = kor::padded("ISO", 8);
  // Runs one past either side of the table, and so also through the gaps inside it, such as 7 to 9
  // and 42 to 49.
  for (std::int32_t n = -1; n <= 52; ++n) {
    SCOPED_TRACE(n);
    char font[8];
    std::uint8_t c = 0x77;
    std::int32_t status = 3;
    // Cleared each round, so that the message of an earlier refused number cannot satisfy the
    // check for this one.
    std::memset(kor::messageArea(), 0, kor::kMessageLength);
    const auto it = table.find(n);
    if (it == table.end()) {
      EXPECT_EQ(tcbsdt(iso.data(), &n, font, &c, &status, 8, 8), 1);
      EXPECT_EQ(message(), "NUMERO DU SYMBOLE INCORRECT");
      EXPECT_EQ(c, 0x77);
    } else {
      EXPECT_EQ(tcbsdt(iso.data(), &n, font, &c, &status, 8, 8), 0);
      EXPECT_EQ(c, it->second);
    }
    // Status goes from 3 to 0 for refused numbers too; the refusal shows in the return value.
    EXPECT_EQ(status, 0);
  }
}

TEST(SymbolCharacters, SymbolFontByBaseAndUnknownStandard) {
  layIsoAndAnsi();
  const std::int32_t one = 1;
  struct Case {
    const char* standard;
    const char* font;
  };
  // JIS has a base of its own and still gets the font of ISO; of these three, ANSI alone gets
  // QXFT.
  for (const Case& k : {Case{"ANSI", "QXFT    "}, Case{"ISO", "QXIS    "}, Case{"JIS", "QXIS    "}}) {
    SCOPED_TRACE(k.standard);
    const std::string name = kor::padded(k.standard, 8);
    char font[8];
    std::uint8_t c = 0;
    std::int32_t status = 0;
    ASSERT_EQ(tcbsdt(name.data(), &one, font, &c, &status, 8, 8), 0);
    EXPECT_EQ(std::string(font, 8), k.font);
    EXPECT_EQ(c, 'd');
  }
  const std::string none = kor::padded("NONE", 8);
  char font[8] = {'?', '?', '?', '?', '?', '?', '?', '?'};
  std::uint8_t c = 0;
  std::int32_t status = 0;
  EXPECT_EQ(tcbsdt(none.data(), &one, font, &c, &status, 8, 8), 1);
  EXPECT_EQ(message(), "ERREUR TCBSN1");
  EXPECT_EQ(status, 0);
  // An unknown standard leaves the caller's font as it was.
  EXPECT_EQ(font[0], '?');
}

TEST(SymbolCharacters, SymbolFontGraphicOfTheStandard) {
  layIsoAndAnsi();
  // The ISO graphic is laid twice, as 3 and 4, to show that the first of the name is taken. JIS
  // also resolves to 3.
  kortest::layDescriptions({}, {}, {{"TEXTE"}, {"*ANS-QXFTGRAPHID"}, {"*ISO-QXISGRAPHID"}, {"*ISO-QXISGRAPHID"}}, {});
  struct Case {
    std::int32_t standard;
    std::int32_t graphic;
  };
  const std::int32_t symbol = 40;
  for (const Case& k : {Case{1, 3}, Case{2, 2}, Case{3, 3}}) {
    SCOPED_TRACE(k.standard);
    std::int32_t g = 0, status = 0;
    std::uint8_t c = 0;
    ASSERT_EQ(tcbsym(&k.standard, &symbol, &g, &c, &status), 0);
    EXPECT_EQ(g, k.graphic);
    EXPECT_EQ(c, 0xF5);
  }
  std::int32_t g = -5, status = 0;
  std::uint8_t c = 0;
  const std::int32_t nine = 9, gap = 16;
  EXPECT_EQ(tcbsym(&nine, &symbol, &g, &c, &status), 1);
  EXPECT_EQ(message(), "ERREUR TCBSNM");
  // Both the standard and the symbol are wrong here, and the message is the symbol's: the symbol
  // number is judged first.
  EXPECT_EQ(tcbsym(&nine, &gap, &g, &c, &status), 1);
  EXPECT_EQ(message(), "NUMERO DU SYMBOLE INCORRECT");

  // Laying again drops the ISO graphic while standard 1 stays known, so the failure now comes from
  // the missing description. The graphic number still holds -5 after all three failures.
  kortest::layDescriptions({}, {}, {{"TEXTE"}, {"*ANS-QXFTGRAPHID"}}, {});
  const std::int32_t iso = 1;
  EXPECT_EQ(tcbsym(&iso, &symbol, &g, &c, &status), 1);
  EXPECT_EQ(message(), "DESCRIPTION CACHEES QXFT OU QXIS NON TROUVEE");
  EXPECT_EQ(g, -5);
  EXPECT_EQ(status, 0);
}

TEST(Separators, CodesOutsideTheTableCountAsOne) {
  layIsoAndAnsi();
  kortest::layDescriptions({}, {}, {{"*ANS-QXFTGRAPHID"}, {"*ISO-QXISGRAPHID"}}, {});
  // Code k is the k-th character, counted from 1: code 3 is '(' and code 18 the blank.
  const std::string want = "/:()\",<>\xA4*.;+{}-_ ";
  struct Case {
    std::int32_t code;
    char character;
  };
  std::vector<Case> cases;
  for (int k = 1; k <= 18; ++k) cases.push_back({k, want[static_cast<std::size_t>(k - 1)]});
  // Codes outside 1 to 18 are no error; they give the '/' of code 1.
  for (int k : {0, 19, -1, 1000}) cases.push_back({k, '/'});
  for (const Case& k : cases) {
    SCOPED_TRACE(k.code);
    std::uint8_t c = 0;
    std::int32_t g = 0, status = 4;
    ASSERT_EQ(tcbuse(&k.code, &c, &g, &status), 0);
    EXPECT_EQ(c, static_cast<std::uint8_t>(k.character));
    // The graphic is that of ISO, laid second, whatever the separator.
    EXPECT_EQ(g, 2);
    EXPECT_EQ(status, 0);
  }
  kortest::layDescriptions({}, {}, {{"*ANS-QXFTGRAPHID"}}, {});
  std::uint8_t c = 0;
  std::int32_t g = 7, status = 0;
  const std::int32_t code = 3;
  EXPECT_EQ(tcbuse(&code, &c, &g, &status), 1);
  EXPECT_EQ(message(), "DESCRIPTION *ISO-QXISGRAPHID NON TROUVEE");
  // Unlike tcbsym, a failed tcbuse does write its outputs: the graphic becomes 0 and the character
  // is still the one of the code.
  EXPECT_EQ(g, 0);
  EXPECT_EQ(c, '(');
}

TEST(Separators, DescriptionsAreLoadedFirst) {
  // Nothing loaded yet: the default project is read.
  std::uint8_t c = 0;
  std::int32_t g = 0, status = 0;
  const std::int32_t code = 2;
  ASSERT_EQ(tcbuse(&code, &c, &g, &status), 0);
  EXPECT_EQ(c, ':');
  EXPECT_EQ(g, 1);
}

TEST(Separators, FailedLoadIsReported) {
  // Must come before the lookup, which triggers the load itself when no descriptions are there.
  fx::failProject(32);
  std::uint8_t c = 0;
  std::int32_t g = 0, status = 0;
  const std::int32_t code = 2;
  EXPECT_EQ(tcbuse(&code, &c, &g, &status), 1);
  EXPECT_EQ(message(), "ERREUR TCTREA");
  EXPECT_EQ(status, 0);
}

TEST(SignCharacter, CodeByFontAndViewContext) {
  layIsoAndAnsi();
  kortest::layDescriptions({}, {}, {{"G-I850"}, {"G-ISO1"}, {"G-ISOW"}, {"G-QXUS"}}, {});
  setFont(1, "I850    ");
  setFont(2, "ISO1    ");
  setFont(3, "ISOW    ");
  setFont(4, "QXUS    ");
  struct Case {
    std::int16_t graphic;
    std::uint8_t secondView;
    std::uint8_t code;
  };
  // With the flag clear the fonts tried give 177. With it set, I850 gives 241 and QXUS 240, while
  // ISO1 and ISOW stay at 177.
  const Case cases[] = {
      {1, 0, 177}, {2, 0, 177}, {4, 0, 177},                // view flag clear
      {1, 255, 241}, {2, 255, 177}, {3, 255, 177}, {4, 255, 240},
  };
  for (const Case& k : cases) {
    // Packs both inputs into one number: 4255 is graphic 4 with flag 255.
    SCOPED_TRACE(k.graphic * 1000 + k.secondView);
    kortest::openWithValueGraphic(k.graphic);
    const std::int32_t set = 2;
    std::uint8_t flag = k.secondView;
    tcvcor2(&set, &flag);
    std::uint8_t c = 0;
    std::int32_t status = 5;
    ASSERT_EQ(tcbspm(&c, &status), 0);
    EXPECT_EQ(c, k.code);
    EXPECT_EQ(status, 0);
  }
}

// The value's graphic stands for the first graphic description of its
// name: a later namesake takes the font of the first, a graphic of its own
// name keeps its own.
TEST(SignCharacter, FontOfTheFirstGraphicOfTheValueGraphicsName) {
  layIsoAndAnsi();
  kortest::layDescriptions({}, {}, {{"G-SHARED"}, {"G-OWN"}, {"G-SHARED"}, {"G-OWN2"}}, {});
  setFont(1, "ISO1    ");
  setFont(2, "I850    ");
  // Graphic 3 has the font that gives 241, but shares its name with graphic 1, whose ISO1 gives
  // 177. The expected 177 therefore proves that the font came from graphic 1.
  setFont(3, "I850    ");
  setFont(4, "QXUS    ");
  const std::int32_t set = 2;
  // The flag has to be set: with it clear these fonts share the code 177 and the test could not
  // tell them apart.
  std::uint8_t flag = 255;
  const struct {
    std::int16_t graphic;
    std::uint8_t code;
  } cases[] = {{1, 177}, {2, 241}, {3, 177}, {4, 240}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.graphic);
    kortest::openWithValueGraphic(k.graphic);
    tcvcor2(&set, &flag);
    std::uint8_t c = 0;
    std::int32_t status = 5;
    ASSERT_EQ(tcbspm(&c, &status), 0);
    EXPECT_EQ(c, k.code);
  }
}

TEST(SignCharacter, NoFontForTheValueFails) {
  layIsoAndAnsi();
  kortest::layDescriptions({}, {}, {{"G-I850"}}, {});
  std::uint8_t c = 9;
  std::int32_t status = 0;
  EXPECT_EQ(tcbspm(&c, &status), 1);  // no value in the open annotation
  kortest::openWithValueGraphic(2);     // graphic 2 does not exist
  EXPECT_EQ(tcbspm(&c, &status), 1);
  // Neither failure touches the character.
  EXPECT_EQ(c, 9);
  EXPECT_EQ(status, 0);
}

TEST(TextCopy, CopiedForTheValueFontWithinBothTexts) {
  layIsoAndAnsi();
  kortest::layDescriptions({}, {}, {{"G-QXUS"}}, {});
  setFont(1, "QXUS    ");
  kortest::openWithValueGraphic(1);
  char out[6];
  // The dots show how far the copy writes: a count of 5 must leave the sixth character alone.
  std::memset(out, '.', sizeof out);
  std::int32_t count = 5, outCount = -1, status = 0;
  ASSERT_EQ(tcbcar("ABCDEFGH", &count, out, &outCount, &status, 8, 6), 0);
  EXPECT_EQ(std::string(out, 6), "ABCDE.");
  EXPECT_EQ(outCount, 5);
  // The count now exceeds the 6 characters of the target, given as the last argument, so the copy
  // stops there and reports 6.
  count = 8;
  ASSERT_EQ(tcbcar("ABCDEFGH", &count, out, &outCount, &status, 8, 6), 0);
  EXPECT_EQ(std::string(out, 6), "ABCDEF");  // never past the target
  EXPECT_EQ(outCount, 6);
  // A negative count is refused, not taken as an empty text.
  count = -1;
  EXPECT_EQ(tcbcar("ABCDEFGH", &count, out, &outCount, &status, 8, 6), 1);
}

TEST(GraphicFontKind, DoubleByteFontOfAGraphic) {
  layIsoAndAnsi();
  kortest::layDescriptions({}, {}, {{"G-QXUS"}, {"G-KANJ"}}, {});
  setFont(1, "QXUS    ");
  setFont(2, "KANJ    ");
  ASSERT_EQ(SetCurrentAnndVisuContext(AnnOrvYagVisuContext::Orv), 0);
  // The graphic number doubles as the expected kind, so the QXUS graphic must stay first and the
  // KANJ one second.
  for (std::int32_t g : {1, 2}) {
    SCOPED_TRACE(g);
    std::int32_t kind = 0, status = 0;
    ASSERT_EQ(tcbftd(&g, &kind, &status), 0);
    EXPECT_EQ(kind, g);  // QXUS single-byte, KANJ double-byte
  }
  const std::int32_t three = 3;
  std::int32_t kind = -1, status = 0;
  EXPECT_EQ(tcbftd(&three, &kind, &status), 1);
  EXPECT_EQ(message(), "ERREUR RECUPERATION DU GRAPHISME");
  // A graphic that does not exist leaves the kind unwritten.
  EXPECT_EQ(kind, -1);
  EXPECT_EQ(status, 0);
}

TEST(GraphicByName, FirstEntryOfTheNameBlankPadded) {
  fx::reset();
  kortest::layDescriptions({}, {}, {{"TEXTE"}, {"*ISO-QXISGRAPHID"}, {"TEXTE"}, {"A"}}, {});
  // Trailing blanks do not count, even beyond the 16 characters of the field, but a leading blank
  // does. A 17th character that is not blank finds nothing instead of being cut off, a mere prefix
  // does not match, and a blank name gives 0.
  const struct {
    std::string name;
    std::int32_t number;
  } cases[] = {
      {"TEXTE", 1},        {"TEXTE           ", 1}, {"TEXTE                   ", 1}, {"*ISO-QXISGRAPHID", 2},
      {"*ISO-QXISGRAPHID ", 2}, {"*ISO-QXISGRAPHIDX", 0}, {"A", 4}, {" TEXTE", 0}, {"TEXT", 0}, {"", 0},
      {"                ", 0},
  };
  for (const auto& c : cases) {
    // The brackets make trailing blanks visible in a failure message.
    SCOPED_TRACE("[" + c.name + "]");
    EXPECT_EQ(kor::ctx::firstGraphicNamed(c.name), c.number);
  }
}

}  // namespace
