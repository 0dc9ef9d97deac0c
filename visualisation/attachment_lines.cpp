// The attachment lines of an annotation in the work store: the element
// table (descriptor 13) that the attachment-line reader fills, with the
// link mirror and the note numbering applied; the leader orientation record
// (descriptor 14); and the segment and arc tables (descriptors 15, 16) of
// the dimension path and the note path. The segment and arc tables are run
// areas: a work area they take stays in their descriptor until the run
// gives its areas back.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "common/axis_trig.h"
#include "common/common.h"
#include "common/entry.h"
#include "common/failure_report.h"
#include "common/work_area.h"
#include "geometry/attachment_elements.h"
#include "geometry/geometry.h"
#include "host/oldmath.h"
#include "host/syrcom.h"
#include "visualisation/label_layout.h"
#include "visualisation/output_list.h"
#include "visualisation/session_context.h"
#include "visualisation/visualisation.h"
#include "visualisation/visualisation_run.h"

namespace {

using namespace kor::vis;
using kor::kFamilyVisualisation;

constexpr std::int32_t kElementWords = 24;
constexpr std::int32_t kElementTable = 13, kOrientationRecord = 14, kSegments = 15, kArcs = 16;
constexpr std::int32_t kSegmentWords = 8, kArcWords = 10, kStaticPieces = 6;
constexpr std::int32_t kSegmentRoomWord = 1453, kArcRoomWord = 1501;
// Work counters of the extension-line tables.
constexpr int kSegmentsPlanned = 6, kSegmentsWritten = 7, kArcsPlanned = 8, kArcsWritten = 9;
constexpr std::int32_t kAreaRefused = 1, kReaderFailed = 113, kOrientationFailed = 114, kNotStraight = 302,
                       kNoFramePoint = 303;
constexpr std::int32_t kStaticScratchUnits = 88;

double zeroLength() { return syrcom::tolerance(1); }

std::int32_t elementCount() { return std::max(runScalars().elementCount, 0); }
std::int32_t* element(std::int32_t i) { return recordTable(kElementTable) + (i - 1) * kElementWords; }
double* point(std::int32_t* record, std::int32_t word) { return reinterpret_cast<double*>(record + word - 1); }
bool reachesLabel() { return workStore().word(kPositionSettingsWord + 8) == 2; }

std::int32_t refuseArea(std::int32_t* status) {
  return kor::reportFailure(status, kAreaRefused, "ERREUR ALTES", kFamilyVisualisation, kAreaRefused);
}

// ---- The element table ----------------------------------------------------------

// The reader's scratch for E elements, in 64-bit units: four integer
// arrays, three point arrays, two integer arrays, one real array and two
// integer arrays, each integer array rounded up to whole units.
std::int32_t scratchUnits(std::int32_t e) {
  const std::int32_t half = (e - 1) / 2 + 1;
  return 3 * ((e - 1) / 2) + 3 + 2 * (2 * e + (e - 1) / 2 + 1) + 2 * half + e + (e - 1) / 2 + 2 * e + 1;
}

kor::geom::AttachmentOutputs outputsIn(std::uint64_t* units, std::int32_t e) {
  const std::int32_t half = (e - 1) / 2 + 1;
  std::uint64_t* at = units;
  auto ints = [&] {
    std::int32_t* p = reinterpret_cast<std::int32_t*>(at);
    at += half;
    return p;
  };
  auto reals = [&](std::int32_t n) {
    double* p = reinterpret_cast<double*>(at);
    at += n;
    return p;
  };
  kor::geom::AttachmentOutputs out{};
  out.kinds = ints();
  out.records = ints();
  out.words = ints();
  out.shapes = ints();
  out.first = reals(2 * e);
  out.second = reals(2 * e);
  out.third = reals(2 * e);
  out.lineTypes = ints();
  out.colours = ints();
  out.thicknesses = reals(e);
  out.constants = ints();
  out.frames = ints();
  out.capacity = e;
  return out;
}

// The link mirror of a linked annotation on every second point.
void mirrorSecondPoints(const kor::geom::AttachmentOutputs& out, std::int32_t e) {
  const SessionContext& session = sessionContext();
  if ((session.mirrorSecondFlag & 1) == 0 || e <= 0) return;
  const bool first = session.mirrorResults[0] != 0, second = session.mirrorResults[1] != 0;
  if (!first && !second) return;
  const double a[2] = {session.mirrorFrame[0], session.mirrorFrame[1]};
  const double b[2] = {session.mirrorFrame[2], session.mirrorFrame[3]};
  for (std::int32_t i = 0; i < e; ++i) {
    double* p = out.second + 2 * i;
    if (first && second) {
      p[0] = 2 * session.mirrorCentre.x - p[0];
      p[1] = 2 * session.mirrorCentre.y - p[1];
      continue;
    }
    double t = 0;
    if (ynjool(p, a, b, &t) != 0) continue;
    const double f[2] = {a[0] * (1 - t) + b[0] * t, a[1] * (1 - t) + b[1] * t};
    p[0] += 2 * (f[0] - p[0]);
    p[1] += 2 * (f[1] - p[1]);
  }
}

// The note kind of this run: the last of the three note kind flags that is
// set; 0 when none is.
std::int32_t noteKind() {
  std::int32_t kind = 0;
  for (std::int32_t k = 1; k <= 3; ++k)
    if ((sessionContext().noteKind[k - 1] & 1) != 0) kind = k;
  return kind;
}

bool isNoteType(std::int32_t t) { return t == 12 || t == 13 || t == 14 || t == 15 || t == 17 || t == 19; }

void renumberFramePoints(const kor::geom::AttachmentOutputs& out, std::int32_t e) {
  const SessionContext& session = sessionContext();
  if (!isNoteType(runScalars().typeCode) || (session.noteFrameSwitch & 1) == 0 || (session.viewFlip[1] & 1) != 0)
    return;
  const std::int32_t mode = session.display.secrit, kind = noteKind();
  std::uint8_t flip = session.viewFlip[0];
  tcvnum(&mode, &flip, &kind, &e, out.frames);
}

void writeElements(const kor::geom::AttachmentOutputs& out, std::int32_t e) {
  std::int32_t* const table = recordTable(kElementTable);
  // Each element's fields are read where the reader left them.
  for (std::int32_t i = 1; i <= e; ++i) {
    const std::size_t k = static_cast<std::size_t>(i - 1);
    const double* first = out.first + 2 * k;
    const double* second = out.second + 2 * k;
    const double* third = out.third + 2 * k;
    std::int32_t* w = table + (i - 1) * kElementWords;
    // Every word up to word 22 is written below; the segment and arc marks
    // (words 23 and 24) start clear.
    static_assert(kElementWords == 24);
    w[22] = w[23] = 0;
    w[0] = out.records[k];
    w[1] = out.kinds[k];
    w[2] = out.words[k];
    w[3] = out.shapes[k];
    layout::setReal(w, 5, first[0]);
    layout::setReal(w, 7, first[1]);
    layout::setReal(w, 9, second[0]);
    layout::setReal(w, 11, second[1]);
    layout::setReal(w, 13, third[0]);
    layout::setReal(w, 15, third[1]);
    w[16] = out.lineTypes[k];
    w[17] = out.colours[k];
    layout::setReal(w, 19, out.thicknesses[k]);
    const std::int32_t frame = out.frames[k];
    const double length = kor::hypotOf(third[0] - second[0], third[1] - second[1]);
    w[20] = length <= zeroLength() && frame <= 0 ? 2 : 1;
    w[21] = frame;
  }
}

// ---- Segment and arc tables --------------------------------------------------------

// Room for COUNT records of table D: the static room up to 6, else a work
// area of records of RECORD_BYTES, its handle kept in the descriptor.
bool placeTable(std::int32_t d, std::int32_t roomWord, std::int32_t recordBytes, std::int32_t count) {
  layout::giveBackArea(d);
  if (count <= kStaticPieces) {
    setDescriptor(d, Descriptor{count, 0, 0});
    return true;
  }
  return layout::takeArea(d, workStore().at(roomWord), -recordBytes, count, count);
}

// Segment K (from 1) of the segment table at SEGMENTS.
void putSegment(std::int32_t* segments, std::int32_t k, const double p[2], const double q[2]) {
  std::int32_t* r = segments + (k - 1) * kSegmentWords;
  layout::setReal(r, 1, p[0]);
  layout::setReal(r, 3, p[1]);
  layout::setReal(r, 5, q[0]);
  layout::setReal(r, 7, q[1]);
}

// The label frame before placement in the corner order 1, 3, 4, 2.
void labelFrame(double frame[8]) {
  const int order[4] = {1, 3, 4, 2};
  for (int i = 0; i < 4; ++i) {
    const double* c = layout::frameCorner(order[i]);
    frame[2 * i] = c[0];
    frame[2 * i + 1] = c[1];
  }
}

// The straight reach element prolonged to the label: P3 becomes R + gap u
// when R lies ahead of P2 and |R - P2| + gap exceeds |P3 - P2|.
void prolongStraight(const double p2[2], double p3[2], const double frame[8], double gap) {
  double r[2] = {};
  tcvp0l(p2, p3, frame, r);
  double u[2] = {}, v[2] = {};
  tcvovc(p2, p3, u);
  tcvovc(p2, r, v);
  if (kor::hypotOf(u[0] + v[0], u[1] + v[1]) <= zeroLength()) return;
  if (kor::hypotOf(r[0] - p2[0], r[1] - p2[1]) + gap > kor::hypotOf(p3[0] - p2[0], p3[1] - p2[1]))
    tcvoln(r, u, &gap, p3);
}

// The circular reach element: its third point moves to arc length gap
// beyond the reach point, when that lengthens the arc.
void prolongCircular(const double o[2], const double p2[2], double p3[2], const double frame[8], double gap) {
  const std::int32_t side = 2, counterClockwise = 1;
  double r[2] = {};
  tcvpec(o, &side, p3, p2, frame, r);
  if (kor::hypotOf(r[0] - p2[0], r[1] - p2[1]) <= zeroLength()) return;
  double moved[2] = {};
  tcvoca(o, r, &gap, &counterClockwise, moved);
  double radius = 0, start = 0, end = 0, newEnd = 0;
  tcvoar(o, p2, p3, &radius, &start, &end);
  tcvoar(o, p2, moved, &radius, &start, &newEnd);
  if (newEnd > end) {
    p3[0] = moved[0];
    p3[1] = moved[1];
  }
}

}  // namespace

