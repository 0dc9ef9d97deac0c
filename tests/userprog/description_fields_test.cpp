// Descriptions created and read one argument per field: the stored images
// against images written out by hand, the values read back, the host's
// check and the failures of the description access passed on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "common/fixed_text.h"
#include "context/context.h"
#include "host/fixture.h"
#include "tests/current_set.h"
#include "userprog/userprog.h"

namespace {

namespace fx = host::fixture;

constexpr double kPi = 3.141592653589793;

// The standards loaded into a current set with a project element, where
// added descriptions are saved.
void load() {
  kor::test::newCurrentSet();
  const std::int32_t one = 1, zero = 0;
  std::int32_t status = 0;
  ASSERT_EQ(tctprj(&one, &zero, &status), 0);
  ASSERT_EQ(tctjbm(&one, &status), 0);
}

// The stored record of description NAME (8 characters) of FAMILY.
std::vector<unsigned char> stored(std::int32_t family, const std::string& name, std::size_t size) {
  std::vector<unsigned char> record(328, 0);
  const std::int32_t mode = 2;
  std::int32_t number = 0, status = 0;
  EXPECT_EQ(tcbacd(&family, kor::padded(name, 16).c_str(), &mode, record.data(), &number, &status, 16), 0);
  record.resize(size);
  return record;
}

// A hand-written image: blanks, the name, then the fields put in by the test.
std::vector<unsigned char> blankImage(const std::string& name, std::size_t size) {
  std::vector<unsigned char> image(size, ' ');
  const std::string n = kor::padded(name, 16);
  std::memcpy(image.data(), n.data(), 16);
  return image;
}

struct Graphic {
  double a2 = 0, a3 = 0, a4 = 0, a5 = 0, a6 = 0;
  std::int32_t a7 = 0;
  double a8 = 0, a9 = 0;
  std::int32_t a10 = 1, a11 = 0, a12 = 0;
};

std::int32_t createGraphic(const std::string& name, Graphic g, std::int32_t& status) {
  return tcucsg(name.c_str(), &g.a2, &g.a3, &g.a4, &g.a5, &g.a6, &g.a7, &g.a8, &g.a9, &g.a10, &g.a11, &g.a12,
                &status, name.size());
}

std::int32_t readGraphic(std::string& name, Graphic& g, std::int32_t& status) {
  return tculsg(name.data(), &g.a2, &g.a3, &g.a4, &g.a5, &g.a6, &g.a7, &g.a8, &g.a9, &g.a10, &g.a11, &g.a12,
                &status, name.size());
}

TEST(DescriptionFieldEntries, GraphicsAreStoredAsWrittenAndReadBackInDegrees) {
  load();
  Graphic kind2;
  kind2.a2 = 11, kind2.a3 = 2.5, kind2.a4 = 77, kind2.a5 = 90, kind2.a6 = 0.8, kind2.a8 = 66, kind2.a9 = 0.25;
  kind2.a10 = 2, kind2.a11 = 'Y', kind2.a12 = 'N';
  std::int32_t status = -1;
  ASSERT_EQ(createGraphic("GRKIND2", kind2, status), 0);
  EXPECT_EQ(status, 0);

  // A kind-2 graphic keeps 3.0 and 1.0 at 64 and 72 whatever a8 and a4 are;
  // its angle is stored in radians.
  std::vector<unsigned char> expected = blankImage("GRKIND2", 80);
  kor::put<double>(expected.data(), 16, 11.0);
  kor::put<double>(expected.data(), 24, kPi / 2);
  kor::put<double>(expected.data(), 32, 0.8);
  expected[40] = 'Y';
  expected[41] = 'N';
  expected[46] = 1;
  expected[47] = 2;
  kor::put<double>(expected.data(), 48, 2.5);
  kor::put<double>(expected.data(), 56, 0.25);
  kor::put<double>(expected.data(), 64, 3.0);
  kor::put<double>(expected.data(), 72, 1.0);
  std::vector<unsigned char> image = stored(3, "GRKIND2", 80);
  // The angle's last bit may differ from the hand-written pi / 2.
  EXPECT_NEAR(kor::get<double>(image.data(), 24), kPi / 2, 1e-15);
  kor::put<double>(image.data(), 24, kPi / 2);
  EXPECT_EQ(image, expected);

  // Read back after a kind-1 graphic: a4, a7 and a8 are 0, not the kind-1
  // values of the call before.
  Graphic kind1;
  kind1.a4 = 5, kind1.a7 = 3, kind1.a8 = 9, kind1.a10 = 1;
  ASSERT_EQ(createGraphic("GRKIND1", kind1, status), 0);
  std::string name1 = "GRKIND1 ";
  Graphic back1;
  ASSERT_EQ(readGraphic(name1, back1, status), 0);
  EXPECT_EQ(back1.a4, 5);
  EXPECT_EQ(back1.a7, 3);
  EXPECT_EQ(back1.a8, 9);

  std::string name = "GRKIND2 XYZ";  // read by its first 8 characters, rewritten from the record
  Graphic back;
  back.a4 = back.a8 = -1;
  back.a7 = -1;
  ASSERT_EQ(readGraphic(name, back, status), 0);
  EXPECT_EQ(name, "GRKIND2    ");
  EXPECT_EQ(back.a2, 11);
  EXPECT_EQ(back.a3, 2.5);
  EXPECT_NEAR(back.a5, 90, 1e-12);
  EXPECT_EQ(back.a6, 0.8);
  EXPECT_EQ(back.a9, 0.25);
  EXPECT_EQ(back.a10, 2);
  EXPECT_EQ(back.a11, 'Y');
  EXPECT_EQ(back.a12, 'N');
  EXPECT_EQ(back.a4, 0);
  EXPECT_EQ(back.a7, 0);
  EXPECT_EQ(back.a8, 0);
}

TEST(DescriptionFieldEntries, TheHostsCheckAndTheDescriptionAccessEndTheCall) {
  load();
  std::int32_t status = 0;
  // A refused host check stores nothing.
  fx::refuse("giunum");
  EXPECT_EQ(createGraphic("REFUSED", Graphic{}, status), 1);
  EXPECT_NE(status, 0);
  const std::int32_t family = 3;
  std::int32_t found = 0, number = 0, st = 0;
  tcbxfd(kor::padded("REFUSED", 16).c_str(), &family, &found, &number, &st, 16);
  EXPECT_EQ(found, 1);
  // A kind other than 1 or 2 is refused before anything is stored.
  Graphic kind3;
  kind3.a10 = 3;
  EXPECT_EQ(createGraphic("KIND3", kind3, status), 1);
  EXPECT_EQ(status, 1);
  // A name not found: the description access's answer.
  std::string missing = "NOSUCHGR";
  Graphic g;
  EXPECT_EQ(readGraphic(missing, g, status), 1);
  EXPECT_EQ(status, 20503);
  // A name given twice.
  ASSERT_EQ(createGraphic("TWICE", Graphic{}, status), 0);
  EXPECT_EQ(createGraphic("TWICE", Graphic{}, status), 1);
  EXPECT_EQ(status, 20502);
}

struct Tolerance {
  std::int32_t a2 = 1, a3[2] = {7, 8};
  char a4[8] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'};
  std::int32_t a5[3] = {4, 5, 6}, a6 = 2, a7 = 99, a8 = 99;
  double a9 = 0.125;
  std::int32_t a10 = 99, a11 = 99, a12 = 99, a13 = 99;
  double a14 = 1.5, a15 = 2.5, a16 = 3.5, a17 = 4.5;
  std::int32_t a18 = 7, a19 = 2, a20 = 1;  // a20 at byte 17: 1 for a plain tolerance
  char a21[8] = {'1', '2', '3', '4', '5', '6', '7', '8'};

