// The dimension line: its head record and line component records loaded
// from the geometry layer, the pieces of every component planned, the piece
// tables sized, and each component built by the dispatcher for the line's
// number of components. Also the single segment of a note's line.
#include <cstdint>
#include <cstring>

#include "common/entry.h"
#include "common/failure_report.h"
#include "geometry/geometry.h"
#include "geometry/line_settings.h"
#include "visualisation/dimension_line_records.h"
#include "visualisation/label_layout.h"
#include "visualisation/visualisation.h"

namespace {

using kor::kFamilyVisualisation;
using namespace kor::vis;
using namespace kor::vis::dimline;

constexpr std::int32_t kHeadFailed = 110;
constexpr std::int32_t kComponentsFailed = 111;
constexpr std::int32_t kBadTrace = 302;
constexpr std::int32_t kBadComponent = 303;
constexpr std::int32_t kAreaRefused = 1;
constexpr std::int32_t kNoteFrameDescriptor = 20;

constexpr std::int32_t kStraight = 1, kArc = 2, kCurve = 3;
constexpr std::int32_t kOn = 2;

// Position settings word W (1..9).
std::int32_t positionSetting(std::int32_t w) { return workStore().word(kPositionSettingsWord + w - 1); }

bool failed(std::int32_t result, const std::int32_t* status) { return result != 0 || *status != 0; }

// A component count the three component records cannot hold.
std::int32_t countRefused(std::int32_t* status) {
  return kor::reportFailure(status, kBadComponent, "NOMBRE DE COMPOSANTES INCORRECT", kFamilyVisualisation,
                            kBadComponent);
}
bool countFits(std::int32_t n) { return n >= 0 && n <= kMaxComponents; }

// The note types whose compute step reads no position settings.
bool readsNoPositionSettings(std::int32_t typeCode) { return typeCode == 15 || typeCode == 17 || typeCode == 19; }

// Component types that the point-to-point builders serve, and which can
// give a piece at each end.
bool twoEnded(std::int32_t type) { return type == 1 || type == 7; }

bool continuousSymbol(std::int32_t code) {
  return code == 4 || code == 21 || code == 32 || code == 41 || code == 42;
}

// Length SELECTOR of the head (1 length 1, 2 length 2); another selector
// selects no length.
double selectedLength(const Head& head, std::int32_t selector) {
  return selector == 1 || selector == 2 ? head.lengths[selector - 1] : 0.0;
}

// Sizes the piece table of descriptor D for COUNT records: its static room
// up to ROOM records, else a work area of records of UNIT_BYTES (8-byte
// elements when UNIT_BYTES is 0). A work area held before goes back first.
bool sizeTable(std::int32_t d, std::int32_t staticWord, std::int32_t count, std::int32_t room,
               std::int32_t unitBytes) {
  layout::giveBackArea(d);
  setDescriptor(d, Descriptor{count, 0, 0});
  if (count <= room) return true;
  const std::int32_t kind = unitBytes == 0 ? 3 : -unitBytes;
  if (layout::takeArea(d, workStore().at(staticWord), kind, count, count)) return true;
  setDescriptor(d, Descriptor{0, 0, 0});  // nothing there to be read
  return false;
}

using Dispatcher = std::int32_t (*)(const std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*,
                                    double*, double*, double*, std::int32_t*) noexcept;
constexpr Dispatcher kDispatchers[kMaxComponents] = {tcvc1p, tcvc2p, tcvc3p};
constexpr const char* kDispatcherNames[kMaxComponents] = {"tcvc1p", "tcvc2p", "tcvc3p"};

}  // namespace

