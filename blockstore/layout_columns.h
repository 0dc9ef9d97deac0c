// The library's own C++ interface of the block layout dictionaries: whole
// columns of a name found in one walk of the block, and the fixed part of
// HEADBLOC. The C interface is in blockstore/blockstore.h.
#pragma once

#include <cstdint>

namespace kor::layout {
// The positions of NAME in records 1..COUNT of a TEXTBLOC (its text records,
// or its member records for a member name) or a TXCTBLOC, found in one walk:
// POS[k - 1] is what tctdte or tctdtx answers for record k. For TXCTBLOC,
// STARTS[k - 1] receives the position of the record's first byte and
// FRAMES[k - 1] that of its LGRCAD, when given. Result 1 where a call for
// some record would be refused (the positions before it are written), else
// 0; a COUNT beyond the block's records answers 0 for the records it lacks.
std::int32_t textColumn(std::int64_t block, const char* name, std::int32_t count, std::int32_t* pos);
std::int32_t txctColumn(std::int64_t block, const char* name, std::int32_t count, std::int32_t* pos,
                        std::int32_t* starts, std::int32_t* frames);
// The offset of a name of HEADBLOC's 24-byte fixed part, which tctdth
// answers (plus 1) for any header whose fixed part can be read; -1 for
// every other name.
inline constexpr std::int64_t kHeadFixedBytes = 24;
std::int32_t headFixedOffset(const char* name);
}  // namespace kor::layout
