// The layout dictionaries against fixture blocks built byte by byte: every
// position, length, presence rule and refusal is checked on blocks that
// stand in the model word array.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "blockstore/blockstore.h"
#include "blockstore/layout_columns.h"
#include "common/fixed_text.h"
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

using LayoutRoutine = std::int32_t (*)(const std::int64_t*, const std::int32_t*, const char*,
                                       std::int32_t*, std::int32_t*, std::size_t);

// One question to a layout routine and its expected answer. Mode 0 asks for the block's length in
// bytes, mode n for the one-based byte position of the field in record n. Mode -1 places the field
// in a record that would start at the block's end: with 108 bytes, LFIMEM gives 109, while LIBTXT
// gives the bare 108. Position 0 with result 0 means that the field or the record is not there;
// result 1 is a refusal.
struct Query {
  std::int32_t mode;
  const char* name;
  std::int32_t pos;
  std::int32_t result;
};

struct FixtureBlock {
  const char* what;
  LayoutRoutine routine;
  Bytes block;
  std::vector<Query> queries;
  bool wellFormed = true;  // false: a kind or flag outside the format
};

// ---- HEADBLOC -----------------------------------------------------------
Bytes head(unsigned type, unsigned subtype, unsigned extension, std::size_t length) {
  // Offsets written here count from 0 and expected positions from 1: the type at 4 is found as
  // LTYPLM at 5, the extension at 21 as LEXGRA at 22. The length is a parameter, so that each
  // fixture states it beside the type that calls for it.
  Bytes b(length);
  b.i16(0, 3).u8(4, type).u8(5, subtype).u8(21, extension);
  return b;
}

// ---- TEXTBLOC -----------------------------------------------------------
Bytes textBlock(const std::vector<Bytes>& texts, int members) {
  Bytes b(16);
  b.i16(2, static_cast<int>(texts.size())).i16(4, members);
  // The texts come first and vary in length, so a member record is found only by passing over all
  // of them.
  for (const Bytes& t : texts) b.append(t);
  for (int k = 0; k < members; ++k) b.append(memberRecord());
  return b;
}

// ---- REPRBLOC -----------------------------------------------------------
Bytes geometric(unsigned variant, int infos) {
  // The variant decides how many bytes lie between the 8-byte head and the infos. Variant 5 with
  // one info is 8 + 16 + 4 = 28 bytes, rounded up to 32; variant 7 with two is 8 + 8 + 8 = 24 and
  // stays so.
  const std::size_t v = variant == 5 ? 16 : (variant == 0 || (variant >= 2 && variant <= 4)) ? 0 : 8;
  Bytes r((8 + v + 4 * infos + 7) / 8 * 8);
  r.u8(2, variant).i16(4, infos);
  return r;
}

// A kind-1 logical record. The list code at byte 8 decides where the count lies, at 10 for list 1
// and at 14 otherwise, and so where the values begin, at 12 or 16. The caller passes the rounded
// length; a wrong one would shift the records after it.
Bytes valuePosition(unsigned list, int count, std::size_t length) {
  Bytes r(length);
  r.u8(0, 1).u8(8, list).i16(list == 1 ? 10 : 14, count);
  return r;
}

// A kind-3 part: LNBIAT t, LTYSTX s, then its attribute part.
Bytes textClass(int t, unsigned s, std::size_t length) {
  Bytes r(length);
  r.u8(0, 3).i16(8, t).u8(11, s);
  return r;
}

// Kind 4 has the fields of kind 3 moved by 40 bytes, behind a part that opens with the program
// name: the count goes from 8 to 48 and LTYSTX from 11 to 51. A kind-3 record of 56 bytes
// therefore corresponds to 96 bytes here.
Bytes programThenTextClass(int t, unsigned s, std::size_t length) {
  Bytes r(length);
  r.u8(0, 4).text(8, "PROGRAMME       ").i16(48, t).u8(51, s);
  return r;
}

// ---- VALUBLOC -----------------------------------------------------------
Bytes valueRecord(unsigned spacing) {
  // Spacing 1 appends 8 bytes, with LZSLAV at offset 32 and LZSPAV at 36.
  Bytes r(spacing == 1 ? 40 : 32);
  r.put<double>(0, 10.0).u8(27, spacing);
  return r;
}

