// Writing one value of a block field by name, addressed by one index per
// dimension (tcbmue, and tcbmie without the override repack), and one
// sub-text with its graphic description (tcbmuk).
#include <cstring>
#include <string>
#include <string_view>

#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "paramaccess/field_writes.h"
#include "paramaccess/field_dictionary.h"
#include "formats/dictionary_rows.h"

namespace {

using namespace kor;
using namespace kor::fw;

constexpr std::int32_t kDimensions = 136;
constexpr std::int32_t kPathFailed = 152;

enum class Form { kRepacked, kPlain, kSubText };

std::int32_t valueWrite(Form form, const std::int32_t* element, const char* nameArg, std::size_t nameLength,
                        const std::int32_t* type, const std::int32_t* nbdim, const std::int32_t* idx,
                        const void* buf, const std::int32_t* graph, std::int32_t* status) {
  CacheEmptier emptier;
  resetFieldPath();
  *status = 0;
  int row = 0;
  if (lookupField(nameArg, nameLength, &row, status) != 0) return 1;
  std::string name(6, ' ');
  std::memcpy(name.data(), nameArg, nameLength < 6 ? nameLength : 6);
  const FieldRow& field = *fieldRow(row);
  const char* keyword = fieldPathOf(field).keyword;
  const std::string_view block(keyword, 8);
  const int width = callerWidth(*type);
  const std::size_t valueLength = static_cast<std::size_t>(width > 0 ? width : 1);

  if (form == Form::kSubText) {
    std::uint8_t kanji = 0;
    if (tcbpkj(graph, &kanji, status) != 0 || *status > 0)
      return reportDirect(status, "ERREUR TCBPKJ", kCalleeFailed);
    const std::int32_t noc[2] = {idx[0], 0};
    std::int32_t count = 0;
    if (tctmte(element, name.data(), type, noc, &row, &kanji, buf, &count, status, 6, valueLength) != 0 ||
        *status > 0)
      return reportDirect(status, "ERREUR TCTMTE SUR LIBTXT", kCalleeFailed);
    return 0;
  }

  OverrideRepack repack(Writer::kValue);
  if (form == Form::kRepacked && shapesOverride(name) && repack.begin(*element, status) != 0) return 1;

  if (block == "TXCTBLOC" || block == "TEXTBLOC" || block == "VALUBLOC" || block == "REPRBLOC") {
    // NOC(2) is read only for the names that take two indices; it is given
    // only when the caller gave two.
    const std::int32_t noc[2] = {idx[0], *nbdim >= 2 ? idx[1] : 0};
    std::int32_t count = 0, r = 1;
    const std::uint8_t kflags = 0;
    std::string_view message;
    if (block == "TXCTBLOC") {
      message = "ERREUR TCTMTX";
      r = tctmtx(element, name.data(), type, noc, &row, buf, &count, status);
    } else if (block == "TEXTBLOC") {
      message = "ERREUR TCTMTE";
      r = tctmte(element, name.data(), type, noc, &row, &kflags, buf, &count, status, 6, valueLength);
    } else if (block == "VALUBLOC") {
      message = "ERREUR TCTMTV";
      r = tctmtv(element, name.data(), type, noc, &row, buf, &count, status, 6, valueLength);
    } else {
      message = "ERREUR TCTMTR";
      r = tctmtr(element, name.data(), type, noc, &row, buf, &count, status, 6, valueLength);
    }
    if (r != 0 || *status > 0) return reportDirect(status, message, kCalleeFailed, {errText("PARAM", name)});
    return repack.finish(status);
  }

  const SuppliedLevels levels = suppliedLevels(fieldPathOf(field));
  const std::int32_t m = levels.m;
  if (m != 0 && m != *nbdim)
    return reportInArea(status, "NOMBRE DE DIMENSIONS DU PARAMETRE INCORRECT", kDimensions,
                        {errInt("NBDIM", *nbdim), errInt("NBDIMS", m), errText("PARAM", name)});
  FieldPathRecord& r = fieldPathRecord();
  for (int k = 0; k < m; ++k) {
    // Index 0 or below would address every occurrence of the level.
    const std::int32_t index = idx[m - 1 - k];
    if (index < 1 || index > 32767)
      return reportInArea(status, "INDICE DU PARAMETRE INCORRECT", kDimensions,
                          {errInt("NBDIM", k + 1), errInt("INDICE", index), errText("PARAM", name)});
    r.path[levels.level[k]] = static_cast<std::int16_t>(index);
  }
  unsigned char value[80];
  if (vtype::width(field.type) <= 0 || vtype::width(field.type) > static_cast<int>(sizeof value))
    return reportInArea(status, "TYPE DU PARAMETRE INCORRECT", 133,
                        {errInt("TYPE", *type), errInt("NBOCT", field.type), errText("PARAM", name)});
  if (convertValues(*type, field.type, buf, 1, value, name, true, status) != 0) return 1;
  std::int32_t resized = (field.switches & kFieldResize) != 0 ? 1 : 0;
  const std::int16_t stored = static_cast<std::int16_t>(field.type);
  const std::int32_t one = 1;
  std::int32_t s1 = 0, s2 = 0;
  if (tctmpe(element, keyword, r.nodes[0], r.path, name.data(), &stored, value, &one, &resized, &s1, &s2, 8, 8, 6) !=
      0)
    return reportInArea(status, "ERREUR TCTMPE", kPathFailed, {errInt("IERTB", s1), errInt("IER", s2)});
  return repack.finish(status);
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcbmue(const std::int32_t* element, const char* name, const std::int32_t* type,
                    const std::int32_t* nbdim, const std::int32_t* idx, const void* buf, std::int32_t* status,
                    std::size_t nameLength) KOR_ENTRY {
  return valueWrite(Form::kRepacked, element, name, nameLength, type, nbdim, idx, buf, nullptr, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcbmie(const std::int32_t* element, const char* name, const std::int32_t* type,
                    const std::int32_t* nbdim, const std::int32_t* idx, const void* buf, std::int32_t* status,
                    std::size_t nameLength) KOR_ENTRY {
  return valueWrite(Form::kPlain, element, name, nameLength, type, nbdim, idx, buf, nullptr, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcbmuk(const std::int32_t* element, const char* name, const std::int32_t* type,
                    const std::int32_t* nbdim, const std::int32_t* idx, const void* buf, const std::int32_t* graph,
                    std::int32_t* status, std::size_t nameLength) KOR_ENTRY {
  return valueWrite(Form::kSubText, element, name, nameLength, type, nbdim, idx, buf, graph, status);
} KOR_ENTRY_END

}  // extern "C"
