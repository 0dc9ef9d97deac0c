// Current-state and standard parameters by name: conversions, value checks,
// modes, two-index names and occurrences, each write read back, against the
// model item and the saved images.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "common/bytes.h"
#include "tests/paramaccess/current_state_fixture.h"
#include "context/parameter_set.h"
#include "paramaccess/field_dictionary.h"
#include "formats/block_model.h"

namespace {

using namespace kortest;
using Bytes = std::vector<unsigned char>;

// The value's bytes in the machine's own order, as the record stores them, so results can be
// compared without conversion.
template <class T>
Bytes bytesOf(T v) {
  Bytes b(sizeof v);
  std::memcpy(b.data(), &v, sizeof v);
  return b;
}
// These helpers fix the width of a value: i32 gives four bytes, i16 two, f64 eight and f32 four.
// The width has to match the type code passed with it, because the routines receive only an
// address.
Bytes i32(std::int32_t v) { return bytesOf(v); }
Bytes i16(std::int16_t v) { return bytesOf(v); }
Bytes f64(double v) { return bytesOf(v); }
Bytes f32(float v) { return bytesOf(v); }
// Neither a terminator nor padding is added; a test that expects blanks writes them out.
Bytes txt(const std::string& s) { return Bytes(s.begin(), s.end()); }

// The current state exists twice, as items 168 and 169 of an element and as the saved images.
// SetUp makes the two agree, and the tests then check which copy a call reads or changes.
class CurrentStateParameters : public ::testing::Test {
 protected:
  void SetUp() override {
    loadStandards();
    // The order matters: the standards must be loaded before the element copies one of them, and
    // the set must be current before tcbuce looks for the element there.
    set_ = host::fixture::createSet();
    makeCurrentSet(set_);
    element_ = makeCurrentStateElement(set_);
    std::int32_t status = 0;
    ASSERT_EQ(tcbuce(&status), 0);
  }

  Bytes item(std::int32_t code) { return itemBytes(element_, code); }
  // Gives the image that belongs to the item code: 168 is the current state, anything else is
  // taken as the standard.
  static const unsigned char* image(std::int32_t code) {
    return code == 168 ? kor::ctx::savedCurrentStateImage().record
                       : kor::ctx::savedStandardImage().record;
  }

