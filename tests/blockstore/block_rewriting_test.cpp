// The block rewriters on annotation elements of the stand-in model: every
// sizing rewrite is compared byte for byte with the block it must leave,
// re-walked with the block's layout dictionary and parsed by the description
// access, which must lay the same bytes out again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "blockstore/blockstore.h"
#include "common/failure_report.h"
#include "host/fixture.h"
#include "host/modacc/engine.h"
#include "paramaccess/paramaccess.h"
#include "tests/blockstore/layout_fixture.h"
#include "paramaccess/field_dictionary.h"

namespace {

using layout_fixture::Bytes;
using layout_fixture::elementRecord;
using layout_fixture::groupRecord;
using layout_fixture::memberRecord;
using layout_fixture::reprBlock;
using layout_fixture::textRecord;
using layout_fixture::txctBlock;

// Selects one of the four block rewriters; targetOf gives the matching item and layout routine,
// and rewrite makes the matching call.
enum class Routine { kText, kRepr, kValue, kTxct };

// Ties a block's keyword to its item code and to the layout routine that walks it. The four layout
// routines share one signature, so a test can call them through the pointer without knowing which
// block it has.
struct Target {
  const char* keyword;
  std::int32_t code;
  std::int32_t (*layout)(const std::int64_t*, const std::int32_t*, const char*, std::int32_t*,
                         std::int32_t*, std::size_t);
};
// The default branch serves kTxct, so a routine added to the enum without a case of its own would
// be treated as TXCTBLOC.
Target targetOf(Routine r) {
  switch (r) {
    case Routine::kText: return {"TEXTBLOC", 165, tctdte};
    case Routine::kRepr: return {"REPRBLOC", 162, tctdtr};
    case Routine::kValue: return {"VALUBLOC", 164, tctdtv};
    default: return {"TXCTBLOC", 166, tctdtx};
  }
}

// ---- Block images ---------------------------------------------------------
// The text record a raised LNBTXT adds.
Bytes newTextRecord() {
  // These are the values the rewriter has to supply by itself, since the caller passes only the
  // new count. A change to its defaults must be repeated here.
  Bytes r = textRecord("\x40\x40\x40\x40", 1);
  r.i16(10, 1).u8(12, 9).u8(13, 7).u8(14, 5);
  return r;
}
Bytes newMemberRecord() {
  // The 28 bytes use two fillers: blanks in the first 16 and 0x40 in the last 12. Mixing them up
  // would fail the byte comparison.
  Bytes r(28);
  r.text(0, std::string(16, ' ')).text(16, std::string(12, '\x40'));
  return r;
}
// The 16-byte header holds the number of texts at byte 2 and of members at byte 4. Both are taken
// from the vectors, so an expected block cannot disagree with its own counts; the members always
// follow the last text.
Bytes textBlock(const std::vector<Bytes>& texts, const std::vector<Bytes>& members) {
  Bytes b(16);
  b.i16(2, static_cast<int>(texts.size())).i16(4, static_cast<int>(members.size()));
  for (const Bytes& t : texts) b.append(t);
  for (const Bytes& m : members) b.append(m);
  return b;
}

// Byte 27 decides the length: with 1 the record carries 8 more bytes, two reals of 0.0 and 0.2,
// and is 40 bytes long instead of 32. The flag and the tail have to change together, or a walk
// would misplace the next record.
Bytes valueRecord(unsigned spacing) {
  Bytes r(spacing == 1 ? 40 : 32);
  r.put<double>(0, 12.5).u8(27, spacing);
  if (spacing == 1) r.put<float>(32, 0.0f).put<float>(36, 0.2f);
  return r;
}
// The defaults of a value the rewriter adds. Byte 27 stays 0, so the record has no tail and is 32
// bytes long.
Bytes newValueRecord() {
  Bytes r(32);
  r.put<double>(0, 10.0).put<double>(8, 1.0).put<float>(16, 1.0f).i16(20, 1).i16(22, 1);
  r.u8(24, 1).u8(25, 1).u8(26, 1);
  return r;
}
Bytes toleranceRecord(double value) {
  Bytes r(16);
  r.i16(0, 1).i16(2, 1).put<double>(8, value);
  return r;
}
// Unlike toleranceRecord, the 16-bit field at byte 2 stays 0, while byte 4 is 1 and three blanks
// follow it.
Bytes newToleranceRecord() {
  Bytes r(16);
  r.i16(0, 1).u8(4, 1).text(5, "   ").put<double>(8, 1.0);
  return r;
}
// An 8-byte header with both counts, then the values, then the tolerances. Two plain values and
// one tolerance make 8 + 2 * 32 + 16 = 88 bytes, or 11 words.
Bytes valuBlock(const std::vector<Bytes>& values, const std::vector<Bytes>& tolerances) {
  Bytes b(8);
  b.i16(2, static_cast<int>(values.size())).i16(4, static_cast<int>(tolerances.size()));
  for (const Bytes& v : values) b.append(v);
  for (const Bytes& t : tolerances) b.append(t);
  return b;
}

// Builds a geometric record: 8 fixed bytes, a part whose size depends on the variant (none for 0
// and 2 to 4, 16 bytes for 5, otherwise 8), then the 4-byte infos, all rounded up to whole words.
// Variant 1 with three infos takes 8 + 8 + 12 = 28 bytes and so 32. The infos are numbered from
// 100 so that one moved to the wrong place shows.
Bytes geometric(unsigned variant, int infos) {
  const std::size_t v = variant == 5 ? 16 : (variant == 0 || (variant >= 2 && variant <= 4)) ? 0 : 8;
  Bytes r((8 + v + 4 * infos + 7) / 8 * 8);
  r.u8(2, variant).i16(4, infos);
  for (int k = 0; k < infos; ++k) r.put<std::int32_t>(8 + v + 4 * k, 100 + k);
  return r;
}
// The list kind at byte 8 moves everything after it. Kind 1 keeps its count at byte 10 and 4-byte
// integers from byte 12; the others keep the count at 14 and 8-byte reals from 16. One entry gives
// 16 bytes for kind 1 and 24 for kind 2.
Bytes valuePosition(unsigned list, int count) {
  const std::size_t length = list == 1 ? (12 + 4 * count + 7) / 8 * 8 : 16 + 8 * count;
  Bytes r(length);
  r.u8(0, 1).u8(8, list).i16(list == 1 ? 10 : 14, count);
  for (int k = 0; k < count; ++k) {
    if (list == 1) r.put<std::int32_t>(12 + 4 * k, 200 + k);
    else r.put<double>(16 + 8 * k, 1.5 + k);
  }
  return r;
}
// The attribute part sits directly behind the list of t integers, so its place depends on t: 34
// bytes for s = 1, 2 bytes for s = 2, 3 or 5, none otherwise. With t = 1 and s = 2 the record
// needs 12 + 4 + 2 = 18 bytes and takes 24. The 0x1234 makes a part that was left behind or
// overwritten visible.
Bytes textClass(int t, unsigned s) {
  const int w = s == 1 ? 34 : (s == 2 || s == 3 || s == 5) ? 2 : 0;
  Bytes r((12 + 4 * t + w + 7) / 8 * 8);
  r.u8(0, 3).i16(8, t).u8(11, s);
  for (int k = 0; k < t; ++k) r.put<std::int32_t>(12 + 4 * k, 300 + k);
  if (w == 2) r.i16(12 + 4 * t, 0x1234);
  if (w == 34) r.u8(12 + 4 * t, 1).text(14 + 4 * t, std::string(32, ' '));
  return r;
}

// An element record whose frame starts at byte 8. frameLength counts the frame with all that
// follows it, so 4 gives a 12-byte record with nothing but the frame's fixed fields.
Bytes framed(unsigned kind, unsigned frameFlags, std::size_t frameLength, unsigned graphic = 0x80) {
  Bytes r = elementRecord(kind, 0, graphic, 0, 8 + frameLength);
  r.i16(8, 9).u8(10, frameFlags);
  return r;
}

// ---- Values ---------------------------------------------------------------
struct Value {
  // The type code tells the rewriter how to read the bytes: 1 a byte, 2 a 16-bit integer, 8 a
  // 64-bit real, and a negative number a text of that many bytes.
  std::int32_t type;
  std::vector<std::uint8_t> bytes;
};
// Copying the first two bytes of an int gives its low half only on a little-endian machine, which
// these images assume throughout.
Value i16(int v) {
  Value x{2, std::vector<std::uint8_t>(2)};
  std::memcpy(x.bytes.data(), &v, 2);  // the low half
  return x;
}
Value u8(unsigned v) { return {1, {static_cast<std::uint8_t>(v)}}; }
Value r64(double v) {
  Value x{8, std::vector<std::uint8_t>(8)};
  std::memcpy(x.bytes.data(), &v, 8);
  return x;
}
// The length travels as the negated type, so HELLO has type -5 and needs no terminator.
Value text(const std::string& s) {
  return {-static_cast<std::int32_t>(s.size()), std::vector<std::uint8_t>(s.begin(), s.end())};
}

// Calls the chosen rewriter with the dictionary row looked up from the six-character name. noc1
// and noc2 say which occurrence is meant. A result of 0 is returned both for a written field and
// for one that is absent, so a test has to look at the item to tell them apart.
std::int32_t rewrite(Routine routine, std::int32_t element, const char* name, const Value& value,
                     std::int32_t noc1, std::int32_t noc2, std::int32_t& status) {
  const std::int32_t row = kor::findFieldRow(name, 6);
  const std::int32_t noc[2] = {noc1, noc2};
  std::int32_t count = -1;
  const std::uint8_t kflags = 0;
  // Starting from -1 shows that the rewriter sets the status itself, since the tests expect 0 even
  // after a failure.
  status = -1;
  switch (routine) {
    case Routine::kText:
      // Only the text rewriter takes the flag byte. It is 0 here, so double-byte texts need a
      // direct call of tctmte.
      return tctmte(&element, name, &value.type, noc, &row, &kflags, value.bytes.data(), &count,
                    &status, 6, 1);
    case Routine::kRepr:
      return tctmtr(&element, name, &value.type, noc, &row, value.bytes.data(), &count, &status,
                    6, 1);
    case Routine::kValue:
      return tctmtv(&element, name, &value.type, noc, &row, value.bytes.data(), &count, &status,
                    6, 1);
    default:
      // The TXCTBLOC rewriter takes no trailing lengths, unlike the other three.
      return tctmtx(&element, name, &value.type, noc, &row, value.bytes.data(), &count, &status);
  }
}

class BlockRewriting : public ::testing::Test {
 protected:
  // The tests that loop over a table repeat these two calls for each row, so that no row sees
  // elements or work areas of the one before.
  void SetUp() override {
    host::fixture::reset();
    tcbinl();
  }

