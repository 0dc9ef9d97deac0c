// The components of the open annotation's dimension line: the line itself
// (straight, along an arc or along a curve) and after it the pieces of a
// leader or the jogs of a radius to a fictive centre, with their types,
// traces, end points and line attributes. Each array holds one entry per
// component, points as (x, y) pairs.
#include "common/entry.h"
#include "common/failure_report.h"
#include "context/open_annotation.h"
#include "context/standard_parameter.h"
#include "context/standard_values.h"
#include "geometry/dimension_scratch.h"
#include "geometry/geometry.h"
#include "geometry/line_settings.h"
#include "geometry/open_annotation_reads.h"
#include "geometry/plane_vectors.h"
#include "context/parameter_set.h"
#include "geometry/font_data.h"
#include "geometry/display_settings.h"

namespace {

using kor::geom::open::Part;
namespace rd = kor::geom::open;
namespace g = kor::geom;

constexpr std::int32_t kFamily = kor::kFamilyBlockStore;
// Failure code handed to reportFailure for whichever step fails here; the message text tells the
// steps apart.
constexpr std::int32_t kComponentStepFailed = 14;

// A step fails when it answers 1 or leaves a positive status.
bool failed(std::int32_t result, const std::int32_t* status) { return result != 0 || *status > 0; }

// The status left by the failing step goes into the report as IER. Callers return this result at
// once, so the components after the failure are not filled.
std::int32_t stepFailed(std::int32_t* status, const char* message) {
  return kor::reportFailure(status, kor::kKeepStatus, message, kFamily, kComponentStepFailed,
                            {kor::errInt("IER", *status)});
}

// Writes the pair of component i, counted from 0 here although the loops over components count
// from 1: i = 1 fills elements 2 and 3 of both arrays.
void runs(double* ends1, double* ends2, std::int32_t i, const double from[2], const double to[2]) {
  g::copyPoint(ends1 + 2 * i, from);
  g::copyPoint(ends2 + 2 * i, to);
}

}  // namespace

// Fills types and traces for n components, and the first pair of firstPoints only for a line of
// trace 2 that has no fictive centre. Whatever is not set keeps the caller's value. The trace of
// the first component is an input of tcbgr2, so this step has to come first.
extern "C" KOR_API std::int32_t tcbgr1(const std::int32_t*, const std::int32_t* typeCode, const std::int32_t* n,
                               const std::int32_t* leader, const std::int32_t* radiusCentre,
                               std::int32_t* types, std::int32_t* traces, double* firstPoints,
                               std::int32_t* status) KOR_ENTRY {
  *status = 0;
  const std::int32_t count = *n;
  if (*typeCode < 8) {
    const std::int32_t secrpc = kor::ctx::standardParameter<"SECRPC">().integer(1);
    for (std::int32_t i = 1; i <= count; ++i) {
      // With a fictive centre one end piece may be type 7 and the rest are 6: SECRPC = 2 gives 7,
      // 6, 6 and SECRPC = 1 gives 6, 6, 7 for three pieces. A leader of kind 2 gives 1, 3, 4.
      // Otherwise a second component is type 2 only when there are exactly two.
      std::int32_t type = 1;
      if (*radiusCentre == 2)
        type = (i == 1 && secrpc == 2) || (i == 3 && secrpc == 1) ? 7 : 6;
      else if (*leader == 2)
        type = i == 1 ? 1 : i == 2 ? 3 : 4;
      else
        type = count == 2 && i == 2 ? 2 : 1;
      types[i - 1] = type;
    }
  } else if (count >= 1) {
    // From type code 8 on just the first entry is set, whatever the count.
    types[0] = 5;
  }
  const std::int32_t kind = kor::ctx::headerState().lineKind;
  // Pieces after the first, and all pieces of a radius to a fictive centre, are straight and take
  // trace 1. Only the first component of the other lines follows the line kind of the header.
  for (std::int32_t i = 1; i <= count; ++i) traces[i - 1] = *radiusCentre == 2 || i > 1 ? 1 : kind;
  if (*radiusCentre != 2 && count >= 1 && kind == 2) rd::pointAt(Part::kGraphic, rd::kStoredCentre, firstPoints);
  return 0;
} KOR_ENTRY_END

