// The groups that the texts of a value make: the group that wraps the value
// for the texts of types 15 and 17 (tcgibb), and the group of the texts of
// one text type 1..10 in the value's group (tcgicc).
//
// The text type is checked before anything is appended, so a refused text
// type leaves the label as it was.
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
namespace valuegroup = kor::element::valuegroup;

// Exits of the wrapper group, in chain order: a failed step, the
// element-link record, a read, a field write.
constexpr std::int32_t kWrapChain[] = {130, 131, 81, 82};
enum WrapExit : std::size_t { kWrapStep, kWrapRecord, kWrapRead, kWrapWrite };

// Exits of the text-type group, in chain order: a field write, a failed
// step.
constexpr std::int32_t kTextChain[] = {82, 130};
enum TextExit : std::size_t { kTextWrite, kTextStep };

constexpr char kWrongTextType[] = "LE TYPE DE TEXTE NE CONVIENT PAS POUR CETTE ROUTINE";
constexpr std::int16_t kOff = 1;

}  // namespace

extern "C" {

KOR_API std::int32_t tcgibb(const std::int32_t* element, const std::int32_t* textType,
                            const std::int32_t* baseGroup, const std::int32_t* valueElement,
                            std::int32_t* status) KOR_ENTRY {
  *status = 0;
  AnnotationWorkRecord& record = annotationWorkRecord();
  const std::int32_t kind = valuegroup::valueWrapperKind(*textType);
  if (kind == 0)
    return failAt(status, kWrapChain, kWrapStep, kWrongTextType, {kor::errInt("ITPTXT", *textType)});
  const std::int32_t base = *baseGroup, value = *valueElement;

  std::int32_t g = 0;
  if (calleeFailed(tcgjil(element, &g, status), status))
    return failAt(status, kWrapChain, kWrapStep);
  record.tableSize = g;
  if (!kor::element::writeKind(element, g, kind, status))
    return failAt(status, kWrapChain, kWrapWrite);
  const std::int32_t one = 1;
  if (calleeFailed(tcgjeg(element, &g, &one, status), status))
    return failAt(status, kWrapChain, kWrapStep);
  if (!writeMember(element, 1, g, value, status)) return failAt(status, kWrapChain, kWrapWrite);
  std::int32_t n = 0;
  if (calleeFailed(tcgjlg(element, &base, &n, status), status))
    return failAt(status, kWrapChain, kWrapStep);

  // G takes the value's place and every member of the base group refers to
  // it.
  if (!writeMember(element, 1, base, g, status))
    return failAt(status, kWrapChain, kWrapWrite, "MODIFICATION DE LREELM DU GROUPE DE BASE");
  if (!writeReference(element, g, base, status)) return failAt(status, kWrapChain, kWrapWrite);
  if (!writeReference(element, value, g, status))
    return failAt(status, kWrapChain, kWrapWrite, "MODIFICATION DE LA REFERENCE DE LA VALEUR");
  for (std::int32_t k = 2; k <= n; ++k) {
    std::int32_t member = 0;
    if (!kor::element::locate::readMember(element, k, base, &member, status))
      return failAt(status, kWrapChain, kWrapRead);
    if (!writeReference(element, member, g, status))
      return failAt(status, kWrapChain, kWrapWrite, "MODIFICATION DE LA REFERENCE AUTRES ELEMENTS");
  }

  // G takes the value's offsets, codes, flags, frame, marks and style; the
  // value keeps its offsets, without frame or marks.
  kor::ElementLink& link = kor::elementLink();
  if (calleeFailed(tcbrli(element, &value, &link, status), status) ||
      calleeFailed(tcbmli(element, &g, &link, status), status))
    return failAt(status, kWrapChain, kWrapRecord);
  link.frameNumber = 0;
  link.underline = kOff;
  link.overline = kOff;
  link.strikeThrough = kOff;
  if (calleeFailed(tcbmli(element, &value, &link, status), status))
    return failAt(status, kWrapChain, kWrapRecord, "DECOMPRESSION VALEUR NON FAITE");
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcgicc(const std::int32_t* element, const std::int32_t* textType,
                            const std::int32_t* parent, const std::int32_t* reference,
                            std::int32_t* status) KOR_ENTRY {
  *status = 0;
  AnnotationWorkRecord& record = annotationWorkRecord();
  const std::int32_t kind = valuegroup::textGroupKind(*textType);
  if (kind == 0)
    return failAt(status, kTextChain, kTextStep, kWrongTextType, {kor::errInt("ITPTXT", *textType)});

  std::int32_t g = 0;
  if (calleeFailed(tcgjil(element, &g, status), status))
    return failAt(status, kTextChain, kTextStep);
  record.tableSize = g;
  if (!kor::element::writeKind(element, g, kind, status))
    return failAt(status, kTextChain, kTextWrite);
  if (calleeFailed(tcgjig(element, parent, &record.memberCount, status), status))
    return failAt(status, kTextChain, kTextStep);

  if (valuegroup::followsTheValue(kind)) {
    // Right after the value, between it and the member that followed it.
    record.insertionPosition = 1;
    record.insertionSide = 2;
    if (calleeFailed(tcgix7(element, &g, parent, status), status) ||
        calleeFailed(tcgix2(element, &g, parent, status), status))
      return failAt(status, kTextChain, kTextStep);
    return 0;
  }
  if (!writeMember(element, record.memberCount, *parent, g, status) ||
      !writeReference(element, g, *reference, status))
    return failAt(status, kTextChain, kTextWrite);
  return 0;
} KOR_ENTRY_END

}  // extern "C"
