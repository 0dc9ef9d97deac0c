// Annotation block store: locates, reads, writes, creates and copies the
// typed data blocks of an annotation element in the host model, packs and
// unpacks the override block, and loads descriptions and drafting standards.
#pragma once

#include <cstddef>
#include <cstdint>

// Each behaviour below has its own section; keep additions inside it.

// ==== Block model and block location =======================================
//
// An annotation element keeps each data block as a typed data item of the
// host model under a data code. A block's base index b is the word of `data`
// (counted from 0) where its data begin: b = w + a - 1 for an item that the
// host reports at address a, w being the base of element data.

extern "C" {

// Reads the directory of an element's data items starting at word P: ADDR
// (indexed by data code - 160) receives each item's base index + 1, LEN its
// length in words. Status 1 for a count outside 1..8 or a malformed
// directory, all outputs 0.
std::int32_t ugetct(const std::int64_t* p, std::int64_t* addr, std::int32_t* len,
                    std::int32_t* status);

// Base index of one block (eight block keywords) or current-state item
// (CURSTATE, STANDARD or CURSTAND) of an element. Status 12 when the keyword
// is unknown or the element has no such item.
std::int32_t tctoff(const char* keyword, const std::int32_t* element, std::int64_t* base,
                    std::int32_t* status, std::size_t keywordLength);

// Locates a block of an element and caches the names and descriptors of the
// attributes of node NODE (occurrence INDEX) of its description. Status 12
// when the keyword is unknown, the block missing or the standard cannot be
// loaded.
std::int32_t tctloc(const std::int32_t* element, const char* keyword, const char* node,
                    const std::int32_t* index, std::int32_t* status, std::size_t keywordLength,
                    std::size_t nodeLength);

// Reads up to NWANT (0: all) values of the cached attribute NAME of a block
// that tctloc located. TYPE -1 has the type looked up. NREAD receives the
// number of values read, or for texts the 8-byte words they fill.
std::int32_t tctlrp(const char* keyword, const std::int32_t* nwant, const char* name,
                    std::int32_t* type, void* buf, std::int32_t* tlen, std::int32_t* nread,
                    std::int32_t* status, std::size_t keywordLength, std::size_t nameLength);

}  // extern "C"

namespace kor {

inline constexpr int kBlockCount = 8;
inline constexpr std::int32_t kFirstBlockCode = 160;
inline constexpr std::int32_t kCurrentStateCode = 168;
inline constexpr std::int32_t kStandardCode = 169;

struct BlockKeyword {
  const char* keyword;  // eight upper-case characters
  std::int32_t code;
};
// HEADBLOC .. MODLBLOC, codes 160..167.
extern const BlockKeyword kBlockKeywords[8];
// The same with TOLRBLOC (code 164) between VALUBLOC and TEXTBLOC.
extern const BlockKeyword kToleranceBlockKeywords[9];
// The eight block keywords, then CURSTATE, STANDARD and CURSTAND.
extern const BlockKeyword kOffsetKeywords[11];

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

// tctlrp bounded by the byte capacity of BUF: a value that would end beyond
// it is an error (status 12).
std::int32_t readCachedAttribute(const char* keyword, std::int32_t nwant, const char* name,
                                 std::int32_t* type, void* buf, std::int64_t bufCapacity,
                                 std::int32_t* tlen, std::int32_t* nread, std::int32_t* status);

}  // namespace kor


// ==== Parameter access by description path =================================
//
// Value type codes: 1 byte, 2 16-bit integer, 4 32-bit integer, 5 32-bit
// real, 8 64-bit real, 11..90 a text of code - 10 characters, 0 a text whose
// length the description gives, -L a text of L characters as the description
// reports a variable-length text. 3, 6, 7, 9 and 10 are not type codes.
//
// A description path: KEYWORD one of the nine block keywords (TOLRBLOC
// addresses the item of VALUBLOC), NODES one 8-character node name per
// level, PATH(1) the number of levels (at most 24) and PATH(2..) the
// occurrence index at each level.

