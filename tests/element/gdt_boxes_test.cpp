// The boxes of a GDT element's feature control frame, built line by line
// and read back: the symbol box of each line, further boxes checked
// against the line and box model and marked in LTYBOX, the composite frame
// of a repeated symbol, the reads of the boxes of a line, and refusals and
// failures that leave the element as it was.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "context/context.h"
#include "element/create/annotation_work_record.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "element/properties/element_properties.h"
#include "host/fixture.h"
#include "tests/element/subtext_fixture.h"
#include "visualisation/label_layout.h"
#include "visualisation/output_list.h"
#include "visualisation/session_context.h"
#include "visualisation/visualisation.h"
#include "visualisation/visualisation_run.h"

namespace {

using kor::element::ChainRecorder;
using kortest::Label;

constexpr std::int32_t kGraphic = 3;

// The -1 defaults differ from any count a successful read gives, so an output that was not written
// shows up.
struct Boxes {
  std::int32_t result = -1, count = -1;
  std::vector<std::int32_t> kinds, numbers;
};

// Builds GDT elements through the creation calls and reads them back through separate ones, so
// that most checks compare two independent paths to the same label.
class GdtFrameBoxes : public kortest::SubTextFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first, so that the values below are the ones in force.
    SubTextFixture::SetUp();
    setInt("UNBSUB", 2);  // sub-texts framed
    setInt("USCSUB", 1);
    setInt("UNMGEC", kGraphic);
    setInt("UGRPRG", kGraphic);
  }
  static std::int32_t symbol(std::int32_t e, std::int32_t line, const std::string& text,
                             std::int32_t* status, std::int32_t type = 3, std::int32_t origin = 1) {
    const auto count = static_cast<std::int32_t>(text.size());
    return tcgcgt(&e, &line, &origin, &type, &count, text.data(), status, text.size());
  }
  static std::int32_t symbolNumber(std::int32_t e, std::int32_t line, std::int32_t number,
                                   std::int32_t* status) {
    // For type 4 the argument that carries the character count in symbol() carries the symbol
    // number instead, and the text is a mere blank.
    const std::int32_t origin = 1, type = 4;
    const char blank = ' ';
    return tcgcgt(&e, &line, &origin, &type, &number, &blank, status, 1000);
  }
  // A further box without its sub-text: checked, marked and its group made.
  static std::int32_t box(std::int32_t e, std::int32_t line, std::int32_t position,
                          std::int32_t kind, std::int32_t number, std::int32_t* answer,
                          std::int32_t* status) {
    // The order matters: tcgig3 checks and marks the box and fills answer, which tcgiqq then takes
    // to make the group. After a refusal the second call must not run, as answer would not
    // describe a permitted box.
    if (tcgig3(&e, &line, &position, &kind, &number, answer, status) != 0) return 1;
    return tcgiqq(&e, &line, answer, status);
  }
  static Boxes boxes(std::int32_t e, std::int32_t line) {
    Boxes b;
    // Five entries are enough because a frame line takes at most five boxes: the symbol, one
    // tolerance and three datum references.
    std::int32_t kinds[5] = {-1, -1, -1, -1, -1}, numbers[5] = {-1, -1, -1, -1, -1}, status = 0;
    b.result = tcglbx(&e, &line, &b.count, kinds, numbers, &status);
    // A negative count copies nothing and one above 5 stops at the arrays' end, so a wrong count
    // fails in the test's comparison instead of reading out of bounds.
    for (std::int32_t k = 0; k < std::max(b.count, 0) && k < 5; ++k) {
      b.kinds.push_back(kinds[k]);
      b.numbers.push_back(numbers[k]);
    }
    return b;
  }
  static std::string boxBytes(std::int32_t e) {
    const std::int32_t type = 18, one = 1;
    std::string v(8, '?');
    std::int32_t delivered = 0, status = 0;
    EXPECT_EQ(tcbrte(&e, "LTYBOX", &type, &one, v.data(), &delivered, &status, 6), 0);
    // A marked box shows as 2, any other byte as '.'.
    for (char& c : v) c = c == 2 ? '2' : '.';
    return v;
  }
  // Returns a copy of the shared link record. The next call overwrites that record, so a reference
  // kept by a test would change under it.
  static kor::ElementLink linkOf(std::int32_t e, std::int32_t n) {
    std::int32_t status = 0;
    EXPECT_EQ(tcbrli(&e, &n, &kor::elementLink(), &status), 0) << kortest::messageText();
    return kor::elementLink();
  }
  // Used on expected messages, some of which are written with a trailing blank that the recorded
  // text does not have.
  static std::string trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }
  static Label shape(std::int32_t e) {
    Label rows = readLabel(e);
    // Positions and frame numbers are cleared so that a comparison covers only kind, children and
    // the element referred to, which is the third value of a row.
    for (kortest::LabelRow& r : rows) r.dx = r.dy = 0, r.frame = 0;
    return rows;
  }
  static std::int32_t compositeFrame() {
    // Asks the standard for its composite frame number, so that the tests do not depend on a fixed
    // value.
    std::int32_t standard = 1, kind = 5, number = 0, status = 0;
    double value = 0;
    EXPECT_EQ(tcbuen(&standard, &kind, &number, &value, &status), 0);
    return number;
  }
};

