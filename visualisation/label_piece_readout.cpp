// Read-out of one text piece of the drawn element's label: its class, its
// characters (converted from the annotation's code set when the label's
// character handling asks for it), font, anchor, the record words a text
// primitive is built from, its frame and its line attributes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

#include "common/entry.h"
#include "common/failure_report.h"
#include "element/create/element_create.h"
#include "geometry/geometry.h"
#include "host/syrcom.h"
#include "host/syrend.h"
#include "visualisation/label_layout.h"
#include "visualisation/readout.h"
#include "visualisation/visualisation.h"

namespace {

using namespace kor::vis;
using namespace kor::vis::layout;
namespace ro = kor::vis::readout;

constexpr int kZeroLength = 1;  // tolerance word of a zero length
constexpr double kPi = std::numbers::pi;

// The direction of the label frame's top edge, corner 1 to corner 3, in
// [0, 2 pi). An edge level within the zero-length tolerance gives 0 or pi by
// the sign of its width, reversed when the label is mirrored across its
// vertical middle line (label-wide word 17 is 2); an upright one pi/2 or
// 3 pi/2 by the sign of its height, reversed when it is mirrored across its
// horizontal one (word 18 is 2).
double frameAngle(const std::int32_t* line) {
  const double* c1 = frameCorner(1);
  const double* c3 = frameCorner(3);
  const double dx = c3[0] - c1[0], dy = c3[1] - c1[1];
  const double zero = syrcom::tolerance(kZeroLength);
  if (std::fabs(dy) <= zero) {
    const bool backward = (dx < 0) != (word(line, 17) == 2);
    return backward ? kPi : 0;
  }
  if (std::fabs(dx) <= zero) {
    const bool down = (dy < 0) != (word(line, 18) == 2);
    return down ? 3 * kPi / 2 : kPi / 2;
  }
  double a = std::atan2(dy, dx);
  if (a < 0) a += 2 * kPi;
  return a;
}

}  // namespace

extern "C" KOR_API std::int32_t tcvaxg(const std::int32_t* element, const std::int32_t* item,
                                       const std::int32_t* extra, std::int32_t* cls, std::int32_t* count,
                                       char* characters, char* fontName, std::int32_t* turnLock,
                                       double* anchor, std::int32_t* record, double* frame, double* width,
                                       std::int32_t* colour, std::int32_t* style, std::int32_t* status,
                                       std::size_t charactersLength, std::size_t fontLength) KOR_ENTRY {
  *status = 0;
  const std::int32_t g = ro::nthTextPiece(*item);
  if (g == 0) return ro::refuseItem(status, "NUMERO DE PIECE DE LIBELLE INEXISTANT", *item);
  const std::int32_t* p = piece(g);
  const std::int32_t* f = font(g);
  const std::int32_t* line = labelLine();
  *cls = word(p, 2);
  *count = word(p, 39);

  // The characters: never more than the piece's text holds (four a word of
  // the text width) nor than the caller's field.
  const std::int64_t room = std::min<std::int64_t>(4 * std::int64_t{std::max(textWords(), 0)},
                                                   static_cast<std::int64_t>(charactersLength));
  const std::int32_t n = static_cast<std::int32_t>(std::clamp<std::int64_t>(*count, 0, room));
  std::int32_t handling = 0, step = 0;
  const std::int32_t group = word(p, 1);
  if (ro::failed(tcbgcp(element, &group, &handling, &step), &step))
    return kor::reportFailure(status, 136, "ERREUR TCBGCP", kor::kFamilyVisualisation, 136);
  if (handling == 2) {
    const std::int32_t code = 6, graphic = word(p, 4);
    std::int32_t converted = 0, flag = 0;
    if (ro::failed(tcgitc(&code, &n, pieceText(g), &graphic, &graphic, &converted, characters, &flag, &step,
                          static_cast<std::size_t>(n), static_cast<std::size_t>(n)),
                   &step))
      return kor::reportFailure(status, 155, "ERREUR TCGITC", kor::kFamilyVisualisation, 155);
  } else if (crccop(pieceText(g), &n, characters, static_cast<std::size_t>(n), static_cast<std::size_t>(n)) != 0) {
    return kor::reportFailure(status, 2, "ERREUR CRCCOP TCVAXG", kor::kFamilyVisualisation, 2);
  }

  const std::size_t nameBytes = std::min<std::size_t>(fontLength, 8);
  std::memcpy(fontName, f + 18, nameBytes);
  *turnLock = word(line, 15);
  const double* at = position(g);
  const double a[4] = {at[0], at[1], real(line, 7), real(line, 9)};
  std::memcpy(anchor, a, sizeof a);
  const bool reverseOnly = runScalars().typeCode == 7 && *cls == kReversible &&
                           sessionContext().verticalReverse != 0;
  record[0] = word(f, 22);
  record[1] = word(line, 18);
  record[2] = reverseOnly ? 3 - word(line, 17) : word(line, 17);
  record[3] = word(line, 1);
  record[4] = word(line, 2);
  if ((*extra & 1) != 0) record[5] = word(p, 4);
  const double* m = metric(g);
  const double fr[5] = {m[kWidth], m[kBoxHeight], real(f, 17), real(f, 15), frameAngle(line)};
  std::memcpy(frame, fr, sizeof fr);
  *width = real(p, 21);
  *colour = word(p, 23);
  *style = word(p, 24);
  return 0;
} KOR_ENTRY_END
