// Writing block fields by name: the override repack around a header write,
// the description-path roads with their counting reads, the conversions and
// the refusals that keep every read inside the caller's buffer.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "common/failure_report.h"
#include "host/fixture.h"
#include "host/fixture_blocks.h"
#include "paramaccess/paramaccess.h"
#include "tests/blockstore/layout_fixture.h"
#include "tests/paramaccess/annotation_writes_fixture.h"
#include "blockstore/override_block.h"
#include "paramaccess/field_dictionary.h"

namespace {

using namespace writes_fixture;
using kortest::message;

constexpr int kLtyplm = 4;  // byte of LTYPLM in HEADBLOC

class FieldWrites : public Annotations {};

std::int32_t writeList(std::int32_t e, const char* name, std::int32_t type, std::int32_t ngiven, const void* buf,
                       std::int32_t* nout, std::int32_t* status) {
  return tcbmte(&e, name, &type, &ngiven, buf, nout, status, 6);
}

std::int32_t writeOne(std::int32_t e, const char* name, std::int32_t type, std::vector<std::int32_t> idx,
                      const void* buf, std::int32_t* status, bool repack = true) {
  const std::int32_t nbdim = static_cast<std::int32_t>(idx.size());
  if (idx.empty()) idx.push_back(0);
  return repack ? tcbmue(&e, name, &type, &nbdim, idx.data(), buf, status, 6)
                : tcbmie(&e, name, &type, &nbdim, idx.data(), buf, status, 6);
}

// Values of attribute NAME along a description path of GRPHBLOC.
std::vector<double> readReals(std::int32_t e, std::vector<std::pair<const char*, std::int16_t>> levels,
                              const char* name, std::int32_t type) {
  char nodes[8][8];
  std::int16_t path[9] = {static_cast<std::int16_t>(levels.size())};
  for (std::size_t j = 0; j < levels.size(); ++j) {
    std::memset(nodes[j], ' ', 8);
    std::memcpy(nodes[j], levels[j].first, std::strlen(levels[j].first));
    path[j + 1] = levels[j].second;
  }
  unsigned char buf[512] = {};
  std::int32_t size = sizeof buf, nb = 0, s1 = 0, s2 = 0;
  EXPECT_EQ(tctrpe(&e, "GRPHBLOC", nodes[0], path, name, &type, buf, &size, &nb, &s1, &s2, 8, 8, 6), 0);
  std::vector<double> out;
  for (int i = 0; i < nb; ++i)
    out.push_back(type == 8 ? kor::get<double>(buf, 8 * i) : type == 5 ? kor::get<float>(buf, 4 * i) : buf[i]);
  return out;
}

// ---- The override repack ----------------------------------------------

TEST_F(FieldWrites, HeaderWriteRepacksTheOverrideBlockAndGivesTheParameterSetBack) {
  saveCurrentStandard();
  const std::int32_t e = annotation(7);
  ASSERT_EQ(real64(ownRecord(e), "SMERGZ"), 0.75);
  markParameterSet();
  std::int32_t status = 0;
  ASSERT_EQ(kor::locateBlockFor(kor::kLocatedHead, e, &status), 0);

  const std::int32_t four = 4;
  std::int32_t nout = -7;
  ASSERT_EQ(writeList(e, "LTYPLM", 4, 1, &four, &nout, &status), 0) << message();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(nout, -7);  // a path write of a fixed field leaves it
  EXPECT_EQ(headByte(e, kLtyplm), 4);
  expectMarkedParameterSet();
  expectCacheEmpty();

  // The block now carries what the working type 4 selects: the own SUTUMO
  // survives, SMERGZ is no longer carried, SDPCEN takes the current
  // standard's values.
  const std::vector<std::byte> over = item(e, kOverCode);
  EXPECT_EQ(kor::get<std::int16_t>(over.data(), 0), 1);  // one 64-bit real
  EXPECT_EQ(kor::get<std::int16_t>(over.data(), 4), 2);  // two 32-bit reals
  const std::vector<unsigned char> own = ownRecord(e);
  EXPECT_EQ(real64(own, "SUTUMO"), 2.5);
  EXPECT_EQ(real64(own, "SMERGZ"), 2.0);
  EXPECT_EQ(real32(own, "SDPCEN", 1), 30.0f);
  EXPECT_EQ(real32(own, "SDPCEN", 2), 40.0f);
}

TEST_F(FieldWrites, FailedRepackLosesNothingAndGivesTheParameterSetBack) {
  saveCurrentStandard();
  const std::int32_t e = annotation(7);
  const std::vector<std::byte> headBefore = item(e, kHeadCode);
  const std::vector<std::byte> overBefore = item(e, kOverCode);
  markParameterSet();
  // The path write stores the item twice; the third rewrite is OVERBLOC's.
  host::fixture::refuse("moddes", 3);
  const std::int32_t four = 4;
  std::int32_t nout = 0, status = 0;
  EXPECT_EQ(writeList(e, "LTYPLM", 4, 1, &four, &nout, &status), 1);
  EXPECT_EQ(item(e, kHeadCode), headBefore);
  EXPECT_EQ(item(e, kOverCode), overBefore);
  expectMarkedParameterSet();
  expectCacheEmpty();
  const std::vector<unsigned char> own = ownRecord(e);
  EXPECT_EQ(real64(own, "SUTUMO"), 2.5);
  EXPECT_EQ(real64(own, "SMERGZ"), 0.75);
}

// An annotation whose OVERBLOC holds no image yet (one word) gets one packed
// before the write; when the repack then fails, for want of a current
// standard while the parameter set holds another annotation's record, the
// packed image is taken back with everything else.
TEST_F(FieldWrites, FailedRepackPutsBackTheImagePackedBeforeIt) {
  const std::int32_t e = annotation(7);
  const std::uint64_t one[1] = {0};
  host::fixture::putItemWords(e, kOverCode, one);
  annotation(7);  // the parameter set now holds this other annotation's record
  const std::vector<std::byte> headBefore = item(e, kHeadCode);
  const std::vector<std::byte> overBefore = item(e, kOverCode);
  const std::vector<std::byte> txctBefore = item(e, kTxctCode);
  markParameterSet();
  const std::int32_t four = 4;
  std::int32_t nout = 0, status = 0;
  EXPECT_EQ(writeList(e, "LTYPLM", 4, 1, &four, &nout, &status), 1);
  EXPECT_EQ(item(e, kOverCode), overBefore);
  EXPECT_EQ(item(e, kHeadCode), headBefore);
  EXPECT_EQ(item(e, kTxctCode), txctBefore);
  expectMarkedParameterSet();
}

TEST_F(FieldWrites, RepackWithoutCurrentStandardIsRefusedBeforeTheWrite) {
  const std::int32_t e = annotation(7);
  const std::vector<std::byte> headBefore = item(e, kHeadCode);
  markParameterSet();
  const std::int32_t four = 4;
  std::int32_t nout = 0, status = 0;
  EXPECT_EQ(writeList(e, "LTYPLM", 4, 1, &four, &nout, &status), 1);
  EXPECT_EQ(item(e, kHeadCode), headBefore);
  expectMarkedParameterSet();
}

TEST_F(FieldWrites, SubtypeThreeAndTcbmieWriteWithoutRepack) {
  // No current standard is saved: a repack would fail.
  const std::int32_t e = annotation(7, 37, 3);
  const std::vector<std::byte> overBefore = item(e, kOverCode);
  const std::int32_t four = 4;
  std::int32_t nout = 0, status = 0;
  ASSERT_EQ(writeList(e, "LTYPLM", 4, 1, &four, &nout, &status), 0) << message();
  EXPECT_EQ(headByte(e, kLtyplm), 4);
  EXPECT_EQ(item(e, kOverCode), overBefore);

  const std::int32_t other = annotation(7);
  const std::uint8_t five = 5;
  ASSERT_EQ(writeOne(other, "LTYPLM", 1, {}, &five, &status, false), 0) << message();
  EXPECT_EQ(headByte(other, kLtyplm), 5);
  // tcbmue repacks, and refuses here for want of a current standard.
  EXPECT_EQ(writeOne(other, "LTYPLM", 1, {}, &five, &status), 1);
}

TEST_F(FieldWrites, TcbmueRepacksTooAndEmptiesTheCache) {
  saveCurrentStandard();
  const std::int32_t e = annotation(7);
  markParameterSet();
  std::int32_t status = 0;
  ASSERT_EQ(kor::locateBlockFor(kor::kLocatedHead, e, &status), 0);
  const std::uint8_t four = 4;
  // NBDIM is not looked at for a field without supplied levels.
  ASSERT_EQ(writeOne(e, "LTYPLM", 1, {9, 9, 9, 9}, &four, &status), 0) << message();
  EXPECT_EQ(headByte(e, kLtyplm), 4);
  expectMarkedParameterSet();
  expectCacheEmpty();
  EXPECT_EQ(real32(ownRecord(e), "SDPCEN", 1), 30.0f);
}

// ---- Path road of fixed fields ---------------------------------------

TEST_F(FieldWrites, FixedFieldsTakeExactlyTheirValueCount) {
  saveCurrentStandard();
  const std::int32_t e = annotation(7);
  std::int32_t nout = 0, status = 0;
  const std::int32_t two[3] = {2, 1, 9};
  ASSERT_EQ(writeList(e, "LMOFUN", 4, 2, two, &nout, &status), 0) << message();
  EXPECT_EQ(headByte(e, 22), 2);
  EXPECT_EQ(headByte(e, 23), 1);
  // Fewer values than the field holds would be read past the caller's; more
  // than it holds are refused as before.
  for (std::int32_t ngiven : {1, 3}) {
    SCOPED_TRACE(ngiven);
    EXPECT_EQ(writeList(e, "LMOFUN", 4, ngiven, two, &nout, &status), 1);
    EXPECT_EQ(message(), "DIMENSION DU PARAMETRE INCORRECT");
    EXPECT_EQ(headByte(e, 22), 2);
  }
}

TEST_F(FieldWrites, ConversionsIntoTheStoredType) {
  const std::int32_t e = annotation(7, 37, 3);
  std::int32_t nout = 0, status = 0;
  struct Case {
    const char* name;
    std::int32_t type;
    std::array<unsigned char, 8> value;
    int at;
    std::uint8_t stored;
    bool accepted;
  };
  const Case cases[] = {
      {"LTYPLM", 1, {6}, 4, 6, true},
      {"LTYPLM", 2, {0x07, 0x01}, 4, 7, true},        // low-order byte of a 16-bit integer
      {"LTYPLM", 4, {0x08, 0x02, 0x03, 0x04}, 4, 8, true},
      {"LTYPLM", 8, {}, 4, 8, false},
      {"LNMSTD", 4, {0x02, 0x00, 0x05, 0x00}, 0, 2, true},  // low-order two bytes
      {"LNMSTD", 8, {}, 0, 2, false},
      {"LNMSTD", 1, {1}, 0, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " type " + std::to_string(c.type));
    EXPECT_EQ(writeList(e, c.name, c.type, 1, c.value.data(), &nout, &status), c.accepted ? 0 : 1);
    if (!c.accepted) {
      EXPECT_EQ(message(), "TYPE DU PARAMETRE INCORRECT");
    }
    EXPECT_EQ(headByte(e, c.at), c.stored);
    EXPECT_EQ(writeOne(e, c.name, c.type, {}, c.value.data(), &status, false), c.accepted ? 0 : 1);
    EXPECT_EQ(headByte(e, c.at), c.stored);
  }
}

TEST_F(FieldWrites, TextsAreTakenOnlyFromTextsOfTheirWidth) {
  const std::int32_t e = annotation(11, 37, 3);  // a GDT box holds LTYBOX
  std::int32_t nout = 0, status = 0;
  const char box[9] = "BOXTYPE1";
  // Eight characters copied from a 32-bit integer would be read past it.
  EXPECT_EQ(writeList(e, "LTYBOX", 4, 1, box, &nout, &status), 1);
  EXPECT_EQ(message(), "TYPE DU PARAMETRE INCORRECT");
  EXPECT_EQ(writeList(e, "LTYBOX", 14, 1, box, &nout, &status), 1);
  ASSERT_EQ(writeList(e, "LTYBOX", 18, 1, box, &nout, &status), 0) << message();
  char back[9] = {};
  std::int32_t type = 18, wanted = 1;
  ASSERT_EQ(tcbrte(&e, "LTYBOX", &type, &wanted, back, &nout, &status, 6), 0) << message();
  EXPECT_EQ(std::string(back, 8), "BOXTYPE1");
  // A negative text type spaces no values: one value only.
  EXPECT_EQ(writeList(e, "LTYBOX", -8, 2, box, &nout, &status), 1);
  EXPECT_EQ(message(), "DIMENSION DU PARAMETRE INCORRECT");
}

TEST_F(FieldWrites, ARewritingThatFailsWithItsStatusAtZeroFailsTheWrite) {
  const std::int32_t e = annotation(7, 37, 3);
  putBlock(e, kTxctCode, host::fixture::Block("TXCTBLOC").set("LNLTAB", 2));
  const std::int32_t values[2] = {3, 4};
  std::int32_t nout = 0, status = 0;
  host::fixture::refuse("moddes");  // the text-context rewriting stores the item first
  EXPECT_EQ(writeList(e, "LACELX", 4, 2, values, &nout, &status), 1);
  const std::int32_t one = 1;
  host::fixture::refuse("moddes");
  EXPECT_EQ(writeOne(e, "LACELX", 4, {1}, &one, &status), 1);
  expectCacheEmpty();
  ASSERT_EQ(writeList(e, "LACELX", 4, 2, values, &nout, &status), 0) << message();
  EXPECT_EQ(nout, 0);  // the row's value count: a field of records
}

TEST_F(FieldWrites, SubTextsAreWrittenWithTheFontKindOfTheirGraphic) {
  const std::int32_t e = annotation(7, 37, 3);
  putBlock(e, 165, host::fixture::Block("TEXTBLOC").set("LNBTXT", 2));
  const std::int32_t type = -5, ngiven = 1, graph = 1;
  std::int32_t nout = 0, status = 0;
  ASSERT_EQ(tcbmtk(&e, "LIBTXT", &type, &ngiven, "HELLO", &graph, &nout, &status, 6), 0) << message();
  const std::int32_t three = -3, nbdim = 1, second = 2;
  ASSERT_EQ(tcbmuk(&e, "LIBTXT", &three, &nbdim, &second, "ABC", &graph, &status, 6), 0) << message();
  auto subText = [&](std::int32_t idx) {
    std::int32_t readType = 0, nchar = 0;
    char buf[16] = {};
    EXPECT_EQ(tcbruk(&e, "LIBTXT", &readType, &nbdim, &idx, &graph, buf, &nchar, &status, 6, sizeof buf), 0);
    return std::string(buf, static_cast<std::size_t>(nchar));
  };
  EXPECT_EQ(subText(1), "HELLO");
  EXPECT_EQ(subText(2), "ABC");
  // A graphic description that does not exist fails the write, whatever
  // the status the font lookup leaves.
  const std::int32_t none = 0;
  EXPECT_EQ(tcbmtk(&e, "LIBTXT", &type, &ngiven, "WORLD", &none, &nout, &status, 6), 1);
  EXPECT_EQ(tcbmuk(&e, "LIBTXT", &three, &nbdim, &second, "XYZ", &none, &status, 6), 1);
  EXPECT_EQ(subText(1), "HELLO");
  EXPECT_EQ(subText(2), "ABC");
  expectCacheEmpty();
}

TEST_F(FieldWrites, TheWholeReferenceListGoesToItsWriter) {
  const std::int32_t e = annotation(7, 37, 3);
  // A group of two members, a single reference and an empty group.
  layout_fixture::Bytes first = layout_fixture::groupRecord(3, 2);
  layout_fixture::Bytes second = layout_fixture::elementRecord(4, 0, 0, 0, 8);
  const layout_fixture::Bytes txct =
      layout_fixture::txctBlock({first, second, layout_fixture::groupRecord(27, 0)});
  host::fixture::putItem(e, kTxctCode, txct.bytes().data(), txct.size());
  const std::int32_t refs[3] = {11, 12, 13};
  std::int32_t nout = 0, status = 0;
  ASSERT_EQ(writeList(e, "LREELM", 4, 3, refs, &nout, &status), 0) << message();
  EXPECT_EQ(nout, 3);
  std::int32_t back[4] = {};
  std::int32_t type = 4, wanted = 3;
  ASSERT_EQ(tcbrte(&e, "LREELM", &type, &wanted, back, &nout, &status, 6), 0) << message();
  EXPECT_EQ(back[0], 11);
  EXPECT_EQ(back[1], 12);
  EXPECT_EQ(back[2], 13);
  // Fewer references than the list holds would be read past the caller's.
  EXPECT_EQ(writeList(e, "LREELM", 4, 2, refs, &nout, &status), 1);
}

TEST_F(FieldWrites, UnknownNameIsRefusedWithoutRepack) {
  saveCurrentStandard();
  const std::int32_t e = annotation(7);
  markParameterSet();
  std::int32_t nout = 0, status = 0;
  const std::int32_t v = 1;
  EXPECT_EQ(writeList(e, "LZZZZZ", 4, 1, &v, &nout, &status), 1);
  EXPECT_EQ(message(), "PARAMETRE INEXISTANT");
  EXPECT_EQ(writeOne(e, "LZZZZZ", 4, {1}, &v, &status), 1);
  expectMarkedParameterSet();
}

// ---- Array fields of the graphic block -------------------------------

class GraphicWrites : public Annotations {
 protected:
  // An annotation whose attachment lines have the given segment counts and
  // with the given number of intersection lines.
  std::int32_t graphic(const std::vector<int>& segments, int intersections = 0) {
    const std::int32_t e = annotation(7, 37, 3);
    host::fixture::Block b("GRPHBLOC");
    b.set("LNBLAT", static_cast<int>(segments.size()));
    b.set("LNBINT", intersections);
    for (std::size_t i = 0; i < segments.size(); ++i)
      b.set("GRPHPROJ(1) LIGATT(" + std::to_string(i + 1) + ") HEADGATT(1)", "LNSLAT", segments[i]);
    putBlock(e, kGrphCode, b);
    return e;
  }
};

TEST_F(GraphicWrites, ThreeLevelWritesGoPairByPair) {
  struct Case {
    const char* name;
    std::vector<int> segments;
    int intersections;
    std::int32_t type;
    std::vector<double> values;
    // (outer, middle) of each pair, in order.
    std::vector<std::pair<int, int>> places;
    const char* middle;
    const char* inner;
    std::int32_t stored;
  };
  const Case cases[] = {
      {"LXYLAT", {2, 1}, 0, 8, {1, 2, 3, 4, 5, 6}, {{1, 1}, {1, 2}, {2, 1}}, "TYPSEG", "LGPRDE", 8},
      {"LPTINT", {}, 2, 8, {1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5}, {{1, 1}, {1, 2}, {2, 1}, {2, 2}}, "NBPTIN",
       "PTINT", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::int32_t e = graphic(c.segments, c.intersections);
    std::int32_t nout = 0, status = 0;
    ASSERT_EQ(writeList(e, c.name, c.type, static_cast<std::int32_t>(c.values.size()), c.values.data(), &nout,
                        &status),
              0)
        << message();
    EXPECT_EQ(nout, static_cast<std::int32_t>(c.values.size()));
    const char* outer = std::string(c.name) == "LPTINT" ? "LIGINT" : "LIGATT";
    for (std::size_t k = 0; k < c.places.size(); ++k) {
      const auto [i, j] = c.places[k];
      const std::vector<double> got =
          readReals(e,
                    {{"GRPHBLOC", 1}, {"GRPHPROJ", 1}, {outer, static_cast<std::int16_t>(i)},
                     {c.middle, static_cast<std::int16_t>(j)}, {c.inner, 0}},
                    c.name, c.stored);
      ASSERT_GE(got.size(), 2u) << i << "," << j;
      EXPECT_EQ(got[0], c.values[2 * k]);
      EXPECT_EQ(got[1], c.values[2 * k + 1]);
    }
  }
}

// Arc centres are counted like the segment points: one pair per segment of
// every line, in segment order. A straight segment has no centre, so its pair
// is passed over and the segment is left as it was.
TEST_F(GraphicWrites, ArcCentresTakeOnePairPerSegment) {
  const std::int32_t e = annotation(7, 37, 3);
  host::fixture::Block b("GRPHBLOC");
  b.set("LNBLAT", 2);
  b.set("GRPHPROJ(1) LIGATT(1) HEADGATT(1)", "LNSLAT", 2);
  b.set("GRPHPROJ(1) LIGATT(1) TYPSEG(1) HEADSEG(1)", "LTPLAT", 2);
  b.set("GRPHPROJ(1) LIGATT(1) TYPSEG(2) HEADSEG(1)", "LTPLAT", 1);
  b.set("GRPHPROJ(1) LIGATT(2) HEADGATT(1)", "LNSLAT", 1);
  b.set("GRPHPROJ(1) LIGATT(2) TYPSEG(1) HEADSEG(1)", "LTPLAT", 2);
  putBlock(e, kGrphCode, b);
  const std::vector<double> before =
      readReals(e, {{"GRPHBLOC", 1}, {"GRPHPROJ", 1}, {"LIGATT", 1}, {"TYPSEG", 2}, {"LGPRDE", 0}}, "LXYLAT", 8);

  const double centres[6] = {1, 2, 3, 4, 5, 6};
  std::int32_t nout = 0, status = 0;
  // Only the two arcs' pairs are not enough: the field counts every segment.
  EXPECT_EQ(writeList(e, "LXYLAC", 8, 4, centres, &nout, &status), 1);
  EXPECT_EQ(message(), "DIMENSION DU PARAMETRE INCORRECTE");
  ASSERT_EQ(writeList(e, "LXYLAC", 8, 6, centres, &nout, &status), 0) << message();
  EXPECT_EQ(nout, 6);

  struct Place {
    int line, segment;
    std::vector<double> centre;
  };
  const Place places[] = {{1, 1, {1, 2}}, {1, 2, {}}, {2, 1, {5, 6}}};
  for (const Place& p : places) {
    SCOPED_TRACE(std::to_string(p.line) + "," + std::to_string(p.segment));
    EXPECT_EQ(readReals(e,
                        {{"GRPHBLOC", 1}, {"GRPHPROJ", 1}, {"LIGATT", static_cast<std::int16_t>(p.line)},
                         {"TYPSEG", static_cast<std::int16_t>(p.segment)}, {"CERCLE", 0}},
                        "LXYLAC", 8),
              p.centre);
  }
  EXPECT_EQ(readReals(e, {{"GRPHBLOC", 1}, {"GRPHPROJ", 1}, {"LIGATT", 1}, {"TYPSEG", 2}, {"LGPRDE", 0}}, "LXYLAT", 8),
            before);
  // Read back by name, the centres of the arcs follow one another.
  double back[6] = {};
  std::int32_t type = 8, wanted = 6;
  ASSERT_EQ(tcbrte(&e, "LXYLAC", &type, &wanted, back, &nout, &status, 6), 0) << message();
  EXPECT_EQ(nout, 4);
  EXPECT_EQ(std::vector<double>(back, back + 4), (std::vector<double>{1, 2, 5, 6}));
}

TEST_F(GraphicWrites, OneLevelCountMustMatchTheValuesGiven) {
  const std::uint8_t numbers[4] = {7, 8, 9, 10};
  struct Case {
    int lines;
    std::int32_t result;
    const char* message;
  };
  const Case cases[] = {{3, 0, ""}, {2, 1, "DIMENSION DU PARAMETRE INCORRECTE"}, {4, 1, "ERREUR TCTRPE"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    const std::int32_t e = graphic(std::vector<int>(static_cast<std::size_t>(c.lines), 0));
    std::int32_t nout = 0, status = 0;
    EXPECT_EQ(writeList(e, "LDRNUM", 1, 3, numbers, &nout, &status), c.result);
    if (c.result == 0) {
      for (int i = 1; i <= 3; ++i)
        // Index i at the deepest repeating level reads lines i, i + 1, ...
        EXPECT_EQ(readReals(e, {{"GRPHBLOC", 1}, {"GRPHPROJ", 1}, {"LIGATT", static_cast<std::int16_t>(i)}},
                            "LDRNUM", 1)
                      .front(),
                  numbers[i - 1]);
    } else if (std::string(c.message) != "ERREUR TCTRPE") {
      EXPECT_EQ(message(), c.message);
    }
  }
}

TEST_F(GraphicWrites, TwoLevelWritesFollowTheInnerCounts) {
  const std::int32_t e = graphic({2, 0, 1});
  const std::uint8_t gaps[3] = {4, 5, 6};
  std::int32_t nout = 0, status = 0;
  ASSERT_EQ(writeList(e, "LPTGAP", 1, 3, gaps, &nout, &status), 0) << message();
  EXPECT_EQ(nout, 3);
  const std::pair<int, int> places[] = {{1, 1}, {1, 2}, {3, 1}};
  for (int k = 0; k < 3; ++k) {
    const auto [i, j] = places[k];
    EXPECT_EQ(readReals(e,
                        {{"GRPHBLOC", 1}, {"GRPHPROJ", 1}, {"LIGATT", static_cast<std::int16_t>(i)},
                         {"TYPSEG", static_cast<std::int16_t>(j)}},
                        "LPTGAP", 1)
                  .front(),
              gaps[k]);
  }
  // Fewer values than the field has would be read past the caller's.
  EXPECT_EQ(writeList(e, "LPTGAP", 1, 2, gaps, &nout, &status), 1);
  EXPECT_EQ(message(), "DIMENSION DU PARAMETRE INCORRECTE");
  // No segments anywhere: nothing to write.
  const std::int32_t none = graphic({0, 0});
  EXPECT_EQ(writeList(none, "LTPLAT", 1, 0, gaps, &nout, &status), 0) << message();
  EXPECT_EQ(nout, 0);
}

TEST_F(GraphicWrites, TwoLevelCountsBeyondAHundredLinesAndCountsThatNeverSettle) {
  const std::int32_t e = graphic(std::vector<int>(120, 1));
  std::vector<std::uint8_t> gaps(120);
  for (int i = 0; i < 120; ++i) gaps[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i + 1);
  std::int32_t nout = 0, status = 0;
  ASSERT_EQ(writeList(e, "LPTGAP", 1, 120, gaps.data(), &nout, &status), 0) << message();
  for (std::int32_t line : {1, 101, 120}) {
    const std::vector<std::int32_t> idx = {1, line};
    std::int32_t type = 4, value = 0;
    const std::int32_t nbdim = 2;
    ASSERT_EQ(tcbrue(&e, "LPTGAP", &type, &nbdim, idx.data(), &value, &status, 6), 0) << message();
    EXPECT_EQ(value, line);
  }
  // Lines without segments first: the counts of the first V lines do not
  // reach V, so no outer count is settled.
  const std::int32_t late = graphic({0, 0, 1});
  EXPECT_EQ(writeList(late, "LPTGAP", 1, 1, gaps.data(), &nout, &status), 1);
  EXPECT_EQ(message(), "DIMENSION DU PARAMETRE INCORRECTE");
}

TEST_F(GraphicWrites, TcbmueChecksTheDimensionsAndWritesOneValue) {
  const std::int32_t e = graphic({2, 1});
  struct Case {
    const char* name;
    std::int32_t type;
    std::vector<std::int32_t> idx;
    std::int32_t result;
    const char* message;
  };
  const double x = 12.25;
  const Case cases[] = {
      {"LXYLAT", 8, {2, 2, 1}, 0, ""},
      {"LXYLAT", 8, {1, 1}, 1, "NOMBRE DE DIMENSIONS DU PARAMETRE INCORRECT"},
      {"LXYLAT", 8, {1, 1, 1, 1}, 1, "NOMBRE DE DIMENSIONS DU PARAMETRE INCORRECT"},
      {"LXYLAT", 8, {0, 1, 1}, 1, "INDICE DU PARAMETRE INCORRECT"},
      {"LXYLAT", 5, {1, 1, 1}, 1, "TYPE DU PARAMETRE INCORRECT"},
      {"LNMSTD", 8, {}, 1, "TYPE DU PARAMETRE INCORRECT"},
      {"LDRNUM", 4, {1, 1}, 1, "NOMBRE DE DIMENSIONS DU PARAMETRE INCORRECT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.idx.size()));
    std::int32_t status = 0;
    EXPECT_EQ(writeOne(e, c.name, c.type, c.idx, &x, &status, false), c.result);
    if (c.result != 0) {
      EXPECT_EQ(message(), c.message);
    }
  }
  // IDX (k, j, i): LIGATT(i) TYPSEG(j) LGPRDE(k).
  const std::vector<double> got =
      readReals(e, {{"GRPHBLOC", 1}, {"GRPHPROJ", 1}, {"LIGATT", 1}, {"TYPSEG", 2}, {"LGPRDE", 0}}, "LXYLAT", 8);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1], 12.25);
  const std::int32_t nineteen = 19;
  std::int32_t status = 0;
  ASSERT_EQ(writeOne(e, "LDRNUM", 4, {2}, &nineteen, &status, false), 0) << message();
  EXPECT_EQ(readReals(e, {{"GRPHBLOC", 1}, {"GRPHPROJ", 1}, {"LIGATT", 2}}, "LDRNUM", 1).front(), 19);
}

TEST_F(GraphicWrites, WorkAreasAreGivenBackOnEveryExit) {
  // 40 reals take a conversion area of the host.
  const std::int32_t e = graphic({10, 10});
  std::vector<double> values(40, 1.0);
  std::int32_t nout = 0, status = 0;
  ASSERT_EQ(writeList(e, "LXYLAT", 8, 40, values.data(), &nout, &status), 0) << message();
  EXPECT_EQ(host::fixture::liveWorkAreas(), 0u);
  host::fixture::refuse("altes");
  EXPECT_EQ(writeList(e, "LXYLAT", 8, 40, values.data(), &nout, &status), 1);
  EXPECT_EQ(host::fixture::liveWorkAreas(), 0u);
}

// ---- Write, then read by name, on every road ----------------------------

class RoundTrips : public GraphicWrites {};

TEST_F(RoundTrips, ListWritesReadBackByName) {
  struct Case {
    const char* name;
    std::int32_t type;
    std::vector<double> values;  // converted to TYPE
    std::int32_t ltyplm;
    const char* block;  // the block the field lives in, built with `count` records
    const char* countName;
    int count;
  };
  const Case cases[] = {
      {"LTYPLM", 4, {5}, 7, "", "", 0},                           // path, no supplied level
      {"LMOFUN", 4, {2, 1}, 7, "", "", 0},                        // path, one write of the group
      {"LAXCOO", 8, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 8, "", "", 0},  // one write per value
      {"LDRNUM", 4, {3, 1, 2}, 7, "GRPHBLOC", "LNBLAT", 3},     // counted occurrences
      {"LECCAR", 8, {1.5, 2.5}, 7, "TEXTBLOC", "LNBTXT", 2},    // block rewriting
      {"LECFOR", 8, {0.5, 0.25, 4}, 7, "VALUBLOC", "LNBVAL", 3},
      {"LACELX", 4, {9, 8, 7}, 7, "TXCTBLOC", "LNLTAB", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::int32_t e = annotation(c.ltyplm, 37, 3);
    const std::string block = c.block;
    if (c.ltyplm == 8)  // the matrix of a table is there for LTYSLM 1
      putBlock(e, kHeadCode, host::fixture::Block("HEADBLOC").set("LNMSTD", 1).set("LTYPLM", 8).set("LTYSLM", 1));
    if (!block.empty()) {
      const std::int32_t code = block == "GRPHBLOC" ? 163 : block == "TEXTBLOC" ? 165 : block == "VALUBLOC" ? 164 : 166;
      putBlock(e, code, host::fixture::Block(block).set(c.countName, c.count));
    }
    std::vector<unsigned char> buf(8 * c.values.size());
    for (std::size_t i = 0; i < c.values.size(); ++i) {
      if (c.type == 8)
        kor::put<double>(buf.data(), 8 * i, c.values[i]);
      else
        kor::put<std::int32_t>(buf.data(), 4 * i, static_cast<std::int32_t>(c.values[i]));
    }
    const std::int32_t n = static_cast<std::int32_t>(c.values.size());
    std::int32_t nout = 0, status = 0;
    ASSERT_EQ(writeList(e, c.name, c.type, n, buf.data(), &nout, &status), 0) << message();
    std::vector<unsigned char> back(8 * c.values.size() + 8, 0);
    std::int32_t type = c.type, wanted = n;
    const std::int32_t element = e;
    ASSERT_EQ(tcbrte(&element, c.name, &type, &wanted, back.data(), &nout, &status, 6), 0) << message();
    for (std::size_t i = 0; i < c.values.size(); ++i) {
      const double got = c.type == 8 ? kor::get<double>(back.data(), 8 * i)
                                     : kor::get<std::int32_t>(back.data(), 4 * i);
      EXPECT_EQ(got, c.values[i]) << "value " << i + 1;
    }
  }
}

TEST_F(RoundTrips, MultiLevelAndSingleValueWritesReadBackByName) {
  const std::int32_t e = graphic({2, 1}, 2);
  putBlock(e, 165, host::fixture::Block("TEXTBLOC").set("LNBTXT", 2));
  std::int32_t nout = 0, status = 0;
  const double lines[6] = {1, 2, 3, 4, 5, 6};
  ASSERT_EQ(writeList(e, "LXYLAT", 8, 6, lines, &nout, &status), 0) << message();
  const double points[8] = {1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5};
  ASSERT_EQ(writeList(e, "LPTINT", 8, 8, points, &nout, &status), 0) << message();
  const std::uint8_t gaps[3] = {4, 5, 6};
  ASSERT_EQ(writeList(e, "LPTGAP", 1, 3, gaps, &nout, &status), 0) << message();
  const double single = 7.25;
  ASSERT_EQ(writeOne(e, "LECCAR", 8, {2}, &single, &status), 0) << message();

  struct Case {
    const char* name;
    std::vector<std::int32_t> idx;
    std::int32_t type;
    double expected;
  };
  const Case cases[] = {
      // The reader takes two indices, (segment, line), and delivers the
      // first value of the pair.
      {"LXYLAT", {1, 1}, 8, 1}, {"LXYLAT", {2, 1}, 8, 3}, {"LXYLAT", {1, 2}, 8, 5},
      {"LPTINT", {1, 1}, 8, 1.5}, {"LPTINT", {2, 2}, 8, 7.5},
      {"LPTGAP", {2, 1}, 4, 5}, {"LPTGAP", {1, 2}, 4, 6},
      {"LECCAR", {2}, 8, 7.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.idx.size()));
    unsigned char back[8] = {};
    std::int32_t type = c.type;
    const std::int32_t nbdim = static_cast<std::int32_t>(c.idx.size());
    ASSERT_EQ(tcbrue(&e, c.name, &type, &nbdim, c.idx.data(), back, &status, 6), 0) << message();
    EXPECT_EQ(c.type == 8 ? kor::get<double>(back, 0) : kor::get<std::int32_t>(back, 0), c.expected);
  }
}

}  // namespace
