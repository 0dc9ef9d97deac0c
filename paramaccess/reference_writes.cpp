// tcbve4 and tcbve5: the reference lists LREELM of the text-line elements
// of an annotation's TXCTBLOC, written one reference at a time through the
// block rewriting. The kinds and the stored group counts say how many
// references each element takes.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "common/failure_report.h"
#include "paramaccess/located_read.h"
#include "paramaccess/paramaccess.h"
#include "paramaccess/field_dictionary.h"

namespace kor {
namespace {

using located::kByte;
using located::kShort;

constexpr std::int32_t kFailed = 152;
constexpr char kBlock[] = "TXCTBLOC";
constexpr std::int32_t kReferenceType = 2;

// Passes on the result of reportFailure, so readTable can return straight from it and its callers
// need only test for nonzero.
std::int32_t readFailed(std::int32_t* status, const char* field) {
  return reportFailure(status, kKeepStatus, std::string("ERREUR TCTLRP SUR ") + field,
                       kFamilyBlockStore, kFailed);
}

// The kinds and the stored group counts of the element's text-line elements.
struct Table {
  // The two lists are not parallel. Only group kinds take an entry of groups, in element order, so
  // for the kinds plain, group, plain, group the second element uses groups[0] and the fourth
  // groups[1].
  std::vector<double> kinds, groups;
};

std::int32_t readTable(std::int32_t element, Table& t, std::int32_t* status) {
  std::int32_t st = 0;
  // The reads below name the block but not the element, so the element's own block has to be
  // located first.
  if (locateBlockFor(kLocatedTxct, element, &st) != 0)
    return reportFailure(status, kKeepStatus, "ERREUR TCTLOC SUR TXCTBLOC", kFamilyBlockStore,
                         kFailed);
  double records = 0;
  if (located::readOne(kBlock, "LNLTAB", kShort, records) != 0)
    return readFailed(status, "LNLTAB");
  // The count arrives as a double. Zero or a negative value gives n = 0, and both lists are then
  // requested with no entries.
  const std::int32_t n = records > 0 ? static_cast<std::int32_t>(records) : 0;
  if (located::readValues(kBlock, "LTYELM", kByte, n, t.kinds) != 0)
    return readFailed(status, "LTYELM");
  if (located::readValues(kBlock, "LNBGRP", kByte, n, t.groups) != 0)
    return readFailed(status, "LNBGRP");
  // Takes the number of group counts actually read, not n.
  fieldPathRecord().occurrenceCount = static_cast<std::int32_t>(t.groups.size());
  return 0;
}

// One reference as occurrence `occurrence` of element `e`.
std::int32_t writeReference(std::int32_t element, std::int32_t occurrence, std::int32_t e,
                            std::int32_t row, std::int16_t reference, std::int32_t* status) {
  const std::int32_t type = kReferenceType;
  // The occurrence within the element comes first, then the element number; both count from 1.
  const std::int32_t noc[2] = {occurrence, e};
  std::int32_t count = 0;
  const std::int32_t result =
      tctmtx(&element, "LREELM", &type, noc, &row, &reference, &count, status);
  // Every rewrite may move the block.
  forgetLocatedBlock(kLocatedTxct);
  // The block's location has been dropped by now, so a failed write leaves no stale location
  // behind either.
  if (result != 0)
    return reportFailure(status, kKeepStatus, "ERREUR TCTMTX", kFamilyBlockStore, kFailed);
  return 0;
}

}  // namespace
}  // namespace kor

