// The terminator symbol of every end of the open annotation: its code,
// opening angle, size, direction, position, line type, colour, thickness
// and, for a note, the note frame point it turns to. Each end's own values
// come from its end record, the rest from the standard's symbol tables;
// the members of a chained dimension system share the symbol at their
// joint. Also the symbol-drawing record of the arc-length symbol.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "common/axis_trig.h"
#include "common/bit_count.h"
#include "common/bytes.h"
#include "common/entry.h"
#include "common/failure_report.h"
#include "common/work_area.h"
#include "context/context.h"
#include "context/open_annotation.h"
#include "context/parameter_set.h"
#include "context/standard_parameter.h"
#include "context/standard_values.h"
#include "geometry/dimension_scratch.h"
#include "geometry/geometry.h"
#include "geometry/open_annotation_reads.h"
#include "geometry/plane_vectors.h"
#include "geometry/terminator_symbols.h"

namespace {

using kor::geom::open::Part;
namespace rd = kor::geom::open;
namespace g = kor::geom;

constexpr std::int32_t kFamily = kor::kFamilyBlockStore;
constexpr std::int32_t kAllocationFailed = 110;
constexpr std::int64_t kFirstEndRecord = 4;
constexpr std::int64_t kEndRecordHead = 8;
constexpr std::int64_t kSystemKindByte = 4;
constexpr std::int64_t kChainByte = 22;
constexpr std::int64_t kChainFlags = 23;
constexpr std::int32_t kStaticWords = 48;
constexpr std::int32_t kStaticPoints = 3;
constexpr double kPi = 3.141592653589793;

using kor::ctx::StandardParameter;

std::int32_t integer(const char* name, int occurrence) { return kor::ctx::currentStandardInteger(name, occurrence); }
double real(const char* name, int occurrence) { return kor::ctx::currentStandardReal(name, occurrence); }

// Type class of a type code: 16 and 18 as 9, 17 and 19 as 15.
std::int32_t typeClass(std::int32_t t) {
  if (t == 16 || t == 18) return 9;
  if (t == 17 || t == 19) return 15;
  return t;
}

// The standard's symbol number and scale of each end kind (1 to 10; any
// other kind reads the tenth). Kinds 1, 2, 4 and 5 read the occurrence of
// the type class (SCHOD2 and SECHE4 have three entries: 0 beyond them),
// kind 3 its symbol by type class and its scale from occurrence 1, the
// note kinds occurrence 1.
struct KindTables {
  StandardParameter symbol[10], scale[10];
  KindTables() {
    const char* symbols[10] = {"SCHOA2", "SCHOB2", "SCHOC2", "SCHOD2", "SCHOE2",
                               "SNMSA2", "SNMSB2", "SNMSC2", "SNMSD2", "SNMSE2"};
    const char* scales[10] = {"SECHE1", "SECHE2", "SECHE3", "SECHE4", "SECHE5",
                              "SECSM1", "SECSM2", "SECSM3", "SECSM4", "SECSM5"};
    for (int i = 0; i < 10; ++i) {
      symbol[i] = StandardParameter(symbols[i]);
      scale[i] = StandardParameter(scales[i]);
    }
  }
};
const KindTables& kindTables() {
  static const KindTables tables;
  return tables;
}
int kindIndex(std::int32_t k) { return k >= 1 && k <= 10 ? k - 1 : 9; }

std::int32_t symbolByKind(const KindTables& tables, std::int32_t k, std::int32_t t) {
  return tables.symbol[kindIndex(k)].integer(k <= 5 && k >= 1 ? t : 1);
}

double scaleByKind(const KindTables& tables, std::int32_t k, std::int32_t t) {
  return tables.scale[kindIndex(k)].real(k == 1 || k == 2 || k == 4 || k == 5 ? t : 1);
}

// The symbol family of an end kind; 0 for a kind that has none.
std::int32_t familyOf(std::int32_t k) {
  switch (k) {
    case 1:
    case 5: return 1;
    case 2: return 6;
    case 3: return 5;
    case 4: return 3;
    case 8: return 4;
    case 6:
    case 7:
    case 9:
    case 10: return 2;
    default: return 0;
  }
}

// The table row of a symbol number: rows exist for symbols 1 to 14 (14
// reads row 3); 0 for any other number.
std::int32_t rowOf(std::int32_t symbol) {
  if (symbol >= 1 && symbol <= 13) return symbol;
  return symbol == 14 ? 3 : 0;
}

// The symbol tables of the six families: the five letters of each table
// name followed by the family digit, one occurrence per table row.
enum FamilyTable { kSizeTable, kAngleTable, kThicknessTable, kColourTable, kLineTypeTable, kFamilyTables };
struct FamilyTables {
  StandardParameter table[kFamilyTables][6];
  FamilyTables() {
    const char* names[kFamilyTables] = {"SSYLO", "SSYAN", "SSYEP", "SSYCO", "SSYTE"};
    for (int n = 0; n < kFamilyTables; ++n)
      for (int f = 1; f <= 6; ++f) {
        char full[6] = {};
        std::memcpy(full, names[n], 5);
        full[5] = static_cast<char>('0' + f);
        table[n][f - 1] = StandardParameter(std::string_view(full, 6));
      }
  }
};
const FamilyTables& familyTables() {
  static const FamilyTables tables;
  return tables;
}

// The standard's values that the ends of one reader call read, each read
// once: the ends mostly share their kind and their symbol, so the second
// end finds the values the first one read. Kept for one call only, while
// the current standard record stays as it is.
class StandardReads {
 public:
  StandardReads(const KindTables& kinds, const FamilyTables& families, std::int32_t t)
      : kinds_(kinds), families_(families), t_(t) {}

