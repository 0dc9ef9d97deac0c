// Gathering a polyline's runs and values from the piece tables.
#include "visualisation/run_gathering.h"

#include "common/failure_report.h"
#include "host/syrend.h"

namespace kor::vis {

RunGathering::RunGathering(std::string_view copyFailure) : copyFailure_(copyFailure) {}

bool RunGathering::place(std::optional<WorkArea>& area, void* fixed, std::int32_t fixedCount,
                         std::int32_t count, void*& at) {
  // A count from 0 to FIXEDCOUNT takes the array directly, unless AREA still holds storage: 40
  // values asked for after a line of 500 go through reserve. A negative count goes there too, and
  // the answer of reserve decides.
  if (count >= 0 && count <= fixedCount && !(area && area->holdsArea())) {
    at = fixed;
    return true;
  }
  if (!area) area.emplace(fixed, fixedCount, WorkArea::kWords64);
  const bool placed = area->reserve(count);
  at = area->data();
  return placed;
}

bool RunGathering::reserveAreas(std::int32_t runs, std::int32_t values, std::int32_t* status) {
  runCount_ = valueCount_ = 0;
  void* valuesAt = nullptr;
  void* runsAt = nullptr;
  // Refused room for the values skips the runs, so runsAt_ becomes null; with both counts already
  // 0, runs() and values() are empty.
  const bool placed = place(values_, fixedValues_, kFixedValues, values, valuesAt) &&
                      place(runs_, fixedRuns_, kFixedRuns, runs, runsAt);
  valuesAt_ = static_cast<double*>(valuesAt);
  runsAt_ = static_cast<Run*>(runsAt);
  if (placed) return true;
  reportFailure(status, kKeepStatus, "ERREUR ALTES", kFamilyVisualisation, 1);
  return false;
}

bool RunGathering::add(std::int32_t code, const std::int32_t* reals, std::int32_t n,
                       std::int32_t* status, bool join) {
  const std::int32_t bytes = 8 * n;
  // The counts move only after the copy, so a refused one leaves the gathered runs as they were.
  if (crccop(reals, &bytes, valuesAt_ + valueCount_) != 0) {
    reportFailure(status, kKeepStatus, copyFailure_, kFamilyVisualisation, 2);
    return false;
  }
  // Joining 2 reals to a last run {1, 4} makes it {1, 6} and ignores CODE; with no run yet, JOIN
  // starts one.
  if (join && runCount_ > 0)
    runsAt_[runCount_ - 1].count += n;
  else
    runsAt_[runCount_++] = Run{code, n};
  valueCount_ += n;
  return true;
}

}  // namespace kor::vis
