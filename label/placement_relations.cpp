// The placement relation of every group (fields 21 to 32 of its line
// record): the general rule read from the attachment code of its text-line
// element, the rules of texts, special kinds and value parts, and the late
// reclassification of groups before a symbol around the value.
#include <array>
#include <cstdint>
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

// The points of attachment code k + 1 (k from 0 to 80), its four base-3
// digits: own horizontal, own vertical, reference horizontal, reference
// vertical, each plus 1.
struct AttachmentPoints {
  std::uint8_t ownH, refH, ownV, refV;
};
constexpr std::array<AttachmentPoints, 81> kAttachmentPoints = [] {
  std::array<AttachmentPoints, 81> points{};
  for (int k = 0; k < 81; ++k)
    points[static_cast<std::size_t>(k)] = {static_cast<std::uint8_t>(k % 3 + 1), static_cast<std::uint8_t>(k / 9 % 3 + 1),
                                           static_cast<std::uint8_t>(k / 3 % 3 + 1),
                                           static_cast<std::uint8_t>(k / 27 % 3 + 1)};
  return points;
}();

// The slot of the second value that stands for a first-value slot.
std::int32_t slot(std::int32_t first, bool second) {
  if (!second) return first;
  switch (first) {
    case 1: return 7;
    case 2: return 8;
    case 3: return 9;
    case 5: return 11;
    case 6: return 24;
    case 12: return 25;
    case 17: return 22;
    case 32: return 33;
    case 42: return 43;
    case 50: return 41;
    default: return first;
  }
}
std::int32_t roleOf(std::int32_t first, bool second) { return role(slot(first, second)); }

// A group less its own first reference.
std::int32_t lessFirst(std::int32_t g) { return g - firstRefOf(g); }

// The reference of an element attached to element a: the last group made
// from a, or at once the first of kind 190 to 199 made from it; a that made
// no group but is of type 9 or 28 passes on its own reference. The chain is
// followed for at most as many steps as the block has elements.
std::int32_t attachedGroup(std::int32_t a) {
  if (a < 1) return 0;
  const std::int32_t elements = textLineCount();
  const LabelGroupTable& t = labelGroupTable();
  for (std::int32_t step = 0; step <= elements && a >= 1 && a <= elements; ++step) {
    std::int32_t last = 0;
    for (std::int32_t h = 1; h <= t.count && h <= kGroupLimit; ++h) {
      if (componentOf(h) != a) continue;
      if (t.kind[h] >= 190 && t.kind[h] <= 199) return h;
      last = h;
    }
    if (last != 0) return last;
    const ElementPlacement p = elementPlacement(a);
    if (p.type != 9 && p.type != 28) return 0;
    a = p.reference;
  }
  return 0;
}

// The annotation-type occurrence of the texts around the value.
int aroundOccurrence() {
  const std::int32_t type = labelType();
  const std::int32_t sphere = headByte(14), subtype = headByte(5);
  if (type == 16 || type == 18) return 9;
  if (type == 17 || type == 19) return 15;
  if (type == 4 && sphere == 2) return 8;
  if (type == 5 && sphere == 2) return 9;
  if (type == 5 && subtype == 6) return 10;
  if (type == 7 && subtype == 1) return 11;
  return type;
}

// The vertical reference below a value group: moved back over its value
// parts, one group for each part, four for a fraction end.
std::int32_t overValueParts(std::int32_t v) {
  std::int32_t p = v - 1;
  for (;;) {
    const std::int32_t k = kindOf(p);
    if ((k >= 11 && k <= 16) || (k >= 201 && k <= 206)) {
      p -= 1;
    } else if (k == kKindFractionEnd) {
      p -= 4;
    } else {
      break;
    }
  }
  return p + 1 < v ? p + 1 : v;
}

void textBeforeValue(std::int32_t g, bool second) {
  const std::int32_t type = labelType();
  const bool kind7or11 = type == 7 || type == 11;
  const std::int32_t middle = roleOf(17, second) != 0 ? 2 : 3;
  if (const std::int32_t r32 = roleOf(32, second)) {
    const std::int32_t v = roleOf(6, second) == 0 ? 3 : 2;
    rec().setI32(lr::kOwnVerticalPoint, v);
    rec().setI32(lr::kReferenceVerticalPoint, v);
    setReferences(r32, r32);
    return;
  }
  if (roleOf(42, second) == 0) {
    if (const std::int32_t r1 = roleOf(1, second)) {
      const std::int32_t v = kind7or11 ? 2 : 3;
      rec().setI32(lr::kOwnVerticalPoint, v);
      rec().setI32(lr::kReferenceVerticalPoint, v);
      setReferences(r1, kind7or11 ? r1 : overValueParts(r1));
      return;
    }
    if (const std::int32_t r6 = roleOf(6, second)) {
      rec().setI32(lr::kOwnVerticalPoint, 2);
      rec().setI32(lr::kReferenceVerticalPoint, 2);
      setReferences(r6, r6);
      return;
    }
  } else if (const std::int32_t r50 = roleOf(50, second)) {
    rec().setI32(lr::kOwnVerticalPoint, middle);
    rec().setI32(lr::kReferenceVerticalPoint, middle);
    setReferences(lessFirst(r50), lessFirst(r50));
    return;
  }
  setOffsets(0, 0);
  rec().setI32(lr::kOwnVerticalPoint, 3);
  rec().setI32(lr::kReferenceVerticalPoint, 3);
  setReferences(g, g);
}

