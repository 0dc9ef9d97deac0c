// The text-line element of a new sub-text: appended (tcgixt) or written by
// the caller (tcgext), then given its kind, its place in the member list of
// its line, its reference, frame and marks, style words and offsets.
#include <cstdint>

#include "common/entry.h"
#include "element/create/annotation_work_record.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "element/create/sub_text_kind_table.h"
#include "paramaccess/paramaccess.h"
#include "paramaccess/text_line_record.h"

namespace {

using kor::element::AnnotationWorkRecord;
using kor::element::annotationWorkRecord;
using kor::element::calleeFailed;
using kor::element::failAt;

// Exits in chain order.
constexpr std::int32_t kChain[] = {11, 91, 131, 130, 81, 82};
// The enumerators index kChain, so both lists must keep the same order: kStep is 3 and picks 130,
// kFieldWrite is 5 and picks 82.
enum Exit : std::size_t { kElementRead, kCurrentSet, kRecord, kStep, kFieldRead, kFieldWrite };

constexpr std::int32_t kInteger = 4, kReal = 8;
// The length is passed apart from the name, so each field name used here has exactly six
// characters.
constexpr std::size_t kNameLength = 6;
// Link flags are stored as 1 for no and 2 for yes. frameState uses the same coding, which lets
// dress copy it straight into graphicFlag3.
constexpr std::int16_t kClear = 1, kSet = 2;

enum Selector { kAppend = 1, kComplete = 2 };

// Whether the element is framed (2) or not (1), kept for the callers.
std::int32_t& frameState() {
  // Static, so the value outlives the call. Both entry paths set it back to 1 before dress runs,
  // and dress only raises it to 2.
  static std::int32_t state = 1;
  return state;
}

// What step 14 does with the new element.
enum class Dressing { kFrameOnly, kNothing, kFromCurrentSet };

Dressing dressingOf(const AnnotationWorkRecord& r, bool first) {
  // Tested first, so the first text line of an element gets kFrameOnly even where lineTableMode
  // would otherwise give kNothing.
  if ((r.subTextKind == 4 && r.elementType == 11 && r.modeWord == 2) || first)
    return Dressing::kFrameOnly;
  const std::int32_t o = r.subTextOrigin;
  // Origins 1, 9 and 12 are exempt from lineTableMode 2: in that mode origin 3 gives kNothing,
  // while origin 9 goes on to kFromCurrentSet.
  if (o != 9 && o != 1 && o != 12 && r.lineTableMode == 2) return Dressing::kNothing;
  return Dressing::kFromCurrentSet;
}

// Returns true on success, unlike the entry points, which return 0. The caller picks the exit code
// with failAt.
bool readCurrent(const char* name, std::int32_t* value, std::int32_t* status) {
  const std::int32_t heldInMemory = 2, one = 1;
  std::int32_t declared = 0, kind = 0;
  return !calleeFailed(tcbrtu(&heldInMemory, name, &kInteger, &one, value, &declared, &kind,
                              status, kNameLength),
                       status);
}

// dims is how many numbers index points to: 1 for a text line alone, 2 for a pair such as {1,
// self} in LREELM.
bool writeField(const std::int32_t* element, const char* name, std::int32_t dims,
                const std::int32_t* index, std::int32_t value, std::int32_t* status) {
  return !calleeFailed(tcbmue(element, name, &kInteger, &dims, index, &value, status, kNameLength),
                       status);
}

bool readField(const std::int32_t* element, const char* name, const std::int32_t* at,
               std::int32_t* value, std::int32_t* status) {
  const std::int32_t one = 1;
  return !calleeFailed(tcbrue(element, name, &kInteger, &one, at, value, status, kNameLength),
                       status);
}

// Steps 12 to 26: reference frame, frame and marks, style, link words,
// then the offsets. REFERENCE is R, the element the new one refers to.
std::int32_t dress(const std::int32_t* element, std::int32_t variant, std::int32_t reference,
                   Dressing dressing, std::int32_t underline, std::int32_t* status) {
  AnnotationWorkRecord& record = annotationWorkRecord();
  const std::int32_t self = record.newElementNumber;
  // Stays 0 when there is no reference, so graphicFlag3 is then stored as kClear.
  std::int32_t referenceFrame = 0;
  if (reference != 0 && !readField(element, "LNOCAD", &reference, &referenceFrame, status))
    return failAt(status, kChain, kFieldRead);

  // A reference, not a copy: the assignments below gather in this record and are stored by the
  // tcbmli call that follows them.
  kor::ElementLink& link = kor::elementLink();
  if (calleeFailed(tcbrli(element, &self, &link, status), status))
    return failAt(status, kChain, kRecord);

  std::int32_t& framed = frameState();
  if (dressing != Dressing::kNothing) {
    std::int32_t frameKind = 2;
    bool frame = true;
    if (dressing == Dressing::kFromCurrentSet) {
      // Only kFromCurrentSet asks for this choice, and any value but 2 leaves framed at 1.
      // kFrameOnly skips the read and always frames.
      std::int32_t frameChoice = 0;
      if (!readCurrent("UNBSUB", &frameChoice, status)) return failAt(status, kChain, kCurrentSet);
      frameKind = 3;
      frame = frameChoice == 2;
    }
    if (frame) {
      framed = 2;
      if (record.elementType == 11 && self != 3) {
        // A further GDT box takes the frame saved from the first box.
        link.frameNumber = static_cast<std::int16_t>(record.gdtBoxWords[0]);
        link.frameColour = static_cast<std::int16_t>(record.gdtBoxWords[1]);
        link.frameLineType = static_cast<std::int16_t>(record.gdtBoxWords[2]);
        link.frameInnerColour = static_cast<std::int16_t>(record.gdtBoxWords[3]);
        link.frameThickness = static_cast<float>(record.gdtBoxThickness);
      } else if (calleeFailed(tcgica(element, &frameKind, status), status)) {
        return failAt(status, kChain, kStep);
      }
    }
    // Choice 1 means no marks. The others, 2 to 4, go into the record before tcgisu runs, because
    // its arguments do not carry the choice.
    if (dressing == Dressing::kFromCurrentSet && underline != 1) {
      record.takeOverSwitch = underline;
      const std::int32_t oneMark = 3;
      if (calleeFailed(tcgisu(element, &oneMark, status), status))
        return failAt(status, kChain, kStep);
    }
  }

  const std::int32_t styleKind = variant == 1 ? 1 : 2;
  if (calleeFailed(tcgite(element, &styleKind, status), status))
    return failAt(status, kChain, kStep);
  if (variant == 1) {
    // Has to follow the frame branch, which may just have set frameNumber.
    link.frameFlag1 = link.frameNumber == 0 ? kClear : kSet;
    link.frameFlag2 = kClear;
    link.working[0] = link.working[1] = 1;
    const std::int32_t type = record.elementType;
    if (type >= 16 && type <= 19) {
      // In any other positioning mode the attach codes stay as they are in the link.
      if (record.positioningMode == 2) {
        const std::int32_t* c = record.positioningCodes;
        // The two pairs change places: positioning codes {1, 3, 2, 4} become attach codes {2, 4,
        // 1, 3}.
        link.attach[0] = static_cast<std::int16_t>(c[2]);
        link.attach[1] = static_cast<std::int16_t>(c[3]);
        link.attach[2] = static_cast<std::int16_t>(c[0]);
        link.attach[3] = static_cast<std::int16_t>(c[1]);
      }
    } else {
      link.attach[0] = 1;
      link.attach[1] = 3;
      // tcgix5 looks for the 1 written here: when this element is later the successor of a new
      // one, its horizontal offset is then left alone.
      link.attach[2] = record.joiningMode == 2 ? 1 : 3;
      link.attach[3] = 3;
    }
  }
  link.graphicFlag3 = referenceFrame == 0 ? kClear : kSet;
  link.attachFlag = kClear;
  // Must come after the last change to this element's link and before the successor's link is read
  // into the same record.
  if (calleeFailed(tcbmli(element, &self, &link, status), status))
    return failAt(status, kChain, kRecord);
  // Variants 2 and 3 are not placed, and a text line that is alone in the table has nothing to be
  // placed against.
  if (variant != 1 || record.tableSize == 1) return 0;

  const std::int32_t one = 1;
  std::int32_t delivered = 0;
  // Spacing and count go into the record because tcgix3 takes them from there, not as arguments.
  if (calleeFailed(tcbrte(element, "LINPRP", &kReal, &one, &record.lineSpacing, &delivered, status,
                          kNameLength),
                   status) ||
      calleeFailed(tcbrte(element, "LINSEC", &kInteger, &one, &record.lineCount, &delivered,
                          status, kNameLength),
                   status))
    return failAt(status, kChain, kElementRead);
  // Types 11 and 12 keep 0, which makes the starting offset in tcgix3 0 as well.
  record.linesToSkip = 0;
  if (record.elementType != 12 && record.elementType != 11 &&
      !readCurrent("ULINUM", &record.linesToSkip, status))
    return failAt(status, kChain, kCurrentSet);
  if (calleeFailed(tcgix3(element, status), status)) return failAt(status, kChain, kStep);

  // The successor now follows the new element, so its flag is changed to tell whether that element
  // is framed. -1 stands for no successor.
  if (record.successorElement != -1 && record.memberCount >= 2) {
    if (calleeFailed(tcbrli(element, &record.successorElement, &link, status), status))
      return failAt(status, kChain, kRecord);
    link.graphicFlag3 = static_cast<std::int16_t>(framed);
    if (calleeFailed(tcbmli(element, &record.successorElement, &link, status), status))
      return failAt(status, kChain, kRecord);
  }
  // Runs after tcgix3 because it reads back the LVADEY value written there to choose the gap rule.
  if (calleeFailed(tcgix5(element, &self, &framed, status), status))
    return failAt(status, kChain, kStep);
  return 0;
}

// The underline choice, read and checked before anything is changed when
// the element is to get marks; 1 otherwise.
std::int32_t underlineChoice(Dressing dressing, std::int32_t* choice, std::int32_t* status) {
  *choice = 1;
  if (dressing != Dressing::kFromCurrentSet) return 0;
  if (!readCurrent("USCSUB", choice, status)) return failAt(status, kChain, kCurrentSet);
  // Lets only 1 to 4 through, so dress can treat every value other than 1 as a request for marks.
  if (*choice < 1 || *choice > 4)
    return failAt(status, kChain, kStep, "LES PANELS ONT FOUTU LA MERDE DANS TCGIXT",
                  {kor::errInt("I2BID4", *choice)});
  return 0;
}

// Settles the dressing, adds the text line, writes its kind and item, enters it in the member list
// and fixes its reference. dress then does the rest from the record filled here.
std::int32_t appendSubText(const std::int32_t* element, std::int32_t* status) {
  *status = 0;
  AnnotationWorkRecord& record = annotationWorkRecord();
  frameState() = 1;
  std::int32_t size = 0;
  if (calleeFailed(tcgjll(element, &size, status), status))
    return failAt(status, kChain, kFieldRead);
  const bool first = size + 1 == 1;
  const Dressing dressing = dressingOf(record, first);
  std::int32_t underline = 1;
  // Must stay ahead of tcgjil, which delivers the number of the new text line, so that a bad
  // choice ends the call before the line exists.
  if (underlineChoice(dressing, &underline, status) != 0) return 1;

  std::int32_t self = 0;
  if (calleeFailed(tcgjil(element, &self, status), status))
    return failAt(status, kChain, kFieldWrite);
  // The new line is the last one, so its number is also the table size. A first line gives 1,
  // which makes dress stop before placement.
  record.tableSize = record.newElementNumber = self;
  const kor::element::SubTextKind k = kor::element::subTextKindOf(
      record.subTextOrigin, record.subTextKind, record.subTextTypeWord, record.dualMode);
  const std::int32_t one = 1;
  const std::int32_t item = record.subTextKind == 1 ? record.valueCount : record.currentSubText;
  const std::int32_t itemIndex[2] = {1, self};
  if (!writeField(element, "LTYELM", 1, &self, k.kind, status) ||
      calleeFailed(tcgjeg(element, &self, &one, status), status) ||
      !writeField(element, "LREELM", 2, itemIndex, item, status))
    return failAt(status, kChain, kFieldWrite);

  // An alias of the record's field, so the calls below work on locatedGroup itself.
  std::int32_t& line = record.locatedGroup;
  if (!first) {
    if (calleeFailed(tcgjig(element, &line, &record.memberCount, status), status))
      return failAt(status, kChain, kFieldWrite);
    // Variants 2 and 3 override the requested place and go to the end: with memberCount 4 the
    // position becomes 3.
    if (k.variant != 1) {
      record.insertionSide = 2;
      record.insertionPosition = record.memberCount - 1;
    }
    // With no other member there is no order to work out, so the new line is written directly as
    // member 1. Otherwise tcgix7 has to run before tcgix2.
    if (record.memberCount < 2) {
      const std::int32_t firstMember[2] = {1, line};
      if (!writeField(element, "LREELM", 2, firstMember, self, status))
        return failAt(status, kChain, kFieldWrite);
    } else if (calleeFailed(tcgix7(element, &self, &line, status), status)) {
      return failAt(status, kChain, kStep);
    }
  }
  std::int32_t reference = 0;
  if (first || record.memberCount == 1) {
    // -1 switches off the neighbour steps in dress, tcgix3 and tcgix5. For a first line this
    // matters, since memberCount was not refreshed in this call.
    record.predecessorElement = record.successorElement = -1;
    reference = first ? 0 : line;
    if (!writeField(element, "LNOREX", 1, &self, reference, status))
      return failAt(status, kChain, kFieldWrite);
  } else {
    if (calleeFailed(tcgix2(element, &self, &line, status), status))
      return failAt(status, kChain, kStep);
    // Here the reference is not chosen but read back from LNOREX once tcgix2 has run.
    if (!readField(element, "LNOREX", &self, &reference, status))
      return failAt(status, kChain, kFieldRead);
  }
  return dress(element, k.variant, reference, dressing, underline, status);
}

// The text line already exists, so its kind, item and LNOREX are not written here. tableSize is
// used as the record holds it.
std::int32_t completeSubText(const std::int32_t* element, const std::int32_t* textLine,
                             std::int32_t* status) {
  *status = 0;
  AnnotationWorkRecord& record = annotationWorkRecord();
  record.newElementNumber = *textLine;
  frameState() = 1;
  // One member makes every neighbour test in dress, tcgix3 and tcgix5 fail, whatever the
  // predecessor and successor fields still hold.
  record.memberCount = 1;
  record.locatedGroup = *textLine - 1;
  const Dressing dressing = dressingOf(record, *textLine == 1);
  std::int32_t underline = 1;
  if (underlineChoice(dressing, &underline, status) != 0) return 1;
  const std::int32_t reference = record.tableSize == 1 ? 0 : record.locatedGroup;
  return dress(element, 1, reference, dressing, underline, status);
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcgixt(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  return appendSubText(element, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcgext(const std::int32_t* element, const std::int32_t* textLine,
                            std::int32_t* status) KOR_ENTRY {
  return completeSubText(element, textLine, status);
} KOR_ENTRY_END

}  // extern "C"
