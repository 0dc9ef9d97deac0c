// Reads of annotation fields by L-name: tcbrte and tcbrtk (a list of values
// from the first record on), tcbrue (one value by its indices) and tcbruk
// (the characters of one sub-text). Fields of the five fixed-format blocks
// are read in place at the position their layout dictionary gives; the
// others through the located block's cached attributes or, for one value
// with several indices, through the description path. Records and
// occurrences beyond what the block holds are refused, never read.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "common/common.h"
#include "common/failure_report.h"
#include "host/modbase.h"
#include "host/syrcom.h"
#include "paramaccess/located_read.h"
#include "paramaccess/paramaccess.h"
#include "blockstore/block_location.h"
#include "blockstore/layout_columns.h"
#include "paramaccess/field_dictionary.h"
#include "formats/dictionary_rows.h"

namespace kor {
namespace {

constexpr std::int32_t kRteFailed = 110;
constexpr std::int32_t kRueFailed = 152;
constexpr std::int32_t kArgument = 133;
constexpr std::int32_t kReadAreaBytes = 132;
constexpr std::int32_t kMaxCharacters = 132;

using LayoutFn = std::int32_t (*)(const std::int64_t*, const std::int32_t*, const char*,
                                  std::int32_t*, std::int32_t*, std::size_t);

struct BlockInfo {
  const char* keyword;
  std::int32_t code;
  LayoutFn layout;
  int entry;  // located-block cache entry
};
constexpr BlockInfo kBlocks[] = {
    {"HEADBLOC", 160, tctdth, kLocatedHead}, {"REPRBLOC", 162, tctdtr, kLocatedRepr},
    {"GRPHBLOC", 163, nullptr, kLocatedGrph}, {"VALUBLOC", 164, tctdtv, kLocatedValu},
    {"TEXTBLOC", 165, tctdte, kLocatedText}, {"TXCTBLOC", 166, tctdtx, kLocatedTxct},
    {"MODLBLOC", 167, nullptr, kLocatedModl},
};

enum BlockIndex { kHead, kRepr, kGrph, kValu, kText, kTxct, kModl };

const BlockInfo* blockOf(const char* keyword) {
  for (const BlockInfo& b : kBlocks)
    if (std::strcmp(b.keyword, keyword) == 0) return &b;
  return nullptr;
}

// The header fields both forms place themselves (offsets from 0).
struct HeaderField {
  const char keyword[9];
  const char name[7];
  std::int32_t offset;
};
constexpr HeaderField kHeaderFields[] = {
    {"TXCTBLOC", "LVERTX", 0}, {"TXCTBLOC", "LIBPOS", 1}, {"TXCTBLOC", "LNLTAB", 2},
    {"TXCTBLOC", "LULCLR", 4}, {"TXCTBLOC", "LZITAG", 5}, {"TXCTBLOC", "LTEXAS", 6},
    {"TEXTBLOC", "LVERTE", 0}, {"TEXTBLOC", "LMIRHT", 1}, {"TEXTBLOC", "LNBTXT", 2},
    {"TEXTBLOC", "LNBFIC", 4}, {"TEXTBLOC", "LMIRVT", 6}, {"TEXTBLOC", "LINSEC", 7},
    {"TEXTBLOC", "LINPRP", 8}, {"TEXTBLOC", "LININT", 12}, {"VALUBLOC", "LVERVA", 0},
    {"VALUBLOC", "LMOCAL", 1}, {"VALUBLOC", "LNBVAL", 2}, {"VALUBLOC", "LNBTOL", 4},
    {"REPRBLOC", "LVERRE", 0}, {"REPRBLOC", "LNBPOP", 1}, {"REPRBLOC", "LNBPOL", 2},
    {"REPRBLOC", "LNPOCO", 3},
};

// One value converted from the stored type into the caller's: false for a
// pair the table does not hold. `from` null: the absent field's value.
bool convertValue(std::int32_t stored, std::int32_t asked, const unsigned char* from,
                  unsigned char* to) {
  if (stored == asked) {
    const int w = vtype::width(stored);
    if (w <= 0) return false;
    if (from == nullptr) {
      std::memset(to, 0, static_cast<std::size_t>(w));
      return true;
    }
    switch (w) {  // the usual widths as fixed-size copies
      case 1: std::memcpy(to, from, 1); break;
      case 2: std::memcpy(to, from, 2); break;
      case 4: std::memcpy(to, from, 4); break;
      case 8: std::memcpy(to, from, 8); break;
      default: std::memcpy(to, from, static_cast<std::size_t>(w));
    }
    return true;
  }
  if (stored == vtype::kByte && asked == vtype::kInt16) {
    put<std::uint16_t>(to, 0, from != nullptr ? from[0] : 1);
    return true;
  }
  if (stored == vtype::kByte && asked == vtype::kInt32) {
    put<std::uint32_t>(to, 0, from != nullptr ? from[0] : 1);
    return true;
  }
  if (stored == vtype::kInt16 && asked == vtype::kInt32) {
    put<std::uint32_t>(to, 0, from != nullptr ? get<std::uint16_t>(from, 0) : 0);
    return true;
  }
  if (stored == vtype::kReal32 && asked == vtype::kReal64) {
    put<double>(to, 0, from != nullptr ? static_cast<double>(get<float>(from, 0)) : 0.0);
    return true;
  }
  return false;
}

// Direct roads: does a field of this block, type and name take one?
bool directRoad(const BlockInfo* kw, std::int32_t t, std::string_view name) {
  if (kw == &kBlocks[kHead] || kw == &kBlocks[kTxct] || kw == &kBlocks[kValu]) return true;
  if (kw == &kBlocks[kText]) return t >= 1 && t <= 9;
  if (kw == &kBlocks[kRepr])
    return t <= 9 && name != "LPTCOO" && name != "LINSPA" && name.compare(0, 5, "LINFO") != 0;
  return false;
}

// What a field row's constant tables say of its reads, worked out once for
// every row: its block and, for a header field that both forms place
// themselves, its offset.
struct RowFacts {
  const BlockInfo* block = nullptr;
  std::int32_t headerOffset = -1;
  // HEADBLOC: the offset of a name of the fixed part (-1 other names), and
  // the values a list read gives, `headStride` bytes apart.
  std::int32_t headFixed = -1;
  std::int32_t headCount = 1;
  std::int32_t headStride = 0;
  bool direct = false;  // read in place at its layout position
};

const HeaderField* headerFieldOf(const char* keyword, const char* name) {
  for (const HeaderField& h : kHeaderFields)
    if (std::strcmp(h.keyword, keyword) == 0 && std::memcmp(h.name, name, 6) == 0) return &h;
  return nullptr;
}

const RowFacts& factsOf(int row) {
  static const auto facts = [] {
    std::array<RowFacts, kFieldRowCount + 1> t{};
    for (int k = 1; k <= kFieldRowCount; ++k) {
      const FieldRow& r = *fieldRow(k);
      t[k].block = blockOf(fieldPathOf(r).keyword);
      if (const HeaderField* h = headerFieldOf(fieldPathOf(r).keyword, r.name)) t[k].headerOffset = h->offset;
      t[k].direct = directRoad(t[k].block, r.type, std::string_view(r.name, 6));
      if (t[k].block != &kBlocks[kHead]) continue;
      t[k].headFixed = layout::headFixedOffset(r.name);
      const std::string_view n(r.name, 6);
      if (n == "LMOFUN") {
        t[k].headCount = 2;
        t[k].headStride = 1;
      }
      if (n == "LXYREF") {
        t[k].headCount = 2;
        t[k].headStride = 8;
      }
      if (n == "LAXCOO") {
        t[k].headCount = 12;
        t[k].headStride = 8;
      }
    }
    return t;
  }();
  return facts[static_cast<std::size_t>(row)];
}

// What the lookup gives.
struct Field {
  Field() = default;
  Field(const Field&) = delete;
  Field& operator=(const Field&) = delete;
  char text[7] = {' ', ' ', ' ', ' ', ' ', ' ', 0};
  std::string_view name{text, 6};  // six characters
  int row = 0;
  const FieldRow* r = nullptr;
  const BlockInfo* block = nullptr;
  std::int32_t headerOffset = -1;
  const RowFacts* facts = nullptr;

