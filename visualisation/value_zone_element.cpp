// The value zone element: a text "0" at the value zone of a dimension with
// an underline leader, added to the list after its texts.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "common/failure_report.h"
#include "visualisation/output_list.h"

namespace kor::vis {

namespace {

constexpr std::int32_t kZoneFailed = 134;

// The first piece of class 1, 2, 3 or 6 (data level below 28), or of class
// 1 or 6, failing that of class 2 or 3 (28 or more); 0 when none.
std::int32_t zonePiece() {
  const std::int32_t groups = labelGroups();
  const std::int32_t* label = labelArea();
  // Piece numbers count from 1, so piece g starts g - 1 records into the table; the class is the
  // second word of its record.
  auto classOf = [&](std::int32_t g) {
    return label[runScalars().pieceRecords + static_cast<std::int64_t>(g - 1) * pieceRecordWords() + 1];
  };
  // Takes the lowest piece number whose class passes the test; a label without pieces skips the
  // loop and gives 0.
  auto first = [&](auto wanted) {
    for (std::int32_t g = 1; g <= groups; ++g)
      if (wanted(classOf(g))) return g;
    return 0;
  };
  auto lineClass = [](std::int32_t c) { return c == 1 || c == 6; };
  auto otherClass = [](std::int32_t c) { return c == 2 || c == 3; };
  // Here the four classes rank equally and piece order decides: for classes 2, 1 this gives piece
  // 1, while from level 28 on the class 1 piece 2 wins.
  if (runScalars().dataLevel < 28)
    return first([&](std::int32_t c) { return lineClass(c) || otherClass(c); });
  const std::int32_t g = first(lineClass);
  return g != 0 ? g : first(otherClass);
}

}  // namespace

std::int32_t valueZoneElement(const std::int32_t* element, std::int32_t* status) {
  *status = 0;
  pending::ValueZone zone;
  std::int32_t step = 0;
  if (pending::valueZone(element, &zone, &step) != 0 || step != 0)
    return reportCalleeFailure(status, kZoneFailed, "tcbzoc", kFamilyVisualisation, step);
  // A dimension without a value zone is no failure: status stays 0, and the session's record and
  // presence flag are left untouched.
  if (!zone.found) return 0;
  SessionContext& session = sessionContext();
  std::int32_t* r = session.valueZoneRecord;
  const std::int32_t* labelWide = labelArea() + runScalars().labelLine;
  const std::int32_t g = zonePiece();
  if (g != 0) {
    const std::int64_t i = g - 1;
    const std::int32_t* label = labelArea();
    const std::int32_t* piece = label + runScalars().pieceRecords + i * pieceRecordWords();
    const std::int32_t* font = label + runScalars().pieceFonts + i * kPieceFontWords;
    const std::int32_t* position =
        metricArea() + runScalars().positionRecords + i * 16;
    // This must come before the fixed words below, which overwrite parts of the filled record.
    fillTextRecord(piece, font, labelWide, position, r);
    putReal(r + 18, realAt(piece + 20));
  } else {
    // With no piece to copy from, zeros stand in for the piece and position records, and only the
    // font record gets values of its own.
    const std::int32_t none[40] = {};
    std::int32_t font[kPieceFontWords] = {};
    font[21] = 1;
    std::memcpy(font + 18, "QXUS    ", 8);
    putReal(font + 12, 3.5);
    putReal(font + 14, 0.2);
    fillTextRecord(none, font, labelWide, none, r);
    putReal(r + 18, 0.2);
  }
  r[5] = 1;
  r[10] = zone.kind == 2 ? 4 : zone.kind == 8 ? 3 : 2;
  r[12] = 3;
  r[15] = 0;
  putReal(r + 24, 1.0);
  // Anchor, upward direction, then baseline direction, each as x and y: angle 0 gives (0, 1) and
  // (1, 0). textAngles reads the directions back from words 30 to 36.
  const double values[8] = {zone.point.x, zone.point.y, -std::sin(zone.angle), std::cos(zone.angle),
                            std::cos(zone.angle), std::sin(zone.angle), 0, 0};
  for (int k = 0; k < 8; ++k) putReal(r + 26 + 2 * k, values[k]);
  // Set only once the record is complete, so the early returns above never announce a half-filled
  // one.
  session.valueZonePresent = 1;
  return 0;
}

}  // namespace kor::vis
