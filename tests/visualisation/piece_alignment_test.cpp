// Alignment of the label pieces: positions solved from the relations of the
// piece records, the solver's refusals, stacks sized from their members and
// carried by their reference, empty texts placed as pieces, and the label
// box widened by the pieces.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "tests/visualisation/label_layout_fixture.h"

namespace {

using namespace kor::vis::layout;

std::string message() { return std::string(kor::trimmed(kor::messageArea(), kor::kMessageLength)); }

class PieceAlignment : public kor::test::LabelLayoutTest {
 protected:
  std::int32_t align() {
    std::int32_t status = 0;
    const std::int32_t result = tcvhnm(&status);
    last = status;
    return result;
  }
  std::int32_t last = 0;
};

TEST_F(PieceAlignment, OnePieceAtTheOriginAndTheBoxAroundIt) {
  lay(1);
  setMetric(1, 8, 4);
  setPosition(1, 7, 7);
  ASSERT_EQ(align(), 0);
  EXPECT_EQ(at(1)[0], 0);
  EXPECT_EQ(at(1)[1], 0);
  const kor::vis::RunScalars& run = kor::vis::runScalars();
  EXPECT_EQ(run.boxMinX, -4);
  EXPECT_EQ(run.boxMaxX, 4);
  EXPECT_EQ(run.boxMinY, -2);
  EXPECT_EQ(run.boxMaxY, 2);
}

TEST_F(PieceAlignment, RelationsBetweenTwoPieces) {
  struct Case {
    const char* name;
    std::int32_t own1, at1, own2, at2;
    double offset1, offset2;
    double x, y;
  } cases[] = {
      // Piece 1: width 10, height 4, absolute; piece 2: width 6, height 2.
      {"centre on centre", 2, 2, 2, 2, 0, 0, 0, 0},
      {"left edge 0.5 right of the right edge, top on bottom", 1, 3, 1, 3, 0.5, 0, 5 + 0.5 + 3, -2 - 1},
      {"right edge on left edge, bottom on top lifted 1", 3, 1, 3, 1, 0, 1, -5 - 3, 2 + 1 + 1},
      {"centre on right edge", 2, 3, 2, 2, -1, 0, 5 - 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lay(2);
    setMetric(1, 10, 4);
    setMetric(2, 6, 2);
    relate(2, 1, 1, c.own1, c.at1, c.offset1);
    relate(2, 2, 1, c.own2, c.at2, c.offset2);
    ASSERT_EQ(align(), 0);
    EXPECT_DOUBLE_EQ(at(1)[0], 0);
    EXPECT_DOUBLE_EQ(at(1)[1], 0);
    EXPECT_DOUBLE_EQ(at(2)[0], c.x);
    EXPECT_DOUBLE_EQ(at(2)[1], c.y);
    kor::vis::giveBackEverything();
  }
}

TEST_F(PieceAlignment, ChainOfReferencesFollowsEveryLink) {
  lay(4);
  for (std::int32_t g = 1; g <= 4; ++g) setMetric(g, 2, 1);
  // Each piece's left edge on the right edge of the one before.
  for (std::int32_t g = 2; g <= 4; ++g) {
    relate(g, 1, g - 1, 1, 3, 0);
    relate(g, 2, g - 1, 2, 2, 0);
  }
  ASSERT_EQ(align(), 0);
  for (std::int32_t g = 1; g <= 4; ++g) EXPECT_DOUBLE_EQ(at(g)[0], 2.0 * (g - 1));
}

// The solver's refusals, each on tables of two or three pieces.
TEST_F(PieceAlignment, SolverRefusals) {
  struct Case {
    const char* name;
    std::vector<std::int32_t> refs;  // axis 1, axis 2 per piece
    std::int32_t code;
    const char* text;
  } cases[] = {
      {"two absolute pieces on axis 1", {0, 0, 0, 1}, 307, "REF ABS NON UNIQUE"},
      {"no absolute piece on axis 2", {0, 2, 1, 1}, 308, "REF ABS INEXISTANTE"},
      {"a reference outside the label", {0, 0, 3, 1}, 306, "ERREUR TAB LIBELLE"},
      {"a cycle of two pieces", {0, 0, 3, 1, 2, 1}, 305, "ERREUR CPU LOOP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::int32_t g = static_cast<std::int32_t>(c.refs.size() / 2);
    lay(g);
    std::vector<double> metrics(8 * g, 0), coords(2 * g, 0);
    for (std::int32_t k = 0; k < g; ++k) metrics[8 * k] = metrics[8 * k + 6] = 1;
    std::vector<std::int32_t> stacks(g, 0), refs = c.refs, own(2 * g, 0), ref(2 * g, 0), frames(2 * g, 0);
    std::int32_t status = 0;
    EXPECT_EQ(tcvhpl(&g, stacks.data(), refs.data(), metrics.data(), coords.data(), own.data(),
                     ref.data(), frames.data(), &status),
              1);
    EXPECT_EQ(status, c.code);
    EXPECT_EQ(message(), c.text);
    kor::vis::giveBackEverything();
  }
}

TEST_F(PieceAlignment, FailedAlignmentIsTheLayoutsFailure) {
  lay(2);
  setMetric(1, 1, 1);
  setMetric(2, 1, 1);
  // Two pieces on each other: no absolute piece on axis 1.
  relate(1, 1, 2, 2, 2, 0);
  relate(2, 1, 1, 2, 2, 0);
  EXPECT_EQ(align(), 1);
  EXPECT_EQ(last, 999);
  EXPECT_EQ(message(), "ERREUR TCVHNG");
}

// Piece 1 (width 10, height 4) is absolute. Stack 2 (class 19) holds 3 and
// 4: its left edge lies 0.5 right of the right edge of 1, its middle on the
// middle of 1. Piece 3 (4 x 2) anchors the stack; piece 4 (6 x 2) has its
// left edge on the left edge of 3 and its top 0.5 below the bottom of 3.
// The stack spans x -2..4 and y -3.5..1 around the centre of 3: 6 x 4.5,
// so its left edge 5.5 puts 3 at x 7.5 and 4 at x 8.5; its middle at 0
// puts 3 at y 1.25 and 4 at y -1.25.
TEST_F(PieceAlignment, StackSizedFromItsMembersAndCarriedByItsReference) {
  lay(4);
  setMetric(1, 10, 4);
  setMetric(3, 4, 2);
  setMetric(4, 6, 2);
  piece(2, 2) = 19;
  setMembers(2, {3, 4});
  relate(2, 1, 1, 1, 3, 0.5);
  relate(2, 2, 1, 2, 2, 0);
  relate(3, 1, 3, 0, 0, 0);
  relate(3, 2, 3, 0, 0, 0);
  relate(4, 1, 3, 1, 1, 0);
  relate(4, 2, 3, 1, 3, -0.5);
  ASSERT_EQ(align(), 0) << message();
  EXPECT_DOUBLE_EQ(metricOf(2)[kWidth], 6);
  EXPECT_DOUBLE_EQ(metricOf(2)[kBoxHeight], 4.5);
  const double expected[4][2] = {{0, 0}, {8.5, 0}, {7.5, 1.25}, {8.5, -1.25}};
  for (std::int32_t g = 1; g <= 4; ++g) {
    SCOPED_TRACE(g);
    EXPECT_DOUBLE_EQ(at(g)[0], expected[g - 1][0]);
    EXPECT_DOUBLE_EQ(at(g)[1], expected[g - 1][1]);
  }
  const kor::vis::RunScalars& run = kor::vis::runScalars();
  EXPECT_DOUBLE_EQ(run.boxMaxX, 11.5);
  EXPECT_DOUBLE_EQ(run.boxMinY, -2.25);
}

// A framed stack aligned on its own frame. Piece 1 (10 x 4) is absolute;
// stack 2 (class 19) holds text 3 (8 x 6, anchored on itself); the left edge
// of the stack's frame lies on the right edge of 1 (x 5), the frame's
// middle on the middle of 1 (y 0).
//  - A circle sized from the text (size mode 2, 1 + half the diagonal 10 of
//    8 x 6 = radius 6) needs both spans: frame 12 x 12, centre x 5 + 6.
//  - A rectangle without a width of its own (width mode 0) and the text's
//    height plus 2 x 1 (height mode 2): frame 0 x 8, its centre at x 5.
//  - A rectangle 2 wide (width mode 1) and without a height: frame 2 x 0,
//    centre x 5 + 1.
// Each draws with the members carried along, never waiting for a frame
// size that cannot come.
TEST_F(PieceAlignment, StackAlignedOnItsOwnFrame) {
  struct Case {
    const char* name;
    std::int32_t shape, widthMode, heightMode, sizeMode;
    double frameWidth, frameHeight, x;
  } cases[] = {
      {"circle around the text", 4, 0, 0, 2, 12, 12, 11},
      {"rectangle without width", 1, 0, 2, 0, 0, 8, 5},
      {"rectangle without height", 1, 1, 0, 0, 2, 0, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lay(3);
    setMetric(1, 10, 4);
    setMetric(3, 8, 6);
    piece(2, 2) = 19;
    setMembers(2, {3});
    piece(2, 7) = 1;
    std::int32_t* d = frameDescription(2);
    setWord(d, 1, c.shape);
    setWord(d, 2, c.widthMode);
    setWord(d, 3, c.heightMode);
    setWord(d, 6, c.sizeMode);
    setReal(d, 9, 2);    // width mode 1
    setReal(d, 17, 1);   // height mode 2
    setReal(d, 27, 1);   // size mode 2
    relate(2, 1, 1, 1, 3, 0);
    relate(2, 2, 1, 2, 2, 0);
    piece(2, 25) = piece(2, 31) = 2;  // on its own frame
    relate(3, 1, 3, 0, 0, 0);
    relate(3, 2, 3, 0, 0, 0);
    ASSERT_EQ(align(), 0) << message();
    EXPECT_DOUBLE_EQ(metricOf(2)[kWidth], 8);
    EXPECT_DOUBLE_EQ(metricOf(2)[kBoxHeight], 6);
    EXPECT_DOUBLE_EQ(metricOf(2)[kFrameWidth], c.frameWidth);
    EXPECT_DOUBLE_EQ(metricOf(2)[kFrameHeight], c.frameHeight);
    for (std::int32_t g : {2, 3}) {
      SCOPED_TRACE(g);
      EXPECT_DOUBLE_EQ(at(g)[0], c.x);
      EXPECT_DOUBLE_EQ(at(g)[1], 0);
    }
    kor::vis::giveBackEverything();
  }
}

// More pieces than a label can hold is a table the solver refuses.
TEST_F(PieceAlignment, MorePiecesThanALabelHoldsAreRefused) {
  const std::int32_t g = 512;
  std::vector<double> metrics(8 * g, 1), coords(2 * g, 0);
  std::vector<std::int32_t> stacks(g, 0), refs(2 * g, 1), own(2 * g, 0), ref(2 * g, 0), frames(2 * g, 0);
  refs[0] = refs[1] = 0;
  std::int32_t status = 0;
  EXPECT_EQ(tcvhpl(&g, stacks.data(), refs.data(), metrics.data(), coords.data(), own.data(), ref.data(),
                   frames.data(), &status),
            1);
  EXPECT_EQ(status, 306);
  EXPECT_EQ(message(), "ERREUR TAB LIBELLE");
}

TEST_F(PieceAlignment, MemberOutsideTheLabelIsRefused) {
  for (std::int32_t member : {0, 3}) {
    SCOPED_TRACE(member);
    lay(2);
    piece(2, 2) = 20;
    setMembers(2, {1, member});
    const std::int32_t g = 2, a = 4, b = 4;
    std::int32_t status = 0;
    EXPECT_EQ(tcvhng(&piece(1, 1), &g, &a, &b, metric(1), position(1), &status), 1);
    EXPECT_EQ(status, 306);
    EXPECT_EQ(message(), "NUMERO D'ELEMENT INCORRECT DANS UN GROUPE");
    kor::vis::giveBackEverything();
  }
}

// An empty text is a piece of size 0 placed by its relation, and a piece
// aligned to it is placed from its centre.
TEST_F(PieceAlignment, EmptyTextIsPlacedNotTakenForAStack) {
  lay(3);
  setMetric(1, 10, 4);
  setMetric(2, 0, 0);
  setMetric(3, 2, 2);
  relate(2, 1, 1, 2, 3, 3);
  relate(2, 2, 1, 2, 2, 0);
  relate(3, 1, 2, 1, 3, 0);
  relate(3, 2, 2, 2, 2, 0);
  ASSERT_EQ(align(), 0) << message();
  EXPECT_DOUBLE_EQ(at(2)[0], 8);
  EXPECT_DOUBLE_EQ(at(3)[0], 9);
  EXPECT_DOUBLE_EQ(at(3)[1], 0);
}

// The relations solved the plain way: every pass visits every piece, axis 1
// and axis 2 in turn, until two passes in a row leave nothing pending or
// the 50th pass ends. The solver may order its work differently, but its
// tables must end bit for bit as these (pieces without frames).
struct PlainSolver {
  std::int32_t g = 0;
  std::vector<std::int32_t> stacks, refs, own, ref, frames;
  std::vector<double> metrics, coords;
  std::vector<std::uint8_t> stack, hasMembers;
  std::vector<double> span;
  std::vector<bool> spanKnown;
  bool bodyHeightWritten = false;

  std::size_t at(std::int32_t i, int a) const { return 2 * static_cast<std::size_t>(i - 1) + a; }
  double* m(std::int32_t i) { return metrics.data() + 8 * static_cast<std::size_t>(i - 1); }
  static int sizeOf(int a) { return a == 0 ? kWidth : kBodyHeight; }
  static int extentOf(int a) { return a == 0 ? kWidth : kBoxHeight; }
  static int frameOf(int a) { return a == 0 ? kFrameWidth : kFrameHeight; }
  static int offsetOf(int a) { return a == 0 ? kFrameAlong : kFrameAcross; }
  bool unsized(std::int32_t i, int a) { return stack[i - 1] && hasMembers[i - 1] && m(i)[sizeOf(a)] == 0; }
  bool sized(std::int32_t x, int a) { return x < 1 || !unsized(x, a) || m(x)[frameOf(a)] != 0; }
  double pointOffset(std::int32_t r, int a, double q, bool frame) {
    if (r < 1) return 0;
    return frame ? m(r)[offsetOf(a)] + q * m(r)[frameOf(a)] / 2 : q * m(r)[sizeOf(a)] / 2;
  }
  double ownOffset(std::int32_t i, int a) {
    const double p = own[at(i, a)];
    return (frames[at(i, a)] & 2) != 0 ? m(i)[offsetOf(a)] + p * m(i)[frameOf(a)] / 2 : p * m(i)[sizeOf(a)] / 2;
  }
  double half(std::int32_t c, int a) { return a == 1 && c >= 1 ? m(c)[kHalfDifference] : 0; }
  std::vector<std::int32_t> members(std::int32_t s) {
    std::vector<std::int32_t> list;
    for (std::int32_t mb = 1; mb <= g; ++mb)
      if (stacks[mb - 1] == s) list.push_back(mb);
    return list;
  }
  void follow(std::int32_t mb, std::int32_t s, std::int32_t c, int a, double value) {
    const std::size_t k = at(mb, a), ks = at(s, a);
    if (mb == c)
      coords[k] += value + half(c, a);
    else
      coords[k] += value - pointOffset(c, a, ref[k], (frames[k] & 1) != 0) + half(c, a);
    refs[k] = refs[ks];
    ref[k] = ref[ks];
    frames[k] = (frames[k] & 2) | (frames[ks] & 1);
  }
  void sizeStack(std::int32_t i, int a) {
    const std::vector<std::int32_t> list = members(i);
    if (list.empty()) return;
    const std::int32_t c = refs[at(list[0], a)];
    if (!sized(c, a)) return;
    for (std::int32_t mb : list)
      if (refs[at(mb, a)] != c || !sized(mb, a)) return;
    double lo = 0, hi = 0;
    bool any = false;
    for (std::int32_t mb : list) {
      const std::size_t km = at(mb, a);
      const double centre = pointOffset(c, a, ref[km], (frames[km] & 1) != 0) + half(c, a) -
                            (coords[km] + ownOffset(mb, a));
      double* mm = m(mb);
      double low, high;
      if (mm[kFrameWidth] != 0 || mm[kFrameHeight] != 0) {
        low = centre + mm[offsetOf(a)] - mm[frameOf(a)] / 2;
        high = centre + mm[offsetOf(a)] + mm[frameOf(a)] / 2;
      } else {
        low = centre - mm[extentOf(a)] / 2;
        high = centre + mm[extentOf(a)] / 2;
      }
      // Of equal ends (zeros of either sign) the one found first stays.
      lo = any && !(low < lo) ? lo : low;
      hi = any && !(high > hi) ? hi : high;
      any = true;
    }
    const std::size_t k = at(i, a), k1 = k - a, k2 = k1 + 1;
    double* mi = m(i);
    mi[extentOf(a)] = hi - lo;
    mi[kBodyHeight] = mi[kBoxHeight];
    if (a == 0) bodyHeightWritten = true;
    mi[kHalfDifference] = 0;
    span[k] = hi - lo;
    spanKnown[k] = true;
    mi[kFrameWidth] = mi[kFrameHeight] = mi[kFrameAlong] = mi[kFrameAcross] = 0;
    const double middle = (lo + hi) / 2;
    const bool frameCanGrow = !spanKnown[a == 0 ? k2 : k1];
    if (refs[k] == i) {
      coords[k] = -middle;
      refs[k] = c;
      own[k] = ref[k] = 0;
      frames[k] = 0;
    } else if ((frames[k] & 2) != 0 && mi[frameOf(a)] == 0 && frameCanGrow) {
      mi[extentOf(a)] = 0;
      if (a == 1) mi[kBodyHeight] = 0;
    } else {
      const std::size_t ks = at(i, a);
      const double value = middle + coords[ks] + ownOffset(i, a);
      const std::int32_t common = c >= 1 && c <= g ? c : 0;
      for (std::int32_t mb : list)
        if (mb != common) follow(mb, i, common, a, value);
      if (common >= 1) follow(common, i, common, a, value);
    }
  }
  bool pass(int a) {
    bool complete = true;
    for (std::int32_t i = 1; i <= g; ++i) {
      if (stacks[i - 1] < 0) continue;
      if (unsized(i, a)) {
        complete = false;
        sizeStack(i, a);
        continue;
      }
      const std::size_t k = at(i, a);
      const std::int32_t r = refs[k];
      if (r == 0) continue;
      complete = false;
      if (r == i || !sized(r, a)) continue;
      const std::size_t kr = at(r, a);
      coords[k] += coords[kr] - pointOffset(r, a, ref[k], (frames[k] & 1) != 0) + ownOffset(r, a);
      refs[k] = refs[kr];
      ref[k] = ref[kr];
      frames[k] = (frames[k] & 2) | (frames[kr] & 1);
    }
    return complete;
  }
  // The status of the solver: 0, or 305 when the passes run out.
  std::int32_t solve() {
    span.assign(2 * g, 0);
    spanKnown.assign(2 * g, false);
    hasMembers.assign(g, 0);
    for (std::int32_t mb = 1; mb <= g; ++mb)
      if (stacks[mb - 1] >= 1) hasMembers[stacks[mb - 1] - 1] = 1;
    std::int32_t absolute = 0;  // the piece absolute on axis 2 before the passes
    for (std::int32_t i = 1; i <= g; ++i)
      if (stacks[i - 1] >= 0 && refs[at(i, 1)] == 0) absolute = i;
    bool previous = false, solved = false;
    for (int n = 1; n <= 50 && !solved; ++n) {
      const bool complete = pass(n % 2 == 1 ? 0 : 1);
      solved = complete && previous;
      previous = complete;
    }
    if (!solved) return 305;
    const double halfAbsolute = m(absolute)[kHalfDifference];
    for (std::int32_t i = 1; i <= g; ++i) {
      if (stacks[i - 1] < 0) continue;
      for (int a = 0; a < 2; ++a) {
        const std::size_t k = at(i, a);
        coords[k] = -(coords[k] + ownOffset(i, a));
        if (a == 1) coords[k] -= halfAbsolute - m(i)[kHalfDifference];
      }
    }
    return 0;
  }
};

// Draws numbers for the random tables (xorshift, fixed seed).
struct Draws {
  std::uint64_t seed = 0x9e3779b97f4a7c15u;
  std::int32_t operator()(std::uint32_t n) {
    seed ^= seed << 13;
    seed ^= seed >> 7;
    seed ^= seed << 17;
    return static_cast<std::int32_t>(seed % n);
  }
  // Values whose sums round differently when added in another order.
  double value() {
    static const double values[] = {0, -0.0, 0.1, -0.7, 1.0 / 3, 2.5, -4.25, 1e-9, 10.3, 0.2};
    return values[(*this)(10)];
  }
};

// Relation tables of G pieces drawn at random into PLAIN (and the piece
// classes into the laid pieces): chains and trees of references, pieces on
// themselves, cycles, stacks (also nested, on their members or waiting for
// frames that never come) and fraction bars. One piece in STACKS is a
// stack class, MEMBERS pieces in 8 are members of a stack, one in 8 is a
// fraction bar, and a reference is to the piece itself, or to any piece,
// once in REFS; with BODY_APART a piece's body height is drawn apart from
// its box height (sizing a stack on axis 1 then changes what it waits for
// on axis 2).
struct Odds {
  std::uint32_t stacks, members, refs;
  bool bodyApart;
};
void drawTable(Draws& next, std::int32_t g, Odds odds, PlainSolver& plain) {
  plain.g = g;
  plain.stacks.assign(g, 0);
  plain.stack.assign(g, 0);
  for (std::int32_t i = 1; i <= g; ++i)
    if (next(odds.stacks) == 0) {
      kor::vis::layout::piece(i)[1] = next(2) == 0 ? 19 : 20;
      plain.stack[i - 1] = 1;
    }
  for (std::int32_t i = 1; i <= g; ++i) {
    const std::int32_t pick = next(8);
    if (pick == 0) plain.stacks[i - 1] = -1;
    else if (pick <= static_cast<std::int32_t>(odds.members)) plain.stacks[i - 1] = 1 + next(g);
  }
  // Mostly a tree towards one absolute piece per axis, taken in a random
  // order; now and then a piece on itself or on any piece.
  for (int a = 0; a < 2; ++a) {
    std::vector<std::int32_t> order(g);
    for (std::int32_t i = 0; i < g; ++i) order[i] = i + 1;
    for (std::int32_t i = g - 1; i > 0; --i) std::swap(order[i], order[next(i + 1)]);
    plain.refs.resize(2 * g);
    for (std::int32_t n = 0; n < g; ++n) {
      const std::int32_t i = order[n];
      if (n == 0 && plain.stacks[i - 1] < 0) plain.stacks[i - 1] = 0;  // the absolute piece is solved
      const std::int32_t pick = next(odds.refs);
      std::int32_t r = n == 0 ? 0 : order[next(n)];
      if (n > 0 && pick == 0) r = i;
      if (n > 0 && pick == 1) r = 1 + next(g);
      plain.refs[plain.at(i, a)] = r;
    }
  }
  plain.own.resize(2 * g);
  plain.ref.resize(2 * g);
  plain.frames.resize(2 * g);
  plain.coords.resize(2 * g);
  for (std::int32_t k = 0; k < 2 * g; ++k) {
    plain.own[k] = next(3) - 1;
    plain.ref[k] = next(3) - 1;
    plain.frames[k] = next(4) == 0 ? next(4) : 0;
    plain.coords[k] = next.value();
  }
  plain.metrics.assign(8 * g, 0);
  for (std::int32_t i = 1; i <= g; ++i) {
    double* mi = plain.m(i);
    if (!plain.stack[i - 1] || next(4) == 0) {
      mi[kWidth] = next.value();
      mi[kBoxHeight] = mi[kBodyHeight] = next.value();
      if (odds.bodyApart) mi[kBodyHeight] = next.value();
    }
    if (next(5) == 0) mi[kFrameWidth] = next.value();
    if (next(5) == 0) mi[kFrameHeight] = next.value();
    if (next(3) == 0) mi[kFrameAlong] = next.value();
    if (next(3) == 0) mi[kFrameAcross] = next.value();
    mi[kHalfDifference] = next(2) == 0 ? next.value() : 0;
  }
}

// Solves the tables of PLAIN with tcvhpl (on copies) and the plain way:
// the status, the relations and, bit for bit, the coordinates and metrics
// must agree. The status of the plain passes.
std::int32_t expectSolvedAsPlain(PlainSolver& plain) {
  const std::int32_t g = plain.g;
  std::vector<std::int32_t> stacks = plain.stacks, refs = plain.refs, own = plain.own, ref = plain.ref,
                            frames = plain.frames;
  std::vector<double> metrics = plain.metrics, coords = plain.coords;
  const std::int32_t expected = plain.solve();
  std::int32_t status = 0;
  const std::int32_t result = tcvhpl(&g, stacks.data(), refs.data(), metrics.data(), coords.data(),
                                     own.data(), ref.data(), frames.data(), &status);
  EXPECT_EQ(status, expected);
  EXPECT_EQ(result, expected == 0 ? 0 : 1);
  if (status != expected) return expected;
  EXPECT_EQ(refs, plain.refs);
  EXPECT_EQ(own, plain.own);
  EXPECT_EQ(ref, plain.ref);
  EXPECT_EQ(frames, plain.frames);
  EXPECT_EQ(std::memcmp(coords.data(), plain.coords.data(), coords.size() * sizeof(double)), 0);
  EXPECT_EQ(std::memcmp(metrics.data(), plain.metrics.data(), metrics.size() * sizeof(double)), 0);
  return expected;
}

// Random tables of up to 12 pieces, values whose sums round differently
// when added in another order.
TEST_F(PieceAlignment, SolvedTablesEqualThoseOfThePlainPassesBitForBit) {
  Draws next;
  int solved = 0, looped = 0;
  for (int round = 0; round < 3000; ++round) {
    SCOPED_TRACE(round);
    const std::int32_t g = 2 + next(11);
    lay(g);
    PlainSolver plain;
    drawTable(next, g, {3, 3, 10, false}, plain);
    (expectSolvedAsPlain(plain) == 0 ? solved : looped) += 1;
    kor::vis::giveBackEverything();
    if (HasFailure()) break;
  }
  // Both outcomes are drawn often enough to be tried.
  EXPECT_GT(solved, 300);
  EXPECT_GT(looped, 300);
}

// More random tables: body heights apart from box heights (a stack sized
// on axis 1 may then wait for its size on axis 2, or stop waiting), and
// tables of many pieces, with deeper trees of references, more stacks and
// longer lists of members, fewer of them solved in time.
TEST_F(PieceAlignment, MoreTablesEqualThoseOfThePlainPasses) {
  struct Case {
    const char* name;
    int rounds;
    std::int32_t fewest, more;  // pieces: FEWEST + a draw below MORE
    Odds odds;
    int solved, looped;         // each outcome at least so often
  } cases[] = {
      {"body heights apart", 3000, 2, 11, {3, 3, 10, true}, 300, 300},
      {"many pieces", 300, 60, 200, {12, 1, 400, true}, 30, 30},
  };
  Draws next;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int solved = 0, looped = 0;
    for (int round = 0; round < c.rounds; ++round) {
      SCOPED_TRACE(round);
      const std::int32_t g = c.fewest + next(c.more);
      lay(g);
      PlainSolver plain;
      drawTable(next, g, c.odds, plain);
      (expectSolvedAsPlain(plain) == 0 ? solved : looped) += 1;
      kor::vis::giveBackEverything();
      if (HasFailure()) return;
    }
    EXPECT_GT(solved, c.solved);
    EXPECT_GT(looped, c.looped);
  }
}

// Stacks nested DEPTH deep, each sized only once the stack it holds is,
// one level a pass on each axis (the outer stacks come first), so that the
// deepest nests need more passes than the solver allows; the outermost is
// placed on the absolute piece, carrying all the others along.
TEST_F(PieceAlignment, NestedStacksUpToThePassLimitEqualThoseOfThePlainPasses) {
  std::vector<std::int32_t> statuses;
  for (std::int32_t depth = 16; depth <= 30; ++depth) {
    SCOPED_TRACE(depth);
    const std::int32_t g = depth + 2;
    lay(g);
    PlainSolver plain;
    plain.g = g;
    plain.stacks.assign(g, 0);
    plain.stack.assign(g, 0);
    plain.refs.assign(2 * g, 0);
    plain.own.assign(2 * g, 0);
    plain.ref.assign(2 * g, 0);
    plain.frames.assign(2 * g, 0);
    plain.coords.assign(2 * g, 0);
    plain.metrics.assign(8 * g, 0);
    for (std::int32_t i = 2; i <= g; ++i) {
      if (i <= depth + 1) {
        piece(i, 2) = 19;
        plain.stack[i - 1] = 1;
      }
      plain.stacks[i - 1] = i - 1 >= 2 ? i - 1 : 0;  // held by the stack before
      for (int a = 0; a < 2; ++a) {
        const std::size_t k = plain.at(i, a);
        plain.refs[k] = i == 2 ? 1 : i;
        plain.own[k] = i == 2 ? 1 : 0;
        plain.ref[k] = i == 2 ? -1 : 0;
        plain.coords[k] = i == 2 ? 0.1 : 1.0 / 3;
      }
    }
    for (std::int32_t i : {1, g}) {
      plain.m(i)[kWidth] = i == 1 ? 10.3 : 1.0 / 3;
      plain.m(i)[kBoxHeight] = plain.m(i)[kBodyHeight] = i == 1 ? 2.5 : 0.7;
    }
    statuses.push_back(expectSolvedAsPlain(plain));
    kor::vis::giveBackEverything();
  }
  EXPECT_EQ(statuses.front(), 0);
  EXPECT_EQ(statuses.back(), 305);
}

// Stacks 2, 3 and 4 nested (4 holds text 5) and sized on axis 1 one a
// pass, outer stacks first; on axis 2 every piece lies on the absolute
// piece 1 and the stacks have body heights of their own, so that axis 2
// has nothing left to do after its first pass. Sizing stack 2 on axis 1
// in the fifth pass gives it its box height as body height: with a box
// height of 0 it then waits for its size on axis 2 and is sized there
// from its members.
TEST_F(PieceAlignment, StackWaitsOnAxis2AfterTheOtherPiecesThereAreDone) {
  for (double boxHeight : {0.0, 1.5}) {
    SCOPED_TRACE(boxHeight);
    const std::int32_t g = 5;
    lay(g);
    PlainSolver plain;
    plain.g = g;
    plain.stacks = {0, 0, 2, 3, 4};
    plain.stack = {0, 1, 1, 1, 0};
    for (std::int32_t i = 2; i <= 4; ++i) piece(i, 2) = 19;
    plain.refs = {0, 0, 1, 1, 3, 1, 4, 1, 5, 1};
    plain.own = {0, 0, 1, -1, 0, 1, 0, 0, 0, 1};
    plain.ref = {0, 0, -1, 1, 0, 0, 0, 0, 0, -1};
    plain.frames.assign(2 * g, 0);
    plain.coords = {0, 0, 0.1, -0.7, 0, 2.5, 0, 1.0 / 3, 0, 0.2};
    plain.metrics.assign(8 * g, 0);
    const double sizes[5][3] = {{10.3, 2.5, 2.5}, {0, boxHeight, 2.5}, {0, 4.25, 0.7}, {0, 1.0 / 3, 0.2},
                                {1.0 / 3, 0.7, 0.7}};  // width, box and body height
    for (std::int32_t i = 1; i <= g; ++i) {
      plain.m(i)[kWidth] = sizes[i - 1][0];
      plain.m(i)[kBoxHeight] = sizes[i - 1][1];
      plain.m(i)[kBodyHeight] = sizes[i - 1][2];
    }
    EXPECT_EQ(expectSolvedAsPlain(plain), 0);
    // Sized on axis 2 from the box height of its member, stack 3, or left
    // with its own box height.
    EXPECT_DOUBLE_EQ(plain.m(2)[kBoxHeight], boxHeight == 0 ? 4.25 : boxHeight);
    kor::vis::giveBackEverything();
  }
}

// An edge of the box equal to a piece's edge stays as it is: of two zeros
// of either sign, the one that the box holds is kept.
TEST_F(PieceAlignment, BoxKeepsItsZeroOnAnEqualEdge) {
  const double zeros[] = {0.0, -0.0};
  for (double edge : zeros)
    for (double centre : zeros) {
      SCOPED_TRACE(std::to_string(std::signbit(edge)) + " " + std::to_string(std::signbit(centre)));
      lay(1);
      setMetric(1, 0, 0);
      setPosition(1, centre, centre);
      double box[4] = {edge, edge, edge, edge};
      const std::int32_t g = 1, a = 4, b = 4;
      tcvmnx(&piece(1, 1), &g, &a, &b, metricOf(1), at(1), box);
      for (double kept : box) EXPECT_EQ(std::signbit(kept), std::signbit(edge));
      kor::vis::giveBackEverything();
    }
}

TEST_F(PieceAlignment, FractionBarsAreLeftOutOfTheSolverAndTheBox) {
  lay(2);
  setMetric(1, 4, 2);
  piece(2, 2) = 18;
  setMetric(2, 100, 100);
  relate(2, 1, 9, 2, 2, 0);  // never looked at
  ASSERT_EQ(align(), 0) << message();
  EXPECT_EQ(kor::vis::runScalars().boxMaxX, 2);
}

}  // namespace

namespace {

// What one alignment gives: its result and status, the positions and
// metrics of the pieces and the box, compared bit for bit.
struct Alignment {
  std::int32_t result = 0, status = 0;
  std::vector<double> positions, metrics, box;
  bool operator==(const Alignment& o) const {
    const auto same = [](const std::vector<double>& x, const std::vector<double>& y) {
      return x.size() == y.size() && std::memcmp(x.data(), y.data(), x.size() * sizeof(double)) == 0;
    };
    return result == o.result && status == o.status && same(positions, o.positions) &&
           same(metrics, o.metrics) && same(box, o.box);
  }
};

}  // namespace

// The tables of the solver live in scratch kept from one run to the next:
// a run after a longer one with other relations, stacks and fraction bars
// (which leaves its values in that scratch) gives what the same run gave
// before it. The short runs read the parts that no piece relation fills:
// a fraction bar named as a reference, pieces outside every stack, and a
// fraction bar in a stack's member list.
TEST_F(PieceAlignment, RunAfterALongerRunGivesTheSameResult) {
  struct Case {
    const char* name;
    void (*build)();
    std::int32_t g;
  } cases[] = {
      {"a piece on a fraction bar", +[] {
         setMetric(1, 10, 4);
         piece(2, 2) = 18;
         setMetric(2, 6, 3);
         setMetric(3, 4, 2);
         relate(3, 1, 2, 1, 3, 0.5);
         relate(3, 2, 2, 3, 1, -0.25);
       }, 3},
      {"a stack and a piece outside it", +[] {
         setMetric(1, 10, 4);
         setMetric(3, 4, 2);
         setMetric(4, 6, 2);
         piece(2, 2) = 19;
         setMembers(2, {3, 4});
         relate(2, 1, 1, 1, 3, 0.5);
         relate(2, 2, 1, 2, 2, 0);
         relate(3, 1, 3, 0, 0, 0);
         relate(3, 2, 3, 0, 0, 0);
         relate(4, 1, 3, 1, 1, 0);
         relate(4, 2, 3, 1, 3, -0.5);
       }, 4},
      {"a fraction bar in a member list", +[] {
         setMetric(1, 10, 4);
         setMetric(3, 4, 2);
         piece(4, 2) = 18;
         setMetric(4, 8, 8);
         piece(2, 2) = 20;
         setMembers(2, {3, 4});
         relate(2, 1, 1, 1, 3, 0.5);
         relate(2, 2, 1, 2, 2, 0);
         relate(3, 1, 3, 0, 0, 0);
         relate(3, 2, 3, 0, 0, 0);
       }, 4},
  };
  const auto run = [&](std::int32_t g, void (*build)()) {
    lay(g);
    build();
    kor::vis::RunScalars& scalars = kor::vis::runScalars();
    scalars.boxMinX = scalars.boxMinY = 1e9;
    scalars.boxMaxX = scalars.boxMaxY = -1e9;
    Alignment out;
    out.result = align();
    out.status = last;
    for (std::int32_t i = 1; i <= g; ++i) {
      out.positions.insert(out.positions.end(), at(i), at(i) + 2);
      out.metrics.insert(out.metrics.end(), metricOf(i), metricOf(i) + 8);
    }
    out.box = {scalars.boxMinX, scalars.boxMaxX, scalars.boxMinY, scalars.boxMaxY};
    kor::vis::giveBackEverything();
    return out;
  };
  // Twelve pieces (all that the scratch holds without a work area), each
  // on the one before with offsets whose bits fill every word, on frames,
  // with stacks and fraction bars among them.
  const auto longer = +[] {
    for (std::int32_t i = 1; i <= 12; ++i) setMetric(i, 1.0 / 3 + i, 0.7 * i);
    for (std::int32_t i = 2; i <= 12; ++i) {
      relate(i, 1, i - 1, 1, 3, 0.1 * i);
      relate(i, 2, i - 1, 3, 1, -0.3 * i);
      piece(i, 25) = piece(i, 30) = piece(i, 31) = piece(i, 36) = 2;
    }
    piece(5, 2) = 18;
    piece(9, 2) = 19;
    setMembers(9, {10, 11});
  };
  std::vector<Alignment> first;
  for (const Case& c : cases) first.push_back(run(c.g, c.build));
  for (std::size_t n = 0; n < std::size(cases); ++n) {
    SCOPED_TRACE(cases[n].name);
    EXPECT_EQ(first[n].result, 0);
    EXPECT_EQ(first[n].status, 0) << message();
    run(12, longer);
    EXPECT_TRUE(run(cases[n].g, cases[n].build) == first[n]);
  }
}
