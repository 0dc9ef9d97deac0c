// Adding a named entry to one family of the description dictionary: its
// counter is raised and the new entry's name stored in a copy of the
// dictionary's image, which then replaces the description area. A failure
// before the copy leaves the dictionary as it was.
#include <cstring>
#include <string_view>
#include <vector>

#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "common/fixed_text.h"
#include "host/modacc.h"
#include "host/syrcom.h"
#include "blockstore/standards_loading.h"
#include "context/standards_table.h"

namespace {

constexpr std::int32_t kNotFound = 6;
constexpr std::int32_t kNotStored = 7;
constexpr std::int32_t kNotRead = 8;
constexpr std::int32_t kNameTaken = 12;
constexpr std::int32_t kListCapacity = 128;

struct Family {
  const char* entry;
  const char* header;
  const char* counter;
  const char* name;
};
constexpr Family kFamilies[5] = {
    {"FRAMEDES", "FRMHEADR", "NBFRAM  ", "ENMENC  "},
    {"NUMERDES", "NUMHEADR", "NBNUMR  ", "FNMVAL  "},
    {"GRPHIDES", "GRAPHDES", "NBGRAP  ", "GNMGRC  "},
    {"TOLERDES", "TOLRHEAD", "NBTOLR  ", "TNMTOL  "},
    {"ARRAYDES", "ARRHEADR", "NBARRA  ", "CNMCOO  "},
};

// Work areas handed out by the description access, given back on every exit.
struct Areas {
  std::int32_t handles[2] = {0, 0};
  ~Areas() {
    for (std::int32_t& h : handles) {
      if (h != 0) dtadetes(&h);
      h = 0;
    }
  }
};

struct Walk {
  std::int32_t answer = 0, flag = 0, count = 0, status = 0;
};

Walk walk(const void* image, std::int32_t levels, const char* nodes, const std::int32_t* indices,
          const char* name, std::uint64_t* list, std::int32_t capacity) {
  Walk w;
  const std::int32_t mode = 4;
  std::int32_t further = 0;
  w.answer = dtatrv("DESCRIPT", image, &mode, &levels, nodes, indices, name, list, &capacity, &w.flag, &w.count,
                    &further, &w.status, 8, 8, 8);
  return w;
}

bool readInt(const void* image, std::uint64_t descriptor, std::int32_t* value) {
  const std::int32_t mode = 2;
  std::int32_t type = 4, status = 0, longHandle = 0;
  std::uint8_t byteOut = 0;
  double real = 0;
  char text[80], longBase[1] = {' '};
  std::int64_t longPosition = 0;
  const std::int32_t answer = dtalco("DESCRIPT", image, &descriptor, &mode, &type, "        ", &byteOut, value,
                                     &real, text, longBase, &longHandle, &longPosition, &status, 8, 8, 80, 1);
  if (longHandle != 0) dtadetes(&longHandle);
  return answer == 0 && status == 0;
}

bool readName(const void* image, std::uint64_t descriptor, char* name) {
  const std::int32_t mode = 2;
  std::int32_t type = 26, status = 0, longHandle = 0, value = 0;
  std::uint8_t byteOut = 0;
  double real = 0;
  char text[80], longBase[1] = {' '};
  std::int64_t longPosition = 0;
  const std::int32_t answer = dtalco("DESCRIPT", image, &descriptor, &mode, &type, "        ", &byteOut, &value,
                                     &real, text, longBase, &longHandle, &longPosition, &status, 8, 8, 80, 1);
  if (longHandle != 0) dtadetes(&longHandle);
  std::memcpy(name, text, 16);
  return answer == 0 && status == 0;
}

struct Stored {
  bool ok = false;
  std::int32_t handle = 0;
  std::int64_t offset = 0;
  std::int32_t newSize = 0;
  bool resized = false;
};

Stored store(void* image, const std::uint64_t* descriptors, const std::uint64_t* values, std::int32_t words) {
  Stored s;
  std::int32_t resized = 0, status = 0, out1 = 0, out2 = 0;
  const std::int32_t one = 1;
  const std::int32_t answer = dtamod("DESCRIPT", image, descriptors, values, &words, &resized, &one, &one, &status,
                                     &out1, &out2, &s.handle, &s.offset, &s.newSize, 8);
  s.ok = answer == 0 && status == 0;
  s.resized = resized != 0;
  return s;
}

}  // namespace

