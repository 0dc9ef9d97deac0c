// The writers of a dimension's line, hook, label position, function word,
// first-part length and standard values: what each writes, what it
// refuses before writing, and a refused model change part-way through
// each leaving the element as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "element/create/failure_chain.h"
#include "element/properties/element_properties.h"
#include "host/fixture.h"
#include "paramaccess/paramaccess.h"
#include "tests/element/label_fixture.h"
#include "tests/geometry/distance_dimension_fixture.h"

namespace {

namespace fx = host::fixture;
using kor::element::ChainRecorder;
using kor::test::DistanceDimension;

// Writes to distance, angle, radius and other dimensions through the routines under test, and
// reads the result back by field and by standard value. Each case describes a dimension in a
// DistanceDimension, builds it to get an element number, and calls one writer on it. Refused calls
// are judged by their message chain and by comparing the element's items before and after. The
// last test takes five such writes and makes a later model write fail on each try, until the call
// succeeds and the element has changed.
constexpr double kPi = 3.141592653589793;

class DimensionLineChanges : public kortest::LabelFixture {
 protected:
  // SANBRI stays a general parameter.
  std::string extraStandards() const override {
    // SLBRIS and SDECBR are listed so that the function word test can find them stored on an
    // element. SANBRI is left out because the standard values test needs a parameter that an
    // element does not take.
    return "element SLDCLA\nelement SLDACA\nelement SLPPLD\nelement SVALO3\nelement SLBRIS\nelement SDECBR\n";
  }

  // Returns a new description by value, so a test can change its copy without touching the next
  // case.
  static DistanceDimension dimension() {
    DistanceDimension d;
    d.subtype = 2;
    return d;
  }

  // Every block item of the element.
  static std::vector<std::vector<std::byte>> items(std::int32_t e) {
    std::vector<std::vector<std::byte>> all;
    for (std::int32_t code = 160; code <= 167; ++code) all.push_back(fx::item(e, code));
    return all;
  }

  // Values 1..COUNT of field NAME, of type T (32-bit integers or 64-bit
  // reals).
  template <typename T>
  static std::vector<T> field(std::int32_t e, const char* name, std::int32_t count) {
    // Filled with -9 beforehand, so a value that was not delivered stands out in the comparison.
    std::vector<T> v(static_cast<std::size_t>(count), T(-9));
    // The type passed is the size in bytes: 4 for the integers, 8 for the reals.
    const std::int32_t type = sizeof(T);
    std::int32_t got = 0, status = 0;
    EXPECT_EQ(tcbrte(&e, name, &type, &count, v.data(), &got, &status, 6), 0) << name;
    return v;
  }
  static std::vector<std::int32_t> ints(std::int32_t e, const char* name, std::int32_t count) {
    return field<std::int32_t>(e, name, count);
  }
  static std::vector<double> reals(std::int32_t e, const char* name, std::int32_t count) {
    return field<double>(e, name, count);
  }
  // NAME as it applies to the element.
  static std::vector<double> standard(std::int32_t e, const char* name, std::int32_t count) {
    std::vector<double> v(static_cast<std::size_t>(count), -9);
    const std::int32_t type = 8;
    std::int32_t got = 0, kind = 0, status = 0;
    EXPECT_EQ(tcbrto(&e, name, &type, &count, v.data(), &got, &kind, &status, 6), 0) << name;
    return v;
  }
  // Values of NAME in the current set held in memory (MODE 2), or in the
  // current state of the model (MODE 1).
  static void setCurrent(const char* name, const std::vector<double>& values, std::int32_t mode = 2) {
    // The count comes from the number of values given. This function hides the inherited
    // setCurrent that takes a name, a type and a single value, so calls in this class need a list.
    const std::int32_t type = 8, n = static_cast<std::int32_t>(values.size());
    std::int32_t count = 0, status = 0;
    ASSERT_EQ(tcbmtu(&mode, name, &type, &n, values.data(), &count, &status, 6), 0) << kortest::messageText();
  }
};

// ---- Line ends, hook, label position, function word -------------------------------

TEST_F(DimensionLineChanges, LineEndsInEitherOrder) {
  const double a[2] = {1, 2}, b[2] = {3, 4}, centre[2] = {5, 6};
  struct Case {
    // The end that receives point a is i, and j is the end that receives b. With i = 2 and j = 1,
    // a = (1, 2) lands in LXYLC2 and b = (3, 4) in LXYLC1.
    std::int32_t type, i, j;
    std::vector<double> first, second, centre;
  };
  const Case cases[] = {
      {1, 1, 2, {1, 2}, {3, 4}, {0, 0}},
      {1, 2, 1, {3, 4}, {1, 2}, {0, 0}},  // the first point is end 2
      {2, 1, 2, {1, 2}, {3, 4}, {5, 6}},  // types 2 and 4 take the centre
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.i) + std::to_string(c.j));
    DistanceDimension d = dimension();
    d.geometryKind = c.type;
    const std::int32_t e = d.build();
    std::int32_t status = -1;
    ASSERT_EQ(tcgmlc(&e, &c.type, &c.i, a, &c.j, b, centre, &status), 0);
    EXPECT_EQ(reals(e, "LXYLC1", 2), c.first);
    EXPECT_EQ(reals(e, "LXYLC2", 2), c.second);
    // The centre is compared for type 2 alone; the zeros in the type 1 cases are placeholders.
    if (c.type == 2) {
      EXPECT_EQ(reals(e, "LXYLCC", 2), c.centre);
    }
  }
  // Ends that are not 1 and 2 are refused before any write.
  const std::int32_t e = dimension().build();
  const auto before = items(e);
  const std::int32_t type = 1;
  // Two pairs name the same end twice and two hold a number outside 1 and 2. One comparison after
  // the loop covers all four, as none may write.
  for (auto [i, j] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{0, 2}, std::pair{1, 3}}) {
    SCOPED_TRACE(std::to_string(i) + std::to_string(j));
    ChainRecorder rec;
    std::int32_t status = 0;
    EXPECT_EQ(tcgmlc(&e, &type, &i, a, &j, b, centre, &status), 1);
    EXPECT_EQ(rec.numbers(), std::vector<std::int32_t>{1});
  }
  EXPECT_EQ(items(e), before);
}

