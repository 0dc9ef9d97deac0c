// The position settings of the open annotation's dimension line, which the
// visualisation keeps for the whole display: how many components the line
// has, how its ends and underline are drawn, and whether it is a radius
// jogged to a fictive centre.
#include "common/entry.h"
#include "context/context.h"
#include "context/open_annotation.h"
#include "context/standard_parameter.h"
#include "context/standard_values.h"
#include "geometry/geometry.h"
#include "geometry/line_settings.h"
#include "geometry/open_annotation_reads.h"
#include "context/parameter_set.h"
#include "geometry/font_data.h"
#include "geometry/display_settings.h"

namespace {

using kor::geom::open::Part;
namespace rd = kor::geom::open;

std::int32_t radiusCentreFlag(rd::Parts& parts) {
  const std::int32_t subtype = rd::byteAt(parts[Part::kHead], rd::kLtyslm);
  const bool jogged = kor::ctx::headerState().typeCode == 4 && (subtype == 2 || subtype == 5) &&
                      rd::byteAt(parts[Part::kHead], rd::kLmorlm) == 2;
  return jogged ? 2 : 1;
}

std::int32_t componentCount(rd::Parts& parts, std::int32_t radiusCentre) {
  const kor::ctx::AnnotationHeaderState& state = kor::ctx::headerState();
  std::int32_t n = rd::byteAt(parts[Part::kGraphic], rd::kLineParts);
  if (state.leader == 2) n += state.leaderKind;
  if (radiusCentre == 2) n += 2;
  return n;
}

// An end function code 1 gives 1, codes 2 and 3 give 2; another code
// leaves the word as it was.
void endMode(std::int32_t code, std::int32_t& word) {
  if (code == 1) word = 1;
  if (code == 2 || code == 3) word = 2;
}

}  // namespace

namespace kor::geom {

PositionCounts positionCounts(open::Parts& parts) {
  PositionCounts c;
  c.radiusCentre = radiusCentreFlag(parts);
  c.count = componentCount(parts, c.radiusCentre);
  c.leader = kor::ctx::headerState().leader;
  c.known = true;
  return c;
}

}  // namespace kor::geom

extern "C" KOR_API void tcbepe(const std::int32_t*, std::int32_t* n, std::int32_t* leader, std::int32_t* radiusCentre,
                       std::int32_t* status) KOR_ENTRY {
  *status = 0;
  rd::Parts parts;
  const kor::geom::PositionCounts c = kor::geom::positionCounts(parts);
  *radiusCentre = c.radiusCentre;
  *n = c.count;
  *leader = c.leader;
} KOR_ENTRY_END_VOID

extern "C" KOR_API void tcbgpe(const std::int32_t* element, std::int32_t* n, std::int32_t* word2, std::int32_t* word3,
                       std::int32_t* endModes, std::int32_t* leader, std::int32_t* lfalco,
                       std::int32_t* underline, std::int32_t* radiusCentre, std::int32_t* status) KOR_ENTRY {
  (void)element;
  // The counts as tcbepe gives them, and the header bytes, through the
  // spans of one call.
  *status = 0;
  rd::Parts parts;
  const kor::geom::PositionCounts c = kor::geom::positionCounts(parts);
  *radiusCentre = c.radiusCentre;
  *n = c.count;
  *leader = c.leader;
  const kor::ctx::MapSpan& head = parts[Part::kHead];
  const kor::ctx::AnnotationHeaderState& state = kor::ctx::headerState();
  const std::int32_t lmodua = rd::byteAt(head, rd::kLmodua);
  *word2 = lmodua == 2 && kor::ctx::standardParameter<"SPRLDU">().integer(1) == 1 ? 3 : lmodua;
  *word3 = rd::byteAt(head, rd::kLdemic);
  endMode(state.lmofun, endModes[0]);
  endMode(state.lmofun2, endModes[1]);
  *lfalco = rd::byteAt(head, rd::kLfalco);
  *underline = state.lmocul == 2 && state.leader == 1 ? kor::ctx::standardParameter<"SRFPOC">().integer(1) : 1;
} KOR_ENTRY_END_VOID
