// The library's own C++ interface of the terminator symbols: the kept state
// that every run resets. The C interface is in visualisation/visualisation.h.
#pragma once

#include <cstdint>

namespace kor::vis {
// The leader table (descriptor 17, 20 words per leader) and the outline
// records of the terminator symbols (descriptor 19, 36 words each), which
// the symbol steps write and the crowded line and the list assembly read.
inline constexpr std::int32_t kLeaderDescriptor = 17;
inline constexpr std::int32_t kLeaderWords = 20;
inline constexpr std::int32_t kSymbolDescriptor = 19;
inline constexpr std::int32_t kSymbolWords = 36;

// Resets what the symbol steps keep from an earlier run (the note kinds of
// the renumbering); called by every start.
void startTerminatorSymbols();
}  // namespace kor::vis
