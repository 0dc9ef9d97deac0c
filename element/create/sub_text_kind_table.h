// The kind and variant of the text-line element of a new sub-text.
#pragma once

#include <cstdint>

namespace kor::element {

// Variant 1: a sub-text of a line (text style, link codes, vertical and
// horizontal placement). Variants 2 and 3: appended at the end of their
// group, in the value style, not placed.
struct SubTextKind {
  std::int32_t kind;
  std::int32_t variant;
};

// The first row that the sub-text's origin (LORTXT code), sub-text kind
// (1..4) and text type (LTPTXT code) meet; DUALMODE 1 takes the row's
// first-value kind, any other value its second-value kind.
SubTextKind subTextKindOf(std::int32_t origin, std::int32_t subTextKind, std::int32_t textType,
                          std::int32_t dualMode);

}  // namespace kor::element
