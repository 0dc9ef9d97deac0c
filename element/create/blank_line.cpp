// A line holding one blank sub-text (tcgils), as a line break leaves it:
// a new line of the text's group, a new sub-text of one blank in the
// current set's graphic description, and the element that shows it.
#include <cstdint>

#include "common/entry.h"
#include "context/context.h"
#include "element/create/annotation_work_record.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "element/create/programmed_scale.h"
#include "paramaccess/paramaccess.h"
#include "paramaccess/text_line_record.h"
#include "visualisation/visualisation.h"

namespace {

using kor::element::AnnotationWorkRecord;
using kor::element::annotationWorkRecord;
using kor::element::calleeFailed;
using kor::element::failAt;

// Exits in chain order.
constexpr std::int32_t kChain[] = {71, 72, 91, 130, 11, 131};
// Positions in kChain, so both lists must keep the same order: kStep is position 3 and selects
// 130.
enum Exit : std::size_t { kAppend, kWrite, kCurrentSet, kStep, kRead, kService };

// Type codes handed to the item access by address: 4 goes with std::int32_t buffers, 8 with double
// ones. A code that does not match the buffer would misread it.
constexpr std::int32_t kInteger = 4, kReal = 8;
// Passed as the length of every item name, so a name used with it must have exactly six
// characters.
constexpr std::size_t kNameLength = 6;
constexpr std::int16_t kClear = 1;
constexpr std::int32_t kGraphicFamily = 3;
constexpr std::int32_t kBlankTextType = 7, kWholeTextFormat = 5;
// Kinds of the blank's element: of a first value or a text, of a second
// value (origin codes 12 and above).
constexpr std::int32_t kFirstKind = 5, kSecondKind = 24, kSecondOrigin = 12;

bool failed(std::int32_t result, const std::int32_t* status) { return calleeFailed(result, status); }

// Writes a single value at index n and returns true on success, the reverse of failed(). The
// caller picks the exit, since the same write can belong to different steps.
bool writeItem(const std::int32_t* element, const char* name, std::int32_t type, std::int32_t n,
               const void* value, std::int32_t* status) {
  const std::int32_t one = 1;
  return !failed(tcbmue(element, name, &type, &one, &n, value, status, kNameLength), status);
}

bool readItem(const std::int32_t* element, const char* name, std::int32_t type, std::int32_t n,
              void* value, std::int32_t* status) {
  const std::int32_t one = 1;
  return !failed(tcbrue(element, name, &type, &one, &n, value, status, kNameLength), status);
}

// Reads from the current set, not from an element. The buffer must have room for count values; the
// declared type and kind that come back are dropped.
bool readCurrent(const char* name, std::int32_t type, std::int32_t count, void* value,
                 std::int32_t* status) {
  const std::int32_t heldInMemory = 2;
  std::int32_t declared = 0, kind = 0;
  return !failed(tcbrtu(&heldInMemory, name, &type, &count, value, &declared, &kind, status,
                        kNameLength),
                 status);
}

// The graphic description of the blank: the first of UNMGEC below element
// type 9, else the first of UGRPRG unless its font is double-byte.
std::int32_t blankGraphic(std::int32_t* graphic, std::int32_t* status) {
  std::int32_t pair[2] = {};
  if (annotationWorkRecord().elementType >= 9) {
    if (!readCurrent("UGRPRG", kInteger, 2, pair, status))
      return failAt(status, kChain, kCurrentSet);
    std::uint8_t doubleByte = 0;
    if (failed(tcbpkj(&pair[0], &doubleByte, status), status))
      return failAt(status, kChain, kCurrentSet);
    // Only the lowest bit counts. When it is set, control falls through to the UNMGEC read below,
    // which overwrites the pair.
    if ((doubleByte & 1) == 0) {
      *graphic = pair[0];
      return 0;
    }
  }
  if (!readCurrent("UNMGEC", kInteger, 2, pair, status))
    return failAt(status, kChain, kCurrentSet);
  *graphic = pair[0];
  return 0;
}

// The value format of sub-text N with the sub-text type word 5 for the
// call, restored on every exit.
std::int32_t wholeTextFormat(const std::int32_t* element, std::int32_t* status) {
  AnnotationWorkRecord& record = annotationWorkRecord();
  const std::int32_t kept = record.subTextTypeWord;
  // The record is shared, so the change is visible outside this function until it is put back.
  // That happens before the result is tested, so the failure return cannot leave 5 behind.
  record.subTextTypeWord = kWholeTextFormat;
  const std::int32_t result = tcgiww(element, status);
  record.subTextTypeWord = kept;
  if (failed(result, status)) return failAt(status, kChain, kStep);
  return 0;
}

// Works in three stages: the line, then the sub-text with its font, sense and scale, then the
// element that shows it. Each stage needs numbers from the one before: line and n are both used
// again when the element is linked.
std::int32_t blankLine(const std::int32_t* element, std::int32_t origin, std::int32_t* status) {
  AnnotationWorkRecord& record = annotationWorkRecord();
  if (failed(tcgill(element, status), status)) return failAt(status, kChain, kStep);
  // Copied at once into a local, so later changes to the shared record do not reach it.
  std::int32_t line = record.locatedGroup;

  // The sub-text: origin, one character.
  const std::int32_t one = 1;
  std::int32_t n = 0, delivered = 0;
  if (failed(tcbrte(element, "LNBTXT", &kInteger, &one, &n, &delivered, status, kNameLength),
             status))
    return failAt(status, kChain, kAppend);
  // The new count is also the number of the new sub-text, as numbering starts at 1: with three
  // stored, n becomes 4 and the writes below go to item 4.
  ++n;
  if (failed(tcbmte(element, "LNBTXT", &kInteger, &one, &n, &delivered, status, kNameLength),
             status))
    return failAt(status, kChain, kWrite);
  // tcgiww, called near the end, is given no sub-text number, so the record has to carry it.
  record.currentSubText = n;
  if (!writeItem(element, "LTPTXT", kInteger, n, &kBlankTextType, status) ||
      !writeItem(element, "LORTXT", kInteger, n, &origin, status) ||
      !writeItem(element, "LNCTXT", kInteger, n, &one, status))
    return failAt(status, kChain, kWrite);

  std::int32_t graphic = 0;
  // blankGraphic has already reported its failure through failAt, so only the result is passed on.
  if (blankGraphic(&graphic, status) != 0) return 1;
  const char blank = ' ';
  char converted = ' ';
  // In tcgitc, code 4 converts from session to font and looks up only the target font, so giving
  // the same number twice does no harm. If the code-set copy is not active, the byte is copied
  // unchanged, but a number without a description still fails.
  const std::int32_t toFont = 4;
  std::int32_t convertedCount = 0, flag = 0;
  if (failed(tcgitc(&toFont, &one, &blank, &graphic, &graphic, &convertedCount, &converted, &flag,
                    status, 1, 1),
             status))
    return failAt(status, kChain, kCurrentSet);
  const std::int32_t oneCharacter = -1;
  // The stored byte is the converted one, and LDSCAR names the same graphic description it was
  // converted for. The two must stay a pair, or the byte would be read in the wrong code set.
  if (!writeItem(element, "LIBTXT", oneCharacter, n, &converted, status) ||
      !writeItem(element, "LDSCAR", kInteger, n, &graphic, status))
    return failAt(status, kChain, kWrite);

  // Writing sense and layout, as the graphic setting of a sub-text gives
  // them.
  double linePitch = 0;
  if (failed(tcbrte(element, "LINPRP", &kReal, &one, &linePitch, &delivered, status, kNameLength),
             status))
    return failAt(status, kChain, kRead);
  char name[16];
  if (failed(tcbunn(&kGraphicFamily, &graphic, name, status, sizeof name), status))
    return failAt(status, kChain, kService);
  std::int32_t stored = 0;
  if (!readItem(element, "LSENEC", kInteger, n, &stored, status))
    return failAt(status, kChain, kWrite);
  // A sense above 10 is a base value plus 10. The 10 is taken off here and put back only if a flag
  // is 2: stored 12 without such a flag becomes 2, stored 1 with one becomes 11. Exactly 10 counts
  // as a base value.
  std::int32_t sense = stored > 10 ? stored - 10 : stored;
  std::int32_t flag1 = 0, flag2 = 0;
  double a = 0, b = 0;
  if (failed(tcbegp(name, nullptr, &flag1, &flag2, &a, &b, status, sizeof name), status))
    return failAt(status, kChain, kService);
  if (flag1 == 2 || flag2 == 2) sense += 10;
  // Written only when it changed: stored 12 with a flag of 2 goes to 2 and back to 12, and the
  // item is left alone.
  if (sense != stored && !writeItem(element, "LSENEC", kInteger, n, &sense, status))
    return failAt(status, kChain, kService);
  // Mode 1 goes with zero spacing and slant. Only a sense above 10 takes both from the sub-text,
  // the same limit that measureBlank applies to LSENEC.
  std::int32_t layoutMode = 1;
  double spacing = 0, slant = 0;
  if (sense > 10) {
    layoutMode = 2;
    if (!readItem(element, "LZSPAT", kReal, n, &spacing, status) ||
        !readItem(element, "LZSLAT", kReal, n, &slant, status))
      return failAt(status, kChain, kAppend);
  }

  // The blank measured at scale 1: below element type 9 its height gives
  // the scale that makes it one line pitch high; otherwise the programmed
  // scale and width of the current set.
  const double unitScale = 1.0;
  double extent[2] = {0, 0}, characterSpacing = 0;
  if (failed(tcvblc(&one, &converted, &graphic, &unitScale, &layoutMode, &spacing, &slant, extent,
                    &characterSpacing, status, 1),
             status))
    return failAt(status, kChain, kService);
  if (record.elementType < 9) {
    // Must come before the division. The extent starts at zero, so a measurement that leaves the
    // height unset also ends here.
    if (extent[1] == 0) return failAt(status, kChain, kStep, "HAUTEUR DE CARACTERE NULLE");
    // With a line pitch of 6 and a height of 2 at scale 1, the scale is 3.
    const double scale = linePitch / extent[1];
    if (!writeItem(element, "LECCAR", kReal, n, &scale, status))
      return failAt(status, kChain, kStep);
  } else {
    // The measured extent is not used on this branch, and LECLAR is written only here.
    double scale = 0, width = 0;
    if (kor::element::programmedScale(&scale, status) != 0 ||
        !readCurrent("UVUWID", kReal, 1, &width, status))
      return failAt(status, kChain, kRead);
    if (!writeItem(element, "LECCAR", kReal, n, &scale, status))
      return failAt(status, kChain, kWrite);
    if (!writeItem(element, "LECLAR", kReal, n, &width, status))
      return failAt(status, kChain, kStep);
  }
  if (wholeTextFormat(element, status) != 0) return 1;

  // The element that shows the blank, the line's next member.
  std::int32_t e = 0;
  if (failed(tcgjil(element, &e, status), status)) return failAt(status, kChain, kAppend);
  record.tableSize = record.newElementNumber = e;
  // Origin 11 still gives kind 5; origin 12 is the first to give 24.
  const std::int32_t kind = origin < kSecondOrigin ? kFirstKind : kSecondKind;
  const std::int32_t two = 2;
  // Index pair for LREELM: place 1 of element e receives the sub-text number n. tcgix6 reads the
  // same place to find the item to measure.
  const std::int32_t shown[2] = {1, e};
  std::int32_t c = 0;
  if (failed(tcbmue(element, "LTYELM", &kInteger, &one, &e, &kind, status, kNameLength), status) ||
      failed(tcgjeg(element, &e, &one, status), status) ||
      failed(tcbmue(element, "LREELM", &kInteger, &two, shown, &n, status, kNameLength), status) ||
      failed(tcgjig(element, &line, &c, status), status))
    return failAt(status, kChain, kAppend);
  // Can be built only after tcgjig has delivered c. Place c of the line then receives e, and
  // LNOREX of e receives the line, so each can be found from the other.
  const std::int32_t member[2] = {c, line};
  if (failed(tcbmue(element, "LREELM", &kInteger, &two, member, &e, status, kNameLength), status) ||
      failed(tcbmue(element, "LNOREX", &kInteger, &one, &e, &line, status, kNameLength), status))
    return failAt(status, kChain, kAppend);

  // A reference to a shared link, not a copy: it is filled for element e, changed in place and
  // written back under the same number.
  kor::ElementLink& link = kor::elementLink();
  if (failed(tcbrli(element, &e, &link, status), status)) return failAt(status, kChain, kStep);
  if (failed(tcgite(element, &one, status), status)) return failAt(status, kChain, kStep);
  // Set after tcgite, so these values are the ones that tcbmli stores. Fields not assigned here go
  // back as they stand in the link.
  link.frameFlag1 = link.frameFlag2 = kClear;
  link.attach[0] = 1;
  link.attach[1] = link.attach[2] = link.attach[3] = 3;
  link.graphicFlag3 = link.attachFlag = kClear;
  if (failed(tcbmli(element, &e, &link, status), status)) return failAt(status, kChain, kStep);
  return 0;
}

}  // namespace

// Clears the status before any work. The origin is read through its pointer without a test, so it
// must be given.
extern "C" KOR_API std::int32_t tcgils(const std::int32_t* element, const std::int32_t* origin,
                                       std::int32_t* status) KOR_ENTRY {
  *status = 0;
  return blankLine(element, *origin, status);
} KOR_ENTRY_END
