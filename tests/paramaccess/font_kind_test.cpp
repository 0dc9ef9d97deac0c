/*
 * Checks what tcbpkj and tcbpnf answer for a graphic description number, and how tcbtgj carries a
 * text from one description's font to another's. The first tcbpkj call loads the standards, after
 * which the tests read or edit the description table in place. makeDoubleByte relies on that order
 * to turn one description double-byte, and move runs tcbtgj on its own copy of the text so that
 * result, code, length and text can be compared together.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "common/bytes.h"
#include "common/common.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "host/fixture_project.h"
#include "host/syrcom.h"
#include "paramaccess/paramaccess.h"
#include "common/context_store.h"
#include "context/parameter_set.h"
#include "context/standards_table.h"

namespace {

std::string message() { return std::string(kor::messageArea(), kor::kMessageLength); }

// Loads the default project and gives graphic description `number` the
// double-byte font "KANJ", which the older context reports as double-byte.
void makeDoubleByte(std::int32_t number) {
  std::uint8_t kanji = 0;
  std::int32_t status = 0;
  // This call loads the table, so it has to come before descriptionTable(3) is read and the entry
  // overwritten.
  ASSERT_EQ(tcbpkj(&number, &kanji, &status), 0);
  const auto table = kor::ctx::descriptionTable(3);
  ASSERT_GE(table.count, number);
  std::memcpy(table.entry(number) + 16, "KANJ    ", 8);
  ASSERT_EQ(SetCurrentAnndVisuContext(AnnOrvYagVisuContext::Orv), 0);
}

std::uint8_t kanjiOf(std::int32_t number) {
  // Both start at values that no test expects back, so a pass shows that the call wrote them.
  std::uint8_t kanji = 7;
  std::int32_t status = 9;
  EXPECT_EQ(tcbpkj(&number, &kanji, &status), 0);
  EXPECT_EQ(status, 0);
  return kanji;
}

}  // namespace

TEST(FontKind, LoadsTheStandardsAndAnswersByCodeSet) {
  // Zero here means that nothing is loaded yet, so the test needs a state in which no earlier call
  // has loaded the standards.
  ASSERT_EQ(kor::get<std::int32_t>(syrcom::gesvir, 612), 0);
  EXPECT_EQ(kanjiOf(1), 0);
  EXPECT_NE(kor::get<std::int32_t>(syrcom::gesvir, 612), 0);
  // The graphic descriptions' base follows the dictionary's six-word head.
  const std::int64_t d = kor::get<std::int64_t>(syrcom::gesvir, 616);
  const auto& base = kor::ctx::parameterSet().bases[kor::ctx::kGraphicDes];
  // Both fields hold one position, in eight-byte words and in bytes: d = 100 would give 106 and
  // 848.
  EXPECT_EQ(base.dword, d + 6);
  EXPECT_EQ(base.byte, (d + 6) * 8);

  makeDoubleByte(3);
  EXPECT_EQ(kanjiOf(3), 255);
  EXPECT_EQ(kanjiOf(1), 0);
}

TEST(FontKind, DescriptionNumbersOutsideTheTableAreRefused) {
  std::uint8_t kanji = 7;
  std::int32_t status = 0;
  // A valid call loads the table first, so that count + 1 below is the first number past its end.
  ASSERT_EQ(tcbpkj(std::array<std::int32_t, 1>{1}.data(), &kanji, &status), 0);
  const std::int32_t count = kor::ctx::descriptionTable(3).count;
  for (const std::int32_t n : {0, -1, count + 1, 1000000}) {
    SCOPED_TRACE(n);
    kanji = 7;
    EXPECT_EQ(tcbpkj(&n, &kanji, &status), 1);
    EXPECT_EQ(kanji, 0);
    EXPECT_EQ(message().substr(0, 31), "NUMERO DE DESCRIPTION INCORRECT");
    std::uint8_t answer = 7;
    EXPECT_EQ(tcbpnf(&n, &answer, &status), 1);
  }
}

TEST(FontKind, FailedLoadIsReported) {
  // The load must still lie ahead for this failure to show; its code 32 comes back in status while
  // the result is 1.
  host::fixture::failProject(32);
  const std::int32_t n = 1;
  std::uint8_t kanji = 7;
  std::int32_t status = 0;
  EXPECT_EQ(tcbpkj(&n, &kanji, &status), 1);
  EXPECT_EQ(status, 32);
  EXPECT_EQ(kanji, 0);
}

TEST(FontKind, FontRecordsGiveKindZero) {
  for (std::int32_t n = 1; n <= 4; ++n) {
    std::uint8_t answer = 0;
    std::int32_t status = 9;
    EXPECT_EQ(tcbpnf(&n, &answer, &status), 0);
    EXPECT_EQ(answer, 255);
  }
}

namespace {

struct Move {
  std::int32_t result, len, code, status;
  std::string text;
};

Move move(std::int32_t from, std::int32_t to, std::string text, std::int32_t len) {
  Move m{};
  m.len = len;
  // The last argument is the buffer's true size, kept apart from m.len, which the call may change.
  m.result = tcbtgj(&from, &to, text.data(), &m.len, &m.code, &m.status, text.size());
  m.text = text;
  return m;
}

}  // namespace

TEST(TextBetweenFonts, SameKindKeepsTheText) {
  Move m = move(1, 3, "ABCDEFGHIJ", 10);
  EXPECT_EQ(m.result, 0);
  EXPECT_EQ(m.code, 1);
  EXPECT_EQ(m.text, "ABCDEFGHIJ");
  EXPECT_EQ(m.len, 10);
  m = move(1, 3, "ABC", 0);
  EXPECT_EQ(m.code, 1);
  EXPECT_EQ(m.text, "ABC");
}

TEST(TextBetweenFonts, IntoSingleByteBecomesAnAsterisk) {
  makeDoubleByte(3);
  const Move m = move(3, 1, "ABCDEFGHIJ", 10);
  EXPECT_EQ(m.result, 0);
  EXPECT_EQ(m.code, 2);
  EXPECT_EQ(m.len, 1);
  EXPECT_EQ(m.text, "*         ");
  // LEN beyond the text's length: only the text is written.
  const Move n = move(3, 1, "ABCD", 50);
  EXPECT_EQ(n.text, "*   ");
  EXPECT_EQ(n.len, 1);
}

TEST(TextBetweenFonts, IntoDoubleByteFailsAndKeepsTheText) {
  makeDoubleByte(3);
  Move m = move(1, 3, "ABCDEFGHIJ", 10);
  EXPECT_EQ(m.result, 1);
  EXPECT_EQ(m.text, "ABCDEFGHIJ");
  EXPECT_EQ(m.len, 10);
  EXPECT_EQ(m.code, 1);
  // Also after a single-byte replacement has been made.
  move(3, 1, "XYZ", 3);
  m = move(1, 3, "ABCDEFGHIJ", 10);
  EXPECT_EQ(m.result, 1);
  EXPECT_EQ(m.text, "ABCDEFGHIJ");
}

TEST(TextBetweenFonts, BadDescriptionNumbersNameTheFailedOne) {
  // A first number of 0 is reported as PREMIER; in the second call 1 is valid, so -4 is reported
  // as DEUXIEME.
  Move m = move(0, 1, "ABC", 3);
  EXPECT_EQ(m.result, 1);
  EXPECT_EQ(message().substr(0, 39), "ERREUR SUR LE PREMIER GRAPHISME, TCBPKJ");
  EXPECT_EQ(m.text, "ABC");
  m = move(1, -4, "ABC", 3);
  EXPECT_EQ(m.result, 1);
  EXPECT_EQ(message().substr(0, 40), "ERREUR SUR LE DEUXIEME GRAPHISME, TCBPKJ");
}
