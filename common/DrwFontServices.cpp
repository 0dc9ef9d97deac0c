// Font services: legacy font names to host fonts, font characteristics, text
// measurement and the conversion of legacy symbol texts to Unicode.
#include "common/entry.h"
#include "common/DrwFontServices.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "bridge/bridge.h"
#include "common/common.h"
#include "host/basekit.h"
#include "host/drwitf.h"
#include "host/fontacc.h"
#include "host/modbase.h"
#include "host/stannor.h"
#include "host/syrend.h"
#include "common/context_store.h"
#include "common/kept_turn.h"

namespace {

constexpr std::size_t kMaxFontName = 160;
constexpr std::size_t kMaxMeasured = 256;

// A legacy font name read up to its zero byte, at most eight characters,
// blank-padded to eight, into the eight bytes of OUT.
void pad8(const char* name, std::size_t limit, char* out) {
  const std::size_t most = limit < 8 ? limit : 8;
  std::size_t n = 0;
  while (n < most && name[n] != '\0') ++n;
  std::memset(out, ' ', 8);
  std::memcpy(out, name, n);
}

std::string padded8(const char* name, std::size_t limit = 8) {
  std::string s(8, ' ');
  pad8(name, limit, s.data());
  return s;
}

// The first blank-separated word of a text, in place.
std::string_view firstWordOf(std::string_view s) {
  std::size_t b = 0;
  while (b < s.size() && s[b] == ' ') ++b;
  std::size_t e = b;
  while (e < s.size() && s[e] != ' ') ++e;
  return s.substr(b, e - b);
}

std::string firstWord(std::string_view s) { return std::string(firstWordOf(s)); }

std::string withoutBlanks(std::string_view s) {
  std::string r;
  for (char c : s)
    if (c != ' ') r.push_back(c);
  return r;
}

// The short name of the code page of a legacy font's library: the second
// text of its font library information up to the first "." (empty when the
// host has no information).
std::string codePageShortName(std::string_view legacyName8) {
  KorFontlibInformation info;
  if (!KorFontOrvInteroperability::sGetFontlibInformation(withoutBlanks(legacyName8), info))
    return {};
  const auto dot = info.second.find('.');
  return info.second.substr(0, dot);
}

// Code-page kind of a legacy font through the registry: ok is false when the
// kind lookup fails. A short name the registry does not know counts as
// registry number 1.
int codePageKind(std::string_view legacyName8, bool& ok) {
  const std::string shortName = codePageShortName(legacyName8);
  std::int32_t number = 1, status = 0;
  const std::int32_t length = static_cast<std::int32_t>(shortName.size());
  trcnum2(shortName.data(), &length, &number, &status, shortName.size());
  std::int32_t kind = 0, kindStatus = 0;
  trctyp(&number, &kind, &kindStatus);
  ok = kindStatus == 0;
  return kind;
}

// The current set of the drafting-standard library, 0 when there is none.
std::int32_t currentSet() {
  const std::int32_t op = 1, slot = 1;
  std::int32_t set = 0;
  if (tcbcx01(&op, &slot, &set) != 0) return 0;
  return set;
}

// The mapping table of a set: entity, plug, container, table.
KorIDrwMappingTable_var tableOfSet(std::int32_t set) {
  VelmoraEntity* entity = nullptr;
  if (igraplus(&set, &entity) != 0 || entity == nullptr) return {};
  return KorIDrwMappingTable_var(KorPlugAsContainer(entity->GetPlug()));
}

// A violated precondition of a procedural font service: reported to the
// host's error log; the caller then answers failure.
std::int32_t reportPrecondition(std::int32_t* status, int line) {
  char message[128];
  std::snprintf(message, sizeof message, "AssertionFailed:0 [File: DrwFontServices:%d]", line);
  KorSysLogError(message);
  if (status) *status = 1;
  return 1;
}

// The two characteristic sizes of a font from its five metrics, each with
// its stand-in value when the metrics give none.
void characteristicSizes(const std::int16_t m[5], double* sizes) {
  const double p1 = m[0] - m[2], p2 = m[3] - m[4];
  sizes[0] = p1 > 0.1 ? p1 : 60.0;
  sizes[1] = p2 > 0.1 ? p2 : 44.0;
}

}  // namespace

