// The frame, decoration and stroke attributes of the record being built,
// read from the options of the group's text-line element, each absent one
// taking the standard's default.
#include <cstdint>
#include <cstdlib>
#include <initializer_list>

#include "common/entry.h"
#include "common/failure_report.h"
#include "context/standard_values.h"
#include "label/builder_support.h"
#include "label/label.h"
#include "label/line_record_build.h"
#include "label/open_annotation_reads.h"
#include "label/placement_support.h"

namespace {

using namespace kor::label;
namespace lr = line_record;

// Bytes in the fixed head of a text-line element; the optional fields start no earlier than this.
constexpr std::size_t kHead = 8;

// A set of element types below 64, one bit each.
constexpr std::uint64_t typeSet(std::initializer_list<int> types) {
  std::uint64_t set = 0;
  // Type n becomes bit n, so 3 and 8 give 0x108. A type of 64 or more would not fit the mask.
  for (int type : types) set |= std::uint64_t{1} << type;
  return set;
}
// The range test comes first because a shift by a negative count or by 64 and more is undefined.
constexpr bool inSet(std::uint64_t set, int type) { return type >= 0 && type < 64 && ((set >> type) & 1) != 0; }

// Group records: 3, 8 to 19, 22, 27 to 39, 41 and 42.
constexpr std::uint64_t kGroupRecordKinds =
    typeSet({3, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 22, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38,
             39, 41, 42});
bool groupRecordKind(int type) { return inSet(kGroupRecordKinds, type); }

constexpr std::uint64_t kValueComponents =
    typeSet({1, 2, 4, 6, 7, 20, 21, 23, 25, 26, 45, 46, 47, 48, 50, 51});
bool valueComponent(int type) { return inSet(kValueComponents, type); }

// Fields of a text-line element read in order, each inside its record: the
// record is looked up once; a field beyond it reads as absent through
// textLine, which reports it.
class Options {
 public:
  explicit Options(std::int32_t element) : element_(element), span_(placement::lineSpan(element)) {}
  bool present() const { return span_.holds(0, kHead) || textLine(element_, kHead) != nullptr; }
  // The looked-up span answers when it covers the field; otherwise textLine is asked for a record
  // reaching its end. Integer fields read as 0 when absent, real ones as the value the caller
  // passes.
  int byte(std::size_t at) const {
    if (span_.holds(at, 1)) return span_.bytes[at];
    const unsigned char* r = textLine(element_, at + 1);
    return r == nullptr ? 0 : r[at];
  }
  std::int32_t i16(std::size_t at) const {
    const unsigned char* r = span_.holds(at, 2) ? span_.bytes : textLine(element_, at + 2);
    return r == nullptr ? 0 : kor::get<std::int16_t>(r, static_cast<std::ptrdiff_t>(at));
  }
  double r32(std::size_t at, double absent) const {
    const unsigned char* r = span_.holds(at, 4) ? span_.bytes : textLine(element_, at + 4);
    return r == nullptr ? absent : kor::get<float>(r, static_cast<std::ptrdiff_t>(at));
  }

 private:
  std::int32_t element_;
  TextLineSpan span_;
};

// Strips the level rank that writeLevels adds in ten-thousands: 20057 gives 57. A negative number
// gets 10000 added, so -9943 also gives 57.
std::int32_t componentOf(std::int32_t g) {
  const LabelGroupTable& t = labelGroupTable();
  const std::int32_t c = t.component[g];
  if (c < 0) return c + 10000;
  return c < 10000 ? c : c % 10000;
}

int typeOf(std::int32_t element) { return Options(element).byte(2); }

// The first member reference LREELM of an element.
std::int32_t reference(std::int32_t element) { return Options(element).i16(6); }

// Groups that carry neither frame nor decoration.
bool plain(std::int32_t g, bool value) {
  const LabelGroupTable& t = labelGroupTable();
  const std::int32_t kind = t.kind[g];
  const bool second = t.secondValue[g] != 0;
  // For a value component only kinds 190 to 199 can carry a frame or decoration; the tests below
  // narrow those further.
  if (value && !(kind >= 190 && kind <= 199)) return true;
  if (kind == 180 || kind == 181 || kind == 182 || kind == 184 || kind == 185 || kind == kKindFractionEnd)
    return true;
  if ((kind == 197 || kind == 198) && (t.role[second ? 7 : 1] != 0 || t.role[second ? 22 : 17] != 0)) return true;
  if (kind == kKindDirect && ((t.secondRef[g] == 8 && t.role[17] != 0) || (t.secondRef[g] == 27 && t.role[22] != 0)))
    return true;
  if (kind == 196) {
    std::int32_t d = t.secondRef[g];
    // A negative reference leads through a first entry to the real one, whose number stands at 196
    // + 48a. For a = 2 that is 292, and its 4 bytes end at 296, inside the 312 allowed; a = 3
    // gives 340, so entry 0 is looked up.
    if (d < 0 && t.firstRef[g] >= 1000) {
      const std::int32_t a = t.firstRef[g] / 1000;
      const unsigned char* e = placement::toleranceEntry(std::abs(d)).bytes;
      const std::size_t at = 196 + 48 * static_cast<std::size_t>(a);
      d = (e != nullptr && at + 4 <= 312) ? kor::get<std::int32_t>(e, static_cast<std::ptrdiff_t>(at)) : 0;
    }
    const unsigned char* e = placement::toleranceEntry(d).bytes;
    if (e != nullptr && e[23] == 2) return true;
  }
  return false;
}

}  // namespace

