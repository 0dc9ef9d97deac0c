/*
 * Runs the session bridge calls against the host fixture and checks which model, standard context
 * and project context are in force before, during and after them. The small helpers read and write
 * the contexts through tcbcx01, the same global state that the bridge calls change. Sessions nest
 * like a stack, so the tests pair each begin with an end, or leave the pair open on purpose to see
 * what an unmatched call does. Counts of the host calls tell a call that did its work from one
 * that stopped early.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "bridge/DraftingPRJTools.h"
#include "common/common.h"
#include "host/fixture.h"
#include "host/fixture_project.h"
#include "host/modbase.h"
#include "host/stannor.h"

namespace {

using host::fixture::callCount;

// tcbcx01 takes its arguments by address: the first is 1 to read and 2 to write, the second picks
// the standard (1) or the project (2) context. Starting from -1 keeps a call that wrote nothing
// apart from a context of 0.
std::int32_t standardContext() {
  const std::int32_t one = 1;
  std::int32_t element = -1;
  tcbcx01(&one, &one, &element);
  return element;
}

std::int32_t projectContext() {
  const std::int32_t one = 1, two = 2;
  std::int32_t element = -1;
  tcbcx01(&one, &two, &element);
  return element;
}

// The address handed over is that of the by-value parameter, so the caller's variable stays as it
// is.
void setStandardContext(std::int32_t element) {
  const std::int32_t two = 2, one = 1;
  tcbcx01(&two, &one, &element);
}

bool standardsLoaded() {
  std::int32_t flag = 0;
  tcbloc(&flag);
  return flag == 1;
}

class PrjSessions : public ::testing::Test {
 protected:
  // Contexts, models and call counts are global and would carry over. Tests that loop over cases
  // and count calls therefore reset again inside the loop.
  void SetUp() override { host::fixture::reset(); }
};

// The lookup goes through the current model, so that model must be the element's own. An element
// of another model gives nullptr.
VelmoraEntity* entityOf(std::int32_t element) {
  return VelmoraModel::GetCurrent()->EntityFromJele(element);
}

TEST_F(PrjSessions, WithoutCurrentModelNothingChanges) {
  const std::int32_t set = host::fixture::createSet();
  // Fetched while a model is still current, because entityOf needs one.
  VelmoraEntity* entity = entityOf(set);
  setStandardContext(77);
  host::fixture::setCurrentModel(0);
  // Having no current model is a quiet return, not a reported error: the marker 77 survives and
  // tcbrzi is not called.
  BeginPRJSession(entity);
  EXPECT_EQ(standardContext(), 77);
  EXPECT_EQ(host::fixture::currentModel(), 0);
  EXPECT_EQ(callCount("tcbrzi"), 0);
  EXPECT_TRUE(host::fixture::fatalErrors().empty());
  EndPRJSession();  // only the working state and the project context
  EXPECT_EQ(callCount("tcbrzi"), 1);
  EXPECT_EQ(projectContext(), 0);
  EXPECT_EQ(standardContext(), 77);
}

TEST_F(PrjSessions, StandardContextOnlyForSubtype46) {
  struct Case { std::int32_t subtype, expected; };
  for (const Case c : {Case{46, 1}, Case{45, 0}, Case{0, 0}}) {
    SCOPED_TRACE(c.subtype);
    host::fixture::reset();
    // The first argument stays 46 in all cases, so the subtype alone decides the outcome.
    const std::int32_t element = host::fixture::createElement(46, c.subtype);
    setStandardContext(5);
    BeginPRJSession(entityOf(element));
    // For other subtypes the context becomes 0 during the session; it does not keep the earlier 5.
    EXPECT_EQ(standardContext(), c.expected ? element : 0);
    EXPECT_EQ(callCount("tcbrzi"), 1);
    EXPECT_EQ(callCount("tctpjj"), 1);
    EndPRJSession();
    EXPECT_EQ(standardContext(), 5);
  }
}

TEST_F(PrjSessions, NestedSessionsRestoreInReverse) {
  const std::int32_t outerContext = host::fixture::createSet();
  const std::int32_t inModel1 = host::fixture::createSet();
  const std::int32_t model2 = host::fixture::createModel();
  host::fixture::setCurrentModel(model2);
  const std::int32_t inModel2 = host::fixture::createSet();
  VelmoraEntity* entity2 = entityOf(inModel2);
  host::fixture::setCurrentModel(1);
  VelmoraEntity* entity1 = entityOf(inModel1);
  EXPECT_EQ(entityOf(inModel2), nullptr);  // not of this model
  setStandardContext(outerContext);

  BeginPRJSession(entity2);
  EXPECT_EQ(host::fixture::currentModel(), model2);
  EXPECT_EQ(standardContext(), inModel2);
  // The inner session returns to model 1 but with inModel1, not outerContext, so the ends must
  // restore model and context together.
  BeginPRJSession(entity1);
  EXPECT_EQ(host::fixture::currentModel(), 1);
  EXPECT_EQ(standardContext(), inModel1);
  EndPRJSession();
  EXPECT_EQ(host::fixture::currentModel(), model2);
  EXPECT_EQ(standardContext(), inModel2);
  EndPRJSession();
  EXPECT_EQ(host::fixture::currentModel(), 1);
  EXPECT_EQ(standardContext(), outerContext);
  EXPECT_EQ(projectContext(), 0);
}

TEST_F(PrjSessions, ViolatedPreconditionsAreReportedAndChangeNothing) {
  const std::int32_t model2 = host::fixture::createModel();
  setStandardContext(9);
  VelmoraEntity stray(99999);  // an element of no model
  struct Case { VelmoraEntity* entity; const char* message; };
  for (const Case c : {Case{nullptr, "AssertionFailed:entity"}, Case{&stray, "AssertionFailed:model"}}) {
    SCOPED_TRACE(c.message);
    // The list of errors is not cleared between cases, so each case looks only at the two entries
    // it adds, one from the begin and one from the swap.
    const std::size_t before = host::fixture::fatalErrors().size();
    BeginPRJSession(c.entity);
    SwapContainer(c.entity);
    ASSERT_EQ(host::fixture::fatalErrors().size(), before + 2);
    for (std::size_t i = before; i < before + 2; ++i) {
      const auto& e = host::fixture::fatalErrors()[i];
      EXPECT_EQ(e.message, c.message);
      EXPECT_EQ(e.source, "DraftingPRJTools");
      EXPECT_GT(e.line, 0);
    }
    EXPECT_EQ(standardContext(), 9);
    EXPECT_EQ(host::fixture::currentModel(), 1);
    EXPECT_EQ(callCount("tcbrzi"), 0);
  }
  // The failed begin saved nothing: an end restores no model.
  host::fixture::setCurrentModel(model2);
  // Model 2 is current here, so an end that wrongly restored model 1 would show.
  EndPRJSession();
  EXPECT_EQ(host::fixture::currentModel(), model2);
}

TEST_F(PrjSessions, SwapContainerSwitchesAndReloads) {
  const std::int32_t model2 = host::fixture::createModel();
  host::fixture::setCurrentModel(model2);
  const std::int32_t set = host::fixture::createSet();
  VelmoraEntity* entity = entityOf(set);
  host::fixture::setCurrentModel(1);
  // Unloaded first, so that finding the standards loaded afterwards proves that the swap loaded
  // them.
  host::fixture::unloadStandards();
  SwapContainer(entity);
  EXPECT_EQ(host::fixture::currentModel(), model2);
  EXPECT_EQ(standardContext(), set);
  EXPECT_EQ(callCount("tcbrzi"), 1);
  EXPECT_TRUE(standardsLoaded());
}

TEST_F(PrjSessions, ResetModes) {
  struct Case { int mode; bool reloads, resetsView; };
  for (const Case c : {Case{1, true, false}, Case{2, true, true}, Case{3, false, false}}) {
    SCOPED_TRACE(c.mode);
    host::fixture::reset();
    host::fixture::unloadStandards();
    // A quarter turn moved by (5, 6), in the layout that tcvcox takes.
    const float matrix[12] = {0, -1, 0, 1, 0, 0, 0, 0, 0, 5, 6, 0};
    tcvcox(matrix);
    const std::int32_t setFlag = 2;
    std::uint8_t context = 0;
    // Writes 0 to the flag, so reading 1 later means that the reset put it back.
    tcvcor2(&setFlag, &context);
    tcvcox(matrix);  // setting the flag reset the transform
    ResetDraftingPRJ(c.mode);
    EXPECT_EQ(callCount("tcbrzi"), 1);
    EXPECT_EQ(standardsLoaded(), c.reloads);
    std::uint8_t set = 0;
    float m[6] = {};
    tcvcow(&set, m);
    // Bit 0 of the byte tells whether a view transform is set; of the three modes only 2 clears
    // it.
    EXPECT_EQ((set & 1) == 0, c.resetsView);
    const std::int32_t read = 1;
    std::uint8_t flag = 7;
    tcvcor2(&read, &flag);
    EXPECT_EQ(flag, c.resetsView ? 1 : 0);
  }
}

}  // namespace
