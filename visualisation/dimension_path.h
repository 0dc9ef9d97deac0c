// The steps of the dimension path that other stages supply, and its mirror
// decision. The path itself is tcvcot (visualisation/visualisation.h).
#pragma once

#include <cstdint>

namespace kor::vis::path {

// Steps run by the path after the dimension line and the extension lines
// (tcvlda); each answers 0 with the status clear until its stage is wired
// in.
std::int32_t terminatorSymbols(const std::int32_t* element, std::int32_t* status);
// Run only when the label-beside or terminators-outside switch is 2.
std::int32_t crowdedLine(const std::int32_t* element, std::int32_t* status);
// Whether the placed label is shown in a three-dimensional view: a
// placement set on an axis system of kind 37, where the three-dimensional
// placement test (tcvite) decides the placement's mirror flags.
bool threeDimensionalView();

// The mirror flags of the placed label (dimline::mirrorFlags()), shared by
// the dimension and text paths: with a placement set the placement
// context's (as the three-dimensional test left them), else the label-wide
// line record's words 18 (horizontal) and 17 (vertical) at 2; the label is
// mirrored when either is set.
void decideMirror();

}  // namespace kor::vis::path
