// The fixed-array-or-work-area holder.
#include "common/work_area.h"

#include <cstdint>

#include "host/syrend.h"

namespace kor {

WorkArea::WorkArea(void* fixed, std::int32_t fixedCount, std::int32_t kind, void* base)
    : fixed_(fixed), base_(base != nullptr ? base : fixed), fixedCount_(fixedCount), kind_(kind) {}

std::size_t WorkArea::unitOf(std::int32_t kind) {
  switch (kind) {
    case 1: return 2;
    case kWords32: return 4;
    case kWords64: return 8;
    default: return kind < 0 ? static_cast<std::size_t>(-static_cast<std::int64_t>(kind)) : 1;
  }
}

bool WorkArea::reserveArea(std::int32_t count) {
  release();
  if (count < 0) return false;
  if (count <= fixedCount_) {
    at_ = fixed_;
    capacity_ = fixedCount_;
    index_ = 1;
    return true;
  }
  std::int64_t index = 0;
  std::int32_t handle = 0;
  // The index may be 0 or negative: an area may lie below the base.
  if (altes(base_, &kind_, &count, &index, &handle) != 0 || handle == 0) {
    at_ = nullptr;
    capacity_ = 0;
    return false;
  }
  handle_ = handle;
  index_ = index;
  capacity_ = count;
  const std::int64_t address =
      iaddr(base_) + (index - 1) * static_cast<std::int64_t>(unitOf(kind_));
  at_ = reinterpret_cast<void*>(static_cast<std::intptr_t>(address));
  return true;
}

std::int32_t WorkArea::detach() {
  const std::int32_t handle = handle_;
  handle_ = 0;
  at_ = nullptr;
  capacity_ = 0;
  index_ = 1;
  return handle;
}

void WorkArea::release() {
  if (handle_ != 0) {
    detes(&handle_);
    handle_ = 0;
  }
  at_ = nullptr;
  capacity_ = 0;
  index_ = 1;
}

}  // namespace kor
