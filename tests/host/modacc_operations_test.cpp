// The description access operations on images held in the model: walks and
// the occurrence index rule, reads, in-place and restructuring writes, empty
// images, occurrence removal and malformed images.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "formats/bytes.h"
#include "host/fixture.h"
#include "host/fixture_blocks.h"
#include "host/modacc.h"
#include "host/modacc/engine.h"
#include "host/modbase.h"
#include "host/syrcom.h"
#include "host/syrend.h"

namespace {

using host::fixture::Block;

// Result of one dtatrv call. count is what the call reported, while list holds at most the
// capacity given, so the two differ when the list was too small.
struct Walk {
  std::int32_t result = 0;
  std::int32_t status = 0;
  std::int32_t count = 0;
  std::int32_t flag = 0;
  std::vector<std::pair<std::int32_t, std::int32_t>> list;  // (attribute, offset)
  // The descriptors as dtatrv wrote them, 8 bytes each: the attribute in the first four, its byte
  // offset in the image in the last four. read() and modify() take these raw bytes, not the
  // decoded list.
  std::vector<std::uint8_t> raw;
  std::vector<std::int32_t> offsets() const {
    std::vector<std::int32_t> o;
    for (const auto& d : list) o.push_back(d.second);
    return o;
  }
};

// Names go over the interface as 8 characters filled with blanks, without a terminator that
// counts: "LDRNUM" becomes "LDRNUM" and two blanks. A longer name is cut at 8.
std::string pad8(std::string_view s) {
  std::string out(8, ' ');
  std::memcpy(out.data(), s.data(), std::min<std::size_t>(8, s.size()));
  return out;
}

// Runs dtatrv over an image. The path becomes two parallel arrays, 8 characters of node name and
// one index per level; an index of 0 or less is passed on as it stands.
Walk walk(const char* keyword, const void* image, std::int32_t mode,
          const std::vector<std::pair<std::string, int>>& path, const std::string& name,
          std::int32_t capacity = 64) {
  std::string nodes;
  std::vector<std::int32_t> indices;
  for (const auto& [n, i] : path) {
    nodes += pad8(n);
    indices.push_back(i);
  }
  // A blank level closes both arrays, so that they hold something even for an empty path. It is
  // not counted in levels.
  nodes += "        ";
  indices.push_back(0);
  Walk w;
  // At least one descriptor is allotted, so the call gets a real address even for a capacity of 0.
  w.raw.assign(8 * static_cast<std::size_t>(std::max(1, capacity)), 0);
  std::int32_t levels = static_cast<std::int32_t>(path.size());
  // further and flag start at 9, a value the tests do not expect back, so a call that leaves them
  // unwritten is noticed.
  std::int32_t further = 9;
  w.flag = 9;
  const std::string attr = pad8(name);
  // The trailing 8s are the lengths of the three character arguments: keyword, node names and
  // attribute name.
  w.result = dtatrv(pad8(keyword).c_str(), image, &mode, &levels, nodes.data(), indices.data(),
                    attr.c_str(), w.raw.data(), &capacity, &w.flag, &w.count, &further, &w.status, 8, 8, 8);
  EXPECT_EQ(further, 0);
  // count may exceed capacity, since a list too small still reports the count of all. Without the
  // minimum the loop would read past raw.
  for (std::int32_t i = 0; i < std::min(w.count, capacity); ++i)
    w.list.emplace_back(kor::get<std::int32_t>(w.raw.data(), 8 * i), kor::get<std::int32_t>(w.raw.data(), 8 * i + 4));
  return w;
}

// Everything dtalco can answer for one descriptor. Which value field is meaningful depends on the
// stored type, so a test looks at the one that fits its attribute.
struct Read {
  std::int32_t result = 0, status = 0, type = 0, intValue = 0, handle = 0;
  std::uint8_t byteValue = 0;
  double real = 0;
  std::string text;
  std::int64_t position = 0;
};

// Reads the value behind one 8-byte descriptor. A handle that comes back is only passed on: for a
// text over 80 characters the caller would have to give the area back, or TearDown counts it as
// live.
Read read(const char* keyword, const void* image, const std::uint8_t* descriptor) {
  Read r;
  std::int32_t mode = 2;
  char text[80];
  // Exactly 80 characters come back, filled with blanks and without a terminator, hence the assign
  // with a length below.
  char longBase[1];
  r.result = dtalco(pad8(keyword).c_str(), image, descriptor, &mode, &r.type, "        ", &r.byteValue,
                    &r.intValue, &r.real, text, longBase, &r.handle, &r.position, &r.status, 8, 8, 80, 1);
  r.text.assign(text, 80);
  return r;
}

class DescriptionAccess : public ::testing::Test {
 protected:
  // Each test starts from a reset model, loads the two description members the keywords come from
  // and makes one element to hold the items. With either load failing the test body does not run.
  void SetUp() override {
    host::fixture::reset();
    std::int32_t st = 0;
    ASSERT_EQ(maodld2("MAOGRPT", "S9S1SE  ", &st, 7, 8), 0);
    ASSERT_EQ(maodld2("MAOGRPT", "S9S2SE  ", &st, 7, 8), 0);
    element_ = host::fixture::createElement(98, 1);
  }
  // Each work area a test receives must be given back with dtadetes before this point, also those
  // of rebuilt images that the test only looked at.
  void TearDown() override {
    EXPECT_EQ(host::fixture::liveWorkAreas(), 0u);
    EXPECT_TRUE(host::fixture::errors().empty());
  }
  // Stores the block as the element's item of that code; answers its data.
  std::uint8_t* store(std::int32_t code, const Block& b) {
    const auto bytes = b.bytes();
    host::fixture::putItem(element_, code, bytes.data(), bytes.size());
    return itemData(code);
  }
  // itemBase counts in 8-byte words, dataBytes in bytes, hence the factor 8. After an item is
  // rewritten with moddes the tests ask for this address again instead of keeping the old one.
  std::uint8_t* itemData(std::int32_t code) {
    return syrcom::dataBytes() + 8 * host::fixture::itemBase(element_, code);
  }
  std::int32_t element_ = 0;
};

// A graphic block with two attachment lines of 2 and 1 segments.
Block twoLines() {
  Block g("GRPHBLOC");
  // Counts are set before the parts they count: a set on a record that no count has made yet
  // throws. LNBLAT makes the lines, each LNSLAT the segments of its line.
  g.set("GRPHPROJ HEADPROJ", "LNBLAT", 2);
  g.set("GRPHPROJ LIGATT(1) HEADGATT", "LNSLAT", 2).set("GRPHPROJ LIGATT(1) HEADGATT", "LDRNUM", 11);
  g.set("GRPHPROJ LIGATT(2) HEADGATT", "LNSLAT", 1).set("GRPHPROJ LIGATT(2) HEADGATT", "LDRNUM", 22);
  // The values 1, 2 and 3 run through the segments in data order, so a value read back tells which
  // segment was found.
  g.set("GRPHPROJ LIGATT(1) TYPSEG(1) HEADSEG", "LCASEG", 1);
  g.set("GRPHPROJ LIGATT(1) TYPSEG(2) HEADSEG", "LCASEG", 2);
  g.set("GRPHPROJ LIGATT(2) TYPSEG(1) HEADSEG", "LCASEG", 3);
  return g;
}

// Pins down how a path index selects: 0 and -1 take each occurrence, an index above the deepest
// repeating level is exact, and at that level index k means occurrence k and those after it.
TEST_F(DescriptionAccess, OccurrenceIndexRuleOfPaths) {
  const std::uint8_t* g = store(163, twoLines());
  // One-level count: the line level cut with -1 lists the attribute once per line.
  Walk all = walk("GRPHBLOC", g, 4, {{"GRPHBLOC", 1}, {"GRPHPROJ", 1}, {"LIGATT", -1}}, "LDRNUM");
  // Status and flag both stay 0 here, so flag has been overwritten from its starting 9.
  EXPECT_EQ(all.status, 0);
  EXPECT_EQ(all.flag, 0);
  EXPECT_EQ(all.count, 2);
  // Two-level count: exact outer line, inner index 1 sees every segment of it.
  for (auto [line, segments] : {std::pair{1, 2}, std::pair{2, 1}, std::pair{3, 0}}) {
    SCOPED_TRACE(line);
    Walk w = walk("GRPHBLOC", g, 4,
                  {{"GRPHBLOC", 1}, {"GRPHPROJ", 1}, {"LIGATT", line}, {"TYPSEG", 1}, {"HEADSEG", 1}}, "LCASEG");
    EXPECT_EQ(w.result, 0);
    EXPECT_EQ(w.status, 0);
    EXPECT_EQ(w.count, segments);
  }
  // A one-value read takes exactly (line 1, segment 2).
  Walk one = walk("GRPHBLOC", g, 4,
                  {{"GRPHBLOC", 1}, {"GRPHPROJ", 1}, {"LIGATT", 1}, {"TYPSEG", 2}, {"HEADSEG", 1}}, "LCASEG", 1);
  ASSERT_EQ(one.result, 0);
  EXPECT_EQ(one.count, 1);
  EXPECT_EQ(read("GRPHBLOC", g, one.raw.data()).intValue, 2);
  // Index k at the deepest repeating level runs on: from line 2 of two.
  Walk from2 = walk("GRPHBLOC", g, 4, {{"GRPHBLOC", 1}, {"GRPHPROJ", 1}, {"LIGATT", 2}, {"HEADGATT", 1}},
                    "LDRNUM");
  // Of two lines, starting at 2 leaves one; an index that merely counted would have given 2.
  ASSERT_EQ(from2.count, 1);
  EXPECT_EQ(read("GRPHBLOC", g, from2.raw.data()).intValue, 22);
  // Three levels with 0 innermost: the pair of one segment.
  Walk pair = walk("GRPHBLOC", g, 4,
                   {{"GRPHBLOC", 1}, {"GRPHPROJ", 1}, {"LIGATT", 1}, {"TYPSEG", 2}, {"LGPRDE", 0}}, "LXYLAT");
  EXPECT_EQ(pair.count, 2);
  // An optional part that the occurrence named lacks is not taken from a
  // later occurrence.
  Block t("TEXTBLOC");
  // Only record 2 gets the slope part: setting LSENEC to 11 makes TEXTSLSP exist there, so it has
  // to come before the value inside that part.
  t.set("LNBTXT", 2).set("TEXTCHNE(2)", "LSENEC", 11).set("TEXTCHNE(2) TEXTSLSP", "LZSLAT", 4.0);
  const std::uint8_t* text = store(165, t);
  // Index 1 at TEXTCHNE would be met by record 2 if the walk ran on, so 0 shows that the record
  // holds exactly when an optional part is asked for below it.
  EXPECT_EQ(walk("TEXTBLOC", text, 4, {{"TEXTBLOC", 1}, {"TEXTCHNE", 1}, {"TEXTSLSP", 1}}, "LZSLAT").count, 0);
  EXPECT_EQ(walk("TEXTBLOC", text, 4, {{"TEXTBLOC", 1}, {"TEXTCHNE", 2}, {"TEXTSLSP", 1}}, "LZSLAT").count, 1);
  // A list too small: answer 1, the count of all, the first ones written.
  Walk small = walk("GRPHBLOC", g, 4, {{"GRPHBLOC", 1}, {"GRPHPROJ", 1}, {"LIGATT", 0}}, "LCASEG", 2);
  // Result 1 with status 0 sets a short list apart from a failure, which answers 2. The block has
  // 3 segments in all, and room was given for 2.
  EXPECT_EQ(small.result, 1);
  EXPECT_EQ(small.status, 0);
  EXPECT_EQ(small.count, 3);
  ASSERT_EQ(small.list.size(), 2u);
  EXPECT_EQ(read("GRPHBLOC", g, small.raw.data() + 8).intValue, 2);
}

// Each way a walk can be refused has its own status, all with result 2 and a count of 0. The image
// itself is sound, so the status comes from the request.
TEST_F(DescriptionAccess, WalkFailures) {
  const std::uint8_t* t = store(165, Block("TEXTBLOC").set("LNBTXT", 1));
  struct Case {
    const char* title;
    const char* keyword;
    std::int32_t mode;
    std::vector<std::pair<std::string, int>> path;
    const char* name;
    std::int32_t status;
  };
  const std::vector<Case> cases = {
      {"unknown keyword", "CURSTATE", 4, {}, "LNBTXT", 1},
      {"node not at that level", "TEXTBLOC", 4, {{"TEXTBLOC", 1}, {"TXCTTABL", 1}}, "LNOREX", 2},
      {"attribute not below the path", "TEXTBLOC", 4, {{"TEXTBLOC", 1}, {"TXTMEM", 0}}, "LIBTXT", 3},
      {"mode", "TEXTBLOC", 5, {{"TEXTBLOC", 1}}, "LNBTXT", 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    Walk w = walk(c.keyword, t, c.mode, c.path, c.name);
    EXPECT_EQ(w.result, 2);
    EXPECT_EQ(w.status, c.status);
    EXPECT_EQ(w.count, 0);
  }
  // A path of 25 levels is refused for its depth, status 4, before the repeated node name is
  // reported as 2.
  std::vector<std::pair<std::string, int>> deep(25, {"TEXTBLOC", 1});
  EXPECT_EQ(walk("TEXTBLOC", t, 4, deep, "LNBTXT").status, 4);
  // An occurrence that the image lacks is no error.
  Walk none = walk("TEXTBLOC", t, 4, {{"TEXTBLOC", 1}, {"TEXTCHNE", 2}}, "LNCTXT");
  EXPECT_EQ(none.result, 0);
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.count, 0);
  // Before the description is loaded nothing is served.
  host::fixture::reset();
  // The reset took the element too, so it is made anew, but the descriptions are left unloaded on
  // purpose.
  element_ = host::fixture::createElement(98, 1);
  const std::uint8_t* again = store(165, Block("TEXTBLOC"));
  // The same keyword that worked above now answers like an unknown one, although the item exists.
  EXPECT_EQ(walk("TEXTBLOC", again, 4, {}, "LNBTXT").status, 1);
}

TEST_F(DescriptionAccess, NodeAttributesAndNamesInDataOrder) {
  Block x("TXCTBLOC");
  // LTYELM decides which part follows in a record: 3 gives record 1 the counted group of REFERGRP,
  // here with two entries, and 4 gives record 2 another one.
  x.set("LNLTAB", 2).set("TXCTTABL(1)", "LTYELM", 3).set("TXCTTABL(1) REFERGRP", "LNBGRP", 2);
  x.set("TXCTTABL(2)", "LTYELM", 4);
  const std::uint8_t* t = store(166, x);
  // Mode 12 lists all attributes below the path in data order. The name handed over does not
  // filter: NOMBID95 is not among the results.
  Walk all = walk("TXCTBLOC", t, 12, {{"TXCTBLOC", 1}}, "NOMBID95", 64);
  std::vector<std::string> names;
  for (std::size_t i = 0; i < all.list.size(); ++i) {
    char name[8];
    std::int32_t type = 0, o = 0, kind = 7, a = 0, b = 0, c = 0;
    // dtarns turns a descriptor back into its name. kind starts at 7 so that the 0 expected next
    // must have been written by the call.
    ASSERT_EQ(dtarns("TXCTBLOC", all.raw.data() + 8 * i, name, &type, &o, &kind, &a, &b, &c, 8, 8), 0);
    EXPECT_EQ(kind, 0);
    // The name field is 8 characters without a terminator; the names expected here are all six
    // long, so six are taken.
    names.emplace_back(name, 6);
  }
  // Five attributes of the block head, then seven of record 1 (four fixed, LNBGRP and one LREELM
  // for each of its two entries), then six of record 2, 18 in all.
  const std::vector<std::string> expected = {"LIBPOS", "LNLTAB", "LULCLR", "LZITAG", "LTEXAS",
                                             "LNOREX", "LTYELM", "LGRAPH", "LACELX", "LNBGRP",
                                             "LREELM", "LREELM", "LNOREX", "LTYELM", "LGRAPH",
                                             "LACELX", "LGRELM", "LREELM"};
  EXPECT_EQ(names, expected);
  // Mode 13: the attributes of one record, the first at the record's first byte.
  Walk rec = walk("TXCTBLOC", t, 13, {{"TXCTBLOC", 1}, {"TXCTTABL", 2}}, "");
  ASSERT_EQ(rec.count, 6);
  // Record 2 starts after the 8 bytes of the head and the 12 of record 1, at byte 20.
  EXPECT_EQ(rec.list.front().second, 8 + 12);
}

TEST_F(DescriptionAccess, ReadsByStoredType) {
  Block v("VALUBLOC");
  // Values are chosen to show the stored width and sign: -3 needs a signed field, 200 would be
  // negative as a signed byte, and 70000 does not fit 16 bits.
  v.set("LNBVAL", 1).set("LNBTOL", 1).set("VALUNUMR(1)", "LVALUE", 12.5).set("VALUNUMR(1)", "LECFOR", 0.25);
  v.set("VALUNUMR(1)", "LNMFOR", -3).set("VALUNUMR(1)", "LTPVAL", 200).set("VALUNUMR(1)", "LNVREL", 70000);
  v.set("TOLRVALU(1)", "LTOLAL", "H7");
  const std::uint8_t* img = store(164, v);
  // Finds the first occurrence of an attribute and reads it. The path starts at the root node,
  // whose name is that of the keyword.
  auto one = [&](const char* path1, const char* name) {
    Walk w = walk("VALUBLOC", img, 4, {{"VALUBLOC", 1}, {path1, 1}}, name, 1);
    EXPECT_EQ(w.count, 1) << name;
    return read("VALUBLOC", img, w.raw.data());
  };
  EXPECT_DOUBLE_EQ(one("VALUNUMR", "LVALUE").real, 12.5);
  EXPECT_EQ(one("VALUNUMR", "LVALUE").type, 8);
  EXPECT_DOUBLE_EQ(one("VALUNUMR", "LECFOR").real, 0.25);
  EXPECT_EQ(one("VALUNUMR", "LNMFOR").intValue, -3);
  EXPECT_EQ(one("VALUNUMR", "LTPVAL").byteValue, 200);
  EXPECT_EQ(one("VALUNUMR", "LTPVAL").intValue, 200);
  EXPECT_EQ(one("VALUNUMR", "LNVREL").intValue, 70000);
  const Read t = one("TOLRVALU", "LTOLAL");
  EXPECT_EQ(t.type, 18);
  // The text comes back filled with blanks to the full 80 characters, whatever its stored length.
  EXPECT_EQ(t.text, std::string("H7") + std::string(78, ' '));
  // The same bytes through the tolerance keyword's descriptors.
  Walk w = walk("TOLRBLOC", img, 4, {{"VALUBLOC", 1}, {"TOLRVALU", 1}}, "LTOLAL", 1);
  // The tolerance keyword describes the same layout, down to the root node VALUBLOC, but a
  // descriptor has to be read with the keyword that produced it.
  EXPECT_EQ(read("TOLRBLOC", img, w.raw.data()).text.substr(0, 2), "H7");
  // A descriptor of another keyword is refused.
  const std::uint8_t* h = store(160, Block("HEADBLOC"));
  Walk hw = walk("HEADBLOC", h, 4, {}, "LNMSTD", 1);
  // The image does belong to VALUBLOC; only the descriptor comes from a HEADBLOC walk, and that
  // alone gives status 6.
  const Read foreign = read("VALUBLOC", img, hw.raw.data());
  EXPECT_EQ(foreign.result, 1);
  EXPECT_EQ(foreign.status, 6);
}

// Reads of an unchanged image may reuse its parse; any change of its bytes,
// made in place by whoever, or of the item that holds it, is seen at once.
TEST_F(DescriptionAccess, ReadsSeeEveryChangeOfTheImage) {
  Block v("VALUBLOC");
  v.set("LNBVAL", 2).set("VALUNUMR(1)", "LNMFOR", 5).set("VALUNUMR(2)", "LNMFOR", 6);
  std::uint8_t* img = store(164, v);
  // Walks and reads afresh at each call. It captures img by reference, so it follows the pointer
  // when the item is rewritten further down.
  auto formats = [&] {
    const Walk w = walk("VALUBLOC", img, 4, {{"VALUBLOC", 1}, {"VALUNUMR", 0}}, "LNMFOR");
    std::vector<std::int32_t> out;
    for (std::int32_t i = 0; i < w.count; ++i) out.push_back(read("VALUBLOC", img, w.raw.data() + 8 * i).intValue);
    return out;
  };
  EXPECT_EQ(formats(), (std::vector<std::int32_t>{5, 6}));
  // The second call on unchanged bytes is the one that may be served from a kept parse; it must
  // give the same answer.
  EXPECT_EQ(formats(), (std::vector<std::int32_t>{5, 6}));
  const Walk second = walk("VALUBLOC", img, 4, {{"VALUBLOC", 1}, {"VALUNUMR", 2}}, "LNMFOR", 1);
  // The last four bytes of the descriptor are the offset of LNMFOR in record 2, so the image is
  // changed directly, without any call that could announce it.
  kor::put<std::int16_t>(img, kor::get<std::int32_t>(second.raw.data(), 4), 9);  // in place
  EXPECT_EQ(formats(), (std::vector<std::int32_t>{5, 9}));
  kor::put<std::int16_t>(img, 2, 1);  // one record fewer
  // The bytes of record 2 are still in the item, but the count at byte 2 no longer covers them, so
  // they are not listed.
  EXPECT_EQ(formats(), (std::vector<std::int32_t>{5}));
  // The item rewritten where it lies with other bytes.
  Block w("VALUBLOC");
  w.set("LNBVAL", 3).set("VALUNUMR(3)", "LNMFOR", 7);
  const auto bytes = w.bytes();
  // moddes takes the length in 8-byte words, so the bytes are rounded up: 9 bytes would give 2
  // words.
  const std::int32_t code = 164, words = static_cast<std::int32_t>((bytes.size() + 7) / 8);
  const std::uint8_t flag = 0;
  std::int32_t address = 0, status = 0;
  ASSERT_EQ(moddes(&element_, &code, &words, bytes.data(), &flag, &address, &status), 0);
  img = itemData(164);
  // Records 1 and 2 were made by the count alone and hold zeros, which tells the new bytes from
  // the old 5 and 9.
  EXPECT_EQ(formats(), (std::vector<std::int32_t>{0, 0, 7}));
  // A reset forgets every kept parse with the descriptions themselves.
  host::fixture::reset();
  const Walk gone = walk("VALUBLOC", img, 4, {{"VALUBLOC", 1}, {"VALUNUMR", 0}}, "LNMFOR");
  // img still points into the data area, so the refusal comes from the descriptions being gone,
  // not from the address.
  EXPECT_NE(gone.result, 0);
}

TEST_F(DescriptionAccess, VariableAndLongTexts) {
  const std::string longText(100, 'Q');
  Block b("TEXTBLOC");
  // One text fits the 80 characters of a direct answer and one does not; the two take different
  // ways out of dtalco.
  b.set("LNBTXT", 2).set("TEXTCHNE(1)", "LIBTXT", "HELLO").set("TEXTCHNE(2)", "LIBTXT", longText);
  const std::uint8_t* img = store(165, b);
  Walk w = walk("TEXTBLOC", img, 4, {{"TEXTBLOC", 1}, {"TEXTCHNE", 0}}, "LIBTXT");
  ASSERT_EQ(w.count, 2);
  char name[8];
  std::int32_t type = 9, o, k, a, bb, c;
  dtarns("TEXTBLOC", w.raw.data(), name, &type, &o, &k, &a, &bb, &c, 8, 8);
  // A text of variable length reports type 0 in dtarns, which sees no image; only the read, which
  // does, can answer the length.
  EXPECT_EQ(type, 0);
  const Read shortText = read("TEXTBLOC", img, w.raw.data());
  // For variable texts the type is minus the number of characters: -5 for HELLO, -100 for the long
  // one below.
  EXPECT_EQ(shortText.type, -5);
  EXPECT_EQ(shortText.text.substr(0, 6), "HELLO ");
  EXPECT_EQ(shortText.handle, 0);
  // Longer than 80 characters: the whole text in an area given back with dtadetes.
  std::int32_t mode = 2, handle = 0, status = 0, t = 0, i = 0;
  std::int64_t position = 0;
  std::uint8_t by = 0;
  double r = 0;
  char text[80];
  char base[1];
  // Called directly and not through read(), because position is counted from base, and base has to
  // be still there when the text is fetched.
  ASSERT_EQ(dtalco("TEXTBLOC", img, w.raw.data() + 8, &mode, &t, "LIBTXT  ", &by, &i, &r, text, base, &handle,
                   &position, &status, 8, 8, 80, 1),
            0);
  EXPECT_EQ(t, -100);
  // The answer field still gets the first 80 characters, next to the full text in the area.
  EXPECT_EQ(std::string(text, 80), std::string(80, 'Q'));
  ASSERT_NE(handle, 0);
  // position counts from 1, hence the minus 1 to reach the first character.
  EXPECT_EQ(std::string(base + position - 1, 100), longText);
  EXPECT_EQ(host::fixture::liveWorkAreas(), 1u);
  // Without this the area would still be live in TearDown.
  dtadetes(&handle);
}

// dtamod with one value per descriptor of the list.
struct Store {
  // resized is 1 when a rebuilt image was made. It then lies in the area of handle and has size
  // bytes; the image passed in stays as it was.
  std::int32_t result = 0, status = 0, resized = 0, handle = 0, size = 0;
  // Distance from the old image to the new one in 8-byte words, so the new one starts at image + 8
  // * offset in bytes; 0 after a write in place.
  std::int64_t offset = 0;
};
// Writes words[i] to descriptor i, one 64-bit word per value. A staged count of 0 or more replaces
// the real number of words, so that a test can claim fewer values than descriptors.
Store modify(const char* keyword, void* image, const std::vector<std::uint8_t>& descriptors,
             std::vector<std::uint64_t> words, std::int32_t staged = -1) {
  Store s;
  std::int32_t n = static_cast<std::int32_t>(descriptors.size() / 8);
  std::int32_t count = staged < 0 ? static_cast<std::int32_t>(words.size()) : staged;
  std::int32_t o1, o2;
  s.result = dtamod(pad8(keyword).c_str(), image, descriptors.data(), words.data(), &count, &s.resized, &n, &n,
                    &s.status, &o1, &o2, &s.handle, &s.offset, &s.size, 8);
  return s;
}
// Copies the first n descriptors, 8 bytes each. The walk must have been given a capacity of at
// least n, since raw is not longer than that.
std::vector<std::uint8_t> first(const Walk& w, std::size_t n = 1) {
  return {w.raw.begin(), w.raw.begin() + 8 * static_cast<std::ptrdiff_t>(n)};
}

TEST_F(DescriptionAccess, WriteInPlaceWhenTheLayoutStays) {
  std::uint8_t* img = store(160, Block("HEADBLOC").set("LTYPLM", 3));
  const Walk w = walk("HEADBLOC", img, 4, {{"HEADBLOC", 1}}, "LNMSTD", 1);
  const Store s = modify("HEADBLOC", img, first(w), {7});
  EXPECT_EQ(s.result, 0);
  EXPECT_EQ(s.resized, 0);
  EXPECT_EQ(s.handle, 0);
  EXPECT_EQ(s.offset, 0);
  // The size is answered for a write in place too, and it is the unchanged 24 bytes.
  EXPECT_EQ(s.size, 24);
  EXPECT_EQ(kor::get<std::int16_t>(img, 0), 7);
  // The pair of LMOFUN in one call.
  const Walk f = walk("HEADBLOC", img, 4, {{"HEADBLOC", 1}, {"FUNSHAP", 0}}, "LMOFUN");
  // Two descriptors and two words go in together; the values land in the neighbouring bytes 22 and
  // 23.
  ASSERT_EQ(modify("HEADBLOC", img, first(f, 2), {5, 6}).result, 0);
  EXPECT_EQ(img[22], 5);
  EXPECT_EQ(img[23], 6);
  // Staging too short and a stale descriptor change nothing.
  EXPECT_EQ(modify("HEADBLOC", img, first(f, 2), {9, 9}, 1).result, 2);
  std::vector<std::uint8_t> stale = first(w);
  // Replaces the offset 0 of LNMSTD by 1, where that attribute does not start, as if the layout
  // had moved since the walk. It is refused with status 6.
  kor::put<std::int32_t>(stale.data(), 4, 1);
  const Store bad = modify("HEADBLOC", img, stale, {9});
  EXPECT_EQ(bad.result, 1);
  EXPECT_EQ(bad.status, 6);
  // Still the values of the last good writes, so neither refused call stored a part of its data.
  EXPECT_EQ(img[22], 5);
  EXPECT_EQ(kor::get<std::int16_t>(img, 0), 7);
}

// Applies a resized image as the caller does: store it back, give the area back.
void storeBack(std::int32_t element, std::int32_t code, std::uint8_t* image, const Store& s) {
  // Bytes rounded up to words, for a size of at least 1: 136 bytes give 17 words, 80 give 10.
  std::int32_t length = (s.size - 1) / 8 + 1;
  std::int32_t address = 0, status = 0;
  std::uint8_t flag = 255;
  // The cast to 64-bit words comes before the addition, because offset counts words, not bytes.
  auto* data = reinterpret_cast<std::uint64_t*>(image) + s.offset;
  ASSERT_EQ(moddes(&element, &code, &length, data, &flag, &address, &status), 0);
  // The area holds the data that moddes reads, so it is given back only afterwards. The copy is
  // needed because s is const and dtadetes takes an address.
  std::int32_t h = s.handle;
  dtadetes(&h);
}

TEST_F(DescriptionAccess, CountsRaisedAndLoweredRestructure) {
  Block b("TEXTBLOC");
  b.set("LNBTXT", 1).set("LNBFIC", 1).set("TEXTCHNE(1)", "LIBTXT", "ABCDE").set("TEXTCHNE(1)", "LNCTXT", 5);
  b.set("TXTMEM(1)", "LFIMEM", "MEMBER1");
  std::uint8_t* img = store(165, b);
  // 16 bytes of head, 36 of text record 1 (28 fixed and ABCDE padded to 8) and 28 of the member
  // record. Copied now to compare with later.
  const std::vector<std::uint8_t> before(img, img + 16 + 36 + 28);
  const Walk count = walk("TEXTBLOC", img, 4, {{"TEXTBLOC", 1}}, "LNBTXT", 1);
  const Store up = modify("TEXTBLOC", img, first(count), {3});
  ASSERT_EQ(up.result, 0);
  EXPECT_EQ(up.resized, 1);
  ASSERT_NE(up.handle, 0);
  // Two text records without characters add 28 bytes each: 80 becomes 136.
  EXPECT_EQ(up.size, 16 + 36 + 28 + 28 + 28);
  // The old image is untouched; the new one keeps record 1, adds two zero
  // records and moves the member record after them.
  EXPECT_EQ(std::vector<std::uint8_t>(img, img + before.size()), before);
  const std::uint8_t* moved = img + 8 * up.offset;
  EXPECT_EQ(kor::get<std::int16_t>(moved, 2), 3);
  EXPECT_EQ(std::memcmp(moved + 16, before.data() + 16, 36), 0);
  for (int i = 16 + 36; i < 16 + 36 + 56; ++i) ASSERT_EQ(moved[i], 0) << i;
  // The member record moved from byte 52 to 108, behind the 56 bytes of new records.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(moved) + 108, 8), "MEMBER1 ");
  storeBack(element_, 165, img, up);
  // The item has been rewritten with another length, so its address is taken again before the next
  // walk.
  img = itemData(165);
  const Walk texts = walk("TEXTBLOC", img, 4, {{"TEXTBLOC", 1}, {"TEXTCHNE", 0}}, "LNCTXT");
  EXPECT_EQ(texts.count, 3);
  // Lowering to 1 drops the trailing records.
  const Walk c2 = walk("TEXTBLOC", img, 4, {{"TEXTBLOC", 1}}, "LNBTXT", 1);
  const Store down = modify("TEXTBLOC", img, first(c2), {1});
  ASSERT_EQ(down.resized, 1);
  EXPECT_EQ(down.size, 16 + 36 + 28);
  // Lowering the count gives exactly the bytes from before it was raised, with the member record
  // moved back up.
  EXPECT_EQ(std::memcmp(img + 8 * down.offset, before.data(), before.size()), 0);
  storeBack(element_, 165, img, down);
}

TEST_F(DescriptionAccess, VariableTextLengthKeepsThePadding) {
  Block b("TEXTBLOC");
  b.set("LNBTXT", 2).set("TEXTCHNE(1)", "LSENEC", 11).set("TEXTCHNE(1)", "LIBTXT", "ABCDE");
  b.set("TEXTCHNE(1) TEXTSLSP", "LZSLAT", 1.5).set("TEXTCHNE(2)", "LNCTXT", 9);
  std::uint8_t* img = store(165, b);
  const Walk len = walk("TEXTBLOC", img, 4, {{"TEXTBLOC", 1}, {"TEXTCHNE", 1}}, "LIBNCA", 1);
  // A record is 28 fixed bytes, the text padded to a multiple of 4 and 8 of slope part: 7 and 8
  // characters give 28 + 8 + 8 = 44, 9 give 48, 1 gives 40.
  for (auto [chars, record] : {std::pair{7, 44}, std::pair{8, 44}, std::pair{9, 48}, std::pair{1, 40}}) {
    SCOPED_TRACE(chars);
    const Store s = modify("TEXTBLOC", img, first(len), {static_cast<std::uint64_t>(chars)});
    ASSERT_EQ(s.result, 0);
    // Even 5 to 7 characters, where the record stays at 44 bytes, is answered as a rebuilt image.
    // None is stored back, so each round starts again from ABCDE.
    ASSERT_EQ(s.resized, 1);
    const std::uint8_t* m = img + 8 * s.offset;
    EXPECT_EQ(s.size, 16 + record + 28);
    // The text keeps its first characters, added ones are 0, the slope part
    // and the next record follow the padded text.
    EXPECT_EQ(std::memcmp(m + 16 + 28, "ABCDE", std::min(chars, 5)), 0);
    if (chars > 5) {
      EXPECT_EQ(m[16 + 28 + 5], 0);
    }
    // The slope part takes the last 8 bytes of the record, so it has to move with the padding.
    EXPECT_FLOAT_EQ(kor::get<float>(m, 16 + record - 8), 1.5f);
    EXPECT_EQ(kor::get<std::int16_t>(m, 16 + record + 8), 9);
    std::int32_t h = s.handle;
    dtadetes(&h);
  }
}

TEST_F(DescriptionAccess, SelectorsAndFlagsAddParts) {
  std::uint8_t* img = store(166, Block("TXCTBLOC").set("LNLTAB", 2).set("TXCTTABL(2)", "LNOREX", 3));
  const Walk graph = walk("TXCTBLOC", img, 4, {{"TXCTBLOC", 1}, {"TXCTTABL", 1}}, "LGRAPH", 1);
  const Store s = modify("TXCTBLOC", img, first(graph), {0x80});
  ASSERT_EQ(s.resized, 1);
  EXPECT_EQ(s.size, 8 + 8 + 4 + 16);  // record 1 gains a frame of 4 bytes
  const std::uint8_t* m = img + 8 * s.offset;
  // LGRAPH is byte 3 of its record, and record 1 starts at byte 8.
  EXPECT_EQ(m[11], 0x80);
  // Record 2 now starts at 8 + 8 + 4 = 20, and its LNOREX of 3 came along unchanged.
  EXPECT_EQ(kor::get<std::int16_t>(m, 8 + 12), 3);
  std::int32_t h = s.handle;
  dtadetes(&h);
  // A kind outside the format is refused and changes nothing.
  std::uint8_t* r = store(162, Block("REPRBLOC").set("LNBPOL", 1));
  const Walk kind = walk("REPRBLOC", r, 4, {{"REPRBLOC", 1}, {"REPRPLOG", 1}}, "LNTYPO", 1);
  const Store bad = modify("REPRBLOC", r, first(kind), {9});
  EXPECT_EQ(bad.result, 1);
  EXPECT_EQ(bad.status, 10);
  // Byte 8 is the first of the record after the head, where the refused 9 would have gone.
  EXPECT_EQ(r[8], 0);
}

TEST_F(DescriptionAccess, FamilyCounterRaisedInsertsAnEntry) {
  Block d("DESCRIPT");
  // Both counters are set first, so that the entries named after them exist.
  d.set("NBFRAM", 1).set("NBTOLR", 1).set("FRAMEDES(1) FRMHEADR", "ENMENC", "FRAME-ONE");
  d.set("TOLERDES(1) TOLRHEAD", "TNMTOL", "TOL-ONE");
  std::uint8_t* img = store(282, d);
  const Walk n = walk("DESCRIPT", img, 4, {}, "NBFRAM", 1);
  ASSERT_EQ(n.count, 1);
  const Store s = modify("DESCRIPT", img, first(n), {2});
  ASSERT_EQ(s.resized, 1);
  // A head of 48 bytes, two frames of 64 and one tolerance entry of 312. The frame is inserted at
  // the end of its own family, in front of the tolerance.
  EXPECT_EQ(s.size, 48 + 2 * 64 + 312);
  std::uint8_t* m = img + 8 * s.offset;
  EXPECT_EQ(std::string(reinterpret_cast<char*>(m) + 48, 9), "FRAME-ONE");
  for (int i = 48 + 64; i < 48 + 128; ++i) ASSERT_EQ(m[i], 0);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(m) + 48 + 128, 7), "TOL-ONE");
  // The new entry's name is found at entry 2, header 1.
  const Walk name = walk("DESCRIPT", m, 4, {{"FRAMEDES", 2}, {"FRMHEADR", 1}}, "ENMENC", 1);
  ASSERT_EQ(name.count, 1);
  // The walk runs on the rebuilt image in the work area, before anything is stored. The path
  // starts at FRAMEDES, with no root node above it, and the offset is 112.
  EXPECT_EQ(name.list.front().second, 48 + 64);
  std::int32_t h = s.handle;
  dtadetes(&h);
}

