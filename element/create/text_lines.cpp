// The lines of a text: a new line appended to the text's group and placed
// below the element it refers to (tcgill), an existing line placed again
// (tcgell), and the height of a line (tcgihl).
//
// The group that receives a new line is the work record's located group
// (the group word); once the line exists the same word holds the line, the
// line element word that the sub-text steps append into.
#include <cstdint>

#include "common/entry.h"
#include "context/context.h"
#include "context/standards_table.h"
#include "element/create/annotation_work_record.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "element/create/graphic_height.h"
#include "element/create/label_kinds.h"
#include "paramaccess/paramaccess.h"
#include "paramaccess/text_line_record.h"

namespace {

using kor::element::AnnotationWorkRecord;
using kor::element::annotationWorkRecord;
using kor::element::calleeFailed;
using kor::element::failAt;

constexpr std::int32_t kInteger = 4, kReal = 8;
constexpr std::size_t kNameLength = 6;
constexpr std::int16_t kClear = 1, kSet = 2;

// Exits of the new line and its placement, in chain order.
constexpr std::int32_t kLineChain[] = {71, 81, 91, 131, 82, 130};
enum LineExit : std::size_t { kSpacing, kHeightMode, kJustification, kRecord, kWrite, kStep };

// Exits of the line height, in chain order.
constexpr std::int32_t kHeightChain[] = {131, 71, 81};
enum HeightExit : std::size_t { kDescription, kSubTextRead, kMemberRead };

constexpr char kReferenceRead[] = "MODIFICATION DE LNOREX EN 301";

// Text-line kinds of a line: of the first value or a text, of the second
// value; and a file element standing as a line.
constexpr std::int32_t kFirstLineKind = 18, kSecondLineKind = 37, kFileLineKind = 40;

bool readTableInteger(const std::int32_t* element, const char* name, std::int32_t dims,
                      const std::int32_t* index, std::int32_t* value, std::int32_t* status) {
  return !calleeFailed(tcbrue(element, name, &kInteger, &dims, index, value, status, kNameLength),
                       status);
}

bool readTableReal(const std::int32_t* element, const char* name, const std::int32_t* index,
                   double* value, std::int32_t* status) {
  const std::int32_t one = 1;
  return !calleeFailed(tcbrue(element, name, &kReal, &one, index, value, status, kNameLength),
                       status);
}

bool writeTableInteger(const std::int32_t* element, const char* name, std::int32_t dims,
                       const std::int32_t* index, std::int32_t value, std::int32_t* status) {
  return !calleeFailed(tcbmue(element, name, &kInteger, &dims, index, &value, status, kNameLength),
                       status);
}

bool readElementReal(const std::int32_t* element, const char* name, double* value,
                     std::int32_t* status) {
  const std::int32_t one = 1;
  std::int32_t delivered = 0;
  return !calleeFailed(tcbrte(element, name, &kReal, &one, value, &delivered, status, kNameLength),
                       status);
}

bool readElementInteger(const std::int32_t* element, const char* name, std::int32_t* value,
                        std::int32_t* status) {
  const std::int32_t one = 1;
  std::int32_t delivered = 0;
  return !calleeFailed(
      tcbrte(element, name, &kInteger, &one, value, &delivered, status, kNameLength), status);
}

// The positioning code of a line's left and right ends: GEOM lines 1, TARG
// lines 2, any other the standard's justification.
std::int32_t lineJustification(std::int32_t* code, std::int32_t* status) {
  AnnotationWorkRecord& record = annotationWorkRecord();
  if (record.elementType == 11) {
    *code = 1;
    return 0;
  }
  if (record.elementType == 12) {
    *code = 2;
    return 0;
  }
  const std::int32_t one = 1;
  std::int32_t answer = 0;
  if (calleeFailed(tcbruu(&record.holderWord, "SJUSTE", &kInteger, &one, &one, code, &answer,
                          status, kNameLength),
                   status))
    return failAt(status, kLineChain, kJustification);
  return 0;
}

// Places LINE below the element it refers to: no frame link, no horizontal
// offset, codes j, 3, j, 3, and the line spacing plus the line pitch below.
std::int32_t placeLine(const std::int32_t* element, std::int32_t line, std::int32_t* status) {
  std::int32_t reference = 0;
  // Without its reference the line cannot be placed.
  if (!readTableInteger(element, "LNOREX", 1, &line, &reference, status))
    return failAt(status, kLineChain, kWrite, kReferenceRead);
  std::int32_t frame = 0;
  if (!readTableInteger(element, "LNOCAD", 1, &reference, &frame, status))
    return failAt(status, kLineChain, kRecord);

  kor::ElementLink& link = kor::elementLink();
  if (calleeFailed(tcbrli(element, &line, &link, status), status))
    return failAt(status, kLineChain, kRecord);
  std::int32_t justification = 0;
  if (lineJustification(&justification, status) != 0) return 1;
  link.frameFlag1 = kClear;
  link.frameFlag2 = kClear;
  link.offsetX = 0;
  link.attach[0] = static_cast<std::int16_t>(justification);
  link.attach[1] = 3;
  link.attach[2] = static_cast<std::int16_t>(justification);
  link.attach[3] = 3;
  // A reference without a frame (frame number 0) gives no frame link.
  link.graphicFlag3 = frame == 0 ? kClear : kSet;
  link.attachFlag = frame == 0 ? kClear : kSet;

  double spacing = 0, pitch = 0;
  if (!readElementReal(element, "LININT", &spacing, status))
    return failAt(status, kLineChain, kSpacing);
  if (!readElementReal(element, "LINPRP", &pitch, status))
    return failAt(status, kLineChain, kRecord);
  std::int32_t heightMode = 0;
  if (!readElementInteger(element, "LZITAG", &heightMode, status))
    return failAt(status, kLineChain, kHeightMode);
  if (heightMode == 2 && calleeFailed(tcgihd(&pitch, status), status))
    return failAt(status, kLineChain, kHeightMode);
  link.offsetY = -(spacing + pitch);
  if (calleeFailed(tcbmli(element, &line, &link, status), status))
    return failAt(status, kLineChain, kRecord);
  return 0;
}

std::int32_t newLine(const std::int32_t* element, std::int32_t* status) {
  AnnotationWorkRecord& record = annotationWorkRecord();
  std::int32_t group = record.locatedGroup;
  std::int32_t line = 0;
  if (calleeFailed(tcgjil(element, &line, status), status))
    return failAt(status, kLineChain, kStep);
  record.tableSize = record.newElementNumber = line;
  record.locatedGroup = line;
  const std::int32_t kind = record.dualMode == 1 ? kFirstLineKind : kSecondLineKind;
  if (!writeTableInteger(element, "LTYELM", 1, &line, kind, status))
    return failAt(status, kLineChain, kWrite);
  if (calleeFailed(tcgjig(element, &group, &record.memberCount, status), status))
    return failAt(status, kLineChain, kStep);
  if (record.memberCount == 1) {
    const std::int32_t firstMember[2] = {1, group};
    if (!writeTableInteger(element, "LREELM", 2, firstMember, line, status) ||
        !writeTableInteger(element, "LNOREX", 1, &line, group, status))
      return failAt(status, kLineChain, kWrite);
  } else if (calleeFailed(tcgix1(element, &line, &group, status), status) ||
             calleeFailed(tcgix2(element, &line, &group, status), status)) {
    return failAt(status, kLineChain, kStep);
  }
  return placeLine(element, line, status);
}

std::int32_t lineHeight(const std::int32_t* element, std::int32_t line, double* height,
                        std::int32_t* status) {
  *height = 0;
  std::int32_t kind = 0;
  if (!readTableInteger(element, "LTYELM", 1, &line, &kind, status))
    return failAt(status, kHeightChain, kMemberRead);
  const bool fileLine = kind == kFileLineKind;
  std::int32_t members = 1;
  if (!fileLine && !readTableInteger(element, "LNBGRP", 1, &line, &members, status))
    return failAt(status, kHeightChain, kMemberRead);

  bool anyAtTop = false;
  for (std::int32_t k = 1; k <= members; ++k) {
    std::int32_t member = line;
    if (!fileLine) {
      const std::int32_t at[2] = {k, line};
      if (!readTableInteger(element, "LREELM", 2, at, &member, status))
        return failAt(status, kHeightChain, kMemberRead);
      double offset = 0;
      if (!readTableReal(element, "LVADEY", &member, &offset, status))
        return failAt(status, kHeightChain, kMemberRead);
      if (!(2 * offset < 0.001)) continue;
    }
    anyAtTop = true;
    // The sub-text the member shows; a file line shows its own.
    std::int32_t subText = 0;
    const std::int32_t first[2] = {1, member};
    if (!readTableInteger(element, "LREELM", 2, first, &subText, status))
      return failAt(status, kHeightChain, kMemberRead);
    double scale = 0;
    std::int32_t description = 0;
    if (!readTableReal(element, "LECCAR", &subText, &scale, status) ||
        !readTableInteger(element, "LDSCAR", 1, &subText, &description, status))
      return failAt(status, kHeightChain, kSubTextRead);
    double characterHeight = 0;
    if (kor::element::graphicCharacterHeight(description, &characterHeight, status) != 0)
      return failAt(status, kHeightChain, kDescription);
    const double h = scale * characterHeight;
    if (h > *height) *height = h;
  }
  const double unit = kor::ctx::modelUnit();
  if (unit == 0) return failAt(status, kHeightChain, kDescription, "UNITE DU MODELE NULLE");
  *height /= unit;
  if (!anyAtTop && !readElementReal(element, "LINPRP", height, status))
    return failAt(status, kHeightChain, kSubTextRead);
  return 0;
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcgill(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  return newLine(element, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcgell(const std::int32_t* element, const std::int32_t* line,
                            std::int32_t* status) KOR_ENTRY {
  *status = 0;
  annotationWorkRecord().locatedGroup = *line;
  return placeLine(element, *line, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcgihl(const std::int32_t* element, const std::int32_t* line,
                            double* height, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  return lineHeight(element, *line, height, status);
} KOR_ENTRY_END

}  // extern "C"
