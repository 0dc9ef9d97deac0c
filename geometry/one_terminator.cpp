// End points of a dimension that carries a terminator at one end only (a
// half dimension, a radius, a diameter or chamfer dimension drawn from one
// end) and of a dimension line jogged towards a fictive centre.
#include <cmath>

#include "common/entry.h"
#include "common/common.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "context/open_annotation.h"
#include "context/standard_values.h"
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

// Works out the two end points of a dimension line with a terminator at one end only, and the four
// points of a line jogged towards a fictive centre. tcbg1p passes the ends of a straight line
// through tcbgr4, takes a length from tcbgdm or tcbgrd, then keeps one end and lays the length off
// from it, straight or around the centre by tcvoca. tcbgfo runs on its own: it solves the jog from
// the standard's angle and ratio and leaves the points in the shared dimension scratch. Both store
// their points last, so a refusal leaves the earlier ones there.
constexpr std::int32_t kFamily = kor::kFamilyBlockStore;
constexpr std::int32_t kBadFictiveCentre = 1;

std::int32_t stop(std::int32_t* status, const char* message) {
  return kor::reportFailure(status, kor::kKeepStatus, message, kFamily, kor::kCalleeFailed,
                            {kor::errInt("IER", *status)});
}

// The mode byte of the first attachment line: 1 keeps the first end.
std::int32_t firstLineMode() {
  // A byte that cannot be read counts as 0, so the second end is then the one kept.
  const unsigned char* p = rd::attachmentBytes(1, 14, 1);
  return p ? *p : 0;
}

}  // namespace

