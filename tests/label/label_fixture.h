// A small open annotation for the label tests: a standards table (ISO and
// JIS), graphics, number formats and tolerance descriptions laid straight
// into `data`, a HEADBLOC with its version level and type, one value record
// whose font is single-byte, text-line elements and text records.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "blockstore/blockstore.h"
#include "blockstore/dictionaries.h"
#include "blockstore/override_block.h"
#include "context/parameter_set.h"
#include "common/bytes.h"
#include "common/common.h"
#include "context/context.h"
#include "context/open_annotation.h"
#include "host/fixture.h"
#include "label/label_group_table.h"
#include "label/value_format_state.h"
#include "tests/context/open_annotation_fixture.h"
#include "tests/context/standards_layout.h"
#include "blockstore/override_block.h"
#include "context/open_blocks.h"
#include "context/parameter_set.h"
#include "context/standards_table.h"

namespace kortest::label {

// Graphics: 1 the value font (single-byte), 2 the symbol font.
inline constexpr std::int32_t kValueGraphic = 1;
// Both constants are entry numbers in family 3, so they must agree with the order in which
// layAnnotation lists the graphics.
inline constexpr std::int32_t kSymbolGraphic = 2;

// One of the three level slots of a number format; writeFormat gives each slot 80 bytes.
struct Level {
  double size = 1;
  int zeroSwitch = 0;
  std::string unit;  // its length is the unit text's length
};

// The defaults make a complete one-level format, so a test sets just the fields it is about. The
// slots past `levels` are written too, with their own defaults; the count in byte 28 is what tells
// them apart.
struct Format {
  std::string name = "FMT";
  double unitSize = 1;
  int family = 1, unitCode = 1, levels = 1;
  int groupKind = 0, groupLength = 0, groupCode = 0;
  std::string groupText = "    ";
  Level level[3];
  double remainderScale = 1;
  int zeroDisplay = 1, unitTextMode = 1, fractionLayout = 1, trailingZeros = 2;
  int decimalKind = 1, decimalCode = 11;  // '.'
  std::string decimalText = "    ";
};

// The digits in the field names are the byte offsets in the description that writeTolerance fills:
// align22 goes to byte 22, sign181 to byte 181. Other bytes of a description are set by the tests
// themselves through entry.
struct Tolerance {
  std::string name = "TOL";
  int align22 = 0, align23 = 0, zeros176 = 0, sign181 = 0;
};

// Entries are numbered from 1. The families used here are 2 for number formats, 3 for graphics and
// 4 for tolerance descriptions. The pointer leads into the open table itself, so a write takes
// effect at once, but the entry must have been laid first.
inline unsigned char* entry(std::int32_t family, std::int32_t k) {
  return kor::ctx::descriptionTable(family).entry(k);
}

inline void writeFormat(std::int32_t k, const Format& f) {
  unsigned char* e = entry(2, k);
  kor::put<double>(e, 16, f.unitSize);
  e[25] = static_cast<unsigned char>(f.family);
  e[26] = static_cast<unsigned char>(f.unitCode);
  e[28] = static_cast<unsigned char>(f.levels);
  e[29] = static_cast<unsigned char>(f.groupKind);
  kor::put<std::int16_t>(e, 30, static_cast<std::int16_t>(f.groupLength));
  kor::put<std::int32_t>(e, 32, f.groupCode);
  std::memcpy(e + 36, kor::padded(f.groupText, 4).data(), 4);
  // Level i starts at 40 + 80 i, that is at 40, 120 and 200, and the third ends at 280, where the
  // remainder scale follows. Within a level the unit text takes bytes 56 to 79, right up to the
  // next level, so a wider text field would overwrite its neighbour.
  for (int i = 0; i < 3; ++i) {
    unsigned char* l = e + 40 + 80 * i;
    kor::put<double>(l, 0, f.level[i].size);
    kor::put<std::int32_t>(l, 44, kValueGraphic);
    l[48] = static_cast<unsigned char>(f.level[i].zeroSwitch);
    // The length stored is that of the text before padding: the unit \"@@@@@@@@\" gives 8, though
    // 24 characters are copied on the next line.
    kor::put<std::int16_t>(l, 54, static_cast<std::int16_t>(f.level[i].unit.size()));
    std::memcpy(l + 56, kor::padded(f.level[i].unit, 24).data(), 24);
  }
  kor::put<double>(e, 280, f.remainderScale);
  kor::put<float>(e, 288, 0.0f);
  e[300] = static_cast<unsigned char>(f.zeroDisplay);
  e[301] = static_cast<unsigned char>(f.unitTextMode);
  e[303] = static_cast<unsigned char>(f.fractionLayout);
  e[304] = static_cast<unsigned char>(f.trailingZeros);
  e[305] = static_cast<unsigned char>(f.decimalKind);
  kor::put<std::int32_t>(e, 308, f.decimalCode);
  std::memcpy(e + 316, kor::padded(f.decimalText, 4).data(), 4);
}

inline void writeTolerance(std::int32_t k, const Tolerance& t) {
  unsigned char* e = entry(4, k);
  e[22] = static_cast<unsigned char>(t.align22);
  e[23] = static_cast<unsigned char>(t.align23);
  e[176] = static_cast<unsigned char>(t.zeros176);
  e[181] = static_cast<unsigned char>(t.sign181);
}

// The head of the open annotation: version level, type code and standard.
inline void setHead(int version, int type = 1, std::int32_t standard = 1) {
  namespace fx = host::fixture;
  // Each call puts the head in a new element and points the offset map at it, so a test can call
  // this again to change the type while the elements, texts and values already laid stay open.
  const std::int32_t e = fx::createElement(98, 1);
  std::vector<unsigned char> head(24, 0);
  // The type and the version level take one byte each, so both must lie in 0 to 255.
  head[4] = static_cast<unsigned char>(type);
  head[8] = static_cast<unsigned char>(version);
  fx::putItem(e, 160, head.data(), head.size());
  kor::ctx::blockOffsetMap().head = kor::ctx::DataPosition::ofBase(fx::itemBase(e, 160));
  kor::ctx::blockOffsetMap().headBytes = static_cast<std::int64_t>(head.size());
  kor::ctx::openBlocks().head = true;
  kor::ctx::headerState().headerStandard = standard;
}

inline void setVersion(int version) {
  // Patches the head that is open now, so setHead must have run before. The type and the header
  // standard are kept, which calling setHead again with its default arguments would not do.
  unsigned char* head = syrcom::dataBytes() + kor::ctx::blockOffsetMap().head.byte;
  head[8] = static_cast<unsigned char>(version);
}

// Standards, descriptions, the head and the value font.
inline void layAnnotation(const std::vector<Format>& formats, const std::vector<Tolerance>& tolerances,
                          int version = 40, int type = 1) {
  // The order matters: the description tables have to exist before entry can hand out pointers
  // into them, so the names, formats and tolerances are written after layDescriptions.
  layStandards({{"ISO", "ISO"}, {"JIS", "JIS"}});
  std::vector<EntryLayout> numbers, tols;
  for (const Format& f : formats) numbers.push_back({f.name});
  for (const Tolerance& t : tolerances) tols.push_back({t.name, 0, 1});
  // Here each description gets little more than its name; the loops below fill in the fields that
  // the label code reads. The two graphics stand in the order of kValueGraphic and kSymbolGraphic.
  layDescriptions({}, numbers, {{"G-QXUS"}, {"*ISO-QXISGRAPHID"}}, tols);
  // A test that needs another font overwrites these eight bytes after layAnnotation; done before,
  // the change would be lost here.
  std::memcpy(entry(3, kValueGraphic) + 16, "QXUS    ", 8);
  std::memcpy(entry(3, kSymbolGraphic) + 16, "QXIS    ", 8);
  // The vectors count from 0 and the entries from 1, so formats[0] becomes number format 1, the
  // one a ValueRecord names by default.
  for (std::size_t k = 0; k < formats.size(); ++k) writeFormat(static_cast<std::int32_t>(k + 1), formats[k]);
  for (std::size_t k = 0; k < tolerances.size(); ++k)
    writeTolerance(static_cast<std::int32_t>(k + 1), tolerances[k]);
  setHead(version, type);
  openWithValueGraphic(static_cast<std::int16_t>(kValueGraphic));
}

// One text-line element: type, LNBGRP and LREELM.
struct Element {
  int type = 0;
  int members = 0;
  int reference = 0;
};

// TXCTBLOC with the elements, and TEXTBLOC with text records of 28 bytes
// (byte 8 the character count, 0; 10 symbol number, 12 text type,
// 14 format).
struct TextRecord {
  int symbol = 0, textType = 0, format = 0;
};

// A text record: its 28-byte head with no characters.
inline constexpr std::size_t kTextRecordBytes = 28;

inline void layElements(const std::vector<Element>& elements, const std::vector<TextRecord>& texts = {}) {
  namespace fx = host::fixture;
  const std::int32_t e = fx::createElement(98, 1);
  // An 8-byte block head with the element count at byte 2, then 8 bytes for each element. Two
  // elements make 24 bytes, with the second record at byte 16.
  std::vector<unsigned char> txct(8 + 8 * elements.size(), 0);
  kor::put<std::int16_t>(txct.data(), 2, static_cast<std::int16_t>(elements.size()));
  for (std::size_t k = 0; k < elements.size(); ++k) {
    unsigned char* r = txct.data() + 8 + 8 * k;
    r[2] = static_cast<unsigned char>(elements[k].type);
    r[5] = static_cast<unsigned char>(elements[k].members);
    kor::put<std::int16_t>(r, 6, static_cast<std::int16_t>(elements[k].reference));
  }
  fx::putItem(e, 166, txct.data(), txct.size());
  kor::ctx::BlockOffsetMap& map = kor::ctx::blockOffsetMap();
  // The item must be stored before its base is asked for, because the map holds positions in the
  // shared data area and not in the local vector.
  map.txct = kor::ctx::DataPosition::ofBase(fx::itemBase(e, 166));
  map.txctBytes = static_cast<std::int64_t>(txct.size());
  map.textLineCount = static_cast<std::int32_t>(elements.size());
  for (std::size_t k = 0; k < elements.size(); ++k) {
    map.textLineRecord[k] = map.txct.byte + 8 + 8 * static_cast<std::int64_t>(k);
    map.textLineRecordBytes[k] = 8;
  }
  kor::ctx::openBlocks().txct = true;
  // Without texts the text part of the map is left alone, so text records laid by an earlier call
  // remain in force.
  if (texts.empty()) return;
  std::vector<unsigned char> text(8 + kTextRecordBytes * texts.size(), 0);
  for (std::size_t k = 0; k < texts.size(); ++k) {
    unsigned char* r = text.data() + 8 + kTextRecordBytes * k;
    r[10] = static_cast<unsigned char>(texts[k].symbol);
    r[12] = static_cast<unsigned char>(texts[k].textType);
    r[14] = static_cast<unsigned char>(texts[k].format);
  }
  fx::putItem(e, 165, text.data(), text.size());
  map.text = kor::ctx::DataPosition::ofBase(fx::itemBase(e, 165));
  map.textBytes = static_cast<std::int64_t>(text.size());
  map.textCount = static_cast<std::int32_t>(texts.size());
  for (std::size_t k = 0; k < texts.size(); ++k) {
    // Records follow the 8-byte block head without gaps: record 1 starts at byte 8, record 2 at
    // byte 36.
    map.textRecord[k] = map.text.byte + 8 + static_cast<std::int64_t>(kTextRecordBytes * k);
    map.textRecordBytes[k] = static_cast<std::int64_t>(kTextRecordBytes);
  }
}

// TEXTBLOC as laid out in BLOCK, its text records starting at the offsets
// AT (each running to the next, the last to the block's end), put into an
// item and opened.
inline void placeTexts(const std::vector<unsigned char>& block, const std::vector<std::size_t>& at) {
  namespace fx = host::fixture;
  const std::int32_t e = fx::createElement(37, 1);
  fx::putItem(e, 165, block.data(), block.size());
  kor::ctx::BlockOffsetMap& map = kor::ctx::blockOffsetMap();
  map.text = kor::ctx::DataPosition::ofBase(fx::itemBase(e, 165));
  map.textBytes = static_cast<std::int64_t>(block.size());
  // The count comes from the offsets and not from the block, whose bytes are stored as given; a
  // caller that needs a count in the block head must write it there.
  map.textCount = static_cast<std::int32_t>(at.size());
  for (std::size_t k = 0; k < at.size(); ++k) {
    map.textRecord[k] = map.text.byte + static_cast<std::int64_t>(at[k]);
    // The offsets must ascend and stay within the block, since the length is an unsigned
    // difference. With a block of 100 bytes and offsets 8 and 40, the records are 32 and 60 bytes
    // long.
    map.textRecordBytes[k] = static_cast<std::int64_t>((k + 1 < at.size() ? at[k + 1] : block.size()) - at[k]);
  }
  kor::ctx::openBlocks().text = true;
}

// A group as the tests compare it.
struct Group {
  int kind, component, firstRef, secondRef;
  std::string text;
  int memberSlots = 0;
  // Compares all six fields, memberSlots included, so an expected group that leaves it out asks
  // for 0 slots.
  bool operator==(const Group&) const = default;
};

// Lets gtest print a group in readable form when a comparison fails.
inline std::ostream& operator<<(std::ostream& os, const Group& g) {
  return os << "{" << g.kind << ", " << g.component << ", " << g.firstRef << ", " << g.secondRef << ", \""
            << g.text << "\", " << g.memberSlots << "}";
}

// Groups from..count of the table.
inline std::vector<Group> groups(std::int32_t from = 1) {
  const kor::label::LabelGroupTable& t = kor::label::labelGroupTable();
  std::vector<Group> out;
  // Rows are numbered from 1. The second bound keeps the loop inside the arrays should count be
  // larger than the number of rows.
  for (std::int32_t g = from; g <= t.count && g <= kor::label::kGroupRows; ++g) {
    // Fraction bars and ends carry no text.
    const bool textless = t.kind[g] == kor::label::kKindFractionBar || t.kind[g] == kor::label::kKindFractionEnd;
    // A row holds 24 characters at most, and a length above that, such as 25, refers to text kept
    // elsewhere. The clamp therefore returns the 24 stored characters, and a Group does not show
    // whether the length was 24 or more.
    const int n = textless ? 0 : std::max(0, std::min<int>(t.textLength[g], 24));
    out.push_back({t.kind[g], t.component[g], t.firstRef[g], t.secondRef[g], std::string(t.text[g], static_cast<std::size_t>(n)),
                   t.memberSlots[g]});
  }
  return out;
}

// Sets an S-parameter byte of the annotation's standard record.
inline void setStandardByte(const char* name, int occurrence, int value) {
  const int at = kor::ovr::valueOffset(name, occurrence);
  // A negative offset means the name or occurrence was not found. ASSERT leaves just this helper:
  // the test is marked as failed but runs on after the call.
  ASSERT_GE(at, 0) << name << occurrence;
  kor::ctx::parameterSet().body[at] = static_cast<unsigned char>(value);
}

// Writes an S-parameter of the annotation's standard record in its
// dictionary type.
inline void setStandardValue(const char* name, int occurrence, double value) {
  unsigned char* body = kor::ctx::parameterSet().body;
  const kor::DictionaryRows rows = kor::sDictionaryFind(name);
  const int at = kor::ovr::valueOffset(name, occurrence);
  ASSERT_TRUE(rows && at >= 0) << name << occurrence;
  // Dictionary rows are numbered from 1, hence the - 1. The type decides how many bytes are
  // written, so a wrong type would spill into the next parameter or leave part of this one stale.
  // For the integer types the cast drops the fraction.
  switch (kor::sDictionaryType[static_cast<std::size_t>(rows.first - 1)]) {
    case kor::vtype::kByte: body[at] = static_cast<std::uint8_t>(value); break;
    case kor::vtype::kInt16: kor::put<std::int16_t>(body, at, static_cast<std::int16_t>(value)); break;
    case kor::vtype::kInt32: kor::put<std::int32_t>(body, at, static_cast<std::int32_t>(value)); break;
    case kor::vtype::kReal32: kor::put<float>(body, at, static_cast<float>(value)); break;
    case kor::vtype::kReal64: kor::put<double>(body, at, value); break;
    default: FAIL() << name << " is not a number";
  }
}

inline void setStandardText(const char* name, int occurrence, const std::string& text) {
  const int at = kor::ovr::valueOffset(name, occurrence);
  ASSERT_GE(at, 0) << name << occurrence;
  // Eight bytes are written whatever type the dictionary gives, so the name must be that of an
  // eight-character text parameter.
  std::memcpy(kor::ctx::parameterSet().body + at, kor::padded(text, 8).data(), 8);
}

// A value record (32 bytes) and a tolerance record (16 bytes).
struct ValueRecord {
  // Tests fill this struct by position, as in {12.5, 0.1, 2.0f} for value, precision and height,
  // so the order of the members must not change.
  double value = 0, precision = 1;
  float height = 0;
  int numberFormat = 1, graphic = kValueGraphic, valueType = 1, precisionKind = 1, factorLevel = 1;
  int related = 0;
};

struct ToleranceRecord {
  int description = 1, valueNumber = 1, toleranceType = 1;
  double deviation = 0;
  // A text that is not empty takes the place of the deviation; both go to the same eight bytes of
  // the record.
  std::string text = {};  // alphanumeric tolerances: 8 characters
};

// VALUBLOC with the value records followed by the tolerance records.
inline void layValues(const std::vector<ValueRecord>& values, const std::vector<ToleranceRecord>& tolerances = {}) {
  namespace fx = host::fixture;
  const std::int32_t e = fx::createElement(37, 1);
  // An 8-byte head with the two counts, then 32 bytes for each value and 16 for each tolerance.
  // One value and one tolerance make 56 bytes, and the tolerance starts at byte 40.
  std::vector<unsigned char> block(8 + 32 * values.size() + 16 * tolerances.size(), 0);
  kor::put<std::int16_t>(block.data(), 2, static_cast<std::int16_t>(values.size()));
  kor::put<std::int16_t>(block.data(), 4, static_cast<std::int16_t>(tolerances.size()));
  for (std::size_t k = 0; k < values.size(); ++k) {
    unsigned char* r = block.data() + 8 + 32 * k;
    const ValueRecord& v = values[k];
    kor::put<double>(r, 0, v.value);
    kor::put<double>(r, 8, v.precision);
    kor::put<float>(r, 16, v.height);
    kor::put<std::int16_t>(r, 20, static_cast<std::int16_t>(v.numberFormat));
    kor::put<std::int16_t>(r, 22, static_cast<std::int16_t>(v.graphic));
    r[24] = static_cast<unsigned char>(v.valueType);
    r[25] = static_cast<unsigned char>(v.precisionKind);
    r[26] = static_cast<unsigned char>(v.factorLevel);
    kor::put<std::int32_t>(r, 28, v.related);
  }
  const std::size_t tolerancesAt = 8 + 32 * values.size();
  for (std::size_t k = 0; k < tolerances.size(); ++k) {
    unsigned char* r = block.data() + tolerancesAt + 16 * k;
    const ToleranceRecord& t = tolerances[k];
    kor::put<std::int16_t>(r, 0, static_cast<std::int16_t>(t.description));
    kor::put<std::int16_t>(r, 2, static_cast<std::int16_t>(t.valueNumber));
    r[4] = static_cast<unsigned char>(t.toleranceType);
    // Bytes 8 to 15 hold either a number or characters, and the record has no flag for which:
    // toleranceType has to suit the choice.
    if (t.text.empty())
      kor::put<double>(r, 8, t.deviation);
    else
      std::memcpy(r + 8, kor::padded(t.text, 8).data(), 8);
  }
  fx::putItem(e, 164, block.data(), block.size());
  kor::ctx::BlockOffsetMap& map = kor::ctx::blockOffsetMap();
  map.valu = kor::ctx::DataPosition::ofBase(fx::itemBase(e, 164));
  map.valuBytes = static_cast<std::int64_t>(block.size());
  map.valueCount = static_cast<std::int32_t>(values.size());
  for (std::size_t k = 0; k < values.size(); ++k) {
    map.valueRecord[k] = map.valu.byte + 8 + 32 * static_cast<std::int64_t>(k);
    map.valueRecordBytes[k] = 32;
  }
  // Written even when the list is empty, so that tolerances from an earlier call do not stay in
  // force.
  map.toleranceCount = static_cast<std::int32_t>(tolerances.size());
  for (std::size_t k = 0; k < tolerances.size(); ++k) {
    map.toleranceRecord[k] = map.valu.byte + static_cast<std::int64_t>(tolerancesAt + 16 * k);
    map.toleranceRecordBytes[k] = 16;
  }
  // The block is marked open last, once its item, positions and counts are all in place.
  kor::ctx::openBlocks().valu = true;
}

}  // namespace kortest::label
