// The element-class guard against elements of every class.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "host/fixture.h"
#include "tests/leak_checked_test.h"

namespace {

namespace fx = host::fixture;

// Runs tcgict, which compares the class of an element with a wanted class and answers 0 for
// accepted or 1 for refused. Each test creates its elements in the fixture, opens a ChainRecorder
// just before the call and then checks the result, the found class, the status and the recorded
// chain. The message area is shared between calls, so the first test rewrites it before each
// round.
class ElementClassGuard : public kor::test::LeakCheckedTest {};

TEST_F(ElementClassGuard, WantedClassesAgainstElementsOfEveryClass) {
  // Rows: wanted class; columns: elements of type 98, subtype 1 to 4.
  // Y accepted, N refused as the wrong class, I refused as an invalid wish.
  struct Row {
    std::int32_t wanted;
    const char* outcome;
  };
  // A positive wish accepts that subtype alone, a negative one every subtype but that one: row -2
  // reads YNYY, so subtype 2 is refused while 1, 3 and 4 pass.
  const Row rows[] = {
      {1, "YNNN"},  {2, "NYNN"},  {3, "NNYN"},  {-1, "NYYY"},
      {-2, "YNYY"}, {-3, "YYNY"}, {0, "IIII"},  {4, "IIII"},
  };
  for (const Row& row : rows) {
    for (std::int32_t subtype = 1; subtype <= 4; ++subtype) {
      SCOPED_TRACE("wanted " + std::to_string(row.wanted) + ", class " + std::to_string(subtype));
      const char outcome = row.outcome[subtype - 1];
      const std::int32_t e = fx::createElement(98, subtype);
      // Taken after createElement and right before the call, so a difference can only come from
      // tcgict.
      const long lookups = fx::callCount("lectyp");
      kor::copyFixed(kor::messageArea(), kor::kMessageLength, "");
      kor::element::ChainRecorder recorder;
      // The calls expect neither a class nor a status of -7, so an output that still holds it was
      // not written.
      std::int32_t found = -7, status = -7;
      const std::int32_t result = tcgict(&e, &row.wanted, &found, &status);
      EXPECT_EQ(status, 0);
      const std::string message(kor::trimmed(kor::messageArea(), kor::kMessageLength));
      if (outcome == 'Y') {
        EXPECT_EQ(result, 0);
        EXPECT_EQ(found, subtype);
        EXPECT_TRUE(recorder.entries().empty());
      } else if (outcome == 'N') {
        EXPECT_EQ(result, 1);
        EXPECT_EQ(found, subtype);
        EXPECT_EQ(message, "INADEQUATION ENTRE LES TYPES");
        EXPECT_EQ(recorder.numbers(), std::vector<std::int32_t>{2});
        // Labels come in the order they were handed over: the message first, then the found class,
        // then the wanted one.
        EXPECT_EQ(recorder.labels(), (std::vector<std::string>{" VAL01", "ITYPEL", "ITYPTC"}));
        EXPECT_EQ(recorder.integer("ITYPEL"), subtype);
        EXPECT_EQ(recorder.integer("ITYPTC"), row.wanted);
      } else {
        EXPECT_EQ(result, 1);
        EXPECT_EQ(found, -7);
        EXPECT_EQ(fx::callCount("lectyp"), lookups);  // the element is not looked at
        EXPECT_EQ(message, "TYPE SOUHAITE INVALIDE");
        EXPECT_EQ(recorder.numbers(), std::vector<std::int32_t>{2});
        EXPECT_EQ(recorder.labels(), std::vector<std::string>{" VAL01"});
      }
    }
  }
}

TEST_F(ElementClassGuard, AnElementThatCannotBeClassedFailsWithoutAMessageOfItsOwn) {
  struct Case {
    const char* what;
    std::int32_t element;
    std::int32_t status;  // the class lookup keeps its own status
  };
  const Case cases[] = {
      {"not an annotation", fx::createElement(30, 1), 0},
      {"subtype out of range", fx::createElement(98, 5), 0},
      {"unknown element", 99999, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kor::element::ChainRecorder recorder;
    const std::int32_t wanted = 1;
    std::int32_t found = -7, status = -7;
    EXPECT_EQ(tcgict(&c.element, &wanted, &found, &status), 1);
    EXPECT_EQ(found, -7);
    // Status started at -7, so the 0 shows that it was written although the call failed and found
    // was left alone.
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(recorder.numbers(), std::vector<std::int32_t>{2});
    EXPECT_TRUE(recorder.labels().empty());
  }
}

}  // namespace
