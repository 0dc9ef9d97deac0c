// The library's own C++ interface of current-state element: the state and
// helpers that the folder's routines share. The C interface is in
// paramaccess/paramaccess.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "paramaccess/paramaccess.h"

namespace kor {

inline constexpr std::int32_t kCurrentStateType = 202;
inline constexpr std::int32_t kCurrentStateSubtype = 2;
inline constexpr std::int32_t kCurrentStateWords = 298;
inline constexpr std::int32_t kStandardItemWords = 782;

// The kept current-state element when it still is a 202/2 element; else the
// element searched (tcbaec), whose number is then kept. 0 when none exists.
std::int32_t currentStateElement();
// Forgets the kept current-state element, so that the next access searches
// the current set again (after the model or its standard context changed:
// a kept number belongs to the model that was current).
void forgetCurrentStateElement();
// The element's item of data code CODE when the host hands it out whole:
// its first byte in `data`, null when it is missing, at address 0, shorter
// than WORDS or outside `data`. ITEMWORDS receives the host's length.
unsigned char* currentStateItem(std::int32_t element, std::int32_t code, std::int32_t words,
                                std::int32_t* itemWords);

}  // namespace kor