namespace {

// tcbgr2 through PARTS.
void componentEnds(rd::Parts& parts, const std::int32_t* typeCode, const std::int32_t* n,
                   const std::int32_t* leader, const std::int32_t* radiusCentre, const std::int32_t* firstTrace,
                   double* ends1, double* ends2) {
  // The end points are copied from the dimension scratch, so the steps that compute them must have
  // run for this annotation; tcbiea fills firstLeader and tcbi2p fills secondLeader.
  const g::DimensionScratch& s = g::dimensionScratch();
  const std::int32_t t = *typeCode, count = *n;
  if (count < 1) return;
  switch (t) {
    // These types have a single run from the first end to the second. Codes 16 and 18 are not in
    // the list and go through the general path below.
    case 8: case 9: case 10: case 11: case 12: case 13: case 14: case 15: case 17: case 19:
      runs(ends1, ends2, 0, s.firstEnd, s.secondEnd);
      return;
    default: break;
  }
  if (*radiusCentre == 2) {
    // The four stored points form a chain, each piece starting where the one before ends. A count
    // of 2 writes points 0 to 1 and 1 to 2; a count above 3 is cut at the three pieces the chain
    // has.
    for (std::int32_t i = 0; i < 3 && i < count; ++i) runs(ends1, ends2, i, s.fictiveCentre[i], s.fictiveCentre[i + 1]);
    return;
  }
  const kor::ctx::AnnotationHeaderState& state = kor::ctx::headerState();
  const kor::ctx::MapSpan& endArea = parts[Part::kEndArea];
  const std::int32_t v = rd::byteAt(endArea, rd::kArcSide), z = rd::byteAt(endArea, rd::kEndCode);
  const std::int32_t x = state.libpos;
  // Decides whether the line runs from the second end to the first. With lmocul 2 the end code
  // alone decides, and arc side 4 inverts its meaning: z = 2 reverses for v = 1, z = 1 reverses
  // for v = 4. Otherwise a reversal needs kLdemic 2, a first trace of 2, and an end code that
  // differs from libpos, one being 1 and the other 2.
  const bool reversed =
      state.lmocul == 2 ? (v != 4 && z == 2) || (v == 4 && z == 1)
                        : rd::byteAt(parts[Part::kHead], rd::kLdemic) == 2 && *firstTrace == 2 &&
                              ((z == 2 && x == 1) || (z == 1 && x == 2));
  if (reversed)
    runs(ends1, ends2, 0, s.secondEnd, s.firstEnd);
  else
    runs(ends1, ends2, 0, s.firstEnd, s.secondEnd);
  if (*leader == 2) {
    if (count >= 2) runs(ends1, ends2, 1, s.firstLeader[0], s.firstLeader[1]);
    // The second segment starts at the end of the first. Its far point is meaningful only if
    // tcbiea ran with leader kind 2, since for other kinds it stores (0, 0) there.
    if (count == 3) runs(ends1, ends2, 2, s.firstLeader[1], s.firstLeader[2]);
  } else if (count == 2) {
    // Without a leader from the middle, a second component is the piece that tcbi2p stored.
    runs(ends1, ends2, 1, s.secondLeader[0], s.secondLeader[1]);
  }
}

// tcbgr3 through PARTS.
std::int32_t componentAttributes(rd::Parts& parts, const std::int32_t* n, const std::int32_t* leader,
                                 std::int32_t* lineTypes, double* thicknesses, std::int32_t* colours,
                                 std::int32_t* status) {
  *status = 0;
  for (std::int32_t i = 1; i <= *n; ++i) {
    // Components after the first use the leader's attributes only with a leader of kind 2. The
    // jogs of a radius and the second leader piece use those of the dimension line.
    const std::int32_t selector = i > 1 && *leader == 2 ? 2 : 1;
    if (failed(g::lineAttributes(parts, &selector, &lineTypes[i - 1], &thicknesses[i - 1], &colours[i - 1], status),
               status))
      return stepFailed(status, "ERREUR TCBG31");
  }
  return 0;
}

}  // namespace

extern "C" KOR_API void tcbgr2(const std::int32_t*, const std::int32_t* typeCode, const std::int32_t* n,
                       const std::int32_t* leader, const std::int32_t* radiusCentre,
                       const std::int32_t* firstTrace, double* ends1, double* ends2) KOR_ENTRY {
  // The parts live for this call only, so an entry called by itself reads the open annotation
  // afresh.
  rd::Parts parts;
  componentEnds(parts, typeCode, n, leader, radiusCentre, firstTrace, ends1, ends2);
} KOR_ENTRY_END_VOID

extern "C" KOR_API std::int32_t tcbgr3(const std::int32_t*, const std::int32_t* n, const std::int32_t* leader,
                               std::int32_t* lineTypes, double* thicknesses, std::int32_t* colours,
                               std::int32_t* status) KOR_ENTRY {
  rd::Parts parts;
  return componentAttributes(parts, n, leader, lineTypes, thicknesses, colours, status);
} KOR_ENTRY_END

namespace kor::geom {

// Runs the three steps on one shared set of parts. The order of the output arrays differs from
// tcbgr3: colours come before thicknesses here and after them there.
std::int32_t lineComponents(const std::int32_t* element, open::Parts& parts, PositionCounts& counts,
                            std::int32_t* types, std::int32_t* traces, double* firstPoints, double* ends1,
                            double* ends2, std::int32_t* lineTypes, std::int32_t* colours, double* thicknesses,
                            std::int32_t* status) {
  *status = 0;
  const std::int32_t t = kor::ctx::headerState().typeCode;
  // The counts are passed by reference, so a caller that goes on to other steps gets them filled
  // in and they are not worked out twice.
  if (!counts.known) counts = positionCounts(parts);
  const std::int32_t n = counts.count, leader = counts.leader, radiusCentre = counts.radiusCentre;
  if (failed(tcbgr1(element, &t, &n, &leader, &radiusCentre, types, traces, firstPoints, status), status))
    return stepFailed(status, "ERREUR TCBGR1");
  // With no component, traces[0] has not been written and must not be read, hence the 0.
  const std::int32_t firstTrace = n >= 1 ? traces[0] : 0;
  componentEnds(parts, &t, &n, &leader, &radiusCentre, &firstTrace, ends1, ends2);
  if (failed(componentAttributes(parts, &n, &leader, lineTypes, thicknesses, colours, status), status))
    return stepFailed(status, "ERREUR TCBGR3");
  return 0;
}

}  // namespace kor::geom

extern "C" KOR_API std::int32_t tcbgc2(const std::int32_t* element, std::int32_t* types, std::int32_t* traces,
                               double* firstPoints, double* ends1, double* ends2, std::int32_t* lineTypes,
                               std::int32_t* colours, double* thicknesses, std::int32_t* status) KOR_ENTRY {
  rd::Parts parts;
  kor::geom::PositionCounts counts;
  return kor::geom::lineComponents(element, parts, counts, types, traces, firstPoints, ends1, ends2, lineTypes, colours,
                                   thicknesses, status);
} KOR_ENTRY_END
