// Gathering a polyline's runs and values from the piece tables.
#include "visualisation/run_gathering.h"

#include "common/failure_report.h"
#include "host/syrend.h"

namespace kor::vis {

RunGathering::RunGathering(std::string_view copyFailure)
    : copyFailure_(copyFailure),
      values_(fixedValues_, 100, WorkArea::kWords64),
      runs_(fixedRuns_, 64, WorkArea::kWords64) {}

bool RunGathering::reserve(std::int32_t runs, std::int32_t values, std::int32_t* status) {
  runCount_ = valueCount_ = 0;
  if (values_.reserve(values) && runs_.reserve(runs)) return true;
  reportFailure(status, kKeepStatus, "ERREUR ALTES", kFamilyVisualisation, 1);
  return false;
}

bool RunGathering::add(std::int32_t code, const std::int32_t* reals, std::int32_t n,
                       std::int32_t* status, bool join) {
  const std::int32_t bytes = 8 * n;
  if (crccop(reals, &bytes, values_.as<double>() + valueCount_) != 0) {
    reportFailure(status, kKeepStatus, copyFailure_, kFamilyVisualisation, 2);
    return false;
  }
  if (join && runCount_ > 0)
    runs_.as<Run>()[runCount_ - 1].count += n;
  else
    runs_.as<Run>()[runCount_++] = Run{code, n};
  valueCount_ += n;
  return true;
}

}  // namespace kor::vis
