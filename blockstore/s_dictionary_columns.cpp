// The S dictionary's columns. The rows and the rule that lays out the
// standard record are in formats/s_dictionary.h, shared with the stand-in's
// standard library.
#include "blockstore/blockstore.h"
#include "formats/s_dictionary.h"
#include "blockstore/dictionaries.h"
#include "formats/dictionary_rows.h"

namespace kor {

using formats::kSDictionary;
using formats::SRow;

constexpr std::array<ParameterName, kSDictionaryRows> sDictionaryName = formats::kSDictionaryNames;
constexpr std::array<std::uint8_t, kSDictionaryRows> sDictionaryOccurrence =
    formats::kSDictionaryOccurrences;
constexpr std::array<std::uint16_t, kSDictionaryRows> sDictionaryPosition =
    dictionary_detail::column(kSDictionary, &SRow::position);
constexpr std::array<std::uint16_t, kSDictionaryRows> sDictionaryFlagPosition =
    dictionary_detail::column(kSDictionary, &SRow::flagPosition);
constexpr std::array<std::uint8_t, kSDictionaryRows> sDictionaryType =
    dictionary_detail::column(kSDictionary, &SRow::type);
constexpr std::array<std::uint8_t, kSDictionaryRows> sDictionaryConstraint =
    dictionary_detail::column(kSDictionary, &SRow::constraint);
constexpr std::array<std::uint8_t, kSDictionaryRows> sDictionaryLength =
    dictionary_detail::column(kSDictionary, &SRow::length);

constexpr std::array<SRecordPlace, kSDictionaryRows> sDictionaryRecordPlace = [] {
  std::array<SRecordPlace, kSDictionaryRows> places{};
  for (std::size_t r = 0; r < places.size(); ++r) {
    const int offset = static_cast<int>(sDictionaryPosition[r]) - kStandardPositionBias;
    const int type = sDictionaryType[r];
    const int width = vtype::width(type);
    if (offset < 0 || width <= 0 || offset + width > static_cast<int>(kStandardRecordBytes)) continue;
    places[r] = {static_cast<std::uint16_t>(offset), static_cast<std::uint8_t>(type)};
  }
  return places;
}();

int sFlagFamilySize(std::string_view name) { return formats::sFlagFamilySize(name); }

}  // namespace kor
