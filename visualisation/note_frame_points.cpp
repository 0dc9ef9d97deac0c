// The numbered points of a note's frame at which its attachment lines and
// terminators end: three of an underline, nine of a rectangle (with or
// without side stubs), nine of a circle and eight per box of a GDT frame,
// from the label frame before placement. They go into the note frame point
// records (descriptor 20, two reals each, nine in the static room); the
// run's note point count is the number of the last frame computed. The
// host reads them out with a usability flag per point.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "common/common.h"
#include "common/entry.h"
#include "common/failure_report.h"
#include "host/syrcom.h"
#include "host/syrend.h"
#include "visualisation/dimension_line_records.h"
#include "visualisation/label_layout.h"
#include "visualisation/session_context.h"
#include "visualisation/visualisation.h"
#include "visualisation/visualisation_run.h"

namespace {

using namespace kor::vis;
using kor::kFamilyVisualisation;

constexpr std::int32_t kPoints = 20;
constexpr std::int32_t kPointRoomWord = 1669;
constexpr std::int32_t kStaticPoints = 9;
constexpr std::int32_t kPointBytes = 16;
constexpr std::int32_t kElementTable = 13, kElementWords = 24, kPointWord = 22;
constexpr std::int32_t kTextLinePiece = 19, kBoxPiece = 20;
constexpr std::int32_t kAreaRefused = 1, kCopyRefused = 2, kPieceUnknown = 304;
constexpr std::int32_t kTextLineLevel = 9;
constexpr std::int32_t kPresent = 255;

struct V {
  double x = 0, y = 0;
};
V operator+(V a, V b) { return {a.x + b.x, a.y + b.y}; }
V operator-(V a, V b) { return {a.x - b.x, a.y - b.y}; }
V operator*(double t, V a) { return {t * a.x, t * a.y}; }
V mid(V a, V b) { return 0.5 * (a + b); }
double length(V a) { return std::hypot(a.x, a.y); }
V unit(V from, V to) {
  const V d = to - from;
  const double n = length(d);
  return n > syrcom::tolerance(1) ? (1 / n) * d : V{};
}

// Corner k of the label frame before placement: 1 upper left, 2 lower
// left, 3 upper right, 4 lower right.
V corner(int k) {
  const double* c = layout::frameCorner(k);
  return {c[0], c[1]};
}

// The note frame points in their static room, the area of a larger GDT
// frame given back.
void pointsInRoom(std::int32_t n) {
  layout::giveBackArea(kPoints);
  setDescriptor(kPoints, Descriptor{n, 0, 0});
  runScalars().notePointCount = n;
}
void putPoint(std::int32_t k, V p) {
  double* r = reinterpret_cast<double*>(recordTable(kPoints)) + 2 * (k - 1);
  r[0] = p.x;
  r[1] = p.y;
}
V pointAt(std::int32_t k) {
  const double* r = reinterpret_cast<const double*>(recordTable(kPoints)) + 2 * (k - 1);
  return {r[0], r[1]};
}

// Whether some attachment element ends at note frame point Q.
bool attachesAt(std::int32_t q) {
  const std::int32_t e = runScalars().elementCount;
  for (std::int32_t i = 0; i < e; ++i)
    if (recordTable(kElementTable)[i * kElementWords + kPointWord - 1] == q) return true;
  return false;
}

// Stub lengths 1 and 2 of the dimension-line head record.
double stubLength(int k) { return dimline::readHead(dimline::headRecord()).lengths[k - 1]; }

// The label-wide alignment: m = (a - 1) mod 3 and the offset real.
struct Alignment {
  std::int32_t m;
  double offset;
};
Alignment alignment() {
  const std::int32_t* line = layout::labelLine();
  const std::int32_t a = layout::word(line, 12);
  return {((a - 1) % 3 + 3) % 3, layout::real(line, 13)};
}

// The feet, on the lines c1-c2 and c3-c4, of the anchor of the text-line
// piece whose foot on c1-c2 lies nearest c1 (the earlier piece on a tie).
// False when the label has no text-line piece.
bool textLineFeet(V* a, V* b) {
  const V c1 = corner(1), c2 = corner(2), c3 = corner(3), c4 = corner(4);
  const std::int32_t g = layout::groups();
  bool found = false;
  double best = 0;
  for (std::int32_t k = 1; k <= g; ++k) {
    if (layout::pieceClass(k) != kTextLinePiece) continue;
    const double* anchor = layout::position(k);
    V foot;
    tcvopl(&c1.x, &c2.x, anchor, &foot.x);
    const double d = length(foot - c1);
    if (found && d >= best) continue;
    found = true;
    best = d;
    *a = foot;
    tcvopl(&c3.x, &c4.x, anchor, &b->x);
  }
  return found;
}

void setStubEnds(V s5, V s7) {
  NoteFramePoints& set = sessionContext().noteFramePoints;
  set.values[0] = s5.x;
  set.values[1] = s5.y;
  set.values[2] = s7.x;
  set.values[3] = s7.y;
  set.count = kPresent;
}

// The rectangle's nine points with the left and right side points given.
void rectangle(V p5, V p7) {
  const V c1 = corner(1), c2 = corner(2), c3 = corner(3), c4 = corner(4);
  pointsInRoom(9);
  const V p[9] = {c1, c2, c4, c3, p5, mid(c2, c4), p7, mid(c3, c1), mid(c1, c4)};
  for (std::int32_t k = 1; k <= 9; ++k) putPoint(k, p[k - 1]);
}

// Frame shape (word 1 of its frame description) of the first boxed
// group piece whose shape is one of WANTED, or 0.
template <std::size_t N>
std::int32_t boxedShape(const std::int32_t (&wanted)[N], std::int32_t* piece) {
  const std::int32_t g = layout::groups();
  for (std::int32_t k = 1; k <= g; ++k) {
    if (layout::pieceClass(k) != kBoxPiece || !layout::framed(k)) continue;
    const std::int32_t shape = layout::word(layout::frameDescription(k), 1);
    for (const std::int32_t w : wanted)
      if (shape == w) {
        *piece = k;
        return shape;
      }
  }
  return 0;
}

}  // namespace

