// The pieces the placement-relation rules share.
#include "label/placement_support.h"

#include "common/failure_report.h"
#include "context/context.h"
#include "context/standards_table.h"
#include "label/open_annotation_reads.h"

namespace kor::label::placement {

namespace lr = line_record;

LabelGroupTable* const detail::gTable = &labelGroupTable();

bool framed(const std::int32_t* records, std::int32_t g) {
  const std::int32_t current = currentGroup();
  if (g == current) return rec().i32(lr::kFrameDescription) != 0;
  if (!present(g) || g > current || records == nullptr) return false;
  const unsigned char* r = reinterpret_cast<const unsigned char*>(records) + lr::recordOffset(static_cast<std::size_t>(g));
  return kor::get<std::int32_t>(r, static_cast<std::ptrdiff_t>(lr::kFrameDescription)) != 0;
}

namespace {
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
    at = (6 + 2 * static_cast<std::size_t>(head[5]) + 3) / 4 * 4;
  } else {
    at = 8;
    for (int bit = 0; bit < 3; ++bit) at += (head[5] >> bit & 1) * 4;
  }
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

namespace {

struct KeptHeight {
  std::int32_t graphic = 0;
  double h = 0;
};
struct KeptValue {
  std::int32_t k = 0;
  const unsigned char* bytes = nullptr;
};
struct KeptSpan {
  std::int32_t element = 0;
  TextLineSpan span;
};
struct KeptElement {
  std::int32_t element = 0;
  ElementPlacement placement;
};
constexpr int kKeptRows = 8;

// The reads kept for the label in hand (active while a LabelReads lives).
struct Kept {
  bool active = false;
  bool tables = false;
  kor::ctx::DescriptionTable numbers, tolerances;
  bool head = false;
  std::int32_t version = 0, type = 0;
  int heights = 0, values = 0, elements = 0, spans = 0;
  bool strokes[2] = {};
  StrokeDefaults stroke[2];
  KeptSpan span[kKeptRows];
  KeptHeight height[kKeptRows];
  KeptValue value[kKeptRows];
  KeptElement element[kKeptRows];
};
Kept gKept;

const unsigned char* keptEntry(const kor::ctx::DescriptionTable& table, std::int32_t k) {
  if (table.first == nullptr || k < 1 || k > table.count) return nullptr;
  return table.entry(k);
}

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

}  // namespace

namespace {
// Only the marks and counts are cleared: the rows past a count are never read.
void forget(bool active) {
  gKept.active = active;
  gKept.tables = gKept.head = false;
  gKept.heights = gKept.values = gKept.elements = gKept.spans = 0;
  gKept.strokes[0] = gKept.strokes[1] = false;
}
}  // namespace

LabelReads::LabelReads() : outer_(!gKept.active) {
  if (outer_) forget(true);
}

LabelReads::~LabelReads() {
  if (outer_) forget(false);
}

ElementPlacement elementPlacement(std::int32_t element) {
  bool inside = true;
  if (!gKept.active) return readPlacement(element, inside);
  for (int i = 0; i < gKept.elements; ++i)
    if (gKept.element[i].element == element) return gKept.element[i].placement;
  const ElementPlacement p = readPlacement(element, inside);
  // Only a record read whole is kept: a field beyond it is asked (and
  // reported) again.
  if (inside && gKept.elements < kKeptRows) gKept.element[gKept.elements++] = {element, p};
  return p;
}

TextLineSpan lineSpan(std::int32_t element) {
  if (!gKept.active) return textLineSpan(element);
  for (int i = 0; i < gKept.spans; ++i)
    if (gKept.span[i].element == element) return gKept.span[i].span;
  const TextLineSpan span = textLineSpan(element);
  if (gKept.spans < kKeptRows) gKept.span[gKept.spans++] = {element, span};
  return span;
}

StrokeDefaults strokeDefaults(bool value) {
  const int i = value ? 1 : 0;
  if (gKept.active && gKept.strokes[i]) return gKept.stroke[i];
  StrokeDefaults d;
  d.thickness = value ? realOf<"SVALEP">(1) : realOf<"STEXEP">(1);
  d.colour = value ? integerOf<"SVALCO">(1) : integerOf<"STEXCO">(1);
  d.lineType = value ? integerOf<"SVALTE">(1) : integerOf<"STEXTE">(1);
  if (gKept.active) {
    gKept.stroke[i] = d;
    gKept.strokes[i] = true;
  }
  return d;
}

ValueRecord valueOf(std::int32_t k) {
  if (!gKept.active) return valueRecordOf(k);
  for (int i = 0; i < gKept.values; ++i)
    if (gKept.value[i].k == k) return ValueRecord{gKept.value[i].bytes};
  const ValueRecord r = valueRecordOf(k);
  if (r.bytes != nullptr && gKept.values < kKeptRows) gKept.value[gKept.values++] = {k, r.bytes};
  return r;
}

std::int32_t labelVersion() {
  if (!gKept.active) return versionLevel();
  keepHead();
  return gKept.version;
}

std::int32_t labelType() {
  if (!gKept.active) return annotationType();
  keepHead();
  return gKept.type;
}

Entry numberEntry(std::int32_t k) {
  if (!gKept.active) return {numberFormat(k), 328};
  keepTables();
  return {keptEntry(gKept.numbers, k), 328};
}

Entry toleranceEntry(std::int32_t k) {
  if (!gKept.active) return {toleranceDescription(k), 312};
  keepTables();
  return {keptEntry(gKept.tolerances, k), 312};
}

bool levelReal(const Entry& n, const Entry& d, std::int32_t level, std::int64_t base, double& value) {
  if (!n.holds(28, 1)) return false;
  const std::int32_t levels = n.bytes[28] < 3 ? n.bytes[28] : 3;
  const std::int32_t j = levels - level;
  if (j < 0 || j >= levels) return false;
  const std::int64_t at = base + 80 * static_cast<std::int64_t>(j);
  if (!d.holds(at, 8)) return false;
  value = d.real(at);
  return true;
}

bool height(std::int32_t graphic, double& h) {
  if (gKept.active) {
    for (int i = 0; i < gKept.heights; ++i) {
      if (gKept.height[i].graphic == graphic) {
        h = gKept.height[i].h;
        return true;
      }
    }
  }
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

std::int32_t placementFailure(std::int32_t* status, std::string_view message, std::string_view label) {
  return kor::reportFailure(status, kor::kKeepStatus, message, kor::kFamilyBlockStore, kor::kCalleeFailed,
                            {kor::errInt(label, currentGroup())});
}

std::int32_t& lastFractionEnd() { return labelGroupTable().lastFractionEndRecord; }

}  // namespace kor::label::placement
