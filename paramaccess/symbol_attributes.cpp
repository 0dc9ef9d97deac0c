// The seven graphic attributes of a symbol of an annotation: thickness,
// colour, line type, length, angle, scale and type. A numbered symbol lies in
// GRPHBLOC (flags LGRSYM, LGESYM), the single intersection symbol in
// MODLBLOC (flag LFLINT); each attribute is the symbol's own where its bit is
// set, else the standard's.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "common/entry.h"
#include "common/bytes.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "paramaccess/attribute_fields.h"
#include "paramaccess/located_read.h"
#include "paramaccess/paramaccess.h"
#include "paramaccess/field_dictionary.h"

namespace kor {
namespace {

constexpr std::int32_t kFailed = 152;
constexpr std::int32_t kBadArgument = 23;
constexpr std::int32_t kLastType = 14;
// Type 14 takes the standard attributes of type 3.
constexpr std::int32_t kTypeLikeThree = 14;

// Attributes in the order the writer compares and stores them.
enum Attribute { kEp, kCo, kTe, kLo, kAn, kEc, kTy, kAttributeCount };

struct SymbolFields {
  const char* own[kAttributeCount];
};
constexpr SymbolFields kNumbered = {
    {"LEPSYM", "LCOSYM", "LTESYM", "LLOSYM", "LANSYM", "LECSYM", "LTYSYM"}};
constexpr SymbolFields kIntersection = {
    {"LEPINT", "LCOINT", "LTEINT", "LLOINT", "LANINT", "LECINT", "LTPINT"}};
constexpr bool kReal[kAttributeCount] = {true, false, false, true, true, true, false};

// Style of each family (1..10), completing the SSY names.
constexpr int kStyleOfFamily[11] = {0, 1, 6, 5, 3, 1, 2, 2, 4, 2, 2};

// Bit of each attribute in the numbered symbol's flags: LGRSYM holds EP, CO,
// TE in bits 0-2, LGESYM LO, AN, EC, TY in bits 0-3. The intersection
// symbol's LFLINT holds LGESYM's bits in 0-3 and LGRSYM's in 4-6.
constexpr bool kInGeometry[kAttributeCount] = {false, false, false, true, true, true, true};
constexpr int kBitOf[kAttributeCount] = {0, 1, 2, 0, 1, 2, 3};

// What the two routines learn about the symbol before its attributes.
struct Symbol {
  std::int32_t key = 0;
  std::int32_t isym = 0;
  bool numbered = false;
  std::int32_t standard = 0;  // LNMSTD of the header
  std::int32_t typeCode = 0;  // LTYPLM of the header
  std::int32_t family = 2;
  std::int32_t style = 6;
  std::int32_t idx = 1;  // element of the scale and type parameters
  const char* block() const { return numbered ? "GRPHBLOC" : "MODLBLOC"; }
  const SymbolFields& fields() const { return numbered ? kNumbered : kIntersection; }
};

std::string standardName(const Symbol& s, Attribute a) {
  static constexpr const char* kStem[] = {"SSYEP", "SSYCO", "SSYTE", "SSYLO", "SSYAN"};
  if (a <= kAn) return std::string(kStem[a]) + static_cast<char>('0' + s.style);
  if (a == kEc)
    return s.family <= 5 ? "SECHE" + std::string(1, static_cast<char>('0' + s.family))
                         : "SECSM" + std::string(1, static_cast<char>('0' + s.family - 5));
  const char letter = static_cast<char>('A' + (s.family <= 5 ? s.family - 1 : s.family - 6));
  return (s.family <= 5 ? std::string("SCHO") : std::string("SNMS")) + letter + "2";
}

std::int32_t locateFailed(std::int32_t* status, const Symbol& s, std::int32_t callee) {
  return reportFailure(status, kKeepStatus,
                       std::string("ERREUR TCTLOC SUR ") + s.block(), kFamilyBlockStore,
                       kFailed, {errInt("IER", callee)});
}

std::int32_t flagReadFailed(std::int32_t* status, const char* name) {
  return reportFailure(status, kKeepStatus, "ERREUR TCTLRP SUR " + attr::sixChars(name),
                       kFamilyBlockStore, kFailed, {errInt("IER", *status)});
}

// One byte of the located block: occurrence `occurrence` of NAME, which the
// block must hold.
std::int32_t locatedByte(const Symbol& s, const char* name, std::int32_t occurrence,
                         std::uint8_t* out, std::int32_t* status) {
  std::vector<double> values;
  if (located::readValues(s.block(), name, located::kByte, occurrence, values) != 0 ||
      static_cast<std::int32_t>(values.size()) < occurrence)
    return flagReadFailed(status, name);
  *out = static_cast<std::uint8_t>(values[occurrence - 1]);
  return 0;
}

// Steps shared by both routines: the header's standard number and type code,
// the block located, the symbol's family, style and IDX.
std::int32_t describe(Symbol& s, std::int32_t* status) {
  std::int32_t bytes = 0;
  const unsigned char* head = attr::headerBlock(s.key, &bytes);
  if (head == nullptr || bytes < 8)
    return reportFailure(status, kKeepStatus, "ERREUR ADRES1 : DESCRIPTION 163 INEXISTANTE",
                         kFamilyBlockStore, kFailed);
  s.standard = get<std::int16_t>(head, 0);
  s.typeCode = head[4];

  if (s.isym == 0)
    return reportFailure(status, kKeepStatus, "NUMERO DE SYMBOLE INCORRECT", kFamilyBlockStore,
                         kFailed, {errInt("ISYM", s.isym)});
  s.numbered = s.isym > 0;
  std::int32_t callee = 0;
  if (locateBlockFor(s.numbered ? kLocatedGrph : kLocatedModl, s.key, &callee) != 0)
    return locateFailed(status, s, callee);

  s.family = 2;
  if (s.numbered) {
    // Only a symbol that the block holds.
    double count = 0;
    if (located::readOne("GRPHBLOC", "LNBRSY", located::kShort, count) != 0)
      return flagReadFailed(status, "LNBRSY");
    if (s.isym > count)
      return reportFailure(status, kKeepStatus, "NUMERO DE SYMBOLE INCORRECT",
                           kFamilyBlockStore, kFailed, {errInt("ISYM", s.isym)});
    std::uint8_t family = 0;
    if (locatedByte(s, "LFASYM", s.isym, &family, status) != 0) return 1;
    s.family = family;
    if (family < 1 || family > 10)
      return reportFailure(status, kKeepStatus, "FAMILLE DE SYMBOLE INCORRECTE",
                           kFamilyBlockStore, kFailed, {errInt("LFASYM", s.family)});
  }
  s.style = kStyleOfFamily[s.family];
  s.idx = (s.family == 1 || s.family == 2 || s.family == 5) ? s.typeCode : 1;
  return 0;
}

// Element `index` of the standard parameter of an attribute: as it applies to
// the element for a numbered symbol, from the element's own standard for
// the intersection symbol.
std::int32_t standardValue(const Symbol& s, Attribute a, std::int32_t index, bool reading,
                           double* value, std::int32_t* status) {
  const std::string name = standardName(s, a);
  bool outOfRange = false;
  const std::int32_t failed =
      s.numbered ? attr::appliedStandard(s.key, name, index, value, &outOfRange, status)
                 : attr::numberedStandard(s.standard, name, index, value, &outOfRange, status);
  if (failed == 0) return 0;
  std::string message = s.numbered ? "ERREUR TCBRTO SUR " : "ERREUR TCBRNS SUR ";
  if (reading) message += "LECTURE ";
  return reportFailure(status, kKeepStatus, message + name, kFamilyBlockStore, kCalleeFailed,
                       {errText("PARAM", name)});
}

std::int32_t ownValue(const Symbol& s, Attribute a, double* value, std::int32_t* status) {
  unsigned char buf[4] = {};
  attr::PathOutcome outcome;
  const char* name = s.fields().own[a];
  if (attr::readField(s.key, name, s.isym, buf, kReal[a] ? 4 : 2, outcome, status) != 0)
    return attr::reportRead(status, outcome, name);
  *value = kReal[a] ? static_cast<double>(get<float>(buf, 0)) : get<std::int16_t>(buf, 0);
  return 0;
}

// The element of the five type-indexed parameters that a type reads.
std::int32_t typeIndex(std::int32_t type) { return type == kTypeLikeThree ? 3 : type; }

std::int32_t readSymbol(Symbol& s, std::int32_t* ownty, std::int32_t* typsym,
                        double (&out)[kAttributeCount], std::int32_t* status) {
  resetFieldPath();
  *status = 0;
  *ownty = 2;
  if (describe(s, status) != 0) return 1;

  std::uint8_t geometry = 0, graphics = 0;
  if (s.numbered) {
    if (locatedByte(s, "LGESYM", s.isym, &geometry, status) != 0) return 1;
  } else {
    std::uint8_t flags = 0;
    if (locatedByte(s, "LFLINT", 1, &flags, status) != 0) return 1;
    geometry = flags & 15;
    graphics = (flags >> 4) & 7;
  }

  auto attribute = [&](Attribute a, std::uint8_t bits, std::int32_t index) {
    return ((bits >> kBitOf[a]) & 1) != 0 ? ownValue(s, a, &out[a], status)
                                           : standardValue(s, a, index, true, &out[a], status);
  };

  if (attribute(kTy, geometry, s.idx) != 0) return 1;
  if ((geometry >> kBitOf[kTy]) & 1) *ownty = 1;
  const std::int32_t type = static_cast<std::int32_t>(out[kTy]);
  // A symbol without type reads its other attributes at type 1.
  const std::int32_t at = typeIndex(type == 0 ? 1 : type);
  if (attribute(kEc, geometry, s.idx) != 0 || attribute(kAn, geometry, at) != 0 ||
      attribute(kLo, geometry, at) != 0)
    return 1;
  if (s.numbered && locatedByte(s, "LGRSYM", s.isym, &graphics, status) != 0) return 1;
  if (attribute(kEp, graphics, at) != 0 || attribute(kCo, graphics, at) != 0 ||
      attribute(kTe, graphics, at) != 0)
    return 1;
  *typsym = type;
  return 0;
}

// The header standard number is 0 while the writer runs, so that the
// intersection symbol's standard is read from the standards table; it is set
// back on every exit.
class HeaderStandardZero {
 public:
  HeaderStandardZero() {
    std::int32_t three = 3, two = 2, key = 0, status = 0;
    tcbico(&three, &effective_, &header_, &key, &status);
    std::int32_t zero = 0;
    tcbico(&two, &effective_, &zero, &key, &status);
  }
  ~HeaderStandardZero() {
    std::int32_t two = 2, key = 0, status = 0;
    tcbico(&two, &effective_, &header_, &key, &status);
  }
  HeaderStandardZero(const HeaderStandardZero&) = delete;
  HeaderStandardZero& operator=(const HeaderStandardZero&) = delete;

