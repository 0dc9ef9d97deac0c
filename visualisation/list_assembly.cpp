// The assembly of the output primitive list: two passes over the writers,
// the first counting the words of each sub-table, the second writing them
// into storage sized between the two.
#include <cstdint>

#include "common/entry.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "host/modbase.h"
#include "host/syrend.h"
#include "visualisation/output_list.h"
#include "visualisation/visualisation.h"

namespace kor::vis {

namespace {

constexpr std::int32_t kSample = -99;

struct Writer {
  std::int32_t (*write)(std::int32_t command, std::int32_t* status);
  const char* name;
};

bool blankingDrawn() {
  const RunScalars& run = runScalars();
  const SessionContext& session = sessionContext();
  const std::int32_t type = run.typeCode;
  if (session.display.sgomme == 1 || (type >= 11 && type <= 14)) return false;
  const bool noteFrames = session.noteKind[1] != 0 || session.noteKind[2] != 0;
  if (run.dataLevel < 17) return !((type == 15 || type == 17 || type == 19) && noteFrames);
  return type != 19;
}

// The writers of the list, in order: the same for both passes, as nothing
// they write changes what chooses them.
struct Writers {
  Writer list[5];
  std::size_t n = 0;
};

Writers writersOf() {
  const std::int32_t type = runScalars().typeCode;
  Writers w;
  w.list[w.n++] = {labelTexts, "tcvali"};
  if (type != 7 && type != 9 && type != 16 && type != 18) {
    if (!(type == 15 && sessionContext().noteKind[2] != 0)) w.list[w.n++] = {lineComponents, "tcvaco"};
    w.list[w.n++] = {elementLines, "tcvaat"};
    w.list[w.n++] = {terminatorSymbols, "tcvasy"};
    if (blankingDrawn()) w.list[w.n++] = {blankingContour, "tcvago"};
  }
  return w;
}

// One pass of the writers; false (reported, code 999) when one fails by
// its result or its status.
bool pass(const Writers& writers, std::int32_t command, std::int32_t* status) {
  for (std::size_t k = 0; k < writers.n; ++k) {
    const Writer& writer = writers.list[k];
    std::int32_t step = 0;
    if (writer.write(command, &step) != 0 || step != 0) {
      reportCalleeFailure(status, kCalleeFailed, writer.name, kFamilyVisualisation, step);
      return false;
    }
  }
  return true;
}

// Sizes the storage after pass 1 and fixes the sub-tables' positions; false
// (code 1, reported) when a work table is needed and the host gives none.
bool placeSubTables(std::int32_t* status) {
  OutputArea& area = outputArea();
  std::int64_t sum = 0;
  for (std::int32_t& c : area.counts) {
    c += c & 1;
    sum += c;
  }
  std::int64_t start = 0;
  if (sum > static_cast<std::int64_t>(kOutputStaticWords)) {
    const std::int32_t kind = 3, units = static_cast<std::int32_t>(sum / 2);
    std::int64_t index = 0;
    std::int32_t handle = 0;
    if (altes(area.storage, &kind, &units, &index, &handle) != 0) {
      reportFailure(status, kKeepStatus, "ERREUR ALTES", kFamilyVisualisation, 1);
      return false;
    }
    area.tableIndex = index;
    area.tableHandle = handle;
    start = 2 * index - 2;
  } else {
    area.useStorage(sum);
  }
  RunScalars& run = runScalars();
  for (std::size_t t = 0; t < kOutputSubTables; ++t) {
    area.positions[t] = start;
    run.writePositions[t] = start;
    start += area.counts[t];
  }
  run.textCount = run.polylineCount = run.contourCount = 0;
  area.valuesLaid[0] = area.valuesLaid[1] = 0;
  return true;
}

// A stopped assembly leaves an empty list: the work table goes back once,
// its handle is cleared, and no count points into it.
std::int32_t stop() {
  endOutputList();
  return 1;
}

}  // namespace

}  // namespace kor::vis

extern "C" {

KOR_API std::int32_t tcvamn(const std::int32_t* element, const std::int32_t* colourSource,
                            const void*, const void*, std::int32_t* status) KOR_ENTRY {
  using namespace kor::vis;
  *status = 0;
  SessionContext& session = sessionContext();
  velcol(colourSource, &session.hostColour);
  velopq(colourSource, &session.hostOpacity);
  // A list of an earlier assembly of the run is ended first.
  endOutputList();
  OutputArea& area = outputArea();
  for (std::size_t t = 0; t < kOutputSubTables; ++t) area.counts[t] = 0, area.positions[t] = 0;
  session.valueZonePresent = 0;
  const Writers writers = writersOf();
  if (!pass(writers, 1, status) || !placeSubTables(status) || !pass(writers, 2, status))
    return stop();
  const RunScalars& run = runScalars();
  if (run.itemIndex == 1 && run.typeCode < 8 && workStore().word(kPositionSettingsWord + 8) == 2) {
    std::int32_t step = 0;
    if (valueZoneElement(element, &step) != 0 || step != 0) {
      kor::reportCalleeFailure(status, kor::kCalleeFailed, "tcvzoc", kor::kFamilyVisualisation,
                               step);
      return stop();
    }
  }
  if (*element == kSample) {
    for (const SubTable t : {kTextKeys, kPolylineKeys, kContourKeys}) {
      std::int32_t* keys = subTable(t);
      const std::int32_t n = t == kTextKeys ? run.textCount
                             : t == kPolylineKeys ? run.polylineCount
                                                  : run.contourCount;
      for (std::int32_t i = 0; i < n; ++i) keys[i] = 0;
    }
  }
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcvali(const std::int32_t* command, std::int32_t* status) KOR_ENTRY {
  return kor::vis::labelTexts(*command, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcvaco(const std::int32_t* command, std::int32_t* status) KOR_ENTRY {
  return kor::vis::lineComponents(*command, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcvaat(const std::int32_t* command, std::int32_t* status) KOR_ENTRY {
  return kor::vis::elementLines(*command, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcvasy(const std::int32_t* command, std::int32_t* status) KOR_ENTRY {
  return kor::vis::terminatorSymbols(*command, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcvago(const std::int32_t* command, std::int32_t* status) KOR_ENTRY {
  return kor::vis::blankingContour(*command, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcval2(std::int32_t* status) KOR_ENTRY {
  return kor::vis::regroupTexts(status);
} KOR_ENTRY_END

KOR_API std::int32_t tcvzoc(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  return kor::vis::valueZoneElement(element, status);
} KOR_ENTRY_END

}  // extern "C"
