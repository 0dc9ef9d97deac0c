// The lines of a text or value text (tcgltn), the sub-texts of one line
// (tcglts) and the offsets of one sub-text (tcgltd). A feature-control
// frame counts its sub-texts box by box; a composite frame, whose label
// holds one line, shows two.
#include <cstdint>

#include "common/entry.h"
#include "context/context.h"
#include "element/create/annotation_work_record.h"
#include "element/create/label_locators.h"
#include "element/properties/attachment_line_access.h"
#include "element/properties/element_properties.h"

namespace {

using namespace kor::element::attachment;
using kor::element::AnnotationWorkRecord;
using kor::element::annotationWorkRecord;
using kor::element::calleeFailed;
using kor::element::failAt;
namespace locate = kor::element::locate;

constexpr std::int32_t kGdt = 11;
constexpr std::int32_t kFeature = 13;
constexpr std::int32_t kFileTextType = 13;
constexpr std::int32_t kLastLine = 256;
constexpr std::int32_t kSymbolBox = 3;      // the element whose frame tells a composite frame
constexpr std::int32_t kCompositeKind = 5;  // tcbuen: composite feature-control frame

// Exits of the line and sub-text counts, in chain order.
constexpr std::int32_t kChain[] = {131, 81, 11, 130};
// The enumerators index kChain, so both lists must keep the same order: kFrameNumber selects 131,
// kLabelRead 81, kTypeRead 11 and kStep 130.
enum Exit : std::size_t { kFrameNumber, kLabelRead, kTypeRead, kStep };
constexpr std::int32_t kArgument[] = {1};

// The messages of the argument checks of each routine.
struct Messages {
  // A null here makes checkAndFindGroup leave through failWithoutNumber instead of failAt with
  // error 1.
  const char* textType;  // nullptr: hands no error number (tcglts)
  const char* textTypeNotZero;
  const char* textTypeZero;
  bool boundsLines;      // the bad value number also names its bounds
};
constexpr Messages kLineMessages = {"LE TYPE DE TEXTE N'APPARTIENT PAS AUX BORNES",
                                    "LE TYPE DE TEXTE NE CONVIENT PAS,DEVRAIT ETRE 0 ET NOUS AVONS",
                                    "LE TYPE DE TEXTE NE CONVIENT PAS,NE DEVRAITRE 0 ET NOUS AVONS", false};
constexpr Messages kSubTextMessages = {nullptr, "LE TYPE DE TEXTE NE CONVIENT PAS,DEVRAIT ETRE 0 ",
                                       "LE TYPE DE TEXTE NE CONVIENT PAS,NE DEVRAITRE 0", true};

// The class guard, the argument checks and the value number; then LTYPLM.
// FILETEXT: a value's file text, which holds one sub-text on one line.
std::int32_t checkAndFindGroup(const Messages& m, const std::int32_t* element, const std::int32_t* textType,
                               const std::int32_t* valueNumber, std::int32_t* group, bool* fileText,
                               std::int32_t* status) {
  // What is stored in this shared record outlives the call: tcgltn reads elementType from it
  // afterwards, and tcglts reads both elementClass and elementType.
  AnnotationWorkRecord& record = annotationWorkRecord();
  *fileText = false;
  const std::int32_t wanted = -3;
  if (calleeFailed(tcgict(element, &wanted, &record.elementClass, status), status))
    return failAt(status, kChain, kStep);
  if (*textType < 0 || *textType > 19) {
    if (m.textType == nullptr)
      return kor::element::failWithoutNumber(status, "ROUTINE TCGLTS, TYPE DE TEXTE DEMANDE NE VAS PAS");
    return failAt(status, kArgument, 0, m.textType);
  }
  const std::int32_t elementClass = record.elementClass;
  // Class 1 goes with text type 0 and class 2 with types 1 to 19; the range check above has
  // already refused anything outside 0 to 19.
  if (elementClass == 1 && *textType != 0) return failAt(status, kArgument, 0, m.textTypeNotZero);
  if (elementClass == 2) {
    if (*textType == 0) return failAt(status, kArgument, 0, m.textTypeZero);
    std::int32_t values = 0;
    if (tcglnv(element, &values, status) != 0) return failAt(status, kChain, kStep);
    // Value numbers count from 1, so with three values 1 to 3 pass while 0 and 4 are refused. An
    // element without values refuses any number.
    if (*valueNumber < 1 || *valueNumber > values) {
      constexpr char kBadValue[] = "LE NUMERO DE VALEUR PASSEE NE CORESPOND A RIEN";
      if (!m.boundsLines) return failAt(status, kArgument, 0, kBadValue);
      return failAt(status, kArgument, 0, {},
                    {kor::errSizedText(" VAL02", kBadValue),
                     kor::errSizedText(" VAL03", "LES BORNES POUR LE NUMERO DE VALEUR SONT 1 ET I0NBVA")});
    }
    // Stored after the range check and before tcgik1, which is not handed the value number as an
    // argument.
    record.valueNumber = *valueNumber;
  }
  if (!readField(element, "LTYPLM", kInteger, 1, &record.elementType, status))
    return failAt(status, kChain, kTypeRead);
  // A class 1 element has its lines in group 1, so no group search is needed and fileText stays
  // false.
  if (elementClass == 1) {
    *group = 1;
    return 0;
  }
  // Derived from the LTYPLM word just read, so it has to follow that read; it is set before tcgik1
  // looks for the group.
  record.valueKind = locate::valueKindOf(record.elementType);
  if (calleeFailed(tcgik1(element, textType, group, status), status)) return failAt(status, kChain, kStep);
  *fileText = *textType == kFileTextType;
  return 0;
}

// Whether the GDT's frame is the standard's composite feature-control frame.
std::int32_t isComposite(const std::int32_t* element, bool* composite, std::int32_t* status) {
  // Compares two frame numbers: the one tcbuen gives for kind 5 under the element's own standard,
  // and the one carried by label element 3. The standard number must therefore be read first. The
  // real value tcbuen also returns is not used.
  AnnotationWorkRecord& record = annotationWorkRecord();
  if (!readField(element, "LNMSTD", kInteger, 1, &record.standardNumber, status))
    return failAt(status, kChain, kTypeRead);
  const std::int32_t kind = kCompositeKind;
  std::int32_t frame = 0;
  double value = 0;
  if (calleeFailed(tcbuen(&record.standardNumber, &kind, &frame, &value, status), status))
    return failAt(status, kChain, kFrameNumber);
  std::int32_t own = 0;
  if (!locate::readFrame(element, kSymbolBox, &own, status)) return failAt(status, kChain, kLabelRead);
  *composite = own == frame;
  return 0;
}

// 1 plus the sub-texts of the boxes FIRST.. of LINE's M boxes.
std::int32_t boxCount(const std::int32_t* element, std::int32_t line, std::int32_t first, std::int32_t m,
                      std::int32_t* count, std::int32_t* status) {
  // Box reads report error 11 with their own message, not one of the numbers in kChain.
  constexpr std::int32_t kBoxRead[] = {11};
  // Starting at 1 accounts for the symbol, which is not read from a box here. With first = 2, m =
  // 3 and boxes 2 and 3 holding 2 and 1 sub-texts, the result is 1 + 2 + 1 = 4. If first exceeds m
  // the loop does not run and the result is 1.
  std::int32_t total = 1;
  for (std::int32_t b = first; b <= m; ++b) {
    // Two reads per box: member b of the line gives the box's element number, and LNBGRP of that
    // element gives its sub-texts.
    std::int32_t box = 0, inBox = 0;
    if (!locate::readMember(element, b, line, &box, status))
      return failAt(status, kBoxRead, 0, "LECTURE CONSTITUTION LIGNE");
    if (!locate::readIndexed(element, "LNBGRP", box, &inBox, status))
      return failAt(status, kBoxRead, 0, "LECTURE NOMBRE ELEMENT DE LA LIGNE");
    total += inBox;
  }
  *count = total;
  return 0;
}

}  // namespace

