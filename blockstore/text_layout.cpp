// Layout dictionary of TEXTBLOC: a 16-byte header, the text records
// (TEXTCHNE) each 28 bytes and its characters rounded up to 4, plus the
// 8-byte TEXTSLSP part when LSENEC is above 10, then the 28-byte TXTMEM
// records.
#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "blockstore/layout_columns.h"
#include "blockstore/layout_walk.h"

#include <algorithm>

namespace kor::layout {
namespace {

constexpr NamedOffset kTextRecord[] = {
    {"LECCAR", 0},  {"LECLAR", 4},  {"LNCTXT", 8},  {"LDSCAR", 10}, {"LORTXT", 12},
    {"LTPTXT", 13}, {"LTPFMT", 14}, {"LSENEC", 15}, {"LNOFIC", 16}, {"LNTREL", 18},
    {"LNBCCC", 20}, {"LNUMC1", 22}, {"LNUMC2", 24}, {"LIBNCA", 26}, {"LIBTXT", 28},
};

constexpr NamedOffset kMemberRecord[] = {
    {"LFIMEM", 0},  {"LNAMEM", 8},  {"LLARMM", 16}, {"LDEBMM", 20},
    {"LFINMM", 22}, {"LCADMM", 24}, {"LCAFMM", 26},
};

constexpr std::int64_t kHeaderLength = 16;
constexpr std::int64_t kTextCountOffset = 2;     // LNBTXT
constexpr std::int64_t kMemberCountOffset = 4;   // LNBFIC
constexpr std::int64_t kTextHeadLength = 28;
constexpr std::int64_t kSpacingOffset = 15;      // LSENEC
constexpr std::int64_t kCharCountOffset = 26;    // LIBNCA
constexpr std::int64_t kSpacingPartLength = 8;   // TEXTSLSP
constexpr std::int64_t kMemberLength = 28;
constexpr std::uint32_t kSpacingThreshold = 10;

struct TextRecord {
  std::int64_t paddedEnd;  // end of the characters and their filler
  std::int64_t length;
  bool spacing;            // TEXTSLSP present
};

bool readTextRecord(const BlockReader& text, std::int64_t r, TextRecord& out) {
  std::uint32_t chars = 0, spacing = 0;
  if (!text.u16(r + kCharCountOffset, chars) || !text.u8(r + kSpacingOffset, spacing))
    return false;
  out.paddedEnd = roundUp(kTextHeadLength + chars, 4);
  out.spacing = spacing > kSpacingThreshold;
  out.length = out.paddedEnd + (out.spacing ? kSpacingPartLength : 0);
  return true;
}

// Offset of the first byte after the first `count` text records.
bool skipTexts(const BlockReader& text, std::int64_t count, std::int64_t& r) {
  r = kHeaderLength;
  for (std::int64_t k = 0; k < count; ++k) {
    TextRecord record;
    if (!readTextRecord(text, r, record)) return false;
    r += record.length;
  }
  return true;
}

Answer textLayout(std::int64_t block, std::int32_t mode, const Name& name) {
  const BlockReader text(block);
  std::int32_t texts = 0, members = 0;
  if (!text.i16(kTextCountOffset, texts) || !text.i16(kMemberCountOffset, members) ||
      texts < 0 || members < 0)
    return Answer::refused();

  if (mode <= 0) {
    std::int64_t end = 0;
    if (!skipTexts(text, texts, end)) return Answer::refused();
    const std::int64_t length = end + kMemberLength * members;
    if (mode == 0) return Answer::length(length);
    // A member record after the last one, for the member names.
    if (const NamedOffset* row = findName(kMemberRecord, name))
      return Answer::at(length + row->offset);
    return Answer::length(length);
  }

  if (name.c[5] == 'M') {
    if (mode > members) return Answer::absent();
    std::int64_t r = 0;
    if (!skipTexts(text, texts, r)) return Answer::refused();
    r += kMemberLength * (mode - 1);
    if (const NamedOffset* row = findName(kMemberRecord, name)) return Answer::at(r + row->offset);
    return Answer::offset(r);
  }

  if (mode > texts) return Answer::absent();
  std::int64_t r = 0;
  TextRecord record;
  if (!skipTexts(text, mode - 1, r) || !readTextRecord(text, r, record)) return Answer::refused();
  if (const NamedOffset* row = findName(kTextRecord, name)) return Answer::at(r + row->offset);
  if (name.is("LZSLAT") || name.is("LZSPAT")) {
    if (!record.spacing) return Answer::refused();
    return Answer::at(r + record.paddedEnd + (name.is("LZSPAT") ? 4 : 0));
  }
  return Answer::offset(r);
}

}  // namespace

std::int32_t textColumn(std::int64_t block, const char* name, std::int32_t count, std::int32_t* pos) {
  const Name n(name, kNameLength);
  const BlockReader text(block);
  std::int32_t texts = 0, members = 0;
  if (!text.i16(kTextCountOffset, texts) || !text.i16(kMemberCountOffset, members) || texts < 0 ||
      members < 0)
    return 1;
  if (n.c[5] == 'M') {
    std::int64_t r = 0;
    if (count > 0 && std::min(count, members) > 0 && !skipTexts(text, texts, r)) return 1;
    const NamedOffset* row = findName(kMemberRecord, n);
    for (std::int32_t k = 1; k <= count; ++k) {
      const std::int64_t at = r + kMemberLength * (k - 1);
      pos[k - 1] = k > members ? 0 : row != nullptr ? Answer::at(at + row->offset).pos : Answer::offset(at).pos;
    }
    return 0;
  }
  const NamedOffset* row = findName(kTextRecord, n);
  const bool spacingName = n.is("LZSLAT") || n.is("LZSPAT");
  std::int64_t r = kHeaderLength;
  for (std::int32_t k = 1; k <= count; ++k) {
    if (k > texts) {
      pos[k - 1] = 0;
      continue;
    }
    TextRecord record;
    if (!readTextRecord(text, r, record)) return 1;
    if (row != nullptr) {
      pos[k - 1] = Answer::at(r + row->offset).pos;
    } else if (spacingName) {
      if (!record.spacing) return 1;
      pos[k - 1] = Answer::at(r + record.paddedEnd + (n.is("LZSPAT") ? 4 : 0)).pos;
    } else {
      pos[k - 1] = Answer::offset(r).pos;
    }
    r += record.length;
  }
  return 0;
}

}  // namespace kor::layout

extern "C" KOR_API std::int32_t tctdte(const std::int64_t* block, const std::int32_t* mode,
                               const char* name, std::int32_t* pos, std::int32_t* status,
                               std::size_t nameLength) KOR_ENTRY {
  using namespace kor::layout;
  *status = 0;
  return deliver(textLayout(*block, *mode, Name(name, nameLength)), pos);
} KOR_ENTRY_END
