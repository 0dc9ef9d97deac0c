/*
 * Checks how the items of an element are stored in the shared array syrcom::data and found again
 * through adres1. Tests write items with the fixture or with the add, rewrite and create
 * operations, then read them back the way the library does, from the base in syrcom plus the
 * address returned. Because a rewrite may move an item, addresses taken earlier are not to be
 * relied on afterwards. Refusals, missing items and impossible lengths must leave the model
 * unchanged. The last test reads the raw directory layout, with its count word and item headers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "formats/bytes.h"
#include "host/fixture.h"
#include "host/modbase.h"
#include "host/syrcom.h"

namespace {

namespace fx = host::fixture;

// Word i is seed * 1000 + i, so pattern(3, 160) is 160000, 160001, 160002. Patterns of different
// seeds share no word as long as they stay within 1000 words, which makes a mix-up between items
// visible.
std::vector<std::uint64_t> pattern(std::size_t words, std::uint64_t seed) {
  std::vector<std::uint64_t> w(words);
  for (std::size_t i = 0; i < words; ++i) w[i] = seed * 1000 + i;
  return w;
}

// The item's words as the library reaches them: through adres1 and w.
std::vector<std::uint64_t> wordsThroughAdres1(std::int32_t element, std::int32_t code) {
  // A failed look-up is returned as an empty vector, so comparing with a non-empty pattern also
  // checks that the item exists.
  std::int32_t address = 0, length = 0;
  if (adres1(&element, &code, &address, &length) != 0) return {};
  // Addresses count from 1 relative to the current base, hence the - 1. The base is read anew at
  // each call because tests change it.
  const std::int64_t b = syrcom::baseW() + address - 1;
  return std::vector<std::uint64_t>(&syrcom::data[b], &syrcom::data[b + length]);
}

// Gives each test a new set holding one element of type 37, to which the tests attach their items.
class ModelItems : public ::testing::Test {
 protected:
  void SetUp() override {
    set = fx::createSet();
    elem = fx::createElement(37, 1, set);
  }
  std::int32_t set = 0;
  std::int32_t elem = 0;
};

TEST_F(ModelItems, ItemsNeverOverlapAndSurviveAnotherItemGrowing) {
  const std::int32_t other = fx::createElement(98, 2, set);
  for (std::int32_t code = 160; code <= 167; ++code) {
    // Lengths vary from 3 to 7 words with the code, and the items of the two elements are written
    // in turn, so an item that grew in place would run into data of its neighbours.
    fx::putItemWords(elem, code, pattern(3 + code % 5, code));
    fx::putItemWords(other, code, pattern(2, code + 100));
  }
  // Grow every item of the first element several times over with moddes.
  const std::uint8_t flag = 255;
  for (int round = 1; round <= 3; ++round) {
    for (std::int32_t code = 160; code <= 167; ++code) {
      // The last round leaves 60 + code % 5 words in each item, for example 63 for code 163; that
      // is the length checked after the loops.
      const auto grown = pattern(20 * round + code % 5, code);
      const std::int32_t length = static_cast<std::int32_t>(grown.size());
      std::int32_t address = 0, status = 0;
      ASSERT_EQ(moddes(&elem, &code, &length, grown.data(), &flag, &address, &status), 0);
      EXPECT_EQ(status, 0);
    }
  }
  // Every item still holds its own data, and the ranges are disjoint.
  struct Range { std::int64_t first, last; };
  std::vector<Range> ranges;
  for (std::int32_t code = 160; code <= 167; ++code) {
    SCOPED_TRACE("code " + std::to_string(code));
    EXPECT_EQ(wordsThroughAdres1(elem, code), pattern(60 + code % 5, code));
    EXPECT_EQ(wordsThroughAdres1(other, code), pattern(2, code + 100));
    for (std::int32_t e : {elem, other}) {
      const std::int64_t b = fx::itemBase(e, code);
      // The range runs from the word before the data to the word just past it, both included: 60
      // words of data give a range of 62. item() is measured in bytes, hence the division by 8.
      ranges.push_back({b - 1, b + static_cast<std::int64_t>(fx::item(e, code).size() / 8)});
    }
  }
  // Compares each pair once. With strict comparisons, two ranges that share even a single word
  // fail.
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    for (std::size_t j = i + 1; j < ranges.size(); ++j) {
      EXPECT_TRUE(ranges[i].last < ranges[j].first || ranges[j].last < ranges[i].first)
          << i << " and " << j;
    }
  }
  EXPECT_TRUE(fx::errors().empty());
}

// The parameter picks the operation, false for moddes and true for moddat, so both must meet the
// same expectations.
class LongerRewrite : public ModelItems, public ::testing::WithParamInterface<bool> {};

TEST_P(LongerRewrite, MovesTheItemAndAdres1FollowsIt) {
  const bool batch = GetParam();
  const std::int32_t code = 163;
  fx::putItemWords(elem, code, pattern(4, 1));
  const std::int32_t neighbour = 164;
  fx::putItemWords(elem, neighbour, pattern(4, 2));
  std::int32_t before = 0, length = 0;
  ASSERT_EQ(adres1(&elem, &code, &before, &length), 0);
  EXPECT_EQ(length, 4);

  const auto longer = pattern(9, 3);
  const std::int32_t n = 9;
  const std::uint8_t flag = 0;
  std::int32_t moved = 0, status = -1;
  // The conditional yields one pointer type, so this line compiles only while both functions have
  // the same signature.
  auto* rewrite = batch ? &moddat : &moddes;
  ASSERT_EQ(rewrite(&elem, &code, &n, longer.data(), &flag, &moved, &status), 0);
  EXPECT_EQ(status, 0);
  // Nine words replace four while another item was stored after this one, and the test requires a
  // new place. The address reported by the rewrite must be the one adres1 gives from then on.
  EXPECT_NE(moved, before);
  std::int32_t now = 0;
  ASSERT_EQ(adres1(&elem, &code, &now, &length), 0);
  EXPECT_EQ(now, moved);
  EXPECT_EQ(length, 9);
  EXPECT_EQ(wordsThroughAdres1(elem, code), longer);
  EXPECT_EQ(wordsThroughAdres1(elem, neighbour), pattern(4, 2));
  // Exact counts, so they hold only if counting starts from zero for each test; other tests here
  // call moddes many times.
  EXPECT_EQ(fx::callCount("moddat"), batch ? 1 : 0);
  EXPECT_EQ(fx::callCount("moddes"), batch ? 0 : 1);
  // The place it left is no longer an item: it reads as given-back words.
  EXPECT_NE(syrcom::data[syrcom::baseW() + before - 1], pattern(4, 1)[0]);
}

INSTANTIATE_TEST_SUITE_P(ModdesAndModdat, LongerRewrite, ::testing::Bool());

TEST_F(ModelItems, ShorterRewriteStaysInPlaceAndMayComeFromTheItemItself) {
  const std::int32_t code = 165;
  fx::putItemWords(elem, code, pattern(10, 4));
  std::int32_t address = 0, length = 0;
  ASSERT_EQ(adres1(&elem, &code, &address, &length), 0);
  // New content = the item's own words 3..8, read from the item itself.
  const std::int64_t b = syrcom::baseW() + address - 1;
  const std::int32_t n = 6;
  const std::uint8_t flag = 1;
  std::int32_t out = 0, status = 0;
  // Source and destination overlap: the new content starts two words into the item being
  // rewritten. The copy must cope with that and leave 4002 to 4007 in the first six words.
  ASSERT_EQ(moddes(&elem, &code, &n, &syrcom::data[b + 2], &flag, &out, &status), 0);
  EXPECT_EQ(out, address);
  const auto all = pattern(10, 4);
  EXPECT_EQ(wordsThroughAdres1(elem, code), std::vector<std::uint64_t>(all.begin() + 2, all.begin() + 8));
  EXPECT_EQ(fx::itemFlag(elem, code), 1);
  // A longer rewrite whose source is the item's own data moves it intact.
  const std::int32_t longer = 12;
  std::vector<std::uint64_t> image(12, 7);
  // b is still valid because the shorter rewrite did not move the item. The image becomes the
  // item's six words followed by six words of 7.
  std::memcpy(image.data(), &syrcom::data[b], 6 * 8);
  ASSERT_EQ(moddes(&elem, &code, &longer, image.data(), &flag, &out, &status), 0);
  EXPECT_EQ(wordsThroughAdres1(elem, code), image);
}

TEST_F(ModelItems, AddressFollowsTheElementDataBase) {
  const std::int32_t code = 168;
  fx::putItemWords(elem, code, pattern(3, 5));
  std::int32_t a1 = 0, a2 = 0, length = 0;
  ASSERT_EQ(adres1(&elem, &code, &a1, &length), 0);
  // Changes the base while the item stays where it is. Base plus address must still reach the same
  // word, so the address has to grow by exactly what the base lost.
  syrcom::decale[8] = 0;
  ASSERT_EQ(adres1(&elem, &code, &a2, &length), 0);
  EXPECT_EQ(a2 - a1, syrcom::kDefaultW);
  EXPECT_EQ(wordsThroughAdres1(elem, code), pattern(3, 5));
}

// Items found once, then removed and added in another order: every look-up
// after each change answers the item that holds the code now, never the
// one found at that place before.
TEST_F(ModelItems, LookUpsFollowItemsRemovedAndAddedAgain) {
  const std::vector<std::int32_t> codes = {3, 160, 161, 163, 166, 175, 176, 281};
  // Goes into the seed, so that words written before and after a removal differ: code 160 starts
  // with 1600000 in generation 0 and 1601000 in generation 1.
  std::int32_t generation = 0;
  // Captures by reference, so a later change of generation applies to the puts after it.
  auto put = [&](std::int32_t code) {
    fx::putItemWords(elem, code, pattern(2 + code % 3, code * 10 + generation));
  };
  // seeds runs parallel to present and must be as long: seeds[i] is the generation in which
  // present[i] was last written. The codes in gone must give result 1.
  auto checkAll = [&](const std::vector<std::int32_t>& present, const std::vector<std::int32_t>& gone,
                      const std::vector<std::int32_t>& seeds) {
    for (std::size_t i = 0; i < present.size(); ++i) {
      SCOPED_TRACE(present[i]);
      EXPECT_EQ(wordsThroughAdres1(elem, present[i]), pattern(2 + present[i] % 3, present[i] * 10 + seeds[i]));
    }
    for (const std::int32_t code : gone) {
      SCOPED_TRACE(code);
      std::int32_t address = 9, length = 9;
      EXPECT_EQ(adres1(&elem, &code, &address, &length), 1);
    }
  };
  for (const std::int32_t code : codes) put(code);
  checkAll(codes, {}, std::vector<std::int32_t>(codes.size(), 0));
  // The first items go: every later one moves down a place.
  ASSERT_TRUE(fx::removeItem(elem, 3));
  ASSERT_TRUE(fx::removeItem(elem, 160));
  checkAll({161, 163, 166, 175, 176, 281}, {3, 160}, {0, 0, 0, 0, 0, 0});
  // Added again with other words, now after the others.
  generation = 1;
  // Put back in the reverse of their earlier order, so a position remembered from before the
  // removal would now point at another code.
  put(160);
  put(3);
  checkAll({161, 163, 166, 175, 176, 281, 160, 3}, {}, {0, 0, 0, 0, 0, 0, 1, 1});
  // A code taken out from between two others, and one that never was.
  ASSERT_TRUE(fx::removeItem(elem, 166));
  checkAll({161, 163, 175, 176, 281, 160, 3}, {166, 162, 174}, {0, 0, 0, 0, 0, 1, 1});
  // The same codes on another element are that element's items.
  const std::int32_t other = fx::createElement(98, 2, set);
  fx::putItemWords(other, 281, pattern(1, 7));
  fx::putItemWords(other, 163, pattern(1, 8));
  EXPECT_EQ(wordsThroughAdres1(other, 163), pattern(1, 8));
  // 163 % 3 is 1, so three words are expected, with seed 1630 from generation 0; the item of the
  // same code on the other element must not have touched them.
  EXPECT_EQ(wordsThroughAdres1(elem, 163), pattern(2 + 163 % 3, 1630));
}

TEST_F(ModelItems, MissingItemsAndElementsGiveResultOne) {
  fx::putItemWords(elem, 160, pattern(2, 6));
  const std::int32_t missing = 161, present = 160, noElement = 4;
  std::int32_t address = 9, length = 9, further = 9;
  EXPECT_EQ(adres1(&elem, &missing, &address, &length), 1);
  // A miss clears address and length, which held 9 before.
  EXPECT_EQ(address, 0);
  EXPECT_EQ(length, 0);
  EXPECT_EQ(adres1(&noElement, &present, &address, &length), 1);
  EXPECT_EQ(adress(&elem, &missing, &address, &length, &further), 1);
  EXPECT_EQ(adress(&elem, &present, &address, &length, &further), 0);
  EXPECT_EQ(further, 0);
  EXPECT_EQ(length, 2);
  // moddes rewrites only an item that exists.
  const std::int32_t n = 1;
  const std::uint8_t flag = 0;
  std::int32_t status = 0;
  // The temporary pattern lives until the end of the full expression, so its pointer stays valid
  // during the call.
  EXPECT_EQ(moddes(&elem, &missing, &n, pattern(1, 0).data(), &flag, &address, &status), 1);
  EXPECT_EQ(status, 1);
  EXPECT_FALSE(fx::hasItem(elem, missing));
}

TEST_F(ModelItems, AddingAnItemTwiceIsRefused) {
  const std::int32_t code = 169, n = 3;
  const auto first = pattern(3, 8);
  std::int32_t status = 0, address = 0;
  ASSERT_EQ(defdes(&elem, &code, &n, first.data(), &status), 0);
  const std::uint8_t flag = 255;
  // The code is already taken by defdes, so the second add must fail and leave the first words in
  // place, as checked two lines on.
  EXPECT_EQ(ajodes(&elem, &code, &n, pattern(3, 9).data(), &flag, &address, &status), 1);
  EXPECT_GT(status, 0);
  EXPECT_EQ(wordsThroughAdres1(elem, code), first);
  const std::int32_t other = 3;
  ASSERT_EQ(ajodes(&elem, &other, &n, pattern(3, 9).data(), &flag, &address, &status), 0);
  std::int32_t found = 0, length = 0;
  adres1(&elem, &other, &found, &length);
  EXPECT_EQ(found, address);
  EXPECT_EQ(fx::itemFlag(elem, other), 255);
  // Codes are listed in the order they were added, not sorted: 169 comes before 3.
  EXPECT_EQ(fx::itemCodes(elem), (std::vector<std::int32_t>{169, 3}));
}

// Every refusable item operation, refused once: result 1, status 1, and the
// model is exactly as before.
TEST_F(ModelItems, InjectedRefusalsChangeNothing) {
  const std::int32_t code = 166;
  fx::putItemWords(elem, code, pattern(4, 10));
  const auto image = pattern(8, 11);
  const std::int32_t n = 8, newCode = 167, zero = 0, one = 1, link = 122;
  const std::uint8_t flag = 255;
  const char text = ' ';
  const std::vector<std::string> operations = {"moddes", "moddat", "defdes", "ajodes",
                                               "defele", "d2fel1"};
  for (const auto& op : operations) {
    SCOPED_TRACE(op);
    // Copied by value, so the comparison after the call is against the old bytes and not against
    // the item itself.
    const auto before = fx::item(elem, code);
    // Compared as well because an item moved with its bytes intact would not show in the content.
    const auto beforeBase = fx::itemBase(elem, code);
    const auto members = fx::setMembers(set);
    fx::refuse(op);
    std::int32_t status = 0, address = 0, made = 0, r = 0;
    // One branch runs for each name. r starts at 0, so a name added to the list without a branch
    // of its own fails the check for result 1.
    if (op == "moddes") r = moddes(&elem, &code, &n, image.data(), &flag, &address, &status);
    if (op == "moddat") r = moddat(&elem, &code, &n, image.data(), &flag, &address, &status);
    if (op == "defdes") r = defdes(&elem, &newCode, &n, image.data(), &status);
    if (op == "ajodes") r = ajodes(&elem, &newCode, &n, image.data(), &flag, &address, &status);
    // The final 1 is the length of text, which is a single character.
    if (op == "defele")
      r = defele(&set, &one, &zero, &zero, &zero, &zero, &zero, &text, &newCode, &n,
                 image.data(), &made, &status, 1);
    if (op == "d2fel1")
      r = d2fel1(&set, &one, &zero, &one, &link, &zero, &zero, &zero, &zero, &text, &newCode,
                 &n, image.data(), &made, &status, 1);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(fx::item(elem, code), before);
    EXPECT_EQ(fx::itemBase(elem, code), beforeBase);
    EXPECT_FALSE(fx::hasItem(elem, newCode));
    EXPECT_EQ(fx::setMembers(set), members);
  }
  // The refusal was for one call only.
  std::int32_t status = 0, address = 0;
  EXPECT_EQ(moddes(&elem, &code, &n, image.data(), &flag, &address, &status), 0);
}

TEST_F(ModelItems, RefusalOfTheNthCall) {
  fx::putItemWords(elem, 160, pattern(1, 12));
  const std::int32_t code = 160;
  std::int32_t address = 0, length = 0;
  // Counts from here: the first two calls work, the third is refused and the fourth works again.
  fx::refuse("adres1", 3);
  EXPECT_EQ(adres1(&elem, &code, &address, &length), 0);
  EXPECT_EQ(adres1(&elem, &code, &address, &length), 0);
  EXPECT_EQ(adres1(&elem, &code, &address, &length), 1);
  EXPECT_EQ(address, 0);
  EXPECT_EQ(adres1(&elem, &code, &address, &length), 0);
  // The other answer a host may give for an item: found, but at address 0.
  fx::zeroAddress();
  // Result 0 with address 0 and the true length, for one call only. A caller that tests just the
  // result would go on to use the address 0.
  EXPECT_EQ(adres1(&elem, &code, &address, &length), 0);
  EXPECT_EQ(address, 0);
  EXPECT_EQ(length, 1);
  EXPECT_EQ(adres1(&elem, &code, &address, &length), 0);
  EXPECT_NE(address, 0);
}

// A reset forgets the counts and pending refusals of operations already
// called, and a refusal injected after it still takes effect.
TEST_F(ModelItems, ResetClearsCountsAndRefusalsOfOperationsAlreadyCalled) {
  fx::putItemWords(elem, 160, pattern(1, 12));
  const std::int32_t code = 160;
  std::int32_t address = 0, length = 0;
  EXPECT_EQ(adres1(&elem, &code, &address, &length), 0);
  // Would hit the second call from here. The reset comes first, so the two calls after it must
  // both succeed.
  fx::refuse("adres1", 2);
  fx::reset();
  EXPECT_EQ(fx::callCount("adres1"), 0);
  // The reset dropped the elements made in SetUp, so elem can no longer be used.
  const std::int32_t e = fx::createElement(37, 1);
  fx::putItemWords(e, 160, pattern(1, 13));
  EXPECT_EQ(adres1(&e, &code, &address, &length), 0);
  EXPECT_EQ(adres1(&e, &code, &address, &length), 0);  // the earlier refusal is gone
  fx::refuse("adres1");
  EXPECT_EQ(adres1(&e, &code, &address, &length), 1);
  // The refused call counts too: two successes and one refusal since the reset.
  EXPECT_EQ(fx::callCount("adres1"), 3);
}

TEST_F(ModelItems, CreatedElementsJoinTheSetWithTheirItem) {
  const std::int32_t type = 202, subtype = 2, zero = 0, code = 168, n = 298;
  const char text = ' ';
  const auto image = pattern(298, 13);
  std::int32_t made = 0, status = -1;
  ASSERT_EQ(defele(&set, &type, &subtype, &zero, &zero, &zero, &zero, &text, &code, &n,
                   image.data(), &made, &status, 1),
            0);
  EXPECT_EQ(status, 0);
  // A created element goes after the members already in the set.
  EXPECT_EQ(fx::setMembers(set), (std::vector<std::int32_t>{elem, made}));
  EXPECT_EQ(wordsThroughAdres1(made, code), image);
  std::int32_t t = 0, s = 0;
  EXPECT_EQ(lectyp(&made, &t, &s), 0);
  EXPECT_EQ(t, 202);
  EXPECT_EQ(s, 2);

  const std::int32_t annotation = 98, one = 1, link = 122, header = 160, hn = 5;
  ASSERT_EQ(d2fel1(&set, &annotation, &one, &one, &link, &zero, &zero, &zero, &zero, &text,
                   &header, &hn, image.data(), &made, &status, 1),
            0);
  // The link count and the link passed to d2fel1 are kept with the element as a pair. Only hn = 5
  // words of the longer image are handed over.
  EXPECT_EQ(fx::creationLink(made), std::make_pair(1, 122));
  EXPECT_EQ(fx::itemCodes(made), std::vector<std::int32_t>{160});

  // An unknown set, a negative length or a length beyond data: nothing is
  // created.
  const auto before = fx::setMembers(set);
  // huge is 1073741824 words while image has 298, so the length has to be rejected before anything
  // is copied.
  const std::int32_t unknown = made + 1, negative = -1, huge = 1 << 30;
  EXPECT_EQ(defele(&unknown, &type, &subtype, &zero, &zero, &zero, &zero, &text, &code, &n,
                   image.data(), &made, &status, 1),
            1);
  EXPECT_EQ(made, 0);
  EXPECT_EQ(status, 1);
  for (const std::int32_t* length : {&negative, &huge}) {
    // Set again on each pass, so that the 0 below is known to come from this refusal.
    made = 9;
    EXPECT_EQ(defele(&set, &type, &subtype, &zero, &zero, &zero, &zero, &text, &code, length,
                     image.data(), &made, &status, 1),
              1);
    EXPECT_EQ(made, 0);
  }
  EXPECT_EQ(fx::setMembers(set), before);
  // The identifier after the last element made is still unknown, so the refused creations left no
  // element under it.
  EXPECT_EQ(lectyp(&unknown, &t, &s), 1);
}

TEST_F(ModelItems, RewriteBeyondTheCapacityOfDataIsRefused) {
  const std::int32_t code = 162;
  fx::putItemWords(elem, code, pattern(2, 16));
  const std::int32_t huge = 1 << 30, negative = -2;
  const std::uint8_t flag = 0;
  for (const std::int32_t* length : {&huge, &negative}) {
    std::int32_t address = 0, status = 0;
    EXPECT_EQ(moddes(&elem, &code, length, pattern(2, 0).data(), &flag, &address, &status), 1);
    EXPECT_EQ(status, 1);
    // The size is in bytes: the original two words of 8.
    EXPECT_EQ(fx::item(elem, code).size(), 16u);
    EXPECT_EQ(wordsThroughAdres1(elem, code), pattern(2, 16));
  }
}

TEST_F(ModelItems, DirectoryImageListsEveryItemWithItsHeader) {
  fx::putItemWords(elem, 160, pattern(3, 14));
  fx::putItemWords(elem, 163, pattern(1, 15));
  fx::putItem(elem, 167, "abcdefghij", 10);  // padded to two words
  const std::int64_t p = fx::directoryImage(elem);
  ASSERT_GT(p, 0);
  const unsigned char* bytes = syrcom::dataBytes();
  // Positions are in words and the reads in bytes, hence the * 8. The first word of the directory
  // starts with the number of items as 16 bits.
  EXPECT_EQ(kor::get<std::int16_t>(bytes, p * 8), 3);
  const std::int32_t codes[] = {160, 163, 167};
  // Each length includes the header word: 3 + 1, 1 + 1 and, for ten bytes padded to two words, 2 +
  // 1.
  const std::int32_t lengths[] = {4, 2, 3};
  // The first header follows the count word directly. Within a header the code stands at byte 2
  // and the length at byte 4, and the data starts one word further.
  std::int64_t h = p + 1;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(kor::get<std::int16_t>(bytes, h * 8 + 2), codes[i]);
    EXPECT_EQ(kor::get<std::int32_t>(bytes, h * 8 + 4), lengths[i]);
    const auto data = fx::item(elem, codes[i]);
    EXPECT_EQ(std::memcmp(&syrcom::data[h + 1], data.data(), data.size()), 0);
    // The stored length leads to the next header: p + 1, then p + 5, then p + 7.
    h += lengths[i];
  }
  // The same place worked out by hand: past the count word, the items of 4 and 2 words and the
  // last header, which is p + 8. The sixteen bytes compared include the zero padding.
  EXPECT_EQ(std::memcmp(&syrcom::data[p + 1 + 4 + 2 + 1], "abcdefghij\0\0\0\0\0\0", 16), 0);
}

}  // namespace