  // The symbol number and the scale of end kind K.
  std::int32_t symbol(std::int32_t k) {
    forKind(k);
    if (!kindSymbolKnown_) {
      kindSymbol_ = symbolByKind(kinds_, k, t_);
      kindSymbolKnown_ = true;
    }
    return kindSymbol_;
  }
  double scale(std::int32_t k) {
    forKind(k);
    if (!kindScaleKnown_) {
      kindScale_ = scaleByKind(kinds_, k, t_);
      kindScaleKnown_ = true;
    }
    return kindScale_;
  }
  // Occurrence ROW of the five tables of family FAM (1 to 6): the size,
  // angle and thickness as reals, the colour and line type as integers.
  // The five are read together (plain reads of the current record): an end
  // takes most of them, and the next end of the same row takes them all.
  struct Row {
    double size = 0, angle = 0, thickness = 0;
    std::int32_t colour = 0, lineType = 0;
  };
  const Row& row(std::int32_t fam, std::int32_t occurrence) {
    if (fam != fam_ || occurrence != row_) {
      fam_ = fam;
      row_ = occurrence;
      const auto& t = families_.table;
      const std::size_t f = static_cast<std::size_t>(fam - 1);
      rowValues_.size = t[kSizeTable][f].real(occurrence);
      rowValues_.angle = t[kAngleTable][f].real(occurrence);
      rowValues_.thickness = t[kThicknessTable][f].real(occurrence);
      rowValues_.colour = t[kColourTable][f].integer(occurrence);
      rowValues_.lineType = t[kLineTypeTable][f].integer(occurrence);
    }
    return rowValues_;
  }

 private:
  void forKind(std::int32_t k) {
    if (k == kind_) return;
    kind_ = k;
    kindSymbolKnown_ = kindScaleKnown_ = false;
  }