 private:
  std::int32_t effective_ = 0;
  std::int32_t header_ = 0;
};

std::int32_t writeSymbol(Symbol& s, std::int32_t* typsym, const double (&given)[kAttributeCount],
                         std::int32_t* status) {
  resetFieldPath();
  *status = 0;
  const HeaderStandardZero zero;
  if (describe(s, status) != 0) return 1;

  const std::int32_t type = *typsym;
  if (type < 0 || type > kLastType)
    return reportFailure(status, kKeepStatus, "INVALID SYMBOL TYPE", kFamilyBlockStore,
                         kBadArgument, {errInt("TYPSYM", *typsym)});
  if (type == kTypeLikeThree) *typsym = 3;

  double standard[kAttributeCount] = {0.0, -1, -1, 0.0, 0.0, 0.0, 0};
  if (type != 0) {
    const std::int32_t at = typeIndex(type);
    for (Attribute a : {kEp, kCo, kTe, kLo, kAn})
      if (standardValue(s, a, at, false, &standard[a], status) != 0) return 1;
    if (standardValue(s, kEc, s.idx, false, &standard[kEc], status) != 0) return 1;
  }
  if (standardValue(s, kTy, s.idx, false, &standard[kTy], status) != 0) return 1;

  double value[kAttributeCount];
  for (int a = 0; a < kAttributeCount; ++a) value[a] = given[a];
  value[kTy] = type;
  std::uint8_t geometry = 0, graphics = 0;
  for (int a = 0; a < kAttributeCount; ++a) {
    const bool differs = kReal[a] ? std::fabs(value[a] - standard[a]) > attr::kRealTolerance
                                  : static_cast<std::int32_t>(value[a]) !=
                                        static_cast<std::int32_t>(standard[a]);
    if (!differs) continue;
    if (kInGeometry[a])
      geometry |= static_cast<std::uint8_t>(1u << kBitOf[a]);
    else
      graphics |= static_cast<std::uint8_t>(1u << kBitOf[a]);
  }

  std::int32_t result = 0;
  attr::PathOutcome outcome;
  auto write = [&](const char* name, const void* buf) {
    if (result == 0 && attr::writeField(s.key, name, s.isym, buf, outcome, status) != 0)
      result = attr::reportWrite(status, outcome, name);
  };
  if (s.numbered) {
    write("LGRSYM", &graphics);
    write("LGESYM", &geometry);
  } else {
    const std::uint8_t flags = static_cast<std::uint8_t>(geometry | graphics << 4 | 128);
    write("LFLINT", &flags);
  }
  for (int a = 0; a < kAttributeCount && result == 0; ++a) {
    const std::uint8_t bits = kInGeometry[a] ? geometry : graphics;
    if (((bits >> kBitOf[a]) & 1) == 0) continue;
    unsigned char buf[4] = {};
    if (kReal[a])
      put<float>(buf, 0, static_cast<float>(value[a]));
    else
      put<std::int16_t>(buf, 0, static_cast<std::int16_t>(value[a]));
    write(s.fields().own[a], buf);
  }

  // The writes may have moved every block but REPRBLOC.
  for (int entry = kLocatedHead; entry <= kLocatedModl; ++entry)
    if (entry != kLocatedRepr) forgetLocatedBlock(entry);
  return result;
}

}  // namespace
}  // namespace kor

