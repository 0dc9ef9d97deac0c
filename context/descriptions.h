// The library's own C++ interface of description dictionary: the state and
// helpers that the folder's routines share. The C interface is in
// context/context.h.
#pragma once

#include <cstddef>
#include <cstdint>

#include "context/context.h"
#include "formats/block_model.h"

namespace kor::ctx {
// Entry sizes in bytes of the families 1 to 4.
inline constexpr std::size_t kFrameEntryBytes = 64;
inline constexpr std::size_t kNumberEntryBytes = 328;
inline constexpr std::size_t kGraphicEntryBytes = 80;
inline constexpr std::size_t kToleranceEntryBytes = 312;
inline constexpr std::size_t kDescriptionNameBytes = 16;
// Number (1..count) of the first entry of a family named NAME, 0 when none.
std::int32_t findDescription(std::int32_t family, const char* name);
struct DescriptionTable;
// The name of graphic description NUMBER as tcbunn of family 3 gives it
// (the libraries loaded first, the same report when there is none), and
// the graphic table it was read from.
std::int32_t graphicName(std::int32_t number, char name[kDescriptionNameBytes], DescriptionTable& graphics,
                         std::int32_t* status) noexcept;
}  // namespace kor::ctx