  // Stores the block's bytes unchanged as the element's item, under the code that the rewriter
  // will look for.
  static std::int32_t annotationWith(Routine routine, const Bytes& block) {
    const std::int32_t e = host::fixture::createElement(37, 1);
    host::fixture::putItem(e, targetOf(routine).code, block.bytes().data(), block.size());
    return e;
  }

  // The item as the model holds it, and its length in words.
  static std::vector<std::uint8_t> itemOf(std::int32_t e, Routine routine) {
    // The bytes are copied out, so a result kept as "before" does not follow a later change of the
    // model.
    const auto raw = host::fixture::item(e, targetOf(routine).code);
    std::vector<std::uint8_t> out(raw.size());
    std::memcpy(out.data(), raw.data(), raw.size());
    return out;
  }
};

struct Sizing {
  // One row of the table: the block before, a single field change, and the block that must come
  // out of it. The item's length is given apart from the block because an item is counted in
  // 8-byte words and may end in zero bytes that the block does not own.
  const char* what;
  Routine routine;
  Bytes before;
  const char* name;
  Value value;
  std::int32_t noc1, noc2;
  Bytes after;
  std::int32_t words;  // the item's new length
};

// The blocks are mostly built with a record behind the one that changes, so that a wrong shift
// spoils bytes the comparison sees. Rows about the last record cover the other branch, where
// nothing follows and the block is only cut or extended.
std::vector<Sizing> sizingCases() {
  const Bytes a = textRecord("ABCD", 1), e = textRecord("EFGH", 1);
  const Bytes twoTexts = textBlock({a, e}, {memberRecord()});
  std::vector<Sizing> s;
  // The insertion point lies between the two lists, so the member record has to move up by the
  // length of the new text.
  s.push_back({"LNBTXT 2 -> 3 inserts a text record before TXTMEM", Routine::kText, twoTexts,
               "LNBTXT", i16(3), 1, 0, textBlock({a, e, newTextRecord()}, {memberRecord()}), 18});
  s.push_back({"LNBTXT 2 -> 1 removes text 2", Routine::kText, twoTexts, "LNBTXT", i16(1), 1, 0,
               textBlock({a}, {memberRecord()}), 10});
  s.push_back({"LNBFIC 1 -> 2 appends a TXTMEM record", Routine::kText, twoTexts, "LNBFIC",
               i16(2), 1, 0, textBlock({a, e}, {memberRecord(), newMemberRecord()}), 18});
  // With the members gone the header count must become 0 too, or a walk would go on past the last
  // text.
  s.push_back({"LNBFIC 1 -> 0 ends the block after the texts", Routine::kText, twoTexts, "LNBFIC",
               i16(0), 1, 0, textBlock({a, e}, {}), 10});
  s.push_back({"LNBFIC 2 -> 1 cuts the dropped record", Routine::kText,
               textBlock({a}, {memberRecord(), memberRecord()}), "LNBFIC", i16(1), 1, 0,
               textBlock({a}, {memberRecord()}), 10});
  s.push_back({"LSENEC 1 -> 11 adds TEXTSLSP", Routine::kText,
               textBlock({textRecord("ABCDE", 1), e}, {}), "LSENEC", u8(11), 1, 0,
               textBlock({textRecord("ABCDE", 11), e}, {}), 12});
  s.push_back({"LSENEC 11 -> 10 cuts TEXTSLSP of the last record", Routine::kText,
               textBlock({textRecord("ABCDE", 11)}, {}), "LSENEC", u8(10), 1, 0,
               textBlock({textRecord("ABCDE", 10)}, {}), 7});
  // The second occurrence grows, so the first text must stay where it is while the member record
  // moves.
  s.push_back({"longer LIBTXT moves everything after the text", Routine::kText, twoTexts,
               "LIBTXT", text("HELLO"), 2, 0, textBlock({a, textRecord("HELLO", 1)}, {memberRecord()}),
               14});
  // Here the part that moves belongs to the changed record itself: it lies behind the text and has
  // to follow its new end.
  s.push_back({"shorter LIBTXT moves the record's own TEXTSLSP down", Routine::kText,
               textBlock({textRecord("ABCDEFGHI", 11)}, {}), "LIBTXT", text("XY"), 1, 0,
               textBlock({textRecord("XY", 11)}, {}), 7});

  const Bytes v0 = valueRecord(0);
  const Bytes values = valuBlock({v0, v0}, {toleranceRecord(0.1)});
  // 8 + 3 * 32 + 16 = 120 bytes, or 15 words.
  s.push_back({"LNBVAL 2 -> 3 inserts a value record", Routine::kValue, values, "LNBVAL", i16(3),
               1, 0, valuBlock({v0, v0, newValueRecord()}, {toleranceRecord(0.1)}), 15});
  s.push_back({"LNBVAL 2 -> 1 removes value 2", Routine::kValue, values, "LNBVAL", i16(1), 1, 0,
               valuBlock({v0}, {toleranceRecord(0.1)}), 7});
  // The flag is given by the caller, but the two reals of 0.0 and 0.2 must come from the rewriter.
  // The first record grows to 40 bytes and the block to 8 + 40 + 32 + 16 = 96, or 12 words.
  s.push_back({"LZKAKE 0 -> 1 adds VALUSLSP", Routine::kValue, values, "LZKAKE", u8(1), 1, 0,
               valuBlock({valueRecord(1), v0}, {toleranceRecord(0.1)}), 12});
  s.push_back({"LZKAKE 1 -> 0 cuts VALUSLSP", Routine::kValue,
               valuBlock({valueRecord(0), valueRecord(1)}, {toleranceRecord(0.1)}), "LZKAKE", u8(0),
               2, 0, values, 11});
  s.push_back({"LNBTOL 1 -> 2 appends a tolerance record", Routine::kValue, values, "LNBTOL",
               i16(2), 1, 0, valuBlock({v0, v0}, {toleranceRecord(0.1), newToleranceRecord()}), 13});
  s.push_back({"LNBTOL 2 -> 1 cuts the dropped record", Routine::kValue,
               valuBlock({v0}, {toleranceRecord(0.1), toleranceRecord(0.2)}), "LNBTOL", i16(1), 1,
               0, valuBlock({v0}, {toleranceRecord(0.1)}), 7});

  const Bytes element8 = elementRecord(5, 0, 0, 0, 8);
  // The new record is not all zero: kind 5 at byte 2, 27 at byte 4 and 1 at byte 6 are defaults
  // the rewriter has to fill in.
  s.push_back({"LNLTAB 2 -> 3 appends a record of kind 5", Routine::kTxct,
               txctBlock({groupRecord(3, 1), element8}), "LNLTAB", i16(3), 1, 0,
               txctBlock({groupRecord(3, 1), element8,
                          [] { Bytes r(8); r.u8(2, 5).u8(4, 27).i16(6, 1); return r; }()}),
               4});
  s.push_back({"LNLTAB 3 -> 1 cuts the dropped records", Routine::kTxct,
               txctBlock({groupRecord(3, 1), element8, groupRecord(27, 2)}), "LNLTAB", i16(1), 1,
               0, txctBlock({groupRecord(3, 1)}), 2});
  // The three members are dropped and the record starts afresh with its kind and the 1 at byte 6;
  // nothing of the group may show through in the element part.
  s.push_back({"LTYELM group -> element leaves an 8-byte element part", Routine::kTxct,
               txctBlock({groupRecord(3, 3), groupRecord(8, 1)}), "LTYELM", u8(5), 1, 0,
               txctBlock({[] { Bytes r(8); r.u8(2, 5).i16(6, 1); return r; }(), groupRecord(8, 1)}),
               3});
  // The reverse change: the flag byte and the real at byte 8 must both go, or the 8-byte record
  // would claim a part it no longer has.
  s.push_back({"LTYELM element -> group cuts the element part to 8 bytes", Routine::kTxct,
               txctBlock({[] { Bytes r = elementRecord(5, 0x05, 0, 0, 16); r.put<float>(8, 0.5f); return r; }(),
                          groupRecord(8, 1)}),
               "LTYELM", u8(3), 1, 0,
               txctBlock({[] { Bytes r(8); r.u8(2, 3).i16(6, 1); return r; }(), groupRecord(8, 1)}), 3});
  // Members are 2 bytes each from byte 6 on, and the length is rounded up to a multiple of 4: two
  // members need 6 + 4 = 10 bytes and take 12.
  s.push_back({"LNBGRP 1 -> 2 grows the group part to 12 bytes", Routine::kTxct,
               txctBlock({groupRecord(3, 1), element8}), "LNBGRP", u8(2), 1, 0,
               txctBlock({[] { Bytes r = groupRecord(3, 2); r.i16(8, 0); return r; }(), element8}), 4});
  // By the same rule twelve members need 6 + 24 = 30 bytes and take 32, all of them zero.
  s.push_back({"LNBGRP 0 -> 12 grows beyond eight members", Routine::kTxct,
               txctBlock({groupRecord(3, 0), element8}), "LNBGRP", u8(12), 1, 0,
               txctBlock({[] { Bytes r(32); r.u8(2, 3).u8(5, 12); return r; }(), element8}), 6});
  s.push_back({"LNBGRP 3 -> 1 shrinks the group part", Routine::kTxct,
               txctBlock({groupRecord(3, 3), element8}), "LNBGRP", u8(1), 1, 0,
               txctBlock({groupRecord(3, 1), element8}), 3});
  s.push_back({"LNOREX 0 -> 7 adds DECALA", Routine::kTxct, txctBlock({element8, groupRecord(3, 1)}),
               "LNOREX", i16(7), 1, 0,
               txctBlock({elementRecord(5, 0, 0, 7, 16), groupRecord(3, 1)}), 4});
  s.push_back({"LNOREX 7 -> 0 cuts DECALA", Routine::kTxct,
               txctBlock({elementRecord(5, 0, 0, 7, 16), groupRecord(3, 1)}), "LNOREX", i16(0), 1,
               0, txctBlock({element8, groupRecord(3, 1)}), 3});
  // The frame comes with its 4 fixed bytes, all zero, so the record goes from 8 to 12 bytes.
  s.push_back({"LGRAPH 0 -> 0x80 adds an empty frame", Routine::kTxct,
               txctBlock({element8, groupRecord(3, 1)}), "LGRAPH", u8(0x80), 1, 0,
               txctBlock({elementRecord(5, 0, 0x80, 0, 12), groupRecord(3, 1)}), 4});
  // The block grows from 28 to 32 bytes. Both fit in four words, so the item keeps its length
  // while the record behind still has to move.
  s.push_back({"LGRAPH 0x80 -> 0xC0 adds LTEMIV after the frame", Routine::kTxct,
               txctBlock({framed(5, 0, 4), groupRecord(3, 1)}), "LGRAPH", u8(0xC0), 1, 0,
               txctBlock({framed(5, 0, 8, 0xC0), groupRecord(3, 1)}), 4});
  // The frame and the three parts are 4 bytes each, so 16 bytes are cut at once and the record is
  // back to its 8 fixed bytes.
  s.push_back({"LGRAPH 0xF0 -> 0 cuts the frame and the three parts", Routine::kTxct,
               txctBlock({framed(5, 0, 16, 0xF0), groupRecord(3, 1)}), "LGRAPH", u8(0), 1, 0,
               txctBlock({element8, groupRecord(3, 1)}), 3});
  s.push_back({"LGRELM 0 -> 3 adds LEPELM and LCOELM", Routine::kTxct,
               txctBlock({element8, groupRecord(3, 1)}), "LGRELM", u8(3), 1, 0,
               txctBlock({elementRecord(5, 3, 0, 0, 16), groupRecord(3, 1)}), 4});
  // Two 2-byte values lengthen the frame from 4 to 8 bytes.
  s.push_back({"LGRCAD 0 -> 0x0C makes room for LTECAD and LINCAD", Routine::kTxct,
               txctBlock({framed(5, 0, 4), groupRecord(3, 1)}), "LGRCAD", u8(0x0C), 1, 0,
               txctBlock({framed(5, 0x0C, 8), groupRecord(3, 1)}), 4});
  // The 4-byte width and three 2-byte values bring the frame to 4 + 4 + 6 = 14 bytes, which is
  // rounded up to 16.
  s.push_back({"LGRCAD 0 -> 0x0F: line width and three 2-byte values", Routine::kTxct,
               txctBlock({framed(5, 0, 4), groupRecord(3, 1)}), "LGRCAD", u8(0x0F), 1, 0,
               txctBlock({framed(5, 0x0F, 16), groupRecord(3, 1)}), 5});

  const Bytes kind1 = valuePosition(1, 0);
  // The new geometric record goes before the logical ones, and its default is variant 1 with a 1
  // at byte 3.
  s.push_back({"LNBPOP 1 -> 2 inserts a geometric record", Routine::kRepr,
               reprBlock({geometric(1, 0)}, {kind1}), "LNBPOP", u8(2), 1, 0,
               reprBlock({geometric(1, 0), [] { Bytes r(16); r.u8(2, 1).u8(3, 1); return r; }()}, {kind1}),
               7});
  s.push_back({"LNBPOL 2 -> 1 cuts the dropped record", Routine::kRepr,
               reprBlock({}, {kind1, valuePosition(2, 1)}), "LNBPOL", u8(1), 1, 0,
               reprBlock({}, {kind1}), 3});
  s.push_back({"LNBPOL 1 -> 2 appends a logical record of kind 1", Routine::kRepr,
               reprBlock({}, {kind1}), "LNBPOL", u8(2), 1, 0,
               reprBlock({}, {kind1, [] { Bytes r(16); r.u8(0, 1).u8(8, 1); return r; }()}), 5});
  // A change of the record's type replaces it whole: 16 bytes become 12 + 34 = 46, rounded up to
  // 48, with a 1 at byte 12 and 32 blanks from byte 14 as defaults.
  s.push_back({"LNTYPO 1 -> 3 makes an empty text-class record", Routine::kRepr,
               reprBlock({}, {kind1, kind1}), "LNTYPO", u8(3), 1, 0,
               reprBlock({}, {[] { Bytes r(48); r.u8(0, 3).u8(11, 1).u8(12, 1).text(14, std::string(32, ' ')); return r; }(), kind1}),
               9});
  // One entry fits in 16 bytes; two need 12 + 8 = 20 and so 24. The added entry and the padding
  // must be zero, not left over from the record that stood there.
  s.push_back({"LNBIAP 1 -> 2 in a record that is not the last", Routine::kRepr,
               reprBlock({}, {valuePosition(1, 1), kind1}), "LNBIAP", i16(2), 1, 0,
               reprBlock({}, {[] { Bytes r = valuePosition(1, 1); r.i16(10, 2).put<std::int32_t>(16, 0).put<std::int32_t>(20, 0); return r; }(), kind1}),
               6});
  // The record falls from 24 to 16 bytes and the block from 48 to 40, while the item stays at six
  // words. The last word must then be zero.
  s.push_back({"LCARAP 1 -> 2 drops the list", Routine::kRepr,
               reprBlock({}, {valuePosition(1, 3), kind1}), "LCARAP", u8(2), 1, 0,
               reprBlock({}, {[] { Bytes r(16); r.u8(0, 1).u8(8, 2).text(9, "     "); return r; }(), kind1}),
               6});  // the shrink keeps the item's length
  // Three infos of 4 bytes start at byte 16, behind the 8-byte part of variant 1, and are set to
  // 0.
  s.push_back({"LNBINF 0 -> 3 grows the geometric record", Routine::kRepr,
               reprBlock({geometric(1, 0)}, {kind1}), "LNBINF", i16(3), 1, 0,
               reprBlock({[] { Bytes r = geometric(1, 3); for (int k = 0; k < 3; ++k) r.put<std::int32_t>(16 + 4 * k, 0); return r; }()}, {kind1}),
               7});
  // The record is 24 bytes before and after, 18 and 22 being rounded alike. Only the attribute
  // part moves, from byte 16 to 20, and the new list entry at 16 must be cleared of the old value.
  s.push_back({"LNBIAT 1 -> 2 moves the attribute part with the list", Routine::kRepr,
               reprBlock({}, {textClass(1, 2), kind1}), "LNBIAT", i16(2), 1, 0,
               reprBlock({}, {[] { Bytes r = textClass(2, 2); r.put<std::int32_t>(16, 0); return r; }(), kind1}),
               6});
  s.push_back({"LTYSTX 2 -> 1 grows the attribute part to 34 bytes", Routine::kRepr,
               reprBlock({}, {textClass(0, 2), kind1}), "LTYSTX", u8(1), 1, 0,
               reprBlock({}, {textClass(0, 1), kind1}), 9});
  // Here the item does shrink with the block: the record goes from 48 to 16 bytes and the item
  // from nine words to 5, unlike the LCARAP row above.
  s.push_back({"LTYSTX 1 -> 4 gives back the whole words of the shrink", Routine::kRepr,
               reprBlock({}, {textClass(0, 1), kind1}), "LTYSTX", u8(4), 1, 0,
               reprBlock({}, {textClass(0, 4), kind1}), 5});
  return s;
}

TEST_F(BlockRewriting, SizingRewritesLeaveTheExpectedBlock) {
  // The result is judged in three ways: against the expected bytes, by the layout routine, and by
  // a parse of the whole block. The last two catch an expected image that is itself inconsistent,
  // which the byte comparison alone would accept.
  for (const Sizing& c : sizingCases()) {
    SCOPED_TRACE(c.what);
    host::fixture::reset();
    tcbinl();
    const std::int32_t e = annotationWith(c.routine, c.before);
    std::int32_t status = -1;
    ASSERT_EQ(rewrite(c.routine, e, c.name, c.value, c.noc1, c.noc2, status), 0);
    EXPECT_EQ(status, 0);

    std::vector<std::uint8_t> expected = c.after.bytes();
    // Zeros are added up to the item's length, so stale bytes behind the block's end count as a
    // failure.
    expected.resize(static_cast<std::size_t>(c.words) * 8, 0);
    EXPECT_EQ(itemOf(e, c.routine), expected);

    // The layout dictionary walks the new item to the block's length.
    const Target t = targetOf(c.routine);
    // itemBase counts words from zero, while the layout routine is handed the position counted
    // from one.
    const std::int64_t block = host::fixture::itemBase(e, t.code) + 1;
    const std::int32_t mode = 0;
    std::int32_t length = 0, st = 0;
    ASSERT_EQ(t.layout(&block, &mode, "LVERTX", &length, &st, 6), 0);
    // The walk must end at the block's own length, without the zero bytes that fill the item's
    // last word.
    EXPECT_EQ(length, static_cast<std::int32_t>(c.after.size()));

    // The description access parses it to the same length and reads every
    // attribute's value where the block holds it.
    const modacc::Schema* schema = modacc::findSchema(t.keyword);
    ASSERT_NE(schema, nullptr);
    modacc::Image image;
    // The parser gets the block without the item's filling, so that its length can be compared
    // exactly.
    const std::vector<std::uint8_t> block_bytes(expected.begin(),
                                                expected.begin() + c.after.size());
    ASSERT_EQ(modacc::Image::parse(*schema, block_bytes, image), modacc::kDone);
    EXPECT_EQ(image.size(), static_cast<std::int32_t>(c.after.size()));
    std::vector<modacc::Descriptor> all;
    ASSERT_EQ(image.walk(modacc::WalkMode::AllAttributes, {}, "", all), modacc::kDone);
    EXPECT_FALSE(all.empty());
    for (const modacc::Descriptor& d : all) {
      const std::vector<std::uint8_t>* v = image.value(d);
      ASSERT_NE(v, nullptr);
      // The bound is asserted before the comparison, since std::equal would otherwise read past
      // the end of the block.
      ASSERT_LE(d.offset + v->size(), block_bytes.size());
      EXPECT_TRUE(std::equal(v->begin(), v->end(), block_bytes.begin() + d.offset))
          << "attribute at offset " << d.offset;
    }
    // A rewriter that succeeds must also have returned any work area it took.
    EXPECT_EQ(host::fixture::liveWorkAreas(), 0u);
  }
}

TEST_F(BlockRewriting, ValueFieldsAreWrittenWithTheirConversions) {
  // Flag 0x01 gives the frame its line width, so the frame is 8 bytes long. With the 8-byte block
  // header the frame starts at item byte 16 and the width lies at byte 20.
  const std::int32_t e = annotationWith(Routine::kTxct, txctBlock({framed(5, 0x01, 8)}));
  std::int32_t status = -1;
  // A 32-bit integer into a 16-bit field keeps its low half.
  Value frame{4, {0x34, 0x12, 0x05, 0x00}};
  ASSERT_EQ(rewrite(Routine::kTxct, e, "LNOCAD", frame, 1, 0, status), 0);
  // A 64-bit real into a 32-bit real field.
  ASSERT_EQ(rewrite(Routine::kTxct, e, "LEPCAD", r64(0.35), 1, 0, status), 0);
  const auto bytes = itemOf(e, Routine::kTxct);
  EXPECT_EQ(bytes[16], 0x34);
  EXPECT_EQ(bytes[17], 0x12);
  float width = 0;
  std::memcpy(&width, bytes.data() + 20, 4);
  EXPECT_FLOAT_EQ(width, 0.35f);
}

TEST_F(BlockRewriting, HeaderFieldsWrittenInPlaceReachTheModel) {
  const std::int32_t text = annotationWith(Routine::kText, textBlock({textRecord("AB", 1)}, {}));
  std::int32_t status = -1;
  // A field that changes no length still has to be handed to the model, exactly once; changing a
  // copy alone would be lost.
  const long before = host::fixture::callCount("moddes");
  ASSERT_EQ(rewrite(Routine::kText, text, "LININT", r64(2.5), 1, 0, status), 0);
  EXPECT_EQ(host::fixture::callCount("moddes"), before + 1);
  float stored = 0;
  std::memcpy(&stored, itemOf(text, Routine::kText).data() + 12, 4);
  EXPECT_FLOAT_EQ(stored, 2.5f);

  // In batch mode the text-context block goes through moddat.
  host::fixture::setBatch(true);
  const std::int32_t txct = annotationWith(Routine::kTxct, txctBlock({groupRecord(3, 1)}));
  const long batched = host::fixture::callCount("moddat");
  ASSERT_EQ(rewrite(Routine::kTxct, txct, "LZITAG", u8(6), 1, 0, status), 0);
  EXPECT_EQ(host::fixture::callCount("moddat"), batched + 1);
  EXPECT_EQ(itemOf(txct, Routine::kTxct)[5], 6);
}

struct Refusal {
  // One row of the table of writes that must change nothing. result separates the two kinds: 1 for
  // a request that is refused, 0 for a field that the addressed record does not have.
  const char* what;
  Routine routine;
  Bytes block;
  const char* name;
  Value value;
  std::int32_t noc1, noc2;
  std::int32_t result;  // 0: nothing written, no failure
};

TEST_F(BlockRewriting, RefusedAndAbsentFieldsLeaveTheBlockAsItWas) {
  // The expected result follows the cause. A wrong occurrence, type or value gives 1, as does a
  // missing part such as VALUSLSP. A member past the group's end, a frame field without a frame or
  // a field the variant lacks gives 0, and the caller gets no sign that nothing was written.
  const std::vector<Refusal> cases = {
      {"LVERTE with NOC(1) 2", Routine::kText, textBlock({textRecord("AB", 1)}, {}), "LVERTE",
       u8(3), 2, 0, 1},
      {"LZSLAV of a value without VALUSLSP", Routine::kValue,
       valuBlock({valueRecord(0)}, {}), "LZSLAV", {5, {0, 0, 0, 0}}, 1, 0, 1},
      {"a byte field of TXCTBLOC with TYPE 8", Routine::kTxct, txctBlock({groupRecord(3, 1)}),
       "LACELX", r64(1.0), 1, 0, 1},
      {"a record beyond the block's count", Routine::kTxct, txctBlock({groupRecord(3, 1)}),
       "LACELX", u8(4), 2, 0, 1},
      {"a reference beyond the group's members", Routine::kTxct, txctBlock({groupRecord(3, 1)}),
       "LREELM", i16(9), 2, 1, 0},
      {"LGRCAD of a record without a frame", Routine::kTxct,
       txctBlock({elementRecord(5, 0, 0, 0, 8), groupRecord(3, 1)}), "LGRCAD", u8(1), 1, 0, 0},
      {"LNUMO1 of a geometric record of variant 7", Routine::kRepr,
       reprBlock({geometric(7, 0)}, {}), "LNUMO1", u8(2), 1, 0, 0},
      {"LNTYPO outside the format", Routine::kRepr, reprBlock({}, {valuePosition(1, 0)}),
       "LNTYPO", u8(9), 1, 0, 1},
      {"LCARAP of a program record", Routine::kRepr,
       reprBlock({}, {[] { Bytes r(40); r.u8(0, 2); return r; }()}), "LCARAP", u8(2), 1, 0, 1},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.what);
    host::fixture::reset();
    tcbinl();
    const std::int32_t e = annotationWith(c.routine, c.block);
    const auto before = itemOf(e, c.routine);
    std::int32_t status = -1;
    EXPECT_EQ(rewrite(c.routine, e, c.name, c.value, c.noc1, c.noc2, status), c.result);
    // The status stays 0 even for a refusal; only the returned result tells the two apart.
    EXPECT_EQ(status, 0);
    EXPECT_EQ(itemOf(e, c.routine), before);
    EXPECT_EQ(host::fixture::liveWorkAreas(), 0u);
  }
}

