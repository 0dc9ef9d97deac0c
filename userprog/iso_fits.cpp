// ISO 286 fit tolerances: a tolerance text such as H7 or js6 and a nominal
// size in millimetres turned into the upper and lower deviations, with
// whether the class belongs to the recommended selection.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "host/syrend.h"
#include "common/entry.h"
#include "userprog/iso_fit_tables.h"
#include "userprog/userprog.h"

namespace {

using namespace kor::userprog::fits;

// Status values are written through fail; status 0 means success.
constexpr std::int32_t kStatusForm = 1, kStatusLetters = 2, kStatusGrade = 3,
                       kStatusSize = 4, kStatusUndefined = 5;
constexpr std::int32_t kKindRecommended = 0, kKindFailed = 1, kKindOther = 2;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The fixed result 1 lets a caller set status and kind and leave in one return statement. Other
// outputs are not touched.
std::int32_t fail(std::int32_t code, std::int32_t* status, std::int32_t* kind) {
  *status = code;
  *kind = kKindFailed;
  return 1;
}

// Intermediate step (1..41) of a size in (0, 3150], 0 outside.
std::int32_t stepOf(double size) {
  // The negated form also turns away a NaN size, for which both comparisons are false.
  if (!(size > 0.0 && size <= kStepLimit.back())) return 0;
  std::int32_t lo = 0, hi = static_cast<std::int32_t>(kStepLimit.size()) - 1;
  // The limits must be in ascending order. A size equal to a limit stays in the step that ends
  // there, because only a limit strictly below the size moves lo. The range check above ensures
  // that the last limit qualifies, so the search ends on a valid index.
  while (lo < hi) {  // first limit not below the size
    const std::int32_t mid = (lo + hi) / 2;
    if (kStepLimit[static_cast<std::size_t>(mid)] < size) lo = mid + 1;
    else hi = mid;
  }
  return lo + 1;
}

// The columns start at grade 3, so grades 1 and 2 must be turned away before the call. The hole
// branches do this by returning kUndefined first.
double delta(std::int32_t grade, std::int32_t main) {
  return kDelta[main - 1][grade - 3];
}

// The fundamental deviation of a class, in micrometres (kUndefined or a
// value near it where the standard defines none).
double fundamentalDeviation(std::int32_t letter, bool hole, std::int32_t grade,
                            std::int32_t main, std::int32_t step, double size) {
  const std::size_t m = static_cast<std::size_t>(main - 1);
  const std::size_t s = static_cast<std::size_t>(step - 1);
  // The tables for a to h give es by a change of sign, and the hole mirrors the shaft: an entry of
  // 20 gives es = -20 for the shaft and EI = +20 for the hole.
  if (letter >= kLcd && letter <= kLh) {  // es of the shaft; EI = -es of the hole
    const double es = -kUpperByMain[letter - kLcd][m];
    return hole ? -es : es;
  }
  if (letter >= kLa && letter <= kLc) {
    const double es = -kUpperAbcByStep[letter - kLa][s];
    return hole ? -es : es;
  }
  const bool lowGrade = grade <= 2;
  if (!hole) {
    switch (letter) {
      // js has no case in either switch, so tczcal has to handle it before calling. A letter
      // without a case lands in default, where its distance from kLr picks the table row.
      case kLj:
        if (grade == 5 || grade == 6) return kJ56[m];
        if (grade == 7) return kJ7[m];
        if (grade == 8) return kJ8[m];
        return kUndefined;
      // Outside grades 4 to 7 the k shaft starts exactly at the nominal size.
      case kLk: return grade >= 4 && grade <= 7 ? kLowerByMain[kK47][m] : 0;
      case kLm: return kLowerByMain[kM][m];
      case kLn: return kLowerByMain[kN][m];
      case kLp: return kLowerByMain[kP][m];
      default: return kLowerRtoZcByStep[letter - kLr][s];
    }
  }
  switch (letter) {
    case kLj:
      return grade >= 6 && grade <= 8 ? kUpperJ[grade - 6][m] : kUndefined;
    case kLk:
    case kLm:
    case kLn: {
      // Up to grade 8 the upper deviation of the hole is the negated shaft value raised by delta:
      // with delta 8 and a shaft value of 15 the result is 8 - 15 = -7.
      if (grade <= 8) {
        if (lowGrade) return kUndefined;
        // M6 in main step 11 is an exception with its own fixed value, so this test must come
        // before the general formula.
        if (letter == kLm && grade == 6 && main == 11) return -9;
        // K takes the k value of grades 4 to 7 whatever its own grade.
        const std::int32_t row = letter == kLk ? kK47 : letter == kLm ? kM : kN;
        return delta(grade, main) - kLowerByMain[row][m];
      }
      if (letter == kLk) return size <= 3.0 ? 0 : kUndefined;
      if (letter == kLm) return -kLowerByMain[kM][m];
      return main == 1 ? -4 : 0;
    }
    case kLp:
      if (lowGrade) return kUndefined;
      // P and the letters after it lose the delta one grade earlier than K, M and N. With delta 8
      // and a table value of 22, grade 7 gives -14 and grade 8 gives -22.
      return grade <= 7 ? delta(grade, main) - kLowerByMain[kP][m] : -kLowerByMain[kP][m];
    default: {
      if (lowGrade) return kUndefined;
      const double ei = kLowerRtoZcByStep[letter - kLr][s];
      return grade <= 7 ? delta(grade, main) - ei : -ei;
    }
  }
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcznum(const char* characters, const std::int32_t* count, std::int32_t* flag,
                    std::size_t length) KOR_ENTRY {
  const std::int32_t n = *count;
  // A negative count or one beyond the text length answers 0 without reading a character. A count
  // of 0 answers -1, since no character fails the test.
  bool all = n >= 0 && static_cast<std::size_t>(n) <= length;
  for (std::int32_t i = 0; all && i < n; ++i) all = isDigit(characters[i]);
  *flag = all ? -1 : 0;
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tczind(const double* size, std::int32_t* mainStep, std::int32_t* step) KOR_ENTRY {
  *step = stepOf(*size);
  *mainStep = *step > 0 ? kMainOfStep[static_cast<std::size_t>(*step - 1)] : 0;
  return *step > 0 ? 0 : 1;
} KOR_ENTRY_END

KOR_API std::int32_t tczchk(const char* tolerance, std::int32_t* grade, std::int32_t* position,
                    std::int32_t* status, std::int32_t* kind, std::size_t length) KOR_ENTRY {
  *position = 0;
  // The letters are left-aligned and the digits right-aligned, both padded with blanks: H7 becomes
  // "H " and " 7", js6 becomes "js" and " 6", H11 becomes "H " and "11". The comparison with
  // kLetters needs exactly this form.
  char letters[2] = {' ', ' '};
  char digits[2] = {' ', ' '};
  std::size_t n = length < 4 ? length : 4;
  while (n > 0 && tolerance[n - 1] == ' ') --n;
  const char* t = tolerance;
  if (n == 2 && isDigit(t[1])) {
    letters[0] = t[0];
    digits[1] = t[1];
  } else if (n == 3 && !isDigit(t[1]) && isDigit(t[2])) {
    letters[0] = t[0];
    letters[1] = t[1];
    digits[1] = t[2];
  } else if (n == 3 && isDigit(t[1]) && isDigit(t[2])) {
    letters[0] = t[0];
    digits[0] = t[1];
    digits[1] = t[2];
  } else if (n == 4 && isDigit(t[2]) && isDigit(t[3])) {
    letters[0] = t[0];
    letters[1] = t[1];
    digits[0] = t[2];
    digits[1] = t[3];
  } else {
    return fail(kStatusForm, status, kind);
  }
  // The position is 1-based so that 0 can mean not found. The comparison respects case, which
  // keeps h and H apart.
  std::int32_t found = 0;
  for (std::size_t i = 0; i < kLetters.size() && found == 0; ++i)
    if (std::memcmp(kLetters[i], letters, 2) == 0) found = static_cast<std::int32_t>(i) + 1;
  if (found == 0) return fail(kStatusLetters, status, kind);
  // In ISO 286, 01 is a grade of its own, finer than 1, and must not pass as grade 1.
  if (digits[0] == '0' && digits[1] == '1') return fail(kStatusGrade, status, kind);
  const std::int32_t two = 2;
  // The answer starts at a non-zero value, so a conversion that leaves it unset counts as failed.
  std::int32_t value = 0, answer = 2;
  if (crcent(&two, digits, &value, &answer, 2) != 0 || answer != 0 || value < 1 || value > 18)
    return fail(kStatusGrade, status, kind);
  *grade = value;
  *position = found;
  *status = 0;
  *kind = kKindRecommended;
  // The kind set here says only that the text is well formed; tczcal replaces it with the real
  // selection result.
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tczcal(const double* size, const std::int32_t* grade, const std::int32_t* position,
                    const char*, double* upper, double* lower, std::int32_t* status,
                    std::int32_t* kind, std::size_t) KOR_ENTRY {
  const std::int32_t g = *grade, pos = *position;
  if (pos < 1 || pos > static_cast<std::int32_t>(kLetters.size()))
    return fail(kStatusLetters, status, kind);
  if (g < 1 || g > 18) return fail(kStatusGrade, status, kind);
  // Positions come in pairs, the shaft at the odd one and the hole at the even one: 7 and 8 both
  // give letter 4, and 8 is the hole.
  const std::int32_t letter = (pos + 1) / 2;
  const bool hole = pos % 2 == 0;
  const double d = *size;

  const auto& table = d <= 10.0 ? kRecommendedB : kRecommendedA;
  const std::int32_t flag = table[g - 1][kColumn[static_cast<std::size_t>(letter)] - 1];
  // Flag 3 recommends the class for shaft and hole, 1 for the shaft alone and 2 for the hole
  // alone.
  const bool recommended = flag == 3 || flag == (hole ? 2 : 1);

  const std::int32_t step = stepOf(d);
  if (step == 0) return fail(kStatusSize, status, kind);
  const std::int32_t main = kMainOfStep[static_cast<std::size_t>(step - 1)];
  const double it = kIt[main - 1][g - 1];
  // Up to 1 mm the standard defines no a, b, A, B and no grade 14 to 18.
  if (d <= 1.0 && (g >= 14 || letter == kLa || letter == kLb))
    return fail(kStatusUndefined, status, kind);

  double hi = 0.0, lo = 0.0;
  if (letter == kLjs) {
    double half = it / 2.0;
    // In these grades an odd tolerance is halved down to whole micrometres: 21 gives 10, hence
    // deviations of +0.010 and -0.010 mm.
    if (g >= 7 && g <= 11) half = std::trunc(half);
    hi = half;
    lo = -half;
  } else {
    const double dev = fundamentalDeviation(letter, hole, g, main, step, d);
    // Testing the magnitude against a bound also catches an undefined table value that was negated
    // or shifted by a delta.
    if (std::fabs(dev) > 199500.0) return fail(kStatusUndefined, status, kind);
    // For a to h the deviation is the shaft's upper or the hole's lower limit; for the later
    // letters it is the other way round. With dev 0 and a tolerance of 21, an H hole runs from 0
    // to +21 and an h shaft from -21 to 0.
    const bool upperGiven = (letter >= kLcd && letter <= kLh) || (letter >= kLa && letter <= kLc)
                                ? !hole
                                : hole;
    if (upperGiven) {
      hi = dev;
      lo = dev - it;
    } else {
      lo = dev;
      hi = dev + it;
    }
  }
  *upper = hi * 0.001;
  *lower = lo * 0.001;
  *status = 0;
  *kind = recommended ? kKindRecommended : kKindOther;
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tczcvt(const char* tolerance, const double* size, const char* text, double* upper,
                    double* lower, std::int32_t* status, std::int32_t* kind,
                    std::size_t toleranceLength, std::size_t textLength) KOR_ENTRY {
  *upper = 5.0;
  *lower = 5.0;
  // Both deviations keep the value 5.0 on failure, because tczchk does not receive them and tczcal
  // writes them only once everything is settled.
  std::int32_t grade = 0, position = 0;
  if (tczchk(tolerance, &grade, &position, status, kind, toleranceLength) != 0) return 1;
  return tczcal(size, &grade, &position, text, upper, lower, status, kind, textLength);
} KOR_ENTRY_END

}  // extern "C"
