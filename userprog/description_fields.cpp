// Descriptions of the current standard created and read one argument per
// field: each entry converts between its arguments and the description's
// record image and hands the image to the description access, which stores
// or fetches it and turns angles between degrees and radians.
//
// The C shape: every argument by reference; the name is an 8-character text
// whose length follows all other arguments, then (number formats) the length
// of each value-line text. The 8-byte fields (a4, a19, a22 of a number
// format, a4 and a21 of a tolerance) are taken and given as 8 bytes of
// whatever the caller holds there.
#include <algorithm>
#include <cstring>

#include "common/common.h"
#include "common/entry.h"
#include "element/create/element_create.h"
#include "host/modbase.h"
#include "userprog/description_records.h"
#include "userprog/userprog.h"

namespace kor::userprog {
namespace {

constexpr std::int32_t kFrames = 1, kNumberFormats = 2, kGraphics = 3, kTolerances = 4, kFamily5 = 5;
constexpr std::int32_t kCreate = 1, kRead = 2;
constexpr std::int32_t kRefused = 1;  // the status of a refused argument or stored field
constexpr int kLargestRecord = desc::kNumberFormatBytes;

desc::Name nameOf(const char* name, std::size_t length) {
  desc::Name n;
  n.fill(' ');
  std::memcpy(n.data(), name, std::min<std::size_t>(length, n.size()));
  return n;
}

// The name argument rewritten from the record: its 8 characters, blanks
// after them when the caller's field is longer.
void giveName(const desc::Name& n, char* name, std::size_t length) {
  const std::size_t kept = std::min<std::size_t>(length, n.size());
  std::memcpy(name, n.data(), kept);
  if (length > kept) std::memset(name + kept, ' ', length - kept);
}

void take8(std::array<char, 8>& field, const void* from) { std::memcpy(field.data(), from, 8); }
void give8(const std::array<char, 8>& field, void* to) { std::memcpy(to, field.data(), 8); }

template <typename T, std::size_t N>
void takeArray(std::array<T, N>& field, const T* from, std::size_t count) {
  std::copy(from, from + std::min(count, N), field.begin());
}
template <typename T, std::size_t N>
void giveArray(const std::array<T, N>& field, T* to, std::size_t count) {
  std::copy(field.begin(), field.begin() + static_cast<std::ptrdiff_t>(std::min(count, N)), to);
}

// The image handed to or fetched from the description access.
std::int32_t store(std::int32_t family, const char* name, std::size_t nameLength, unsigned char* image,
                   std::int32_t* status) {
  const std::int32_t reserved = 0, mode = kCreate;
  return gybacd(&reserved, &family, name, &mode, image, status, nameLength) == 0 ? 0 : 1;
}
std::int32_t fetch(std::int32_t family, const char* name, std::size_t nameLength, unsigned char* image,
                   std::int32_t* status) {
  const std::int32_t reserved = 0, mode = kRead;
  return gybacd(&reserved, &family, name, &mode, image, status, nameLength) == 0 ? 0 : 1;
}

std::int32_t refused(std::int32_t* status) {
  *status = kRefused;
  return 1;
}

// The host's check before a graphic or tolerance is built: a failure (its
// status or its result) ends a graphic's call.
bool hostChecked(std::int32_t* status, void* a3, void* a4) {
  const std::int32_t result =
      giunum(status, static_cast<std::int32_t*>(a3), static_cast<std::int32_t*>(a4));
  if (result == 0 && *status == 0) return true;
  if (*status == 0) *status = result;
  return false;
}

// The value-line texts of a number format through the character-code
// conversion with each line's graphic: code 1 over the 24-character field
// when creating, code 3 over the 8 characters returned when reading. A
// failure is given the program-wide translation.
bool convertLineTexts(unsigned char* image, const desc::NumberFormatFields& f, bool creating,
                      std::int32_t* status) {
  for (int k = 0; k < f.a23; ++k) {
    char* text = reinterpret_cast<char*>(image) + 96 + 80 * k;
    const std::int32_t code = creating ? 1 : 3, count = creating ? 24 : 8;
    const std::int32_t graphic = f.a11[static_cast<std::size_t>(k)];
    char out[24];
    std::memcpy(out, text, static_cast<std::size_t>(count));
    std::int32_t outCount = 0, flag = 0, st = 0;
    const std::int32_t result = tcgitc(&code, &count, text, &graphic, &graphic, &outCount, out, &flag, &st,
                                       static_cast<std::size_t>(count), sizeof out);
    if (result != 0 || st != 0) {
      const std::int32_t failed = st != 0 ? st : result;
      std::int32_t message = 0, level = 0;
      gyuerr(&failed, &message, &level);
      *status = message != 0 ? message : failed;
      return false;
    }
    std::memcpy(text, out, static_cast<std::size_t>(count));
  }
  return true;
}

}  // namespace
}  // namespace kor::userprog

