// The value builder: one dimension value becomes its value parts, closed
// by a value group; chamfer values add their separator and pair group; a
// resolved tolerance is handed to the tolerance builder.
#include <cstring>

#include "common/entry.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "context/parameter_set.h"
#include "context/standard_parameter.h"
#include "label/builder_support.h"
#include "label/label.h"
#include "label/label_group_table.h"
#include "label/number_format.h"
#include "label/open_annotation_reads.h"
#include "label/pass_one_builders.h"
#include "label/value_format_state.h"

namespace {

using namespace kor::label;

constexpr int kAngleDimension = 3;
constexpr int kChamferType = 6;
constexpr int kLengthFamily = 1;
constexpr int kAngleFamily = 2;
constexpr std::int32_t kNoFormat = 20;
constexpr std::int32_t kUnfitFamily = 22;

bool directValueType(int type) { return type == 2 || type == 3 || type == 12 || type == 13; }

bool familyFits(int valueType, int family, int annotation) {
  // Only value types 4, 5, 6 and 9 are checked. The test works by exclusion: an angle annotation
  // refuses the length family and the listed others refuse the angle family, so a third family
  // passes.
  if (valueType != 4 && valueType != 5 && valueType != 6 && valueType != 9) return true;
  const int t = annotation;
  if (t == kAngleDimension) return family != kLengthFamily;
  if (t == 1 || t == 2 || t == 4 || t == 5) return family != kAngleFamily;
  return true;
}

// Side word of the open annotation's member record; a rank the map does
// not hold reads no record and counts as side 1.
std::int32_t memberSide() {
  const unsigned char* r = memberRecord(kor::ctx::parameterSet().memberNumber, 4);
  return r == nullptr ? 1 : kor::get<std::int16_t>(r, 2);
}

// The value-format state for value record v.
void loadValue(const ValueRecord& v, int valueType) {
  // Must run before prepareValue, which formats from this state. Resetting partCount matters
  // because valueGroup later takes it as the number of member groups.
  const PassOneWork& work = passOneWork();
  ValueFormatState& st = valueFormatState();
  st.value = v.value();
  st.precision = v.precision();
  st.precisionKind = static_cast<std::int16_t>(v.precisionKind());
  st.numberFormat = v.numberFormat();
  st.factorLevel = v.factorLevel();
  st.toleranceDescription = 0;
  st.context = work.context;
  st.secondValue = work.secondValue;
  st.signMode = 1;
  st.partCount = 0;
  // Direct values return here with sign mode 2 and skip the cumulative sign rule below.
  if (directValueType(valueType)) {
    st.signMode = 2;
    return;
  }
  const std::int32_t cumulativeSign = kor::ctx::standardParameter<"SCUSIG">().integer(1);
  // With SCUSIG at 2 or more, a value of 25 on a side other than 1 becomes -25 in sign mode 2.
  // Otherwise it stays 25, and only setting 3 switches to sign mode 3.
  if (headByte(19) == 2 && cumulativeSign >= 2) {
    if ((kor::ctx::parameterSet().inSystem & 1) != 0 && memberSide() != 1) {
      st.value = -st.value;
      st.signMode = 2;
    } else if (cumulativeSign == 3) {
      st.signMode = 3;
    }
  }
}

// The chamfer parts of an annotation of type 6.
std::int32_t chamferParts(std::int32_t valueGroup, int family, std::int32_t* status) {
  // Works over two calls: the first stores its value group in the first slot, the second finds
  // that slot filled and adds the separator and the pair group. Forms below 2 add nothing.
  LabelGroupTable& t = labelGroupTable();
  const PassOneWork& work = passOneWork();
  const bool second = work.secondValue == 255;
  const std::int32_t form = standardInteger("SMECHA", second ? 2 : 1);
  if (form < 2) return 0;
  const int firstSlot = second ? 41 : 50, pairSlot = second ? 43 : 42;
  if (t.role[firstSlot] == 0) {
    if (family != (form < 4 ? kLengthFamily : kAngleFamily))
      return lineFailure(status, "DESCRIPTION INEXISTANTE", kUnfitFamily);
    t.role[firstSlot] = i16(valueGroup);
    return 0;
  }
  // The form fixes the family of both values: 2 is length and length, 3 length then angle, 4 angle
  // then length, and above 4 angle and angle.
  if (family != (form == 2 || form == 4 ? kLengthFamily : kAngleFamily))
    return lineFailure(status, "DESCRIPTION INEXISTANTE", kUnfitFamily);
  // The pair slot holds the second value's component for the moment; the pair group takes it from
  // there, and the slot is then overwritten with that group's number.
  t.role[pairSlot] = t.holds(valueGroup) ? t.component[valueGroup] : 0;
  const std::int32_t code = standardInteger("SNOINT", second ? 2 : 1);
  char c = ' ';
  std::int32_t graphic = 0;
  if (!separatorCharacter(code, c, graphic)) return routineFailure(status, "TCBUSE");
  NewGroup s;
  s.kind = 186;
  s.component = i16(work.component);
  s.firstRef = i16(code);
  s.secondRef = i16(graphic);
  s.textLength = 1;
  s.secondValue = second ? 255 : 0;
  if (createGroup(s, std::string_view(&c, 1)) == 0)
    return lineFailure(status, "ERREUR SUR CREATION SEPARATEUR DE CHANFREIN", kGroupRefused);
  NewGroup pair;
  pair.kind = 195;
  pair.component = t.role[pairSlot];
  pair.firstRef = 3;
  pair.secondRef = 2;
  // The three members are the first value, the separator and the second value.
  pair.memberSlots = 3;
  pair.secondValue = s.secondValue;
  const std::int32_t g = createGroup(pair, {});
  if (g == 0) return lineFailure(status, "ERREUR SUR CREATION GROUPE BI-VALEURS", kGroupRefused);
  t.role[pairSlot] = i16(g);
  return 0;
}

}  // namespace

