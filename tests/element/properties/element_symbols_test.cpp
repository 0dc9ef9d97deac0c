// Terminator symbols of texts, dimensions and dimension systems: their type
// with the current set's length and angle, their colour, thickness and
// scale, and the allowed types of their family.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <unistd.h>
#include <string>
#include <utility>
#include <vector>

#include "common/failure_report.h"
#include "element/properties/element_properties.h"
#include "host/fixture.h"
#include "host/fixture_blocks.h"
#include "host/fixture_project.h"
#include "paramaccess/paramaccess.h"
#include "tests/element/system_fixture.h"

namespace {

namespace fx = host::fixture;
using kortest::messageText;
using Placed = kortest::SystemMember;
using kortest::SystemWords;
using Symbol = std::pair<int, int>;  // family, position code

struct Attributes {
  std::int32_t own = 0, type = 0, colour = 0, lineType = 0;
  double thickness = 0, length = 0, angle = 0, scale = 0;
};

class ElementSymbols : public kortest::SystemFixture {
 protected:
  // Type 5 of every set the families use: allowed, with its own length
  // and angle; type 6 not allowed; type 13 allowed; type 3's length and
  // angle for type 14. Written into the defaults of a copy of the default
  // project, as these parameters are general.
  void SetUp() override {
    std::string extra;
    for (int set : {1, 3, 5, 6}) {
      const std::string s = std::to_string(set);
      extra += "SSLOG" + s + "(5) = 2\nSSLOG" + s + "(6) = 1\nSSLOG" + s + "(13) = 2\n";
      // Types 11 and 12 allowed in set 3 and set 6 alone, to tell the sets apart.
      extra += "SSLOG" + s + "(11) = " + (set == 6 ? "2" : "1") + "\nSSLOG" + s + "(12) = " +
               (set == 3 ? "2" : "1") + "\n";
      extra += "SSYLO" + s + "(5) = " + std::to_string(7 + set) + "\n";
      extra += "SSYAN" + s + "(5) = " + std::to_string(set) + "\n";
      extra += "SSYLO" + s + "(3) = " + std::to_string(4 + set) + "\n";
      extra += "SSYAN" + s + "(3) = " + "2" + "\n";
    }
    fx::reset();
    fx::installProject(projectWith(extra));
    kortest::loadStandards();
    ASSERT_TRUE(fx::projectMessage().empty()) << fx::projectMessage();
    saveCurrentStandard();
  }
  void TearDown() override { std::filesystem::remove_all(project_); }
  std::string projectWith(const std::string& extra) {
    const std::string shipped = fx::shippedProject("default");
    const auto dir = std::filesystem::temp_directory_path() / ("kor-symbols-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(shipped + "/descriptions.txt", dir / "descriptions.txt",
                               std::filesystem::copy_options::overwrite_existing);
    std::ifstream in(shipped + "/standards.txt");
    std::ostringstream text;
    text << in.rdbuf();
    std::string standards = text.str();
    standards.insert(standards.find("[standard "), extra + "\n");
    std::ofstream(dir / "standards.txt") << standards;
    project_ = dir.string();
    return project_;
  }
  std::string project_;

