// The dimension-system fixture: a head of type 98, subtype 3 whose MODLBLOC
// holds the system's words and one member record per member, and the
// member dimensions chained to it (link 122) in a chosen order.
//
//   class MyTest : public kortest::SystemFixture {};
//   TEST_F(MyTest, Something) {
//     const std::int32_t head = system({{3, 1}, {1, 2}});  // line, side per member
//     ... member(1), member(2) in chain order ...
//   }
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/fixture.h"
#include "host/fixture_blocks.h"
#include "tests/paramaccess/annotation_blocks_fixture.h"

namespace kortest {

// One member's record in the head: line number LSYNO1, side LSYNO2 and
// symbol word LEXSYM.
struct SystemMember {
  std::int32_t line = 1, side = 1, symbol = 0;
};

// The head's own words.
struct SystemWords {
  std::int32_t type = 3;             // LTYSYS
  std::int32_t crsys = 7, rcsys = 8;  // LCRSYS, LRCSYS
  std::int32_t presence = 2;         // LPRESY (type 3 only)
  double spacing = 6.5;              // LDILCK (types 2 and 4 only)
  std::int32_t symbolSides[2] = {0, 0};  // LSYNO3 (types below 5)
};

class SystemFixture : public AnnotationBlocks {
 protected:
  // A dimension of type 98, subtype 2 whose style loads.
  static std::int32_t dimension() {
    const std::int32_t e = host::fixture::createElement(98, 2);
    const std::vector<std::uint8_t> head = headerBytes(1);
    const std::vector<std::uint8_t> text = host::fixture::Block("TXCTBLOC").bytes();
    host::fixture::putItem(e, 160, head.data(), head.size());
    host::fixture::putItem(e, 166, text.data(), text.size());
    packOverrides(e);
    return e;
  }
  // A head with WORDS and one member record per entry of MEMBERS (LNCSYS
  // their number); a new dimension per member, chained in the order of
  // MEMBERS, the first CHAINED of them (all when -1).
  std::int32_t system(const std::vector<SystemMember>& members, const SystemWords& words = {},
                      int chained = -1) {
    head_ = host::fixture::createElement(98, 3);
    host::fixture::Block modl("MODLBLOC");
    modl.set("LTYSYS", words.type).set("LNCSYS", static_cast<int>(members.size()));
    modl.set("LCRSYS", words.crsys).set("LRCSYS", words.rcsys);
    if (words.type == 2 || words.type == 4) modl.set("LDILCK", words.spacing);
    if (words.type == 3) modl.set("CHAIN(1)", "LPRESY", words.presence);
    if (words.type < 5)
      for (int s = 0; s < 2; ++s) modl.set("RECHAI(" + std::to_string(s + 1) + ")", "LSYNO3", words.symbolSides[s]);
    members_.clear();
    for (std::size_t k = 0; k < members.size(); ++k) {
      const std::string at = "CTCHAI(" + std::to_string(k + 1) + ")";
      modl.set(at, "LSYNO1", members[k].line).set(at, "LSYNO2", members[k].side);
      modl.set(at, "LEXSYM", members[k].symbol);
      members_.push_back(dimension());
    }
    host::fixture::putBlock(head_, modl);
    std::vector<std::int32_t> links = members_;
    if (chained >= 0) links.resize(static_cast<std::size_t>(chained));
    host::fixture::linkChain(head_, links);
    return head_;
  }
  // Member K (from 1) in chain order.
  std::int32_t member(int k) const { return members_[static_cast<std::size_t>(k - 1)]; }

  std::int32_t head_ = 0;
  std::vector<std::int32_t> members_;
};

}  // namespace kortest
