// The value of a slope annotation: a percentage (or per-mille) with its
// decimal separator, or a ratio of a base to the value, flat or stacked.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/entry.h"
#include "common/failure_report.h"
#include "label/builder_support.h"
#include "label/group_text.h"
#include "label/label.h"
#include "label/label_group_table.h"
#include "label/open_annotation_reads.h"
#include "label/value_format_state.h"

namespace {

using namespace kor::label;

constexpr const char* kPercentageRefused = "ERREUR SUR CREATION VALEUR COTE D'INCLINAISON";
constexpr const char* kFlatRefused = "CREATION VALEUR FRACTION A PLAT COTE PENTE";
constexpr const char* kStackedRefused = "ERREUR CREATION VALEUR FRACTION 1/2 COTE PENTE";

// Truncated, raised by one only when the fraction exceeds one half.
double roundedUp(double x) {
  const double n = std::trunc(x);
  return x - n > 0.5 ? n + 1 : n;
}

// The decimal digits of a non-negative whole number; false past a group text.
bool digitsOf(double n, GroupText& text) {
  char buffer[64];
  const int length = std::snprintf(buffer, sizeof buffer, "%.0f", n);
  return length > 0 && text.append(std::string_view(buffer, static_cast<std::size_t>(length)));
}

std::int32_t group(std::int16_t kind, std::int32_t component, const GroupText& text, std::int16_t graphic,
                   std::string_view refused, std::int32_t* status) {
  NewGroup g;
  g.kind = kind;
  g.component = i16(component);
  g.firstRef = graphic;
  g.secondRef = i16(passOneWork().valueNumber);
  g.textLength = i16(static_cast<std::int32_t>(text.size()));
  g.secondValue = passOneWork().secondValue;
  const std::int32_t made = createGroup(g, text.view());
  if (made == 0) lineFailure(status, refused, kGroupRefused);
  return made;
}

}  // namespace

extern "C" KOR_API std::int32_t tcbglr(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  (void)element;
  *status = 0;
  PassOneWork& work = passOneWork();
  ValueFormatState& st = valueFormatState();
  const ValueRecord v = valueRecordOf(work.valueNumber);
  if (v.bytes == nullptr) return lineFailure(status, "NUMERO DE VALEUR INEXISTANT", 69);
  double value = v.value();
  double precision = standardReal("SMERGZ", 1);
  const int precisionKind = v.precisionKind();
  const std::int16_t graphic = v.graphic();
  st.value = value;
  st.precision = precision;
  st.precisionKind = static_cast<std::int16_t>(precisionKind);
  st.numberFormat = v.numberFormat();
  st.factorLevel = v.factorLevel();
  st.toleranceDescription = 0;
  st.context = work.context;
  st.secondValue = work.secondValue;
  st.signMode = 1;
  st.partCount = 0;

  char separator = '.';
  std::int32_t separatorGraphic = 0;
  if (!separatorCharacter(standardInteger("SYMSLO", 1), separator, separatorGraphic))
    return lineFailure(status, "ERREUR TCBUSE SUR SEPARATEUR DECIMAL SLOPE", kor::kCalleeFailed);
  const std::int32_t form = standardInteger("SREPPE", 1);
  if (form == 1 && precisionKind == 2 && precision != 0) precision = 1 / precision;
  // The percentage divides by the precision, the ratio by the value too.
  if (!std::isfinite(precision) || precision == 0 || !std::isfinite(value) || (form != 1 && value == 0))
    return lineFailure(status, "VALEUR OU PRECISION NULLE COTE D'INCLINAISON", 69);
  const double k = std::trunc(std::log10(1 / (precision * (1 - 1e-15))));
  const std::size_t decimals = k > 0 ? static_cast<std::size_t>(std::min(k, 23.0)) : 0;

  if (form == 1) {
    const std::int32_t scale = standardInteger("SPOURC", 1);
    value *= scale == 1 ? 100 : scale == 2 ? 1000 : 10000;
    const double n = roundedUp(std::fabs(value) / precision);
    GroupText text;
    if (!digitsOf(n, text)) return lineFailure(status, kPercentageRefused, kGroupRefused);
    if (decimals != 0 && n != 0) {
      while (text.size() <= decimals)
        if (!text.prepend("0")) return lineFailure(status, kPercentageRefused, kGroupRefused);
      if (!text.insert(text.size() - decimals, std::string_view(&separator, 1)))
        return lineFailure(status, kPercentageRefused, kGroupRefused);
    }
    if (!text.append(scale == 1 ? "%" : "l")) return lineFailure(status, kPercentageRefused, kGroupRefused);
    if (group(12, work.component + 10000, text, graphic, kPercentageRefused, status) == 0) return 1;
    st.partCount = 1;
  } else {
    const double base = standardInteger("SVALDO", 1);
    GroupText baseText;
    if (!digitsOf(std::fabs(base), baseText)) return lineFailure(status, kFlatRefused, kGroupRefused);
    const double q = roundedUp(std::fabs(base / value / precision));
    const double whole = std::trunc(precision * q);
    const double rest = std::max(0.0, std::trunc(q - whole / precision + 1e-9));
    GroupText denominator;
    GroupText restText;
    digitsOf(rest, restText);
    while (restText.size() < decimals && restText.prepend("0")) {
    }
    bool fits = true;
    const std::string_view sep(&separator, 1);
    if (whole == 0) {
      fits = denominator.append("0") && denominator.append(sep) && denominator.append(restText.view());
    } else if (decimals != 0) {
      fits = digitsOf(whole, denominator) && denominator.append(sep) && denominator.append(restText.view());
    } else {
      fits = digitsOf(whole, denominator);
    }
    if (form == 2) {
      const std::int32_t bar = standardInteger("SEPAPE", 1);
      if (!fits || (bar == 1 && !baseText.append("/")) || (bar == 2 && !baseText.append(":")))
        return lineFailure(status, kFlatRefused, kGroupRefused);
      if (group(15, work.component, baseText, graphic, kFlatRefused, status) == 0) return 1;
      if (group(16, work.component, denominator, graphic, kFlatRefused, status) == 0) return 1;
      st.partCount = 2;
    } else {
      if (!fits) return lineFailure(status, kStackedRefused, kGroupRefused);
      const std::int32_t top = group(12, work.component + 10000, baseText, graphic, kStackedRefused, status);
      if (top == 0) return 1;
      NewGroup b;
      b.kind = kKindFractionBar;
      b.component = i16(work.component);
      b.firstRef = i16(top);
      b.secondRef = i16(top + 2);
      b.secondValue = work.secondValue;
      if (createGroup(b, {}) == 0) return lineFailure(status, kStackedRefused, kGroupRefused);
      if (group(12, work.component + 20000, denominator, graphic, kStackedRefused, status) == 0) return 1;
      st.partCount = 3;
    }
  }
  return valueGroup(0, "ERREUR SUR CREATION GROUPE VALEUR", status) == 0 ? 1 : 0;
} KOR_ENTRY_END
