// Reads of a fixture annotation's fields by name through the three roads
// (in place by the layout, the located block's attributes, the description
// path), with the conversions allowed and refused, the absent-field values
// and the refusal of records and occurrences the block does not hold.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "host/fixture.h"
#include "host/fixture_blocks.h"
#include "blockstore/blockstore.h"
#include "paramaccess/paramaccess.h"
#include "tests/blockstore/layout_fixture.h"
#include "paramaccess/field_dictionary.h"

namespace {

using layout_fixture::Bytes;
using layout_fixture::elementRecord;
using layout_fixture::groupRecord;
using layout_fixture::txctBlock;

std::string message() { return std::string(kor::trimmed(kor::messageArea(), kor::kMessageLength)); }

Bytes headBlock() {
  Bytes b(152);
  b.i16(0, 3).u8(4, 8).u8(5, 1);
  for (int k = 0; k < 12; ++k) b.put<double>(56 + 8 * k, k + 0.5);
  return b;
}

// Text-line elements: a group of kind 3 with references 11, 12 and DECALA
// (1.5, 2.5); an element of kind 5 with LEPELM and a frame numbered 9,
// reference 13; a group of kind 27 with references 1 to 4.
Bytes txct() {
  Bytes first = groupRecord(3, 2);
  first.i16(0, 5).i16(6, 11).i16(8, 12).put<float>(12, 1.5f).put<float>(16, 2.5f);
  Bytes second = elementRecord(5, 0x01, 0x80, 0, 16);
  second.i16(6, 13).put<float>(8, 0.25f).i16(12, 9);
  Bytes block = txctBlock({first, second, groupRecord(27, 4)});
  block.u8(5, 6);  // LZITAG
  return block;
}

Bytes textRecord(const std::string& chars, unsigned kind) {
  Bytes r((28 + chars.size() + 3) / 4 * 4);
  r.i16(8, static_cast<int>(chars.size())).u8(13, kind).u8(15, 1);
  r.i16(26, static_cast<int>(chars.size())).text(28, chars);
  return r;
}

Bytes textBlock() {
  Bytes b(16);
  b.i16(2, 3);
  b.append(textRecord("ABCD", 7));
  b.append(textRecord("HELLO", 8));
  b.append(textRecord("XY", 9));
  return b;
}

Bytes valueBlock() {
  Bytes b(8);
  b.i16(2, 2);
  Bytes spaced(40);
  spaced.put<double>(0, 12.5).u8(27, 1).put<float>(32, 0.0f).put<float>(36, 0.2f);
  Bytes plain(32);
  plain.put<double>(0, 7.5);
  b.append(spaced);
  b.append(plain);
  return b;
}

std::vector<std::uint8_t> graphicBlock() {
  host::fixture::Block b("GRPHBLOC");
  b.set("LTPLDC", 2);
  b.set("GRPHDIML(1) PREEXT(1)", "LXYLC1", 4.0);
  b.set("GRPHDIML(1) PREEXT(2)", "LXYLC1", 5.0);
  b.set("GRPHDIML(1) CENTRE1(2)", "LXYLCC", 7.0);
  b.set("LNBLAT", 3);
  for (int i = 1; i <= 3; ++i)
    b.set("GRPHPROJ(1) LIGATT(" + std::to_string(i) + ") HEADGATT(1)", "LONDEP", 1.0 * i);
  return b.bytes();
}

class FieldReads : public ::testing::Test {
 protected:
  void SetUp() override {
    host::fixture::reset();
    tcbinl();
    element_ = host::fixture::createElement(37, 1);
    put(160, headBlock());
    put(166, txct());
    put(165, textBlock());
    put(164, valueBlock());
    const auto graphic = graphicBlock();
    host::fixture::putItem(element_, 163, graphic.data(), graphic.size());
  }
  void put(std::int32_t code, const Bytes& b) {
    host::fixture::putItem(element_, code, b.bytes().data(), b.size());
  }

