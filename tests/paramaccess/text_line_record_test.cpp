/*
 * Checks how one element of a TXCTBLOC text block is read into an ElementLink record and written
 * back from it. The attach code is first tested alone, as four digits and a flag packed into one
 * byte. The block tests then build a three-element annotation, change a record obtained from
 * tcbrli, write it with tcbmli and inspect the bytes through the layout dictionary before reading
 * the record again. Graphic values equal to the current standard are not stored and come back from
 * the standard, so the standard has to be saved before any read or write.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "host/fixture.h"
#include "host/fixture_blocks.h"
#include "paramaccess/paramaccess.h"
#include "tests/paramaccess/annotation_blocks_fixture.h"
#include "paramaccess/text_line_record.h"

namespace {

using host::fixture::Block;
using kor::ElementLink;
using kortest::standardValue;

TEST(AttachDigits, PackAndUnpack) {
  for (std::int16_t flag : {1, 2}) {
    // Four digits of three values each give 81 codes, 1 to 81, and flag 2 adds 128. The highest
    // byte is 81 + 128 = 209.
    for (int v = 1; v <= 81; ++v) {
      std::int16_t d[4] = {};
      std::int16_t attachFlag = 1;
      const std::uint8_t lacelx = static_cast<std::uint8_t>(v + (flag == 2 ? 128 : 0));
      kor::unpackAttach(lacelx, d, &attachFlag);
      for (std::int16_t digit : d) ASSERT_TRUE(digit >= 1 && digit <= 3) << v;
      EXPECT_EQ(attachFlag, flag);
      EXPECT_EQ(kor::packAttach(d, attachFlag), lacelx);
    }
  }
  std::int16_t d[4] = {};
  std::int16_t attachFlag = 1;
  kor::unpackAttach(81 + 128, d, &attachFlag);
  // No digit exceeds 3, so a sum of 12 is reached only when all four are 3.
  EXPECT_EQ(d[0] + d[1] + d[2] + d[3], 12);
  EXPECT_EQ(attachFlag, 2);
  // No attach code: LACELX 0.
  attachFlag = 1;
  // Code 0 gives a first digit of 0 and leaves the others at 1. Packing accepts this one
  // combination with a 0 and returns 0, so a missing code survives a read and a write.
  kor::unpackAttach(0, d, &attachFlag);
  EXPECT_EQ(d[0], 0);
  EXPECT_EQ(d[1], 1);
  EXPECT_EQ(d[3], 1);
  EXPECT_EQ(kor::packAttach(d, attachFlag), 0);
  // A digit outside 1..3 would spill into its neighbours and the flag.
  for (const auto& bad : {std::array<std::int16_t, 4>{4, 1, 1, 1}, {1, 0, 1, 1}, {1, 1, 1, 4},
                          {3, 3, 3, -1}}) {
    const std::int16_t digits[4] = {bad[0], bad[1], bad[2], bad[3]};
    // The byte is d0 + 3(d1-1) + 9(d2-1) + 27(d3-1). Digits 4, 1, 1, 1 would give 4, the same as
    // 1, 2, 1, 1, and 1, 1, 1, 4 would give 82, past the last code. The answer -1 cannot be
    // mistaken for a packed byte.
    EXPECT_EQ(kor::packAttach(digits, 1), -1);
  }
}

class TextLines : public kortest::AnnotationBlocks {
 protected:
  void SetUp() override {
    AnnotationBlocks::SetUp();
    // Comes after the base set-up; the tests take their expected values from this standard through
    // standardValue(1, ...).
    saveCurrentStandard();
  }
  // Element 1 of kind 1 with element 2 as its reference, element 2 of kind
  // 5, element 3 of kind 3 (a group, no element graphics).
  std::int32_t element() {
    const std::vector<std::uint8_t> text = Block("TXCTBLOC")
                                               .set("LNLTAB", 3)
                                               .set("TXCTTABL(1)", "LTYELM", 1)
                                               .set("TXCTTABL(1)", "LNOREX", 2)
                                               .set("TXCTTABL(2)", "LTYELM", 5)
                                               .set("TXCTTABL(3)", "LTYELM", 3)
                                               .bytes();
    return annotation(3, {}, text);
  }
  // Status starts at -1 so that the check for 0 proves that tcbrli sets it. The failures are
  // reported without stopping, since a function that returns a value cannot use the ASSERT macros.
  static ElementLink read(std::int32_t e, std::int32_t n) {
    ElementLink r{};
    std::int32_t status = -1;
    EXPECT_EQ(tcbrli(&e, &n, &r, &status), 0) << kortest::messageText();
    EXPECT_EQ(status, 0);
    return r;
  }
  static std::int32_t write(std::int32_t e, std::int32_t n, const ElementLink& r) {
    std::int32_t status = 0;
    return tcbmli(&e, &n, &r, &status);
  }
  // A field of element N as the TXCTBLOC layout dictionary places it.
  static std::int32_t layoutPosition(std::int32_t e, std::int32_t n, const char* name) {
    // itemBase counts words of data from 0 and the dictionary call expects a position from 1,
    // hence the + 1. The answer is a byte position from 1 as well, so callers subtract 1 before
    // indexing. Ask again after each write, because optional parts can move the fields behind
    // them.
    const std::int64_t block = host::fixture::itemBase(e, 166) + 1;
    std::int32_t pos = 0, status = 0;
    tctdtx(&block, &n, name, &pos, &status, 6);
    return pos;
  }
  static std::vector<std::uint8_t> text(std::int32_t e) { return kortest::bytesOf(e, 166); }
};

TEST_F(TextLines, RoundTripWithFrameEmphasisAndAttachCode) {
  const std::int32_t e = element();
  ElementLink r = read(e, 1);
  EXPECT_EQ(r.underline, 1);
  EXPECT_EQ(r.frameNumber, 0);
  r.offsetX = 1.5;
  r.offsetY = -2.25;
  r.underline = 2;
  // Values shifted away from the standard must be stored. The frame thickness, colour and line
  // type below are set equal to it, so that only the inner colour of the frame is stored.
  r.emphasisColour = static_cast<std::int16_t>(standardValue(1, "SSOUCO") + 2);
  r.elementThickness = static_cast<float>(standardValue(1, "SVALEP") + 0.5);
  r.attach[0] = 3;
  r.attach[1] = 1;
  r.attach[2] = 3;
  r.attach[3] = 2;
  r.attachFlag = 2;
  r.frameNumber = 4;
  r.frameFlag2 = 2;
  r.frameThickness = static_cast<float>(standardValue(1, "SENCEP"));
  r.frameColour = static_cast<std::int16_t>(standardValue(1, "SENCCO"));
  r.frameLineType = static_cast<std::int16_t>(standardValue(1, "SENCTE"));
  r.frameInnerColour = static_cast<std::int16_t>(standardValue(1, "SENCCI") + 1);
  ASSERT_EQ(write(e, 1, r), 0) << kortest::messageText();

  // The block as its layout dictionary reads it.
  const std::vector<std::uint8_t> t = text(e);
  // Answers -1 for a field that is not found, so a missing field fails its check instead of
  // indexing before the start of the block.
  auto byteAt = [&](const char* name) {
    const std::int32_t pos = layoutPosition(e, 1, name);
    EXPECT_GT(pos, 0) << name;
    return pos > 0 ? t[pos - 1] : -1;
  };
  EXPECT_EQ(byteAt("LGRAPH"), 4 + 32 + 128);
  // The digits 3, 1, 3, 2 pack to 3 + 0 + 18 + 27 = 48, and flag 2 makes it 176. The sum written
  // here reaches the same 48.
  EXPECT_EQ(byteAt("LACELX"), 27 * 1 + 9 * 3 + 3 * 1 + 3 - 12 + 128);
  EXPECT_EQ(byteAt("LGRELM"), 1);
  // Only the inner colour among the frame's graphic values differs from the standard, so a single
  // bit is set.
  EXPECT_EQ(byteAt("LGRCAD"), 8);
  EXPECT_EQ(byteAt("LCAELX"), 2);
  EXPECT_EQ(kor::get<float>(t.data(), layoutPosition(e, 1, "LEPELM") - 1), r.elementThickness);
  EXPECT_EQ(kor::get<float>(t.data(), layoutPosition(e, 1, "LVADEY") - 1), -2.25f);
  EXPECT_EQ(kor::get<std::int16_t>(t.data(), layoutPosition(e, 1, "LNOCAD") - 1), 4);
  EXPECT_EQ(kor::get<std::int16_t>(t.data(), layoutPosition(e, 1, "LINCAD") - 1),
            r.frameInnerColour);
  // The emphasis thickness was left as read, equal to the standard, so its optional part must be
  // absent although underlining is on.
  EXPECT_FALSE(present(e, 166, "TXCTBLOC", "TXCTTABL(1) EPAIMEV(1)", "LEPMIV"));

  const ElementLink back = read(e, 1);
  EXPECT_EQ(back.offsetX, 1.5);
  EXPECT_EQ(back.offsetY, -2.25);
  EXPECT_EQ(back.underline, 2);
  EXPECT_EQ(back.overline, 1);
  EXPECT_EQ(back.emphasisColour, r.emphasisColour);
  // Not stored in the block, as checked above, so this value has to come from the standard again.
  EXPECT_EQ(back.emphasisThickness, static_cast<float>(standardValue(1, "SSOUEP")));
  EXPECT_EQ(back.elementThickness, r.elementThickness);
  EXPECT_EQ(back.elementColour, static_cast<std::int16_t>(standardValue(1, "SVALCO")));
  for (int k = 0; k < 4; ++k) EXPECT_EQ(back.attach[k], r.attach[k]) << k;
  EXPECT_EQ(back.attachFlag, 2);
  EXPECT_EQ(back.frameNumber, 4);
  EXPECT_EQ(back.frameFlag1, 1);
  EXPECT_EQ(back.frameFlag2, 2);
  EXPECT_EQ(back.frameInnerColour, r.frameInnerColour);
  EXPECT_EQ(back.frameColour, static_cast<std::int16_t>(standardValue(1, "SENCCO")));
}

TEST_F(TextLines, NoEmphasisStyleNoFrameAndNoReferenceWriteNothingOfThem) {
  const std::int32_t e = element();
  ElementLink r = read(e, 2);
  r.emphasisThickness = 9.0f;  // not looked at with every style off
  r.emphasisColour = 99;
  r.offsetX = 7.0;  // element 2 has no reference element
  r.elementColour = static_cast<std::int16_t>(standardValue(1, "STEXCO"));
  // A difference of 0.5e-6 counts as equal to the standard: LGRELM stays 0, and the value read
  // back is the exact standard one, not the shifted one.
  r.elementThickness = static_cast<float>(standardValue(1, "STEXEP") + 0.5e-6);
  ASSERT_EQ(write(e, 2, r), 0) << kortest::messageText();
  const std::vector<std::uint8_t> t = text(e);
  EXPECT_EQ(t[layoutPosition(e, 2, "LGRAPH") - 1], 0);
  EXPECT_EQ(t[layoutPosition(e, 2, "LGRELM") - 1], 0);
  EXPECT_FALSE(present(e, 166, "TXCTBLOC", "TXCTTABL(2) DECALA(1)", "LVADEX"));
  EXPECT_FALSE(present(e, 166, "TXCTBLOC", "TXCTTABL(2) ENCADRE(1)", "LNOCAD"));
  EXPECT_FALSE(present(e, 166, "TXCTBLOC", "TXCTTABL(2) COLOMEV(1)", "LCOMIV"));
  // The values given for the unused parts are dropped without an error, so the record read back
  // differs from the one written: the offset is 0 and the emphasis colour is the standard's.
  const ElementLink back = read(e, 2);
  EXPECT_EQ(back.offsetX, 0.0);
  EXPECT_EQ(back.emphasisColour, static_cast<std::int16_t>(standardValue(1, "SSOUCO")));
  EXPECT_EQ(back.elementThickness, static_cast<float>(standardValue(1, "STEXEP")));
}

TEST_F(TextLines, KindWithoutElementGraphicsLeavesThoseFields) {
  const std::int32_t e = element();
  // tcbrli works through the shared record that elementLink() returns. Fields it does not set for
  // kind 3 keep what that record held before, so the planted 777 and 55 reach the caller even
  // though its own record started at zero.
  kor::elementLink().elementColour = 777;
  kor::elementLink().working[2] = 55;
  const ElementLink r = read(e, 3);
  EXPECT_EQ(r.elementColour, 777);
  EXPECT_EQ(r.working[2], 55);
  EXPECT_EQ(r.attach[0], 0);  // LACELX 0
  // The first attach digit is 0 in this record, and writing it back must be accepted and keep
  // LACELX at 0.
  ASSERT_EQ(write(e, 3, r), 0) << kortest::messageText();
  EXPECT_EQ(text(e)[layoutPosition(e, 3, "LACELX") - 1], 0);
}

TEST_F(TextLines, RefusedRecordsWriteNothing) {
  const std::int32_t e = element();
  const ElementLink good = read(e, 1);
  const std::vector<std::uint8_t> before = text(e);
  struct Case {
    const char* what;
    std::int32_t n;
    ElementLink r;
    const char* message;
  };
  std::vector<Case> cases;
  ElementLink digit = good;
  digit.attach[1] = 4;
  cases.push_back({"digit", 1, digit, "CHIFFRE D'ACCROCHAGE INCORRECT"});
  ElementLink thick = good;
  thick.elementThickness = 50.0f;
  // A valid change next to the bad thickness. The unchanged block at the end shows that the whole
  // record is checked before any of it is written.
  thick.underline = 2;
  cases.push_back({"thickness", 1, thick, "LEPELM HORS BORNES"});
  // The block has three elements, so 4 and 0 are the nearest numbers outside it; the record itself
  // is good.
  cases.push_back({"element 4", 4, good, "NUMERO D'ELEMENT INCORRECT"});
  cases.push_back({"element 0", 0, good, "NUMERO D'ELEMENT INCORRECT"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(write(e, c.n, c.r), 1);
    EXPECT_EQ(kortest::messageText(), c.message);
  }
  // Compared once after all four refusals, so a byte changed by any of them would show here.
  EXPECT_EQ(text(e), before);
  std::int32_t n = 4, status = 0;
  ElementLink r{};
  // Reading applies the same limit to the element number as writing.
  EXPECT_EQ(tcbrli(&e, &n, &r, &status), 1);
}

}  // namespace
