// The records through which user programs create a dimension (tczcot) and
// read one back (tczrdi), and the classification of a dimensioning support
// (tczcur, tczcu2).
//
// Record layouts (words and reals counted from 1, as a Fortran caller
// declares them). The records pass through to the element interface's
// dimension creation (tcgcot) and its property reads (tcglty, tcglgg,
// tcglgv, tcglct, tcglvr); "line" is an attachment (extension) line.
//
// TYPE record, eight 32-bit words.
//   Creation: 1 main type ITYPLM, 2 subtype ITYSLM, 3 side switch 1 (for a
//   slope, type 7: the taper direction written after the creation), 4 side
//   switch 2, 5 creation mode (1, 3 or other), 6 geometry layout (1 or
//   other, below), 7 secondary type (1 plain, 2 half, 3 cumulative), 8 side
//   switch 3.
//   Reading: 1-5 the type words of tcglty (type, subtype, representation,
//   type code, sixth word), 6 the dimension line's geometry kind (tcglct),
//   7 the lines' segment type and 8 the line count (tcglgg).
// POSITIONING record, six 32-bit words.
//   Creation: 1-2 the point index pair (the dimension-line end that line 1
//   and line 2 reach), 3 the representation IMORLM, 4 the geometry kind,
//   5-6 the point choice of line 1 and line 2 (1 stores the first point of
//   the line's triple: the line then runs from it to the dimension line).
//   Reading (tcglgg): 1-2 the lines' end numbers, 3-4 their end points,
//   5-6 their directions. Words 1-2 and 5-6 read back as they were given.
// VALUE record, eight 32-bit words.
//   1-2 the value (a 64-bit real), 3 the value number (reading: 1; unused
//   when creating), 4 the measuring mode IMDVAL (reading: LMOCAL of
//   tcglvr), 5 reference code, 6 orientation mode, 7-8 orientation angle (a
//   64-bit real): the orientation references the creation writes (tcgtrf
//   kinds 1 and, in creation mode 1, 3; for a slope tcgmrf kind 6, the
//   angle also the value's angle). Reading leaves words 5-8 at 0.
// GEOMETRY, 41 reals (the 41st the further word, held as a real).
//   1-2 first point P1 of the dimension line, 3-4 second point P2, 5-6
//   third point P3 (the centre): the creation's point table; read back
//   from LXYLC1, LXYLC2, LXYLCC (tcglct).
//   7-8 unit direction P1 to P2 (reading only).
//   Layout 1, 9-20: line k (k = 1, 2) at 9 + 6 (k - 1): its stored point,
//   its dimension-line end, its third point (the point triple).
//   21-24 unit directions from stored point to end of lines 1 and 2
//   (reading only).
//   Layout 2, 25-36 (geometry layout word other than 1): the same points
//   by kind: the stored points of lines 1 and 2 (25-28), their ends
//   (29-32), their third points (33-36).
//   37-40 the directions from P3 to P1 and from P3 to P2 (reading only).
//   41 the lines' shape word (2: the third point is stored too; reading:
//   the segment type).
//   The third points are the extension data: 0 in creation modes 1 and 3.
//   Reading fills both layouts. A line's point triple reads back as given
//   when its point choice is 1; its third point only for shape 2.
// LEADER record, nine reals: per line k at 4 (k - 1) + 1 its first code,
//   first length, second code, second length (tcglgv); 9 the line count (1
//   or 2). Creation makes line k of kind 3 x (second code - 1) + first code
//   (first code 1 to 3, second code 1 to 85); the lengths are the
//   standard's (tcgcot reads them).
// A dimension of one line is given as line 1 of the records; it reaches
//   the dimension-line end that positioning word 2 names, and reads back
//   as line 1 with that end number (word 1).
// POINTS 1, 2, 3 (creation mode 3 only), six reals each: the point table
//   and the point triples of line 1 and line 2, as given.
#pragma once

#include <cstdint>
#include <string_view>

namespace kor::userprog::dimension {

// A failure of the dimension entries: MESSAGE into the message area, the
// error KIND looked up (tczier) and the failure recorded (ierabd); the
// status word keeps what the failing step left. Answers 1.
std::int32_t entryFailure(std::int32_t* status, std::int32_t kind, std::string_view message);

inline constexpr int kTypeWords = 8;
inline constexpr int kPositioningWords = 6;
inline constexpr int kValueWords = 8;
inline constexpr int kGeometryReals = 41;
inline constexpr int kLeaderReals = 9;

// Positions in the geometry (from 0).
inline constexpr int kPointTable = 0;           // P1, P2, P3
inline constexpr int kLineDirection = 6;        // P1 to P2
inline constexpr int kLayoutOneLines = 8;       // six reals per line
inline constexpr int kLineDirections = 20;      // two reals per line
inline constexpr int kLayoutTwoStored = 24;
inline constexpr int kLayoutTwoEnds = 28;
inline constexpr int kLayoutTwoThird = 32;
inline constexpr int kCentreDirections = 36;    // P3 to P1, P3 to P2
inline constexpr int kShapeWord = 40;

// The value side word of a creation from its type record (the header's
// third point choice).
std::int32_t valueSideWord(const std::int32_t* typeRecord);

// The unit vector from P to Q, 0 when they are closer than 1e-6 (a 4-byte
// real); PLAIN: the difference Q - P instead of 0.
void direction(const double* p, const double* q, double* out, bool plain);

// What tczrdi reads from a dimension.
struct DimensionReads {
  std::int32_t type = 0, subtype = 0, representation = 0, typeCode = 0, sixth = 0;
  std::int32_t lineType = 0;  // tcglct: the geometry kind
  double first[2] = {}, second[2] = {}, centre[2] = {};
  // tcglgg
  std::int32_t segmentType = 0, count = 0;
  std::int32_t endNumbers[2] = {}, endPoints[2] = {}, directions[2] = {};
  double start[4] = {}, end[4] = {}, arcs[4] = {};
  // tcglgv
  std::int32_t graphicCount = 0, graphicNumbers[2] = {};
  std::int32_t firstCodes[2] = {}, secondCodes[2] = {};
  double firstLengths[2] = {}, secondLengths[2] = {};
  // tcglvr
  std::int32_t measuring = 0;
  double value = 0;
};

// Fills the caller's records (zeroed first) from READS. When the first
// line number of the geometry read differs from that of the graphic
// characters, the two lines' graphic characters are exchanged so that they
// follow the geometry's order.
void fillRecords(const DimensionReads& reads, std::int32_t* typeRecord, std::int32_t* positioning,
                 void* valueRecord, double* geometry, double* leader);

// The subtype tczcu2 gives a type-5 element from the 16-bit value of its
// data item 51 (21 for any other value).
std::int32_t supportSubtype(std::int32_t itemValue);

// The type a type-248 element is reported with, by the real of its data
// item 2; false for a negative value.
bool valueSupportType(double value, std::int32_t* type);

}  // namespace kor::userprog::dimension
