// The take-over: one request turned into up to four jobs that copy an
// annotation's properties into the current set held in memory, in the
// order reference settings (tcgte4), element settings (tcgte3), value
// (tcgte2), text graphics (tcgte1). A failed request leaves the current set
// as it found it.
#include <cstdint>
#include <string>

#include "common/entry.h"
#include "common/failure_report.h"
#include "common/work_area.h"
#include "context/context.h"
#include "context/current_set_restore.h"
#include "element/create/annotation_work_record.h"
#include "element/create/current_set_reads.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "element/create/label_locators.h"
#include "element/properties/element_properties.h"
#include "element/properties/take_over.h"
#include "label/label.h"
#include "paramaccess/paramaccess.h"

namespace {

using kor::element::calleeFailed;
using kor::element::failAt;
using kor::element::writeCurrentSet;
namespace locate = kor::element::locate;
namespace takeover = kor::element::takeover;

// kText16 is the type code for a 16-character text, here the standard's name.
constexpr std::int32_t kInteger = 4, kText16 = 26;
constexpr std::int32_t kDimensionClass = 2;

// tcgtea: 1 a request refused or a job failed; 130 then 1 LNCSYS or a
// system that lists no dimension; 125 the work area; 131 the listing.
constexpr std::int32_t kRequestChain[] = {1};
constexpr std::int32_t kSystemChain[] = {130, 1};
constexpr std::int32_t kAreaChain[] = {125};
constexpr std::int32_t kListingChain[] = {131};
// tcgte4: 42 a write, 41 a read or an exchange, 1.
constexpr std::int32_t kReferenceChain[] = {42, 41, 1};
// Positions in kReferenceChain: kWrite selects 42, kRead 41 and kClass the final 1. Reordering
// either list changes the reported failures.
enum ReferenceExit { kWrite, kRead, kClass };

// The jobs of the mask.
constexpr std::int32_t kReferenceJob = 8, kElementJob = 4, kValueJob = 2, kTextJob = 1;

// The take-over cells, kept between calls and set to -1 by every request.
struct Cells {
  // -1 marks a cell the request does not supply. Text type 0 is a real value, so 0 could not serve
  // as that mark.
  std::int32_t element = -1, textType = -1, line = -1, position = -1, value = -1;
};
// The jobs receive the addresses of these cells, so a request must fill them before the first job
// runs.
Cells cells;

// Dimensions of a system listed in place up to 25.
constexpr std::int32_t kInPlaceMembers = 26;
std::int32_t members[kInPlaceMembers];

// The first dimension of the system of ELEMENT; 0 done.
std::int32_t firstOfSystem(std::int32_t element, std::int32_t* status) {
  std::int32_t n = 0;
  // A negative count is refused like a failed read.
  if (!locate::readField(&element, "LNCSYS", &n, status) || n < 0) return failAt(status, kSystemChain, 0);
  // A system that lists no dimension has none to take over.
  if (n == 0) return failAt(status, kSystemChain, 0);
  kor::WorkArea list(members, kInPlaceMembers, kor::WorkArea::kWords32);
  // The area never gets fewer than 26 words: a system of 3 dimensions asks for 26, one of 40 asks
  // for 40.
  if (!list.reserve(n <= 25 ? kInPlaceMembers : n)) {
    std::string message("PROBLEME ALLOCATION DYNAMIQUE");
    message.resize(80, ' ');
    return failAt(status, kAreaChain, 0, {}, {kor::errText(" VAL02", message)});
  }
  if (calleeFailed(tcbgme(&element, list.as<std::int32_t>(), status), status))
    return failAt(status, kListingChain, 0);
  // The whole system is listed, but only its first member is taken over. An element number below 1
  // is refused before it reaches the cells.
  const std::int32_t first = list.as<std::int32_t>()[0];
  if (first < 1) return failAt(status, kSystemChain, 0);
  cells.element = first;
  return 0;
}

// The first word selects the case, which fills the cells and the job mask. The array must be long
// enough for its code: 11 reads up to word 1, 24 up to word 5 and 35 up to word 6.
std::int32_t request(const std::int32_t* w, std::int32_t* status) {
  cells = Cells{};
  std::int32_t mask = 0;
  switch (w[0]) {
    case 11: case 13: case 21: case 26: case 27:
      cells.element = w[1];
      mask = kElementJob;
      break;
    case 12:
      // Text type 0 is supplied here and not by the caller, and the value cell stays -1 because
      // the value job is not in this mask.
      cells = {w[1], 0, w[2], w[3], -1};
      mask = kElementJob | kTextJob;
      break;
    case 22: case 25:
      cells.element = w[1];
      cells.value = w[2];
      mask = kElementJob | kValueJob;
      break;
    case 23:
      // The caller gives the value before the text type, while Cells holds them the other way
      // round. Words 23, 500, 2, 7 mean element 500, value 2, text type 7, with line and position
      // left at -1.
      cells = {w[1], w[3], -1, -1, w[2]};
      mask = kElementJob | kValueJob | kTextJob;
      break;
    case 24:
      cells = {w[1], w[3], w[4], w[5], w[2]};
      mask = kElementJob | kValueJob | kTextJob;
      break;
    case 31:
      // Word 1 names the system here, and the element cell comes from its listing. On failure the
      // status is already filled, so no further chain is added.
      if (firstOfSystem(w[1], status) != 0) return 1;
      mask = kReferenceJob;
      break;
    case 32: case 37: case 38:
      // From 32 to 38 the element is word 2 and word 1 is not read; the remaining words move up by
      // one compared with the 2x codes.
      cells.element = w[2];
      mask = kReferenceJob | kElementJob;
      break;
    case 33: case 36:
      cells.element = w[2];
      cells.value = w[3];
      mask = kReferenceJob | kElementJob | kValueJob;
      break;
    case 34:
      cells = {w[2], w[4], -1, -1, w[3]};
      mask = kReferenceJob | kElementJob | kValueJob | kTextJob;
      break;
    case 35:
      cells = {w[2], w[4], w[5], w[6], w[3]};
      mask = kReferenceJob | kElementJob | kValueJob | kTextJob;
      break;
    default:
      // An unknown code is refused before any job runs, although the cells have already been
      // reset.
      return failAt(status, kRequestChain, 0);
  }
  // The first job that fails stops the request.
  if ((mask & kReferenceJob) != 0 && calleeFailed(tcgte4(&cells.element, status), status))
    return failAt(status, kRequestChain, 0);
  if ((mask & kElementJob) != 0 && calleeFailed(tcgte3(&cells.element, status), status))
    return failAt(status, kRequestChain, 0);
  if ((mask & kValueJob) != 0 && calleeFailed(tcgte2(&cells.element, &cells.value, status), status))
    return failAt(status, kRequestChain, 0);
  if ((mask & kTextJob) != 0 &&
      calleeFailed(tcgte1(&cells.element, &cells.textType, &cells.line, &cells.position, &cells.value,
                          status),
                   status))
    return failAt(status, kRequestChain, 0);
  return 0;
}

// Every accepted class hands over its drafting standard. Only a dimension goes on to its
// calculation mode, base mode and reference texts.
std::int32_t referenceSettings(const std::int32_t* element, std::int32_t* status) {
  std::int32_t elementClass = 0;
  const std::int32_t anyButClass3 = -3;
  if (calleeFailed(tcgict(element, &anyButClass3, &elementClass, status), status))
    return failAt(status, kReferenceChain, kClass);
  kor::element::AnnotationWorkRecord& record = kor::element::annotationWorkRecord();
  const std::int32_t standards = 6, mode = 2, one = 1;
  // The name lookup needs the number just read, and the short-circuit skips it when that read
  // fails. Both results stay in the shared work record.
  if (!locate::readField(element, "LNMSTD", &record.standardNumber, status) ||
      calleeFailed(tcbunn(&standards, &record.standardNumber, record.standardName, status,
                          sizeof record.standardName),
                   status))
    return failAt(status, kReferenceChain, kRead);
  std::int32_t answer = 0;
  if (calleeFailed(tcbmtu(&mode, "UNMSTD", &kText16, &one, record.standardName, &answer, status, 6),
                   status))
    return failAt(status, kReferenceChain, kWrite);
  // Elements of another class are finished here, with success.
  if (elementClass != kDimensionClass) return 0;

  std::int32_t type = 0, leaderKind = 0, calculation = 0;
  if (!locate::readField(element, "LTYPLM", &type, status) ||
      !locate::readField(element, "LTPLDC", &leaderKind, status) ||
      !locate::readField(element, "LMOCAL", &calculation, status))
    return failAt(status, kReferenceChain, kRead);
  // The dimension's type is the index of the cell, so the modes held for other types are left
  // alone.
  if (!writeCurrentSet("UTYMOD", kInteger, type, 0, &calculation, status))
    return failAt(status, kReferenceChain, kWrite);
  // Every word of W is filled before baseMode sees it; the leader kind was already read above.
  takeover::SymbolWords w{};
  w.kind = leaderKind;
  if (!locate::readField(element, "LNBPAR", &w.np, status) ||
      !locate::readField(element, "LNBRSY", &w.nr, status) ||
      !locate::readField(element, "LEADER", &w.leader, status) ||
      !locate::readField(element, "LIBPOS", &w.position, status) ||
      !locate::readField(element, "LMOCUL", &w.cumulative, status) ||
      !locate::readField(element, "LDEMIC", &w.demic, status))
    return failAt(status, kReferenceChain, kRead);
  // The reference job does not lower NR again for a leader group of kind 4.
  const std::int32_t base = takeover::baseMode(w, false);
  // For one LNBPAR, two LNBRSY and LEADER 2, NR drops from 2 to 1 and the mode is 1, provided
  // neither LDEMIC nor LMOCUL is 2. LIBPOS 2 would make it 129.
  if (!writeCurrentSet("UBASMO", kInteger, 1, 0, &base, status))
    return failAt(status, kReferenceChain, kWrite);
  // For kinds 1 and 5 in turn, tcgltx fills the line, reference, orientation and angle, and tcgtrf
  // receives them. The variables start from 0 on each pass, so nothing carries over from kind 1 to
  // kind 5.
  for (const std::int32_t kind : {1, 5}) {
    std::int32_t line = 0, reference = 0, orientation = 0;
    double angle = 0;
    if (calleeFailed(tcgltx(element, &type, &kind, &leaderKind, &line, &reference, &orientation,
                            &angle, status),
                     status) ||
        calleeFailed(tcgtrf(&type, &kind, &leaderKind, &line, &reference, &orientation, &angle, status),
                     status))
      return failAt(status, kReferenceChain, kRead);
  }
  return 0;
}

}  // namespace

extern "C" KOR_API std::int32_t tcgtea(const std::int32_t* requestWords, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  // Created before the request is decoded, so it spans all the jobs: when a later job fails, what
  // the earlier ones wrote is covered too.
  kor::ctx::CurrentSetRestore restore;
  return restore.finish(request(requestWords, status));
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcgte4(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  // This entry has its own restore because it can be called directly; within tcgtea it is nested
  // inside the one covering the whole request.
  kor::ctx::CurrentSetRestore restore;
  return restore.finish(referenceSettings(element, status));
} KOR_ENTRY_END