void textAfterValue(std::int32_t g, bool second) {
  const std::int32_t type = labelType();
  const bool noTolerance = roleOf(17, second) == 0;
  std::int32_t h = 0;
  if (noTolerance && roleOf(12, second) != 0) h = roleOf(12, second);
  else if (noTolerance && roleOf(6, second) != 0) h = roleOf(6, second);
  else {
    for (std::int32_t s : {2, 32, 50, 1}) {
      if (roleOf(s, second) != 0) {
        h = roleOf(s, second);
        break;
      }
    }
  }
  if (h == 0) h = g;
  std::int32_t v = 0, points = 3;
  if (const std::int32_t r50 = roleOf(50, second)) {
    const bool keep = roleOf(32, second) != 0 && integerOf<"STYLIB">(second ? 2 : 1) == 2;
    v = keep ? r50 : lessFirst(r50);
    points = noTolerance ? 3 : 2;
  } else if (!noTolerance && roleOf(6, second) != 0) {
    v = roleOf(6, second);
    points = 2;
  } else if (type == 7 || type == 11) {
    v = roleOf(1, second);
    points = 2;
  } else {
    v = lessFirst(roleOf(1, second));
  }
  rec().setI32(lr::kOwnVerticalPoint, points);
  rec().setI32(lr::kReferenceVerticalPoint, points);
  setReferences(h, v);
}

// Symbols around the value: direct groups of element types 13 to 17 and
// 32 to 36.
int symbolRank(std::int32_t type) {
  switch (type) {
    case 13: case 32: return 1;
    case 14: case 33: return 2;
    case 17: case 36: return 3;
    case 15: case 34: return 4;
    case 16: case 35: return 5;
    default: return 0;
  }
}

void symbolAroundValue(int k, bool second) {
  rec().setI32(lr::kLine, 1);
  const std::int32_t sr = integerOf<"SRDCAS">(k);
  double dx = realOf<"SDECRX">(second ? k + 6 : k), dy = realOf<"SDECRY">(second ? k + 6 : k);
  switch (k) {
    case 1: setPoints(3, 1, sr - 6, sr - 6); dx = -dx; break;
    case 2: setPoints(1, 3, sr, sr); break;
    case 3: setPoints(1, 3, sr, sr); break;
    case 4: setPoints(sr / 3, sr / 3, 3, 1); break;
    default: setPoints(sr / 3 + 1, sr / 3 + 1, 1, 3); dy = -dy; break;
  }
  setOffsets(dx, dy);
  std::int32_t f1 = rec().i32(lr::kPlacementFlag1), f2 = rec().i32(lr::kPlacementFlag2);
  if (integerOf<"SPACAS">(k) == 1) f1 = f2 = 2;
  setFlags(f1, f2, f1, f2);
}

}  // namespace

namespace kor::label::placement {

std::int32_t generalRule(const std::int32_t* key, std::int32_t component, std::int32_t* records,
                         std::int32_t* status) {
  (void)key;
  (void)records;
  (void)status;
  const std::int32_t g = currentGroup();
  const std::int32_t e = component < 0 ? component + 10000 : component % 10000;
  const ElementPlacement p = elementPlacement(e);
  std::int32_t f1 = 1, f2 = 1, f3 = 1, f4 = 1;
  setOffsets(p.offsets ? p.dx : 0, p.offsets ? p.dy : 0);
  if ((p.graphic & 0x80) != 0) {
    if ((p.frameCode & 1) != 0) f1 = 2;
    if ((p.frameCode & 2) != 0) f3 = 2;
  }
  const std::int32_t code = p.code & 0x7f;
  if (code >= 1 && code <= 81) {
    const AttachmentPoints& a = kAttachmentPoints[code - 1];
    setPoints(a.ownH, a.refH, a.ownV, a.refV);
  } else {
    setPoints(0, 0, 0, 0);
  }
  if ((p.graphic & 8) != 0) f2 = 2;
  if ((p.code & 0x80) != 0) f4 = 2;
  setFlags(f1, f2, f3, f4);
  const std::int32_t reference = attachedGroup(p.reference);
  setReferences(reference, reference);

  const bool second = secondValueOf(g);
  const std::int32_t cls = rec().i32(lr::kClass);
  if (cls == 15 || cls == 16) {
    const int i = aroundOccurrence() + (second ? 11 : 0);
    const double x = realOf<"SPOPRX">(i), y = realOf<"SPOPRY">(i);
    if (cls == 15) {
      rec().setI32(lr::kOwnHorizontalPoint, 3);
      rec().setI32(lr::kReferenceHorizontalPoint, 1);
      setOffsets(-x, y);
      textBeforeValue(g, second);
    } else {
      rec().setI32(lr::kOwnHorizontalPoint, 1);
      rec().setI32(lr::kReferenceHorizontalPoint, 3);
      setOffsets(x, y);
      textAfterValue(g, second);
    }
  }
  if (kindOf(g) == kKindDirect) {
    if (const int k = symbolRank(p.type)) symbolAroundValue(k, p.type >= 32);
  }
  return 0;
}

}  // namespace kor::label::placement

extern "C" KOR_API std::int32_t tcbglk(const std::int32_t* key, const std::int32_t* component,
                                       std::int32_t* records, std::int32_t* status,
                                       const std::int32_t* one) KOR_ENTRY {
  (void)one;
  *status = 0;
  return generalRule(key, *component, records, status);
} KOR_ENTRY_END
