// Placement computations of a label on the dimension line itself: at an end
// or the middle of a line or an arc (cases 1, 3, 11, 12 and 13), as a value
// along it (cases 7 and 8), and on a straight piece of a fictive-centre jog.
// On an arc the label point lies at the arc length of the gap from the
// attachment point, in the arc sense (1 counter-clockwise, 2 clockwise).
#include <cmath>

#include "common/common.h"
#include "common/entry.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "context/standard_parameter.h"
#include "context/standard_values.h"
#include "geometry/dimension_scratch.h"
#include "label/label.h"
#include "label/placement_steps.h"
#include "label/placement_support.h"

namespace {

namespace pl = kor::label::placement;
using kor::geom::DimensionScratch;
using kor::geom::dimensionScratch;

constexpr std::int32_t kFamily = kor::kFamilyBlockStore;
// With this value of angleReference the label turns with the dimension: the angle of the straight
// direction or of the clockwise tangent is added to the angle already there.
constexpr std::int32_t kAlongDimension = 3;

void set(double out[2], double x, double y) {
  out[0] = x;
  out[1] = y;
}
void copy(double out[2], const double in[2]) { set(out, in[0], in[1]); }
// A zero vector stays zero instead of being divided by its length, so a point lying on the centre
// gives a zero tangent and a zero radial direction.
void normalised(double v[2]) {
  const double n = std::hypot(v[0], v[1]);
  if (n > 0) set(v, v[0] / n, v[1] / n);
}
// The point at arc length s from P around the scratch's centre.
void alongArc(const double p[2], double s, std::int32_t sense, double out[2]) {
  tcvoca(dimensionScratch().centre, p, &s, &sense, out);
}
// The tangents at P of the circle around the centre: (P - C) turned by -90
// degrees (clockwise travel) and by +90 degrees (counter-clockwise).
void clockwiseTangent(const double p[2], double out[2]) {
  // With the centre at (0, 0) and P at (1, 0) this gives (0, -1); counterClockwiseTangent gives
  // (0, 1) for the same point.
  const double* c = dimensionScratch().centre;
  set(out, p[1] - c[1], c[0] - p[0]);
  normalised(out);
}
void counterClockwiseTangent(const double p[2], double out[2]) {
  const double* c = dimensionScratch().centre;
  set(out, c[1] - p[1], p[0] - c[0]);
  normalised(out);
}
void radial(const double p[2], double out[2]) {
  const double* c = dimensionScratch().centre;
  set(out, p[0] - c[0], p[1] - c[1]);
  normalised(out);
}
// The label point stays in the shared scratch after the call. tcbgo5, tcbgo2 and tcbgo8 store it;
// tcbgo9 makes no such call.
void keepLabelReference(const double p[2]) { copy(dimensionScratch().labelReference, p); }

// Equality alone is not enough: two equal codes other than 1 and 2, such as 0 and 0, count as
// different sides.
bool sameSide(std::int32_t a, std::int32_t x) { return (a == 1 && x == 1) || (a == 2 && x == 2); }

}  // namespace

