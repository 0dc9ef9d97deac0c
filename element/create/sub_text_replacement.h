// The horizontal offset of the sub-text that follows a deleted one in its
// line, so that the rest of the line keeps its look.
//
// e is the deleted sub-text, prev the one before it, next the one after.
// The blank widths B and character gaps S are one blank of each measured
// in its own font (Se is 0 when e is framed). Ye and Yn are the vertical
// offsets of e and next, their sum next's new vertical offset; ce is e's
// third positioning code. Header versions above 10 take the newer rules,
// versions 10 and lower the older ones:
//
//   row  case                                    above 10           10 and lower
//   1    new offset 0, Ye = 0, ce = 1            Xn - Se/2          Xn - Se + (Bp - Be)/2
//   2    new offset 0, Ye = 0, ce other than 1   Xn - Se + Xe       Xn - 2 Se - Be + Xe
//   3    new offset 0, Ye not 0                  Xn - Se/2          Xn - Se/2 + (Bp - Be)/2
//   4    new offset not 0, Yn not 0              Xn - Se/2          Xn - Se/2
//   5    new offset not 0, Yn = 0                Sn/2 (next not framed, else 0), both bands
//
// When prev has no frame X then grows by Sp/2 (above 10) or Sp (10 and
// lower) in rows 1 and 3, by Sp/2 in rows 4 and 5, and not at all in row 2.
//
// Row 3 of the older band is the project's own rule: the rows around it
// take next's offset less half of e's gap and combine the blank widths of
// e and prev by halves, and the older band adds prev's full gap for an
// unframed prev, as in row 1.
#pragma once

#include <cstdint>

namespace kor::element::replacement {

inline constexpr std::int32_t kNewestOldVersion = 10;

struct Measures {
  double xn = 0, xe = 0;   // horizontal offsets of next and e
  double ye = 0, yn = 0;   // vertical offsets of e and next
  std::int32_t ce = 1;     // e's third positioning code
  double be = 0, se = 0;   // e (se already 0 when e is framed)
  double bp = 0, sp = 0;   // prev
  double sn = 0;           // next (row 5 only)
  bool prevFramed = false, nextFramed = false;
  std::int32_t version = 0;  // LVERHE
};

// The row (1..5) of the table for a case.
constexpr std::int32_t rowOf(const Measures& m) {
  const double newY = m.ye + m.yn;
  if (newY == 0) return m.ye != 0 ? 3 : m.ce == 1 ? 1 : 2;
  return m.yn != 0 ? 4 : 5;
}

constexpr double horizontalOffset(const Measures& m) {
  const bool older = m.version <= kNewestOldVersion;
  const std::int32_t row = rowOf(m);
  double x = 0;
  switch (row) {
    case 1: x = older ? m.xn - m.se + (m.bp - m.be) / 2 : m.xn - m.se / 2; break;
    case 2: x = older ? m.xn - 2 * m.se - m.be + m.xe : m.xn - m.se + m.xe; break;
    case 3: x = older ? m.xn - m.se / 2 + (m.bp - m.be) / 2 : m.xn - m.se / 2; break;
    case 4: x = m.xn - m.se / 2; break;
    default: x = m.nextFramed ? 0 : m.sn / 2; break;
  }
  if (!m.prevFramed && row != 2) x += (row == 1 || row == 3) && older ? m.sp : m.sp / 2;
  return x;
}

}  // namespace kor::element::replacement
