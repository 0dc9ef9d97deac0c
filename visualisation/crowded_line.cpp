// A crowded dimension line: the tests that find the line too short for its
// terminators, the label beyond an end or near a symbol, and the two
// rearrangements, the terminators turned outside with the line prolonged
// beyond them, and the label moved beside the line with the line redrawn up
// to it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "common/common.h"
#include "common/entry.h"
#include "common/failure_report.h"
#include "common/work_area.h"
#include "geometry/geometry.h"
#include "host/syrcom.h"
#include "host/syrend.h"
#include "visualisation/dimension_line_records.h"
#include "visualisation/label_layout.h"
#include "visualisation/terminator_symbols.h"
#include "visualisation/visualisation.h"

namespace {

using namespace kor::vis;
using namespace kor::vis::dimline;
using kor::kFamilyVisualisation;

constexpr std::int32_t kSwitchOn = 2;
constexpr std::int32_t kAreaRefused = 1;
constexpr std::int32_t kCopyRefused = 2;
constexpr std::int32_t kLayoutFailed = 131;
constexpr std::int32_t kKeepCodeLevel = 27;
constexpr std::int32_t kStraight = 1, kArc = 2, kCurve = 3;
constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;

double zeroLength() { return syrcom::tolerance(1); }
double angleTolerance() { return syrcom::tolerance(4); }

// The smaller of two counts: the run's, taken without its sign, and the whole records that the
// descriptor's word count covers. Loops bounded by it stay inside the leader table even when the
// run claims more.
std::int32_t leaderCount() {
  return std::min(std::abs(runScalars().leaderCount), descriptor(kLeaderDescriptor).count / kLeaderWords);
}
std::int32_t* leaderRecord(std::int32_t position) {
  return recordTable(kLeaderDescriptor) + (position - 1) * kLeaderWords;
}

// The three lengths of the crowding tests, as the reference geometry gives
// them (already scaled): the minimum free length between the symbols, the
// margin of the label beside the line and the margin of a label near a
// symbol.
double minimumFreeLength() { return sessionContext().reference.sdimin; }
double besideMargin() { return sessionContext().reference.smajor; }
double overlapMargin() { return sessionContext().reference.sdilis; }

// The label frame before placement in outline order c1, c3, c4, c2, grown
// by D on every side.
void grownFrame(double d, double out[8]) {
  double box[8];
  const int order[4] = {1, 3, 4, 2};
  for (int k = 0; k < 4; ++k) {
    const double* c = layout::frameCorner(order[k]);
    box[2 * k] = c[0];
    box[2 * k + 1] = c[1];
  }
  tcvogp(box, &d, out);
}

void setPlacedCorners(const double box[8]) {
  for (int k = 0; k < 4; ++k) sessionContext().placedCorners[k] = {box[2 * k], box[2 * k + 1]};
}

// Type 3 is angular whatever its trace, while type 2 is so only when the component runs along an
// arc. The crowding and symbol tests measure such a line around its first point.
bool angularLine(const Component& c) {
  const std::int32_t t = runScalars().typeCode;
  return t == 3 || (t == 2 && c.trace == kArc);
}

// Angles of the two ends around the first point in [0, 2 pi).
void endAngles(const Component& c, double& a1, double& a2, double& r) {
  auto angle = [&](Point2 p) {
    // atan2 answers in (-pi, pi], so a negative angle gets a full turn: -pi/2 becomes 3 pi/2.
    const double a = std::atan2(p.y - c.first.y, p.x - c.first.x);
    return a < 0 ? a + kTwoPi : a;
  };
  a1 = angle(c.end1);
  a2 = angle(c.end2);
  r = std::hypot(c.end1.x - c.first.x, c.end1.y - c.first.y);
}

// Heads the current component: the first line component, with the end
// values of the head record that a rebuild reads.
void loadFirstComponent() {
  const Component c = readComponent(componentRecord(1));
  Geometry& g = geometry();
  g.type = c.type;
  g.trace = c.trace;
  g.first = c.first;
  g.end1 = c.end1;
  g.end2 = c.end2;
}

// The two symbol code sets differ: 4 and 21 count only with the label beside the line, 31 only
// with the terminators outside. tcvras uses this one, tcvrar the next.
bool continuousBeside(std::int32_t code) {
  return code == 4 || code == 21 || code == 32 || code == 41 || code == 42;
}
bool continuousOutside(std::int32_t code) { return code == 31 || code == 32 || code == 41 || code == 42; }

// Turns a leader's symbol to point the other way: its direction by pi and,
// unless its first run is a circle, every point of that run reflected
// through the symbol position.
void turnOutside(std::int32_t position) {
  std::int32_t* r = leaderRecord(position);
  putReal(r + 8, realAt(r + 8) + kPi);
  // A leader beyond the symbol table has no run to reflect, so only its direction changes.
  if (position > descriptor(19).count) return;
  std::int32_t* symbol = recordTable(19) + (position - 1) * kSymbolWords;
  if (symbol[0] != 1) return;
  const double px = realAt(r + 10), py = realAt(r + 12);
  // Points of the run that lie inside the record.
  const std::int32_t reals = std::clamp(symbol[1], 0, (kSymbolWords - 2) / 2) / 2 * 2;
  // K counts reals while the record counts words, so a point starts at word 2 + 2k: the second
  // point, k = 2, is at words 6 to 9. A symbol at x = 10 sends a point at x = 13 to 7.
  for (std::int32_t k = 0; k + 1 < reals; k += 2) {
    std::int32_t* x = symbol + 2 + 2 * k;
    putReal(x, 2 * px - realAt(x));
    putReal(x + 2, 2 * py - realAt(x + 2));
  }
}

std::int32_t fail(std::int32_t* status, std::int32_t code, const char* message) {
  return kor::reportFailure(status, code, message, kFamilyVisualisation, code);
}

// Rebuilds the current component (record I of the N components) with the
// line's dispatcher: its pieces replace its old ones in the segment or arc
// table, the pieces of the components after it saved and copied back after
// the new ones.
std::int32_t rebuild(const std::int32_t* element, std::int32_t i, std::int32_t n, std::int32_t* status) {
  const bool straight = geometry().trace == kStraight;
  // The counts of the records: pieces before the component, its own and
  // those after it must lie within the table.
  std::int64_t before = 0, after = 0, old = 0;
  bool sound = true;
  // The table holds the pieces of the components one after another, so sums of the counts give
  // positions. With counts 2, 1, 2 and I = 2, two pieces lie before, one is replaced and two
  // follow.
  for (std::int32_t k = 1; k <= n; ++k) {
    const Component c = readComponent(componentRecord(k));
    const std::int64_t pieces = straight ? c.segments : c.arcs;
    sound = sound && pieces >= 0;
    if (k < i) before += pieces;
    if (k == i) old = pieces;
    if (k > i) after += pieces;
  }
  const std::int32_t reals = straight ? kSegmentReals : kArcReals;
  const std::int32_t capacity = descriptor(straight ? kSegmentDescriptor : kArcDescriptor).count;
  if (!sound || before + old + after > capacity)
    return fail(status, kor::kCalleeFailed, "TABLE DES PIECES INCORRECTE");
  double* table = straight ? segmentRecord(1) : arcRecord(1);

  static double fixed[kArcReals];
  kor::WorkArea saved(fixed, reals, kor::WorkArea::kWords64);
  if (!saved.reserve(static_cast<std::int32_t>(std::max<std::int64_t>(after, 1)) * reals))
    return fail(status, kAreaRefused, "ERREUR ALTES");
  const std::int32_t afterBytes = static_cast<std::int32_t>(after) * reals * 8;
  const std::int64_t oldPieces = old;
  // The following pieces are set aside because the new pieces may be more or fewer than the old
  // ones. With one piece before, one old, two after and two made, the pieces at records 3 and 4
  // move to 4 and 5.
  if (after > 0 && crccop(table + static_cast<std::ptrdiff_t>(before + oldPieces) * reals, &afterBytes,
                          saved.data()) != 0)
    return fail(status, kCopyRefused, "ERREUR CRCCOP TCVRAR");

  static constexpr const char* kNames[3] = {"tcvc1p", "tcvc2p", "tcvc3p"};
  using Dispatcher = std::int32_t (*)(const std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, double*,
                                      double*, double*, std::int32_t*) noexcept;
  // Indexed by N - 1, so N must be 1 to 3. tcvrar ensures that: it clamps the count and calls only
  // when some component was chosen.
  static constexpr Dispatcher kDispatchers[3] = {tcvc1p, tcvc2p, tcvc3p};
  double segments[2 * kSegmentReals] = {}, arcs[2 * kArcReals] = {};
  std::int32_t ns = 0, na = 0, nc = 0, step = 0;
  const std::int32_t result = kDispatchers[n - 1](element, &ns, &na, &nc, segments, arcs, realTable(), &step);
  const std::int32_t made = straight ? ns : na;
  // The dispatcher wrote its pieces into local slots, so a refused result leaves the piece table
  // as it was. Refused are a failure, counts beyond the slots, a total beyond the table and any
  // piece of the other kind, which would have no place in the chosen table.
  if (result != 0 || step != 0 || ns < 0 || na < 0 || nc < 0 || ns > 2 || na > 2 || nc > 1 ||
      before + made + after > capacity || (straight ? na : ns) != 0) {
    *status = step;
    return kor::reportCalleeFailure(status, kor::kKeepStatus, kNames[n - 1], kFamilyVisualisation, step);
  }
  std::memcpy(table + static_cast<std::ptrdiff_t>(before) * reals, straight ? segments : arcs,
              sizeof(double) * static_cast<std::size_t>(made * reals));
  if (after > 0 &&
      crccop(saved.data(), &afterBytes, table + static_cast<std::ptrdiff_t>(before + made) * reals) != 0)
    return fail(status, kCopyRefused, "ERREUR CRCCOP TCVRAR");
  std::int32_t* record = componentRecord(i);
  layout::setWord(record, 20, ns);
  layout::setWord(record, 21, na);
  layout::setWord(record, 22, nc);
  counter(straight ? kSegmentsWritten : kArcsWritten) = static_cast<std::int32_t>(before + made + after);
  return 0;
}

}  // namespace

