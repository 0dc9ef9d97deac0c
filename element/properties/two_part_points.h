// The three points of a dimension line in two parts or of a leader, from
// the pieces that drawing the element gives: the parts are put together
// from their pieces and the point they share is found. tcglcl draws the
// element and hands its pieces to this step.
#pragma once

#include <cstdint>
#include <span>

namespace kor::element::twopart {

struct Point {
  double x = 0, y = 0;
};

// One drawn piece of the dimension line or the leader.
struct LinePiece {
  // 1 and 2: first and second part of the dimension line; 3 and 4: first
  // and second part of the leader; other values belong to neither.
  std::int32_t component = 0;
  std::int32_t kind = 0;  // 1 segment, 2 arc, 3 curve
  Point first, second;
};

// Layout kinds (as tcgllc answers them) that have two parts or a leader.
inline constexpr std::int32_t kLineInTwoParts = 3;
inline constexpr std::int32_t kLeaderInOnePart = 4;
inline constexpr std::int32_t kLeaderInTwoParts = 5;

// Ends that lie within this squared distance are one point.
inline constexpr double kCommonPointSquared = 1e-6;

enum class Fault { kNone, kMissingPart, kBadHook, kNoCommonPoint };

struct Outcome {
  Fault fault = Fault::kNone;
  // Far end, common point, other far end. For layout 3, P is left for the
  // caller: the dimension-line end that the hook names, the field
  // FAR_END_FIELD.
  Point p, q, r;
  const char* farEndField = nullptr;
  // Layout 3: the kind of the last piece of the first part (0 when none).
  std::int32_t pieceKind = 0;
  // Layout 3, the first part an arc and the common point its second end.
  bool arcEnd = false;
};

// Layout 3: the first part A is its first piece, each further piece of the
// first part merged in by the largest of |A1P1|, |A1P2|, |A2P1|, |A2P2|
// (first of equal ones), A becoming (A1, P1), (A1, P2), (P1, A2) or
// (P2, A2); the second part B is its last piece. Layouts 4 and 5: A is the
// last piece of the leader's first part, B (5) of its second. A part with
// no piece is kMissingPart. Layout 4: P = A1, Q = A2, R = (0, 0). Layout 3
// takes its far end from the dimension-line end that HOOK names (LXYLC1 for
// 1, LXYLC2 for 2; another hook is kBadHook). Layouts 3 and 5: the first of
// (A1, B1), (A1, B2), (A2, B1), (A2, B2) within kCommonPointSquared is the
// common point (else kNoCommonPoint); Q is its end of B, R the other end of
// B, P (layout 5) the other end of A.
Outcome twoPartPoints(std::int32_t layout, std::int32_t hook, std::span<const LinePiece> pieces);

}  // namespace kor::element::twopart
