// The three points of a dimension line in two parts or of a leader: the
// element is drawn, its line pieces read back and put together into the two
// parts, and the point the parts share is found.
#include "element/properties/two_part_points.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "common/entry.h"
#include "element/properties/attachment_line_access.h"
#include "element/properties/element_properties.h"
#include "visualisation/visualisation.h"

namespace kor::element::twopart {

namespace {

double squared(const Point& a, const Point& b) {
  const double dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy;
}

struct Segment {
  Point a1, a2;
  bool set = false;
};

// Merges piece P into A by the largest distance between their ends.
void mergeInto(Segment& a, const LinePiece& p) {
  const double d[4] = {squared(a.a1, p.first), squared(a.a1, p.second), squared(a.a2, p.first),
                       squared(a.a2, p.second)};
  const double largest = *std::max_element(d, d + 4);
  if (d[0] == largest) {
    a.a2 = p.first;
  } else if (d[1] == largest) {
    a.a2 = p.second;
  } else if (d[2] == largest) {
    a.a1 = p.first;
  } else {
    a.a1 = p.second;
  }
}

}  // namespace

Outcome twoPartPoints(std::int32_t layout, std::int32_t hook, std::span<const LinePiece> pieces) {
  Outcome out;
  Segment a, b;
  const std::int32_t firstComponent = layout == kLineInTwoParts ? 1 : 3;
  for (const LinePiece& p : pieces) {
    if (p.component == firstComponent) {
      if (layout == kLineInTwoParts) {
        out.pieceKind = p.kind;
        if (a.set) {
          mergeInto(a, p);
          continue;
        }
      }
      a = {p.first, p.second, true};
    } else if (p.component == firstComponent + 1 && layout != kLeaderInOnePart) {
      b = {p.first, p.second, true};
    }
  }
  if (!a.set || (layout != kLeaderInOnePart && !b.set)) {
    out.fault = Fault::kMissingPart;
    return out;
  }
  if (layout == kLineInTwoParts) {
    // A hook that names neither end leaves the far end undefined.
    if (hook != 1 && hook != 2) {
      out.fault = Fault::kBadHook;
      return out;
    }
    out.farEndField = hook == 1 ? "LXYLC1" : "LXYLC2";
  }
  if (layout == kLeaderInOnePart) {
    out.p = a.a1;
    out.q = a.a2;
    return out;
  }
  const Point* const ends[2][2] = {{&a.a1, &a.a2}, {&b.a1, &b.a2}};
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j)
      if (squared(*ends[0][i], *ends[1][j]) <= kCommonPointSquared) {
        out.q = *ends[1][j];
        out.r = *ends[1][1 - j];
        if (layout == kLeaderInTwoParts) out.p = *ends[0][1 - i];
        out.arcEnd = layout == kLineInTwoParts && out.pieceKind == 2 && i == 1;
        return out;
      }
  out.fault = Fault::kNoCommonPoint;
  return out;
}

}  // namespace kor::element::twopart

namespace {

using namespace kor::element::attachment;
using namespace kor::element::twopart;
using kor::element::calleeFailed;
using kor::element::failAt;

constexpr std::uint8_t kTrue = 255;

// Ends the visualisation run when it goes out of scope. The end cannot
// fail (it answers 0 whatever it finds), so there is no failure of its own
// to report.
class RunEnd {
 public:
  ~RunEnd() {
    std::int32_t word = 0;
    tcvend(&word);
  }
};

// The pieces of the drawn element, in read-out order.
bool readPieces(const std::int32_t* element, std::vector<LinePiece>& pieces, std::int32_t* status) {
  std::int32_t counts[8] = {};
  if (calleeFailed(tcvanl(element, &counts[0], &counts[1], &counts[2], &counts[3], &counts[4], &counts[5],
                          &counts[6], &counts[7], status),
                   status))
    return false;
  pieces.reserve(static_cast<std::size_t>(std::max(counts[2], 0)));
  for (std::int32_t i = 1; i <= counts[2]; ++i) {
    LinePiece p;
    std::int32_t colour = 0, style = 0;
    double width = 0, geometry[6] = {};
    if (calleeFailed(tcvadk(element, &i, &p.component, &width, &colour, &style, &p.kind, geometry, status),
                     status))
      return false;
    p.first = {geometry[0], geometry[1]};
    p.second = {geometry[2], geometry[3]};
    pieces.push_back(p);
  }
  return true;
}

}  // namespace

extern "C" KOR_API std::int32_t tcglcl(const std::int32_t* element, const std::int32_t* layout, double* p,
                                       double* q, double* r, std::int32_t* pieceKind, std::uint8_t* arcEnd,
                                       std::int32_t* hook, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  if (!classIs(element, 2, status)) {
    constexpr std::int32_t kChain[] = {130};
    return failAt(status, kChain, 0);
  }
  const std::int32_t kind = *layout;
  if (kind != kLineInTwoParts && kind != kLeaderInOnePart && kind != kLeaderInTwoParts) {
    constexpr std::int32_t kChain[] = {3, 130};
    return failAt(status, kChain, 0, "UNIQUEMENT POUR LDC 2 PARTIES OU LEADERS");
  }

  // From here on every exit ends the run.
  RunEnd end;
  constexpr std::int32_t kReadChain[] = {41, 131};
  constexpr std::int32_t kOwnChain[] = {3};
  std::vector<LinePiece> pieces;
  if (calleeFailed(tcvisu(element, status), status) || !readPieces(element, pieces, status))
    return failAt(status, kReadChain, 1);
  std::int32_t stored = 0;
  if (!readField(element, "LYMREF", kInteger, 1, &stored, status)) return failAt(status, kReadChain, 0);
  *hook = stored;

  const Outcome out = twoPartPoints(kind, stored, pieces);
  if (kind == kLineInTwoParts && out.pieceKind != 0) *pieceKind = out.pieceKind;
  switch (out.fault) {
    case Fault::kNone: break;
    // A part that the drawing did not give has no points to answer.
    case Fault::kMissingPart: return failAt(status, kOwnChain, 0, "PARTIE DE LDC OU DE LEADER NON TRACEE");
    case Fault::kBadHook: return failAt(status, kOwnChain, 0, "ACCROCHAGE DIFFERENT DE 1 OU 2");
    case Fault::kNoCommonPoint: return failAt(status, kOwnChain, 0, "PAS DE POINT COMMUN");
  }
  Point far = out.p;
  if (out.farEndField != nullptr) {
    double end[2] = {};
    if (!readField(element, out.farEndField, kReal, 2, end, status)) return failAt(status, kReadChain, 0);
    far = {end[0], end[1]};
  }
  p[0] = far.x;
  p[1] = far.y;
  q[0] = out.q.x;
  q[1] = out.q.y;
  r[0] = out.r.x;
  r[1] = out.r.y;
  *arcEnd = out.arcEnd ? kTrue : 0;
  return 0;
} KOR_ENTRY_END
