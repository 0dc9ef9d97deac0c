#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "context/context.h"
#include "context/open_annotation.h"
#include "host/fixture.h"
#include "host/fixture_project.h"
#include "host/stannor.h"
#include "host/syrcom.h"
#include "tests/current_set.h"
#include "context/open_blocks.h"
#include "context/standards_table.h"

namespace {

namespace fx = host::fixture;

void load() {
  const std::int32_t one = 1, zero = 0;
  std::int32_t status = 0;
  ASSERT_EQ(tctprj(&one, &zero, &status), 0);
}

std::string message() { return std::string(kor::trimmed(kor::messageArea(), kor::kMessageLength)); }

std::int32_t count(std::int32_t family) {
  std::int32_t n = -1, status = 0;
  EXPECT_EQ(tcblfd(&family, &n, &status), 0);
  return n;
}

std::int32_t numberOf(const char* name, std::int32_t family) {
  std::int32_t found = 0, number = 0, status = 0;
  EXPECT_EQ(tcbxfd(kor::padded(name, 16).c_str(), &family, &found, &number, &status, 16), 0);
  return found == 2 ? number : 0;
}

using AddFn = std::int32_t (*)(const std::int32_t*, const char*, const std::int32_t*, unsigned char*,
                               std::int32_t*, std::int32_t*, std::size_t);

std::int32_t add(AddFn fn, std::int32_t family, const char* name, std::vector<unsigned char>& entry,
                 std::int32_t* number) {
  const std::int32_t mode = 1;
  std::int32_t status = 0;
  return fn(&family, kor::padded(name, 16).c_str(), &mode, entry.data(), number, &status, 16);
}

std::vector<unsigned char> tolerance(int kind, int type, int variant, int first = 0, int second = 0) {
  std::vector<unsigned char> e(312, 0);
  e[17] = static_cast<unsigned char>(kind);
  e[22] = static_cast<unsigned char>(type);
  e[23] = static_cast<unsigned char>(variant);
  kor::put<std::int32_t>(e.data(), 244, first);
  kor::put<std::int32_t>(e.data(), 292, second);
  return e;
}

using kor::test::newCurrentSet;

TEST(DescriptionDictionary, ReadByNameAndFamilyFiveReadsTolerances) {
  load();
  std::vector<unsigned char> buffer(312, 0xEE);
  const std::int32_t mode = 2;
  for (std::int32_t family : {4, 5}) {
    SCOPED_TRACE(family);
    std::int32_t number = 0, status = 0;
    EXPECT_EQ(tcbacd(&family, kor::padded("TOL+INC_NUM2", 16).c_str(), &mode, buffer.data(), &number, &status,
                     16),
              0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer.data()), 16), kor::padded("TOL+INC_NUM2", 16));
    EXPECT_EQ(buffer[17], 2);
    EXPECT_EQ(kor::get<std::int32_t>(buffer.data(), 244), 1);
  }
  std::int32_t number = 0, status = 0, family = 1;
  EXPECT_EQ(tcbacd(&family, kor::padded("NO-SUCH", 16).c_str(), &mode, buffer.data(), &number, &status, 16), 1);
  EXPECT_EQ(message(), "DESCRIPTION NO-SUCH          NON TROUVEE");
  family = 6;
  EXPECT_EQ(tcbacd(&family, "X", &mode, buffer.data(), &number, &status, 1), 1);
  EXPECT_EQ(message(), "TYPE DE DESCRIPTION ERRONNE");
  family = 1;
  const std::int32_t badMode = 3;
  EXPECT_EQ(tcbacd(&family, "X", &badMode, buffer.data(), &number, &status, 1), 1);
  EXPECT_EQ(message(), "MODE LECTURE/ECRITURE ERRONNE");
}

