// The frame of every exported routine. The library's symbols are hidden
// (-fvisibility=hidden); KOR_API gives an exported routine its default
// visibility. KOR_ENTRY makes the routine noexcept and opens a function try
// block; KOR_ENTRY_END closes it and turns any exception that reaches it
// (an allocation failure, above all) into the routine's failure result 1, so
// that no exception ever unwinds into the host's frames. A routine without a
// result closes with KOR_ENTRY_END_VOID and simply returns.
//
//   extern "C" KOR_API std::int32_t tcxxxx(const std::int32_t* a) KOR_ENTRY {
//     ...
//   } KOR_ENTRY_END
//
// Its declaration in the folder's header carries `noexcept`.
#pragma once

#define KOR_API __attribute__((visibility("default")))
#define KOR_ENTRY noexcept try
#define KOR_ENTRY_END                 \
  catch (...) {                       \
    return ::kor::entry::Failed{};    \
  }
#define KOR_ENTRY_END_VOID \
  catch (...) {            \
  }

namespace kor::entry {

// The failure result of a routine, whatever its result type.
struct Failed {
  template <class T>
  constexpr operator T() const {
    return T(1);
  }
};

}  // namespace kor::entry
