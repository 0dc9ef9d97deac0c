// The boxes of a GDT element's feature control frame: the symbol box that
// starts a line (tcgcgt, with tcgig1 refusing one that exists and tcgig2
// turning a repeated symbol of line 2 into the composite frame) and the
// check and box group of every further box (tcgig3, tcgiqq).
#include <cstdint>
#include <cstring>
#include <string>

#include "common/entry.h"
#include "context/context.h"
#include "element/create/annotation_work_record.h"
#include "element/create/current_set_reads.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "element/create/gdt_box_model.h"
#include "element/create/label_kinds.h"
#include "element/create/label_locators.h"
#include "element/create/restore_guard.h"
#include "element/create/subtext_codes.h"
#include "paramaccess/paramaccess.h"
#include "paramaccess/text_line_record.h"

namespace {

using kor::element::AnnotationWorkRecord;
using kor::element::annotationWorkRecord;
using kor::element::MarkerReset;
using kor::element::calleeFailed;
using kor::element::failAt;
namespace gdt = kor::element::gdt;
namespace locate = kor::element::locate;

constexpr std::int32_t kInteger = 4;
constexpr std::size_t kNameLength = 6;
constexpr std::int32_t kStandardFamily = 6;
// The value written to the flag fields of a box's link.
constexpr std::int16_t kSet = 2;

// Exits of each routine, in chain order.
constexpr std::int32_t kSymbolChain[] = {131, 130, 1, 3, 11, 2};
// Positions in kSymbolChain, where kExists picks 3. The same care for order holds for the other
// exit lists below.
enum SymbolExit : std::size_t { kLinkRead, kStep, kStandardName, kExists, kHeaderRead, kClass };
constexpr std::int32_t kExistsChain[] = {130, 11, 131, 81};
// Positions in kExistsChain. refuseExisting hands three of these to compositeFrame, which returns
// the one that belongs to the failing step.
enum ExistsExit : std::size_t { kTable, kStandardRead, kFrameNumber, kModelRead };
constexpr std::int32_t kCompositeChain[] = {131, 91, 71, 81};
// Positions in kCompositeChain. kFrameWrite also covers the standard read and frame number search
// that prepare the write.
enum CompositeExit : std::size_t { kFrameWrite, kGraphicRead, kTextRead, kLabelRead };
constexpr std::int32_t kBoxChain[] = {82, 130, 11, 131, 81};
// Positions in kBoxChain, for the steps of checkBox.
enum BoxExit : std::size_t { kBoxWrite, kBoxStep, kBoxField, kBoxService, kBoxRead };
constexpr std::int32_t kGroupChain[] = {131, 130, 82};
// Positions in kGroupChain, for the steps of appendBoxGroup.
enum GroupExit : std::size_t { kGroupLink, kGroupStep, kGroupWrite };
constexpr std::int32_t kRefused[] = {1};
constexpr std::int32_t kWrongElement[] = {2};
constexpr std::int32_t kModel[] = {3};
constexpr std::int32_t kIncoherent[] = {123};

constexpr std::int32_t kNoHeightCorrection = -9999;

// Answers true on success, the reverse of calleeFailed, so callers test it with a leading !.
bool readHeader(const std::int32_t* element, const char* name, std::int32_t* value,
                std::int32_t* status) {
  const std::int32_t one = 1;
  std::int32_t delivered = 0;
  return !calleeFailed(
      tcbrte(element, name, &kInteger, &one, value, &delivered, status, kNameLength), status);
}
// Writes one integer at an indexed place; dims is the count of indices in at. LNOREX and LTYELM
// take one index, LREELM takes two: the member's position and the group. Answers true on success.
bool writeIndexed(const std::int32_t* element, const char* name, std::int32_t dims,
                  const std::int32_t* at, std::int32_t value, std::int32_t* status) {
  return !calleeFailed(tcbmue(element, name, &kInteger, &dims, at, &value, status, kNameLength),
                       status);
}

// A new line group goes into the whole-label group, after its first member.
void lineGroupWords(AnnotationWorkRecord& record) {
  // The words are input to the next step, and locatedGroup is also where tcgill leaves its result,
  // so they have to be set afresh before each use.
  record.locatedGroup = gdt::kWholeLabel;
  record.insertionPosition = 1;
  record.insertionSide = 2;
  record.dualMode = 1;
}

// The arguments of tcgcgt that tcgatg checks alike.
struct BoxText {
  std::int32_t line, origin, subTextType, byteCount;
};

std::int32_t createSymbolBox(const std::int32_t* element, const BoxText& t, const char* text,
                             std::size_t textLength, std::int32_t* status) {
  *status = 0;
  AnnotationWorkRecord& record = annotationWorkRecord();
  MarkerReset markerReset;
  const std::int32_t textsAndGdt = 1;
  std::int32_t elementClass = 0;
  if (calleeFailed(tcgict(element, &textsAndGdt, &elementClass, status), status))
    return failAt(status, kSymbolChain, kClass);
  std::int32_t type = 0;
  if (!readHeader(element, "LTYPLM", &type, status))
    return failAt(status, kSymbolChain, kHeaderRead);
  if (type != gdt::kFeatureControl)
    return failAt(status, kWrongElement, 0, "LE TYPE DE L'ELEMENT N'EST PAS UN GDT");
  // First type 3, so a symbol box accepts types 3 and 4 only. For type 4 the byte count is the
  // symbol's number.
  if (gdt::checkBoxText(t.line, t.origin, t.subTextType, 3, t.byteCount, textLength, status) != 0)
    return 1;
  const std::int32_t kind = kor::element::subtext::kindOfSubTextType(t.subTextType);

  // Refuses a line that already has its first box. It has to come before the construction steps,
  // which add elements without asking again.
  if (calleeFailed(tcgig1(element, &t.line, status), status))
    return failAt(status, kSymbolChain, kExists);
  std::int32_t standard = 0;
  if (!readHeader(element, "LNMSTD", &standard, status))
    return failAt(status, kSymbolChain, kHeaderRead);
  // The name is fetched into a local, so the record takes class, type, standard and name together,
  // once all the reads have succeeded.
  char standardName[sizeof record.standardName];
  if (calleeFailed(tcbunn(&kStandardFamily, &standard, standardName, status, sizeof standardName),
                   status))
    return failAt(status, kSymbolChain, kStandardName);
  record.elementClass = elementClass;
  record.elementType = type;
  record.standardNumber = standard;
  std::memcpy(record.standardName, standardName, sizeof standardName);
  record.subTextKind = kind;
  record.holderWord = 2;

  if (t.line == 2) {
    std::int32_t answer = 1;
    if (calleeFailed(tcgig2(element, &kind, &t.byteCount, text, &answer, status, textLength),
                     status))
      return failAt(status, kSymbolChain, kStep);
    if (answer == gdt::kCompositeMade) return 0;
  } else {
    record.dualMode = 1;
    if (calleeFailed(tcgigg(element, status), status)) return failAt(status, kSymbolChain, kStep);
    record.subTextValueMarker = kNoHeightCorrection;
  }

  record.subTextCharacters = t.byteCount;
  // The caller's origin served for the check only; the record gets the fixed codes of a box
  // sub-text, 7 and 9.
  record.subTextTypeWord = gdt::kBoxOriginCode;
  record.subTextOrigin = gdt::kBoxTextCode;
  lineGroupWords(record);
  record.newElementNumber = 1;
  record.modeWord = 2;
  if (calleeFailed(tcgiyy(element, text, status, textLength), status))
    return failAt(status, kSymbolChain, kStep);
  if (t.line == 1) {
    // Sub-text type 4 is a symbol given by number and has no characters, hence kind 0; type 3
    // gives 1.
    const std::int32_t mode = 4, characterKind = t.subTextType == 4 ? 0 : 1;
    if (calleeFailed(tcgitr(element, &mode, &record.currentSubText, &characterKind, status),
                     status))
      return failAt(status, kSymbolChain, kStep);
  }
  // The steps in between work on the same record, so the insertion place is set again right before
  // tcgill makes the line group.
  lineGroupWords(record);
  if (calleeFailed(tcgill(element, status), status)) return failAt(status, kSymbolChain, kStep);
  if (t.line == 2) {
    const std::int32_t first = gdt::kSymbolBox;
    kor::ElementLink& link = kor::elementLink();
    if (calleeFailed(tcbrli(element, &first, &link, status), status))
      return failAt(status, kSymbolChain, kLinkRead);
    record.gdtBoxWords[0] = link.frameNumber;
    record.gdtBoxWords[1] = link.frameColour;
    record.gdtBoxWords[2] = link.frameLineType;
    record.gdtBoxWords[3] = link.frameInnerColour;
    record.gdtBoxThickness = link.frameThickness;
  }
  record.modeWord = 2;
  if (calleeFailed(tcgixt(element, status), status)) return failAt(status, kSymbolChain, kStep);
  return 0;
}

// Whether element 3's frame is the standard's composite frame; NUMBER the
// composite frame's number. Answers the exit of a failing step of CHAIN
// (standard read, frame number, model read), or -1.
template <std::size_t N>
int compositeFrame(const std::int32_t* element, bool* composite, std::int32_t* number,
                   std::int32_t* status, const std::size_t (&exits)[3]) {
  // The three entries of exits must come in the order standard read, frame number, model read.
  // Each caller has its own chain and passes its own positions, so the value returned fits the
  // caller's failAt. N cannot be deduced and is given explicitly.
  std::int32_t frame = 0, standard = 0;
  double value = 0;
  if (!locate::readFrame(element, gdt::kSymbolBox, &frame, status)) return static_cast<int>(exits[2]);
  if (!readHeader(element, "LNMSTD", &standard, status)) return static_cast<int>(exits[0]);
  // The number goes straight to the caller's variable and is the value the frame is compared with;
  // composite is set only after this search has worked.
  if (calleeFailed(tcbuen(&standard, &gdt::kCompositeFrameKind, number, &value, status), status))
    return static_cast<int>(exits[1]);
  *composite = frame == *number;
  return -1;
}

std::int32_t refuseExisting(const std::int32_t* element, std::int32_t line, std::int32_t* status) {
  *status = 0;
  std::int32_t size = 0;
  if (calleeFailed(tcgjll(element, &size, status), status)) return failAt(status, kExistsChain, kTable);
  if (line == 1) {
    if (size > 0) return failAt(status, kModel, 0, "LA PREMIERE BOITE DE GDT EXISTE DEJA ");
    return 0;
  }
  constexpr char kNotGlobal[] =
      "LE MODELE N EST PAS COHERENT,LE PREMIER ELEMENT DOIT ETRE DE TYPE GLOBAL";
  // Line 2 needs the whole-label group, line 1 and its symbol box.
  if (size < gdt::kSymbolBox) return failAt(status, kIncoherent, 0, kNotGlobal);
  std::int32_t kind = 0, lines = 0;
  if (!locate::readKind(element, gdt::kWholeLabel, &kind, status))
    return failAt(status, kExistsChain, kModelRead);
  if (kind != kor::element::label::kWholeLabelKind) return failAt(status, kIncoherent, 0, kNotGlobal);
  if (calleeFailed(tcgjlg(element, &gdt::kWholeLabel, &lines, status), status))
    return failAt(status, kExistsChain, kTable);
  if (lines > 1)
    return failAt(status, kModel, 0, "LA PREMIERE BOITE DE GDT DE LA DEUXIEME LIGNE EXISTE DEJA");
  bool composite = false;
  std::int32_t number = 0;
  constexpr std::size_t exits[3] = {kStandardRead, kFrameNumber, kModelRead};
  // The exits follow the order that compositeFrame expects: standard, frame number, model.
  if (const int exit = compositeFrame<3>(element, &composite, &number, status, exits); exit >= 0)
    return failAt(status, kExistsChain, static_cast<std::size_t>(exit));
  if (composite)
    return failAt(status, kModel, 0, "LA DESCRIPTION ENCADREMENT CORRESPOND A LA DESCRIPTION SPECIALE");
  return 0;
}

// Compares the new symbol with the one in element 3. The answer is 1 when they differ, so that the
// caller builds a separate box, and kCompositeMade when they are equal and the frame was changed.
std::int32_t makeComposite(const std::int32_t* element, std::int32_t kind, std::int32_t count,
                           const char* text, std::size_t textLength, std::int32_t* answer,
                           std::int32_t* status) {
  *status = 0;
  *answer = 1;
  std::int32_t s = 0, firstKind = 0, texts = 0;
  if (!locate::readMember(element, 1, gdt::kSymbolBox, &s, status) ||
      !locate::readKind(element, gdt::kSymbolBox, &firstKind, status))
    return failAt(status, kCompositeChain, kLabelRead);
  if (!readHeader(element, "LNBTXT", &texts, status)) return failAt(status, kCompositeChain, kTextRead);
  // s is used as an index in every text read below, so it is checked against the element's text
  // count first.
  if (s < 1 || s > texts)
    return failAt(status, kIncoherent, 0, "NUMERO DE SOUS-TEXTE PLUS GRAND QUE NOMBRE TEXTE",
                  {kor::errInt("I2NUTX", s), kor::errInt("I2NBTX", texts)});
  if (count < 0 || static_cast<std::size_t>(count) > textLength) return 0;

  // LDSCAR of the symbol: its graphic description, or the symbol number.
  std::int32_t shown = 0;
  const std::int32_t one = 1;
  // Decides how to compare: a stored symbol without characters is compared by number, one with
  // characters by text and graphic description.
  const bool noCharacters = firstKind == gdt::kNoCharactersBox;
  // A stored symbol with characters can never equal one given by number, so there is nothing to
  // read.
  if (!noCharacters && kind == gdt::kSymbolByNumber) return 0;
  // The result is tested with the status word: a refused read leaves it 0.
  if (calleeFailed(tcbrue(element, "LDSCAR", &kInteger, &one, &s, &shown, status, kNameLength),
                   status))
    return failAt(status, kCompositeChain, kLabelRead, "LDSCAR DE 334.1");
  bool repeated = false;
  if (noCharacters) {
    // Both sides are symbol numbers here, since count carries the number for this kind: a stored
    // 12 and a count of 12 are the same symbol.
    repeated = kind == gdt::kSymbolByNumber && shown == count;
  } else {
    std::int32_t characters = 0;
    if (calleeFailed(tcbrue(element, "LNCTXT", &kInteger, &one, &s, &characters, status, kNameLength),
                     status))
      return failAt(status, kCompositeChain, kTextRead);
    // The lengths are compared first. Only equal ones are read further, so a buffer of count bytes
    // holds the stored text exactly.
    if (characters == count) {
      std::string stored(static_cast<std::size_t>(count), ' ');
      // The value type carries the text length: 10 plus the count up to 80 characters, the
      // negative count beyond. 12 characters give 22, 100 characters give -100.
      const std::int32_t textType = count <= 80 ? 10 + count : -count;
      if (calleeFailed(tcbrue(element, "LIBTXT", &textType, &one, &s, stored.data(), status,
                              kNameLength),
                       status))
        return failAt(status, kCompositeChain, kTextRead);
      std::int32_t graphics[2] = {};
      if (calleeFailed(kor::element::readCurrentSet("UNMGEC", kInteger, 2, graphics, status), status))
        return failAt(status, kCompositeChain, kGraphicRead);
      // Equal characters are not enough, as the same character can be a different symbol under
      // another graphic description. Both must match; of the two values read, the first is
      // compared.
      repeated = std::memcmp(stored.data(), text, static_cast<std::size_t>(count)) == 0 &&
                 graphics[0] == shown;
    }
  }
  if (!repeated) return 0;
  std::int32_t standard = 0, number = 0;
  double value = 0;
  if (!readHeader(element, "LNMSTD", &standard, status) ||
      calleeFailed(tcbuen(&standard, &gdt::kCompositeFrameKind, &number, &value, status), status))
    return failAt(status, kCompositeChain, kFrameWrite);
  // This one write is the whole change: the frame number on element 3 becomes the composite one.
  // The answer is set after it, so a failed write is never reported as a composite frame.
  if (!writeIndexed(element, "LNOCAD", 1, &gdt::kSymbolBox, number, status))
    return failAt(status, kCompositeChain, kFrameWrite);
  *answer = gdt::kCompositeMade;
  return 0;
}

// Accepts only the next free box of the line. It counts the boxes present, derives the box
// expected next, finds or opens the line group and marks the box in LTYBOX. Group and member count
// stay in the record for tcgiqq.
std::int32_t checkBox(const std::int32_t* element, std::int32_t line, std::int32_t position,
                      std::int32_t kind, std::int32_t number, std::int32_t* answer,
                      std::int32_t* status) {
  *status = 0;
  *answer = gdt::kJoinsLine;
  AnnotationWorkRecord& record = annotationWorkRecord();
  std::int32_t size = 0;
  if (calleeFailed(tcgjll(element, &size, status), status)) return failAt(status, kBoxChain, kBoxStep);
  // Without elements 1 to 3 there is no symbol box, and a further box has nothing to follow.
  if (size < gdt::kSymbolBox)
    return failAt(status, kModel, 0, "LA PREMIERE BOITE N EXISTE PAS,TRAVAIL DEMANDEIMPOSSIBLE");
  if (size > gdt::kMostElements - 1)
    return failAt(status, kModel, 0, "LE NOMBRE D ELEMENT DU BLOC LIBELLE A ATTEINTSON MAXIMUM");

  gdt::BoxBytes bytes{};
  // All eight bytes are read, because they are written back whole with one more mark set.
  if (!gdt::readBoxBytes(element, &bytes, status)) return failAt(status, kBoxChain, kBoxField);
  kor::ElementLink& link = kor::elementLink();
  const std::int32_t first = gdt::kSymbolBox;
  if (calleeFailed(tcbrli(element, &first, &link, status), status))
    return failAt(status, kBoxChain, kBoxService);
  // Thickness and colour of the symbol box are kept in the record, since appendBoxGroup loads the
  // same link anew for the new box and needs them afterwards.
  record.gdtBoxThickness = link.frameThickness;
  record.gdtBoxWords[1] = link.frameColour;

  // Boxes on the line and the line's form.
  gdt::LineForm form = gdt::kOwnSymbol;
  std::int32_t boxes = 0, most = gdt::kMostBoxes, lines = 0, lineGroup = 0, members = 0;
  if (line == 1) {
    // The symbol has no mark, hence the 1. With marks 2, 2, 0, 0 the line has three boxes, so
    // position 4 must come next, with kind 3 and number 2.
    boxes = 1 + gdt::markedBoxes(bytes, 1);
  } else {
    const std::int32_t marked = gdt::markedBoxes(bytes, 2);
    bool composite = false;
    std::int32_t frameNumber = 0;
    constexpr std::size_t exits[3] = {kBoxField, kBoxService, kBoxRead};
    if (const int exit = compositeFrame<3>(element, &composite, &frameNumber, status, exits); exit >= 0)
      return failAt(status, kBoxChain, static_cast<std::size_t>(exit));
    if (calleeFailed(tcgjlg(element, &gdt::kWholeLabel, &lines, status), status))
      return failAt(status, kBoxChain, kBoxStep);
    if (lines >= 2) {
      if (!locate::readMember(element, 2, gdt::kWholeLabel, &lineGroup, status))
        return failAt(status, kBoxChain, kBoxRead);
      // The group number comes from the element's table and is used as an index next, so it must
      // lie inside that table.
      if (lineGroup < 1 || lineGroup > size)
        return failAt(status, kModel, 0, "ERREUR BASE2 SUR CALCUL DE BOITE ");
      if (calleeFailed(tcgjlg(element, &lineGroup, &members, status), status))
        return failAt(status, kBoxChain, kBoxStep);
    }
    if (composite) {
      form = gdt::kComposite;
      boxes = marked + 1;
    } else if (lines == 2 && members > marked) {
      boxes = marked + 1;
      // A symbol box of its own is the one member without a mark, so members must exceed marks by
      // exactly one. Three members and two marks fit; four members and two marks do not.
      if (boxes != members) return failAt(status, kModel, 0, "ERREUR BASE2 SUR CALCUL DE BOITE ");
    } else {
      form = gdt::kNoSymbol;
      boxes = marked;
      most = gdt::kMostBoxes - 1;
    }
  }
  // Boxes are added strictly from left to right, with no gap and no replacement.
  if (position != boxes + 1)
    return failAt(status, kModel, 0, "LE NUMERO DE LA BOITE SUR LA LIGNE NE CONVIENT PAS");
  const gdt::Box expected = gdt::boxAt(position, form);
  if (kind != expected.kind) return failAt(status, kModel, 0, "LE TYPE DE BOITE NE CONVIENT PAS");
  if (number != expected.number)
    return failAt(status, kModel, 0, "LE NUMERO DE LA BOITE DANS LE TYPE NE CONVIENT PAS");

  std::int32_t group = 0, m = 0;
  const bool opens = line == 2 && kind == 2 && form != gdt::kOwnSymbol;
  if (opens) {
    lineGroupWords(record);
    if (calleeFailed(tcgill(element, status), status)) return failAt(status, kBoxChain, kBoxStep);
    // tcgill leaves the number of the new line group in the record. m stays 0, which tells
    // appendBoxGroup that the group is empty.
    group = record.locatedGroup;
    // The line 2 of a composite frame refers to the whole-label group, never
    // to itself: the placement places it as a line of that group.
    if (form == gdt::kComposite &&
        !writeIndexed(element, "LNOREX", 1, &group, gdt::kWholeLabel, status))
      return failAt(status, kBoxChain, kBoxWrite);
    *answer = form == gdt::kComposite ? gdt::kOpensComposite : gdt::kOpensWithoutSymbol;
  } else {
    if (line == 1) {
      group = gdt::kFirstLineGroup;
    } else if (lines < 2) {
      return failAt(status, kModel, 0, "ERREUR BASE2 SUR CALCUL DE BOITE ");
    } else {
      group = lineGroup;
    }
    // The real member count serves both the limits below and, through the record, the insertion
    // place in appendBoxGroup.
    if (calleeFailed(tcgjlg(element, &group, &m, status), status))
      return failAt(status, kBoxChain, kBoxStep);
    if (line == 1 && m >= gdt::kMostBoxes)
      return failAt(status, kModel, 0, "LE NOMBRE MAXIMUM (5) DE BOITE DE GDT  EST ATTEINTE SUR LA LIGNE 1");
    // Four rather than five, because the shared symbol takes the first of the five positions
    // without being a member.
    if (line == 2 && form == gdt::kComposite && m >= gdt::kMostBoxes - 1)
      return failAt(status, kModel, 0,
                    "LE NOMBRE MAXIMUM (4) DE BOITE DE GDT  EST ATTEINTE SUR LA LIGNE 2 CAS DOUBLE");
    // The limit is 5 with a symbol box of the line's own and 4 without one.
    if (line == 2 && form != gdt::kComposite && m >= most)
      return failAt(status, kModel, 0, "LE NOMBRE MAXIMUM  DE BOITE DE GDT  EST ATTEINTE SUR LA LIGNE 2");
  }

  const std::int32_t byte = gdt::boxByte(line, position, form);
  if (byte < 1 || byte > gdt::kBoxBytes)
    return failAt(status, kModel, 0, "LE NUMERO DE LA BOITE SUR LA LIGNE NE CONVIENT PAS");
  bytes.marks[byte - 1] = gdt::kMarked;
  // The mark is written before the box group exists, so tcgiqq has to follow; tcgatg holds the
  // guard that covers a failure in between.
  if (!gdt::writeBoxBytes(element, bytes, status)) return failAt(status, kBoxChain, kBoxWrite);
  record.locatedGroup = group;
  record.memberCount = m;
  return 0;
}

// Adds an empty box group to the end of the table, hooks it into the line group chosen by checkBox
// and gives it frame, link codes and reference. The caller must run checkBox first, because the
// group and member count come from the record.
std::int32_t appendBoxGroup(const std::int32_t* element, std::int32_t line, std::int32_t answer,
                            std::int32_t* status) {
  *status = 0;
  AnnotationWorkRecord& record = annotationWorkRecord();
  std::int32_t group = record.locatedGroup;
  const std::int32_t m = record.memberCount;
  std::int32_t n = 0;
  // The table grows by one and n is the number of the new element, used as the index in all that
  // follows.
  if (calleeFailed(tcgjil(element, &n, status), status)) return failAt(status, kGroupChain, kGroupWrite);
  record.tableSize = n;
  const std::int32_t count = m + 1, none = 0;
  // The new group gets its kind and a member count of 0, and the line group's count goes up by
  // one. The count is raised before the entry for the new member is filled in below.
  if (!writeIndexed(element, "LTYELM", 1, &n, gdt::kBoxGroupKind, status) ||
      calleeFailed(tcgjeg(element, &n, &none, status), status) ||
      calleeFailed(tcgjeg(element, &group, &count, status), status))
    return failAt(status, kGroupChain, kGroupWrite);
  record.memberCount = count;
  if (m == 0) {
    // In an empty group there is no member to insert after, so the first entry is written
    // directly.
    const std::int32_t at[2] = {1, group};
    if (!writeIndexed(element, "LREELM", 2, at, n, status)) return failAt(status, kGroupChain, kGroupWrite);
  } else {
    // Position m with side 2 means after the last member, so the boxes keep their order along the
    // line.
    record.insertionPosition = m;
    record.insertionSide = 2;
    if (calleeFailed(tcgix7(element, &n, &group, status), status))
      return failAt(status, kGroupChain, kGroupStep);
  }

  kor::ElementLink& link = kor::elementLink();
  // The link is loaded first and changed in memory afterwards; loading it later would overwrite
  // the frame that tcgica puts in.
  if (calleeFailed(tcbrli(element, &n, &link, status), status))
    return failAt(status, kGroupChain, kGroupLink);
  const std::int32_t featureControlFrame = 2;
  if (calleeFailed(tcgica(element, &featureControlFrame, status), status))
    return failAt(status, kGroupChain, kGroupStep);
  // tcgica has filled in the current set's style. Thickness and colour are replaced by those of
  // the symbol box, so this must stay after that call.
  link.frameThickness = static_cast<float>(record.gdtBoxThickness);
  link.frameColour = static_cast<std::int16_t>(record.gdtBoxWords[1]);
  link.offsetX = link.offsetY = 0;
  link.frameFlag1 = link.frameFlag2 = kSet;
  link.graphicFlag3 = link.attachFlag = kSet;
  const gdt::LinkCodes& codes = gdt::linkCodes(line);
  for (int k = 0; k < 4; ++k) link.attach[k] = codes.codes[k];

  if (m == 0) {
    // The first box of a line opened by checkBox needs its reference set here: the symbol box,
    // element 3, for a composite frame, otherwise the line group itself. Later boxes get theirs
    // through tcgix2.
    const std::int32_t reference = answer == gdt::kOpensComposite ? gdt::kSymbolBox : group;
    if (!writeIndexed(element, "LNOREX", 1, &n, reference, status))
      return failAt(status, kGroupChain, kGroupWrite);
  } else if (calleeFailed(tcgix2(element, &n, &group, status), status)) {
    return failAt(status, kGroupChain, kGroupStep);
  }
  // Written last, when frame, offsets, flags and codes are all in the link.
  if (calleeFailed(tcbmli(element, &n, &link, status), status))
    return failAt(status, kGroupChain, kGroupStep);
  // tcgatg takes this number as the group for the box's sub-text.
  record.newElementNumber = n;
  return 0;
}

}  // namespace