TEST_F(BlockRewriting, LargeBlocksUseAWorkAreaAndGiveItBack) {
  // Eight twelve-character texts make a block too big for the rewriter's own image area, so the
  // work area is needed from the start.
  std::vector<Bytes> texts(8, textRecord("ABCDEFGHIJKL", 1));
  const std::int32_t e = annotationWith(Routine::kText, textBlock(texts, {}));
  std::int32_t status = -1;
  ASSERT_EQ(rewrite(Routine::kText, e, "LNBTXT", i16(9), 1, 0, status), 0);
  EXPECT_GE(host::fixture::callCount("altes"), 1);
  EXPECT_EQ(host::fixture::liveWorkAreas(), 0u);
  texts.push_back(newTextRecord());
  std::vector<std::uint8_t> expected = textBlock(texts, {}).bytes();
  expected.resize((expected.size() + 7) / 8 * 8, 0);
  EXPECT_EQ(itemOf(e, Routine::kText), expected);

  // Without a work area nothing changes.
  const auto before = itemOf(e, Routine::kText);
  // The item is unchanged after the refusal because the area is needed before anything is given to
  // the model.
  host::fixture::refuse("altes");
  EXPECT_EQ(rewrite(Routine::kText, e, "LNBTXT", i16(10), 1, 0, status), 1);
  EXPECT_EQ(std::string(kor::messageArea(), 12), "ERREUR ALTES");
  EXPECT_EQ(itemOf(e, Routine::kText), before);
}

