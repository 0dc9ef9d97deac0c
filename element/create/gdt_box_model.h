// The line and box model of a GDT element's feature control frame, shared
// by the box building and the box reads.
//
// Line 1: box 1 the symbol, box 2 the tolerance, boxes 3 to 5 the datum
// references 1 to 3 (at most 5). Line 2 is numbered like line 1 when it has
// its own symbol box or shares the symbol box of line 1 (the composite
// frame, at most 4 boxes of its own); without a symbol box its position k
// takes the box of k + 1 (at most 4).
//
// LTYBOX (8 bytes, value type 18) marks the boxes added after the symbol:
// a byte holding 2 marks a box. Bytes 1 to 4: boxes 2 to 5 of line 1;
// bytes 5 to 8: boxes 2 to 5 of a line 2 numbered like line 1, boxes 1 to
// 4 of a line 2 without a symbol box.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kor::element::gdt {

inline constexpr std::int32_t kFeatureControl = 11;  // LTYPLM of a GDT element
// Text-line elements: the whole-label group, the line-1 group, the symbol
// box of line 1 (whose frame is the frame of the whole GDT).
inline constexpr std::int32_t kWholeLabel = 1, kFirstLineGroup = 2, kSymbolBox = 3;
inline constexpr std::int32_t kBoxGroupKind = 42;
inline constexpr std::int32_t kNoCharactersBox = 49;  // a sub-text without characters
inline constexpr std::int32_t kCompositeFrameKind = 5;  // "*ISO-COMPOSIFEAT" (tcbuen)
inline constexpr std::int32_t kMostBoxes = 5;
// A text-line table holds at most 254 elements.
inline constexpr std::int32_t kMostElements = 254;
// The sub-text of a box: LTPTXT code 7, LORTXT code 9.
inline constexpr std::int32_t kBoxOriginCode = 7, kBoxTextCode = 9;
// Sub-text kind code of a symbol given by number (no characters).
inline constexpr std::int32_t kSymbolByNumber = 4;

// Answers of the composite test and of the box check.
inline constexpr std::int32_t kCompositeMade = 2;
inline constexpr std::int32_t kJoinsLine = 1, kOpensComposite = 2, kOpensWithoutSymbol = 3;

enum LineForm : std::int32_t { kOwnSymbol = 1, kComposite = 2, kNoSymbol = 3 };

struct Box {
  std::int32_t kind;    // 1 symbol, 2 tolerance, 3 datum reference
  std::int32_t number;  // within the kind
};
// Kind and number within the kind of the box at position k = 1..5 of a
// line numbered like line 1.
inline constexpr Box kBoxes[kMostBoxes] = {{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}};

// The box expected at POSITION (1 or more) of a line of FORM; positions
// past the model continue the datum references, so that the limits of the
// line refuse them.
constexpr Box boxAt(std::int32_t position, LineForm form) {
  const std::int32_t k = position + (form == kNoSymbol ? 1 : 0);
  if (k < 1) return {0, 0};
  if (k <= kMostBoxes) return kBoxes[k - 1];
  return {3, k - 2};
}

inline constexpr std::int32_t kBoxBytes = 8;
inline constexpr std::int32_t kBoxBytesType = 18;
inline constexpr unsigned char kMarked = 2;
struct BoxBytes {
  unsigned char marks[kBoxBytes];
};

// Marked bytes of LINE (1: bytes 1..4, 2: bytes 5..8).
constexpr std::int32_t markedBoxes(const BoxBytes& b, std::int32_t line) {
  std::int32_t n = 0;
  for (std::int32_t k = 0; k < 4; ++k) n += b.marks[(line - 1) * 4 + k] == kMarked ? 1 : 0;
  return n;
}

// The byte (1..8) that marks the box at POSITION of LINE in FORM.
constexpr std::int32_t boxByte(std::int32_t line, std::int32_t position, LineForm form) {
  if (line == 1) return position - 1;
  return form == kNoSymbol ? position + 4 : position + 3;
}

// Link codes 1 to 4 of a box group by its line.
struct LinkCodes {
  std::int16_t codes[4];
};
inline constexpr LinkCodes kLinkCodes[2] = {{{1, 1, 3, 1}}, {{1, 3, 3, 3}}};
constexpr const LinkCodes& linkCodes(std::int32_t line) { return kLinkCodes[line == 1 ? 0 : 1]; }

// The argument checks of the box routines (error 1, nothing written): LINE
// 1..2, ORIGIN 1..6 but 4, SUBTEXTTYPE FIRSTTYPE..4, BYTECOUNT 1 up to the
// TEXTLENGTH handed. Answers 0 or 1.
std::int32_t checkBoxText(std::int32_t line, std::int32_t origin, std::int32_t subTextType,
                          std::int32_t firstType, std::int32_t byteCount, std::size_t textLength,
                          std::int32_t* status);

// LTYBOX of ELEMENT read and written whole; true when the access succeeded.
bool readBoxBytes(const std::int32_t* element, BoxBytes* bytes, std::int32_t* status);
bool writeBoxBytes(const std::int32_t* element, const BoxBytes& bytes, std::int32_t* status);

}  // namespace kor::element::gdt
