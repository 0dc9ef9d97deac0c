// The whole current set held in memory (the saved current-state and
// standard images), compared whole by the take-over tests.
#pragma once

#include <cstring>
#include <iterator>
#include <vector>

#include "context/parameter_set.h"

namespace kortest {

struct CurrentSetImage {
  std::vector<unsigned char> state, standard;
  bool operator==(const CurrentSetImage&) const = default;
};

inline CurrentSetImage currentSetImage() {
  const auto& s = kor::ctx::savedCurrentStateImage();
  const auto& t = kor::ctx::savedStandardImage();
  return {std::vector<unsigned char>(std::begin(s.record), std::end(s.record)),
          std::vector<unsigned char>(std::begin(t.record), std::end(t.record))};
}

// Puts IMAGE back as the current set.
inline void putBackCurrentSet(const CurrentSetImage& image) {
  std::memcpy(kor::ctx::savedCurrentStateImage().record, image.state.data(), image.state.size());
  std::memcpy(kor::ctx::savedStandardImage().record, image.standard.data(), image.standard.size());
}

}  // namespace kortest
