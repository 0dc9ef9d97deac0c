// Settings of the open annotation's dimension line: how far the label
// reaches along it, on which side the leader lies, which standard length
// each end takes and how each end is prolonged, the gap to the label frame,
// the default prolongation toward the label and the line's symbol code.
// Everything is read from the open annotation, the current standard record,
// the dimension scratch and the dimension-system fields; only the arguments
// are written.
//
// Occurrences a parameter lacks read 0 through the checked accessor: the
// label-reach mode with a leader for a count other than 2 or 3 (SOULEA has
// two entries), SCHOD2 and SCHOE2 of a type beyond their three and six
// entries, and SLDACA and SEXILI for the types of dimension class 0.
#include <cmath>

#include "common/bit_count.h"
#include "common/entry.h"
#include "common/common.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "context/open_annotation.h"
#include "context/parameter_set.h"
#include "context/standard_parameter.h"
#include "context/standard_values.h"
#include "geometry/dimension_scratch.h"
#include "geometry/geometry.h"
#include "geometry/line_settings.h"
#include "geometry/open_annotation_reads.h"
#include "geometry/plane_vectors.h"
#include "host/syrcom.h"

namespace {

using kor::geom::open::Part;
namespace rd = kor::geom::open;
namespace g = kor::geom;

constexpr std::int32_t kFamily = kor::kFamilyBlockStore;
constexpr std::int32_t kStepFailed = 14;
constexpr std::int64_t kLeaderRecordFlag = 4;    // GRPHBLOC byte 4
constexpr std::int64_t kSystemKind = 4;          // MODLBLOC byte 4
// Offset of the first end record, and below it the size of the fixed head that starts each record.
constexpr std::int64_t kFirstEndRecord = 4;      // end area
constexpr std::int64_t kEndRecordHead = 8;

// A step fails when it answers 1 or leaves a positive status.
bool failed(std::int32_t result, const std::int32_t* status) { return result != 0 || *status > 0; }

std::int32_t stepFailed(std::int32_t* status, const char* message) {
  return kor::reportFailure(status, kor::kKeepStatus, message, kFamily, kStepFailed, {kor::errInt("IER", *status)});
}

// Values of the current standard record, the names resolved once.
template <kor::ctx::ParameterName Name>
double length(int occurrence) { return kor::ctx::standardParameter<Name>().length(occurrence); }
template <kor::ctx::ParameterName Name>
std::int32_t integer(int occurrence) { return kor::ctx::standardParameter<Name>().integer(occurrence); }
// Lengths below this tolerance count as zero in the tests of this file.
double zeroLength() { return syrcom::tolerance(1); }

// Dimension class of a type code, the index of SLDACA and SEXILI.
std::int32_t dimensionClass(std::int32_t t) {
  // Type 4 has no class, so types 5 and 6 move down to classes 4 and 5. tcbi2p uses the same
  // mapping for its SLDACA shift; the two have to stay in step.
  switch (t) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 3;
    case 5: return 4;
    case 6: return 5;
    default: return 0;
  }
}

// The standard symbol number of an end of kind `kind`.
std::int32_t standardSymbol(std::int32_t kind, std::int32_t t, std::int32_t version) {
  // Kinds 1, 2 and 5 have one symbol per annotation type, the others a single one. Kind 4 depends
  // on the type for versions below 26 and uses occurrence 1 from 26 on. A kind outside 1 to 9, 0
  // included, falls to SNMSE2.
  switch (kind) {
    case 1: return integer<"SCHOA2">(t);
    case 2: return integer<"SCHOB2">(t);
    case 3: return integer<"SCHOC2">(1);
    case 4: return integer<"SCHOD2">(version < 26 ? t : 1);
    case 5: return integer<"SCHOE2">(t);
    case 6: return integer<"SNMSA2">(1);
    case 7: return integer<"SNMSB2">(1);
    case 8: return integer<"SNMSC2">(1);
    case 9: return integer<"SNMSD2">(1);
    default: return integer<"SNMSE2">(1);
  }
}

// Symbols accepted here leave the end's length selector as the arrangement set it; any other
// number, 0 included, makes endSettings force selector 2.
bool plainEndSymbol(std::int32_t s) { return (s >= 1 && s <= 4) || s == 14; }