  static fx::Block symbolBlock(const std::vector<Symbol>& symbols) {
    fx::Block g("GRPHBLOC");
    g.set("GRPHSYMB(1) HEADSYMB(1)", "LNBRSY", static_cast<int>(symbols.size()));
    for (std::size_t r = 0; r < symbols.size(); ++r) {
      const std::string at = "GRPHSYMB(1) ORSYM(" + std::to_string(r + 1) + ") HEADRSYM(1)";
      g.set(at, "LFASYM", symbols[r].first);
      if (symbols[r].second != 0) g.set(at, "LPOPOS", symbols[r].second);
    }
    return g;
  }
  // A text element (class 1) or a dimension (class 2) with SYMBOLS.
  std::int32_t text(const std::vector<Symbol>& symbols) {
    return annotation(5, {{163, symbolBlock(symbols).bytes()}});
  }
  static void giveSymbols(std::int32_t e, const std::vector<Symbol>& symbols) {
    const std::vector<std::uint8_t> bytes = symbolBlock(symbols).bytes();
    fx::putItem(e, 163, bytes.data(), bytes.size());
  }
  std::int32_t dimensionWith(const std::vector<Symbol>& symbols) {
    const std::int32_t e = dimension();
    giveSymbols(e, symbols);
    return e;
  }
  static Attributes attributes(std::int32_t e, std::int32_t symbol) {
    Attributes a;
    std::int32_t status = 0;
    EXPECT_EQ(tcbrgy(&e, &symbol, &a.own, &a.type, &a.thickness, &a.colour, &a.lineType, &a.length,
                     &a.angle, &a.scale, &status),
              0)
        << messageText();
    return a;
  }
  // Every item of the elements, to compare before and after.
  static std::vector<std::vector<std::byte>> items(const std::vector<std::int32_t>& elements) {
    std::vector<std::vector<std::byte>> out;
    for (std::int32_t e : elements)
      for (std::int32_t code : fx::itemCodes(e)) out.push_back(fx::item(e, code));
    return out;
  }
  std::vector<std::int32_t> everyElement() const {
    std::vector<std::int32_t> all = members_;
    if (head_ != 0) all.push_back(head_);
    return all;
  }
  static std::int32_t setType(std::int32_t e, std::int32_t symbol, std::int32_t type,
                              std::int32_t* allowed) {
    std::int32_t status = -1;
    return tcgmse(&e, &symbol, &type, allowed, &status);
  }
  static std::int32_t setAll(std::int32_t e, std::int32_t symbol, std::int32_t type,
                             std::int32_t colour, double thickness, double scale) {
    std::int32_t status = -1;
    return tcgmss(&e, &symbol, &type, &colour, &thickness, &scale, nullptr, &status);
  }
  static std::int32_t lexsym(std::int32_t head, std::int32_t k) {
    const std::int32_t type = 4, one = 1;
    std::int32_t v = -1, status = 0;
    EXPECT_EQ(tcbrue(&head, "LEXSYM", &type, &one, &k, &v, &status, 6), 0);
    return v;
  }
  // A type-1 system of three members on sides 1, 2, 1, each with end
  // symbols at codes 1 and 2; LSYNO3 names code 1 for side 1, 2 for side 2.
  std::int32_t simpleSystem() {
    SystemWords w;
    w.type = 1;
    w.symbolSides[0] = 1;
    w.symbolSides[1] = 2;
    const std::int32_t head = system({{1, 1}, {1, 2}, {2, 1}}, w);
    for (std::int32_t m : members_) giveSymbols(m, {{4, 1}, {4, 2}});
    return head;
  }
  // A type-3 system whose side-1 members in chain order are on lines 2, 1,
  // 3: in line order member 2, member 1, member 3.
  std::int32_t chainedSystem() {
    SystemWords w;
    w.type = 3;
    const std::int32_t head = system({{2, 1, 0}, {1, 1, 0}, {3, 1, 0}}, w);
    for (std::int32_t m : members_) giveSymbols(m, {{2, 1}, {2, 2}});
    return head;
  }
};

TEST_F(ElementSymbols, TypeChangeReachesTheSymbolsOfEachKindOfElement) {
  struct Changed {
    int element;  // 0 the element itself, k member k
    std::int32_t symbol;
  };
  struct Case {
    const char* what;
    std::int32_t symbol;
    int set;
    std::vector<Changed> changed, unchanged;
  };
  // Text: index 2. Dimension: position code 7 among (2, 7) is symbol 2. S1:
  // each member's symbol at its side's code. S3 line 2: the end-2 symbol of
  // the second member in line order (member 1), the end-1 symbol of the
  // third (member 3).
  const std::vector<std::pair<Case, std::function<std::int32_t()>>> cases = {
      {{"text", 2, 1, {{0, 2}}, {{0, 1}}}, [&] { return text({{1, 1}, {1, 2}}); }},
      {{"dimension", 7, 1, {{0, 2}}, {{0, 1}}}, [&] { return dimensionWith({{1, 2}, {1, 7}}); }},
      {{"dimension, family 3", 2, 5, {{0, 1}}, {{0, 2}}}, [&] { return dimensionWith({{3, 2}, {3, 7}}); }},
      {{"S1 head", 0, 3, {{1, 1}, {2, 2}, {3, 1}}, {{1, 2}, {2, 1}, {3, 2}}},
       [&] { return simpleSystem(); }},
      {{"S3 head", 2, 6, {{1, 2}, {3, 1}}, {{1, 1}, {2, 1}, {2, 2}, {3, 2}}},
       [&] { return chainedSystem(); }},
  };
  for (const auto& [c, make] : cases) {
    SCOPED_TRACE(c.what);
    const std::int32_t e = make();
    auto at = [&](int k) { return k == 0 ? e : member(k); };
    std::vector<Attributes> before;
    for (const Changed& u : c.unchanged) before.push_back(attributes(at(u.element), u.symbol));
    std::int32_t allowed = 0;
    ASSERT_EQ(setType(e, c.symbol, 5, &allowed), 0) << messageText();
    EXPECT_EQ(allowed, 2);
    for (const Changed& ch : c.changed) {
      const Attributes a = attributes(at(ch.element), ch.symbol);
      EXPECT_EQ(a.type, 5) << ch.element << " " << ch.symbol;
      EXPECT_NEAR(a.length, 7 + c.set, 1e-6);
      EXPECT_NEAR(a.angle, c.set, 1e-5);
    }
    for (std::size_t k = 0; k < c.unchanged.size(); ++k) {
      const Attributes a = attributes(at(c.unchanged[k].element), c.unchanged[k].symbol);
      EXPECT_EQ(a.type, before[k].type) << c.unchanged[k].element << " " << c.unchanged[k].symbol;
      EXPECT_DOUBLE_EQ(a.length, before[k].length);
    }
  }
}

TEST_F(ElementSymbols, ChainedHeadMarksItsLineAndTheReadEntryWritesNothing) {
  const std::int32_t head = chainedSystem();
  // Line 2 is the member record 1 in chain order.
  const auto before = items(everyElement());
  std::int32_t colour = -1, status = -1;
  double thickness = -1, scale = -1;
  const std::int32_t line = 2;
  ASSERT_EQ(tcglsy2(&head, &line, &colour, &thickness, &scale, &status), 0) << messageText();
  EXPECT_EQ(items(everyElement()), before);
  // The last symbol found: member 3's end-1 symbol.
  const Attributes last = attributes(member(3), 1);
  EXPECT_EQ(colour, last.colour);
  EXPECT_DOUBLE_EQ(thickness, last.thickness);
  EXPECT_DOUBLE_EQ(scale, last.scale);

  ASSERT_EQ(setAll(head, 2, 14, 5, 0.7, 1.5), 0) << messageText();
  EXPECT_EQ(lexsym(head, 1), 1);
  EXPECT_EQ(lexsym(head, 2), 0);
  for (const auto& [k, s] : {std::pair{1, 2}, std::pair{3, 1}}) {
    const Attributes a = attributes(member(k), s);
    EXPECT_EQ(a.type, 14);
    EXPECT_EQ(a.colour, 5);
    EXPECT_NEAR(a.thickness, 0.7, 1e-6);
    EXPECT_NEAR(a.scale, 1.5, 1e-6);
    // Type 14 takes type 3's length and angle (set 6 for a chained head).
    EXPECT_NEAR(a.length, 4 + 6, 1e-6);
    EXPECT_NEAR(a.angle, 2, 1e-5);
  }
}

TEST_F(ElementSymbols, RefusalsLeaveEveryElementAsItWas) {
  struct Case {
    const char* what;
    std::function<std::int32_t()> make;
    std::function<std::int32_t(std::int32_t)> call;
    const char* message;
  };
  std::int32_t allowed = 0;
  const std::vector<Case> cases = {
      {"position code not held", [&] { return dimensionWith({{1, 2}, {1, 7}}); },
       [&](std::int32_t e) { return setType(e, 5, 5, &allowed); }, "SYMBOLE NON TROUVE"},
      {"last line of a chained system", [&] { return chainedSystem(); },
       [&](std::int32_t e) { return setAll(e, 3, 5, 1, 0.5, 1.0); }, "SYMBOLE SYSTEME"},
      {"stacked system",
       [&] {
         SystemWords w;
         w.type = 2;
         return system({{1, 1}, {2, 1}}, w);
       },
       [&](std::int32_t e) { return setType(e, 1, 5, &allowed); }, "SYSTEME EMPILE"},
      {"a note's terminator (family 6)", [&] { return text({{6, 0}}); },
       [&](std::int32_t e) { return setType(e, 1, 5, &allowed); }, "FAMILLE DE SYMBOLE HORS LIMITES"},
      {"type 14 for the type change", [&] { return text({{1, 1}}); },
       [&](std::int32_t e) { return setType(e, 1, 14, &allowed); }, "TYPE DE SYMBOLE HORS LIMITES"},
      {"type 15", [&] { return text({{1, 1}}); },
       [&](std::int32_t e) { return setAll(e, 1, 15, 1, 0.5, 1.0); }, "TYPE DE SYMBOLE HORS LIMITES"},
      {"type -1", [&] { return text({{1, 1}}); },
       [&](std::int32_t e) { return setAll(e, 1, -1, 1, 0.5, 1.0); }, "TYPE DE SYMBOLE HORS LIMITES"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    members_.clear();
    head_ = 0;
    const std::int32_t e = c.make();
    std::vector<std::int32_t> all = everyElement();
    all.push_back(e);
    const auto before = items(all);
    EXPECT_EQ(c.call(e), 1);
    EXPECT_EQ(messageText(), c.message);
    EXPECT_EQ(kor::lastErrorNumber(), 1);
    EXPECT_EQ(items(all), before);
  }
}

TEST_F(ElementSymbols, AllowedFlagsTypeZeroAndATypeNotAllowed) {
  const std::int32_t e = text({{1, 1}});
  std::int32_t allowed = 0;
  // Type 6 is not allowed: answered, nothing changes.
  const auto before = items({e});
  ASSERT_EQ(setType(e, 1, 6, &allowed), 0);
  EXPECT_EQ(allowed, 1);
  EXPECT_EQ(items({e}), before);
  // Type 0 after a change to type 5: type 0 with length and angle 0, not
  // the length the previous change used.
  ASSERT_EQ(setType(e, 1, 5, &allowed), 0);
  ASSERT_EQ(setType(e, 1, 0, &allowed), 0) << messageText();
  EXPECT_EQ(allowed, 2);
  const Attributes a = attributes(e, 1);
  EXPECT_EQ(a.type, 0);
  EXPECT_DOUBLE_EQ(a.length, 0);
  EXPECT_DOUBLE_EQ(a.angle, 0);

  // The flags of a type-1 head are set 3's, of a type-3 head set 6's.
  for (const auto& [type, set] : {std::pair{1, 3}, std::pair{3, 6}}) {
    SCOPED_TRACE(type);
    SystemWords w;
    w.type = type;
    const std::int32_t head = system({{1, 1}, {2, 1}}, w);
    std::array<std::int32_t, 14> flags{};
    flags.fill(-9);
    const std::int32_t symbol = 1;
    std::int32_t status = -1;
    ASSERT_EQ(tcglas(&head, &symbol, flags.data(), &status), 0) << messageText();
    EXPECT_EQ(flags[4], 2);
    EXPECT_EQ(flags[5], 1);
    EXPECT_EQ(flags[10], set == 6 ? 2 : 1);
    EXPECT_EQ(flags[11], set == 3 ? 2 : 1);
    EXPECT_EQ(flags[12], 2);
    EXPECT_EQ(flags[13], -9);  // 13 values only
    std::array<std::int32_t, 13> again{};
    ASSERT_EQ(tcglas2(&head, &symbol, again.data(), &status), 0);
    EXPECT_TRUE(std::equal(again.begin(), again.end(), flags.begin()));
  }
}

TEST_F(ElementSymbols, SixteenMembersTakeAWorkArea) {
  // Each member's symbol reads and writes take their own areas: a further
  // member adds as many, the 16th also the area of the member list.
  SystemWords w;
  w.type = 1;
  w.symbolSides[0] = 1;
  std::vector<long> calls;
  for (int members : {14, 15, 16}) {
    SCOPED_TRACE(members);
    std::vector<Placed> placed;
    for (int k = 1; k <= members; ++k) placed.push_back({k, 1});
    const std::int32_t head = system(placed, w);
    for (std::int32_t m : members_) giveSymbols(m, {{4, 1}});
    const long before = fx::callCount("altes");
    std::int32_t allowed = 0;
    ASSERT_EQ(setType(head, 0, 5, &allowed), 0) << messageText();
    calls.push_back(fx::callCount("altes") - before);
    EXPECT_EQ(attributes(member(members), 1).type, 5);
  }
  const long perMember = calls[1] - calls[0];
  EXPECT_EQ(calls[2] - calls[1], perMember + 1);
}

TEST_F(ElementSymbols, AFailedWriteOnASystemLeavesEveryMemberAsItWas) {
  for (int nth = 1; nth <= 3; ++nth) {
    for (bool chained : {false, true}) {
      SCOPED_TRACE(std::to_string(nth) + (chained ? " chained" : " simple"));
      const std::int32_t head = chained ? chainedSystem() : simpleSystem();
      const auto before = items(everyElement());
      fx::refuse("moddes", nth);
      std::int32_t allowed = 0;
      const std::int32_t result = chained ? setAll(head, 2, 5, 3, 0.4, 2.0) : setType(head, 0, 5, &allowed);
      // The chained change writes LEXSYM and two symbols, the simple one three.
      EXPECT_EQ(result, 1);
      EXPECT_EQ(items(everyElement()), before);
    }
  }
}

}  // namespace
