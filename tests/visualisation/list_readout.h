// The output primitive list read back through the accessors as a host
// reads it: counts, keys, runs, the basic words and the characters of an
// item, each output preset so that an accessor that writes nothing shows.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "visualisation/list_reading.h"
#include "visualisation/output_list.h"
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
// The text geometry that tcvcoz hands out.
struct TextGeometry {
  float anchor[2] = {-1, -1}, height = -1, angle = -1, m1 = -1, m2 = -1, slant = -1;
  std::int32_t w1 = -1, w2 = -1, kind = -1, w3 = -1;
};
inline TextGeometry textGeometry(std::int32_t text) {
  TextGeometry g;
  tcvcoz(&text, g.anchor, &g.height, &g.w1, &g.w2, &g.kind, &g.w3, &g.angle, &g.m1, &g.m2, &g.slant);
  return g;
}

// The eleven sub-tables hold SIZES words and follow each other from 0.
inline void expectSubTables(const std::int32_t (&sizes)[11]) {
  const kor::vis::OutputArea& area = kor::vis::outputArea();
  std::int64_t at = 0;
  for (int t = 0; t < 11; ++t) {
    SCOPED_TRACE("sub-table " + std::to_string(t + 1));
    EXPECT_EQ(area.counts[t], sizes[t]);
    EXPECT_EQ(area.positions[t], at);
    at += sizes[t];
  }
}

// Text record TEXT: its sixteen integer words, the font name (words 17-18)
// and its twelve reals (words 19 to 42), read where the list keeps them.
inline void expectTextRecord(std::int32_t text, const std::int32_t (&head)[16], const char* fontName,
                             const double (&reals)[12]) {
  const std::int32_t* r = kor::vis::textRecord(text);
  for (int w = 0; w < 16; ++w) EXPECT_EQ(r[w], head[w]) << "word " << w + 1;
  EXPECT_EQ(std::memcmp(r + 16, fontName, 8), 0);
  for (int k = 0; k < 12; ++k)
    EXPECT_NEAR(kor::vis::realAt(r + 18 + 2 * k), reals[k], 1e-12) << "words " << 19 + 2 * k;
}

}  // namespace kor::test::readout
