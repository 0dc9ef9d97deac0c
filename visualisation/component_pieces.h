// The geometry of the dimension-line component builders: the pieces
// (segments, arcs, the curve piece) that one component gives for the
// lengths by which its two ends are prolonged, and how far an end that
// reaches the label must go. Pure functions over points, angles and lengths;
// the builders in component_builders.cpp feed them the current component.
// Points are pairs of reals (x, y); a frame is four corners, eight reals.
#pragma once

#include <cstdint>

namespace kor::vis::pieces {

// What one component gives, before it is written into the piece tables: at
// most two segments, two arcs and one curve piece.
struct Pieces {
  double segments[2][4] = {};  // x1, y1, x2, y2
  double arcs[2][5] = {};      // centre x, centre y, radius, start angle, end angle
  std::int32_t segmentCount = 0, arcCount = 0;
  bool curvePiece = false;

  void addSegment(const double* a, const double* b);
  void addArc(const double* centre, double radius, double from, double to);
};

// Angle of P seen from CENTRE, in [0, 2 pi).
double angleAround(const double* centre, const double* p);

// How the end angle of an arc is raised past its start: when it is not above
// the start (two ends at one angle make a full turn), or only when it is
// below it (they make a zero-length arc).
enum class EqualEnds { FullTurn, ZeroArc };

// Straight component from END1 to END2 prolonged by L1 before end 1 and by
// L2 past end 2: one segment over the whole with the continuous symbol, else
// a segment for each prolongation that is not 0.
void straight(const double* end1, const double* end2, double l1, double l2, bool continuous,
              Pieces& out);

// Arc around CENTRE from END1 counter-clockwise to END2, prolonged by the arc
// lengths L1 and L2. A radius within the zero-length tolerance turns no
// angle (both prolongation angles 0).
void arc(const double* centre, const double* end1, const double* end2, double l1, double l2,
         bool continuous, EqualEnds equal, Pieces& out);

// Component along a curve with tangent angles START_TANGENT at end 1 and
// END_TANGENT at end 2: a segment out of each end whose prolongation is not
// 0; with the continuous symbol the curve piece as well.
void curve(const double* end1, const double* end2, double startTangent, double endTangent,
           double l1, double l2, bool continuous, Pieces& out);

// What decides how far an end reaching the label goes.
struct ReachRule {
  const double* frame = nullptr;  // the placed label frame, corners 1 to 4
  double gap = 0;                 // between the prolonged line and the frame
  // The label blanks the lines under it and the data level is high enough
  // (above 5 for a straight line, above 9 for an arc): the end stops at a
  // diagonal of the frame that it crosses, without the gap.
  bool diagonal = false;
};

// Reach lengths R1 and R2 of the ends that reach the label (REACH1, REACH2);
// an end that does not reach it keeps 0.
struct ReachLengths {
  double r1 = 0, r2 = 0;
};
ReachLengths straightReach(const double* end1, const double* end2, bool reach1, bool reach2,
                           const ReachRule& rule);
ReachLengths arcReach(const double* centre, const double* end1, const double* end2, bool reach1,
                      bool reach2, const ReachRule& rule);
ReachLengths curveReach(const double* end1, const double* end2, double startTangent,
                        double endTangent, bool reach1, bool reach2, const ReachRule& rule);

// The case of a component: (end 1 moved ? 1 : 0) + (end 2 moved ? 2 : 0), an
// end having moved when the label frame lies beyond it (trace 1 straight, 2
// arc, 3 curve: always 0). Ends within the zero-length tolerance: 0.
std::int32_t componentCase(std::int32_t trace, const double* centre, const double* end1,
                           const double* end2, const double* frame);

// The leader piece from END1 towards END2: its far end T, and whether it was
// turned behind end 1 because the label lies there. Outside label-reach mode
// T is end 2.
struct LeaderEnd {
  double target[2] = {};
  bool turned = false;
};
LeaderEnd leaderEnd(const double* end1, const double* end2, bool labelReach,
                    const ReachRule& rule);

}  // namespace kor::vis::pieces
