// Read-out of a drawn element for callers that do not go through the output
// list: its counts (label texts, elements, line pieces, leaders, framed
// pieces, piece lines) and each dimension-line piece with its component's
// attributes. Pieces are numbered over the line components in
// order, each component's segments, then its arcs, then its curve piece.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "common/entry.h"
#include "common/failure_report.h"
#include "visualisation/dimension_line_records.h"
#include "visualisation/label_layout.h"
#include "visualisation/readout.h"
#include "visualisation/terminator_symbols.h"
#include "visualisation/visualisation.h"
#include "visualisation/visualisation_run.h"

namespace {

using namespace kor::vis;
using namespace kor::vis::dimline;

constexpr std::int32_t kNoSuchPiece = kor::vis::readout::kNoSuchItem;

std::int32_t componentCount() {
  return std::clamp(workStore().word(kPositionSettingsWord), 0, kMaxComponents);
}

// The pieces of one component as far as the tables hold them: segment and
// arc records past a table's count, and more than one curve piece, are not
// there to be read.
struct ComponentPieces {
  const std::int32_t* record;
  std::int32_t firstSegment, segments;  // records from firstSegment + 1
  std::int32_t firstArc, arcs;
  std::int32_t curves;
};

template <typename Visit>
void walkComponents(Visit visit) {
  const std::int32_t segmentRecords = std::max(descriptor(kSegmentDescriptor).count, 0);
  const std::int32_t arcRecords = std::max(descriptor(kArcDescriptor).count, 0);
  std::int32_t nextSegment = 0, nextArc = 0;
  for (std::int32_t c = 1; c <= componentCount(); ++c) {
    const std::int32_t* record = componentRecord(c);
    ComponentPieces p{record, nextSegment, std::clamp(record[19], 0, segmentRecords - nextSegment),
                      nextArc, std::clamp(record[20], 0, arcRecords - nextArc), std::clamp(record[21], 0, 1)};
    nextSegment += p.segments;
    nextArc += p.arcs;
    if (!visit(p)) return;
  }
}

std::int32_t pieceCount() {
  std::int32_t n = 0;
  walkComponents([&](const ComponentPieces& p) {
    n += p.segments + p.arcs + p.curves;
    return true;
  });
  return n;
}

// The end point of the first leader record, when the leader table holds one.
bool firstLeaderEnd(double* point) {
  if (runScalars().leaderCount == 0 || descriptor(kLeaderDescriptor).count < kLeaderWords) return false;
  const std::int32_t* leader = recordTable(kLeaderDescriptor);
  point[0] = realAt(leader + 10);
  point[1] = realAt(leader + 12);
  return true;
}

void arcPoints(const double* arc, double* geometry) {
  const double cx = arc[0], cy = arc[1], radius = arc[2], start = arc[3], end = arc[4];
  geometry[0] = cx + radius * std::cos(start);
  geometry[1] = cy + radius * std::sin(start);
  geometry[2] = cx + radius * std::cos(end);
  geometry[3] = cy + radius * std::sin(end);
  // A sweep past the full circle stands for the arc that a terminator closes:
  // both ends are the first leader's end point.
  double point[2];
  if (end - start > 2 * std::numbers::pi && firstLeaderEnd(point)) {
    geometry[0] = geometry[2] = point[0];
    geometry[1] = geometry[3] = point[1];
  }
  geometry[4] = cx;
  geometry[5] = cy;
}

// The counts of the drawn element; ALL_ELEMENTS counts every element
// record, else only the drawn ones.
void counts(bool allElements, std::int32_t* texts, std::int32_t* elements, std::int32_t* pieces,
            std::int32_t* leaders, std::int32_t* framed, std::int32_t* lines, std::int32_t* blankingSwitch,
            std::int32_t* curvePoints) {
  namespace ro = kor::vis::readout;
  const RunScalars& run = runScalars();
  const bool labelDrawn = run.displayMode != 4;
  std::int32_t textPieces = 0, framedPieces = 0, pieceLines = 0;
  if (labelDrawn) {
    textPieces = ro::textPieceCount();
    for (std::int32_t g = 1; g <= ro::labelPieces(); ++g) {
      const std::int32_t* p = kor::vis::layout::piece(g);
      if (p[6] != 0) ++framedPieces;
      if (p[1] == kor::vis::layout::kFractionBar) ++pieceLines;
      for (int w = 13; w <= 15; ++w)
        if (p[w] == 2) ++pieceLines;
    }
  }
  // The arc-length symbol of an arc length dimension.
  if (run.typeCode == 2 && (run.subtype == 2 || run.subtype == 3) &&
      kor::vis::layout::word(kor::vis::layout::labelLine(), 16) == 2)
    ++pieceLines;
  bool curve = false;
  walkComponents([&](const ComponentPieces& p) {
    curve = curve || p.curves > 0;
    return true;
  });
  *texts = textPieces;
  *elements = ro::elementCount(allElements);
  *pieces = pieceCount();
  *leaders = ro::leaderRecords();
  *framed = framedPieces;
  *lines = pieceLines;
  *blankingSwitch = sessionContext().display.sgomme == 2 ? 1 : 0;
  *curvePoints = curve ? std::max(curveDescriptionLength(), 0) : 0;
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcvanl(const std::int32_t*, std::int32_t* texts, std::int32_t* elements,
                            std::int32_t* pieces, std::int32_t* leaders, std::int32_t* framed,
                            std::int32_t* lines, std::int32_t* blankingSwitch, std::int32_t* curvePoints,
                            std::int32_t* status) KOR_ENTRY {
  *status = 0;
  counts(false, texts, elements, pieces, leaders, framed, lines, blankingSwitch, curvePoints);
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcvan2(const std::int32_t*, std::int32_t* texts, std::int32_t* elements,
                            std::int32_t* pieces, std::int32_t* leaders, std::int32_t* framed,
                            std::int32_t* lines, std::int32_t* blankingSwitch, std::int32_t* curvePoints,
                            std::int32_t* status) KOR_ENTRY {
  *status = 0;
  counts(true, texts, elements, pieces, leaders, framed, lines, blankingSwitch, curvePoints);
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcvadk(const std::int32_t*, const std::int32_t* piece, std::int32_t* kindWord,
                            double* width, std::int32_t* colour, std::int32_t* style, std::int32_t* pieceKind,
                            double* geometry, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  const std::int32_t wanted = *piece;
  bool found = false;
  std::int32_t before = 0;
  walkComponents([&](const ComponentPieces& p) {
    const std::int32_t i = wanted - before;
    before += p.segments + p.arcs + p.curves;
    if (i < 1 || i > p.segments + p.arcs + p.curves) return true;
    found = true;
    std::fill(geometry, geometry + 6, 0.0);
    if (i > p.segments + p.arcs) {
      // A curve piece: the read-out gives no geometry for it.
      *kindWord = *colour = *style = 0;
      *width = 0;
      *pieceKind = 3;
      return false;
    }
    *kindWord = p.record[1] == 7 ? 6 : p.record[1];
    *width = realAt(p.record + 4);
    *colour = p.record[3];
    *style = p.record[18];
    if (i <= p.segments) {
      *pieceKind = 1;
      std::copy_n(segmentRecord(p.firstSegment + i), kSegmentReals, geometry);
    } else {
      *pieceKind = 2;
      arcPoints(arcRecord(p.firstArc + i - p.segments), geometry);
    }
    return false;
  });
  if (!found)
    return kor::reportFailure(status, kNoSuchPiece, "NUMERO DE PIECE DE LIGNE DE COTE INEXISTANT",
                              kor::kFamilyVisualisation, kNoSuchPiece);
  return 0;
} KOR_ENTRY_END

}  // extern "C"
