// The readers of a dimension system: the members of its head (MODLBLOC) by
// line number and side, in chain order or ordered by line, and the system's
// settings.
//
// Each member k (in chain order, as tcbgme lists them) has a line number
// LSYNO1(k) and a side LSYNO2(k) in the head. Every table here is sized
// from the head's member count LNCSYS: a fixed array while it fits, a host
// work area above it, given back on every exit.
#include <cstdint>
#include <cstring>

#include "common/entry.h"
#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "common/work_area.h"
#include "element/create/annotation_work_record.h"
#include "element/create/element_create.h"
#include "element/create/element_field_reads.h"
#include "element/create/failure_chain.h"
#include "element/properties/element_properties.h"
#include "geometry/geometry.h"
#include "host/syrend.h"
#include "label/label.h"
#include "paramaccess/paramaccess.h"

namespace {

using kor::element::annotationWorkRecord;
using kor::element::calleeFailed;
using kor::element::failAt;
using kor::element::readElementIntegers;

constexpr std::int32_t kReal = 8;
constexpr std::int32_t kChainedSystem = 3;

constexpr char kAllocationBase[] = "L ALLOCATION DYAMIQUE NON FAITE,PROBLEME DE BASE";

// The head's member count LNCSYS.
bool memberCount(const std::int32_t* head, std::int32_t* count, std::int32_t* status) {
  *count = 0;
  return readElementIntegers(head, "LNCSYS", 1, count, status) && *count >= 0;
}

// Whether every one of the COUNT entries names a member: an entry below 1
// is a chain that ended before the head's member count.
bool allMembers(const std::int32_t* members, std::int32_t count) {
  for (std::int32_t k = 0; k < count; ++k)
    if (members[k] < 1) return false;
  return true;
}

// tcgint's exits.
constexpr std::int32_t kIntReadChain[] = {141};
constexpr std::int32_t kIntMissingChain[] = {1};
constexpr std::int32_t kAllocationChain[] = {125};

// tcglsn's exits: the head or members not found; LNCSYS not read; no system.
constexpr std::int32_t kListStepChain[] = {130};
constexpr std::int32_t kListCountChain[] = {141, 130};
constexpr std::int32_t kNoSystemChain[] = {1};

// tcglss's exits.
constexpr std::int32_t kSideReadChain[] = {11};

// tcglsc's exits.
constexpr std::int32_t kHeadChain[] = {131};
constexpr std::int32_t kStepChain[] = {130, 131};

// tcglst's exits.
constexpr std::int32_t kGuardChain[] = {130};
constexpr std::int32_t kFieldChain[] = {130, 130};
constexpr std::int32_t kStandardSpacingChain[] = {21, 125};
constexpr char kAllocationSettings[] = "ALLOCATION DYNAMIQUE NON FAITE";

}  // namespace

