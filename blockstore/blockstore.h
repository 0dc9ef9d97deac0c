// Annotation block store: locates, reads, writes, creates and copies the
// typed data blocks of an annotation element in the host model, packs and
// unpacks the override block, and loads descriptions and drafting standards.
#pragma once

#include <cstddef>
#include <cstdint>

// Each behaviour below has its own section; keep additions inside it.

// ==== Block model and block location =======================================

// ==== Parameter access by description path =================================

// ==== Current-state and standard parameter dictionaries ====================

#include <array>
#include <string_view>

namespace kor {

// Value type codes, used by every dictionary and storage call.
namespace vtype {
inline constexpr int kByte = 1;      // 1-byte integer
inline constexpr int kInt16 = 2;     // 16-bit integer
inline constexpr int kInt32 = 4;     // 32-bit integer
inline constexpr int kReal32 = 5;    // 32-bit real
inline constexpr int kReal64 = 8;    // 64-bit real
inline constexpr int kTextFirst = 11;  // 11..90: text of (code - 10) characters
inline constexpr int kTextLast = 90;
// 0: a text whose length its description gives; -L: a text of L characters.
constexpr int text(int characters) { return 10 + characters; }
constexpr bool isText(int code) { return code <= 0 || (code >= kTextFirst && code <= kTextLast); }
constexpr bool isValid(int code) {
  return code <= 0 || code == kByte || code == kInt16 || code == kInt32 || code == kReal32 ||
         code == kReal64 || (code >= kTextFirst && code <= kTextLast);
}
// Width in bytes of a value of a fixed-width code (0 for codes 0, 3, 6, 7, 9, 10, > 90).
constexpr int width(int code) {
  switch (code) {
    case kByte: return 1;
    case kInt16: return 2;
    case kInt32: case kReal32: return 4;
    case kReal64: return 8;
    default: break;
  }
  if (code >= kTextFirst && code <= kTextLast) return code - 10;
  if (code < 0) return -code;
  return 0;
}
}  // namespace vtype

inline constexpr int kUDictionaryRows = 570;
inline constexpr int kSDictionaryRows = 1325;
inline constexpr int kCurrentStateRecordBytes = 2384;
inline constexpr int kStandardRecordBytes = 6256;
// The S dictionary's positions and flag positions are record byte + 8.
inline constexpr int kStandardPositionBias = 8;
// The largest arrays: the caller's OFFSET / POSITION array of a mode-1 lookup
// must hold this many values.
inline constexpr int kUDictionaryMaxOccurrences = 174;
inline constexpr int kSDictionaryMaxOccurrences = 22;

using ParameterName = std::array<char, 6>;

// The dictionaries as parallel constant columns: element r - 1 holds row r
// (rows are numbered from 1).
extern const std::array<ParameterName, kUDictionaryRows> uDictionaryName;
extern const std::array<std::int16_t, kUDictionaryRows> uDictionaryOccurrence;
extern const std::array<std::uint8_t, kUDictionaryRows> uDictionaryType;
extern const std::array<std::uint8_t, kUDictionaryRows> uDictionaryConstraint;
extern const std::array<std::uint16_t, kUDictionaryRows> uDictionaryOffset;  // record byte

extern const std::array<ParameterName, kSDictionaryRows> sDictionaryName;
extern const std::array<std::uint8_t, kSDictionaryRows> sDictionaryOccurrence;
extern const std::array<std::uint16_t, kSDictionaryRows> sDictionaryPosition;      // byte + 8
extern const std::array<std::uint16_t, kSDictionaryRows> sDictionaryFlagPosition;  // byte + 8, 0 none
extern const std::array<std::uint8_t, kSDictionaryRows> sDictionaryType;
extern const std::array<std::uint8_t, kSDictionaryRows> sDictionaryConstraint;
extern const std::array<std::uint8_t, kSDictionaryRows> sDictionaryLength;  // 255 = a length

// The rows of one name: first row (from 1) and number of occurrences; both 0
// when the name is unknown.  The name is compared over six characters, a
// shorter one blank-padded.  Row of occurrence k = first + k - 1.
struct DictionaryRows {
  int first = 0;
  int count = 0;
  explicit operator bool() const { return count > 0; }
};
DictionaryRows uDictionaryFind(std::string_view name);
DictionaryRows sDictionaryFind(std::string_view name);

// Number of names m of the array family of the S-name whose flags are kept
// per occurrence (the flag of occurrence k at flag position + m * (k - 1));
// 0 for a name with one flag.
int sFlagFamilySize(std::string_view name);

}  // namespace kor

extern "C" {
// U dictionary lookup. MODE 0: occurrence OCC; MODE 1: every occurrence (OCC
// out = count, OFFSET an array of count values); other modes set ROW only.
// STATUS 0, or 12 for an unknown name or an occurrence outside 1..count.
std::int32_t tctdic(const std::int32_t* mode, const char* name, std::int32_t* occ,
                    std::int16_t* type, std::uint16_t* offset, std::uint16_t* spare,
                    std::int32_t* constraint, std::int32_t* row, std::int32_t* status,
                    std::size_t nameLength);
// S dictionary lookup, the same with POSITION and FLAGPOS; STATUS 0 or 10.
std::int32_t tctdik(const std::int32_t* mode, const char* name, std::int32_t* occ,
                    std::int16_t* type, std::uint16_t* position, std::uint16_t* flagpos,
                    std::int32_t* constraint, std::int32_t* row, std::int32_t* status,
                    std::size_t nameLength);
}

// ==== Element block creation and description definition ===================

// ==== Loading descriptions and drafting standards ==========================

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

extern "C" {
// Load the block description S9S1SE (tctini) or the description-library
// description S9S2SE (tctin2) of group MAOGRPT. Never fail; STATUS 0.
std::int32_t tctini(std::int32_t* status);
std::int32_t tctin2(std::int32_t* status);
// Has the standard library read the current standards and descriptions.
// A and B are not used. STATUS is the loader's (0, 32, 37, 38, ...); result 1
// when the load failed.
std::int32_t tctprj(const std::int32_t* a, const std::int32_t* b, std::int32_t* status);
// Copies LENGTH bytes of SOURCE into the standards table (MODE 1) or the
// description dictionary (MODE 2), replacing the area when it is too small;
// other modes copy nothing. STATUS 0, or 36 (result 1) when no area could be
// taken (nothing changed then).
std::int32_t tctcop(const std::int32_t* mode, const void* source, const std::int32_t* length,
                    std::int32_t* status);
// Stores the standards table (MODE 1, item 281) or the description dictionary
// (other modes, item 282) into the project element, creating the element for
// MODE 1 when there is none. STATUS: the host's; -1 when there is no project
// element for the dictionary, or nothing loaded to store. Result always 0.
std::int32_t tctjbm(const std::int32_t* mode, std::int32_t* status);
}

// ==== Block layouts ========================================================

// ==== Block rewriting ======================================================

// ==== Packed override block ================================================
