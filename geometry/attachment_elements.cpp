// The attachment-line reader: the attachment records of the open
// annotation's graphic block turned into drawable elements. A note draws
// one element per polyline of each record, its last one ending at the
// record it attaches to or at its own note frame point. A dimension draws
// one extension line per record, with the gap at its start, its overshoot
// beyond the dimension line, its interruptions and, for an end in function
// mode 2, its jog as three elements. Every read stays inside the records
// that the opening located, and no element is written past the count that
// the display settings report for the annotation.
#include "geometry/attachment_elements.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "common/bytes.h"
#include "common/common.h"
#include "common/entry.h"
#include "common/failure_report.h"
#include "common/work_area.h"
#include "context/open_annotation.h"
#include "context/parameter_set.h"
#include "context/standard_parameter.h"
#include "context/standard_values.h"
#include "geometry/dimension_scratch.h"
#include "geometry/display_element_count.h"
#include "geometry/geometry.h"
#include "geometry/open_annotation_reads.h"
#include "geometry/plane_vectors.h"
#include "host/syrcom.h"

namespace kor::geom {

AttachmentElement AttachmentOutputs::get(std::int32_t i) const {
  const std::size_t k = static_cast<std::size_t>(i - 1);
  AttachmentElement e;
  e.kind = kinds[k];
  e.record = records[k];
  e.word = words[k];
  e.shape = shapes[k];
  copyPoint(e.first, first + 2 * k);
  copyPoint(e.second, second + 2 * k);
  copyPoint(e.third, third + 2 * k);
  e.lineType = lineTypes[k];
  e.colour = colours[k];
  e.thickness = thicknesses[k];
  e.constant = constants[k];
  e.frame = frames[k];
  return e;
}

void AttachmentOutputs::put(std::int32_t i, const AttachmentElement& e) const {
  const std::size_t k = static_cast<std::size_t>(i - 1);
  kinds[k] = e.kind;
  records[k] = e.record;
  words[k] = e.word;
  shapes[k] = e.shape;
  copyPoint(first + 2 * k, e.first);
  copyPoint(second + 2 * k, e.second);
  copyPoint(third + 2 * k, e.third);
  lineTypes[k] = e.lineType;
  colours[k] = e.colour;
  thicknesses[k] = e.thickness;
  constants[k] = e.constant;
  frames[k] = e.frame;
}

}  // namespace kor::geom

