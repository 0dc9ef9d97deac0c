// The members of a dimension system. The host links a system's members to
// its head element by the chain of link 122. tcbgme lists them in chain
// order; tcbgm0 orders them by the rank and side that the open system block
// (MODLBLOC) records for each, keeps the ordered list in the annotation
// parameter set for the members' geometry and reorders the block-offset
// map's member records to match.
//
// The arrangement byte of the system block is LTYDIR (byte 6): 2 lists the
// side-1 members first. The attachment-line reader takes the same byte as
// the system's reverse byte (geometry/attachment_elements.cpp).
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "common/entry.h"
#include "common/failure_report.h"
#include "context/open_annotation.h"
#include "context/parameter_set.h"
#include "host/modbase.h"
#include "host/syrend.h"
#include "label/label.h"
#include "paramaccess/paramaccess.h"

namespace {

namespace ctx = kor::ctx;

constexpr std::int32_t kSystemLink = 122;
constexpr std::int32_t kListRoom = 128;
constexpr std::int32_t kMissingMember = 40;
constexpr std::int64_t kMemberCountByte = 2;
constexpr std::int64_t kRankByte = 0, kSideByte = 2;

enum class Selector { chainOrder, rankOrder };

// The two work lists, one per side, cleared at every call.
struct WorkLists {
  std::int32_t list[2][kListRoom] = {};
};
WorkLists& workLists() {
  static WorkLists lists;
  return lists;
}

std::int32_t refuseRank(std::int32_t* status, std::int32_t k, std::int32_t rank) {
  return kor::reportFailure(status, kor::kKeepStatus, "RANG DE COTE DU SYSTEME HORS LIMITES",
                            kor::kFamilyBlockStore, kMissingMember,
                            {kor::errInt("K", k), kor::errInt("RANG", rank)});
}

std::int32_t refuseChain(std::int32_t* status, std::int32_t member) {
  return kor::reportFailure(status, kor::kKeepStatus, "CHAINE DU SYSTEME PLUS LONGUE QUE SES COTES",
                            kor::kFamilyBlockStore, kMissingMember, {kor::errInt("IGRA", member)});
}

// Chain order: at most the head's LNCSYS members, 0 in the entries the chain
// does not reach. A failed lecchn ends the walk like the chain's end.
std::int32_t listInChainOrder(const std::int32_t* head, std::int32_t* members, std::int32_t* status) {
  const std::int32_t kInteger = 4, one = 1;
  std::int32_t count = 0, delivered = 0, step = 0;
  if (tcbrte(head, "LNCSYS", &kInteger, &one, &count, &delivered, &step, 6) != 0 || step != 0 ||
      delivered < 1)
    return kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCBRTE LNCSYS", kor::kFamilyBlockStore,
                              kMissingMember, {kor::errInt("IGRA", *head)});
  const std::int32_t link = kSystemLink;
  std::int32_t previous = 0, next = 0, k = 0;
  for (; k < count && lecchn(&link, head, &previous, &next) == 0; ++k) {
    members[k] = next;
    previous = next;
  }
  for (; k < count; ++k) members[k] = 0;
  return 0;
}

// The k-th member record's rank and side; false when the map holds no
// record k or it is too short.
bool rankAndSide(std::int32_t k, std::int32_t& rank, std::int32_t& side) {
  const ctx::MapSpan record = ctx::openRecord(ctx::OpenRecord::member, k);
  return record.holds(0, 4) && record.i16(kRankByte, rank) && record.i16(kSideByte, side);
}

// Which list (0 the one listed first, 1 the other, -1 none) side S goes to.
int listOf(std::int32_t side, bool sideOneFirst) {
  if (sideOneFirst) return side == 1 ? 0 : 1;
  return side == 2 ? 0 : side == 1 ? 1 : -1;
}

