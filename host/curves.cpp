// Legacy curve routines over the curve description of the stand-in (see
// "Curves" in host/README.md): straight segments and circular arcs, each
// run by a parameter from 0 to 1, and the limitation block that picks the
// spanned part.
#include "host/curves.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "host/syrcom.h"

namespace {

// A description is one head word, whose first two bytes hold the segment count, followed by 8
// words per segment. Segment i therefore starts at word 1 + (i - 1) * 8, counted from 0.
constexpr int kSegmentWords = 8;
constexpr std::int32_t kLine = 1;
constexpr std::int32_t kArc = 2;

struct Segment {
  std::int32_t kind = 0;
  double v[6] = {};  // line: x0 y0 x1 y1; arc: cx cy r a0 a1

  // Absolute values make the length of an arc independent of the direction of its sweep.
  double length() const {
    if (kind == kLine) return std::hypot(v[2] - v[0], v[3] - v[1]);
    return std::fabs(v[2]) * std::fabs(v[4] - v[3]);
  }
};

std::int32_t segmentCount(const void* description) {
  std::int16_t count = 0;
  std::memcpy(&count, description, sizeof count);
  return count;
}

// Segment i (from 1) of the description, false when there is none: i outside
// the count, an unknown kind, or words that would lie past the end of `data`
// when the description is kept there.
bool segmentAt(const void* description, std::int32_t i, Segment& out) {
  if (i < 1 || i > segmentCount(description)) return false;
  // The addresses are compared as integers because the description may lie outside data, in which
  // case the end test does not apply.
  const auto at = reinterpret_cast<std::uintptr_t>(description);
  const auto begin = reinterpret_cast<std::uintptr_t>(syrcom::data);
  const auto end = begin + sizeof syrcom::data;
  // One past the last byte of segment i: for segment 1, the head and 8 words, 72 bytes from the
  // start.
  const std::uintptr_t last = at + (1 + static_cast<std::uintptr_t>(i) * kSegmentWords) * 8;
  if (at >= begin && at < end && last > end) return false;
  const unsigned char* words =
      static_cast<const unsigned char*>(description) + (1 + (i - 1) * kSegmentWords) * 8;
  // The words are copied out with memcpy, which needs no alignment. The kind is judged afterwards,
  // so out is overwritten even when the kind is unknown.
  std::memcpy(&out.kind, words, sizeof out.kind);
  std::memcpy(out.v, words + 16, sizeof out.v);
  return out.kind == kLine || out.kind == kArc;
}

struct Span {
  std::int32_t first = 0, last = 0;
  double start = 0, end = 1;
};

// Reads the limitation block: first and last segment as 16-bit numbers at bytes 0 and 2, start and
// end parameters as doubles at bytes 8 and 16. Only the segment numbers are checked, so start may
// exceed end.
bool spanOf(const void* description, const void* limits, Span& span) {
  const unsigned char* l = static_cast<const unsigned char*>(limits);
  std::int16_t first = 0, last = 0;
  std::memcpy(&first, l, 2);
  std::memcpy(&last, l + 2, 2);
  std::memcpy(&span.start, l + 8, 8);
  std::memcpy(&span.end, l + 16, 8);
  span.first = first;
  span.last = last;
  const std::int32_t count = segmentCount(description);
  return first >= 1 && first <= last && last <= count;
}

// Parameters bounding the spanned part of segment k.
void bounds(const Span& span, std::int32_t k, double& a, double& b) {
  // With segments 2 to 4, start 0.25 and end 0.5, segment 2 runs 0.25 to 1, segment 3 runs 0 to 1
  // and segment 4 runs 0 to 0.5. A span of a single segment takes both limits.
  a = k == span.first ? span.start : 0.0;
  b = k == span.last ? span.end : 1.0;
}

}  // namespace

// Writes running sums, one double per spanned segment, which curviw later searches. Two lines of
// length 10 and 4 with start 0.5 and end 1 give 5 and 9, and a total of 9.
extern "C" std::int32_t longa(const void* description, const void* limits, void* lengths,
                              double* total) {
  Span span;
  if (!spanOf(description, limits, span)) return 1;
  double sum = 0;
  for (std::int32_t k = span.first; k <= span.last; ++k) {
    Segment s;
    if (!segmentAt(description, k, s)) return 1;
    double a, b;
    bounds(span, k, a, b);
    sum += std::fabs(b - a) * s.length();
    std::memcpy(static_cast<unsigned char*>(lengths) + 8 * (k - span.first), &sum, sizeof sum);
  }
  *total = sum;
  return 0;
}

