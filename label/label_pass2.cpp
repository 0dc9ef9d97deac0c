// Label pass 2: the driver that turns the stored groups of pass 1 into the
// label line records, the group tables and the label-level values, and the
// pieces its steps share.
#include <cmath>

#include "common/common.h"
#include "common/entry.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "context/standard_parameter.h"
#include "context/standard_values.h"
#include "context/open_annotation.h"
#include "context/parameter_set.h"
#include "label/builder_support.h"
#include "label/label.h"
#include "label/line_record_build.h"
#include "label/open_annotation_reads.h"

namespace kor::label {

// Runs the second label pass and holds the small block readers and failure reporters around it.
// The driver tcbgl2 sets default outputs, reads the type bytes of the open head block, takes
// mirrors and margin from the text block or the standards, then calls tcbgue, settles the
// placement and builds the records. Which builder runs depends on the category slot of the shared
// group table, read after tcbgue and any tcbglg call, with tcbgec last. The first step that fails
// ends the pass under a message naming it. setPlacement stores its one flags value in four
// separate flag fields, so they hold the same value after a call.
void LineRecord::setPlacement(std::int32_t ownH, std::int32_t refH, double offsetH, std::int32_t ownV,
                              std::int32_t refV, double offsetV, std::int32_t flags, std::int32_t refGroupH,
                              std::int32_t refGroupV) {
  namespace lr = line_record;
  setI32(lr::kPlacementFlag1, flags);
  setI32(lr::kOwnHorizontalPoint, ownH);
  setR64(lr::kHorizontalOffset, offsetH);
  setI32(lr::kReferenceHorizontalPoint, refH);
  setI32(lr::kPlacementFlag2, flags);
  setI32(lr::kPlacementFlag3, flags);
  setI32(lr::kOwnVerticalPoint, ownV);
  setR64(lr::kVerticalOffset, offsetV);
  setI32(lr::kReferenceVerticalPoint, refV);
  setI32(lr::kPlacementFlag4, flags);
  setI32(lr::kHorizontalReference, refGroupH);
  setI32(lr::kVerticalReference, refGroupV);
}

// Initialised at compile time, so code that runs during static initialisation already finds a
// blank record here. It is one shared mutable object, so a record being built must be finished
// before another is begun.
constinit LineRecord detail::gRecordInBuild = blankLineRecord();

// Returns 0 when the open head does not hold eight bytes at the offset, without reporting
// anything; a caller cannot tell that from a stored 0.
double headReal(std::size_t offset) {
  double v = 0;
  const kor::ctx::MapSpan head = kor::ctx::openBlock(kor::ctx::OpenBlock::head);
  if (!head.holds(static_cast<std::int64_t>(offset), 8)) return 0;
  head.r64(static_cast<std::int64_t>(offset), v);
  return v;
}

// Widens one unsigned byte, so the result lies in 0 to 255. A byte outside the text block also
// reads as 0, silently.
std::int32_t textBlockByte(std::size_t offset) {
  std::uint32_t v = 0;
  const kor::ctx::MapSpan text = kor::ctx::openBlock(kor::ctx::OpenBlock::text);
  if (!text.holds(static_cast<std::int64_t>(offset), 1)) return 0;
  text.u8(static_cast<std::int64_t>(offset), v);
  return static_cast<std::int32_t>(v);
}

// Reads a 4-byte real, not the 8-byte form that headReal takes from the head; the size in the
// holds test must match the read.
float textBlockReal(std::size_t offset) {
  float v = 0;
  const kor::ctx::MapSpan text = kor::ctx::openBlock(kor::ctx::OpenBlock::text);
  if (!text.holds(static_cast<std::int64_t>(offset), 4)) return 0;
  text.r32(static_cast<std::int64_t>(offset), v);
  return v;
}

double inverseDrawingScale() { return kor::ctx::parameterSet().inverseScale; }

// Attaches the group number to the report as LIGNE and hands back the reporter's result, so a
// caller can return it directly.
std::int32_t groupFailure(std::int32_t* status, std::string_view message, std::int32_t number,
                          std::int32_t group) {
  return kor::reportFailure(status, kor::kKeepStatus, message, kor::kFamilyBlockStore, number,
                            {kor::errInt("LIGNE", group)});
}

std::int32_t stepFailure(std::int32_t* status, std::string_view message) {
  return kor::reportFailure(status, kor::kKeepStatus, message, kor::kFamilyBlockStore, kor::kCalleeFailed);
}

}  // namespace kor::label

