// Descriptions for user programs: their values in three flat arrays with
// the sizes of those arrays, names by number, the scan for the next one,
// the write permission, and an add with a project open.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "common/fixed_text.h"
#include "context/context.h"
#include "host/fixture.h"
#include "host/syrcom.h"
#include "tests/current_set.h"
#include "userprog/userprog.h"

namespace {

namespace fx = host::fixture;

// The standards loaded into a current set with a project element, where
// added descriptions are saved.
void load() {
  // one and zero are passed by address because the called entries take pointers to their integer
  // arguments, which is why constants have names throughout these tests.
  kor::test::newCurrentSet();
  const std::int32_t one = 1, zero = 0;
  std::int32_t status = 0;
  // A failed ASSERT_EQ ends load() alone and not the test that called it. The project must be set
  // before tctjbm loads into it.
  ASSERT_EQ(tctprj(&one, &zero, &status), 0);
  ASSERT_EQ(tctjbm(&one, &status), 0);
}

// Adds a raw record to FAMILY of the loaded dictionary; its number.
std::int32_t addRaw(std::int32_t family, const std::string& name, std::vector<unsigned char> record) {
  // The record comes by value, so writing the name into it leaves the caller's buffer as it was,
  // and a test can add one template under several names. The name takes bytes 0 to 15, so a record
  // needs at least 16 bytes and its own fields start after them.
  const std::string n = kor::padded(name, 16);
  std::memcpy(record.data(), n.data(), 16);
  const std::int32_t mode = 1;
  std::int32_t number = 0, status = 0;
  // EXPECT_EQ and not ASSERT_EQ, which can only stand in a function returning void. The last
  // argument, 16, is the length of the name text.
  EXPECT_EQ(tcbac2(&family, n.c_str(), &mode, record.data(), &number, &status, 16), 0);
  return number;
}

// What the two calls of summary() gave. Every array starts with a marker, -1 or '?', so a test can
// tell an entry that was written from one left alone. The arrays have room for a number format,
// the largest description read here: 17 reals, 20 integers and 3 texts of 8 characters.
struct Summary {
  std::int32_t result = -1, status = -1;
  std::int32_t reals = -1, integers = -1, texts = -1;
  std::vector<double> r = std::vector<double>(17, -1);
  std::vector<std::int32_t> i = std::vector<std::int32_t>(20, -1);
  std::vector<char> t = std::vector<char>(24, '?');
  std::vector<std::int32_t> lengths = std::vector<std::int32_t>(3, -1);
  // Texts lie end to end without terminators and k counts from 1, so text(2) is characters 8 to
  // 15.
  std::string text(int k) const { return std::string(t.data() + 8 * (k - 1), 8); }
};

// Asks gyrpin for the three sizes first and goes on to gyrpds for the values only if that
// succeeds. After a refusal by gyrpin the status is the one it gave and the arrays still hold
// their markers; otherwise result and status are those of gyrpds.
Summary summary(const std::string& name, std::int32_t type) {
  Summary s;
  const std::string n = kor::padded(name, 16);
  std::int32_t st = 0;
  s.result = gyrpin(n.c_str(), &type, &s.reals, &s.integers, &s.texts, &st, 16);
  if (s.result != 0) {
    s.status = st;
    return s;
  }
  // The two trailing numbers are text lengths: 16 for the name and 8 for each text returned.
  s.result = gyrpds(n.c_str(), &type, s.r.data(), s.i.data(), s.t.data(), s.lengths.data(), &s.status, 16, 8);
  return s;
}

// The message texts start at byte 192 of the shared host record, 80 characters each, and k counts
// from 0 here: text 1 starts at byte 272. The record holds one message, so read it right after the
// call that is being checked.
std::string hostMessageText(int k) {
  return std::string(reinterpret_cast<const char*>(syrcom::gmacer) + 192 + 80 * k, 80);
}

TEST(DescriptionSummary, GraphicsGiveTheirKindFlagsRealsAndFont) {
  load();
  struct Case {
    std::int32_t kind, slant, spacing, flagCode;
  };
  // The flag code is 1, plus 2 for a slant of 'Y', plus 1 for a spacing of 'Y': 'Y' with 'N' gives
  // 3 and both give 4. A blank counts as not set, so two blanks give 1.
  for (const Case c : {Case{1, 'Y', 'N', 3}, Case{2, 'N', 'Y', 2}, Case{1, 'Y', 'Y', 4}, Case{2, ' ', ' ', 1}}) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.slant << c.spacing);
    // All four graphics go into the same dictionary, so each needs a name of its own, such as GS13
    // for kind 1 with code 3.
    const std::string name = "GS" + std::to_string(c.kind) + std::to_string(c.flagCode);
    double font = 0;
    // The font name travels as the eight raw bytes of a double; copying the bytes keeps the
    // characters, where a numeric conversion would not.
    std::memcpy(&font, "FONTNAME", 8);
    const double a3 = 3.5, a4 = 4.5, a5 = 30, a6 = 0.6, a8 = 8.5, a9 = 9.5;
    const std::int32_t a7 = 7;
    std::int32_t status = 0;
    double h3 = a3, h4 = a4;
    ASSERT_EQ(tcucsg(name.c_str(), &font, &h3, &h4, &a5, &a6, &a7, &a8, &a9, &c.kind, &c.slant, &c.spacing,
                     &status, name.size()),
              0);
    const Summary s = summary(name, 2);
    ASSERT_EQ(s.result, 0) << s.status;
    EXPECT_EQ(s.reals, 5);
    EXPECT_EQ(s.integers, 3);
    EXPECT_EQ(s.texts, 1);
    EXPECT_EQ(s.i[0], c.kind);
    // The kind chooses which inputs are reported. Kind 1 gives a7 (7), a8 (8.5) and a4 (4.5); kind
    // 2 gives a9 (9.5) in the place of a8, and 0 in the other two places.
    EXPECT_EQ(s.i[1], c.kind == 1 ? 7 : 0);
    EXPECT_EQ(s.i[2], c.flagCode);
    EXPECT_NEAR(s.r[0], 30, 1e-12);  // the angle in degrees
    EXPECT_EQ(s.r[1], 0.6);
    EXPECT_EQ(s.r[2], 3.5);
    EXPECT_EQ(s.r[3], c.kind == 1 ? 8.5 : 9.5);
    EXPECT_EQ(s.r[4], c.kind == 1 ? 4.5 : 0);
    EXPECT_EQ(s.r[5], -1);  // past the size: untouched
    EXPECT_EQ(s.text(1), "FONTNAME");
    EXPECT_EQ(s.lengths[0], 8);
    EXPECT_EQ(s.i[3], -1);
  }
}

