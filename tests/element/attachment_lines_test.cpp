// Attachment lines added to texts, GDT elements and notes: the points and
// segments stored, how the line is attached, its style from the current
// set, its terminator symbol's kind, size class and style, the limits and
// refusals, and failures that leave the element as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "element/create/annotation_work_record.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "host/fixture.h"
#include "tests/element/subtext_fixture.h"

namespace {

using kor::element::ChainRecorder;

// Lines go in through line(), which calls tcgclt, and come back out through at(), realAt3(),
// count() and blockItems(). What SetUp sets stays in force until a test changes it, so a line
// drawn before such a change keeps the earlier values.
class NoteAttachmentLines : public kortest::SubTextFixture {
 protected:
  // The line and symbol styles may be set per element, so that the current
  // set's values differ from the standard's.
  std::string extraStandards() const override {
    return SubTextFixture::extraStandards() +
           "element SLDAEP\nelement SLDACO\nelement SLDATE\nelement SSYLO2\nelement SSYLO4\n"
           "element SNMSA2\n";
  }
  // The base fixture is set up first, then the settings. 0.7, 5 and 3 are the values that the
  // first test reads back through tcbrgr; USYPOS 1 is the starting state that a later test moves
  // to 2.
  void SetUp() override {
    SubTextFixture::SetUp();
    setReal("SLDAEP", 0.7);
    setInt("SLDACO", 5);
    setInt("SLDATE", 3);
    setInt("USYPOS", 1);
  }
  // A line of N points (k, 10 k) for k = 1..N.
  static std::vector<double> points(std::int32_t n) {
    // Coordinates alternate x, y in one flat array: n = 3 gives 1, 10, 2, 20, 3, 30. The start
    // points expected by the first test follow the same rule, so the two must change together.
    std::vector<double> xy;
    for (std::int32_t k = 1; k <= n; ++k) xy.insert(xy.end(), {double(k), 10.0 * k});
    return xy;
  }
  // The count n reaches tcgclt unchanged, while the array is built for at least one point. A count
  // of 0 therefore still comes with a real coordinate pair, and a count of 17 with 17 pairs, so
  // the refusals concern the count and not the data.
  static std::int32_t line(std::int32_t e, std::int32_t pointing, std::int32_t n,
                           std::int32_t* status, std::int32_t type = 3, std::int32_t number = 2) {
    const std::vector<double> xy = points(std::max(n, 1));
    const std::int32_t unused = 0;
    return tcgclt(&e, &unused, &pointing, &n, xy.data(), &type, &number, status);
  }
  // Reads one integer of a stored array. The number of indices tells the routine the array's
  // dimensions, {c} for a value per line and {i, c} for one per segment. The closing 6 matches the
  // length of the names used. A failed read is reported and yields 0, and the test goes on.
  static std::int32_t at(std::int32_t e, const char* name, std::vector<std::int32_t> idx) {
    const std::int32_t type = 4, dims = static_cast<std::int32_t>(idx.size());
    std::int32_t v = 0, status = 0;
    EXPECT_EQ(tcbrue(&e, name, &type, &dims, idx.data(), &v, &status, 6), 0) << name;
    return v;
  }
  // The same read with type 8, which needs a double as its target; a request of type 4 fills a
  // 32-bit integer instead.
  static double realAt3(std::int32_t e, const char* name, std::vector<std::int32_t> idx) {
    const std::int32_t type = 8, dims = static_cast<std::int32_t>(idx.size());
    double v = 0;
    std::int32_t status = 0;
    EXPECT_EQ(tcbrue(&e, name, &type, &dims, idx.data(), &v, &status, 6), 0) << name;
    return v;
  }
  static std::int32_t count(std::int32_t e, const char* name) { return readCount(e, name); }
};

TEST_F(NoteAttachmentLines, PointsSegmentsAttachmentAndStyleAreStored) {
  const std::int32_t e = newElement(11);
  std::int32_t status = 0;
  // The lines pile up on one element: an ordinary one, one of a single point that has no segment,
  // and one of 16 points, the largest count accepted. The number argument is set to n so that
  // LDRSEL tells the lines apart.
  for (std::int32_t n : {3, 1, 16}) {
    SCOPED_TRACE(n);
    ASSERT_EQ(line(e, 1, n, &status, 7, n), 0) << kortest::messageText();
  }
  EXPECT_EQ(count(e, "LNBLAT"), 3);
  // In the order of creation; stored lines count from 1, so line c is described by entry c - 1.
  const std::int32_t expected[] = {3, 1, 16};
  for (std::int32_t c = 1; c <= 3; ++c) {
    SCOPED_TRACE(c);
    const std::int32_t n = expected[c - 1];
    EXPECT_EQ(at(e, "LTYLAT", {c}), 1);
    EXPECT_EQ(at(e, "LNSLAT", {c}), n - 1);  // the last point is not stored
    // The segment index comes before the line index. A line of one point has no segment, so the
    // loop body does not run for it.
    for (std::int32_t i = 1; i < n; ++i) EXPECT_EQ(at(e, "LTPLAT", {i, c}), 1);
    EXPECT_EQ(at(e, "LDRNUM", {c}), 7);
    EXPECT_EQ(at(e, "LDRSEL", {c}), n);
    double ep = 0;
    std::int32_t co = 0, te = 0, mark = 0;
    const std::int32_t kind = 4;
    ASSERT_EQ(tcbrgr(&e, &kind, &c, &ep, &co, &te, &mark, &status), 0) << kortest::messageText();
    // 0.7 has no exact binary form, so the value read back as a double differs from 0.7 and is
    // compared in 32-bit precision.
    EXPECT_FLOAT_EQ(static_cast<float>(ep), 0.7f);  // stored as a 32-bit real
    EXPECT_EQ(co, 5);
    EXPECT_EQ(te, 3);
  }
  // The start points of every segment, line after line: (k, 10 k) for
  // k = 1..n - 1 of each line.
  std::vector<double> expectedXy;
  // The lines give 2 + 0 + 15 = 17 start points, that is 34 reals, with nothing standing for the
  // line of one point.
  for (std::int32_t n : expected)
    for (std::int32_t k = 1; k < n; ++k) expectedXy.insert(expectedXy.end(), {double(k), 10.0 * k});
  // Four places more than expected are asked for, 38 instead of 34. A surplus stored point would
  // thus raise the delivered count instead of being cut off by the size of the buffer.
  std::vector<double> xy(expectedXy.size() + 4, -1);
  const std::int32_t real = 8, wanted = static_cast<std::int32_t>(xy.size());
  std::int32_t delivered = 0;
  ASSERT_EQ(tcbrte(&e, "LXYLAT", &real, &wanted, xy.data(), &delivered, &status, 6), 0);
  ASSERT_EQ(delivered, static_cast<std::int32_t>(expectedXy.size()));
  xy.resize(expectedXy.size());
  EXPECT_EQ(xy, expectedXy);
  // One terminator symbol per line, a line of one point included.
  EXPECT_EQ(count(e, "LNBRSY"), 3);
}

TEST_F(NoteAttachmentLines, RefusalsWriteNothing) {
  const std::int32_t note = newElement(15);
  const std::int32_t full = newElement(15);
  // Texts of types 16 and 18 come from other creating routines: a text
  // whose type is rewritten.
  const auto dataText = [](std::int32_t type) {
    // Starts from type 9 and overwrites the stored type, so the routine under test meets 16 or 18
    // when it reads the element.
    const std::int32_t e = newElement(9);
    writeCount(e, "LTYPLM", type);
    return e;
  };
  std::int32_t status = 0;
  // Fills the element to its limit of 32 lines; the last row of the table then asks for the 33rd.
  for (std::int32_t k = 0; k < 32; ++k) ASSERT_EQ(line(full, 1, 2, &status), 0) << k;
  ASSERT_EQ(count(full, "LNBLAT"), 32);
  // The arguments of one call, followed by what the failure chain must hold: its error numbers,
  // the text under VAL01 and the labels in order.
  struct Case {
    std::int32_t e, pointing, points, type, number;
    std::vector<std::int32_t> errors;
    std::string message;
    std::vector<std::string> labels;
  };
  // Apart from the rows refused for their element, a row departs from an acceptable call (pointing
  // 1, two points, type 1, number 1) in a single argument, just outside its range. A count of 0 is
  // answered with 1, but 17 with 129, as is the line too many.
  const std::vector<Case> cases = {
      {newElement(9), 1, 2, 1, 1, {2}, "UN TEXTE DATA NE PEUT PAS AVOIR DE LIGNE D'ATTACHE", {" VAL01"}},
      {dataText(16), 1, 2, 1, 1, {2}, "UN TEXTE DATA NE PEUT PAS AVOIR DE LIGNE D'ATTACHE", {" VAL01"}},
      {dataText(18), 1, 2, 1, 1, {2}, "UN TEXTE DATA NE PEUT PAS AVOIR DE LIGNE D'ATTACHE", {" VAL01"}},
      {note, 0, 2, 1, 1, {1}, "LE PARAMETRE DU FLAG POINTAGE NE VAS PAS,IFLCPA:", {" VAL01", " VAL02"}},
      {note, 5, 2, 1, 1, {1}, "LE PARAMETRE DU FLAG POINTAGE NE VAS PAS,IFLCPA:", {" VAL01", " VAL02"}},
      {note, 1, 0, 1, 1, {1}, "LE PARAMETRE NOMBRE DE POINTS NE VA PAS,INBPTA:", {" VAL01", " VAL02"}},
      {note, 1, 17, 1, 1, {129}, "LE PARAMETRE NOMBRE DE POINTS NE VA PAS,INBPTA:",
       {" VAL01", " VAL02", " VAL03"}},
      {note, 1, 2, 0, 1, {1}, "LE PARAMETRE TYPE D ACCROCHAGE NE VAS PAS,ITYPTA:", {" VAL01", " VAL02"}},
      {note, 1, 2, 33, 1, {1}, "LE PARAMETRE TYPE D ACCROCHAGE NE VAS PAS,ITYPTA:", {" VAL01", " VAL02"}},
      {note, 1, 2, 1, 0, {1}, "LE PARAMETRE NUMERO INUPTA NE VA PAS", {" VAL01", " VAL02"}},
      {full, 1, 2, 1, 1, {129}, "LE NOMBRE DE LIGNE D ATTACHE DEMANDEE DEPASSE LA LIMITATION", {" VAL01"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message + " " + std::to_string(c.points));
    // The copy is taken anew for each row because the same note serves several of them; a write is
    // then blamed on the row that made it.
    const auto before = blockItems(c.e);
    ChainRecorder chain;
    EXPECT_EQ(line(c.e, c.pointing, c.points, &status, c.type, c.number), 1);
    EXPECT_EQ(chain.numbers(), c.errors);
    EXPECT_EQ(chain.text(" VAL01"), c.message);
    EXPECT_EQ(chain.labels(), c.labels);
    EXPECT_EQ(blockItems(c.e), before);
  }
  // The table compares just the names of the labels after the first. Here the values behind them
  // are checked for the count of 17: the limit's text and the count that was asked for.
  ChainRecorder chain;
  EXPECT_EQ(line(note, 1, 17, &status), 1);
  EXPECT_EQ(chain.text(" VAL02"), "NOUS DEPASSONS LES LIMITATIONS APPLI DE 16:");
  EXPECT_EQ(chain.integer(" VAL03"), 17);
  EXPECT_EQ(count(full, "LNBLAT"), 32);
}

TEST_F(NoteAttachmentLines, TerminatorKindAndSizeClassByTypeAndPointing) {
  // Size classes 2 and 4 told apart by their lengths at choice 1.
  setReal("SSYLO2", 2.5);
  setReal("SSYLO4", 7.5);
  // The length stands for the size class: 2.5 means that class 2 was used, 7.5 class 4.
  struct Case {
    std::int32_t type, pointing, kind;
    double length;
  };
  // The same pointing leads to different symbols: pointing 2 gives kind 9 on type 11 but 7 on
  // types 13 and 15, and pointing 3 gives 8 on types 11 and 13 but 6 on type 15. In these rows,
  // size class 4 goes with kind 8.
  const Case cases[] = {
      {12, 1, 10, 2.5}, {12, 3, 10, 2.5}, {12, 4, 10, 2.5},                  // target: 10 always
      {13, 1, 6, 2.5},  {13, 2, 7, 2.5},  {13, 3, 8, 7.5}, {13, 4, 8, 7.5},  // datum feature
      {11, 1, 6, 2.5},  {11, 2, 9, 2.5},  {11, 3, 8, 7.5}, {11, 4, 8, 7.5},  // GDT
      {15, 1, 6, 2.5},  {15, 2, 7, 2.5},  {15, 3, 6, 2.5}, {14, 4, 6, 2.5},  // others
  };
  for (const Case& c : cases) {
    // Packs both inputs into one number: type 13 with pointing 2 shows as 132.
    SCOPED_TRACE(c.type * 10 + c.pointing);
    const std::int32_t e = newElement(c.type);
    std::int32_t status = 0;
    ASSERT_EQ(line(e, c.pointing, 2, &status), 0) << kortest::messageText();
    const std::int32_t s = 1;
    EXPECT_EQ(at(e, "LFASYM", {s}), c.kind);
    std::int32_t own = 0, choice = 0, co = 0, te = 0;
    double ep = 0, lo = 0, an = 0, ec = 0;
    // The routine delivers the whole style at once; the length is the one value this test needs
    // from it.
    ASSERT_EQ(tcbrgy(&e, &s, &own, &choice, &ep, &co, &te, &lo, &an, &ec, &status), 0)
        << kortest::messageText();
    EXPECT_DOUBLE_EQ(lo, c.length);
  }
}

TEST_F(NoteAttachmentLines, PositionSettingWritesChoiceAndOrientationBeforeTheKind) {
  const std::int32_t e = newElement(15);
  std::int32_t status = 0;
  // Drawn while USYPOS is still 1, so the line itself does not bring in the position setting of 2.
  // The direct call of tcgiy2 below does that, and also turns the symbol's kind from 6 to 2.
  ASSERT_EQ(line(e, 1, 2, &status), 0);
  setInt("USYPOS", 2);
  const std::int32_t s = 1, position = 1, kind = 2;
  ASSERT_EQ(tcgiy2(&e, &s, &position, &kind, &status), 0) << kortest::messageText();
  EXPECT_EQ(count(e, "LYMBIN"), 2);
  EXPECT_NEAR(realAt3(e, "LORSYM", {1}), 3.141592653589793, 1e-6);  // stored as a 32-bit real
  EXPECT_EQ(at(e, "LFASYM", {1}), 2);

  // The last write (LFASYM) refused: LYMBIN and LORSYM are already written.
  const long before = host::fixture::callCount("moddes");
  ASSERT_EQ(tcgiy2(&e, &s, &position, &kind, &status), 0);
  const long used = host::fixture::callCount("moddes") - before;
  const std::int32_t again = newElement(15);
  ASSERT_EQ(line(again, 1, 2, &status), 0);
  host::fixture::refuse("moddes", static_cast<int>(used));
  EXPECT_EQ(tcgiy2(&again, &s, &position, &kind, &status), 1);
  EXPECT_EQ(count(again, "LYMBIN"), 2);
  EXPECT_NEAR(realAt3(again, "LORSYM", {1}), 3.141592653589793, 1e-6);
  // 6 is the kind that the line gave its symbol (type 15, pointing 1). It survives because the
  // refused write was the one that would have replaced it by 2.
  EXPECT_EQ(at(again, "LFASYM", {1}), 6);
}

TEST_F(NoteAttachmentLines, ChoiceOutsideTheArraysIsRefusedAtNinetyOne) {
  const std::int32_t e = newElement(15);
  std::int32_t status = 0;
  ASSERT_EQ(line(e, 1, 2, &status), 0);
  // tcgiy1 is called directly here, so the test itself puts the element's type into the shared
  // work record.
  kor::element::annotationWorkRecord().elementType = 15;
  // Size class 2 is what makes SNMSA2 and SSYLO2 the settings that count below.
  const std::int32_t s = 1, sizeClass = 2, kind = 6;
  for (std::int32_t choice : {500, -1}) {
    SCOPED_TRACE(choice);
    setInt("SNMSA2", choice);
    ChainRecorder chain;
    EXPECT_EQ(tcgiy1(&e, &s, &sizeClass, &kind, &status), 1);
    EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{91}));
  }
  // A choice of 0 is looked up as 1 and handed on as 0.
  setInt("SNMSA2", 0);
  setReal("SSYLO2", 4.25);
  ASSERT_EQ(tcgiy1(&e, &s, &sizeClass, &kind, &status), 0) << kortest::messageText();
  // The choice starts at 9, so that reading 0 shows a delivered value and not the initial one.
  std::int32_t own = 0, choice = 9, co = 0, te = 0;
  double ep = 0, lo = 0, an = 0, ec = 0;
  ASSERT_EQ(tcbrgy(&e, &s, &own, &choice, &ep, &co, &te, &lo, &an, &ec, &status), 0);
  EXPECT_EQ(choice, 0);
  EXPECT_DOUBLE_EQ(lo, 4.25);
}

