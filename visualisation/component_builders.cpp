// The component builders: each turns the current component of the dimension
// line (its points, trace and end values) into segments, arcs and the curve
// piece. The point-to-point builders prolong each end by its prolongation,
// by the default prolongation, or up to the label frame (the case of the
// component says which ends reach it); the leader piece runs from end 1 to
// the label; the plain piece joins end 1 and end 2.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "common/entry.h"
#include "common/failure_report.h"
#include "host/syrend.h"
#include "visualisation/component_pieces.h"
#include "visualisation/dimension_line_records.h"
#include "visualisation/visualisation.h"

namespace {

using namespace kor::vis;
using namespace kor::vis::dimline;
using kor::vis::pieces::Pieces;
using kor::vis::pieces::ReachLengths;
using kor::vis::pieces::ReachRule;

constexpr std::int32_t kStraight = 1, kArc = 2, kCurve = 3;
constexpr std::int32_t kBadTrace = 302;
constexpr std::int32_t kCopyRefused = 2;
constexpr std::int32_t kBlanking = 2;  // the label blanks the lines under it
// Limitation block and description of a curve piece in the curve point
// table (elements from 1).
constexpr std::int32_t kLimitationElement = 3, kLimitationWords = 3;
constexpr std::int32_t kDescriptionElement = 7, kCurveHeadElements = 6;

// The point-to-point builders, by what each end does.
enum class PointToPoint { Case0, Case1, Case2, Case3, LeaderSide1, LeaderSide2 };

struct Out {
  std::int32_t *segments, *arcs, *curves;
  double *segmentSlot, *arcSlot, *realSlot;
  std::int32_t* status;
  const char* name;
};

std::int32_t failTrace(const Out& out, const char* message) {
  return kor::reportFailure(out.status, kBadTrace, message, kor::kFamilyVisualisation, kBadTrace);
}

// The label frame with the reach rule of a trace: the diagonal crossing is
// tried above data level 5 for straight lines and leaders, above 9 for
// arcs, when the label blanks the lines under it.
struct Frame {
  double corners[8] = {};
  ReachRule rule(const Geometry& g, std::int32_t level) const {
    const bool blanks = sessionContext().display.sgomme == kBlanking;
    return ReachRule{corners, g.gap, blanks && runScalars().dataLevel > level};
  }
};

// Copies the curve's limitation block and description into the real table,
// within the table's count and the curve point table's.
std::int32_t copyCurvePiece(const Out& out) {
  const std::uint64_t* points = curvePoints();
  const std::int32_t n = curveDescriptionLength();
  const std::int32_t loaded = descriptor(kCurveDescriptor).count;
  const std::int32_t room = descriptor(kRealDescriptor).count;
  std::string message = "ERREUR CRCCOP ";
  for (const char* c = out.name; *c != '\0'; ++c) message += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
  if (points == nullptr || n < 0 || n > loaded - kCurveHeadElements || n + kLimitationWords > room)
    return kor::reportFailure(out.status, kCopyRefused, message, kor::kFamilyVisualisation, kCopyRefused);
  const std::int32_t head = 8 * kLimitationWords, body = 8 * n;
  if (crccop(points + (kLimitationElement - 1), &head, out.realSlot) != 0 ||
      crccop(points + (kDescriptionElement - 1), &body, out.realSlot + kLimitationWords) != 0)
    return kor::reportFailure(out.status, kCopyRefused, message, kor::kFamilyVisualisation, kCopyRefused);
  return 0;
}

// Writes what the component gave into its slots and answers the counts.
std::int32_t write(const Pieces& p, const Out& out) {
  if (p.curvePiece && copyCurvePiece(out) != 0) return 1;
  if (p.segmentCount > 0) std::memcpy(out.segmentSlot, p.segments, sizeof p.segments[0] * p.segmentCount);
  if (p.arcCount > 0) std::memcpy(out.arcSlot, p.arcs, sizeof p.arcs[0] * p.arcCount);
  *out.segments = p.segmentCount;
  *out.arcs = p.arcCount;
  *out.curves = p.curvePiece ? 1 : 0;
  return 0;
}

std::int32_t pointToPoint(PointToPoint kind, const Out& out) {
  *out.segments = *out.arcs = *out.curves = 0;
  *out.status = 0;
  const Geometry& g = geometry();
  if (g.trace < kStraight || g.trace > kCurve) return failTrace(out, "TYPE TRACE INCORRECT");
  const double end1[2] = {g.end1.x, g.end1.y}, end2[2] = {g.end2.x, g.end2.y};
  const double first[2] = {g.first.x, g.first.y};
  const double startTangent = g.trace == kCurve ? curveReal(1) : 0;
  const double endTangent = g.trace == kCurve ? curveReal(2) : 0;

  double l1 = kind == PointToPoint::LeaderSide1 ? g.defaultProlongation : g.end1Prolongation;
  double l2 = kind == PointToPoint::LeaderSide2 ? g.defaultProlongation : g.end2Prolongation;
  const bool reach1 = kind == PointToPoint::Case1 || kind == PointToPoint::Case3;
  const bool reach2 = kind == PointToPoint::Case2 || kind == PointToPoint::Case3;
  if (reach1 || reach2) {
    ReachLengths r{g.defaultProlongation, g.defaultProlongation};
    if (g.reachMode) {
      Frame frame;
      labelFrame(frame.corners);
      if (g.trace == kStraight)
        r = pieces::straightReach(end1, end2, reach1, reach2, frame.rule(g, 5));
      else if (g.trace == kArc)
        r = pieces::arcReach(first, end1, end2, reach1, reach2, frame.rule(g, 9));
      else
        r = pieces::curveReach(end1, end2, startTangent, endTangent, reach1, reach2, frame.rule(g, 5));
    }
    if (reach1) l1 = std::max(r.r1, l1);
    if (reach2) l2 = std::max(r.r2, l2);
  }

  Pieces p;
  if (g.trace == kStraight) {
    pieces::straight(end1, end2, l1, l2, g.continuous, p);
  } else if (g.trace == kArc) {
    const bool reaching = kind == PointToPoint::Case1 || kind == PointToPoint::Case2 ||
                          kind == PointToPoint::Case3;
    pieces::arc(first, end1, end2, l1, l2, g.continuous,
                reaching ? pieces::EqualEnds::ZeroArc : pieces::EqualEnds::FullTurn, p);
  } else {
    pieces::curve(end1, end2, startTangent, endTangent, l1, l2, g.continuous, p);
  }
  return write(p, out);
}

std::int32_t leaderPiece(const Out& out) {
  *out.segments = *out.arcs = *out.curves = 0;
  *out.status = 0;
  const Geometry& g = geometry();
  if (g.trace != kStraight) return failTrace(out, "PPL NON LINEAIRE");
  Frame frame;
  labelFrame(frame.corners);
  const double end1[2] = {g.end1.x, g.end1.y}, end2[2] = {g.end2.x, g.end2.y};
  const pieces::LeaderEnd far = pieces::leaderEnd(end1, end2, g.reachMode, frame.rule(g, 5));
  if (far.turned) sessionContext().frameOrientation = 255;
  Pieces p;
  p.addSegment(end1, far.target);
  return write(p, out);
}

std::int32_t plainPiece(const Out& out) {
  *out.segments = *out.arcs = *out.curves = 0;
  *out.status = 0;
  const Geometry& g = geometry();
  if (g.trace != kStraight) return failTrace(out, "PPL NON LINEAIRE");
  const double end1[2] = {g.end1.x, g.end1.y}, end2[2] = {g.end2.x, g.end2.y};
  Pieces p;
  p.addSegment(end1, end2);
  return write(p, out);
}

}  // namespace

