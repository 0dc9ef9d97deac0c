#include <gtest/gtest.h>

#include <cstdint>

#include "bridge/DraftingPRJTools.h"
#include "host/fixture.h"
#include "host/modbase.h"
#include "tests/userprog/engine_fixture.h"
#include "userprog/parameter_engine.h"

namespace {

class SwapContainerTest : public kor::test::EngineTest {};

// Each model's current set holds its own current state with its own unit
// factor; after the swap the next scaled read takes the new model's.
TEST_F(SwapContainerTest, NextScaledReadUsesTheNewModelsUnitFactor) {
  std::int32_t status = 0;
  ASSERT_EQ(writeReal(232, 2.0, &status), 0);  // SUTUMO of model 1
  const std::int32_t set1 = [] {
    const std::int32_t one = 1;
    std::int32_t element = 0;
    tcbcx01(&one, &one, &element);
    return element;
  }();
  VelmoraEntity* entity1 = VelmoraModel::GetCurrent()->EntityFromJele(set1);

  const std::int32_t model2 = host::fixture::createModel();
  host::fixture::setCurrentModel(model2);
  const std::int32_t set2 = kor::test::newCurrentSet();
  makeStandardCurrent("ISO");
  ASSERT_EQ(writeReal(232, 4.0, &status), 0);  // SUTUMO of model 2
  VelmoraEntity* entity2 = VelmoraModel::GetCurrent()->EntityFromJele(set2);

  SwapContainer(entity1);
  readReal(382);
  EXPECT_EQ(kor::userprog::unitFactorCache().factor, 2.0);
  SwapContainer(entity2);
  readReal(382);
  EXPECT_EQ(kor::userprog::unitFactorCache().factor, 4.0);
  EXPECT_EQ(host::fixture::currentModel(), model2);
}

}  // namespace
