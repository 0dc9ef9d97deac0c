// The readers of a dimension system: members by line and side, in chain
// order or by line, and the system's settings.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "element/create/annotation_work_record.h"
#include "element/create/failure_chain.h"
#include "element/properties/element_properties.h"
#include "host/fixture.h"
#include "host/fixture_blocks.h"
#include "tests/element/system_fixture.h"

namespace {

namespace fx = host::fixture;
using kor::element::ChainRecorder;
using kortest::messageText;

using Placed = kortest::SystemMember;

class DimensionSystems : public kortest::SystemFixture {
 protected:
  // Copies the full fixed length, trailing blanks included, so that a test can check the padding
  // as well as the words.
  static std::string rawMessage() { return std::string(kor::messageArea(), kor::kMessageLength); }
};

// Chain order differs from line order: side 1 holds members 1, 3, 4, 5 on
// lines 3, 2, 1, 4; side 2 members 2 and 6 on lines 1 and 2.
const std::vector<Placed> kSix = {{3, 1}, {1, 2}, {2, 1}, {1, 1}, {4, 1}, {2, 2}};

TEST_F(DimensionSystems, SideCountsAndListsByLine) {
  struct Case {
    const char* what;
    std::vector<Placed> placed;
    std::int32_t side, mode;
    // In count mode only the length of this list matters; its zeros are never compared.
    std::vector<int> expected;  // members by their chain rank
    long areas;                 // work areas taken
  };
  // The list needs five words for each member of the whole system, not of the side asked for: side
  // 2 of six has two members and still takes an area. The static space therefore ends somewhere
  // from 25 to 29 words.
  const std::vector<Case> cases = {
      {"count mode: 4 of 6 on side 1, 6 words", kSix, 1, 2, {0, 0, 0, 0}, 0},
      {"six members listed: 30 words take an area", kSix, 1, 1, {4, 3, 1, 5}, 1},
      {"side 2 of six", kSix, 2, 1, {2, 6}, 1},
      {"five members listed: 25 words stay static",
       std::vector<Placed>(kSix.begin(), kSix.begin() + 5), 1, 1, {4, 3, 1, 5}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::int32_t head = system(c.placed);
    // Read after the system is built, so that areas taken while building it do not count.
    const long before = fx::callCount("altes");
    std::int32_t count = -1, status = -1;
    std::vector<std::int32_t> members(8, -7);
    ASSERT_EQ(tcglss(&head, &c.side, &c.mode, &count, members.data(), &status), 0) << messageText();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(count, static_cast<std::int32_t>(c.expected.size()));
    EXPECT_EQ(fx::callCount("altes") - before, c.areas);
    for (std::size_t j = 0; j < c.expected.size(); ++j)
      EXPECT_EQ(members[j], c.mode == 1 ? member(c.expected[j]) : -7) << j;
  }
}

// tcglsn gives the members in chain order. tcglsc finds a member from any other member of the
// system, and tcgint gives the chain rank of the same place from the head, so the two must agree.
TEST_F(DimensionSystems, MembersInChainOrderAndByLineAndSide) {
  const std::int32_t head = system(kSix);
  std::int32_t count = -1, status = -1;
  std::vector<std::int32_t> members(6, -1);
  ASSERT_EQ(tcglsn(&head, &count, members.data(), &status), 0) << messageText();
  EXPECT_EQ(count, 6);
  EXPECT_EQ(members, members_);

  struct Case {
    int from;  // any member of the system, by chain rank
    std::int32_t side, line;
    int expected;
  };
  for (const Case& c : {Case{1, 1, 1, 4}, Case{6, 2, 2, 6}, Case{2, 1, 4, 5}, Case{3, 2, 1, 2}}) {
    SCOPED_TRACE(c.expected);
    const std::int32_t from = member(c.from);
    std::int32_t found = -1, position = -1;
    ASSERT_EQ(tcglsc(&from, &c.side, &c.line, &found, &status), 0) << messageText();
    EXPECT_EQ(found, member(c.expected));
    ASSERT_EQ(tcgint(&head, &c.side, &c.line, &position, &status), 0);
    EXPECT_EQ(position, c.expected);
    // The shared work record holds the count of the whole system, 6, not that of the side
    // searched.
    EXPECT_EQ(kor::element::annotationWorkRecord().systemMemberCount, 6);
  }
}

TEST_F(DimensionSystems, UnknownLinesSidesAndDimensionsOutsideASystem) {
  const std::int32_t head = system(kSix);
  const std::int32_t lone = dimension();
  std::int32_t status = -1, position = -1, found = -1;
  {
    // Line 3 lies on side 1 only.
    ChainRecorder chain;
    const std::int32_t side = 2, line = 3;
    // The refusal shows in the return value alone: status goes from -1 to 0, and position keeps
    // its -1.
    EXPECT_EQ(tcgint(&head, &side, &line, &position, &status), 1);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(position, -1);
    EXPECT_EQ(chain.numbers(), std::vector<std::int32_t>{1});
    EXPECT_EQ(rawMessage(), kor::padded("LE NUMERO DE LIGNE DEMANDEE EST INCONNU POUR LE SYSTEME ", 80));
  }
  struct Case {
    const char* what;
    std::int32_t element, side;
    const char* message;
  };
  const std::int32_t inSystem = member(2);
  // The side cases start from a real member and the lone dimension asks for a valid side 1, so
  // each call has one reason to be refused.
  for (const Case& c : {Case{"side 3", inSystem, 3, "PROBLEME DANS L'ARGUMENT NUMERO DE SYTEME,ISYNO2"},
                        Case{"side 0", inSystem, 0, "PROBLEME DANS L'ARGUMENT NUMERO DE SYTEME,ISYNO2"},
                        Case{"a lone dimension", lone, 1, "COTE PASSE N'APPARTIENT PAS A UN SYSTEME"}}) {
    SCOPED_TRACE(c.what);
    // A new recorder for each case keeps the numbers of one refusal out of the next.
    ChainRecorder chain;
    const std::int32_t line = 1;
    EXPECT_EQ(tcglsc(&c.element, &c.side, &line, &found, &status), 1);
    EXPECT_EQ(found, -1);
    EXPECT_EQ(chain.numbers(), std::vector<std::int32_t>{1});
    EXPECT_EQ(messageText(), c.message);
  }
  ChainRecorder chain;
  std::int32_t count = -1, members[2] = {};
  EXPECT_EQ(tcglsn(&lone, &count, members, &status), 1);
  EXPECT_EQ(chain.numbers(), std::vector<std::int32_t>{1});
  EXPECT_EQ(messageText(), "COTE N'APARTEINT PAS A UN SYSTEME");
}

TEST_F(DimensionSystems, AChainShorterThanTheMemberCountIsRefused) {
  // The last argument ends the chain at five elements while kSix still describes six members.
  const std::int32_t head = system(kSix, {}, 5);
  std::int32_t count = -1, status = -1;
  std::vector<std::int32_t> members(6, -1);
  {
    ChainRecorder chain;
    EXPECT_EQ(tcglsn(&head, &count, members.data(), &status), 1);
    EXPECT_EQ(chain.numbers(), std::vector<std::int32_t>{130});
    EXPECT_EQ(count, -1);
  }
  ChainRecorder chain;
  const std::int32_t side = 2, list = 1;
  // Listing side 2 has to reach member 6, which the short chain lacks; tcglss reports 11 where
  // tcglsn reports 130.
  EXPECT_EQ(tcglss(&head, &side, &list, &count, members.data(), &status), 1);
  EXPECT_EQ(chain.numbers(), std::vector<std::int32_t>{11});
  // The count alone needs no member.
  const std::int32_t countOnly = 2;
  // The count is still 2, members 2 and 6, although the chain does not reach member 6.
  EXPECT_EQ(tcglss(&head, &side, &countOnly, &count, members.data(), &status), 0);
  EXPECT_EQ(count, 2);
}

TEST_F(DimensionSystems, RefusedWorkAreas) {
  const std::int32_t head = system(kSix);
  ChainRecorder chain;
  // Refused only after the system is built, so that the failure falls on tcglss. Six members are
  // needed too: a list for five stays static and would never ask for an area.
  fx::refuse("altes");
  const std::int32_t side = 1, list = 1;
  std::int32_t count = -1, status = -1, members[6] = {};
  EXPECT_EQ(tcglss(&head, &side, &list, &count, members, &status), 1);
  EXPECT_EQ(chain.numbers(), std::vector<std::int32_t>{125});
  EXPECT_EQ(chain.text(" VAL02"), "PROBLEME ALLOCATION DYNAMIQUE");
  // The count is not given either when the work area fails, although it could be had in count
  // mode.
  EXPECT_EQ(count, -1);
}

TEST_F(DimensionSystems, Settings) {
  // A value no case expects as a real spacing, so finding it afterwards means that the output was
  // left alone.
  const double sentinel = -3.25;
  struct Case {
    const char* what;
    std::int32_t type, lpresy;
    double spacing;
    std::int32_t presence;
  };
  // Type 2 gives its spacing; type 3's LPRESY 2 clears the presence output;
  // type 1 leaves both; only type 3 has a chain part holding LPRESY.
  for (const Case& c : {Case{"stacked", 2, 0, 6.5, 9}, Case{"chained, LPRESY 2", 3, 2, sentinel, 0},
                        Case{"chained, LPRESY 1", 3, 1, sentinel, 9}, Case{"type 1", 1, 0, sentinel, 9}}) {
    SCOPED_TRACE(c.what);
    kortest::SystemWords words;
    // Only type and LPRESY vary; the 6.5, 7 and 8 checked below are the fixture's own settings.
    words.type = c.type;
    words.presence = c.lpresy;
    const std::int32_t head = system({{1, 1}, {2, 1}, {1, 2}}, words);
    // Presence starts at 9, so 9 afterwards means untouched and 0 means cleared by LPRESY 2.
    std::int32_t type = -1, lcrsys = -1, lrcsys = -1, lpresy = -1, presence = 9, total = -1, status = -1;
    double spacing = sentinel, standard = sentinel;
    ASSERT_EQ(tcglst(&head, &type, &spacing, &standard, &lcrsys, &lrcsys, &lpresy, &presence, &total, &status),
              0)
        << messageText();
    EXPECT_EQ(type, c.type);
    EXPECT_EQ(spacing, c.spacing);
    EXPECT_EQ(standard, kortest::standardValue(1, "SDISCO"));
    EXPECT_EQ(lcrsys, 7);
    EXPECT_EQ(lrcsys, 8);
    EXPECT_EQ(lpresy, c.lpresy);
    EXPECT_EQ(presence, c.presence);
    // The total covers both sides: two members on side 1 and one on side 2.
    EXPECT_EQ(total, 3);
  }
  // A dimension is of class 2, not a system head.
  ChainRecorder chain;
  const std::int32_t dim = member(1);
  std::int32_t type = -1, other = 0, status = 0;
  double spacing = 0, standard = 0;
  // One variable can stand for five outputs because the call is refused and only type is checked,
  // which must keep its -1.
  EXPECT_EQ(tcglst(&dim, &type, &spacing, &standard, &other, &other, &other, &other, &other, &status), 1);
  EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{2, 130}));  // the guard's, then its own
  EXPECT_EQ(type, -1);
}

}  // namespace
