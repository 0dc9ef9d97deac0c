// Placement of a new sub-text element in its line: the vertical offset from
// the line spacing (tcgix3) and the horizontal gap from the width of a blank
// in the fonts of the element and its neighbours (tcgix5).
#include <cstdint>

#include "common/entry.h"
#include "element/create/annotation_work_record.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "paramaccess/paramaccess.h"
#include "paramaccess/text_line_record.h"

namespace {

using kor::element::AnnotationWorkRecord;
using kor::element::annotationWorkRecord;
using kor::element::calleeFailed;
using kor::element::failAt;

constexpr std::int32_t kInteger = 4, kReal = 8;
constexpr std::size_t kNameLength = 6;

// tcgix3: exits in chain order.
constexpr std::int32_t kVerticalChain[] = {91, 81, 82, 130};
// Indexes kVerticalChain in the same order: kCurrentSet is 0 and picks 91, kStep is 3 and picks
// 130.
enum VerticalExit : std::size_t { kCurrentSet, kFieldRead, kFieldWrite, kStep };
// A chain of one entry, used with index 0, that sets a failed write to the successor apart from
// one to the new element.
constexpr std::int32_t kSuccessorChain[] = {131};

// tcgix5: every failure but the successor's write.
constexpr std::int32_t kHorizontalChain[] = {131};
// The codes are the other way round from tcgix3: there 131 marks the successor's write, here 130
// does.
constexpr std::int32_t kSuccessorGapChain[] = {130};

// Types 16 to 19 can take their offsets from the record, which happens when positioningMode is 2.
bool positionedType(std::int32_t type) { return type >= 16 && type <= 19; }

// The three helpers that take at work on one text line's field and return true on success.
bool readReal(const std::int32_t* element, const char* name, const std::int32_t* at, double* value,
              std::int32_t* status) {
  const std::int32_t one = 1;
  return !calleeFailed(tcbrue(element, name, &kReal, &one, at, value, status, kNameLength), status);
}
bool writeReal(const std::int32_t* element, const char* name, const std::int32_t* at, double value,
               std::int32_t* status) {
  const std::int32_t one = 1;
  return !calleeFailed(tcbmue(element, name, &kReal, &one, at, &value, status, kNameLength),
                       status);
}
bool readInteger(const std::int32_t* element, const char* name, const std::int32_t* at,
                 std::int32_t* value, std::int32_t* status) {
  const std::int32_t one = 1;
  return !calleeFailed(tcbrue(element, name, &kInteger, &one, at, value, status, kNameLength),
                       status);
}
// Reads a value of the whole element, so no text line index is passed.
bool readElementInteger(const std::int32_t* element, const char* name, std::int32_t* value,
                        std::int32_t* status) {
  const std::int32_t one = 1;
  std::int32_t delivered = 0;
  return !calleeFailed(tcbrte(element, name, &kInteger, &one, value, &delivered, status, kNameLength),
                       status);
}

// One measured neighbour: its blank width, spacing and kind.
struct Measure {
  // The zeros remain for a neighbour that is not measured; no gap is computed from it.
  double width = 0, spacing = 0;
  std::int32_t kind = 0;
};

// Only the first of the two extents is kept. The kind is read as well because gapBetween treats
// kind 49 apart.
bool measure(const std::int32_t* element, std::int32_t textLine, Measure* m, std::int32_t* status) {
  double extent[2] = {};
  if (calleeFailed(tcgix6(element, &textLine, extent, &m->spacing, status), status)) return false;
  m->width = extent[0];
  return readInteger(element, "LTYELM", &textLine, &m->kind, status);
}

// The gap between a left and a right sub-text: the mean of the spacings
// beside a symbol; else, for a right one on the baseline of an old layout,
// the half blank widths and the full spacing of each unframed side; else
// the half spacing of each unframed side.
double gapBetween(const Measure& left, bool leftUnframed, const Measure& right, bool rightUnframed,
                  double rightOffsetY, bool oldLayout) {
  // Frames play no part beside a kind 49 sub-text: spacings 2 and 4 give 3.
  if (left.kind == 49 || right.kind == 49) return (left.spacing + right.spacing) / 2;
  // With widths 4 and 6, spacings 1 and 2 and only the left side framed, the gap is 5 + 0 + 2 = 7.
  if (rightOffsetY == 0 && oldLayout)
    return (left.width + right.width) / 2 + (leftUnframed ? left.spacing : 0) +
           (rightUnframed ? right.spacing : 0);
  // Blank widths do not count here: spacings 1 and 2, both unframed, give 0.5 + 1 = 1.5, and two
  // framed sides give 0.
  return (leftUnframed ? left.spacing / 2 : 0) + (rightUnframed ? right.spacing / 2 : 0);
}

}  // namespace

