// Projection of a point on the curve that a dimension along it keeps: the
// signed arc length of the foot from the middle of the spanned part, the
// foot and the tangent there.
#include <algorithm>
#include <cstring>

#include "common/entry.h"
#include "common/failure_report.h"
#include "common/work_area.h"
#include "geometry/geometry.h"
#include "host/curves.h"
#include "host/syrcom.h"

namespace {

constexpr std::int32_t kFamily = kor::kFamilyBlockStore;
constexpr std::int32_t kLookupFailed = 116;
constexpr std::int32_t kAllocationFailed = 110;
constexpr std::int16_t kArcCode = 111;

std::int32_t noProjection(std::int32_t* status) {
  *status = 1;
  return 1;
}

}  // namespace

extern "C" KOR_API std::int32_t tcbppv(const std::int32_t* element, const double* point, double* distance,
                                      double* foot, double* tangent, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  *distance = 0;
  std::fill(foot, foot + 3, 0.0);
  std::fill(tangent, tangent + 3, 0.0);
  std::int32_t n = 0, lengthStatus = 0;
  // The result is the sure sign: the length routine fails with its status
  // still 0.
  if (tcblc1(element, &n, &lengthStatus) != 0) return noProjection(status);
  if (n <= 0) return 0;

  kor::WorkArea stored(nullptr, 0, kor::WorkArea::kWords64, syrcom::data);
  kor::WorkArea restricted(nullptr, 0, kor::WorkArea::kWords64, syrcom::data);
  if (!stored.reserve(n) || !restricted.reserve(n))
    return kor::reportFailure(status, 1, "ERREUR D ALLOCATION", kFamily, kAllocationFailed);
  std::uint64_t limits[3] = {};
  std::int32_t readStatus = 0;
  std::uint64_t* description = stored.as<std::uint64_t>();
  if (tcblcu(element, description, limits, &readStatus) != 0 || readStatus != 0)
    return kor::reportFailure(status, 1, "RECHERCHE BLOC MATH ET LIM DE LA COURBE", kFamily, kLookupFailed);
  // The length area holds one word per spanned segment: a limitation block
  // whose last segment lies before its first is refused.
  std::int16_t first = 0, last = 0;
  std::memcpy(&first, limits, 2);
  std::memcpy(&last, reinterpret_cast<const unsigned char*>(limits) + 2, 2);
  if (last < first) return noProjection(status);
  std::uint64_t* part = restricted.as<std::uint64_t>();
  if (resmat(description, limits, part) != 0) return noProjection(status);

  std::int16_t count = 0, code = 0;
  std::memcpy(&count, part, 2);
  std::memcpy(&code, reinterpret_cast<const unsigned char*>(description) + 2, 2);
  const std::int32_t m = count;
  const double at[3] = {point[0], point[1], 0.0};
  std::int32_t found = 0, segment = 0;
  double parameter = 0, footAt[3] = {}, tangentAt[3] = {};
  if (kuiper(part, &m, at, &found, &segment, &parameter, footAt, tangentAt) != 0 || (found & 1) == 0)
    return noProjection(status);

  // The cumulative lengths of the spanned segments, one word each.
  kor::WorkArea lengthArea(nullptr, 0, kor::WorkArea::kWords64, syrcom::data);
  if (!lengthArea.reserve(last - first + 1))
    return kor::reportFailure(status, 1, "ERREUR D ALLOCATION", kFamily, kAllocationFailed);
  const double* lengths = lengthArea.as<double>();
  double total = 0;
  if (longa(description, limits, lengthArea.data(), &total) != 0) return noProjection(status);
  std::int32_t address = 0;
  const std::int32_t kind = code == kArcCode ? 3 : 2;
  double within = 0;
  if (adrarc(part, &segment, &address) != 0 || puces(part, &address, &parameter, &kind, &within) != 0)
    return noProjection(status);
  const double before = segment > 1 && segment - 2 <= last - first ? lengths[segment - 2] : 0.0;
  *distance = std::clamp(before + within, 0.0, std::max(total, 0.0)) - total / 2;
  std::memcpy(foot, footAt, sizeof footAt);
  std::memcpy(tangent, tangentAt, sizeof tangentAt);
  return 0;
} KOR_ENTRY_END
