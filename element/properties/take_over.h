// What the take-over jobs share: where a text type's graphic and character
// scale go in the current set, and the origin codes they write.
#pragma once

#include <cstdint>

#include "paramaccess/text_line_record.h"

namespace kor::element::takeover {

// The cells of text type t (0 to 13) in UGRAPH (graphic, tcgte1) and UECTEX
// (character scale, tcgie4 and tcgie5): first index of each and the shared
// second index; 0 for a type with no row (text type 0, 11 and 12).
struct TextTypeCells {
  std::int32_t graphic;
  std::int32_t scale;
  std::int32_t second;
};
inline constexpr std::int32_t kLastTextType = 13;
inline constexpr TextTypeCells kTextTypeCells[kLastTextType + 1] = {
    {0, 0, 0},                                                    // 0
    {1, 4, 1}, {2, 1, 1}, {3, 2, 1}, {4, 5, 1}, {5, 3, 1},        // 1 to 5
    {1, 4, 2}, {2, 1, 2}, {3, 2, 2}, {4, 5, 2}, {5, 3, 2},        // 6 to 10
    {0, 0, 0}, {0, 0, 0},                                         // 11, 12
    {6, 6, 1},                                                    // 13
};
constexpr TextTypeCells cellsOf(std::int32_t t) {
  return t >= 0 && t <= kLastTextType ? kTextTypeCells[t] : TextTypeCells{0, 0, 0};
}

// UTPTXT of a sub-text's origin code LTPTXT 1 to 7 (0 outside).
inline constexpr std::int32_t kSubTextOrigin[8] = {0, 1, 2, 2, 4, 5, 6, 6};
constexpr std::int32_t subTextOrigin(std::int32_t code) {
  return code >= 1 && code <= 7 ? kSubTextOrigin[code] : 0;
}
// UTPTXT of a value's origin LTPVAL: 2 -> 1, 3 -> 2, 12 -> 6 (0 for any other).
constexpr std::int32_t valueOrigin(std::int32_t code) {
  return code == 2 ? 1 : code == 3 ? 2 : code == 12 ? 6 : 0;
}

// The copy-mode word (UKECOP) as the jobs read it: 1 every text type takes
// the graphic and scale, 2 the requested type only; 3 every type for the
// graphic and the value format scale, the requested one for a text's scale.
inline constexpr std::int32_t kAllTypes = 1;
inline constexpr std::int32_t kRequestedOnly = 2;

// The base mode of the reference symbols of a dimension (types 1 to 6)
// from LNBPAR (np), LNBRSY (nr), LIBPOS, LDEMIC, LEADER, LTPLDC and LMOCUL:
// NR is lowered by one for a leader (LEADER 2) and, when KINDFOUR, again
// for a leader group of kind 4; the first rule that applies gives the mode,
// and the label beside (LIBPOS 2) adds 128.
struct SymbolWords {
  std::int32_t np, nr, position, demic, leader, kind, cumulative;
};
constexpr std::int32_t baseMode(const SymbolWords& w, bool kindFour) {
  std::int32_t nr = w.nr;
  if (w.leader == 2) --nr;
  if (kindFour && w.kind == 4) --nr;
  std::int32_t mode = 0;
  if (w.demic == 2)
    mode = w.np == 1 ? 7 : 8;
  else if (w.cumulative == 2)
    mode = 6;
  else if (nr == 1)
    mode = w.np == 1 ? 1 : 2;
  else if (nr == 2)
    mode = w.np == 1 ? 3 : 5;
  return w.position == 2 ? mode + 128 : mode;
}

// The highlight kind of a text-line element: 2 underline, 4 overline, 3
// strike-through, 1 none, tested in that order.
inline std::int32_t highlightKind(const kor::ElementLink& link) {
  return link.underline == 2 ? 2 : link.overline == 2 ? 4 : link.strikeThrough == 2 ? 3 : 1;
}

}  // namespace kor::element::takeover
