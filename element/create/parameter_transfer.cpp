// One current-state or standard parameter moved between its holder (the
// current set or an element) and a caller.
#include <cstdint>
#include <cstring>
#include <string>

#include "common/entry.h"
#include "element/create/annotation_work_record.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "paramaccess/paramaccess.h"

namespace {

constexpr std::int32_t kChain[] = {91};
constexpr std::size_t kNameLength = 6;
constexpr std::int32_t kElementParameter = 2;

// Bytes one value of the kind takes (texts: kind - 10 characters).
std::int64_t bytesOfOne(std::int32_t kind) { return kind > 10 ? kind - 10 : 8; }

// Reads COUNT values of NAME from the holder into VALUES; the reader's
// answers go to DECLARED and ELEMENTPARAMETER.
std::int32_t readFromHolder(std::int32_t holder, const char* name, const std::int32_t* kind,
                            const std::int32_t* count, void* values, std::int32_t* declared,
                            std::int32_t* elementParameter, std::int32_t* status) {
  if (holder < 0) {
    // -holder is the selector; one without a meaning is left to the reader to refuse.
    const std::int32_t selector = holder == INT32_MIN ? 0 : -holder;
    return tcbrtu(&selector, name, kind, count, values, declared, elementParameter, status,
                  kNameLength);
  }
  return tcbrto(&holder, name, kind, count, values, declared, elementParameter, status,
                kNameLength);
}

}  // namespace

extern "C" KOR_API std::int32_t tcgiwr(const std::int32_t* mode, const std::int32_t* holder,
                               const char* name, const std::int32_t* kind,
                               const std::int32_t* count, void* value, std::int32_t* status,
                               std::size_t nameLength) KOR_ENTRY {
  *status = 0;
  // The name as the named accesses take it: six characters, blank-padded.
  char six[kNameLength];
  std::memset(six, ' ', kNameLength);
  std::memcpy(six, name, nameLength < kNameLength ? nameLength : kNameLength);
  const auto fail = [&] {
    const std::string message = "LECTURE-ECRITURE DE " + std::string(six, kNameLength);
    return kor::element::failAt(status, kChain, 0, message);
  };

  std::int32_t declared = 0, elementParameter = 0;
  if (*mode == 1) {
    if (kor::element::calleeFailed(
            readFromHolder(*holder, six, kind, count, value, &declared, &elementParameter, status),
            status))
      return fail();
    return 0;
  }

  // A write: one value read into the value buffer tells whether the
  // parameter may be set per element. One value, whatever the caller's
  // count: the buffer holds 512 bytes.
  kor::element::AnnotationWorkRecord& record = kor::element::annotationWorkRecord();
  if (bytesOfOne(*kind) > static_cast<std::int64_t>(sizeof record.valueBuffer)) return fail();
  const std::int32_t one = 1;
  if (kor::element::calleeFailed(readFromHolder(*holder, six, kind, &one, record.valueBuffer,
                                                &declared, &elementParameter, status),
                                 status))
    return fail();
  if (elementParameter != kElementParameter) return 0;  // a general parameter stays as it is

  std::int32_t answer = 0;
  std::int32_t r = 0;
  if (*holder < 0) {
    const std::int32_t selector = *holder == INT32_MIN ? 0 : -*holder;
    r = tcbmtu(&selector, six, kind, count, value, &answer, status, kNameLength);
  } else {
    r = tcbmto(holder, six, kind, count, value, &answer, status, kNameLength);
  }
  if (kor::element::calleeFailed(r, status)) return fail();
  return 0;
} KOR_ENTRY_END
