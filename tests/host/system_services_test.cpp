/*
 * Calls the system services through their by-reference interface and checks results, output
 * arguments and return codes, covering byte copies, switches, project calls, double-byte text and
 * piles. The `fx` functions stand on the other side: they set the state a service reports, make a
 * named service refuse, and expose counters and logged errors. That state is shared between calls,
 * so the order of statements within a test matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "host/fixture.h"
#include "host/fixture_project.h"
#include "host/stannor.h"
#include "host/syrend.h"

namespace {

namespace fx = host::fixture;

TEST(ByteServices, CopyIsCorrectForOverlappingRangesInBothDirections) {
  for (int shift : {-3, 3}) {
    SCOPED_TRACE(shift);
    char buffer[16];
    std::memcpy(buffer, "0123456789abcdef", 16);
    const std::int32_t count = 10;
    // Both directions stay inside the 16 bytes. Shift 3 must give "0120123456789def"; a plain
    // forward byte loop would overwrite its own source and repeat "012".
    const int from = shift > 0 ? 0 : 3;
    ASSERT_EQ(crccop(buffer + from, &count, buffer + from + shift), 0);
    static constexpr char kDigits[] = "0123456789abcdef";
    char expected[16];
    std::memcpy(expected, kDigits, 16);
    // The source is the untouched constant, so the expected bytes do not depend on overlap
    // handling.
    std::memmove(expected + from + shift, &kDigits[from], 10);
    EXPECT_EQ(std::memcmp(buffer, expected, 16), 0);
  }
  const std::int32_t negative = -1;
  char a = 'a', b = 'b';
  EXPECT_EQ(crccop(&a, &negative, &b), 1);
  EXPECT_EQ(b, 'b');
}

TEST(ByteServices, FillAndCompare) {
  unsigned char bytes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  const std::int32_t four = 4;
  const std::int32_t fillWord = 0x20;  // an integer fill passes its low byte
  crcmac(bytes + 2, &four, &fillWord);
  const unsigned char expected[8] = {1, 2, 0x20, 0x20, 0x20, 0x20, 7, 8};
  EXPECT_EQ(std::memcmp(bytes, expected, 8), 0);
  // Starting at 9 proves that both outputs are written even when the ranges are equal.
  std::int32_t differ = 9, position = 9;
  const std::int32_t eight = 8;
  crcomp(bytes, &eight, expected, &differ, &position);
  EXPECT_EQ(differ, 0);
  EXPECT_EQ(position, 0);
  bytes[5] = 0;
  crcomp(bytes, &eight, expected, &differ, &position);
  EXPECT_EQ(differ, 1);
  // Positions count from 1, with 0 for no difference, so a change at index 5 is reported as 6.
  EXPECT_EQ(position, 6);
  EXPECT_EQ(iaddr(&bytes[5]) - iaddr(&bytes[0]), 5);
}

TEST(SwitchServices, DefaultsAndSettings) {
  std::int32_t word = 7;
  // Truth is carried in the low bit, so logical answers are masked with 1; `stproj` below, for
  // instance, answers true as -1.
  EXPECT_EQ(lbatch(&word) & 1, 0);
  fx::setBatch(true);
  EXPECT_EQ(lbatch(&word) & 1, 1);
  EXPECT_EQ(kjscur(&word), 1);
  EXPECT_EQ(word, 1);
  fx::setCodingChange(0);
  kjscur(&word);
  EXPECT_EQ(word, 0);
  EXPECT_EQ(mntpl("FA      ", 8) & 1, 0);
  fx::setFacility(true);
  EXPECT_EQ(mntpl("FA      ", 8) & 1, 1);
  const std::int32_t failed = 3, ok = 0;
  EXPECT_EQ(giufin(&failed) & 1, 1);
  EXPECT_EQ(giufin(&ok), 0);
  std::int32_t status = 5;
  ajoprj(&status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(fx::callCount("ajoprj"), 1);
}

TEST(SwitchServices, ProjectServicesAndErrorDisplay) {
  EXPECT_FALSE(fx::projectServicesStarted());
  EXPECT_EQ(stproj(), 0);
  EXPECT_TRUE(fx::projectServicesStarted());
  // With a project open, stproj answers true; prjint (1, 1) opens it for
  // update, other arguments do not.
  fx::setOpenProject(true);
  EXPECT_EQ(stproj(), -1);
  const std::int32_t one = 1, two = 2;
  EXPECT_EQ(prjint(&one, &two), 0);
  EXPECT_EQ(fx::projectOpenedForUpdate(), 0);
  EXPECT_EQ(prjint(&one, &one), 0);
  EXPECT_EQ(fx::projectOpenedForUpdate(), 1);
  // `gueact` hands back the setting it replaces: 1 on the first call, then the 0 that call had
  // just set.
  std::int32_t old = -1;
  const std::int32_t off = 0, on = 1;
  EXPECT_EQ(gueact(&off, &old), 0);
  EXPECT_EQ(old, 1);
  EXPECT_EQ(fx::errorDisplay(), 0);
  EXPECT_EQ(gueact(&on, &old), 0);
  EXPECT_EQ(old, 0);
  fx::reset();
  EXPECT_FALSE(fx::projectServicesStarted());
  EXPECT_EQ(stproj(), 0);
  EXPECT_EQ(fx::projectOpenedForUpdate(), 0);
  EXPECT_EQ(fx::errorDisplay(), 1);
}

TEST(StandardLibrary, VisualisationModeAndProjectStandard) {
  const std::int32_t on = 1, off = 0, element = 5;
  EXPECT_FALSE(fx::visualisationModeOn());
  EXPECT_EQ(tcbmvs(&on), 0);
  EXPECT_TRUE(fx::visualisationModeOn());
  EXPECT_EQ(tcbmvs(&off), 0);
  EXPECT_FALSE(fx::visualisationModeOn());
  std::int32_t standard = -1;
  EXPECT_EQ(tcbfpj(&element, &standard), 0);
  EXPECT_EQ(standard, 1);
  fx::setProjectStandard(3);
  EXPECT_EQ(tcbfpj(&element, &standard), 0);
  EXPECT_EQ(standard, 3);
  EXPECT_EQ(tctpji(&standard), 0);
  fx::refuse("tcbfpj");
  fx::refuse("tctpji");
  EXPECT_EQ(tcbfpj(&element, &standard), 1);
  // A refused call clears the output to 0 and does not leave the earlier 3 in place.
  EXPECT_EQ(standard, 0);
  EXPECT_EQ(tctpji(&standard), 1);
  // The refused call is counted as well as the successful one.
  EXPECT_EQ(fx::callCount("tctpji"), 2);
}

TEST(SwitchServices, DoubleByteCheck) {
  struct Case {
    std::string text;
    std::int32_t valid;
  };
  // The text must consist of whole pairs. 0x3F lies just below the accepted second bytes and 0x7F
  // is a gap among them; an odd byte left over fails, and an empty text passes.
  const Case cases[] = {
      {"\x81\x40\x82\xA0", 1}, {"\xE0\x40", 1}, {"\x81\x7F", 0}, {"AB", 0},
      {"\x81\x40\x82", 0},     {"\xFC\xFC", 1}, {"\x81\x3F", 0}, {"", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::int32_t result = 1;
    const std::int32_t length = static_cast<std::int32_t>(c.text.size()), further = 0;
    kjtest(c.text.data(), &length, &result, &further, c.text.size());
    EXPECT_EQ(result, c.valid);
  }
}

TEST(Piles, PushReadPopAndRelease) {
  std::int32_t pile = 0, status = -1;
  const std::int32_t size = 16;
  ASSERT_EQ(inipil(&pile, &size, &status), 0);
  EXPECT_NE(pile, 0);
  EXPECT_EQ(fx::livePiles(), 1u);
  double item[2];
  for (int i = 0; i < 5; ++i) {
    item[0] = i;
    item[1] = -i;
    ASSERT_EQ(empile(&pile, item), 0);
  }
  std::int32_t count = 0, itemSize = 0;
  infpil(&pile, &count, &itemSize);
  EXPECT_EQ(count, 5);
  EXPECT_EQ(itemSize, 16);
  const std::int32_t third = 3, sixth = 6, zeroth = 0;
  ASSERT_EQ(lecpil(&pile, &third, item), 0);
  // Items count from 1, so the third one is the pair pushed with i = 2.
  EXPECT_EQ(item[0], 2);
  void* at = nullptr;
  // `accpil` gives the address of the item, where `lecpil` copies it out.
  ASSERT_EQ(accpil(&pile, &third, &at), 0);
  EXPECT_EQ(std::memcmp(at, item, 16), 0);
  EXPECT_EQ(lecpil(&pile, &sixth, item), 1);
  EXPECT_EQ(lecpil(&pile, &zeroth, item), 1);
  ASSERT_EQ(depile(&pile, item), 0);
  EXPECT_EQ(item[1], -4);
  vidpil(&pile);
  // Emptying keeps the pile itself alive: popping fails with 1, and the same handle takes new
  // items below.
  EXPECT_EQ(depile(&pile, item), 1);
  fx::setPileCapacity(1);
  EXPECT_EQ(empile(&pile, item), 0);
  EXPECT_EQ(empile(&pile, item), 1);  // no room
  // `finpil` zeroes the handle it is given. Releasing through a copy leaves the old value in
  // `pile`, so the next calls can try a released handle, which answers 2 where a full or empty
  // pile answers 1.
  std::int32_t released = pile;
  EXPECT_EQ(finpil(&released), 0);
  EXPECT_EQ(released, 0);
  EXPECT_EQ(fx::livePiles(), 0u);
  EXPECT_EQ(empile(&pile, item), 2);
  EXPECT_EQ(finpil(&pile), 2);  // reported, not fatal
  EXPECT_EQ(fx::errors().size(), 1u);
  const std::int32_t bad = 0;
  EXPECT_EQ(inipil(&pile, &bad, &status), 1);
  EXPECT_EQ(fx::livePiles(), 0u);
  host::fixture::reset();  // forget the misuse logged on purpose
}

}  // namespace