TEST_F(GdtFrameBoxes, LineOneWithItsBoxesReadsBack) {
  const std::int32_t e = newElement(11);
  std::int32_t status = 0, answer = 0;
  ASSERT_EQ(symbol(e, 1, "A", &status), 0) << kortest::messageText();
  EXPECT_EQ(shape(e), (Label{{39, {2}, 0}, {18, {3}, 1}, {5, {1}, 2}}));
  EXPECT_TRUE(labelHolds(e));
  Boxes b = boxes(e, 1);
  EXPECT_EQ(b.result, 0);
  EXPECT_EQ(b.count, 1);
  EXPECT_EQ(b.kinds, (std::vector<std::int32_t>{1}));
  EXPECT_EQ(b.numbers, (std::vector<std::int32_t>{1}));
  // A one-line GDT without composite frame has no line 2.
  b = boxes(e, 2);
  EXPECT_EQ(b.result, 0);
  EXPECT_EQ(b.count, 0);

  // Tolerance, datum references 1 and 2.
  ASSERT_EQ(box(e, 1, 2, 2, 1, &answer, &status), 0) << kortest::messageText();
  EXPECT_EQ(answer, 1);
  ASSERT_EQ(box(e, 1, 3, 3, 1, &answer, &status), 0) << kortest::messageText();
  ASSERT_EQ(box(e, 1, 4, 3, 2, &answer, &status), 0) << kortest::messageText();
  // All boxes are children of group 2, but each refers to the box before it: element 4 to the
  // symbol 3, element 5 to 4 and element 6 to 5. Inserting or reordering boxes would have to keep
  // this row of references intact.
  EXPECT_EQ(shape(e), (Label{{39, {2}, 0}, {18, {3, 4, 5, 6}, 1}, {5, {1}, 2},
                             {42, {}, 3}, {42, {}, 4}, {42, {}, 5}}));
  EXPECT_TRUE(labelHolds(e));
  EXPECT_EQ(boxBytes(e), "222.....");
  b = boxes(e, 1);
  EXPECT_EQ(b.count, 4);
  EXPECT_EQ(b.kinds, (std::vector<std::int32_t>{1, 2, 3, 3}));
  EXPECT_EQ(b.numbers, (std::vector<std::int32_t>{1, 1, 1, 2}));

  // The symbol's link is the reference for the loop: the further boxes must take over its frame
  // thickness and colour.
  const kor::ElementLink first = linkOf(e, 3);
  ASSERT_NE(first.frameNumber, 0);
  for (std::int32_t n = 4; n <= 6; ++n) {
    SCOPED_TRACE(n);
    const kor::ElementLink l = linkOf(e, n);
    EXPECT_EQ(std::vector<std::int32_t>(l.attach, l.attach + 4), (std::vector<std::int32_t>{1, 1, 3, 1}));
    EXPECT_EQ(l.frameThickness, first.frameThickness);
    EXPECT_EQ(l.frameColour, first.frameColour);
    EXPECT_NE(l.frameNumber, 0);
  }
  // The sub-text count of the tolerance box: its group has no sub-text yet.
  std::int32_t line = 1, kind = 2, number = 1, count = -1;
  // An empty box answers 0 successfully. The symbol box has no group of its own, and its leaf
  // counts as one sub-text.
  ASSERT_EQ(tcglgn(&e, &line, &kind, &number, &count, &status), 0) << kortest::messageText();
  EXPECT_EQ(count, 0);
  kind = 1;
  ASSERT_EQ(tcglgn(&e, &line, &kind, &number, &count, &status), 0);
  EXPECT_EQ(count, 1);
}

