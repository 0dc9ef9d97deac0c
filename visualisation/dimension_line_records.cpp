// The dimension line's head and component records as words of the label
// layout area, the current component, and the label frame as the builders
// read it.
#include "visualisation/dimension_line_records.h"

#include "visualisation/label_layout.h"

namespace kor::vis::dimline {

using layout::real;
using layout::setReal;
using layout::setWord;
using layout::word;

Head readHead(const std::int32_t* r) {
  Head h;
  h.reachMode = word(r, 1);
  h.leaderSide = word(r, 2);
  h.selectors[0] = word(r, 3);
  h.selectors[1] = word(r, 4);
  h.kinds[0] = word(r, 5);
  h.kinds[1] = word(r, 6);
  h.lengths[0] = real(r, 7);
  h.lengths[1] = real(r, 9);
  h.gap = real(r, 11);
  h.defaultProlongation = real(r, 13);
  h.symbolCode = word(r, 15);
  return h;
}

void writeHead(std::int32_t* r, const Head& h) {
  setWord(r, 1, h.reachMode);
  setWord(r, 2, h.leaderSide);
  setWord(r, 3, h.selectors[0]);
  setWord(r, 4, h.selectors[1]);
  setWord(r, 5, h.kinds[0]);
  setWord(r, 6, h.kinds[1]);
  setReal(r, 7, h.lengths[0]);
  setReal(r, 9, h.lengths[1]);
  setReal(r, 11, h.gap);
  setReal(r, 13, h.defaultProlongation);
  setWord(r, 15, h.symbolCode);
}

Component readComponent(const std::int32_t* r) {
  Component c;
  c.number = word(r, 1);
  c.type = word(r, 2);
  c.trace = word(r, 3);
  c.colour = word(r, 4);
  c.width = real(r, 5);
  c.first = {real(r, 7), real(r, 9)};
  c.end1 = {real(r, 11), real(r, 13)};
  c.end2 = {real(r, 15), real(r, 17)};
  c.style = word(r, 19);
  c.segments = word(r, 20);
  c.arcs = word(r, 21);
  c.curves = word(r, 22);
  return c;
}

void writeComponent(std::int32_t* r, const Component& c) {
  setWord(r, 1, c.number);
  setWord(r, 2, c.type);
  setWord(r, 3, c.trace);
  setWord(r, 4, c.colour);
  setReal(r, 5, c.width);
  setReal(r, 7, c.first.x);
  setReal(r, 9, c.first.y);
  setReal(r, 11, c.end1.x);
  setReal(r, 13, c.end1.y);
  setReal(r, 15, c.end2.x);
  setReal(r, 17, c.end2.y);
  setWord(r, 19, c.style);
  setWord(r, 20, c.segments);
  setWord(r, 21, c.arcs);
  setWord(r, 22, c.curves);
}

Geometry& geometry() {
  static Geometry current;
  return current;
}

MirrorFlags& mirrorFlags() {
  static MirrorFlags flags;
  return flags;
}

void labelFrame(double frame[8]) {
  // The placed corners as the session keeps them, in outline order (box
  // corners 1, 3, 4, 2): frame corners 1-3 and 2-4 are the diagonals.
  const SessionContext& session = sessionContext();
  for (int k = 0; k < 4; ++k) {
    frame[2 * k] = session.placedCorners[k].x;
    frame[2 * k + 1] = session.placedCorners[k].y;
  }
}

}  // namespace kor::vis::dimline
