// Further sub-texts added to a text made by tcgctx: where the next one
// goes, the refusals that leave the element as it was, line breaks, the
// 256-element limit, a line standing as a file element, and failures
// inside a line break undone; each addition read back through the readers.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "element/create/annotation_work_record.h"
#include "element/create/failure_chain.h"
#include "element/properties/element_properties.h"
#include "host/fixture.h"
#include "tests/element/subtext_fixture.h"

namespace {

using kor::element::ChainRecorder;
using kortest::Label;
using kortest::messageText;
using Numbers = std::vector<std::int32_t>;
using Items = std::vector<std::vector<std::byte>>;

constexpr std::int32_t kIsoText = 3;

// Snapshot of the element's items 160 to 167. An item the element lacks holds its place as an
// empty vector, so position k is code 160 + k and two snapshots compare code by code.
Items items(std::int32_t e) {
  Items out;
  for (std::int32_t code = 160; code <= 167; ++code)
    out.push_back(host::fixture::hasItem(e, code) ? host::fixture::item(e, code) : std::vector<std::byte>{});
  return out;
}

// The caller's arguments of one addition and what it answers.
struct Add {
  std::int32_t textType = 0, line = 1, position = 1, side = 2, skip = 0, origin = 1, subTextType = 1;
  std::string characters = "NEW";
  std::int32_t valueNumber = 1;
  std::int32_t nextLine = -1, nextPosition = -1, result = -9;
};

class SubTextAddition : public kortest::SubTextFixture {
 protected:
  void SetUp() override {
    SubTextFixture::SetUp();
    setInt("UGRPRG", kIsoText);
    setReal("UECPRG", 2.0);
  }
  // A text element whose one line holds WORDS, each its own sub-text.
  static std::int32_t textOf(const std::vector<std::string>& words) {
    const std::int32_t e = newElement(9);
    const std::int32_t zero = 0, one = 1, count = static_cast<std::int32_t>(words[0].size());
    std::int32_t status = 0;
    EXPECT_EQ(tcgctx(&e, &zero, &one, &one, &count, words[0].data(), &one, &status, words[0].size()), 0)
        << messageText();
    // Each further word goes after the last one so far: for A, B, C, B is added at position 1 and
    // C at position 2, both with the default side 2. The first word has made the text already, so
    // WORDS must hold at least one.
    for (std::size_t k = 1; k < words.size(); ++k) {
      Add a;
      a.position = static_cast<std::int32_t>(k);
      a.characters = words[k];
      EXPECT_EQ(add(e, a), 0) << messageText();
    }
    return e;
  }
  static std::int32_t add(std::int32_t e, Add& a) {
    const auto count = static_cast<std::int32_t>(a.characters.size());
    std::int32_t status = 0;
    a.result = tcgatx(&e, &a.textType, &a.line, &a.position, &a.side, &a.skip, &a.origin, &a.subTextType, &count,
                      a.characters.data(), &a.valueNumber, &a.nextLine, &a.nextPosition, &status,
                      a.characters.size());
    return a.result;
  }
  // The sub-texts of line LINE read back in order.
  static std::vector<std::string> line(std::int32_t e, std::int32_t line) {
    std::int32_t type = 0, v = 1, n = 0, status = 0;
    EXPECT_EQ(tcglts(&e, &type, &line, &v, &n, &status), 0) << messageText();
    std::vector<std::string> out;
    for (std::int32_t s = 1; s <= n; ++s) {
      char content[64] = {};
      std::int32_t origin = 0, subType = 0, count = 0;
      EXPECT_EQ(tcgltl(&e, &type, &line, &s, &v, &origin, &subType, &count, content, &status), 0) << messageText();
      // A count of 0 or less gives an empty string; a negative one would turn into a huge size in
      // the cast.
      out.emplace_back(content, static_cast<std::size_t>(count > 0 ? count : 0));
    }
    return out;
  }
  static std::int32_t lines(std::int32_t e) {
    std::int32_t type = 0, v = 1, n = 0, status = 0;
    EXPECT_EQ(tcgltn(&e, &type, &v, &n, &status), 0) << messageText();
    return n;
  }
};

TEST_F(SubTextAddition, NextLineAndPositionBySide) {
  struct Case {
    std::int32_t side;
    std::vector<std::string> after;
    std::int32_t nextPosition;
  };
  // A and B are there and position 2 means B. Side 1 puts NEW before B and answers 3, where B now
  // stands. Side 2 puts it after B and answers 3, NEW's own place. Side 3 gives the same order as
  // side 1 but answers 2, again NEW's own place.
  const Case cases[] = {
      {1, {"A", "NEW", "B"}, 3},
      {2, {"A", "B", "NEW"}, 3},
      {3, {"A", "NEW", "B"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.side);
    const std::int32_t e = textOf({"A", "B"});
    ASSERT_EQ(line(e, 1), (std::vector<std::string>{"A", "B"}));
    Add a;
    a.position = 2;
    a.side = c.side;
    ASSERT_EQ(add(e, a), 0) << messageText();
    EXPECT_EQ(a.nextLine, 1);
    EXPECT_EQ(a.nextPosition, c.nextPosition);
    EXPECT_EQ(line(e, 1), c.after);
    EXPECT_EQ(lines(e), 1);
    EXPECT_TRUE(labelHolds(e));
  }
}

// A feature-control frame: the symbol box 3, box 4 with two sub-texts,
// box 6 with one.
TEST_F(SubTextAddition, GdtCallerArgumentsAreRewritten) {
  const std::int32_t e = newElement(11);
  writeLabel(e, {{39, {2}}, {18, {3, 4, 6}, 1}, {5, {1}, 2}, {42, {5, 8}, 3}, {5, {2}, 4}, {42, {7}, 4},
                 {5, {4}, 6}, {5, {3}, 5}});
  for (std::int32_t t = 1; t <= 4; ++t) writeIntAt(e, "LTPTXT", t, 1);
  ASSERT_TRUE(labelHolds(e));
  Add a;
  a.side = 1;
  a.skip = 4;
  ASSERT_EQ(add(e, a), 0) << messageText();
  // Position 1, side 1 and skip 4 went in; 2, 3 and 0 come back. The addition lands after the
  // symbol box, and with the skip dropped the frame stays on one line.
  EXPECT_EQ(a.position, 2);
  EXPECT_EQ(a.side, 3);
  EXPECT_EQ(a.skip, 0);
  EXPECT_EQ(a.nextLine, 1);
  EXPECT_EQ(a.nextPosition, 2);
  // The new sub-text opens box 4.
  const Label rows = readLabel(e);
  ASSERT_EQ(rows.size(), 9u);
  // Element 9 is the new sub-text, ahead of 5 and 8. Its number is one past the old eight rows: a
  // new element goes to the end of the table, and the member list alone gives the reading order.
  EXPECT_EQ(rows[3].members, (Numbers{9, 5, 8}));
  EXPECT_TRUE(labelHolds(e));
}

TEST_F(SubTextAddition, DimensionTextTakesAFurtherSubText) {
  std::int32_t e = newElement(1);
  std::int32_t number = 1, mode = 1, status = 0;
  double value = 12.5;
  ASSERT_EQ(tcgcva(&e, &number, &mode, &value, &status), 0) << messageText();
  const std::int32_t three = 3, one = 1, count = 4;
  ASSERT_EQ(tcgctx(&e, &three, &one, &one, &count, "NOTE", &one, &status, 4), 0) << messageText();
  Add a;
  a.textType = 3;
  ASSERT_EQ(add(e, a), 0) << messageText();
  EXPECT_TRUE(labelHolds(e));
  std::int32_t type = 3, line = 1, v = 1, n = 0;
  ASSERT_EQ(tcglts(&e, &type, &line, &v, &n, &status), 0) << messageText();
  ASSERT_EQ(n, 2);
  char content[8] = {};
  std::int32_t s = 2, origin = 0, subType = 0, chars = 0;
  ASSERT_EQ(tcgltl(&e, &type, &line, &s, &v, &origin, &subType, &chars, content, &status), 0) << messageText();
  EXPECT_EQ(std::string(content, static_cast<std::size_t>(chars)), "NEW");

  struct Case {
    std::int32_t textType, valueNumber;
    const char* message;
  };
  // This dimension was given one value, so value number 2 finds none. Text type 0 belongs to
  // texts, the reverse of the next test's refusal of type 3 for a text.
  for (const Case& c : {Case{3, 2, "LE NUMERO DE VALEUR PASSE NE CORRESPOND A RIEN"},
                        Case{0, 1, "LE TYPE DE TEXTE NE CONVIENT PAS,NE DEVRAIT PAS ETRE 0"}}) {
    SCOPED_TRACE(c.message);
    const Items before = items(e);
    Add r;
    r.textType = c.textType;
    r.valueNumber = c.valueNumber;
    ChainRecorder chain;
    EXPECT_EQ(add(e, r), 1);
    EXPECT_EQ(chain.numbers(), Numbers{1});
    EXPECT_EQ(chain.text(" VAL01"), c.message);
    EXPECT_EQ(items(e), before);
  }
}

TEST_F(SubTextAddition, RefusalsLeaveTheElementAsItWas) {
  const std::int32_t text = textOf({"A"});
  const std::int32_t feature = newElement(13);
  {
    const std::int32_t zero = 0, one = 1, three = 3;
    std::int32_t status = 0;
    ASSERT_EQ(tcgctx(&feature, &zero, &one, &three, &one, "F", &one, &status, 1), 0) << messageText();
  }
  struct Case {
    const char* what;
    std::int32_t e;
    Add a;
    Numbers numbers;
    std::string label, message;
  };
  auto with = [](auto change) {
    Add a;
    change(a);
    return a;
  };
  // The first case has three wrong arguments at once: origin 4, text type 30 and sub-text type 9.
  // The error is the one for the origin, which fixes that check as the earliest of the three.
  const Case cases[] = {
      {"origin 4 first", text, with([](Add& a) { a.origin = 4, a.textType = 30, a.subTextType = 9; }), {2},
       " VAL02", "ON NE TRAITE PAS LES FICHIERS DANS CETTE ROUTINE"},
      {"a datum feature", feature, Add{}, {2}, " VAL01", "AJOUT DE SOUS-TEXTE INTERDIT POUR FEATURE"},
      {"text type", text, with([](Add& a) { a.textType = 20; }), {1}, " VAL01",
       "LE PARAMETRE TYPE DE TEXTE NE CORRESPOND A RIEN"},
      {"a text's text type", text, with([](Add& a) { a.textType = 3; }), {1}, " VAL01",
       "LE TYPE DE TEXTE NE CONVIENT PAS,DEVRAIT ETRE 0"},
      {"origin", text, with([](Add& a) { a.origin = 7; }), {1}, " VAL01",
       "L ARGUMENT ORIGINE DU SOUS-TEXTE NE CONVIENT PAS"},
      {"sub-text type", text, with([](Add& a) { a.subTextType = 0; }), {1}, " VAL01",
       "L ARGUMENT TYPE DU SOUS-TEXTE NE CONVIENT PAS"},
      {"numeric keyboard value", text, with([](Add& a) { a.subTextType = 2, a.origin = 6; }), {137}, " VAL01",
       "PAS DE CREATION DE TEXTE CLAVIER NUMERIQUE POUR MECA1"},
      {"negative skip", text, with([](Add& a) { a.skip = -1; }), {1}, " VAL01",
       "NOMBRE DE LIGNE A SAUTER NE CONVIENT PAS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Items before = items(c.e);
    Add a = c.a;
    ChainRecorder chain;
    EXPECT_EQ(add(c.e, a), 1);
    EXPECT_EQ(chain.numbers(), c.numbers);
    EXPECT_EQ(chain.text(c.label), c.message);
    EXPECT_EQ(items(c.e), before);
  }
}

TEST_F(SubTextAddition, TwoLinesToSkipMoveTheRestOfTheLineTwoLinesDown) {
  // The same addition without a break shows the offsets before it.
  const std::int32_t twin = textOf({"A", "B", "C"});
  Add plain;
  plain.position = 2;
  plain.side = 1;
  ASSERT_EQ(add(twin, plain), 0) << messageText();
  const Label unbroken = readLabel(twin);
  // Line 2: A NEW B C, elements 3 (A), 4 (B), 5 (C), 6 (NEW).
  ASSERT_EQ(unbroken[1].members, (Numbers{3, 6, 4, 5}));

  const std::int32_t e = textOf({"A", "B", "C"});
  Add a;
  a.position = 2;
  a.side = 1;
  a.skip = 2;
  ASSERT_EQ(add(e, a), 0) << messageText();
  EXPECT_EQ(a.nextLine, 3);
  EXPECT_EQ(a.nextPosition, 1);
  const Label rows = readLabel(e);
  ASSERT_EQ(rows.size(), 9u);  // + the blank line (7) and its sub-text, + the new line (9)
  EXPECT_EQ(rows[0].members, (Numbers{2, 7, 9}));
  EXPECT_EQ(rows[1].members, (Numbers{3, 6}));  // as many as the position
  EXPECT_EQ(rows[8].members, (Numbers{4, 5}));
  EXPECT_EQ(rows[3].reference, 9);  // B refers to the new line
  EXPECT_EQ(rows[3].dx, 0.0);
  // The kept members A and NEW, and B (position + 1 for side 1).
  EXPECT_FLOAT_EQ(static_cast<float>(rows[5].dy),
                  static_cast<float>(unbroken[2].dy + unbroken[5].dy + unbroken[3].dy));
  EXPECT_TRUE(labelHolds(e));
  EXPECT_EQ(lines(e), 3);
  EXPECT_EQ(line(e, 1), (std::vector<std::string>{"A", "NEW"}));
  EXPECT_EQ(line(e, 3), (std::vector<std::string>{"B", "C"}));
}

TEST_F(SubTextAddition, LabelLimitCheckedBeforeAnythingChanges) {
  struct Case {
    std::int32_t skip, result, would;
  };
  // The text A, B has 4 rows, filled up to 254. One line skipped adds the sub-text and a new line,
  // 256 in all, which is just allowed. Two skipped add the sub-text, a blank line with its own
  // sub-text and the new line, 258, so the call is refused and names that number.
  for (const Case& c : {Case{1, 0, 0}, Case{2, 1, 258}}) {
    SCOPED_TRACE(c.skip);
    const std::int32_t e = textOf({"A", "B"});
    Label rows = readLabel(e);
    while (rows.size() < 254) rows.push_back({39, {}});
    writeLabel(e, rows);
    const Items before = items(e);
    Add a;
    a.skip = c.skip;
    ChainRecorder chain;
    EXPECT_EQ(add(e, a), c.result) << messageText();
    if (c.result == 0) {
      EXPECT_EQ(readCount(e, "LNLTAB"), 256);
      EXPECT_TRUE(labelHolds(e));
      continue;
    }
    EXPECT_EQ(chain.numbers(), Numbers{133});
    EXPECT_EQ(chain.text(" VAL01"), "ON NE PEUT PAS FAIRE LE TRAVAIL DEMANDE CARON ARRIVE A LA LIMITATION MODELE");
    EXPECT_EQ(chain.text(" VAL03"), "LE NOMBRE QUE L ON AURAIT :");
    EXPECT_EQ(chain.integer(" VAL04"), c.would);
    EXPECT_EQ(items(e), before);
  }
}

TEST_F(SubTextAddition, LoneFileElementBecomesAnOrdinaryLine) {
  const std::int32_t e = textOf({"FILE"});
  // Turns the text into a file element standing alone: a single kind-40 row directly under the
  // root, LTPTXT 5 and one file counted in LNBFIC. The addition has to put a line between the two
  // before NEW has a place to go.
  writeLabel(e, {{39, {2}}, {40, {1}, 1}});
  writeIntAt(e, "LTPTXT", 1, 5);
  writeCount(e, "LNBFIC", 1);
  Add a;
  ASSERT_EQ(add(e, a), 0) << messageText();
  const Label rows = readLabel(e);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].members, (Numbers{3}));
  EXPECT_EQ(rows[1].kind, 5);  // the file element, a text leaf
  EXPECT_EQ(rows[1].reference, 3);
  EXPECT_EQ(rows[2].kind, 18);  // its new line
  EXPECT_EQ(rows[2].members, (Numbers{2, 4}));
  EXPECT_EQ(rows[2].reference, 1);
  // The text's type goes from 5 to 7 and the file count from 1 to 0, in step with the row's change
  // from kind 40 to kind 5.
  EXPECT_EQ(intAt(e, "LTPTXT", 1), 7);
  EXPECT_EQ(readCount(e, "LNBFIC"), 0);
  EXPECT_TRUE(labelHolds(e));
  EXPECT_EQ(line(e, 1), (std::vector<std::string>{"FILE", "NEW"}));
}

TEST_F(SubTextAddition, TaggedTextPlacesItsLineByItsHeight) {
  std::int32_t e = textOf({"A"});
  writeCount(e, "LZITAG", 2);
  Add a;
  ASSERT_EQ(add(e, a), 0) << messageText();
  std::int32_t line = 2, status = 0, delivered = 0;
  const std::int32_t real = 8, one = 1;
  double height = 0, spacing = 0;
  ASSERT_EQ(tcgihl(&e, &line, &height, &status), 0) << messageText();
  ASSERT_EQ(tcbrte(&e, "LININT", &real, &one, &spacing, &delivered, &status, 6), 0);
  // The expected offset comes from two readings: with a spacing of 2 and a height of 3, say, the
  // line must lie at -5. Both sides are narrowed to float, so a difference below float precision
  // doesn't matter.
  EXPECT_FLOAT_EQ(static_cast<float>(readLabel(e)[1].dy), static_cast<float>(-(spacing + height)));
}

// A clean run on an identical label first counts how many calls of the operation one line break
// makes. Then each of them is refused in turn on a fresh label, so a step added to the routine is
// covered without changing a number here.
TEST_F(SubTextAddition, FailuresInsideALineBreakLeaveTheElementAsItWas) {
  // A label wide enough that the member table takes a work area.
  auto fixture = [] {
    const std::int32_t e = textOf({"A", "B", "C"});
    Label rows = readLabel(e);
    while (rows.size() < 40) rows.push_back({39, {}});
    writeLabel(e, rows);
    return e;
  };
  auto breakAt = [](std::int32_t e) {
    Add a;
    a.position = 2;
    a.skip = 2;
    return add(e, a);
  };
  // Set when some pass ends in error 125 with the allocation message. The check after the loops
  // requires it, so the test also fails if the 40-row label stops being wide enough to need the
  // work area.
  bool tableAreaRefused = false;
  for (const char* operation : {"altes", "moddes"}) {
    const std::int32_t clean = fixture();
    const long before = host::fixture::callCount(operation);
    ASSERT_EQ(breakAt(clean), 0) << messageText();
    const long calls = host::fixture::callCount(operation) - before;
    ASSERT_GT(calls, 0) << operation;
    for (long nth = 1; nth <= calls; ++nth) {
      SCOPED_TRACE(std::string(operation) + " " + std::to_string(nth));
      const std::int32_t e = fixture();
      const Items kept = items(e);
      host::fixture::refuse(operation, static_cast<int>(nth));
      ChainRecorder chain;
      // A refused call needn't make the addition fail; such a pass has nothing to undo and is left
      // out.
      if (breakAt(e) == 0) continue;
      EXPECT_EQ(items(e), kept);
      if (std::string(operation) == "altes" && chain.numbers() == Numbers{125} &&
          chain.text(" VAL01") == "ALLOCATION IMPOSSIBLE")
        tableAreaRefused = true;
    }
  }
  EXPECT_TRUE(tableAreaRefused);
}

}  // namespace
