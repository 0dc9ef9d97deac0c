// New elements of the groups of a value: the value+tolerance group, framed
// as the current set asks (tcgiaa), and a leaf showing a value or tolerance
// in the value style (tcgidd).
//
// Both leave the new element's number in the work record's table size word
// and its record in the element-link record.
#include <cstdint>

#include "common/entry.h"
#include "element/create/annotation_work_record.h"
#include "element/create/current_set_reads.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "element/create/label_table.h"
#include "element/create/value_group_tables.h"
#include "paramaccess/paramaccess.h"
#include "paramaccess/text_line_record.h"

namespace {

using kor::element::AnnotationWorkRecord;
using kor::element::annotationWorkRecord;
using kor::element::calleeFailed;
using kor::element::failAt;
namespace valuegroup = kor::element::valuegroup;

// Exits of the value+tolerance group, in chain order: a failed step (the
// append, the frame), the element-link record, the frame choice, a field
// write.
constexpr std::int32_t kGroupChain[] = {82, 131, 21, 82, 81};
enum GroupExit : std::size_t { kGroupStep, kGroupRecord, kFrameChoice, kGroupWrite };

// Exits of the leaf, in chain order: a failed step, the element-link
// record, a field write.
constexpr std::int32_t kLeafChain[] = {130, 131, 82};
enum LeafExit : std::size_t { kLeafStep, kLeafRecord, kLeafWrite };

constexpr std::int32_t kInteger = 4;
constexpr std::int16_t kSet = 2;
constexpr std::int32_t kFrameKind = 1;
constexpr std::int32_t kValueStyle = 2;

// Whether the new value+tolerance group of VALUE is framed. A dual element
// whose SDUCAD has no row in the pair table is refused here, before the
// group is appended.
std::int32_t frameChoice(std::int32_t value, bool* framed, std::int32_t* status) {
  std::int32_t fraco = 0, sencad = 0, sducad = 0;
  if (calleeFailed(kor::element::readCurrentSet("UFRACO", kInteger, 1, &fraco, status), status) ||
      calleeFailed(kor::element::readCurrentSet("SENCAD", kInteger, 1, &sencad, status),
                   status) ||
      calleeFailed(kor::element::readCurrentSet("SDUCAD", kInteger, 1, &sducad, status), status))
    return failAt(status, kGroupChain, kFrameChoice);
  *framed = fraco == valuegroup::kFramed && sencad == valuegroup::kFramed;
  if (*framed && annotationWorkRecord().dualMode == 2) {
    if (!valuegroup::hasDualFrame(sducad, value))
      return failAt(status, kGroupChain, kFrameChoice, "ENCADREMENT DUAL SDUCAD HORS DE 1 A 4",
                    {kor::errInt("SDUCAD", sducad), kor::errInt(" VAL02", value)});
    *framed = valuegroup::dualFrame(sducad, value) == valuegroup::kFramed;
  }
  return 0;
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcgiaa(const std::int32_t* element, const std::int32_t* value,
                            std::int32_t* status) KOR_ENTRY {
  *status = 0;
  AnnotationWorkRecord& record = annotationWorkRecord();
  record.holderWord = 2;
  // The frame is chosen first: a choice the pair table cannot make is
  // refused before anything is appended.
  bool framed = false;
  if (frameChoice(*value, &framed, status) != 0) return 1;

  std::int32_t vt = 0;
  if (calleeFailed(tcgjil(element, &vt, status), status))
    return failAt(status, kGroupChain, kGroupStep);
  record.tableSize = vt;
  if (!kor::element::writeKind(element, vt, valuegroup::valueToleranceKind(*value), status))
    return failAt(status, kGroupChain, kGroupWrite);

  kor::ElementLink& link = kor::elementLink();
  if (calleeFailed(tcbrli(element, &vt, &link, status), status))
    return failAt(status, kGroupChain, kGroupRecord);
  if (framed && calleeFailed(tcgica(element, &kFrameKind, status), status))
    return failAt(status, kGroupChain, kGroupStep);
  link.frameFlag1 = kSet;
  if (!kor::element::writeReference(element, vt, record.locatedGroup, status))
    return failAt(status, kGroupChain, kGroupWrite);
  link.graphicFlag3 = kSet;
  link.frameFlag2 = kSet;
  link.attachFlag = kSet;
  if (calleeFailed(tcbmli(element, &vt, &link, status), status))
    return failAt(status, kGroupChain, kGroupRecord);
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcgidd(const std::int32_t* element, const std::int32_t* item,
                            const std::int32_t* kind, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  AnnotationWorkRecord& record = annotationWorkRecord();
  std::int32_t leaf = 0;
  if (calleeFailed(tcgjil(element, &leaf, status), status))
    return failAt(status, kLeafChain, kLeafStep);
  record.tableSize = leaf;
  if (!kor::element::writeKind(element, leaf, *kind, status))
    return failAt(status, kLeafChain, kLeafWrite);
  const std::int32_t one = 1;
  if (calleeFailed(tcgjeg(element, &leaf, &one, status), status))
    return failAt(status, kLeafChain, kLeafStep);
  if (!kor::element::writeMember(element, 1, leaf, *item, status))
    return failAt(status, kLeafChain, kLeafWrite);

  kor::ElementLink& link = kor::elementLink();
  if (calleeFailed(tcbrli(element, &leaf, &link, status), status))
    return failAt(status, kLeafChain, kLeafRecord);
  if (calleeFailed(tcgite(element, &kValueStyle, status), status))
    return failAt(status, kLeafChain, kLeafStep);
  link.graphicFlag3 = kSet;
  link.attachFlag = kSet;
  if (calleeFailed(tcbmli(element, &leaf, &link, status), status))
    return failAt(status, kLeafChain, kLeafStep);
  return 0;
} KOR_ENTRY_END

}  // extern "C"
