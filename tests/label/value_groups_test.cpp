#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/failure_report.h"
#include "context/context.h"
#include "context/open_annotation.h"
#include "label/label.h"
#include "label/label_group_table.h"
#include "label/pass_one_builders.h"
#include "label/value_format_state.h"
#include "tests/geometry/distance_dimension_fixture.h"
#include "tests/label/label_fixture.h"

namespace {

using kortest::label::Element;
using kortest::label::Group;
using kortest::label::ValueRecord;
using kortest::message;
namespace kl = kor::label;

constexpr std::int32_t kElement = 4321;

struct Outputs {
  std::int32_t count = -7, words = -7, slots = -7;
};

std::int32_t passOne(Outputs& out) {
  std::int32_t status = 0;
  return tcbgl1(&kElement, &out.count, &out.words, &out.slots, &status);
}

// The plain distance dimension: its type-19 element heads the label, and
// its value 100.27 at 0.1 is written "100.3" by its one-level format.
TEST(ValueGroups, ThePlainDistanceDimensionGetsItsLabel) {
  kor::test::DistanceDimension d;
  d.open();
  const std::int32_t format = kor::test::DistanceDimension::millimetreFormat();
  Outputs out;
  ASSERT_EQ(passOne(out), 0) << message();
  const std::vector<Group> want = {
      {193, 1, 0, 19, "", 0},
      {12, 10002, format, 10001, "100.3", 0},
      {195, 2, 1, 0, "", 1},
  };
  EXPECT_EQ(kortest::label::groups(), want);
  const kl::LabelGroupTable& t = kl::labelGroupTable();
  EXPECT_EQ(t.role[3], 1);
  EXPECT_EQ(t.role[1], 3);
  // A value alone: category mode 1 with the value's graphic description
  // and height.
  EXPECT_EQ(t.role[35], 1);
  EXPECT_EQ(t.category.graphic1, 1);
  EXPECT_EQ(t.category.height1, 3.5f);
  EXPECT_EQ(t.category.width1, 3.5f);
  EXPECT_EQ(out.count, 1);
  EXPECT_EQ(out.words, 4);
  EXPECT_EQ(out.slots, 2);
}

class ValueBuilders : public ::testing::Test {
 protected:
  void SetUp() override {
    kortest::label::Format millimetres;
    kortest::label::Format degrees;
    degrees.family = 2;
    degrees.unitCode = 3;
    kortest::label::layAnnotation({millimetres, degrees}, {kortest::label::Tolerance{}});
    kl::passOneBuilders() = kl::PassOneBuilders{};
    kortest::label::setStandardValue("SCHSYM", 1, 0);
  }
  static std::vector<Group> build(const std::vector<Element>& elements) {
    kortest::label::layElements(elements);
    Outputs out;
    EXPECT_EQ(passOne(out), 0) << message();
    return kortest::label::groups();
  }
};

TEST_F(ValueBuilders, ValueTypesThatMakeNoGroup) {
  for (int type : {7, 8, 10, 11}) {
    SCOPED_TRACE(type);
    kortest::label::layValues({{12.5, 0.1, 0, 1, 1, type}});
    EXPECT_EQ(build({{1, 0, 1}}), std::vector<Group>{});
    EXPECT_EQ(kl::valueFormatState().partCount, 0);
  }
  // A value of type 1 whose related value is of type 11 is a resolved
  // tolerance: without a tolerance record of its value it is refused.
  kortest::label::layValues({{12.5, 0.1, 0, 1, 1, 1, 1, 1, 2}, {0, 1, 0, 1, 1, 11}});
  kortest::label::layElements({{1, 0, 1}});
  kl::passOneWork().valueNumber = 1;
  kl::passOneWork().component = 1;
  std::int32_t status = 0;
  kor::clearLastErrorNumber();
  EXPECT_EQ(tcbgla(&kElement, &status), 1);
  EXPECT_EQ(message(), "ERREUR DANS LA ROUTINE TCBGVR");
}

TEST_F(ValueBuilders, ValueGroupsByTypeAndContext) {
  struct Row {
    const char* what;
    int valueType;
    Element element;
    std::vector<Group> expected;
    int roleSlot;  // naming the value group, 0 none
  };
  const Row rows[] = {
      {"plain value", 1, {1, 0, 1}, {{12, 10001, 1, 10001, "12.5", 0}, {195, 1, 1, 0, "", 1}}, 1},
      {"second value", 1, {20, 0, 1}, {{12, 10001, 1, 10001, "12.5", 0}, {195, 1, 1, 0, "", 1}}, 7},
      {"value type 3 is a direct group", 3, {1, 0, 1}, {{12, 10001, 1, 10001, "12.5", 0}, {193, 1, 1, 1, "", 1}}, 0},
      {"false-dimension value", 1, {2, 0, 1}, {{202, 10001, 1, 10001, "12.5", 0}, {199, 1, 1, 0, "", 1}}, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    kortest::label::layValues({{12.5, 0.1, 0, 1, 1, r.valueType}});
    EXPECT_EQ(build({r.element}), r.expected);
    const kl::LabelGroupTable& t = kl::labelGroupTable();
    EXPECT_EQ(t.role[1], r.roleSlot == 1 ? 2 : 0);
    EXPECT_EQ(t.role[7], r.roleSlot == 7 ? 2 : 0);
    EXPECT_EQ(t.secondValue[2], r.element.type == 20 ? 255 : 0);
  }
}

TEST_F(ValueBuilders, RefusedValues) {
  struct Row {
    const char* what;
    int annotationType;
    ValueRecord value;
    const char* message;
    std::int32_t number;
  };
  const Row rows[] = {
      {"number format 0", 1, {12.5, 0.1, 0, 0}, "DESCRIPTION INEXISTANTE TCBGLA", 20},
      {"number format above the table", 1, {12.5, 0.1, 0, 3}, "DESCRIPTION INEXISTANTE TCBGLA", 20},
      {"angle format on a distance", 1, {12.5, 0.1, 0, 2, 1, 4}, "DESCRIPTION INEXISTANTE", 22},
      {"length format on an angle", 3, {12.5, 0.1, 0, 1, 1, 5}, "DESCRIPTION INEXISTANTE", 22},
      {"value record beyond the block", 1, {}, "NUMERO DE VALEUR INEXISTANT", 69},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    kortest::label::setHead(40, r.annotationType);
    if (r.number == 69)
      kortest::label::layValues({});
    else
      kortest::label::layValues({r.value});
    kl::clearLabelGroupTable();
    kl::passOneWork().valueNumber = 1;
    kl::passOneWork().component = 1;
    std::int32_t status = 0;
    kor::clearLastErrorNumber();
    EXPECT_EQ(tcbgla(&kElement, &status), 1);
    EXPECT_EQ(message(), r.message);
    EXPECT_EQ(kor::lastErrorNumber(), r.number);
    EXPECT_EQ(kl::labelGroupTable().count, 0);
  }
}

// Cumulative values of a dimension system: the value of a member whose
// side word is not 1 is negated; a rank the map does not hold reads no
// member record.
TEST_F(ValueBuilders, CumulativeSign) {
  const std::int32_t e = host::fixture::createElement(37, 1);
  const std::vector<unsigned char> member = {0, 0, 2, 0};
  host::fixture::putItem(e, 167, member.data(), member.size());
  kor::ctx::BlockOffsetMap& map = kor::ctx::blockOffsetMap();
  map.memberCount = 1;
  map.memberRecord[0] = 8 * host::fixture::itemBase(e, 167);
  map.memberRecordBytes[0] = static_cast<std::int64_t>(member.size());
  unsigned char* head = syrcom::dataBytes() + map.head.byte;
  head[19] = 2;  // cumulative
  kor::ctx::parameterSet().inSystem = 255;
  struct Row {
    const char* what;
    int scusig;
    std::int32_t rank;
    const char* text;
    int signMode;
  };
  const Row rows[] = {
      {"side 2: negated", 2, 1, "-12.5", 2},
      {"rank beyond the map: side 1", 2, 2, "12.5", 1},
      {"rank 0: side 1, SCUSIG 3", 3, 0, "+12.5", 3},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    kortest::label::setStandardValue("SCUSIG", 1, r.scusig);
    kor::ctx::parameterSet().memberNumber = r.rank;
    kortest::label::layValues({{12.5, 0.1}});
    const std::vector<Group> g = build({{1, 0, 1}});
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].text, r.text);
    EXPECT_EQ(kl::valueFormatState().signMode, r.signMode);
  }
}

