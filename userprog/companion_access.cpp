/*
 * Wraps the parameter and graphic-description calls that the derived-parameter rules make, so that
 * their failures are handled alike. A wrapper clears the last error number, makes its call with a
 * local callee status, and returns what reexamine makes of the result; the reads first let one
 * number pass as success. The remaining helpers work on the ParameterCall itself: they search its
 * occurrence list, merge the caller's values into its table, or end it with a host message.
 */
#include "userprog/companion_access.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "context/context.h"
#include "paramaccess/paramaccess.h"
#include "userprog/host_message_record.h"

namespace kor::userprog {
namespace {

constexpr std::int32_t kGeneralValue = 83;

}  // namespace

std::int32_t readStored(ParameterCall& call, const char* name, std::int32_t type, std::int32_t n,
                        void* values, std::int32_t* count, std::int32_t* status, std::int32_t* kind) {
  std::int32_t k = 0, calleeStatus = 0;
  *count = 0;
  // calleeNumber can fall back on the recorded error number when the status is 0, so one left by
  // an earlier call has to be gone before this call runs.
  clearLastErrorNumber();
  const std::int32_t result =
      tcbrtu(&call.accessMode, name, &type, &n, values, count, kind != nullptr ? kind : &k, &calleeStatus, 6);
  if (result != 0 || calleeStatus != 0) {
    // Tested ahead of reexamine, so a general value returns 0 with STATUS untouched.
    if (calleeNumber(result, calleeStatus) == kGeneralValue) return 0;
    return reexamine(call, result, calleeStatus, status);
  }
  return 0;
}

std::int32_t writeStored(ParameterCall& call, const char* name, std::int32_t type, std::int32_t n,
                         const void* values, std::int32_t* status) {
  std::int32_t count = 0, calleeStatus = 0;
  clearLastErrorNumber();
  const std::int32_t result = tcbmtu(&call.accessMode, name, &type, &n, values, &count, &calleeStatus, 6);
  return reexamine(call, result, calleeStatus, status);
}

std::int32_t writeChecked(ParameterCall& call, const char* name, std::int32_t type, std::int32_t n,
                          const void* values, std::int32_t* status) {
  std::int32_t count = 0, calleeStatus = 0, first = 0;
  // tcbmgu needs somewhere to put these and FIRST; they are dropped here, and the caller learns
  // the outcome from the return value and STATUS.
  unsigned char low[8] = {}, high[8] = {};
  clearLastErrorNumber();
  const std::int32_t result =
      tcbmgu(&call.accessMode, name, &type, &n, values, &count, low, high, &first, &calleeStatus, 6);
  return reexamine(call, result, calleeStatus, status);
}

std::int32_t readOne(ParameterCall& call, const char* name, std::int32_t type, std::int32_t k,
                     void* value, std::int32_t* status, std::int32_t* kind) {
  const std::int32_t one = 1;
  std::int32_t ownKind = 0, calleeStatus = 0;
  clearLastErrorNumber();
  const std::int32_t result = tcbruu(&call.accessMode, name, &type, &one, &k, value,
                                     kind != nullptr ? kind : &ownKind, &calleeStatus, 6);
  if (result != 0 || calleeStatus != 0) {
    if (calleeNumber(result, calleeStatus) == kGeneralValue) return 0;
    return reexamine(call, result, calleeStatus, status);
  }
  return 0;
}

std::int32_t writeOne(ParameterCall& call, const char* name, std::int32_t type, std::int32_t k,
                      const void* value, std::int32_t* status) {
  const std::int32_t one = 1;
  std::int32_t calleeStatus = 0;
  clearLastErrorNumber();
  const std::int32_t result = tcbmuu(&call.accessMode, name, &type, &one, &k, value, &calleeStatus, 6);
  return reexamine(call, result, calleeStatus, status);
}

std::int32_t graphicHeight(ParameterCall& call, std::int32_t number, double* height,
                           std::int32_t* status) {
  std::int32_t calleeStatus = 0;
  *height = 0;
  if (number <= 0) return 0;
  clearLastErrorNumber();
  const std::int32_t result = tcbuht(&number, height, &calleeStatus);
  return reexamine(call, result, calleeStatus, status);
}

std::int32_t separatorGraphic(ParameterCall& call, std::int32_t code, std::int32_t* graphic,
                              std::int32_t* status) {
  std::uint8_t character = 0;
  std::int32_t calleeStatus = 0;
  *graphic = 0;
  clearLastErrorNumber();
  const std::int32_t result = tcbuse(&code, &character, graphic, &calleeStatus);
  return reexamine(call, result, calleeStatus, status);
}

bool isListed(const ParameterCall& call, std::int32_t k) {
  for (std::int32_t i = 0; i < call.listed; ++i)
    if (call.occurrences[i] == k) return true;
  return false;
}

// The table is indexed by occurrence number from 1, so occurrence K starts at byte (K - 1) * width
// and a K below 1 would write ahead of the table. Occurrences that are not listed keep their
// values.
void mergeGiven(ParameterCall& call) {
  const auto* values = static_cast<const unsigned char*>(call.given);
  const auto w = static_cast<std::size_t>(call.width);
  for (std::int32_t i = 0; i < call.listed; ++i) {
    const std::int32_t k = call.occurrences[i];
    // A count of 0 or more means the values are packed in list order; a negative one means they
    // are laid out like the table. With width 8 and the list {2, 5}, the second value is read at
    // byte 8 when packed and at byte 32 otherwise, and lands at byte 32 either way.
    const std::int64_t from = call.count >= 0 ? i : k - 1;
    std::memcpy(call.table + (k - 1) * call.width, values + from * call.width, w);
  }
}

// Printing and reading back does the rounding: 12.345678 gives 12.34568. 2e6 gives 3.5, while 1e6
// itself is kept.
double readableLength(double v) {
  if (v > 1e6) v = 3.5;
  char text[40];
  std::snprintf(text, sizeof text, "%16.5f", v);
  return std::strtod(text, nullptr);
}

std::int32_t failWithHostMessage(ParameterCall& call, std::int32_t* status, std::int32_t number,
                                 std::int32_t reason, std::string_view message,
                                 std::initializer_list<ErrorValue> values) {
  failCall(call, status, 0, reason, message, values);
  return endWithHostMessage(call, number, status);
}

}  // namespace kor::userprog
