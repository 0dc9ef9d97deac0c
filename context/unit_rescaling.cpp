// Rescaling of the standards table to the model unit: every length
// parameter of every standard record is multiplied by stored unit / model
// unit, and the table then records the model unit as its own.
#include <cmath>

#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "host/syrcom.h"
#include "blockstore/dictionaries.h"
#include "blockstore/standards_loading.h"
#include "context/standards_table.h"
#include "formats/dictionary_rows.h"

namespace {

// The limit is absolute, not relative to the size of the units: it is compared with the plain
// difference between the stored and the model unit.
constexpr double kSameUnit = 1e-15;
constexpr std::uint8_t kLengthFlag = 255;

// Zero, negative, infinite and NaN units are refused, since the factor divides by one unit and
// multiplies every length by the other.
bool usableUnit(double u) { return std::isfinite(u) && u > 0; }

}  // namespace

extern "C" KOR_API std::int32_t tcbuni(std::int32_t* status) KOR_ENTRY {
  using namespace kor::ctx;
  *status = 0;
  std::int32_t s = 0;
  if (tctini(&s) != 0 || s != 0) return kor::reportCalleeFailure(status, kor::kKeepStatus, "tctini", kor::kFamilyBlockStore, s);
  if (kor::get<std::int32_t>(syrcom::gesvir, kGesvirStandardsHandle) == 0) {
    const std::int32_t zero = 0;
    s = 0;
    if (tctprj(&zero, &zero, &s) != 0 || s != 0)
      return kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCTREA", kor::kFamilyBlockStore, 151,
                                {kor::errInt("IER", s)});
  }
  const double u = modelUnit();
  double stored = 0;
  // A missing table ends the call with 0 before the model unit is judged, so a bad model unit
  // fails only when there is something to rescale.
  if (!storedUnit(&stored)) return 0;  // no table to rescale
  if (!usableUnit(u))
    return kor::reportFailure(status, kor::kKeepStatus, "UNITE DU MODELE NULLE OU INVALIDE", kor::kFamilyBlockStore,
                              151);
  // Once the table records the model unit, a repeated call stops here and the lengths are not
  // multiplied twice.
  if (std::fabs(stored - u) <= kSameUnit) return 0;
  if (!usableUnit(stored))
    return kor::reportFailure(status, kor::kKeepStatus, "UNITE DES STANDARDS NULLE OU INVALIDE",
                              kor::kFamilyBlockStore, 151);
  // With a stored unit of 1.0 and a model unit of 0.001 the factor is 1000, so a length of 2.5
  // becomes 2500.
  const double f = stored / u;
  const std::int32_t count = standardCount();
  for (std::int32_t k = 1; k <= count; ++k) {
    unsigned char* record = standardRecord(k);
    for (int r = 0; r < kor::kSDictionaryRows; ++r) {
      if (kor::sDictionaryLength[r] != kLengthFlag) continue;
      const int at = static_cast<int>(kor::sDictionaryPosition[r]) - kor::kStandardPositionBias;
      if (kor::sDictionaryType[r] == kor::vtype::kReal32) {
        // The whole value must lie between byte 32 and kStandardValuesEnd; a row outside that
        // range is skipped without a failure.
        if (at < 32 || at + 4 > static_cast<int>(kStandardValuesEnd)) continue;
        const double v = static_cast<double>(kor::get<float>(record, at)) * f;
        kor::put<float>(record, at, static_cast<float>(v));
      } else {
        if (at < 32 || at + 8 > static_cast<int>(kStandardValuesEnd)) continue;
        kor::put<double>(record, at, kor::get<double>(record, at) * f);
      }
    }
  }
  // Recorded only after the last record is done, because this value tells the next call which unit
  // the lengths are in.
  setStoredUnit(u);
  return 0;
} KOR_ENTRY_END
