/*
 * Checks the routines that copy fields between rows, convert integer widths, decode typed value
 * items and append a pending value to a buffer. Decoding and appending work through shared
 * records, kor::decodedItem() and kor::pendingValue(), so the tests set or clear their fields
 * before a call. Long texts live in work areas taken from the host, and these have to be given
 * back exactly once. The fixture checks after each test that none is left.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/bytes.h"
#include "common/common.h"
#include "host/fixture.h"
#include "host/syrcom.h"
#include "host/syrend.h"
#include "common/typed_values.h"

namespace {

using Bytes = std::vector<unsigned char>;

class TypedValuePacking : public ::testing::Test {
 protected:
  // Every routine gives back the work areas it takes, on every exit.
  void TearDown() override { EXPECT_EQ(host::fixture::liveWorkAreas(), 0u); }
};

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
// The first argument is a copy, so the caller's bytes stay as they were while it grows.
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

TEST_F(TypedValuePacking, FieldCopyTable) {
  const unsigned char E = 0xEE;
  // In the refused rows the expected target is still all 0xEE, which shows that the arguments are
  // checked before anything is written. Bad widths, counts and strides give status 2, an unknown
  // mode gives 3.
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
    // The direction is a truth value in which -1 is true and 0 false.
    std::int32_t dir = c.backwards ? 0 : -1;
    std::int32_t r;
    if (c.backwards) {
      // A comes first in the argument list in both directions, so here the target and its width
      // and stride stand in the source's usual place.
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

TEST_F(TypedValuePacking, IntegerNarrowingAndWidening) {
  const std::int32_t narrow = -1;
  const std::int32_t widen = 0;
  {
    SCOPED_TRACE("byte 0xFF widens to 255");
    const unsigned char bytes[3] = {0xFF, 0x01, 0x80};
    std::int32_t out[3] = {-1, -1, -1};
    const std::int32_t n = 3;
    // The destination comes before the source whichever way the values go.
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
    // The low byte is what remains: 300 - 256 = 44, and -1 becomes 255.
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
    // Widening does not bring the sign back: -2 narrows to 0xFFFE and returns as 65534.
    EXPECT_EQ(back[1], 0xFFFE);
  }
  {
    SCOPED_TRACE("in place");
    std::int32_t words[2] = {0, 0};
    std::memcpy(words, "\x07\x08", 2);
    const std::int32_t n = 2;
    // Source and destination overlap. Writing word 0 before byte 1 has been read would clear that
    // byte and give 7, 0 instead of 7, 8.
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

// A list of typed value items: the first item has `code` and a value of
// `text` (which runs on through the following items), then filler items.
std::string itemList(std::int16_t code, const std::string& text, int items) {
  // Items are 24 bytes long: the code in bytes 0 and 1, the name in bytes 2 to 7, the value from
  // byte 8.
  std::string list(24 * static_cast<std::size_t>(items), '#');
  kor::put<std::int16_t>(list.data(), 0, code);
  std::memcpy(list.data() + 2, "PARAMX", 6);
  std::memcpy(list.data() + 8, text.data(), text.size());
  return list;
}

std::string letters(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += static_cast<char>('a' + i % 26);
  return s;
}

// One row of the decoding table. nextIndex and sizeWords are the item index and the size in 8-byte
// words expected after the call.
struct DecodeCase {
  const char* what;
  std::int16_t code;
  int textLength;      // characters of the value laid from byte 8
  int items;           // items in the list
  bool bounded;        // through the bounded form, with the list's item count
  std::int32_t result, status, nextIndex, sizeWords;
  bool longText;       // the value went to a work area
};

TEST_F(TypedValuePacking, DecodeTable) {
  // A negative code is a text length, and the text runs on through the items: 17 characters need 8
  // + 17 = 25 bytes, so two items, next index 3 and 3 words. Up to 88 characters, 96 bytes with
  // the item's head, stay in the decoded item; from 89 on they go to a work area. Codes 26 and 90
  // mean 16 and 80 characters. A refused item still moves the index on by one.
  const DecodeCase cases[] = {
      {"32-bit integer", 4, 4, 2, false, 0, -5, 2, 1, false},
      {"64-bit real", 8, 8, 1, false, 0, -5, 2, 1, false},
      {"text of 16 by code", 26, 16, 2, false, 0, -5, 2, 2, false},
      {"text of 80 by code takes no further item", 90, 16, 2, false, 0, -5, 2, 10, false},
      {"variable text of 16", -16, 16, 2, false, 0, -5, 2, 2, false},
      {"variable text of 17", -17, 17, 3, false, 0, -5, 3, 3, false},
      {"variable text of 88", -88, 88, 5, false, 0, -5, 5, 11, false},
      {"variable text of 89", -89, 89, 6, false, 0, 0, 6, 12, true},
      {"variable text of 200", -200, 200, 10, false, 0, 0, 10, 25, true},
      {"code 3", 3, 0, 2, false, 1, 4, 2, -1, false},
      {"code 0", 0, 0, 2, false, 1, 4, 2, -1, false},
      {"code 10", 10, 0, 2, false, 1, 4, 2, -1, false},
      {"code 91", 91, 0, 2, false, 1, 4, 2, -1, false},
      {"bounded text running past the list", -17, 17, 1, true, 1, 4, 2, -1, false},
      {"bounded text of 88 inside the list", -88, 88, 4, true, 0, -5, 5, 11, false},
      {"bounded long text past the list", -89, 89, 4, true, 1, 4, 2, -1, false},
  };
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text = letters(c.textLength);
    const std::string list = itemList(c.code, text, c.items);
    std::int32_t index = 1;
    // A short item leaves the status alone, so -5 must survive. A long text sets it to 0, and a
    // refusal to 4.
    std::int32_t status = -5;
    // The record is shared between calls. The -1 shows that a refused item leaves the size
    // unwritten.
    kor::decodedItem().sizeWords = -1;
    const std::int32_t r = c.bounded ? kor::decodeTypedItem(list.data(), c.items, &index, &status)
                                     : decodp(list.data(), &index, &status, 24);
    EXPECT_EQ(r, c.result);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(index, c.nextIndex);
    EXPECT_EQ(kor::decodedItem().sizeWords, c.sizeWords);
    // The remaining checks read the decoded record, which a refused item has not filled.
    if (c.result != 0) continue;
    const kor::DecodedItem& d = kor::decodedItem();
    EXPECT_EQ(std::memcmp(d.bytes, list.data(), 24), 0);
    if (c.longText) {
      ASSERT_NE(d.longTextHandle, 0);
      EXPECT_EQ(host::fixture::liveWorkAreas(), 1u);
      // The offset counts 8-byte words, hence the factor 8 to reach the text's first byte.
      const char* stored = reinterpret_cast<const char*>(syrcom::dataBytes() + 8 * d.longTextOffset);
      EXPECT_EQ(std::string(stored, text.size()), text);
      // The area stays taken until it is released here; otherwise the count below would be 1 and
      // the next rows would start with it.
      kor::releaseDecodedLongText();
    } else if (c.code < 0) {
      // The whole text lies contiguous from the item's value bytes.
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(d.bytes) + 8, text.size()), text);
    }
    EXPECT_EQ(host::fixture::liveWorkAreas(), 0u);
  }
}

TEST_F(TypedValuePacking, DecodeLongTextKeepsOneAreaAndReportsRefusal) {
  const std::string first = itemList(-100, letters(100), 6);
  std::int32_t index = 1;
  std::int32_t status = 0;
  ASSERT_EQ(decodp(first.data(), &index, &status, 24), 0);
  // Kept to show that the short item decoded next does not disturb the area.
  const std::int32_t firstHandle = kor::decodedItem().longTextHandle;
  // A short item leaves the long text's area in place.
  const std::string shortOne = itemList(4, "abcd", 1);
  index = 1;
  ASSERT_EQ(decodp(shortOne.data(), &index, &status, 24), 0);
  EXPECT_EQ(kor::decodedItem().longTextHandle, firstHandle);
  // The next long text gives the first area back before it takes its own.
  index = 1;
  ASSERT_EQ(decodp(first.data(), &index, &status, 24), 0);
  EXPECT_EQ(host::fixture::liveWorkAreas(), 1u);
  // The refusal falls on a call that already holds an area. That one is given back before the new
  // one is asked for, so afterwards the handle is 0 and no area is live.
  host::fixture::refuse("altes");
  index = 1;
  EXPECT_EQ(decodp(first.data(), &index, &status, 24), 1);
  EXPECT_EQ(status, 36);
  EXPECT_EQ(kor::decodedItem().longTextHandle, 0);
  EXPECT_EQ(host::fixture::liveWorkAreas(), 0u);
  // The refusal comes back through the answer and the status, with no error raised at the host.
  EXPECT_TRUE(host::fixture::errors().empty());
}

struct AppendCase {
  const char* what;
  std::int32_t kind;
  std::int16_t length;
  std::int32_t intValue;
  double realValue;
  std::uint8_t byteValue;
  const char* field;  // text laid in the value field beforehand
  Bytes expected;
};

TEST_F(TypedValuePacking, AppendTable) {
  // The kind decides which field of the pending value is read, the length how many bytes are laid
  // down. 0x12345 as a 16-bit value keeps 0x2345, stored low byte first as 0x45, 0x23.
  const AppendCase cases[] = {
      {"16-bit value 7", 2, 2, 7, 0, 0, "", {7, 0}},
      {"16-bit keeps the low half", 2, 2, 0x12345, 0, 0, "", {0x45, 0x23}},
      {"32-bit", 4, 4, -2, 0, 0, "", {0xFE, 0xFF, 0xFF, 0xFF}},
      {"byte", 1, 1, 0, 0, 200, "", {200}},
      {"32-bit real nearest to 0.1", 5, 4, 0, 0.1, 0, "", floatBytes(0.1f)},
      {"64-bit real", 8, 8, 0, -2.5, 0, "", doubleBytes(-2.5)},
      {"text as the host left it", 15, 5, 0, 0, 0, "hello", {'h', 'e', 'l', 'l', 'o'}},
      {"variable text of 3", -3, 3, 0, 0, 0, "xyz", {'x', 'y', 'z'}},
      {"nothing for length 0", 15, 0, 0, 0, 0, "", {}},
  };
  for (const AppendCase& c : cases) {
    SCOPED_TRACE(c.what);
    kor::PendingValue& v = kor::pendingValue();
    // The record is shared, so it is cleared to keep a row from seeing the fields of the one
    // before.
    v = {};
    v.kind = c.kind;
    v.length = c.length;
    v.intValue = c.intValue;
    v.realValue = c.realValue;
    v.byteValue = c.byteValue;
    std::memcpy(v.value, c.field, std::strlen(c.field));
    char buffer[16];
    std::memset(buffer, '.', sizeof buffer);
    // Positions count from 1, so position 3 is buffer[2], and the position afterwards is the first
    // one behind the value.
    std::int32_t position = 3;
    std::int32_t status = -9;
    EXPECT_EQ(rempil(buffer, &position, &status), 0);
    EXPECT_EQ(status, -9);  // left as it was
    EXPECT_EQ(position, 3 + c.length);
    EXPECT_EQ(Bytes(buffer + 2, buffer + 2 + c.expected.size()), c.expected);
    // The bytes on both sides must still be dots, which catches a value laid one place off or
    // written too long.
    EXPECT_EQ(buffer[1], '.');
    EXPECT_EQ(buffer[2 + c.expected.size()], '.');
  }
}

TEST_F(TypedValuePacking, AppendLongTextFromTheHostsArea) {
  kor::PendingValue& v = kor::pendingValue();
  v = {};
  const std::string text = letters(120);
  std::int32_t kind = 0;
  std::int32_t count = 120;
  // The host hands back a base and an index counted from 1; together they locate the text's first
  // byte.
  ASSERT_EQ(altes(v.longTextBase, &kind, &count, &v.longTextIndex, &v.longTextHandle), 0);
  // The address is worked out on unsigned integers, because the area need not lie inside the
  // object that the base points to.
  std::memcpy(reinterpret_cast<char*>(reinterpret_cast<std::uintptr_t>(v.longTextBase) +
                                      static_cast<std::uintptr_t>(v.longTextIndex - 1)),
              text.data(), text.size());
  v.kind = -120;
  v.length = 120;
  std::string buffer(130, '.');
  std::int32_t position = 5;
  std::int32_t status = 0;
  ASSERT_EQ(rempil(buffer.data(), &position, &status), 0);
  // 5 + 120 = 125, with the text starting at offset 4.
  EXPECT_EQ(position, 125);
  EXPECT_EQ(buffer.substr(4, 120), text);
  // Appending a long text also gives its area back and clears the handle, so the caller must not
  // release it again.
  EXPECT_EQ(v.longTextHandle, 0);
  EXPECT_EQ(host::fixture::liveWorkAreas(), 0u);

  // Bounded by the buffer: a value that would not fit writes nothing.
  v.kind = 4;
  v.length = 4;
  v.intValue = 9;
  char small[6] = {'.', '.', '.', '.', '.', '.'};
  // Position 4 is offset 3, and 3 + 4 = 7 bytes exceed the 6 available; position 3 would just fit.
  // The refusal leaves both the position and the buffer alone.
  position = 4;
  EXPECT_EQ(kor::appendPendingValue(small, 6, &position, &status), 1);
  EXPECT_EQ(status, 3);
  EXPECT_EQ(position, 4);
  EXPECT_EQ(small[3], '.');
}

}  // namespace
