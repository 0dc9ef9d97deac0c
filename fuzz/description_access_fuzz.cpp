// A block item of arbitrary bytes read through the description access: walk
// every node and attribute and read each value. Nothing may be read past the
// item.
#include <cstdint>
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "host/modacc.h"
#include "host/modbase.h"
#include "host/syrcom.h"

namespace {

// Builds one block item from the input, lists the attributes under its root node and reads each
// value back. The first input byte picks both the keyword and the item code, and the remaining
// bytes become the item's content. The order of the keywords therefore has to follow the codes
// from 160 upwards: index 5 pairs TEXTBLOC with item 165.
constexpr const char* kKeywords[] = {"HEADBLOC", "OVERBLOC", "REPRBLOC", "GRPHBLOC",
                                     "VALUBLOC", "TEXTBLOC", "TXCTBLOC", "MODLBLOC"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const kor::fuzz::FreshHost fresh;
  std::int32_t status = 0;
  maodld2("MAOGRPT", "S9S1SE  ", &status, 7, 8);
  const int k = data[0] % 8;
  const char* keyword = kKeywords[k];
  const std::int32_t element = host::fixture::createElement(37, 1);
  const auto words = kor::fuzz::asWords(data + 1, size - 1);
  if (words.empty()) return 0;
  host::fixture::putItemWords(element, 160 + k, words);
  std::int32_t address = 0, length = 0, code = 160 + k;
  if (adres1(&element, &code, &address, &length) != 0) return 0;
  // The address counts from 1 relative to the work base, hence the step back by one.
  const void* image = &syrcom::data[syrcom::baseW() + address - 1];

  // Every attribute under the root node.
  char nodes[8];
  std::memcpy(nodes, keyword, 8);
  const std::int32_t mode = 12, levels = 1, indices = 1, capacity = 256;
  std::uint64_t descriptors[256];
  std::int32_t flag = 0, count = 0, further = 0;
  dtatrv(keyword, image, &mode, &levels, nodes, &indices, "        ", descriptors, &capacity,
         &flag, &count, &further, &status, 8, 8, 8);
  // Bounding count at both ends keeps the loop inside descriptors whatever the call reported.
  if (count < 0) count = 0;
  if (count > capacity) count = capacity;
  for (std::int32_t i = 0; i < count; ++i) {
    const std::int32_t readMode = 2;
    std::int32_t type = 0, intOut = 0, longHandle = 0, st = 0;
    std::uint8_t byteOut = 0;
    double realOut = 0;
    char text[80];
    char longBase[1] = {' '};
    std::int64_t longPosition = 0;
    dtalco(keyword, image, &descriptors[i], &readMode, &type, "        ", &byteOut, &intOut,
           &realOut, text, longBase, &longHandle, &longPosition, &st, 8, 8, 80, 1);
    // A value that came with a handle is given back here, or the end-of-run checks of FreshHost
    // would find it still held.
    if (longHandle != 0) dtadetes(&longHandle);
  }
  return 0;
}
