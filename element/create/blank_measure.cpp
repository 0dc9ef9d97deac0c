// One blank measured in the font of a text-line element's item: the blank
// width and the character spacing that the horizontal placement of
// sub-texts takes.
#include <cstdint>

#include "common/common.h"
#include "common/entry.h"
#include "context/context.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "element/create/legacy_font_type.h"
#include "paramaccess/paramaccess.h"
#include "visualisation/visualisation.h"

namespace {

using kor::element::calleeFailed;
using kor::element::failAt;

constexpr std::int32_t kChain[] = {11, 131, 81};
// Positions in kChain, to be kept in step with it: kRead is position 2 and selects 81. The
// argument check uses a chain of its own.
enum Exit : std::size_t { kStandard, kService, kRead };
constexpr std::int32_t kArgumentChain[] = {1};

// The numbers are part of the interface, because callers of tcgex6 pass them as plain integers.
enum ItemClass : std::int32_t { kSymbol = 0, kSubText = 1, kValue = 2 };

constexpr std::int32_t kInteger = 4, kReal = 8;

// Class of the item that a text-line element of KIND shows.
constexpr std::int32_t classOfKind(std::int32_t kind) {
  // Kind 49 lies inside the range of value kinds but is a symbol. Kinds not listed count as
  // sub-texts, among them 5 and 24, which tcgils gives to the element of a blank.
  switch (kind) {
    case 45: case 46: case 47: case 48: case 50: case 51: return kValue;
    case 49: return kSymbol;
    default: return kSubText;
  }
}

// Takes the item by address, so that tcgix6 can hand on its textLine argument directly.
bool readItem(const std::int32_t* element, const char* name, std::int32_t type,
              const std::int32_t* item, void* value, std::int32_t* status) {
  const std::int32_t one = 1;
  return !calleeFailed(tcbrue(element, name, &type, &one, item, value, status, 6), status);
}

// Shared by both entries. It reads the item's graphic description and height, lets the class
// decide the font and the spacing mode, then measures one blank with the result.
std::int32_t measureBlank(const std::int32_t* element, std::int32_t item, std::int32_t itemClass,
                          double* extent, double* spacing, std::int32_t* status) {
  // Needed for tcgex6, whose class comes from the caller; classOfKind yields only these three.
  // Without the test, an unknown class would run into the last branch below and be treated as a
  // value.
  if (itemClass != kSymbol && itemClass != kSubText && itemClass != kValue)
    return failAt(status, kArgumentChain, 0, "CLASSE D ITEM INCORRECTE",
                  {kor::errInt(" VAL02", itemClass)});
  const bool value = itemClass == kValue;
  std::int32_t graphic = 0;
  double height = 0;
  // Values keep their description and height under other names than symbols and sub-texts do, so
  // the class has to be settled before this read.
  if (!readItem(element, value ? "LFOGRA" : "LDSCAR", kInteger, &item, &graphic, status) ||
      !readItem(element, value ? "LECFOR" : "LECCAR", kReal, &item, &height, status))
    return failAt(status, kChain, kRead);

  char blank = ' ';
  std::int32_t spacingMode = 1;
  // The two names stay null in mode 1 and are set together with mode 2, the only mode in which
  // they are used. A new case that sets mode 2 must set both.
  const char* spacingName = nullptr;
  const char* slantName = nullptr;
  if (itemClass == kSymbol) {
    std::int32_t standard = 0, delivered = 0;
    const std::int32_t one = 1;
    if (calleeFailed(tcbrte(element, "LNMSTD", &kInteger, &one, &standard, &delivered, status, 6),
                     status))
      return failAt(status, kChain, kStandard);
    // The symbol sub-text's graphic number is its symbol; the symbol font's
    // graphic description of the standard takes its place.
    std::uint8_t character = 0;
    // A copy is needed because graphic is both the source of the symbol number and the place where
    // tcbsym puts its result.
    const std::int32_t symbol = graphic;
    if (calleeFailed(tcbsym(&standard, &symbol, &graphic, &character, status), status))
      return failAt(status, kChain, kService);
  } else if (itemClass == kSubText) {
    const std::int32_t graphicFamily = 3;
    char name[16], font[8];
    double b = 0, a = 0, m2a = 0, m2b = 0, h = 0, factor = 0, width = 0, m2c = 0;
    std::int32_t mode = 0, rule = 0, fontType = kor::element::kNoFont;
    // The order is fixed: the number gives the name, the name the font, and the font its type. The
    // first failure stops the chain, so no step works on an unfilled buffer.
    if (calleeFailed(tcbunn(&graphicFamily, &graphic, name, status, sizeof name), status) ||
        calleeFailed(tcbrgp(name, font, &b, &a, &mode, &m2a, &m2b, &h, &rule, &factor, &width,
                            &m2c, status, sizeof name, sizeof font),
                     status) ||
        calleeFailed(kor::element::legacyFontType(font, &fontType, status), status))
      return failAt(status, kChain, kService);
    if (fontType == 2) {
      // The double-byte form of the blank; the conversion keeps the byte.
      const std::int32_t count = 1;
      char converted[2] = {' ', ' '};
      std::int32_t convertedLength = 0, convertStatus = 0;
      kjsbdb(&blank, &count, converted, &convertedLength, &convertStatus, 1, sizeof converted);
    }
    std::int32_t layout = 0;
    if (!readItem(element, "LSENEC", kInteger, &item, &layout, status))
      return failAt(status, kChain, kRead);
    // A layout of 11 takes the sub-text's own spacing and slant, while 10 stays in mode 1. tcgils
    // adds 10 to LSENEC in the same sense.
    if (layout > 10) {
      spacingMode = 2;
      spacingName = "LZSPAT";
      slantName = "LZSLAT";
    }
  } else {
    std::int32_t special = 0;
    if (!readItem(element, "LZKAKE", kInteger, &item, &special, status))
      return failAt(status, kChain, kRead);
    // Only the value 1 switches to the value's own spacing and slant; any other number keeps mode
    // 1.
    if (special == 1) {
      spacingMode = 2;
      spacingName = "LZSPAV";
      slantName = "LZSLAV";
    }
  }
  // In mode 1 nothing is read and both zeros go to the measurement.
  double givenSpacing = 0, slant = 0;
  if (spacingMode == 2 && (!readItem(element, spacingName, kReal, &item, &givenSpacing, status) ||
                           !readItem(element, slantName, kReal, &item, &slant, status)))
    return failAt(status, kChain, kRead);

  // Cleared first: a font whose measurement leaves the width to the caller
  // must not hand on the width of an earlier call.
  extent[0] = extent[1] = 0;
  *spacing = 0;
  const std::int32_t count = 1;
  // The height is the one stored for the item, so the extent comes out at the item's real size,
  // whereas tcgils measures at scale 1 to derive a height.
  if (calleeFailed(tcvblc(&count, &blank, &graphic, &height, &spacingMode, &givenSpacing, &slant,
                          extent, spacing, status, 1),
                   status))
    return failAt(status, kChain, kService);
  return 0;
}

}  // namespace

// Finds the item through the text-line element: LTYELM gives the kind and so the class, and place
// 1 of LREELM gives the item number.
extern "C" KOR_API std::int32_t tcgix6(const std::int32_t* element, const std::int32_t* textLine,
                                       double* extent, double* spacing,
                                       std::int32_t* status) KOR_ENTRY {
  *status = 0;
  std::int32_t kind = 0, item = 0;
  const std::int32_t index[2] = {1, *textLine};
  const std::int32_t two = 2;
  if (!readItem(element, "LTYELM", kInteger, textLine, &kind, status) ||
      calleeFailed(tcbrue(element, "LREELM", &kInteger, &two, index, &item, status, 6), status))
    return failAt(status, kChain, kRead);
  return measureBlank(element, item, classOfKind(kind), extent, spacing, status);
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcgex6(const std::int32_t* element, const std::int32_t* item,
                                       const std::int32_t* itemClass, double* extent,
                                       double* spacing, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  // The item and class come straight from the caller and no element is looked up; measureBlank
  // checks the class but not the item number.
  return measureBlank(element, *item, *itemClass, extent, spacing, status);
} KOR_ENTRY_END
