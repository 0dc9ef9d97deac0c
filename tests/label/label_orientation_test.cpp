#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "common/bytes.h"
#include "common/common.h"
#include "common/failure_report.h"
#include "context/open_annotation.h"
#include "context/open_blocks.h"
#include "context/parameter_set.h"
#include "host/fixture.h"
#include "host/syrcom.h"
#include "label/label.h"
#include "label/label_group_table.h"
#include "tests/label/label_fixture.h"
#include "tests/support/published_text.h"
#include "tests/support/view_rows.h"

namespace {

using kortest::message;
using kortest::label::setStandardValue;
namespace kl = kor::label;

constexpr double kPi = std::numbers::pi;
constexpr std::int32_t kKey = 4321;

// The published table of the scale-application code.
constexpr const char* kCodeTable = R"(| view | detail | plot | code |
|---|---|---|---|
| 1 | 1 | 1 or 2 | 0 |
| 2 | 1 | 1 | 1 |
| 1 | 2 | 2 | 2 |
| 2 | 1 | 2 | 3 |
| 1 | 2 | 1 | 4 |
| 2 | 2 | 1 or 2 | 5 |)";

// A mirrored view: rows u (1, 0) and v (0, -1). The view rows are
// program-wide: TearDown puts them back to zeros.
void setMirroredView() { kor::test::setViewRows(1, 0, 0, -1); }

class LabelOrientation : public ::testing::Test {
 protected:
  void SetUp() override {
    kortest::label::layAnnotation({kortest::label::Format{}}, {kortest::label::Tolerance{}});
    setStandardValue("SECHVU", 1, 1);
    setStandardValue("SECHPL", 1, 1);
    setStandardValue("SECHDT", 1, 1);
  }
  void TearDown() override { kor::test::setViewRows(0, 0, 0, 0); }
  // HEADBLOC of 48 bytes: type, LANREF and LXYREF.
  static void head(int type, double angle, double x = 0, double y = 0) {
    namespace fx = host::fixture;
    const std::int32_t e = fx::createElement(98, 1);
    std::vector<unsigned char> h(48, 0);
    h[4] = static_cast<unsigned char>(type);
    h[8] = 40;
    kor::put<double>(h.data(), 24, angle);
    kor::put<double>(h.data(), 32, x);
    kor::put<double>(h.data(), 40, y);
    fx::putItem(e, 160, h.data(), h.size());
    kor::ctx::blockOffsetMap().head = kor::ctx::DataPosition::ofBase(fx::itemBase(e, 160));
    kor::ctx::blockOffsetMap().headBytes = 48;
    kor::ctx::openBlocks().head = true;
  }
  // REPRBLOC with records of the given (type, mode, length n).
  static void repr(const std::vector<std::array<int, 3>>& records) {
    namespace fx = host::fixture;
    std::vector<unsigned char> b(8, 0);
    b[1] = static_cast<unsigned char>(records.size());
    for (const auto& r : records) {
      const std::size_t at = b.size();
      const std::size_t size = 8 + static_cast<std::size_t>((r[2] * 4 + 7) / 8 * 8) +
                               ((r[0] < 2 || r[0] == 6 || r[0] == 7) ? 8 : 0);
      b.resize(at + size, 0);
      b[at + 2] = static_cast<unsigned char>(r[0]);
      b[at + 3] = static_cast<unsigned char>(r[1]);
      kor::put<std::uint16_t>(b.data(), static_cast<std::ptrdiff_t>(at + 4), static_cast<std::uint16_t>(r[2]));
    }
    const std::int32_t e = fx::createElement(98, 1);
    fx::putItem(e, 162, b.data(), b.size());
    kor::ctx::blockOffsetMap().repr = kor::ctx::DataPosition::ofBase(fx::itemBase(e, 162));
    kor::ctx::blockOffsetMap().reprBytes = static_cast<std::int64_t>(b.size());
    kor::ctx::openBlocks().repr = true;
  }
  struct Out {
    std::int32_t vmirror = 1, anchorCode = -1, lineCode = -1, status = -1;
    double anchor[2] = {9, 9}, distance = 9, angle = 9;
    std::uint8_t viewAngle = 9;
  };
  static std::int32_t orient(Out& o) {
    const std::int32_t unused = 0;
    return tcbglg(&kKey, &unused, &o.vmirror, o.anchor, &o.anchorCode, &o.lineCode, &o.distance, &o.viewAngle,
                  &o.angle, &o.status);
  }
};

