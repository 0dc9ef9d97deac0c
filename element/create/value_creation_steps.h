// The steps of a value's creation that tell their caller more than the
// exported entries do.
#pragma once

#include <cstdint>

namespace kor::element {

// The shared body of tcgias: the prefix or suffix and the user's texts of
// REPRESENTATION of value VALUENUMBER. On failure (result 1) FAILEDNUMBER
// receives the error number the body failed with (136: a prefix or suffix
// that could not be made, after which the value's creation goes on), else 0.
std::int32_t associatedTexts(const std::int32_t* element, std::int32_t valueNumber,
                             std::int32_t representation, std::int32_t* failedNumber,
                             std::int32_t* status);

}  // namespace kor::element
