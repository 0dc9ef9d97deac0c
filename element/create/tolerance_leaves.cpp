// The leaf of a tolerance in the label of its value: the value's group and
// first member found (tcgitb), the place of the leaf chosen, gathering a
// bare value into a value+tolerance group first (tcgik5), and the leaf
// appended and inserted there (tcgik6).
//
// tcgik5 leaves the place in the work record's group word, insertion
// position and side, member count, predecessor and successor words, which
// tcgik6 reads.
#include <cstdint>

#include "common/entry.h"
#include "element/create/annotation_work_record.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "element/create/label_locators.h"
#include "element/create/label_table.h"
#include "element/create/value_group_tables.h"
#include "paramaccess/paramaccess.h"
#include "paramaccess/text_line_record.h"

namespace {

using kor::element::AnnotationWorkRecord;
using kor::element::annotationWorkRecord;
using kor::element::calleeFailed;
using kor::element::failAt;
using kor::element::writeMember;
using kor::element::writeReference;
namespace locate = kor::element::locate;
namespace valuegroup = kor::element::valuegroup;

// Exits of the value's group and first member, in chain order.
constexpr std::int32_t kValueChain[] = {81, 130};
enum ValueExit : std::size_t { kValueRead, kValueStep };

// Exits of the place of the leaf, in chain order: the element-link record,
// a field access, a failed step; and the read of the group's members.
constexpr std::int32_t kPlaceChain[] = {131, 82, 130};
enum PlaceExit : std::size_t { kPlaceRecord, kPlaceField, kPlaceStep };
constexpr std::int32_t kMemberRead[] = {81};

// Exits of the insertion, in chain order: a field access, a failed step.
constexpr std::int32_t kLeafChain[] = {82, 130};
enum LeafExit : std::size_t { kLeafField, kLeafStep };

constexpr char kSoftwareProblem[] = "PROBLEME DE SOFT BASE2 SUR TRAITEMENT DES TOLERANCES";
constexpr char kMemberNotRead[] = "LA LECTURE DE LREELM NON FAITE";

constexpr std::int32_t kAtPosition = 1, kAfterPosition = 2;

void placeAfter(std::int32_t position) {
  AnnotationWorkRecord& record = annotationWorkRecord();
  record.insertionSide = kAfterPosition;
  record.insertionPosition = position;
}

// A bare value E, first member of G: a new value+tolerance group VT takes
// its place in G, with E as its one member; the leaf goes right after E.
std::int32_t gatherValue(const std::int32_t* element, std::int32_t value, std::int32_t g,
                         std::int32_t e, std::int32_t* status) {
  AnnotationWorkRecord& record = annotationWorkRecord();
  record.locatedGroup = g;
  if (calleeFailed(tcgiaa(element, &value, status), status))
    return failAt(status, kPlaceChain, kPlaceStep);
  const std::int32_t vt = record.tableSize;
  kor::ElementLink& link = kor::elementLink();
  if (link.frameNumber != 0) {
    // The frame moves from the value to the group.
    if (calleeFailed(tcbrli(element, &e, &link, status), status))
      return failAt(status, kPlaceChain, kPlaceRecord);
    link.frameNumber = 0;
    if (calleeFailed(tcbmli(element, &e, &link, status), status))
      return failAt(status, kPlaceChain, kPlaceRecord);
  }
  if (!writeMember(element, 1, g, vt, status))
    return failAt(status, kPlaceChain, kPlaceField, "LREELM 220");
  const std::int32_t one = 1;
  if (calleeFailed(tcgjeg(element, &vt, &one, status), status))
    return failAt(status, kPlaceChain, kPlaceStep);
  if (!writeMember(element, 1, vt, e, status))
    return failAt(status, kPlaceChain, kPlaceField, "LREELM 240");
  if (!writeReference(element, e, vt, status))
    return failAt(status, kPlaceChain, kPlaceField, "LNOREX 250");
  record.locatedGroup = vt;
  placeAfter(1);
  record.memberCount = 1;
  return 0;
}

// The value+tolerance group VT: after the first tolerance of KIND, else
// after the text group of text type 3 in second place, else before the
// second member; after the value when VT holds nothing else.
std::int32_t placeInGroup(const std::int32_t* element, std::int32_t value, std::int32_t vt,
                          std::int32_t kind, std::int32_t* status) {
  AnnotationWorkRecord& record = annotationWorkRecord();
  record.locatedGroup = vt;
  std::int32_t found = -1, mode = 2;
  {
    const locate::KindSearchArea area;
    if (calleeFailed(tcgik3(element, &kind, &vt, &mode, &found, status), status))
      return failAt(status, kPlaceChain, kPlaceStep, "PROBLEME DE RECHERCHE DE TOLERANCE ");
  }
  if (found >= 1) {
    placeAfter(record.foundPosition);
    record.successorElement = found;
    return 0;
  }
  // The kind search left the group's member count.
  const std::int32_t members = record.memberCount;
  if (members < 1) return failAt(status, kPlaceChain, kPlaceStep, kSoftwareProblem);
  if (members == 1) {
    // Only the value: there is no second member to stand before.
    if (!locate::readMember(element, 1, vt, &record.predecessorElement, status))
      return failAt(status, kMemberRead, 0, kMemberNotRead);
    placeAfter(1);
    return 0;
  }
  if (!locate::readMember(element, 2, vt, &record.successorElement, status))
    return failAt(status, kMemberRead, 0, kMemberNotRead);
  std::int32_t secondKind = 0;
  if (!locate::readKind(element, record.successorElement, &secondKind, status))
    return failAt(status, kPlaceChain, kPlaceField);
  record.insertionPosition = 2;
  record.insertionSide =
      secondKind == valuegroup::textTypeThreeKind(value) ? kAfterPosition : kAtPosition;
  return 0;
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcgitb(const std::int32_t* element, const std::int32_t* tolerance,
                            const std::int32_t* value, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  std::int32_t g = -1;
  if (calleeFailed(tcgik4(element, value, &g, status), status))
    return failAt(status, kValueChain, kValueStep);
  std::int32_t e = 0, kind = 0;
  if (!locate::readMember(element, 1, g, &e, status) || !locate::readKind(element, e, &kind, status))
    return failAt(status, kValueChain, kValueRead);
  if (calleeFailed(tcgik5(element, tolerance, value, &g, &e, &kind, status), status))
    return failAt(status, kValueChain, kValueStep);
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcgik5(const std::int32_t* element, const std::int32_t* tolerance,
                            const std::int32_t* value, const std::int32_t* group,
                            const std::int32_t* valueElement, const std::int32_t* valueKind,
                            std::int32_t* status) KOR_ENTRY {
  *status = 0;
  const std::int32_t leafKind = valuegroup::toleranceLeafKind(*value);
  annotationWorkRecord().predecessorElement = *valueElement;
  std::int32_t placed = 0;
  if (valuegroup::isBareValue(*valueKind))
    placed = gatherValue(element, *value, *group, *valueElement, status);
  else if (valuegroup::isValueTolerance(*valueKind))
    placed = placeInGroup(element, *value, *valueElement, leafKind, status);
  else
    return failAt(status, kPlaceChain, kPlaceStep, kSoftwareProblem);
  if (placed != 0) return 1;
  if (calleeFailed(tcgik6(element, tolerance, &leafKind, status), status))
    return failAt(status, kPlaceChain, kPlaceStep);
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcgik6(const std::int32_t* element, const std::int32_t* tolerance,
                            const std::int32_t* kind, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  AnnotationWorkRecord& record = annotationWorkRecord();
  if (calleeFailed(tcgidd(element, tolerance, kind, status), status))
    return failAt(status, kLeafChain, kLeafStep);
  const std::int32_t leaf = record.tableSize, group = record.locatedGroup;
  record.memberCount += 1;
  if (calleeFailed(tcgjeg(element, &group, &record.memberCount, status), status))
    return failAt(status, kLeafChain, kLeafField);
  if (calleeFailed(tcgix7(element, &leaf, &group, status), status))
    return failAt(status, kLeafChain, kLeafStep);

  // At position 1 the leaf refers to the member before it; elsewhere to the
  // successor element that the place names.
  const std::int32_t p = record.insertionPosition;
  const std::int32_t reference = p == 1 ? record.predecessorElement : record.successorElement;
  if (!writeReference(element, leaf, reference, status))
    return failAt(status, kLeafChain, kLeafField);
  if (record.insertionSide == kAfterPosition && p + 1 < record.memberCount) {
    constexpr char kNotChanged[] =
        "LA MODIFICATION DU NUMERO DE L ELEMENT REFERENCE NON FAITE,LNOREX";
    std::int32_t next = 0;
    if (!locate::readMember(element, p + 2, group, &next, status) ||
        !writeReference(element, next, leaf, status))
      return failAt(status, kLeafChain, kLeafField, kNotChanged);
  }
  return 0;
} KOR_ENTRY_END

}  // extern "C"
