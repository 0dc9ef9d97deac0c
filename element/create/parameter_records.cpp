// The parameter records of an annotation's REPRBLOC: the logical records
// (LNBPOL; LNUPAL the parameter group used, and for types 3 and 4 the text
// or value named, LNUTXT of the block LTYSTX tells) and the geometric ones
// (LNBPOP; LNUPAG). A record that goes takes its parameter group out of the
// holder's parameter list when no other record of the system still uses it,
// and every group number above it moves down by one.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/entry.h"
#include "common/work_area.h"
#include "element/create/element_create.h"
#include "element/create/element_field_reads.h"
#include "element/create/failure_chain.h"
#include "element/create/restore_guard.h"
#include "element/properties/element_properties.h"
#include "geometry/geometry.h"
#include "host/modbase.h"
#include "paramaccess/paramaccess.h"

namespace {

using kor::element::calleeFailed;
using kor::element::failAt;
using kor::element::readElementIntegers;
using kor::element::RestoreGuard;
using kor::element::writeElementIntegers;

constexpr std::int32_t kInteger = 4;

// One record list: its count and group-number array names, its tcbdix
// indicator.
struct RecordList {
  const char* count;
  const char* group;
  std::int32_t indicator;
};
constexpr RecordList kLogical = {"LNBPOL", "LNUPAL", 7};
constexpr RecordList kGeometric = {"LNBPOP", "LNUPAG", 8};
constexpr const RecordList* kBothLists[] = {&kLogical, &kGeometric};

// Positions taken out of a parameter list by tcgiki since load: a caller
// that guards a run of removals learns from it that the list changed.
long removedPositions = 0;

// tcgip1's and tcgirp's one exit.
constexpr std::int32_t kRecordChain[] = {31};
// tcgiki's chain.
constexpr std::int32_t kRemovalChain[] = {31, 130, 51, 52, 131, 125};
enum RemovalExit { kGroupRead, kStep, kArrays, kUnused, kService, kAllocation };

// One value of NAME of record INDEX.
bool readOfRecord(const std::int32_t* element, const char* name, std::int32_t index, std::int32_t* value,
                  std::int32_t* status) {
  *value = 0;
  return kor::element::readItemField(element, name, kInteger, 1, &index, value, status);
}

// Whether the record of LTYSTX TEXTCLASS belongs to the block INDBLC names:
// 5 and 6 the value block (2), up to 4 the text block (1).
bool ofBlock(std::int32_t textClass, std::int32_t block) {
  if (block == 2) return textClass == 5 || textClass == 6;
  return block == 1 && textClass <= 4;
}

// The group numbers of one record list of one member.
struct MemberList {
  std::int32_t member = 0;
  const RecordList* list = nullptr;
  std::vector<std::int32_t> groups;
};

}  // namespace

