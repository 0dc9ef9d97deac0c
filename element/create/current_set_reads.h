// Reads of the current set held in memory (selector 2) for the element
// interface's routines: the answers go to the work record's declared-count
// and answer words.
#pragma once

#include <cstdint>

#include "element/create/annotation_work_record.h"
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