namespace {

using namespace kor::label;

// Runs a step; a failure (result 1 or a status above 0) is reported under
// the step's message.
template <typename F>
bool stepFails(F step, std::int32_t* status) {
  *status = 0;
  // The status is cleared first so that an older value cannot count as a failure, and the step
  // runs before the status is tested. Any nonzero result fails, while a negative status with
  // result 0 passes.
  return step() != 0 || *status > 0;
}

// The blanking margin of an annotation of types 1 to 7: SINNEN occurrence 2
// when the first component of type 39 (or 19 with LMODUA 1) is framed by
// bit 7 of its graphic byte, else occurrence 1.
int marginOccurrence(bool modua) {
  // Components are numbered from 1 and the first one of a matching type decides; later ones are
  // not looked at. A graphic byte of 0x80 gives occurrence 2, 0x7F gives 1. A missing component
  // ends the search with occurrence 1.
  const std::int32_t count = textLineCount();
  for (std::int32_t k = 1; k <= count; ++k) {
    const unsigned char* e = textLine(k, 4);
    if (e == nullptr) break;
    if (e[2] == 39 || (e[2] == 19 && modua)) return (e[3] & 0x80) != 0 ? 2 : 1;
  }
  return 1;
}

}  // namespace

// Outputs get neutral values before the first step, so an early failure return still leaves the
// flags, margin and view angle set. The anchor, point, angle and distance are written only later,
// in the placement branch, and should not be read after a failure of tcbgue.
extern "C" KOR_API std::int32_t tcbgl2(const std::int32_t* key, const std::int32_t* unused,
                                       std::int32_t* records, std::int32_t* textPositions,
                                       unsigned char* characters, std::int32_t* members, std::int32_t* one1,
                                       std::int32_t* one2, double* anchor, double* point,
                                       std::int32_t* anchorCode, std::int32_t* referenceLineCode,
                                       double* distance, std::int32_t* turnLock, std::int32_t* arcSymbol,
                                       std::int32_t* verticalMirror, std::int32_t* horizontalMirror,
                                       std::uint8_t* viewAngle, double* angle, double* margin,
                                       std::int32_t* status) KOR_ENTRY {
  (void)unused;
  *status = 0;
  *margin = 0;
  *viewAngle = 0;
  *turnLock = *arcSymbol = *horizontalMirror = *verticalMirror = *one1 = *one2 = 1;
  std::uint8_t mirrored = 0, upside = 0;
  tcvflp(&mirrored, &upside);
  // The head bytes, the head looked up once (a byte outside it through
  // headByte, which reports it).
  const kor::ctx::MapSpan headSpan = kor::ctx::openBlock(kor::ctx::OpenBlock::head);
  const unsigned char* headBytes = headSpan.present() ? headSpan.bytes(0, headSpan.length()) : nullptr;
  auto head = [&](std::int64_t offset) {
    return headBytes != nullptr && headSpan.holds(offset, 1) ? static_cast<std::int32_t>(headBytes[offset])
                                                             : headByte(static_cast<std::size_t>(offset));
  };
  const std::int32_t type = head(4);
  const std::int32_t subtype = head(5);
  *turnLock = head(17);
  // Static, so these descriptors are built once, on the first call to get here; their values are
  // still asked for at each use.
  static const kor::ctx::StandardField kSviarc = kor::ctx::StandardField("SVIARC", 1),
                                       kSinlcn = kor::ctx::StandardField("SINLCN", 1),
                                       kSecric = kor::ctx::StandardField("SECRIC", 1);
  static const kor::ctx::StandardParameter kSinnen = kor::ctx::StandardParameter("SINNEN");
  // All other types and subtypes keep the arc symbol at its default of 1.
  if (type == 2 && (subtype == 2 || subtype == 3)) *arcSymbol = kSviarc.integer();
  // Types above 7 take both mirrors from the text block, but only 15, 17 and 19 get a margin; the
  // rest keep 0. Types up to 7 keep mirrors of 1 at this point and take the SINNEN margin.
  if (type > 7) {
    *horizontalMirror = textBlockByte(1);
    *verticalMirror = textBlockByte(6);
    if (type == 15 || type == 17 || type == 19) *margin = kSinlcn.length();
  } else {
    *margin = kSinnen.length(marginOccurrence(head(15) == 1));
  }
  // A reference, not a copy: the category tested further down is the one the table holds after the
  // steps in between.
  LabelGroupTable& t = labelGroupTable();
  std::int16_t code = 0;
  if (stepFails([&] { return tcbgue(key, &code, status); }, status)) return stepFailure(status, "ERREUR TCBGUE");
  (void)code;
  // Only types 7 to 19 have their placement computed by tcbglg. Types 6 and 20, for example, get
  // the fixed values here: zero geometry, anchor code 5 and reference line code 3.
  if (type < 7 || type > 19) {
    *referenceLineCode = 3;
    *distance = 0;
    anchor[0] = anchor[1] = point[0] = point[1] = 0;
    *angle = 0;
    *viewAngle = 0;
    *anchorCode = 5;
    // Subtracting from 3 swaps the mirror codes 1 and 2. Only bit 0 of the mirrored byte counts,
    // and a SECRIC of 3 switches the swap off.
    if ((mirrored & 1) != 0 && kSecric.integer() != 3) *verticalMirror = 3 - *verticalMirror;
  } else {
    // The point is not passed to tcbglg, so it has to be zeroed here; the anchor is passed and is
    // not preset.
    point[0] = point[1] = 0;
    if (stepFails([&] {
          return tcbglg(key, horizontalMirror, verticalMirror, anchor, anchorCode, referenceLineCode, distance,
                        viewAngle, angle, status);
        }, status))
      return stepFailure(status, "ERREUR TCBGLG");
    // Type 7 did not read byte 6 above, so it is folded in here: a byte of 1 leaves the mirror
    // code as it is, a byte of 2 raises it by 2, turning 1 into 3 and 2 into 4.
    if (type == 7) *verticalMirror = *verticalMirror + 2 * textBlockByte(6) - 2;
  }
  const std::int32_t one = 1;
  // Categories 1 to 5 have a single builder that receives records, texts and members together.
  // Every other category needs two steps, tcbglh for the records and then tcbglp for texts and
  // members.
  switch (t.role[kCategorySlot]) {
    case 1:
    case 2:
      if (stepFails([&] { return tcbgz1(records, textPositions, characters, members, status, &one, &one, &one, &one); },
                    status))
        return stepFailure(status, "ERREUR TCBGZ1");
      break;
    case 3:
    case 4:
    case 5:
      if (stepFails([&] { return tcbgz3(records, textPositions, characters, members, status, &one, &one, &one, &one); },
                    status))
        return stepFailure(status, "ERREUR TCBGZ3");
      break;
    default:
      if (stepFails([&] { return tcbglh(key, records, status, &one); }, status))
        return stepFailure(status, "ERREUR TCBGLH");
      if (stepFails([&] { return tcbglp(key, textPositions, characters, members, status); }, status))
        return stepFailure(status, "ERREUR TCBGLP");
      break;
  }
  // Reached only when all steps above succeeded. Clearing the status afterwards also drops a
  // negative value left by a step, so a completed pass ends with status 0.
  tcbgec(records, &one);
  *status = 0;
  return 0;
} KOR_ENTRY_END
