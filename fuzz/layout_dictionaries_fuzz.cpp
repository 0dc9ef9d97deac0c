// The five layout dictionaries over arbitrary block bytes: every field name
// of the field dictionary at several records. The dictionaries receive only a
// position; they must stay inside data whatever the counts and kinds say.
#include <algorithm>
#include <cstdint>

#include "blockstore/blockstore.h"
#include "fuzz/fuzz_support.h"
#include "host/syrcom.h"
#include "paramaccess/paramaccess.h"
#include "paramaccess/field_dictionary.h"

namespace {
using Layout = std::int32_t (*)(const std::int64_t*, const std::int32_t*, const char*,
                                std::int32_t*, std::int32_t*, std::size_t);
constexpr Layout kLayouts[] = {tctdth, tctdte, tctdtr, tctdtv, tctdtx};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const kor::fuzz::FreshHost fresh;
  const Layout layout = kLayouts[data[0] % 5];
  const std::int32_t firstMode = static_cast<std::int8_t>(data[1]);
  const auto words = kor::fuzz::asWords(data + 2, std::min<std::size_t>(size - 2, 8192));
  // The block ends where data ends, so a walk that runs past it meets the
  // array's end.
  const std::int64_t base = static_cast<std::int64_t>(syrcom::kDataWords - words.size());
  std::copy(words.begin(), words.end(), syrcom::data + base);
  const std::int64_t block = base + 1;
  for (int row = 1; row <= kor::kFieldRowCount; ++row) {
    const kor::FieldRow* field = kor::fieldRow(row);
    for (std::int32_t mode : {firstMode, 0, 1, 2, -1}) {
      std::int32_t pos = 0, status = 0;
      layout(&block, &mode, field->name, &pos, &status, 6);
    }
  }
  return 0;
}
