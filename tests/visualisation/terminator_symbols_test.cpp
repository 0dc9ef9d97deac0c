// Terminator symbol outlines from the leader table: the outline of every
// symbol code worked out by hand, the record room, the note frame point turn
// and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "tests/geometry/distance_dimension_fixture.h"
#include "host/fixture.h"
#include "tests/visualisation/label_layout_fixture.h"
#include "visualisation/output_list.h"
#include "visualisation/visualisation.h"
#include "visualisation/visualisation_run.h"

namespace {

using namespace kor::vis;
namespace fx = host::fixture;

// Cuts the padding off the fixed-length message area, so that a message can be compared with a
// plain literal.
std::string message() { return std::string(kor::trimmed(kor::messageArea(), kor::kMessageLength)); }

// One leader to lay into the table. The tests fill it by position, so the field order matters: {5,
// 0, 4.0, 0, 10, 20, 4} is code 5, direction 0, size 4, opening angle 0, P = (10, 20) and frame
// point 4. Angles are in radians.
struct Leader {
  std::int32_t code = 0;
  double alpha = 0, size = 0, beta = 0;
  double x = 0, y = 0;
  std::int32_t framePoint = 0;
};

class TerminatorSymbols : public kor::test::LabelLayoutTest {
 protected:
  // The label layout area with room for the leaders, their records laid.
  void layLeaders(const std::vector<Leader>& leaders, std::int32_t count = 0) {
    // A count of 0 stands for the number of leaders given.
    const std::int32_t l = static_cast<std::int32_t>(leaders.size());
    // The area has to be placed before table 17 is fetched and filled. A failed ASSERT here leaves
    // only this helper; the calling test runs on.
    ASSERT_TRUE(kor::vis::layout::placeLayoutArea(1, 4, 4, 0, l));
    runScalars().leaderCount = count != 0 ? count : l;
    std::int32_t* table = recordTable(17);
    for (std::int32_t i = 0; i < l; ++i) {
      // A record takes 20 words and a real two of them, hence the even offsets 4 to 12 below. The
      // direction of the second leader is therefore at word 20 + 8 = 28 of the table.
      std::int32_t* r = table + 20 * i;
      const Leader& v = leaders[static_cast<std::size_t>(i)];
      r[0] = i + 1;
      r[2] = v.code;
      putReal(r + 4, v.beta);
      putReal(r + 6, v.size);
      putReal(r + 8, v.alpha);
      putReal(r + 10, v.x);
      putReal(r + 12, v.y);
      r[18] = v.framePoint;
    }
  }
  // Runs of symbol record i (from 0): kind and the reals of each run.
  static std::vector<std::pair<std::int32_t, std::vector<double>>> runsOf(std::int32_t i) {
    const std::int32_t* r = recordTable(19) + 36 * i;
    std::vector<std::pair<std::int32_t, std::vector<double>>> runs;
    std::int32_t at = 0;
    // Kind 0 closes the list of runs. The bound also stops the walk when no two-word run header
    // fits in the 36 words any more.
    while (at + 1 < 36 && r[at] != 0) {
      const std::int32_t kind = r[at], n = r[at + 1];
      std::vector<double> v;
      for (std::int32_t k = 0; k < n; ++k) v.push_back(realAt(r + at + 2 + 2 * k));
      runs.emplace_back(kind, v);
      // Steps over the header and the reals: an open arrowhead has 6 reals, so the next run starts
      // at word 2 + 12 = 14.
      at += 2 + 2 * n;
    }
    return runs;
  }
};

void expectRuns(const std::vector<std::pair<std::int32_t, std::vector<double>>>& got,
                const std::vector<std::pair<std::int32_t, std::vector<double>>>& want) {
  // The sizes are asserted, not just expected, because the loops below index both lists by the
  // wanted size.
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t r = 0; r < want.size(); ++r) {
    SCOPED_TRACE("run " + std::to_string(r + 1));
    EXPECT_EQ(got[r].first, want[r].first);
    ASSERT_EQ(got[r].second.size(), want[r].second.size());
    for (std::size_t k = 0; k < want[r].second.size(); ++k) EXPECT_NEAR(got[r].second[k], want[r].second[k], 1e-9) << k;
  }
}

