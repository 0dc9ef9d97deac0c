// Writer of a geometry run: elements laid one after the other in a record
// of 32-bit words, each a pair of words (element kind, number of reals) and
// that many reals; kind 1 a polyline (x, y of its points), kind 2 an arc
// (centre x, centre y, radius, start and end angle in radians,
// counter-clockwise). Two zero reals where the next pair would stand end
// the run. The writer keeps the extreme coordinates of what it wrote and
// never writes past the record: an element that would not fit, with the
// end after it, is left out.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>

namespace kor::vis {

class GeometryRun {
 public:
  static constexpr std::int32_t kPolyline = 1;
  static constexpr std::int32_t kArc = 2;

  GeometryRun(std::int32_t* record, std::int32_t words) : record_(record), words_(words) {}

  // A polyline through the points given as x, y pairs.
  void polyline(std::initializer_list<double> xy) {
    if (!element(kPolyline, static_cast<std::int32_t>(xy.size()), xy.begin())) return;
    for (auto it = xy.begin(); it != xy.end(); it += 2) widen(it[0], it[1]);
  }
  // An arc about (cx, cy) from angle a0 to a1, counter-clockwise.
  void arc(double cx, double cy, double r, double a0, double a1) {
    const double values[5] = {cx, cy, r, a0, a1};
    if (!element(kArc, 5, values)) return;
    widen(cx + r * std::cos(a0), cy + r * std::sin(a0));
    widen(cx + r * std::cos(a1), cy + r * std::sin(a1));
    // The axis directions the sweep passes reach the circle's extremes.
    constexpr double kQuarter = 1.5707963267948966, kTurn = 6.283185307179586;
    const double sweep = a1 - a0 >= 0 ? a1 - a0 : a1 - a0 + kTurn * std::ceil((a0 - a1) / kTurn);
    for (int k = 0; k < 4; ++k) {
      double offset = k * kQuarter - a0;
      offset -= kTurn * std::floor(offset / kTurn);
      if (offset <= sweep + 1e-12) widen(cx + r * std::cos(k * kQuarter), cy + r * std::sin(k * kQuarter));
    }
  }
  // The two zero reals that end the run, when they fit.
  void end() {
    if (at_ + 4 <= words_) std::fill(record_ + at_, record_ + at_ + 4, 0);
  }

  bool any() const { return any_; }
  double minX() const { return minX_; }
  double maxX() const { return maxX_; }
  double minY() const { return minY_; }
  double maxY() const { return maxY_; }

 private:
  bool element(std::int32_t kind, std::int32_t count, const double* values) {
    const std::int32_t need = 2 + 2 * count;
    if (at_ + need + 4 > words_) return false;
    record_[at_] = kind;
    record_[at_ + 1] = count;
    std::memcpy(record_ + at_ + 2, values, sizeof(double) * static_cast<std::size_t>(count));
    at_ += need;
    return true;
  }
  void widen(double x, double y) {
    minX_ = any_ ? std::fmin(minX_, x) : x;
    maxX_ = any_ ? std::fmax(maxX_, x) : x;
    minY_ = any_ ? std::fmin(minY_, y) : y;
    maxY_ = any_ ? std::fmax(maxY_, y) : y;
    any_ = true;
  }

  std::int32_t* record_;
  std::int32_t words_;
  std::int32_t at_ = 0;
  bool any_ = false;
  double minX_ = 0, maxX_ = 0, minY_ = 0, maxY_ = 0;
};

}  // namespace kor::vis
