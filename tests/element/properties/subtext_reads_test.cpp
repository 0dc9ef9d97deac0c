// Reading sub-texts back from the labels the creating routines made: the
// content, origin and type of a text, value or symbol sub-text, the format
// numbers, program and graphic description, the lines and sub-texts of a
// text or a GDT, and the offsets of a sub-text.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "context/descriptions.h"
#include "element/create/annotation_work_record.h"
#include "element/create/failure_chain.h"
#include "element/properties/element_properties.h"
#include "host/fixture.h"
#include "host/fixture_blocks.h"
#include "tests/element/value_fixture.h"

namespace {

using kor::element::ChainRecorder;
using kortest::Label;
using kortest::messageText;
using Numbers = std::vector<std::int32_t>;

// The tests create an element, often overwrite one stored word or a whole block to reach a case,
// and then call a reading routine. SubTextReads does this for texts and values. GdtCounts writes
// the label rows directly, because its counts and offsets depend on how the rows refer to one
// another. Refusals show in the return value 1 and mostly also in the numbers and texts that a
// ChainRecorder, created before the refused call, has collected. Many outputs start at a preset
// that the expected answer differs from, so that an output left unwritten is noticed.
constexpr std::int32_t kIsoText = 3;

// What tcgltl answers.
struct Read {
  // The preset -9 is neither success (0) nor refusal (1), so a result that was never set cannot
  // pass for either.
  std::int32_t result = -9, valueNumber = 0, origin = 0, type = 0, count = 0;
  std::string content;  // COUNT bytes (8 for a count outside 0..300)
  unsigned char after = 0;  // the byte after them
};

class SubTextReads : public kortest::ValueFixture {
 protected:
  void SetUp() override {
    ValueFixture::SetUp();
    // Both settings go into the current set before a test creates its first text, since a new text
    // takes its graphic from there.
    setInt("UGRPRG", kIsoText);
    setReal("UECPRG", 2.0);
  }
  static std::int32_t text(std::int32_t e, std::int32_t textType, std::int32_t origin, std::int32_t subTextType,
                           const std::string& characters, std::int32_t valueNumber = 1) {
    const auto count = static_cast<std::int32_t>(characters.size());
    std::int32_t status = 0;
    // The arguments go by address, and the length of the character argument follows at the end by
    // value, in the Fortran manner. This is separate from count, which the routine receives as an
    // argument of its own.
    return tcgctx(&e, &textType, &origin, &subTextType, &count, characters.data(), &valueNumber, &status,
                  characters.size());
  }
  static Read read(std::int32_t e, std::int32_t textType, std::int32_t line, std::int32_t s,
                   std::int32_t valueNumber = 1) {
    Read r;
    // The buffer is larger than the longest content the helper copies (400 against 300 bytes) and
    // is filled with 0xEE, so a byte written past the count differs from an untouched one.
    std::vector<unsigned char> content(400, 0xEE);
    // The value number goes in and comes back: a caller that passes 7 for a plain text finds 1
    // here afterwards.
    r.valueNumber = valueNumber;
    std::int32_t status = 0;
    r.result = tcgltl(&e, &textType, &line, &s, &r.valueNumber, &r.origin, &r.type, &r.count, content.data(),
                      &status);
    // A refused read delivers -1, which must not be turned into a length, so 8 bytes are copied
    // instead. The limit of 300 also keeps content[n] inside the buffer. For a symbol the count is
    // its number and not a length: 17 simply copies 17 bytes, of which the test uses the first
    // four.
    const std::size_t n = r.count >= 0 && r.count <= 300 ? static_cast<std::size_t>(r.count) : 8;
    r.content.assign(reinterpret_cast<const char*>(content.data()), n);
    r.after = content[n];
    return r;
  }
};

TEST_F(SubTextReads, ContentOriginAndTypeOfTheFirstText) {
  struct Case {
    std::int32_t subTextType, origin;
    std::int32_t readOrigin, readType, count;
    std::string content;
  };
  // LTPTXT 1 -> origin 1 type 3; 3 (origin 2, type 1) -> 2, 1; 4 -> 3, 3;
  // 6 -> 5, 3; a value text: 8 bytes, the characters blank-padded.
  const Case cases[] = {
      {1, 1, 1, 3, 4, "NOTE"}, {1, 2, 2, 1, 4, "NOTE"}, {1, 3, 3, 3, 4, "NOTE"},
      {3, 5, 5, 3, 4, "NOTE"}, {2, 1, 1, 2, 8, "NOTE    "}, {2, 2, 2, 2, 8, "NOTE    "},
  };
  for (const Case& c : cases) {
    // Packs both inputs into one number for the failure message: 22 is sub-text type 2 with origin
    // 2.
    SCOPED_TRACE(c.subTextType * 10 + c.origin);
    const std::int32_t e = newElement(9);
    ASSERT_EQ(text(e, 0, c.origin, c.subTextType, "NOTE"), 0) << messageText();
    const Read r = read(e, 0, 1, 1, 7);
    ASSERT_EQ(r.result, 0) << messageText();
    EXPECT_EQ(r.valueNumber, 1);  // a text has one value
    EXPECT_EQ(r.origin, c.readOrigin);
    // The type given at creation does not simply come back, because type and origin are stored
    // together as one code. Type 1 with origin 1 becomes code 1, which reads as type 3; type 1
    // with origin 2 becomes code 3, which reads as type 1.
    EXPECT_EQ(r.type, c.readType);
    EXPECT_EQ(r.count, c.count);
    EXPECT_EQ(r.content, c.content);
    EXPECT_EQ(r.after, 0xEE);
  }
}

TEST_F(SubTextReads, SymbolAnswersItsNumberInTheCountAndTheFirstFourBytes) {
  const std::int32_t e = newElement(9);
  ASSERT_EQ(text(e, 0, 6, 4, "A"), 0) << messageText();
  // Replaces the number stored at creation, so that a 17 in both the count and the content can
  // only have come from LDSCAR.
  writeIntAt(e, "LDSCAR", 1, 17);
  const Read r = read(e, 0, 1, 1);
  ASSERT_EQ(r.result, 0) << messageText();
  EXPECT_EQ(r.origin, 6);
  EXPECT_EQ(r.type, 4);
  EXPECT_EQ(r.count, 17);
  std::int32_t first = 0;
  std::memcpy(&first, r.content.data(), 4);
  EXPECT_EQ(first, 17);
}

TEST_F(SubTextReads, LongTextComesBackWholeAndNothingPastIt) {
  std::string long200;
  for (int k = 0; k < 200; ++k) long200 += static_cast<char>('A' + k % 26);
  std::int32_t e = newElement(9);
  // The short text is created only to give the element a valid graphic number, which is read below
  // and carried over into the text block that takes the place of this one.
  ASSERT_EQ(text(e, 0, 1, 1, "NOTE"), 0) << messageText();
  // The text block holding the sub-text with 200 characters.
  const std::int32_t graphic = intAt(e, "LDSCAR", 1);
  host::fixture::Block b("TEXTBLOC");
  b.set("LNBTXT", 1).set("TEXTCHNE(1)", "LIBTXT", long200).set("TEXTCHNE(1)", "LNCTXT", 200);
  b.set("TEXTCHNE(1)", "LTPTXT", 1).set("TEXTCHNE(1)", "LDSCAR", graphic);
  host::fixture::putBlock(e, b);
  tcbinl();
  // Makes sure that the access routines now see the new block. Otherwise the read below might be
  // judged on the old text of four characters.
  ASSERT_EQ(intAt(e, "LNCTXT", 1), 200);
  const Read r = read(e, 0, 1, 1);
  ASSERT_EQ(r.result, 0) << messageText();
  EXPECT_EQ(r.count, 200);
  EXPECT_EQ(r.content, long200);
  EXPECT_EQ(r.after, 0xEE);
}

// The locator refuses a text's stored origin outside 1..7 already; the
// value's whole text is read without it.
TEST_F(SubTextReads, StoredOriginOutsideItsTableRefused) {
  const std::int32_t e = dimension(1);
  describe(15, 1, 1, 4);
  std::int32_t status = 0;
  ASSERT_EQ(create(e, "ABCD", &status), 0) << messageText();
  // The two codes lie directly above and directly below the permitted range.
  for (std::int32_t code : {8, 0}) {
    SCOPED_TRACE(code);
    writeIntAt(e, "LTPTXT", 1, code);
    ChainRecorder chain;
    const Read r = read(e, 15, 1, 1);
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(chain.numbers(), Numbers{123});
    EXPECT_EQ(chain.integer("LTPTXT"), code);
    // The helper presets these outputs to 0, so -1 shows that the refusal itself wrote them.
    EXPECT_EQ(r.origin, -1);
    EXPECT_EQ(r.type, -1);
    EXPECT_EQ(r.count, -1);
  }
  // The same stored fault on a text element. Only the first recorded number is compared, because
  // the locator refuses first and further entries may follow its own.
  const std::int32_t t = newElement(9);
  ASSERT_EQ(text(t, 0, 1, 1, "NOTE"), 0) << messageText();
  writeIntAt(t, "LTPTXT", 1, 8);
  ChainRecorder chain;
  EXPECT_EQ(read(t, 0, 1, 1).result, 1);
  ASSERT_FALSE(chain.numbers().empty());
  EXPECT_EQ(chain.numbers()[0], 123);
}

TEST_F(SubTextReads, WholeValueTextIsTextRecordOneWithoutASearch) {
  const std::int32_t e = dimension(1);
  describe(15, 1, 1, 4);
  std::int32_t status = 0;
  ASSERT_EQ(create(e, "ABCD", &status), 0) << messageText();
  // No label: any search would fail.
  const Read r = read(e, 15, 3, 9);
  ASSERT_EQ(r.result, 0) << messageText();
  EXPECT_EQ(r.content, "ABCD");
  EXPECT_EQ(r.origin, 1);
}

TEST_F(SubTextReads, ArgumentRefusals) {
  const std::int32_t t = newElement(9);
  ASSERT_EQ(text(t, 0, 1, 1, "NOTE"), 0) << messageText();
  const std::int32_t d = dimension(1);
  struct Case {
    std::int32_t e, textType, line, s, valueNumber;
    const char* message;
  };
  // The rows go from the text type's range to the line number, the sub-text number, the match of
  // text type and element, and the value number. Type 3 is within the range, but a text element
  // wants 0 there, while a dimension refuses exactly that 0. In the last row only the value number
  // 2 is wrong.
  const Case cases[] = {
      {t, 20, 1, 1, 1, "LE TYPE DE TEXTE PASSE NE CONVIENT PAS ,ITPTXT"},
      {t, -1, 1, 1, 1, "LE TYPE DE TEXTE PASSE NE CONVIENT PAS ,ITPTXT"},
      {t, 0, 0, 1, 1, "LE NUMERO DE LIGNE NE CONVIENT PAS ,INULNG"},
      {t, 0, 257, 1, 1, "LE NUMERO DE LIGNE NE CONVIENT PAS ,INULNG"},
      {t, 0, 1, 257, 1, "LE NUMERO DE SOUS TEXTE NE CONVIENT PAS ,INUSTX"},
      {t, 3, 1, 1, 1, "LE TYPE DE TEXTE NE CONVIENT PAS,DEVRAIT ETRE 0"},
      {d, 0, 1, 1, 1, "LE TYPE DE TEXTE NE CONVIENT PAS,NE DEVRAIT PAS ETRE 0"},
      {d, 3, 1, 1, 2, "LE NUMERO DE VALEUR PASSEE NE CORESPOND A RIEN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    ChainRecorder chain;
    const Read r = read(c.e, c.textType, c.line, c.s, c.valueNumber);
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(chain.numbers(), Numbers{1});
    EXPECT_EQ(chain.text(" VAL01"), c.message);
    EXPECT_EQ(r.count, -1);
  }
  // The format entry takes text types 20 and 21 past its checks.
  for (std::int32_t type : {20, 21}) {
    ChainRecorder chain;
    std::int32_t line = 1, s = 1, v = 1, first = 0, second = 0, status = 0;
    // The call still fails, but for another reason than the type's range. Both format numbers were
    // preset to 0, so the 1 and -1 below are what a failing call delivers.
    EXPECT_EQ(tcglfo(&d, &type, &line, &s, &v, &first, &second, &status), 1);
    EXPECT_NE(chain.text(" VAL01"), "LE TYPE DE TEXTE PASSE NE CONVIENT PAS ,ITPTXT");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, -1);
  }
}

TEST_F(SubTextReads, FormatNumbersByFormatKind) {
  const std::int32_t e = newElement(9);
  ASSERT_EQ(text(e, 0, 1, 1, "NOTE"), 0) << messageText();
  writeIntAt(e, "LNUMC1", 1, 3);
  writeIntAt(e, "LNUMC2", 1, 7);
  struct Case {
    std::int32_t kind, first, second;
  };
  // With 3 and 7 stored, kinds 2, 3 and 6 deliver the stored first number, while kinds 1, 4 and 5
  // answer 1 in its place. The second number comes through for the even kinds and is -1 for the
  // odd ones.
  const Case cases[] = {{1, 1, -1}, {2, 3, 7}, {3, 3, -1}, {4, 1, 7}, {5, 1, -1}, {6, 3, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    writeIntAt(e, "LTPFMT", 1, c.kind);
    std::int32_t textType = 0, line = 1, s = 1, v = 1, first = 0, second = 0, status = 0;
    ASSERT_EQ(tcglfo(&e, &textType, &line, &s, &v, &first, &second, &status), 0) << messageText();
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(second, c.second);
  }
}

TEST_F(SubTextReads, ProgramOfAUserText) {
  const std::int32_t e = newElement(9);
  ASSERT_EQ(text(e, 0, 1, 1, "NOTE"), 0) << messageText();
  host::fixture::Block b("REPRBLOC");
  const std::string record = "REPRPLOG(1)";
  b.set("LNBPOL", 1).set(record, "LNTYPO", 3).set(record, "LNUPAL", 1);
  b.set(record + " CLASSTEX(1)", "LTYSTX", 1).set(record + " CLASSTEX(1)", "LNUTXT", 1);
  b.set(record + " CLASSTEX(1) PROGALPH(1)", "LMEMPA", "MEMBRE01");
  // Sixteen characters are stored while the call below passes a length of 8, so the name has to be
  // cut to PROGRAMM.
  b.set(record + " CLASSTEX(1) PROGALPH(1)", "LNMPPA", "PROGRAMMENOM0123");
  host::fixture::putBlock(e, b);
  tcbinl();
  std::int32_t textType = 0, line = 1, s = 1, v = 1, status = 0;
  char member[9] = "????????", name[12] = "???????????";
  ASSERT_EQ(tcglpr(&e, &textType, &line, &s, &v, member, name, &status, 8, 8), 0) << messageText();
  EXPECT_EQ(std::string(member, 8), "MEMBRE01");
  EXPECT_EQ(std::string(name, 11), "PROGRAMM???");  // 8 characters, nothing past them

  // Not a user text: the three lines, the texts left blank.
  writeIntAt(e, "LTPTXT", 1, 2);
  ChainRecorder chain;
  // The two buffers still hold the answers of the first call, so the blanks expected below show
  // that the refusal cleared them.
  EXPECT_EQ(tcglpr(&e, &textType, &line, &s, &v, member, name, &status, 8, 8), 1);
  EXPECT_EQ(chain.numbers(), Numbers{130});
  EXPECT_EQ(chain.text(" VAL01"), "ROUTINE TCGLPR, ERREUR SUR L'ORIGINE DU TEXTE ,");
  EXPECT_EQ(chain.text(" VAL02"), "LE TEXTE N'EST PAS D'ORIGINE UTILISATEUR,");
  EXPECT_EQ(chain.text(" VAL03"), "LA VALEUR RECUE EST : LTPTXT(I2NUTT) =");
  EXPECT_EQ(chain.integer(" VAL04"), 2);
  EXPECT_EQ(std::string(member, 8), "        ");
  EXPECT_EQ(std::string(name, 8), "        ");
}

TEST_F(SubTextReads, GraphicNameAndGdtRefused) {
  const std::int32_t e = newElement(9);
  ASSERT_EQ(text(e, 0, 1, 1, "NOTE"), 0) << messageText();
  writeIntAt(e, "LDSCAR", 1, kIsoText);
  std::int32_t textType = 0, line = 1, s = 1, v = 1, status = 0;
  char name[17] = "????????????????";
  // The stored number 3 is resolved to the name of its description, and the answer fills all 16
  // characters with trailing blanks.
  ASSERT_EQ(tcglpt(&e, &textType, &line, &s, &v, name, &status, 16), 0) << messageText();
  EXPECT_EQ(std::string(name, 16), kor::padded("ISO-TEXT-3.5", 16));

  // Only the element's type word changes. With 11 the routine regards the element as a GDT and
  // refuses it, although its text is as readable as before.
  writeCount(e, "LTYPLM", 11);
  ChainRecorder chain;
  EXPECT_EQ(tcglpt(&e, &textType, &line, &s, &v, name, &status, 16), 1);
  EXPECT_EQ(chain.numbers(), Numbers{11});
  EXPECT_EQ(chain.text(" VAL02"), "L'ELEMENT PASSE EST UN GDT : LTYPLM = 11");
  EXPECT_EQ(chain.text(" VAL03"), "OR ON NE TRAVAILLE PAS SUR LES GDT");
  EXPECT_EQ(std::string(name, 16), std::string(16, ' '));
}

// A feature-control frame on one line: the symbol box 3, box 4 with two
// sub-texts, box 6 with one.
const Label kFrame = {
    {39, {2}}, {18, {3, 4, 6}}, {5, {1}, 2, 0, 0, 1}, {42, {5, 8}}, {5, {2}},
    {42, {7}}, {5, {4}},        {5, {3}},
};

// The frame's rows are counted from 1 and name one another by those numbers: row 1 leads to row 2,
// row 2 to the boxes 3, 4 and 6, box 4 to rows 5 and 8, and box 6 to row 7. A row inserted or
// moved in the frame therefore shifts the numbers the others use.
class GdtCounts : public kortest::LabelFixture {
 protected:
  void use(Label rows, bool composite) {
    // The rows are a copy, so the shared frame stays plain for the next test. Index 2 is row 3,
    // the symbol box; its description is all that separates the composite frame from the plain
    // one.
    if (composite) rows[2].frame = kor::ctx::findDescription(1, kor::padded("*ISO-COMPOSIFEAT", 16).c_str());
    writeLabel(rows);
    writeCount(element(), "LTYPLM", 11);
  }
  // Returns the count and hands the routine's result out through the pointer, so that a test can
  // check both from one call.
  std::int32_t lines(std::int32_t* result) {
    std::int32_t e = element(), type = 0, v = 1, n = -1, status = 0;
    *result = tcgltn(&e, &type, &v, &n, &status);
    return n;
  }
  std::int32_t subTexts(std::int32_t line, std::int32_t* result) {
    std::int32_t e = element(), type = 0, v = 1, n = -1, status = 0;
    *result = tcglts(&e, &type, &line, &v, &n, &status);
    return n;
  }
};

TEST_F(GdtCounts, CompositeFrameShowsTwoLines) {
  std::int32_t result = -1;
  use(kFrame, true);
  EXPECT_EQ(lines(&result), 2);
  EXPECT_EQ(result, 0) << messageText();
  EXPECT_EQ(subTexts(1, &result), 1 + 2 + 1);  // the symbol box, then the boxes
  EXPECT_EQ(result, 0) << messageText();
  EXPECT_EQ(subTexts(2, &result), 1);
  EXPECT_EQ(result, 0) << messageText();
}

TEST_F(GdtCounts, PlainFrameHasNoSecondLine) {
  std::int32_t result = -1;
  use(kFrame, false);
  EXPECT_EQ(lines(&result), 1);
  ChainRecorder chain;
  subTexts(2, &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(chain.numbers(), Numbers{1});
  EXPECT_EQ(chain.text(" VAL01"), "LA DEUXIEME LIGNE N'EXISTE PAS");
  // The recorder keeps gathering over several calls, so it is emptied to keep the first refusal
  // out of the next check.
  chain.clear();
  subTexts(3, &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(chain.text(" VAL01"), "ROUTINE TCGLTS,NMR DE LIGNE DEMANDE TROP GRAND :");
}

TEST_F(GdtCounts, OffsetsAreSummedAlongTheLine) {
  writeLabel({{39, {2}}, {18, {3, 4, 5}, 1}, {5, {1}, 2, 1.5, 0.25}, {5, {2}, 3, 2.0, -0.5}, {5, {3}, 4, 9.0, 9.0}});
  writeCount(element(), "LTYPLM", 9);
  struct Case {
    std::int32_t s;
    double dx, dy;
  };
  // A sub-text's offset includes those of the sub-texts before it. For the third this gives 1.5 +
  // 2.0 + 9.0 = 12.5 and 0.25 - 0.5 + 9.0 = 8.75.
  for (const Case& c : {Case{1, 1.5, 0.25}, Case{2, 3.5, -0.25}, Case{3, 12.5, 8.75}}) {
    SCOPED_TRACE(c.s);
    std::int32_t e = element(), unused = 0, type = 0, line = 1, s = c.s, status = 0;
    double dx = -1, dy = -1;
    ASSERT_EQ(tcgltd(&e, &unused, &type, &line, &s, &dx, &dy, &status), 0) << messageText();
    EXPECT_DOUBLE_EQ(dx, c.dx);
    EXPECT_DOUBLE_EQ(dy, c.dy);
  }
  std::int32_t e = element(), unused = 0, type = 0, line = 1, s = 4, status = 0;
  double dx = -1, dy = -1;
  // The line has three sub-texts. Asking for a fourth fails and sets both offsets to 0 instead of
  // leaving the preset -1.
  EXPECT_EQ(tcgltd(&e, &unused, &type, &line, &s, &dx, &dy, &status), 1);
  EXPECT_EQ(dx, 0.0);
  EXPECT_EQ(dy, 0.0);
}

TEST_F(SubTextReads, LinesAndSubTextsOfATextAndAFeature) {
  const std::int32_t e = newElement(9);
  ASSERT_EQ(text(e, 0, 1, 1, "NOTE"), 0) << messageText();
  std::int32_t type = 0, v = 1, line = 1, n = -1, status = 0;
  ASSERT_EQ(tcgltn(&e, &type, &v, &n, &status), 0) << messageText();
  EXPECT_EQ(n, 1);
  ASSERT_EQ(tcglts(&e, &type, &line, &v, &n, &status), 0) << messageText();
  EXPECT_EQ(n, 1);
  line = 2;
  EXPECT_EQ(tcglts(&e, &type, &line, &v, &n, &status), 1);

  // A datum feature holds one sub-text; its line is not read.
  const std::int32_t feature = newElement(13);
  ASSERT_EQ(text(feature, 0, 1, 3, "A"), 0) << messageText();
  line = 200;
  n = -1;
  ASSERT_EQ(tcglts(&feature, &type, &line, &v, &n, &status), 0) << messageText();
  EXPECT_EQ(n, 1);

  // A value's file text: one line of one sub-text, the line not read.
  {
    const std::int32_t d = dimension(1);
    std::int32_t number = 1, mode = 1;
    double value = 12.5;
    // The dimension needs its value first, because the file text created next belongs to value 1.
    ASSERT_EQ(tcgcva(&d, &number, &mode, &value, &status), 0) << messageText();
    ASSERT_EQ(text(d, 13, 1, 1, "F"), 0) << messageText();
    std::int32_t file = 13;
    n = -1;
    ASSERT_EQ(tcgltn(&d, &file, &v, &n, &status), 0) << messageText();
    EXPECT_EQ(n, 1);
    n = -1;
    ASSERT_EQ(tcglts(&d, &file, &line, &v, &n, &status), 0) << messageText();
    EXPECT_EQ(n, 1);
  }

  // Refusals of the counts.
  ChainRecorder chain;
  type = 20;
  // The line is still 200 from above, yet the message names the text type, so the type is judged
  // before the line.
  EXPECT_EQ(tcglts(&e, &type, &line, &v, &n, &status), 1);
  // This routine records its text without a number, whereas tcgltn, called next with the same
  // type, records 1.
  EXPECT_TRUE(chain.numbers().empty());
  EXPECT_EQ(chain.text(" VAL01"), "ROUTINE TCGLTS, TYPE DE TEXTE DEMANDE NE VAS PAS");
  chain.clear();
  EXPECT_EQ(tcgltn(&e, &type, &v, &n, &status), 1);
  EXPECT_EQ(chain.numbers(), Numbers{1});
  EXPECT_EQ(chain.text(" VAL01"), "LE TYPE DE TEXTE N'APPARTIENT PAS AUX BORNES");
}

}  // namespace
