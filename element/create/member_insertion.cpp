// Inserting a member into a group's member list, removing one, and chaining
// the references of a new member and its successor.
//
// The position and side of an insertion come from the work record's line
// and group words; the caller has already raised the group's member count to
// N, the count with the new member. A position the row cannot take is
// refused before anything is read or moved: side 1 (at position P, the old
// P-th member and those after it move up) takes P in 1..N, side 2 (after the
// P-th member) P in 1..N-1; a removal takes a position in 1..count.
#include <cstdint>
#include <cstring>
#include <string>

#include "common/entry.h"
#include "common/work_area.h"
#include "element/create/annotation_work_record.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "element/create/label_table.h"
#include "host/syrend.h"
#include "paramaccess/paramaccess.h"

namespace {

using kor::element::AnnotationWorkRecord;
using kor::element::annotationWorkRecord;
using kor::element::calleeFailed;
using kor::element::failAt;
using kor::element::memberTableAt;

// Exits of the member-table routines, in chain order: the count write of a
// removal, a failed label step (unpacking, packing), the work area, a read,
// a failed parameter service.
constexpr std::int32_t kTableChain[] = {82, 130, 125, 81, 131};
enum TableExit : std::size_t { kCountWrite, kStep, kArea, kRead, kService };
// Exits of the one-list insertion: the write, then the read.
constexpr std::int32_t kListChain[] = {82, 81};
constexpr std::int32_t kListArea[] = {125};
constexpr std::int32_t kCopyFailed[] = {121};
constexpr std::int32_t kOutOfRow[] = {1};
constexpr std::int32_t kReference[] = {82};

constexpr std::int32_t kInteger = 4;
constexpr std::size_t kNameLength = 6;

constexpr char kNoArea[] = "ALLOCATION IMPOSSIBLE ";
constexpr char kCopyMessage[] = " ERREUR DU CRCCOP";
constexpr char kBadPlace[] = "POSITION HORS DE LA LISTE DES MEMBRES";

std::int32_t refusePlace(std::int32_t* status, std::int32_t position, std::int32_t side,
                         std::int32_t count) {
  return failAt(status, kOutOfRow, 0, kBadPlace,
                {kor::errInt(" VAL02", position), kor::errInt(" VAL03", side),
                 kor::errInt(" VAL04", count)});
}

// Whether an insertion at P on SIDE fits a list of N members (the new one
// counted).
bool insertionFits(std::int32_t position, std::int32_t side, std::int32_t n) {
  if (side == 1) return position >= 1 && position <= n;
  if (side == 2) return position >= 1 && position <= n - 1;
  return false;
}

// Moves BYTES bytes from FROM to TO (overlapping) with the host's copy.
std::int32_t shift(const std::int32_t* from, std::int32_t* to, std::int32_t bytes,
                   std::int32_t* status) {
  if (crccop(from, &bytes, to) != 0 || bytes < 0)
    return failAt(status, kCopyFailed, 0, kCopyMessage, {kor::errInt("I0LONG", bytes)});
  return 0;
}

// The whole member table read into TABLE (the value buffer, else a work
// area): its width and rows, the group's row checked to hold COUNT members.
struct MemberTable {
  kor::WorkArea area{annotationWorkRecord().valueBuffer, kor::element::kValueBufferWords,
                     kor::WorkArea::kWords32};
  std::int32_t width = 0;
  std::int32_t rows = 0;
  std::int32_t stored = 0;
  std::int64_t offset = 1;

