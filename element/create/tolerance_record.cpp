// One tolerance of a value appended to the element's value block (tcgio1):
// its type, its limit (a number, or 8 characters in the code set of the
// value's graphic), its description and its value.
#include <cstdint>
#include <cstring>

#include "common/entry.h"
#include "common/failure_report.h"
#include "element/create/annotation_work_record.h"
#include "element/create/element_create.h"
#include "element/create/element_field_reads.h"
#include "element/create/failure_chain.h"
#include "element/create/tolerance_types.h"
#include "paramaccess/paramaccess.h"

namespace {

using kor::element::calleeFailed;
using kor::element::failAt;

// These codes tell the field routines how to read the untyped data pointer: here LTPTOL goes with
// kInteger, LTOLER with kReal and LTOLAL with kText8. Code and field must be changed together.
constexpr std::int32_t kInteger = 4;
constexpr std::int32_t kReal = 8;
constexpr std::int32_t kText8 = 18;
constexpr std::size_t kNameLength = 6;
constexpr std::size_t kLimitLength = 8;

// Exits in chain order.
constexpr std::int32_t kChain[] = {62, 61};
// Indexes into kChain, so the order must match: kWrite selects 62 and kRead 61.
enum Exit : std::size_t { kWrite, kRead };
constexpr std::int32_t kConversion[] = {130};
constexpr std::int32_t kArgument[] = {1};

}  // namespace

extern "C" {

// The type decides what limit points to: a double for a numeric type, otherwise 8 characters,
// which need no terminator because the length is passed along.
KOR_API std::int32_t tcgio1(const std::int32_t* element, const void* limit,
                            const std::int32_t* toleranceType,
                            const std::int32_t* descriptionNumber,
                            const std::int32_t* valueNumber, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  const std::int32_t type = *toleranceType;
  // Types run from 1 to 14, so 0, 15 and the table's kNone (-1) are refused before anything is
  // read or written.
  if (!kor::element::tolerance::isType(type))
    return failAt(status, kArgument, 0, "L ARGUMENT : TYPE DE TOLERANCE NE CONVIENT PAS",
                  {kor::errInt("I0TYPT", type)});
  const bool numeric = kor::element::tolerance::isNumeric(type);

  // The converted text first, so a refused conversion leaves the block as
  // it was.
  char converted[kLimitLength];
  if (!numeric) {
    std::int32_t graphic = 0;
    const std::int32_t one = 1;
    // The graphic belongs to the value the tolerance is attached to, so valueNumber must already
    // name an existing value record.
    if (calleeFailed(tcbrue(element, "LFOGRA", &kInteger, &one, valueNumber, &graphic, status,
                            kNameLength),
                     status))
      return failAt(status, kChain, kRead);
    const std::int32_t code = 4, count = static_cast<std::int32_t>(kLimitLength);
    std::int32_t outCount = 0, flag = 0;
    if (calleeFailed(tcgitc(&code, &count, static_cast<const char*>(limit), &graphic, &graphic,
                            &outCount, converted, &flag, status, kLimitLength, kLimitLength),
                     status))
      return failAt(status, kConversion, 0, "LA CONVERSION DE LTOLAL SE PASSE MAL");
  }

  std::int32_t n = 0, delivered = 0;
  const std::int32_t one = 1;
  // Tolerances are numbered from 1 and the count doubles as the last index: with LNBTOL at 3, n
  // becomes 4 and the new fields go to index 4.
  if (calleeFailed(tcbrte(element, "LNBTOL", &kInteger, &one, &n, &delivered, status, kNameLength),
                   status))
    return failAt(status, kChain, kRead);
  ++n;
  if (calleeFailed(tcbmte(element, "LNBTOL", &kInteger, &one, &n, &delivered, status, kNameLength),
                   status))
    return failAt(status, kChain, kWrite);
  // The new tolerance's index stays in the shared work record after the return.
  kor::element::annotationWorkRecord().toleranceCount = n;
  // The writes share index n and stop at the first failure. Exactly one limit field is filled:
  // type 5 writes LTOLER, type 13 writes LTOLAL.
  if (!kor::element::writeItemField(element, "LTPTOL", kInteger, 1, &n, &type, status) ||
      !(numeric ? kor::element::writeItemField(element, "LTOLER", kReal, 1, &n, limit, status)
                : kor::element::writeItemField(element, "LTOLAL", kText8, 1, &n, converted, status)) ||
      !kor::element::writeItemField(element, "LNMDTL", kInteger, 1, &n, descriptionNumber, status) ||
      !kor::element::writeItemField(element, "LNMVAL", kInteger, 1, &n, valueNumber, status))
    return failAt(status, kChain, kWrite);
  return 0;
} KOR_ENTRY_END

}  // extern "C"
