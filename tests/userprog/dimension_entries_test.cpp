// Dimensions created from user programs' records and read back into them,
// and the value side word, directions and line exchange of the records.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "element/create/element_create.h"
#include "element/create/label_locators.h"
#include "element/properties/element_properties.h"
#include "host/fixture.h"
#include "host/modbase.h"
#include "paramaccess/paramaccess.h"
#include "tests/element/label_fixture.h"
#include "userprog/dimension_records.h"
#include "userprog/userprog.h"

namespace {

namespace fx = host::fixture;
namespace dim = kor::userprog::dimension;
using kortest::messageText;

// The records of a dimension's creation.
struct Records {
  std::int32_t type[8] = {1, 1, 0, 2, 2, 1, 1, 0};
  std::int32_t positioning[6] = {1, 2, 1, 2, 1, 1};
  std::int32_t value[8] = {};
  double geometry[41] = {};
  double leader[9] = {1, 0, 1, 0, 1, 0, 1, 0, 2};
  double points[3][6] = {};

  Records() {
    setValue(20.0, 1, 1, 1, 0.0);
    // P1, P2, P3 of the dimension line.
    const double table[6] = {0, 0, 20, 0, 10, 5};
    std::memcpy(geometry, table, sizeof table);
    // Lines in layout 1: stored point, dimension-line end, third point.
    const double lines[12] = {0, -10, 0, 0, 0, -5, 20, -10, 20, 0, 20, -5};
    std::memcpy(geometry + 8, lines, sizeof lines);
    geometry[40] = 1;  // shape: straight
  }
  void setValue(double v, std::int32_t measuring, std::int32_t reference, std::int32_t orientation,
                double angle) {
    std::memcpy(value, &v, 8);
    value[3] = measuring;
    value[4] = reference;
    value[5] = orientation;
    std::memcpy(value + 6, &angle, 8);
  }
  double valueOf() const {
    double v = 0;
    std::memcpy(&v, value, 8);
    return v;
  }
  std::int32_t create(std::int32_t* status) {
    std::int32_t identifier = -1;
    tczcot(type, positioning, value, geometry, leader, points[0], points[1], points[2], status, &identifier);
    return identifier;
  }
};


std::int32_t currentInteger(const char* name) {
  const std::int32_t mode = 2, type = 4, one = 1;
  std::int32_t v = 0, declared = 0, kind = 0, status = 0;
  EXPECT_EQ(tcbrtu(&mode, name, &type, &one, &v, &declared, &kind, &status, 6), 0) << name;
  return v;
}
double currentReal(const char* name) {
  const std::int32_t mode = 2, type = 8, one = 1;
  double v = 0;
  std::int32_t declared = 0, kind = 0, status = 0;
  EXPECT_EQ(tcbrtu(&mode, name, &type, &one, &v, &declared, &kind, &status, 6), 0) << name;
  return v;
}

std::int32_t elementOf(std::int32_t number) {
  std::int32_t e = 0, status = 0;
  EXPECT_EQ(giucnz(&number, &e, &status), 0);
  return e;
}
std::int32_t storedField(std::int32_t e, const char* name) {
  std::int32_t v = 0, status = 0;
  EXPECT_TRUE(kor::element::locate::readField(&e, name, &v, &status)) << name;
  return v;
}

class DimensionEntries : public kortest::LabelFixture {
 protected:
  // SORTIE and the dimension line's reference SRFDI1 element parameters,
  // so that the current set takes them.
  std::string extraStandards() const override { return "element SORTIE\nelement SRFDI1\n"; }
  // The current set's settings of the dimension line's references (kind 1).
  static void lineReferences(std::int32_t* reference, std::int32_t* orientation) {
    const std::int32_t type = 1, kind = 1, one = 1;
    std::int32_t line = 1, status = 0;
    double angle = 0;
    ASSERT_EQ(tcgror(&type, &kind, &one, &line, reference, orientation, &angle, &status), 0) << messageText();
  }
};

// Made in creation mode 2 (the third points taken), layout 1, geometry
// kind 2 (the centre kept): every field the creation consumes reads back.
TEST_F(DimensionEntries, CreatedDimensionReadsBackItsRecords) {
  Records in;
  std::int32_t status = 0;
  const std::int32_t number = in.create(&status);
  ASSERT_GT(number, 0) << messageText();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(currentInteger("SORTIE"), 4);
  const std::int32_t e = elementOf(number);
  // Type 1 with side switch 2 at 2: the value side word 1.
  EXPECT_EQ(storedField(e, "LYMREF"), 1);

  std::int32_t type[8] = {}, positioning[6] = {}, value[8] = {};
  double geometry[41] = {}, leader[9] = {};
  ASSERT_EQ(tczrdi(&number, type, positioning, value, geometry, leader, &status), 0) << messageText();
  // Type, subtype, representation; geometry kind; segment type, line count.
  EXPECT_EQ(type[0], 1);
  EXPECT_EQ(type[1], 1);
  EXPECT_EQ(type[2], 1);
  EXPECT_EQ(type[5], 2);
  EXPECT_EQ(type[6], 1);
  EXPECT_EQ(type[7], 2);
  // End numbers as the pair, end points 1, directions as the point choices.
  EXPECT_EQ(std::vector<std::int32_t>(positioning, positioning + 6), (std::vector<std::int32_t>{1, 2, 1, 1, 1, 1}));
  double v = 0;
  std::memcpy(&v, value, 8);
  EXPECT_EQ(v, 20.0);
  EXPECT_EQ(value[2], 1);  // value number
  EXPECT_EQ(value[3], 1);  // measuring mode
  // Points, lines (straight: no third point stored) and their directions.
  const double s = 1 / std::sqrt(5.0);
  const double expected[41] = {0, 0, 20, 0, 10, 5,                     // P1, P2, P3
                               1, 0,                                   // P1 to P2
                               0, -10, 0, 0, 0, 0, 20, -10, 20, 0, 0, 0,  // layout 1
                               0, 1, 0, 1,                             // line directions
                               0, -10, 20, -10, 0, 0, 20, 0, 0, 0, 0, 0,  // layout 2
                               -2 * s, -s, 2 * s, -s,                  // P3 to P1, P3 to P2
                               1};
  for (int k = 0; k < 41; ++k) EXPECT_NEAR(geometry[k], expected[k], 1e-12) << "real " << k + 1;
  // Both lines of kind 1 (codes 1, 1) with the standard's overshoot and
  // length, stored as 4-byte reals.
  const double overshoot = static_cast<float>(currentReal("SDEPLR"));
  const double length = static_cast<float>(currentReal("SPELRB"));
  const double lines[9] = {1, overshoot, 1, length, 1, overshoot, 1, length, 2};
  for (int k = 0; k < 9; ++k) EXPECT_EQ(leader[k], lines[k]) << "leader real " << k + 1;
}

// The second layout and creation mode 1 (no third points), kind 4 lines.
TEST_F(DimensionEntries, SecondLayoutAndLineKinds) {
  Records in;
  in.type[4] = 1;
  in.type[5] = 2;
  in.geometry[40] = 2;  // the third point stored too: it reads back 0
  const double byKind[12] = {0, -10, 20, -10, 0, 0, 20, 0, 7, 7, 7, 7};
  std::fill(in.geometry + 8, in.geometry + 20, 99.0);  // layout 1 not read
  std::memcpy(in.geometry + 24, byKind, sizeof byKind);
  in.leader[0] = 1;
  in.leader[2] = 2;  // line 1: kind 3 x (2 - 1) + 1 = 4
  std::int32_t status = 0;
  const std::int32_t number = in.create(&status);
  ASSERT_GT(number, 0) << messageText();
  std::int32_t type[8] = {}, positioning[6] = {}, value[8] = {};
  double geometry[41] = {}, leader[9] = {};
  ASSERT_EQ(tczrdi(&number, type, positioning, value, geometry, leader, &status), 0) << messageText();
  EXPECT_EQ(type[6], 2);
  const double expected[12] = {0, -10, 20, -10, 0, 0, 20, 0, 0, 0, 0, 0};
  for (int k = 0; k < 12; ++k) EXPECT_EQ(geometry[24 + k], expected[k]) << "real " << 25 + k;
  EXPECT_EQ(leader[0], 1);
  EXPECT_EQ(leader[2], 2);
  EXPECT_EQ(leader[4], 1);
  EXPECT_EQ(leader[6], 1);
}

// A single line: given as line 1, it reaches the end the pair's second
// entry names.
TEST_F(DimensionEntries, OneLine) {
  Records in;
  in.leader[8] = 1;
  in.leader[0] = 2;  // kind 2
  std::fill(in.geometry + 14, in.geometry + 20, 99.0);  // line 2 not read
  std::int32_t status = 0;
  const std::int32_t number = in.create(&status);
  ASSERT_GT(number, 0) << messageText();
  std::int32_t type[8] = {}, positioning[6] = {}, value[8] = {};
  double geometry[41] = {}, leader[9] = {};
  ASSERT_EQ(tczrdi(&number, type, positioning, value, geometry, leader, &status), 0) << messageText();
  EXPECT_EQ(type[7], 1);
  EXPECT_EQ(std::vector<std::int32_t>(positioning, positioning + 6), (std::vector<std::int32_t>{2, 0, 1, 0, 1, 0}));
  // From (0, -10) to the second end (20, 0): (20, 10) / sqrt(500).
  EXPECT_EQ(std::vector<double>(geometry + 8, geometry + 14), (std::vector<double>{0, -10, 20, 0, 0, 0}));
  EXPECT_NEAR(geometry[20], 2 / std::sqrt(5.0), 1e-12);
  EXPECT_NEAR(geometry[21], 1 / std::sqrt(5.0), 1e-12);
  EXPECT_EQ(leader[0], 2);
  EXPECT_EQ(leader[2], 1);
  EXPECT_EQ(leader[4], 0);
  EXPECT_EQ(leader[8], 1);
}

// The value side word by type, subtype and side switches; creation mode 3
// always gives 2.
TEST(DimensionSideWord, ByTypeAndSwitches) {
  struct Case {
    std::int32_t type, subtype, side1, side2, mode, side3, word;
  } cases[] = {
      {1, 1, 0, 2, 1, 0, 1}, {1, 1, 2, 1, 1, 0, 2}, {3, 1, 0, 2, 1, 0, 1}, {3, 2, 0, 2, 1, 0, 2},
      {4, 3, 0, 0, 1, 0, 1}, {6, 0, 2, 0, 1, 0, 1}, {6, 0, 1, 2, 1, 0, 2}, {5, 2, 0, 0, 1, 1, 1},
      {5, 5, 0, 2, 1, 2, 2}, {5, 4, 0, 2, 1, 1, 1}, {5, 6, 0, 1, 1, 1, 2}, {2, 1, 2, 2, 1, 1, 2},
      {1, 1, 0, 2, 3, 0, 2}, {4, 3, 0, 0, 3, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " subtype " << c.subtype << " mode " << c.mode);
    const std::int32_t t[8] = {c.type, c.subtype, c.side1, c.side2, c.mode, 1, 1, c.side3};
    EXPECT_EQ(dim::valueSideWord(t), c.word);
  }
}

// A slope: no orientation references written into the current set, its
// taper direction, value position and angle written after the creation.
TEST_F(DimensionEntries, SlopeSkipsTheReferencesAndWritesItsTaper) {
  std::int32_t reference = 0, orientation = 0;
  lineReferences(&reference, &orientation);
  Records in;
  in.type[0] = 7;
  in.type[2] = 2;  // taper direction
  in.geometry[0] = 3;
  in.geometry[1] = 4;
  in.setValue(0.1, 1, reference == 1 ? 2 : 1, orientation, 0.5);
  std::int32_t status = 0;
  const std::int32_t number = in.create(&status);
  ASSERT_GT(number, 0) << messageText();
  const std::int32_t e = elementOf(number);
  EXPECT_EQ(storedField(e, "LMIRVT"), 2);
  double point[2] = {}, angle = 0;
  ASSERT_EQ(tcgltr(&e, point, &angle, &status), 0) << messageText();
  EXPECT_EQ(point[0], 3);
  EXPECT_EQ(point[1], 4);
  EXPECT_DOUBLE_EQ(angle, 0.5);
  std::int32_t after = 0, afterOrientation = 0;
  lineReferences(&after, &afterOrientation);
  EXPECT_EQ(after, reference);
}

// Any other type writes the dimension line's references into the current
// set first; the new dimension takes them.
TEST_F(DimensionEntries, ReferencesWrittenBeforeTheCreation) {
  std::int32_t reference = 0, orientation = 0;
  lineReferences(&reference, &orientation);
  Records in;
  in.setValue(20, 1, reference == 1 ? 2 : 1, orientation, 0);
  std::int32_t status = 0;
  const std::int32_t number = in.create(&status);
  ASSERT_GT(number, 0) << messageText();
  std::int32_t after = 0, afterOrientation = 0;
  lineReferences(&after, &afterOrientation);
  const std::int32_t e = elementOf(number), type = 1, kind = 1, one = 1;
  std::int32_t line = 1, own = 0, ownOrientation = 0;
  double angle = 0;
  ASSERT_EQ(tcgltx(&e, &type, &kind, &one, &line, &own, &ownOrientation, &angle, &status), 0) << messageText();
  EXPECT_EQ(after, reference == 1 ? 2 : 1);
  EXPECT_EQ(own, after);  // the dimension takes them
}

// Refused records and a refused creation: identifier 0, no element left,
// the current set's references as they were.
TEST_F(DimensionEntries, FailuresLeaveNoDimension) {
  std::int32_t reference = 0, orientation = 0;
  lineReferences(&reference, &orientation);
  struct Case {
    const char* what;
    void (*change)(Records&);
  } cases[] = {
      {"line count 3", [](Records& r) { r.leader[8] = 3; }},
      {"first code 4", [](Records& r) { r.leader[0] = 4; }},
      {"main type 16", [](Records& r) { r.type[0] = 16; }},
      {"point choice 4", [](Records& r) { r.positioning[4] = 4; }},
  };
  const int before = kortest::annotationCount();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Records in;
    c.change(in);
    in.setValue(20, 1, reference == 1 ? 2 : 1, orientation, 0);
    std::int32_t status = 0;
    EXPECT_EQ(in.create(&status), 0);
    EXPECT_EQ(messageText(), "creation de la cote");
    EXPECT_EQ(kortest::annotationCount(), before);
    std::int32_t after = 0, afterOrientation = 0;
    lineReferences(&after, &afterOrientation);
    EXPECT_EQ(after, reference);
  }
}