  std::int32_t* row(std::int32_t group) const {
    return memberTableAt(offset) + static_cast<std::int64_t>(group - 1) * width;
  }
};

// Reads the table; EXIT0 is the chain index of this routine's first table
// exit. A group outside the table or a count wider than the rows is refused
// with REFUSED (answering 1 through it).
template <class Refuse>
std::int32_t readTable(const std::int32_t* element, std::int32_t group, std::int32_t count,
                       MemberTable& t, std::int32_t* status, Refuse refused) {
  AnnotationWorkRecord& record = annotationWorkRecord();
  std::int32_t slots = 0;
  if (calleeFailed(tcbupy(element, "LREELM", &slots, status, kNameLength), status))
    return failAt(status, kTableChain, kService);
  if (calleeFailed(tcgjll(element, &t.rows, status), status))
    return failAt(status, kTableChain, kRead);
  t.width = t.rows > 0 ? slots / t.rows : 0;
  if (group < 1 || group > t.rows || count > t.width) return refused();
  if (!t.area.reserve(slots)) return failAt(status, kTableChain, kArea, kNoArea);
  t.offset = t.area.index();
  record.workAreaOffset = t.offset;
  const std::int32_t unused = 0;
  if (calleeFailed(tcgii1(element, &t.width, &t.rows, &unused, &t.offset, &t.stored, status),
                   status))
    return failAt(status, kTableChain, kStep);
  return 0;
}

std::int32_t writeTable(const std::int32_t* element, MemberTable& t, std::int32_t* status) {
  const std::int32_t unused = 0;
  if (calleeFailed(tcgii2(element, &t.width, &t.rows, &unused, &t.stored, &t.offset, status),
                   status))
    return failAt(status, kTableChain, kStep);
  return 0;
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcgix1(const std::int32_t* element, const std::int32_t* newMember,
                    const std::int32_t* group, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  AnnotationWorkRecord& record = annotationWorkRecord();
  record.workAreaHandle = 0;
  std::memcpy(record.parameterName, "LREELM", kNameLength);
  const std::int32_t p = record.insertionPosition, side = record.insertionSide;
  std::int32_t n = 0;
  if (calleeFailed(tcgjlg(element, group, &n, status), status))
    return failAt(status, kTableChain, kRead);
  if (!insertionFits(p, side, n)) return refusePlace(status, p, side, n);

  MemberTable t;
  if (readTable(element, *group, n, t, status, [&] { return refusePlace(status, p, side, n); }) !=
      0)
    return 1;
  std::int32_t* row = t.row(*group);
  if (shift(row + (p - 1), row + p, (t.width - p) * 4, status) != 0) return 1;
  row[side == 1 ? p - 1 : p] = *newMember;
  return writeTable(element, t, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcgix7(const std::int32_t* element, const std::int32_t* newMember,
                    const std::int32_t* group, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  AnnotationWorkRecord& record = annotationWorkRecord();
  record.workAreaHandle = 0;
  const std::int32_t p = record.insertionPosition, side = record.insertionSide;
  std::int32_t n = 0;
  if (calleeFailed(tcgjlg(element, group, &n, status), status))
    return failAt(status, kListChain, 1);
  if (!insertionFits(p, side, n)) return refusePlace(status, p, side, n);

  kor::WorkArea list(record.valueBuffer, kor::element::kValueBufferWords, kor::WorkArea::kWords32);
  if (!list.reserve(n)) return failAt(status, kListArea, 0, kNoArea);
  std::int32_t* members = list.as<std::int32_t>();
  const std::int32_t two = 2;
  for (std::int32_t k = 1; k <= n; ++k) {
    const std::int32_t index[2] = {k, *group};
    if (calleeFailed(tcbrue(element, "LREELM", &kInteger, &two, index, &members[k - 1], status,
                            kNameLength),
                     status))
      return failAt(status, kListChain, 1);
  }
  if (shift(members + (p - 1), members + p, (n - p) * 4, status) != 0) return 1;
  members[side == 1 ? p - 1 : p] = *newMember;
  if (calleeFailed(tcbve5(element, "LREELM", &n, group, members, status, kNameLength), status))
    return failAt(status, kListChain, 0);
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcgix4(const std::int32_t* element, const std::int32_t* group,
                    const std::int32_t* position, const std::int32_t* count,
                    std::int32_t* status) KOR_ENTRY {
  *status = 0;
  AnnotationWorkRecord& record = annotationWorkRecord();
  record.workAreaHandle = 0;
  std::memcpy(record.parameterName, "LREELM", kNameLength);
  const std::int32_t p = *position, n = *count;
  if (p < 1 || p > n) return refusePlace(status, p, 0, n);

  MemberTable t;
  if (p != n) {
    if (readTable(element, *group, n, t, status, [&] { return refusePlace(status, p, 0, n); }) !=
        0)
      return 1;
    std::int32_t* row = t.row(*group);
    if (shift(row + p, row + (p - 1), (n - p) * 4, status) != 0) return 1;
    if (writeTable(element, t, status) != 0) return 1;
  }
  const std::int32_t lowered = n - 1;
  if (calleeFailed(tcgjeg(element, group, &lowered, status), status))
    return failAt(status, kTableChain, kCountWrite);
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcgix2(const std::int32_t* element, const std::int32_t* newMember,
                    const std::int32_t* group, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  AnnotationWorkRecord& record = annotationWorkRecord();
  record.predecessorElement = -1;
  record.successorElement = -1;
  const std::int32_t p = record.insertionPosition;
  if (record.insertionSide == 2) {
    record.predecessorPosition = p;
    record.successorPosition = p + 2;
  } else {
    record.predecessorPosition = p - 1;
    record.successorPosition = p + 1;
  }
  const std::int32_t one = 1, two = 2;
  std::int32_t reference = *group;
  if (record.predecessorPosition != 0) {
    const std::int32_t index[2] = {record.predecessorPosition, *group};
    if (calleeFailed(tcbrue(element, "LREELM", &kInteger, &two, index, &record.predecessorElement,
                            status, kNameLength),
                     status))
      return failAt(status, kReference, 0, "LREELM DE BASE");
    reference = record.predecessorElement;
  }
  if (calleeFailed(
          tcbmue(element, "LNOREX", &kInteger, &one, newMember, &reference, status, kNameLength),
          status))
    return failAt(status, kReference, 0);
  if (record.memberCount < record.successorPosition) return 0;

  const std::int32_t index[2] = {record.successorPosition, *group};
  if (calleeFailed(tcbrue(element, "LREELM", &kInteger, &two, index, &record.successorElement,
                          status, kNameLength),
                   status))
    return failAt(status, kReference, 0, "LREELM DE INDICE SUIVANT");
  if (calleeFailed(tcbmue(element, "LNOREX", &kInteger, &one, &record.successorElement, newMember,
                          status, kNameLength),
                   status))
    return failAt(status, kReference, 0, "LNOREX DE INDICE APRES LA BASE");
  return 0;
} KOR_ENTRY_END

}  // extern "C"
