// Scoring (underline, overline, strike-through) of a dimension's value
// parts or of a text: tcgmcs applies the current set's scoring settings
// (UFSOCO and SCORED for a dimension, USCWHO for a text), tcgecs takes an
// element's scoring into the current set.
//
// tcgmcs lists, reads and walks everything first; then it takes every mark
// off and marks the parts flagged, under the restore guard, so a failed
// call leaves the element as it was.
#include <algorithm>
#include <cstdint>

#include "common/entry.h"
#include "element/create/annotation_work_record.h"
#include "element/create/element_create.h"
#include "element/create/element_field_reads.h"
#include "element/create/failure_chain.h"
#include "element/create/restore_guard.h"
#include "element/properties/element_properties.h"
#include "element/properties/value_part_walk.h"
#include "paramaccess/paramaccess.h"
#include "paramaccess/text_line_record.h"

namespace {

namespace parts = kor::element::parts;
using kor::element::annotationWorkRecord;
using kor::element::calleeFailed;
using kor::element::RestoreGuard;

constexpr std::int32_t kInteger = 4;
constexpr std::int32_t kChamfer = 6;
constexpr std::int32_t kDimensionClass = 2;

// Positions marked for representation r (1, 2) by SCORED(r): 2 the kind-8
// groups and the values; otherwise a chamfer's kind-9 groups, or the root
// of the representation's label.
struct ScoredPositions {
  std::int32_t count;
  std::int32_t positions[4];
};
constexpr ScoredPositions kScored[3][2] = {
    {{4, {5, 6, 9, 10}}, {4, {14, 15, 18, 19}}},  // SCORED 2
    {{2, {3, 7}}, {2, {12, 16}}},                 // other, chamfer
    {{1, {2}}, {1, {11}}},                        // other, any other dimension
};

std::int32_t markCodeOf(const kor::ElementLink& l) {
  return parts::markCode(l.underline, l.overline, l.strikeThrough);
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcgmcs(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  parts::PositionFlags flags;
  std::int32_t elementClass = 0;
  if (parts::startParts(element, flags, &elementClass, status) != 0) return 1;
  kor::element::AnnotationWorkRecord& wr = annotationWorkRecord();
  const bool dimension = elementClass == kDimensionClass;
  parts::ValueParts table(7);
  if (dimension) {
    if (table.load(element, false, false, status) != 0) return 1;
  } else {
    table.single(1);
  }

  std::int32_t scoring = 0;
  if (!parts::readPartSetting(dimension ? "UFSOCO" : "USCWHO", 1, &scoring, status))
    return parts::failPart(status, parts::kSettingRead);
  if (scoring != 1) {
    if (!dimension) {
      flags[1] = 2;
    } else {
      std::int32_t scored[2] = {}, type = 0, dual = 0;
      if (!parts::readPartSetting("SCORED", 2, scored, status)) return parts::failPart(status, parts::kSettingRead);
      if (!kor::element::readElementInteger(element, "LTYPLM", &type, status) ||
          !kor::element::readElementInteger(element, "LMODUA", &dual, status))
        return parts::failPart(status, parts::kElementRead);
      wr.elementType = type;
      wr.dualMode = dual;
      for (std::int32_t r = 1; r <= std::min(dual, 2); ++r) {
        const int row = scored[r - 1] == 2 ? 0 : type == kChamfer ? 1 : 2;
        const ScoredPositions& p = kScored[row][r - 1];
        for (int j = 0; j < p.count; ++j) flags[p.positions[j]] = 2;
      }
      if (table.loadReferences(element, status) != 0) return 1;
      if (table.walk(element, parts::Use::kScoring, dual != 1, flags, status) != 0) return 1;
    }
  }

  RestoreGuard guard(*element);
  kor::ElementLink& link = kor::elementLink();
  for (int g = 0; g < table.groupCount(); ++g) {
    std::int32_t e = table.group(g);
    if (calleeFailed(tcbrli(element, &e, &link, status), status)) return parts::failPart(status, parts::kLink);
    if (markCodeOf(link) == 1) continue;
    link.underline = link.overline = link.strikeThrough = 1;
    if (calleeFailed(tcbmli(element, &e, &link, status), status)) return parts::failPart(status, parts::kLink);
  }
  if (scoring == 1) return guard.keep(0);

  // A text takes the one mark USCWHO names (2, 3 or 4; tcgisu refuses any
  // other), a dimension all three marks of the current set.
  const std::int32_t mode = dimension ? 1 : 2;
  for (int k = 0; k < table.entryCount(); ++k) {
    const parts::WalkEntry& entry = table.entry(k);
    if (flags[entry.position] != 2) continue;
    std::int32_t e = entry.element;
    if (calleeFailed(tcbrli(element, &e, &link, status), status))
      return parts::failPart(status, parts::kStep, "PROBLEME TCBRLI DES REFERENCES 600)");
    if (!dimension) wr.takeOverSwitch = scoring;
    if (calleeFailed(tcgisu(element, &mode, status), status)) return parts::failPart(status, parts::kStep);
    if (calleeFailed(tcbmli(element, &e, &link, status), status))
      return parts::failPart(status, parts::kStep, "PROBLEME TCBMLI DES REFERENCES 600)");
  }
  return guard.keep(0);
} KOR_ENTRY_END

KOR_API std::int32_t tcgecs(const std::int32_t* element, const std::int32_t* elementType,
                            std::int32_t* status) KOR_ENTRY {
  parts::PositionFlags flags;
  std::int32_t elementClass = 0;
  if (parts::startParts(element, flags, &elementClass, status) != 0) return 1;
  kor::element::AnnotationWorkRecord& wr = annotationWorkRecord();
  const bool dimension = *elementType < 9;
  parts::ValueParts table(7);
  if (dimension) {
    if (table.load(element, false, false, status) != 0) return 1;
  } else {
    table.single(1);
  }
  std::int32_t state = 1;
  kor::ElementLink& link = kor::elementLink();
  for (int g = 0; g < table.groupCount(); ++g) {
    std::int32_t e = table.group(g);
    if (calleeFailed(tcbrli(element, &e, &link, status), status)) return parts::failPart(status, parts::kLink);
    const std::int32_t code = markCodeOf(link);
    if (code != 1) {
      state = dimension ? 2 : code;
      break;
    }
  }
  const std::int32_t one = 1;
  std::int32_t answer = 0;
  // USCWHO's value check knows the single marks 1 to 4 only: the code 5 of
  // two or three marks goes in unchecked.
  const bool written = dimension ? !calleeFailed(tcbmtu(&wr.holderWord, "UFSOCO", &kInteger, &one, &state,
                                                        &answer, status, 6),
                                                 status)
                                 : !calleeFailed(tcbmuv(&wr.holderWord, "USCWHO", &kInteger, &one, &one, &state,
                                                        status, 6),
                                                 status);
  if (!written) return parts::failPart(status, parts::kSettingWrite);
  if (state >= 2) {
    const std::int32_t mode = dimension ? 1 : 2;
    if (calleeFailed(tcgesu(element, &mode, status), status)) return parts::failPart(status, parts::kStep);
  }
  return 0;
} KOR_ENTRY_END

}  // extern "C"