extern "C" {

KOR_API std::int32_t tcvldc(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  std::int32_t step = 0;
  if (failed(tcvlc1(element, &step), &step))
    return kor::reportCalleeFailure(status, kor::kCalleeFailed, "tcvlc1", kFamilyVisualisation, step);
  step = 0;
  if (failed(tcvlc2(element, &step), &step))
    return kor::reportCalleeFailure(status, kor::kCalleeFailed, "tcvlc2", kFamilyVisualisation, step);
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcvlc1(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  std::int32_t n = positionSetting(1);
  if (!countFits(n)) return countRefused(status);
  // The reader leaves outputs it does not set as the record holds them.
  Head head = readHead(headRecord());
  double kind3 = geometry().kind3Prolongation;
  // The settings and the component reader take the position counts, read
  // once for both, and the spans of the parts they read.
  kor::geom::open::Parts parts;
  kor::geom::PositionCounts counts;
  std::int32_t step = 0;
  if (failed(kor::geom::lineSettings(element, parts, counts, &head.reachMode, &head.leaderSide, head.selectors, head.kinds,
                                     head.lengths, &head.gap, &head.defaultProlongation, &kind3, &head.symbolCode,
                                     &step),
             &step))
    return kor::reportCalleeFailure(status, kHeadFailed, "tcbgc1", kFamilyVisualisation, step);

  // The component reader counts the components again: they must still fit
  // the records before it writes one of them.
  if (!counts.known) counts = kor::geom::positionCounts(parts);
  const std::int32_t readerCount = counts.count;
  // Notes of type codes 15, 17 and 19 read no position settings: their
  // count is the one the reader finds in their blocks.
  if (readsNoPositionSettings(runScalars().typeCode) && n == 0 && countFits(readerCount)) {
    n = readerCount;
    workStore().word(kPositionSettingsWord) = n;
  }
  if (readerCount != n) return countRefused(status);
  std::int32_t types[kMaxComponents] = {}, traces[kMaxComponents] = {}, styles[kMaxComponents] = {},
               colours[kMaxComponents] = {};
  double firsts[2 * kMaxComponents] = {}, ends1[2 * kMaxComponents] = {}, ends2[2 * kMaxComponents] = {},
         widths[kMaxComponents] = {};
  step = 0;
  if (failed(kor::geom::lineComponents(element, parts, counts, types, traces, firsts, ends1, ends2, styles, colours, widths,
                                       &step),
             &step))
    return kor::reportCalleeFailure(status, kComponentsFailed, "tcbgc2", kFamilyVisualisation, step);

  writeHead(headRecord(), head);
  geometry().kind3Prolongation = kind3;
  runScalars().lineComponents = descriptor(kComponentDescriptor).start;
  for (std::int32_t i = 0; i < n; ++i) {
    Component c;
    c.number = i + 1;
    c.type = types[i];
    c.trace = traces[i];
    c.colour = colours[i];
    c.width = widths[i];
    c.first = {firsts[2 * i], firsts[2 * i + 1]};
    c.end1 = {ends1[2 * i], ends1[2 * i + 1]};
    c.end2 = {ends2[2 * i], ends2[2 * i + 1]};
    c.style = styles[i];
    writeComponent(componentRecord(i + 1), c);
  }
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcvlc2(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  const std::int32_t n = positionSetting(1);
  if (!countFits(n)) return countRefused(status);
  for (Counter c : {kSegmentsPlanned, kSegmentsWritten, kArcsPlanned, kArcsWritten, kCurveComponents,
                    kCurvePiecesWritten})
    counter(c) = 0;
  Geometry& g = geometry();
  g.radiusCentre = positionSetting(4) == kOn;
  // The component records are found once: sizing the piece tables and
  // loading a curve leave the label layout area where it is.
  std::int32_t* const components = recordTable(kComponentDescriptor);
  auto componentRecord = [components](std::int32_t i) { return components + (i - 1) * kComponentWords; };

  // Every component and the end positions are checked before a work area
  // is taken.
  bool curveSeen = false;
  for (std::int32_t i = 1; i <= n; ++i) {
    const Component c = readComponent(componentRecord(i));
    g.trace = c.trace;
    // Only one component can run along the curve: the real table holds one
    // curve piece.
    if (c.trace < kStraight || c.trace > kCurve || (c.trace == kCurve && curveSeen))
      return kor::reportFailure(status, kBadTrace, "TYPE TRACE INCORRECT", kFamilyVisualisation, kBadTrace);
    curveSeen = curveSeen || c.trace == kCurve;
    if (c.type < 1 || c.type > 7)
      return kor::reportFailure(status, kBadComponent, "TYPE COMP INCORRECT", kFamilyVisualisation,
                                kBadComponent);
  }
  const Head head = readHead(headRecord());
  const std::int32_t leaders = runScalars().leaderCount;
  const auto inRange = [](std::int32_t w) { return w == 1 || w == 2; };
  if (leaders > 1 && positionSetting(7) == leaders - 1) {
    if (!inRange(head.selectors[0]) || !inRange(head.selectors[1]))
      return kor::reportFailure(status, kBadTrace, "POSIT SYMB INCORRECT", kFamilyVisualisation, kBadTrace);
  } else if (!inRange(head.selectors[0])) {
    return kor::reportFailure(status, kBadTrace, "POSIT SYMB 1 INCORRECT", kFamilyVisualisation, kBadTrace);
  }

  // Sizing pass: the pieces each component can give.
  for (std::int32_t i = 1; i <= n; ++i) {
    const Component c = readComponent(componentRecord(i));
    const std::int32_t pieces = twoEnded(c.type) ? 2 : 1;
    if (c.trace == kStraight) {
      counter(kSegmentsPlanned) += pieces;
    } else if (c.trace == kArc) {
      counter(kArcsPlanned) += pieces;
    } else {
      std::int32_t step = 0;
      if (failed(tcvcur(element, &step), &step))
        return kor::reportCalleeFailure(status, kor::kCalleeFailed, "tcvcur", kFamilyVisualisation, step);
      if (twoEnded(c.type)) counter(kSegmentsPlanned) += 2;
      counter(kCurveComponents) += 1;
    }
  }
  const bool oneCurve = counter(kCurveComponents) == 1;
  if (!sizeTable(kSegmentDescriptor, 1397, counter(kSegmentsPlanned), kStaticSegments, 8 * kSegmentReals) ||
      !sizeTable(kArcDescriptor, 1421, counter(kArcsPlanned), kStaticArcs, 8 * kArcReals) ||
      (oneCurve && !sizeTable(kRealDescriptor, 1451, curveDescriptionLength() + 3, 0, 0)))
    return kor::reportFailure(status, kAreaRefused, "ERREUR ALTES", kFamilyVisualisation, kAreaRefused);

  // The values every component shares.
  g.reachMode = head.reachMode == 2;
  g.leaderSide = head.leaderSide;
  g.continuous = continuousSymbol(head.symbolCode);
  g.leader = positionSetting(7) == kOn;
  g.end1Prolonged = head.kinds[0] == 2 || head.kinds[0] == 3;
  if (!g.radiusCentre) g.kind3End1 = head.kinds[0] == 3;
  g.end1Prolongation = !g.end1Prolonged ? 0.0
                       : g.kind3End1    ? g.kind3Prolongation
                                        : selectedLength(head, head.selectors[0]);
  g.end2Prolonged = head.kinds[1] == 2 || head.kinds[1] == 3;
  g.end2Prolongation = !g.end2Prolonged   ? 0.0
                       : head.kinds[1] == 3 ? g.kind3Prolongation
                                            : selectedLength(head, head.selectors[1]);
  g.gap = head.gap;
  g.defaultProlongation = head.defaultProlongation;

  // Building pass. The builder writes into slots with room for the most one
  // component gives; what it gave goes into the tables only while it stays
  // within the pieces planned.
  if (n == 0) return 0;
  const Dispatcher dispatch = kDispatchers[n - 1];
  for (std::int32_t i = 1; i <= n; ++i) {
    std::int32_t* record = componentRecord(i);
    const Component c = readComponent(record);
    g.type = c.type;
    g.trace = c.trace;
    g.first = c.first;
    g.end1 = c.end1;
    g.end2 = c.end2;
    // The builder fills every record it counts, and only those are copied:
    // the slots need no clearing.
    double segments[2 * kSegmentReals], arcs[2 * kArcReals];
    std::int32_t ns = 0, na = 0, nc = 0, step = 0;
    const std::int32_t result = dispatch(element, &ns, &na, &nc, segments, arcs, realTable(), &step);
    const bool fits = ns >= 0 && na >= 0 && nc >= 0 && ns <= 2 && na <= 2 && nc <= 1 &&
                      counter(kSegmentsWritten) + ns <= counter(kSegmentsPlanned) &&
                      counter(kArcsWritten) + na <= counter(kArcsPlanned) &&
                      counter(kCurvePiecesWritten) + nc <= counter(kCurveComponents);
    if (failed(result, &step) || !fits)
      return kor::reportCalleeFailure(status, kor::kCalleeFailed, kDispatcherNames[n - 1], kFamilyVisualisation,
                                      step);
    if (ns > 0) std::memcpy(segmentRecord(counter(kSegmentsWritten) + 1), segments, sizeof(double) * kSegmentReals * ns);
    if (na > 0) std::memcpy(arcRecord(counter(kArcsWritten) + 1), arcs, sizeof(double) * kArcReals * na);
    counter(kSegmentsWritten) += ns;
    counter(kArcsWritten) += na;
    counter(kCurvePiecesWritten) += nc;
    layout::setWord(record, 20, ns);
    layout::setWord(record, 21, na);
    layout::setWord(record, 22, nc);
  }
  return 0;
} KOR_ENTRY_END

}  // extern "C"

namespace {

// The note's single segment from note frame points P and Q.
//
// Notes of type codes 15, 17 and 19 read no position settings, so their
// line has no component through which the assembly would write the
// segment, and the underline or stub line would never be drawn. Such a
// segment becomes the line's one component, as the component reader makes
// it for the other notes: number 1, type 5, straight, between the two
// points, in the note's line attributes (those of its first attachment
// line, else the standard's for attachment lines). A line that has its
// components keeps them.
std::int32_t noteSegment(const std::int32_t* element, std::int32_t p, std::int32_t q, std::int32_t* status) {
  *status = 0;
  layout::giveBackArea(kSegmentDescriptor);
  setDescriptor(kSegmentDescriptor, Descriptor{1, 0, 0});
  counter(kSegmentsPlanned) = 1;
  counter(kSegmentsWritten) = 1;
  const std::int32_t* points = recordTable(kNoteFrameDescriptor);
  double* segment = segmentRecord(1);
  std::memcpy(segment, points + 4 * (p - 1), 2 * sizeof(double));
  std::memcpy(segment + 2, points + 4 * (q - 1), 2 * sizeof(double));
  if (positionSetting(1) == 0) {
    constexpr std::int32_t kNoteComponent = 5, kLineSelector = 1;
    Component c;
    c.number = 1;
    c.type = kNoteComponent;
    c.trace = kStraight;
    c.end1 = {segment[0], segment[1]};
    c.end2 = {segment[2], segment[3]};
    std::int32_t step = 0;
    // The attributes are plain reads of the note and the standard; should
    // one fail, the segment is drawn in the attributes 0.
    if (element != nullptr && tcbg31(element, &kLineSelector, &c.style, &c.width, &c.colour, &step) != 0)
      c.style = 0, c.width = 0, c.colour = 0;
    writeComponent(componentRecord(1), c);
    workStore().word(kPositionSettingsWord) = 1;
  }
  layout::setWord(componentRecord(1), 20, 1);
  return 0;
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcvlc3(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  return noteSegment(element, 1, 2, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcvlc4(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  return noteSegment(element, 5, 7, status);
} KOR_ENTRY_END

}  // extern "C"
