// The library's own C++ interface of loading descriptions and drafting
// standards: the state and helpers that the folder's routines share. The C
// interface is in blockstore/blockstore.h.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "blockstore/blockstore.h"
#include "formats/block_model.h"
#include "formats/dictionary_rows.h"
#include "context/standards_table.h"

struct StandardLibraryContext;

namespace kor {
// Words of `gesvir` that describe the loaded standards and description areas.
inline constexpr int kGesvirStandardsIndex = 600;     // int64, first table word
inline constexpr int kGesvirStandardsSize = 608;      // int32, words incl. unit word
inline constexpr int kGesvirStandardsHandle = 612;    // int32, 0 = none
inline constexpr int kGesvirDescriptionsIndex = 616;  // int64, first dictionary word
inline constexpr int kGesvirDescriptionsSize = 624;   // int32, words
inline constexpr int kGesvirDescriptionsHandle = 628; // int32, 0 = none
// Data items of the project element (type 143, subtype 0).
inline constexpr std::int32_t kProjectElementType = 143;
inline constexpr std::int32_t kStandardsItem = 281;
inline constexpr std::int32_t kDescriptionsItem = 282;
// The program-wide standard-library context record that tctcop fills.
StandardLibraryContext& standardLibraryContext();
}  // namespace kor
