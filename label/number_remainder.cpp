// What is left of a value below its own factor level: a fraction whose
// denominator is the precision (flat, or stacked with a bar), or a decimal
// remainder with its separator and trailing-zero rule, then the unit text
// after it and the alignment of the tolerance texts.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "common/entry.h"
#include "common/common.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "label/label.h"
#include "label/label_group_table.h"
#include "label/number_format.h"
#include "label/open_annotation_reads.h"
#include "label/value_format_state.h"

namespace {

using namespace kor::label;

// Writes what is left in workingValue either as a fraction or as decimals, the choice resting on
// precisionKind in writeRemainder. Both ways build their digits through integerDigits, store them
// as groups in the label group table, count them in partCount and may add a unit text behind them.
// The decimal way can instead extend the last level's row, and it remembers the group of an upper
// tolerance in the state. The lower tolerance uses that group for alignment, so the upper one has
// to be written first.
constexpr char kDecimalRefused[] = "ERREUR SUR CREATION RESTE DECIMAL";
constexpr char kFlatRefused[] = "ERREUR SUR CREATION RESTE FRACTIONNAIRE A PLAT";
constexpr char kStackedRefused[] = "ERREUR SUR CREATION RESTE FRACTIONNAIRE 1/2";
constexpr char kDecimalUnitRefused[] = "ERREUR CREATION SEPARATEUR DE RESTE APRES";
constexpr char kFractionUnitRefused[] = "CREATION SEPARATEUR DE RESTE APRES";

// These are the kinds valuePartKind(2) yields for contexts 1 to 4: 12, 22, 32 and 202. A change to
// that numbering must be repeated here.
bool isLevelDigits(std::int16_t kind) { return kind == 12 || kind == 22 || kind == 32 || kind == 202; }

// Position of the remainder among the levels: K - L + 1, 0 without a level.
std::int32_t remainderPosition() {
  // With 3 levels and factor level 2 the position is 2. Callers add it to the component as 10000
  // times the position, so component 12 is stored as 20012; at position 3 the 16-bit field leaves
  // room for components up to 2767.
  const ValueFormatState& s = valueFormatState();
  return s.levelCount == 0 ? 0 : s.levelCount - s.factorLevel + 1;
}

// The unit text of level L after the remainder, when there is one.
[[gnu::noinline]] std::int32_t writeUnitAfterRemainder(const NumberFormatEntry& format, std::string_view refused,
                                                       std::int32_t* status) {
  ValueFormatState& s = valueFormatState();
  GroupText unit;
  if (writeUnitText(format, s.factorLevel, unit, refused, true, status) != 0) return 1;
  if (unit.empty()) return 0;
  // Without levels the unit text takes position 1, while the remainder itself takes 0, so the two
  // stay distinct. Here the position goes into secondRef as well as component.
  const std::int32_t position = s.levelCount == 0 ? 1 : remainderPosition();
  NewGroup g;
  g.kind = valuePartKind(4);
  g.firstRef = valuePartReference();
  g.component = static_cast<std::int16_t>(passOneWork().component + 10000 * position);
  g.secondRef = static_cast<std::int16_t>(passOneWork().valueNumber + 10000 * position);
  g.textLength = static_cast<std::int16_t>(unit.size());
  g.secondValue = s.secondValue;
  if (createGroup(g, unit.view()) == 0) return formatFailure(status, refused, kGroupRefused);
  ++s.partCount;
  return 0;
}

// The unit text of level L after the remainder; no unit text writes nothing.
std::int32_t unitAfterRemainder(const NumberFormatEntry& format, std::string_view refused,
                                std::int32_t* status) {
  // A level without a unit text returns before any text object is built or font looked up.
  if (format.unitTextLength(valueFormatState().factorLevel) <= 0) return 0;
  return writeUnitAfterRemainder(format, refused, status);
}

// The digits of an integer at most 11 digits long.
std::int32_t integerDigits(double n, GroupText& digits, std::string_view refused, std::int32_t* status) {
  // Written as a negated comparison so that NaN is refused too. The largest integer accepted is
  // 99999999999, which just fills the 11-digit field.
  if (!(n < 1e11)) return formatFailure(status, refused, kGroupRefused);
  return writeDigits(n, digits, status);
}

std::int32_t fraction(const NumberFormatEntry& format, int version, double p0,
                      std::int16_t unitTextMode, std::int32_t* status) {
  ValueFormatState& s = valueFormatState();
  const bool flat = s.fractionLayout == 1;
  const std::string_view refused = flat ? kFlatRefused : kStackedRefused;
  // With denominator 8 the working precision is about 0.125, so 0.375 gives numerator 3. The sign
  // is dropped here and no sign is written with the fraction.
  double numerator = std::fabs(nearestInteger(s.workingValue / s.precision));
  double d = p0;
  // When the working precision is the stored one, it is a step and not a denominator, so the
  // denominator is its reciprocal: 0.125 gives 8. The 1e-14 lifts a small reciprocal that falls
  // just under a whole number, which the test below would otherwise take for a decimal one.
  if (std::fabs(s.precision - p0) <= 1e-14) d = 1 / s.precision + 1e-14;

  GroupText num, den;
  if (std::fabs(d - std::trunc(d)) < 1e-6) {
    double D = nearestInteger(d);
    // The bounds keep both conversions to 32-bit integers defined. Larger terms are written as
    // they are.
    if (version >= 11 && numerator < 2147483647.0 && D < 2147483647.0) {
      const std::int32_t a = static_cast<std::int32_t>(numerator), b = static_cast<std::int32_t>(D);
      // ra and rb start as copies, so the fraction keeps its terms if the call writes nothing;
      // neither its result nor ndStatus is looked at.
      std::int32_t ra = a, rb = b, ndStatus = 0;
      tcbgnd(&a, &b, &ra, &rb, &ndStatus);
      numerator = ra;
      D = rb;
    }
    if (integerDigits(D, den, refused, status) != 0) return 1;
  } else {
    bool belowOne = false;
    // Adding 1 keeps the zeros after the point from vanishing in the integer. For d = 0.5, 1.5
    // becomes 1500000; the leading 1 is erased, "0." is put in front and the zeros are cut,
    // leaving "0.5".
    if (d - 1 <= 3e-8) {
      d += 1;
      belowOne = true;
    }
    const double scaled = std::trunc(d * 1e6);
    if (integerDigits(scaled, den, refused, status) != 0) return 1;
    if (belowOne) {
      den.erase(0, 1);
      if (!den.prepend("0.")) return formatFailure(status, refused, kGroupRefused);
    } else {
      // The last six digits are the decimals: 2.5 gives 2500000, then "2.500000" and finally
      // "2.5". The size test comes first because size() - 6 would wrap around on a shorter text.
      if (den.size() < 7 || !den.insert(den.size() - 6, "."))
        return formatFailure(status, refused, kGroupRefused);
    }
    // At most six zeros are cut, the number of decimals, so zeros before the point survive.
    for (int i = 0; i < 6 && !den.empty() && den[den.size() - 1] == '0'; ++i) den.truncate(den.size() - 1);
  }
  if (integerDigits(numerator, num, refused, status) != 0) return 1;

  const PassOneWork& work = passOneWork();
  if (flat) {
    // The leading blank separates the fraction from the digits before it: numerator 3 and
    // denominator 8 give " 3/8".
    GroupText text(" ");
    if (!text.append(num.view()) || !text.append("/") || !text.append(den.view()))
      return formatFailure(status, refused, kGroupRefused);
    NewGroup g;
    g.kind = valuePartKind(3);
    g.firstRef = valuePartReference();
    g.component = static_cast<std::int16_t>(work.component + 10000 * remainderPosition());
    g.secondRef = static_cast<std::int16_t>(work.valueNumber);
    g.textLength = static_cast<std::int16_t>(text.size());
    g.secondValue = s.secondValue;
    if (createGroup(g, text.view()) == 0) return formatFailure(status, refused, kGroupRefused);
    ++s.partCount;
  } else {
    NewGroup g;
    g.component = static_cast<std::int16_t>(work.component);
    g.secondValue = s.secondValue;
    g.firstRef = valuePartReference();
    g.secondRef = static_cast<std::int16_t>(work.valueNumber);
    g.kind = valuePartKind(5);
    g.textLength = static_cast<std::int16_t>(num.size());
    // The numerator and denominator groups must exist before the bar, which refers to them by the
    // numbers createGroup returns. A returned 0 means refusal and must not be stored as a
    // reference.
    const std::int32_t upper = createGroup(g, num.view(), 4);
    if (upper == 0) return formatFailure(status, refused, kGroupRefused);
    g.kind = valuePartKind(6);
    g.textLength = static_cast<std::int16_t>(den.size());
    const std::int32_t lower = createGroup(g, den.view(), 3);
    if (lower == 0) return formatFailure(status, refused, kGroupRefused);
    NewGroup bar = g;
    bar.kind = kKindFractionBar;
    bar.firstRef = static_cast<std::int16_t>(upper);
    bar.secondRef = static_cast<std::int16_t>(lower);
    bar.textLength = 1;
    if (createGroup(bar, {}, 2) == 0) return formatFailure(status, refused, kGroupRefused);
    NewGroup end = g;
    end.kind = kKindFractionEnd;
    end.firstRef = 3;
    end.secondRef = 0;
    end.textLength = 0;
    end.memberSlots = 3;
    if (createGroup(end, {}) == 0) return formatFailure(status, refused, kGroupRefused);
    // Four groups were created, but together they count as one value part.
    ++s.partCount;
  }
  // After a fraction the unit text depends on mode 2; the decimal remainder writes it in every
  // mode.
  if (unitTextMode == 2) return unitAfterRemainder(format, kFractionUnitRefused, status);
  return 0;
}

// Number of decimals written for a precision: from version 5 the last
// decimal that is not 0 in the precision's fraction written with 7.
int countDecimals(double precision, int version) {
  if (version >= 5) {
    // Only the part after the point matters, and shrinking it slightly leaves its seven rounded
    // decimals as they are for ordinary precisions. For 0.25, n is 2500000; five zeros are
    // stripped and the count falls from 7 to 2.
    const double fractional = (precision - std::trunc(precision)) * (1 - 1e-15);
    std::uint64_t n = 0;
    if (scaledToInteger(fractional, 7, n)) {
      n %= 10000000;  // a fraction rounded up to 1 writes seven 0s
      if (n == 0) return 0;
      int k = 7;
      for (; n % 10 == 0; n /= 10) --k;
      return k;
    }
    // For a part below 1 in magnitude scaledToInteger refuses nothing finite, so only a NaN gets
    // here; its text has no point and the count is 0.
    char text[32];
    writeFixed(std::fabs(fractional), 7, text, sizeof text);
    const char* point = std::strchr(text, '.');
    int k = 0;
    for (int i = 1; point != nullptr && i <= 7 && point[i] != '\0'; ++i)
      if (point[i] != '0') k = i;
    return k;
  }
  if (precision < 1 + 1e-6) {
    // Older versions use the nearest power of ten, and at least one decimal: 0.01 gives 2, but
    // 0.05 gives log10(20) = 1.3 and so 1, where version 5 and later give 2.
    const int k = static_cast<int>(nearestInteger(std::log10(1 / (precision * (1 - 1e-15)))));
    return k < 1 ? 1 : k;
  }
  return 0;
}

// The same count, found once for a run of values that share their precision
// (a value and its tolerances do): the answer depends on the two arguments
// alone, and the last one is kept with them.
int decimalCount(double precision, int version) {
  struct Last {
    std::uint64_t precisionBits = 0;
    int version = 0;
    int count = -1;  // none yet
  };
  static Last last;
  // Comparing bit patterns reuses the answer only for exactly the same precision. The count of -1
  // marks an empty record, since no real count is negative.
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(precision);
  if (last.count < 0 || last.precisionBits != bits || last.version != version)
    last = {bits, version, countDecimals(precision, version)};
  return last.count;
}

// Whether the trailing zeros of the remainder are removed.
std::int32_t removeTrailingZeros(const FormatSetting& setting, bool& remove, std::int32_t* status) {
  const ValueFormatState& s = valueFormatState();
  const NumberFormatEntry& format = setting.format;
  // For a tolerance, its own byte decides, and 2 there hands the decision back to the number
  // format. Only a final value of 1 removes zeros.
  int rule = format.trailingZeros();
  if (s.context == 2 || s.context == 3) {
    rule = setting.tolerance.trailingZeros;
    if (rule == 2) rule = format.trailingZeros();
  }
  remove = rule == 1;
  const std::int32_t read = 1;
  std::uint8_t flag = 0;
  tcvcor2(&read, &flag);
  // When this flag bit is clear and the format number is below 15, a standard whose name begins
  // with "JIS" keeps its trailing zeros whatever the rule says.
  if ((flag & 1) == 0 && s.numberFormat < 15) {
    const std::int32_t family = 6, number = annotationStandard();
    PassOneAnswers& answers = passOneAnswers();
    bool jis = false;
    // During a running pass the answer is kept per standard number, which spares a name lookup for
    // each value. Outside a pass nothing is kept or reused.
    if (answers.running && number != 0 && answers.jisStandard == number) {
      jis = answers.jis;
    } else {
      char name[16];
      std::int32_t unnStatus = 0;
      if (tcbunn(&family, &number, name, &unnStatus, sizeof name) != 0) {
        kor::recordErrorNumber(status, kor::kFamilyBlockStore, kor::kCalleeFailed);
        return 1;
      }
      jis = std::memcmp(name, "JIS", 3) == 0;
      if (answers.running) answers.jisStandard = number, answers.jis = jis;
    }
    if (jis) remove = false;
  }
  return 0;
}

std::int32_t decimal(const FormatSetting& setting, std::int32_t* status) {
  ValueFormatState& s = valueFormatState();
  LabelGroupTable& t = labelGroupTable();
  const PassOneWork& work = passOneWork();
  const NumberFormatEntry& format = setting.format;
  const int version = setting.version;

  // holds comes before the kind is read, so an empty table is not indexed. The remainder joins the
  // level digits only if its scale is 1 and its offset 0, as one row cannot carry a second size or
  // height.
  const bool append = s.levelCount > 0 && t.holds(t.count) && isLevelDigits(t.kind[t.count]) &&
                      std::fabs(format.remainderScale() - 1) <= 1e-6 &&
                      std::fabs(format.remainderOffset()) <= 1e-6;

  const int k = decimalCount(s.precision, version);
  const double scale = powerOfTen(k);
  double v = s.workingValue;
  const bool leadingOne = std::fabs(v) < 1;
  // The added 1 keeps zeros after the point through the conversion to an integer. With two
  // decimals, 0.05 becomes 1.05, R is 105 and the digits are "105"; the 1 is dropped later,
  // leaving "05".
  if (leadingOne) v += v < 0 ? -1 : 1;
  double R = nearestInteger(v * scale);
  GroupText digits;
  if (integerDigits(std::fabs(R), digits, kDecimalRefused, status) != 0) return 1;
  if (leadingOne) {
    // Taking the 1 out again makes R the signed remainder, 105 - 100 = 5 in the same example. The
    // digits are already written, so from here R only decides the sign, and a remainder that
    // rounds to nothing must reach exactly 0.
    const double one = version < 25 ? scale : powerOfTen(static_cast<int>(digits.size()) - 1);
    R += R < 0 ? one : -one;
  }

  // The separator: one character of a code, or the 4 characters of the
  // format's text.
  char separatorChar = 0;
  std::string_view separator;
  if (format.decimalSeparatorKind() == 1) {
    std::int32_t code = format.decimalSeparatorCode();
    // Code 0 means no separator, so the view stays empty and the digits follow directly.
    if (code != 0) {
      PassOneAnswers& answers = passOneAnswers();
      char ch = answers.separator;
      // The remembered character is used only within a running pass and for the same code;
      // otherwise it is looked up, and stored again if a pass is running.
      if (!answers.running || answers.separatorCode != code) {
        std::int32_t graphic = 0, useStatus = 0;
        std::uint8_t c = 0;
        if (tcbuse(&code, &c, &graphic, &useStatus) != 0) return formatFailure(status, "ERREUR TCBUSE", kor::kCalleeFailed);
        ch = static_cast<char>(c);
        if (answers.running) answers.separatorCode = code, answers.separator = ch;
      }
      separatorChar = ch;
      separator = std::string_view(&separatorChar, 1);
    }
  } else {
    separator = format.decimalSeparatorText();
  }

  // The digits shown: the trailing zeros the rule removes, then the leading
  // 1 that kept the zeros after the point.
  std::string_view shown = digits.view();
  // One real digit is kept besides the added 1, so "150" shrinks to "15" and shows "5", while
  // "100" stops at "10" and shows "0".
  const std::size_t keep = leadingOne ? 2 : 1;
  // The rule is fetched only when there is a zero to cut, because finding it can need host lookups
  // that may fail.
  if (shown.size() > keep && shown.back() == '0') {
    bool remove = false;
    if (removeTrailingZeros(setting, remove, status) != 0) return 1;
    if (remove)
      while (shown.size() > keep && shown.back() == '0') shown.remove_suffix(1);
  }
  if (leadingOne && !shown.empty()) shown.remove_prefix(1);

  // Appended, the separator and digits go straight after the level digits
  // in their row (refused whole when they do not fit); alone, they make a
  // text of their own.
  GroupText text;
  if (append) {
    const std::int32_t g = t.count;
    // Clamping n to between 0 and the row's capacity keeps the unsigned subtraction below from
    // wrapping around.
    std::size_t n = t.textLength[g] < 0 ? 0 : static_cast<std::size_t>(t.textLength[g]);
    if (n > kGroupTextBytes) n = kGroupTextBytes;
    if (!shown.empty()) {
      // Both lengths are tested together before the first move, so a refusal leaves the level
      // digits unchanged.
      if (separator.size() + shown.size() > kGroupTextBytes - n)
        return formatFailure(status, kDecimalRefused, kGroupRefused);
      moveGroupChars(t.text[g] + n, separator.data(), separator.size());
      n += separator.size();
      moveGroupChars(t.text[g] + n, shown.data(), shown.size());
      n += shown.size();
    }
    // The stored length must follow the moves, or the added characters would not count as part of
    // the text. With no digits to show, not even the separator is added.
    t.textLength[g] = static_cast<std::int16_t>(n);
  } else if (!shown.empty()) {
    if (!text.append(separator) || !text.append(shown))
      return formatFailure(status, kDecimalRefused, kGroupRefused);
  } else {
    text.assign("0");
  }

  // Signs of a remainder that stands alone (never an appended one).
  if (s.levelCount == 0) {
    const bool tolerance = s.context == 2 || s.context == 3;
    char sign = 0;
    std::uint8_t plusMinus = 0;
    // The plus-minus character is asked for only where sign mode 4 uses it, so a failing lookup
    // cannot stop other values.
    auto needPlusMinus = [&]() -> bool {
      std::int32_t pmStatus = 0;
      return tcbspm(&plusMinus, &pmStatus) == 0;
    };
    // A zero has no sign of its own: it gets one only under zeroSign 2, plus for an upper and
    // minus for a lower tolerance, or plus-minus in mode 4.
    if (R == 0) {
      if (setting.tolerance.zeroSign == 2) {
        if (s.signMode == 4) {
          if (!needPlusMinus()) return formatCalleeFailure(status, "tcbspm");
          sign = static_cast<char>(plusMinus);
        } else if (s.context == 2) {
          sign = '+';
        } else if (s.context == 3) {
          sign = '-';
        }
      }
    } else if (R < 0) {
      // Mode 1 leaves a nonzero tolerance unsigned, and a plain value in context 1 shows its minus
      // only in mode 2.
      if ((tolerance && s.signMode > 1) || (s.context == 1 && s.signMode == 2)) sign = '-';
    } else if (tolerance && s.signMode > 1) {
      if (s.signMode == 4) {
        if (!needPlusMinus()) return formatCalleeFailure(status, "tcbspm");
        sign = static_cast<char>(plusMinus);
      } else {
        sign = '+';
      }
    }
    if (sign != 0 && !text.prepend(std::string_view(&sign, 1)))
      return formatFailure(status, kDecimalRefused, kGroupRefused);
  }

  std::int32_t group = 0;
  if (append) {
    // The level's group already counts as a part, so partCount is left alone here.
    group = t.count;
  } else {
    const std::int32_t position = remainderPosition();
    NewGroup g;
    g.kind = valuePartKind(3);
    g.firstRef = valuePartReference();
    g.component = static_cast<std::int16_t>(work.component + 10000 * position);
    // A negative value number marks a remainder with no level digits before it.
    g.secondRef = static_cast<std::int16_t>(s.levelCount == 0 ? -work.valueNumber : work.valueNumber);
    g.textLength = static_cast<std::int16_t>(text.size());
    g.secondValue = s.secondValue;
    group = createGroup(g, text.view());
    if (group == 0) return formatFailure(status, kDecimalRefused, kGroupRefused);
    ++s.partCount;
  }
  // Kept for the lower tolerance, which may have to pad this group once its own integer length is
  // known.
  if (s.context == 2) s.upperValueGroup = group;

  if (unitAfterRemainder(format, kDecimalUnitRefused, status) != 0) return 1;

  // Alignment of a lower tolerance with the upper one.
  if (version >= 11 && s.alignment != 0 && s.context == 3) {
    // Blanks are needed only when one tolerance has integer digits and the other has none. If the
    // upper has 2 and the lower 0, the lower text gets 2 blanks; in the reverse case the upper
    // group, written earlier, is changed afterwards.
    std::int32_t target = 0, blanks = 0;
    if (s.lowerIntegerLength == 0 && s.upperIntegerLength > 0) {
      target = t.count;
      blanks = s.upperIntegerLength;
    } else if (s.upperIntegerLength == 0 && s.lowerIntegerLength > 0) {
      target = s.upperValueGroup;
      blanks = s.lowerIntegerLength;
    }
    if (target != 0 && t.holds(target)) {
      GroupText aligned = storedText(target);
      if (!aligned.prependBlanks(static_cast<std::size_t>(blanks)))
        return formatFailure(status, kDecimalRefused, kGroupRefused);
      storeText(target, aligned);
    }
  }
  return 0;
}

}  // namespace

