// Locating elements of a label by kind and by position: the first element
// of a kind (tcgit1, tcget1), the member at a position of a group
// (tcgit2) or of a line (tcgit3), the item a sub-text element shows
// (tcgit4, tcget4) and the first member of a kind of a group, searched as
// often as the caller likes in one load (tcgik3).
#include <cstdint>

#include "common/entry.h"
#include "common/work_area.h"
#include "element/create/annotation_work_record.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "element/create/label_locators.h"
#include "host/syrend.h"
#include "paramaccess/paramaccess.h"

namespace {

using kor::element::AnnotationWorkRecord;
using kor::element::annotationWorkRecord;
using kor::element::calleeFailed;
using kor::element::failAt;
using kor::element::kValueBufferWords;
namespace locate = kor::element::locate;

// These lists go to failAt with an index into them. Outside the kind search that index is 0.
constexpr std::int32_t kRead[] = {81};
constexpr std::int32_t kArea[] = {125};
constexpr std::int32_t kFound[] = {130};
constexpr std::int32_t kBeyond[] = {3};
constexpr std::int32_t kWrongItem[] = {123};
constexpr std::int32_t kValueRead[] = {51, 81};
constexpr std::int32_t kTextRead[] = {71, 81};
// Exits of the kind search, in chain order.
constexpr std::int32_t kSearchChain[] = {125, 131, 11, 81};
// The enumerators are positions in kSearchChain, so both must keep the same order: kSearchRead is
// 2, where the chain holds 11.
enum SearchExit : std::size_t { kSearchArea, kSearchSize, kSearchRead, kSearchRows };

constexpr std::int32_t kInteger = 4;
// Length passed along with the field names LTYELM and LREELM, both six characters long. A name of
// another length needs its own value.
constexpr std::size_t kNameLength = 6;
constexpr std::int32_t kWholeLineKind = 40;
constexpr std::int32_t kSymbolKind = 49;

// In firstOfKind, kAbsent turns the outcome round: finding the kind is the failure. In itemOf it
// only keeps the item number from being recorded.
enum Selector { kFirst = 1, kAbsent = 2 };

// Reads the kinds of all elements into one table and scans it from the front. With kinds 10, 49,
// 49 and kind 49 wanted, kFirst answers GROUP 2, while kAbsent fails. With no element of the kind,
// kFirst fails and kAbsent succeeds with GROUP -1. GROUP is not written on failure.
std::int32_t firstOfKind(Selector selector, const std::int32_t* element, std::int32_t kind,
                         std::int32_t* group, std::int32_t* status) {
  *status = 0;
  AnnotationWorkRecord& record = annotationWorkRecord();
  // Reset before the first read, so a failed search does not leave the group of an earlier one in
  // the record.
  record.locatedGroup = -1;
  record.workAreaHandle = 0;
  std::int32_t n = 0;
  if (calleeFailed(tcgjll(element, &n, status), status)) return failAt(status, kRead, 0);
  // The tables loaded by tcgik3 may lie in this same value buffer. A caller that runs tcgit1 or
  // tcget1 between two kind searches must therefore load again with mode 2.
  kor::WorkArea kinds(record.valueBuffer, kValueBufferWords, kor::WorkArea::kWords32);
  if (!kinds.reserve(n > 0 ? n : 0))
    return failAt(status, kArea, 0, "L ALLOCATION DYAMIQUE NON FAITE,PROBLEME DE BASE");
  std::int32_t* k = kinds.as<std::int32_t>();
  std::int32_t delivered = 0;
  // With no elements the read is skipped; delivered stays 0 and the scan below finds nothing.
  if (n > 0 &&
      calleeFailed(tcbrte(element, "LTYELM", &kInteger, &n, k, &delivered, status, kNameLength),
                   status))
    return failAt(status, kRead, 0);
  record.takeOverSwitch = 0;
  std::int32_t found = -1;
  // Bounded by both counts: entries past delivered were not filled, and entries past n were not
  // reserved.
  for (std::int32_t e = 1; e <= delivered && e <= n; ++e) {
    if (k[e - 1] == kind) {
      found = e;
      break;
    }
  }
  if (selector == kFirst) {
    if (found < 0)
      return failAt(status, kRead, 0, "LE TYPE DE TEXTE DEMANDE N EST PAS DANS LE MODELE");
    record.locatedGroup = *group = found;
    return 0;
  }
  if (found > 0) return failAt(status, kFound, 0, "LE TYPE DE TEXTE DEMANDE EXISTE,IL NE DEVRAIT PAS");
  record.locatedGroup = *group = -1;
  return 0;
}

// Takes the first member of the sub-text element as the item number, then lets the element's kind
// decide whether that number points into the values (HOLDER 2) or the texts (HOLDER 1). The number
// is checked against the matching count. A failed check leaves ITEM holding the number read, so
// callers must go by the return value.
std::int32_t itemOf(Selector selector, const std::int32_t* element,
                    const std::int32_t* subTextElement, std::int32_t* item,
                    std::int32_t* holder, std::int32_t* status) {
  *status = 0;
  AnnotationWorkRecord& record = annotationWorkRecord();
  *item = -1;
  std::int32_t kind = 0;
  if (!locate::readMember(element, 1, *subTextElement, item, status) ||
      !locate::readKind(element, *subTextElement, &kind, status))
    return failAt(status, kRead, 0);
  const std::int32_t shown = *item;
  switch (kind) {
    // Kind 49 is missing from this run on purpose of the switch: it is kSymbolKind and is handled
    // with the texts below.
    case 45: case 46: case 47: case 48: case 50: case 51: {
      *holder = 2;
      record.subTextKind = 1;
      if (!locate::readField(element, "LNBVAL", &record.valueCount, status))
        return failAt(status, kValueRead, 0);
      // Item numbers start at 1. The range test must precede the indexed read of LTPVAL: with 2
      // values, item 3 stops here.
      if (shown < 1 || shown > record.valueCount)
        return failAt(status, kWrongItem, 0,
                      "LE NUMERO DE SOUS TEXTE RECUPERE DANS LE BLOC  LIBELLE NE CONVIENT PAS CAS VALEUR");
      std::int32_t type = 0;
      if (!locate::readIndexed(element, "LTPVAL", shown, &type, status))
        return failAt(status, kValueRead, 0);
      if (type != 2 && type != 3 && type != 12)
        return failAt(status, kWrongItem, 0,
                      "LA VALEUR LUE DANS LE BLOC VALEUR N EST PAS DU TYPE ATTRIBUT OU PROGRAMME NUMERIQUE");
      break;
    }
    default: {
      *holder = 1;
      if (!locate::readField(element, "LNBTXT", &record.subTextCount, status))
        return failAt(status, kTextRead, 0);
      if (shown < 1 || shown > record.subTextCount)
        return failAt(status, kWrongItem, 0,
                      "LE NUMERO DE SOUS TEXTE RECUPERE DANS LE BLOC  LIBELLE NE CONVIENT PAS");
      // A symbol needs no origin code, so LTPTXT is not read. The break leaves the whole switch,
      // and the item number is still recorded for kFirst.
      if (kind == kSymbolKind) {
        record.subTextKind = 4;
        break;
      }
      std::int32_t origin = 0;
      if (!locate::readIndexed(element, "LTPTXT", shown, &origin, status))
        return failAt(status, kTextRead, 0);
      // The origin indexes kOriginSubTextKinds directly, without subtracting 1, so this test keeps
      // the lookup inside the table.
      if (origin < 1 || origin > locate::kOriginCodeCount)
        return failAt(status, kWrongItem, 0, "LE CODE D ORIGINE DU SOUS TEXTE NE CORRESPOND A RIEN",
                      {kor::errInt(" VAL02", origin)});
      record.subTextKind = locate::kOriginSubTextKinds[origin];
      break;
    }
  }
  // Only tcgit4 updates requestedNumber; tcget4 leaves the earlier value in place.
  if (selector == kFirst) record.requestedNumber = shown;
  return 0;
}

// Where the kind search's tables lie: the value buffer, or its work area.
std::int32_t* kindSearchTables(const AnnotationWorkRecord& record) {
  // A zero handle means the tables fitted in the value buffer and no separate area is held.
  if (record.secondWorkArea[0] == 0) return const_cast<std::int32_t*>(record.valueBuffer);
  // The stored index counts 32-bit words from the start of the value buffer, beginning at 1. Index
  // 1001 thus lies 1000 * 4 = 4000 bytes past that start.
  const std::int64_t address =
      iaddr(record.valueBuffer) + (record.secondWorkArea[1] - 1) * std::int64_t{4};
  return reinterpret_cast<std::int32_t*>(static_cast<std::intptr_t>(address));
}

// Sizes the tables from the element count and the length of LREELM, reserves them in one piece,
// fills them, and leaves their place and counts in the record for later tcgik3 calls.
std::int32_t loadKindSearch(const std::int32_t* element, std::int32_t* status) {
  AnnotationWorkRecord& record = annotationWorkRecord();
  // Must come before the new load: the record has room for one area handle, and storing another
  // over it would lose the old area.
  locate::giveBackKindSearchArea();
  std::int32_t n = 0, members = 0;
  if (calleeFailed(tcgjll(element, &n, status), status))
    return failAt(status, kSearchChain, kSearchRows);
  if (calleeFailed(tcbupx(element, "LREELM", &members, status, kNameLength), status))
    return failAt(status, kSearchChain, kSearchSize);
  // Negative counts are taken as 0 before they enter the size calculation.
  n = n > 0 ? n : 0;
  members = members > 0 ? members : 0;
  const std::int64_t words = locate::packedWords(n, members);
  kor::WorkArea tables(record.valueBuffer, kValueBufferWords, kor::WorkArea::kWords32);
  // The size is computed in 64 bits and compared first, so the narrowing cast cannot cut it short.
  if (words > INT32_MAX || !tables.reserve(static_cast<std::int32_t>(words)))
    return failAt(status, kSearchChain, kSearchArea,
                  "L ALLOCATION DYAMIQUE NON FAITE, PROBLEME DE BASE");
  locate::PackedLabel label;
  if (locate::readPackedLabel(element, n, members, tables.as<std::int32_t>(), label, status) != 0)
    return failAt(status, kSearchChain, kSearchRead);
  // The tables stay for the searches that follow; the caller gives the
  // area back.
  record.secondWorkArea[1] = tables.index();
  // detach passes the area's handle to the record, so the area outlives the local WorkArea.
  record.secondWorkArea[0] = tables.detach();
  record.kindSearchRows = label.rows;
  record.kindSearchMembers = label.listed;
  // Set last, once the handle, index and counts that a search relies on are all in place.
  record.kindSearchLoaded = 1;
  return 0;
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcgit1(const std::int32_t* element, const std::int32_t* kind,
                            std::int32_t* group, std::int32_t* status) KOR_ENTRY {
  return firstOfKind(kFirst, element, *kind, group, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcget1(const std::int32_t* element, const std::int32_t* kind,
                            std::int32_t* group, std::int32_t* status) KOR_ENTRY {
  return firstOfKind(kAbsent, element, *kind, group, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcgit2(const std::int32_t* element, const std::int32_t* group,
                            const std::int32_t* line, std::int32_t* lineElement,
                            std::int32_t* status) KOR_ENTRY {
  *status = 0;
  AnnotationWorkRecord& record = annotationWorkRecord();
  *lineElement = -1;
  std::int32_t n = 0;
  if (calleeFailed(tcgjlg(element, group, &n, status), status)) return failAt(status, kRead, 0);
  // Stored before the range test, so the record has the count even when the requested line is
  // refused.
  record.memberCount = n;
  const std::int32_t wanted = *line;
  if (wanted < 1 || wanted > n)
    return failAt(status, kBeyond, 0,
                  "LE NOMBRE DE LIGNE DANS LE MODELE EST INFERIEURAU NUMERO DE LIGNE DEMANDEE",
                  {kor::errSizedText(" VAL04", "LE NOMBRE DE LIGNE DANS LE MODELE EST:"),
                   kor::errInt(" VAL05", n)});
  if (!locate::readMember(element, wanted, *group, lineElement, status))
    return failAt(status, kRead, 0);
  // Reached only after a successful read; a refused position leaves the previously located line in
  // the record, while LINEELEMENT is -1.
  record.locatedLine = *lineElement;
  record.linePosition = wanted;
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcgit3(const std::int32_t* element, const std::int32_t* lineElement,
                            const std::int32_t* position, std::int32_t* subTextElement,
                            std::int32_t* status) KOR_ENTRY {
  *status = 0;
  AnnotationWorkRecord& record = annotationWorkRecord();
  *subTextElement = -1;
  const std::int32_t wanted = *position;
  if (!locate::readKind(element, *lineElement, &record.kindWord, status))
    return failAt(status, kRead, 0);
  if (record.kindWord == kWholeLineKind) {
    record.locatedSubText = *subTextElement = *lineElement;
    record.subTextPosition = wanted;
    return 0;
  }
  std::int32_t n = 0;
  if (calleeFailed(tcgjlg(element, lineElement, &n, status), status))
    return failAt(status, kRead, 0);
  // Positions run from 1 to n; a line without members refuses every position.
  if (wanted < 1 || wanted > n)
    return failAt(status, kBeyond, 0, "LE NUMERO DU SOUS-TEXTE NON VALIDE",
                  {kor::errSizedText(" VAL06", "LE NOMBRE DE SOUS-TEXTE DE LA LIGNE EST :"),
                   kor::errInt(" VAL07", n)});
  if (!locate::readMember(element, wanted, *lineElement, subTextElement, status))
    return failAt(status, kRead, 0);
  record.locatedSubText = *subTextElement;
  record.subTextPosition = wanted;
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcgit4(const std::int32_t* element, const std::int32_t* subTextElement,
                            std::int32_t* item, std::int32_t* holder,
                            std::int32_t* status) KOR_ENTRY {
  return itemOf(kFirst, element, subTextElement, item, holder, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcget4(const std::int32_t* element, const std::int32_t* subTextElement,
                            std::int32_t* item, std::int32_t* holder,
                            std::int32_t* status) KOR_ENTRY {
  return itemOf(kAbsent, element, subTextElement, item, holder, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcgik3(const std::int32_t* element, const std::int32_t* kind,
                            const std::int32_t* group, std::int32_t* mode, std::int32_t* member,
                            std::int32_t* status) KOR_ENTRY {
  *status = 0;
  AnnotationWorkRecord& record = annotationWorkRecord();
  *member = -1;
  // Mode 2 loads the tables and then becomes 1, so a caller passing the same variable again
  // searches without reloading. If loading fails, it stays 2. In mode 1 ELEMENT is not looked at:
  // the search runs on the element loaded last.
  if (*mode == 2) {
    if (loadKindSearch(element, status) != 0) return 1;
    *mode = 1;
  }
  if (*mode != 1 || record.kindSearchLoaded != 1)
    return failAt(status, kRead, 0, "LES TABLES DE RECHERCHE NE SONT PAS CHARGEES");
  const std::int32_t* tables = kindSearchTables(record);
  const std::int32_t rows = record.kindSearchRows;
  // Rebuilds the view over three tables lying back to back, the first two of rows words each. With
  // 4 rows they start at words 0, 4 and 8, which must match the layout readPackedLabel wrote.
  const locate::PackedLabel label{tables, tables + rows, tables + 2 * rows, rows,
                                  record.kindSearchMembers};
  const std::int32_t* first = nullptr;
  std::int32_t n = 0;
  if (!label.membersOf(*group, first, n))
    return failAt(status, kRead, 0, "LE GROUPE N EST PAS DANS LES TABLES LUES",
                  {kor::errInt(" VAL02", *group)});
  record.memberCount = n;
  // The first match in group order wins. No match also answers 0, with MEMBER still -1, so callers
  // must test MEMBER as well.
  for (std::int32_t k = 1; k <= n; ++k) {
    const std::int32_t m = first[k - 1];
    // The member number is about to index the kinds, so it is checked first; a bad one ends the
    // search even if a later member would match.
    if (!label.holds(m))
      return failAt(status, kRead, 0, "LE GROUPE N EST PAS DANS LES TABLES LUES",
                    {kor::errInt(" VAL02", *group)});
    // Holds the kind of the last member examined, whether or not it matched.
    record.takeOverSwitch = label.kinds[m - 1];
    if (label.kinds[m - 1] == *kind) {
      record.foundPosition = k;
      *member = m;
      return 0;
    }
  }
  return 0;
} KOR_ENTRY_END

}  // extern "C"
