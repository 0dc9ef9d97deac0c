// The label directions of the initial geometry: along which direction the
// label's measured extent runs, towards which side of the measured element
// it lies, whether that pair turns clockwise, and which model directions
// the screen's axes show, so that a label stays upright on the screen.
#include <cmath>

#include "common/axis_trig.h"
#include "common/entry.h"
#include "common/common.h"
#include "common/failure_report.h"
#include "context/open_annotation.h"
#include "geometry/dimension_scratch.h"
#include "geometry/geometry.h"
#include "geometry/open_annotation_reads.h"
#include "geometry/plane_vectors.h"
#include "host/syrcom.h"
#include "geometry/font_data.h"
#include "geometry/display_settings.h"

namespace {

using kor::geom::open::Part;
namespace rd = kor::geom::open;
namespace g = kor::geom;

constexpr std::int32_t kFamily = kor::kFamilyBlockStore;
constexpr const char* kViewFailed = "ERREUR TCVWIN SUR COMPENSATION LIBANG";

struct Codes {
  // The codes are compared with 1, 2 and 4 below; a 0 matches none of these and so falls to the
  // else side of each choice.
  std::int32_t kind = 0, lmocul = 0, leader = 0, word = 0, side = 0, arcSide = 0, endCode = 0, selector = 0;
};

// Both negated values are formed before setPoint writes, so out and in may be the same array, as
// in negated(n, n).
void negated(double out[2], const double in[2]) { g::setPoint(out, -in[0], -in[1]); }

// The reference direction U by the arrangement.
void referenceDirection(const Codes& c, bool system, double u[2]) {
  // The result is a signed copy of one of the stored directions, not normalised here;
  // labelDirections does that at its end.
  const g::DimensionScratch& s = g::dimensionScratch();
  const double* d1 = s.firstDirection;
  const double* d2 = s.secondDirection;
  const double* dm = s.middleDirection;
  const std::int32_t y = c.selector, x = c.side, v = c.arcSide, z = c.endCode;
  // Kind 4 has no end or middle directions, so it is settled before they could be read.
  if (c.kind == 4) return g::copyPoint(u, s.firstJog);
  if (system) {
    switch (c.kind) {
      case 1:
        if (c.leader == 2) return y != 1 ? g::copyPoint(u, dm) : negated(u, dm);
        // Equal selector and side, (1,1) or (2,2), give the direction itself, and (1,2) or (2,1)
        // its opposite. The first direction serves for both ends because a straight line has the
        // same one at each.
        return (y == 1 && x == 1) || (y == 2 && x == 2) ? g::copyPoint(u, d1) : negated(u, d1);
      case 2:
        if (c.leader == 2) return y == 1 ? g::copyPoint(u, dm) : negated(u, dm);
        // On an arc the tangent differs from end to end, so the selector also chooses whose
        // tangent is used: (1,1) gives -d1 and (2,1) gives +d2.
        if (y == 1) return x == 1 ? negated(u, d1) : g::copyPoint(u, d1);
        return x == 1 ? g::copyPoint(u, d2) : negated(u, d2);
      case 3:
        // For the same selector and side a curve takes the opposite signs of an arc: (1,1) gives
        // +d1 here.
        if (c.leader == 2) return y != 1 ? g::copyPoint(u, dm) : negated(u, dm);
        if (y == 1) return x == 1 ? g::copyPoint(u, d1) : negated(u, d1);
        return x == 1 ? negated(u, d2) : g::copyPoint(u, d2);
      default: return;  // left as it was
    }
  }
  if (c.leader == 2) return negated(u, dm);
  if (c.kind == 1) return g::copyPoint(u, d2);
  // This is the test by which reachRecord picks record 2. The two must stay alike so that the
  // direction and the attachment record speak of the same end.
  if (c.lmocul == 2) return (v == 4 && z == 1) || (v != 4 && z == 2) ? g::copyPoint(u, d1) : negated(u, d1);
  // Equal end code and side turn the direction round: (1,1) gives -d1, (1,2) gives +d1.
  return (z == 1 && x == 1) || (z == 2 && x == 2) ? negated(u, d1) : g::copyPoint(u, d1);
}

// The screen's axes in model space from the view angle and the view flip.
std::int32_t screenDirections(double horizontal[2], double vertical[2], std::int32_t* status) {
  const std::int32_t angleMode = 1;
  double angle = 0, unused = 0;
  std::int32_t viewStatus = 0;
  if (tcvwin(&angleMode, &unused, &angle, &viewStatus) != 0 || viewStatus != 0)
    return kor::reportFailure(status, kor::kKeepStatus, kViewFailed, kFamily, kor::kCalleeFailed,
                              {kor::errInt("IER", viewStatus)});
  std::uint8_t mirror = 0, upside = 0;
  tcvflp(&mirror, &upside);
  double cosine = 1, sine = 0;
  kor::cosSin(angle, cosine, sine);
  // At a view angle of 30 degrees the horizontal is (0.87, -0.5) and the vertical (0.5, 0.87): the
  // model is turned by the angle, so the screen's axes lie turned back by it in the model.
  g::setPoint(horizontal, cosine, -sine);
  g::setPoint(vertical, sine, cosine);
  // A mirrored view changes the sign of both y components; at 30 degrees the vertical becomes
  // (0.5, -0.87).
  if ((mirror & 1) != 0) {
    horizontal[1] = -horizontal[1];
    vertical[1] = -vertical[1];
  }
  return 0;
}

}  // namespace