  struct List {
    std::int32_t result;
    std::int32_t nout;
    std::int32_t status;
    std::vector<unsigned char> buf;
    template <class T>
    T at(int i) const {
      T v;
      std::memcpy(&v, buf.data() + i * sizeof(T), sizeof(T));
      return v;
    }
  };
  List rte(const char* name, std::int32_t type, std::int32_t nwant) {
    List l{0, -1, -1, std::vector<unsigned char>(256, 0xEE)};
    l.result = tcbrte(&element_, name, &type, &nwant, l.buf.data(), &l.nout, &l.status, 6);
    return l;
  }
  List rue(const char* name, std::int32_t type, std::vector<std::int32_t> idx) {
    List l{0, 0, -1, std::vector<unsigned char>(256, 0xEE)};
    const std::int32_t nbdim = static_cast<std::int32_t>(idx.size());
    l.result = tcbrue(&element_, name, &type, &nbdim, idx.data(), l.buf.data(), &l.status, 6);
    return l;
  }

  std::int32_t element_ = 0;
};

TEST_F(FieldReads, InPlaceReadsConvertAsTheTableAllows) {
  List l = rte("LTYPLM", 1, 1);
  EXPECT_EQ(l.result, 0);
  EXPECT_EQ(l.nout, 1);
  EXPECT_EQ(l.buf[0], 8);
  l = rte("LTYPLM", 4, 1);
  EXPECT_EQ(l.at<std::int32_t>(0), 8);
  l = rte("LTYPLM", 8, 1);
  EXPECT_EQ(l.result, 1);
  EXPECT_EQ(message(), "TYPE DU PARAMETRE INCORRECT");
  EXPECT_EQ(l.status, 0);

  l = rte("LAXCOO", 8, 1);
  ASSERT_EQ(l.result, 0);
  EXPECT_EQ(l.nout, 12);
  EXPECT_DOUBLE_EQ(l.at<double>(11), 11.5);

  l = rte("LTPTXT", 1, 3);
  ASSERT_EQ(l.nout, 3);
  EXPECT_EQ(l.buf[0], 7);
  EXPECT_EQ(l.buf[2], 9);

  l = rte("LNMSTD", 4, 1);  // a 16-bit value zero-extended
  EXPECT_EQ(l.at<std::int32_t>(0), 3);
  l = rte("LINPRP", 8, 1);  // a 32-bit real widened
  EXPECT_EQ(l.result, 0);
  l = rte("LNMSTD", 1, 1);  // narrowing is refused
  EXPECT_EQ(l.result, 1);
}

TEST_F(FieldReads, TextLineElementFieldsKeepOrDropAbsentValues) {
  struct Case {
    const char* name;
    std::int32_t type;
    std::int32_t nout;
    std::vector<double> values;
  };
  const std::vector<Case> cases = {
      {"LNBGRP", 4, 3, {2, 1, 4}},   // an element kind has no group count: 1
      {"LNBGRP", 1, 3, {2, 0, 4}},   // ... 0 in its own width
      {"LNOREX", 2, 3, {5, 0, 0}},
      {"LVADEX", 8, 3, {1.5, 0, 0}},
      {"LNOCAD", 4, 3, {0, 9, 0}},   // no frame: absent, kept
      {"LGRELM", 1, 1, {1}},         // only the element record holds it
      {"LEPELM", 8, 1, {0.25}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " type " + std::to_string(c.type));
    const List l = rte(c.name, c.type, 3);
    ASSERT_EQ(l.result, 0);
    ASSERT_EQ(l.nout, c.nout);
    for (int i = 0; i < c.nout; ++i) {
      switch (c.type) {
        case 1: EXPECT_EQ(l.buf[i], c.values[i]); break;
        case 2: EXPECT_EQ(l.at<std::int16_t>(i), c.values[i]); break;
        case 4: EXPECT_EQ(l.at<std::int32_t>(i), c.values[i]); break;
        default: EXPECT_DOUBLE_EQ(l.at<double>(i), c.values[i]); break;
      }
    }
  }
  const List refs = rte("LREELM", 1, 1);
  ASSERT_EQ(refs.result, 0);
  ASSERT_EQ(refs.nout, 7);
  EXPECT_EQ(refs.at<std::int32_t>(0), 11);
  EXPECT_EQ(refs.at<std::int32_t>(2), 13);
  EXPECT_EQ(refs.at<std::int32_t>(6), 4);
}

TEST_F(FieldReads, RecordsBeyondTheBlockAndAbsentFieldsAreNotRead) {
  List l = rte("LTPTXT", 1, 4);  // three sub-texts
  EXPECT_EQ(l.result, 1);
  EXPECT_EQ(l.nout, 0);
  EXPECT_EQ(l.buf[0], 0xEE);
  l = rue("LREELM", 4, {5, 3});  // four members
  EXPECT_EQ(l.result, 1);
  l = rue("LONDEP", 5, {4});  // three attachment lines
  EXPECT_EQ(l.result, 1);
  EXPECT_EQ(l.buf[0], 0xEE);
  l = rte("LZSLAV", 5, 2);  // value 2 has no spacing part
  EXPECT_EQ(l.result, 1);
  EXPECT_EQ(message(), "ERREUR TCTDTX");

  // One value by its index past each block's own count, by every road, and
  // the index 0 that names no record.
  const struct {
    const char* name;
    std::int32_t type;
    std::vector<std::int32_t> idx;
  } beyond[] = {
      {"LTPTXT", 1, {4}}, {"LTPTXT", 1, {0}},  // three sub-texts, in place
      {"LVALUE", 8, {3}},                      // two values, in place
      {"LNBGRP", 4, {4}},                      // three text-line elements
      {"LONDEP", 8, {0}},                      // located attachment lines
      {"LXYLC1", 8, {3}},                      // two located occurrences
  };
  for (const auto& b : beyond) {
    SCOPED_TRACE(std::string(b.name) + " " + std::to_string(b.idx[0]));
    l = rue(b.name, b.type, b.idx);
    EXPECT_EQ(l.result, 1);
    EXPECT_EQ(l.buf[0], 0xEE);
  }

  // An absent header field is a failure without a message.
  const std::int32_t plain = host::fixture::createElement(37, 1);
  Bytes head(24);
  head.u8(4, 3);
  host::fixture::putItem(plain, 160, head.bytes().data(), head.size());
  std::int32_t type = 8, nwant = 1, nout = 0, status = -1;
  double value = -1;
  EXPECT_EQ(tcbrte(&plain, "LANREF", &type, &nwant, &value, &nout, &status, 6), 1);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(value, -1);

  // Absent fields of the records read as their table values.
  l = rue("LNOCAD", 4, {1});
  ASSERT_EQ(l.result, 0);
  EXPECT_EQ(l.at<std::int32_t>(0), 0);
  l = rue("LVADEY", 8, {2});
  ASSERT_EQ(l.result, 0);
  EXPECT_EQ(l.at<double>(0), 0.0);
}

TEST_F(FieldReads, OneValueByItsIndicesThroughEachRoad) {
  List l = rue("LREELM", 4, {2, 3});
  ASSERT_EQ(l.result, 0);
  EXPECT_EQ(l.at<std::int32_t>(0), 2);
  l = rue("LZITAG", 1, {1});
  EXPECT_EQ(l.buf[0], 6);
  l = rue("LAXCOO", 8, {3});
  EXPECT_DOUBLE_EQ(l.at<double>(0), 2.5);
  l = rue("LXYLC1", 8, {2});  // located read, second occurrence
  ASSERT_EQ(l.result, 0);
  EXPECT_DOUBLE_EQ(l.at<double>(0), 5.0);
  l = rue("LXYLCC", 8, {2});  // path read at the CENTRE1 level
  ASSERT_EQ(l.result, 0);
  EXPECT_DOUBLE_EQ(l.at<double>(0), 7.0);
  l = rue("LONDEP", 8, {3});  // a 32-bit real widened
  ASSERT_EQ(l.result, 0);
  EXPECT_DOUBLE_EQ(l.at<double>(0), 3.0);
  l = rue("LIBTXT", 0, {2});  // the characters as stored, by the path read
  ASSERT_EQ(l.result, 0);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(l.buf.data()), 5), "HELLO");

  l = rue("LTYPLM", 0, {1});
  EXPECT_EQ(l.result, 1);
  EXPECT_EQ(message(), "ARGUMENT D'ENTREE TYPE INCORRECT");
  l = rue("LONDEP", 2, {1});
  EXPECT_EQ(l.result, 1);
  EXPECT_EQ(message(), "CONVERSION DEMANDEE INCORRECTE");
}