  std::int32_t set_ = 0, element_ = 0;
};

// Writes a single occurrence. The number of indices selects the addressing: one index is the
// occurrence itself, two are row and column of a two-index name.
std::int32_t writeOne(std::int32_t mode, const std::string& name, std::int32_t type,
                      std::vector<std::int32_t> indices, const Bytes& value,
                      std::int32_t* status) {
  const std::int32_t n = static_cast<std::int32_t>(indices.size());
  return tcbmuu(&mode, name.c_str(), &type, &n, indices.data(), value.data(), status, name.size());
}

// The size of value is not passed on, so the caller must size it for the requested type before the
// call.
std::int32_t readOne(std::int32_t mode, const std::string& name, std::int32_t type,
                     std::vector<std::int32_t> indices, Bytes& value, std::int32_t* kind,
                     std::int32_t* status) {
  const std::int32_t n = static_cast<std::int32_t>(indices.size());
  return tcbruu(&mode, name.c_str(), &type, &n, indices.data(), value.data(), kind, status,
                name.size());
}

// One-occurrence writes in mode 1, read back in both modes.
struct WriteCase {
  const char* label;
  const char* name;
  // 1, 2 and 4 are integers of that many bytes, 5 is a 32-bit real and 8 a 64-bit real. Higher
  // codes are texts of code minus 10 characters: 13 means 3 characters, 14 means 4 and 26 means
  // 16.
  std::int32_t type;
  std::vector<std::int32_t> indices;
  Bytes value;
  std::int32_t code;      // item the value lands in
  int offset;             // record byte of the occurrence, -1 when refused
  // May be wider or narrower than value: a 3-character text is stored with blanks up to 16, and a
  // 4-byte integer may end in a single byte.
  Bytes stored;           // the bytes the record then holds
  std::int32_t readType;  // read back as
  Bytes read;             // what the read gives
  const char* message;    // when refused ("" for a report without message)
};

TEST_F(CurrentStateParameters, OneOccurrenceWritesAndReads) {
  // 2.7 has no exact binary form, so after storage in 32 bits the double read back is this rounded
  // value and not 2.7 itself.
  const float nearest = static_cast<float>(2.7);
  // With two indices the first one runs fastest. UNMFAF has three to a column, so (1, 2) is 3 + 1
  // = occurrence 4 and starts at byte 216 + 3 * 24 = 288. ULIBEL and UTEXTE have six, which makes
  // (1, 2) occurrence 7 and (2, 2) occurrence 8, and UTOLNU has two, which makes (1, 2) occurrence
  // 3.
  const WriteCase cases[] = {
      {"same type", "UFDUAL", 1, {1}, {2}, 168, 2308, {2}, 4, i32(2), nullptr},
      {"int32 to byte", "UFDUAL", 4, {1}, i32(1), 168, 2308, {1}, 1, {1}, nullptr},
      {"-1 into a byte reads 255", "UBASMA", 4, {1}, i32(-1), 168, 376, {255}, 4, i32(255), nullptr},
      {"int16 to byte", "UBASMA", 2, {1}, i16(7), 168, 376, {7}, 2, i16(7), nullptr},
      {"-1 into 16 bits reads -1", "UKRAIN", 4, {2}, i32(-1), 168, 1742, {255, 255}, 4, i32(-1), nullptr},
      {"narrowed real", "UHAULI", 8, {1}, f64(2.7), 168, 1676, f32(nearest), 8,
       f64(static_cast<double>(nearest)), nullptr},
      {"text padded", "UNMSTD", 13, {1}, txt("DIN"), 168, 0, txt("DIN             "), 13, txt("DIN"),
       nullptr},
      {"text cut on reading", "UNMSTD", 26, {1}, txt("ABCDEFGHIJKLMNOP"), 168, 0,
       txt("ABCDEFGHIJKLMNOP"), 14, txt("ABCD"), nullptr},
      {"UNMFAF (1, 2) is occurrence 4", "UNMFAF", 4, {1, 2}, i32(77), 168, 216 + 3 * 24, i32(77), 4,
       i32(77), nullptr},
      {"UNMFAF (2, 2) is occurrence 5", "UNMFAF", 4, {2, 2}, i32(78), 168, 216 + 4 * 24, i32(78), 4,
       i32(78), nullptr},
      {"ULIBEL (1, 2) is occurrence 7", "ULIBEL", 26, {1, 2}, txt("Seventh         "), 168,
       1760 + 6 * 32, txt("Seventh         "), 26, txt("Seventh         "), nullptr},
      {"UTOLNU (1, 2) is occurrence 3", "UTOLNU", 8, {1, 2}, f64(-0.25), 168, 128 + 2 * 16, f64(-0.25),
       8, f64(-0.25), nullptr},
      {"UTEXTE (2, 2) is occurrence 8", "UTEXTE", 1, {2, 2}, {2}, 168, 1788 + 7 * 32, {2}, 1, {2},
       nullptr},
      {"element S-parameter", "SUTUMO", 8, {1}, f64(25.4), 169, 40, f64(25.4), 8, f64(25.4), nullptr},
      // Refused.
      {"out of its constraint", "UFDUAL", 4, {1}, i32(3), 168, -1, {}, 0, {}, "VALEUR FOURNIE INCORRECTE"},
      {"257 does not fit a byte", "UFDUAL", 4, {1}, i32(257), 168, -1, {}, 0, {},
       "VALEUR FOURNIE INCORRECTE"},
      {"70000 does not fit 16 bits", "UKRAIN", 4, {1}, i32(70000), 168, -1, {}, 0, {},
       "VALEUR FOURNIE INCORRECTE"},
      {"negative height", "UHAULI", 8, {1}, f64(-1.0), 168, -1, {}, 0, {}, "VALEUR FOURNIE INCORRECTE"},
      {"NaN", "UHAULI", 8, {1}, f64(std::nan("")), 168, -1, {}, 0, {}, "VALEUR FOURNIE INCORRECTE"},
      {"beyond a 32-bit real", "UHAULI", 8, {1}, f64(1e40), 168, -1, {}, 0, {},
       "VALEUR FOURNIE INCORRECTE"},
      {"real into an 8-byte real", "UECGEC", 5, {1}, f32(1.0f), 168, -1, {}, 0, {}, ""},
      {"integer into a real", "UHAULI", 4, {1}, i32(3), 168, -1, {}, 0, {}, ""},
      {"UIEPAN has no two-index layout", "UIEPAN", 5, {1, 2}, f32(1.0f), 168, -1, {}, 0, {},
       "CE PARAMETRE N'EST PAS BIDIMENSIONNE"},
      {"occurrence beyond the count", "UNMENC", 4, {5}, i32(1), 168, -1, {}, 0, {}, ""},
      {"occurrence 0", "UNMENC", 4, {0}, i32(1), 168, -1, {}, 0, {}, ""},
      {"UNMFAF (1, 3) is beyond its six", "UNMFAF", 4, {1, 3}, i32(1), 168, -1, {}, 0, {}, ""},
      {"UNMFAF (0, 1) is no occurrence", "UNMFAF", 4, {0, 1}, i32(1), 168, -1, {}, 0, {}, ""},
      {"unknown name", "UNKNOW", 4, {1}, i32(1), 168, -1, {}, 0, {}, ""},
      {"general S-parameter", "SANBRI", 5, {1}, f32(0.5f), 169, -1, {}, 0, {},
       "PARAMETRE GENERAL NON MODIFIABLE"},
  };
  // The order of the cases matters little for the refusals, as each is compared with the state
  // just before it, but the accepted writes add up in the same element.
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.label);
    const Bytes itemBefore = item(c.code);
    // The two records differ in length, so the image must be measured by the record it belongs to.
    const int imageBytes = c.code == 168 ? kor::kCurrentStateRecordBytes : kor::kStandardRecordBytes;
    const Bytes imageBefore(image(c.code), image(c.code) + imageBytes);
    // Blanked for each case, otherwise a message from an earlier refusal could pass for this one.
    // Cases that expect "" rely on it still being blank after the call.
    kor::copyFixed(kor::messageArea(), kor::kMessageLength, "");
    std::int32_t status = 0;
    const std::int32_t result = writeOne(1, c.name, c.type, c.indices, c.value, &status);
    EXPECT_EQ(status, 0);
    if (c.offset < 0) {
      // A value must be checked before it is narrowed: 257 cut to one byte would become 1, which
      // UFDUAL accepts. The refusal has to leave both item and image as they were.
      EXPECT_EQ(result, 1);
      EXPECT_EQ(messageText(), c.message);
      EXPECT_EQ(item(c.code), itemBefore);
      EXPECT_EQ(std::memcmp(image(c.code), imageBefore.data(), imageBytes), 0);
      continue;
    }
    ASSERT_EQ(result, 0);
    const Bytes after = item(c.code);
    // Exactly the stored bytes are compared, which includes the blanks added to a short text.
    EXPECT_EQ(Bytes(after.begin() + c.offset, after.begin() + c.offset + c.stored.size()), c.stored);
    // Mode 1 changes both copies, so the whole image must still match the item and not just the
    // bytes written.
    EXPECT_EQ(std::memcmp(image(c.code), after.data(), imageBytes), 0);
    // Mode 1 reads the model item and mode 2 the saved image; after a write in mode 1 both must
    // give the same value.
    for (std::int32_t mode : {1, 2}) {
      // Filled with 0xEE, so that a byte the read leaves out does not pass for a result.
      Bytes got(c.read.size(), 0xEE);
      std::int32_t kind = 0;
      EXPECT_EQ(readOne(mode, c.name, c.readType, c.indices, got, &kind, &status), 0);
      EXPECT_EQ(got, c.read) << "mode " << mode;
      // 2 marks an element parameter or a current-state parameter; a general parameter of the
      // standard gives 1, as a later test shows.
      EXPECT_EQ(kind, 2);
    }
  }
}

