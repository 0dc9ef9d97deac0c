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

const unsigned char* dataAt(std::int64_t bytePosition, std::size_t bytes) {
  constexpr std::int64_t kDataBytes = static_cast<std::int64_t>(syrcom::kDataWords) * 8;
  if (bytePosition < 0 || bytePosition > kDataBytes ||
      static_cast<std::int64_t>(bytes) > kDataBytes - bytePosition)
    return nullptr;
  return syrcom::dataBytes() + bytePosition;
}

}  // namespace kor::ctx
