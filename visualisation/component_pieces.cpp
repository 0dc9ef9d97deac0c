// The geometry of the dimension-line component builders: pieces from the
// end lengths, the reach lengths of the ends that reach the label, the case
// of a component and the far end of a leader piece.
#include "visualisation/component_pieces.h"

#include <cmath>

#include "common/axis_trig.h"
#include "common/common.h"
#include "host/syrcom.h"
#include "visualisation/visualisation.h"

namespace kor::vis::pieces {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;
constexpr std::int32_t kSide1 = 1, kSide2 = 2;
// A curve end's reach point is looked for beyond a point this far out along
// its tangent.
constexpr double kCurveLookout = 10.0;

double zeroLength() { return syrcom::tolerance(1); }

double distance(const double* p, const double* q) { return kor::hypotOf(q[0] - p[0], q[1] - p[1]); }

bool coincide(const double* p, const double* q) {
  std::int32_t code = 0;
  tcvodf(p, q, &code);
  return code == 2;
}

// The point LENGTH from P along the angle.
void along(const double* p, double angle, double length, double* out) {
  double c = 1, s = 0;
  kor::cosSin(angle, c, s);
  out[0] = p[0] + length * c;
  out[1] = p[1] + length * s;
}

}  // namespace

void Pieces::addSegment(const double* a, const double* b) {
  double* s = segments[segmentCount++];
  s[0] = a[0];
  s[1] = a[1];
  s[2] = b[0];
  s[3] = b[1];
}

void Pieces::addArc(const double* centre, double radius, double from, double to) {
  double* a = arcs[arcCount++];
  a[0] = centre[0];
  a[1] = centre[1];
  a[2] = radius;
  a[3] = from;
  a[4] = to;
}

double angleAround(const double* centre, const double* p) {
  const double a = kor::atan2Of(p[1] - centre[1], p[0] - centre[0]);
  return a < 0 ? a + kTwoPi : a;
}

void straight(const double* end1, const double* end2, double l1, double l2, bool continuous,
              Pieces& out) {
  double u[2] = {};
  tcvovc(end1, end2, u);
  const double a[2] = {end1[0] - l1 * u[0], end1[1] - l1 * u[1]};
  const double b[2] = {end2[0] + l2 * u[0], end2[1] + l2 * u[1]};
  if (continuous) {
    out.addSegment(a, b);
    return;
  }
  if (l1 != 0) out.addSegment(a, end1);
  if (l2 != 0) out.addSegment(end2, b);
}

void arc(const double* centre, const double* end1, const double* end2, double l1, double l2,
         bool continuous, EqualEnds equal, Pieces& out) {
  const double r = distance(centre, end1);
  const double a1 = angleAround(centre, end1);
  double a2 = angleAround(centre, end2);
  if (equal == EqualEnds::FullTurn ? a2 <= a1 : a2 < a1) a2 += kTwoPi;
  // A radius within the zero-length tolerance turns no angle: dividing the
  // prolongations by it would not give one.
  double b1 = 0, b2 = 0;
  if (r > zeroLength()) {
    b1 = a1 - l1 / r;
    b2 = a2 + l2 / r;
  }
  if (continuous) {
    out.addArc(centre, r, b1, b2);
    return;
  }
  if (l1 != 0) out.addArc(centre, r, b1, a1);
  if (l2 != 0) out.addArc(centre, r, a2, b2);
}

void curve(const double* end1, const double* end2, double startTangent, double endTangent,
           double l1, double l2, bool continuous, Pieces& out) {
  double a[2] = {}, b[2] = {};
  along(end1, startTangent + kPi, l1, a);
  along(end2, endTangent, l2, b);
  if (l1 != 0) out.addSegment(a, end1);
  if (l2 != 0) out.addSegment(end2, b);
  out.curvePiece = continuous;
}

ReachLengths straightReach(const double* end1, const double* end2, bool reach1, bool reach2,
                           const ReachRule& rule) {
  ReachLengths r;
  // END reaches the label beyond it, seen from OTHER.
  auto reachOf = [&rule](const double* other, const double* end, bool* crossed) {
    double e[2] = {};
    if (rule.diagonal) {
      std::uint8_t found = 0;
      tcvqqt(rule.frame, other, end, &found, e);
      if ((found & 1) != 0) {
        *crossed = true;
        return distance(e, end);
      }
    }
    tcvpel(other, end, rule.frame, e);
    return distance(e, end) + rule.gap;
  };
  bool crossed = false;
  if (reach1) r.r1 = reachOf(end2, end1, &crossed);
  // Both ends on the one line: a diagonal crossing found for end 1 serves
  // it, and end 2 stays where it is.
  if (reach2) r.r2 = crossed ? 0.0 : reachOf(end1, end2, &crossed);
  return r;
}