TEST_F(GdtFrameBoxes, SecondLineWithItsOwnSymbol) {
  const std::int32_t e = newElement(11);
  std::int32_t status = 0, answer = 0;
  ASSERT_EQ(symbol(e, 1, "A", &status), 0) << kortest::messageText();
  ASSERT_EQ(symbol(e, 2, "BC", &status), 0) << kortest::messageText();
  EXPECT_EQ(shape(e), (Label{{39, {2, 4}, 0}, {18, {3}, 1}, {5, {1}, 2}, {18, {5}, 2}, {5, {2}, 4}}));
  EXPECT_TRUE(labelHolds(e));
  EXPECT_EQ(readCount(e, "LNBTXT"), 2);
  Boxes b = boxes(e, 2);
  EXPECT_EQ(b.result, 0);
  EXPECT_EQ(b.count, 1);
  // Both symbols are framed with the same description; the composite one is not used, because the
  // characters differ.
  EXPECT_EQ(linkOf(e, 5).frameNumber, linkOf(e, 3).frameNumber);

  ASSERT_EQ(box(e, 2, 2, 2, 1, &answer, &status), 0) << kortest::messageText();
  EXPECT_EQ(answer, 1);
  EXPECT_EQ(boxBytes(e), "....2...");
  const kor::ElementLink l = linkOf(e, 6);
  EXPECT_EQ(std::vector<std::int32_t>(l.attach, l.attach + 4), (std::vector<std::int32_t>{1, 3, 3, 3}));
  b = boxes(e, 2);
  EXPECT_EQ(b.count, 2);
  EXPECT_EQ(b.kinds, (std::vector<std::int32_t>{1, 2}));
  EXPECT_TRUE(labelHolds(e));
}

TEST_F(GdtFrameBoxes, RepeatedSymbolMakesTheCompositeFrame) {
  struct Case {
    const char* name;
    bool byNumber;
  };
  // A repeat must be recognised both ways a symbol can be given. LDSCAR holds the graphic number
  // for characters but the symbol number itself for a symbol given by number.
  for (const Case& c : {Case{"characters", false}, Case{"number", true}}) {
    SCOPED_TRACE(c.name);
    const std::int32_t e = newElement(11);
    std::int32_t status = 0, answer = 0;
    if (c.byNumber) {
      ASSERT_EQ(symbolNumber(e, 1, 1, &status), 0) << kortest::messageText();
      // Index 2 is element 3, the symbol's leaf. Its kind is 49 when given by number and 5 when
      // given as characters.
      ASSERT_EQ(readLabel(e)[2].kind, 49);
      ASSERT_EQ(intAt(e, "LDSCAR", 1), 1);
      ASSERT_EQ(symbolNumber(e, 2, 1, &status), 0) << kortest::messageText();
    } else {
      ASSERT_EQ(symbol(e, 1, "AB", &status), 0) << kortest::messageText();
      ASSERT_EQ(intAt(e, "LDSCAR", 1), kGraphic);
      ASSERT_EQ(symbol(e, 2, "AB", &status), 0) << kortest::messageText();
    }
    EXPECT_EQ(readLabel(e)[2].frame, compositeFrame());
    EXPECT_EQ(readCount(e, "LNBTXT"), 1);  // no sub-text made
    EXPECT_EQ(readCount(e, "LNLTAB"), 3);
    Boxes b = boxes(e, 2);
    EXPECT_EQ(b.result, 0);
    EXPECT_EQ(b.count, 1);

    // The tolerance opens line 2; its group refers to the whole-label group.
    ASSERT_EQ(box(e, 2, 2, 2, 1, &answer, &status), 0) << kortest::messageText();
    EXPECT_EQ(answer, 2);
    EXPECT_EQ(shape(e), (Label{{39, {2, 4}, 0}, {18, {3}, 1}, {c.byNumber ? 49 : 5, {1}, 2},
                               {18, {5}, 1}, {42, {}, 3}}));
    EXPECT_TRUE(labelHolds(e));
    EXPECT_EQ(boxBytes(e), "....2...");
    b = boxes(e, 2);
    EXPECT_EQ(b.count, 2);
    EXPECT_EQ(b.kinds, (std::vector<std::int32_t>{1, 2}));
  }
}

TEST_F(GdtFrameBoxes, SameCharactersInAnotherGraphicAreNotRepeated) {
  const std::int32_t e = newElement(11);
  std::int32_t status = 0;
  ASSERT_EQ(symbol(e, 1, "AB", &status), 0) << kortest::messageText();
  setInt("UNMGEC", kGraphic + 1);
  ASSERT_EQ(symbol(e, 2, "AB", &status), 0) << kortest::messageText();
  EXPECT_NE(readLabel(e)[2].frame, compositeFrame());
  EXPECT_EQ(readCount(e, "LNBTXT"), 2);
  EXPECT_EQ(shape(e), (Label{{39, {2, 4}, 0}, {18, {3}, 1}, {5, {1}, 2}, {18, {5}, 2}, {5, {2}, 4}}));
}

