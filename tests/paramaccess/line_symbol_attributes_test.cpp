/*
 * Writes line and symbol attributes through tcbmgr and tcbmgy, then checks the stored block fields
 * and what tcbrgr and tcbrgy read back. The rule under test is that a value is stored only where
 * it differs from the standard, with a flag bit marking it as own, while reading fills the rest
 * from the standards. LineGroups covers the dimension line, the leader and projection line
 * segments; Symbols covers numbered symbols and the intersection symbol. Inputs are built around
 * standardValue, so an offset such as co + 3 counts as own whatever the standard holds.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "context/context.h"
#include "host/fixture.h"
#include "host/fixture_blocks.h"
#include "paramaccess/paramaccess.h"
#include "tests/paramaccess/annotation_blocks_fixture.h"

namespace {

using host::fixture::Block;
using kortest::standardValue;

constexpr char kSeg2[] = "GRPHPROJ(1) LIGATT(2)";

// The expectations rest on flag bits: an own thickness gives 1, an own colour 2, and an own te
// together with a mark of 2 gives 4 + 8 = 12.
class LineGroups : public kortest::AnnotationBlocks {
 protected:
  std::int32_t element() {
    return annotation(3, {{163, Block("GRPHBLOC").set("LYALEA", 2).set("LNBLAT", 2).bytes()}});
  }
  double flagOf(std::int32_t e, std::string_view path, std::string_view name) {
    return stored(e, 163, "GRPHBLOC", path, name, 1);
  }
};

TEST_F(LineGroups, OwnValuesOnlyWhereTheyDifferFromTheStandard) {
  const std::int32_t e = element();
  const double ep = standardValue(1, "SLDCEP");
  const std::int32_t co = static_cast<std::int32_t>(standardValue(1, "SLDCCO"));
  const std::int32_t te = static_cast<std::int32_t>(standardValue(1, "SLDCTE"));
  // Starting at -1 makes the later check for 0 prove that the call sets status.
  std::int32_t status = -1;
  const std::int32_t one = 1, two = 2, zero = 0, mark = 1;

  // The dimension line with the standard values: no flag, no own value.
  ASSERT_EQ(tcbmgr(&e, &one, &zero, &ep, &co, &te, &mark, &status), 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(flagOf(e, "GRPHDIML(1) HEADDIML(1)", "LGRLDC"), 0);

  // The leader with only its own colour.
  const std::int32_t ownColour = co + 3;
  ASSERT_EQ(tcbmgr(&e, &two, &zero, &ep, &ownColour, &te, &mark, &status), 0);
  EXPECT_EQ(flagOf(e, "GRPHLEAD(1) HEADLEAD(1)", "LGRLEA"), 2);
  EXPECT_EQ(stored(e, 163, "GRPHBLOC", "GRPHLEAD(1) COLOLEA(1)", "LCOLEA", 2), ownColour);
  // The thickness equals the standard, so its group must be absent from the block, not present
  // with a copy of the standard.
  EXPECT_FALSE(present(e, 163, "GRPHBLOC", "GRPHLEAD(1) EPAILEA(1)", "LEPLEA"));

  double rep = 0;
  // A start of -5 shows that the call leaves rmark alone; a start of 0 could not be told from a
  // written 0.
  std::int32_t rco = 0, rte = 0, rmark = -5;
  ASSERT_EQ(tcbrgr(&e, &two, &zero, &rep, &rco, &rte, &rmark, &status), 0);
  EXPECT_DOUBLE_EQ(rep, ep);
  EXPECT_EQ(rco, ownColour);
  EXPECT_EQ(rte, te);
  EXPECT_EQ(rmark, -5);  // MARK is set for segments only
  ASSERT_EQ(tcbrgr(&e, &one, &zero, &rep, &rco, &rte, &rmark, &status), 0);
  EXPECT_EQ(rco, co);
}

TEST_F(LineGroups, SegmentsCarryTheMarkAndTakeTheirKindsStandards) {
  const std::int32_t e = element();
  const std::int32_t three = 3, four = 4, seg = 2, markOn = 2;
  const double ep = standardValue(1, "SLDREP");
  const std::int32_t co = static_cast<std::int32_t>(standardValue(1, "SLDRCO"));
  // Adding 1 makes te own, while ep and co stay at the standards for group 3 and must not be
  // flagged.
  const std::int32_t te = static_cast<std::int32_t>(standardValue(1, "SLDRTE")) + 1;
  std::int32_t status = 0;
  ASSERT_EQ(tcbmgr(&e, &three, &seg, &ep, &co, &te, &markOn, &status), 0);
  const std::string head = std::string(kSeg2) + " HEADGATT(1)";
  EXPECT_EQ(flagOf(e, head, "LGRSEG"), 4 + 8);
  EXPECT_EQ(stored(e, 163, "GRPHBLOC", std::string(kSeg2) + " EPAISEG(1)", "LTESEG", 2), te);
  EXPECT_EQ(flagOf(e, "GRPHPROJ(1) LIGATT(1) HEADGATT(1)", "LGRSEG"), 0);

  double rep = 0;
  std::int32_t rco = 0, rte = 0, rmark = 0;
  ASSERT_EQ(tcbrgr(&e, &three, &seg, &rep, &rco, &rte, &rmark, &status), 0);
  EXPECT_EQ(rmark, 2);
  EXPECT_EQ(rte, te);
  EXPECT_DOUBLE_EQ(rep, ep);
  // The other kind of projection line reads the same segment with its own
  // standards for the attributes that are not own.
  ASSERT_EQ(tcbrgr(&e, &four, &seg, &rep, &rco, &rte, &rmark, &status), 0);
  // te is stored and so is the same for both groups; ep and co are not, so group 4 takes them from
  // SLDAEP and SLDACO where group 3 took SLDREP and SLDRCO.
  EXPECT_EQ(rte, te);
  EXPECT_DOUBLE_EQ(rep, standardValue(1, "SLDAEP"));
  EXPECT_EQ(rco, static_cast<std::int32_t>(standardValue(1, "SLDACO")));
}

TEST_F(LineGroups, ThicknessTolerance) {
  const std::int32_t e = element();
  const std::int32_t one = 1, zero = 0, mark = 1;
  const double standard = standardValue(1, "SLDCEP");
  const std::int32_t co = static_cast<std::int32_t>(standardValue(1, "SLDCCO"));
  const std::int32_t te = static_cast<std::int32_t>(standardValue(1, "SLDCTE"));
  std::int32_t status = 0;
  // The two deltas bracket the tolerance: 0.4e-6 must still count as equal and 3e-6 must already
  // be own, so a limit anywhere between them passes.
  for (const auto& [delta, own] : {std::pair{0.4e-6, false}, std::pair{3e-6, true}}) {
    SCOPED_TRACE(delta);
    const double ep = standard + delta;
    ASSERT_EQ(tcbmgr(&e, &one, &zero, &ep, &co, &te, &mark, &status), 0);
    EXPECT_EQ(flagOf(e, "GRPHDIML(1) HEADDIML(1)", "LGRLDC"), own ? 1 : 0);
  }
}

TEST_F(LineGroups, BadGroupOrSegmentIsRefusedAndNothingWritten) {
  const std::int32_t e = element();
  const auto before = kortest::bytesOf(e, 163);
  const double ep = 9.0;
  const std::int32_t co = 77, te = 77, mark = 2;
  struct Case {
    std::int32_t itype, iseg;
    const char* message;
  };
  // Groups 0 and 5 lie on either side of the accepted 1 to 4; segment 3 is past the last and 0 is
  // below the first. In the trace, 33 means group 3 with segment 3.
  for (const Case& c : {Case{0, 1, "ARGUMENT ITYPE ERRONE"}, Case{5, 1, "ARGUMENT ITYPE ERRONE"},
                        Case{3, 3, "NUMERO DE SEGMENT INCORRECT"},
                        Case{4, 0, "NUMERO DE SEGMENT INCORRECT"}}) {
    SCOPED_TRACE(c.itype * 10 + c.iseg);
    std::int32_t status = 0;
    EXPECT_EQ(tcbmgr(&e, &c.itype, &c.iseg, &ep, &co, &te, &mark, &status), 1);
    EXPECT_EQ(kortest::messageText(), c.message);
    double rep = 0;
    std::int32_t rco = 0, rte = 0, rmark = 0;
    EXPECT_EQ(tcbrgr(&e, &c.itype, &c.iseg, &rep, &rco, &rte, &rmark, &status), 1);
    EXPECT_EQ(kortest::messageText(), c.message);
  }
  EXPECT_EQ(kortest::bytesOf(e, 163), before);
}

// Symbol 1 is of family 1, symbol 2 of family 8, and number -1 addresses the intersection symbol.
// Numbered symbols keep their flags in LGRSYM and LGESYM of block 163; the intersection symbol has
// the single byte LFLINT in block 167.
class Symbols : public kortest::AnnotationBlocks {
 protected:
  // Two symbols of families 1 and 8 and an intersection symbol.
  std::int32_t element(std::uint8_t typeCode = 5) {
    return annotation(typeCode,
                      {{163, Block("GRPHBLOC")
                                 .set("LNBRSY", 2)
                                 .set("GRPHSYMB(1) ORSYM(1) HEADRSYM(1)", "LFASYM", 1)
                                 .set("GRPHSYMB(1) ORSYM(2) HEADRSYM(1)", "LFASYM", 8)
                                 .bytes()},
                       {167, Block("MODLBLOC").set("LTYSYS", 3).bytes()}});
  }
  // Only reading fills ownty: 1 when the type is the symbol's own, 2 when it comes from the
  // standard.
  struct Values {
    double ep = 0, lo = 0, an = 0, ec = 0;
    std::int32_t co = 0, te = 0, typsym = 0, ownty = 0;
  };
  // The standard attributes of a family-1 symbol of type TYPE (style 1).
  static Values standardOfFamilyOne(int type, int typeCode) {
    // Two indexes are in play: ep, co, te, lo and an are looked up by symbol type, ec and typsym
    // by the element's type code. The callers replace typsym before they write.
    Values v;
    v.ep = standardValue(1, "SSYEP1", type);
    v.co = static_cast<std::int32_t>(standardValue(1, "SSYCO1", type));
    v.te = static_cast<std::int32_t>(standardValue(1, "SSYTE1", type));
    v.lo = standardValue(1, "SSYLO1", type);
    v.an = standardValue(1, "SSYAN1", type);
    v.ec = standardValue(1, "SECHE1", typeCode);
    v.typsym = static_cast<std::int32_t>(standardValue(1, "SCHOA2", typeCode));
    return v;
  }
  // v is not const because tcbmgy can change typsym: 14 goes in and 3 comes back, so set it again
  // before reusing v.
  static std::int32_t write(std::int32_t e, std::int32_t isym, Values& v, std::int32_t* status) {
    return tcbmgy(&e, &isym, &v.typsym, &v.ep, &v.co, &v.te, &v.lo, &v.an, &v.ec, status);
  }
  static std::int32_t read(std::int32_t e, std::int32_t isym, Values& v, std::int32_t* status) {
    return tcbrgy(&e, &isym, &v.ownty, &v.typsym, &v.ep, &v.co, &v.te, &v.lo, &v.an, &v.ec,
                  status);
  }
  static constexpr char kSym1[] = "GRPHSYMB(1) ORSYM(1)";
};

TEST_F(Symbols, NumberedSymbolRoundTrip) {
  const std::int32_t e = element();
  Values v = standardOfFamilyOne(5, 5);
  v.typsym = 5;
  v.ep += 0.25;
  v.lo += 1e-7;  // equal within the tolerance
  v.an += 10.0;
  std::int32_t status = -1;
  ASSERT_EQ(write(e, 1, v, &status), 0);
  EXPECT_EQ(status, 0);
  const std::string head = std::string(kSym1) + " HEADRSYM(1)";
  EXPECT_EQ(stored(e, 163, "GRPHBLOC", head, "LGRSYM", 1), 1);
  const bool typeOwn = standardValue(1, "SCHOA2", 5) != 5;
  // The change to an gives the 2, and the 8 is added only if element 5 of SCHOA2 is not already
  // type 5.
  EXPECT_EQ(stored(e, 163, "GRPHBLOC", head, "LGESYM", 1), 2 + (typeOwn ? 8 : 0));
  EXPECT_FALSE(present(e, 163, "GRPHBLOC", std::string(kSym1) + " LGRASYM(1)", "LLOSYM"));

  Values r;
  ASSERT_EQ(read(e, 1, r, &status), 0);
  EXPECT_EQ(r.typsym, 5);
  EXPECT_EQ(r.ownty, typeOwn ? 1 : 2);
  EXPECT_NEAR(r.ep, v.ep, 1e-6);
  EXPECT_NEAR(r.an, v.an, 1e-5);
  // lo must be the exact standard, not v.lo: the extra 1e-7 was never stored. The own values ep
  // and an are compared with a margin instead.
  EXPECT_DOUBLE_EQ(r.lo, standardValue(1, "SSYLO1", 5));
  EXPECT_EQ(r.co, v.co);
  EXPECT_EQ(r.te, v.te);
  EXPECT_DOUBLE_EQ(r.ec, standardValue(1, "SECHE1", 5));
}

TEST_F(Symbols, TypeFourteenTakesTheStandardsOfTypeThree) {
  const std::int32_t e = element();
  Values v = standardOfFamilyOne(3, 5);
  v.typsym = 14;
  std::int32_t status = 0;
  ASSERT_EQ(write(e, 1, v, &status), 0);
  EXPECT_EQ(v.typsym, 3);
  const std::string head = std::string(kSym1) + " HEADRSYM(1)";
  EXPECT_EQ(stored(e, 163, "GRPHBLOC", head, "LGRSYM", 1), 0);
  // Only the type is own: ep, co and the others were taken from type 3 and match, so just the 8
  // remains.
  EXPECT_EQ(stored(e, 163, "GRPHBLOC", head, "LGESYM", 1), 8);
  EXPECT_EQ(stored(e, 163, "GRPHBLOC", std::string(kSym1) + " TYPSYMB(1)", "LTYSYM", 2), 14);

  Values r;
  ASSERT_EQ(read(e, 1, r, &status), 0);
  EXPECT_EQ(r.typsym, 14);
  EXPECT_EQ(r.ownty, 1);
  EXPECT_DOUBLE_EQ(r.ep, standardValue(1, "SSYEP1", 3));
  EXPECT_EQ(r.co, static_cast<std::int32_t>(standardValue(1, "SSYCO1", 3)));
}

TEST_F(Symbols, TypeZeroComparesOnlyTheType) {
  const std::int32_t e = element();
  Values v;
  v.typsym = 0;
  // LGRSYM staying 0 below shows that these -1 values, and the zeros elsewhere, are not compared
  // for type 0.
  v.co = v.te = -1;
  std::int32_t status = 0;
  ASSERT_EQ(write(e, 2, v, &status), 0);
  const std::string head = "GRPHSYMB(1) ORSYM(2) HEADRSYM(1)";
  EXPECT_EQ(stored(e, 163, "GRPHBLOC", head, "LGRSYM", 1), 0);
  // Family 8 takes its type from element 1 of SNMSC2.
  const bool typeOwn = standardValue(1, "SNMSC2", 1) != 0;
  EXPECT_EQ(stored(e, 163, "GRPHBLOC", head, "LGESYM", 1), typeOwn ? 8 : 0);

  Values r;
  ASSERT_EQ(read(e, 2, r, &status), 0);
  EXPECT_EQ(r.typsym, 0);
  // A symbol without type reads its other attributes at type 1 of style 4.
  EXPECT_DOUBLE_EQ(r.ep, standardValue(1, "SSYEP4", 1));
  EXPECT_DOUBLE_EQ(r.ec, standardValue(1, "SECSM3", 1));
}

TEST_F(Symbols, IntersectionSymbolKeepsOneFlagByteWithBitSeven) {
  const std::int32_t e = element();
  // The intersection symbol is of family 2: style 6, scale SECHE2, type SCHOB2.
  Values v;
  v.typsym = 2;
  v.ep = standardValue(1, "SSYEP6", 2);
  v.co = static_cast<std::int32_t>(standardValue(1, "SSYCO6", 2)) + 1;
  v.te = static_cast<std::int32_t>(standardValue(1, "SSYTE6", 2));
  v.lo = standardValue(1, "SSYLO6", 2) + 2.0;
  v.an = standardValue(1, "SSYAN6", 2);
  v.ec = standardValue(1, "SECHE2", 5);
  const bool typeOwn = standardValue(1, "SCHOB2", 5) != 2;
  std::int32_t status = 0;
  ASSERT_EQ(write(e, -1, v, &status), 0) << kortest::messageText();
  // The own colour and the own lo together account for 32 + 1, and 128 is present besides, so the
  // byte is 161, or 169 when type 2 is not the standard.
  EXPECT_EQ(stored(e, 167, "MODLBLOC", "CHAIN(1)", "LFLINT", 1),
            128 + 32 + 1 + (typeOwn ? 8 : 0));
  EXPECT_EQ(stored(e, 167, "MODLBLOC", "CHAIN(1)", "LCOINT", 2), v.co);

  Values r;
  ASSERT_EQ(read(e, -1, r, &status), 0);
  EXPECT_EQ(r.co, v.co);
  EXPECT_NEAR(r.lo, v.lo, 1e-6);
  EXPECT_EQ(r.te, v.te);
  EXPECT_EQ(r.typsym, 2);
}

TEST_F(Symbols, HeaderStandardNumberIsSetBackOnEveryExit) {
  const std::int32_t e = element();
  // tcbico is called with 2 to set the pair 3 and 4, and with 3 to read it back after each write.
  std::int32_t two = 2, three = 3, a = 3, b = 4, key = 0, status = 0;
  ASSERT_EQ(tcbico(&two, &a, &b, &key, &status), 0);
  Values v = standardOfFamilyOne(5, 5);
  // The tests above write types 0 and 14 with success, so -1 and 15 sit just outside the range.
  // They leave through the refusal and 5 through the normal path; the pair must be unchanged after
  // both.
  for (std::int32_t type : {15, -1, 5}) {
    SCOPED_TRACE(type);
    v.typsym = type;
    EXPECT_EQ(write(e, -1, v, &status), type == 5 ? 0 : 1);
    if (type != 5) {
      EXPECT_EQ(kortest::messageText(), "INVALID SYMBOL TYPE");
    }
    std::int32_t ra = 0, rb = 0;
    ASSERT_EQ(tcbico(&three, &ra, &rb, &key, &status), 0);
    EXPECT_EQ(ra, 3);
    EXPECT_EQ(rb, 4);
  }
}

TEST_F(Symbols, SymbolsAndIndexesBeyondTheBlockOrTheArraysAreRefused) {
  std::int32_t e = element();
  const auto before = kortest::bytesOf(e, 163);
  Values v = standardOfFamilyOne(5, 5);
  v.typsym = 5;
  std::int32_t status = 0;
  // The block has two symbols, so 3 is past the end; 0 is neither a numbered symbol nor the
  // intersection symbol.
  for (std::int32_t isym : {3, 0}) {
    SCOPED_TRACE(isym);
    EXPECT_EQ(write(e, isym, v, &status), 1);
    EXPECT_EQ(kortest::messageText(), "NUMERO DE SYMBOLE INCORRECT");
    Values r;
    EXPECT_EQ(read(e, isym, r, &status), 1);
  }
  EXPECT_EQ(kortest::bytesOf(e, 163), before);

  // Type code 200 indexes the family-1 scale past its elements.
  e = element(200);
  EXPECT_EQ(write(e, 1, v, &status), 1);
  EXPECT_EQ(kortest::messageText(), "ERREUR TCBRTO SUR SECHE1");
  Values r;
  EXPECT_EQ(read(e, 1, r, &status), 1);
}

}  // namespace