// A failure after the creation (the new element's number not given) erases
// the new dimension, a slope's included.
TEST_F(DimensionEntries, LateFailureErasesTheNewDimension) {
  for (std::int32_t type : {1, 7}) {
    SCOPED_TRACE(type);
    const int before = kortest::annotationCount();
    Records in;
    in.type[0] = type;
    fx::refuse("giurec");
    std::int32_t status = 0;
    EXPECT_EQ(in.create(&status), 0);
    EXPECT_EQ(messageText(), "creation de la cote");
    EXPECT_EQ(kortest::annotationCount(), before);
  }
}

// Under a standard whose SORTIE is general the entry cannot set it: nothing
// is made.
class DimensionEntriesGeneralSortie : public kortest::LabelFixture {};

TEST_F(DimensionEntriesGeneralSortie, RefusedSortieMakesNothing) {
  const int before = kortest::annotationCount();
  Records in;
  std::int32_t status = 0;
  EXPECT_EQ(in.create(&status), 0);
  EXPECT_EQ(messageText(), "ECRITURE LIBPOS");
  EXPECT_EQ(kortest::annotationCount(), before);
}

TEST_F(DimensionEntries, ReadingAnUnknownElementFails) {
  std::int32_t type[8] = {7, 7, 7, 7, 7, 7, 7, 7}, positioning[6] = {}, value[8] = {};
  double geometry[41] = {}, leader[9] = {};
  const std::int32_t number = 987654;
  std::int32_t status = 0;
  EXPECT_EQ(tczrdi(&number, type, positioning, value, geometry, leader, &status), 1);
  EXPECT_EQ(messageText(), "entete de la cote non lu");
  EXPECT_EQ(type[0], 7);
}

