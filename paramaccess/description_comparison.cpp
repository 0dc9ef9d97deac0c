// Comparison of a description image that a caller holds with a stored entry
// of the description dictionary, so that the caller can tell whether the
// description it would store already exists. Each family compares only the
// fields that mean something under the entry's own selectors; 8-byte reals
// are equal within 1e-15, 4-byte reals within 1e-6.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "common/entry.h"
#include "common/bytes.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "paramaccess/paramaccess.h"
#include "context/standards_table.h"
#include "paramaccess/field_dictionary.h"

namespace {

constexpr std::int32_t kFamily = kor::kFamilyBlockStore;
constexpr std::uint8_t kTrue = 255;
constexpr std::size_t kImageBytes = 328;
constexpr std::size_t kNameBytes = 16;

constexpr std::size_t kFrameBytes = 64;
constexpr std::size_t kNumberBytes = 328;
constexpr std::size_t kGraphicBytes = 80;
constexpr std::size_t kToleranceBytes = 312;

// Entry size and status byte offset of families 1 to 5.
constexpr std::size_t kEntryBytes[6] = {0, kFrameBytes, kNumberBytes, kGraphicBytes,
                                        kToleranceBytes, kToleranceBytes};
constexpr std::size_t kStatusOffset[6] = {0, 16, 24, 46, 16, 16};

constexpr double kReal64Tolerance = 1e-15;
constexpr float kReal32Tolerance = 1e-6f;

// Item counts that the entries can hold.
constexpr int kMaxNumberItems = 3;
constexpr int kMaxCompositeItems = 2;

// The two working copies of one comparison, each of its family's entry size
// (the largest is 328 bytes).
class Pair {
 public:
  Pair(const void* a, const void* b, std::size_t size) {
    std::memcpy(a_, a, size);
    std::memcpy(b_, b, size);
  }
  std::uint8_t byte(std::size_t at) const { return a_[at]; }
  std::int16_t int16(std::size_t at) const { return kor::get<std::int16_t>(a_, at); }
  bool bytes(std::size_t at) const { return a_[at] == b_[at]; }
  bool i16(std::size_t at) const { return kor::get<std::int16_t>(a_, at) == kor::get<std::int16_t>(b_, at); }
  bool i32(std::size_t at) const { return kor::get<std::int32_t>(a_, at) == kor::get<std::int32_t>(b_, at); }
  bool text(std::size_t at, std::size_t n) const { return std::memcmp(a_ + at, b_ + at, n) == 0; }
  bool f64(std::size_t at) const {
    return std::fabs(kor::get<double>(a_, at) - kor::get<double>(b_, at)) <= kReal64Tolerance;
  }
  bool f32(std::size_t at) const {
    const float d = kor::get<float>(a_, at) - kor::get<float>(b_, at);
    return std::fabs(d) <= kReal32Tolerance;
  }

