// Angular layout of a label in a crowded dimension line: the label is
// placed by the placement computation of its side of the line, kept
// readable on the screen and moved by half its extent and its distance.
#include <cmath>

#include "common/common.h"
#include "common/entry.h"
#include "context/open_annotation.h"
#include "context/parameter_set.h"
#include "context/standard_values.h"
#include "geometry/geometry.h"
#include "geometry/open_annotation_reads.h"
#include "host/syrcom.h"
#include "label/label.h"

namespace {

namespace rd = kor::geom::open;
using kor::ctx::currentStandardInteger;
using kor::ctx::currentStandardReal;

// Places a label using the open annotation and its standard values. The distance and justification
// are read first, then tcbgo2 or tcbgo8 supplies an anchor point, two directions and a text angle.
// The text is turned by half a turn if its angle on the screen falls in the unwanted range, and
// the anchor is finally moved along both directions. If the placement call fails, point and angle
// stay unwritten.
constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;

// fmod keeps the sign of x, so a negative remainder gets a full turn added: -pi/2 becomes 3pi/2.
double reduced(double x) {
  const double r = std::fmod(x, kTwoPi);
  return r < 0 ? r + kTwoPi : r;
}

}  // namespace

extern "C" KOR_API std::int32_t tcbgsl(const std::int32_t* element, const double* extent, std::int32_t* code,
                                      double* point, double* angle, std::int32_t* side,
                                      std::int32_t* status) KOR_ENTRY {
  std::uint8_t mirror = 0, upside = 0;
  tcvflp(&mirror, &upside);
  const bool flipped = (mirror & 1) != 0;
  *code = 5;
  *side = rd::byteAt(rd::Part::kGraphic, rd::kEndSelector);
  const std::int32_t version = rd::byteAt(rd::Part::kHead, rd::kLvmeca);
  const std::int32_t m = currentStandardInteger("SOULIB", 3);
  const std::int32_t c = 5 - 2 * m;
  const double inverse = kor::ctx::parameterSet().inverseScale;

  double g = 0;
  std::int32_t e = 0;
  if (currentStandardInteger("SPRLDU", 1) == 1 && rd::byteAt(rd::Part::kHead, rd::kLmodua) == 2) {
    g = currentStandardReal("SESDUA", 1);
    e = currentStandardInteger("SRFDUA", 1);
  } else {
    g = version > 4 ? currentStandardReal("SPLCLB", 1) : currentStandardReal("SLNCUM", 2);
    e = currentStandardInteger("SRFLBE", 1);
  }
  g *= inverse;
  const double p = currentStandardReal("SPOREL", c) * inverse;
  const std::int32_t j = currentStandardInteger("SJUSTI", c);

  // The placement computation of the label's side of the line.
  const std::int32_t mode = 2, alongStart = 1;
  double attachment[2] = {}, directions[4] = {}, labelPoint[2] = {}, centre[2] = {}, th = 0;
  std::int16_t part = 0;
  std::int32_t arcSense = 0;
  *status = 0;
  const std::int32_t failed =
      m == 1 ? tcbgo2(element, &mode, &alongStart, &p, &c, attachment, &part, directions, labelPoint, centre, &th,
                      &arcSense, status)
             : tcbgo8(element, &mode, &alongStart, &p, &c, attachment, &part, directions, labelPoint, centre, &th,
                      &arcSense, status);
  if (failed != 0) return 1;
  const double d[2] = {directions[0], directions[1]};
  double q[2] = {directions[2], directions[3]};

  if (part == 1) th = reduced(flipped ? kPi - th : th);
  const double ad = reduced(std::atan2(d[1], d[0]));
  // Angle between text and line direction, folded into half a turn. Turning the text by pi further
  // down leaves it unchanged, so it stays valid for the extents.
  double a0 = std::fmod(th - ad + kTwoPi, kPi);
  if (a0 < 0) a0 += kPi;
  const double angleTolerance = syrcom::tolerance(4);

  if (currentStandardInteger("SECRIC", 1) == 2) {
    const std::int32_t angleMode = 1;
    const double unused = 0;
    double v = 0;
    std::int32_t viewStatus = 0;
    tcvwin(&angleMode, &unused, &v, &viewStatus);
    v = reduced(v);
    if (flipped) v = kPi - v;
    const double t = reduced(v + kTwoPi + th);
    double e0 = 1000 * angleTolerance;
    if (version >= 18 && flipped) e0 = -e0;
    // Both limits move the same way by e0: with a positive e0 an angle exactly on the lower limit
    // is kept and one on the upper limit is turned. The negative e0 swaps this.
    if (currentStandardReal("SANGMI", 1) + e0 <= t && t <= currentStandardReal("SANGMA", 1) + e0) {
      th = reduced(th - kPi + kTwoPi);
      q[0] = -q[0];
      q[1] = -q[1];
      if ((c != 9 && c != 10 && std::fabs(a0 - kPi / 2) < angleTolerance) ||
          ((part == 1 || part == 4) && version >= 18)) {
        // Puts the label back on its first side of the line while the text stays turned.
        q[0] = -q[0];
        q[1] = -q[1];
      }
    }
  }

  const double cs = std::cos(a0), sn = std::sin(a0);
  const double w = extent[0], h = extent[1];
  const bool firstQuadrant = a0 >= 0 && a0 <= kPi / 2;
  // Half the box projected on the line direction, and below on the second direction. With w = 10
  // and h = 4, a0 = 0 gives 5 and 2, a0 = pi/2 gives 2 and 5. Past pi/2 the cosine is negative, so
  // the difference under fabs still adds both parts.
  const double along = j == 2 ? 0.0 : firstQuadrant ? (w * cs + h * sn) / 2 : std::fabs(w * cs - h * sn) / 2;
  const double across = e == 2 ? 0.0 : firstQuadrant ? (h * cs + w * sn) / 2 : std::fabs(w * sn - h * cs) / 2;
  point[0] = labelPoint[0] + along * d[0] + (g + across) * q[0];
  point[1] = labelPoint[1] + along * d[1] + (g + across) * q[1];
  *angle = th;
  return 0;
} KOR_ENTRY_END