Bytes toleranceRecord() {
  Bytes r(16);
  r.i16(0, 1).i16(2, 1).put<double>(8, 0.1);
  return r;
}

Bytes valuBlock(const std::vector<Bytes>& values, int tolerances) {
  Bytes b(8);
  b.i16(2, static_cast<int>(values.size())).i16(4, tolerances);
  for (const Bytes& v : values) b.append(v);
  for (int k = 0; k < tolerances; ++k) b.append(toleranceRecord());
  return b;
}

// Many expected positions are written as sums: block header, records passed over, offset in the
// record, and 1 for the one-based count. Three tests read this table, so a new entry must also
// agree with the block description, unless marked as not well formed, and for TEXTBLOC and
// TXCTBLOC with the column walks.
std::vector<FixtureBlock> fixtureBlocks() {
  std::vector<FixtureBlock> f;

  // HEADBLOC lengths 24, 48, 56 and 152 and the type-dependent fields.
  f.push_back({"head type 3 without extension", tctdth, head(3, 0, 0, 24),
               {{0, "LNMSTD", 24, 0}, {1, "LANREF", 0, 0}, {1, "LXYREF", 0, 0},
                {1, "LEXGRA", 22, 0}, {1, "LMOFUN", 23, 0}, {1, "LTYBOX", 0, 0},
                {1, "LZZZZZ", 0, 0}, {-1, "LTYPLM", 24, 0}, {7, "LTYPLM", 5, 0}}});
  // LEXGRA 1 lengthens the type 3 head from 24 to 48 bytes, which gives LANREF and LXYREF a place.
  f.push_back({"head type 3 with LEXGRA 1", tctdth, head(3, 0, 1, 48),
               {{0, "LNMSTD", 48, 0}, {1, "LANREF", 25, 0}, {1, "LXYREF", 33, 0},
                {1, "LNMCOO", 0, 0}, {1, "LAXCOO", 0, 0}}});
  // Type 11 has the longer head even with LEXGRA 0. Position 49 is LTYBOX here, but LNMCOO in type
  // 8, and each type answers 0 for the other's name.
  f.push_back({"head type 11", tctdth, head(11, 0, 0, 56),
               {{0, "LNMSTD", 56, 0}, {1, "LTYBOX", 49, 0}, {1, "LANREF", 25, 0},
                {1, "LNMCOO", 0, 0}}});
  f.push_back({"head type 8 subtype 2", tctdth, head(8, 2, 0, 56),
               {{0, "LNMSTD", 56, 0}, {1, "LNMCOO", 49, 0}, {1, "LAXCOO", 0, 0},
                {1, "LTYBOX", 0, 0}, {1, "LZZZZZ", 0, 0}}});
  // A negative mode gives the length just as 0 does. LZZZZZ shares position 57 with LAXCOO here,
  // while the shorter heads answer 0 for both.
  f.push_back({"head type 8 subtype 1", tctdth, head(8, 1, 0, 152),
               {{0, "LNMSTD", 152, 0}, {-3, "LNMSTD", 152, 0}, {1, "LAXCOO", 57, 0},
                {1, "LNMCOO", 49, 0}, {1, "LXYREF", 33, 0}, {1, "LZZZZZ", 57, 0},
                {1, "LTYBOX", 0, 0}, {1, "LVISUA", 19, 0}}});
  f.push_back({"head type 7 is below the extension", tctdth, head(7, 1, 0, 24),
               {{0, "LNMSTD", 24, 0}, {1, "LANREF", 0, 0}}});

  // TEXTBLOC: the TEXTSLSP part, rounding, and the TXTMEM records after the
  // text records.
  f.push_back({"text record of 5 characters, LSENEC 11", tctdte,
               textBlock({textRecord("ABCDE", 11)}, 0),
               {{0, "LECCAR", 16 + 44, 0}, {1, "LIBTXT", 16 + 29, 0},
                {1, "LZSLAT", 16 + 37, 0}, {1, "LZSPAT", 16 + 41, 0},
                {1, "LSENEC", 16 + 16, 0}, {1, "LIBNCA", 16 + 27, 0}, {2, "LECCAR", 0, 0}}});
  // Five characters end at 28 + 5 = 33, rounded up to 36; LSENEC 11 added 8 bytes of spacing to
  // that. Without them the two spacing names are refused, not answered with a plain 0.
  f.push_back({"text record of 5 characters, LSENEC 10", tctdte,
               textBlock({textRecord("ABCDE", 10)}, 0),
               {{0, "LECCAR", 16 + 36, 0}, {1, "LZSLAT", 0, 1}, {1, "LZSPAT", 0, 1}}});
  // Each text takes 28 + 4 = 32 bytes, so the records start at 16, 48 and 80, and the 28-byte
  // member record ends the block at 108. LZZZZZ gives 48, the start of record 2 without the added
  // 1.
  f.push_back({"two texts of 4 characters and one member record", tctdte,
               textBlock({textRecord("ABCD", 1), textRecord("EFGH", 1)}, 1),
               {{0, "LECCAR", 108, 0}, {1, "LFIMEM", 81, 0}, {1, "LNAMEM", 89, 0},
                {1, "LCAFMM", 107, 0}, {2, "LIBTXT", 77, 0}, {2, "LECLAR", 53, 0},
                {1, "LIBTXT", 45, 0}, {3, "LIBTXT", 0, 0}, {2, "LFIMEM", 0, 0},
                {-1, "LFIMEM", 109, 0}, {-1, "LLARMM", 125, 0}, {-1, "LIBTXT", 108, 0},
                {2, "LZZZZZ", 48, 0}}});

  // REPRBLOC: geometric variants, logical kinds 1 to 4 and LCARAP 1 and 2.
  f.push_back({"one geometric record of variant 5 and one logical record", tctdtr,
               reprBlock({geometric(5, 1)}, {valuePosition(1, 2, 24)}),
               {{0, "LNTYPO", 8 + 32 + 24, 0}, {1, "LNTYPO", 41, 0}, {1, "LNBIAP", 51, 0},
                {1, "LINFOA", 53, 0}, {1, "LINFOS", 8 + 24 + 1, 0}, {1, "LINSPA", 17, 0},
                {1, "LTPPOP", 11, 0}, {1, "LNUMO1", 0, 0}, {1, "LNUMO2", 0, 0},
                {2, "LINFOS", 0, 0}, {2, "LNTYPO", 0, 0}, {-1, "LNTYPO", 65, 0},
                {-1, "LNBIAP", 75, 0}, {-1, "LREPRG", 0, 0}, {-1, "LNUTXT", 0, 0},
                {-1, "LTPPOP", 64, 0}}});
  // Two values end at 12 + 2 * 4 = 20, rounded up to 24. Three, in the next fixture, end at 24
  // exactly, where rounding must add nothing.
  f.push_back({"kind 1, LCARAP 1 with 2 values", tctdtr, reprBlock({}, {valuePosition(1, 2, 24)}),
               {{0, "LNTYPO", 8 + 24, 0}, {1, "LCARAP", 17, 0}}});
  f.push_back({"kind 1, LCARAP 1 with 3 values", tctdtr, reprBlock({}, {valuePosition(1, 3, 24)}),
               {{0, "LNTYPO", 8 + 24, 0}}});
  f.push_back({"kind 1, LCARAP 2 with 2 points", tctdtr, reprBlock({}, {valuePosition(2, 2, 32)}),
               {{0, "LNTYPO", 8 + 32, 0}, {1, "LPTCOO", 25, 0}, {1, "LNBREA", 23, 0}}});
  // The attribute part follows the infos, at 12 + 4 = 16 in the record; LREPRG and LNMAAN both
  // answer that place, 25. The second record at 65 confirms the 56 bytes of the first.
  f.push_back({"kind 3 with one LINFOT and a PROGALPH part", tctdtr,
               reprBlock({}, {textClass(1, 1, 56), valuePosition(1, 0, 16)}),
               {{0, "LNTYPO", 8 + 56 + 16, 0}, {1, "LREPRG", 8 + 16 + 1, 0},
                {1, "LFICPA", 8 + 18 + 1, 0}, {1, "LMEMPA", 8 + 26 + 1, 0},
                {1, "LNMPPA", 8 + 34 + 1, 0}, {1, "LNMAAN", 25, 0}, {1, "LINFOT", 21, 0},
                {1, "LTYSTX", 20, 0}, {2, "LNTYPO", 65, 0}}});
  f.push_back({"kind 4 with one LINFOT and a PROGALPH part", tctdtr,
               reprBlock({}, {programThenTextClass(1, 1, 96), valuePosition(1, 0, 16)}),
               {{0, "LNTYPO", 8 + 96 + 16, 0}, {1, "LREPRG", 8 + 56 + 1, 0},
                {1, "LFICPA", 8 + 58 + 1, 0}, {1, "LNUTXT", 8 + 42 + 1, 0},
                {1, "LNBIAT", 8 + 48 + 1, 0}, {1, "LNMPPN", 17, 0}, {2, "LNTYPO", 105, 0}}});
  // With no LINFOT the attribute part moves up to offset 12, so record 2, starting at 48, answers
  // 61.
  f.push_back({"kind 2 record and kind 3 with a numbered attribute", tctdtr,
               reprBlock({}, {[] { Bytes r(40); r.u8(0, 2); return r; }(), textClass(0, 2, 16)}),
               {{0, "LNTYPO", 8 + 40 + 16, 0}, {1, "LFICPN", 33, 0}, {1, "LMEMPN", 41, 0},
                {2, "LNMAAD", 48 + 12 + 1, 0}, {2, "LNMAAA", 61, 0}}});
  // Variant 6 has LNUMO1 at offset 11 and variant 7 has LNUMO2 at 9; each answers 0 for the
  // other's name.
  f.push_back({"geometric variants 6 and 7", tctdtr, reprBlock({geometric(6, 0), geometric(7, 2)}, {}),
               {{0, "LTPPOP", 8 + 16 + 24, 0}, {1, "LNUMO1", 20, 0}, {1, "LNUMO2", 0, 0},
                {2, "LNUMO2", 24 + 10, 0}, {2, "LNUMO1", 0, 0}, {2, "LTPRAT", 24 + 13, 0},
                {2, "LINFOS", 24 + 17, 0}, {2, "LTPZZZ", 24 + 17, 0}, {3, "LNUMSE", 0, 0}}});
  // Kind 9 gives no length, so whatever lies beyond the record is refused: the total, record 2 and
  // the place at the end. LNTYPO of record 1 is still answered, since its byte is found without
  // knowing the kind, while LREPRG depends on it.
  f.push_back({"logical kind outside the format", tctdtr,
               reprBlock({}, {[] { Bytes r(16); r.u8(0, 9); return r; }(), valuePosition(1, 0, 16)}),
               {{0, "LNTYPO", 0, 1}, {2, "LNTYPO", 0, 1}, {1, "LNTYPO", 9, 0},
                {1, "LREPRG", 0, 1}, {-1, "LNTYPO", 0, 1}}, false});
  f.push_back({"LCARAP outside the format", tctdtr, reprBlock({}, {valuePosition(3, 0, 16)}),
               {{0, "LNTYPO", 0, 1}, {1, "LCARAP", 17, 0}}, false});

  // VALUBLOC: tolerance records directly after the header when LNBVAL is 0,
  // and the VALUSLSP part.
  f.push_back({"no value record and one tolerance", tctdtv, valuBlock({}, 1),
               {{0, "LVALUE", 24, 0}, {1, "LNMDTL", 9, 0}, {1, "LTOLER", 17, 0},
                {1, "LTOLAL", 17, 0}, {1, "LTPTOL", 13, 0}, {1, "LVALUE", 0, 0},
                {2, "LNMDTL", 0, 0}, {-1, "LNMVAL", 27, 0}}});
  // The spacing part moves the second value to 48 and the tolerance to 8 + 40 + 32 = 80. Record 2
  // has LZKAKE 0, so its LZSLAV is refused.
  f.push_back({"first value with LZKAKE 1", tctdtv, valuBlock({valueRecord(1), valueRecord(0)}, 1),
               {{0, "LVALUE", 8 + 40 + 32 + 16, 0}, {2, "LVALUE", 49, 0},
                {1, "LZSLAV", 41, 0}, {1, "LZSPAV", 45, 0}, {2, "LZSLAV", 0, 1},
                {2, "LZKAKE", 48 + 28, 0}, {1, "LNMVAL", 8 + 72 + 3, 0},
                {3, "LVALUE", 0, 0}, {-1, "LVALUE", 96 + 9, 0}, {-1, "LTPTOL", 96 + 5, 0},
                {2, "LZZZZZ", 48, 0}}});

  // TXCTBLOC: group and element records and the bits 4 to 6 rule.
  f.push_back({"group of 3 members", tctdtx, txctBlock({groupRecord(3, 3)}),
               {{0, "LTYELM", 8 + 12, 0}, {1, "LNBGRP", 14, 0}, {1, "LREELM", 15, 0},
                {1, "LGRELM", 0, 0}, {1, "LVADEX", 0, 0}, {1, "LEPMIV", 8 + 12 + 1, 0}}});
  // Members take 2 bytes each from offset 6. Four end at 14, rounded up to 16, while three ended
  // at 12 and stayed there: records round to 4 bytes.
  f.push_back({"group of 4 members", tctdtx, txctBlock({groupRecord(27, 4)}),
               {{0, "LTYELM", 8 + 16, 0}}});
  // Bit 1 is clear, so LCOELM has no bytes of its own and answers the same 21 as LTEELM.
  f.push_back({"element record with LGRELM bits 0 and 2", tctdtx,
               txctBlock({elementRecord(5, 0x05, 0, 0, 16)}),
               {{0, "LTYELM", 8 + 16, 0}, {1, "LTEELM", 8 + 12 + 1, 0},
                {1, "LCOELM", 8 + 12 + 1, 0}, {1, "LEPELM", 17, 0}, {1, "LGRELM", 14, 0},
                {1, "LNBGRP", 0, 0}, {2, "LTYELM", 0, 0}}});
  // Bits 4 and 5 add 4 bytes each after the 8-byte head. Bit 6 is clear, yet LTEMIV answers 25,
  // which is already the first byte of record 2: a position alone does not prove that the field is
  // stored.
  f.push_back({"LGRAPH 0x30 and no other part", tctdtx,
               txctBlock({elementRecord(1, 0, 0x30, 0, 16), groupRecord(3, 0)}),
               {{0, "LTYELM", 8 + 16 + 8, 0}, {1, "LEPMIV", 17, 0}, {1, "LCOMIV", 21, 0},
                {1, "LTEMIV", 25, 0}, {2, "LNBGRP", 8 + 16 + 6, 0},
                {-1, "LTYELM", 8 + 24 + 3, 0}, {-1, "LVADEX", 0, 0}, {-1, "LNBGRP", 0, 0}}});
  // The parts stand in a fixed order: 8 bytes of head, 8 of offsets, 16 of frame and 4 for LEPMIV
  // make 36. LGRAPH 0x90 turns on the last two, the nonzero 7 the offsets, and 0x0F the four
  // optional parts of the frame.
  f.push_back({"DECALA, a full frame and LEPMIV", tctdtx,
               txctBlock({[] {
                 Bytes r = elementRecord(5, 0, 0x90, 7, 36);
                 r.i16(16, 2).u8(18, 0x0F);
                 return r;
               }()}),
               {{0, "LTYELM", 8 + 36, 0}, {1, "LVADEX", 17, 0}, {1, "LVADEY", 21, 0},
                {1, "LNOCAD", 25, 0}, {1, "LGRCAD", 27, 0}, {1, "LCAELX", 28, 0},
                {1, "LEPCAD", 29, 0}, {1, "LCOCAD", 33, 0}, {1, "LTECAD", 35, 0},
                {1, "LINCAD", 37, 0}, {1, "LEPMIV", 41, 0}}});
  // Without a frame the frame names keep their places; those that follow
  // the frame's flag byte need that byte inside the record.
  f.push_back({"frame places without a frame", tctdtx,
               txctBlock({elementRecord(5, 0, 0x10, 0, 12), elementRecord(5, 0, 0, 0, 8)}),
               {{1, "LNOCAD", 17, 0}, {1, "LEPCAD", 21, 0}, {1, "LCOCAD", 21, 0},
                {2, "LNOCAD", 12 + 17, 0}, {2, "LCOCAD", 0, 0}, {2, "LINCAD", 0, 0}}});
  return f;
}