extern "C" {

// Takes its input from the work record, so dress must have filled lineSpacing, lineCount and
// linesToSkip before the call.
KOR_API std::int32_t tcgix3(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  AnnotationWorkRecord& record = annotationWorkRecord();
  // A line count of 1 splits the spacing in two: spacing 10 gives a pitch of 5. Only a count of -1
  // makes the divisor 0.
  const double lines = static_cast<double>(record.lineCount) + 1;
  if (lines == 0)
    return failAt(status, kVerticalChain, kStep, "NOMBRE DE LIGNES INCORRECT",
                  {kor::errInt(" VAL02", record.lineCount)});
  double pitch = record.lineSpacing / lines;

  // For these two types LZITAG 2 replaces the pitch from the line spacing with one from the height
  // that tcgihd delivers; other values keep it.
  if (record.elementType == 15 || record.elementType == 9) {
    std::int32_t heightMode = 0;
    if (!readElementInteger(element, "LZITAG", &heightMode, status))
      return failAt(status, kVerticalChain, kFieldRead);
    if (heightMode == 2) {
      double height = 0;
      if (calleeFailed(tcgihd(&height, status), status))
        return failAt(status, kVerticalChain, kFieldRead);
      const std::int32_t heldInMemory = 2, one = 1;
      std::int32_t viewSwitch = 0, declared = 0, kind = 0;
      if (calleeFailed(tcbrtu(&heldInMemory, "UVUWTC", &kInteger, &one, &viewSwitch, &declared,
                              &kind, status, kNameLength),
                       status))
        return failAt(status, kVerticalChain, kCurrentSet);
      if (viewSwitch == 2) {
        double viewScale = 0;
        if (calleeFailed(tcbrtu(&heldInMemory, "UVUWSL", &kReal, &one, &viewScale, &declared,
                                &kind, status, kNameLength),
                         status))
          return failAt(status, kVerticalChain, kCurrentSet);
        // The scale is a divisor in the next step, so 0 has to stop here.
        if (viewScale == 0)
          return failAt(status, kVerticalChain, kCurrentSet, "ECHELLE DE VUE NULLE");
        // Height 12, divisor 2 and view scale 3 give a pitch of 2.
        pitch = height / (lines * viewScale);
      } else {
        pitch = height / lines;
      }
    }
  }

  double offset = record.linesToSkip * pitch;
  // The stored offset leaves out the distance tcgidc delivers: 3 lines at pitch 5 with 10 before
  // give 5.
  if (record.predecessorElement != -1 && record.memberCount > 1) {
    double before = 0;
    if (calleeFailed(tcgidc(element, &record.newElementNumber, &record.locatedLine, &before, status),
                     status))
      return failAt(status, kVerticalChain, kStep);
    offset -= before;
  }
  // Comes last so that the given offset replaces the computed one, including the part taken off
  // for the predecessor.
  if (positionedType(record.elementType) && record.positioningMode == 2)
    offset = record.positioningY;
  record.verticalOffset = offset;
  if (!writeReal(element, "LVADEY", &record.newElementNumber, offset, status))
    return failAt(status, kVerticalChain, kFieldWrite);

  // The successor gives up what the new element takes: if it had 10 and the new offset is 4, it
  // gets 6 and the two still add up to 10.
  if (record.successorElement != -1 && record.memberCount >= 2) {
    double successor = 0;
    if (!readReal(element, "LVADEY", &record.successorElement, &successor, status))
      return failAt(status, kVerticalChain, kFieldRead);
    if (!writeReal(element, "LVADEY", &record.successorElement, successor - offset, status))
      return failAt(status, kSuccessorChain, 0, "DECALAGE POUR CAS APRES NON FAIT");
  }
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcgix5(const std::int32_t* element, const std::int32_t* textLine,
                            const std::int32_t* frameState, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  const AnnotationWorkRecord& record = annotationWorkRecord();
  // The new element's frame comes as a state, 1 for none, while its neighbours are judged by a
  // frame number, 0 for none.
  const bool unframed = *frameState == 1;

  bool predecessorMeasured = false, successorMeasured = false;
  std::int32_t predecessorFrame = 0, successorFrame = 0;
  double successorOffsetY = 0;
  if (record.predecessorElement != -1 && record.memberCount >= 2) {
    if (!readInteger(element, "LNOCAD", &record.predecessorElement, &predecessorFrame, status))
      return failAt(status, kHorizontalChain, 0);
    // The new element gets a gap to its predecessor only in joining mode 1.
    predecessorMeasured = record.joiningMode == 1;
  }
  if (record.successorElement != -1 && record.memberCount >= 2) {
    // This overwrites the link record that dress also uses, so dress must have stored its own
    // changes before calling.
    kor::ElementLink& link = kor::elementLink();
    if (calleeFailed(tcbrli(element, &record.successorElement, &link, status), status))
      return failAt(status, kHorizontalChain, 0);
    successorOffsetY = link.offsetY;
    // A successor with 1 in this attach code keeps its horizontal offset.
    if (link.attach[2] != 1) {
      successorFrame = link.frameNumber;
      successorMeasured = true;
    }
  }
  // With no gap to set, LVADEX stays untouched and nothing is measured.
  if (!predecessorMeasured && !successorMeasured) return 0;

  std::int32_t layout = 0;
  if (!readElementInteger(element, "LVERHE", &layout, status))
    return failAt(status, kHorizontalChain, 0);
  // The limit belongs to the old layouts: 10 is old, 11 is not.
  const bool oldLayout = layout <= 10;

  Measure before, self, after;
  // The new element is measured in every case, being one side of either gap; a neighbour is
  // measured only when its gap is needed.
  if ((predecessorMeasured && !measure(element, record.predecessorElement, &before, status)) ||
      !measure(element, *textLine, &self, status) ||
      (successorMeasured && !measure(element, record.successorElement, &after, status)))
    return failAt(status, kHorizontalChain, 0);

  const bool positioned = positionedType(record.elementType);
  if (predecessorMeasured) {
    double offsetY = 0;
    // This is the vertical offset tcgix3 stored; 0 together with an old layout selects the wider
    // gap.
    if (!readReal(element, "LVADEY", textLine, &offsetY, status))
      return failAt(status, kHorizontalChain, 0);
    double x = gapBetween(before, predecessorFrame == 0, self, unframed, offsetY, oldLayout);
    bool write = true;
    // For types 16 to 19 the computed gap is dropped: mode 2 writes positioningX, and any other
    // mode leaves LVADEX as it is.
    if (positioned) {
      write = record.positioningMode == 2;
      x = record.positioningX;
    }
    if (write && !writeReal(element, "LVADEX", textLine, x, status))
      return failAt(status, kHorizontalChain, 0);
  }
  if (successorMeasured) {
    // The new element is now the left side, and the result goes to the successor's LVADEX, not to
    // its own.
    double x = gapBetween(self, unframed, after, successorFrame == 0, successorOffsetY, oldLayout);
    // Narrower than the test for the element itself: types 18 and 19 still give their successor
    // the computed gap, while 16 and 17 use positioningX or change nothing.
    if (record.elementType == 16 || record.elementType == 17) {
      if (record.positioningMode != 2) return 0;
      x = record.positioningX;
    }
    if (!writeReal(element, "LVADEX", &record.successorElement, x, status))
      return failAt(status, kSuccessorGapChain, 0, "MODIF DE LVADEX POUR TEXTE APRES");
  }
  return 0;
} KOR_ENTRY_END

}  // extern "C"
