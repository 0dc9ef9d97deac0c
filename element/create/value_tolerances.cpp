// The tolerances of one representation of a value from a tolerance
// description of the standard (tcgio3): a composed description applies its
// two parts, each part's limits become tolerances (tcgio2: two numbers, one
// text, two texts, or two numbers shown as limit values that replace the
// value) and a pair of limits is linked into the value's label.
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
#include "element/create/restore_guard.h"
#include "element/create/tolerance_types.h"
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
constexpr std::int32_t kToleranceFamily = 4;
constexpr std::int32_t kComposed = 2;
constexpr std::int32_t kLimitEntries = 4;  // two per dimension type

// Exits of tcgio3, in chain order.
constexpr std::int32_t kApplyChain[] = {130, 131};
// The values index kApplyChain, so the names and the array must stay in the same order: kApplyStep
// gives 130 and kApplyDescription 131.
enum ApplyExit : std::size_t { kApplyStep, kApplyDescription };
// Exits of tcgio2, in chain order.
constexpr std::int32_t kPartChain[] = {81, 11, 125, 52, 51, 130, 91, 131};
// Each name picks the code at its own position in kPartChain, from kLabelRead for 81 to
// kDescription for 131. A code added to one list needs its partner at the same place in the other.
enum PartExit : std::size_t {
  kLabelRead, kElementRead, kArea, kValueWrite, kValueRead, kPartStep, kParameter, kDescription
};
constexpr std::int32_t kWarning[] = {134};
constexpr std::int32_t kArgument[] = {1};
constexpr char kBadArgument[] = "L ARGUMENT : REPRESENTATION OU TYPE DE COTE NE CONVIENT PAS";

// The description NUMBER's name and its simple type and parts. False when
// the number names no description.
bool describe(std::int32_t number, char (&name)[16], std::int32_t* simpleType,
              std::int32_t* kind, std::int32_t (&pair)[2], std::int32_t* status) {
  // The number is first turned into a name under family 4, and the description is then read by
  // that name, so a failure of either call counts as an unknown description.
  if (calleeFailed(tcbunn(&kToleranceFamily, &number, name, status, sizeof name), status))
    return false;
  std::int32_t composite = 0;
  return !calleeFailed(tcbrtl(name, simpleType, kind, &composite, pair, status, sizeof name),
                       status);
}

// The value whose limits a kind-2 description replaces: VALUE itself, or
// for an overridden value (type 8) the first value of type 1 related to it.
std::int32_t limitedValue(const std::int32_t* element, std::int32_t value, std::int32_t* found,
                          bool* related, std::int32_t* status) {
  std::int32_t type = 0;
  if (!kor::element::readItemField(element, "LTPVAL", kInteger, 1, &value, &type, status))
    return failAt(status, kPartChain, kValueRead);
  *found = value;
  *related = false;
  // A value of another type is its own base: found keeps the value's number and related stays
  // false, which later selects new type 6 instead of 11.
  if (type != 8) return 0;
  AnnotationWorkRecord& record = annotationWorkRecord();
  std::int32_t count = 0, delivered = 0;
  const std::int32_t one = 1;
  if (calleeFailed(tcbrte(element, "LNBVAL", &kInteger, &one, &count, &delivered, status,
                          kNameLength),
                   status))
    return failAt(status, kPartChain, kValueRead);
  kor::WorkArea types(record.valueBuffer, kor::element::kValueBufferWords, kor::WorkArea::kWords32);
  // The count is tested before the reservation, so an element without values ends as a model error
  // and never asks for an empty area.
  if (count < 1 || !types.reserve(count))
    return failAt(status, kPartChain, count < 1 ? kPartStep : kArea,
                  count < 1 ? "ERREUR MODELE" : "ALLOCATION IMPOSSIBLE ");
  std::int32_t* t = types.as<std::int32_t>();
  if (calleeFailed(tcbrte(element, "LTPVAL", &kInteger, &count, t, &delivered, status,
                          kNameLength),
                   status))
    return failAt(status, kPartChain, kValueRead);
  // The scan stops at the smaller of count and delivered, because entries past the delivered ones
  // were not filled by the read.
  for (std::int32_t i = 1; i <= count && i <= delivered; ++i) {
    // LNVREL is read just for entries of type 1. With types 1, 1, 8 and LNVREL 2 and 3 on the
    // first two, a search for value 3 passes over entry 1 and answers 2.
    if (t[i - 1] != 1) continue;
    std::int32_t relatedTo = 0;
    if (!kor::element::readItemField(element, "LNVREL", kInteger, 1, &i, &relatedTo, status))
      return failAt(status, kPartChain, kValueRead);
    if (relatedTo == value) {
      *found = i;
      *related = true;
      return 0;
    }
  }
  // An overridden value that no type 1 entry refers to has no base to add the limits to, so the
  // search ends in an error rather than falling back on the value itself.
  return failAt(status, kPartChain, kPartStep, "ERREUR MODELE");
}

}  // namespace

