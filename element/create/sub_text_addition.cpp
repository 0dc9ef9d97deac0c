// A further sub-text added to an existing text or dimension element at a
// place of its text (tcgatx), optionally followed by line breaks that move
// the rest of the line further down; the common step that writes the
// sub-text and its text-line element (tcgiax); and the step that turns a
// line standing as one file element into an ordinary line (tcgifi).
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "common/entry.h"
#include "common/work_area.h"
#include "context/context.h"
#include "element/create/annotation_work_record.h"
#include "element/create/element_create.h"
#include "element/create/element_field_reads.h"
#include "element/create/failure_chain.h"
#include "element/create/label_locators.h"
#include "element/create/label_table.h"
#include "element/create/restore_guard.h"
#include "element/create/subtext_codes.h"
#include "element/properties/element_properties.h"
#include "paramaccess/paramaccess.h"
#include "paramaccess/text_line_record.h"

namespace {

using kor::element::AnnotationWorkRecord;
using kor::element::annotationWorkRecord;
using kor::element::calleeFailed;
using kor::element::failAt;
using kor::element::readElementInteger;
using kor::element::readItemField;
using kor::element::readLink;
using kor::element::writeIndexed;
using kor::element::writeLink;
using kor::element::writeItemField;
namespace locate = kor::element::locate;
namespace sub = kor::element::subtext;

constexpr std::int32_t kInteger = 4, kReal = 8;
constexpr std::size_t kNameLength = 6;
constexpr std::int16_t kClear = 1;

constexpr std::int32_t kLabelLimit = 256;
constexpr std::int32_t kFeature = 13, kGdt = 11;
constexpr std::int32_t kFileLeaf = 40, kSubTextLeaf = 5, kSecondSubTextLeaf = 24;
constexpr std::int32_t kFirstLine = 18, kSecondLine = 37;
constexpr std::int32_t kNumericKeyboard = 6;
constexpr std::int32_t kFileOrigin = 4;
constexpr std::int32_t kTypeCodeBuffer = 118;  // LTPTXT codes the value buffer holds
constexpr std::int32_t kKeptInPlace = 100;     // kept members listed without a work area

// ---- tcgiax -----------------------------------------------------------------

std::int32_t addSubText(const std::int32_t* element, std::int32_t textCode, std::int32_t origin,
                        std::int32_t kind, std::int32_t count, const char* characters,
                        std::size_t charactersLength, std::int32_t* status) {
  *status = 0;
  constexpr std::int32_t kChain[] = {130, 131, 11};
  enum { kStep, kService, kStandard };
  AnnotationWorkRecord& record = annotationWorkRecord();
  record.subTextCharacters = count;
  std::int32_t code = sub::originCodeOfOrigin(origin);
  record.modeWord = 2;
  bool valueText = false;
  if (code == 2 && kind == 3) {
    code = 3;
  } else if ((code == 1 || code == 2) && kind == 1) {
    valueText = true;
  }
  record.subTextTypeWord = code;
  record.subTextKind = kind;
  record.subTextOrigin = textCode;
  record.dualMode = textCode < 12 ? 1 : 2;
  if (!readElementInteger(element, "LNMSTD", &record.standardNumber, status))
    return failAt(status, kChain, kStandard);
  const std::int32_t standards = 6;
  if (calleeFailed(tcbunn(&standards, &record.standardNumber, record.standardName, status,
                          sizeof record.standardName),
                   status))
    return failAt(status, kChain, kService);
  const std::int32_t written =
      valueText ? tcginn(element, &origin, characters, status, charactersLength)
                : tcgiyy(element, characters, status, charactersLength);
  if (calleeFailed(written, status)) return failAt(status, kChain, kStep);
  record.modeWord = 1;
  // The new element goes into the located line.
  record.locatedGroup = record.locatedLine;
  if (calleeFailed(tcgixt(element, status), status)) return failAt(status, kChain, kStep);
  record.tableSize = record.newElementNumber;
  return 0;
}

// ---- tcgifi -----------------------------------------------------------------

std::int32_t openFileLine(const std::int32_t* element, std::int32_t textType, std::int32_t* status) {
  *status = 0;
  constexpr std::int32_t kChain[] = {82, 130, 125, 2};
  enum { kWrite, kStep, kArea, kRecord };
  constexpr std::int32_t kOwn[] = {131};
  AnnotationWorkRecord& record = annotationWorkRecord();
  const std::int32_t x = record.locatedLine, group = record.locatedGroup, p = record.linePosition;
  std::int32_t c = 0, reference = 0, kind = 0;
  if (!locate::readKind(element, x, &kind, status)) return failAt(status, kChain, kWrite);
  if (kind != kFileLeaf) return failAt(status, kChain, kStep, "LA LIGNE N EST PAS UN ELEMENT FICHIER");
  if (calleeFailed(tcgjlg(element, &group, &c, status), status)) return failAt(status, kChain, kStep);
  if (p < 1 || p > c) return failAt(status, kChain, kStep, "POSITION DE LA LIGNE FICHIER INCONNUE");
  if (!readItemField(element, "LNOREX", kInteger, 1, &x, &reference, status)) return failAt(status, kChain, kWrite);
  kor::ElementLink saved{};
  if (!readLink(element, x, &saved, status)) return failAt(status, kChain, kRecord);

  std::int32_t e = 0;
  if (calleeFailed(tcgjil(element, &e, status), status)) return failAt(status, kChain, kStep);
  const std::int32_t one = 1;
  const std::int32_t firstOfE[2] = {1, e};
  if (!writeIndexed(element, "LTYELM", e, textType <= 5 ? kFirstLine : kSecondLine, status) ||
      calleeFailed(tcgjeg(element, &e, &one, status), status) ||
      !writeItemField(element, "LREELM", kInteger, 2, firstOfE, &x, status) ||
      !writeIndexed(element, "LNOREX", e, reference, status))
    return failAt(status, kChain, kWrite);
  // The line takes the file element's record without frame and marks.
  kor::ElementLink line = saved;
  line.frameNumber = 0;
  line.frameFlag1 = line.frameFlag2 = kClear;
  line.underline = line.overline = line.strikeThrough = 1;
  if (!writeLink(element, e, line, status)) return failAt(status, kChain, kRecord);

  const std::int32_t atP[2] = {p, group};
  if (!writeItemField(element, "LREELM", kInteger, 2, atP, &e, status)) return failAt(status, kChain, kWrite);
  if (p < c) {
    const std::int32_t next[2] = {p + 1, group};
    std::int32_t y = 0;
    if (!readItemField(element, "LREELM", kInteger, 2, next, &y, status)) return failAt(status, kChain, kWrite);
    if (!writeIndexed(element, "LNOREX", y, e, status)) return failAt(status, kChain, kWrite);
    if (saved.frameNumber != 0) {
      kor::ElementLink following{};
      if (!readLink(element, y, &following, status)) return failAt(status, kOwn, 0, "PROBLEME TCBRLI EN 243");
      following.graphicFlag3 = following.attachFlag = kClear;
      if (!writeLink(element, y, following, status)) return failAt(status, kOwn, 0, "PROBLEME TCBMLI EN 243");
    }
  }
  std::int32_t s = 0;
  const std::int32_t firstOfX[2] = {1, x};
  if (!readItemField(element, "LREELM", kInteger, 2, firstOfX, &s, status))
    return failAt(status, kOwn, 0, "PROBLEME TCBRUE DE LREELM EN 252");
  if (!writeIndexed(element, "LTYELM", x, textType <= 5 ? kSubTextLeaf : kSecondSubTextLeaf, status))
    return failAt(status, kOwn, 0, "PROBLEME TCBMUE DE LTYELM EN 253");
  if (!writeIndexed(element, "LNOREX", x, e, status)) return failAt(status, kOwn, 0, "PROBLEME TCBMUE DE LNOREX EN 254");
  kor::ElementLink leaf = saved;
  leaf.offsetX = leaf.offsetY = 0;
  leaf.attach[0] = 1;
  leaf.attach[1] = leaf.attach[2] = leaf.attach[3] = 3;
  leaf.graphicFlag3 = leaf.attachFlag = kClear;
  if (!writeLink(element, x, leaf, status)) return failAt(status, kOwn, 0, "PROBLEME TCBMLI EN 255");
  if (!writeIndexed(element, "LTPTXT", s, sub::kNumericKeyboardOrigin, status)) return failAt(status, kChain, kWrite);

  // No file sub-text left: the text block holds no file.
  std::int32_t texts = 0;
  if (!readElementInteger(element, "LNBTXT", &texts, status)) return failAt(status, kChain, kWrite);
  texts = std::max(texts, 0);
  kor::WorkArea codes(record.valueBuffer, kTypeCodeBuffer, kor::WorkArea::kWords32);
  if (!codes.reserve(texts)) return failAt(status, kChain, kArea, "ALLOCATION IMPOSSIBLE");
  if (!kor::element::readElementIntegers(element, "LTPTXT", texts, codes.as<std::int32_t>(), status))
    return failAt(status, kChain, kWrite);
  const std::int32_t* list = codes.as<std::int32_t>();
  if (std::find(list, list + texts, sub::kFileOrigin) == list + texts) {
    const std::int32_t none = 0;
    std::int32_t written = 0;
    if (calleeFailed(tcbmte(element, "LNBFIC", &kInteger, &one, &none, &written, status, kNameLength), status))
      return failAt(status, kChain, kWrite);
  }
  record.locatedLine = e;
  record.kindWord = textType <= 5 ? kFirstLine : kSecondLine;
  return 0;
}

// ---- tcgatx -----------------------------------------------------------------

// Exits of tcgatx, in chain order.
constexpr std::int32_t kChain[] = {71, 61, 81, 131, 82, 130, 11, 2};
enum Exit : std::size_t { kSpacing, kRelated, kRead, kService, kWrite, kStep, kType, kGuard };
constexpr std::int32_t kRefused[] = {1};

struct Request {
  std::int32_t textType, line, position, side, skip, origin, subTextType, count, valueNumber;
};

std::int32_t refuse(std::int32_t* status, const char* message) { return failAt(status, kRefused, 0, message); }

// Steps 1 to 4: the element's class and the arguments. Nothing is changed.
std::int32_t checkArguments(const std::int32_t* element, Request& r, std::size_t charactersLength,
                            std::int32_t* status) {
  AnnotationWorkRecord& record = annotationWorkRecord();
  constexpr std::int32_t kTwo[] = {2};
  record.dualMode = 1;
  const std::int32_t wanted = -3;
  if (calleeFailed(tcgict(element, &wanted, &record.elementClass, status), status))
    return failAt(status, kChain, kGuard);
  if (r.origin == kFileOrigin)
    return failAt(status, kTwo, 0, {},
                  {kor::errSizedText(" VAL02", "ON NE TRAITE PAS LES FICHIERS DANS CETTE ROUTINE")});
  const bool text = record.elementClass == 1;
  if (text) {
    if (!readElementInteger(element, "LTYPLM", &record.elementType, status)) return failAt(status, kChain, kType);
    if (record.elementType == kFeature) return failAt(status, kTwo, 0, "AJOUT DE SOUS-TEXTE INTERDIT POUR FEATURE");
  } else {
    std::int32_t values = 0;
    if (tcglnv(element, &values, status) != 0) return failAt(status, kChain, kGuard);
    if (r.valueNumber < 1 || r.valueNumber > values)
      return refuse(status, "LE NUMERO DE VALEUR PASSE NE CORRESPOND A RIEN");
    record.valueNumber = r.valueNumber;
  }
  if (r.textType < 0 || r.textType > 19) return refuse(status, "LE PARAMETRE TYPE DE TEXTE NE CORRESPOND A RIEN");
  if (text && r.textType != 0) return refuse(status, "LE TYPE DE TEXTE NE CONVIENT PAS,DEVRAIT ETRE 0 ");
  if (!text && r.textType == 0) return refuse(status, "LE TYPE DE TEXTE NE CONVIENT PAS,NE DEVRAIT PAS ETRE 0");
  if (r.origin < 1 || r.origin > 6) return refuse(status, "L ARGUMENT ORIGINE DU SOUS-TEXTE NE CONVIENT PAS");
  if (r.subTextType < 1 || r.subTextType > 4) return refuse(status, "L ARGUMENT TYPE DU SOUS-TEXTE NE CONVIENT PAS");
  // Never read past the characters the caller gave. A sub-text without
  // characters (type 4) carries its symbol number in the count.
  if (r.count < 0 || (r.subTextType != 4 && static_cast<std::size_t>(r.count) > charactersLength))
    return refuse(status, "LE PARAMETRE NOMBRE DE BYT  NON VALIDE");
  if (r.subTextType == 2 && r.origin == kNumericKeyboard) {
    constexpr std::int32_t kKeyboard[] = {137};
    return failAt(status, kKeyboard, 0, "PAS DE CREATION DE TEXTE CLAVIER NUMERIQUE POUR MECA1");
  }
  if (text && record.elementType == kGdt) {
    r.skip = 0;
    if (r.line == 1 && r.position == 1) {
      r.position = 2;
      r.side = 3;
    }
  } else if (r.textType == 11 || r.textType == 12) {
    if (r.skip != 0) return refuse(status, "NOMBRE DE LIGNE A SAUTER NE CONVIENT PASPOUR CAS TEXTE DE FAUSSE COTE");
    if (r.subTextType != 1 && r.subTextType != 3)
      return refuse(status, "LE TYPE DE TEXTE ITYSTX NE CONVIENT PASPOUR CAS TEXTE DE FAUSSE COTE");
    if (r.origin == 4 || r.origin == 5)
      return refuse(status, "L'ORIGINE IORSTX NE CONVIENT PASPOUR CAS TEXTE DE FAUSSE COTE");
  } else if (r.skip < 0) {
    return refuse(status, "NOMBRE DE LIGNE A SAUTER NE CONVIENT PAS");
  }
  return 0;
}

// Step 11: the members after the insertion point move to a new line N,
// N - 1 blank lines before it.
std::int32_t breakLine(const std::int32_t* element, const Request& r, std::int32_t line, std::int32_t group,
                       std::int32_t newElement, std::int32_t textCode, std::int32_t* nextLine,
                       std::int32_t* nextPosition, std::int32_t* status) {
  AnnotationWorkRecord& record = annotationWorkRecord();
  const std::int32_t p = r.position;
  std::int32_t count = 0;
  if (calleeFailed(tcgjlg(element, &line, &count, status), status)) return failAt(status, kChain, kStep);
  const std::int32_t m = count - p;
  if (p < 1 || m < 0) return failAt(status, kChain, kStep, "POSITION D INSERTION HORS DE LA LIGNE");
  // The lines go below the located line, one after another.
  record.lineTableMode = 2;
  record.insertionSide = 2;
  record.insertionPosition = record.linePosition;
  for (std::int32_t k = 1; k < r.skip; ++k) {
    record.locatedGroup = group;
    if (calleeFailed(tcgils(element, &textCode, status), status)) return failAt(status, kChain, kStep);
    ++record.insertionPosition;
  }
  record.locatedGroup = group;
  if (calleeFailed(tcgill(element, status), status)) return failAt(status, kChain, kStep);
  const std::int32_t n = record.locatedGroup;
  if (calleeFailed(tcgjeg(element, &n, &m, status), status)) return failAt(status, kChain, kStep);

  // The member table: R rows of W columns, in the value buffer or a work area.
  std::int32_t slots = 0;
  if (calleeFailed(tcbupy(element, "LREELM", &slots, status, kNameLength), status))
    return failAt(status, kChain, kService);
  const std::int32_t rows = n;
  const std::int32_t width = rows > 0 ? slots / rows : 0;
  if (width < count) return failAt(status, kChain, kStep, "TABLE DES MEMBRES INCOHERENTE");
  kor::WorkArea table(record.valueBuffer, kor::element::kValueBufferWords, kor::WorkArea::kWords32);
  if (!table.reserve(std::max(slots, 2 * rows))) {
    constexpr std::int32_t kNoArea[] = {125};
    return failAt(status, kNoArea, 0, "ALLOCATION IMPOSSIBLE");
  }
  std::int64_t offset = table.index();
  std::int32_t stored = 0;
  const std::int32_t unused = 0;
  std::memcpy(record.parameterName, "LREELM", kNameLength);
  if (calleeFailed(tcgii1(element, &width, &rows, &unused, &offset, &stored, status), status))
    return failAt(status, kChain, kStep);
  std::int32_t* rowL = kor::element::memberTableAt(offset) + static_cast<std::int64_t>(line - 1) * width;
  std::int32_t* rowN = kor::element::memberTableAt(offset) + static_cast<std::int64_t>(n - 1) * width;
  std::memmove(rowN, rowL + p, static_cast<std::size_t>(m) * sizeof(std::int32_t));
  const std::int32_t first = m > 0 ? rowN[0] : 0;

  // The kept members, whose offsets place the new sub-text.
  const std::int32_t k = std::min(r.side == 3 ? p : p + 1, count);
  std::int32_t keptFixed[kKeptInPlace];
  kor::WorkArea kept(keptFixed, kKeptInPlace, kor::WorkArea::kWords32);
  if (!kept.reserve(k)) {
    constexpr std::int32_t kNoArea[] = {125};
    return failAt(status, kNoArea, 0, "ALLOCATION IMPOSSIBLE POUR STOKAGE");
  }
  std::copy(rowL, rowL + k, kept.as<std::int32_t>());
  if (calleeFailed(tcgii2(element, &width, &rows, &unused, &stored, &offset, status), status))
    return failAt(status, kChain, kStep);
  double sum = 0;
  for (std::int32_t j = 0; j < k; ++j) {
    double dy = 0;
    if (!readItemField(element, "LVADEY", kReal, 1, &kept.as<std::int32_t>()[j], &dy, status))
      return failAt(status, kChain, kRead);
    sum += dy;
  }
  kept.release();
  if (!writeItemField(element, "LVADEY", kReal, 1, &newElement, &sum, status)) return failAt(status, kChain, kWrite);
  table.release();

  if (first != 0) {
    if (!writeIndexed(element, "LNOREX", first, n, status)) return failAt(status, kChain, kWrite);
    kor::ElementLink link{};
    if (!readLink(element, first, &link, status)) return failAt(status, kChain, kService);
    link.graphicFlag3 = link.attachFlag = kClear;
    link.offsetX = 0;
    if (!writeLink(element, first, link, status)) return failAt(status, kChain, kService);
  }
  if (calleeFailed(tcgjeg(element, &line, &p, status), status)) return failAt(status, kChain, kStep);
  *nextLine = r.side == 3 ? r.line : r.line + r.skip;
  *nextPosition = r.side == 3 ? p : 1;
  return 0;
}

std::int32_t addAt(const std::int32_t* element, Request& r, const char* characters, std::size_t charactersLength,
                   std::int32_t* nextLine, std::int32_t* nextPosition, std::int32_t* status) {
  AnnotationWorkRecord& record = annotationWorkRecord();
  if (checkArguments(element, r, charactersLength, status) != 0) return 1;
  const std::int32_t kind = sub::kindOfSubTextType(r.subTextType);
  const bool gdt = record.elementClass == 1 && record.elementType == kGdt;

  std::int32_t item = -1, holder = 0;
  if (calleeFailed(tcgitx(element, &r.valueNumber, &r.textType, &r.line, &r.position, &item, &holder, status),
                   status))
    return failAt(status, kChain, kStep);
  std::int32_t lineKind = 0, size = 0;
  if (!locate::readKind(element, record.locatedLine, &lineKind, status)) return failAt(status, kChain, kRead);
  if (calleeFailed(tcgjll(element, &size, status), status)) return failAt(status, kChain, kStep);
  const bool fileLine = lineKind == kFileLeaf;
  // The table the addition could reach, checked before anything changes.
  const std::int64_t f = fileLine ? 2 : 1, n = r.skip;
  const std::int64_t reach = n <= 1 ? n + f + size : 2 * n + f + size - 1;
  if (reach > kLabelLimit) {
    constexpr std::int32_t kLimit[] = {133};
    const std::int32_t would = static_cast<std::int32_t>(reach);
    return failAt(status, kLimit, 0, "ON NE PEUT PAS FAIRE LE TRAVAIL DEMANDE CARON ARRIVE A LA LIMITATION MODELE",
                  {kor::errSizedText(" VAL03", "LE NOMBRE QUE L ON AURAIT :"), kor::errInt(" VAL04", would)});
  }
  if (fileLine && calleeFailed(tcgifi(element, &r.textType, status), status)) return failAt(status, kChain, kStep);

  if (r.side == 3) {
    record.lineTableMode = 1;
    record.insertionSide = 1;
  } else {
    record.lineTableMode = 2;
    record.insertionSide = r.side == 2 ? 2 : 1;
  }
  if (!gdt) record.insertionPosition = r.position;
  const std::int32_t textCode = sub::textCodeOfType(r.textType);
  if ((r.textType == 11 || r.textType == 12) &&
      !readItemField(element, "LNTREL", kInteger, 1, &item, &record.relatedValue, status))
    return failAt(status, kChain, kRelated);
  const std::int32_t line = record.locatedLine, group = record.locatedGroup;
  const std::int32_t origin = r.origin;
  if (calleeFailed(tcgiax(element, &textCode, &origin, &kind, &r.count, characters, status, charactersLength),
                   status))
    return failAt(status, kChain, kStep);
  if (r.skip == 0) {
    *nextLine = r.line;
    *nextPosition = r.side == 3 ? r.position : r.position + 1;
  } else if (breakLine(element, r, line, group, record.newElementNumber, textCode, nextLine, nextPosition,
                       status) != 0) {
    return 1;
  }
  std::int32_t tag = 0;
  if (!readElementInteger(element, "LZITAG", &tag, status)) return failAt(status, kChain, kRead);
  if (tag == 2) {
    double height = 0, spacing = 0;
    if (calleeFailed(tcgihl(element, &line, &height, status), status)) return failAt(status, kChain, kRead);
    const std::int32_t one = 1;
    std::int32_t delivered = 0;
    if (calleeFailed(tcbrte(element, "LININT", &kReal, &one, &spacing, &delivered, status, kNameLength), status))
      return failAt(status, kChain, kSpacing);
    const double dy = -(spacing + height);
    if (!writeItemField(element, "LVADEY", kReal, 1, &line, &dy, status)) return failAt(status, kChain, kWrite);
  }
  return 0;
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcgiax(const std::int32_t* element, const std::int32_t* textCode, const std::int32_t* origin,
                            const std::int32_t* kind, const std::int32_t* count, const char* characters,
                            std::int32_t* status, std::size_t charactersLength) KOR_ENTRY {
  kor::element::RestoreGuard guard(*element);
  return guard.finish(addSubText(element, *textCode, *origin, *kind, *count, characters, charactersLength, status));
} KOR_ENTRY_END

KOR_API std::int32_t tcgifi(const std::int32_t* element, const std::int32_t* textType,
                            std::int32_t* status) KOR_ENTRY {
  kor::element::RestoreGuard guard(*element);
  return guard.finish(openFileLine(element, *textType, status));
} KOR_ENTRY_END

KOR_API std::int32_t tcgatx(const std::int32_t* element, const std::int32_t* textType, const std::int32_t* line,
                            std::int32_t* position, std::int32_t* side, std::int32_t* skip,
                            const std::int32_t* origin, const std::int32_t* subTextType, const std::int32_t* count,
                            const char* characters, const std::int32_t* valueNumber, std::int32_t* nextLine,
                            std::int32_t* nextPosition, std::int32_t* status,
                            std::size_t charactersLength) KOR_ENTRY {
  *status = 0;
  Request r{*textType, *line, *position, *side, *skip, *origin, *subTextType, *count, *valueNumber};
  kor::element::RestoreGuard guard(*element);
  const std::int32_t result = addAt(element, r, characters, charactersLength, nextLine, nextPosition, status);
  // A GDT caller reads back its rewritten arguments.
  *position = r.position;
  *side = r.side;
  *skip = r.skip;
  return guard.finish(result);
} KOR_ENTRY_END

}  // extern "C"