  const KindTables& kinds_;
  const FamilyTables& families_;
  const std::int32_t t_;
  std::int32_t kind_ = -1, kindSymbol_ = 0;
  double kindScale_ = 0;
  bool kindSymbolKnown_ = false, kindScaleKnown_ = false;
  std::int32_t fam_ = -1, row_ = -1;
  Row rowValues_;
};

// The attributes of one end, as the symbol attributes step leaves them.
// Nine 64-bit words per end.
struct EndAttributes {
  double symbol, kindSlot, scale, angle, size, thickness, colour, lineType, storedAngle;
  std::int32_t kind() const { return static_cast<std::int32_t>(kindSlot) / 256; }
  std::int32_t slot() const { return static_cast<std::int32_t>(kindSlot) % 256; }
};
static_assert(sizeof(EndAttributes) == 9 * 8);

// The attributes that carry from one end to the next within a call.
struct Carried {
  double size = 0, angle = 0, thickness = 0;
  std::int32_t colour = 0, lineType = 0;
};

struct Header {
  std::int32_t t = 0, g = 0, w = 0, leader = 0, ldemic = 0, lmocul = 0, x = 0;
};

// Symbol attributes of the W end records; false when a record cannot be
// read or names a symbol that has no table row.
bool symbolAttributes(const Header& h, const kor::ctx::MapSpan& endArea, EndAttributes* out) {
  const std::int32_t t = typeClass(h.t);
  const double inverse = kor::ctx::parameterSet().inverseScale;
  StandardReads standard(kindTables(), familyTables(), t);
  Carried carried;
  std::int64_t at = kFirstEndRecord;
  for (std::int32_t i = 1; i <= h.w; ++i) {
    const unsigned char* head = rd::spanBytes(endArea, at, kEndRecordHead);
    if (head == nullptr) return false;
    const unsigned a = head[6], b = head[7];
    const std::int32_t k = head[4], slot = head[5];
    const std::int64_t fields = kor::bitCount(b & 15u) + kor::bitCount(a & 7u);
    const unsigned char* own = rd::spanBytes(endArea, at + kEndRecordHead, static_cast<std::size_t>(4 * fields));
    if (own == nullptr && fields > 0) return false;
    std::int64_t f = 0;
    auto nextReal = [&] { return static_cast<double>(kor::get<float>(own, 4 * f++)); };
    auto nextShort = [&] { return static_cast<std::int32_t>(kor::get<std::int16_t>(own, 4 * f++)); };
    bool hasSize = false, hasAngle = false, hasScale = false, hasSymbol = false;
    double size = 0, angle = 0, scale = 0, thickness = 0;
    std::int32_t symbol = 0, colour = 0, lineType = 0;
    if (b & 1u) { size = nextReal(); hasSize = true; }
    if (b & 2u) { angle = nextReal(); hasAngle = true; }
    if (b & 4u) { scale = nextReal(); hasScale = true; }
    if (b & 8u) { symbol = nextShort(); hasSymbol = true; }
    const bool hasThickness = (a & 1u) != 0, hasColour = (a & 2u) != 0, hasLineType = (a & 4u) != 0;
    if (hasThickness) thickness = nextReal();
    if (hasColour) colour = nextShort();
    if (hasLineType) lineType = nextShort();
    if (!hasScale) scale = standard.scale(k);
    if (!hasSymbol) symbol = standard.symbol(k);

    if (symbol == 0) {
      carried = Carried{};
    } else {
      const std::int32_t row = rowOf(symbol);
      if (row == 0) return false;
      const std::int32_t fam = familyOf(k);
      if (fam != 0) {
        const StandardReads::Row& table = standard.row(fam, row);
        carried.size = hasSize ? size : table.size;
        if (hasAngle) carried.angle = angle;
        else if (k != 3 && k != 4) carried.angle = table.angle;
        carried.thickness = hasThickness ? thickness : table.thickness;
        carried.colour = hasColour ? colour : table.colour;
        carried.lineType = hasLineType ? lineType : table.lineType;
      } else {
        if (hasSize) carried.size = size;
        if (hasAngle) carried.angle = angle;
        if (hasThickness) carried.thickness = thickness;
        if (hasColour) carried.colour = colour;
        if (hasLineType) carried.lineType = lineType;
      }
    }
    std::int32_t place = i;
    if (h.t < 9 && h.g != 4 && h.t != 4 && h.w > 2 && h.leader == 2 && slot >= 1 && slot <= h.w) place = slot;
    EndAttributes& e = out[place - 1];
    e.symbol = symbol;
    e.kindSlot = k * 256 + slot;
    e.scale = scale;
    e.angle = carried.angle;
    e.size = carried.size * inverse;
    e.thickness = carried.thickness;
    e.colour = carried.colour;
    e.lineType = carried.lineType;
    e.storedAngle = kor::get<float>(head, 0);
    at += kEndRecordHead + 4 * fields;
  }
  return true;
}

double angleOf(double dx, double dy) {
  if (dx == 0 && dy == 0) return 0;
  return kor::atan2Of(dy, dx);
}

// The stored point of polyline J (from 1) of attachment record R; false
// when the record or the polyline is not there.
bool polylinePoint(std::int32_t r, std::int32_t j, double out[2]) {
  const unsigned char* head = rd::attachmentBytes(r, 0, 16);
  if (head == nullptr || j < 1 || j > head[8]) return false;
  std::int64_t at = head[11] != 0 && head[11] != 8 ? 24 : 16;
  for (std::int32_t p = 1; p <= j; ++p) {
    const unsigned char* line = rd::attachmentBytes(r, at, 24);
    if (line == nullptr) return false;
    if (p == j) {
      out[0] = kor::get<double>(line, 8);
      out[1] = kor::get<double>(line, 16);
      return true;
    }
    at += line[0] == 2 ? 40 : 24;
  }
  return false;
}

// Positions, directions and frame point numbers at the note attachment
// lines.
bool noteEnds(const Header& h, const EndAttributes* ends, double* positions, double* directions,
              std::int32_t* framePoints) {
  for (std::int32_t r = 1; r <= h.w; ++r) {
    const unsigned char* head = rd::attachmentBytes(r, 0, 16);
    double p[2] = {};
    if (head == nullptr || !polylinePoint(r, 1, p)) return false;
    const std::int32_t lines = head[8], line = head[13], record = head[14];
    positions[2 * (r - 1)] = p[0];
    positions[2 * (r - 1) + 1] = p[1];
    framePoints[r - 1] = lines == 1 && record == r ? line : 0;
    double q[2] = {};
    if (lines == 1) {
      if (record == r) {
        directions[r - 1] = ends[r - 1].storedAngle;
        continue;
      }
      if (!polylinePoint(record, line, q)) return false;
    } else if (!polylinePoint(r, 2, q)) {
      return false;
    }
    directions[r - 1] = g::directionAngle(q[0] - p[0], q[1] - p[1]);
  }
  return true;
}

// Positions and directions at the dimension line's ends.
void dimensionEnds(const Header& h, const kor::ctx::MapSpan& graphic, const EndAttributes* ends, double* positions,
                   double* directions) {
  const g::DimensionScratch& s = g::dimensionScratch();
  double e1[2] = {}, e2[2] = {};
  rd::pointAt(graphic, rd::kStoredFirstEnd, e1);
  rd::pointAt(graphic, rd::kStoredSecondEnd, e2);
  auto put = [&](std::int32_t i, const double* p, double angle) {
    positions[2 * (i - 1)] = p[0];
    positions[2 * (i - 1) + 1] = p[1];
    directions[i - 1] = angle;
  };
  const double firstAngle = angleOf(s.firstDirection[0], s.firstDirection[1]);
  // The angle of the second direction: the first one's when the two are the
  // same bits (a straight line), so that it is worked out once.
  const bool sameDirections = std::memcmp(s.firstDirection, s.secondDirection, sizeof s.firstDirection) == 0;
  const auto secondAngle = [&] {
    return sameDirections ? firstAngle : angleOf(s.secondDirection[0], s.secondDirection[1]);
  };
  auto leaderOrFirst = [&](std::int32_t i) {
    const EndAttributes& e = ends[i - 1];
    if (e.kind() == 5) {
      put(i, s.firstLeader[0], angleOf(s.firstLeader[4][0], s.firstLeader[4][1]));
      return;
    }
    double a = firstAngle;
    if (h.ldemic == 2 && h.g == 2 && e.slot() == h.x) a += kPi;
    put(i, s.firstEnd, a);
  };
  for (std::int32_t i = 1; i <= h.w; ++i) {
    const EndAttributes& e = ends[i - 1];
    const std::int32_t slot = e.slot();
    if (h.g == 4) {
      if (i == 1) put(i, s.fictiveCentre[0], angleOf(s.firstJog[0], s.firstJog[1]));
      else put(i, s.fictiveCentre[3], angleOf(s.secondJog[0], s.secondJog[1]));
    } else if ((h.w == 1 && h.leader == 1) || (h.w == 2 && h.leader == 2)) {
      leaderOrFirst(i);
    } else if (h.w == 2 && h.t == 4 && h.leader == 1) {
      if (i == 1) put(i, s.firstEnd, firstAngle);
      else put(i, slot == 2 ? e2 : e1, firstAngle + kPi);
    } else if (e.kind() == 5) {
      leaderOrFirst(i);
    } else {
      double a = 0;
      if (h.lmocul == 2) {
        if (h.g == 2) {
          const double* stored = slot == 2 ? e2 : e1;
          const double rx = s.centre[0] - stored[0], ry = s.centre[1] - stored[1];
          a = angleOf(rx, ry) + (slot == 1 ? -kPi / 2 : kPi / 2);
        } else {
          a = firstAngle;
        }
      } else {
        a = slot == 2 ? secondAngle() : firstAngle;
        if (h.lmocul == 1 && ((slot == 1 && h.g == 2) || (slot == 2 && (h.g == 1 || h.g == 3)))) a += kPi;
      }
      const double* p = h.lmocul == 2 && e.kind() == 4 ? (slot == 2 ? e2 : e1) : (slot == 2 ? s.secondEnd : s.firstEnd);
      put(i, p, a);
    }
  }
  for (std::int32_t i = 1; i <= h.w; ++i)
    if (ends[i - 1].storedAngle != 0) directions[i - 1] += kPi;
}

// The joint symbol of a chained member: from its chain record where the
// flag byte says so, else from the standard.
struct Joint {
  std::int32_t symbol = 0, code = 0, thickness = 0, colour = 0, lineType = 0;
  double size = 0, angle = 0, scale = 0, thicknessReal = 0;
};

bool jointSymbol(std::int32_t t, Joint& out) {
  out = Joint{};
  const kor::ctx::BlockOffsetMap& map = kor::ctx::blockOffsetMap();
  const kor::ctx::MapSpan modl = kor::ctx::openBlock(kor::ctx::OpenBlock::modl);
  const kor::ctx::MapSpan chain = modl.part(map.modlChain.byte - modl.byte(), 24);
  if (!chain.present()) return false;
  const unsigned char* r = chain.bytes(0, 24);
  if (r == nullptr) return false;
  const unsigned flags = r[kChainFlags];
  const std::int32_t tc = typeClass(t);
  out.symbol = flags & 8u ? kor::get<std::int16_t>(r, 20) : integer("SCHOB2", tc);
  out.code = flags & 128u ? r[kChainByte] : integer("SEXSIN", tc);
  if (out.symbol == 0) {
    out.code = 0;
    return true;
  }
  const std::int32_t row = rowOf(out.symbol);
  if (row == 0) return false;
  out.size = (flags & 1u ? kor::get<float>(r, 0) : real("SSYLO6", row)) * kor::ctx::parameterSet().inverseScale;
  out.angle = flags & 2u ? kor::get<float>(r, 4) : real("SSYAN6", row);
  out.scale = flags & 4u ? kor::get<float>(r, 8) : real("SECHE2", tc);
  out.thicknessReal = flags & 16u ? kor::get<float>(r, 12) : real("SSYEP6", row);
  out.colour = flags & 32u ? kor::get<std::int16_t>(r, 16) : integer("SSYCO6", row);
  out.lineType = flags & 64u ? kor::get<std::int16_t>(r, 18) : integer("SSYTE6", row);
  return true;
}

// How an end is drawn after the chained-system rules.
enum class EndUse { normal, joint, suppressed };

std::int32_t fail(std::int32_t* status, const char* message) {
  return kor::reportFailure(status, kor::kKeepStatus, message, kFamily, kor::kCalleeFailed);
}

}  // namespace

