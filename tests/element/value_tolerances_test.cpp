// The tolerances of a value: one tolerance record, the limits of each kind
// of tolerance description in each representation, limit values that
// replace the value, and the resolved tolerance.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "element/create/annotation_work_record.h"
#include "element/create/failure_chain.h"
#include "element/create/tolerance_types.h"
#include "host/fixture.h"
#include "tests/support/published_text.h"
#include "tests/element/value_fixture.h"

namespace {

using kor::element::annotationWorkRecord;
using kor::element::ChainRecorder;
using kortest::messageText;

// Tests compare the raw bytes of this item before and after a refused call, so a partial write
// shows even in a field that no accessor reads.
constexpr std::int32_t kValueItem = 164;
// Half a degree in radians, about 0.0087266, since pi/180 is one degree.
constexpr double kHalfDegree = M_PI / 360;

// One tolerance as read back from the element. A type uses either the limit or the text; the
// unused one stays 0 or empty, so records of both sorts can be compared field by field.
struct Tolerance {
  std::int32_t type;
  double limit;        // numeric types
  std::string text;    // text types
  // The initial record holds pi/360 to single precision.
  bool operator==(const Tolerance& o) const {
    // Near 0.0087 neighbouring floats lie 2^-30, about 9.3e-10, apart, so rounding to single
    // precision shifts pi/360 by less than 4.7e-10. The margin of 1e-9 accepts that, where an
    // exact comparison with the double would fail.
    return type == o.type && std::fabs(limit - o.limit) < 1e-9 && text == o.text;
  }
};
// Lets gtest print the fields when two lists differ; without it a failure shows raw bytes.
std::ostream& operator<<(std::ostream& os, const Tolerance& t) {
  return os << "{" << t.type << ", " << t.limit << ", \"" << t.text << "\"}";
}

TEST(ToleranceTypes, AsPublished) {
  // Columns: the kind, its types in representation 1, its types in representation 2, and a remark
  // the loop does not read.
  const std::vector<std::string> rows = {
      "| 1 | 1, 2 | 7, 8 | two numeric limits |",
      "| 2 | 5, 6 | 11, 12 | two numeric limits, shown as two limit values |",
      "| 3 | 13 | 14 | one text |",
      "| 4 | 3, 4 | 9, 10 | two texts |",
  };
  namespace tol = kor::element::tolerance;
  for (const std::string& row : rows) {
    // Cutting two characters from each end drops the outer "| " and " |", so the split gives clean
    // cells. Row 3 becomes "3", "13", "14", "one text", and cells[r] is then the type list of
    // representation r.
    const std::vector<std::string> cells = kor::test::split(row.substr(2, row.size() - 4), " | ");
    const std::int32_t kind = std::stoi(cells[0]);
    for (std::int32_t r = 1; r <= 2; ++r) {
      const std::vector<std::string> types = kor::test::split(cells[r], ", ");
      EXPECT_EQ(tol::limitCount(kind), static_cast<std::int32_t>(types.size())) << row;
      // Both limit positions are asked for even when the kind has one limit. Kind 3 lists only 13
      // in representation 1, so position 1 must give 13 and position 2 kNone.
      for (std::int32_t c = 1; c <= 2; ++c)
        EXPECT_EQ(tol::typeOf(kind, r, c),
                  c <= static_cast<std::int32_t>(types.size()) ? std::stoi(types[c - 1]) : tol::kNone)
            << row << " " << r << " " << c;
    }
  }
  // 0 and 5 are the nearest kinds outside the table's 1 to 4; they must give kNone rather than a
  // neighbour's types.
  EXPECT_EQ(tol::typeOf(0, 1, 1), tol::kNone);
  EXPECT_EQ(tol::typeOf(5, 1, 1), tol::kNone);
  // "Types 1, 2, 5, 6, 7, 8, 11 and 12 are numeric; 3, 4, 9, 10, 13 and 14 are texts."
  for (const std::int32_t t : {1, 2, 5, 6, 7, 8, 11, 12}) EXPECT_TRUE(tol::isNumeric(t)) << t;
  // A text type must fail isNumeric and still pass isType, which tells it apart from a number that
  // is no type at all.
  for (const std::int32_t t : {3, 4, 9, 10, 13, 14}) {
    EXPECT_FALSE(tol::isNumeric(t)) << t;
    EXPECT_TRUE(tol::isType(t)) << t;
  }
  EXPECT_FALSE(tol::isType(0));
  EXPECT_FALSE(tol::isType(15));
}

// Base of the fixtures below. A test makes a dimension, adds a value, runs one creation step and
// reads the result back through tolerances(), so the checks rest on what the element holds and not
// only on return codes.
class ValueTolerances : public kortest::ValueFixture {
 protected:
  // The tolerances of the element, each with its description and value.
  std::vector<Tolerance> tolerances(std::int32_t e, std::int32_t description, std::int32_t value) {
    // Entries are numbered from 1 and returned in stored order, which the expected lists rely on.
    // The checks inside are EXPECT because gtest's ASSERT cannot be used in a function that
    // returns a value.
    std::vector<Tolerance> found;
    for (std::int32_t n = 1; n <= count(e, "LNBTOL"); ++n) {
      // Each tolerance must carry the same description and value, so a caller can use this only on
      // an element whose tolerances share one owner.
      EXPECT_EQ(intAt(e, "LNMDTL", n), description) << n;
      EXPECT_EQ(intAt(e, "LNMVAL", n), value) << n;
      const std::int32_t type = intAt(e, "LTPTOL", n);
      // Spelled out instead of calling tol::isNumeric, so an error there cannot also bend the
      // reading of the element.
      const bool numeric = type == 1 || type == 2 || type == 5 || type == 6 || type == 7 ||
                           type == 8 || type == 11 || type == 12;
      found.push_back({type, numeric ? realAt(e, "LTOLER", n) : 0.0,
                       numeric ? std::string() : toleranceText(e, n)});
    }
    return found;
  }
  // Runs tcgio2 with the description given in both of its places. The status must stay 0 even when
  // the call is refused: refusal shows in the returned 1, and the tests of refused parts come
  // through here too.
  static std::int32_t part(std::int32_t e, std::int32_t description, std::int32_t value,
                           std::int32_t representation, std::int32_t dimensionType,
                           std::int32_t* limits, std::int32_t* linked, std::int32_t* side) {
    std::int32_t status = 0;
    *side = 2;
    // side goes in as 2. A pair of limits brings it back as 1 and a single text leaves it at 2, as
    // the test of each kind checks.
    const std::int32_t result = tcgio2(&e, &description, &value, &representation, &dimensionType,
                                       side, &description, limits, linked, &status);
    EXPECT_EQ(status, 0);
    return result;
  }
};

TEST_F(ValueTolerances, OneToleranceRecord) {
  const std::int32_t e = dimension();
  const std::int32_t v = addValue(e, 4, 12.0);
  std::int32_t status = 0;
  const double upper = 0.25;
  // The type decides how tcgio1 reads its second argument: type 1 takes a double, type 13 eight
  // characters.
  const std::int32_t numeric = 1, text = 13, description = 3;
  ASSERT_EQ(tcgio1(&e, &upper, &numeric, &description, &v, &status), 0) << messageText();
  // Text is a fixed field of eight characters padded with blanks, without a terminator. It reads
  // back as "H7", the padding removed.
  const char fit[8] = {'H', '7', ' ', ' ', ' ', ' ', ' ', ' '};
  ASSERT_EQ(tcgio1(&e, fit, &text, &description, &v, &status), 0) << messageText();
  EXPECT_EQ(tolerances(e, description, v), (std::vector<Tolerance>{{1, 0.25, ""}, {13, 0, "H7"}}));
  // The second call adds to the first, so the work record counts 2, in step with the element.
  EXPECT_EQ(annotationWorkRecord().toleranceCount, 2);

  // A type outside 1..14 writes nothing.
  const std::vector<std::byte> before = host::fixture::item(e, kValueItem);
  // 0 and 15 sit just outside the valid range. The recorder is made anew for each, so its numbers
  // belong to one call only.
  for (const std::int32_t bad : {0, 15}) {
    ChainRecorder chain;
    EXPECT_EQ(tcgio1(&e, &upper, &bad, &description, &v, &status), 1);
    EXPECT_EQ(chain.numbers(), std::vector<std::int32_t>{1});
  }
  EXPECT_EQ(host::fixture::item(e, kValueItem), before);
}

TEST_F(ValueTolerances, LimitsOfEachKindAndRepresentation) {
  const std::int32_t fit = fitDescription();
  struct Case {
    std::int32_t description, representation, dimensionType;
    std::vector<Tolerance> made;
    std::int32_t limits;
  };
  // The initial current set: UTOLNU -0.1, 0.1, -pi/360, pi/360; UTOLAL
  // "g6", "H7", "Min", "Max". Limit 1 is entry 2D, limit 2 entry 2D - 1.
  const Case cases[] = {
      {kSimpleLimits, 1, 1, {{1, 0.1, ""}, {2, -0.1, ""}}, 2},
      {kSimpleLimits, 2, 1, {{7, 0.1, ""}, {8, -0.1, ""}}, 2},
      {kSimpleLimits, 1, 2, {{1, kHalfDegree, ""}, {2, -kHalfDegree, ""}}, 2},
      {kOneText, 1, 1, {{13, 0, "H7"}}, 1},
      {kOneText, 2, 2, {{14, 0, "Max"}}, 1},
      {fit, 1, 1, {{3, 0, "H7"}, {4, 0, "g6"}}, 2},
      {fit, 2, 1, {{9, 0, "H7"}, {10, 0, "g6"}}, 2},
  };
  // Entry numbers worked out: dimension type 1 takes entry 2 (0.1, "H7") as limit 1 and entry 1
  // (-0.1, "g6") as limit 2; type 2 takes entries 4 and 3, which gives pi/360 and -pi/360, and
  // "Max" for one text. The representation changes the tolerance types, such as 1, 2 to 7, 8, but
  // not the limits.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.description) + " " + std::to_string(c.representation) + " " +
                 std::to_string(c.dimensionType));
    // A new dimension for each case, because tolerances() expects a single description and the
    // lists are compared from the first entry on.
    const std::int32_t e = dimension();
    const std::int32_t v = addValue(e, 4, 12.0, c.representation);
    std::int32_t limits = 0, linked = 0, side = 0;
    ASSERT_EQ(part(e, c.description, v, c.representation, c.dimensionType, &limits, &linked, &side),
              0)
        << messageText();
    EXPECT_EQ(tolerances(e, c.description, v), c.made);
    EXPECT_EQ(limits, c.limits);
    // linked is 2 when the tolerances stand beside the value, and 1 when limit values replace it,
    // as in the next test.
    EXPECT_EQ(linked, 2);
    EXPECT_EQ(side, c.limits == 2 ? 1 : 2);
    EXPECT_EQ(count(e, "LNBVAL"), 1);  // no limit values
  }
}

