// A distance dimension made through the element interface, as the end-to-end
// visualisation tests draw it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "bridge/bridge.h"
#include "element/create/element_create.h"
#include "tests/element/label_fixture.h"

namespace kor::test {

// A distance dimension from (0, 0) to (LENGTH, 0) whose two extension lines
// start at their stored points (0, -10) and (LENGTH, -10), its value LENGTH
// alone (the tolerances as the current set asks).
inline std::int32_t distanceDimension(double length) {
  std::int32_t type[3] = {1, 1, 1};
  const std::int32_t representation = 1, geometryKind = 1, pair[2] = {1, 2};
  const double points[6] = {0, 0, length, 0, length / 2, 0};
  const double triples[12] = {0, -10, 0, -10, 0, -10, length, -10, length, -10, length, -10};
  const std::int32_t choice[3] = {1, 1, 1}, words[2] = {1, 2}, kindPairs[4] = {1, 1, 1, 1};
  const std::int32_t curveLength = 0, shape = 1, lineCount = 2, measuring = 1, valueCount = 1;
  const std::int32_t version = 62140;
  const double writerWord = 0;
  std::int32_t e = -1, status = 0;
  EXPECT_EQ(tcgcot(type, &representation, &geometryKind, pair, points, &curveLength, nullptr, nullptr, &shape,
                   &writerWord, &lineCount, words, triples, choice, kindPairs, &measuring, &valueCount, &length,
                   &version, &e, &status),
            0)
      << kortest::messageText();
  return e;
}

// The same, its model and standard prepared for drawing (v2sco1).
inline std::int32_t preparedDistanceDimension(double length) {
  const std::int32_t e = distanceDimension(length);
  std::int32_t subtype = 0, word = 0, ready = 0;
  v2sco1(&e, nullptr, nullptr, &subtype, &word, &ready);
  EXPECT_EQ(ready, 1) << kortest::messageText();
  return e;
}

}  // namespace kor::test
