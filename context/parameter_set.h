// The library's own C++ interface of annotation parameter set: the state and
// helpers that the folder's routines share. The C interface is in
// context/context.h.
#pragma once

#include <cstddef>
#include <cstdint>

#include "context/context.h"
#include "formats/block_model.h"

namespace kor::ctx {

// Standard record and current-state record sizes (the block model's).
using kor::kCurrentStateRecordBytes;
using kor::kStandardRecordBytes;

// Position of a description table's first entry in `data` in byte, 16-,
// 32- and 64-bit units, and its entry count.
struct DescriptionBase {
  std::int64_t byte = 0, half = 0, word = 0, dword = 0;
  std::int32_t count = 0;
};
// Order of the bases in the parameter set.
enum DescriptionSlot { kFrameDes = 0, kNumberDes = 1, kGraphicDes = 2, kToleranceDes = 3 };

// Logical switches of the header copy, in their order (true 255, false 0).
enum Switch : int {
  kLextex, kLexsys, kLexgra, kLdemic, kLeader, kLmosph, kLmodua, kLfalco, kLmocul, kLvmeca,
  kFrameSwitch,
  kTextBit1,  // text-context bits 1 to 12 follow
  kLineSwitch = kTextBit1 + 12,
  kSwitchCount
};

struct AnnotationParameterSet {
  // Dimension-system fields. memberCount is n, memberNumber the rank k of the
  // open annotation in its system, inSystem the switch (bit 0: a system of
  // at least two members).
  std::int32_t memberCount = 0;
  std::int32_t memberNumber = 0;
  std::uint8_t inSystem = 0;
  // The ordered member list of the system being drawn: its head element,
  // the number of members listed first (q2, the m of the initial geometry
  // and the dimension-line settings), the number listed second (q1, their
  // m2) and the identifiers, the q2 first-listed ones followed by the q1
  // others.
  std::int32_t systemHead = 0;
  std::int32_t firstListedCount = 0;   // q2 (m)
  std::int32_t secondListedCount = 0;  // q1 (m2)
  std::int32_t systemMembers[128] = {};
  // 255 when the first end of the open member lies on the point its
  // predecessor left (reset by every initial geometry).
  std::uint8_t coincidentPreviousPoint = 0;
  // Entity key; for the system block word k is the base index + 1 of block k.
  std::int64_t entityKey[8] = {};
  // Header copy.
  std::int32_t typeCode = 0;  // working type code
  std::int32_t ltyslm = 0;
  std::int32_t lmorlm = 0;
  std::int32_t lmofun = 0;
  std::int32_t lmofun2 = 0;
  std::uint8_t switches[kSwitchCount] = {};
  double inverseScale = 1.0;
  // Standard values before the element's own values.
  float slonlc9 = 0;
  float sdilri = 0;
  std::uint8_t sreflc8 = 0;
  std::uint8_t srflri = 0;
  DescriptionBase bases[4];
  // Current standard record.
  alignas(8) unsigned char body[kStandardRecordBytes] = {};
  // Further standard values kept before the element's own values.
  double sporel[4] = {};        // SPOREL entries 7 to 10
  std::int32_t sjusti[4] = {};  // SJUSTI entries 7 to 10
  // Joint state of a chained system, kept from one member's display to the
  // next: 1 the joint drawn normally, 2 a joint symbol other than an arrow,
  // 3 an arrow-like joint symbol (1 to 4).
  std::int32_t jointState = 0;

  bool on(Switch s) const { return (switches[s] & 1) != 0; }
};

namespace detail {
extern AnnotationParameterSet gParameterSet;
}  // namespace detail
inline AnnotationParameterSet& parameterSet() { return detail::gParameterSet; }

// Standard numbers kept by the style load: the one whose record was loaded
// and the one the header stores.
struct StandardNumbers {
  std::int32_t effective = 0;
  std::int32_t header = 0;
};
StandardNumbers& standardNumbers();

// Saved images with their tags ("TCCECTS ", "TCCECTU " once filled).
struct SavedStandardImage {
  char tag[8] = {};
  unsigned char record[kStandardRecordBytes] = {};
};
struct SavedCurrentStateImage {
  char tag[8] = {};
  unsigned char record[kCurrentStateRecordBytes] = {};
};
SavedStandardImage& savedStandardImage();
SavedCurrentStateImage& savedCurrentStateImage();

// Sets the description table bases of the parameter set.
void refreshDescriptionBases();

}  // namespace kor::ctx
