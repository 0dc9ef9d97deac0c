// tcgitc: a byte string between the code set of the host session and the
// code set of a font, or from one font's into another's. A font is named by
// the number of a graphic description of the current standard library: the
// number gives the description's name, the name its font.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "common/common.h"
#include "common/entry.h"
#include "context/context.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"

namespace {

using kor::element::calleeFailed;
using kor::element::failAt;

constexpr std::int32_t kArgument[] = {1};
constexpr std::int32_t kNoDescription[] = {111};
constexpr std::int32_t kCopyFailed[] = {130};

constexpr std::int32_t kGraphics = 3;
constexpr std::size_t kNameLength = 16;
constexpr std::size_t kFontLength = 8;

// What a code does: its kind (1 session to font, 2 font to font, 3 font to
// session) and whether it copies when the code-set copy is active.
struct Code {
  std::int32_t kind;
  bool copies;
};
// Row i is ICODE i (1..6).
constexpr Code kCodes[7] = {
    /* 0 */ {0, false},
    /* 1 */ {1, true},  /* 2 */ {2, false}, /* 3 */ {3, true},
    /* 4 */ {1, false}, /* 5 */ {2, false}, /* 6 */ {3, false},
};

// The font of graphic description NUMBER into FONT; false when the number
// names no description or the description no font.
bool fontOf(const std::int32_t* number, char* font, std::int32_t* status) {
  char name[kNameLength];
  if (calleeFailed(tcbunn(&kGraphics, number, name, status, kNameLength), status)) return false;
  double b = 0, a = 0, m2a = 0, m2b = 0, height = 0, factor = 0, width = 0, m2c = 0;
  std::int32_t mode = 0, rule = 0;
  return !calleeFailed(tcbrgp(name, font, &b, &a, &mode, &m2a, &m2b, &height, &rule, &factor,
                              &width, &m2c, status, kNameLength, kFontLength),
                       status);
}

std::string_view bytes(const char* text, std::int32_t count, std::size_t length) {
  return {text, count <= 0 ? 0 : std::min(static_cast<std::size_t>(count), length)};
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcgitc(const std::int32_t* icode, const std::int32_t* count, const char* text,
                            const std::int32_t* source, const std::int32_t* target,
                            std::int32_t* outCount, char* outText, std::int32_t* flag,
                            std::int32_t* status, std::size_t textLength,
                            std::size_t outTextLength) KOR_ENTRY {
  *status = 0;
  *flag = 1;
  const std::int32_t code = *icode;
  if (code < 1 || code > 6)
    return failAt(status, kArgument, 0, "ICODE DOIT ETRE ENTRE 1 ET 6 ET ICI ICODE =",
                  {kor::errInt(" VAL02", code)});
  const std::int32_t n = *count;
  const bool copy = kCodes[code].copies || (trcact() & 1) == 0;
  if (copy) {
    // A negative count has no bytes to copy and is no output count.
    if (n < 0)
      return failAt(status, kArgument, 0, "LE NOMBRE DE BYT A CONVERTIR EST NEGATIF",
                    {kor::errInt(" VAL02", n)});
    *outCount = n;
    if (n > 0)
      std::memmove(outText, text,
                   std::min({static_cast<std::size_t>(n), textLength, outTextLength}));
  }

  const std::int32_t kind = kCodes[code].kind;
  char sourceFont[kFontLength] = {}, targetFont[kFontLength] = {};
  if ((kind == 2 || kind == 3) && !fontOf(source, sourceFont, status))
    return failAt(status, kNoDescription, 0);
  if ((kind == 1 || kind == 2) && !fontOf(target, targetFont, status))
    return failAt(status, kNoDescription, 0, "CAS DE IGRAPH2");
  if (copy) return 0;

  const std::int32_t remembered = n;
  std::int32_t again = n, report = 0;
  const std::string_view input = bytes(text, n, textLength);
  const std::string_view fromFont(sourceFont, kFontLength), toFont(targetFont, kFontLength);
  if (kind == 1) {
    std::int32_t given = n;
    if (esctsp(text, &given, targetFont, &again, &report, outText, outCount, textLength,
               kFontLength, outTextLength) != 0)
      return failAt(status, kCopyFailed, 0, "CAS DE CONVERSION SESSION -> POLICE , (ESCTSP)",
                    {kor::errSizedText(" VAL02", input), kor::errSizedText(" VAL03", toFont),
                     kor::errInt(" VAL04", remembered)});
  } else if (kind == 2) {
    if (esctpp(sourceFont, targetFont, text, &n, &again, &report, outText, outCount,
               kFontLength, kFontLength, textLength, outTextLength) != 0)
      return failAt(status, kCopyFailed, 0, "CAS DE CONVERSION POLICE -> POLICE , (ESCTPP)",
                    {kor::errSizedText(" VAL02", fromFont), kor::errSizedText(" VAL03", toFont),
                     kor::errSizedText(" VAL04", input), kor::errInt(" VAL05", remembered)});
  } else {
    if (esctps(sourceFont, text, &n, &again, &report, outText, outCount, kFontLength,
               textLength, outTextLength) != 0)
      return failAt(status, kCopyFailed, 0, "CAS DE CONVERSION POLICE -> SESSION, (ESCTPS)",
                    {kor::errSizedText(" VAL02", fromFont), kor::errSizedText(" VAL03", input),
                     kor::errInt(" VAL04", remembered)});
  }
  if ((report & 1) != 0) *flag = 2;
  if (*outCount != remembered) {
    const std::int32_t out = *outCount;
    return failAt(status, kCopyFailed, 0, "LE NOMBRE DE BYT DIFFERENT ENTRE ENTREE ET SORTIE",
                  {kor::errInt(" VAL02", remembered), kor::errInt(" VAL03", out)});
  }
  return 0;
} KOR_ENTRY_END

}  // extern "C"
