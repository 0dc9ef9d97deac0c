#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "common/fixed_text.h"
#include "host/fixture.h"
#include "host/fixture_blocks.h"
#include "host/modbase.h"
#include "host/stannor.h"
#include "host/syrcom.h"
#include "tests/current_set.h"
#include "context/standards_table.h"

namespace {

namespace fx = host::fixture;

constexpr const char* kFlagNames[8] = {"LEXOVE", "LEXREP", "LEXGRA", "LEXVAL",
                                       "LEXTOL", "LEXTEX", "LEXLIB", "LEXSYS"};

// The flag item list: eight typed value items of one byte each.
std::vector<char> flagItems(const std::vector<int>& values, int typeOfFirst = 1) {
  std::vector<char> items(24 * 8, 0);
  for (int j = 0; j < 8; ++j) {
    char* item = items.data() + 24 * j;
    kor::put<std::int16_t>(item, 0, static_cast<std::int16_t>(j == 0 ? typeOfFirst : 1));
    std::memcpy(item + 2, kFlagNames[j], 6);
    item[8] = static_cast<char>(values[static_cast<std::size_t>(j)]);
  }
  return items;
}

struct Created {
  std::int32_t result, element, status, status2;
};

using kor::test::newCurrentSet;

Created create(const std::vector<char>& items, std::int32_t type = 98, std::int32_t subtype = 3) {
  const std::int32_t count = 8;
  const std::int16_t path[2] = {1, 1};
  Created c{};
  c.result = tctcee(items.data(), &count, "HEADBLOC", path, &type, &subtype, &c.element, &c.status,
                    &c.status2, items.size(), 8);
  return c;
}

TEST(ElementBlockCreation, CreatesExactlyTheFlaggedBlocks) {
  struct Case {
    std::vector<int> flags;
    std::vector<std::int32_t> codes;
    std::int32_t headBytes;
  };
  const Case cases[] = {
      {{1, 1, 1, 1, 1, 1, 1, 1}, {160}, 48},             // LEXGRA 1 opens the extension
      {{1, 1, 0, 1, 2, 1, 1, 1}, {160}, 24},             // LEXTOL creates nothing
      {{1, 1, 0, 2, 1, 1, 1, 1}, {160, 164}, 24},
      {{2, 2, 2, 2, 2, 2, 2, 2}, {160, 161, 162, 163, 164, 165, 166, 167}, 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.flags));
    fx::reset();
    newCurrentSet();
    const Created made = create(flagItems(c.flags));
    ASSERT_EQ(made.result, 0) << made.status << " " << made.status2;
    EXPECT_EQ(made.status, 0);
    EXPECT_EQ(made.status2, 0);
    EXPECT_EQ(fx::itemCodes(made.element), c.codes);
    std::int32_t type = 0, subtype = 0;
    lectyp(&made.element, &type, &subtype);
    EXPECT_EQ(type, 98);
    EXPECT_EQ(subtype, 3);
    const std::vector<std::byte> head = fx::item(made.element, 160);
    ASSERT_EQ(head.size(), static_cast<std::size_t>((c.headBytes + 7) / 8 * 8));
    // Items 2, 3, 6 and 8 are the header's block-existence fields; LEXVAL
    // (item 4) has none.
    EXPECT_EQ(static_cast<int>(head[9]), c.flags[1]);
    EXPECT_EQ(static_cast<int>(head[21]), c.flags[2]);
    EXPECT_EQ(static_cast<int>(head[10]), c.flags[5]);
    EXPECT_EQ(static_cast<int>(head[11]), c.flags[7]);
    EXPECT_EQ(fx::callCount("ajoprj"), 1);
    EXPECT_EQ(fx::liveWorkAreas(), 0u);
  }
  // The empty blocks have their empty images' lengths.
  const Created made = create(flagItems({2, 2, 2, 2, 2, 2, 2, 2}));
  EXPECT_EQ(fx::item(made.element, 163).size(), 64u);  // 60 bytes
  EXPECT_EQ(fx::item(made.element, 165).size(), 16u);
  EXPECT_EQ(fx::item(made.element, 167).size(), 16u);  // 10 bytes
}

