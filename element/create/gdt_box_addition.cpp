// Every further box of a GDT element's feature control frame (tcgatg): the
// box checked against the line and box model and marked (tcgig3), its box
// group appended and framed (tcgiqq), its sub-text added (tcgiax).
#include <cstdint>

#include "common/entry.h"
#include "element/create/annotation_work_record.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "element/create/gdt_box_model.h"
#include "element/create/restore_guard.h"
#include "element/create/subtext_codes.h"
#include "paramaccess/paramaccess.h"

namespace {

using kor::element::annotationWorkRecord;
using kor::element::calleeFailed;
using kor::element::failAt;
namespace gdt = kor::element::gdt;

constexpr std::int32_t kChain[] = {130, 3, 11, 2};
// Positions in kChain: a failing construction step reports 130, a failing box check 3, a header
// read 11 and the class test 2.
enum Exit : std::size_t { kStep, kCheck, kHeaderRead, kClass };
constexpr std::int32_t kWrongElement[] = {2};
constexpr std::int32_t kInteger = 4;

// The caller's arguments copied by value, so addBox works on fixed numbers and passes their
// addresses on to the steps.
struct BoxRequest {
  std::int32_t line, position, kind, number, origin, subTextType, byteCount;
};

// Tests the element and the arguments first, then runs check, group and sub-text in that order.
// The steps talk through the shared record: tcgig3 leaves the line group and its member count
// there, tcgiqq reads them and leaves the new box's number.
std::int32_t addBox(const std::int32_t* element, const BoxRequest& r, const char* text,
                    std::size_t textLength, std::int32_t* status) {
  *status = 0;
  kor::element::AnnotationWorkRecord& record = annotationWorkRecord();
  const std::int32_t textsAndGdt = 1;
  std::int32_t elementClass = 0;
  if (calleeFailed(tcgict(element, &textsAndGdt, &elementClass, status), status))
    return failAt(status, kChain, kClass);
  std::int32_t type = 0, delivered = 0;
  const std::int32_t one = 1;
  if (calleeFailed(tcbrte(element, "LTYPLM", &kInteger, &one, &type, &delivered, status, 6), status))
    return failAt(status, kChain, kHeaderRead);
  if (type != gdt::kFeatureControl)
    return failAt(status, kWrongElement, 0, "LA ROUTINE NE CONVIENT PAS POUR LE TRAVAIL DEMANDE");
  // Sub-text types 1 to 4 are accepted here, whereas a symbol box takes only 3 and 4. The check
  // has already reported its own error, so no chain exit is added.
  if (gdt::checkBoxText(r.line, r.origin, r.subTextType, 1, r.byteCount, textLength, status) != 0)
    return 1;
  const std::int32_t kind = kor::element::subtext::kindOfSubTextType(r.subTextType);

  // The record is filled only after the checks have passed. elementType must be there before
  // tcgiqq, whose frame step uses it to pick the standard's feature control frame.
  record.elementClass = elementClass;
  record.elementType = type;
  record.dualMode = 1;
  record.newElementNumber = 1;
  record.wholeLabelGroup = gdt::kWholeLabel;
  std::int32_t answer = 0;
  if (calleeFailed(tcgig3(element, &r.line, &r.position, &r.kind, &r.number, &answer, status),
                   status))
    return failAt(status, kChain, kCheck);
  if (calleeFailed(tcgiqq(element, &r.line, &answer, status), status))
    return failAt(status, kChain, kStep);

  // The box's sub-text is the first member of its box group.
  const std::int32_t box = record.newElementNumber;
  // tcgiqq has just put the number of the new box group in newElementNumber. The sub-text step
  // finds its group through locatedLine, so this must be set between the two calls.
  record.locatedLine = box;
  const std::int32_t textCode = gdt::kBoxTextCode;
  if (calleeFailed(tcgiax(element, &textCode, &r.origin, &kind, &r.byteCount, text, status, textLength),
                   status))
    return failAt(status, kChain, kStep);
  return 0;
}

}  // namespace

extern "C" KOR_API std::int32_t tcgatg(const std::int32_t* element, const std::int32_t* /*unused*/,
                                       const std::int32_t* line, const std::int32_t* position,
                                       const std::int32_t* kind, const std::int32_t* number,
                                       const std::int32_t* origin, const std::int32_t* subTextType,
                                       const std::int32_t* byteCount, const char* text,
                                       std::int32_t* status, std::size_t textLength) KOR_ENTRY {
  // The guard is built before the first change and receives the final result through finish, which
  // is why addBox can simply return at a failing step without undoing anything itself.
  kor::element::RestoreGuard guard(*element);
  const BoxRequest r{*line, *position, *kind, *number, *origin, *subTextType, *byteCount};
  return guard.finish(addBox(element, r, text, textLength, status));
} KOR_ENTRY_END