extern "C" {

KOR_API void tcvptc() KOR_ENTRY {
  const V c1 = corner(1), c2 = corner(2), c3 = corner(3), c4 = corner(4);
  rectangle(mid(c1, c2), mid(c3, c4));
} KOR_ENTRY_END_VOID

KOR_API void tcvptb() KOR_ENTRY {
  const V c1 = corner(1), c3 = corner(3), c4 = corner(4);
  const V centre = mid(c1, c4);
  const double r = length(c3 - c1) / 2;
  const double theta = std::atan2(c3.y - c1.y, c3.x - c1.x);
  const std::int32_t* line = layout::labelLine();
  const bool vertical = layout::word(line, 17) == 2, horizontal = layout::word(line, 18) == 2;
  const double base = vertical ? theta + M_PI : theta;
  const bool flipped = (sessionContext().viewFlip[0] & 1) != 0;
  const double step = (vertical || horizontal) && !flipped ? -M_PI / 4 : M_PI / 4;
  pointsInRoom(9);
  for (std::int32_t k = 1; k <= 8; ++k) {
    const double a = base + (k - 1) * step;
    putPoint(k, centre + r * V{std::cos(a), std::sin(a)});
  }
  putPoint(9, centre);
} KOR_ENTRY_END_VOID

KOR_API void tcvpts() KOR_ENTRY {
  const V c1 = corner(1), c2 = corner(2), c3 = corner(3), c4 = corner(4);
  const double H = length(c2 - c1), W = length(c3 - c1);
  const V u = unit(c1, c2), v = unit(c2, c4);
  const double length1 = stubLength(1), length2 = stubLength(2);
  const double L1 = attachesAt(1) ? length1 : length2, L2 = attachesAt(2) ? length1 : length2;
  const Alignment al = alignment();
  double offset = al.offset - H * (2 - al.m) / 2;
  V A = c2, B = c4;
  const RunScalars& run = runScalars();
  if (run.dataLevel >= kTextLineLevel && al.m == 1 && al.offset <= syrcom::tolerance(1) &&
      sessionContext().display.sgomme == 2 && layout::groups() != 1) {
    offset = al.offset;
    // Without a text-line piece the base points stay.
    textLineFeet(&A, &B);
  }
  const V a = A + offset * u, b = B + offset * u;
  pointsInRoom(3);
  const V p1 = a - L1 * v;
  putPoint(1, p1);
  putPoint(2, b + L2 * v);
  putPoint(3, p1 + (L1 + W / 2) * v);
  setStubEnds(a - length1 * v, b + length1 * v);
} KOR_ENTRY_END_VOID

KOR_API void tcvptcn(std::uint8_t* stubWanted) KOR_ENTRY {
  const V c1 = corner(1), c2 = corner(2), c3 = corner(3), c4 = corner(4);
  const bool stub5 = attachesAt(5), stub7 = attachesAt(7);
  const double length1 = stubLength(1);
  const double L5 = stub5 ? length1 : 0, L7 = stub7 ? length1 : 0;
  // The marked piece: the last boxed group piece examined, up to the first
  // whose frame shape is 5 or 1.
  std::int32_t lastCode = 0;
  bool marked = false;
  const std::int32_t g = layout::groups();
  for (std::int32_t k = 1; k <= g && !marked; ++k) {
    if (layout::pieceClass(k) != kBoxPiece || !layout::framed(k)) continue;
    lastCode = layout::word(layout::frameDescription(k), 1);
    marked = lastCode == 5 || lastCode == 1;
  }
  const V v = unit(c2, c4);
  V m5 = mid(c1, c2), m7 = mid(c3, c4);
  const Alignment al = alignment();
  if (al.m == 1 && al.offset <= syrcom::tolerance(1) && marked && sessionContext().display.sgomme == 2) {
    // Without a text-line piece the side middles stay.
    V a = m5, b = m7;
    if (textLineFeet(&a, &b)) {
      m5 = a;
      m7 = b;
    }
  }
  rectangle(m5 - L5 * v, m7 + L7 * v);
  setStubEnds(m5 - length1 * v, m7 + length1 * v);
  *stubWanted = (!stub5 && !stub7) || lastCode == 6 ? 0 : 255;
} KOR_ENTRY_END_VOID

KOR_API std::int32_t tcvptg(std::int32_t* status) KOR_ENTRY {
  *status = 0;
  const std::int32_t g = layout::groups();
  std::int32_t n = 0;
  for (std::int32_t k = 1; k <= g; ++k) {
    if (!layout::framed(k)) continue;
    ++n;
    const std::int32_t number = layout::word(layout::piece(k), 1);
    if (number < 1 || number > g)
      return kor::reportFailure(status, kPieceUnknown, "PIECE DE CADRE INCONNUE", kFamilyVisualisation,
                                kPieceUnknown, {kor::errInt("PIECE", number)});
  }
  const std::int32_t count = 8 * n;
  if (count > kStaticPoints) {
    layout::giveBackArea(kPoints);
    if (!layout::takeArea(kPoints, workStore().at(kPointRoomWord), -kPointBytes, count, count)) {
      setDescriptor(kPoints, Descriptor{0, 0, 0});
      runScalars().notePointCount = 0;
      return kor::reportFailure(status, kAreaRefused, "ERREUR ALTES", kFamilyVisualisation, kAreaRefused);
    }
    runScalars().notePointCount = count;
  } else {
    pointsInRoom(count);
  }
  std::int32_t box = 0;
  for (std::int32_t k = 1; k <= g; ++k) {
    if (!layout::framed(k)) continue;
    const std::int32_t* frame = layout::pieceFrame(layout::word(layout::piece(k), 1));
    V q[4];
    for (int i = 0; i < 4; ++i) q[i] = {layout::real(frame, 3 + 4 * i), layout::real(frame, 5 + 4 * i)};
    const std::int32_t first = 8 * box++;
    for (int i = 0; i < 4; ++i) {
      putPoint(first + 1 + i, q[i]);
      putPoint(first + 5 + i, mid(q[i], q[(i + 1) % 4]));
    }
  }
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcvptn(double* points, std::int32_t* count, std::int32_t* usable,
                            std::int32_t* orientation, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  const std::int32_t* line = layout::labelLine();
  const bool vertical = layout::word(line, 17) == 2, horizontal = layout::word(line, 18) == 2;
  *orientation = vertical != horizontal ? 1 : 2;
  const RunScalars& run = runScalars();
  const std::int32_t n = std::max(run.notePointCount, 0);
  *count = n;
  const NoteFramePoints& set = sessionContext().noteFramePoints;
  const bool present = set.count == kPresent;
  const V s5{set.values[0], set.values[1]}, s7{set.values[2], set.values[3]};
  auto put = [&](std::int32_t k, V p) {
    points[2 * (k - 1)] = p.x;
    points[2 * (k - 1) + 1] = p.y;
  };
  const std::int32_t type = run.typeCode;
  if (type == 12 || type == 14 || n != 3) {
    const std::int32_t bytes = n * kPointBytes;
    if (crccop(recordTable(kPoints), &bytes, points) != 0)
      return kor::reportFailure(status, kCopyRefused, "ERREUR CRCCOP TCVPTN", kFamilyVisualisation,
                                kCopyRefused);
    if (present && n >= 7) {
      put(5, s5);
      put(7, s7);
    }
    // Usable points by row code: bit k - 1 for point k.
    static constexpr std::uint16_t kRows[10] = {0,     0x0FC, 0x0F3, 0x0F0, 0x0FC,
                                                0x0F3, 0x0F0, 0x0A6, 0x0F0, 0x0FF};
    static std::int32_t row = 0;  // kept between calls
    static constexpr std::int32_t kShapes[] = {1, 2, 3, 5, 6, 7};
    std::int32_t piece = 0;
    const std::int32_t shape = boxedShape(kShapes, &piece);
    if (shape != 0) {
      const std::int32_t w4 = layout::word(layout::frameDescription(piece), 4);
      const std::int32_t along = w4 == 1 ? 0 : w4 == 2 ? 1 : 2;
      switch (shape) {
        case 1: case 5: row = 9; break;
        case 2: row = 1 + along; break;
        case 3: row = 4 + along; break;
        case 6: row = 7; break;
        default: row = 8; break;
      }
    }
    const bool byRow = shape != 0 && (type == 15 || type == 17 || type == 19);
    for (std::int32_t k = 1; k <= n; ++k)
      usable[k - 1] = !byRow ? 1 : (k <= 9 && ((kRows[row] >> (k - 1)) & 1) != 0 ? 1 : 0);
    return 0;
  }
  put(1, present ? s5 : pointAt(1));
  put(2, present ? s7 : pointAt(2));
  put(3, pointAt(3));
  usable[0] = usable[1] = usable[2] = 1;
  return 0;
} KOR_ENTRY_END

}  // extern "C"
