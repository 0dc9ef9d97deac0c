// The point transform of the class-based interface: the current 2D view
// transform of the context store applied to legacy geometry.
#include <cmath>
#include <cstdint>

#include "bridge/DraftingPRJTools.h"
#include "common/common.h"

namespace {
constexpr float kTwoPi = static_cast<float>(Kor2PI);
constexpr float kAngleSlack = -1e-5f;
}  // namespace

KorDrwPtTransform::KorDrwPtTransform() {
  std::uint8_t set = 0;
  float m[6] = {};
  tcvcow(&set, m);
  // Only the lowest bit of the flag counts. When it is clear the members keep their defaults, and
  // active_ at 0 makes every operation return early.
  if ((set & 1) == 0) return;
  // The two off-diagonal values change sign on the way in, so the determinant below comes to m[0]
  // * m[3] - m[1] * m[2].
  const KorMathVector2Df first(m[0], -m[1]), second(-m[2], m[3]);
  matrix_ = Kor3x3Matrix(first, second, KorMathPoint2Df(m[4], m[5]));
  const float det = first.x() * second.y() - first.y() * second.x();
  orientation_ = det < 0 ? -1.0f : 1.0f;
  // The root turns an area factor into a length factor. With unequal axis factors it is their
  // geometric mean: 2 and 8 give 4.
  scale_ = std::sqrt(std::fabs(det));
  active_ = 1;
}

void KorDrwPtTransform::ApplyToPoint(float& x, float& y) const {
  if (!active_) return;
  const KorMathPoint2Df p = matrix_ * KorMathPoint2Df(x, y);
  x = p.x();
  y = p.y();
}

void KorDrwPtTransform::ApplyToPolyLine(int n, float* xy) const {
  if (!active_ || xy == nullptr) return;
  for (int i = 0; i < n; ++i) ApplyToPoint(xy[2 * i], xy[2 * i + 1]);
}

void KorDrwPtTransform::ApplyToAngle(float& a) const {
  if (!active_) return;
  const KorMathVector2Df v = matrix_ * KorMathVector2Df(std::cos(a), std::sin(a));
  a = KorMathVector2Df(1, 0).AngleTo(v);
  // A negative angle gains one full turn, so -pi/2 becomes 3 pi/2.
  if (a < 0) a += kTwoPi;
}

void KorDrwPtTransform::Scale(float& length) const {
  if (active_) length *= scale_;
}

void KorDrwPtTransform::ApplyToCircle(float* c) const {
  if (!active_ || c == nullptr) return;
  c[2] *= scale_;
  ApplyToPoint(c[0], c[1]);
  // The untransformed start is kept because the sweep below is the difference of the two original
  // angles.
  const float oldStart = c[3];
  float start = oldStart;
  ApplyToAngle(start);
  if (start < kAngleSlack) start += kTwoPi;
  const bool reversed = orientation_ < 0;
  // The end angle is never transformed itself: it is the new start plus the original sweep,
  // negated under a reflection. Mirroring y on an arc from 0 to pi/2 gives start 0 and end -pi/2,
  // wrapped to 3 pi/2. The exchange makes that 3 pi/2 to 0, and the last wrap lifts the end to 2
  // pi, so the sweep is still pi/2.
  float end = (c[4] - oldStart) * (reversed ? -1.0f : 1.0f) + start;
  if (end < kAngleSlack) end += kTwoPi;
  if (reversed) {
    const float t = start;
    start = end;
    end = t;
  }
  if (start < 0) start += kTwoPi;
  if (end < start) end += kTwoPi;
  c[3] = start;
  c[4] = end;
}

void KorDrwPtTransform::ApplyToCircle(double* c) const {
  if (!active_ || c == nullptr) return;
  float f[5];
  // Once a transform is active the results carry only single precision, since all five values pass
  // through floats.
  for (int i = 0; i < 5; ++i) f[i] = static_cast<float>(c[i]);
  ApplyToCircle(f);
  for (int i = 0; i < 5; ++i) c[i] = f[i];
}
