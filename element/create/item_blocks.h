// The blocks whose items the label's leaves show, named by the block
// indicator INDBLC (1 sub-texts, 2 values, 3 tolerances): the counted-array
// indicator that removes an item (tcbdix), the field that counts the items
// and the leaf kinds that show them.
#pragma once

#include <cstdint>

#include "element/create/label_kinds.h"

namespace kor::element::items {

inline constexpr std::int32_t kTextBlock = 1;
inline constexpr std::int32_t kValueBlock = 2;
inline constexpr std::int32_t kToleranceBlock = 3;

struct ItemBlock {
  std::int32_t indicator;  // tcbdix kind
  const char* countField;
  std::int32_t kindCount;
  std::int32_t kinds[10];
};

// Row b is INDBLC b; row 0 names no block.
// clang-format off
inline constexpr ItemBlock kItemBlocks[4] = {
    /* 0 */ {0, "",       0,  {}},
    /* 1 */ {5, "LNBTXT", 10, {5, 6, 7, 24, 25, 26, 40, 43, 44, 49}},
    /* 2 */ {2, "LNBVAL", 10, {1, 2, 20, 21, 45, 46, 47, 48, 50, 51}},
    /* 3 */ {3, "LNBTOL", 2,  {4, 23}},
};
// clang-format on

constexpr bool isBlock(std::int32_t indblc) { return indblc >= 1 && indblc <= 3; }

namespace detail {
struct KindBlocks {
  std::int8_t block[label::kLastKind + 1] = {};
};
constexpr KindBlocks kindBlocks() {
  KindBlocks t;
  for (std::int32_t b = 1; b <= 3; ++b)
    for (std::int32_t k = 0; k < kItemBlocks[b].kindCount; ++k)
      t.block[kItemBlocks[b].kinds[k]] = static_cast<std::int8_t>(b);
  return t;
}
inline constexpr KindBlocks kKindBlocks = kindBlocks();
}  // namespace detail

// The INDBLC of the block whose items a leaf of KIND shows, 0 for a group
// or no kind.
constexpr std::int32_t blockOfKind(std::int32_t kind) {
  return kind >= 0 && kind <= label::kLastKind ? detail::kKindBlocks.block[kind] : 0;
}
// Whether a leaf of KIND shows an item of block INDBLC (no kind matches
// another INDBLC).
constexpr bool showsItemOf(std::int32_t kind, std::int32_t indblc) {
  return isBlock(indblc) && blockOfKind(kind) == indblc;
}

// The table agrees with the kind classes of the label: every leaf kind
// shows the items of exactly the block its class names.
constexpr bool agreesWithKindClasses() {
  for (std::int32_t k = 0; k <= label::kLastKind; ++k) {
    const label::KindClass c = label::kindClass(k);
    const std::int32_t want = c == label::KindClass::kTextLeaf        ? kTextBlock
                              : c == label::KindClass::kValueLeaf     ? kValueBlock
                              : c == label::KindClass::kToleranceLeaf ? kToleranceBlock
                                                                      : 0;
    if (blockOfKind(k) != want) return false;
  }
  return true;
}
static_assert(agreesWithKindClasses());

}  // namespace kor::element::items