// Reads the group and class from the record in build, so both must be set before the call. The
// fields are written in stages, start values, stroke, frame, decoration, and each early return
// leaves the later stages at their start values.
extern "C" KOR_API std::int32_t tcbgli(const std::int32_t* key, std::int32_t* status) KOR_ENTRY {
  (void)key;
  *status = 0;
  const LabelGroupTable& t = labelGroupTable();
  LineRecord& rec = recordInBuild();
  const std::int32_t g = rec.i32(lr::kGroup);
  if (!t.holds(g)) return groupFailure(status, "NUMERO DE LIGNE STOCKE NON TROUVE", 97, g);
  const std::int32_t kind = t.kind[g];
  const bool second = t.secondValue[g] != 0;
  std::int32_t c = componentOf(g);
  // For these symbols the attributes come from an element two member references away, not from the
  // group's own component.
  if ((kind == 181 || kind == 182) && (typeOf(c) == 22 || typeOf(c) == 3)) c = reference(reference(c));
  // Without a main value in role 1, the group of role 6 takes its attributes from the component of
  // role 26.
  if (g == t.role[6] && t.role[1] == 0 && t.role[26] != 0 && t.holds(t.role[26])) c = componentOf(t.role[26]);

  // Start values.
  rec.setI32(lr::kFrameDescription, 0);
  rec.setR64(lr::kFrameThickness, 0);
  for (std::size_t at : {lr::kFrameColour, lr::kFrameShape, lr::kFrameLineType, lr::kDecorationColour,
                         lr::kDecorationLineType})
    rec.setI32(at, 0);
  // For the three decoration flags 1 means off, the coding flag() uses for the category records,
  // so they must not start at 0.
  for (std::size_t at : {lr::kDecorationFlag1, lr::kDecorationFlag2, lr::kDecorationFlag3, lr::kStrokeColour,
                         lr::kStrokeLineType})
    rec.setI32(at, 1);
  rec.setR64(lr::kDecorationThickness, 0);
  rec.setR64(lr::kStrokeThickness, 0.2);

  const Options e(c);
  // No element is not a failure: the record keeps the start values, with stroke thickness 0.2.
  if (!e.present()) return 0;
  const int type = e.byte(2);
  const bool value = valueComponent(type);
  const placement::StrokeDefaults stroke = placement::strokeDefaults(value);
  double strokeThickness = stroke.thickness;
  std::int32_t strokeColour = stroke.colour;
  std::int32_t strokeType = stroke.lineType;
  // From here on, at is the running offset of the next optional field. Each block must move it
  // past its own bytes, even when the values are not used, or the later ones read the wrong place.
  std::size_t at = kHead;
  if (groupRecordKind(type)) {
    // A group record has its references after 6 bytes, 2 bytes each, rounded up to a multiple of
    // 4. Three references end at 12, two end at 10 and round to 12, none gives 8. It holds no
    // stroke fields, so the defaults stand.
    at = (6 + 2 * static_cast<std::size_t>(e.byte(5)) + 3) / 4 * 4;
    if (at < kHead) at = kHead;
  } else {
    const int own = e.byte(5);
    // The bits of byte 5 tell which stroke fields exist, and each takes 4 bytes, even the 16-bit
    // ones. With bits 1 and 4 set, the thickness is at 8, the line type at 12, and at ends at 16.
    if (own & 1) strokeThickness = e.r32(at, strokeThickness), at += 4;
    if (own & 2) strokeColour = e.i16(at), at += 4;
    if (own & 4) strokeType = e.i16(at), at += 4;
  }
  rec.setR64(lr::kStrokeThickness, strokeThickness);
  rec.setI32(lr::kStrokeColour, strokeColour);
  rec.setI32(lr::kStrokeLineType, strokeType);
  if (e.i16(0) != 0) at += 8;  // the attachment offsets
  // Tested only now because a plain group still takes its stroke from the element.
  if (plain(g, value)) return 0;

  int graphic = e.byte(3);
  if (graphic & 0x80) {
    // The frame block has a 16-bit description, a presence byte at +2 and its optional fields from
    // +4. The thickness takes 4 bytes, but colour, line type and shape are packed 2 bytes each.
    rec.setI32(lr::kFrameDescription, e.i16(at));
    const int present = e.byte(at + 2);
    std::size_t p = at + 4;
    double thickness = placement::realOf<"SENCEP">(1);
    if (present & 1) thickness = e.r32(p, thickness), p += 4;
    std::size_t q = p;
    std::int32_t colour = placement::integerOf<"SENCCO">(1), lineType = placement::integerOf<"SENCTE">(1), shape = placement::integerOf<"SENCCI">(1);
    if (present & 2) colour = e.i16(q), q += 2;
    if (present & 4) lineType = e.i16(q), q += 2;
    if (present & 8) shape = e.i16(q), q += 2;
    rec.setR64(lr::kFrameThickness, thickness);
    rec.setI32(lr::kFrameColour, colour);
    rec.setI32(lr::kFrameLineType, lineType);
    rec.setI32(lr::kFrameShape, shape);
    // The packed fields are rounded up to 4 bytes: all three take 6, so at moves on 8 from p.
    at = p + (q - p + 3) / 4 * 4;
  }
  // A kind 194 group keeps its frame, but without a value group in role 1, or 7 for the second
  // value, it takes no decoration.
  if (kind == 194 && t.role[second ? 7 : 1] == 0) return 0;
  // The value group of a value with a chamfer pair takes the graphic byte of
  // the pair's component.
  for (int v = 0; v < 2; ++v) {
    const std::int32_t valueGroup = t.role[v == 0 ? 1 : 7];
    const std::int32_t pair = t.role[v == 0 ? 50 : 41];
    if (g == valueGroup && t.role[v == 0 ? 42 : 43] != 0 && placement::integerOf<"SCORED">(v + 1) == 2 && t.holds(pair))
      graphic = Options(componentOf(pair)).byte(3);
  }
  if (graphic & 0x04) rec.setI32(lr::kDecorationFlag1, 2);
  const std::int32_t cls = rec.i32(lr::kClass);
  // Here the decoration line copies the stroke of the text, and the return skips the element's own
  // decoration settings.
  if ((cls == 6 || kind == 199) && labelGroupTable().lineArea[0] != 0) {
    rec.setR64(lr::kDecorationThickness, strokeThickness);
    rec.setI32(lr::kDecorationColour, strokeColour);
    rec.setI32(lr::kDecorationLineType, strokeType);
    rec.setI32(lr::kDecorationFlag1, 2);
    return 0;
  }
  if (graphic & 0x02) rec.setI32(lr::kDecorationFlag2, 2);
  if (graphic & 0x01) rec.setI32(lr::kDecorationFlag3, 2);
  // The decoration values are read only when one of the three flags is on; otherwise they keep
  // their start value 0. Graphic 0x32, for example, sets flag 2, reads thickness at at and colour
  // 4 bytes on, and takes the standard line type.
  if (graphic & 0x07) {
    double thickness = placement::realOf<"SSOUEP">(1);
    std::int32_t colour = placement::integerOf<"SSOUCO">(1), lineType = placement::integerOf<"SSOUTE">(1);
    if (graphic & 0x10) thickness = e.r32(at, thickness), at += 4;
    if (graphic & 0x20) colour = e.i16(at), at += 4;
    if (graphic & 0x40) lineType = e.i16(at);
    rec.setR64(lr::kDecorationThickness, thickness);
    rec.setI32(lr::kDecorationColour, colour);
    rec.setI32(lr::kDecorationLineType, lineType);
  }
  return 0;
} KOR_ENTRY_END
