/*
 * Checks the label groups made for the tolerance of a value. Each case fills the bytes of
 * tolerance description 1, lays value and tolerance records, then either runs the whole pass with
 * tcbgl1 over a value element and a tolerance element, or calls tcbglb alone on a table it has
 * prepared. The results are read back from the shared label group table, so the order matters: the
 * annotation is laid first, then the description and records, and only then the call.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/bytes.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "host/syrend.h"
#include "label/label.h"
#include "label/label_group_table.h"
#include "label/pass_one_builders.h"
#include "label/value_format_state.h"
#include "tests/label/label_fixture.h"

namespace {

using kortest::label::Element;
using kortest::label::Group;
using kortest::label::ToleranceRecord;
using kortest::message;
namespace kl = kor::label;

constexpr std::int32_t kElement = 4321;
// Built from the byte number because label texts hold one byte per character: 177 is the
// plus-minus sign in Latin-1, while a UTF-8 literal would be two bytes and compare unequal.
const std::string kPlusMinus(1, static_cast<char>(177));

struct Outputs {
  // Starting at -7 keeps an output that was not written distinct from a count of zero.
  std::int32_t count = -7, words = -7, slots = -7;
};

// Bytes of tolerance description 1 beyond those the fixture writes.
struct DescriptionBytes {
  // The number in each name is the byte offset writeDescription uses. The rows fill these fields
  // by position, so their order must not change: {0, 1, 0, 0, 0, 0, 0, 0, 11, 0} sets layout23 to
  // 1 and adjacent240 to 11.
  int layout22 = 0, layout23 = 0, symmetric177 = 0, upperZero180 = 0, bar184 = 0;
  std::int32_t before84 = 0, after120 = 0, adjacent200 = 0, adjacent240 = 0, adjacent280 = 0;
};

// Writes every field, zeros included, since the rows of a test share one annotation and would
// otherwise inherit the bytes of the row before.
void writeDescription(const DescriptionBytes& b) {
  unsigned char* e = kortest::label::entry(4, 1);
  e[22] = static_cast<unsigned char>(b.layout22);
  e[23] = static_cast<unsigned char>(b.layout23);
  e[177] = static_cast<unsigned char>(b.symmetric177);
  e[180] = static_cast<unsigned char>(b.upperZero180);
  e[184] = static_cast<unsigned char>(b.bar184);
  kor::put<std::int32_t>(e, 84, b.before84);
  kor::put<std::int32_t>(e, 120, b.after120);
  kor::put<std::int32_t>(e, 200, b.adjacent200);
  kor::put<std::int32_t>(e, 240, b.adjacent240);
  kor::put<std::int32_t>(e, 280, b.adjacent280);
  kor::put<double>(e, 160, 1.0);
}

class ToleranceGroups : public ::testing::Test {
 protected:
  void SetUp() override {
    // One tolerance is laid, so 1 is the only description number that exists.
    kortest::label::layAnnotation({kortest::label::Format{}}, {kortest::label::Tolerance{}});
    kl::passOneBuilders() = kl::PassOneBuilders{};
  }
};

// A value 12.5 at 0.1 (element 1) and its tolerance (element 2, record 1
// with its lower deviation in record 2).
TEST_F(ToleranceGroups, NumericAndAlphanumericTolerances) {
  const std::vector<Group> value = {{12, 10001, 1, 10001, "12.5", 0}, {195, 1, 1, 0, "", 1}};
  struct Row {
    const char* what;
    DescriptionBytes description;
    std::vector<ToleranceRecord> records;
    std::vector<Group> expected;  // after the value's two groups
    // The slot must hold the 1-based position of the last group: the symmetric row ends with 2 + 4
    // = 6 groups, so role[6] is 6.
    int finalSlot;                // role slot naming the last group
  };
  // Records come in pairs, upper deviation first. A separator field of 11 gives a group with the
  // text ".", and one of 0 gives none.
  const Row rows[] = {
      {"symmetric pair: one value, no lower group",
       {0, 0, 1},
       {{1, 1, 1, 0.1}, {1, 1, 1, -0.1}},
       {{22, 10002, 1, 10001, kPlusMinus + "0.1", 0}, {197, 2, 1, 1, "", 1}, {196, 2, 1001, 1, "", 1},
        {194, 2, 1001, 1, "", 1}},
       6},
      {"zero upper deviation: a one-blank group",
       {0, 0, 0, 1},
       {{1, 1, 1, 0}, {1, 1, 1, -0.1}},
       {{22, 10002, 1, 1, " ", 0}, {197, 2, 1, 1, "", 1}, {32, 10002, 1, 10001, "-0.1", 0}, {198, 2, 1, 1, "", 1},
        {196, 2, 1001, 1, "", 2}, {194, 2, 1001, 1, "", 1}},
       6},
      {"side by side with one adjacent separator",
       {0, 1, 0, 0, 0, 0, 0, 0, 11, 0},
       {{1, 1, 1, 0.2}, {1, 1, 1, -0.1}},
       {{22, 10002, 1, 10001, "+0.2", 0}, {197, 2, 1, 1, "", 1}, {32, 10002, 1, 10001, "-0.1", 0},
        {198, 2, 1001, 1, "", 1}, {47, 2, 1001, 1, ".", 0}, {196, 2, 1001, -1, "", 3}},
       6},
      {"alphanumeric tolerance of 8 blanks: one blank",
       {3},
       {{1, 1, 3, 0, "        "}},
       {{41, 2, 1, 1, " ", 0}, {194, 2, 1001, 1, "", 1}},
       24},
      {"stacked alphanumeric tolerance with a bar and separators",
       {0, 0, 0, 0, 2, 11, 11},
       {{1, 1, 3, 0, "  H7    "}, {1, 1, 3, 0, "g6"}},
       {{42, 2, 1, 1, "H7", 0}, {52, 2, 1, 1, "g6", 0}, {180, 2, 3, 4, "", 0}, {199, 2, 3, 1, "", 3},
        {44, 2, 1, 1, ".", 0}, {45, 2, 1, 2, ".", 0}, {194, 2, 1001, 1, "", 3}},
       6},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    writeDescription(r.description);
    kortest::label::layValues({{12.5, 0.1}}, r.records);
    kortest::label::layElements({{1, 0, 1}, {4, 0, 1}});
    Outputs out;
    std::int32_t status = 0;
    ASSERT_EQ(tcbgl1(&kElement, &out.count, &out.words, &out.slots, &status), 0) << message();
    std::vector<Group> want = value;
    want.insert(want.end(), r.expected.begin(), r.expected.end());
    EXPECT_EQ(kortest::label::groups(), want);
    EXPECT_EQ(kl::labelGroupTable().role[r.finalSlot], static_cast<int>(want.size()));
  }
}

TEST_F(ToleranceGroups, RefusedTolerances) {
  writeDescription({3});
  // A description number below 1 or above the table.
  for (int description : {0, 2}) {
    SCOPED_TRACE(description);
    kortest::label::layValues({{12.5, 0.1}}, {{description, 1, 3, 0, "H7"}});
    kl::clearLabelGroupTable();
    kl::passOneWork().valueNumber = 1;
    std::int32_t status = 0;
    // Without this the second turn could pass on the 20 left by the first.
    kor::clearLastErrorNumber();
    EXPECT_EQ(tcbglb(&kElement, &status), 1);
    EXPECT_EQ(message(), "DESCRIPTION INEXISTANTE TCBGLB");
    EXPECT_EQ(kor::lastErrorNumber(), 20);
    EXPECT_EQ(kl::labelGroupTable().count, 0);
  }
  // The closing group of a stacked alphanumeric tolerance obeys the group
  // limit: with 509 groups made, the texts are 510 and 511 and it is
  // refused.
  writeDescription({0, 0});
  kortest::label::layValues({{12.5, 0.1}}, {{1, 1, 3, 0, "H7"}, {1, 1, 3, 0, "g6"}});
  kl::clearLabelGroupTable();
  kl::labelGroupTable().count = 509;
  kl::passOneWork().valueNumber = 1;
  std::int32_t status = 0;
  kor::clearLastErrorNumber();
  EXPECT_EQ(tcbglb(&kElement, &status), 1);
  // The refused group is still counted: 509 + 2 texts + 1 = 512. Columns are indexed from 1, so
  // kind[511] is the second text.
  EXPECT_EQ(kl::labelGroupTable().count, 512);
  EXPECT_EQ(kl::labelGroupTable().kind[511], 52);
  // A tolerance record without its lower deviation is refused.
  writeDescription({0, 0});
  kortest::label::layValues({{12.5, 0.1}}, {{1, 1, 1, 0.1}});
  kl::clearLabelGroupTable();
  EXPECT_EQ(tcbglb(&kElement, &status), 1);
  // The missing lower deviation is noticed before the upper one adds a group.
  EXPECT_EQ(kl::labelGroupTable().count, 0);
}

}  // namespace
