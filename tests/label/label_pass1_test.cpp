/*
 * Runs pass one of the label layout, tcbgl1, on short hand-laid element lists and checks the three
 * totals it returns (groups, text words, member slots) against the group table it fills. A test
 * lays its elements and text records first, then calls passOne, then reads labelGroupTable(). The
 * table, the header state and the builder hooks are shared between tests, so the fixture lays a
 * fresh annotation and resets the hooks. The LabelGroupTable tests leave pass one out and drive
 * group creation, clearing and the type-to-slot lookup directly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/failure_report.h"
#include "context/open_annotation.h"
#include "label/label.h"
#include "label/label_group_table.h"
#include "label/pass_one_builders.h"
#include "label/value_format_state.h"
#include "tests/label/label_fixture.h"

namespace {

using kortest::label::Element;
using kortest::label::Group;
using kortest::label::TextRecord;
using kortest::message;
namespace kl = kor::label;

constexpr std::int32_t kElement = 4321;
constexpr int kSymbolForty = 0xF5;  // symbol 40 of the symbol font

// The -7 start values are ones pass one does not produce here, so a refused call can be shown to
// have left its outputs alone.
struct Outputs {
  std::int32_t count = -7, words = -7, slots = -7;
};

// The status starts at 5 and must come back as 0 even when the call is refused; a refusal shows
// only in the return value, which the caller checks.
std::int32_t passOne(Outputs& out) {
  std::int32_t status = 5;
  const std::int32_t r = tcbgl1(&kElement, &out.count, &out.words, &out.slots, &status);
  EXPECT_EQ(status, 0);
  return r;
}

class LabelPassOne : public ::testing::Test {
 protected:
  void SetUp() override {
    kortest::label::layAnnotation({kortest::label::Format{}}, {});
    kl::passOneBuilders() = kl::PassOneBuilders{};
  }
  // The hooks outlive the test, so a builder put in by one test would otherwise still run in later
  // ones.
  void TearDown() override { kl::passOneBuilders() = kl::PassOneBuilders{}; }
};

TEST_F(LabelPassOne, NoElementsGiveNoGroups) {
  kl::LabelGroupTable& t = kl::labelGroupTable();
  // Leftovers of an earlier label: pass one must clear the table itself, even when there are no
  // elements to lay.
  t.count = 5;
  t.kind[1] = 193;
  t.role[42] = 3;
  t.falseDimensionUnderline() = 255;
  kortest::label::layElements({});
  Outputs out;
  ASSERT_EQ(passOne(out), 0);
  EXPECT_EQ(out.count, 0);
  EXPECT_EQ(out.words, 0);
  EXPECT_EQ(out.slots, 0);
  EXPECT_EQ(t.kind[1], 0);
  EXPECT_EQ(t.role[42], 0);
  EXPECT_EQ(t.falseDimensionUnderline(), 0);
}

// A type 9 or 28 element notes the newest group's number in its role slot (5 or 11). It then
// either hands its own second number to the direct group as the member count, or leaves that group
// alone and sets slot 42 or 43.
TEST_F(LabelPassOne, ChamferPartsPatchTheNearestDirectGroup) {
  struct Row {
    const char* what;
    std::vector<Element> elements;
    int smecha1, smecha2;
    int firstGroupMembers;  // first reference and member slots of group 1
    int roleSlot, roleValue, patchSlot, patchValue;
    Outputs expected;
  };
  // In the first row the 5 of {9, 5} replaces the 2 of {19, 2}, and 5 slots round up to 6. In the
  // second the group keeps 2, slot 42 becomes 2, one past the only group, and the slots rise to 8.
  // For type 28 the SMECHA pair (0, 1) patches and (1, 0) sets slot 43. In the fifth row groups 2
  // to 4 are blank lines, so group 1 is out of reach and keeps its 2.
  const Row rows[] = {
      {"type 9 patches the direct group", {{19, 2}, {9, 5}}, 1, 0, 5, 5, 1, 42, 0, {1, 0, 6}},
      {"type 9 without SMECHA 1 sets slot 42", {{19, 2}, {9, 5}}, 0, 0, 2, 5, 1, 42, 2, {1, 0, 8}},
      {"type 28 patches the direct group", {{19, 2}, {28, 5}}, 0, 1, 5, 11, 1, 43, 0, {1, 0, 6}},
      {"type 28 without SMECHA 1 sets slot 43", {{19, 2}, {28, 5}}, 1, 0, 2, 11, 1, 43, 2, {1, 0, 8}},
      {"no direct group among the three newest", {{19, 2}, {41}, {41}, {41}, {9, 5}}, 1, 0, 2, 5, 4, 42, 0,
       {4, 2, 2}},
      {"no group at all", {{9, 5}}, 1, 0, 0, 5, 0, 42, 0, {0, 0, 0}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    kortest::label::setStandardByte("SMECHA", 1, r.smecha1);
    kortest::label::setStandardByte("SMECHA", 2, r.smecha2);
    kortest::label::layElements(r.elements);
    Outputs out;
    ASSERT_EQ(passOne(out), 0) << message();
    const kl::LabelGroupTable& t = kl::labelGroupTable();
    // Zero marks the row without a group, where there is no groups()[0] to read.
    if (r.firstGroupMembers != 0) {
      EXPECT_EQ(kortest::label::groups()[0], (Group{193, 1, r.firstGroupMembers, 19, "", r.firstGroupMembers}));
      EXPECT_EQ(t.role[3], 1);  // the role slot of type 19
    }
    EXPECT_EQ(t.role[r.roleSlot], r.roleValue);
    EXPECT_EQ(t.role[r.patchSlot], r.patchValue);
    EXPECT_EQ(out.count, r.expected.count);
    EXPECT_EQ(out.words, r.expected.words);
    EXPECT_EQ(out.slots, r.expected.slots);
  }
}

TEST_F(LabelPassOne, BlankLinesAndSymbols) {
  kor::ctx::AnnotationHeaderState& h = kor::ctx::headerState();
  struct Row {
    const char* what;
    int displayMode;
    std::vector<Element> elements;
    Group expected;
  };
  const std::string symbol(1, static_cast<char>(kSymbolForty));
  // Both blank lines have first reference -1, as no text record stands behind them; the symbol has
  // 1, the number of its text record. Display mode 6 turns the blank into the symbol numbered by
  // upouic.
  const Row rows[] = {
      {"blank line", 1, {{19, 1}, {41}}, {173, 2, -1, 1, " ", 0}},
      {"blank line in display mode 6", 6, {{19, 1}, {41}}, {173, 2, -1, kortest::label::kSymbolGraphic, symbol, 0}},
      {"GDT symbol", 1, {{19, 1}, {49, 0, 1}}, {173, 2, 1, kortest::label::kSymbolGraphic, symbol, 0}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    h.lvisua = static_cast<std::int16_t>(r.displayMode);
    h.upouic = 40;
    kortest::label::layElements(r.elements, {{40, 0, 0}});
    Outputs out;
    ASSERT_EQ(passOne(out), 0) << message();
    const std::vector<Group> g = kortest::label::groups();
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[1], r.expected);
    EXPECT_EQ(out.words, 2);  // one character, rounded to 8
  }
}

TEST_F(LabelPassOne, RefusedElements) {
  struct Row {
    const char* what;
    int annotationType;
    std::vector<Element> elements;
    std::vector<TextRecord> texts;
    const char* message;
    std::int32_t number;
    // Groups made before the refusal stay in the table: in the first row type 19 has made its
    // group when type 0 is refused, hence 1.
    std::int32_t groupsMade;
  };
  // Text record numbers count from 1, so both 0 and 2 are refused when one record is laid. The
  // same element {1, 0, 2} is reported by TCBGLA under annotation type 1 and by TCBGLR under type
  // 7.
  const Row rows[] = {
      {"type 0", 1, {{19, 1}, {0}}, {}, "INCOHERENCE SUR VALEUR TYPSST", 69, 1},
      {"value without a number format", 1, {{1, 0, 1}}, {}, "ERREUR DANS TCBGLA", 999, 0},
      {"value record 2 of 1", 1, {{1, 0, 2}}, {}, "ERREUR DANS TCBGLA", 999, 0},
      {"slope value record 2 of 1", 7, {{1, 0, 2}}, {}, "ERREUR DANS TCBGLR", 999, 0},
      {"false-dimension value", 1, {{2, 0, 1}}, {}, "ERREUR DANS TCBGLA", 999, 0},
      {"tolerance", 1, {{4, 0, 1}}, {}, "ERREUR DANS TCBGLB", 999, 0},
      {"text format 6", 1, {{5, 0, 1}}, {{0, 0, 6}}, "TYPE DE TEXTE LU INCOHERENT", 155, 0},
      {"text record 2 of 1", 1, {{5, 0, 2}}, {{0, 0, 5}}, "NUMERO DE TEXTE INEXISTANT", 69, 0},
      {"GDT symbol of text record 0", 1, {{49, 0, 0}}, {{40, 0, 0}}, "NUMERO DE TEXTE INEXISTANT", 69, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    kortest::label::setHead(40, r.annotationType);
    kortest::label::layElements(r.elements, r.texts);
    // Cleared so that the number read below comes from this call and not from the row before.
    kor::clearLastErrorNumber();
    Outputs out;
    EXPECT_EQ(passOne(out), 1);
    EXPECT_EQ(message(), r.message);
    EXPECT_EQ(kor::lastErrorNumber(), r.number);
    EXPECT_EQ(kl::labelGroupTable().count, r.groupsMade);
    EXPECT_EQ(out.count, -7);  // outputs not written
    EXPECT_EQ(kl::labelGroupTable().role[35], 0);
  }
}

// A text builder standing in for the real ones: one group of nine
// characters needing five member slots.
std::int32_t nineCharacterText(const std::int32_t*, const std::int32_t*, std::int32_t*) {
  kl::NewGroup g;
  g.kind = 60;
  g.component = static_cast<std::int16_t>(kl::passOneWork().component);
  g.textLength = 9;
  g.memberSlots = 5;
  // createGroup gives the group's number, or 0 when the table is full; a builder reports the other
  // way round, 0 for success.
  return kl::createGroup(g, "ABCDEFGHI") == 0 ? 1 : 0;
}

std::int32_t categoryTwo(const std::int32_t*, std::int32_t*) {
  kl::labelGroupTable().role[35] = 2;
  return 0;
}

TEST_F(LabelPassOne, WidthsAreRounded) {
  kl::passOneBuilders().freeText = nineCharacterText;
  // With SMECHA 1 at 0 the type 9 element of the second row sets slot 42 instead of patching a
  // group.
  kortest::label::setStandardByte("SMECHA", 1, 0);
  struct Row {
    const char* what;
    std::vector<Element> elements;
    Outputs expected;
  };
  // Nine characters round up to 16, which is 4 words of 4 bytes; five member slots round up to 6.
  const Row rows[] = {
      {"nine characters, five member slots", {{5, 0, 1}}, {1, 4, 6}},
      {"slot 42 raises the member slots to 8", {{5, 0, 1}, {9}}, {1, 4, 8}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    kortest::label::layElements(r.elements, {{0, 0, 5}});
    Outputs out;
    ASSERT_EQ(passOne(out), 0) << message();
    EXPECT_EQ(out.count, r.expected.count);
    EXPECT_EQ(out.words, r.expected.words);
    EXPECT_EQ(out.slots, r.expected.slots);
    EXPECT_EQ(kl::labelGroupTable().memberSlotWidth4, 4 * r.expected.slots);
  }
  // A text of the dual value: its role slot and second-value flag.
  kortest::label::layElements({{19, 1}, {25, 0, 1}}, {{0, 0, 5}});
  Outputs out;
  ASSERT_EQ(passOne(out), 0);
  EXPECT_EQ(kl::labelGroupTable().role[45], 2);
  EXPECT_EQ(kl::labelGroupTable().secondValue[2], 255);
  EXPECT_EQ(kl::labelGroupTable().secondValue[1], 0);
  // A category fixes the outputs: mode 2 by the text of group 3.
  kl::passOneBuilders().category = categoryTwo;
  // Three groups are made, yet the count comes out as 1; the 4 words are the nine characters of
  // group 3 rounded to 16.
  kortest::label::layElements({{19, 1}, {5, 0, 1}, {5, 0, 1}}, {{0, 0, 5}});
  ASSERT_EQ(passOne(out), 0);
  EXPECT_EQ(out.count, 1);
  EXPECT_EQ(out.words, 4);
  EXPECT_EQ(out.slots, 2);
}

TEST(LabelGroupTable, TheCountIsRaisedFirst) {
  kl::clearLabelGroupTable();
  kl::LabelGroupTable& t = kl::labelGroupTable();
  // Row 511 is the last that can be filled. The next call raises the count to 512 before it is
  // refused, and the count stays there.
  t.count = 510;
  kl::NewGroup g;
  g.kind = 193;
  EXPECT_EQ(kl::createGroup(g, "AB"), 511);
  EXPECT_EQ(std::string(t.text[511], 2), "AB");
  EXPECT_EQ(kl::createGroup(g, "CD"), 0);
  EXPECT_EQ(t.count, 512);
  t.count = 509;
  EXPECT_EQ(kl::createGroup(g, {}, 3), 0);  // 510, 511 and a third that cannot be
  EXPECT_EQ(t.count, 512);
  // Texts beyond a group text's 24 characters and symbol texts of one
  // character leave the rest of the text as it was.
  t.count = 0;
  std::memcpy(t.text[1], "XXXXXXXXXXXXXXXXXXXXXXXX", 24);
  EXPECT_EQ(kl::createGroup(g, "A"), 1);
  EXPECT_EQ(std::string(t.text[1], 3), "AXX");
}

// A clear stops at the highest row in use; every row written by a group
// or below the count must still be empty afterwards.
TEST(LabelGroupTable, AClearEmptiesEveryRowWrittenOrCounted) {
  kl::LabelGroupTable& t = kl::labelGroupTable();
  // Gives the first row that still holds something, or -1. Texts are not looked at, and row 0 and
  // row kGroupRows are included.
  const auto empty = [&t] {
    for (std::int32_t g = 0; g <= kl::kGroupRows; ++g) {
      if (t.kind[g] != 0 || t.component[g] != 0 || t.firstRef[g] != 0 || t.secondRef[g] != 0 ||
          t.textLength[g] != 0 || t.memberSlots[g] != 0 || t.secondValue[g] != 0)
        return g;
    }
    return -1;
  };
  kl::NewGroup g;
  // No field is left at zero, so a column the clear forgets will show.
  g.kind = 12, g.component = 3, g.firstRef = 4, g.secondRef = 5, g.textLength = 2, g.memberSlots = 6;
  g.secondValue = 255;
  struct Row {
    const char* what;
    // A plain function pointer takes only lambdas without captures, so the table and the group
    // come in as parameters.
    void (*fill)(kl::LabelGroupTable& t, const kl::NewGroup& g);
  };
  const Row rows[] = {
      {"groups made, then the count lowered",
       [](kl::LabelGroupTable& t, const kl::NewGroup& g) {
         // Rows 1 to 40 are written but the count says 3; a clear that went by the count alone
         // would leave rows 4 to 40.
         for (int i = 0; i < 40; ++i) kl::createGroup(g, "AB");
         t.count = 3;
       }},
      {"rows below a count set directly",
       [](kl::LabelGroupTable& t, const kl::NewGroup&) {
         // These rows are written without createGroup, so only the count tells the clear how far
         // to go.
         t.count = 300;
         t.kind[300] = 193;
         t.memberSlots[299] = 2;
         t.secondValue[1] = 255;
       }},
      {"the last row, then a refused group",
       [](kl::LabelGroupTable& t, const kl::NewGroup& g) {
         t.count = 510;
         kl::createGroup(g, "AB");
         kl::createGroup(g, "AB");  // refused: the count is left at 512
         t.count = 0;
       }},
      {"a second label shorter than the first",
       [](kl::LabelGroupTable& t, const kl::NewGroup& g) {
         for (int i = 0; i < 20; ++i) kl::createGroup(g, "AB");
         kl::clearLabelGroupTable();
         for (int i = 0; i < 5; ++i) kl::createGroup(g, "AB");
         // Row 5 now has kind 0 but its other columns are still filled, so a zero kind cannot be
         // taken as the end of the rows in use.
         t.kind[5] = 0;
       }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    kl::clearLabelGroupTable();
    r.fill(t, g);
    kl::clearLabelGroupTable();
    EXPECT_EQ(t.count, 0);
    EXPECT_EQ(empty(), -1);
  }
}

TEST(LabelGroupTable, RoleSlotsOfElementTypes) {
  // The published rows: type -> slot.
  const char* published =
      "3 -> 32, 6 -> 44, 7 -> 46, 8 -> 26, 9 -> 5, 10 -> 4, 13 -> 13, 14 -> 14, 15 -> 15, "
      "16 -> 16, 17 -> 2, 19 -> 3, 22 -> 33, 25 -> 45, 26 -> 47, 27 -> 27, 28 -> 11, 29 -> 10, "
      "32 -> 18, 33 -> 19, 34 -> 20, 35 -> 21, 36 -> 8, 38 -> 9, 39 -> 23";
  // Types missing from the published list keep 0, the answer expected for a type without a slot.
  int want[256] = {};
  const char* p = published;
  int type = 0, slot = 0, used = 0;
  // %n stores the characters read and is not counted in the result, so a full pair gives 2. For "3
  // -> 32" used is 7, which leaves p on the comma; at the end of the text the scan fails and the
  // loop stops.
  while (std::sscanf(p, " %d -> %d%n", &type, &slot, &used) == 2) {
    want[type] = slot;
    p += used;
    if (*p == ',') ++p;
  }
  for (int t = 0; t < 256; ++t) {
    SCOPED_TRACE(t);
    EXPECT_EQ(kl::roleSlotOfType(t), want[t]);
  }
  // Types outside 0 to 255 must give 0 as well.
  EXPECT_EQ(kl::roleSlotOfType(-1), 0);
  EXPECT_EQ(kl::roleSlotOfType(300), 0);
}

}  // namespace
