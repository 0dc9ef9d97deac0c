// One sub-text of a text or of a dimension's value text read back: its
// content with its origin and type (tcgltl), its format character numbers
// (tcglfo), its program (tcglpr) and its graphic description (tcglpt); one
// body, the entry deciding the argument list, the text types admitted and
// what is read once the sub-text is located.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "common/entry.h"
#include "common/work_area.h"
#include "context/context.h"
#include "element/create/annotation_work_record.h"
#include "element/create/label_locators.h"
#include "element/create/subtext_codes.h"
#include "element/properties/attachment_line_access.h"
#include "element/properties/element_properties.h"
#include "element/properties/subtext_origin_tables.h"

namespace {

using namespace kor::element::attachment;
using kor::element::AnnotationWorkRecord;
using kor::element::annotationWorkRecord;
using kor::element::calleeFailed;
using kor::element::failAt;
namespace locate = kor::element::locate;
namespace table = kor::element::subtextread;

// Passed to locateSubText, where only two values change the checks: kFormat admits more text types
// and kGraphic refuses a GDT element.
enum Entry { kContent = 1, kFormat = 2, kProgram = 3, kGraphic = 4 };
// The numbers matter as well as the names: kValue is compared with the holder code tcgitx returns,
// and readProgram passes the holder to tcgirp as the block number.
enum Holder : std::int32_t { kText = 1, kValue = 2 };

constexpr std::int32_t kGdt = 11;
constexpr std::int32_t kLastLine = 256;
constexpr std::int32_t kWholeValueText = 15;
// Reading the 8-character member name therefore asks for type 18, and the 16-character program
// name for type 26.
constexpr std::int32_t kTextType = 10;     // + length: a text of that many characters
constexpr std::int32_t kCopyAreaBytes = 136;

// Words kept between calls of the family.
struct Kept {
  // Filled from tcglnv for elements of a class other than 1; a class 1 element leaves the previous
  // count here.
  std::int32_t values = 0;
  std::int32_t holder = 0;
  // Set by readText from LDSCAR, and by readGraphic from LDSCAR or LFOGRA, so it holds the number
  // of whichever ran last.
  std::int32_t graphic = 0;
  char copy[kCopyAreaBytes] = {};
  std::int32_t convertedCount = 0, conversionFlag = 0;
  double spacing = 0;
  std::int32_t formatKind = 0, lnbccc = 0;
};
// The one instance is built on first use and never reset, so a field keeps its last value until
// some later call overwrites it.
Kept& kept() {
  static Kept k;
  return k;
}

constexpr std::int32_t kStep[] = {130};
constexpr std::int32_t kRead[] = {131, 130};
constexpr std::int32_t kArgument[] = {1};
constexpr std::int32_t kMissing[] = {123};

// The located sub-text: its number in its block and that block.
struct Located {
  // Counts from 1. The initial 0 lies outside the range checkInBlock accepts.
  std::int32_t number = 0;
  Holder holder = kText;
};

// Used for refusals of the caller's arguments, which differ only in their message.
std::int32_t argumentFailure(std::int32_t* status, const char* message) {
  return failAt(status, kArgument, 0, message);
}

// The common entry: checks, the value number, the located sub-text.
std::int32_t locateSubText(Entry entry, const std::int32_t* element, const std::int32_t* textType,
                           const std::int32_t* line, const std::int32_t* subText,
                           std::int32_t* valueNumber, Located* at, std::int32_t* status) {
  // This record is shared state. readContent later takes subTextKind from it, so the locating step
  // has to run before the content is read.
  AnnotationWorkRecord& record = annotationWorkRecord();
  // The element type is read only for tcglpt, and the GDT refusal comes before any argument is
  // checked.
  if (entry == kGraphic) {
    if (!readField(element, "LTYPLM", kInteger, 1, &record.elementType, status))
      return failAt(status, kStep, 0);
    if (record.elementType == kGdt) {
      constexpr std::int32_t kGdtRefused[] = {11};
      return failAt(status, kGdtRefused, 0, {},
                    {kor::errSizedText(" VAL02", "L'ELEMENT PASSE EST UN GDT : LTYPLM = 11"),
                     kor::errSizedText(" VAL03", "OR ON NE TRAVAILLE PAS SUR LES GDT")});
    }
  }
  // The reference settings job in the take-over passes this same code to tcgict under the name
  // anyButClass3.
  const std::int32_t wanted = -3;
  if (calleeFailed(tcgict(element, &wanted, &record.elementClass, status), status))
    return failAt(status, kStep, 0);
  // Text types 20 and 21 are thus accepted by tcglfo alone; the other three entries stop at 19.
  const std::int32_t lastType = entry == kFormat ? 21 : 19;
  if (*textType < 0 || *textType > lastType)
    return argumentFailure(status, "LE TYPE DE TEXTE PASSE NE CONVIENT PAS ,ITPTXT");
  if (*line < 1 || *line > kLastLine)
    return argumentFailure(status, "LE NUMERO DE LIGNE NE CONVIENT PAS ,INULNG");
  // The sub-text number shares the line number's upper bound, so both run from 1 to 256.
  if (*subText < 1 || *subText > kLastLine)
    return argumentFailure(status, "LE NUMERO DE SOUS TEXTE NE CONVIENT PAS ,INUSTX");
  // A class 1 element has a single implied value: the text type must be 0, and the caller's value
  // number is overwritten with 1 whatever it held.
  if (record.elementClass == 1) {
    if (*textType != 0) return argumentFailure(status, "LE TYPE DE TEXTE NE CONVIENT PAS,DEVRAIT ETRE 0");
    record.valueNumber = *valueNumber = 1;
  } else {
    // For the other classes type 0 is refused and the value number must exist. With two values, 1
    // and 2 pass while 0 and 3 are refused.
    if (*textType == 0)
      return argumentFailure(status, "LE TYPE DE TEXTE NE CONVIENT PAS,NE DEVRAIT PAS ETRE 0 ");
    if (tcglnv(element, &kept().values, status) != 0) return failAt(status, kStep, 0);
    if (*valueNumber < 1 || *valueNumber > kept().values)
      return argumentFailure(status, "LE NUMERO DE VALEUR PASSEE NE CORESPOND A RIEN");
    record.valueNumber = *valueNumber;
  }
  // The whole value text needs no search: it is entry 1 of the text block. LINE and SUBTEXT have
  // still passed their range checks but do not influence the result.
  if (record.elementClass == 2 && *textType == kWholeValueText) {
    record.requestedNumber = at->number = 1;
    at->holder = kText;
    // Nothing located: no sub-text kind of an earlier search applies.
    record.subTextKind = 0;
  } else {
    // Starting at -1 means that, in tcgltl, a search which sets no item is refused by
    // checkInBlock.
    std::int32_t item = -1, holder = 0;
    if (calleeFailed(tcgitx(element, valueNumber, textType, line, subText, &item, &holder, status), status))
      return failAt(status, kStep, 0);
    at->number = item;
    // Any holder code other than 2 is taken as the text block, so AT never carries a value outside
    // the enum.
    at->holder = holder == kValue ? kValue : kText;
  }
  kept().holder = at->holder;
  return 0;
}

// The count of the located block holds the sub-text, else 123.
std::int32_t checkInBlock(const std::int32_t* element, const Located& at, std::int32_t* status) {
  // Each block has its own count, LNBTXT for texts and LNBVAL for values, so the number must be
  // tested against the block it was located in.
  const char* name = at.holder == kText ? "LNBTXT" : "LNBVAL";
  std::int32_t count = 0;
  if (!readField(element, name, kInteger, 1, &count, status)) return failAt(status, kRead, 0);
  // With a count of 3, numbers 1 to 3 pass and 4 ends in the 123 failure, whose items report both
  // the count and the number asked for.
  if (at.number >= 1 && at.number <= count) return 0;
  const std::string named = std::string("LE NOM DU PARAMETRE REGARDE EST:") + name;
  return failAt(status, kMissing, 0, "LE NUMERO DE SOUS TEXTE PASSE N EXISTE PAS DANS LE BLOC QUI CONVIENT",
                {kor::errSizedText(" VAL04", named), kor::errSizedText(" VAL06", "LE NOMBRE D ELEMENT DU BLOC EST:"),
                 kor::errInt(" VAL07", count),
                 kor::errSizedText(" VAL08", "LE NUMERO DE L ELEMENT DESIRE D APRES BLOC LIBELLE"),
                 kor::errInt("I2NUTT", at.number)});
}

// The content of a text sub-text: its stored characters (LNCTXT of them)
// read into the copy area, or a work area when they do not fit, then
// converted into the host's code set straight into CONTENT, exactly COUNT
// bytes.
std::int32_t readText(const std::int32_t* element, const Located& at, std::int32_t* count, char* content,
                      std::int32_t* status) {
  Kept& k = kept();
  std::int32_t stored = 0;
  // LDSCAR is read first because its number is passed both to the read of LIBTXT and to the
  // conversion.
  if (!readOccurrence(element, "LDSCAR", kInteger, at.number, &k.graphic, status) ||
      !readOccurrence(element, "LNCTXT", kInteger, at.number, &stored, status))
    return failAt(status, kRead, 0);
  // A negative length becomes an empty text; cast to size_t further down it would turn into a huge
  // size.
  stored = std::max<std::int32_t>(stored, 0);
  // The area must stay alive until tcgitc has run, since COPY points into it.
  kor::WorkArea area(k.copy, kCopyAreaBytes, kor::WorkArea::kBytes);
  if (!area.reserve(stored)) return failAt(status, kRead, 0, "ALLOCATION IMPOSSIBLE");
  char* copy = area.as<char>();
  const std::int32_t one = 1;
  std::int32_t read = 0;
  if (calleeFailed(tcbruk(element, "LIBTXT", &kInteger, &one, &at.number, &k.graphic, copy, &read, status, 6,
                          static_cast<std::size_t>(stored)),
                   status))
    return failAt(status, kRead, 0);
  // The reported length is held to what was reserved. If 80 bytes were stored and the read reports
  // 90, only 80 are converted and counted; a negative report becomes 0.
  read = std::clamp(read, 0, stored);
  // CONTENT is passed with a length of READ bytes. The caller supplies no capacity, so its buffer
  // must have room for the whole stored text.
  const std::int32_t icode = 3, target = 0;
  std::int32_t converted = 0, flag = 0;
  if (calleeFailed(tcgitc(&icode, &read, copy, &k.graphic, &target, &converted, content, &flag, status,
                          static_cast<std::size_t>(read), static_cast<std::size_t>(read)),
                   status))
    return failAt(status, kStep, 0, "LA CONVERSION DE LIBTXT SE PASSE MAL");
  // The converted count and the flag are only kept; COUNT is the number of characters read from
  // the element.
  k.convertedCount = converted;
  k.conversionFlag = flag;
  *count = read;
  return 0;
}

// CONTENT takes one of three forms: a symbol's number as a 4-byte integer, a value as a double, or
// the characters of a text. COUNT follows the form: the symbol's number itself, the size of a
// double, or the text length.
std::int32_t readContent(const std::int32_t* element, const Located& at, std::int32_t* origin,
                         std::int32_t* type, std::int32_t* count, unsigned char* content, std::int32_t* status) {
  if (checkInBlock(element, at, status) != 0) return 1;
  std::int32_t code = 0;
  // Comes from the work record as the locating step left it. The whole value text clears it to 0
  // there, so that a kind from an earlier call cannot decide this one.
  const bool symbol = annotationWorkRecord().subTextKind == kor::element::subtext::kNoCharactersKind;
  if (at.holder == kText) {
    // The code is range-checked before it serves as index CODE - 1. Code 3 answers origin 2 with
    // type 1, and code 5 answers origin 4 with type 3; a symbol replaces the type by 4.
    if (!readOccurrence(element, "LTPTXT", kInteger, at.number, &code, status)) return failAt(status, kRead, 0);
    // The tables hold the seven origin codes of a text; a stored code
    // outside them is a damaged sub-text.
    if (code < table::kFirstOriginCode || code > table::kLastOriginCode)
      return failAt(status, kMissing, 0, "LE CODE D ORIGINE DU SOUS TEXTE NE CORRESPOND A RIEN",
                    {kor::errInt("LTPTXT", code)});
    *origin = table::kTextOriginOfCode[code - 1];
    *type = symbol ? table::kSymbolSubTextType : table::kSubTextTypeOfCode[code - 1];
  } else {
    if (!readOccurrence(element, "LTPVAL", kInteger, at.number, &code, status)) return failAt(status, kRead, 0);
    // 0 doubles as the answer for no match, which works because real origins start at 1. A stored
    // 12 gives origin 6 and a stored 5 is refused.
    const std::int32_t o = table::textOriginOfValueCode(code);
    if (o == 0) return failAt(status, kMissing, 0, "LE NUMERO DE LA VALEUR NE CORRESPOND A RIEN");
    *origin = o;
    *type = table::kValueSubTextType;
  }
  // Tested before the holder, so a symbol's number is delivered whichever block it was found in.
  if (symbol) {
    std::int32_t number = 0;
    if (!readOccurrence(element, "LDSCAR", kInteger, at.number, &number, status)) return failAt(status, kRead, 0);
    // Copying bytes puts no alignment demand on the caller's CONTENT, which arrives as an untyped
    // pointer. The same holds for the double below.
    std::memcpy(content, &number, sizeof number);
    *count = number;
    return 0;
  }
  if (at.holder == kValue) {
    double v = 0;
    if (!readOccurrence(element, "LVALUE", kReal, at.number, &v, status)) return failAt(status, kRead, 0);
    std::memcpy(content, &v, sizeof v);
    *count = sizeof v;
    return 0;
  }
  return readText(element, at, count, reinterpret_cast<char*>(content), status);
}

// FIRST and SECOND are written only when the format kind uses them. Otherwise they keep the 1 and
// -1 that tcglfo stored beforehand.
std::int32_t readFormat(const std::int32_t* element, const Located& at, std::int32_t* first,
                        std::int32_t* second, std::int32_t* status) {
  Kept& k = kept();
  // The spacing goes into the kept words and not to the caller, yet a failed read of it still
  // fails the call.
  if (!readOccurrence(element, at.holder == kText ? "LECCAR" : "LECFOR", kReal, at.number, &k.spacing, status))
    return failAt(status, kRead, 0);
  // A value has no character numbers to read here, so the caller gets the defaults 1 and -1.
  if (at.holder == kValue) return 0;
  if (!readOccurrence(element, "LTPFMT", kInteger, at.number, &k.formatKind, status))
    return failAt(status, kRead, 0);
  const std::int32_t f = k.formatKind;
  // Reading through V keeps a failed read from disturbing the output it was meant for.
  std::int32_t v = 0;
  // Kinds 2 and 6 read both numbers, 3 only the first and 4 only the second. For kind 3 the caller
  // gets LNUMC1 and -1.
  if (f == 2 || f == 3 || f == 6) {
    if (!readOccurrence(element, "LNUMC1", kInteger, at.number, &v, status)) return failAt(status, kRead, 0);
    *first = v;
  }
  if (f == 2 || f == 4 || f == 6) {
    if (!readOccurrence(element, "LNUMC2", kInteger, at.number, &v, status)) return failAt(status, kRead, 0);
    *second = v;
  }
  // Kind 1 reads this count and no character number; kind 6 reads it in addition to both numbers.
  if ((f == 1 || f == 6) && !readOccurrence(element, "LNBCCC", kInteger, at.number, &k.lnbccc, status))
    return failAt(status, kRead, 0);
  return 0;
}

// Works in three steps: check that the origin code admits a program, turn the sub-text number into
// an index of the program fields, then read both names at that index.
std::int32_t readProgram(const std::int32_t* element, const Located& at, char* member, char* name,
                         std::int32_t* status) {
  const bool text = at.holder == kText;
  std::int32_t code = 0;
  if (!readOccurrence(element, text ? "LTPTXT" : "LTPVAL", kInteger, at.number, &code, status))
    return text ? failAt(status, kRead, 0) : failAt(status, kArgument, 0);
  // The two blocks code the same origin differently: 1 in LTPTXT and 2 in LTPVAL both translate to
  // text origin 1 in the origin tables.
  if (code != (text ? 1 : 2))
    return failAt(status, kStep, 0, "ROUTINE TCGLPR, ERREUR SUR L'ORIGINE DU TEXTE ,",
                  {kor::errSizedText(" VAL02", "LE TEXTE N'EST PAS D'ORIGINE UTILISATEUR,"),
                   kor::errSizedText(" VAL03", "LA VALEUR RECUE EST : LTPTXT(I2NUTT) ="), kor::errInt(" VAL04", code),
                   kor::errInt("I2NUTT", at.number)});
  std::int32_t index = 0;
  const std::int32_t block = at.holder;
  // The program fields are read with INDEX, not with the sub-text number, so this call must come
  // before those reads.
  if (calleeFailed(tcgirp(element, &at.number, &block, &index, status), status)) return failAt(status, kStep, 0);
  // Both names go into local buffers first, so the output changes only when both reads have
  // succeeded.
  char memberRead[8], nameRead[16];
  std::memset(memberRead, ' ', sizeof memberRead);
  std::memset(nameRead, ' ', sizeof nameRead);
  // The program name's field holds 16 characters; the caller's 8 get the
  // first of them.
  if (!readOccurrence(element, text ? "LMEMPA" : "LMEMPN", kTextType + 8, index, memberRead, status) ||
      !readOccurrence(element, text ? "LNMPPA" : "LNMPPN", kTextType + 16, index, nameRead, status))
    return failAt(status, kArgument, 0);
  std::memcpy(member, memberRead, sizeof memberRead);
  std::memcpy(name, nameRead, 8);
  return 0;
}

// NAME must have room for 16 bytes, which are copied whole; tcglpt passes a local buffer of that
// size and shortens it for its caller.
std::int32_t readGraphic(const std::int32_t* element, const Located& at, char* name, std::int32_t* status) {
  std::int32_t number = 0;
  // A text keeps its graphic number in LDSCAR, a value in LFOGRA.
  if (!readOccurrence(element, at.holder == kText ? "LDSCAR" : "LFOGRA", kInteger, at.number, &number, status)) {
    constexpr std::int32_t kGraphicRead[] = {71, 1};
    return failAt(status, kGraphicRead, 0);
  }
  kept().graphic = number;
  // tcbunn turns a number into a name within a family. This is family 3; the take-over looks up
  // standard names in family 6.
  const std::int32_t family = 3;
  char found[16];
  std::memset(found, ' ', sizeof found);
  if (calleeFailed(tcbunn(&family, &number, found, status, sizeof found), status)) return failAt(status, kRead, 0);
  std::memcpy(name, found, sizeof found);
  return 0;
}

}  // namespace