ReachLengths arcReach(const double* centre, const double* end1, const double* end2, bool reach1,
                      bool reach2, const ReachRule& rule) {
  ReachLengths r;
  const double radius = distance(centre, end1);
  double a1 = angleAround(centre, end1);
  double a2 = angleAround(centre, end2);
  if (a2 < a1) a2 += kTwoPi;
  // One found flag for both searches: the gap goes with a reach length
  // unless the last search found its diagonal crossing.
  std::uint8_t found = 0;
  auto reachPoint = [&](std::int32_t side, double* e) {
    found = 0;
    if (rule.diagonal) tcvqqc(rule.frame, &side, &a1, &a2, &radius, end1, end2, centre, &found, e);
    if ((found & 1) == 0) tcvpec(centre, &side, end1, end2, rule.frame, e);
    return angleAround(centre, e);
  };
  double e[2] = {};
  if (reach1) {
    const double angle = reachPoint(kSide2, e);
    const double start = a1 < angle ? a1 + kTwoPi : a1;
    r.r1 = (start - angle) * radius;
  }
  if (reach2) {
    double angle = reachPoint(kSide1, e);
    if (angle < a2) angle += kTwoPi;
    r.r2 = (angle - a2) * radius;
  }
  if ((found & 1) == 0) {
    if (reach1) r.r1 += rule.gap;
    if (reach2) r.r2 += rule.gap;
  }
  return r;
}

ReachLengths curveReach(const double* end1, const double* end2, double startTangent,
                        double endTangent, bool reach1, bool reach2, const ReachRule& rule) {
  ReachLengths r;
  auto reachOf = [&rule](const double* end, double outward) {
    double q[2] = {}, e[2] = {};
    along(end, outward, kCurveLookout, q);
    tcvpel(end, q, rule.frame, e);
    return distance(e, end) + rule.gap;
  };
  if (reach1) r.r1 = reachOf(end1, startTangent + kPi);
  if (reach2) r.r2 = reachOf(end2, endTangent);
  return r;
}

std::int32_t componentCase(std::int32_t trace, const double* centre, const double* end1,
                           const double* end2, const double* frame) {
  if (trace == 3 || distance(end1, end2) <= zeroLength()) return 0;
  double e1[2] = {}, e2[2] = {};
  if (trace == 1) {
    tcvpel(end2, end1, frame, e1);
    tcvpel(end1, end2, frame, e2);
  } else if (trace == 2) {
    const std::int32_t side1 = kSide1, side2 = kSide2;
    tcvpec(centre, &side2, end1, end2, frame, e1);
    tcvpec(centre, &side1, end1, end2, frame, e2);
  } else {
    return 0;
  }
  return (coincide(e1, end1) ? 0 : 1) + (coincide(e2, end2) ? 0 : 2);
}

LeaderEnd leaderEnd(const double* end1, const double* end2, bool labelReach,
                    const ReachRule& rule) {
  LeaderEnd out;
  out.target[0] = end2[0];
  out.target[1] = end2[1];
  if (!labelReach) return out;
  double d[2] = {end2[0], end2[1]};
  const double* frame = rule.frame;
  const double middle[2] = {(frame[0] + frame[4]) / 2, (frame[1] + frame[5]) / 2};
  double foot[2] = {}, toEnd2[2] = {}, toFoot[2] = {};
  tcvopl(end1, end2, middle, foot);
  tcvovc(end1, end2, toEnd2);
  tcvovc(end1, foot, toFoot);
  if (!coincide(toEnd2, toFoot)) {
    // The label lies behind end 1: the piece turns about end 1.
    d[0] = 2 * end1[0] - end2[0];
    d[1] = 2 * end1[1] - end2[1];
    out.target[0] = d[0];
    out.target[1] = d[1];
    out.turned = true;
  }
  if (rule.diagonal) {
    std::uint8_t found = 0;
    double crossing[2] = {};
    tcvqq2(frame, end1, end2, &found, crossing);
    if ((found & 1) != 0) {
      out.target[0] = crossing[0];
      out.target[1] = crossing[1];
      return out;
    }
  }
  double e[2] = {}, u[2] = {};
  tcvp0l(end1, d, frame, e);
  tcvovc(end1, d, u);
  out.target[0] = e[0] + rule.gap * u[0];
  out.target[1] = e[1] + rule.gap * u[1];
  return out;
}

}  // namespace kor::vis::pieces