TEST(BlockLayouts, FixtureBlocksGiveTheirPositions) {
  std::size_t word = 50000;
  for (const FixtureBlock& fixture : fixtureBlocks()) {
    SCOPED_TRACE(fixture.what);
    const std::int64_t block = layout_fixture::place(fixture.block, word);
    // The division drops a partial last word, which the 4 spare words cover: a block of 60 bytes
    // fills 8 words and moves the next one on by 11.
    word += fixture.block.size() / 8 + 4;
    for (const Query& q : fixture.queries) {
      SCOPED_TRACE(std::string(q.name) + " mode " + std::to_string(q.mode));
      std::int32_t pos = -7, status = -7;
      const std::int32_t result = fixture.routine(&block, &q.mode, q.name, &pos, &status, 6);
      EXPECT_EQ(pos, q.pos);
      EXPECT_EQ(result, q.result);
      // Status stays 0 on refusals too; only the result tells them apart.
      EXPECT_EQ(status, 0);
    }
  }
}

// A block index outside the model word array is refused without a read.
TEST(BlockLayouts, BlockOutsideTheWordArrayIsRefused) {
  const LayoutRoutine routines[] = {tctdth, tctdte, tctdtr, tctdtv, tctdtx};
  // Block indexes are one-based, so 0 lies just before the first word and kDataWords + 1 just past
  // the last.
  const std::int64_t blocks[] = {0, -5, static_cast<std::int64_t>(syrcom::kDataWords) + 1};
  for (LayoutRoutine routine : routines) {
    for (std::int64_t block : blocks) {
      const std::int32_t mode = 0;
      std::int32_t pos = -7, status = -7;
      EXPECT_EQ(routine(&block, &mode, "LTYPLM", &pos, &status, 6), 1);
      EXPECT_EQ(pos, 0);
      EXPECT_EQ(status, 0);
    }
  }
}

