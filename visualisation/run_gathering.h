// The runs and values of one polyline gathered from the piece tables of the
// work store: a fixed scratch of 200 words, or a work area when a line has
// more values.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "common/work_area.h"
#include "visualisation/output_list.h"

namespace kor::vis {

class RunGathering {
 public:
  // COPYFAILURE is the message of a refused copy (code 2).
  explicit RunGathering(std::string_view copyFailure);
  // Room for RUNS runs and VALUES values; false (code 1, "ERREUR ALTES",
  // reported) when the host gives no work area.
  bool reserve(std::int32_t runs, std::int32_t values, std::int32_t* status) {
    // The usual case, inline: both fit their fixed arrays and no work area
    // has been made.
    if (!values_ && !runs_ && values >= 0 && values <= kFixedValues && runs >= 0 && runs <= kFixedRuns) {
      runCount_ = valueCount_ = 0;
      valuesAt_ = reinterpret_cast<double*>(fixedValues_);
      runsAt_ = reinterpret_cast<Run*>(fixedRuns_);
      return true;
    }
    return reserveAreas(runs, values, status);
  }
  // Adds a run of code CODE with the N reals at REALS (JOIN: the reals
  // extend the last run instead); false (code 2, reported) when the copy is
  // refused.
  bool add(std::int32_t code, const std::int32_t* reals, std::int32_t n, std::int32_t* status,
           bool join = false);
  std::span<const Run> runs() const { return {runsAt_, static_cast<std::size_t>(runCount_)}; }
  std::span<const double> values() const {
    return {valuesAt_, static_cast<std::size_t>(valueCount_)};
  }

 private:
  // Room for COUNT elements in the fixed array of FIXEDCOUNT, or in the
  // work area of AREA (made when first needed; one it holds goes back when
  // the fixed array serves again), at AT.
  static bool place(std::optional<WorkArea>& area, void* fixed, std::int32_t fixedCount,
                    std::int32_t count, void*& at);

  // reserve when a count does not fit its fixed array or a work area was
  // made before.
  bool reserveAreas(std::int32_t runs, std::int32_t values, std::int32_t* status);
  static constexpr std::int32_t kFixedValues = 100, kFixedRuns = 64;

  std::string_view copyFailure_;
  alignas(8) std::int32_t fixedValues_[200];
  alignas(8) std::int32_t fixedRuns_[128];
  std::optional<WorkArea> values_;
  std::optional<WorkArea> runs_;
  double* valuesAt_ = nullptr;
  Run* runsAt_ = nullptr;
  std::int32_t runCount_ = 0, valueCount_ = 0;
};

// Pass 1's count of one polyline record of the gathered runs: the runs alone
// decide it, the gathered values being the sum of their counts (every one
// positive).
inline void countGatheredPolyline(const RunGathering& gathering) {
  countRunRecord(kPolylineKeys, kPolylineHeaderWords, gathering.runs().size(),
                 static_cast<std::int64_t>(gathering.values().size()));
}

}  // namespace kor::vis