  void setName(const char* n, std::size_t length) {
    if (n == nullptr) return;
    if (length >= 6)
      std::memcpy(text, n, 6);  // the usual case: one fixed-size copy
    else
      std::memcpy(text, n, length);
  }
};

// The lookup of every read: the field path record reset and filled for the
// name's row.
std::int32_t lookup(const char* name, std::size_t nameLength, Field& f, std::int32_t* status) {
  f.setName(name, nameLength);
  if (lookupFieldAfresh(name, nameLength, &f.row, status) != 0) return 1;
  f.r = fieldRow(f.row);
  if (f.r == nullptr) return 1;
  const RowFacts& facts = factsOf(f.row);
  f.block = facts.block;
  f.headerOffset = facts.headerOffset;
  f.facts = &facts;
  return f.block == nullptr ? 1 : 0;
}

bool is(const Field& f, const char (&name)[7]) { return std::memcmp(f.text, name, 6) == 0; }

// The block item of a direct read.
struct Item {
  std::int64_t base = 0;
  std::int64_t bytes = 0;
  const unsigned char* at() const { return syrcom::dataBytes() + 8 * base; }
  std::uint32_t u8(std::int64_t o) const { return o >= 0 && o < bytes ? at()[o] : 0; }
  std::int32_t i16(std::int64_t o) const {
    return o >= 0 && o + 2 <= bytes ? get<std::int16_t>(at(), o) : 0;
  }
};

bool findItem(const BlockInfo& b, std::int32_t element, Item& item) {
  std::int32_t address = 0, length = 0, code = b.code;
  if (adres1(&element, &code, &address, &length) != 0 || address == 0) return false;
  item.base = baseIndexOfAddress(address);
  item.bytes = 8 * static_cast<std::int64_t>(length);
  return true;
}

// Position from the layout dictionary; false when it answers 1.
bool layoutPosition(const BlockInfo& b, const Item& item, const char* name, std::int32_t record,
                    std::int32_t& pos) {
  const std::int64_t block = item.base + 1;
  std::int32_t st = 0;
  pos = 0;
  return b.layout(&block, &record, name, &pos, &st, 6) == 0;
}


// The record count that bounds the records of a field, -1 for none.
std::int32_t recordCount(const Field& f, const Item& item) {
  const std::string_view n = f.name;
  const BlockInfo* kw = f.block;
  if (kw == &kBlocks[kTxct]) return item.i16(2);
  if (kw == &kBlocks[kText]) return item.i16(n[5] == 'M' ? 4 : 2);
  if (kw == &kBlocks[kValu]) {
    const bool tol = n == "LNMDTL" || n == "LNMVAL" || n == "LTPTOL" || n.compare(0, 3, "LTO") == 0;
    return item.i16(tol ? 4 : 2);
  }
  if (kw == &kBlocks[kRepr]) {
    const bool geo = n == "LNBINF" || n == "LNUPAG" || n == "LNUMSE" || n == "LNUMO1" ||
                     n == "LNUMO2" || n == "LINFOS" || n.compare(0, 3, "LTP") == 0 ||
                     n.compare(0, 4, "LINS") == 0;
    return static_cast<std::int32_t>(item.u8(geo ? 1 : 2));
  }
  return -1;
}

bool bit(std::uint32_t v, int b) { return ((v >> b) & 1u) != 0; }

// Whether a text-line element record holds a field whose place the layout
// gives whatever its flags: the frame fields need the frame, the optional
// values their bits. `head` is the position of the record's LNOREX (0: the
// record is not there), `frame` that of its LGRCAD.
// What a field needs of its record, worked out from its name once a read.
enum class HoldRule { kAlways, kElement0, kElement1, kElement2, kFrame, kFrame0, kFrame1, kFrame2, kFrame3,
                      kGraphic4, kGraphic5, kGraphic6 };

HoldRule holdRule(const Field& f) {
  const std::string_view n = f.name;
  if (n == "LEPELM") return HoldRule::kElement0;
  if (n == "LCOELM") return HoldRule::kElement1;
  if (n == "LTEELM") return HoldRule::kElement2;
  if (n == "LNOCAD" || n == "LGRCAD" || n == "LCAELX") return HoldRule::kFrame;
  if (n == "LEPCAD") return HoldRule::kFrame0;
  if (n == "LCOCAD") return HoldRule::kFrame1;
  if (n == "LTECAD") return HoldRule::kFrame2;
  if (n == "LINCAD") return HoldRule::kFrame3;
  if (n == "LEPMIV") return HoldRule::kGraphic4;
  if (n == "LCOMIV") return HoldRule::kGraphic5;
  if (n == "LTEMIV") return HoldRule::kGraphic6;
  return HoldRule::kAlways;
}

bool txctHolds(HoldRule rule, const Item& item, std::int32_t head, std::int32_t frame) {
  if (head == 0) return false;
  if (rule == HoldRule::kAlways) return true;
  const std::int64_t r = head - 1;
  const std::uint32_t kind = item.u8(r + 2), g = item.u8(r + 3), el = item.u8(r + 5);
  const bool group = isTextLineGroupKind(kind);
  std::uint32_t fr = 0;
  if (bit(g, 7) && frame > 0) fr = item.u8(frame - 1);
  switch (rule) {
    case HoldRule::kElement0: return !group && bit(el, 0);
    case HoldRule::kElement1: return !group && bit(el, 1);
    case HoldRule::kElement2: return !group && bit(el, 2);
    case HoldRule::kFrame: return bit(g, 7);
    case HoldRule::kFrame0: return bit(g, 7) && bit(fr, 0);
    case HoldRule::kFrame1: return bit(g, 7) && bit(fr, 1);
    case HoldRule::kFrame2: return bit(g, 7) && bit(fr, 2);
    case HoldRule::kFrame3: return bit(g, 7) && bit(fr, 3);
    case HoldRule::kGraphic4: return bit(g, 4);
    case HoldRule::kGraphic5: return bit(g, 5);
    case HoldRule::kGraphic6: return bit(g, 6);
    case HoldRule::kAlways: break;
  }
  return true;
}

// The same for record RECORD, its places from the layout dictionary.
bool txctHolds(const Field& f, const Item& item, const BlockInfo& b, std::int32_t record) {
  std::int32_t head = 0, frame = 0;
  if (!layoutPosition(b, item, "LNOREX", record, head) || head == 0) return false;
  const std::uint32_t g = head > 0 ? item.u8(head - 1 + 3) : 0;
  if (bit(g, 7) && !layoutPosition(b, item, "LGRCAD", record, frame)) frame = 0;
  return txctHolds(holdRule(f), item, head, frame);
}

std::int32_t typeRefused(const Field& f, std::int32_t type, std::int32_t* status,
                         const char* message) {
  return reportFailure(status, kKeepStatus, message, kFamilyBlockStore, kArgument,
                       {errInt("TYPE", type), errInt("NBOCT", f.r->type), errText("PARAM", f.name)});
}

std::int32_t beyondBlock(const Field& f, std::int32_t* status, std::int32_t wanted) {
  return reportFailure(status, kKeepStatus, "DIMENSION D'ENTREE INCORRECTE", kFamilyBlockStore,
                       kArgument, {errText("PARAM", f.name), errInt("DIMZZZ", wanted)});
}

// The positions of one read: kept between calls so that a read allocates
// only when it asks for more records than any read before it.
struct Positions {
  std::vector<std::int32_t> at, starts, frames;
  std::size_t n = 0;
  void clear() { n = 0; }
  void push(std::int32_t p) {
    if (n == at.size()) at.push_back(p);
    else at[n] = p;
    ++n;
  }
  void room(std::size_t count) {
    if (at.size() < count) at.resize(count);
    if (starts.size() < count) starts.resize(count);
    if (frames.size() < count) frames.resize(count);
  }
};
Positions& positions() {
  static Positions p;
  return p;
}

// A position list entry: 0 absent.
std::int32_t deliverPositions(const Field& f, const Item& item, const Positions& ps,
                              std::int32_t type, void* buf, std::int32_t* nout,
                              std::int32_t* status, std::int32_t number) {
  const int width = vtype::width(type);
  const int stored = vtype::width(f.r->type);
  auto* out = static_cast<unsigned char*>(buf);
  *nout = 0;
  for (std::size_t i = 0; i < ps.n; ++i) {
    const std::int32_t p = ps.at[i];
    const std::int64_t at = p - 1;
    if (p != 0 && (at < 0 || at + stored > item.bytes))
      return reportFailure(status, kKeepStatus, "ERREUR TCTDTX", kFamilyBlockStore, number);
    if (!convertValue(f.r->type, type, p != 0 ? item.at() + at : nullptr,
                      out + i * static_cast<std::size_t>(width)))
      return typeRefused(f, type, status, "TYPE DU PARAMETRE INCORRECT");
    *nout = static_cast<std::int32_t>(i + 1);
  }
  return 0;
}

std::int32_t directPositions(const Field& f, const Item& item, std::int32_t type, std::int32_t nwant,
                             void* buf, std::int32_t* nout, std::int32_t* status);

// One value converted as convertValue does, the same type of the usual
// widths copied in place.
inline bool convertOne(std::int32_t stored, std::int32_t asked, const unsigned char* from, unsigned char* to) {
  if (stored == asked) switch (vtype::width(stored)) {
      case 1: std::memcpy(to, from, 1); return true;
      case 2: std::memcpy(to, from, 2); return true;
      case 4: std::memcpy(to, from, 4); return true;
      case 8: std::memcpy(to, from, 8); return true;
      default: break;
    }
  if (stored == vtype::kByte && asked == vtype::kInt32) {
    put<std::uint32_t>(to, 0, from[0]);
    return true;
  }
  return convertValue(stored, asked, from, to);
}

// One-value reads of the header's fixed part made before: per name key, the
// row, the record its lookup leaves, where the value lies and the type it was
// asked in. The dictionary and the header's fixed layout are constant, so a
// read of the same name in the same type can go straight to the value: the
// field path record, the host call, the bounds and the conversion are those
// of the full read. A few slots, chosen by the key, so that reads that take
// turns between names keep theirs.
struct alignas(64) FixedHeaderRead {
  std::uint64_t key = 0;
  int row = 0;
  const FieldPathRecord* record = nullptr;
  const BlockInfo* block = nullptr;
  std::int32_t offset = 0, stored = 0, asked = 0;
  std::int64_t need = 0;  // header bytes the read needs: the fixed part and the value
};
constexpr std::size_t kFixedHeaderSlots = 8;
FixedHeaderRead& fixedHeaderSlot(std::uint64_t key) {
  static FixedHeaderRead slots[kFixedHeaderSlots];
  return slots[(key * 0x9E3779B97F4A7C15ull) >> 61];
}

std::int32_t directWithItem(const Field& f, const Item& item, std::int32_t type, std::int32_t nwant,
                            void* buf, std::int32_t* nout, std::int32_t* status);

std::int32_t directList(const Field& f, std::int32_t element, std::int32_t type,
                        std::int32_t nwant, void* buf, std::int32_t* nout, std::int32_t* status) {
  Item item;
  if (!findItem(*f.block, element, item))
    return reportFailure(status, kKeepStatus, "ERREUR ADRES1", kFamilyBlockStore, kRteFailed);
  return directWithItem(f, item, type, nwant, buf, nout, status);
}

std::int32_t directWithItem(const Field& f, const Item& item, std::int32_t type, std::int32_t nwant,
                            void* buf, std::int32_t* nout, std::int32_t* status) {
  const BlockInfo& b = *f.block;
  const RowFacts& facts = *f.facts;
  // One value of the header's fixed part: read where it lies, with the
  // checks the position list would make.
  if (&b == &kBlocks[kHead] && facts.headFixed >= 0 && facts.headCount == 1 &&
      item.bytes >= layout::kHeadFixedBytes) {
    const int stored = vtype::width(f.r->type);
    if (facts.headFixed + stored > item.bytes)
      return reportFailure(status, kKeepStatus, "ERREUR TCTDTX", kFamilyBlockStore, kRteFailed);
    if (!convertOne(f.r->type, type, item.at() + facts.headFixed, static_cast<unsigned char*>(buf)))
      return typeRefused(f, type, status, "TYPE DU PARAMETRE INCORRECT");
    *nout = 1;
    if (nwant == 1) {
      const std::uint64_t key = fieldNameKey(f.text);
      const std::int64_t need = std::max<std::int64_t>(layout::kHeadFixedBytes, facts.headFixed + stored);
      fixedHeaderSlot(key) = {key, f.row, &freshRecordOfRow(f.row), f.block, facts.headFixed, f.r->type, type, need};
    }
    return 0;
  }
  return directPositions(f, item, type, nwant, buf, nout, status);
}

// The other direct reads, by the positions of their values: out of line, so
// that the frame of the one-value read above stays small.
[[gnu::noinline]] std::int32_t directPositions(const Field& f, const Item& item, std::int32_t type,
                                               std::int32_t nwant, void* buf, std::int32_t* nout,
                                               std::int32_t* status) {
  const BlockInfo& b = *f.block;
  const RowFacts& facts = *f.facts;
  Positions& ps = positions();
  ps.clear();
  if (&b == &kBlocks[kHead]) {
    std::int32_t p = 0;
    // A name of the fixed part lies where it always does in a header that
    // holds the whole fixed part.
    if (facts.headFixed >= 0 && item.bytes >= layout::kHeadFixedBytes)
      p = facts.headFixed + 1;
    else if (!layoutPosition(b, item, f.text, 1, p))
      return reportFailure(status, kKeepStatus, "ERREUR TCTDTX", kFamilyBlockStore, kRteFailed);
    if (p == 0) {
      *nout = 1;
      return 1;
    }
    for (std::int32_t k = 0; k < facts.headCount; ++k) ps.push(p + facts.headStride * k);
  } else if (f.headerOffset >= 0) {
    ps.push(f.headerOffset + 1);
  } else {
    const std::int32_t count = recordCount(f, item);
    if (nwant < 0 || nwant > count) return beyondBlock(f, status, nwant);
    const bool txct = &b == &kBlocks[kTxct];
    const bool keepAbsent =
        txct && (is(f, "LNBGRP") || is(f, "LNOCAD") || is(f, "LVADEX") || is(f, "LVADEY"));
    const auto layoutFailed = [&] {
      return reportFailure(status, kKeepStatus, "ERREUR TCTDTX", kFamilyBlockStore, kRteFailed);
    };
    const auto want = static_cast<std::size_t>(nwant);
    ps.room(want);
    // The text and text-line element records are walked once for the whole
    // column; the other blocks answer record by record.
    const std::int64_t block = item.base + 1;
    if (&b == &kBlocks[kText]) {
      if (layout::textColumn(block, f.text, nwant, ps.at.data()) != 0) return layoutFailed();
    } else if (txct) {
      if (layout::txctColumn(block, f.text, nwant, ps.at.data(), ps.starts.data(), ps.frames.data()) != 0)
        return layoutFailed();
    } else {
      for (std::int32_t k = 1; k <= nwant; ++k)
        if (!layoutPosition(b, item, f.text, k, ps.at[static_cast<std::size_t>(k - 1)])) return layoutFailed();
    }
    std::size_t kept = 0;
    const HoldRule rule = txct ? holdRule(f) : HoldRule::kAlways;
    for (std::size_t k = 0; k < want; ++k) {
      std::int32_t p = ps.at[k];
      if (p != 0 && txct && (rule != HoldRule::kAlways || ps.starts[k] == 0) &&
          !txctHolds(rule, item, ps.starts[k], ps.frames[k]))
        p = 0;
      if (p != 0 || keepAbsent) ps.at[kept++] = p;
    }
    ps.n = kept;
  }
  return deliverPositions(f, item, ps, type, buf, nout, status, kRteFailed);
}

// Located read of up to `want` values into `area` (values back to back in
// the stored width); `got` the number of values read.
std::int32_t locatedRead(const Field& f, std::int32_t element, std::int32_t want,
                         std::vector<unsigned char>& area, std::int32_t& got,
                         std::int32_t* status) {
  forgetLocatedBlock(kLocatedModl);
  std::int32_t st = 0;
  if (locateBlockFor(f.block->entry, element, &st) != 0)
    return reportFailure(status, kKeepStatus, "ERREUR TCTLOC", kFamilyBlockStore, kRueFailed,
                         {errInt("IER", st), errText("TABLE", f.block->keyword)});
  char attribute[8];
  std::memcpy(attribute, f.text, 6);
  attribute[6] = attribute[7] = ' ';
  const int width = vtype::width(f.r->type);
  area.assign(static_cast<std::size_t>(std::max(want, 1)) * static_cast<std::size_t>(width) + 8, 0);
  std::int32_t type = f.r->type, tlen = 0, nread = 0;
  st = 0;
  if (readCachedAttribute(f.block->keyword, want, attribute, &type, area.data(),
                          static_cast<std::int64_t>(area.size()), &tlen, &nread, &st) != 0 ||
      st != 0)
    return reportFailure(status, kKeepStatus, "ERREUR TCTLRP", kFamilyBlockStore, kRueFailed,
                         {errInt("IER", st), errText("PARAM", f.name)});
  // A text longer than eight characters is counted in the words it fills.
  const std::int32_t wordsPerValue = f.r->type > 10 ? (width + 7) / 8 : 1;
  got = std::min(want, nread / std::max(wordsPerValue, 1));
  return 0;
}

// The double-byte output conversion of `count` text values of `width`.
void decodeTexts(unsigned char* area, std::int32_t count, std::int32_t width) {
  std::vector<char> out(static_cast<std::size_t>(width));
  for (std::int32_t i = 0; i < count; ++i) {
    char* text = reinterpret_cast<char*>(area) + static_cast<std::ptrdiff_t>(i) * width;
    const std::int32_t test = 0;
    std::int32_t n = 0, f1 = 0, f2 = 0, f3 = 0, w = width;
    kjstko(text, &w, &test, nullptr, nullptr, out.data(), &n, &f1, &f2, &f3,
           static_cast<std::size_t>(width), out.size());
  }
}

std::int32_t locatedList(const Field& f, std::int32_t element, std::int32_t type, std::int32_t nwant,
                         void* buf, std::int32_t* nout, std::int32_t* status);

// The references of the text-line elements, through tcbve1.
[[gnu::noinline]] std::int32_t readReferences(std::int32_t element, void* buf, std::int32_t* nout,
                                              std::int32_t* status) {
  resetFieldPath();
  std::int32_t st = 0;
  const std::int32_t result = tcbve1(&element, "LREELM", nout, buf, &st, 6);
  if (result != 0)
    return reportFailure(status, kKeepStatus, "ERREUR TCBVE1", kFamilyBlockStore, kRteFailed);
  return 0;
}

// The full read of a fixed header value whose header item is in hand but
// too short for the fixed part.
[[gnu::noinline]] std::int32_t shortHeaderRead(const char* name, std::size_t nameLength, const Item& item,
                                               std::int32_t type, void* buf, std::int32_t* nout,
                                               std::int32_t* status) {
  Field f;
  if (lookup(name, nameLength, f, status) != 0) return 1;
  return directWithItem(f, item, type, 1, buf, nout, status);
}

[[gnu::noinline]] std::int32_t readList(std::int32_t element, const char* name, std::size_t nameLength,
                      std::int32_t type, std::int32_t nwant, void* buf, std::int32_t* nout,
                      std::int32_t* status) {
  *status = 0;
  // A shorter name is blank-padded, so only six characters can name LREELM.
  if (name != nullptr && nameLength >= 6 && std::memcmp(name, "LREELM", 6) == 0)
    return readReferences(element, buf, nout, status);
  Field f;
  if (lookup(name, nameLength, f, status) != 0) return 1;
  *nout = 0;
  if (f.facts->direct) return directList(f, element, type, nwant, buf, nout, status);
  return locatedList(f, element, type, nwant, buf, nout, status);
}

// A list read, straight to the value when it is a one-value read of a fixed
// header value read before in the same type.
inline std::int32_t readListOrFixedHeader(std::int32_t element, const char* name, std::size_t nameLength,
                                          std::int32_t type, std::int32_t nwant, void* buf, std::int32_t* nout,
                                          std::int32_t* status) {
  if (name == nullptr || nameLength < 6 || nwant != 1)
    return readList(element, name, nameLength, type, nwant, buf, nout, status);
  const std::uint64_t key = fieldNameKey(name);
  const FixedHeaderRead& last = fixedHeaderSlot(key);
  if (last.row == 0 || last.key != key || last.asked != type)
    return readList(element, name, nameLength, type, nwant, buf, nout, status);
  *status = 0;
  fieldPathRecord() = *last.record;
  Item item;
  if (!findItem(*last.block, element, item))
    return reportFailure(status, kKeepStatus, "ERREUR ADRES1", kFamilyBlockStore, kRteFailed);
  if (item.bytes < last.need) {
    *nout = 0;
    return shortHeaderRead(name, nameLength, item, type, buf, nout, status);
  }
  // The conversion of this pair of types was made before: it holds.
  convertOne(last.stored, type, item.at() + last.offset, static_cast<unsigned char*>(buf));
  *nout = 1;
  return 0;
}

// A list read through the located block's cached attributes.
[[gnu::noinline]] std::int32_t locatedList(const Field& f, std::int32_t element, std::int32_t type,
                                           std::int32_t nwant, void* buf, std::int32_t* nout,
                                           std::int32_t* status) {
  if (f.r->type <= 0)
    return reportFailure(status, kKeepStatus, "TEXTE VARIABLE A LIRE PAR SOUS-TEXTE",
                         kFamilyBlockStore, kArgument, {errText("PARAM", f.name)});
  if (nwant <= 0) return beyondBlock(f, status, nwant);
  fieldPathRecord().occurrenceCount = nwant;
  std::vector<unsigned char> area;
  std::int32_t got = 0;
  if (locatedRead(f, element, nwant, area, got, status) != 0) return 1;
  const int width = vtype::width(f.r->type);
  if (f.r->type > 8) decodeTexts(area.data(), got, width);
  const int outWidth = vtype::width(type);
  for (std::int32_t i = 0; i < got; ++i) {
    if (outWidth <= 0 ||
        !convertValue(f.r->type, type, area.data() + static_cast<std::ptrdiff_t>(i) * width,
                      static_cast<unsigned char*>(buf) + static_cast<std::ptrdiff_t>(i) * outWidth))
      return typeRefused(f, type, status, "CONVERSION DEMANDEE INCORRECTE");
    *nout = i + 1;
  }
  return 0;
}

std::int32_t readOneDirect(const Field& f, std::int32_t element, std::int32_t type,
                           std::int32_t nbdim, const std::int32_t* idx, void* buf,
                           std::int32_t* status) {
  const BlockInfo& b = *f.block;
  Item item;
  if (!findItem(b, element, item))
    return reportFailure(status, kKeepStatus, "ERREUR ADRES1", kFamilyBlockStore, kRueFailed);
  const std::int32_t i1 = nbdim >= 1 ? idx[0] : 1;
  const std::int32_t i2 = nbdim >= 2 ? idx[1] : 1;
  auto layoutFailed = [&] {
    return reportFailure(status, kKeepStatus, "ERREUR TCTDTX", kFamilyBlockStore, kRueFailed);
  };
  std::int32_t p = 0;
  if (&b == &kBlocks[kHead]) {
    if (!layoutPosition(b, item, f.text, 1, p)) return layoutFailed();
    if (p == 0) return 1;
    const std::int32_t fixed = f.r->count;
    if (fixed > 1 && (i1 < 1 || i1 > fixed)) return beyondBlock(f, status, i1);
    if (is(f, "LMOFUN")) p += i1 - 1;
    else if (is(f, "LXYREF") || is(f, "LAXCOO")) p += 8 * (i1 - 1);
  } else if (f.headerOffset >= 0) {
    p = f.headerOffset + 1;
  } else {
    const bool second = is(f, "LREELM") || is(f, "LPTCOO") || is(f, "LINSPA") ||
                        f.name.compare(0, 5, "LINFO") == 0;
    const std::int32_t record = second ? i2 : i1;
    if (record < 1 || record > recordCount(f, item)) return beyondBlock(f, status, record);
    if (!layoutPosition(b, item, f.text, record, p)) return layoutFailed();
    const bool txct = &b == &kBlocks[kTxct];
    if (p != 0 && txct && !txctHolds(f, item, b, record)) p = 0;
    if (p != 0 && second) {
      // The value inside the record, within the record's own count.
      std::int32_t limit = 2, head = 0;
      const std::int64_t r = layoutPosition(b, item, txct ? "LNOREX" : (f.name == "LINFOS" || f.name == "LINSPA" ? "LTPELP" : "LNTYPO"), record, head) ? head - 1 : -1;
      if (r < 0) return layoutFailed();
      if (txct) limit = isTextLineGroupKind(item.u8(r + 2)) ? static_cast<std::int32_t>(item.u8(r + 5)) : 1;
      else if (f.name == "LINFOS") limit = item.i16(r + 4);
      else if (f.name == "LINFOA") limit = item.u8(r) == 1 && item.u8(r + 8) == 1 ? item.i16(r + 10) : 0;
      else if (f.name == "LPTCOO") limit = item.u8(r) == 1 && item.u8(r + 8) == 2 ? item.i16(r + 14) : 0;
      else if (f.name == "LINFOT") {
        const std::uint32_t kind = item.u8(r);
        limit = kind == 3 || kind == 4 ? item.i16(r + (kind == 3 ? 8 : 48)) : 0;
      }
      if (i1 < 1 || i1 > limit) return beyondBlock(f, status, i1);
      p += (i1 - 1) * (txct ? 2 : (f.name == "LINSPA" || f.name == "LPTCOO") ? 8 : 4);
    }
  }
  Positions& ps = positions();
  ps.clear();
  ps.push(p);
  std::int32_t n = 0;
  return deliverPositions(f, item, ps, type, buf, &n, status, kRueFailed);
}

std::int32_t readOne(std::int32_t element, const char* name, std::size_t nameLength,
                     std::int32_t type, std::int32_t nbdim, const std::int32_t* idx, void* buf,
                     std::int32_t* status) {
  *status = 0;
  Field f;
  if (lookup(name, nameLength, f, status) != 0) return 1;
  if (type == 0 && !is(f, "LIBTXT"))
    return reportFailure(status, kKeepStatus, "ARGUMENT D'ENTREE TYPE INCORRECT",
                         kFamilyBlockStore, kArgument,
                         {errText("PARAM", f.name), errInt("TYPE", type)});
  if (nbdim < 1 || idx == nullptr) return beyondBlock(f, status, nbdim);
  const bool direct = f.facts->direct && !(f.block == &kBlocks[kRepr] && f.r->type > 9);
  if (direct) return readOneDirect(f, element, type, nbdim, idx, buf, status);

  // The levels whose occurrence the caller supplies take the indices.
  FieldPathRecord& path = fieldPathRecord();
  int taken = 0;
  for (int j = 1; j <= path.path[0] && taken < 2; ++j) {
    if (path.path[j] != 0) continue;
    if (nbdim == 1) {
      path.path[j] = static_cast<std::int16_t>(idx[0]);
      taken = 2;
    } else {
      path.path[j] = static_cast<std::int16_t>(taken == 0 ? idx[1] : idx[0]);
      ++taken;
    }
  }
  path.occurrenceCount = 1;
  std::vector<unsigned char> area;
  std::int32_t stored = f.r->type;
  const bool pathRead = (f.r->switches & kFieldPathRead) != 0 || nbdim >= 2 || stored <= 0;
  if (pathRead) {
    area.assign(kReadAreaBytes + 8, 0);
    const std::int32_t size = kReadAreaBytes;
    std::int32_t nb = 1, st = 0, st2 = 0;
    const std::int32_t result =
        tctrpe(&element, f.block->keyword, &path.nodes[0][0], path.path, f.text, &stored,
               area.data(), &size, &nb, &st, &st2, 8, 8, 6);
    if (result != 0 || st != 0 || st2 != 0)
      return reportFailure(status, kKeepStatus, "ERREUR TCTRPE", kFamilyBlockStore, kRueFailed,
                           {errInt("IERTB", st), errInt("IER", st2)});
    if (nb < 1) return beyondBlock(f, status, idx[0]);
  } else {
    const std::int32_t want = idx[0];
    if (want < 1) return beyondBlock(f, status, want);
    std::int32_t got = 0;
    if (locatedRead(f, element, want, area, got, status) != 0) return 1;
    // Occurrence IDX(1) must exist: a shorter read keeps nothing of it.
    if (got < want) return beyondBlock(f, status, want);
    const int width = vtype::width(stored);
    area.erase(area.begin(), area.begin() + static_cast<std::ptrdiff_t>(want - 1) * width);
  }
  if (stored > 8) decodeTexts(area.data(), 1, vtype::width(stored));
  if (is(f, "LIBTXT") && stored <= 8) type = stored;  // the -L of the variable text
  if (vtype::width(stored) > kMaxCharacters || !convertValue(stored, type, area.data(),
                                                             static_cast<unsigned char*>(buf)))
    return typeRefused(f, type, status, "CONVERSION DEMANDEE INCORRECTE");
  return 0;
}

}  // namespace
}  // namespace kor

