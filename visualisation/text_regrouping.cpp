// Regrouping the texts of a label by key: the texts that share an attribute
// word follow the first of them, each with key word 0.
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/failure_report.h"
#include "common/work_area.h"
#include "host/syrend.h"
#include "visualisation/output_list.h"

namespace kor::vis {

std::int32_t regroupTexts(std::int32_t* status) {
  *status = 0;
  const OutputArea& area = outputArea();
  RunScalars& run = runScalars();
  const std::int32_t texts = run.textCount;
  if (texts < 2) return 0;
  // The three text sub-tables lie one after the other: copy their written
  // words aside.
  const std::int64_t start = area.positions[kTextKeys];
  const std::int64_t keysWords = run.writePositions[kTextKeys] - area.positions[kTextKeys];
  const std::int64_t recordWords = run.writePositions[kTextRecords] - area.positions[kTextRecords];
  const std::int64_t charWords =
      run.writePositions[kCharacterBlocks] - area.positions[kCharacterBlocks];
  const std::int64_t recordsFrom = area.positions[kTextRecords] - start;
  const std::int64_t charsFrom = area.positions[kCharacterBlocks] - start;
  const std::int64_t total = charsFrom + charWords;
  if (keysWords != texts || recordWords != static_cast<std::int64_t>(texts) * kTextRecordWords)
    return 0;
  alignas(8) static std::int32_t fixed[552];
  WorkArea aside(fixed, 552, WorkArea::kWords32);
  if (!aside.reserve(static_cast<std::int32_t>(total)))
    return reportFailure(status, kKeepStatus, "ERREUR ALTES", kFamilyVisualisation, 1);
  const std::int32_t bytes = static_cast<std::int32_t>(4 * total);
  if (crccop(listWord(start), &bytes, aside.data()) != 0)
    return reportFailure(status, kKeepStatus, "ERREUR CRCCOP TCVAL2", kFamilyVisualisation, 2);
  const std::int32_t* copy = aside.as<std::int32_t>();

  // The new order: each text with its key, the texts that share it after
  // it with key 0; texts that only ever continued a group keep their place
  // at the end, so that no text is lost. A label's few texts need no
  // allocation for it.
  constexpr std::int32_t kFixedTexts = 64;
  std::int32_t fixedOrder[kFixedTexts], fixedKeys[kFixedTexts];
  char fixedTaken[kFixedTexts] = {};
  std::vector<std::int32_t> moreOrder, moreKeys;
  std::vector<char> moreTaken;
  std::int32_t* order = fixedOrder;
  std::int32_t* newKeys = fixedKeys;
  char* taken = fixedTaken;
  if (texts > kFixedTexts) {
    moreOrder.resize(static_cast<std::size_t>(texts));
    moreKeys.resize(static_cast<std::size_t>(texts));
    moreTaken.assign(static_cast<std::size_t>(texts), 0);
    order = moreOrder.data();
    newKeys = moreKeys.data();
    taken = moreTaken.data();
  }
  std::int32_t placed = 0;
  auto place = [&](std::int32_t t, std::int32_t key) {
    taken[t] = 1;
    order[placed] = t;
    newKeys[placed++] = key;
  };
  for (std::int32_t t = 0; t < texts; ++t) {
    const std::int32_t key = copy[t];
    if (taken[t] || key == 0) continue;
    place(t, key);
    for (std::int32_t u = t + 1; u < texts; ++u)
      if (!taken[u] && copy[u] == key) place(u, 0);
  }
  for (std::int32_t t = 0; t < texts; ++t)
    if (!taken[t]) place(t, 0);

  std::int32_t* keys = subTable(kTextKeys);
  bool sameOrder = true;
  for (std::int32_t w = 0; w < texts && sameOrder; ++w) sameOrder = order[w] == w;
  if (sameOrder) {
    // Records and characters stay where they are (and so does the index).
    for (std::int32_t w = 0; w < texts; ++w) keys[w] = newKeys[w];
    return 0;
  }

  // Where each text's character block lies in the copy.
  std::int64_t fixedBlocks[kFixedTexts];
  std::vector<std::int64_t> moreBlocks;
  std::int64_t* blocks = fixedBlocks;
  if (texts > kFixedTexts) {
    moreBlocks.resize(static_cast<std::size_t>(texts));
    blocks = moreBlocks.data();
  }
  std::int64_t at = charsFrom;
  for (std::int32_t t = 0; t < texts; ++t) {
    blocks[t] = at;
    at += characterBlockWords(copy[at]);
  }
  std::int32_t* records = subTable(kTextRecords);
  std::int32_t* chars = subTable(kCharacterBlocks);
  const std::int32_t* charsStart = chars;
  OutputArea& index = outputArea();
  for (std::int32_t w = 0; w < texts; ++w) {
    const std::int32_t t = order[w];
    if (w < OutputArea::kIndexedItems)
      index.characterBlockAt[w] = area.positions[kCharacterBlocks] + (chars - charsStart);
    keys[w] = newKeys[w];
    std::memcpy(records + w * kTextRecordWords,
                copy + recordsFrom + static_cast<std::int64_t>(t) * kTextRecordWords,
                kTextRecordWords * sizeof(std::int32_t));
    const std::int64_t from = blocks[t];
    const std::int64_t n = characterBlockWords(copy[from]);
    std::memcpy(chars, copy + from, static_cast<std::size_t>(n) * sizeof(std::int32_t));
    chars += n;
  }
  return 0;
}

}  // namespace kor::vis
