// Reads and writes of the current set held in memory (selector 2) for the element
// interface's routines: the answers go to the work record's declared-count
// and answer words.
#pragma once

#include <cstdint>

#include "element/create/annotation_work_record.h"
#include "element/create/failure_chain.h"
#include "paramaccess/paramaccess.h"

namespace kor::element {

// COUNT values of NAME of value type TYPE into VALUES; the reader's result.
inline std::int32_t readCurrentSet(const char* name, std::int32_t type, std::int32_t count,
                                   void* values, std::int32_t* status) {
  AnnotationWorkRecord& record = annotationWorkRecord();
  const std::int32_t mode = 2;
  return tcbrtu(&mode, name, &type, &count, values, &record.declaredCount, &record.answerWord,
                status, 6);
}

}  // namespace kor::element

namespace kor::element {

// Writes one value of NAME of value type TYPE into the current set held in
// memory, at the occurrence the indices give (one index, or first and
// second index); true when the write succeeded.
inline bool writeCurrentSet(const char* name, std::int32_t type, std::int32_t first,
                            std::int32_t second, const void* value, std::int32_t* status) {
  const std::int32_t mode = 2;
  const std::int32_t indices[2] = {first, second};
  const std::int32_t count = second == 0 ? 1 : 2;
  return !calleeFailed(tcbmuu(&mode, name, &type, &count, indices, value, status, 6), status);
}

}  // namespace kor::element
