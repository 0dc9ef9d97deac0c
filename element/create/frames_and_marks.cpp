// Frames and highlight marks of a text-line element, moved between the
// current set and the element-link record: tcgica / tcgeca the frame,
// tcgisu / tcgesu the underline, overline and strike-through marks.
#include <cstdint>
#include <cstring>

#include "common/entry.h"
#include "paramaccess/text_line_record.h"
#include "context/context.h"
#include "element/create/annotation_work_record.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "paramaccess/paramaccess.h"

namespace {

using kor::element::AnnotationWorkRecord;
using kor::element::annotationWorkRecord;
using kor::element::calleeFailed;
using kor::element::failAt;

// Exits of the frame routines, in chain order.
constexpr std::int32_t kFrameChain[] = {21, 92, 130, 91, 131, 11};
// Each enumerator is the position of its code in kFrameChain, so the two lists must keep the same
// order: kEntryWrite is 1 and picks 92, kStandardRead is 5 and picks 11.
enum FrameExit : std::size_t {
  kFrameTypeRead,   // STYPDF
  kEntryWrite,      // UNMENC entry
  kStyleWrite,      // SENCEP .. SENCCI
  kCurrentRead,     // UNMENC, SENCEP .. SENCCI
  kService,         // GDT frame search, frame description check
  kStandardRead,    // LNMSTD
};
// Exits of the highlight routines, in chain order.
constexpr std::int32_t kMarkChain[] = {92, 130, 91};
// Positions in kMarkChain: a failed mark write reports 92, a failed style write 130, a failed read
// 91.
enum MarkExit : std::size_t { kMarkWrite, kMarkStyleWrite, kMarkRead };
constexpr std::int32_t kBadChoice[] = {130};

// The value kind must match the variable whose address goes with it: kInteger with 32-bit
// integers, kReal with doubles. That is why the float and 16-bit link fields pass through wider
// locals on their way in and out.
constexpr std::int32_t kInteger = 4;
constexpr std::int32_t kReal = 8;
constexpr std::int32_t kCurrentSet = 2;   // the current set held in memory
constexpr std::int32_t kCurrentHolder = -2;
constexpr std::int32_t kWrite = 2;
// Names are handed over with an explicit length, so a name used in these calls must be exactly six
// characters long.
constexpr std::size_t kNameLength = 6;
constexpr std::int32_t kFrameFamily = 1;

// Element types of the element type word.
constexpr std::int32_t kText = 9, kFeatureControl = 11, kDatumTarget = 12, kDatumFeature = 13,
                       kBalloon = 14, kNote = 15;
constexpr std::int32_t kTextFrame = 2;

enum Selector { kFill = 1, kStore = 2 };

// Answers 1 on failure and 0 on success, so calls can be joined with || and stop at the first
// failure. The caller's buffer must have room for count values of the given kind; the declared
// count and the element parameter are received and dropped.
std::int32_t readCurrent(const char* name, std::int32_t kind, std::int32_t count, void* value,
                         std::int32_t* status) {
  std::int32_t declared = 0, elementParameter = 0;
  return calleeFailed(tcbrtu(&kCurrentSet, name, &kind, &count, value, &declared,
                             &elementParameter, status, kNameLength),
                      status)
             ? 1
             : 0;
}

// Writes a single style value through holder -2, whereas the UNMENC entry and the marks are
// written to set 2. Answers 1 on failure, like readCurrent.
std::int32_t writeStyle(const char* name, std::int32_t kind, void* value, std::int32_t* status) {
  const std::int32_t one = 1;
  return calleeFailed(tcgiwr(&kWrite, &kCurrentHolder, name, &kind, &one, value, status,
                             kNameLength),
                      status)
             ? 1
             : 0;
}

// The number of the frame description a GDT element's text frame takes from
// its standard: a feature control (type 11), datum target (12) or datum
// feature (13) frame.
std::int32_t gdtFrame(const std::int32_t* element, std::int32_t type, std::int32_t* number,
                      std::int32_t* status) {
  // Called by fillFrame for types 11, 12 and 13 only, so the last branch of the kind choice means
  // a datum feature: 11 gives kind 4, 12 gives 1 and 13 gives 2.
  AnnotationWorkRecord& record = annotationWorkRecord();
  const std::int32_t gdtKind = type == kFeatureControl ? 4 : type == kDatumTarget ? 1 : 2;
  const std::int32_t one = 1;
  std::int32_t delivered = 0;
  // The standard number lands in the shared record, not in a local, and both frame searches below
  // take it from there, so this read has to come first.
  if (calleeFailed(tcbrte(element, "LNMSTD", &kInteger, &one, &record.standardNumber, &delivered,
                          status, kNameLength),
                   status))
    return failAt(status, kFrameChain, kStandardRead);
  double factor = 0;
  // For a datum feature the kind alone does not settle the frame: the element's own STYPDF value
  // goes into the search as well. Two values are read and the first is used. The other two types
  // are looked up by standard and kind alone.
  if (type == kDatumFeature) {
    std::int32_t frameType[2] = {};
    const std::int32_t room = 2;
    if (calleeFailed(tcbrto(element, "STYPDF", &kInteger, &room, frameType,
                            &record.declaredCount, &record.elementParameter, status, kNameLength),
                     status))
      return failAt(status, kFrameChain, kFrameTypeRead);
    if (calleeFailed(tcbuef(&record.standardNumber, &gdtKind, &frameType[0], number, &factor,
                            status),
                     status))
      return failAt(status, kFrameChain, kService);
    return 0;
  }
  if (calleeFailed(tcbuen(&record.standardNumber, &gdtKind, number, &factor, status), status))
    return failAt(status, kFrameChain, kService);
  return 0;
}

// Finds the frame's description number, fetches its name into the record, then copies number and
// style into the element link. The caller must have set the record's elementType beforehand,
// because it decides where the number comes from.
std::int32_t fillFrame(const std::int32_t* element, std::int32_t frameKind,
                       std::int32_t* status) {
  AnnotationWorkRecord& record = annotationWorkRecord();
  const std::int32_t type = record.elementType;
  std::int32_t number = 0;
  // With frame kind 2, types 11 to 13 take the number from the standard. Any other pairing, such
  // as kind 1 on type 11, takes it from the UNMENC entries of the current set.
  if (frameKind == kTextFrame &&
      (type == kFeatureControl || type == kDatumTarget || type == kDatumFeature)) {
    if (gdtFrame(element, type, &number, status) != 0) return 1;
  } else {
    // Four entries, one per frame kind: any other kind names none.
    if (frameKind < 1 || frameKind > 4)
      return failAt(status, kFrameChain, kCurrentRead, "TYPE D ENCADREMENT INCORRECT",
                    {kor::errInt(" VAL02", frameKind)});
    // Frame kinds count from 1 and the array from 0. A note with kind 2 gets entries[1], but a
    // balloon with kind 2 gets entries[3], since its text frame has the fourth entry. storeFrame
    // must keep the same assignment.
    std::int32_t entries[4] = {};
    if (readCurrent("UNMENC", kInteger, 4, entries, status) != 0)
      return failAt(status, kFrameChain, kCurrentRead);
    number = type == kBalloon && frameKind == kTextFrame ? entries[3] : entries[frameKind - 1];
  }
  record.descriptionFamily = kFrameFamily;
  // The name lookup runs before the link is filled, so a number that cannot be resolved ends the
  // routine with this function having written no link field.
  if (calleeFailed(tcbunn(&record.descriptionFamily, &number, record.descriptionName, status,
                          sizeof record.descriptionName),
                   status))
    return failAt(status, kFrameChain, kService);

  kor::ElementLink& link = kor::elementLink();
  link.frameNumber = static_cast<std::int16_t>(number);
  double thickness = 0;
  std::int32_t lineType = 0, colour = 0, innerColour = 0;
  // All four style values are read into locals before any of them is copied, so a failing read
  // does not leave the link with a mixture of old and new style.
  if (readCurrent("SENCEP", kReal, 1, &thickness, status) != 0 ||
      readCurrent("SENCTE", kInteger, 1, &lineType, status) != 0 ||
      readCurrent("SENCCO", kInteger, 1, &colour, status) != 0 ||
      readCurrent("SENCCI", kInteger, 1, &innerColour, status) != 0)
    return failAt(status, kFrameChain, kCurrentRead);
  link.frameThickness = static_cast<float>(thickness);
  link.frameLineType = static_cast<std::int16_t>(lineType);
  link.frameColour = static_cast<std::int16_t>(colour);
  link.frameInnerColour = static_cast<std::int16_t>(innerColour);
  return 0;
}

// The way back from fillFrame: the link's style goes to the current set for whatever frame kind is
// asked, then the description number goes to its UNMENC entry if the kind and element type have
// one. Needs elementType in the record when the kind is 2.
std::int32_t storeFrame(std::int32_t frameKind, std::int32_t* status) {
  const AnnotationWorkRecord& record = annotationWorkRecord();
  const kor::ElementLink& link = kor::elementLink();
  double thickness = link.frameThickness;
  std::int32_t lineType = link.frameLineType, colour = link.frameColour,
               innerColour = link.frameInnerColour;
  if (writeStyle("SENCEP", kReal, &thickness, status) != 0 ||
      writeStyle("SENCTE", kInteger, &lineType, status) != 0 ||
      writeStyle("SENCCO", kInteger, &colour, status) != 0 ||
      writeStyle("SENCCI", kInteger, &innerColour, status) != 0)
    return failAt(status, kFrameChain, kStyleWrite);

  std::int32_t entry = 0;
  // Entry 0 means there is nothing to write back. Types 11 to 13 end there with kind 2, because
  // fillFrame takes their number from the standard. A balloon writes entry 4, a note or text entry
  // 2, and kinds 1 and 3 the entry of the same number.
  if (frameKind == kTextFrame) {
    const std::int32_t type = record.elementType;
    entry = type == kBalloon ? 4 : (type == kNote || type == kText) ? 2 : 0;
  } else if (frameKind == 1 || frameKind == 3) {
    entry = frameKind;
  }
  // This is a success, not a refusal: the style has already been written.
  if (entry == 0) return 0;
  const std::int32_t one = 1, number = link.frameNumber;
  // The entry index handed over counts from 1, so 4 here is the value that fillFrame finds in
  // entries[3].
  if (calleeFailed(tcbmuu(&kCurrentSet, "UNMENC", &kInteger, &one, &entry, &number, status,
                          kNameLength),
                   status))
    return failAt(status, kFrameChain, kEntryWrite);
  return 0;
}

// Mode 1 copies the three marks from the current set. Any other mode switches on the single mark
// named by the record's takeOverSwitch. Both ways then load the one style that the three marks
// share.
std::int32_t fillMarks(std::int32_t mode, std::int32_t* status) {
  const std::int32_t choice = annotationWorkRecord().takeOverSwitch;
  *status = 0;
  kor::ElementLink& link = kor::elementLink();
  // The marks are collected in locals first, so a read that fails leaves the link's three marks
  // untouched.
  if (mode == 1) {
    std::int32_t under = 0, over = 0, strike = 0;
    if (readCurrent("USOULI", kInteger, 1, &under, status) != 0 ||
        readCurrent("USURLI", kInteger, 1, &over, status) != 0 ||
        readCurrent("URATUR", kInteger, 1, &strike, status) != 0)
      return failAt(status, kMarkChain, kMarkRead);
    link.underline = under;
    link.overline = over;
    link.strikeThrough = strike;
  } else if (choice == 2) {
    // Just one mark is set to 2 and the other two keep what the link held: choice 3, for example,
    // sets strikeThrough and leaves underline and overline alone.
    link.underline = 2;
  } else if (choice == 3) {
    link.strikeThrough = 2;
  } else if (choice == 4) {
    link.overline = 2;
  } else {
    // The switch is judged only when mode is not 1, and a bad value is refused before this routine
    // has written to the link.
    return failAt(status, kBadChoice, 0, "LES PANELS ONT FOUTU LA MERDE",
                  {kor::errInt("I0CHOI", choice)});
  }
  double thickness = 0;
  std::int32_t lineType = 0, colour = 0;
  if (readCurrent("SSOUEP", kReal, 1, &thickness, status) != 0 ||
      readCurrent("SSOUTE", kInteger, 1, &lineType, status) != 0 ||
      readCurrent("SSOUCO", kInteger, 1, &colour, status) != 0)
    return failAt(status, kMarkChain, kMarkRead);
  link.emphasisThickness = static_cast<float>(thickness);
  link.emphasisLineType = static_cast<std::int16_t>(lineType);
  link.emphasisColour = static_cast<std::int16_t>(colour);
  return 0;
}

// Style and marks are stored by separate modes: 2 writes thickness, line type and colour, 1 writes
// the three marks. A caller who wants both has to call twice. Any other mode writes nothing and
// still answers 0.
std::int32_t storeMarks(std::int32_t mode, std::int32_t* status) {
  const kor::ElementLink& link = kor::elementLink();
  if (mode == 2) {
    double thickness = link.emphasisThickness;
    std::int32_t lineType = link.emphasisLineType, colour = link.emphasisColour;
    if (writeStyle("SSOUEP", kReal, &thickness, status) != 0 ||
        writeStyle("SSOUTE", kInteger, &lineType, status) != 0 ||
        writeStyle("SSOUCO", kInteger, &colour, status) != 0)
      return failAt(status, kMarkChain, kMarkStyleWrite);
    return 0;
  }
  if (mode != 1) return 0;
  const std::int32_t one = 1;
  std::int32_t answer = 0;
  // Answers true on failure, so the chain below stops at the first mark that cannot be written.
  // The value is taken by reference because the access routine wants an address.
  const auto write = [&](const char* name, const std::int32_t& value) {
    return calleeFailed(
        tcbmtu(&kCurrentSet, name, &kInteger, &one, &value, &answer, status, kNameLength),
        status);
  };
  if (write("USOULI", link.underline) || write("USURLI", link.overline) ||
      write("URATUR", link.strikeThrough))
    return failAt(status, kMarkChain, kMarkWrite);
  return 0;
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcgica(const std::int32_t* element, const std::int32_t* frameKind,
                    std::int32_t* status) KOR_ENTRY {
  *status = 0;
  // The element is needed only for the frames of types 11 to 13, whose standard and STYPDF are
  // read from it. tcgiqq calls this with kind 2 for each new box group.
  return fillFrame(element, *frameKind, status);
} KOR_ENTRY_END
KOR_API std::int32_t tcgeca(const std::int32_t* /*element*/, const std::int32_t* frameKind,
                    std::int32_t* status) KOR_ENTRY {
  *status = 0;
  return storeFrame(*frameKind, status);
} KOR_ENTRY_END
KOR_API std::int32_t tcgisu(const std::int32_t* /*element*/, const std::int32_t* mode,
                    std::int32_t* status) KOR_ENTRY {
  // No reset of the status word here, since fillMarks clears it itself.
  return fillMarks(*mode, status);
} KOR_ENTRY_END
KOR_API std::int32_t tcgesu(const std::int32_t* /*element*/, const std::int32_t* mode,
                    std::int32_t* status) KOR_ENTRY {
  *status = 0;
  return storeMarks(*mode, status);
} KOR_ENTRY_END

}  // extern "C"
