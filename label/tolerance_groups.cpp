// Tolerance groups: numeric deviations formatted in the tolerance contexts,
// alphanumeric tolerance texts, the separators before, after and between
// tolerance values, and the separator between the two tolerances of a
// value.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "common/entry.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "host/syrend.h"
#include "label/builder_support.h"
#include "label/label.h"
#include "label/label_group_table.h"
#include "label/number_format.h"
#include "label/open_annotation_reads.h"
#include "label/value_format_state.h"

namespace {

using namespace kor::label;

constexpr double kZeroDeviation = 1e-15;

bool alphanumericType(int type) { return type == 3 || type == 4 || type == 9 || type == 10 || type >= 13; }
std::uint8_t secondValueOf(int type) { return type >= 7 && type != 13 ? 255 : 0; }

std::int32_t code32(const unsigned char* d, std::size_t at) { return kor::get<std::int32_t>(d, at); }

// One separator character group; 0 done, 1 failed.
std::int32_t separatorGroup(std::int16_t kind, std::int32_t code, std::int16_t firstRef, std::int16_t secondRef,
                            std::uint8_t secondValue, std::string_view refused, std::int32_t* status) {
  std::uint8_t c = 0;
  std::int32_t graphic = 0, useStatus = 0;
  if (tcbuse(&code, &c, &graphic, &useStatus) != 0 || useStatus > 0)
    return lineFailure(status, "ERREUR TCBUSE", useStatus > 0 ? useStatus : kor::kCalleeFailed);
  NewGroup g;
  g.kind = kind;
  g.component = i16(passOneWork().component);
  g.firstRef = firstRef;
  g.secondRef = secondRef;
  g.textLength = 1;
  g.secondValue = secondValue;
  const char ch = static_cast<char>(c);
  if (createGroup(g, std::string_view(&ch, 1)) == 0) return lineFailure(status, refused, kGroupRefused);
  return 0;
}

// Separators before and after the tolerance; `made` counts them.
std::int32_t beforeAfter(int type, std::int32_t& made, std::int32_t* status) {
  ValueFormatState& st = valueFormatState();
  const std::int32_t d = st.toleranceDescription;
  const unsigned char* desc = toleranceDescription(d);
  made = 0;
  if (desc == nullptr) return lineFailure(status, "DESCRIPTION INEXISTANTE TCBGLB", 20);
  for (int i = 1; i <= 2; ++i) {
    const std::int32_t code = code32(desc, i == 1 ? 84 : 120);
    if (code == 0) continue;
    if (separatorGroup(i16(43 + i), code, i16(d), i16(st.partCount + 1), secondValueOf(type),
                       "ERREUR CREATION SEPARATEURS DE TOLER.AVANT/APRES", status) != 0)
      return 1;
    ++st.partCount;
    ++made;
  }
  return 0;
}

// Separators between adjacent tolerance values; `made` counts them. KNOWN,
// when not null, is the description of the state as the caller holds it.
std::int32_t adjacent(int type, std::int32_t j, std::int32_t& made, std::int32_t* status,
                      const unsigned char* known = nullptr) {
  ValueFormatState& st = valueFormatState();
  const std::int32_t d = st.toleranceDescription;
  const unsigned char* desc = known != nullptr ? known : toleranceDescription(d);
  made = 0;
  if (desc == nullptr) return lineFailure(status, "DESCRIPTION INEXISTANTE TCBGLB", 20);
  static constexpr std::size_t kAt[3] = {200, 240, 280};
  for (int i = 1; i <= 3; ++i) {
    if (i == 2 && st.signMode == 4) continue;
    const std::int32_t code = code32(desc, kAt[i - 1]);
    if (code == 0) continue;
    if (separatorGroup(i16(45 + i), code, i16(d + 1000 * j), i16(passOneWork().valueNumberKept),
                       secondValueOf(type), "ERREUR CREATION SEPARATEUR DE TOLER. ADJACENTES", status) != 0)
      return 1;
    ++st.partCount;
    ++made;
  }
  return 0;
}

// Inlined: its many arguments cost more to pass than its body.
[[gnu::always_inline]] inline std::int32_t plainGroup(std::int16_t kind, std::int16_t firstRef, std::int16_t secondRef, std::int16_t memberSlots,
                        std::uint8_t secondValue, std::string_view text, std::string_view refused,
                        std::int32_t* status) {
  NewGroup g;
  g.kind = kind;
  g.component = i16(passOneWork().component);
  g.firstRef = firstRef;
  g.secondRef = secondRef;
  g.memberSlots = memberSlots;
  g.textLength = i16(static_cast<std::int32_t>(text.size()));
  g.secondValue = secondValue;
  const std::int32_t made = createGroup(g, text);
  if (made == 0) lineFailure(status, refused, kGroupRefused);
  return made;
}

// The last group of a tolerance, named in its role slot; the second
// tolerance of a value also counts in the first's group.
void nameFinal(int type, std::int32_t j, std::int32_t group, bool numericBoundary) {
  LabelGroupTable& t = labelGroupTable();
  const bool low = numericBoundary ? type < 7 : type < 5;
  t.role[low ? (j == 1 ? 6 : 12) : (j == 1 ? 24 : 25)] = i16(group);
  if (j == 2) {
    const std::int32_t first = t.role[type < 7 ? 4 : 10];
    if (t.holds(first)) {
      ++t.memberSlots[first];
      ++t.firstRef[first];
    }
  }
}

// The 8 characters of an alphanumeric tolerance without their surrounding
// blanks, one blank when none is left; false when the blanks cannot be
// removed.
bool toleranceText(const ToleranceRecord& r, char (&text)[8], std::int32_t& length) {
  const std::int32_t mode = 3, count = 8;
  std::int32_t further = 0;
  char copied[8];
  if (crksup(&mode, r.characters(), &count, copied, &length, &further, 8, 8) != 0) return false;
  length = std::clamp<std::int32_t>(length, 0, 8);
  // The host strips the trailing blanks; the leading ones go here.
  std::int32_t from = 0;
  for (;;) {
    if (from < length && copied[from] == ' ') {
      ++from;
    } else if (from + 1 < length && static_cast<unsigned char>(copied[from]) == 0x81 && copied[from + 1] == 0x40) {
      from += 2;
    } else {
      break;
    }
  }
  length -= from;
  if (length > 0) std::memcpy(text, copied + from, static_cast<std::size_t>(length));
  if (length <= 0) {
    text[0] = ' ';
    length = 1;
  }
  return true;
}

}  // namespace

