// The library's own C++ interface of block model and block location: the state
// and helpers that the folder's routines share. The C interface is in
// blockstore/blockstore.h.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "blockstore/blockstore.h"
#include "formats/block_model.h"
#include "formats/dictionary_rows.h"
#include "paramaccess/current_state_element.h"

namespace kor {

inline constexpr int kBlockCount = block::kAnnotationBlocks;
inline constexpr std::int32_t kFirstBlockCode = block::kFirstCode;
inline constexpr std::int32_t kCurrentStateCode = block::kCurrentStateCode;
inline constexpr std::int32_t kStandardCode = block::kStandardCode;

using BlockKeyword = block::Keyword;
// HEADBLOC .. MODLBLOC, codes 160..167.
inline constexpr const BlockKeyword (&kBlockKeywords)[8] = block::kAnnotationKeywords;
// The same with TOLRBLOC (code 164) between VALUBLOC and TEXTBLOC.
inline constexpr const BlockKeyword (&kToleranceBlockKeywords)[9] = block::kToleranceKeywords;
// The eight block keywords, then CURSTATE, STANDARD and CURSTAND.
inline constexpr const BlockKeyword (&kOffsetKeywords)[11] = block::kOffsetKeywords;

// Data code of an eight-character keyword in the list, 0 when absent.
std::int32_t dataCodeIn(const BlockKeyword* list, int count, const char* keyword,
                        std::size_t keywordLength);

// Base index of an item that the host reports at `address`.
std::int64_t baseIndexOfAddress(std::int32_t address);

// The block name cache: per block, where the element last located by tctloc
// keeps it and the names and descriptors of the attributes of its node,
// in slices of two static pools or of host work areas once a node outgrew
// its slice. It also holds the number of the current-state element.
inline constexpr int kNamePoolEntries = 2141;
struct BlockNameCache {
  char keywords[8][8];
  std::int64_t base[8];
  std::int32_t count[8];
  std::int64_t nameStart[8];        // index into the name pool (or relative to it)
  std::int64_t descriptorStart[8];  // index into the descriptor pool (or relative to it)
  std::int32_t nameHandle[8];       // 0: the slice lies in the static pool
  std::int32_t descriptorHandle[8];
  std::int32_t capacity[8];
  std::int32_t itemWords[8];        // length of the located item in words
  std::uint8_t located[8];          // set once tctloc located the block
  std::int32_t element[8];          // the element whose block the entry holds
  std::uint8_t atRoot[8];           // the attributes cached are the root node's
  char names[kNamePoolEntries][8];
  std::uint64_t descriptors[kNamePoolEntries];
  std::int32_t currentStateElement;
};
BlockNameCache& blockNameCache();

// Slice starts index the static pools while a block's handles are 0, and
// the word array `data` once the slice lies in a host work area.
struct InitialSlice {
  std::int64_t start;
  std::int32_t capacity;
};
extern const InitialSlice kInitialSlices[8];  // by block, HEADBLOC .. MODLBLOC

// The first cached name and descriptor of block k (0-based).
char (*cachedNames(int k))[8];
std::uint64_t* cachedDescriptors(int k);

// Puts the cache back into its first-use state: the eight keywords, the
// initial slices and capacities, no cached attributes, every block not
// located; work areas that grown slices held are given back.
void resetBlockNameCache();

// Whether entry k (0-based) holds block k of the element, located at the
// block's root node and not rewritten since.
bool blockHeldFor(int k, std::int32_t element);
// Hands a rewritten item back to the model (moddat in batch mode when
// batchAware, else moddes) and makes the block name cache locate the block
// again. Answers the host's result.
std::int32_t handItemBack(const std::int32_t* element, std::int32_t code, std::int32_t words,
                          const void* image, std::uint8_t flag, std::int32_t* address,
                          std::int32_t* status, bool batchAware = true);
// The words of one block item as they stood, kept so that a failed change
// can hand them back.
struct KeptItem {
  std::int32_t code = 0;
  std::vector<std::uint64_t> words;
};
// Copies the element's item `code` when the host hands it out inside `data`;
// false when it cannot be kept.
bool keepItem(std::int32_t element, std::int32_t code, KeptItem* kept);
// Hands the kept words back with handItemBack; answers 1 when the model
// refuses them.
std::int32_t putItemBack(std::int32_t element, const KeptItem& kept);

// The element's item `code` was rewritten (it may have moved or changed its
// shape): an entry holding it is located again on its next use.
void forgetRewrittenBlock(std::int32_t element, std::int32_t code);

// tctlrp bounded by the byte capacity of BUF: a value that would end beyond
// it is an error (status 12).
std::int32_t readCachedAttribute(const char* keyword, std::int32_t nwant, const char* name,
                                 std::int32_t* type, void* buf, std::int64_t bufCapacity,
                                 std::int32_t* tlen, std::int32_t* nread, std::int32_t* status);

}  // namespace kor
