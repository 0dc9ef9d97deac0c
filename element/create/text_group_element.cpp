// The text element of a text of type 13: appended under its group
// (tcgitg) and found again (tcgetg).
#include <cstdint>
#include <cstring>

#include "common/entry.h"
#include "paramaccess/text_line_record.h"
#include "common/work_area.h"
#include "element/create/annotation_work_record.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "element/create/label_kinds.h"
#include "paramaccess/paramaccess.h"

namespace {

using kor::element::AnnotationWorkRecord;
using kor::element::annotationWorkRecord;
using kor::element::calleeFailed;
using kor::element::failAt;

// Exits of the append, in chain order.
constexpr std::int32_t kAppendChain[] = {91, 82, 71, 125, 81, 130, 11};
// These values are indexes into kAppendChain, not exit codes: kStyleRead stands at 91, kFieldWrite
// at 82, kStep at 130 and kLink at 11. Entries 2 to 4 have no name here, so the explicit 5 and 6
// must follow any change to the chain.
enum AppendExit : std::size_t { kStyleRead, kFieldWrite, kStep = 5, kLink = 6 };
// Exits of the search, in chain order.
constexpr std::int32_t kFindChain[] = {125, 81, 130, 11};
// Indexes into kFindChain in the same way: kArea at 125, kRead at 81, kFindStep at 130,
// kFirstReference at 11.
enum FindExit : std::size_t { kArea, kRead, kFindStep, kFirstReference };

// Type codes passed by address with the field reads and writes. kInteger goes with 32-bit integer
// buffers and kReal with a double, so code and buffer must be changed together.
constexpr std::int32_t kInteger = 4;
constexpr std::int32_t kReal = 8;
constexpr std::size_t kNameLength = 6;
// The LORTXT value that marks the sub-text tcgetg looks for.
constexpr std::int32_t kFileSubTextOrigin = 20;
constexpr char kModelProblem[] = "PROBLEME MODELE CAS TEXTE";

// Set and clear values of the element-link record's flags.
constexpr std::int16_t kClear = 1, kSet = 2;

}  // namespace

