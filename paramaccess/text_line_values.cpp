// tcbve1: one field of every text-line element of an annotation's TXCTBLOC
// in one call. Only some elements store the field (group counts for the
// group kinds, offsets with DECALA, frame numbers with a frame), so the
// stored values are spread over the elements in order.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "common/entry.h"
#include "common/bytes.h"
#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "paramaccess/located_read.h"
#include "paramaccess/paramaccess.h"
#include "paramaccess/field_dictionary.h"

namespace kor {
namespace {

using located::kByte;
using located::kReal;
using located::kShort;

constexpr std::int32_t kReadFailed = 152;
constexpr char kBlock[] = "TXCTBLOC";

std::int32_t readFailed(std::int32_t* status, const char* field) {
  char attribute[8];
  copyFixed(attribute, sizeof attribute, field);
  return reportFailure(status, kKeepStatus,
                       std::string("ERREUR TCTLRP SUR LE PARAMETRE") +
                           std::string(attribute, sizeof attribute),
                       kFamilyBlockStore, kReadFailed);
}

// The values delivered, kept until they are laid into the caller's buffer.
struct Delivery {
  std::vector<double> values;
  bool real = false;  // real64 values, else int32
};

// A field that an element stores only when its flag field says so: the
// flag read for all `n` elements, the stored values in element order, and
// 0 for an element that stores none.
template <class Stores>
std::int32_t readStoredByFlag(const char* flagName, std::int32_t flagType, const char* valueName,
                              std::int32_t valueType, std::int32_t n, Stores stores,
                              Delivery& out, std::int32_t* status) {
  std::vector<double> flags, stored;
  if (located::readValues(kBlock, flagName, flagType, n, flags) != 0)
    return readFailed(status, flagName);
  if (located::readValues(kBlock, valueName, valueType, n, stored) != 0)
    return readFailed(status, valueName);
  std::size_t next = 0;
  for (std::int32_t e = 0; e < n; ++e) {
    const bool present = static_cast<std::size_t>(e) < flags.size() && stores(flags[e]);
    out.values.push_back(present && next < stored.size() ? stored[next++] : 0.0);
  }
  return 0;
}

std::int32_t readAll(const std::string& name, std::int32_t n, Delivery& out,
                     std::int32_t* status) {
  if (name == "LREELM" || name == "LNBGRP") {
    std::vector<double> kinds, groups;
    if (located::readValues(kBlock, "LTYELM", kByte, n, kinds) != 0)
      return readFailed(status, "LTYELM");
    if (located::readValues(kBlock, "LNBGRP", kByte, n, groups) != 0)
      return readFailed(status, "LNBGRP");
    // An element stores a group count exactly when its kind is a group kind.
    std::size_t nextGroup = 0;
    auto groupOf = [&](double kind, bool& stored) -> double {
      stored = isTextLineGroupKind(static_cast<std::uint32_t>(kind));
      if (!stored) return 1;
      const double g = nextGroup < groups.size() ? groups[nextGroup] : 0;
      ++nextGroup;
      return g;
    };
    if (name == "LNBGRP") {
      for (double kind : kinds) {
        bool stored = false;
        out.values.push_back(groupOf(kind, stored));
      }
      return 0;
    }
    std::int64_t wanted = 0;
    std::vector<double> perElement;
    for (double kind : kinds) {
      bool stored = false;
      perElement.push_back(groupOf(kind, stored));
      wanted += static_cast<std::int64_t>(perElement.back());
    }
    if (wanted > INT32_MAX) wanted = INT32_MAX;
    std::vector<double> references;
    if (located::readValues(kBlock, "LREELM", kShort, static_cast<std::int32_t>(wanted),
                            references) != 0)
      return readFailed(status, "LREELM");
    std::size_t nextReference = 0;
    for (double count : perElement) {
      for (std::int64_t k = 0; k < static_cast<std::int64_t>(count); ++k) {
        if (nextReference >= references.size()) return 0;
        out.values.push_back(references[nextReference++]);
      }
    }
    return 0;
  }

  if (name == "LVADEY") {
    out.real = true;
    return readStoredByFlag("LNOREX", kShort, "LVADEY", kReal, n,
                            [](double shift) { return shift != 0; }, out, status);
  }
  return readStoredByFlag("LGRAPH", kByte, "LNOCAD", kShort, n,
                          [](double graphic) { return graphic >= 128; }, out, status);
}

std::int32_t textLineValues(std::int32_t element, const std::string& name, std::int32_t* nval,
                            void* buf, std::int32_t* status) {
  *status = 0;
  *nval = 0;
  std::int32_t calleeStatus = 0;
  if (locateBlockFor(kLocatedTxct, element, &calleeStatus) != 0)
    return reportFailure(status, kKeepStatus, "ERREUR TCTLOC SUR TXCTBLOC", kFamilyBlockStore,
                         kReadFailed);
  double records = 0;
  if (located::readOne(kBlock, "LNLTAB", kShort, records) != 0)
    return readFailed(status, "LNLTAB");
  const std::int32_t n = records > 0 ? static_cast<std::int32_t>(records) : 0;

  Delivery delivery;
  if (readAll(name, n, delivery, status) != 0) return 1;

  // The caller's buffer holds at most kTextLineValuesMax values.
  const std::size_t count =
      std::min<std::size_t>(delivery.values.size(), kTextLineValuesMax);
  for (std::size_t i = 0; i < count; ++i) {
    if (delivery.real)
      put<double>(buf, static_cast<std::ptrdiff_t>(i * 8), delivery.values[i]);
    else
      put<std::int32_t>(buf, static_cast<std::ptrdiff_t>(i * 4),
                        static_cast<std::int32_t>(delivery.values[i]));
  }
  *nval = static_cast<std::int32_t>(count);
  if (delivery.values.size() > count)
    return reportFailure(status, kKeepStatus, "NOMBRE DE VALEURS TROP GRAND", kFamilyBlockStore,
                         kReadFailed);
  return 0;
}

}  // namespace
}  // namespace kor

extern "C" KOR_API std::int32_t tcbve1(const std::int32_t* element, const char* name,
                               std::int32_t* nval, void* buf, std::int32_t* status,
                               std::size_t nameLength) KOR_ENTRY {
  return kor::textLineValues(*element, kor::located::nameOf(name, nameLength), nval, buf,
                             status);
} KOR_ENTRY_END
