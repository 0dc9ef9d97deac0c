// The kind and variant table of new sub-text elements, taken row by row in
// this order: the first row whose conditions hold gives the kind.
#include "element/create/sub_text_kind_table.h"

namespace kor::element {
namespace {

constexpr std::int32_t kAny = 0;
constexpr std::int32_t kNotOne = -1;  // a text type other than 1

struct Row {
  std::int32_t origin;       // LORTXT code, or kAny
  std::int32_t subTextKind;  // 1..4, or kAny
  std::int32_t textType;     // LTPTXT code 1, kNotOne, or kAny
  std::int32_t firstKind;
  std::int32_t secondKind;
  std::int32_t variant;
};

constexpr Row kRows[] = {
    // origin   kind   type     first second variant
    {11,       kAny,  kAny,     7,    7,     3},
    {19,       kAny,  kAny,     26,   26,    3},
    {10,       kAny,  kAny,     6,    6,     2},
    {18,       kAny,  kAny,     25,   25,    2},
    {kAny,     1,     1,        45,   46,    1},
    {kAny,     1,     kNotOne,  47,   48,    1},
    {kAny,     4,     kAny,     49,   49,    1},
    {kAny,     kAny,  1,        43,   44,    1},
    {kAny,     kAny,  kAny,     5,    24,    1},
};

constexpr bool holds(const Row& r, std::int32_t origin, std::int32_t kind, std::int32_t type) {
  if (r.origin != kAny && r.origin != origin) return false;
  if (r.subTextKind != kAny && r.subTextKind != kind) return false;
  if (r.textType == kNotOne) return type != 1;
  return r.textType == kAny || r.textType == type;
}

}  // namespace

SubTextKind subTextKindOf(std::int32_t origin, std::int32_t subTextKind, std::int32_t textType,
                          std::int32_t dualMode) {
  for (const Row& r : kRows)
    if (holds(r, origin, subTextKind, textType))
      return {dualMode == 1 ? r.firstKind : r.secondKind, r.variant};
  return {5, 1};  // not reached: the last row holds for every sub-text
}

}  // namespace kor::element
