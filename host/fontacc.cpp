// Stand-in font interoperability: legacy font names to host fonts, font
// library information and legacy texts to Unicode.
#include "host/fontacc.h"

#include <iterator>

#include "host/font_catalogue.h"
#include "host/fontacc_symbol_codes.h"

namespace {

// The first blank-delimited word of S, viewed in place (no copy).
std::string_view firstWord(const std::string& s) {
  const char* const text = s.data();
  const std::size_t n = s.size();
  std::size_t b = 0;
  while (b < n && text[b] == ' ') ++b;
  std::size_t e = b;
  while (e < n && text[e] != ' ') ++e;
  return std::string_view(text + b, e - b);
}

// The character of every symbol code, built once from the constant pairs:
// codes 0x20 to 0x5A, 0x5C, 0x5F and 0x60 are their own character, the
// others the first pair's for the code, U+FFFD when there is none.
struct SymbolTable {
  char16_t character[256];
  SymbolTable() {
    bool set[256] = {};
    for (int c = 0; c < 256; ++c) {
      character[c] = 0xFFFD;
      if ((c >= 0x20 && c <= 0x5A) || c == 0x5C || c == 0x5F || c == 0x60) {
        character[c] = static_cast<char16_t>(c);
        set[c] = true;
      }
    }
    for (int i = 0; i < host::fonts::kSymbolCodeCount; ++i) {
      const unsigned char code = host::fonts::kSymbolCodes[i].code;
      if (set[code]) continue;
      character[code] = host::fonts::kSymbolCodes[i].character;
      set[code] = true;
    }
  }
};

const SymbolTable& symbolTable() {
  static const SymbolTable table;
  return table;
}

}  // namespace

void KorFontOrvInteroperability::sConvertFontlibNameToFontName(const std::string& in,
                                                               std::string& out) {
  const auto* font = host::fonts::legacyFont(firstWord(in));
  out = font ? font->fontName : std::string();
}

bool KorFontOrvInteroperability::sGetFontlibInformation(const std::string& legacyName,
                                                        KorFontlibInformation& info) {
  const auto* font = host::fonts::legacyFont(firstWord(legacyName));
  if (!font || (font->fontlibFirst.empty() && font->fontlibSecond.empty())) return false;
  info.first = font->fontlibFirst;
  info.second = font->fontlibSecond;
  return true;
}

KorUnicodeString KorFontOrvInteroperability::sConvertOrvTextToUnicode(
    const char* text, std::size_t length, const std::string& legacyFont) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  const std::string_view word = firstWord(legacyFont);
  // The units are written into room for the longest answer (one unit per
  // byte: on the stack for a short text) and the string is made of the
  // units written, once. The text ends at its first zero byte.
  char16_t shortRoom[64];
  std::u16string longRoom;
  char16_t* const out =
      length <= std::size(shortRoom) ? shortRoom : (longRoom.resize(length), longRoom.data());
  std::size_t used = 0;
  if (word == "QXFT" || word == "QXIS") {
    const char16_t* const character = symbolTable().character;
    for (; used < length && bytes[used] != 0; ++used) out[used] = character[bytes[used]];
  } else if (const auto* font = host::fonts::legacyFont(word); font && font->doubleByte) {
    std::size_t n = 0;
    while (n < length && text[n] != '\0') ++n;
    std::size_t i = 0;
    for (; i + 1 < n; i += 2) {
      const unsigned lead = bytes[i], trail = bytes[i + 1];
      if (lead == 0x81 && trail == 0x40) out[used++] = 0x3000;
      else out[used++] = static_cast<char16_t>(0x4E00 + ((lead - 0x81) & 0x7F) * 256 + ((trail - 0x40) & 0xFF));
    }
    if (i < n) out[used++] = bytes[i];
  } else {
    for (; used < length && bytes[used] != 0; ++used) out[used] = bytes[used];
  }
  return KorUnicodeString(std::u16string(out, used));
}