TEST_F(ValueTolerances, LimitValuesReplaceTheValue) {
  // Value 1 of type 4 carries them itself (type 6); an overridden value
  // (type 8) hands them to the value of type 1 related to it (type 11).
  for (const bool overridden : {false, true}) {
    SCOPED_TRACE(overridden ? "overridden" : "computed");
    const std::int32_t e = dimension();
    const std::int32_t v = addValue(e, 4, 12.0);
    // The carrier is the value whose number the limits are added to: value 1 itself when computed,
    // value 2 when value 1 is overridden.
    std::int32_t carrier = v;
    if (overridden) {
      writeIntAt(e, "LTPVAL", v, 8);
      // Must be set before addValue, which takes the new value's relation from the work record;
      // the ASSERT below confirms that the link was made.
      annotationWorkRecord().relatedValue = v;
      carrier = addValue(e, 1, 20.0);
      ASSERT_EQ(intAt(e, "LNVREL", carrier), v);
    }
    std::int32_t limits = 0, linked = 0, side = 0;
    ASSERT_EQ(part(e, kLimitValues, v, 1, 1, &limits, &linked, &side), 0) << messageText();
    // The tolerances stay with value 1 in both rounds, even when another value carries the limits.
    EXPECT_EQ(tolerances(e, kLimitValues, v), (std::vector<Tolerance>{{5, 0.1, ""}, {6, -0.1, ""}}));
    EXPECT_EQ(linked, 1);
    const double base = overridden ? 20.0 : 12.0;
    // The limit values follow the carrier directly. Computed: values 2 and 3 hold 12.1 and 11.9,
    // three values in all. Overridden: values 3 and 4 hold 20.1 and 19.9, four in all. Value 1 is
    // related to the first of the pair.
    const std::int32_t first = carrier + 1;
    EXPECT_EQ(count(e, "LNBVAL"), first + 1);
    EXPECT_EQ(intAt(e, "LTPVAL", v), overridden ? 11 : 6);
    EXPECT_EQ(intAt(e, "LNVREL", v), first);
    EXPECT_DOUBLE_EQ(realAt(e, "LVALUE", first), base + 0.1);
    EXPECT_DOUBLE_EQ(realAt(e, "LVALUE", first + 1), base - 0.1);
    EXPECT_EQ(intAt(e, "LTPVAL", first), 7);
    EXPECT_EQ(intAt(e, "LTPVAL", first + 1), 7);
  }
}

