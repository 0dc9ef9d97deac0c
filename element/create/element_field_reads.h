// Reads and writes of an element's fields by name for the element
// interface's routines: true when the access succeeded (its result 0 and
// the status word left at 0; a whole-array read also delivering all).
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
  return !calleeFailed(tcbrte(element, name, &type, &one, value, &delivered, status, 6), status);
}

// Field NAME of value TYPE at the COUNT indexes INDEX (an item number, or a
// member and its element).
inline bool readItemField(const std::int32_t* element, const char* name, std::int32_t type,
                          std::int32_t count, const std::int32_t* index, void* value,
                          std::int32_t* status) {
  return !calleeFailed(tcbrue(element, name, &type, &count, index, value, status, 6), status);
}
inline bool writeItemField(const std::int32_t* element, const char* name, std::int32_t type,
                           std::int32_t count, const std::int32_t* index, const void* value,
                           std::int32_t* status) {
  return !calleeFailed(tcbmue(element, name, &type, &count, index, value, status, 6), status);
}

// COUNT values of NAME (records 1..COUNT, or the field's fixed values) into
// OUT as 32-bit integers; false when the access fails or delivers fewer.
// Nothing is read for a count of 0 or below.
inline bool readElementIntegers(const std::int32_t* element, const char* name, std::int32_t count,
                                std::int32_t* out, std::int32_t* status) {
  if (count <= 0) return true;
  const std::int32_t type = 4;
  std::int32_t delivered = 0;
  if (calleeFailed(tcbrte(element, name, &type, &count, out, &delivered, status, 6), status))
    return false;
  return delivered >= count;
}

// COUNT 32-bit values of VALUES into NAME's records 1..COUNT; false when the
// write fails.
inline bool writeElementIntegers(const std::int32_t* element, const char* name, std::int32_t count,
                                 const std::int32_t* values, std::int32_t* status) {
  if (count <= 0) return true;
  const std::int32_t type = 4;
  std::int32_t written = 0;
  return !calleeFailed(tcbmte(element, name, &type, &count, values, &written, status, 6), status);
}

}  // namespace kor::element
