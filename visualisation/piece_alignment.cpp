// Alignment of the label pieces: the relations of the piece records (a
// reference piece, an offset and alignment points per axis) solved into one
// centre per piece relative to the label origin, stacks sized from the span
// of their members, and the label box widened by every piece.
#include <cstdint>

#include "common/entry.h"
#include "common/failure_report.h"
#include "common/float_bounds.h"
#include "common/work_area.h"
#include "visualisation/label_layout.h"
#include "visualisation/visualisation.h"

namespace {

using namespace kor::vis;
using namespace kor::vis::layout;

constexpr std::int32_t kAreaRefused = 1;
constexpr std::int32_t kBadTable = 306;
constexpr std::int32_t kAbsoluteTwice = 307;
constexpr std::int32_t kAbsoluteNone = 308;
constexpr std::int32_t kLoop = 305;
constexpr int kPassLimit = 50;
constexpr std::int32_t kStaticUnits = 78;
// A label holds at most 511 pieces.
constexpr std::int32_t kMostPieces = 511;

// The relation tables of the solver, one pair per piece (axis 1, axis 2).
struct Tables {
  std::int32_t g;
  std::int32_t* stacks;
  std::int32_t* refs;
  const double* metrics;
  double* coords;
  std::int32_t* own;
  std::int32_t* ref;
  std::int32_t* frames;
  double* mutableMetrics;
  // The span of each stack's members on each axis, once it has been found
  // in a pass, and whether it has: a stack that waits for its frame clears
  // its size in the metrics, but its frame is sized from both spans.
  double* span;
  bool* spanKnown;
  // Per piece (from 0), when known: bit 0 the piece is a stack, bit 1 some
  // piece names it as its stack, bit 2 it is a piece of the label with a
  // frame, bit 3 it is a fraction bar. None of them changes while the
  // relations are solved, so the solver learns them once instead of on
  // every pass. A stack without members has nothing to be sized from: it
  // is placed as a piece of size 0. Bits 4 to 7 tell, per axis, whether
  // the piece is a stack that waits for its size and whether it is sized
  // (see refreshSizes): only sizing the piece itself changes them.
  std::uint8_t* kinds = nullptr;
  // With the kinds: the members of stack s in piece order, memberList from
  // memberStart[s - 1] up to memberStart[s].
  const std::int32_t* memberStart = nullptr;
  const std::int32_t* memberList = nullptr;
  // Set when a stack sized on axis 1 waits for its size on axis 2 (the
  // body height it has written is 0): the only change of whether a piece
  // is pending on axis 2 that the passes on axis 1 make.
  bool waitsOnAxis2 = false;