TEST_F(BlockRewriting, OneCallOutgrowingTheImageAreaTakesAWorkArea) {
  // A block that fits the rewriter's own image area, raised in one call by
  // more records than that area has room for.
  std::vector<Bytes> texts(4, textRecord("ABCDEFGHIJKL", 1));
  const std::int32_t e = annotationWith(Routine::kText, textBlock(texts, {}));
  // Guards the premise: a block of 256 bytes or more would take an area at once, and the growth
  // within the call would go untested.
  ASSERT_LT(itemOf(e, Routine::kText).size(), 256u);
  const long taken = host::fixture::callCount("altes");
  std::int32_t status = -1;
  ASSERT_EQ(rewrite(Routine::kText, e, "LNBTXT", i16(8), 1, 0, status), 0);
  // One area must do for all four added records; taking a new one for each record would show here
  // as a higher count.
  EXPECT_EQ(host::fixture::callCount("altes") - taken, 1);
  EXPECT_EQ(host::fixture::liveWorkAreas(), 0u);
  for (int k = 0; k < 4; ++k) texts.push_back(newTextRecord());
  std::vector<std::uint8_t> expected = textBlock(texts, {}).bytes();
  expected.resize((expected.size() + 7) / 8 * 8, 0);
  // The second half of the premise: the result no longer fits in 256 bytes, so the area was really
  // needed.
  EXPECT_GT(expected.size(), 256u);
  EXPECT_EQ(itemOf(e, Routine::kText), expected);
}

