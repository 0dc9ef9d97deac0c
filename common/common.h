// Common services: the status convention, the error-recording and
// do-nothing entries, the error tables and the host message translator.
//
// Every procedural routine takes its arguments by reference; each text
// argument's length follows all other arguments, by value, in the order of
// the text arguments. A routine used as a function answers 0 when done and 1
// when it failed.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

// ---- Error-recording entries ---------------------------------------------
// They keep nothing: each answers 1 when the status its first argument points
// to is negative, else 0, and reads no other argument.
std::int32_t ierset(const std::int32_t* status, ...);
std::int32_t ierecv(const std::int32_t* status, ...);
std::int32_t iercod(const std::int32_t* status, ...);
std::int32_t ierabd(const std::int32_t* status, ...);
std::int32_t iersex(const std::int32_t* status, ...);
std::int32_t ierbcl(const std::int32_t* status, ...);
std::int32_t ierdbl(const std::int32_t* status, ...);
std::int32_t ieradc(const std::int32_t* status, ...);
std::int32_t ierdft(const std::int32_t* status, ...);
std::int32_t ierdmp(const std::int32_t* status, ...);
std::int32_t ierdel(const std::int32_t* status, ...);
std::int32_t ierliv(const std::int32_t* status, ...);
std::int32_t ieradv(const std::int32_t* status, ...);
std::int32_t ierrem(const std::int32_t* status, ...);
std::int32_t ierdeb(const std::int32_t* status, ...);

// ---- Do-nothing entries ----------------------------------------------------
// They accept any arguments, change nothing and answer a fixed value.
std::int32_t crkts1(...);   // 11
std::int32_t crkinv(...);   // 10
std::int32_t dtasco(...);   // 9
std::int32_t trcdbsb(...);  // 8
std::int32_t trcnum(...);   // 7
std::int32_t syd49t(...);   // 6
std::int32_t pttsav(...);   // 5
std::int32_t prjinf(...);   // 4
std::int32_t trcprj(...);   // 3
std::int32_t kjsbdb(...);   // 2
std::int32_t vis2db(...);   // 1
std::int32_t plrpar(...);   // 0

// Always true (all bits set).
std::int32_t trcact();

}  // extern "C"

// Each behaviour below has its own section; keep additions inside it.

// ==== Error message tables and host message translation ====================

// ==== Context store and load-time initialisation ===========================

// ==== Font and symbol services =============================================

// ==== Code-page registry ===================================================

// ==== 2D geometry and view tools ===========================================

// ==== Integer and typed-value packing ======================================
//
// A typed value item is 24 bytes: bytes 0-1 the type code (16-bit: 1 byte,
// 2 16-bit integer, 4 32-bit integer, 5 32-bit real, 8 64-bit real, 11..90 a
// text of code - 10 characters, negative a text of -code characters that runs
// on through the whole of the following items), bytes 2-7 the parameter
// name, bytes 8-23 the value.

extern "C" {

// Copies `count` rows of fixed-width fields between A and B (widths and
// strides in bytes). Direction true (lowest bit) copies A to B, false B to
// A. Mode 0 copies the shorter width; 1 fills the rest of a target row with
// zero bytes, 3 with blanks; 2 converts reals between widths 4, 8 and 16.
// Status 2 bad counts, widths or strides; 3 unknown mode.
std::int32_t cotage(void* a, const std::int32_t* widthA, const std::int32_t* strideA, void* b,
                    const std::int32_t* widthB, const std::int32_t* strideB,
                    const std::int32_t* count, const std::int32_t* mode,
                    const std::int32_t* direction, std::int32_t* status);

// Direction true: target is n elements of 1 (cpi1i4) or 2 (cpi2i4) bytes,
// the low bytes of the n 32-bit integers of source. False: target is n
// 32-bit integers, the zero-extended elements of source.
void cpi1i4(const std::int32_t* direction, void* target, const void* source,
            const std::int32_t* n);
void cpi2i4(const std::int32_t* direction, void* target, const void* source,
            const std::int32_t* n);

// Takes typed value item number `index` (1-based) of the list into the
// decoded item and moves `index` past it and past any items its text runs
// on through. Status 4 for a type code it does not accept, 36 when the work
// area of a text longer than 88 characters could not be taken.
std::int32_t decodp(const char* items, std::int32_t* index, std::int32_t* status,
                    std::size_t itemLength);

// Appends the pending value to `buffer` at the 1-based `position` and
// advances it by the value's byte length.
std::int32_t rempil(char* buffer, std::int32_t* position, std::int32_t* status);

}  // extern "C"

namespace kor {

inline constexpr std::size_t kTypedItemBytes = 24;
inline constexpr std::size_t kDecodedContinuationBytes = 72;

// The item last taken by decodp. Bytes 0-23 are the item, bytes 24-95 the
// continuation, so that a text of up to 88 characters lies contiguous from
// byte 8.
struct DecodedItem {
  unsigned char bytes[kTypedItemBytes + kDecodedContinuationBytes];
  std::int32_t sizeWords;        // the value's size in 8-byte words
  std::int32_t longTextHandle;   // work area of a text over 88 characters (0: none)
  std::int64_t longTextOffset;   // 0-based word offset of that text in data
};
DecodedItem& decodedItem();

// decodp with the list's item count known: an item that lies, or whose text
// runs on, beyond `itemCount` items is refused with status 4.
std::int32_t decodeTypedItem(const char* items, std::int32_t itemCount, std::int32_t* index,
                             std::int32_t* status);

// Gives back the work area that the last long text took, if any.
void releaseDecodedLongText();

// The value that the parameter reader has just fetched, waiting to be
// appended by rempil. The host's description access fills the value fields.
struct PendingValue {
  std::int32_t kind;          // 1, 2, 4, 5, 8, a text kind above 10 or negative
  std::int16_t length;        // byte length (4 for kind 5, the character count for texts)
  char value[80];
  std::int32_t intValue;
  double realValue;
  std::uint8_t byteValue;
  char longTextBase[1];       // a text over 80 characters lies from here + index - 1
  std::int32_t longTextHandle;
  std::int64_t longTextIndex;
};
PendingValue& pendingValue();

// rempil bounded by the buffer's capacity in bytes: a value that would end
// beyond it is refused with status 3 and nothing is written.
std::int32_t appendPendingValue(char* buffer, std::int64_t capacity, std::int32_t* position,
                                std::int32_t* status);

}  // namespace kor


// ==== Model element services and diagnostic dumps ==========================

