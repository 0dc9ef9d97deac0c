// The current set of the Fortran host's parameter calls: the standards
// loaded and a new set under the standard "ISO" made current.
#include <cstdint>
#include <string>

#include "common/fixed_text.h"
#include "host/fixture.h"
#include "host/stannor.h"
#include "blockstore/blockstore.h"
#include "paramaccess/paramaccess.h"

extern "C" void kortestcurrent() {
  std::int32_t status = 0;
  const std::int32_t one = 1, zero = 0, op = 2;
  tctprj(&one, &zero, &status);
  std::int32_t set = host::fixture::createSet();
  tcbcx01(&op, &one, &set);
  const std::string name = kor::padded("ISO", 16);
  tcbcus(name.data(), &status, 16);
}