TEST_F(BlockRewriting, AMissingItemOrAFailedRewriteIsReported) {
  // The element exists but holds no item, so the failure comes from the look-up of the block,
  // before any field is considered.
  const std::int32_t e = host::fixture::createElement(37, 1);
  std::int32_t status = -1;
  EXPECT_EQ(rewrite(Routine::kValue, e, "LNBVAL", i16(1), 1, 0, status), 1);
  // The message is compared by a fixed number of characters, because the message area need not end
  // where the text does.
  EXPECT_EQ(std::string(kor::messageArea(), 13), "ERREUR ADRES1");
  EXPECT_EQ(status, 0);

  const std::int32_t v = annotationWith(Routine::kValue, valuBlock({valueRecord(0)}, {}));
  const auto before = itemOf(v, Routine::kValue);
  // The rewrite is complete when the model refuses it. The item must still hold the old block, so
  // the work has to be done on a copy.
  host::fixture::refuse("moddes");
  EXPECT_EQ(rewrite(Routine::kValue, v, "LNBVAL", i16(2), 1, 0, status), 1);
  EXPECT_EQ(std::string(kor::messageArea(), 13), "ERREUR MODDES");
  EXPECT_EQ(itemOf(v, Routine::kValue), before);
}

TEST_F(BlockRewriting, DoubleByteTextsNeedTheHostsCoding) {
  const std::int32_t e = annotationWith(Routine::kText, textBlock({textRecord("AB", 1)}, {}));
  // tctmte is called directly because rewrite always passes a flag byte of 0, and it is the 1 in
  // kflags that marks the text as double-byte.
  const std::int32_t row = kor::findFieldRow("LIBTXT", 6);
  const std::int32_t type = -4, noc[2] = {1, 0};
  const std::uint8_t kflags = 1;
  std::int32_t count = -1, status = -1;
  // Allowed: the converted text replaces the old one.
  ASSERT_EQ(tctmte(&e, "LIBTXT", &type, noc, &row, &kflags, "\x88\x9f\x88\xa0", &count,
                   &status, 6, 1),
            0);
  // Compared without added zeros, so the expected block has to fill whole words already.
  EXPECT_EQ(itemOf(e, Routine::kText),
            textBlock({textRecord("\x88\x9f\x88\xa0", 1)}, {}).bytes());
  EXPECT_EQ(count, 0);

  const auto before = itemOf(e, Routine::kText);
  // With the coding change off, even the plain letters ABCD are refused: the flag decides, not the
  // bytes of the text. The failure again shows in the result and the message, not in the status.
  host::fixture::setCodingChange(0);
  EXPECT_EQ(tctmte(&e, "LIBTXT", &type, noc, &row, &kflags, "ABCD", &count, &status, 6, 1), 1);
  EXPECT_EQ(std::string(kor::messageArea(), 22), "ERREUR MODIF SBCS/DBCS");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(itemOf(e, Routine::kText), before);
}

}  // namespace
