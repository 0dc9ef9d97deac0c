// Test-facing builder of the curves that elements keep as their data items
// 2 (mathematical description) and 3 (limitation block).
#pragma once

#include <cstdint>
#include <vector>

namespace host::fixture {

struct CurvePoint {
  double x = 0, y = 0;
};

class CurveBuilder {
 public:
  // A straight segment from `from` to `to`.
  CurveBuilder& line(CurvePoint from, CurvePoint to);
  // A circular arc around `centre`, from `startAngle` to `endAngle` (radians;
  // an end angle below the start runs clockwise).
  CurveBuilder& arc(CurvePoint centre, double radius, double startAngle, double endAngle);
  // The segment code of the description's first word (0 unless set).
  CurveBuilder& code(std::int16_t segmentCode);
  // The spanned part: from `startParameter` on segment `first` to
  // `endParameter` on segment `last`. Unless set: the whole curve.
  CurveBuilder& limits(std::int32_t first, double startParameter, std::int32_t last,
                       double endParameter);

  std::vector<std::uint64_t> descriptionWords() const;
  std::vector<std::uint64_t> limitationWords() const;

 private:
  std::vector<std::uint64_t> segments_;
  std::int16_t count_ = 0;
  std::int16_t code_ = 0;
  bool limitsSet_ = false;
  std::int32_t first_ = 1, last_ = 1;
  double start_ = 0, end_ = 1;
};

// Stores the curve as the element's data items 2 and 3 (replacing them).
void putCurve(std::int32_t element, const CurveBuilder& curve);

}  // namespace host::fixture