extern "C" {

KOR_API std::int32_t tcgint(const std::int32_t* head, const std::int32_t* side,
                            const std::int32_t* line, std::int32_t* position,
                            std::int32_t* status) KOR_ENTRY {
  *status = 0;
  kor::element::AnnotationWorkRecord& wr = annotationWorkRecord();
  std::int32_t n = 0;
  if (!memberCount(head, &n, status)) return failAt(status, kIntReadChain, 0);
  wr.systemMemberCount = n;
  // Line numbers, then sides: 2n words, in the value buffer up to 64 members.
  kor::WorkArea table(wr.valueBuffer, kor::element::kValueBufferWords, kor::WorkArea::kWords32);
  if (!table.reserve(2 * n)) return failAt(status, kAllocationChain, 0, kAllocationBase);
  std::int32_t* lines = table.as<std::int32_t>();
  std::int32_t* sides = lines + n;
  if (!readElementIntegers(head, "LSYNO1", n, lines, status) || !readElementIntegers(head, "LSYNO2", n, sides, status))
    return failAt(status, kIntReadChain, 0);
  for (std::int32_t k = 0; k < n; ++k) {
    if (lines[k] == *line && sides[k] == *side) {
      *position = k + 1;
      return 0;
    }
  }
  return failAt(status, kIntMissingChain, 0, "LE NUMERO DE LIGNE DEMANDEE EST INCONNU POUR LE SYSTEME ");
} KOR_ENTRY_END

KOR_API std::int32_t tcglsn(const std::int32_t* element, std::int32_t* count, std::int32_t* members,
                            std::int32_t* status) KOR_ENTRY {
  *status = 0;
  std::int32_t answer = 0, head = 0;
  if (calleeFailed(tcbgis(element, &answer, &head, status), status))
    return failAt(status, kListStepChain, 0);
  if (answer == 1) return failAt(status, kNoSystemChain, 0, "COTE N'APARTEINT PAS A UN SYSTEME");
  if (calleeFailed(tcbgme(&head, members, status), status)) return failAt(status, kListStepChain, 0);
  std::int32_t n = 0;
  if (!memberCount(element, &n, status)) return failAt(status, kListCountChain, 0);
  // tcbgme wrote the head's count of entries; one below 1 is a chain that
  // ended early, which is its failure.
  std::int32_t listed = n;
  if (head != *element && !memberCount(&head, &listed, status)) return failAt(status, kListCountChain, 0);
  if (!allMembers(members, listed)) return failAt(status, kListStepChain, 0);
  *count = n;
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcglss(const std::int32_t* head, const std::int32_t* side, const std::int32_t* mode,
                            std::int32_t* count, std::int32_t* members, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  static std::int32_t fixed[25];
  std::int32_t n = 0;
  if (!memberCount(head, &n, status)) return failAt(status, kSideReadChain, 0);
  const bool listing = *mode == 1;
  // Sides, then (listing) line numbers, members in chain order and the
  // (line, member) pairs: n or 5n words.
  kor::WorkArea table(fixed, 25, kor::WorkArea::kWords32);
  if (!table.reserve(listing ? 5 * n : n)) {
    const std::string text = kor::padded("PROBLEME ALLOCATION DYNAMIQUE", kor::kMessageLength);
    std::memcpy(kor::messageArea(), text.data(), kor::kMessageLength);
    return failAt(status, kAllocationChain, 0, {}, {kor::errText(" VAL02", text)});
  }
  std::int32_t* sides = table.as<std::int32_t>();
  if (!readElementIntegers(head, "LSYNO2", n, sides, status)) return failAt(status, kSideReadChain, 0);
  if (!listing) {
    std::int32_t found = 0;
    for (std::int32_t k = 0; k < n; ++k)
      if (sides[k] == *side) ++found;
    *count = found;
    return 0;
  }
  std::int32_t* lines = sides + n;
  std::int32_t* chained = lines + n;
  std::int32_t* pairs = chained + n;
  if (!readElementIntegers(head, "LSYNO1", n, lines, status)) return failAt(status, kSideReadChain, 0);
  if (n > 0 && (calleeFailed(tcbgme(head, chained, status), status) || !allMembers(chained, n)))
    return failAt(status, kSideReadChain, 0);
  std::int32_t found = 0;
  for (std::int32_t k = 0; k < n; ++k) {
    if (sides[k] != *side) continue;
    pairs[2 * found] = lines[k];
    pairs[2 * found + 1] = chained[k];
    ++found;
  }
  const std::int32_t recordWords = 2, key = 1;
  std::int32_t scratch = 0;
  if (found > 1 && sori4(pairs, &recordWords, &found, &key, &scratch) != 0)
    return failAt(status, kSideReadChain, 0);
  for (std::int32_t j = 0; j < found; ++j) members[j] = pairs[2 * j + 1];
  *count = found;
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcglsc(const std::int32_t* element, const std::int32_t* side, const std::int32_t* line,
                            std::int32_t* member, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  std::int32_t answer = 0, head = 0;
  if (calleeFailed(tcbgis(element, &answer, &head, status), status)) return failAt(status, kHeadChain, 0);
  if (answer == 1)
    return failAt(status, kNoSystemChain, 0, "COTE PASSE N'APPARTIENT PAS A UN SYSTEME");
  if (*side != 1 && *side != 2)
    return failAt(status, kNoSystemChain, 0, "PROBLEME DANS L'ARGUMENT NUMERO DE SYTEME,ISYNO2");
  std::int32_t k = 0;
  if (calleeFailed(tcgint(&head, side, line, &k, status), status)) return failAt(status, kStepChain, 0);
  kor::element::AnnotationWorkRecord& wr = annotationWorkRecord();
  kor::WorkArea list(wr.valueBuffer, kor::element::kValueBufferWords, kor::WorkArea::kWords32);
  if (!list.reserve(wr.systemMemberCount)) return failAt(status, kAllocationChain, 0, kAllocationBase);
  std::int32_t count = 0;
  if (calleeFailed(tcglsn(&head, &count, list.as<std::int32_t>(), status), status))
    return failAt(status, kStepChain, 0);
  *member = list.as<std::int32_t>()[k - 1];
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcglst(const std::int32_t* head, std::int32_t* systemType, double* spacing,
                            double* standardSpacing, std::int32_t* lcrsys, std::int32_t* lrcsys,
                            std::int32_t* lpresy, std::int32_t* presence, std::int32_t* memberTotal,
                            std::int32_t* status) KOR_ENTRY {
  *status = 0;
  static std::int32_t fixed[20];
  const std::int32_t wanted = 3;
  std::int32_t elementClass = 0;
  if (calleeFailed(tcgict(head, &wanted, &elementClass, status), status))
    return failAt(status, kGuardChain, 0);
  struct Field {
    const char* name;
    std::int32_t* out;
  };
  // LPRESY lies in the chain part of the block, which a system of type 3
  // alone has: the other types answer 0 for it.
  const Field fields[] = {{"LTYSYS", systemType}, {"LCRSYS", lcrsys}, {"LRCSYS", lrcsys},
                          {"LNCSYS", memberTotal}, {"LPRESY", lpresy}};
  for (const Field& f : fields) {
    std::int32_t value = 0;
    const bool absent = f.out == lpresy && *systemType != kChainedSystem;
    if (!absent && !readElementIntegers(head, f.name, 1, &value, status)) return failAt(status, kFieldChain, 0);
    *f.out = value;
  }
  if (*systemType == 2) {
    const std::int32_t one = 1;
    std::int32_t delivered = 0;
    double value = 0;
    if (calleeFailed(tcbrte(head, "LDILCK", &kReal, &one, &value, &delivered, status, 6), status) ||
        delivered < 1)
      return failAt(status, kFieldChain, 0);
    *spacing = value;
  }
  if (*lpresy == 2) *presence = 0;

  kor::WorkArea list(fixed, 20, kor::WorkArea::kWords32);
  if (!list.reserve(*memberTotal)) return failAt(status, kAllocationChain, 0, kAllocationSettings);
  std::int32_t count = 0;
  if (calleeFailed(tcglsn(head, &count, list.as<std::int32_t>(), status), status))
    return failAt(status, kGuardChain, 0);
  // A system without members has no first member to read the standard for.
  const std::int32_t first = *memberTotal > 0 ? list.as<std::int32_t>()[0] : 0;
  list.release();
  if (first < 1) return failAt(status, kGuardChain, 0);
  const std::int32_t one = 1;
  std::int32_t occurrences = 0, kind = 0;
  double value = 0;
  if (calleeFailed(tcbrto(&first, "SDISCO", &kReal, &one, &value, &occurrences, &kind, status, 6), status))
    return failAt(status, kStandardSpacingChain, 0, kAllocationSettings);
  *standardSpacing = value;
  return 0;
} KOR_ENTRY_END

}  // extern "C"
