// Terminator symbols of a run: the leader table, filled from the symbol
// reader of the geometry, and the outline of each leader's symbol in its
// terminator symbol record.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "common/axis_trig.h"
#include "common/entry.h"
#include "common/failure_report.h"
#include "common/work_area.h"
#include "common/zero_fill.h"
#include "geometry/geometry.h"
#include "geometry/terminator_symbols.h"
#include "visualisation/label_layout.h"
#include "visualisation/output_list.h"
#include "visualisation/terminator_symbols.h"
#include "visualisation/visualisation.h"
#include "visualisation/visualisation_run.h"

namespace {

using namespace kor::vis;
using kor::kFamilyVisualisation;

constexpr std::int32_t kFramePointDescriptor = 20;
constexpr std::int32_t kFramePointStatic = 9;
constexpr std::int32_t kSymbolStaticRecords = 3;
constexpr std::int32_t kSymbolStaticWord = 1561;
constexpr std::int32_t kScratchStaticUnits = 32;
constexpr std::int32_t kAreaRefused = 1;
constexpr std::int32_t kReaderFailed = 116;
constexpr std::int32_t kBadCode = 302;
constexpr std::int32_t kBadFramePoint = 303;
constexpr std::int32_t kLeaderTableShort = 304;

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kSqrt3 = 1.7320508075688772;
constexpr double kQuarterSqrt2 = 0.25 * 1.4142135623730951;

// ANGLE brought into [0, 2 pi). An angle already inside a whole turn either
// way is its own remainder (fmod answers it exactly), so the library call is
// left to the others.
double reduced(double angle) {
  const double r = std::fabs(angle) < kTwoPi ? angle : std::fmod(angle, kTwoPi);
  return r < 0 ? r + kTwoPi : r;
}

// The note kind after the three kind flags of the session context (the last
// set wins); KEPT when none is set.
std::int32_t noteKind(std::int32_t kept) {
  const SessionContext& s = sessionContext();
  std::int32_t kind = kept;
  for (std::int32_t k = 0; k < 3; ++k)
    if ((s.noteKind[k] & 1) != 0) kind = k + 1;
  return kind;
}

// Leader records of the run: enough room in the leader table for L records.
bool leaderRoom(std::int32_t l) {
  return static_cast<std::int64_t>(l) * kLeaderWords <= descriptor(kLeaderDescriptor).count;
}

// Writes the runs of one symbol into its 36-word record: polylines (kind 1)
// and circles (kind 2), ended by (0, 0).
class Outline {
 public:
  explicit Outline(std::int32_t* record) : r_(record) { kor::zeroBytes(r_, kSymbolWords * 4); }
  void polyline(std::initializer_list<Point2> points) {
    head(1, static_cast<std::int32_t>(2 * points.size()));
    for (const Point2& p : points) {
      real(p.x);
      real(p.y);
    }
  }
  void circle(Point2 centre, double radius, double from, double to) {
    head(2, 5);
    for (const double v : {centre.x, centre.y, radius, from, to}) real(v);
  }

 private:
  void head(std::int32_t kind, std::int32_t count) {
    r_[at_++] = kind;
    r_[at_++] = count;
  }
  void real(double v) {
    putReal(r_ + at_, v);
    at_ += 2;
  }
  std::int32_t* r_;
  std::int32_t at_ = 0;
};

Point2 add(Point2 p, double a, Point2 u) { return {p.x + a * u.x, p.y + a * u.y}; }
Point2 sum(Point2 u, Point2 v) { return {u.x + v.x, u.y + v.y}; }
Point2 diff(Point2 u, Point2 v) { return {u.x - v.x, u.y - v.y}; }

// The cosine and sine of half an opening angle, worked out again only when
// the angle changes from one symbol to the next.
struct HalfOpening {
  double beta = 0, cosine = 1, sine = 0;
  bool known = false;
  void set(double angle) {
    if (known && angle == beta) return;
    beta = angle;
    cosine = std::cos(angle / 2);
    sine = std::sin(angle / 2);
    known = true;
  }
};

// The outline of code C (0..14) at P, direction ALPHA, size S, half of the
// opening angle HALF; false for any other code.
bool drawSymbol(std::int32_t c, Point2 p, double alpha, double s, const HalfOpening& half, std::int32_t* record) {
  if (c < 0 || c > 14) return false;
  Outline o(record);
  double cosine = 1, sine = 0;
  kor::cosSin(alpha, cosine, sine);
  const Point2 d{cosine, sine}, n{-sine, cosine};
  const double a = s * half.cosine, b = s * half.sine, h = s * 0.5,
               k = s * kQuarterSqrt2;
  const Point2 dn = sum(d, n), nd = diff(n, d), dmn = diff(d, n);
  const Point2 wingUp = add(add(p, a, d), b, n), wingDown = add(add(p, a, d), -b, n);
  switch (c) {
    case 0: break;
    case 1: o.polyline({wingUp, p, wingDown}); break;
    case 2:
    case 3:
    case 4: o.polyline({wingUp, p, wingDown, wingUp}); break;
    case 5: o.polyline({add(p, k, dn), add(p, -k, dn)}); break;
    case 6:
    case 7:
    case 8: o.circle(p, h, alpha, alpha + kTwoPi); break;
    case 9:
      o.circle(p, h, 0, kTwoPi);
      o.polyline({add(p, k, dn), add(p, -k, dn)});
      o.polyline({add(p, k, nd), add(p, k, dmn)});
      break;
    case 10:
    case 11:
      // ALPHA is already turned by pi for the triangles.
      o.polyline({add(p, h, n), add(p, -kSqrt3 * h, d), add(p, -h, n), add(p, h, n)});
      break;
    case 12:
      o.polyline({add(p, h, n), add(p, -h, n)});
      o.polyline({add(p, -h, d), add(p, h, d)});
      break;
    case 13:
      o.polyline({add(p, k, dn), add(p, -k, dn)});
      o.polyline({add(p, k, nd), add(p, k, dmn)});
      break;
    case 14: {
      const Point2 mid = add(p, a, d), far = add(p, 2 * a, d);
      o.polyline({wingUp, p, wingDown, mid, add(far, -b, n), add(far, b, n), mid, wingUp});
      break;
    }
  }
  return true;
}

// Point q (from 1) of the note frame point records.
Point2 framePoint(std::int32_t q) {
  const double* v = reinterpret_cast<const double*>(recordTable(kFramePointDescriptor) + 4 * (q - 1));
  return {v[0], v[1]};
}

// The note kind that the renumbering takes when no kind flag is set: the
// one of the earlier leader table or outline step of this run.
struct KeptKinds {
  std::int32_t table = 0, outline = 0;
};
KeptKinds& keptKinds() {
  static KeptKinds k;
  return k;
}

}  // namespace

