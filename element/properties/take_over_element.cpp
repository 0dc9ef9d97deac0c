// The element job of the take-over: the element-wide settings of an
// annotation (text tag, spacing, line height, standard, coordinate name,
// visibility, base mode of the reference symbols, frames and scoring of its
// parts, and for dimensions the leader, function, sphere, representation
// and calculation modes, symbol position and text association) go into the
// current set held in memory.
#include <cstdint>
#include <cstring>

#include "common/common.h"
#include "common/entry.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "context/current_set_restore.h"
#include "element/create/annotation_work_record.h"
#include "element/create/current_set_reads.h"
#include "element/create/element_field_reads.h"
#include "element/create/failure_chain.h"
#include "element/create/label_locators.h"
#include "element/properties/element_properties.h"
#include "element/properties/take_over.h"
#include "paramaccess/paramaccess.h"
#include "paramaccess/text_line_record.h"

namespace {

using kor::element::AnnotationWorkRecord;
using kor::element::annotationWorkRecord;
using kor::element::calleeFailed;
using kor::element::failAt;
using kor::element::writeCurrentSet;
namespace locate = kor::element::locate;

constexpr std::int32_t kInteger = 4, kReal = 8, kText16 = 26;
constexpr std::int32_t kHeldInMemory = 2;
constexpr std::int32_t kRadius = 4, kSlope = 7, kCoordinate = 8;

// tcgte3: 81 LZITAG, LININT, LINPRP; 130 a step; 131 tcbunn; 92 a write;
// 11 any other read.
constexpr std::int32_t kChain[] = {81, 130, 131, 92, 11};
enum Exit { kSpacingRead, kStep, kService, kWrite, kRead };
constexpr std::int32_t kNoSymbols[] = {3};
// tcgie7: 3 a read, 1 a write. tcgie8: 3 a read, 92 a write; 130, 92 when
// the text-line element cannot be read.
constexpr std::int32_t kModeChain[] = {3, 1};
constexpr std::int32_t kCalculationChain[] = {3, 92};
constexpr std::int32_t kLinkChain[] = {130, 92};

bool readReal(const std::int32_t* element, const char* name, double* value, std::int32_t* status) {
  const std::int32_t one = 1;
  std::int32_t delivered = 0;
  return !calleeFailed(tcbrte(element, name, &kReal, &one, value, &delivered, status, 6), status);
}

// Steps 1 (UVUWTA and SPTACT), shared with tcgey3.
std::int32_t tagAndAnchor(const std::int32_t* element, std::int32_t* status) {
  AnnotationWorkRecord& record = annotationWorkRecord();
  record.takeOverSwitch = 0;
  std::int32_t tag = 0, anchor = 0;
  if (!locate::readField(element, "LZITAG", &tag, status)) return failAt(status, kChain, kSpacingRead);
  if (!writeCurrentSet("UVUWTA", kInteger, 1, 0, &tag, status)) return failAt(status, kChain, kWrite);
  const std::int32_t one = 1, mode = kHeldInMemory;
  if (calleeFailed(tcbrto(element, "SPTACT", &kInteger, &one, &anchor, &record.declaredCount,
                          &record.elementParameter, status, 6),
                   status))
    return failAt(status, kChain, kRead);
  std::int32_t answer = 0;
  if (calleeFailed(tcbmtu(&mode, "SPTACT", &kInteger, &one, &anchor, &answer, status, 6), status))
    return failAt(status, kChain, kWrite);
  return 0;
}

std::int32_t elementJob(const std::int32_t* element, std::int32_t* status) {
  if (tagAndAnchor(element, status) != 0) return 1;
  AnnotationWorkRecord& record = annotationWorkRecord();
  double spacing = 0, height = 0;
  if (!readReal(element, "LININT", &spacing, status) || !readReal(element, "LINPRP", &height, status))
    return failAt(status, kChain, kSpacingRead);
  if (!writeCurrentSet("UPACLN", kReal, 1, 0, &spacing, status) ||
      !writeCurrentSet("UHAULI", kReal, 1, 0, &height, status))
    return failAt(status, kChain, kWrite);
  if (!locate::readField(element, "LTYPLM", &record.elementType, status) ||
      !locate::readField(element, "LNMSTD", &record.standardNumber, status))
    return failAt(status, kChain, kRead);
  const std::int32_t standards = 6;
  if (calleeFailed(tcbunn(&standards, &record.standardNumber, record.standardName, status,
                          sizeof record.standardName),
                   status))
    return failAt(status, kChain, kService);
  if (!writeCurrentSet("UNMSTD", kText16, 1, 0, record.standardName, status))
    return failAt(status, kChain, kWrite);
  const std::int32_t type = record.elementType;
  if (type == kCoordinate) {
    std::int32_t name = 0;
    if (!locate::readField(element, "LNMCOO", &name, status)) return failAt(status, kChain, kRead);
    if (!writeCurrentSet("UNMCOO", kInteger, 1, 0, &name, status)) return failAt(status, kChain, kWrite);
  }
  std::int32_t visibility = 0;
  if (!locate::readField(element, "LVISUA", &visibility, status)) return failAt(status, kChain, kRead);
  if (!writeCurrentSet("UVISUA", kInteger, 1, 0, &visibility, status))
    return failAt(status, kChain, kWrite);

  if (type >= 1 && type <= 6) {
    kor::element::takeover::SymbolWords w{};
    // LNBPAR and LNBRSY are judged by the status word, as the stored
    // element may have no symbol block; a result 1 is a failure too.
    if (!locate::readField(element, "LNBPAR", &w.np, status) ||
        !locate::readField(element, "LNBRSY", &w.nr, status)) {
      const std::int32_t r = failAt(status, kNoSymbols, 0, "PAS DE SYMBOLES POUR CE TEXTCOT");
      ierabd(status, kor::errorContext());
      return r;
    }
    if (!locate::readField(element, "LIBPOS", &w.position, status) ||
        !locate::readField(element, "LDEMIC", &w.demic, status) ||
        !locate::readField(element, "LEADER", &w.leader, status) ||
        !locate::readField(element, "LTPLDC", &w.kind, status) ||
        !locate::readField(element, "LMOCUL", &w.cumulative, status))
      return failAt(status, kChain, kRead);
    // The element job lowers NR again for a leader group of kind 4.
    const std::int32_t mode = kor::element::takeover::baseMode(w, true);
    record.takeOverSwitch = mode;
    if (!writeCurrentSet("UBASMO", kInteger, 1, 0, &mode, status)) return failAt(status, kChain, kWrite);
  }
  if (calleeFailed(tcgece(element, &record.elementType, status), status) ||
      calleeFailed(tcgecs(element, &record.elementType, status), status))
    return failAt(status, kChain, kStep);
  if (type > kCoordinate) return 0;
  if (calleeFailed(tcgie7(element, status), status) || calleeFailed(tcgie8(element, status), status))
    return failAt(status, kChain, kStep);
  std::int32_t assigned = 0;
  if (!locate::readField(element, "LTEXAS", &assigned, status)) return failAt(status, kChain, kRead);
  const std::int32_t association = assigned == 0 ? 1 : 2;
  if (!writeCurrentSet("UFTASS", kInteger, 1, 0, &association, status))
    return failAt(status, kChain, kWrite);
  return 0;
}

// UMOFUN's first value from the two function words.
constexpr std::int32_t functionMode(std::int32_t first, std::int32_t second) {
  if (first == 1) return second == 1 ? 1 : 3;
  return second == 1 ? 2 : 4;
}

std::int32_t modes(const std::int32_t* element, std::int32_t* status) {
  AnnotationWorkRecord& record = annotationWorkRecord();
  std::int32_t leader = 0;
  if (!locate::readField(element, "LEADER", &leader, status) ||
      !locate::readField(element, "LTYSLM", &record.elementSubtype, status))
    return failAt(status, kModeChain, 0);
  const std::int32_t mode = kHeldInMemory, one = 1, two = 2;
  std::int32_t answer = 0;
  const auto write = [&](const char* name, std::int32_t count, const std::int32_t* values) {
    return !calleeFailed(tcbmtu(&mode, name, &kInteger, &count, values, &answer, status, 6), status);
  };
  if (leader == 2) {
    std::int32_t leaders = 0;
    if (!locate::readField(element, "LNBLEA", &leaders, status)) return failAt(status, kModeChain, 0);
    const std::int32_t value = leaders == 1 ? 2 : leaders == 2 ? 3 : 1;
    if (!write("UMOLEA", one, &value)) return failAt(status, kModeChain, 1);
  }
  std::int32_t function[2] = {};
  if (!kor::element::readElementIntegers(element, "LMOFUN", 2, function, status))
    return failAt(status, kModeChain, 0);
  const std::int32_t functionValues[2] = {functionMode(function[0], function[1]), function[1]};
  if (!write("UMOFUN", two, functionValues)) return failAt(status, kModeChain, 1);
  std::int32_t sphere = 0;
  if (!locate::readField(element, "LMOSPH", &sphere, status)) return failAt(status, kModeChain, 0);
  if (!write("USPHER", one, &sphere)) return failAt(status, kModeChain, 1);
  if (!locate::readField(element, "LMORLM", &record.representation, status))
    return failAt(status, kModeChain, 0);
  const bool ownForm = record.elementType == kRadius &&
                       (record.elementSubtype == 2 || record.elementSubtype == 5) &&
                       record.representation == 2;
  const std::int32_t form = ownForm ? 2 : 1;
  if (!write("UMOFOR", one, &form)) return failAt(status, kModeChain, 1);
  if (record.elementType == kSlope) {
    std::int32_t mirror = 0;
    if (!locate::readField(element, "LMIRVT", &mirror, status)) return failAt(status, kModeChain, 0);
    const std::int32_t view = 3 - mirror;
    if (!write("UVUSLO", one, &view)) return failAt(status, kModeChain, 1);
  }
  return 0;
}

std::int32_t calculation(const std::int32_t* element, std::int32_t* status) {
  const std::int32_t type = annotationWorkRecord().elementType;
  std::int32_t calculationMode = 0;
  if (!locate::readField(element, "LMOCAL", &calculationMode, status))
    return failAt(status, kCalculationChain, 0);
  if (!writeCurrentSet("UTYMOD", kInteger, type, 0, &calculationMode, status))
    return failAt(status, kCalculationChain, 1);
  if (type < 7) {
    std::int32_t position = 0;
    if (!locate::readField(element, "LYMBIN", &position, status))
      return failAt(status, kCalculationChain, 0);
    if (!writeCurrentSet("USYPOS", kInteger, 1, 0, &position, status))
      return failAt(status, kCalculationChain, 1);
  }
  if (type >= 9) {
    kor::ElementLink link;
    const std::int32_t first = 1;
    if (calleeFailed(tcbrli(element, &first, &link, status), status)) return failAt(status, kLinkChain, 0);
    const std::int32_t kind = kor::element::takeover::highlightKind(link);
    if (!writeCurrentSet("USCWHO", kInteger, 1, 0, &kind, status))
      return failAt(status, kCalculationChain, 1);
  }
  return 0;
}

}  // namespace

extern "C" KOR_API std::int32_t tcgte3(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  annotationWorkRecord().holderWord = kHeldInMemory;
  kor::ctx::CurrentSetRestore restore;
  return restore.finish(elementJob(element, status));
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcgey3(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  annotationWorkRecord().holderWord = kHeldInMemory;
  kor::ctx::CurrentSetRestore restore;
  return restore.finish(tagAndAnchor(element, status));
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcgie7(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  annotationWorkRecord().holderWord = kHeldInMemory;
  kor::ctx::CurrentSetRestore restore;
  return restore.finish(modes(element, status));
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcgie8(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  annotationWorkRecord().holderWord = kHeldInMemory;
  kor::ctx::CurrentSetRestore restore;
  return restore.finish(calculation(element, status));
} KOR_ENTRY_END
