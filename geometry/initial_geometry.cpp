// The initial geometry of the open annotation: end points adjusted by the
// dimension's arrangement and its place in a dimension system, the middle
// point and the directions by geometry kind, then the label directions and
// the leader pieces. It fills the dimension geometry scratch, which it
// clears first so that nothing of an earlier display's annotation remains.
#include <cmath>

#include "common/entry.h"
#include "common/bytes.h"
#include "common/common.h"
#include "common/failure_report.h"
#include "common/work_area.h"
#include "common/zero_fill.h"
#include "context/context.h"
#include "context/open_annotation.h"
#include "geometry/dimension_scratch.h"
#include "geometry/geometry.h"
#include "geometry/open_annotation_reads.h"
#include "geometry/plane_vectors.h"
#include "host/modbase.h"
#include "host/syrcom.h"
#include "host/syrend.h"
#include "context/parameter_set.h"
#include "geometry/font_data.h"
#include "geometry/display_settings.h"

namespace {

using kor::geom::open::Part;
namespace rd = kor::geom::open;
namespace g = kor::geom;

constexpr std::int32_t kFamily = kor::kFamilyBlockStore;
// An element equal to this value skips the adres1 branch of tcbig1, so with a type of 7 or more it
// ends with a cleared scratch and success.
constexpr std::int32_t kSystemBlock = -99;
constexpr std::int32_t kGraphicCode = 163;
constexpr std::int32_t kAllocationFailed = 110;
constexpr std::int32_t kNoteLevel = 23;

// The tolerance is asked for again at each use, so no copy is kept here that could differ from the
// host's present value.
double zeroLength() { return syrcom::tolerance(1); }
double lengthTolerance() { return syrcom::tolerance(3); }

// The callee's status is kept and also handed on as the error code. It may still be 0 here when
// the callee failed by its result alone, which is why callers must test the returned value and not
// the status.
std::int32_t stop(std::int32_t* status, const char* step) {
  return kor::reportCalleeFailure(status, kor::kKeepStatus, step, kFamily, *status);
}

// Fields of the open annotation that the arrangement steps use.
struct Arrangement {
  // A snapshot taken once at the start of tcbig1. The steps get it by const reference, so they
  // cannot disagree about the arrangement even if a host call changes the header state on the way.
  std::int32_t type = 0, kind = 0, ldemic = 0, leader = 0, lmocul = 0, secondLeader = 0, word = 0;
  // Kept as two adjacent integers because tcbgul, tcbg1p and tcbgr4 receive the pair through one
  // pointer.
  std::int32_t functionModes[2] = {};
};

// The codes come from the header state except ldemic, which is a byte of the head part. They are
// copied to 32-bit integers so that their addresses can be passed to the entries that take
// arguments by pointer.
Arrangement readArrangement() {
  const kor::ctx::AnnotationHeaderState& state = kor::ctx::headerState();
  Arrangement a;
  a.type = state.typeCode;
  a.kind = state.lineKind;
  a.ldemic = rd::byteAt(Part::kHead, rd::kLdemic);
  a.leader = state.leader;
  a.lmocul = state.lmocul;
  a.functionModes[0] = state.lmofun;
  a.functionModes[1] = state.lmofun2;
  a.secondLeader = state.lineByte5;
  a.word = state.symbolCount;
  return a;
}

// Step 5: the end points by the dimension's arrangement, first match wins.
std::int32_t endPointsByArrangement(const std::int32_t* element, const Arrangement& a, std::int32_t* status) {
  g::DimensionScratch& s = g::dimensionScratch();
  // The order of the tests matters: kind 4 with lmocul 2 still goes to tcbgfo, and lmocul 2 with
  // type 4 goes to tcbgul and does not reach tcbg1p.
  if (a.kind == 4) {
    const std::int32_t mode = [] {
      // Without attachment bytes the mode is 0, so a missing record is not an error at this point.
      const unsigned char* p = rd::attachmentBytes(1, 14, 1);
      return p ? static_cast<std::int32_t>(*p) : 0;
    }();
    // Both ends and the centre are handed over as addresses in the scratch itself, so there is
    // nothing to copy back afterwards.
    if (tcbgfo(element, &s.firstEnd[0], &s.firstEnd[1], &s.secondEnd[0], &s.secondEnd[1], &s.centre[0],
               &s.centre[1], &mode, status) != 0 || *status != 0)
      return stop(status, "tcbgfo");
    return 0;
  }
  if (a.lmocul == 2) {
    // The new ends go to locals first because the old ends are inputs of the same call; writing
    // straight into the scratch would let an output overwrite an input still to be read.
    double first[2] = {}, second[2] = {};
    const double centre[2] = {s.centre[0], s.centre[1]};
    // No status is passed to this entry, so the copies below follow unconditionally. It gets the
    // address of turnSense, which arcDirections reads later, so this step has to come before the
    // directions.
    tcbgul(element, a.functionModes, &s.firstEnd[0], &s.firstEnd[1], &s.secondEnd[0], &s.secondEnd[1], &a.kind,
           centre, &g::initialGeometryState().turnSense, first, second);
    g::copyPoint(s.firstEnd, first);
    g::copyPoint(s.secondEnd, second);
    return 0;
  }
  // Type 5 with word 1 comes here, while type 5 with word 2 and ldemic 1 falls through to tcbgr4.
  // The same condition stands in tcbig1 where it decides whether the first segment may be reused,
  // so the two must be changed together.
  if (a.ldemic == 2 || a.type == 4 || ((a.type == 5 || a.type == 6) && a.word == 1)) {
    double first[2] = {}, second[2] = {};
    const double centre[2] = {s.centre[0], s.centre[1]};
    if (tcbg1p(element, a.functionModes, &a.type, &a.ldemic, &a.secondLeader, &s.firstEnd[0], &s.firstEnd[1],
               &s.secondEnd[0], &s.secondEnd[1], &a.kind, centre, first, second,
               &g::initialGeometryState().turnSense, status) != 0 || *status != 0)
      return stop(status, "tcbg1p");
    g::copyPoint(s.firstEnd, first);
    g::copyPoint(s.secondEnd, second);
    return 0;
  }
  // What remains is adjusted in place: the stored ends already in the scratch are passed by
  // address and the results are expected there.
  if (tcbgr4(element, &s.firstEnd[0], &s.firstEnd[1], &s.secondEnd[0], &s.secondEnd[1], a.functionModes,
             status) != 0 || *status != 0)
    return stop(status, "tcbgr4");
  return 0;
}

// Step 6: a member of a dimension system joins the point its predecessor
// left.
std::int32_t systemAdjustment(const Arrangement& a, std::int32_t* status) {
  kor::ctx::AnnotationParameterSet& set = kor::ctx::parameterSet();
  // Membership is bit 0 alone, so other bits of the field do not count. Outside a system,
  // previousFirstPoint is neither read nor changed.
  if ((set.inSystem & 1) == 0) return 0;
  g::DimensionScratch& s = g::dimensionScratch();
  g::InitialGeometryState& state = g::initialGeometryState();
  // q points into the lasting state, not the scratch, so a point written through it survives the
  // clearing at the next tcbig1 and reaches the following member. Members must therefore be
  // handled in order.
  double* q = state.previousFirstPoint;
  const std::int32_t systemKind = rd::byteAt(Part::kSystem, 4);
  const std::int32_t k = set.memberNumber, m = set.firstListedCount, n = set.memberCount;
  // With m = 3, members 1 and 4 open a list. They have no predecessor to join, so their second end
  // stays and they just leave their own point behind.
  const bool opensList = k == 1 || k == m + 1;
  if (systemKind == 1 && (a.kind == 1 || a.kind == 2)) {
    if (!opensList) {
      const double d = std::sqrt(g::squaredDistance(s.firstEnd, q));
      // A coincident previous point is flagged and then blocks the move below, because moving the
      // second end there would leave an annotation of no length.
      if (d <= zeroLength()) set.coincidentPreviousPoint = 255;
      if (a.kind == 1) {
        // With the first end at (0,0), the second at (10,0) and the previous point at (4,0), d is
        // 4 and less than 10, so the second end becomes (4,0). A previous point 12 away leaves it
        // at (10,0).
        state.nearerPreviousPoint = d < std::sqrt(g::squaredDistance(s.firstEnd, s.secondEnd)) ? 255 : 0;
        if (state.nearerPreviousPoint != 0 && set.coincidentPreviousPoint == 0) g::copyPoint(s.secondEnd, q);
      } else {
        // The side test of the previous point against the arc's ends.
        tcbugc(s.firstEnd, s.secondEnd, q, &state.turnSense, &state.nearerPreviousPoint);
        // For an arc the flag comes from tcbugc, and it is the value 0 that moves the second end,
        // the reverse of the straight case above.
        if (state.nearerPreviousPoint == 0 && set.coincidentPreviousPoint == 0) g::copyPoint(s.secondEnd, q);
      }
    }
    // This comes after the join, since q still held the predecessor's point until then. List
    // openers pass here too, which starts the chain for the next member.
    g::copyPoint(q, s.firstEnd);
    return 0;
  }
  if (systemKind == 3 && a.kind == 1) {
    // In this kind of system the members run end to end: the first end is replaced by the point
    // the member before left, and the first member keeps its own.
    if (k > 1) g::copyPoint(s.firstEnd, q);
    // The last member has no neighbour, so its second end is not shortened and q is left alone.
    if (k < n) {
      constexpr std::int32_t kMembers = static_cast<std::int32_t>(sizeof set.systemMembers / sizeof set.systemMembers[0]);
      // The member number counts from 1 and the array from 0, so k - 1 is this member and k the
      // next one. Numbers outside the array give 0 instead of reading past it; at k equal to
      // kMembers, self is still valid and next is 0.
      const std::int32_t self = k >= 1 && k <= kMembers ? set.systemMembers[k - 1] : 0;
      const std::int32_t next = k >= 0 && k < kMembers ? set.systemMembers[k] : 0;
      std::int32_t code = 0;
      double length = 0;
      if (tcbfuc(&self, &next, &code, &length, status) != 0 || *status != 0) return stop(status, "tcbfuc");
      if (code == 2) {
        double u[2] = {};
        tcvovc(s.firstEnd, s.secondEnd, u);
        // The length is negated so that the second end moves against the vector taken from the two
        // ends.
        const double back = -length;
        double moved[2] = {};
        tcvoln(s.secondEnd, u, &back, moved);
        g::copyPoint(s.secondEnd, moved);
      }
      // The point is stored after the shift, so the next member starts at the moved end.
      g::copyPoint(q, s.secondEnd);
    }
  }
  return 0;
}

void lineDirections() {
  g::DimensionScratch& s = g::dimensionScratch();
  // The middle is taken before coincident ends are pushed apart. It stays right because both ends
  // move by the same amount in opposite directions.
  g::setPoint(s.middle, (s.firstEnd[0] + s.secondEnd[0]) / 2, (s.firstEnd[1] + s.secondEnd[1]) / 2);
  double d[2] = {s.secondEnd[0] - s.firstEnd[0], s.secondEnd[1] - s.firstEnd[1]};
  if (g::normalise(d) <= lengthTolerance()) {
    // Coincident ends: across the reference point, and the ends pushed
    // apart along that direction.
    const double toReference[2] = {s.referencePoint[0] - s.firstEnd[0], s.referencePoint[1] - s.firstEnd[1]};
    // With the ends at (0,0) and the reference point at (0,5), the vector (0,5) turns left into
    // (-5,0), so d becomes (-1,0), parallel to a line measured square to the reference.
    g::turnLeft(d, toReference);
    // When the reference point lies on the ends too, there is nothing to turn, and the x axis
    // serves so that d is never a zero vector.
    if (g::normalise(d) <= lengthTolerance()) g::setPoint(d, 1, 0);
    const double e = zeroLength();
    // One end moves by -e and the other by +e along d, so coincident ends finish 2e apart.
    g::setPoint(s.firstEnd, s.firstEnd[0] - e * d[0], s.firstEnd[1] - e * d[1]);
    g::setPoint(s.secondEnd, s.secondEnd[0] + e * d[0], s.secondEnd[1] + e * d[1]);
  }
  // A straight line has one direction, so the three fields get the same vector and later code can
  // pick by end without asking for the kind.
  g::copyPoint(s.firstDirection, d);
  g::copyPoint(s.secondDirection, d);
  g::copyPoint(s.middleDirection, d);
}

// Tangent at P of a circle around the centre: (centre - P) turned by +90
// degrees, normalised.
void tangentAt(const double centre[2], const double p[2], double out[2]) {
  // With the centre at (0,0) and P at (5,0), the vector (-5,0) turns left into (0,-5), so the
  // tangent is (0,-1): these tangents run clockwise whatever the turn sense.
  const double radial[2] = {centre[0] - p[0], centre[1] - p[1]};
  g::turnLeft(out, radial);
  g::normalise(out);
}

void arcDirections() {
  g::DimensionScratch& s = g::dimensionScratch();
  const std::int32_t turn = g::initialGeometryState().turnSense;
  // The radius is taken from the second end before the ends may be spread.
  const double r = std::sqrt(g::squaredDistance(s.centre, s.secondEnd));
  const unsigned char* value = rd::valueBytes(1, 0, 8);
  // An absent value counts as 0, so coincident ends are then treated as an arc of no length.
  const double stored = value ? kor::get<double>(value, 0) : 0.0;
  // Coincident ends alone do not prove an empty arc, since a full circle has them too. The stored
  // value tells them apart: if it is above the tolerance the ends stay put.
  if (g::squaredDistance(s.firstEnd, s.secondEnd) <= zeroLength() && stored <= zeroLength()) {
    const double apart = 2 * zeroLength();
    // The sense is 1 or 2, so 3 - turn gives the other one. The first end moves backward and the
    // second forward, which opens the arc on both sides.
    const std::int32_t back = 3 - turn;
    double first[2] = {}, second[2] = {};
    tcvoca(s.centre, s.firstEnd, &apart, &back, first);
    tcvoca(s.centre, s.secondEnd, &apart, &turn, second);
    g::copyPoint(s.firstEnd, first);
    g::copyPoint(s.secondEnd, second);
  }
  tangentAt(s.centre, s.firstEnd, s.firstDirection);
  tangentAt(s.centre, s.secondEnd, s.secondDirection);
  // The angles are measured after the possible spreading, so that the middle belongs to the ends
  // finally kept.
  const double a1 = g::directionAngle(s.firstEnd[0] - s.centre[0], s.firstEnd[1] - s.centre[1]);
  const double a2 = g::directionAngle(s.secondEnd[0] - s.centre[0], s.secondEnd[1] - s.centre[1]);
  const double difference = std::fabs(a2 - a1);
  // Sense 1 runs with growing angle. From 0.5 to 2.0 it sweeps 1.5, while sense 2 between the same
  // ends takes the rest, 2π - 1.5, about 4.78. Equal angles give a full turn in either sense.
  const bool longWay = (a2 >= a1 && turn == 2) || (a1 >= a2 && turn == 1);
  const double swept = longWay ? g::kTwoPi - difference : difference;
  // This is a length along the arc, not an angle: a radius of 10 and a sweep of 1.5 give 7.5,
  // which tcvoca steps off from the first end in the turn sense.
  const double half = r * swept / 2;
  tcvoca(s.centre, s.firstEnd, &half, &turn, s.middle);
  tangentAt(s.centre, s.middle, s.middleDirection);
}

std::int32_t curveDirections(const std::int32_t* element, std::int32_t* status) {
  g::DimensionScratch& s = g::dimensionScratch();
  std::int32_t size = 0, curveStatus = 0;
  // A curve whose mathematical block cannot be read has no size to take.
  if (tcblc1(element, &size, &curveStatus) != 0) return stop(status, "tcblc1");
  // The work area starts empty and is sized by what tcblc1 reported, because the length of a
  // curve's block differs from curve to curve.
  kor::WorkArea area(nullptr, 0, kor::WorkArea::kWords64, syrcom::data);
  if (!area.reserve(size))
    return kor::reportFailure(status, kAllocationFailed, "ERREUR D ALLOCATION", kFamily, kAllocationFailed);
  // The start and end angles of the curve, read through the work area.
  double startAngle = 0, endAngle = 0;
  std::uint64_t limits[3] = {};
  if (tcbgrv(element, area.as<std::uint64_t>(), limits, &startAngle, &endAngle, status) != 0 || *status != 0)
    return stop(status, "tcbgrv");
  // A cosine and sine pair has unit length already, so these directions need no normalising.
  g::setPoint(s.firstDirection, std::cos(startAngle), std::sin(startAngle));
  g::setPoint(s.secondDirection, std::cos(endAngle), std::sin(endAngle));
  // The two angles have been copied out, so the area can go before tcbcur, which is not given it.
  area.release();
  // Of this call's results, the middle point and its tangent are kept in the scratch; the second
  // point, its tangent and the direction are received because the entry has outputs for them.
  const std::int32_t middle = 2, first = 1;
  const double offset = 0.0;
  double point2[2] = {}, tangent2[2] = {};
  std::int32_t direction = 0;
  if (tcbcur(element, &middle, &first, &offset, s.middle, s.middleDirection, point2, tangent2, &direction,
             status) != 0 || *status != 0)
    return stop(status, "tcbcur");
  return 0;
}

void jogDirections() {
  g::DimensionScratch& s = g::dimensionScratch();
  // The four fictive centres are used as two pairs, 0 to 1 and 2 to 3, each giving one unit
  // direction. The first and middle directions stay 0 for kind 4, so the label step must read
  // firstJog instead.
  g::setPoint(s.firstJog, s.fictiveCentre[1][0] - s.fictiveCentre[0][0],
              s.fictiveCentre[1][1] - s.fictiveCentre[0][1]);
  g::normalise(s.firstJog);
  g::setPoint(s.secondJog, s.fictiveCentre[3][0] - s.fictiveCentre[2][0],
              s.fictiveCentre[3][1] - s.fictiveCentre[2][1]);
  g::normalise(s.secondJog);
}

}  // namespace

