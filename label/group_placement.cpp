// tcbglj: the placement relation of the group being built, by its class
// and kind, then the late reclassification of a group standing before a
// symbol around the value.
#include <cstdlib>

#include "common/entry.h"
#include "label/builder_support.h"
#include "label/label.h"
#include "label/open_annotation_reads.h"
#include "label/placement_support.h"

namespace {

using namespace kor::label;
using namespace kor::label::placement;
namespace lr = line_record;

// With group 12 and a first reference of 3 the result is 9, the group standing three places
// earlier.
std::int32_t lessFirst(std::int32_t g) { return g - firstRefOf(g); }
bool textKind(std::int32_t g) { return kindOf(g) >= 70 && kindOf(g) <= 119; }

// Kinds 181 and 182, the texts before and after a false dimension.
void falseDimensionText(std::int32_t g, bool after) {
  // The second value's slots mirror the first's throughout: 33 for 32, type 21 for 2, and the row
  // 41, 7, 24 for 50, 1, 6.
  const bool second = secondValueOf(g);
  const std::int32_t fd = role(second ? 33 : 32);
  std::int32_t ref = 0;
  // Here the slots are tried in order and the first one set wins; when none is set, ref stays 0.
  if (secondRefOf(fd) == (second ? 21 : 2)) {
    static constexpr std::int32_t kSlots[2][3] = {{50, 1, 6}, {41, 7, 24}};
    for (std::int32_t s : kSlots[second ? 1 : 0]) {
      if (role(s) != 0) {
        ref = role(s);
        break;
      }
    }
  } else if (present(fd)) {
    const std::int32_t member = elementPlacement(componentOf(fd)).member;
    const LabelGroupTable& t = labelGroupTable();
    // There is no break, so when several direct groups carry the same component the one with the
    // highest number is taken.
    for (std::int32_t h = 1; h <= t.count && h <= kGroupLimit; ++h)
      if (t.kind[h] == kKindDirect && componentOf(h) == member) ref = h;
  }
  // The two texts mirror each other: the one before joins its point 3 to point 1 of ref, the one
  // after its point 1 to point 3.
  setSimple(after ? 1 : 3, after ? 3 : 1, 2, 2, ref, ref);
}

// Kind 186, the chamfer separator.
bool chamferSeparator(std::int32_t g) {
  const bool second = secondValueOf(g);
  double h = 0;
  // The height is read before anything is written, so a refusal leaves the record's points, flags
  // and offsets as they were.
  if (!height(secondRefOf(g), h)) return false;
  const double f = realOf<"SECHTI">(1) * h;
  const double s = realOf<"SPLTIN">(second ? 2 : 1);
  setPoints(1, 3, 2, 2);
  setFlags(1, 2, 1, 1);
  setOffsets(s * f, 0);
  const std::int32_t start = role(second ? 41 : 50);
  std::int32_t v = 0;
  if (role(second ? 22 : 17) != 0) {
    v = start;
  } else if (role(second ? 33 : 32) != 0) {
    v = role(second ? 33 : 32);
  } else {
    // Without slot 17 or 32 (22 or 33), v starts as many groups before the start group as its
    // first reference says, then the same number of groups below v is searched for a kind from 190
    // to 199. With start 12 and first reference 3, v is 9 and groups 8, 7, 6 are tried; if 7 is
    // such a group with first reference 2, v becomes 5.
    const std::int32_t n = firstRefOf(start);
    v = start - n;
    for (std::int32_t k = 1; k <= n; ++k) {
      const std::int32_t kind = kindOf(v - k);
      if (kind >= 190 && kind <= 199) {
        v = lessFirst(v - k);
        break;
      }
    }
  }
  setReferences(role(second ? 43 : 42), v);
  return true;
}

// The chamfer second part of a value part (the first value: role slot 50
// set and g beyond it, or g beyond role slot 5 with role slot 32 set).
bool chamferSecondPart(std::int32_t g, bool second) {
  // The two tests differ on an unset slot. An unset start group rules the first test out, while an
  // unset tol slot is 0, so once fd is set every positive group number passes the second.
  const std::int32_t start = role(second ? 41 : 50), tol = role(second ? 11 : 5), fd = role(second ? 33 : 32);
  return (start != 0 && g > start) || (fd != 0 && g > tol);
}

// The chamfer rule of a second part: on the group after the value group,
// offset by SPLAIN x SECHTI x H(its second reference).
bool chamferPart(std::int32_t g, bool second) {
  // Role slot 1 (7 for the second value) plus one serves twice: its second reference gives the
  // height, and it is both references of the part. On a height failure nothing has been written
  // yet.
  const std::int32_t after = role(second ? 7 : 1) + 1;
  double h = 0;
  if (!height(secondRefOf(after), h)) return false;
  (void)g;
  setPoints(1, 3, 2, 2);
  setFlags(1, 1, 1, 1);
  setOffsets(realOf<"SPLAIN">(second ? 2 : 1) * realOf<"SECHTI">(1) * h, 0);
  setReferences(after, after);
  return true;
}

// The running line number of a whole-number part, set to 2 or 4 after a
// false dimension of type 3 or 22.
void partLine(std::int32_t g, bool second) {
  // The line is advanced first and overridden afterwards, so that 2 or 4 is what finally stands.
  // It goes into both the table's running slot and the record, which must agree because later
  // parts continue from the slot.
  advanceLine();
  LabelGroupTable& t = labelGroupTable();
  const std::int32_t fd = role(second ? 33 : 32), start = role(second ? 41 : 50);
  if (fd != 0 && start != 0 && elementPlacement(componentOf(fd)).type == (second ? 22 : 3)) {
    t.role[kRunningLineSlot] = static_cast<std::int16_t>(second ? 4 : 2);
    rec().setI32(lr::kLine, t.role[kRunningLineSlot]);
  }
  (void)g;
}

// The caller turns kRefused into the TCBGLJ failure and kHeight into the TCBUHT one. kDone also
// covers a part number that has no rule of its own.
enum class Part { kDone, kRefused, kHeight };

// Class 1 and the parts of a false-dimension value (class 6 from kind 200).
Part valuePart(std::int32_t g, std::int32_t kind, std::int32_t rawComponent) {
  const bool second = secondValueOf(g);
  // Both kind ranges share one set of part numbers: kind 13 and kind 203 are both part 3.
  const std::int32_t s = kind >= 200 ? kind - 200 : kind - 10;
  const std::int32_t level = rawComponent / 10000;
  const std::int32_t secondRef = secondRefOf(g);
  // Parts 1, 2 and 4 carry their value number in the second reference, whose sign is dropped and
  // whose ten-thousands are split off as j: -20037 gives value 37 and j 2. The other parts reach
  // the value through their component's element.
  const ValueRecord r = (s == 1 || s == 2 || s == 4)
                            ? valueOf(std::abs(secondRef) % 10000)
                            : valueOf(elementPlacement(componentOf(g)).member);
  if (r.bytes == nullptr) return Part::kRefused;
  const Entry n = numberEntry(r.numberFormat());
  const Entry d = numberEntry(firstRefOf(g));
  const std::int32_t j = std::abs(secondRef) / 10000;
  double f = 0;
  if (!height(r.graphic(), f)) return Part::kHeight;
  const double scale = r.height() * f;
  const std::int32_t type = labelType();
  double part = 0;
  switch (s) {
    case 1:
    case 4: {
      if (!levelReal(n, d, j, 56, part)) return Part::kRefused;
      setPoints(1, 3, 3, 3);
      setFlags(1, 1, 1, 1);
      setOffsets(0, scale * part);
      std::int32_t v = g - 1;
      // Part 4 looks further back only when the group before it is none of these three; otherwise
      // both references stay on g - 1, as for part 1.
      if (s == 4 && !(secondRefOf(g - 1) < 0 || integerPart(g - 1) || textKind(g - 1))) {
        const std::int32_t k1 = kindOf(g - 1);
        const bool end = k1 == kKindFractionEnd || k1 == 13;
        std::int32_t from = g - 2;
        // For g = 20 with group 19 closing a fraction, an integer part at 16 makes the search
        // start at 15. Without one it starts at 19 itself and both vertical points become 2, which
        // has to come after setPoints because that call wrote 3.
        if (end && integerPart(g - 4)) {
          from = g - 5;
        } else if (end) {
          from = g - 1;
          rec().setI32(lr::kOwnVerticalPoint, 2);
          rec().setI32(lr::kReferenceVerticalPoint, 2);
        }
        v = g - 1;
        // The nearest earlier integer part, fraction end or text is taken; if there is none down
        // to group 1, v keeps g - 1.
        for (std::int32_t p = from; p >= 1; --p) {
          const std::int32_t k = kindOf(p);
          if (integerPart(p) || k == kKindFractionEnd || textKind(p)) {
            v = p;
            break;
          }
        }
      }
      setReferences(g - 1, v);
      return Part::kDone;
    }
    case 2: {
      setFlags(1, 1, 1, 1);
      setOffsets(0, 0);
      setPoints(1, 3, 3, 3);
      // Here a component below 20000 opens a new line on itself, and a higher one hangs SNUMDE
      // below the group two places back.
      if (type == 7 && integerOf<"SREPPE">(1) == 3) {
        if (rawComponent < 20000) {
          advanceLine();
          setSimple(1, 1, 3, 3, g, g);
        } else {
          const std::int32_t a = integerOf<"SALNUD">(1);
          setPoints(a, a, 1, 3);
          setOffsets(0, -realOf<"SNUMDE">(1));
          setReferences(g - 2, g - 2);
        }
        return Part::kDone;
      }
      // Below 20000 the part refers to itself or follows the chamfer rule, and the running line
      // moves on. From 20000 up it is attached to the groups before it and the line stays.
      if (rawComponent < 20000) {
        if (chamferSecondPart(g, second)) {
          if (!chamferPart(g, second)) return Part::kHeight;
        } else {
          setSimple(1, 3, 3, 3, g, g);
        }
        partLine(g, second);
        return Part::kDone;
      }
      if (!levelReal(n, d, j, 48, part)) return Part::kRefused;
      setOffsets(0, scale * part);
      std::int32_t v = 0;
      // The reference steps back over value texts. At level 2 one text may be skipped. Above it
      // two are tested separately: for g = 30, v is 28, or 27 when only one of 28 and 29 is a
      // value text, or 26 when both are.
      if (level == 2) {
        v = valueText(g - 1) ? g - 2 : g - 1;
      } else {
        v = valueText(g - 2) ? g - 3 : g - 2;
        if (valueText(g - 1)) v -= 1;
      }
      setReferences(g - 1, v);
      return Part::kDone;
    }
    case 3: {
      setPoints(1, 3, 3, 3);
      setFlags(1, 1, 1, 1);
      double factor = scale * d.real32(288);
      if (!d.holds(288, 4)) return Part::kRefused;
      // A negative second reference marks a part that does not hang on the group before it: it is
      // placed on itself or by the chamfer rule, and counts as a line.
      if (secondRef < 0) {
        if (chamferSecondPart(g, second)) {
          if (!chamferPart(g, second)) return Part::kHeight;
          factor *= realOf<"SECHTI">(1);
        } else {
          setSimple(1, 3, 3, 3, g, g);
        }
        partLine(g, second);
        // Written last, since chamferPart sets its vertical offset to 0; the scaled offset would
        // be lost if it were stored earlier.
        rec().setR64(lr::kVerticalOffset, factor);
        return Part::kDone;
      }
      // The nearest earlier integer part becomes the second reference; with none before it, the
      // group refers to itself.
      std::int32_t v = g;
      if (integerPart(g - 1)) {
        v = g - 1;
      } else {
        for (std::int32_t p = g - 2; p >= 1; --p)
          if (integerPart(p)) {
            v = p;
            break;
          }
      }
      setOffsets(0, factor);
      setReferences(g - 1, v);
      return Part::kDone;
    }
    case 5:
      setSimple(1, 3, 3, 3, g, g);
      return Part::kDone;
    case 6: {
      if (type == 7) {
        setSimple(1, 3, 3, 3, g - 1, g - 1);
        return Part::kDone;
      }
      // Holding the 8 bytes at 320 also covers the byte at 302 read next. A point outside 1 to 3
      // there falls back to 2.
      if (!n.holds(320, 8)) return Part::kRefused;
      const int a = n.byte(302);
      const std::int32_t h = (a >= 1 && a <= 3) ? a : 2;
      setSimple(h, h, 1, 3, g - 1, g - 1);
      setOffsets(0, -scale * n.real(320));
      return Part::kDone;
    }
    default:
      return Part::kDone;
  }
}

// Classes 7 to 11: a group followed, before the next value group, by a
// direct group of element type 1 takes the class of the newest symbol
// around the value found from it back to 15 groups before that direct group.
//
// Under a LabelReads the search of the previous group is taken up where it
// stopped when g lies inside the groups it passed over: those groups, their
// kinds and their kept elements are as they were.
void reclassify(std::int32_t g) {
  LabelGroupTable& t = labelGroupTable();
  namespace kd = kor::label::placement::detail;
  kd::KeptSearch& kept = kd::gKept.search;
  std::int32_t direct = 0;
  // A search from group 10 that stopped at 14 answers for 11, 12 and 13, since each of them would
  // walk on to the same stop. Group 14 must search anew, and so must any group once the table's
  // count has changed.
  if (kept.valid && kept.count == t.count && kept.from < g && g < kept.stop) {
    direct = kept.direct;
  } else {
    // This starts false when keeping is not active, so such a result is never reused; one passed
    // element that is not kept has the same effect.
    bool passedKept = kd::gKept.active;
    std::int32_t h = g + 1;
    for (; t.holds(h) && h <= kGroupLimit; ++h) {
      if (t.kind[h] == 195 || t.kind[h] == 199) break;
      if (t.kind[h] == kKindDirect) {
        const std::int32_t e = componentOf(h);
        if (elementPlacement(e).type == 1) {
          direct = h;
          break;
        }
        passedKept = passedKept && elementKept(e);
      }
    }
    // The direct group that ended it must be kept too to be found again.
    if (direct != 0) passedKept = passedKept && elementKept(componentOf(direct));
    kept = {passedKept, g, h, t.count, direct};
  }
  if (direct == 0) return;
  // The walk begins at g itself. With the direct group at 40 it goes no lower than 25, so from g =
  // 30 six groups are looked at, and from g = 24 none.
  for (std::int32_t h = g; h >= 1 && h >= direct - 15; --h) {
    if (t.kind[h] != kKindDirect) continue;
    const std::int32_t type = elementPlacement(componentOf(h)).type;
    std::int32_t cls = 0;
    // Types 13 to 17 and 32 to 36 both map to classes 7 to 11: 14 and 33 each give class 8, and
    // the group's kind becomes 80.
    if (type >= 13 && type <= 17) cls = type - 6;
    if (type >= 32 && type <= 36) cls = type - 25;
    if (cls == 0) continue;
    rec().setI32(lr::kClass, cls);
    t.kind[g] = static_cast<std::int16_t>(cls * 10);
    // The kind of g has just changed, so a search that relied on the kinds as they were may not be
    // taken up again.
    kept.valid = false;
    return;
  }
}

}  // namespace