// Walks the end records of the end area; `visit(j, symbol)` gets each
// record's symbol number. Stops at a record the area does not hold.
template <typename Visit>
void forEachEndSymbol(const kor::ctx::MapSpan& endArea, std::int32_t w, std::int32_t t, std::int32_t version,
                      Visit visit) {
  // Records have variable size, so each must be decoded to find the next. After the 8-byte head
  // come 4 bytes for each of the low three bits of byte 7, 4 more when its bit 8 is set, and 4 for
  // each of the low three bits of byte 6.
  std::int64_t at = kFirstEndRecord;
  for (std::int32_t j = 1; j <= w; ++j) {
    const unsigned char* head = rd::spanBytes(endArea, at, kEndRecordHead);
    if (!head) return;
    const unsigned a = head[6], b = head[7];
    // Number of optional words that stand ahead of the record's own symbol.
    const std::int64_t before = kor::bitCount(b & 7u);
    std::int32_t s = 0;
    if (b & 8u) {
      const unsigned char* own = rd::spanBytes(endArea, at + kEndRecordHead + 4 * before, 2);
      if (!own) return;
      // Built from two bytes, low byte first, so neither alignment nor the machine's byte order
      // matters; the cast makes FF FF read as -1.
      s = static_cast<std::int16_t>(own[0] | (own[1] << 8));
    } else {
      s = standardSymbol(head[4], t, version);
    }
    visit(j, s);
    // With byte 7 = 0x0B and byte 6 = 1, two words precede the symbol, which is at offset 16 of
    // the record. The record takes 8 + 4 * (2 + 1 + 1) = 24 bytes, so a record at 4 is followed by
    // one at 28.
    at += kEndRecordHead + 4 * (before + ((b & 8u) ? 1 : 0) + kor::bitCount(a & 7u));
  }
}

// A view on the caller's selectors and kinds together with a copy of the two lengths. The methods
// are const but write through the pointers, so they change the caller's kinds. Ends are numbered
// from 1.
struct Ends {
  std::int32_t* selectors;
  std::int32_t* kinds;
  double lengths[2];
  double chosen(std::int32_t end) const {
    // The selector is read at each call, so a later change of selectors changes the answer. A
    // selector other than 1 or 2 gives length 0.
    const std::int32_t s = selectors[end - 1];
    return s == 1 ? lengths[0] : s == 2 ? lengths[1] : 0.0;
  }
  // The ends rule on end e with the kind-3 prolongation p.
  void rule(std::int32_t e, double p) const {
    // The order of the three tests matters, as a later one overrides an earlier. With l1 = 5, p =
    // 8 ends as kind 3, while p = 3 is first set to 3 and then put back to 2 because the length
    // already covers it. The sign of p plays no part, and p = 0 with l1 = 0 gives 2. The length
    // compared is that of end 1, also when e is 2.
    const double t = zeroLength(), l1 = chosen(1);
    if (l1 >= t) kinds[e - 1] = 2;
    if (std::fabs(p) >= t) kinds[e - 1] = 3;
    if (std::fabs(p) <= l1) kinds[e - 1] = 2;
  }
  void atLeast(std::int32_t e, double l) const {
    // A length below the tolerance leaves the kind as it was.
    if (l >= zeroLength()) kinds[e - 1] = 2;
  }
};

}  // namespace