TEST_F(ValueTolerances, RefusedPartsWriteNothing) {
  const std::int32_t e = dimension();
  std::int32_t v = addValue(e, 4, 12.0);
  struct Case {
    std::int32_t description, value, representation, dimensionType;
    std::vector<std::int32_t> numbers;
    const char* message;
  };
  const Case cases[] = {
      {kSimpleLimits, v, 1, 3, {1}, nullptr},          // no limits for a third dimension type
      {kSimpleLimits, v, 3, 1, {1}, nullptr},
      {99, v, 1, 1, {131}, nullptr},                   // no such description
      {kComposed, v, 1, 1, {130, 91, 131}, "TRADUCTION DU TYPE EST MAUVAISE"},  // not a part
  };
  // Taken once before the loop: the cases share one element, so anything a refused case wrote
  // would also show in the cases after it.
  const std::vector<std::byte> before = host::fixture::item(e, kValueItem);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    std::int32_t limits = 0, linked = 0, side = 0;
    ChainRecorder chain;
    EXPECT_EQ(part(e, c.description, c.value, c.representation, c.dimensionType, &limits, &linked,
                   &side),
              1);
    const std::vector<std::int32_t> numbers = chain.numbers();
    // Only the end of the chain is compared, since more numbers may come before it. The size must
    // be checked first, or the subtraction from end() would run past the start of the vector.
    ASSERT_GE(numbers.size(), c.numbers.size());
    EXPECT_EQ(std::vector<std::int32_t>(numbers.end() - c.numbers.size(), numbers.end()),
              c.numbers);
    // A null message means that the text is not checked for that case.
    if (c.message) {
      EXPECT_EQ(chain.text(" VAL01"), c.message);
    }
    EXPECT_EQ(host::fixture::item(e, kValueItem), before);
  }
  // An overridden value that no value of type 1 refers to.
  writeIntAt(e, "LTPVAL", v, 8);
  std::int32_t limits = 0, linked = 0, side = 0;
  ChainRecorder chain;
  // Value 1 is the only value here, so the search for the one that overrides it finds nothing and
  // there is no number to add the limits to.
  EXPECT_EQ(part(e, kLimitValues, v, 1, 1, &limits, &linked, &side), 1);
  EXPECT_EQ(chain.text(" VAL01"), "ERREUR MODELE");
}

