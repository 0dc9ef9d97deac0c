// Whole-array reads and writes of an element's 32-bit fields by L-name for
// the element interface's routines: a short delivery is a failure too.
#pragma once

#include <cstdint>

#include "element/create/failure_chain.h"
#include "paramaccess/paramaccess.h"

namespace kor::element {

// COUNT values of NAME (records 1..COUNT, or the field's fixed values) into
// OUT as 32-bit integers; false when the access fails or delivers fewer.
// Nothing is read for a count of 0 or below.
inline bool readElementIntegers(const std::int32_t* element, const char* name, std::int32_t count,
                                std::int32_t* out, std::int32_t* status) {
  if (count <= 0) return true;
  const std::int32_t type = 4;
  std::int32_t delivered = 0;
  if (calleeFailed(tcbrte(element, name, &type, &count, out, &delivered, status, 6), *status))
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
  return !calleeFailed(tcbmte(element, name, &type, &count, values, &written, status, 6), *status);
}

}  // namespace kor::element