TEST(DescriptionSummary, NumberFormatsLeaveTheLinesBeyondTheirCountZero) {
  load();
  // Two lines are in use, yet the arrays of three carry a third entry that is not zero (7, 9.3,
  // 3.3, "C"). If one of those slipped through, it would show in the results below.
  const std::int32_t a2 = 1, a3 = 2, a5[3] = {5, 6, 7}, a6 = 2, a7 = 44, a11[3] = {1, 1, 1};
  const std::int32_t a15 = 15, a16 = 16, a17 = 17, a18 = 18, a20 = 20, a21 = 21, a23 = 2, a24[3] = {1, 2, 3};
  const double a8[2] = {0.8, 0.9}, a9[3] = {9.1, 9.2, 9.3}, a12[2] = {1.2, 1.3}, a13[3] = {3.1, 3.2, 3.3};
  const double a14 = 0.5, a25 = 0.25, a4 = 4.25, a19 = 19.5, a22 = 22.5;
  const char a10[3][8] = {{'A', ' ', ' ', ' ', ' ', ' ', ' ', ' '},
                          {'B', ' ', ' ', ' ', ' ', ' ', ' ', ' '},
                          {'C', ' ', ' ', ' ', ' ', ' ', ' ', ' '}};
  std::int32_t status = 0;
  // The trailing 5 and 8 are the length of the name NFSUM and of each text in a10.
  ASSERT_EQ(tcucsf("NFSUM", &a2, &a3, &a4, a5, &a6, &a7, a8, a9, &a10[0][0], a11, a12, a13, &a14, &a15, &a16,
                   &a17, &a18, &a19, &a20, &a21, &a22, &a23, a24, &a25, &status, 5, 8),
            0)
      << status;
  const Summary s = summary("NFSUM", 3);
  ASSERT_EQ(s.result, 0) << s.status;
  EXPECT_EQ(s.reals, 17);
  EXPECT_EQ(s.integers, 20);
  EXPECT_EQ(s.texts, 3);
  // The arrays come in groups of three with the third place cleared: a11 as 1, 1, 0, then a5 as 5,
  // 6, 0, then a24 as 1, 2, 0. The single values follow in the order a20, a18, a21, a17, a15, a16,
  // a7, which is not the order of the arguments.
  const std::vector<std::int32_t> integers = {1, 2, 2, 2, 1, 1, 0, 5, 6, 0, 1, 2, 0, 20, 18, 21, 17, 15, 16, 44};
  EXPECT_EQ(s.i, integers);
  // After a4 come a8, a9, a13 and a12 in groups of three, a13 before a12. The arrays a8 and a12
  // have just two entries, so their third place is 0 as well. The tail is a22, a14, a25, a19.
  const std::vector<double> reals = {4.25, 0.8, 0.9, 0, 9.1, 9.2, 0, 3.1, 3.2, 0, 1.2, 1.3, 0, 22.5, 0.5, 0.25, 19.5};
  EXPECT_EQ(s.r, reals);
  EXPECT_EQ(s.text(1), "A       ");
  EXPECT_EQ(s.text(2), "B       ");
  EXPECT_EQ(s.text(3), "        ");
  // A text in use has length 8 with its trailing blanks counted, so "A" gives 8 and not 1; the
  // unused third line gives 0.
  EXPECT_EQ(s.lengths, (std::vector<std::int32_t>{8, 8, 0}));
}

