/*
 * Exercises the drawing context kept between calls: settings go in through tcvcor and its
 * companions, come back through tcvcol, tcvcow and tcvcor3, and are put back by tcvco0. It also
 * covers the choice between the Orv and Yag contexts, the mirror settings, the held mapping table
 * and an environment switch read at load. The store is shared by the whole process, so tests that
 * expect values at load need a process in which nothing has changed it yet. The switch is tested
 * at load by running child processes with a chosen environment.
 */
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/common.h"
#include "tests/support/child_process.h"
#include "host/basekit.h"
#include "visualisation/session_context.h"
#include "visualisation/visualisation.h"
#include "common/context_store.h"
#include "visualisation/placement_matrix.h"

extern char** environ;

namespace {

constexpr const char* kSwitchName = "DIVADEZ_ANNOTATION_UNCTRL_FIX22";
// Given by its bit pattern so that the comparisons below are exact, without rounding from a
// decimal text.
const float kViewFactor = std::bit_cast<float>(std::uint32_t{0x4165E50C});

// One snapshot of what the reading routines return. The scalar fields start from values that
// differ from those expected at load, so an output left unwritten shows up.
struct Settings {
  float scale = -1, viewFactor = -1;
  std::array<float, 15> placement{};
  std::array<double, 2> reference{};
  std::array<std::int32_t, 6> limits{};
  std::uint8_t viewFlag = 7, contextFlag = 7;
  std::uint8_t transformSet = 7;
  std::array<float, 6> transform{};
  std::int32_t kept = -1;
};

// Gathers the snapshot through three routines, since the general settings, the transform and the
// kept integer are read separately.
Settings readSettings() {
  Settings s;
  tcvcol(&s.scale, &s.viewFactor, s.placement.data(), s.reference.data(), s.limits.data(),
         &s.viewFlag, &s.contextFlag);
  tcvcow(&s.transformSet, s.transform.data());
  const std::int32_t read = 0;
  tcvcor3(&read, &s.kept);
  return s;
}

// The first half needs the store untouched since load. The values at load differ from those after
// a reset: the reference point goes from 2458.5, 1808 to 0, 0, the placement becomes an identity,
// and so does the transform, which is all zeros at load.
TEST(ContextStore, ValuesAtLoadThenAfterReset) {
  const std::array<std::int32_t, 6> limits = {-32767, 32767, -32767, 32767, -32767, 32767};
  Settings s = readSettings();
  EXPECT_EQ(s.reference, (std::array<double, 2>{2458.5, 1808.0}));
  EXPECT_EQ(s.scale, 1.0f);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(s.viewFactor), 0x4165E50Cu);
  EXPECT_EQ(s.placement, (std::array<float, 15>{kViewFactor, 0, 0, 0, kViewFactor, 0, 0, 0, 0,
                                                2458.5f, 1808.0f, 0, 0, 0, 0}));
  EXPECT_EQ(s.transform, (std::array<float, 6>{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(s.limits, limits);
  EXPECT_EQ(s.kept, 0);
  // Just the low bit is looked at, so 1 and 255 both count as set.
  EXPECT_EQ(s.viewFlag & 1, 1);
  EXPECT_EQ(s.contextFlag, 0);
  EXPECT_EQ(s.transformSet, 0);

  // Change everything, then reset.
  const float placement[15] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  const double reference[2] = {-1, -2};
  const std::int32_t otherLimits[6] = {1, 2, 3, 4, 5, 6};
  const float scale = 0.5f, factor = 3.0f;
  const std::uint8_t no = 0, yes = 255;
  tcvcor(&scale, &factor, placement, reference, otherLimits, &no, &yes);
  const float matrix[12] = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
  // The matrix is stored after tcvcor because storing the settings resets the transform, which
  // would leave nothing for tcvco0 to undo.
  tcvcox(matrix);
  const std::int32_t write = 2;
  std::int32_t kept = 41;
  tcvcor3(&write, &kept);

  tcvco0();
  s = readSettings();
  EXPECT_EQ(s.reference, (std::array<double, 2>{0, 0}));
  EXPECT_EQ(s.scale, 1.0f);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(s.viewFactor), 0x4165E50Cu);
  EXPECT_EQ(s.placement,
            (std::array<float, 15>{1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(s.transform, (std::array<float, 6>{1, 0, 0, 1, 0, 0}));
  EXPECT_EQ(s.limits, limits);
  EXPECT_EQ(s.kept, 41);  // survives the reset
  EXPECT_EQ(s.viewFlag & 1, 1);
  EXPECT_EQ(s.contextFlag, 0);
  EXPECT_EQ(s.transformSet, 0);
}

TEST(ContextStore, SettingsRoundTripAndTransformFromMatrix) {
  const float placement[15] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  const double reference[2] = {-1.25, 7.5};
  const std::int32_t limits[6] = {1, 2, 3, 4, 5, 6};
  const float scale = 0.5f, factor = 3.0f;
  const std::uint8_t view = 0, context = 255;
  const float matrix[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  // Set before the settings are stored, so that the reset done by tcvcor can be seen further down.
  tcvcox(matrix);
  std::uint8_t set = 0;
  std::array<float, 6> t{};
  tcvcow(&set, t.data());
  EXPECT_EQ(set & 1, 1);
  // Six of the twelve numbers are kept: the first two of rows one, two and four when the matrix is
  // read in rows of three. With 1 to 12 as input these are 1, 2, 4, 5, 10 and 11, and the third
  // column and third row are dropped.
  EXPECT_EQ(t, (std::array<float, 6>{1, 2, 4, 5, 10, 11}));

  tcvcor(&scale, &factor, placement, reference, limits, &view, &context);
  const Settings s = readSettings();
  EXPECT_EQ(s.scale, scale);
  EXPECT_EQ(s.viewFactor, factor);
  EXPECT_EQ(0, std::memcmp(s.placement.data(), placement, sizeof placement));
  EXPECT_EQ(s.reference, (std::array<double, 2>{-1.25, 7.5}));
  EXPECT_EQ(0, std::memcmp(s.limits.data(), limits, sizeof limits));
  EXPECT_EQ(s.viewFlag, 0);
  EXPECT_EQ(s.contextFlag, 255);
  // Storing the settings resets the transform.
  EXPECT_EQ(s.transformSet, 0);
  EXPECT_EQ(s.transform, (std::array<float, 6>{1, 0, 0, 1, 0, 0}));
  // The context flag was stored as 255, and a set flag reads back as Orv.
  EXPECT_EQ(GetCurrentAnndVisuContext(), AnnOrvYagVisuContext::Orv);

  const float newScale = 4.0f;
  const std::uint8_t viewOn = 255;
  tcvcoy(&newScale);
  tcvcop1(&viewOn);
  // Looks straight into the store, so the single-value setters are checked without relying on the
  // reading routines.
  EXPECT_EQ(kor::visuContextStore().scale, 4.0f);
  EXPECT_EQ(kor::visuContextStore().viewFlag, 255);
}

// Needs a store untouched since load. The transform is then all zeros and marked as not set,
// whereas after a reset it is the identity and still marked as not set.
TEST(VisuContext, SecondGenerationAtLoadWithNoTransform) {
  EXPECT_EQ(GetCurrentAnndVisuContext(), AnnOrvYagVisuContext::Yag);
  std::uint8_t set = 9;
  std::array<float, 6> t;
  t.fill(5);
  tcvcow(&set, t.data());
  EXPECT_EQ(set, 0);
  EXPECT_EQ(t, (std::array<float, 6>{0, 0, 0, 0, 0, 0}));
}

TEST(VisuContext, EverySettingOfTheContextResetsTheTransform) {
  const float matrix[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  // Yag comes twice so that choosing the context already in force is shown to reset the transform
  // as well.
  for (AnnOrvYagVisuContext c : {AnnOrvYagVisuContext::Orv, AnnOrvYagVisuContext::Yag,
                                 AnnOrvYagVisuContext::Yag}) {
    SCOPED_TRACE(static_cast<int>(c));
    tcvcox(matrix);
    EXPECT_EQ(SetCurrentAnndVisuContext(c), 0);
    EXPECT_EQ(GetCurrentAnndVisuContext(), c);
    std::uint8_t flag = 0;
    const std::int32_t read = 1;
    // Mode 1 reads the context flag; it must agree with the context just chosen, nonzero for Orv
    // and zero for Yag.
    tcvcor2(&read, &flag);
    EXPECT_EQ(flag != 0, c == AnnOrvYagVisuContext::Orv);
    std::uint8_t set = 9;
    std::array<float, 6> t{};
    tcvcow(&set, t.data());
    EXPECT_EQ(set, 0);
    EXPECT_EQ(t, (std::array<float, 6>{1, 0, 0, 1, 0, 0}));
  }
}

TEST(VisuContext, OtherModesOfTheContextEntriesDoNothing) {
  const float matrix[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  tcvcox(matrix);
  // These modes must neither read nor write: the caller's 255 stays, the stored flag stays 0, and
  // the transform set just before keeps its mark of 255, so no reset took place either.
  for (std::int32_t mode : {0, 3, -1}) {
    SCOPED_TRACE(mode);
    std::uint8_t flag = 255;
    tcvcor2(&mode, &flag);
    EXPECT_EQ(flag, 255);
    EXPECT_EQ(kor::visuContextStore().contextFlag, 0);
    EXPECT_EQ(kor::visuContextStore().transformSet, 255);
  }
  // The kept integer: only mode 2 writes, every other mode reads.
  for (std::int32_t mode : {0, 1, 3, -2}) {
    SCOPED_TRACE(mode);
    std::int32_t value = 99;
    tcvcor3(&mode, &value);
    EXPECT_EQ(value, 0);
  }
  const std::int32_t write = 2;
  std::int32_t value = 12;
  tcvcor3(&write, &value);
  std::int32_t back = 0;
  const std::int32_t read = 0;
  tcvcor3(&read, &back);
  EXPECT_EQ(back, 12);
}

// The parameter is the development stage, which decides where the refusal is reported.
class ViolatedPrecondition : public ::testing::TestWithParam<int> {};

TEST_P(ViolatedPrecondition, RefusedAndReported) {
  const int stage = GetParam();
  basekit::setDevelopmentStage(stage);
  const float matrix[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  // A stored transform makes the comparison below meaningful: a refused call must not reset it, as
  // an accepted one does.
  tcvcox(matrix);
  const kor::VisuContextStore before = kor::visuContextStore();
  testing::internal::CaptureStdout();
  // The value 3 names no context, so the call must return an error and change nothing.
  EXPECT_EQ(SetCurrentAnndVisuContext(static_cast<AnnOrvYagVisuContext>(3)), KorE_UNEXPECTED);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(std::memcmp(&before, &kor::visuContextStore(), sizeof before), 0);
  EXPECT_EQ(GetCurrentAnndVisuContext(), AnnOrvYagVisuContext::Yag);

  const std::string message =
      ">> ASSERTION FAILED BOOL IS FALSE:  [File: DraftingPRJTools: 236].<<\n";
  // At stage 0 the message goes to the error log and nothing is printed; at stage 1 it goes to the
  // abend log and to standard output, and the error log stays empty.
  if (stage == 0) {
    EXPECT_EQ(basekit::errorLog(), std::vector<std::string>{message});
    EXPECT_TRUE(basekit::abendLog().empty());
    EXPECT_EQ(out, "");
  } else {
    EXPECT_TRUE(basekit::errorLog().empty());
    EXPECT_EQ(basekit::abendLog(), std::vector<std::string>{message});
    EXPECT_EQ(out, message);
  }
}

INSTANTIATE_TEST_SUITE_P(DevelopmentStage, ViolatedPrecondition, ::testing::Values(0, 1));

TEST(MirrorSettings, StoredInTheSessionContext) {
  const std::int32_t kept = 1, second = -1;
  // Different numbers throughout show the layout: each axis is two points stored as x, y, x, y, so
  // a[3] = 4 becomes the y of the second point of the first axis.
  const double a[4] = {1, 2, 3, 4}, b[4] = {5, 6, 7, 8}, centre[2] = {9, 10};
  tcvsmr(&kept, &second, a, b, centre);
  const auto& s = kor::vis::sessionContext();
  EXPECT_EQ(s.mirrorKeptFlag, 1);
  EXPECT_EQ(s.mirrorSecondFlag, -1);
  EXPECT_EQ(s.mirrorAxisA[0].x, 1);
  EXPECT_EQ(s.mirrorAxisA[1].y, 4);
  EXPECT_EQ(s.mirrorAxisB[0].y, 6);
  EXPECT_EQ(s.mirrorAxisB[1].x, 7);
  EXPECT_EQ(s.mirrorCentre.x, 9);
  EXPECT_EQ(s.mirrorCentre.y, 10);
}

TEST(MappingTable, KeptReferenceHoldsAndReleases) {
  EXPECT_FALSE(GetCurrentMappingTable());
  {
    KorIDrwMappingTable_var table(new basekit::MappingTable(
        std::vector<std::pair<std::string, std::string>>{{"KANJI1", "MS Mincho"}}));
    SetCurrentMappingTable(table);
  }
  // The local holder is gone by now, so the one live table is kept alive by the reference that the
  // setter took.
  EXPECT_EQ(basekit::liveMappingTables(), 1);
  const KorIDrwMappingTable_var got = GetCurrentMappingTable();
  ASSERT_TRUE(got);
  EXPECT_EQ(got->GetIndex("KANJI1"), 0);
  // Storing null gives up the kept reference but does not destroy a table that someone else still
  // holds.
  SetCurrentMappingTable(nullptr);
  EXPECT_EQ(basekit::liveMappingTables(), 1);  // still held by `got`
  EXPECT_FALSE(GetCurrentMappingTable());
}

TEST(MappingTable, CastFromAnotherInterface) {
  // Held through the general interface first, so building the second holder has to find the
  // mapping table interface on the same object.
  const KorIUnknown_var plug(new basekit::MappingTable(std::vector<std::pair<std::string, std::string>>{}));
  const KorIDrwMappingTable_var table(plug);
  EXPECT_TRUE(table);
  SetCurrentMappingTable(table);
  EXPECT_EQ(GetCurrentMappingTable(), table);
  // Left kept on purpose: the library gives it back when it is unloaded
  // (the leak check of the sanitizer build would catch it otherwise).
}

// ---- environment switch -----------------------------------------------------

TEST(EnvironmentSwitch, ReadOnceAtLoad) {
  EXPECT_EQ(basekit::envReads(kSwitchName), 1);
  std::int32_t first = -1;
  EXPECT_EQ(envfix(&first), 0);
  // The test works in either environment: it notes the switch as found at load, then changes the
  // environment to the opposite and expects the answer to stay as it was.
  const bool definedAtLoad = first == 1;
  for (int i = 0; i < 3; ++i) {
    if (definedAtLoad)
      unsetenv(kSwitchName);
    else
      setenv(kSwitchName, "1", 1);
    std::int32_t sw = -1;
    EXPECT_EQ(envfix(&sw), 0);
    EXPECT_EQ(sw, first);
  }
  // Still one read after four calls of envfix, so the answers came from the value kept since load.
  EXPECT_EQ(basekit::envReads(kSwitchName), 1);
}

// Runs the reporting test below in a new process, where the library is loaded afresh under the
// given value; null stands for an undefined variable. A result of 0 is expected from each run.
int runChild(const char* value, int expected) {
  return kortest::runChild(value, expected, "EnvironmentSwitchChild.Reports");
}

TEST(EnvironmentSwitch, DefinedOrNotWhenLoaded) {
  EXPECT_EQ(runChild("", 1), 0);  // defined, even with an empty value
  EXPECT_EQ(runChild("whatever", 1), 0);
  EXPECT_EQ(runChild(nullptr, 0), 0);
}

// Works as the child's half of the test above. Without the expected value in its environment it
// skips, so an ordinary run of all tests does not fail on it.
TEST(EnvironmentSwitchChild, Reports) {
  const char* expected = std::getenv("KOR_SWITCH_EXPECTED");
  if (expected == nullptr) GTEST_SKIP() << "run by EnvironmentSwitch.DefinedOrNotWhenLoaded";
  std::int32_t sw = -1;
  envfix(&sw);
  EXPECT_EQ(sw, std::atoi(expected));
}

}  // namespace