// The resolved tolerance: value 1 (type T) shown by leaf 2 of the label.
class ResolvedTolerance : public ValueTolerances {
 protected:
  // Adds to the base fixture's standards instead of replacing them, so the settings the inherited
  // helpers need stay in place.
  std::string extraStandards() const override {
    return ValueTolerances::extraStandards() + "element STYLIB\n";
  }
  // A dimension whose value 1 has limit values 2 and 3 and tolerances 1, 2.
  std::int32_t withLimitValues() {
    const std::int32_t e = dimension();
    const std::int32_t v = addValue(e, 4, 12.0);
    std::int32_t limits = 0, linked = 0, side = 0;
    // Turns value 1 into a pair of limit values, 12.1 and 11.9, with two tolerances. It has to run
    // before writeLabel, whose counts 3 and 2 match the values and tolerances that then exist.
    EXPECT_EQ(part(e, kLimitValues, v, 1, 1, &limits, &linked, &side), 0) << messageText();
    writeLabel(e, {{19, {2}}, {1, {1}, 1}}, {3, 2, 0});
    return e;
  }
  // Sets the two entries of STYLIB, one for each representation. In the tests below, style 1
  // resolves the tolerance by a value and style 2 by a text. A failed ASSERT leaves only this
  // helper; the calling test runs on.
  static void setStyle(std::int32_t first, std::int32_t second) {
    const std::int32_t mode = 2, type = 4, two = 2;
    const std::int32_t v[2] = {first, second};
    std::int32_t answer = 0, status = 0;
    ASSERT_EQ(tcbmtu(&mode, "STYLIB", &type, &two, v, &answer, &status, 6), 0) << messageText();
  }
  // groups names the label leaf for each representation, so it needs as many entries as
  // representations. It is passed by value: a change the call makes to it does not reach the test.
  static std::int32_t resolve(std::int32_t e, std::int32_t representations,
                              std::vector<std::int32_t> groups, bool fromSecond = false) {
    std::int32_t status = 0;
    return fromSecond ? tcgiff(&e, &representations, groups.data(), &status)
                      : tcgicf(&e, &representations, groups.data(), &status);
  }
};

