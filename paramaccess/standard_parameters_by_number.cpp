// One S-parameter as a given standard of the standards table defines it,
// whatever annotation is open: by the standard's number or by its name.
#include <cstring>
#include <string_view>

#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "context/context.h"
#include "paramaccess/paramaccess.h"
#include "context/parameter_set.h"
#include "context/standards_table.h"
#include "formats/block_model.h"
#include "formats/dictionary_rows.h"

using namespace kor;

namespace {

enum class Form { kNumber, kName, kElement };

// The routine's copy of the saved standard image, refreshed at every call.
unsigned char gImage[kStandardRecordBytes];

int widthOf(std::int32_t code) {
  switch (code) {
    case 1: case 2: case 4: case 5: case 8: return vtype::width(code);
    default: break;
  }
  return code >= 11 && code <= 26 ? code - 10 : 0;
}

std::int32_t noStandard(std::int32_t* status, std::int32_t number) {
  return reportFailure(status, kKeepStatus, "STANDARD INEXISTANT", kFamilyBlockStore, 2,
                       {errInt("NO.STD", number)});
}

std::int32_t readBody(Form form, const std::int32_t* number, const char* standard,
                      std::size_t standardLength, const char* name, std::size_t nameLength,
                      char* text8, std::size_t text8Length, const std::int32_t* element,
                      std::int32_t* type, std::int32_t* nb, void* value, std::int32_t* status) {
  *status = 0;
  if (form != Form::kElement) {
    copyFixed(text8, text8Length, "");
    *nb = 0;
  } else {
    *nb = 1;
  }

  const std::int32_t count = ctx::standardCount();
  std::int32_t k = 0;
  if (form == Form::kNumber) {
    k = *number;
    // Numbers below 1 name no standard.
    if (k < 1) return noStandard(status, k);
  } else {
    for (std::int32_t r = 1; r <= count && k == 0 && standardLength >= ctx::kStandardNameBytes;
         ++r) {
      const unsigned char* record = ctx::standardRecord(r);
      if (record != nullptr && std::memcmp(record, standard, ctx::kStandardNameBytes) == 0) k = r;
    }
    if (k == 0) return noStandard(status, 0);
  }

  const std::int32_t mode = form == Form::kElement ? 0 : 1;
  std::int32_t occ = form == Form::kElement ? *element : 0;
  std::int16_t storedType = 0;
  std::uint16_t positions[kSDictionaryMaxOccurrences] = {};
  std::uint16_t flag = 0;
  std::int32_t constraint = 0, row = 0, dictStatus = 0;
  if (tctdik(&mode, name, &occ, &storedType, positions, &flag, &constraint, &row, &dictStatus,
             nameLength) != 0 ||
      dictStatus != 0)
    return reportFailure(status, kKeepStatus, "ERREUR TCTDIC", kFamilyBlockStore, 151,
                         {errInt("IER", dictStatus),
                          errText("PARAM", std::string_view(name, nameLength))});
  *type = storedType;
  const std::int32_t elements = form == Form::kElement ? 1 : occ;
  if (form != Form::kElement) *nb = elements;

  std::int32_t effective = 0, header = 0, key[8] = {}, own = 0;
  const std::int32_t numbers = 3, fetch = 4;
  tcbico(&numbers, &effective, &header, key, &own);
  const bool imageSaved = tcbic2(&fetch, gImage, &own) == 0;

  const unsigned char* source = nullptr;
  if (k == header) {
    // The standard of the parameter set is read from the saved image only.
    if (!imageSaved)
      return reportFailure(status, kKeepStatus, "ERREUR TCBIC2", kFamilyBlockStore, kCalleeFailed,
                           {errInt("IER", own), errInt("NO.STD", k)});
    source = gImage;
  } else {
    if (k > count) return noStandard(status, k);
    source = ctx::standardRecord(k);
    if (source == nullptr) return noStandard(status, k);
  }

  const int w = widthOf(storedType);
  auto* out = static_cast<unsigned char*>(value);
  for (std::int32_t i = 0; i < elements; ++i) {
    const int at = positions[i] - kStandardPositionBias;
    if (at < 0 || at + w > kStandardRecordBytes)
      return reportFailure(status, kKeepStatus, "ERREUR TCTDIC", kFamilyBlockStore, 151,
                           {errText("PARAM", std::string_view(name, nameLength))});
    std::memcpy(out + static_cast<std::size_t>(i) * w, source + at, static_cast<std::size_t>(w));
  }
  return 0;
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcbrns(const std::int32_t* number, const char* name, char* text8,
                    std::int32_t* type, std::int32_t* nb, void* value, std::int32_t* status,
                    std::size_t nameLength, std::size_t text8Length) KOR_ENTRY {
  return readBody(Form::kNumber, number, nullptr, 0, name, nameLength, text8, text8Length,
                  nullptr, type, nb, value, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcbrps(const char* standard, const char* name, char* text8, std::int32_t* type,
                    std::int32_t* nb, void* value, std::int32_t* status,
                    std::size_t standardLength, std::size_t nameLength, std::size_t text8Length) KOR_ENTRY {
  return readBody(Form::kName, nullptr, standard, standardLength, name, nameLength, text8,
                  text8Length, nullptr, type, nb, value, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcbris(const char* standard, const char* name, char* text8,
                    const std::int32_t* element, std::int32_t* type, std::int32_t* nb,
                    void* value, std::int32_t* status, std::size_t standardLength,
                    std::size_t nameLength, std::size_t text8Length) KOR_ENTRY {
  return readBody(Form::kElement, nullptr, standard, standardLength, name, nameLength, text8,
                  text8Length, element, type, nb, value, status);
} KOR_ENTRY_END

}  // extern "C"