TEST_F(CurrentStateParameters, RefusedValueReportsItsBounds) {
  const std::int32_t mode = 1, type = 4, given = 3;
  const std::int32_t values[] = {1, 9, 12};  // UJETYP accepts 1 to 8
  std::int32_t count = 0, low = 0, high = 0, first = 0, status = 0;
  const Bytes before = item(168);
  EXPECT_EQ(tcbmgu(&mode, "UJETYP", &type, &given, values, &count, &low, &high, &first, &status, 6),
            1);
  // Positions count from 1 and only the first bad value is reported: 9 in second place, although
  // 12 is out of range as well.
  EXPECT_EQ(first, 2);
  EXPECT_EQ(low, 1);
  EXPECT_EQ(high, 8);
  // The number of occurrences is handed back even when the write is refused.
  EXPECT_EQ(count, 12);
  // The leading 1 was acceptable but is not stored either, since all values are checked before the
  // first is written.
  EXPECT_EQ(item(168), before);

  // A real parameter hands 8-byte bounds; a value beyond the stored width
  // is refused as well.
  const std::int32_t real = 8, two = 2;
  // Both values are negative, so the first position is reported, with 0.0 as the lower bound.
  const double negative[] = {-2.0, -3.0};
  double lowReal = -1, highReal = -1;
  EXPECT_EQ(tcbmgu(&mode, "UECTEX", &real, &two, negative, &count, &lowReal, &highReal, &first,
                   &status, 6),
            1);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(lowReal, 0.0);
  EXPECT_GE(highReal, 1e30);
  const double wide[] = {1.0, 1e40};
  EXPECT_EQ(tcbmgu(&mode, "UIEPAN", &real, &two, wide, &count, &lowReal, &highReal, &first,
                   &status, 6),
            1);
  // 1.0 passes, and 1e40 exceeds the largest 32-bit real, about 3.4e38. The upper bound given back
  // is therefore the limit of the stored type.
  EXPECT_EQ(first, 2);
  EXPECT_EQ(highReal, static_cast<double>(std::numeric_limits<float>::max()));
  EXPECT_EQ(item(168), before);

  const std::int32_t fine[] = {3, 4, 5};
  EXPECT_EQ(tcbmgu(&mode, "UJETYP", &type, &given, fine, &count, &low, &high, &first, &status, 6), 0);
  // 0 means that no value was refused, as positions start at 1.
  EXPECT_EQ(first, 0);
  // Three values were given for twelve occurrences. Reading all twelve shows that the write filled
  // the leading ones and stopped there.
  std::int32_t back[12] = {};
  const std::int32_t wanted = 12;
  std::int32_t kind = 0;
  ASSERT_EQ(tcbrtu(&mode, "UJETYP", &type, &wanted, back, &count, &kind, &status, 6), 0);
  EXPECT_EQ(back[0], 3);
  EXPECT_EQ(back[2], 5);
  EXPECT_EQ(back[3], 1);  // untouched
}