TEST_F(DescriptionAccess, EmptyImages) {
  // Size in bytes of an image with all counts 0, which is the fixed head alone: 16 for TEXTBLOC
  // and 48 for DESCRIPT, as in the sums of the tests above.
  const std::vector<std::pair<const char*, std::int32_t>> sizes = {
      {"HEADBLOC", 24}, {"OVERBLOC", 8}, {"REPRBLOC", 8}, {"GRPHBLOC", 60}, {"VALUBLOC", 8},
      {"TOLRBLOC", 8}, {"TEXTBLOC", 16}, {"TXCTBLOC", 8}, {"MODLBLOC", 10}, {"DESCRIPT", 48}};
  for (const auto& [keyword, size] : sizes) {
    SCOPED_TRACE(keyword);
    std::int32_t handle = 0, got = 0, status = 0;
    std::int64_t index = 0;
    ASSERT_EQ(dtactb(keyword, syrcom::data, &handle, &index, &got, &status, 8), 0);
    EXPECT_EQ(got, size);
    // index counts 8-byte words from 1 relative to the base handed in, so the first word has index
    // 1 and byte offset 0.
    const std::uint8_t* image = syrcom::dataBytes() + 8 * (index - 1);
    const std::uint8_t version = std::string(keyword) == "GRPHBLOC" ? 0 : 0;
    EXPECT_EQ(image[0], version);
    // The image walks as its keyword: every count 0.
    EXPECT_EQ(walk(keyword, image, 12, {}, "").status, 0);
    dtadetes(&handle);
  }
  std::int32_t handle = 0, got = 0, status = 0;
  std::int64_t index = 0;
  // A keyword without a description gets status 1, as in a walk. Nothing is given back here, and
  // TearDown confirms that no area was made.
  EXPECT_EQ(dtactb("CURSTATE", syrcom::data, &handle, &index, &got, &status, 8), 1);
  EXPECT_EQ(status, 1);
}

