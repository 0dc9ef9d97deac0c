// Moving the finished label into the drawing: the label frame corners from
// the label box, the placement on the anchor point by the anchor code and
// the label angle, and the three transformations (translation, rotation,
// mirror) applied to every laid-out item of the label.
#include <cmath>
#include <cstdint>
#include <numbers>

#include "common/bytes.h"
#include "common/common.h"
#include "common/entry.h"
#include "host/syrcom.h"
#include "visualisation/label_layout.h"
#include "visualisation/visualisation.h"

namespace {

using namespace kor::vis;
using namespace kor::vis::layout;

constexpr double kPi = std::numbers::pi;
constexpr int kAngleTolerance = 4;

// One transformation of the label's geometry.
struct Move {
  virtual ~Move() = default;
  virtual void point(double* p) const = 0;
  // An arc's five reals: centre, radius, start and end angle.
  virtual void arc(double* a, bool pieceFrame) const {
    (void)pieceFrame;
    point(a);
  }
  // Up and baseline directions of a piece (four reals).
  virtual void directions(double*) const {}
  bool symbol = true;       // the arc-length symbol moves
  bool textCorners = true;  // the text corners move
  bool fixed = true;        // frame corners, piece positions and piece lines move
};

// Moves the elements of a geometry run of WORDS words. MOVE is one of the
// final transformations below, so that its calls bind directly.
template <class M>
void moveRun(const M& move, std::int32_t* run, std::int32_t words, bool pieceFrame) {
  std::int32_t at = 0;
  while (at + 2 <= words) {
    const std::int32_t kind = run[at], count = run[at + 1];
    if (kind == 0 || count < 0 || at + 2 + 2 * count > words) return;
    double* reals = reinterpret_cast<double*>(run + at + 2);
    if (kind == 1) {
      for (std::int32_t k = 0; k + 1 < count; k += 2) move.point(reals + k);
    } else if (kind == 2 && count == 5) {
      move.arc(reals, pieceFrame);
    } else {
      return;
    }
    at += 2 + 2 * count;
  }
}

bool hasArcSymbol() {
  const RunScalars& run = runScalars();
  return run.typeCode == 2 && (run.subtype == 2 || run.subtype == 3) && word(labelLine(), 16) == 2;
}

bool keepsTextCorners(std::int32_t type) { return type == 9 || (type >= 15 && type <= 19); }

template <class M>
void moveLabel(const M& move) {
  const RunScalars& run = runScalars();
  SessionContext& session = sessionContext();
  if (move.symbol && hasArcSymbol())
    move.arc(reinterpret_cast<double*>(workStore().at(kArcSymbolWord)), false);
  if (session.display.sgomme == 2) moveRun(move, workStore().at(kBlankingWord), kBlankingWords, false);
  // The four corners lie one after the other, two reals each.
  double* const corners = frameCorner(1);
  if (move.fixed) {
    for (int k = 0; k < 4; ++k) move.point(corners + 2 * k);
  }
  static constexpr int kOutline[4] = {1, 3, 4, 2};
  for (int k = 0; k < 4; ++k) {
    const double* corner = corners + 2 * (kOutline[k] - 1);
    session.placedCorners[k].x = corner[0];
    session.placedCorners[k].y = corner[1];
  }
  if (move.textCorners && keepsTextCorners(run.typeCode))
    for (Point2& p : session.textCorners) move.point(&p.x);
  const std::int32_t g = groups();
  // The piece records and the metric tables are found once for the loop:
  // the moves write only positions, lines and frames, which lie in tables
  // of their own, and no move takes or gives back an area.
  const PieceRecords pieces;
  std::int32_t* const metrics = metricArea();
  double* const positions = reinterpret_cast<double*>(metrics + run.positionRecords);
  double* const bars = reinterpret_cast<double*>(metrics + run.fractionBars);
  double* const pieceLines = reinterpret_cast<double*>(metrics + run.pieceLines);
  std::int32_t* const pieceFrames = metrics + run.pieceFrames;
  for (std::int32_t i = 1; i <= g; ++i) {
    const std::int32_t* record = pieces[i];
    const std::int32_t c = word(record, 2);
    double* pos = positions + (i - 1) * (kPositionWords / 2);
    if (c == kFractionBar) {
      double* bar = bars + (i - 1) * (kFractionBarWords / 2);
      move.point(bar);
      move.point(bar + 2);
      if (move.fixed) move.point(pos);
      continue;
    }
    if (move.fixed) {
      move.point(pos);
      double* lines = pieceLines + (i - 1) * (kPieceLineWords / 2);
      for (int k = 0; k < 3; ++k) {
        if (word(record, 14 + k) != 2) continue;
        move.point(lines + 4 * k);
        move.point(lines + 4 * k + 2);
      }
    }
    if (word(record, 7) != 0) moveRun(move, pieceFrames + (i - 1) * kPieceFrameWords, kPieceFrameWords, true);
    if (!isStackClass(c)) move.directions(pos + 2);
  }
}

struct Translation final : Move {
  // A translation moves all of the label: its flags are constants, so that
  // moveLabel tests none of them for it.
  static constexpr bool symbol = true, textCorners = true, fixed = true;
  double dx, dy;
  Translation(double x, double y) : dx(x), dy(y) {}
  void point(double* p) const override {
    p[0] += dx;
    p[1] += dy;
  }
};

void turn(double* v, double c, double s) {
  const double x = v[0], y = v[1];
  v[0] = c * x - s * y;
  v[1] = s * x + c * y;
}

struct Rotation final : Move {
  double cx, cy, t, c, s;
  Rotation(const double* centre, double angle)
      : cx(centre[0]), cy(centre[1]), t(angle), c(std::cos(angle)), s(std::sin(angle)) {}
  void point(double* p) const override {
    double v[2] = {p[0] - cx, p[1] - cy};
    turn(v, c, s);
    p[0] = cx + v[0];
    p[1] = cy + v[1];
  }
  void arc(double* a, bool pieceFrame) const override {
    point(a);
    a[3] += t;
    a[4] += t;
    if (!pieceFrame) return;
    // The angle of smaller size is brought below a whole turn and the other
    // follows, so the span is kept.
    const int k = std::fabs(a[3]) <= std::fabs(a[4]) ? 3 : 4;
    if (std::fabs(a[k]) >= 2 * kPi) {
      const double reduced = std::fmod(a[k], 2 * kPi);
      const double by = reduced - a[k];
      a[3] += by;
      a[4] += by;
    }
  }
  void directions(double* d) const override {
    turn(d, c, s);
    turn(d + 2, c, s);
  }
};

struct Mirror final : Move {
  double a[2], b[2];
  bool flag1, flag2, reverse;
  Mirror(const double* p, const double* q, bool f1, bool f2)
      : a{p[0], p[1]}, b{q[0], q[1]}, flag1(f1), flag2(f2),
        reverse(placementContext().matrixSet == 1) {
    symbol = false;
    textCorners = false;
  }
  void point(double* p) const override {
    double out[2];
    tcvosl(a, b, p, out);
    p[0] = out[0];
    p[1] = out[1];
  }
  void arc(double* r, bool) const override {
    point(r);
    if (flag2) {
      r[3] += kPi;
      r[4] += kPi;
    }
  }
  void directions(double* d) const override {
    if (!reverse) return;
    if (flag1) d[0] = -d[0], d[1] = -d[1];
    if (flag2) d[2] = -d[2], d[3] = -d[3];
  }
};

void rotate(const double* centre, double angle, bool upsideDown) {
  Rotation turnBy(centre, angle);
  const std::int32_t type = runScalars().typeCode;
  if (upsideDown && (type == 16 || type == 17)) turnBy.fixed = false;
  moveLabel(turnBy);
}

bool contextOdd() {
  const std::int32_t read = 1;
  std::uint8_t flag = 0;
  tcvcor2(&read, &flag);
  return (flag & 1) != 0;
}

void middle(const double* p, const double* q, double* out) {
  out[0] = (p[0] + q[0]) / 2;
  out[1] = (p[1] + q[1]) / 2;
}

}  // namespace

