/*
 * Checks how annotation elements get their blocks, how the header block is written from a header
 * record, and how one entry is taken out of a counted array. A record is filled with defaults by
 * tcbhea under code 1, edited by field offset and written to an element under code 2; the stored
 * bytes are then read back and compared. Array tests build a block with three marked entries,
 * remove one through tcbdix and read the markers again. The host's elements, the parameter set and
 * the located-block entries are shared state, so tests load a known content before the call whose
 * effect on it they check.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/bytes.h"
#include "context/context.h"
#include "host/fixture.h"
#include "host/fixture_blocks.h"
#include "paramaccess/header_record_layout.h"
#include "paramaccess/paramaccess.h"
#include "tests/paramaccess/annotation_blocks_fixture.h"
#include "context/parameter_set.h"
#include "context/standards_table.h"
#include "paramaccess/field_dictionary.h"
#include "formats/block_model.h"

namespace {

using host::fixture::Block;
namespace hdr = kor::header;

using Record = std::array<unsigned char, hdr::kRecordBytes>;

std::int32_t field(const Record& r, std::size_t at) { return kor::get<std::int32_t>(r.data(), static_cast<std::ptrdiff_t>(at)); }
// The offsets are byte positions in the record, not integer indexes, and four bytes are
// overwritten from there.
void setField(Record& r, std::size_t at, std::int32_t v) { kor::put<std::int32_t>(r.data(), static_cast<std::ptrdiff_t>(at), v); }

// Code 1 only fills the record, so element 0 is enough. The checks are EXPECT because the ASSERT
// macros return without a value and cannot be used in a function that returns one; after a failure
// the record is still handed back.
Record defaultRecord(std::int32_t version) {
  Record r{};
  const std::int32_t element = 0, one = 1;
  std::int32_t status = -1;
  EXPECT_EQ(tcbhea(&element, &one, r.data(), &version, &status), 0);
  EXPECT_EQ(status, 0);
  return r;
}

TEST(HeaderRecord, DefaultRecordAndVersionBands) {
  // The values sit on both sides of the band limits: 51699 gives 25 and 51700 gives 26, 62139
  // gives 30 and 62140 gives 31. A negative version does not fall into the lowest band: -5 gives
  // 27, while 0 gives 25.
  const std::pair<std::int32_t, std::int32_t> bands[] = {
      {-5, 27},    {0, 25},     {51699, 25}, {51700, 26}, {51800, 26}, {51899, 26},
      {51900, 27}, {52000, 28}, {62099, 28}, {62100, 29}, {62110, 30}, {62139, 30},
      {62140, 31}, {90000, 31}};
  for (const auto& [version, code] : bands) {
    SCOPED_TRACE(version);
    const Record r = defaultRecord(version);
    EXPECT_EQ(field(r, hdr::kLvmeca), code);
  }
  const Record r = defaultRecord(62140);
  EXPECT_EQ(field(r, hdr::kLverhe), 2);
  EXPECT_EQ(field(r, hdr::kLtyplm), 9);
  EXPECT_EQ(field(r, hdr::kLexrep), 2);
  EXPECT_EQ(field(r, hdr::kLexsys), 1);
  EXPECT_EQ(field(r, hdr::kLorigi), 0);
  EXPECT_EQ(field(r, hdr::kLnmcoo), 1);
  EXPECT_EQ(kor::get<double>(r.data(), hdr::kLanref), 0.0);
  // These flags are one byte each, so they are read directly; field() would join four of them into
  // one number.
  for (int k = 0; k < 8; ++k) EXPECT_EQ(r[hdr::kLtybox + k], 1);
}

TEST(HeaderRecord, UnknownCodeIsRefused) {
  Record r{};
  const std::int32_t element = 0, three = 3, version = 0;
  std::int32_t status = 0;
  EXPECT_EQ(tcbhea(&element, &three, r.data(), &version, &status), 1);
  EXPECT_EQ(kortest::messageText(), "ARGUMENT CODE INCORRECT");
}

TEST(TypeSearch, KindsAgainstTypesAndSubtypes) {
  struct Case {
    std::int32_t search, type, subtype;
    bool match;
  };
  // Type and subtype decide together. Kind 5 accepts 98/3 and 133/2 but not 133/1, and kind 13
  // accepts 98/3, which kind 14 refuses.
  const Case cases[] = {
      {-1, 133, 5, true}, {-1, 40, 1, false}, {0, 98, 2, true},   {0, 37, 3, false},
      {2, 37, 2, true},   {3, 98, 2, false},  {4, 133, 2, true},  {5, 98, 3, true},
      {5, 133, 2, true},  {5, 133, 1, false}, {6, 37, 4, true},   {7, 133, 1, true},
      {10, 98, 9, true},  {10, 37, 1, false}, {13, 98, 3, true},  {14, 98, 3, false},
      {20, 37, 7, true},  {22, 37, 2, true},  {24, 98, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.search) + " " + std::to_string(c.type) + "/" + std::to_string(c.subtype));
    std::int32_t type = c.type, subtype = c.subtype, status = -1;
    std::uint8_t match = 7;
    // With element 0 the type and subtype come from the caller. The next test passes a real
    // element and gets both filled in.
    const std::int32_t element = 0;
    EXPECT_EQ(tcbtst(&element, &c.search, &type, &subtype, &match, &status), 0);
    EXPECT_EQ(match, c.match ? 255 : 0);
  }
}

TEST(TypeSearch, ElementLookedUpAndUnknownKindsMatchNothing) {
  host::fixture::reset();
  const std::int32_t e = host::fixture::createElement(98, 4);
  std::int32_t type = 0, subtype = 0, status = 0;
  std::uint8_t match = 0;
  const std::int32_t six = 6;
  EXPECT_EQ(tcbtst(&e, &six, &type, &subtype, &match, &status), 0);
  EXPECT_EQ(type, 98);
  EXPECT_EQ(subtype, 4);
  EXPECT_EQ(match, 255);
  // The kinds come from the gaps around those accepted above: 8 and 9 between 7 and 10, 15 and 19
  // between 14 and 20, -2 and 25 beyond the ends. The match still holds 255 from the call before,
  // so the first pass shows that a refusal clears it.
  for (std::int32_t kind : {8, 9, 15, 19, -2, 25}) {
    SCOPED_TRACE(kind);
    EXPECT_EQ(tcbtst(&e, &kind, &type, &subtype, &match, &status), 1);
    EXPECT_EQ(match, 0);
    EXPECT_EQ(kortest::messageText(), "Type de recherche incompatible");
  }
  // Starts at a value other than 0 so that the answer is seen to be written.
  std::int32_t flag = 5;
  EXPECT_EQ(tcbttb(&flag), 0);
  EXPECT_EQ(flag, 0);
}

class NewElements : public kortest::AnnotationBlocks {
 protected:
  void SetUp() override {
    AnnotationBlocks::SetUp();
    kortest::makeCurrentSet(host::fixture::createSet());
  }
  // A new element; FLAGS in the order LEXOVE .. LEXSYS.
  std::int32_t create(std::array<std::int32_t, 8> flags, std::int32_t subtype = 1,
                      std::int32_t* nblocks = nullptr) {
    // The flags are passed by value, so the call works on a copy whatever it does with the
    // pointer. The message text is added to the failure because the result alone does not tell why
    // a creation was refused.
    std::int32_t n = 0, e = 0, status = -1;
    EXPECT_EQ(tcbcbe(flags.data(), &subtype, &n, &e, &status), 0) << kortest::messageText();
    EXPECT_EQ(status, 0);
    if (nblocks != nullptr) *nblocks = n;
    return e;
  }
  // Returns the result without checking it, since some tests expect the write to fail. Code 2
  // writes the record into the element's header block, which must exist already.
  std::int32_t writeHeader(std::int32_t e, Record& r, std::int32_t version) {
    const std::int32_t two = 2;
    std::int32_t status = 0;
    return tcbhea(&e, &two, r.data(), &version, &status);
  }
};

TEST_F(NewElements, BlocksAskedForAndCount) {
  std::int32_t n = 0;
  // The fifth flag is counted, so the answer is 2 although 160 is the only item the element then
  // holds. The count must not be taken for the number of items stored.
  std::int32_t e = create({1, 1, 1, 1, 2, 1, 1, 1}, 1, &n);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(host::fixture::itemCodes(e), std::vector<std::int32_t>{160});
  std::int32_t type = 0, subtype = 0;
  lectyp(&e, &type, &subtype);
  EXPECT_EQ(type, 98);
  EXPECT_EQ(subtype, 1);
  // Four flags set to 2 and the header give the count of 5. Item 162 must be absent, because a
  // flag of 1 asks for nothing.
  e = create({2, 1, 2, 1, 1, 2, 2, 1}, 3, &n);
  EXPECT_EQ(n, 5);
  for (std::int32_t code : {161, 163, 165, 166}) EXPECT_TRUE(host::fixture::hasItem(e, code)) << code;
  EXPECT_FALSE(host::fixture::hasItem(e, 162));
}

TEST_F(NewElements, HeaderLengthsAndCodesByTypeAndVersion) {
  struct Case {
    std::int32_t lexgra, ltyplm, ltyslm, version;
    std::size_t length;
    std::int32_t code;
  };
  // The type code and its subtype set the length: type 8 takes 56 bytes with subtype 2 but 152
  // with subtype 1. The codes follow the version bands tested above, so 62139 gives 30 and 62140
  // gives 31.
  const Case cases[] = {
      {2, 3, 1, 51800, 24, 26}, {1, 3, 1, -5, 48, 27},     {2, 9, 1, 62139, 48, 30},
      {2, 11, 1, 62140, 56, 31}, {2, 8, 2, 52000, 56, 28}, {2, 8, 1, 62100, 152, 29},
  };
  for (const Case& c : cases) {
    // Joins type and subtype into one number for the trace: 8 and 2 show as 82.
    SCOPED_TRACE(c.ltyplm * 10 + c.ltyslm);
    const std::int32_t e = create({1, 1, c.lexgra, 1, 1, 1, 1, 1});
    Record r = defaultRecord(c.version);
    setField(r, hdr::kLnmstd, 3);
    setField(r, hdr::kLtyplm, c.ltyplm);
    setField(r, hdr::kLtyslm, c.ltyslm);
    setField(r, hdr::kLexrep, 7);  // the block's own flags stay
    setField(r, hdr::kLexgra, 5);
    kor::put<double>(r.data(), hdr::kLanref, 0.5);
    // 88 bytes on is the twelfth real of the array. In the 152-byte header it lands at 144, which
    // fits twelve reals from 56: 56 + 12 * 8 = 152. Finding it there shows that the array was
    // copied to its end.
    kor::put<double>(r.data(), hdr::kLaxcoo + 88, 4.25);
    ASSERT_EQ(writeHeader(e, r, c.version), 0) << kortest::messageText();
    const std::vector<std::uint8_t> h = kortest::bytesOf(e, 160);
    // Stops the test on a wrong length, because the checks below index the bytes on the strength
    // of it.
    ASSERT_EQ(h.size(), c.length);
    EXPECT_EQ(kor::get<std::int16_t>(h.data(), 0), 3);
    EXPECT_EQ(h[2], 1);  // LNUVER
    EXPECT_EQ(h[4], c.ltyplm);
    EXPECT_EQ(h[8], c.code);
    EXPECT_EQ(h[9], 1);
    // The record carried 5 for this flag, yet the byte keeps the value given when the element was
    // created.
    EXPECT_EQ(h[21], c.lexgra);
    // The shortest header is 24 bytes and ends where this real would begin, so reading it there
    // would run past the data.
    if (c.length >= 48) {
      EXPECT_EQ(kor::get<double>(h.data(), 24), 0.5);
    }
    if (c.ltyplm == 11) {
      EXPECT_EQ(h[48], 1);
    }
    if (c.ltyplm == 8) {
      EXPECT_EQ(std::string(h.begin() + 52, h.begin() + 56), "    ");
    }
    if (c.length == 152) {
      EXPECT_EQ(kor::get<double>(h.data(), 144), 4.25);
    }
    // The image reads back through the block's own layout.
    std::int32_t pos = -1, status = 0;
    // The layout search takes an address counted from 1, hence the + 1 on the item's base. The 6
    // that ends the call below is the length of the name "LNMSTD".
    const std::int64_t block = host::fixture::itemBase(e, 160) + 1;
    const std::int32_t zero = 0;
    EXPECT_EQ(tctdth(&block, &zero, "LNMSTD", &pos, &status, 6), 0);
    // The position reported by the layout search must equal the number of bytes written; a header
    // packed with one field too many or too few would show here.
    EXPECT_EQ(static_cast<std::size_t>(pos), c.length);
  }
}

TEST_F(NewElements, HeaderWriteRepacksTheOverrideBlockAndGivesTheParameterSetBack) {
  saveCurrentStandard();
  const std::int32_t e = create({2, 1, 2, 1, 1, 2, 2, 1});
  // The parameter set holds another annotation's record of standard 1.
  unsigned char marker[kor::kStandardRecordBytes];
  std::memcpy(marker, kor::ctx::standardRecord(1), sizeof marker);
  // Sixteen bytes are changed so that the marker differs from stored standard 1. A parameter set
  // that was merely reloaded from the standard would then not pass for one that was given back.
  std::memset(marker + 40, 0x5A, 16);
  const std::int32_t in = 3, out = 1;
  std::int64_t unused = 0;
  std::int32_t status = 0;
  // tcbica with 3 loads the parameter set from the buffer and with 1 copies it out; the comparison
  // at the end relies on this pair.
  tcbica(&in, marker, &unused, &status);

  // The three types are written to the same element in turn, so each write has to replace the
  // header left by the one before and bring the override block into line with it.
  for (std::int32_t typeCode : {3, 9, 1}) {
    SCOPED_TRACE(typeCode);
    Record r = defaultRecord(62140);
    setField(r, hdr::kLtyplm, typeCode);
    ASSERT_EQ(writeHeader(e, r, 62140), 0) << kortest::messageText();
    // OVERBLOC agrees with the new header.
    EXPECT_GT(host::fixture::item(e, 161).size(), 16u);
    ASSERT_EQ(tcbfil(&e, &status), 0);
    EXPECT_EQ(tctdcp(&e, &status), 0);
    EXPECT_EQ(status, 0);
    // Loads the marker again after the element's own data has been read and checked, so that the
    // next write, and the failing one after the loop, start from a known parameter set.
    tcbica(&in, marker, &unused, &status);
  }
  // A header write that fails leaves the parameter set as it was.
  Record r = defaultRecord(62140);
  setField(r, hdr::kLtyplm, 12);
  // Makes the host's moddes call fail, so the write breaks off with an error instead of
  // completing.
  host::fixture::refuse("moddes");
  EXPECT_EQ(writeHeader(e, r, 62140), 1);
  EXPECT_EQ(kortest::messageText(), "ERREUR MODDES");
  unsigned char now[kor::kStandardRecordBytes];
  tcbica(&out, now, &unused, &status);
  EXPECT_EQ(std::memcmp(now, marker, sizeof now), 0);
  // Byte 4 holds the type code. It is still 1, from the last write that succeeded, and not the 12
  // of the refused record.
  EXPECT_EQ(kortest::bytesOf(e, 160)[4], 1);
}

TEST_F(NewElements, HeaderWriteWithoutHeaderBlock) {
  // Created straight through the host fixture and not through create(), so the element has no
  // block 160 for the header write to find.
  const std::int32_t e = host::fixture::createElement(98, 1);
  Record r = defaultRecord(0);
  EXPECT_EQ(writeHeader(e, r, 0), 1);
  EXPECT_EQ(kortest::messageText(), "ERREUR ADRES1 : DESCRIPTION 160 INEXISTANTE");
}

// One counted array per kind, with three entries told apart by a field.
struct ArrayCase {
  // The code is the item that holds the array, and it is always 160 + cacheEntry in the table
  // below: 163 goes with 3, 167 with 7.
  std::int32_t kind, code;
  const char* keyword;
  const char* count;
  const char* entry;  // path of entry %d
  const char* name;
  // Selects how the marker is written and read back: types 5 and 8 are set as reals, the others as
  // integers.
  int type;
  int cacheEntry;
};
// Kinds 2 and 3 share block 164, 5 and 6 share 165, and 7 and 8 share 162, each with its own count
// field. Removing an entry of one kind must therefore find its array inside a block that also has
// room for another.
const ArrayCase kArrays[] = {
    {1, 163, "GRPHBLOC", "LNBRSY", "GRPHSYMB(1) ORSYM(%d) HEADRSYM(1)", "LORSYM", 5, 3},
    {2, 164, "VALUBLOC", "LNBVAL", "VALUNUMR(%d)", "LVALUE", 8, 4},
    {3, 164, "VALUBLOC", "LNBTOL", "TOLRVALU(%d)", "LNMDTL", 2, 4},
    {4, 166, "TXCTBLOC", "LNLTAB", "TXCTTABL(%d)", "LTYELM", 1, 6},
    {5, 165, "TEXTBLOC", "LNBTXT", "TEXTCHNE(%d)", "LECCAR", 5, 5},
    {6, 165, "TEXTBLOC", "LNBFIC", "TXTMEM(%d)", "LLARMM", 4, 5},
    {7, 162, "REPRBLOC", "LNBPOL", "REPRPLOG(%d)", "LNTYPO", 1, 2},
    {8, 162, "REPRBLOC", "LNBPOP", "REPRPGEO(%d)", "LTPELP", 2, 2},
    {9, 167, "MODLBLOC", "LNCSYS", "CTCHAI(%d)", "LSYNO1", 2, 7},
};

// The entry text serves as the format and must contain exactly one %d. Kind 1 with k = 2 gives
// "GRPHSYMB(1) ORSYM(2) HEADRSYM(1)", well within the 64 characters.
std::string entryPath(const ArrayCase& a, int k) {
  char path[64];
  std::snprintf(path, sizeof path, a.entry, k);
  return path;
}

class ArrayEntries : public kortest::AnnotationBlocks {
 protected:
  // Builds a block with three entries marked 1, 2, 3, or 5, 6, 7 for kind 4, so that a later read
  // tells which entry stands at a position. Block 166 is handed to annotation() as an argument of
  // its own, the other blocks in the list of items.
  std::int32_t element(const ArrayCase& a) {
    Block block(a.keyword);
    block.set(a.count, 3);
    for (int k = 1; k <= 3; ++k) {
      const std::int64_t marker = a.kind == 4 ? 4 + k : k;  // element kinds without groups
      if (a.type == 5 || a.type == 8)
        block.set(entryPath(a, k), a.name, static_cast<double>(marker));
      else
        block.set(entryPath(a, k), a.name, static_cast<int>(marker));
    }
    saveCurrentStandard();
    if (a.code == 166) return annotation(3, {}, block.bytes());
    return annotation(3, {{a.code, block.bytes()}});
  }
  double entryValue(std::int32_t e, const ArrayCase& a, int k) {
    return stored(e, a.code, a.keyword, entryPath(a, k), a.name, a.type);
  }
  // The count is read as type 1 for kinds 7 and 8 and as type 2 for the others; the wrong type
  // would read it at the wrong width.
  double countOf(std::int32_t e, const ArrayCase& a) {
    return stored(e, a.code, a.keyword, "", a.count, a.kind >= 7 && a.kind <= 8 ? 1 : 2);
  }
  // Locates every block the element has; answers which entries hold one.
  static std::vector<bool> locateAll(std::int32_t e) {
    // Eight places so that entries 1 to 7 can be used as indexes directly; place 0 stays false.
    std::vector<bool> located(8, false);
    for (int entry = 1; entry <= 7; ++entry) {
      std::int32_t status = 0;
      located[entry] = kor::locateBlockFor(entry, e, &status) == 0;
    }
    return located;
  }
};

TEST_F(ArrayEntries, RemovesOneEntryOfEachKindAndForgetsTheBlocksFromItsOn) {
  for (const ArrayCase& a : kArrays) {
    SCOPED_TRACE(a.kind);
    const std::int32_t e = element(a);
    // Read before the removal, because afterwards this value is expected at position 2 and
    // position 3 is no longer counted.
    const double third = entryValue(e, a, 3);
    // Locating the blocks first fills the entries that the removal is meant to forget. Without it
    // they could be empty already and the check below would prove nothing.
    const std::vector<bool> located = locateAll(e);
    EXPECT_TRUE(located[a.cacheEntry]);
    std::int32_t indic = 2, status = -1;
    // Removing entry 2 of the markers 1, 2, 3 must leave 1, 3: the count drops to 2 and the third
    // entry moves down one place.
    ASSERT_EQ(tcbdix(&e, &a.kind, &indic, &status), 0) << kortest::messageText();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(countOf(e, a), 2);
    EXPECT_EQ(entryValue(e, a, 1), a.kind == 4 ? 5 : 1);
    EXPECT_EQ(entryValue(e, a, 2), third);
    // Entries below the changed block keep their state, and those from it on must be forgotten.
    // For kind 5, entry 5, this means 1 to 4 stay as they were and 5 to 7 are cleared.
    for (int entry = 1; entry <= 7; ++entry)
      EXPECT_EQ(kor::locatedBlockEntry(entry).located != 0, located[entry] && entry < a.cacheEntry)
          << entry;

    // The last entry is only counted out.
    indic = 2;
    ASSERT_EQ(tcbdix(&e, &a.kind, &indic, &status), 0) << kortest::messageText();
    EXPECT_EQ(countOf(e, a), 1);
    EXPECT_EQ(entryValue(e, a, 1), a.kind == 4 ? 5 : 1);
  }
}

TEST_F(ArrayEntries, BadIndexOrKindChangesNothing) {
  const ArrayCase& a = kArrays[1];
  const std::int32_t e = element(a);
  const auto before = kortest::bytesOf(e, a.code);
  // The array has three entries, so 0 and 4 are the nearest indexes outside it.
  for (std::int32_t indic : {0, 4}) {
    std::int32_t status = 0;
    EXPECT_EQ(tcbdix(&e, &a.kind, &indic, &status), 1);
    EXPECT_EQ(kortest::messageText(), "MAUVAISE VALEUR POUR INDIC");
  }
  for (std::int32_t kind : {0, 10, -3}) {
    std::int32_t indic = 1, status = 0;
    EXPECT_EQ(tcbdix(&e, &kind, &indic, &status), 1);
  }
  // Compares the whole block after all five refusals, so a changed count or a partly moved entry
  // would show as well.
  EXPECT_EQ(kortest::bytesOf(e, a.code), before);
}

TEST_F(ArrayEntries, TextLineKindGivesTheParameterSetBackAfterAFailure) {
  // The kind 4 row, whose array lives in block 166.
  const ArrayCase& a = kArrays[3];
  const std::int32_t e = element(a);
  unsigned char marker[kor::kStandardRecordBytes];
  std::memset(marker, 0x3C, sizeof marker);
  const std::int32_t in = 3, out = 1;
  std::int64_t unused = 0;
  std::int32_t status = 0;
  // Index 5 is beyond the three entries and must fail; index 1 then succeeds. The parameter set
  // has to come back unchanged on both ways out.
  for (std::int32_t indic : {5, 1}) {
    SCOPED_TRACE(indic);
    // Loaded anew on each pass, so the second check does not depend on what the first call left
    // behind.
    tcbica(&in, marker, &unused, &status);
    EXPECT_EQ(tcbdix(&e, &a.kind, &indic, &status), indic == 5 ? 1 : 0);
    unsigned char now[kor::kStandardRecordBytes];
    tcbica(&out, now, &unused, &status);
    EXPECT_EQ(std::memcmp(now, marker, sizeof now), 0);
  }
  // Three entries less the one successful removal; the refused call must not have counted anything
  // out.
  EXPECT_EQ(countOf(e, a), 2);
}

}  // namespace
