// Terminator symbols of a text element, a dimension or a dimension system:
// their type (tcgmse with tcglas), or their type, colour, thickness and
// scale (tcgmss with tcglsy2 and tcglas2).
//
// The symbol argument is the symbol's index for a text, its position code
// (LPOPOS) for a dimension, and for the head of a system of type 1 the
// whole system (every member's symbol at its side's LSYNO3 code) or of
// type 3 a line number P (the side-1 members P and P + 1 in line order, at
// their codes 2 and 1). A symbol's family selects the current-set set
// SSLOGs / SSYANs / SSYLOs: families 1, 2, 3, 4 take the sets 1, 6, 5, 3.
//
// Every symbol a change reaches is located before the first write, and
// the writes run under the restore guard, each system member handed to it
// before its first write: a failed change leaves every element as it was.
#include <cstdint>
#include <string>

#include "common/common.h"
#include "common/entry.h"
#include "common/failure_report.h"
#include "common/work_area.h"
#include "element/create/element_field_reads.h"
#include "element/create/failure_chain.h"
#include "element/create/restore_guard.h"
#include "element/properties/element_properties.h"
#include "label/label.h"
#include "paramaccess/paramaccess.h"

namespace {

using kor::element::calleeFailed;
using kor::element::failAt;
using kor::element::readElementIntegers;
using kor::element::RestoreGuard;

constexpr std::int32_t kCalleeChain[] = {131};
constexpr std::int32_t kArgumentChain[] = {1};
constexpr std::int32_t kAreaChain[] = {125};

constexpr std::int32_t kInteger = 4;
constexpr std::int32_t kReal = 8;
constexpr std::int32_t kCurrentSet = 2;  // the current set held in memory
constexpr std::int32_t kTypes = 13;

// Current-set set of each symbol family 1..4.
constexpr std::int32_t kSetOfFamily[] = {1, 6, 5, 3};

enum class Action { kFlags, kSetType, kSetAll, kRead };

constexpr std::int32_t kText = 1, kDimension = 2;
constexpr std::int32_t kSimpleSystem = 1, kChainedSystem = 3;
constexpr int kFixedMembers = 15;
constexpr int kFixedSymbols = 32;

// One symbol a change reaches: its element and its index there.
struct Target {
  std::int32_t element = 0;
  std::int32_t symbol = 0;
};

// What the entry hands in and out besides element and symbol.
struct Request {
  Action action = Action::kFlags;
  std::int32_t type = 0;
  std::int32_t colour = 0;
  double thickness = 0, scale = 0;
  std::int32_t* allowed = nullptr;  // tcgmse
  std::int32_t* flags = nullptr;    // tcglas, tcglas2
  std::int32_t* colourOut = nullptr;
  double* thicknessOut = nullptr;
  double* scaleOut = nullptr;
};

std::int32_t calleeFailure(std::int32_t* status) { return failAt(status, kCalleeChain, 0); }
std::int32_t refuse(std::int32_t* status, const char* message, std::int32_t value = 0,
                    bool withValue = false) {
  if (!withValue) return failAt(status, kArgumentChain, 0, message);
  return failAt(status, kArgumentChain, 0, message, {kor::errInt(" VAL02", value)});
}

// INDEX := the first symbol of ELEMENT whose position code is CODE (0 when
// none). False when a field could not be read.
bool symbolAt(std::int32_t element, std::int32_t code, std::int32_t* index, std::int32_t* status) {
  *index = 0;
  std::int32_t count = 0;
  if (!kor::element::readElementInteger(&element, "LNBRSY", &count, status)) return false;
  if (count <= 0) return true;
  static std::int32_t fixed[kFixedSymbols];
  kor::WorkArea codes(fixed, kFixedSymbols, kor::WorkArea::kWords32);
  if (!codes.reserve(count)) return false;
  std::int32_t* positions = codes.as<std::int32_t>();
  if (!readElementIntegers(&element, "LPOPOS", count, positions, status)) return false;
  for (std::int32_t j = 0; j < count; ++j) {
    if (positions[j] == code) {
      *index = j + 1;
      return true;
    }
  }
  return true;
}

// The current-set value NAME(TYPE) of set S, one occurrence.
bool setValue(const char* stem, std::int32_t set, std::int32_t type, std::int32_t kind, void* value,
              std::int32_t* status) {
  const std::string name = stem + std::to_string(set);
  const std::int32_t one = 1;
  std::int32_t answer = 0;
  return !calleeFailed(tcbruu(&kCurrentSet, name.c_str(), &kind, &one, &type, value, &answer, status,
                              name.size()),
                       status);
}

std::int32_t symbols(const std::int32_t* element, std::int32_t symbol, Request& request,
                     std::int32_t* status) {
  *status = 0;
  const Action action = request.action;
  // Only types 0..13 (0..14 for tcgmss, 14 drawn as type 3) have current-set values.
  if ((action == Action::kSetType && (request.type < 0 || request.type > kTypes)) ||
      (action == Action::kSetAll && (request.type < 0 || request.type > kTypes + 1)))
    return refuse(status, "TYPE DE SYMBOLE HORS LIMITES", request.type, true);

  std::int32_t elementClass = 0;
  std::uint8_t textFlag = 0;
  if (calleeFailed(tcztyp(element, &elementClass, &textFlag, status), status))
    return calleeFailure(status);

  // Locate the symbol and its family.
  std::int32_t position = symbol, family = 0, systemType = 0;
  if (elementClass == kText || elementClass == kDimension) {
    if (elementClass == kDimension) {
      if (!symbolAt(*element, symbol, &position, status)) return calleeFailure(status);
      if (position == 0) return refuse(status, "SYMBOLE NON TROUVE");
    }
    if (!kor::element::readItemField(element, "LFASYM", kInteger, 1, &position, &family, status))
      return calleeFailure(status);
  } else {
    if (!kor::element::readElementInteger(element, "LTYSYS", &systemType, status))
      return calleeFailure(status);
    if (systemType != kSimpleSystem && systemType != kChainedSystem)
      return refuse(status, "SYSTEME EMPILE");
    family = systemType == kSimpleSystem ? 4 : 2;
  }
  // The notes' terminators (families 6 to 10) have no set here.
  if (family < 1 || family > 4) return refuse(status, "FAMILLE DE SYMBOLE HORS LIMITES", family, true);
  const std::int32_t set = kSetOfFamily[family - 1];

  if (action == Action::kFlags) {
    const std::string name = "SSLOG" + std::to_string(set);
    std::int32_t declared = 0, kind = 0;
    if (calleeFailed(tcbrtu(&kCurrentSet, name.c_str(), &kInteger, &kTypes, request.flags,
                            &declared, &kind, status, name.size()),
                     status))
      return calleeFailure(status);
    return 0;
  }

  // The new type's angle and length.
  double angle = 0, length = 0;
  if (action == Action::kSetType) {
    if (request.type == 0) {
      *request.allowed = 2;
    } else {
      std::int32_t allowed = 0;
      if (!setValue("SSLOG", set, request.type, kInteger, &allowed, status))
        return calleeFailure(status);
      *request.allowed = allowed;
      if (allowed != 2) return 0;
    }
  }
  if ((action == Action::kSetType || action == Action::kSetAll) && request.type != 0) {
    const std::int32_t t = request.type == kTypes + 1 ? 3 : request.type;
    // The standard record keeps set 6's angles as 16-bit integers.
    std::int32_t whole = 0;
    const bool angleRead = set == 6 ? setValue("SSYAN", set, t, kInteger, &whole, status)
                                    : setValue("SSYAN", set, t, kReal, &angle, status);
    if (!angleRead || !setValue("SSYLO", set, t, kReal, &length, status)) return calleeFailure(status);
    if (set == 6) angle = whole;
  }

  // Every symbol the call reaches, located before anything is written.
  static std::int32_t fixed[4 * kFixedMembers];
  kor::WorkArea table(fixed, 4 * kFixedMembers, kor::WorkArea::kWords32);
  Target single{*element, position};
  const Target* targets = &single;
  std::int32_t targetCount = 1;
  std::int32_t lineEntry = 0;  // S3: the head's member record of line P
  if (systemType != 0) {
    std::int32_t n = 0;
    if (!kor::element::readElementInteger(element, "LNCSYS", &n, status) || n < 0)
      return calleeFailure(status);
    // Members (n), the (element, symbol) targets (2n) and the sides (n).
    if (!table.reserve(4 * n))
      return failAt(status, kAreaChain, 0, "L ALLOCATION DYAMIQUE NON FAITE");
    std::int32_t* members = table.as<std::int32_t>();
    auto* pairs = reinterpret_cast<Target*>(members + n);
    if (systemType == kSimpleSystem) {
      std::int32_t codes[2] = {};
      std::int32_t* sides = members + 3 * n;
      if (n > 0 && (calleeFailed(tcbgme(element, members, status), status) ||
                    !readElementIntegers(element, "LSYNO2", n, sides, status) ||
                    !readElementIntegers(element, "LSYNO3", 2, codes, status)))
        return calleeFailure(status);
      for (std::int32_t m = 0; m < n; ++m)
        if (members[m] < 1) return calleeFailure(status);
      for (std::int32_t m = 0; m < n; ++m) {
        const std::int32_t side = sides[m];
        std::int32_t index = 0;
        if ((side == 1 || side == 2) && !symbolAt(members[m], codes[side - 1], &index, status))
          return calleeFailure(status);
        if (index == 0) return refuse(status, "SYMBOLE NON TROUVE");
        pairs[m] = Target{members[m], index};
      }
      targetCount = n;
    } else {
      const std::int32_t side = 1, listMode = 1;
      std::int32_t count = 0;
      if (calleeFailed(tcgint(element, &side, &position, &lineEntry, status), status) ||
          calleeFailed(tcglss(element, &side, &listMode, &count, members, status), status))
        return calleeFailure(status);
      // Line P and the one after it in line order.
      if (position < 1 || position + 1 > count) return refuse(status, "SYMBOLE SYSTEME");
      for (std::int32_t j = 0; j < 2; ++j) {
        std::int32_t index = 0;
        if (!symbolAt(members[position - 1 + j], 2 - j, &index, status)) return calleeFailure(status);
        if (index == 0) return refuse(status, "SYMBOLE SYSTEME");
        pairs[j] = Target{members[position - 1 + j], index};
      }
      targetCount = 2;
    }
    targets = pairs;
  }

  struct Attributes {
    std::int32_t own = 0, type = 0, colour = 0, lineType = 0;
    double thickness = 0, length = 0, angle = 0, scale = 0;
  };
  auto read = [&](const Target& t, Attributes& a) {
    return !calleeFailed(tcbrgy(&t.element, &t.symbol, &a.own, &a.type, &a.thickness, &a.colour,
                                &a.lineType, &a.length, &a.angle, &a.scale, status),
                         status);
  };

  if (action == Action::kRead) {
    Attributes a;
    for (std::int32_t k = 0; k < targetCount; ++k)
      if (!read(targets[k], a)) return calleeFailure(status);
    *request.colourOut = a.colour;
    *request.thicknessOut = a.thickness;
    *request.scaleOut = a.scale;
    return 0;
  }

  RestoreGuard guard(*element);
  if (systemType == kChainedSystem) {
    std::int32_t lexsym = 0;
    if (!kor::element::readItemField(element, "LEXSYM", kInteger, 1, &lineEntry, &lexsym, status))
      return calleeFailure(status);
    const std::int32_t one = 1;
    if (lexsym != 1 &&
        !kor::element::writeItemField(element, "LEXSYM", kInteger, 1, &lineEntry, &one, status))
      return calleeFailure(status);
  }
  for (std::int32_t k = 0; k < targetCount; ++k) {
    const Target& t = targets[k];
    Attributes a;
    if (!read(t, a)) return calleeFailure(status);
    if (action == Action::kSetAll) {
      a.colour = request.colour;
      a.thickness = request.thickness;
      a.scale = request.scale;
    }
    std::int32_t type = request.type;  // the writer may hand type 14 back as 3
    if (t.element != *element) RestoreGuard::keepAlso(t.element);
    if (calleeFailed(tcbmgy(&t.element, &t.symbol, &type, &a.thickness, &a.colour, &a.lineType,
                            &length, &angle, &a.scale, status),
                     status))
      return calleeFailure(status);
  }
  return guard.keep(0);
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcgmse(const std::int32_t* element, const std::int32_t* symbol,
                            const std::int32_t* type, std::int32_t* allowed,
                            std::int32_t* status) KOR_ENTRY {
  Request r;
  r.action = Action::kSetType;
  r.type = *type;
  r.allowed = allowed;
  return symbols(element, *symbol, r, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcglas(const std::int32_t* element, const std::int32_t* symbol,
                            std::int32_t* flags, std::int32_t* status) KOR_ENTRY {
  Request r;
  r.flags = flags;
  return symbols(element, *symbol, r, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcgmss(const std::int32_t* element, const std::int32_t* symbol,
                            const std::int32_t* type, const std::int32_t* colour,
                            const double* thickness, const double* scale, const void* /*unused*/,
                            std::int32_t* status) KOR_ENTRY {
  Request r;
  r.action = Action::kSetAll;
  r.type = *type;
  r.colour = *colour;
  r.thickness = *thickness;
  r.scale = *scale;
  return symbols(element, *symbol, r, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcglsy2(const std::int32_t* element, const std::int32_t* symbol,
                             std::int32_t* colour, double* thickness, double* scale,
                             std::int32_t* status) KOR_ENTRY {
  Request r;
  r.action = Action::kRead;
  r.colourOut = colour;
  r.thicknessOut = thickness;
  r.scaleOut = scale;
  return symbols(element, *symbol, r, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcglas2(const std::int32_t* element, const std::int32_t* symbol,
                             std::int32_t* flags, std::int32_t* status) KOR_ENTRY {
  Request r;
  r.flags = flags;
  return symbols(element, *symbol, r, status);
} KOR_ENTRY_END

}  // extern "C"