extern "C" {

// Looks up the first record of a leader and turns its size into the length its symbol takes on the
// line. A size of 4 gives 4 for codes 1 to 4, 1 for 5 and 13, 2 for 6 to 12 and 8 for 14. When no
// record matches, no output is written, so callers set theirs to zero beforehand.
KOR_API void tcvrgs(const std::int32_t* leader, double* length, std::int32_t* code,
                    std::int32_t* position) KOR_ENTRY {
  const std::int32_t l = leaderCount();
  for (std::int32_t p = 1; p <= l; ++p) {
    const std::int32_t* r = leaderRecord(p);
    if (r[0] != *leader) continue;
    const std::int32_t c = std::abs(r[2]);
    const double s = realAt(r + 6);
    *code = c;
    *position = p;
    if (c == 0) *length = 0;
    else if (c <= 4) *length = s;
    else if (c == 5 || c == 13) *length = s / 4;
    else if (c <= 12) *length = s / 2;
    else if (c == 14) *length = 2 * s;
    return;
  }
} KOR_ENTRY_END_VOID

KOR_API void tcvrss(const double* minimumFree, std::int32_t* result, std::int32_t* positions) KOR_ENTRY {
  double l[2] = {0, 0};
  std::int32_t codes[2] = {0, 0};
  positions[0] = positions[1] = 0;
  for (std::int32_t e = 1; e <= 2; ++e) tcvrgs(&e, &l[e - 1], &codes[e - 1], &positions[e - 1]);
  *result = 1;
  const Component c = readComponent(componentRecord(1));
  const std::int32_t t = runScalars().typeCode;
  double d = 0;
  if (t == 3 || (t == 2 && c.trace == kArc)) {
    double a1 = 0, a2 = 0, r = 0;
    endAngles(c, a1, a2, r);
    const double tol = angleTolerance();
    // Both ends at angle 0: a full circle, never crowded.
    if (a1 <= tol && (std::fabs(a2 - kTwoPi) <= tol || a2 <= tol)) return;
    // An arc through angle 0 has its second end brought one turn forward: ends at 6.0 and 0.3
    // become 6.0 and 6.583, a span of 0.583, or 5.83 at radius 10.
    if (a1 > a2) a2 += kTwoPi;
    d = (a2 - a1) * r;
  } else {
    // A curve is measured along its chord: the host gives no curve length
    // here.
    d = std::hypot(c.end2.x - c.end1.x, c.end2.y - c.end1.y);
  }
  // Equality counts as crowded: with symbols of 3 each and a minimum of 2, a line of 8 is too
  // short and one of 8.1 is not.
  if (d <= l[0] + l[1] + *minimumFree) *result = 2;
} KOR_ENTRY_END_VOID

KOR_API void tcvrda(const double* margin, std::int32_t* result) KOR_ENTRY {
  double grown[8];
  grownFrame(*margin, grown);
  // The grown frame is put into the shared session state only around the call of tcvtc1; the
  // corners without margin replace it before returning, so that later steps do not work with the
  // enlarged frame.
  setPlacedCorners(grown);
  std::int32_t kase = 0;
  tcvtc1(&kase);
  *result = kase > 0 ? 2 : 1;
  double plain[8];
  const int order[4] = {1, 3, 4, 2};
  for (int k = 0; k < 4; ++k) {
    const double* c = layout::frameCorner(order[k]);
    plain[2 * k] = c[0];
    plain[2 * k + 1] = c[1];
  }
  setPlacedCorners(plain);
} KOR_ENTRY_END_VOID

KOR_API void tcvrls(const double* margin, std::int32_t* result) KOR_ENTRY {
  *result = 1;
  double g[8];
  grownFrame(*margin, g);
  const Component c = readComponent(componentRecord(1));
  const bool angular = angularLine(c);
  double r = 0;
  if (angular) {
    r = std::hypot(c.end1.x - c.first.x, c.end1.y - c.first.y);
    // An angular line without a radius has no normal at its ends, so the test answers 2, as for
    // one end hit, before the loop divides by the radius.
    if (r <= zeroLength()) {
      *result = 2;
      return;
    }
  }
  for (std::int32_t e = 1; e <= 2; ++e) {
    const Point2 s = e == 1 ? c.end1 : c.end2;
    const double sign = e == 1 ? 1.0 : -1.0;
    double l = 0;
    std::int32_t code = 0, position = 0;
    tcvrgs(&e, &l, &code, &position);
    double t[2] = {0, 0}, n[2] = {0, 0};
    if (angular || c.trace == kArc) {
      n[0] = (s.x - c.first.x) / r;
      n[1] = (s.y - c.first.y) / r;
      t[0] = -n[1];
      t[1] = n[0];
    } else if (c.trace == kCurve) {
      const double a = curveReal(e == 1 ? 1 : 2);
      t[0] = std::cos(a);
      t[1] = std::sin(a);
      n[0] = -t[1];
      n[1] = t[0];
    } else {
      const double dx = c.end2.x - c.end1.x, dy = c.end2.y - c.end1.y, d = std::hypot(dx, dy);
      if (d > 0) {
        t[0] = dx / d;
        t[1] = dy / d;
      }
      n[0] = -t[1];
      n[1] = t[0];
    }
    // The sign steps forward along the direction at end 1 and back at end 2, by the symbol length;
    // the test stroke then reaches 10 units from there against the normal. End 1 at (0, 0), a
    // symbol of 3 and direction (1, 0) give a stroke from (3, -10) to (3, 0).
    const double q2[2] = {s.x + sign * l * t[0], s.y + sign * l * t[1]};
    const double q1[2] = {q2[0] - 10 * n[0], q2[1] - 10 * n[1]};
    std::int32_t answer = 0;
    tcvoin(q1, q2, g, &answer);
    // The result starts at 1 and grows per end hit, so 2 means one end and 3 both, which is how
    // tcvrsl reads it.
    if (answer == 1) *result += 1;
  }
} KOR_ENTRY_END_VOID

KOR_API std::int32_t tcvras(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  // Head values go into the shared geometry first, since the builders called below are handed only
  // the element and output slots. Here only kind 2 prolongs an end, and the selector picks the
  // length: 1 the first, 2 the second, any other none.
  const Head head = readHead(headRecord());
  Geometry& g = geometry();
  g.end1Prolonged = head.kinds[0] == 2;
  g.end2Prolonged = head.kinds[1] == 2;
  g.end1Prolongation = g.end2Prolongation = 0;
  auto selected = [&](std::int32_t e) {
    const std::int32_t s = head.selectors[e];
    return s == 1 ? head.lengths[0] : s == 2 ? head.lengths[1] : 0.0;
  };
  if (g.end1Prolonged) g.end1Prolongation = selected(0);
  if (g.end2Prolonged) g.end2Prolongation = selected(1);
  g.gap = head.gap;
  g.reachMode = head.reachMode == 2;
  g.continuous = continuousBeside(head.symbolCode);
  loadFirstComponent();

  RunScalars& run = runScalars();
  const double extent[2] = {run.boxMaxX - run.boxMinX, run.boxMaxY - run.boxMinY};
  std::int32_t code = 0, side = 0, step = 0;
  double point[2] = {}, angle = 0;
  if (tcbgsl(element, extent, &code, point, &angle, &side, &step) != 0 || step != 0) {
    *status = step;
    return kor::reportFailure(status, kLayoutFailed, "ERREUR TCBGSL", kFamilyVisualisation, kLayoutFailed,
                              {kor::errInt("IER", step)});
  }
  std::int32_t* line = layout::labelLine();
  // The label moves by the difference between the point just found and the position its line
  // record holds, and the session's label extents get the same shift, so the two stay in step.
  const double dx = point[0] - layout::real(line, 3), dy = point[1] - layout::real(line, 5);
  tcvltr(&dx, &dy);
  double* extents = sessionContext().labelExtents;
  for (int k = 0; k < 2; ++k) {
    extents[2 * k] += dx;
    extents[2 * k + 1] += dy;
  }
  const double turn = angle - layout::real(line, 19);
  // The turn comes after the shift because it goes about the new point. With the point (10, 5) and
  // a quarter turn, an extent corner at (12, 5) goes to (10, 7). A turn below the tolerance is
  // left out.
  if (std::fabs(turn) >= angleTolerance()) {
    tcvlro(point, &turn);
    const double co = std::cos(turn), si = std::sin(turn);
    for (int k = 0; k < 2; ++k) {
      const double x = extents[2 * k] - point[0], y = extents[2 * k + 1] - point[1];
      extents[2 * k] = point[0] + co * x - si * y;
      extents[2 * k + 1] = point[1] + si * x + co * y;
    }
  }

  std::int32_t ns = 0, na = 0, nc = 0;
  step = 0;
  const std::int32_t capacity[2] = {descriptor(kSegmentDescriptor).count, descriptor(kArcDescriptor).count};
  double segments[2 * kSegmentReals] = {}, arcs[2 * kArcReals] = {};
  const std::int32_t built = side == 1 ? tcvc11(element, &ns, &na, &nc, segments, arcs, realTable(), &step)
                                       : tcvc12(element, &ns, &na, &nc, segments, arcs, realTable(), &step);
  if (built != 0 || step != 0 || ns < 0 || na < 0 || nc < 0 || ns > std::min(2, capacity[0]) || na > std::min(2, capacity[1]) ||
      nc > 1) {
    *status = step;
    return kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCVC11 OU C12", kFamilyVisualisation,
                              kor::kCalleeFailed, {kor::errInt("IER", step)});
  }
  if (ns > 0) std::memcpy(segmentRecord(1), segments, sizeof(double) * kSegmentReals * static_cast<std::size_t>(ns));
  if (na > 0) std::memcpy(arcRecord(1), arcs, sizeof(double) * kArcReals * static_cast<std::size_t>(na));
  if (g.trace == kStraight) layout::setWord(componentRecord(1), 20, ns);
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcvrar(const std::int32_t* element, const std::int32_t* positions,
                            std::int32_t* status) KOR_ENTRY {
  *status = 0;
  const RunScalars& run = runScalars();
  const bool keepCodes = run.dataLevel >= kKeepCodeLevel;
  std::int32_t kept[2] = {0, 0};
  for (std::int32_t e = 0; e < 2; ++e) {
    const std::int32_t p = positions[e];
    // A leader that the table does not hold is not turned.
    if (p < 1 || p > leaderCount()) continue;
    if (keepCodes) kept[e] = std::abs(leaderRecord(p)[2]);
    turnOutside(p);
  }

  std::int32_t* headWords = headRecord();
  layout::setWord(headWords, 3, 1);
  layout::setWord(headWords, 4, 1);
  const Head head = readHead(headWords);
  Geometry& g = geometry();
  g.reachMode = head.reachMode == 2;
  g.end1Prolonged = head.kinds[0] == 2;
  g.end2Prolonged = head.kinds[1] == 2;
  if (keepCodes) {
    // With kept codes, an end whose symbol has code 0 or 5 to 13 loses its prolongation. An end
    // without a leader keeps the preset 0 and loses it as well.
    const auto losesProlongation = [](std::int32_t code) { return code == 0 || (code >= 5 && code <= 13); };
    if (losesProlongation(kept[0])) g.end1Prolonged = false;
    if (losesProlongation(kept[1])) g.end2Prolonged = false;
  }
  g.end1Prolongation = g.end1Prolonged ? head.lengths[0] : 0.0;
  g.end2Prolongation = g.end2Prolonged ? head.lengths[0] : 0.0;
  g.gap = head.gap;
  g.defaultProlongation = head.defaultProlongation;
  g.continuous = continuousOutside(head.symbolCode);
  g.leader = workStore().word(kPositionSettingsWord + 6) == 2;

  const std::int32_t n = std::clamp(workStore().word(kPositionSettingsWord), 0, kMaxComponents);
  std::int32_t chosen = 0;
  // The last type 1 component wins when there are several. Without one the call succeeds with the
  // symbols turned and the line left alone.
  for (std::int32_t i = 1; i <= n; ++i)
    if (readComponent(componentRecord(i)).type == 1) chosen = i;
  if (chosen == 0) return 0;
  const Component c = readComponent(componentRecord(chosen));
  g.type = 1;
  g.trace = c.trace;
  g.first = c.first;
  g.end1 = c.end1;
  g.end2 = c.end2;
  // A component along a curve is not rebuilt: its symbols are turned and its geometry loaded, but
  // its pieces stay.
  if (c.trace == kCurve) return 0;
  return rebuild(element, chosen, n, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcvrsl(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  // Runs the tests that the two display switches allow, then the rearrangements. A switch that is
  // off leaves its finding false, and with both off the call changes no geometry and returns 0.
  const SessionContext& session = sessionContext();
  const bool outsideOn = session.display.switchB == kSwitchOn;
  const bool besideOn = session.display.switchA == kSwitchOn;
  const std::int32_t mode = session.reference.sprior;
  bool crowded = false, beside = false;
  std::int32_t positions[2] = {0, 0};
  if (outsideOn) {
    std::int32_t r = 1;
    const double free = minimumFreeLength();
    tcvrss(&free, &r, positions);
    crowded = r == 2;
  }
  if (besideOn) {
    std::int32_t r = 1;
    const double margin = besideMargin();
    tcvrda(&margin, &r);
    beside = r == 2;
  }
  bool nearBoth = false, nearAny = false;
  if (((outsideOn && crowded) || (besideOn && beside)) && workStore().word(kPositionSettingsWord) == 1) {
    std::int32_t r = 1;
    const double margin = overlapMargin();
    tcvrls(&margin, &r);
    nearBoth = r == 3;
    nearAny = r == 2 || r == 3;
  }
  std::int32_t step = 0;
  if (besideOn && (beside || (mode == 1 && nearAny && !crowded))) {
    if (tcvras(element, &step) != 0 || step != 0) {
      *status = step;
      return kor::reportCalleeFailure(status, kor::kKeepStatus, "tcvras", kFamilyVisualisation, step);
    }
  }
  const bool outside = mode == 2 ? crowded || (nearBoth && !beside) : crowded;
  // Both rearrangements can run in one call. The outside one comes second and sets the shared
  // prolongation, gap and continuity values anew, so those tcvras left do not carry over. The
  // positions come from tcvrss, which has run whenever this switch is on.
  if (outside && outsideOn) {
    step = 0;
    if (tcvrar(element, positions, &step) != 0 || step != 0) {
      *status = step;
      return kor::reportCalleeFailure(status, kor::kKeepStatus, "tcvrar", kFamilyVisualisation, step);
    }
  }
  return 0;
} KOR_ENTRY_END

}  // extern "C"
