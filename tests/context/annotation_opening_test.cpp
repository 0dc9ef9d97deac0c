#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "context/context.h"
#include "context/open_annotation.h"
#include "element/create/annotation_work_record.h"
#include "element/create/element_create.h"
#include "host/fixture.h"
#include "host/stannor.h"
#include "host/syrcom.h"
#include "blockstore/override_block.h"
#include "context/parameter_set.h"
#include "context/standards_table.h"
#include "formats/block_model.h"

namespace {

namespace fx = host::fixture;
using Bytes = std::vector<unsigned char>;
using kor::ctx::blockOffsetMap;
using kor::ctx::headerState;

std::string message() { return std::string(kor::trimmed(kor::messageArea(), kor::kMessageLength)); }

Bytes head(std::uint8_t type, std::uint8_t lvisua = 1, std::uint8_t lnuver = 1) {
  Bytes h(type > 7 ? 56 : 24, 0);
  kor::put<std::int16_t>(h.data(), 0, 1);  // standard 1
  h[2] = lnuver;
  h[4] = type;
  h[8] = 3;   // LVMECA
  h[13] = 2;  // LEADER
  h[18] = lvisua;
  h[19] = 1;
  h[22] = 2;
  h[23] = 1;
  return h;
}

// GRPHBLOC of a dimension: dimension-line kind 2 with own attributes, a
// leader (type 2, bits 0 and 1), two attachment lines (one segment of type 2;
// none, with a 24-byte head), one intersection, two symbols.
Bytes dimensionGraphic() {
  Bytes g(224, 0);
  g[2] = 2;
  g[3] = 1;
  g[4] = 2;
  g[5] = 9;
  g[64] = 2;        // leader type
  g[65] = 0x03;     // leader attribute bits
  g[66] = 5;        // leader kind byte
  kor::put<std::int16_t>(g.data(), 110, 2);  // attachment lines (projection at 102)
  kor::put<std::int16_t>(g.data(), 112, 1);  // intersections
  g[118 + 8] = 1;   // line 1: one segment
  g[134] = 2;       // its type: 40 bytes
  g[174 + 11] = 3;  // line 2: own attributes
  kor::put<std::int16_t>(g.data(), 218, 2);  // symbols (intersections at 198)
  g[220] = 7;
  return g;
}

// TXCTBLOC: an element record with LGRAPH bit 4 alone (12 bytes), a group of
// three members with a frame and an offset (32 bytes), a kind-49 element
// record referencing text 2.
Bytes textContext() {
  Bytes t(60, 0);
  t[1] = 4;  // LIBPOS
  kor::put<std::int16_t>(t.data(), 2, 3);
  t[8 + 2] = 5;
  t[8 + 3] = 0x10;
  kor::put<std::int16_t>(t.data(), 20, 1);  // LNOREX
  t[20 + 2] = 3;
  t[20 + 3] = 0x80;
  t[20 + 5] = 3;
  t[20 + 20 + 2] = 0x03;  // LGRCAD bits 0 and 1
  t[52 + 2] = 49;
  kor::put<std::int16_t>(t.data(), 52 + 6, 2);
  return t;
}

// VALUBLOC: a value with LZKAKE 1 (format 2), a value of format 1, a
// tolerance of value 1.
Bytes values() {
  Bytes v(96, 0);
  kor::put<std::int16_t>(v.data(), 2, 2);
  kor::put<std::int16_t>(v.data(), 4, 1);
  kor::put<std::int16_t>(v.data(), 8 + 20, 2);
  v[8 + 27] = 1;
  kor::put<std::int16_t>(v.data(), 48 + 20, 1);
  kor::put<std::int16_t>(v.data(), 80 + 2, 1);
  v[80 + 4] = 8;
  return v;
}

// TEXTBLOC: a text with LSENEC 11 and 5 characters (44 bytes), then a text
// of no characters.
Bytes texts(std::int16_t graphic = 0) {
  Bytes t(88, 0);
  kor::put<std::int16_t>(t.data(), 2, 2);
  for (int r : {16, 60}) {
    kor::put<float>(t.data(), r, 2.5f);
    kor::put<float>(t.data(), r + 4, 1.0f);
    kor::put<std::int16_t>(t.data(), r + 10, graphic);
  }
  t[16 + 15] = 11;
  kor::put<std::int16_t>(t.data(), 16 + 26, 5);
  return t;
}

std::int32_t annotation(const Bytes& h, const Bytes& txct, const Bytes* grph, const Bytes* valu,
                        const Bytes* text) {
  const std::int32_t e = fx::createElement(37, 1);
  fx::putItem(e, 160, h.data(), h.size());
  const std::uint64_t noImage = 0;
  fx::putItem(e, 161, &noImage, 8);
  const Bytes repr(8, 0);
  fx::putItem(e, 162, repr.data(), repr.size());
  fx::putItem(e, 166, txct.data(), txct.size());
  if (grph) fx::putItem(e, 163, grph->data(), grph->size());
  if (valu) fx::putItem(e, 164, valu->data(), valu->size());
  if (text) fx::putItem(e, 165, text->data(), text->size());
  return e;
}

std::int32_t open(std::int32_t key, const std::int64_t* entityKey = nullptr, std::int32_t member = 2) {
  const std::int64_t none[8] = {};
  const std::int32_t scale = 1;
  std::int32_t status = -1;
  const std::int32_t result = tcbgtr(&key, &member, entityKey ? entityKey : none, &scale, &status);
  EXPECT_EQ(status, 0);
  return result;
}

std::int64_t byteOf(std::int32_t e, std::int32_t code) { return 8 * fx::itemBase(e, code); }

TEST(AnnotationOpening, DistanceDimensionFillsTheMapAndTheHeaderState) {
  const Bytes g = dimensionGraphic(), v = values();
  const std::int32_t e = annotation(head(1), textContext(), &g, &v, nullptr);
  ASSERT_EQ(open(e), 0) << message();
  const kor::ctx::BlockOffsetMap& map = blockOffsetMap();
  EXPECT_EQ(map.head.dword, fx::itemBase(e, 160));
  const std::int64_t repr = fx::itemBase(e, 162);
  EXPECT_EQ(map.repr.byte, 8 * repr);
  EXPECT_EQ(map.repr.half, 4 * repr);
  EXPECT_EQ(map.repr.word, 2 * repr);
  EXPECT_EQ(map.repr.dword, repr);

  const std::int64_t t = byteOf(e, 166);
  ASSERT_EQ(map.textLineCount, 3);
  // LGRAPH bit 4 counts even with bits 0 to 2 clear: record 2 starts at 20.
  EXPECT_EQ(map.textLineRecord[0], t + 8);
  EXPECT_EQ(map.textLineRecord[1], t + 20);
  EXPECT_EQ(map.textLineRecord[2], t + 52);
  EXPECT_EQ(map.textLineSelected[0], 0);
  EXPECT_EQ(map.textLineSelected[1], 1);
  EXPECT_EQ(map.textLineSelected[2], 0);

  const std::int64_t vb = byteOf(e, 164);
  ASSERT_EQ(map.valueCount, 2);
  ASSERT_EQ(map.toleranceCount, 1);
  EXPECT_EQ(map.valueRecord[0], vb + 8);
  EXPECT_EQ(map.valueRecord[1], vb + 48);
  EXPECT_EQ(map.toleranceRecord[0], vb + 80);
  EXPECT_EQ(map.textCount, 0);

  const std::int64_t gb = byteOf(e, 163);
  EXPECT_EQ(map.grph.byte, gb);
  EXPECT_EQ(map.grphLine.byte, gb);
  EXPECT_EQ(map.grphProjection.byte, gb + 102);
  EXPECT_EQ(map.grphProjection.half, (gb + 102) / 2);
  ASSERT_EQ(map.attachmentCount, 2);
  EXPECT_EQ(map.attachmentRecord[0], gb + 118);
  EXPECT_EQ(map.attachmentRecord[1], gb + 174);
  EXPECT_EQ(map.grphIntersections.half, (gb + 198) / 2);
  EXPECT_EQ(map.grphIntersections.dword, (gb + 198) / 8);
  EXPECT_EQ(map.grphSymbols.byte, gb + 218);

  const kor::ctx::AnnotationHeaderState& state = headerState();
  EXPECT_EQ(state.headerStandard, 1);
  EXPECT_EQ(state.typeCode, 1);
  EXPECT_EQ(state.leader, 2);
  EXPECT_EQ(state.lvisua, 1);
  EXPECT_EQ(state.lmofun, 2);
  EXPECT_EQ(state.lmofun2, 1);
  EXPECT_EQ(state.lineKind, 2);
  EXPECT_EQ(state.lineByte5, 9);
  EXPECT_EQ(state.leaderKind, 5);
  EXPECT_EQ(state.symbolCount, 2);
  EXPECT_EQ(state.symbolByte2, 7);
  EXPECT_EQ(state.libpos, 4);
  EXPECT_EQ(kor::element::annotationWorkRecord().headerCode, 3);
  EXPECT_EQ(kor::ctx::standardNumbers().effective, 1);
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
}

TEST(AnnotationOpening, ASmallerTextAnnotationLeavesNothingOfTheFirst) {
  const Bytes g = dimensionGraphic(), v = values(), t = texts();
  const std::int32_t first = annotation(head(1), textContext(), &g, &v, nullptr);
  ASSERT_EQ(open(first), 0) << message();
  // A text annotation: GRPHBLOC is there but not read, no VALUBLOC.
  Bytes small(8, 0);
  const std::int32_t cs = fx::createElement(202, 2);
  Bytes current(2384, 0);
  kor::put<std::int16_t>(current.data(), 352, 77);
  fx::putItem(cs, 168, current.data(), current.size());
  const std::int32_t second = annotation(head(9, 6), small, &g, nullptr, &t);
  ASSERT_EQ(open(second), 0) << message();
  const kor::ctx::BlockOffsetMap& map = blockOffsetMap();
  EXPECT_EQ(map.textLineCount, 0);
  EXPECT_EQ(map.valueCount, 0);
  EXPECT_EQ(map.toleranceCount, 0);
  EXPECT_EQ(map.valu.byte, 0);
  EXPECT_EQ(map.textLineRecord[0], 0);
  EXPECT_EQ(map.valueRecord[0], 0);
  const std::int64_t tb = byteOf(second, 165);
  ASSERT_EQ(map.textCount, 2);
  EXPECT_EQ(map.textRecord[0], tb + 16);
  EXPECT_EQ(map.textRecord[1], tb + 60);
  const kor::ctx::AnnotationHeaderState& state = headerState();
  EXPECT_EQ(state.lineKind, 1);
  EXPECT_EQ(state.lineByte5, 0);
  EXPECT_EQ(state.leaderKind, 0);
  EXPECT_EQ(state.symbolCount, 0);
  EXPECT_EQ(state.symbolByte2, 1);
  EXPECT_EQ(state.libpos, 0);
  EXPECT_EQ(state.upouic, 77);

  // Without GRPHBLOC, a dimension's graphic fields are 0, not the text's.
  const std::int32_t third = annotation(head(1), small, nullptr, nullptr, nullptr);
  ASSERT_EQ(open(third), 0) << message();
  EXPECT_EQ(map.grph.byte, 0);
  EXPECT_EQ(map.attachmentCount, 0);
  EXPECT_EQ(map.textCount, 0);
  EXPECT_EQ(state.lineKind, 0);
  EXPECT_EQ(state.symbolByte2, 0);
  EXPECT_EQ(state.upouic, 77);  // LVISUA 1 keeps the earlier value
}

// Every entry of the record tables beyond the counts is 0 after an opening,
// also when an earlier walk wrote entries and then failed.
TEST(AnnotationOpening, RecordTablesHoldNothingBeyondTheirCounts) {
  const kor::ctx::BlockOffsetMap& map = blockOffsetMap();
  auto expectClearBeyondCounts = [&] {
    for (std::size_t k = static_cast<std::size_t>(map.textLineCount); k < kor::ctx::kMapTextLineRecords; ++k) {
      ASSERT_EQ(map.textLineRecord[k], 0) << k;
      ASSERT_EQ(map.textLineSelected[k], 0) << k;
    }
    for (std::size_t k = static_cast<std::size_t>(map.valueCount); k < kor::ctx::kMapValueRecords; ++k)
      ASSERT_EQ(map.valueRecord[k], 0) << k;
    for (std::size_t k = static_cast<std::size_t>(map.toleranceCount); k < kor::ctx::kMapToleranceRecords; ++k)
      ASSERT_EQ(map.toleranceRecord[k], 0) << k;
    for (std::size_t k = static_cast<std::size_t>(map.textCount); k < kor::ctx::kMapTextRecords; ++k)
      ASSERT_EQ(map.textRecord[k], 0) << k;
  };
  const Bytes g = dimensionGraphic(), v = values(), t = texts();
  const std::int32_t first = annotation(head(1), textContext(), &g, &v, &t);
  ASSERT_EQ(open(first), 0) << message();
  ASSERT_GT(map.valueCount, 0);
  ASSERT_GT(map.textLineCount, 0);
  // Five value records claimed, two held: the walk writes two and fails.
  Bytes broken = v;
  kor::put<std::int16_t>(broken.data(), 2, 5);
  const std::int32_t bad = annotation(head(1), textContext(), &g, &broken, nullptr);
  EXPECT_EQ(open(bad), 1);
  Bytes small(8, 0);
  const std::int32_t second = annotation(head(1), small, nullptr, nullptr, nullptr);
  ASSERT_EQ(open(second), 0) << message();
  EXPECT_EQ(map.valueCount, 0);
  EXPECT_EQ(map.textLineCount, 0);
  expectClearBeyondCounts();
  ASSERT_EQ(open(first), 0) << message();
  expectClearBeyondCounts();
}

// The first entry of any record table (the places and the lengths) past
// its count that is not 0, or "" when there is none.
std::string firstEntryBeyondCounts() {
  const kor::ctx::BlockOffsetMap& map = blockOffsetMap();
  struct Table {
    const char* name;
    std::int32_t count;
    std::size_t size;
    const std::int64_t* places;
    const std::int64_t* lengths;
  };
  const Table tables[] = {
      {"text line", map.textLineCount, kor::ctx::kMapTextLineRecords, map.textLineRecord, map.textLineRecordBytes},
      {"value", map.valueCount, kor::ctx::kMapValueRecords, map.valueRecord, map.valueRecordBytes},
      {"tolerance", map.toleranceCount, kor::ctx::kMapToleranceRecords, map.toleranceRecord,
       map.toleranceRecordBytes},
      {"text", map.textCount, kor::ctx::kMapTextRecords, map.textRecord, map.textRecordBytes},
      {"attachment", map.attachmentCount, kor::ctx::kMapAttachmentRecords, map.attachmentRecord,
       map.attachmentRecordBytes},
  };
  for (const Table& t : tables)
    for (std::size_t k = static_cast<std::size_t>(std::max(t.count, 0)); k < t.size; ++k)
      if (t.places[k] != 0 || t.lengths[k] != 0) return std::string(t.name) + " " + std::to_string(k);
  for (std::size_t k = static_cast<std::size_t>(std::max(map.textLineCount, 0)); k < kor::ctx::kMapTextLineRecords;
       ++k)
    if (map.textLineSelected[k] != 0) return "text line selection " + std::to_string(k);
  return "";
}

// After an annotation with records of every kind, a later opening with
// fewer records, or one refused part-way through a walk and followed by an
// opening with none, leaves no place or length of the earlier records.
TEST(AnnotationOpening, LaterOpeningsLeaveNoEntryOfEarlierRecords) {
  auto oneLine = [](std::int16_t claimed) {
    Bytes t(16, 0);
    kor::put<std::int16_t>(t.data(), 2, claimed);
    t[8 + 2] = 5;
    t[8 + 3] = 0x01;
    return t;
  };
  Bytes oneValue(40, 0);
  kor::put<std::int16_t>(oneValue.data(), 2, 1);
  Bytes oneText(48, 0);
  kor::put<std::int16_t>(oneText.data(), 2, 1);
  Bytes oneAttachment(128, 0);
  oneAttachment[2] = 1;
  kor::put<std::int16_t>(oneAttachment.data(), 48, 1);
  Bytes brokenValues = values();
  kor::put<std::int16_t>(brokenValues.data(), 2, 5);  // five claimed, two held
  Bytes cutGraphic = dimensionGraphic();
  cutGraphic.resize(184);  // the second attachment line runs past the item
  const Bytes g = dimensionGraphic(), v = values(), t = texts();
  struct Case {
    const char* what;
    Bytes txct;
    const Bytes* grph;
    const Bytes* valu;
    const Bytes* text;
    bool opens;
  };
  const Case cases[] = {
      {"one record of each kind", oneLine(1), &oneAttachment, &oneValue, &oneText, true},
      {"no records", Bytes(8, 0), nullptr, nullptr, nullptr, true},
      {"text lines refused after one", oneLine(2), &g, &v, &t, false},
      {"values refused after two", textContext(), &g, &brokenValues, &t, false},
      {"attachment lines refused after one", textContext(), &cutGraphic, &v, &t, false},
  };
  const std::int32_t first = annotation(head(1), textContext(), &g, &v, &t);
  const std::int32_t none = annotation(head(1), Bytes(8, 0), nullptr, nullptr, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(open(first), 0) << message();
    const kor::ctx::BlockOffsetMap& map = blockOffsetMap();
    ASSERT_EQ(map.textLineCount, 3);
    ASSERT_EQ(map.valueCount, 2);
    ASSERT_EQ(map.toleranceCount, 1);
    ASSERT_EQ(map.textCount, 2);
    ASSERT_EQ(map.attachmentCount, 2);
    EXPECT_EQ(firstEntryBeyondCounts(), "");
    const std::int32_t later = annotation(head(1), c.txct, c.grph, c.valu, c.text);
    const std::int64_t noKey[8] = {};
    const std::int32_t member = 2, scale = 1;
    std::int32_t status = 0;
    ASSERT_EQ(tcbgtr(&later, &member, noKey, &scale, &status), c.opens ? 0 : 1) << message();
    if (c.opens) {
      EXPECT_EQ(firstEntryBeyondCounts(), "");
      const std::int32_t one = c.grph != nullptr ? 1 : 0;
      EXPECT_EQ(map.textLineCount, one);
      EXPECT_EQ(map.valueCount, one);
      EXPECT_EQ(map.textCount, one);
      EXPECT_EQ(map.attachmentCount, one);
      EXPECT_EQ(map.toleranceCount, 0);
    }
    ASSERT_EQ(open(none), 0) << message();
    EXPECT_EQ(map.textLineCount + map.valueCount + map.toleranceCount + map.textCount + map.attachmentCount, 0);
    EXPECT_EQ(firstEntryBeyondCounts(), "");
  }
}

// The opening's style load takes the frame and line switches from the map's
// walk of the text-line records; a load of its own walks them itself. Both
// give the same switches and refuse the same blocks, and a later load sees
// records changed since the opening.
TEST(AnnotationOpening, StyleSwitchesAreThoseOfTheRecordsAsTheyAre) {
  using kor::ctx::parameterSet;
  // One element record of kind 5 with LGRAPH `graphic`, and the bytes of the
  // block: 8 for a record that lacks the 4 bytes of bit 4.
  auto oneRecord = [](std::uint8_t graphic, std::size_t bytes) {
    Bytes t(bytes, 0);
    kor::put<std::int16_t>(t.data(), 2, 1);
    t[8 + 2] = 5;
    t[8 + 3] = graphic;
    return t;
  };
  struct Case {
    const char* what;
    Bytes txct;
    bool opens, frame, line;
  };
  const Case cases[] = {
      {"bit 4, a frame, no line", textContext(), true, true, false},
      {"line bit 0", oneRecord(0x01, 16), true, false, true},
      {"line bit 2", oneRecord(0x04, 16), true, false, true},
      {"no records", Bytes(8, 0), true, false, false},
      {"last record cut", oneRecord(0x10, 16), false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::int32_t e = annotation(head(1), c.txct, nullptr, nullptr, nullptr);
    const std::int64_t none[8] = {};
    const std::int32_t member = 2, scale = 1;
    std::int32_t status = 0;
    EXPECT_EQ(tcbgtr(&e, &member, none, &scale, &status), c.opens ? 0 : 1) << message();
    if (c.opens) {
      EXPECT_EQ(parameterSet().switches[kor::ctx::kFrameSwitch], c.frame ? 255 : 0);
      EXPECT_EQ(parameterSet().switches[kor::ctx::kLineSwitch], c.line ? 255 : 0);
    }
    EXPECT_EQ(tcbstl(&e, &status), c.opens ? 0 : 1) << message();
    if (!c.opens) continue;
    EXPECT_EQ(parameterSet().switches[kor::ctx::kFrameSwitch], c.frame ? 255 : 0);
    EXPECT_EQ(parameterSet().switches[kor::ctx::kLineSwitch], c.line ? 255 : 0);
    // LGRAPH of the first record given a line bit in place, with the same
    // record length: the next load sees it.
    if (c.txct.size() < 16) continue;
    syrcom::dataBytes()[byteOf(e, 166) + 8 + 3] |= 0x02;
    EXPECT_EQ(tcbstl(&e, &status), 0) << message();
    EXPECT_EQ(parameterSet().switches[kor::ctx::kLineSwitch], 255);
  }
}

TEST(AnnotationOpening, GdtBoxRepairsItsTextsOnce) {
  const std::int32_t one = 1, zero = 0;
  std::int32_t status = 0;
  ASSERT_EQ(tctprj(&one, &zero, &status), 0);
  // A graphic description that sizes by its stored width (mode 1, rule 3).
  std::vector<unsigned char> graphic(80, 0);
  std::memcpy(graphic.data() + 16, "QXUS    ", 8);
  graphic[47] = 1;
  graphic[56] = 3;
  std::int32_t number = 0;
  const std::int32_t family = 3, add = 1;
  ASSERT_EQ(tcbac2(&family, kor::padded("WIDTH-GRAPHIC", 16).c_str(), &add, graphic.data(), &number, &status, 16),
            0);
  const Bytes t = texts(static_cast<std::int16_t>(number));
  const std::int32_t e = annotation(head(11, 1, 0), textContext(), nullptr, nullptr, &t);
  ASSERT_EQ(open(e), 0) << message();
  const kor::ctx::BlockOffsetMap& map = blockOffsetMap();
  const unsigned char* text1 = syrcom::dataBytes() + map.textRecord[0];
  const unsigned char* text2 = syrcom::dataBytes() + map.textRecord[1];
  EXPECT_EQ(kor::get<float>(text1, 4), 2.5f);  // repaired
  EXPECT_EQ(kor::get<float>(text2, 4), 1.0f);  // referenced by a kind-49 element
  EXPECT_EQ(syrcom::dataBytes()[map.head.byte + 2], 1);

  // A check never writes: it only tells that a text would change.
  const std::vector<std::byte> before = fx::item(e, 165);
  const std::uint8_t check = 0;
  std::uint8_t changed = 0;
  kor::put<float>(syrcom::dataBytes() + map.textRecord[0], 4, 3.0f);
  const std::vector<std::byte> changedText = fx::item(e, 165);
  ASSERT_EQ(tcbrtp(&check, &changed), 0);
  EXPECT_EQ(changed, 255);
  EXPECT_EQ(fx::item(e, 165), changedText);
  kor::put<float>(syrcom::dataBytes() + map.textRecord[0], 4, 2.5f);
  ASSERT_EQ(tcbrtp(&check, &changed), 0);
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(fx::item(e, 165), before);
}

TEST(AnnotationOpening, ScratchAnnotationFromTheEntityKey) {
  // The scratch blocks lie in `data` where the entity key says.
  const std::int32_t holder = fx::createElement(1, 1);
  const Bytes h = head(1, 6), t = textContext();
  fx::putItem(holder, 160, h.data(), h.size());
  const Bytes repr(8, 0);
  fx::putItem(holder, 162, repr.data(), repr.size());
  fx::putItem(holder, 166, t.data(), t.size());
  std::int64_t key[8] = {};
  for (std::int32_t code : {160, 162, 166}) key[code - 160] = fx::itemBase(holder, code) + 1;
  // The scratch OVERBLOC has no length of its own: it holds the section
  // counts that standard 1 asks for, with values of 0.
  {
    const std::int32_t one = 1, zero = 0, scratch = -99;
    std::int32_t status = 0;
    ASSERT_EQ(tctprj(&one, &zero, &status), 0);
    for (int i = 0; i < 8; ++i) kor::ctx::parameterSet().entityKey[i] = key[i];
    ASSERT_EQ(tcbfil(&scratch, &status), 0);
    std::memcpy(kor::ctx::parameterSet().body, kor::ctx::standardRecord(1), kor::ctx::kStandardRecordBytes);
    const kor::ovr::SectionCounts counts = kor::ovr::demandedCounts();
    Bytes overbloc(16, 0);
    std::size_t values = 0;
    for (int s = 0; s < 7; ++s) {
      kor::put<std::int16_t>(overbloc.data(), 2 * s, static_cast<std::int16_t>(counts.n[s]));
      values += 8 * static_cast<std::size_t>(counts.n[s]);
    }
    overbloc.resize(16 + values, 0);
    fx::putItem(holder, 161, overbloc.data(), overbloc.size());
    key[1] = fx::itemBase(holder, 161) + 1;
  }
  ASSERT_EQ(open(-99, key), 0) << message();
  const kor::ctx::BlockOffsetMap& map = blockOffsetMap();
  EXPECT_EQ(map.repr.dword, fx::itemBase(holder, 162));
  EXPECT_EQ(map.txct.dword, fx::itemBase(holder, 166));
  EXPECT_EQ(map.textLineCount, 3);
  EXPECT_EQ(map.textLineRecord[1], 8 * fx::itemBase(holder, 166) + 20);
  EXPECT_EQ(map.grph.byte, 0);
  EXPECT_EQ(map.valueCount, 0);
  EXPECT_EQ(kor::ctx::parameterSet().entityKey[6], key[6]);
  EXPECT_EQ(headerState().upouic, 50);
  EXPECT_EQ(headerState().lineKind, 0);

  // A missing text-context block is a missing block.
  key[6] = 0;
  EXPECT_EQ(open(-99, key), 1);
}

TEST(AnnotationOpening, RefusedBlocksFailTheOpening) {
  struct Case {
    const char* what;
    Bytes txct;
  };
  Bytes tooMany(8, 0);
  kor::put<std::int16_t>(tooMany.data(), 2, 257);
  Bytes shortBlock(8, 0);
  kor::put<std::int16_t>(shortBlock.data(), 2, 3);
  Bytes negative(8, 0);
  kor::put<std::int16_t>(negative.data(), 2, -1);
  const Case cases[] = {{"more records than the table", tooMany},
                        {"records past the item", shortBlock},
                        {"negative count", negative}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::int32_t e = annotation(head(1), c.txct, nullptr, nullptr, nullptr);
    EXPECT_EQ(open(e), 1);
    EXPECT_EQ(message(), "ERREUR TCBINI");
    EXPECT_LE(blockOffsetMap().textLineCount, 256);
  }
  // Too many attachment lines and values.
  Bytes g = dimensionGraphic();
  kor::put<std::int16_t>(g.data(), 110, 33);
  const std::int32_t lines = annotation(head(1), Bytes(8, 0), &g, nullptr, nullptr);
  EXPECT_EQ(open(lines), 1);
  Bytes v(8, 0);
  kor::put<std::int16_t>(v.data(), 2, 300);
  const std::int32_t many = annotation(head(1), Bytes(8, 0), nullptr, &v, nullptr);
  EXPECT_EQ(open(many), 1);

  // A failed step whose status stays 0 stops the opening: no TXCTBLOC.
  const std::int32_t e = annotation(head(1), Bytes(8, 0), nullptr, nullptr, nullptr);
  fx::removeItem(e, 166);
  kor::element::annotationWorkRecord().headerCode = -4;
  EXPECT_EQ(open(e), 1);
  EXPECT_EQ(kor::element::annotationWorkRecord().headerCode, -4);
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
}

TEST(AnnotationOpening, GraphicPartAloneIsRebuilt) {
  const Bytes g = dimensionGraphic();
  const std::int32_t e = annotation(head(1), textContext(), &g, nullptr, nullptr);
  ASSERT_EQ(open(e), 0) << message();
  const kor::ctx::BlockOffsetMap& map = blockOffsetMap();
  const std::int64_t firstLine = map.textLineRecord[1];
  // One attachment line fewer and no leader: the projection part moves.
  Bytes smaller(128, 0);
  smaller[2] = 1;
  kor::put<std::int16_t>(smaller.data(), 48, 1);
  fx::putItem(e, 163, smaller.data(), smaller.size());
  std::int32_t status = -1;
  ASSERT_EQ(tcbof1(&e, &status), 0);
  const std::int64_t gb = byteOf(e, 163);
  EXPECT_EQ(map.grph.byte, gb);
  EXPECT_EQ(map.grphProjection.byte, gb + 40);
  ASSERT_EQ(map.attachmentCount, 1);
  EXPECT_EQ(map.attachmentRecord[0], gb + 56);
  EXPECT_EQ(map.attachmentRecord[1], 0);
  EXPECT_EQ(map.grphSymbols.byte, gb + 72);
  EXPECT_EQ(map.textLineRecord[1], firstLine);
  fx::removeItem(e, 163);
  ASSERT_EQ(tcbof1(&e, &status), 0);
  EXPECT_EQ(map.grph.byte, 0);
  EXPECT_EQ(map.attachmentCount, 0);
}

TEST(AnnotationOpening, ValuesWithoutValueRecordsPutTheFirstToleranceAtEight) {
  Bytes v(24, 0);
  kor::put<std::int16_t>(v.data(), 4, 1);
  const std::int32_t e = annotation(head(1), Bytes(8, 0), nullptr, &v, nullptr);
  ASSERT_EQ(open(e), 0) << message();
  EXPECT_EQ(blockOffsetMap().toleranceRecord[0], byteOf(e, 164) + 8);
}

TEST(AnnotationOpening, DimensionSystemBlock) {
  Bytes modl(40, 0);
  kor::put<std::int16_t>(modl.data(), 2, 3);
  modl[4] = 2;
  const std::int32_t e = annotation(head(1), Bytes(8, 0), nullptr, nullptr, nullptr);
  fx::putItem(e, 167, modl.data(), modl.size());
  std::int32_t count = 0, status = 0;
  ASSERT_EQ(tcbofs(&e, &count, &status), 0);
  EXPECT_EQ(count, 3);
  const kor::ctx::BlockOffsetMap& map = blockOffsetMap();
  const std::int64_t b = byteOf(e, 167);
  EXPECT_EQ(map.systemKind, 2);
  EXPECT_EQ(map.modlStacking.byte, b + 8);
  EXPECT_EQ(map.modlChain.byte, b + 16);
  EXPECT_EQ(map.modlCoordinates.byte, b + 16);
  EXPECT_EQ(map.memberRecord[0], b + 18);
  EXPECT_EQ(map.memberRecord[2], b + 30);
  EXPECT_EQ(map.modlEnd.byte, b + 36);
  EXPECT_TRUE(kor::ctx::parameterSet().inSystem & 1);
  ASSERT_EQ(open(e, nullptr, 2), 0) << message();
  EXPECT_EQ(kor::ctx::parameterSet().memberNumber, 2);

  // No MODLBLOC: one member; address 0: refused; too many members: refused.
  const std::int32_t alone = annotation(head(1), Bytes(8, 0), nullptr, nullptr, nullptr);
  ASSERT_EQ(tcbofs(&alone, &count, &status), 0);
  EXPECT_EQ(count, 1);
  EXPECT_FALSE(kor::ctx::parameterSet().inSystem & 1);
  fx::zeroAddress();
  EXPECT_EQ(tcbofs(&e, &count, &status), 1);
  EXPECT_EQ(message(), "BLOC SYSTEME INEXISTANT");
  kor::put<std::int16_t>(modl.data(), 2, 129);
  fx::putItem(e, 167, modl.data(), modl.size());
  EXPECT_EQ(tcbofs(&e, &count, &status), 1);
}

TEST(AnnotationOpening, ConvertedNumberFormats) {
  const Bytes v = values();
  const std::int32_t e = annotation(head(1), Bytes(8, 0), nullptr, &v, nullptr);
  ASSERT_EQ(open(e), 0) << message();
  kor::ctx::descriptionTable(2).entry(2)[25] = 1;
  kor::ctx::descriptionTable(2).entry(1)[25] = 3;  // no unit conversion
  std::uint8_t flags[3] = {9, 9, 9};
  const std::int64_t none[8] = {};
  std::int32_t status = -1;
  ASSERT_EQ(tcbcnv(&e, none, flags, &status), 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(flags[0], 255);
  EXPECT_EQ(flags[1], 0);
  EXPECT_EQ(flags[2], 255);  // the tolerance's value converts
  const std::int32_t noValues = annotation(head(1), Bytes(8, 0), nullptr, nullptr, nullptr);
  EXPECT_EQ(tcbcnv(&noValues, none, flags, &status), 1);
  EXPECT_EQ(status, 1);
}

}  // namespace
