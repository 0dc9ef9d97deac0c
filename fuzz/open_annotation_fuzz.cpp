// Opening an annotation built from arbitrary blocks: a model element whose
// items (HEADBLOC to MODLBLOC) hold the input's bytes, or the system block
// whose blocks lie at the end of `data`, optionally with a current-state
// element whose CURSTATE item is also the input's. The map of the
// dimension-system block, the opening, the display's geometry reads and the
// value-format map run over it;
// none may read outside an item (or past `data`) nor write outside its
// program-wide records, whatever the counts, kinds and flags say.
//
// Input: byte 0 selects (bit 0 the system block, bits 1-2 the model type,
// bit 3 a current-state element, bit 4 a wild entity-key word), byte 1 the
// subtype, byte 2 the member number, byte 3 the scale mode; with bit 4, one
// byte naming the word and five giving its value; then per item, in code
// order 160 to 168, a 16-bit length (0xFFFF: no item) and that many bytes.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "blockstore/blockstore.h"
#include "context/context.h"
#include "context/open_annotation.h"
#include "geometry/dimension_scratch.h"
#include "geometry/geometry.h"
#include "fuzz/fuzz_support.h"
#include "host/fixture.h"
#include "host/stannor.h"
#include "host/syrcom.h"
#include "paramaccess/paramaccess.h"
#include "blockstore/block_location.h"
#include "context/parameter_set.h"
#include "geometry/font_data.h"
#include "geometry/display_settings.h"

namespace {

// The next item's bytes; false when the input says there is none.
bool nextItem(kor::fuzz::Input& in, std::vector<std::uint8_t>& bytes) {
  const std::size_t length = in.next() | (std::size_t{in.next()} << 8);
  if (length == 0xFFFF) return false;
  const std::size_t take = std::min({length, in.n, std::size_t{4096}});
  bytes.assign(in.p, in.p + take);
  in.p += take;
  in.n -= take;
  return true;
}

constexpr std::int32_t kModelTypes[] = {37, 98, 133, 37};

// What a display reads of the open annotation: the initial geometry, the
// display settings and the dimension-line components (sized by the count the
// position settings give).
void drawingReads(std::int32_t key) {
  std::int32_t status = 0;
  tcbigc(&key, &status);
  std::int32_t t = 0, subtype = 0, mode = 0, leaders = 0, elements = 0;
  tcbgse(&key, &t, &subtype, &mode, &leaders, &elements, &status);
  std::int32_t w[10] = {};
  tcbgre(&key, &w[0], &w[1], &w[2], &w[3], &w[4], &w[5], &w[6], &w[7], &w[8], &status);
  std::int32_t n = 0, ends[2] = {}, leader = 0, radiusCentre = 0;
  tcbgpe(&key, &n, &w[0], &w[1], ends, &leader, &w[2], &w[3], &radiusCentre, &status);
  const std::size_t count = n > 0 ? static_cast<std::size_t>(n) : 1;
  std::vector<std::int32_t> types(count), traces(count), lineTypes(count), colours(count);
  std::vector<double> firstPoints(2 * count), ends1(2 * count), ends2(2 * count), thicknesses(count);
  tcbgc2(&key, types.data(), traces.data(), firstPoints.data(), ends1.data(), ends2.data(), lineTypes.data(),
         colours.data(), thicknesses.data(), &status);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  // A fresh process: the host empty, the library's records keyed by element
  // or describing the last opened annotation back in their load-time state.
  const kor::fuzz::FreshHost fresh;
  kor::fuzz::Input in{data, size};
  const std::uint8_t select = in.next();
  const std::int32_t subtype = in.next() % 6;
  const std::int32_t member = in.next() % 4;
  const std::int32_t scale = in.next() % 3;
  const bool system = (select & 1) != 0;
  // Bit 4: the caller hands a wild entity-key word (which, then its value).
  int wildWord = -1;
  std::int64_t wildValue = 0;
  if ((select & 16) != 0) {
    wildWord = in.next() % 8;
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= std::uint32_t{in.next()} << (8 * i);
    wildValue = static_cast<std::int32_t>(v);
    if (in.next() & 1) wildValue += static_cast<std::int64_t>(syrcom::kDataWords);
  }

  std::vector<std::vector<std::uint8_t>> items(9);
  std::vector<bool> present(9, false);
  for (int k = 0; k < 9; ++k) present[k] = nextItem(in, items[k]);

  if ((select & 8) != 0) {
    const std::int32_t set = host::fixture::createSet();
    const std::int32_t put = 2, slot = 1;
    std::int32_t number = set;
    tcbcx01(&put, &slot, &number);
    const std::int32_t state = host::fixture::createElement(202, 2, set);
    if (present[8]) host::fixture::putItem(state, 168, items[8].data(), items[8].size());
  }

  std::int32_t key = -99;
  std::int64_t entityKey[8] = {};
  if (system) {
    // The blocks back to back at the end of `data`, so that a walk past the
    // last one meets the array's end. Entity-key word k names block k of the
    // eight-keyword list (HEADBLOC, OVERBLOC, ... MODLBLOC): codes 160..167.
    std::size_t words = 0;
    for (int k = 0; k < 8; ++k) words += present[k] ? (items[k].size() + 7) / 8 : 0;
    std::int64_t base = static_cast<std::int64_t>(syrcom::kDataWords - words);
    for (int k = 0; k < 8; ++k) {
      if (!present[k]) continue;
      std::memset(syrcom::data + base, 0, (items[k].size() + 7) / 8 * 8);
      if (!items[k].empty()) std::memcpy(syrcom::data + base, items[k].data(), items[k].size());
      entityKey[k] = base + 1;
      base += static_cast<std::int64_t>((items[k].size() + 7) / 8);
    }
    // A block without a byte of its own still lies inside `data`.
    for (int k = 0; k < 8; ++k)
      if (present[k] && items[k].empty()) entityKey[k] = static_cast<std::int64_t>(syrcom::kDataWords);
    if (wildWord >= 0) entityKey[wildWord] = wildValue;
  } else {
    key = host::fixture::createElement(kModelTypes[(select >> 1) & 3], subtype);
    for (int k = 0; k < 8; ++k)
      if (present[k]) host::fixture::putItem(key, 160 + k, items[k].data(), items[k].size());
  }

  std::int32_t status = 0, members = 0;
  if (!system) tcbofs(&key, &members, &status);
  const std::int32_t opened = tcbgtr(&key, &member, entityKey, &scale, &status);
  if (opened == 0 && status == 0) drawingReads(key);
  std::uint8_t flags[2 * kor::ctx::kMapValueRecords] = {};
  tcbcnv(&key, entityKey, flags, &status);
  return 0;
}
