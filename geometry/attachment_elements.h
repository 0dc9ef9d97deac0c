// The attachment-line reader's shared pieces: the record that reaches the
// label of an underline leader, and the drawable elements as the reader
// writes them into its caller's arrays (indexed from 1 by element number).
#pragma once

#include <cstdint>

namespace kor::geom {

// The attachment record that reaches the label of an underline leader: 2
// when (arc side 4 and end code 1) or (arc side not 4 and end code 2), else
// 1.
std::int32_t reachRecord();

// One drawable element of the reader.
struct AttachmentElement {
  std::int32_t kind = 1, record = 0, word = 0, shape = 1;
  double first[2] = {}, second[2] = {}, third[2] = {};
  std::int32_t lineType = 0, colour = 0;
  double thickness = 0;
  std::int32_t constant = 2, frame = 0;
};

// The reader's output arrays, CAPACITY elements each.
struct AttachmentOutputs {
  std::int32_t *kinds, *records, *words, *shapes;
  double *first, *second, *third;
  std::int32_t *lineTypes, *colours;
  double* thicknesses;
  std::int32_t *constants, *frames;
  std::int32_t capacity = 0;

  AttachmentElement get(std::int32_t i) const;  // i from 1
  void put(std::int32_t i, const AttachmentElement& e) const;
};

// The reader (tcbgae) into OUT, at most OUT.capacity elements; COUNT the
// number written. Failures as tcbgae's; an element that would not fit fails
// the reader, nothing being written past the capacity.
std::int32_t readAttachmentElements(const std::int32_t* element, const AttachmentOutputs& out, std::int32_t* count,
                                    std::int32_t* status);

}  // namespace kor::geom
