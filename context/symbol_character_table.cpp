// Characters of the drafting symbols in the symbol font. Numbers that are
// not listed are no symbol. Symbol 41 has no character of its own: it gives
// the byte 0x00.
#include "context/symbol_tables.h"

namespace kor::ctx {

constexpr std::array<SymbolCharacter, kSymbolCount> symbolCharacterTable = {{
    {1, 'd'},
    {2, 'k'},
    {3, 'c'},
    {4, 'n'},
    {5, 'g'},
    {6, 'o'},
    {10, 'a'},
    {11, 'f'},
    {12, 't'},
    {13, 'j'},
    {14, 'r'},
    {15, 'i'},
    {20, 'w'},
    {21, 'h'},
    {30, 'm'},
    {31, 'l'},
    {32, 's'},
    {33, 'p'},
    {34, 'y'},
    {35, 'z'},
    {40, 0xF5},
    {41, 0x00},
    {50, '-'},
}};

}  // namespace kor::ctx
