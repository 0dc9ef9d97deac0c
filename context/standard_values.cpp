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
bool locateRow(int first, int count, int occurrence, int* offset, int* type) {
  if (first < 1 || occurrence < 1 || occurrence > count) return false;
  const int row = first + occurrence - 1;
  *offset = sDictionaryPosition[static_cast<std::size_t>(row - 1)] - kStandardPositionBias;
  *type = sDictionaryType[static_cast<std::size_t>(row - 1)];
  const int width = vtype::width(*type);
  return *offset >= 0 && width > 0 &&
         *offset + width <= static_cast<int>(kor::ctx::kStandardRecordBytes);
}

bool locate(std::string_view name, int occurrence, int* offset, int* type) {
  const DictionaryRows rows = sDictionaryFind(name);
  return rows && locateRow(rows.first, rows.count, occurrence, offset, type);
}

std::int32_t integerOf(double v) {
  if (!(v >= -2147483648.0 && v <= 2147483647.0)) return 0;
  return static_cast<std::int32_t>(v);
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
  return integerOf(valueAt(parameterSet().body, offset, type));
}

double currentStandardReal(std::string_view name, int occurrence) {
  int offset = 0, type = 0;
  if (!locate(name, occurrence, &offset, &type)) return 0;
  return valueAt(parameterSet().body, offset, type);
}

double currentStandardLength(std::string_view name, int occurrence) {
  return currentStandardReal(name, occurrence) * parameterSet().inverseScale;
}

StandardName standardName(std::string_view name) {
  const DictionaryRows rows = sDictionaryFind(name);
  if (!rows) return {};
  return {rows.first, rows.count};
}

std::int32_t currentStandardInteger(const StandardName& name, int occurrence) {
  int offset = 0, type = 0;
  if (!locateRow(name.first, name.count, occurrence, &offset, &type)) return 0;
  return integerOf(valueAt(parameterSet().body, offset, type));
}

double currentStandardReal(const StandardName& name, int occurrence) {
  int offset = 0, type = 0;
  if (!locateRow(name.first, name.count, occurrence, &offset, &type)) return 0;
  return valueAt(parameterSet().body, offset, type);
}

double currentStandardLength(const StandardName& name, int occurrence) {
  return currentStandardReal(name, occurrence) * parameterSet().inverseScale;
}

StandardField standardField(std::string_view name, int occurrence) {
  StandardField f;
  if (!locate(name, occurrence, &f.offset, &f.type)) return {};
  return f;
}

std::int32_t currentStandardInteger(const StandardField& field) {
  if (field.offset < 0) return 0;
  return integerOf(valueAt(parameterSet().body, field.offset, field.type));
}

double currentStandardReal(const StandardField& field) {
  if (field.offset < 0) return 0;
  return valueAt(parameterSet().body, field.offset, field.type);
}

double currentStandardLength(const StandardField& field) {
  return currentStandardReal(field) * parameterSet().inverseScale;
}

}  // namespace kor::ctx
