// Removing lines and groups from a label's text-line table: one member of
// the located group (tcgid3), an emptied group of texts (tcgid7), the
// shrinking or dissolving of a value+tolerance group (tcgid8), and the
// renumbering of every stored element number above a removed one, in the
// model (tcgid6) or in the working copy (tcgid66).
//
// The order of a removal is fixed: the working copy is renumbered, its
// LNOREX and LREELM are written back whole, the line's elements leave the
// table from the highest number to the lowest, then the located group's
// member count is written and the member itself leaves. Items leave their
// blocks before the leaves that showed them.
#include <algorithm>
#include <cstdint>

#include "common/entry.h"
#include "common/failure_report.h"
#include "common/work_area.h"
#include "element/create/annotation_work_record.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "element/create/item_blocks.h"
#include "element/create/label_kinds.h"
#include "element/create/label_locators.h"
#include "element/create/label_table.h"
#include "element/create/label_working_copy.h"
#include "element/properties/element_properties.h"
#include "host/syrend.h"
#include "paramaccess/paramaccess.h"
#include "paramaccess/text_line_record.h"

namespace {

using kor::element::AnnotationWorkRecord;
using kor::element::annotationWorkRecord;
using kor::element::calleeFailed;
using kor::element::failAt;
using kor::element::WorkingCopy;
namespace label = kor::element::label;
namespace locate = kor::element::locate;
namespace items = kor::element::items;

constexpr std::int32_t kInteger = 4;
constexpr std::size_t kNameLength = 6;
constexpr std::int32_t kTableIndicator = 4;  // tcbdix: text-line elements
constexpr std::int32_t kGdtType = 11;
constexpr std::int32_t kFileLineKind = 40;
constexpr std::int32_t kSecondRootKind = 38;

constexpr char kNoArea[] = "L ALLOCATION DYAMIQUE NON FAITE,PROBLEME DE BASE";
constexpr char kCopyFailed[] = "ERREUR DU CRCCOP";
constexpr char kMalformedTable[] = "TABLE DES LIGNES INCOHERENTE";

// tcgid3.
constexpr std::int32_t kMemberChain[] = {125, 82, 130, 81, 11};
enum MemberExit : std::size_t { kMemberArea, kMemberWrite, kMemberStep, kMemberRead, kMemberType };
constexpr std::int32_t kRefused[] = {130};
constexpr std::int32_t kCopyRefused[] = {121};
// tcgid7.
constexpr std::int32_t kGroupChain[] = {82, 81, 131, 130};
enum GroupExit : std::size_t { kGroupTextSet, kGroupRead, kGroupRemove, kGroupStep };
// tcgid6.
constexpr std::int32_t kRenumberChain[] = {130, 82, 81};
enum RenumberExit : std::size_t { kRenumberSize, kRenumberWrite, kRenumberRead };
constexpr std::int32_t kAreaRefused[] = {125};
// tcgid8.
constexpr std::int32_t kRead81[] = {81};
constexpr std::int32_t kWrite82[] = {82};
constexpr std::int32_t kWriteThenRead[] = {82, 81};
constexpr std::int32_t kCountChain[] = {130, 82, 81};
constexpr std::int32_t kStep130[] = {130};

bool readAt(const std::int32_t* element, const char* name, std::int32_t e, std::int32_t* value,
            std::int32_t* status) {
  return locate::readIndexed(element, name, e, value, status);
}

bool removeElement(const std::int32_t* element, std::int32_t e, std::int32_t* status) {
  return !calleeFailed(tcbdix(element, &kTableIndicator, &e, status), status);
}

// Failure of building the working copy, at the exits of the caller's chain.
std::int32_t copyFailed(WorkingCopy::Outcome outcome, std::int32_t* status,
                        std::span<const std::int32_t> chain, std::size_t area, std::size_t read) {
  if (outcome == WorkingCopy::Outcome::kNoArea) return failAt(status, chain, area, kNoArea);
  if (outcome == WorkingCopy::Outcome::kMalformed)
    return failAt(status, chain, read, kMalformedTable);
  return failAt(status, chain, read);
}

// The group kinds whose members tcgid6 renumbers: every group kind but 11,
// 12, 30 and 31 (no routine makes those).
constexpr bool renumberedGroupKind(std::int32_t kind) {
  return label::isGroupKind(kind) && kind != 11 && kind != 12 && kind != 30 && kind != 31;
}

// The LTEXAS bit of the texts held by a group of kind K (13..17 the first
// value's text types, 32..36 the second's), -1 for any other kind.
constexpr std::int32_t textSetBit(std::int32_t kind) {
  const bool second = kind >= 19;
  const std::int32_t k = second ? kind - 19 : kind;
  std::int32_t bit = -1;
  switch (k) {
    case 13: bit = 0; break;
    case 14: bit = 1; break;
    case 17: bit = 2; break;
    case 15: bit = 3; break;
    case 16: bit = 4; break;
    default: return -1;
  }
  return second ? bit + 5 : bit;
}

// The line lists of tcgid3: members, sub-texts and values of one line.
struct LineLists {
  std::int32_t fixed[42];
  kor::WorkArea area{fixed, 42, kor::WorkArea::kWords32};
  std::int32_t* members = nullptr;
  std::int32_t* subTexts = nullptr;
  std::int32_t* values = nullptr;
  std::int32_t memberCount = 0, subTextCount = 0, valueCount = 0;
};

void sortAscending(std::int32_t* list, std::int32_t count) {
  if (count < 2) return;
  const std::int32_t one = 1;
  std::int32_t scratch = 0;
  if (sori4(list, &one, &count, &one, &scratch) != 0) std::sort(list, list + count);
}

}  // namespace

