// The whole-label group of an element: the kind-39 text-line element that
// stands for its whole label, appended (tcgigg) and given the frame and
// highlight mark of the whole text (tcgegg, and the end of tcgigg).
#include <cstdint>
#include <string_view>

#include "common/common.h"
#include "common/entry.h"
#include "common/work_area.h"
#include "element/create/annotation_work_record.h"
#include "element/create/current_set_reads.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "element/create/label_kinds.h"
#include "element/create/restore_guard.h"
#include "paramaccess/paramaccess.h"
#include "paramaccess/text_line_record.h"

namespace {

using kor::element::AnnotationWorkRecord;
using kor::element::annotationWorkRecord;
using kor::element::calleeFailed;
using kor::element::failAt;
using kor::element::readCurrentSet;

// Exits in chain order.
constexpr std::int32_t kChain[] = {130, 91, 131, 125, 82, 81};
enum Exit : std::size_t { kStep, kParameterRead, kLink, kArea, kWrite, kKindsRead };
constexpr std::int32_t kNoTotalGroup[] = {123};
constexpr std::int32_t kRewired[] = {82};

constexpr std::int32_t kInteger = 4;
constexpr std::size_t kNameLength = 6;
constexpr std::int32_t kTotalGroupKind = 19;
constexpr std::int32_t kValueFrame = 1, kTextFrame = 2;
constexpr std::int32_t kMarkChosen = 2;  // tcgisu: the one mark the switch names

// Element types of the element type word.
constexpr bool framedOnRequest(std::int32_t type) { return type == 9 || type >= 15; }
constexpr std::int32_t kFeatureControl = 11;

std::int32_t writeAt(const std::int32_t* element, const char* name, std::int32_t at,
                     std::int32_t value, std::int32_t* status) {
  const std::int32_t one = 1;
  return tcbmue(element, name, &kInteger, &one, &at, &value, status, kNameLength);
}

// The switch word := one current-set parameter NAME.
bool readSwitch(const char* name, std::int32_t* status) {
  AnnotationWorkRecord& record = annotationWorkRecord();
  return !calleeFailed(readCurrentSet(name, kInteger, 1, &record.takeOverSwitch, status),
                       status);
}

// The frame and highlight mark of the whole-label group.
std::int32_t frameAndMark(const std::int32_t* element, std::int32_t* status) {
  AnnotationWorkRecord& record = annotationWorkRecord();
  const std::int32_t group = record.wholeLabelGroup;
  if (calleeFailed(tcbrli(element, &group, &kor::elementLink(), status), status))
    return failAt(status, kChain, kLink);
  bool framed = false, marked = false;

  if (record.elementClass != 1) {
    // A dimension frames its pair of values as one when its values are
    // framed and SDUCAD asks for one frame; it has no highlight marks.
    if (!readSwitch("UFRACO", status)) return failAt(status, kChain, kParameterRead);
    if (record.takeOverSwitch == 2) {
      if (!readSwitch("SDUCAD", status)) return failAt(status, kChain, kParameterRead);
      if (record.takeOverSwitch == 1) {
        if (calleeFailed(tcgica(element, &kValueFrame, status), status))
          return failAt(status, kChain, kStep);
        framed = true;
      }
    }
  } else {
    const std::int32_t type = record.elementType;
    bool frame = type != kFeatureControl;
    if (framedOnRequest(type)) {
      if (!readSwitch("UNBWHO", status)) return failAt(status, kChain, kParameterRead);
      frame = record.takeOverSwitch == 2;
    }
    if (frame) {
      if (calleeFailed(tcgica(element, &kTextFrame, status), status))
        return failAt(status, kChain, kWrite, "MODIFICATION ENCADREMENT NON FAIT:TEXTE");
      framed = true;
    }
    // Every text and GDT element takes the mark of the whole text.
    if (!readSwitch("USCWHO", status)) return failAt(status, kChain, kParameterRead);
    if (record.takeOverSwitch != 1) {
      if (calleeFailed(tcgisu(element, &kMarkChosen, status), status))
        return failAt(status, kChain, kStep);
      marked = true;
    }
  }
  if (!framed && !marked) return 0;
  if (calleeFailed(tcbmli(element, &group, &kor::elementLink(), status), status))
    return failAt(status, kChain, kLink);
  return 0;
}

// The first total group of a dimension into TOTAL, the kinds read through
// the value buffer or a work area. Nothing is written.
std::int32_t findTotalGroup(const std::int32_t* element, std::int32_t* total,
                            std::int32_t* status) {
  AnnotationWorkRecord& record = annotationWorkRecord();
  std::int32_t rows = 0;
  if (calleeFailed(tcgjll(element, &rows, status), status))
    return failAt(status, kChain, kKindsRead);
  kor::WorkArea area(record.valueBuffer, kor::element::kValueBufferWords, kor::WorkArea::kWords32);
  if (!area.reserve(rows)) return failAt(status, kChain, kArea, "PROBLEME D'ALLOCATION");
  std::int32_t* kinds = area.as<std::int32_t>();
  std::int32_t delivered = 0;
  if (rows > 0 &&
      calleeFailed(tcbrte(element, "LTYELM", &kInteger, &rows, kinds, &delivered, status,
                          kNameLength),
                   status))
    return failAt(status, kChain, kKindsRead);
  if (delivered > rows) delivered = rows;
  for (std::int32_t e = 1; e <= delivered; ++e) {
    if (kinds[e - 1] == kTotalGroupKind) {
      *total = e;
      return 0;
    }
  }
  failAt(status, kNoTotalGroup, 0, "ERREUR MODELE",
         {kor::errSizedText(" VAL02", "LTYELM N EST PAS A JOUR MANQUE GROUPE TOTAL")});
  // The kinds read, one value per element.
  const std::int32_t integerKind = 6;
  ierecv(status, kor::errorContext(), " VAL03", &integerKind, &delivered, kinds, 6, 4);
  return 1;
}

std::int32_t appendGroup(const std::int32_t* element, std::int32_t* status) {
  *status = 0;
  AnnotationWorkRecord& record = annotationWorkRecord();
  const bool dimension = record.elementClass != 1;
  // A dimension's group takes its first value's total group, which must be
  // there before anything is appended.
  std::int32_t total = 0;
  if (dimension && findTotalGroup(element, &total, status) != 0) return 1;

  std::int32_t n = 0;
  if (calleeFailed(tcgjil(element, &n, status), status)) return failAt(status, kChain, kStep);
  record.wholeLabelGroup = n;
  if (calleeFailed(writeAt(element, "LTYELM", n, kor::element::label::kWholeLabelKind, status),
                   status))
    return failAt(status, kChain, kWrite);
  if (dimension) {
    const std::int32_t one = 1, two = 2;
    if (calleeFailed(tcgjeg(element, &n, &one, status), status))
      return failAt(status, kChain, kStep);
    const std::int32_t member[2] = {1, n};
    if (calleeFailed(tcbmue(element, "LREELM", &kInteger, &two, member, &total, status,
                            kNameLength),
                     status))
      return failAt(status, kChain, kWrite);
  }
  if (calleeFailed(writeAt(element, "LNOREX", n, 0, status), status))
    return failAt(status, kChain, kWrite);
  if (dimension && calleeFailed(writeAt(element, "LNOREX", total, n, status), status))
    return failAt(status, kRewired, 0, {},
                  {kor::errSizedText(" VAL02", "MODIFICATION DE LNOREX  CAS TOTAL1,260")});
  return frameAndMark(element, status);
}

}  // namespace

extern "C" {

// A failed group leaves the element's blocks as they were.
KOR_API std::int32_t tcgigg(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  kor::element::RestoreGuard guard(*element);
  return guard.finish(appendGroup(element, status));
} KOR_ENTRY_END

KOR_API std::int32_t tcgegg(const std::int32_t* element, const std::int32_t* group,
                            std::int32_t* status) KOR_ENTRY {
  *status = 0;
  annotationWorkRecord().wholeLabelGroup = *group;
  return frameAndMark(element, status);
} KOR_ENTRY_END

}  // extern "C"