extern "C" KOR_API std::int32_t tcbglv(const std::int32_t* element, const std::int32_t* toleranceType,
                               const std::int32_t* part, std::int32_t* status) KOR_ENTRY {
  (void)element;
  (void)part;
  *status = 0;
  std::int32_t made = 0;
  return beforeAfter(*toleranceType, made, status);
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcbglt(const std::int32_t* element, const std::int32_t* toleranceType,
                               const std::int32_t* part, std::int32_t* status) KOR_ENTRY {
  (void)element;
  *status = 0;
  std::int32_t made = 0;
  return adjacent(*toleranceType, *part, made, status);
} KOR_ENTRY_END

namespace {

// The body of tcbgls. KNOWN_DESCRIPTION and KNOWN_RECORD, when not null,
// are the state's tolerance description and the tolerance record of the
// current value number as the caller has just found them.
std::int32_t numericTolerance(int type, std::int32_t j, std::int32_t stored,
                              const unsigned char* knownDescription, const unsigned char* knownRecord,
                              std::int32_t* status) {
  *status = 0;
  ValueFormatState& st = valueFormatState();
  const PassOneWork& work = passOneWork();
  LabelGroupTable& t = labelGroupTable();
  const std::int32_t d = st.toleranceDescription;
  const std::int32_t v = work.valueNumberKept;
  const std::uint8_t second = secondValueOf(type);
  const unsigned char* desc = knownDescription != nullptr ? knownDescription : toleranceDescription(d);
  const ValueRecord value = valueRecordOf(v);
  if (desc == nullptr) return lineFailure(status, "DESCRIPTION INEXISTANTE TCBGLB", 20);
  if (value.bytes == nullptr) return lineFailure(status, "NUMERO DE VALEUR INEXISTANT", 69);

  // The two deviations, read before anything is made.
  double upper = 0, lower = 0;
  std::int16_t signMode = 3, upperZero = 1, lowerZero = 1;
  if (type == 5 || type == 11) {
    const ValueRecord up = valueRecordOf(value.related());
    const ValueRecord low = valueRecordOf(value.related() + 1);
    if (up.bytes == nullptr || low.bytes == nullptr) return lineFailure(status, "NUMERO DE VALEUR INEXISTANT", 69);
    upper = up.value();
    lower = low.value();
    signMode = 1;
    upperZero = lowerZero = 2;
  } else {
    const unsigned char* r =
        knownRecord != nullptr ? knownRecord : toleranceRecord(work.valueNumber, kToleranceRecordBytes);
    const unsigned char* next = toleranceRecord(work.valueNumber + 1, kToleranceRecordBytes);
    if (r == nullptr || next == nullptr) return lineFailure(status, "NUMERO DE TOLERANCE INEXISTANT", 69);
    upper = ToleranceRecord{r}.deviation();
    lower = ToleranceRecord{next}.deviation();
    if (desc[177] == 1 && std::fabs(upper + lower) <= 1e-6) signMode = 4;
    if (std::fabs(upper) < kZeroDeviation || std::fabs(lower) < kZeroDeviation) {
      upperZero = desc[180];
      lowerZero = static_cast<std::int16_t>(type >= 0 && 178 + 2 * type < 312 ? desc[178 + 2 * type] : 0);
    }
  }
  double precision = value.precision();
  const double scale = kor::get<double>(desc, 160);
  // The value's number format, found once for both deviations; the
  // description is held for the whole routine.
  const unsigned char* f = numberFormat(value.numberFormat());
  if ((type == 1 || type == 7) && std::fabs(scale - 1) > 1e-6) {
    if (f != nullptr && f[25] == 1 && f[28] == 1 && kor::get<std::int16_t>(f, 40 + 54) == 0) {
      upper *= scale;
      lower *= scale;
      precision *= scale;
    }
  }

  auto load = [&](double deviation, std::int16_t context) {
    st.value = deviation;
    st.precision = precision;
    st.precisionKind = static_cast<std::int16_t>(value.precisionKind());
    st.numberFormat = value.numberFormat();
    st.factorLevel = value.factorLevel();
    st.toleranceDescription = d;
    st.context = context;
    st.secondValue = second;
    st.signMode = signMode;
    st.partCount = 0;
  };

  // One deviation: its digits, or the blank group of a zero not shown, then
  // the group that holds them (GROUP 0 and the answer 1 when one fails).
  struct Deviation {
    double value;
    std::int16_t context, zeroShown, zeroKind, kind, firstRef;
    std::string_view zeroMessage, formatMessage, groupMessage;
  };
  auto deviationGroup = [&](const Deviation& dv, std::int32_t& group) -> std::int32_t {
    group = 0;
    load(dv.value, dv.context);
    if (std::fabs(dv.value) < kZeroDeviation && dv.zeroShown == 1) {
      if (plainGroup(dv.zeroKind, i16(d), i16(v), 0, second, " ", dv.zeroMessage, status) == 0)
        return 1;
      t.component[t.count] = i16(work.component + 10000);
      st.partCount = 1;
    } else if (asEntry([&] { return prepareValue(status, f, desc); }) != 0) {
      return lineFailure(status, dv.formatMessage, 1);
    }
    group = plainGroup(dv.kind, dv.firstRef, i16(d), st.partCount, second, {}, dv.groupMessage, status);
    return group == 0 ? 1 : 0;
  };

  // Upper deviation.
  std::int32_t upperGroup = 0;
  if (deviationGroup({upper, 2, upperZero, 22, 197, i16(j),
                      "CREATION D'UNE TOL SUP NULLE A NE PAS AFFICHER",
                      "ERREUR TCBGLC SUR TOLERANCE SUPERIEURE",
                      "ERREUR SUR CREATION GROUPE TOLERANCE SUPERIEURE"},
                     upperGroup) != 0)
    return 1;
  if (type < 7)
    t.role[type == 5 ? 17 : (j == 1 ? 28 : 29)] = i16(upperGroup);
  else
    t.role[type == 11 ? 22 : (j == 1 ? 30 : 31)] = i16(upperGroup);

  // Lower deviation, unless the pair is shown as one symmetric value.
  if (signMode != 4) {
    std::int32_t lowerGroup = 0;
    if (deviationGroup({lower, 3, lowerZero, 32, 198, i16(v + 1000 * desc[23]),
                        "CREATION D'UNE TOL INF NULLE A NE PAS AFFICHER",
                        "ERREUR TCBGLC SUR TOLERANCE INFERIEURE",
                        "ERREUR SUR CREATION GROUPE TOLERANCE INFERIEURE"},
                       lowerGroup) != 0)
      return 1;
    t.role[type < 7 ? (j == 1 ? 36 : 37) : (j == 1 ? 38 : 39)] = i16(lowerGroup);
  }

  std::int32_t final = 0;
  const std::int16_t pair = signMode == 4 ? 1 : 2;
  if (desc[23] == 1) {
    std::int32_t made = 0;
    if (adjacent(type, j, made, status, desc) != 0) return lineFailure(status, "ERREUR TCBGLT", 1);
    const bool ownValues = type == 5 || type == 6 || type == 11 || type == 12;
    final = plainGroup(ownValues ? 190 : 196, i16(v + 1000 * j), i16(-(j == 1 ? d : stored)), i16(pair + made), second,
                       {}, "ERREUR SUR CREATION GROUPE TOLERANCE NUMERIQUE", status);
    if (final == 0) return 1;
  } else {
    const std::int32_t stacked = plainGroup(196, i16(v + 1000 * j), i16(d), pair, second, {},
                                            "ERREUR SUR CREATION GROUPE TOLERANCE SUPERPOSEE", status);
    if (stacked == 0) return 1;
    if (headByte(16) == 2 && (type == 5 || type == 11) && t.role[1] == 0) t.role[1] = i16(stacked);
    std::int32_t made = 0;
    if (beforeAfter(type, made, status) != 0) return 1;
    final = plainGroup(194, i16(v + 1000 * j), i16(j == 1 ? d : stored), i16(1 + made), second, {},
                       "ERREUR SUR CREATION GROUPE TOLERANCE NUMERIQUE", status);
    if (final == 0) return 1;
  }
  nameFinal(type, j, final, true);
  return 0;
}

}  // namespace

extern "C" KOR_API std::int32_t tcbgls(const std::int32_t*, const std::int32_t* toleranceType,
                               const std::int32_t* part, const std::int32_t* description, std::int32_t* status) KOR_ENTRY {
  return numericTolerance(*toleranceType, *part, *description, nullptr, nullptr, status);
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcbgta(const std::int32_t* element, const std::int32_t* toleranceType,
                               const std::int32_t* part, const std::int32_t* description, std::int32_t* status) KOR_ENTRY {
  (void)element;
  *status = 0;
  ValueFormatState& st = valueFormatState();
  const PassOneWork& work = passOneWork();
  LabelGroupTable& t = labelGroupTable();
  const int type = *toleranceType;
  const std::int32_t j = *part, stored = *description, d = st.toleranceDescription;
  const std::int32_t v = work.valueNumberKept;
  const std::uint8_t second = type > 4 ? 255 : 0;
  const unsigned char* desc = toleranceDescription(d);
  if (desc == nullptr) return lineFailure(status, "DESCRIPTION INEXISTANTE TCBGLB", 20);
  const unsigned char* r = toleranceRecord(work.valueNumber, kToleranceRecordBytes);
  if (r == nullptr) return lineFailure(status, "NUMERO DE TOLERANCE INEXISTANT", 69);
  st.partCount = 0;
  st.secondValue = second;
  char upper[8];
  std::int32_t upperLength = 0;
  if (!toleranceText(ToleranceRecord{r}, upper, upperLength))
    return lineFailure(status, "ERREUR DE SUPRESSION DE BLANCS SUR CHAINE KANJI", 100);
  const std::string_view upperText(upper, static_cast<std::size_t>(upperLength));
  const std::int16_t finalRef = i16(j == 1 ? d : stored);

  if (desc[22] == 3) {
    if (plainGroup(41, i16(d), i16(v), 0, second, upperText, "ERREUR CREATION TOLERANCE ALPHANU MONOVAL", status) == 0)
      return 1;
    std::int32_t made = 0;
    if (beforeAfter(type, made, status) != 0) return 1;
    const std::uint8_t flag = type == 13 ? 0 : 255;
    const std::int32_t final = plainGroup(194, i16(v + 1000 * j), finalRef, i16(1 + made), flag, {},
                                          "ERREUR CREATION GROUPE TOL.+ SEPARATEURS", status);
    if (final == 0) return 1;
    t.role[type == 13 ? (j == 1 ? 6 : 12) : (j == 1 ? 24 : 25)] = i16(final);
    return 0;
  }
  const unsigned char* next = toleranceRecord(work.valueNumber + 1, kToleranceRecordBytes);
  if (next == nullptr) return lineFailure(status, "NUMERO DE TOLERANCE INEXISTANT", 69);
  char lower[8];
  std::int32_t lowerLength = 0;
  if (!toleranceText(ToleranceRecord{next}, lower, lowerLength))
    return lineFailure(status, "ERREUR DE SUPRESSION DE BLANCS SUR CHAINE KANJI", 100);
  const std::string_view lowerText(lower, static_cast<std::size_t>(lowerLength));

  std::int32_t final = 0;
  if (desc[23] != 1) {
    const std::int32_t top =
        plainGroup(42, i16(d), i16(v), 0, second, upperText, "CREATION TOLERANCE ALPHANU. SUP. SUPERPOSEE", status);
    if (top == 0) return 1;
    if (plainGroup(52, i16(d), i16(v), 0, second, lowerText, "CREATION TOLERANCE ALPHANU. INF. SUPERPOSEE", status) == 0)
      return 1;
    const bool bar = desc[184] == 2;
    if (bar) {
      const std::int32_t g = plainGroup(kKindFractionBar, i16(top), i16(top + 1), 0, second, {}, "CREATION TRAIT DE FRACTION", status);
      if (g == 0) return 1;
      t.textLength[g] = 1;
    }
    // The closing groups obey the group limit like every other group.
    const std::int16_t parts = bar ? 3 : 2;
    if (plainGroup(199, parts, i16(v), parts, second, {}, "CREATION GROUPE TOL.+ SEPARATEURS", status) == 0) return 1;
    std::int32_t made = 0;
    if (beforeAfter(type, made, status) != 0) return 1;
    final = plainGroup(194, i16(v + 1000 * j), finalRef, i16(1 + made), second, {}, "CREATION GROUPE TOL.+ SEPARATEURS",
                       status);
    if (final == 0) return 1;
  } else {
    const std::int32_t top =
        plainGroup(43, i16(d), i16(v), 0, second, upperText, "ERREUR CREATION TOLERANCE ALPH.BIVAL.SUP.", status);
    if (top == 0) return 1;
    t.role[type < 5 ? (j == 1 ? 28 : 29) : (j == 1 ? 30 : 31)] = i16(top);
    const std::int32_t low =
        plainGroup(53, i16(d), i16(v), 0, second, lowerText, "ERREUR CREATION TOLERANCE ALPH.BIVAL.INF.", status);
    if (low == 0) return 1;
    t.role[type < 5 ? (j == 1 ? 36 : 37) : (j == 1 ? 38 : 39)] = i16(low);
    std::int32_t made = 0;
    if (adjacent(type, j, made, status) != 0) return lineFailure(status, "ERREUR TCBGLT", 1);
    final = plainGroup(194, i16(v + 1000 * j), finalRef, i16(2 + made), second, {}, "CREATION GROUPE TOL.+ SEPARATEURS",
                       status);
    if (final == 0) return 1;
  }
  t.role[type < 5 ? (j == 1 ? 6 : 12) : (j == 1 ? 24 : 25)] = i16(final);
  return 0;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcbglb(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  PassOneWork& work = passOneWork();
  ValueFormatState& st = valueFormatState();
  const unsigned char* r = toleranceRecord(work.valueNumber, kToleranceRecordBytes);
  if (r == nullptr) return lineFailure(status, "NUMERO DE TOLERANCE INEXISTANT", 69);
  const ToleranceRecord record{r};
  work.valueNumberKept = record.valueNumber();
  st.numberFormat = 0;
  const std::int32_t stored = record.description();
  const unsigned char* storedDescription = toleranceDescription(stored);
  if (storedDescription == nullptr) return lineFailure(status, "DESCRIPTION INEXISTANTE TCBGLB", 20);
  const std::int16_t a = i16(work.valueNumber), b = i16(record.toleranceType());
  std::int32_t resolved = 0, choice = 0, udeStatus = 0;
  if (tcbude(nullptr, &a, &b, &stored, &resolved, &choice, &udeStatus) != 0 || udeStatus > 0)
    return lineFailure(status, "ERREUR TCBUDE", kor::kCalleeFailed);
  const std::int32_t j = choice == 2 ? 2 : 1;
  st.toleranceDescription = resolved;
  const std::int32_t type = record.toleranceType();
  if (alphanumericType(type)) {
    if (tcbgta(element, &type, &j, &stored, status) != 0) return lineFailure(status, "ERREUR TCBGTA", kor::kCalleeFailed);
  } else if (asEntry([&] {
               // The record and, when it resolves to itself, the description
               // as found above (the resolution only reads).
               return numericTolerance(type, j, stored, resolved == stored ? storedDescription : nullptr, r,
                                       status);
             }) != 0) {
    return lineFailure(status, "ERREUR TCBGLS", kor::kCalleeFailed);
  }
  if (j != 2 || stored == resolved) return 0;
  // The separator between the two tolerances of the value.
  const unsigned char* desc = toleranceDescription(stored);
  char text[4] = {' ', ' ', ' ', ' '};
  std::int32_t length = 0;
  if (desc[291] == 1) {
    std::int32_t code = kor::get<std::int32_t>(desc, 248), graphic = 0, useStatus = 0;
    if (code == 0) return 0;
    std::uint8_t c = 0;
    if (tcbuse(&code, &c, &graphic, &useStatus) != 0 || useStatus > 0)
      return lineFailure(status, "ERREUR TCBUSE", kor::kCalleeFailed);
    text[0] = static_cast<char>(c);
    length = 1;
  } else {
    // The text's field holds 4 characters, whatever its length says.
    length = std::clamp<std::int32_t>(kor::get<std::int16_t>(desc, 256), 0, 4);
    if (length == 0) return 0;
    std::memcpy(text, desc + 258, 4);
  }
  if (plainGroup(183, i16(j * 1000 + stored), i16(work.valueNumberKept), 0, secondValueOf(type),
                 std::string_view(text, static_cast<std::size_t>(length)), "CREATION DU SEPARATEUR DE TOLERANCES",
                 status) == 0)
    return 1;
  return 0;
} KOR_ENTRY_END
