// Derived and dependent parameters: heights from scales and graphics,
// graphic and separator numbers that rescale their dependants, number
// formats in pairs, the text width mode and the character width, and the
// family-7 rules that carry a value into companion parameters.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "blockstore/blockstore.h"
#include "common/context_store.h"
#include "context/descriptions.h"
#include "context/standards_table.h"
#include "host/syrcom.h"
#include "tests/userprog/engine_fixture.h"
#include "userprog/userprog.h"

namespace kor::test {
namespace {

constexpr double kPi = 3.14159265358979323846;

class DerivedRules : public EngineTest {
 protected:
  void SetUp() override {
    kortest::loadStandards();
    makeElementParameters({"SECPRF", "SPGPRF", "SECPAN", "SPGRAN", "SECHTI", "SNOINT", "SECHHA", "SNOSEP", "SYMECH",
                           "SYMBAV", "SLDCLA", "SLDACA", "SSYLO1", "SSYLO2", "SSYLO3", "SSYLO4", "SSYLO5", "SSYLO6",
                           "SSYAN1", "SSYAN2", "SSYAN3", "SSYAN4", "SSYAN5", "SCORED", "SPROSU", "SLIPRF"});
    newCurrentSet();
    makeStandardCurrent("ISO");
    syrcom::toler[syrcom::baseT() + 13] = 1.0;  // model unit
    // Text graphics up to number 9, each 3.5 high unless a test says else.
    const std::int32_t one = 1;
    std::int32_t status = 0;
    ASSERT_EQ(tctjbm(&one, &status), 0);
    for (int k = 1; kor::ctx::descriptionTable(3).count < 9; ++k) {
      double font = 0, h3 = 3.5, h4 = 1.0;
      std::memcpy(&font, "QXUS    ", 8);
      const double a5 = 0, a6 = 0, a8 = 1.0, a9 = 0;
      const std::int32_t a7 = 1, kind = 1, flag = 'N';
      const std::string name = "GTEXT" + std::to_string(k);
      ASSERT_EQ(tcucsg(name.c_str(), &font, &h3, &h4, &a5, &a6, &a7, &a8, &a9, &kind, &flag, &flag, &status,
                       name.size()),
                0)
          << status;
    }
    std::uint8_t kanji = 0;
    ASSERT_EQ(tcbpkj(&one, &kanji, &status), 0);
    storeUnitFactor(1.0);
  }

  static unsigned char* graphic(std::int32_t n) { return kor::ctx::descriptionTable(3).entry(n); }
  static void setHeight(std::int32_t n, double h) { kor::put<double>(graphic(n), 48, h); }
  static void makeDoubleByte(std::int32_t n) {
    std::memcpy(graphic(n) + 16, "KANJ    ", 8);
    ASSERT_EQ(SetCurrentAnndVisuContext(AnnOrvYagVisuContext::Orv), 0);
  }
  // A graphic of kind 1 sized by RULE: height 3.0 and, for rule 3, the
  // stored width WIDTH.
  static void makeSizedGraphic(std::int32_t n, std::int32_t rule, double width) {
    unsigned char* g = graphic(n);
    std::memcpy(g + 16, "QXUS    ", 8);
    g[47] = 1;
    kor::put<double>(g, 48, 3.0);
    g[56] = static_cast<unsigned char>(rule);
    kor::put<double>(g, 72, width);
  }

  // Written without the value checks (a 0 that the checks refuse).
  template <class T>
  static void storeUnchecked(const std::string& name, std::int32_t type, T v) {
    const std::int32_t mode = 1, one = 1;
    std::int32_t status = 0;
    ASSERT_EQ(tcbmuv(&mode, name.c_str(), &type, &one, &one, &v, &status, 6), 0) << name;
  }
  static std::string storedText(const std::string& name, std::int32_t type, std::int32_t n, std::int32_t width) {
    std::string out(static_cast<std::size_t>(n * width), '?');
    const std::int32_t mode = 1;
    std::int32_t count = 0, kind = 0, status = 0;
    EXPECT_EQ(tcbrtu(&mode, name.c_str(), &type, &n, out.data(), &count, &kind, &status, 6), 0) << name;
    return out;
  }
  static void storeText(const std::string& name, std::int32_t type, std::int32_t n, const std::string& texts) {
    const std::int32_t mode = 1;
    std::int32_t count = 0, status = 0;
    ASSERT_EQ(tcbmtu(&mode, name.c_str(), &type, &n, texts.data(), &count, &status, 6), 0) << name;
  }

