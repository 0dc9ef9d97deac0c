// The dimension-system head of an element, alone and along chain link 122.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "geometry/geometry.h"
#include "host/fixture.h"

namespace {

namespace fx = host::fixture;

std::string message() { return std::string(kor::trimmed(kor::messageArea(), kor::kMessageLength)); }

// Each field starts at -1, a value no test here expects, so an answer left unwritten fails the
// comparison.
struct Head {
  std::int32_t result = -1, kind = -1, head = -1, status = -1;
};

// Both entries take the same arguments; atOnce picks tcbgie, the quick one that may answer without
// reading the chain, over tcbgis.
Head headOf(std::int32_t e, bool atOnce) {
  Head h;
  h.result = atOnce ? tcbgie(&e, &h.kind, &h.head, &h.status) : tcbgis(&e, &h.kind, &h.head, &h.status);
  return h;
}

TEST(SystemHead, LoneAnnotationsMembersAndHeads) {
  const std::int32_t head = fx::createElement(98, 3);
  const std::int32_t member = fx::createElement(37, 2), block = fx::createElement(133, 2);
  fx::linkChain(head, {member, block});
  const std::int32_t lone = fx::createElement(37, 2), loneHead = fx::createElement(98, 3);
  struct Case {
    const char* what;
    std::int32_t element;
    bool atOnce;
    std::int32_t kind, head;
  };
  // Kind 1 comes with head 0 and kind 2 with the head's element number. The same member gives 1
  // and 0 through the quick entry but 2 and its head through the other, so the two entries are not
  // interchangeable.
  const std::vector<Case> cases = {
      {"an annotation of subtype 2 answers at once", member, true, 1, 0},
      {"a member of subtype 2 finds its head", member, false, 2, head},
      {"a system block finds its head", block, false, 2, head},
      {"the head is its own head", head, false, 2, head},
      {"the head asked through the quick entry", head, true, 2, head},
      {"no chain: alone", lone, false, 1, 0},
      {"a head of subtype 3 without chain: alone", loneHead, false, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const long chains = fx::callCount("recchn");
    const Head h = headOf(c.element, c.atOnce);
    EXPECT_EQ(h.result, 0);
    EXPECT_EQ(h.status, 0);
    EXPECT_EQ(h.kind, c.kind);
    EXPECT_EQ(h.head, c.head);
    // The call count runs on across cases, hence the comparison with the value taken before the
    // call. A quick answer of kind 1 must cost no chain read; the head asked the same way gives
    // kind 2 and is not held to that.
    if (c.atOnce && c.kind == 1) {
      EXPECT_EQ(fx::callCount("recchn"), chains);
    }
  }
}

TEST(SystemHead, RefusedElementsAndChainsWithoutHead) {
  // a has subtype 2 where the heads found in the test above have subtype 3, so b's chain holds
  // nothing that counts as a head.
  const std::int32_t a = fx::createElement(98, 2), b = fx::createElement(37, 4);
  fx::linkChain(a, {b});
  // A chain that loops: c's list runs a, d, d, d, ... without a head.
  const std::int32_t c = fx::createElement(37, 2), d = fx::createElement(37, 4);
  fx::linkChain(fx::createElement(98, 2), {c, d, d});
  // A system block whose chain reaches a head only at step 130: the walk
  // gives up after 128 steps.
  const std::int32_t far = fx::createElement(133, 2);
  std::vector<std::int32_t> many;
  for (int k = 0; k < 129; ++k) many.push_back(fx::createElement(37, 2));
  many.push_back(fx::createElement(98, 3));
  fx::linkChain(far, many);
  struct Case {
    const char* what;
    std::int32_t element;
  };
  const std::vector<Case> cases = {
      {"system block of subtype 1", fx::createElement(133, 1)},
      {"annotation of subtype 1", fx::createElement(98, 1)},
      {"not an annotation", fx::createElement(5, 2)},
      {"unknown element", 99999},
      {"a chain without head", b},
      {"a chain that loops", c},
      {"a head beyond 128 steps", far},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Head h = headOf(c.element, false);
    EXPECT_EQ(h.result, 1);
    // A refusal shows in the result and the message only; status stays 0, so a caller testing
    // status alone would miss it.
    EXPECT_EQ(h.status, 0);
    EXPECT_EQ(message(), "ERREUR SUR IGRA A L ENTREE");
  }
}

}  // namespace
