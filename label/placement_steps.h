// Steps that the placement computations of a label share: the codes they
// read from the open annotation, the scaled standard lengths, the angle of
// label part 6, the normal, the upright test and the angle correction.
#pragma once

#include <cstdint>

namespace kor::label::placement {

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kTwoPi = 6.283185307179586;

// Codes of the open annotation: geometry kind G, end selector Y, arc-side
// code V, end code Z, text-side code X and the computation version LVMECA.
struct Codes {
  std::int32_t kind = 0, selector = 0, arcSide = 0, endCode = 0, side = 0, version = 0;
};
Codes readCodes();
// The codes read once by the label anchor for the placement computation it
// runs: readCodes answers them while a CodesInHand lives.
class CodesInHand {
 public:
  explicit CodesInHand(const Codes& codes);
  ~CodesInHand();
  CodesInHand(const CodesInHand&) = delete;
  CodesInHand& operator=(const CodesInHand&) = delete;

 private:
  const Codes* outer_;
};

// A 4-byte real standard length, times the inverse drawing scale in
// visualisation mode 2.
double standardLength(const char* name, int occurrence, std::int32_t visualisationMode);
std::int32_t standardCode(const char* name, int occurrence);

// x reduced into [0, 2 pi).
double reduced(double x);
// std::fmod(x, kPi), without the library call for an x of [0, 3 pi).
double halfTurnRemainder(double x);
// Angle of (x, y) in [0, 2 pi); 0 for a zero vector.
double angleOf(double x, double y);

// Step 1: the angle and the angle reference of label part 6 ("ERREUR
// TCBGLO" on failure).
std::int32_t partSixOrientation(const std::int32_t* key, double* angle, std::int16_t* reference,
                                std::int32_t* status);
// Step 2: v = u turned by +90 degrees, or by -90 degrees when the scratch's
// orientation flag is set.
void normalOf(const double u[2], double v[2]);
// Step 3, for references 1 and 4: v reversed when it points down on the
// screen beyond the zero-length tolerance (for reference 4 below version 18
// only its second component counts).
void keepUpright(std::int32_t reference, std::int32_t version, double v[2]);
// The view angle of the display (0 while a placement matrix is set);
// "ERREUR TCVWIN", error 115, on failure.
std::int32_t viewAngle(double* out, std::int32_t* status);
// Reference 1: the view angle subtracted from the label angle; with
// `reduce` the view angle is reduced into [0, 2 pi) first and so is the
// result.
std::int32_t subtractViewAngle(double* angle, bool reduce, std::int32_t* status);
// Step 4: reference 1 subtracts the view angle; `along` (3 on the
// dimension line, 5 on a leader) adds the angle of v turned by -90 degrees.
std::int32_t correctAngle(std::int32_t reference, std::int32_t along, const double v[2], double* angle,
                          std::int32_t* status);

// The label angle that SMODCU gives a label along a line of angle PSI: 1
// psi, 2 psi + pi/2, 3 psi + SORLIB, any other value SORLIB.
double angleByLabelMode(double psi);

// u, v into the direction record; the scratch's centre into CENTRE.
void writeDirections(const double u[2], const double v[2], double* directions, double* centre);

}  // namespace kor::label::placement