TEST_F(GdtFrameBoxes, SecondLineWithoutSymbolBox) {
  const std::int32_t e = newElement(11);
  std::int32_t status = 0, answer = 0;
  ASSERT_EQ(symbol(e, 1, "A", &status), 0) << kortest::messageText();
  ASSERT_EQ(box(e, 2, 1, 2, 1, &answer, &status), 0) << kortest::messageText();
  EXPECT_EQ(answer, 3);
  ASSERT_EQ(box(e, 2, 2, 3, 1, &answer, &status), 0) << kortest::messageText();
  EXPECT_EQ(answer, 1);
  // The first box of the line has no box before it and refers to its group 4; the second refers to
  // the first, element 5.
  EXPECT_EQ(shape(e), (Label{{39, {2, 4}, 0}, {18, {3}, 1}, {5, {1}, 2}, {18, {5, 6}, 2},
                             {42, {}, 4}, {42, {}, 5}}));
  EXPECT_TRUE(labelHolds(e));
  // The marks follow the further boxes and not the positions: here positions 1 and 2 set the bytes
  // that positions 2 and 3 would set on a line with a symbol.
  EXPECT_EQ(boxBytes(e), "....22..");
  Boxes b = boxes(e, 2);
  EXPECT_EQ(b.result, 0);
  EXPECT_EQ(b.count, 2);
  EXPECT_EQ(b.kinds, (std::vector<std::int32_t>{2, 3}));
  EXPECT_EQ(b.numbers, (std::vector<std::int32_t>{1, 1}));
  // Datum references 2 and 3 fill the line; a fifth box is refused.
  ASSERT_EQ(box(e, 2, 3, 3, 2, &answer, &status), 0);
  ASSERT_EQ(box(e, 2, 4, 3, 3, &answer, &status), 0);
  const auto before = blockItems(e);
  ChainRecorder chain;
  const std::int32_t line = 2, position = 5, kind = 3, number = 4;
  // This line is full at four boxes, one fewer than a line with a symbol, because the place of the
  // symbol cannot be used for another datum reference.
  EXPECT_EQ(tcgig3(&e, &line, &position, &kind, &number, &answer, &status), 1);
  EXPECT_EQ(chain.text(" VAL01"), "LE NOMBRE MAXIMUM  DE BOITE DE GDT  EST ATTEINTE SUR LA LIGNE 2");
  EXPECT_EQ(blockItems(e), before);
}

