// Number formatting shared by its steps: the fields of a number format and
// a tolerance description, the writing of digits and of unit texts, and the
// failure reports of the formatting routines.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/bytes.h"
#include "label/group_text.h"
#include "label/value_format_state.h"

namespace kor::label {

inline constexpr std::int32_t kMaxLevels = 3;
inline constexpr std::size_t kMaxDigits = 11;
// Values at or below this count as zero (the single-precision 1e-7).
inline constexpr double kZeroValue = 1.0000000116860974e-07;

// A number format entry (328 bytes) read by field.
struct NumberFormatEntry {
  const unsigned char* bytes = nullptr;

  double unitSize() const { return kor::get<double>(bytes, 16); }
  int unitFamily() const { return bytes[25]; }
  int unitCode() const { return bytes[26]; }
  int levelCount() const { return bytes[28]; }
  int groupSeparatorKind() const { return bytes[29]; }
  std::int16_t groupSeparatorLength() const { return kor::get<std::int16_t>(bytes, 30); }
  std::int32_t groupSeparatorCode() const { return kor::get<std::int32_t>(bytes, 32); }
  std::string_view groupSeparatorText() const {
    return {reinterpret_cast<const char*>(bytes) + 36, 4};
  }
  // Factor level k (1..3).
  const unsigned char* level(int k) const { return bytes + 40 + 80 * (k - 1); }
  double levelSize(int k) const { return kor::get<double>(level(k), 0); }
  std::int32_t levelGraphic(int k) const { return kor::get<std::int32_t>(level(k), 44); }
  int zeroSwitch(int k) const { return level(k)[48]; }
  std::int16_t unitTextLength(int k) const { return kor::get<std::int16_t>(level(k), 54); }
  const char* unitText(int k) const { return reinterpret_cast<const char*>(level(k)) + 56; }
  double remainderScale() const { return kor::get<double>(bytes, 280); }
  float remainderOffset() const { return kor::get<float>(bytes, 288); }
  int zeroDisplay() const { return bytes[300]; }
  int unitTextMode() const { return bytes[301]; }
  int fractionLayout() const { return bytes[303]; }
  int trailingZeros() const { return bytes[304]; }
  int decimalSeparatorKind() const { return bytes[305]; }
  std::int32_t decimalSeparatorCode() const { return kor::get<std::int32_t>(bytes, 308); }
  std::string_view decimalSeparatorText() const {
    return {reinterpret_cast<const char*>(bytes) + 316, 4};
  }
};

// The bytes of a tolerance description that formatting reads; all 0 for a
// value without one.
struct ToleranceFields {
  int alignUpper = 0, alignLower = 0;  // bytes 22 and 23
  int trailingZeros = 0;               // byte 176
  int zeroSign = 0;                    // byte 181
  bool aligned() const { return alignUpper == 2 && alignLower == 2; }
};

// The entries of the value in the value-format state; false (reported)
// when its number format or tolerance description is not one of the
// descriptions. KNOWN_FORMAT and KNOWN_TOLERANCE, when not null, are those
// entries as the caller has just found them for the state's numbers.
bool formatEntries(NumberFormatEntry& format, ToleranceFields& tolerance, std::int32_t* status,
                   const unsigned char* knownFormat = nullptr,
                   const unsigned char* knownTolerance = nullptr);
ToleranceFields toleranceFields(std::int32_t number);

// What the formatting steps of one value share, found once by the
// preparation step and handed to the levels and remainder steps: the
// value's entries and the annotation's version level. Nothing that the
// steps write changes them.
struct FormatSetting {
  NumberFormatEntry format;
  ToleranceFields tolerance;
  int version = 0;
  // Set by the preparation step, which has already refused a level count
  // above 3, a factor level outside 1 to 3, a level size of that level and
  // a precision (as stored and as used) that are 0 or not finite: the
  // levels and remainder steps do not check them again.
  bool prepared = false;
};

// The bodies of tcbgti and tcbglu (label/label.h) for a setting already
// found; the entries find it themselves.
std::int32_t writeLevels(const FormatSetting& setting, const std::int32_t* separatorLength,
                         const char* separatorText, const std::int16_t* unitTextMode,
                         std::int32_t* zeroGroup, std::int32_t* status,
                         std::size_t separatorTextLength);
std::int32_t writeRemainder(const FormatSetting& setting, const double* precisionAsStored,
                            const std::int16_t* unitTextMode, std::int32_t* status);
// The body of tcbglc, with the entries the caller knows (see formatEntries).
std::int32_t prepareValue(std::int32_t* status, const unsigned char* knownFormat = nullptr,
                          const unsigned char* knownTolerance = nullptr);

// A step run as its entry runs it: an exception that leaves it is its
// failure result 1.
template <typename F>
std::int32_t asEntry(F step) noexcept {
  try {
    return step();
  } catch (...) {
    return 1;
  }
}

// Group kind of value part `part` in the current value context.
inline std::int16_t valuePartKind(int part) {
  const int c = valueFormatState().context;
  return static_cast<std::int16_t>(c == 4 ? 200 + part : 10 * c + part);
}
// First reference of a value part: the number format, or the tolerance
// description for tolerances.
inline std::int16_t valuePartReference() {
  const ValueFormatState& s = valueFormatState();
  return static_cast<std::int16_t>(s.context == 2 || s.context == 3 ? s.toleranceDescription
                                                                     : s.numberFormat);
}

// The decimal digits of n (0 <= n < 1e11), measured by the host's text
// length, in the code set of the value's font unless the host's code-set
// word says otherwise. 1 when a host or lookup step fails (reported).
std::int32_t writeDigits(double n, GroupText& digits, std::int32_t* status);

// The unit text of factor level k, with the degree rule and converted for
// a double-byte font; `refused` names the message of a text that does not
// fit a group. A failed conversion is reported with the converter's code,
// or 999 after the remainder.
std::int32_t writeUnitText(const NumberFormatEntry& format, int k, GroupText& text,
                           std::string_view refused, bool afterRemainder, std::int32_t* status);

// The failure reports of the formatting routines, with the current
// component under "LIGNE". Marked cold: they only run on a failure, so
// the paths that reach them are laid out away from the formatting itself.
[[gnu::cold]] std::int32_t formatFailure(std::int32_t* status, std::string_view message, std::int32_t number);
[[gnu::cold]] std::int32_t formatCalleeFailure(std::int32_t* status, std::string_view callee);

// Round to nearest, halves away from zero, as std::round: below 2^52 in
// magnitude the whole part is exact and so is what is left of x, so the
// library call is only made for the rest.
inline double nearestInteger(double x) {
  const double a = std::fabs(x);
  if (!(a < 4503599627370496.0)) return std::round(x);
  double whole = static_cast<double>(static_cast<std::int64_t>(a));
  if (a - whole >= 0.5) whole += 1;
  return std::copysign(whole, x);
}

// The whole part of x, as std::trunc: below 2^52 in magnitude the integer
// conversion and back is exact and the sign is put back (a -0 stays -0), so
// the library call is only made for larger values, infinities and NaN.
inline double wholePart(double x) {
  if (!(std::fabs(x) < 4503599627370496.0)) return std::trunc(x);
  return std::copysign(static_cast<double>(static_cast<std::int64_t>(x)), x);
}

// |V| x 10^DECIMALS rounded to an integer the way "%.*f" rounds: from the
// exact binary value, halves to even. False (N untouched) when V is not
// finite, DECIMALS is outside 0..7 or the result would reach 2^53.
bool scaledToInteger(double v, int decimals, std::uint64_t& n);

// 10^K for 0 <= K <= 22, exactly as std::pow(10.0, K) gives it.
double powerOfTen(int k);

// V with DECIMALS decimals into OUT, CAPACITY bytes with the closing NUL, as
// snprintf's "%.*f" writes it (cut to the buffer); answers the characters
// written. Finite values are converted without the formatted-output machinery.
std::size_t writeFixed(double v, int decimals, char* out, std::size_t capacity);

}  // namespace kor::label
