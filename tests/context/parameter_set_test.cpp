/*
 * Elements are built in a test host out of numbered blocks (160 the header, 166 the text context,
 * 161 the element's own values) and handed by pointer to the tcb and tct entries. Those entries
 * read the blocks and write shared state: the parameter set, the standard numbers, the header
 * state and the saved images. The tests then compare that state with bytes they laid themselves.
 * The state outlives a call, which lets a test load one style first and prove that a refused load
 * leaves it standing. Within a test the order therefore matters: lay standards, store blocks,
 * call, compare.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "blockstore/blockstore.h"
#include "common/common.h"
#include "context/open_annotation.h"
#include "host/fixture.h"
#include "host/syrcom.h"
#include "tests/context/standards_layout.h"
#include "blockstore/override_block.h"
#include "context/parameter_set.h"
#include "context/standards_table.h"
#include "context/standard_parameter.h"
#include "context/standard_values.h"

namespace {

using kor::ctx::parameterSet;
using kortest::message;

// All bytes but the standard number at 0 and the type code at 4 stay zero, so a test that sets one
// more byte knows that any effect comes from that byte.
std::vector<unsigned char> headBlock(std::uint8_t typeCode, std::int16_t standard = 1) {
  std::vector<unsigned char> h(24, 0);
  kor::put<std::int16_t>(h.data(), 0, standard);
  h[4] = typeCode;
  return h;
}

// TXCTBLOC with LTEXAS and the given text-line element records.
std::vector<unsigned char> textContext(std::uint16_t ltexas, std::vector<std::vector<unsigned char>> records = {}) {
  // The record count at byte 2 follows from the list, and the records are joined without padding.
  // Each record must therefore be as long as its own flag bytes say, or the reader looks for the
  // next one at the wrong place.
  std::vector<unsigned char> t(8, 0);
  kor::put<std::int16_t>(t.data(), 2, static_cast<std::int16_t>(records.size()));
  kor::put<std::uint16_t>(t.data(), 6, ltexas);
  for (const auto& r : records) t.insert(t.end(), r.begin(), r.end());
  return t;
}

// Block 161 is not stored here. Copying the header with tcbfil does not need it, but a test that
// loads a style with tcbstl has to add it afterwards, even when the element has no values of its
// own.
std::int32_t annotation(const std::vector<unsigned char>& head, const std::vector<unsigned char>& txct) {
  const std::int32_t e = host::fixture::createElement(37, 1);
  host::fixture::putItem(e, 160, head.data(), head.size());
  host::fixture::putItem(e, 166, txct.data(), txct.size());
  return e;
}

// A switch counts as set for the byte value 255 alone; a byte of 1 would read as off.
bool on(kor::ctx::Switch s) { return parameterSet().switches[s] == 255; }
// Text switches are numbered from 1, so textBit(1) is kTextBit1 itself and textBit(6) lies five
// enumerators further. The twelve enumerators must stay consecutive.
kor::ctx::Switch textBit(int k) { return static_cast<kor::ctx::Switch>(kor::ctx::kTextBit1 + k - 1); }

TEST(HeaderCopy, WorkingTypeCodes) {
  host::fixture::reset();
  // Each pair is the stored code and the working code. Codes 18 and 16 both become 9, 19 and 17
  // both become 15, while 12 and 1 pass through unchanged.
  const std::pair<std::uint8_t, std::int32_t> cases[] = {{18, 9}, {16, 9}, {19, 15}, {17, 15}, {12, 12}, {1, 1}};
  for (const auto& [code, working] : cases) {
    const std::int32_t e = annotation(headBlock(code), textContext(0));
    std::int32_t status = 0;
    ASSERT_EQ(tcbfil(&e, &status), 0);
    EXPECT_EQ(parameterSet().typeCode, working) << int(code);
  }
}

TEST(HeaderCopy, SwitchesAreTrueOnlyForTwo) {
  host::fixture::reset();
  using namespace kor::ctx;
  const std::pair<Switch, int> switches[] = {{kLextex, 10}, {kLexsys, 11}, {kLexgra, 21}, {kLdemic, 12},
                                             {kLeader, 13}, {kLmosph, 14}, {kLmodua, 15}, {kLfalco, 16},
                                             {kLmocul, 19}, {kLvmeca, 8}};
  for (const auto& [sw, byte] : switches) {
    // Besides 2, the list holds the values that a looser test would take for true: 1 and 3 for
    // "not zero", and 255 because that is how the result itself is stored.
    for (std::uint8_t value : {0, 1, 2, 3, 255}) {
      auto head = headBlock(1);
      head[byte] = value;
      const std::int32_t e = annotation(head, textContext(0));
      std::int32_t status = 0;
      ASSERT_EQ(tcbfil(&e, &status), 0);
      EXPECT_EQ(on(sw), value == 2) << "byte " << byte << " value " << int(value);
    }
  }
}

TEST(HeaderCopy, TextContextBitsAndRecordSwitches) {
  host::fixture::reset();
  // An element record with LGRELM bit 0 (12 bytes), then a group record of 3
  // members with a frame (12 + 4) and LGRAPH bits 4, 5 (8 more), then an
  // element record with an underline.
  std::vector<unsigned char> element1(12, 0), group(24, 0), element2(8, 0);
  // Byte 2 holds the record kind, 5 for an element and 3 for a group, and byte 3 holds flag bits
  // that lengthen the record. The group's 0xB0 sets bits 4, 5 and 7, which is why it takes 24
  // bytes where element1 takes 12.
  element1[2] = 5;
  element1[5] = 1;
  group[2] = 3;
  group[3] = 0xB0;
  group[5] = 3;
  element2[2] = 5;
  element2[3] = 0x04;
  const std::int32_t e = annotation(headBlock(1), textContext(0x0401, {element1, group}));
  std::int32_t status = 0;
  ASSERT_EQ(tcbfil(&e, &status), 0);
  // 0x0401 has bits 0 and 10 set, yet the switches expected are 1 and 6. A text switch number is
  // therefore not simply the bit number plus one, which would give 11 for bit 10.
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(on(textBit(k)), k == 1 || k == 6) << k;
  EXPECT_TRUE(on(kor::ctx::kFrameSwitch));
  EXPECT_FALSE(on(kor::ctx::kLineSwitch));

  // The underline record starts at byte 8 + 12 + 24 = 44 of the block. Its flag 0x04 sits at byte
  // 47, and a reader that took the group for 16 bytes would look at byte 39 instead.
  const std::int32_t e2 = annotation(headBlock(1), textContext(0, {element1, group, element2}));
  ASSERT_EQ(tcbfil(&e2, &status), 0);
  EXPECT_TRUE(on(kor::ctx::kLineSwitch));  // found only if the group record's length is right
}

TEST(HeaderCopy, MissingOrTruncatedBlocksAreRefused) {
  host::fixture::reset();
  const std::int32_t noHead = host::fixture::createElement(37, 1);
  std::int32_t status = 0;
  // The refusal is told by the return value and the message; status stays 0, so a caller that
  // tests status alone would miss it.
  EXPECT_EQ(tcbfil(&noHead, &status), 1);
  EXPECT_EQ(message(), "DESCRIPTION 160 INEXISTANTE");
  EXPECT_EQ(status, 0);
  const auto head = headBlock(1);
  // With the header present the same call gets one step further, and the message now names block
  // 166.
  host::fixture::putItem(noHead, 160, head.data(), head.size());
  EXPECT_EQ(tcbfil(&noHead, &status), 1);
  EXPECT_EQ(message(), "DESCRIPTION 166 INEXISTANTE");

  // LNLTAB promises more records than the block holds: nothing changes.
  parameterSet().typeCode = 42;
  auto txct = textContext(0, {std::vector<unsigned char>(8, 0)});
  // The count is overwritten after the block is built, so a 16-byte block with one record claims
  // 500. The marker 42 must survive: had the header been copied before the text records were
  // checked, the type code would now be 7.
  kor::put<std::int16_t>(txct.data(), 2, 500);
  const std::int32_t e = annotation(headBlock(7), txct);
  EXPECT_EQ(tcbfil(&e, &status), 1);
  EXPECT_EQ(parameterSet().typeCode, 42);
}

// Two standards; standard 2 flags SUTUMO and SMERGZ as element parameters.
class StyleLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    host::fixture::reset();
    kortest::layStandards({{"NORME-A", "ISO"}, {"NORME-B", "DIN"}});
    for (int k = 1; k <= 2; ++k) {
      // Standards are numbered from 1. Byte i of standard k gets i + 40 * k modulo 256, so at byte
      // 32 standard 1 holds 72 and standard 2 holds 112. The two differ at every filled byte, and
      // a load of the wrong one cannot pass a comparison. Bytes from 4704 on stay as layStandards
      // wrote them.
      unsigned char* rec = kortest::standardBytes(k);
      for (int i = 32; i < 4704; ++i) rec[i] = static_cast<unsigned char>(i + 40 * k);
    }
    unsigned char* two = kortest::standardBytes(2);
    // A flag of 255 says that the value is to come from the element's block 161 and not from the
    // standard. These flags, the 4.5 and the 7 must be written after the fill above, which would
    // otherwise overwrite the two values.
    two[kor::ovr::flagOffset("SUTUMO", 1)] = 255;
    two[kor::ovr::flagOffset("SMERGZ", 1)] = 255;
    kor::put<float>(two, kor::ovr::valueOffset("SLONLC", 9), 4.5f);
    two[kor::ovr::valueOffset("SRFLRI", 1)] = 7;
    // The element's image: two 64-bit reals in field order.
    std::vector<unsigned char> image(40, 0);
    // Byte 0 holds the number of 64-bit reals, which start at byte 16. The image carries no field
    // names: 2.5 belongs to SUTUMO and 0.75 to SMERGZ purely because the fields are walked in that
    // order.
    kor::put<std::int16_t>(image.data(), 0, 2);
    kor::put<std::int16_t>(image.data(), 14, 1);
    kor::put<double>(image.data(), 16, 2.5);
    kor::put<double>(image.data(), 24, 0.75);
    e = annotation(headBlock(7, 2), textContext(0));
    host::fixture::putItem(e, 161, image.data(), image.size());
  }
  // The expected record is standard 2 with the two own values put in. Comparing all 6256 bytes
  // also proves that unpacking changed nothing beside these two fields; the two checks before it
  // name the field when one of them is wrong.
  void expectStandardTwoWithOwnValues() {
    const unsigned char* body = parameterSet().body;
    EXPECT_EQ(kor::get<double>(body, kor::ovr::valueOffset("SUTUMO", 1)), 2.5);
    EXPECT_EQ(kor::get<double>(body, kor::ovr::valueOffset("SMERGZ", 1)), 0.75);
    unsigned char expected[6256];
    std::memcpy(expected, kortest::standardBytes(2), 6256);
    kor::put<double>(expected, kor::ovr::valueOffset("SUTUMO", 1), 2.5);
    kor::put<double>(expected, kor::ovr::valueOffset("SMERGZ", 1), 0.75);
    EXPECT_EQ(std::memcmp(expected, body, 6256), 0);
  }
  // Loads the style of an annotation of type 3 in standard 1 without own
  // values and keeps the parameter set as it left it.
  void loadAnotherStyle() {
    std::int32_t status = 0;
    const std::int32_t other = annotation(headBlock(3, 1), textContext(0));
    // Three zero words make an image that holds no values. The block still has to exist, since a
    // load without block 161 is refused.
    host::fixture::putItemWords(other, 161, std::array<std::uint64_t, 3>{0, 0, 0});
    // An ASSERT in a helper leaves the helper and not the test, so callers wrap this call in
    // ASSERT_NO_FATAL_FAILURE. Otherwise they would go on with an old or empty `loaded`.
    ASSERT_EQ(tcbstl(&other, &status), 0);
    loaded = parameterSet();
  }
  std::int32_t e = 0;
  // One copy serves every test of the fixture. It describes the current test only after
  // loadAnotherStyle has run in it, and a second call overwrites what a reference to it shows.
  static inline kor::ctx::AnnotationParameterSet loaded;
};

TEST_F(StyleLoad, StandardWithTheElementsOwnValues) {
  std::int32_t status = 0;
  ASSERT_EQ(tcbstl(&e, &status), 0) << message();
  expectStandardTwoWithOwnValues();
  EXPECT_EQ(kor::ctx::standardNumbers().effective, 2);
  EXPECT_EQ(kor::ctx::standardNumbers().header, 2);
  // These named fields have to agree with the bytes SetUp wrote at the record's offsets, so they
  // show that the load reaches them as well as the body.
  EXPECT_EQ(parameterSet().slonlc9, 4.5f);
  EXPECT_EQ(parameterSet().srflri, 7);
  EXPECT_EQ(parameterSet().typeCode, 7);
  EXPECT_EQ(kor::ctx::headerState().headerStandard, 2);
  EXPECT_EQ(kor::ctx::headerState().typeCode, 7);
  // The position kept for the header points at the element's stored block 160 itself, so it
  // changes with each element that is loaded.
  EXPECT_EQ(kor::ctx::blockOffsetMap().head.dword, host::fixture::itemBase(e, 160));
}

TEST_F(StyleLoad, MappedNumberAndOutRecord) {
  const auto head = headBlock(7, 1);
  host::fixture::putItem(e, 160, head.data(), head.size());
  std::array<std::int32_t, 255> map{};
  // The map is indexed by header number minus one: the header says 1, map[0] says 2, and standard
  // 2 is loaded. The effective number becomes 2 while the header number stays 1, so the two must
  // not be mixed up.
  map[0] = 2;
  std::int32_t status = 0;
  ASSERT_EQ(tcbste(&e, map.data(), &status), 0) << message();
  expectStandardTwoWithOwnValues();
  EXPECT_EQ(kor::ctx::standardNumbers().effective, 2);
  EXPECT_EQ(kor::ctx::standardNumbers().header, 1);

  static unsigned char out[6264];
  const std::int64_t key[8] = {};
  // tcbstu takes no map, so the header has to name standard 2 directly for the same style to come
  // out.
  host::fixture::putItem(e, 160, headBlock(7, 2).data(), 24);
  ASSERT_EQ(tcbstu(&e, key, out, &status), 0);
  // The record handed out is 8 bytes of four 16-bit numbers followed by the 6256-byte body, hence
  // the 6264 bytes of `out`.
  EXPECT_EQ(kor::get<std::int16_t>(out, 0), 1);
  EXPECT_EQ(kor::get<std::int16_t>(out, 2), 1);
  EXPECT_EQ(kor::get<std::int16_t>(out, 4), 0);
  EXPECT_EQ(kor::get<std::int16_t>(out, 6), 0);
  EXPECT_EQ(std::memcmp(out + 8, parameterSet().body, 6256), 0);
}

TEST_F(StyleLoad, StandardNumberOutOfRangeFailsAndKeepsTheBody) {
  std::int32_t status = 0;
  // A good load comes first so that there is a body and an effective number 2 to keep.
  ASSERT_EQ(tcbstl(&e, &status), 0);
  unsigned char before[6256];
  std::memcpy(before, parameterSet().body, sizeof before);
  // With two standards laid, 0 and 3 are the nearest numbers outside the range. The value -1
  // checks that the number is read as signed, and 300 lies beyond the 255 entries a number map
  // has.
  for (std::int16_t n : {0, 3, 300, -1}) {
    host::fixture::putItem(e, 160, headBlock(7, n).data(), 24);
    EXPECT_EQ(tcbstl(&e, &status), 1) << n;
    EXPECT_EQ(message(), "STANDARD INEXISTANT");
    EXPECT_EQ(std::memcmp(before, parameterSet().body, sizeof before), 0);
    EXPECT_EQ(kor::ctx::standardNumbers().effective, 2);
  }
}

TEST_F(StyleLoad, AFailedUnpackLeavesTheParameterSetAsItWas) {
  std::int32_t status = 0;
  ASSERT_NO_FATAL_FAILURE(loadAnotherStyle());
  const kor::ctx::AnnotationParameterSet& before = loaded;
  // The image holds one value, the standard's flags ask for two.
  std::vector<unsigned char> image(32, 0);
  kor::put<std::int16_t>(image.data(), 0, 1);
  host::fixture::putItem(e, 161, image.data(), image.size());
  EXPECT_EQ(tcbstl(&e, &status), 1);
  EXPECT_EQ(message(), "ERREUR TCBEBO");
  EXPECT_EQ(std::memcmp(before.body, parameterSet().body, 6256), 0);
  // Type 3 and standard 1 belong to the style loaded before. Seeing 7 or 2 here would mean that
  // the header or the standard was taken over before the image was found too short.
  EXPECT_EQ(parameterSet().typeCode, 3);
  EXPECT_EQ(kor::ctx::standardNumbers().effective, 1);
  // A missing image is refused as well; it is not treated as an image without values.
  host::fixture::removeItem(e, 161);
  EXPECT_EQ(tcbstl(&e, &status), 1);
}

// The load checks everything that can refuse it before it changes
// anything: a refused record copy, an incomplete text context or a refused
// copy out leave the parameter set, the numbers and the open header as they
// were.
TEST_F(StyleLoad, EveryRefusalLeavesTheParameterSetAsItWas) {
  std::int32_t status = 0;
  ASSERT_NO_FATAL_FAILURE(loadAnotherStyle());
  const kor::ctx::AnnotationParameterSet& before = loaded;
  // The position is copied, not referenced, because the map it comes from is the very state that a
  // refused load must not change.
  const kor::ctx::DataPosition head = kor::ctx::blockOffsetMap().head;
  // A text-line record (kind 5, LGRAPH bit 4: 12 bytes) of which the block
  // holds 8.
  std::vector<unsigned char> cut(16, 0);
  // The block claims one record. Eight bytes of block head and eight of the record make 16, four
  // short of the 20 the block would need.
  kor::put<std::int16_t>(cut.data(), 2, 1);
  cut[8 + 2] = 5;
  cut[8 + 3] = 0x10;
  enum Refusal { kRecordCopy, kCutRecord, kCopyOut };
  struct Case {
    const char* what;
    Refusal refusal;
    const char* message;
  };
  const Case cases[] = {{"record copy refused", kRecordCopy, "ERREUR CRCCOP TCBSTL"},
                        {"last text-line record cut", kCutRecord, "ERREUR TCBEBO"},
                        {"copy out refused", kCopyOut, "ERREUR CRCCOP DE L'ENTRY"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The whole text context is stored again before each case, because the cut one from an earlier
    // pass would otherwise make the next case fail for the wrong reason.
    host::fixture::putItem(e, 166, textContext(0).data(), 8);
    if (c.refusal == kRecordCopy) host::fixture::refuse("crccop");
    if (c.refusal == kCutRecord) host::fixture::putItem(e, 166, cut.data(), cut.size());
    // The argument 2 lets the copy of the standard's record through and refuses the later copy
    // into `out`, which is why the message is that of the entry and not that of TCBSTL.
    if (c.refusal == kCopyOut) host::fixture::refuse("crccop", 2);
    static unsigned char out[6264];
    const std::int64_t key[8] = {};
    // tcbstu is the call with an output record, so the copy out can be refused there alone; the
    // other two cases use the plain load.
    EXPECT_EQ(c.refusal == kCopyOut ? tcbstu(&e, key, out, &status) : tcbstl(&e, &status), 1);
    EXPECT_EQ(message(), c.message);
    EXPECT_EQ(std::memcmp(before.body, parameterSet().body, 6256), 0);
    EXPECT_EQ(parameterSet().typeCode, 3);
    EXPECT_EQ(std::memcmp(before.switches, parameterSet().switches, sizeof before.switches), 0);
    EXPECT_EQ(parameterSet().slonlc9, before.slonlc9);
    EXPECT_EQ(kor::ctx::standardNumbers().effective, 1);
    EXPECT_EQ(kor::ctx::headerState().headerStandard, 1);
    EXPECT_EQ(kor::ctx::blockOffsetMap().head.dword, head.dword);
  }
  // The same element loads once nothing refuses.
  host::fixture::putItem(e, 166, textContext(0).data(), 8);
  // A refusal leaves nothing behind that blocks the element: with a whole text context it loads
  // completely.
  EXPECT_EQ(tcbstl(&e, &status), 0) << message();
  expectStandardTwoWithOwnValues();
}

TEST_F(StyleLoad, OverrideLoadModeTwoSavesTheResult) {
  std::int32_t status = 0;
  ASSERT_EQ(tcbstl(&e, &status), 0);
  const std::int32_t two = 2;
  ASSERT_EQ(tcbebo(&e, &two, &status), 0);
  // Mode 2 unpacks as usual and then keeps the finished body as the saved standard image. The
  // image stays untagged, and tcbic2 goes by the tag when it is asked for a copy.
  EXPECT_EQ(std::memcmp(kor::ctx::savedStandardImage().record, parameterSet().body, 6256), 0);
  EXPECT_EQ(kor::ctx::savedStandardImage().tag[0], 0);  // the tag is not touched
}

TEST(DrawingScale, InverseScaleAndItsEntries) {
  host::fixture::reset();
  unsigned char* body = parameterSet().body;
  const int sechvu = kor::ovr::valueOffset("SECHVU", 1);
  const float half = 0.5f;
  tcvcoy(&half);
  const std::int32_t mode = 1;
  // The byte at SECHVU decides whether the drawing scale counts. With scale 0.5, a value of 2
  // leaves the inverse at 1.0 and a value of 1 gives 1 / 0.5 = 2.0.
  body[sechvu] = 2;
  ASSERT_EQ(tcbech(&mode), 0);
  EXPECT_EQ(parameterSet().inverseScale, 1.0);
  body[sechvu] = 1;
  ASSERT_EQ(tcbech(&mode), 0);
  EXPECT_EQ(parameterSet().inverseScale, 2.0);
  double scale = 0;
  // The two entries answer differently for the same state: tcbech2 hands back 1.0, tcbech3 the
  // scale 0.5 with a flag of 255. Neither result can stand in for the other.
  ASSERT_EQ(tcbech2(&mode, &scale), 0);
  EXPECT_EQ(scale, 1.0);
  std::uint8_t flag = 0;
  ASSERT_EQ(tcbech3(&mode, &flag, &scale), 0);
  EXPECT_EQ(flag, 255);
  EXPECT_EQ(scale, 0.5);
  EXPECT_EQ(parameterSet().inverseScale, 2.0);

  // A scale of 0 gives no infinite inverse.
  const float zero = 0;
  tcvcoy(&zero);
  ASSERT_EQ(tcbech(&mode), 0);
  // The inverse falls back to 1.0, so lengths multiplied by it stay finite.
  EXPECT_EQ(parameterSet().inverseScale, 1.0);

  // Scale mode 2: the 32-bit real at byte 32 of the current view's item 6.
  const std::int32_t view = host::fixture::createElement(70, 0);
  std::array<unsigned char, 40> item{};
  kor::put<float>(item.data(), 32, 0.25f);
  host::fixture::putItem(view, 6, item.data(), item.size());
  // This word names the current view's element. Mode 2 reads the scale through it, and 0.25 gives
  // 1 / 0.25 = 4.0 whatever tcvcoy set before.
  syrcom::ges[syrcom::baseG() + 163] = view;
  const std::int32_t viewMode = 2;
  ASSERT_EQ(tcbech(&viewMode), 0);
  EXPECT_EQ(parameterSet().inverseScale, 4.0);
  syrcom::ges[syrcom::baseG() + 163] = view + 100;  // no such view
  EXPECT_EQ(tcbech(&viewMode), 1);
  // A view that cannot be read makes the call fail and keeps the last good inverse, not the
  // fallback of 1.0.
  EXPECT_EQ(parameterSet().inverseScale, 4.0);
}

TEST(SavedImages, TagsGuardTheCopiesOut) {
  static unsigned char record[6256], out[6256];
  std::int32_t status = 0;
  const std::int32_t three = 3, two = 2, five = 5, one = 1;
  std::memset(out, 0x11, sizeof out);
  // In this test tcbic2 saves the standard image in mode 2 and hands it out in mode 3; modes 1 and
  // 5 do the same for the current state. Without a tag nothing is copied, so the 0x11 stays, and
  // here status is 1 too. The check needs a process in which no standard image has been saved and
  // tagged yet.
  EXPECT_EQ(tcbic2(&three, out, &status), 1);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(out[0], 0x11);
  EXPECT_EQ(tcbic2(&five, out, &status), 1);

  std::memset(record, 0x22, sizeof record);
  ASSERT_EQ(tcbic2(&two, record, &status), 0);
  EXPECT_EQ(std::memcmp(kor::ctx::savedStandardImage().tag, "TCCECTS ", 8), 0);
  std::memset(record, 0x33, sizeof record);
  // tcbmac replaces the saved record under the tag that mode 2 wrote, so mode 3 now hands out 0x33
  // and no longer 0x22. The last byte, 6255, shows that the whole record was copied.
  ASSERT_EQ(tcbmac(record, &status), 0);
  ASSERT_EQ(tcbic2(&three, out, &status), 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(out[6255], 0x33);
  host::fixture::refuse("crccop");
  std::memset(record, 0x66, sizeof record);
  EXPECT_EQ(tcbmac(record, &status), 1);
  EXPECT_EQ(status, 0);
  ASSERT_EQ(tcbic2(&three, out, &status), 0);
  // The refused copy left the earlier image and its tag usable: 0x33 comes out and the 0x66 never
  // arrived. The refusal counts for one call, so tcbic2 itself copies normally.
  EXPECT_EQ(out[0], 0x33);

  std::memset(record, 0x44, 2384);
  ASSERT_EQ(tcbic2(&one, record, &status), 0);
  EXPECT_EQ(std::memcmp(kor::ctx::savedCurrentStateImage().tag, "TCCECTU ", 8), 0);
  ASSERT_EQ(tcbic2(&five, out, &status), 0);
  EXPECT_EQ(out[2383], 0x44);
  // `out` still holds 0x33 from the copy before, so the first byte past the 2384 copied ones shows
  // where the copy stopped.
  EXPECT_EQ(out[2384], 0x33);  // only the current-state record's length is copied
}

TEST(ParameterSetEntries, KeysNumbersRecordAndSixteenBitFields) {
  std::int32_t status = 0, a = 0, b = 0;
  std::int32_t key[8] = {-99, 0, 5, 0, 0, 0, 0, 7};
  const std::int32_t one = 1, two = 2, three = 3, nine = 9;
  ASSERT_EQ(tcbico(&one, &a, &b, key, &status), 0);
  EXPECT_EQ(parameterSet().entityKey[0], -99);
  EXPECT_EQ(parameterSet().entityKey[7], 7);
  a = 4;
  b = 6;
  ASSERT_EQ(tcbico(&two, &a, &b, key, &status), 0);
  // Mode 2 stored 4 and 6; clearing the variables makes sure that mode 3 really writes them back.
  a = b = 0;
  ASSERT_EQ(tcbico(&three, &a, &b, key, &status), 0);
  EXPECT_EQ(a, 4);
  EXPECT_EQ(b, 6);
  // An unknown mode such as 9 is accepted without effect on the result code, so a mistyped mode is
  // not reported.
  EXPECT_EQ(tcbico(&nine, &a, &b, key, &status), 0);

  static unsigned char record[6256];
  std::memset(record, 0x5A, sizeof record);
  std::int64_t address = 0;
  ASSERT_EQ(tcbica(&three, record, &address, &status), 0);
  ASSERT_EQ(tcbica(&two, record, &address, &status), 0);
  // The address is that of the shared body and not of a copy, so whoever writes through it changes
  // the current parameter set.
  EXPECT_EQ(address, reinterpret_cast<std::intptr_t>(parameterSet().body));

  for (std::int32_t kind = 1; kind <= 3; ++kind) {
    const char* name = kind == 1 ? "SPGPRF" : kind == 2 ? "SFAVNU" : "SPGRAN";
    std::int32_t occ = 2, value = 1234 + kind;
    // The first argument chooses the direction, 2 to write and 1 to read, and `kind` chooses the
    // parameter. The caller passes 32 bits but the field has 16, so 1235 to 1237 fit without loss.
    ASSERT_EQ(tcbic3(&two, &kind, &occ, &value, &status), 0);
    EXPECT_EQ(kor::get<std::int16_t>(parameterSet().body, kor::ovr::valueOffset(name, 2)), 1234 + kind);
    value = 0;
    ASSERT_EQ(tcbic3(&one, &kind, &occ, &value, &status), 0);
    EXPECT_EQ(value, 1234 + kind);
  }
  // An occurrence the parameter does not have touches nothing.
  std::memcpy(record, parameterSet().body, sizeof record);
  std::int32_t kind = 3, occ = 3, value = 99;
  // SPGRAN accepted occurrence 2 above but has no third. The call still returns 0, so the
  // unchanged record is the sole sign that nothing was written.
  ASSERT_EQ(tcbic3(&two, &kind, &occ, &value, &status), 0);
  EXPECT_EQ(std::memcmp(record, parameterSet().body, sizeof record), 0);
}

TEST(DescriptionBases, TablesInDictionaryOrder) {
  host::fixture::reset();
  kortest::layDescriptions({{"C1"}, {"C2"}}, {{"N1"}}, {{"G1"}, {"G2"}, {"G3"}}, {{"T1"}});
  std::int32_t status = 7;
  ASSERT_EQ(tcbdes(&status), 0);
  EXPECT_EQ(status, 0);
  const std::int64_t d = kortest::kDictionaryWord;
  // This is a reference into the shared parameter set, so the checks further down see what each
  // later call of tcbdes leaves there.
  const auto& bases = parameterSet().bases;
  // The tables follow a head of 6 words: three graphic entries of 10 words, one number entry of
  // 41, then two frame entries of 8. The order differs from the arguments of layDescriptions,
  // where the frames come first.
  EXPECT_EQ(bases[kor::ctx::kGraphicDes].dword, d + 6);
  EXPECT_EQ(bases[kor::ctx::kNumberDes].dword, d + 6 + 30);
  EXPECT_EQ(bases[kor::ctx::kFrameDes].dword, d + 6 + 30 + 41);
  EXPECT_EQ(bases[kor::ctx::kToleranceDes].dword, d + 6 + 30 + 41 + 16);
  // The same place is kept in four units. One 64-bit word is 8 bytes, 4 halves or 2 words, so the
  // four values must change together.
  EXPECT_EQ(bases[kor::ctx::kFrameDes].byte, (d + 6 + 30 + 41) * 8);
  EXPECT_EQ(bases[kor::ctx::kFrameDes].half, (d + 6 + 30 + 41) * 4);
  EXPECT_EQ(bases[kor::ctx::kFrameDes].word, (d + 6 + 30 + 41) * 2);
  EXPECT_EQ(bases[kor::ctx::kGraphicDes].count, 3);
  EXPECT_EQ(bases[kor::ctx::kFrameDes].count, 2);

  // The bases are kept between calls; a changed count or a moved dictionary
  // is seen by the next call.
  kor::put<std::int32_t>(syrcom::data, d * 8 + 4, 2);
  ASSERT_EQ(tcbdes(&status), 0);
  // The graphic count drops from 3 to 2, and each table behind it moves forward by one entry of 10
  // words.
  EXPECT_EQ(bases[kor::ctx::kGraphicDes].count, 2);
  EXPECT_EQ(bases[kor::ctx::kNumberDes].dword, d + 6 + 20);
  EXPECT_EQ(bases[kor::ctx::kToleranceDes].dword, d + 6 + 20 + 41 + 16);
  const std::int64_t word = kor::get<std::int64_t>(syrcom::gesvir, kor::ctx::kGesvirDescriptions);
  kor::put<std::int64_t>(syrcom::gesvir, kor::ctx::kGesvirDescriptions, word + 1000);
  ASSERT_EQ(tcbdes(&status), 0);
  // The shifted address finds no descriptions, and a table without entries gets base 0 rather than
  // a place in the data. Once the word is restored the next call brings back the bases with the
  // changed count of 2.
  EXPECT_EQ(bases[kor::ctx::kGraphicDes].count, 0);
  EXPECT_EQ(bases[kor::ctx::kGraphicDes].dword, 0);
  kor::put<std::int64_t>(syrcom::gesvir, kor::ctx::kGesvirDescriptions, word);
  ASSERT_EQ(tcbdes(&status), 0);
  EXPECT_EQ(bases[kor::ctx::kGraphicDes].dword, d + 6);
  EXPECT_EQ(bases[kor::ctx::kGraphicDes].count, 2);
}

}  // namespace

namespace {

// Header switches set by tcbfil steer the packing and the unpacking alike.
TEST(OverrideThroughHeader, SwitchesFromTheElementDecideTheStoredFields) {
  host::fixture::reset();
  auto head = headBlock(1);
  head[10] = 2;  // LEXTEX
  const std::int32_t e = annotation(head, textContext(0x0401));
  host::fixture::putItemWords(e, 161, std::array<std::uint64_t, 3>{0, 0, 0});
  std::int32_t status = 0;
  // The switches must be in place before tctcom packs. The image holds no names, so tcbebo finds
  // the fields again only if it walks them under the same switches.
  ASSERT_EQ(tcbfil(&e, &status), 0);
  unsigned char* body = parameterSet().body;
  for (int i = 32; i < 4704; ++i) body[i] = static_cast<unsigned char>(i);
  // Setting all these flags offers every parameter as the element's own, which leaves the header
  // and text switches to decide what is stored.
  std::memset(body + 4704, 255, 769);
  static unsigned char element[6256];
  std::memcpy(element, body, sizeof element);
  ASSERT_EQ(tctcom(&e, &status), 0);
  // Every byte becomes the complement of its packed value, for example 32 becomes 223. After
  // unpacking, a field equal to `element` came from the image and one equal to `standard` was left
  // alone. The loop stops at 4704 to keep the flags.
  for (int i = 32; i < 4704; ++i) body[i] = static_cast<unsigned char>(~i);
  static unsigned char standard[6256];
  std::memcpy(standard, body, sizeof standard);
  const std::int32_t mode = 1;
  ASSERT_EQ(tcbebo(&e, &mode, &status), 0) << message();
  auto same = [&](const unsigned char* ref, const char* name, int occ, int width) {
    const int at = kor::ovr::valueOffset(name, occ);
    return std::memcmp(ref + at, body + at, static_cast<std::size_t>(width)) == 0;
  };
  EXPECT_TRUE(same(element, "STEXEP", 1, 4));
  EXPECT_TRUE(same(element, "SDECRX", 1, 4));
  EXPECT_TRUE(same(element, "SPACAS", 6, 1));
  // Being flagged is not enough: occurrence 1 of SDECRX came back from the image, while occurrence
  // 6 keeps the standard's bytes because the switches leave it out.
  EXPECT_TRUE(same(standard, "SDECRX", 6, 4));
  EXPECT_TRUE(same(standard, "SDECRY", 6, 4));
  EXPECT_TRUE(same(standard, "SRDCAS", 6, 1));
  EXPECT_TRUE(same(standard, "SMERGZ", 1, 8));
}

// A name resolved once reads what the read by name reads, for every
// occurrence and for a name the dictionary does not have, and follows the
// record when it changes.
TEST(StandardNames, ResolvedReadsAnswerAsReadsByName) {
  const char* names[] = {"SECHVU", "SPOREL", "SENCEP", "SOULIB", "SMODO6", "SANGMI", "SJUSTI", "SZZZZZ"};
  unsigned char* body = parameterSet().body;
  for (int fill = 0; fill < 2; ++fill) {
    for (std::size_t i = 0; i < kor::ctx::kStandardRecordBytes; ++i)
      body[i] = static_cast<unsigned char>((i * (fill == 0 ? 7 : 13) + 3) % 256);
    // The inverse scale changes along with the bytes, so a length that held on to the value of the
    // first pass would differ in the second.
    parameterSet().inverseScale = fill == 0 ? 1.5 : 0.25;
    for (const char* name : names) {
      const kor::ctx::StandardParameter resolved(name);
      // The range deliberately starts below the first occurrence and runs past what a parameter
      // may have, so both ways of reading must also agree on their answer for occurrences that do
      // not exist.
      for (int occurrence = 0; occurrence <= 12; ++occurrence) {
        SCOPED_TRACE(testing::Message() << name << " " << occurrence << " fill " << fill);
        EXPECT_EQ(resolved.integer(occurrence), kor::ctx::currentStandardInteger(name, occurrence));
        EXPECT_EQ(kor::ctx::StandardField(name, occurrence).integer(),
                  kor::ctx::currentStandardInteger(name, occurrence));
        const double real = kor::ctx::currentStandardReal(name, occurrence);
        const double resolvedReal = resolved.real(occurrence);
        // Arbitrary bytes can form a NaN, which is unequal even to itself. It is therefore checked
        // as a NaN on both sides, and the lengths are not compared for it.
        if (std::isnan(real)) {
          EXPECT_TRUE(std::isnan(resolvedReal));
        } else {
          EXPECT_EQ(resolvedReal, real);
          EXPECT_EQ(resolved.length(occurrence), kor::ctx::currentStandardLength(name, occurrence));
          EXPECT_EQ(kor::ctx::StandardField(name, occurrence).length(),
                    kor::ctx::currentStandardLength(name, occurrence));
        }
      }
    }
  }
}

}  // namespace