namespace kor::fonts {

int fontKind(const char* name8) {
  const std::string_view n(name8, 8);
  if (n == "QXFT    ") return 1;
  if (n == "QXIS    ") return 2;
  if (n == "QXUS    ") return 4;
  if (n == "KANJ    ") return 5;
  if (n == "KANK    ") return 6;
  return 0;
}

std::int32_t& mappingTableSet() {
  static std::int32_t set = 0;
  return set;
}

}  // namespace kor::fonts

void sConvertFontlibNameToFontName(const std::string& in, std::string& out) {
  KorFontOrvInteroperability::sConvertFontlibNameToFontName(in, out);
}

void FindPolice(const char* legacyName, char* fontName, std::size_t capacity) {
  // The default font until a name is found.
  std::string result = KorFont::sGetDefaultFont();
  const std::int32_t set = currentSet();
  const std::size_t length = strnlen(legacyName, kMaxFontName + 1);
  const std::string_view legacy(legacyName, length);

  if ((set == 0 || GetCurrentAnndVisuContext() == AnnOrvYagVisuContext::Orv) && length <= 8) {
    const std::string word = firstWord(legacy);
    if (!word.empty()) {
      std::string converted;
      sConvertFontlibNameToFontName(word, converted);
      if (!converted.empty()) result = std::move(converted);
    }
  } else {
    KorIDrwMappingTable_var table = GetCurrentMappingTable();
    if (set != kor::fonts::mappingTableSet() || !table) {
      // The kept table belongs to another set, or there is none: the set's
      // own table is kept in its place.
      table = tableOfSet(set);
      kor::fonts::mappingTableSet() = set;
      SetCurrentMappingTable(table);
    }
    if (table) {
      std::string name;
      if (table->GetFontName(legacy, name)) {
        const int index = table->GetIndex(legacy);
        if (index != -1) {
          std::string mapped = table->GetMappedName(index);
          if (!mapped.empty()) result = std::move(mapped);
        }
      }
    }
  }

  if (capacity == 0) return;
  const std::size_t n = std::min({result.size(), kMaxFontName, capacity - 1});
  std::memcpy(fontName, result.data(), n);
  fontName[n] = '\0';
}

namespace kor::fonts {

void resolveTextFont(const char* legacyName, std::size_t length, TextFont& out) {
  pad8(legacyName, length, out.name8);
  out.name8[8] = '\0';
  char resolved[kMaxFontName + 1];
  FindPolice(out.name8, resolved, sizeof resolved);
  out.font = KorFont::sGetFont(resolved);
  out.kind = fontKind(out.name8);
  out.word.assign(firstWordOf(std::string_view(out.name8, 8)));
  out.context = static_cast<std::int32_t>(GetCurrentAnndVisuContext());
  out.pageKnown = out.pageOk = false;
  out.pageKind = 0;
}

KorUnicodeString symbolString(TextFont& font, const char* text, int length) {
  const int kind = font.kind;
  const std::string& word = font.word;
  const auto context = static_cast<AnnOrvYagVisuContext>(font.context);

  if (context == AnnOrvYagVisuContext::Yag) {
    const std::size_t n = length > 0 ? strnlen(text, static_cast<std::size_t>(length))
                                     : std::strlen(text);
    if (kind == 4 && n == 1 && static_cast<unsigned char>(text[0]) == 0x40)
      return KorUnicodeString(std::u16string(1, u'\u00B0'));
    if (kind == 1 || kind == 2)
      return KorFontOrvInteroperability::sConvertOrvTextToUnicode(text, n, word);
    return KorUnicodeString::FromUtf8(text, n);
  }
  if (context != AnnOrvYagVisuContext::Orv) return KorUnicodeString(std::u16string());

  const std::size_t n = length > 0 ? static_cast<std::size_t>(length) : 0;
  if (word.empty()) return KorUnicodeString::FromLatin1(text, n);

  if (!font.pageKnown) {
    font.pageKind = codePageKind(std::string_view(font.name8, 8), font.pageOk);
    font.pageKnown = true;
  }
  const bool ok = font.pageOk;
  const int pageKind = font.pageKind;
  if (ok && pageKind == 2 && n < 2) return KorUnicodeString(std::u16string(1, u' '));

  // The caller's text is never written: the double-byte preparation works on
  // a copy, two bytes longer so that the last pair of an odd count exists
  // (on the stack for a text as long as a measured one, else on the heap).
  char shortCopy[kMaxMeasured + 2];
  std::vector<char> longCopy;
  char* const local = n + 2 <= sizeof shortCopy ? shortCopy : (longCopy.resize(n + 2), longCopy.data());
  std::memset(local, 0, n + 2);
  std::memcpy(local, text, n);
  if (ok && pageKind != 1 && n >= 2) {
    local[n - 2] = '\0';
    if (kind == 5 || kind == 6) {
      std::int32_t valid = 1;
      const std::int32_t count = static_cast<std::int32_t>(n), further = 0;
      kjtest(local, &count, &valid, &further, n);
      if (valid == 0) {
        const std::size_t pairs = n / 2;
        for (std::size_t i = 0; i < pairs; ++i) {
          local[2 * i] = static_cast<char>(0x81);
          local[2 * i + 1] = 0x40;
        }
        local[2 * pairs] = '\0';
      }
    }
    for (std::size_t i = 0; i < (n + 1) / 2; ++i) {
      char& a = local[2 * i];
      char& b = local[2 * i + 1];
      if ((a == ' ' && b == ' ') || (a == '\0' && b == '*')) {
        a = static_cast<char>(0x81);
        b = 0x40;
      }
    }
  }
  return KorFontOrvInteroperability::sConvertOrvTextToUnicode(local, n, word);
}

}  // namespace kor::fonts

