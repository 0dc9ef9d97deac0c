// Class-based interface for the host's current drafting modules.
#pragma once

#include <cstdint>

#include "host/mathkit.h"

// Scoped setter of the text graphic-primitive version: the constructor keeps
// the current number and makes `version` current; the destructor makes the
// kept number current again. Nested setters restore in reverse order.
class OrvTextGpVersionner {
 public:
  explicit OrvTextGpVersionner(int version);
  ~OrvTextGpVersionner();
  OrvTextGpVersionner(const OrvTextGpVersionner&) = delete;
  OrvTextGpVersionner& operator=(const OrvTextGpVersionner&) = delete;

  // The current number mapped to its text primitive level.
  static int GetOrvTextGpVersion();

 private:
  std::int32_t kept_;
};

// ==== Point transform =======================================================

// Maps points, polylines, angles, lengths and circles of the legacy
// annotation geometry into the current view by the 2D view transform that
// the context store keeps. When no transform is set every operation leaves
// its arguments as they are. All values are 4-byte reals.
class KorDrwPtTransform {
 public:
  KorDrwPtTransform();
  ~KorDrwPtTransform() = default;

  void ApplyToPoint(float& x, float& y) const;
  // N points stored as x, y pairs, in place; nothing for N below 1.
  void ApplyToPolyLine(int n, float* xy) const;
  // The direction of angle A transformed, as an angle in [0, 2 pi).
  void ApplyToAngle(float& a) const;
  void Scale(float& length) const;
  // Centre x, centre y, radius, start and end angle (radians). A transform
  // that reverses orientation exchanges start and end; the sweep stays
  // positive (end not below start).
  void ApplyToCircle(float* circle) const;
  void ApplyToCircle(double* circle) const;

 private:
  Kor3x3Matrix matrix_;
  // Sign of the determinant of the linear part (negative when the transform
  // reverses orientation) and the root of its magnitude, taken when the
  // matrix is built.
  float orientation_ = 1.0f;
  float scale_ = 1.0f;
  std::int32_t active_ = 0;
};

// ==== Tolerance services ====================================================
// Answers of the class-based services: 32-bit, so that a failure is negative.
inline constexpr std::int32_t KorS_OK = 0;
inline constexpr std::int32_t KorS_FALSE = 1;
inline constexpr std::int32_t KorE_FAIL = static_cast<std::int32_t>(0x80004005u);

// Fit tolerances (H7, js6, ...) checked and converted by the ISO 286
// conversion. The tolerance is read up to 4 characters and the text up to
// 3, each stopping at a NUL and blank-padded; a null pointer reads as
// blanks.
class KorDrwToleranceServices {
 public:
  // 0 when the tolerance is valid, else KorE_FAIL.
  static std::int32_t CheckAlphaTolerance(const char* tolerance);
  // Both outputs first 0. A nominal size up to 31500 is rounded to a
  // multiple of 1e-7. KorE_FAIL when the conversion fails (outputs stay 0);
  // otherwise the deviations in millimetres, and 0 for a fit of the
  // recommended selection, 1 for any other.
  static std::int32_t ConvertTolerance(double nominal, const char* tolerance, const char* text,
                                       double& upper, double& lower);
};

// ==== Standard-context sessions =============================================
class VelmoraEntity;

// Point the legacy model and drafting-standard context of the standard
// library at the model of ENTITY before the procedural annotation routines
// run on it. Sessions nest: each BeginPRJSession saves the current model and
// standard-context element, and EndPRJSession restores the innermost saved
// context. A null entity or one whose model cannot be found is reported to
// the host's fatal-error routine ("AssertionFailed:entity",
// "AssertionFailed:model", source DraftingPRJTools) and changes nothing.
// Without a current model, BeginPRJSession saves nothing (its matching end
// only resets the working state and the project context).
void BeginPRJSession(VelmoraEntity* entity);
void EndPRJSession();
// Switches to the model of ENTITY without saving, reloads the block
// description and the standard, and empties the located-block cache.
void SwapContainer(VelmoraEntity* entity);
// Resets the working state; mode 1 or 2 also reload the block description
// and the standard; mode 2 also resets the stored 2D view transform and makes
// the visualisation context the older generation's (flag 1).
void ResetDraftingPRJ(int mode);