TEST(ElementBlockCreation, RefusalsLeaveNoElement) {
  newCurrentSet();
  Created made = create(flagItems({2, 2, 2, 2, 2, 2, 2, 2}, 2));
  EXPECT_EQ(made.result, 1);
  EXPECT_EQ(made.status, 4);
  EXPECT_EQ(fx::callCount("d2fel1"), 0);

  fx::refuse("d2fel1");
  made = create(flagItems({2, 2, 2, 2, 2, 2, 2, 2}));
  EXPECT_EQ(made.result, 1);
  EXPECT_NE(made.status2, 0);
  EXPECT_EQ(fx::callCount("defdes"), 0);
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
}

// ---- occurrence removal -----------------------------------------------------

std::int32_t valueElement() {
  const std::vector<std::uint64_t> words = fx::Block("VALUBLOC")
                                               .set("LNBVAL", 3)
                                               .set("VALUNUMR(1)", "LVALUE", 1.5)
                                               .set("VALUNUMR(2)", "LVALUE", 2.5)
                                               .set("VALUNUMR(3)", "LVALUE", 3.5)
                                               .words();
  const std::int32_t e = fx::createElement(98, 3);
  fx::putItemWords(e, 164, words);
  return e;
}

std::int32_t removeValue(std::int32_t e, const char* keyword, std::int16_t index, std::int32_t* status,
                         std::int32_t* status2) {
  const std::int16_t path[3] = {2, 1, index};
  const std::int32_t further = 0;
  return tctdfe(&e, keyword, "VALUBLOCVALUNUMR", path, &further, status, status2, 8, 16);
}

