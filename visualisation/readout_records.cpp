// The element, leader, label piece and note frame point records of a drawn
// element, bounded by their counts and tables, for the read-out entries.
#include <algorithm>
#include <cstring>

#include "common/failure_report.h"
#include "visualisation/label_layout.h"
#include "visualisation/output_list.h"
#include "visualisation/readout.h"
#include "visualisation/terminator_symbols.h"
#include "visualisation/visualisation.h"

namespace kor::vis::readout {

// Whole records only: a table count of 60 holds 2 records of 24 words, so a run count of 3 is cut
// to 2. A negative table count is raised to 0 first, because std::clamp needs its upper bound not
// below its lower.
std::int32_t elementRecords() {
  const std::int32_t held = std::max(descriptor(kElementDescriptor).count, 0) / kElementWords;
  return std::clamp(runScalars().elementCount, 0, held);
}

const std::int32_t* elementRecord(std::int32_t e) {
  // No bounds check here: e must already lie in 1..elementRecords().
  return recordTable(kElementDescriptor) + (e - 1) * kElementWords;
}

bool elementDrawn(const std::int32_t* record) {
  // Indexes are one below the word numbers, so word 2 is record[1] and word 21 is record[20].
  const std::int32_t kind = record[1];
  return record[20] != 2 && kind != 1 && kind != 3 && kind != 4;
}

std::int32_t elementCount(bool all) {
  const std::int32_t n = elementRecords();
  if (all) return n;
  std::int32_t drawn = 0;
  for (std::int32_t e = 1; e <= n; ++e)
    if (elementDrawn(elementRecord(e))) ++drawn;
  return drawn;
}

const std::int32_t* countedElement(std::int32_t item, bool all) {
  if (item < 1) return nullptr;
  const std::int32_t n = elementRecords();
  std::int32_t seen = 0;
  // Numbers only the records that count: if record 2 of three is not drawn, item 2 is record 3, or
  // record 2 with `all`.
  for (std::int32_t e = 1; e <= n; ++e) {
    const std::int32_t* record = elementRecord(e);
    if (!all && !elementDrawn(record)) continue;
    if (++seen == item) return record;
  }
  return nullptr;
}

std::int32_t leaderRecords() {
  const std::int32_t held = std::max(descriptor(kLeaderDescriptor).count, 0) / kLeaderWords;
  return std::clamp(runScalars().leaderCount, 0, held);
}

// As with the elements, l is trusted to lie in 1..leaderRecords().
const std::int32_t* leaderRecord(std::int32_t l) {
  return recordTable(kLeaderDescriptor) + (l - 1) * kLeaderWords;
}

std::int32_t labelPieces() { return std::max(layout::groups(), 0); }

bool textPiece(std::int32_t g) {
  const std::int32_t c = layout::pieceClass(g);
  return c >= 1 && c <= 17;
}

std::int32_t textPieceCount() {
  std::int32_t n = 0;
  for (std::int32_t g = 1; g <= labelPieces(); ++g)
    if (textPiece(g)) ++n;
  return n;
}

// Groups are numbered from 1, so 0 is free to mean none. With piece classes 3, 20 and 5, text
// piece 2 is group 3.
std::int32_t nthTextPiece(std::int32_t i) {
  if (i < 1) return 0;
  std::int32_t seen = 0;
  for (std::int32_t g = 1; g <= labelPieces(); ++g)
    if (textPiece(g) && ++seen == i) return g;
  return 0;
}

bool notePoint(std::int32_t q, double point[2]) {
  const std::int32_t held = std::max(descriptor(kNotePointDescriptor).count, 0);
  if (q < 1 || q > runScalars().notePointCount || q > held) return false;
  // Copied as bytes because the table is made of 32-bit words, while a point is two doubles
  // filling one 4-word record.
  std::memcpy(point, recordTable(kNotePointDescriptor) + kNotePointWords * (q - 1), 2 * sizeof(double));
  return true;
}

// The status is dropped, since a destructor has no way to answer it. Ending a run that holds
// nothing is harmless: tcvend skips handles that are 0.
RunEnd::~RunEnd() {
  std::int32_t word = 0;
  tcvend(&word);
}

std::int32_t refuseItem(std::int32_t* status, const char* message, std::int32_t item) {
  return kor::reportFailure(status, kNoSuchItem, message, kor::kFamilyVisualisation, kNoSuchItem,
                            {kor::errInt("NUMERO", item)});
}

}  // namespace kor::vis::readout