// P = (10, 20), size 4, opening angle 60 degrees: a = 4 cos 30 = 3.4641016151377544, b = 2,
// h = 2, k = 4 sqrt(2) / 4 = 1.4142135623730951.
constexpr double kA = 3.4641016151377544, kK = 1.4142135623730951;
constexpr double kPi = 3.141592653589793;

struct OutlineCase {
  std::int32_t code;
  double alpha;
  std::vector<std::pair<std::int32_t, std::vector<double>>> runs;
};

TEST_F(TerminatorSymbols, OutlineOfEveryCode) {
  // With d along +x and n along +y, the barbs are P + a d + b n = (13.46, 22) and P + a d - b n =
  // (13.46, 18), with the tip P between them. The closed head repeats its first point.
  const std::vector<double> openHead{10 + kA, 22, 10, 20, 10 + kA, 18};
  const std::vector<double> closedHead{10 + kA, 22, 10, 20, 10 + kA, 18, 10 + kA, 22};
  const std::vector<double> stroke{10 + kK, 20 + kK, 10 - kK, 20 - kK};
  const std::vector<double> backStroke{10 - kK, 20 + kK, 10 + kK, 20 - kK};
  // A run of kind 1 lists points as x, y pairs. A run of kind 2 holds centre, radius, start angle
  // and end angle, so a whole circle ends 2 pi after its start. Code 7 starts its circle at the
  // leader's direction, code 9 at 0 while its two strokes turn with the direction.
  const std::vector<OutlineCase> cases{
      {0, 0, {}},
      {1, 0, {{1, openHead}}},
      // Pointing up: d = (0, 1), n = (-1, 0).
      {1, kPi / 2, {{1, {8, 20 + kA, 10, 20, 12, 20 + kA}}}},
      {2, 0, {{1, closedHead}}},
      {3, 0, {{1, closedHead}}},
      {4, 0, {{1, closedHead}}},
      {5, 0, {{1, stroke}}},
      {-5, 0, {{1, stroke}}},
      {6, 0, {{2, {10, 20, 2, 0, 2 * kPi}}}},
      {7, 1.0, {{2, {10, 20, 2, 1.0, 1.0 + 2 * kPi}}}},
      {8, 0, {{2, {10, 20, 2, 0, 2 * kPi}}}},
      {9, 1.0, {{2, {10, 20, 2, 0, 2 * kPi}}, {1, {10 + kK * (std::cos(1.0) - std::sin(1.0)), 20 + kK * (std::sin(1.0) + std::cos(1.0)),
                                                   10 - kK * (std::cos(1.0) - std::sin(1.0)), 20 - kK * (std::sin(1.0) + std::cos(1.0))}},
                   {1, {10 + kK * (-std::sin(1.0) - std::cos(1.0)), 20 + kK * (std::cos(1.0) - std::sin(1.0)),
                        10 + kK * (std::cos(1.0) + std::sin(1.0)), 20 + kK * (std::sin(1.0) - std::cos(1.0))}}}},
      // The triangle turns by pi: d' = (-1, 0), n' = (0, -1); side s, base through P.
      {10, 0, {{1, {10, 18, 10 + kA, 20, 10, 22, 10, 18}}}},
      {11, 0, {{1, {10, 18, 10 + kA, 20, 10, 22, 10, 18}}}},
      // Crosses stay axis-parallel whatever the direction.
      {12, 0.7, {{1, {10, 22, 10, 18}}, {1, {8, 20, 12, 20}}}},
      {13, 0.7, {{1, stroke}, {1, backStroke}}},
      {14, 0, {{1, {10 + kA, 22, 10, 20, 10 + kA, 18, 10 + kA, 20, 10 + 2 * kA, 18, 10 + 2 * kA, 22, 10 + kA, 20, 10 + kA, 22}}}},
  };
  for (const OutlineCase& c : cases) {
    SCOPED_TRACE("code " + std::to_string(c.code) + " alpha " + std::to_string(c.alpha));
    layLeaders({{c.code, c.alpha, 4.0, kPi / 3, 10, 20}});
    // Starting from -1 shows that the call itself writes the 0.
    std::int32_t status = -1;
    ASSERT_EQ(tcvsy2(nullptr, &status), 0);
    EXPECT_EQ(status, 0);
    expectRuns(runsOf(0), c.runs);
    // Each case gives its areas back, so that the next one lays its leader afresh.
    kor::vis::giveBackEverything();
  }
}

