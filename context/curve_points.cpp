// Two reference points of a curve element with their unit tangents, for a
// label placed along the curve: a start point at the start, middle or end of
// the curve's spanned part, and a second point at a given arc length from it.
#include <algorithm>
#include <cstring>

#include "common/entry.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "geometry/geometry.h"
#include "host/curves.h"
#include "host/syrcom.h"
#include "host/syrend.h"
#include "common/work_area.h"

namespace {

constexpr std::int32_t kFamily = kor::kFamilyBlockStore;

std::int32_t fail(std::int32_t* status, std::string_view message, std::int32_t number) {
  return kor::reportFailure(status, kor::kKeepStatus, message, kFamily, number);
}

}  // namespace

extern "C" KOR_API std::int32_t tcbcur(const std::int32_t* curve, const std::int32_t* position,
                               const std::int32_t* side, const double* offset, double* point1,
                               double* tangent1, double* point2, double* tangent2,
                               std::int32_t* direction, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  double s = 0, t = 0;

  // The curve's mathematical description and limitation block. The readers
  // leave their status at 0 when they fail, so their results decide.
  std::int32_t n = 0, got = 0;
  if (tcblc1(curve, &n, &got) != 0 || got != 0 || n < 1) return fail(status, "ERREUR TCBLC1", kor::kCalleeFailed);
  // Both tables are 64-bit words in host work areas inside `data`.
  kor::WorkArea description(nullptr, 0, kor::WorkArea::kWords64, syrcom::data);
  if (!description.reserve(n)) return fail(status, "ERREUR D ALLOCATION", 110);
  std::uint64_t limits[3] = {};
  if (tcblcu(curve, description.as<std::uint64_t>(), limits, &got) != 0 || got != 0)
    return fail(status, "RECHERCHE BLOC MATH ET LIM DE LA COURBE", 116);
  // The spanned segments must lie inside the description, first before last.
  const std::int32_t first = static_cast<std::int16_t>(limits[0] & 0xFFFF);
  const std::int32_t last = static_cast<std::int16_t>((limits[0] >> 16) & 0xFFFF);
  const std::int32_t segments = static_cast<std::int16_t>(description.as<std::uint64_t>()[0] & 0xFFFF);
  if (first < 1 || last < first || last > segments)
    return fail(status, "RECHERCHE BLOC MATH ET LIM DE LA COURBE", 116);
  kor::WorkArea lengthArea(nullptr, 0, kor::WorkArea::kWords64, syrcom::data);
  if (!lengthArea.reserve(last - first + 1)) return fail(status, "ERREUR D ALLOCATION", 110);
  std::uint64_t* lengths = lengthArea.as<std::uint64_t>();
  double total = 0;
  if (longa(description.as<std::uint64_t>(), limits, lengths, &total) != 0) return fail(status, "ERREUR LONGA", 116);

  const std::int32_t p = *position, k = *side;
  const double d = *offset;
  if (k == 1)
    s = p == 2 ? total / 2 : p == 3 ? total : 0.0;
  else
    s = p == 1 ? total : p == 2 ? total / 2 : 0.0;
  if (k == 1 && p == 3) {
    t = total - d;
    *direction = 2;
  } else if (k == 2 && (p == 1 || p == 2)) {
    t = s - d;
    *direction = 2;
  } else {
    t = s + d;
    *direction = 1;
  }
  t = std::clamp(t, 0.0, total);

  const double at[2] = {s, t};
  double* points[2] = {point1, point2};
  double* tangents[2] = {tangent1, tangent2};
  for (int i = 0; i < 2; ++i) {
    std::int32_t segment = 0;
    double u = 0;
    if (curviw(description.as<std::uint64_t>(), limits, lengths, &at[i], &segment, &u) != 0)
      return fail(status, "ERREUR CURVIW", 116);
    const std::int32_t mode = 1, two = 2;
    double point[3] = {}, tangent[3] = {};
    if (eoptet(description.as<std::uint64_t>(), &segment, &u, &mode, point, tangent) != 0)
      return fail(status, "ERREUR EOPTET", 116);
    devor(tangent, &two);
    std::memcpy(points[i], point, 2 * sizeof(double));
    std::memcpy(tangents[i], tangent, 2 * sizeof(double));
  }
  return 0;
} KOR_ENTRY_END