TEST_F(FieldReads, LocatedListsCountTheValuesDelivered) {
  List l = rte("LONDEP", 5, 2);
  ASSERT_EQ(l.result, 0);
  EXPECT_EQ(l.nout, 2);
  EXPECT_FLOAT_EQ(l.at<float>(1), 2.0f);
  l = rte("LONDEP", 8, 5);
  ASSERT_EQ(l.result, 0);
  EXPECT_EQ(l.nout, 3);
  EXPECT_DOUBLE_EQ(l.at<double>(2), 3.0);
  l = rte("LONDEP", 5, 0);
  EXPECT_EQ(l.result, 1);
  EXPECT_EQ(message(), "DIMENSION D'ENTREE INCORRECTE");
  // The variable sub-texts are read one at a time.
  l = rte("LIBTXT", -5, 3);
  EXPECT_EQ(l.result, 1);
  EXPECT_EQ(l.nout, 0);
  EXPECT_EQ(host::fixture::liveWorkAreas(), 0u);
}

TEST_F(FieldReads, SixteenCharacterTextsAreCountedAsValues) {
  host::fixture::Block b("REPRBLOC");
  b.set("LNBPOL", 2);
  b.set("REPRPLOG(1)", "LNTYPO", 2);
  b.set("REPRPLOG(2)", "LNTYPO", 2);
  b.set("REPRPLOG(1) PROGNUM(1)", "LNMPPN", "PROGRAMME UN");
  b.set("REPRPLOG(2) PROGNUM(1)", "LNMPPN", "PROGRAMME DEUX");
  const auto bytes = b.bytes();
  host::fixture::putItem(element_, 162, bytes.data(), bytes.size());
  List l = rte("LNMPPN", 26, 3);
  ASSERT_EQ(l.result, 0);
  EXPECT_EQ(l.nout, 2);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(l.buf.data()), 32),
            "PROGRAMME UN    PROGRAMME DEUX  ");
  EXPECT_EQ(l.buf[32], 0xEE);
}

