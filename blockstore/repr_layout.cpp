// Layout dictionary of REPRBLOC: an 8-byte header, the geometric position
// records (REPRPGEO), then the logical position records (REPRPLOG) of kinds
// 1 (VALNUM), 2 (PROGNUM), 3 (CLASSTEX) and 4 (PROGNUM then CLASSTEX). Every
// record is a multiple of 8 bytes long.
#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "blockstore/layout_walk.h"

namespace kor::layout {
namespace {

constexpr std::int64_t kHeaderLength = 8;
constexpr std::int64_t kGeometricCountOffset = 1;  // LNBPOP
constexpr std::int64_t kLogicalCountOffset = 2;    // LNBPOL

// Geometric record: head, variant part at +8, then the LINFOS values.
constexpr NamedOffset kGeometricHead[] = {
    {"LTPELP", 0}, {"LTPPOP", 2}, {"LTPLIP", 3}, {"LNBINF", 4}, {"LNUPAG", 6},
};
// Names of the variant part placed whatever the variant.
constexpr NamedOffset kGeometricVariant[] = {
    {"LINSP2", 8}, {"LINSSP", 8}, {"LINSPA", 8}, {"LTPSGT", 8}, {"LNUMSE", 10}, {"LTPRAT", 12},
};
constexpr std::int64_t kVariantOffset = 8;
constexpr std::int64_t kVariantKindOffset = 2;   // LTPPOP
constexpr std::int64_t kInfoCountOffset = 4;     // LNBINF
constexpr std::int64_t kSelectNumber = 11;       // LNUMO1, variant 6 only
constexpr std::int64_t kNoteNumber = 9;          // LNUMO2, variant 7 only
constexpr std::uint32_t kSelectVariant = 6;
constexpr std::uint32_t kNoteVariant = 7;

// Length V of the variant part by LTPPOP.
std::int64_t variantLength(std::uint32_t variant) {
  switch (variant) {
    case 0: case 2: case 3: case 4: return 0;
    case 5: return 16;
    default: return 8;  // 1, 6, 7 and above
  }
}

// Logical record names placed at one offset whatever the record's kind.
constexpr NamedOffset kLogicalFixed[] = {
    {"LNTYPO", 0},  {"LNUPAL", 1},  {"LINDSP", 2},  {"LRELPN", 2},  {"LNUTPN", 3},
    {"LTYPEP", 4},  {"LNUMPO", 6},  {"LNUMOP", 7},  {"LCARAP", 8},  {"LNMPPN", 8},
    {"LNBIAP", 10}, {"LINFOA", 12}, {"LNBREA", 14}, {"LPTCOO", 16}, {"LFICPN", 24},
    {"LMEMPN", 32},
};
// Names of the text-class part, from the part's start (the record's start
// in kind 3, 40 bytes further in every other kind).
constexpr NamedOffset kTextClass[] = {
    {"LNUTXT", 2},  {"LTYELP", 4},  {"LINDTE", 6}, {"LNBIAT", 8},
    {"LVALPO", 10}, {"LTYSTX", 11}, {"LINFOT", 12},
};
constexpr std::int64_t kProgramPartLength = 40;
constexpr std::int64_t kAttributeCountOffset = 8;   // LNBIAT in the text-class part
constexpr std::int64_t kAttributeKindOffset = 11;   // LTYSTX in the text-class part
constexpr std::int64_t kTextClassHeadLength = 12;
constexpr std::int64_t kListKindOffset = 8;         // LCARAP
constexpr std::int64_t kAssocCountOffset = 10;      // LNBIAP
constexpr std::int64_t kPointCountOffset = 14;      // LNBREA

enum LogicalKind : std::uint32_t { kValue = 1, kProgram = 2, kTextClassKind = 3, kBoth = 4 };

// Length W of the attribute part by LTYSTX; false outside the format.
bool attributeLength(std::uint32_t kind, std::int64_t& w) {
  switch (kind) {
    case 1: w = 34; return true;
    case 2: case 3: case 5: w = 2; return true;
    case 4: case 6: case 7: w = 0; return true;
    default: return false;
  }
}

bool geometricLength(const BlockReader& repr, std::int64_t r, std::int64_t& length) {
  std::uint32_t variant = 0;
  std::int32_t infos = 0;
  if (!repr.u8(r + kVariantKindOffset, variant) || !repr.i16(r + kInfoCountOffset, infos) ||
      infos < 0)
    return false;
  length = roundUp(kVariantOffset + variantLength(variant) + 4 * infos, 8);
  return true;
}

// Length of the text-class part starting at `part`, rounded up to 8.
bool textClassLength(const BlockReader& repr, std::int64_t part, std::int64_t& length) {
  std::int32_t count = 0;
  std::uint32_t kind = 0;
  std::int64_t w = 0;
  if (!repr.i16(part + kAttributeCountOffset, count) ||
      !repr.u8(part + kAttributeKindOffset, kind) || count < 0 || !attributeLength(kind, w))
    return false;
  length = roundUp(kTextClassHeadLength + 4 * count + w, 8);
  return true;
}

// Length of the logical record at r; false for a kind or list kind that the
// format does not hold.
bool logicalLength(const BlockReader& repr, std::int64_t r, std::int64_t& length) {
  std::uint32_t kind = 0;
  if (!repr.u8(r, kind)) return false;
  switch (kind) {
    case kValue: {
      std::uint32_t list = 0;
      std::int32_t count = 0;
      if (!repr.u8(r + kListKindOffset, list)) return false;
      if (list == 1) {
        if (!repr.i16(r + kAssocCountOffset, count) || count < 0) return false;
        length = roundUp(12 + 4 * std::int64_t{count}, 8);
        return true;
      }
      if (list == 2) {
        if (!repr.i16(r + kPointCountOffset, count) || count < 0) return false;
        length = 16 + 8 * std::int64_t{count};
        return true;
      }
      return false;
    }
    case kProgram:
      length = kProgramPartLength;
      return true;
    case kTextClassKind:
      return textClassLength(repr, r, length);
    case kBoth: {
      std::int64_t part = 0;
      if (!textClassLength(repr, r + kProgramPartLength, part)) return false;
      length = kProgramPartLength + part;
      return true;
    }
    default:
      return false;
  }
}

bool skipGeometric(const BlockReader& repr, std::int64_t count, std::int64_t& r) {
  r = kHeaderLength;
  for (std::int64_t k = 0; k < count; ++k) {
    std::int64_t length = 0;
    if (!geometricLength(repr, r, length)) return false;
    r += length;
  }
  return true;
}

bool skipLogical(const BlockReader& repr, std::int64_t count, std::int64_t& r) {
  for (std::int64_t k = 0; k < count; ++k) {
    std::int64_t length = 0;
    if (!logicalLength(repr, r, length)) return false;
    r += length;
  }
  return true;
}

bool isGeometricName(const Name& name) {
  return name.is("LNBINF") || name.is("LNUPAG") || name.is("LNUMSE") || name.is("LNUMO1") ||
         name.is("LNUMO2") || name.is("LINFOS") || name.startsWith("LTP") ||
         name.startsWith("LINS");
}

Answer geometricName(const BlockReader& repr, std::int64_t r, const Name& name) {
  std::uint32_t variant = 0;
  if (!repr.u8(r + kVariantKindOffset, variant)) return Answer::refused();
  if (const NamedOffset* row = findName(kGeometricHead, name)) return Answer::at(r + row->offset);
  if (const NamedOffset* row = findName(kGeometricVariant, name))
    return Answer::at(r + row->offset);
  if (name.is("LNUMO1"))
    return variant == kSelectVariant ? Answer::at(r + kSelectNumber) : Answer::absent();
  if (name.is("LNUMO2"))
    return variant == kNoteVariant ? Answer::at(r + kNoteNumber) : Answer::absent();
  // LINFOS and any other name of the geometric class.
  return Answer::at(r + kVariantOffset + variantLength(variant));
}

// A name of the logical record starting at r, whose length is `length`
// (negative when the record lies beyond the block: only the names at fixed
// offsets can be placed then).
Answer logicalName(const BlockReader& repr, std::int64_t r, std::int64_t length,
                   const Name& name) {
  if (const NamedOffset* row = findName(kLogicalFixed, name)) return Answer::at(r + row->offset);
  if (length < 0) return Answer::absent();
  std::uint32_t kind = 0;
  if (!repr.u8(r, kind)) return Answer::refused();
  const std::int64_t part = r + (kind == kTextClassKind ? 0 : kProgramPartLength);
  if (const NamedOffset* row = findName(kTextClass, name)) return Answer::at(part + row->offset);
  // The attribute part follows the LINFOT list of the text-class part; its
  // count must lie inside this record.
  if (part + kAttributeCountOffset + 2 > r + length) return Answer::absent();
  std::int32_t count = 0;
  if (!repr.i16(part + kAttributeCountOffset, count) || count < 0) return Answer::refused();
  const std::int64_t a = part + kTextClassHeadLength + 4 * std::int64_t{count};
  if (name.is("LREPRG") || name.startsWith("LNMA")) return Answer::at(a);
  if (name.is("LFICPA")) return Answer::at(a + 2);
  if (name.is("LMEMPA")) return Answer::at(a + 10);
  return Answer::at(a + 18);  // LNMPPA and any other name
}

Answer reprLayout(std::int64_t block, std::int32_t mode, const Name& name) {
  const BlockReader repr(block);
  std::uint32_t geometric = 0, logical = 0;
  if (!repr.u8(kGeometricCountOffset, geometric) || !repr.u8(kLogicalCountOffset, logical))
    return Answer::refused();
  const bool geometricClass = isGeometricName(name);

  if (mode <= 0) {
    std::int64_t end = 0;
    if (!skipGeometric(repr, geometric, end) || !skipLogical(repr, logical, end))
      return Answer::refused();
    if (mode < 0 && !geometricClass) return logicalName(repr, end, -1, name);
    return Answer::length(end);
  }

  if (geometricClass) {
    if (mode > static_cast<std::int32_t>(geometric)) return Answer::absent();
    std::int64_t r = 0;
    if (!skipGeometric(repr, mode - 1, r)) return Answer::refused();
    return geometricName(repr, r, name);
  }

  if (mode > static_cast<std::int32_t>(logical)) return Answer::absent();
  std::int64_t r = 0;
  if (!skipGeometric(repr, geometric, r) || !skipLogical(repr, mode - 1, r))
    return Answer::refused();
  std::int64_t length = 0;
  if (findName(kLogicalFixed, name) == nullptr && !logicalLength(repr, r, length))
    return Answer::refused();
  return logicalName(repr, r, length, name);
}

}  // namespace
}  // namespace kor::layout

extern "C" KOR_API std::int32_t tctdtr(const std::int64_t* block, const std::int32_t* mode,
                               const char* name, std::int32_t* pos, std::int32_t* status,
                               std::size_t nameLength) KOR_ENTRY {
  using namespace kor::layout;
  *status = 0;
  return deliver(reprLayout(*block, *mode, Name(name, nameLength)), pos);
} KOR_ENTRY_END
