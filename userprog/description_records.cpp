// Field-by-field conversion between description arguments and their record
// images. Byte and half fields take the low bytes of a 32-bit argument and
// read back zero-extended, as the packing utilities do.
#include "userprog/description_records.h"

#include <cstring>

#include "common/bytes.h"

namespace kor::desc {
namespace {

void putByte(unsigned char* image, int at, std::int32_t value) {
  image[at] = static_cast<unsigned char>(value & 0xFF);
}
std::int32_t getByte(const unsigned char* image, int at) { return image[at]; }
void putHalf(unsigned char* image, int at, std::int32_t value) {
  kor::put<std::uint16_t>(image, at, static_cast<std::uint16_t>(value & 0xFFFF));
}
void putInt(unsigned char* image, int at, std::int32_t value) { kor::put<std::int32_t>(image, at, value); }
std::int32_t getInt(const unsigned char* image, int at) { return kor::get<std::int32_t>(image, at); }
void putReal(unsigned char* image, int at, double value) { kor::put<double>(image, at, value); }
double getReal(const unsigned char* image, int at) { return kor::get<double>(image, at); }

// The 8-character name in the 16-character name field, blank-padded.
void putName(unsigned char* image, const Name& name) {
  std::memcpy(image, name.data(), name.size());
  std::memset(image + name.size(), ' ', 16 - name.size());
}
Name getName(const unsigned char* image) {
  Name name{};
  std::memcpy(name.data(), image, name.size());
  return name;
}

// A coded value of the tolerance record: byte 2 at `at`, then from
// `at + halfAt` the half 1, the 32-bit value, the 32-bit 1 and 24 blanks.
void putCodedValue(unsigned char* image, int at, int halfAt, std::int32_t value) {
  putByte(image, at, 2);
  putHalf(image, at + halfAt, 1);
  putInt(image, at + halfAt + 2, value);
  putInt(image, at + halfAt + 6, 1);
  std::memset(image + at + halfAt + 10, ' ', 24);
}

// One row of the tolerance kind table: kind, major code, minor code.
struct KindCodes {
  std::int32_t kind;
  int major;
  int minor;
};
constexpr KindCodes kKindCodes[] = {
    {1, 1, 1}, {2, 1, 2}, {3, 2, 1}, {4, 2, 2}, {5, 3, 1}, {6, 4, 1}, {7, 4, 2},
};

}  // namespace

// ---- Graphic ----------------------------------------------------------------

bool packGraphic(const GraphicFields& in, unsigned char (&image)[kGraphicBytes]) noexcept {
  if (in.a10 != 1 && in.a10 != 2) return false;
  unsigned char* p = image;
  std::memset(p, ' ', kGraphicBytes);
  putName(p, in.name);
  putReal(p, 16, in.a2);
  putReal(p, 24, in.a5);
  putReal(p, 32, in.a6);
  putByte(p, 40, in.a11);
  putByte(p, 41, in.a12);
  putByte(p, 46, 1);
  putByte(p, 47, in.a10);
  putReal(p, 48, in.a3);
  if (in.a10 == 1) {
    putByte(p, 56, in.a7);
    putReal(p, 64, in.a8);
    putReal(p, 72, in.a4);
  } else {
    putReal(p, 56, in.a9);
    putReal(p, 64, 3.0);
    putReal(p, 72, 1.0);
  }
  return true;
}

bool unpackGraphic(const unsigned char (&image)[kGraphicBytes], GraphicFields& out) noexcept {
  const unsigned char* p = image;
  const std::int32_t kind = getByte(p, 47);
  if (kind != 1 && kind != 2) return false;
  GraphicFields f;
  f.name = getName(p);
  f.a2 = getReal(p, 16);
  f.a5 = getReal(p, 24);
  f.a6 = getReal(p, 32);
  f.a11 = getByte(p, 40);
  f.a12 = getByte(p, 41);
  f.a10 = kind;
  f.a3 = getReal(p, 48);
  if (kind == 1) {
    f.a7 = getByte(p, 56);
    f.a8 = getReal(p, 64);
    f.a4 = getReal(p, 72);
  } else {
    f.a9 = getReal(p, 56);  // the constants at 64 and 72 are not returned
  }
  out = f;
  return true;
}

// ---- Tolerance --------------------------------------------------------------

bool toleranceCodes(std::int32_t kind, int& major, int& minor) noexcept {
  for (const KindCodes& row : kKindCodes) {
    if (row.kind == kind) {
      major = row.major;
      minor = row.minor;
      return true;
    }
  }
  return false;
}

bool toleranceKind(int major, int minor, std::int32_t& kind) noexcept {
  if (major == 0 || minor == 0) {
    kind = 0;
    return true;
  }
  for (const KindCodes& row : kKindCodes) {
    if (row.major == major && row.minor == minor) {
      kind = row.kind;
      return true;
    }
  }
  return false;
}

bool packTolerance(ToleranceFields& in, unsigned char (&image)[kToleranceBytes]) noexcept {
  int major = 0;
  int minor = 0;
  if (!toleranceCodes(in.a2, major, minor)) return false;
  // The arguments take the values that are stored for them.
  in.a7 = 1;
  in.a8 = 1;
  in.a10 = 1;
  if (major != 1) in.a18 = 1;
  if (!(major == 4 && minor == 2)) in.a11 = 1;
  if (!(minor == 2 && (major == 1 || major == 4))) {
    in.a12 = 9;
    in.a13 = 3;
  }
  unsigned char* p = image;
  std::memset(p, ' ', kToleranceBytes);
  putName(p, in.name);
  putByte(p, 16, 1);
  putByte(p, 17, in.a20);
  putByte(p, 18, 0);
  putByte(p, 22, major);
  putByte(p, 23, minor);
  putReal(p, 24, in.a14);
  putReal(p, 32, in.a15);
  putReal(p, 40, in.a16);
  putReal(p, 48, in.a17);
  std::memcpy(p + 56, in.a4.data(), 8);
  putInt(p, 64, 1);
  putByte(p, 68, 0);
  putByte(p, 69, in.a12);
  putByte(p, 70, in.a13);
  putByte(p, 71, 3);
  putByte(p, 72, 2);
  for (int k = 0; k < 2; ++k) putCodedValue(p, 80 + 36 * k, 2, in.a3[k]);
  std::memcpy(p + 152, in.a21.data(), 8);
  if (major <= 2) {
    putReal(p, 160, in.a9);
    putInt(p, 168, in.a7);
    putInt(p, 172, 1);
    putByte(p, 176, in.a6);
    putByte(p, 177, in.a18);
    putByte(p, 178, in.a10);
    putByte(p, 179, in.a8);
    int pattern[4] = {2, 1, 2, 1};
    if (major == 1 && in.a19 == 1) {
      pattern[1] = pattern[3] = 2;
    } else if (major == 1 && in.a19 != 2) {
      pattern[0] = pattern[2] = 1;
    }
    for (int i = 0; i < 4; ++i) putByte(p, 180 + i, pattern[i]);
  } else {
    putInt(p, 160, 1);
    putByte(p, 164, 2);
  }
  if (minor == 1) {
    putReal(p, 184, 1.0);
    for (int k = 0; k < 3; ++k) putCodedValue(p, 192 + 40 * k, 6, in.a5[k]);
  } else {
    putByte(p, 184, in.a11);
    putByte(p, 185, 1);
  }
  return true;
}

bool unpackTolerance(const unsigned char (&image)[kToleranceBytes], ToleranceFields& out) noexcept {
  const unsigned char* p = image;
  const int major = getByte(p, 22);
  const int minor = getByte(p, 23);
  std::int32_t kind = 0;
  if (!toleranceKind(major, minor, kind)) return false;
  ToleranceFields f;
  f.name = getName(p);
  f.a2 = kind;
  f.a20 = getByte(p, 17);
  f.a14 = getReal(p, 24);
  f.a15 = getReal(p, 32);
  f.a16 = getReal(p, 40);
  f.a17 = getReal(p, 48);
  std::memcpy(f.a4.data(), p + 56, 8);
  f.a12 = getByte(p, 69);
  f.a13 = getByte(p, 70);
  for (int k = 0; k < 2; ++k) f.a3[k] = getInt(p, 84 + 36 * k);
  std::memcpy(f.a21.data(), p + 152, 8);
  f.a19 = out.a19;  // kept unless the bytes at 180 to 183 give a pattern
  if (major == 1 || major == 2) {
    f.a9 = getReal(p, 160);
    f.a7 = getInt(p, 168);
    f.a6 = getByte(p, 176);
    f.a18 = getByte(p, 177);
    f.a10 = getByte(p, 178);
    f.a8 = getByte(p, 179);
    const int b0 = getByte(p, 180), b1 = getByte(p, 181), b2 = getByte(p, 182), b3 = getByte(p, 183);
    if (b0 == 2 && b1 == 2 && b2 == 2 && b3 == 2) {
      f.a19 = 1;
    } else if (b0 == 2 && b1 == 1 && b2 == 2 && b3 == 1) {
      f.a19 = 2;
    } else if (b0 == 1 && b2 == 1) {
      f.a19 = 3;
    } else if (b0 == 0 && b2 == 0) {
      f.a19 = 0;
    }
  }
  if (minor == 1) {
    for (int k = 0; k < 3; ++k) f.a5[k] = getInt(p, 200 + 40 * k);
  } else if (minor == 2) {
    f.a11 = getByte(p, 184);
  }
  out = f;
  return true;
}

// ---- Number format ----------------------------------------------------------

bool packNumberFormat(const NumberFormatFields& in, unsigned char (&image)[kNumberFormatBytes]) noexcept {
  const std::int32_t lines = in.a23;
  if (lines < 1 || lines > 3 || in.a6 < 1 || in.a6 > 3) return false;
  unsigned char* p = image;
  std::memset(p, ' ', kNumberFormatBytes);
  putName(p, in.name);
  std::memcpy(p + 16, in.a4.data(), 8);
  putByte(p, 24, 1);
  putByte(p, 25, in.a2);
  putByte(p, 26, in.a3);
  putByte(p, 27, 0);
  putByte(p, 28, lines);
  putByte(p, 29, in.a6);
  if (in.a6 == 2) putInt(p, 32, in.a7);
  if (in.a6 == 3) {
    putHalf(p, 30, 1);
    putInt(p, 32, 1);
  }
  for (int k = 0; k < 3; ++k) {
    const int at = 40 + 80 * k;
    putReal(p, at, k < lines ? in.a8[k] : 1.0);
    putReal(p, at + 8, in.a9[k]);
    putReal(p, at + 16, in.a13[k]);
    putReal(p, at + 24, 1.0);
    putReal(p, at + 32, k < lines ? in.a12[k] : 1.0);
    putInt(p, at + 40, 1);
    putInt(p, at + 44, in.a11[k]);
    putByte(p, at + 48, in.a5[k]);
    putHalf(p, at + 54, in.a24[k]);
    std::memcpy(p + at + 56, in.a10[k].data(), 8);  // then 16 blanks
  }
  std::memcpy(p + 280, in.a22.data(), 8);
  kor::put<float>(p, 288, static_cast<float>(in.a14));
  kor::put<float>(p, 292, static_cast<float>(in.a25));
  putInt(p, 296, 1);
  putByte(p, 300, in.a20);
  putByte(p, 301, in.a18);
  putByte(p, 302, in.a21);
  putByte(p, 303, in.a17);
  putByte(p, 304, in.a15);
  putByte(p, 305, 1);
  putHalf(p, 306, 1);
  putInt(p, 308, in.a16);
  putInt(p, 312, 1);
  std::memcpy(p + 320, in.a19.data(), 8);
  return true;
}

bool unpackNumberFormat(const unsigned char (&image)[kNumberFormatBytes], NumberFormatFields& out) noexcept {
  const unsigned char* p = image;
  const std::int32_t lines = getByte(p, 28);
  const std::int32_t kind = getByte(p, 29);
  if (lines < 1 || lines > 3 || kind < 1 || kind > 3) return false;
  NumberFormatFields f;
  f.name = getName(p);
  std::memcpy(f.a4.data(), p + 16, 8);
  f.a2 = getByte(p, 25);
  f.a3 = getByte(p, 26);
  f.a23 = lines;
  f.a6 = kind;
  if (kind == 2) f.a7 = getInt(p, 32);
  // Elements of a8 and a12 beyond the lines in use are left as they were:
  // the caller's arrays hold only that many.
  f.a8 = out.a8;
  f.a12 = out.a12;
  for (int k = 0; k < 3; ++k) {
    const int at = 40 + 80 * k;
    if (k < lines) {
      f.a8[k] = getReal(p, at);
      f.a12[k] = getReal(p, at + 32);
    }
    f.a9[k] = getReal(p, at + 8);
    f.a13[k] = getReal(p, at + 16);
    f.a11[k] = getInt(p, at + 44);
    f.a5[k] = getByte(p, at + 48);
    f.a24[k] = kor::get<std::uint16_t>(p, at + 54);
    std::memcpy(f.a10[k].data(), p + at + 56, 8);
  }
  std::memcpy(f.a22.data(), p + 280, 8);
  f.a14 = kor::get<float>(p, 288);
  f.a25 = kor::get<float>(p, 292);
  f.a20 = getByte(p, 300);
  f.a18 = getByte(p, 301);
  f.a21 = getByte(p, 302);
  f.a17 = getByte(p, 303);
  f.a15 = getByte(p, 304);
  f.a16 = getInt(p, 308);
  std::memcpy(f.a19.data(), p + 320, 8);
  out = f;
  return true;
}

// ---- Frame --------------------------------------------------------------

void unpackFrame(const unsigned char (&image)[kFrameBytes], FrameFields& out) noexcept {
  const unsigned char* p = image;
  FrameFields f;
  f.name = getName(p);
  if (getByte(p, 17) == 1) {
    const std::int32_t sub = getByte(p, 22);
    f.a2 = sub;
    if (sub >= 1 && sub <= 3) {
      f.a3 = getByte(p, 32);
      f.a14 = getByte(p, 34);
      const double first = getReal(p, 40);
      const double second = getReal(p, 48);
      switch (getByte(p, 32)) {
        case 1: f.a4 = first; break;
        case 2: f.a5 = first; break;
        case 3: f.a8 = first; break;
        default: break;
      }
      switch (getByte(p, 33)) {
        case 1: f.a6 = second; break;
        case 2: f.a7 = second; break;
        case 3: f.a9 = second; break;
        default: break;
      }
      if (getByte(p, 35) == 1) f.a16 = getReal(p, 56);
    } else if (sub >= 4 && sub <= 7) {
      f.a15 = getReal(p, 24);
      f.a11 = getByte(p, 40);
      const double value = getReal(p, 56);
      switch (f.a11) {
        case 1: f.a12 = value; break;
        case 2: f.a13 = value; break;
        case 3: f.a10 = value; break;
        default: break;
      }
    }
  }
  out = f;
}

// ---- Family 5 -------------------------------------------------------------

void unpackFamily5(const unsigned char (&image)[kFamily5Bytes], Family5Fields& out) noexcept {
  const unsigned char* p = image;
  Family5Fields f;
  f.name = getName(p);
  f.a9 = getByte(p, 17);
  for (int k = 0; k < 2; ++k) {
    const int at = 216 + 48 * k;
    f.a7[k] = getReal(p, at);
    f.a8[k] = getReal(p, at + 8);
    f.a4[k] = getReal(p, at + 16);
    f.a5[k] = getByte(p, at + 25);
    f.a6[k] = getByte(p, at + 26);
    f.a2[k] = getInt(p, at + 28);
    f.a3[k] = getInt(p, at + 32);
  }
  out = f;
}

}  // namespace kor::desc