KorUnicodeString SymbolToString(const char* legacyFontName, const char* text, int length) {
  // Only the parts of the font that the conversion reads.
  kor::fonts::TextFont font;
  const std::string font8 = padded8(legacyFontName);
  std::memcpy(font.name8, font8.data(), 8);
  font.kind = kor::fonts::fontKind(font.name8);
  font.word = firstWord(font8);
  font.context = static_cast<std::int32_t>(GetCurrentAnndVisuContext());
  return kor::fonts::symbolString(font, text, length);
}

extern "C" KOR_API std::int32_t cgqcfo(const std::int32_t* mode, const char* legacyName, char* nameOut,
                               std::int32_t* one, std::int32_t* two, std::int32_t* codeSetKind,
                               char* field, std::int32_t* metrics, double* sizes,
                               std::int32_t* status, std::size_t legacyNameLength,
                               std::size_t nameOutLength, std::size_t fieldLength) KOR_ENTRY {
  if (!status || !mode || !one || !two || !codeSetKind || !legacyName || !nameOut || !field ||
      !metrics || !sizes)
    return reportPrecondition(status, 687);
  *status = 0;
  if (*mode == 2) return 1;

  const std::string legacy8 = padded8(legacyName, legacyNameLength);
  char resolved[kMaxFontName + 1];
  FindPolice(legacy8.c_str(), resolved, sizeof resolved);
  std::memset(field, ' ', fieldLength);
  for (std::size_t i = 0; i < nameOutLength; ++i) nameOut[i] = i < 8 ? legacy8[i] : ' ';

  const KorFont* font = KorFont::sGetFont(resolved);
  if (!font) font = KorFont::sGetFont(KorFont::sGetDefaultFont());
  if (!font) return 0;
  std::int16_t m[5];
  font->Get(m);
  std::int32_t kind = 1;
  *two = 2;

  if (GetCurrentAnndVisuContext() == AnnOrvYagVisuContext::Orv) {
    const std::string shortName = codePageShortName(legacy8);
    std::int32_t number = 0, st = 0, pageKind = 0, kindStatus = 0;
    const std::int32_t length = static_cast<std::int32_t>(shortName.size());
    if (trcnum2(shortName.data(), &length, &number, &st, shortName.size()) == 0 && st == 0 &&
        trctyp(&number, &pageKind, &kindStatus) == 0 && kindStatus == 0 && pageKind != 1)
      kind = 2;
  }

  *codeSetKind = kind;
  *one = 1;
  const std::int32_t out[7] = {m[1], m[0], m[2], m[3], m[4], 0, 0};
  std::memcpy(metrics, out, sizeof out);
  characteristicSizes(m, sizes);
  return 0;
} KOR_ENTRY_END

bool kor::fonts::widthRatio(const TextFont& resolved, double* ratio) {
  const KorFont* font = resolved.font;
  if (!font) font = KorFont::sGetFont(KorFont::sGetDefaultFont());
  if (!font) return false;
  std::int16_t m[5];
  font->Get(m);
  double sizes[2];
  characteristicSizes(m, sizes);
  if (sizes[1] == 0) return false;
  *ratio = sizes[0] / sizes[1];
  return true;
}

