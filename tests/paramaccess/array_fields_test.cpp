// The located-block cache and the array-field routines on annotation
// elements of the stand-in model: blocks are located once per element, again
// after tcbinl, and the sizes and per-element values are read from the
// blocks' own counts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/failure_report.h"
#include "host/fixture.h"
#include "host/fixture_blocks.h"
#include "host/syrcom.h"
#include "paramaccess/paramaccess.h"
#include "tests/blockstore/layout_fixture.h"
#include "paramaccess/field_dictionary.h"

namespace {

using layout_fixture::Bytes;
using layout_fixture::elementRecord;
using layout_fixture::groupRecord;
using layout_fixture::txctBlock;

// Item codes under which the tests store a GRPHBLOC, a TEXTBLOC and a TXCTBLOC on an element. The
// sizes and values are checked against blocks built here, so each expected number can be worked
// out from the counts given to the builders below.
constexpr std::int32_t kGrphCode = 163;
constexpr std::int32_t kTextCode = 165;
constexpr std::int32_t kTxctCode = 166;

// Each test builds its own annotation elements and gives them just the blocks it needs. A block
// that is left out is therefore missing on purpose, and the routine that wants it has to report a
// failure.
class ArrayFields : public ::testing::Test {
 protected:
  void SetUp() override {
    host::fixture::reset();
    tcbinl();  // element identifiers start again after a host reset
  }

  // The new element carries no block until Put gives it one.
  static std::int32_t NewAnnotation() { return host::fixture::createElement(37, 1); }

  static void Put(std::int32_t element, std::int32_t code, const Bytes& block) {
    host::fixture::putItem(element, code, block.bytes().data(), block.size());
  }

  // Text-line elements of kinds 3 (group of 2: references 11, 12), 4
  // (reference 13) and 27 (empty group).
  static Bytes ReferenceTable() {
    // A group record holds its references as consecutive 16-bit numbers from byte 6, so the second
    // one goes to byte 8.
    Bytes first = groupRecord(3, 2);
    first.i16(6, 11).i16(8, 12);
    // A single-reference record of 8 bytes keeps its one reference in the last two, at byte 6.
    Bytes second = elementRecord(4, 0, 0, 0, 8);
    second.i16(6, 13);
    // The empty group adds an element but no reference. The table has three elements and 2 + 1 + 0
    // = 3 references, so the two totals agree here although they count different things.
    return txctBlock({first, second, groupRecord(27, 0)});
  }

