// Record images of the named descriptions of the current standard, converted
// field by field to and from one argument per field. The description access
// stores and fetches these images and converts their angles; the images
// themselves hold whatever the argument gives (degrees before that access
// turns them into radians).
//
// Fields that a creating routine does not set are blanks. Reading returns 0
// for an argument whose field the record does not hold for its kind, so that
// a caller never sees a value left from an earlier call.
#pragma once

#include <array>
#include <cstdint>

namespace kor::desc {

inline constexpr int kFrameBytes = 64;
inline constexpr int kNumberFormatBytes = 328;
inline constexpr int kGraphicBytes = 80;
inline constexpr int kToleranceBytes = 312;
// The family-5 record is read from the tolerance-sized image: its two
// sub-records end at byte 312.
inline constexpr int kFamily5Bytes = 312;

using Name = std::array<char, 8>;

// ---- Graphic (family 3) ----------------------------------------------------
struct GraphicFields {
  Name name{};
  double a2 = 0, a3 = 0, a4 = 0, a5 = 0, a6 = 0;
  std::int32_t a7 = 0;
  double a8 = 0, a9 = 0;
  std::int32_t a10 = 0, a11 = 0, a12 = 0;  // a10 is the kind, 1 or 2
};
// False (image untouched) for a kind other than 1 or 2.
bool packGraphic(const GraphicFields& in, unsigned char (&image)[kGraphicBytes]) noexcept;
// False (fields untouched) for a stored kind other than 1 or 2.
bool unpackGraphic(const unsigned char (&image)[kGraphicBytes], GraphicFields& out) noexcept;

// ---- Tolerance (family 4) --------------------------------------------------
struct ToleranceFields {
  Name name{};
  std::int32_t a2 = 0;  // kind 1 to 7 (0 read back for a pair with a zero code)
  std::array<std::int32_t, 2> a3{};
  std::array<char, 8> a4{};
  std::array<std::int32_t, 3> a5{};
  std::int32_t a6 = 0, a7 = 0, a8 = 0;
  double a9 = 0;
  std::int32_t a10 = 0, a11 = 0, a12 = 0, a13 = 0;
  double a14 = 0, a15 = 0, a16 = 0, a17 = 0;
  std::int32_t a18 = 0, a19 = 0, a20 = 0;
  std::array<char, 8> a21{};
};
// Major and minor code of tolerance kind 1 to 7; false outside.
bool toleranceCodes(std::int32_t kind, int& major, int& minor) noexcept;
// The kind of a stored pair: 0 when either code is 0; false for a pair
// outside the table.
bool toleranceKind(int major, int minor, std::int32_t& kind) noexcept;
// Sets the arguments that creation fixes (a7, a8, a10, a18, a11, a12, a13) to
// the values it stores, then fills the image. False, with nothing changed,
// for a kind outside 1 to 7.
bool packTolerance(ToleranceFields& in, unsigned char (&image)[kToleranceBytes]) noexcept;
// False (fields untouched) for a stored pair outside the table.
bool unpackTolerance(const unsigned char (&image)[kToleranceBytes], ToleranceFields& out) noexcept;

// ---- Number format (family 2) ---------------------------------------------
// Three value lines of 80 bytes from byte 40; a23 lines are in use. The
// line texts are kept here as given: their character-code conversion is the
// caller's.
struct NumberFormatFields {
  Name name{};
  std::int32_t a2 = 0, a3 = 0;
  std::array<char, 8> a4{};
  std::array<std::int32_t, 3> a5{};
  std::int32_t a6 = 0, a7 = 0;               // a6 is the kind, 1 to 3
  std::array<double, 3> a8{}, a9{};          // a8: the first a23 are used
  std::array<std::array<char, 8>, 3> a10{};  // line texts
  std::array<std::int32_t, 3> a11{};         // graphic number of each line
  std::array<double, 3> a12{}, a13{};        // a12: the first a23 are used
  double a14 = 0;                            // stored as a 4-byte real
  std::int32_t a15 = 0, a16 = 0, a17 = 0, a18 = 0;
  std::array<char, 8> a19{};
  std::int32_t a20 = 0, a21 = 0;
  std::array<char, 8> a22{};
  std::int32_t a23 = 0;
  std::array<std::int32_t, 3> a24{};
  double a25 = 0;                            // stored as a 4-byte real
};
// False (image untouched) for a23 outside 1 to 3 or a kind outside 1 to 3:
// more lines than three would run past the record.
bool packNumberFormat(const NumberFormatFields& in, unsigned char (&image)[kNumberFormatBytes]) noexcept;
// False (fields untouched) for a stored count or kind outside 1 to 3. Only
// the first a23 elements of a8 and a12 are written.
bool unpackNumberFormat(const unsigned char (&image)[kNumberFormatBytes], NumberFormatFields& out) noexcept;

// ---- Frame (family 1), read only -------------------------------------------
struct FrameFields {
  Name name{};
  std::int32_t a2 = 0, a3 = 0;
  double a4 = 0, a5 = 0, a6 = 0, a7 = 0, a8 = 0, a9 = 0, a10 = 0;
  std::int32_t a11 = 0;
  double a12 = 0, a13 = 0;
  std::int32_t a14 = 0;
  double a15 = 0, a16 = 0;
};
void unpackFrame(const unsigned char (&image)[kFrameBytes], FrameFields& out) noexcept;

// ---- Family 5, read only ---------------------------------------------------
struct Family5Fields {
  Name name{};
  std::array<std::int32_t, 2> a2{}, a3{};
  std::array<double, 2> a4{};
  std::array<std::int32_t, 2> a5{}, a6{};
  std::array<double, 2> a7{}, a8{};
  std::int32_t a9 = 0;
};
void unpackFamily5(const unsigned char (&image)[kFamily5Bytes], Family5Fields& out) noexcept;

}  // namespace kor::desc
