// The host's model context around a user-programming entry: opened with
// the entry's first arguments, closed on every return, a failure's result
// following the host's final status.
#pragma once

#include <cstdint>

#include "host/syrend.h"

namespace kor::userprog {

// Runs BODY (answering 0 or 1) inside the model context; STATUS is cleared
// first. A failure that left STATUS at 0 sets it to FALLBACK, so that the
// host's final status never reads a failure as success.
template <typename Body>
std::int32_t inModelContext(const void* a1, const void* a2, const void* a3, const void* a4,
                            std::int32_t* status, Body body, std::int32_t fallback = 1) {
  giuope(a1, a2, a3, a4);
  *status = 0;
  if (body() == 0) {
    const std::int32_t done = 0;
    giuclo(&done);
    return 0;
  }
  if (*status == 0) *status = fallback;
  const std::int32_t result = (giufin(status) & 1) ? 1 : 0;
  const std::int32_t failure = 1;
  giuclo(&failure);
  return result;
}

}  // namespace kor::userprog
