// Stand-in for the host's legacy shared data areas. The areas have C linkage
// under their own names so that a Fortran host can share them as common
// blocks; their layouts are the host's (byte positions below count from 0).
#pragma once

#include <cstddef>
#include <cstdint>

namespace syrcom {

// Capacity of the model word array, in 64-bit words. It never moves.
inline constexpr std::size_t kDataWords = std::size_t{1} << 21;

extern "C" {
// The model word array; items, work areas and description images live in it.
extern std::uint64_t data[kDataWords];
// Base offsets: byte 8 g (index of current-model words in ges, 32-bit units),
// byte 32 t (index of the tolerance record in toler), byte 64 w (base of
// element data in data).
extern std::int64_t decale[16];
// Byte 8: v, index of the flag words in ensor.
extern std::int64_t decalv[8];
// Tolerance record at toler[t]: 1 length, 2 large bound, 3 squared length,
// 4 angle, 7 point coincidence, 13 model unit.
extern double toler[64];
// Host message record: name (0-7), qualifiers, line count at 168, line
// lengths at 172..188, five 80-character lines from 192.
extern std::uint8_t gmacer[1024];
// View record, 32-bit words (g+156 reference planes, g+160 axis system,
// g+163 current view).
extern std::int32_t ges[512];
// Control words: standards table and description dictionary bases.
extern std::uint8_t gesvir[1024];
// Flag words; word v+5 non-zero while an axis system is active.
extern std::int32_t ensor[64];
}

// Default base indexes: non-zero so that off-by-one errors show.
inline constexpr std::int64_t kDefaultG = 20;
inline constexpr std::int64_t kDefaultT = 3;
inline constexpr std::int64_t kDefaultW = 4096;
inline constexpr std::int64_t kDefaultV = 4;

// Byte view of the model word array.
inline unsigned char* dataBytes() { return reinterpret_cast<unsigned char*>(data); }

// Current base indexes as the host publishes them.
inline std::int64_t baseG() { return decale[1]; }
inline std::int64_t baseT() { return decale[4]; }
inline std::int64_t baseW() { return decale[8]; }
inline std::int64_t baseV() { return decalv[1]; }

// Tolerance k of the record (1 length, 2 large bound, 3 squared length,
// 4 angle, 7 point coincidence, 13 model unit).
inline double tolerance(int k) { return toler[baseT() + k]; }

// Fills every area with its load-time contents again (tests only).
void resetAreas();

}  // namespace syrcom