TEST(DescriptionSummary, TolerancesFramesAndCompositesBySizeTable) {
  load();
  // Tolerances: kind 5 gives 8 integers with a5, kind 2 gives 11 with a11,
  // a6, a18 and a19.
  for (const std::int32_t kind : {5, 2}) {
    SCOPED_TRACE(kind);
    std::int32_t a2 = kind, a3[2] = {3, 4}, a5[3] = {51, 52, 53}, a6 = 6, a7 = 0, a8 = 0, a10 = 0, a11 = 11;
    std::int32_t a12 = 12, a13 = 13, a18 = 18, a19 = 1, a20 = 1;
    double a4 = 0.4, a9 = 0.9, a14 = 1.4, a15 = 1.5, a16 = 1.6, a17 = 1.7, a21 = 2.1;
    std::int32_t status = 0;
    const std::string name = "TSUM" + std::to_string(kind);
    ASSERT_EQ(tcucst(name.c_str(), &a2, a3, &a4, a5, &a6, &a7, &a8, &a9, &a10, &a11, &a12, &a13, &a14, &a15, &a16,
                     &a17, &a18, &a19, &a20, &a21, &status, name.size()),
              0);
    const Summary s = summary(name, 4);
    ASSERT_EQ(s.result, 0) << s.status;
    EXPECT_EQ(s.reals, 6);
    EXPECT_EQ(s.texts, 0);
    // Creation rewrote a12 and a13 (kind 5) and a11 (both) to what it stored.
    std::vector<std::int32_t> expected = kind == 5
        ? std::vector<std::int32_t>{5, 9, 3, 3, 4, 51, 52, 53}
        : std::vector<std::int32_t>{2, 12, 13, 3, 4, 1, 0, 0, 6, 18, 1};
    EXPECT_EQ(s.integers, static_cast<std::int32_t>(expected.size()));
    // Widened with -1 only after the size was compared, so the next check also proves that nothing
    // was written past the 8 or 11 integers.
    expected.resize(20, -1);
    EXPECT_EQ(s.i, expected);
    // The order is a14 to a17, then a4, then a21. The value given as a9, 0.9, is not among them.
    EXPECT_EQ(std::vector<double>(s.r.begin(), s.r.begin() + 6),
              (std::vector<double>{1.4, 1.5, 1.6, 1.7, 0.4, 2.1}));
  }

  // A frame of sub-kind 2 (3 reals, 4 integers) and of sub-kind 5 (2 and 2).
  std::vector<unsigned char> frame(64, ' ');
  // Fields are set by byte offset in a record otherwise filled with blanks. Byte 22 holds the
  // sub-kind, and the three doubles take bytes 40 to 63.
  frame[17] = 1;
  frame[22] = 2;
  frame[32] = 2;
  frame[33] = 3;
  frame[34] = 9;
  frame[35] = 1;
  kor::put<double>(frame.data(), 40, 4.0);
  kor::put<double>(frame.data(), 48, 4.8);
  kor::put<double>(frame.data(), 56, 5.6);
  addRaw(1, "FSUB2", frame);
  Summary s = summary("FSUB2", 1);
  ASSERT_EQ(s.result, 0) << s.status;
  EXPECT_EQ(s.reals, 3);
  EXPECT_EQ(s.integers, 4);
  EXPECT_EQ(std::vector<std::int32_t>(s.i.begin(), s.i.begin() + 5), (std::vector<std::int32_t>{2, 2, 2, 9, -1}));
  // Both reals are picked by the selector a3 (byte 32): 2 gives a5 and a7.
  // a7 is the real at 48 only under its own selector 2, so it reads 0.
  EXPECT_EQ(std::vector<double>(s.r.begin(), s.r.begin() + 4), (std::vector<double>{4.0, 0, 5.6, -1}));

  // The same buffer becomes the second frame; the first is already stored from a copy. Byte 40 now
  // stands alone, no longer the start of a double.
  frame[22] = 5;
  frame[40] = 2;
  // Eight blanks read as a double are not zero, so the zero has to be written out.
  kor::put<double>(frame.data(), 24, 0.0);
  kor::put<double>(frame.data(), 56, 7.5);
  addRaw(1, "FSUB5", frame);
  s = summary("FSUB5", 1);
  ASSERT_EQ(s.result, 0) << s.status;
  EXPECT_EQ(s.reals, 2);
  EXPECT_EQ(s.integers, 2);
  EXPECT_EQ(std::vector<std::int32_t>(s.i.begin(), s.i.begin() + 3), (std::vector<std::int32_t>{5, 2, -1}));
  EXPECT_EQ(std::vector<double>(s.r.begin(), s.r.begin() + 3), (std::vector<double>{0, 7.5, -1}));

  // Composite tolerances: 3 reals, 5 integers, the first element of each
  // array.
  std::vector<unsigned char> composite(312, 0);
  // This record starts as zeros and not blanks, so the third real, which is not set here, reads 0.
  // Several values repeat their own offset (244 at byte 244, 2.16 at byte 216), which shows where
  // each result came from.
  composite[17] = 2;
  composite[241] = 41;
  composite[242] = 42;
  kor::put<std::int32_t>(composite.data(), 244, 244);
  kor::put<std::int32_t>(composite.data(), 248, 1);
  kor::put<std::int32_t>(composite.data(), 292, 292);
  kor::put<std::int32_t>(composite.data(), 296, 1);
  kor::put<double>(composite.data(), 216, 2.16);
  kor::put<double>(composite.data(), 224, 2.24);
  // The dictionary family is not the interface type: family 4 is read as type 5 here, and graphics
  // are family 3 but type 2.
  addRaw(4, "CSUM", composite);
  s = summary("CSUM", 5);
  ASSERT_EQ(s.result, 0) << s.status;
  EXPECT_EQ(s.reals, 3);
  EXPECT_EQ(s.integers, 5);
  EXPECT_EQ(std::vector<std::int32_t>(s.i.begin(), s.i.begin() + 6),
            (std::vector<std::int32_t>{41, 42, 244, 292, 1, -1}));
  EXPECT_EQ(std::vector<double>(s.r.begin(), s.r.begin() + 4), (std::vector<double>{2.16, 2.24, 0, -1}));
}

