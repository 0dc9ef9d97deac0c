// What the placement-relation rules share: the group being built and its
// neighbours (a group outside 1..count is never read: its tests are false
// and a reference to it is stored as 0), the fields of a text-line element
// that place it, description entries read by byte position and the
// writers of fields 21 to 32 of the record being built.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/bytes.h"
#include "context/standard_parameter.h"
#include "context/standards_table.h"
#include "context/standard_values.h"
#include "label/builder_support.h"
#include "label/label_group_table.h"
#include "label/open_annotation_reads.h"
#include "label/line_record_build.h"

namespace kor::label::placement {

// A standard value by a name written in the code, the name resolved to its
// dictionary rows once: realOf<"SECHTI">(1).
template <kor::ctx::ParameterName Name>
double realOf(int occurrence) {
  return kor::ctx::standardParameter<Name>().real(occurrence);
}
template <kor::ctx::ParameterName Name>
std::int32_t integerOf(int occurrence) {
  return kor::ctx::standardParameter<Name>().integer(occurrence);
}

// The group whose record is being built (field 1).
inline std::int32_t currentGroup() { return recordInBuild().i32(line_record::kGroup); }

// The label group table, its place taken once at load (the rules read it
// field by field, many times for each group).
namespace detail {
extern LabelGroupTable* const gTable;
}
inline LabelGroupTable& table() { return *detail::gTable; }

inline bool present(std::int32_t g) { return table().holds(g); }
// g itself when it is a group of the table, else 0.
inline std::int32_t groupOrNone(std::int32_t g) { return present(g) ? g : 0; }
inline std::int32_t kindOf(std::int32_t g) { return present(g) ? table().kind[g] : 0; }
inline std::int32_t firstRefOf(std::int32_t g) { return present(g) ? table().firstRef[g] : 0; }
inline std::int32_t secondRefOf(std::int32_t g) { return present(g) ? table().secondRef[g] : 0; }
inline std::int32_t role(std::int32_t slot) { return table().role[slot]; }
inline bool secondValueOf(std::int32_t g) { return present(g) && table().secondValue[g] != 0; }
// The component number of group g made positive and below 10000.
inline std::int32_t componentOf(std::int32_t g) {
  if (!present(g)) return 0;
  std::int32_t c = table().component[g];
  if (c < 0) c += 10000;
  // Most components are below 10000: no division for them.
  return static_cast<std::uint32_t>(c) < 10000 ? c : c % 10000;
}
// A value text (kinds 11, 21, 31, 201) and an integer part (12, 22, 32, 202).
inline bool valueText(std::int32_t g) {
  const std::int32_t k = kindOf(g);
  return k == 11 || k == 21 || k == 31 || k == 201;
}
inline bool integerPart(std::int32_t g) {
  const std::int32_t k = kindOf(g);
  return k == 12 || k == 22 || k == 32 || k == 202;
}
// Whether group g is framed (its line record's frame description, field 7,
// is not 0): the record being built for g itself, else g's record in the
// records array of the groups already done.
bool framed(const std::int32_t* records, std::int32_t g);

// The fields of a text-line element that place it (all 0 when absent).
struct ElementPlacement {
  bool present = false;
  std::int32_t reference = 0;  // LNOREX
  std::int32_t type = 0;       // LTYELM
  std::int32_t graphic = 0;    // LGRAPH
  std::int32_t code = 0;       // LACELX
  std::int32_t member = 0;     // LREELM (first member)
  bool offsets = false;        // LVADEX and LVADEY read
  double dx = 0, dy = 0;
  std::int32_t frameCode = 0;  // LCAELX of the frame
};

// A description entry read by byte position, every read inside the entry.
struct Entry {
  const unsigned char* bytes = nullptr;
  std::size_t size = 0;
  bool holds(std::int64_t at, std::size_t width) const {
    return bytes != nullptr && at >= 0 && static_cast<std::size_t>(at) + width <= size;
  }
  int byte(std::int64_t at) const { return holds(at, 1) ? bytes[at] : 0; }
  double real(std::int64_t at) const { return holds(at, 8) ? kor::get<double>(bytes, at) : 0; }
  double real32(std::int64_t at) const { return holds(at, 4) ? kor::get<float>(bytes, at) : 0; }
  std::int32_t integer(std::int64_t at) const {
    return holds(at, 4) ? kor::get<std::int32_t>(bytes, at) : 0;
  }
};

// What the records of one label read again for every group, kept while a
// LabelReads is alive (tcbglh holds one over its groups, and nothing it
// calls changes them): the tables of number formats and tolerance
// descriptions, the heights found for graphic descriptions and the
// annotation's version level and type, the value records and the placing
// fields of the elements read. Without one each read is made
// afresh. A nested LabelReads keeps the outer one's.
class LabelReads {
 public:
  LabelReads();
  ~LabelReads();
  LabelReads(const LabelReads&) = delete;
  LabelReads& operator=(const LabelReads&) = delete;

