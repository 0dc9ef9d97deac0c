// The rules that carry a current-state parameter written by name into the
// per-annotation-type arrays that depend on it.
#pragma once

#include <cstdint>

namespace kor::userprog {

// Writes the dependents of CODE after VALUES (the caller's, packed) were
// written. 0 done (also for a code without dependents), 1 with STATUS the
// failed engine call's.
std::int32_t propagateCurrent(std::int32_t code, const void* values, std::int32_t* status);

// What the propagation and the slant and spacing check take from a graphic
// description: the character height (a3), the slant angle (a5), the spacing
// (a6) and the slant and spacing flags (a11, a12).
struct GraphicFields {
  double height = 0, slant = 0, spacing = 0;
  std::int32_t slantFlag = 0, spacingFlag = 0;
};
// The graphic description NAME (16 characters) read; 0 done, 1 with the
// reader's STATUS.
std::int32_t readGraphicFields(char* name, GraphicFields& fields, std::int32_t* status);

}  // namespace kor::userprog