TEST(DescriptionDictionary, AddedFrameKeepsTheOtherTablesAndCountsConsistent) {
  load();
  const std::int32_t frames = count(1), tolerances = count(4), graphics = count(3);
  std::vector<unsigned char> frame(64, 0);
  frame[17] = 1;
  frame[22] = 2;
  frame[34] = 7;
  std::int32_t number = 0;
  ASSERT_EQ(add(tcbac2, 1, "MY-FRAME", frame, &number), 0);
  EXPECT_EQ(number, frames + 1);
  EXPECT_EQ(count(1), frames + 1);
  EXPECT_EQ(count(4), tolerances);
  EXPECT_EQ(count(3), graphics);
  EXPECT_EQ(numberOf("MY-FRAME", 1), number);
  std::int32_t type = 0, second = 0, status = 0;
  EXPECT_EQ(tcbren(kor::padded("MY-FRAME", 16).c_str(), &type, &second, &status, 16), 0);
  EXPECT_EQ(type, 2);
  EXPECT_EQ(second, 7);
  // The tolerance table behind the frames moved whole.
  std::int32_t simpleType = 0, kind = 0, value = 0, pair[2] = {};
  EXPECT_EQ(tcbrtl(kor::padded("TOL+INC_NUM2", 16).c_str(), &simpleType, &kind, &value, pair, &status, 16), 0);
  EXPECT_EQ(kind, 2);
  EXPECT_EQ(pair[0], 1);
  EXPECT_EQ(pair[1], 2);
  EXPECT_EQ(numberOf("DIN_NUM2", 4), 3);
  EXPECT_EQ(fx::liveWorkAreas(), 0u);

  // The same name once blank-padded is refused and nothing changes.
  ASSERT_EQ(add(tcbac2, 1, "MY-FRAME        ", frame, &number), 1);
  EXPECT_EQ(message(), "LA DESCRIPTION EXISTE DEJA");
  EXPECT_EQ(count(1), frames + 1);
}

TEST(DescriptionDictionary, CompositeToleranceTypeRule) {
  load();
  // A simple tolerance of type 4 to pair with.
  std::vector<unsigned char> four = tolerance(1, 4, 1);
  std::int32_t typeFour = 0;
  ASSERT_EQ(add(tcbac2, 4, "TOL-TYPE4", four, &typeFour), 0);
  const std::int32_t tol = numberOf("TOL_NUM2", 4), inc = numberOf("INC_NUM2", 4), din = numberOf("DIN_NUM2", 4);
  struct Case {
    std::int32_t first, second;
    bool accepted;
  };
  const Case cases[] = {{tol, tol, false}, {tol, inc, true}, {din, tol, true}, {din, typeFour, false}};
  int made = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + "/" + std::to_string(c.second));
    const std::int32_t before = count(4);
    std::vector<unsigned char> e = tolerance(2, 0, 0, c.first, c.second);
    std::int32_t number = 0;
    const std::string name = "COMPOSITE-" + std::to_string(++made);
    EXPECT_EQ(add(tcbac2, 5, name.c_str(), e, &number), c.accepted ? 0 : 1);
    EXPECT_EQ(count(4), before + (c.accepted ? 1 : 0));
    if (!c.accepted) {
      EXPECT_EQ(message(), "DESCRIPTIONS SIMPLES DE TYPES NON AUTORISES");
    }
  }
  // tcbac3 gives the rank among the composites: the default project holds
  // one and two were added above.
  std::vector<unsigned char> e = tolerance(2, 0, 0, tol, inc);
  std::int32_t rank = 0;
  ASSERT_EQ(add(tcbac3, 5, "COMPOSITE-RANK", e, &rank), 0);
  EXPECT_EQ(rank, 4);
  // A simple number the table does not hold is refused.
  e = tolerance(2, 0, 0, tol, 999);
  EXPECT_EQ(add(tcbac2, 5, "COMPOSITE-BAD", e, &rank), 1);
}

TEST(DescriptionDictionary, AddSavesIntoTheProjectAndAReloadFindsIt) {
  newCurrentSet();
  load();
  std::int32_t status = 0;
  const std::int32_t one = 1;
  ASSERT_EQ(tctjbm(&one, &status), 0);  // the project element
  ASSERT_EQ(status, 0);
  std::vector<unsigned char> frame(64, 0);
  frame[17] = 1;
  frame[22] = 1;
  std::int32_t number = 0;
  ASSERT_EQ(add(tcbacd, 1, "SAVED-FRAME", frame, &number), 0);
  std::vector<unsigned char> composite = tolerance(2, 0, 0, 1, 2);
  ASSERT_EQ(add(tcbacd, 5, "SAVED-COMPOSITE", composite, &number), 0);
  EXPECT_EQ(fx::liveWorkAreas(), 0u);

  fx::unloadStandards();
  load();
  EXPECT_NE(numberOf("SAVED-FRAME", 1), 0);
  EXPECT_EQ(numberOf("SAVED-COMPOSITE", 4), number);
}

