// Line type, thickness and colour of the dimension line or of its leader:
// each attribute the element keeps of its own (its flag bit set), else the
// standard's. A note takes those of its first attachment line.
#include "common/entry.h"
#include "common/bytes.h"
#include "context/open_annotation.h"
#include "context/standard_parameter.h"
#include "geometry/geometry.h"
#include "geometry/line_settings.h"
#include "geometry/open_annotation_reads.h"
#include "context/parameter_set.h"
#include "geometry/font_data.h"
#include "geometry/display_settings.h"

namespace {

using kor::geom::open::Part;
namespace rd = kor::geom::open;

struct Attributes {
  std::int32_t lineType = 0, colour = 0;
  double thickness = 0;
};

// The standard's line type, thickness and colour (occurrence 1 of each).
template <kor::ctx::ParameterName Type, kor::ctx::ParameterName Thickness, kor::ctx::ParameterName Colour>
Attributes standardAttributes() {
  Attributes a;
  a.lineType = kor::ctx::standardParameter<Type>().integer(1);
  a.thickness = static_cast<float>(kor::ctx::standardParameter<Thickness>().real(1));
  a.colour = kor::ctx::standardParameter<Colour>().integer(1);
  return a;
}

// Own attributes packed after each other, each present only when its bit of
// `flags` is set: thickness (4-byte real), colour, line type (16-bit).
void packedAttributes(const kor::ctx::MapSpan& part, std::int64_t offset, std::int32_t flags, Attributes& a) {
  if (flags & 1) {
    const unsigned char* p = rd::spanBytes(part, offset, 4);
    a.thickness = p ? kor::get<float>(p, 0) : 0.0;
    offset += 4;
  }
  if (flags & 2) {
    a.colour = rd::int16At(part, offset);
    offset += 2;
  }
  if (flags & 4) a.lineType = rd::int16At(part, offset);
}

}  // namespace

namespace kor::geom {

std::int32_t lineAttributes(open::Parts& parts, const std::int32_t* selector, std::int32_t* lineType,
                            double* thickness, std::int32_t* colour, std::int32_t* status) {
  *status = 0;
  const std::int32_t t = kor::ctx::headerState().typeCode;
  Attributes a;
  if (t == 15 || t == 17 || t == 19) {
    a = standardAttributes<"SLDATE", "SLDAEP", "SLDACO">();
    if (const unsigned char* line = rd::attachmentBytes(1, 0, 24)) {
      const std::int32_t flags = line[11];
      if (flags & 1) a.thickness = kor::get<float>(line, 16);
      if (flags & 2) a.colour = kor::get<std::int16_t>(line, 20);
      if (flags & 4) a.lineType = kor::get<std::int16_t>(line, 22);
    }
  } else {
    a = standardAttributes<"SLDCTE", "SLDCEP", "SLDCCO">();
    if (*selector == 2) {
      // The leader's own attributes follow its points, and its centre when
      // its kind is 2.
      const kor::ctx::MapSpan& leader = parts[Part::kLeader];
      const std::int32_t kind = rd::byteAt(leader, 0);
      packedAttributes(leader, kind == 2 ? 32 : 24, rd::byteAt(leader, 1), a);
    } else {
      const std::int32_t g = kor::ctx::headerState().lineKind;
      const kor::ctx::MapSpan& graphic = parts[Part::kGraphic];
      packedAttributes(graphic, rd::keepsCentre(g) ? 56 : 40, rd::byteAt(graphic, rd::kOwnAttributes), a);
    }
  }
  *lineType = a.lineType;
  *thickness = a.thickness;
  *colour = a.colour;
  return 0;
}

}  // namespace kor::geom

extern "C" KOR_API std::int32_t tcbg31(const std::int32_t*, const std::int32_t* selector, std::int32_t* lineType,
                               double* thickness, std::int32_t* colour, std::int32_t* status) KOR_ENTRY {
  rd::Parts parts;
  return kor::geom::lineAttributes(parts, selector, lineType, thickness, colour, status);
} KOR_ENTRY_END
