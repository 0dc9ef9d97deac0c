// Storage of the open annotation's block-offset map and header state.
#include "context/open_annotation.h"

#include "host/syrcom.h"

namespace kor::ctx {

BlockOffsetMap& blockOffsetMap() {
  static BlockOffsetMap map;
  return map;
}

AnnotationHeaderState& headerState() {
  static AnnotationHeaderState state;
  return state;
}

}  // namespace kor::ctx
