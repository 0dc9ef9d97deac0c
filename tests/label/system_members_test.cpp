// The members of a dimension system: in chain order, and ordered by the
// rank and side of their records in the open system block.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "context/context.h"
#include "context/open_annotation.h"
#include "context/parameter_set.h"
#include "host/fixture.h"
#include "host/fixture_blocks.h"
#include "label/label.h"

namespace {

namespace fx = host::fixture;

std::string message() { return std::string(kor::trimmed(kor::messageArea(), kor::kMessageLength)); }

// One CTCHAI entry of the system block: rank is written as LSYNO1 and side as LSYNO2. Record k
// describes the k-th member met along the chain, not the k-th member created.
struct Record {
  int rank, side;
};

// A head of type 98 subtype 3 whose system block records RECORDS (LNCSYS
// is their count) with arrangement byte ARRANGEMENT, and whose chain 122
// lists CHAIN (indexes into the members made, -1 for none).
struct System {
  // The count, the records and the chain are set independently, so a test can make them disagree.
  // Chain indexes must lie in 0 to members - 1, because they are used on the made list without a
  // check.
  std::vector<Record> records;
  int arrangement = 0;
  std::vector<int> chain;
  int members = 3;

  // Filled by build(), which appends to the made list; build a System once, or id() goes on naming
  // the members of the first build.
  std::int32_t head = 0;
  std::vector<std::int32_t> made;

  std::int32_t build(bool withBlock = true) {
    head = fx::createElement(98, 3);
    for (int i = 0; i < members; ++i) made.push_back(fx::createElement(98, 2));
    if (withBlock) {
      fx::Block m("MODLBLOC");
      // LNCSYS follows the number of records and not the length of the chain, which is how the
      // cases with too long or too short a chain arise.
      m.set("LTYSYS", 1).set("LNCSYS", static_cast<int>(records.size())).set("LTYDIR", arrangement);
      for (std::size_t k = 0; k < records.size(); ++k) {
        // The block path counts from 1, so records[0] becomes CTCHAI(1).
        const std::string path = "CTCHAI(" + std::to_string(k + 1) + ")";
        m.set(path, "LSYNO1", records[k].rank).set(path, "LSYNO2", records[k].side);
      }
      fx::putBlock(head, m);
    }
    std::vector<std::int32_t> linked;
    for (int i : chain) linked.push_back(made[static_cast<std::size_t>(i)]);
    // An empty chain is not linked at all, so the head then has no member to walk to.
    if (!linked.empty()) fx::linkChain(head, linked);
    return head;
  }

  // The block and chain have to exist before tcbofs opens the head. A failed open is reported but
  // does not stop the test, and the head is returned all the same.
  std::int32_t open() {
    build();
    std::int32_t count = 0, status = 0;
    EXPECT_EQ(tcbofs(&head, &count, &status), 0);
    return head;
  }