using namespace kor::userprog;
namespace desc = kor::desc;

extern "C" {

KOR_API std::int32_t tcucsg(const char* name, const double* a2, double* a3, double* a4, const double* a5,
                            const double* a6, const std::int32_t* a7, const double* a8, const double* a9,
                            const std::int32_t* a10, const std::int32_t* a11, const std::int32_t* a12,
                            std::int32_t* status, std::size_t nameLength) KOR_ENTRY {
  *status = 0;
  if (!hostChecked(status, a3, a4)) return 1;
  desc::GraphicFields f;
  f.name = nameOf(name, nameLength);
  f.a2 = *a2, f.a3 = *a3, f.a4 = *a4, f.a5 = *a5, f.a6 = *a6, f.a7 = *a7, f.a8 = *a8, f.a9 = *a9;
  f.a10 = *a10, f.a11 = *a11, f.a12 = *a12;
  unsigned char image[kLargestRecord];
  unsigned char (&graphic)[desc::kGraphicBytes] = *reinterpret_cast<unsigned char (*)[desc::kGraphicBytes]>(image);
  if (!desc::packGraphic(f, graphic)) return refused(status);
  return store(kGraphics, name, nameLength, image, status);
} KOR_ENTRY_END

KOR_API std::int32_t tculsg(char* name, double* a2, double* a3, double* a4, double* a5, double* a6,
                            std::int32_t* a7, double* a8, double* a9, std::int32_t* a10, std::int32_t* a11,
                            std::int32_t* a12, std::int32_t* status, std::size_t nameLength) KOR_ENTRY {
  *status = 0;
  if (!hostChecked(status, a3, a4)) return 1;
  unsigned char image[kLargestRecord] = {};
  if (fetch(kGraphics, name, nameLength, image, status) != 0) return 1;
  desc::GraphicFields f;
  if (!desc::unpackGraphic(*reinterpret_cast<unsigned char (*)[desc::kGraphicBytes]>(image), f))
    return refused(status);
  giveName(f.name, name, nameLength);
  // A kind-2 graphic holds no a4, a7 or a8: they read 0, never a value of
  // an earlier call.
  *a2 = f.a2, *a3 = f.a3, *a4 = f.a4, *a5 = f.a5, *a6 = f.a6, *a7 = f.a7, *a8 = f.a8, *a9 = f.a9;
  *a10 = f.a10, *a11 = f.a11, *a12 = f.a12;
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcucst(const char* name, std::int32_t* a2, std::int32_t* a3, void* a4, std::int32_t* a5,
                            std::int32_t* a6, std::int32_t* a7, std::int32_t* a8, double* a9, std::int32_t* a10,
                            std::int32_t* a11, std::int32_t* a12, std::int32_t* a13, double* a14, double* a15,
                            double* a16, double* a17, std::int32_t* a18, std::int32_t* a19, std::int32_t* a20,
                            void* a21, std::int32_t* status, std::size_t nameLength) KOR_ENTRY {
  *status = 0;
  // The host's check is made and its answer not looked at.
  std::int32_t check = 0;
  giunum(&check, a3, static_cast<std::int32_t*>(a4));
  desc::ToleranceFields f;
  f.name = nameOf(name, nameLength);
  f.a2 = *a2;
  takeArray(f.a3, a3, 2);
  take8(f.a4, a4);
  takeArray(f.a5, a5, 3);
  f.a6 = *a6, f.a7 = *a7, f.a8 = *a8, f.a9 = *a9, f.a10 = *a10, f.a11 = *a11, f.a12 = *a12, f.a13 = *a13;
  f.a14 = *a14, f.a15 = *a15, f.a16 = *a16, f.a17 = *a17, f.a18 = *a18, f.a19 = *a19, f.a20 = *a20;
  take8(f.a21, a21);
  unsigned char image[kLargestRecord];
  if (!desc::packTolerance(f, *reinterpret_cast<unsigned char (*)[desc::kToleranceBytes]>(image)))
    return refused(status);
  // The arguments take the values that were stored in their place.
  *a7 = f.a7, *a8 = f.a8, *a10 = f.a10, *a11 = f.a11, *a12 = f.a12, *a13 = f.a13, *a18 = f.a18;
  return store(kTolerances, name, nameLength, image, status);
} KOR_ENTRY_END

KOR_API std::int32_t tculst(char* name, std::int32_t* a2, std::int32_t* a3, void* a4, std::int32_t* a5,
                            std::int32_t* a6, std::int32_t* a7, std::int32_t* a8, double* a9, std::int32_t* a10,
                            std::int32_t* a11, std::int32_t* a12, std::int32_t* a13, double* a14, double* a15,
                            double* a16, double* a17, std::int32_t* a18, std::int32_t* a19, std::int32_t* a20,
                            void* a21, std::int32_t* status, std::size_t nameLength) KOR_ENTRY {
  *status = 0;
  unsigned char image[kLargestRecord] = {};
  if (fetch(kTolerances, name, nameLength, image, status) != 0) return 1;
  desc::ToleranceFields f;
  f.a19 = *a19;  // kept when the stored separator pattern is none of the known ones
  if (!desc::unpackTolerance(*reinterpret_cast<unsigned char (*)[desc::kToleranceBytes]>(image), f))
    return refused(status);
  giveName(f.name, name, nameLength);
  *a2 = f.a2;
  giveArray(f.a3, a3, 2);
  give8(f.a4, a4);
  giveArray(f.a5, a5, 3);
  *a6 = f.a6, *a7 = f.a7, *a8 = f.a8, *a9 = f.a9, *a10 = f.a10, *a11 = f.a11, *a12 = f.a12, *a13 = f.a13;
  *a14 = f.a14, *a15 = f.a15, *a16 = f.a16, *a17 = f.a17, *a18 = f.a18, *a19 = f.a19, *a20 = f.a20;
  give8(f.a21, a21);
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcucsf(const char* name, const std::int32_t* a2, const std::int32_t* a3, const void* a4,
                            const std::int32_t* a5, const std::int32_t* a6, const std::int32_t* a7,
                            const double* a8, const double* a9, const char* a10, const std::int32_t* a11,
                            const double* a12, const double* a13, const double* a14, const std::int32_t* a15,
                            const std::int32_t* a16, const std::int32_t* a17, const std::int32_t* a18,
                            const void* a19, const std::int32_t* a20, const std::int32_t* a21,
                            const void* a22, const std::int32_t* a23, const std::int32_t* a24,
                            const double* a25, std::int32_t* status, std::size_t nameLength,
                            std::size_t textLength) KOR_ENTRY {
  *status = 0;
  // More than three value lines would run past the record.
  const std::int32_t lines = *a23;
  if (lines < 1 || lines > 3) return refused(status);
  desc::NumberFormatFields f;
  f.name = nameOf(name, nameLength);
  f.a2 = *a2, f.a3 = *a3, f.a6 = *a6, f.a7 = *a7, f.a14 = *a14, f.a15 = *a15, f.a16 = *a16, f.a17 = *a17;
  f.a18 = *a18, f.a20 = *a20, f.a21 = *a21, f.a23 = lines, f.a25 = *a25;
  take8(f.a4, a4);
  take8(f.a19, a19);
  take8(f.a22, a22);
  takeArray(f.a5, a5, 3);
  takeArray(f.a8, a8, static_cast<std::size_t>(lines));
  takeArray(f.a9, a9, 3);
  takeArray(f.a11, a11, 3);
  takeArray(f.a12, a12, static_cast<std::size_t>(lines));
  takeArray(f.a13, a13, 3);
  takeArray(f.a24, a24, 3);
  for (std::size_t k = 0; k < 3; ++k) {
    f.a10[k].fill(' ');
    std::memcpy(f.a10[k].data(), a10 + k * textLength, std::min<std::size_t>(textLength, 8));
  }
  unsigned char image[kLargestRecord];
  if (!desc::packNumberFormat(f, *reinterpret_cast<unsigned char (*)[desc::kNumberFormatBytes]>(image)))
    return refused(status);
  if (!convertLineTexts(image, f, true, status)) return 1;
  return store(kNumberFormats, name, nameLength, image, status);
} KOR_ENTRY_END

KOR_API std::int32_t tculsf(char* name, std::int32_t* a2, std::int32_t* a3, void* a4, std::int32_t* a5,
                            std::int32_t* a6, std::int32_t* a7, double* a8, double* a9, char* a10,
                            std::int32_t* a11, double* a12, double* a13, double* a14, std::int32_t* a15,
                            std::int32_t* a16, std::int32_t* a17, std::int32_t* a18, void* a19,
                            std::int32_t* a20, std::int32_t* a21, void* a22, std::int32_t* a23,
                            std::int32_t* a24, double* a25, std::int32_t* status, std::size_t nameLength,
                            std::size_t textLength) KOR_ENTRY {
  *status = 0;
  unsigned char image[kLargestRecord] = {};
  if (fetch(kNumberFormats, name, nameLength, image, status) != 0) return 1;
  desc::NumberFormatFields f;
  if (!desc::unpackNumberFormat(*reinterpret_cast<unsigned char (*)[desc::kNumberFormatBytes]>(image), f))
    return refused(status);
  if (!convertLineTexts(image, f, false, status)) return 1;
  for (std::size_t k = 0; k < static_cast<std::size_t>(f.a23); ++k)
    std::memcpy(f.a10[k].data(), image + 96 + 80 * k, 8);
  giveName(f.name, name, nameLength);
  *a2 = f.a2, *a3 = f.a3, *a6 = f.a6, *a7 = f.a7, *a14 = f.a14, *a15 = f.a15, *a16 = f.a16, *a17 = f.a17;
  *a18 = f.a18, *a20 = f.a20, *a21 = f.a21, *a23 = f.a23, *a25 = f.a25;
  give8(f.a4, a4);
  give8(f.a19, a19);
  give8(f.a22, a22);
  giveArray(f.a5, a5, 3);
  giveArray(f.a8, a8, static_cast<std::size_t>(f.a23));
  giveArray(f.a9, a9, 3);
  giveArray(f.a11, a11, 3);
  giveArray(f.a12, a12, static_cast<std::size_t>(f.a23));
  giveArray(f.a13, a13, 3);
  giveArray(f.a24, a24, 3);
  for (std::size_t k = 0; k < 3; ++k) {
    char* to = a10 + k * textLength;
    std::memset(to, ' ', textLength);
    std::memcpy(to, f.a10[k].data(), std::min<std::size_t>(textLength, 8));
  }
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tculse(char* name, std::int32_t* a2, std::int32_t* a3, double* a4, double* a5, double* a6,
                            double* a7, double* a8, double* a9, double* a10, std::int32_t* a11, double* a12,
                            double* a13, std::int32_t* a14, double* a15, double* a16, std::int32_t* status,
                            std::size_t nameLength) KOR_ENTRY {
  *status = 0;
  unsigned char image[kLargestRecord] = {};
  if (fetch(kFrames, name, nameLength, image, status) != 0) return 1;
  desc::FrameFields f;
  desc::unpackFrame(*reinterpret_cast<unsigned char (*)[desc::kFrameBytes]>(image), f);
  giveName(f.name, name, nameLength);
  // The reals a call does not select read 0, never those of an earlier call.
  *a2 = f.a2, *a3 = f.a3, *a4 = f.a4, *a5 = f.a5, *a6 = f.a6, *a7 = f.a7, *a8 = f.a8, *a9 = f.a9;
  *a10 = f.a10, *a11 = f.a11, *a12 = f.a12, *a13 = f.a13, *a14 = f.a14, *a15 = f.a15, *a16 = f.a16;
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tculsm(char* name, std::int32_t* a2, std::int32_t* a3, double* a4, std::int32_t* a5,
                            std::int32_t* a6, double* a7, double* a8, std::int32_t* a9, std::int32_t* status,
                            std::size_t nameLength) KOR_ENTRY {
  *status = 0;
  unsigned char image[kLargestRecord] = {};
  if (fetch(kFamily5, name, nameLength, image, status) != 0) return 1;
  desc::Family5Fields f;
  desc::unpackFamily5(*reinterpret_cast<unsigned char (*)[desc::kFamily5Bytes]>(image), f);
  giveName(f.name, name, nameLength);
  giveArray(f.a2, a2, 2);
  giveArray(f.a3, a3, 2);
  giveArray(f.a4, a4, 2);
  giveArray(f.a5, a5, 2);
  giveArray(f.a6, a6, 2);
  giveArray(f.a7, a7, 2);
  giveArray(f.a8, a8, 2);
  *a9 = f.a9;
  return 0;
} KOR_ENTRY_END

}  // extern "C"
