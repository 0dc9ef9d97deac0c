// The text graphic-primitive version: its program-wide number, the mapping
// to a primitive level and the scoped setter.
#include "bridge/DraftingPRJTools.h"
#include "bridge/bridge.h"

namespace kor::bridge {

std::int32_t& textGpVersionNumber() {
  static std::int32_t number = 0;
  return number;
}

std::int32_t mapTextGpVersion(std::int32_t version) {
  // The two exact numbers come first: they lie inside the 18000 range.
  if (version == 51803 || version == 51904) return 18300;
  if (version < 51800) return 0;
  if (version < 52000) return 18000;
  if (version < 62100) return 20000;
  return 21000;
}

}  // namespace kor::bridge

OrvTextGpVersionner::OrvTextGpVersionner(int version)
    : kept_(kor::bridge::textGpVersionNumber()) {
  kor::bridge::textGpVersionNumber() = version;
}

OrvTextGpVersionner::~OrvTextGpVersionner() { kor::bridge::textGpVersionNumber() = kept_; }

int OrvTextGpVersionner::GetOrvTextGpVersion() {
  return kor::bridge::mapTextGpVersion(kor::bridge::textGpVersionNumber());
}