TEST_F(ResolvedTolerance, ByAValueWithItsLimitValuesRebuilt) {
  setStyle(1, 1);
  // Differs from the 12.0 the dimension starts with, so limits still computed from the old value
  // would be noticed.
  setReal("UVALTY", 25.0);
  const std::int32_t e = withLimitValues();
  ASSERT_EQ(resolve(e, 1, {2}), 0) << messageText();
  // Value 4 of case 1 related to value 1; the limit values 2 and 3 around it.
  EXPECT_EQ(count(e, "LNBVAL"), 4);
  EXPECT_EQ(intAt(e, "LTPVAL", 4), 1);
  EXPECT_EQ(intAt(e, "LNVREL", 4), 1);
  EXPECT_DOUBLE_EQ(realAt(e, "LVALUE", 4), 25.0);
  EXPECT_EQ(intAt(e, "LTPVAL", 1), 11);
  // Values 2 and 3 are rewritten in place, from 12.1 and 11.9 to 25 plus and minus 0.1. That is
  // why the count is 4: one new value, not a second pair.
  EXPECT_DOUBLE_EQ(realAt(e, "LVALUE", 2), 25.1);
  EXPECT_DOUBLE_EQ(realAt(e, "LVALUE", 3), 24.9);
  // Leaf 2 changes from kind 1 showing value 1 to kind 2 showing value 4, and stays under the
  // total group.
  EXPECT_EQ(readLabel(e), (kortest::Label{{19, {2}}, {2, {4}, 1}}));
}

TEST_F(ResolvedTolerance, ByATextOfTheCurrentSet) {
  setStyle(2, 2);
  setInt("UKRAIN", 12);  // more than ULIBTY holds: its 8 characters
  const std::int32_t e = withLimitValues();
  ASSERT_EQ(resolve(e, 1, {2}), 0) << messageText();
  // Type 10 marks a value resolved by a text, where resolving by a value gives 11.
  EXPECT_EQ(intAt(e, "LTPVAL", 1), 10);
  // ULIBTY(1) "FAKE DIM", of origin 1.
  ASSERT_EQ(count(e, "LNBTXT"), 1);
  EXPECT_EQ(textAt(e, 1), "FAKE DIM");
  EXPECT_EQ(intAt(e, "LORTXT", 1), 1);
  const kortest::Label label = readLabel(e);
  // Guards the indexing below. label[1] is row 2, the former value leaf: it is now of kind 3 and
  // holds row 3, which is label[2], of kind 18.
  ASSERT_EQ(label.size(), 4u);
  EXPECT_EQ(label[1].kind, 3);
  EXPECT_EQ(label[1].members, std::vector<std::int32_t>{3});
  EXPECT_EQ(label[2].kind, 18);
  EXPECT_TRUE(labelHolds(e));
}