TEST(DescriptionSummary, BadTypesAndNamesGiveTheirHostMessages) {
  load();
  // No description is called ANY either, yet the status is 5701 and not the 5736 of an unknown
  // name: the type is checked first.
  Summary s = summary("ANY", 6);
  EXPECT_EQ(s.result, 1);
  EXPECT_EQ(s.status, 5701);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(syrcom::gmacer), 8), "GYRPIN  ");
  // The message has its integer count at byte 12, the integers from byte 16 and the text count at
  // byte 168. Here the one integer is the refused type, 6.
  EXPECT_EQ(kor::get<std::int32_t>(syrcom::gmacer, 12), 1);
  EXPECT_EQ(kor::get<std::int32_t>(syrcom::gmacer, 16), 6);
  EXPECT_EQ(kor::get<std::int32_t>(syrcom::gmacer, 168), 1);
  EXPECT_EQ(hostMessageText(0), kor::padded("ITYDSC", 80));

  s = summary("NO-SUCH-NAME", 2);
  EXPECT_EQ(s.result, 1);
  EXPECT_EQ(s.status, 5736);
  // An unknown name gives two texts, the name that was asked for and then the name of the
  // argument.
  EXPECT_EQ(kor::get<std::int32_t>(syrcom::gmacer, 168), 2);
  EXPECT_EQ(hostMessageText(0), kor::padded("NO-SUCH-NAME", 80));
  EXPECT_EQ(hostMessageText(1), kor::padded("DSCNAM", 80));

  // A reserved name: "*" first and the sixteenth character not blank.
  std::vector<unsigned char> graphic(80, ' ');
  // The record itself is added without error, so the refusal below comes from the form of the name
  // and not from a missing description.
  graphic[46] = 1;
  graphic[47] = 1;
  addRaw(3, "*RESERVED-NAME-X", graphic);
  s = summary("*RESERVED-NAME-X", 2);
  EXPECT_EQ(s.result, 1);
  EXPECT_EQ(s.status, 5736);
}