extern "C" {

KOR_API void tcgid66(const std::int32_t* /*element*/, const std::int32_t* k,
                     const std::int32_t* rows, const std::int32_t* counts,
                     const std::int32_t* firsts, std::int32_t* references,
                     std::int32_t* members, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  for (std::int32_t j = 0; j < *rows; ++j) {
    if (counts[j] <= 0 || firsts[j] < 1) continue;
    std::int32_t* m = members + (firsts[j] - 1);
    for (std::int32_t i = 0; i < counts[j]; ++i)
      if (m[i] > *k) --m[i];
  }
  for (std::int32_t j = 0; j < *rows; ++j)
    if (references[j] > *k) --references[j];
} KOR_ENTRY_END_VOID

KOR_API std::int32_t tcgid6(const std::int32_t* element, const std::int32_t* k,
                            std::int32_t* status) KOR_ENTRY {
  *status = 0;
  AnnotationWorkRecord& record = annotationWorkRecord();
  std::int32_t rows = 0;
  if (calleeFailed(tcgjll(element, &rows, status), status))
    return failAt(status, kRenumberChain, kRenumberSize);
  if (rows <= 0) return 0;
  kor::WorkArea table(record.valueBuffer, kor::element::kValueBufferWords, kor::WorkArea::kWords32);
  if (!table.reserve(rows)) return failAt(status, kAreaRefused, 0, kNoArea);
  std::int32_t* values = table.as<std::int32_t>();
  if (!locate::readArray(element, "LTYELM", rows, values, status))
    return failAt(status, kRenumberChain, kRenumberRead);
  for (std::int32_t j = 1; j <= rows; ++j) {
    if (!renumberedGroupKind(values[j - 1])) continue;
    std::int32_t n = 0;
    if (calleeFailed(tcgjlg(element, &j, &n, status), status))
      return failAt(status, kRenumberChain, kRenumberSize);
    for (std::int32_t i = 1; i <= n; ++i) {
      std::int32_t member = 0;
      if (!locate::readMember(element, i, j, &member, status))
        return failAt(status, kRenumberChain, kRenumberRead);
      if (member > *k && !kor::element::writeMember(element, i, j, member - 1, status))
        return failAt(status, kRenumberChain, kRenumberWrite);
    }
  }
  if (!locate::readArray(element, "LNOREX", rows, values, status))
    return failAt(status, kRenumberChain, kRenumberRead);
  bool changed = false;
  for (std::int32_t j = 0; j < rows; ++j)
    if (values[j] > *k) {
      --values[j];
      changed = true;
    }
  std::int32_t written = 0;
  if (changed && calleeFailed(tcbmte(element, "LNOREX", &kInteger, &rows, values, &written,
                                     status, kNameLength),
                              status))
    return failAt(status, kRenumberChain, kRenumberWrite);
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcgid8(const std::int32_t* element, const std::int32_t* e,
                            const std::int32_t* mode, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  // Up from e to the value+tolerance group r; x is its member on the way.
  // A reference outside the table, 0, or a walk longer than the table (a
  // cycle) stops it.
  std::int32_t rows = 0;
  if (calleeFailed(tcgjll(element, &rows, status), status)) return failAt(status, kRead81, 0);
  std::int32_t x = *e, r = 0, kind = 0;
  for (std::int32_t steps = 0;; ++steps) {
    if (steps >= rows || x < 1 || x > rows) return failAt(status, kRead81, 0);
    if (!readAt(element, "LNOREX", x, &r, status)) return failAt(status, kRead81, 0);
    if (r < 1 || r > rows) return failAt(status, kRead81, 0);
    if (!locate::readKind(element, r, &kind, status)) return failAt(status, kRead81, 0);
    if (kind == 10 || kind == 29) break;
    x = r;
  }
  std::int32_t n = 0;
  if (calleeFailed(tcgjlg(element, &r, &n, status), status)) return failAt(status, kCountChain, 0);

  kor::ElementLink& link = kor::elementLink();
  if (n < 3) {
    // The group dissolves: x takes r's place in the group r2 that holds r.
    std::int32_t r2 = 0, m2 = 0;
    if (!readAt(element, "LNOREX", r, &r2, status))
      return failAt(status, kRead81, 0, "LECTURE DE LNOREX 410");
    if (r2 < 1 || r2 > rows) return failAt(status, kRead81, 0, "LECTURE DE LNOREX 410");
    if (calleeFailed(tcgjlg(element, &r2, &m2, status), status))
      return failAt(status, kCountChain, 0);
    std::int32_t z = 0;
    if (n < 2 || !locate::readMember(element, 2, r, &z, status))
      return failAt(status, kRead81, 0, "LECTURE DE LREELM 431");
    for (std::int32_t i = 2; i <= m2; ++i) {
      std::int32_t member = 0;
      if (!locate::readMember(element, i, r2, &member, status))
        return failAt(status, kRead81, 0, "LECTURE DE LREELM 431");
      if (!kor::element::writeReference(element, member, x, status))
        return failAt(status, kWrite82, 0, "MODIFICATION DE LNOREX 432");
    }
    if (!kor::element::writeReference(element, x, r2, status))
      return failAt(status, kWrite82, 0, "MODIFICATION DE LNOREX 440");
    if (!kor::element::writeMember(element, 1, r2, x, status))
      return failAt(status, kWrite82, 0, "MODIFICATION DE LREELM 450");
    if (calleeFailed(tcbrli(element, &r, &link, status), status))
      return failAt(status, kRead81, 0, "DESCOMPRESSION 1");
    const kor::ElementLink group = link;
    if (calleeFailed(tcbrli(element, &x, &link, status), status))
      return failAt(status, kRead81, 0, "DESCOMPRESSION 462");
    if (group.frameNumber != 0) {
      link.frameNumber = group.frameNumber;
      link.frameColour = group.frameColour;
      link.frameThickness = group.frameThickness;
      link.frameInnerColour = group.frameInnerColour;
      link.frameLineType = group.frameLineType;
    }
    if (group.underline == 2 || group.overline == 2 || group.strikeThrough == 2) {
      link.underline = group.underline;
      link.overline = group.overline;
      link.strikeThrough = group.strikeThrough;
      link.emphasisThickness = group.emphasisThickness;
      link.emphasisColour = group.emphasisColour;
      link.emphasisLineType = group.emphasisLineType;
    }
    link.graphicFlag3 = group.graphicFlag3;
    link.attachFlag = group.attachFlag;
    if (calleeFailed(tcbmli(element, &x, &link, status), status))
      return failAt(status, kRead81, 0, "COMPRESSION 463");
    // z, then r (one lower when z was numbered below it).
    if (!removeElement(element, z, status))
      return failAt(status, kStep130, 0, "LA DESTRUCTION INDICE LIBELLE NON FAITE");
    if (calleeFailed(tcgid6(element, &z, status), status))
      return failAt(status, kStep130, 0, "LA REMISE A JOUR LIBELLE NON FAITE");
    if (z < r) --r;
    if (!removeElement(element, r, status))
      return failAt(status, kStep130, 0, "LA DESTRUCTION INDICE LIBELLE NON FAITE");
    if (calleeFailed(tcgid6(element, &r, status), status))
      return failAt(status, kStep130, 0, "LA REMISE A JOUR LIBELLE NON FAITE");
    return 0;
  }

  std::int32_t q = n, w = 0, v = 0;
  if (*mode == 1) {
    std::int32_t t = 0, tKind = 0;
    if (!locate::readMember(element, n, r, &t, status))
      return failAt(status, kRead81, 0, "LECTURE DE LREELM");
    if (!locate::readKind(element, t, &tKind, status))
      return failAt(status, kRead81, 0, "LECTURE DE LTYELM CAS TOLERANCE");
    if (tKind == 7 || tKind == 26) {
      std::int32_t before = 0;
      if (!locate::readMember(element, n - 1, r, &before, status))
        return failAt(status, kRead81, 0, "LECTURE DE LREELM CAS TOL+SUFFIXE");
      if (!readAt(element, "LNOREX", before, &v, status))
        return failAt(status, kRead81, 0, "LECTURE DE LNOREX CAS TOL+SUFFIXE");
      w = t;
      q = n - 1;
    }
  } else if (*mode == 2) {
    if (!locate::readMember(element, 3, r, &w, status))
      return failAt(status, kRead81, 0, "RECUPERATION INDICE A MODIFIER");
    v = x;
    q = 2;
  }
  if (w != 0 && !kor::element::writeReference(element, w, v, status))
    return failAt(status, kWriteThenRead, 0);
  std::int32_t d = 0;
  if (!locate::readMember(element, q, r, &d, status))
    return failAt(status, kRead81, 0, "RECUPERATION INDICE A DETRUIRE");
  if (w != 0) {
    std::int32_t frame = 0;
    if (!locate::readFrame(element, v, &frame, status)) return failAt(status, kRead81, 0);
    if (calleeFailed(tcbrli(element, &w, &link, status), status))
      return failAt(status, kRead81, 0, "DESCOMPRESSION 2");
    link.graphicFlag3 = link.attachFlag = static_cast<std::int16_t>(frame == 0 ? 1 : 2);
    if (calleeFailed(tcbmli(element, &w, &link, status), status))
      return failAt(status, kRead81, 0, "COMPRESSION 1");
  }
  if (calleeFailed(tcgix4(element, &r, &q, &n, status), status))
    return failAt(status, kStep130, 0, "LA MODIFICATION NOMBRE");
  if (calleeFailed(tcgid6(element, &d, status), status))
    return failAt(status, kStep130, 0, "LA REMISE A JOUR LIBELLE NON FAITE");
  if (!removeElement(element, d, status))
    return failAt(status, kStep130, 0, "LA DESTRUCTION INDICE LIBELLE NON FAITE");
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcgid7(const std::int32_t* element, const std::int32_t* g,
                            std::int32_t* status) KOR_ENTRY {
  *status = 0;
  AnnotationWorkRecord& record = annotationWorkRecord();
  const std::int32_t k = record.textGroupKind;
  const std::int32_t side = k < 18 ? 1 : 2;
  std::int32_t parent = 1;
  if (record.valueKind != 1) {
    if (calleeFailed(tcgik2(element, &side, &parent, status), status))
      return failAt(status, kGroupChain, kGroupStep);
  } else if (side == 2 &&
             calleeFailed(tcgit1(element, &kSecondRootKind, &parent, status), status)) {
    return failAt(status, kGroupChain, kGroupStep);
  }
  if (k == 17 || k == 36) {
    // The texts of types 3 and 8 sit inside the value+tolerance group.
    std::int32_t first = 0, y = 0;
    if (!locate::readMember(element, 1, parent, &first, status) ||
        !locate::readMember(element, 1, first, &y, status))
      return failAt(status, kGroupChain, kGroupRead);
    const std::int32_t shrink = 2;
    if (calleeFailed(tcgid8(element, &y, &shrink, status), status))
      return failAt(status, kGroupChain, kGroupStep);
  } else {
    std::int32_t n = 0;
    if (calleeFailed(tcgjlg(element, &parent, &n, status), status))
      return failAt(status, kGroupChain, kGroupStep);
    if (n < 2) return failAt(status, kRefused, 0, "BASE2 A PERDU LES PEDALES");
    std::int32_t at = 0;
    for (std::int32_t i = 2; i <= n && at == 0; ++i) {
      std::int32_t member = 0;
      if (!locate::readMember(element, i, parent, &member, status))
        return failAt(status, kGroupChain, kGroupRead);
      if (member == *g) at = i;
    }
    if (at == 0) return failAt(status, kRefused, 0, "ON N'A PAS TROUVE LE GROUPE");
    if (calleeFailed(tcgix4(element, &parent, &at, &n, status), status) ||
        calleeFailed(tcgid6(element, g, status), status))
      return failAt(status, kGroupChain, kGroupStep);
    if (!removeElement(element, *g, status)) return failAt(status, kGroupChain, kGroupRemove);
  }

  const std::int32_t bit = textSetBit(k);
  if (bit < 0)
    return failAt(status, kRefused, 0, "PROBLEME DE TRADUCTION POUR LTEXAS",
                  {kor::errInt("I0TEXT", side == 2 ? k - 19 : k)});
  std::int32_t values = 1;
  const std::int32_t root = 1;
  if (record.valueKind != 1 && calleeFailed(tcgjlg(element, &root, &values, status), status))
    return failAt(status, kGroupChain, kGroupStep);
  if (values > 1) {
    std::int32_t flags[20] = {};
    if (calleeFailed(tcgla1(element, flags, status), status))
      return failAt(status, kGroupChain, kGroupStep);
    const std::int32_t type = bit + 1;
    if (flags[type - 1] == 2 || flags[10 + type - 1] == 2) return 0;
  }
  std::int32_t set = 0, written = 0;
  const std::int32_t one = 1;
  if (!locate::readArray(element, "LTEXAS", 1, &set, status))
    return failAt(status, kGroupChain, kGroupTextSet);
  set &= ~(1 << bit);
  if (calleeFailed(tcbmte(element, "LTEXAS", &kInteger, &one, &set, &written, status, kNameLength),
                   status))
    return failAt(status, kGroupChain, kGroupTextSet);
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcgid3(const std::int32_t* element, const std::int32_t* /*group*/,
                            const std::int32_t* m, std::int32_t* continueWord,
                            std::int32_t* status) KOR_ENTRY {
  *status = 0;
  *continueWord = 1;
  AnnotationWorkRecord& record = annotationWorkRecord();
  if (!locate::readField(element, "LTYPLM", &record.elementType, status))
    return failAt(status, kMemberChain, kMemberType);
  if (record.elementType == kGdtType && *m == 2)
    return failAt(status, kRefused, 0, "CETTE ROUTINE NE TRAITE PAS LES LIGNES DE GDT");

  WorkingCopy copy;
  const WorkingCopy::Outcome built = copy.build(element, status);
  if (built != WorkingCopy::Outcome::kBuilt)
    return copyFailed(built, status, kMemberChain, kMemberArea, kMemberRead);
  const std::int32_t group = record.locatedGroup, position = record.linePosition,
                     count = record.memberCount;
  // The located group, the member's place in it and the member must all lie
  // in the copy before anything is changed.
  if (!copy.holds(group) || !copy.holds(*m) || position < 1 || position > count ||
      count > copy.count(group) || copy.member(position, group) != *m)
    return failAt(status, kMemberChain, kMemberRead, kMalformedTable);
  const std::int32_t following = position < count ? copy.member(position + 1, group) : 0;

  std::int32_t rows = copy.rows();
  auto onCopy = [&](std::int32_t item, std::int32_t indblc) {
    return !calleeFailed(tcgid55(element, &item, &indblc, &rows, copy.kinds(), copy.firsts(),
                                 copy.members(), status),
                         status);
  };
  LineLists lists;
  const std::int32_t kind = copy.kind(*m);
  std::int32_t removed = *m;  // m' once the line's members have left
  if (kind == kFileLineKind) {
    if (!onCopy(copy.member(1, *m), items::kTextBlock))
      return failAt(status, kMemberChain, kMemberStep);
  } else if (label::isLineKind(kind)) {
    const std::int32_t n = copy.count(*m);
    if (!lists.area.reserve(3 * n)) return failAt(status, kMemberChain, kMemberArea, kNoArea);
    std::int32_t* at = lists.area.as<std::int32_t>();
    lists.members = at;
    lists.subTexts = at + n;
    lists.values = at + 2 * n;
    for (std::int32_t i = 1; i <= n; ++i) {
      const std::int32_t member = copy.member(i, *m);
      if (!copy.holds(member)) return failAt(status, kMemberChain, kMemberRead, kMalformedTable);
      const std::int32_t block = items::blockOfKind(copy.kind(member));
      const std::int32_t memberKind = copy.kind(member);
      lists.members[lists.memberCount++] = member;
      if (block == items::kTextBlock && memberKind != kFileLineKind)
        lists.subTexts[lists.subTextCount++] = copy.member(1, member);
      else if (block == items::kValueBlock && memberKind >= 45)
        lists.values[lists.valueCount++] = copy.member(1, member);
      else
        return failAt(status, kMemberChain, kMemberStep);
    }
    sortAscending(lists.members, lists.memberCount);
    sortAscending(lists.subTexts, lists.subTextCount);
    sortAscending(lists.values, lists.valueCount);
    for (std::int32_t i = 0; i < lists.memberCount; ++i)
      if (lists.members[i] < *m) --removed;
    for (std::int32_t i = lists.memberCount - 1; i >= 0; --i)
      tcgid66(element, &lists.members[i], &rows, copy.counts(), copy.firsts(), copy.references(),
              copy.members(), status);
    for (std::int32_t i = lists.subTextCount - 1; i >= 0; --i)
      if (!onCopy(lists.subTexts[i], items::kTextBlock))
        return failAt(status, kMemberChain, kMemberStep);
    for (std::int32_t i = lists.valueCount - 1; i >= 0; --i)
      if (!onCopy(lists.values[i], items::kValueBlock))
        return failAt(status, kMemberChain, kMemberStep);
  } else {
    return failAt(status, kRefused, 0, "ON NE TRAITE PAS UNE LIGNE");
  }

  // The following member is placed from where m was placed.
  if (following != 0) copy.reference(following) = copy.reference(*m);
  std::int32_t bytes = (count - position) * 4;
  if (bytes != 0 &&
      (bytes < 0 ||
       crccop(&copy.member(position + 1, group), &bytes, &copy.member(position, group)) != 0))
    return failAt(status, kCopyRefused, 0, kCopyFailed, {kor::errInt("I0LONG", bytes)});
  tcgid66(element, &removed, &rows, copy.counts(), copy.firsts(), copy.references(), copy.members(),
          status);
  if (!copy.writeBack(element, status)) return failAt(status, kMemberChain, kMemberWrite);
  for (std::int32_t i = lists.memberCount - 1; i >= 0; --i)
    if (!removeElement(element, lists.members[i], status))
      return failAt(status, kMemberChain, kMemberWrite);

  // The located group's own number drops with every removed element below it.
  std::int32_t stored = group;
  for (std::int32_t i = 0; i < lists.memberCount; ++i)
    if (lists.members[i] < group) --stored;
  const std::int32_t lowered = count - 1;
  if (calleeFailed(tcgjeg(element, &stored, &lowered, status), status))
    return failAt(status, kMemberChain, kMemberWrite);
  record.memberCount = lowered;
  if (!removeElement(element, removed, status)) return failAt(status, kMemberChain, kMemberWrite);
  if (removed < stored) --stored;
  record.locatedGroup = stored;
  if (record.memberCount == 0) {
    *continueWord = 2;
    if (calleeFailed(tcgid7(element, &stored, status), status))
      return failAt(status, kMemberChain, kMemberStep);
  }
  return 0;
} KOR_ENTRY_END

}  // extern "C"