TEST(DescriptionDictionary, AddWithoutAProjectElementReportsTheSave) {
  newCurrentSet();
  load();
  std::vector<unsigned char> frame(64, 0);
  std::int32_t number = 0;
  EXPECT_EQ(add(tcbacd, 1, "UNSAVED", frame, &number), 1);
  EXPECT_EQ(message(), "ERREUR TCTJBM");
}

TEST(DescriptionDictionary, CountAndLookupRefuseOtherFamilies) {
  load();
  std::int32_t family = 0, n = 0, status = 0, found = 0;
  EXPECT_EQ(tcblfd(&family, &n, &status), 1);
  EXPECT_EQ(message(), "TYPE DE DESCRIPTION NON COMPRIS ENTRE 1 ET 4");
  family = 5;
  EXPECT_EQ(tcbxfd("X", &family, &found, &n, &status, 1), 1);
  family = 1;
  EXPECT_EQ(tcbxfd("NONE", &family, &found, &n, &status, 4), 0);
  EXPECT_EQ(found, 1);
}

TEST(DescriptionDictionary, LibraryLoadReport) {
  struct Case {
    std::int32_t status;
    const char* text;
  };
  for (const Case& c : {Case{32, "ERREUR OUVERTURE FICHIER PRJ"}, Case{37, "ERREUR OUVERTURE MEMBRE STANDARD"},
                        Case{38, "ERREUR OUVERTURE MEMBRE DESCRIPTION"}, Case{41, "ERREUR TCTREA"}}) {
    SCOPED_TRACE(c.status);
    fx::failProject(c.status);
    std::int32_t status = -1;
    tcbxpr(&status);
    EXPECT_EQ(message(), c.text);
  }
}

// ---- fields -----------------------------------------------------------------

TEST(DescriptionFields, GraphicFieldsAndSwitches) {
  load();
  char font[8];
  double a = -1, b = -1, m2a = -1, m2b = -1, height = -1, factor = -1, width = -1, m2c = -1;
  std::int32_t mode = 0, rule = 0, status = 0;
  ASSERT_EQ(tcbrgp(kor::padded("ISO-TEXT-3.5", 16).c_str(), font, &b, &a, &mode, &m2a, &m2b, &height, &rule,
                   &factor, &width, &m2c, &status, 16, 8),
            0);
  EXPECT_EQ(std::string(font, 8), "QXUS    ");
  EXPECT_EQ(mode, 1);
  EXPECT_DOUBLE_EQ(height, 3.5);
  EXPECT_EQ(rule, 1);
  EXPECT_DOUBLE_EQ(factor, 0.8);
  ASSERT_EQ(tcbrgp(kor::padded("ANSI-TEXT-3.0", 16).c_str(), font, &b, &a, &mode, &m2a, &m2b, &height, &rule,
                   &factor, &width, &m2c, &status, 16, 8),
            0);
  EXPECT_EQ(mode, 2);
  EXPECT_DOUBLE_EQ(m2a, 3.0);
  EXPECT_DOUBLE_EQ(m2b, 2.4);
  EXPECT_DOUBLE_EQ(m2c, 0.5);
  std::int32_t s1 = 0, s2 = 0;
  ASSERT_EQ(tcbegp(kor::padded("ISO-TEXT-3.5", 16).c_str(), nullptr, &s1, &s2, &a, &b, &status, 16), 0);
  EXPECT_EQ(s1, 2);
  EXPECT_EQ(s2, 1);
  EXPECT_EQ(tcbegp(kor::padded("NONE", 16).c_str(), nullptr, &s1, &s2, &a, &b, &status, 16), 1);
}