TEST_F(LabelOrientation, ScaleApplicationCodeFollowsThePublishedTable) {
  const std::vector<std::string> lines = kor::test::split(kCodeTable, "\n");
  int rows = 0;
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const std::vector<std::string> cells = kor::test::split(lines[i], "|");
    const int view = std::stoi(cells[1]), detail = std::stoi(cells[2]), code = std::stoi(cells[4]);
    std::vector<int> plots = {std::stoi(cells[3])};
    if (kor::test::trimBlanks(cells[3]) == "1 or 2") plots = {1, 2};
    for (int plot : plots) {
      // Values of 2 or more count as 2.
      for (int big : {2, 5}) {
        SCOPED_TRACE(lines[i] + " plot " + std::to_string(plot) + " as " + std::to_string(big));
        setStandardValue("SECHVU", 1, view == 2 ? big : 1);
        setStandardValue("SECHDT", 1, detail == 2 ? big : 1);
        setStandardValue("SECHPL", 1, plot == 2 ? big : 1);
        std::int16_t got = -1;
        std::int32_t status = -1;
        ASSERT_EQ(tcbgue(&kKey, &got, &status), 0);
        EXPECT_EQ(got, code);
        EXPECT_EQ(kl::labelGroupTable().role[49], code);
        ++rows;
      }
    }
  }
  EXPECT_EQ(rows, 16);  // every combination of 1 and 2, each also with 5
  for (const char* zero : {"SECHVU", "SECHPL", "SECHDT"}) {
    SCOPED_TRACE(zero);
    setStandardValue("SECHVU", 1, 1);
    setStandardValue("SECHPL", 1, 1);
    setStandardValue("SECHDT", 1, 1);
    setStandardValue(zero, 1, 0);
    std::int16_t got = -1;
    std::int32_t status = 0;
    kor::clearLastErrorNumber();
    EXPECT_EQ(tcbgue(&kKey, &got, &status), 1);
    EXPECT_EQ(kor::lastErrorNumber(), 97);
    EXPECT_EQ(message(), "INCOHERENCE PARAMETRES D'APPLICATION DES ECHELLES");
    EXPECT_EQ(got, -1);
  }
}

// Types other than 7 and 8: the angle from SMODOT (1 to 4) or SVORLT,
// turned into the view; a REPRBLOC record of type 5 in mode 2 keeps LANREF
// unconverted.
TEST_F(LabelOrientation, AngleOfTheOtherTypes) {
  head(9, 0.3, 10, 20);
  setStandardValue("SPTACT", 1, 7);
  setStandardValue("SORTRF", 1, 1);
  setStandardValue("SVORLT", 1, 0.25);
  struct Case {
    int smodot;
    double angle;
  };
  for (const Case c : {Case{1, 0}, Case{2, kPi / 2}, Case{3, 0}, Case{4, kPi / 2}, Case{5, 0.25}}) {
    SCOPED_TRACE(c.smodot);
    setStandardValue("SMODOT", 1, c.smodot);
    Out o;
    ASSERT_EQ(orient(o), 0) << message();
    EXPECT_DOUBLE_EQ(o.angle, c.angle);
    EXPECT_EQ(o.anchorCode, 7);
    EXPECT_EQ(o.anchor[0], 10.0);
    EXPECT_EQ(o.anchor[1], 20.0);
    EXPECT_EQ(o.viewAngle, 255);
    EXPECT_EQ(o.lineCode, 0);
    EXPECT_EQ(o.distance, 0.0);
  }
  // The walk passes records of types 0 and 3 (their lengths by the rule)
  // and stops at the first record of type 5.
  repr({{0, 2, 3}, {3, 2, 1}, {5, 2, 0}, {5, 1, 0}});
  setStandardValue("SMODOT", 1, 2);
  Out o;
  ASSERT_EQ(orient(o), 0) << message();
  EXPECT_EQ(o.angle, 0.3);
  EXPECT_EQ(o.viewAngle, 0);
  repr({{7, 1, 5}, {5, 1, 0}});
  ASSERT_EQ(orient(o), 0) << message();
  EXPECT_DOUBLE_EQ(o.angle, kPi / 2);
  // A record count past the block's end ends the walk.
  repr({{1, 2, 1}});
  syrcom::dataBytes()[kor::ctx::blockOffsetMap().repr.byte + 1] = 9;
  ASSERT_EQ(orient(o), 0) << message();
  EXPECT_DOUBLE_EQ(o.angle, kPi / 2);
}

