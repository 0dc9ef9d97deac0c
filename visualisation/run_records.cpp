// The records of one visualisation run and the sub-table descriptors of the
// work store.
#include <cstring>

#include "visualisation/visualisation_run.h"

namespace kor::vis {

RunScalars& runScalars() {
  static RunScalars scalars;
  return scalars;
}

WorkStore& workStore() {
  static WorkStore store;
  return store;
}

OutputArea& outputArea() {
  static OutputArea area;
  return area;
}

// Descriptor d occupies words 3252 + 4 (d - 1) to 3255 + 4 (d - 1): the count,
// the 64-bit start over two words, the handle.
Descriptor descriptor(std::int32_t d) {
  const std::int32_t* w = workStore().at(kDescriptorsWord + 4 * (d - 1));
  Descriptor out{};
  out.count = w[0];
  std::memcpy(&out.start, w + 1, sizeof out.start);
  out.handle = w[3];
  return out;
}

void setDescriptor(std::int32_t d, const Descriptor& value) {
  std::int32_t* w = workStore().at(kDescriptorsWord + 4 * (d - 1));
  w[0] = value.count;
  std::memcpy(w + 1, &value.start, sizeof value.start);
  w[3] = value.handle;
}

}  // namespace kor::vis