TEST_F(DescriptionAccess, RemovingAnOccurrenceLowersItsCount) {
  Block b("VALUBLOC");
  b.set("LNBVAL", 3);
  // The values 10, 20 and 30 show which records are left after the removal.
  for (int k = 1; k <= 3; ++k) b.set("VALUNUMR(" + std::to_string(k) + ")", "LVALUE", 10.0 * k);
  b.set("VALUNUMR(2)", "LZKAKE", 1).set("LNBTOL", 1).set("TOLRVALU(1)", "LNMVAL", 3);
  std::uint8_t* img = store(164, b);
  // Mode 13 lists the record's own attributes, the first at its first byte. That offset is how
  // dtarmo is told where the occurrence lies.
  const Walk occ = walk("VALUBLOC", img, 13, {{"VALUBLOC", 1}, {"VALUNUMR", 2}}, "");
  ASSERT_GT(occ.count, 0);
  std::int32_t first = occ.list.front().second, index = 2, further = 0, handle = 0, size = 0, status = 0;
  std::int64_t offset = 0;
  ASSERT_EQ(dtarmo("VALUBLOC", img, &further, &first, &index, "VALUNUMR", &offset, &handle, &size, &status, 8, 8), 0);
  // Head 8, two value records of 32 and the tolerance record of 16 make 88 bytes.
  EXPECT_EQ(size, 8 + 32 + 32 + 16);
  const std::uint8_t* m = img + 8 * offset;
  EXPECT_EQ(kor::get<std::int16_t>(m, 2), 2);
  EXPECT_DOUBLE_EQ(kor::get<double>(m, 8), 10.0);
  // Record 3 has closed up to byte 40, where the second record lies.
  EXPECT_DOUBLE_EQ(kor::get<double>(m, 40), 30.0);
  // LNMVAL in the tolerance record, now at byte 72, keeps its 3 although two values are left:
  // removal moves records but does not renumber what refers to them.
  EXPECT_EQ(kor::get<std::int16_t>(m, 72 + 2), 3);
  dtadetes(&handle);
  // A node that no count counts, and an occurrence that is not there.
  const Walk root = walk("VALUBLOC", img, 13, {{"VALUBLOC", 1}}, "");
  // img still holds all three records, since the removal built a new image. The root node exists
  // once by definition, so there is no count to lower: status 11.
  first = root.list.front().second;
  EXPECT_EQ(dtarmo("VALUBLOC", img, &further, &first, &index, "VALUBLOC", &offset, &handle, &size, &status, 8, 8), 1);
  EXPECT_EQ(status, 11);
  // No VALUNUMR record starts at byte 3, which gives status 12.
  first = 3;
  EXPECT_EQ(dtarmo("VALUBLOC", img, &further, &first, &index, "VALUNUMR", &offset, &handle, &size, &status, 8, 8), 1);
  EXPECT_EQ(status, 12);
}