TEST_F(CurrentStateParameters, SharedBytesReadThroughTheOtherName) {
  std::int32_t status = 0, kind = 0;
  // The two names lie on the same bytes of the record, so a write through one changes what the
  // other gives.
  ASSERT_EQ(writeOne(1, "UVUWID", 5, {1}, f32(2.0f), &status), 0);
  Bytes got(4);
  ASSERT_EQ(readOne(1, "UFUT03", 4, {1}, got, &kind, &status), 0);
  // 2.0 as a 32-bit real has the bit pattern 0x40000000, which read as an integer is 1073741824.
  EXPECT_EQ(got, i32(1073741824));
}

TEST_F(CurrentStateParameters, ModesDecideWhatChanges) {
  struct Case {
    std::int32_t mode;
    bool item, image, told;
  };
  // Mode 1 writes item and image, -1 the item alone, and 2 and -2 the image alone. The host is
  // told of a change exactly when the item is written.
  const Case cases[] = {{1, true, true, true}, {-1, true, false, true}, {2, false, true, false},
                        {-2, false, true, false}};
  std::int32_t value = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // A new value for each case, so that a copy left over from the previous one cannot look like a
    // successful write.
    ++value;
    const long told = host::fixture::callCount("moddat");
    std::int32_t status = 0;
    ASSERT_EQ(writeOne(c.mode, "UNMCOO", 4, {1}, i32(value), &status), 0);
    // UNMCOO is the 32-bit integer at byte 32 of the record, read directly here to avoid the
    // routines under test.
    EXPECT_EQ(kor::get<std::int32_t>(item(168).data(), 32) == value, c.item);
    EXPECT_EQ(kor::get<std::int32_t>(image(168), 32) == value, c.image);
    EXPECT_EQ(host::fixture::callCount("moddat") - told, c.told ? 1 : 0);
  }
  std::int32_t status = 0;
  // The modes beside the four accepted ones, 0 and 3 with either sign, are refused before anything
  // is written.
  for (std::int32_t mode : {0, 3, -3}) {
    EXPECT_EQ(writeOne(mode, "UNMCOO", 4, {1}, i32(1), &status), 1);
    EXPECT_EQ(messageText(), "TYPE DE L'ETAT COURANT INCORRECT");
  }
  Bytes got(4);
  std::int32_t kind = 0;
  // A read takes only the positive modes, so -1 is an error here although a write accepts it.
  EXPECT_EQ(readOne(-1, "UNMCOO", 4, {1}, got, &kind, &status), 1);
  EXPECT_EQ(messageText(), "TYPE DE L'ETAT COURANT INCORRECT");
}

