// Inside the font stand-in: symbol code to character pairs of the symbol
// fonts. Codes 0x20 to 0x5A, 0x5C, 0x5F and 0x60 are their own character.
#pragma once

namespace host::fonts {

struct SymbolCode {
  unsigned char code;
  char16_t character;
};
extern const SymbolCode kSymbolCodes[];
extern const int kSymbolCodeCount;

}  // namespace host::fonts