namespace kor::vis {

void startTerminatorSymbols() { keptKinds() = KeptKinds{}; }

}  // namespace kor::vis

extern "C" {

KOR_API std::int32_t tcvsy1(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  RunScalars& run = runScalars();
  run.leaderCount = std::abs(run.leaderCount);
  const std::int32_t l = run.leaderCount;
  if (!leaderRoom(l))
    return kor::reportFailure(status, kLeaderTableShort, "TABLE DES SYMBOLES TROP COURTE", kFamilyVisualisation,
                              kLeaderTableShort);
  const std::int64_t units = 7 * static_cast<std::int64_t>((l - 1) / 2) + 6 * static_cast<std::int64_t>(l) + 7;
  static double fixed[kScratchStaticUnits];
  kor::WorkArea scratch(fixed, kScratchStaticUnits, kor::WorkArea::kWords64);
  if (units > INT32_MAX || !scratch.reserve(static_cast<std::int32_t>(units)))
    return kor::reportFailure(status, kAreaRefused, "ERREUR ALTES", kFamilyVisualisation, kAreaRefused);
  // Seven integer arrays, four real arrays and one point array, each of L.
  std::int32_t* ints = scratch.as<std::int32_t>();
  std::int32_t* firstWords = ints;
  std::int32_t* ends = ints + l;
  std::int32_t* codes = ints + 2 * l;
  std::int32_t* lineTypes = ints + 3 * l;
  std::int32_t* colours = ints + 4 * l;
  std::int32_t* thicknessColours = ints + 5 * l;
  std::int32_t* framePoints = ints + 6 * l;
  double* reals = scratch.as<double>() + (7 * l + 1) / 2;
  double* angles = reals;
  double* sizes = reals + l;
  double* directions = reals + 2 * l;
  double* thicknesses = reals + 3 * l;
  double* positions = reals + 4 * l;
  std::int32_t step = 0;
  const kor::geom::TerminatorOutputs outputs{firstWords, ends,       codes,     angles,
                                              sizes,      directions, positions, lineTypes,
                                              colours,    thicknesses, thicknessColours, framePoints};
  if (kor::geom::readTerminators(element, l, outputs, &step) != 0 || step != 0)
  {
    *status = step;
    return kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCBGYE", kFamilyVisualisation, kReaderFailed,
                              {kor::errInt("IER", step)});
  }

  const SessionContext& session = sessionContext();
  const std::int32_t t = run.typeCode;
  if ((t == 12 || t == 13 || t == 14 || t == 15 || t == 17 || t == 19) && (session.noteFrameSwitch & 1) != 0 &&
      (session.viewFlip[1] & 1) == 0) {
    std::int32_t& kind = keptKinds().table;
    kind = noteKind(kind);
    const std::int32_t mode = session.display.secrit;
    std::uint8_t flip = session.viewFlip[0];
    tcvnum(&mode, &flip, &kind, &l, framePoints);
  }

  std::int32_t* table = recordTable(kLeaderDescriptor);
  const bool turnLast = (session.frameOrientation & 1) != 0 && workStore().word(kPositionSettingsWord + 6) == 2 &&
                        workStore().word(kPositionSettingsWord) == 2;
  for (std::int32_t i = 0; i < l; ++i) {
    std::int32_t* r = table + i * kLeaderWords;
    // Words 1 to 19 are written below; the last one is clear.
    static_assert(kLeaderWords == 20);
    r[19] = 0;
    r[0] = ends[i];
    r[1] = firstWords[i];
    r[2] = codes[i];
    r[3] = thicknessColours[i];
    putReal(r + 4, angles[i]);
    putReal(r + 6, sizes[i]);
    double direction = directions[i];
    if (turnLast && i == l - 1) direction += kPi;
    putReal(r + 8, reduced(direction));
    putReal(r + 10, positions[2 * i]);
    putReal(r + 12, positions[2 * i + 1]);
    r[14] = lineTypes[i];
    r[15] = colours[i];
    putReal(r + 16, thicknesses[i]);
    r[18] = framePoints[i];
  }
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcvsy2(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  const RunScalars& run = runScalars();
  const std::int32_t l = std::abs(run.leaderCount);
  if (!leaderRoom(l))
    return kor::reportFailure(status, kLeaderTableShort, "TABLE DES SYMBOLES TROP COURTE", kFamilyVisualisation,
                              kLeaderTableShort);
  layout::giveBackArea(kSymbolDescriptor);
  setDescriptor(kSymbolDescriptor, Descriptor{l, 0, 0});
  if (l > kSymbolStaticRecords &&
      !layout::takeArea(kSymbolDescriptor, workStore().at(kSymbolStaticWord), -4 * kSymbolWords, l, l))
    return kor::reportFailure(status, kAreaRefused, "ERREUR ALTES", kFamilyVisualisation, kAreaRefused);

  std::int32_t* table = recordTable(kLeaderDescriptor);
  std::int32_t* symbols = recordTable(kSymbolDescriptor);
  const PlacementContext& placement = placementContext();
  const bool renumber = placement.matrixSet == 1 && (placement.mirrorVertical & 1) != 0;
  HalfOpening half;
  for (std::int32_t i = 0; i < l; ++i) {
    std::int32_t* r = table + i * kLeaderWords;
    const std::int32_t c = std::abs(r[2]);
    const Point2 p{realAt(r + 10), realAt(r + 12)};
    double alpha = realAt(r + 8);
    const double s = realAt(r + 6);
    const double beta = (c >= 1 && c <= 4) || c == 14 ? realAt(r + 4) : 0.0;
    if (c == 10 || c == 11) alpha += kPi;
    if (c == 12 || c == 13) {
      alpha = 0;
    } else if (run.typeCode >= 8 && run.typeCode <= 19) {
      std::int32_t q = r[18];
      if (renumber) {
        const std::int32_t mode = 1, one = 1;
        std::uint8_t flip = placement.mirrorVertical & 1 ? 255 : 0;
        if (run.typeCode == 11) {
          // The box count of frame line 1, else of line 2; a failed box
          // reader fails the step with its status.
          std::int32_t boxes = 0, step = 0;
          if (pending::gdtBoxCount(element, 1, &boxes, &step) != 0 || step != 0 ||
              (boxes < q / 8 && (pending::gdtBoxCount(element, 2, &boxes, &step) != 0 || step != 0))) {
            *status = step;
            return kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCGLBX", kFamilyVisualisation,
                                      kor::kCalleeFailed, {kor::errInt("IER", step)});
          }
          const std::int32_t boxKind = 4;
          tcvnu2(&mode, &flip, &boxKind, &boxes, &one, &q);
        } else {
          std::int32_t& kind = keptKinds().outline;
          kind = noteKind(kind);
          tcvnum(&mode, &flip, &kind, &one, &q);
        }
        r[18] = q;
      }
      if (q > 0) {
        // A frame point the note does not have is refused, never read.
        const Descriptor frame = descriptor(kFramePointDescriptor);
        const std::int32_t room = frame.handle != 0 ? frame.count : std::min(frame.count, kFramePointStatic);
        const std::int32_t points = std::min(run.notePointCount, room);
        if (q > points)
          return kor::reportFailure(status, kBadFramePoint, "POINT DE CADRE INEXISTANT", kFamilyVisualisation,
                                    kBadFramePoint, {kor::errInt("POINT", q)});
        const Point2 f = framePoint(q);
        alpha += reduced(std::atan2(f.y - p.y, f.x - p.x));
      }
    }
    half.set(beta);
    if (!drawSymbol(c, p, alpha, s, half, symbols + i * kSymbolWords))
      return kor::reportFailure(status, kor::kKeepStatus, "TYPE SYMB INCORRECT", kFamilyVisualisation, kBadCode);
  }
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcvsyb(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  std::int32_t step = 0;
  // A failed step leaves its status as the result of the pair.
  for (auto stepOf : {tcvsy1, tcvsy2}) {
    step = 0;
    if (stepOf(element, &step) != 0 || step != 0) {
      *status = step;
      return kor::reportCalleeFailure(status, kor::kKeepStatus, stepOf == tcvsy1 ? "tcvsy1" : "tcvsy2",
                                      kFamilyVisualisation, step);
    }
  }
  return 0;
} KOR_ENTRY_END

}  // extern "C"
