// Parameters by name: the lookup, the checks of the by-name entries, the
// propagation into the current arrays and the engine's small services.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "blockstore/blockstore.h"
#include "context/descriptions.h"
#include "tests/userprog/engine_fixture.h"
#include "userprog/userprog.h"

namespace kor::test {
namespace {

struct Found {
  std::int32_t result = -1, code = -1, type = -1, count = -1, status = -1;
  std::vector<std::int32_t> list;
};

Found lookup(const std::string& name, std::int32_t capacity, bool internalFirst) {
  Found f;
  std::array<std::int32_t, 25> list{};
  list.fill(-1);
  const std::string n = kor::padded(name, 8);
  f.result = (internalFirst ? gybcpt : gybcpr)(n.c_str(), &capacity, &f.code, &f.type, &f.count,
                                               list.data(), &f.status, 8);
  f.list.assign(list.begin(), list.begin() + (f.count > 0 ? f.count : 0));
  return f;
}

TEST(ParameterLookup, FindsNamesInCodeOrderAndCutsTheListToTheCapacity) {
  struct Case {
    const char* name;
    bool internalFirst;
    std::int32_t capacity, code, type, status;
    std::vector<std::int32_t> list;
  } cases[] = {
      {"INTERN", false, 25, 16, 4, 0, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"SLONLC", true, 25, 38, 8, 0, {8, 9}},
      {"SLONLC2", true, 25, 56, 8, 0, {3, 4}},
      {"SLONLC2", false, 25, 56, 8, 0, {3, 4}},
      {"SJUSTI2", false, 25, 95, 4, 0, {1, 2, 3, 4, 5, 6, 11}},
      {"SJUSTI2", false, 5, 95, 4, 1, {1, 2, 3, 4, 5}},
      {"SRDCAS", false, 0, 1, 4, 1, {}},
      {"NOSUCH", true, 25, 0, 0, 2, {}},
      {"SLONLC", false, 25, 0, 0, 2, {}},  // only an internal name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.internalFirst ? " internal first" : ""));
    const Found f = lookup(c.name, c.capacity, c.internalFirst);
    EXPECT_EQ(f.result, c.status == 2 ? 1 : 0);
    EXPECT_EQ(f.status, c.status);
    EXPECT_EQ(f.code, c.code);
    if (c.status == 2) continue;
    EXPECT_EQ(f.type, c.type);
    EXPECT_EQ(f.list, c.list);
  }
}

class ParametersByName : public EngineTest {
 protected:
  static std::int32_t readByName(const std::string& name, std::int32_t type, std::int32_t count,
                                 void* values, std::int32_t* status) {
    std::int32_t state = 0;
    const std::string n = kor::padded(name, 8);
    return gyrcpn(nullptr, n.c_str(), &type, &count, values, &state, status, 8);
  }
  static std::int32_t writeByName(const std::string& name, std::int32_t type, std::int32_t count,
                                  const void* values, std::int32_t* status) {
    const std::string n = kor::padded(name, 8);
    return gymcpn(nullptr, n.c_str(), &type, &count, values, status, 8);
  }
  template <class T>
  static std::vector<T> current(const std::string& name, std::int32_t type, std::int32_t count) {
    std::vector<T> v(static_cast<std::size_t>(count));
    std::int32_t status = 0;
    EXPECT_EQ(readByName(name, type, count, v.data(), &status), 0) << name << " " << status;
    return v;
  }
  static std::string routineName() { return std::string(reinterpret_cast<const char*>(syrcom::gmacer), 8); }
};

TEST_F(ParametersByName, RefusedCallsGiveTheirHostMessage) {
  std::int32_t values[25] = {};
  struct Case {
    const char* name;
    std::int32_t type, count, status, integer;
  } cases[] = {
      {"NOSUCH", 4, 1, 5705, -1},
      {"SJUSTI2", 8, 7, 5706, 8},
      {"SJUSTI2", 4, 5, 5707, 5},  // the list is cut to 5
      {"SJUSTI2", 4, 8, 5707, 8},  // the list gives fewer
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + std::to_string(c.status));
    std::int32_t status = 0;
    EXPECT_EQ(readByName(c.name, c.type, c.count, values, &status), 1);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(routineName(), "GYRCPN  ");
    EXPECT_EQ(recordText(0), kor::padded(c.name, 80));
    if (c.integer >= 0) {
      EXPECT_EQ(recordInt(12), 1);
      EXPECT_EQ(recordInt(16), c.integer);
    } else {
      EXPECT_EQ(recordInt(12), 0);
    }
    status = 0;
    EXPECT_EQ(writeByName(c.name, c.type, c.count, values, &status), 1);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(routineName(), "GYMCPN  ");
  }
}

TEST_F(ParametersByName, ChosenOccurrencesOutsideTheParameterListAreRefused) {
  const std::string name = kor::padded("SJUSTI2", 8);
  std::int32_t status = 0;
  struct Refused {
    std::int32_t mode, count, index;
  } refused[] = {{3, 1, 1}, {2, 0, 1}, {2, 8, 1}, {2, 1, 0}, {2, 1, 8}};
  for (const Refused& r : refused) {
    SCOPED_TRACE(testing::Message() << r.mode << " " << r.count << " " << r.index);
    std::int32_t idx[8] = {r.index, 1, 1, 1, 1, 1, 1, 1}, v[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    status = 0;
    EXPECT_EQ(gyumep(nullptr, name.c_str(), &r.mode, &r.count, idx, v, &status, 8), 1);
    EXPECT_EQ(status, 4);
  }
}

TEST_F(ParametersByName, WritesAreCarriedIntoTheirDependentArrays) {
  std::int32_t status = 0;
  // UTOLNU: (p, q) in every pair of UJTOLN, (r, s) in the third.
  const double tol[4] = {0.1, -0.1, 0.5, -0.5};
  ASSERT_EQ(writeByName("UTOLNU", 8, 4, tol, &status), 0) << status;
  std::vector<double> pairs;
  for (int p = 0; p < 7; ++p) pairs.insert(pairs.end(), {p == 2 ? 0.5 : 0.1, p == 2 ? -0.5 : -0.1});
  const std::vector<double> ujtoln = current<double>("UJTOLN", 8, 14);
  for (int k = 0; k < 14; ++k) EXPECT_NEAR(ujtoln[k], pairs[k], 1e-12) << k;

  struct Case {
    const char* written;
    std::int32_t value;
    const char* dependent;
    std::int32_t count, expected;
  } cases[] = {
      {"UFRACO", 2, "UJFRAC", 7, 2},  {"UNMEN1", 3, "UJNMEN", 7, 3},
      {"USURLI", 2, "UJFSOC", 7, 4},  {"URATUR", 2, "UJFSOC", 7, 3},
      {"USOULI", 2, "UJFSOC", 7, 2},  {"UFSOCO", 1, "UJFSOC", 7, 1},
      {"USURLI", 1, "UJFSOC", 7, 1},  // no rule for 1: UJFSOC unchanged
      {"UMOLEA", 3, "UJESOC", 12, 3}, {"UMOLEA", 2, "UJESOC", 12, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.written << " " << c.value);
    status = 0;
    ASSERT_EQ(writeByName(c.written, 4, 1, &c.value, &status), 0) << status;
    EXPECT_EQ(current<std::int32_t>(c.dependent, 4, c.count),
              std::vector<std::int32_t>(static_cast<std::size_t>(c.count), c.expected));
  }
}

TEST_F(ParametersByName, SlantAndSpacingNeedTheCurrentGraphicsFlag) {
  // GSLANT allows a slant ("Y") and no spacing ("N"); GNONE neither.
  const std::int32_t one = 1;
  std::int32_t made = 0;
  ASSERT_EQ(tctjbm(&one, &made), 0);
  for (const auto& [graphic, slant] : {std::pair{"GSLANT", 'Y'}, std::pair{"GNONE", 'N'}}) {
    double font = 0, h3 = 3.5, h4 = 1.0;
    std::memcpy(&font, "QXUS    ", 8);
    const double a5 = 15, a6 = 0.5, a8 = 1.0, a9 = 0;
    const std::int32_t a7 = 1, kind = 1, s = slant, spacing = 'N';
    ASSERT_EQ(tcucsg(graphic, &font, &h3, &h4, &a5, &a6, &a7, &a8, &a9, &kind, &s, &spacing, &made,
                     std::strlen(graphic)),
              0)
        << made;
  }
  struct Case {
    const char* graphic;
    const char* name;
    std::int32_t status;
    const char* flag;
  } cases[] = {
      {"GSLANT", "USLANT", 0, ""},
      {"GSLANT", "USPACE", 5740, "GSPACE"},
      {"GNONE", "USLANT", 5740, "GSLANT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.graphic) + " " + c.name);
    const std::int32_t graphic = kor::ctx::findDescription(3, kor::padded(c.graphic, 16).c_str());
    ASSERT_GT(graphic, 0);
    store<std::int32_t>("UGRPRG", 4, {graphic});
    const double before = current<double>(c.name, 8, 1)[0], value = 12.0;
    std::int32_t status = 0;
    EXPECT_EQ(writeByName(c.name, 8, 1, &value, &status), c.status == 0 ? 0 : 1);
    EXPECT_EQ(status, c.status);
    if (c.status == 0) {
      EXPECT_NEAR(current<double>(c.name, 8, 1)[0], 12.0, 1e-12);
      continue;
    }
    EXPECT_EQ(recordInt(12), 1);
    EXPECT_EQ(recordInt(16), graphic);
    EXPECT_EQ(recordText(0), kor::padded("UGRPRG", 80));
    EXPECT_EQ(recordText(1), kor::padded(c.flag, 80));
    EXPECT_EQ(current<double>(c.name, 8, 1)[0], before);
  }
}

TEST_F(ParametersByName, NewTextGraphicCarriesItsCharacterHeight) {
  // A graphic 3.5 high: IAFHAU reads 3.5 through the scale UECPRG that the
  // write of the graphic sets.
  const std::int32_t one = 1;
  std::int32_t made = 0;
  ASSERT_EQ(tctjbm(&one, &made), 0);
  double font = 0, h3 = 3.5, h4 = 1.0;
  std::memcpy(&font, "QXUS    ", 8);
  const double a5 = 15, a6 = 0.5, a8 = 1.0, a9 = 0;
  const std::int32_t a7 = 1, kind = 1, slant = 'Y', spacing = 'Y';
  ASSERT_EQ(tcucsg("GHEIGHT", &font, &h3, &h4, &a5, &a6, &a7, &a8, &a9, &kind, &slant, &spacing, &made, 7), 0)
      << made;
  const std::int32_t graphic = kor::ctx::findDescription(3, kor::padded("GHEIGHT", 16).c_str());
  ASSERT_GT(graphic, 0);
  std::int32_t status = 0;
  ASSERT_EQ(writeByName("UGRPRG", 4, 1, &graphic, &status), 0) << status;
  EXPECT_EQ(current<std::int32_t>("UGRPRG", 4, 1)[0], graphic);
  double height = 0;
  ASSERT_EQ(readByName("IAFHAU", 8, 1, &height, &status), 0) << status;
  EXPECT_NEAR(height, 3.5, 1e-9);
}

TEST(EngineServices, ErrorContextBlockIsExchangedWhole) {
  struct Record {
    std::int32_t code, occurrence;
    double low, high;
  } in{292, 3, -1.5, 2.5}, out{0, 0, 0, 0};
  const std::int32_t set = 1, get = 2, other = 3;
  gybepr(&set, &in);
  Record untouched{7, 7, 7, 7};
  gybepr(&other, &untouched);
  EXPECT_EQ(untouched.code, 7);
  gybepr(&get, &out);
  EXPECT_EQ(out.code, 292);
  EXPECT_EQ(out.occurrence, 3);
  EXPECT_EQ(out.low, -1.5);
  EXPECT_EQ(out.high, 2.5);
}

TEST(EngineServices, NumberFormatsAreRightJustifiedOrRefused) {
  struct Case {
    const char* in;
    std::int32_t flags;
    const char* out;
  } cases[] = {
      {"12  ", 0, "  12"}, {" *  ", 0, "   *"}, {" *  ", 1, "    "}, {"0   ", 0, "    "},
      {"A   ", 0, "    "}, {"    ", 0, "    "}, {"1 2 ", 0, "    "}, {"**  ", 0, "    "},
      {" 7  ", 1, "   7"}, {"0010", 0, "0010"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.in + "' " + std::to_string(c.flags));
    char out[4] = {'x', 'x', 'x', 'x'};
    std::int32_t status = -1;
    const bool valid = std::string(c.out) != "    ";
    EXPECT_EQ(gybkey(c.in, &c.flags, out, &status, 4, 4), valid ? 0 : 1);
    EXPECT_EQ(std::string(out, 4), c.out);
    EXPECT_EQ(status, valid ? 0 : 5);
    if (!valid) {
      EXPECT_EQ(kor::lastErrorNumber(), 5);
    }
  }
}

TEST(EngineServices, DisplayModeWordPacksAndUnpacks) {
  // T[1] = 1, 3, 6, 7 and T[2] = 2, 5, 4, 8 for a = 1 to 4; + 128 when c = 2.
  struct Case {
    char mode;
    std::int32_t packed, a, b, c;
  } cases[] = {
      {'C', 132, 3, 2, 2}, {'C', 1, 1, 1, 1}, {'C', 8, 4, 2, 1}, {'C', 0, 5, 1, 1}, {'C', 0, 1, 3, 1},
      {'C', 0, 1, 1, 0},   {'D', 132, 3, 2, 2}, {'D', 6, 3, 1, 1}, {'D', 0, 0, 0, 0}, {'D', 9, 0, 0, 0},
      {'D', 128, 0, 0, 0}, {'D', 137, 0, 0, 0}, {'D', 129, 1, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << c.packed);
    std::int32_t packed = c.mode == 'C' ? -1 : c.packed;
    std::int32_t a = c.mode == 'C' ? c.a : -1, b = c.mode == 'C' ? c.b : -1, cc = c.mode == 'C' ? c.c : -1;
    gybsmo(&c.mode, &packed, &a, &b, &cc, 1);
    EXPECT_EQ(packed, c.packed);
    EXPECT_EQ(a, c.a);
    EXPECT_EQ(b, c.b);
    EXPECT_EQ(cc, c.c);
  }
  std::int32_t packed = 5, a = 9, b = 9, c = 9;
  gybsmo("X", &packed, &a, &b, &c, 1);
  EXPECT_EQ(packed, 5);
  EXPECT_EQ(a, 9);
}

}  // namespace
}  // namespace kor::test
