// The steps that the placement computations of a label share.
#include "label/placement_steps.h"

#include <cmath>

#include "common/common.h"
#include "common/axis_trig.h"
#include "common/failure_report.h"
#include "context/open_annotation.h"
#include "context/parameter_set.h"
#include "context/standard_parameter.h"
#include "context/standard_values.h"
#include "geometry/dimension_scratch.h"
#include "geometry/open_annotation_reads.h"
#include "host/syrcom.h"
#include "label/label.h"

namespace kor::label::placement {

namespace {

namespace rd = kor::geom::open;
using rd::Part;

constexpr std::int32_t kFamily = kor::kFamilyBlockStore;
constexpr std::int32_t kNullNorm = 115;
constexpr std::int16_t kPartSix = 6;

}  // namespace

namespace {
const Codes* gCodesInHand = nullptr;
}  // namespace

CodesInHand::CodesInHand(const Codes& codes) : outer_(gCodesInHand) { gCodesInHand = &codes; }
CodesInHand::~CodesInHand() { gCodesInHand = outer_; }

Codes readCodes() {
  if (gCodesInHand != nullptr) return *gCodesInHand;
  const kor::ctx::AnnotationHeaderState& h = kor::ctx::headerState();
  // Each part's span is found once; the end area gives two of the codes.
  rd::Parts parts;
  Codes c;
  c.kind = h.lineKind;
  c.selector = rd::byteAt(parts[Part::kGraphic], rd::kEndSelector);
  c.arcSide = rd::byteAt(parts[Part::kEndArea], rd::kArcSide);
  c.endCode = rd::byteAt(parts[Part::kEndArea], rd::kEndCode);
  c.side = h.libpos;
  c.version = rd::byteAt(parts[Part::kHead], rd::kLvmeca);
  return c;
}

double standardLength(const char* name, int occurrence, std::int32_t visualisationMode) {
  return visualisationMode == 2 ? kor::ctx::currentStandardLength(name, occurrence)
                                 : kor::ctx::currentStandardReal(name, occurrence);
}

std::int32_t standardCode(const char* name, int occurrence) {
  return kor::ctx::currentStandardInteger(name, occurrence);
}

static_assert(kTwoPi == 2 * kPi, "a whole turn is exactly two half turns");

double reduced(double x) {
  // fmod gives back an x of [0, 2 pi) as it is (a signed zero too), and an
  // x of [2 pi, 4 pi) less one turn: a difference of two doubles within a
  // factor of two of each other, which is exact.
  if (x >= 0 && x < kTwoPi) return x;
  if (x >= kTwoPi && x < 2 * kTwoPi) return x - kTwoPi;
  double r = std::fmod(x, kTwoPi);
  if (r < 0) r += kTwoPi;
  return r >= kTwoPi ? 0.0 : r;
}

double halfTurnRemainder(double x) {
  // Below three half turns the remainder is x less none, one or two of
  // them; each difference is of two doubles within a factor of two of each
  // other, so it is exact and is what fmod answers.
  if (x >= 0 && x < kPi) return x;
  if (x >= kPi && x < kTwoPi) return x - kPi;
  if (x >= kTwoPi && x <= 2 * kTwoPi) {
    const double r = x - kTwoPi;
    if (r < kPi) return r;
  }
  return std::fmod(x, kPi);
}

double angleOf(double x, double y) { return x == 0 && y == 0 ? 0.0 : reduced(kor::atan2Of(y, x)); }

std::int32_t partSixOrientation(const std::int32_t* key, double* angle, std::int16_t* reference,
                                std::int32_t* status) {
  std::int32_t partStatus = 0;
  if (tcbglo(key, &kPartSix, angle, reference, &partStatus) != 0 || partStatus != 0) {
    *status = partStatus;
    return kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCBGLO", kFamily, kor::kCalleeFailed);
  }
  return 0;
}

void normalOf(const double u[2], double v[2]) {
  const bool clockwise = (kor::geom::dimensionScratch().orientationFlag & 1) != 0;
  if (clockwise) {
    v[0] = u[1];
    v[1] = -u[0];
  } else {
    v[0] = -u[1];
    v[1] = u[0];
  }
}

void keepUpright(std::int32_t reference, std::int32_t version, double v[2]) {
  if (reference != 1 && reference != 4) return;
  const double* up = kor::geom::dimensionScratch().screenVertical;
  const double d = reference == 4 && version < 18 ? v[1] : v[0] * up[0] + v[1] * up[1];
  if (d < -syrcom::tolerance(1)) {
    v[0] = -v[0];
    v[1] = -v[1];
  }
}

std::int32_t viewAngle(double* out, std::int32_t* status) {
  const std::int32_t mode = 1;
  const double unused = 0;
  std::int32_t viewStatus = 0;
  *out = 0;  // left as it is while a placement matrix is set
  if (tcvwin(&mode, &unused, out, &viewStatus) != 0 || viewStatus != 0) {
    *status = viewStatus;
    return kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCVWIN", kFamily, kNullNorm);
  }
  return 0;
}

std::int32_t subtractViewAngle(double* angle, bool reduce, std::int32_t* status) {
  double view = 0;
  if (viewAngle(&view, status) != 0) return 1;
  *angle = reduce ? reduced(*angle - reduced(view) + kTwoPi) : *angle - view;
  return 0;
}

std::int32_t correctAngle(std::int32_t reference, std::int32_t along, const double v[2], double* angle,
                          std::int32_t* status) {
  if (reference == 1) {
    if (subtractViewAngle(angle, false, status) != 0) return 1;
  } else if (reference == along) {
    *angle += reduced(std::atan2(-v[0], v[1]));
  }
  return 0;
}

void writeDirections(const double u[2], const double v[2], double* directions, double* centre) {
  directions[0] = u[0];
  directions[1] = u[1];
  directions[2] = v[0];
  directions[3] = v[1];
  const double* c = kor::geom::dimensionScratch().centre;
  centre[0] = c[0];
  centre[1] = c[1];
}

double angleByLabelMode(double psi) {
  const std::int32_t mode = kor::ctx::standardParameter<"SMODCU">().integer(1);
  const double fixed = kor::ctx::standardParameter<"SORLIB">().real(1);
  switch (mode) {
    case 1: return psi;
    case 2: return psi + kPi / 2;
    case 3: return psi + fixed;
    default: return fixed;
  }
}

}  // namespace kor::label::placement
