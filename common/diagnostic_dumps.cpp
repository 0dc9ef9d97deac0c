// Diagnostic listings of an element's data items on the standard output.
#include <cinttypes>
#include <cstdio>
#include <initializer_list>

#include "common/common.h"
#include "host/modbase.h"
#include "host/syrcom.h"

namespace {

// First word of the item's data in `data`.
std::uint64_t itemWord(std::int32_t address, std::int32_t i) {
  return syrcom::data[syrcom::baseW() + address - 1 + i];
}

}  // namespace

extern "C" void dumpdat(const std::int32_t* element) {
  for (std::int32_t code : {281, 282}) {
    std::int32_t address = 0, n = 0;
    if (adres1(element, &code, &address, &n) == 1) {
      std::printf(" ELEMENT SANS DONNEE %d\n", code);
      continue;
    }
    std::printf(" ======= DEBUT DE DESCRIPTION =======\n");
    std::int32_t i = 1;
    for (; i + 1 <= n; i += 2) {
      std::printf("      DATA(XS(I),I=%4d,%4d)/Z%16" PRIX64 ",Z%16" PRIX64 "/\n", i, i + 1,
                  itemWord(address, i - 1), itemWord(address, i));
    }
    if (i == n) {
      std::printf("      DATA(XS(I),I=%4d,%4d)/Z%16" PRIX64 "/\n", n, n, itemWord(address, n - 1));
    }
  }
  std::fflush(stdout);
}
