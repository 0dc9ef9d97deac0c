// Parameter lists, chain lists, the space word and element erasure of the
// stand-in model database.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "host/fixture.h"
#include "host/modbase.h"

namespace {

namespace fx = host::fixture;
using Entries = std::vector<fx::ParameterEntry>;

// Gives each test a holder with four parameters. Kind 74 occurs twice, at places 1 and 3, so
// confusing a place with a kind shows up.
class ParameterLists : public ::testing::Test {
 protected:
  void SetUp() override {
    holder_ = fx::createElement(98, 1);
    for (int i = 0; i < 4; ++i) p_[i] = fx::createElement(28 + i, 1);
    fx::setParameterList(holder_, {{74, p_[0]}, {75, p_[1]}, {74, p_[2]}, {76, p_[3]}});
  }
  std::int32_t holder_ = 0;
  std::int32_t p_[4] = {};
};

TEST_F(ParameterLists, CountsListsPositionsAndIteration) {
  std::int32_t count = -1;
  ASSERT_EQ(lectp0(&holder_, &count), 0);
  EXPECT_EQ(count, 4);
  // An element that never had a list counts 0 with result 0, unlike an unknown element, which
  // gives result 1.
  const std::int32_t none = fx::createElement(98, 1);
  ASSERT_EQ(lectp0(&none, &count), 0);
  EXPECT_EQ(count, 0);
  const std::int32_t unknown = 99999;
  EXPECT_EQ(lectp0(&unknown, &count), 1);

  // The fifth slot is a guard: -9 must still be there after four entries are read, which shows
  // that lectp1 writes no further than asked.
  std::int32_t list[5] = {0, 0, 0, 0, -9};
  const std::int32_t four = 4, five = 5;
  ASSERT_EQ(lectp1(&holder_, &four, list), 0);
  EXPECT_EQ(std::vector<std::int32_t>(list, list + 5),
            (std::vector<std::int32_t>{p_[0], p_[1], p_[2], p_[3], -9}));
  // Asking for more entries than the list has is refused rather than answered with the four that
  // exist.
  EXPECT_EQ(lectp1(&holder_, &five, list), 1);

  struct Position {
    std::int32_t position, result, element;
  };
  // Places count from 1 over the whole list. Those outside 1 to 4 give result 1 and clear the
  // element.
  const Position positions[] = {{1, 0, p_[0]}, {3, 0, p_[2]}, {4, 0, p_[3]},
                                {0, 1, 0},     {5, 1, 0},     {-1, 1, 0}};
  // Passed for every place, although place 4 holds kind 76 and is still expected to return its
  // element: the kind does not filter here.
  const std::int32_t kind = 74;
  for (const Position& c : positions) {
    SCOPED_TRACE(c.position);
    std::int32_t element = -1;
    EXPECT_EQ(lecpar(&holder_, &c.position, &element, &kind), c.result);
    EXPECT_EQ(element, c.element);
  }

  // Walking with lecpsu from before the first to the end.
  std::int32_t previous = 0, next = 0, k = 0, element = 0;
  Entries walked;
  std::vector<std::int32_t> nexts;
  while (lecpsu(&holder_, &previous, &next, &k, &element) == 0) {
    walked.push_back({k, element});
    nexts.push_back(next);
    previous = next;
  }
  EXPECT_EQ(walked, fx::parameterList(holder_));
  EXPECT_EQ(nexts, (std::vector<std::int32_t>{1, 2, 3, 4}));
  const std::int32_t minus = -1;
  EXPECT_EQ(lecpsu(&holder_, &minus, &next, &k, &element), 1);
}

TEST_F(ParameterLists, RemovalsFromLastToFirstAndLaterEntriesMovingDown) {
  // An inner entry: the later ones move one place down.
  const std::int32_t two = 2;
  // Takes out p_[1]; the entry with p_[2] moves from place 3 to place 2.
  ASSERT_EQ(suppar(&holder_, &two), 0);
  EXPECT_EQ(fx::parameterList(holder_), (Entries{{74, p_[0]}, {74, p_[2]}, {76, p_[3]}}));
  // The rest from the last to the first.
  for (std::int32_t position = 3; position >= 1; --position) ASSERT_EQ(suppar(&holder_, &position), 0);
  // Counting down keeps the remaining places valid. Counting up, place 2 would already name the
  // former third entry after the first removal.
  EXPECT_TRUE(fx::parameterList(holder_).empty());
  const std::int32_t one = 1;
  EXPECT_EQ(suppar(&holder_, &one), 1);

  fx::setParameterList(holder_, {{74, p_[0]}});
  const std::int32_t zero = 0;
  EXPECT_EQ(suppar(&holder_, &zero), 1);
  // The entry at place 1 exists this time, so only the injected refusal can make the call fail,
  // and the list must stay whole.
  fx::refuse("suppar");
  EXPECT_EQ(suppar(&holder_, &one), 1);
  EXPECT_EQ(fx::parameterList(holder_), (Entries{{74, p_[0]}}));
}

TEST_F(ParameterLists, EveryReadCanBeRefused) {
  // Without a chain lecchn would give result 1 even when not refused, and the first check in the
  // loop would fail.
  fx::linkChain(holder_, {p_[0]});
  const std::int32_t one = 1, zero = 0, kind = 74, link = 122;
  std::int32_t out = 0, a = 0, b = 0, list[4] = {};
  struct Case {
    const char* operation;
    // The lambdas capture by reference and their inputs are constants, so the same call can be
    // repeated: it works, is refused once, then works again.
    std::function<std::int32_t()> call;
  };
  const Case cases[] = {
      {"lectp0", [&] { return lectp0(&holder_, &out); }},
      {"lectp1", [&] { return lectp1(&holder_, &one, list); }},
      {"lecpar", [&] { return lecpar(&holder_, &one, &out, &kind); }},
      {"lecpsu", [&] { return lecpsu(&holder_, &zero, &out, &a, &b); }},
      {"recwsp", [&] { return recwsp(&holder_, &out); }},
      {"lecchn", [&] { return lecchn(&link, &holder_, &zero, &out); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    EXPECT_EQ(c.call(), 0);
    fx::refuse(c.operation);
    EXPECT_EQ(c.call(), 1);
    EXPECT_EQ(c.call(), 0);
  }
}

TEST_F(ParameterLists, SpaceWordDefaultsToZero) {
  std::int32_t answer = -1;
  // p_[0] was never given a space word; that reads as 0 with result 0, not as a failure.
  ASSERT_EQ(recwsp(&p_[0], &answer), 0);
  EXPECT_EQ(answer, 0);
  fx::setSpaceWord(p_[1], 7);
  ASSERT_EQ(recwsp(&p_[1], &answer), 0);
  EXPECT_EQ(answer, 7);
  const std::int32_t unknown = 99999;
  EXPECT_EQ(recwsp(&unknown, &answer), 1);
}

// Follows link 122 from any element, feeding each one found back as previous. An element outside a
// chain gives an empty vector because the first call already fails.
std::vector<std::int32_t> walk(std::int32_t from) {
  std::vector<std::int32_t> out;
  const std::int32_t link = 122;
  std::int32_t previous = 0, next = 0;
  while (lecchn(&link, &from, &previous, &next) == 0) {
    out.push_back(next);
    previous = next;
  }
  return out;
}

TEST(Chains, WalkFromTheHeadAndFromAMember) {
  const std::int32_t head = fx::createElement(98, 3);
  const std::int32_t a = fx::createElement(98, 2), b = fx::createElement(98, 2),
                     c = fx::createElement(98, 2);
  fx::linkChain(head, {a, b, c});
  EXPECT_EQ(walk(head), (std::vector<std::int32_t>{a, b, c}));
  // From a member the head comes first, then the other members in chain order; the starting
  // element itself is left out.
  EXPECT_EQ(walk(b), (std::vector<std::int32_t>{head, a, c}));
  // The first step from a member reaches the head.
  const std::int32_t link = 122, other = 121, start = 0;
  std::int32_t next = -1;
  ASSERT_EQ(lecchn(&link, &c, &start, &next), 0);
  EXPECT_EQ(next, head);
  // No list for another link, none for an unchained element, a previous
  // that is not in the list, and an unknown element.
  EXPECT_EQ(lecchn(&other, &head, &start, &next), 1);
  const std::int32_t alone = fx::createElement(98, 2);
  EXPECT_TRUE(walk(alone).empty());
  // alone is a live element but not in this chain, so it cannot serve as the previous one.
  EXPECT_EQ(lecchn(&link, &head, &alone, &next), 1);
  const std::int32_t unknown = 99999;
  EXPECT_EQ(lecchn(&link, &unknown, &start, &next), 1);
}

TEST(Erasure, NothingNamesTheErasedElement) {
  const std::int32_t set = fx::createSet();
  const std::int32_t head = fx::createElement(98, 3, set);
  const std::int32_t a = fx::createElement(98, 2, set), b = fx::createElement(98, 2, set);
  const std::int32_t holder = fx::createElement(98, 1, set);
  fx::putItem(a, 160, "HEADBLOC", 8);
  fx::putItem(a, 165, "TEXTBLOC", 8);
  fx::linkChain(head, {a, b});
  // a stands at places 2 and 4, so the erasure has to remove several entries from one list while
  // places shift, leaving both entries of b in order.
  fx::setParameterList(holder, {{74, b}, {74, a}, {75, b}, {74, a}});
  // The erased element has a list of its own as well, naming an element that must survive.
  fx::setParameterList(a, {{74, b}});

  std::int32_t answer = -1;
  ASSERT_EQ(mbueff(&a, &answer), 0);
  EXPECT_EQ(answer, 0);
  EXPECT_FALSE(fx::hasElement(a));
  EXPECT_EQ(fx::setMembers(set), (std::vector<std::int32_t>{head, b, holder}));
  EXPECT_EQ(fx::chainList(head), (std::vector<std::int32_t>{b}));
  // b listed the head and a before; only the head may remain.
  EXPECT_EQ(fx::chainList(b), (std::vector<std::int32_t>{head}));
  EXPECT_EQ(fx::parameterList(holder), (Entries{{74, b}, {75, b}}));
  std::int32_t address = -1, length = -1;
  const std::int32_t code = 160;
  EXPECT_EQ(adres1(&a, &code, &address, &length), 1);
  std::int32_t type = -1, subtype = -1;
  EXPECT_EQ(lectyp(&a, &type, &subtype), 1);

  // Once more, and a refusal, leave the model alone.
  answer = -1;
  // The identifier is no longer known, so a second erasure fails and sets answer to something
  // other than 0.
  EXPECT_EQ(mbueff(&a, &answer), 1);
  EXPECT_NE(answer, 0);
  fx::refuse("mbueff");
  EXPECT_EQ(mbueff(&b, &answer), 1);
  EXPECT_TRUE(fx::hasElement(b));
  EXPECT_TRUE(fx::errors().empty());
}

}  // namespace

// recchn gives the length of the list that a walk from the element would go through, and result 1
// with count 0 when there is none.
TEST(Chains, WhetherAnElementIsChained) {
  const std::int32_t head = fx::createElement(98, 3);
  const std::int32_t a = fx::createElement(98, 2), b = fx::createElement(98, 2);
  fx::linkChain(head, {a, b});
  const std::int32_t link = 122, other = 121, alone = fx::createElement(98, 2), unknown = 99999;
  std::int32_t count = -1;
  EXPECT_EQ(recchn(&link, &head, &count), 0);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(recchn(&link, &a, &count), 0);
  EXPECT_EQ(count, 2);  // the head and the other member
  // count still holds 2 when the loop starts, so the first 0 must have been written by the failing
  // call.
  for (const std::int32_t* e : {&alone, &unknown}) {
    EXPECT_EQ(recchn(&link, e, &count), 1);
    EXPECT_EQ(count, 0);
  }
  EXPECT_EQ(recchn(&other, &head, &count), 1);
  // head is chained and gave result 0 above, so the failure here comes from the refusal alone.
  fx::refuse("recchn");
  EXPECT_EQ(recchn(&link, &head, &count), 1);
}
