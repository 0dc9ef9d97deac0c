// How many attachment elements the display of the open annotation draws:
// none for texts and for notes without attachment lines; for a dimension
// three per attachment line whose end is broken, else one plus one per
// interruption of that line; for a note the polylines of its attachment
// lines, and one more for a single line that runs past the note's first
// end.
#include "geometry/display_element_count.h"

#include "common/bytes.h"
#include "common/failure_report.h"
#include "context/open_annotation.h"
#include "geometry/dimension_scratch.h"
#include "geometry/open_annotation_reads.h"
#include "geometry/geometry.h"
#include "geometry/plane_vectors.h"
#include "host/syrcom.h"
#include "context/parameter_set.h"
#include "geometry/font_data.h"
#include "geometry/display_settings.h"

namespace {

using kor::geom::open::Part;
namespace rd = kor::geom::open;

constexpr std::int32_t kBadType = 45;

std::int32_t dimensionElements() {
  const std::int32_t lines = kor::ctx::blockOffsetMap().attachmentCount;
  const std::int32_t interruptions = rd::int16At(Part::kProjection, 10);
  std::int32_t count = 0;
  for (std::int32_t i = 1; i <= lines; ++i) {
    if (kor::geom::attachmentEndFunction(i, lines) == 2) {
      count += 3;
      continue;
    }
    count += 1;
    for (std::int32_t k = 1; k <= interruptions; ++k) {
      const unsigned char* p = rd::intersectionBytes(k, 0, 2);
      if (p == nullptr) break;
      if (kor::get<std::int16_t>(p, 0) == i) ++count;
    }
  }
  return count;
}

}  // namespace

namespace kor::geom {

std::int32_t attachmentEndFunction(std::int32_t record, std::int32_t lines) {
  const kor::ctx::AnnotationHeaderState& state = kor::ctx::headerState();
  std::int32_t end = record;
  if (lines != 2) {
    const unsigned char* p = rd::attachmentBytes(record, 14, 1);
    end = p ? *p : 0;
  }
  return end == 1 ? state.lmofun : end == 2 ? state.lmofun2 : 0;
}

bool noteAddsElement(const double b[2]) {
  const DimensionScratch& s = dimensionScratch();
  double toFirst[2] = {b[0] - s.firstEnd[0], b[1] - s.firstEnd[1]};
  double toSecond[2] = {b[0] - s.secondEnd[0], b[1] - s.secondEnd[1]};
  normalise(toFirst);
  normalise(toSecond);
  return dot(toFirst, toSecond) >= 0;
}

std::int32_t displayElementCount(const std::int32_t*, std::int32_t t, std::int32_t word, std::int32_t& count,
                                 std::int32_t* status) {
  count = 0;
  if (t == 7 || t == 8 || t == 9 || t == 16 || t == 18) return 0;
  if (((t >= 11 && t <= 15) || t == 17 || t == 19) && word == 0) return 0;
  if (t >= 1 && t <= 6) {
    count = dimensionElements();
    return 0;
  }
  if ((t >= 11 && t <= 15) || t == 17 || t == 19) {
    const std::int32_t lines = kor::ctx::blockOffsetMap().attachmentCount;
    for (std::int32_t i = 1; i <= lines; ++i)
      if (const unsigned char* p = open::attachmentBytes(i, 8, 1)) count += *p;
    const DimensionScratch& s = dimensionScratch();
    // The second point of the note's first element decides the extra
    // element: the stored point of its first polyline.
    double b[2] = {};
    const std::int32_t record = 1, polyline = 1;
    if (count >= 1 && open::byteAt(Part::kHead, open::kLvmeca) > 22 && lines == 1 &&
        squaredDistance(s.firstEnd, s.secondEnd) >= syrcom::tolerance(3) && tcbgai(&record, &polyline, b) == 0 &&
        noteAddsElement(b))
      ++count;
    return 0;
  }
  return kor::reportFailure(status, kor::kKeepStatus, "ERREUR SUR TYPE DE LA COTE: LTYPLM", kor::kFamilyBlockStore,
                            kBadType, {kor::errInt("LTYPLM", t)});
}

}  // namespace kor::geom
