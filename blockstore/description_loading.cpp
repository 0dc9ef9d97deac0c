// Loading the host data descriptions of the annotation blocks (S9S1SE) and of
// the description library (S9S2SE), group MAOGRPT.
#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "host/modacc.h"

namespace {

// The host's status of the last load; kept, not looked at: a refused load
// shows later as a failed description walk.
std::int32_t lastLoadStatus = 0;

std::int32_t loadDescription(const char* name, std::int32_t* status) {
  maodld2("MAOGRPT", name, &lastLoadStatus, 7, 8);
  *status = 0;
  return 0;
}

}  // namespace

extern "C" KOR_API std::int32_t tctini(std::int32_t* status) KOR_ENTRY { return loadDescription("S9S1SE  ", status); } KOR_ENTRY_END
extern "C" KOR_API std::int32_t tctin2(std::int32_t* status) KOR_ENTRY { return loadDescription("S9S2SE  ", status); } KOR_ENTRY_END
