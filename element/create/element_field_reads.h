// One-access reads and writes of an element's fields by name for the
// element interface's routines: true when the access succeeded (its result
// 0 and the status word left at 0).
#pragma once

#include <cstddef>
#include <cstdint>

#include "element/create/failure_chain.h"
#include "paramaccess/paramaccess.h"

namespace kor::element {

// One 32-bit value of an element-level field (a header field, a count).
inline bool readElementInteger(const std::int32_t* element, const char* name,
                               std::int32_t* value, std::int32_t* status) {
  const std::int32_t type = 4, one = 1;
  std::int32_t delivered = 0;
  return !calleeFailed(tcbrte(element, name, &type, &one, value, &delivered, status, 6), *status);
}

// Field NAME of value TYPE at the COUNT indexes INDEX (an item number, or a
// member and its element).
inline bool readItemField(const std::int32_t* element, const char* name, std::int32_t type,
                          std::int32_t count, const std::int32_t* index, void* value,
                          std::int32_t* status) {
  return !calleeFailed(tcbrue(element, name, &type, &count, index, value, status, 6), *status);
}
inline bool writeItemField(const std::int32_t* element, const char* name, std::int32_t type,
                           std::int32_t count, const std::int32_t* index, const void* value,
                           std::int32_t* status) {
  return !calleeFailed(tcbmue(element, name, &type, &count, index, value, status, 6), *status);
}

}  // namespace kor::element
