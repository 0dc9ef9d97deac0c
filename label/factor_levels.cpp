// Factor levels and integer digits of a value: one digits group per level
// written (degrees, minutes, seconds; feet, inches; or the single level of
// a decimal format), with its unit text, sign, digit grouping and the
// alignment of the upper and lower tolerance texts.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "common/entry.h"
#include "context/context.h"
#include "label/label.h"
#include "label/label_group_table.h"
#include "label/number_format.h"
#include "label/open_annotation_reads.h"
#include "label/value_format_state.h"

namespace {

using namespace kor::label;

constexpr char kLevelRefused[] = "CREATION FACTEUR";
constexpr char kUnitRefused[] = "CREATION SEPARATEUR";

// Digit-group separators every three digits from the right, while the next
// power of 1000 is at most n.
bool groupDigits(GroupText& digits, double n, std::string_view separator) {
  // Works from the right, so an insertion never moves the positions still to come. With n =
  // 1234567 and a comma, from goes 7, 4, 1 and the text becomes 1234,567 and then 1,234,567; the
  // next power, 1e9, exceeds n and ends the loop.
  std::size_t from = digits.size();
  for (double power = 1000; power <= n; power *= 1000) {
    if (from <= 3) break;
    from -= 3;
    if (!digits.insert(from, separator)) return false;
  }
  return true;
}

}  // namespace