TEST(DescriptionFields, FrameGraphicKindMustBeOne) {
  load();
  std::vector<unsigned char> frame(64, 0);
  frame[17] = 2;
  frame[22] = 3;
  std::int32_t number = 0, type = -1, second = -1, status = 0;
  ASSERT_EQ(add(tcbac2, 1, "KIND-TWO", frame, &number), 0);
  EXPECT_EQ(tcbren(kor::padded("KIND-TWO", 16).c_str(), &type, &second, &status, 16), 1);
  EXPECT_EQ(message(), "MAUVAIS TYPE DE GRAPH. D ENCADREMENT");
  EXPECT_EQ(tcbren(kor::padded("*ISO-DATUMTARGET", 16).c_str(), &type, &second, &status, 16), 0);
  EXPECT_EQ(type, 1);
  EXPECT_EQ(second, 0);
}

TEST(DescriptionFields, ToleranceByNameAndByNumber) {
  load();
  std::int32_t simpleType = -1, kind = 0, value = -1, pair[2] = {9, 9}, status = 0;
  ASSERT_EQ(tcbrtl(kor::padded("DIN_NUM2", 16).c_str(), &simpleType, &kind, &value, pair, &status, 16), 0);
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(simpleType, 3);
  EXPECT_EQ(pair[0], 0);
  EXPECT_EQ(pair[1], 0);

  // Codes of type/variant pairs; a pair without a code gives 0.
  struct Case {
    int type, variant, code;
  };
  const Case cases[] = {{1, 1, 1}, {1, 2, 2}, {2, 1, 3}, {2, 2, 4}, {3, 1, 5}, {3, 2, 5}, {4, 1, 6}, {4, 2, 7},
                        {4, 3, 0}};
  int made = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.variant));
    std::vector<unsigned char> e = tolerance(1, c.type, c.variant);
    std::int32_t number = 0;
    ASSERT_EQ(add(tcbac2, 4, ("CODE-" + std::to_string(++made)).c_str(), e, &number), 0);
    char name[16];
    pair[0] = pair[1] = -7;
    ASSERT_EQ(tcbtdt(&number, name, pair, &status, 16), 0);
    EXPECT_EQ(pair[0], c.code);
    EXPECT_EQ(pair[1], 0);
  }
  const std::int32_t composite = numberOf("TOL+INC_NUM2", 4);
  char name[16];
  ASSERT_EQ(tcbtdt(&composite, name, pair, &status, 16), 0);
  EXPECT_EQ(std::string(name, 16), kor::padded("TOL+INC_NUM2", 16));
  EXPECT_EQ(pair[0], 1);
  EXPECT_EQ(pair[1], 2);
  const std::int32_t beyond = count(4) + 1;
  EXPECT_EQ(tcbtdt(&beyond, name, pair, &status, 16), 1);
  EXPECT_EQ(message(), "DESCRIPTION INEXISTANTE TCBTDT");
}

// An open annotation whose tolerance records have the given types.
void openTolerances(const std::vector<int>& types) {
  std::vector<unsigned char> block(8 + 16 * types.size(), 0);
  kor::put<std::int16_t>(block.data(), 4, static_cast<std::int16_t>(types.size()));
  for (std::size_t j = 0; j < types.size(); ++j) block[8 + 16 * j + 4] = static_cast<unsigned char>(types[j]);
  const std::int32_t e = fx::createElement(37, 1);
  fx::putItem(e, 164, block.data(), block.size());
  kor::ctx::BlockOffsetMap& map = kor::ctx::blockOffsetMap();
  map.valu = kor::ctx::DataPosition::ofBase(fx::itemBase(e, 164));
  map.valuBytes = static_cast<std::int64_t>(block.size());
  kor::ctx::openBlocks().valu = true;
  map.toleranceCount = static_cast<std::int32_t>(types.size());
  for (std::size_t j = 0; j < types.size(); ++j) {
    map.toleranceRecord[j] = map.valu.byte + 8 + 16 * static_cast<std::int64_t>(j);
    map.toleranceRecordBytes[j] = 16;
  }
}