namespace kor::geom {

std::int32_t readTerminators(const std::int32_t* element, std::int32_t capacity, const TerminatorOutputs& o,
                             std::int32_t* status) {
  (void)element;
  *status = 0;
  Header h;
  rd::Parts parts;
  const kor::ctx::MapSpan& head = parts[Part::kHead];
  h.t = rd::byteAt(head, rd::kLtyplm);
  h.g = rd::byteAt(parts[Part::kGraphic], rd::kGeometryKind);
  h.leader = rd::byteAt(head, rd::kLeader);
  h.ldemic = rd::byteAt(head, rd::kLdemic);
  h.lmocul = rd::byteAt(head, rd::kLmocul);
  h.x = rd::byteAt(parts[Part::kTextContext], 1);
  const kor::ctx::MapSpan& endRecords = parts[Part::kEndArea];
  h.w = h.t == 7 || h.t == 9 || h.t == 16 || h.t == 18 ? 0 : rd::int16At(endRecords, rd::kArrangementWord);
  if (h.w < 0 || h.w > capacity) return fail(status, "NOMBRE D EXTREMITES INCORRECT");
  if (h.w == 0) return 0;

  static double fixedEnds[kStaticWords];
  kor::WorkArea endArea(fixedEnds, kStaticWords, kor::WorkArea::kWords64);
  static double fixedPoints[2 * kStaticPoints];
  kor::WorkArea pointArea(fixedPoints, 2 * kStaticPoints, kor::WorkArea::kWords64);
  if (!endArea.reserve(9 * h.w) || !pointArea.reserve(2 * h.w))
    return kor::reportFailure(status, kor::kKeepStatus, "ERREUR D ALLOCATION", kFamily, kAllocationFailed);
  EndAttributes* ends = endArea.as<EndAttributes>();
  std::memset(ends, 0, sizeof(EndAttributes) * static_cast<std::size_t>(h.w));
  double* points = pointArea.as<double>();
  std::memset(points, 0, sizeof(double) * 2 * static_cast<std::size_t>(h.w));
  double* directions = o.directions;
  // A suppressed first end gets nothing written: its two values as the
  // caller handed them.
  const double callerDirection = directions[0];
  const std::int32_t callerFramePoint = o.framePoints[0];

  if (!symbolAttributes(h, endRecords, ends)) return fail(status, "ERREUR TCBGY2");
  const std::int32_t firstKind = ends[0].kind();
  if (firstKind >= 6 && firstKind <= 10) {
    if (!noteEnds(h, ends, points, directions, o.framePoints)) return fail(status, "ERREUR TCBGY3");
  } else {
    dimensionEnds(h, parts[Part::kGraphic], ends, points, directions);
    for (std::int32_t i = 0; i < h.w; ++i) o.framePoints[i] = 0;
  }

  // Chained systems: the sign of each end and the ends that take the joint
  // symbol.
  std::int32_t sign[2] = {1, 1};
  EndUse use[2] = {EndUse::normal, EndUse::normal};
  Joint joints[2];
  kor::ctx::AnnotationParameterSet& set = kor::ctx::parameterSet();
  if ((set.inSystem & 1) != 0) {
    const std::int32_t s = rd::byteAt(Part::kSystem, kSystemKindByte);
    const std::int32_t k = set.memberNumber, n = set.memberCount;
    if (s != 3) {
      if (s == 1 && k > 1) {
        const kor::ctx::MapSpan member = kor::ctx::openRecord(kor::ctx::OpenRecord::member, k);
        std::int32_t w = 0;
        if (member.holds(2, 2)) member.i16(2, w);
        if (w == 2) sign[1] = -1;
        if (w == 1) sign[0] = -1;
      }
      set.jointState = 1;
    } else {
      const std::int32_t c = rd::byteAt(Part::kSystem, kor::ctx::blockOffsetMap().modlChain.byte -
                                                          kor::ctx::openBlock(kor::ctx::OpenBlock::modl).byte() +
                                                          kChainByte);
      if (k > 1 && c == 2) {
        if (!jointSymbol(h.t, joints[0])) return fail(status, "ERREUR TCBGY7");
        if (joints[0].code == 2) {
          const std::int32_t j = joints[0].symbol;
          const bool arrow = j >= 1 && j <= 4;
          if (set.jointState == 3 || arrow) {
            use[0] = EndUse::joint;
          } else if (set.jointState == 2) {
            if (j == 6 || j == 7 || j == 9 || j == 10 || j == 11) {
              use[0] = EndUse::joint;
              sign[0] = -1;
            } else {
              use[0] = EndUse::suppressed;
            }
          }
        }
      }
      if (k < n && c == 2 && h.w >= 2) {
        if (!jointSymbol(h.t, joints[1])) return fail(status, "ERREUR TCBGY7");
        if (joints[1].code == 2) {
          use[1] = EndUse::joint;
          set.jointState = joints[1].symbol >= 1 && joints[1].symbol <= 4 ? 3 : 2;
        } else {
          set.jointState = 1;
        }
      }
    }
  }

  for (std::int32_t i = 1; i <= h.w; ++i) {
    const EndAttributes& e = ends[i - 1];
    const std::int32_t side = i <= 2 ? i - 1 : -1;
    o.firstWords[i - 1] = 1;
    o.endNumbers[i - 1] = i;
    const EndUse u = side >= 0 ? use[side] : EndUse::normal;
    if (u == EndUse::suppressed) {
      o.codes[i - 1] = 0;
      directions[i - 1] = callerDirection;
      o.framePoints[i - 1] = callerFramePoint;
      continue;
    }
    if (u == EndUse::joint) {
      const Joint& j = joints[side];
      o.codes[i - 1] = side == 0 ? j.symbol * sign[0] : j.symbol;
      o.angles[i - 1] = j.angle;
      o.sizes[i - 1] = j.size * j.scale;
      o.thicknesses[i - 1] = j.thicknessReal;
      o.colours[i - 1] = o.coloursAgain[i - 1] = j.colour;
      o.lineTypes[i - 1] = j.lineType;
    } else {
      const std::int32_t symbol = static_cast<std::int32_t>(e.symbol);
      o.codes[i - 1] = h.t < 7 && side >= 0 ? symbol * sign[side] : symbol;
      o.angles[i - 1] = e.angle;
      o.sizes[i - 1] = e.size * e.scale;
      o.thicknesses[i - 1] = e.thickness;
      o.colours[i - 1] = o.coloursAgain[i - 1] = static_cast<std::int32_t>(e.colour);
      o.lineTypes[i - 1] = static_cast<std::int32_t>(e.lineType);
    }
    o.positions[2 * (i - 1)] = points[2 * (i - 1)];
    o.positions[2 * (i - 1) + 1] = points[2 * (i - 1) + 1];
  }
  return 0;
}

}  // namespace kor::geom

