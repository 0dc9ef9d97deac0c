// The resolved tolerance of a value (tcgicf; tcgiff from the second
// representation): the value that each representation's group shows is
// replaced by its user-given form, a text (STYLIB 2) or a value of the
// current set (STYLIB 1) whose limit values are rebuilt around it.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "common/entry.h"
#include "common/failure_report.h"
#include "common/work_area.h"
#include "context/context.h"
#include "element/create/annotation_work_record.h"
#include "element/create/current_set_reads.h"
#include "element/create/element_create.h"
#include "element/create/element_field_reads.h"
#include "element/create/failure_chain.h"
#include "element/create/limit_values.h"
#include "element/create/restore_guard.h"
#include "paramaccess/paramaccess.h"

namespace {

using kor::element::AnnotationWorkRecord;
using kor::element::annotationWorkRecord;
using kor::element::calleeFailed;
using kor::element::failAt;

constexpr std::int32_t kInteger = 4;
constexpr std::int32_t kReal = 8;
constexpr std::int32_t kText8 = 18;
constexpr std::size_t kNameLength = 6;
constexpr std::int32_t kTextLength = 8;
// Sizes the per-representation arrays and is also the highest count resolve accepts, which keeps
// the r - 1 indexes in range.
constexpr std::int32_t kRepresentations = 2;

// Exits in chain order.
constexpr std::int32_t kChain[] = {52, 82, 51, 81, 130, 91, 131, 11};
// Each name is a position in kChain, so both lists must keep the same order: kValueWrite selects
// 52, kStandardRead 11.
enum Exit : std::size_t {
  kValueWrite, kLabelWrite, kValueRead, kLabelRead, kStep, kParameter, kService, kStandardRead
};
constexpr std::int32_t kArgument[] = {1};
constexpr std::int32_t kArea[] = {125};
constexpr std::int32_t kModel[] = {130};

// Picks the representation the loop in resolve starts from, not the only one it handles.
enum Selector { kFromFirst = 1, kFromSecond = 2 };

// Representation R of group G replaced by the current set's text.
std::int32_t resolveAsText(const std::int32_t* element, std::int32_t r, std::int32_t g,
                           std::int32_t v, std::int32_t type, std::int32_t* status) {
  AnnotationWorkRecord& record = annotationWorkRecord();
  std::int32_t newType = 0;
  // Types 4, 5 and 9 become 8, and 6 becomes 10. Another type is refused here, before the element
  // is touched. The new type is only stored at the end, once the text and the label have been
  // made.
  if (type == 4 || type == 5 || type == 9) newType = 8;
  else if (type == 6) newType = 10;
  else
    return failAt(status, kModel, 0, "PROBLEME MODELE SUR LE TYPE DE LA VALEUR",
                  {kor::errInt(" VAL03", type)});
  // The current set is read for both representations at once; r - 1 then picks the entry in use.
  std::int32_t counts[kRepresentations] = {};
  char texts[kRepresentations][kTextLength];
  if (calleeFailed(kor::element::readCurrentSet("UKRAIN", kInteger, kRepresentations, counts,
                                                status),
                   status) ||
      calleeFailed(kor::element::readCurrentSet("ULIBTY", kText8, kRepresentations, texts,
                                                status),
                   status))
    return failAt(status, kChain, kParameter);
  const std::int32_t elementKind = r == 1 ? 3 : 22;
  record.subTextOrigin = r == 1 ? 1 : 12;
  record.subTextTypeWord = 7;
  // A count of 12 is cut to 8 and a negative one becomes 0, so the length never exceeds the text
  // buffer.
  record.subTextKind = 2;
  // ULIBTY holds 8 characters.
  record.subTextCharacters = std::clamp(counts[r - 1], 0, kTextLength);
  record.dualMode = r;
  // The call passes just the element and the text; the origin, type word, kind and character count
  // were put in the work record above, so those assignments have to come first.
  if (calleeFailed(tcgiyy(element, texts[r - 1], status, kTextLength), status))
    return failAt(status, kChain, kStep);
  const std::int32_t none = 0;
  // The group takes its new kind and its member count is set to 0, which drops the old value from
  // it before the text is put in.
  if (!kor::element::writeItemField(element, "LTYELM", kInteger, 1, &g, &elementKind, status) ||
      calleeFailed(tcgjeg(element, &g, &none, status), status))
    return failAt(status, kChain, kLabelWrite);
  // The next two calls have no group argument, so the work record has to name g before them.
  record.locatedGroup = g;
  if (calleeFailed(tcgill(element, status), status) ||
      calleeFailed(tcgixt(element, status), status))
    return failAt(status, kChain, kStep);
  if (!kor::element::writeItemField(element, "LTPVAL", kInteger, 1, &v, &newType, status))
    return failAt(status, kChain, kValueWrite);
  return 0;
}

// Representation R of group G replaced by the current set's value.
std::int32_t resolveAsValue(const std::int32_t* element, std::int32_t r, std::int32_t g,
                            std::int32_t v, std::int32_t type, std::int32_t* status) {
  AnnotationWorkRecord& record = annotationWorkRecord();
  std::int32_t dimensionType = 0;
  if (calleeFailed(tcgi10(element, &r, &dimensionType, status), status))
    return failAt(status, kChain, kStep);
  double given[kRepresentations] = {};
  // The dimension type selects the source field: UVOLTY for type 2, UVALTY for the others. Both
  // deliver one real per representation.
  if (calleeFailed(kor::element::readCurrentSet(dimensionType == 2 ? "UVOLTY" : "UVALTY", kReal,
                                                kRepresentations, given, status),
                   status))
    return failAt(status, kChain, kParameter);
  const double value = given[r - 1];

  // The limit values to rebuild, found before anything is made.
  std::int32_t first = 0, w = 0;
  double limits[2] = {};
  // Only type 6 has limit values to rebuild. For other types w stays 0 and is not used.
  if (type == 6) {
    const kor::element::LimitPairExits exits{kChain, kValueRead, kArea, 0, "ERREUR ALTES "};
    // The helper is given the exits to report with, so its failure is passed up without another
    // failAt.
    if (kor::element::findLimitPair(element, v, &first, status, exits) != 0) return 1;
    // The two limits are neighbouring tolerances: if the pair starts at 3, they are read from
    // LTOLER 3 and 4.
    const std::int32_t second = first + 1;
    if (!kor::element::readItemField(element, "LTOLER", kReal, 1, &first, &limits[0], status) ||
        !kor::element::readItemField(element, "LTOLER", kReal, 1, &second, &limits[1], status) ||
        !kor::element::readItemField(element, "LNVREL", kInteger, 1, &v, &w, status))
      return failAt(status, kChain, kValueRead);
    std::int32_t values = 0, delivered = 0;
    const std::int32_t one = 1;
    if (calleeFailed(tcbrte(element, "LNBVAL", &kInteger, &one, &values, &delivered, status,
                            kNameLength),
                     status))
      return failAt(status, kChain, kValueRead);
    // Both w and w + 1 must be existing value records. With 5 values, w = 4 passes and w = 5 is
    // refused, as is 0.
    if (w < 1 || w + 1 > values)
      return failAt(status, kModel, 0, "ERREUR MODELE CAS INDICE RECUPERE",
                    {kor::errInt("I0NVRL", w)});
  }

  const std::int32_t resolvedCase = 1;
  if (calleeFailed(tcgiva(element, &resolvedCase, &value, &r, status), status))
    return failAt(status, kChain, kStep);
  // The number of the value record tcgiva has just appended, which the group will show. It is
  // copied at once because the work record is shared.
  const std::int32_t made = record.valueCount;
  std::int32_t newType = 8;
  if (type == 6) {
    newType = 11;
    // Limits are signed offsets added to the new value: with value 10.0 and limits 0.1 and -0.2,
    // records w and w + 1 become 10.1 and 9.8. The existing records are overwritten, so none is
    // added for the limits.
    for (std::int32_t c = 0; c < 2; ++c) {
      const std::int32_t at = w + c;
      const double limitValue = value + limits[c];
      if (!kor::element::writeItemField(element, "LVALUE", kReal, 1, &at, &limitValue, status))
        return failAt(status, kChain, kValueWrite, "MODIFICATION DE LA VALEUR TOL RESOLUE");
    }
  }
  const std::int32_t leafKind = r == 1 ? 2 : 21;
  const std::int32_t member[2] = {1, g};
  // The new type goes to v, the record the group showed until now, not to the one just made.
  if (!kor::element::writeItemField(element, "LTPVAL", kInteger, 1, &v, &newType, status))
    return failAt(status, kChain, kValueWrite);
  // The index pair {1, g} addresses the first member of group g. Rewriting that entry makes the
  // group show the new record in place of v.
  if (!kor::element::writeItemField(element, "LTYELM", kInteger, 1, &g, &leafKind, status) ||
      !kor::element::writeItemField(element, "LREELM", kInteger, 2, member, &made, status))
    return failAt(status, kChain, kLabelWrite);
  return 0;
}

// Common body of both entries. It checks the count, loads what the current set and the standard
// supply, then resolves the representations one by one under a single guard, so a failure in the
// second also concerns the work done for the first.
std::int32_t resolve(Selector selector, const std::int32_t* element,
                     const std::int32_t* representations, const std::int32_t* groups,
                     std::int32_t* status) {
  *status = 0;
  AnnotationWorkRecord& record = annotationWorkRecord();
  const std::int32_t count = *representations;
  // A count of 0 is accepted: the loop then does nothing and the call succeeds.
  if (count < 0 || count > kRepresentations)
    return failAt(status, kArgument, 0, "L ARGUMENT : NOMBRE DE REPRESENTATIONS NE CONVIENT PAS",
                  {kor::errInt("I0NREP", count)});
  record.modeWord = 2;
  std::int32_t standard = 0, delivered = 0;
  const std::int32_t one = 1;
  if (calleeFailed(tcbrte(element, "LNMSTD", &kInteger, &one, &standard, &delivered, status,
                          kNameLength),
                   status))
    return failAt(status, kChain, kStandardRead);
  const std::int32_t standardFamily = 6;
  // The standard's number is turned into its name in the work record. The buffer size is passed
  // because the name is a fixed-length field.
  if (calleeFailed(tcbunn(&standardFamily, &standard, record.standardName, status,
                          sizeof record.standardName),
                   status))
    return failAt(status, kChain, kService);
  std::int32_t styles[kRepresentations] = {};
  if (calleeFailed(kor::element::readCurrentSet("STYLIB", kInteger, kRepresentations, styles,
                                                status),
                   status))
    return failAt(status, kChain, kParameter);

  // Set up after the checks and preliminary reads and before the first change to the element. A
  // return that bypasses keep leaves the guard in force.
  kor::element::RestoreGuard guard(*element);
  // With kFromSecond and a count of 1 the loop body never runs, so the call succeeds without
  // changing a group.
  for (std::int32_t r = selector == kFromFirst ? 1 : 2; r <= count; ++r) {
    const std::int32_t g = groups[r - 1];
    const std::int32_t member[2] = {1, g};
    std::int32_t v = 0, type = 0;
    // The group's first member holds the number of the value record it shows, and that number
    // indexes LTPVAL next.
    if (!kor::element::readItemField(element, "LREELM", kInteger, 2, member, &v, status))
      return failAt(status, kChain, kLabelRead);
    if (!kor::element::readItemField(element, "LTPVAL", kInteger, 1, &v, &type, status))
      return failAt(status, kChain, kValueRead);
    record.relatedValue = v;
    // Only style 2 means text; any other style, including 0, takes the value path.
    const std::int32_t failed = styles[r - 1] == 2
                                    ? resolveAsText(element, r, g, v, type, status)
                                    : resolveAsValue(element, r, g, v, type, status);
    // The helper has already reported its failure, so a second report here would add a misleading
    // exit.
    if (failed != 0) return 1;
  }
  return guard.keep(0);
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcgicf(const std::int32_t* element, const std::int32_t* representations,
                            const std::int32_t* groups, std::int32_t* status) KOR_ENTRY {
  return resolve(kFromFirst, element, representations, groups, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcgiff(const std::int32_t* element, const std::int32_t* representations,
                            const std::int32_t* groups, std::int32_t* status) KOR_ENTRY {
  // groups is still indexed from representation 1: the group for the second one must be in
  // groups[1], even though groups[0] is not read.
  return resolve(kFromSecond, element, representations, groups, status);
} KOR_ENTRY_END

}  // extern "C"