TEST_F(CurrentStateParameters, RefusedModelUpdateChangesNothing) {
  const Bytes itemBefore = item(168);
  const Bytes imageBefore(image(168), image(168) + kor::kCurrentStateRecordBytes);
  // The host turns down the model update. The image must then keep its old value too, or the two
  // copies would drift apart in mode 1.
  host::fixture::refuse("moddat");
  std::int32_t status = 0;
  EXPECT_EQ(writeOne(1, "UNMCOO", 4, {1}, i32(99), &status), 1);
  EXPECT_EQ(item(168), itemBefore);
  EXPECT_EQ(std::memcmp(image(168), imageBefore.data(), imageBefore.size()), 0);
}

TEST_F(CurrentStateParameters, GeneralStandardParameters) {
  std::int32_t status = 0, kind = 0;
  Bytes got(4);
  // A value left by an earlier lookup, which reading a general parameter has to reset to 0.
  kor::fieldPathRecord().elementParameter = 9;
  ASSERT_EQ(readOne(1, "SANBRI", 5, {1}, got, &kind, &status), 0);
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(kor::fieldPathRecord().elementParameter, 0);
  // General parameters are refused in the image modes as well, not just where the model would
  // change.
  for (std::int32_t mode : {1, -1, 2, -2}) {
    SCOPED_TRACE(mode);
    EXPECT_EQ(writeOne(mode, "SANBRI", 5, {1}, f32(0.5f), &status), 1);
    EXPECT_EQ(messageText(), "PARAMETRE GENERAL NON MODIFIABLE");
  }
  // SUTUMO is an element parameter, so the same read now gives kind 2 and a non-zero path entry.
  Bytes real(8);
  ASSERT_EQ(readOne(2, "SUTUMO", 8, {1}, real, &kind, &status), 0);
  EXPECT_EQ(kind, 2);
  EXPECT_NE(kor::fieldPathRecord().elementParameter, 0);
}

TEST_F(CurrentStateParameters, WholeArrayReads) {
  const std::int32_t mode = 1, type = 4;
  std::int32_t values[12] = {}, count = 0, kind = 0, status = 0;
  // Asks for more than the single occurrence there is. One value is delivered, count says so, and
  // the following slots keep their 0.
  std::int32_t wanted = 5;
  ASSERT_EQ(tcbrtu(&mode, "UNMCOO", &type, &wanted, values, &count, &kind, &status, 6), 0);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(values[0], 1);
  EXPECT_EQ(values[1], 0);
  wanted = 3;
  ASSERT_EQ(tcbrtu(&mode, "UCLIBE", &type, &wanted, values, &count, &kind, &status, 6), 0);
  // count is the number of occurrences the parameter has and not the number copied: twelve exist,
  // three were asked for, and the fourth slot stays untouched.
  EXPECT_EQ(count, 12);
  EXPECT_EQ(values[0], 6);
  EXPECT_EQ(values[2], 6);
  EXPECT_EQ(values[3], 0);

  struct Refusal {
    const char* name;
    std::int32_t type, wanted;
    const char* message;
  };
  // A read needs at least one wanted value and a known type, and it does not narrow: an 8-byte
  // real is not given as a 4-byte one, nor this integer as a byte.
  const Refusal refusals[] = {
      {"UCLIBE", 4, 0, "DIMENSION EN ENTREE INCORRECTE"},
      {"UCLIBE", 0, 1, "ARGUMENT D'ENTREE TYPE INCORRECT"},
      {"UECGEC", 5, 1, "CONVERSION INCORRECTE DEMANDEE"},
      {"UCLIBE", 1, 1, "CONVERSION INCORRECTE DEMANDEE"},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.message);
    EXPECT_EQ(tcbrtu(&mode, r.name, &r.type, &r.wanted, values, &count, &kind, &status, 6), 1);
    EXPECT_EQ(messageText(), r.message);
  }
  // One occurrence by two indices reads with the mapping of the writes.
  Bytes got(4);
  EXPECT_EQ(readOne(1, "UIEPAN", 5, {1, 2}, got, &kind, &status), 1);
  EXPECT_EQ(messageText(), "CE PARAMETRE N'EST PAS BIDIMENSIONNE");
  // UCLIBE has twelve occurrences, so 13 is the first one past the end.
  EXPECT_EQ(readOne(1, "UCLIBE", 4, {13}, got, &kind, &status), 1);
}

