/*
 * Checks how block attributes are found and read by name: tctoff turns a block keyword into an
 * item's base, tctloc walks one node of a block and caches its attributes, and tctlrp reads values
 * through that cache. A read therefore needs an earlier location of the same block, so the tests
 * locate first and read after. The cache arrays are indexed by item code less 160, so 2 is
 * REPRBLOC and 3 is GRPHBLOC. Live work areas are counted as well, because a large node keeps its
 * areas until the cache is reset.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "host/fixture.h"
#include "host/fixture_blocks.h"
#include "tests/leak_checked_test.h"
#include "host/fixture_project.h"
#include "host/syrcom.h"
#include "blockstore/block_location.h"

namespace {

namespace fx = host::fixture;

class BlockOffset : public kor::test::LeakCheckedTest {};
class BlockLocation : public kor::test::LeakCheckedTest {};
using fx::FieldValue;

using kor::test::annotationWith;

// The keyword goes in twice, as the block and as the node, so the block's own root is located. The
// two trailing 8s are the lengths of those names, which is why a keyword must fill eight
// characters.
std::int32_t locate(std::int32_t element, const char* keyword, std::int32_t& status) {
  const std::int32_t index = 1;
  return tctloc(&element, keyword, keyword, &index, &status, 8, 8);
}

struct Read {
  // tlen and nread start at -1 so that a count the routine never set cannot pass for an empty read
  // of 0.
  std::int32_t result, status, type, tlen = -1, nread = -1;
  std::vector<unsigned char> buf;
};

// An nwant of 0 asks for all occurrences. tctlrp is given no buffer length, so whatever a test
// reads must fit in the 256 bytes; the largest read here is 70 one-byte values. The type is passed
// by address and can come back changed, so it is kept in the result.
Read readName(const char* keyword, const char* name, std::int32_t type, std::int32_t nwant) {
  Read r;
  r.type = type;
  // The fill marks bytes that no value has reached: 0xEE found just past the last value shows that
  // the read stopped there.
  r.buf.assign(256, 0xEE);
  r.status = -1;
  r.result = tctlrp(keyword, &nwant, name, &r.type, r.buf.data(), &r.tlen, &r.nread, &r.status,
                    8, 8);
  return r;
}

// Three attachment lines with distinct start lengths.
fx::Block threeLines() {
  fx::Block b("GRPHBLOC");
  b.set("LNBLAT", 3);
  // The values 1.5, 3.0 and 4.5 are exact in a 32-bit real, so the reads can be compared without a
  // tolerance.
  for (int i = 1; i <= 3; ++i)
    b.set("GRPHPROJ(1) LIGATT(" + std::to_string(i) + ")", "LONDEP", FieldValue(1.5 * i));
  return b;
}

// Loads the standards through a first location, so that later injected
// refusals meet the routine under test only.
void loadStandardsFirst() {
  // ASSERT macros need a void function, and a failure here leaves only this helper, not the test
  // that called it.
  fx::Block t("TEXTBLOC");
  const std::int32_t e = annotationWith(165, t);
  std::int32_t status = -1;
  ASSERT_EQ(locate(e, "TEXTBLOC", status), 0);
}

TEST_F(BlockOffset, EveryKeywordGivesItsItem) {
  const std::int32_t e = fx::createElement(98, 1);
  // Items differ in length, two words for code 160 up to eleven for 169, and are filled with their
  // code, so the word at the returned base tells which item was found.
  for (std::int32_t code = 160; code <= 169; ++code)
    fx::putItemWords(e, code, std::vector<std::uint64_t>(static_cast<std::size_t>(code - 158), code));
  const char* keywords[] = {"HEADBLOC", "OVERBLOC", "REPRBLOC", "GRPHBLOC", "VALUBLOC", "TEXTBLOC",
                            "TXCTBLOC", "MODLBLOC", "CURSTATE", "STANDARD", "CURSTAND"};
  // STANDARD and CURSTAND share item 169, hence eleven keywords for ten codes.
  const std::int32_t codes[] = {160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 169};
  for (int i = 0; i < 11; ++i) {
    SCOPED_TRACE(keywords[i]);
    std::int64_t base = -1;
    std::int32_t status = -1;
    ASSERT_EQ(tctoff(keywords[i], &e, &base, &status, 8), 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(base, fx::itemBase(e, codes[i]));
    EXPECT_EQ(syrcom::data[base], static_cast<std::uint64_t>(codes[i]));
  }
}

TEST_F(BlockOffset, RefusedKeywordsAndMissingItems) {
  const std::int32_t e = fx::createElement(98, 1);
  // Only item 164 exists. TEXTBLOC therefore fails on its missing item and VALUBLOC on an element
  // that was never created, while the first three keywords fail by themselves: a blank in place of
  // the last letter or small letters do not match.
  fx::putItemWords(e, 164, std::vector<std::uint64_t>(2, 1));
  struct Case {
    const char* keyword;
    std::int32_t element;
  } cases[] = {{"TOLRBLOC", e}, {"HEADBLO ", e}, {"headbloc", e}, {"TEXTBLOC", e},
               {"VALUBLOC", e + 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keyword);
    // A refusal must leave the caller's base alone, which the 77 set beforehand shows.
    std::int64_t base = 77;
    std::int32_t status = 0;
    EXPECT_EQ(tctoff(c.keyword, &c.element, &base, &status, 8), 1);
    EXPECT_EQ(status, 12);
    EXPECT_EQ(base, 77);
  }
}

TEST_F(BlockLocation, ReadBeforeAnyLocationRefused) {
  // A block with no cache entry is an error with status 12. A located node without attributes is
  // different: it reads as 0 values and no error.
  const Read r = readName("GRPHBLOC", "LONDEP  ", 5, 0);
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(r.status, 12);
}

TEST_F(BlockLocation, ReadsOccurrencesByName) {
  const std::int32_t e = annotationWith(163, threeLines());
  std::int32_t status = -1;
  ASSERT_EQ(locate(e, "GRPHBLOC", status), 0);
  EXPECT_EQ(status, 0);
  {
    SCOPED_TRACE("two of three");
    // Two 32-bit reals fill bytes 0 to 7, so the fill still standing in byte 8 proves the third
    // value was not written.
    const Read r = readName("GRPHBLOC", "LONDEP  ", 5, 2);
    ASSERT_EQ(r.result, 0);
    EXPECT_EQ(r.nread, 2);
    EXPECT_EQ(kor::get<float>(r.buf.data(), 0), 1.5f);
    EXPECT_EQ(kor::get<float>(r.buf.data(), 4), 3.0f);
    EXPECT_EQ(r.buf[8], 0xEE);
  }
  {
    SCOPED_TRACE("all");
    const Read r = readName("GRPHBLOC", "LONDEP  ", 5, 0);
    ASSERT_EQ(r.result, 0);
    EXPECT_EQ(r.nread, 3);
    EXPECT_EQ(kor::get<float>(r.buf.data(), 8), 4.5f);
  }
  {
    SCOPED_TRACE("type looked up");
    // Type -1 asks for the type to be looked up; it comes back as 2, a 16-bit integer.
    const Read r = readName("GRPHBLOC", "LNBLAT  ", -1, 1);
    ASSERT_EQ(r.result, 0);
    EXPECT_EQ(r.type, 2);
    EXPECT_EQ(r.nread, 1);
    EXPECT_EQ(kor::get<std::int16_t>(r.buf.data(), 0), 3);
  }
  {
    SCOPED_TRACE("a name that is not there");
    // Within a located block an unknown name is an empty result, not a failure, so callers have to
    // look at nread.
    const Read r = readName("GRPHBLOC", "LTEXXX  ", 4, 0);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.nread, 0);
    EXPECT_EQ(r.buf[0], 0xEE);
  }
  {
    SCOPED_TRACE("types that cannot be read");
    for (std::int32_t t : {10, 3, -2}) {
      const Read r = readName("GRPHBLOC", "LONDEP  ", t, 0);
      EXPECT_EQ(r.result, 1);
      EXPECT_EQ(r.status, 12);
    }
  }
  {
    SCOPED_TRACE("a block never located");
    // The GRPHBLOC entry is of no use to other blocks: TEXTBLOC would need a location of its own.
    const Read r = readName("TEXTBLOC", "LNBTXT  ", 2, 0);
    EXPECT_EQ(r.status, 12);
    const Read t = readName("TOLRBLOC", "LNBTOL  ", 2, 0);
    EXPECT_EQ(t.status, 12);
  }
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
}

TEST_F(BlockLocation, VariableAndFixedTexts) {
  fx::Block text("TEXTBLOC");
  text.set("LNBTXT", 2).set("TEXTCHNE(1)", "LIBTXT", "HELLO").set("TEXTCHNE(2)", "LIBTXT",
                                                                     "LONGER TEXT");
  const std::int32_t e = annotationWith(165, text);
  std::int32_t status = -1;
  ASSERT_EQ(locate(e, "TEXTBLOC", status), 0);
  {
    SCOPED_TRACE("length from the attribute before");
    // Type 0 takes the text's length from the attribute cached just before it. For HELLO that
    // gives a tlen of 5, and byte 5 keeps the fill.
    const Read r = readName("TEXTBLOC", "LIBTXT  ", 0, 1);
    ASSERT_EQ(r.result, 0);
    EXPECT_EQ(r.tlen, 5);
    EXPECT_EQ(r.nread, 1);
    EXPECT_EQ(std::string(r.buf.begin(), r.buf.begin() + 5), "HELLO");
    EXPECT_EQ(r.buf[5], 0xEE);
  }
  {
    SCOPED_TRACE("the first cached attribute has no length before it");
    const Read r = readName("TEXTBLOC", "LMIRHT  ", 0, 1);
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.status, 12);
  }

  fx::Block head("HEADBLOC");
  head.set("LTYPLM", 11).set("GDTBOX(1)", "LTYBOX", "FRAME");
  const std::int32_t h = annotationWith(160, head);
  ASSERT_EQ(locate(h, "HEADBLOC", status), 0);
  // Type 18 reads fixed text in 8-byte words, so the five letters of FRAME come back with three
  // blanks behind them.
  const Read r = readName("HEADBLOC", "LTYBOX  ", 18, 0);
  ASSERT_EQ(r.result, 0);
  EXPECT_EQ(r.nread, 1);  // one 8-byte word
  EXPECT_EQ(std::string(r.buf.begin(), r.buf.begin() + 8), "FRAME   ");
}

TEST_F(BlockLocation, ReadsStayInsideTheLocatedItem) {
  const std::int32_t e = annotationWith(163, threeLines());
  std::int32_t status = -1;
  ASSERT_EQ(locate(e, "GRPHBLOC", status), 0);
  // An entry whose item is shorter than a cached value's place reads nothing.
  kor::blockNameCache().itemWords[3] = 2;
  // Two words are 16 bytes, less than the place of the first LONDEP value, so the length kept in
  // the entry stops the read before a byte is copied.
  const Read r = readName("GRPHBLOC", "LONDEP  ", 5, 0);
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(r.status, 12);
  EXPECT_EQ(r.buf[0], 0xEE);

  // A buffer bound refuses the value that would end beyond it.
  ASSERT_EQ(locate(e, "GRPHBLOC", status), 0);
  std::int32_t type = 5, tlen = 0, nread = -1;
  unsigned char small[6];
  std::memset(small, 0xEE, sizeof small);
  // The first real ends at byte 4 and fits; the second would end at 8, beyond the bound of 6. A
  // failed read can thus leave part of the values in the buffer.
  EXPECT_EQ(kor::readCachedAttribute("GRPHBLOC", 0, "LONDEP  ", &type, small, 6, &tlen, &nread,
                                     &status),
            1);
  EXPECT_EQ(status, 12);
  EXPECT_EQ(kor::get<float>(small, 0), 1.5f);  // values read before stay
  EXPECT_EQ(small[4], 0xEE);
}

TEST_F(BlockLocation, FailuresKeepTheEntry) {
  const std::int32_t e = annotationWith(163, threeLines());
  std::int32_t status = -1;
  ASSERT_EQ(locate(e, "GRPHBLOC", status), 0);
  const std::int64_t base = kor::blockNameCache().base[3];
  const std::int32_t other = fx::createElement(98, 1);  // no blocks at all
  for (const char* keyword : {"TOLRBLOC", "CURSTATE", "XXXXXXXX"}) {
    SCOPED_TRACE(keyword);
    EXPECT_EQ(locate(e, keyword, status), 1);
    EXPECT_EQ(status, 12);
  }
  // Here the keyword is good and the item is missing. The entry of the first element must survive
  // this too, or the last read would not find its three values.
  EXPECT_EQ(locate(other, "GRPHBLOC", status), 1);
  EXPECT_EQ(status, 12);
  EXPECT_EQ(kor::blockNameCache().base[3], base);
  EXPECT_EQ(readName("GRPHBLOC", "LONDEP  ", 5, 0).nread, 3);
}

TEST_F(BlockLocation, NodeThatTheWalkCannotFindCachesNothing) {
  const std::int32_t e = annotationWith(163, threeLines());
  std::int32_t status = -1;
  ASSERT_EQ(locate(e, "GRPHBLOC", status), 0);
  const std::int32_t index = 1;
  // An unknown node is no error, but it does replace the earlier entry: the count falls to 0, so
  // the old attributes cannot be read as if they belonged to the new node.
  EXPECT_EQ(tctloc(&e, "GRPHBLOC", "NOSUCHND", &index, &status, 8, 8), 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(kor::blockNameCache().count[3], 0);
  const Read r = readName("GRPHBLOC", "LONDEP  ", 5, 0);
  EXPECT_EQ(r.result, 0);
  EXPECT_EQ(r.nread, 0);
}

TEST_F(BlockLocation, ListTooShortWithNoCountIsAnEmptyNode) {
  const std::int32_t e = annotationWith(163, threeLines());
  std::int32_t status = -1;
  ASSERT_EQ(locate(e, "GRPHBLOC", status), 0);
  ASSERT_GT(kor::blockNameCache().count[3], 0);
  const long walks = fx::callCount("dtatrv");
  // The next dtatrv call reports a list that is too short without saying how many entries it
  // needs. There is then no size to grow to, so a second walk would be pointless.
  fx::refuse("dtatrv short");
  EXPECT_EQ(locate(e, "GRPHBLOC", status), 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(fx::callCount("dtatrv"), walks + 1) << "walked once, not again";
  EXPECT_EQ(kor::blockNameCache().count[3], 0);
  EXPECT_EQ(readName("GRPHBLOC", "LONDEP  ", 5, 0).nread, 0);
}

TEST_F(BlockLocation, StandardsThatCannotBeLoaded) {
  // This must come before the first location, because that is when the standards are loaded.
  fx::failProject(32);
  const std::int32_t e = annotationWith(163, threeLines());
  std::int32_t status = -1;
  EXPECT_EQ(locate(e, "GRPHBLOC", status), 1);
  EXPECT_EQ(status, 12);
  EXPECT_EQ(readName("GRPHBLOC", "LONDEP  ", 5, 0).status, 12);
  fx::failProject(0);
  // The same element can be located once the project works again: a failed load is tried anew, not
  // remembered.
  EXPECT_EQ(locate(e, "GRPHBLOC", status), 0);
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
}

TEST_F(BlockLocation, NodeLargerThanItsSliceMovesToWorkAreasOnce) {
  // 3 root attributes and 5 per geometric record: 128 attributes, above the
  // 100 of the representation block's slice.
  fx::Block repr("REPRBLOC");
  repr.set("LNBPOP", 25);
  for (int i = 1; i <= 25; ++i)
    repr.set("REPRPGEO(" + std::to_string(i) + ")", "LNUPAG", i);
  const std::int32_t e = annotationWith(162, repr);
  std::int32_t status = -1;
  ASSERT_EQ(locate(e, "REPRBLOC", status), 0);
  kor::BlockNameCache& cache = kor::blockNameCache();
  EXPECT_EQ(cache.count[2], 128);
  EXPECT_NE(cache.nameHandle[2], 0);
  EXPECT_NE(cache.descriptorHandle[2], 0);
  EXPECT_GE(cache.capacity[2], 128);
  EXPECT_EQ(fx::liveWorkAreas(), 2u);  // the slices; the walk's list went back
  // Blocks next to it in the static pool are untouched.
  EXPECT_EQ(cache.nameStart[3], 141);
  EXPECT_EQ(cache.nameHandle[3], 0);

  // Type 1 gives one byte per value, so the value i + 1 belongs in byte i; all 25 in order show
  // that no attribute was lost in the move to the work areas.
  const Read all = readName("REPRBLOC", "LNUPAG  ", 1, 0);
  ASSERT_EQ(all.result, 0);
  ASSERT_EQ(all.nread, 25);
  for (int i = 0; i < 25; ++i) EXPECT_EQ(all.buf[i], i + 1);

  // A later, smaller node of the same block keeps using the areas.
  const std::int32_t handle = cache.nameHandle[2];
  fx::Block small("REPRBLOC");
  small.set("LNBPOP", 1).set("REPRPGEO(1)", "LNUPAG", 9);
  const std::int32_t s = annotationWith(162, small);
  ASSERT_EQ(locate(s, "REPRBLOC", status), 0);
  EXPECT_EQ(cache.nameHandle[2], handle);
  // 3 + 5 * 1 = 8 attributes would fit the static slice again, yet the block stays on its areas,
  // as the unchanged handle shows.
  EXPECT_EQ(cache.count[2], 8);
  EXPECT_EQ(fx::liveWorkAreas(), 2u);
  EXPECT_EQ(readName("REPRBLOC", "LNUPAG  ", 1, 0).buf[0], 9);

  // And the larger one again, without taking new areas.
  ASSERT_EQ(locate(e, "REPRBLOC", status), 0);
  EXPECT_EQ(cache.nameHandle[2], handle);
  EXPECT_EQ(cache.count[2], 128);
  EXPECT_EQ(fx::liveWorkAreas(), 2u);

  // The reset is what gives the two slices back; the locations above left them in place.
  kor::resetBlockNameCache();
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
  EXPECT_TRUE(fx::errors().empty());
}

TEST_F(BlockLocation, WalkListLargerThanStaticIsGivenBack) {
  // More than 550 attributes under the graphic block's root.
  fx::Block g("GRPHBLOC");
  g.set("LNBLAT", 70);
  const std::int32_t e = annotationWith(163, g);
  std::int32_t status = -1;
  ASSERT_EQ(locate(e, "GRPHBLOC", status), 0);
  kor::BlockNameCache& cache = kor::blockNameCache();
  // Beyond 550 entries the walk needs one more area for its own list, held only until the
  // attributes are cached.
  EXPECT_GT(cache.count[3], 550);
  EXPECT_EQ(fx::liveWorkAreas(), 2u);  // only the two slices stay
  EXPECT_EQ(readName("GRPHBLOC", "LNSLAT  ", 1, 0).nread, 70);
  kor::resetBlockNameCache();
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
}

TEST_F(BlockLocation, RefusedWorkAreaFailsWithoutHoldingAny) {
  fx::Block g("GRPHBLOC");
  g.set("LNBLAT", 70);
  const std::int32_t e = annotationWith(163, g);
  std::int32_t status = -1;
  loadStandardsFirst();
  // Without a second argument the next altes call is refused, here the one for the walk's list.
  fx::refuse("altes");
  EXPECT_EQ(locate(e, "GRPHBLOC", status), 1);
  EXPECT_EQ(status, 12);
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
  // This time the list is granted and the slice refused, so the failure path has to give the list
  // back for the live count to be 0.
  fx::refuse("altes", 2);  // the list, then the name slice
  EXPECT_EQ(locate(e, "GRPHBLOC", status), 1);
  EXPECT_EQ(status, 12);
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
}

}  // namespace
