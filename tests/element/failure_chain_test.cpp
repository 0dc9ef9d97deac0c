// The failure exits of the element interface: what a failure hands to the
// error-recording entries, in order, and what it leaves alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "element/create/failure_chain.h"

namespace {

using kor::element::ChainEntry;
using kor::element::ChainRecorder;
using kor::element::failAt;

// Hands failures to failAt and checks what reaches a recorder: the failure's own number, its
// message and values, then the numbers after it in the chain. The position given to failAt counts
// from 0 in this shared chain, so 1 starts at 20. A ChainRecorder only sees entries made while it
// exists and must be opened before the call. The message area and the last error number are global
// and are read back after the call.
constexpr std::int32_t kChain[] = {10, 20, 30, 40};

ChainEntry number(std::int32_t n) {
  ChainEntry e;
  e.family = kor::kFamilyElement;
  e.number = n;
  return e;
}
// The fields depend on the kind of value: a text (14 for the message, 13 for a sized text) carries
// number 0, an integer (6) an empty text.
ChainEntry value(std::string label, std::int32_t kind, std::int32_t integer, std::string text) {
  ChainEntry e;
  e.kind = ChainEntry::kValue;
  e.label = std::move(label);
  e.valueKind = kind;
  e.number = integer;
  e.text = std::move(text);
  return e;
}

TEST(FailureChain, HandsItsExitThenEveryLowerExitWithTheMessageAndValues) {
  ChainRecorder recorder;
  std::int32_t status = 0;
  const std::int32_t found = 5;
  ASSERT_EQ(failAt(&status, kChain, 1, "INADEQUATION ENTRE LES TYPES",
                   {kor::errInt("ITYPEL", found), kor::errSizedText("PARAM", "UHAULI")}),
            1);
  // The message is expected at its full 80 characters, while the sized text PARAM keeps its own
  // six.
  const std::string message = kor::padded("INADEQUATION ENTRE LES TYPES", 80);
  // The values belong to the first number and therefore stand between 20 and 30, not at the end.
  const std::vector<ChainEntry> expected = {
      number(20),
      value(" VAL01", 14, 0, message),
      value("ITYPEL", 6, 5, ""),
      value("PARAM", 13, 0, "UHAULI"),
      number(30),
      number(40),
  };
  EXPECT_EQ(recorder.entries(), expected);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(std::string(kor::messageArea(), kor::kMessageLength), message);
  // The failure's own number is the one a caller finds afterwards.
  EXPECT_EQ(kor::lastErrorNumber(), 20);
}

TEST(FailureChain, ExitsAtEachPointOfTheChain) {
  struct Case {
    std::size_t at;
    std::int32_t status;
    std::vector<std::int32_t> numbers;
  };
  const Case cases[] = {
      {0, 0, {10, 20, 30, 40}},
      {3, 0, {40}},
      {2, 7, {30, 40}},    // a positive code of a callee does not stop the chain
      {0, -1, {10}},       // a negative status word: only the first number
      {2, -3, {30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    ChainRecorder recorder;
    std::int32_t status = c.status;
    EXPECT_EQ(failAt(&status, kChain, c.at, "MESSAGE", {}), 1);
    EXPECT_EQ(recorder.numbers(), c.numbers);
    EXPECT_EQ(recorder.labels(), (std::vector<std::string>{" VAL01"}));
    // The status decides how far the chain runs but is not changed: 7 and -3 come back as they
    // went in.
    EXPECT_EQ(status, c.status);
  }
}

TEST(FailureChain, WithoutAMessageTheMessageAreaIsLeftAlone) {
  // Plays the part of a text left by a callee. An exit without a message must neither replace it
  // nor hand it on, so the label VAL01 is missing below.
  kor::copyFixed(kor::messageArea(), kor::kMessageLength, "ERREUR D UN APPELE");
  ChainRecorder recorder;
  std::int32_t status = 0;
  const std::int32_t wanted = 2;
  EXPECT_EQ(failAt(&status, kChain, 2, {}, {kor::errInt("ITYPTC", wanted)}), 1);
  EXPECT_EQ(recorder.labels(), (std::vector<std::string>{"ITYPTC"}));
  EXPECT_EQ(recorder.integer("ITYPTC"), 2);
  EXPECT_EQ(recorder.numbers(), (std::vector<std::int32_t>{30, 40}));
  EXPECT_EQ(std::string(kor::trimmed(kor::messageArea(), kor::kMessageLength)),
            "ERREUR D UN APPELE");
}

TEST(FailureChain, ACalleesResultOneIsAFailureEvenWithItsStatusAtZero) {
  struct Case {
    std::int32_t result, status;
    bool failed;
  };
  // Either value is enough for a failure: {0, 104} fails by its status alone, {1, 0} by its result
  // alone.
  const Case cases[] = {{0, 0, false}, {1, 0, true}, {0, 104, true}, {1, 5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.result) + " " + std::to_string(c.status));
    EXPECT_EQ(kor::element::calleeFailed(c.result, c.status), c.failed);
  }
}

TEST(FailureChain, NothingIsRecordedWithoutARecorder) {
  std::int32_t status = 0;
  failAt(&status, kChain, 0, "NOT RECORDED", {});
  // Opened after the failure, so it also shows that entries are not kept for a later recorder.
  ChainRecorder recorder;
  EXPECT_TRUE(recorder.entries().empty());
}

}  // namespace