extern "C" {

KOR_API std::int32_t tcbrgy(const std::int32_t* key, const std::int32_t* isym, std::int32_t* ownty,
                    std::int32_t* typsym, double* ep, std::int32_t* co, std::int32_t* te,
                    double* lo, double* an, double* ec, std::int32_t* status) KOR_ENTRY {
  kor::Symbol s;
  s.key = *key;
  s.isym = *isym;
  double v[kor::kAttributeCount] = {};
  if (kor::readSymbol(s, ownty, typsym, v, status) != 0) return 1;
  *ep = v[kor::kEp];
  *co = static_cast<std::int32_t>(v[kor::kCo]);
  *te = static_cast<std::int32_t>(v[kor::kTe]);
  *lo = v[kor::kLo];
  *an = v[kor::kAn];
  *ec = v[kor::kEc];
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcbmgy(const std::int32_t* key, const std::int32_t* isym, std::int32_t* typsym,
                    const double* ep, const std::int32_t* co, const std::int32_t* te,
                    const double* lo, const double* an, const double* ec, std::int32_t* status) KOR_ENTRY {
  kor::Symbol s;
  s.key = *key;
  s.isym = *isym;
  const double given[kor::kAttributeCount] = {*ep, static_cast<double>(*co), static_cast<double>(*te),
                                              *lo, *an, *ec, 0.0};
  return kor::writeSymbol(s, typsym, given, status);
} KOR_ENTRY_END

}  // extern "C"