TEST_F(ResolvedTolerance, ModelErrorsFailAtOnceAndChangeNothing) {
  setStyle(1, 1);
  struct Case {
    const char* what;
    // -1 means untouched because 0 is itself one of the tested counts.
    std::int32_t tolerances;       // LNBTOL set to this (-1 left)
    std::int32_t firstOwner;       // LNMVAL(1) set to this (0 left)
    const char* message;
  };
  const Case cases[] = {
      {"no tolerance", 0, 0, "ERREUR MODELE,CAS NOMBRE"},
      {"none of the value", -1, 9, "ERREUR MODELE CAS RECHERCHE NUMERO TOL"},
      {"no second", 1, 0, "ERREUR MODELE CAS INDICE RECUPERE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case damages its own element, so one case's damage cannot cause the next one's error.
    const std::int32_t e = withLimitValues();
    // With LNBTOL 1 the first tolerance is still found for value 1 and only its partner is
    // missing, which gives the third message instead of the first.
    if (c.tolerances >= 0) writeCount(e, "LNBTOL", c.tolerances);
    if (c.firstOwner != 0) {
      // Both owners have to change; with only one changed, a tolerance of value 1 would remain to
      // be found.
      writeIntAt(e, "LNMVAL", 1, c.firstOwner);
      writeIntAt(e, "LNMVAL", 2, c.firstOwner);
    }
    // Taken after the damage is done, so the comparison sees only what the refused call changes.
    const std::vector<std::byte> values = host::fixture::item(e, kValueItem);
    const std::vector<std::uint8_t> label = labelBytes(e);
    ChainRecorder chain;
    EXPECT_EQ(resolve(e, 1, {2}), 1);
    EXPECT_EQ(chain.numbers(), std::vector<std::int32_t>{130});
    EXPECT_EQ(chain.text(" VAL01"), c.message);
    EXPECT_EQ(host::fixture::item(e, kValueItem), values);
    EXPECT_EQ(labelBytes(e), label);
  }
}

TEST_F(ResolvedTolerance, RepresentationCounts) {
  setStyle(1, 1);
  const std::int32_t e = withLimitValues();
  const std::vector<std::byte> values = host::fixture::item(e, kValueItem);
  // From the second representation with one representation: nothing to do.
  EXPECT_EQ(resolve(e, 1, {2}, true), 0);
  EXPECT_EQ(host::fixture::item(e, kValueItem), values);
  // STYLIB has two entries.
  ChainRecorder chain;
  // Three groups are given to match the count of three, so the only thing exceeded is the two
  // entries of STYLIB.
  EXPECT_EQ(resolve(e, 3, {2, 2, 2}), 1);
  EXPECT_EQ(chain.numbers(), std::vector<std::int32_t>{1});
  EXPECT_EQ(host::fixture::item(e, kValueItem), values);
}

}  // namespace