extern "C" KOR_API std::int32_t tcgltl(const std::int32_t* element, const std::int32_t* textType,
                                       const std::int32_t* line, const std::int32_t* subText,
                                       std::int32_t* valueNumber, std::int32_t* origin, std::int32_t* type,
                                       std::int32_t* count, void* content, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  *origin = *type = *count = -1;
  Located at;
  // If locating fails, all three outputs remain -1. A failure later, while the content is read,
  // can leave ORIGIN and TYPE set with COUNT still -1.
  if (locateSubText(kContent, element, textType, line, subText, valueNumber, &at, status) != 0) return 1;
  return readContent(element, at, origin, type, count, static_cast<unsigned char*>(content), status);
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcglfo(const std::int32_t* element, const std::int32_t* textType,
                                       const std::int32_t* line, const std::int32_t* subText,
                                       std::int32_t* valueNumber, std::int32_t* first, std::int32_t* second,
                                       std::int32_t* status) KOR_ENTRY {
  *status = 0;
  *first = 1;
  *second = -1;
  Located at;
  // A failure here leaves the caller with the defaults 1 and -1.
  if (locateSubText(kFormat, element, textType, line, subText, valueNumber, &at, status) != 0) return 1;
  return readFormat(element, at, first, second, status);
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcglpr(const std::int32_t* element, const std::int32_t* textType,
                                       const std::int32_t* line, const std::int32_t* subText,
                                       std::int32_t* valueNumber, char* member, char* name, std::int32_t* status,
                                       std::size_t memberLength, std::size_t nameLength) KOR_ENTRY {
  *status = 0;
  // Blanks are prepared up front, so a failed call hands back blank names and not stale ones.
  char m[8], n[8];
  std::memset(m, ' ', sizeof m);
  std::memset(n, ' ', sizeof n);
  Located at;
  // The result is held and not returned at once, because the copies below must run on failure too.
  const std::int32_t result =
      locateSubText(kProgram, element, textType, line, subText, valueNumber, &at, status) != 0
          ? 1
          : readProgram(element, at, m, n, status);
  // At most 8 characters are delivered. A shorter caller's field cuts them, and a longer one keeps
  // its own bytes after the eighth.
  std::memcpy(member, m, std::min(memberLength, sizeof m));
  std::memcpy(name, n, std::min(nameLength, sizeof n));
  return result;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcglpt(const std::int32_t* element, const std::int32_t* textType,
                                       const std::int32_t* line, const std::int32_t* subText,
                                       std::int32_t* valueNumber, char* name, std::int32_t* status,
                                       std::size_t nameLength) KOR_ENTRY {
  *status = 0;
  // As in tcglpr, the name starts blank and is copied out on success and failure alike, cut to the
  // caller's length.
  char found[16];
  std::memset(found, ' ', sizeof found);
  Located at;
  const std::int32_t result =
      locateSubText(kGraphic, element, textType, line, subText, valueNumber, &at, status) != 0
          ? 1
          : readGraphic(element, at, found, status);
  std::memcpy(name, found, std::min(nameLength, sizeof found));
  return result;
} KOR_ENTRY_END
