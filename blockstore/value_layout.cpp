// Layout dictionary of VALUBLOC and its tolerance records: an 8-byte
// header, the value records (VALUNUMR) of 32 bytes, 40 with the VALUSLSP
// part when LZKAKE is 1, then the 16-byte tolerance records (TOLRVALU).
#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "blockstore/layout_walk.h"

namespace kor::layout {
namespace {

constexpr NamedOffset kValueRecord[] = {
    {"LVALUE", 0},  {"LVAPRE", 8},  {"LECFOR", 16}, {"LNMFOR", 20}, {"LFOGRA", 22},
    {"LTPVAL", 24}, {"LPRCFA", 25}, {"LNUFAC", 26}, {"LZKAKE", 27}, {"LNVREL", 28},
};
constexpr NamedOffset kToleranceHead[] = {
    {"LNMDTL", 0}, {"LNMVAL", 2}, {"LTPTOL", 4},
};
constexpr std::int64_t kToleranceValue = 8;  // LTOLER, LTOLAL and any other name

constexpr std::int64_t kHeaderLength = 8;
constexpr std::int64_t kValueCountOffset = 2;      // LNBVAL
constexpr std::int64_t kToleranceCountOffset = 4;  // LNBTOL
constexpr std::int64_t kSpacingFlagOffset = 27;    // LZKAKE
constexpr std::int64_t kSpacingPart = 32;          // VALUSLSP
constexpr std::int64_t kValueLength = 32;
constexpr std::int64_t kSpacedValueLength = 40;
constexpr std::int64_t kToleranceLength = 16;

bool isToleranceName(const Name& name) {
  return name.is("LNMDTL") || name.is("LNMVAL") || name.is("LTPTOL") || name.startsWith("LTO");
}

bool skipValues(const BlockReader& valu, std::int64_t count, std::int64_t& r) {
  r = kHeaderLength;
  for (std::int64_t k = 0; k < count; ++k) {
    std::uint32_t spacing = 0;
    if (!valu.u8(r + kSpacingFlagOffset, spacing)) return false;
    r += spacing == 1 ? kSpacedValueLength : kValueLength;
  }
  return true;
}

Answer toleranceName(std::int64_t r, const Name& name) {
  if (const NamedOffset* row = findName(kToleranceHead, name)) return Answer::at(r + row->offset);
  return Answer::at(r + kToleranceValue);
}

Answer valueLayout(std::int64_t block, std::int32_t mode, const Name& name) {
  const BlockReader valu(block);
  std::int32_t values = 0, tolerances = 0;
  if (!valu.i16(kValueCountOffset, values) || !valu.i16(kToleranceCountOffset, tolerances) ||
      values < 0 || tolerances < 0)
    return Answer::refused();

  if (mode <= 0) {
    std::int64_t end = 0;
    if (!skipValues(valu, values, end)) return Answer::refused();
    end += kToleranceLength * tolerances;
    // A negative MODE places every name in a tolerance record after the last.
    return mode == 0 ? Answer::length(end) : toleranceName(end, name);
  }

  if (isToleranceName(name)) {
    if (mode > tolerances) return Answer::absent();
    std::int64_t r = 0;
    if (!skipValues(valu, values, r)) return Answer::refused();
    return toleranceName(r + kToleranceLength * (mode - 1), name);
  }

  if (mode > values) return Answer::absent();
  std::int64_t r = 0;
  std::uint32_t spacing = 0;
  if (!skipValues(valu, mode - 1, r) || !valu.u8(r + kSpacingFlagOffset, spacing))
    return Answer::refused();
  if (const NamedOffset* row = findName(kValueRecord, name)) return Answer::at(r + row->offset);
  if (name.is("LZSLAV") || name.is("LZSPAV")) {
    if (spacing != 1) return Answer::refused();
    return Answer::at(r + kSpacingPart + (name.is("LZSPAV") ? 4 : 0));
  }
  return Answer::offset(r);
}

}  // namespace
}  // namespace kor::layout

extern "C" KOR_API std::int32_t tctdtv(const std::int64_t* block, const std::int32_t* mode,
                               const char* name, std::int32_t* pos, std::int32_t* status,
                               std::size_t nameLength) KOR_ENTRY {
  using namespace kor::layout;
  *status = 0;
  return deliver(valueLayout(*block, *mode, Name(name, nameLength)), pos);
} KOR_ENTRY_END