  std::size_t at(std::int32_t i, int a) const { return 2 * static_cast<std::size_t>(i - 1) + a; }
  const double* m(std::int32_t i) const { return metrics + 8 * static_cast<std::size_t>(i - 1); }
  double size(std::int32_t i, int a) const { return m(i)[a == 0 ? kWidth : kBodyHeight]; }
  double frameSize(std::int32_t i, int a) const { return m(i)[a == 0 ? kFrameWidth : kFrameHeight]; }
  double frameOffset(std::int32_t i, int a) const { return m(i)[a == 0 ? kFrameAlong : kFrameAcross]; }
  double half(std::int32_t i, int a) const { return a == 1 && i >= 1 ? m(i)[kHalfDifference] : 0; }
  bool ownFrame(std::int32_t i, int a) const { return (frames[at(i, a)] & 2) != 0; }
  bool refFrame(std::int32_t i, int a) const { return (frames[at(i, a)] & 1) != 0; }
  bool isFramed(std::int32_t i) const { return m(i)[kFrameWidth] != 0 || m(i)[kFrameHeight] != 0; }
  // Offset of the own alignment point of i from its centre.
  double ownOffset(std::int32_t i, int a) const {
    const double p = own[at(i, a)];
    return ownFrame(i, a) ? frameOffset(i, a) + p * frameSize(i, a) / 2 : p * size(i, a) / 2;
  }
  // Offset from the centre of R of its point named by factor Q, on its
  // frame when FRAME.
  double pointOffset(std::int32_t r, int a, double q, bool frame) const {
    if (r < 1) return 0;
    return frame ? frameOffset(r, a) + q * frameSize(r, a) / 2 : q * size(r, a) / 2;
  }
};

// Only the group pieces are stacks: an empty text piece is a piece of size
// 0, not a stack without members.
bool isStack(const PieceRecords& pieces, std::int32_t i) { return isStackClass(pieces.pieceClass(i)); }

constexpr std::uint8_t kIsStack = 1;
constexpr std::uint8_t kHasMembers = 2;
constexpr std::uint8_t kFramed = 4;    // a piece of the label with a frame
constexpr std::uint8_t kLeftOut = 8;   // a fraction bar: no relation to solve
constexpr std::uint8_t kFixedKinds = 15;
// Per axis (1, 2): a stack that waits for its size, a piece with its size.
constexpr std::uint8_t kUnsized[2] = {16, 32};
constexpr std::uint8_t kSized[2] = {64, 128};

// The sizes that the passes test, from the piece's metrics MI: a stack with
// members waits for its size on an axis while its width (axis 1) or body
// height (axis 2) is 0, and counts as sized there when it does not wait or
// has a frame size on the axis. Only the metrics of the piece are read, and
// only sizing the piece writes them during the passes, so the bits are
// learnt before the first pass and after each sizing of the piece.
void refreshSizes(std::uint8_t& kind, const double* mi) {
  std::uint8_t k = kind & kFixedKinds;
  if ((k & (kIsStack | kHasMembers)) == (kIsStack | kHasMembers)) {
    if (mi[kWidth] == 0) k |= kUnsized[0];
    if (mi[kBodyHeight] == 0) k |= kUnsized[1];
  }
  if ((k & kUnsized[0]) == 0 || mi[kFrameWidth] != 0) k |= kSized[0];
  if ((k & kUnsized[1]) == 0 || mi[kFrameHeight] != 0) k |= kSized[1];
  kind = k;
}

// The smaller (larger) of the value A already held and a new value B, A
// when they compare equal, so that of two zeros the held one stays: what
// the library's fmin and fmax gave here, the new value first.
inline double smaller(double a, double b) { return kor::fminOf(b, a); }
inline double larger(double a, double b) { return kor::fmaxOf(b, a); }

// Lets the members of stack S and its common reference C take the stack's
// reference, moved by the stack's attachment value.
void reattach(Tables& t, int a, std::int32_t s, std::int32_t c, double value) {
  for (std::int32_t m = 1; m <= t.g; ++m) {
    const bool member = t.stacks[m - 1] == s;
    if (!member && m != c) continue;
    const std::size_t k = t.at(m, a);
    if (m == c)
      t.coords[k] += value + t.half(c, a);
    else
      t.coords[k] += value - t.pointOffset(c, a, t.ref[k], t.refFrame(m, a)) + t.half(c, a);
    t.refs[k] = t.refs[t.at(s, a)];
    t.ref[k] = t.ref[t.at(s, a)];
    t.frames[k] = (t.frames[k] & 2) | (t.frames[t.at(s, a)] & 1);
  }
}

// Moves stack S (1..G) on axis A by SHIFT from its attachment point and lets
// its members and common reference C (none outside 1..G) follow; the
// attachment value.
double shiftStack(Tables& t, int a, std::int32_t s, std::int32_t c, double shift) {
  const double value = shift + t.coords[t.at(s, a)] + t.ownOffset(s, a);
  reattach(t, a, s, c >= 1 && c <= t.g ? c : 0, value);
  return value;
}

// The solver's view of the tables on axis A (0 or 1), fixed at compile
// time, with the piece kinds and member lists known, read through local
// pointers so that a visit costs little beyond the arithmetic it does.
template <int A>
struct Axis {
  static constexpr int kSize = A == 0 ? kWidth : kBodyHeight;
  static constexpr int kExtent = A == 0 ? kWidth : kBoxHeight;
  static constexpr int kFrameSize = A == 0 ? kFrameWidth : kFrameHeight;
  static constexpr int kOffset = A == 0 ? kFrameAlong : kFrameAcross;

