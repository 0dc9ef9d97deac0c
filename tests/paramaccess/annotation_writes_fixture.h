// Annotations of the stand-in model with a standards table, a saved
// current standard and own values in OVERBLOC, for the tests of the writers
// by name and of the element override parameters.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "context/context.h"
#include "host/fixture.h"
#include "host/fixture_blocks.h"
#include "host/syrcom.h"
#include "paramaccess/paramaccess.h"
#include "tests/context/standards_layout.h"
#include "blockstore/override_block.h"
#include "context/parameter_set.h"
#include "context/standards_table.h"
#include "paramaccess/field_dictionary.h"
#include "formats/block_model.h"

namespace writes_fixture {

constexpr std::int32_t kHeadCode = 160;
constexpr std::int32_t kOverCode = 161;
constexpr std::int32_t kGrphCode = 163;
constexpr std::int32_t kTxctCode = 166;

inline int valueAt(const char* name, int occ = 1) { return kor::ovr::valueOffset(name, occ); }

inline void putBlock(std::int32_t element, std::int32_t code, const host::fixture::Block& block) {
  const std::vector<std::uint8_t> bytes = block.bytes();
  host::fixture::putItem(element, code, bytes.data(), bytes.size());
}

inline std::vector<std::byte> item(std::int32_t element, std::int32_t code) {
  return host::fixture::item(element, code);
}

inline std::uint8_t headByte(std::int32_t element, int at) {
  return static_cast<std::uint8_t>(item(element, kHeadCode).at(static_cast<std::size_t>(at)));
}

// The project's standards. Standard 1 carries SUTUMO, SMERGZ (working type
// 7 only) and SDPCEN (types 4 and 5) as element parameters and every other
// parameter as a general one; its values are a byte pattern, with SUTUMO 1.0, SMERGZ 2.0,
// SDPCEN 3.0 / 4.0. The saved current standard is standard 1 with SUTUMO
// 10.0, SDPCEN 30.0 / 40.0.
class Annotations : public ::testing::Test {
 protected:
  void SetUp() override {
    host::fixture::reset();
    tcbinl();
    // The project's standards, as every block location loads them.
    const std::int32_t none = 0;
    std::int32_t status = 0;
    ASSERT_EQ(tctprj(&none, &none, &status), 0);
    ASSERT_GE(kor::ctx::standardCount(), 1);
    unsigned char* one = kor::ctx::standardRecord(1);
    for (int i = 32; i < 4704; ++i) one[i] = static_cast<unsigned char>(i * 7 + 1);
    std::memset(one + 4704, 0, 5473 - 4704);
    for (const char* name : {"SUTUMO", "SMERGZ", "SDPCEN"}) one[kor::ovr::flagOffset(name, 1)] = 255;
    kor::put<double>(one, valueAt("SUTUMO"), 1.0);
    kor::put<double>(one, valueAt("SMERGZ"), 2.0);
    kor::put<float>(one, valueAt("SDPCEN", 1), 3.0f);
    kor::put<float>(one, valueAt("SDPCEN", 2), 4.0f);
    std::memcpy(current_, one, sizeof current_);
    kor::put<double>(current_, valueAt("SUTUMO"), 10.0);
    kor::put<float>(current_, valueAt("SDPCEN", 1), 30.0f);
    kor::put<float>(current_, valueAt("SDPCEN", 2), 40.0f);
  }

  void saveCurrentStandard() {
    const std::int32_t save = 2;
    std::int32_t status = 0;
    ASSERT_EQ(tcbic2(&save, current_, &status), 0);
  }

  // An annotation of standard 1 with the given header and own values SUTUMO
  // 2.5 and, for working type 7, SMERGZ 0.75 packed into its OVERBLOC.
  std::int32_t annotation(int ltyplm = 7, std::int32_t type = 37, std::int32_t subtype = 1) {
    const std::int32_t e = host::fixture::createElement(type, subtype);
    putBlock(e, kHeadCode, host::fixture::Block("HEADBLOC").set("LNMSTD", 1).set("LTYPLM", ltyplm));
    putBlock(e, kTxctCode, host::fixture::Block("TXCTBLOC"));
    const std::uint64_t empty[3] = {0, 0, 0};
    host::fixture::putItemWords(e, kOverCode, empty);
    std::int32_t status = 0;
    EXPECT_EQ(tcbfil(&e, &status), 0);
    kor::ctx::AnnotationParameterSet& set = kor::ctx::parameterSet();
    std::memcpy(set.body, kor::ctx::standardRecord(1), kor::ctx::kStandardRecordBytes);
    kor::put<double>(set.body, valueAt("SUTUMO"), 2.5);
    kor::put<double>(set.body, valueAt("SMERGZ"), 0.75);
    EXPECT_EQ(tctcom(&e, &status), 0);
    return e;
  }

  // The parameter set's record after a style load of the element.
  std::vector<unsigned char> ownRecord(std::int32_t e) {
    std::int32_t status = 0;
    EXPECT_EQ(tcbstl(&e, &status), 0) << kortest::message();
    const unsigned char* body = kor::ctx::parameterSet().body;
    return {body, body + kor::ctx::kStandardRecordBytes};
  }

  static double real64(const std::vector<unsigned char>& record, const char* name, int occ = 1) {
    return kor::get<double>(record.data(), valueAt(name, occ));
  }
  static float real32(const std::vector<unsigned char>& record, const char* name, int occ = 1) {
    return kor::get<float>(record.data(), valueAt(name, occ));
  }

  // A recognisable parameter set, as another element's load would leave it.
  static void markParameterSet() {
    kor::ctx::AnnotationParameterSet& set = kor::ctx::parameterSet();
    std::memset(set.body, 0x5A, sizeof set.body);
    set.typeCode = 42;
    set.switches[kor::ctx::kLeader] = 255;
  }
  static void expectMarkedParameterSet() {
    const kor::ctx::AnnotationParameterSet& set = kor::ctx::parameterSet();
    for (std::size_t i = 0; i < sizeof set.body; ++i)
      if (set.body[i] != 0x5A) {
        ADD_FAILURE() << "parameter set record changed at byte " << i;
        break;
      }
    EXPECT_EQ(set.typeCode, 42);
    EXPECT_EQ(set.switches[kor::ctx::kLeader], 255);
  }

  static void expectCacheEmpty() {
    for (int entry = 1; entry <= kor::kLocatedBlockCount; ++entry)
      EXPECT_EQ(kor::locatedBlockEntry(entry).located & 1, 0) << "entry " << entry;
  }

  unsigned char current_[kor::ctx::kStandardRecordBytes] = {};
};

}  // namespace writes_fixture