// Turns a distance along the spanned part into a segment and its parameter. The length area must
// come from longa with the same description and limits.
extern "C" std::int32_t curviw(const void* description, const void* limits, const void* lengthArea,
                               const double* s, std::int32_t* segment, double* parameter) {
  Span span;
  if (!spanOf(description, limits, span)) return 1;
  auto lengths = [lengthArea](std::int32_t k) {
    double v;
    std::memcpy(&v, static_cast<const unsigned char*>(lengthArea) + 8 * k, sizeof v);
    return v;
  };
  const double total = lengths(span.last - span.first);
  // Distances beyond either end are brought to that end; the inner max keeps the bounds of clamp
  // in order.
  const double at = std::clamp(*s, 0.0, std::max(total, 0.0));
  std::int32_t k = span.first;
  while (k < span.last && lengths(k - span.first) < at) ++k;
  Segment seg;
  if (!segmentAt(description, k, seg)) return 1;
  const double before = k == span.first ? 0.0 : lengths(k - span.first - 1);
  double a, b;
  bounds(span, k, a, b);
  const double full = seg.length();
  double u = a;
  // Divided by the full segment length, not the trimmed one, because parameters refer to the whole
  // segment. With sums 5 and 9 and a distance of 7, the second segment of length 4 gives (7 - 5) /
  // 4 = 0.5. A segment without length stays at its lower bound a.
  if (full > 0) u = a + (b >= a ? 1.0 : -1.0) * (at - before) / full;
  *segment = k;
  *parameter = std::clamp(u, std::min(a, b), std::max(a, b));
  return 0;
}

// Point and derivative are three doubles each, with z zero. The derivative is taken by the
// parameter, so it is not a unit vector; it is written only for mode 1.
extern "C" std::int32_t eoptet(const void* description, const std::int32_t* segment,
                               const double* parameter, const std::int32_t* mode, double* point,
                               double* derivative) {
  Segment s;
  if (!segmentAt(description, *segment, s)) return 1;
  const double u = *parameter;
  double p[3] = {0, 0, 0}, d[3] = {0, 0, 0};
  if (s.kind == kLine) {
    d[0] = s.v[2] - s.v[0];
    d[1] = s.v[3] - s.v[1];
    p[0] = s.v[0] + u * d[0];
    p[1] = s.v[1] + u * d[1];
  } else {
    const double sweep = s.v[4] - s.v[3];
    const double angle = s.v[3] + u * sweep;
    p[0] = s.v[0] + s.v[2] * std::cos(angle);
    p[1] = s.v[1] + s.v[2] * std::sin(angle);
    // The factor sweep comes from the chain rule, as the angle is a0 + u * sweep.
    d[0] = -s.v[2] * sweep * std::sin(angle);
    d[1] = s.v[2] * sweep * std::cos(angle);
  }
  std::memcpy(point, p, sizeof p);
  if (*mode == 1) std::memcpy(derivative, d, sizeof d);
  return 0;
}

namespace {

void putSegment(unsigned char* out, std::int32_t i, const Segment& s) {
  unsigned char* words = out + (1 + (i - 1) * kSegmentWords) * 8;
  // Clears the bytes between the kind and the values, which would otherwise keep old contents.
  std::memset(words, 0, kSegmentWords * 8);
  std::memcpy(words, &s.kind, sizeof s.kind);
  std::memcpy(words + 16, s.v, sizeof s.v);
}

// The part of segment s between parameters a and b, again run from 0 to 1.
Segment trimmed(const Segment& s, double a, double b) {
  // The copy carries over the kind and, for an arc, the centre and radius; only the ends change. A
  // line from x = 0 to 8 cut at 0.25 and 0.75 runs from 2 to 6.
  Segment t = s;
  if (s.kind == kLine) {
    const double dx = s.v[2] - s.v[0], dy = s.v[3] - s.v[1];
    t.v[0] = s.v[0] + a * dx;
    t.v[1] = s.v[1] + a * dy;
    t.v[2] = s.v[0] + b * dx;
    t.v[3] = s.v[1] + b * dy;
  } else {
    const double sweep = s.v[4] - s.v[3];
    t.v[3] = s.v[3] + a * sweep;
    t.v[4] = s.v[3] + b * sweep;
  }
  return t;
}

// Nearest point of segment s to (x, y): its parameter in 0 .. 1.
double nearestParameter(const Segment& s, double x, double y) {
  if (s.kind == kLine) {
    const double dx = s.v[2] - s.v[0], dy = s.v[3] - s.v[1];
    const double square = dx * dx + dy * dy;
    if (square <= 0) return 0;
    // Projection on the line, clamped so that a point beyond an end gets that end.
    return std::clamp(((x - s.v[0]) * dx + (y - s.v[1]) * dy) / square, 0.0, 1.0);
  }
  const double sweep = s.v[4] - s.v[3];
  if (sweep == 0) return 0;
  // The angle of the point, brought to the side of the start angle that the
  // sweep runs to; beyond either end the nearer end is taken.
  const double pi2 = 6.283185307179586;
  double a = std::atan2(y - s.v[1], x - s.v[0]);
  // Dividing by the signed sweep measures the angle in the running direction, in units of the arc;
  // turn is a whole circle in the same units. With start 0 and sweep -90 degrees, a point at 45
  // degrees gives -0.5, then 3.5 with turn 4; it is 2.5 past the end but 0.5 before the start, so
  // the start is taken.
  double t = (a - s.v[3]) / sweep;
  const double turn = pi2 / std::fabs(sweep);
  t -= std::floor(t / turn) * turn;  // into [0, turn)
  if (t <= 1) return t;
  // Outside the arc: the nearer end in angle.
  return (t - 1) < (turn - t) ? 1.0 : 0.0;
}

}  // namespace