TEST_F(CurrentStateParameters, WholeArrayWriteOfNothingStillHandsTheItemBack) {
  const std::int32_t mode = 1, type = 4, given = 0;
  std::int32_t count = 0, status = 0;
  const long told = host::fixture::callCount("moddat");
  // With no values given the null pointer is never read. The call still succeeds, returns the four
  // occurrences and reports the item to the host once.
  ASSERT_EQ(tcbmtu(&mode, "UNMENC", &type, &given, nullptr, &count, &status, 6), 0);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(host::fixture::callCount("moddat") - told, 1);
}

TEST_F(CurrentStateParameters, ImageModeEstablishesTheCurrentStateFirst) {
  // A fresh saved-image state: the first image-mode read copies the element.
  kor::ctx::savedCurrentStateImage() = {};
  // Both images are emptied although the element is intact, so the value read below can only have
  // come from the element.
  kor::ctx::savedStandardImage() = {};
  std::int32_t status = 0, kind = 0;
  Bytes got(16);
  // The image mode finds nothing established and first copies the element's items, then reads the
  // name of the standard from the new image.
  ASSERT_EQ(readOne(2, "UNMSTD", 26, {1}, got, &kind, &status), 0);
  EXPECT_EQ(std::string(got.begin(), got.end()), "ISO             ");
}

TEST_F(CurrentStateParameters, WithoutCurrentStateElementModelModeFails) {
  // Removed after SetUp has filled the images, which leaves the two modes with different answers.
  ASSERT_TRUE(host::fixture::removeItem(element_, 168));
  std::int32_t status = 0, kind = 0;
  Bytes got(4);
  EXPECT_EQ(readOne(1, "UNMCOO", 4, {1}, got, &kind, &status), 1);
  EXPECT_EQ(messageText(), "ETAT COURANT INEXISTANT");
  EXPECT_EQ(readOne(2, "UNMCOO", 4, {1}, got, &kind, &status), 0);  // the image still holds it
}

}  // namespace

namespace {

TEST_F(CurrentStateParameters, DoubleByteTextsByTheirGraphics) {
  const std::int32_t mode = 1, type = 26, two = 2;
  const std::int32_t graphics[2] = {1, 2};
  // Two texts of 16 characters laid end to end, the width that type 26 stands for. Each has its
  // own entry in graphics.
  std::string texts = kor::padded("Left", 16) + kor::padded("Right", 16);
  std::int32_t count = 0, status = 0, kind = 0;
  ASSERT_EQ(tcbmtj(&mode, "ULIBEL", &type, &two, texts.data(), graphics, &count, &status, 6), 0);
  // All twelve occurrences of ULIBEL are counted, six to a column in two columns, although two
  // texts were given.
  EXPECT_EQ(count, 12);
  // Filled with question marks, so that the comparison also covers the blanks that pad each text.
  std::string back(32, '?');
  ASSERT_EQ(tcbrtj(&mode, "ULIBEL", &type, &two, graphics, back.data(), &count, &kind, &status, 6),
            0);
  EXPECT_EQ(back, texts);

  // A graphic whose font cannot be told ends the call.
  const std::int32_t unknown[2] = {1, 9999};
  // The first graphic is one the calls above accept. The second alone makes the whole call fail.
  EXPECT_EQ(tcbrtj(&mode, "ULIBEL", &type, &two, unknown, back.data(), &count, &kind, &status, 6),
            1);
  const auto before = itemBytes(element_, 168);
  EXPECT_EQ(tcbmtj(&mode, "ULIBEL", &type, &two, texts.data(), unknown, &count, &status, 6), 1);
  EXPECT_EQ(itemBytes(element_, 168), before);
}

}  // namespace