// Gives the prolongation for one of three modes: endSettings asks for mode 1 with kLdemic 2, mode
// 2 for type 4 and mode 3 for type 5. A mode, side or parameter value without a rule answers 0.
extern "C" KOR_API std::int32_t tcbgi3(const std::int32_t* element, const std::int32_t* side,
                                       const std::int32_t* mode, double* prolongation,
                                       std::int32_t* status) KOR_ENTRY {
  *status = 0;
  *prolongation = 0;
  const std::int32_t kind = rd::byteAt(Part::kGraphic, rd::kGeometryKind);
  double e1[2] = {}, e2[2] = {};
  rd::pointAt(Part::kGraphic, rd::kStoredFirstEnd, e1);
  rd::pointAt(Part::kGraphic, rd::kStoredSecondEnd, e2);
  double d = 0;
  if (kind == 1) {
    const std::int32_t codes[2] = {rd::byteAt(Part::kHead, rd::kLmofun), rd::byteAt(Part::kHead, rd::kLmofun + 1)};
    // The distance is taken after this call, on the coordinates it leaves in e1 and e2.
    if (failed(tcbgr4(element, &e1[0], &e1[1], &e2[0], &e2[1], codes, status), status))
      return stepFailed(status, "ERREUR TCBGR4 POUR LES PROLONGATIONS");
    d = std::sqrt(g::squaredDistance(e1, e2));
  } else {
    // Every other geometry kind is measured around the centre in the dimension scratch, which must
    // therefore be set beforehand.
    d = g::arcLengthAround(g::dimensionScratch().centre, e1, e2);
  }
  const std::int32_t x = *side;
  double p = 0;
  // On side 2 the prolongation may depend on the distance d between the ends; on the other sides
  // it is a standard length or 0. For d = 40, mode 3 on side 2 gives 20 unless SPROLO(4) is 1,
  // when SVALPR(2) is taken. Mode 2 has a value for side 2 alone.
  switch (*mode) {
    case 1:
      if (x == 2) {
        const std::int32_t c = integer<"SPRODM">(2);
        p = c == 1 ? d : c == 2 ? length<"SVAPRD">(2) : 0.0;
      } else if (integer<"SPRODM">(x) == 3) {
        p = length<"SDPASY">(1);
      }
      break;
    case 2:
      if (x == 2) {
        const std::int32_t c = integer<"SPROLO">(2);
        p = c == 1 ? length<"SVALPR">(1) : c == 2 ? d : 0.0;
      }
      break;
    case 3:
      if (x == 2)
        p = integer<"SPROLO">(4) == 1 ? length<"SVALPR">(2) : d / 2;
      else if (integer<"SPROLO">(x + 2) == 2)
        p = length<"SDPCEN">(2);
      break;
    default: break;
  }
  *prolongation = p;
  return 0;
} KOR_ENTRY_END