TEST_F(FieldReads, SubTextCharactersAreBoundedByTheCallersField) {
  std::int32_t type = 0, nbdim = 1, idx = 2, graph = 1, nchar = -1, status = -1;
  char buf[8];
  std::memset(buf, '#', sizeof buf);
  ASSERT_EQ(tcbruk(&element_, "LIBTXT", &type, &nbdim, &idx, &graph, buf, &nchar, &status, 6,
                   sizeof buf),
            0);
  EXPECT_EQ(nchar, 5);
  EXPECT_EQ(std::string(buf, 6), "HELLO#");
  std::memset(buf, '#', sizeof buf);
  ASSERT_EQ(tcbruk(&element_, "LIBTXT", &type, &nbdim, &idx, &graph, buf, &nchar, &status, 6, 3),
            0);
  EXPECT_EQ(nchar, 3);
  EXPECT_EQ(std::string(buf, 4), "HEL#");
  idx = 4;
  EXPECT_EQ(tcbruk(&element_, "LIBTXT", &type, &nbdim, &idx, &graph, buf, &nchar, &status, 6,
                   sizeof buf),
            1);
}

TEST_F(FieldReads, UnknownNamesAreRefusedByEveryForm) {
  EXPECT_EQ(rte("LZZZZZ", 1, 1).result, 1);
  EXPECT_EQ(message(), "PARAMETRE INEXISTANT");
  EXPECT_EQ(rue("LAAAAA", 1, {1}).result, 1);
  std::int32_t type = 0, nbdim = 1, idx = 1, graph = 1, nchar = -1, status = -1;
  char buf[4];
  EXPECT_EQ(tcbruk(&element_, "LIBTX ", &type, &nbdim, &idx, &graph, buf, &nchar, &status, 6, 4),
            1);
  EXPECT_EQ(message(), "PARAMETRE INEXISTANT");
}