// Pass 1 finds some answers once per run: the version level, whether the
// standard keeps trailing zeros, the character of a decimal separator code.
// The next run finds them again, and the values of one run still get their
// own separators.
TEST_F(ValueBuilders, AnswersOfOneRunAreFoundAgainByTheNext) {
  kortest::label::Format point;  // 1: trailing zeros removed, '.'
  point.trailingZeros = 1;
  kortest::label::Format comma = point;  // 2: the same with ',' (code 6)
  comma.decimalCode = 6;
  kortest::label::layAnnotation({point, comma}, {kortest::label::Tolerance{}});
  kortest::label::setStandardValue("SCHSYM", 1, 0);
  kortest::label::layValues({{7.5, 0.01, 0, 1}, {7.5, 0.01, 0, 2}, {1.005, 0.01, 0, 1}});
  const std::int32_t set = 2;
  std::uint8_t firstViewContext = 0;  // where the standard decides
  tcvcor2(&set, &firstViewContext);
  struct Row {
    const char* what;
    std::int32_t standard;  // 1 ISO, 2 JIS
    int version;
    const char* texts[3];
  };
  const Row rows[] = {
      {"JIS keeps the zeros; from version 31 1.005 is below the half", 2, 40, {"7.50", "7,50", "1"}},
      {"ISO removes them; below version 31 1.005 rounds up", 1, 30, {"7.5", "7,5", "1.01"}},
      {"JIS again", 2, 30, {"7.50", "7,50", "1.01"}},
      {"ISO again", 1, 40, {"7.5", "7,5", "1"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    kor::ctx::headerState().headerStandard = r.standard;
    kortest::label::setVersion(r.version);
    const std::vector<Group> g = build({{1, 0, 1}, {1, 0, 2}, {1, 0, 3}});
    ASSERT_EQ(g.size(), 6u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(g[2 * i].text, r.texts[i]) << i;
  }
  // On its own, outside a run, the formatting step asks again.
  EXPECT_FALSE(kl::passOneAnswers().running);
}

TEST_F(ValueBuilders, ChamferParts) {
  kortest::label::setHead(40, 6);
  kortest::label::setStandardValue("SNOINT", 1, 11);  // '.'
  kortest::label::layValues({{12.5, 0.1}, {3, 1}});
  // Form 1: a single value group each.
  kortest::label::setStandardValue("SMECHA", 1, 1);
  std::vector<Group> g = build({{1, 0, 1}, {1, 0, 2}});
  EXPECT_EQ(g.size(), 4u);
  EXPECT_EQ(kl::labelGroupTable().role[50], 0);
  // Form 2: the first value is the first part; the second adds the chamfer
  // separator and the pair group.
  kortest::label::setStandardValue("SMECHA", 1, 2);
  g = build({{1, 0, 1}, {1, 0, 2}});
  const std::vector<Group> want = {
      {12, 10001, 1, 10001, "12.5", 0}, {195, 1, 1, 0, "", 1}, {12, 10002, 1, 10002, "3", 0},
      {195, 2, 1, 0, "", 1},            {186, 2, 11, kortest::label::kSymbolGraphic, ".", 0},
      {195, 2, 3, 2, "", 3},
  };
  EXPECT_EQ(g, want);
  const kl::LabelGroupTable& t = kl::labelGroupTable();
  EXPECT_EQ(t.role[50], 2);
  EXPECT_EQ(t.role[42], 6);
  // Form 4 asks an angle format of its first part.
  kortest::label::setStandardValue("SMECHA", 1, 4);
  kortest::label::layElements({{1, 0, 1}});
  Outputs out;
  EXPECT_EQ(passOne(out), 1);
  EXPECT_EQ(message(), "ERREUR DANS TCBGLA");
}

TEST_F(ValueBuilders, FalseDimensionsWithoutSymbols) {
  kortest::label::layValues({{12.5, 0.1}});
  kortest::label::setStandardValue("SYMBAV", 1, 0);
  kortest::label::setStandardValue("SYMBAV", 2, 0);
  const std::vector<Group> value = {{202, 10001, 1, 10001, "12.5", 0}, {199, 1, 1, 0, "", 1}};
  kortest::label::setStandardValue("SCHSYM", 1, 2);
  EXPECT_EQ(build({{2, 0, 1}}), value);
  kortest::label::setStandardValue("SCHSYM", 1, 3);
  kortest::label::setStandardText("SLFCAV", 1, "AB");
  std::vector<Group> direct = value;
  direct.push_back({193, 1, 1, 2, "", 1});
  EXPECT_EQ(build({{2, 0, 1}}), direct);
  EXPECT_EQ(kl::labelGroupTable().role[32], 3);
  // Mode 1 sets the underline flag only.
  kortest::label::setStandardValue("SCHSYM", 1, 1);
  EXPECT_EQ(build({{2, 0, 1}}), value);
  EXPECT_EQ(kl::labelGroupTable().falseDimensionUnderline(), 255);
}

TEST_F(ValueBuilders, FalseDimensionSymbols) {
  kortest::label::layValues({{12.5, 0.1}});
  kortest::label::setStandardValue("SCHSYM", 1, 2);
  kortest::label::setStandardValue("SYMBAV", 1, 11);  // '.'
  kortest::label::setStandardValue("SYMBAV", 2, 0);
  // A direct element of type 3: the symbol before, then its direct group
  // counting it.
  const std::vector<Group> want = {
      {181, 1, 0, kortest::label::kSymbolGraphic, ".", 0},
      {193, 1, 2, 3, "", 3},
  };
  EXPECT_EQ(build({{3, 2}}), want);
  EXPECT_EQ(kl::labelGroupTable().role[32], 2);
}

TEST_F(ValueBuilders, DualSeparators) {
  kortest::label::setStandardValue("SPRLDU", 1, 0);
  kortest::label::setStandardValue("SNOSEP", 1, 0);
  kortest::label::setStandardValue("SNOSEP", 2, 0);
  kortest::label::setStandardValue("SEXSEP", 1, 2);
  kortest::label::setStandardValue("SEXSEP", 2, 2);
  // Codes 0 add nothing and leave the dual group at 2 member slots.
  std::vector<Group> g = build({{39, 1}, {38, 1}});
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(g[0].memberSlots, 2);
  // Two separators shown: the dual group counts them.
  kortest::label::setStandardValue("SNOSEP", 1, 11);
  kortest::label::setStandardValue("SNOSEP", 2, 11);
  g = build({{39, 1}, {38, 1}});
  ASSERT_EQ(g.size(), 4u);
  EXPECT_EQ(g[0].memberSlots, 4);
  EXPECT_EQ(g[2].kind, 184);
  EXPECT_EQ(g[3].kind, 185);
  EXPECT_EQ(kl::labelGroupTable().role[48], 3);
  // Without a dual group nothing is written into a member-slot column.
  g = build({{38, 1}});
  EXPECT_EQ(kl::labelGroupTable().memberSlots[0], 0);
  EXPECT_EQ(g.size(), 3u);
  EXPECT_EQ(g[0].memberSlots, 1);
}

TEST_F(ValueBuilders, SlopeValues) {
  kortest::label::setHead(40, 7);
  kortest::label::setStandardValue("SYMSLO", 1, 11);  // '.'
  kortest::label::setStandardValue("SMERGZ", 1, 0.1);
  kortest::label::setStandardValue("SVALDO", 1, 1);
  kortest::label::setStandardValue("SEPAPE", 1, 2);
  struct Row {
    const char* what;
    int form, scale;
    double value;
    std::vector<Group> expected;
  };
  const Row rows[] = {
      // n = 0.05 x 100 / 0.1 = 50, k = 1
      {"percentage", 1, 1, 0.05, {{12, 10001, 1, 1, "5.0%", 0}, {195, 1, 1, 0, "", 1}}},
      // q = 1 / 0.05 / 0.1 = 200, I = 20, decimals 0
      {"flat ratio", 2, 1, 0.05, {{15, 1, 1, 1, "1:", 0}, {16, 1, 1, 1, "20.0", 0}, {195, 1, 2, 0, "", 2}}},
      {"stacked ratio", 3, 1, 0.05,
       {{12, 10001, 1, 1, "1", 0}, {180, 1, 1, 3, "", 0}, {12, 20001, 1, 1, "20.0", 0}, {195, 1, 3, 0, "", 3}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    kortest::label::setStandardValue("SREPPE", 1, r.form);
    kortest::label::setStandardValue("SPOURC", 1, r.scale);
    kortest::label::layValues({{r.value, 0.1}});
    EXPECT_EQ(build({{1, 0, 1}}), r.expected);
  }
  // A zero precision, and a zero value in a ratio, are refused.
  kortest::label::setStandardValue("SREPPE", 1, 2);
  kortest::label::layValues({{0, 0.1}});
  kortest::label::layElements({{1, 0, 1}});
  Outputs out;
  EXPECT_EQ(passOne(out), 1);
  EXPECT_EQ(message(), "ERREUR DANS TCBGLR");
  kl::passOneWork().valueNumber = 1;
  std::int32_t status = 0;
  EXPECT_EQ(tcbglr(&kElement, &status), 1);
  EXPECT_EQ(message(), "VALEUR OU PRECISION NULLE COTE D'INCLINAISON");
  kortest::label::setStandardValue("SREPPE", 1, 1);
  kortest::label::setStandardValue("SMERGZ", 1, 0);
  kortest::label::layValues({{0.05, 0.1}});
  EXPECT_EQ(tcbglr(&kElement, &status), 1);
  EXPECT_EQ(message(), "VALEUR OU PRECISION NULLE COTE D'INCLINAISON");
}

}  // namespace
