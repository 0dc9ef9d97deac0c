// Storage of the open annotation's block-offset map and header state.
#include "context/open_annotation.h"

namespace kor::ctx::detail {

constinit BlockOffsetMap gBlockOffsetMap;
constinit AnnotationHeaderState gHeaderState;

}  // namespace kor::ctx::detail
