// The record rules the dimension entries share: the value side word of a
// creation, the directions and the records a read-back fills, and the
// classification values of a dimensioning support.
#include "userprog/dimension_records.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "common/common.h"
#include "common/failure_report.h"
#include "common/fixed_text.h"

namespace kor::userprog::dimension {

namespace {

// Closer than this (a 4-byte real), two points give no direction.
constexpr float kNearPoints = 1e-6f;

void put2(double* at, const double* p) { std::memcpy(at, p, 2 * sizeof(double)); }

bool oneOf(std::int32_t v, std::initializer_list<std::int32_t> set) {
  return std::find(set.begin(), set.end(), v) != set.end();
}

}  // namespace

std::int32_t entryFailure(std::int32_t* status, std::int32_t kind, std::string_view message) {
  kor::copyFixed(kor::messageArea(), kor::kMessageLength, message);
  tczier(status, &kind);
  ierabd(status, kor::errorContext());
  return 1;
}

std::int32_t valueSideWord(const std::int32_t* t) {
  const std::int32_t type = t[0], subtype = t[1], side1 = t[2], side2 = t[3], mode = t[4], side3 = t[7];
  if (mode == 3) return 2;
  switch (type) {
    case 1: return side2 == 2 ? 1 : 2;
    case 3: return subtype == 1 && side2 == 2 ? 1 : 2;
    case 4: return 1;
    case 6: return side1 == 2 ? 1 : 2;
    case 5:
      return (oneOf(subtype, {2, 5}) && side3 == 1) || (oneOf(subtype, {1, 3, 4, 6}) && side2 == 2) ? 1 : 2;
    default: return 2;
  }
}

void direction(const double* p, const double* q, double* out, bool plain) {
  const double dx = q[0] - p[0], dy = q[1] - p[1];
  const double length = std::hypot(dx, dy);
  if (length < static_cast<double>(kNearPoints)) {
    out[0] = plain ? dx : 0.0;
    out[1] = plain ? dy : 0.0;
    return;
  }
  out[0] = dx / length;
  out[1] = dy / length;
}

void fillRecords(const DimensionReads& r, std::int32_t* t, std::int32_t* p, void* valueRecord, double* g,
                 double* leader) {
  const std::int32_t type[kTypeWords] = {r.type,     r.subtype,  r.representation, r.typeCode,
                                         r.sixth,    r.lineType, r.segmentType,    r.count};
  std::copy(type, type + kTypeWords, t);
  std::fill(p, p + kPositioningWords, 0);
  const int lines = std::clamp(r.count, 0, 2);
  for (int i = 0; i < lines; ++i) {
    p[i] = r.endNumbers[i];
    p[2 + i] = r.endPoints[i];
    p[4 + i] = r.directions[i];
  }

  unsigned char* v = static_cast<unsigned char*>(valueRecord);
  std::memset(v, 0, kValueWords * sizeof(std::int32_t));
  std::memcpy(v, &r.value, sizeof r.value);
  const std::int32_t number = 1;
  std::memcpy(v + 8, &number, sizeof number);
  std::memcpy(v + 12, &r.measuring, sizeof r.measuring);

  std::fill(g, g + kGeometryReals, 0.0);
  put2(g + kPointTable, r.first);
  put2(g + kPointTable + 2, r.second);
  put2(g + kPointTable + 4, r.centre);
  direction(r.first, r.second, g + kLineDirection, true);
  direction(r.centre, r.first, g + kCentreDirections, true);
  direction(r.centre, r.second, g + kCentreDirections + 2, true);
  for (int i = 0; i < lines; ++i) {
    // The read line runs from its start to its end: from the stored point
    // to the dimension line when its direction is 1, else the other way.
    const bool outward = r.directions[i] == 1;
    const double* stored = outward ? r.start + 2 * i : r.end + 2 * i;
    const double* reached = outward ? r.end + 2 * i : r.start + 2 * i;
    const double* third = r.arcs + 2 * i;
    double* line = g + kLayoutOneLines + 6 * i;
    put2(line, stored);
    put2(line + 2, reached);
    put2(line + 4, third);
    direction(stored, reached, g + kLineDirections + 2 * i, false);
    put2(g + kLayoutTwoStored + 2 * i, stored);
    put2(g + kLayoutTwoEnds + 2 * i, reached);
    put2(g + kLayoutTwoThird + 2 * i, third);
  }
  g[kShapeWord] = r.segmentType;

  std::fill(leader, leader + kLeaderReals, 0.0);
  const int graphics = std::clamp(r.graphicCount, 0, 2);
  // The graphic characters follow the geometry's order of the lines.
  const bool exchanged = graphics == 2 && r.count >= 1 && r.endNumbers[0] != r.graphicNumbers[0];
  for (int i = 0; i < graphics; ++i) {
    const int from = exchanged ? 1 - i : i;
    double* at = leader + 4 * i;
    at[0] = r.firstCodes[from];
    at[1] = r.firstLengths[from];
    at[2] = r.secondCodes[from];
    at[3] = r.secondLengths[from];
  }
  leader[8] = r.graphicCount;
}

std::int32_t supportSubtype(std::int32_t itemValue) {
  switch (itemValue) {
    case 5: return 1;
    case 6: return 5;
    case 7: return 2;
    case 9: return 3;
    case 11: return 4;
    default: return 21;
  }
}

bool valueSupportType(double value, std::int32_t* type) {
  if (!(value >= 0.0)) return false;  // negative (or not a number)
  *type = value == 0.0 ? 1082 : value < 1.0 ? 1086 : value == 1.0 ? 1087 : 1088;
  return true;
}

}  // namespace kor::userprog::dimension