// In a mirrored view, with angle mode 1: pi minus the angle, the vertical
// mirror code 3 minus itself and the anchor codes of the 3 x 3 grid's top
// and bottom rows swapped; otherwise only the mirror code, unless the
// writing mode is 3.
TEST_F(LabelOrientation, MirroredView) {
  setMirroredView();
  head(8, 0);
  const int mirroredAnchor[10] = {0, 7, 8, 9, 4, 5, 6, 1, 2, 3};
  for (int k = 1; k <= 9; ++k) {
    SCOPED_TRACE(k);
    setStandardValue("SPTANC", 1, k);
    Out o;
    ASSERT_EQ(orient(o), 0) << message();
    EXPECT_EQ(o.anchorCode, mirroredAnchor[k]);
    EXPECT_DOUBLE_EQ(o.angle, kPi);
    EXPECT_EQ(o.vmirror, 2);
    EXPECT_EQ(o.viewAngle, 255);
  }
  // Type 7: angle mode 2 from SACRLI 1, writing mode SECRIC.
  head(7, 0.5);
  setStandardValue("SACRLI", 1, 1);
  for (int writing : {1, 3}) {
    SCOPED_TRACE(writing);
    setStandardValue("SECRIC", 1, writing);
    Out o;
    ASSERT_EQ(orient(o), 0) << message();
    EXPECT_EQ(o.angle, 0.5);
    EXPECT_EQ(o.vmirror, writing == 3 ? 1 : 2);
    EXPECT_EQ(o.anchorCode, 5);
    EXPECT_EQ(o.lineCode, 3);
    EXPECT_EQ(o.viewAngle, 0);
  }
  // Types 15, 17, 19: the distance and reference line of the standard.
  head(15, 0);
  setStandardValue("SORTRF", 1, 2);
  setStandardValue("SPLCLI", 1, 3);
  setStandardValue("SRFLIN", 1, 2);
  setStandardValue("SECRIT", 1, 1);
  kor::ctx::parameterSet().inverseScale = 0.5;
  Out o;
  ASSERT_EQ(orient(o), 0) << message();
  EXPECT_EQ(o.distance, 1.5);
  EXPECT_EQ(o.lineCode, 2);
  EXPECT_EQ(o.vmirror, 2);
}

// Pass 2 of a dimension (types outside 7..19) in a mirrored view: the
// vertical mirror code becomes 2, except with SECRIC 3.
TEST_F(LabelOrientation, DimensionInAMirroredView) {
  setMirroredView();
  kortest::label::layElements({});
  std::int32_t count = 0, words = 0, slots = 0, status = 0;
  ASSERT_EQ(tcbgl1(&kKey, &count, &words, &slots, &status), 0) << message();
  for (int writing : {1, 3}) {
    SCOPED_TRACE(writing);
    setStandardValue("SECRIC", 1, writing);
    std::int32_t records[38] = {}, positions[2] = {}, members[2] = {};
    unsigned char characters[16] = {};
    std::int32_t one1, one2, anchorCode, lineCode, turnLock, arc, vmirror, hmirror;
    double anchor[2], point[2], distance, angle, margin;
    std::uint8_t viewAngle;
    const std::int32_t unused = 0;
    ASSERT_EQ(tcbgl2(&kKey, &unused, records, positions, characters, members, &one1, &one2, anchor, point,
                     &anchorCode, &lineCode, &distance, &turnLock, &arc, &vmirror, &hmirror, &viewAngle, &angle,
                     &margin, &status),
              0)
        << message();
    EXPECT_EQ(vmirror, writing == 3 ? 1 : 2);
    EXPECT_EQ(anchorCode, 5);
    // No groups: the arrays are untouched.
    for (std::int32_t w : records) EXPECT_EQ(w, 0);
    EXPECT_EQ(positions[0], 0);
    EXPECT_EQ(characters[0], 0);
  }
}

}  // namespace