  // GRPHBLOC with attachment lines of the given segment counts.
  static Bytes AttachmentLines(const std::vector<int>& segments, int intersections) {
    // LNBLAT must equal the number of LNSLAT values set below, because the sizes are worked out
    // from these counts.
    host::fixture::Block b("GRPHBLOC");
    b.set("LNBLAT", static_cast<int>(segments.size()));
    b.set("LNBINT", intersections);
    // Occurrences in a field path count from 1, hence i + 1 for the vector's index i.
    for (std::size_t i = 0; i < segments.size(); ++i)
      b.set("GRPHPROJ(1) LIGATT(" + std::to_string(i + 1) + ") HEADGATT(1)", "LNSLAT",
            segments[i]);
    // The fixture block is copied byte by byte into the layout type, since Put accepts only that
    // one.
    Bytes block;
    const std::vector<std::uint8_t> bytes = b.bytes();
    for (std::size_t i = 0; i < bytes.size(); ++i) block.u8(i, bytes[i]);
    return block;
  }
};

// A location is observed through the host's adres1 counter: a cached answer leaves it unchanged
// and a fresh one raises it by one.
TEST_F(ArrayFields, CacheLocatesOncePerElementAndAgainAfterReset) {
  const std::int32_t a = NewAnnotation();
  const std::int32_t b = NewAnnotation();
  Put(a, kTxctCode, ReferenceTable());
  Put(b, kTxctCode, txctBlock({groupRecord(3, 1)}));

  // Each location asks the host for the element's item once.
  auto locations = [] { return host::fixture::callCount("adres1"); };
  std::int32_t status = -1;
  // Taken after the blocks are stored, so that only the calls made by the locations are counted.
  const long start = locations();
  ASSERT_EQ(kor::locateBlockFor(kor::kLocatedTxct, a, &status), 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(kor::locatedBlockEntry(kor::kLocatedTxct).element, a);
  // Only the lowest bit of the flag is tested, here and in the later checks of a filled entry.
  EXPECT_EQ(kor::locatedBlockEntry(kor::kLocatedTxct).located & 1, 1);
  ASSERT_EQ(kor::locateBlockFor(kor::kLocatedTxct, a, &status), 0);
  EXPECT_EQ(locations() - start, 1);  // the same element in a row: located once

  // Two elements alternately: every switch locates again.
  for (std::int32_t e : {b, a, b, a}) {
    // The entry still holds a, so the sequence b, a, b, a changes element at each step. One entry
    // remembers one element, and going back to an earlier one costs a new call.
    const long before = locations();
    ASSERT_EQ(kor::locateBlockFor(kor::kLocatedTxct, e, &status), 0);
    EXPECT_EQ(locations() - before, 1);
    EXPECT_EQ(kor::locatedBlockEntry(kor::kLocatedTxct).element, e);
  }

  // After tcbinl the element used just before is located again.
  EXPECT_EQ(tcbinl(), 0);
  // Entries are numbered from 1. After the reset the whole flag must be 0, not just its lowest
  // bit.
  for (int entry = 1; entry <= kor::kLocatedBlockCount; ++entry) {
    EXPECT_EQ(kor::locatedBlockEntry(entry).located, 0);
    EXPECT_EQ(kor::locatedBlockEntry(entry).element, 0);
  }
  const long before = locations();
  ASSERT_EQ(kor::locateBlockFor(kor::kLocatedTxct, a, &status), 0);
  EXPECT_EQ(locations() - before, 1);

  // A cleared flag also relocates.
  kor::forgetLocatedBlock(kor::kLocatedTxct);
  ASSERT_EQ(kor::locateBlockFor(kor::kLocatedTxct, a, &status), 0);
  // Counted from the same starting value as the check after tcbinl: one location there plus one
  // here makes 2.
  EXPECT_EQ(locations() - before, 2);
}

TEST_F(ArrayFields, FailedLocationLeavesTheEntryAndOutOfRangeEntriesAreIgnored) {
  const std::int32_t a = NewAnnotation();
  const std::int32_t bare = NewAnnotation();  // no TXCTBLOC
  Put(a, kTxctCode, ReferenceTable());
  std::int32_t status = 0;
  ASSERT_EQ(kor::locateBlockFor(kor::kLocatedTxct, a, &status), 0);
  // The failed search for bare must not disturb what is known about a. The entry then names
  // another element than the one asked for, so a caller has to go by the return value and not by
  // the entry.
  EXPECT_EQ(kor::locateBlockFor(kor::kLocatedTxct, bare, &status), 1);
  EXPECT_EQ(kor::locatedBlockEntry(kor::kLocatedTxct).element, a);
  EXPECT_EQ(kor::locatedBlockEntry(kor::kLocatedTxct).located & 1, 1);

  // 0 and 8 lie just outside the entry numbers on either side. Both are refused before an entry is
  // used.
  EXPECT_EQ(kor::locateBlockFor(0, a, &status), 1);
  EXPECT_EQ(kor::locateBlockFor(8, a, &status), 1);
  // Forgetting an entry that does not exist has to return without touching anything.
  kor::forgetLocatedBlock(8);
  kor::forgetLocatedBlock(-1);
  // Reading an entry out of range gives one without an element, and its keyword is a null pointer.
  EXPECT_EQ(kor::locatedBlockEntry(8).element, 0);
  EXPECT_EQ(kor::locatedBlockKeyword(8), nullptr);
  EXPECT_STREQ(kor::locatedBlockKeyword(kor::kLocatedModl), "MODLBLOC");
}

// tcbupx gives the number of values actually present, tcbupy the size of a rectangular array with
// room for the longest row in each row. For LREELM that is 2 + 1 + 0 = 3 against 3 elements x 2 =
// 6. For LTPLAT, with lines of 2, 0 and 5 segments, it is 7 against 3 x 5 = 15.
TEST_F(ArrayFields, SizesOfTheReferenceAndAttachmentArrays) {
  const std::int32_t e = NewAnnotation();
  Put(e, kTxctCode, ReferenceTable());
  Put(e, kGrphCode, AttachmentLines({2, 0, 5}, 3));
  const std::vector<std::uint8_t> text = host::fixture::Block("TEXTBLOC").set("LNBTXT", 4).bytes();
  host::fixture::putItem(e, kTextCode, text.data(), text.size());

  struct Case {
    const char* name;
    std::int32_t total;      // tcbupx
    std::int32_t rectangle;  // tcbupy
  };
  // LXYLAT and LXYLAC have two values per segment in the total, 2 x 7 = 14, and 12 for each of the
  // 3 lines in the rectangle, 36. LIBTXT follows the LNBTXT of 4 and has the same size both ways.
  const Case cases[] = {
      {"LREELM", 3, 6},   {"LXYLAT", 14, 36}, {"LXYLAC", 14, 36}, {"LTPLAT", 7, 15},
      {"LCASEG", 7, 15},  {"LPTGAP", 7, 15},  {"LIBTXT", 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Started at -1, so that an output the routine forgets to set is noticed.
    std::int32_t dim = -1, status = -1;
    // The last argument is the length of the name, which is passed without relying on a
    // terminator.
    EXPECT_EQ(tcbupx(&e, c.name, &dim, &status, 6), 0);
    EXPECT_EQ(dim, c.total);
    EXPECT_EQ(status, 0);
    dim = -1;
    EXPECT_EQ(tcbupy(&e, c.name, &dim, &status, 6), 0);
    EXPECT_EQ(dim, c.rectangle);
  }
  std::int32_t dim = -1, status = -1;
  EXPECT_EQ(tcbupx(&e, "LPTINT", &dim, &status, 6), 0);
  // Three intersections with four values each.
  EXPECT_EQ(dim, 12);
  // LPTINT has a total but no rectangular size, so only the second routine refuses it.
  EXPECT_EQ(tcbupy(&e, "LPTINT", &dim, &status, 6), 1);
  // 26 is the length of the expected text; what follows it in the message area is not compared.
  EXPECT_EQ(std::string(kor::messageArea(), 26), "NOM DU PARAMETRE INCORRECT");
  EXPECT_EQ(status, 0);
  // LNBGRP is refused as a size although tcbve1 accepts it for values. The dimension is set to 0
  // and not left as it was.
  EXPECT_EQ(tcbupx(&e, "LNBGRP", &dim, &status, 6), 1);
  EXPECT_EQ(dim, 0);
}

TEST_F(ArrayFields, MissingBlockIsReportedWithItsKeyword) {
  const std::int32_t e = NewAnnotation();
  std::int32_t dim = -1, status = -1;
  // The failure is carried by the return value alone: status stays 0, so testing only status would
  // miss it.
  EXPECT_EQ(tcbupx(&e, "LREELM", &dim, &status, 6), 1);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(dim, 0);
  EXPECT_EQ(std::string(kor::messageArea(), 26), "ERREUR TCTLOC SUR TXCTBLOC");
  // The array's name decides which block is looked for, hence GRPHBLOC in this message and
  // TXCTBLOC in the one before.
  EXPECT_EQ(tcbupy(&e, "LXYLAT", &dim, &status, 6), 1);
  EXPECT_EQ(std::string(kor::messageArea(), 26), "ERREUR TCTLOC SUR GRPHBLOC");
  std::int32_t nval = -1;
  std::int32_t buf[4] = {};
  EXPECT_EQ(tcbve1(&e, "LREELM", &nval, buf, &status, 6), 1);
  EXPECT_EQ(nval, 0);
  EXPECT_EQ(std::string(kor::messageArea(), 26), "ERREUR TCTLOC SUR TXCTBLOC");
}

TEST_F(ArrayFields, ValuesOfEveryTextLineElement) {
  const std::int32_t e = NewAnnotation();
  Put(e, kTxctCode, ReferenceTable());
  std::int32_t nval = -1, status = -1;
  std::int32_t refs[8] = {};
  ASSERT_EQ(tcbve1(&e, "LREELM", &nval, refs, &status, 6), 0);
  EXPECT_EQ(status, 0);
  // For LREELM the count is that of the references, laid out one after the other across the
  // elements without gaps.
  ASSERT_EQ(nval, 3);
  EXPECT_EQ(refs[0], 11);
  EXPECT_EQ(refs[1], 12);
  EXPECT_EQ(refs[2], 13);
  std::int32_t groups[8] = {};
  ASSERT_EQ(tcbve1(&e, "LNBGRP", &nval, groups, &status, 6), 0);
  // For LNBGRP the count is that of the elements: the group of two gives 2, the single reference 1
  // and the empty group 0.
  ASSERT_EQ(nval, 3);
  EXPECT_EQ(groups[0], 2);
  EXPECT_EQ(groups[1], 1);
  EXPECT_EQ(groups[2], 0);

  // Vertical offsets: stored only by the elements with DECALA.
  const std::int32_t shifted = NewAnnotation();
  // The two shifted records have a non-zero fourth argument and grow from 8 to 16 bytes, which
  // leaves room for the 32-bit real at byte 12.
  Bytes first = elementRecord(5, 0, 0, 5, 16);
  first.put<float>(12, 1.5f);
  Bytes third = elementRecord(5, 0, 0, 7, 16);
  third.put<float>(12, 2.5f);
  Put(shifted, kTxctCode, txctBlock({first, elementRecord(5, 0, 0, 0, 8), third}));
  // The stored reals are 32 bits wide but come back as doubles. The -1 makes it visible that the
  // middle element, which stores no offset, is really written as 0.0.
  double offsets[4] = {-1, -1, -1, -1};
  ASSERT_EQ(tcbve1(&shifted, "LVADEY", &nval, offsets, &status, 6), 0);
  ASSERT_EQ(nval, 3);
  EXPECT_DOUBLE_EQ(offsets[0], 1.5);
  EXPECT_DOUBLE_EQ(offsets[1], 0.0);
  EXPECT_DOUBLE_EQ(offsets[2], 2.5);

  // Frame numbers: stored only by the elements with a frame.
  const std::int32_t framed = NewAnnotation();
  // The 0x80 in the third argument goes with a 12-byte record whose frame number is the 16-bit
  // value at byte 8.
  Bytes withFrame = elementRecord(5, 0, 0x80, 0, 12);
  withFrame.i16(8, 9);
  Put(framed, kTxctCode, txctBlock({elementRecord(5, 0, 0, 0, 8), withFrame}));
  // As the slots start at -1, the 0 of the first element must have been written by the routine.
  std::int32_t frames[4] = {-1, -1, -1, -1};
  ASSERT_EQ(tcbve1(&framed, "LNOCAD", &nval, frames, &status, 6), 0);
  ASSERT_EQ(nval, 2);
  EXPECT_EQ(frames[0], 0);
  EXPECT_EQ(frames[1], 9);
  // Any other name also gives the frame numbers.
  frames[1] = -1;
  ASSERT_EQ(tcbve1(&framed, "LGRAPH", &nval, frames, &status, 6), 0);
  ASSERT_EQ(nval, 2);
  EXPECT_EQ(frames[1], 9);
}

// Tables larger than the fixed capacities of earlier versions: every
// element counts, and no more than the documented maximum reaches the
// caller's buffer.
TEST_F(ArrayFields, LargeTablesAreCountedAndTheBufferIsBounded) {
  const std::int32_t e = NewAnnotation();
  std::vector<Bytes> records;
  for (int k = 0; k < 600; ++k) {
    Bytes r = elementRecord(5, 0, 0, 0, 8);
    // Each reference is its element's position counted from 1, so slot i of the result must hold i
    // + 1.
    r.i16(6, k + 1);
    records.push_back(r);
  }
  Put(e, kTxctCode, txctBlock(records));
  std::int32_t dim = 0, status = 0;
  ASSERT_EQ(tcbupx(&e, "LREELM", &dim, &status, 6), 0);
  EXPECT_EQ(dim, 600);
  ASSERT_EQ(tcbupy(&e, "LREELM", &dim, &status, 6), 0);
  // With one reference in each element the rectangle is 600 x 1, the same as the total.
  EXPECT_EQ(dim, 600);

  // The 16 extra slots stand behind the permitted maximum and show whether anything is written
  // past it.
  std::vector<std::int32_t> buf(kor::kTextLineValuesMax + 16, -1);
  std::int32_t nval = 0;
  // More references than the maximum make the call return 1, yet the buffer is filled up to the
  // limit and nval tells how many values are valid.
  EXPECT_EQ(tcbve1(&e, "LREELM", &nval, buf.data(), &status, 6), 1);
  EXPECT_EQ(nval, kor::kTextLineValuesMax);
  EXPECT_EQ(buf[kor::kTextLineValuesMax - 1], kor::kTextLineValuesMax);
  EXPECT_EQ(buf[kor::kTextLineValuesMax], -1);
  EXPECT_EQ(status, 0);
}

}  // namespace
