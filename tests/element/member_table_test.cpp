// The stored member lists unpacked into the rectangular member table and
// packed back.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "element/create/annotation_work_record.h"
#include "element/create/failure_chain.h"
#include "tests/element/label_fixture.h"

namespace {

using kor::element::annotationWorkRecord;
using kor::element::ChainRecorder;
using kortest::Label;
using kortest::LabelRow;

// ROWS elements: a whole-label group of three lines, lines of two and one
// sub-texts, a subtotal group of three leaves, then leaves up to ROWS.
Label mixedLabel(std::int32_t rows) {
  Label label = {{39, {2, 3, 4}}, {18, {5, 6}, 1}, {18, {7}, 2}, {9, {8, 9, 10}, 3},
                 {5, {1}, 2},     {5, {2}, 5},    {5, {3}, 3}, {1, {1}, 4},
                 {4, {1}, 8},     {4, {2}, 9}};
  // Leaf 11 takes text 11 - 7 = 4, since the ten fixed rows already use texts 1 to 3. Asking for
  // fewer than ten rows still gives ten.
  for (std::int32_t e = 11; e <= rows; ++e) label.push_back({5, {e - 7}});
  return label;
}

class MemberTable : public kortest::LabelFixture {
 protected:
  void SetUp() override {
    LabelFixture::SetUp();
    // Both routines read the parameter name from the shared work record and refuse a name they do
    // not handle. It is copied as six characters without a terminator.
    std::memcpy(annotationWorkRecord().parameterName, "LREELM", 6);
  }
  std::int32_t unpack(std::int32_t width, std::int32_t rows, std::int32_t* stored) {
    std::int32_t e = element(), unused = 0, status = -1;
    const std::int64_t offset = 1;
    const std::int32_t result = tcgii1(&e, &width, &rows, &unused, &offset, stored, &status);
    EXPECT_EQ(status, 0);
    return result;
  }
  // Works on the table that unpack left in the work record's buffer, so an unpack has to come
  // first; stored is the total number of items that unpack reported.
  std::int32_t pack(std::int32_t width, std::int32_t rows, std::int32_t stored) {
    std::int32_t e = element(), unused = 0, status = -1;
    const std::int64_t offset = 1;
    return tcgii2(&e, &width, &rows, &unused, &stored, &offset, &status);
  }
  std::vector<std::uint8_t> block() const { return labelBytes(element()); }
};

TEST_F(MemberTable, UnpackedRowsHoldEachListAndPackBackByteForByte) {
  // The two sizes lie on either side of a limit: with 41 rows the list of counts takes a work
  // area.
  for (std::int32_t rows : {40, 41}) {
    SCOPED_TRACE(rows);
    const Label label = mixedLabel(rows);
    writeLabel(label);
    const std::vector<std::uint8_t> before = block();
    std::int32_t stored = 0;
    ASSERT_EQ(unpack(3, rows, &stored), 0) << kortest::messageText();
    // Ten elements hold 3 + 2 + 1 + 1 + 3 members and one item each for the
    // other five; each further leaf one item.
    EXPECT_EQ(stored, 10 + 5 + (rows - 10));
    // Rows follow one another, three words each: element 4 starts at index (4 - 1) * 3 = 9 and
    // holds 8, 9, 10. The words behind a shorter list are not checked.
    const std::int32_t* table = annotationWorkRecord().valueBuffer;
    for (std::int32_t g = 1; g <= rows; ++g) {
      const std::vector<std::int32_t>& members = label[g - 1].members;
      for (std::size_t k = 0; k < members.size(); ++k)
        EXPECT_EQ(table[(g - 1) * 3 + k], members[k]) << "row " << g << " column " << k + 1;
    }
    ASSERT_EQ(pack(3, rows, stored), 0) << kortest::messageText();
    EXPECT_EQ(block(), before);
  }
}

TEST_F(MemberTable, AnotherParameterNameIsRefusedBeforeAnyRead) {
  writeLabel(mixedLabel(12));
  std::memcpy(annotationWorkRecord().parameterName, "LNOREX", 6);
  host::fixture::refuse("adres1");  // a read would fail with 81
  ChainRecorder chain;
  std::int32_t stored = -5;
  EXPECT_EQ(unpack(3, 12, &stored), 1);
  EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{130}));
  EXPECT_EQ(chain.text(" VAL01"), "LA ROUTINE NE TRAITE PAS CE PARAMETRE");
  EXPECT_EQ(stored, -5);
  chain.clear();
  // 17 is the true total for 12 rows, 10 + 5 + 2, so the name alone causes the refusal.
  EXPECT_EQ(pack(3, 12, 17), 1);
  EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{130}));
}

TEST_F(MemberTable, AShapeThatDoesNotHoldTheListsIsRefused) {
  writeLabel(mixedLabel(12));
  const std::vector<std::uint8_t> before = block();
  struct Case {
    const char* what;
    std::int32_t width, rows;
  };
  // The longest lists have 3 members, so 2 columns are too few. The number of rows must match the
  // 12 elements exactly: one less and one more are both refused.
  for (const Case& c : {Case{"a row wider than the table", 2, 12},
                        Case{"fewer rows than elements", 3, 11},
                        Case{"more rows than elements", 3, 13}}) {
    SCOPED_TRACE(c.what);
    ChainRecorder chain;
    std::int32_t stored = 0;
    EXPECT_EQ(unpack(c.width, c.rows, &stored), 1);
    EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{130}));
  }
  // Packing with a stored count the lists do not add up to.
  std::int32_t stored = 0;
  ASSERT_EQ(unpack(3, 12, &stored), 0);
  ChainRecorder chain;
  EXPECT_EQ(pack(3, 12, stored + 1), 1);
  EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{130}));
  EXPECT_EQ(block(), before);
}

TEST_F(MemberTable, CountListOf41RowsTakesAWorkArea) {
  writeLabel(mixedLabel(41));
  // The table itself, 41 * 3 = 123 words, fits the value buffer's 128, so the request refused here
  // is the one for the counts.
  host::fixture::refuse("altes");
  ChainRecorder chain;
  std::int32_t stored = 0;
  EXPECT_EQ(unpack(3, 41, &stored), 1);
  EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{125}));
  EXPECT_EQ(chain.text(" VAL01"), "L ALLOCATION DYAMIQUE NON FAITE,PROBLEME DE BASE");
}

}  // namespace
