// Propagation of a current-state parameter into its dependent arrays. The
// arrays hold one value or one pair per annotation type; every dependent is
// written through the parameter engine with access mode 1.
//
// A written or companion value that no rule names (UMODTO 4, UMOLEA 1 with
// UPARTI 3, UMOBAS or USERMO outside their tables, UPARTI outside 1 and 2)
// leaves the dependent array as it is.
#include "userprog/current_propagation.h"

#include <cstring>

#include "common/bytes.h"
#include "context/context.h"
#include "userprog/parameter_dictionary.h"
#include "userprog/userprog.h"

namespace kor::userprog {
namespace {

enum Code : std::int32_t {
  kUNMEN1 = 114, kUJNMEN = 115, kUFTOLE = 161, kUJFTOL = 162, kUFRACO = 163, kUJFRAC = 164,
  kUFSOCO = 168, kUJFSOC = 169, kSTEXEP = 184, kSTEXCO = 185, kUGRPRG = 193, kIAFHAU = 194,
  kUMOBAS = 242, kUPARTI = 243, kUSERMO = 246, kUMOLEA = 248, kUJETYP = 249, kUJESOC = 250,
  kUNMDTE = 287, kUJNMDT = 288, kUMODTO2 = 289, kUMODTO = 290, kUJMODT = 291, kUTOLNU = 292,
  kUJTOLN = 293, kUTOLAL = 294, kUJTOLA = 295, kUSOULI = 304, kUSURLI = 305, kURATUR = 306,
  kSVALCO = 363, kSVALEP = 364, kUSLANT = 381, kUSPACE = 382,
};

// A dependent filled with one value: the written value itself (when 0) or
// FILL when the written value is WHEN (any value when WHEN is 0).
struct FillRule {
  std::int32_t written;
  std::int32_t dependent;
  std::int32_t times;
  std::int32_t when;
  std::int32_t fill;
};
constexpr FillRule kFillRules[] = {
    {kUFRACO, kUJFRAC, 7, 0, 0},
    {kUNMEN1, kUJNMEN, 7, 0, 0},
    {kUFSOCO, kUJFSOC, 7, 1, 1},
    {kUSOULI, kUJFSOC, 7, 2, 2},
    {kUSURLI, kUJFSOC, 7, 2, 4},
    {kURATUR, kUJFSOC, 7, 2, 3},
    {kUNMDTE, kUJNMDT, 14, 0, 0},
    {kSTEXEP, kSVALEP, 1, 0, 0},
    {kSTEXCO, kSVALCO, 1, 0, 0},
};

constexpr std::int32_t kAllTypes = 7;
constexpr std::int32_t kTextTypes = 12;
constexpr std::int32_t kMaxBytes = 14 * 8;

std::int32_t widthOf(std::int32_t code) { return occurrenceWidth(interfaceParameter(code)->type); }

// The first N occurrences of CODE written from BYTES.
std::int32_t writeAll(std::int32_t code, std::int32_t n, const void* bytes, std::int32_t* status) {
  std::int32_t list[14];
  for (std::int32_t k = 0; k < n; ++k) list[k] = k + 1;
  const std::int32_t mode = 1;
  return gybepu(nullptr, &mode, &code, &n, list, bytes, status);
}

// N copies of the WIDTH bytes at ONE.
std::int32_t writeRepeated(std::int32_t code, std::int32_t n, const void* one, std::int32_t width,
                           std::int32_t* status) {
  unsigned char bytes[kMaxBytes];
  for (std::int32_t k = 0; k < n; ++k) std::memcpy(bytes + k * width, one, static_cast<std::size_t>(width));
  return writeAll(code, n, bytes, status);
}

std::int32_t writeInts(std::int32_t code, std::int32_t n, std::int32_t v, std::int32_t* status) {
  return writeRepeated(code, n, &v, 4, status);
}

// Seven pairs: every pair FIRST, the third pair THIRD (each two occurrences
// of WIDTH bytes).
std::int32_t writePairs(std::int32_t code, const unsigned char* first, const unsigned char* third,
                        std::int32_t width, std::int32_t* status) {
  unsigned char bytes[kMaxBytes];
  const std::size_t pair = 2 * static_cast<std::size_t>(width);
  for (std::int32_t p = 0; p < kAllTypes; ++p) std::memcpy(bytes + p * pair, p == 2 ? third : first, pair);
  return writeAll(code, 2 * kAllTypes, bytes, status);
}

std::int32_t writeModePairs(std::int32_t a, std::int32_t b, std::int32_t* status) {
  const std::int32_t pair[2] = {a, b};
  const auto* bytes = reinterpret_cast<const unsigned char*>(pair);
  return writePairs(kUJMODT, bytes, bytes, 4, status);
}

// One occurrence of an integer parameter read; false when it cannot be read.
bool readInt(std::int32_t code, std::int32_t* value) {
  const std::int32_t mode = 1, one = 1;
  std::int32_t state = 0, status = 0;
  return gyblpu(nullptr, &mode, &code, &one, &one, value, &state, &status) == 0 && status == 0;
}

// UJETYP of a base mode and a selection mode; 0 when neither table holds it.
std::int32_t textType(std::int32_t base, std::int32_t selection) {
  switch (base) {
    case 1: return 8;
    case 3: return 6;
    case 4: return 7;
    case 2: return selection == 1 || selection == 3 ? 4 : selection == 2 ? 5 : 0;
    default: return 0;
  }
}

// The graphic's character height, slant and spacing.
std::int32_t graphicRule(std::int32_t graphic, std::int32_t* status) {
  const std::int32_t family = 3;
  char name[16];
  if (tcbunn(&family, &graphic, name, status, sizeof name) != 0) return 1;
  GraphicFields g;
  if (readGraphicFields(name, g, status) != 0) return 1;
  if (writeRepeated(kIAFHAU, 1, &g.height, 8, status) != 0) return 1;
  if (writeRepeated(kUSLANT, 1, &g.slant, 8, status) != 0) return 1;
  return writeRepeated(kUSPACE, 1, &g.spacing, 8, status);
}

}  // namespace

std::int32_t readGraphicFields(char* name, GraphicFields& g, std::int32_t* status) {
  double a2 = 0, a4 = 0, a8 = 0, a9 = 0;
  std::int32_t a7 = 0, a10 = 0;
  return tculsg(name, &a2, &g.height, &a4, &g.slant, &g.spacing, &a7, &a8, &a9, &a10, &g.slantFlag,
                &g.spacingFlag, status, 16);
}

std::int32_t propagateCurrent(std::int32_t code, const void* values, std::int32_t* status) {
  const auto* bytes = static_cast<const unsigned char*>(values);
  const std::int32_t v = widthOf(code) == 4 ? get<std::int32_t>(bytes, 0) : 0;
  for (const FillRule& r : kFillRules) {
    if (r.written != code) continue;
    if (r.when != 0 && v != r.when) return 0;
    if (r.when != 0) return writeInts(r.dependent, r.times, r.fill, status);
    return writeRepeated(r.dependent, r.times, bytes, widthOf(code), status);
  }
  std::int32_t companion = 0;
  switch (code) {
    case kUMODTO2:
      return writeModePairs(v, get<std::int32_t>(bytes, 4), status);
    case kUMODTO: {
      std::int32_t tolerance = 0;
      if (readInt(kUFTOLE, &tolerance) && tolerance == 1) return writeModePairs(1, 1, status);
      if (v == 1) return writeModePairs(2, 1, status);
      if (v == 2) return writeModePairs(2, 2, status);
      if (v == 3) return writeModePairs(1, 2, status);
      return 0;
    }
    case kUFTOLE:
      if (writeInts(kUJFTOL, kAllTypes, v, status) != 0) return 1;
      return v == 1 ? writeModePairs(1, 1, status) : writeModePairs(2, 1, status);
    case kUTOLNU:
      return writePairs(kUJTOLN, bytes, bytes + 16, 8, status);
    case kUTOLAL:
      return writePairs(kUJTOLA, bytes, bytes + 16, 8, status);
    case kUPARTI: {
      if (v == 2) return writeInts(kUJESOC, kTextTypes, 1, status);
      if (v != 1 || !readInt(kUMOLEA, &companion)) return 0;
      if (companion < 1 || companion > 3) return 0;
      return writeInts(kUJESOC, kTextTypes, companion == 1 ? 0 : companion, status);
    }
    case kUMOLEA: {
      if (v == 2 || v == 3) return writeInts(kUJESOC, kTextTypes, v, status);
      if (v != 1 || !readInt(kUPARTI, &companion)) return 0;
      if (companion < 1 || companion > 2) return 0;
      return writeInts(kUJESOC, kTextTypes, companion - 1, status);
    }
    case kUMOBAS:
    case kUSERMO: {
      const std::int32_t other = code == kUMOBAS ? kUSERMO : kUMOBAS;
      const bool needed = code == kUSERMO || v == 2;
      if (needed && !readInt(other, &companion)) return 0;
      const std::int32_t t = code == kUMOBAS ? textType(v, companion) : textType(companion, v);
      return t == 0 ? 0 : writeInts(kUJETYP, kTextTypes, t, status);
    }
    case kUGRPRG:
      return graphicRule(v, status);
    default:
      return 0;
  }
}

}  // namespace kor::userprog