extern "C" {

KOR_API std::int32_t tcbgye(const std::int32_t* element, std::int32_t* firstWords, std::int32_t* endNumbers,
                            std::int32_t* codes, double* angles, double* sizes, double* directions,
                            double* positions, std::int32_t* lineTypes, std::int32_t* colours,
                            double* thicknesses, std::int32_t* coloursAgain, std::int32_t* framePoints,
                            std::int32_t* status) KOR_ENTRY {
  const kor::geom::TerminatorOutputs o{firstWords, endNumbers, codes,       angles,       sizes,
                                       directions, positions,  lineTypes,   colours,      thicknesses,
                                       coloursAgain, framePoints};
  return kor::geom::readTerminators(element, INT32_MAX, o, status);
} KOR_ENTRY_END

KOR_API void tcbgyc(unsigned char* record) KOR_ENTRY {
  const double inverse = kor::ctx::parameterSet().inverseScale;
  const char* reals[10] = {"SLNARC", "SLRARC", "SLNNRC", "SLRNRC", "SLNXRC",
                           "SLRXRC", "SHTARC", "SHRARC", "SESARC", "SERARC"};
  for (int i = 0; i < 10; ++i) {
    const double v = real(reals[i], 1);
    kor::put<double>(record, 8 * i, i % 2 == 0 ? v * inverse : v);
  }
  const char* words[5] = {"STLARC", "STHARC", "STEARC", "STMNRC", "STMXRC"};
  for (int i = 0; i < 5; ++i) kor::put<std::int32_t>(record, 80 + 4 * i, integer(words[i], 1));
} KOR_ENTRY_END_VOID

}  // extern "C"
