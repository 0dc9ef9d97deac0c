// Character handling code of a label group by group kind 0..206: 0 none,
// 1 characters shown as they are, 2 characters converted from the
// annotation's code set, -1 a kind the routine does not handle.
#include "geometry/character_handling.h"

#include <array>

namespace kor::geom {

namespace {

struct Range {
  int from, to, code;
};

// Row by row: kinds from..to and their code; every kind not listed is
// refused. Kinds 80 to 172 ending in 0, 1 or 2 are added below.
constexpr Range kRows[] = {
    {0, 0, 0},
    {12, 13, 1}, {15, 16, 1}, {22, 23, 1}, {25, 26, 1}, {32, 33, 1}, {35, 36, 1},
    {173, 173, 1}, {202, 203, 1}, {205, 206, 1},
    {11, 11, 2}, {14, 14, 2}, {21, 21, 2}, {24, 24, 2}, {31, 31, 2}, {34, 34, 2},
    {41, 48, 2}, {52, 53, 2}, {60, 62, 2}, {70, 72, 2},
    {181, 186, 2}, {201, 201, 2}, {204, 204, 2},
};

constexpr std::array<std::int8_t, kCharacterHandlingKinds> build() {
  std::array<std::int8_t, kCharacterHandlingKinds> t{};
  for (auto& c : t) c = -1;
  for (const Range& r : kRows)
    for (int g = r.from; g <= r.to; ++g) t[static_cast<std::size_t>(g)] = static_cast<std::int8_t>(r.code);
  for (int g = 80; g <= 172; ++g)
    if (g % 10 <= 2) t[static_cast<std::size_t>(g)] = 2;
  return t;
}

}  // namespace

const std::array<std::int8_t, kCharacterHandlingKinds> kCharacterHandling = build();

}  // namespace kor::geom