extern "C" {

KOR_API std::int32_t tcgirp(const std::int32_t* element, const std::int32_t* number, const std::int32_t* block,
                            std::int32_t* index, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  *index = 0;
  std::int32_t records = 0;
  if (!readElementIntegers(element, kLogical.count, 1, &records, status)) return failAt(status, kRecordChain, 0);
  for (std::int32_t i = 1; i <= records; ++i) {
    std::int32_t type = 0, named = 0, textClass = 0;
    if (!readOfRecord(element, "LNTYPO", i, &type, status)) return failAt(status, kRecordChain, 0);
    if (type != 3 && type != 4) continue;
    if (!readOfRecord(element, "LNUTXT", i, &named, status) ||
        !readOfRecord(element, "LTYSTX", i, &textClass, status))
      return failAt(status, kRecordChain, 0);
    const bool valueRecord = textClass == 5 || textClass == 6;
    if (named == *number && ((*block == 2 && valueRecord) || (*block == 1 && !valueRecord))) {
      *index = i;
      return 0;
    }
  }
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcgip1(const std::int32_t* element, const std::int32_t* number, const std::int32_t* block,
                            std::int32_t* status) KOR_ENTRY {
  *status = 0;
  // A failure puts the element's records back as they were when the
  // holder's parameter list last changed: a position that left the list
  // cannot be put back, so the records that follow it stay.
  std::optional<RestoreGuard> guard;
  guard.emplace(*element);
  std::int32_t records = 0;
  if (!readElementIntegers(element, kLogical.count, 1, &records, status)) return failAt(status, kRecordChain, 0);
  std::int32_t shift = 0;
  for (std::int32_t k = 1; k <= records; ++k) {
    const std::int32_t i = k + shift;
    std::int32_t type = 0, named = 0, textClass = 0;
    if (!readOfRecord(element, "LNTYPO", i, &type, status)) return failAt(status, kRecordChain, 0);
    if (type != 3 && type != 4) continue;
    if (!readOfRecord(element, "LNUTXT", i, &named, status)) return failAt(status, kRecordChain, 0);
    if (named < *number) continue;
    if (!readOfRecord(element, "LTYSTX", i, &textClass, status)) return failAt(status, kRecordChain, 0);
    if (!ofBlock(textClass, *block)) continue;
    if (named == *number) {
      const long removedBefore = removedPositions;
      const std::int32_t kind = 5, unused = 0;
      if (calleeFailed(tcgiki(element, &kind, &unused, &i, status), status))
        return failAt(status, kRecordChain, 0);
      --shift;
      if (removedPositions != removedBefore) {
        guard->keep();
        guard.emplace(*element);
      }
    } else {
      const std::int32_t lowered = named - 1;
      if (!kor::element::writeItemField(element, "LNUTXT", kInteger, 1, &i, &lowered, status))
        return failAt(status, kRecordChain, 0);
    }
  }
  return guard->keep(0);
} KOR_ENTRY_END

KOR_API std::int32_t tcgiki(const std::int32_t* element, const std::int32_t* kind, const std::int32_t* unused,
                            const std::int32_t* index, std::int32_t* status) KOR_ENTRY {
  (void)unused;
  *status = 0;
  static std::int32_t keptMembers[10];
  if (*kind < 1 || *kind > 5) return failAt(status, kRemovalChain, kGroupRead);
  const RecordList& own = (*kind == 1 || *kind == 5) ? kLogical : kGeometric;

  // 1. The record's group: the record must be one the element holds.
  std::int32_t records = 0, group = 0;
  if (!readElementIntegers(element, own.count, 1, &records, status) || *index < 1 || *index > records ||
      !readOfRecord(element, own.group, *index, &group, status))
    return failAt(status, kRemovalChain, kGroupRead);

  // 2. The list holder and the members whose records share its groups.
  std::int32_t holder = *element;
  std::vector<std::int32_t> members;
  std::int32_t type = 0, subtype = 0;
  std::uint8_t systemKind = 0;
  const std::int32_t search = 5;
  if (calleeFailed(tcbtst(element, &search, &type, &subtype, &systemKind, status), status))
    return failAt(status, kRemovalChain, kService);
  kor::WorkArea memberList(keptMembers, 10, kor::WorkArea::kWords32);
  if (systemKind & 1) {
    std::int32_t answer = 0, head = 0, ownEntries = 0;
    if (calleeFailed(tcbgis(element, &answer, &head, status), status) || lectp0(element, &ownEntries) != 0)
      return failAt(status, kRemovalChain, kService);
    if (ownEntries == 0 && answer == 2) holder = head;
    std::int32_t m = 0;
    if (!readElementIntegers(&holder, "LNCSYS", 1, &m, status) || m < 0)
      return failAt(status, kRemovalChain, kService);
    if (!memberList.reserve(m)) return failAt(status, kRemovalChain, kAllocation);
    std::int32_t listed = 0;
    if (m > 0 && calleeFailed(tcglsn(&holder, &listed, memberList.as<std::int32_t>(), status), status))
      return failAt(status, kRemovalChain, kStep);
    members.assign(memberList.as<std::int32_t>(), memberList.as<std::int32_t>() + m);
  }
  // The element's own records always take part, whatever the member count.
  members.push_back(*element);
  std::vector<std::int32_t> distinct;
  for (std::int32_t m : members)
    if (std::find(distinct.begin(), distinct.end(), m) == distinct.end()) distinct.push_back(m);

  // 3. Every group-number array of every member, and whether another
  // record uses the group.
  std::vector<MemberList> arrays;
  bool otherUse = false;
  if (group > 0) {
    for (std::int32_t m : distinct) {
      for (const RecordList* list : kBothLists) {
        std::int32_t count = 0;
        if (!readElementIntegers(&m, list->count, 1, &count, status) || count < 0)
          return failAt(status, kRemovalChain, kArrays);
        MemberList entry{m, list, std::vector<std::int32_t>(static_cast<std::size_t>(count))};
        if (!readElementIntegers(&m, list->group, count, entry.groups.data(), status))
          return failAt(status, kRemovalChain, kArrays);
        for (std::int32_t r = 1; r <= count && !otherUse; ++r)
          if (entry.groups[r - 1] == group && !(m == *element && list == &own && r == *index)) otherUse = true;
        arrays.push_back(std::move(entry));
      }
    }
  }
  const bool groupGoes = group > 0 && !otherUse;

  // 4a. The group's positions in the holder's list, every one found.
  std::vector<std::int32_t> positions;
  if (groupGoes) {
    std::int32_t c = 0;
    if (lectp0(&holder, &c) != 0) return failAt(status, kRemovalChain, kStep);
    std::vector<std::int32_t> parameters(static_cast<std::size_t>(std::max(c, 1)));
    std::int32_t n = 0;
    if (calleeFailed(tcginp(&holder, &group, &n, parameters.data(), status), status) || n < 1)
      return failAt(status, kRemovalChain, kStep);
    positions.resize(static_cast<std::size_t>(n));
    if (calleeFailed(tcgidp(&holder, &group, &n, positions.data(), status), status))
      return failAt(status, kRemovalChain, kStep);
    for (std::size_t k = 0; k < positions.size(); ++k)
      if (positions[k] < 1 || positions[k] > c || (k > 0 && positions[k] <= positions[k - 1]))
        return failAt(status, kRemovalChain, kStep);
  }

  // The writes: every record change is put back if a later one fails.
  RestoreGuard guard(*element);
  if (groupGoes) {
    // 4c. Group numbers above the group move down by one.
    for (MemberList& entry : arrays) {
      if (entry.groups.empty()) continue;
      for (std::int32_t& g : entry.groups)
        if (g > group) --g;
      RestoreGuard::keepAlso(entry.member);
      if (!writeElementIntegers(&entry.member, entry.list->group, static_cast<std::int32_t>(entry.groups.size()),
                                entry.groups.data(), status))
        return failAt(status, kRemovalChain, kArrays);
    }
  }
  // 5. The record itself.
  if (calleeFailed(tcbdix(element, &own.indicator, index, status), status))
    return failAt(status, kRemovalChain, kService);
  // 4b. Last, the group's positions, from the last to the first: the host
  // cannot put a removed position back, so a refusal part-way leaves those
  // already removed out while the records are put back.
  for (std::size_t k = positions.size(); k-- > 0;) {
    if (suppar(&holder, &positions[k]) != 0) return failAt(status, kRemovalChain, kArrays);
    ++removedPositions;
  }
  return guard.keep(0);
} KOR_ENTRY_END

}  // extern "C"
