// Comparison of a caller's description image with a stored entry: the real
// tolerances, the status byte's display bit, the fields each family leaves
// out under its selectors, and item counts larger than an entry holds.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "common/bytes.h"
#include "host/fixture.h"
#include "paramaccess/paramaccess.h"
#include "tests/context/standards_layout.h"
#include "context/standards_table.h"

namespace {

using Image = std::vector<unsigned char>;
using Change = std::function<void(Image&)>;

// 328 bytes reach just past the furthest field these tests touch, the 8-byte real at 320.
Image blank() { return Image(328, 0); }

// A frame entry of graphic type 1 named CADRE-1.
Image frame() {
  Image f = blank();
  kor::copyFixed(reinterpret_cast<char*>(f.data()), 16, "CADRE-1");
  f[17] = 1;
  f[22] = 1;
  return f;
}

// Each test starts from a reset host and the same tables: three frames, one format, one graphic
// and two tolerances. Tests write into the stored entries through entry(), so without the reset
// one test's changes could reach the next.
class DescriptionComparison : public ::testing::Test {
 protected:
  void SetUp() override {
    host::fixture::reset();
    kortest::layDescriptions({{"CADRE-1", 0x00}, {"CADRE-2", 0x40}, {"CADRE-3", 0x80}},
                             {{"FORMAT-1", 0x00}}, {{"GRAPH-1", 0x00}},
                             {{"TOL-S1", 0x00, 1}, {"TOL-C1", 0x00, 2}});
  }
  // Gives a pointer into the stored table, not a copy: writing through it changes what the next
  // comparison sees. Entries are counted from 1.
  static unsigned char* entry(std::int32_t family, std::int32_t k) {
    return kor::ctx::descriptionTable(family).entry(k);
  }
  // Runs one comparison and hands back its result unchecked, so that refusals can be tested too.
  // The status starts at 7 to show that the call really writes 0, which it does even when the
  // result is 1. A given name must have room for 16 characters, the length passed as the last
  // argument; without one the name goes to a local buffer.
  static std::int32_t compare(std::int32_t family, const Image& image, std::int32_t number,
                              std::int32_t* flag, std::uint8_t* equal, char* name = nullptr) {
    char own[16];
    std::int32_t status = 7;
    const std::int32_t result =
        tcbibt(&family, image.data(), &number, name ? name : own, flag, equal, &status, 16);
    EXPECT_EQ(status, 0);
    return result;
  }
};

TEST_F(DescriptionComparison, RealsWithinTheirTolerance) {
  unsigned char* stored = entry(1, 1);
  // frame() sets byte 22 to 1, so the stored entry gets the same value. The two then agree on the
  // selector and the verdict hangs on the real at 24.
  stored[22] = 1;
  kor::put<double>(stored, 24, 2.0);
  struct Case {
    double value;
    bool equal;
  };
  // Doubles just above 2.0 are about 4.44e-16 apart, so 2.0 + 4e-16 rounds to the next double and
  // really differs from the stored value, yet by less than 1e-15. The difference of 1e-14 is ten
  // times the tolerance.
  for (const Case c : {Case{2.0 + 4e-16, true}, Case{2.0 + 1e-14, false}, Case{2.0, true}}) {
    SCOPED_TRACE(c.value);
    Image image = frame();
    kor::put<double>(image.data(), 24, c.value);
    std::int32_t flag = 0;
    // 9 is neither of the two verdicts, 0 and 255, so a comparison that forgot to write its answer
    // would fail the check.
    std::uint8_t equal = 9;
    char name[16];
    ASSERT_EQ(compare(1, image, 1, &flag, &equal, name), 0);
    EXPECT_EQ(equal, c.equal ? 255 : 0);
    EXPECT_EQ(flag, 2);
    EXPECT_EQ(std::string(name, 16), kor::padded("CADRE-1", 16));
  }
  // The same differences from 0: 1e-16 is inside 1e-15, 1e-14 is not.
  kor::put<double>(stored, 24, 0.0);
  for (const Case c : {Case{1e-16, true}, Case{1e-14, false}}) {
    Image image = frame();
    kor::put<double>(image.data(), 24, c.value);
    std::int32_t flag = 0;
    std::uint8_t equal = 9;
    ASSERT_EQ(compare(1, image, 1, &flag, &equal), 0);
    EXPECT_EQ(equal, c.equal ? 255 : 0) << c.value;
  }
}

TEST_F(DescriptionComparison, StatusByteBits) {
  struct Case {
    std::int32_t number;        // stored status 0x00, 0x40, 0x80
    std::uint8_t imageStatus;
    std::int32_t flag;
    bool equal;
  };
  // Bit 0x40 of the stored status decides the flag, 1 when set and 2 when clear, and takes no part
  // in the verdict: entry 2 equals an image with status 0x00 as well as one with 0x40. Bit 0x80
  // does count, so entry 3 equals only the image that carries it too.
  const Case cases[] = {
      {1, 0x00, 2, true}, {2, 0x00, 1, true}, {2, 0x40, 1, true},
      {3, 0x00, 2, false}, {3, 0x80, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.number << " " << int{c.imageStatus});
    // All three stored entries need the selector that frame() sets, because the cases compare
    // against each of them.
    for (int k = 1; k <= 3; ++k) entry(1, k)[22] = 1;
    Image image = frame();
    image[16] = c.imageStatus;
    std::int32_t flag = 0;
    std::uint8_t equal = 9;
    ASSERT_EQ(compare(1, image, c.number, &flag, &equal), 0);
    EXPECT_EQ(flag, c.flag);
    EXPECT_EQ(equal, c.equal ? 255 : 0);
  }
  // The stored entry keeps its own status byte.
  EXPECT_EQ(entry(1, 1)[16], 0x00);
}

TEST_F(DescriptionComparison, FamilyAndNumberAreChecked) {
  struct Case {
    std::int32_t family, number;
    const char* message;
  };
  // The numbers lie just outside what SetUp laid down: 0 and 4 around three frames, 2 after the
  // single format, 3 after two tolerances. Families 0 and 6 lie on either side of the accepted 1
  // to 5.
  const Case cases[] = {
      {0, 1, "TYPE DE DESCRIPTION INCORRECT"}, {6, 1, "TYPE DE DESCRIPTION INCORRECT"},
      {1, 0, "DESCRIPTION INEXISTANTE"},      {1, 4, "DESCRIPTION INEXISTANTE"},
      {2, 2, "DESCRIPTION INEXISTANTE"},      {5, 3, "DESCRIPTION INEXISTANTE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.family << "/" << c.number);
    // A refused call must leave both outputs alone, so they start at values that a completed
    // comparison would not give. The refusal shows in the result and the message, while compare()
    // still expects status 0.
    std::int32_t flag = 33;
    std::uint8_t equal = 9;
    EXPECT_EQ(compare(c.family, frame(), c.number, &flag, &equal), 1);
    EXPECT_EQ(kortest::message(), c.message);
    EXPECT_EQ(flag, 33);
    EXPECT_EQ(equal, 9);
  }
}

TEST_F(DescriptionComparison, FamilyFiveReadsTheToleranceTable) {
  Image image = blank();
  // The image is copied from entry 2 of family 4 and then compared under family 5 with the same
  // number. Equality and the name TOL-C1 show that both families read one table.
  std::memcpy(image.data(), entry(4, 2), 312);
  // The stored entry has 0x00 here; the display bit in the image alone must not make the two
  // differ.
  image[16] = 0x40;
  std::int32_t flag = 0;
  std::uint8_t equal = 0;
  char name[16];
  std::int32_t family = 5, number = 2, status = 0;
  ASSERT_EQ(tcbibt(&family, image.data(), &number, name, &flag, &equal, &status, 16), 0);
  EXPECT_EQ(std::string(name, 16), kor::padded("TOL-C1", 16));
  EXPECT_EQ(equal, 255);
}

// One field changed in the second image: whether the family's comparer sees
// it, under the selectors the base image sets.
struct ComparerCase {
  // base prepares the image both sides share, selectors included, and change is applied to the
  // second side only. The expected verdict therefore tells whether that one field counts under
  // those selectors.
  const char* title;
  std::int32_t (*comparer)(const void*, const void*, std::uint8_t*);
  Change base;
  Change change;
  bool equal;
};

// The offset is in bytes, and eight bytes are written with no check of the image's size; 320 is
// the last offset that fits in a blank image.
void f64(Image& i, std::size_t at, double v) { kor::put<double>(i.data(), static_cast<std::ptrdiff_t>(at), v); }
void f32(Image& i, std::size_t at, float v) { kor::put<float>(i.data(), static_cast<std::ptrdiff_t>(at), v); }

// Calls the family comparers directly, without tables or names. A field behind a selector appears
// both with the selector that makes it count and with one that leaves it out, so that ignoring a
// used field and comparing an unused one both fail.
TEST(DescriptionComparers, FieldsByTheirSelectors) {
  const auto none = [](Image&) {};
  // Format items are 80 bytes long from 40, so item 3 starts at 200 and three items end at 280,
  // where the tail begins. A count of 200 must stop at three items and still compare the tail.
  // Items of tolerance kind 2 are 48 bytes long from 216: item 2 starts at 264 and two items end
  // at 312. There a count of 9 stops at two, and a negative count compares no item.
  const std::vector<ComparerCase> cases = {
      // Frames.
      {"frame t 1: real at 24", tcbibe, [](Image& i) { i[22] = 1; }, [](Image& i) { f64(i, 24, 1); }, false},
      {"frame t 1: real at 56 unused", tcbibe, [](Image& i) { i[22] = 1; }, [](Image& i) { f64(i, 56, 1); }, true},
      {"frame t 2, v 1: real at 56", tcbibe, [](Image& i) { i[22] = 2; i[35] = 1; },
       [](Image& i) { f64(i, 56, 1); }, false},
      {"frame t 1, u 0: real at 40 unused", tcbibe, [](Image& i) { i[22] = 1; }, [](Image& i) { f64(i, 40, 1); }, true},
      {"frame t 1, u 4: real at 40", tcbibe, [](Image& i) { i[22] = 1; i[32] = 4; },
       [](Image& i) { f64(i, 40, 1); }, false},
      {"frame t 8: f32 at 44 within 1e-6", tcbibe, [](Image& i) { i[22] = 8; },
       [](Image& i) { f32(i, 44, 5e-7f); }, true},
      {"frame t 8: f32 at 44 beyond 1e-6", tcbibe, [](Image& i) { i[22] = 8; },
       [](Image& i) { f32(i, 44, 1e-5f); }, false},
      {"frame t 4: f32 at 44 unused", tcbibe, [](Image& i) { i[22] = 4; }, [](Image& i) { f32(i, 44, 1); }, true},
      {"frame name not compared", tcbibe, none, [](Image& i) { i[3] = 'X'; }, true},
      // Number formats.
      {"format: item 3 of 3", tcbibn, [](Image& i) { i[28] = 3; }, [](Image& i) { f64(i, 200, 1); }, false},
      {"format: item 2 of 1", tcbibn, [](Image& i) { i[28] = 1; }, [](Image& i) { f64(i, 120, 1); }, true},
      {"format: count 200 compares three items", tcbibn, [](Image& i) { i[28] = 200; },
       [](Image& i) { i[40 + 160 + 72] = 'Z'; }, false},
      {"format: count 200, tail at 280", tcbibn, [](Image& i) { i[28] = 200; }, [](Image& i) { f64(i, 280, 1); }, false},
      {"format: q 2, real at 320", tcbibn, [](Image& i) { i[303] = 2; }, [](Image& i) { f64(i, 320, 1); }, false},
      {"format: q 1, real at 320 unused", tcbibn, [](Image& i) { i[303] = 1; }, [](Image& i) { f64(i, 320, 1); }, true},
      // Graphics.
      {"graphic m 1, r 2: reals at 64 and 72 unused", tcbibg, [](Image& i) { i[47] = 1; i[56] = 2; },
       [](Image& i) { f64(i, 64, 1); f64(i, 72, 1); }, true},
      {"graphic m 1, r 1: real at 64", tcbibg, [](Image& i) { i[47] = 1; i[56] = 1; },
       [](Image& i) { f64(i, 64, 1); }, false},
      {"graphic m 1, r 3: real at 72", tcbibg, [](Image& i) { i[47] = 1; i[56] = 3; },
       [](Image& i) { f64(i, 72, 1); }, false},
      {"graphic m 2: real at 72", tcbibg, [](Image& i) { i[47] = 2; }, [](Image& i) { f64(i, 72, 1); }, false},
      {"graphic: font name", tcbibg, none, [](Image& i) { i[20] = 'Q'; }, false},
      // Tolerances.
      {"tolerance kind 1, t 2: bytes 178, 179 unused", tcbibz, [](Image& i) { i[17] = 1; i[22] = 2; },
       [](Image& i) { i[178] = 1; i[179] = 1; }, true},
      {"tolerance kind 1, t 2: byte 180", tcbibz, [](Image& i) { i[17] = 1; i[22] = 2; },
       [](Image& i) { i[180] = 1; }, false},
      {"tolerance kind 1, t 3, d 1: int at 160", tcbibz, [](Image& i) { i[17] = 1; i[22] = 3; i[164] = 1; },
       [](Image& i) { i[160] = 1; }, false},
      {"tolerance kind 1, v 1: int at 240 when its byte is 2", tcbibz,
       [](Image& i) { i[17] = 1; i[23] = 1; i[232] = 2; }, [](Image& i) { i[240] = 1; }, false},
      {"tolerance kind 2: item 2 of 2", tcbibz, [](Image& i) { i[17] = 2; kor::put<std::int16_t>(i.data(), 22, 2); },
       [](Image& i) { f64(i, 264, 1); }, false},
      {"tolerance kind 2: count 9 compares two items", tcbibz,
       [](Image& i) { i[17] = 2; kor::put<std::int16_t>(i.data(), 22, 9); },
       [](Image& i) { i[216 + 48 + 27] = 1; }, false},
      {"tolerance kind 2: negative count compares none", tcbibz,
       [](Image& i) { i[17] = 2; kor::put<std::int16_t>(i.data(), 22, -1); }, [](Image& i) { f64(i, 216, 1); }, true},
      {"tolerance kind 3: nothing beyond 17", tcbibz, [](Image& i) { i[17] = 3; }, [](Image& i) { i[22] = 1; }, true},
  };
  for (const ComparerCase& c : cases) {
    SCOPED_TRACE(c.title);
    Image a = blank();
    c.base(a);
    // The copy is taken after base has run, so the two images differ in nothing but the change.
    Image b = a;
    c.change(b);
    std::uint8_t equal = 9;
    EXPECT_EQ(c.comparer(a.data(), b.data(), &equal), 0);
    EXPECT_EQ(equal, c.equal ? 255 : 0);
    // The same pair is compared the other way round and must give the same verdict. Resetting to 9
    // keeps the first answer from passing for the second.
    equal = 9;
    c.comparer(b.data(), a.data(), &equal);
    EXPECT_EQ(equal, c.equal ? 255 : 0);
  }
}

}  // namespace