  Tables& t;
  std::int32_t* const refs = t.refs;
  std::int32_t* const ref = t.ref;
  std::int32_t* const own = t.own;
  std::int32_t* const frames = t.frames;
  double* const coords = t.coords;
  double* const metrics = t.mutableMetrics;
  std::uint8_t* const kinds = t.kinds;
  const std::int32_t* const memberStart = t.memberStart;
  const std::int32_t* const memberList = t.memberList;

  static std::size_t at(std::int32_t i) { return 2 * static_cast<std::size_t>(i - 1) + A; }
  double* m(std::int32_t i) const { return metrics + 8 * static_cast<std::size_t>(i - 1); }
  // Whether piece X (0: the label origin) has its size on the axis.
  bool sized(std::int32_t x) const { return x < 1 || (kinds[x - 1] & kSized[A]) != 0; }
  // Offset from the centre of R (0: none) of its point named by factor Q,
  // on its frame when FRAME.
  double pointOffset(std::int32_t r, double q, bool frame) const {
    if (r < 1) return 0;
    const double* mr = m(r);
    return frame ? mr[kOffset] + q * mr[kFrameSize] / 2 : q * mr[kSize] / 2;
  }
  // Offset of the own alignment point of I (its entry K) from its centre.
  double ownOffset(std::int32_t i, std::size_t k) const {
    const double* mi = m(i);
    const double p = own[k];
    return (frames[k] & 2) != 0 ? mi[kOffset] + p * mi[kFrameSize] / 2 : p * mi[kSize] / 2;
  }
  double half(std::int32_t c) const { return A == 1 && c >= 1 ? m(c)[kHalfDifference] : 0; }

  // Whether the members of stack I, which waits for its size, all hang on
  // one sized reference C (that of the first) and are sized themselves.
  // Tested in the pass itself: most visits find the stack still waiting.
  bool membersReady(std::int32_t i, std::int32_t& c) const {
    const std::int32_t first = memberStart[i - 1], end = memberStart[i];
    if (first == end) return false;  // never: the stack has members
    c = refs[at(memberList[first])];
    if (!sized(c) || !sized(memberList[first])) return false;
    for (std::int32_t n = first + 1; n < end; ++n) {
      const std::int32_t mb = memberList[n];
      if (refs[at(mb)] != c || !sized(mb)) return false;
    }
    return true;
  }

  // The visit of stack I whose members are ready on C: sized from the span
  // of its members, then placed.
  void sizeStack(std::int32_t i, std::int32_t c) {
    const std::size_t k = at(i);
    double lo = 0, hi = 0;
    bool any = false;
    const std::int32_t first = memberStart[i - 1], end = memberStart[i];
    for (std::int32_t n = first; n < end; ++n) {
      const std::int32_t mb = memberList[n];
      const std::size_t km = at(mb);
      // The member's centre counted from the centre of C.
      const double centre = pointOffset(c, ref[km], (frames[km] & 1) != 0) + half(c) -
                            (coords[km] + ownOffset(mb, km));
      const double* mm = m(mb);
      double low, high;
      if (mm[kFrameWidth] != 0 || mm[kFrameHeight] != 0) {
        low = centre + mm[kOffset] - mm[kFrameSize] / 2;
        high = centre + mm[kOffset] + mm[kFrameSize] / 2;
      } else {
        const double extent = mm[kExtent];
        low = centre - extent / 2;
        high = centre + extent / 2;
      }
      lo = any ? smaller(lo, low) : low;
      hi = any ? larger(hi, high) : high;
      any = true;
    }
    if (!any) return;  // always some: the stack has members
    double* const mi = m(i);
    mi[kExtent] = hi - lo;
    mi[kBodyHeight] = mi[kBoxHeight];
    mi[kHalfDifference] = 0;
    t.span[k] = hi - lo;
    t.spanKnown[k] = true;
    // The frame from the spans found so far: a size that waits on one
    // axis still counts for the frame on the other.
    const std::size_t k1 = k - A, k2 = k1 + 1;
    const double w = t.spanKnown[k1] ? t.span[k1] : 0, h = t.spanKnown[k2] ? t.span[k2] : 0;
    if ((kinds[i - 1] & kFramed) != 0)
      tcvmec(&i, &w, &h, &mi[kFrameWidth], &mi[kFrameHeight], &mi[kFrameAlong], &mi[kFrameAcross]);
    else  // what tcvmec gives a piece without a frame
      mi[kFrameWidth] = mi[kFrameHeight] = mi[kFrameAlong] = mi[kFrameAcross] = 0;
    const double middle = (lo + hi) / 2;
    // Only a frame whose other span is still to be found can gain a size
    // on this axis; once both are known, a frame of no size on it is
    // aligned as it is (its centre), instead of waiting for ever.
    const bool frameCanGrow = !t.spanKnown[A == 0 ? k2 : k1];
    if (refs[k] == i) {
      coords[k] = -middle;
      refs[k] = c;
      own[k] = ref[k] = 0;
      frames[k] = 0;
    } else if ((frames[k] & 2) != 0 && mi[kFrameSize] == 0 && frameCanGrow) {
      mi[kExtent] = 0;
      if (A == 1) mi[kBodyHeight] = 0;
    } else {
      shift(i, c, middle);
    }
    refreshSizes(kinds[i - 1], mi);
    if (A == 0 && (kinds[i - 1] & kUnsized[1]) != 0) t.waitsOnAxis2 = true;
  }