extern "C" KOR_API std::int32_t cgqtxv(const void*, const std::int32_t* count, const void*,
                               const char* text, const char* legacyName, const double* height,
                               const std::int32_t* boxMode, const double* r1, const double* r2,
                               const std::int32_t* horizontalMode,
                               const std::int32_t* verticalMode, const std::int32_t* originCode,
                               const double* position, const void*, const void*, double* box,
                               double* textBox, std::int32_t* status, std::size_t textLength,
                               std::size_t legacyNameLength) KOR_ENTRY {
  if (!status || !count || !boxMode || !horizontalMode || !verticalMode || !originCode ||
      !text || !legacyName || !height || !r1 || !r2 || !position || !box || !textBox ||
      *count < 0)
    return reportPrecondition(status, 870);
  *status = 0;
  kor::fonts::TextFont font;
  kor::fonts::resolveTextFont(legacyName, legacyNameLength, font);
  return kor::fonts::measureText(font, *count, text, *height, *boxMode, *r1, *r2, *horizontalMode,
                                 *verticalMode, *originCode, position[0], position[1], box, textBox,
                                 textLength);
} KOR_ENTRY_END

std::int32_t kor::fonts::measureText(TextFont& resolvedFont, std::int32_t count, const char* text,
                                     double height, std::int32_t boxMode, double r1, double r2,
                                     std::int32_t horizontalMode, std::int32_t verticalMode,
                                     std::int32_t originCode, double x, double y, double* box,
                                     double* textBox, std::size_t textLength) {
  const KorFont* font = resolvedFont.font;

  // The measured bytes: at most 256, and never past the text. The
  // conversion reads no further than the count it is given; an empty text
  // is handed over as one, since a count of 0 would read up to a zero byte.
  const std::size_t n = std::min({static_cast<std::size_t>(count), kMaxMeasured, textLength});
  const KorUnicodeString string = symbolString(resolvedFont, n > 0 ? text : "", static_cast<int>(n));
  // Alignments from the modes, or from the origin code; an origin code
  // outside 1 to 4 is taken as 1.
  const std::int32_t origin = originCode >= 1 && originCode <= 4 ? originCode : 1;
  static constexpr int kHorizontalOfOrigin[5] = {0, 2, 0, 1, 1};
  static constexpr int kVerticalOfOrigin[5] = {0, 3, 3, 3, 0};
  const int horizontal = horizontalMode >= 2 ? horizontalMode - 2 : kHorizontalOfOrigin[origin];
  const int vertical = verticalMode >= 2 ? verticalMode - 2 : kVerticalOfOrigin[origin];

  const std::int32_t version = kor::bridge::textGpVersionNumber();
  const Kor2DGeometricTextGP primitive(static_cast<float>(x), static_cast<float>(y), string, height,
                                       horizontal, vertical, boxMode, font, r1, r2,
                                       kor::bridge::mapTextGpVersion(version));
  Kor2DBoundingBox bounds;
  primitive.GetBoundingBox(bounds);
  double h = bounds.height;
  if (version >= 51900 && !(h > 0)) h = 0.2;

  const double ox = bounds.originX, oy = bounds.originY, w = bounds.width;
  // The text boxes of the host come with the same two angles text after
  // text.
  static kor::KeptTurn baseline, up;
  double ux, uy, vx, vy;
  baseline.of(bounds.baselineAngle, ux, uy);
  up.of(bounds.upAngle, vx, vy);
  // The corners go straight into the caller's boxes: every value is worked
  // out from the locals above, none from either box.
  auto corners = [&](double* out, double x0, double y0, double len) {
    out[0] = x0 + len * ux;
    out[1] = y0 + len * uy;
    out[2] = x0 + len * ux + h * vx;
    out[3] = y0 + len * uy + h * vy;
    out[4] = x0 + h * vx;
    out[5] = y0 + h * vy;
    out[6] = x0;
    out[7] = y0;
  };
  textBox[0] = ox;
  textBox[1] = oy;
  textBox[2] = ox + w * ux;
  textBox[3] = oy + w * uy;
  textBox[4] = ox + w * ux + h * vx;
  textBox[5] = oy + w * uy + h * vy;
  textBox[6] = ox + h * vx;
  textBox[7] = oy + h * vy;
  if (boxMode == 0) {
    corners(box, ox, oy, w);
  } else {
    corners(box, ox + bounds.innerStart * ux, oy + bounds.innerStart * uy, bounds.innerLength);
  }
  return 0;
}
