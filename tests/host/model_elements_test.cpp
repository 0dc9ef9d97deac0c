/*
 * Drives the element-level host calls through their pointer arguments and checks what they write
 * as well as what they return. The model is built with the fixture functions, then read back
 * through the calls under test, where result 0 means done and 1 means not found or refused.
 * fx::refuse, called just before an operation, makes it fail so that the refusal path can be
 * checked too. Outputs often start at odd values such as -1 or 9, which proves that the call
 * really wrote them. The last test covers fx::reset, which drops the model, work areas, counts and
 * pending refusals together.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "host/fixture.h"
#include "host/modbase.h"
#include "host/syrend.h"
#include "host/syrcom.h"

namespace {

namespace fx = host::fixture;

// Each element found is fed back as the previous one, and 0 starts the walk. The arguments are
// taken by value because recesc wants addresses.
std::vector<std::int32_t> walkSet(std::int32_t set, std::int32_t type) {
  std::vector<std::int32_t> seen;
  std::int32_t previous = 0, next = 0;
  while (recesc(&set, &previous, &next, &type) == 0) {
    seen.push_back(next);
    previous = next;
  }
  // The call that ends the walk must also clear next; otherwise the last element would still stand
  // there and could be taken for a new one.
  EXPECT_EQ(next, 0);
  return seen;
}

// Same stepping as walkSet but over the whole model, keeping the subtype that reclin reports with
// each element.
std::vector<std::pair<std::int32_t, std::int32_t>> walkModel(std::int32_t type) {
  std::vector<std::pair<std::int32_t, std::int32_t>> seen;
  std::int32_t previous = 0, next = 0, subtype = 0;
  while (reclin(&type, &previous, &next, &subtype) == 0) {
    seen.emplace_back(next, subtype);
    previous = next;
  }
  return seen;
}

TEST(ModelElements, SearchesWalkElementsOfATypeInCreationOrder) {
  const std::int32_t a = fx::createSet();
  const std::int32_t b = fx::createSet();
  const std::int32_t e1 = fx::createElement(202, 1, a);
  const std::int32_t e2 = fx::createElement(98, 3, a);
  const std::int32_t e3 = fx::createElement(202, 2, b);
  const std::int32_t e4 = fx::createElement(202, 2, a);
  // Belongs to no set, so the set walks must miss it while the walk over the model must find it.
  const std::int32_t loose = fx::createElement(202, 5);
  EXPECT_EQ(walkSet(a, 202), (std::vector<std::int32_t>{e1, e4}));
  EXPECT_EQ(walkSet(b, 202), (std::vector<std::int32_t>{e3}));
  EXPECT_EQ(walkSet(a, 98), (std::vector<std::int32_t>{e2}));
  EXPECT_TRUE(walkSet(a, 143).empty());
  // Creation order holds across sets: e3 of set b stands between e1 and e4 of set a. The
  // comparison is exact, so an element of type 202 left in the model from elsewhere would break
  // it.
  const std::vector<std::pair<std::int32_t, std::int32_t>> all = {
      {e1, 1}, {e3, 2}, {e4, 2}, {loose, 5}};
  EXPECT_EQ(walkModel(202), all);
  // A previous element that is not in the set ends the walk.
  const std::int32_t type = 202;
  // Starts at 9 so that the 0 checked below must come from the call.
  std::int32_t next = 9;
  EXPECT_EQ(recesc(&a, &e3, &next, &type), 1);
  EXPECT_EQ(next, 0);
  const std::int32_t noSet = 3;
  // next is 0 here and serves as both previous and output, so this is a regular start of a walk
  // and only the set can be the cause of result 1.
  EXPECT_EQ(recesc(&noSet, &next, &next, &type), 1);
}

TEST(ModelElements, NumbersAndIdentifiersRoundTrip) {
  const std::int32_t set = fx::createSet();
  const std::int32_t e = fx::createElement(202, 2, set);
  std::int32_t number = 0, back = 0, status = -1;
  ASSERT_EQ(giupla(&e, &number), 0);
  EXPECT_NE(number, 0);
  ASSERT_EQ(giucnz(&number, &back, &status), 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(back, e);
  std::int32_t record = 0;
  EXPECT_EQ(giurec(&e, &record, &status), 0);
  EXPECT_EQ(record, number);
  // 0 is neither a valid number nor a valid identifier, so one constant serves all three failing
  // look-ups.
  const std::int32_t unknown = 0;
  EXPECT_EQ(giucnz(&unknown, &back, &status), 1);
  EXPECT_NE(status, 0);
  EXPECT_EQ(giupla(&unknown, &number), 1);
  EXPECT_EQ(giurec(&unknown, &record, &status), 1);
  std::int32_t model = 0;
  EXPECT_EQ(giunum(&model, &status), 0);
  fx::refuse("giunum");
  EXPECT_EQ(giunum(&model, &status), 1);
  EXPECT_EQ(status, 1);
}

// In this overload the status comes first. The values 17 and -3 must survive a successful call and
// a refused one alike.
TEST(ModelElements, CheckFormOfTheModelNumberLeavesItsOperandsAlone) {
  std::int32_t status = -5, first = 17, second = -3;
  EXPECT_EQ(giunum(&status, &first, &second), 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(first, 17);
  EXPECT_EQ(second, -3);
  fx::refuse("giunum");
  EXPECT_EQ(giunum(&status, &first, &second), 1);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(first, 17);
  EXPECT_EQ(second, -3);
}

TEST(ModelElements, TypeOfAnUnknownElementIsZeroWithAStatus) {
  const std::int32_t e = fx::createElement(-7, 36);
  std::int32_t type = 0, subtype = 0, status = -1;
  EXPECT_EQ(lectyp(&e, &type, &subtype, &status), 0);
  EXPECT_EQ(type, -7);
  EXPECT_EQ(subtype, 36);
  EXPECT_EQ(status, 0);
  const std::int32_t unknown = e + 1;
  // type and subtype still hold -7 and 36 from the call before, so the zeros below show that a
  // failed look-up overwrites them.
  EXPECT_EQ(lectyp(&unknown, &type, &subtype, &status), 1);
  EXPECT_EQ(type, 0);
  EXPECT_EQ(subtype, 0);
  EXPECT_EQ(status, 1);
}

TEST(ModelElements, OnlyIdentifiersOfLiveElementsAreKnown) {
  // Starts from an empty model, so that first - 1 in the table below cannot be an element made
  // earlier.
  fx::reset();
  const std::int32_t first = fx::createElement(37, 1);
  const std::int32_t second = fx::createElement(38, 2);
  std::int32_t answer = -1;
  // Erased before third is created: if third were given the freed identifier, the row that expects
  // first to be unknown would fail.
  ASSERT_EQ(mbueff(&first, &answer), 0);
  const std::int32_t third = fx::createElement(39, 3);
  const struct {
    std::int32_t id;
    std::int32_t type;  // 0: unknown
  } cases[] = {{first, 0},  {second, 38}, {third, 39}, {third + 1, 0}, {0, 0},
               {first - 1, 0}, {-1, 0}, {INT32_MIN, 0}, {INT32_MAX, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    std::int32_t type = -1, subtype = -1;
    EXPECT_EQ(lectyp(&c.id, &type, &subtype), c.type == 0 ? 1 : 0);
    EXPECT_EQ(type, c.type);
    EXPECT_EQ(fx::hasElement(c.id), c.type != 0);
  }
}

TEST(ModelElements, EntitiesKindsAndGroup) {
  const std::int32_t set = fx::createSet();
  using Entries = std::vector<std::pair<std::string, std::string>>;
  // The table has a single entry, so its key is found at index 0 below.
  fx::setPlug(set, VelmoraPlug_var(new basekit::MappingTable(Entries{{"QXUS", "SI-QXUS"}})));
  VelmoraEntity* entity = nullptr;
  ASSERT_EQ(igraplus(&set, &entity), 0);
  ASSERT_NE(entity, nullptr);
  EXPECT_EQ(entity->GetJele(), set);
  const KorIDrwMappingTable_var table(entity->GetPlug());
  ASSERT_TRUE(table);
  EXPECT_EQ(table->GetIndex("QXUS"), 0);
  const std::int32_t bare = fx::createElement(1, 1);
  ASSERT_EQ(igraplus(&bare, &entity), 0);
  EXPECT_FALSE(entity->GetPlug());
  const std::int32_t unknown = 5;
  EXPECT_EQ(igraplus(&unknown, &entity), 1);
  EXPECT_EQ(entity, nullptr);

  std::int32_t kind = 0;
  // giutws fills the field with blanks to the length given and the test expects no terminator,
  // hence the strings built with an explicit 12: "PLAN A" comes back with six blanks after it.
  char value[12];
  EXPECT_EQ(giutws(&bare, &kind, value, sizeof value), 0);
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(std::string(value, 12), std::string(12, ' '));
  fx::setKind(bare, 4);
  fx::setValue(bare, "PLAN A");
  giutws(&bare, &kind, value, sizeof value);
  EXPECT_EQ(kind, 4);
  EXPECT_EQ(std::string(value, 12), "PLAN A      ");

  // Owner, plane, the type as reported and the checked conversion.
  std::int32_t owner = -1, plane = -1, type = 0, subtype = 0, converted = 0, st = 0;
  // An element without an owner gives result 1 and owner 0, not just a zero with result 0.
  EXPECT_EQ(rececc(&bare, &owner), 1);
  EXPECT_EQ(owner, 0);
  fx::setOwner(bare, 77);
  fx::setPlane(bare, 88);
  EXPECT_EQ(rececc(&bare, &owner), 0);
  EXPECT_EQ(owner, 77);
  EXPECT_EQ(lecnpl(&bare, &plane), 0);
  EXPECT_EQ(plane, 88);
  EXPECT_EQ(giuuty(&bare, &type, &subtype), 0);
  EXPECT_EQ(type, 1);
  EXPECT_EQ(giucnv(&bare, &converted, &st), 0);
  EXPECT_EQ(converted, bare);
  fx::refuse("giucnv");
  EXPECT_EQ(giucnv(&bare, &converted, &st), 1);
  EXPECT_EQ(converted, 0);
  EXPECT_EQ(st, 1);

  std::int32_t status = -1;
  // The length follows as the last argument and counts the trailing blank, 8 in all; the group
  // name is read back without that blank.
  EXPECT_EQ(gmuppl("TXTCSPC ", &status, 8), 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(fx::currentGroup(), "TXTCSPC");
  const std::int32_t zero = 0;
  fx::refuse("giuchg");
  EXPECT_EQ(giuchg(&set, &status, &zero), 1);
  EXPECT_EQ(giuchg(&set, &status, &zero), 0);
}

TEST(ModelElements, LineIntersection) {
  // x = 2 and y = 3 (unit normals), then a slanted pair, then parallels.
  const double vertical[5] = {1, 0, 2, -1e30, 1e30};
  const double horizontal[5] = {0, 1, 3, -1e30, 1e30};
  double point[2] = {0, 0};
  std::int32_t status = 0;
  ylnln(vertical, horizontal, point, &status);
  EXPECT_EQ(status, 1);
  EXPECT_DOUBLE_EQ(point[0], 2);
  EXPECT_DOUBLE_EQ(point[1], 3);
  // Scaling by 1/sqrt(2) keeps the normal at length 1. The line r*x - r*y = 0 is y = x and meets y
  // = 3 at (3, 3); r is rounded, hence the tolerance.
  const double r = 1 / std::sqrt(2.0);
  const double diagonal[5] = {r, -r, 0, 0, 0};  // y = x
  ylnln(diagonal, horizontal, point, &status);
  EXPECT_EQ(status, 1);
  EXPECT_NEAR(point[0], 3, 1e-12);
  EXPECT_NEAR(point[1], 3, 1e-12);
  // x = 5 never meets x = 2. Status is 0 for no point, the reverse of the other calls' results,
  // and the 7 shows that point is left as it was.
  const double shifted[5] = {1, 0, 5, 0, 0};
  point[0] = point[1] = 7;
  ylnln(vertical, shifted, point, &status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(point[0], 7);
}

TEST(ModelElements, ResetGivesAFreshHostAndRunsTheHooks) {
  // The hook outlives the test (every later reset runs it): it counts in a
  // static, never in this test's stack frame.
  static int ran;
  ran = 0;
  fx::onReset([] { ++ran; });
  const std::int32_t set = fx::createSet();
  const std::int32_t e = fx::createElement(37, 1, set);
  fx::putItemWords(e, 160, std::vector<std::uint64_t>{1, 2});
  const std::int32_t kind = 3, count = 2;
  std::int64_t index = 0;
  std::int32_t handle = 0;
  // Takes a work area that is deliberately not released, so that the reset has one to give back.
  altes(syrcom::data, &kind, &count, &index, &handle);
  syrcom::decale[8] = 0;
  // Left pending on purpose; the adres1 call at the end succeeds only if the reset dropped it.
  fx::refuse("adres1");
  fx::setPlug(set, VelmoraPlug_var(new basekit::MappingTable({})));
  EXPECT_EQ(basekit::liveMappingTables(), 1);
  fx::reset();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(basekit::liveMappingTables(), 0);  // the plug was given back
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
  EXPECT_EQ(syrcom::baseW(), syrcom::kDefaultW);
  EXPECT_EQ(fx::callCount("altes"), 0);
  std::int32_t type = 0, subtype = 0;
  EXPECT_EQ(lectyp(&e, &type, &subtype), 1);
  // The refusal went with the reset; a new element works as on a fresh host.
  const std::int32_t again = fx::createElement(37, 1, fx::createSet());
  fx::putItemWords(again, 160, std::vector<std::uint64_t>{3});
  const std::int32_t code = 160;
  std::int32_t address = 0, length = 0;
  EXPECT_EQ(adres1(&again, &code, &address, &length), 0);
}

}  // namespace
