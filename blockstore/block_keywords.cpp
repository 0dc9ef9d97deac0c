// The block keywords and the data codes under which the host model keeps
// each block of an annotation element and of the current-state element.
#include <cstring>

#include "blockstore/blockstore.h"
#include "common/fixed_text.h"
#include "host/syrcom.h"

namespace kor {

extern constexpr BlockKeyword kBlockKeywords[8] = {
    {"HEADBLOC", 160},  //
    {"OVERBLOC", 161},  //
    {"REPRBLOC", 162},  //
    {"GRPHBLOC", 163},  //
    {"VALUBLOC", 164},  //
    {"TEXTBLOC", 165},  //
    {"TXCTBLOC", 166},  //
    {"MODLBLOC", 167},  //
};

extern constexpr BlockKeyword kToleranceBlockKeywords[9] = {
    {"HEADBLOC", 160},  //
    {"OVERBLOC", 161},  //
    {"REPRBLOC", 162},  //
    {"GRPHBLOC", 163},  //
    {"VALUBLOC", 164},  //
    {"TOLRBLOC", 164},  // tolerances share the item of the values
    {"TEXTBLOC", 165},  //
    {"TXCTBLOC", 166},  //
    {"MODLBLOC", 167},  //
};

extern constexpr BlockKeyword kOffsetKeywords[11] = {
    {"HEADBLOC", 160},  //
    {"OVERBLOC", 161},  //
    {"REPRBLOC", 162},  //
    {"GRPHBLOC", 163},  //
    {"VALUBLOC", 164},  //
    {"TEXTBLOC", 165},  //
    {"TXCTBLOC", 166},  //
    {"MODLBLOC", 167},  //
    {"CURSTATE", 168},  // current-state record
    {"STANDARD", 169},  // image of the current standard record
    {"CURSTAND", 169},  //
};

std::int32_t dataCodeIn(const BlockKeyword* list, int count, const char* keyword,
                        std::size_t keywordLength) {
  for (int k = 0; k < count; ++k)
    if (equalsPadded(keyword, keywordLength, list[k].keyword)) return list[k].code;
  return 0;
}

std::int64_t baseIndexOfAddress(std::int32_t address) {
  return syrcom::baseW() + static_cast<std::int64_t>(address) - 1;
}

}  // namespace kor
