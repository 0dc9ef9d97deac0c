#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "common/common.h"
#include "common/failure_report.h"

namespace {

using Entry = std::int32_t (*)(const std::int32_t*, ...);

TEST(StatusEntries, AnswerOneExactlyForNegativeStatus) {
  const Entry entries[] = {ierset, ierecv, iercod, ierabd, iersex, ierbcl, ierdbl, ieradc,
                           ierdft, ierdmp, ierdel, ierliv, ieradv, ierrem, ierdeb};
  const std::int32_t statuses[] = {0, 1, 17, INT32_MAX, -1, INT32_MIN};
  for (Entry e : entries) {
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
  EXPECT_EQ(ierdbl(kor::errorContext(), "\0"), 0);
}

TEST(NoopEntries, FixedResults) {
  int dummy = 7;
  EXPECT_EQ(crkts1(&dummy), 11);
  EXPECT_EQ(crkinv(), 10);
  EXPECT_EQ(dtasco(&dummy, &dummy), 9);
  EXPECT_EQ(trcdbsb(), 8);
  EXPECT_EQ(trcnum(), 7);
  EXPECT_EQ(syd49t(), 6);
  EXPECT_EQ(pttsav(), 5);
  EXPECT_EQ(prjinf(), 4);
  EXPECT_EQ(trcprj(), 3);
  EXPECT_EQ(kjsbdb(&dummy), 2);
  EXPECT_EQ(vis2db(), 1);
  EXPECT_EQ(plrpar(&dummy), 0);
  EXPECT_EQ(dummy, 7);
  EXPECT_EQ(trcact(), -1);
  EXPECT_EQ(trcact() & 1, 1);
}

TEST(FailureReport, MessageAreaIsZeroAtLoad) {
  const char zeros[kor::kMessageLength] = {};
  EXPECT_EQ(std::memcmp(kor::messageArea(), zeros, kor::kMessageLength), 0);
}

TEST(FailureReport, SecondFailureLeavesOnlyItsMessage) {
  std::int32_t status = 0;
  EXPECT_EQ(kor::reportFailure(&status, 3, "PARAMETRE INEXISTANT", kor::kFamilyBlockStore, 5), 1);
  EXPECT_EQ(status, 3);
  std::int32_t calleeStatus = 8;
  EXPECT_EQ(kor::reportCalleeFailure(&status, 4, "tctloc", kor::kFamilyBlockStore, calleeStatus), 1);
  EXPECT_EQ(status, 4);
  EXPECT_EQ(std::string(kor::messageArea(), kor::kMessageLength),
            std::string("ERREUR TCTLOC") + std::string(80 - 13, ' '));
}

TEST(FailureReport, LongMessageIsCutAt80AndStatusCanBeKept) {
  std::int32_t status = 9;
  const std::string longText(100, 'X');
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
  kor::reportCalleeFailure(&status, 1, "tcbmgu", kor::kFamilyBlockStore, calleeStatus);
  EXPECT_EQ(kor::lastErrorNumber(), kor::kCalleeFailed);
  kor::clearLastErrorNumber();
  EXPECT_EQ(kor::lastErrorNumber(), 0);
  kor::recordErrorNumber(&status, kor::kFamilyBlockStore, 182);
  EXPECT_EQ(kor::lastErrorNumber(), 182);
}

}  // namespace