extern "C" KOR_API std::int32_t tcvla1(const std::int32_t* key, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  const std::int32_t e = elementCount();
  static std::uint64_t fixedScratch[kStaticScratchUnits];
  kor::WorkArea scratch(fixedScratch, kStaticScratchUnits, kor::WorkArea::kWords64);
  const std::int32_t units = scratchUnits(e);
  if (!scratch.reserve(units)) return refuseArea(status);
  std::uint64_t* room = scratch.as<std::uint64_t>();
  std::memset(room, 0, static_cast<std::size_t>(units) * sizeof(std::uint64_t));
  const kor::geom::AttachmentOutputs out = outputsIn(room, e);

  std::int32_t written = 0, step = 0;
  if (kor::geom::readAttachmentElements(key, out, &written, &step) != 0 || step != 0)
    return kor::reportCalleeFailure(status, kReaderFailed, "tcbgae", kFamilyVisualisation, step);
  mirrorSecondPoints(out, e);
  renumberFramePoints(out, e);
  writeElements(out, e);

  if (reachesLabel()) {
    std::int32_t* r = recordTable(kOrientationRecord);
    std::memset(r, 0, 12 * sizeof(std::int32_t));
    double gap = 0, normal[2] = {};
    if (tcbgac(key, &r[0], &r[1], &gap, &r[4], point(r, 7), normal, &step) != 0 || step != 0)
      return kor::reportCalleeFailure(status, kOrientationFailed, "tcbgac", kFamilyVisualisation, step);
    layout::setReal(r, 3, gap);
  }
  return 0;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcvla2(const std::int32_t*, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  const std::int32_t e = elementCount();
  RunScalars& run = runScalars();
  // The element table is found once: placing the segment and arc tables
  // does not move it.
  std::int32_t* const elements = recordTable(kElementTable);
  auto element = [elements](std::int32_t i) { return elements + (i - 1) * kElementWords; };
  std::int32_t straight = 0, circular = 0;
  for (std::int32_t i = 1; i <= e; ++i) {
    const std::int32_t shape = element(i)[3];
    if (shape == 1)
      ++straight;
    else if (shape == 2)
      ++circular;
    else
      return kor::reportFailure(status, kNotStraight, "LDA NON LIN OU CIR", kFamilyVisualisation, kNotStraight);
  }
  run.workCounters[kSegmentsPlanned] = straight;
  run.workCounters[kArcsPlanned] = circular;
  run.workCounters[kSegmentsWritten] = run.workCounters[kArcsWritten] = 0;
  if (!placeTable(kSegments, kSegmentRoomWord, 4 * kSegmentWords, straight) ||
      !placeTable(kArcs, kArcRoomWord, 4 * kArcWords, circular))
    return refuseArea(status);

  // The element that carries the leader orientation reaches the label.
  std::int32_t reach = 0;
  double frame[8] = {}, gap = 0;
  if (reachesLabel()) {
    const std::int32_t* orientation = recordTable(kOrientationRecord);
    for (std::int32_t i = 1; i <= e; ++i)
      if (element(i)[0] == orientation[0]) reach = i;
    if (reach != 0 && (element(reach)[20] != 1 || orientation[1] != 2)) reach = 0;
    labelFrame(frame);
    gap = layout::real(orientation, 3);
  }

  // The segment and arc tables are found once: the loop writes into them
  // and moves neither.
  std::int32_t* const segments = straight > 0 ? recordTable(kSegments) : nullptr;
  std::int32_t* const arcs = circular > 0 ? recordTable(kArcs) : nullptr;
  for (std::int32_t i = 1; i <= e; ++i) {
    std::int32_t* w = element(i);
    double p2[2] = {layout::real(w, 9), layout::real(w, 11)};
    double p3[2] = {layout::real(w, 13), layout::real(w, 15)};
    if (w[3] == 1) {
      if (i == reach) prolongStraight(p2, p3, frame, gap);
      putSegment(segments, ++run.workCounters[kSegmentsWritten], p2, p3);
      w[22] = 1;
      continue;
    }
    const double o[2] = {layout::real(w, 5), layout::real(w, 7)};
    if (i == reach) prolongCircular(o, p2, p3, frame, gap);
    double radius = 0, start = 0, end = 0;
    tcvoar(o, p2, p3, &radius, &start, &end);
    std::int32_t* r = arcs + run.workCounters[kArcsWritten]++ * kArcWords;
    layout::setReal(r, 1, o[0]);
    layout::setReal(r, 3, o[1]);
    layout::setReal(r, 5, radius);
    layout::setReal(r, 7, start);
    layout::setReal(r, 9, end);
    w[23] = 1;
  }
  return 0;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcvla3(const std::int32_t* key, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  const std::int32_t e = elementCount();
  RunScalars& run = runScalars();
  run.workCounters[kSegmentsPlanned] = e;
  run.workCounters[kSegmentsWritten] = 0;
  if (!placeTable(kSegments, kSegmentRoomWord, 4 * kSegmentWords, e)) return refuseArea(status);
  const PlacementContext& placement = placementContext();
  for (std::int32_t i = 1; i <= e; ++i) {
    std::int32_t* w = element(i);
    std::int32_t q = w[21];
    if (placement.matrixSet == 1) {
      if (placement.mirrorVertical != 0) {
        const std::int32_t mode = 1, one = 1;
        std::uint8_t flip = static_cast<std::uint8_t>(placement.mirrorVertical);
        if (run.typeCode == 11) {
          // The boxes of frame line 1, or of line 2 when line 1 holds
          // fewer than q div 8.
          std::int32_t boxes = 0, step = 0;
          if (pending::gdtBoxCount(key, 1, &boxes, &step) != 0 ||
              (boxes < q / 8 && pending::gdtBoxCount(key, 2, &boxes, &step) != 0)) {
            *status = step;
            return 1;
          }
          const std::int32_t kind = 4;
          tcvnu2(&mode, &flip, &kind, &boxes, &one, &q);
        } else {
          const std::int32_t kind = noteKind();
          tcvnum(&mode, &flip, &kind, &one, &q);
        }
      }
      w[21] = q;
    }
    if (w[3] != 1)
      return kor::reportFailure(status, kNotStraight, "LDA NON LINEAIRE", kFamilyVisualisation, kNotStraight);
    const double p2[2] = {layout::real(w, 9), layout::real(w, 11)};
    double p3[2] = {layout::real(w, 13), layout::real(w, 15)};
    if (q > 0) {
      if (q > run.notePointCount)
        return kor::reportFailure(status, kNoFramePoint, "POINT DE CADRE DE NOTE INCONNU", kFamilyVisualisation,
                                  kNoFramePoint, {kor::errInt("POINT", q)});
      const double* f = reinterpret_cast<const double*>(recordTable(20) + 4 * (q - 1));
      p3[0] = f[0];
      p3[1] = f[1];
    }
    putSegment(recordTable(kSegments), ++run.workCounters[kSegmentsWritten], p2, p3);
    w[22] = 1;
  }
  return 0;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcvlda(const std::int32_t* key, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  std::int32_t step = 0;
  if (tcvla1(key, &step) != 0 || step != 0)
    return kor::reportCalleeFailure(status, kor::kCalleeFailed, "tcvla1", kFamilyVisualisation, step);
  if (tcvla2(key, &step) != 0 || step != 0)
    return kor::reportCalleeFailure(status, kor::kCalleeFailed, "tcvla2", kFamilyVisualisation, step);
  return 0;
} KOR_ENTRY_END
