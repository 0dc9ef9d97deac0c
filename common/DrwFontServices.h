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

// A legacy font resolved for measuring texts: what cgqtxv learns of the
// font before it looks at the text. It holds what the host said at the
// time of resolving (the current set, the visualisation context, the font
// catalogue): a caller keeps it only while none of them can change, for
// example across the texts of one label that it measures in one go.
struct TextFont {
  char name8[9] = {};                  // blank-padded to eight, zero-ended
  const KorFont* font = nullptr;       // the host font (null: none found)
  int kind = 0;                        // fontKind of the name
  std::string word;                    // its first word
  std::int32_t context = 0;            // the visualisation context
  // The code-page kind (legacy context only), learnt when first needed.
  bool pageKnown = false, pageOk = false;
  int pageKind = 0;
};
// Resolves the legacy font of LENGTH bytes (read up to a zero byte, at
// most eight) as cgqtxv does.
void resolveTextFont(const char* legacyName, std::size_t length, TextFont& out);
// The natural width ratio of the resolved font as cgqcfo gives it (the
// first characteristic size over the second; the default font when the
// name found none); false when there is no font at all.
bool widthRatio(const TextFont& font, double* ratio);
// SymbolToString of TEXT in the resolved font.
KorUnicodeString symbolString(TextFont& font, const char* text, int length);
// cgqtxv with the font already resolved and its checked arguments by value
// (the position as X and Y): the same boxes. Its result is 0, as cgqtxv's
// once the arguments have passed their checks, with its status left at 0.
std::int32_t measureText(TextFont& font, std::int32_t count, const char* text, double height,
                         std::int32_t boxMode, double r1, double r2, std::int32_t horizontalMode,
                         std::int32_t verticalMode, std::int32_t originCode, double x, double y,
                         double* box, double* textBox, std::size_t textLength);

}  // namespace kor::fonts
