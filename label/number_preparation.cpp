// Preparation of one value for its label: conversion into the display
// unit, rounding to the precision, then the factor levels, the remainder
// and the sign of a zero tolerance.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "common/entry.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "label/label.h"
#include "label/label_group_table.h"
#include "label/number_format.h"
#include "label/open_annotation_reads.h"
#include "label/value_format_state.h"
#include "context/standards_table.h"

namespace {

using namespace kor::label;

// Converts the value in the shared value-format state into display units, rounds it to a multiple
// of level size times precision, and runs the steps that write its groups. The entries, sizes and
// the value itself are checked first; only then is the state updated, writeLevels run, and
// writeRemainder run on workingValue as it stands afterwards. The steps exchange their results
// through that state, so their order matters. Because st.value is overwritten with the converted
// value, a second run without a fresh value would convert it again.
constexpr double kDegreesPerRadian = 57.295779513082316;
constexpr double kMillimetresPerInch = 25.4;

bool usable(double x) { return std::isfinite(x) && x != 0; }

// The value in the display unit by unit code; false for an unknown code.
bool convertUnit(const NumberFormatEntry& format, double s, double& value) {
  const int family = format.unitFamily();
  if (family != 1 && family != 2) {
    value = value / s;
    return true;
  }
  const double m = kor::ctx::modelUnit();
  // Codes 6 to 10 repeat 1 to 5. With m = 1 and s = 1, code 2 turns 50.8 into 2, and code 5 turns
  // pi/2 into 90 / 0.9 = 100.
  switch (format.unitCode()) {
    case 1: case 6: value = value * m / s; return true;
    case 2: case 7: value = value * m / s / kMillimetresPerInch; return true;
    case 3: case 8: value = value / s; return true;
    case 4: case 9: value = value / s * kDegreesPerRadian; return true;
    case 5: case 10: value = value / s / 0.9 * kDegreesPerRadian; return true;
    default: return false;
  }
}

}  // namespace

