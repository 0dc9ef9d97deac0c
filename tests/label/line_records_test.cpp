#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "common/bytes.h"
#include "common/common.h"
#include "common/failure_report.h"
#include "context/open_annotation.h"
#include "context/open_blocks.h"
#include "host/fixture.h"
#include "label/label.h"
#include "label/label_group_table.h"
#include "label/label_line_record.h"
#include "tests/label/label_fixture.h"
#include "tests/label/pass_two_fixture.h"

namespace {

using kortest::message;
using kortest::label::setStandardValue;
namespace kl = kor::label;
namespace lr = kor::label::line_record;
using kortest::label::group;
using kortest::label::layRecords;
using kortest::label::layTexts;

constexpr std::int32_t kKey = 4321;

// The fixture's descriptions: graphic 1 of height 2, graphic 2 of height 4;
// number format 1 of one level (its ratios 0.8 at byte 72 and 0.6 at 280,
// its level graphic 2); tolerance description 1 (ratio 0.5 at 152,
// separator code 3 at byte 200 and ratio 0.25 at 184). One value record,
// height 3.5 and graphic 1.
class LineRecords : public ::testing::Test {
 protected:
  void SetUp() override {
    kortest::label::Format f;
    f.remainderScale = 0.6;
    kortest::label::layAnnotation({f}, {kortest::label::Tolerance{}});
    kor::put<double>(kortest::label::entry(3, 1), 48, 2.0);
    kor::put<double>(kortest::label::entry(3, 2), 48, 4.0);
    unsigned char* n = kortest::label::entry(2, 1);
    kor::put<double>(n, 72, 0.8);
    kor::put<std::int32_t>(n, 84, 2);
    unsigned char* t = kortest::label::entry(4, 1);
    kor::put<double>(t, 152, 0.5);
    kor::put<std::int32_t>(t, 200, 3);
    kor::put<double>(t, 184, 0.25);
    kortest::label::layValues({{100.27, 0.1, 3.5f}});
    for (auto [name, value] : std::vector<std::pair<const char*, double>>{
             {"SENCEP", 0.45}, {"SENCCO", 11}, {"SENCCI", 12}, {"SENCTE", 17}, {"SSOUEP", 0.15}, {"SSOUCO", 18},
             {"SSOUTE", 13}, {"STEXEP", 0.25}, {"STEXCO", 14}, {"STEXTE", 15}, {"SVALEP", 0.35}, {"SVALCO", 19},
             {"SVALTE", 16}, {"SECHHA", 0.7}, {"SECHTI", 0.9}, {"SYMECH", 1.25}})
      setStandardValue(name, 1, value);
    setStandardValue("SECHHA", 2, 0.65);
    // Elements: 1 a type-19 group of one member; 2 a value element with its
    // own stroke thickness and colour, framed (ignored for a value part);
    // 3 a framed, underlined text element with its own frame thickness and
    // line type and decoration thickness and colour.
    std::vector<unsigned char> e1(8, 0), e2(16, 0), e3(28, 0);
    e1[2] = 19, e1[5] = 1, e1[6] = 2;
    e2[2] = 1, e2[3] = 0x80, e2[5] = 0x03, e2[6] = 1;
    kor::put<float>(e2.data(), 8, 0.5f);
    kor::put<std::int16_t>(e2.data(), 12, 4);
    e3[2] = 5, e3[3] = 0x80 | 0x20 | 0x10 | 0x04 | 0x02, e3[6] = 1;
    kor::put<std::int16_t>(e3.data(), 8, 7);  // LNOCAD
    e3[10] = 0x05;                            // thickness and line type
    kor::put<float>(e3.data(), 12, 0.75f);
    kor::put<std::int16_t>(e3.data(), 16, 3);
    kor::put<float>(e3.data(), 20, 0.375f);   // LEPMIV
    kor::put<std::int16_t>(e3.data(), 24, 6); // LCOMIV
    layRecords({e1, e2, e3});
    layTexts(1.75f, {{2.5f, 1.5f, 2, "A TEXT"}});
    kl::clearLabelGroupTable();
    setContextFlag(0);
  }
  // The kept visualisation-context flag.
  static void setContextFlag(std::uint8_t flag) {
    const std::int32_t set = 2;
    tcvcor2(&set, &flag);
  }
  static std::int32_t build(std::vector<std::int32_t>& records) {
    records.assign(38 * static_cast<std::size_t>(kl::labelGroupTable().count) + 38, 0x5a5a5a5a);
    std::int32_t status = 0;
    const std::int32_t one = 1;
    return tcbglh(&kKey, records.data(), &status, &one);
  }
  static const unsigned char* record(const std::vector<std::int32_t>& records, int g) {
    return reinterpret_cast<const unsigned char*>(records.data()) + lr::recordOffset(static_cast<std::size_t>(g));
  }
};

// Graphic and scales by class, worked out from the fixture's descriptions.
TEST_F(LineRecords, GraphicAndScalesByClass) {
  struct Case {
    const char* what;
    int kind, component, first, second;
    int cls, line, graphic;
    float height, width;
  };
  // The whole-number parts of kinds 12 and 22 advance the running line
  // (their placement relations); the separators become class 17.
  const std::vector<Case> cases = {
      {"direct group: graphic 0, scales 1", 193, 1, 1, 19, 19, 0, 0, 1.0f, 1.0f},
      {"integer part: LFOGRA, LECFOR", 12, 10002, 1, 10001, 1, 1, 1, 3.5f, 3.5f},
      // j = 1 - 1 = 0: graphic 2, 3.5 x 0.8, rescaled by H(1) / H(2).
      {"unit text: level 0, rescaled", 14, 10002, 1, 10001, 1, 1, 2, 1.4f, 1.4f},
      {"remainder: LECFOR x the real at 280", 13, 10002, 1, 10001, 1, 1, 1, 2.1f, 2.1f},
      {"upper tolerance integer part: LECFOR x r(t)", 22, 3, 1, 10001, 2, 2, 1, 1.75f, 1.75f},
      // Level 0 of the record's number format; no rescaling with the context flag even.
      {"lower tolerance unit: level 0 of LNMFOR", 34, 10003, 1, 10001, 3, 2, 2, 1.4f, 1.4f},
      // Separator code 3 at byte 200: the symbol graphic 2; 0.25 x 3.5 x H(1) / H(2).
      {"stacked separator", 46, 3, 1, 1, 4, 0, 2, 0.4375f, 0.4375f},
      {"text of class 7: the text record, the running line", 70, 3, 1001, 0, 7, 2, 2, 2.5f, 1.5f},
      {"text of class 6 with a negative first reference: the running line plus 1", 60, 3, -1, 2, 6, 3, 2, 1.75f, 1.75f},
      {"symbol before a false dimension", 181, 1, 0, 2, 6, 3, 2, 1.25f, 1.25f},
      {"dual separator 1", 184, 1, 2, 0, 17, 0, 2, 0.7f, 0.7f},
      {"dual separator 2", 185, 1, 1, 0, 17, 0, 1, 0.65f, 0.65f},
      {"chamfer separator", 186, 1, 0, 2, 17, 0, 2, 0.9f, 0.9f},
  };
  for (const Case& c : cases) group(c.kind, c.component, c.first, c.second);
  std::vector<std::int32_t> records;
  ASSERT_EQ(build(records), 0) << message();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.what);
    const unsigned char* r = record(records, static_cast<int>(i + 1));
    EXPECT_EQ(kor::get<std::int32_t>(r, lr::kGroup), static_cast<std::int32_t>(i + 1));
    EXPECT_EQ(kor::get<std::int32_t>(r, lr::kClass), c.cls);
    EXPECT_EQ(kor::get<std::int32_t>(r, lr::kLine), c.line);
    EXPECT_EQ(kor::get<std::int32_t>(r, lr::kGraphic), c.graphic);
    EXPECT_FLOAT_EQ(kor::get<float>(r, lr::kHeightScale), c.height);
    EXPECT_FLOAT_EQ(kor::get<float>(r, lr::kWidthScale), c.width);
    // Every record gets its placement relation: flag 1 is 1 or 2.
    const std::int32_t flag1 = kor::get<std::int32_t>(r, lr::kPlacementFlag1);
    EXPECT_TRUE(flag1 == 1 || flag1 == 2) << flag1;
  }
  EXPECT_EQ(records[38 * cases.size()], 0x5a5a5a5a);
  // With the context flag odd the lower tolerance part is rescaled too:
  // 1.4 x H(1) / H(2).
  setContextFlag(1);
  kl::labelGroupTable().role[40] = 0;
  ASSERT_EQ(build(records), 0) << message();
  EXPECT_FLOAT_EQ(kor::get<float>(record(records, 6), lr::kHeightScale), 0.7f);
}