namespace kor::label {

// Goes from the highest level K down to L. Each level takes the whole part of the working value
// and leaves the signed remainder for the next. With level sizes 12 and 1, 30.5 gives 2, then 6,
// and leaves 0.5 in s.workingValue for the fraction. A caller that sets prepared must itself have
// checked K, L and the size of level L.
std::int32_t writeLevels(const FormatSetting& setting, const std::int32_t* separatorLength,
                         const char* separatorText, const std::int16_t* unitTextMode,
                         std::int32_t* zeroGroup, std::int32_t* status,
                         std::size_t separatorTextLength) {
  *zeroGroup = 0;
  ValueFormatState& s = valueFormatState();
  const NumberFormatEntry& format = setting.format;
  const ToleranceFields& tolerance = setting.tolerance;
  const std::int32_t K = s.levelCount, L = s.factorLevel;
  if (!setting.prepared) {
    if (K < 0 || K > kMaxLevels)
      return formatFailure(status, "NOMBRE DE NIVEAUX DU FORMAT INCORRECT", 69);
    if (L < 1 || L > kMaxLevels) return formatFailure(status, "NIVEAU DE FACTEUR INCORRECT", 69);
  }
  // Each size is a divisor below, so zero and non-finite sizes are refused before any group is
  // made. A prepared setting leaves out only level L, which its caller answers for.
  for (std::int32_t k = setting.prepared ? L + 1 : L; k <= K; ++k) {
    const double u = format.levelSize(k);
    if (!std::isfinite(u) || u == 0) return formatFailure(status, "TAILLE DE NIVEAU NULLE OU INCORRECTE", 69);
  }

  // The separator: at most its 4-character field.
  std::size_t sepLength = *separatorLength < 0 ? 0 : static_cast<std::size_t>(*separatorLength);
  // The length is held to the given count, the 4-byte field and the text really passed. Grouping
  // is decided on the whole blank-padded field instead, so four blanks turn it off whatever the
  // length says.
  sepLength = std::min({sepLength, std::size_t{4}, separatorTextLength});
  char sepField[4] = {' ', ' ', ' ', ' '};
  if (separatorTextLength >= 4)
    std::memcpy(sepField, separatorText, 4);
  else
    std::memcpy(sepField, separatorText, separatorTextLength);
  const bool grouping = std::memcmp(sepField, "    ", 4) != 0;
  const std::string_view separator(sepField, sepLength);

  const bool alignment = tolerance.aligned();
  s.alignment = alignment ? 255 : 0;
  // Context 3 aligns its text with the integer group left by context 2, so with alignment on these
  // fields must survive into context 3. They are cleared when context 2 starts afresh or when
  // nothing is aligned.
  if (!alignment || s.context == 2) {
    s.upperIntegerLength = s.lowerIntegerLength = 0;
    s.upperIntegerGroup = s.upperIntegerGroupLength = 0;
  }

  LabelGroupTable& t = labelGroupTable();
  const PassOneWork& work = passOneWork();
  const int version = setting.version;
  const bool zeroSwitch1 = format.zeroSwitch(1) == 1;
  const bool zeroSwitch2 = format.zeroSwitch(2) == 1;

  std::int32_t written = 0, leftOut = 0, upperZeroStart = 0;
  bool negativeAtFirst = false, noText = false;
  for (std::int32_t k = K, i = 0; k >= L; --k, ++i) {
    const double u = format.levelSize(k);
    double w = s.workingValue;
    const double n = wholePart(std::fabs(w) / u);
    if (i == 0) {
      negativeAtFirst = w < 0;
      // From version 28 an aligned negative value changes to sign mode 3, which writes a sign in
      // every case.
      if (version >= 28 && alignment && w < 0) s.signMode = 3;
    }
    // The part taken off carries the sign of w, so the remainder keeps it too: -30.5 less -24
    // leaves -6.5. At level L the remainder is also divided by the level size, which makes it a
    // fraction of that level.
    const double part = std::copysign(n * u, w);
    w = k == L ? (w - part) / u : w - part;
    s.workingValue = w;

    GroupText text;
    bool make = false, zeroByRule = false;
    if (n >= 1) {
      if (n >= 1e11) return formatFailure(status, kLevelRefused, kGroupRefused);
      if (writeDigits(n, text, status) != 0) return 1;
      if (grouping && n >= 1000 && !groupDigits(text, n, separator))
        return formatFailure(status, kLevelRefused, kGroupRefused);
      make = true;
    } else if (k > L) {
      // A zero above the last level is either left out and counted, or written as 0 like any other
      // digit.
      if (zeroSwitch1) {
        ++leftOut;
      } else {
        text.assign("0");
        make = true;
      }
    } else if (written == 0) {
      // Nothing was written above, so the value is less than one unit of the last level. Either
      // its zero is suppressed, and noText makes the final level count 0, or a 0 is written and
      // reported through zeroGroup.
      const bool precise = s.precision < 1;
      if (zeroSwitch2 && precise &&
          ((s.precisionKind == 1 && (s.value != 0 || s.zeroDisplay == 2)) ||
           (s.precisionKind == 2 && s.signMode == 1))) {
        noText = true;
      } else {
        text.assign("0");
        make = true;
        zeroByRule = true;
      }
    } else {
      // A zero last level below written ones is left out, and a 0 written just above it goes too.
      // With K = 3, L = 1 and digits 5, 0, 0, only the 5 stays: leftOut ends at 2 and the level
      // count at 1. Cutting the count back to before the zero's group drops its unit text as well,
      // since that was created after it.
      ++leftOut;
      if (upperZeroStart != 0) {
        // The upper "0" written last and its unit text go again.
        t.count = upperZeroStart - 1;
        --written;
        --s.partCount;
        ++leftOut;
        upperZeroStart = 0;
      }
    }
    if (!make) continue;

    const bool first = written == 0;
    // Only the first group written carries the sign. Mode 2 writes just a minus, and mode 4 takes
    // its character from tcbspm.
    if (first) {
      char sign = 0;
      if (s.signMode == 2 && negativeAtFirst) {
        sign = '-';
      } else if (s.signMode == 3) {
        // The remainder decides, but within 1e-6 of zero it may be mere rounding, so the sign seen
        // at the first level is used instead.
        sign = w > 1e-6 ? '+' : w < -1e-6 ? '-' : (negativeAtFirst ? '-' : '+');
      } else if (s.signMode == 4) {
        std::uint8_t c = 0;
        std::int32_t pmStatus = 0;
        if (tcbspm(&c, &pmStatus) != 0) return formatCalleeFailure(status, "tcbspm");
        sign = static_cast<char>(c);
      }
      if (sign != 0) {
        if (!text.prepend(std::string_view(&sign, 1)))
          return formatFailure(status, kLevelRefused, kGroupRefused);
        // With the leading zero suppressed only the sign stays: +0 becomes +.
        if (zeroByRule && zeroSwitch2 && s.precision < 1 && s.precisionKind == 2) text.erase(1, 1);
      }
    }

    if (k == L && (s.context == 2 || s.context == 3)) {
      // The shorter of the two integer texts gets blanks in front, signs counted. An upper 12 and
      // a lower 5 make the lower text one blank and 5. If the lower is longer, the stored upper
      // group is padded and written back.
      if (s.context == 3 && alignment && s.upperIntegerGroup != 0 && t.holds(s.upperIntegerGroup)) {
        const std::int32_t upper = s.upperIntegerLength;
        const std::int32_t lower = static_cast<std::int32_t>(text.size());
        if (lower < upper) {
          if (!text.prependBlanks(static_cast<std::size_t>(upper - lower)))
            return formatFailure(status, kLevelRefused, kGroupRefused);
        } else if (upper < lower) {
          GroupText upperText = storedText(s.upperIntegerGroup);
          if (!upperText.prependBlanks(static_cast<std::size_t>(lower - upper)))
            return formatFailure(status, kLevelRefused, kGroupRefused);
          storeText(s.upperIntegerGroup, upperText);
        }
      }
    }

    NewGroup g;
    g.kind = valuePartKind(2);
    g.firstRef = valuePartReference();
    // The ten-thousands hold the rank among the levels written, the rest the component: component
    // 57 in the second one gives 20057. secondRef counts from K instead, so levels left out still
    // advance it.
    g.component = static_cast<std::int16_t>(work.component + 10000 * (written + 1));
    g.secondRef = static_cast<std::int16_t>(work.valueNumber + 10000 * (K - k + 1));
    g.textLength = static_cast<std::int16_t>(text.size());
    g.secondValue = s.secondValue;
    const std::int32_t made = createGroup(g, text.view());
    if (made == 0) return formatFailure(status, kLevelRefused, kGroupRefused);
    ++written;
    ++s.partCount;
    if (zeroByRule) *zeroGroup = made;
    // Remembers only a zero that is not the first group; a later nonzero level clears it, so
    // digits in use are not dropped.
    upperZeroStart = (n < 1 && k > L && !first) ? made : 0;

    if (k == L) {
      if (s.context == 2) {
        s.upperIntegerLength = static_cast<std::int32_t>(text.size());
        s.upperIntegerGroup = made;
        s.upperIntegerGroupLength = static_cast<std::int32_t>(text.size());
      } else if (s.context == 3) {
        s.lowerIntegerLength = static_cast<std::int32_t>(text.size());
      }
    }
    if (s.precisionKind == 2) s.fractionLayout = static_cast<std::int16_t>(format.fractionLayout());

    // Levels above the last always take their unit text. The last takes it here only in the listed
    // cases, w now being its fraction, with less than 1e-7 counted as none.
    const bool unitText =
        k > L || (s.precisionKind == 2 && *unitTextMode == 1) ||
        (std::fabs(w) < 1e-7 && s.zeroDisplay == 1) || (s.precision >= 1 && version <= 4);
    if (unitText) {
      GroupText unit;
      if (writeUnitText(format, k, unit, kUnitRefused, false, status) != 0) return 1;
      if (!unit.empty()) {
        // The unit text copies the digits' references and component; only kind and length change.
        // It does not count as a level or part.
        NewGroup ug = g;
        ug.kind = valuePartKind(1);
        ug.textLength = static_cast<std::int16_t>(unit.size());
        if (createGroup(ug, unit.view()) == 0) return formatFailure(status, kUnitRefused, kGroupRefused);
      }
    }
  }
  // This replaces the count read at entry, so it must be set again before another value is
  // written.
  s.levelCount = (written == 0 || noText) ? 0 : K - leftOut;
  return 0;
}

}  // namespace kor::label

extern "C" KOR_API std::int32_t tcbgti(const std::int32_t*, const std::int32_t* separatorLength,
                               const char* separatorText, const std::int16_t* unitTextMode,
                               std::int32_t* zeroGroup, std::int32_t* status,
                               std::size_t separatorTextLength) KOR_ENTRY {
  *zeroGroup = 0;
  FormatSetting setting;
  if (!formatEntries(setting.format, setting.tolerance, status)) return 1;
  setting.version = versionLevel();
  return writeLevels(setting, separatorLength, separatorText, unitTextMode, zeroGroup, status,
                     separatorTextLength);
} KOR_ENTRY_END
