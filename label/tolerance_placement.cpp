// The placement relations of tolerance values (tcbglm), stacked tolerance
// parts (tcbgll) and the value-line groups of kinds 190 to 199 (tcbgpg).
#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "common/context_store.h"
#include "common/entry.h"
#include "label/builder_support.h"
#include "label/label.h"
#include "label/open_annotation_reads.h"
#include "label/placement_support.h"

namespace {

using namespace kor::label;
using namespace kor::label::placement;
namespace lr = line_record;

// The two points of a packed code p (1..9); 0 for a code outside.
std::int32_t packedHigh(int p) { return p >= 1 && p <= 9 ? (p - 1) / 3 + 1 : 0; }
// A packed code counts row by row through a 3 by 3 grid: code 6 gives high (6 - 1) / 3 + 1 = 2 and
// low (6 - 1) % 3 + 1 = 3.
std::int32_t packedLow(int p) { return p >= 1 && p <= 9 ? (p - 1) % 3 + 1 : 0; }

// The first set role slot of the list, else 0.
std::int32_t firstSet(std::initializer_list<std::int32_t> slots) {
  // The order of the list is the priority. The result is the group held in the slot, not the slot
  // number, and an all-empty list gives 0, which directGroup passes on as a reference.
  for (std::int32_t s : slots)
    if (role(s) != 0) return role(s);
  return 0;
}

// F = H(graphic) x LECFOR of r; false when the lookup fails.
bool scaleOf(const ValueRecord& r, std::int32_t graphic, double& f) {
  double h = 0;
  // f is written only after the lookup succeeds, so a caller's starting value survives a failure.
  if (!height(graphic, h)) return false;
  f = h * r.height();
  return true;
}

}  // namespace