// A block that ends at the array's last byte: a count that claims more
// records than fit stops at the array's end instead of reading beyond it.
TEST(BlockLayouts, WalkStopsAtTheEndOfTheWordArray) {
  Bytes b = txctBlock({groupRecord(3, 1)});
  b.i16(2, 3000);
  // The 8-byte header and the one 8-byte record fill exactly the last two words.
  const std::size_t word = syrcom::kDataWords - 2;
  std::memcpy(syrcom::dataBytes() + word * 8, b.bytes().data(), 16);
  const std::int64_t block = static_cast<std::int64_t>(word) + 1;
  // Each of these modes must pass beyond the only record present; mode 1 would not, so it is not
  // asked.
  const std::int32_t modes[] = {0, 2000, -1};
  for (std::int32_t mode : modes) {
    std::int32_t pos = -7, status = -7;
    EXPECT_EQ(tctdtx(&block, &mode, "LTYELM", &pos, &status, 6), 1);
    EXPECT_EQ(pos, 0);
  }
}

const char* keywordOf(LayoutRoutine routine) {
  if (routine == tctdth) return "HEADBLOC";
  if (routine == tctdte) return "TEXTBLOC";
  if (routine == tctdtr) return "REPRBLOC";
  if (routine == tctdtv) return "VALUBLOC";
  // Any routine not named above falls through to here, so one for another block needs its own
  // line.
  return "TXCTBLOC";
}

