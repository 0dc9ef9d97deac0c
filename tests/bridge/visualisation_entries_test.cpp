// The host's visualisation entries over the plain distance dimension: the
// run they drive, the visualisation mode around each, and the preparation's
// ready flag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/bridge.h"
#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "geometry/geometry.h"
#include "host/fixture.h"
#include "host/fixture_project.h"
#include "host/syrcom.h"
#include "tests/geometry/distance_dimension_fixture.h"
#include "tests/leak_checked_test.h"
#include "visualisation/session_context.h"
#include "visualisation/visualisation.h"
#include "visualisation/visualisation_run.h"

namespace {

namespace fx = host::fixture;
using kor::test::DistanceDimension;

// The message area has a fixed length; trimming it lets the tests compare with plain literals.
std::string message() { return std::string(kor::trimmed(kor::messageArea(), kor::kMessageLength)); }

// The -1 values show up any output that the preparation leaves unwritten.
struct Ready {
  std::int32_t subtype = -1, word = -1, ready = -1;
};

Ready prepare(std::int32_t e) {
  Ready r;
  const std::int32_t unused = 7;
  v2sco1(&e, &unused, &unused, &r.subtype, &r.word, &r.ready);
  return r;
}

// The element is passed twice, as the first and as the last argument, both by address.
void run(std::int32_t e, std::int32_t index = 1, std::int32_t bound = 1) {
  const std::int32_t noteFrames = 0;
  v2sco3(&e, &index, &bound, &noteFrames, &e);
}

// Checks by call counts that the run stayed read-only: none of these four host operations may have
// been called since the counts began.
void expectNothingWritten() {
  for (const char* op : {"moddes", "moddat", "defdes", "ajodes"}) EXPECT_EQ(fx::callCount(op), 0) << op;
}

class VisualisationEntries : public kor::test::LeakCheckedTest {};

TEST_F(VisualisationEntries, PlainDimensionRun) {
  DistanceDimension d;
  // The values are chosen to be recognised again in the session context checked below.
  d.standardValues = {{"SORTIE", 1, 2}, {"SAPPLI", 1, 3}, {"SECRIC", 1, 4}, {"STAILL", 1, 5},
                      {"SPOLIT", 1, 6}, {"SPRIOR", 1, 2}, {"SDILIS", 1, 4}, {"SMAJOR", 1, 6},
                      {"SDIMIN", 1, 8}, {"SANGMI", 1, 0.25}, {"SANGMA", 1, 0.5}, {"STELIB", 1, 7},
                      {"SMINIC", 1, 10}, {"SECHVU", 1, 1}, {"SECHPL", 1, 1}, {"SECHDT", 1, 1}};
  const std::int32_t e = d.build();

  const Ready r = prepare(e);
  EXPECT_EQ(r.ready, 1);
  EXPECT_EQ(r.subtype, 1);
  EXPECT_EQ(r.word, 0);
  // The visualisation mode must be off again after each entry, not just at the end of the run.
  EXPECT_FALSE(fx::visualisationModeOn());
  EXPECT_TRUE(fx::projectServicesStarted());

  // This is a running count, so the tests compare it with its value before the run. No change
  // means that the dimension itself was computed and not the placeholder.
  const long placeholders = kor::vis::placeholder().computed;
  run(e);
  EXPECT_FALSE(fx::visualisationModeOn());
  const kor::vis::RunScalars& s = kor::vis::runScalars();
  EXPECT_EQ(s.typeCode, 1);
  EXPECT_EQ(s.subtype, 1);
  EXPECT_EQ(s.displayMode, 1);
  EXPECT_EQ(s.leaderCount, 2);
  EXPECT_EQ(s.elementCount, 2);
  EXPECT_EQ(s.itemIndex, 1);
  EXPECT_EQ(s.itemIndexBound, 1);
  EXPECT_EQ(s.dataLevel, 31);
  EXPECT_EQ(kor::vis::placeholder().computed, placeholders);

  // Position settings: one component, LMODUA 0, LDEMIC 1, no radius centre,
  // end modes 1 and 1, LEADER 1, LFALCO 0, underline reference 1.
  const std::vector<std::int32_t> settings = {1, 0, 1, 1, 1, 1, 1, 0, 1};
  // Nine consecutive words from 3243 to 3251, in the order listed above; LFALCO, for example, is
  // at index 7 and so in word 3250.
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(kor::vis::workStore().word(3243 + i), settings[static_cast<std::size_t>(i)]) << "word " << 3243 + i;

  // Most names match the standard values set above, but SORTIE's 2 arrives as switchA and SAPPLI's
  // 3 as switchB.
  const kor::vis::SessionContext& c = kor::vis::sessionContext();
  EXPECT_EQ(c.display.secric, 4);
  EXPECT_EQ(c.display.switchA, 2);
  EXPECT_EQ(c.display.switchB, 3);
  EXPECT_EQ(c.display.staill, 5);
  EXPECT_EQ(c.display.spolit, 6);
  EXPECT_EQ(c.reference.sprior, 2);
  EXPECT_EQ(c.reference.sdilis, 4);
  EXPECT_EQ(c.reference.sangmi, 0.25);
  EXPECT_EQ(c.reference.sangma, 0.5);
  EXPECT_EQ(c.reference.stelib, 7);
  EXPECT_EQ(c.reference.smajor, 6);
  EXPECT_EQ(c.reference.sdimin, 8);
  EXPECT_EQ(c.reference.sminic, 10);
  // Derived from a host tolerance and not from a standard value, so it is compared with the same
  // product.
  EXPECT_EQ(c.angleCheck, 1000 * syrcom::tolerance(4));

  v2sco4();
  EXPECT_FALSE(fx::visualisationModeOn());
  EXPECT_TRUE(fx::errors().empty());
  expectNothingWritten();
}

// A failed run must still switch the mode off, release its work areas and leave a message, because
// the host carries on after it.
TEST_F(VisualisationEntries, ModeIsOffAfterFailedRuns) {
  struct Case {
    const char* what;
    int geometryKind;
    const char* refused;
    // Which call of the refused operation fails, counting from 1.
    int nth;
    const char* message;
  };
  const std::vector<Case> cases = {
      // The first three item lookups of the opening look for the current
      // state and may find nothing; the fourth is one of the blocks.
      {"opening: a block cannot be found", 1, "adres1", 4, "ERREUR TCBGTR"},
      {"initial geometry: the curve's work area is refused", 3, "altes", 1, "ERREUR TCBIGC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fx::reset();
    DistanceDimension d;
    d.geometryKind = c.geometryKind;
    const std::int32_t e = d.build();
    // The curve case gets twelve zero words as item 2 of the element, written before the refusal
    // is set up.
    if (c.geometryKind == 3) fx::putItemWords(e, 2, std::vector<std::uint64_t>(12, 0));
    const long before = kor::vis::placeholder().computed;
    // Set up after build(), so that only the run meets the refusal.
    fx::refuse(c.refused, c.nth);
    run(e);
    EXPECT_FALSE(fx::visualisationModeOn());
    EXPECT_EQ(message(), c.message);
    // The list stays empty; the placeholder is computed instead.
    EXPECT_EQ(kor::vis::runScalars().textCount + kor::vis::runScalars().polylineCount, 0);
    // Exactly one placeholder for each failed run; a second would mean that the failure was
    // handled twice.
    EXPECT_EQ(kor::vis::placeholder().computed, before + 1);
    // Work areas obtained before the failure have been given back by the time the run returns.
    EXPECT_EQ(fx::liveWorkAreas(), 0u);
    // The closing call is made after a failed run too, and must leave the mode off.
    v2sco4();
    EXPECT_FALSE(fx::visualisationModeOn());
  }
}

TEST_F(VisualisationEntries, ElementDrawnOnlyWithItsSetStopsTheRun) {
  DistanceDimension d;
  // With this value the run stops with its own message and error number. It ends like a failure:
  // one placeholder and no texts.
  d.lvisua = 5;
  const std::int32_t e = d.build();
  const long placeholders = kor::vis::placeholder().computed;
  run(e);
  EXPECT_EQ(message(), "NON VISU GLOBALE");
  EXPECT_EQ(kor::lastErrorNumber(), 314);
  EXPECT_EQ(kor::vis::placeholder().computed, placeholders + 1);
  EXPECT_EQ(kor::vis::runScalars().textCount, 0);
  EXPECT_FALSE(fx::visualisationModeOn());
  v2sco4();
}

// Each case breaks one step of the preparation. The entry reports this only through the ready
// flag.
TEST_F(VisualisationEntries, ReadyIsZeroOnEachFailureOfThePreparation) {
  struct Case {
    const char* what;
    // arrange changes the description before build() turns it into an element; fault disturbs the
    // host afterwards, so that the build itself succeeds.
    void (*arrange)(DistanceDimension&);
    void (*fault)();
  };
  const std::vector<Case> cases = {
      {"project standard refused by its test", [](DistanceDimension&) {}, [] { fx::refuse("tctpji"); }},
      {"project standard not found", [](DistanceDimension&) {}, [] { fx::refuse("tcbfpj"); }},
      {"project standard cannot be loaded", [](DistanceDimension&) {}, [] { fx::refuse("tctrea"); }},
      // The rescale fails with its status left at 0.
      {"rescale with a model unit of 0", [](DistanceDimension&) {},
       [] { syrcom::toler[syrcom::baseT() + 13] = 0; }},
      // More members than the block-offset map can hold.
      {"block map refused",
       [](DistanceDimension& d) {
         d.systemKind = 1;
         d.systemMembers = 200;
       },
       [] {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fx::reset();
    DistanceDimension d;
    c.arrange(d);
    const std::int32_t e = d.build();
    c.fault();
    const Ready r = prepare(e);
    EXPECT_EQ(r.ready, 0);
    // Subtype and word are filled in even on failure, with the same values as in a good
    // preparation, so a caller must test ready and cannot rely on them.
    EXPECT_EQ(r.subtype, 1);
    EXPECT_EQ(r.word, 0);
    EXPECT_FALSE(fx::visualisationModeOn());
  }
}

TEST_F(VisualisationEntries, MembersOfAnElement) {
  // The description is a temporary that ends with this statement; the element number stays valid
  // because the fixture holds the element.
  const std::int32_t e = DistanceDimension{}.build();
  for (std::int32_t mode : {1, 2}) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    std::int32_t members[4] = {-1, -1, -1, -1};
    v2sco2(&e, &mode, members);
    EXPECT_EQ(members[0], e);
    // A plain dimension has itself as its single member in both modes. The untouched -1 in the
    // second slot shows that nothing was written past it.
    EXPECT_EQ(members[1], -1);
    EXPECT_FALSE(fx::visualisationModeOn());
  }
}

}  // namespace
