// The block model of an annotation element: the keywords and data codes of
// its blocks in the host model, the data codes of the current-state element's
// records, the sizes of the standard and current-state records, and the key
// under which the system's own annotation is kept. One declaration of each,
// shared by the library and the stand-in.
#pragma once

#include <cstdint>

namespace kor {

// Data codes of the blocks of an annotation element (160..167) and of the
// records of the current-state element (168, 169).
namespace block {
inline constexpr std::int32_t kHeadCode = 160;          // HEADBLOC
inline constexpr std::int32_t kOverCode = 161;          // OVERBLOC
inline constexpr std::int32_t kReprCode = 162;          // REPRBLOC
inline constexpr std::int32_t kGrphCode = 163;          // GRPHBLOC
inline constexpr std::int32_t kValuCode = 164;          // VALUBLOC (and TOLRBLOC)
inline constexpr std::int32_t kTextCode = 165;          // TEXTBLOC
inline constexpr std::int32_t kTxctCode = 166;          // TXCTBLOC
inline constexpr std::int32_t kModlCode = 167;          // MODLBLOC
inline constexpr std::int32_t kCurrentStateCode = 168;  // CURSTATE
inline constexpr std::int32_t kStandardCode = 169;      // STANDARD, CURSTAND
inline constexpr std::int32_t kFirstCode = kHeadCode;
inline constexpr int kAnnotationBlocks = 8;  // 160..167

// The key of the system's own annotation (the annotation parameter set that
// no element owns).
inline constexpr std::int32_t kSystemAnnotationKey = -99;

struct Keyword {
  const char* keyword;  // eight upper-case characters
  std::int32_t code;
};

// The blocks of an annotation element in data-code order.
inline constexpr Keyword kAnnotationKeywords[8] = {
    {"HEADBLOC", kHeadCode}, {"OVERBLOC", kOverCode}, {"REPRBLOC", kReprCode},
    {"GRPHBLOC", kGrphCode}, {"VALUBLOC", kValuCode}, {"TEXTBLOC", kTextCode},
    {"TXCTBLOC", kTxctCode}, {"MODLBLOC", kModlCode},
};
// The same with TOLRBLOC, the tolerances, which share the item of the values.
inline constexpr Keyword kToleranceKeywords[9] = {
    {"HEADBLOC", kHeadCode}, {"OVERBLOC", kOverCode}, {"REPRBLOC", kReprCode},
    {"GRPHBLOC", kGrphCode}, {"VALUBLOC", kValuCode}, {"TOLRBLOC", kValuCode},
    {"TEXTBLOC", kTextCode}, {"TXCTBLOC", kTxctCode}, {"MODLBLOC", kModlCode},
};
// Every keyword an offset may be asked for: the blocks and the records of the
// current-state element.
inline constexpr Keyword kOffsetKeywords[11] = {
    {"HEADBLOC", kHeadCode}, {"OVERBLOC", kOverCode}, {"REPRBLOC", kReprCode},
    {"GRPHBLOC", kGrphCode}, {"VALUBLOC", kValuCode}, {"TEXTBLOC", kTextCode},
    {"TXCTBLOC", kTxctCode}, {"MODLBLOC", kModlCode}, {"CURSTATE", kCurrentStateCode},
    {"STANDARD", kStandardCode}, {"CURSTAND", kStandardCode},
};
}  // namespace block

// Sizes of the standard record and of the current-state record.
inline constexpr int kStandardRecordBytes = 6256;
inline constexpr int kCurrentStateRecordBytes = 2384;

}  // namespace kor