extern "C" std::int32_t resmat(const void* description, const void* limits, void* restricted) {
  Span span;
  if (!spanOf(description, limits, span)) return 1;
  unsigned char* out = static_cast<unsigned char*>(restricted);
  const std::int16_t m = static_cast<std::int16_t>(span.last - span.first + 1);
  std::uint64_t head = 0;
  std::memcpy(&head, description, sizeof head);
  // Only the count in the first two bytes changes; the rest of the head word is kept from the
  // source.
  std::memcpy(&head, &m, sizeof m);
  // All segments are tested before the first write, so a failure leaves the output untouched.
  for (std::int32_t k = span.first; k <= span.last; ++k) {
    Segment s;
    if (!segmentAt(description, k, s)) return 1;
  }
  for (std::int32_t k = span.first; k <= span.last; ++k) {
    Segment s;
    segmentAt(description, k, s);
    double a, b;
    bounds(span, k, a, b);
    putSegment(out, k - span.first + 1, trimmed(s, a, b));
  }
  // Written last, because segmentAt checks against the count in the description. As a segment
  // moves only to its own or an earlier slot, the output may even be the description itself.
  std::memcpy(out, &head, sizeof head);
  return 0;
}

extern "C" std::int32_t kuiper(const void* description, const std::int32_t* count, const double* point,
                               std::int32_t* found, std::int32_t* segment, double* parameter, double* foot,
                               double* tangent) {
  *found = 0;
  if (*count < 1 || *count > segmentCount(description)) return 1;
  // A negative best means that no segment has been measured yet. The strict comparison below keeps
  // the lowest segment number when distances are equal.
  double best = -1;
  for (std::int32_t k = 1; k <= *count; ++k) {
    Segment s;
    if (!segmentAt(description, k, s)) {
      *found = 0;
      return 1;
    }
    const double u = nearestParameter(s, point[0], point[1]);
    double p[3], d[3];
    const std::int32_t mode = 1;
    eoptet(description, &k, &u, &mode, p, d);
    const double distance = std::hypot(p[0] - point[0], p[1] - point[1]);
    if (best < 0 || distance < best) {
      best = distance;
      *found = -1;
      *segment = k;
      *parameter = u;
      std::memcpy(foot, p, sizeof p);
      const double length = std::hypot(d[0], d[1]);
      // The derivative is brought to unit length; a segment of zero length gives a zero tangent.
      const double t[3] = {length > 0 ? d[0] / length : 0, length > 0 ? d[1] / length : 0, 0};
      std::memcpy(tangent, t, sizeof t);
    }
  }
  return 0;
}

// The address counts words from 1, so segments 1, 2 and 3 are at 2, 10 and 18.
extern "C" std::int32_t adrarc(const void* description, const std::int32_t* segment, std::int32_t* address) {
  if (*segment < 1 || *segment > segmentCount(description)) return 1;
  *address = 2 + kSegmentWords * (*segment - 1);
  return 0;
}

extern "C" std::int32_t puces(const void* description, const std::int32_t* address, const double* parameter,
                              const std::int32_t* kind, double* length) {
  if (*kind != 2 && *kind != 3) return 1;
  // Accepts just the addresses that adrarc can produce and turns them back: 10 gives (10 - 2) / 8
  // + 1 = segment 2.
  if (*address < 2 || (*address - 2) % kSegmentWords != 0) return 1;
  Segment s;
  if (!segmentAt(description, (*address - 2) / kSegmentWords + 1, s)) return 1;
  *length = *parameter * s.length();
  return 0;
}

// Normalises in place and returns the squared length from before: (3, 4) becomes (0.6, 0.8) and 25
// is returned. A dimension other than 3 counts as 2, and a zero vector stays as it is.
extern "C" double devor(double* vector, const std::int32_t* dimension) {
  const int n = *dimension == 3 ? 3 : 2;
  double square = 0;
  for (int i = 0; i < n; ++i) square += vector[i] * vector[i];
  if (square > 0) {
    const double length = std::sqrt(square);
    for (int i = 0; i < n; ++i) vector[i] /= length;
  }
  return square;
}
