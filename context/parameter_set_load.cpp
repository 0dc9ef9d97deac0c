// Loading the style of an annotation into the annotation parameter set: the
// header copy and its switches, the standard record and the element's own
// values over it.
#include <array>
#include <bit>
#include <cstring>

#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "blockstore/txct_records.h"
#include "common/bytes.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "context/open_annotation.h"
#include "context/open_blocks.h"
#include "host/modbase.h"
#include "host/syrcom.h"
#include "host/syrend.h"
#include "blockstore/override_block.h"
#include "context/parameter_set.h"
#include "context/standard_parameter.h"
#include "context/standard_values.h"
#include "context/standards_table.h"
#include "formats/block_model.h"

namespace {

using kor::ctx::AnnotationParameterSet;
using kor::ctx::parameterSet;

constexpr std::int32_t kFamily = kor::kFamilyBlockStore;
constexpr std::int32_t kSystemBlock = kor::block::kSystemAnnotationKey;
constexpr std::int32_t kHeadBlock = kor::block::kHeadCode;
constexpr std::int32_t kTextContextBlock = kor::block::kTxctCode;
constexpr std::int64_t kDataWords = static_cast<std::int64_t>(syrcom::kDataWords);
constexpr std::int64_t kHeadBytes = 24;  // the fixed part of HEADBLOC
constexpr int kStandardLimit = 256;

// A block of the annotation in `data`: its first byte and its length in
// bytes (what the host reports, or what `data` leaves for the system block).
struct Block {
  unsigned char* bytes = nullptr;
  std::int64_t length = 0;
};

bool locate(std::int32_t key, std::int32_t code, std::int64_t systemWord, Block* block) {
  std::int64_t base = 0, words = 0;
  if (key == kSystemBlock) {
    base = systemWord - 1;
    words = kDataWords - base;
  } else {
    std::int32_t address = 0, length = 0;
    if (adres1(&key, &code, &address, &length) == 1 || address <= 0) return false;
    base = syrcom::baseW() + address - 1;
    words = length;
  }
  if (base < 0 || words < 0 || base + words > kDataWords) return false;
  block->bytes = syrcom::dataBytes() + base * 8;
  block->length = words * 8;
  return true;
}

// Reads the bytes of a block bounded by its length.
struct BytesReader {
  const Block& block;
  bool inside(std::int64_t offset, std::int64_t width) const {
    return offset >= 0 && width >= 0 && offset + width <= block.length;
  }
  bool u8(std::int64_t offset, std::uint32_t& out) const {
    if (offset < 0 || offset + 1 > block.length) return false;
    out = block.bytes[offset];
    return true;
  }
  bool i16(std::int64_t offset, std::int32_t& out) const {
    if (offset < 0 || offset + 2 > block.length) return false;
    out = kor::get<std::int16_t>(block.bytes, offset);
    return true;
  }
};

// Frame and line switches from the text-line element records; false when a
// record reaches beyond the block.
bool walkTextLines(const Block& txct, bool* frame, bool* line) {
  *frame = false;
  *line = false;
  const std::int64_t n = kor::get<std::int16_t>(txct.bytes, kor::txct::kRecordCountOffset);
  const BytesReader reader{txct};
  std::int64_t r = kor::txct::kHeaderLength;
  for (std::int64_t k = 1; k <= n; ++k) {
    kor::txct::Record rec;
    if (r + 8 > txct.length || !kor::txct::readRecord(reader, r, rec)) return false;
    if (rec.graphic & 0x80u) *frame = true;
    if (rec.graphic & 0x07u) *line = true;
    if (r + rec.length > txct.length) return false;
    r += rec.length;
  }
  return true;
}

std::int32_t workingType(std::uint8_t code) {
  if (code == 16 || code == 18) return 9;
  if (code == 17 || code == 19) return 15;
  return code;
}

// The twelve text-context switches from LTEXAS: switch i is bit
// kTextBits[i] (the twelfth is always off), 255 when the bit is set. Two
// tables, of bits 0 to 5 and of bits 6 to 10, give the switch bytes of each
// half of the word as the memory image of the first eight switches and of
// the last four, so that the switches are two look-ups and an or.
constexpr int kTextBits[11] = {0, 1, 3, 4, 2, 10, 5, 6, 8, 9, 7};
struct TextSwitches {
  std::uint64_t first = 0;
  std::uint32_t last = 0;
};
static_assert(std::endian::native == std::endian::little, "switch bytes laid as a little-endian image");
template <int FirstBit, int Bits>
constexpr std::array<TextSwitches, std::size_t{1} << Bits> textSwitchTable() {
  std::array<TextSwitches, std::size_t{1} << Bits> table{};
  for (std::uint32_t v = 0; v < table.size(); ++v)
    for (int i = 0; i < 11; ++i) {
      const int b = kTextBits[i] - FirstBit;
      if (b < 0 || b >= Bits || ((v >> b) & 1u) == 0) continue;
      if (i < 8) table[v].first |= std::uint64_t{0xFF} << (8 * i);
      else table[v].last |= std::uint32_t{0xFF} << (8 * (i - 8));
    }
  return table;
}
constexpr auto kLowTextSwitches = textSwitchTable<0, 6>();
constexpr auto kHighTextSwitches = textSwitchTable<6, 5>();
constexpr TextSwitches textSwitches(std::uint16_t ltexas) {
  const TextSwitches& low = kLowTextSwitches[ltexas & 0x3Fu];
  const TextSwitches& high = kHighTextSwitches[(ltexas >> 6) & 0x1Fu];
  return {low.first | high.first, low.last | high.last};
}
// The same switches bit by bit, as the rule reads.
constexpr bool textSwitchesByRule(std::uint16_t ltexas) {
  const TextSwitches t = textSwitches(ltexas);
  for (int i = 0; i < 12; ++i) {
    const std::uint32_t byte = i < 8 ? (t.first >> (8 * i)) & 0xFFu : (t.last >> (8 * (i - 8))) & 0xFFu;
    const std::uint32_t want = i < 11 && ((ltexas >> kTextBits[i]) & 1u) != 0 ? 0xFFu : 0u;
    if (byte != want) return false;
  }
  return true;
}
// Every value of the eleven bits read, alone and with the bits above them set.
static_assert([] {
  for (std::uint32_t v = 0; v <= 0x7FFu; ++v)
    if (!textSwitchesByRule(static_cast<std::uint16_t>(v)) ||
        !textSwitchesByRule(static_cast<std::uint16_t>(v | 0xF800u)))
      return false;
  return true;
}());

// The header copy of an element, read before anything is changed.
struct HeaderCopy {
  std::int32_t typeCode = 0, ltyslm = 0, lmorlm = 0, lmofun = 0, lmofun2 = 0;
  std::uint8_t switches[kor::ctx::kSwitchCount] = {};

