// Layout dictionary of HEADBLOC: a fixed part of 24 bytes, an extension of
// 24 bytes for annotation types above 7 or when LEXGRA is 1, then 8 bytes
// for type 11 (LTYBOX), or for type 8 (LNMCOO) with another 96 bytes of
// LAXCOO when the subtype is 1.
#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "blockstore/layout_columns.h"
#include "blockstore/layout_walk.h"

namespace kor::layout {
namespace {

// The fixed part, in the order the names are compared.
constexpr NamedOffset kFixedPart[] = {
    {"LNMSTD", 0},  {"LNUVER", 2},  {"LVERHE", 3},  {"LTYPLM", 4},  {"LTYSLM", 5},
    {"LMORLM", 6},  {"LFLAGM", 7},  {"LVMECA", 8},  {"LEXREP", 9},  {"LEXTEX", 10},
    {"LEXSYS", 11}, {"LDEMIC", 12}, {"LEADER", 13}, {"LMOSPH", 14}, {"LMODUA", 15},
    {"LFALCO", 16}, {"LECCRV", 17}, {"LVISUA", 18}, {"LMOCUL", 19}, {"LORIGI", 20},
    {"LEXGRA", 21}, {"LMOFUN", 22},
};

constexpr std::int64_t kTypeOffset = 4;
constexpr std::int64_t kSubtypeOffset = 5;
constexpr std::int64_t kExtensionFlagOffset = 21;

constexpr std::int64_t kFixedLength = 24;
constexpr std::int64_t kExtensionLength = 24;
constexpr std::int64_t kTypedPartLength = 8;
constexpr std::int64_t kAxisMatrixLength = 96;

constexpr std::int64_t kReferenceAngle = 24;   // LANREF
constexpr std::int64_t kReferencePoint = 32;   // LXYREF
constexpr std::int64_t kTypedPart = 48;        // LTYBOX or LNMCOO
constexpr std::int64_t kAxisMatrix = 56;       // LAXCOO

constexpr std::uint32_t kFrameType = 11;
constexpr std::uint32_t kTableType = 8;

Answer headLayout(std::int64_t block, std::int32_t mode, const Name& name) {
  const BlockReader head(block);
  std::uint32_t type = 0, subtype = 0, extensionFlag = 0;
  if (!head.u8(kTypeOffset, type) || !head.u8(kSubtypeOffset, subtype) ||
      !head.u8(kExtensionFlagOffset, extensionFlag))
    return Answer::refused();
  const bool extension = type > 7 || extensionFlag == 1;
  const bool matrix = type == kTableType && subtype == 1;

  if (mode <= 0) {
    std::int64_t length = kFixedLength;
    if (extension) length += kExtensionLength;
    if (type == kFrameType) length += kTypedPartLength;
    if (type == kTableType) length += kTypedPartLength + (matrix ? kAxisMatrixLength : 0);
    return Answer::length(length);
  }

  if (const NamedOffset* row = findName(kFixedPart, name)) return Answer::at(row->offset);
  if (name.is("LANREF")) return extension ? Answer::at(kReferenceAngle) : Answer::absent();
  if (name.is("LXYREF")) return extension ? Answer::at(kReferencePoint) : Answer::absent();
  if (name.is("LTYBOX")) return type == kFrameType ? Answer::at(kTypedPart) : Answer::absent();
  if (name.is("LNMCOO")) return type == kTableType ? Answer::at(kTypedPart) : Answer::absent();
  // With the axis matrix present every other name is placed on it.
  if (matrix) return Answer::at(kAxisMatrix);
  return Answer::absent();
}

}  // namespace

std::int32_t headFixedOffset(const char* name) {
  const NamedOffset* row = findName(kFixedPart, Name(name, kNameLength));
  return row != nullptr ? row->offset : -1;
}

}  // namespace kor::layout

extern "C" KOR_API std::int32_t tctdth(const std::int64_t* block, const std::int32_t* mode,
                               const char* name, std::int32_t* pos, std::int32_t* status,
                               std::size_t nameLength) KOR_ENTRY {
  using namespace kor::layout;
  *status = 0;
  return deliver(headLayout(*block, *mode, Name(name, nameLength)), pos);
} KOR_ENTRY_END
