// End of a visualisation run: every work area of the work store and the
// output list's work table go back to the host, each exactly once.
#include "common/entry.h"
#include "host/syrend.h"
#include "visualisation/visualisation.h"
#include "visualisation/visualisation_run.h"

namespace kor::vis {

void endOutputList() {
  OutputArea& area = outputArea();
  if (area.tableHandle != 0) {
    const std::int32_t handle = area.tableHandle;
    // Cleared first: the table is never given back twice, whatever detes
    // answers.
    area.tableHandle = 0;
    area.tableIndex = 0;
    detes(&handle);
  }
  RunScalars& run = runScalars();
  run.textCount = run.polylineCount = run.contourCount = 0;
}

void giveBackEverything() {
  const std::int32_t all = 0;
  tcvnet(&all);
  tcvcoa();
}

}  // namespace kor::vis

extern "C" {

KOR_API void tcvnet(const std::int32_t* handle) KOR_ENTRY {
  using namespace kor::vis;
  // A run that took no work area leaves every handle 0: one sweep of the
  // handles, at places known when compiling, finds that out.
  std::int32_t any = 0;
  for (const std::int32_t d : kDescriptorsWithArea) any |= descriptorHandle(d);
  if (any == 0) return;
  for (const std::int32_t d : kDescriptorsWithArea) {
    const std::int32_t held = descriptorHandle(d);
    if (held == 0) continue;
    if (*handle != 0 && held != *handle) continue;
    Descriptor desc = descriptor(d);
    const std::int32_t given = desc.handle;
    desc.handle = 0;
    setDescriptor(d, desc);
    detes(&given);
    if (*handle != 0) return;
  }
} KOR_ENTRY_END_VOID

KOR_API std::int32_t tcvend(std::int32_t* status) KOR_ENTRY {
  *status = 0;
  kor::vis::giveBackEverything();
  return 0;
} KOR_ENTRY_END

}  // extern "C"
