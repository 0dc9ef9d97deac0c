// Where the records of the label layout lie: the label layout area and the
// character-metric area of the work store, in their static rooms or moved
// whole to one work area each.
#include <cstdint>
#include <cstring>

#include "host/syrend.h"
#include "visualisation/label_layout.h"

namespace kor::vis::layout {

// Turns descriptors and label counts into record addresses and sizes, and places the metric tables
// in static room or a host work area. takeArea stores a start and handle, movedArea turns that
// start back into an address from the same static room, and giveBackArea clears both. setCounts
// must run before piece records are addressed, because their size includes the A and B it stores.
std::int32_t* movedArea(std::int32_t d, std::int32_t staticWord, std::int64_t unit) {
  const std::int64_t address = iaddr(workStore().at(staticWord)) + descriptor(d).start * unit;
  return reinterpret_cast<std::int32_t*>(static_cast<std::intptr_t>(address));
}

void setCounts(std::int32_t g, std::int32_t a, std::int32_t b) {
  workStore().word(kLabelCountsWord) = g;
  workStore().word(kLabelCountsWord + 1) = a;
  workStore().word(kLabelCountsWord + 2) = b;
}

std::int64_t pieceTableWords(std::int64_t g, std::int64_t a, std::int64_t b) {
  return (kPieceFixedWords + a + b) * g + (kFontWords + kFrameDescriptionWords) * g + kLabelLineWords;
}

std::int64_t layoutWords(std::int64_t g, std::int64_t a, std::int64_t b, std::int64_t e,
                         std::int64_t l) {
  return pieceTableWords(g, a, b) + 16 + 66 + 24 * e + 12 + 20 * l;
}

// Clamping to B keeps list loops inside the record: with B = 3, a stored 5 gives 3.
std::int32_t memberCount(std::int32_t g) {
  const std::int32_t n = word(piece(g), 40);
  if (n < 0) return 0;
  return n < memberWords() ? n : memberWords();
}

bool hasMember(std::int32_t s, std::int32_t g) {
  const std::int32_t* list = members(s);
  const std::int32_t n = memberCount(s);
  for (std::int32_t k = 0; k < n; ++k)
    if (list[k] == g) return true;
  return false;
}

// Each table is rounded up to whole units. For g = 12 this gives 12 + 8 + 2 + 6 = 28, the last
// size that fits the static room; g = 13 needs 33.
std::int32_t metricUnits(std::int32_t g) {
  return g + 2 * ((g + 2) / 3) + (g + 5) / 6 + (g + 1) / 2;
}

// Places the five per-piece tables of G pieces: in the static room up to 28
// units, else in one zero-filled work area of 48-word units.
bool placeMetricArea(std::int32_t g) {
  // Must come first, since both branches below overwrite the handle.
  giveBackArea(kMetricDescriptor);
  const std::int32_t frames = g, metrics = (g + 2) / 3, positions = (g + 2) / 3,
                     bars = (g + 5) / 6, lines = (g + 1) / 2;
  const std::int32_t units = metricUnits(g);
  // The static room still as the start zero-filled it needs no filling.
  bool zero = false;
  if (units > kMetricStaticUnits) {
    const std::int32_t kind = -4 * kMetricUnitWords;
    if (!takeArea(kMetricDescriptor, workStore().at(kMetricAreaWord), kind, units, frames))
      return false;
  } else {
    setDescriptor(kMetricDescriptor, Descriptor{frames, 0, 0});
    WorkStore& store = workStore();
    // Read before useMetricRoom is called, so it reflects earlier placements only.
    zero = store.metricRoomUsed == 0;
    store.useMetricRoom(static_cast<std::int64_t>(units) * kMetricUnitWords);
  }
  if (!zero) std::memset(metricArea(), 0, static_cast<std::size_t>(units) * kMetricUnitWords * 4);
  RunScalars& run = runScalars();
  run.pieceFrames = 0;
  // Starts are word offsets; for g = 12 they are 576, 768, 960 and 1056.
  run.metricRecords = static_cast<std::int64_t>(frames) * kMetricUnitWords;
  run.positionRecords = run.metricRecords + static_cast<std::int64_t>(metrics) * kMetricUnitWords;
  run.fractionBars = run.positionRecords + static_cast<std::int64_t>(positions) * kMetricUnitWords;
  run.pieceLines = run.fractionBars + static_cast<std::int64_t>(bars) * kMetricUnitWords;
  const std::int32_t counts[5] = {metrics, positions, bars, lines};
  for (std::int32_t d = 3; d <= 6; ++d) {
    // Reading the descriptor back first preserves its start and handle.
    Descriptor desc = descriptor(d);
    desc.count = counts[d - 3];
    setDescriptor(d, desc);
  }
  return true;
}

double* frameCorner(int k) {
  return reinterpret_cast<double*>(workStore().at(kFrameCornersWord + 4 * (k - 1)));
}

bool takeArea(std::int32_t d, void* base, std::int32_t kind, std::int32_t count,
              std::int32_t descriptorCount) {
  std::int64_t index = 0;
  std::int32_t handle = 0;
  if (altes(base, &kind, &count, &index, &handle) != 0 || handle == 0) return false;
  // Index 1 becomes start 0, which movedArea resolves to the base itself.
  setDescriptor(d, Descriptor{descriptorCount, index - 1, handle});
  return true;
}

void giveBackArea(std::int32_t d) {
  Descriptor desc = descriptor(d);
  if (desc.handle == 0) return;
  const std::int32_t handle = desc.handle;
  // Cleared before the release, so a repeated call returns early.
  desc.handle = 0;
  desc.start = 0;
  setDescriptor(d, desc);
  detes(&handle);
}

}  // namespace kor::vis::layout
