// The origin-specific steps of the text-graphics take-over: for a text of
// the element's text block (tcgie4) or a value of its value block (tcgie5),
// the origin, the value-format texts, the program, attribute or file names,
// the numeric format and the character scale go into the current set held
// in memory. tcgee4 writes only the default value-format texts.
#include <cstdint>
#include <cstring>

#include "common/entry.h"
#include "context/current_set_restore.h"
#include "element/create/annotation_work_record.h"
#include "element/create/current_set_reads.h"
#include "element/create/element_create.h"
#include "element/create/element_field_reads.h"
#include "element/create/failure_chain.h"
#include "element/properties/element_properties.h"
#include "element/properties/take_over.h"
#include "host/syrend.h"

namespace {

using kor::element::annotationWorkRecord;
using kor::element::calleeFailed;
using kor::element::failAt;
using kor::element::readItemField;
using kor::element::writeCurrentSet;
namespace takeover = kor::element::takeover;

constexpr std::int32_t kInteger = 4, kReal = 8, kText4 = 14, kText8 = 18, kText16 = 26;
constexpr std::int32_t kHeldInMemory = 2;

// tcgie4: 31 the parameter record's fields, 92 a current-set write, 71 any
// other read. Its two messages carry 130 alone.
constexpr std::int32_t kTextChain[] = {31, 92, 71};
enum TextExit { kTextRecord, kTextWrite, kTextRead };
constexpr std::int32_t kTextMessage[] = {130};
// tcgie5: 130 tcgee4, 123 a field read, 1 a write of the origin, the
// numeric format or UTYCUR, 31 the parameter record, 92 any other write.
constexpr std::int32_t kValueChain[] = {130, 123, 1, 31, 92};
enum ValueExit { kValueStep, kValueRead, kValueWrite, kValueRecord, kValueOtherWrite };

// Start and end value-format texts: the counts converted when the format
// code says so, else "   1" and "   *".
bool valueFormatTexts(const std::int32_t* element, std::int32_t textType, std::int32_t format,
                      std::int32_t subText, std::int32_t* status, bool* readFailed) {
  char start[4] = {' ', ' ', ' ', '1'}, end[4] = {' ', ' ', ' ', '*'};
  const std::int32_t code = 103, width = 4, two = 2, one = 1;
  const auto converted = [&](const char* name, char (&text)[4]) {
    std::int32_t count = 0;
    if (!readItemField(element, name, kInteger, 1, &subText, &count, status)) {
      *readFailed = true;
      return false;
    }
    return bcnv(&count, text, &code, &width, &two, &one, sizeof text) == 0;
  };
  *readFailed = false;
  if ((format == 2 || format == 3) && !converted("LNUMC1", start)) return false;
  if ((format == 2 || format == 4) && !converted("LNUMC2", end)) return false;
  const char* startName = textType == 11 ? "UFACO1" : textType == 12 ? "UFACO3" : "UFATX1";
  const char* endName = textType == 11 ? "UFACO2" : textType == 12 ? "UFACO4" : "UFATX2";
  return writeCurrentSet(startName, kText4, 1, 0, start, status) &&
         writeCurrentSet(endName, kText4, 1, 0, end, status);
}

// The character scale of every text type the copy mode names (0 to 13 for a
// text, 0 to 10 for a value), or of the requested one. A value knows only
// the types 1 to 10; any other goes to UECPRG.
bool writeScale(double scale, std::int32_t textType, bool everyType, bool ofValue,
                std::int32_t* status) {
  const std::int32_t last = ofValue ? 10 : takeover::kLastTextType;
  const std::int32_t from = everyType ? 0 : textType, to = everyType ? last : textType;
  for (std::int32_t t = from; t <= to; ++t) {
    const takeover::TextTypeCells cells = takeover::cellsOf(t);
    const bool hasRow = ofValue ? t >= 1 && t <= 10 : cells.scale != 0;
    bool written = false;
    if (hasRow)
      written = writeCurrentSet("UECTEX", kReal, cells.scale, cells.second, &scale, status);
    else if (!ofValue && (t == 11 || t == 12))
      written = writeCurrentSet("SECPAN", kReal, t - 10, 0, &scale, status);
    else
      written = writeCurrentSet("UECPRG", kReal, 1, 0, &scale, status);
    if (!written) return false;
  }
  return true;
}

// The logical parameter record naming item S of BLOCK (1 texts, 2 values):
// 0 when none does.
bool parameterRecord(const std::int32_t* element, std::int32_t subText, std::int32_t block,
                     std::int32_t* record, std::int32_t* status) {
  return !calleeFailed(tcgirp(element, &subText, &block, record, status), status);
}

std::int32_t textOrigin(const std::int32_t* element, const std::int32_t* textType,
                        const std::int32_t* subText, std::int32_t* status) {
  const std::int32_t s = *subText;
  std::int32_t code = 0, format = 0;
  if (!readItemField(element, "LTPTXT", kInteger, 1, &s, &code, status))
    return failAt(status, kTextChain, kTextRead);
  // A stored origin outside the table is refused as a failed read.
  const std::int32_t origin = takeover::subTextOrigin(code);
  if (origin == 0) return failAt(status, kTextChain, kTextRead);
  if (!writeCurrentSet("UTPTXT", kInteger, 1, 0, &origin, status))
    return failAt(status, kTextChain, kTextWrite);
  if (!readItemField(element, "LTPFMT", kInteger, 1, &s, &format, status))
    return failAt(status, kTextChain, kTextRead);
  bool readFailed = false;
  if (!valueFormatTexts(element, *textType, format, s, status, &readFailed))
    return failAt(status, kTextChain, readFailed ? kTextRead : kTextWrite);

  if (origin == 1 || origin == 2) {
    std::int32_t p = 0;
    if (!parameterRecord(element, s, 1, &p, status)) return failAt(status, kTextChain, kTextRecord);
    if (p == 0) return failAt(status, kTextMessage, 0, "PROBLEME DE RECHERCHE DU POINTEUR");
    if (origin == 1) {
      char program[16], member[8];
      if (!readItemField(element, "LNMPPA", kText16, 1, &p, program, status) ||
          !readItemField(element, "LMEMPA", kText8, 1, &p, member, status))
        return failAt(status, kTextChain, kTextRecord);
      if (!writeCurrentSet("UNOPRG", kText16, 2, 0, program, status) ||
          !writeCurrentSet("UNOMOD", kText8, 2, 0, member, status))
        return failAt(status, kTextChain, kTextWrite);
    } else {
      std::int32_t kind = 0, attribute = 0;
      if (!readItemField(element, "LTYSTX", kInteger, 1, &p, &kind, status))
        return failAt(status, kTextChain, kTextRecord);
      if (kind != 2 && kind != 3)
        return failAt(status, kTextMessage, 0,
                      "INCOHERENCE ENTRE TYPE DE TEXTE STOCKE ET TYPE DE PTGE");
      const std::int32_t a = kind == 3 ? 1 : 3;
      if (!readItemField(element, a == 1 ? "LNMAAD" : "LNMAAA", kInteger, 1, &p, &attribute,
                         status))
        return failAt(status, kTextChain, kTextRecord);
      if (!writeCurrentSet("UTYCUR", kInteger, 1, 0, &a, status) ||
          !writeCurrentSet("UNMATT", kInteger, a, 0, &attribute, status))
        return failAt(status, kTextChain, kTextWrite);
    }
  } else if (origin == 5) {
    std::int32_t file = 0, lines = 0;
    char library[8], name[8], width[4];
    if (!readItemField(element, "LNOFIC", kInteger, 1, &s, &file, status) ||
        !readItemField(element, "LFIMEM", kText8, 1, &file, library, status) ||
        !readItemField(element, "LNAMEM", kText8, 1, &file, name, status) ||
        !readItemField(element, "LLARMM", kInteger, 1, &file, &lines, status))
      return failAt(status, kTextChain, kTextRead);
    const std::int32_t code103 = 103, four = 4, two = 2, one = 1;
    if (bcnv(&lines, width, &code103, &four, &two, &one, sizeof width) != 0 ||
        !writeCurrentSet("UNMFIL", kText8, 1, 0, library, status) ||
        !writeCurrentSet("UNMMEM", kText8, 1, 0, name, status) ||
        !writeCurrentSet("ULAFIC", kText4, 1, 0, width, status))
      return failAt(status, kTextChain, kTextWrite);
  }

  double scale = 0, width = 0;
  if (!readItemField(element, "LECCAR", kReal, 1, &s, &scale, status))
    return failAt(status, kTextChain, kTextRead);
  const bool everyType = annotationWorkRecord().copyMode == takeover::kAllTypes;
  if (!writeScale(scale, *textType, everyType, false, status))
    return failAt(status, kTextChain, kTextWrite);
  if (!readItemField(element, "LECLAR", kReal, 1, &s, &width, status))
    return failAt(status, kTextChain, kTextRead);
  const float widthFactor = static_cast<float>(width == 0 ? 1.0 : width);
  if (!writeCurrentSet("UVUWID", 5, 1, 0, &widthFactor, status))
    return failAt(status, kTextChain, kTextWrite);
  return 0;
}

std::int32_t valueOrigin(const std::int32_t* element, const std::int32_t* textType,
                         std::int32_t s, std::int32_t* status) {
  std::int32_t code = 0;
  if (!readItemField(element, "LTPVAL", kInteger, 1, &s, &code, status))
    return failAt(status, kValueChain, kValueRead);
  const std::int32_t origin = takeover::valueOrigin(code);
  if (origin == 0) return failAt(status, kValueChain, kValueStep, "PROBLEME DE MODELE");
  if (!writeCurrentSet("UTPTXT", kInteger, 1, 0, &origin, status))
    return failAt(status, kValueChain, kValueWrite);

  if (code == 2 || code == 3) {
    std::int32_t p = 0;
    if (!parameterRecord(element, s, 2, &p, status))
      return failAt(status, kValueChain, kValueRecord);
    if (p == 0) return failAt(status, kValueChain, kValueStep, "PROBLEME DE RECHERCHE");
    if (code == 2) {
      char program[16], member[8];
      if (!readItemField(element, "LNMPPN", kText16, 1, &p, program, status) ||
          !readItemField(element, "LMEMPN", kText8, 1, &p, member, status))
        return failAt(status, kValueChain, kValueRead);
      if (!writeCurrentSet("UNOPRG", kText16, 2, 0, program, status) ||
          !writeCurrentSet("UNOMOD", kText8, 2, 0, member, status))
        return failAt(status, kValueChain, kValueOtherWrite);
    } else {
      std::int32_t attribute = 0;
      if (!readItemField(element, "LNMAAN", kInteger, 1, &p, &attribute, status))
        return failAt(status, kValueChain, kValueRead);
      if (!writeCurrentSet("UNMATT", kInteger, 2, 0, &attribute, status))
        return failAt(status, kValueChain, kValueOtherWrite);
    }
  }

  // The numeric format, in this order.
  struct Transfer {
    const char* field;
    const char* parameter;
    std::int32_t type;
  };
  static constexpr Transfer kFormat[] = {{"LPRCFA", "UTNTYP", kInteger},
                                         {"LVAPRE", "UTNPRE", kReal},
                                         {"LNUFAC", "UTNFAC", kInteger},
                                         {"LNMFOR", "UTNFOR", kInteger}};
  for (const Transfer& t : kFormat) {
    alignas(8) unsigned char value[8] = {};
    if (!readItemField(element, t.field, t.type, 1, &s, value, status))
      return failAt(status, kValueChain, kValueRead);
    if (!writeCurrentSet(t.parameter, t.type, 1, 0, value, status))
      return failAt(status, kValueChain, kValueWrite);
  }
  if (code == 3) {
    const std::int32_t attributeValue = 2;
    if (!writeCurrentSet("UTYCUR", kInteger, 1, 0, &attributeValue, status))
      return failAt(status, kValueChain, kValueWrite);
  }

  double scale = 0;
  if (!readItemField(element, "LECFOR", kReal, 1, &s, &scale, status))
    return failAt(status, kValueChain, kValueRead);
  const bool everyType = annotationWorkRecord().copyMode != takeover::kRequestedOnly;
  if (!writeScale(scale, *textType, everyType, true, status))
    return failAt(status, kValueChain, kValueOtherWrite);
  if (calleeFailed(tcgee4(element, textType, status), status))
    return failAt(status, kValueChain, kValueStep);
  return 0;
}

}  // namespace