// The heights, descriptions, standard defaults and annotation type read
// once for a label are read again for the next one: a change between two
// builds shows.
TEST_F(LineRecords, EachBuildReadsTheDescriptionsAfresh) {
  group(14, 10002, 1, 10001);  // 3.5 x 0.8 x H(1) / H(2)
  group(22, 3, 1, 10001);      // 3.5 x r(t)
  group(13, 10002, 1, 10001);  // 3.5 x the real at 280 unless of type 7
  group(193, 1, 1, 19);        // the text stroke default STEXEP
  std::vector<std::int32_t> records;
  ASSERT_EQ(build(records), 0) << message();
  EXPECT_FLOAT_EQ(kor::get<float>(record(records, 1), lr::kHeightScale), 1.4f);
  EXPECT_FLOAT_EQ(kor::get<float>(record(records, 2), lr::kHeightScale), 1.75f);
  EXPECT_FLOAT_EQ(kor::get<float>(record(records, 3), lr::kHeightScale), 2.1f);
  EXPECT_DOUBLE_EQ(kor::get<double>(record(records, 4), lr::kStrokeThickness), 0.25);
  kor::put<double>(kortest::label::entry(3, 1), 48, 3.0);
  kor::put<double>(kortest::label::entry(4, 1), 152, 0.25);
  setStandardValue("STEXEP", 1, 0.625);
  syrcom::dataBytes()[kor::ctx::blockOffsetMap().head.byte + 4] = 7;  // the annotation type
  kl::labelGroupTable().role[40] = 0;
  ASSERT_EQ(build(records), 0) << message();
  EXPECT_FLOAT_EQ(kor::get<float>(record(records, 1), lr::kHeightScale), 2.1f);
  EXPECT_FLOAT_EQ(kor::get<float>(record(records, 2), lr::kHeightScale), 0.875f);
  EXPECT_FLOAT_EQ(kor::get<float>(record(records, 3), lr::kHeightScale), 3.5f);
  EXPECT_DOUBLE_EQ(kor::get<double>(record(records, 4), lr::kStrokeThickness), 0.625);
}

