// GDT frames built box by box from user programs: the symbol, tolerance and
// datum builders with their refusals, and addbox's answer.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/failure_report.h"
#include "element/create/element_create.h"
#include "element/properties/element_properties.h"
#include "host/fixture.h"
#include "tests/element/subtext_fixture.h"
#include "userprog/userprog.h"

namespace {

using kortest::messageText;

// Copies the message area by its fixed length, since the text is filled with blanks rather than
// closed by a null, and drops those blanks so that a test can compare with the bare sentence.
std::string message() {
  std::string m(kor::messageArea(), kor::kMessageLength);
  while (!m.empty() && m.back() == ' ') m.pop_back();
  return m;
}

// The builder helpers return the call's own answer and drop the status, so a test that needs the
// reason of a refusal reads message() right after the call.
class GdtBuilding : public kortest::SubTextFixture {
 protected:
  void SetUp() override {
    SubTextFixture::SetUp();
    setInt("UNBSUB", 2);
    setInt("USCSUB", 1);
    setInt("UNMGEC", 3);
    setInt("UGRPRG", 3);
    gdt_ = newElement(11);
  }
  std::int32_t symbolBox(std::int32_t symbol, std::int32_t line = 1) {
    std::int32_t status = -1;
    return tcaag1(&gdt_, &symbol, &line, &status);
  }
  // A flag of 2 asks for the diameter sign or the modifier, and the tests pass 1 where they want
  // neither. The modifier's range matters only with flag 2: 0 is accepted beside flag 1. The text
  // length goes in twice, by address and as the trailing string length, and both must agree.
  std::int32_t toleranceBox(const std::string& text, std::int32_t diameter, std::int32_t modifierFlag,
                            std::int32_t modifier, std::int32_t line = 1) {
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t status = -1;
    return tcaag2(&gdt_, &line, &diameter, &length, text.data(), &modifierFlag, &modifier, &status,
                  text.size());
  }
  std::int32_t datumBox(const std::string& text, std::int32_t modifierFlag, std::int32_t modifier,
                        std::int32_t line = 1) {
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t status = -1;
    return tcaag3(&gdt_, &line, &length, text.data(), &modifierFlag, &modifier, &status, text.size());
  }
  // The two lists run in parallel, one entry per box in the order of the line.
  struct Boxes {
    std::int32_t count = 0;
    std::vector<std::int32_t> kinds, numbers;
  };
  Boxes boxes(std::int32_t line = 1) const {
    Boxes b;
    // Room for five boxes, the longest line built here (symbol, tolerance and three datums). The
    // count must not exceed it, because assign below copies count entries from each array.
    std::int32_t kinds[5] = {}, numbers[5] = {}, status = 0;
    EXPECT_EQ(tcglbx(&gdt_, &line, &b.count, kinds, numbers, &status), 0) << messageText();
    b.kinds.assign(kinds, kinds + b.count);
    b.numbers.assign(numbers, numbers + b.count);
    return b;
  }
  std::int32_t gdt_ = 0;
};

TEST_F(GdtBuilding, SymbolBoxTakesOnlyCharacteristicSymbols) {
  for (const std::int32_t symbol : {7, 16}) {
    SCOPED_TRACE(symbol);
    EXPECT_EQ(symbolBox(symbol), 1);
    // The message area holds its first 80 characters.
    EXPECT_EQ(message(), std::string("le numero de symbole ne correspond pas a un symbole admissible dans la boite "
                                     "symbole du GDT")
                             .substr(0, 80));
    // A refusal leaves the element empty, so the accepted symbol below becomes sub-text 1 of the
    // same GDT.
    EXPECT_EQ(readCount(gdt_, "LNBTXT"), 0);
  }
  ASSERT_EQ(symbolBox(21), 0) << messageText();
  EXPECT_EQ(readCount(gdt_, "LNBTXT"), 1);
  EXPECT_EQ(intAt(gdt_, "LDSCAR", 1), 21);
  EXPECT_EQ(boxes().kinds, std::vector<std::int32_t>{1});
}

TEST_F(GdtBuilding, ToleranceBoxWithDiameterTextAndModifier) {
  ASSERT_EQ(symbolBox(1), 0) << messageText();
  ASSERT_EQ(toleranceBox("0.05", 2, 2, 31), 0) << messageText();
  // Three sub-texts in that order: the diameter sign, the text, the modifier.
  ASSERT_EQ(readCount(gdt_, "LNBTXT"), 4);
  EXPECT_EQ(intAt(gdt_, "LDSCAR", 2), 40);
  EXPECT_EQ(textAt(gdt_, 3), "0.05");
  EXPECT_EQ(intAt(gdt_, "LDSCAR", 4), 31);
  const kortest::Label label = readLabel(gdt_);
  // Label members count from 1 while the vector counts from 0, hence each "- 1". The line has two
  // boxes; line[1] is the tolerance box, and the first member of each of its leaves is a sub-text
  // number. The symbol owns sub-text 1, which leaves 2, 3 and 4.
  const std::vector<std::int32_t> line = label[1].members;
  ASSERT_EQ(line.size(), 2u);
  std::vector<std::int32_t> items;
  for (const std::int32_t leaf : label[static_cast<std::size_t>(line[1] - 1)].members)
    items.push_back(label[static_cast<std::size_t>(leaf - 1)].members.at(0));
  EXPECT_EQ(items, (std::vector<std::int32_t>{2, 3, 4}));
  EXPECT_EQ(boxes().kinds, (std::vector<std::int32_t>{1, 2}));
  EXPECT_TRUE(labelHolds(gdt_));
  // A modifier outside 30..35 is refused.
  EXPECT_EQ(toleranceBox("0.1", 1, 2, 36), 1);
  EXPECT_EQ(message(), "ce symbole n'est pas autorise dans la boite de tolerance du GDT");
  // The text "0.1" was acceptable by itself, but the bad modifier stops the whole box: no sub-text
  // of it is left behind.
  EXPECT_EQ(readCount(gdt_, "LNBTXT"), 4);
}

TEST_F(GdtBuilding, DatumBoxesAreNumberedOnTheLine) {
  ASSERT_EQ(symbolBox(1), 0) << messageText();
  ASSERT_EQ(toleranceBox("0.1", 1, 1, 0), 0) << messageText();
  // An empty datum is refused before the real ones, and must not use up a number.
  EXPECT_EQ(datumBox("", 1, 0), 1);
  EXPECT_EQ(message(), "rien a faire");
  for (const char* datum : {"A", "B", "C"}) ASSERT_EQ(datumBox(datum, 1, 0), 0) << datum << messageText();
  const Boxes b = boxes();
  EXPECT_EQ(b.kinds, (std::vector<std::int32_t>{1, 2, 3, 3, 3}));
  // Numbers count within a kind, not along the line: C is the fifth box but the third datum, so it
  // gets 3.
  EXPECT_EQ(b.numbers.back(), 3);
  EXPECT_TRUE(labelHolds(gdt_));
}

TEST_F(GdtBuilding, GdtWithAttachmentLinesTakesNoBox) {
  ASSERT_EQ(symbolBox(1), 0) << messageText();
  const std::int32_t unused = 0, pointing = 1, points = 2, type = 1, number = 2;
  const double xy[4] = {0, 0, 1, 1};
  std::int32_t status = 0;
  ASSERT_EQ(tcgclt(&gdt_, &unused, &pointing, &points, xy, &type, &number, &status), 0) << messageText();
  // The same arguments are accepted in the datum test above, so the refusal comes from the
  // attachment line just created.
  EXPECT_EQ(toleranceBox("0.1", 1, 1, 0), 1);
  EXPECT_EQ(message(), "on ne peut pas ajouter une boitea un GDT qui possede des lignes d'attaches");
}

TEST_F(GdtBuilding, AddboxAnswersTheBuildersFailure) {
  const std::int32_t symbol = 1, line = 1, zero = 0, length = 0;
  std::int32_t kind = 1;
  ASSERT_EQ(addbox(&gdt_, &kind, &line, &zero, &zero, &symbol, &length, "", 0), 0) << messageText();
  EXPECT_EQ(readCount(gdt_, "LNBTXT"), 1);
  // A refused symbol leaves the builder's status at 0; the answer is 1 all
  // the same.
  const std::int32_t refused = 7;
  EXPECT_EQ(addbox(&gdt_, &kind, &line, &zero, &zero, &refused, &length, "", 0), 1);
  // With no builder to fail the answer is 0, so a 0 from addbox does not by itself prove that a
  // box was added.
  kind = 9;  // no builder
  EXPECT_EQ(addbox(&gdt_, &kind, &line, &zero, &zero, &symbol, &length, "", 0), 0);
}

}  // namespace
