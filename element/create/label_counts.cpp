// Member counts of a group (LNBGRP) and the size of the text-line table
// (LNLTAB): read, raise by one, or write.
#include <cstdint>

#include "common/entry.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "paramaccess/paramaccess.h"

namespace {

using kor::element::calleeFailed;
using kor::element::failAt;

// Exits in chain order: the write, then the read.
constexpr std::int32_t kChain[] = {82, 81};
// Indexes into kChain, so the order has to stay write, then read.
enum Exit : std::size_t { kWrite, kRead };

constexpr std::int32_t kInteger = 4;
constexpr std::size_t kNameLength = 6;

enum Selector { kReadOnly = 1, kRaise = 2, kWriteOnly = 3 };

// COUNT runs both ways: an input for kWriteOnly, an output for the other two selectors. It is
// changed in place, which is why it cannot be const here.
std::int32_t groupCount(Selector selector, const std::int32_t* element, const std::int32_t* group,
                        std::int32_t* count, std::int32_t* status) {
  *status = 0;
  const std::int32_t one = 1;
  // Writing a given count needs no earlier value, so it skips both the read and the increment.
  if (selector != kWriteOnly) {
    if (calleeFailed(tcbrue(element, "LNBGRP", &kInteger, &one, group, count, status, kNameLength),
                     status))
      return failAt(status, kChain, kRead);
    // Leaves before the increment, so a plain read hands back the stored number.
    if (selector == kReadOnly) return 0;
    *count += 1;
  }
  // Shared by raising and writing. A stored 4 that is raised is written as 5, and the caller also
  // gets 5. If the write fails, COUNT already holds the raised number.
  if (calleeFailed(tcbmue(element, "LNBGRP", &kInteger, &one, group, count, status, kNameLength),
                   status))
    return failAt(status, kChain, kWrite);
  return 0;
}

// Reads first whatever the selector, and anything but kReadOnly goes on to raise. It has no
// write-only path, so callers pass just kReadOnly or kRaise.
std::int32_t tableSize(Selector selector, const std::int32_t* element, std::int32_t* count,
                       std::int32_t* status) {
  *status = 0;
  const std::int32_t one = 1;
  // Filled by both table accesses but not consulted; success is judged by calleeFailed alone.
  std::int32_t delivered = 0;
  if (calleeFailed(tcbrte(element, "LNLTAB", &kInteger, &one, count, &delivered, status,
                          kNameLength),
                   status))
    return failAt(status, kChain, kRead);
  if (selector == kReadOnly) return 0;
  *count += 1;
  // The size is a single value of the element, hence the access without a record number that
  // groupCount needs for its group.
  if (calleeFailed(tcbmte(element, "LNLTAB", &kInteger, &one, count, &delivered, status,
                          kNameLength),
                   status))
    return failAt(status, kChain, kWrite);
  return 0;
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcgjlg(const std::int32_t* element, const std::int32_t* group, std::int32_t* count,
                    std::int32_t* status) KOR_ENTRY {
  return groupCount(kReadOnly, element, group, count, status);
} KOR_ENTRY_END
KOR_API std::int32_t tcgjig(const std::int32_t* element, const std::int32_t* group, std::int32_t* count,
                    std::int32_t* status) KOR_ENTRY {
  // Only the count changes: the new member's own LREELM entry has to be written separately.
  return groupCount(kRaise, element, group, count, status);
} KOR_ENTRY_END
KOR_API std::int32_t tcgjeg(const std::int32_t* element, const std::int32_t* group,
                    const std::int32_t* count, std::int32_t* status) KOR_ENTRY {
  // A local copy, because groupCount takes a pointer it may write through while the caller's count
  // is const.
  std::int32_t given = *count;
  return groupCount(kWriteOnly, element, group, &given, status);
} KOR_ENTRY_END
KOR_API std::int32_t tcgjll(const std::int32_t* element, std::int32_t* count, std::int32_t* status) KOR_ENTRY {
  // walkLeaves in the item renumbering takes its number of rows from here.
  return tableSize(kReadOnly, element, count, status);
} KOR_ENTRY_END
KOR_API std::int32_t tcgjil(const std::int32_t* element, std::int32_t* count, std::int32_t* status) KOR_ENTRY {
  return tableSize(kRaise, element, count, status);
} KOR_ENTRY_END

}  // extern "C"
