// Cosine and sine of an angle with the last answer kept, for callers that
// meet the same angle again and again (the baseline and up angles of text
// boxes, the slants of a label's pieces). The answer is std::cos and
// std::sin of the angle bit for bit; an angle of +0 is known from the start.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

namespace kor {

struct KeptTurn {
  std::uint64_t bits = 0;
  double cosine = 1, sine = 0;  // of +0

  void of(double angle, double& c, double& s) {
    std::uint64_t b;
    std::memcpy(&b, &angle, sizeof b);
    if (b != bits) {
      bits = b;
      cosine = std::cos(angle);
      sine = std::sin(angle);
    }
    c = cosine;
    s = sine;
  }
};

}  // namespace kor