// Frame, decoration and stroke attributes with their defaults.
TEST_F(LineRecords, Attributes) {
  group(193, 1, 1, 19);        // a group record: the text defaults
  group(12, 10002, 1, 10001);  // a value part: own stroke, no frame
  group(70, 3, 1, 0);          // a framed, decorated text
  std::vector<std::int32_t> records;
  ASSERT_EQ(build(records), 0) << message();
  struct Want {
    int frame;
    double frameThickness;
    int frameColour, frameShape, frameType, flag1, flag2, flag3;
    double decorationThickness;
    int decorationColour, decorationType;
    double stroke;
    int strokeColour, strokeType;
  };
  const Want want[] = {
      {0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0.25, 14, 15},
      {0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0.5, 4, 16},
      {7, 0.75, 11, 12, 3, 2, 2, 1, 0.375, 6, 13, 0.25, 14, 15},
  };
  for (int g = 1; g <= 3; ++g) {
    SCOPED_TRACE(g);
    const unsigned char* r = record(records, g);
    const Want& w = want[g - 1];
    EXPECT_EQ(kor::get<std::int32_t>(r, lr::kFrameDescription), w.frame);
    EXPECT_FLOAT_EQ(static_cast<float>(kor::get<double>(r, lr::kFrameThickness)), static_cast<float>(w.frameThickness));
    EXPECT_EQ(kor::get<std::int32_t>(r, lr::kFrameColour), w.frameColour);
    EXPECT_EQ(kor::get<std::int32_t>(r, lr::kFrameShape), w.frameShape);
    EXPECT_EQ(kor::get<std::int32_t>(r, lr::kFrameLineType), w.frameType);
    EXPECT_EQ(kor::get<std::int32_t>(r, lr::kDecorationFlag1), w.flag1);
    EXPECT_EQ(kor::get<std::int32_t>(r, lr::kDecorationFlag2), w.flag2);
    EXPECT_EQ(kor::get<std::int32_t>(r, lr::kDecorationFlag3), w.flag3);
    EXPECT_FLOAT_EQ(static_cast<float>(kor::get<double>(r, lr::kDecorationThickness)),
                    static_cast<float>(w.decorationThickness));
    EXPECT_EQ(kor::get<std::int32_t>(r, lr::kDecorationColour), w.decorationColour);
    EXPECT_EQ(kor::get<std::int32_t>(r, lr::kDecorationLineType), w.decorationType);
    EXPECT_FLOAT_EQ(static_cast<float>(kor::get<double>(r, lr::kStrokeThickness)), static_cast<float>(w.stroke));
    EXPECT_EQ(kor::get<std::int32_t>(r, lr::kStrokeColour), w.strokeColour);
    EXPECT_EQ(kor::get<std::int32_t>(r, lr::kStrokeLineType), w.strokeType);
  }
}

