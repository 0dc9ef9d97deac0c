#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/bytes.h"
#include "common/failure_report.h"
#include "label/label.h"
#include "label/label_group_table.h"
#include "label/label_line_record.h"
#include "label/line_record_build.h"
#include "tests/label/label_fixture.h"
#include "tests/label/pass_two_fixture.h"
#include "tests/support/child_process.h"

namespace {

namespace kl = kor::label;
namespace lr = kor::label::line_record;
using kortest::message;
using kortest::label::entry;
using kortest::label::group;
using kortest::label::layRecords;
using kortest::label::setStandardValue;

constexpr std::int32_t kKey = 4321;
const std::int32_t kOne = 1;

// A text-line element record (not a group record): type, LNOREX, LGRAPH,
// LACELX, LREELM, with LVADEX and LVADEY when LNOREX is set and a 4-byte
// frame (its LCAELX) when LGRAPH has bit 128.
std::vector<unsigned char> element(int type, int attachedTo = 0, int code = 27, int graphic = 0, int member = 1,
                                   float dx = 0, float dy = 0, int frameCode = 0) {
  const std::size_t offsets = attachedTo != 0 ? 8 : 0, frame = (graphic & 0x80) != 0 ? 4 : 0;
  std::vector<unsigned char> r(8 + offsets + frame, 0);
  kor::put<std::int16_t>(r.data(), 0, static_cast<std::int16_t>(attachedTo));
  r[2] = static_cast<unsigned char>(type);
  r[3] = static_cast<unsigned char>(graphic);
  r[4] = static_cast<unsigned char>(code);
  kor::put<std::int16_t>(r.data(), 6, static_cast<std::int16_t>(member));
  if (offsets != 0) {
    kor::put<float>(r.data(), 8, dx);
    kor::put<float>(r.data(), 12, dy);
  }
  if (frame != 0) r[8 + offsets + 3] = static_cast<unsigned char>(frameCode);
  return r;
}

// The placement relation, fields 21 to 32.
struct Relation {
  int f1, ownH;
  double dx;
  int refH, f2, f3, ownV;
  double dy;
  int refV, f4, h, v;
  bool operator==(const Relation&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Relation& r) {
  return os << "flags " << r.f1 << r.f2 << r.f3 << r.f4 << " h (" << r.ownH << "," << r.refH << ") " << r.dx
            << " v (" << r.ownV << "," << r.refV << ") " << r.dy << " refs " << r.h << "," << r.v;
}
Relation relation() {
  const kl::LineRecord& r = kl::recordInBuild();
  return {r.i32(lr::kPlacementFlag1), r.i32(lr::kOwnHorizontalPoint), r.r64(lr::kHorizontalOffset),
          r.i32(lr::kReferenceHorizontalPoint), r.i32(lr::kPlacementFlag2), r.i32(lr::kPlacementFlag3),
          r.i32(lr::kOwnVerticalPoint), r.r64(lr::kVerticalOffset), r.i32(lr::kReferenceVerticalPoint),
          r.i32(lr::kPlacementFlag4), r.i32(lr::kHorizontalReference), r.i32(lr::kVerticalReference)};
}

// Graphic 1 of height 2, graphic 2 of height 4; number format 1 of two
// levels; tolerance description 1; value record 1 with LECFOR 2, LFOGRA 1
// and LNMFOR 1, value record 2 with LNMFOR 2.
class Placement : public ::testing::Test {
 protected:
  void SetUp() override {
    kortest::label::Format f;
    f.levels = 2;
    kortest::label::layAnnotation({f, f}, {kortest::label::Tolerance{}});
    kor::put<double>(entry(3, 1), 48, 2.0);
    kor::put<double>(entry(3, 2), 48, 4.0);
    kortest::label::layValues({{10, 0.1, 2.0f, 1, 1}, {10, 0.1, 2.0f, 2, 1}});
    kl::clearLabelGroupTable();
    records.assign(38 * 40, 0);
  }
  // The record of group g being built, of class cls.
  static void start(int g, int cls) {
    kl::LineRecord& r = kl::recordInBuild();
    r.reset();
    r.setI32(lr::kGroup, g);
    r.setI32(lr::kClass, cls);
    r.setI32(lr::kFrameDescription, 0);
  }
  std::int32_t place(int g, int cls) {
    start(g, cls);
    std::int32_t status = 0;
    return tcbglj(&kKey, records.data(), &status, &kOne);
  }
  void frame(int g, int description) {
    kor::put<std::int32_t>(reinterpret_cast<unsigned char*>(records.data()),
                           static_cast<std::ptrdiff_t>(lr::recordOffset(static_cast<std::size_t>(g)) +
                                                       lr::kFrameDescription),
                           description);
  }
  static void role(int slot, int g) { kl::labelGroupTable().role[slot] = static_cast<std::int16_t>(g); }
  std::vector<std::int32_t> records;
};

// The attachment code k + 1 read as four base-3 digits: own horizontal,
// own vertical, reference horizontal, reference vertical; bit 128 only
// sets flag 4; the offsets are LVADEX and LVADEY.
TEST_F(Placement, AttachmentCodeTable) {
  struct Case {
    int code;
    int ownH, ownV, refH, refV, f4;
  };
  const std::vector<Case> cases = {
      {1, 1, 1, 1, 1, 1},          // left-top on left-top
      {81, 3, 3, 3, 3, 1},         // right-bottom on right-bottom
      {1 | 128, 1, 1, 1, 1, 2},    // bit 128: flag 4 alone
      {27, 3, 3, 3, 1, 1},         // k = 26: 2, 2, 2, 0
      {14, 2, 2, 2, 1, 1},         // k = 13: 1, 1, 1, 0
      {2 + 9 + 54, 2, 1, 2, 3, 1}, // k = 64: 1, 0, 1, 2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    layRecords({element(5), element(5, 1, c.code, 0, 1, 1.5f, -2.5f)});
    kl::clearLabelGroupTable();
    group(70, 1, 0, 0);
    group(70, 2, 0, 0);
    start(2, 7);
    std::int32_t status = 0, component = 2;
    ASSERT_EQ(tcbglk(&kKey, &component, records.data(), &status, &kOne), 0);
    EXPECT_EQ(relation(), (Relation{1, c.ownH, 1.5, c.refH, 1, 1, c.ownV, -2.5, c.refV, c.f4, 1, 1}));
  }
}

// Framed: LCAELX bits 1 and 2 of the frame set flags 1 and 3; LGRAPH bit 8
// sets flag 2. Without LNOREX there are no offsets and no reference.
TEST_F(Placement, FrameAndGraphicFlags) {
  layRecords({element(5, 0, 1, 0x80 | 0x08, 1, 0, 0, 3)});
  group(70, 1, 0, 0);
  start(1, 7);
  std::int32_t status = 0, component = 1;
  ASSERT_EQ(tcbglk(&kKey, &component, records.data(), &status, &kOne), 0);
  EXPECT_EQ(relation(), (Relation{2, 1, 0, 1, 2, 2, 1, 0, 1, 1, 0, 0}));
}

// The reference: the last group of the element, at once the first of kind
// 190 to 199; through components of types 9 and 28 that made no group; a
// loop of them ends; LNOREX outside the element count is no reference.
TEST_F(Placement, AttachedReferences) {
  layRecords({
      element(5),        // 1: groups 1 and 2
      element(9, 1),     // 2: no group, attached to 1
      element(28, 4),    // 3: a loop with 4
      element(9, 3),     // 4
      element(5, 1),     // 5
      element(5, 2),     // 6
      element(5, 3),     // 7
      element(5, 40),    // 8: outside
      element(5, 10),    // 9
      element(5),        // 10: groups 3, 4 (kind 195) and 5
  });
  group(70, 1, 0, 0);
  group(70, 1, 0, 0);
  group(70, 10, 0, 0);
  group(195, 10, 0, 0);
  group(70, 10, 0, 0);
  group(70, 5, 0, 0);
  const std::vector<std::pair<int, int>> cases = {{5, 2}, {6, 2}, {7, 0}, {8, 0}, {9, 4}};
  for (auto [component, expected] : cases) {
    SCOPED_TRACE(component);
    start(6, 7);
    std::int32_t status = 0;
    ASSERT_EQ(tcbglk(&kKey, &component, records.data(), &status, &kOne), 0);
    EXPECT_EQ(relation().h, expected);
    EXPECT_EQ(relation().v, expected);
  }
}

// Fraction bar: no point codes, its numerator and denominator; references
// outside the table are stored as 0. Dual separators: SESPL2 and SESPL3,
// flags 2 and 4 by the framed reference. The chamfer separator:
// SPLTIN x SECHTI x H(second reference).
TEST_F(Placement, SpecialKinds) {
  layRecords({element(5)});
  setStandardValue("SESPL2", 1, 1.5);
  setStandardValue("SESPL3", 1, 2.5);
  setStandardValue("SECHTI", 1, 0.5);
  setStandardValue("SPLTIN", 1, 0.25);
  group(195, 1, 0, 0);   // 1, framed
  group(195, 1, 0, 0);   // 2
  group(180, 1, 1, 2);   // 3
  group(180, 1, 600, -3);  // 4
  group(184, 1, 0, 0);   // 5
  group(185, 1, 0, 0);   // 6
  group(186, 1, 0, 2);   // 7: graphic 2, height 4
  frame(1, 4);
  role(3, 1);
  role(9, 2);
  role(42, 1);
  role(17, 2);
  role(50, 2);
  ASSERT_EQ(place(3, 18), 0);
  EXPECT_EQ(relation(), (Relation{1, 0, 0, 0, 1, 1, 0, 0, 0, 1, 1, 2}));
  ASSERT_EQ(place(4, 18), 0);
  EXPECT_EQ(relation().h, 0);
  EXPECT_EQ(relation().v, 0);
  ASSERT_EQ(place(5, 18), 0);
  EXPECT_EQ(relation(), (Relation{1, 1, 1.5, 3, 2, 1, 2, 0, 2, 2, 1, 1}));
  EXPECT_EQ(kl::recordInBuild().i32(lr::kClass), 17);
  ASSERT_EQ(place(6, 18), 0);
  EXPECT_EQ(relation(), (Relation{1, 1, 2.5, 3, 1, 1, 2, 0, 2, 1, 2, 2}));
  ASSERT_EQ(place(7, 18), 0);
  EXPECT_EQ(relation(), (Relation{1, 1, 0.5, 3, 2, 1, 2, 0, 2, 1, 1, 2}));
  EXPECT_EQ(kl::recordInBuild().i32(lr::kClass), 17);
}

// Value parts on number format 1 of two levels: the unit text under the
// integer part (LECFOR 2 x H(1) 2 x the real at 56 + 80 j, j = 2 - 1); a
// part of the second factor level stacking under the value text before it
// (the real at 48 + 80 j); a level outside the format refused.
TEST_F(Placement, ValueParts) {
  kor::put<double>(entry(2, 1), 56 + 80, 0.25);
  kor::put<double>(entry(2, 1), 48 + 80, 0.5);
  layRecords({element(1)});
  group(70, 1, 0, 0);      // 1 a text
  group(11, 1, 1, 10001);  // 2 value text
  group(12, 20001, 1, 10001);  // 3 integer part of level 2
  group(14, 1, 1, 10001);  // 4 unit text
  group(14, 1, 1, 30001);  // 5 level 3 of a two-level format
  group(14, 1, 1, 10009);  // 6 no value record 9
  ASSERT_EQ(place(4, 1), 0) << message();
  EXPECT_EQ(relation(), (Relation{1, 1, 0, 3, 1, 1, 3, 1.0, 3, 1, 3, 3}));
  ASSERT_EQ(place(3, 1), 0) << message();
  EXPECT_EQ(relation(), (Relation{1, 1, 0, 3, 1, 1, 3, 2.0, 3, 1, 2, 1}));
  for (int g : {5, 6}) {
    SCOPED_TRACE(g);
    EXPECT_EQ(place(g, 1), 1);
    EXPECT_EQ(message(), "ERREUR TCBGLJ");
    kor::clearLastErrorNumber();
  }
}

// The remainder (kind 13): after g - 1, its vertical reference the
// nearest earlier integer part; LECFOR 2 x H(1) 2 x the 4-byte real at 288
// (0.25). With a negative second reference it stands on itself and
// advances the running line.
TEST_F(Placement, Remainder) {
  kor::put<float>(entry(2, 1), 288, 0.25f);
  layRecords({element(1)});
  group(12, 1, 1, 10001);   // 1 integer part
  group(70, 1, 0, 0);       // 2
  group(13, 1, 1, 10001);   // 3
  group(13, 1, 1, -10001);  // 4
  ASSERT_EQ(place(3, 1), 0) << message();
  EXPECT_EQ(relation(), (Relation{1, 1, 0, 3, 1, 1, 3, 1.0, 3, 1, 2, 1}));
  ASSERT_EQ(place(4, 1), 0) << message();
  EXPECT_EQ(relation(), (Relation{1, 1, 0, 3, 1, 1, 3, 1.0, 3, 1, 4, 4}));
  EXPECT_EQ(kl::recordInBuild().i32(lr::kLine), 1);
}

// A slope of annotation type 7 with SREPPE 3: a whole-number part below
// component 20000 advances the running line and stands on itself.
TEST_F(Placement, SlopeAdvancesTheLine) {
  kortest::label::setHead(40, 7);
  setStandardValue("SREPPE", 1, 3);
  layRecords({element(1)});
  group(12, 2, 1, 10001);
  role(kl::kRunningLineSlot, 4);
  ASSERT_EQ(place(1, 1), 0) << message();
  EXPECT_EQ(relation(), (Relation{1, 1, 0, 1, 1, 1, 3, 0, 3, 1, 1, 1}));
  EXPECT_EQ(kl::recordInBuild().i32(lr::kLine), 5);
  EXPECT_EQ(kl::labelGroupTable().role[kl::kRunningLineSlot], 5);
}

// Texts and symbols around the value. A class-15 text before a false
// dimension: points (3, 1), offsets minus SPOPRX and SPOPRY of the
// annotation type, on role slot 32 with vertical points (3, 3). A class-16
// text after it: on role slot 2 and, below the value start, role slot 50
// less its first reference. A symbol of type 13: vertical points SRDCAS 1
// less 6, offsets minus SDECRX 1 and SDECRY 1, SPACAS 1 framing both
// horizontal points, references by its element type (the type-8 group).
TEST_F(Placement, TextsAndSymbolsAroundTheValue) {
  setStandardValue("SPOPRX", 1, 0.75);
  setStandardValue("SPOPRY", 1, 0.25);
  setStandardValue("SRDCAS", 1, 8);
  setStandardValue("SDECRX", 1, 1.5);
  setStandardValue("SDECRY", 1, 0.5);
  setStandardValue("SPACAS", 1, 1);
  layRecords({element(5), element(13)});
  group(195, 1, 0, 0);  // 1
  group(193, 1, 0, 8);  // 2
  group(195, 1, 2, 0);  // 3: value start, first reference 2
  group(150, 1, 0, 0);  // 4 text before
  group(160, 1, 0, 0);  // 5 text after
  group(193, 2, 0, 13); // 6 symbol of type 13
  role(32, 1);
  role(2, 2);
  role(50, 3);
  role(26, 2);
  ASSERT_EQ(place(4, 15), 0) << message();
  EXPECT_EQ(relation(), (Relation{1, 3, -0.75, 1, 1, 1, 3, 0.25, 3, 1, 1, 1}));
  ASSERT_EQ(place(5, 16), 0) << message();
  EXPECT_EQ(relation(), (Relation{1, 1, 0.75, 3, 1, 1, 3, 0.25, 3, 1, 2, 1}));
  role(50, 0);
  role(26, 0);
  role(4, 0);
  // Without value start, type-10 or type-8 group: the false dimension.
  ASSERT_EQ(place(6, 19), 0) << message();
  EXPECT_EQ(relation(), (Relation{2, 3, -1.5, 1, 2, 2, 2, 0.5, 2, 2, 1, 1}));
  EXPECT_EQ(kl::recordInBuild().i32(lr::kLine), 1);
}

// Tolerance description 1: packed code 6 at byte 69, graphic 2 at 172, the
// reals 0.5 at 48, 0.25 at 40, 3 at 24; number format 1: the 4-byte reals
// 0.5 at 292 and 0.25 at 288.
TEST_F(Placement, TolerancesAndFractionEnds) {
  unsigned char* t = entry(4, 1);
  t[69] = 6;
  kor::put<std::int32_t>(t, 172, 2);
  kor::put<double>(t, 48, 0.5);
  kor::put<double>(t, 40, 0.25);
  kor::put<double>(t, 24, 3.0);
  kor::put<float>(entry(2, 1), 292, 0.5f);
  kor::put<float>(entry(2, 1), 288, 0.25f);
  layRecords({element(1)});
  group(70, 1, 0, 0);        // 1
  group(11, 1, 1, 10001);    // 2 value text
  group(12, 1, 1, 10001);    // 3 integer part
  group(13, 1, 1, 10001);    // 4
  group(180, 1, 3, 4);       // 5
  group(192, 1, 0, 0);       // 6 fraction end, value record 1
  group(41, 1, 1, 1);        // 7 stacked tolerance
  group(194, 1, 1, 1);       // 8 tolerance layout, record 1
  group(190, 1, 2000, 1);    // 9 value line of a stacked tolerance
  role(1, 2);
  role(17, 9);
  // No fraction end laid yet: offsets 0 (F = 0), points (1, 1), (3, 1).
  ASSERT_EQ(place(9, 19), 0) << message();
  EXPECT_EQ(relation(), (Relation{1, 1, 0, 1, 1, 1, 3, 0, 1, 1, 9, 9}));
  // The fraction end five groups after the value text: F = H(1) 2 x 2.
  ASSERT_EQ(place(6, 19), 0) << message();
  EXPECT_EQ(relation(), (Relation{1, 1, 2.0, 3, 1, 1, 2, 1.0, 2, 1, 1, 1}));
  // Now the record of that fraction end: 3 x 4.
  ASSERT_EQ(place(9, 19), 0) << message();
  EXPECT_EQ(relation(), (Relation{1, 1, 0, 1, 1, 1, 3, 12.0, 1, 1, 9, 9}));
  // Packed code 6: reference points 2 and 3; F = H(2) 4 x 2.
  ASSERT_EQ(place(7, 4), 0) << message();
  EXPECT_EQ(relation(), (Relation{1, 1, 4.0, 2, 1, 1, 3, 2.0, 3, 1, 7, 7}));
  // Side by side (byte 23 = 1): the vertical reference on itself.
  t[23] = 1;
  ASSERT_EQ(place(8, 19), 0) << message();
  EXPECT_EQ(relation(), (Relation{1, 1, 2.0, 3, 1, 1, 3, 0, 3, 1, 2, 8}));
}

// Parts of tolerance values, F = H(1) 2 x LECFOR 2: kind 21 after g - 1
// (the real at 56 + 80 j, j = 2 - 1); kind 22 of level 2 on g - 1 and
// g - 2 x 2 + 2 (the real at 48 + 80 j); kind 183 with the packed bytes 241
// and 242 on role slot 6, half the reals at 216 and 224.
TEST_F(Placement, ToleranceValueParts) {
  kor::put<double>(entry(2, 1), 56 + 80, 0.25);
  kor::put<double>(entry(2, 1), 48 + 80, 0.5);
  unsigned char* t = entry(4, 1);
  t[241] = 5;
  t[242] = 9;
  kor::put<double>(t, 216, 1.0);
  kor::put<double>(t, 224, 0.5);
  layRecords({element(5)});
  group(70, 1, 0, 0);            // 1
  group(21, 1, 1, 10001);        // 2
  group(70, 1, 0, 0);            // 3
  group(22, 20002, 1, 10001);    // 4
  group(183, 1, 1, 1);           // 5
  role(6, 1);
  ASSERT_EQ(place(2, 2), 0) << message();
  EXPECT_EQ(relation(), (Relation{1, 1, 0, 3, 1, 1, 3, 1.0, 3, 1, 1, 1}));
  ASSERT_EQ(place(4, 2), 0) << message();
  EXPECT_EQ(relation(), (Relation{1, 1, 2.0, 3, 1, 1, 3, 0, 3, 1, 3, 2}));
  ASSERT_EQ(place(5, 3), 0) << message();
  EXPECT_EQ(relation(), (Relation{1, 2, 2.0, 3, 1, 1, 2, 1.0, 3, 1, 1, 1}));
}

// The other tolerance value parts, on a value element (type 1: r is value
// record 1, F = H(1) 2 x LECFOR 2 = 4; N is number format 1, the value's
// own or named by the second reference 1). Kind 22 with second reference 1
// is the blank of a hidden zero deviation: no factor level, so no part
// reals and offset 0, self (component below 20000) and the line advanced;
// kind 25 self with offsets 0; kind 26 points byte 302 (3) horizontally,
// (1, 3) vertically, both g - 1, vertical offset -F x 0.5 (real at 320);
// kind 23 with a negative second reference self, the line advanced,
// offsets F x 0.25 and F x 0.5 (4-byte reals at 292 and 288).
TEST_F(Placement, OtherToleranceValueParts) {
  unsigned char* n = entry(2, 1);
  n[302] = 3;
  kor::put<double>(n, 320, 0.5);
  kor::put<float>(n, 292, 0.25f);
  kor::put<float>(n, 288, 0.5f);
  layRecords({element(1)});
  group(70, 1, 0, 0);       // 1
  group(22, 10001, 1, 1);   // 2
  group(25, 1, 1, 1);       // 3
  group(26, 1, 1, 1);       // 4
  group(23, 1, 1, -1);      // 5
  role(kl::kRunningLineSlot, 4);
  struct Case {
    int g;
    Relation expected;
    int line;  // the record's line number, 0 when not advanced
  };
  const Case cases[] = {
      {2, {1, 1, 0, 3, 1, 1, 3, 0, 3, 1, 2, 2}, 5},
      {3, {1, 1, 0, 3, 1, 1, 3, 0, 3, 1, 3, 3}, 0},
      {4, {1, 3, 0, 3, 1, 1, 1, -2.0, 3, 1, 3, 3}, 0},
      {5, {1, 1, 1.0, 3, 1, 1, 3, 2.0, 3, 1, 5, 5}, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.g);
    ASSERT_EQ(place(c.g, 2), 0) << message();
    EXPECT_EQ(relation(), c.expected);
    if (c.line != 0) {
      EXPECT_EQ(kl::recordInBuild().i32(lr::kLine), c.line);
    }
  }
}

// Stacked tolerance parts and lower tolerance groups. Tolerance description
// 1: packed code 8 at byte 69 (points 3 and 2), reals 0.5 at 48, 0.25 at 40,
// 1 at 32, -1.5 at 24, graphic 2 at 172 (height 4), byte 185 = 3. Value
// record 1 (LECFOR 2, LFOGRA 1): F = H(2) 4 x 2 = 8 for the stacked parts,
// F = H(1) 2 x 2 = 4 for the lower tolerance groups at level 24.
TEST_F(Placement, StackedToleranceParts) {
  unsigned char* t = entry(4, 1);
  t[69] = 8;
  t[185] = 3;
  kor::put<double>(t, 48, 0.5);
  kor::put<double>(t, 40, 0.25);
  kor::put<double>(t, 32, 1.0);
  kor::put<double>(t, 24, -1.5);
  kor::put<std::int32_t>(t, 172, 2);
  kortest::label::setVersion(24);
  layRecords({element(1)});
  group(70, 1, 0, 0);                      // 1
  group(198, 1, 1, 1);                     // 2
  group(70, 1, 0, 0);                      // 3
  group(48, 1, 1, 1);                      // 4
  group(44, 1, 1, 3);                      // 5
  group(45, 1, 1, 1);                      // 6
  group(46, 1, 1, 1);                      // 7 first reference below 2000
  group(46, 1, 2001, 1);                   // 8
  group(47, 1, 2001, 1);                   // 9
  group(52, 1, 1, 1);                      // 10
  group(53, 1, 1, 1);                      // 11
  group(47, 1, 1, 1);                      // 12
  group(43, 1, 1, 1);                      // 13 first value, not slot 29
  group(43, 1, 1, 1, "", 0, true);         // 14 second value, slot 31
  group(198, 1, 2001, 1);                  // 15 slot 36
  group(198, 1, 2001, 1);                  // 16
  role(1, 2);
  role(28, 1);
  role(29, 3);
  role(31, 14);
  role(36, 15);
  struct Case {
    int g, cls;
    Relation expected;
  };
  const Case cases[] = {
      // 48: g - 1 is no lower tolerance, g - 2 is.
      {4, 4, {1, 1, 0, 3, 1, 1, 2, 0, 2, 1, 2, 2}},
      // 44: g less its second reference; 45 after a 44 goes to g - 2.
      {5, 4, {1, 3, 0, 1, 1, 1, 2, 0, 2, 1, 2, 2}},
      {6, 4, {1, 1, 0, 3, 1, 1, 2, 0, 2, 1, 4, 4}},
      // 46 on slot 28, or 29 from 2000 on; 47 likewise with 1 x F.
      {7, 4, {1, 3, 0, 1, 1, 1, 2, 0, 2, 1, 1, 1}},
      {8, 4, {1, 3, 0, 1, 1, 1, 2, 0, 2, 1, 3, 3}},
      {9, 4, {1, 1, 8.0, 3, 1, 1, 2, 0, 2, 1, 3, 3}},
      // 52 under g - 1, minus abs(-1.5) x 8.
      {10, 4, {1, 2, 0, 2, 1, 1, 1, -12.0, 3, 1, 9, 9}},
      // 53 before the kind-47 group after it.
      {11, 4, {1, 1, 8.0, 3, 1, 1, 2, 0, 2, 1, 12, 12}},
      {12, 4, {1, 1, 8.0, 3, 1, 1, 2, 0, 2, 1, 1, 1}},
      // 43 outside slot 29: reference vertical point 3 on slot 1 (32 empty);
      // the second value's group of slot 31 keeps the packed point.
      {13, 4, {1, 1, 4.0, 3, 1, 1, 3, 2.0, 3, 1, 13, 2}},
      {14, 5, {1, 1, 4.0, 3, 1, 1, 3, 2.0, 2, 1, 14, 14}},
      // Lower tolerance of the stacked layout: points both byte 185 (byte 22
      // not 2), on slot 28 for the group of slot 36, else slot 31.
      {15, 19, {1, 3, 0, 3, 1, 1, 1, -6.0, 3, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.g);
    ASSERT_EQ(place(c.g, c.cls), 0) << message();
    EXPECT_EQ(relation(), c.expected);
  }
  // Byte 22 = 2: both horizontal points 1.
  t[22] = 2;
  ASSERT_EQ(place(16, 19), 0) << message();
  EXPECT_EQ(relation(), (Relation{1, 1, 0, 1, 1, 1, 1, -6.0, 3, 1, 14, 14}));
  // Byte 72 = 2: the value's own graphic 1, F = 2 x 2 = 4.
  t[72] = 2;
  ASSERT_EQ(place(13, 4), 0) << message();
  EXPECT_EQ(relation(), (Relation{1, 1, 2.0, 3, 1, 1, 3, 1.0, 3, 1, 13, 2}));
}

// Value groups and the upper tolerance group (kinds 195, 197, 199): bottoms
// level, offsets 0. The second value's value group with SPRLDU 1 takes the
// points SDUALI on the first value's group; a tolerance side by side (byte
// 23 = 1) puts the vertical reference on the value group of its own value,
// unless a value start stands alone without tolerance groups.
TEST_F(Placement, ValueGroupsAndSideBySideTolerance) {
  setStandardValue("SPRLDU", 1, 1);
  setStandardValue("SDUALI", 1, 2);
  unsigned char* t = entry(4, 1);
  layRecords({element(5)});
  group(195, 1, 0, 1);                // 1 first value's group
  group(195, 1, 0, 1, "", 0, true);   // 2 second value's group
  group(199, 1, 0, 1);                // 3 first value
  group(197, 1, 0, 1, "", 0, true);   // 4 second value
  role(1, 1);
  role(7, 2);
  struct Case {
    int g, layout, slot17, slot50;
    Relation expected;
  };
  const Case cases[] = {
      {1, 0, 0, 0, {1, 1, 0, 1, 1, 1, 3, 0, 3, 1, 1, 1}},
      {2, 0, 0, 0, {1, 2, 0, 2, 1, 1, 3, 0, 3, 1, 1, 2}},
      {3, 0, 0, 0, {1, 1, 0, 1, 1, 1, 3, 0, 3, 1, 3, 3}},
      {3, 1, 0, 0, {1, 1, 0, 1, 1, 1, 3, 0, 3, 1, 3, 1}},
      {4, 1, 0, 0, {1, 1, 0, 1, 1, 1, 3, 0, 3, 1, 4, 2}},
      // Slot 17 set: the first value keeps its own group.
      {3, 1, 3, 0, {1, 1, 0, 1, 1, 1, 3, 0, 3, 1, 3, 3}},
      // A value start and no tolerance group: self.
      {3, 1, 0, 1, {1, 1, 0, 1, 1, 1, 3, 0, 3, 1, 3, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "group " << c.g << " layout " << c.layout << " slots " << c.slot17 << ","
                                      << c.slot50);
    t[23] = static_cast<unsigned char>(c.layout);
    role(17, c.slot17);
    role(50, c.slot50);
    ASSERT_EQ(place(c.g, 19), 0) << message();
    EXPECT_EQ(relation(), c.expected);
  }
}

// Tolerance layout of a stacked tolerance (first reference 2000 on), F =
// H(1) 2 x LECFOR 2 = 4: offsets 1 at 216 and 0.5 at 224, vertical points
// from packed bytes 241 (5: 2) and 242 (9: 3). Before a last group of kind
// 183 the offsets are halved and the reference is that group, centre;
// otherwise on the right of tolerance group 6. Kind 196 with a positive
// second reference stands on itself.
TEST_F(Placement, StackedToleranceLayout) {
  unsigned char* t = entry(4, 1);
  t[241] = 5;
  t[242] = 9;
  kor::put<double>(t, 216, 1.0);
  kor::put<double>(t, 224, 0.5);
  layRecords({element(1)});
  group(70, 1, 0, 0);       // 1
  group(194, 1, 2001, 1);   // 2
  group(183, 1, 1, 1);      // 3, the last group
  role(6, 1);
  ASSERT_EQ(place(2, 19), 0) << message();
  EXPECT_EQ(relation(), (Relation{1, 1, 2.0, 2, 1, 1, 2, 1.0, 3, 1, 3, 3}));
  group(196, 1, 1, 1);      // 4: 183 is no longer the last group
  ASSERT_EQ(place(2, 19), 0) << message();
  EXPECT_EQ(relation(), (Relation{1, 1, 4.0, 3, 1, 1, 2, 2.0, 3, 1, 1, 1}));
  ASSERT_EQ(place(4, 19), 0) << message();
  EXPECT_EQ(relation(), (Relation{1, 1, 0, 3, 1, 1, 1, 0, 3, 1, 4, 4}));
}

// Relative references that leave the table: stored as 0 or passed over.
TEST_F(Placement, RelativeReferencesStayInTheTable) {
  kor::put<double>(entry(4, 1), 32, 0.5);
  kor::put<std::int32_t>(entry(4, 1), 172, 2);  // F = H(2) 4 x LECFOR 2
  layRecords({element(1)});
  group(45, 1, 1, 1);   // 1: g - 1 = 0
  group(44, 1, 1, 5);   // 2: g - 5
  group(53, 1, 1, 1);   // 3: no g + 1 nor g + 2: g - 1
  ASSERT_EQ(place(1, 4), 0);
  EXPECT_EQ(relation().h, 0);
  ASSERT_EQ(place(2, 4), 0);
  EXPECT_EQ(relation().h, 0);
  EXPECT_EQ(relation().v, 0);
  ASSERT_EQ(place(3, 5), 0);
  EXPECT_EQ(relation(), (Relation{1, 1, 4.0, 3, 1, 1, 2, 0, 2, 1, 2, 2}));
}

// A group before a direct group of element type 1 takes the class of the
// newest symbol around the value before it (type 14: class 8, kind 80);
// a value group in between ends the search.
TEST_F(Placement, LateReclassification) {
  layRecords({element(5), element(14), element(1)});
  group(193, 2, 0, 14);  // 1 symbol of type 14
  group(70, 1, 0, 0);    // 2
  group(193, 3, 0, 1);   // 3 direct group of element type 1
  group(70, 1, 0, 0);    // 4
  group(195, 1, 0, 0);   // 5
  group(193, 3, 0, 1);   // 6
  ASSERT_EQ(place(2, 7), 0) << message();
  EXPECT_EQ(kl::recordInBuild().i32(lr::kClass), 8);
  EXPECT_EQ(kl::labelGroupTable().kind[2], 80);
  ASSERT_EQ(place(4, 7), 0) << message();
  EXPECT_EQ(kl::recordInBuild().i32(lr::kClass), 7);
  EXPECT_EQ(kl::labelGroupTable().kind[4], 70);
}

// The lower tolerance of an older drawing (level below 24) is measured with
// the graphic numbered by the record's number format (2, height 4) unless
// the switch was defined at load; from level 24 on with LFOGRA (1, height
// 2). Offset = the real at 32 (1) x H x LECFOR 2.
void lowerToleranceOffsets(bool switchDefined) {
  kor::put<double>(entry(4, 1), 32, 1.0);
  layRecords({element(1)});
  group(70, 1, 0, 0);
  group(198, 1, 2, 1);  // record 2: LNMFOR 2, LFOGRA 1
  group(47, 1, 1, 1);
  for (auto [version, expected] : std::vector<std::pair<int, double>>{{23, switchDefined ? 4.0 : 8.0}, {24, 4.0}}) {
    SCOPED_TRACE(version);
    kortest::label::setVersion(version);
    kl::LineRecord& r = kl::recordInBuild();
    r.reset();
    r.setI32(lr::kGroup, 2);
    r.setI32(lr::kClass, 19);
    std::vector<std::int32_t> records(38 * 4, 0);
    std::int32_t status = 0;
    ASSERT_EQ(tcbglj(&kKey, records.data(), &status, &kOne), 0) << message();
    EXPECT_EQ(relation(), (Relation{1, 1, expected, 3, 1, 1, 2, 0, 2, 1, 3, 3}));
  }
}

TEST_F(Placement, LowerToleranceWithoutTheSwitch) {
  if (std::getenv(kortest::kSwitchName) != nullptr) GTEST_SKIP() << "the switch is defined here";
  lowerToleranceOffsets(false);
}

TEST_F(Placement, LowerToleranceInFreshProcesses) {
  EXPECT_EQ(kortest::runChild("1", 1, "Placement.SwitchChild"), 0);
  EXPECT_EQ(kortest::runChild(nullptr, 0, "Placement.SwitchChild"), 0);
}

TEST_F(Placement, SwitchChild) {
  const char* expected = std::getenv("KOR_SWITCH_EXPECTED");
  if (expected == nullptr) GTEST_SKIP() << "run by Placement.LowerToleranceInFreshProcesses";
  lowerToleranceOffsets(std::string(expected) == "1");
}

}  // namespace