extern "C" KOR_API std::int32_t tcbg1p(const std::int32_t* element, const std::int32_t* functionModes,
                               const std::int32_t* typeCode, const std::int32_t* ldemic,
                               const std::int32_t* secondLeader, const double* x1, const double* y1,
                               const double* x2, const double* y2, const std::int32_t* geometryKind,
                               const double* centre, double* newFirst, double* newSecond,
                               std::int32_t* turnSense, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  *turnSense = 1;
  double first[2] = {*x1, *y1}, second[2] = {*x2, *y2};
  if (*geometryKind == 1 &&
      (tcbgr4(element, &first[0], &first[1], &second[0], &second[1], functionModes, status) != 0 ||
       *status != 0))
    return stop(status, "ERREUR TCBGR4 SUR COTE 1 SYMBOLE");

  // The terminator code handed to the length step; an index past the
  // standard's four codes reads 0.
  const std::int32_t word = kor::ctx::headerState().symbolCount;
  // The pairs (1, 1), (1, 2), (2, 1) and (2, 2) give 1, 2, 3 and 4. The product alone would give 2
  // for (2, 1), the same as for (1, 2).
  const std::int32_t index = word == 2 && *secondLeader == 1 ? 3 : word * *secondLeader;
  const std::int32_t code = kor::ctx::currentStandardInteger("SOULIB", index);
  const std::int32_t side = kor::ctx::headerState().libpos;
  double h = 0;
  // Both length routines refuse with result 1 and leave the status alone, so the result has to be
  // tested as well as the status.
  if (*ldemic == 2) {
    if (tcbgdm(element, secondLeader, typeCode, &side, &code, &h, status) != 0 || *status != 0)
      return stop(status, "ERREUR TCBGDM");
  } else if (tcbgrd(element, secondLeader, typeCode, &side, &code, &h, status) != 0 || *status != 0) {
    return stop(status, "ERREUR TCBGRD");
  }

  double u[2] = {second[0] - first[0], second[1] - first[1]};
  // normalise answers the squared length, which shows coincident ends. The direction then becomes
  // the perpendicular to the way from the first end to the reference point, or the x axis if that
  // has no length either.
  if (g::normalise(u) <= syrcom::tolerance(3)) {
    const double* reference = g::dimensionScratch().referencePoint;
    const double toReference[2] = {reference[0] - first[0], reference[1] - first[1]};
    g::turnLeft(u, toReference);
    if (g::normalise(u) <= syrcom::tolerance(3)) g::setPoint(u, 1, 0);
  }

  const std::int32_t mode = firstLineMode();
  const bool keepFirst = mode == 1;
  const double* a = keepFirst ? first : second;
  // Along the line: forwards when the kept end and the text side agree.
  const bool forwards = (side == 2) != keepFirst;
  double b[2] = {};
  if (*geometryKind == 1) {
    // Side 2 puts the new end outside the line, another side puts it inwards. With ends (0, 0) and
    // (10, 0) and h = 4, keeping the first end gives x = -4 or 4, keeping the second gives 14 or
    // 6.
    const double t = forwards ? h : -h;
    g::setPoint(b, a[0] + t * u[0], a[1] + t * u[1]);
  } else {
    std::int32_t sense = forwards ? 1 : 2;
    double length = h;
    // Here sense 2 with h is replaced by sense 1 with -h, so the caller receives turn sense 1;
    // kind 2 keeps sense 2.
    if (*geometryKind != 2 && side != 2 && !keepFirst) {
      sense = 1;
      length = -h;
    }
    tcvoca(centre, a, &length, &sense, b);
    *turnSense = sense;
  }
  // The kept end goes out first even when it is the second end of the input, so the pair can run
  // against the original line.
  g::copyPoint(newFirst, a);
  g::copyPoint(newSecond, b);
  return 0;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcbgfo(const std::int32_t*, const double* x1, const double* y1, const double* x2,
                               const double* y2, const double* cx, const double* cy, const std::int32_t* mode,
                               std::int32_t* status) KOR_ENTRY {
  const double first[2] = {*x1, *y1}, second[2] = {*x2, *y2};
  const double* e = *mode == 1 ? first : second;
  const double* o = *mode == 1 ? second : first;
  const double k[2] = {*cx, *cy};
  const double tolerance = syrcom::tolerance(1);
  auto refuse = [&] {
    return kor::reportFailure(status, kBadFictiveCentre, "LE CENTRE FICTIF EST INCORRECT", kFamily,
                              kBadFictiveCentre);
  };
  const double toCentre = std::sqrt(g::squaredDistance(e, k));
  const double toOther = std::sqrt(g::squaredDistance(e, o));
  // Both distances are divisors further down, so neither may vanish.
  if (toCentre <= tolerance || toOther <= tolerance) return refuse();
  const double along[2] = {(o[0] - e[0]) / toOther, (o[1] - e[1]) / toOther};
  const double delta = std::fabs(g::directionAngle(k[0] - e[0], k[1] - e[1]) -
                                 g::directionAngle(o[0] - e[0], o[1] - e[1]));
  const double beta = kor::ctx::currentStandardReal("SANTBR", 1);
  const double rho = kor::ctx::currentStandardReal("SRAPLN", 1);
  if (std::fabs(std::sin(beta)) <= tolerance || std::fabs(rho) <= tolerance) return refuse();

  double h = 0;
  double jogEnd[2] = {};
  if (kor::ctx::currentStandardInteger("STRPAR", 1) != 2) {
    const double denominator = 1 + 1 / rho;
    if (std::fabs(denominator) <= tolerance) return refuse();
    // The last piece runs parallel to the line and the jog crosses it at beta. With e (0, 0), the
    // line along x, centre (8, 6), beta 45 degrees and rho 1, h is 10 * (0.8 + 0.6) / 2 = 7 and
    // the points are (0, 0), (7, 0), (1, 6), (8, 6).
    h = toCentre * (std::fabs(std::cos(delta)) + std::fabs(std::sin(delta)) * std::cos(beta) / std::sin(beta)) /
        denominator;
    g::setPoint(jogEnd, k[0] - h * along[0], k[1] - h * along[1]);
  } else {
    const double sine = std::sin(beta - delta);
    if (std::fabs(sine) <= tolerance) return refuse();
    const double ratio = std::fabs(std::sin(delta)) * std::cos(beta) / sine;
    const double denominator = 1 + std::fabs(std::cos(delta)) / rho + ratio;
    if (std::fabs(denominator) <= tolerance) return refuse();
    // The last piece now points from e to the centre, and the jog meets it at beta. With the same
    // points but beta 90 degrees, ratio is 0 and h = 10 / 1.8 = 5.56, so the jog ends 4.44 from e.
    h = toCentre * (1 + ratio) / denominator;
    g::setPoint(jogEnd, k[0] - h * (k[0] - e[0]) / toCentre, k[1] - h * (k[1] - e[1]) / toCentre);
  }
  // The points are stored in order along the path: kept end, end of the first piece (h / rho
  // long), end of the jog, centre.
  double (&points)[4][2] = g::dimensionScratch().fictiveCentre;
  g::copyPoint(points[0], e);
  g::setPoint(points[1], e[0] + h / rho * along[0], e[1] + h / rho * along[1]);
  g::copyPoint(points[2], jogEnd);
  g::copyPoint(points[3], k);
  return 0;
} KOR_ENTRY_END
