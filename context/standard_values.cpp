// Reading S-parameters of the current standard record by name: the look-up
// of a place in the dictionary, which the remembered places of
// standard_values.h stand for once it has been made.
#include "context/standard_values.h"

#include "blockstore/dictionaries.h"
#include "context/parameter_set.h"
#include "formats/block_model.h"
#include "formats/dictionary_rows.h"

namespace kor::ctx {

namespace detail {

StandardPlace gStandardPlaces[std::size_t{1} << kStandardPlaceSetBits][2];

bool findStandardPlace(std::string_view name, int occurrence, StandardPlace& place) {
  const DictionaryRows rows = sDictionaryFind(name);
  if (!rows || occurrence < 1 || occurrence > rows.count) return false;
  const int row = rows.first + occurrence - 1;
  const int offset = sDictionaryPosition[static_cast<std::size_t>(row - 1)] - kStandardPositionBias;
  const int type = sDictionaryType[static_cast<std::size_t>(row - 1)];
  const int width = vtype::width(type);
  if (offset < 0 || width <= 0 || offset + width > static_cast<int>(kStandardRecordBytes)) return false;
  place.offset = static_cast<std::uint16_t>(offset);
  place.type = static_cast<std::uint8_t>(type);
  // Only a six-character name is remembered (every name of the dictionary
  // is six characters long; a longer text with trailing blanks is looked up
  // each time).
  if (name.size() == 6 && occurrence <= 0xFFFF) {
    place.key = standardPlaceKey(name.data(), occurrence);
    StandardPlace* set = standardPlaceSet(place.key);
    set[1] = set[0];
    set[0] = place;
  }
  return true;
}

}  // namespace detail

double currentStandardLength(std::string_view name, int occurrence) {
  return currentStandardReal(name, occurrence) * parameterSet().inverseScale;
}

}  // namespace kor::ctx
