// Storage for a table that usually fits a fixed array of the caller and
// sometimes outgrows it: the fixed array while the table fits, else a host
// work area (altes) taken relative to a base array, given back when the
// holder goes out of scope, so every exit of the routine gives it back.
//
// Use:
//   static std::int32_t fixed[128];
//   kor::WorkArea table(fixed, 128, kor::WorkArea::kWords32);
//   if (!table.reserve(n)) return fail(...);          // host refused the area
//   std::int32_t* entries = table.as<std::int32_t>();  // n entries
//
// The area is reached by integer address, as the host defines it: element i
// (from 1) lies i + index - 1 elements past the base, index being what
// altes answered, so its first element is at iaddr(base) + (index - 1) * unit.
// While the fixed array serves, index() is 1 and handle() is 0.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kor {

class WorkArea {
 public:
  // Element kinds of the host's work areas.
  static constexpr std::int32_t kBytes = 0;
  static constexpr std::int32_t kWords32 = 2;
  static constexpr std::int32_t kWords64 = 3;

  // FIXED holds FIXEDCOUNT elements of KIND (it may be null with a count of
  // 0: every table then takes a work area). The work area is taken relative
  // to BASE, or to FIXED when BASE is null.
  WorkArea(void* fixed, std::int32_t fixedCount, std::int32_t kind, void* base = nullptr);
  WorkArea(const WorkArea&) = delete;
  WorkArea& operator=(const WorkArea&) = delete;
  ~WorkArea() { release(); }

  // Room for COUNT elements: the fixed array when COUNT is not above its
  // count, else a fresh work area of COUNT elements (an area held before is
  // given back first; contents are not carried over). False, with nothing
  // held, for a negative count or when the host gives no area.
  bool reserve(std::int32_t count) {
    // The usual case, inline: no area held, and the fixed array serves.
    if (handle_ == 0 && count >= 0 && count <= fixedCount_) {
      at_ = fixed_;
      capacity_ = fixedCount_;
      index_ = 1;
      return true;
    }
    return reserveArea(count);
  }
  // Gives the work area back now (nothing when none is held).
  void release();
  // Hands the work area held over to the caller, who gives it back with
  // detes(handle) later; this holder then holds nothing. Answers the
  // handle (0 when the fixed array served).
  std::int32_t detach();

  void* data() const { return at_; }
  template <class T>
  T* as() const {
    return static_cast<T*>(at_);
  }
  // Elements the current storage holds.
  std::int32_t capacity() const { return capacity_; }
  // Position of the storage counted in elements from the base, from 1 (0 or
  // negative for an area that lies below the base).
  std::int64_t index() const { return index_; }
  // Handle of the work area held; 0 when the fixed array serves.
  std::int32_t handle() const { return handle_; }
  bool holdsArea() const { return handle_ != 0; }
  // Bytes of one element of the kind.
  static std::size_t unitOf(std::int32_t kind);

 private:
  // reserve when an area is held or the fixed array is too small.
  bool reserveArea(std::int32_t count);

  void* fixed_;
  void* base_;
  std::int32_t fixedCount_;
  std::int32_t kind_;
  void* at_ = nullptr;
  std::int32_t capacity_ = 0;
  std::int64_t index_ = 1;
  std::int32_t handle_ = 0;
};

}  // namespace kor