extern "C" KOR_API std::int32_t tcbglj(const std::int32_t* key, std::int32_t* records, std::int32_t* status,
                                       const std::int32_t* one) KOR_ENTRY {
  *status = 0;
  LabelGroupTable& t = labelGroupTable();
  const std::int32_t g = currentGroup();
  if (!present(g)) return placementFailure(status, "ERREUR TCBGLJ");
  // The corrected number is stored back, so later readers of the table see it too: -9963 becomes
  // 37.
  if (t.component[g] < 0) t.component[g] = static_cast<std::int16_t>(t.component[g] + 10000);
  const std::int32_t raw = t.component[g];
  // The unsigned comparison lets only 0 to 9999 through unchanged. The ten-thousands are cut from
  // component but stay in raw, which valuePart needs for its level: 20037 gives component 37 and
  // level 2.
  const std::int32_t component = static_cast<std::uint32_t>(raw) < 10000 ? raw : raw % 10000;
  const std::int32_t kind = t.kind[g];
  const std::int32_t cls = rec().i32(lr::kClass);
  const bool second = secondValueOf(g);
  auto general = [&] { return generalRule(key, component, records, status) == 0; };
  if (cls >= 6 && cls <= 17 && kind < 200) {
    if (kind == 181 || kind == 182) {
      falseDimensionText(g, kind == 182);
    } else if (kind >= 70 && kind % 10 == 2) {
      setSimple(1, 1, 3, 3, g, g);
      // The first row of a block stands on itself; each later row hangs on the group before it,
      // lowered or raised by the sum of the two block reals.
      if (secondRefOf(g) != 1) {
        setReferences(g - 1, g - 1);
        setOffsets(0, textBlockReal(8) + textBlockReal(12));
      }
    } else if (kind >= 70) {
      if (!general()) return placementFailure(status, "ERREUR TCBGLK");
    } else if (t.textChain[second ? 1 : 0] == 0) {
      setSimple(1, 3, 3, 3, g, g);
    } else {
      setSimple(1, 3, 3, 3, g, g);
      if (!general()) return placementFailure(status, "ERREUR TCBGLK");
      // Copied only after generalRule has succeeded, because the horizontal reference it leaves is
      // the one wanted for both.
      rec().setI32(lr::kVerticalReference, rec().i32(lr::kHorizontalReference));
    }
  } else if (cls == 18) {
    if (kind == kKindFractionBar) {
      setSimple(0, 0, 0, 0, firstRefOf(g), secondRefOf(g));
    } else if (kind == 184 || kind == 185) {
      rec().setI32(lr::kClass, 17);
      const std::int32_t ref = role(kind == 184 ? 3 : 9);
      setPoints(1, 3, 2, 2);
      setOffsets(kind == 184 ? realOf<"SESPL2">(1) : realOf<"SESPL3">(1), 0);
      const std::int32_t f = framed(records, ref) ? 2 : 1;
      setFlags(1, f, 1, f);
      setReferences(ref, ref);
    } else if (kind == 186) {
      // The separator is recorded as class 17, like kinds 184 and 185, and keeps that class even
      // when its height then fails.
      rec().setI32(lr::kClass, 17);
      if (!chamferSeparator(g)) return placementFailure(status, "ERREUR TCBUHT");
    }
  } else if (cls == 19 || cls == 20) {
    // The callee gets its own status, so the caller sees only this routine's failure. A nonzero
    // return or a positive status counts as failure; a negative status does not.
    std::int32_t st = 0;
    if (tcbgpg(key, &component, records, &st, one) != 0 || st > 0) return placementFailure(status, "ERREUR TCBGPG");
  } else if (cls == 2 || cls == 3) {
    std::int32_t st = 0;
    if (tcbglm(key, &st) != 0 || st > 0) return placementFailure(status, "ERREUR TCBGLM");
  } else if (cls == 4 || cls == 5) {
    std::int32_t st = 0;
    if (tcbgll(key, &st) != 0 || st > 0) return placementFailure(status, "ERREUR TCBGLL");
  } else if (cls == 1 || (cls == 6 && kind >= 200)) {
    switch (valuePart(g, kind, raw)) {
      case Part::kRefused: return placementFailure(status, "ERREUR TCBGLJ");
      case Part::kHeight: return placementFailure(status, "ERREUR TCBUHT");
      case Part::kDone: break;
    }
  }
  // Reached by every group that did not fail, including classes without a branch above. It runs
  // last because it rewrites the class and kind by which the placement was chosen.
  reclassify(g);
  return 0;
} KOR_ENTRY_END