// ---- Reference writes ------------------------------------------------------

class ReferenceWrites : public ::testing::Test {
 protected:
  void SetUp() override {
    host::fixture::reset();
    tcbinl();
    element_ = host::fixture::createElement(37, 1);
    // Kinds 3 (two members), 4 (one reference), 27 (no member), 8 (three).
    const Bytes block = txctBlock({groupRecord(3, 2), elementRecord(4, 0, 0, 0, 8),
                                   groupRecord(27, 0), groupRecord(8, 3)});
    host::fixture::putItem(element_, 166, block.bytes().data(), block.size());
  }
  std::vector<std::int32_t> references() {
    std::int32_t nval = 0, status = 0;
    std::vector<std::int32_t> buf(kor::kTextLineValuesMax);
    EXPECT_EQ(tcbve1(&element_, "LREELM", &nval, buf.data(), &status, 6), 0);
    buf.resize(static_cast<std::size_t>(nval));
    return buf;
  }
  std::int32_t element_ = 0;
};

TEST_F(ReferenceWrites, FlatListGoesToEveryElementInOrder) {
  const std::int16_t refs[] = {21, 22, 23, 24, 25, 26};
  const std::int32_t row = kor::findFieldRow("LREELM", 6);
  std::int32_t count = 0, status = -1;
  ASSERT_EQ(tcbve4(&element_, "LREELM", &count, refs, &row, &status, 6), 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(references(), (std::vector<std::int32_t>{21, 22, 23, 24, 25, 26}));
  EXPECT_EQ(host::fixture::liveWorkAreas(), 0u);
}

TEST_F(ReferenceWrites, OneElementsListMustMatchItsGroupCount) {
  const std::int32_t refs[] = {0x10031, 32, 33};
  std::int32_t nref = 3, elem = 4, status = -1;
  ASSERT_EQ(tcbve5(&element_, "LREELM", &nref, &elem, refs, &status, 6), 0);
  EXPECT_EQ(references(), (std::vector<std::int32_t>{1, 2, 1, 0x31, 32, 33}));

  const auto before = host::fixture::item(element_, 166);
  nref = 3;
  elem = 1;  // two members
  EXPECT_EQ(tcbve5(&element_, "LREELM", &nref, &elem, refs, &status, 6), 1);
  EXPECT_EQ(message(), "DIM FAUSSE");
  EXPECT_EQ(host::fixture::item(element_, 166), before);
  EXPECT_EQ(tcbve5(&element_, "LNBGRP", &nref, &elem, refs, &status, 6), 1);
  EXPECT_EQ(message(), "NOM ERRONE");
}

}  // namespace