TEST(DescriptionFields, SimpleToleranceOfAComposite) {
  load();
  const std::int32_t composite = numberOf("TOL+INC_NUM2", 4);
  const std::int32_t simple = numberOf("DIN_NUM2", 4);
  struct Case {
    std::vector<int> earlier;
    std::int16_t a, b;
    std::int32_t choice, number;
  };
  const Case cases[] = {
      {{1, 7}, 3, 8, 1, 1},  {{1, 10}, 3, 8, 2, 2}, {{}, 1, 8, 1, 1},  {{4}, 2, 3, 2, 2},
      {{8}, 2, 3, 1, 1},     {{15}, 2, 9, 2, 2},    {{8}, 2, 20, 2, 2}, {{1, 10}, 2, 8, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "a " << c.a << " b " << c.b);
    std::vector<int> types = c.earlier;
    types.push_back(c.b);
    openTolerances(types);
    std::int32_t number = -1, choice = -1, status = 0;
    ASSERT_EQ(tcbude(nullptr, &c.a, &c.b, &composite, &number, &choice, &status), 0);
    EXPECT_EQ(choice, c.choice);
    EXPECT_EQ(number, c.number);
  }
  const std::int16_t a = 1, b = 1;
  std::int32_t number = -1, choice = -1, status = 0;
  ASSERT_EQ(tcbude(nullptr, &a, &b, &simple, &number, &choice, &status), 0);
  EXPECT_EQ(choice, 0);
  EXPECT_EQ(number, simple);
  // A composite naming no simple tolerance (0) is refused.
  std::vector<unsigned char> e = tolerance(2, 0, 0, 1, 2);
  std::int32_t made = 0;
  ASSERT_EQ(add(tcbac2, 5, "ZERO-SECOND", e, &made), 0);
  kor::put<std::int32_t>(kor::ctx::descriptionTable(4).entry(made), 244, 0);
  EXPECT_EQ(tcbude(nullptr, &a, &b, &made, &number, &choice, &status), 1);
  EXPECT_EQ(message(), "DESCRIPTION INEXISTANTE");
  const std::int32_t zero = 0;
  EXPECT_EQ(tcbude(nullptr, &a, &b, &zero, &number, &choice, &status), 1);
}

