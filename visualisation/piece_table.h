// The piece table builder's own records: the label-wide values of label
// pass 2, the placing of the label layout area, and the steps of the label
// layout that other subsystems supply.
#pragma once

#include <cstdint>

#include "visualisation/label_layout.h"

namespace kor::vis {

// The label-level outputs of label pass 2, as the label-wide line record
// keeps them.
struct LabelWideValues {
  std::int32_t pathCode = 1, secondWord = 1;
  double anchor[2] = {0, 0};
  double centre[2] = {0, 0};
  std::int32_t anchorCode = 0, referenceLine = 0;
  double distance = 0;
  std::int32_t turnLock = 1, arcSymbol = 1, verticalMirror = 1, horizontalMirror = 1;
  std::uint8_t viewAngle = 0;
  double angle = 0, margin = 0;

  // Words 1 to 22 of the label-wide line record.
  void store(std::int32_t* line) const {
    using namespace layout;
    setWord(line, 1, pathCode);
    setWord(line, 2, secondWord);
    setReal(line, 3, anchor[0]);
    setReal(line, 5, anchor[1]);
    setReal(line, 7, centre[0]);
    setReal(line, 9, centre[1]);
    setWord(line, 11, anchorCode);
    setWord(line, 12, referenceLine);
    setReal(line, 13, distance);
    setWord(line, 15, turnLock);
    setWord(line, 16, arcSymbol);
    setWord(line, 17, verticalMirror);
    setWord(line, 18, horizontalMirror);
    setReal(line, 19, angle);
    setReal(line, 21, margin);
  }
};

}  // namespace kor::vis

namespace kor::vis::layout {
// Places the label layout area for G groups, text width A, member width B,
// E elements and L leaders: its static room up to 1532 words, else one work
// area of 8-byte units; sets the label counts, the label-area positions and
// the descriptors. False, with nothing held, when the host refuses the area.
bool placeLayoutArea(std::int32_t g, std::int32_t a, std::int32_t b, std::int32_t e,
                     std::int32_t l);
// Fills the piece records of the placed area from the pass-2 scratch (line
// records, counts, texts, member lists): font records through the font
// cache, frame descriptions through the frame cache, the flags; then, for
// more than one group, relinks the stacks and checks the references.
// For annotation types 9 to 19 a piece whose description sets a font
// variant takes words 17 and 15 of its font record from the zone reals of
// its group (of ELEMENT's value or text block).
// Failures: 2 "ERREUR CRCCOP TCVMCH", 4 "ERREUR TCBGAZ", 105 "ERREUR TCBGFD",
// "ERREUR TCBGF2", 108 "ERREUR TCBGPD".
std::int32_t fillPieceTable(const std::int32_t* element, const std::int32_t* lines,
                            const std::int32_t* counts, const std::int32_t* texts,
                            const std::int32_t* lists, std::int32_t* status);
}  // namespace kor::vis::layout
