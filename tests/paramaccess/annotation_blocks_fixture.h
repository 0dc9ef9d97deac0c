// An annotation element of the default project's standard 1 with the blocks
// the attribute routines walk, and readers of its stored fields.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "context/context.h"
#include "host/fixture.h"
#include "host/fixture_blocks.h"
#include "tests/paramaccess/current_state_fixture.h"
#include "blockstore/dictionaries.h"
#include "context/parameter_set.h"
#include "context/standards_table.h"
#include "formats/block_model.h"
#include "formats/dictionary_rows.h"

namespace kortest {

// Element `index` of S-parameter NAME in standard record K of the table.
inline double standardValue(int k, std::string_view name, int index = 1) {
  const kor::DictionaryRows rows = kor::sDictionaryFind(name);
  EXPECT_TRUE(rows) << name;
  const int row = rows.first + index - 1;
  const unsigned char* at = kor::ctx::standardRecord(k) + kor::sDictionaryPosition[row - 1] -
                            kor::kStandardPositionBias;
  switch (kor::sDictionaryType[row - 1]) {
    case 1: return at[0];
    case 2: return kor::get<std::int16_t>(at, 0);
    case 5: return kor::get<float>(at, 0);
    default: return kor::get<double>(at, 0);
  }
}

inline std::vector<std::uint8_t> bytesOf(std::int32_t element, std::int32_t code) {
  const std::vector<std::byte> raw = host::fixture::item(element, code);
  std::vector<std::uint8_t> out(raw.size());
  std::memcpy(out.data(), raw.data(), raw.size());
  return out;
}

// A header of standard 1 with the given type code; every switch byte 1.
inline std::vector<std::uint8_t> headerBytes(std::uint8_t typeCode, std::int16_t standard = 1) {
  std::vector<std::uint8_t> h(24, 1);
  kor::put<std::int16_t>(h.data(), 0, standard);
  h[4] = typeCode;
  h[20] = 0;
  return h;
}

// Gives ELEMENT an override block packed from standard 1 under its header,
// so that its style loads.
inline void packOverrides(std::int32_t element) {
  const std::uint64_t empty[3] = {0, 0, 0};
  host::fixture::putItemWords(element, 161, empty);
  std::int32_t status = 0;
  ASSERT_EQ(tcbfil(&element, &status), 0);
  const std::int32_t three = 3;
  std::int64_t address = 0;
  std::vector<unsigned char> record(kor::ctx::standardRecord(1),
                                    kor::ctx::standardRecord(1) + kor::kStandardRecordBytes);
  ASSERT_EQ(tcbica(&three, record.data(), &address, &status), 0);
  ASSERT_EQ(tctcom(&element, &status), 0);
  ASSERT_EQ(status, 0);
}

class AnnotationBlocks : public ::testing::Test {
 protected:
  void SetUp() override {
    host::fixture::reset();
    loadStandards();
  }
  // An annotation of type 37/1 with HEADBLOC, TXCTBLOC and the given blocks.
  std::int32_t annotation(std::uint8_t typeCode,
                          const std::vector<std::pair<std::int32_t, std::vector<std::uint8_t>>>& blocks,
                          const std::vector<std::uint8_t>& text =
                              host::fixture::Block("TXCTBLOC").bytes()) {
    const std::int32_t e = host::fixture::createElement(37, 1);
    const std::vector<std::uint8_t> head = headerBytes(typeCode);
    host::fixture::putItem(e, 160, head.data(), head.size());
    host::fixture::putItem(e, 166, text.data(), text.size());
    for (const auto& [code, b] : blocks) host::fixture::putItem(e, code, b.data(), b.size());
    packOverrides(e);
    return e;
  }
  // The stored value of NAME on PATH in the element's block.
  static double stored(std::int32_t element, std::int32_t code, std::string_view keyword,
                       std::string_view path, std::string_view name, int type) {
    const std::vector<std::uint8_t> bytes = bytesOf(element, code);
    const host::fixture::Block block(keyword, bytes);
    const std::int32_t at = block.offsetOf(path, name);
    EXPECT_GE(at, 0) << name;
    if (at < 0) return -999;
    switch (type) {
      case 1: return bytes[at];
      case 2: return kor::get<std::int16_t>(bytes.data(), at);
      case 4: return kor::get<std::int32_t>(bytes.data(), at);
      case 8: return kor::get<double>(bytes.data(), at);
      default: return kor::get<float>(bytes.data(), at);
    }
  }
  // Saves standard 1 as the current standard, as establishing the current
  // state does.
  static void saveCurrentStandard() {
    const std::int32_t two = 2;
    std::int32_t status = 0;
    std::vector<unsigned char> record(kor::ctx::standardRecord(1),
                                      kor::ctx::standardRecord(1) + kor::kStandardRecordBytes);
    ASSERT_EQ(tcbic2(&two, record.data(), &status), 0);
  }
  static bool present(std::int32_t element, std::int32_t code, std::string_view keyword,
                      std::string_view path, std::string_view name) {
    const std::vector<std::uint8_t> bytes = bytesOf(element, code);
    return host::fixture::Block(keyword, bytes).offsetOf(path, name) >= 0;
  }
};

}  // namespace kortest