extern "C" KOR_API std::int32_t tcgie4(const std::int32_t* element, const std::int32_t* textType,
                                       const std::int32_t* subText,
                                       std::int32_t* status) KOR_ENTRY {
  *status = 0;
  annotationWorkRecord().holderWord = kHeldInMemory;
  kor::ctx::CurrentSetRestore restore;
  return restore.finish(textOrigin(element, textType, subText, status));
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcgee4(const std::int32_t* element, const std::int32_t* textType,
                                       std::int32_t* status) KOR_ENTRY {
  // Format code 5: neither count is converted, nothing is read.
  kor::ctx::CurrentSetRestore restore;
  bool readFailed = false;
  if (!valueFormatTexts(element, *textType, 5, 0, status, &readFailed))
    return failAt(status, kTextChain, kTextWrite);
  restore.keep();
  return 0;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcgie5(const std::int32_t* element, const std::int32_t* textType,
                                       const std::int32_t* /*lineElement*/,
                                       const std::int32_t* valueItem,
                                       std::int32_t* status) KOR_ENTRY {
  *status = 0;
  annotationWorkRecord().holderWord = kHeldInMemory;
  kor::ctx::CurrentSetRestore restore;
  return restore.finish(valueOrigin(element, textType, *valueItem, status));
} KOR_ENTRY_END

