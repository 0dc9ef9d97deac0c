// Separator characters by code.
#include "context/symbol_tables.h"

namespace kor::ctx {

// Gives the byte for a one-based separator code, stored at index code - 1: code 5, the double
// quote, is at index 4.
constexpr std::array<std::uint8_t, kSeparatorCount> separatorTable = {
    '/',   // 1
    ':',   // 2
    '(',   // 3
    ')',   // 4
    '"',   // 5
    ',',   // 6
    '<',   // 7
    '>',   // 8
    0xA4,  // 9
    '*',   // 10
    '.',   // 11
    ';',   // 12
    '+',   // 13
    '{',   // 14
    '}',   // 15
    '-',   // 16
    '_',   // 17
    ' ',   // 18
};

}  // namespace kor::ctx
