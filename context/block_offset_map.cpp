// The block-offset map of the open annotation: where each of its blocks
// lies in `data` and where every record inside its variable blocks starts.
// Records are walked by the block layouts' own rules and every read stays
// inside the block's item; a block whose records do not fit its item, or
// hold more records than the map's tables, is refused.
#include <algorithm>
#include <cstring>

#include "blockstore/blockstore.h"
#include "blockstore/txct_records.h"
#include "common/bytes.h"
#include "common/entry.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "context/open_annotation.h"
#include "host/modbase.h"
#include "host/syrcom.h"
#include "context/open_blocks.h"
#include "context/parameter_set.h"
#include "context/standards_table.h"
#include "formats/block_model.h"

namespace kor::ctx {

namespace detail {
constinit OpenBlocks gOpenBlocks;
}  // namespace detail

TextLineWalk& textLineWalk() {
  static TextLineWalk walk;
  return walk;
}

}  // namespace kor::ctx

namespace {

using kor::ctx::BlockOffsetMap;
using kor::ctx::DataPosition;

constexpr std::int32_t kFamily = kor::kFamilyBlockStore;
constexpr std::int32_t kSystemBlock = kor::block::kSystemAnnotationKey;
constexpr std::int64_t kDataWords = static_cast<std::int64_t>(syrcom::kDataWords);

// One block in `data`: its base index and its length in bytes (the item's,
// or what `data` leaves for a block of the scratch annotation).
struct Block {
  bool found = false;
  std::int64_t base = 0;
  std::int64_t length = 0;

