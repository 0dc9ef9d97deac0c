// One label line record per stored group: its class and line number, the
// graphic description and scales it is drawn with (here for the parts of
// values and tolerances, through tcbggt for the others), its attributes
// (tcbgli) and its placement relation.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/common.h"
#include "common/entry.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "label/builder_support.h"
#include "label/label.h"
#include "label/line_record_build.h"
#include "label/open_annotation_reads.h"
#include "label/placement_support.h"

namespace {

using namespace kor::label;
namespace lr = line_record;

// Description entries read by field, every read inside the entry.
using placement::Entry;
using placement::numberEntry;
using placement::toleranceEntry;

// Why a group's record cannot be built.
enum class Fault { kNone, kRefused, kSeparator, kHeight, kText, kAttributes, kPlacement };

// Working state of one group, with g counted from 1. The part functions fill graphic and height,
// which are copied to the record only for the classes built here; when a step fails, fault selects
// the message.
struct Build {
  std::int32_t g = 0;
  Fault fault = Fault::kNone;
  float height = 0;
  std::int32_t graphic = 0;
};

// Clears ok on failure and does not set it otherwise, so several calls can share one flag that is
// tested once at the end.
double heightOf(std::int32_t graphic, bool& ok) {
  double h = 0;
  if (!placement::height(graphic, h)) ok = false;
  return h;
}

// The scale times H(record's graphic) / H(group's graphic).
bool rescale(Build& b, std::int32_t recordGraphic) {
  bool ok = true;
  const double from = heightOf(recordGraphic, ok);
  const double to = heightOf(b.graphic, ok);
  if (!ok) {
    b.fault = Fault::kHeight;
    return false;
  }
  // Keeps the drawn height when the group uses another graphic than the value record: scale 2 with
  // heights 3 and 4 becomes 1.5, and 2 * 3 equals 1.5 * 4. A zero height leaves the scale
  // unchanged rather than dividing by it.
  if (to != 0) b.height = static_cast<float>(b.height * from / to);
  return true;
}

// Returns false so that a part function can record the fault and leave in one statement.
bool refuse(Build& b) {
  b.fault = Fault::kRefused;
  return false;
}

// The value record named by the group's second reference.
ValueRecord ownRecord(std::int32_t g) {
  // The second reference packs two numbers and its sign is ignored: 20003 or -20003 means value
  // record 3, with 2 left for formatPart as the step back from the last level.
  return placement::valueOf(std::abs(static_cast<std::int32_t>(labelGroupTable().secondRef[g])) % 10000);
}

// Part j of number format n for group g: byte 28 less the second reference
// div 10000, inside the format's levels.
bool formatPart(Build& b, const Entry& n, double& ratio) {
  if (!n.holds(28, 1)) return refuse(b);
  const std::int32_t levels = std::min<std::int32_t>(n.bytes[28], 3);
  // With 3 levels and a reference of 10012, j is 2, so the graphic is read at 244 and the ratio at
  // 232. A reference below 10000 gives j equal to levels and is refused below.
  const std::int32_t j = levels - std::abs(static_cast<std::int32_t>(labelGroupTable().secondRef[b.g])) / 10000;
  const std::int64_t graphicAt = 84 + 80 * static_cast<std::int64_t>(j);
  const std::int64_t ratioAt = 72 + 80 * static_cast<std::int64_t>(j);
  if (j < 0 || j >= levels || !n.holds(graphicAt, 4) || !n.holds(ratioAt, 8)) return refuse(b);
  b.graphic = n.integer(graphicAt);
  ratio = n.real(ratioAt);
  return true;
}

bool separator(Build& b, const Entry& t, std::int64_t at) {
  if (!t.holds(at, 4)) return refuse(b);
  std::int32_t code = t.integer(at), st = 0;
  std::uint8_t character = 0;
  // Only a positive st counts as failure next to the return code. On success the graphic of the
  // separator is in b.graphic, and the caller still has to set the height.
  if (tcbuse(&code, &character, &b.graphic, &st) != 0 || st > 0) {
    b.fault = Fault::kSeparator;
    return false;
  }
  return true;
}

// Classes 1 and 20: the parts of the main value and of a false-dimension
// value.
bool valuePart(Build& b, int s) {
  const LabelGroupTable& t = labelGroupTable();
  const ValueRecord r = ownRecord(b.g);
  if (r.bytes == nullptr) return refuse(b);
  const Entry n = numberEntry(t.firstRef[b.g]);
  if (s == 3 || s == 5 || s == 6) {
    b.graphic = r.graphic();
    b.height = r.height();
    // Label type 7 keeps the full height of the record and does not need the format entry to reach
    // offset 280.
    if (placement::labelType() != 7) {
      if (!n.holds(280, 8)) return refuse(b);
      b.height = static_cast<float>(b.height * n.real(280));
    }
    return true;
  }
  if (s == 2) {
    b.graphic = r.graphic();
    b.height = r.height();
    return true;
  }
  double ratio = 0;
  if (!formatPart(b, n, ratio)) return false;
  b.height = static_cast<float>(r.height() * ratio);
  // The height came from the record but the graphic from the format, so the scale has to be
  // converted between the two.
  return rescale(b, r.graphic());
}

// Classes 2 and 3: the parts of the upper and lower tolerance values.
bool toleranceValuePart(Build& b, int s) {
  const LabelGroupTable& t = labelGroupTable();
  const ValueRecord r = ownRecord(b.g);
  const Entry tol = toleranceEntry(t.firstRef[b.g]);
  if (r.bytes == nullptr || !tol.holds(152, 8)) return refuse(b);
  const double rt = tol.real(152);
  // The group's first reference names the tolerance here, so the number format has to come from
  // the value record itself.
  const Entry n = numberEntry(r.numberFormat());
  if (s == 3 || s == 5 || s == 6) {
    if (!n.holds(280, 8)) return refuse(b);
    b.graphic = r.graphic();
    b.height = static_cast<float>(r.height() * rt * n.real(280));
    return true;
  }
  if (s == 2) {
    b.graphic = r.graphic();
    b.height = static_cast<float>(r.height() * rt);
    return true;
  }
  double ratio = 0;
  if (!formatPart(b, n, ratio)) return false;
  b.height = static_cast<float>(r.height() * rt * ratio);
  const std::int32_t mode = 1;
  std::uint8_t context = 0;
  tcvcor2(&mode, &context);
  // With the low context bit clear the scale stays unconverted, even though formatPart may have
  // chosen another graphic.
  return (context & 1) == 0 || rescale(b, r.graphic());
}

// Classes 4 and 5: the stacked tolerance parts and their separators.
bool stackedPart(Build& b, int s) {
  const LabelGroupTable& t = labelGroupTable();
  const Entry tol = toleranceEntry(t.firstRef[b.g] % 1000);
  if (!tol.holds(152, 8) || !tol.holds(164, 1)) return refuse(b);
  const double rt = tol.real(152);
  const int stacking = tol.bytes[164];
  if (s == 4 || s == 5) {
    // The separator code is read at 84 for s 4 and at 120 for s 5. If separator failed, its own
    // fault is kept; refuse is called only when the missing field is the one at 56.
    if (!separator(b, tol, 48 + 36 * (s - 3)) || !tol.holds(56, 8)) return b.fault == Fault::kNone ? refuse(b) : false;
    const double base = tol.real(56);
    std::int32_t p = b.g - 1;
    // A separator directly before this one is stepped over to reach the value: for group 7 with
    // kind 44 in group 6, p becomes 5.
    if (t.holds(p) && t.kind[p] == 44) p = b.g - 2;
    if (!t.holds(p)) return refuse(b);
    const ValueRecord r = t.kind[p] == 196 ? placement::valueOf(t.firstRef[p] % 1000)
                                           : placement::valueOf(std::abs(static_cast<std::int32_t>(t.secondRef[p])) % 10000);
    if (r.bytes == nullptr) return refuse(b);
    // Only stacking 1 after a kind other than 196 uses the tolerance ratio in place of the
    // record's height: base 0.5 and ratio 0.7 give 0.35.
    b.height = static_cast<float>(t.kind[p] != 196 && stacking == 1 ? base * rt : base * r.height());
    return rescale(b, r.graphic());
  }
  if (s >= 6 && s <= 8) {
    // The separator codes for s 6, 7 and 8 lie at 200, 240 and 280.
    if (!separator(b, tol, 160 + 40 * (s - 5))) return false;
    const ValueRecord r = ownRecord(b.g);
    if (r.bytes == nullptr || !tol.holds(184, 8)) return refuse(b);
    b.height = static_cast<float>(tol.real(184) * r.height());
    return rescale(b, r.graphic());
  }
  // Here the tolerance entry gives the graphic and the ratio is the whole scale, so no value
  // record is needed. Stacking 2 takes both from the record, and with the record's own graphic no
  // rescaling is needed.
  if (stacking != 2) {
    if (!tol.holds(160, 4)) return refuse(b);
    b.graphic = tol.integer(160);
    b.height = static_cast<float>(rt);
    return true;
  }
  const ValueRecord r = ownRecord(b.g);
  if (r.bytes == nullptr) return refuse(b);
  b.graphic = r.graphic();
  b.height = static_cast<float>(r.height() * rt);
  return true;
}

// Indexed by the Fault value, so the order must follow the enumerators; the empty first entry
// stands for kNone.
constexpr const char* kMessages[] = {
    "", "ENREGISTREMENT OU DESCRIPTION DU GROUPE INEXISTANT", "ERREUR DANS TCBUSE", "ERREUR DANS TCBUHT",
    "ERREUR DANS TCBGGT", "ERREUR DANS TCBGLI", "ERREUR DANS TCBGLJ",
};

std::int32_t recordFailure(std::int32_t* status, const Build& b) {
  const LabelGroupTable& t = labelGroupTable();
  const std::int32_t kind = t.kind[b.g], component = t.component[b.g], first = t.firstRef[b.g],
                     second = t.secondRef[b.g];
  // A refused group has its own error number; the other faults come from a called routine and are
  // told apart by message.
  const std::int32_t number = b.fault == Fault::kRefused ? 69 : kor::kCalleeFailed;
  return kor::reportFailure(status, kor::kKeepStatus, kMessages[static_cast<int>(b.fault)], kor::kFamilyBlockStore,
                            number,
                            {kor::errInt("LIGNE", b.g), kor::errInt("TYPEL1", kind), kor::errInt("TYPEL2", component),
                             kor::errInt("TYPEL3", first), kor::errInt("TYPEL4", second)});
}

}  // namespace

