// The output primitive list read back through the accessors as a host
// reads it: counts, keys, runs, the basic words and the characters of an
// item, each output preset so that an accessor that writes nothing shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "visualisation/visualisation.h"

namespace kor::test::readout {

inline std::int32_t count(std::int32_t kind) {
  std::int32_t n = -1;
  tcvcod(&kind, &n);
  return n;
}
inline std::int32_t key(std::int32_t kind, std::int32_t item) {
  std::int32_t k = -7;
  tcvcoj(&kind, &item, &k);
  return k;
}
inline std::vector<double> runValues(std::int32_t kind, std::int32_t item, std::int32_t run) {
  double v[64];
  std::int32_t n = -1;
  tcvcoi(&kind, &item, &run, &n, v);
  return n < 0 ? std::vector<double>{} : std::vector<double>(v, v + n);
}
struct RunInfo {
  std::int32_t code = -1, count = -1;
};
inline RunInfo runInfo(std::int32_t kind, std::int32_t item, std::int32_t run) {
  RunInfo r;
  tcvcog(&kind, &item, &run, &r.code, &r.count);
  return r;
}
inline std::int32_t runCount(std::int32_t kind, std::int32_t item) {
  std::int32_t n = -1;
  tcvcoh(&kind, &item, &n);
  return n;
}
struct Basic {
  float width = -1;
  std::int32_t word = -1, f1 = 2, f2 = -1, f3 = 1, colour = -1;
};
inline Basic basic(std::int32_t kind, std::int32_t item) {
  Basic b;
  tcvcob(&kind, &item, &b.width, &b.word, &b.f1, &b.f2, &b.f3, &b.colour);
  return b;
}
inline std::string characters(std::int32_t text, std::string* font = nullptr) {
  char f[8] = {}, c[64] = {};
  std::int32_t n = -1;
  tcvcof(&text, f, &n, c, sizeof f, sizeof c);
  if (font) *font = std::string(f, 8);
  return n < 0 ? "<none>" : std::string(c, static_cast<std::size_t>(n));
}

}  // namespace kor::test::readout