extern "C" {

// Applies one simple part. The limit types are settled first, then the limits are read from the
// current set and handed one by one to tcgio1, and for simple type 2 two limit values are appended
// as well. limitCount and linkedValue tell tcgio3 whether there is a pair to link and how to find
// its first tolerance.
KOR_API std::int32_t tcgio2(const std::int32_t* element, const std::int32_t* part,
                            const std::int32_t* valueNumber, const std::int32_t* representation,
                            const std::int32_t* dimensionType, std::int32_t* sideWord,
                            const std::int32_t* mainDescription, std::int32_t* limitCount,
                            std::int32_t* linkedValue, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  AnnotationWorkRecord& record = annotationWorkRecord();
  const std::int32_t r = *representation, d = *dimensionType, v = *valueNumber;
  // The dimension type indexes the four limit entries below, two per type, so a 3 would reach for
  // entries 6 and 5, outside the arrays.
  if (r < 1 || r > 2 || d < 1 || d > 2)
    return failAt(status, kArgument, 0, kBadArgument,
                  {kor::errInt("I0REPR", r), kor::errInt("I0TYCO", d)});
  char name[16];
  std::int32_t k = 0, kind = 0, pair[2] = {};
  if (!describe(*part, name, &k, &kind, pair, status))
    return failAt(status, kPartChain, kDescription);
  // Composition goes one level deep: the pair of a part that is itself composed is not followed.
  if (kind == kComposed) k = 0;  // a part is a simple description

  // The types of the limits, so that a kind without them writes nothing.
  const std::int32_t limits = kor::element::tolerance::limitCount(k);
  std::int32_t types[2] = {};
  for (std::int32_t c = 1; c <= limits; ++c) {
    types[c - 1] = kor::element::tolerance::typeOf(k, r, c);
    // Every type is translated before the first tcgio1 call, so a bad second type cannot leave the
    // first limit already made.
    if (types[c - 1] == kor::element::tolerance::kNone)
      return failAt(status, kPartChain, kPartStep, "TRADUCTION DU TYPE EST MAUVAISE",
                    {kor::errInt("I0TYPE", k)});
  }
  *limitCount = limits;

  if (k == 2) {
    std::int32_t overridden = 0, delivered = 0;
    const std::int32_t one = 1;
    if (calleeFailed(tcbrte(element, "LFALCO", &kInteger, &one, &overridden, &delivered, status,
                            kNameLength),
                     status))
      return failAt(status, kPartChain, kElementRead);
    if (overridden == 2) {
      std::int32_t presence = 0, shown = 0;
      if (calleeFailed(tcgiu2(element, &v, &r, &presence, &shown, status), status))
        return failAt(status, kPartChain, kPartStep);
      // Stays 0 when presence is not 2, so an element that shows no such label raises no warning.
      std::int32_t labelKind = 0;
      if (presence == 2) {
        if (calleeFailed(tcbrue(element, "LTYELM", &kInteger, &one, &shown, &labelKind, status,
                                kNameLength),
                         status))
          return failAt(status, kPartChain, kLabelRead);
      }
      // A user text shows the value: the limit values are made all the same.
      if (labelKind == 3 || labelKind == 22) {
        // The result of failAt is dropped on purpose here: 134 is a warning, and the work goes on
        // unless the status comes back negative.
        failAt(status, kWarning, 0);
        if (*status < 0) return 1;
      }
    }
  }

  // Limit 1 is entry 2D, limit 2 entry 2D - 1 of the current set's limits.
  double numbers[kLimitEntries] = {};
  char texts[kLimitEntries][8];
  const bool numeric = k <= 2;
  const std::int32_t read =
      numeric ? kor::element::readCurrentSet("UTOLNU", kReal, kLimitEntries, numbers, status)
              : kor::element::readCurrentSet("UTOLAL", kText8, kLimitEntries, texts, status);
  if (calleeFailed(read, status)) return failAt(status, kPartChain, kParameter);
  // Entries count from 1, hence the - 1 at each use. Dimension type 1 gives entries 2 and 1,
  // dimension type 2 gives entries 4 and 3.
  const std::int32_t entry[2] = {2 * d, 2 * d - 1};
  for (std::int32_t c = 1; c <= limits; ++c) {
    const void* limit = numeric ? static_cast<const void*>(&numbers[entry[c - 1] - 1])
                                : static_cast<const void*>(texts[entry[c - 1] - 1]);
    // The tolerance gets the number of the description the caller applied, not that of the part,
    // so both halves of a composed description carry the same one.
    if (calleeFailed(tcgio1(element, limit, &types[c - 1], mainDescription, &v, status), status))
      return failAt(status, kPartChain, kPartStep);
    *sideWord = c == 1 ? 2 : 1;
  }
  // Other simple types end here with their tolerances alone, and linkedValue 2 makes tcgio3 step
  // back by one to reach the first of a pair.
  if (k != 2) {
    *linkedValue = 2;
    return 0;
  }

  // The two limits become values of their own, related to the value.
  *linkedValue = 1;
  std::int32_t limited = 0;
  bool related = false;
  if (limitedValue(element, v, &limited, &related, status) != 0) return 1;
  const std::int32_t newType = related ? 11 : 6;
  double base = 0;
  // The base comes from the value found by limitedValue, so for an overridden value it is the
  // related type 1 value that is read, not the overriding one.
  if (!kor::element::readItemField(element, "LVALUE", kReal, 1, &limited, &base, status))
    return failAt(status, kPartChain, kValueRead);
  for (std::int32_t c = 1; c <= 2; ++c) {
    // tcgiva appends a value unless modeWord is 1, in which case it would write over the requested
    // number; the mode is therefore set before each call.
    record.modeWord = 2;
    // With base 50, dimension type 1 and current-set entries -0.1 and 0.2, the first value made is
    // 50.2 and the second 49.9.
    const double limitValue = base + numbers[entry[c - 1] - 1];
    const std::int32_t limitCase = 7;
    if (calleeFailed(tcgiva(element, &limitCase, &limitValue, &r, status), status))
      return failAt(status, kPartChain, kPartStep);
    // This must run in the first pass, while valueCount still holds the number of the first limit
    // value. With three values present, the value refers to 4, and the second limit follows as 5.
    if (c == 1 &&
        (!kor::element::writeItemField(element, "LTPVAL", kInteger, 1, &v, &newType, status) ||
         !kor::element::writeItemField(element, "LNVREL", kInteger, 1, &v, &record.valueCount,
                                       status)))
      return failAt(status, kPartChain, kValueWrite);
  }
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcgio3(const std::int32_t* element, const std::int32_t* description,
                            const std::int32_t* valueNumber, const std::int32_t* representation,
                            const std::int32_t* dimensionType, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  AnnotationWorkRecord& record = annotationWorkRecord();
  const std::int32_t d = *dimensionType, r = *representation;
  if (d < 1 || d > 2 || r < 1 || r > 2)
    return failAt(status, kArgument, 0, kBadArgument,
                  {kor::errInt("I0REPR", r), kor::errInt("I0TYCO", d)});
  std::int32_t simpleType = 0, kind = 0, pair[2] = {};
  // The applied description's name stays in the shared record, while the names of the parts go to
  // local buffers so that they do not replace it.
  if (!describe(*description, record.descriptionName, &simpleType,
                &kind, pair, status))
    return failAt(status, kApplyChain, kApplyDescription);
  std::int32_t parts[2] = {*description, 0};
  std::int32_t partCount = 1;
  if (kind == kComposed) {
    parts[0] = pair[0];
    parts[1] = pair[1];
    partCount = 2;
    // Every part must name a description before anything is made.
    for (std::int32_t p : parts) {
      char name[16];
      std::int32_t t = 0, k = 0, inner[2] = {};
      if (!describe(p, name, &t, &k, inner, status))
        return failAt(status, kApplyChain, kApplyDescription, "DESCRIPTION DE TOLERANCE INCONNUE",
                      {kor::errInt("I0NMDT", p)});
    }
  }

  // One guard spans both parts and is built after the descriptions are checked. Only the end
  // reached when each part has succeeded calls keep, so a failure in the second part does not keep
  // the first.
  kor::element::RestoreGuard guard(*element);
  for (std::int32_t i = 0; i < partCount; ++i) {
    std::int32_t side = 2, limits = 0, linked = 0;
    if (calleeFailed(tcgio2(element, &parts[i], valueNumber, representation, dimensionType, &side,
                            description, &limits, &linked, status),
                     status))
      return failAt(status, kApplyChain, kApplyStep);
    if (limits == 2) {
      // With toleranceCount at 5, two plain tolerances are numbers 4 and 5 and the link starts
      // from 4; after limit values, linked is 1 and 5 itself is passed.
      const std::int32_t first = record.toleranceCount - (linked == 2 ? 1 : 0);
      if (calleeFailed(tcgitb(element, &first, representation, status), status))
        return failAt(status, kApplyChain, kApplyStep);
    }
  }
  return guard.keep(0);
} KOR_ENTRY_END

}  // extern "C"
