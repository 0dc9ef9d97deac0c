// The library's own C++ interface of the terminator symbols: the kept state
// that every run resets and the note point renumbering that the note path
// supplies. The C interface is in visualisation/visualisation.h.
#pragma once

#include <cstdint>

namespace kor::vis {
// Resets what the symbol steps keep from an earlier run (the note kinds of
// the renumbering); called by every start.
void startTerminatorSymbols();
}  // namespace kor::vis

namespace kor::vis::pending {
// Renumbers COUNT note frame point numbers in place for MODE, FLIP, KIND
// and (box numbering) the box count in place of the kind's count; answers 1
// on failure. Until the note path's numbering is built the numbers stay.
using NoteNumbering = std::int32_t (*)(std::int32_t mode, std::int32_t flip, std::int32_t kind,
                                       std::int32_t count, std::int32_t* numbers);
extern NoteNumbering noteNumbering;
extern NoteNumbering boxNumbering;
// The box count of frame line LINE of a GDT frame. Until the element
// interface's box reader serves here, 0 boxes.
using BoxCount = std::int32_t (*)(const std::int32_t* element, std::int32_t line, std::int32_t* count,
                                  std::int32_t* status);
extern BoxCount boxCount;
}  // namespace kor::vis::pending