std::int32_t listInRankOrder(const std::int32_t* head, std::int32_t* members, std::int32_t* status) {
  WorkLists& lists = workLists();
  lists = WorkLists{};
  const ctx::MapSpan system = ctx::openBlock(ctx::OpenBlock::modl);
  std::int32_t n = 0;
  std::uint32_t arrangement = 0;
  if (system.present()) {
    system.i16(kMemberCountByte, n);
    system.u8(ctx::kSystemArrangementByte, arrangement);
  }
  n = std::clamp(n, 0, std::min(kListRoom, ctx::blockOffsetMap().memberCount));
  const bool sideOneFirst = arrangement == 2;

  // Walk the chain into the work lists; nothing outside them is written
  // until every member and every member record has been checked.
  const std::int32_t link = kSystemLink;
  std::int32_t chained[kListRoom] = {};
  std::int32_t count[2] = {0, 0};
  std::int32_t previous = 0, next = 0, k = 0;
  while (lecchn(&link, head, &previous, &next) == 0) {
    if (k >= n || std::find(chained, chained + k, next) != chained + k) return refuseChain(status, next);
    chained[k++] = next;
    std::int32_t rank = 0, side = 0;
    if (!rankAndSide(k, rank, side) || rank < 1 || rank > kListRoom) return refuseRank(status, k, rank);
    const int l = listOf(side, sideOneFirst);
    if (l >= 0) {
      lists.list[l][rank - 1] = next;
      ++count[l];
    }
    previous = next;
  }
  const std::int32_t q2 = count[0], q1 = count[1];
  for (std::int32_t j = 1; j <= n; ++j) {
    std::int32_t rank = 0, side = 0;
    if (!rankAndSide(j, rank, side) || rank < 1 || rank > kListRoom) return refuseRank(status, j, rank);
    if (listOf(side, sideOneFirst) != 0 && rank + q2 > kListRoom) return refuseRank(status, j, rank + q2);
  }

  ctx::AnnotationParameterSet& set = ctx::parameterSet();
  set.systemHead = *head;
  set.firstListedCount = q2;
  set.secondListedCount = q1;
  std::fill(std::begin(set.systemMembers), std::end(set.systemMembers), 0);
  for (std::int32_t i = 0; i < q2; ++i) set.systemMembers[i] = lists.list[0][i];
  for (std::int32_t i = 0; i < q1; ++i) set.systemMembers[q2 + i] = lists.list[1][i];
  std::copy(set.systemMembers, set.systemMembers + q2 + q1, members);

  // The member records follow the order of the list: record k goes to
  // entry p (listed first) or p + q2.
  ctx::BlockOffsetMap& map = ctx::blockOffsetMap();
  std::int64_t positions[ctx::kMapMemberRecords] = {};
  std::int64_t lengths[ctx::kMapMemberRecords] = {};
  const std::int32_t tableBytes = static_cast<std::int32_t>(sizeof positions);
  if (crccop(map.memberRecord, &tableBytes, positions) != 0)
    return kor::reportCalleeFailure(status, kor::kKeepStatus, "crccop", kor::kFamilyBlockStore, *status);
  std::copy(std::begin(map.memberRecordBytes), std::end(map.memberRecordBytes), lengths);
  std::int32_t entries[kListRoom] = {};
  for (std::int32_t j = 1; j <= n; ++j) {
    std::int32_t rank = 0, side = 0;
    rankAndSide(j, rank, side);
    entries[j - 1] = listOf(side, sideOneFirst) == 0 ? rank : rank + q2;
  }
  for (std::int32_t j = 1; j <= n; ++j) {
    map.memberRecord[entries[j - 1] - 1] = positions[j - 1];
    map.memberRecordBytes[entries[j - 1] - 1] = lengths[j - 1];
  }

  for (std::int32_t i = 0; i < n; ++i)
    if (set.systemMembers[i] < 1)
      return kor::reportFailure(status, kor::kKeepStatus, "UNE DES COTE DU SYSTEME A UN IGRA NUL",
                                kor::kFamilyBlockStore, kMissingMember, {kor::errInt("IGRA", *head)});
  return 0;
}

std::int32_t systemMembers(Selector selector, const std::int32_t* head, std::int32_t* members,
                           std::int32_t* status) {
  *status = 0;
  if (selector == Selector::chainOrder) {
    // Only a count that cannot be read fails it, with nothing written.
    workLists() = WorkLists{};
    return listInChainOrder(head, members, status);
  }
  return listInRankOrder(head, members, status);
}

}  // namespace

extern "C" KOR_API std::int32_t tcbgme(const std::int32_t* element, std::int32_t* members,
                                      std::int32_t* status) KOR_ENTRY {
  return systemMembers(Selector::chainOrder, element, members, status);
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcbgm0(const std::int32_t* element, std::int32_t* members,
                                      std::int32_t* status) KOR_ENTRY {
  return systemMembers(Selector::rankOrder, element, members, status);
} KOR_ENTRY_END
