// The one field order of the packed override block. The packer and the
// unpacker both walk this table, so that they cannot disagree on which
// fields an image holds or in which order.
//
// The table is a flat list of operations: kIf opens a run of operations
// that applies only when its condition holds, kEnd closes it (runs nest),
// and kField is one parameter value, stored when its element-parameter flag
// is set. Each field names its section (the value type it is stored as; the
// parameter's type in the S dictionary decides where both disagree) and its
// occurrence: a fixed one, the working type code t, or the occurrence
// that a 16-bit index parameter selects.
#pragma once

#include <cstddef>
#include <cstdint>
#include "blockstore/override_block.h"

namespace kor::ovr {

// Sections of the image in their order, with the width of their values.
enum Section : std::uint8_t { kR8, kT8, kR4, kI4, kI2, kI1, kT1, kSectionCount };
// Widths in bytes, indexed by Section. They never grow from one section to the next and each
// divides the one before it, so values laid end to end in this order stay on multiples of their
// own width whenever the first one does. With counts of 1, 2, 3, 1 and 1, r8 starts at 0, t8 at 8,
// r4 at 24, i4 at 36, i2 at 40 and i1 at 42. A section added to the enum without a width here
// would still compile and get width 0.
inline constexpr std::size_t kSectionWidth[kSectionCount] = {8, 8, 4, 4, 2, 1, 1};
// Takes a plain int so that a loop counter can be passed without a cast. There is no range check:
// s must lie between 0 and kSectionCount - 1.
constexpr std::size_t kSectionWidthOf(int s) { return kSectionWidth[s]; }
// Value type code of the parameters stored in each section.
inline constexpr std::uint8_t kSectionType[kSectionCount] = {8, 18, 5, 4, 2, 1, 11};

// Condition bits: the logical switches of the parameter set in their order,
// then tests of the header copy.
enum Bit : std::uint8_t {
  // An enumerator's value is its shift count in the masks below. The entries from bLextex (0) to
  // bLine (23) stand for the switches, so their order has to stay that of the parameter set, and a
  // new header test belongs after them.
  bLextex, bLexsys, bLexgra, bLdemic, bLeader, bLmosph, bLmodua, bLfalco, bLmocul, bLvmeca,
  bFrame,
  bText1, bText2, bText3, bText4, bText5, bText6, bText7, bText8, bText9, bText10, bText11, bText12,
  bLine,
  // There is no bit for an LTYSLM of 4; a condition can catch it only through bSlmAbove1.
  bSlm1, bSlm2, bSlm3, bSlm5, bSlm6,  // LTYSLM is 1, 2, 3, 5, 6
  // Overlaps the exact tests: an LTYSLM of 2 satisfies both bSlm2 and bSlmAbove1.
  bSlmAbove1,                          // LTYSLM > 1
  bMorlm2,                             // LMORLM is 2
  bFunction2,                          // LMOFUN or its second value >= 2
  // A type test kept among the bits so that it can be one of the alternatives in Cond::any.
  // Cond::types cannot do that, because it is always joined to the other tests by "and".
  bTypeAbove8,                         // t >= 9
  kBitCount
};
// The shift is done in 64 bits because bTypeAbove8 has the value 32, which a 32-bit mask cannot
// hold. The enum may grow to 64 entries before this type is too narrow.
constexpr std::uint64_t bit(Bit b) { return std::uint64_t{1} << b; }

// Working type codes as a mask: bit t for t = 0..15 (codes below 0 count as 0,
// codes above 15 have no bit).
using TypeMask = std::uint16_t;
// The full mask doubles as the mark for "no type test", so a condition left at this value also
// holds for codes above 15. Note that typesUpTo(15) gives the same value and therefore means no
// test either.
inline constexpr TypeMask kAnyType = 0xFFFF;
// Sets bits 0 to hi, so code 0, and with it the negative codes, is included: typesUpTo(3) is (1 <<
// 4) - 1 = 0x000F. An hi of -1 gives the empty mask, which typesFrom relies on when lo is 0. The
// highest useful hi is 15.
constexpr TypeMask typesUpTo(int hi) { return static_cast<TypeMask>((1u << (hi + 1)) - 1); }
// Both ends are included. It removes the codes below lo from those up to hi: typesFrom(11, 15) is
// 0xFFFF without 0x07FF, which leaves 0xF800.
constexpr TypeMask typesFrom(int lo, int hi) { return static_cast<TypeMask>(typesUpTo(hi) & ~typesUpTo(lo - 1)); }
// t must be 0 to 15. A larger t loses its bit in the cast and gives an empty mask, which no type
// code can match.
constexpr TypeMask type(int t) { return static_cast<TypeMask>(1u << t); }

// The four tests are joined by "and", and a default Cond tests nothing. Each builder changes a
// copy and returns it, so calls can be chained in constant expressions and the object they start
// from keeps its value.
struct Cond {
  TypeMask types = kAnyType;  // t must be one of these (kAnyType: no test)
  std::uint64_t need = 0;     // every bit set
  std::uint64_t clear = 0;    // every bit clear
  // Zero has to be treated as "no test" by whoever evaluates the condition. The masks need and
  // clear pass by themselves when empty, but "at least one of no bits" would otherwise never hold.
  std::uint64_t any = 0;      // at least one bit set (0: no test)
  // Replaces the type mask, while the other builders add to theirs: when.t(type(4)).t(type(5))
  // tests for 5 alone. Several codes must be joined into one mask first, as in type(11) |
  // type(13).
  constexpr Cond t(TypeMask m) const { Cond c = *this; c.types = m; return c; }
  // Repeated calls add up, so when.on(bLmodua).on(bLine) needs both bits 6 and 23, a mask of
  // 0x800040.
  constexpr Cond on(Bit b) const { Cond c = *this; c.need |= bit(b); return c; }
  constexpr Cond off(Bit b) const { Cond c = *this; c.clear |= bit(b); return c; }
  // Every call feeds the same pool. Two chained calls therefore ask for one bit out of four, not
  // for one out of each pair; the latter takes two nested runs.
  constexpr Cond either(Bit a, Bit b) const { Cond c = *this; c.any |= bit(a) | bit(b); return c; }
  // For more than two alternatives, joined by the caller with bit(). It adds to the same pool as
  // either().
  constexpr Cond eitherMask(std::uint64_t m) const { Cond c = *this; c.any |= m; return c; }
};
// Starting point of the conditions in the table, which makes them read as "when on ..., of type
// ...". Used alone it holds for any element.
inline constexpr Cond when{};

// A kEnd does not say which kIf it closes; it belongs to the latest one still open. Skipping a run
// whose condition fails therefore means counting the nested kIf and kEnd operations, since the
// first kEnd met may close an inner run.
enum class OpKind : std::uint8_t { kIf, kEnd, kField };

// Occurrence of a field: 1..n fixed, kOccT the working type code, kOccIndex
// the one its index parameter selects.
inline constexpr std::int8_t kOccT = -1;
// Both marks are negative so that they cannot be mistaken for a fixed occurrence, which counts
// from 1.
inline constexpr std::int8_t kOccIndex = -2;

// One record serves the three kinds of operation. A kIf uses only cond, a kField uses the members
// from name on, and what a kind does not use keeps its default.
struct Op {
  // The default kind is what makes a plain Op{} a closing operation; End() depends on it.
  OpKind kind = OpKind::kEnd;
  Cond cond{};
  const char* name = nullptr;
  Section section = kR8;
  // Either a fixed occurrence or one of the two marks above, so it has to be resolved against the
  // element before it can be used as a subscript.
  std::int8_t occ = 1;
  // Stays null unless the field was made by FldIdx.
  const char* index = nullptr;   // index parameter (16-bit), for kOccIndex
  // With kOccT the lookup has two steps. For type code 3, the value held by occurrence 3 of SCHOA2
  // is read first; if that is 12, the field is occurrence 12 of SSYLO1.
  std::int8_t indexOcc = 1;      // its occurrence: fixed or kOccT
  // Separates the flag from the value: the value is still that of the occurrence given by occ, but
  // occurrence 1 decides whether it is stored. For SECHE4 and type code 3, the flag of occurrence
  // 1 governs the value of occurrence 3.
  bool flagOfFirst = false;      // stored under the flag of occurrence 1
};

// Needs a matching End() later in the table; the static_assert below the table stops the build if
// the two do not balance.
constexpr Op If(Cond c) { Op o; o.kind = OpKind::kIf; o.cond = c; return o; }
constexpr Op End() { return Op{}; }
// The name is not checked at compile time, so a misspelt one, or one put in the wrong section,
// still builds. fieldOrderResolved() is the test that finds it. The pointer is kept as given, so
// the text must outlive the Op, as a string literal does.
constexpr Op Fld(Section s, const char* n, std::int8_t occ = 1) {
  Op o; o.kind = OpKind::kField; o.name = n; o.section = s; o.occ = occ; return o;
}
// For arrays that hold one value per type code. The enclosing run has to limit t to the
// occurrences the array has, as typesUpTo(3) does for the SECHE4 family with its three.
constexpr Op FldT(Section s, const char* n) { return Fld(s, n, kOccT); }
// index names the 16-bit parameter and indexOcc says which of its occurrences to read; occ is only
// the mark kOccIndex.
constexpr Op FldIdx(Section s, const char* n, const char* index, std::int8_t indexOcc) {
  Op o = Fld(s, n, kOccIndex); o.index = index; o.indexOcc = indexOcc; return o;
}
// Wraps a finished field, which it receives by value, so it combines with any of the field makers
// above.
constexpr Op FirstFlag(Op o) { o.flagOfFirst = true; return o; }

// Recurring groups.
#define KOR_OVR_F(j)                                                                        \
  Fld(kR4, "SECPRF", j), Fld(kR4, "SPOPRX", j), Fld(kR4, "SPOPRY", j), Fld(kI2, "SPGPRF", j), \
      Fld(kI1, "SPROSU", j), Fld(kT8, "SLIPRF", j)
// Shares the SECPRF family with the group of six above but stores only two of its values. In the
// table the six-value group covers occurrences 1 to 11 and this one 12 to 22, which together are
// the 22 occurrences of the flag family.
#define KOR_OVR_G(j) Fld(kR4, "SECPRF", j), Fld(kR4, "SPOPRY", j)
// The occurrence is not the number of the bText bit that guards it: bText11 goes with occurrence
// 9, bText9 with 10 and bText5 with 3. Occurrence 6 does not use this group, since only its SPACAS
// is stored.
#define KOR_OVR_D(j) \
  Fld(kR4, "SDECRX", j), Fld(kR4, "SDECRY", j), Fld(kI1, "SPACAS", j), Fld(kI1, "SRDCAS", j)
// The digit n is joined to the names as text, so n = 5 gives SSYLO5, SSYAN5 and so on, and it must
// be a literal digit. All five fields read the same index parameter. Wherever the group is used,
// that parameter's own field stands earlier in the table; keep it so, because the index has to be
// known before the fields it selects. Type code 15 walks the n = 2 set twice, through SNMSB2 and
// SNMSA2.
#define KOR_OVR_S(n, p, pocc)                                                                     \
  FldIdx(kR4, "SSYLO" #n, p, pocc), FldIdx(kR4, "SSYAN" #n, p, pocc), FldIdx(kR4, "SSYEP" #n, p, pocc), \
      FldIdx(kI2, "SSYCO" #n, p, pocc), FldIdx(kI2, "SSYTE" #n, p, pocc)

// The order is part of the image format: moving, adding or removing a field changes which value a
// place in its section stands for, so images packed before would be read wrongly. As an example,
// type code 10 with no condition bit set but bTypeAbove8 reaches only groups 1 and 5 and SORLIN in
// group 15. With all their flags set that makes 2 r8, 13 r4 and 9 i1 values, or 16 + 52 + 9 = 77
// bytes of values.
inline constexpr Op kFieldOrder[] = {
    // 1
    Fld(kR8, "SUTUMO"), Fld(kR4, "SMINIC"), Fld(kI1, "SECHVU"), Fld(kI1, "SECHPL"), Fld(kI1, "SECHDT"),
    Fld(kI1, "STAILL"), Fld(kI1, "SGOMME"), Fld(kI1, "SENSEC"),
    // 2
    If(when.on(bLine)),
      Fld(kR4, "SSTLSO", 1), Fld(kR4, "SSTLSU", 1), Fld(kR4, "SDAVST", 1), Fld(kR4, "SDARST", 1),
    End(),
    // 3
    If(when.on(bFrame)),
      Fld(kR4, "SENCEP"), Fld(kI2, "SENCCO"), Fld(kI2, "SENCTE"), Fld(kI2, "SENCCI"),
    End(),
    // 4
    If(when.on(bLine)),
      Fld(kR4, "SSOUEP"), Fld(kI2, "SSOUCO"), Fld(kI2, "SSOUTE"), Fld(kR4, "SSTLSU", 2), Fld(kI1, "SCORED", 1),
    End(),
    // 5
    Fld(kI1, "SPOSIT"), Fld(kR8, "SDISCO"), Fld(kR4, "SPELRB"), Fld(kR4, "SDEPLR"), Fld(kR4, "SDEFLR"),
    Fld(kR4, "SDEPSO"), Fld(kR4, "SLOLDR"), Fld(kR4, "SLFLDR"), Fld(kI1, "SLRPOI"), Fld(kR4, "SINNEN", 1),
    Fld(kR4, "SDEPAS", 1), Fld(kR4, "SINNEN", 2), Fld(kR4, "SDEPAS", 2), Fld(kR4, "SANGMI"), Fld(kR4, "SANGMA"),
    // 6
    If(when.on(bFrame)),
      Fld(kI1, "SENCAD"), Fld(kI1, "SMICAD"), Fld(kI1, "SDUCAD"), Fld(kI1, "SCHENC"),
    End(),
    // 7: the fields of the working type code
    If(when.t(type(1))),
      If(when.on(bLextex)), KOR_OVR_F(1), End(),
      Fld(kI1, "SEXILI", 1), Fld(kI1, "SEXILI", 2), Fld(kI1, "SEXILI", 3), Fld(kI1, "SEXILI", 4),
      Fld(kR4, "SLDACA", 1), Fld(kR4, "SLDCLA", 1),
    End(),
    If(when.t(type(2))),
      If(when.either(bSlm2, bSlm3)),
        Fld(kR4, "SLNARC"), Fld(kR4, "SLRARC"), Fld(kR4, "SLNNRC"), Fld(kR4, "SLRNRC"), Fld(kR4, "SLNXRC"),
        Fld(kR4, "SLRXRC"), Fld(kR4, "SHTARC"), Fld(kR4, "SHRARC"), Fld(kR4, "SESARC"), Fld(kR4, "SERARC"),
        Fld(kI1, "SVIARC"), Fld(kI1, "SORLRC"), Fld(kI1, "STLARC"), Fld(kI1, "STHARC"), Fld(kI1, "STEARC"),
        Fld(kI1, "STMNRC"), Fld(kI1, "STMXRC"),
      End(),
      If(when.on(bLextex)), KOR_OVR_F(2), End(),
      Fld(kI1, "SEXILI", 5), Fld(kI1, "SEXILI", 6), Fld(kI1, "SEXILI", 7), Fld(kI1, "SEXILI", 8),
      Fld(kR4, "SLDACA", 2), Fld(kR4, "SLDCLA", 2),
    End(),
    If(when.t(type(3))),
      If(when.on(bLextex)), KOR_OVR_F(3), End(),
      Fld(kI1, "SEXILI", 9), Fld(kI1, "SEXILI", 10), Fld(kI1, "SEXILI", 11), Fld(kI1, "SEXILI", 12),
      Fld(kR4, "SLDACA", 3),
    End(),
    If(when.t(type(4))),
      Fld(kR4, "SDPCEN", 1), Fld(kR4, "SDPCEN", 2), Fld(kR4, "SVALPR", 1), Fld(kR4, "SVALPR", 3),
      If(when.on(bLextex)), KOR_OVR_F(4), End(),
      Fld(kR4, "SLONLC", 5), Fld(kI1, "SPROLO", 1), Fld(kI1, "SPROLO", 2), Fld(kR4, "SLDCLA", 3),
      If(when.on(bMorlm2).either(bSlm2, bSlm5)),
        Fld(kR4, "SECHE3"), Fld(kI2, "STYPS3"), Fld(kI2, "SCHOC2"), Fld(kR4, "SANTBR"), Fld(kR4, "SRAPLN"),
        Fld(kI1, "STRPAR"), Fld(kI1, "SECRPC"), KOR_OVR_S(5, "SCHOC2", 1),
        If(when.off(bLvmeca)),
          Fld(kI2, "SCHOC3"), Fld(kT8, "SNAMP3"), Fld(kT8, "SCHOCN"), Fld(kT8, "SNAML3"), Fld(kT1, "SCHOC1"),
        End(),
      End(),
    End(),
    If(when.t(type(5))),
      Fld(kR4, "SDPCEN", 1), Fld(kR4, "SDPCEN", 2), Fld(kR4, "SVALPR", 2), Fld(kR4, "SVALPR", 4),
      If(when.on(bLextex)), KOR_OVR_F(5), End(),
      Fld(kR4, "SLONLC", 6), Fld(kI1, "SEXILI", 13), Fld(kI1, "SEXILI", 14), Fld(kI1, "SEXILI", 15),
      Fld(kI1, "SEXILI", 16), Fld(kI1, "SPROLO", 3), Fld(kI1, "SPROLO", 4), Fld(kR4, "SLDACA", 4),
      Fld(kR4, "SLDCLA", 4),
      If(when.on(bSlm6)),
        If(when.on(bLextex)), KOR_OVR_F(10), End(),
        Fld(kR8, "SANRPC"),
      End(),
    End(),
    If(when.t(type(6))),
      If(when.on(bLextex)), KOR_OVR_F(6), End(),
      Fld(kI1, "SEXILI", 17), Fld(kI1, "SEXILI", 18), Fld(kI1, "SEXILI", 19), Fld(kI1, "SEXILI", 20),
      Fld(kR4, "SLDACA", 5), Fld(kR4, "SLDCLA", 5), Fld(kR4, "SECTIN", 1), Fld(kR4, "SECHTI", 1),
      Fld(kR4, "SPLTIN", 1), Fld(kR4, "SPLAIN", 1), Fld(kT8, "SLITIN", 1), Fld(kI2, "SPGTIN", 1),
      Fld(kI2, "SNOINT", 1), Fld(kI1, "SMECHA", 1), Fld(kI1, "STYPIN", 1), Fld(kI1, "SCHVAL", 1),
      Fld(kI1, "SMESRE", 1), Fld(kI1, "SMESRE", 2), Fld(kI1, "SMESRE", 3), Fld(kI1, "SMESRE", 4),
    End(),
    If(when.t(type(7))),
      Fld(kR8, "SMERGZ"), Fld(kR4, "SECHPO"), Fld(kR4, "SECHDO"), Fld(kR4, "SECHSE"), Fld(kR4, "SNUMDE"),
      Fld(kI4, "SVALDO"), Fld(kI2, "SGRASE"), Fld(kI1, "SACRLI"), Fld(kI1, "SREPPE"), Fld(kI1, "SMOCAL"),
      Fld(kI1, "SPOURC"), Fld(kI1, "SEPAPE"), Fld(kI1, "SALNUD"), Fld(kI4, "SYMSLO"),
      If(when.on(bLextex)),
        If(when.on(bSlm2)), KOR_OVR_F(7), End(),
        If(when.on(bSlm1)), KOR_OVR_F(11), End(),
      End(),
    End(),
    If(when.t(type(8))),
      Fld(kR4, "SECHSY"), Fld(kI1, "STYPTA"), Fld(kI1, "SPTANC"), Fld(kI1, "SYMEXT"),
      Fld(kR4, "SECECO", 1), Fld(kI2, "SFAFCO", 1), Fld(kI1, "SPRECO", 1), Fld(kI1, "SNFACO", 1),
      Fld(kR4, "SECECO", 2), Fld(kI2, "SFAFCO", 2), Fld(kI1, "SPRECO", 2), Fld(kI1, "SNFACO", 2),
    End(),
    // 8
    If(when.on(bLmodua).on(bLine)), Fld(kI1, "SCORED", 2), End(),
    // 9
    If(when.on(bLmodua)),
      Fld(kR4, "SDIDUA"), Fld(kR4, "SESPL1"), Fld(kR4, "SESPL2"), Fld(kR4, "SESPL3"), Fld(kR4, "SESDUA"),
      Fld(kI1, "SRFDUA"), Fld(kI1, "SPRLDU"), Fld(kI1, "SDUFRA"), Fld(kI1, "SDUALI"), Fld(kI1, "SEPTYP"),
      Fld(kR4, "SECSEP", 1), Fld(kR4, "SECHHA", 1), Fld(kT8, "SEPERS", 1), Fld(kI2, "SNOSEP", 1),
      Fld(kI2, "SPGSEP", 1), Fld(kI1, "SEXSEP", 1),
      Fld(kR4, "SECSEP", 2), Fld(kR4, "SECHHA", 2), Fld(kT8, "SEPERS", 2), Fld(kI2, "SNOSEP", 2),
      Fld(kI2, "SPGSEP", 2), Fld(kI1, "SEXSEP", 2),
    End(),
    // 10
    If(when.on(bLmodua).t(type(6))),
      Fld(kR4, "SECTIN", 2), Fld(kR4, "SECHTI", 2), Fld(kR4, "SPLTIN", 2), Fld(kR4, "SPLAIN", 2),
      Fld(kT8, "SLITIN", 2), Fld(kI2, "SPGTIN", 2), Fld(kI2, "SNOINT", 2), Fld(kI1, "SMECHA", 2),
      Fld(kI1, "STYPIN", 2), Fld(kI1, "SCHVAL", 2),
    End(),
    // 11
    If(when.on(bLmodua).on(bLextex)),
      If(when.t(type(1))), KOR_OVR_G(12), End(),
      If(when.t(type(2))), KOR_OVR_G(13), End(),
      If(when.t(type(3))), KOR_OVR_G(14), End(),
      If(when.t(type(4)).on(bLmosph)), KOR_OVR_G(19), End(),
      If(when.t(type(4)).off(bLmosph)), KOR_OVR_G(15), End(),
      If(when.t(type(5)).on(bLmosph)), KOR_OVR_G(20), End(),
      If(when.t(type(5)).off(bLmosph)), KOR_OVR_G(16), End(),
      If(when.t(type(5)).on(bSlm6)), KOR_OVR_G(21), End(),
      If(when.t(type(6))), KOR_OVR_G(17), End(),
      If(when.t(type(7)).on(bSlm2)), KOR_OVR_G(18), End(),
      If(when.t(type(7)).on(bSlm1)), KOR_OVR_G(22), End(),
    End(),
    // 12
    If(when.on(bLmodua).on(bLextex)),
      If(when.on(bText7)), KOR_OVR_D(7), End(),
      If(when.on(bText8)), KOR_OVR_D(8), End(),
      If(when.on(bText11)), KOR_OVR_D(9), End(),
      If(when.on(bText9)), KOR_OVR_D(10), End(),
      If(when.on(bText10)), KOR_OVR_D(11), End(),
      If(when.on(bText12)), KOR_OVR_D(12), End(),
    End(),
    // 13
    If(when.on(bLmosph).on(bLextex)),
      If(when.t(type(5))), KOR_OVR_F(9), End(),
      If(when.t(type(4))), KOR_OVR_F(8), End(),
    End(),
    // 14
    If(when.on(bLextex).t(static_cast<TypeMask>(kAnyType & ~type(8))).eitherMask(
        bit(bText1) | bit(bText2) | bit(bText3) | bit(bText4) | bit(bText5) | bit(bText6) | bit(bText7) |
        bit(bText8) | bit(bText9) | bit(bText10) | bit(bText11) | bit(bText12) | bit(bTypeAbove8))),
      Fld(kR4, "STEXEP"), Fld(kI2, "STEXCO"), Fld(kI2, "STEXTE"),
      If(when.on(bText1)), KOR_OVR_D(1), End(),
      If(when.on(bText2)), KOR_OVR_D(2), End(),
      If(when.on(bText5)), KOR_OVR_D(3), End(),
      If(when.on(bText3)), KOR_OVR_D(4), End(),
      If(when.on(bText4)), KOR_OVR_D(5), End(),
      If(when.on(bText6)), Fld(kI1, "SPACAS", 6), End(),
    End(),
    // 15
    If(when.t(type(2)).on(bSlmAbove1)), Fld(kI1, "SORCIR"), End(),
    If(when.t(static_cast<TypeMask>(kAnyType & ~type(2)))), Fld(kI1, "SORLIN"), End(),
    If(when.t(type(2)).off(bSlmAbove1)), Fld(kI1, "SORLIN"), End(),
    // 16
    If(when.t(typesUpTo(8)).on(bLeader)),
      FldT(kR4, "SECHE5"), FldT(kI2, "STYPS5"), FldT(kI2, "SCHOE2"),
      If(when.off(bLvmeca)),
        FldT(kI2, "SCHOE3"), FldT(kT8, "SNAMP5"), FldT(kT8, "SCHOEN"), FldT(kT8, "SNAML5"), FldT(kT1, "SCHOE1"),
      End(),
    End(),
    // 17
    If(when.t(typesUpTo(8))),
      Fld(kR4, "SLDREP"), Fld(kI2, "SLDRCO"), Fld(kI2, "SLDRTE"), Fld(kR4, "SVALEP"), Fld(kI2, "SVALCO"),
      Fld(kI2, "SVALTE"), FldT(kR4, "SECHE1"), FldT(kI2, "STYPS1"), FldT(kI2, "SCHOA2"),
      If(when.off(bLvmeca)),
        FldT(kI2, "SCHOA3"), FldT(kT8, "SNAMP1"), FldT(kT8, "SCHOAN"), FldT(kT8, "SNAML1"), FldT(kT1, "SCHOA1"),
      End(),
    End(),
    // 18
    If(when.t(typesUpTo(8)).on(bLexsys)),
      If(when.off(bLvmeca)),
        FldT(kI2, "SCHOB3"), FldT(kT8, "SNAMP2"), FldT(kT8, "SCHOBN"), FldT(kT8, "SNAML2"), FldT(kT1, "SCHOB1"),
      End(),
      FldT(kI2, "STYPS2"), Fld(kR4, "SECHE2", 1), Fld(kI2, "SCHOB2", 1), Fld(kI1, "SEXSIN", 1),
    End(),
    // 19
    If(when.t(typesUpTo(3)).on(bLmocul)),
      FldT(kI2, "STYPS4"), Fld(kI2, "SCHOD2", 1), FirstFlag(FldT(kR4, "SECHE4")), Fld(kI1, "SEXSYO", 1),
      KOR_OVR_S(3, "SCHOD2", 1),
      If(when.off(bLvmeca)),
        FldT(kI2, "SCHOD3"), FldT(kT8, "SNAMP4"), FldT(kT8, "SCHODN"), FldT(kT8, "SNAML4"), FldT(kT1, "SCHOD1"),
      End(),
    End(),
    // 20
    If(when.t(typesUpTo(7))),
      Fld(kR8, "SVALO1"), Fld(kR8, "SVALO2"), Fld(kR8, "SVALO5"), Fld(kR8, "SVALO6"),
      Fld(kI1, "SMODO1"), Fld(kI1, "SMODO2"), Fld(kI1, "SMODO5"), Fld(kI1, "SMODO6"),
      Fld(kI1, "SRFDI1"), Fld(kI1, "SRFDI2"), Fld(kI1, "SRFDI5"), Fld(kI1, "SRFDI6"),
      Fld(kI1, "SASSO1"), Fld(kI1, "SASSO2"), Fld(kI1, "SASSO5"), Fld(kI1, "SASSO6"),
      Fld(kR4, "SPLCLB"), Fld(kI1, "SRFLBE"),
      Fld(kI1, "SOULIB", 1), Fld(kI1, "SOULIB", 2), Fld(kI1, "SOULIB", 3), Fld(kI1, "SOULIB", 4),
      Fld(kR4, "SLONLC", 1), Fld(kR4, "SLONLC", 2), Fld(kR4, "SLONLC", 3), Fld(kR4, "SLONLC", 4),
    End(),
    // 21
    If(when.t(typesUpTo(7)).on(bLeader)),
      Fld(kR8, "SVALO3"), Fld(kR8, "SVALO4"), Fld(kI1, "SMODO3"), Fld(kI1, "SMODO4"), Fld(kI1, "SRFDI3"),
      Fld(kI1, "SRFDI4"), Fld(kI1, "SASSO3"), Fld(kI1, "SASSO4"), Fld(kI1, "SJUSTI", 5), Fld(kI1, "SJUSTI", 6),
      Fld(kR4, "SPOREL", 2), Fld(kR4, "SPOREL", 4), Fld(kR4, "SPOREL", 5), Fld(kR4, "SPOREL", 6),
    End(),
    // 22
    If(when.t(typesUpTo(7)).on(bLmocul)),
      Fld(kI1, "SJUSTI", 7), Fld(kI1, "SJUSTI", 8), Fld(kI1, "SJUSTI", 9), Fld(kI1, "SJUSTI", 10),
      Fld(kR4, "SPOREL", 7), Fld(kR4, "SPOREL", 8), Fld(kR4, "SPOREL", 9), Fld(kR4, "SPOREL", 10),
    End(),
    // 23
    If(when.t(typesUpTo(7)).off(bLeader).off(bLmocul)),
      Fld(kI1, "SJUSTI", 1), Fld(kI1, "SJUSTI", 2), Fld(kI1, "SJUSTI", 3), Fld(kI1, "SJUSTI", 4),
      Fld(kI1, "SJUSTI", 11),
      Fld(kR4, "SPOREL", 1), Fld(kR4, "SPOREL", 2), Fld(kR4, "SPOREL", 3), Fld(kR4, "SPOREL", 4),
      Fld(kR4, "SPOREL", 11),
    End(),
    If(when.t(typesUpTo(7)).either(bLeader, bLmocul)),
      Fld(kI1, "SJUSTI", 2), Fld(kI1, "SJUSTI", 4),
    End(),
    // 24
    If(when.t(typesUpTo(6))),
      KOR_OVR_S(1, "SCHOA2", kOccT),
      Fld(kI1, "SREFLC", 1), Fld(kI1, "SREFLC", 2), Fld(kI1, "SREFLC", 3), Fld(kI1, "SREFLC", 4),
      Fld(kI1, "SREFLC", 5),
      If(when.on(bLeader)), Fld(kR4, "SLONLC", 7), Fld(kI1, "SREFLC", 6), End(),
      If(when.on(bLmocul)),
        Fld(kR4, "SLONLC", 8), Fld(kR4, "SLONLC", 9), Fld(kI1, "SREFLC", 7), Fld(kI1, "SREFLC", 8),
      End(),
    End(),
    // 25
    If(when.on(bLexgra)), Fld(kR4, "SLDCEP"), Fld(kI2, "SLDCCO"), Fld(kI2, "SLDCTE"), End(),
    // 26
    If(when.on(bLeader)),
      Fld(kR4, "SDELEA"), Fld(kI1, "SYLELC"), Fld(kI1, "SOULEA", 1), Fld(kI1, "SOULEA", 2),
      Fld(kR4, "SLPPLD", 1), Fld(kR4, "SLPPLD", 2),
    End(),
    // 27
    If(when.on(bLmocul)),
      Fld(kR4, "SLONGU"), Fld(kR4, "SGAPCU"), Fld(kR4, "SDILRI"), Fld(kR4, "SDEPCU"), Fld(kR8, "SORLIB"),
      Fld(kI1, "SCUSIG"), Fld(kI1, "SLRORC"), Fld(kI1, "SVAORC"), Fld(kI1, "SRFPOC"), Fld(kI1, "SMODCU"),
      Fld(kI1, "SREFDI"), Fld(kI1, "SPRLDC"), Fld(kI1, "SPRLDR"), Fld(kI1, "SPRLDE"), Fld(kI1, "SRFLRI"),
      Fld(kR4, "SLNCUM", 1), Fld(kR4, "SLNCUM", 2), Fld(kI1, "SRFLIC", 1), Fld(kI1, "SRFLIC", 2),
    End(),
    // 28
    If(when.on(bLfalco)),
      Fld(kR4, "SDEPFC"), Fld(kR4, "SESPFC"), Fld(kI2, "SCHSYM"),
      Fld(kR4, "SYMECH", 1), Fld(kI2, "SYMBAV", 1), Fld(kI1, "STYLIB", 1),
      Fld(kR4, "SYMECH", 2), Fld(kI2, "SYMBAV", 2), Fld(kI1, "STYLIB", 2),
      If(when.off(bLvmeca)),
        Fld(kR4, "SECVNU", 1), Fld(kR4, "SECVNU", 2), Fld(kR4, "SECPAN", 1), Fld(kR4, "SECPAN", 2),
        Fld(kR4, "SLFCEC", 1), Fld(kR4, "SLFCEC", 2), Fld(kI2, "SPGRAN", 1), Fld(kI2, "SPGRAN", 2),
        Fld(kI2, "SFAVNU", 1), Fld(kI2, "SFAVNU", 2), Fld(kI2, "SLFCGR", 1), Fld(kI2, "SLFCGR", 2),
        Fld(kT8, "SLFCAV", 1), Fld(kT8, "SLFCAV", 2),
      End(),
    End(),
    // 29
    If(when.on(bLdemic)),
      Fld(kR4, "SVAPRD", 1), Fld(kR4, "SDPASY", 1), Fld(kI1, "SPRODM", 1),
      Fld(kR4, "SVAPRD", 2), Fld(kR4, "SDPASY", 2), Fld(kI1, "SPRODM", 2),
    End(),
    // 30
    If(when.t(typesUpTo(5)).on(bLexsys)), Fld(kR8, "SDILCK"), End(),
    // 31
    If(when.on(bFunction2)), Fld(kR4, "SLBRIS"), Fld(kR4, "SANBRI"), Fld(kR4, "SDECBR"), End(),
    // 32
    If(when.t(static_cast<TypeMask>(type(9) | typesFrom(11, 15)))),
      Fld(kR8, "SCORXT"), Fld(kR8, "SCORYT"), Fld(kR8, "SDISLT"), Fld(kR8, "SANGLT"), Fld(kI1, "SMODOT"),
      Fld(kI1, "SPOSTE"), Fld(kI1, "SJUSTE"), Fld(kI1, "SPTACT"), Fld(kI1, "SORTRF"), Fld(kI1, "SASRDI"),
      Fld(kI1, "SASOCI"), Fld(kR8, "SVORLT"),
    End(),
    // 33
    If(when.t(typesFrom(11, 15))),
      Fld(kR4, "SLDAEP"), Fld(kI2, "SLDACO"), Fld(kI2, "SLDATE"), Fld(kR4, "SPLCLI"), Fld(kR4, "SINLCN"),
      Fld(kR4, "SLAVPS"), Fld(kR4, "SLAPPS"), Fld(kI1, "SRFLIN"), Fld(kI1, "SVISEG"),
    End(),
    // 34
    If(when.t(typesFrom(14, 15))),
      Fld(kR4, "SECSM2"), Fld(kI2, "STPSM2"), Fld(kI2, "SNMSB2"),
      If(when.off(bLvmeca)),
        Fld(kI2, "SNMSB3"), Fld(kT8, "SNPSM2"), Fld(kT8, "SNLSM2"), Fld(kT8, "SNMSBN"), Fld(kT1, "SNMSB1"),
      End(),
    End(),
    // 35
    If(when.t(static_cast<TypeMask>(type(11) | type(13)))),
      Fld(kR4, "SECSM3"), Fld(kI2, "STPSM3"), Fld(kI2, "SNMSC2"), KOR_OVR_S(4, "SNMSC2", 1),
      If(when.off(bLvmeca)),
        Fld(kI2, "SNMSC3"), Fld(kT8, "SNPSM3"), Fld(kT8, "SNLSM3"), Fld(kT8, "SNMSCN"), Fld(kT1, "SNMSC1"),
      End(),
    End(),
    // 36
    If(when.t(type(11))),
      Fld(kR4, "SECSM4"), Fld(kI2, "STPSM4"), Fld(kI2, "SNMSD2"), KOR_OVR_S(2, "SNMSD2", 1),
      If(when.off(bLvmeca)),
        Fld(kI2, "SNMSD3"), Fld(kT1, "SNMSD1"), Fld(kT8, "SNPSM4"), Fld(kT8, "SNLSM4"), Fld(kT8, "SNMSDN"),
      End(),
    End(),
    // 37
    If(when.t(type(12))),
      Fld(kR4, "SECSM5"), Fld(kI2, "STPSM5"), Fld(kI2, "SNMSE2"), KOR_OVR_S(2, "SNMSE2", 1),
      If(when.off(bLvmeca)),
        Fld(kT1, "SNMSE1"), Fld(kI2, "SNMSE3"), Fld(kT8, "SNLSM5"), Fld(kT8, "SNPSM5"), Fld(kT8, "SNMSEN"),
      End(),
    End(),
    // 38
    If(when.t(typesFrom(14, 15))), KOR_OVR_S(2, "SNMSB2", 1), End(),
    // 39
    If(when.t(type(15))),
      Fld(kR4, "SECSM1"), Fld(kI2, "STPSM1"), Fld(kI2, "SNMSA2"), KOR_OVR_S(2, "SNMSA2", 1),
      If(when.off(bLvmeca)),
        Fld(kI2, "SNMSA3"), Fld(kT8, "SNPSM1"), Fld(kT8, "SNLSM1"), Fld(kT8, "SNMSAN"), Fld(kT1, "SNMSA1"),
      End(),
    End(),
    // 40
    If(when.t(typesUpTo(7))), Fld(kI1, "SECRIC"), End(),
    // 41
    If(when.t(typesUpTo(6))),
      Fld(kI1, "SPRIOR"), Fld(kR4, "SDILIS"), Fld(kI1, "SORTIE"), Fld(kI2, "STELIB"), Fld(kR4, "SMAJOR"),
      Fld(kI1, "SAPPLI"), Fld(kR4, "SDIMIN"),
    End(),
    // 42
    If(when.t(type(13))), Fld(kR4, "SDISDF"), Fld(kR4, "SLONDF"), Fld(kI1, "STYPDF"), End(),
    // 43
    If(when.t(static_cast<TypeMask>(type(9) | typesFrom(11, 15)))), Fld(kI1, "SECRIT"), End(),
};

#undef KOR_OVR_F
#undef KOR_OVR_G
#undef KOR_OVR_D
#undef KOR_OVR_S

// Counts operations, kIf and kEnd included, so it bounds a loop over the table but is not the
// number of fields.
inline constexpr std::size_t kFieldOrderSize = sizeof kFieldOrder / sizeof kFieldOrder[0];


// Families whose flags are one byte per occurrence, in flag order.
struct FlagFamily {
  // Nine is the length of the longest family. Shorter ones leave null pointers at the end, so a
  // loop has to stop at size.
  const char* names[9];
  // Number of names filled in above, kept by hand: it must change along with the list.
  int size;         // m
  // Has to cover the highest occurrence the table asks for, such as 22 for SECPRF or 8 for the
  // fields taken at type codes up to 8.
  int occurrences;
};
// A parameter missing from this list has a single flag for all its occurrences. SEXILI is one: its
// flag stores occurrences 1 to 4 for type code 1 and 17 to 20 for type code 6. The first family
// takes 22 times 6 = 132 flag bytes.
inline constexpr FlagFamily kFlagFamilies[] = {
    {{"SECPRF", "SPOPRX", "SPOPRY", "SPGPRF", "SPROSU", "SLIPRF"}, 6, 22},
    {{"SDECRX", "SDECRY", "SPACAS", "SRDCAS"}, 4, 12},
    {{"SECHE1", "STYPS1", "SCHOA2", "SCHOA3", "SCHOA1", "SNAMP1", "SCHOAN", "SNAML1"}, 8, 8},
    {{"SEXSIN", "SECHE2", "STYPS2", "SCHOB2", "SCHOB3", "SCHOB1", "SNAMP2", "SCHOBN", "SNAML2"}, 9, 8},
    {{"SEXSYO", "SECHE4", "STYPS4", "SCHOD2", "SCHOD3", "SCHOD1", "SNAMP4", "SCHODN", "SNAML4"}, 9, 3},
    {{"SECHE5", "STYPS5", "SCHOE2", "SCHOE3", "SCHOE1", "SNAMP5", "SCHOEN", "SNAML5"}, 8, 8},
};

// Nesting of the table is balanced.
constexpr bool balanced() {
  // Number of runs open at the current operation.
  int depth = 0;
  for (const Op& op : kFieldOrder) {
    if (op.kind == OpKind::kIf) ++depth;
    // The decrement happens only for a kEnd, thanks to the order of the two tests. Returning at
    // once matters: an End() placed before its If() would bring the depth back to 0 by the end and
    // pass the last check.
    if (op.kind == OpKind::kEnd && --depth < 0) return false;
  }
  // Anything above 0 is a run that was never closed. The check sees only the count, so an End()
  // put in the wrong place goes unnoticed as long as the totals agree.
  return depth == 0;
}
// Evaluated wherever the header is included, so an unbalanced table fails to build and never
// reaches a walk.
static_assert(balanced(), "every run of the field order is closed");

}  // namespace kor::ovr
