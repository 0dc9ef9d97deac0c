// Element interface, creation and structure: the program-wide records and
// entries of the element interface.
#pragma once

#include <cstdint>

// Each behaviour below has its own section; keep additions inside it.

// ==== Annotation work record ===============================================
//
// The element interface's program-wide work record of the annotation in
// hand. Opening an annotation copies its header code (LVMECA, HEADBLOC byte
// 8) into `headerCode`; the annotation geometry and the label composition
// read it. Further fields of the element interface join this record.

namespace kor::element {

struct AnnotationWorkRecord {
  std::int32_t headerCode = 0;
};

AnnotationWorkRecord& annotationWorkRecord();

}  // namespace kor::element
