#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/bytes.h"
#include "common/common.h"

namespace {

using Bytes = std::vector<unsigned char>;

Bytes floatBytes(float f) {
  Bytes b(4);
  kor::put<float>(b.data(), 0, f);
  return b;
}
Bytes doubleBytes(double d) {
  Bytes b(8);
  kor::put<double>(b.data(), 0, d);
  return b;
}
Bytes cat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// One row of the field-copy table: A is the source (direction true) unless
// `backwards`, in which case B is copied into A.
struct CopyCase {
  const char* what;
  Bytes source;
  std::int32_t sourceWidth, sourceStride, targetWidth, targetStride, count, mode;
  bool backwards;
  std::size_t targetSize;
  Bytes expectedTarget;  // the target is preset to 0xEE bytes
  std::int32_t result, status;
};

TEST(TypedValuePacking, FieldCopyTable) {
  const unsigned char E = 0xEE;
  const CopyCase cases[] = {
      {"mode 3 pads 4 into 6 with blanks", {'a', 'b', 'c', 'd'}, 4, 4, 6, 6, 1, 3, false, 6,
       {'a', 'b', 'c', 'd', ' ', ' '}, 0, 0},
      {"mode 1 pads with zero bytes", {'a', 'b', 'c', 'd'}, 4, 4, 6, 6, 1, 1, false, 6,
       {'a', 'b', 'c', 'd', 0, 0}, 0, 0},
      {"mode 0 leaves the rest of the row", {'a', 'b', 'c', 'd'}, 4, 4, 6, 6, 1, 0, false, 6,
       {'a', 'b', 'c', 'd', E, E}, 0, 0},
      {"6 into 4 keeps the first 4", {'a', 'b', 'c', 'd', 'e', 'f'}, 6, 6, 4, 4, 1, 3, false,
       4, {'a', 'b', 'c', 'd'}, 0, 0},
      {"direction false copies B into A", {'x', 'y'}, 2, 2, 3, 3, 1, 3, true, 3,
       {'x', 'y', ' '}, 0, 0},
      {"rows follow the strides", {'a', 'b', '-', 'c', 'd', '-'}, 2, 3, 2, 4, 2, 0, false, 8,
       {'a', 'b', E, E, 'c', 'd', E, E}, 0, 0},
      {"source stride 0 repeats one row", {'q', 'r'}, 2, 0, 2, 2, 3, 0, false, 6,
       {'q', 'r', 'q', 'r', 'q', 'r'}, 0, 0},
      {"target stride 0 keeps the last row", {'a', 'b', 'c', 'd'}, 2, 2, 2, 0, 2, 0, false, 2,
       {'c', 'd'}, 0, 0},
      {"mode 2 narrows 8 to the nearest 32-bit real", cat(doubleBytes(0.1), doubleBytes(-3.5)),
       8, 8, 4, 4, 2, 2, false, 8, cat(floatBytes(0.1f), floatBytes(-3.5f)), 0, 0},
      {"mode 2 widens 4 to 16 with a zero second real", floatBytes(2.25f), 4, 4, 16, 16, 1, 2,
       false, 16, cat(doubleBytes(2.25), doubleBytes(0.0)), 0, 0},
      {"mode 2 keeps both reals of 16 into 16", cat(doubleBytes(1.5), doubleBytes(7.0)), 16, 16,
       16, 16, 1, 2, false, 16, cat(doubleBytes(1.5), doubleBytes(7.0)), 0, 0},
      {"mode 2 narrows the first of 16 into 4", cat(doubleBytes(1.5), doubleBytes(7.0)), 16, 16,
       4, 4, 1, 2, false, 4, floatBytes(1.5f), 0, 0},
      {"mode 2 refuses width 6", Bytes(6, 0), 6, 6, 8, 8, 1, 2, false, 8, Bytes(8, E), 1, 2},
      {"count 0 refused", {'a'}, 1, 1, 1, 1, 0, 0, false, 1, {E}, 1, 2},
      {"width 0 refused", {'a'}, 0, 1, 1, 1, 1, 0, false, 1, {E}, 1, 2},
      {"negative stride refused", {'a'}, 1, -1, 1, 1, 1, 0, false, 1, {E}, 1, 2},
      {"unknown mode", {'a'}, 1, 1, 1, 1, 1, 4, false, 1, {E}, 1, 3},
  };
  for (const CopyCase& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes source = c.source;
    Bytes target(c.targetSize, E);
    std::int32_t status = -7;
    std::int32_t dir = c.backwards ? 0 : -1;
    std::int32_t r;
    if (c.backwards) {
      r = cotage(target.data(), &c.targetWidth, &c.targetStride, source.data(), &c.sourceWidth,
                 &c.sourceStride, &c.count, &c.mode, &dir, &status);
    } else {
      r = cotage(source.data(), &c.sourceWidth, &c.sourceStride, target.data(), &c.targetWidth,
                 &c.targetStride, &c.count, &c.mode, &dir, &status);
    }
    EXPECT_EQ(r, c.result);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(target, c.expectedTarget);
    EXPECT_EQ(source, c.source);
  }
}

TEST(TypedValuePacking, IntegerNarrowingAndWidening) {
  const std::int32_t narrow = -1;
  const std::int32_t widen = 0;
  {
    SCOPED_TRACE("byte 0xFF widens to 255");
    const unsigned char bytes[3] = {0xFF, 0x01, 0x80};
    std::int32_t out[3] = {-1, -1, -1};
    const std::int32_t n = 3;
    cpi1i4(&widen, out, bytes, &n);
    EXPECT_EQ(out[0], 255);
    EXPECT_EQ(out[1], 1);
    EXPECT_EQ(out[2], 128);
  }
  {
    SCOPED_TRACE("300 narrows to 44");
    const std::int32_t in[2] = {300, -1};
    unsigned char out[3] = {9, 9, 9};
    const std::int32_t n = 2;
    cpi1i4(&narrow, out, in, &n);
    EXPECT_EQ(out[0], 44);
    EXPECT_EQ(out[1], 255);
    EXPECT_EQ(out[2], 9);  // beyond n elements
  }
  {
    SCOPED_TRACE("16-bit both ways, zero-extended");
    const std::int32_t in[2] = {0x12345, -2};
    std::int16_t mid[2];
    const std::int32_t n = 2;
    cpi2i4(&narrow, mid, in, &n);
    EXPECT_EQ(static_cast<std::uint16_t>(mid[0]), 0x2345);
    std::int32_t back[2] = {-1, -1};
    cpi2i4(&widen, back, mid, &n);
    EXPECT_EQ(back[0], 0x2345);
    EXPECT_EQ(back[1], 0xFFFE);
  }
  {
    SCOPED_TRACE("in place");
    std::int32_t words[2] = {0, 0};
    std::memcpy(words, "\x07\x08", 2);
    const std::int32_t n = 2;
    cpi1i4(&widen, words, words, &n);
    EXPECT_EQ(words[0], 7);
    EXPECT_EQ(words[1], 8);
  }
  {
    SCOPED_TRACE("n 0 touches nothing");
    std::int32_t out = 77;
    const unsigned char in = 5;
    const std::int32_t n = 0;
    cpi1i4(&widen, &out, &in, &n);
    EXPECT_EQ(out, 77);
  }
}

}  // namespace