  kor::ovr::WalkInputs walkInputs() const { return {typeCode, ltyslm, lmorlm, lmofun, lmofun2, switches}; }
};

// Reads the header copy of `key` from its HEADBLOC (`head`, or located
// here when null) and TXCTBLOC; reports and answers 1 when a block is
// missing or incomplete. `walked`, when not null, is the block-offset map's
// walk of the text-line records, taken for the same TXCTBLOC instead of
// walking its records again.
std::int32_t readHeaderCopy(std::int32_t key, const Block* head, const kor::ctx::TextLineWalk* walked,
                            HeaderCopy& copy, std::int32_t* status) {
  const AnnotationParameterSet& set = parameterSet();
  *status = 0;
  Block located, txct;
  if (head == nullptr) {
    if (!locate(key, kHeadBlock, set.entityKey[0], &located))
      return kor::reportFailure(status, kor::kKeepStatus, "DESCRIPTION 160 INEXISTANTE", kFamily, 40,
                                {kor::errInt("IGRA", key)});
    head = &located;
  }
  if (!locate(key, kTextContextBlock, set.entityKey[6], &txct))
    return kor::reportFailure(status, kor::kKeepStatus, "DESCRIPTION 166 INEXISTANTE", kFamily, 40,
                              {kor::errInt("IGRA", key)});
  bool frame = false, line = false, whole = false;
  if (walked != nullptr && walked->made && walked->base == txct.bytes - syrcom::dataBytes() &&
      walked->bytes == txct.length) {
    frame = walked->frame;
    line = walked->line;
    whole = walked->whole;
  } else if (txct.length >= 8) {
    whole = walkTextLines(txct, &frame, &line);
  }
  if (head->length < kHeadBytes || txct.length < 8 || !whole)
    return kor::reportFailure(status, kor::kKeepStatus, "BLOCS ENTETE OU CONTEXTE TEXTE INCOMPLETS", kFamily, 40,
                              {kor::errInt("IGRA", key)});
  const unsigned char* h = head->bytes;
  copy.typeCode = workingType(h[4]);
  copy.ltyslm = h[5];
  copy.lmorlm = h[6];
  copy.lmofun = h[22];
  copy.lmofun2 = h[23];
  using namespace kor::ctx;
  static constexpr std::pair<Switch, int> kHeaderSwitches[] = {
      {kLextex, 10}, {kLexsys, 11}, {kLexgra, 21}, {kLdemic, 12}, {kLeader, 13},
      {kLmosph, 14}, {kLmodua, 15}, {kLfalco, 16}, {kLmocul, 19}, {kLvmeca, 8}};
  for (const auto& [sw, byte] : kHeaderSwitches) copy.switches[sw] = h[byte] == 2 ? 255 : 0;
  const TextSwitches text = textSwitches(kor::get<std::uint16_t>(txct.bytes, 6));
  std::memcpy(copy.switches + kTextBit1, &text.first, sizeof text.first);
  std::memcpy(copy.switches + kTextBit1 + 8, &text.last, sizeof text.last);
  copy.switches[kFrameSwitch] = frame ? 255 : 0;
  copy.switches[kLineSwitch] = line ? 255 : 0;
  return 0;
}

void applyHeaderCopy(const HeaderCopy& copy) {
  AnnotationParameterSet& set = parameterSet();
  set.typeCode = copy.typeCode;
  set.ltyslm = copy.ltyslm;
  set.lmorlm = copy.lmorlm;
  set.lmofun = copy.lmofun;
  set.lmofun2 = copy.lmofun2;
  std::memcpy(set.switches, copy.switches, sizeof set.switches);
}

std::int32_t headerCopy(std::int32_t key, std::int32_t* status) {
  HeaderCopy copy;
  if (readHeaderCopy(key, nullptr, nullptr, copy, status) != 0) return 1;
  applyHeaderCopy(copy);
  return 0;
}

// The refusal of tcbebo (mode 1) after its header copy or its unpack
// refused with status S: the same two reports.
std::int32_t elementValuesRefused(std::int32_t key, bool header, const std::int32_t& s, std::int32_t* status) {
  if (header)
    return kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCBFIL", kFamily, 152, {kor::errInt("IGRA", key)});
  return kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCTDCP", kFamily, 152, {kor::errInt("IER", s)});
}

// Shared body of tcbstl, tcbste and tcbstu. `map` maps the header standard
// number (tcbste); `out` receives the loaded record (tcbstu); `walked` as
// for readHeaderCopy.
//
// Everything that can refuse the load (the standard number, the header
// copy, the element's packed image against the standard's flags) is
// checked before anything changes, so that a refusal leaves the parameter
// set as it was without a copy of it: the image is checked against the
// standard record in the table, which is what the body holds once it is
// copied. After the checks only the record's copy can fail, and a refused
// copy copies nothing. With `out` its second copy can fail after the body
// is written: that form keeps the whole set to give it back.
std::int32_t styleLoad(std::int32_t key, const std::int32_t* map, const std::int64_t* entityKey,
                       unsigned char* out, const kor::ctx::TextLineWalk* walked, std::int32_t* status) {
  AnnotationParameterSet& set = parameterSet();
  kor::ctx::StandardNumbers& numbers = kor::ctx::standardNumbers();
  *status = 0;
  if (entityKey != nullptr && key == kSystemBlock)
    for (int i = 0; i < 8; ++i) set.entityKey[i] = entityKey[i];
  Block head;
  if (!locate(key, kHeadBlock, set.entityKey[0], &head) || head.length < 2)
    return kor::reportFailure(status, kor::kKeepStatus, "BLOC ENTETE INEXISTANT", kFamily, 40,
                              {kor::errInt("IGRA", key)});
  const std::int32_t header = kor::get<std::int16_t>(head.bytes, 0);
  std::int32_t n = header;
  if (map != nullptr) n = header >= 1 && header < kStandardLimit ? map[header - 1] : 0;
  // A standard the table does not hold is refused: the annotation would be
  // drawn with the previous annotation's standard.
  // (standardRecord answers null beyond the table's count.)
  const unsigned char* standard = n >= 1 && n < kStandardLimit ? kor::ctx::standardRecord(n) : nullptr;
  if (standard == nullptr)
    return kor::reportFailure(status, kor::kKeepStatus, "STANDARD INEXISTANT", kFamily, 2,
                              {kor::errInt("NO.STD", n)});

  // The checks of tcbebo, with its reports, then the load's own.
  HeaderCopy copy;
  if (readHeaderCopy(key, &head, walked, copy, status) != 0) {
    elementValuesRefused(key, true, 0, status);
    return kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCBEBO", kFamily, 152);
  }
  kor::ovr::PackedImage packed;
  std::int32_t s = 0;
  if (kor::ovr::checkImage(&key, copy.walkInputs(), standard, packed, &s) != 0 || s != 0) {
    elementValuesRefused(key, false, s, status);
    return kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCBEBO", kFamily, 152);
  }

  // A later failure gives the numbers and the header fields of the open
  // annotation back as they were (and, with `out`, the parameter set).
  static AnnotationParameterSet saved;
  if (out != nullptr) saved = set;
  const kor::ctx::StandardNumbers savedNumbers = numbers;
  kor::ctx::BlockOffsetMap& offsets = kor::ctx::blockOffsetMap();
  kor::ctx::AnnotationHeaderState& state = kor::ctx::headerState();
  const kor::ctx::DataPosition savedHead = offsets.head;
  const kor::ctx::AnnotationHeaderState savedState = state;
  auto fail = [&](std::int32_t result) {
    if (out != nullptr) set = saved;
    numbers = savedNumbers;
    offsets.head = savedHead;
    state = savedState;
    return result;
  };
  offsets.head = kor::ctx::DataPosition::ofBase((head.bytes - syrcom::dataBytes()) / 8);
  state.headerStandard = header;
  if (head.length >= kHeadBytes) {
    state.typeCode = head.bytes[4];
    state.leader = head.bytes[13];
    state.lmocul = head.bytes[19];
    state.lmofun = head.bytes[22];
    state.lmofun2 = head.bytes[23];
  }
  numbers.header = header;
  numbers.effective = n;
  const std::int32_t bytes = static_cast<std::int32_t>(kor::ctx::kStandardRecordBytes);
  if (crccop(standard, &bytes, set.body) != 0)
    return fail(kor::reportFailure(status, kor::kKeepStatus, "ERREUR CRCCOP TCBSTL", kFamily, 110));
  // The places of these values follow from the constant dictionary.
  static const int kSlonlc9 = kor::ovr::valueOffset("SLONLC", 9);
  static const int kSdilri = kor::ovr::valueOffset("SDILRI", 1);
  static const int kSreflc8 = kor::ovr::valueOffset("SREFLC", 8);
  static const int kSrflri = kor::ovr::valueOffset("SRFLRI", 1);
  set.slonlc9 = kor::get<float>(set.body, kSlonlc9);
  set.sdilri = kor::get<float>(set.body, kSdilri);
  set.sreflc8 = set.body[kSreflc8];
  set.srflri = set.body[kSrflri];
  // Occurrences 7 to 10 of each, their places found with the names once.
  static const kor::ctx::StandardField kSporel[4] = {{"SPOREL", 7}, {"SPOREL", 8}, {"SPOREL", 9}, {"SPOREL", 10}};
  static const kor::ctx::StandardField kSjusti[4] = {{"SJUSTI", 7}, {"SJUSTI", 8}, {"SJUSTI", 9}, {"SJUSTI", 10}};
  for (int i = 0; i < 4; ++i) {
    set.sporel[i] = kSporel[i].real();
    set.sjusti[i] = kSjusti[i].integer();
  }
  applyHeaderCopy(copy);
  kor::ovr::unpackImage(packed, copy.walkInputs(), set.body);
  if (out != nullptr) {
    const std::int16_t head4[4] = {1, 1, 0, 0};
    const std::int32_t eight = 8;
    if (crccop(head4, &eight, out) != 0 || crccop(set.body, &bytes, out + 8) != 0)
      return fail(kor::reportFailure(status, kor::kKeepStatus, "ERREUR CRCCOP DE L'ENTRY", kFamily, 110));
  }
  return 0;
}

}  // namespace