namespace {

namespace g = kor::geom;
namespace rd = kor::geom::open;
using g::AttachmentElement;
using g::AttachmentOutputs;
using rd::Part;

constexpr std::int32_t kStepFailed = 14;
constexpr std::int32_t kPileFailed = 110;
// Radius vector and radius taken for a circular element whose moving end
// lies on its centre.
constexpr double kSmallRadius = 2.82842712474619;

// Outcome of a step: done, failed (the caller reports its own message) or
// failed with the message that must reach the caller as it stands.
enum class Step { done, failed, reported };

double zeroLength() { return syrcom::tolerance(1); }

// ---- The records ------------------------------------------------------------

// The fixed part of attachment record r and where its polylines start.
struct Record {
  kor::ctx::MapSpan span;
  const unsigned char* head = nullptr;  // 16 bytes
  std::int32_t polylines = 0;
  std::int64_t firstPolyline = 16;
  std::int32_t flags = 0;
};

bool recordOf(std::int32_t r, Record& out) {
  out.span = rd::attachmentSpan(r);
  out.head = rd::spanBytes(out.span, 0, 16);
  if (out.head == nullptr) return false;
  out.polylines = out.head[8];
  out.flags = out.head[11];
  out.firstPolyline = out.flags != 0 && out.flags != 8 ? 24 : 16;
  return true;
}

// Polyline p (from 1) of record REC: its stored point count s (1 or 2), its
// two bytes, stored point and, for s = 2, centre.
struct Polyline {
  std::int32_t shape = 1, kindByte = 0, endByte = 0;
  double point[2] = {}, centre[2] = {};
};

bool polylineOf(const Record& rec, std::int32_t p, Polyline& out) {
  if (p < 1 || p > rec.polylines) return false;
  std::int64_t at = rec.firstPolyline;
  for (std::int32_t i = 1;; ++i) {
    const unsigned char* head = rd::spanBytes(rec.span, at, 8);
    if (head == nullptr || (head[0] != 1 && head[0] != 2)) return false;
    if (i == p) {
      const unsigned char* body = rd::spanBytes(rec.span, at, 8 + 16 * static_cast<std::size_t>(head[0]));
      if (body == nullptr) return false;
      out.shape = body[0];
      out.kindByte = body[1];
      out.endByte = body[2];
      out.point[0] = kor::get<double>(body, 8);
      out.point[1] = kor::get<double>(body, 16);
      if (out.shape == 2) {
        out.centre[0] = kor::get<double>(body, 24);
        out.centre[1] = kor::get<double>(body, 32);
      }
      return true;
    }
    at += 8 + 16 * static_cast<std::int64_t>(head[0]);
  }
}

std::int32_t recordCount() { return kor::ctx::blockOffsetMap().attachmentCount; }

// ---- Writing elements ---------------------------------------------------------

struct Writer {
  const AttachmentOutputs& out;
  std::int32_t count = 0;
  bool add(const AttachmentElement& e) {
    if (count >= out.capacity) return false;
    out.put(++count, e);
    return true;
  }
};

// ---- Note elements --------------------------------------------------------------

bool noteElements(Writer& w) {
  const std::int32_t records = recordCount();
  for (std::int32_t r = 1; r <= records; ++r) {
    Record rec;
    if (!recordOf(r, rec)) return false;
    const std::int32_t target = rec.head[14], targetPolyline = rec.head[13];
    for (std::int32_t p = 1; p <= rec.polylines; ++p) {
      Polyline line;
      if (!polylineOf(rec, p, line)) return false;
      AttachmentElement e;
      e.word = rec.head[9];
      e.record = r;
      e.shape = line.shape;
      // Byte 1 equal to 1 without bit 3 of the flags has no kind of its
      // own: it draws as kind 1.
      e.kind = line.kindByte == 1 && (rec.flags & 8) != 0 ? 2 : 1;
      g::copyPoint(e.second, line.point);
      if (line.shape == 2) g::copyPoint(e.first, line.centre);
      if (p < rec.polylines) {
        Polyline next;
        if (!polylineOf(rec, p + 1, next)) return false;
        g::copyPoint(e.third, next.point);
      } else if (target == r) {
        e.frame = targetPolyline;
      } else if (tcbgai(&target, &targetPolyline, e.third) != 0) {
        return false;
      }
      if (!w.add(e)) return false;
    }
  }
  return true;
}

// ---- Dimension elements ---------------------------------------------------------

double scaled(double length) { return length * kor::ctx::parameterSet().inverseScale; }

double angleOf(const double centre[2], const double p[2]) {
  return g::directionAngle(p[0] - centre[0], p[1] - centre[1]);
}

void onCircle(const double centre[2], double r, double angle, double out[2]) {
  g::setPoint(out, centre[0] + r * std::cos(angle), centre[1] + r * std::sin(angle));
}

// Radius and angle of P around M; a point on the centre takes the radius
// vector (2, 2).
void polarOf(const double m[2], const double p[2], double& r, double& angle) {
  r = std::sqrt(g::squaredDistance(m, p));
  angle = angleOf(m, p);
  if (r < zeroLength()) {
    r = kSmallRadius;
    angle = std::atan2(2.0, 2.0);
  }
}

// OUT = BASE + t (TO - FROM) / |TO - FROM|; nothing for FROM on TO. With
// `limited`, t is at most |TO - FROM|.
void moveAlong(double out[2], const double base[2], const double from[2], const double to[2], double t,
               bool limited = false) {
  const double u[2] = {to[0] - from[0], to[1] - from[1]};
  const double length = std::sqrt(g::dot(u, u));
  if (length <= 0) return;
  if (limited) t = std::min(t, length);
  g::setPoint(out, base[0] + t * u[0] / length, base[1] + t * u[1] / length);
}

struct RecordFacts {
  const unsigned char* head;
  std::int32_t number;
  std::int32_t endFunction;
  std::int32_t endByte;  // polyline byte 2
  double dimensionEnd[2];
};

void applyGap(AttachmentElement& e, const RecordFacts& f) {
  double gap = kor::get<float>(f.head, 0);
  const std::int32_t unit = f.head[10];
  const bool scaledGap = (unit - 1) % 3 == 0;
  if (scaledGap) gap = scaled(gap);
  if (e.shape != 2) {
    if (scaledGap) {
      moveAlong(e.second, e.second, e.second, e.third, gap, true);
      return;
    }
    if (f.endFunction == 2) {
      const double d = std::sqrt(g::squaredDistance(e.third, f.dimensionEnd));
      const double floor = kor::ctx::standardParameter<"SLFLDR">().real(1);
      gap = d + floor < gap ? gap - d : floor;
    }
    const double third[2] = {e.third[0], e.third[1]};
    moveAlong(e.second, third, third, e.second, gap);
    return;
  }
  const bool secondMoves = f.endByte == 1;
  double* moving = secondMoves ? e.second : e.third;
  const double* other = secondMoves ? e.third : e.second;
  double r = 0, angle = 0;
  polarOf(e.first, moving, r, angle);
  double moved[2] = {};
  if (scaledGap) {
    onCircle(e.first, r, secondMoves ? angle + gap / r : angle - gap / r, moved);
    // Turned past the other end: the element ends there.
    const std::int32_t left = 1;
    std::uint8_t beyond = 0;
    tcbugc(e.second, e.third, moved, &left, &beyond);
    if ((beyond & 1) != 0) g::copyPoint(moved, other);
  } else {
    const double from = angleOf(e.first, other);
    onCircle(e.first, r, secondMoves ? from - std::fabs(gap) / r : from + std::fabs(gap) / r, moved);
  }
  g::copyPoint(moving, moved);
}

void applyOvershoot(AttachmentElement& e, const RecordFacts& f) {
  double d = kor::get<float>(f.head, 4);
  const kor::ctx::AnnotationHeaderState& state = kor::ctx::headerState();
  if (state.lmocul == 2 && kor::ctx::standardParameter<"SRFPOC">().integer(1) == 2 && f.number == g::reachRecord()) {
    const std::int32_t reach = kor::ctx::standardParameter<"SPRLDR">().integer(1);
    const double sdeplr = kor::ctx::standardParameter<"SDEPLR">().real(1);
    d = reach == 1 || reach == 4 ? std::max({sdeplr, kor::ctx::standardParameter<"SLONLC">().real(9), d}) : sdeplr;
  }
  d = scaled(d);
  if (e.shape != 2) {
    const double third[2] = {e.third[0], e.third[1]};
    moveAlong(e.third, third, e.second, third, d);
    return;
  }
  // The far end turns away from the arc, which runs counter-clockwise from
  // the second point to the third.
  const bool thirdTurns = f.endByte == 1;
  double* end = thirdTurns ? e.third : e.second;
  const double r = std::sqrt(g::squaredDistance(e.first, end));
  if (r < zeroLength()) return;
  const double angle = std::atan2(end[1] - e.first[1], end[0] - e.first[0]);
  onCircle(e.first, r, thirdTurns ? angle + d / r : angle - d / r, end);
}

// The interruption records of the graphic block, read once per reader call.
struct Interruptions {
  std::int32_t count = 0;
  const std::int32_t* numbers = nullptr;  // first numbers, then second numbers
  const double* points = nullptr;         // four per record
};

// Where the current piece ends and the next one starts, by the interruption
// table; false when the interruption makes no cut.
enum class At { s, e, a, b };
bool cutOf(bool sAhead, bool sWithin, bool eAhead, bool eWithin, At& end, At& start) {
  if (sAhead && sWithin) {
    if (eAhead && eWithin) return end = At::s, start = At::e, true;
    if (!eWithin) return end = At::s, start = At::b, true;
    return false;
  }
  if (sAhead) {
    if (!eWithin) return end = At::b, start = At::b, true;
    return false;
  }
  if (eAhead && eWithin) return end = At::a, start = At::e, true;
  if (eAhead) return end = At::a, start = At::b, true;
  return end = At::a, start = At::a, true;
}

// Cuts element INDEX (a straight or circular element, not yet cut) by the
// interruptions of its record; the pieces follow it. False when a piece
// does not fit.
bool applyInterruptions(Writer& w, std::int32_t index, const Interruptions& cuts) {
  if (cuts.count == 0) return true;  // nothing cuts the element
  const AttachmentElement whole = w.out.get(index);
  const bool circular = whole.shape == 2;
  double a[2], b[2];
  g::copyPoint(a, whole.second);
  g::copyPoint(b, whole.third);
  const double* m = whole.first;
  // The start angle serves only the circular element.
  const double radius = std::sqrt(g::squaredDistance(m, a));
  const double startAngle = circular ? angleOf(m, a) : 0.0;
  auto along = [&](const double x[2]) { return std::fmod(angleOf(m, x) - startAngle + 2 * g::kTwoPi, g::kTwoPi); };
  const double span = circular ? along(b) : std::sqrt(g::squaredDistance(a, b));

  // The interruptions of the record are taken in record order; along the
  // arc, from the element's start, for a circular element. KEY orders them,
  // ties in record order; each turn takes the next one after the last taken.
  auto key = [&](std::int32_t k) { return circular ? along(cuts.points + 4 * k) : 0.0; };
  auto after = [&](std::int32_t k, std::int32_t last) {
    return last < 0 || key(k) > key(last) || (key(k) == key(last) && k > last);
  };
  auto nextCut = [&](std::int32_t last) {
    std::int32_t best = -1;
    for (std::int32_t k = 0; k < cuts.count; ++k)
      if (cuts.numbers[k] == whole.record && after(k, last) && (best < 0 || after(best, k))) best = k;
    return best;
  };

  std::int32_t current = index;
  for (std::int32_t taken = nextCut(-1); taken >= 0; taken = nextCut(taken)) {
    const double* s = cuts.points + 4 * taken;
    const double* e = s + 2;
    bool sAhead = true, eAhead = true, sWithin, eWithin;
    if (circular) {
      sWithin = along(s) <= span;
      eWithin = along(e) <= span;
    } else {
      const double ab[2] = {b[0] - a[0], b[1] - a[1]};
      const double as[2] = {s[0] - a[0], s[1] - a[1]}, ae[2] = {e[0] - a[0], e[1] - a[1]};
      sAhead = g::dot(ab, as) >= 0;
      eAhead = g::dot(ab, ae) >= 0;
      sWithin = std::sqrt(g::dot(as, as)) <= span;
      eWithin = std::sqrt(g::dot(ae, ae)) <= span;
    }
    auto pointOf = [&](At at, double out[2]) {
      const double* p = at == At::s ? s : at == At::e ? e : at == At::a ? a : b;
      if (circular && (at == At::s || at == At::e))
        onCircle(m, radius, angleOf(m, p), out);
      else
        g::copyPoint(out, p);
    };
    AttachmentElement piece = whole;
    At end = At::b, start = At::b;
    if (cutOf(sAhead, sWithin, eAhead, eWithin, end, start)) {
      AttachmentElement cur = w.out.get(current);
      pointOf(end, cur.third);
      w.out.put(current, cur);
      pointOf(start, piece.second);
      g::copyPoint(piece.third, b);
      if (!w.add(piece)) return false;
      current = w.count;
    } else {
      // No cut: a piece of no length at the end, never drawn.
      g::copyPoint(piece.second, b);
      g::copyPoint(piece.third, b);
      if (!w.add(piece)) return false;
    }
  }
  return true;
}

// Reads the interruption records into AREA (5 static, more in a work area).
Step readInterruptions(const std::int32_t* element, rd::Parts& parts, kor::WorkArea& area, Interruptions& out,
                       std::int32_t* status) {
  const std::int32_t n = std::max(rd::int16At(parts[Part::kProjection], 10), 0);
  out.count = 0;
  if (n == 0) return Step::done;
  if (!area.reserve(5 * n)) {
    kor::reportFailure(status, kor::kKeepStatus, "ERREUR SOFT DES PILES", kor::kFamilyBlockStore, kPileFailed);
    return Step::reported;
  }
  std::int32_t* numbers = area.as<std::int32_t>();
  double* points = area.as<double>() + n;
  std::int32_t step = 0;
  if (tcbgin(element, &n, numbers, points, &step) != 0 || step != 0) {
    *status = step;
    kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCBGIN", kor::kFamilyBlockStore, kStepFailed);
    return Step::failed;
  }
  out.count = n;
  out.numbers = numbers;
  out.points = points;
  return Step::done;
}

Step stepFailed(std::int32_t* status, std::string_view message) {
  kor::reportFailure(status, kor::kKeepStatus, message, kor::kFamilyBlockStore, kStepFailed);
  return Step::failed;
}

Step dimensionElements(const std::int32_t* element, std::int32_t mode, Writer& w, std::int32_t* status) {
  static double fixedRoom[25];
  kor::WorkArea area(fixedRoom, 25, kor::WorkArea::kWords64);
  Interruptions cuts;
  rd::Parts parts;
  if (const Step s = readInterruptions(element, parts, area, cuts, status); s != Step::done) return s;

  const kor::ctx::AnnotationParameterSet& set = kor::ctx::parameterSet();
  const bool inSystem = (set.inSystem & 1) != 0;
  const kor::ctx::AnnotationHeaderState& state = kor::ctx::headerState();
  const bool reachOnly = state.lmocul == 2 && kor::ctx::standardParameter<"SLRORC">().integer(1) == 1;
  const std::int32_t records = recordCount();
  for (std::int32_t r = 1; r <= records; ++r) {
    Record rec;
    Polyline line;
    if (!recordOf(r, rec) || !polylineOf(rec, 1, line)) return stepFailed(status, "ERREUR TCBGB4");
    const kor::ctx::MapSpan& graphic = parts[Part::kGraphic];
    RecordFacts f{rec.head, r, g::attachmentEndFunction(r, records), line.endByte, {}};
    const std::int32_t endNumber = rec.head[14];
    rd::pointAt(graphic, endNumber == 1 ? rd::kStoredFirstEnd : rd::kStoredSecondEnd, f.dimensionEnd);

    AttachmentElement e;
    e.word = rec.head[9];
    e.record = r;
    e.shape = line.shape;
    if (line.shape == 2) g::copyPoint(e.first, line.centre);
    if (line.endByte == 2) {
      g::copyPoint(e.second, f.dimensionEnd);
      g::copyPoint(e.third, line.point);
    } else {
      g::copyPoint(e.second, line.point);
      g::copyPoint(e.third, f.dimensionEnd);
    }
    e.kind = (rec.flags & 8) != 0 && line.kindByte == 1 ? 2 : 1;
    if (inSystem && (mode == 4 || (mode == 2 && endNumber == 1) || (mode == 1 && endNumber == 2))) e.kind += 2;
    if (reachOnly && r != g::reachRecord()) e.kind = 1;

    if (f.endFunction == 2) {
      // The jog: three elements, the gap at the start of the first and the
      // overshoot at the end of the last.
      double p[3][2] = {};
      std::int32_t step = 0;
      if (tcbgfu(element, &e.second[0], &e.second[1], &e.third[0], &e.third[1], &endNumber, &p[0][0], &p[0][1],
                 &p[1][0], &p[1][1], &p[2][0], &p[2][1], &step) != 0 ||
          step != 0) {
        *status = step;
        return stepFailed(status, "ERREUR TCBGFU");
      }
      AttachmentElement pieces[3] = {e, e, e};
      g::copyPoint(pieces[0].third, p[0]);
      g::copyPoint(pieces[1].second, p[0]);
      g::copyPoint(pieces[1].third, p[1]);
      g::copyPoint(pieces[2].second, p[1]);
      g::copyPoint(pieces[2].third, p[2]);
      applyGap(pieces[0], f);
      applyOvershoot(pieces[2], f);
      for (const AttachmentElement& piece : pieces)
        if (!w.add(piece)) return stepFailed(status, "ERREUR TCBGB4");
      continue;
    }
    applyGap(e, f);
    applyOvershoot(e, f);
    if (!w.add(e)) return stepFailed(status, "ERREUR TCBGB4");
    if (!applyInterruptions(w, w.count, cuts)) return stepFailed(status, "ERREUR TCBGA8");
  }
  return Step::done;
}

// ---- Attributes -------------------------------------------------------------------

void applyAttributes(const AttachmentOutputs& out, std::int32_t count, bool dimension) {
  namespace ctx = kor::ctx;
  const std::int32_t lineType =
      dimension ? ctx::standardParameter<"SLDRTE">().integer(1) : ctx::standardParameter<"SLDATE">().integer(1);
  const std::int32_t colour =
      dimension ? ctx::standardParameter<"SLDRCO">().integer(1) : ctx::standardParameter<"SLDACO">().integer(1);
  const double thickness =
      dimension ? ctx::standardParameter<"SLDREP">().real(1) : ctx::standardParameter<"SLDAEP">().real(1);
  // Only the attributes and the constant word of each element change.
  for (std::size_t k = 0; k < static_cast<std::size_t>(std::max(count, 0)); ++k) {
    Record rec;
    const bool own = recordOf(out.records[k], rec);
    const unsigned char* values = own && rec.firstPolyline == 24 ? rd::spanBytes(rec.span, 16, 8) : nullptr;
    out.thicknesses[k] = values && (rec.flags & 1) ? kor::get<float>(values, 0) : thickness;
    out.colours[k] = values && (rec.flags & 2) ? kor::get<std::int16_t>(values, 4) : colour;
    out.lineTypes[k] = values && (rec.flags & 4) ? kor::get<std::int16_t>(values, 6) : lineType;
    out.constants[k] = 2;
  }
}

// ---- The mode of a dimension-system member ----------------------------------------

std::int32_t memberMode() {
  const kor::ctx::AnnotationParameterSet& set = kor::ctx::parameterSet();
  if ((set.inSystem & 1) == 0) return 3;
  const kor::ctx::BlockOffsetMap& map = kor::ctx::blockOffsetMap();
  const std::int32_t k = set.memberNumber;
  const kor::ctx::MapSpan member = kor::ctx::openRecord(kor::ctx::OpenRecord::member, k);
  std::int32_t w = 0;
  std::uint32_t modeByte = 3, reverse = 0;
  if (!member.holds(0, 6) || !member.i16(2, w) || !member.u8(4, modeByte)) return 3;
  const kor::ctx::MapSpan system = kor::ctx::openBlock(kor::ctx::OpenBlock::modl);
  if (system.holds(kor::ctx::kSystemArrangementByte, 1)) system.u8(kor::ctx::kSystemArrangementByte, reverse);
  if (reverse == 2) w = 3 - w;
  const std::int32_t kind = map.systemKind;
  if (kind == 3) return static_cast<std::int32_t>(modeByte);
  if (kind != 1 && kind != 2) return 3;
  const std::int32_t ldemic = rd::byteAt(Part::kHead, rd::kLdemic);
  if (ldemic == 2) return 3;
  const std::int32_t m = set.firstListedCount, m2 = set.secondListedCount;
  const std::int32_t top = m2 < m ? m : set.memberCount;
  const std::int32_t j = w == 1 ? 1 : 2;
  double a[2] = {}, end[2] = {}, centre[2] = {};
  const std::int32_t one = 1;
  tcbgai(&j, &one, a);
  rd::pointAt(Part::kGraphic, j == 1 ? rd::kStoredFirstEnd : rd::kStoredSecondEnd, end);
  rd::pointAt(Part::kGraphic, rd::kStoredCentre, centre);
  double toCentre[2] = {centre[0] - end[0], centre[1] - end[1]}, toA[2] = {a[0] - end[0], a[1] - end[1]};
  g::normalise(toCentre);
  g::normalise(toA);
  const std::int32_t side = rd::byteAt(Part::kGraphic, rd::kGeometryKind) == 2 && g::dot(toCentre, toA) <= 0 ? 1 : 2;
  if ((k == top && ldemic == 1 && side == 2) || (k == 1 && ldemic == 1 && side == 1)) return 3;
  return w == 1 ? 2 : w == 2 ? 1 : 3;
}

// ---- The note's extra element -------------------------------------------------------

bool addNoteElement(Writer& w) {
  const std::int32_t records = recordCount();
  const g::DimensionScratch& s = g::dimensionScratch();
  if (records != 1 || w.count < 1 || rd::byteAt(Part::kHead, rd::kLvmeca) <= 22 ||
      g::squaredDistance(s.firstEnd, s.secondEnd) < syrcom::tolerance(3))
    return true;
  const AttachmentElement first = w.out.get(1);
  if (!g::noteAddsElement(first.second)) return true;
  const AttachmentElement before = w.out.get(w.count);
  AttachmentElement e = before;
  e.word = 1;
  e.constant = 0;
  e.frame = 0;
  g::setPoint(e.first, 0, 0);
  g::copyPoint(e.second, first.second);
  const bool firstNearer = g::squaredDistance(first.second, s.firstEnd) <= g::squaredDistance(first.second, s.secondEnd);
  g::copyPoint(e.third, firstNearer ? s.firstEnd : s.secondEnd);
  double d[2] = {e.second[0] - e.third[0], e.second[1] - e.third[1]};
  g::normalise(d);
  const double start = kor::ctx::standardParameter<"SDEPLR">().length(1);
  const double end = kor::ctx::standardParameter<"SPELRB">().length(1);
  g::setPoint(e.second, e.second[0] + start * d[0], e.second[1] + start * d[1]);
  g::setPoint(e.third, e.third[0] + end * d[0], e.third[1] + end * d[1]);
  return w.add(e);
}

}  // namespace