// The same fixture blocks read through the host's description of the blocks:
// wherever the description finds a field in the record asked for, its value
// starts where the layout dictionary places it.
TEST(BlockLayouts, DescriptionAccessAgreesOnTheFixtureBlocks) {
  int compared = 0;
  for (const FixtureBlock& fixture : fixtureBlocks()) {
    if (!fixture.wellFormed) continue;
    SCOPED_TRACE(fixture.what);
    const modacc::Schema* schema = modacc::findSchema(keywordOf(fixture.routine));
    ASSERT_NE(schema, nullptr);
    modacc::Image image;
    ASSERT_EQ(modacc::Image::parse(*schema, fixture.block.bytes(), image), modacc::kDone);
    // The description works out the size from the block's own counts and flags, which also checks
    // the lengths that the fixtures give by hand.
    EXPECT_EQ(image.size(), static_cast<std::int32_t>(fixture.block.size()));
    for (const Query& q : fixture.queries) {
      const int rowNumber = kor::findFieldRow(q.name, 6);
      // Lengths, places at the block's end, absent fields and names outside the dictionary have
      // nothing to compare with.
      if (q.mode < 1 || q.pos == 0 || rowNumber == 0) continue;
      SCOPED_TRACE(std::string(q.name) + " record " + std::to_string(q.mode));
      const kor::FieldPath& path = kor::fieldPathOf(*kor::fieldRow(rowNumber));
      // The record asked for is the first level whose occurrence the
      // caller supplies.
      const std::int32_t record = fixture.routine == tctdth ? 1 : q.mode;
      std::vector<modacc::Level> levels;
      bool recordSet = false;
      for (int j = 0; j < path.levels; ++j) {
        std::int32_t index = path.level[j].index;
        // Only the first open index takes the record number; a deeper one is passed on as 0.
        if (index == 0 && !recordSet) {
          index = record;
          recordSet = true;
        }
        levels.push_back({path.level[j].node, index});
      }
      std::vector<modacc::Descriptor> found;
      // Not a failure: the layout also answers places for fields that a record does not store,
      // such as LNOCAD without a frame. The minimum count below keeps these skips from emptying
      // the test.
      if (image.walk(modacc::WalkMode::Attribute, levels, kor::padded(q.name, 8), found) !=
              modacc::kDone ||
          found.empty())
        continue;
      EXPECT_EQ(found.front().offset + 1, q.pos);
      ++compared;
    }
  }
  EXPECT_GE(compared, 70);  // the comparison is not vacuous
}

}  // namespace