  // shiftStack on this axis from the member lists: each piece's update
  // reads only the metrics of C and the relation of S, which no update
  // changes, so the members and C may follow in any order.
  void shift(std::int32_t s, std::int32_t c, double by) {
    const std::size_t ks = at(s);
    const double value = by + coords[ks] + ownOffset(s, ks);
    if (c < 1 || c > t.g) c = 0;
    const auto follow = [&](std::int32_t mb) {
      const std::size_t k = at(mb);
      if (mb == c)
        coords[k] += value + half(c);
      else
        coords[k] += value - pointOffset(c, ref[k], (frames[k] & 1) != 0) + half(c);
      refs[k] = refs[ks];
      ref[k] = ref[ks];
      frames[k] = (frames[k] & 2) | (frames[ks] & 1);
    };
    for (std::int32_t n = memberStart[s - 1]; n < memberStart[s]; ++n)
      if (memberList[n] != c) follow(memberList[n]);
    if (c >= 1) follow(c);
  }

  // One pass; true when no piece was left pending. SETTLED tells whether
  // no piece is pending once the pass is over: each piece found pending
  // is tested again after its visit, and a stack sized there leaves the
  // pieces it carries along with its own reference.
  bool pass(bool& settled) {
    const std::int32_t g = t.g;
    bool complete = true, left = false;
    for (std::int32_t i = 1; i <= g; ++i) {
      const std::uint8_t kind = kinds[i - 1];
      if ((kind & kLeftOut) != 0) continue;
      if ((kind & kUnsized[A]) != 0) {
        complete = false;
        std::int32_t c;
        if (!membersReady(i, c)) {
          left = true;
          continue;
        }
        sizeStack(i, c);
        if ((kinds[i - 1] & kUnsized[A]) != 0 || refs[at(i)] != 0) left = true;
        continue;
      }
      const std::size_t k = at(i);
      const std::int32_t r = refs[k];
      if (r == 0) continue;
      complete = false;
      if (r == i || !sized(r)) {
        left = true;
        continue;
      }
      const std::size_t kr = at(r);
      coords[k] += coords[kr] - pointOffset(r, ref[k], (frames[k] & 1) != 0) + ownOffset(r, kr);
      refs[k] = refs[kr];
      ref[k] = ref[kr];
      frames[k] = (frames[k] & 2) | (frames[kr] & 1);
      if (refs[k] != 0) left = true;
    }
    settled = !left;
    return complete;
  }
};

// The passes, axis 1 and axis 2 in turn, until two passes in a row leave
// no piece pending; false when the pass limit comes first.
[[gnu::noinline]] bool solve(Tables& t) {
  Axis<0> first{t};
  Axis<1> second{t};
  // A pass that finds nothing pending writes nothing, and what decides
  // whether a piece is pending on one axis is written only by the passes
  // on that axis, except the body height that sizing a stack on axis 1
  // writes. So once a pass on an axis leaves nothing pending, the next
  // ones on it are complete and are not run, until a stack sized on axis
  // 1 waits for its size on axis 2.
  bool previous = false, done1 = false, done2 = false;
  for (int n = 1; n <= kPassLimit; ++n) {
    bool complete = true;
    if (n % 2 == 1) {
      if (!done1) complete = first.pass(done1);
    } else {
      if (t.waitsOnAxis2) done2 = t.waitsOnAxis2 = false;
      if (!done2) complete = second.pass(done2);
    }
    if (complete && previous) return true;
    previous = complete;
  }
  return false;
}

std::int32_t own(std::int32_t code, bool vertical) {
  if (code < 1 || code > 3) return 0;
  return vertical ? 2 - code : code - 2;
}

}  // namespace