// Numbers taken from a group are checked before they are read: a part j
// outside the format's levels, a value record or description beyond the
// counts, a text record 1000 (kept, not reduced: the reduction applies only
// above 1000) are refused with the group named, and the records already
// built stay.
TEST_F(LineRecords, NumbersOutsideTheCountsAreRefused) {
  struct Case {
    const char* what;
    int kind, component, first, second;
  };
  const Case cases[] = {
      {"part j = 1 - 0 past the one level", 14, 10002, 1, 1},
      {"part j = 1 - 2 below the first level", 14, 10002, 1, 20001},
      {"value record 9 of 1", 12, 10002, 1, 10009},
      {"number format 5 of 1", 13, 10002, 5, 10001},
      {"tolerance description 4 of 1", 22, 3, 4, 1},
      {"text record 1000", 70, 3, 1000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kl::clearLabelGroupTable();
    group(12, 10002, 1, 10001);
    group(c.kind, c.component, c.first, c.second);
    std::vector<std::int32_t> records;
    kor::clearLastErrorNumber();
    EXPECT_EQ(build(records), 1);
    EXPECT_NE(kor::lastErrorNumber(), 0);
    EXPECT_EQ(kor::get<std::int32_t>(record(records, 1), lr::kGroup), 1);  // group 1 stays
    EXPECT_EQ(records[38], 0x5a5a5a5a);                                    // group 2 not copied
  }
}

// The late reclassification over one build: the search that group 1 ends
// at the direct group 3 of element type 1 is taken up by group 2, a symbol
// around the value of type 14, which takes class 8 (kind 80). The next
// build reads the elements afresh: with element 3 of type 5 there is no
// direct group of type 1 and group 2 keeps its kind.
TEST_F(LineRecords, EachBuildSearchesTheElementsAfresh) {
  auto element = [](int type) {
    std::vector<unsigned char> e(8, 0);
    e[2] = static_cast<unsigned char>(type);
    return e;
  };
  for (auto [last, kind, cls] : std::vector<std::tuple<int, int, int>>{{1, 80, 8}, {5, 193, 19}, {1, 80, 8}}) {
    SCOPED_TRACE(last);
    layRecords({element(5), element(14), element(last)});
    kl::clearLabelGroupTable();
    group(70, 1, -1, 0);     // 1 a text
    group(193, 2, 0, 14);    // 2 a symbol around the value
    group(193, 3, 0, last);  // 3 a direct group
    std::vector<std::int32_t> records;
    ASSERT_EQ(build(records), 0) << message();
    EXPECT_EQ(kl::labelGroupTable().kind[1], 70);
    EXPECT_EQ(kl::labelGroupTable().kind[2], kind);
    EXPECT_EQ(kor::get<std::int32_t>(record(records, 2), lr::kClass), cls);
    EXPECT_EQ(kor::get<std::int32_t>(record(records, 1), lr::kClass), 7);
  }
}

// Every record starts from the blank whatever the group before it wrote:
// after a framed text whose record is written in full but its padding, a
// group of kind 187 (no placement relation) keeps the blank in words 25-38
// and both keep it in the padding.
TEST_F(LineRecords, EachRecordStartsFromTheBlank) {
  group(70, 3, 1, 0);
  group(187, 1, 0, 0);
  std::vector<std::int32_t> records;
  ASSERT_EQ(build(records), 0) << message();
  constexpr std::int32_t kBlankWord = 0x20202020;
  const unsigned char* framed = record(records, 1);
  const unsigned char* plain = record(records, 2);
  EXPECT_EQ(kor::get<std::int32_t>(framed, lr::kFrameDescription), 7);
  EXPECT_EQ(kor::get<std::int32_t>(plain, lr::kFrameDescription), 0);
  for (const unsigned char* r : {framed, plain}) EXPECT_EQ(kor::get<std::int32_t>(r, lr::kPadding), kBlankWord);
  for (std::size_t at = lr::kPlacementFlag1; at < lr::kBytes; at += 4) {
    SCOPED_TRACE(at);
    EXPECT_NE(kor::get<std::int32_t>(framed, static_cast<std::ptrdiff_t>(at)), kBlankWord);
    EXPECT_EQ(kor::get<std::int32_t>(plain, static_cast<std::ptrdiff_t>(at)), kBlankWord);
  }
}

// A group that fails at its placement relation, once its attributes are
// built (a chamfer separator whose graphic description 9 is beyond the
// count), leaves its whole record in the caller's array as it was; the
// group before it is copied.
TEST_F(LineRecords, AGroupFailingLateLeavesItsRecordAsItWas) {
  group(70, 3, 1, 0);
  group(186, 1, 0, 9);
  std::vector<std::int32_t> records;
  EXPECT_EQ(build(records), 1);
  EXPECT_EQ(kor::get<std::int32_t>(record(records, 1), lr::kGroup), 1);
  for (std::size_t w = 0; w < lr::kWords; ++w) EXPECT_EQ(records[38 + w], 0x5a5a5a5a) << w;
}

}  // namespace