namespace {

// A description applied to value 1 of a linear dimension whose label holds
// its total group (element 1) and value leaf (element 2).
class AppliedDescription : public ValueTolerances {
 protected:
  // The starting state for tcgio3: one value, no tolerance, and a label whose row 1 holds row 2.
  // The expected shapes below are changes to these two rows.
  std::int32_t labelled() {
    const std::int32_t e = dimension();
    addValue(e, 4, 12.0);
    writeLabel(e, {{19, {2}}, {1, {1}, 1}}, {1, 0, 0});
    return e;
  }
  static std::int32_t apply(std::int32_t e, std::int32_t description, std::int32_t dimensionType = 1) {
    const std::int32_t value = 1, representation = 1;
    std::int32_t status = 0;
    return tcgio3(&e, &description, &value, &representation, &dimensionType, &status);
  }
  // Kinds and members of the label's rows.
  static std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> shape(std::int32_t e) {
    // Leaves out references and counts, which keeps the expected tables short; the tests that link
    // tolerances check the label as a whole with labelHolds.
    std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> rows;
    for (const kortest::LabelRow& r : readLabel(e)) rows.emplace_back(r.kind, r.members);
    return rows;
  }
  using Shape = std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>>;
};

TEST_F(AppliedDescription, PairOfLimitsLinkedIntoTheLabel) {
  // Row by row: the total group, row 1, changes its member from 2 to the new group 3. Leaf 2 keeps
  // its number and moves into group 3 beside the new leaf 4, which shows tolerance 1.
  const std::int32_t e = labelled();
  ASSERT_EQ(apply(e, kSimpleLimits), 0) << messageText();
  EXPECT_EQ(tolerances(e, kSimpleLimits, 1), (std::vector<Tolerance>{{1, 0.1, ""}, {2, -0.1, ""}}));
  // The value and the leaf of its first tolerance in a value+tolerance group.
  EXPECT_EQ(shape(e), (Shape{{19, {3}}, {1, {1}}, {10, {2, 4}}, {4, {1}}}));
  EXPECT_TRUE(labelHolds(e));
}

TEST_F(AppliedDescription, ComposedDescriptionAppliesBothParts) {
  const std::int32_t e = labelled();
  ASSERT_EQ(apply(e, kComposed), 0) << messageText();
  // All four tolerances carry the composed description itself, not those of its parts;
  // tolerances() checks this for each entry. The first part gives types 1 and 2, the second 5 and
  // 6.
  EXPECT_EQ(tolerances(e, kComposed, 1),
            (std::vector<Tolerance>{{1, 0.1, ""}, {2, -0.1, ""}, {5, 0.1, ""}, {6, -0.1, ""}}));
  // The second part's limits became values 2 and 3 around value 1; its leaf
  // shows the tolerance count, 4.
  EXPECT_EQ(intAt(e, "LTPVAL", 1), 6);
  EXPECT_EQ(intAt(e, "LNVREL", 1), 2);
  // The second part joins the group the first one made: row 3 gains member 5, and no second group
  // of kind 10 appears.
  EXPECT_EQ(shape(e), (Shape{{19, {3}}, {1, {1}}, {10, {2, 4, 5}}, {4, {1}}, {4, {4}}}));
  EXPECT_TRUE(labelHolds(e));
}

TEST_F(AppliedDescription, RefusedBeforeAnythingIsMade) {
  const std::int32_t e = labelled();
  const std::vector<std::byte> values = host::fixture::item(e, kValueItem);
  const std::vector<std::uint8_t> label = labelBytes(e);
  struct Case {
    std::int32_t description, dimensionType, number;
  };
  // Dimension types 0 and 3 lie on either side of the valid 1 and 2.
  const Case cases[] = {{99, 1, 131}, {kSimpleLimits, 3, 1}, {kSimpleLimits, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    ChainRecorder chain;
    EXPECT_EQ(apply(e, c.description, c.dimensionType), 1);
    // The last number of the chain is the one that tells the refusals apart: 131 for the unknown
    // description, 1 for the dimension type.
    EXPECT_EQ(chain.numbers().back(), c.number);
    EXPECT_EQ(host::fixture::item(e, kValueItem), values);
    EXPECT_EQ(labelBytes(e), label);
  }
}

TEST_F(AppliedDescription, ToleranceStepFollowsTheCurrentSet) {
  // UMODTO(r) 2 applies description UNMDTE(r); any other value none.
  setInt("UNMDTE", kOneText, 1);
  // 1 stands for the values that apply nothing, 2 for the one that applies the description.
  for (const std::int32_t wanted : {1, 2}) {
    SCOPED_TRACE(wanted);
    setInt("UMODTO", wanted, 1);
    const std::int32_t e = labelled();
    const std::int32_t valueKind = 1, valueNumber = 1, representation = 1, newValue = 1;
    std::int32_t status = 0;
    ASSERT_EQ(tcgito(&e, &valueKind, &valueNumber, &representation, &newValue, nullptr, &status), 0)
        << messageText();
    // "H7" is UTOLAL entry 2, limit 1 for dimension type 1, and 13 is the type of one text in
    // representation 1. Without a description the list is empty.
    const std::vector<Tolerance> expected =
        wanted == 2 ? std::vector<Tolerance>{{13, 0, "H7"}} : std::vector<Tolerance>{};
    EXPECT_EQ(tolerances(e, kOneText, 1), expected);
  }
}

}  // namespace