TEST_F(DescriptionAccess, MalformedImagesAreRefused) {
  struct Case {
    const char* title;
    const char* keyword;
    std::int32_t code;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<std::uint8_t> manyTexts(16, 0);
  kor::put<std::int16_t>(manyTexts.data(), 2, 100);  // 100 text records in 16 bytes
  std::vector<std::uint8_t> longText = Block("TEXTBLOC").set("LNBTXT", 1).bytes();
  // Bytes 26 and 27 of a text record hold the length of its text; the first record starts at 16.
  kor::put<std::int16_t>(longText.data(), 16 + 26, 30000);  // a text longer than its item
  std::vector<std::uint8_t> negative(16, 0);
  kor::put<std::int16_t>(negative.data(), 2, -1);
  std::vector<std::uint8_t> badKind = Block("REPRBLOC").set("LNBPOL", 1).bytes();
  badKind[8] = 7;  // logical position kind outside 1..4
  const std::vector<Case> cases = {
      {"count beyond the item", "TEXTBLOC", 165, manyTexts},
      {"text beyond the item", "TEXTBLOC", 165, longText},
      {"negative count", "TEXTBLOC", 165, negative},
      {"unknown kind", "REPRBLOC", 162, badKind},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // The bytes go in as they are, since the builder checks an image it is given and throws on one
    // that is cut short.
    host::fixture::putItem(element_, c.code, c.bytes.data(), c.bytes.size());
    std::uint8_t* img = itemData(c.code);
    const Walk w = walk(c.keyword, img, 12, {}, "");
    EXPECT_EQ(w.result, 2);
    EXPECT_EQ(w.status, 5);
    const std::vector<std::uint8_t> d(8, 0);
    // The write meets the same status 5 as the walk, so an image is checked against its item
    // before a value is stored.
    EXPECT_EQ(modify(c.keyword, img, d, {0}).status, 5);
  }
}

TEST_F(DescriptionAccess, EntryCheckOfTheDictionary) {
  // 64 bytes is the size of one frame entry. Blanks are accepted as content; the refusals below
  // come from the length and the node name.
  std::vector<std::uint8_t> entry(64, ' ');
  std::int32_t length = 64, status = 0;
  char parameter[8];
  EXPECT_EQ(dtavrp("DESCRIPT", "FRAMEDES", entry.data(), &length, &status, parameter, 8, 8, 8), 0);
  length = 40;
  EXPECT_EQ(dtavrp("DESCRIPT", "FRAMEDES", entry.data(), &length, &status, parameter, 8, 8, 8), 1);
  EXPECT_EQ(status, 2);
  length = 64;
  // FRMHEADR is a part inside an entry and not an entry itself, so it is refused with 1 even with
  // a fitting length.
  EXPECT_EQ(dtavrp("DESCRIPT", "FRMHEADR", entry.data(), &length, &status, parameter, 8, 8, 8), 1);
  EXPECT_EQ(status, 1);
}

}  // namespace