extern "C" {

KOR_API std::int32_t tcgitg(const std::int32_t* element, const std::int32_t* subText,
                    const std::int32_t* group, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  AnnotationWorkRecord& record = annotationWorkRecord();
  const std::int32_t one = 1, two = 2;

  std::int32_t e = 0;
  if (calleeFailed(tcgjil(element, &e, status), status))
    return failAt(status, kAppendChain, kStep);
  // The row just obtained becomes the table size, so the new element counts as the last one.
  record.tableSize = e;
  const std::int32_t kind = kor::element::label::kSubTextKind;
  if (calleeFailed(tcbmue(element, "LTYELM", &kInteger, &one, &e, &kind, status, kNameLength),
                   status))
    return failAt(status, kAppendChain, kFieldWrite);
  if (calleeFailed(tcgjeg(element, &e, &one, status), status))
    return failAt(status, kAppendChain, kStep);
  // LREELM is indexed by member, then by element: for e = 7 the pair {1, 7} names the first member
  // of element 7.
  const std::int32_t member[2] = {1, e};
  // tcgetg recognises the element by these fields: LNOREX must equal the group and LREELM(1, e)
  // must hold the sub-text number. A change to either write needs the same change in that search.
  if (calleeFailed(tcbmue(element, "LREELM", &kInteger, &two, member, subText, status,
                          kNameLength),
                   status) ||
      calleeFailed(tcbmue(element, "LNOREX", &kInteger, &one, &e, group, status, kNameLength),
                   status))
    return failAt(status, kAppendChain, kFieldWrite);

  // Placed against its group: framed like it, straight below it by the
  // standard's sixth text spacing.
  std::int32_t frame = 0;
  // The frame number is read from the group's row, not from the new element's.
  if (calleeFailed(tcbrue(element, "LNOCAD", &kInteger, &one, group, &frame, status, kNameLength),
                   status))
    return failAt(status, kAppendChain, kLink);
  kor::ElementLink& link = kor::elementLink();
  // The link is read, altered and written back, so the fields that are not set below keep the
  // values read here.
  if (calleeFailed(tcbrli(element, &e, &link, status), status))
    return failAt(status, kAppendChain, kLink);
  link.frameFlag1 = kClear;
  link.frameFlag2 = kClear;
  // A group whose frame number is 0 has no frame.
  link.graphicFlag3 = frame == 0 ? kClear : kSet;
  // Both flags follow the same test: frame 0 clears them, and a frame number such as 5 sets them.
  link.attachFlag = frame == 0 ? kClear : kSet;
  link.offsetX = 0;
  double spacing = 0;
  const std::int32_t sixth = 6;
  std::int32_t answer = 0;
  // The spacing is looked up under the record's holder word, not under the element, so that word
  // must be in place before tcgitg is called.
  if (calleeFailed(tcbruu(&record.holderWord, "SDECRY", &kReal, &one, &sixth, &spacing, &answer,
                          status, kNameLength),
                   status))
    return failAt(status, kAppendChain, kStyleRead);
  // Downward is negative: a spacing of 2.5 gives an offset of -2.5.
  link.offsetY = -spacing;
  link.attach[0] = 2;
  link.attach[1] = 1;
  link.attach[2] = 2;
  link.attach[3] = 3;
  if (calleeFailed(tcgite(element, &one, status), status))
    return failAt(status, kAppendChain, kStep);
  // Until this call the changes exist only in the link record, so it has to follow the last
  // assignment to it.
  if (calleeFailed(tcbmli(element, &e, &link, status), status))
    return failAt(status, kAppendChain, kLink);
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcgetg(const std::int32_t* element, std::int32_t* group, std::int32_t* found,
                    std::int32_t* status) KOR_ENTRY {
  *status = 0;
  // The search has two stages. LORTXT gives the number of the wanted sub-text, then the element
  // table is scanned for the row under the group that shows this number.
  AnnotationWorkRecord& record = annotationWorkRecord();
  const std::int32_t one = 1, two = 2;
  std::int32_t subTexts = 0, delivered = 0, rows = 0;
  if (calleeFailed(tcbrte(element, "LNBTXT", &kInteger, &one, &subTexts, &delivered, status,
                          kNameLength),
                   status))
    return failAt(status, kFindChain, kRead);
  if (calleeFailed(tcgjll(element, &rows, status), status))
    return failAt(status, kFindChain, kFindStep);
  record.subTextCount = subTexts;
  kor::WorkArea list(record.valueBuffer, kor::element::kValueBufferWords, kor::WorkArea::kWords32);
  // One area serves both lists, first the LORTXT values and later the LNOREX rows, hence the
  // larger count: 3 sub-texts and 8 rows reserve 8 words.
  if (!list.reserve(subTexts > rows ? subTexts : rows))
    return failAt(status, kFindChain, kArea, "ALLOCATION IMPOSSIBLE ");
  std::int32_t* values = list.as<std::int32_t>();

  *found = 1;
  std::int32_t wanted = 0;
  if (subTexts > 0) {
    if (calleeFailed(tcbrte(element, "LORTXT", &kInteger, &subTexts, values, &delivered, status,
                            kNameLength),
                     status))
      return failAt(status, kFindChain, kRead);
    // Numbers start at 1 while the array starts at 0. Both limits are needed: the delivered count
    // excludes unfilled words, and subTexts is what was asked for. The first match ends the scan.
    for (std::int32_t i = 1; i <= delivered && i <= subTexts; ++i) {
      if (values[i - 1] == kFileSubTextOrigin) {
        *found = 2;
        wanted = i;
        // tcgitx returns this number as the item for a text of type 13.
        record.requestedNumber = i;
        break;
      }
    }
  }
  if (calleeFailed(tcbrue(element, "LNOREX", &kInteger, &one, &one, group, status, kNameLength),
                   status))
    return failAt(status, kFindChain, kFirstReference);
  // A first element without a reference yields group 1. The group is settled before the test on
  // found, because a caller placing a new text needs it when there is none yet.
  if (*group == 0) *group = 1;
  if (*found == 1) return 0;

  record.subTextKind = 2;
  // This read overwrites the LORTXT values; their result is already kept in wanted.
  if (calleeFailed(tcbrte(element, "LNOREX", &kInteger, &rows, values, &delivered, status,
                          kNameLength),
                   status))
    return failAt(status, kFindChain, kRead);
  for (std::int32_t j = 1; j <= delivered && j <= rows; ++j) {
    if (values[j - 1] != *group) continue;
    std::int32_t kind = 0;
    if (calleeFailed(tcbrue(element, "LTYELM", &kInteger, &one, &j, &kind, status, kNameLength),
                     status))
      return failAt(status, kFindChain, kRead);
    if (kind != kor::element::label::kSubTextKind) continue;
    std::int32_t shown = 0;
    const std::int32_t member[2] = {1, j};
    if (calleeFailed(tcbrue(element, "LREELM", &kInteger, &two, member, &shown, status,
                            kNameLength),
                     status))
      return failAt(status, kFindChain, kRead);
    // The first sub-text element under the group must be the one shown.
    if (shown != wanted) break;
    // The element serves as both line and sub-text, so both words receive the same row.
    record.locatedSubText = j;
    record.locatedLine = j;
    record.locatedGroup = *group;
    return 0;
  }
  // Reached when LORTXT announces the sub-text but no row under the group has the right kind, or
  // when the first such row shows another sub-text.
  return failAt(status, kFindChain, kFindStep, kModelProblem);
} KOR_ENTRY_END

}  // extern "C"