namespace {

// tcbgi4 with the parts of the open annotation that its caller reads.
std::int32_t endSettings(const std::int32_t* element, rd::Parts& parts, const std::int32_t* n,
                         const std::int32_t* word, const std::int32_t* leader, const std::int32_t* side,
                         std::int32_t* leaderSide, std::int32_t* selectors, std::int32_t* kinds, double* lengths,
                         double* prolongation, std::int32_t* status) {
  *status = 0;
  const std::int32_t w = *word, x = *side, count = *n;
  // A leader of kind 2 counts for one in the arrangement word, so w = 3 with such a leader is
  // treated like w = 2 without it.
  const std::int32_t w1 = *leader == 2 ? w - 1 : w;
  const kor::ctx::MapSpan &head = parts[Part::kHead], &graphic = parts[Part::kGraphic],
                          &endArea = parts[Part::kEndArea];
  const std::int32_t t = rd::byteAt(head, rd::kLtyplm);
  const std::int32_t version = rd::byteAt(head, rd::kLvmeca);
  const std::int32_t kind = rd::byteAt(graphic, rd::kGeometryKind);
  const std::int32_t r = rd::byteAt(endArea, rd::kEndArrangement);
  const std::int32_t z = rd::byteAt(endArea, rd::kEndCode);
  // Kind 1 is the starting value of both ends; the cases below raise an end to 2 or 3, and an end
  // that none of them touches stays 1.
  kinds[0] = kinds[1] = 1;
  lengths[0] = lengths[1] = 0;
  *prolongation = 0;

  auto select = [&](std::int32_t first, std::int32_t second) {
    selectors[0] = first;
    selectors[1] = second;
  };
  // Arrangements 4 and 5 mix the two lengths and are mirror images of each other; the end code
  // tells which end gets which. Any other arrangement leaves the caller's selectors in place, so
  // they need a value before the call.
  switch (r) {
    case 1: select(2, 2); break;
    case 2: select(1, 1); break;
    case 4: z == 2 ? select(1, 2) : select(2, 1); break;
    case 5: z == 2 ? select(2, 1) : select(1, 2); break;
    default: break;
  }
  // An end whose symbol is not a plain one takes length 2. Records beyond
  // the second have no selector of their own and set nothing.
  forEachEndSymbol(endArea, w, t, version, [&](std::int32_t j, std::int32_t s) {
    // From version 16 on, with w1 = 2, the end code maps records to ends. For z = 1 record 1
    // belongs to end 1 and record 2 to end 2; for z = 2 they are exchanged, so a special symbol in
    // record 1 sets the selector of end 2. With any other z nothing is forced.
    if (plainEndSymbol(s) || j > 2) return;
    if (version < 16 || w1 != 2)
      selectors[j - 1] = 2;
    else if (z == 1 || z == 2)
      selectors[(j == 1) == (z == 1) ? 0 : 1] = 2;
  });

  // With w1 = 2 and two components the stored selector decides. Otherwise geometry kind 1 gives 2,
  // and for the other kinds the answer is 2 when the side equals the end code (both 1 or both 2)
  // and 1 when it does not.
  if (w1 == 2 && count == 2)
    *leaderSide = rd::byteAt(graphic, rd::kEndSelector);
  else if (kind == 1)
    *leaderSide = 2;
  else if (z == 2)
    *leaderSide = x == 2 ? 2 : 1;
  else if (z == 1)
    *leaderSide = x == 1 ? 2 : 1;
  else
    *leaderSide = 1;

  lengths[0] = length<"SDEPAS">(1);
  lengths[1] = length<"SDEPAS">(2);
  // The selectors must be final here, since l1 and l2 below are looked up through them once and
  // then reused.
  const Ends ends{selectors, kinds, {lengths[0], lengths[1]}};
  const double l1 = ends.chosen(1), l2 = ends.chosen(2), tol = zeroLength();
  const auto& ps = kor::ctx::parameterSet();

  // The cases from here on exclude each other and are tried in order: this one comes before the
  // radius types, and those before the dimension system.
  if (rd::byteAt(head, rd::kLdemic) == 2) {
    const std::int32_t halfMode = 1;
    if (failed(tcbgi3(element, &x, &halfMode, prolongation, status), status))
      return stepFailed(status, "ERREUR TCBGI3 LIBELLE INTERIEUR MODE DEMI-COTE");
    const double p = *prolongation;
    // The two ends are handled apart: the near end gets kind 2 from its length, the opposite one
    // kind 3 from the prolongation. For geometry kind 1 the near end is end 1; for the others end
    // 1 only if the end code is 1.
    if (x == 1 && integer<"SPRODM">(1) == 3) {
      const std::int32_t near = kind == 1 || z == 1 ? 1 : 2;
      ends.atLeast(near, l1);
      if (std::fabs(p) >= tol) kinds[near == 1 ? 1 : 0] = 3;
    } else if (kind == 1 || (z == 2 && x == 2) || (z == 1 && x == 1)) {
      // End 1 is also the one for a curved line when side and end code agree; otherwise end 2 gets
      // the rule.
      ends.rule(1, p);
    } else {
      ends.rule(2, p);
    }
    return 0;
  }
  if ((t == 4 || t == 5) && w == 1) {
    // Type 4 and type 5 have their own modes of tcbgi3, 2 and 3.
    const std::int32_t radiusMode = t == 4 ? 2 : 3;
    if (failed(tcbgi3(element, &x, &radiusMode, prolongation, status), status))
      return stepFailed(status, "ERREUR TCBGI3 LIBELLE EXTERIEUR MODE RAYON");
    const double p = *prolongation;
    // This is the same SPROLO test that makes tcbgi3 return SDPCEN(2) on side 1. That length
    // belongs to end 2, whereas in the remaining cases the prolongation competes with the length
    // at end 1.
    if (t == 5 && integer<"SPROLO">(3) == 2 && x == 1) {
      ends.atLeast(1, l1);
      if (std::fabs(p) >= tol) kinds[1] = 3;
    } else {
      ends.rule(1, p);
    }
    return 0;
  }
  if ((ps.inSystem & 1) == 0) {
    const std::int32_t contextMode = 1;
    std::uint8_t flag = 0;
    tcvcor2(&contextMode, &flag);
    const bool leaderRecord = rd::byteAt(graphic, kLeaderRecordFlag) == 1;
    // Outside a dimension system both ends normally get kind 2 without a look at the lengths. In
    // the cases listed here end 2 stays at kind 1, and end 1 is raised only if its length is not
    // negligible.
    if (kind == 4 || (t == 4 && w == 2 && ((flag & 1) != 0 || leaderRecord))) {
      ends.atLeast(1, l1);
    } else {
      kinds[0] = kinds[1] = 2;
    }
    return 0;
  }
  // k is the member's position counted from 1 through both lists, the first m members being those
  // of the first list.
  const std::int32_t k = ps.memberNumber, ns = ps.memberCount;
  const std::int32_t m = ps.firstListedCount, m2 = ps.secondListedCount;
  switch (rd::byteAt(parts[Part::kSystem], kSystemKind)) {
    // Only the outer members of the system get an end. With m = 2, m2 = 3 and ns = 5, member 2
    // gets end 1, member 5 gets end 2, and members 1, 3 and 4 keep kind 1 on both. If one list is
    // empty, member 1 closes the side that list would have closed.
    case 1:
      if (k <= m) {
        if (k == 1 && m2 == 0) ends.atLeast(2, l2);
        if (k == m) ends.atLeast(1, l1);
      } else {
        if (k == 1) ends.atLeast(1, l1);
        if (k == ns) ends.atLeast(2, l2);
      }
      break;
    case 2:
      // Members of the two lists are matched by position: one of the first list gets end 1, one of
      // the second end 2, and a member without a counterpart gets both. For m = 3 and m2 = 2,
      // member 3 gets both ends while member 4, first of the second list, gets end 2 alone.
      if (k <= m) {
        kinds[0] = 2;
        if (k > m2) kinds[1] = 2;
      } else {
        kinds[1] = 2;
        if (k - m > m) kinds[0] = 2;
      }
      break;
    case 3:
      // The first member gets end 1 and the last end 2. The test for the first comes first, so a
      // system of one member gets end 1 only.
      if (k == 1)
        kinds[0] = 2;
      else if (k == ns)
        kinds[1] = 2;
      break;
    default: break;
  }
  return 0;
}

}  // namespace