extern "C" {

// Reads NB occurrences (0: all) of attribute NAME (six characters; tctrpk:
// eight) into BUF of SIZE bytes. NB receives the number offered. STATUS 4
// keyword or type not readable, 6 walk failed, 8 read refused, 18 item
// missing, or the codec's status; STATUS2 3 when a value would end beyond
// SIZE. Result 1 when either status is not 0.
std::int32_t tctrpe(const std::int32_t* element, const char* keyword, const char* nodes,
                    const std::int16_t* path, const char* name, std::int32_t* type, void* buf,
                    const std::int32_t* size, std::int32_t* nb, std::int32_t* status,
                    std::int32_t* status2, std::size_t keywordLength, std::size_t nodesLength,
                    std::size_t nameLength);
std::int32_t tctrpk(const std::int32_t* element, const char* keyword, const char* nodes,
                    const std::int16_t* path, const char* name, std::int32_t* type, void* buf,
                    const std::int32_t* size, std::int32_t* nb, std::int32_t* status,
                    std::int32_t* status2, std::size_t keywordLength, std::size_t nodesLength,
                    std::size_t nameLength);

// Writes NB occurrences of attribute NAME from BUF (values back to back) and
// stores the item back into the model (moddat in batch mode, else moddes).
// TYPE is read as a 16-bit integer (the low half of a 32-bit word). RESIZED
// is set when the item changed size. STATUS 4 keyword or type not writable,
// 6 walk failed, 7 write refused, 18 item missing, or a status left by the
// description access; STATUS2 the status of the model rewrite.
std::int32_t tctmpe(const std::int32_t* element, const char* keyword, const char* nodes,
                    const std::int16_t* path, const char* name, const std::int16_t* type,
                    const void* buf, const std::int32_t* nb, std::int32_t* resized,
                    std::int32_t* status, std::int32_t* status2, std::size_t keywordLength,
                    std::size_t nodesLength, std::size_t nameLength);
std::int32_t tctmpk(const std::int32_t* element, const char* keyword, const char* nodes,
                    const std::int16_t* path, const char* name, const std::int16_t* type,
                    const void* buf, const std::int32_t* nb, std::int32_t* resized,
                    std::int32_t* status, std::int32_t* status2, std::size_t keywordLength,
                    std::size_t nodesLength, std::size_t nameLength);

}  // extern "C"

namespace kor {
inline constexpr int kMaxPathLevels = 24;
}  // namespace kor


// ==== Current-state and standard parameter dictionaries ====================

// ==== Element block creation and description definition ===================

// ==== Loading descriptions and drafting standards ==========================

// ==== Block layouts ========================================================
// The layout dictionaries of the five fixed-format blocks: HEADBLOC
// (tctdth), TEXTBLOC (tctdte), REPRBLOC (tctdtr), VALUBLOC with its
// tolerance records (tctdtv) and TXCTBLOC (tctdtx). BLOCK is the index of the
// block's first word of `data` counted from 1 (base index + 1); MODE >= 1 is
// the record asked for, 0 asks for the block length, a negative MODE asks
// for a place after the last record. POS is the field's position (offset + 1)
// in the block, 0 when the field is absent, or the length. STATUS is set to 0
// and left so. Result 0, or 1 when the field cannot exist in that record or
// the block cannot be read (POS 0 then).
extern "C" {
std::int32_t tctdth(const std::int64_t* block, const std::int32_t* mode, const char* name,
                    std::int32_t* pos, std::int32_t* status, std::size_t nameLength);
std::int32_t tctdte(const std::int64_t* block, const std::int32_t* mode, const char* name,
                    std::int32_t* pos, std::int32_t* status, std::size_t nameLength);
std::int32_t tctdtr(const std::int64_t* block, const std::int32_t* mode, const char* name,
                    std::int32_t* pos, std::int32_t* status, std::size_t nameLength);
std::int32_t tctdtv(const std::int64_t* block, const std::int32_t* mode, const char* name,
                    std::int32_t* pos, std::int32_t* status, std::size_t nameLength);
std::int32_t tctdtx(const std::int64_t* block, const std::int32_t* mode, const char* name,
                    std::int32_t* pos, std::int32_t* status, std::size_t nameLength);
}

// ==== Block rewriting ======================================================

// ==== Packed override block ================================================
