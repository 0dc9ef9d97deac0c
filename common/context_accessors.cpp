// The class-based accessors of the visualisation context and of the kept
// font mapping table.
#include <cstdio>

#include "common/common.h"
#include "host/basekit.h"
#include "common/context_store.h"

namespace {

// Built on first use, and touched at load below, so that it exists before
// anything that may hold a mapping table and is given back after it: its
// end at unload releases the kept table.
KorIDrwMappingTable_var& keptMappingTable() {
  static KorIDrwMappingTable_var kept;
  return kept;
}

[[maybe_unused]] const bool kMappingTableKeptFromLoad = (keptMappingTable(), true);

// How the class-based interface reports a violated precondition.
void reportViolatedPrecondition(const char* what, const char* detail, const char* file,
                                int line) {
  char message[256];
  std::snprintf(message, sizeof message, ">> ASSERTION FAILED %.32s: %.40s [File: %.128s:%4d].<<\n",
                what, detail, file, line);
  if (KorDevelopmentStage() == 0) {
    KorSysLogError(message);
  } else {
    std::fputs(message, stdout);
    std::fflush(stdout);
    KorSysLogAbend(message);
  }
}

}  // namespace

AnnOrvYagVisuContext GetCurrentAnndVisuContext() {
  const std::int32_t read = 1;
  std::uint8_t flag = 0;
  tcvcor2(&read, &flag);
  return flag != 0 ? AnnOrvYagVisuContext::Orv : AnnOrvYagVisuContext::Yag;
}

std::int32_t SetCurrentAnndVisuContext(AnnOrvYagVisuContext context) {
  if (context != AnnOrvYagVisuContext::Orv && context != AnnOrvYagVisuContext::Yag) {
    reportViolatedPrecondition("BOOL IS FALSE", "", "DraftingPRJTools", 236);
    return KorE_UNEXPECTED;
  }
  const std::int32_t write = 2;
  std::uint8_t flag = context == AnnOrvYagVisuContext::Orv ? kor::kLogicalTrue
                                                           : kor::kLogicalFalse;
  tcvcor2(&write, &flag);
  return 0;
}

KorIDrwMappingTable_var GetCurrentMappingTable() { return keptMappingTable(); }

void SetCurrentMappingTable(KorIDrwMappingTable_var table) {
  keptMappingTable() = std::move(table);
}