// The read-back's directions and the exchange of the lines' graphic
// characters when the two reads name the lines in another order.
TEST(DimensionReadBack, DirectionsAndLineOrder) {
  dim::DimensionReads r;
  r.count = 2;
  r.graphicCount = 2;
  r.endNumbers[0] = 2;
  r.endNumbers[1] = 1;
  r.graphicNumbers[0] = 1;
  r.graphicNumbers[1] = 2;
  r.firstCodes[0] = 1;
  r.firstLengths[0] = 1.5;
  r.secondCodes[0] = 2;
  r.secondLengths[0] = 2.5;
  r.firstCodes[1] = 3;
  r.firstLengths[1] = 3.5;
  r.secondCodes[1] = 1;
  r.secondLengths[1] = 4.5;
  r.directions[0] = r.directions[1] = 1;
  // Line 1 shorter than 1e-6; line 2 of length 5 along (3, 4).
  r.start[0] = 1;
  r.end[0] = 1 + 5e-7;
  r.start[2] = 1;
  r.start[3] = 1;
  r.end[2] = 4;
  r.end[3] = 5;
  // P1 and P2 closer than 1e-6: the plain difference.
  r.second[0] = 4e-7;
  std::int32_t type[8], positioning[6], value[8];
  double geometry[41], leader[9];
  dim::fillRecords(r, type, positioning, value, geometry, leader);
  EXPECT_EQ(std::vector<double>(leader, leader + 9),
            (std::vector<double>{3, 3.5, 1, 4.5, 1, 1.5, 2, 2.5, 2}));
  EXPECT_EQ(geometry[20], 0);
  EXPECT_EQ(geometry[21], 0);
  EXPECT_DOUBLE_EQ(geometry[22], 0.6);
  EXPECT_DOUBLE_EQ(geometry[23], 0.8);
  EXPECT_EQ(geometry[6], 4e-7);
  EXPECT_EQ(geometry[7], 0);

  r.graphicNumbers[0] = 2;  // the same order: nothing exchanged
  dim::fillRecords(r, type, positioning, value, geometry, leader);
  EXPECT_EQ(leader[0], 1);
  EXPECT_EQ(leader[4], 3);
}

}  // namespace
