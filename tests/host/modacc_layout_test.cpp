// The block descriptions place every field where the block formats do: for a
// table of images, the description's offset of each field and the image size
// equal the format's byte positions.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/fixture_blocks.h"

namespace {

using host::fixture::Block;

// Checks record layouts through tables of cases: each case names a block keyword, fills a fresh
// Block through a builder function, and lists the image size and field offsets that must result.
// check() runs one case, and the tests group cases by block family. Offsets depend on the values
// set, since type codes, bit masks and counts decide which parts exist and so move what follows
// them. The builder must therefore run before any size or offset is read. Some tests also query a
// Block directly, for filler bytes or for offsets after further changes.
struct Field {
  // Group names from the outermost inward, separated by blanks, with a 1-based occurrence in
  // parentheses for repeated groups. An empty path addresses a field at the top level of the
  // block.
  std::string path;
  std::string name;
  std::int32_t offset;  // -1: absent
};

// One image to build and what is expected of it. Cases are independent, because check() makes a
// new Block for each, so no setting carries over to the next.
struct LayoutCase {
  std::string title;
  std::string keyword;
  // Receives the block with its default values and sets just what the case needs. The builders set
  // a count before they address the occurrences it admits, and a kind before the fields of that
  // kind.
  std::function<void(Block&)> build;
  // Size of the whole image in bytes, head included. Many cases write it as a sum, such as 8 + 24,
  // to keep the head apart from the records behind it.
  std::int32_t size;
  // May be empty, and then the case checks the size alone.
  std::vector<Field> fields;
};

// Uses EXPECT rather than ASSERT, so a wrong size or offset does not stop the remaining fields
// from being compared. One wrong part length then shows up as a run of shifted fields, and the
// first failure in the list is the one to look at.
void check(const LayoutCase& c) {
  SCOPED_TRACE(c.title);
  Block b(c.keyword);
  c.build(b);
  // The cast keeps both sides signed; size() returns an unsigned type.
  EXPECT_EQ(static_cast<std::int32_t>(b.bytes().size()), c.size);
  for (const Field& f : c.fields) {
    // Lives for one pass of the loop, so a failure names the case title and this one field.
    SCOPED_TRACE(f.path + " " + f.name);
    EXPECT_EQ(b.offsetOf(f.path, f.name), f.offset);
  }
}

// The fixed part is 24 bytes, and the type, subtype and LEXGRA decide what is appended. For type 8
// subtype 1, LNMCOO stands at 48 and twelve 8-byte matrix entries run from 56, so entry 12 is at
// 56 + 11 * 8 = 144 and the image ends at 152. Subtype 2 stops at 56, without the matrix.
TEST(BlockDescriptions, HeaderFieldsAndExtensions) {
  // LMOFUN is one field in a group that occurs twice, so its two bytes at 22 and 23 are told apart
  // by path and not by name.
  const std::vector<Field> fixed = {
      {"", "LNMSTD", 0},  {"", "LNUVER", 2},  {"", "LVERHE", 3},  {"", "LTYPLM", 4},
      {"", "LTYSLM", 5},  {"", "LMORLM", 6},  {"", "LFLAGM", 7},  {"", "LVMECA", 8},
      {"", "LEXREP", 9},  {"", "LEXTEX", 10}, {"", "LEXSYS", 11}, {"", "LDEMIC", 12},
      {"", "LEADER", 13}, {"", "LMOSPH", 14}, {"", "LMODUA", 15}, {"", "LFALCO", 16},
      {"", "LECCRV", 17}, {"", "LVISUA", 18}, {"", "LMOCUL", 19}, {"", "LORIGI", 20},
      {"", "LEXGRA", 21}, {"FUNSHAP(1)", "LMOFUN", 22}, {"FUNSHAP(2)", "LMOFUN", 23}};
  const std::vector<LayoutCase> cases = {
      {"type 3 without extension", "HEADBLOC", [](Block& b) { b.set("LTYPLM", 3); }, 24,
       {{"", "LANREF", -1}, {"", "LTYBOX", -1}}},
      {"type 3 with LEXGRA 1", "HEADBLOC", [](Block& b) { b.set("LTYPLM", 3).set("LEXGRA", 1); }, 48,
       {{"", "LANREF", 24}, {"REFERTEX XYREF(1)", "LXYREF", 32}, {"REFERTEX XYREF(2)", "LXYREF", 40}}},
      {"type 11", "HEADBLOC", [](Block& b) { b.set("LTYPLM", 11); }, 56,
       {{"", "LANREF", 24}, {"", "LTYBOX", 48}, {"", "LNMCOO", -1}}},
      {"type 8 subtype 2", "HEADBLOC", [](Block& b) { b.set("LTYPLM", 8).set("LTYSLM", 2); }, 56,
       {{"", "LNMCOO", 48}, {"", "LAXCOO", -1}}},
      {"type 8 subtype 1", "HEADBLOC", [](Block& b) { b.set("LTYPLM", 8).set("LTYSLM", 1); }, 152,
       {{"", "LNMCOO", 48}, {"TYPTAB MATRICE(1)", "LAXCOO", 56}, {"TYPTAB MATRICE(12)", "LAXCOO", 144}}},
  };
  for (const auto& c : cases) check(c);
  // Nothing is set here, so the 24 bytes also show that the default values bring in no extension.
  check({"fixed part", "HEADBLOC", [](Block&) {}, 24, fixed});
  // The blanks that follow LNMCOO.
  Block b("HEADBLOC");
  b.set("LTYPLM", 8);
  // A named copy is needed because the two iterators below must come from the same container. The
  // range read from it requires an image of at least 56 bytes.
  const auto bytes = b.bytes();
  EXPECT_EQ(std::string(bytes.begin() + 52, bytes.begin() + 56), "    ");
}

// The head takes 16 bytes and a text record has 28 bytes before its characters, which are filled
// up to a multiple of four. "ABCDE" starts at 16 + 28 = 44, ends at 49 and is filled to 52. With
// LSENEC 11 two 4-byte fields follow at 52 and 56, giving 60 bytes; with LSENEC 10 they are absent
// and the image ends at 52.
TEST(BlockDescriptions, TextRecords) {
  const std::vector<LayoutCase> cases = {
      {"header", "TEXTBLOC", [](Block&) {}, 16,
       {{"", "LVERTE", 0}, {"", "LMIRHT", 1}, {"", "LNBTXT", 2}, {"", "LNBFIC", 4},
        {"", "LMIRVT", 6}, {"", "LINSEC", 7}, {"", "LINPRP", 8}, {"", "LININT", 12}}},
      {"five characters, LSENEC 11", "TEXTBLOC",
       [](Block& b) { b.set("LNBTXT", 1).set("TEXTCHNE(1)", "LSENEC", 11).set("TEXTCHNE(1)", "LIBTXT", "ABCDE"); },
       16 + 44,
       {{"TEXTCHNE(1)", "LECCAR", 16}, {"TEXTCHNE(1)", "LECLAR", 20}, {"TEXTCHNE(1)", "LNCTXT", 24},
        {"TEXTCHNE(1)", "LDSCAR", 26}, {"TEXTCHNE(1)", "LORTXT", 28}, {"TEXTCHNE(1)", "LTPTXT", 29},
        {"TEXTCHNE(1)", "LTPFMT", 30}, {"TEXTCHNE(1)", "LSENEC", 31}, {"TEXTCHNE(1)", "LNOFIC", 32},
        {"TEXTCHNE(1)", "LNTREL", 34}, {"TEXTCHNE(1)", "LNBCCC", 36}, {"TEXTCHNE(1)", "LNUMC1", 38},
        {"TEXTCHNE(1)", "LNUMC2", 40}, {"TEXTCHNE(1)", "LIBNCA", 42}, {"TEXTCHNE(1)", "LIBTXT", 44},
        {"TEXTCHNE(1)", "LZSLAT", 16 + 36}, {"TEXTCHNE(1)", "LZSPAT", 16 + 40}}},
      {"five characters, LSENEC 10", "TEXTBLOC",
       [](Block& b) { b.set("LNBTXT", 1).set("TEXTCHNE(1)", "LSENEC", 10).set("TEXTCHNE(1)", "LIBTXT", "ABCDE"); },
       16 + 36, {{"TEXTCHNE(1)", "LZSLAT", -1}}},
      {"two texts of four and a member", "TEXTBLOC",
       [](Block& b) {
         // Four characters need no filler, so each text record is 32 bytes: the second starts at
         // 48, with its characters at 76. The members come after all texts, at 16 + 2 * 32 = 80,
         // and one member takes 28 bytes.
         b.set("LNBTXT", 2).set("LNBFIC", 1);
         b.set("TEXTCHNE(1)", "LSENEC", 1).set("TEXTCHNE(1)", "LIBTXT", "ABCD");
         b.set("TEXTCHNE(2)", "LSENEC", 1).set("TEXTCHNE(2)", "LIBTXT", "WXYZ");
       },
       108,
       {{"TEXTCHNE(2)", "LIBTXT", 76}, {"TXTMEM(1)", "LFIMEM", 80}, {"TXTMEM(1)", "LNAMEM", 88},
        {"TXTMEM(1)", "LLARMM", 96}, {"TXTMEM(1)", "LDEBMM", 100}, {"TXTMEM(1)", "LFINMM", 102},
        {"TXTMEM(1)", "LCADMM", 104}, {"TXTMEM(1)", "LCAFMM", 106}}},
  };
  for (const auto& c : cases) check(c);
}

// Geometric records come first, then logical ones, behind an 8-byte head. Both sorts vary in
// length with their kind, so the start of a record depends on the kinds of all records before it.
TEST(BlockDescriptions, RepresentationRecords) {
  const std::vector<LayoutCase> cases = {
      {"geometric kind 5 then a logical record", "REPRBLOC",
       [](Block& b) {
         // The kind 5 record runs from 8 to 40: 8 bytes of its own head, two 8-byte subparts at 16
         // and 24, then LINFOS at 32. The logical record can therefore start only at 40.
         b.set("LNBPOP", 1).set("LNBPOL", 1);
         b.set("REPRPGEO(1)", "LTPPOP", 5).set("REPRPGEO(1)", "LNBINF", 1);
       },
       8 + 32 + 8,
       {{"", "LVERRE", 0}, {"", "LNBPOP", 1}, {"", "LNBPOL", 2}, {"", "LNPOCO", 3},
        {"REPRPGEO(1)", "LTPELP", 8}, {"REPRPGEO(1)", "LTPPOP", 10}, {"REPRPGEO(1)", "LTPLIP", 11},
        {"REPRPGEO(1)", "LNBINF", 12}, {"REPRPGEO(1)", "LNUPAG", 14},
        {"REPRPGEO(1) SSPARTI2(1)", "LINSPA", 16}, {"REPRPGEO(1) SSPARTI2(2)", "LINSPA", 24},
        {"REPRPGEO(1)", "LINFOS", 32}, {"REPRPLOG(1)", "LNTYPO", 40}, {"REPRPLOG(1)", "LNUPAL", 41}}},
      {"geometric variants 1, 6, 7, 8", "REPRBLOC",
       [](Block& b) {
         // All four kinds give 16-byte records, starting at 8, 24, 40 and 56, with the variant
         // part 8 bytes in. In kind 8, LINSSP and LTPSGT share offset 64, while LNUMO1 and LNUMO2,
         // known from kinds 6 and 7, must be reported absent.
         b.set("LNBPOP", 4);
         b.set("REPRPGEO(1)", "LTPPOP", 1).set("REPRPGEO(2)", "LTPPOP", 6);
         b.set("REPRPGEO(3)", "LTPPOP", 7).set("REPRPGEO(4)", "LTPPOP", 8);
       },
       8 + 4 * 16,
       {{"REPRPGEO(1)", "LINSP2", 16}, {"REPRPGEO(2)", "LINSSP", 32}, {"REPRPGEO(2)", "LNUMSE", 34},
        {"REPRPGEO(2)", "LNUMO1", 35}, {"REPRPGEO(3)", "LTPSGT", 48}, {"REPRPGEO(3)", "LNUMO2", 49},
        {"REPRPGEO(3)", "LTPRAT", 52}, {"REPRPGEO(4)", "LINSSP", 64}, {"REPRPGEO(4)", "LTPSGT", 64},
        {"REPRPGEO(4)", "LNUMSE", 66}, {"REPRPGEO(4)", "LTPRAT", 68}, {"REPRPGEO(4)", "LNUMO1", -1},
        {"REPRPGEO(4)", "LNUMO2", -1}}},
      {"value position, associative, 2 values", "REPRBLOC",
       [](Block& b) {
         // Values of 4 bytes start at 20. Two of them end at 28 and the record is filled to 32;
         // the next case has three, which end at 32 exactly. Both images are therefore 8 + 24
         // bytes, which pins down the rounding to a multiple of eight.
         b.set("LNBPOL", 1).set("REPRPLOG(1)", "LNTYPO", 1).set("REPRPLOG(1)", "LCARAP", 1);
         b.set("REPRPLOG(1) VALNUM ASSOC", "LNBIAP", 2);
       },
       8 + 24,
       {{"REPRPLOG(1)", "LINDSP", 10}, {"REPRPLOG(1)", "LTYPEP", 12}, {"REPRPLOG(1)", "LNUMPO", 14},
        {"REPRPLOG(1)", "LNUMOP", 15}, {"REPRPLOG(1)", "LCARAP", 16}, {"REPRPLOG(1)", "LNBIAP", 18},
        {"REPRPLOG(1) VALNUM ASSOC PARASSO(2)", "LINFOA", 24}}},
      {"value position, associative, 3 values", "REPRBLOC",
       [](Block& b) {
         b.set("LNBPOL", 1).set("REPRPLOG(1)", "LNTYPO", 1).set("REPRPLOG(1)", "LCARAP", 1);
         b.set("REPRPLOG(1) VALNUM ASSOC", "LNBIAP", 3);
       },
       8 + 24, {}},
      {"value position, 2 points", "REPRBLOC",
       [](Block& b) {
         // LCARAP 2 selects the other variant, whose entries are 8 bytes each. Two points from
         // offset 24 end at 40, so the record needs no filler.
         b.set("LNBPOL", 1).set("REPRPLOG(1)", "LNTYPO", 1).set("REPRPLOG(1)", "LCARAP", 2);
         b.set("REPRPLOG(1) VALNUM NONASSOC", "LNBREA", 2);
       },
       8 + 32, {{"REPRPLOG(1)", "LNBREA", 22}, {"REPRPLOG(1) VALNUM NONASSOC PARNOAS(1)", "LPTCOO", 24}}},
      {"program reference", "REPRBLOC",
       [](Block& b) { b.set("LNBPOL", 1).set("REPRPLOG(1)", "LNTYPO", 2); }, 8 + 40,
       {{"REPRPLOG(1)", "LRELPN", 10}, {"REPRPLOG(1)", "LNUTPN", 11}, {"REPRPLOG(1)", "LNMPPN", 16},
        {"REPRPLOG(1)", "LFICPN", 32}, {"REPRPLOG(1)", "LMEMPN", 40}}},
      {"text class with a program attribute", "REPRBLOC",
       [](Block& b) {
         // The attribute's names follow LREPRG directly at 26, 34 and 42, with no alignment
         // between them. Only the record as a whole is rounded, to end at 64.
         b.set("LNBPOL", 1).set("REPRPLOG(1)", "LNTYPO", 3);
         b.set("REPRPLOG(1)", "LNBIAT", 1).set("REPRPLOG(1)", "LTYSTX", 1);
       },
       8 + 56,
       {{"REPRPLOG(1)", "LNUTXT", 10}, {"REPRPLOG(1)", "LTYELP", 12}, {"REPRPLOG(1)", "LINDTE", 14},
        {"REPRPLOG(1)", "LNBIAT", 16}, {"REPRPLOG(1)", "LVALPO", 18}, {"REPRPLOG(1)", "LTYSTX", 19},
        {"REPRPLOG(1)", "LINFOT", 20}, {"REPRPLOG(1)", "LREPRG", 24}, {"REPRPLOG(1)", "LFICPA", 26},
        {"REPRPLOG(1)", "LMEMPA", 34}, {"REPRPLOG(1)", "LNMPPA", 42}}},
      {"program reference and text class", "REPRBLOC",
       [](Block& b) {
         // Kind 4 joins the two preceding layouts in one record. The program part takes 40 bytes
         // and each text field moves by that amount: LNUTXT goes from 10 to 50 and LFICPA from 26
         // to 66. The length is likewise 40 + 56 = 96.
         b.set("LNBPOL", 1).set("REPRPLOG(1)", "LNTYPO", 4);
         b.set("REPRPLOG(1)", "LNBIAT", 1).set("REPRPLOG(1)", "LTYSTX", 1);
       },
       8 + 96,
       {{"REPRPLOG(1)", "LNMPPN", 16}, {"REPRPLOG(1)", "LNUTXT", 50}, {"REPRPLOG(1)", "LNBIAT", 56},
        {"REPRPLOG(1)", "LTYSTX", 59}, {"REPRPLOG(1)", "LINFOT", 60}, {"REPRPLOG(1)", "LREPRG", 64},
        {"REPRPLOG(1)", "LFICPA", 66}}},
      {"attribute numbers by kind", "REPRBLOC",
       [](Block& b) {
         b.set("LNBPOL", 3);
         // Each record gets its kind first, then its own LTYSTX. The three attribute numbers
         // occupy the same place, 12 bytes into a 16-byte record, under a name that depends on
         // LTYSTX: 8 + 12 = 20, 24 + 12 = 36, 40 + 12 = 52. A name belonging to another LTYSTX
         // must give -1.
         for (int k = 1; k <= 3; ++k) b.set("REPRPLOG(" + std::to_string(k) + ")", "LNTYPO", 3);
         b.set("REPRPLOG(1)", "LTYSTX", 2).set("REPRPLOG(2)", "LTYSTX", 3).set("REPRPLOG(3)", "LTYSTX", 5);
       },
       8 + 3 * 16,
       {{"REPRPLOG(1)", "LNMAAN", 20}, {"REPRPLOG(2)", "LNMAAA", 36}, {"REPRPLOG(3)", "LNMAAD", 52},
        {"REPRPLOG(3)", "LNMAAN", -1}}},
  };
  for (const auto& c : cases) check(c);
}

// Values precede tolerances behind an 8-byte head. LZKAKE lengthens only the value that sets it:
// the first takes 40 bytes and the second 32, so the tolerance starts at 8 + 40 + 32 = 80. LTOLER
// and LTOLAL are two names for the same position in a tolerance record.
TEST(BlockDescriptions, ValueAndToleranceRecords) {
  const std::vector<LayoutCase> cases = {
      {"no value, one tolerance", "VALUBLOC", [](Block& b) { b.set("LNBTOL", 1); }, 24,
       {{"", "LVERVA", 0}, {"", "LMOCAL", 1}, {"", "LNBVAL", 2}, {"", "LNBTOL", 4},
        {"TOLRVALU(1)", "LNMDTL", 8}, {"TOLRVALU(1)", "LNMVAL", 10}, {"TOLRVALU(1)", "LTPTOL", 12},
        {"TOLRVALU(1)", "LTOLER", 16}, {"TOLRVALU(1)", "LTOLAL", 16}}},
      {"first value with its slope part", "VALUBLOC",
       [](Block& b) { b.set("LNBVAL", 2).set("LNBTOL", 1).set("VALUNUMR(1)", "LZKAKE", 1); }, 8 + 40 + 32 + 16,
       {{"VALUNUMR(1)", "LVALUE", 8}, {"VALUNUMR(1)", "LVAPRE", 16}, {"VALUNUMR(1)", "LECFOR", 24},
        {"VALUNUMR(1)", "LNMFOR", 28}, {"VALUNUMR(1)", "LFOGRA", 30}, {"VALUNUMR(1)", "LTPVAL", 32},
        {"VALUNUMR(1)", "LPRCFA", 33}, {"VALUNUMR(1)", "LNUFAC", 34}, {"VALUNUMR(1)", "LZKAKE", 35},
        {"VALUNUMR(1)", "LNVREL", 36}, {"VALUNUMR(1)", "LZSLAV", 40}, {"VALUNUMR(1)", "LZSPAV", 44},
        {"VALUNUMR(2)", "LVALUE", 48}, {"VALUNUMR(2)", "LZSLAV", -1}, {"TOLRVALU(1)", "LNMDTL", 80}}},
      {"the same through TOLRBLOC", "TOLRBLOC", [](Block& b) { b.set("LNBTOL", 2); }, 40,
       {{"TOLRVALU(2)", "LTOLER", 32}}},
  };
  for (const auto& c : cases) check(c);
}

// A record holds either a group or a single element, depending on LTYELM. Group references are 2
// bytes each from offset 14: three end at 20, four end at 22 and are filled to 24. For elements,
// the bits of LGRELM choose the element attributes: 5 brings LEPELM and LTEELM but not LCOELM, and
// 2 brings LCOELM.
TEST(BlockDescriptions, TextLineElementRecords) {
  const std::vector<LayoutCase> cases = {
      {"group of three", "TXCTBLOC",
       [](Block& b) { b.set("LNLTAB", 1).set("TXCTTABL(1)", "LTYELM", 3).set("TXCTTABL(1) REFERGRP", "LNBGRP", 3); },
       8 + 12,
       {{"", "LVERTX", 0}, {"", "LIBPOS", 1}, {"", "LNLTAB", 2}, {"", "LULCLR", 4}, {"", "LZITAG", 5},
        {"", "LTEXAS", 6}, {"TXCTTABL(1)", "LNOREX", 8}, {"TXCTTABL(1)", "LTYELM", 10},
        {"TXCTTABL(1)", "LGRAPH", 11}, {"TXCTTABL(1)", "LACELX", 12}, {"TXCTTABL(1)", "LNBGRP", 13},
        {"TXCTTABL(1) REFERGRP TXCTGROU(1)", "LREELM", 14}, {"TXCTTABL(1)", "LGRELM", -1}}},
      {"group of four", "TXCTBLOC",
       [](Block& b) { b.set("LNLTAB", 1).set("TXCTTABL(1)", "LTYELM", 27).set("TXCTTABL(1) REFERGRP", "LNBGRP", 4); },
       8 + 16, {}},
      {"element with thickness and line type", "TXCTBLOC",
       [](Block& b) { b.set("LNLTAB", 1).set("TXCTTABL(1)", "LTYELM", 1).set("TXCTTABL(1)", "LGRELM", 5); },
       8 + 16,
       {{"TXCTTABL(1)", "LGRELM", 13}, {"TXCTTABL(1) GRAPELEM", "LREELM", 14}, {"TXCTTABL(1)", "LEPELM", 16},
        {"TXCTTABL(1)", "LTEELM", 20}, {"TXCTTABL(1)", "LCOELM", -1}, {"TXCTTABL(1)", "LNBGRP", -1}}},
      {"own attributes without element attributes", "TXCTBLOC",
       [](Block& b) { b.set("LNLTAB", 1).set("TXCTTABL(1)", "LTYELM", 1).set("TXCTTABL(1)", "LGRAPH", 0x30); },
       8 + 16, {{"TXCTTABL(1)", "LEPMIV", 16}, {"TXCTTABL(1)", "LCOMIV", 20}}},
      {"offsets, frame and own attributes", "TXCTBLOC",
       [](Block& b) {
         // Optional parts stack in a fixed order whatever order they are set in: element
         // attributes, offsets, frame, own attributes. The second record is left at its defaults;
         // its start at 48 confirms the full length of the first.
         b.set("LNLTAB", 2).set("TXCTTABL(1)", "LTYELM", 1).set("TXCTTABL(1)", "LNOREX", 4);
         b.set("TXCTTABL(1)", "LGRELM", 2).set("TXCTTABL(1)", "LGRAPH", 0x80 | 0x40);
         b.set("TXCTTABL(1) ENCADRE", "LGRCAD", 0x0F);
       },
       // element part 12, offsets 8, frame 4 + 4 + 8, own line type 4; then an empty record
       8 + 40 + 8,
       {{"TXCTTABL(1)", "LCOELM", 16}, {"TXCTTABL(1)", "LVADEX", 20}, {"TXCTTABL(1)", "LVADEY", 24},
        {"TXCTTABL(1)", "LNOCAD", 28}, {"TXCTTABL(1)", "LGRCAD", 30}, {"TXCTTABL(1)", "LCAELX", 31},
        {"TXCTTABL(1)", "LEPCAD", 32}, {"TXCTTABL(1)", "LCOCAD", 36}, {"TXCTTABL(1)", "LTECAD", 38},
        {"TXCTTABL(1)", "LINCAD", 40}, {"TXCTTABL(1)", "LTEMIV", 44}, {"TXCTTABL(2)", "LNOREX", 48}}},
  };
  for (const auto& c : cases) check(c);
}

// Joins all the parts in a single image, so a wrong length in an early part shifts every later
// offset. The other graphic test covers optional parts that stay off here.
TEST(BlockDescriptions, GraphicBlockAsWrittenWhole) {
  // Dimension line with centres and own attributes, a leader with centres,
  // one attachment line with a straight and a circular segment, one symbol.
  const LayoutCase c = {
      "full graphic block", "GRPHBLOC",
      [](Block& b) {
        // Type 2 adds the 16 bytes of centres at 40, and mask 7 adds all three own attributes at
        // 56, 60 and 62. The leader below follows the same pattern from 64 on.
        b.set("LVERGR", 2).set("GRPHDIML HEADDIML", "LTPLDC", 2).set("GRPHDIML HEADDIML", "LGRLDC", 7);
        b.set("GRPHDIML HEADDIML", "LYALEA", 2);
        b.set("GRPHLEAD HEADLEAD", "LTPLEA", 2).set("GRPHLEAD HEADLEAD", "LGRLEA", 7);
        b.set("GRPHPROJ HEADPROJ", "LNBLAT", 1).set("GRPHPROJ HEADPROJ", "LNBINT", 1);
        // LGRSEG 8 leaves out the line's own attributes, so EPAISEG is expected absent and the
        // first segment follows the 16-byte line head at 136.
        b.set("GRPHPROJ LIGATT(1) HEADGATT", "LNSLAT", 2).set("GRPHPROJ LIGATT(1) HEADGATT", "LGRSEG", 8);
        // A type 1 segment is an 8-byte head and two 8-byte points, 24 bytes in all. Type 2 adds
        // 16 bytes for the circle, so the second segment runs from 160 to 200, with its centre at
        // 184.
        b.set("GRPHPROJ LIGATT(1) TYPSEG(1) HEADSEG", "LTPLAT", 1);
        b.set("GRPHPROJ LIGATT(1) TYPSEG(2) HEADSEG", "LTPLAT", 2);
        b.set("GRPHSYMB HEADSYMB", "LNBRSY", 1);
      },
      // 40 head + 16 centres + 8 own; leader 32 + 8 own; projection 16 + line 16
      // + segments 24 + 40 + intersection 20; symbols 4 + 8
      64 + 40 + 16 + 16 + 64 + 20 + 12,
      {{"", "LVERGR", 0}, {"GRPHDIML HEADDIML", "LYMREF", 1}, {"GRPHDIML HEADDIML", "LTPLDC", 2},
       {"GRPHDIML HEADDIML", "LGRLDC", 3}, {"GRPHDIML HEADDIML", "LYALEA", 4},
       {"GRPHDIML HEADDIML", "LNBPAR", 5}, {"GRPHDIML HEADDIML", "LDCNO1", 6},
       {"GRPHDIML HEADDIML", "LDCNO2", 7}, {"GRPHDIML PREEXT(1)", "LXYLC1", 8},
       {"GRPHDIML PREEXT(2)", "LXYLC1", 16}, {"GRPHDIML DEUEXT(1)", "LXYLC2", 24},
       {"GRPHDIML CENTRE1(1)", "LXYLCC", 40}, {"GRPHDIML ALIGNEM EPAILDC", "LEPLDC", 56},
       {"GRPHDIML ALIGNEM COLOLDC", "LCOLDC", 60}, {"GRPHDIML ALIGNEM TEXTLDC", "LTELDC", 62},
       {"GRPHLEAD HEADLEAD", "LTPLEA", 64}, {"GRPHLEAD HEADLEAD", "LGRLEA", 65},
       {"GRPHLEAD HEADLEAD", "LNBLEA", 66}, {"GRPHLEAD HEADLEAD PREEXT2(1)", "LXYLE1", 72},
       {"GRPHLEAD HEADLEAD DEUEXT2(2)", "LXYLE2", 84}, {"GRPHLEAD CENTRE2(1)", "LXYLEC", 88},
       {"GRPHLEAD EPAILEA", "LEPLEA", 96}, {"GRPHLEAD COLOLEA", "LCOLEA", 100},
       {"GRPHLEAD TEXTLEA", "LTELEA", 102}, {"GRPHPROJ HEADPROJ", "LZANGL", 104},
       {"GRPHPROJ HEADPROJ", "LNBLAT", 112}, {"GRPHPROJ HEADPROJ", "LNBINT", 114},
       {"GRPHPROJ LIGATT(1) HEADGATT", "LONDEP", 120}, {"GRPHPROJ LIGATT(1) HEADGATT", "LNSLAT", 128},
       {"GRPHPROJ LIGATT(1) HEADGATT", "LGRSEG", 131}, {"GRPHPROJ LIGATT(1) HEADGATT", "LDRNUM", 134},
       {"GRPHPROJ LIGATT(1) EPAISEG", "LEPSEG", -1},
       {"GRPHPROJ LIGATT(1) TYPSEG(1) HEADSEG", "LTPLAT", 136},
       {"GRPHPROJ LIGATT(1) TYPSEG(1) HEADSEG", "LCASEG", 137},
       {"GRPHPROJ LIGATT(1) TYPSEG(1) HEADSEG", "LPTGAP", 138},
       {"GRPHPROJ LIGATT(1) TYPSEG(1) LGPRDE(1)", "LXYLAT", 144},
       {"GRPHPROJ LIGATT(1) TYPSEG(1) CERCLE(1)", "LXYLAC", -1},
       {"GRPHPROJ LIGATT(1) TYPSEG(2) HEADSEG", "LTPLAT", 160},
       {"GRPHPROJ LIGATT(1) TYPSEG(2) CERCLE(1)", "LXYLAC", 184},
       {"GRPHPROJ LIGINT(1) HEADGINT", "LATINT", 200}, {"GRPHPROJ LIGINT(1) HEADGINT", "LSGINT", 202},
       {"GRPHPROJ LIGINT(1) NBPTIN(2) PTINT(2)", "LPTINT", 216},
       {"GRPHSYMB HEADSYMB", "LNBRSY", 220}, {"GRPHSYMB HEADSYMB", "LYMBIN", 222},
       {"GRPHSYMB ORSYM(1) HEADRSYM", "LORSYM", 224}, {"GRPHSYMB ORSYM(1) HEADRSYM", "LFASYM", 228},
       {"GRPHSYMB ORSYM(1) HEADRSYM", "LPOPOS", 229}, {"GRPHSYMB ORSYM(1) HEADRSYM", "LGRSYM", 230},
       {"GRPHSYMB ORSYM(1) HEADRSYM", "LGESYM", 231}}};
  check(c);
  // The five blanks of a segment head.
  Block b("GRPHBLOC");
  // No leader is set, and it then takes no space. The segment head starts at 40 + 16 + 16 = 72
  // after the dimension line, projection head and line head; its three one-byte fields leave
  // blanks at 75 to 79.
  b.set("GRPHPROJ HEADPROJ", "LNBLAT", 1).set("GRPHPROJ LIGATT(1) HEADGATT", "LNSLAT", 1);
  const auto bytes = b.bytes();
  EXPECT_EQ(std::string(bytes.begin() + 40 + 16 + 16 + 3, bytes.begin() + 40 + 16 + 16 + 8), "     ");
}

// Works on one block that grows between checks, so the order of set and offsetOf calls matters:
// each offset reflects the values set up to that point.
TEST(BlockDescriptions, OwnAttributePartsOfSegmentsAndSymbols) {
  Block b("GRPHBLOC");
  b.set("GRPHPROJ HEADPROJ", "LNBLAT", 1).set("GRPHPROJ LIGATT(1) HEADGATT", "LGRSEG", 1);
  EXPECT_EQ(b.offsetOf("GRPHPROJ LIGATT(1) EPAISEG", "LEPSEG"), 72);
  EXPECT_EQ(b.offsetOf("GRPHPROJ LIGATT(1) EPAISEG", "LTESEG"), 78);
  // The symbols lie behind the attachment line, so adding them leaves the segment offsets checked
  // above as they were. Only the first symbol gets optional parts.
  b.set("GRPHSYMB HEADSYMB", "LNBRSY", 2).set("GRPHSYMB ORSYM(1) HEADRSYM", "LGESYM", 0x0F);
  b.set("GRPHSYMB ORSYM(1) HEADRSYM", "LGRSYM", 0x07);
  // symbols start after 40 + 16 + 24 (line with its attributes) + 4
  EXPECT_EQ(b.offsetOf("GRPHSYMB ORSYM(1) LGRASYM", "LLOSYM"), 92);
  EXPECT_EQ(b.offsetOf("GRPHSYMB ORSYM(1) TYPSYMB", "LTYSYM"), 104);
  EXPECT_EQ(b.offsetOf("GRPHSYMB ORSYM(1) EPAISYM", "LEPSYM"), 108);
  EXPECT_EQ(b.offsetOf("GRPHSYMB ORSYM(1) TEXTSYM", "LTESYM"), 116);
  // With its optional parts the first symbol runs from 84 to 120. The second has none and is just
  // its 8-byte head, which ends the image at 128.
  EXPECT_EQ(b.offsetOf("GRPHSYMB ORSYM(2) HEADRSYM", "LORSYM"), 120);
  EXPECT_EQ(b.bytes().size(), 128u);
}

// LTYSYS picks the layout behind the 8-byte head. Chained puts 24 bytes before the two RECHAI
// bytes and stacked puts 8, each followed by 6 bytes per member; coordinates have 4 bytes per
// member and no RECHAI. Sizes are not rounded here: the empty block is 10 bytes and the chained
// one 46.
TEST(BlockDescriptions, ModelBlockByKind) {
  const std::vector<LayoutCase> cases = {
      {"empty", "MODLBLOC", [](Block&) {}, 10,
       {{"", "LVERMO", 0}, {"", "LCRSYS", 1}, {"", "LNCSYS", 2}, {"", "LTYSYS", 4}, {"", "LRCSYS", 5},
        {"", "LTYDIR", 6}, {"RECHAI(1)", "LSYNO3", 8}, {"RECHAI(2)", "LSYNO3", 9}}},
      {"chained, two members", "MODLBLOC", [](Block& b) { b.set("LTYSYS", 3).set("LNCSYS", 2); }, 8 + 24 + 2 + 12,
       {{"", "LLOINT", 8}, {"", "LTPINT", 28}, {"", "LPRESY", 30}, {"", "LFLINT", 31},
        {"RECHAI(1)", "LSYNO3", 32}, {"CTCHAI(1)", "LSYNO1", 34}, {"CTCHAI(1)", "LSYNO2", 36},
        {"CTCHAI(1)", "LEXSYM", 38}, {"CTCHAI(1)", "LPRIOR", 39}, {"CTCHAI(2)", "LSYNO1", 40}}},
      {"stacked", "MODLBLOC", [](Block& b) { b.set("LTYSYS", 2).set("LNCSYS", 1); }, 8 + 8 + 2 + 6,
       {{"", "LDILCK", 8}, {"CTCHAI(1)", "LSYNO1", 18}, {"", "LLOINT", -1}}},
      {"coordinates", "MODLBLOC", [](Block& b) { b.set("LTYSYS", 5).set("LNCSYS", 2); }, 8 + 8,
       {{"CTCOORD(1)", "LCCOCH", 8}, {"CTCOORD(2)", "LCONO1", 14}, {"RECHAI(1)", "LSYNO3", -1}}},
  };
  for (const auto& c : cases) check(c);
}

TEST(BlockDescriptions, DescriptionDictionaryTables) {
  Block d("DESCRIPT");
  // Has to come before the counts are set: with none, the image is the 48-byte head alone.
  EXPECT_EQ(d.bytes().size(), 48u);
  // Each count adds that many entries to its table, and the tables follow one another in the order
  // graphics, numbers, frames, tolerances. NBARRA stays unset, yet its place in the head at 36
  // still exists.
  d.set("NBGRAP", 1).set("NBNUMR", 1).set("NBFRAM", 2).set("NBTOLR", 1);
  EXPECT_EQ(d.offsetOf("", "NBGRAP"), 4);
  EXPECT_EQ(d.offsetOf("", "NBNUMR"), 12);
  EXPECT_EQ(d.offsetOf("", "NBFRAM"), 20);
  EXPECT_EQ(d.offsetOf("", "NBTOLR"), 28);
  EXPECT_EQ(d.offsetOf("", "NBARRA"), 36);
  EXPECT_EQ(d.offsetOf("GRPHIDES(1) GRAPHDES", "GNMGRC"), 48);
  EXPECT_EQ(d.offsetOf("NUMERDES(1) NUMHEADR", "FNMVAL"), 48 + 80);
  // The second frame lies one 64-byte entry past the first: 48 + 80 + 328 + 64 = 520. The
  // tolerance table starts after both frames, at 584.
  EXPECT_EQ(d.offsetOf("FRAMEDES(2) FRMHEADR", "ENMENC"), 48 + 80 + 328 + 64);
  EXPECT_EQ(d.offsetOf("TOLERDES(1) TOLRHEAD", "TNMTOL"), 48 + 80 + 328 + 128);
  EXPECT_EQ(d.bytes().size(), 48u + 80 + 328 + 128 + 312);
}

}  // namespace