namespace kor::label {

std::int32_t prepareValue(std::int32_t* status, const unsigned char* knownFormat,
                          const unsigned char* knownTolerance) {
  *status = 0;
  ValueFormatState& st = valueFormatState();
  FormatSetting setting;
  if (!formatEntries(setting.format, setting.tolerance, status, knownFormat, knownTolerance)) return 1;
  const NumberFormatEntry& format = setting.format;
  const ToleranceFields& tolerance = setting.tolerance;

  // Everything that would divide by zero or read past the entry is refused
  // before anything is written.
  const double s = format.unitSize();
  if (!usable(s)) return formatFailure(status, "TAILLE D'UNITE DU FORMAT NULLE OU INCORRECTE", 69);
  const int K = format.levelCount();
  if (K > kMaxLevels) return formatFailure(status, "NOMBRE DE NIVEAUX DU FORMAT INCORRECT", 69);
  const std::int32_t L = st.factorLevel;
  if (L < 1 || L > kMaxLevels) return formatFailure(status, "NIVEAU DE FACTEUR INCORRECT", 69);
  const double u = format.levelSize(L);
  if (!usable(u)) return formatFailure(status, "TAILLE DE NIVEAU NULLE OU INCORRECTE", 69);
  if (!usable(st.precision)) return formatFailure(status, "PRECISION NULLE OU INCORRECTE", 69);
  if (!std::isfinite(st.value)) return formatFailure(status, "VALEUR A FORMATER INCORRECTE", 69);

  const int version = setting.version = passVersionLevel();
  double value = st.value;
  // The nudge lifts ties that binary division leaves just short of a half: 0.15 / 0.1 gives
  // 1.4999999999999998, which would round to 1, but the nudged value rounds to 2.
  if (version < 31) value *= 1 + 5 * 1e-15;
  if (!convertUnit(format, s, value))
    return formatFailure(status, "INCOHERENCE DE LA VALEUR DE FUNITE", 69);

  // Digit-group separator.
  char separator[4] = {' ', ' ', ' ', ' '};
  std::int32_t separatorLength = 0;
  if (format.groupSeparatorKind() == 2) {
    std::int32_t code = format.groupSeparatorCode(), graphic = 0, useStatus = 0;
    std::uint8_t c = 0;
    if (tcbuse(&code, &c, &graphic, &useStatus) != 0) return formatCalleeFailure(status, "tcbuse");
    separator[0] = static_cast<char>(c);
    separatorLength = 1;
  } else if (format.groupSeparatorKind() == 3) {
    std::memcpy(separator, format.groupSeparatorText().data(), 4);
    // The clamp keeps the length within the 4 bytes just copied, whatever the entry stores; a
    // negative length becomes no separator.
    separatorLength = std::clamp<std::int32_t>(format.groupSeparatorLength(), 0, 4);
  }

  st.levelCount = K;
  st.zeroDisplay = static_cast<std::int16_t>(format.zeroDisplay());
  st.unitTextMode = static_cast<std::int16_t>(format.unitTextMode());
  const double p0 = st.precision;
  // For kind 2 the stored precision is a denominator: 8 becomes 0.125 plus 1e-14. The original
  // stays in p0 because the fraction step needs the denominator itself.
  if (st.precisionKind == 2) st.precision = 1 / p0 + 1e-14;

  const double step = u * st.precision;
  if (!usable(step)) return formatFailure(status, "PRECISION NULLE OU INCORRECTE", 69);
  // A finite step that is not 0 means a precision that is neither.
  setting.prepared = true;
  // Rounding works on the magnitude, so halves go away from zero for both signs. With step 0.05,
  // 3.14 gives 62.8, then n = 63 and the value 3.15. A negative value that rounds to nothing
  // becomes -0.
  const double n = nearestInteger(std::fabs(value) / step);
  value = std::copysign(n * step, value);
  if (version < 31) value *= 1 + 0.5 * 1e-15;
  st.value = value;
  st.workingValue = value;

  std::int32_t zeroGroup = 0;
  const std::int16_t unitTextMode = st.unitTextMode;
  if (asEntry([&] {
        return writeLevels(setting, &separatorLength, separator, &unitTextMode, &zeroGroup, status, 4);
      }) != 0)
    return formatCalleeFailure(status, "tcbgti");

  bool decimalRemainder = false;
  // workingValue is read again here, after the levels step. A zero remainder is still written when
  // zeroDisplay is 2; below version 5, a precision of 1 or more never gets one.
  const bool remainder = std::fabs(st.workingValue) > kZeroValue || st.zeroDisplay == 2;
  if (remainder && (version >= 5 || st.precision < 1)) {
    if (asEntry([&] { return writeRemainder(setting, &p0, &unitTextMode, status); }) != 0)
      return formatCalleeFailure(status, "tcbglu");
    decimalRemainder = st.precisionKind == 1;
  }

  // A zero tolerance gets its sign.
  const bool zero = std::fabs(st.workingValue) <= kZeroValue && !(decimalRemainder && st.workingValue < 0);
  // zeroGroup stays 0 unless writeLevels sets it. A decimal remainder slightly below zero, such as
  // -5e-8, does not count as zero here.
  if (zeroGroup != 0 && zero && (st.context == 2 || st.context == 3) &&
      labelGroupTable().holds(zeroGroup)) {
    GroupText text = storedText(zeroGroup);
    bool fits = true;
    // Modes 1 and 2 add a character, which a full text refuses. Mode 3 overwrites the first
    // character instead, so the length of the text is kept.
    if (tolerance.zeroSign == 2) {
      if (st.signMode == 1 || st.signMode == 2)
        fits = text.prepend(st.context == 2 ? "+" : "-");
      else if (st.signMode == 3 && st.context == 3 && !text.empty())
        text[0] = '-';
    } else if (st.signMode == 3 && !text.empty()) {
      text[0] = ' ';
    }
    if (!fits) return formatFailure(status, "CREATION FACTEUR", kGroupRefused);
    storeText(zeroGroup, text);
  }
  return 0;
}

}  // namespace kor::label

extern "C" KOR_API std::int32_t tcbglc(const std::int32_t*, std::int32_t* status) KOR_ENTRY {
  // No entries are known here, so prepareValue looks both up from the numbers in the state.
  return prepareValue(status);
} KOR_ENTRY_END