// Has the fixture refuse chosen services and checks that the image keeps its bytes each time and
// that no work area is left over.
TEST_F(DescriptionAccess, InjectedRefusalsChangeNothing) {
  host::fixture::putBlock(element_, Block("HEADBLOC").set("LTYPLM", 3).set("LNMSTD", 4));
  std::uint8_t* img = itemData(160);
  host::fixture::refuse("dtatrv");
  const Walk refused = walk("HEADBLOC", img, 4, {}, "LNMSTD", 1);
  EXPECT_EQ(refused.result, 2);
  EXPECT_EQ(refused.status, 13);
  host::fixture::refuse("dtatrv flag");
  const Walk flagged = walk("HEADBLOC", img, 4, {}, "LNMSTD", 1);
  // The earlier refusal no longer acts, and a raised flag is no failure: the walk answers 0 and
  // its descriptors are used for the next call.
  EXPECT_EQ(flagged.result, 0);
  EXPECT_EQ(flagged.flag, 1);
  host::fixture::refuse("dtamod");
  const Store s = modify("HEADBLOC", img, first(flagged), {9});
  EXPECT_EQ(s.result, 1);
  EXPECT_EQ(s.status, 13);
  EXPECT_EQ(kor::get<std::int16_t>(img, 0), 4);
  host::fixture::refuse("dtactb");
  std::int32_t handle = 0, size = 0, status = 0;
  std::int64_t index = 0;
  EXPECT_EQ(dtactb("HEADBLOC", syrcom::data, &handle, &index, &size, &status, 8), 1);
  // With no area made there is no handle, and nothing to give back.
  EXPECT_EQ(handle, 0);
  // No work area for a rebuilt image: refused, the image kept.
  const Walk type = walk("HEADBLOC", img, 4, {}, "LTYPLM", 1);
  // LTYPLM changes the layout, so writing it needs an area for the rebuilt image, unlike LNMSTD,
  // which is written in place. Refusing the area therefore reaches only this kind of write.
  host::fixture::refuse("altes");
  const Store noArea = modify("HEADBLOC", img, first(type), {11});
  EXPECT_EQ(noArea.result, 1);
  EXPECT_EQ(noArea.status, 9);
  // LTYPLM at byte 4 still has the 3 it was built with.
  EXPECT_EQ(img[4], 3);
}

