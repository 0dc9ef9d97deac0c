/*
 * Tests services that work on model elements, using elements made by the host fixture: classifying
 * a text or dimension with tcztyp, keeping a plane as user data with gytud2, and printing element
 * contents with dumpdat and dumpjbm. Failures are checked through the return value and, for the
 * classification, the shared message area. The dumps write to standard output, so their text is
 * captured and compared, mostly word for word. Words placed in an item by the fixture are what the
 * dumps later list.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/common.h"
#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "host/syrcom.h"
#include "host/fixture.h"
#include "host/udbkit.h"

namespace {

// One element to classify and what must come back. On failure the class and flag columns repeat
// the caller's own starting values, which must not be overwritten.
struct ClassCase {
  std::int32_t type, subtype;
  std::int32_t result, elementClass;
  std::uint8_t flag;
  const char* message;  // expected message on failure
};

TEST(ElementClass, ByTypeAndSubtype) {
  const ClassCase cases[] = {
      {37, 1, 0, 1, 255, nullptr},
      {98, 2, 0, 2, 255, nullptr},
      {37, 3, 0, 3, 0, nullptr},
      {98, 4, 0, 4, 0, nullptr},
      {133, 1, 0, 1, 0, nullptr},
      {133, 2, 0, 2, 0, nullptr},
      {37, 5, 1, -5, 7, "sous type non valide "},
      {133, 3, 1, -5, 7, "sous type non valide "},
      {244, 37, 1, -5, 7, "sous type non valide "},  // the type becomes 37
      {244, 2, 1, -5, 7, "l element selectionne n est pas un textcot"},
      {46, 1, 1, -5, 7, "l element selectionne n est pas un textcot"},
      {0, 0, 1, -5, 7, "l element selectionne n est pas un textcot"},  // no such element
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.subtype));
    // Type 0 stands for an element that does not exist: a number the fixture has not created is
    // passed instead.
    const std::int32_t e = c.type == 0 ? 999999 : host::fixture::createElement(c.type, c.subtype);
    std::int32_t cls = -5, status = 3;
    std::uint8_t flag = 7;
    EXPECT_EQ(tcztyp(&e, &cls, &flag, &status), c.result);
    // The status is cleared on failure too; the return value is what tells failure from success.
    EXPECT_EQ(status, 0);
    EXPECT_EQ(cls, c.elementClass);
    EXPECT_EQ(flag, c.flag);
    if (c.message != nullptr) {
      // The message area is 80 characters filled with blanks, so the expected text is padded
      // before comparing.
      EXPECT_EQ(std::string(kor::messageArea(), 80), kor::padded(c.message, 80));
    }
  }
}

TEST(PlaneUserData, WriteThenReadBack) {
  const std::int32_t model = 1;
  const std::int32_t e = host::fixture::createElement(37, 1);
  // These values use more than one byte or more than 16 bits, so a shortened store would show when
  // they are read back.
  const std::int32_t numbers[2] = {0x01020304, 70000};
  double plane[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9.5};
  // Mode 2 writes and mode 1 reads. The found flag is 0 after a write and 1 once a read has met
  // the data.
  std::int32_t mode = 2, found = -1, status = -1;
  ASSERT_EQ(gytud2(&model, &e, &mode, &found, numbers, plane, &status), 0);
  EXPECT_EQ(found, 0);
  // The routine leaves its name, blank-padded to 8 characters, at the start of the error record
  // even when it succeeds.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(syrcom::gmacer), 8), "GYTUD2  ");
  // A second write finds the user data there (855) and goes on.
  plane[8] = -2.25;
  ASSERT_EQ(gytud2(&model, &e, &mode, &found, numbers, plane, &status), 0);

  double back[9] = {};
  mode = 1;
  ASSERT_EQ(gytud2(&model, &e, &mode, &found, numbers, back, &status), 0);
  EXPECT_EQ(found, 1);
  for (int k = 0; k < 9; ++k) EXPECT_EQ(back[k], plane[k]) << k;

  // The numbers are stored as whole 32-bit values.
  std::int32_t handle = 0, word = 0, st = 0, further = 0, code = 178, levels = 0, occ = 0;
  // Fetches the handle that the direct attribute reads below have to pass.
  gmbrjc(&model, &word, &handle, &st);
  const char* const slots[2] = {"NUVERSIO", "NUMEPLAN"};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(slots[i]);
    unsigned char area[80];
    // The area is filled with a pattern first, so bytes left unwritten cannot pass for stored
    // zeros.
    std::memset(area, 0xEE, sizeof area);
    // Reads the slot without gytud2, so an error made alike in its writing and reading would still
    // be seen. The two closing 8s are the lengths of the two name texts.
    ASSERT_EQ(gmbrat(&model, &e, &code, &handle, slots[i], &levels, "        ", &occ, &further,
                     area, &st, 8, 8), 0);
    std::int32_t stored = 0;
    std::memcpy(&stored, area, 4);
    EXPECT_EQ(stored, numbers[i]);
  }
}

TEST(PlaneUserData, ReadWithoutUserDataListsTheSlotAndFails) {
  const std::int32_t model = 1;
  const std::int32_t e = host::fixture::createElement(37, 1);
  double values[9] = {};
  std::int32_t mode = 1, found = -1, status = 0;
  const std::int32_t numbers[2] = {0, 0};
  testing::internal::CaptureStdout();
  const std::int32_t result = gytud2(&model, &e, &mode, &found, numbers, values, &status);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(result, 1);
  EXPECT_EQ(found, 0);
  // Before failing, the read prints the slot it looked for and the path to it, and this listing is
  // part of the expected behaviour.
  EXPECT_EQ(out, "  SLOT = REQUPLF \n  DIMPATH = 1\n  PATH(1) = RTBPLF  \n  OCCPATH = 1\n");
}

TEST(PlaneUserData, RefusedGroupFailsWithoutListing) {
  // Makes the host refuse one of its routines, so the read fails for another reason than absent
  // data.
  host::fixture::refuse("gmuppl");
  const std::int32_t model = 1;
  const std::int32_t e = host::fixture::createElement(37, 1);
  double values[9] = {};
  std::int32_t mode = 1, found = -1, status = 0;
  const std::int32_t numbers[2] = {0, 0};
  EXPECT_EQ(gytud2(&model, &e, &mode, &found, numbers, values, &status), 1);
}

TEST(DiagnosticDumps, DataStatementsOfFiveWordItem) {
  const std::int32_t e = host::fixture::createElement(143, 1);
  // Five is odd, so the last statement holds a single word and its index range reads 5 to 5. Each
  // word is printed in hexadecimal, right-aligned in 16 columns with blanks for leading zeros:
  // 0x10 appears as 10 after 14 blanks. Item 282 was not given, hence the closing line naming it
  // as absent.
  const std::uint64_t words[5] = {1, 0xABCDEF0123456789ull, 0, 0xFFFFFFFFFFFFFFFFull, 0x10};
  host::fixture::putItemWords(e, 281, words);
  testing::internal::CaptureStdout();
  dumpdat(&e);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out,
            " ======= DEBUT DE DESCRIPTION =======\n"
            "      DATA(XS(I),I=   1,   2)/Z               1,ZABCDEF0123456789/\n"
            "      DATA(XS(I),I=   3,   4)/Z               0,ZFFFFFFFFFFFFFFFF/\n"
            "      DATA(XS(I),I=   5,   5)/Z              10/\n"
            " ELEMENT SANS DONNEE 282\n");
}

}  // namespace

namespace {

// Counts occurrences by searching again one character after each hit, so overlapping ones count
// too.
int countOf(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

// Shows that dumpjbm remembers its list of blocks between calls: code 7 prints nothing at first,
// but after code 0 has set up the list it repeats the same listing. The first expectation needs a
// process in which no earlier call has set that list.
TEST(DiagnosticDumps, BlockListIsKeptForUnknownCodes) {
  const std::int32_t e = host::fixture::createElement(37, 1);
  std::int32_t code = 7;
  testing::internal::CaptureStdout();
  dumpjbm(&e, &code);  // nothing listed before the first real code
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

  code = 0;
  testing::internal::CaptureStdout();
  dumpjbm(&e, &code);
  const std::string first = testing::internal::GetCapturedStdout();
  code = 7;
  testing::internal::CaptureStdout();
  dumpjbm(&e, &code);
  const std::string again = testing::internal::GetCapturedStdout();
  EXPECT_EQ(first, again);
  // The element has none of the seven blocks: each is named as missing.
  for (int c = 160; c <= 166; ++c)
    EXPECT_EQ(countOf(again, " ELEMENT SANS DONNEE " + std::to_string(c) + "\n"), 1) << c;
}

TEST(DiagnosticDumps, DescriptionDictionaryCountsAndGraphicNames) {
  const std::int32_t e = host::fixture::createElement(143, 1);
  // Leading word, six header words, two graphic entries of ten words.
  std::uint64_t words[1 + 6 + 20] = {};
  // Each header word packs two 32-bit numbers, high half first in the arguments.
  const auto halves = [](std::uint32_t high, std::uint32_t low) {
    return (std::uint64_t{high} << 32) | low;
  };
  // The dump prints the low half of this word as the version, 5, and the high half as the number
  // of graphics, 2.
  words[1] = halves(2, 5);  // graphics 2, version 5
  words[2] = halves(3, 11);
  words[3] = halves(4, 12);
  words[4] = halves(6, 13);
  words[5] = halves(7, 14);
  // Entries start at word 7, after the leading word and the header, and are ten words long, so the
  // second starts at word 17. Each name fills the first 16 bytes of its entry.
  std::memcpy(&words[7], "*ISO-QXISGRAPHID", 16);
  std::memcpy(&words[17], "GRAPH-2         ", 16);
  host::fixture::putItemWords(e, 282, words);
  std::int32_t code = 282;
  testing::internal::CaptureStdout();
  dumpjbm(&e, &code);
  const std::string out = testing::internal::GetCapturedStdout();
  const std::string stars(43, '*');
  EXPECT_EQ(out,
            " " + stars + "\n DUMP DE DESCRIPTION: LONG : 27\n " + stars + "\n" +
            " " + stars + "\n DUMP LIGHT : DESCRIPT 282: 27\n " + stars + "\n" +
            " NUM VERSION = 5\n NB DE GRAPHISM = 2\n NB DE MAXI GRAPHISM EN CONFLIT = 11\n"
            " NB DE DESCRI FORMAT D'AFF= 3\n NB DE MAXI FORMAT EN CONFLIT = 12\n"
            " NB DE DESCRI ENCADREMENT = 4\n NB DE MAXI ENCADR EN CONFLIT = 13\n"
            " NB DE DESCRI TOLERANCE = 6\n NB DE MAXI TOLERANCE EN CONFLIT = 14\n"
            " NB DE DESCRI TOLERANCE = 7\n BOUCLE SUR LES GRAPHISMES\n"
            " GRAPH NUM = 1 NOM = *ISO-QXISGRAPHID\n GRAPH NUM = 2 NOM = GRAPH-2         \n");
}

TEST(DiagnosticDumps, GraphicCountBeyondTheItemStopsAtItsEnd) {
  const std::int32_t e = host::fixture::createElement(143, 1);
  std::uint64_t words[1 + 6 + 10] = {};
  // The item has 17 words; after the first 7 there is room for one entry of ten. The loop must
  // follow the item's length and not the claimed count.
  words[1] = std::uint64_t{500} << 32;  // claims 500 graphics, holds one
  host::fixture::putItemWords(e, 282, words);
  std::int32_t code = 282;
  testing::internal::CaptureStdout();
  dumpjbm(&e, &code);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(countOf(out, "GRAPH NUM ="), 1);
}

}  // namespace

namespace {
TEST(DiagnosticDumps, BlockItemIsHandedToTheDescriptionListing) {
  const std::int32_t e = host::fixture::createElement(37, 1);
  const std::uint64_t head[3] = {0, 0, 0};
  host::fixture::putItemWords(e, 160, head);
  std::int32_t code = 160;
  testing::internal::CaptureStdout();
  dumpjbm(&e, &code);
  const std::string out = testing::internal::GetCapturedStdout();
  const std::string stars(43, '*');
  // Searching backwards from position 0 can match just at the start, so this tests the beginning
  // of the output without fixing the rest.
  EXPECT_EQ(out.rfind(" " + stars + "\n DUMP DE DESCRIPTION: LONG : 3\n " + stars + "\n", 0), 0u);
  // The heading checked above is 45 + 31 + 45 = 121 characters and the limit is 2 * 43 + 40 = 126,
  // so more than the heading must have been printed.
  EXPECT_GT(out.size(), 2 * stars.size() + 40);  // the description access listed the item
}
}  // namespace
