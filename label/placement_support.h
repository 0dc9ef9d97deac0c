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
  return c % 10000;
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
ElementPlacement elementPlacement(std::int32_t element);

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
Entry numberEntry(std::int32_t k);     // NUMERDES, 328 bytes; empty outside the count
Entry toleranceEntry(std::int32_t k);  // TOLERDES, 312 bytes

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
// textLineSpan(element), kept under a LabelReads.
TextLineSpan lineSpan(std::int32_t element);
// The stroke defaults of the groups of value elements (SVALEP, SVALCO,
// SVALTE) or of the others (STEXEP, STEXCO, STEXTE), kept under a
// LabelReads.
struct StrokeDefaults {
  double thickness = 0;
  std::int32_t colour = 0, lineType = 0;
};
StrokeDefaults strokeDefaults(bool value);
// valueRecordOf(k), kept under a LabelReads.
ValueRecord valueOf(std::int32_t k);
// versionLevel() and annotationType(), kept under a LabelReads.
std::int32_t labelVersion();
std::int32_t labelType();

// The real at `base` + 80 j of description D, where j is byte 28 of number
// description N less `level`: false when j leaves N's levels or D's entry.
bool levelReal(const Entry& n, const Entry& d, std::int32_t level, std::int64_t base, double& value);

// H(n), the height of graphic description n; false when the lookup fails.
bool height(std::int32_t graphic, double& h);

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
inline void setSimple(std::int32_t ownH, std::int32_t refH, std::int32_t ownV, std::int32_t refV, std::int32_t h,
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
