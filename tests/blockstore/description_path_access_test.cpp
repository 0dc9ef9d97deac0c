/*
 * Checks reading and writing of attribute values that are addressed by a path of node names,
 * through the entries tctrpe and tctrpk for reads and tctmpe and tctmpk for writes. A test builds
 * a block, hangs it on a new element with annotationWith under an item number such as 162 or 165,
 * then calls readPath or writePath, which return the outputs of the entry as one struct. Writes
 * are confirmed by reading the values back or by comparing the item's bytes. The fixture holds
 * state that outlives a single call: the elements, the call counts, the batch switch, the pending
 * refusals and the number of live work areas.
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
#include "host/syrcom.h"

namespace {

namespace fx = host::fixture;

// Both classes add nothing to their base; they only give the read tests and the write tests
// separate suite names.
class DescriptionPathRead : public kor::test::LeakCheckedTest {};
class DescriptionPathWrite : public kor::test::LeakCheckedTest {};
using fx::FieldValue;

using kor::test::annotationWith;

// A path of node names with one index per level.
struct PathArg {
  // Names stand back to back in fields of eight characters without separators, so {REPRBLOC, 1},
  // {REPRPGEO, 1} becomes "REPRBLOCREPRPGEO".
  std::string nodes;
  // Element 0 is the number of levels and the indices follow it, so two levels with index 1 give
  // {2, 1, 1}.
  std::vector<std::int16_t> path;
  PathArg(std::initializer_list<std::pair<const char*, int>> levels) {
    path.push_back(static_cast<std::int16_t>(levels.size()));
    for (const auto& [node, index] : levels) {
      std::string n(node);
      // Pads short names with blanks and would cut longer ones, which keeps the fields aligned at
      // multiples of eight.
      n.resize(8, ' ');
      nodes += n;
      path.push_back(static_cast<std::int16_t>(index));
    }
    // With no levels the count stays 0, but the entry still gets a readable field of eight
    // characters.
    if (nodes.empty()) nodes = "        ";
  }
};

struct ReadOut {
  // Both statuses start at -1, so a test that expects 0 also proves that the entry stored a
  // status. The fields type and nb carry the request in and the answer out.
  std::int32_t result, status = -1, status2 = -1, type, nb;
  std::vector<unsigned char> buf;
};

// Type selects the form of the values in the buffer: these tests use 2 and 4 for integers of that
// many bytes, 8 for a double, 0 for text of variable length and 26 for text of 16 characters. An
// nb of 0 asks for the occurrences without naming a number.
ReadOut readPath(std::int32_t element, const char* keyword, const PathArg& p, const char* name,
                 std::int32_t type, std::int32_t nb, std::int32_t size = 512, bool fullName = false) {
  ReadOut r;
  r.type = type;
  r.nb = nb;
  // The buffer is eight bytes longer than the size passed on and filled with 0xEE, so a test can
  // see where the entry stopped writing.
  r.buf.assign(static_cast<std::size_t>(size) + 8, 0xEE);
  auto entry = fullName ? tctrpk : tctrpe;
  // Arguments go by address, and the three trailing numbers are the lengths of keyword, node field
  // and name. The keyword length is fixed at 8, so callers must pass keywords of eight characters;
  // the name may have any length.
  r.result = entry(&element, keyword, p.nodes.data(), p.path.data(), name, &r.type, r.buf.data(),
                   &size, &r.nb, &r.status, &r.status2, 8, 8, std::strlen(name));
  return r;
}

struct WriteOut {
  std::int32_t result, status = -1, status2 = -1, resized = -1;
};

// Here type is a 16-bit integer while readPath uses 32 bits. It is passed by address, so the width
// has to match what the entry expects.
WriteOut writePath(std::int32_t element, const char* keyword, const PathArg& p, const char* name,
                   std::int16_t type, const void* buf, std::int32_t nb, bool fullName = false) {
  WriteOut w;
  auto entry = fullName ? tctmpk : tctmpe;
  w.result = entry(&element, keyword, p.nodes.data(), p.path.data(), name, &type, buf, &nb,
                   &w.resized, &w.status, &w.status2, 8, 8, std::strlen(name));
  return w;
}

// One geometric record with `n` application values 10, 20, 30, ...
fx::Block withInfos(int n) {
  fx::Block b("REPRBLOC");
  b.set("LNBPOP", 1).set("REPRPGEO(1)", "LNBINF", n);
  for (int i = 1; i <= n; ++i)
    b.set("REPRPGEO(1) INFAPPLI(" + std::to_string(i) + ")", "LINFOS", 10 * i);
  return b;
}

// The path stops at REPRPGEO although LINFOS is set one level lower, in INFAPPLI. The entries find
// the attribute below the last node named and step through its occurrences.
const PathArg kInfos{{"REPRBLOC", 1}, {"REPRPGEO", 1}};

TEST_F(DescriptionPathRead, OccurrenceCountsAndBufferBound) {
  const std::int32_t three = annotationWith(162, withInfos(3));
  const std::int32_t two = annotationWith(162, withInfos(2));
  {
    SCOPED_TRACE("NB 0 reads all");
    const ReadOut r = readPath(three, "REPRBLOC", kInfos, "LINFOS", 4, 0);
    ASSERT_EQ(r.result, 0);
    EXPECT_EQ(r.nb, 3);
    EXPECT_EQ(kor::get<std::int32_t>(r.buf.data(), 0), 10);
    EXPECT_EQ(kor::get<std::int32_t>(r.buf.data(), 8), 30);
    // Three values of four bytes fill bytes 0 to 11, so byte 12 must still hold the filler.
    EXPECT_EQ(r.buf[12], 0xEE);
  }
  {
    SCOPED_TRACE("NB above the occurrences");
    const ReadOut r = readPath(two, "REPRBLOC", kInfos, "LINFOS", 4, 5);
    ASSERT_EQ(r.result, 0);
    // The request for 5 is lowered to the 2 occurrences present, and the buffer stays untouched
    // from byte 8 on.
    EXPECT_EQ(r.nb, 2);
    EXPECT_EQ(kor::get<std::int32_t>(r.buf.data(), 4), 20);
    EXPECT_EQ(r.buf[8], 0xEE);
  }
  {
    SCOPED_TRACE("SIZE too small keeps the first value");
    // Six bytes hold one value of four bytes but not two. The call reports failure, yet the value
    // that fits is delivered and no part of the second is written.
    const ReadOut r = readPath(three, "REPRBLOC", kInfos, "LINFOS", 4, 0, 6);
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.status2, 3);
    EXPECT_EQ(kor::get<std::int32_t>(r.buf.data(), 0), 10);
    EXPECT_EQ(r.buf[4], 0xEE);
  }
  {
    SCOPED_TRACE("narrower type");
    // The stored numbers are converted to the requested width, so the second value now starts at
    // byte 2 and the three together end at byte 6.
    const ReadOut r = readPath(three, "REPRBLOC", kInfos, "LINFOS", 2, 0);
    ASSERT_EQ(r.result, 0);
    EXPECT_EQ(kor::get<std::int16_t>(r.buf.data(), 2), 20);
    EXPECT_EQ(r.buf[6], 0xEE);
  }
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
}

TEST_F(DescriptionPathRead, VariableTextTakesItsLength) {
  fx::Block text("TEXTBLOC");
  text.set("LNBTXT", 1).set("TEXTCHNE(1)", "LIBTXT", "TWELVE CHARS");
  const std::int32_t e = annotationWith(165, text);
  const ReadOut r =
      readPath(e, "TEXTBLOC", PathArg{{"TEXTBLOC", 1}, {"TEXTCHNE", 1}}, "LIBTXT", 0, 1);
  ASSERT_EQ(r.result, 0);
  // A request with type 0 comes back with the negated length of the text, here -12 for twelve
  // characters.
  EXPECT_EQ(r.type, -12);
  EXPECT_EQ(std::string(r.buf.begin(), r.buf.begin() + 12), "TWELVE CHARS");
  EXPECT_EQ(r.buf[12], 0xEE);
}

TEST_F(DescriptionPathRead, LongVariableTextComesFromTheHostsArea) {
  const std::string long_(150, 'x');
  fx::Block text("TEXTBLOC");
  // The different ending makes a cut or shifted copy visible, which a run of equal characters
  // would hide. The full length is 150 + 3 = 153.
  text.set("LNBTXT", 1).set("TEXTCHNE(1)", "LIBTXT", FieldValue(long_ + "END"));
  const std::int32_t e = annotationWith(165, text);
  const ReadOut r =
      readPath(e, "TEXTBLOC", PathArg{{"TEXTBLOC", 1}, {"TEXTCHNE", 1}}, "LIBTXT", 0, 1);
  ASSERT_EQ(r.result, 0);
  EXPECT_EQ(r.type, -153);
  EXPECT_EQ(std::string(r.buf.begin(), r.buf.begin() + 153), long_ + "END");
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
  EXPECT_TRUE(fx::errors().empty());
}

TEST_F(DescriptionPathRead, Refusals) {
  const std::int32_t e = annotationWith(162, withInfos(2));
  struct Case {
    const char* what;
    const char* keyword;
    PathArg path;
    const char* name;
    std::int32_t type;
    std::int32_t element;
    std::int32_t status;
  } cases[] = {
      {"keyword", "CURSTATE", kInfos, "LINFOS", 4, e, 4},
      {"item missing", "TEXTBLOC", kInfos, "LINFOS", 4, e, 18},
      {"unknown element", "REPRBLOC", kInfos, "LINFOS", 4, e + 50, 18},
      {"node not in the description", "REPRBLOC", PathArg{{"REPRBLOC", 1}, {"NOSUCHND", 1}},
       "LINFOS", 4, e, 6},
      {"attribute not below the path", "REPRBLOC", kInfos, "LNBPOL", 4, e, 6},
      {"type 3", "REPRBLOC", kInfos, "LINFOS", 3, e, 4},
      {"type 10", "REPRBLOC", kInfos, "LINFOS", 10, e, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ReadOut r = readPath(c.element, c.keyword, c.path, c.name, c.type, 0);
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.status2, 0);
  }
  {
    SCOPED_TRACE("more than 24 levels");
    PathArg deep{{"REPRBLOC", 1}};
    // The count is raised to 25 by hand, and both arrays grow to match: 26 numbers including the
    // count, and 25 names. Even an entry that walked the whole path would stay inside them.
    deep.path[0] = 25;
    deep.path.resize(26, 1);
    deep.nodes.resize(25 * 8, ' ');
    const ReadOut r = readPath(e, "REPRBLOC", deep, "LINFOS", 4, 0);
    EXPECT_EQ(r.status, 6);
  }
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
}

TEST_F(DescriptionPathRead, EightCharacterNamesAreUsedUnchanged) {
  const std::int32_t e = annotationWith(162, withInfos(2));
  // The six-character form drops whatever follows the sixth character.
  EXPECT_EQ(readPath(e, "REPRBLOC", kInfos, "LINFOSXY", 4, 0).result, 0);
  // The full-name entry compares all eight characters, so LINFOSXY is unknown to it, while LINFOS
  // padded with two blanks is found.
  const ReadOut k = readPath(e, "REPRBLOC", kInfos, "LINFOSXY", 4, 0, 512, true);
  EXPECT_EQ(k.result, 1);
  EXPECT_EQ(k.status, 6);
  EXPECT_EQ(readPath(e, "REPRBLOC", kInfos, "LINFOS  ", 4, 0, 512, true).nb, 2);
}

TEST_F(DescriptionPathWrite, FixedValuesRoundTrip) {
  const std::int32_t e = annotationWith(162, withInfos(3));
  const std::int32_t values[3] = {-7, 8, 900};
  const WriteOut w = writePath(e, "REPRBLOC", kInfos, "LINFOS", 4, values, 3);
  ASSERT_EQ(w.result, 0);
  EXPECT_EQ(w.status, 0);
  EXPECT_EQ(w.status2, 0);
  EXPECT_EQ(w.resized, 0);
  // This is an absolute count, so it holds only while building the element makes no moddes call.
  EXPECT_EQ(fx::callCount("moddes"), 2);  // stored back unchanged, then written
  const ReadOut r = readPath(e, "REPRBLOC", kInfos, "LINFOS", 4, 0);
  ASSERT_EQ(r.nb, 3);
  EXPECT_EQ(std::memcmp(r.buf.data(), values, sizeof values), 0);
  EXPECT_EQ(fx::itemFlag(e, 162), 255);
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
}

TEST_F(DescriptionPathWrite, TwoSixteenCharacterTexts) {
  fx::Block repr("REPRBLOC");
  repr.set("LNBPOL", 2)
      .set("REPRPLOG(1)", "LNTYPO", 2)
      .set("REPRPLOG(2)", "LNTYPO", 2);
  const std::int32_t e = annotationWith(162, repr);
  const PathArg logical{{"REPRBLOC", 1}, {"REPRPLOG", 1}};
  // The first text is 16 characters with A as its last. The second fills its 16 characters with
  // "SECOND PROGRAM" and two blanks, so the final B lies beyond the 32 characters that two values
  // take.
  const std::string texts = "FIRST PROGRAM  ASECOND PROGRAM  B";
  // The path names REPRPLOG 1, and the second value goes on to REPRPLOG 2.
  const WriteOut w = writePath(e, "REPRBLOC", logical, "LNMPPN", 26, texts.data() + 0, 2);
  ASSERT_EQ(w.result, 0);
  // Read back as 16-character texts: each takes its own two words.
  const ReadOut r = readPath(e, "REPRBLOC", logical, "LNMPPN", 26, 0);
  ASSERT_EQ(r.result, 0);
  EXPECT_EQ(r.nb, 2);
  EXPECT_EQ(std::string(r.buf.begin(), r.buf.begin() + 32), texts.substr(0, 32));
}

TEST_F(DescriptionPathWrite, VariableTextKeepsItsLength) {
  fx::Block text("TEXTBLOC");
  text.set("LNBTXT", 2).set("TEXTCHNE(1)", "LIBTXT", "ABC").set("TEXTCHNE(2)", "LIBTXT", "WXYZ");
  const std::int32_t e = annotationWith(165, text);
  const PathArg texts{{"TEXTBLOC", 1}, {"TEXTCHNE", 1}};
  const char fresh[] = "abcwxyz";
  // No lengths are passed with type 0. Each text takes as many characters as it already holds, so
  // the seven characters split into "abc" and "wxyz".
  ASSERT_EQ(writePath(e, "TEXTBLOC", texts, "LIBTXT", 0, fresh, 2).result, 0);
  const ReadOut r = readPath(e, "TEXTBLOC", texts, "LIBTXT", 0, 0);
  ASSERT_EQ(r.result, 0);
  EXPECT_EQ(r.nb, 2);
  EXPECT_EQ(std::string(r.buf.begin(), r.buf.begin() + 7), "abcwxyz");
  // The length reported is 4, that of the second text.
  EXPECT_EQ(r.type, -4);
}

TEST_F(DescriptionPathWrite, ToleranceKeywordAddressesTheValueItem) {
  fx::Block values("VALUBLOC");
  values.set("LNBTOL", 1);
  const std::int32_t e = annotationWith(164, values);
  const PathArg tol{{"VALUBLOC", 1}, {"TOLRVALU", 1}};
  const double t = 0.125;
  // The write names TOLRBLOC although the element only has item 164, built from VALUBLOC; reading
  // through VALUBLOC shows that the value landed there. tctoff does not accept the same keyword
  // and answers with status 12.
  ASSERT_EQ(writePath(e, "TOLRBLOC", tol, "LTOLER", 8, &t, 1).result, 0);
  const ReadOut r = readPath(e, "VALUBLOC", tol, "LTOLER", 8, 1);
  ASSERT_EQ(r.result, 0);
  // 0.125 is exact in binary, so comparing for equality is sound.
  EXPECT_EQ(kor::get<double>(r.buf.data(), 0), 0.125);
  std::int64_t base = 0;
  std::int32_t status = 0;
  EXPECT_EQ(tctoff("TOLRBLOC", &e, &base, &status, 8), 1);
  EXPECT_EQ(status, 12);
}

TEST_F(DescriptionPathWrite, CountChangeResizesAndRewritesTheItem) {
  for (bool batch : {false, true}) {
    SCOPED_TRACE(batch ? "batch" : "interactive");
    fx::setBatch(batch);
    fx::Block text("TEXTBLOC");
    text.set("LNBTXT", 1).set("TEXTCHNE(1)", "LIBTXT", "ONE");
    const std::int32_t e = annotationWith(165, text);
    const std::size_t before = fx::item(e, 165).size();
    // The loop runs twice in one test and the counters keep running, so each pass measures
    // differences from its own start.
    const long moddes = fx::callCount("moddes");
    const long moddat = fx::callCount("moddat");
    const std::int16_t three = 3;
    // LNBTXT is the number of TEXTCHNE nodes, so raising it from 1 to 3 changes the layout and
    // size of the item, not just one value.
    const WriteOut w =
        writePath(e, "TEXTBLOC", PathArg{{"TEXTBLOC", 1}}, "LNBTXT", 2, &three, 1);
    ASSERT_EQ(w.result, 0);
    EXPECT_NE(w.resized, 0);
    EXPECT_GT(fx::item(e, 165).size(), before);
    // Stored back unchanged through moddes, then written by mode.
    EXPECT_EQ(fx::callCount("moddes") - moddes, batch ? 1 : 2);
    EXPECT_EQ(fx::callCount("moddat") - moddat, batch ? 1 : 0);
    const ReadOut r =
        readPath(e, "TEXTBLOC", PathArg{{"TEXTBLOC", 1}, {"TEXTCHNE", 1}}, "LIBNCA", 2, 0);
    ASSERT_EQ(r.result, 0);
    EXPECT_EQ(r.nb, 3);
    // The 3 is the length of "ONE", which shows that the first text kept its content when the item
    // grew.
    EXPECT_EQ(kor::get<std::int16_t>(r.buf.data(), 0), 3);  // the surviving text
    EXPECT_EQ(fx::liveWorkAreas(), 0u);
    EXPECT_TRUE(fx::errors().empty());
  }
}

TEST_F(DescriptionPathWrite, MoreThanTheStaticStagingArea) {
  const std::int32_t e = annotationWith(162, withInfos(200));
  std::vector<std::int32_t> values(200);
  for (int i = 0; i < 200; ++i) values[i] = 1000 + i;
  const WriteOut w = writePath(e, "REPRBLOC", kInfos, "LINFOS", 4, values.data(), 200);
  ASSERT_EQ(w.result, 0);
  // NB 0 offers what the static list of 128 holds; more takes a list area.
  EXPECT_EQ(readPath(e, "REPRBLOC", kInfos, "LINFOS", 4, 0, 1000).nb, 128);
  const ReadOut r = readPath(e, "REPRBLOC", kInfos, "LINFOS", 4, 200, 1000);
  ASSERT_EQ(r.result, 0);
  ASSERT_EQ(r.nb, 200);
  EXPECT_EQ(std::memcmp(r.buf.data(), values.data(), 800), 0);
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
}

TEST_F(DescriptionPathWrite, Refusals) {
  const std::int32_t e = annotationWith(162, withInfos(2));
  const std::int32_t v[2] = {1, 2};
  struct Case {
    const char* what;
    const char* keyword;
    const char* name;
    std::int16_t type;
    std::int32_t status;
  } cases[] = {
      {"keyword", "STANDARD", "LINFOS", 4, 4},
      {"item missing", "HEADBLOC", "LINFOS", 4, 18},
      {"type 3", "REPRBLOC", "LINFOS", 3, 4},
      {"type 27", "REPRBLOC", "LINFOS", 27, 4},
      {"unknown attribute", "REPRBLOC", "LNOSUC", 4, 6},
  };
  // Snapshot of the item's bytes; a refused write must leave them exactly as they were.
  const std::vector<std::byte> before = fx::item(e, 162);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const WriteOut w = writePath(e, c.keyword, kInfos, c.name, c.type, v, 2);
    EXPECT_EQ(w.result, 1);
    EXPECT_EQ(w.status, c.status);
    EXPECT_EQ(fx::item(e, 162), before);
  }
  {
    SCOPED_TRACE("rewrite refused");
    // Writing calls moddes twice, so refusing the second call lets the unchanged store pass and
    // stops the one that carries the new values. The failure then shows in status2 while status
    // stays 0.
    fx::refuse("moddes", 2);
    const WriteOut w = writePath(e, "REPRBLOC", kInfos, "LINFOS", 4, v, 2);
    EXPECT_EQ(w.result, 1);
    EXPECT_EQ(w.status, 0);
    EXPECT_NE(w.status2, 0);
  }
  {
    SCOPED_TRACE("first store refused");
    fx::refuse("moddes");
    const WriteOut w = writePath(e, "REPRBLOC", kInfos, "LINFOS", 4, v, 2);
    EXPECT_EQ(w.result, 1);
    EXPECT_NE(w.status2, 0);
  }
  {
    SCOPED_TRACE("a count the format cannot take: the host's status");
    const std::int16_t negative = -3;
    const WriteOut w =
        writePath(e, "REPRBLOC", PathArg{{"REPRBLOC", 1}, {"REPRPGEO", 1}}, "LNBINF", 2, &negative, 1);
    EXPECT_EQ(w.result, 1);
    EXPECT_EQ(w.status, 10);
    // The snapshot predates the two refused stores above as well, so this also shows that neither
    // of them left 1 and 2 in the item.
    EXPECT_EQ(fx::item(e, 162), before);
  }
  // Failed writes must give back their work areas too, including those that stop between the two
  // stores.
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
}

}  // namespace