 private:
  bool outer_;
};
// The stroke defaults of the groups of value elements (SVALEP, SVALCO,
// SVALTE) or of the others (STEXEP, STEXCO, STEXTE), kept under a
// LabelReads.
struct StrokeDefaults {
  double thickness = 0;
  std::int32_t colour = 0, lineType = 0;
};

namespace detail {
// The reads kept for the label in hand (active while a LabelReads lives).
// The readers below answer a kept read here; the first read of each, and
// every read without a LabelReads, is made by the source file.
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
// The last forward search of the late reclassification: the groups after
// `from` and before `stop` were passed over (no value group, no direct
// group of element type 1, each element kept), `stop` ended it, the
// direct group `direct` when it is one (0 otherwise). Void once a kind is
// rewritten or the count changes.
struct KeptSearch {
  bool valid = false;
  std::int32_t from = 0, stop = 0, count = 0, direct = 0;
};
inline constexpr int kKeptRows = 8;
// Elements 1 to kIndexedElements find their kept rows through an index
// (row + 1, 0 none); the others by a search of the rows.
inline constexpr std::int32_t kIndexedElements = 63;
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
  KeptSearch search;
  std::uint8_t spanRow[kIndexedElements + 1] = {};
  std::uint8_t elementRow[kIndexedElements + 1] = {};
};
extern Kept gKept;

inline const unsigned char* keptEntry(const kor::ctx::DescriptionTable& table, std::int32_t k) {
  if (table.first == nullptr || k < 1 || k > table.count) return nullptr;
  return table.entry(k);
}

// The first reads (and the reads without a LabelReads). The larger ones
// stay calls, so that their kept answers below are small enough to be read
// in line where they are asked.
TextLineSpan readLineSpan(std::int32_t element);
[[gnu::noinline]] ElementPlacement readElementPlacement(std::int32_t element);
StrokeDefaults readStrokeDefaults(bool value);
[[gnu::noinline]] ValueRecord readValue(std::int32_t k);
std::int32_t readLabelVersion();
std::int32_t readLabelType();
[[gnu::noinline]] Entry readNumberEntry(std::int32_t k);
[[gnu::noinline]] Entry readToleranceEntry(std::int32_t k);
[[gnu::noinline]] bool readHeight(std::int32_t graphic, double& h);
}  // namespace detail

// textLineSpan(element), kept under a LabelReads.
inline TextLineSpan lineSpan(std::int32_t element) {
  const detail::Kept& kept = detail::gKept;
  if (kept.active) {
    if (element >= 1 && element <= detail::kIndexedElements) {
      if (const int row = kept.spanRow[element]) return kept.span[row - 1].span;
    } else {
      for (int i = 0; i < kept.spans; ++i)
        if (kept.span[i].element == element) return kept.span[i].span;
    }
  }
  return detail::readLineSpan(element);
}
namespace detail {
// The kept row of the placing fields of `element` (row + 1, 0 none).
inline int keptElementRow(std::int32_t element) {
  const Kept& kept = gKept;
  if (!kept.active) return 0;
  if (element >= 1 && element <= kIndexedElements) return kept.elementRow[element];
  for (int i = 0; i < kept.elements; ++i)
    if (kept.element[i].element == element) return i + 1;
  return 0;
}
}  // namespace detail
// elementPlacement(element), kept under a LabelReads when the record holds
// every field read.
inline ElementPlacement elementPlacement(std::int32_t element) {
  if (const int row = detail::keptElementRow(element)) return detail::gKept.element[row - 1].placement;
  return detail::readElementPlacement(element);
}
// Whether a LabelReads keeps the placing fields of `element`.
inline bool elementKept(std::int32_t element) { return detail::keptElementRow(element) != 0; }
// The stroke defaults, kept under a LabelReads.
inline StrokeDefaults strokeDefaults(bool value) {
  const detail::Kept& kept = detail::gKept;
  const int i = value ? 1 : 0;
  if (kept.active && kept.strokes[i]) return kept.stroke[i];
  return detail::readStrokeDefaults(value);
}
// valueRecordOf(k), kept under a LabelReads.
inline ValueRecord valueOf(std::int32_t k) {
  const detail::Kept& kept = detail::gKept;
  if (kept.active)
    for (int i = 0; i < kept.values; ++i)
      if (kept.value[i].k == k) return ValueRecord{kept.value[i].bytes};
  return detail::readValue(k);
}
// versionLevel() and annotationType(), kept under a LabelReads.
inline std::int32_t labelVersion() {
  const detail::Kept& kept = detail::gKept;
  return kept.active && kept.head ? kept.version : detail::readLabelVersion();
}
inline std::int32_t labelType() {
  const detail::Kept& kept = detail::gKept;
  return kept.active && kept.head ? kept.type : detail::readLabelType();
}
// NUMERDES, 328 bytes, and TOLERDES, 312 bytes; empty outside the count.
inline Entry numberEntry(std::int32_t k) {
  const detail::Kept& kept = detail::gKept;
  if (kept.active && kept.tables) return {detail::keptEntry(kept.numbers, k), 328};
  return detail::readNumberEntry(k);
}
inline Entry toleranceEntry(std::int32_t k) {
  const detail::Kept& kept = detail::gKept;
  if (kept.active && kept.tables) return {detail::keptEntry(kept.tolerances, k), 312};
  return detail::readToleranceEntry(k);
}