extern "C" {

KOR_API double tcvhgr(const std::int32_t* axis, const std::int32_t* groupCount,
                      const std::int32_t* stack, const std::int32_t* commonReference,
                      const double* shift, std::int32_t* stacks, std::int32_t* references,
                      double* metrics, double* coordinates, std::int32_t* ownFactors,
                      std::int32_t* referenceFactors, std::int32_t* frameCodes) KOR_ENTRY {
  Tables t{*groupCount, stacks, references, metrics, coordinates, ownFactors,
           referenceFactors, frameCodes, metrics, nullptr, nullptr};
  const int a = *axis == 2 ? 1 : 0;
  const std::int32_t s = *stack;
  if (s < 1 || s > t.g) return 0;
  return shiftStack(t, a, s, *commonReference, *shift);
} KOR_ENTRY_END

KOR_API std::int32_t tcvhpl(const std::int32_t* groupCount, std::int32_t* stacks,
                            std::int32_t* references, double* metrics, double* coordinates,
                            std::int32_t* ownFactors, std::int32_t* referenceFactors,
                            std::int32_t* frameCodes, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  if (*groupCount > kMostPieces)
    return kor::reportFailure(status, kBadTable, "ERREUR TAB LIBELLE", kor::kFamilyVisualisation, kBadTable);
  double span[2 * kMostPieces];
  bool spanKnown[2 * kMostPieces];
  Tables t{*groupCount, stacks, references, metrics, coordinates, ownFactors,
           referenceFactors, frameCodes, metrics, span, spanKnown};
  static std::uint8_t kinds[kMostPieces];
  static std::int32_t memberStart[kMostPieces + 2], memberList[kMostPieces];
  // The members counted by stack in the walk that checks the table (place
  // s + 1 for stack s), the counts then summed into each stack's first
  // place, then the members laid there in piece order: each place ends as
  // the stack's end, the next stack's start.
  for (std::int32_t i = 0; i <= t.g + 1; ++i) memberStart[i] = 0;
  std::int32_t absolutes[2] = {0, 0}, absolute[2] = {0, 0};
  for (std::int32_t i = 1; i <= t.g; ++i) {
    const std::int32_t s = stacks[i - 1];
    if (s < 0) continue;
    if (s > t.g)
      return kor::reportFailure(status, kBadTable, "ERREUR TAB LIBELLE", kor::kFamilyVisualisation, kBadTable);
    for (int a = 0; a < 2; ++a) {
      const std::int32_t r = references[t.at(i, a)];
      if (r < 0 || r > t.g)
        return kor::reportFailure(status, kBadTable, "ERREUR TAB LIBELLE", kor::kFamilyVisualisation, kBadTable);
      if (r == 0) {
        ++absolutes[a];
        absolute[a] = i;
      }
    }
    if (s >= 1) ++memberStart[s + 1];
  }
  if (absolutes[0] > 1 || absolutes[1] > 1)
    return kor::reportFailure(status, kAbsoluteTwice, "REF ABS NON UNIQUE", kor::kFamilyVisualisation, kAbsoluteTwice);
  if (absolutes[0] == 0 || absolutes[1] == 0)
    return kor::reportFailure(status, kAbsoluteNone, "REF ABS INEXISTANTE", kor::kFamilyVisualisation, kAbsoluteNone);
  {
    const PieceRecords pieces;
    const std::int32_t labelPieces = groups();
    // Place 1 stays 0 (no stack 0); a stack counted at least once has
    // members.
    for (std::int32_t i = 1; i <= t.g; ++i) {
      kinds[i - 1] = (isStack(pieces, i) ? kIsStack : 0) | (i <= labelPieces && pieces.framed(i) ? kFramed : 0) |
                     (stacks[i - 1] < 0 ? kLeftOut : 0) | (memberStart[i + 1] != 0 ? kHasMembers : 0);
      memberStart[i + 1] += memberStart[i];
      refreshSizes(kinds[i - 1], t.m(i));
      // Only the spans of the first G pieces are read.
      spanKnown[2 * (i - 1)] = spanKnown[2 * (i - 1) + 1] = false;
    }
    for (std::int32_t m = 1; m <= t.g; ++m) {
      const std::int32_t s = stacks[m - 1];
      if (s >= 1) memberList[memberStart[s]++] = m;
    }
    t.kinds = kinds;
    t.memberStart = memberStart;
    t.memberList = memberList;
  }
  if (!solve(t)) return kor::reportFailure(status, kLoop, "ERREUR CPU LOOP", kor::kFamilyVisualisation, kLoop);
  const double halfAbsolute = t.m(absolute[1])[kHalfDifference];
  for (std::int32_t i = 1; i <= t.g; ++i) {
    if (stacks[i - 1] < 0) continue;
    for (int a = 0; a < 2; ++a) {
      const std::size_t k = t.at(i, a);
      coordinates[k] = -(coordinates[k] + t.ownOffset(i, a));
      if (a == 1) coordinates[k] -= halfAbsolute - t.m(i)[kHalfDifference];
    }
  }
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcvhng(const std::int32_t*, const std::int32_t* groupCount,
                            const std::int32_t*, const std::int32_t*, double* metrics,
                            double* positions, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  const std::int32_t g = *groupCount;
  // Coordinates (two reals a piece), then stacks, references, own factors,
  // reference factors and frame codes (nine words a piece), in 8-byte units.
  static std::uint64_t fixed[kStaticUnits];
  kor::WorkArea scratch(fixed, kStaticUnits, kor::WorkArea::kWords64);
  const std::int32_t units = 6 * g + (g - 1) / 2 + 1;
  if (g < 1 || !scratch.reserve(units))
    return kor::reportFailure(status, kAreaRefused, "ERREUR ALTES", kor::kFamilyVisualisation, kAreaRefused);
  double* coords = scratch.as<double>();
  std::int32_t* stacks = reinterpret_cast<std::int32_t*>(coords + 2 * g);
  std::int32_t* refs = stacks + g;
  std::int32_t* own = refs + 2 * g;
  std::int32_t* ref = own + 2 * g;
  std::int32_t* frames = ref + 2 * g;
  const PieceRecords pieces;
  // Every word of the tables that is read is written here, instead of
  // clearing the whole scratch first (it is kept from run to run): each
  // piece's relation, all zeros for a fraction bar, and its stack, -1 for
  // a fraction bar, else 0 until the member lists below name its stack.
  for (std::int32_t i = 1; i <= g; ++i) {
    const std::int32_t* p = pieces[i];
    const std::size_t k = 2 * static_cast<std::size_t>(i - 1);
    if (word(p, 2) == kFractionBar) {
      stacks[i - 1] = -1;
      refs[k] = refs[k + 1] = 0;
      coords[k] = coords[k + 1] = 0;
      own[k] = own[k + 1] = 0;
      ref[k] = ref[k + 1] = 0;
      frames[k] = frames[k + 1] = 0;
      continue;
    }
    stacks[i - 1] = 0;
    const std::int32_t r1 = word(p, 37), r2 = word(p, 38);
    refs[k] = r1;
    refs[k + 1] = r2;
    const bool other1 = r1 != 0 && r1 != i, other2 = r2 != 0 && r2 != i;
    coords[k] = other1 ? -real(p, 27) : 0;
    coords[k + 1] = other2 ? -real(p, 33) : 0;
    own[k] = other1 ? ::own(word(p, 26), false) : 0;
    own[k + 1] = other2 ? ::own(word(p, 32), true) : 0;
    ref[k] = other1 ? ::own(word(p, 29), false) : 0;
    ref[k + 1] = other2 ? ::own(word(p, 35), true) : 0;
    frames[k] = (word(p, 25) == 2 ? 2 : 0) + (word(p, 30) == 2 ? 1 : 0);
    frames[k + 1] = (word(p, 31) == 2 ? 2 : 0) + (word(p, 36) == 2 ? 1 : 0);
  }
  // A fraction bar stays out of every stack, whichever lists name it.
  const std::int32_t memberWidth = memberWords();
  for (std::int32_t i = 1; i <= g; ++i) {
    if (!isStack(pieces, i)) continue;
    const std::int32_t n = word(pieces[i], 40);
    if (n < 0 || n > memberWidth)
      return kor::reportFailure(status, kBadTable, "NUMERO D'ELEMENT INCORRECT DANS UN GROUPE",
                                kor::kFamilyVisualisation, kBadTable, {kor::errInt("GROUPE", i)});
    const std::int32_t* list = pieces.members(i);
    for (std::int32_t k = 0; k < n; ++k) {
      const std::int32_t m = list[k];
      if (m < 1 || m > g)
        return kor::reportFailure(status, kBadTable, "NUMERO D'ELEMENT INCORRECT DANS UN GROUPE",
                                  kor::kFamilyVisualisation, kBadTable,
                                  {kor::errInt("GROUPE", i), kor::errInt("ELEMENT", m)});
      if (stacks[m - 1] >= 0) stacks[m - 1] = i;
    }
  }
  std::int32_t step = 0;
  if (tcvhpl(&g, stacks, refs, metrics, coords, own, ref, frames, &step) != 0 || step != 0)
    return kor::reportCalleeFailure(status, kor::kCalleeFailed, "tcvhpl", kor::kFamilyVisualisation, step);
  for (std::int32_t i = 1; i <= g; ++i) {
    positions[8 * (i - 1)] = coords[2 * (i - 1)];
    positions[8 * (i - 1) + 1] = coords[2 * (i - 1) + 1];
  }
  return 0;
} KOR_ENTRY_END

KOR_API void tcvmnx(const std::int32_t*, const std::int32_t* groupCount, const std::int32_t*,
                    const std::int32_t*, const double* metrics, const double* positions,
                    double* box) KOR_ENTRY {
  const PieceRecords pieces;
  for (std::int32_t i = 1; i <= *groupCount; ++i) {
    const std::int32_t* p = pieces[i];
    if (word(p, 2) == kFractionBar) continue;
    const double* m = metrics + 8 * (i - 1);
    double x = positions[8 * (i - 1)], y = positions[8 * (i - 1) + 1];
    double w = m[kWidth], h = m[kBoxHeight];
    if (word(p, 7) != 0) {  // framed
      x += m[kFrameAlong];
      y += m[kFrameAcross];
      w = m[kFrameWidth];
      h = m[kFrameHeight];
    }
    box[0] = smaller(box[0], x - w / 2);
    box[1] = larger(box[1], x + w / 2);
    box[2] = smaller(box[2], y - h / 2);
    box[3] = larger(box[3], y + h / 2);
  }
} KOR_ENTRY_END_VOID

KOR_API std::int32_t tcvhnm(std::int32_t* status) KOR_ENTRY {
  *status = 0;
  const std::int32_t g = groups();
  double* metrics = metric(1);
  double* positions = position(1);
  if (g > 1) {
    const std::int32_t a = textWords(), b = memberWords();
    std::int32_t step = 0;
    if (tcvhng(piece(1), &g, &a, &b, metrics, positions, &step) != 0 || step != 0)
      return kor::reportCalleeFailure(status, kor::kCalleeFailed, "tcvhng", kor::kFamilyVisualisation, step);
  } else if (g == 1) {
    positions[0] = positions[1] = 0;
  }
  RunScalars& run = runScalars();
  double box[4] = {run.boxMinX, run.boxMaxX, run.boxMinY, run.boxMaxY};
  const std::int32_t a = textWords(), b = memberWords();
  tcvmnx(g > 0 ? piece(1) : nullptr, &g, &a, &b, metrics, positions, box);
  run.boxMinX = box[0];
  run.boxMaxX = box[1];
  run.boxMinY = box[2];
  run.boxMaxY = box[3];
  return 0;
} KOR_ENTRY_END

}  // extern "C"