TEST_F(TerminatorSymbols, DoubleArrowFillsTheWholeRecord) {
  layLeaders({{14, 0, 4.0, kPi / 3, 10, 20}});
  std::int32_t status = 0;
  ASSERT_EQ(tcvsy2(nullptr, &status), 0);
  const std::int32_t* r = recordTable(19);
  // One polyline of 8 points is 16 reals: 2 header words and 32 words of reals fill words 0 to 33.
  // The last two words stay 0 and end the list, which is why runsOf can still read a header at
  // word 34.
  EXPECT_EQ(r[0], 1);
  EXPECT_EQ(r[1], 16);
  EXPECT_EQ(r[34], 0);
  EXPECT_EQ(r[35], 0);
}

TEST_F(TerminatorSymbols, UnknownCodeFailsKeepingEarlierRecords) {
  // Code 15 is one past the highest code outlined above. It stands second, so that the first
  // record is already written when the call fails.
  layLeaders({{1, 0, 4.0, kPi / 3, 10, 20}, {15, 0, 4.0, 0, 0, 0}});
  std::int32_t status = -1;
  EXPECT_EQ(tcvsy2(nullptr, &status), 1);
  // The failure shows in the return value, the message and the error number; status is still set
  // to 0, unlike for a refused work area.
  EXPECT_EQ(status, 0);
  EXPECT_EQ(message(), "TYPE SYMB INCORRECT");
  EXPECT_EQ(kor::lastErrorNumber(), 302);
  expectRuns(runsOf(0), {{1, {10 + kA, 22, 10, 20, 10 + kA, 18}}});
}

TEST_F(TerminatorSymbols, RecordRoomStaticForThreeWorkAreaForFour) {
  struct Case {
    std::int32_t leaders;
    bool area;
  };
  for (const Case c : {Case{3, false}, Case{4, true}}) {
    SCOPED_TRACE(c.leaders);
    layLeaders(std::vector<Leader>(static_cast<std::size_t>(c.leaders), Leader{5, 0, 4.0, 0, 10, 20}));
    std::int32_t status = 0;
    ASSERT_EQ(tcvsy2(nullptr, &status), 0);
    EXPECT_EQ(descriptor(19).count, c.leaders);
    // Up to three records the descriptor carries no handle; the fourth makes the call take a work
    // area, whose handle is then not 0.
    EXPECT_EQ(descriptor(19).handle != 0, c.area);
    for (std::int32_t i = 0; i < c.leaders; ++i) expectRuns(runsOf(i), {{1, {10 + kK, 20 + kK, 10 - kK, 20 - kK}}});
    kor::vis::giveBackEverything();
    EXPECT_EQ(fx::liveWorkAreas(), 0u);
  }
}

TEST_F(TerminatorSymbols, RefusedRecordAreaFails) {
  layLeaders(std::vector<Leader>(4, Leader{5, 0, 4.0, 0, 10, 20}));
  // Refused only after the leaders are laid, so that the refusal meets the request for the symbol
  // records. Four leaders are needed, since three take no area.
  fx::refuse("altes");
  std::int32_t status = 0;
  EXPECT_EQ(tcvsy2(nullptr, &status), 1);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(message(), "ERREUR ALTES");
  EXPECT_EQ(descriptor(19).handle, 0);
}

