// Stand-in for the host's mathematics and matrix classes: single-precision
// 2D points and vectors and the 3x3 matrix of a plane transform.
#pragma once

#include <cmath>

// The full turn as the host's mathematics kit defines it.
inline constexpr double Kor2PI = 6.283185307179586476925286766559;

class KorMathVector2Df {
 public:
  KorMathVector2Df() = default;
  KorMathVector2Df(float x, float y) : x_(x), y_(y) {}
  float x() const { return x_; }
  float y() const { return y_; }
  // The angle that turns this vector onto OTHER, in (-pi, pi].
  float AngleTo(const KorMathVector2Df& other) const {
    const float cross = x_ * other.y_ - y_ * other.x_;
    const float dot = x_ * other.x_ + y_ * other.y_;
    float a = std::atan2(cross, dot);
    if (a <= -static_cast<float>(Kor2PI / 2)) a = static_cast<float>(Kor2PI / 2);
    return a;
  }

 private:
  float x_ = 0, y_ = 0;
};

class KorMathPoint2Df {
 public:
  KorMathPoint2Df() = default;
  KorMathPoint2Df(float x, float y) : x_(x), y_(y) {}
  float x() const { return x_; }
  float y() const { return y_; }

 private:
  float x_ = 0, y_ = 0;
};

// A plane transform in homogeneous form: the images of the unit vectors as
// the first two columns, the image of the origin as the third.
class Kor3x3Matrix {
 public:
  // The identity.
  Kor3x3Matrix() = default;
  Kor3x3Matrix(const KorMathVector2Df& first, const KorMathVector2Df& second,
               const KorMathPoint2Df& origin)
      : m_{{first.x(), second.x(), origin.x()}, {first.y(), second.y(), origin.y()}, {0, 0, 1}} {}

  KorMathPoint2Df operator*(const KorMathPoint2Df& p) const {
    return {m_[0][0] * p.x() + m_[0][1] * p.y() + m_[0][2],
            m_[1][0] * p.x() + m_[1][1] * p.y() + m_[1][2]};
  }
  // A vector is not moved by the translation.
  KorMathVector2Df operator*(const KorMathVector2Df& v) const {
    return {m_[0][0] * v.x() + m_[0][1] * v.y(), m_[1][0] * v.x() + m_[1][1] * v.y()};
  }

 private:
  float m_[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
};