namespace kor::vis::layout {

void moveLabelToAnchor(const double* keptBox) KOR_ENTRY {
  const RunScalars& run = runScalars();
  SessionContext& session = sessionContext();
  const std::int32_t* line = labelLine();
  const double anchor[2] = {real(line, 3), real(line, 5)};
  std::int32_t k = word(line, 11);
  // An anchor code outside 1 to 9 places the label's middle.
  if (k < 1 || k > 9) k = 5;
  const double t = real(line, 19);
  double w = 0, h = 0, tl[2] = {0, 0}, br[2] = {0, 0};
  const std::int32_t type = run.typeCode;
  if (type == 7 || (type >= 10 && type <= 14)) {
    w = run.boxMaxX - run.boxMinX;
    h = run.boxMaxY - run.boxMinY;
    tl[0] = frameCorner(1)[0], tl[1] = frameCorner(1)[1];
    br[0] = frameCorner(4)[0], br[1] = frameCorner(4)[1];
  } else if (keepsTextCorners(type)) {
    tcvlli(&w, &h, tl, br);
  } else if (keptBox != nullptr) {
    w = keptBox[0], h = keptBox[1];
    tl[0] = keptBox[2], tl[1] = keptBox[3];
    br[0] = keptBox[4], br[1] = keptBox[5];
  } else {
    tcvllc(&w, &h, tl, br);
  }
  session.textCorners[0] = session.textCorners[1] = Point2{tl[0], tl[1]};
  session.textCorners[2] = session.textCorners[3] = Point2{br[0], br[1]};
  const double dx = anchor[0] + ((k - 1) / 3 - 1) * w * -0.5 - (tl[0] + br[0]) / 2;
  const double dy = anchor[1] + (1 - (k - 1) % 3) * h * -0.5 - (tl[1] + br[1]) / 2;
  tcvltr(&dx, &dy);
  double* extents = session.labelExtents;
  extents[2] += dx, extents[3] += dy, extents[4] += dx, extents[5] += dy;
  if (std::fabs(t) > syrcom::tolerance(kAngleTolerance)) {
    tcvlro(anchor, &t);
    Rotation turnBy(anchor, t);
    turnBy.point(extents + 2);
    turnBy.point(extents + 4);
  }
} KOR_ENTRY_END_VOID

}  // namespace kor::vis::layout