TEST(DescriptionSummary, NamesByNumberAndTheScanForTheNext) {
  load();
  std::vector<unsigned char> graphic(80, ' ');
  // The display code follows the top two bits of byte 46: 0x01 gives 2, 0x41 gives 1 and 0x81
  // gives 3. The low bit stays set in all of them.
  graphic[46] = 1;  // display code 2
  graphic[47] = 1;
  const std::int32_t shownFirst = addRaw(3, "SHOWN-1", graphic);
  graphic[46] = 0x41;  // display code 1
  const std::int32_t other = addRaw(3, "OTHER", graphic);
  graphic[46] = 1;
  const std::int32_t shownNext = addRaw(3, "SHOWN-2", graphic);
  graphic[46] = 0x81;  // display code 3
  const std::int32_t hidden = addRaw(3, "HIDDEN", graphic);
  // The scans below rely on these numbers following each other, with OTHER between the two shown
  // graphics.
  ASSERT_EQ(other, shownFirst + 1);
  ASSERT_EQ(shownNext, other + 1);

  // gyrpnm takes the interface type: 2 is a graphic, 3 a number format.
  std::vector<unsigned char> format(328, ' ');
  format[28] = 1;
  format[29] = 1;
  const std::int32_t formatNumber = addRaw(2, "FORMAT-N", format);
  // The names come back blank-padded to 16 characters with no terminator, so each string is built
  // with its length.
  char name[16];
  std::int32_t code = 0, status = 0;
  // The value 3 has two meanings: a number format for gyrpnm, which takes the interface type, and
  // graphics for gyrpn1, gyrpn2 and the scans, which take the dictionary family.
  const std::int32_t graphicType = 2, formatType = 3, graphics = 3;
  ASSERT_EQ(gyrpnn(&graphicType, &other, name, &code, &status, sizeof name), 0) << status;
  EXPECT_EQ(std::string(name, 16), kor::padded("OTHER", 16));
  EXPECT_EQ(code, 1);
  ASSERT_EQ(gyrpnm(&formatType, &formatNumber, name, &status, sizeof name), 0) << status;
  EXPECT_EQ(std::string(name, 16), kor::padded("FORMAT-N", 16));
  ASSERT_EQ(gyrpn1(&graphics, &shownNext, name, &status, sizeof name), 0) << status;
  EXPECT_EQ(std::string(name, 16), kor::padded("SHOWN-2", 16));

  // Display code 3 and a negative number are refused, the name blank.
  EXPECT_EQ(gyrpn2(&graphics, &hidden, name, &code, &status, sizeof name), 1);
  EXPECT_EQ(status, 5701);
  EXPECT_EQ(code, 3);
  EXPECT_EQ(std::string(name, 16), std::string(16, ' '));
  EXPECT_EQ(hostMessageText(0), kor::padded("NUMDSC", 80));
  const std::int32_t negative = -1;
  EXPECT_EQ(gyrpn1(&graphics, &negative, name, &status, sizeof name), 1);
  EXPECT_EQ(status, 5701);

  // gyspn1 passes over a description of display code 1; gyspn2 stops at it.
  std::int32_t next = 0, end = -1;
  // From SHOWN-1 this scan steps over OTHER and lands two numbers on. end starts at -1, so the 0
  // was written by the call.
  ASSERT_EQ(gyspn1(&graphics, &shownFirst, &next, &end, &status), 0) << status;
  EXPECT_EQ(next, shownNext);
  EXPECT_EQ(end, 0);
  ASSERT_EQ(gyspn2(&graphics, &shownFirst, &next, &end, &status), 0) << status;
  EXPECT_EQ(next, other);
  EXPECT_EQ(gyspn1(&graphics, &negative, &next, &end, &status), 1);
  EXPECT_EQ(status, 5701);
  // The scan reports its number argument as NUMDSP, where gyrpn2 reported NUMDSC.
  EXPECT_EQ(hostMessageText(0), kor::padded("NUMDSP", 80));
}