TEST_F(DimensionLineChanges, HookAndLabelPosition) {
  const std::int32_t e = dimension().build();
  const std::int32_t read = 1, write = 2;
  std::int32_t hook = 2, status = -1;
  ASSERT_EQ(tcgmco(&e, &write, &hook, &status), 0);
  // Cleared so that the 2 expected next has to come from the element.
  hook = 0;
  ASSERT_EQ(tcgmco(&e, &read, &hook, &status), 0);
  EXPECT_EQ(hook, 2);
  std::int32_t position = 3;
  ASSERT_EQ(tcgmci(&e, &write, &position, &status), 0);
  position = 0;
  ASSERT_EQ(tcgmci(&e, &read, &position, &status), 0);
  EXPECT_EQ(position, 3);

  // Position 2 on a radius dimension drawn from its centre follows the
  // radius symbols (LNBRSY) and the leader.
  struct Case {
    const char* name;
    int type, lmorlm, symbols, leader;
    std::int32_t stored;
  };
  // With the radius drawn from its centre (lmorlm 1), 2 symbols with leader 1 or 3 symbols with
  // leader 2 turn position 2 into 1. Swapping the leaders keeps 2, and so does any other dimension
  // listed here.
  const Case cases[] = {
      {"radius, LNBRSY 2, LEADER 1", 4, 1, 2, 1, 1},
      {"radius, LNBRSY 3, LEADER 2", 4, 1, 3, 2, 1},
      {"radius, LNBRSY 2, LEADER 2", 4, 1, 2, 2, 2},
      {"radius, LNBRSY 3, LEADER 1", 4, 1, 3, 1, 2},
      {"radius not from its centre", 4, 0, 2, 1, 2},
      {"distance", 1, 1, 2, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DistanceDimension d = dimension();
    d.typeCode = c.type;
    d.lmorlm = c.lmorlm;
    d.arrangementWord = c.symbols;
    d.leader = c.leader;
    // Starts at 3, which is neither of the expected results.
    d.textSide = 3;
    const std::int32_t r = d.build();
    std::int32_t two = 2;
    ASSERT_EQ(tcgmci(&r, &write, &two, &status), 0);
    // The caller's variable keeps the 2 it passed, even where 1 is stored.
    EXPECT_EQ(two, 2);
    EXPECT_EQ(ints(r, "LIBPOS", 1), std::vector<std::int32_t>{c.stored});
  }
}

TEST_F(DimensionLineChanges, FunctionWordAndBreakParameters) {
  // The two values are set before the call because tcgmcf copies them from the current set to the
  // element.
  setCurrent("SLBRIS", {2.5});
  setCurrent("SDECBR", {1.25});
  const DistanceDimension d = dimension();
  const std::int32_t e = d.build();
  const std::int32_t both = -1, function = 3;
  std::int32_t status = -1;
  ASSERT_EQ(tcgmcf(&e, &both, &function, &status), 0) << kortest::messageText();
  EXPECT_EQ(ints(e, "LMOFUN", 2), (std::vector<std::int32_t>{3, 3}));
  // The element parameters take the current set's values; the general one
  // is not written (the element would refuse it).
  EXPECT_EQ(standard(e, "SLBRIS", 1), std::vector<double>{2.5});
  EXPECT_EQ(standard(e, "SDECBR", 1), std::vector<double>{1.25});

  const std::int32_t second = 2, four = 4;
  ASSERT_EQ(tcgmcf(&e, &second, &four, &status), 0);
  EXPECT_EQ(ints(e, "LMOFUN", 2), (std::vector<std::int32_t>{3, 4}));

  const auto before = items(e);
  // -2 is refused although -1 is accepted, so a negative line does not in general mean both.
  for (std::int32_t line : {0, 3, -2}) {
    SCOPED_TRACE(line);
    ChainRecorder rec;
    EXPECT_EQ(tcgmcf(&e, &line, &four, &status), 1);
    EXPECT_EQ(rec.numbers(), std::vector<std::int32_t>{1});
  }
  EXPECT_EQ(items(e), before);
}

// ---- First-part length ----------------------------------------------------------------

TEST_F(DimensionLineChanges, FirstPartLengthByTypeAndLines) {
  struct Case {
    const char* name;
    int type, lines;
    const char* parameter;
    std::int32_t occurrence;
  };
  // The dimension type and the number of lines choose the parameter and the occurrence that take
  // the length. One line uses SLDCLA for a distance or a radius, but SLDACA for an angle.
  const Case cases[] = {
      {"distance, one line", 1, 1, "SLDCLA", 1},
      {"distance, two lines", 1, 2, "SLDACA", 1},
      {"angle, one line", 3, 1, "SLDACA", 3},
      {"radius, one line", 4, 1, "SLDCLA", 3},
      {"chamfer, two lines", 6, 2, "SLDACA", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DistanceDimension d = dimension();
    d.typeCode = c.type;
    d.lineParts = 2;
    // The description starts with two lines; dropping one gives the one-line cases.
    if (c.lines == 1) d.lines.pop_back();
    const std::int32_t e = d.build();
    // Read before the call and changed at one place, so the comparison also shows that the other
    // four occurrences stay. Occurrence 3 is index 2.
    std::vector<double> expected = standard(e, c.parameter, 5);
    expected[static_cast<std::size_t>(c.occurrence - 1)] = 12.5;
    // With layout 3 the hook is stored in LYMREF, which must then read 2.
    const std::int32_t layout = 3, noFlip = 1, hook = 2;
    const double length = 12.5;
    std::int32_t status = -1;
    ASSERT_EQ(tcgmvc(&e, &layout, &length, &noFlip, &hook, &status), 0) << kortest::messageText();
    EXPECT_EQ(standard(e, c.parameter, 5), expected);
    EXPECT_EQ(ints(e, "LYMREF", 1), std::vector<std::int32_t>{2});
    EXPECT_EQ(ints(e, "LIBPOS", 1), std::vector<std::int32_t>{1});
  }
}

TEST_F(DimensionLineChanges, FirstPartLengthFlipsTheLabel) {
  struct Case {
    // The label turns by half a circle. An angle of pi gains pi and becomes 2 pi, while 4 loses pi
    // and becomes about 0.858, so pi itself still belongs to the side that is increased.
    double angle, turned;
  };
  for (const Case& c : {Case{kPi, 2 * kPi}, Case{4, 4 - kPi}}) {
    SCOPED_TRACE(c.angle);
    DistanceDimension d = dimension();
    d.leader = 2;
    d.leaderPart = 2;
    d.leaderKind = 2;
    d.standardValues = {{"SVALO3", 1, c.angle}};
    const std::int32_t e = d.build();
    const std::int32_t layout = 5, flip = 2, hook = 1;
    const double length = 7;
    std::int32_t status = -1;
    // Layout 5 is the one for a leader in two parts: the length goes to the first value of SLPPLD
    // instead of SLDACA or SLDCLA.
    ASSERT_EQ(tcgmvc(&e, &layout, &length, &flip, &hook, &status), 0) << kortest::messageText();
    EXPECT_EQ(standard(e, "SLPPLD", 1), std::vector<double>{7});
    EXPECT_EQ(standard(e, "SVALO3", 1), std::vector<double>{c.turned});
    EXPECT_EQ(ints(e, "LIBPOS", 1), std::vector<std::int32_t>{2});
    // A leader has no hook to store.
    EXPECT_EQ(ints(e, "LYMREF", 1), std::vector<std::int32_t>{1});
  }
}

TEST_F(DimensionLineChanges, FirstPartLengthRefusals) {
  // The three descriptions differ in why the call must fail: a leader given a wrong layout or
  // hook, a radius whose parameter has no place for it, and a type number above those handled.
  DistanceDimension leader = dimension();
  leader.leader = 2;
  leader.leaderPart = 2;
  leader.leaderKind = 2;
  DistanceDimension radius = dimension();  // two lines: SLDACA has no radius occurrence
  radius.typeCode = 4;
  radius.lineParts = 2;
  DistanceDimension highType = dimension();
  highType.typeCode = 8;
  highType.lineParts = 2;
  struct Case {
    const char* name;
    DistanceDimension d;
    std::int32_t layout, hook;
    const char* message;
  };
  const Case cases[] = {
      {"layout 4", leader, 4, 1, "UNIQUEMENT POUR LDC OU LEADER AVEC 2 PARTIES"},
      {"layout 3 on a leader in two parts", leader, 3, 1, "LE TYPE PASSE NE CORRESPOND PAS A LA COTE"},
      {"hook 0 on a leader", leader, 5, 0, "ACCROCHAGE DIFFERENT DE 1 OU 2"},
      {"a type with no occurrence", radius, 3, 1, "LE TYPE PASSE NE CORRESPOND PAS A LA COTE"},
      {"a type above 6", highType, 3, 1, "LE TYPE PASSE NE CORRESPOND PAS A LA COTE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::int32_t e = c.d.build();
    const auto before = items(e);
    // A flip is asked for as well, so a refusal that came after the label had turned would show in
    // the items.
    const std::int32_t flip = 2;
    const double length = 3;
    std::int32_t status = 0;
    ChainRecorder rec;
    EXPECT_EQ(tcgmvc(&e, &c.layout, &length, &flip, &c.hook, &status), 1);
    EXPECT_EQ(rec.numbers(), std::vector<std::int32_t>{3});
    EXPECT_EQ(rec.text(" VAL01"), c.message);
    EXPECT_EQ(items(e), before);
  }
}

// ---- Two standard values ------------------------------------------------------------------

std::int32_t setValues(std::int32_t e, std::int32_t mode, double* values, std::vector<std::int32_t> occurrences,
                       std::int32_t version, const char* first = "SLDACA", const char* second = "SLDCLA") {
  std::int32_t status = -1;
  // The first occurrence goes with the first name and the second with the second. Both lengths are
  // passed as 6, so the names must have six characters. The values are not const because mode 2
  // returns the current ones in them.
  return tcgmvp(&e, &mode, values, first, second, occurrences.data(), &version, &status, 6, 6);
}

TEST_F(DimensionLineChanges, StandardValuesAndTheChangeWord) {
  struct Case {
    const char* name;
    bool changeFirst, changeSecond;
    std::int32_t version, flagBefore, flagAfter;
  };
  // The version matters when the second value alone changes: with 51700 the change word goes from
  // 3 to 4, with 51800 it stays 3. A change of the first value takes 1 to 2 and leaves an existing
  // 2.
  const Case cases[] = {
      {"nothing changed", false, false, 51700, 3, 3},
      {"first changed", true, false, 51800, 1, 2},
      {"second changed, before 51800", false, true, 51700, 3, 4},
      {"second changed, from 51800", false, true, 51800, 3, 3},
      {"first changed, LFLAGM 2 kept", true, false, 51700, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DistanceDimension d = dimension();
    d.lflagm = c.flagBefore;
    const std::int32_t e = d.build();
    const std::vector<double> firstBefore = standard(e, "SLDACA", 5), secondBefore = standard(e, "SLDCLA", 5);
    const auto before = items(e);
    // Within the tolerance a value counts as unchanged. A distance carries
    // occurrence 1 of both.
    double values[2] = {c.changeFirst ? 9.5 : firstBefore[0] + 1e-9, c.changeSecond ? 8.5 : secondBefore[0]};
    ASSERT_EQ(setValues(e, 1, values, {1, 1}, c.version), 0) << kortest::messageText();
    std::vector<double> first = firstBefore, second = secondBefore;
    if (c.changeFirst) first[0] = 9.5;
    if (c.changeSecond) second[0] = 8.5;
    EXPECT_EQ(standard(e, "SLDACA", 5), first);
    EXPECT_EQ(standard(e, "SLDCLA", 5), second);
    EXPECT_EQ(ints(e, "LFLAGM", 1), std::vector<std::int32_t>{c.flagAfter});
    // With nothing changed the whole element must be identical, not just the two parameters and
    // the change word.
    if (!c.changeFirst && !c.changeSecond) {
      EXPECT_EQ(items(e), before);
    }
  }
}

TEST_F(DimensionLineChanges, StandardValuesAlignedWithTheCurrentSet) {
  // SLDACA is one of the parameters that the alignment keeps at the
  // current state's values; SLDCLA takes the element's own.
  setCurrent("SLDACA", {4.5, 3.5, 3.5, 3.5, 3.5}, 1);
  DistanceDimension d = dimension();
  // Starts at 1 and must still be 1 at the end: aligning does not mark the element as changed,
  // unlike writing a new first value in mode 1.
  d.lflagm = 1;
  const std::int32_t e = d.build();
  // Taken before the call, since the alignment is expected to keep these values.
  const std::vector<double> own = standard(e, "SLDCLA", 5);
  // Zeros, so the values found after the call must have been filled in by it.
  double values[2] = {0, 0};
  ASSERT_EQ(setValues(e, 2, values, {1, 1}, 51700), 0) << kortest::messageText();
  // The current values at the occurrences come back; the element holds all
  // the current values of both.
  EXPECT_EQ(values[0], 4.5);
  EXPECT_EQ(values[1], own[0]);
  EXPECT_EQ(standard(e, "SLDACA", 5), (std::vector<double>{4.5, 3.5, 3.5, 3.5, 3.5}));
  EXPECT_EQ(standard(e, "SLDCLA", 5), own);
  EXPECT_EQ(ints(e, "LFLAGM", 1), std::vector<std::int32_t>{1});
}

TEST_F(DimensionLineChanges, StandardValuesRefusals) {
  const std::int32_t e = dimension().build();
  const auto before = items(e);
  // SLPPLD holds two values: occurrence 3 is past the count read.
  for (std::vector<std::int32_t> occurrences : {std::vector<std::int32_t>{0, 1}, {1, 13}, {1, 3}}) {
    SCOPED_TRACE(occurrences[0] * 100 + occurrences[1]);
    // 99 would be a change for SLDACA, and in the last two cases its occurrence 1 is valid. The
    // unchanged items therefore show that both occurrences are checked before the first value is
    // written.
    double values[2] = {99, 98};
    ChainRecorder rec;
    EXPECT_EQ(setValues(e, 1, values, occurrences, 51700, "SLDACA", "SLPPLD"), 1);
    EXPECT_EQ(rec.numbers(), std::vector<std::int32_t>{1});
  }
  EXPECT_EQ(items(e), before);
  // A general parameter that differs is reported (4) and left; the
  // routine goes on and succeeds.
  double values[2] = {99, 98};
  ChainRecorder rec;
  // SANBRI comes first here, so SLDACA is the second parameter and takes 98, although the first
  // one was reported and skipped.
  EXPECT_EQ(setValues(e, 1, values, {1, 1}, 51700, "SANBRI", "SLDACA"), 0);
  EXPECT_EQ(rec.numbers(), std::vector<std::int32_t>{4});
  EXPECT_EQ(standard(e, "SLDACA", 1), std::vector<double>{98});
}

// ---- Refused model changes -------------------------------------------------------------

TEST_F(DimensionLineChanges, RefusedChangePartWayLeavesTheElementAsItWas) {
  const double a[2] = {1, 2}, b[2] = {3, 4}, centre[2] = {5, 6};
  struct Case {
    const char* name;
    // A function, not a finished element, because the host is reset before each try and the
    // dimension has to be built again.
    std::function<DistanceDimension()> element;
    std::function<std::int32_t(std::int32_t, std::int32_t*)> write;
  };
  const auto plain = [] { return dimension(); };
  const auto twoParts = [] {
    DistanceDimension d = dimension();
    d.lineParts = 2;
    // Geometry of kind 2 makes tcgmlc store the centre along with the two ends, which gives it
    // more to undo.
    d.geometryKind = 2;
    return d;
  };
  const auto leader = [] {
    DistanceDimension d = dimension();
    d.leader = 2;
    d.leaderPart = 2;
    d.leaderKind = 2;
    return d;
  };
  const Case writers[] = {
      {"tcgmlc", twoParts,
       [&](std::int32_t e, std::int32_t* s) {
         const std::int32_t type = 2, i = 2, j = 1;
         return tcgmlc(&e, &type, &i, a, &j, b, centre, s);
       }},
      {"tcgmcf", plain,
       [&](std::int32_t e, std::int32_t* s) {
         const std::int32_t line = -1, function = 3;
         return tcgmcf(&e, &line, &function, s);
       }},
      {"tcgmvc layout 3", twoParts,
       [&](std::int32_t e, std::int32_t* s) {
         const std::int32_t layout = 3, flip = 2, hook = 2;
         const double length = 4;
         return tcgmvc(&e, &layout, &length, &flip, &hook, s);
       }},
      {"tcgmvc layout 5", leader,
       [&](std::int32_t e, std::int32_t* s) {
         const std::int32_t layout = 5, flip = 2, hook = 1;
         const double length = 4;
         return tcgmvc(&e, &layout, &length, &flip, &hook, s);
       }},
      {"tcgmvp", [] {
         DistanceDimension d = dimension();
         // From 1 a change of the first value also moves the change word to 2, so the undo has to
         // cover that field as well as the two parameters.
         d.lflagm = 1;
         return d;
       },
       [&](std::int32_t e, std::int32_t*) {
         double values[2] = {9.5, 8.5};
         return setValues(e, 1, values, {1, 1}, 51700);
       }},
  };
  for (const Case& w : writers) {
    bool passed = false;
    // Refuses the first model write, then the second, and so on, until the call gets through. The
    // 40 is an upper limit: a writer still failing there is reported after the loop.
    for (int nth = 1; nth <= 40 && !passed; ++nth) {
      SCOPED_TRACE(std::string(w.name) + " moddes " + std::to_string(nth));
      // Each try starts from a fresh host, without a refusal left over.
      fx::reset();
      tcbinl();
      // The test framework runs SetUp once per test, so it is called by hand after the reset to
      // give this try its starting state. The current values below are set after it for the same
      // reason.
      SetUp();
      setCurrent("SLBRIS", {2.5});
      setCurrent("SDECBR", {1.25});
      const std::int32_t e = w.element().build();
      const auto before = items(e);
      // Set after the element is built and copied; earlier, the refusal would hit the writes that
      // build it.
      fx::refuse("moddes", nth);
      std::int32_t status = 0;
      if (w.write(e, &status) == 0) {
        passed = true;
        // A call that succeeds must have changed something, otherwise the unchanged items in the
        // failed tries would prove nothing.
        EXPECT_NE(items(e), before);
      } else {
        EXPECT_EQ(items(e), before);
      }
    }
    EXPECT_TRUE(passed) << w.name;
  }
}

}  // namespace