namespace {

// The located block is read afresh when the block store's entry no longer
// holds this element's block: another element's block was located directly,
// or the item was rewritten (and moved) by the block store.
TEST_F(FieldReads, LocatedBlockIsReadAfreshAfterAnotherLocationOrARewrite) {
  ASSERT_EQ(rue("LONDEP", 8, {2}).at<double>(0), 2.0);

  host::fixture::Block other("GRPHBLOC");
  other.set("LNBLAT", 2);
  other.set("GRPHPROJ(1) LIGATT(2) HEADGATT(1)", "LONDEP", 20.0);
  const auto bytes = other.bytes();
  const std::int32_t b = host::fixture::createElement(37, 1);
  host::fixture::putItem(b, 163, bytes.data(), bytes.size());
  const std::int32_t one = 1;
  std::int32_t status = 0;
  ASSERT_EQ(tctloc(&b, "GRPHBLOC", "GRPHBLOC", &one, &status, 8, 8), 0);
  List l = rue("LONDEP", 8, {2});
  EXPECT_EQ(l.result, 0);
  EXPECT_EQ(l.at<double>(0), 2.0);

  // Four attachment lines: the item grows and moves.
  const std::int64_t before = host::fixture::itemBase(element_, 163);
  const std::int16_t path[2] = {1, 1};
  const std::int16_t type = 2;
  const std::int16_t lines = 4;
  const std::int32_t nb = 1;
  std::int32_t resized = 0, status2 = 0;
  ASSERT_EQ(tctmpe(&element_, "GRPHBLOC", "GRPHBLOC", path, "LNBLAT", &type, &lines, &nb, &resized,
                   &status, &status2, 8, 8, 6), 0);
  ASSERT_NE(host::fixture::itemBase(element_, 163), before);
  l = rue("LONDEP", 8, {3});
  EXPECT_EQ(l.result, 0);
  EXPECT_EQ(l.at<double>(0), 3.0);
  l = rue("LONDEP", 8, {4});
  EXPECT_EQ(l.result, 0);
  EXPECT_EQ(l.at<double>(0), 0.0);
}

}  // namespace

namespace {

// A fixed header value read again by name in the same type goes straight
// to the value: it still sees the item as it is now, leaves the field path
// record as the full read does, and fails as the full read fails.
TEST_F(FieldReads, AFixedHeaderValueReadAgainSeesTheItemAsItIsNow) {
  ASSERT_EQ(rte("LTYPLM", 4, 1).at<std::int32_t>(0), 8);
  const kor::FieldPathRecord afterFullRead = kor::fieldPathRecord();

  // Another name in between changes the field path record; the second read
  // leaves it as the first did.
  ASSERT_EQ(rte("LNMSTD", 4, 1).result, 0);
  ASSERT_EQ(rte("LTYPLM", 4, 1).at<std::int32_t>(0), 8);
  EXPECT_EQ(std::memcmp(&kor::fieldPathRecord(), &afterFullRead, sizeof afterFullRead), 0);

  // The header rewritten with another type, and moved by a larger item.
  Bytes changed = headBlock();
  changed.u8(4, 5);
  changed.append(Bytes(64));
  const std::int64_t before = host::fixture::itemBase(element_, 160);
  put(160, changed);
  ASSERT_NE(host::fixture::itemBase(element_, 160), before);
  List l = rte("LTYPLM", 4, 1);
  EXPECT_EQ(l.result, 0);
  EXPECT_EQ(l.nout, 1);
  EXPECT_EQ(l.status, 0);
  EXPECT_EQ(l.at<std::int32_t>(0), 5);

  // Another type asked: the full read with its own conversion.
  l = rte("LTYPLM", 1, 1);
  EXPECT_EQ(l.buf[0], 5);
  EXPECT_EQ(l.at<std::int32_t>(0) & ~0xFF, static_cast<std::int32_t>(0xEEEEEE00));

  // The host refusing the item, and an element without a header.
  ASSERT_EQ(rte("LTYPLM", 4, 1).result, 0);
  host::fixture::refuse("adres1");
  l = rte("LTYPLM", 4, 1);
  EXPECT_EQ(l.result, 1);
  EXPECT_EQ(message(), "ERREUR ADRES1");
  const std::int32_t bare = host::fixture::createElement(98, 1);
  const std::int32_t type = 4, nwant = 1;
  std::int32_t value = -1, nout = -1, status = -1;
  EXPECT_EQ(tcbrte(&bare, "LTYPLM", &type, &nwant, &value, &nout, &status, 6), 1);
  EXPECT_EQ(message(), "ERREUR ADRES1");
}

}  // namespace