namespace kor::geom {

std::int32_t labelDirections(const std::int32_t* element, const open::FirstSegment* referenceSegment,
                             std::int32_t* status) KOR_ENTRY {
  // The scratch must already hold the final ends, centre, middle and directions. The caller's
  // segment, if given, has to be that of record 1.
  g::DimensionScratch& s = g::dimensionScratch();
  const kor::ctx::AnnotationHeaderState& state = kor::ctx::headerState();
  Codes c;
  c.kind = state.lineKind;
  c.lmocul = state.lmocul;
  c.leader = state.leader;
  c.word = state.symbolCount;
  c.side = state.libpos;
  c.arcSide = rd::byteAt(Part::kEndArea, rd::kArcSide);
  c.endCode = rd::byteAt(Part::kEndArea, rd::kEndCode);
  // The end selector is read on every call, whatever the arrangement.
  c.selector = rd::byteAt(Part::kGraphic, rd::kEndSelector);

  // Word 2 needs leader 1 and word 3 needs leader 2; word 3 with leader 1 is not a system
  // arrangement. The flag is stored as 255 or 0.
  const bool system =
      ((c.word == 2 && c.leader == 1) || (c.word == 3 && c.leader == 2)) && c.lmocul == 1 && c.kind != 4;
  s.systemArrangement = system ? 255 : 0;

  // The present value is loaded first because a system arrangement of an unlisted kind leaves u
  // untouched.
  double u[2] = {s.referenceDirection[0], s.referenceDirection[1]};
  referenceDirection(c, system, u);

  // The first end is used solely for a system arrangement with selector 1; otherwise the label is
  // placed from the second end.
  const double* p = system && c.selector == 1 ? s.firstEnd : s.secondEnd;
  double n[2] = {};
  if (c.kind == 2) {
    const double* from = c.leader == 2 ? s.middle : p;
    // On an arc the normal points outward from the centre, through the middle when the leader is 2
    // and through the chosen end otherwise.
    g::setPoint(n, from[0] - s.centre[0], from[1] - s.centre[1]);
  } else if (!system && c.lmocul == 2) {
    // The leader orientation writes the normal direction itself.
    std::int32_t record = 0, reach = 0, spare = 0, step = 0;
    double gap = 0, firstEnd[2] = {};
    // The entry reports into its own step variable, and the normal is the one output used here.
    if (tcbgac(element, &record, &reach, &gap, &spare, firstEnd, n, &step) != 0 || step != 0)
      return kor::reportCalleeFailure(status, kor::kKeepStatus, "tcbgac", kFamily, step);
  } else {
    const std::int32_t record = system ? c.selector : 1;
    rd::FirstSegment line;
    bool found = true;
    // The segment handed in belongs to record 1, so selector 2 in a system arrangement still
    // causes a read.
    if (record == 1 && referenceSegment != nullptr)
      line = *referenceSegment;
    else
      found = rd::firstSegmentOf(record, line);
    g::turnLeft(n, u);
    if (found && line.type != 2) {
      const double toP[2] = {p[0] - line.point[0], p[1] - line.point[1]};
      // The normal must point away from the measured element. With n = (0,1), the segment point at
      // (0,8) and p at (0,5), the product is -3 and n becomes (0,-1). A product of 0 flips it as
      // well.
      if (g::dot(toP, n) <= 0) negated(n, n);
      // When the segment point practically meets p, the vector between them says nothing about the
      // side, so the normal is rebuilt and its sign taken from the screen.
      if (line.second == 2 || g::squaredDistance(line.point, p) < syrcom::tolerance(1)) {
        if (c.kind == 1) {
          double first[2] = {}, second[2] = {};
          // The stored ends are read again because those in the scratch may have been moved by the
          // arrangement or pushed apart.
          rd::pointAt(Part::kGraphic, rd::kStoredFirstEnd, first);
          rd::pointAt(Part::kGraphic, rd::kStoredSecondEnd, second);
          const double along[2] = {second[0] - first[0], second[1] - first[1]};
          g::turnLeft(n, along);
          if (g::normalise(n) <= syrcom::tolerance(3)) {
            // Coincident stored ends give no perpendicular, so the direction from the reference
            // point to the first end is tried, and after that the y axis.
            g::setPoint(n, s.firstEnd[0] - s.referencePoint[0], s.firstEnd[1] - s.referencePoint[1]);
            if (g::normalise(n) <= syrcom::tolerance(3)) g::setPoint(n, 0, 1);
          }
        } else {
          g::turnLeft(n, c.selector == 1 ? s.firstDirection : s.secondDirection);
          g::normalise(n);
        }
        double horizontal[2] = {}, vertical[2] = {};
        if (screenDirections(horizontal, vertical, status) != 0) return 1;
        // With no side to go by, the label goes to the upper one on the screen: for a vertical of
        // (0,1), n = (0,-1) is turned into (0,1).
        if (g::dot(n, vertical) < 0) negated(n, n);
      }
    }
    if (c.kind == 3 && c.leader == 2 && (!found || line.type != 2)) {
      const double* d = c.selector == 1 ? s.firstDirection : s.secondDirection;
      // The value is positive when n lies to the left of d. With u and d both (1,0), n is (0,1)
      // and the value 1, so selector 1 takes the right side, (0,-1), and selector 2 the left,
      // (0,1).
      const double cross = n[1] * d[0] - n[0] * d[1];
      if ((cross < 0 && c.selector == 1) || (cross >= 0 && c.selector == 2))
        g::turnLeft(n, u);
      else
        g::turnRight(n, u);
    }
  }

  // The branches above may leave vectors of other lengths, so both are normalised here once before
  // they are stored.
  g::normalise(u);
  g::normalise(n);
  g::copyPoint(s.referenceDirection, u);
  g::copyPoint(s.normalDirection, n);
  // The sign of the cross product gives the turn from u to n: u = (1,0) with n = (0,-1) gives -1,
  // clockwise, and sets 255.
  s.orientationFlag = u[0] * n[1] - u[1] * n[0] < 0 ? 255 : 0;
  // The axes are filled last, so if the view cannot be read the label directions are already
  // stored but the result still reports failure.
  return screenDirections(s.screenHorizontal, s.screenVertical, status);
} KOR_ENTRY_END

}  // namespace kor::geom

extern "C" KOR_API std::int32_t tcbig2(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  // The scratch is not cleared on this way in, so the step works on what an earlier tcbig1 left
  // there, and the null segment makes it read afresh.
  return kor::geom::labelDirections(element, nullptr, status);
} KOR_ENTRY_END