TEST_F(NoteAttachmentLines, RefusedWriteOfTheSymbolLeavesTheElementAsItWas) {
  // The last writes of a line are its symbol's.
  const std::int32_t probe = newElement(11);
  // Counts the moddes calls of one complete line, to place the refusals from the end of that
  // sequence.
  const long before = host::fixture::callCount("moddes");
  std::int32_t status = 0;
  ASSERT_EQ(line(probe, 2, 3, &status), 0);
  const long used = host::fixture::callCount("moddes") - before;
  // The last write, the one before it and the very first: a failure late in the work has to undo
  // more than one at its start.
  for (long n : {used, used - 1, 1L}) {
    SCOPED_TRACE(n);
    const std::int32_t e = newElement(11);
    // One line goes in before the refusal is armed. The element must come back with that line and
    // its symbol intact, which an empty element could not show.
    ASSERT_EQ(line(e, 2, 3, &status), 0);
    const auto kept = blockItems(e);
    host::fixture::refuse("moddes", n);
    EXPECT_EQ(line(e, 2, 3, &status), 1);
    EXPECT_EQ(blockItems(e), kept);
    EXPECT_EQ(count(e, "LNBLAT"), 1);
    EXPECT_EQ(count(e, "LNBRSY"), 1);
  }
}

}  // namespace