extern "C" {

// A failed box leaves the element as it found it.
KOR_API std::int32_t tcgcgt(const std::int32_t* element, const std::int32_t* line,
                            const std::int32_t* origin, const std::int32_t* subTextType,
                            const std::int32_t* byteCount, const char* text, std::int32_t* status,
                            std::size_t textLength) KOR_ENTRY {
  // Built before any change to the element, and given the result at the end, so the failing steps
  // need no clean-up of their own.
  kor::element::RestoreGuard guard(*element);
  const BoxText t{*line, *origin, *subTextType, *byteCount};
  return guard.finish(createSymbolBox(element, t, text, textLength, status));
} KOR_ENTRY_END

KOR_API std::int32_t tcgig1(const std::int32_t* element, const std::int32_t* line,
                            std::int32_t* status) KOR_ENTRY {
  return refuseExisting(element, *line, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcgig2(const std::int32_t* element, const std::int32_t* kind,
                            const std::int32_t* count, const char* text, std::int32_t* answer,
                            std::int32_t* status, std::size_t textLength) KOR_ENTRY {
  return makeComposite(element, *kind, *count, text, textLength, answer, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcgig3(const std::int32_t* element, const std::int32_t* line,
                            const std::int32_t* position, const std::int32_t* kind,
                            const std::int32_t* number, std::int32_t* answer,
                            std::int32_t* status) KOR_ENTRY {
  // The group and member count it leaves in the record are the input of tcgiqq, so no other step
  // may change them between the two calls.
  return checkBox(element, *line, *position, *kind, *number, answer, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcgiqq(const std::int32_t* element, const std::int32_t* line,
                            const std::int32_t* answer, std::int32_t* status) KOR_ENTRY {
  // The answer must be the one tcgig3 gave for the same box, since it selects the reference of a
  // newly opened line.
  return appendBoxGroup(element, *line, *answer, status);
} KOR_ENTRY_END

}  // extern "C"

namespace kor::element::gdt {

std::int32_t checkBoxText(std::int32_t line, std::int32_t origin, std::int32_t subTextType,
                          std::int32_t firstType, std::int32_t byteCount, std::size_t textLength,
                          std::int32_t* status) {
  if (line < 1 || line > 2)
    return failAt(status, kRefused, 0, "LE NUMERO DE LIGNE PASSE NE CORRESPOND A RIEN,INULNG",
                  {kor::errInt(" VAL02", line)});
  if (origin < 1 || origin > 6)
    return failAt(status, kRefused, 0, "L ORIGINE DU LIBELLE  NE CORRESPOND A RIEN,IORSTX",
                  {kor::errInt(" VAL02", origin)});
  if (origin == 4) return failAt(status, kRefused, 0, "ON NE TRAITE PAS L ORIGINE FICHIER ");
  // The lower limit comes from the caller: a symbol box passes 3, a further box 1. Type 2 is thus
  // fine for a tolerance and refused for a symbol.
  if (subTextType < firstType || subTextType > 4)
    return failAt(status, kRefused, 0,
                  "LE TYPE DE LIBELLE  NE CORRESPOND A RIEN,ITYSTX POUR UN SYMBOLE",
                  {kor::errInt(" VAL02", subTextType)});
  // The characters must be there: never read past what the caller gave. A
  // symbol given by number (sub-text type 4) has no characters: its count
  // is the symbol number.
  const bool characters = subTextType != 4;
  // The test for less than 1 comes first, so the cast to an unsigned size sees positive counts
  // only. Type 4 with a count of 12 passes even if a single character was handed over, as 12 is
  // then a number.
  if (byteCount < 1 || (characters && static_cast<std::size_t>(byteCount) > textLength))
    return failAt(status, kRefused, 0, "LE NOMBRE DE BYT NE CORRESPOND A RIEN,INBBYT",
                  {kor::errInt(" VAL02", byteCount)});
  return 0;
}

bool readBoxBytes(const std::int32_t* element, BoxBytes* bytes, std::int32_t* status) {
  // One value of type 18 is the whole field of eight bytes, so the count is 1, not 8.
  const std::int32_t type = kBoxBytesType, one = 1;
  std::int32_t delivered = 0;
  return !calleeFailed(tcbrte(element, "LTYBOX", &type, &one, bytes->marks, &delivered, status, 6),
                       status);
}
// Replaces all eight marks, so the bytes must come from readBoxBytes with only the wanted one
// changed; starting from zeros would drop the marks of both lines.
bool writeBoxBytes(const std::int32_t* element, const BoxBytes& bytes, std::int32_t* status) {
  const std::int32_t type = kBoxBytesType, one = 1;
  std::int32_t delivered = 0;
  return !calleeFailed(tcbmte(element, "LTYBOX", &type, &one, bytes.marks, &delivered, status, 6),
                       status);
}

}  // namespace kor::element::gdt
