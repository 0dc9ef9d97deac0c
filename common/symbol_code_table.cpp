// The symbol table of the symbol fonts: Unicode characters and their symbol
// codes. Characters U+0020 to U+005A, U+005C, U+005F and U+0060 are their own
// code and are not listed; a character found nowhere gives "_" (95).
#include "common/DrwFontServices.h"

namespace {

using kor::fonts::SymbolMapping;

constexpr SymbolMapping kSymbols[] = {
    {0x005B, 123}, {0x005D, 125}, {0x007C, 124}, {0x00A2, 213}, {0x00A4, 169},
    {0x00A6, 203}, {0x00AC, 126}, {0x00B0, 239}, {0x00B1, 240}, {0x00B5, 253},
    {0x00B7, 254}, {0x00D7, 164}, {0x2104, 235}, {0x2126, 249}, {0x2197, 104},
    {0x21A7, 243}, {0x2206, 190}, {0x2220, 97},  {0x2225, 102}, {0x2228, 186},
    {0x2264, 247}, {0x2265, 248}, {0x22A5, 116}, {0x2300, 245}, {0x2312, 107},
    {0x2313, 100}, {0x2316, 106}, {0x2322, 113}, {0x232D, 103}, {0x232F, 105},
    {0x2330, 119}, {0x2332, 117}, {0x2333, 118}, {0x2334, 242}, {0x2335, 252},
    {0x2336, 197}, {0x233E, 114}, {0x2349, 193}, {0x234B, 166}, {0x24BA, 127},
    {0x24BB, 121}, {0x24C1, 108}, {0x24C2, 109}, {0x24C5, 112}, {0x24C8, 115},
    {0x24C9, 122}, {0x2500, 110}, {0x253C, 163}, {0x253E, 160}, {0x25A1, 98},
    {0x25B3, 171}, {0x25BB, 120}, {0x25BD, 173}, {0x25C7, 165}, {0x25CB, 111},
    {0x25EF, 101}, {0x2621, 167}, {0x2733, 170}, {0xF000, 99},  {0xF001, 177},
    {0xF003, 162}, {0xF005, 161}, {0xF008, 168}, {0xF009, 174}, {0xF00A, 175},
    {0xF010, 180}, {0xF020, 178}, {0xF021, 179}, {0xF022, 181}, {0xF023, 182},
    {0xF024, 183}, {0xF025, 184}, {0xF026, 185}, {0xF027, 187}, {0xF028, 188},
    {0xF029, 189}, {0xF02A, 191}, {0xF02B, 192}, {0xF02D, 195}, {0xF02E, 196},
    {0xF02F, 198}, {0xF030, 199}, {0xF031, 200}, {0xF032, 201}, {0xF033, 202},
    {0xF034, 204}, {0xF055, 208}, {0xF056, 209},
};

}  // namespace

std::span<const SymbolMapping> kor::fonts::symbolMappings() { return kSymbols; }

unsigned char UnicarToSymbol(char16_t c) {
  if ((c >= 0x0020 && c <= 0x005A) || c == 0x005C || c == 0x005F || c == 0x0060)
    return static_cast<unsigned char>(c);
  for (const SymbolMapping& m : kSymbols)
    if (m.character == c) return m.code;
  return 95;
}
