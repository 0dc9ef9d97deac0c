/*
 * Checks the routines that report how an opened annotation is displayed: its type and element
 * count, the display switches, scaled standard values, the default-dimension values, frame
 * descriptions and the placeholder point. A test changes a few fields of a DistanceDimension,
 * whose build() writes the blocks and whose open() also opens the element, then calls a routine
 * through pointer arguments and compares the outputs. The model, the loaded standards and the
 * parameter set are shared state, so loops over cases call fx::reset() before building the next
 * element. Values placed in the parameter set by hand are written after open() and before the
 * query.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/bytes.h"
#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "context/context.h"
#include "context/open_annotation.h"
#include "geometry/geometry.h"
#include "host/fixture.h"
#include "host/syrcom.h"
#include "tests/geometry/distance_dimension_fixture.h"
#include "tests/leak_checked_test.h"
#include "context/parameter_set.h"
#include "geometry/font_data.h"
#include "geometry/display_settings.h"

namespace {

namespace fx = host::fixture;
using kor::test::AttachmentLine;
using kor::test::DistanceDimension;

// The message area has a fixed length, so the text is trimmed before it can equal a plain literal.
std::string message() { return std::string(kor::trimmed(kor::messageArea(), kor::kMessageLength)); }

// The fields start at -1, which no test expects, so an output the routine leaves unwritten fails
// its comparison.
struct Annotation {
  std::int32_t result = -1, type = -1, subtype = -1, mode = -1, leaders = -1, elements = -1, status = -1;
};

// The return code goes into result, apart from the status argument: a refused type gives result 1
// with status 0.
Annotation annotationSettings(std::int32_t e) {
  Annotation a;
  a.result = tcbgse(&e, &a.type, &a.subtype, &a.mode, &a.leaders, &a.elements, &a.status);
  return a;
}

class DisplaySettings : public kor::test::LeakCheckedTest {};

TEST_F(DisplaySettings, PlainDimension) {
  const Annotation a = annotationSettings(DistanceDimension{}.open());
  EXPECT_EQ(a.result, 0);
  EXPECT_EQ(a.status, 0);
  EXPECT_EQ(a.type, 1);
  EXPECT_EQ(a.subtype, 1);
  EXPECT_EQ(a.mode, 1);
  EXPECT_EQ(a.leaders, 2);
  EXPECT_EQ(a.elements, 2);
}

TEST_F(DisplaySettings, ElementCountOfDimensionsAndNotes) {
  struct Case {
    const char* what;
    DistanceDimension d;
    int elements;
  };
  // The cases hold descriptions only. Nothing reaches the model until open() runs in the loop,
  // after the reset.
  std::vector<Case> cases;
  {
    // Two lines, the first end broken (LMOFUN 2), three interruptions of
    // line 2: 3 + (1 + 3).
    DistanceDimension d;
    d.lmofun = {2, 1};
    d.interruptions = {2, 2, 2};
    cases.push_back({"broken end and interruptions", d, 7});
  }
  {
    // Three lines: each takes the code of its end number; end number 5
    // reads no code.
    DistanceDimension d;
    d.lmofun = {2, 1};
    d.lines = {AttachmentLine{{0, 0}, 1}, AttachmentLine{{0, 0}, 2}, AttachmentLine{{0, 0}, 5}};
    d.interruptions = {1, 3};
    cases.push_back({"end numbers", d, 3 + 1 + 2});
  }
  {
    DistanceDimension d;
    d.typeCode = 9;
    cases.push_back({"text", d, 0});
  }
  {
    DistanceDimension d;
    d.typeCode = 15;
    // The fixture's two attachment lines are still written, so a count taken from them alone would
    // give 2 instead of 0.
    d.arrangementWord = 0;
    d.endRecords.clear();
    cases.push_back({"note without attachment", d, 0});
  }
  {
    // Two attachment lines of one polyline each.
    DistanceDimension d;
    d.typeCode = 11;
    cases.push_back({"note with two attachment lines", d, 2});
  }
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    fx::reset();
    const std::int32_t e = c.d.open();
    std::int32_t status = 0;
    tcbigc(&e, &status);
    const Annotation a = annotationSettings(e);
    EXPECT_EQ(a.result, 0) << message();
    EXPECT_EQ(a.elements, c.elements);
    // A text reports 0 leaders even though the fixture still writes an arrangement word of 2 for
    // it.
    EXPECT_EQ(a.leaders, c.d.typeCode == 9 ? 0 : c.d.arrangementWord);
  }
}

TEST_F(DisplaySettings, DisplayModeAndRefusedTypes) {
  {
    DistanceDimension d;
    // LVISUA 6 gives the same mode 1 as the plain dimension's LVISUA 1, so the mode is not a
    // straight copy of the field.
    d.lvisua = 6;
    EXPECT_EQ(annotationSettings(d.open()).mode, 1);
  }
  // open() itself expects success for these types, so the refusal belongs to tcbgse, which still
  // hands back the type it refused.
  for (int type : {10, 0, 20}) {
    SCOPED_TRACE("type " + std::to_string(type));
    fx::reset();
    DistanceDimension d;
    d.typeCode = type;
    kor::clearLastErrorNumber();
    const Annotation a = annotationSettings(d.open());
    EXPECT_EQ(a.result, 1);
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(a.type, type);
    EXPECT_EQ(message(), "ERREUR SUR TYPE DE LA COTE: LTYPLM");
    EXPECT_EQ(kor::lastErrorNumber(), 45);
  }
  {
    // A single attachment line of a recent note from (10, 0), beside the
    // first end (10, 20) as seen from the second (110, 20): (0, -1) .
    // (-100, -20) / |.| is positive, so the line gets the extra element.
    fx::reset();
    DistanceDimension d;
    d.typeCode = 12;
    // Only the line from (10, 0) remains. The projection is 20 / 101.98, about 0.196, so the count
    // is 1 + 1 = 2.
    d.lines.resize(1);
    const std::int32_t e = d.open();
    std::int32_t status = 0;
    ASSERT_EQ(tcbigc(&e, &status), 0);
    const Annotation a = annotationSettings(e);
    EXPECT_EQ(a.result, 0);
    EXPECT_EQ(a.elements, 2);
  }
}

struct Switches {
  std::int32_t secric = -1, secrit = -1, a = -1, b = -1, staill = -1, srfdi6 = -1, sgomme = -1, spolit = -1,
               version = -1, status = -1;
};

// The outputs are all 32-bit integers matched by position, so the compiler cannot notice two
// swapped arguments.
Switches displaySwitches(std::int32_t e) {
  Switches s;
  tcbgre(&e, &s.secric, &s.secrit, &s.a, &s.b, &s.staill, &s.srfdi6, &s.sgomme, &s.spolit, &s.version, &s.status);
  return s;
}

TEST_F(DisplaySettings, DisplaySwitches) {
  // The values 2 to 6 are all different, so a mixed-up output shows. None is 1, which tells a
  // result forced to 1 from one read from the standard.
  const std::vector<kor::test::StandardValue> standard = {{"SORTIE", 1, 2}, {"SAPPLI", 1, 3}, {"SECRIC", 1, 4},
                                                           {"STAILL", 1, 5}, {"SPOLIT", 1, 6}};
  struct Case {
    const char* what;
    DistanceDimension d;
    int a, b;
  };
  std::vector<Case> cases;
  cases.push_back({"plain", DistanceDimension{}, 2, 3});
  {
    DistanceDimension d;
    d.arrangementWord = 1;
    cases.push_back({"one end record", d, 1, 1});
  }
  {
    DistanceDimension d;
    d.lmofun = {1, 2};
    d.endArrangement = 2;
    cases.push_back({"broken end, end arrangement 2", d, 1, 1});
  }
  {
    DistanceDimension d;
    d.lflagm = 3;
    cases.push_back({"flag 3", d, 2, 1});
  }
  {
    DistanceDimension d;
    // A nonzero system kind makes build() add a MODLBLOC and open() call tcbofs before the
    // annotation is opened.
    d.systemKind = 1;
    d.systemMembers = 2;
    d.lflagm = 3;
    cases.push_back({"system member", d, 1, 1});
  }
  {
    // A stacked system's member without leader keeps SORTIE.
    DistanceDimension d;
    d.systemKind = 2;
    d.systemMembers = 2;
    d.lflagm = 3;
    cases.push_back({"stacked system member", d, 2, 1});
    // push_back has already copied d, so this change affects only the next case; the one before
    // keeps level 31.
    d.lvmeca = 4;
    cases.push_back({"stacked system member of level 4", d, 1, 1});
  }
  {
    DistanceDimension d;
    d.typeCode = 8;
    cases.push_back({"coordinate", d, 1, 1});
  }
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    fx::reset();
    c.d.standardValues = standard;
    const Switches s = displaySwitches(c.d.open());
    EXPECT_EQ(s.status, 0);
    EXPECT_EQ(s.a, c.a);
    EXPECT_EQ(s.b, c.b);
    EXPECT_EQ(s.secric, 4);
    EXPECT_EQ(s.staill, 5);
    EXPECT_EQ(s.spolit, 6);
    EXPECT_EQ(s.version, c.d.lvmeca);
  }
}

TEST_F(DisplaySettings, ReferenceGeometryValuesAreScaled) {
  for (int level : {3, 2}) {
    SCOPED_TRACE("level " + std::to_string(level));
    fx::reset();
    DistanceDimension d;
    d.lvmeca = level;
    d.standardValues = {{"SPRIOR", 1, 2}, {"SDILIS", 1, 4},   {"SMAJOR", 1, 6},   {"SDIMIN", 1, 8},
                        {"SANGMI", 1, 0.25}, {"SANGMA", 1, 0.5}, {"STELIB", 1, 7}, {"SMINIC", 1, 10}};
    const std::int32_t e = d.open();
    // With a factor of 0.5, SDILIS goes from 4 to 2, SMAJOR from 6 to 3 and SDIMIN from 8 to 4,
    // while the integers and angles stay as they are. SMINIC is scaled at level 3 (10 to 5) but
    // not at level 2. These numbers are exact in binary, so EXPECT_EQ suits the doubles.
    kor::ctx::parameterSet().inverseScale = 0.5;
    std::int32_t sprior = 0, stelib = 0, status = -1;
    double sdilis = 0, sangmi = 0, sangma = 0, smajor = 0, sdimin = 0, sminic = 0;
    ASSERT_EQ(tcbgrs(&e, &sprior, &sdilis, &sangmi, &sangma, &stelib, &smajor, &sdimin, &sminic, &status), 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(sprior, 2);
    EXPECT_EQ(sdilis, 2);
    EXPECT_EQ(smajor, 3);
    EXPECT_EQ(sdimin, 4);
    EXPECT_EQ(sangmi, 0.25);
    EXPECT_EQ(sangma, 0.5);
    EXPECT_EQ(stelib, 7);
    EXPECT_EQ(sminic, level >= 3 ? 5 : 10);
  }
}

// tcbgde takes no element number. With STYPDF 2 it returns the stored 3 and 4; with 1 it must
// write zeros over the initial -1 values.
TEST_F(DisplaySettings, DefaultDimensionSwitch) {
  for (int on : {2, 1}) {
    fx::reset();
    DistanceDimension d;
    d.standardValues = {{"STYPDF", 1, static_cast<double>(on)}, {"SDISDF", 1, 3}, {"SLONDF", 1, 4}};
    d.open();
    std::int32_t sw = 0;
    double distance = -1, length = -1;
    tcbgde(&sw, &distance, &length);
    EXPECT_EQ(sw, on);
    EXPECT_EQ(distance, on == 2 ? 3 : 0);
    EXPECT_EQ(length, on == 2 ? 4 : 0);
  }
}

// Frame descriptions of kind 2 (codes 1, 2, 0, 3) and kind 4 (code 2) at
// a scale factor of 2 (inverse drawing scale 2, model unit 1).
class FrameDescription : public kor::test::LeakCheckedTest {
 protected:
  // Registers a 64-byte entry in family 1 and returns its number, the key tcbgpd takes. The kind
  // sits at byte 22, and the pairs give absolute byte offsets in the entry. The final 16 is the
  // length of the padded name.
  std::int32_t addFrame(const char* name, int kind, const std::vector<std::pair<int, double>>& reals,
                        const std::vector<std::pair<int, int>>& bytes) {
    unsigned char entry[64] = {};
    entry[22] = static_cast<unsigned char>(kind);
    for (const auto& [at, v] : reals) kor::put<double>(entry, at, v);
    for (const auto& [at, v] : bytes) entry[at] = static_cast<unsigned char>(v);
    const std::int32_t family = 1, add = 1;
    std::int32_t number = 0, status = 0;
    EXPECT_EQ(tcbac2(&family, kor::padded(name, 16).c_str(), &add, entry, &number, &status, 16), 0);
    return number;
  }
  // Six 32-bit words fill bytes 0 to 23, so the doubles begin at byte 24.
  static double slot(const unsigned char* record, int k) { return kor::get<double>(record, 24 + 8 * k); }
  static std::int32_t word(const unsigned char* record, int k) { return kor::get<std::int32_t>(record, 4 * k); }
};

TEST_F(FrameDescription, SelectedSlotsScaledOthersKept) {
  // open() below loads the standards again, after the frames were added, and their numbers are
  // used after that second load.
  DistanceDimension::loadStandards();
  const std::int32_t first =
      addFrame("FRAME-TWO", 2, {{24, 10}, {40, 1}, {48, 2}, {56, 3}}, {{32, 1}, {33, 2}, {34, 0}, {35, 3}});
  const std::int32_t second = addFrame("FRAME-FOUR", 4, {{24, 5}, {32, 6}, {56, 7}}, {{40, 2}});
  DistanceDimension{}.open();
  kor::ctx::parameterSet().inverseScale = 2;
  unsigned char record[kor::geom::kFrameRecordBytes];
  // The record is cleared once and not between the two calls, so the second comparison also proves
  // that slots filled by the first call are kept.
  std::memset(record, 0, sizeof record);
  std::int32_t status = -1;
  ASSERT_EQ(tcbgpd(&first, record, &status), 0) << message();
  EXPECT_EQ(word(record, 0), 2);
  EXPECT_EQ(word(record, 1), 1);
  EXPECT_EQ(word(record, 2), 2);
  EXPECT_EQ(word(record, 4), 3);
  // The lengths 10, 1 and 2 double to 20, 2 and 4 in slots 0, 1 and 5, while the 3 belonging to
  // code 3 reaches slot 8 unscaled.
  const std::vector<double> afterFirst = {20, 2, 0, 0, 0, 4, 0, 0, 3, 0, 0, 0, 0, 0};
  for (int k = 0; k < 14; ++k) EXPECT_EQ(slot(record, k), afterFirst[k]) << "slot " << k;

  ASSERT_EQ(tcbgpd(&second, record, &status), 0) << message();
  EXPECT_EQ(word(record, 0), 4);
  EXPECT_EQ(word(record, 1), 1);  // kept
  EXPECT_EQ(word(record, 5), 2);
  // The second frame fills only slots 10, 12 and 13: 7 becomes 14, 5 stays 5 and 6 becomes 12.
  const std::vector<double> afterSecond = {20, 2, 0, 0, 0, 4, 0, 0, 3, 0, 14, 0, 5, 12};
  for (int k = 0; k < 14; ++k) EXPECT_EQ(slot(record, k), afterSecond[k]) << "slot " << k;
}

TEST_F(FrameDescription, NumbersOutsideTheTableAndAFailedCopy) {
  DistanceDimension{}.open();
  const std::int32_t count = kor::ctx::parameterSet().bases[kor::ctx::kFrameDes].count;
  // Numbers run from 1 to count. An empty table would make the last call fail on its number
  // instead of on the copy.
  ASSERT_GT(count, 0);
  unsigned char record[kor::geom::kFrameRecordBytes] = {};
  for (std::int32_t n : {0, -1, count + 1}) {
    SCOPED_TRACE("number " + std::to_string(n));
    std::int32_t status = 0;
    EXPECT_EQ(tcbgpd(&n, record, &status), 1);
    EXPECT_EQ(status, 0);
  }
  // count is a valid number, so the result 1 below comes from the refused copy, as the message
  // confirms.
  fx::refuse("crccop");
  std::int32_t status = 0;
  EXPECT_EQ(tcbgpd(&count, record, &status), 1);
  EXPECT_EQ(message(), "ERREUR CRCCOP TCBGPD");
}

TEST_F(DisplaySettings, PlaceholderTypeAndPoint) {
  struct Case {
    const char* what;
    int type;
    double x, y;
  };
  for (const Case& c : {Case{"dimension: the stored second end", 1, 110, 20}, Case{"text: LXYREF", 9, 3, 4}}) {
    SCOPED_TRACE(c.what);
    fx::reset();
    DistanceDimension d;
    d.typeCode = c.type;
    d.lxyref = {3, 4};
    // The element is built but not opened, because tcbgsn finds the block itself. The fixture
    // stores LXYREF only for types above 7, so type 1 answers with the second end (110, 20).
    const std::int32_t e = d.build();
    std::int32_t type = -1;
    double point[2] = {-1, -1};
    tcbgsn(&e, &type, point);
    EXPECT_EQ(type, c.type);
    EXPECT_EQ(point[0], c.x);
    EXPECT_EQ(point[1], c.y);
    // The call must leave the block offset map pointing at the element's item 160.
    EXPECT_EQ(kor::ctx::blockOffsetMap().head.dword, fx::itemBase(e, 160));
  }
  // A block that cannot be found: type 0 and the point (0, 0).
  const std::int32_t e = DistanceDimension{}.build();
  fx::refuse("adres1");
  std::int32_t type = -1;
  double point[2] = {-1, -1};
  tcbgsn(&e, &type, point);
  EXPECT_EQ(type, 0);
  EXPECT_EQ(point[0], 0);
  EXPECT_EQ(point[1], 0);
  const std::int32_t missing = 99999;
  tcbgsn(&missing, &type, point);
  EXPECT_EQ(type, 0);
}

}  // namespace
