#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/context_store.h"
#include "common/failure_report.h"
#include "context/open_annotation.h"
#include "label/label.h"
#include "label/label_group_table.h"
#include "tests/label/label_fixture.h"
#include "tests/label/pass_two_fixture.h"

namespace {

using kortest::message;
using kortest::label::group;
namespace kl = kor::label;

constexpr std::int32_t kKey = 4321;
constexpr std::size_t kRow = 32;     // 8 text words
constexpr std::size_t kMembers = 4;  // member-slot width

// Text records: 1 and 2 single-byte, 3 in the double-byte font of graphic 2.
class GroupCharacters : public ::testing::Test {
 protected:
  void SetUp() override {
    kortest::label::Format f;
    f.level[0].unit = "@@@@@@@@";
    kortest::label::layAnnotation({f}, {kortest::label::Tolerance{}});
    std::memcpy(kortest::label::entry(3, 2) + 16, "KANJ    ", 8);
    ASSERT_EQ(SetCurrentAnndVisuContext(AnnOrvYagVisuContext::Orv), 0);
    kortest::label::layTexts(1.0f, {{1, 1, 1, "0123456789012345678901234XYZ"},
                                    {1, 1, 1, std::string(25, 'a') + std::string(25, 'b') + "cc"},
                                    {1, 1, 2, std::string(25, 'p') + "QRSTU"},
                                    {1, 1, 1, std::string(30, ' ')}});
    kl::clearLabelGroupTable();
  }
  struct Tables {
    std::vector<std::int32_t> positions, members;
    std::vector<unsigned char> characters;
    std::string row(int g) const { return std::string(reinterpret_cast<const char*>(characters.data()) + (g - 1) * kRow, kRow); }
    std::vector<std::int32_t> memberRow(int g, std::size_t n) const {
      return {members.begin() + static_cast<std::ptrdiff_t>((g - 1) * kMembers),
              members.begin() + static_cast<std::ptrdiff_t>((g - 1) * kMembers + n)};
    }
  };
  static std::int32_t fill(Tables& tables) {
    kl::LabelGroupTable& t = kl::labelGroupTable();
    t.textWidth = static_cast<std::int32_t>(kRow);
    t.memberSlotWidth = static_cast<std::int32_t>(kMembers);
    const std::size_t n = static_cast<std::size_t>(t.count) + 1;  // one spare row
    tables.positions.assign(2 * n, -7);
    tables.members.assign(kMembers * n, -7);
    tables.characters.assign(kRow * n, '#');
    std::int32_t status = 0;
    return tcbglp(&kKey, tables.positions.data(), tables.characters.data(), tables.members.data(), &status);
  }
};

TEST_F(GroupCharacters, TextsFromTheGroupOrTheTextRecord) {
  const std::string blanks(kRow, ' ');
  group(70, 1, 1, 0, "ABCDEFGHIJKLMNOPQRSTUVWX");  // 24: the group text
  group(70, 1, 1, 0, "ABCDEFGHIJKLMNOPQRSTUVWXY");  // 25: the text record
  group(72, 1, 2, 2, std::string(25, '.'));          // infinite text, second line
  group(72, 1, 3, 2, std::string(25, '.'));          // double-byte, past the end
  group(14, 10002, 1, 10001, "100" + std::string(21, ' '));
  kl::labelGroupTable().textLength[5] = 25;          // the unit text follows
  Tables tables;
  ASSERT_EQ(fill(tables), 0) << message();
  EXPECT_EQ(tables.row(1), "ABCDEFGHIJKLMNOPQRSTUVWX        ");
  EXPECT_EQ(tables.row(2), "0123456789012345678901234       ");
  EXPECT_EQ(tables.row(3), std::string(25, 'b') + "       ");
  // Characters 26 to 30, then the double-byte blank over the rest of the
  // window; the row past the window is blank.
  std::string doubleByte = "QRSTU";
  for (int i = 0; i < 10; ++i) doubleByte += "\x81\x40";
  EXPECT_EQ(tables.row(4), doubleByte + "       ");
  // Eight at-signs: the degree sign after the stored characters.
  EXPECT_EQ(tables.row(5), "100\xb0" + std::string(28, ' '));
  const std::vector<std::int32_t> lengths = {24, 25, 25, 25, 4};
  for (int g = 1; g <= 5; ++g) EXPECT_EQ(tables.positions[2 * (g - 1)], lengths[g - 1]) << g;
  EXPECT_EQ(tables.row(6), std::string(kRow, '#'));
}

// Visualisation mode 6: a blank window, or a text group whose second
// reference is -1, shows the blank-text symbol over its text length.
TEST_F(GroupCharacters, BlankTextSymbolInModeSix) {
  kor::ctx::headerState().lvisua = 6;
  kor::ctx::headerState().upouic = 40;
  const char symbol = static_cast<char>(0xF5);  // symbol 40 of the symbol font
  group(70, 1, 4, 0, std::string(25, '.'));  // the blank text record 4
  group(70, 1, 1, -1, std::string(26, '.'));
  group(70, 1, 1, 0, std::string(25, '.'));  // not blank: kept
  Tables tables;
  ASSERT_EQ(fill(tables), 0) << message();
  EXPECT_EQ(tables.row(1), std::string(25, symbol) + std::string(7, ' '));
  EXPECT_EQ(tables.row(2), std::string(26, symbol) + std::string(6, ' '));
  EXPECT_EQ(tables.row(3), "0123456789012345678901234       ");
}

TEST_F(GroupCharacters, MemberRows) {
  kl::LabelGroupTable& t = kl::labelGroupTable();
  group(12, 10002, 1, 10001);        // 1
  group(12, 10002, 1, 10001);        // 2 numerator
  group(180, 0, 2, 4);               // 3 fraction bar
  group(12, 10002, 1, 10001);        // 4 denominator
  group(192, 0, 0, 0);               // 5 fraction end
  group(197, 0, 0, 0, "", 2);        // 6: g - 1, then past the fraction
  group(190, 0, 1000, 0, "", 2);     // 7: its last entry the upper tolerance text
  group(195, 0, 0, 2);               // 8: a value group of the first value
  group(193, 9, 2, 1, "", 2);        // 9: direct group of type 1, two members
  t.role[28] = 3;
  t.role[6] = 2;
  Tables tables;
  ASSERT_EQ(fill(tables), 0) << message();
  EXPECT_EQ(tables.memberRow(1, 1), std::vector<std::int32_t>{0});
  EXPECT_EQ(tables.positions[1], 0);
  EXPECT_EQ(tables.memberRow(6, 2), (std::vector<std::int32_t>{5, 1}));
  EXPECT_EQ(tables.positions[11], 2);
  EXPECT_EQ(tables.memberRow(7, 2), (std::vector<std::int32_t>{6, 3}));
  // Role slot 6, then the third entry 0 though 26, 32 and 50 are empty.
  EXPECT_EQ(tables.memberRow(8, 2), (std::vector<std::int32_t>{2, 0}));
  EXPECT_EQ(tables.positions[15], 2);
  EXPECT_EQ(tables.memberRow(9, 2), (std::vector<std::int32_t>{8, 7}));
  EXPECT_EQ(tables.positions[17], 2);
}

// A group that needs more entries than its row holds is refused, nothing
// written past the row.
TEST_F(GroupCharacters, MemberRowOverflowIsRefused) {
  struct Case {
    const char* what;
    int kind, first, second, slots;
  };
  const Case cases[] = {
      {"member slots past the width", 197, 0, 0, 5},
      {"a direct group of type 1 with five members", 193, 5, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kl::clearLabelGroupTable();
    for (int k = 0; k < 5; ++k) group(12, 10002, 1, 10001);
    group(c.kind, 1, c.first, c.second, "", c.slots);
    Tables tables;
    kor::clearLastErrorNumber();
    EXPECT_EQ(fill(tables), 1);
    EXPECT_EQ(message(), "ERREUR TCBGGP");
    for (std::size_t i = 6 * kMembers; i < tables.members.size(); ++i) EXPECT_EQ(tables.members[i], -7);
  }
}

}  // namespace
