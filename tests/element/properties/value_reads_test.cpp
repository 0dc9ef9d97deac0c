// Reading a dimension's values back: how many (the current set's SMECHA
// against the element's own), their numeric values in each representation,
// the main value's calculated value, and the type words of an element.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "element/create/annotation_work_record.h"
#include "element/create/failure_chain.h"
#include "element/properties/element_properties.h"
#include "tests/element/value_fixture.h"

namespace {

using kor::element::annotationWorkRecord;
using kor::element::ChainRecorder;
using kortest::messageText;

class ValueReads : public kortest::ValueFixture {
 protected:
  std::string extraStandards() const override {
    return ValueFixture::extraStandards() + "element SMECHA\n";
  }
  // The element's own SMECHA.
  static void ownSmecha(std::int32_t e, std::int32_t value) {
    const std::int32_t type = 4, one = 1;
    std::int32_t count = 0, status = 0;
    ASSERT_EQ(tcbmto(&e, "SMECHA", &type, &one, &value, &count, &status, 6), 0) << messageText();
  }
  // Gives the count on success and the negated return value on failure, so one comparison checks
  // both. n starts at -7: a routine that reports success without answering gives -7, which matches
  // no expected count.
  static std::int32_t values(std::int32_t e, bool asApplies, std::int32_t* status) {
    std::int32_t n = -7;
    const std::int32_t r = asApplies ? tcglnv2(&e, &n, status) : tcglnv(&e, &n, status);
    return r == 0 ? n : -r;
  }
  static std::int32_t createValue(std::int32_t e, double v, std::int32_t mode = 1, std::int32_t number = 1) {
    std::int32_t status = 0;
    return tcgcva(&e, &number, &mode, &v, &status);
  }
};

TEST_F(ValueReads, NumberOfValuesFromTheCurrentSetOrTheElement) {
  struct Case {
    std::int32_t type, current, own;  // own 0: the element keeps the standard's
    std::int32_t held, applying, valueKind;
  };
  // Third row traced: the element gets its own SMECHA 3, then the current set gets 1. tcglnv goes
  // by the current set and finds 1 value, tcglnv2 by the element and finds 2. Across the chamfer
  // rows SMECHA 1 gives one value and 2, 3 and 4 give two, while the value kind is 2 in each.
  const Case cases[] = {
      {1, 2, 0, 1, 1, 1},  // not a chamfer: one value, SMECHA not looked at
      {6, 1, 0, 1, 1, 2},  // a chamfer of SMECHA 1: one value, value kind 2
      {6, 1, 3, 1, 2, 2},  // own 3 against the current set's 1
      {6, 4, 1, 2, 1, 2},
      {6, 2, 2, 2, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type * 100 + c.current * 10 + c.own);
    const std::int32_t e = dimension(c.type);
    if (c.own != 0) ownSmecha(e, c.own);
    setInt("SMECHA", c.current);
    std::int32_t status = 0;
    EXPECT_EQ(values(e, false, &status), c.held) << messageText();
    EXPECT_EQ(annotationWorkRecord().valueKind, c.valueKind);
    // Cases with own 0 leave the second reader out. Where it runs, the work record must show the
    // same value kind after it as before.
    if (c.own != 0) {
      EXPECT_EQ(values(e, true, &status), c.applying) << messageText();
    }
    EXPECT_EQ(annotationWorkRecord().valueKind, c.valueKind);
  }
}

TEST_F(ValueReads, NumberOfValuesRefusals) {
  const std::int32_t e = dimension(6);
  setInt("SMECHA", 5);
  std::int32_t status = 0, n = -7;
  {
    // The block ends this recorder before the next one starts, so the errors of the two refusals
    // aren't mixed.
    ChainRecorder chain;
    EXPECT_EQ(tcglnv(&e, &n, &status), 1);
    EXPECT_EQ(chain.numbers(), std::vector<std::int32_t>{130});
    EXPECT_EQ(chain.text(" VAL01"), "VALEUR DE SMECHA NON COMPRISE ENTRE 1 ET 4");
    EXPECT_EQ(chain.integer("SMECHA"), 5);
    EXPECT_EQ(n, -7);
  }
  // Dimensions only: a text fails at the class guard.
  const std::int32_t text = newElement(9);
  ChainRecorder chain;
  EXPECT_EQ(tcglnv(&text, &n, &status), 1);
  ASSERT_FALSE(chain.numbers().empty());
  // Error 2 stands first, from the class guard, and 130 last; what lies between is left open.
  EXPECT_EQ(chain.numbers()[0], 2);
  EXPECT_EQ(chain.numbers().back(), 130);
}

// UFDUAL and the mode of the value call move together. In mode 1 the second slot must be set to 0
// rather than left at -1; in mode 2 both hold 12.5. The main value is 12.5 in both, whichever of
// the two readers is asked.
TEST_F(ValueReads, ComputedValuesInEachRepresentation) {
  struct Case {
    std::int32_t mode;
    double first, second;
  };
  for (const Case& c : {Case{1, 12.5, 0.0}, Case{2, 12.5, 12.5}}) {
    SCOPED_TRACE(c.mode);
    setInt("UFDUAL", c.mode);
    const std::int32_t e = dimension(1);
    ASSERT_EQ(createValue(e, 12.5, c.mode), 0) << messageText();
    std::int32_t status = 0, inuval = 1, calculation = -1;
    double v[2] = {-1, -1}, main = -1;
    ASSERT_EQ(tcglvn(&e, &inuval, v, &status), 0) << messageText();
    EXPECT_DOUBLE_EQ(v[0], c.first);
    EXPECT_DOUBLE_EQ(v[1], c.second);
    ASSERT_EQ(tcglvr(&e, &inuval, &calculation, &main, &status), 0) << messageText();
    EXPECT_DOUBLE_EQ(main, 12.5);
    EXPECT_EQ(calculation, count(e, "LMOCAL"));
    ASSERT_EQ(tcglvr2(&e, &inuval, &calculation, &main, &status), 0) << messageText();
    EXPECT_DOUBLE_EQ(main, 12.5);
  }
}

// A value overridden by a value (kind 2 showing value record 2, related
// record 1) and by a text (kind 3 over a line holding the text, which
// belongs to value 1): tcglvn gives what the element shows, tcglvr the
// calculated value behind it.
TEST_F(ValueReads, OverriddenValues) {
  struct Case {
    kortest::Label label;
    double shown, calculated;
  };
  // First label: row 2 of kind 2 names value record 2, so 40.0 is shown, and entry 2 of LNVREL
  // leads to record 1, the calculated 12.5. Second label: a text stands there, so the number shown
  // is 0.0, and entry 1 of LNTREL leads to the same record 1.
  const Case cases[] = {
      {{{19, {2}}, {2, {2}, 1}}, 40.0, 12.5},
      {{{19, {2}}, {3, {3}, 1}, {18, {4}, 2}, {5, {1}, 3}}, 0.0, 12.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    const std::int32_t e = dimension(1);
    // The order of these two calls fixes the record numbers: 12.5 becomes record 1 and 40.0 record
    // 2, which the label and the two entries below count on.
    addValue(e, 4, 12.5);
    addValue(e, 4, 40.0);
    writeLabel(e, c.label, {2, 0, 1});
    writeIntAt(e, "LNVREL", 2, 1);
    writeIntAt(e, "LNTREL", 1, 1);
    std::int32_t status = 0, inuval = 1, calculation = -1;
    double v[2] = {-1, -1}, main = -1;
    ASSERT_EQ(tcglvn(&e, &inuval, v, &status), 0) << messageText();
    EXPECT_DOUBLE_EQ(v[0], c.shown);
    EXPECT_DOUBLE_EQ(v[1], 0.0);
    ASSERT_EQ(tcglvr(&e, &inuval, &calculation, &main, &status), 0) << messageText();
    EXPECT_DOUBLE_EQ(main, c.calculated);
  }
}

TEST_F(ValueReads, ValueRefusals) {
  const std::int32_t e = dimension(1);
  ASSERT_EQ(createValue(e, 12.5), 0) << messageText();
  std::int32_t status = 0, calculation = -1;
  // The array has one slot more than two representations need. The -5 in it must survive, which
  // shows that a stored LMODUA of 3 is refused without a third value being written.
  double v[3] = {-1, -1, -5}, main = -1;
  // This dimension has one value, so 0 and 2 are the numbers just outside the valid range.
  for (std::int32_t inuval : {0, 2}) {
    SCOPED_TRACE(inuval);
    ChainRecorder chain;
    EXPECT_EQ(tcglvn(&e, &inuval, v, &status), 1);
    EXPECT_EQ(chain.numbers(), std::vector<std::int32_t>{1});
    EXPECT_EQ(chain.text(" VAL01"), "L ARGUMENT INUVAL NE CONVIENT PAS");
    EXPECT_EQ(tcglvr(&e, &inuval, &calculation, &main, &status), 1);
  }
  // A stored LMODUA of 3 would ask for a third value.
  const std::int32_t one = 1, type = 4, n = 1;
  std::int32_t written = 0, three = 3;
  ASSERT_EQ(tcbmte(&e, "LMODUA", &type, &n, &three, &written, &status, 6), 0) << messageText();
  ChainRecorder chain;
  EXPECT_EQ(tcglvn(&e, &one, v, &status), 1);
  EXPECT_EQ(chain.numbers(), std::vector<std::int32_t>{130});
  EXPECT_EQ(chain.text(" VAL01"), "ERREUR MODELE");
  EXPECT_EQ(v[2], -5);
}

// The two stored words decide the fourth answer: LDEMIC 2 with LMOCUL 1 gives 2, LDEMIC 1 with
// LMOCUL 1 gives 1, and LDEMIC 1 with LMOCUL 2 gives 3, here on type 4.
TEST_F(ValueReads, TypeWords) {
  struct Case {
    std::int32_t type, demic, mocul;
    std::int32_t code;
  };
  const Case cases[] = {{1, 2, 1, 2}, {1, 1, 1, 1}, {4, 1, 2, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.demic * 10 + c.mocul);
    std::int32_t e = dimension(c.type);
    const std::int32_t type = 4, one = 1;
    std::int32_t written = 0, status = 0;
    ASSERT_EQ(tcbmte(&e, "LDEMIC", &type, &one, &c.demic, &written, &status, 6), 0) << messageText();
    ASSERT_EQ(tcbmte(&e, "LMOCUL", &type, &one, &c.mocul, &written, &status, 6), 0) << messageText();
    // Zeros, so that the -1 answers have to be written by the call.
    std::int32_t w[5] = {0, 0, 0, 0, 0};
    ASSERT_EQ(tcglty(&e, &w[0], &w[1], &w[2], &w[3], &w[4], &status), 0) << messageText();
    EXPECT_EQ(w[0], c.type);
    EXPECT_EQ(w[1], count(e, "LTYSLM"));
    EXPECT_EQ(w[2], count(e, "LMORLM"));
    EXPECT_EQ(w[3], c.code);
    EXPECT_EQ(w[4], -1);
  }
  // A text answers only its type.
  std::int32_t text = newElement(9), status = 0;
  std::int32_t w[5] = {0, 0, 0, 0, 0};
  ASSERT_EQ(tcglty(&text, &w[0], &w[1], &w[2], &w[3], &w[4], &status), 0) << messageText();
  EXPECT_EQ(std::vector<std::int32_t>(w, w + 5), (std::vector<std::int32_t>{9, -1, -1, -1, -1}));
}

TEST_F(ValueReads, ReferenceOfATextOrSlopeDimension) {
  std::int32_t status = 0;
  double point[2] = {-1, -1}, angle = -1;
  const std::int32_t plain = dimension(1);
  ChainRecorder chain;
  EXPECT_EQ(tcgltr(&plain, point, &angle, &status), 1);
  // This refusal returns 1 with status 0 and no error number, so a caller has to test the return
  // value. The message and its integers are still recorded.
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(chain.numbers().empty());
  EXPECT_EQ(chain.text(" VAL01"), "TRAVAIL DEMANDE IMPOSSIBLE AVEC INFO MODELE");
  EXPECT_EQ(chain.integer("I2TELT"), 2);
  EXPECT_EQ(chain.integer("LTYPLM"), 1);
  EXPECT_EQ(point[0], -1);

  std::int32_t slope = dimension(7);
  const std::int32_t real = 8, two = 2, one = 1;
  // All three numbers are exact in binary, so the comparisons below can ask for equality.
  const double xy[2] = {3.5, -2.0}, a = 0.25;
  std::int32_t written = 0;
  ASSERT_EQ(tcbmte(&slope, "LXYREF", &real, &two, xy, &written, &status, 6), 0) << messageText();
  ASSERT_EQ(tcbmte(&slope, "LANREF", &real, &one, &a, &written, &status, 6), 0) << messageText();
  ASSERT_EQ(tcgltr(&slope, point, &angle, &status), 0) << messageText();
  EXPECT_EQ(point[0], 3.5);
  EXPECT_EQ(point[1], -2.0);
  EXPECT_EQ(angle, 0.25);
}

}  // namespace