  std::int32_t create(const std::string& name, std::int32_t& status) {
    return tcucst(name.c_str(), &a2, a3, a4, a5, &a6, &a7, &a8, &a9, &a10, &a11, &a12, &a13, &a14, &a15, &a16,
                  &a17, &a18, &a19, &a20, a21, &status, name.size());
  }
  std::int32_t read(std::string& name, std::int32_t& status) {
    return tculst(name.data(), &a2, a3, a4, a5, &a6, &a7, &a8, &a9, &a10, &a11, &a12, &a13, &a14, &a15, &a16,
                  &a17, &a18, &a19, &a20, a21, &status, name.size());
  }
};

TEST(DescriptionFieldEntries, ToleranceOfKindOneIsStoredAsWrittenAndItsArgumentsRewritten) {
  load();
  Tolerance t;
  std::int32_t status = -1;
  ASSERT_EQ(t.create("TOLONE", status), 0);
  EXPECT_EQ(status, 0);
  // Creation sets the arguments it stores constants for: a7, a8, a10 to 1,
  // a11 to 1 (not major 4 with minor 2), a12 9 and a13 3 (minor 1); a18
  // stays for major 1.
  EXPECT_EQ(t.a7, 1);
  EXPECT_EQ(t.a8, 1);
  EXPECT_EQ(t.a10, 1);
  EXPECT_EQ(t.a11, 1);
  EXPECT_EQ(t.a12, 9);
  EXPECT_EQ(t.a13, 3);
  EXPECT_EQ(t.a18, 7);

  std::vector<unsigned char> e = blankImage("TOLONE", 312);
  e[16] = 1;
  e[17] = 1;  // a20
  e[18] = 0;
  e[22] = 1;  // major
  e[23] = 1;  // minor
  kor::put<double>(e.data(), 24, 1.5);
  kor::put<double>(e.data(), 32, 2.5);
  kor::put<double>(e.data(), 40, 3.5);
  kor::put<double>(e.data(), 48, 4.5);
  std::memcpy(e.data() + 56, "ABCDEFGH", 8);
  kor::put<std::int32_t>(e.data(), 64, 1);  // the 1 fills the word up to byte 68
  e[68] = 0;
  e[69] = 9;
  e[70] = 3;
  e[71] = 3;
  e[72] = 2;
  for (int k = 0; k < 2; ++k) {
    const int at = 80 + 36 * k;
    e[at] = 2;
    kor::put<std::int16_t>(e.data(), at + 2, 1);
    kor::put<std::int32_t>(e.data(), at + 4, k == 0 ? 7 : 8);
    kor::put<std::int32_t>(e.data(), at + 8, 1);
  }
  std::memcpy(e.data() + 152, "12345678", 8);
  kor::put<double>(e.data(), 160, 0.125);
  kor::put<std::int32_t>(e.data(), 168, 1);
  kor::put<std::int32_t>(e.data(), 172, 1);
  e[176] = 2;  // a6
  e[177] = 7;  // a18
  e[178] = 1;  // a10
  e[179] = 1;  // a8
  e[180] = 2, e[181] = 1, e[182] = 2, e[183] = 1;  // a19 = 2
  // Minor 1 stores 1.0 at 184; the description access then copies the
  // eight bytes at 56 there (flag byte 23 at 1).
  std::memcpy(e.data() + 184, "ABCDEFGH", 8);
  for (int k = 0; k < 3; ++k) {
    const int at = 192 + 40 * k;
    e[at] = 2;
    kor::put<std::int16_t>(e.data(), at + 6, 1);
    kor::put<std::int32_t>(e.data(), at + 8, 4 + k);
    kor::put<std::int32_t>(e.data(), at + 12, 1);
  }
  const std::vector<unsigned char> image = stored(4, "TOLONE", 312);
  for (std::size_t k = 0; k < e.size(); ++k) EXPECT_EQ(image[k], e[k]) << "byte " << k;

  Tolerance back;
  back.a2 = back.a6 = back.a19 = back.a20 = -1;
  std::memset(back.a21, 0, 8);
  std::string name = "TOLONE  ";
  ASSERT_EQ(back.read(name, status), 0);
  EXPECT_EQ(back.a2, 1);
  EXPECT_EQ(back.a3[0], 7);
  EXPECT_EQ(back.a3[1], 8);
  EXPECT_EQ(std::string(back.a4, 8), "ABCDEFGH");
  EXPECT_EQ(back.a5[2], 6);
  EXPECT_EQ(back.a6, 2);
  EXPECT_EQ(back.a9, 0.125);
  EXPECT_EQ(back.a14, 1.5);
  EXPECT_EQ(back.a17, 4.5);
  EXPECT_EQ(back.a18, 7);
  EXPECT_EQ(back.a19, 2);
  EXPECT_EQ(back.a20, 1);
  EXPECT_EQ(std::string(back.a21, 8), "12345678");
}

TEST(DescriptionFieldEntries, ToleranceKindsGoThroughTheirMajorAndMinorCodes) {
  load();
  struct Case {
    std::int32_t kind;
    int major, minor;
  };
  const Case cases[] = {{1, 1, 1}, {2, 1, 2}, {3, 2, 1}, {4, 2, 2}, {5, 3, 1}, {6, 4, 1}, {7, 4, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const std::string name = "TK" + std::to_string(c.kind);
    Tolerance t;
    t.a2 = c.kind;
    std::int32_t status = 0;
    ASSERT_EQ(t.create(name, status), 0);
    const std::vector<unsigned char> image = stored(4, name, 312);
    EXPECT_EQ(image[22], c.major);
    EXPECT_EQ(image[23], c.minor);
    Tolerance back;
    std::string n = kor::padded(name, 8);
    ASSERT_EQ(back.read(n, status), 0);
    EXPECT_EQ(back.a2, c.kind);
  }
  for (const std::int32_t kind : {0, 8, -1}) {
    SCOPED_TRACE(kind);
    Tolerance t;
    t.a2 = kind;
    std::int32_t status = 0;
    EXPECT_EQ(t.create("TKBAD", status), 1);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(t.a7, 99);  // nothing rewritten
  }
}

struct NumberFormat {
  std::int32_t a2 = 1, a3 = 2;
  char a4[8] = {'F', 'O', 'U', 'R', 'B', 'Y', 'T', 'E'};
  std::int32_t a5[3] = {1, 2, 3}, a6 = 2, a7 = 40;
  double a8[3] = {0.5, 77, 77}, a9[3] = {1.25, 2.25, 3.25};
  char a10[3][8] = {{'M', 'M', ' ', ' ', ' ', ' ', ' ', ' '}, {'X', ' ', ' ', ' ', ' ', ' ', ' ', ' '},
                    {'Y', ' ', ' ', ' ', ' ', ' ', ' ', ' '}};
  std::int32_t a11[3] = {1, 1, 1};
  double a12[3] = {0.75, 77, 77}, a13[3] = {4.5, 5.5, 6.5}, a14 = 0.5;
  std::int32_t a15 = 5, a16 = 16, a17 = 4, a18 = 3, a20 = 1, a21 = 2, a23 = 1, a24[3] = {2, 0, 0};
  char a19[8] = {'N', 'I', 'N', 'E', 'T', 'E', 'E', 'N'}, a22[8] = {'T', 'W', 'E', 'N', 'T', 'Y', '2', '2'};
  double a25 = 0.25;

  std::int32_t create(const std::string& name, std::int32_t& status) {
    return tcucsf(name.c_str(), &a2, &a3, a4, a5, &a6, &a7, a8, a9, &a10[0][0], a11, a12, a13, &a14, &a15,
                  &a16, &a17, &a18, a19, &a20, &a21, a22, &a23, a24, &a25, &status, name.size(), 8);
  }
  std::int32_t read(std::string& name, std::int32_t& status) {
    return tculsf(name.data(), &a2, &a3, a4, a5, &a6, &a7, a8, a9, &a10[0][0], a11, a12, a13, &a14, &a15, &a16,
                  &a17, &a18, a19, &a20, &a21, a22, &a23, a24, &a25, &status, name.size(), 8);
  }
};

TEST(DescriptionFieldEntries, NumberFormatWithOneLineFillsTheOtherLinesWithOnes) {
  load();
  NumberFormat f;
  std::int32_t status = -1;
  ASSERT_EQ(f.create("NFONE", status), 0) << status;
  EXPECT_EQ(status, 0);
  const std::vector<unsigned char> image = stored(2, "NFONE", 328);
  std::vector<unsigned char> e = blankImage("NFONE", 328);
  std::memcpy(e.data() + 16, "FOURBYTE", 8);
  e[24] = 1, e[25] = 1, e[26] = 2, e[27] = 0, e[28] = 1, e[29] = 2;
  kor::put<std::int32_t>(e.data(), 32, 40);
  for (int k = 0; k < 3; ++k) {
    const int at = 40 + 80 * k;
    kor::put<double>(e.data(), at, k == 0 ? 0.5 : 1.0);
    kor::put<double>(e.data(), at + 8, 1.25 + k);
    kor::put<double>(e.data(), at + 16, 4.5 + k);
    kor::put<double>(e.data(), at + 24, 1.0);
    kor::put<double>(e.data(), at + 32, k == 0 ? 0.75 : 1.0);
    kor::put<std::int32_t>(e.data(), at + 40, 1);
    kor::put<std::int32_t>(e.data(), at + 44, 1);
    e[static_cast<std::size_t>(at + 48)] = static_cast<unsigned char>(k + 1);
    kor::put<std::int16_t>(e.data(), at + 54, k == 0 ? 2 : 0);
    std::memcpy(e.data() + at + 56, f.a10[k], 8);
  }
  std::memcpy(e.data() + 280, "TWENTY22", 8);
  kor::put<float>(e.data(), 288, 0.5f);
  kor::put<float>(e.data(), 292, 0.25f);
  kor::put<std::int32_t>(e.data(), 296, 1);
  e[300] = 1, e[301] = 3, e[302] = 2, e[303] = 4, e[304] = 5, e[305] = 1;
  kor::put<std::int16_t>(e.data(), 306, 1);
  kor::put<std::int32_t>(e.data(), 308, 16);
  kor::put<std::int32_t>(e.data(), 312, 1);
  std::memcpy(e.data() + 320, "NINETEEN", 8);
  // The description access marks a number format it converted at 248
  // (inside line 3's texts, which the format does not use).
  std::vector<unsigned char> compared = image;
  compared[248] = e[248];
  EXPECT_EQ(compared, e);

  NumberFormat back;
  back.a8[1] = back.a12[1] = -7;  // beyond the one line: untouched
  std::string name = "NFONE   ";
  ASSERT_EQ(back.read(name, status), 0) << status;
  EXPECT_EQ(back.a23, 1);
  EXPECT_EQ(back.a8[0], 0.5);
  EXPECT_EQ(back.a8[1], -7);
  EXPECT_EQ(back.a12[0], 0.75);
  EXPECT_EQ(back.a12[1], -7);
  EXPECT_EQ(back.a9[2], 3.25);
  EXPECT_EQ(back.a7, 40);
  EXPECT_EQ(back.a14, 0.5);
  EXPECT_EQ(std::string(back.a10[0], 8), "MM      ");
  EXPECT_EQ(std::string(back.a19, 8), "NINETEEN");
  EXPECT_EQ(back.a16, 16);

  for (const std::int32_t lines : {0, 4}) {
    SCOPED_TRACE(lines);
    NumberFormat bad;
    bad.a23 = lines;
    EXPECT_EQ(bad.create("NFBAD", status), 1);
    EXPECT_EQ(status, 1);
  }
}

TEST(DescriptionFieldEntries, FrameAndFamilyFiveReadTheirFields) {
  load();
  // A frame of kind 1, sub-kind 2, selectors 3 and 1, byte 35 at 1.
  std::vector<unsigned char> frame(64, ' ');
  std::memcpy(frame.data(), kor::padded("FRAMEB", 16).data(), 16);
  frame[17] = 1;
  frame[22] = 2;
  frame[32] = 3;
  frame[33] = 1;
  frame[34] = 6;
  frame[35] = 1;
  kor::put<double>(frame.data(), 24, 0.5);
  kor::put<double>(frame.data(), 40, 1.5);
  kor::put<double>(frame.data(), 48, 2.5);
  kor::put<double>(frame.data(), 56, 3.5);
  std::int32_t family = 1, mode = 1, number = 0, status = 0;
  ASSERT_EQ(tcbac2(&family, kor::padded("FRAMEB", 16).c_str(), &mode, frame.data(), &number, &status, 16), 0);
  std::string name = "FRAMEB  ";
  std::int32_t a2 = 0, a3 = 0, a11 = -1, a14 = 0;
  double a4 = -1, a5 = -1, a6 = -1, a7 = -1, a8 = -1, a9 = -1, a10 = -1, a12 = -1, a13 = -1, a15 = -1, a16 = -1;
  ASSERT_EQ(tculse(name.data(), &a2, &a3, &a4, &a5, &a6, &a7, &a8, &a9, &a10, &a11, &a12, &a13, &a14, &a15,
                   &a16, &status, name.size()),
            0);
  EXPECT_EQ(a2, 2);
  EXPECT_EQ(a3, 3);
  EXPECT_EQ(a14, 6);
  EXPECT_EQ(a8, 1.5);   // selector 3 of the real at 40
  EXPECT_EQ(a6, 2.5);   // selector 1 of the real at 48
  EXPECT_EQ(a16, 3.5);  // byte 35 is 1
  // The reals not selected read 0.
  EXPECT_EQ(a4, 0);
  EXPECT_EQ(a5, 0);
  EXPECT_EQ(a7, 0);
  EXPECT_EQ(a9, 0);
  EXPECT_EQ(a12, 0);
  EXPECT_EQ(a15, 0);

  // Family 5: two sub-records of 48 bytes from 216; the reals at 232 and
  // 280 are scaled by the heights of the separators at 248 and 296.
  std::vector<unsigned char> composite(312, 0);
  std::memcpy(composite.data(), kor::padded("COMPOS", 16).data(), 16);
  composite[17] = 2;  // a composite tolerance in the tolerance table
  for (int k = 0; k < 2; ++k) {
    const int at = 216 + 48 * k;
    kor::put<double>(composite.data(), at, 10.0 + k);
    kor::put<double>(composite.data(), at + 8, 20.0 + k);
    kor::put<double>(composite.data(), at + 16, 0.0);
    composite[static_cast<std::size_t>(at + 25)] = static_cast<unsigned char>(5 + k);
    composite[static_cast<std::size_t>(at + 26)] = static_cast<unsigned char>(7 + k);
    kor::put<std::int32_t>(composite.data(), at + 28, 1);
    kor::put<std::int32_t>(composite.data(), at + 32, 30 + k);
  }
  family = 4;
  ASSERT_EQ(tcbac2(&family, kor::padded("COMPOS", 16).c_str(), &mode, composite.data(), &number, &status, 16),
            0);
  name = "COMPOS  ";
  std::int32_t b2[2] = {}, b3[2] = {}, b5[2] = {}, b6[2] = {}, b9 = 0;
  double b4[2] = {}, b7[2] = {}, b8[2] = {};
  ASSERT_EQ(tculsm(name.data(), b2, b3, b4, b5, b6, b7, b8, &b9, &status, name.size()), 0) << status;
  EXPECT_EQ(b9, 2);
  EXPECT_EQ(b7[0], 10);
  EXPECT_EQ(b7[1], 11);
  EXPECT_EQ(b8[1], 21);
  EXPECT_EQ(b5[0], 5);
  EXPECT_EQ(b6[1], 8);
  EXPECT_EQ(b2[0], 1);
  EXPECT_EQ(b3[1], 31);
}

}  // namespace