extern "C" KOR_API std::int32_t tcbgi4(const std::int32_t* element, const std::int32_t*, const std::int32_t*,
                                       const std::int32_t* n, const std::int32_t* word, const std::int32_t* leader,
                                       const std::int32_t* side, std::int32_t* leaderSide, std::int32_t* selectors,
                                       std::int32_t* kinds, double* lengths, double* prolongation,
                                       std::int32_t* status) KOR_ENTRY {
  // The second and third arguments are not read; the version and the geometry come from the open
  // annotation.
  rd::Parts parts;
  return endSettings(element, parts, n, word, leader, side, leaderSide, selectors, kinds, lengths, prolongation,
                     status);
} KOR_ENTRY_END

namespace {

// tcbgi5 with the parts of the open annotation that its caller reads.
std::int32_t gapSettings(rd::Parts& parts, const std::int32_t* reachMode, const std::int32_t* leader,
                         const std::int32_t* n, const std::int32_t* word, const std::int32_t* side, double* gap,
                         double* defaultProlongation, std::int32_t* symbolCode, std::int32_t* status) {
  *status = 0;
  *gap = 0;
  *defaultProlongation = 0;
  *symbolCode = 4;
  const std::int32_t v = *reachMode, w = *word, count = *n;
  const kor::ctx::MapSpan& head = parts[Part::kHead];
  const std::int32_t t = rd::byteAt(head, rd::kLtyplm);
  const bool normalLine = rd::byteAt(head, rd::kLmocul) == 1;
  // Only reach mode 2 has a gap; any other mode keeps the 0 set above.
  if (v == 2) *gap = normalLine ? length<"SDEPSO">(1) : length<"SDEPCU">(1);

  // A line that is not admitted keeps prolongation 0 and symbol code 4. Word 2 requires leader 1
  // and word 3 leader 2; other words are not admitted at all.
  const bool admitted = rd::byteAt(parts[Part::kGraphic], rd::kGeometryKind) != 4 && !(t == 4 && w == 2) &&
                        (w == 2 ? *leader == 1 : w == 3 && *leader == 2);
  if (admitted) {
    const std::int32_t c = dimensionClass(t);
    // The same SLDACA length by which tcbi2p shifts the start of the second leader piece.
    if (count == 2 && *leader == 1)
      *defaultProlongation = length<"SLDACA">(c);
    else if (count == 1 && *side == 2 && v == 1)
      *defaultProlongation = length<"SLONLC">(3);

    if (normalLine) {
      std::int32_t r = rd::byteAt(parts[Part::kEndArea], rd::kEndArrangement);
      // Arrangements 4 and 5 count as 1 in the symbol code.
      if (r == 4 || r == 5) r = 1;
      // SEXILI has four entries per class: the first pair for the usual case, the second for two
      // components without a leader of kind 2. Class 3 reads entries 9 and 10, or 11 and 12 when e
      // is 2.
      const std::int32_t e = *leader != 2 && count == 2 ? 2 : 0;
      const std::int32_t a = integer<"SEXILI">(4 * c - 3 + e), b = integer<"SEXILI">(4 * c - 2 + e);
      // The tens digit stands for the pair (a, b) and the units for r: a = 1, b = 2 with r = 2
      // gives 32. Class 0 reads 0 for both values and so ends at r + 4.
      if (a == 1 && b == 1) *symbolCode = r + 10;
      else if (a == 1 && b == 2) *symbolCode = r + 30;
      else if (a == 2 && b == 1) *symbolCode = r + 20;
      else if (a == 2 && b == 2) *symbolCode = r + 40;
      else *symbolCode = r + 4;
    } else {
      *symbolCode = integer<"SPRLDE">(1) == 1 && integer<"SRFPOC">(1) == 2 ? 1 : 4;
    }
    const auto& ps = kor::ctx::parameterSet();
    // Comes last because it overrides the code chosen above, whatever the standard says.
    if ((ps.inSystem & 1) != 0 && rd::byteAt(parts[Part::kSystem], kSystemKind) == 1 && (ps.coincidentPreviousPoint & 1) != 0)
      *symbolCode = 1;
  }
  const double tol = zeroLength();
  // Values within the tolerance are set to exactly 0, so that a caller can compare with 0. Larger
  // negative values are kept.
  if (std::fabs(*gap) > 0 && std::fabs(*gap) < tol) *gap = 0;
  if (std::fabs(*defaultProlongation) > 0 && std::fabs(*defaultProlongation) < tol) *defaultProlongation = 0;
  return 0;
}

}  // namespace

