/*
 * Checks the error tables and the routines built on them: code to French line (tcaelr), code to
 * host message number (tcaelc, tcaelw), code to kind (tcaety), and the translators that fill an
 * error record. An unknown code gives status 9999 with a blank line or a zero number. The last
 * tests cover tczier, which checks that a kind is declared and writes to the message area shared
 * by the process. Output fields are filled with marker values first, so that both missing and
 * unwanted writes show.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/bytes.h"
#include "common/common.h"
#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "host/syrcom.h"

namespace {

using kor::padded;

// The line starts as all x, so any part the routine fails to blank out would stay visible.
std::string line80(std::int32_t code, std::int32_t* status) {
  std::string line(80, 'x');
  tcaelr(&code, line.data(), status, line.size());
  return line;
}

TEST(ErrorMessageTable, QuotedRowsAreVerbatim) {
  const struct {
    std::int32_t code;
    const char* line;
  } quoted[] = {
      {0, "BOUCHE TROU"},
      {362, "PROBLEME DANS LE SOFT DE RETRAITEMENT DES ERREURS."},
      {215, "UN ARGUMENT DE LA ROUTINE A UNE VALEUR INCORRECTE"},
      {219, "UN ARGUMENT DE LA ROUTINE A UNE VALEUR INCORRECTE"},
      {220, "UN ARGUMENT DE LA ROUTINE A UNE VALEUR INCORRECTE"},
      {236, "PROBLEME DANS TCTACC"},
      {231, "PROBLEME DANS TCTACC"},
      {205, "DISTANCE SUPERIEURE A LA TOLERANCE VELMORA"},
      {100, "LECTURE DU TYPE VELMORA D'UN L'ELEMENT GEOMETRIQUE"},
      {164, "ALCUL DU DETERMINANT DE DEUX VECTEURS DODE"},
      {328, "ECHERCHE DES SYMBOLES DONT LA LIGNE DE RAPPEL CORRESPOND A LA SELECTION"},
      {318, "OTATION D'UNE COTE"},
      {142, "AJOUT DE LA BOITE AU GDT IMPOSSIBLE"},
      {337, "ANNOTATION; CREATION DU POINTAGE GEOMETRIQUE (POSITION/ORIENTATION)"},
      {249, "COTE; CALCUL DE LA DIRECTION DE LA LIGNE DE COTE OU DE LA LIGNE DE RAPPEL"},
      {212, "ALLOCATION DYNAMIQUE IMPOSSIBLE"},
      {227, "LE GDT EST COMPLET, ON NE PEUT PLUS RAJOUTER DE BOITE"},
  };
  // Several codes share one text (215, 219 and 220, for example), and some texts begin in
  // mid-word; the comparison covers the full 80 characters, padding included.
  for (const auto& q : quoted) {
    SCOPED_TRACE(q.code);
    std::int32_t status = 77;
    EXPECT_EQ(line80(q.code, &status), padded(q.line, 80));
    EXPECT_EQ(status, 0);
  }
}

TEST(ErrorMessageTable, UnquotedLinesStandUnderTheirGroupHead) {
  const struct {
    std::int32_t code;
    const char* head;
  } heads[] = {
      {149, "ANNOTATION; "}, {278, "COTE; "}, {263, "LIGNE D'ATTACHE; "},
      {254, "LIGNE DE COTE; "}, {264, "LIGNE DE RAPPEL; "}, {82, "SYSTEME; "},
      {283, "TEST SUR LE(S) ELEMENT(S) A COTER; "}, {344, "TEXTE; "},
      {240, "LECTURE RELATIVES AU TCA; "}, {74, "LECTURE"}, {199, "CALCUL"},
      {5, "INIT"}, {272, "TEST"},
  };
  for (const auto& h : heads) {
    SCOPED_TRACE(h.code);
    std::int32_t status = 0;
    const std::string line = line80(h.code, &status);
    EXPECT_EQ(status, 0);
    // Matches only at position 0, so the group head has to open the line.
    EXPECT_EQ(line.rfind(h.head, 0), 0u) << line;
    // There must be text after the head; trailing blanks do not count.
    EXPECT_GT(kor::trimmed(line.data(), 80).size(), std::strlen(h.head));
  }
}

TEST(ErrorMessageTable, HoldsExactly264CodesAndNothingElse) {
  int found = 0;
  for (std::int32_t code = -10; code <= 1000; ++code) {
    std::int32_t status = 0;
    const std::string line = line80(code, &status);
    if (status == 0) {
      ++found;
      // The lines use no lower-case letters.
      for (char c : line) EXPECT_FALSE(c >= 'a' && c <= 'z') << code << ": " << line;
    } else {
      EXPECT_EQ(status, 9999) << code;
      EXPECT_EQ(line, std::string(80, ' ')) << code;
    }
  }
  EXPECT_EQ(found, 264);
}

TEST(ErrorMessageTable, LineIsBoundedByItsHiddenLength) {
  char buf[24];
  std::memset(buf, '#', sizeof buf);
  std::int32_t code = 249, status = 0;
  // The text of code 249 is longer than 16 characters, so it is cut there, and the 8 bytes behind
  // must keep their marks.
  tcaelr(&code, buf, &status, 16);
  EXPECT_EQ(std::string(buf, 16), "COTE; CALCUL DE ");
  for (std::size_t i = 16; i < sizeof buf; ++i) EXPECT_EQ(buf[i], '#');
}

// Shared by two tests: the second column is a message number in the first and an error kind in the
// second, with 0 for a code that is not in the table.
struct NumberCase {
  std::int32_t code;
  std::int32_t message;  // 0: not found
};

// The numbers run in stretches with a constant distance between code and message, and the cases
// sit at their edges. From 363 to 403 the distance is 5387, as 5750 - 363 shows; at 404 it becomes
// 5389. Code 440 breaks its stretch by sharing 5828 with code 439, and from 477 on the numbers
// drop to 5421.
TEST(HostMessageTable, StretchesAndTheException) {
  const NumberCase cases[] = {
      {363, 5750}, {403, 5790}, {404, 5793}, {439, 5828}, {440, 5828}, {441, 5830},
      {457, 5846}, {458, 5861}, {463, 5866}, {464, 5869}, {467, 5872}, {468, 5875},
      {469, 5876}, {470, 5880}, {471, 5881}, {472, 5883}, {473, 5886}, {476, 5889},
      {477, 5421}, {506, 5450}, {362, 0},    {507, 0},    {0, 0},      {-1, 0},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.code);
    std::int32_t message = -5, status = -5;
    tcaelc(&c.code, &message, &status);
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(status, c.message == 0 ? 9999 : 0);
  }
}

// Each of these two routines is tried with a code it knows, 0 for tcaelw and 188 for tcaell, and
// with one it does not.
TEST(HostMessageTable, SingleCodeLookups) {
  std::int32_t status = -1, message = -1;
  std::int32_t code = 0;
  EXPECT_EQ(tcaelw(&code, &message, &status), 0);
  EXPECT_EQ(message, 5792);
  EXPECT_EQ(status, 0);
  code = 1;
  EXPECT_EQ(tcaelw(&code, &message, &status), 1);
  EXPECT_EQ(message, 0);
  EXPECT_EQ(status, 9999);

  std::string line(80, 'x');
  code = 188;
  EXPECT_EQ(tcaell(&code, line.data(), &status, 80), 0);
  EXPECT_EQ(line, padded("LA CALCUL DE LA LIGNE DE COTE CURVILIGNE A {CHOU{.", 80));
  EXPECT_EQ(status, 0);
  // The line still holds the previous text, so it must be blanked on a miss.
  code = 0;
  EXPECT_EQ(tcaell(&code, line.data(), &status, 80), 1);
  EXPECT_EQ(line, std::string(80, ' '));
  EXPECT_EQ(status, 9999);
}

TEST(ErrorKindTable, KindsByCode) {
  // The kind -1 is a real answer with status 0; 0 alone means not found.
  const NumberCase cases[] = {
      // code, kind (0: not in the table)
      {999999, -1}, {1, -1}, {360, -1}, {188, 2}, {440, 1}, {363, 1}, {506, 1},
      {337, 3},     {362, 3}, {5, 3},   {0, 0},   {355, 0}, {507, 0}, {-1, 0},
      {1000000, 0},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.code);
    std::int32_t kind = 77, status = 77;
    tcaety(&c.code, &kind, &status);
    EXPECT_EQ(kind, c.message);
    EXPECT_EQ(status, c.message == 0 ? 9999 : 0);
  }
}

TEST(ErrorKindTable, DeclaresEveryCodeUpTo506But0And355) {
  int declared = 0;
  for (std::int32_t code = -3; code <= 1200; ++code) {
    std::int32_t kind = 0, status = 0;
    tcaety(&code, &kind, &status);
    const bool expected = code >= 1 && code <= 506 && code != 355;
    EXPECT_EQ(status == 0, expected) << code;
    if (status == 0) ++declared;
  }
  // This code lies far outside the sweep and is counted on its own: 1 to 506 without 355 makes
  // 505, and this one brings the total to 506.
  std::int32_t code = 999999, kind = 0, status = 0;
  tcaety(&code, &kind, &status);
  if (status == 0) ++declared;
  EXPECT_EQ(declared, 506);
}

// ---- gyuerr -------------------------------------------------------------

constexpr std::uint8_t kCanary = 0xA5;

// What goes into gyuerr and what must come out; levelIn is the level the caller had before the
// call.
struct TranslateCase {
  std::int32_t status, levelIn;
  std::int32_t message, levelOut;
};

// Found by GoogleTest through the argument type, so a failing case prints as readable text instead
// of raw bytes.
void PrintTo(const TranslateCase& c, std::ostream* os) {
  *os << "status " << c.status << ", level " << c.levelIn;
}

class Translator : public ::testing::TestWithParam<TranslateCase> {};

// A status of 0 clears the message and level. Any other status, negative ones included, gives
// message 5792 and keeps the caller's level unless it is 0, which becomes 2.
TEST_P(Translator, MessageLevelAndRecord) {
  const TranslateCase c = GetParam();
  // The whole record is marked so that the comparison at the end also finds writes outside the
  // fields meant to change.
  std::memset(syrcom::gmacer, kCanary, sizeof syrcom::gmacer);
  std::int32_t message = -7, level = c.levelIn;
  gyuerr(&c.status, &message, &level);
  EXPECT_EQ(message, c.message);
  EXPECT_EQ(level, c.levelOut);

  std::vector<std::uint8_t> expected(sizeof syrcom::gmacer, kCanary);
  // With a good status the record must stay entirely untouched.
  if (c.status != 0) {
    const char* lines[5] = {
        "ERROR IN TEXT OR DIMENSION SOFTWARE.",
        "THIS ERROR MAY HAVE BEEN CAUSED BY IMPOSSIBLE GEOMETRICAL CONDITIONS",
        "OR BY MODEL ACCESS FAILURE.",
        "PLEASE CONTACT YOUR LOCAL SUPPORT.",
        "",
    };
    // The record holds the line count at byte 168, five 4-byte lengths from 172 to 191, and then
    // the lines of 80 bytes from 192, so the third line starts at 192 + 160 = 352.
    kor::put<std::int32_t>(expected.data(), 168, 5);
    for (int i = 0; i < 5; ++i) {
      kor::put<std::int32_t>(expected.data(), 172 + 4 * i, 80);
      const std::string l = padded(lines[i], 80);
      std::memcpy(expected.data() + 192 + 80 * i, l.data(), 80);
    }
  }
  for (std::size_t i = 0; i < expected.size(); ++i)
    ASSERT_EQ(syrcom::gmacer[i], expected[i]) << "byte " << i;
}

INSTANTIATE_TEST_SUITE_P(StatusAndLevel, Translator,
                         ::testing::Values(TranslateCase{0, 0, 0, 0}, TranslateCase{0, 1, 0, 0},
                                           TranslateCase{0, 3, 0, 0}, TranslateCase{17, 0, 5792, 2},
                                           TranslateCase{17, 1, 5792, 1},
                                           TranslateCase{17, 3, 5792, 3},
                                           TranslateCase{-4, 0, 5792, 2}),
                         [](const ::testing::TestParamInfo<TranslateCase>& info) {
                           const TranslateCase& c = info.param;
                           // Test names may not contain a minus sign, so -4 is spelled out as
                           // statusMinus4.
                           return (c.status < 0 ? "statusMinus" + std::to_string(-c.status)
                                                : "status" + std::to_string(c.status)) +
                                  "_level" + std::to_string(c.levelIn);
                         });

// ---- family translators --------------------------------------------------

struct RecordFields {
  // Each field has its own starting number, so a translator that writes to the wrong one is
  // noticed.
  std::int32_t message = 11, level = 12, q1 = 13, q2 = 14, q3 = 15, q4 = 16, count = 17;
  std::int32_t lengths[5] = {1, 2, 3, 4, 5};
  char lines[5][80];
  RecordFields() { std::memset(lines, 'z', sizeof lines); }
};

TEST(FamilyTranslators, UnrecognisedErrorMessage) {
  RecordFields f;
  const std::int32_t status = 0;  // not looked at
  // The lines are passed as one run of characters, with 80 as the length of each.
  tcaera(&status, &f.message, &f.level, &f.q1, &f.q2, &f.q3, &f.q4, &f.count, f.lengths,
         &f.lines[0][0], 80);
  EXPECT_EQ(f.message, 5792);
  EXPECT_EQ(f.level, 2);
  EXPECT_EQ(f.count, 5);
  // All five lengths are 80 although four of the lines are blank.
  EXPECT_EQ(std::vector<std::int32_t>(f.lengths, f.lengths + 5), std::vector<std::int32_t>(5, 80));
  EXPECT_EQ(std::string(f.lines[0], 80),
            padded("THIS ERROR HAS NOT BEEN RECOGNIZED.          TYP_ERR DE TCCIERAD", 80));
  for (int i = 1; i < 5; ++i) EXPECT_EQ(std::string(f.lines[i], 80), std::string(80, ' '));
  // The four q fields do not belong to what this translator fills, so they keep their starting
  // values.
  EXPECT_EQ(f.q1, 13);
  EXPECT_EQ(f.q2, 14);
  EXPECT_EQ(f.q3, 15);
  EXPECT_EQ(f.q4, 16);
}

// Just the count, q1, q3 and the level are set to 0. Message, q2, q4, the lengths and the lines
// keep what the caller had, so a caller must go by the count and not by the old lines.
TEST(FamilyTranslators, ClearingTranslatorTouchesOnlyItsFields) {
  RecordFields f;
  const std::int32_t status = 9;
  tcbera(&status, &f.message, &f.level, &f.q1, &f.q2, &f.q3, &f.q4, &f.count, f.lengths,
         &f.lines[0][0], 80);
  EXPECT_EQ(f.count, 0);
  EXPECT_EQ(f.q1, 0);
  EXPECT_EQ(f.q3, 0);
  EXPECT_EQ(f.level, 0);
  EXPECT_EQ(f.message, 11);
  EXPECT_EQ(f.q2, 14);
  EXPECT_EQ(f.q4, 16);
  EXPECT_EQ(f.lengths[4], 5);
  EXPECT_EQ(std::string(f.lines[4], 80), std::string(80, 'z'));
}

// ---- tczier ----------------------------------------------------------------

TEST(ErrorKindCheck, DeclaredKindLeavesTheMessageArea) {
  std::int32_t status = 0;
  // Puts a known failure into the message area and into the status, which the check needs: with a
  // status of 0 it does nothing.
  kor::reportFailure(&status, 3, "LE GDT N'EXISTE PAS", kor::kFamilyGdt, 225);
  const std::string before(kor::messageArea(), 80);
  // Code 438 is in the kind table, so the earlier message has to survive the check.
  const std::int32_t kind = 438;
  tczier(&status, &kind);
  EXPECT_EQ(std::string(kor::messageArea(), 80), before);
}

TEST(ErrorKindCheck, UndeclaredKindReplacesTheMessageArea) {
  std::int32_t status = 0;
  kor::reportFailure(&status, 3, "LE GDT N'EXISTE PAS", kor::kFamilyGdt, 225);
  // Code 600 lies beyond the last code of the table, so the message of the first failure is
  // overwritten by one naming the table.
  const std::int32_t kind = 600;
  EXPECT_EQ(tczier(&status, &kind), 1);
  EXPECT_EQ(std::string(kor::messageArea(), 80),
            padded("L'ERREUR N'A PAS ETE DECLARE DANS LA TABLE   TYP_ERR DE TCCIERAD", 80));
}

TEST(ErrorKindCheck, GoodStatusChangesNothing) {
  const std::int32_t status = 0;
  const std::int32_t kind = 600;
  std::string field(80, 'q');
  // The same check on a field supplied by the caller instead of the shared message area.
  EXPECT_EQ(tczie0(&status, field.data(), &kind, field.size()), 0);
  EXPECT_EQ(field, std::string(80, 'q'));
  const char zeros[80] = {};
  EXPECT_EQ(tczier(&status, &kind), 0);
  // Expects the message area still as it was at load, all zero bytes, so no failure may have been
  // reported earlier in the same process.
  EXPECT_EQ(std::memcmp(kor::messageArea(), zeros, 80), 0);
}

}  // namespace