  // Index -1 gives 0, the value expected in a list entry that no member fills.
  std::int32_t id(int i) const { return i < 0 ? 0 : made[static_cast<std::size_t>(i)]; }
};

// Tests compare these offsets before and after a call, so they check which record moved where
// without fixing any absolute offset. Take the first snapshot after open() and before tcbgm0,
// which reorders the entries.
std::array<std::int64_t, 4> firstRecords() {
  const kor::ctx::BlockOffsetMap& map = kor::ctx::blockOffsetMap();
  return {map.memberRecord[0], map.memberRecord[1], map.memberRecord[2], map.memberRecord[3]};
}

TEST(SystemMembers, RankOrderByArrangement) {
  // Members a, b, c along the chain with ranks 2, 1, 1 on sides 2, 1, 2.
  // Arrangement 0 lists side 2 first: c (rank 1), a (rank 2), then b; the
  // records of a, b, c go to entries 2, 1 + 2, 1. Arrangement 2 lists side
  // 1 first: b, then c, a; the records go to entries 2 + 1, 1, 1 + 1.
  struct Case {
    int arrangement;
    // Expected counts of the side listed first and of the side listed second, in that order; under
    // arrangement 2 the first number therefore belongs to side 1.
    int q2, q1;
    std::array<int, 3> order;       // members listed, by index
    // These numbers count chain members from 1, unlike the indexes in the order field, hence the -
    // 1 in the comparison below.
    std::array<int, 3> recordOrder; // entry j now holds the record of chain member recordOrder[j]
  };
  const Case cases[] = {
      {0, 2, 1, {2, 0, 1}, {3, 1, 2}},
      {2, 1, 2, {1, 2, 0}, {2, 3, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("arrangement " + std::to_string(c.arrangement));
    fx::reset();
    System s;
    s.records = {{2, 2}, {1, 1}, {1, 2}};
    s.arrangement = c.arrangement;
    s.chain = {0, 1, 2};
    const std::int32_t head = s.open();
    const std::array<std::int64_t, 4> before = firstRecords();
    std::int32_t members[4] = {-1, -1, -1, -1}, status = -1;
    EXPECT_EQ(tcbgm0(&head, members, &status), 0) << message();
    EXPECT_EQ(status, 0);
    const kor::ctx::AnnotationParameterSet& set = kor::ctx::parameterSet();
    EXPECT_EQ(set.systemHead, head);
    EXPECT_EQ(set.firstListedCount, c.q2);
    EXPECT_EQ(set.secondListedCount, c.q1);
    for (int j = 0; j < 3; ++j) {
      EXPECT_EQ(members[j], s.id(c.order[static_cast<std::size_t>(j)])) << j;
      EXPECT_EQ(set.systemMembers[j], members[j]) << j;
      EXPECT_EQ(firstRecords()[static_cast<std::size_t>(j)],
                before[static_cast<std::size_t>(c.recordOrder[static_cast<std::size_t>(j)] - 1)])
          << j;
    }
    // Three members fill three entries; the fourth keeps its starting value, which shows that
    // nothing is written past the list.
    EXPECT_EQ(members[3], -1);
  }
}

TEST(SystemMembers, EmptyAndIncompleteLists) {
  struct Case {
    const char* what;
    std::vector<Record> records;
    std::vector<int> chain;
    std::int32_t result;
    std::vector<int> kept;  // members kept, by index (-1: 0)
  };
  // The counts come from the members met, so two records without a chain give 0 and 0 but still
  // fail. In the last case both members have rank 1 on side 2: each goes to entry 1, the second
  // replaces the first, and entry 2 stays 0 although the count is 2.
  const std::vector<Case> cases = {
      {"no members and no records", {}, {}, 0, {}},
      {"no members but two records", {{1, 2}, {2, 2}}, {}, 1, {}},
      {"two members of one rank: the later one stays", {{1, 2}, {1, 2}}, {0, 1}, 1, {1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fx::reset();
    System s;
    s.records = c.records;
    s.chain = c.chain;
    const std::int32_t head = s.open();
    // Cleared after the open, so that the number 40 checked below can only come from tcbgm0.
    kor::clearLastErrorNumber();
    std::int32_t members[4] = {-1, -1, -1, -1}, status = -1;
    EXPECT_EQ(tcbgm0(&head, members, &status), c.result);
    const kor::ctx::AnnotationParameterSet& set = kor::ctx::parameterSet();
    EXPECT_EQ(set.firstListedCount + set.secondListedCount, static_cast<std::int32_t>(c.kept.size()));
    for (std::size_t j = 0; j < c.kept.size(); ++j) EXPECT_EQ(members[j], s.id(c.kept[j])) << j;
    if (c.result == 1) {
      EXPECT_EQ(message(), "UNE DES COTE DU SYSTEME A UN IGRA NUL");
      EXPECT_EQ(kor::lastErrorNumber(), 40);
    }
  }
}

TEST(SystemMembers, RefusedRanksAndChainsWriteNothing) {
  struct Case {
    const char* what;
    std::vector<Record> records;
    std::vector<int> chain;
    const char* message;
  };
  // The highest entry is 128, and the limit holds for the final position as well as for the rank:
  // with one member on side 2, rank 128 on side 1 would land on 1 + 128 = 129. The last chain has
  // three links for three records, so it is the return to member 0 that gets it refused.
  const std::vector<Case> cases = {
      {"rank 129", {{1, 2}, {129, 2}}, {0, 1}, "RANG DE COTE DU SYSTEME HORS LIMITES"},
      {"rank 0", {{0, 1}}, {0}, "RANG DE COTE DU SYSTEME HORS LIMITES"},
      {"second-listed entry past 128", {{1, 2}, {128, 1}}, {0, 1}, "RANG DE COTE DU SYSTEME HORS LIMITES"},
      {"a chain longer than the records", {{1, 2}}, {0, 1}, "CHAINE DU SYSTEME PLUS LONGUE QUE SES COTES"},
      {"a chain that meets a member twice", {{1, 2}, {2, 2}, {3, 2}}, {0, 1, 0},
       "CHAINE DU SYSTEME PLUS LONGUE QUE SES COTES"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fx::reset();
    System s;
    s.records = c.records;
    s.chain = c.chain;
    const std::int32_t head = s.open();
    kor::ctx::AnnotationParameterSet& set = kor::ctx::parameterSet();
    // Arbitrary marks planted after the open; finding 7 and 5 again proves that the refusal comes
    // before anything is stored in the parameter set.
    set.systemHead = 7;
    set.firstListedCount = 5;
    const std::array<std::int64_t, 4> before = firstRecords();
    std::int32_t members[4] = {-1, -1, -1, -1}, status = -1;
    EXPECT_EQ(tcbgm0(&head, members, &status), 1);
    EXPECT_EQ(message(), c.message);
    EXPECT_EQ(set.systemHead, 7);
    EXPECT_EQ(set.firstListedCount, 5);
    EXPECT_EQ(members[0], -1);
    EXPECT_EQ(firstRecords(), before);
  }
}

TEST(SystemMembers, RefusedCopyKeepsTheListWritten) {
  System s;
  s.records = {{2, 2}, {1, 2}};
  s.chain = {0, 1};
  const std::int32_t head = s.open();
  const std::array<std::int64_t, 4> before = firstRecords();
  // The refused copy strikes after the members and counts are stored but before the records move.
  // The caller therefore gets result 1 with the list already in rank order, member 1 before member
  // 0, while the record offsets are unchanged.
  fx::refuse("crccop");
  std::int32_t members[2] = {}, status = 0;
  EXPECT_EQ(tcbgm0(&head, members, &status), 1);
  EXPECT_EQ(message(), "ERREUR CRCCOP");
  EXPECT_EQ(members[0], s.id(1));
  EXPECT_EQ(members[1], s.id(0));
  EXPECT_EQ(kor::ctx::parameterSet().firstListedCount, 2);
  EXPECT_EQ(firstRecords(), before);
}

// Unlike tcbgm0, tcbgme is called here without opening the system, and it ignores ranks: all
// records share rank 1 and side 2, yet each member keeps its chain position.
TEST(SystemMembers, ChainOrderBoundedByTheCount) {
  struct Case {
    const char* what;
    int count;
    std::vector<int> chain;
    std::array<int, 4> expected;  // by index, -1: 0, -2: left as it was
  };
  // With count 3 and two links, the third entry is set to 0 and the fourth is not touched; with
  // count 1 the second link is never listed.
  const std::vector<Case> cases = {
      {"the chain ends early", 3, {2, 0}, {2, 0, -1, -2}},
      {"the count ends the walk", 1, {1, 2}, {1, -2, -2, -2}},
      {"no members", 0, {}, {-2, -2, -2, -2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fx::reset();
    System s;
    s.records.assign(static_cast<std::size_t>(c.count), Record{1, 2});
    s.chain = c.chain;
    const std::int32_t head = s.build();
    std::int32_t members[4] = {-9, -9, -9, -9}, status = -1;
    EXPECT_EQ(tcbgme(&head, members, &status), 0) << message();
    EXPECT_EQ(status, 0);
    for (std::size_t j = 0; j < 4; ++j)
      EXPECT_EQ(members[j], c.expected[j] == -2 ? -9 : s.id(c.expected[j])) << j;
  }

  // A head whose count cannot be read writes nothing.
  fx::reset();
  System bare;
  bare.chain = {0};
  // Without the block there is no LNCSYS to read, so the call fails even though the chain has a
  // member.
  const std::int32_t head = bare.build(false);
  std::int32_t members[2] = {-9, -9}, status = 0;
  EXPECT_EQ(tcbgme(&head, members, &status), 1);
  EXPECT_EQ(members[0], -9);
}

}  // namespace