extern "C" KOR_API std::int32_t tcgltn(const std::int32_t* element, const std::int32_t* textType,
                                       const std::int32_t* valueNumber, std::int32_t* lines,
                                       std::int32_t* status) KOR_ENTRY {
  *status = 0;
  std::int32_t group = 0;
  bool fileText = false;
  // The helper has already filled status, so its failure is passed on without a further number,
  // and the caller's line count stays unwritten.
  if (checkAndFindGroup(kLineMessages, element, textType, valueNumber, &group, &fileText, status) != 0) return 1;
  if (fileText) {
    *lines = 1;
    return 0;
  }
  std::int32_t n = 0;
  if (!locate::readIndexed(element, "LNBGRP", group, &n, status)) return failAt(status, kChain, kLabelRead);
  *lines = n;
  // A GDT with one line group may still show two lines: the composite frame decides, and it is
  // looked up for this case alone. With two groups the stored count is already right.
  if (annotationWorkRecord().elementType == kGdt && n == 1) {
    bool composite = false;
    if (isComposite(element, &composite, status) != 0) return 1;
    if (composite) *lines = 2;
  }
  return 0;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcglts(const std::int32_t* element, const std::int32_t* textType,
                                       const std::int32_t* line, const std::int32_t* valueNumber,
                                       std::int32_t* subTexts, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  std::int32_t group = 0;
  bool fileText = false;
  if (checkAndFindGroup(kSubTextMessages, element, textType, valueNumber, &group, &fileText, status) != 0)
    return 1;
  const AnnotationWorkRecord& record = annotationWorkRecord();
  // Answered before the line number is looked at, so here any line number, even 0, gets the answer
  // 1.
  if (fileText || (record.elementClass == 1 && record.elementType == kFeature)) {
    *subTexts = 1;
    return 0;
  }
  // Checked before the label is read, since the line number later serves as a member index of the
  // group.
  if (*line < 1 || *line > kLastLine) return failAt(status, kArgument, 0, "NUMERO DE LIGNES DEMANDEE NE VA PAS");
  std::int32_t n = 0;
  if (!locate::readIndexed(element, "LNBGRP", group, &n, status)) return failAt(status, kChain, kLabelRead);
  const bool gdt = record.elementType == kGdt;
  // A GDT shows at most two lines, the second perhaps without a group.
  if (*line > n && (!gdt || *line > 2))
    return failAt(status, kArgument, 0, "ROUTINE TCGLTS,NMR DE LIGNE DEMANDE TROP GRAND :");
  if (gdt && n == 1 && *line == 2) {
    bool composite = false;
    if (isComposite(element, &composite, status) != 0) return 1;
    if (!composite) return failAt(status, kArgument, 0, "LA DEUXIEME LIGNE N'EXISTE PAS");
    *subTexts = 1;
    return 0;
  }
  std::int32_t lineElement = 0, m = 0;
  if (!locate::readMember(element, *line, group, &lineElement, status)) return failAt(status, kChain, kLabelRead);
  // This read hands 81 with a message of its own; the member read above hands the same number
  // without one.
  if (!locate::readIndexed(element, "LNBGRP", lineElement, &m, status)) {
    constexpr std::int32_t kLineCount[] = {81};
    return failAt(status, kLineCount, 0, "LNBGRP DE 320,NOMBRE D'ELEMENT DU GROUPE LIGNE");
  }
  // Outside a GDT the members of the line are the sub-texts themselves, so no box level has to be
  // walked.
  if (!gdt) {
    *subTexts = m;
    return 0;
  }
  // Box 1 normally holds the symbol, which boxCount already counts as its initial 1, so the
  // summing starts at box 2.
  std::int32_t firstBox = 2;
  if (*line == 2) {
    bool composite = false;
    if (isComposite(element, &composite, status) != 0) return 1;
    if (composite) firstBox = 1;
  }
  std::int32_t count = 0;
  if (boxCount(element, lineElement, firstBox, m, &count, status) != 0) return 1;
  *subTexts = count;
  return 0;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcgltd(const std::int32_t* element, const std::int32_t* valueNumber,
                                       const std::int32_t* textType, const std::int32_t* line,
                                       const std::int32_t* subText, double* dx, double* dy,
                                       std::int32_t* status) KOR_ENTRY {
  *status = 0;
  *dx = *dy = 0.0;
  constexpr std::int32_t kStepChain[] = {130};
  std::int32_t found = 0;
  // The call is made to locate the sub-text: the line it finds is taken from the shared record
  // below, and the value in found is not used.
  if (calleeFailed(tcgetx(element, valueNumber, textType, line, subText, &found, status), status))
    return failAt(status, kStepChain, 0);
  // Copied out of the record before tcgedx and tcgedc run, so both offsets are asked for the same
  // line element.
  const std::int32_t lineElement = annotationWorkRecord().locatedLine;
  // Locals receive the offsets, so a failing call leaves its output at the 0.0 set on entry. If
  // tcgedc fails, dx already holds its result and dy is still 0.
  double x = 0, y = 0;
  if (calleeFailed(tcgedx(element, subText, &lineElement, &x, status), status)) return failAt(status, kStepChain, 0);
  *dx = x;
  if (calleeFailed(tcgedc(element, subText, &lineElement, &y, status), status)) return failAt(status, kStepChain, 0);
  *dy = y;
  return 0;
} KOR_ENTRY_END
