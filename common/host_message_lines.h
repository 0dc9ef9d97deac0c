// The five lines of the host message that stands for any failure of the
// text and dimension software (host message 5792), shared by the
// program-wide translator and the element interface's family translator.
#pragma once

#include <cstddef>
#include <string_view>

namespace kor {

inline constexpr std::size_t kHostMessageLineLength = 80;
inline constexpr int kSoftwareFailureLineCount = 5;

inline constexpr std::string_view kSoftwareFailureLines[kSoftwareFailureLineCount] = {
    "ERROR IN TEXT OR DIMENSION SOFTWARE.",
    "THIS ERROR MAY HAVE BEEN CAUSED BY IMPOSSIBLE GEOMETRICAL CONDITIONS",
    "OR BY MODEL ACCESS FAILURE.",
    "PLEASE CONTACT YOUR LOCAL SUPPORT.",
    "",
};

}  // namespace kor
