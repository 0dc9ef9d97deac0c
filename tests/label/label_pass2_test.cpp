#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/bytes.h"
#include "common/failure_report.h"
#include "context/parameter_set.h"
#include "label/label.h"
#include "label/label_group_table.h"
#include "label/label_line_record.h"
#include "label/pass_one_builders.h"
#include "tests/geometry/distance_dimension_fixture.h"
#include "tests/label/label_fixture.h"

namespace {

using kortest::message;
namespace kl = kor::label;
namespace lr = kor::label::line_record;

constexpr std::int32_t kElement = 4321;
constexpr unsigned char kBlank = 32;

// The caller's tables of pass 2, sized from pass 1's answers, with room
// after them that must stay untouched.
struct Tables {
  std::int32_t count = 0, words = 0, slots = 0;
  std::vector<std::int32_t> records, positions, members;
  std::vector<unsigned char> characters;
  static constexpr std::size_t kSpare = 64;
  static constexpr std::int32_t kMark = 0x5a5a5a5a;

  void size() {
    records.assign(38 * static_cast<std::size_t>(count) + kSpare, kMark);
    positions.assign(2 * static_cast<std::size_t>(count) + kSpare, kMark);
    members.assign(static_cast<std::size_t>(slots * count) + kSpare, kMark);
    characters.assign(static_cast<std::size_t>(4 * words * count) + kSpare, 0x5a);
  }
  std::string row(int g) const {
    const std::size_t w = 4 * static_cast<std::size_t>(words);
    return std::string(reinterpret_cast<const char*>(characters.data()) + (g - 1) * w, w);
  }
  // Nothing written past the rows pass 1 sized.
  void expectSpareUntouched() const {
    for (std::size_t i = 38 * static_cast<std::size_t>(count); i < records.size(); ++i) ASSERT_EQ(records[i], kMark);
    for (std::size_t i = 2 * static_cast<std::size_t>(count); i < positions.size(); ++i) ASSERT_EQ(positions[i], kMark);
    for (std::size_t i = static_cast<std::size_t>(slots * count); i < members.size(); ++i) ASSERT_EQ(members[i], kMark);
    for (std::size_t i = static_cast<std::size_t>(4 * words * count); i < characters.size(); ++i)
      ASSERT_EQ(characters[i], 0x5a) << i;
  }
  // Word w (1-based) of record g, as the label layout reads it.
  std::int32_t word(int g, int w) const { return records[38 * static_cast<std::size_t>(g - 1) + (w - 1)]; }
  float real32(int g, int w) const { return kor::get<float>(&records[38 * static_cast<std::size_t>(g - 1) + (w - 1)], 0); }
  double real64(int g, int w) const { return kor::get<double>(&records[38 * static_cast<std::size_t>(g - 1) + (w - 1)], 0); }
};

struct LabelOut {
  std::int32_t one1 = 0, one2 = 0, anchorCode = -1, lineCode = -1, turnLock = -1, arc = -1, vmirror = -1,
               hmirror = -1, status = -1;
  double anchor[2] = {9, 9}, point[2] = {9, 9}, distance = 9, angle = 9, margin = 9;
  std::uint8_t viewAngle = 9;
};

std::int32_t passOne(Tables& t) {
  std::int32_t status = 0;
  const std::int32_t r = tcbgl1(&kElement, &t.count, &t.words, &t.slots, &status);
  t.size();
  return r;
}

std::int32_t passTwo(Tables& t, LabelOut& o) {
  const std::int32_t unused = 0;
  return tcbgl2(&kElement, &unused, t.records.data(), t.positions.data(), t.characters.data(), t.members.data(),
                &o.one1, &o.one2, o.anchor, o.point, &o.anchorCode, &o.lineCode, &o.distance, &o.turnLock, &o.arc,
                &o.vmirror, &o.hmirror, &o.viewAngle, &o.angle, &o.margin, &o.status);
}

const std::vector<kor::test::StandardValue> kScalesApplied = {
    {"SECHVU", 1, 1}, {"SECHPL", 1, 1}, {"SECHDT", 1, 1}, {"SINNEN", 1, 1.5}, {"SINNEN", 2, 4}};

// The plain distance dimension after pass 1 is a value alone (category
// mode 1): one record, read here by the word positions of the label layout.
TEST(LabelPassTwo, ThePlainDistanceDimension) {
  kor::test::DistanceDimension d;
  d.standardValues = kScalesApplied;
  d.open();
  Tables t;
  ASSERT_EQ(passOne(t), 0) << message();
  ASSERT_EQ(kl::labelGroupTable().role[35], 1);
  kor::ctx::parameterSet().inverseScale = 0.5;
  LabelOut o;
  ASSERT_EQ(passTwo(t, o), 0) << message();
  EXPECT_EQ(t.word(1, 1), 1);   // group
  EXPECT_EQ(t.word(1, 2), 1);   // class
  EXPECT_EQ(t.word(1, 3), 1);   // line
  EXPECT_EQ(t.word(1, 4), 1);   // the value's graphic description
  EXPECT_EQ(t.real32(1, 5), 1.75f);  // 3.5 x 0.5
  EXPECT_EQ(t.real32(1, 6), 1.75f);
  EXPECT_EQ(t.word(1, 7), 0);   // not framed
  EXPECT_EQ(t.word(1, 8), 0x20202020);  // padding keeps the blank reset
  EXPECT_EQ(t.word(1, 14), 1);  // decoration flags
  EXPECT_EQ(t.word(1, 15), 1);
  EXPECT_EQ(t.word(1, 16), 1);
  // Placement: alignment flags at words 25, 30, 31, 36, points at 26, 29,
  // 32, 35, offsets at 27 and 33, references at 37 and 38.
  for (int w : {25, 30, 31, 36}) EXPECT_EQ(t.word(1, w), 1) << w;
  EXPECT_EQ(t.word(1, 26), 1);
  EXPECT_EQ(t.word(1, 29), 3);
  EXPECT_EQ(t.word(1, 32), 3);
  EXPECT_EQ(t.word(1, 35), 3);
  EXPECT_EQ(t.real64(1, 27), 0.0);
  EXPECT_EQ(t.real64(1, 33), 0.0);
  EXPECT_EQ(t.word(1, 37), 0);
  EXPECT_EQ(t.word(1, 38), 0);
  EXPECT_EQ(t.positions[0], 5);
  EXPECT_EQ(t.positions[1], 1);
  EXPECT_EQ(t.row(1), "100.3           ");
  EXPECT_EQ(t.members[0], 0);
  EXPECT_EQ(t.members[1], 0);
  EXPECT_EQ(o.anchor[0], 0.0);
  EXPECT_EQ(o.anchor[1], 0.0);
  EXPECT_EQ(o.point[0], 0.0);
  EXPECT_EQ(o.point[1], 0.0);
  EXPECT_EQ(o.anchorCode, 5);
  EXPECT_EQ(o.lineCode, 3);
  EXPECT_EQ(o.distance, 0.0);
  EXPECT_EQ(o.angle, 0.0);
  EXPECT_EQ(o.vmirror, 1);
  EXPECT_EQ(o.hmirror, 1);
  EXPECT_EQ(o.viewAngle, 0);
  EXPECT_EQ(o.one1, 1);
  EXPECT_EQ(o.one2, 1);
  EXPECT_EQ(o.margin, 0.75);  // SINNEN(1) x 0.5: the type-19 element is not framed
  EXPECT_EQ(o.status, 0);
  t.expectSpareUntouched();
}

// A failing step ends the pass under its name; the records are left as
// they were and the drawing-scale step is not run.
TEST(LabelPassTwo, AFailingStepEndsThePass) {
  kor::test::DistanceDimension d;
  d.standardValues = {{"SECHVU", 1, 0}, {"SECHPL", 1, 1}, {"SECHDT", 1, 1}};
  d.open();
  Tables t;
  ASSERT_EQ(passOne(t), 0) << message();
  LabelOut o;
  kor::clearLastErrorNumber();
  EXPECT_EQ(passTwo(t, o), 1);
  EXPECT_EQ(message(), "ERREUR TCBGUE");
  EXPECT_EQ(kor::lastErrorNumber(), 999);
  for (std::int32_t w : t.records) EXPECT_EQ(w, Tables::kMark);
}

// Category labels built by hand: the value alone, the value with a text
// (mode 3) and with one or two tolerances (modes 4 and 5).
class CategoryRecords : public ::testing::Test {
 protected:
  void SetUp() override {
    kortest::label::layAnnotation({kortest::label::Format{}}, {kortest::label::Tolerance{}});
    kl::clearLabelGroupTable();
  }
  static void group(int kind, const std::string& text) {
    kl::NewGroup g;
    g.kind = static_cast<std::int16_t>(kind);
    g.textLength = static_cast<std::int16_t>(text.size());
    ASSERT_NE(kl::createGroup(g, text), 0);
  }
  // A category label: its groups (group 2 and 5 carry the texts), the mode
  // and the attributes of its two elements.
  static void label(int mode, const std::string& first, const std::string& second) {
    kl::LabelGroupTable& t = kl::labelGroupTable();
    group(193, "");
    group(12, first);
    group(195, "");
    group(193, "");
    group(70, second);
    t.role[35] = static_cast<std::int16_t>(mode);
    kl::CategoryArea& a = t.category;
    a.graphic1 = 3, a.graphic2 = 4;
    a.height1 = a.width1 = 2.5f;
    a.height2 = 1.5f, a.width2 = 1.25f;
    a.x0 = 0.25, a.y0 = 0.5, a.x1 = -1.5, a.y1 = 0.75;
    a.alignmentA = 3, a.alignmentB = 2;
    a.frameKind[1] = 6;
    a.underline[1] = 255;
    a.lineThickness[0] = 0.35, a.colour[0] = 5, a.lineType[0] = 2;
  }
  static Tables sized() {
    Tables t;
    t.count = 2;
    t.words = kl::labelGroupTable().textWidth / 4;
    t.slots = kl::labelGroupTable().memberSlotWidth;
    t.size();
    return t;
  }
};

// By mode 3, 4, 5 the second record's class K and the horizontal points
// (H, V) of both records.
TEST_F(CategoryRecords, TwoRecordsByMode) {
  struct Case {
    int mode, k, h, v;
  };
  for (const Case c : {Case{3, 15, 3, 1}, Case{4, 4, 1, 3}, Case{5, 2, 1, 3}}) {
    SCOPED_TRACE(c.mode);
    kl::clearLabelGroupTable();
    label(c.mode, "12.5", "H7");
    kl::LabelGroupTable& t = kl::labelGroupTable();
    t.textWidth = 16, t.memberSlotWidth = 2;
    Tables tables = sized();
    std::int32_t status = -1;
    const std::int32_t one = 1;
    ASSERT_EQ(tcbgz3(tables.records.data(), tables.positions.data(), tables.characters.data(),
                     tables.members.data(), &status, &one, &one, &one, &one),
              0);
    // Record 1: the value, element 1's attributes, points both a.
    EXPECT_EQ(tables.word(1, 1), 1);
    EXPECT_EQ(tables.word(1, 2), 1);
    EXPECT_EQ(tables.word(1, 3), 1);
    EXPECT_EQ(tables.word(1, 4), 3);
    EXPECT_EQ(tables.real32(1, 5), 2.5f);
    EXPECT_EQ(tables.real64(1, 21), 0.35);
    EXPECT_EQ(tables.word(1, 23), 5);
    EXPECT_EQ(tables.word(1, 24), 2);
    EXPECT_EQ(tables.word(1, 26), c.h);
    EXPECT_EQ(tables.word(1, 29), c.v);
    EXPECT_EQ(tables.real64(1, 27), 0.25);
    EXPECT_EQ(tables.word(1, 32), 3);
    EXPECT_EQ(tables.word(1, 35), 3);
    EXPECT_EQ(tables.real64(1, 33), 0.5);
    for (int w : {25, 30, 31, 36}) EXPECT_EQ(tables.word(1, w), 1);
    EXPECT_EQ(tables.word(1, 37), 0);
    EXPECT_EQ(tables.word(1, 38), 0);
    // Record 2: class K, element 2's attributes, flags 2, on group 1.
    EXPECT_EQ(tables.word(2, 1), 2);
    EXPECT_EQ(tables.word(2, 2), c.k);
    EXPECT_EQ(tables.word(2, 3), 1);
    EXPECT_EQ(tables.word(2, 4), 4);
    EXPECT_EQ(tables.real32(2, 5), 1.5f);
    EXPECT_EQ(tables.real32(2, 6), 1.25f);
    EXPECT_EQ(tables.word(2, 7), 6);
    EXPECT_EQ(tables.word(2, 14), 2);
    EXPECT_EQ(tables.word(2, 26), c.h);
    EXPECT_EQ(tables.word(2, 29), c.v);
    EXPECT_EQ(tables.real64(2, 27), -1.5);
    EXPECT_EQ(tables.word(2, 32), 2);
    EXPECT_EQ(tables.word(2, 35), 2);
    EXPECT_EQ(tables.real64(2, 33), 0.75);
    for (int w : {25, 30, 31, 36}) EXPECT_EQ(tables.word(2, w), 2);
    EXPECT_EQ(tables.word(2, 37), 1);
    EXPECT_EQ(tables.word(2, 38), 1);
    EXPECT_EQ(tables.positions[0], 4);
    EXPECT_EQ(tables.positions[1], 1);
    EXPECT_EQ(tables.positions[2], 2);
    EXPECT_EQ(tables.positions[3], 1);
    EXPECT_EQ(tables.row(1), "12.5            ");
    EXPECT_EQ(tables.row(2), "H7              ");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(tables.members[i], 0);
    tables.expectSpareUntouched();
  }
}

// Pass 1 sizes the category rows from the category groups' texts: a value
// alone of 20 characters keeps its whole text in a row of 24, and a mode-4
// label of two groups fills exactly its two rows.
TEST_F(CategoryRecords, RowsSizedFromTheTexts) {
  kortest::label::ValueRecord v{12.5, 0.1, 2.0f};
  kortest::label::layValues({v}, {{1, 1, 13, 0, "H7"}});
  kl::passOneBuilders() = kl::PassOneBuilders{};
  struct Case {
    int mode;
    std::string first, second;
    int words;
  };
  for (const Case& c : {Case{1, "12345678901234567890", "", 6}, Case{1, "1234567890123456", "", 4},
                        Case{4, "12.5", "H7", 4}, Case{4, "12.5", "12345678901234567", 6}}) {
    SCOPED_TRACE(c.first + " " + c.second);
    // Pass 1 over no elements, with a category step that lays the
    // category groups and mode.
    static int mode = 0;
    static std::string first, second;
    mode = c.mode, first = c.first, second = c.second;
    kl::PassOneBuilders builders;
    builders.category = +[](const std::int32_t*, std::int32_t*) {
      label(mode, first, second);
      return 0;
    };
    kl::passOneBuilders() = builders;
    kortest::label::layElements({});
    Tables t;
    ASSERT_EQ(passOne(t), 0) << message();
    EXPECT_EQ(t.words, c.words);
    EXPECT_EQ(t.slots, 2);
    LabelOut o;
    kortest::label::setStandardValue("SECHVU", 1, 1);
    kortest::label::setStandardValue("SECHPL", 1, 1);
    kortest::label::setStandardValue("SECHDT", 1, 1);
    ASSERT_EQ(passTwo(t, o), 0) << message();
    EXPECT_EQ(t.row(1).substr(0, c.first.size()), c.first);
    if (c.mode == 4) {
      EXPECT_EQ(t.row(2).substr(0, c.second.size()), c.second);
    }
    t.expectSpareUntouched();
  }
}

// A text alone (mode 2): class 17, line 0; a text of 25 characters or
// more shows the window of the first text record.
TEST_F(CategoryRecords, ATextAlone) {
  kl::LabelGroupTable& t = kl::labelGroupTable();
  const std::string text = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";
  {
    // The first text record with its 30 characters.
    std::vector<unsigned char> block(8 + 28 + 32, 0);
    unsigned char* r = block.data() + 8;
    kor::put<std::int16_t>(r, 8, static_cast<std::int16_t>(text.size()));
    kor::put<std::int16_t>(r, 10, 1);
    std::memcpy(r + 28, text.data(), text.size());
    kortest::label::placeTexts(block, {8});
  }
  for (const std::string& stored : {std::string("SHORT TEXT"), std::string(26, '.')}) {
    SCOPED_TRACE(stored.size());
    kl::clearLabelGroupTable();
    group(193, "");
    group(193, "");
    group(70, stored);
    t.firstRef[3] = 1;
    t.role[35] = 2;
    t.textWidth = 32, t.memberSlotWidth = 2;
    Tables tables;
    tables.count = 1, tables.words = 8, tables.slots = 2;
    tables.size();
    std::int32_t status = -1;
    const std::int32_t one = 1;
    ASSERT_EQ(tcbgz1(tables.records.data(), tables.positions.data(), tables.characters.data(),
                     tables.members.data(), &status, &one, &one, &one, &one),
              0)
        << message();
    EXPECT_EQ(tables.word(1, 2), 17);
    EXPECT_EQ(tables.word(1, 3), 0);
    EXPECT_EQ(tables.positions[0], static_cast<std::int32_t>(stored.size()));
    EXPECT_EQ(tables.positions[1], 1);
    const std::string want = stored.size() < 25 ? stored : text.substr(0, 26);
    EXPECT_EQ(tables.row(1), want + std::string(32 - want.size(), ' '));
    tables.expectSpareUntouched();
  }
}

// The drawing-scale step rescales fields 5 and 6 and the two offsets only,
// of as many records as the category mode gives; a label without groups
// leaves the array untouched.
TEST_F(CategoryRecords, RescalingTouchesScalesAndOffsetsOnly) {
  kor::ctx::parameterSet().inverseScale = 0.5;
  std::vector<std::int32_t> records(3 * 38);
  for (std::size_t r = 0; r < 3; ++r) {
    unsigned char* b = reinterpret_cast<unsigned char*>(&records[38 * r]);
    std::memset(b, kBlank, 152);
    kor::put<float>(b, 16, 2.0f);
    kor::put<float>(b, 20, 3.0f);
    kor::put<double>(b, 32, 4.0);   // frame thickness
    kor::put<double>(b, 104, 6.0);  // horizontal offset
    kor::put<double>(b, 128, -8.0); // vertical offset
  }
  const std::vector<std::int32_t> before = records;
  const std::int32_t one = 1;
  kl::LabelGroupTable& t = kl::labelGroupTable();
  t.role[35] = 0;  // no groups
  tcbgec(records.data(), &one);
  EXPECT_EQ(records, before);
  t.role[35] = 4;  // two records
  tcbgec(records.data(), &one);
  for (int g = 1; g <= 3; ++g) {
    SCOPED_TRACE(g);
    const unsigned char* b = reinterpret_cast<const unsigned char*>(&records[38 * (g - 1)]);
    const bool done = g <= 2;
    EXPECT_EQ(kor::get<float>(b, 16), done ? 1.0f : 2.0f);
    EXPECT_EQ(kor::get<float>(b, 20), done ? 1.5f : 3.0f);
    EXPECT_EQ(kor::get<double>(b, 32), 4.0);
    EXPECT_EQ(kor::get<double>(b, 104), done ? 3.0 : 6.0);
    EXPECT_EQ(kor::get<double>(b, 128), done ? -4.0 : -8.0);
    EXPECT_EQ(std::memcmp(b + 24, reinterpret_cast<const unsigned char*>(&before[38 * (g - 1)]) + 24, 8), 0);
  }
}

}  // namespace