TEST_F(TerminatorSymbols, NoteSymbolTurnsTowardItsFramePoint) {
  // Frame points 1 to 3; point 3 lies straight above P = (10, 20).
  struct Case {
    std::int32_t framePoint;
    double alpha;  // direction the outline takes
  };
  for (const Case c : {Case{3, kPi / 2}, Case{0, 0}}) {
    SCOPED_TRACE(c.framePoint);
    layLeaders({{5, 0, 4.0, 0, 10, 20, c.framePoint}});
    runScalars().typeCode = 12;
    runScalars().notePointCount = 3;
    setDescriptor(20, Descriptor{3, 0, 0});
    double* points = reinterpret_cast<double*>(recordTable(20));
    // Three x, y pairs: point 3 is (10, 30), so the way from P to it is (0, 10), a direction of pi
    // / 2. The leader's own direction is 0, so a turned outline can only come from the frame
    // point; frame point 0 keeps the leader's direction.
    const double laid[6] = {0, 0, 50, 20, 10, 30};
    for (int k = 0; k < 6; ++k) points[k] = laid[k];
    std::int32_t status = 0;
    ASSERT_EQ(tcvsy2(nullptr, &status), 0);
    // For pi / 2, d = (0, 1) and n = (-1, 0), so the stroke runs from (10 - k, 20 + k) to (10 + k,
    // 20 - k).
    const Point2 d{std::cos(c.alpha), std::sin(c.alpha)}, n{-d.y, d.x};
    expectRuns(runsOf(0), {{1, {10 + kK * (d.x + n.x), 20 + kK * (d.y + n.y), 10 - kK * (d.x + n.x), 20 - kK * (d.y + n.y)}}});
    kor::vis::giveBackEverything();
  }
}

TEST_F(TerminatorSymbols, FramePointBeyondTheNoteIsRefused) {
  // Frame point 4 is one past the three points of the note.
  layLeaders({{5, 0, 4.0, 0, 10, 20, 4}});
  runScalars().typeCode = 12;
  runScalars().notePointCount = 3;
  setDescriptor(20, Descriptor{3, 0, 0});
  std::int32_t status = 0;
  EXPECT_EQ(tcvsy2(nullptr, &status), 1);
  EXPECT_EQ(status, 303);
  EXPECT_EQ(message(), "POINT DE CADRE INEXISTANT");
}

// ---- Leader table -------------------------------------------------------------------

// The plain distance dimension with arrows of symbol 2, size 3 at scale 1.5
// (4.5), its scratch along +x from (10, 20) to (110, 20).
std::int32_t openDimension(std::int32_t ends) {
  kor::test::DistanceDimension d;
  d.standardValues = {{"SCHOA2", 1, 2}, {"SECHE1", 1, 1.5}, {"SSYLO1", 2, 3}, {"SSYAN1", 2, 0.5},
                      {"SSYCO1", 2, 4},   {"SSYTE1", 2, 6}};
  d.arrangementWord = ends;
  d.endRecords.clear();
  // The second number of the end records alternates 1, 2, 1, 2, so four ends repeat the first
  // pair.
  for (std::int32_t i = 0; i < ends; ++i) d.endRecords.push_back({1, 1 + i % 2});
  const std::int32_t e = d.open();
  kor::test::layStraightScratch();
  return e;
}

TEST_F(TerminatorSymbols, LeaderTableFromTheReaderWithTheCountMadePositive) {
  const std::int32_t e = openDimension(2);
  ASSERT_TRUE(kor::vis::layout::placeLayoutArea(1, 4, 4, 0, 2));
  // The negative count must still yield both records and come back as 2.
  runScalars().leaderCount = -2;
  std::int32_t status = -1;
  ASSERT_EQ(tcvsyb(&e, &status), 0) << message();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(runScalars().leaderCount, 2);
  const std::int32_t* table = recordTable(17);
  for (std::int32_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i + 1);
    const std::int32_t* r = table + 20 * i;
    EXPECT_EQ(r[0], i + 1);
    EXPECT_EQ(r[1], 1);
    EXPECT_EQ(r[2], 2);
    EXPECT_EQ(r[3], 4);
    // The angle comes through as given, 0.5, while the size is multiplied by the scale: 3 * 1.5 =
    // 4.5.
    EXPECT_FLOAT_EQ(realAt(r + 4), 0.5);
    EXPECT_FLOAT_EQ(realAt(r + 6), 4.5);
    EXPECT_EQ(r[14], 6);
    EXPECT_EQ(r[15], 4);
    EXPECT_EQ(r[18], 0);
  }
  // End 2 turns by pi; both lie in [0, 2 pi).
  EXPECT_DOUBLE_EQ(realAt(table + 8), 0);
  // Words 28 and 30 are words 8 and 10 of the second record: its direction and the x of its point.
  EXPECT_DOUBLE_EQ(realAt(table + 28), kPi);
  EXPECT_DOUBLE_EQ(realAt(table + 30), 110);
  // The closed arrowhead of end 1, tip at (10, 20) pointing along +x.
  const double a = 4.5 * std::cos(0.25), b = 4.5 * std::sin(0.25);
  expectRuns(runsOf(0), {{1, {10 + a, 20 + b, 10, 20, 10 + a, 20 - b, 10 + a, 20 + b}}});
}

