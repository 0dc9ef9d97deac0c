// Read-out of one element of the drawn element (its extension or
// attachment lines): code, line attributes, shape and its three points, for
// callers that do not go through the output list.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "common/common.h"
#include "common/entry.h"
#include "visualisation/label_layout.h"
#include "visualisation/output_list.h"
#include "visualisation/readout.h"
#include "visualisation/visualisation.h"

namespace {

using namespace kor::vis;
namespace ro = kor::vis::readout;

// The end of an element's drawn line: its note frame point when it has one,
// else its third point. A type-12 or type-14 note ending at frame point 9
// (on its circle) ends where the circle of half the label frame's height
// about that point meets the line towards the start.
void drawnEnd(const std::int32_t* record, const double* start, double* end) {
  end[0] = layout::real(record, 13);
  end[1] = layout::real(record, 15);
  const std::int32_t q = record[21];
  double point[2];
  if (q < 1 || !ro::notePoint(q, point)) return;
  const std::int32_t type = runScalars().typeCode;
  if ((type == 12 || type == 14) && q == 9) {
    const double* c1 = layout::frameCorner(1);
    const double* c2 = layout::frameCorner(2);
    const double* c3 = layout::frameCorner(3);
    const double* c4 = layout::frameCorner(4);
    const double upper[2] = {(c1[0] + c3[0]) / 2, (c1[1] + c3[1]) / 2};
    const double lower[2] = {(c2[0] + c4[0]) / 2, (c2[1] + c4[1]) / 2};
    double height = 0;
    tcvods(upper, lower, &height);
    const double radius = height / 2;
    tcvopc(&radius, point, start, end);
    return;
  }
  end[0] = point[0];
  end[1] = point[1];
}

std::int32_t readElement(bool all, const std::int32_t* item, std::int32_t* code, double* width,
                         std::int32_t* colour, std::int32_t* style, std::int32_t* word4, double* points,
                         std::int32_t* status) {
  *status = 0;
  const std::int32_t* record = ro::countedElement(*item, all);
  if (record == nullptr) return ro::refuseItem(status, "NUMERO D ELEMENT INEXISTANT", *item);
  *code = record[0];
  *width = layout::real(record, 19);
  *colour = record[17];
  *style = record[16];
  *word4 = record[3];
  const double start[2] = {layout::real(record, 9), layout::real(record, 11)};
  double end[2];
  drawnEnd(record, start, end);
  const double out[6] = {start[0], start[1], end[0], end[1], layout::real(record, 5), layout::real(record, 7)};
  std::memcpy(points, out, sizeof out);
  return 0;
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcvalg(const std::int32_t*, const std::int32_t* item, std::int32_t* code, double* width,
                            std::int32_t* colour, std::int32_t* style, std::int32_t* word4, double* points,
                            std::int32_t* status) KOR_ENTRY {
  return readElement(false, item, code, width, colour, style, word4, points, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcva2g(const std::int32_t*, const std::int32_t* item, std::int32_t* code, double* width,
                            std::int32_t* colour, std::int32_t* style, std::int32_t* word4, double* points,
                            std::int32_t* status) KOR_ENTRY {
  return readElement(true, item, code, width, colour, style, word4, points, status);
} KOR_ENTRY_END

}  // extern "C"
