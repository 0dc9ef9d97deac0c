// The records of a drawn element as the user-programming read-out numbers
// them: the element table, the leader table, the label pieces and the note
// frame points, each bounded by its count and by what its table holds, and
// the failures the read-out entries share.
#pragma once

#include <cstdint>

#include "visualisation/visualisation_run.h"

namespace kor::vis::readout {

inline constexpr std::int32_t kElementDescriptor = 13;
inline constexpr std::int32_t kElementWords = 24;
inline constexpr std::int32_t kNotePointDescriptor = 20;
inline constexpr std::int32_t kNotePointWords = 4;

// Error number of an item, piece or leader number outside 1..its count.
inline constexpr std::int32_t kNoSuchItem = 303;

// Element records of the run: the element count, as far as the element
// table holds records; record E (1..that count).
std::int32_t elementRecords();
const std::int32_t* elementRecord(std::int32_t e);
// Whether element record E is drawn: word 21 not 2, kind (word 2) not 1, 3
// or 4.
bool elementDrawn(const std::int32_t* record);
// Element records counted: every one (ALL), or the drawn ones.
std::int32_t elementCount(bool all);
// The record of element ITEM counted that way; null when ITEM lies outside
// 1..the count.
const std::int32_t* countedElement(std::int32_t item, bool all);

// Leader records of the run: the leader count, as far as the leader table
// holds records; record L (1..that count).
std::int32_t leaderRecords();
const std::int32_t* leaderRecord(std::int32_t l);

// Label pieces: the group count G of the label; the text pieces are those of
// class 1 to 17, and text piece I is the I-th of them in group order (0
// when I lies outside 1..their count).
std::int32_t labelPieces();
bool textPiece(std::int32_t g);
std::int32_t textPieceCount();
std::int32_t nthTextPiece(std::int32_t i);

// Note frame point Q (1..the note point count, as far as its table holds
// records) into POINT; false when there is no such point.
bool notePoint(std::int32_t q, double point[2]);

// The extent of the drawn element from the label extent bounds: the placed
// label frame corners, the first n dimension-line segment records (n the
// count of line components), the first E extension-line segment records (E
// the element count) and the terminator symbol figures (polyline points; a
// circle's centre moved by its radius either way).
struct Extent {
  double minX, maxX, minY, maxY;
  void take(double x, double y);
};
Extent drawnExtent();

// Ends the run when it goes out of scope, so that every exit of an entry
// that drew an element gives the run's work areas back.
class RunEnd {
 public:
  RunEnd() = default;
  RunEnd(const RunEnd&) = delete;
  RunEnd& operator=(const RunEnd&) = delete;
  ~RunEnd();
};

// A called routine failed: its result is 1 or it left a status.
inline bool failed(std::int32_t result, const std::int32_t* status) { return result != 0 || *status != 0; }

// Refuses an item number outside its count: status and error number 303,
// MESSAGE, the number under "NUMERO"; answers 1.
std::int32_t refuseItem(std::int32_t* status, const char* message, std::int32_t item);

}  // namespace kor::vis::readout
