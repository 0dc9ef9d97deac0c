// Named-field reads and writes shared by the attachment-line routines: each
// answers true when the call succeeded (result 0 and a status word of 0).
#pragma once

#include <cstdint>

#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "paramaccess/paramaccess.h"

namespace kor::element::attachment {

inline constexpr std::int32_t kInteger = 4;
inline constexpr std::int32_t kReal = 8;
// A dimension has at most two attachment lines.
inline constexpr std::int32_t kDimensionLines = 2;

// Values 1..COUNT of field NAME into BUF; DELIVERED (when given) the number
// delivered.
inline bool readField(const std::int32_t* element, const char* name, std::int32_t type,
                      std::int32_t count, void* buf, std::int32_t* status,
                      std::int32_t* delivered = nullptr) {
  std::int32_t got = 0;
  const bool ok = !calleeFailed(tcbrte(element, name, &type, &count, buf, &got, status, 6), status);
  if (delivered != nullptr) *delivered = got;
  return ok;
}

// Occurrence INDEX (one index) of field NAME into BUF.
inline bool readOccurrence(const std::int32_t* element, const char* name, std::int32_t type,
                           std::int32_t index, void* buf, std::int32_t* status) {
  const std::int32_t one = 1;
  return !calleeFailed(tcbrue(element, name, &type, &one, &index, buf, status, 6), status);
}

inline bool writeField(const std::int32_t* element, const char* name, std::int32_t type,
                       std::int32_t count, const void* buf, std::int32_t* status) {
  std::int32_t nout = 0;
  return !calleeFailed(tcbmte(element, name, &type, &count, buf, &nout, status, 6), status);
}

// Writes one value addressed by INDICES (innermost first).
inline bool writeOccurrence(const std::int32_t* element, const char* name, std::int32_t type,
                            std::int32_t nbdim, const std::int32_t* indices, const void* buf,
                            std::int32_t* status) {
  return !calleeFailed(tcbmue(element, name, &type, &nbdim, indices, buf, status, 6), status);
}

// The element-class guard with wanted class WANTED.
inline bool classIs(const std::int32_t* element, std::int32_t wanted, std::int32_t* status) {
  std::int32_t found = 0;
  return !calleeFailed(tcgict(element, &wanted, &found, status), status);
}

}  // namespace kor::element::attachment
