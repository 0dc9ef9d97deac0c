// A failed change of an existing element leaves its blocks as they were.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "blockstore/blockstore.h"
#include "element/create/restore_guard.h"
#include "host/fixture.h"
#include "tests/leak_checked_test.h"

namespace {

namespace fx = host::fixture;
using kor::element::RestoreGuard;

std::vector<std::uint64_t> pattern(std::size_t words, std::uint64_t seed) {
  std::vector<std::uint64_t> w(words);
  for (std::size_t i = 0; i < words; ++i) w[i] = seed * 0x0101010101010101ULL + i;
  return w;
}

// Rewrites the element's item as a routine does.
std::int32_t rewrite(std::int32_t element, std::int32_t code, const std::vector<std::uint64_t>& words) {
  std::int32_t address = 0, status = 0;
  const std::int32_t r = kor::handItemBack(&element, code, static_cast<std::int32_t>(words.size()),
                                           words.data(), 255, &address, &status);
  return r != 0 || status != 0 ? 1 : 0;
}

class RestoreGuardTest : public kor::test::LeakCheckedTest {
 protected:
  void SetUp() override {
    e_ = fx::createElement(98, 1);
    for (std::int32_t code : {160, 163, 165, 166}) {
      fx::putItemWords(e_, code, pattern(3 + code % 4, static_cast<std::uint64_t>(code)));
      before_.push_back(fx::item(e_, code));
    }
  }
  void expectAsOnEntry() {
    int k = 0;
    for (std::int32_t code : {160, 163, 165, 166}) {
      SCOPED_TRACE(code);
      EXPECT_EQ(fx::item(e_, code), before_[static_cast<std::size_t>(k++)]);
    }
  }
  std::int32_t e_ = 0;
  std::vector<std::vector<std::byte>> before_;
};

// A guarded routine: rewrites HEADBLOC longer (it moves) and GRPHBLOC, then
// a third rewrite that the host may refuse.
std::int32_t rewriteTwoThenThird(std::int32_t element) {
  RestoreGuard guard(element);
  if (rewrite(element, 160, pattern(12, 0x60)) != 0) return 1;
  if (rewrite(element, 163, pattern(2, 0x63)) != 0) return 1;
  if (rewrite(element, 165, pattern(5, 0x65)) != 0) return 1;
  return guard.keep();
}

TEST_F(RestoreGuardTest, AFailedRoutineLeavesEveryItemAsOnEntry) {
  fx::refuse("moddes", 3);
  EXPECT_EQ(rewriteTwoThenThird(e_), 1);
  expectAsOnEntry();
  // Three rewrites tried, and only the two changed items handed back.
  EXPECT_EQ(fx::callCount("moddes"), 5);
  EXPECT_TRUE(fx::errors().empty());
}

TEST_F(RestoreGuardTest, InBatchModeTheItemsGoBackThroughTheBatchRewrite) {
  fx::setBatch(true);
  fx::refuse("moddat", 3);
  EXPECT_EQ(rewriteTwoThenThird(e_), 1);
  expectAsOnEntry();
  EXPECT_EQ(fx::callCount("moddat"), 5);
  EXPECT_EQ(fx::callCount("moddes"), 0);
}

TEST_F(RestoreGuardTest, ASucceedingRoutineKeepsItsChanges) {
  EXPECT_EQ(rewriteTwoThenThird(e_), 0);
  EXPECT_EQ(fx::item(e_, 160).size(), 12u * 8);
  EXPECT_EQ(fx::item(e_, 165).size(), 5u * 8);
  EXPECT_EQ(fx::callCount("moddes"), 3);
}

// The caller tolerates the failure of a guarded callee and succeeds.
std::int32_t innerFailing(std::int32_t element) {
  RestoreGuard guard(element);
  rewrite(element, 163, pattern(9, 0x99));
  rewrite(element, 166, pattern(1, 0x66));
  return guard.finish(1);
}
std::int32_t outerTolerant(std::int32_t element) {
  RestoreGuard guard(element);
  if (rewrite(element, 160, pattern(4, 0x44)) != 0) return 1;
  innerFailing(element);  // its outcome does not matter here
  return guard.finish(0);
}

TEST_F(RestoreGuardTest, AFailingGuardedCallInsideASucceedingOneIsUndoneAlone) {
  EXPECT_EQ(outerTolerant(e_), 0);
  const std::vector<std::uint64_t> written = pattern(4, 0x44);
  const std::vector<std::byte> head = fx::item(e_, 160);
  ASSERT_EQ(head.size(), 4u * 8);
  EXPECT_EQ(std::memcmp(head.data(), written.data(), head.size()), 0);
  EXPECT_EQ(fx::item(e_, 163), before_[1]);
  EXPECT_EQ(fx::item(e_, 166), before_[3]);
  EXPECT_EQ(fx::item(e_, 165), before_[2]);
}

// A nested routine writes into a further element F, handed to the guards
// before its first write; FAILINNER decides whether the nested routine
// fails, FAILOUTER whether the outer one does after it.
std::int32_t writesFurther(std::int32_t element, std::int32_t further, bool failInner) {
  RestoreGuard guard(element);
  RestoreGuard::keepAlso(further);
  rewrite(further, 163, pattern(7, 0x77));
  rewrite(element, 166, pattern(2, 0x22));
  return guard.finish(failInner ? 1 : 0);
}
std::int32_t outerOf(std::int32_t element, std::int32_t further, bool failInner, bool failOuter) {
  RestoreGuard guard(element);
  rewrite(element, 160, pattern(4, 0x44));
  const std::int32_t inner = writesFurther(element, further, failInner);
  if (failOuter) return 1;
  return guard.finish(inner != 0 && !failInner ? 1 : 0);
}

TEST_F(RestoreGuardTest, FurtherElementsGoBackWithTheGuardThatFails) {
  struct Case {
    const char* what;
    bool failInner, failOuter, furtherKept;
  };
  // The first case leaves the element as on entry; the others change it.
  for (const Case& c : {Case{"the outer one fails after the nested one succeeded", false, true, true},
                        Case{"the nested one fails", true, false, true}, Case{"both succeed", false, false, false}}) {
    SCOPED_TRACE(c.what);
    const std::int32_t f = fx::createElement(98, 2);
    fx::putItemWords(f, 163, pattern(3, 0x33));
    const std::vector<std::byte> before = fx::item(f, 163);
    outerOf(e_, f, c.failInner, c.failOuter);
    EXPECT_EQ(fx::item(f, 163) == before, c.furtherKept);
    if (c.failOuter) expectAsOnEntry();
  }
  // Without an active guard nothing is kept.
  const std::int32_t f = fx::createElement(98, 2);
  fx::putItemWords(f, 163, pattern(3, 0x33));
  RestoreGuard::keepAlso(f);
  rewrite(f, 163, pattern(5, 0x55));
  EXPECT_EQ(fx::item(f, 163).size(), 5u * 8);
}

TEST_F(RestoreGuardTest, KeepsOnlyTheBlockItemsTheElementHolds) {
  fx::putItemWords(e_, 2, pattern(2, 2));      // a curve item: not a block
  fx::putItemWords(e_, 168, pattern(2, 168));  // beyond the block codes
  RestoreGuard guard(e_);
  EXPECT_EQ(guard.keptCount(), 4);
  rewrite(e_, 2, pattern(3, 7));
  EXPECT_EQ(guard.restore(), 0);
  EXPECT_EQ(fx::item(e_, 2).size(), 3u * 8);  // left as the routine wrote it
}

}  // namespace
