#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "host/basekit.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

TEST(BaseServices, MappingTableAnswers) {
  const KorIDrwMappingTable_var table(
      new basekit::MappingTable(Entries{{"KANJI1", "Mincho"}, {"KANJI2", "Gothic"}}));
  std::string font = "unchanged";
  EXPECT_TRUE(table->GetFontName("KANJI2", font));
  EXPECT_EQ(font, "Gothic");
  font = "unchanged";
  EXPECT_FALSE(table->GetFontName("KANJI3", font));
  // A failed lookup must leave the caller's string alone, so a default put there beforehand
  // survives.
  EXPECT_EQ(font, "unchanged");
  EXPECT_EQ(table->GetIndex("KANJI1"), 0);
  EXPECT_EQ(table->GetIndex("KANJI3"), -1);
  EXPECT_EQ(table->GetMappedName(1), "Gothic");
  // An index outside 0 to 1 on either side gives an empty name.
  EXPECT_EQ(table->GetMappedName(2), "");
  EXPECT_EQ(table->GetMappedName(-1), "");
}

TEST(BaseServices, ReferencesCountAndCast) {
  EXPECT_EQ(basekit::liveMappingTables(), 0);
  {
    KorIUnknown_var plug(new basekit::MappingTable(Entries{}));
    EXPECT_EQ(basekit::liveMappingTables(), 1);
    KorIDrwMappingTable_var table(plug);
    ASSERT_TRUE(table);
    plug = nullptr;
    // The cast took a reference of its own, so the object outlives the pointer it was cast from.
    EXPECT_EQ(basekit::liveMappingTables(), 1);
    KorIDrwMappingTable_var moved(std::move(table));
    EXPECT_FALSE(table);
    EXPECT_TRUE(moved);
  }
  EXPECT_EQ(basekit::liveMappingTables(), 0);

  // An object that offers no mapping table casts to null.
  struct Other : KorIUnknown {};
  const KorIUnknown_var other(new Other);
  const KorIDrwMappingTable_var none(other);
  EXPECT_FALSE(none);
}

TEST(BaseServices, EnvironmentLogsAndStage) {
  setenv("KOR_BASEKIT_PROBE", "x", 1);
  EXPECT_STREQ(KorGetEnv("KOR_BASEKIT_PROBE"), "x");
  unsetenv("KOR_BASEKIT_PROBE");
  EXPECT_EQ(KorGetEnv("KOR_BASEKIT_PROBE"), nullptr);
  // Both reads count, even the one that found nothing.
  EXPECT_EQ(basekit::envReads("KOR_BASEKIT_PROBE"), 2);

  EXPECT_EQ(KorDevelopmentStage(), 0);
  basekit::setDevelopmentStage(1);
  EXPECT_EQ(KorDevelopmentStage(), 1);
  KorSysLogError("e1");
  KorSysLogAbend("a1");
  EXPECT_EQ(basekit::errorLog(), std::vector<std::string>{"e1"});
  EXPECT_EQ(basekit::abendLog(), std::vector<std::string>{"a1"});
}

}  // namespace
