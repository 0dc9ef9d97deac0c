// Geometry getters for user programs: the attachment and leader points of
// a dimension read from its stored lines, and what only a drawing of the
// element gives: its drawn elements, its leaders and its extent.
#include <cstdint>
#include <cstring>

#include "common/common.h"
#include "common/entry.h"
#include "element/create/failure_chain.h"
#include "element/properties/element_properties.h"
#include "host/modbase.h"
#include "host/syrcom.h"
#include "userprog/host_message_record.h"
#include "visualisation/visualisation.h"
#include "userprog/userprog.h"

namespace {

namespace hostmsg = kor::userprog::hostmsg;
using kor::element::calleeFailed;

std::int32_t translated(std::int32_t* status) {
  if (*status == 0) *status = 1;
  std::int32_t message = 0, level = 0;
  gyuerr(status, &message, &level);
  return 1;
}

// Draws ELEMENT (an external identifier) and reads from the drawing with
// READ; the run is ended whenever the element was converted. A failure of
// the conversion, the drawing or the read is translated and answers 1.
template <typename Read>
std::int32_t fromDrawing(const std::int32_t* element, std::int32_t* status, Read read) {
  *status = 0;
  std::int32_t internal = 0;
  if (calleeFailed(giucnz(element, &internal, status), status)) return translated(status);
  std::int32_t r = 0;
  if (calleeFailed(tcvisu(&internal, status), status) || calleeFailed(read(&internal), status))
    r = translated(status);
  std::int32_t ended = 0;
  tcvend(&ended);
  return r;
}

enum class Counted { Drawn, Every };

std::int32_t drawnElement(Counted counted, const std::int32_t* element, const std::int32_t* item,
                          std::int32_t* code, double* width, std::int32_t* colour, std::int32_t* style,
                          std::int32_t* word4, double* points, std::int32_t* status) {
  const std::int32_t r = fromDrawing(element, status, [&](const std::int32_t* internal) {
    return counted == Counted::Drawn ? tcvalg(internal, item, code, width, colour, style, word4, points, status)
                                     : tcva2g(internal, item, code, width, colour, style, word4, points, status);
  });
  // Only a circular element (word 4 = 2) has a centre.
  if (r == 0 && *word4 != 2) points[4] = points[5] = 0;
  return r;
}

// The data blocks whose positions describe a drawn element: 160 to 167,
// then 167 once more.
constexpr std::int32_t kFirstBlock = 160, kLastBlock = 167;
constexpr int kBlockPositions = kLastBlock - kFirstBlock + 2;

void copyPair(double* to, const double* from) {
  to[0] = from[0];
  to[1] = from[1];
}

}  // namespace

extern "C" {

KOR_API std::int32_t gyrpdi(const void* /*reserved*/, const std::int32_t* element, std::int32_t* count,
                            std::int32_t* kind, std::int32_t* leaderKind, double* point1,
                            double* point2, double* corner, double* firstLine, double* secondLine,
                            double* end, std::int32_t* status) KOR_ENTRY {
  hostmsg::setRoutineName("GYRPTX");
  hostmsg::clearCounts();
  *status = 0;
  *count = *kind = *leaderKind = 0;
  for (double* p : {point1, point2, corner, firstLine, secondLine, end}) p[0] = p[1] = 0;

  std::int32_t internal = 0, type = 0, subtype = 0, flag = 0;
  if (calleeFailed(gyucnv(element, &internal, &type, &subtype, &flag, status), status))
    return translated(status);
  std::int32_t lines = 0, lineKind = 0, endNumbers[2] = {}, endPoints[2] = {}, directions[2] = {};
  double starts[4] = {}, ends[4] = {}, third[4] = {};
  if (calleeFailed(tcglgg(&internal, &lineKind, &lines, endNumbers, endPoints, starts, ends, third,
                          directions, status),
                   status))
    return translated(status);
  std::int32_t legType = 0;
  double first[2] = {}, second[2] = {}, centre[2] = {};
  if (calleeFailed(tcglct(&internal, &legType, first, second, centre, status), status))
    return translated(status);

  *count = lines;
  *kind = lineKind;
  *leaderKind = legType;
  copyPair(point1, first);
  copyPair(point2, second);
  if (legType == 2) copyPair(corner, centre);
  // Each line's first point from the list that its direction word chooses.
  if (lines >= 1) copyPair(firstLine, directions[0] == 1 ? &starts[0] : &ends[0]);
  if (lines == 2) copyPair(secondLine, directions[1] == 1 ? &starts[2] : &ends[2]);
  if (lineKind == 2) copyPair(end, &third[0]);
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t gygalg(const void* /*reserved*/, const std::int32_t* element, const std::int32_t* item,
                            std::int32_t* code, double* width, std::int32_t* colour, std::int32_t* style,
                            std::int32_t* word4, double* points, std::int32_t* status) KOR_ENTRY {
  return drawnElement(Counted::Drawn, element, item, code, width, colour, style, word4, points, status);
} KOR_ENTRY_END

KOR_API std::int32_t gygal2(const void* /*reserved*/, const std::int32_t* element, const std::int32_t* item,
                            std::int32_t* code, double* width, std::int32_t* colour, std::int32_t* style,
                            std::int32_t* word4, double* points, std::int32_t* status) KOR_ENTRY {
  return drawnElement(Counted::Every, element, item, code, width, colour, style, word4, points, status);
} KOR_ENTRY_END

KOR_API std::int32_t gygayi(const void* /*reserved*/, const std::int32_t* element, const std::int32_t* leader,
                            std::int32_t* symbol, double* width, std::int32_t* colour, std::int32_t* word4,
                            std::int32_t* style, double* points, std::int32_t* size, std::int32_t* path,
                            std::int32_t* piece, std::int32_t* status) KOR_ENTRY {
  return fromDrawing(element, status, [&](const std::int32_t* internal) {
    return tcvayi(internal, leader, symbol, width, colour, word4, style, points, size, path, piece, status);
  });
} KOR_ENTRY_END

KOR_API std::int32_t gygenc(const void* /*reserved*/, const std::int32_t* element, double* extent,
                            std::int32_t* status) KOR_ENTRY {
  return fromDrawing(element, status, [&](const std::int32_t* internal) {
    // Each block's position as the entity key gives it: its first data word
    // in `data` counted from 1; 0 for a block the element lacks.
    std::int64_t positions[kBlockPositions] = {};
    for (std::int32_t code = kFirstBlock; code <= kLastBlock; ++code) {
      std::int32_t address = 0, length = 0;
      if (adres1(internal, &code, &address, &length) == 0 && address != 0)
        positions[code - kFirstBlock] = syrcom::baseW() + address;
    }
    // The extent reads the eight words of an entity key; the repeated last
    // block goes with them and is not read.
    positions[kBlockPositions - 1] = positions[kLastBlock - kFirstBlock];
    double corners[8] = {};
    const std::int32_t r = tcven3(positions, corners, status);
    if (r == 0 && *status == 0) std::memcpy(extent, corners, sizeof corners);
    return r;
  });
} KOR_ENTRY_END

KOR_API std::int32_t gygen2(const void* reserved, const std::int32_t* element, double* extent,
                            std::int32_t* out1, std::int32_t* out2, std::int32_t* status) KOR_ENTRY {
  *out1 = 0;
  *out2 = 0;
  return gygenc(reserved, element, extent, status);
} KOR_ENTRY_END

}  // extern "C"
