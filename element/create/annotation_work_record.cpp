// Storage of the element interface's annotation work record.
#include "element/create/annotation_work_record.h"
#include "element/create/element_create.h"

namespace kor::element {

AnnotationWorkRecord& annotationWorkRecord() {
  static AnnotationWorkRecord record;
  return record;
}

}  // namespace kor::element
