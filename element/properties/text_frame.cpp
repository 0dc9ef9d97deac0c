// The frame and highlight marks of one text of an annotation: the text of
// a text element (element 3 of a feature-control GDT element's text-line
// table, element 1 otherwise) or the group of one text type of one value
// of a dimension. tcgmct sets them, tcgect reads them.
//
// When a frame is put on or taken off, every text-line element placed
// relative to the framed one gets graphic flag 4 and the positioning flag
// 2 (framed) or 1 (unframed). Everything is read and decided first; the
// writes run under the restore guard, so a failed call leaves the element
// as it was.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "common/entry.h"
#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "common/work_area.h"
#include "context/context.h"
#include "element/create/annotation_work_record.h"
#include "element/create/current_set_reads.h"
#include "element/create/element_create.h"
#include "element/create/element_field_reads.h"
#include "element/create/failure_chain.h"
#include "element/create/restore_guard.h"
#include "element/properties/element_properties.h"
#include "paramaccess/paramaccess.h"
#include "paramaccess/text_line_record.h"

namespace {

using kor::element::annotationWorkRecord;
using kor::element::calleeFailed;
using kor::element::failAt;
using kor::element::RestoreGuard;

// Exits in chain order.
constexpr std::int32_t kChain[] = {91, 125, 81, 111, 131, 130, 11};
// The enumerators are positions in kChain, so both lists must keep the same order: kCurrentRead is
// 0 and reports 91, kGuard is 6 and reports 11.
enum Exit : std::size_t { kCurrentRead, kArea, kFieldRead, kDescription, kLink, kStep, kGuard };
constexpr std::int32_t kArgumentChain[] = {1};

constexpr std::int32_t kInteger = 4;
constexpr std::int32_t kFrameFamily = 1;
constexpr std::int32_t kCircularFrame = 4;
// These serve both as the kind of change decided below and as the value stored in the flags of
// dependent elements, so they cannot be renumbered freely; 0 is left for no change.
constexpr std::int16_t kClear = 1, kSet = 2;
constexpr std::size_t kFrameNameLength = 16;

// Element types of the element type word.
constexpr std::int32_t kFeatureControl = 11, kDatumFeature = 13, kBalloon = 14;

enum class Entry { kSet, kRead };

std::int32_t refuse(std::int32_t* status, const char* message) {
  return failAt(status, kArgumentChain, 0, message);
}
// A refusal whose message goes under " VAL02".
std::int32_t refuseUnderSecond(std::int32_t* status, const char* message) {
  // Padding comes first because the copy takes kMessageLength bytes whatever the length of the
  // message.
  const std::string text = kor::padded(message, kor::kMessageLength);
  std::memcpy(kor::messageArea(), text.data(), kor::kMessageLength);
  return failAt(status, kArgumentChain, 0, {}, {kor::errText(" VAL02", text)});
}

// Type 0 is not accepted here: it means the text of a text element, which textFrame handles on
// another path.
bool validTextType(std::int32_t t) { return (t >= 1 && t <= 10) || t == 13; }

// The caller's frame name as a 16-character field.
std::string frameName(const char* name, std::size_t length) {
  // The length, not a terminator, bounds the name. A 20-character buffer is cut at 16, and a name
  // of 3 characters gains 13 blanks, so the lookup gets a full field.
  return kor::padded(kor::trimmed(name, std::min(length, kFrameNameLength)), kFrameNameLength);
}

// The number of frame description NAME (family 1); FOUND false when none.
bool findFrame(const std::string& name, std::int32_t* number, bool* found, std::int32_t* status) {
  std::int32_t answer = 0;
  *number = 0;
  // The return value tells whether the lookup ran, and found whether it had a match (answer 2).
  // Callers need both, since a failed call leaves found untouched.
  if (calleeFailed(tcbxfd(name.data(), &kFrameFamily, &answer, number, status, kFrameNameLength),
                   status))
    return false;
  *found = answer == 2;
  return true;
}

// Used in both directions: a set takes its input from here, a read fills it. thickness and colour
// point to two entries, the first for the frame and the second for the emphasis mark.
struct Arguments {
  std::int32_t textType, valueNumber, framed, mark;
  char* name;
  std::size_t nameLength;
  double* thickness;
  std::int32_t* colour;
};

// Both entries share the search for the target element. A read then answers from its link record
// and returns; a set goes on to build a new record, gather the dependent elements and write.
std::int32_t textFrame(const std::int32_t* element, Entry entry, Arguments& a, std::int32_t* status) {
  kor::element::AnnotationWorkRecord& wr = annotationWorkRecord();
  wr.workAreaHandle = 0;
  wr.workAreaKind = 0;
  *status = 0;

  const std::int32_t wanted = -3;
  std::int32_t elementClass = 0;
  if (calleeFailed(tcgict(element, &wanted, &elementClass, status), status))
    return failAt(status, kChain, kGuard);
  // The text type must agree with the element class because it alone selects the path below: 0
  // goes by element type, any other value by value number and tcgik1.
  if (elementClass == 1 && a.textType != 0) return refuse(status, "TYPE DE TEXTE DEVRAIT ETRE 0");
  if (elementClass == 2 && a.textType == 0) return refuse(status, "TYPE DE TEXTE DEVRAIT PAS ETRE 0");
  // Checked for a set only, since framed and mark are answers of a read and arrive as 0.
  if (entry == Entry::kSet) {
    if (a.textType < 0 || (a.textType > 10 && a.textType != 13))
      return refuse(status, "MAUVAISE VALEUR POUR ITYPTX");
    if (a.framed != 1 && a.framed != 2) return refuse(status, "MAUVAISE VALEUR POUR IEXCAD");
    if (a.mark < 1 || a.mark > 4) return refuse(status, "MAUVAISE VALEUR POUR ITYMIV");
  }

  // The target text-line element.
  std::int32_t target = 0, type = 0;
  if (a.textType == 0) {
    if (!kor::element::readElementInteger(element, "LTYPLM", &type, status))
      return failAt(status, kChain, kGuard);
    wr.elementType = type;
    target = type == kFeatureControl ? 3 : 1;
  } else {
    // For a read this is the first range check of the text type; a set has already passed an
    // equivalent one.
    if (!validTextType(a.textType)) return refuse(status, "TYPE DE TEXTE NON GERE");
    wr.valueNumber = a.valueNumber;
    std::int32_t values = 0;
    if (calleeFailed(tcglnv(element, &values, status), status)) return failAt(status, kChain, kStep);
    if (a.valueNumber < 1 || a.valueNumber > values)
      return refuseUnderSecond(status, "MAUVAIS NUMERO DE VALEUR");
    wr.valueNumber = a.valueNumber;
    // An answer below 1 counts as a failure even if the call succeeded, because target is a
    // text-line number counted from 1.
    if (calleeFailed(tcgik1(element, &a.textType, &target, status), status) || target < 1)
      return failAt(status, kChain, kStep);
  }
  kor::ElementLink& link = kor::elementLink();
  if (calleeFailed(tcbrli(element, &target, &link, status), status)) return failAt(status, kChain, kLink);

  if (entry == Entry::kRead) {
    std::string name(kFrameNameLength, ' ');
    a.framed = 1;
    // Frame number 0 means no frame: the answer is then framed 1 and a blank name, while thickness
    // and colour are still returned from the record.
    if (link.frameNumber != 0) {
      a.framed = 2;
      const std::int32_t number = link.frameNumber;
      if (calleeFailed(tcbunn(&kFrameFamily, &number, name.data(), status, kFrameNameLength), status))
        return failAt(status, kChain, kDescription);
    }
    kor::copyFixed(a.name, std::min(a.nameLength, kFrameNameLength), name);
    a.thickness[0] = link.frameThickness;
    a.colour[0] = link.frameColour;
    // One mark is answered even if several flags are set, underline first, then strike-through,
    // then overline: underline and overline together give 2.
    a.mark = link.underline == 2 ? 2 : link.strikeThrough == 2 ? 3 : link.overline == 2 ? 4 : 1;
    a.thickness[1] = link.emphasisThickness;
    a.colour[1] = link.emphasisColour;
    return 0;
  }

  // The new record, decided before anything is written.
  kor::ElementLink record = link;
  // Covers types 11 to 13. With a text type other than 0, type is still 0, so a dimension text is
  // neither gdt nor balloon.
  const bool gdt = a.textType == 0 && type >= kFeatureControl && type <= kDatumFeature;
  const bool balloon = a.textType == 0 && type == kBalloon;
  std::int16_t change = 0;  // 1 unframed, 2 framed
  const std::string name = frameName(a.name, a.nameLength);
  // When there is no frame and none is asked for, the frame fields stay as they are and only the
  // mark below can change.
  if (record.frameNumber == 0) {
    if (a.framed == 2) {
      std::int32_t number = 0;
      bool found = false;
      if (!findFrame(name, &number, &found, status)) return failAt(status, kChain, kLink);
      if (!found) return refuse(status, "DESCRIPTION ENCADREMENT DEMANDEE N_EXISTE PAS");
      std::int32_t texture = 0, inner = 0, emphasisTexture = 0;
      // The caller supplies only thickness and colour, so the line types and the inner colour of a
      // new frame come from the current set.
      auto current = [&](const char* parameter, std::int32_t* value) {
        return !calleeFailed(kor::element::readCurrentSet(parameter, kInteger, 1, value, status), status);
      };
      if (!current("SENCTE", &texture) || !current("SENCCI", &inner) ||
          !current("SSOUTE", &emphasisTexture))
        return failAt(status, kChain, kCurrentRead);
      record.frameThickness = static_cast<float>(a.thickness[0]);
      record.frameNumber = static_cast<std::int16_t>(number);
      record.frameColour = static_cast<std::int16_t>(a.colour[0]);
      record.frameLineType = static_cast<std::int16_t>(texture);
      record.frameInnerColour = static_cast<std::int16_t>(inner);
      record.emphasisLineType = static_cast<std::int16_t>(emphasisTexture);
      change = kSet;
    }
  } else if (a.framed == 1) {
    // A GDT element's or a balloon's text keeps its frame.
    if (!gdt && !balloon) {
      // Only the number is cleared; the thickness and colour of the former frame stay in the
      // record.
      record.frameNumber = 0;
      change = kClear;
    }
  } else if (gdt) {
    // For a GDT element the name is not looked up, so a different frame name has no effect here.
    record.frameThickness = static_cast<float>(a.thickness[0]);
    record.frameColour = static_cast<std::int16_t>(a.colour[0]);
  } else {
    std::int32_t number = 0;
    bool found = false;
    if (!findFrame(name, &number, &found, status)) return failAt(status, kChain, kLink);
    if (!found) return refuse(status, "DESCRIPT. ENCADREMENT DEMANDEE N_EXISTE PAS");
    // The circular check is made only when the description really changes; a balloon keeping its
    // frame can get a new thickness and colour without it. change stays 0, as the text is framed
    // before and after.
    if (number != record.frameNumber) {
      if (balloon) {
        std::int32_t graphicType = 0, second = 0;
        if (calleeFailed(tcbren(name.data(), &graphicType, &second, status, kFrameNameLength), status))
          return failAt(status, kChain, kDescription);
        if (graphicType != kCircularFrame) return refuse(status, "IL FAUT UN ENCADREMENT CIRCULAIRE");
      }
      record.frameNumber = static_cast<std::int16_t>(number);
    }
    record.frameThickness = static_cast<float>(a.thickness[0]);
    record.frameColour = static_cast<std::int16_t>(a.colour[0]);
  }
  // Mark 1 clears the three flags for every element, but marks 2 to 4 are ignored for a GDT
  // element.
  if (a.mark == 1) {
    record.underline = record.strikeThrough = record.overline = 1;
  } else if (!gdt) {
    // At most one flag is 2: mark 3 gives underline 1, strike-through 2, overline 1.
    record.underline = a.mark == 2 ? 2 : 1;
    record.strikeThrough = a.mark == 3 ? 2 : 1;
    record.overline = a.mark == 4 ? 2 : 1;
    record.emphasisThickness = static_cast<float>(a.thickness[1]);
    record.emphasisColour = static_cast<std::int16_t>(a.colour[1]);
  }

  // The framed boxes of a feature-control GDT element and the elements
  // placed relative to the target, from LNOCAD and LNOREX of every element.
  const bool boxes = a.textType == 0 && type == kFeatureControl;
  // Stays 0 when neither table is needed, for example when only the mark of a dimension text
  // changes.
  std::int32_t n = 0;
  kor::WorkArea table(wr.valueBuffer, kor::element::kValueBufferWords, kor::WorkArea::kWords32);
  std::int32_t* frames = nullptr;
  std::int32_t* references = nullptr;
  if (boxes || change != 0) {
    if (!kor::element::readElementInteger(element, "LNLTAB", &n, status) || n < 0)
      return failAt(status, kChain, kFieldRead);
    // Both tables share one area: with n = 6, words 0 to 5 hold LNOCAD and 6 to 11 LNOREX.
    if (!table.reserve(2 * n)) return failAt(status, kChain, kArea);
    frames = table.as<std::int32_t>();
    references = frames + n;
    // Each half is filled only under its own condition, and the loops below repeat those
    // conditions; loosening one there would read words that were never set.
    if ((boxes && !kor::element::readElementIntegers(element, "LNOCAD", n, frames, status)) ||
        (change != 0 && !kor::element::readElementIntegers(element, "LNOREX", n, references, status)))
      return failAt(status, kChain, kFieldRead);
  }

  // Must stand before the first write and after the last decision: the refusals above return with
  // nothing written, and a failure below returns without reaching keep.
  RestoreGuard guard(*element);
  // Writes the separate copy, not link, which rewrite uses as its working record and overwrites
  // for each element.
  if (calleeFailed(tcbmli(element, &target, &record, status), status)) return failAt(status, kChain, kLink);
  // Rewrites text-line element K through the element-link record.
  auto rewrite = [&](std::int32_t k, auto&& edit) {
    // The element is read back before the edit so that its other fields survive the write. An
    // element met in both loops therefore keeps the first change when the second is made.
    if (calleeFailed(tcbrli(element, &k, &link, status), status)) return false;
    edit(link);
    return !calleeFailed(tcbmli(element, &k, &link, status), status);
  };
  if (boxes) {
    // Starts at 4 because element 3 is the target, already written above; a 0 in LNOCAD means no
    // box to update.
    for (std::int32_t k = 4; k <= n; ++k) {
      if (frames[k - 1] == 0) continue;
      if (!rewrite(k, [&](kor::ElementLink& l) {
            l.frameThickness = static_cast<float>(a.thickness[0]);
            l.frameColour = static_cast<std::int16_t>(a.colour[0]);
          }))
        return failAt(status, kChain, kLink);
    }
  }
  if (change != 0) {
    for (std::int32_t k = 1; k <= n; ++k) {
      if (references[k - 1] != target) continue;
      // Both flags take the same value, 2 when the target has just been framed and 1 when its
      // frame was removed.
      if (!rewrite(k, [&](kor::ElementLink& l) { l.graphicFlag3 = l.attachFlag = change; }))
        return failAt(status, kChain, kLink);
    }
  }
  // Reached only when every write has succeeded; keep is what makes the changes stay.
  return guard.keep(0);
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcgmct(const std::int32_t* element, const std::int32_t* textType,
                            const std::int32_t* valueNumber, const std::int32_t* framed,
                            const char* name, const std::int32_t* mark, const double* thickness,
                            const std::int32_t* colour, std::int32_t* status,
                            std::size_t nameLength) KOR_ENTRY {
  // Local copies, because Arguments holds pointers to writable data while the caller's arrays are
  // const. The cast on the name rests on the set path only reading it.
  double thick[2] = {thickness[0], thickness[1]};
  std::int32_t colours[2] = {colour[0], colour[1]};
  Arguments a{*textType, *valueNumber, *framed, *mark, const_cast<char*>(name), nameLength, thick, colours};
  return textFrame(element, Entry::kSet, a, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcgect(const std::int32_t* element, const std::int32_t* textType,
                            const std::int32_t* valueNumber, std::int32_t* framed, char* name,
                            std::int32_t* mark, double* thickness, std::int32_t* colour,
                            std::int32_t* status, std::size_t nameLength) KOR_ENTRY {
  Arguments a{*textType, *valueNumber, 0, 0, name, nameLength, thickness, colour};
  const std::int32_t result = textFrame(element, Entry::kRead, a, status);
  // framed and mark are handed over only on success. textFrame fills name, thickness and colour
  // after its last call that can fail, so a failed read leaves all the caller's outputs but status
  // unchanged.
  if (result == 0) {
    *framed = a.framed;
    *mark = a.mark;
  }
  return result;
} KOR_ENTRY_END

}  // extern "C"
