// Pieces of the label pass-2 tests: text-line element records and text
// records laid byte by byte, and groups added to the label group table.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/bytes.h"
#include "context/open_annotation.h"
#include "context/open_blocks.h"
#include "host/fixture.h"
#include "label/label_group_table.h"
#include "tests/label/label_fixture.h"

namespace kortest::label {

// TXCTBLOC with records given byte by byte (each a multiple of 4 long).
inline void layRecords(const std::vector<std::vector<unsigned char>>& records) {
  namespace fx = host::fixture;
  std::vector<unsigned char> block(8, 0);
  kor::put<std::int16_t>(block.data(), 2, static_cast<std::int16_t>(records.size()));
  std::vector<std::size_t> at;
  for (const auto& r : records) {
    at.push_back(block.size());
    block.insert(block.end(), r.begin(), r.end());
  }
  const std::int32_t e = fx::createElement(98, 1);
  fx::putItem(e, 166, block.data(), block.size());
  kor::ctx::BlockOffsetMap& map = kor::ctx::blockOffsetMap();
  map.txct = kor::ctx::DataPosition::ofBase(fx::itemBase(e, 166));
  map.txctBytes = static_cast<std::int64_t>(block.size());
  map.textLineCount = static_cast<std::int32_t>(records.size());
  for (std::size_t k = 0; k < records.size(); ++k) {
    map.textLineRecord[k] = map.txct.byte + static_cast<std::int64_t>(at[k]);
    map.textLineRecordBytes[k] = static_cast<std::int64_t>(records[k].size());
  }
  kor::ctx::openBlocks().txct = true;
}

// TEXTBLOC: its header (the real at byte 8) and text records of 28 bytes
// (LECCAR, LECLAR, LNCTXT, LDSCAR) followed by their characters.
struct Text {
  float height = 1, width = 1;
  int graphic = 1;
  std::string chars;
};
inline void layTexts(float headerReal, const std::vector<Text>& texts) {
  std::vector<unsigned char> block(16, 0);
  kor::put<std::int16_t>(block.data(), 2, static_cast<std::int16_t>(texts.size()));
  kor::put<float>(block.data(), 8, headerReal);
  std::vector<std::size_t> at;
  for (const Text& t : texts) {
    at.push_back(block.size());
    block.resize(block.size() + (28 + t.chars.size() + 3) / 4 * 4, 0);
    unsigned char* r = block.data() + at.back();
    kor::put<float>(r, 0, t.height);
    kor::put<float>(r, 4, t.width);
    kor::put<std::int16_t>(r, 8, static_cast<std::int16_t>(t.chars.size()));
    kor::put<std::int16_t>(r, 10, static_cast<std::int16_t>(t.graphic));
    kor::put<std::int16_t>(r, 26, static_cast<std::int16_t>(t.chars.size()));
    std::memcpy(r + 28, t.chars.data(), t.chars.size());
  }
  placeTexts(block, at);
}

inline void group(int kind, int component, int first, int second, const std::string& text = "", int slots = 0,
           bool secondValue = false) {
  kor::label::NewGroup g;
  g.kind = static_cast<std::int16_t>(kind);
  g.component = static_cast<std::int16_t>(component);
  g.firstRef = static_cast<std::int16_t>(first);
  g.secondRef = static_cast<std::int16_t>(second);
  g.textLength = static_cast<std::int16_t>(text.size());
  g.memberSlots = static_cast<std::int16_t>(slots);
  g.secondValue = secondValue ? 255 : 0;
  ASSERT_NE(kor::label::createGroup(g, text), 0);
}

}  // namespace kortest::label