// A column walk answers for every record what the layout dictionary answers
// record by record, on every fixture block of TEXTBLOC and TXCTBLOC: each
// name they are asked for, the records beyond the count, and a refusal at
// the first record that the single call refuses.
TEST(BlockLayouts, ColumnWalksAgreeWithTheRecordByRecordAnswers) {
  std::size_t word = 50000;
  int compared = 0;
  for (const FixtureBlock& fixture : fixtureBlocks()) {
    const std::int64_t block = layout_fixture::place(fixture.block, word);
    word += fixture.block.size() / 8 + 4;
    const bool text = fixture.routine == tctdte;
    if (!text && fixture.routine != tctdtx) continue;
    SCOPED_TRACE(fixture.what);
    std::vector<std::string> names{text ? "LECLAR" : "LTYELM", text ? "LFIMEM" : "LNOCAD"};
    std::int32_t records = 0;
    for (const Query& q : fixture.queries) {
      names.emplace_back(q.name);
      records = std::max(records, q.mode);
    }
    // Going one past the highest mode asked brings in missing records: the group of 3 members is
    // asked for record 2 as well.
    const std::int32_t count = records + 1;
    for (const std::string& name : names) {
      SCOPED_TRACE(name);
      std::vector<std::int32_t> pos(count, -7), starts(count, -7), frames(count, -7);
      const std::int32_t result =
          text ? kor::layout::textColumn(block, name.c_str(), count, pos.data())
               : kor::layout::txctColumn(block, name.c_str(), count, pos.data(), starts.data(), frames.data());
      std::int32_t expected = 0;
      // Positions are compared only up to the first refusal. LZSLAT with LSENEC 10 is refused at
      // record 1, so just the result 1 is checked.
      for (std::int32_t k = 1; k <= count && expected == 0; ++k) {
        std::int32_t p = -7, status = 0;
        if (fixture.routine(&block, &k, name.c_str(), &p, &status, 6) != 0) {
          expected = 1;
          break;
        }
        EXPECT_EQ(pos[k - 1], p) << "record " << k;
        if (text) continue;
        // For TXCTBLOC the walk also delivers the positions of LNOREX and LGRCAD for each record,
        // whatever name was asked.
        std::int32_t head = -7, frame = -7;
        fixture.routine(&block, &k, "LNOREX", &head, &status, 6);
        fixture.routine(&block, &k, "LGRCAD", &frame, &status, 6);
        EXPECT_EQ(starts[k - 1], head) << "record " << k;
        EXPECT_EQ(frames[k - 1], frame) << "record " << k;
      }
      EXPECT_EQ(result, expected);
      ++compared;
    }
  }
  EXPECT_GT(compared, 0);
}
