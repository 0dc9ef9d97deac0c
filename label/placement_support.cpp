// The pieces the placement-relation rules share.
#include "label/placement_support.h"

#include "common/failure_report.h"
#include "context/context.h"
#include "context/standards_table.h"
#include "label/open_annotation_reads.h"

namespace kor::label::placement {

namespace lr = line_record;

// The header's inline table() dereferences this pointer, so it works only once this file's static
// initialisation has run. Another file's static initialiser must not call table() or anything
// built on it.
LabelGroupTable* const detail::gTable = &labelGroupTable();

// The current group is tested first because its record is still in build and is read there rather
// than from the array. Groups after the current one, groups outside the table and a null array all
// answer false.
bool framed(const std::int32_t* records, std::int32_t g) {
  const std::int32_t current = currentGroup();
  if (g == current) return rec().i32(lr::kFrameDescription) != 0;
  if (!present(g) || g > current || records == nullptr) return false;
  const unsigned char* r = reinterpret_cast<const unsigned char*>(records) + lr::recordOffset(static_cast<std::size_t>(g));
  return kor::get<std::int32_t>(r, static_cast<std::ptrdiff_t>(lr::kFrameDescription)) != 0;
}

namespace {
// For these types byte 5 of the element counts 2-byte members starting at byte 6; for the others
// its low bits say which optional words follow byte 8. readPlacement picks its offset arithmetic
// by this test.
bool groupRecordKind(int type) {
  return type == 3 || (type >= 8 && type <= 19) || type == 22 || (type >= 27 && type <= 39) || type == 41 ||
         type == 42;
}
}  // namespace

namespace {
// `inside` is cleared when a field leaves the record.
ElementPlacement readPlacement(std::int32_t element, bool& inside) {
  ElementPlacement p;
  // The record looked up once; a field beyond it reads as absent through
  // textLine, which reports it.
  const TextLineSpan span = lineSpan(element);
  inside = true;
  // Answers the start of the record when it holds `bytes` bytes from its beginning. Otherwise
  // `inside` is cleared, even if textLine then answers a pointer, so the caller does not keep the
  // result.
  auto field = [&](std::size_t bytes) {
    if (span.holds(0, bytes)) return span.bytes;
    inside = false;
    return textLine(element, bytes);
  };
  const unsigned char* head = field(8);
  if (head == nullptr) return p;
  p.present = true;
  p.reference = kor::get<std::int16_t>(head, 0);
  p.type = head[2];
  p.graphic = head[3];
  p.code = head[4];
  p.member = kor::get<std::int16_t>(head, 6);
  // The first byte after the group or element part.
  std::size_t at = 0;
  if (groupRecordKind(p.type)) {
    // Six bytes plus two for each member, rounded up to a multiple of 4: 2 members give 10,
    // rounded to 12, and 3 members give 12 exactly.
    at = (6 + 2 * static_cast<std::size_t>(head[5]) + 3) / 4 * 4;
  } else {
    at = 8;
    // Each of the three low bits set in byte 5 adds one 4-byte word: the value 5 has two of them
    // set, so the part ends at 8 + 8 = 16.
    for (int bit = 0; bit < 3; ++bit) at += (head[5] >> bit & 1) * 4;
  }
  // The two offsets take up room only when there is a reference. `at` moves past them even when
  // they could not be read, so that the frame word below is still looked for in its right place.
  if (p.reference != 0) {
    if (const unsigned char* r = field(at + 8)) {
      p.offsets = true;
      p.dx = kor::get<float>(r, static_cast<std::ptrdiff_t>(at));
      p.dy = kor::get<float>(r, static_cast<std::ptrdiff_t>(at + 4));
    }
    at += 8;
  }
  if ((p.graphic & 0x80) != 0) {
    if (const unsigned char* r = field(at + 4)) p.frameCode = r[at + 3];
  }
  return p;
}
}  // namespace

detail::Kept detail::gKept;

namespace {

using detail::gKept;
using detail::kKeptRows;

// Both tables are taken together under one flag, because numberEntry and toleranceEntry each test
// only `tables` before using their own.
void keepTables() {
  if (gKept.tables) return;
  gKept.numbers = kor::ctx::descriptionTable(2);
  gKept.tolerances = kor::ctx::descriptionTable(4);
  gKept.tables = true;
}

void keepHead() {
  if (gKept.head) return;
  gKept.version = versionLevel();
  gKept.type = annotationType();
  gKept.head = true;
}

// Only the marks and counts are cleared: the rows past a count are never read.
void forget(bool active) {
  // The index marks are found through the kept rows, so this must come before the counts are set
  // to 0; otherwise old marks would point a later label at stale rows.
  for (int i = 0; i < gKept.spans; ++i) {
    const std::int32_t e = gKept.span[i].element;
    if (e >= 1 && e <= detail::kIndexedElements) gKept.spanRow[e] = 0;
  }
  for (int i = 0; i < gKept.elements; ++i) {
    const std::int32_t e = gKept.element[i].element;
    if (e >= 1 && e <= detail::kIndexedElements) gKept.elementRow[e] = 0;
  }
  gKept.active = active;
  gKept.tables = gKept.head = false;
  gKept.heights = gKept.values = gKept.elements = gKept.spans = 0;
  gKept.strokes[0] = gKept.strokes[1] = false;
  gKept.search.valid = false;
}

}  // namespace

// outer_ is true only for the instance that found nothing active. It alone clears the kept reads,
// here and in its destructor, so it has to outlive the nested ones.
LabelReads::LabelReads() : outer_(!gKept.active) {
  if (outer_) forget(true);
}

LabelReads::~LabelReads() {
  if (outer_) forget(false);
}

// The readers of the header found no kept answer: each reads, and keeps
// what it read while a LabelReads lives.
ElementPlacement detail::readElementPlacement(std::int32_t element) {
  bool inside = true;
  const ElementPlacement p = readPlacement(element, inside);
  // Only a record read whole is kept: a field beyond it is asked (and
  // reported) again.
  if (gKept.active && inside && gKept.elements < kKeptRows) {
    // The count is raised before the index is written, so the mark is row + 1: the first element
    // kept gets 1. Once the rows are full, further elements are read afresh each time.
    gKept.element[gKept.elements++] = {element, p};
    if (element >= 1 && element <= detail::kIndexedElements)
      gKept.elementRow[element] = static_cast<std::uint8_t>(gKept.elements);
  }
  return p;
}

TextLineSpan detail::readLineSpan(std::int32_t element) {
  const TextLineSpan span = textLineSpan(element);
  // A span is kept whatever it holds; readPlacement still goes through textLine for a field the
  // span lacks.
  if (gKept.active && gKept.spans < kKeptRows) {
    gKept.span[gKept.spans++] = {element, span};
    if (element >= 1 && element <= detail::kIndexedElements)
      gKept.spanRow[element] = static_cast<std::uint8_t>(gKept.spans);
  }
  return span;
}

StrokeDefaults detail::readStrokeDefaults(bool value) {
  StrokeDefaults d;
  d.thickness = value ? realOf<"SVALEP">(1) : realOf<"STEXEP">(1);
  d.colour = value ? integerOf<"SVALCO">(1) : integerOf<"STEXCO">(1);
  d.lineType = value ? integerOf<"SVALTE">(1) : integerOf<"STEXTE">(1);
  if (gKept.active) {
    const int i = value ? 1 : 0;
    gKept.stroke[i] = d;
    gKept.strokes[i] = true;
  }
  return d;
}

ValueRecord detail::readValue(std::int32_t k) {
  const ValueRecord r = valueRecordOf(k);
  // A null record is not kept, so asking for it again repeats the lookup.
  if (gKept.active && r.bytes != nullptr && gKept.values < kKeptRows) gKept.value[gKept.values++] = {k, r.bytes};
  return r;
}

std::int32_t detail::readLabelVersion() {
  if (!gKept.active) return versionLevel();
  keepHead();
  return gKept.version;
}

std::int32_t detail::readLabelType() {
  if (!gKept.active) return annotationType();
  keepHead();
  return gKept.type;
}

// The size is given even with a null pointer; Entry::holds tests the pointer first, so such an
// entry reads as 0.
Entry detail::readNumberEntry(std::int32_t k) {
  if (!gKept.active) return {numberFormat(k), 328};
  keepTables();
  return {keptEntry(gKept.numbers, k), 328};
}

Entry detail::readToleranceEntry(std::int32_t k) {
  if (!gKept.active) return {toleranceDescription(k), 312};
  keepTables();
  return {keptEntry(gKept.tolerances, k), 312};
}

// On entry h becomes 0. A zero return with a status of 0 or below counts as found.
bool detail::readHeight(std::int32_t graphic, double& h) {
  std::int32_t st = 0;
  h = 0;
  const std::int32_t asked = graphic;
  // Only a height found is kept: a failure is asked (and reported) again.
  const bool found = tcbuht(&graphic, &h, &st) == 0 && st <= 0;
  if (found && gKept.active && gKept.heights < kKeptRows) gKept.height[gKept.heights++] = {asked, h};
  return found;
}

void advanceLine() {
  LabelGroupTable& t = labelGroupTable();
  t.role[kRunningLineSlot] = static_cast<std::int16_t>(t.role[kRunningLineSlot] + 1);
  rec().setI32(lr::kLine, t.role[kRunningLineSlot]);
}

// The group number comes from the record in build, so call this before another group's record is
// begun.
std::int32_t placementFailure(std::int32_t* status, std::string_view message, std::string_view label) {
  return kor::reportFailure(status, kor::kKeepStatus, message, kor::kFamilyBlockStore, kor::kCalleeFailed,
                            {kor::errInt(label, currentGroup())});
}

std::int32_t& lastFractionEnd() { return labelGroupTable().lastFractionEndRecord; }

}  // namespace kor::label::placement