extern "C" {

KOR_API void tcvmlp() KOR_ENTRY {
  const RunScalars& run = runScalars();
  const double corners[4][2] = {{run.boxMinX, run.boxMaxY},
                                {run.boxMinX, run.boxMinY},
                                {run.boxMaxX, run.boxMaxY},
                                {run.boxMaxX, run.boxMinY}};
  double* const frame = frameCorner(1);
  for (int k = 0; k < 4; ++k) {
    frame[2 * k] = corners[k][0];
    frame[2 * k + 1] = corners[k][1];
  }
} KOR_ENTRY_END_VOID

KOR_API void tcvltr(const double* dx, const double* dy) KOR_ENTRY {
  moveLabel(Translation(*dx, *dy));
} KOR_ENTRY_END_VOID

KOR_API void tcvlro(const double* centre, const double* angle) KOR_ENTRY {
  rotate(centre, *angle, false);
} KOR_ENTRY_END_VOID

KOR_API void tcvlr1(const double* centre, const double* angle) KOR_ENTRY {
  rotate(centre, *angle, true);
} KOR_ENTRY_END_VOID

KOR_API void tcvlsy(const double* point1, const double* point2, const std::uint8_t* flag1,
                    const std::uint8_t* flag2) KOR_ENTRY {
  moveLabel(Mirror(point1, point2, (*flag1 & 1) != 0, (*flag2 & 1) != 0));
} KOR_ENTRY_END_VOID

KOR_API void tcvmlt() KOR_ENTRY { kor::vis::layout::moveLabelToAnchor(nullptr); } KOR_ENTRY_END_VOID

KOR_API void tcvmir(const std::uint8_t* flag1, const std::uint8_t* flag2) KOR_ENTRY {
  SessionContext& session = sessionContext();
  const bool f1 = (*flag1 & 1) != 0, f2 = (*flag2 & 1) != 0;
  session.mirrorResults[0] = f1 ? 1 : 0;
  session.mirrorResults[1] = f2 ? 1 : 0;
  if (!f1 && !f2) return;
  const bool linked = session.mirrorKeptFlag != 0;
  const bool odd = linked && contextOdd();
  const Point2* link = session.linkPoints;
  const double off[2] = {session.linkOffset.x, session.linkOffset.y};
  // Middle of link points I and J (from 1), moved by the link offset.
  auto linkMiddle = [&](int i, int j, double* out) {
    middle(&link[i - 1].x, &link[j - 1].x, out);
    out[0] += off[0];
    out[1] += off[1];
  };
  if (f1 && f2) {
    double centre[2];
    if (!linked) {
      middle(frameCorner(1), frameCorner(4), centre);
    } else if (odd) {
      linkMiddle(1, 3, centre);
      session.mirrorCentre = Point2{centre[0], centre[1]};
    } else {
      centre[0] = session.mirrorCentre.x;
      centre[1] = session.mirrorCentre.y;
    }
    const double pi = kPi;
    tcvlro(centre, &pi);
    return;
  }
  double p[2], q[2];
  const std::uint8_t one = 1, none = 0;
  if (!linked) {
    if (f1) {
      middle(frameCorner(1), frameCorner(2), p);
      middle(frameCorner(3), frameCorner(4), q);
    } else {
      middle(frameCorner(1), frameCorner(3), p);
      middle(frameCorner(2), frameCorner(4), q);
    }
  } else if (odd) {
    if (f1) {
      linkMiddle(1, 2, p);
      linkMiddle(3, 4, q);
    } else {
      linkMiddle(1, 4, p);
      linkMiddle(3, 2, q);
    }
    session.mirrorFrame[0] = p[0], session.mirrorFrame[1] = p[1];
    session.mirrorFrame[2] = q[0], session.mirrorFrame[3] = q[1];
  } else {
    const Point2* frame = f1 ? session.mirrorAxisA : session.mirrorAxisB;
    p[0] = frame[0].x, p[1] = frame[0].y;
    q[0] = frame[1].x, q[1] = frame[1].y;
  }
  tcvlsy(p, q, f1 ? &one : &none, f2 ? &one : &none);
} KOR_ENTRY_END_VOID

}  // extern "C"
