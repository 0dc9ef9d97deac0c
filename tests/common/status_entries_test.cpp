/*
 * Checks three sets of small entry points: those that answer whether a status is negative, those
 * that return a fixed number, and the failure reports. The status entries are reached through one
 * table of adapters, so the same cases run on all of them. The failure reports share a message
 * area and a last error number that outlive a single call, so those tests depend on what was
 * reported before.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "common/common.h"
#include "common/failure_report.h"

namespace {

// Each entry called with its own argument list, the other arguments pointing
// at a word that must stay as it was.
using Entry = std::int32_t (*)(const std::int32_t* status, std::int32_t* other);
// Lambdas without captures convert to plain function pointers, which lets entries with different
// argument lists share one type.
const Entry kEntries[] = {
    [](const std::int32_t* s, std::int32_t* o) { return ierset(s, o, o, o); },
    [](const std::int32_t* s, std::int32_t* o) { return ierecv(s, o, "IER   ", o, o, o, 6, 0); },
    [](const std::int32_t* s, std::int32_t* o) { return iercod(s, o, o, o); },
    [](const std::int32_t* s, std::int32_t* o) { return ierabd(s, o); },
    [](const std::int32_t* s, std::int32_t* o) { return iersex(s, o, o, o, o); },
    [](const std::int32_t* s, std::int32_t* o) { return ierbcl(s, o); },
    [](const std::int32_t* s, std::int32_t* o) {
      return ierdbl(s, reinterpret_cast<const char*>(o));
    },
    [](const std::int32_t* s, std::int32_t*) { return ieradc(s); },
    [](const std::int32_t* s, std::int32_t*) { return ierdft(s); },
    [](const std::int32_t* s, std::int32_t*) { return ierdmp(s); },
    [](const std::int32_t* s, std::int32_t*) { return ierdel(s); },
    [](const std::int32_t* s, std::int32_t*) { return ierliv(s); },
    [](const std::int32_t* s, std::int32_t*) { return ieradv(s); },
    [](const std::int32_t* s, std::int32_t*) { return ierrem(s); },
    [](const std::int32_t* s, std::int32_t*) { return ierdeb(s); },
};

TEST(StatusEntries, AnswerOneExactlyForNegativeStatus) {
  // Both ends of the 32-bit range are included, so the answer has to come from the sign and not
  // from a comparison with particular codes.
  const std::int32_t statuses[] = {0, 1, 17, INT32_MAX, -1, INT32_MIN};
  for (Entry e : kEntries) {
    for (std::int32_t s : statuses) {
      std::int32_t status = s;
      std::int32_t other = 42;
      EXPECT_EQ(e(&status, &other), s < 0 ? 1 : 0);
      EXPECT_EQ(status, s);
      EXPECT_EQ(other, 42);
    }
  }
}

TEST(StatusEntries, ErrorContextBlockAsFirstArgumentIsNotNegative) {
  // The block is read as a status word here, so its first word must not be negative.
  EXPECT_EQ(ierdbl(kor::errorContext(), "\0"), 0);
}

TEST(NoopEntries, FixedResults) {
  EXPECT_EQ(crkts1(), 11);
  EXPECT_EQ(crkinv(), 10);
  EXPECT_EQ(dtasco(), 9);
  EXPECT_EQ(trcdbsb(), 8);
  EXPECT_EQ(trcnum(), 7);
  EXPECT_EQ(syd49t(), 6);
  EXPECT_EQ(pttsav(), 5);
  EXPECT_EQ(prjinf(), 4);
  EXPECT_EQ(trcprj(), 3);
  char converted[8] = {'k', 'e', 'p', 't', ' ', ' ', ' ', ' '};
  std::int32_t one = 1, length = 4, status = 0;
  // Unlike its neighbours this entry takes arguments, and the text, length and status must come
  // back as they went in.
  EXPECT_EQ(kjsbdb("*", &one, converted, &length, &status, 1, sizeof converted), 2);
  EXPECT_EQ(std::string(converted, 8), "kept    ");
  EXPECT_EQ(length, 4);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(vis2db(), 1);
  EXPECT_EQ(plrpar(), 0);
  EXPECT_EQ(trcact(), -1);
  // -1 has its lowest bit set, so a caller that tests just that bit reads the answer as true.
  EXPECT_EQ(trcact() & 1, 1);
}

// Holds only while nothing has been reported in this process. It must therefore run ahead of the
// reporting tests below, which leave text and blanks in the area.
TEST(FailureReport, MessageAreaIsZeroAtLoad) {
  const char zeros[kor::kMessageLength] = {};
  EXPECT_EQ(std::memcmp(kor::messageArea(), zeros, kor::kMessageLength), 0);
}

TEST(FailureReport, SecondFailureLeavesOnlyItsMessage) {
  std::int32_t status = 0;
  EXPECT_EQ(kor::reportFailure(&status, 3, "PARAMETRE INEXISTANT", kor::kFamilyBlockStore, 5), 1);
  EXPECT_EQ(status, 3);
  std::int32_t calleeStatus = 8;
  // The message is built from the callee's name in capitals. "ERREUR TCTLOC" has 13 characters and
  // the earlier message 20, so the rest must be blanked or the old tail would show.
  EXPECT_EQ(kor::reportCalleeFailure(&status, 4, "tctloc", kor::kFamilyBlockStore, calleeStatus), 1);
  EXPECT_EQ(status, 4);
  EXPECT_EQ(std::string(kor::messageArea(), kor::kMessageLength),
            std::string("ERREUR TCTLOC") + std::string(80 - 13, ' '));
}

TEST(FailureReport, LongMessageIsCutAt80AndStatusCanBeKept) {
  std::int32_t status = 9;
  const std::string longText(100, 'X');
  // With kKeepStatus the report still answers 1, but the caller's 9 stays in place.
  EXPECT_EQ(kor::reportFailure(&status, kor::kKeepStatus, longText, kor::kFamilyElement, 1), 1);
  EXPECT_EQ(status, 9);
  EXPECT_EQ(std::string(kor::messageArea(), kor::kMessageLength), std::string(80, 'X'));
}

TEST(FailureReport, LastErrorNumberFollowsEveryReportUntilCleared) {
  std::int32_t status = 0;
  kor::clearLastErrorNumber();
  kor::reportFailure(&status, 0, "VALEUR HORS LIMITES", kor::kFamilyBlockStore, 103);
  EXPECT_EQ(status, 0);  // the status word says nothing; the record does
  EXPECT_EQ(kor::lastErrorNumber(), 103);
  const std::int32_t calleeStatus = 2;
  // The callee's own status 2 is not what gets recorded; kCalleeFailed takes the place of 103.
  kor::reportCalleeFailure(&status, 1, "tcbmgu", kor::kFamilyBlockStore, calleeStatus);
  EXPECT_EQ(kor::lastErrorNumber(), kor::kCalleeFailed);
  kor::clearLastErrorNumber();
  EXPECT_EQ(kor::lastErrorNumber(), 0);
  // Recording a number directly, without a message text, updates the same last error number.
  kor::recordErrorNumber(&status, kor::kFamilyBlockStore, 182);
  EXPECT_EQ(kor::lastErrorNumber(), 182);
}

}  // namespace
