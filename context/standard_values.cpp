// Reading S-parameters of the current standard record by name.
#include "context/standard_values.h"

#include <cmath>

#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "context/context.h"
#include "blockstore/dictionaries.h"
#include "context/parameter_set.h"
#include "formats/block_model.h"
#include "formats/dictionary_rows.h"

namespace kor::ctx {

namespace {

// Record byte and type code of the occurrence; false when there is none.
bool locate(std::string_view name, int occurrence, int* offset, int* type) {
  const DictionaryRows rows = sDictionaryFind(name);
  if (!rows || occurrence < 1 || occurrence > rows.count) return false;
  const int row = rows.first + occurrence - 1;
  *offset = sDictionaryPosition[static_cast<std::size_t>(row - 1)] - kStandardPositionBias;
  *type = sDictionaryType[static_cast<std::size_t>(row - 1)];
  const int width = vtype::width(*type);
  return *offset >= 0 && width > 0 &&
         *offset + width <= static_cast<int>(kor::ctx::kStandardRecordBytes);
}

double valueAt(const unsigned char* body, int offset, int type) {
  switch (type) {
    case vtype::kByte: return body[offset];
    case vtype::kInt16: return get<std::int16_t>(body, offset);
    case vtype::kInt32: return get<std::int32_t>(body, offset);
    case vtype::kReal32: return get<float>(body, offset);
    case vtype::kReal64: return get<double>(body, offset);
    default: return 0;
  }
}

}  // namespace

std::int32_t currentStandardInteger(std::string_view name, int occurrence) {
  int offset = 0, type = 0;
  if (!locate(name, occurrence, &offset, &type)) return 0;
  const double v = valueAt(parameterSet().body, offset, type);
  if (!(v >= -2147483648.0 && v <= 2147483647.0)) return 0;
  return static_cast<std::int32_t>(v);
}

double currentStandardReal(std::string_view name, int occurrence) {
  int offset = 0, type = 0;
  if (!locate(name, occurrence, &offset, &type)) return 0;
  return valueAt(parameterSet().body, offset, type);
}

double currentStandardLength(std::string_view name, int occurrence) {
  return currentStandardReal(name, occurrence) * parameterSet().inverseScale;
}

}  // namespace kor::ctx