// A plain test without the fixture class: the builder works here without SetUp having loaded the
// descriptions.
TEST(BlockBuilder, ReadsBackAnImageAndRefusesMisuse) {
  Block b("TXCTBLOC");
  b.set("LNLTAB", 1).set("TXCTTABL(1)", "LTYELM", 8).set("TXCTTABL(1) REFERGRP", "LNBGRP", 2);
  b.set("TXCTTABL(1) REFERGRP TXCTGROU(2)", "LREELM", 77);
  const auto bytes = b.bytes();
  const Block again("TXCTBLOC", bytes);
  // Parsing an image and writing it out again must give the same bytes, or tests that compare
  // whole images would prove nothing.
  EXPECT_EQ(again.bytes(), bytes);
  EXPECT_EQ(kor::get<std::int16_t>(bytes.data(), again.offsetOf("TXCTTABL(1) REFERGRP TXCTGROU(2)", "LREELM")), 77);
  EXPECT_EQ(b.words().size(), (bytes.size() + 7) / 8);
  EXPECT_THROW(Block("NOSUCHKW"), std::invalid_argument);
  EXPECT_THROW(Block("TXCTBLOC").set("TXCTTABL(1)", "LTYELM", 1), std::invalid_argument);  // no record
  EXPECT_THROW(Block("TXCTBLOC").set("LNOSUCH", 1), std::invalid_argument);
  EXPECT_THROW(Block("TXCTBLOC").set("LNLTAB", "TEXT"), std::invalid_argument);
  // The head of 8 bytes is whole and claims one record, but only 2 bytes of it follow.
  std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + 10);
  EXPECT_THROW(Block("TXCTBLOC", cut), std::invalid_argument);
}