TEST_F(TerminatorSymbols, LeaderDirectionsBroughtIntoOneTurn) {
  // The dimension line along direction A: end 1 points along A, end 2 the
  // other way (A + pi). Each direction of the table is the angle's
  // remainder of a whole turn, made positive, to the last bit: inside a
  // turn, at a whole turn (pi + pi) and below 0.
  for (const double a : {0.0, kPi / 2, 3 * kPi / 4, kPi, -kPi / 2, -3 * kPi / 4, -0.1}) {
    SCOPED_TRACE(a);
    const std::int32_t e = openDimension(2);
    // The directions are overwritten after openDimension, which lays the straight scratch itself.
    kor::geom::DimensionScratch& s = kor::geom::dimensionScratch();
    s.firstDirection[0] = s.secondDirection[0] = std::cos(a);
    s.firstDirection[1] = s.secondDirection[1] = std::sin(a);
    ASSERT_TRUE(kor::vis::layout::placeLayoutArea(1, 4, 4, 0, 2));
    runScalars().leaderCount = 2;
    std::int32_t status = 0;
    ASSERT_EQ(tcvsy1(&e, &status), 0) << message();
    // Taken back from the stored cosine and sine and not from a, since their rounding would upset
    // the exact comparison below.
    const double along = std::atan2(s.firstDirection[1], s.firstDirection[0]);
    auto expected = [](double angle) {
      // fmod keeps the sign of the angle, so a negative remainder needs a whole turn added: -pi /
      // 2 becomes 3 pi / 2. An angle of pi + pi leaves 0.
      const double r = std::fmod(angle, 2 * kPi);
      return r < 0 ? r + 2 * kPi : r;
    };
    EXPECT_EQ(realAt(recordTable(17) + 8), expected(along));
    EXPECT_EQ(realAt(recordTable(17) + 28), expected(along + kPi));
    kor::vis::giveBackEverything();
  }
}

TEST_F(TerminatorSymbols, FourLeadersTakeAReaderScratchArea) {
  const std::int32_t e = openDimension(4);
  ASSERT_TRUE(kor::vis::layout::placeLayoutArea(1, 4, 4, 0, 4));
  runScalars().leaderCount = 4;
  std::int32_t status = 0;
  ASSERT_EQ(tcvsy1(&e, &status), 0) << message();
  for (std::int32_t i = 0; i < 4; ++i) EXPECT_EQ(recordTable(17)[20 * i + 2], 2) << i;
  // The reader's scratch area is given back on success; the count is checked again after the
  // refusal below.
  EXPECT_EQ(fx::liveWorkAreas(), 0u);

  // The same call now fails, which shows that four leaders do ask for a work area.
  fx::refuse("altes");
  EXPECT_EQ(tcvsy1(&e, &status), 1);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(message(), "ERREUR ALTES");
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
}

TEST_F(TerminatorSymbols, FailedReaderFailsThePair) {
  // A symbol without a table row fails the reader.
  kor::test::DistanceDimension d;
  d.standardValues = {{"SCHOA2", 1, 15}};
  const std::int32_t e = d.open();
  ASSERT_TRUE(kor::vis::layout::placeLayoutArea(1, 4, 4, 0, 2));
  runScalars().leaderCount = 2;
  std::int32_t status = 0;
  // Cleared first, so that the number checked at the end comes from this call.
  kor::clearLastErrorNumber();
  EXPECT_EQ(tcvsyb(&e, &status), 1);
  // The pair reports the failed reader under the reader's name, with the general number 999.
  EXPECT_EQ(message(), "ERREUR TCVSY1");
  EXPECT_EQ(kor::lastErrorNumber(), 999);
}

}  // namespace
