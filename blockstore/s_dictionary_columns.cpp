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

int sFlagFamilySize(std::string_view name) { return formats::sFlagFamilySize(name); }

}  // namespace kor