extern "C" KOR_API std::int32_t tcbgi5(const std::int32_t*, const std::int32_t* reachMode, const std::int32_t* leader,
                                       const std::int32_t* n, const std::int32_t* word, const std::int32_t* side,
                                       double* gap, double* defaultProlongation, std::int32_t* symbolCode,
                                       std::int32_t* status) KOR_ENTRY {
  rd::Parts parts;
  return gapSettings(parts, reachMode, leader, n, word, side, gap, defaultProlongation, symbolCode, status);
} KOR_ENTRY_END

namespace {

// tcbgi1 with the position counts read.
std::int32_t dimensionSettings(const std::int32_t* element, const g::PositionCounts& counts, rd::Parts& parts,
                               std::int32_t w, std::int32_t* reachMode,
                               std::int32_t* leaderSide, std::int32_t* selectors, std::int32_t* kinds, double* gap,
                               double* lengths, double* prolongation, double* defaultProlongation,
                               std::int32_t* symbolCode, std::int32_t* status) {
  const kor::ctx::MapSpan& head = parts[Part::kHead];
  std::int32_t n = counts.count, leader = counts.leader;
  const std::int32_t radiusCentre = counts.radiusCentre;
  std::int32_t v = 0;
  if (leader != 1) {
    // Counts 2 and 3 read entries 1 and 2.
    v = integer<"SOULEA">(n - 1);
  } else if (rd::byteAt(head, rd::kLmocul) == 1) {
    // Entries 1 and 2 serve word 1, entries 3 and 4 the other words; within each pair the second
    // is for a count other than 1. Word 2 with two components reads entry 4.
    v = integer<"SOULIB">((w == 1 ? 1 : 3) + (n == 1 ? 0 : 1));
  } else {
    v = integer<"SPRLDC">(1) == 3 && integer<"SRFPOC">(1) == 1 ? 2 : 1;
  }
  // This has to follow the choice above, as it replaces it. The result must be stored before
  // gapSettings runs, because that step reads the mode through the same pointer.
  if (rd::byteAt(head, rd::kLvmeca) < 28 && radiusCentre == 2) v = 1;
  *reachMode = v;

  // One side value goes to both steps, so the ends and the default prolongation are settled for
  // the same label position.
  const std::int32_t x = rd::byteAt(parts[Part::kTextContext], 1);
  if (failed(endSettings(element, parts, &n, &w, &leader, &x, leaderSide, selectors, kinds, lengths, prolongation,
                         status),
             status))
    return stepFailed(status, "ERREUR TCBGI4");
  if (failed(gapSettings(parts, reachMode, &leader, &n, &w, &x, gap, defaultProlongation, symbolCode, status), status))
    return stepFailed(status, "ERREUR TCBGI5");
  return 0;
}

}  // namespace