extern "C" KOR_API std::int32_t tctced(const std::int32_t* family, const char* name, std::int32_t* entry,
                               std::int32_t* status, std::int32_t* status2, std::size_t nameLength) KOR_ENTRY {
  std::int32_t loadStatus = 0;
  maodld2("MAOGRPT", "S9S2SE  ", &loadStatus, 7, 8);
  *status = 0;
  *status2 = 0;
  auto fail = [&](std::int32_t code) {
    *status = code;
    return 1;
  };
  // The family indexes the node tables: anything outside 1..5 is refused.
  if (*family < 1 || *family > 5) return fail(kNotFound);
  const Family& f = kFamilies[*family - 1];
  char key[16];
  kor::copyFixed(key, 16, std::string_view(name, nameLength));

  const std::int64_t d = kor::get<std::int64_t>(syrcom::gesvir, kor::kGesvirDescriptionsIndex);
  if (kor::get<std::int32_t>(syrcom::gesvir, kor::kGesvirDescriptionsHandle) == 0 || d < 0 ||
      d >= static_cast<std::int64_t>(syrcom::kDataWords))
    return fail(kNotFound);
  std::uint64_t* image = syrcom::data + d;

  // The family's counter and its value n.
  std::uint64_t counter = 0;
  const std::int32_t noIndex = 0;
  Walk w = walk(image, 0, "        ", &noIndex, f.counter, &counter, 1);
  if (w.answer != 0 || w.status != 0 || w.count != 1) return fail(kNotFound);
  std::int32_t n = 0;
  if (!readInt(image, counter, &n) || n < 0) return fail(kNotRead);

  Areas areas;
  if (n > 0) {
    std::vector<std::uint64_t> list(kListCapacity);
    const std::int32_t all = -1;
    w = walk(image, 1, f.entry, &all, f.name, list.data(), kListCapacity);
    if (w.answer == 1 && w.count > kListCapacity) {
      list.assign(static_cast<std::size_t>(w.count), 0);
      w = walk(image, 1, f.entry, &all, f.name, list.data(), static_cast<std::int32_t>(list.size()));
    }
    if (w.answer != 0 || w.status != 0) return fail(kNotFound);
    if (w.flag != 0) return fail(kNameTaken);
    for (std::int32_t i = 0; i < w.count; ++i) {
      char stored[16];
      if (!readName(image, list[static_cast<std::size_t>(i)], stored)) return fail(kNotRead);
      if (std::memcmp(stored, key, 16) == 0) return fail(kNameTaken);
    }
  }

  // The counter is raised in a copy of the image; the dictionary itself is
  // only replaced once the name is stored too.
  const std::int32_t next = n + 1;
  const std::uint64_t raised = static_cast<std::uint32_t>(next);
  Stored counted = store(image, &counter, &raised, 1);
  areas.handles[0] = counted.handle;
  if (!counted.ok) return fail(kNotStored);
  std::uint64_t* work = image;
  std::int64_t bytes = 8 * static_cast<std::int64_t>(kor::get<std::int32_t>(syrcom::gesvir,
                                                                           kor::kGesvirDescriptionsSize));
  if (counted.resized) {
    work = image + counted.offset;
    bytes = counted.newSize;
  }
  // Put back a counter that was raised in place if the name cannot follow.
  auto undo = [&](std::int32_t code) {
    if (!counted.resized) {
      const std::uint64_t old = static_cast<std::uint32_t>(n);
      store(image, &counter, &old, 1);
    }
    return fail(code);
  };

  const char levels[16] = {f.entry[0], f.entry[1], f.entry[2], f.entry[3], f.entry[4], f.entry[5], f.entry[6],
                           f.entry[7], f.header[0], f.header[1], f.header[2], f.header[3], f.header[4],
                           f.header[5], f.header[6], f.header[7]};
  const std::int32_t indices[2] = {next, 1};
  std::uint64_t nameDescriptor = 0;
  w = walk(work, 2, levels, indices, f.name, &nameDescriptor, 1);
  if (w.answer != 0 || w.status != 0 || w.count != 1) return undo(kNotFound);
  std::uint64_t nameWords[2];
  std::memcpy(nameWords, key, 16);
  Stored named = store(work, &nameDescriptor, nameWords, 2);
  areas.handles[1] = named.handle;
  if (!named.ok) return undo(kNotStored);
  if (named.resized) {
    work += named.offset;
    bytes = named.newSize;
  }

  const std::int32_t two = 2;
  const std::int32_t length = static_cast<std::int32_t>(bytes);
  if (work != image && tctcop(&two, work, &length, status2) != 0) {
    if (*status2 == 0) *status2 = 1;
    return undo(0);
  }
  *entry = next;
  return 0;
} KOR_ENTRY_END
