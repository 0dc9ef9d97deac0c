// Font services of the class-based interface: legacy font names to host
// fonts, legacy symbol texts to Unicode and back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "host/vizor.h"

// The host font name of a legacy font name (zero-terminated), written into
// fontName with a terminating zero: at most 160 characters, and never more
// than capacity - 1 (nothing at all when capacity is 0). Falls back to the
// default font; never fails.
void FindPolice(const char* legacyName, char* fontName, std::size_t capacity = 161);

// A legacy text in a legacy font as a Unicode string. The font name is read
// up to its zero byte, at most eight characters. The text is never changed.
KorUnicodeString SymbolToString(const char* legacyFontName, const char* text, int length);

// The symbol code of a Unicode character in the symbol fonts; "_" (95) for a
// character they do not have.
unsigned char UnicarToSymbol(char16_t character);

// The host font name of a legacy font library name (empty when unknown).
void sConvertFontlibNameToFontName(const std::string& in, std::string& out);

namespace kor::fonts {

// Font kind of a legacy font name compared over eight characters: 1 "QXFT",
// 2 "QXIS", 4 "QXUS", 5 "KANJ", 6 "KANK", 0 any other.
int fontKind(const char* name8);

// One row of the symbol table: a character and its symbol code.
struct SymbolMapping {
  char16_t character;
  unsigned char code;
};
// The characters that the symbol fonts hold under a code other than their
// own, in table order.
std::span<const SymbolMapping> symbolMappings();

// The set number for which the kept mapping table was fetched (0 at load).
std::int32_t& mappingTableSet();

}  // namespace kor::fonts