extern "C" KOR_API std::int32_t tcbve4(const std::int32_t* element, const char*, const std::int32_t*,
                               const std::int16_t* refs, const std::int32_t* row,
                               std::int32_t* status, std::size_t) KOR_ENTRY {
  using namespace kor;
  // This entry writes the references of the whole table in one call. It gets no length for refs,
  // so the caller must supply one reference per plain element plus the stored count for each group
  // element.
  resetFieldPath();
  *status = 0;
  Table t;
  // Both lists are copied into vectors before the first write, so the loop below doesn't depend on
  // a block that the rewriting may move.
  if (readTable(*element, t, status) != 0) return 1;
  // nextRef runs on across elements. For the kinds plain, group with count 3, plain, the first
  // element takes refs[0], the second refs[1] to refs[3] and the third refs[4].
  std::size_t nextGroup = 0, nextRef = 0;
  for (std::size_t e = 0; e < t.kinds.size(); ++e) {
    const auto kind = static_cast<std::uint32_t>(t.kinds[e]);
    std::int32_t g = 1;
    if (isTextLineGroupKind(kind)) {
      if (nextGroup >= t.groups.size()) break;  // no stored count left
      g = static_cast<std::int32_t>(t.groups[nextGroup++]);
    }
    // A stored count of 0 writes nothing and uses up no reference.
    for (std::int32_t k = 1; k <= g; ++k)
      if (writeReference(*element, k, static_cast<std::int32_t>(e + 1), *row, refs[nextRef++],
                         status) != 0)
        return 1;
  }
  return 0;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcbve5(const std::int32_t* element, const char* name,
                               const std::int32_t* nref, const std::int32_t* elem,
                               const std::int32_t* refs, std::int32_t* status,
                               std::size_t nameLength) KOR_ENTRY {
  using namespace kor;
  resetFieldPath();
  *status = 0;
  Table t;
  // The table is read before the name is checked, so an unreadable table is reported ahead of a
  // wrong field name.
  if (readTable(*element, t, status) != 0) return 1;
  if (located::nameOf(name, nameLength) != "LREELM")
    return reportFailure(status, kKeepStatus, "NOM ERRONE", kFamilyBlockStore, kFailed);
  int row = 0;
  // tcbve4 is handed the field's row by its caller; here it is looked up from the name.
  if (lookupField("LREELM", 6, &row, status) != 0) return 1;

  const std::int32_t e = *elem;
  // Must precede the indexing with e - 1 below. The message gives NBREF as 0 because no group
  // count has been worked out yet.
  if (e < 1 || e > static_cast<std::int32_t>(t.kinds.size()))
    return reportFailure(status, kKeepStatus, "DIM FAUSSE", kFamilyBlockStore, kFailed,
                         {errInt("DIMPAR", *nref), errInt("NBREF", 0)});
  // The element's group count: its stored LNBGRP for a group kind, one
  // reference for any other kind.
  std::int32_t g = 1;
  if (isTextLineGroupKind(static_cast<std::uint32_t>(t.kinds[e - 1]))) {
    // k counts the group kinds before element e, which is the index of its own count. With the
    // kinds group, plain, group and e = 3, k ends at 1 and groups[1] is used.
    std::size_t k = 0;
    for (std::int32_t before = 1; before < e; ++before)
      if (isTextLineGroupKind(static_cast<std::uint32_t>(t.kinds[before - 1]))) ++k;
    // Without a stored count the element takes 0 references, so only a call with *nref = 0 gets
    // past the next test, and it writes nothing.
    g = k < t.groups.size() ? static_cast<std::int32_t>(t.groups[k]) : 0;
  }
  // The number given must match exactly, and this is settled before the first write, so a mismatch
  // leaves the block as it was.
  if (*nref != g)
    return reportFailure(status, kKeepStatus, "DIM FAUSSE", kFamilyBlockStore, kFailed,
                         {errInt("DIMPAR", *nref), errInt("NBREF", g)});
  // The references come in as 32-bit values but are written as 16-bit ones; only the low half is
  // kept, so 70000 would be written as 4464.
  for (std::int32_t k = 1; k <= g; ++k)
    if (writeReference(*element, k, e, row, static_cast<std::int16_t>(refs[k - 1] & 0xFFFF),
                       status) != 0)
      return 1;
  return 0;
} KOR_ENTRY_END