// The real at `base` + 80 j of description D, where j is byte 28 of number
// description N less `level`: false when j leaves N's levels or D's entry.
inline bool levelReal(const Entry& n, const Entry& d, std::int32_t level, std::int64_t base, double& value) {
  if (!n.holds(28, 1)) return false;
  const std::int32_t levels = n.bytes[28] < 3 ? n.bytes[28] : 3;
  const std::int32_t j = levels - level;
  if (j < 0 || j >= levels) return false;
  const std::int64_t at = base + 80 * static_cast<std::int64_t>(j);
  if (!d.holds(at, 8)) return false;
  value = d.real(at);
  return true;
}

// H(n), the height of graphic description n; false when the lookup fails.
// Kept under a LabelReads once found.
inline bool height(std::int32_t graphic, double& h) {
  const detail::Kept& kept = detail::gKept;
  if (kept.active) {
    for (int i = 0; i < kept.heights; ++i) {
      if (kept.height[i].graphic == graphic) {
        h = kept.height[i].h;
        return true;
      }
    }
  }
  return detail::readHeight(graphic, h);
}

// Writers of fields 21 to 32 of the record being built.
inline LineRecord& rec() { return recordInBuild(); }
inline void setPoints(std::int32_t ownH, std::int32_t refH, std::int32_t ownV, std::int32_t refV) {
  rec().setI32(line_record::kOwnHorizontalPoint, ownH);
  rec().setI32(line_record::kReferenceHorizontalPoint, refH);
  rec().setI32(line_record::kOwnVerticalPoint, ownV);
  rec().setI32(line_record::kReferenceVerticalPoint, refV);
}
inline void setOffsets(double h, double v) {
  rec().setR64(line_record::kHorizontalOffset, h);
  rec().setR64(line_record::kVerticalOffset, v);
}
inline void setFlags(std::int32_t f1, std::int32_t f2, std::int32_t f3, std::int32_t f4) {
  rec().setI32(line_record::kPlacementFlag1, f1);
  rec().setI32(line_record::kPlacementFlag2, f2);
  rec().setI32(line_record::kPlacementFlag3, f3);
  rec().setI32(line_record::kPlacementFlag4, f4);
}
// References, each stored as 0 when it is no group of the table.
inline void setReferences(std::int32_t h, std::int32_t v) {
  rec().setI32(line_record::kHorizontalReference, groupOrNone(h));
  rec().setI32(line_record::kVerticalReference, groupOrNone(v));
}
// Points, offsets 0, flags 1 and both references.
[[gnu::always_inline]] inline void setSimple(std::int32_t ownH, std::int32_t refH, std::int32_t ownV, std::int32_t refV, std::int32_t h,
                      std::int32_t v) {
  setPoints(ownH, refH, ownV, refV);
  setOffsets(0, 0);
  setFlags(1, 1, 1, 1);
  setReferences(h, v);
}
// The running line number (role slot 40) advanced by one and stored as the
// record's line number.
void advanceLine();

// A failure of a placement rule: the message, error 999, the group under
// `label` ("LIGNE" unless told).
std::int32_t placementFailure(std::int32_t* status, std::string_view message, std::string_view label = "LIGNE");

// The value record of the last fraction end laid in this label (0 none).
std::int32_t& lastFractionEnd();

// The general rule from the attachment code; used by every family.
std::int32_t generalRule(const std::int32_t* key, std::int32_t component, std::int32_t* records,
                         std::int32_t* status);

}  // namespace kor::label::placement