namespace kor::label {

// Closes a value after its parts are made, so prepareValue must have counted them in partCount.
// Returns the new group, or 0 with the failure already reported in status.
std::int32_t valueGroup(int valueType, std::string_view refused, std::int32_t* status) {
  LabelGroupTable& t = labelGroupTable();
  const PassOneWork& work = passOneWork();
  const ValueFormatState& st = valueFormatState();
  NewGroup g;
  g.component = i16(work.component);
  g.firstRef = g.memberSlots = st.partCount;
  g.secondValue = work.secondValue;
  const bool direct = directValueType(valueType);
  if (work.context != 1) {
    g.kind = 199;
  } else {
    g.kind = direct ? kKindDirect : 195;
    g.secondRef = direct ? 1 : 0;
  }
  const std::int32_t made = createGroup(g, {});
  if (made == 0) {
    lineFailure(status, refused, kGroupRefused);
    return 0;
  }
  // Direct values leave the role slots alone, so roles 1 and 7 keep naming the main and second
  // value groups used in placement.
  if (!direct) t.role[work.secondValue == 255 ? 7 : 1] = i16(made);
  return made;
}

}  // namespace kor::label

// Builds the value in passOneWork().valueNumber: it checks type and unit family, then either hands
// a resolved tolerance to tcbgvr or formats the value and closes it with a group. Chamfer
// annotations get their extra parts last.
extern "C" KOR_API std::int32_t tcbgla(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  PassOneWork& work = passOneWork();
  ValueRecord v = valueRecordOf(work.valueNumber);
  if (v.bytes == nullptr) return lineFailure(status, "NUMERO DE VALEUR INEXISTANT", 69);
  int type = v.valueType();
  // A type 1 value related to one of type 11 is handled as type 6, a resolved tolerance. This
  // comes before familyFits, which lets type 1 through but checks type 6.
  if (type == 1) {
    const ValueRecord related = valueRecordOf(v.related());
    if (related.bytes != nullptr && related.valueType() == 11) type = 6;
  }
  // These types make no group and count as success.
  if (type == 7 || type == 8 || type == 10 || type == 11) return 0;
  const std::int32_t format = v.numberFormat();
  const unsigned char* formatEntry = numberFormat(format);
  if (formatEntry == nullptr) return lineFailure(status, "DESCRIPTION INEXISTANTE TCBGLA", kNoFormat);
  const int family = formatEntry[25];  // the unit family
  const int annotation = annotationType();
  if (!familyFits(type, family, annotation)) return lineFailure(status, "DESCRIPTION INEXISTANTE", kUnfitFamily);

  std::int32_t made = 0;
  if (type == 6) {
    if (tcbgvr(element, status) != 0) return routineFailure(status, "TCBGVR");
  } else {
    loadValue(v, type);
    // The value's number format as found above; nothing in between
    // changes the descriptions.
    if (asEntry([&] { return prepareValue(status, formatEntry); }) != 0) return routineFailure(status, "TCBGLC");
    made = valueGroup(type, "ERREUR SUR CREATION DU GROUPE VALEUR", status);
    if (made == 0) return 1;
  }
  if (annotation == kChamferType) return chamferParts(made, family, status);
  return 0;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcbgvr(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  PassOneWork& work = passOneWork();
  const std::int32_t value = work.valueNumber;
  std::int32_t found = 0;
  // Tolerance records are searched from 1 up, and the first one naming this value wins.
  for (std::int32_t k = 1; k <= toleranceCount() && found == 0; ++k) {
    const unsigned char* r = toleranceRecord(k, kToleranceRecordBytes);
    if (r != nullptr && ToleranceRecord{r}.valueNumber() == value) found = k;
  }
  if (found == 0) return lineFailure(status, "TOLERANCE RESOLUE NON TROUVE", 97);
  const Builder tolerance = passOneBuilders().tolerance;
  // The shared valueNumber now carries the tolerance's number instead of the value's, because the
  // builder is not passed it as an argument.
  work.valueNumber = found;
  const std::int32_t failed = tolerance == nullptr ? 1 : tolerance(element, status);
  // Set again in case the builder changed it. On return valueNumber names the tolerance and
  // valueNumberKept the value it belongs to, also after a failure.
  work.valueNumber = found;
  work.valueNumberKept = value;
  if (failed != 0) {
    // The builder's own status comes first, then the last recorded error, and a general code if
    // both are 0, so a failure is not reported as 0.
    const std::int32_t code = *status != 0 ? *status : kor::lastErrorNumber();
    return kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCBGLB", kor::kFamilyBlockStore,
                              code != 0 ? code : kor::kCalleeFailed,
                              {kor::errInt("LIGNE", work.component)});
  }
  return 0;
} KOR_ENTRY_END