// Lays one tolerance value group: a default placement on itself first, then the value record, the
// number entry and the scale f, and last the points, references and offsets of its kind. A failure
// part-way leaves the default already written, so the caller must look at the result.
extern "C" KOR_API std::int32_t tcbglm(const std::int32_t* key, std::int32_t* status) KOR_ENTRY {
  (void)key;
  *status = 0;
  const std::int32_t g = currentGroup();
  if (!present(g)) return placementFailure(status, "ERREUR TCBGLM");
  const LabelGroupTable& t = labelGroupTable();
  const std::int32_t kind = t.kind[g], secondRef = secondRefOf(g);
  // A negative component is lifted by 10000 before the level is taken from the ten-thousands:
  // 20005 gives level 2, while -3 becomes 9997 and gives level 0.
  const std::int32_t raw = t.component[g] < 0 ? t.component[g] + 10000 : t.component[g];
  const std::int32_t level = raw / 10000;
  setSimple(1, 1, 3, 3, g, g);
  const ElementPlacement e = elementPlacement(componentOf(g));
  ValueRecord r;
  // The value record is found in one of three ways: the element's member is the value itself, the
  // member is a tolerance record that names the value, or the low four digits of the second
  // reference give it.
  if (e.type == 1 || e.type == 2 || e.type == 20 || e.type == 21) {
    r = valueOf(e.member);
  } else if (kind == 23 || kind == 25 || kind == 26 || kind == 33 || kind == 35 || kind == 36) {
    // Without a tolerance record r stays empty, and the test on r.bytes below turns that into the
    // failure.
    const unsigned char* tr = toleranceRecord(e.member, kToleranceRecordBytes);
    if (tr != nullptr) r = valueOf(ToleranceRecord{tr}.valueNumber());
  } else {
    r = valueOf(std::abs(secondRef) % 10000);
  }
  if (r.bytes == nullptr) return placementFailure(status, "ERREUR TCBGLM");
  const bool ownFormat = (kind >= 21 && kind <= 24) || (kind >= 31 && kind <= 34) || kind == 183;
  // The second reference packs two numbers: -30012 holds entry 12 in its low four digits and
  // factor level 3 above them. The sign is dropped here, but kinds 23 and 33 still read it further
  // down.
  const Entry n = numberEntry(ownFormat ? r.numberFormat() : std::abs(secondRef) % 10000);
  double f = 0;
  if (!scaleOf(r, r.graphic(), f)) return placementFailure(status, "ERREUR TCBUHT SUR LIGNE RESOLUE", " VAL02");
  const std::int32_t j = std::abs(secondRef) / 10000;
  // The blank of a zero deviation that is not shown names the bare value
  // number: it belongs to no factor level and has no part reals, so it
  // takes offset 0 (its level would name the record past the last level).
  const bool levelled = j != 0;
  double part = 0;
  switch (kind) {
    case 183: {
      // The offsets are halved because this group stands midway: when it is the last group,
      // toleranceLayout takes the other half from here. With a real of 4 and f = 2, both steps are
      // 4 and add up to the full 8.
      const Entry tol = toleranceEntry(firstRefOf(g) % 1000);
      if (tol.bytes == nullptr) return placementFailure(status, "ERREUR TCBGLM");
      setPoints(2, 3, packedLow(tol.byte(241)), packedLow(tol.byte(242)));
      setReferences(role(6), role(6));
      setOffsets(tol.real(216) * 0.5 * f, tol.real(224) * 0.5 * f);
      break;
    }
    case 21: case 24: case 31: case 34:
      // Without a level, levelReal is skipped and part keeps its 0, so f * part is 0 too. These
      // kinds use the real at 56 vertically; kinds 22 and 32 use the one at 48 horizontally.
      if (levelled && !levelReal(n, n, j, 56, part)) return placementFailure(status, "ERREUR TCBGLM");
      setSimple(1, 3, 3, 3, g - 1, g - 1);
      setOffsets(0, f * part);
      break;
    case 22: case 32:
      if (levelled && !levelReal(n, n, j, 48, part)) return placementFailure(status, "ERREUR TCBGLM");
      setPoints(1, 3, 3, 3);
      // Below 20000 the level is 0 or 1, which starts the row: the group refers to itself. Kind 22
      // advances the line before the slot is read; kind 32 takes the line the slot already holds.
      if (raw < 20000) {
        if (kind == 22) advanceLine();
        rec().setI32(lr::kLine, role(kRunningLineSlot));
        setReferences(g, g);
      } else {
        // Horizontally the group follows its neighbour; vertically it steps back two groups per
        // level beyond the first. Group 10 at level 2 and group 12 at level 3 both refer to group
        // 8, which keeps the row on one height.
        setReferences(g - 1, g - 2 * level + 2);
      }
      setOffsets(f * part, 0);
      break;
    case 23: case 33:
      // The length test has to come before the reads: the two 4-byte reals at 288 and 292 are
      // taken without a further check.
      if (!n.holds(288, 8)) return placementFailure(status, "ERREUR TCBGLM");
      setPoints(1, 3, 3, 3);
      if (secondRef < 0) {
        if (kind == 23) advanceLine();
        setReferences(g, g);
      } else {
        // The vertical step is one group longer than for kinds 22 and 32: level 1 gives g - 1,
        // level 2 gives g - 3.
        setReferences(g - 1, g - 2 * level + 1);
      }
      setOffsets(f * n.real32(292), f * n.real32(288));
      break;
    case 25: case 35:
      setSimple(1, 3, 3, 3, g, g);
      break;
    case 26: case 36: {
      if (!n.holds(320, 8)) return placementFailure(status, "ERREUR TCBGLM");
      const int a = n.byte(302);
      // A point code outside 1 to 3 falls back to 2.
      const std::int32_t h = (a >= 1 && a <= 3) ? a : 2;
      setSimple(h, h, 1, 3, g - 1, g - 1);
      setOffsets(0, -f * n.real(320));
      break;
    }
    default:
      break;
  }
  return 0;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcbgll(const std::int32_t* key, std::int32_t* status) KOR_ENTRY {
  (void)key;
  *status = 0;
  const std::int32_t g = currentGroup();
  if (!present(g)) return placementFailure(status, "ERREUR TCBGLL");
  const std::int32_t kind = kindOf(g), first = firstRefOf(g), secondRef = secondRefOf(g);
  const bool second = secondValueOf(g);
  // For kind 47 the thousands of the first reference carry the side, so only the rest is the
  // tolerance number: 2005 is tolerance 5 on side 1. The other kinds use the number whole.
  const Entry t = toleranceEntry(kind == 47 ? first % 1000 : first);
  // F is needed by the kinds with offsets only.
  double f = 0;
  // A kind that starts to read t or f must be added to this list. The null tests on the tolerance
  // and value records happen only for scaled kinds, and f stays 0 for the rest.
  const bool scaled = kind == 41 || kind == 42 || kind == 43 || kind == 47 || kind == 52 || kind == 53;
  if (scaled) {
    const ValueRecord r = valueOf(std::abs(secondRef) % 10000);
    if (t.bytes == nullptr || r.bytes == nullptr) return placementFailure(status, "ERREUR TCBGLL");
    // Byte 72 chooses whose graphic sets the text height: 2 takes the value's own, other codes
    // take the number stored at 172 in the tolerance description.
    const std::int32_t graphic = t.byte(72) == 2 ? r.graphic() : kor::get<std::int32_t>(t.bytes, 172);
    if (!scaleOf(r, graphic, f)) return placementFailure(status, "ERREUR TCBUHT", "COL0");
  }
  const std::int32_t side = first / 1000 < 2 ? 0 : 1;
  switch (kind) {
    case 41: case 42: case 43: {
      const int p = t.byte(69);
      setSimple(1, packedHigh(p), 3, packedLow(p), g, g);
      setOffsets(t.real(48) * f, t.real(40) * f);
      // Kind 43 keeps its horizontal reference on itself but hangs vertically from role 32, or
      // role 1 if that is empty; the second value uses 33 and 7. The groups in roles 29 and 31 are
      // left out and keep the plain placement.
      if (kind == 43) {
        if (!second && g != role(29)) {
          rec().setI32(lr::kReferenceVerticalPoint, 3);
          setReferences(g, role(32) != 0 ? role(32) : role(1));
        } else if (second && g != role(31)) {
          rec().setI32(lr::kReferenceVerticalPoint, 3);
          setReferences(g, role(33) != 0 ? role(33) : role(7));
        }
      }
      break;
    }
    case 44:
      // The second reference is a distance here, not a record number: group 12 with a 3 refers to
      // group 9.
      setSimple(3, 1, 2, 2, g - secondRef, g - secondRef);
      break;
    case 45: {
      // A kind 44 group directly in front is stepped over: group 12 then refers to 10 instead of
      // 11.
      const std::int32_t h = kindOf(g - 1) == 44 ? g - 2 : g - 1;
      setSimple(1, 3, 2, 2, h, h);
      break;
    }
    case 46: case 47: {
      // Roles 28 to 31 are indexed by value and side: 28 and 29 for the first value, 30 and 31 for
      // the second. Kind 198 in tcbgpg uses the same four slots.
      const std::int32_t h = role(second ? 30 + side : 28 + side);
      setSimple(kind == 46 ? 3 : 1, kind == 46 ? 1 : 3, 2, 2, h, h);
      if (kind == 47) setOffsets(t.real(32) * f, 0);
      break;
    }
    case 48: {
      // The nearest kind 198 group among the two before g is taken; otherwise g - 3 is used
      // without testing its kind.
      const std::int32_t h = kindOf(g - 1) == 198 ? g - 1 : kindOf(g - 2) == 198 ? g - 2 : g - 3;
      setSimple(1, 3, 2, 2, h, h);
      break;
    }
    case 52:
      setSimple(2, 2, 1, 3, g - 1, g - 1);
      setOffsets(0, -std::fabs(t.real(24)) * f);
      break;
    case 53: {
      // This search looks forward, so the reference can name a group that comes later in the table
      // than g. Only when neither of the next two is of kind 47 does it fall back to the group
      // before.
      const std::int32_t h = kindOf(g + 1) == 47 ? g + 1 : kindOf(g + 2) == 47 ? g + 2 : g - 1;
      setSimple(1, 3, 2, 2, h, h);
      setOffsets(t.real(32) * f, 0);
      break;
    }
    default:
      break;
  }
  return 0;
} KOR_ENTRY_END

namespace {

// The annotation-kind occurrence of SPOPRX and SPOPRY for a type-8 group.
int kindOccurrence() {
  const std::int32_t type = labelType();
  if (type == 16 || type == 18) return 9;
  if (type == 17 || type == 19) return 15;
  return type;
}

// Kinds 194 and 196: the tolerance layouts.
bool toleranceLayout(std::int32_t g, std::int32_t kind) {
  // The first reference packs a layout selector and a value number: 2005 is selector 2, value 5.
  // False means a record or the text height was not found; a selector above 2 succeeds and leaves
  // the placement as it was.
  const bool second = secondValueOf(g);
  const std::int32_t first = firstRefOf(g), secondRef = secondRefOf(g);
  const std::int32_t a = first / 1000;
  const ValueRecord r = valueOf(first % 1000);
  const Entry t = toleranceEntry(std::abs(secondRef));
  if (r.bytes == nullptr || t.bytes == nullptr) return false;
  double f = 0;
  if (!scaleOf(r, r.graphic(), f)) return false;
  if (kind == 196 && secondRef > 0) {
    setSimple(1, 3, 1, 3, g, g);
    return true;
  }
  const std::int32_t version = labelVersion();
  // First and second value run through the same code; only the role slots differ, so a slot
  // changed for one value needs its partner changed too.
  const std::int32_t tol5 = role(second ? 11 : 5), fd = role(second ? 33 : 32), start = role(second ? 41 : 50),
                     value = role(second ? 7 : 1);
  if (a < 2) {
    setFlags(1, 1, 1, 1);
    std::int32_t v = 0;
    const std::int32_t k1 = kindOf(g - 1);
    // Picks the vertical reference: the group itself when tol5 is set, otherwise the first filled
    // of fd, start and value. Only the packed-point case asks for minusOne, which under version 26
    // turns value group 7 into 6.
    auto below = [&](bool minusOne) {
      if (tol5 != 0) return g;
      if (fd != 0) return fd;
      if (start != 0) return start;
      return minusOne && version == 26 ? value - 1 : value;
    };
    if (kind == 194 && t.byte(22) > 2 && (k1 == 41 || k1 == 44 || k1 == 45)) {
      setPoints(1, 3, 3, 3);
      setOffsets(t.real(48) * f, t.real(40) * f);
      v = below(false);
    } else if (t.byte(23) == 1) {
      setPoints(1, 3, 3, 3);
      setOffsets(t.real(48) * f, 0);
      v = g;
    } else {
      const int p = t.byte(69), q = t.byte(70);
      setPoints(packedHigh(q), packedHigh(p), packedLow(q), packedLow(p));
      setOffsets(t.real(48) * f, t.real(40) * f);
      v = below(true);
    }
    std::int32_t h = g;
    // The horizontal reference has its own, longer search: roles 2 or 8, then 26 or 27, then fd,
    // start and value. With tol5 set it stays on the group itself.
    if (tol5 == 0) {
      h = role(second ? 8 : 2);
      if (h == 0) h = role(second ? 27 : 26);
      if (h == 0) h = fd;
      if (h == 0) h = start;
      if (h == 0) h = value;
    }
    setReferences(h, v);
    // h can still be 0 after the search, so present must be tested before its component is read.
    if (present(h) && (elementPlacement(componentOf(h)).graphic & 0x80) != 0)
      setFlags(1, 2, 1, version < 27 ? 2 : 1);
    return true;
  }
  if (a == 2) {
    setFlags(1, 1, 1, 1);
    double dx = t.real(216) * f, dy = t.real(224) * f;
    const LabelGroupTable& table = labelGroupTable();
    std::int32_t refH = 3, h = role(second ? 24 : 6);
    // A closing kind 183 group takes over as the reference, and this group covers only the second
    // half of the offset, since tcbglm has already moved that group by the first half.
    if (g + 1 == table.count && kindOf(g + 1) == 183) {
      dx *= 0.5;
      dy *= 0.5;
      refH = 2;
      h = g + 1;
    }
    setPoints(1, refH, packedLow(t.byte(241)), packedLow(t.byte(242)));
    setOffsets(dx, dy);
    setReferences(h, h);
  }
  return true;
}

// Direct groups after the general rule, by element type.
void directGroup(std::int32_t g, std::int32_t type, const std::int32_t* records) {
  // Runs after generalRule and changes only part of its result: where a branch sets references
  // alone, the points, offsets and flags of the general rule remain. Types from 20 up belong to
  // the second value.
  const bool second = type >= 20;
  if (((type == 2 || type == 3) && role(42) != 0) || ((type == 21 || type == 22) && role(43) != 0)) {
    setReferences(g, g);
    return;
  }
  const std::int32_t version = labelVersion();
  auto both = [](std::int32_t h) { setReferences(h, h); };
  if (type == 8) {
    if (role(17) != 0) {
      setPoints(3, 1, 2, 2);
      if (role(32) == 0) {
        const int i = kindOccurrence();
        setOffsets(-realOf<"SPOPRX">(i), realOf<"SPOPRY">(i));
      }
      // A framed role 6 group gives flag 2 in places two and four; places one and three are read
      // back from the record so that setFlags does not lose them.
      const std::int32_t fr = framed(records, role(6)) ? 2 : 1;
      setFlags(rec().i32(lr::kPlacementFlag1), fr, rec().i32(lr::kPlacementFlag3), fr);
      both(g);
    } else {
      both(g);
      if (role(43) != 0 || role(42) != 0)
        setFlags(rec().i32(lr::kPlacementFlag1), rec().i32(lr::kPlacementFlag2), 1, 1);
    }
    return;
  }
  if ((type >= 13 && type <= 16) || (type >= 32 && type <= 35)) {
    // Second-value types map onto the first-value ones, 32 to 35 becoming 13 to 16, so type 33
    // follows the rules of 14.
    const std::int32_t base = second ? type - 19 : type;
    const std::int32_t start = role(second ? 41 : 50), type10 = role(second ? 10 : 4),
                       type8 = role(second ? 27 : 26), tol12 = role(second ? 25 : 12),
                       tol6 = role(second ? 24 : 6), value = role(second ? 7 : 1), fd = role(second ? 33 : 32),
                       tol5 = role(second ? 11 : 5), type7 = role(second ? 47 : 46),
                       type17 = role(second ? 8 : 2);
    const std::int32_t tolerance = tol12 != 0 ? tol12 : tol6;
    if (start == 0) {
      if (type10 != 0) {
        setReferences(type10, rec().i32(lr::kHorizontalReference));
        if (version <= 26 && base == 14 && tolerance != 0 && fd != 0) {
          setReferences(type10, tolerance);
        } else {
          setReferences(type10, type10);
        }
      } else if (type8 != 0) {
        both(base == 14 && tolerance != 0 && value == 0 ? tolerance : type8);
      } else {
        both(fd != 0 ? fd : value != 0 ? value : tol6);
      }
      return;
    }
    // With a start group, base 13 tries type8 first and base 14 tries type7, the tolerance and
    // type17; bases 15 and 16 go straight to fd. The tolerance is passed over while tol5 is set.
    std::int32_t h = 0;
    if (base == 13) h = type8;
    if (base == 14) {
      h = type7;
      if (h == 0 && tol5 == 0) h = tolerance;
      if (h == 0) h = type17;
    }
    if (h == 0) h = fd;
    if (h != 0) {
      both(h);
    } else if (base == 14 && tol5 != 0) {
      both(tol6);
    } else {
      // Only the horizontal reference moves; the vertical one from the general rule is read back
      // and kept.
      setReferences(start, rec().i32(lr::kVerticalReference));
    }
    return;
  }
  switch (type) {
    case 17: both(firstSet({32, 50, 1, 6})); return;
    case 36: both(firstSet({33, 41, 7, 24})); return;
    case 19: both(role(23) != 0 ? role(3) : 0); return;
    case 39: both(0); return;
    case 30: {
      // Roles 8, 27 and 33 count for the horizontal reference only, so the two references differ
      // when one of them is filled.
      const std::int32_t h = firstSet({8, 27, 33, 41, 7, 24});
      setReferences(h, firstSet({41, 7, 24}));
      return;
    }
    case 38: {
      if (integerOf<"SPRLDU">(1) == 2) {
        setPoints(1, 3, 2, 2);
        setOffsets(realOf<"SESPL1">(1), 0);
        setReferences(role(48) != 0 ? role(48) : role(3), role(3));
      } else {
        const std::int32_t d = integerOf<"SDUALI">(1);
        setPoints(d, d, 1, 3);
        setOffsets(rec().r64(lr::kHorizontalOffset), -realOf<"SDIDUA">(1));
        setReferences(role(7) != 0 ? g : role(3), role(3));
      }
      // The group's own frame goes to flags one and three, that of the role 3 group to two and
      // four.
      const std::int32_t own = framed(records, g) ? 2 : 1, other = framed(records, role(3)) ? 2 : 1;
      setFlags(own, other, own, other);
      return;
    }
    default:
      return;
  }
}

}  // namespace

// Sorts the value-line groups by kind, one branch for one family. A kind without a branch returns
// 0 with its placement untouched, unless its class is 20. Fraction ends must be laid before the
// kind 190 groups that reuse their scale.
extern "C" KOR_API std::int32_t tcbgpg(const std::int32_t* key, const std::int32_t* component,
                                       std::int32_t* records, std::int32_t* status,
                                       const std::int32_t* one) KOR_ENTRY {
  (void)one;
  *status = 0;
  const std::int32_t g = currentGroup();
  if (!present(g)) return placementFailure(status, "ERREUR TCBGLK");
  const std::int32_t kind = kindOf(g), first = firstRefOf(g), secondRef = secondRefOf(g);
  const bool second = secondValueOf(g);
  const std::int32_t cls = rec().i32(lr::kClass);
  if (kind == 191) {
    if (generalRule(key, *component, records, status) != 0) return placementFailure(status, "ERREUR TCBGLK");
    return 0;
  }
  if (kind == kKindFractionEnd) {
    // The fraction refers to what stands before it: a value text at g - 4 gives g - 5, an integer
    // part there gives g - 4, and with neither the group refers to itself.
    const std::int32_t h = valueText(g - 4) ? g - 5 : integerPart(g - 4) ? g - 4 : g;
    setSimple(1, 3, 2, 2, h, h);
    const std::int32_t member = elementPlacement(componentOf(g)).member;
    const ValueRecord r = valueOf(member);
    if (r.bytes == nullptr) return placementFailure(status, "ERREUR TCBGLK");
    const Entry n = numberEntry(r.numberFormat());
    if (!n.holds(288, 8)) return placementFailure(status, "ERREUR TCBGLK");
    double f = 0;
    if (!scaleOf(r, r.graphic(), f)) return placementFailure(status, "ERREUR TCBUHT");
    setOffsets(n.real32(292) * f, n.real32(288) * f);
    // Recorded only once the offsets are set; the kind 190 branch reads this member back to find
    // the value whose height scales its own offsets.
    lastFractionEnd() = member;
    return 0;
  }
  if (kind == kKindDirect) {
    // The general rule has to come first, because directGroup reads some record fields back and
    // overwrites others.
    if (generalRule(key, *component, records, status) != 0) return placementFailure(status, "ERREUR TCBGLK");
    directGroup(g, secondRef, records);
    return 0;
  }
  if (kind == 194 || kind == 196) {
    if (!toleranceLayout(g, kind)) return placementFailure(status, "ERREUR TCBUHT");
    return 0;
  }
  if (kind == 195 || kind == 197 || kind == 199) {
    setSimple(1, 1, 3, 3, g, g);
    std::int32_t h = g;
    if (g == role(7) && integerOf<"SPRLDU">(1) == 1) {
      const std::int32_t d = integerOf<"SDUALI">(1);
      setPoints(d, d, 3, 3);
      h = role(1) != 0 ? role(1) : role(6);
    }
    std::int32_t v = g;
    // A label with a start group and none of the tolerance roles 6, 12, 24 and 25 stays on its own
    // height. Otherwise tolerance byte 23 at 1 ties it to the value group, role 1 or 7, unless
    // role 17 or 22 is filled.
    if (role(50) != 0 && role(24) == 0 && role(6) == 0 && role(12) == 0 && role(25) == 0) {
      v = g;
    } else if (toleranceEntry(secondRef).byte(23) == 1) {
      if (!second && role(17) == 0) v = role(1);
      else if (second && role(22) == 0) v = role(7);
    }
    setReferences(h, v);
    return 0;
  }
  if (kind == 198) {
    const std::int32_t a = first / 1000;
    const ValueRecord r = valueOf(first % 1000);
    const Entry t = toleranceEntry(std::abs(secondRef));
    if (r.bytes == nullptr || t.bytes == nullptr) return placementFailure(status, "ERREUR TCBGLK");
    // Older drawings measure the lower tolerance with the graphic numbered
    // by the value's number format, unless the environment switch is set.
    const std::int32_t graphic = labelVersion() < 24 && !kor::environmentSwitch() ? r.numberFormat() : r.graphic();
    double f = 0;
    if (!scaleOf(r, graphic, f)) return placementFailure(status, "ERREUR TCBUHT");
    if (a == 2) {
      const std::int32_t h = t.byte(22) == 2 ? 1 : t.byte(185);
      setSimple(h, h, 1, 3, 0, 0);
      setOffsets(0, -std::fabs(t.real(24)) * f);
      const std::int32_t ref = g == role(36) ? role(28) : g == role(37) ? role(29) : g == role(38) ? role(30) : role(31);
      setReferences(ref, ref);
    } else {
      // The starting choice is the group just before this one's members: group 12 with 3 member
      // slots gives 8. The first kind 47 group from g to g + 3 replaces it.
      std::int32_t ref = g - labelGroupTable().memberSlots[g] - 1;
      for (std::int32_t h = g; h <= g + 3; ++h)
        if (kindOf(h) == 47) {
          ref = h;
          break;
        }
      setSimple(1, 3, 2, 2, ref, ref);
      setOffsets(t.real(32) * f, 0);
    }
    return 0;
  }
  if (kind == 190 || cls == 20) {
    const std::int32_t a = first / 1000;
    if (a < 2) {
      setSimple(1, 3, 3, 3, g, g);
      return 0;
    }
    // The group in role 17 refers to itself; the others reaching this point refer to role 22.
    const std::int32_t ref = g == role(17) ? role(17) : role(22);
    double f = 0;
    const ValueRecord r = valueOf(lastFractionEnd());
    // Without a fraction end laid in this label the offsets are 0.
    if (r.bytes != nullptr && !scaleOf(r, r.graphic(), f)) return placementFailure(status, "ERREUR TCBUHT");
    const Entry t = toleranceEntry(secondRef);
    if (t.byte(23) == 1) {
      setSimple(1, 3, 3, 3, ref, ref);
      setOffsets(t.real(32) * f, t.real(24) * f);
    } else {
      setSimple(1, 1, 3, 1, ref, ref);
      setOffsets(0, t.real(24) * f);
    }
    return 0;
  }
  return 0;
} KOR_ENTRY_END