TEST(ElementBlockCreation, RemovesOneOccurrenceAndLowersItsCount) {
  const std::int32_t e = valueElement();
  std::int32_t status = -1, status2 = -1;
  ASSERT_EQ(removeValue(e, "VALUBLOC", 2, &status, &status2), 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(status2, 0);
  const std::vector<std::byte> block = fx::item(e, 164);
  EXPECT_EQ(kor::get<std::int16_t>(block.data(), 2), 2);
  EXPECT_EQ(block.size(), 8u + 2 * 32);
  EXPECT_EQ(kor::get<double>(block.data(), 8), 1.5);
  EXPECT_EQ(kor::get<double>(block.data(), 40), 3.5);
  EXPECT_EQ(fx::itemFlag(e, 164), 255);
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
}

TEST(ElementBlockCreation, RemovalFailures) {
  const std::int32_t e = valueElement();
  const std::vector<std::byte> before = fx::item(e, 164);
  std::int32_t status = 0, status2 = 0;
  EXPECT_EQ(removeValue(e, "TOLRBLOC", 1, &status, &status2), 1);
  EXPECT_EQ(status, 4);
  EXPECT_EQ(removeValue(e, "TEXTBLOC", 1, &status, &status2), 1);
  EXPECT_EQ(status, 18);
  EXPECT_EQ(removeValue(e, "VALUBLOC", 9, &status, &status2), 1);
  EXPECT_EQ(status2, 6);
  fx::refuse("moddes");
  EXPECT_EQ(removeValue(e, "VALUBLOC", 1, &status, &status2), 1);
  EXPECT_NE(status2, 0);
  EXPECT_EQ(fx::item(e, 164), before);
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
}

// ---- standard replacement ---------------------------------------------------

void loadStandards() {
  const std::int32_t one = 1, zero = 0;
  std::int32_t status = 0;
  ASSERT_EQ(tctprj(&one, &zero, &status), 0);
}

const unsigned char* standardRecord(int k) {
  const std::int64_t g = kor::get<std::int64_t>(syrcom::gesvir, 600);
  return syrcom::dataBytes() + 8 * (g + 1 + 782 * (k - 1));
}

TEST(StandardReplacement, ReplacesTheStandardItemWithTheRecord) {
  loadStandards();
  const std::int32_t cs = fx::createElement(202, 2);
  fx::putItemWords(cs, 169, std::vector<std::uint64_t>(782, 0));
  const std::int32_t k = 2;
  std::int32_t status = -1, status2 = -1;
  ASSERT_EQ(tctmod(&k, &status, &status2), 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(status2, 0);
  const std::vector<std::byte> item = fx::item(cs, 169);
  ASSERT_EQ(item.size(), 8u * 782);
  EXPECT_EQ(std::memcmp(item.data(), standardRecord(2), item.size()), 0);

  // K outside the table is refused before anything is read or written.
  for (std::int32_t bad : {0, -1, 5, 1000}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(tctmod(&bad, &status, &status2), 1);
    EXPECT_EQ(status, 18);
    EXPECT_EQ(fx::item(cs, 169), item);
  }
  fx::refuse("moddes");
  const std::int32_t one = 1;
  EXPECT_EQ(tctmod(&one, &status, &status2), 1);
  EXPECT_EQ(status, 18);
  EXPECT_EQ(fx::item(cs, 169), item);
}

TEST(StandardReplacement, NeedsACurrentStateElement) {
  loadStandards();
  const std::int32_t k = 1;
  std::int32_t status = 0, status2 = 0;
  EXPECT_EQ(tctmod(&k, &status, &status2), 1);
  EXPECT_EQ(status, 12);
  const std::int32_t cs = fx::createElement(202, 2);
  EXPECT_EQ(tctmod(&k, &status, &status2), 1);
  EXPECT_EQ(status, 18);
  EXPECT_FALSE(fx::hasItem(cs, 169));
}

// ---- entry definition -------------------------------------------------------

std::int32_t familyCount(int headerByte) {
  const std::int64_t d = kor::get<std::int64_t>(syrcom::gesvir, 616);
  return kor::get<std::int32_t>(syrcom::data, 8 * d + headerByte);
}

std::string entryName(int entryByte) {
  const std::int64_t d = kor::get<std::int64_t>(syrcom::gesvir, 616);
  return std::string(reinterpret_cast<const char*>(syrcom::dataBytes() + 8 * d + entryByte), 16);
}

TEST(EntryDefinition, AddsANamedEntryAtTheEndOfItsFamily) {
  loadStandards();
  const std::int32_t graphics = familyCount(4), numbers = familyCount(12), frames = familyCount(20);
  const std::int32_t tolerances = familyCount(28);
  const std::int32_t family = 1;
  std::int32_t entry = 0, status = -1, status2 = -1;
  ASSERT_EQ(tctced(&family, "NEW-FRAME", &entry, &status, &status2, 9), 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(entry, frames + 1);
  EXPECT_EQ(familyCount(20), frames + 1);
  const int framesStart = 48 + 80 * graphics + 328 * numbers;
  EXPECT_EQ(entryName(framesStart + 64 * frames), kor::padded("NEW-FRAME", 16));
  // The tolerances moved behind the new entry.
  EXPECT_EQ(entryName(framesStart + 64 * (frames + 1)), kor::padded("TOL_NUM2", 16));
  EXPECT_EQ(familyCount(28), tolerances);
  EXPECT_EQ(fx::liveWorkAreas(), 0u);

  // A family with no entry yet takes entry 1.
  const std::int32_t arrays = 5;
  ASSERT_EQ(tctced(&arrays, "FIRST-ARRAY", &entry, &status, &status2, 11), 0);
  EXPECT_EQ(entry, 1);
  EXPECT_EQ(familyCount(36), 1);
}

TEST(EntryDefinition, RefusalsLeaveTheDictionaryAsItWas) {
  loadStandards();
  const std::int64_t d = kor::get<std::int64_t>(syrcom::gesvir, 616);
  const std::int32_t words = kor::get<std::int32_t>(syrcom::gesvir, 624);
  const std::vector<std::uint64_t> before(syrcom::data + d, syrcom::data + d + words);
  auto unchanged = [&] {
    return std::equal(before.begin(), before.end(), syrcom::data + kor::get<std::int64_t>(syrcom::gesvir, 616));
  };
  std::int32_t entry = -3, status = 0, status2 = 0;
  const std::int32_t frames = 1;
  EXPECT_EQ(tctced(&frames, "*ISO-DATUMTARGET", &entry, &status, &status2, 16), 1);
  EXPECT_EQ(status, 12);
  EXPECT_TRUE(unchanged());
  for (std::int32_t bad : {0, 6, -2}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(tctced(&bad, "X", &entry, &status, &status2, 1), 1);
    EXPECT_EQ(status, 6);
  }
  // The name cannot be stored: the raised counter does not reach the
  // dictionary.
  fx::refuse("dtamod", 2);
  EXPECT_EQ(tctced(&frames, "LATE-FAILURE", &entry, &status, &status2, 12), 1);
  EXPECT_EQ(status, 7);
  EXPECT_TRUE(unchanged());
  fx::refuse("dtatrv flag", 2);
  EXPECT_EQ(tctced(&frames, "FLAGGED", &entry, &status, &status2, 7), 1);
  EXPECT_EQ(status, 12);
  EXPECT_TRUE(unchanged());
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
}

}  // namespace