TEST_F(GdtFrameBoxes, RefusalsLeaveTheElementAsItWas) {
  std::int32_t status = 0, answer = 0;
  const std::int32_t one = newElement(11);
  ASSERT_EQ(symbol(one, 1, "A", &status), 0);
  const std::int32_t composite = newElement(11);
  ASSERT_EQ(symbol(composite, 1, "A", &status), 0);
  ASSERT_EQ(symbol(composite, 2, "A", &status), 0);
  const std::int32_t full = newElement(11);
  ASSERT_EQ(symbol(full, 1, "A", &status), 0);
  for (std::int32_t k = 2; k <= 5; ++k)
    ASSERT_EQ(box(full, 1, k, k == 2 ? 2 : 3, k == 2 ? 1 : k - 2, &answer, &status), 0) << k;
  const std::int32_t crowded = newElement(11);
  {
    // Three valid rows, then leaves that no group holds, up to 254 elements. The box asked for
    // later is correct in itself, so only the size of the label can refuse it.
    Label rows = {{39, {2}, 0}, {18, {3}, 1}, {5, {1}, 2}};
    while (rows.size() < 254) rows.push_back({5, {1}, 0});
    writeLabel(crowded, rows);
  }
  const std::int32_t text = newElement(9);

  struct Case {
    const char* what;
    std::int32_t e, line, position, kind, number;  // position 0: a symbol box of ITYSTX kind
    std::int32_t error;
    std::string message;
  };
  // On the full line, position 6 with number 1 is refused for its number and position 6 with
  // number 4 for the maximum, so the number is checked before the room on the line.
  const Case cases[] = {
      {"first box exists", one, 1, 0, 3, 0, 3, "LA PREMIERE BOITE DE GDT EXISTE DEJA "},
      {"composite line 2", composite, 2, 0, 3, 0, 3,
       "LA DESCRIPTION ENCADREMENT CORRESPOND A LA DESCRIPTION SPECIALE"},
      {"symbol of type 2", newElement(11), 1, 0, 2, 0, 1,
       "LE TYPE DE LIBELLE  NE CORRESPOND A RIEN,ITYSTX POUR UN SYMBOLE"},
      {"not a GDT", text, 1, 0, 3, 0, 2, "LE TYPE DE L'ELEMENT N'EST PAS UN GDT"},
      {"box 3 before box 2", one, 1, 3, 3, 1, 3, "LE NUMERO DE LA BOITE SUR LA LIGNE NE CONVIENT PAS"},
      {"box 2 of kind 3", one, 1, 2, 3, 1, 3, "LE TYPE DE BOITE NE CONVIENT PAS"},
      {"box 4 numbered 1", full, 1, 6, 3, 1, 3, "LE NUMERO DE LA BOITE DANS LE TYPE NE CONVIENT PAS"},
      {"sixth box", full, 1, 6, 3, 4, 3,
       "LE NOMBRE MAXIMUM (5) DE BOITE DE GDT  EST ATTEINTE SUR LA LIGNE 1"},
      {"254 elements", crowded, 1, 2, 2, 1, 3, "LE NOMBRE D ELEMENT DU BLOC LIBELLE A ATTEINTSON MAXIMUM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Taken before each case, so the comparison at the end covers the whole block and not just the
    // label.
    const auto before = blockItems(c.e);
    ChainRecorder chain;
    if (c.position == 0) {
      EXPECT_EQ(symbol(c.e, c.line, "A", &status, c.kind), 1);
    } else {
      EXPECT_EQ(box(c.e, c.line, c.position, c.kind, c.number, &answer, &status), 1);
    }
    ASSERT_FALSE(chain.numbers().empty());
    // The first entry is the cause; entries after it come from the calls it passed through and are
    // not checked.
    EXPECT_EQ(chain.numbers()[0], c.error);
    EXPECT_EQ(chain.text(" VAL01"), trimmed(c.message));
    EXPECT_EQ(blockItems(c.e), before);
  }
}

TEST_F(GdtFrameBoxes, HostFailureMidwayLeavesTheElementAndALaterBoxSucceeds) {
  const std::int32_t probe = newElement(11);
  const long before = host::fixture::callCount("moddes");
  std::int32_t status = 0;
  ASSERT_EQ(symbol(probe, 1, "A", &status), 0);
  // Counts the host writes of one successful symbol call, so that the failures below can be placed
  // at its first, middle and last write. Above 4 the three places are distinct: 8 writes would
  // give 1, 4 and 8.
  const long used = host::fixture::callCount("moddes") - before;
  ASSERT_GT(used, 4);
  for (long n : {1L, used / 2, used}) {
    SCOPED_TRACE(n);
    const std::int32_t e = newElement(11);
    const auto fresh = blockItems(e);
    host::fixture::refuse("moddes", static_cast<int>(n));
    EXPECT_EQ(symbol(e, 1, "A", &status), 1);
    // A refused last write is the hardest case, as everything written before it has to be taken
    // back.
    EXPECT_EQ(blockItems(e), fresh);
    EXPECT_EQ(kor::element::annotationWorkRecord().subTextValueMarker, 0);
    // The same call must then succeed on the same element, which shows that no working state of
    // the failed attempt is left behind.
    ASSERT_EQ(symbol(e, 1, "A", &status), 0) << kortest::messageText();
    EXPECT_TRUE(labelHolds(e));
  }
}

TEST_F(GdtFrameBoxes, ReadArgumentsAreRefused) {
  const std::int32_t e = newElement(11);
  std::int32_t status = 0;
  ASSERT_EQ(symbol(e, 1, "A", &status), 0);
  {
    ChainRecorder chain;
    std::int32_t line = 1, kind = 2, number = 2, count = 0;
    EXPECT_EQ(tcglgn(&e, &line, &kind, &number, &count, &status), 1);
    EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(chain.text(" VAL01"), "LE NUMERO DE BOITE PASSE NE CORRESPOND A RIEN, INUBOX");
    EXPECT_EQ(chain.text(" VAL02"), "LA SEULE VALEUR POSSIBLE EST 1");
  }
  const std::int32_t text = newElement(9);
  struct Case {
    const char* what;
    std::int32_t line;
    std::int32_t error;
    std::string message;
  };
  for (const Case& c : {Case{"not a GDT", 1, 2, " LA ROUTINE NE CONVIENT PAS POUR LE TRAVAIL DEMANDE"},
                        Case{"line 3", 3, 1, "ARGUMENT DES NUMEROS DE LIGNES DE TEXTE NON VALIDE"}}) {
    SCOPED_TRACE(c.what);
    ChainRecorder chain;
    // The count starts at 9 and the arrays at 0, so the values checked below must come from the
    // refused call: it sets the count to 0 and the first kind and number to 1.
    std::int32_t count = 9, kinds[5] = {}, numbers[5] = {};
    const std::int32_t target = c.error == 2 ? text : e;
    EXPECT_EQ(tcglbx(&target, &c.line, &count, kinds, numbers, &status), 1);
    EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{c.error}));
    EXPECT_EQ(chain.text(" VAL01"), c.message);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(kinds[0], 1);
    EXPECT_EQ(numbers[0], 1);
  }
}

