// tctrpe and tctrpk: read the occurrences of one attribute of an annotation
// block, addressed by a path of description nodes, into a byte buffer.
#include <cstring>

#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "blockstore/description_calls.h"
#include "blockstore/description_path.h"
#include "common/common.h"
#include "host/modbase.h"
#include "blockstore/block_location.h"
#include "common/typed_values.h"

namespace {

// Turns a keyword, a node path and an attribute name into a list of occurrences, then copies their
// values back to back into the caller's buffer. Both entries run the same body, which checks the
// request, locates the item, walks the description once and then reads occurrence by occurrence.
// The type and the count are in and out: the read can replace the type, and the count is cut to
// what the walk found. Each value passes through the shared pending value, whose long text has to
// be released before the next one.
constexpr std::int32_t kBadRequest = 4;
constexpr std::int32_t kWalkFailed = 6;
constexpr std::int32_t kReadRefused = 8;
constexpr std::int32_t kItemMissing = 18;
constexpr std::int32_t kNoRoom = 3;
// Not a status, although it equals kBadRequest: it is the request code given to the walk.
constexpr std::int32_t kOneAttribute = 4;

// Width of a value of the type, 0 when the read decides it (texts of
// variable length), -1 for a code that is not a value type.
std::int32_t widthOf(std::int32_t type) {
  // Codes 11 to 90 are texts of 1 to 80 bytes, so 26 gives 16; above 90 the code is refused.
  switch (type) {
    case 1:
    case 2:
    case 4:
    case 8:
      return type;
    case 5:
      return 4;
    case 3:
    case 6:
    case 7:
    case 9:
    case 10:
      return -1;
    default:
      break;
  }
  if (type > 10 && type <= 90) return type - 10;
  if (type <= 0) return 0;
  return -1;
}

// The order of the checks decides which status is seen: keyword and type (4), then the item (18),
// then the path (6).
std::int32_t pathRead(const std::int32_t* element, const char* keyword, const char* nodes,
                      const std::int16_t* pathIn, const char* name, std::int32_t* type,
                      void* buf, const std::int32_t* size, std::int32_t* nb,
                      std::int32_t* status, std::int32_t* status2, std::size_t keywordLength,
                      std::size_t nodesLength, std::size_t nameLength, bool fullName) {
  kor::desc::loadBlockDescription();
  *status = 0;
  *status2 = 0;
  kor::path::Path path;
  const bool pathOk =
      kor::path::makePath(nodes, nodesLength, pathIn, name, nameLength, fullName, path);

  const std::int32_t code =
      kor::dataCodeIn(kor::kToleranceBlockKeywords, 9, keyword, keywordLength);
  if (code == 0) {
    *status = kBadRequest;
    return 1;
  }
  std::int32_t width = widthOf(*type);
  if (width < 0) {
    *status = kBadRequest;
    return 1;
  }
  *status = kItemMissing;
  std::int32_t address = 0;
  std::int32_t words = 0;
  // The status is already 18 here, so this return needs no assignment.
  if (adres1(element, &code, &address, &words) != 0 || address == 0) return 1;
  *status = 0;
  const std::int64_t base = kor::baseIndexOfAddress(address);

  kor::path::OccurrenceList list;
  if (!pathOk) {
    *status = kWalkFailed;
    return 1;
  }
  if (!list.reserve(*nb)) {
    *status = kWalkFailed;
    return 1;
  }
  // The walk addresses the block by its own keyword (TOLRBLOC included).
  char blockKeyword[8];
  // Blank-padded to eight characters with no terminator; a longer keyword is cut.
  std::memset(blockKeyword, ' ', 8);
  std::memcpy(blockKeyword, keyword, keywordLength < 8 ? keywordLength : 8);
  const kor::desc::WalkResult walk =
      kor::desc::walk(blockKeyword, base, kOneAttribute, path.levels, path.nodes[0], path.indices,
                      path.name, list.entries(), list.capacity());
  // Answer 1 passes whatever its status, answer 0 only with status 0.
  if (walk.answer != 1 && (walk.answer != 0 || walk.status != 0)) {
    *status = kWalkFailed;
    return 1;
  }
  // The walk may count more occurrences than the list has entries, and only the entries can be
  // read.
  std::int32_t found = walk.count < list.capacity() ? walk.count : list.capacity();
  if (found < 0) found = 0;
  // With 3 found, a request for 5 becomes 3, a request for 2 stays 2, and 0 or less takes all 3.
  if (*nb <= 0 || *nb > found) *nb = found;

  kor::PendingValue& pending = kor::pendingValue();
  auto* out = static_cast<char*>(buf);
  std::int32_t p = 1;
  for (std::int32_t j = 0; j < *nb; ++j) {
    // Cleared for each value, so that a handle released in the last round is not released again.
    pending = {};
    const kor::desc::ValueRead r = kor::desc::read(
        blockKeyword, base, list.entries()[j], *type,
        {&pending.byteValue, &pending.intValue, &pending.realValue, pending.value,
         pending.longTextBase, &pending.longTextHandle, &pending.longTextIndex});
    if (r.answer != 0 || r.status != 0) {
      if (pending.longTextHandle != 0) kor::desc::releaseLongText(&pending.longTextHandle);
      *status = kReadRefused;
      break;
    }
    // A negative type carries the text's length: -12 means 12 bytes. It also replaces the caller's
    // type, so the next read is asked with it.
    if (r.type < 0) {
      width = -r.type;
      *type = r.type;
    } else if (width == 0 && r.type > 10) {
      width = r.type - 10;  // a text whose length the description fixes
    }
    // p counts from 1, so the value ends at p + width - 1: with p = 9 and width 4 a size of 12 is
    // enough, 11 is not. The sum is 64-bit so that it cannot overflow.
    if (static_cast<std::int64_t>(p) + width - 1 > *size) {
      if (pending.longTextHandle != 0) kor::desc::releaseLongText(&pending.longTextHandle);
      *status2 = kNoRoom;
      break;
    }
    pending.kind = *type;
    pending.length = static_cast<std::int16_t>(width);
    std::int32_t codecStatus = 0;
    // Nothing else in the loop moves p, so the append has to leave it at the next free byte.
    const std::int32_t appended = kor::appendPendingValue(out, *size, &p, &codecStatus);
    if (pending.longTextHandle != 0) kor::desc::releaseLongText(&pending.longTextHandle);
    if (appended != 0) {
      *status = codecStatus != 0 ? codecStatus : kReadRefused;
      break;
    }
  }
  return (*status != 0 || *status2 != 0) ? 1 : 0;
}

}  // namespace

extern "C" KOR_API std::int32_t tctrpe(const std::int32_t* element, const char* keyword,
                               const char* nodes, const std::int16_t* path, const char* name,
                               std::int32_t* type, void* buf, const std::int32_t* size,
                               std::int32_t* nb, std::int32_t* status, std::int32_t* status2,
                               std::size_t keywordLength, std::size_t nodesLength,
                               std::size_t nameLength) KOR_ENTRY {
  // The last argument reaches only makePath; it is the one difference between the two entries.
  return pathRead(element, keyword, nodes, path, name, type, buf, size, nb, status, status2,
                  keywordLength, nodesLength, nameLength, false);
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tctrpk(const std::int32_t* element, const char* keyword,
                               const char* nodes, const std::int16_t* path, const char* name,
                               std::int32_t* type, void* buf, const std::int32_t* size,
                               std::int32_t* nb, std::int32_t* status, std::int32_t* status2,
                               std::size_t keywordLength, std::size_t nodesLength,
                               std::size_t nameLength) KOR_ENTRY {
  return pathRead(element, keyword, nodes, path, name, type, buf, size, nb, status, status2,
                  keywordLength, nodesLength, nameLength, true);
} KOR_ENTRY_END
