// Placement computations of a label on a leader: at the start of the second
// leader piece or along it, along either segment of the middle leader, and
// on the leader of a note. The attachment point lies (c - 1) L / 2 along the
// leader's direction from its base point, for the position code c (1 start,
// 2 middle, 3 end) and the leader length L; the label point lies the gap
// further.
#include <cmath>

#include "common/entry.h"
#include "common/failure_report.h"
#include "geometry/dimension_scratch.h"
#include "geometry/geometry.h"
#include "label/label.h"
#include "label/placement_steps.h"

namespace {

namespace pl = kor::label::placement;

constexpr std::int32_t kAlongDimension = 3;
constexpr std::int32_t kAlongLeader = 5;

struct Leader {
  const double* base;
  const double* direction;
  std::int32_t code;
  double length;
  std::int32_t along;  // the angle reference that adds the leader's angle
};

std::int32_t placeOnLeader(const std::int32_t* key, const Leader& leader, const double* gap,
                           double* attachment, std::int16_t* angleReference, double* directions,
                           double* labelPoint, double* centre, double* angle, std::int32_t* status) {
  *status = 0;
  if (pl::partSixOrientation(key, angle, angleReference, status) != 0) return 1;
  const double u[2] = {leader.direction[0], leader.direction[1]};
  const double shift = (leader.code - 1) * leader.length / 2;
  attachment[0] = leader.base[0] + shift * u[0];
  attachment[1] = leader.base[1] + shift * u[1];
  labelPoint[0] = attachment[0] + *gap * u[0];
  labelPoint[1] = attachment[1] + *gap * u[1];
  double v[2] = {};
  pl::normalOf(u, v);
  pl::keepUpright(*angleReference, pl::readCodes().version, v);
  pl::writeDirections(u, v, directions, centre);
  return pl::correctAngle(*angleReference, leader.along, v, angle, status);
}

}  // namespace

extern "C" KOR_API std::int32_t tcbgo1(const std::int32_t* key, const std::int32_t*, const double* gap,
                                      const std::int32_t*, double* attachment, std::int16_t* angleReference,
                                      double* directions, double* labelPoint, double* centre, double* angle,
                                      std::int32_t* status) KOR_ENTRY {
  const kor::geom::DimensionScratch& s = kor::geom::dimensionScratch();
  const Leader leader{s.secondLeader[0], s.secondLeader[3], 1, 0.0, kAlongDimension};
  return placeOnLeader(key, leader, gap, attachment, angleReference, directions, labelPoint, centre, angle,
                       status);
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcbgo3(const std::int32_t* key, const std::int32_t* visualisationMode,
                                      const double* gap, const std::int32_t* placementCase,
                                      double* attachment, std::int16_t* angleReference, double* directions,
                                      double* labelPoint, double* centre, double* angle,
                                      std::int32_t* status) KOR_ENTRY {
  const kor::geom::DimensionScratch& s = kor::geom::dimensionScratch();
  const int occurrence = *placementCase == 14 ? 4 : 2;
  const Leader leader{s.secondLeader[0], s.secondLeader[3], pl::standardCode("SREFLC", occurrence),
                      pl::standardLength("SLONLC", occurrence, *visualisationMode), kAlongDimension};
  return placeOnLeader(key, leader, gap, attachment, angleReference, directions, labelPoint, centre, angle,
                       status);
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcbgo4(const std::int32_t* key, const std::int32_t* visualisationMode,
                                      const double* gap, const std::int32_t* placementCase,
                                      double* attachment, std::int16_t* angleReference, double* directions,
                                      double* labelPoint, double* centre, double* angle,
                                      std::int32_t* status) KOR_ENTRY {
  const kor::geom::DimensionScratch& s = kor::geom::dimensionScratch();
  const std::int32_t code = *placementCase == 6 ? pl::standardCode("SREFLC", 6) : 1;
  const Leader leader{s.firstLeader[0], s.firstLeader[4], code,
                      pl::standardLength("SLONLC", 7, *visualisationMode), kAlongLeader};
  return placeOnLeader(key, leader, gap, attachment, angleReference, directions, labelPoint, centre, angle,
                       status);
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcbgo7(const std::int32_t* key, const std::int32_t* visualisationMode,
                                      const double* gap, const std::int32_t* placementCase,
                                      double* attachment, std::int16_t* angleReference, double* directions,
                                      double* labelPoint, double* centre, double* angle,
                                      std::int32_t* status) KOR_ENTRY {
  const kor::geom::DimensionScratch& s = kor::geom::dimensionScratch();
  std::int32_t code = 1;
  if (*placementCase == 16) {
    code = pl::standardCode("SREFLC", 4);
    // A position code outside 1..3 left the caller's point in place; the
    // base point is taken instead.
    if (code < 1 || code > 3) code = 1;
  }
  const Leader leader{s.firstLeader[1], s.firstLeader[5], code,
                      pl::standardLength("SLONLC", 2, *visualisationMode), kAlongLeader};
  return placeOnLeader(key, leader, gap, attachment, angleReference, directions, labelPoint, centre, angle,
                       status);
} KOR_ENTRY_END

// A label on the leader of a note or coordinate: the leader orientation
// gives the leader's first end point Q and its normal N; the attachment
// lies (c - 1) L / 2 along N from Q, the label point the gap further, and
// the label angle follows SMODCU from the angle of N.
extern "C" KOR_API std::int32_t tcbgo6(const std::int32_t* key, const std::int32_t* visualisationMode,
                                      const double* gap, const std::int32_t* placementCase, double* attachment,
                                      std::int16_t*, double* directions, double* labelPoint, double* centre,
                                      double* angle, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  const std::int32_t code = *placementCase == 10 ? pl::standardCode("SREFLC", 8) : 1;
  const double length = pl::standardLength("SLONLC", 9, *visualisationMode);
  std::int32_t record = 0, reach = 0, spare = 0, step = 0;
  double reachGap = 0, q[2] = {}, n[2] = {};
  if (tcbgac(key, &record, &reach, &reachGap, &spare, q, n, &step) != 0 || step != 0)
    return kor::reportCalleeFailure(status, kor::kKeepStatus, "tcbgac", kor::kFamilyBlockStore, step);
  const double shift = (code - 1) * length / 2;
  attachment[0] = q[0] + shift * n[0];
  attachment[1] = q[1] + shift * n[1];
  labelPoint[0] = attachment[0] + *gap * n[0];
  labelPoint[1] = attachment[1] + *gap * n[1];
  const double v[2] = {-n[1], n[0]};
  pl::writeDirections(n, v, directions, centre);
  double* reference = kor::geom::dimensionScratch().labelReference;
  reference[0] = labelPoint[0];
  reference[1] = labelPoint[1];
  *angle = pl::angleByLabelMode(pl::reduced(std::atan2(n[1], n[0])));
  return 0;
} KOR_ENTRY_END