TEST_F(GdtFrameBoxes, LinkSettingIsReadWhateverTheCallerHolds) {
  const std::int32_t e = newElement(11);
  std::int32_t status = 0;
  // Work 1 reads the setting, and 2 writes it. The 77 is no valid setting, so a read that depended
  // on the caller's value would fail or leave it standing.
  std::int32_t work = 1, setting = 77;
  ASSERT_EQ(tcglgk(&e, &work, &setting, &status), 0) << kortest::messageText();
  const std::int32_t mode = 1, kind = 4, count = 1;
  std::int32_t stored = -1;
  // Reads SECHVU directly, as an independent source for the value tcglgk has to answer.
  ASSERT_EQ(tcgiwr(&mode, &e, "SECHVU", &kind, &count, &stored, &status, 6), 0);
  EXPECT_EQ(setting, stored);
  EXPECT_NE(setting, 77);

  // A general parameter is left as it is.
  const auto before = blockItems(e);
  work = 2;
  // Picks the other of the two valid values, so that a write would be a visible change. The call
  // still succeeds and the block stays the same.
  setting = stored == 1 ? 2 : 1;
  ASSERT_EQ(tcglgk(&e, &work, &setting, &status), 0) << kortest::messageText();
  EXPECT_EQ(blockItems(e), before);

  ChainRecorder chain;
  work = 3;
  EXPECT_EQ(tcglgk(&e, &work, &setting, &status), 1);
  EXPECT_EQ(chain.text(" VAL01"), "ITRAVAIL DOIT ETRE ENTRE 1 ET 2 ET ICI ITRAVAIL=");
  EXPECT_EQ(chain.integer(" VAL02"), 3);
}

}  // namespace

namespace {

// The terminator step of a run under a vertically mirrored placement
// renumbers a GDT's frame point by the box count of its frame line 1.
TEST_F(GdtFrameBoxes, MirroredTerminatorRenumbersByTheBoxCount) {
  namespace vis = kor::vis;
  const std::int32_t e = newElement(11);
  std::int32_t status = 0, answer = 0;
  ASSERT_EQ(symbol(e, 1, "A", &status), 0) << kortest::messageText();
  ASSERT_EQ(box(e, 1, 2, 2, 1, &answer, &status), 0);
  ASSERT_EQ(box(e, 1, 3, 3, 1, &answer, &status), 0);
  ASSERT_EQ(box(e, 1, 4, 3, 2, &answer, &status), 0);

  // The state of a run is set by hand so that tcvla3 can be called alone: one element of type 11,
  // the sizes of tables 13, 14 and 20, and the placement flags.
  vis::RunScalars& run = vis::runScalars();
  run.elementCount = 1;
  run.typeCode = 11;
  run.dataLevel = 21;
  vis::setDescriptor(13, {24, 0, 0});
  vis::setDescriptor(14, {12, 24, 0});
  constexpr std::int32_t kPoints = 40;
  vis::setDescriptor(20, {kPoints, 0, 0});
  run.notePointCount = kPoints;
  for (std::int32_t q = 1; q <= kPoints; ++q) {
    // Each point takes two doubles, which is four 32-bit places of the table. Point 2 starts at
    // place 4 and holds 102 and 202.
    double* f = reinterpret_cast<double*>(vis::recordTable(20) + 4 * (q - 1));
    f[0] = 100 + q;
    f[1] = 200 + q;
  }
  std::int32_t* w = vis::recordTable(13);
  w[0] = 1;
  w[1] = 2;
  w[3] = 1;
  w[20] = 1;
  const std::int32_t point = 2;
  // The frame point to be renumbered. It must hold the same start value as q in the lambda below,
  // or the two results could not be compared.
  w[21] = point;
  vis::placementContext().matrixSet = 1;
  vis::placementContext().mirrorVertical = 1;

  ASSERT_EQ(tcvla3(&e, &status), 0) << kortest::messageText();
  // The renumbering of four boxes, which differs from that of the symbol
  // box alone.
  const auto renumbered = [&](std::int32_t boxes) {
    const std::int32_t mode = 1, kind = 4, one = 1;
    std::uint8_t flip = 1;
    std::int32_t q = point;
    tcvnu2(&mode, &flip, &kind, &boxes, &one, &q);
    return q;
  };
  // Guards the check that follows: if four boxes and one box gave the same number, a step that
  // ignored the box count would pass unnoticed.
  ASSERT_NE(renumbered(4), renumbered(1));
  EXPECT_EQ(w[21], renumbered(4));
  const std::int32_t all = 0;
  tcvnet(&all);
}

}  // namespace