TEST_F(DescriptionAccess, AnAreaOutsideDataIsNeverReadPastItsEnd) {
  // An empty image in a heap area of its exact size; its count then claims
  // more records than the area holds.
  std::uint64_t base[1] = {0};
  std::int32_t handle = 0, size = 0, status = 0;
  std::int64_t index = 0;
  ASSERT_EQ(dtactb("TEXTBLOC", base, &handle, &index, &size, &status, 8), 0);
  // The area lies outside the model's data, so it is reached from base, again by a word index from
  // 1.
  auto* image = reinterpret_cast<std::uint8_t*>(base + (index - 1));
  EXPECT_EQ(walk("TEXTBLOC", image, 12, {}, "").status, 0);
  // LNBTXT lies at byte 2. Five records of at least 28 bytes cannot fit in an area of 16, and the
  // walk must find this without touching them.
  kor::put<std::int16_t>(image, 2, 5);
  const Walk w = walk("TEXTBLOC", image, 12, {}, "");
  EXPECT_EQ(w.result, 2);
  EXPECT_EQ(w.status, 5);
  dtadetes(&handle);
}

TEST_F(DescriptionAccess, ListingOfAnItem) {
  host::fixture::putBlock(element_, Block("VALUBLOC").set("LNBVAL", 1).set("VALUNUMR(1)", "LVALUE", 2.5));
  std::int32_t unit = 1;
  // The listing goes to standard output for this unit, so the capture has to start before the
  // call.
  testing::internal::CaptureStdout();
  EXPECT_EQ(dtadmp(&unit, "VALUBLOC", itemData(164), 8), 0);
  const std::string out = testing::internal::GetCapturedStdout();
  // A line gives the name, the byte offset and the value: LNBVAL at byte 2, and LVALUE at byte 8,
  // the start of the first record.
  EXPECT_NE(out.find("LNBVAL        2 = 1"), std::string::npos) << out;
  EXPECT_NE(out.find("LVALUE        8 = 2.5"), std::string::npos) << out;
}