// Picks an end or the middle of the dimension with its stored direction, steps from there by the
// gap along the line or arc, and derives both label axes and the angle from the direction found at
// the label point.
extern "C" KOR_API std::int32_t tcbgo5(const std::int32_t*, const std::int32_t*, const double* gap,
                                      const std::int32_t* placementCase, double* attachment, std::int16_t*,
                                      double* directions, double* labelPoint, double* centre, double* angle,
                                      std::int32_t* arcSense, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  const DimensionScratch& s = dimensionScratch();
  const pl::Codes c = pl::readCodes();
  // The conditional binds last, so the whole || expression decides. arcSide 4 swaps the meaning of
  // the end code: end code 1 gives sense 2 with side 4, but sense 1 with any other side.
  const std::int32_t sense = (c.arcSide == 4 && c.endCode == 1) || (c.arcSide != 4 && c.endCode == 2) ? 2 : 1;
  *arcSense = sense;
  const double* p = s.firstEnd;
  const double* d = s.firstDirection;
  if (*placementCase == 8) {
    // Code 1 keeps the first end set above, 3 takes the second, and any other value falls to the
    // middle.
    const std::int32_t code = pl::integerOf<"SREFLC">(7);
    if (code == 3) {
      p = s.secondEnd;
      d = s.secondDirection;
    } else if (code != 1) {
      p = s.middle;
      d = s.middleDirection;
    }
  }
  double w[2] = {d[0], d[1]};
  copy(attachment, p);
  if (c.kind == 1) {
    set(labelPoint, p[0] + *gap * w[0], p[1] + *gap * w[1]);
  } else {
    alongArc(p, *gap, sense, labelPoint);
    // The tangent is the clockwise one whatever the sense of the step, so the sense moves the
    // label point but does not reverse the text axis.
    clockwiseTangent(labelPoint, w);
  }
  // On an arc this quarter turn of the clockwise tangent points away from the centre: at (1, 0)
  // around (0, 0), w is (0, -1) and v is (1, 0).
  double v[2] = {-w[1], w[0]};
  if (c.kind == 1 && (s.orientationFlag & 1) != 0) set(v, w[1], -w[0]);
  keepLabelReference(labelPoint);
  pl::writeDirections(w, v, directions, centre);
  // Turning v back by 90 degrees gives w on a line, or -w when the orientation flag has reversed
  // v, so the angle follows that flag.
  const double psi = c.kind == 1 ? pl::angleOf(v[1], -v[0]) : pl::angleOf(w[0], w[1]);
  *angle = pl::angleByLabelMode(psi);
  return 0;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcbgo2(const std::int32_t* key, const std::int32_t* visualisationMode,
                                      const std::int32_t* directionSwitch, const double* gap,
                                      const std::int32_t* placementCase, double* attachment,
                                      std::int16_t* angleReference, double* directions, double* labelPoint,
                                      double* centre, double* angle, std::int32_t* arcSense,
                                      std::int32_t* status) KOR_ENTRY {
  *status = 0;
  // Annotations of a version below 4 keep u along the start direction on an
  // arc; a case 13 on an arc has none, and takes the u of the previous call
  // (the reference direction on the first).
  static bool keptOnce = false;
  // These values outlive the call, so the result of a case 13 on an arc depends on the calls
  // before it. Lines store their u here too, and a call that fails in partSixOrientation leaves
  // the values as they were.
  static double kept[2] = {};
  const DimensionScratch& s = dimensionScratch();
  if (!keptOnce) {
    copy(kept, s.referenceDirection);
    keptOnce = true;
  }
  // This goes first because the code below branches on *angleReference and adds to or corrects
  // *angle.
  if (pl::partSixOrientation(key, angle, angleReference, status) != 0) return 1;
  const pl::Codes c = pl::readCodes();
  const bool line = c.kind == 1;
  const bool case13 = *placementCase == 13;
  const double length = *visualisationMode == 2 ? kor::ctx::standardParameter<"SLONLC">().length(3) : pl::realOf<"SLONLC">(3);
  // The code has two uses: in case 13 it picks the first end, middle or second end, otherwise it
  // picks how much of the length to move out from the end.
  const std::int32_t j = pl::integerOf<"SREFLC">(case13 ? 3 : 1);
  const bool reverse = *directionSwitch == 2;
  std::int32_t sense = 1;
  double w[2] = {kept[0], kept[1]};
  bool startDirection = true;
  if (case13) {
    copy(attachment, j == 1 ? s.firstEnd : j == 3 ? s.secondEnd : s.middle);
    if (line) {
      copy(w, s.firstDirection);
    } else {
      sense = sameSide(c.endCode, c.side) ? 1 : 2;
      startDirection = false;
    }
    if (reverse && startDirection) set(w, -w[0], -w[1]);
  } else {
    const double* start = s.secondEnd;
    // Selector 1 leaves the first end against its stored direction, any other the second end along
    // its own. On an arc the matching senses are 2 and 1.
    if (c.selector == 1) {
      sense = 2;
      start = s.firstEnd;
      set(w, -s.firstDirection[0], -s.firstDirection[1]);
    } else {
      copy(w, s.secondDirection);
    }
    // On a line this moves both the attachment and the label to the other side. With start (100,
    // 0), w (1, 0), shift 5 and gap 2 they lie at 105 and 107, reversed at 95 and 93. On an arc
    // the points ignore it, and only the u of versions below 4 shows it.
    if (reverse) set(w, -w[0], -w[1]);
    const double shift = j == 1 ? 0.0 : j == 2 ? length / 2 : length;
    if (line)
      set(attachment, start[0] + shift * w[0], start[1] + shift * w[1]);
    else
      alongArc(start, shift, sense, attachment);
  }
  // Taken before the arc branch replaces w with the tangent at the label point; versions below 4
  // still need the earlier direction there.
  double u[2] = {w[0], w[1]};
  const bool early = c.version < 4;
  if (!line && early && !startDirection) copy(u, kept);
  if (line) {
    set(labelPoint, attachment[0] + *gap * w[0], attachment[1] + *gap * w[1]);
  } else {
    alongArc(attachment, *gap, sense, labelPoint);
    if (sense == 2)
      clockwiseTangent(labelPoint, w);
    else
      counterClockwiseTangent(labelPoint, w);
  }
  if (line || !early) copy(u, w);
  copy(kept, u);
  keepLabelReference(labelPoint);
  double v[2] = {};
  if (line)
    copy(v, s.normalDirection);
  else
    radial(labelPoint, v);
  // Must precede both writeDirections and the angle of a line, since each of them reads v as this
  // call leaves it.
  pl::keepUpright(*angleReference, c.version, v);
  pl::writeDirections(u, v, directions, centre);
  if (*angleReference == 1) {
    if (pl::subtractViewAngle(angle, false, status) != 0) return 1;
  } else if (*angleReference == kAlongDimension) {
    double t[2] = {v[1], -v[0]};
    // On an arc the angle comes from the position of the label point alone, so a change of v by
    // keepUpright reaches the angle only on a line.
    if (!line) clockwiseTangent(labelPoint, t);
    *angle += pl::angleOf(t[0], t[1]);
  }
  *arcSense = sense;
  return 0;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcbgo8(const std::int32_t* key, const std::int32_t*,
                                      const std::int32_t* directionSwitch, const double* gap,
                                      const std::int32_t* placementCase, double* attachment,
                                      std::int16_t* angleReference, double* directions, double* labelPoint,
                                      double* centre, double* angle, std::int32_t* arcSense,
                                      std::int32_t* status) KOR_ENTRY {
  *status = 0;
  *arcSense = 1;
  if (pl::partSixOrientation(key, angle, angleReference, status) != 0) return 1;
  const DimensionScratch& s = dimensionScratch();
  const pl::Codes c = pl::readCodes();
  static const kor::ctx::StandardParameter kSreflc = kor::ctx::StandardParameter("SREFLC");
  // Cases 1 and 12 fix k at 1, so the tests on k == 3 below can only hold in case 11.
  const std::int32_t k = *placementCase == 11 ? kSreflc.integer(5) : 1;
  const double* e = s.referenceDirection;
  const double* n = s.normalDirection;
  std::int32_t sense = 1;
  double w[2] = {e[0], e[1]};
  // On an arc, whether w after the arc step is the counter-clockwise
  // tangent (centre_y - label_y, label_x - centre_x) or the clockwise one.
  bool counterClockwise = false;
  // On this path tcbcur supplies the attachment, the label point and w together. Kind 3 in the
  // other cases takes the straight step along w instead.
  const bool onCurve = c.kind == 3 && *placementCase == 11;
  if (onCurve) {
    const std::int32_t side = c.selector;
    double firstTangent[2] = {};
    std::int32_t direction = 1;
    if (tcbcur(key, &k, &side, gap, attachment, firstTangent, labelPoint, w, &direction, status) != 0 ||
        *status != 0)
      return kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCBCUR", kFamily, kor::kCalleeFailed);
    sense = direction;
    if ((c.selector == 2 && k != 3) || (c.selector == 1 && k == 3)) set(w, -w[0], -w[1]);
  } else if (*placementCase == 1) {
    if (c.selector == 1) {
      sense = 2;
      copy(attachment, s.firstEnd);
    } else {
      copy(attachment, s.secondEnd);
    }
    // Kept apart from sense, as the two can disagree in case 1: selector 1 with side 1 steps
    // clockwise yet takes the counter-clockwise tangent.
    counterClockwise = sameSide(c.selector, c.side);
  } else if (*placementCase == 12) {
    copy(attachment, s.firstEnd);
    counterClockwise = sameSide(c.endCode, c.side);
    if (c.kind == 2) sense = counterClockwise ? 1 : 2;
  } else {
    // Selector 2 counts the positions from the other end: k 1, 2, 3 become q 3, 2, 1.
    const std::int32_t q = c.selector == 2 ? 4 - k : k;
    copy(attachment, q == 1 ? s.firstEnd : q == 2 ? s.middle : s.secondEnd);
    // This tests k and not q: selector 2 with k 3 attaches at the first end and still reverses w.
    if (k != 1 && k != 2) set(w, -w[0], -w[1]);
    counterClockwise = q == 1 || (q == 2 && c.selector == 1);
    if (c.kind == 2) sense = counterClockwise ? 1 : 2;
  }
  // The effect depends on the kind. On a line the label moves to the other side of the attachment;
  // after tcbcur only the text axis turns, the point being fixed already; for kind 2 the tangent
  // below overwrites w, so nothing changes.
  if (*directionSwitch == 2) set(w, -w[0], -w[1]);
  if (c.kind == 2) {
    alongArc(attachment, *gap, sense, labelPoint);
    if (counterClockwise)
      counterClockwiseTangent(labelPoint, w);
    else
      clockwiseTangent(labelPoint, w);
  } else if (!onCurve) {
    set(labelPoint, attachment[0] + *gap * w[0], attachment[1] + *gap * w[1]);
  }
  *arcSense = sense;
  keepLabelReference(labelPoint);
  const double u[2] = {w[0], w[1]};
  double v[2] = {n[0], n[1]};
  if (c.kind == 2) radial(labelPoint, v);
  if (c.kind == 3) {
    set(v, -w[1], w[0]);
    const bool flag = (s.orientationFlag & 1) != 0;
    // The flag and k == 3 cancel each other: an odd flag reverses v for k 1 but not for k 3, and
    // an even flag reverses it only for k 3.
    if (*angleReference == kAlongDimension && ((flag && k != 3) || (!flag && k == 3))) set(v, -v[0], -v[1]);
  }
  pl::keepUpright(*angleReference, c.version, v);
  pl::writeDirections(u, v, directions, centre);
  if (*angleReference == 1) {
    if (pl::subtractViewAngle(angle, true, status) != 0) return 1;
  } else if (*angleReference == kAlongDimension) {
    // For a line this uses the stored normal, not v, so keepUpright does not alter the angle; for
    // kind 3 the angle does follow the adjusted v.
    double t[2] = {n[1], -n[0]};
    if (c.kind == 2) clockwiseTangent(labelPoint, t);
    if (c.kind == 3) set(t, v[1], -v[0]);
    *angle += pl::angleOf(t[0], t[1]);
  }
  return 0;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcbgo9(const std::int32_t* key, const std::int32_t*, const double* gap,
                                      const std::int32_t*, double* attachment, std::int16_t* angleReference,
                                      double* directions, double* labelPoint, double* centre, double* angle,
                                      std::int32_t* status) KOR_ENTRY {
  *status = 0;
  if (pl::partSixOrientation(key, angle, angleReference, status) != 0) return 1;
  const DimensionScratch& s = dimensionScratch();
  // Selects which straight piece of the jog carries the label. The two end points and the
  // direction must come from the same piece, so all three depend on this one flag.
  const bool toCentre = pl::integerOf<"SECRPC">(1) == 1;
  const double* a = toCentre ? s.fictiveCentre[2] : s.fictiveCentre[0];
  const double* b = toCentre ? s.fictiveCentre[3] : s.fictiveCentre[1];
  const double u[2] = {toCentre ? s.secondJog[0] : s.firstJog[0], toCentre ? s.secondJog[1] : s.firstJog[1]};
  const std::int32_t code = pl::integerOf<"SREFLC">(1);
  if (code == 1)
    copy(attachment, a);
  else if (code == 2)
    set(attachment, (a[0] + b[0]) / 2, (a[1] + b[1]) / 2);
  else
    copy(attachment, b);
  set(labelPoint, attachment[0] + *gap * u[0], attachment[1] + *gap * u[1]);
  double v[2] = {};
  pl::normalOf(u, v);
  pl::keepUpright(*angleReference, pl::readCodes().version, v);
  pl::writeDirections(u, v, directions, centre);
  if (*angleReference == kAlongDimension) {
    // The angle of u in (-pi, pi].
    const double ux = u[0] > 1 ? 1.0 : u[0] < -1 ? -1.0 : u[0];
    // acos loses the sign of the angle, which u[1] restores: (0, -1) gives -pi/2 and (-1, 0) gives
    // pi. Clamping first keeps a component rounded just past 1 from giving NaN.
    const double alpha = std::acos(ux);
    *angle += u[1] < 0 ? -alpha : alpha;
    return 0;
  }
  // Only the other angle references get here, and the result of the correction is the return code
  // of the whole call.
  return pl::correctAngle(*angleReference, kAlongDimension, v, angle, status);
} KOR_ENTRY_END
