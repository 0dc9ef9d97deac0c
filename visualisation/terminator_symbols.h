// The library's own C++ interface of the terminator symbols: the kept state
// that every run resets. The C interface is in visualisation/visualisation.h.
#pragma once

#include <cstdint>

namespace kor::vis {
// Resets what the symbol steps keep from an earlier run (the note kinds of
// the renumbering); called by every start.
void startTerminatorSymbols();
}  // namespace kor::vis
