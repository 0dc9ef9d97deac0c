// The library's own C++ interface of the terminator symbol reader. The C
// interface is in geometry/geometry.h.
#pragma once

#include <cstdint>

namespace kor::geom {

// The reader's per-end outputs, in its argument order; positions are (x, y)
// pairs.
struct TerminatorOutputs {
  std::int32_t* firstWords;
  std::int32_t* endNumbers;
  std::int32_t* codes;
  double* angles;
  double* sizes;
  double* directions;
  double* positions;
  std::int32_t* lineTypes;
  std::int32_t* colours;
  double* thicknesses;
  std::int32_t* coloursAgain;
  std::int32_t* framePoints;
};

// The body of tcbgye with the room of the output arrays: an annotation with
// more ends than CAPACITY is refused ("NOMBRE D EXTREMITES INCORRECT"),
// nothing written.
std::int32_t readTerminators(const std::int32_t* element, std::int32_t capacity, const TerminatorOutputs& out,
                             std::int32_t* status);

}  // namespace kor::geom