namespace kor::label {

std::int32_t writeRemainder(const FormatSetting& setting, const double* precisionAsStored,
                            const std::int16_t* unitTextMode, std::int32_t* status) {
  const ValueFormatState& s = valueFormatState();
  // The preparation step has already vouched for precision and factor level. workingValue is
  // tested regardless, because the levels step runs between that check and this one.
  const bool checked = setting.prepared;
  if (!checked && (!std::isfinite(s.precision) || s.precision == 0))
    return formatFailure(status, "PRECISION NULLE OU INCORRECTE", 69);
  if (!std::isfinite(s.workingValue)) return formatFailure(status, "VALEUR A FORMATER INCORRECTE", 69);
  if (!checked && (s.factorLevel < 1 || s.factorLevel > kMaxLevels))
    return formatFailure(status, "NIVEAU DE FACTEUR INCORRECT", 69);
  // precisionAsStored is read only on this path, so its value does not matter for kind 1.
  if (s.precisionKind != 1) {
    if (!checked && (!std::isfinite(*precisionAsStored) || *precisionAsStored == 0))
      return formatFailure(status, "PRECISION NULLE OU INCORRECTE", 69);
    return fraction(setting.format, setting.version, *precisionAsStored, *unitTextMode, status);
  }
  return decimal(setting, status);
}

}  // namespace kor::label

extern "C" KOR_API std::int32_t tcbglu(const std::int32_t*, const double*, const double* precisionAsStored,
                               const std::int16_t* unitTextMode, std::int32_t* status) KOR_ENTRY {
  // prepared stays false, so a direct call goes through every check in writeRemainder. The
  // precision and working value come from the state as the caller left it.
  FormatSetting setting;
  if (!formatEntries(setting.format, setting.tolerance, status)) return 1;
  setting.version = versionLevel();
  return writeRemainder(setting, precisionAsStored, unitTextMode, status);
} KOR_ENTRY_END