 private:
  unsigned char a_[kImageBytes] = {};
  unsigned char b_[kImageBytes] = {};
};

bool framesEqual(const Pair& p) {
  if (!p.bytes(16) || !p.bytes(22)) return false;
  const std::uint8_t t = p.byte(22);
  if (t <= 3) {
    if (!p.f64(24) || !p.bytes(32) || !p.bytes(33)) return false;
    const std::uint8_t u = p.byte(32), w = p.byte(33);
    if ((t == 2 || t == 3) && !p.bytes(34)) return false;
    if (t == 2) {
      if (!p.bytes(35)) return false;
      const std::uint8_t v = p.byte(35);
      if ((v == 1 || v == 2) && !p.f64(56)) return false;
    }
    if (u >= 1 && u <= 4 && !p.f64(40)) return false;
    if (w >= 1 && w <= 3 && !p.f64(48)) return false;
    return true;
  }
  if (t == 7 && !p.f64(24)) return false;
  if (!p.f64(32) || !p.bytes(40)) return false;
  const std::uint8_t x = p.byte(40);
  if (x >= 1 && x <= 3 && !p.f64(56)) return false;
  if (t >= 8 && !p.f32(44)) return false;
  return true;
}

bool numberFormatsEqual(const Pair& p) {
  if (!p.f64(16) || !p.bytes(24) || !p.bytes(25) || !p.bytes(26) || !p.bytes(28) || !p.bytes(29))
    return false;
  if (p.byte(29) == 2 && !p.i32(32)) return false;
  // The entry holds three items; a larger count compares those three.
  const int n = p.byte(28) < kMaxNumberItems ? p.byte(28) : kMaxNumberItems;
  for (int i = 0; i < n; ++i) {
    const std::size_t at = 40 + 80 * static_cast<std::size_t>(i);
    if (!p.f64(at) || !p.f64(at + 8) || !p.f64(at + 16) || !p.f64(at + 32) || !p.i32(at + 44) ||
        !p.bytes(at + 48) || !p.i16(at + 54) || !p.text(at + 56, 8) || !p.text(at + 64, 8) ||
        !p.text(at + 72, 8))
      return false;
  }
  if (!p.f64(280) || !p.f32(288) || !p.f32(292) || !p.bytes(300) || !p.bytes(301) || !p.bytes(303))
    return false;
  if (p.byte(303) == 2 && (!p.bytes(302) || !p.f64(320))) return false;
  if (!p.bytes(304) || !p.bytes(305)) return false;
  if (p.byte(305) == 1 && !p.i32(308)) return false;
  return true;
}

bool graphicsEqual(const Pair& p) {
  if (!p.bytes(40) || !p.bytes(41) || !p.bytes(47) || !p.text(16, 8) || !p.f64(24) || !p.f64(32) ||
      !p.bytes(46))
    return false;
  const std::uint8_t m = p.byte(47);
  if (m == 1) {
    if (!p.f64(48) || !p.bytes(56)) return false;
    const std::uint8_t r = p.byte(56);
    if (r == 1 && !p.f64(64)) return false;
    if (r == 3 && !p.f64(72)) return false;
  } else if (m == 2) {
    if (!p.f64(48) || !p.f64(56) || !p.f64(64) || !p.f64(72)) return false;
  }
  return true;
}

bool simpleTolerancesEqual(const Pair& p) {
  if (!p.bytes(22) || !p.bytes(23)) return false;
  for (std::size_t at : {24, 32, 40, 48, 56})
    if (!p.f64(at)) return false;
  if (!p.bytes(69) || !p.bytes(70) || !p.bytes(72)) return false;
  for (std::size_t j = 1; j <= 2; ++j) {
    if (!p.bytes(44 + 36 * j)) return false;
    if (p.byte(44 + 36 * j) == 2 && !p.i32(48 + 36 * j)) return false;
  }
  const std::uint8_t t = p.byte(22), v = p.byte(23);
  if (t <= 2) {
    if (!p.f64(152)) return false;
    for (std::size_t at : {176, 177, 180, 181, 182, 183})
      if (!p.bytes(at)) return false;
  } else {
    if (!p.bytes(164)) return false;
    if (p.byte(164) == 1 && !p.i32(160)) return false;
    if (!p.f64(152)) return false;
  }
  if (v == 1) {
    if (!p.f64(184)) return false;
    for (std::size_t j = 1; j <= 3; ++j) {
      if (!p.bytes(152 + 40 * j)) return false;
      if (p.byte(152 + 40 * j) == 2 && !p.i32(160 + 40 * j)) return false;
    }
  } else if (v == 2) {
    if (!p.bytes(184) || !p.bytes(185)) return false;
  }
  return true;
}

bool tolerancesEqual(const Pair& p) {
  if (!p.bytes(16) || !p.bytes(17)) return false;
  const std::uint8_t k = p.byte(17);
  if (k == 1) return simpleTolerancesEqual(p);
  if (k != 2) return true;
  if (!p.i16(22)) return false;
  const std::int16_t stored = p.int16(22);
  const int n = stored < 0 ? 0 : (stored > kMaxCompositeItems ? kMaxCompositeItems : stored);
  for (int i = 0; i < n; ++i) {
    const std::size_t at = 216 + 48 * static_cast<std::size_t>(i);
    if (!p.f64(at) || !p.f64(at + 8) || !p.f64(at + 16) || !p.bytes(at + 25) || !p.bytes(at + 26) ||
        !p.i32(at + 28) || !p.bytes(at + 27))
      return false;
    if (p.byte(at + 27) == 1 && !p.i32(at + 32)) return false;
  }
  return true;
}

void answer(std::uint8_t* equal, bool same) { *equal = same ? kTrue : 0; }

bool compareFamily(std::int32_t family, const unsigned char* a, const unsigned char* b) {
  const Pair p(a, b, kEntryBytes[family]);
  switch (family) {
    case 1: return framesEqual(p);
    case 2: return numberFormatsEqual(p);
    case 3: return graphicsEqual(p);
    default: return tolerancesEqual(p);
  }
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcbibe(const void* image1, const void* image2, std::uint8_t* equal) KOR_ENTRY {
  answer(equal, compareFamily(1, static_cast<const unsigned char*>(image1),
                              static_cast<const unsigned char*>(image2)));
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcbibn(const void* image1, const void* image2, std::uint8_t* equal) KOR_ENTRY {
  answer(equal, compareFamily(2, static_cast<const unsigned char*>(image1),
                              static_cast<const unsigned char*>(image2)));
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcbibg(const void* image1, const void* image2, std::uint8_t* equal) KOR_ENTRY {
  answer(equal, compareFamily(3, static_cast<const unsigned char*>(image1),
                              static_cast<const unsigned char*>(image2)));
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcbibz(const void* image1, const void* image2, std::uint8_t* equal) KOR_ENTRY {
  answer(equal, compareFamily(4, static_cast<const unsigned char*>(image1),
                              static_cast<const unsigned char*>(image2)));
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcbibt(const std::int32_t* family, const void* image, const std::int32_t* number,
                    char* name, std::int32_t* flag, std::uint8_t* equal, std::int32_t* status,
                    std::size_t nameLength) KOR_ENTRY {
  kor::resetFieldPath();
  *status = 0;
  unsigned char caller[kImageBytes] = {};
  unsigned char stored[kImageBytes] = {};
  std::memcpy(caller, image, kImageBytes);
  const std::int32_t f = *family;
  if (f < 1 || f > 5)
    return kor::reportFailure(status, kor::kKeepStatus, "TYPE DE DESCRIPTION INCORRECT", kFamily, 23,
                              {kor::errInt("TYPDES", f)});
  const kor::ctx::DescriptionTable table = kor::ctx::descriptionTable(f == 5 ? 4 : f);
  const std::int32_t n = *number;
  if (n < 1 || n > table.count)
    return kor::reportFailure(status, kor::kKeepStatus, "DESCRIPTION INEXISTANTE", kFamily, 20,
                              {kor::errInt("NUMDES", n)});
  const std::size_t size = kEntryBytes[f];
  std::memcpy(stored, table.entry(n), size);
  std::memcpy(name, stored, nameLength < kNameBytes ? nameLength : kNameBytes);
  if (nameLength > kNameBytes) std::memset(name + kNameBytes, ' ', nameLength - kNameBytes);

  const std::size_t at = kStatusOffset[f];
  const std::uint8_t s = stored[at];
  if ((s & 0x80) == 0) {
    *flag = (s & 0x40) != 0 ? 1 : 2;
    caller[at] |= 0x40;
    stored[at] |= 0x40;
  } else {
    *flag = 2;
  }
  if (std::memcmp(caller + kNameBytes, stored + kNameBytes, size - kNameBytes) == 0)
    answer(equal, true);
  else
    answer(equal, compareFamily(f, caller, stored));
  return 0;
} KOR_ENTRY_END

}  // extern "C"