extern "C" KOR_API std::int32_t tcbigc(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  // The result is the sure sign: a step may fail with its status still 0.
  if (tcbig1(element, status) != 0 || *status != 0) {
    // Callers that look at the status alone would otherwise miss a step that returned 1 and left
    // it at 0.
    if (*status == 0) *status = 1;
    return kor::reportFailure(status, kor::kKeepStatus, "ERREUR SUR INITIALISATION DE TCCINI", kFamily,
                              kor::kCalleeFailed);
  }
  return 0;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcbig1(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  // The order below is fixed: stored points, arrangement, system join, directions, label, leader.
  // Each of the later steps reads scratch fields that the earlier ones have settled.
  g::DimensionScratch& s = g::dimensionScratch();
  g::InitialGeometryState& state = g::initialGeometryState();
  kor::zeroRecord(s);  // every member starts at 0
  // These fields lie outside the scratch, so clearing it does not reset them. previousFirstPoint
  // is left alone on purpose of the chain, as the next system member needs it.
  state.turnSense = 1;
  state.nearerPreviousPoint = 0;
  kor::ctx::parameterSet().coincidentPreviousPoint = 0;
  *status = 0;
  const Arrangement a = readArrangement();

  // Types 11 to 19 that pass the tests take their stored ends unadjusted, and types above 19 leave
  // the scratch cleared. If adres1 fails or the level is below 23, the test on type 7 returns with
  // a cleared scratch; none of these cases is an error.
  if (*element != kSystemBlock && a.type >= 11) {
    const std::int32_t code = kGraphicCode;
    std::int32_t address = 0, length = 0;
    if (adres1(element, &code, &address, &length) == 0 && rd::byteAt(Part::kHead, rd::kLvmeca) >= kNoteLevel) {
      if (a.type > 19) return 0;
      rd::pointAt(Part::kGraphic, rd::kStoredFirstEnd, s.firstEnd);
      rd::pointAt(Part::kGraphic, rd::kStoredSecondEnd, s.secondEnd);
      return 0;
    }
  }
  if (a.type >= 7) return 0;

  rd::pointAt(Part::kGraphic, rd::kStoredFirstEnd, s.firstEnd);
  rd::pointAt(Part::kGraphic, rd::kStoredSecondEnd, s.secondEnd);
  // Kinds that keep no centre leave it at (0,0) from the clearing.
  if (rd::keepsCentre(a.kind)) rd::pointAt(Part::kGraphic, rd::kStoredCentre, s.centre);
  rd::FirstSegment segment;
  const bool haveSegment = rd::firstSegmentOf(1, segment);
  // Without a segment the reference point stays (0,0), and lineDirections still uses it when the
  // ends coincide.
  if (haveSegment) g::copyPoint(s.referencePoint, segment.point);
  // The label directions read the same segment again; they may take this
  // one where the steps between are plane geometry on the scratch alone.
  // The end reader of one leader, a system member's neighbour and a curve's
  // own block go through other readers, so those read it afresh.
  const bool segmentStays = haveSegment && a.kind != 3 && (kor::ctx::parameterSet().inSystem & 1) == 0 &&
                            !(a.ldemic == 2 || a.type == 4 || ((a.type == 5 || a.type == 6) && a.word == 1));

  // The result is 1 on failure while the code is in the status, which may be 0; tcbigc relies on
  // this pair.
  if (endPointsByArrangement(element, a, status) != 0) return 1;
  if (systemAdjustment(a, status) != 0) return 1;

  // Other kinds leave the middle and the directions at 0.
  switch (a.kind) {
    case 1: lineDirections(); break;
    case 2: arcDirections(); break;
    case 3:
      if (curveDirections(element, status) != 0) return 1;
      break;
    case 4: jogDirections(); break;
    default: break;
  }

  // A null segment makes the label step read its own. The step needs the final ends and
  // directions, so it cannot move above the switch.
  if (g::labelDirections(element, segmentStays ? &segment : nullptr, status) != 0 || *status != 0)
    return kor::reportFailure(status, kor::kKeepStatus, "ERREUR SUR INITIALISATION DE TCCINI", kFamily,
                              kor::kCalleeFailed);
  // The leader pieces.
  if (a.leader == 2) {
    const std::int32_t leaderKind = kor::ctx::headerState().leaderKind;
    // Leader 2 wins over a second leader of 2, so at most one of the two leader entries runs. Both
    // come last, after the label directions are in the scratch.
    if (tcbiea(element, &leaderKind, &a.kind, status) != 0 || *status != 0) return stop(status, "tcbiea");
  } else if (a.secondLeader == 2) {
    if (tcbi2p(element, &a.kind, &state.turnSense, status) != 0 || *status != 0) return stop(status, "tcbi2p");
  }
  return 0;
} KOR_ENTRY_END