  std::int64_t byte(std::int64_t offset) const { return 8 * base + offset; }
  // The bytes from OFFSET on, for a reader that checked them inside.
  const unsigned char* bytesAt(std::int64_t offset) const { return syrcom::dataBytes() + byte(offset); }
  bool inside(std::int64_t offset, std::int64_t width) const {
    return offset >= 0 && width >= 0 && offset + width <= length;
  }
  bool u8(std::int64_t offset, std::uint32_t& v) const {
    if (!inside(offset, 1)) return false;
    v = syrcom::dataBytes()[byte(offset)];
    return true;
  }
  bool i16(std::int64_t offset, std::int32_t& v) const {
    if (!inside(offset, 2)) return false;
    v = kor::get<std::int16_t>(syrcom::dataBytes(), byte(offset));
    return true;
  }
};

// A block of a model element; `zeroAddress` tells a block the host reports
// at address 0 (missing as well).
Block locate(std::int32_t key, std::int32_t code, bool* zeroAddress = nullptr) {
  Block b;
  std::int32_t address = 0, length = 0;
  const std::int32_t answer = adres1(&key, &code, &address, &length);
  if (zeroAddress != nullptr) *zeroAddress = answer == 0 && address == 0;
  if (answer != 0 || address == 0 || length < 0) return b;
  b.base = syrcom::baseW() + address - 1;
  b.length = 8 * static_cast<std::int64_t>(length);
  b.found = b.base >= 0 && b.base + length <= kDataWords;
  return b;
}

// A block of the scratch annotation: word k of the entity key is its base
// index + 1, 0 when the block is absent.
Block systemBlock(int k) {
  Block b;
  const std::int64_t word = kor::ctx::parameterSet().entityKey[k - 1];
  if (word < 1 || word > kDataWords) return b;
  b.base = word - 1;
  b.length = 8 * (kDataWords - b.base);
  b.found = true;
  return b;
}

std::int32_t refuse(std::int32_t* status, const char* message, std::int32_t key) {
  return kor::reportFailure(status, kor::kKeepStatus, message, kFamily, 40, {kor::errInt("IGRA", key)});
}
constexpr const char* kMalformed = "BLOC MAL FORME POUR LA TABLE DES POSITIONS";
constexpr const char* kTooMany = "TROP D ENREGISTREMENTS POUR LA TABLE DES POSITIONS";

std::int64_t roundUp4(std::int64_t n) { return (n + 3) / 4 * 4; }

// How many entries of each record table a walk has written since the tables
// were last cleared, so that a clear touches only those (the text-line and
// text tables follow their counts, which grow with every entry written).
struct Written {
  std::size_t textLines = 0, values = 0, tolerances = 0, texts = 0, attachments = 0;
};
Written& written() {
  static Written w;
  return w;
}
void wrote(std::size_t& mark, std::int32_t k) { mark = std::max(mark, static_cast<std::size_t>(k)); }

std::int32_t mapTextLines(const Block& txct, std::int32_t key, std::int32_t* status) {
  BlockOffsetMap& map = kor::ctx::blockOffsetMap();
  std::int32_t n = 0;
  if (!txct.i16(2, n) || n < 0) return refuse(status, kMalformed, key);
  if (n > static_cast<std::int32_t>(kor::ctx::kMapTextLineRecords)) return refuse(status, kTooMany, key);
  // The walk's findings for the style load: its frame and line switches,
  // and whether every record lies whole inside the block.
  kor::ctx::TextLineWalk walk;
  walk.base = txct.byte(0);
  walk.bytes = txct.length;
  walk.whole = true;
  std::int64_t r = 8;
  for (std::int32_t k = 1; k <= n; ++k) {
    if (!txct.inside(r, 8)) return refuse(status, kMalformed, key);
    map.textLineRecord[k - 1] = txct.byte(r);
    map.textLineCount = k;
    kor::txct::Record rec;
    const bool read = kor::txct::readRecord(txct, r, rec);
    map.textLineSelected[k - 1] = rec.group ? 1 : 0;
    const std::int64_t length = read && txct.inside(r, rec.length) ? rec.length : 0;
    if (read) {
      if (rec.graphic & 0x80u) walk.frame = true;
      if (rec.graphic & 0x07u) walk.line = true;
    }
    // The last record is not walked past: one that does not fit keeps what
    // the block leaves of it.
    map.textLineRecordBytes[k - 1] = length != 0 ? length : txct.length - r;
    if (length == 0) walk.whole = false;
    if (k < n) {
      if (length == 0) return refuse(status, kMalformed, key);
      r += length;
    }
  }
  walk.made = true;
  kor::ctx::textLineWalk() = walk;
  return 0;
}

// Value and tolerance records; the first tolerance record follows the value
// records, at byte 8 when there are none.
std::int32_t mapValues(const Block& valu, std::int32_t key, std::int32_t* status) {
  BlockOffsetMap& map = kor::ctx::blockOffsetMap();
  map.valueCount = map.toleranceCount = 0;
  std::int32_t n = 0, m = 0;
  if (!valu.i16(2, n) || !valu.i16(4, m) || n < 0 || m < 0) return refuse(status, kMalformed, key);
  if (n > static_cast<std::int32_t>(kor::ctx::kMapValueRecords) ||
      m > static_cast<std::int32_t>(kor::ctx::kMapToleranceRecords))
    return refuse(status, kTooMany, key);
  std::int64_t r = 8;
  for (std::int32_t k = 1; k <= n; ++k) {
    std::uint32_t zkake = 0;
    if (!valu.u8(r + 27, zkake)) return refuse(status, kMalformed, key);
    const std::int64_t length = zkake == 1 ? 40 : 32;
    if (!valu.inside(r, length)) return refuse(status, kMalformed, key);
    map.valueRecord[k - 1] = valu.byte(r);
    map.valueRecordBytes[k - 1] = length;
    wrote(written().values, k);
    r += length;
  }
  if (!valu.inside(r, 16 * static_cast<std::int64_t>(m))) return refuse(status, kMalformed, key);
  for (std::int32_t j = 1; j <= m; ++j) {
    map.toleranceRecord[j - 1] = valu.byte(r + 16 * (j - 1));
    map.toleranceRecordBytes[j - 1] = 16;
  }
  wrote(written().tolerances, m);
  map.valueCount = n;
  map.toleranceCount = m;
  return 0;
}

std::int32_t mapTexts(const Block& text, std::int32_t key, std::int32_t* status) {
  BlockOffsetMap& map = kor::ctx::blockOffsetMap();
  std::int32_t n = 0;
  if (!text.i16(2, n) || n < 0) return refuse(status, kMalformed, key);
  if (n > static_cast<std::int32_t>(kor::ctx::kMapTextRecords)) return refuse(status, kTooMany, key);
  std::int64_t r = 16;
  for (std::int32_t k = 1; k <= n; ++k) {
    std::uint32_t senec = 0;
    std::int32_t characters = 0;
    if (!text.u8(r + 15, senec) || !text.i16(r + 26, characters)) return refuse(status, kMalformed, key);
    const std::int64_t length =
        roundUp4(28 + static_cast<std::uint16_t>(characters)) + (senec > 10 ? 8 : 0);
    if (!text.inside(r, length)) return refuse(status, kMalformed, key);
    map.textRecord[k - 1] = text.byte(r);
    map.textRecordBytes[k - 1] = length;
    map.textCount = k;
    r += length;
  }
  return 0;
}

// Out of line, so that the library's memset clears the few bytes a table
// usually holds: inlined, the compiler makes it a string store whose
// start-up costs more than the stores themselves.
[[gnu::noinline]] void clearBytes(void* at, std::size_t bytes) { std::memset(at, 0, bytes); }

// The first `used` entries of a table (at least its count), cleared: the
// few entries a table usually holds by plain stores, more by the memset.
template <class T, std::size_t N>
void clearUsed(T (&table)[N], std::size_t used, std::int32_t count) {
  const std::size_t n = std::min(N, std::max(used, static_cast<std::size_t>(std::max(count, 0))));
  static_assert(N >= 4);
  switch (n) {
    case 4: table[3] = 0; [[fallthrough]];
    case 3: table[2] = 0; [[fallthrough]];
    case 2: table[1] = 0; [[fallthrough]];
    case 1: table[0] = 0; [[fallthrough]];
    case 0: break;
    default: clearBytes(table, n * sizeof(T));
  }
}

void clearGraphic() {
  BlockOffsetMap& map = kor::ctx::blockOffsetMap();
  map.grph = map.grphLine = map.grphProjection = map.grphIntersections = map.grphSymbols = DataPosition{};
  clearUsed(map.attachmentRecord, written().attachments, map.attachmentCount);
  clearUsed(map.attachmentRecordBytes, written().attachments, map.attachmentCount);
  written().attachments = 0;
  map.attachmentCount = 0;
  map.grphBytes = 0;
  kor::ctx::openBlocks().grph = false;
  kor::ctx::openBlocks().leaderPart = 0;
}

// The GRPHBLOC walk: dimension line, leader, projection part with its
// attachment lines and intersections, symbol part.
std::int32_t mapGraphic(const Block& grph, std::int32_t key, std::int32_t* status) {
  BlockOffsetMap& map = kor::ctx::blockOffsetMap();
  std::uint32_t kind = 0, own = 0, leader = 0;
  if (!grph.u8(2, kind) || !grph.u8(3, own) || !grph.u8(4, leader)) return refuse(status, kMalformed, key);
  std::int64_t p = kind == 2 || kind == 4 ? 56 : 40;
  if (own != 0) p += 8;
  std::int64_t leaderPart = 0;
  if (leader == 2) {
    std::uint32_t type = 0, bits = 0;
    if (!grph.u8(p, type) || !grph.u8(p + 1, bits)) return refuse(status, kMalformed, key);
    leaderPart = grph.byte(p);
    std::int64_t q = p + 24 + (type == 2 ? 8 : 0);
    q += (bits & 1u ? 4 : 0) + (bits & 2u ? 2 : 0) + (bits & 4u ? 2 : 0);
    p = q;
  }
  std::int32_t lines = 0, intersections = 0;
  if (!grph.i16(p + 8, lines) || !grph.i16(p + 10, intersections) || lines < 0 || intersections < 0)
    return refuse(status, kMalformed, key);
  if (lines > static_cast<std::int32_t>(kor::ctx::kMapAttachmentRecords)) return refuse(status, kTooMany, key);
  // The records go straight into the map's tables (cleared before the
  // walk); a refusal clears what the walk wrote of them.
  std::int64_t r = p + 16;
  written().attachments = static_cast<std::size_t>(lines);
  const auto malformed = [&] {
    clearGraphic();
    return refuse(status, kMalformed, key);
  };
  for (std::int32_t k = 1; k <= lines; ++k) {
    std::uint32_t segments = 0, marks = 0;
    if (!grph.u8(r + 8, segments) || !grph.u8(r + 11, marks)) return malformed();
    map.attachmentRecord[k - 1] = grph.byte(r);
    std::int64_t q = r + (marks != 0 && marks != 8 ? 24 : 16);
    for (std::uint32_t s = 0; s < segments; ++s) {
      std::uint32_t type = 0;
      if (!grph.u8(q, type)) return malformed();
      q += 8 + 16 * static_cast<std::int64_t>(type);
    }
    map.attachmentRecordBytes[k - 1] = q - r;
    r = q;
  }
  const std::int64_t symbols = r + 20 * static_cast<std::int64_t>(intersections);
  if (!grph.inside(r, symbols - r) || !grph.inside(symbols, 3)) return malformed();
  map.grph = map.grphLine = DataPosition::ofBase(grph.base);
  map.grphProjection = DataPosition::ofByte(grph.byte(p));
  map.grphBytes = grph.length;
  map.attachmentCount = lines;
  const DataPosition list = DataPosition::ofByte(grph.byte(r));
  map.grphIntersections = {0, list.half, list.word, list.dword};
  map.grphSymbols = DataPosition::ofByte(grph.byte(symbols));
  kor::ctx::openBlocks().grph = true;
  kor::ctx::openBlocks().leaderPart = leaderPart;
  return 0;
}

bool loadDescriptions(std::int32_t* status) {
  std::int32_t ier = 0;
  if (tctini(&ier) != 0 || ier != 0) {
    kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCTINI", kFamily, 110, {kor::errInt("IER", ier)});
    return false;
  }
  const std::int32_t one = 1, zero = 0;
  if (tctprj(&one, &zero, &ier) != 0 || ier != 0) {
    kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCTREA", kFamily, 110, {kor::errInt("IER", ier)});
    return false;
  }
  return true;
}

// How far each group of record tables may hold entries (the earlier walks'
// marks, at least the counts): every entry past it is 0.
struct Held {
  std::size_t textLines = 0, values = 0, tolerances = 0, texts = 0, attachments = 0;
};
std::size_t extent(std::size_t used, std::int32_t count) {
  return std::max(used, static_cast<std::size_t>(std::max(count, 0)));
}
Held held() {
  const BlockOffsetMap& map = kor::ctx::blockOffsetMap();
  const Written& w = written();
  return {extent(w.textLines, map.textLineCount), extent(w.values, map.valueCount),
          extent(w.tolerances, map.toleranceCount), extent(w.texts, map.textCount),
          extent(w.attachments, map.attachmentCount)};
}

// Entries FROM to TO - 1 of a table (no further than its size) cleared.
template <class T, std::size_t N>
void clearBetween(T (&table)[N], std::size_t from, std::size_t to) {
  to = std::min(N, to);
  if (from < to) clearBytes(table + from, (to - from) * sizeof(T));
}

// The fields of every block but MODLBLOC reset before a new map is made. The
// record tables keep their entries for now: the new walk writes over them,
// and clearBeyondWalk clears what the new walk did not reach, so that
// nothing of an earlier annotation stays.
void resetAllButSystem() {
  BlockOffsetMap& map = kor::ctx::blockOffsetMap();
  kor::ctx::textLineWalk().made = false;
  written() = Written{};
  map.head = map.repr = map.txct = map.valu = map.text = DataPosition{};
  map.headBytes = map.reprBytes = map.txctBytes = map.valuBytes = map.textBytes = 0;
  map.textLineCount = map.valueCount = map.toleranceCount = map.textCount = 0;
  map.grph = map.grphLine = map.grphProjection = map.grphIntersections = map.grphSymbols = DataPosition{};
  map.attachmentCount = 0;
  map.grphBytes = 0;
  kor::ctx::OpenBlocks& open = kor::ctx::openBlocks();
  open.head = open.repr = open.txct = open.valu = open.text = open.grph = false;
  open.leaderPart = 0;
}

// The entries that the tables held before the walk (BEFORE) and that the
// walk, whole or refused, did not write over, cleared.
void clearBeyondWalk(const Held& before) {
  BlockOffsetMap& map = kor::ctx::blockOffsetMap();
  const Held now = held();
  if (now.textLines < before.textLines) {
    clearBetween(map.textLineRecord, now.textLines, before.textLines);
    clearBetween(map.textLineSelected, now.textLines, before.textLines);
    clearBetween(map.textLineRecordBytes, now.textLines, before.textLines);
  }
  if (now.values < before.values) {
    clearBetween(map.valueRecord, now.values, before.values);
    clearBetween(map.valueRecordBytes, now.values, before.values);
  }
  if (now.tolerances < before.tolerances) {
    clearBetween(map.toleranceRecord, now.tolerances, before.tolerances);
    clearBetween(map.toleranceRecordBytes, now.tolerances, before.tolerances);
  }
  if (now.texts < before.texts) {
    clearBetween(map.textRecord, now.texts, before.texts);
    clearBetween(map.textRecordBytes, now.texts, before.texts);
  }
  if (now.attachments < before.attachments) {
    clearBetween(map.attachmentRecord, now.attachments, before.attachments);
    clearBetween(map.attachmentRecordBytes, now.attachments, before.attachments);
  }
}

// The map from the blocks found (a missing VALUBLOC, TEXTBLOC or GRPHBLOC
// has no entries).
std::int32_t mapBlocks(std::int32_t key, const Block& head, const Block& repr, const Block& txct,
                       const Block& valu, const Block& text, const Block& grph, std::int32_t* status) {
  if (!repr.found || !txct.found) return refuse(status, "BLOC INEXISTANT", key);
  BlockOffsetMap& map = kor::ctx::blockOffsetMap();
  kor::ctx::OpenBlocks& open = kor::ctx::openBlocks();
  // Only a header with its whole fixed part counts as the open header.
  if (head.found && head.length >= 24) {
    map.head = DataPosition::ofBase(head.base);
    map.headBytes = head.length;
    open.head = true;
  }
  map.repr = DataPosition::ofBase(repr.base);
  map.reprBytes = repr.length;
  open.repr = true;
  map.txct = DataPosition::ofBase(txct.base);
  map.txctBytes = txct.length;
  open.txct = true;
  if (mapTextLines(txct, key, status) != 0) return 1;
  if (valu.found) {
    map.valu = DataPosition::ofBase(valu.base);
    map.valuBytes = valu.length;
    open.valu = true;
    if (mapValues(valu, key, status) != 0) return 1;
  }
  if (text.found) {
    map.text = DataPosition::ofBase(text.base);
    map.textBytes = text.length;
    open.text = true;
    if (mapTexts(text, key, status) != 0) return 1;
  }
  if (grph.found && mapGraphic(grph, key, status) != 0) return 1;
  return 0;
}

// The map made afresh: nothing of the earlier annotation's stays, also
// when the walk is refused.
std::int32_t buildMap(std::int32_t key, const Block& head, const Block& repr, const Block& txct,
                      const Block& valu, const Block& text, const Block& grph, std::int32_t* status) {
  const Held before = held();
  resetAllButSystem();
  const std::int32_t result = mapBlocks(key, head, repr, txct, valu, text, grph, status);
  clearBeyondWalk(before);
  return result;
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcboff(const std::int32_t* key, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  if (!loadDescriptions(status)) return 1;
  const std::int32_t k = *key;
  return buildMap(k, locate(k, 160), locate(k, 162), locate(k, 166), locate(k, 164), locate(k, 165),
                  locate(k, 163), status);
} KOR_ENTRY_END

KOR_API std::int32_t tcbof1(const std::int32_t* key, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  if (!loadDescriptions(status)) return 1;
  clearGraphic();
  const Block grph = locate(*key, 163);
  return grph.found ? mapGraphic(grph, *key, status) : 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcbof2(std::int32_t* status) KOR_ENTRY {
  *status = 0;
  if (!loadDescriptions(status)) return 1;
  return buildMap(kSystemBlock, systemBlock(1), systemBlock(3), systemBlock(7), systemBlock(5), systemBlock(6),
                  systemBlock(4), status);
} KOR_ENTRY_END

KOR_API std::int32_t tcbofs(const std::int32_t* key, std::int32_t* memberCount, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  *memberCount = 1;
  kor::ctx::AnnotationParameterSet& set = kor::ctx::parameterSet();
  set.memberCount = 1;
  set.inSystem = 0;
  BlockOffsetMap& map = kor::ctx::blockOffsetMap();
  map.modl = map.modlStacking = map.modlChain = map.modlCoordinates = map.modlEnd = DataPosition{};
  map.systemKind = 0;
  map.memberCount = 0;
  map.modlBytes = 0;
  std::memset(map.memberRecord, 0, sizeof map.memberRecord);
  std::memset(map.memberRecordBytes, 0, sizeof map.memberRecordBytes);
  kor::ctx::openBlocks().modl = false;
  if (!loadDescriptions(status)) return 1;

  bool zeroAddress = false;
  const Block modl = locate(*key, 167, &zeroAddress);
  if (zeroAddress) return refuse(status, "BLOC SYSTEME INEXISTANT", *key);
  if (!modl.found) return 0;
  std::int32_t n = 0;
  std::uint32_t kind = 0;
  if (!modl.i16(2, n) || !modl.u8(4, kind) || n < 0) return refuse(status, kMalformed, *key);
  if (n > static_cast<std::int32_t>(kor::ctx::kMapMemberRecords)) return refuse(status, kTooMany, *key);
  const std::int64_t stacking = 8;
  const std::int64_t chain = stacking + (kind == 2 || kind == 4 ? 8 : 0);
  const std::int64_t coordinates = chain + (kind == 3 ? 24 : 0);
  const std::int64_t first = kind < 5 ? coordinates + 2 : coordinates;
  const std::int64_t end = kind < 5 ? first + 6 * static_cast<std::int64_t>(n) : coordinates;
  if (!modl.inside(0, end)) return refuse(status, kMalformed, *key);

  map.modl = DataPosition::ofBase(modl.base);
  map.modlBytes = modl.length;
  map.systemKind = static_cast<std::int32_t>(kind);
  map.modlStacking = DataPosition::ofByte(modl.byte(stacking));
  map.modlChain = DataPosition::ofByte(modl.byte(chain));
  map.modlCoordinates = DataPosition::ofByte(modl.byte(coordinates));
  map.modlEnd = DataPosition::ofByte(modl.byte(end));
  if (kind < 5 || n >= 2) {
    for (std::int32_t j = 1; j <= n; ++j) {
      map.memberRecord[j - 1] = modl.byte(first + 6 * (j - 1));
      map.memberRecordBytes[j - 1] = 6;
    }
    map.memberCount = n;
  }
  kor::ctx::openBlocks().modl = true;
  *memberCount = n;
  set.memberCount = n;
  set.inSystem = n >= 2 ? 255 : 0;
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcbcnv(const std::int32_t* key, const std::int64_t* entityKey, std::uint8_t* flags,
                    std::int32_t* status) KOR_ENTRY {
  *status = 0;
  auto fail = [&] {
    *status = 1;
    return 1;
  };
  if (!loadDescriptions(status)) return fail();
  std::int32_t ier = 0;
  if (tcbdes(&ier) != 0 || ier != 0) return fail();
  Block valu;
  if (*key == kSystemBlock) {
    const std::int64_t word = entityKey[4];
    if (word >= 1 && word <= kDataWords) {
      valu.base = word - 1;
      valu.length = 8 * (kDataWords - valu.base);
      valu.found = true;
    }
  } else {
    valu = locate(*key, 164);
  }
  BlockOffsetMap& map = kor::ctx::blockOffsetMap();
  if (!valu.found) return fail();
  map.valu = DataPosition::ofBase(valu.base);
  map.valuBytes = valu.length;
  if (mapValues(valu, *key, status) != 0) return fail();
  kor::ctx::openBlocks().valu = true;

  const kor::ctx::DescriptionTable formats = kor::ctx::descriptionTable(2);
  const std::int32_t n = map.valueCount, m = map.toleranceCount;
  for (std::int32_t k = 1; k <= n; ++k) {
    const std::int32_t format = kor::get<std::int16_t>(syrcom::dataBytes(), map.valueRecord[k - 1] + 20);
    flags[k - 1] = format >= 1 && format <= formats.count && formats.entry(format)[25] == 1 ? 255 : 0;
  }
  for (std::int32_t j = 1; j <= m; ++j) {
    const std::int32_t value = kor::get<std::int16_t>(syrcom::dataBytes(), map.toleranceRecord[j - 1] + 2);
    flags[n + j - 1] = value >= 1 && value <= n ? flags[value - 1] : 0;
  }
  return 0;
} KOR_ENTRY_END

}  // extern "C"
