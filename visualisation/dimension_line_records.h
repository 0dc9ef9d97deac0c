// The dimension line's records in the work store and the session: the head
// record and the line component records (in the label layout area), the
// segment and arc tables and the dimension-line real table, the work
// counters of the run, and the current component that the component
// builders turn into pieces. Also the builders' dispatchers, which the
// dimension line calls once per component.
#pragma once

#include <cstdint>
#include <cstring>

#include "visualisation/output_list.h"
#include "visualisation/session_context.h"
#include "visualisation/visualisation_run.h"

namespace kor::vis::dimline {

// ---- Descriptors ----------------------------------------------------------------
inline constexpr std::int32_t kHeadDescriptor = 8;
inline constexpr std::int32_t kComponentDescriptor = 9;
inline constexpr std::int32_t kSegmentDescriptor = 10;
inline constexpr std::int32_t kArcDescriptor = 11;
inline constexpr std::int32_t kRealDescriptor = 12;
inline constexpr std::int32_t kCurveDescriptor = 18;

// ---- Head record: 16 words ----------------------------------------------------------
//  1 label-reach mode (2: an end beyond which the label lies reaches the frame)
//  2 leader side (1 or 2)
//  3, 4 length selectors of end 1 and end 2 (1 length 1, 2 length 2)
//  5, 6 prolongation kinds of end 1 and end 2 (2 or 3 prolonged; 3 by the
//       kind-3 prolongation)
//  7-8 length 1, 9-10 length 2, 11-12 gap to the label frame, 13-14 default
//  prolongation (reals); 15 line symbol code; 16 not used.
inline constexpr std::int32_t kHeadWords = 16;
struct Head {
  std::int32_t reachMode = 0, leaderSide = 0;
  std::int32_t selectors[2] = {}, kinds[2] = {};
  double lengths[2] = {};
  double gap = 0, defaultProlongation = 0;
  std::int32_t symbolCode = 0;
};
// The head record in the label layout area.
inline std::int32_t* headRecord() { return recordTable(kHeadDescriptor); }
Head readHead(const std::int32_t* record);
void writeHead(std::int32_t* record, const Head& head);

// ---- Line component records: 22 words each, room for three ---------------------
//  1 component number, 2 type 1..7, 3 trace (1 straight, 2 arc, 3 curve),
//  4 colour, 5-6 line width (real), 7-10 first point (the centre of an arc),
//  11-14 end 1, 15-18 end 2 (real x, y each), 19 line style,
//  20, 21, 22 segments, arcs and curve pieces built for the component.
inline constexpr std::int32_t kComponentWords = 22;
inline constexpr std::int32_t kMaxComponents = 3;
struct Component {
  std::int32_t number = 0, type = 0, trace = 0, colour = 0;
  double width = 0;
  Point2 first, end1, end2;
  std::int32_t style = 0;
  std::int32_t segments = 0, arcs = 0, curves = 0;
};
// Record I (1..3) at the line component position.
inline std::int32_t* componentRecord(std::int32_t i) {
  return recordTable(kComponentDescriptor) + (i - 1) * kComponentWords;
}
Component readComponent(const std::int32_t* record);
void writeComponent(std::int32_t* record, const Component& component);

// ---- Piece tables ---------------------------------------------------------------------
// Segment records: x1, y1, x2, y2 (8 words); arc records: centre x, y,
// radius, start and end angle, counter-clockwise (10 words). Three of each
// fit their static rooms; more move to a work area. The real table holds
// one curve piece: the curve's limitation block (3 words) and its
// description.
inline constexpr std::int32_t kSegmentReals = 4;
inline constexpr std::int32_t kArcReals = 5;
inline constexpr std::int32_t kStaticSegments = 3;
inline constexpr std::int32_t kStaticArcs = 3;
// Record I (from 1) of each table, wherever it lies.
inline double* segmentRecord(std::int32_t i) {
  return reinterpret_cast<double*>(recordTable(kSegmentDescriptor)) + (i - 1) * kSegmentReals;
}
inline double* arcRecord(std::int32_t i) {
  return reinterpret_cast<double*>(recordTable(kArcDescriptor)) + (i - 1) * kArcReals;
}
inline double* realTable() { return reinterpret_cast<double*>(recordTable(kRealDescriptor)); }

// ---- Curve point table (descriptor 18, always a work area) ----------------------------
// Elements (from 1): 1 start and 2 end tangent angle, 3-5 the limitation
// block, 6 the description length n (32-bit, first half), 7..6+n the
// description. Null when no curve is loaded.
inline std::uint64_t* curvePoints() {
  const Descriptor d = descriptor(kCurveDescriptor);
  if (d.handle == 0) return nullptr;
  return reinterpret_cast<std::uint64_t*>(recordTable(kCurveDescriptor));
}
inline double curveReal(std::int32_t e) {
  double v = 0;
  if (const std::uint64_t* t = curvePoints()) std::memcpy(&v, t + (e - 1), sizeof v);
  return v;
}
inline std::int32_t curveDescriptionLength() {
  std::int32_t n = 0;
  if (const std::uint64_t* t = curvePoints()) std::memcpy(&n, t + 5, sizeof n);
  return n;
}

// ---- Work counters of the run (cleared by the start) ------------------------------------
enum Counter : std::int32_t {
  kSegmentsPlanned = 0,
  kSegmentsWritten = 1,
  kArcsPlanned = 2,
  kArcsWritten = 3,
  kCurveComponents = 4,
  kCurvePiecesWritten = 5,
};
inline std::int32_t& counter(Counter c) { return runScalars().workCounters[c]; }

// ---- Current component (the session's dimension-line geometry) --------------------------
struct Geometry {
  // The component being built.
  Point2 first, end1, end2;  // first: the centre of an arc
  std::int32_t type = 0, trace = 0;
  // End values of the line.
  double end1Prolongation = 0, end2Prolongation = 0;
  double gap = 0, defaultProlongation = 0;
  bool end1Prolonged = false, end2Prolonged = false;
  bool reachMode = false;      // head word 1 is 2
  bool continuous = false;     // head word 15 is 4, 21, 32, 41 or 42
  bool leader = false;         // position settings word 7 is 2
  bool radiusCentre = false;   // position settings word 4 is 2
  std::int32_t leaderSide = 0;
  // The kind-3 prolongation the head reader gives.
  double kind3Prolongation = 0;
  // End 1 takes the kind-3 prolongation; kept between components while the
  // radius-centre flag is set, cleared by every run start.
  bool kind3End1 = false;
};
Geometry& geometry();

// Mirror flags of the dimension path, kept between calls: 255 set, 0 clear.
struct MirrorFlags {
  std::uint8_t horizontal = 0, vertical = 0;
};
MirrorFlags& mirrorFlags();

// The label frame as the builders read it: the placed corners as the
// session keeps them (outline order, box corners 1, 3, 4, 2), so that frame
// corners 1-3 and 2-4 are its diagonals; (x, y) each.
void labelFrame(double frame[8]);

}  // namespace kor::vis::dimline

extern "C" {
// ---- Dispatchers of the component builders ------------------------------------------
// For a line of one, two or three components: builds the current component
// (dimline::geometry()) into segment records from SEGMENT_SLOT, arc records
// from ARC_SLOT and the curve piece at REAL_SLOT, and answers the number of
// each written (cleared on entry). The slots the dimension line hands over
// hold room for two segment records and two arc records, which is the most
// one component gives; the real slot is the real table. Result 0, or 1 on
// failure.
std::int32_t tcvc1p(const std::int32_t* element, std::int32_t* segments, std::int32_t* arcs,
                    std::int32_t* curves, double* segmentSlot, double* arcSlot, double* realSlot,
                    std::int32_t* status) noexcept;
std::int32_t tcvc2p(const std::int32_t* element, std::int32_t* segments, std::int32_t* arcs,
                    std::int32_t* curves, double* segmentSlot, double* arcSlot, double* realSlot,
                    std::int32_t* status) noexcept;
std::int32_t tcvc3p(const std::int32_t* element, std::int32_t* segments, std::int32_t* arcs,
                    std::int32_t* curves, double* segmentSlot, double* arcSlot, double* realSlot,
                    std::int32_t* status) noexcept;
}
