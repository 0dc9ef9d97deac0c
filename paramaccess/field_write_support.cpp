// Reports, value conversion, supplied levels and the cache emptying shared
// by the block-field writers.
#include <cstring>

#include "blockstore/blockstore.h"
#include "common/common.h"
#include "paramaccess/error_recording.h"
#include "paramaccess/field_writes.h"
#include "paramaccess/field_dictionary.h"
#include "formats/dictionary_rows.h"

namespace kor::fw {

namespace {
constexpr std::int32_t kTypeRefused = 133;
constexpr std::int32_t kNarrowingFailed = 97;

bool isText(std::int32_t t) { return t >= vtype::kTextFirst && t <= vtype::kTextLast; }

// The eighteen shaping fields, in their order.
constexpr std::string_view kShapingFields[] = {
    "LTYPLM", "LTYSLM", "LMORLM", "LVMECA", "LEXTEX", "LEXSYS", "LDEMIC", "LEADER", "LMOSPH",
    "LMODUA", "LFALCO", "LECCRV", "LMOCUL", "LMOFUN", "LEXGRA", "LTEXAS", "LNOCAD", "LGRAPH",
};
}  // namespace

std::int32_t reportInArea(std::int32_t* status, std::string_view message, std::int32_t number,
                          std::initializer_list<ErrorValue> values) {
  return reportFailure(status, kKeepStatus, message, kFamilyBlockStore, number, values);
}

std::int32_t reportDirect(std::int32_t* status, std::string_view message, std::int32_t number,
                          std::initializer_list<ErrorValue> values) {
  return recordFailure(status, number, message, values);
}

int callerWidth(std::int32_t type) {
  if (type < 0) return -type;
  if (type == vtype::kByte || type == vtype::kInt16 || type == vtype::kInt32 || type == vtype::kReal32 ||
      type == vtype::kReal64 || isText(type))
    return vtype::width(type);
  return 0;
}

std::int32_t convertValues(std::int32_t type, std::int32_t stored, const void* from, std::int32_t n,
                           void* to, std::string_view name, bool areaCotage, std::int32_t* status) {
  const std::size_t count = n > 0 ? static_cast<std::size_t>(n) : 0;
  const std::int32_t dir = -1;
  auto copy = [&](int width) {
    if (count > 0) std::memcpy(to, from, count * static_cast<std::size_t>(width));
    return 0;
  };
  auto narrow = [&](std::int32_t wa, std::int32_t wb, std::int32_t mode) -> std::int32_t {
    if (count == 0) return 0;
    std::int32_t s = 0;
    if (cotage(const_cast<void*>(from), &wa, &wa, to, &wb, &wb, &n, &mode, &dir, &s) != 0 || s != 0)
      return areaCotage ? reportInArea(status, "ERREUR COTAGE", kNarrowingFailed)
                        : reportDirect(status, "ERREUR COTAGE", kNarrowingFailed);
    return 0;
  };
  switch (stored) {
    case vtype::kByte:
      if (type == vtype::kByte) return copy(1);
      if (type == vtype::kInt32) {
        if (count > 0) cpi1i4(&dir, to, from, &n);
        return 0;
      }
      if (type == vtype::kInt16) return narrow(2, 1, 1);
      break;
    case vtype::kInt16:
      if (type == vtype::kInt16) return copy(2);
      if (type == vtype::kInt32) {
        if (count > 0) cpi2i4(&dir, to, from, &n);
        return 0;
      }
      break;
    case vtype::kReal32:
      if (type == vtype::kReal32) return copy(4);
      if (type == vtype::kReal64) return narrow(8, 4, 2);
      break;
    case vtype::kInt32:
    case vtype::kReal64:
      if (type == stored) return copy(vtype::width(stored));
      break;
    default:
      // A text is copied in its stored width, so the caller's values must
      // be texts of that width.
      if (isText(stored) && (isText(type) || type < 0) && callerWidth(type) == vtype::width(stored))
        return copy(vtype::width(stored));
      break;
  }
  return reportInArea(status, "TYPE DU PARAMETRE INCORRECT", kTypeRefused,
                      {errInt("TYPE", type), errInt("NBOCT", stored), errText("PARAM", name)});
}

SuppliedLevels suppliedLevels(const FieldPath& path) {
  SuppliedLevels s;
  for (int j = 0; j < path.levels && j < kFieldPathMaxLevels; ++j)
    if (path.level[j].index == 0) s.level[s.m++] = j + 1;
  return s;
}

bool shapesOverride(std::string_view name) {
  for (std::string_view f : kShapingFields)
    if (f == name) return true;
  return false;
}

CacheEmptier::~CacheEmptier() {
  for (int entry = 1; entry <= kLocatedBlockCount; ++entry) forgetLocatedBlock(entry);
}

}  // namespace kor::fw