extern "C" {

KOR_API std::int32_t tcbrte(const std::int32_t* element, const char* name, const std::int32_t* type,
                    const std::int32_t* nwant, void* buf, std::int32_t* nout,
                    std::int32_t* status, std::size_t nameLength) KOR_ENTRY {
  return kor::readListOrFixedHeader(*element, name, nameLength, *type, *nwant, buf, nout, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcbrtk(const std::int32_t* element, const char* name, const std::int32_t* type,
                    const std::int32_t* nwant, const std::int32_t*, void* buf,
                    std::int32_t* nout, std::int32_t* status, std::size_t nameLength) KOR_ENTRY {
  // The graphic of each value matters only for sub-texts, which are read
  // one at a time through tcbruk.
  return kor::readList(*element, name, nameLength, *type, *nwant, buf, nout, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcbrue(const std::int32_t* element, const char* name, const std::int32_t* type,
                    const std::int32_t* nbdim, const std::int32_t* idx, void* buf,
                    std::int32_t* status, std::size_t nameLength) KOR_ENTRY {
  return kor::readOne(*element, name, nameLength, *type, *nbdim, idx, buf, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcbruk(const std::int32_t* element, const char* name, const std::int32_t*,
                    const std::int32_t*, const std::int32_t* idx, const std::int32_t* graph,
                    char* buf, std::int32_t* nchar, std::int32_t* status,
                    std::size_t nameLength, std::size_t bufLength) KOR_ENTRY {
  using namespace kor;
  *status = 0;
  *nchar = 0;
  Field f;
  if (lookup(name, nameLength, f, status) != 0) return 1;
  std::uint8_t kanji = 0;
  std::int32_t st = 0;
  tcbpkj(graph, &kanji, &st);
  const bool doubleByte = st == 0 && (kanji & 1u) != 0;
  const BlockInfo& b = *blockOf("TEXTBLOC");
  Item item;
  if (!findItem(b, *element, item))
    return reportFailure(status, kKeepStatus, "ERREUR ADRES1", kFamilyBlockStore, kRueFailed);
  const std::int32_t k = idx != nullptr ? idx[0] : 0;
  if (k < 1 || k > item.i16(2)) return beyondBlock(f, status, k);
  std::int32_t count = 0, at = 0;
  if (!layoutPosition(b, item, "LIBNCA", k, count) || !layoutPosition(b, item, "LIBTXT", k, at) ||
      count <= 0 || at <= 0)
    return reportFailure(status, kKeepStatus, "ERREUR TCTDTX", kFamilyBlockStore, kRueFailed);
  const std::int64_t chars = get<std::uint16_t>(item.at(), count - 1);
  if (at - 1 + chars > item.bytes)
    return reportFailure(status, kKeepStatus, "ERREUR TCTDTX", kFamilyBlockStore, kRueFailed);
  // The caller's field bounds what is delivered.
  const std::int32_t n =
      static_cast<std::int32_t>(std::min<std::int64_t>(chars, static_cast<std::int64_t>(bufLength)));
  const char* text = reinterpret_cast<const char*>(item.at()) + at - 1;
  if (doubleByte) {
    std::vector<char> out(static_cast<std::size_t>(chars) + 1);
    const std::int32_t test = 1;
    std::int32_t m = 0, f1 = 0, f2 = 0, f3 = 0, c = static_cast<std::int32_t>(chars);
    kjstko(text, &c, &test, nullptr, nullptr, out.data(), &m, &f1, &f2, &f3,
           static_cast<std::size_t>(chars), out.size());
    m = std::clamp<std::int32_t>(m, 0, static_cast<std::int32_t>(std::min<std::int64_t>(bufLength, chars)));
    std::memcpy(buf, out.data(), static_cast<std::size_t>(m));
    *nchar = m;
    return 0;
  }
  std::memcpy(buf, text, static_cast<std::size_t>(n));
  *nchar = n;
  return 0;
} KOR_ENTRY_END

}  // extern "C"