  // The call ended with host message NUMBER and one blank text of 80.
  void expectHostMessage(std::int32_t status, std::int32_t number) {
    EXPECT_EQ(status, number);
    EXPECT_EQ(recordInt(168), 1);
    EXPECT_EQ(recordInt(172), 80);
    EXPECT_EQ(recordText(0), std::string(80, ' '));
  }
};

// ---- Heights --------------------------------------------------------------

TEST_F(DerivedRules, LabelHeightsSetTheirScales) {
  setHeight(5, 2.0);
  store<std::int32_t>("UGRAPH", 4, std::vector<std::int32_t>(12, 5));
  std::int32_t status = 0, state = 0;
  // One height given: every label graphic takes it.
  const double four = 4.0;
  ASSERT_EQ(write(274, 1, {3}, &four, &status), 0) << status;
  EXPECT_EQ(stored<double>("UECTEX", 8, 12), std::vector<double>(12, 2.0));
  // Twelve heights: each label its own.
  std::vector<double> heights(12);
  for (int k = 0; k < 12; ++k) heights[k] = 0.5 * (k + 1);
  ASSERT_EQ(write(274, 12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, heights.data(), &status), 0) << status;
  const std::vector<double> scales = stored<double>("UECTEX", 8, 12);
  for (int k = 0; k < 12; ++k) EXPECT_DOUBLE_EQ(scales[k], 0.25 * (k + 1)) << k;
  std::vector<double> back(12, -1);
  ASSERT_EQ(read(274, 12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, back.data(), &state, &status), 0);
  EXPECT_EQ(back, heights);
  // The interface length: SUTUMO 2 doubles the height read, halves the one written.
  storeUnitFactor(2.0);
  double h = 0;
  ASSERT_EQ(read(274, 1, {1}, &h, &state, &status), 0);
  EXPECT_DOUBLE_EQ(h, 1.0);
}

TEST_F(DerivedRules, HeightsOfScaleAndGraphicPairs) {
  const std::int32_t symbols = kor::ctx::findDescription(3, kor::padded("*ISO-QXISGRAPHID", 16).c_str());
  ASSERT_GT(symbols, 0);
  setHeight(symbols, 3.5);
  setHeight(6, 2.0);
  store<std::int32_t>("SPGPRF", 4, std::vector<std::int32_t>(22, 6));
  struct Case {
    std::int32_t code;
    const char *scale, *graphicName;
    std::int32_t n;  // stored occurrences of both
    std::int32_t graphicValue;
    double given, scaleAfter;
  } cases[] = {
      {53, "UECGEC", "UNMGEC", 1, 6, 5.0, 2.5},
      {158, "SECPAN", "SPGRAN", 2, 6, 3.0, 1.5},
      {194, "UECPRG", "UGRPRG", 1, 6, 1.0, 0.5},
      {14, "SECHTI", "SNOINT", 2, 3, 7.0, 2.0},    // separator codes: the symbol graphic
      {103, "SECHHA", "SNOSEP", 2, 1, 1.75, 0.5},
      {140, "SYMECH", "SYMBAV", 2, 9, 3.5, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    store<std::int32_t>(c.graphicName, 4, std::vector<std::int32_t>(static_cast<std::size_t>(c.n), c.graphicValue));
    std::int32_t status = 0, state = 0;
    ASSERT_EQ(write(c.code, 1, {1}, &c.given, &status), 0) << status;
    EXPECT_EQ(stored<double>(c.scale, 8, c.n), std::vector<double>(static_cast<std::size_t>(c.n), c.scaleAfter));
    double back = 0;
    ASSERT_EQ(read(c.code, 1, {1}, &back, &state, &status), 0);
    EXPECT_DOUBLE_EQ(back, c.given);
  }
  // A height too large to be meant reads as 3.5; heights read with five decimals.
  store<double>("UECPRG", 8, {1e7});
  EXPECT_EQ(readReal(194), 3.5);
  store<double>("UECPRG", 8, {1.0 / 3});
  EXPECT_DOUBLE_EQ(readReal(194), 0.66667);
}

TEST_F(DerivedRules, CharacterHeightSetsEveryPrefixScale) {
  setHeight(6, 2.0);
  setHeight(7, 4.0);
  store<std::int32_t>("UNMGEC", 4, {6, 6});
  std::vector<std::int32_t> prefixGraphics(22, 6);
  prefixGraphics[4] = 7;
  prefixGraphics[9] = 0;  // a prefix without graphic keeps its scale
  store<std::int32_t>("SPGPRF", 4, prefixGraphics);
  store<double>("SECPRF", 8, std::vector<double>(22, 9.0));
  std::int32_t status = 0;
  const double five = 5.0;
  ASSERT_EQ(write(53, 1, {1}, &five, &status), 0) << status;
  std::vector<double> expected(22, 2.5);
  expected[4] = 1.25;
  expected[9] = 9.0;
  EXPECT_EQ(stored<double>("SECPRF", 8, 22), expected);
  EXPECT_EQ(stored<double>("UECGEC", 8, 1)[0], 2.5);
}

TEST_F(DerivedRules, ZeroHeightGraphicsAreRefusedBeforeAnyWrite) {
  setHeight(6, 2.0);
  setHeight(7, 0.0);
  store<std::int32_t>("UGRAPH", 4, {6, 6, 7, 6, 6, 6, 6, 6, 6, 6, 6, 6});
  const std::vector<double> before = stored<double>("UECTEX", 8, 12);
  std::int32_t status = 0;
  const double one = 1.0;
  EXPECT_EQ(write(274, 1, {1}, &one, &status), 1);
  EXPECT_EQ(message().substr(0, 43), "HAUTEUR GRAPHISME NULLE,DIVISION IMPOSSIBLE");
  EXPECT_EQ(stored<double>("UECTEX", 8, 12), before);
  // A prefix graphic without height: neither UECGEC nor SECPRF changes.
  store<std::int32_t>("UNMGEC", 4, {6, 6});
  std::vector<std::int32_t> prefixGraphics(22, 6);
  prefixGraphics[21] = 7;
  store<std::int32_t>("SPGPRF", 4, prefixGraphics);
  const double scale = stored<double>("UECGEC", 8, 1)[0];
  const std::vector<double> prefixes = stored<double>("SECPRF", 8, 22);
  EXPECT_EQ(write(53, 1, {1}, &one, &status), 1);
  EXPECT_EQ(message().substr(0, 43), "HAUTEUR PREFIXE   NULLE,DIVISION IMPOSSIBLE");
  EXPECT_EQ(stored<double>("UECGEC", 8, 1)[0], scale);
  EXPECT_EQ(stored<double>("SECPRF", 8, 22), prefixes);
  // A code of the family without a scale and graphic pair.
  EXPECT_EQ(write(19, 1, {1}, &one, &status), 1);
  EXPECT_EQ(message().substr(0, 33), "PB PROG. NOMECH NOMGRA NON PREVUS");
}

// ---- Graphic and separator numbers ---------------------------------------

TEST_F(DerivedRules, NewGraphicRescalesItsScale) {
  setHeight(3, 2.0);
  setHeight(7, 4.0);
  struct Case {
    std::int32_t code;
    const char *graphicName, *scale;
    std::int32_t graphicCount, scaleCount, occurrence;
  } cases[] = {
      {54, "UNMGEC", "UECGEC", 2, 1, 1},
      {159, "SPGRAN", "SECPAN", 2, 2, 2},
      {238, "SPGPRF", "SECPRF", 22, 22, 5},
      {273, "UGRAPH", "UECTEX", 12, 12, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    store<std::int32_t>(c.graphicName, 4, std::vector<std::int32_t>(static_cast<std::size_t>(c.graphicCount), 3));
    store<double>(c.scale, 8, std::vector<double>(static_cast<std::size_t>(c.scaleCount), 1.5));
    std::int32_t status = 0;
    const std::int32_t seven = 7;
    ASSERT_EQ(write(c.code, 1, {c.occurrence}, &seven, &status), 0) << status;
    // Only the occurrence named changes: its graphic, and its scale by 2 / 4;
    // UNMGEC stores the new graphic twice.
    std::vector<std::int32_t> graphicsAfter(static_cast<std::size_t>(c.graphicCount), c.code == 54 ? 7 : 3);
    graphicsAfter[c.occurrence - 1] = 7;
    EXPECT_EQ(stored<std::int32_t>(c.graphicName, 4, c.graphicCount), graphicsAfter);
    std::vector<double> scales(static_cast<std::size_t>(c.scaleCount), 1.5);
    scales[c.occurrence - 1] = 0.75;
    EXPECT_EQ(stored<double>(c.scale, 8, c.scaleCount), scales);
  }
  store<std::int32_t>("UNMGEC", 4, {7, 7});
  store<double>("UECGEC", 8, {0.75});

  // A new graphic without height is refused; nothing changes.
  setHeight(8, 0.0);
  const std::int32_t eight = 8;
  std::int32_t status = 0;
  EXPECT_EQ(write(54, 1, {1}, &eight, &status), 1);
  EXPECT_EQ(message().substr(0, 34), "ECHELLE NULLE, DIVISION IMPOSSIBLE");
  EXPECT_EQ(stored<std::int32_t>("UNMGEC", 4, 2), (std::vector<std::int32_t>{7, 7}));
  EXPECT_DOUBLE_EQ(stored<double>("UECGEC", 8, 1)[0], 0.75);
}

TEST_F(DerivedRules, DoubleByteGraphicForCharacterHeightsEndsWithItsMessage) {
  store<std::int32_t>("UNMGEC", 4, {3, 3});
  makeDoubleByte(7);
  std::int32_t status = 0;
  const std::int32_t seven = 7;
  EXPECT_EQ(write(54, 1, {1}, &seven, &status), 1);
  expectHostMessage(status, 5882);
  EXPECT_EQ(message().substr(0, 23), "ERREUR FONT DOUBLE BYTE");
  EXPECT_EQ(stored<std::int32_t>("UNMGEC", 4, 2), (std::vector<std::int32_t>{3, 3}));
}

TEST_F(DerivedRules, SeparatorNumbersKeepTheirScaleOnTheSymbolGraphic) {
  store<double>("SECHTI", 8, {1.5, 2.5});
  std::int32_t status = 0;
  const std::int32_t codes[2] = {4, 5};
  ASSERT_EQ(write(13, 2, {1, 2}, codes, &status), 0) << status;
  EXPECT_EQ(stored<std::int32_t>("SNOINT", 4, 2), (std::vector<std::int32_t>{4, 5}));
  EXPECT_EQ(stored<double>("SECHTI", 8, 2), (std::vector<double>{1.5, 2.5}));
}

// ---- Number formats -------------------------------------------------------

TEST_F(DerivedRules, NumberFormatPairs) {
  struct Case {
    std::int32_t code, n;
    const char* given;  // n fields of 4
    std::int32_t result, status;
    const char *first, *second;  // UFACO3, UFACO4 afterwards
  } cases[] = {
      {361, 2, "3   *   ", 0, 0, "   3", "   *"},
      {361, 2, "5   3   ", 1, 5868, "   3", "   *"},
      {361, 2, "2   12  ", 0, 0, "   2", "  12"},
      {156, 1, "12  ", 0, 0, "  12", "  12"},     // the partner from the model
      {156, 1, "20  ", 1, 5868, "  12", "  12"},
      {157, 1, "*   ", 0, 0, "  12", "   *"},    // a star for the second field only
      {156, 1, "*   ", 1, 5867, "  12", "   *"},
      {157, 1, "0   ", 1, 5867, "  12", "   *"},
  };
  storeText("UFACO3", 14, 1, "1   ");
  storeText("UFACO4", 14, 1, "9   ");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " '" + c.given + "'");
    std::int32_t status = 0;
    std::vector<std::int32_t> list{1, 2};
    list.resize(static_cast<std::size_t>(c.n));
    EXPECT_EQ(write(c.code, c.n, list, c.given, &status), c.result);
    if (c.result == 0) {
      EXPECT_EQ(status, 0);
    } else {
      expectHostMessage(status, c.status);
    }
    EXPECT_EQ(storedText("UFACO3", 14, 1, 4), c.first);
    EXPECT_EQ(storedText("UFACO4", 14, 1, 4), c.second);
  }
  std::string both(8, '?');
  std::int32_t status = 0, state = 0;
  ASSERT_EQ(read(361, 2, {1, 2}, both.data(), &state, &status), 0);
  EXPECT_EQ(both, "  12   *");
  std::string one(4, '?');
  ASSERT_EQ(read(156, 1, {1}, one.data(), &state, &status), 0);
  EXPECT_EQ(one, "  12");
  // The second field alone of a two-field code keeps the stored first.
  ASSERT_EQ(write(361, 1, {2}, "40  ", &status), 0) << status;
  EXPECT_EQ(storedText("UFACO4", 14, 1, 4), "  40");
  EXPECT_EQ(storedText("UFACO3", 14, 1, 4), "  12");
  for (std::int32_t code : {362, 24}) {
    EXPECT_EQ(write(code, 1, {1}, "1   ", &status), 1);
    EXPECT_EQ(message(), "FORMAT  NON PROGRAMME");
  }
  // The refused order is reported with the two numbers.
  EXPECT_EQ(write(361, 2, {1, 2}, "5   3   ", &status), 1);
  EXPECT_EQ(message().substr(0, 31), "ERREUR TEST NUMERIQUE DU FORMAT");
}

// ---- Text width mode and character width ----------------------------------

TEST_F(DerivedRules, WidthModeAndCharacterWidth) {
  makeSizedGraphic(6, 3, 1.5);  // ratio 3.0 / 1.5 = 2
  store<std::int32_t>("UGRPRG", 4, {6});
  struct Case {
    double s, u;
    std::int32_t storedMode, mode;  // stored before, read as
    double width;                   // IAFLAR read
  } cases[] = {
      {1.0, 1.0, 0, 1, 1.5},  // d = 2 - 3 / 1.5 = 0: the scale sizes
      {1.0, 2.0, 3, 2, 3.0},  // d = 2 - 3 / 3 = 1: the width factor sizes
      {1.0, 2.0, 2, 2, 3.0},  // a mode of 2 is kept
      {2.0, 1.0, 1, 1, 3.0},  // a mode of 1 is kept: the scale sizes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.s) + " " + std::to_string(c.u) + " " + std::to_string(c.storedMode));
    store<double>("UECPRG", 8, {c.s});
    store<double>("UVUWID", 8, {c.u});
    storeUnchecked<std::int32_t>("UVUTLF", 4, c.storedMode);
    std::int32_t mode = 0, state = 0, status = 0;
    ASSERT_EQ(read(376, 1, {1}, &mode, &state, &status), 0) << status;
    EXPECT_EQ(mode, c.mode);
    EXPECT_EQ(state, 2);
    EXPECT_EQ(stored<std::int32_t>("UVUTLF", 4, 1)[0], c.mode);
    EXPECT_DOUBLE_EQ(readReal(377), c.width);
  }
  // Writing a width of 3.0 in mode 1: scale and width factor 3.0 / 1.5.
  store<std::int32_t>("UVUTLF", 4, {1});
  std::int32_t status = 0;
  const double width = 3.0;
  ASSERT_EQ(write(377, 1, {1}, &width, &status), 0) << status;
  EXPECT_EQ(stored<double>("UECPRG", 8, 1)[0], 2.0);
  EXPECT_EQ(stored<double>("UVUWID", 8, 1)[0], 2.0);
  // In mode 2 only the width factor.
  store<std::int32_t>("UVUTLF", 4, {2});
  const double six = 6.0;
  ASSERT_EQ(write(377, 1, {1}, &six, &status), 0) << status;
  EXPECT_EQ(stored<double>("UECPRG", 8, 1)[0], 2.0);
  EXPECT_EQ(stored<double>("UVUWID", 8, 1)[0], 4.0);
  // Writing the mode stores it.
  const std::int32_t one = 1;
  ASSERT_EQ(write(376, 1, {1}, &one, &status), 0) << status;
  EXPECT_EQ(stored<std::int32_t>("UVUTLF", 4, 1)[0], 1);

  // A graphic sized by its font: mode 1, state 1, the scale sizes.
  makeSizedGraphic(7, 1, 0);
  kor::put<double>(graphic(7), 64, 0.5);  // the width factor of the font rule
  store<std::int32_t>("UGRPRG", 4, {7});
  storeUnchecked<std::int32_t>("UVUTLF", 4, 3);
  std::int32_t mode = 0, state = 0;
  ASSERT_EQ(read(376, 1, {1}, &mode, &state, &status), 0) << status;
  EXPECT_EQ(mode, 1);
  EXPECT_EQ(state, 1);
}

TEST_F(DerivedRules, ZeroWidthFactorIsRefusedInsteadOfDividedBy) {
  makeSizedGraphic(6, 3, 1.5);
  store<std::int32_t>("UGRPRG", 4, {6});
  store<double>("UECPRG", 8, {1.0});
  storeUnchecked<double>("UVUWID", 8, 0.0);
  storeUnchecked<std::int32_t>("UVUTLF", 4, 0);
  std::int32_t mode = 7, state = 0, status = 0;
  EXPECT_EQ(read(376, 1, {1}, &mode, &state, &status), 1);
  EXPECT_EQ(message().substr(0, 43), "LARGEUR GRAPHISME NULLE,DIVISION IMPOSSIBLE");
  EXPECT_EQ(mode, 7);
  EXPECT_EQ(stored<std::int32_t>("UVUTLF", 4, 1)[0], 0);
}

// ---- Family-7 companions --------------------------------------------------

TEST_F(DerivedRules, ToleranceKindAndModePairs) {
  struct Case {
    std::int32_t code, n;
    std::vector<std::int32_t> list, values;
    std::int32_t ftoleBefore;
    std::vector<std::int32_t> pairBefore, pair;
    std::int32_t ftole, modeRead;
  } cases[] = {
      {161, 1, {1}, {1}, 2, {2, 2}, {1, 1}, 1, 1},
      {161, 1, {1}, {2}, 1, {1, 1}, {2, 1}, 2, 1},
      {289, 2, {1, 2}, {1, 1}, 2, {2, 2}, {1, 1}, 1, 1},
      {289, 2, {1, 2}, {1, 2}, 1, {1, 1}, {1, 2}, 2, 3},
      {290, 1, {2}, {2}, 1, {2, 2}, {1, 1}, 1, 1},
      {290, 1, {2}, {1}, 2, {1, 1}, {2, 1}, 2, 1},
      {290, 1, {2}, {2}, 2, {1, 1}, {2, 2}, 2, 2},
      {290, 1, {2}, {3}, 2, {2, 1}, {1, 2}, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " " + std::to_string(c.values[0]));
    store<std::int32_t>("UFTOLE", 4, {c.ftoleBefore});
    store<std::int32_t>("UMODTO", 4, c.pairBefore);
    std::int32_t status = 0, state = 0;
    ASSERT_EQ(write(c.code, c.n, c.list, c.values.data(), &status), 0) << status;
    EXPECT_EQ(stored<std::int32_t>("UMODTO", 4, 2), c.pair);
    EXPECT_EQ(stored<std::int32_t>("UFTOLE", 4, 1)[0], c.ftole);
    std::int32_t mode = 0;
    ASSERT_EQ(read(290, 1, {2}, &mode, &state, &status), 0);
    EXPECT_EQ(mode, c.modeRead);
  }
}

TEST_F(DerivedRules, DualUnitsAndTheirProtection) {
  struct Case {
    std::int32_t code;
    std::vector<std::int32_t> list, values;
    std::int32_t dual;
    std::vector<std::int32_t> scoredBefore, scored;
    bool refused;
  } cases[] = {
      {167, {1}, {1}, 2, {2, 1}, {2, 2}, false},
      {167, {1}, {1}, 2, {2, 2}, {2, 2}, false},
      {167, {1}, {2}, 1, {2, 1}, {2, 1}, false},
      {278, {1, 2}, {1, 2}, 2, {2, 2}, {1, 2}, false},
      {278, {1, 2}, {1, 2}, 1, {2, 2}, {2, 2}, true},
      {278, {1, 2}, {1, 1}, 2, {2, 2}, {2, 2}, true},
      {278, {1}, {1}, 2, {2, 1}, {2, 1}, true},     // the second as stored
      {278, {1, 2}, {2, 1}, 1, {1, 2}, {2, 1}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " " + std::to_string(c.values[0]));
    store<std::int32_t>("UFDUAL", 4, {c.dual});
    store<std::int32_t>("SCORED", 4, c.scoredBefore);
    std::int32_t status = 0;
    const auto n = static_cast<std::int32_t>(c.list.size());
    EXPECT_EQ(write(c.code, n, c.list, c.values.data(), &status), c.refused ? 1 : 0) << status;
    if (c.refused) {
      EXPECT_EQ(message().substr(0, 24), "PROTECTION CAS ABERRANTS");
    }
    EXPECT_EQ(stored<std::int32_t>("SCORED", 4, 2), c.scored);
  }
}

TEST_F(DerivedRules, SymbolArraysAndLeaderValues) {
  std::int32_t status = 0;
  const double lengths[3] = {1.0, 2.0, 3.0};
  ASSERT_EQ(write(107, 3, {1, 2, 3}, lengths, &status), 0) << status;
  for (const char* name : {"SSYLO1", "SSYLO2", "SSYLO3", "SSYLO4", "SSYLO5", "SSYLO6"}) {
    SCOPED_TRACE(name);
    const std::vector<double> v = stored<double>(name, 8, 3);
    EXPECT_EQ(v, (std::vector<double>{1.0, 2.0, 3.0}));
  }
  // Angles in degrees: occurrences 5 to 13 become 0 in each array that
  // holds reals (SSYAN6 is a 16-bit integer of the standard record).
  store<double>("SSYAN1", 8, std::vector<double>(13, 0.25));
  const double angle = 90;
  ASSERT_EQ(write(108, 1, {1}, &angle, &status), 0) << status;
  for (const char* name : {"SSYAN1", "SSYAN2", "SSYAN3", "SSYAN4", "SSYAN5"}) {
    SCOPED_TRACE(name);
    const std::vector<double> v = stored<double>(name, 8, 13);
    EXPECT_NEAR(v[0], kPi / 2, 1e-4);
    EXPECT_NEAR(v[1], 0.25, 1e-4);
    for (int k = 4; k < 13; ++k) EXPECT_EQ(v[k], 0.0) << k;
  }
  const double leader = 2.5;
  ASSERT_EQ(write(58, 1, {1}, &leader, &status), 0) << status;
  EXPECT_EQ(stored<double>("SLDACA", 8, 5), std::vector<double>(5, 2.5));
  EXPECT_EQ(stored<double>("SLDCLA", 8, 5), std::vector<double>(5, 2.5));
}

// ---- Prefixes, labels and alphanumeric tolerances --------------------------

TEST_F(DerivedRules, BlankPrefixesAndTolerancesAreRefused) {
  store<std::int32_t>("SPGPRF", 4, std::vector<std::int32_t>(22, 3));
  store<std::int32_t>("SPROSU", 4, std::vector<std::int32_t>(22, 1));
  storeText("SLIPRF", 18, 22, std::string(22 * 8, ' '));
  std::int32_t status = 0;
  // A kind that needs a text over a blank text.
  const std::int32_t two = 2;
  EXPECT_EQ(write(235, 1, {4}, &two, &status), 1);
  expectHostMessage(status, 5873);
  EXPECT_EQ(message().substr(0, 27), "ERREUR TEST LIBELLE PREFIXE");
  EXPECT_EQ(stored<std::int32_t>("SPROSU", 4, 22), std::vector<std::int32_t>(22, 1));
  // The text first, then the kind.
  ASSERT_EQ(write(237, 1, {4}, "MAX     ", &status), 0) << status;
  ASSERT_EQ(write(235, 1, {4}, &two, &status), 0) << status;
  EXPECT_EQ(storedText("SLIPRF", 18, 22, 8).substr(24, 8), "MAX     ");
  EXPECT_EQ(write(237, 1, {4}, "        ", &status), 1);
  expectHostMessage(status, 5873);
  std::string text(8, '?');
  std::int32_t state = 0;
  ASSERT_EQ(read(237, 1, {4}, text.data(), &state, &status), 0) << status;
  EXPECT_EQ(text, "MAX     ");
  // A prefix graphic beyond the descriptions; one of 0 names none and its
  // text is taken as a single-byte text.
  store<std::int32_t>("SPGPRF", 4, std::vector<std::int32_t>(22, 99));
  EXPECT_EQ(write(235, 1, {4}, &two, &status), 1);
  expectHostMessage(status, 5792);
  store<std::int32_t>("SPGPRF", 4, std::vector<std::int32_t>(22, 0));
  ASSERT_EQ(write(235, 1, {4}, &two, &status), 0) << status;
  EXPECT_EQ(write(235, 1, {5}, &two, &status), 1);
  expectHostMessage(status, 5873);

  // Alphanumeric tolerances: every label must have a character.
  EXPECT_EQ(write(294, 4, {1, 2, 3, 4}, "A       B               D       ", &status), 1);
  expectHostMessage(status, 5874);
  EXPECT_EQ(message().substr(0, 32), "ERREUR TEST LIBELLE TOL ALPHA-NU");
  ASSERT_EQ(write(294, 4, {1, 2, 3, 4}, "A       B       C       D       ", &status), 0) << status;
  EXPECT_EQ(storedText("UTOLAL", 18, 4, 8), "A       B       C       D       ");
}

TEST_F(DerivedRules, LabelsGoThroughTheirGraphicsFont) {
  store<std::int32_t>("UGRAPH", 4, std::vector<std::int32_t>(12, 3));
  std::int32_t status = 0, state = 0;
  const std::string label = "LABEL TWO       ";
  ASSERT_EQ(write(271, 1, {2}, label.data(), &status), 0) << status;
  std::string back(16, '?');
  ASSERT_EQ(read(271, 1, {2}, back.data(), &state, &status), 0) << status;
  EXPECT_EQ(back, label);
  // A label whose graphic is beyond the descriptions.
  store<std::int32_t>("UGRAPH", 4, std::vector<std::int32_t>(12, 99));
  EXPECT_EQ(write(271, 1, {2}, label.data(), &status), 1);
  expectHostMessage(status, 5792);
  // With no graphic (0) the label reads as stored.
  store<std::int32_t>("UGRAPH", 4, std::vector<std::int32_t>(12, 0));
  back.assign(16, '?');
  ASSERT_EQ(read(271, 1, {2}, back.data(), &state, &status), 0) << status;
  EXPECT_EQ(back, label);
}

// A write that names no occurrence derives nothing: no scale, width factor
// or format is written from the empty table.
TEST_F(DerivedRules, WritesNamingNoOccurrenceChangeNothing) {
  makeSizedGraphic(6, 3, 1.5);
  store<std::int32_t>("UGRPRG", 4, {6});
  storeText("UFACO3", 14, 1, "   2");
  const std::vector<double> labels = stored<double>("UECTEX", 8, 12);
  const double factor = stored<double>("UVUWID", 8, 1)[0];
  for (std::int32_t code : {274, 377, 361}) {
    SCOPED_TRACE(code);
    std::int32_t status = 0;
    const unsigned char nothing[16] = {};
    EXPECT_EQ(write(code, 0, {}, nothing, &status), 0) << status;
  }
  EXPECT_EQ(stored<double>("UECTEX", 8, 12), labels);
  EXPECT_EQ(stored<double>("UVUWID", 8, 1)[0], factor);
  EXPECT_EQ(storedText("UFACO3", 14, 1, 4), "   2");
}

// The character height of a graphic sized by its width factor carries the
// new scale into that factor; a graphic sized otherwise keeps it.
TEST_F(DerivedRules, CharacterHeightOfAWidthSizedGraphicSetsItsWidthFactor) {
  struct Case {
    std::int32_t rule;
    double factorAfter;
  } cases[] = {{3, 2.0}, {1, 0.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    makeSizedGraphic(6, c.rule, 1.5);
    kor::put<double>(graphic(6), 64, 0.5);
    store<std::int32_t>("UGRPRG", 4, {6});
    store<double>("UVUWID", 8, {0.5});
    std::int32_t status = 0;
    const double six = 6.0;
    ASSERT_EQ(write(194, 1, {1}, &six, &status), 0) << status;
    EXPECT_EQ(stored<double>("UECPRG", 8, 1)[0], 2.0);  // 6.0 / 3.0
    EXPECT_EQ(stored<double>("UVUWID", 8, 1)[0], c.factorAfter);
  }
}

}  // namespace
}  // namespace kor::test