TEST(DescriptionFields, ReservedFrames) {
  load();
  std::int32_t frame = -1, status = 0;
  double value = -1;
  char name[16], base[16];
  std::int32_t iso = 0, ansi = 0;
  for (std::int32_t k = 1; k <= 4; ++k) {
    std::int32_t st = 0;
    tcbsnm(&k, name, base, &st, 16, 16);
    if (kor::equalsPadded(base, 16, "ANSI")) ansi = k;
    else iso = k;
  }
  ASSERT_NE(iso, 0);
  ASSERT_NE(ansi, 0);
  struct Case {
    std::int32_t standard, kind;
    const char* name;
  };
  const Case cases[] = {{iso, 1, "*ISO-DATUMTARGET"}, {ansi, 1, "*ANS-DATUMTARGET"},
                        {iso, 2, "*ISO-DATUMFEATUR"}, {ansi, 2, "*ANS-DATUMFEATUR"},
                        {ansi, 4, "*ISO-FEATURECTRL"}, {iso, 5, "*ISO-COMPOSIFEAT"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(tcbuen(&c.standard, &c.kind, &frame, &value, &status), 0);
    EXPECT_EQ(frame, numberOf(c.name, 1));
    EXPECT_DOUBLE_EQ(value, c.kind == 1 ? 6.0 : 0.0);
  }
  const std::int32_t two = 2, kind2 = 2, one = 1;
  ASSERT_EQ(tcbuef(&iso, &kind2, &two, &frame, &value, &status), 0);
  EXPECT_EQ(frame, numberOf("*ANS-DATUMFEATUR", 1));
  ASSERT_EQ(tcbuef(&ansi, &kind2, &one, &frame, &value, &status), 0);
  EXPECT_EQ(frame, numberOf("*ISO-DATUMFEATUR", 1));
  const std::int32_t three = 3;
  EXPECT_EQ(tcbuen(&iso, &three, &frame, &value, &status), 1);
  EXPECT_EQ(message(), "TYPE DE DESCRIPTION INCORRECT");
  EXPECT_EQ(frame, 0);
  const std::int32_t none = 99;
  EXPECT_EQ(tcbuen(&none, &one, &frame, &value, &status), 1);
  EXPECT_EQ(message(), "ERREUR TCBSNM");
}

TEST(DescriptionFields, TextSizeRules) {
  load();
  syrcom::toler[syrcom::baseT() + 13] = 2.0;  // model unit
  std::int32_t mode = 0, rule = 0, status = 0;
  double height = 0, width = 0, ratio = 0;
  const std::int32_t factorRule = numberOf("ISO-TEXT-3.5", 3);
  ASSERT_EQ(tcbulr(&factorRule, &mode, &height, &width, &rule, &ratio, &status), 0);
  EXPECT_EQ(mode, 1);
  EXPECT_EQ(rule, 1);
  EXPECT_DOUBLE_EQ(ratio, 1 / 0.8);
  EXPECT_DOUBLE_EQ(height, 3.5 / 2);
  EXPECT_DOUBLE_EQ(width, 2.8 / 2);
  const std::int32_t modeTwo = numberOf("ANSI-TEXT-3.0", 3);
  ASSERT_EQ(tcbulr(&modeTwo, &mode, &height, &width, &rule, &ratio, &status), 0);
  EXPECT_EQ(mode, 2);
  EXPECT_DOUBLE_EQ(height, 1.5);

  // A width of 0 (rule 3 with no width, rule 1 with factor 0) is refused.
  for (int r : {1, 3}) {
    SCOPED_TRACE(r);
    std::vector<unsigned char> g(80, 0);
    std::memcpy(g.data() + 16, "QXUS    ", 8);
    g[47] = 1;
    kor::put<double>(g.data(), 48, 3.0);
    g[56] = static_cast<unsigned char>(r);
    std::int32_t number = 0;
    ASSERT_EQ(add(tcbac2, 3, ("ZERO-WIDTH-" + std::to_string(r)).c_str(), g, &number), 0);
    ratio = -1;
    EXPECT_EQ(tcbulr(&number, &mode, &height, &width, &rule, &ratio, &status), 1);
    EXPECT_EQ(ratio, -1);
  }
  // Rule 3 takes the stored width; another rule the font's size pair.
  std::vector<unsigned char> g(80, 0);
  std::memcpy(g.data() + 16, "QXUS    ", 8);
  g[47] = 1;
  kor::put<double>(g.data(), 48, 3.0);
  g[56] = 3;
  kor::put<double>(g.data(), 72, 1.5);
  std::int32_t number = 0;
  ASSERT_EQ(add(tcbac2, 3, "WIDTH-RULE", g, &number), 0);
  ASSERT_EQ(tcbulr(&number, &mode, &height, &width, &rule, &ratio, &status), 0);
  EXPECT_DOUBLE_EQ(ratio, 2.0);
  EXPECT_DOUBLE_EQ(width, 0.75);
  g[56] = 2;
  ASSERT_EQ(add(tcbac2, 3, "FONT-RULE", g, &number), 0);
  ASSERT_EQ(tcbulr(&number, &mode, &height, &width, &rule, &ratio, &status), 0);
  EXPECT_DOUBLE_EQ(width, 3.0 * 44 / 60 / 2);  // the font's sizes 60 and 44
}

TEST(DescriptionFields, FontFlagsOfEveryGraphic) {
  load();
  const std::int32_t graphics = count(3);
  std::int32_t mode = 1, n = 0, status = 0;
  ASSERT_EQ(tcbkix(&mode, &n, nullptr, nullptr, &status, 0), 0);
  EXPECT_EQ(n, graphics);
  std::vector<std::int32_t> flags(2 * graphics, -1);
  std::vector<char> fonts(8 * graphics, '?');
  mode = 2;
  ASSERT_EQ(tcbkix(&mode, &n, flags.data(), fonts.data(), &status, fonts.size()), 0);
  EXPECT_EQ(std::string(fonts.data(), 8), "QXIS    ");
  for (std::int32_t k = 0; k < graphics; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(flags[2 * k], 0);      // the font record's flag is set
    EXPECT_EQ(flags[2 * k + 1], 0);  // single-byte fonts
  }
}

}  // namespace