namespace kor::ctx {

std::int32_t loadStyle(std::int32_t key, const TextLineWalk* walked, std::int32_t* status) {
  return styleLoad(key, nullptr, nullptr, nullptr, walked, status);
}

}  // namespace kor::ctx

extern "C" {

KOR_API std::int32_t tcbfil(const std::int32_t* key, std::int32_t* status) KOR_ENTRY { return headerCopy(*key, status); } KOR_ENTRY_END

KOR_API std::int32_t tcbfil2(const std::int32_t* key, const std::int64_t* entityKey, std::int32_t* status) KOR_ENTRY {
  if (*key == kSystemBlock)
    for (int i = 0; i < 8; ++i) parameterSet().entityKey[i] = entityKey[i];
  return headerCopy(*key, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcbebo(const std::int32_t* key, const std::int32_t* mode, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  if (tcbfil(key, status) != 0 || *status >= 1) return elementValuesRefused(*key, true, 0, status);
  std::int32_t s = 0;
  if (tctdcp(key, &s) != 0 || s != 0) return elementValuesRefused(*key, false, s, status);
  if (*mode != 2) return 0;
  s = 0;
  if (tcbmac(parameterSet().body, &s) != 0 || s != 0)
    return kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCBMAC", kFamily, 152);
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcbstl(const std::int32_t* key, std::int32_t* status) KOR_ENTRY {
  return styleLoad(*key, nullptr, nullptr, nullptr, nullptr, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcbste(const std::int32_t* key, const std::int32_t* map, std::int32_t* status) KOR_ENTRY {
  return styleLoad(*key, map, nullptr, nullptr, nullptr, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcbstu(const std::int32_t* key, const std::int64_t* entityKey, unsigned char* out,
                    std::int32_t* status) KOR_ENTRY {
  return styleLoad(*key, nullptr, entityKey, out, nullptr, status);
} KOR_ENTRY_END

}  // extern "C"
