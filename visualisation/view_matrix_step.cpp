// The view-matrix step: the current view's 2x2 matrix, translation and
// scale (or the identity) handed to the host's do-nothing entry, with the
// context store left as it was.
#include "common/entry.h"
#include "common/bytes.h"
#include "common/common.h"
#include "common/context_store.h"
#include "host/modbase.h"
#include "host/syrcom.h"
#include "visualisation/visualisation.h"

namespace {

constexpr int kCurrentViewWord = 163;
constexpr std::int32_t kViewItem = 6;
// Eight 4-byte reals from byte 8 of the view's item: matrix, translation,
// scale and a spare.
constexpr std::int64_t kFirstByte = 8;
constexpr int kReals = 8;

// The current view element named by the view record, 0 when none.
std::int32_t currentView() {
  const std::int64_t at = syrcom::baseG() + kCurrentViewWord;
  if (at < 0 || at >= static_cast<std::int64_t>(sizeof syrcom::ges / sizeof syrcom::ges[0])) return 0;
  return syrcom::ges[at];
}

// The view's eight reals; false when the view has no item 6 long enough.
bool viewReals(std::int32_t view, float* reals) {
  const std::int32_t code = kViewItem;
  std::int32_t address = 0, length = 0;
  if (view == 0 || adres1(&view, &code, &address, &length) != 0 || address <= 0) return false;
  const std::int64_t bytes = static_cast<std::int64_t>(length) * 8;
  if (bytes < kFirstByte + 4 * kReals) return false;
  const std::int64_t base = syrcom::baseW() + address - 1;
  if (base < 0 || base + length > static_cast<std::int64_t>(syrcom::kDataWords)) return false;
  for (int i = 0; i < kReals; ++i)
    reals[i] = kor::get<float>(syrcom::dataBytes(), base * 8 + kFirstByte + 4 * i);
  return true;
}

}  // namespace

extern "C" KOR_API void tcvmtf() KOR_ENTRY {
  float reals[kReals] = {1, 0, 0, 1, 0, 0, 1, 0};
  float view[kReals];
  if (viewReals(currentView(), view))
    for (int i = 0; i < kReals; ++i) reals[i] = view[i];
  kor::VisuContextStore& store = kor::visuContextStore();
  const kor::VisuContextStore kept = store;
  // The host's entry takes the matrix and the store's transform words and
  // does nothing with them; its C interface declares no arguments.
  static_cast<void>(reals);
  vis2db();
  store = kept;
} KOR_ENTRY_END_VOID