namespace {

// Adds a box together with its sub-text in one call, where GdtFrameBoxes::box makes an empty one.
// The defaults for type and origin match those of symbol().
std::int32_t addBox(std::int32_t e, std::int32_t line, std::int32_t position, std::int32_t kind,
                    std::int32_t number, const std::string& text, std::int32_t* status,
                    std::int32_t type = 3, std::int32_t origin = 1) {
  const std::int32_t unused = 0;
  const auto count = static_cast<std::int32_t>(text.size());
  return tcgatg(&e, &unused, &line, &position, &kind, &number, &origin, &type, &count, text.data(),
                status, text.size());
}

TEST_F(GdtFrameBoxes, BoxesWithTheirSubTextsReadBack) {
  struct Build {
    const char* what;
    std::int32_t line;
    const char* secondSymbol;  // the symbol of line 2 ("A" repeats line 1's), or none
    std::vector<std::array<std::int32_t, 4>> boxes;  // position, kind, number, ITYSTX
    std::int32_t count;
    std::vector<std::int32_t> kinds, numbers;
  };
  const Build builds[] = {
      {"line 1", 1, nullptr, {{2, 2, 1, 3}, {3, 3, 1, 1}, {4, 3, 2, 3}}, 4, {1, 2, 3, 3}, {1, 1, 1, 2}},
      {"line 1, every sub-text type", 1, nullptr, {{2, 2, 1, 2}, {3, 3, 1, 4}, {4, 3, 2, 1}, {5, 3, 3, 3}},
       5, {1, 2, 3, 3, 3}, {1, 1, 1, 2, 3}},
      {"line 2 with its own symbol", 2, "B", {{2, 2, 1, 3}, {3, 3, 1, 3}}, 3, {1, 2, 3}, {1, 1, 1}},
      {"line 2 of a composite frame", 2, "A", {{2, 2, 1, 3}, {3, 3, 1, 3}}, 3, {1, 2, 3}, {1, 1, 1}},
      {"line 2 without symbol", 2, nullptr, {{1, 2, 1, 3}, {2, 3, 1, 3}}, 2, {2, 3}, {1, 1}},
  };
  for (const Build& b : builds) {
    SCOPED_TRACE(b.what);
    const std::int32_t e = newElement(11);
    std::int32_t status = 0;
    ASSERT_EQ(symbol(e, 1, "A", &status), 0) << kortest::messageText();
    if (b.secondSymbol != nullptr) {
      ASSERT_EQ(symbol(e, 2, b.secondSymbol, &status), 0) << kortest::messageText();
    }
    for (const auto& x : b.boxes) {
      SCOPED_TRACE(x[0]);
      // The label is checked after each box, so a broken reference is reported at the box that
      // caused it.
      ASSERT_EQ(addBox(e, b.line, x[0], x[1], x[2], "XY", &status, x[3]), 0) << kortest::messageText();
      EXPECT_TRUE(labelHolds(e));
    }
    const Boxes read = boxes(e, b.line);
    EXPECT_EQ(read.result, 0);
    EXPECT_EQ(read.count, b.count);
    EXPECT_EQ(read.kinds, b.kinds);
    EXPECT_EQ(read.numbers, b.numbers);
    // One sub-text in every box, sub-text k of the line in box k (on line 2
    // of a composite frame sub-text 1 is the shared symbol).
    for (std::int32_t k = 0; k < b.count; ++k) {
      SCOPED_TRACE(k + 1);
      std::int32_t subTexts = -1;
      ASSERT_EQ(tcglgn(&e, &b.line, &b.kinds[k], &b.numbers[k], &subTexts, &status), 0)
          << kortest::messageText();
      EXPECT_EQ(subTexts, 1);
      const std::int32_t s = k + 1;
      std::int32_t kind = 0, number = 0, index = 0;
      ASSERT_EQ(tcglgt(&e, &b.line, &s, &kind, &number, &index, &status), 0) << kortest::messageText();
      EXPECT_EQ(kind, b.kinds[k]);
      EXPECT_EQ(number, b.numbers[k]);
      EXPECT_EQ(index, 1);
    }
  }
}

TEST_F(GdtFrameBoxes, RefusedBoxAndHostFailureLeaveTheElement) {
  const std::int32_t e = newElement(11);
  std::int32_t status = 0;
  ASSERT_EQ(symbol(e, 1, "A", &status), 0);
  struct Case {
    const char* what;
    std::int32_t position, kind, number, type, origin;
    std::int32_t error;
    std::string message;
  };
  // The cases cover the box, the sub-text type and the origin. The last two would pass as boxes,
  // so their refusal must also leave no mark or empty group behind.
  const Case cases[] = {
      {"box 3 first", 3, 3, 1, 3, 1, 3, "LE NUMERO DE LA BOITE SUR LA LIGNE NE CONVIENT PAS"},
      {"type 5", 2, 2, 1, 5, 1, 1, "LE TYPE DE LIBELLE  NE CORRESPOND A RIEN,ITYSTX POUR UN SYMBOLE"},
      {"file origin", 2, 2, 1, 3, 4, 1, "ON NE TRAITE PAS L ORIGINE FICHIER"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto before = blockItems(e);
    ChainRecorder chain;
    EXPECT_EQ(addBox(e, 1, c.position, c.kind, c.number, "X", &status, c.type, c.origin), 1);
    ASSERT_FALSE(chain.numbers().empty());
    EXPECT_EQ(chain.numbers()[0], c.error);
    EXPECT_EQ(chain.text(" VAL01"), c.message);
    EXPECT_EQ(blockItems(e), before);
  }
  const std::int32_t probe = newElement(11);
  ASSERT_EQ(symbol(probe, 1, "A", &status), 0);
  // Counted after the symbol is made, so that only the writes of addBox itself are included.
  const long before = host::fixture::callCount("moddes");
  ASSERT_EQ(addBox(probe, 1, 2, 2, 1, "X", &status), 0);
  const long used = host::fixture::callCount("moddes") - before;
  // One element serves all three failures, since each must leave it ready for the next. The box
  // that finally succeeds takes the same position 2.
  for (long n : {1L, used / 2, used}) {
    SCOPED_TRACE(n);
    const auto kept = blockItems(e);
    host::fixture::refuse("moddes", static_cast<int>(n));
    EXPECT_EQ(addBox(e, 1, 2, 2, 1, "X", &status), 1);
    EXPECT_EQ(blockItems(e), kept);
  }
  ASSERT_EQ(addBox(e, 1, 2, 2, 1, "X", &status), 0) << kortest::messageText();
  EXPECT_TRUE(labelHolds(e));
}

}  // namespace

namespace {

// Declares SECHVU as a parameter stored with each element, with 1 as its starting value. In the
// base fixture it is a general one, which tcglgk leaves unchanged.
class GdtLinkSetting : public kortest::SubTextFixture {
 protected:
  std::string extraStandards() const override {
    return SubTextFixture::extraStandards() + "SECHVU = 1\nelement SECHVU\n";
  }
};

TEST_F(GdtLinkSetting, WrittenWhereItIsAnElementParameter) {
  const std::int32_t e = newElement(11);
  const std::int32_t other = newElement(11);
  std::int32_t status = 0, work = 2, setting = 2;
  ASSERT_EQ(tcglgk(&e, &work, &setting, &status), 0) << kortest::messageText();
  work = 1;
  // The element written to answers 2 while the other keeps 1, so the write reached one element and
  // not the general value. Setting is cleared to 0 first, so that a stale value cannot pass.
  for (const auto& [element, expected] : {std::pair{e, 2}, std::pair{other, 1}}) {
    setting = 0;
    ASSERT_EQ(tcglgk(&element, &work, &setting, &status), 0) << kortest::messageText();
    EXPECT_EQ(setting, expected);
  }
  // A setting outside 1..2 is refused with its value.
  ChainRecorder chain;
  work = 2;
  setting = 3;
  EXPECT_EQ(tcglgk(&e, &work, &setting, &status), 1);
  EXPECT_EQ(chain.text(" VAL01"), "ILINK_FREE DOIT ETRE ENTRE 1 ET 2 ET ICI ILINK_FREE");
  EXPECT_EQ(chain.integer(" VAL02"), 3);
}

}  // namespace