// A description with a counted attribute, as a host description may have.
constexpr modacc::Item kCountedItems[] = {
    modacc::node("CNTBLOC"),
      modacc::countOfFollowing("LNBREF"),
      modacc::counted("REFS", "LNBREF"),
        modacc::attr("LREFER", modacc::T2),
      modacc::end(),
      modacc::attr("LAFTER", modacc::T1),
    modacc::end(),
};
// Nesting is given by order: REFS reaches to the first end and repeats as often as LNBREF says,
// and LAFTER follows the last repetition.
constexpr modacc::KeywordDescription kCounted = {"CNTBLOC", "TESTDESC", kCountedItems};

TEST_F(DescriptionAccess, CountedAttributeReportsKindFlagOne) {
  ASSERT_NE(modacc::addDescription(kCounted), nullptr);
  EXPECT_EQ(modacc::addDescription(kCounted), nullptr);  // already served
  const Block b = Block("CNTBLOC").set("LNBREF", 2).set("REFS(2)", "LREFER", 5).set("LAFTER", 9);
  host::fixture::putItem(element_, 170, b.bytes().data(), b.bytes().size());
  const Walk w = walk("CNTBLOC", itemData(170), 12, {{"CNTBLOC", 1}}, "");
  // LNBREF, one LREFER for each of the two REFS and LAFTER make four.
  ASSERT_EQ(w.count, 4);
  std::vector<std::int32_t> kinds;
  for (std::int32_t i = 0; i < w.count; ++i) {
    char name[8];
    std::int32_t type = 0, o = 0, kind = 0, a = 0, c = 0, d = 0;
    dtarns("CNTBLOC ", w.raw.data() + 8 * i, name, &type, &o, &kind, &a, &c, &d, 8, 8);
    kinds.push_back(kind);
  }
  // Only the attribute that counts others, LNBREF, reports kind 1; the counted LREFER values and
  // LAFTER report 0.
  EXPECT_EQ(kinds, (std::vector<std::int32_t>{1, 0, 0, 0}));
  EXPECT_EQ(read("CNTBLOC", itemData(170), w.raw.data()).intValue, 2);
}
