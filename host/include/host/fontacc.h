// Stand-in for the host's font interoperability between legacy fonts and
// host fonts.
#pragma once

#include <string>
#include <string_view>

#include "host/vizor.h"

// Font library information of a legacy font: two texts, a font file and a
// code-page file ("FCQXUS.FNT": the code page's short name before the dot).
struct KorFontlibInformation {
  std::string first;
  std::string second;
};

class KorFontOrvInteroperability {
 public:
  // The host font name of a legacy font name (its first word); empty when the
  // legacy font is unknown.
  static void sConvertFontlibNameToFontName(const std::string& in, std::string& out);
  // The font library information of a legacy name without blanks; false when
  // the legacy font is unknown.
  static bool sGetFontlibInformation(const std::string& legacyName, KorFontlibInformation& info);
  // Legacy bytes to Unicode, for the legacy font named by its first word. The
  // text ends at its first zero byte or after `length` bytes.
  //  - symbol fonts "QXFT", "QXIS": code by code, the host's symbol table
  //    (codes without a character give U+FFFD);
  //  - double-byte fonts ("KANJ", "KANK" and test fonts marked so): one
  //    character per byte pair,
  //    0x81 0x40 giving U+3000 and any other pair U+4E00 + (lead - 0x81) * 256
  //    + trail - 0x40 (a lone last byte is read as Latin-1);
  //  - any other font: Latin-1.
  static KorUnicodeString sConvertOrvTextToUnicode(const char* text, std::size_t length,
                                                   const std::string& legacyFont);
};