extern "C" KOR_API std::int32_t tcbgai(const std::int32_t* record, const std::int32_t* polyline,
                                      double* point) KOR_ENTRY {
  Record rec;
  Polyline line;
  if (*record < 1 || *record > recordCount() || !recordOf(*record, rec) || !polylineOf(rec, *polyline, line))
    return 1;
  g::copyPoint(point, line.point);
  return 0;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcbgin(const std::int32_t*, const std::int32_t* count, std::int32_t* numbers,
                                      double* points, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  const std::int32_t n = *count;
  if (n < 0 || n > rd::int16At(Part::kProjection, 10)) {
    *status = 1;
    return 1;
  }
  for (std::int32_t k = 1; k <= n; ++k) {
    const unsigned char* p = rd::intersectionBytes(k, 0, 20);
    if (p == nullptr) {
      *status = 1;
      return 1;
    }
    numbers[k - 1] = kor::get<std::int16_t>(p, 0);
    numbers[n + k - 1] = kor::get<std::int16_t>(p, 2);
    for (int j = 0; j < 4; ++j) points[4 * (k - 1) + j] = kor::get<float>(p, 4 + 4 * j);
  }
  return 0;
} KOR_ENTRY_END

namespace kor::geom {

std::int32_t readAttachmentElements(const std::int32_t* element, const AttachmentOutputs& out, std::int32_t* count,
                                    std::int32_t* status) {
  *status = 0;
  *count = 0;
  const std::int32_t type = kor::ctx::headerState().typeCode;
  Writer w{out};
  const bool dimension = type < 8;
  if (dimension) {
    const Step s = dimensionElements(element, memberMode(), w, status);
    *count = w.count;
    if (s == Step::reported) return 1;
    if (s == Step::failed)
      return kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCBGB4", kor::kFamilyBlockStore, kStepFailed);
    for (std::int32_t i = 1; i <= w.count; ++i) out.frames[i - 1] = 0;
  } else if (!noteElements(w)) {
    *count = w.count;
    return kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCBGA3", kor::kFamilyBlockStore, kStepFailed);
  }
  applyAttributes(out, w.count, dimension);
  const bool added = dimension || type < 11 || type > 19 || addNoteElement(w);
  *count = w.count;
  if (!added)
    return kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCBGA3", kor::kFamilyBlockStore, kStepFailed);
  return 0;
}

}  // namespace kor::geom

extern "C" KOR_API std::int32_t tcbgae(const std::int32_t* element, std::int32_t* kinds, std::int32_t* recordNumbers,
                                      std::int32_t* recordWords, std::int32_t* shapes, double* firstPoints,
                                      double* secondPoints, double* thirdPoints, std::int32_t* lineTypes,
                                      std::int32_t* colours, double* thicknesses, std::int32_t* constantWords,
                                      std::int32_t* framePoints, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  // The caller's arrays hold the element count that the display settings
  // report.
  const kor::ctx::AnnotationHeaderState& state = kor::ctx::headerState();
  std::int32_t capacity = 0, step = 0, written = 0;
  if (g::displayElementCount(element, state.typeCode, state.symbolCount, capacity, &step) != 0) capacity = 0;
  const AttachmentOutputs out{kinds,     recordNumbers, recordWords, shapes,        firstPoints, secondPoints,
                              thirdPoints, lineTypes,   colours,     thicknesses,   constantWords, framePoints,
                              capacity};
  return g::readAttachmentElements(element, out, &written, status);
} KOR_ENTRY_END