extern "C" KOR_API std::int32_t tcbglh(const std::int32_t* key, std::int32_t* records, std::int32_t* status,
                                       const std::int32_t* one) KOR_ENTRY {
  *status = 0;
  // The descriptions, heights and head values every group reads, kept
  // over the groups of this label.
  const placement::LabelReads reads;
  LabelGroupTable& t = labelGroupTable();
  LineRecord& rec = recordInBuild();
  const std::int32_t count = std::min(t.count, kGroupLimit);
  for (std::int32_t g = 1; g <= count; ++g) {
    rec.resetForGroup();
    const std::int32_t kind = t.kind[g];
    // The kind holds the class in its tens and the part in its last digit: 196 is class 19, part
    // 6.
    std::int32_t cls = kind / 10;
    rec.setI32(lr::kGroup, g);
    rec.setI32(lr::kClass, cls);
    rec.setI32(lr::kLine, (cls == 15 || cls == 16) ? t.role[kRunningLineSlot] : 0);
    // Changes the table itself, not a copy, so later steps see the raised value: -9995 becomes 5.
    if (t.component[g] < 0) t.component[g] = static_cast<std::int16_t>(t.component[g] + 10000);
    Build b;
    b.g = g;
    const int s = kind % 10;
    bool built = true, own = true;
    switch (cls) {
      case 1:
      case 20:
        rec.setI32(lr::kLine, t.role[kRunningLineSlot]);
        // Only the record gets class 6; cls stays 20 for the choices made here.
        if (cls == 20) rec.setI32(lr::kClass, 6);
        built = valuePart(b, cls == 20 ? kind - 200 : s);
        break;
      case 2:
      case 3:
        rec.setI32(lr::kLine, t.role[kRunningLineSlot]);
        built = toleranceValuePart(b, s);
        break;
      case 4:
      case 5:
        built = stackedPart(b, s);
        break;
      default: {
        // tcbggt handles these classes, so the graphic and scales of b, still zero, must not be
        // written over the record below.
        own = false;
        std::int32_t st = 0;
        if (tcbggt(key, &st) != 0 || st > 0) {
          b.fault = Fault::kText;
          built = false;
        }
        break;
      }
    }
    // The first failing group ends the whole call. Records of earlier groups have already been
    // copied out and stay there.
    if (!built) return recordFailure(status, b);
    if (own) {
      rec.setI32(lr::kGraphic, b.graphic);
      rec.setR32(lr::kHeightScale, b.height);
      rec.setR32(lr::kWidthScale, b.height);
    }
    std::int32_t st = 0;
    if (tcbgli(key, &st) != 0 || st > 0) {
      b.fault = Fault::kAttributes;
      return recordFailure(status, b);
    }
    st = 0;
    // Gets the output array as well, in which the records of groups 1 to g - 1 are already
    // complete.
    if (tcbglj(key, records, &st, one) != 0 || st > 0) {
      b.fault = Fault::kPlacement;
      return recordFailure(status, b);
    }
    // Comes last, so a group whose attributes or placement failed does not reach the caller's
    // array from here.
    rec.copyTo(records, g);
  }
  return 0;
} KOR_ENTRY_END
