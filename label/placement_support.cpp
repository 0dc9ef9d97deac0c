// The pieces the placement-relation rules share.
#include "label/placement_support.h"

#include "common/failure_report.h"
#include "context/context.h"
#include "label/open_annotation_reads.h"

namespace kor::label::placement {

namespace lr = line_record;

std::int32_t currentGroup() { return rec().i32(lr::kGroup); }

std::int32_t componentOf(std::int32_t g) {
  if (!present(g)) return 0;
  std::int32_t c = labelGroupTable().component[g];
  if (c < 0) c += 10000;
  return c % 10000;
}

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

ElementPlacement elementPlacement(std::int32_t element) {
  ElementPlacement p;
  const unsigned char* head = textLine(element, 8);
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
    if (const unsigned char* r = textLine(element, at + 8)) {
      p.offsets = true;
      p.dx = kor::get<float>(r, static_cast<std::ptrdiff_t>(at));
      p.dy = kor::get<float>(r, static_cast<std::ptrdiff_t>(at + 4));
    }
    at += 8;
  }
  if ((p.graphic & 0x80) != 0) {
    if (const unsigned char* r = textLine(element, at + 4)) p.frameCode = r[at + 3];
  }
  return p;
}

Entry numberEntry(std::int32_t k) { return {numberFormat(k), 328}; }
Entry toleranceEntry(std::int32_t k) { return {toleranceDescription(k), 312}; }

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
  std::int32_t st = 0;
  h = 0;
  return tcbuht(&graphic, &h, &st) == 0 && st <= 0;
}

void setPoints(std::int32_t ownH, std::int32_t refH, std::int32_t ownV, std::int32_t refV) {
  rec().setI32(lr::kOwnHorizontalPoint, ownH);
  rec().setI32(lr::kReferenceHorizontalPoint, refH);
  rec().setI32(lr::kOwnVerticalPoint, ownV);
  rec().setI32(lr::kReferenceVerticalPoint, refV);
}

void setOffsets(double h, double v) {
  rec().setR64(lr::kHorizontalOffset, h);
  rec().setR64(lr::kVerticalOffset, v);
}

void setFlags(std::int32_t f1, std::int32_t f2, std::int32_t f3, std::int32_t f4) {
  rec().setI32(lr::kPlacementFlag1, f1);
  rec().setI32(lr::kPlacementFlag2, f2);
  rec().setI32(lr::kPlacementFlag3, f3);
  rec().setI32(lr::kPlacementFlag4, f4);
}

void setReferences(std::int32_t h, std::int32_t v) {
  rec().setI32(lr::kHorizontalReference, groupOrNone(h));
  rec().setI32(lr::kVerticalReference, groupOrNone(v));
}

void setSimple(std::int32_t ownH, std::int32_t refH, std::int32_t ownV, std::int32_t refV, std::int32_t h,
               std::int32_t v) {
  setPoints(ownH, refH, ownV, refV);
  setOffsets(0, 0);
  setFlags(1, 1, 1, 1);
  setReferences(h, v);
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
