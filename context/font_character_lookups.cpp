// Lookups on the font of a value or a graphic description: the code of the
// plus-minus sign, the copy of a text into the font's code set, and whether
// the font is a double-byte font.
#include <algorithm>
#include <cstring>

#include "common/entry.h"
#include "common/common.h"
#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "context/context.h"
#include "context/graphic_lookups.h"
#include "geometry/geometry.h"
#include "geometry/font_data.h"
#include "geometry/display_settings.h"

namespace {

constexpr std::int32_t kFamily = kor::kFamilyBlockStore;
constexpr std::int32_t kNoValueFont = 182;

// The font of value 1 could not be found: error 182, no message of its own.
std::int32_t noValueFont(std::int32_t* status) {
  kor::recordErrorNumber(status, kFamily, kNoValueFont);
  return 1;
}

// Sign codes: the plus-minus of ISO 8859-1, and the two of the second view
// context (code page 850 and the others).
constexpr std::uint8_t kPlusMinusLatin1 = 177;
constexpr std::uint8_t kPlusMinusOther = 240;
constexpr std::uint8_t kPlusMinus850 = 241;

}  // namespace

extern "C" KOR_API std::int32_t tcbspm(std::uint8_t* character, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  char font[8];
  if (!kor::ctx::valueFont(font)) return noValueFont(status);
  const std::int32_t read = 1;
  std::uint8_t secondView = 0;
  tcvcor2(&read, &secondView);
  std::uint8_t code = kPlusMinusLatin1;
  if ((secondView & 1) != 0 && !kor::equalsPadded(font, 8, "ISOW") && !kor::equalsPadded(font, 8, "ISO1"))
    code = kor::equalsPadded(font, 8, "I850") ? kPlusMinus850 : kPlusMinusOther;
  *character = code;
  return 0;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcbcar(const char* text, const std::int32_t* count, char* target,
                               std::int32_t* targetCount, std::int32_t* status,
                               std::size_t textLength, std::size_t targetLength) KOR_ENTRY {
  *status = 0;
  char font[8];
  if (!kor::ctx::valueFont(font)) return noValueFont(status);
  std::int32_t kind = 0, flag = 0, value = 0;
  if (esrfic(font, &kind, &flag, &value, 8) != 0 || *count < 0) return 1;
  // Never more than either text holds.
  std::int32_t n = *count;
  n = static_cast<std::int32_t>(std::min<std::size_t>(static_cast<std::size_t>(n), textLength));
  n = static_cast<std::int32_t>(std::min<std::size_t>(static_cast<std::size_t>(n), targetLength));
  if ((flag & 1) != 0) {
    std::memmove(target, text, static_cast<std::size_t>(n));
    *targetCount = n;
    return 0;
  }
  std::int32_t again = n, conversion = 0;
  if (esctsp(text, &n, font, &again, &conversion, target, targetCount, textLength, 8,
             targetLength) != 0)
    return 1;
  return 0;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcbftd(const std::int32_t* graphic, std::int32_t* kind,
                               std::int32_t* status) KOR_ENTRY {
  *status = 0;
  unsigned char record[kor::geom::kFontRecordBytes];
  std::int32_t got = 0;
  if (tcbgfd(graphic, record, &got) != 0 || got != 0)
    return kor::reportFailure(status, kor::kKeepStatus, "ERREUR RECUPERATION DU GRAPHISME", kFamily,
                              kor::kCalleeFailed, {kor::errInt("IGRAPHISME", *graphic)});
  const char* font = reinterpret_cast<const char*>(record + kor::geom::kFontRecordNameOffset);
  const std::int32_t request = 1;
  char nameOut[8], field[80];
  std::int32_t one = 0, two = 0, codeSetKind = 0, metrics[7] = {}, fontStatus = 0;
  double sizes[2] = {};
  if (cgqcfo(&request, font, nameOut, &one, &two, &codeSetKind, field, metrics, sizes, &fontStatus,
             8, 8, 80) != 0 || fontStatus != 0)
    return kor::reportFailure(status, kor::kKeepStatus, "RECUPERATION SI KANJI VIA LA FONTE", kFamily,
                              29, {kor::errText("FONT", std::string_view(font, 8))});
  *kind = codeSetKind;
  return 0;
} KOR_ENTRY_END
