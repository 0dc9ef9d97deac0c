// The value zone of a dimension with an underline leader: its point, angle
// and zone kind, from the leader orientation and the standard values kept
// when the annotation was opened.
#include <cmath>
#include <cstdint>

#include "common/entry.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "context/parameter_set.h"
#include "context/standard_values.h"
#include "geometry/geometry.h"
#include "geometry/open_annotation_reads.h"
#include "geometry/plane_vectors.h"
#include "geometry/value_zone.h"

namespace kor::geom {

// A lambda without captures converts to a plain function pointer, so a function of the same
// signature can be assigned here; tcbzoc calls through this variable whenever its switch is not 1.
LeaderOrientation leaderOrientation = [](const std::int32_t* element, std::int32_t* record, std::int32_t* reach,
                                         double* gap, std::int32_t* spare, double* firstEnd, double* normal,
                                         std::int32_t* status) {
  return tcbgac(element, record, reach, gap, spare, firstEnd, normal, status);
};

}  // namespace kor::geom

namespace {

using kor::geom::open::Part;
namespace rd = kor::geom::open;

constexpr double kPi = 3.141592653589793;

}  // namespace

extern "C" KOR_API std::int32_t tcbzoc(const std::int32_t* element, std::int32_t* zoneSwitch, double* point,
                                       double* angle, std::int32_t* zoneKind, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  // Preset results: a run that ends early, at the switch or on a failed orientation, leaves these
  // values with the caller.
  point[0] = point[1] = 0;
  *angle = 0;
  *zoneKind = 6;
  *zoneSwitch = kor::ctx::currentStandardInteger("SVAORC", 1);
  if (*zoneSwitch == 1) return 0;

  std::int32_t record = 0, reach = 0, spare = 0, step = 0;
  double gap = 0, first[2] = {}, n[2] = {};
  if (kor::geom::leaderOrientation(element, &record, &reach, &gap, &spare, first, n, &step) != 0 || step != 0) {
    *status = step;
    return kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCBGAC", kor::kFamilyBlockStore,
                              kor::kCalleeFailed, {kor::errInt("IER", step)});
  }
  double base[2] = {};
  rd::pointAt(Part::kGraphic, record == 2 ? rd::kStoredFirstEnd : rd::kStoredSecondEnd, base);
  if (rd::byteAt(Part::kGraphic, rd::kGeometryKind) == 2) {
    double centre[2] = {};
    rd::pointAt(Part::kGraphic, rd::kStoredCentre, centre);
    const double dx = base[0] - centre[0], dy = base[1] - centre[1], l = std::hypot(dx, dy);
    // On an arc the normal becomes the unit direction from the centre to the base point; a base
    // that coincides with the centre has no direction and keeps the leader's normal.
    if (l > 0) {
      n[0] = dx / l;
      n[1] = dy / l;
    }
  }
  const kor::ctx::AnnotationParameterSet& set = kor::ctx::parameterSet();
  // The entry used in both sporel and sjusti is i - 7, so 9 reads index 2 and 10 reads index 3.
  // The zone kind below then maps an sjusti of 1, 2 or 3 to 2, 5 or 8.
  const int i = kor::ctx::currentStandardInteger("SPRLDR", 1) == 3 ? 9 : 10;
  double along = set.sporel[i - 7];
  // An sreflc8 of 1 adds nothing, 2 adds half of slonlc9 and 3 the whole of it. The sum is made
  // before the scaling so that both parts are scaled.
  if (i == 10) along += (set.sreflc8 - 1) * 0.5 * set.slonlc9;
  along *= set.inverseScale;
  const double across = set.sdilri * set.inverseScale;
  *zoneKind = 3 * set.sjusti[i - 7] - 1;
  // The normal turned by +90 degrees: (1, 0) gives (0, 1).
  const double turned[2] = {-n[1], n[0]};
  point[0] = base[0] + along * n[0] + across * turned[0];
  point[1] = base[1] + along * n[1] + across * turned[1];
  const double a = kor::ctx::currentStandardInteger("SRFPOC", 1) == 1 ? kor::geom::directionAngle(turned[0], turned[1])
                                                                        : kor::geom::directionAngle(n[0], n[1]);
  const double sorlib = kor::ctx::currentStandardReal("SORLIB", 1);
  // Modes 1 to 3 build on the direction angle a; other values take sorlib alone, independent of
  // the leader.
  switch (kor::ctx::currentStandardInteger("SMODCU", 1)) {
    case 1: *angle = a; break;
    case 2: *angle = a + kPi / 2; break;
    case 3: *angle = a + sorlib; break;
    default: *angle = sorlib; break;
  }
  return 0;
} KOR_ENTRY_END