extern "C" KOR_API std::int32_t tcvc10(const std::int32_t*, std::int32_t* segments, std::int32_t* arcs,
                                       std::int32_t* curves, double* segmentSlot, double* arcSlot,
                                       double* realSlot, std::int32_t* status) KOR_ENTRY {
  const Out out{segments, arcs, curves, segmentSlot, arcSlot, realSlot, status, "tcvc10"};
  return pointToPoint(PointToPoint::Case0, out);
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcvc11(const std::int32_t*, std::int32_t* segments, std::int32_t* arcs,
                                       std::int32_t* curves, double* segmentSlot, double* arcSlot,
                                       double* realSlot, std::int32_t* status) KOR_ENTRY {
  const Out out{segments, arcs, curves, segmentSlot, arcSlot, realSlot, status, "tcvc11"};
  return pointToPoint(PointToPoint::Case1, out);
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcvc12(const std::int32_t*, std::int32_t* segments, std::int32_t* arcs,
                                       std::int32_t* curves, double* segmentSlot, double* arcSlot,
                                       double* realSlot, std::int32_t* status) KOR_ENTRY {
  const Out out{segments, arcs, curves, segmentSlot, arcSlot, realSlot, status, "tcvc12"};
  return pointToPoint(PointToPoint::Case2, out);
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcvc13(const std::int32_t*, std::int32_t* segments, std::int32_t* arcs,
                                       std::int32_t* curves, double* segmentSlot, double* arcSlot,
                                       double* realSlot, std::int32_t* status) KOR_ENTRY {
  const Out out{segments, arcs, curves, segmentSlot, arcSlot, realSlot, status, "tcvc13"};
  return pointToPoint(PointToPoint::Case3, out);
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcvc23(const std::int32_t*, std::int32_t* segments, std::int32_t* arcs,
                                       std::int32_t* curves, double* segmentSlot, double* arcSlot,
                                       double* realSlot, std::int32_t* status) KOR_ENTRY {
  const Out out{segments, arcs, curves, segmentSlot, arcSlot, realSlot, status, "tcvc23"};
  return pointToPoint(PointToPoint::LeaderSide1, out);
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcvc24(const std::int32_t*, std::int32_t* segments, std::int32_t* arcs,
                                       std::int32_t* curves, double* segmentSlot, double* arcSlot,
                                       double* realSlot, std::int32_t* status) KOR_ENTRY {
  const Out out{segments, arcs, curves, segmentSlot, arcSlot, realSlot, status, "tcvc24"};
  return pointToPoint(PointToPoint::LeaderSide2, out);
} KOR_ENTRY_END

// The leader piece: from end 1 to the label, turned behind end 1 when the
// label lies there (the frame-orientation byte then becomes 255).
extern "C" KOR_API std::int32_t tcvc22(const std::int32_t*, std::int32_t* segments, std::int32_t* arcs,
                                       std::int32_t* curves, double* segmentSlot, double* arcSlot,
                                       double* realSlot, std::int32_t* status) KOR_ENTRY {
  const Out out{segments, arcs, curves, segmentSlot, arcSlot, realSlot, status, "tcvc22"};
  return leaderPiece(out);
} KOR_ENTRY_END

// The plain piece from end 1 to end 2.
extern "C" KOR_API std::int32_t tcvc32(const std::int32_t*, std::int32_t* segments, std::int32_t* arcs,
                                       std::int32_t* curves, double* segmentSlot, double* arcSlot,
                                       double* realSlot, std::int32_t* status) KOR_ENTRY {
  const Out out{segments, arcs, curves, segmentSlot, arcSlot, realSlot, status, "tcvc32"};
  return plainPiece(out);
} KOR_ENTRY_END

extern "C" KOR_API void tcvtc1(std::int32_t* kase) KOR_ENTRY {
  const Geometry& g = geometry();
  double frame[8] = {};
  labelFrame(frame);
  const double first[2] = {g.first.x, g.first.y};
  const double end1[2] = {g.end1.x, g.end1.y}, end2[2] = {g.end2.x, g.end2.y};
  *kase = pieces::componentCase(g.trace, first, end1, end2, frame);
} KOR_ENTRY_END_VOID
