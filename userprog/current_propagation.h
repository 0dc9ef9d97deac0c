// The rules that carry a current-state parameter written by name into the
// per-annotation-type arrays that depend on it.
#pragma once

#include <cstdint>

namespace kor::userprog {

// Writes the dependents of CODE after VALUES (the caller's, packed) were
// written. 0 done (also for a code without dependents), 1 with STATUS the
// failed engine call's.
std::int32_t propagateCurrent(std::int32_t code, const void* values, std::int32_t* status);

}  // namespace kor::userprog
