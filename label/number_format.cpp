// Fields of the number format and the tolerance description, digits and
// unit texts of value parts, and the formatting routines' failure reports.
#include "label/number_format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "common/common.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "host/syrend.h"
#include "label/open_annotation_reads.h"
#include "label/value_format_state.h"

namespace kor::label {

namespace {

constexpr std::int32_t kFamily = kor::kFamilyBlockStore;
constexpr std::int32_t kNoDescription = 20;
constexpr unsigned char kDegreeSign = 0xB0;
constexpr std::int32_t kNoConversionCodeSet = 5;

}  // namespace

std::int32_t formatFailure(std::int32_t* status, std::string_view message, std::int32_t number) {
  return kor::reportFailure(status, kor::kKeepStatus, message, kFamily, number,
                            {kor::errInt("LIGNE", passOneWork().component)});
}

std::int32_t formatCalleeFailure(std::int32_t* status, std::string_view callee) {
  char message[32] = "ERREUR ";
  std::size_t n = 7;
  for (char c : callee) {
    if (n + 1 >= sizeof message) break;
    message[n++] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return formatFailure(status, std::string_view(message, n), kor::kCalleeFailed);
}

namespace {

ToleranceFields fieldsOf(const unsigned char* t) {
  ToleranceFields f;
  if (t != nullptr) {
    f.alignUpper = t[22];
    f.alignLower = t[23];
    f.trailingZeros = t[176];
    f.zeroSign = t[181];
  }
  return f;
}

}  // namespace

ToleranceFields toleranceFields(std::int32_t number) { return fieldsOf(toleranceDescription(number)); }

bool formatEntries(NumberFormatEntry& format, ToleranceFields& tolerance, std::int32_t* status,
                   const unsigned char* knownFormat, const unsigned char* knownTolerance) {
  const ValueFormatState& s = valueFormatState();
  format.bytes = knownFormat != nullptr ? knownFormat : numberFormat(s.numberFormat);
  if (format.bytes == nullptr) {
    formatFailure(status, "FORMAT NUMERIQUE INEXISTANT", kNoDescription);
    return false;
  }
  const bool tolerancePart = s.context == 2 || s.context == 3;
  // Description 0 is none: its fields are all 0.
  const unsigned char* description = nullptr;
  if (s.toleranceDescription != 0 || tolerancePart) {
    description = knownTolerance != nullptr ? knownTolerance : toleranceDescription(s.toleranceDescription);
    if (description == nullptr) {
      formatFailure(status, "DESCRIPTION DE TOLERANCE INEXISTANTE", kNoDescription);
      return false;
    }
  }
  tolerance = fieldsOf(description);
  return true;
}

bool scaledToInteger(double v, int decimals, std::uint64_t& n) {
  constexpr std::uint64_t kLimit = std::uint64_t{1} << 53;
  static constexpr std::uint64_t kPowersOfFive[8] = {1, 5, 25, 125, 625, 3125, 15625, 78125};
  if (decimals < 0 || decimals > 7 || !std::isfinite(v)) return false;
  const double a = std::fabs(v);
  if (a >= static_cast<double>(kLimit)) return false;
  // |v| = m x 2^e exactly, so |v| x 10^d = m x 5^d x 2^(e + d): an integer
  // below 2^70 shifted, which 128 bits hold whole.
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(a);
  const int biased = static_cast<int>(bits >> 52);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint64_t m = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
  const int e = (biased == 0 ? 1 : biased) - 1075;
  __extension__ using Wide = unsigned __int128;
  const Wide scaled = static_cast<Wide>(m) * kPowersOfFive[decimals];
  const int shift = -(e + decimals);
  Wide q = 0;
  if (shift <= 0) {
    q = scaled << -shift;  // e <= 0 below 2^53, so at most 7 places
  } else if (shift < 72) {
    q = scaled >> shift;
    const Wide rest = scaled & ((Wide{1} << shift) - 1), half = Wide{1} << (shift - 1);
    if (rest > half || (rest == half && (q & 1) != 0)) ++q;
  }  // else below 2^70 < half a unit: 0
  if (q >= kLimit) return false;
  n = static_cast<std::uint64_t>(q);
  return true;
}

double powerOfTen(int k) {
  static constexpr double kPowers[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  return k >= 0 && k <= 22 ? kPowers[k] : std::pow(10.0, k);
}

std::size_t writeFixed(double v, int decimals, char* out, std::size_t capacity) {
  if (capacity == 0) return 0;
  std::uint64_t scaled = 0;
  if (decimals >= 1 && scaledToInteger(v, decimals, scaled)) {
    // The digits of the rounded integer with the point before the last
    // DECIMALS of them; a result that does not fit goes the general way
    // below, which cuts it as "%.*f" does.
    char digits[24];
    std::size_t count = 0;
    do {
      digits[count++] = static_cast<char>('0' + scaled % 10);
      scaled /= 10;
    } while (scaled != 0);
    const std::size_t places = static_cast<std::size_t>(decimals);
    while (count < places + 1) digits[count++] = '0';
    const bool minus = std::signbit(v);
    const std::size_t length = (minus ? 1 : 0) + count + 1;
    if (length < capacity) {
      char* p = out;
      if (minus) *p++ = '-';
      while (count > places) *p++ = digits[--count];
      *p++ = '.';
      while (count > 0) *p++ = digits[--count];
      *p = '\0';
      return length;
    }
  }
  if (decimals == 0 && std::fabs(v) < 9007199254740992.0) {
    // Below 2^53 the nearest integer in the current rounding mode is exact,
    // as "%.0f" rounds; the sign is written whenever its bit is set ("-0").
    // A whole number (the digit steps only write those) is its own.
    const double whole = static_cast<double>(static_cast<std::int64_t>(v)) == v ? v : std::nearbyint(v);
    std::uint64_t n = static_cast<std::uint64_t>(std::fabs(whole));
    char digits[20];
    char* first = digits + sizeof digits;
    if (n <= 0xFFFFFFFFu) {
      std::uint32_t m = static_cast<std::uint32_t>(n);
      do {
        *--first = static_cast<char>('0' + m % 10);
        m /= 10;
      } while (m != 0);
    } else {
      do {
        *--first = static_cast<char>('0' + n % 10);
        n /= 10;
      } while (n != 0);
    }
    std::size_t length = 0;
    if (std::signbit(v) && length + 1 < capacity) out[length++] = '-';
    // The leading digits that fit.
    const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(digits + sizeof digits - first),
                                                    capacity - 1 - length);
    for (std::size_t i = 0; i < count; ++i) out[length++] = first[i];
    out[length] = '\0';
    return length;
  }
  if (std::isfinite(v)) {
    // The shortest exact conversion with a fixed count of decimals gives the
    // characters that the C library's "%.*f" gives, rounding included.
    const std::to_chars_result r =
        std::to_chars(out, out + capacity - 1, v, std::chars_format::fixed, decimals);
    if (r.ec == std::errc{}) {
      *r.ptr = '\0';
      return static_cast<std::size_t>(r.ptr - out);
    }
  }
  const int n = std::snprintf(out, capacity, "%.*f", decimals, v);
  if (n < 0) {
    out[0] = '\0';
    return 0;
  }
  return static_cast<std::size_t>(n) < capacity ? static_cast<std::size_t>(n) : capacity - 1;
}

namespace {

// The digits of N (below 10^11) at the start of FIELD, as "%.0f" writes a
// whole number: right to left, two at a time.
void wholeDigits(std::uint64_t n, char* field) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  // The digit count from the bit length: 1233 / 4096 is just above
  // log10(2), so T is the count less one or the count itself.
  static constexpr std::uint64_t kPowers[] = {1,         10,         100,         1000,
                                              10000,     100000,     1000000,     10000000,
                                              100000000, 1000000000, 10000000000, 100000000000};
  const std::size_t t = static_cast<std::size_t>(std::bit_width(n | 1) * 1233) >> 12;
  const std::size_t count = t + ((n | 1) >= kPowers[t] ? 1 : 0);
  char* p = field + count;
  while (n >= 100) {
    const std::size_t pair = static_cast<std::size_t>(n % 100) * 2;
    n /= 100;
    *--p = kPairs[pair + 1];
    *--p = kPairs[pair];
  }
  if (n >= 10) {
    *--p = kPairs[n * 2 + 1];
    *--p = kPairs[n * 2];
  } else {
    *--p = static_cast<char>('0' + n);
  }
}

}  // namespace

std::int32_t writeDigits(double n, GroupText& digits, std::int32_t* status) {
  // An 11-character field, the digits moved to its start. A whole number
  // below 10^11 (what the steps hand here) is written directly; anything
  // else as writeFixed writes it.
  char field[kMaxDigits + 1];
  std::memcpy(field, "           ", sizeof field);  // 11 blanks and the closing NUL
  // The sign bit rules out negatives and -0, the comparison NaN.
  if (!std::signbit(n) && n < 1e11 && static_cast<double>(static_cast<std::int64_t>(n)) == n) {
    wholeDigits(static_cast<std::uint64_t>(static_cast<std::int64_t>(n)), field);
  } else {
    const std::size_t written = writeFixed(n, 0, field, sizeof field);
    std::memset(field + written, ' ', kMaxDigits - written);
    field[kMaxDigits] = '\0';
  }
  const std::int32_t width = static_cast<std::int32_t>(kMaxDigits), one = 1;
  std::int32_t length = 0;
  if (crcsup(field, &width, &length, &one, kMaxDigits) != 0) return formatCalleeFailure(status, "crcsup");
  if (length < 0) length = 0;
  if (length > width) length = width;
  std::int32_t converted = length;
  std::int32_t codeSet = 0;
  extvs(&codeSet);
  if (codeSet == kNoConversionCodeSet) {
    digits.assign(std::string_view(field, static_cast<std::size_t>(length)));
    return 0;
  }
  // The copy goes straight into the text; a refused copy writes nothing.
  std::int32_t carStatus = 0;
  if (tcbcar(field, &length, digits.room(), &converted, &carStatus, kMaxDigits, kGroupTextBytes) != 0) {
    kor::recordErrorNumber(status, kFamily, 1);
    return 1;
  }
  if (converted < 0) converted = 0;
  digits.setSize(static_cast<std::size_t>(converted));
  return 0;
}

std::int32_t writeUnitText(const NumberFormatEntry& format, int k, GroupText& text,
                           std::string_view refused, bool afterRemainder, std::int32_t* status) {
  text.clear();
  std::int32_t length = format.unitTextLength(k);
  if (length <= 0) return 0;
  if (length > static_cast<std::int32_t>(kGroupTextBytes)) return formatFailure(status, refused, 98);
  char source[kGroupTextBytes];
  std::memcpy(source, format.unitText(k), kGroupTextBytes);
  bool degrees = true;
  for (int i = 0; i < 8; ++i) degrees = degrees && source[i] == '@';
  if (degrees) {
    source[0] = static_cast<char>(kDegreeSign);
    length = 1;
  }
  std::int32_t graphic = format.levelGraphic(k), kind = 0, ftdStatus = 0;
  if (tcbftd(&graphic, &kind, &ftdStatus) != 0) return formatFailure(status, "ERREUR TCBFTD", 182);
  if (kind >= 2) {
    char target[kGroupTextBytes];
    std::int32_t count = 0, codana = 0, codlng = 0, ier = 0;
    const std::int32_t test = 1;
    if (kjstko(source, &length, &test, nullptr, nullptr, target, &count, &codana, &codlng, &ier,
               kGroupTextBytes, kGroupTextBytes) != 0) {
      const std::int32_t number = afterRemainder || ier == 0 ? kor::kCalleeFailed : ier;
      return kor::reportFailure(status, kor::kKeepStatus, "ERREUR DECODAGE FSEPAR EN KANJI : KJSTKO",
                                kFamily, number,
                                {kor::errInt("IER", ier), kor::errInt("CODANA", codana),
                                 kor::errInt("CODLNG", codlng)});
    }
    if (count < 0 || count > static_cast<std::int32_t>(kGroupTextBytes))
      return formatFailure(status, refused, 98);
    text.assign(std::string_view(target, static_cast<std::size_t>(count)));
    return 0;
  }
  text.assign(std::string_view(source, static_cast<std::size_t>(length)));
  return 0;
}

}  // namespace kor::label
