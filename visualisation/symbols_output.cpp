// The terminator symbols' part of the output primitive list, and the
// blanking contour of the label.
#include <cstdint>
#include <cstdlib>

#include "common/failure_report.h"
#include "visualisation/label_layout.h"
#include "visualisation/terminator_symbols.h"
#include "visualisation/output_list.h"

namespace kor::vis {

namespace {

constexpr std::int32_t kBlankingWord = layout::kBlankingWord;
constexpr std::int32_t kBlankingWords = layout::kBlankingWords;

// Takes the code without its sign. Code 9 is left out because its sign matters: 9 gives a polyline
// and a contour, -9 the contour alone.
bool outlineOnly(std::int32_t code) {
  return code == 1 || code == 4 || code == 5 || code == 8 || code == 12 || code == 13;
}
// Codes 3, 7 and 11 have the same shapes as 2, 6 and 10 and differ here, by a contour that carries
// its own outline.
bool ownOutline(std::int32_t code) { return code == 3 || code == 7 || code == 11 || code == 14; }

std::int32_t keyFailure(std::int32_t* status) {
  const std::int32_t one = 1;
  return reportCalleeFailure(status, kCalleeFailed, "tcvakg", kFamilyVisualisation, one);
}

}  // namespace

// Walks the leader and symbol tables in step, record i of one describing record i of the other, so
// both must be filled first. Command 1 only counts the records; otherwise they are emitted.
std::int32_t terminatorSymbols(std::int32_t command, std::int32_t* status) {
  *status = 0;
  if (!commandValid(command, status)) return 1;
  const RunScalars& run = runScalars();
  const std::int32_t* leaders = recordTable(17);
  const std::int32_t* symbols = recordTable(19);
  // Symbols beyond the records of the symbol table are not there to be read.
  const std::int32_t count = std::min(std::abs(run.leaderCount), descriptor(19).count);
  std::int32_t previousCode = 0;
  bool first = true;
  for (std::int32_t i = 0; i < count; ++i) {
    const std::int32_t* leader = leaders + i * kLeaderWords;
    Figure f;
    readFigure(symbols + i * kSymbolWords, kSymbolWords, f, command == 2);
    // Code 0 leaves its symbol record all zero. Skipping it here, before the key is built, also
    // keeps it out of the comparison with the previous leader.
    if (f.runCount == 0) continue;
    const std::span<const Run> runs(f.runs, static_cast<std::size_t>(f.runCount));
    const std::span<const double> values(f.values, static_cast<std::size_t>(f.valueCount));
    std::int32_t key = 0;
    if (!buildAttribute(Attribute{run.itemIndex, leader[0], 4, 0}, run.itemIndexBound, key))
      return keyFailure(status);
    // Only the first of a row of symbols with equal leader[0] keeps its key: 1, 1, 2, 1 gives key,
    // 0, key, key. The flag is needed because previousCode starts at 0, which could equal the
    // first leader's value.
    if (!first && leader[0] == previousCode) key = 0;
    first = false;
    previousCode = leader[0];
    const std::int32_t signedCode = leader[2], code = std::abs(signedCode);
    // The count needs the runs alone (the figure's value count is the sum
    // of their counts, every one positive): an outline, a contour, or both.
    if (command == 1) {
      // These tests must choose the same shapes as the emission below, or the counted room would
      // not match what is written. For example, -1 counts a polyline only and 2 a contour only.
      const bool outline = outlineOnly(code) || signedCode == 9;
      if (outline) countRunRecord(kPolylineKeys, kPolylineHeaderWords, runs.size(), f.valueCount);
      if (!outline || code == 9)
        countRunRecord(kContourKeys, kContourHeaderWords, runs.size(), f.valueCount);
      continue;
    }
    if (outlineOnly(code) || signedCode == 9) {
      PolylineShape line;
      line.key = key;
      line.ownColour = leader[15];
      line.style = leader[14];
      line.width = realAt(leader + 16);
      line.selection = 1;
      line.runs = runs;
      line.values = values;
      if (emitPolyline(command, line, status) != 0) return 1;
      // Only 9 goes on from here, to add its contour after its polyline.
      if (code != 9) continue;
    }
    ContourShape c;
    // A negative code outside the outline group, such as -2, takes the blanking form, which uses
    // none of the leader's colour, line type or thickness.
    if (code == 9 || signedCode < 0) {
      c = blankingForm(key, runs, values);
    } else {
      c.key = key;
      c.fill = leader[15];
      c.selection = leader[14];
      c.width = realAt(leader + 16);
      c.thirdFlag = 1;
      c.kind = ownOutline(code) ? 2 : 5;
      // 0 is kept for codes without an own outline, so a leader colour of 0 becomes 1: code 3 with
      // colour 7 gives 7, with colour 0 gives 1, and code 2 gives 0.
      c.ownOutline = ownOutline(code) ? (leader[15] == 0 ? 1 : leader[15]) : 0;
      c.runs = runs;
      c.values = values;
    }
    if (emitContour(command, c, status) != 0) return 1;
  }
  return 0;
}

std::int32_t blankingContour(std::int32_t command, std::int32_t* status) {
  *status = 0;
  if (!commandValid(command, status)) return 1;
  Figure f;
  readFigure(workStore().at(kBlankingWord), kBlankingWords, f, command == 2);
  // A label without a blanking figure is a success that emits nothing.
  if (f.runCount == 0) return 0;
  const RunScalars& run = runScalars();
  std::int32_t key = 0;
  if (!buildAttribute(Attribute{run.itemIndex, 1, 5, 0}, run.itemIndexBound, key))
    return keyFailure(status);
  const ContourShape c = blankingForm(key, {f.runs, static_cast<std::size_t>(f.runCount)},
                                     {f.values, static_cast<std::size_t>(f.valueCount)});
  // Unlike the symbols, the counting pass has no branch of its own here: command 1 also builds the
  // key and reaches emitContour.
  return emitContour(command, c, status);
}

}  // namespace kor::vis