namespace kor::geom {

// Types 1 to 7 go through the full settings. For any other type only the reach mode and the two
// lengths are written; the remaining outputs keep what the caller put there.
std::int32_t lineSettings(const std::int32_t* element, open::Parts& parts, PositionCounts& counts,
                          std::int32_t* reachMode, std::int32_t* leaderSide, std::int32_t* selectors,
                          std::int32_t* kinds, double* lengths, double* gap, double* defaultProlongation,
                          double* prolongation, std::int32_t* symbolCode, std::int32_t* status) {
  *status = 0;
  const std::int32_t t = rd::byteAt(parts[Part::kHead], rd::kLtyplm);
  if (t >= 1 && t <= 7) {
    const std::int32_t w = rd::int16At(parts[Part::kEndArea], rd::kArrangementWord);
    // Counts already known from an earlier step on the same annotation are reused, and new ones
    // are handed back to the caller.
    if (!counts.known) counts = positionCounts(parts);
    if (failed(dimensionSettings(element, counts, parts, w, reachMode, leaderSide, selectors, kinds, gap, lengths,
                                 prolongation, defaultProlongation, symbolCode, status),
               status))
      return stepFailed(status, "ERREUR TCBGI1");
    return 0;
  }
  *reachMode = 2;
  lengths[0] = length<"SLAVPS">(1);
  lengths[1] = length<"SLAPPS">(1);
  return 0;
}

}  // namespace kor::geom

// Unlike tcbgc1, this entry does not look at the type code and goes straight to the full settings.
// The argument order differs too: gap stands before lengths and prolongation before
// defaultProlongation, the reverse of tcbgc1. All four are double pointers, so the compiler does
// not notice an exchange.
extern "C" KOR_API std::int32_t tcbgi1(const std::int32_t* element, std::int32_t* reachMode, std::int32_t* leaderSide,
                                       std::int32_t* selectors, std::int32_t* kinds, double* gap, double* lengths,
                                       double* prolongation, double* defaultProlongation, std::int32_t* symbolCode,
                                       std::int32_t* status) KOR_ENTRY {
  *status = 0;
  rd::Parts parts;
  const std::int32_t w = rd::int16At(parts[Part::kEndArea], rd::kArrangementWord);
  const g::PositionCounts counts = g::positionCounts(parts);
  return dimensionSettings(element, counts, parts, w, reachMode, leaderSide, selectors, kinds, gap, lengths,
                           prolongation, defaultProlongation, symbolCode, status);
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcbgc1(const std::int32_t* element, std::int32_t* reachMode, std::int32_t* leaderSide,
                                       std::int32_t* selectors, std::int32_t* kinds, double* lengths, double* gap,
                                       double* defaultProlongation, double* prolongation, std::int32_t* symbolCode,
                                       std::int32_t* status) KOR_ENTRY {
  rd::Parts parts;
  g::PositionCounts counts;
  return g::lineSettings(element, parts, counts, reachMode, leaderSide, selectors, kinds, lengths, gap,
                         defaultProlongation, prolongation, symbolCode, status);
} KOR_ENTRY_END
