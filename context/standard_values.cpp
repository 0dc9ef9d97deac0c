// Reading S-parameters of the current standard record by name.
//
// The places of a name's occurrences follow from the constant S dictionary
// alone, so a place once found stays right for the life of the process. The
// drawing routines read the same few names many times per drawing: a small
// table keyed by the name's six characters and the occurrence remembers the
// places found, so that a name read again costs one probe of it.
#include "context/standard_values.h"

#include <cmath>
#include <cstring>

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

// The six characters of a name as one word (the dictionary's names are six
// characters long, so only a text of that length is remembered).
std::uint64_t nameWord(const char* text) {
  std::uint32_t low;
  std::uint16_t high;
  std::memcpy(&low, text, sizeof low);
  std::memcpy(&high, text + 4, sizeof high);
  return low | static_cast<std::uint64_t>(high) << 32;
}

// One remembered place: the name's six characters with the occurrence in
// the upper 16 bits (0: an empty slot, occurrences counting from 1), the
// record byte and type code. Two slots per set of the hash of the key; a
// new key goes into the first and moves the first to the second.
struct Place {
  std::uint64_t key = 0;
  std::uint16_t offset = 0;
  std::uint8_t type = 0;
};
constexpr int kSetBits = 8;
Place gPlaces[std::size_t{1} << kSetBits][2];

// `locate` through the remembered places.
inline bool place(std::string_view name, int occurrence, int* offset, int* type) {
  if (name.size() != 6 || occurrence < 1 || occurrence > 0xFFFF) return locate(name, occurrence, offset, type);
  const std::uint64_t key = nameWord(name.data()) | static_cast<std::uint64_t>(occurrence) << 48;
  Place* set = gPlaces[(key * 0x9E3779B97F4A7C15ull) >> (64 - kSetBits)];
  for (int way = 0; way < 2; ++way)
    if (set[way].key == key) {
      *offset = set[way].offset;
      *type = set[way].type;
      return true;
    }
  if (!locate(name, occurrence, offset, type)) return false;
  set[1] = set[0];
  set[0] = {key, static_cast<std::uint16_t>(*offset), static_cast<std::uint8_t>(*type)};
  return true;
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
  if (!place(name, occurrence, &offset, &type)) return 0;
  const unsigned char* body = parameterSet().body;
  switch (type) {
    case vtype::kByte: return body[offset];
    case vtype::kInt16: return get<std::int16_t>(body, offset);
    case vtype::kInt32: return get<std::int32_t>(body, offset);
    default: break;
  }
  const double v = valueAt(body, offset, type);
  if (!(v >= -2147483648.0 && v <= 2147483647.0)) return 0;
  return static_cast<std::int32_t>(v);
}

double currentStandardReal(std::string_view name, int occurrence) {
  int offset = 0, type = 0;
  if (!place(name, occurrence, &offset, &type)) return 0;
  return valueAt(parameterSet().body, offset, type);
}

double currentStandardLength(std::string_view name, int occurrence) {
  return currentStandardReal(name, occurrence) * parameterSet().inverseScale;
}

}  // namespace kor::ctx