TEST(DescriptionSummary, AnAddWithAProjectOpenReadsTheProjectAgainAroundIt) {
  load();
  std::int32_t permission = 0, status = -1;
  const std::int32_t reserved = 0;
  ASSERT_EQ(gybpwd(&reserved, &permission, &status), 0);
  EXPECT_EQ(permission, 2);
  EXPECT_EQ(status, 0);

  // The closed project goes first as the baseline: the same add must then cause no project test
  // and no opening for update.
  for (const bool open : {false, true}) {
    SCOPED_TRACE(open);
    fx::setOpenProject(open);
    // The counters run on through the whole test, so each pass compares differences from its own
    // starting values.
    const long reads = fx::callCount("tctrea"), tests = fx::callCount("tctpji");
    const std::int32_t before = fx::projectOpenedForUpdate();
    std::vector<unsigned char> record(328, ' ');
    record[46] = 1;
    record[47] = 1;
    // Written out because the blank fill would not read as zero.
    kor::put<double>(record.data(), 24, 0.0);
    const std::int32_t family = 3, add = 1;
    const std::string name = open ? "ADDOPEN" : "ADDSHUT";
    // The name is passed unpadded with its own length, and the record's name bytes stay blank, so
    // the lookup below finds the description by the name argument.
    ASSERT_EQ(gybacd(&reserved, &family, name.c_str(), &add, record.data(), &status, name.size()), 0) << status;
    EXPECT_EQ(fx::projectOpenedForUpdate(), before + (open ? 1 : 0));
    // Read again before the add; tested before that read and before the
    // standards are loaded again after it.
    EXPECT_EQ(fx::callCount("tctpji") - tests, open ? 2 : 0);
    if (open) {
      // A lower bound, as the exact number of reads is not part of what is tested.
      EXPECT_GE(fx::callCount("tctrea") - reads, 1);
    }
    const std::int32_t three = 3;
    std::int32_t found = 0, number = 0;
    tcbxfd(kor::padded(name, 16).c_str(), &three, &found, &number, &status, 16);
    EXPECT_EQ(found, 2);
  }
}

}  // namespace
