// The one way every routine reports a failure: set its status code, copy the
// message into the program-wide message area (blank-padded or cut to 80),
// hand the error number, the message under " VAL01" and any labelled values
// to the error-recording entries, and answer 1.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace kor {

inline constexpr std::size_t kMessageLength = 80;

// Error families: the group of routines that reports an error.
enum ErrorFamily : std::int32_t {
  kFamilyBlockStore = 1,   // block store, parameter access, context, geometry, label
  kFamilyElement = 2,      // element interface
  kFamilyGdt = 4,          // GDT and dimension entries
  kFamilyVisualisation = 5,
  kFamilyUserProgram = 13  // parameter groups and user-programming interface
};

// Error number passed when the failure reported is that of a called routine.
inline constexpr std::int32_t kCalleeFailed = 999;

// The program-wide 80-character message area (zero bytes at load) and the
// error context block handed to every error-recording call.
char* messageArea();
std::int32_t* errorContext();

// The error context block as the user-programming interface fills it when
// a written value is refused and exchanges it with its callers: 24 bytes,
// all 0 at load. errorContext() points at its first word.
struct ErrorContextBlock {
  std::int32_t code;        // parameter code
  std::int32_t occurrence;  // occurrence at fault
  double low;               // limits of the refused value
  double high;
};
static_assert(sizeof(ErrorContextBlock) == 24, "the error context block is 24 bytes");
ErrorContextBlock& errorContextBlock();

// A labelled value reported with a failure ("IER", "PARAM", ...).
struct ErrorValue {
  std::string_view label;
  std::int32_t kind;     // 6 a 32-bit integer, 8 a 64-bit real, 13 a text of its own length,
                         // 14 a text
  const void* value;
  std::size_t length;    // text length; 0 for numbers
};
inline ErrorValue errInt(std::string_view label, const std::int32_t& value) {
  return {label, 6, &value, 0};
}
inline ErrorValue errText(std::string_view label, std::string_view text) {
  return {label, 14, text.data(), text.size()};
}
// A text handed with its own length (kind 13), as the element interface
// hands a name or a short text.
inline ErrorValue errSizedText(std::string_view label, std::string_view text) {
  return {label, 13, text.data(), text.size()};
}
inline ErrorValue errReal(std::string_view label, const double& value) {
  return {label, 8, &value, 0};
}

// Reports a failure and answers 1. The status is set to `code` unless `code`
// is kKeepStatus (the routine reports with its status as it stands).
inline constexpr std::int32_t kKeepStatus = INT32_MIN;
std::int32_t reportFailure(std::int32_t* status, std::int32_t code, std::string_view message,
                           std::int32_t family, std::int32_t number,
                           std::initializer_list<ErrorValue> values = {});

// The record of the last error number handed to the error-recording entries.
// A caller that acts on a callee's error number, where the callee keeps its
// status word at 0 and reports the number only, clears the record before the
// call and reads it after (a non-zero status word still comes first).
std::int32_t lastErrorNumber();
void clearLastErrorNumber();
// Hands one error number to `ierset` and keeps it as the last error number;
// answers what ierset answered (1 when the status is negative).
std::int32_t recordErrorNumber(const std::int32_t* status, std::int32_t family, std::int32_t number);

// Report of a called routine's failure: "ERREUR " and the callee's name in
// upper case, error number 999, and the callee's status under "IER".
std::int32_t reportCalleeFailure(std::int32_t* status, std::int32_t code,
                                 std::string_view callee, std::int32_t family,
                                 const std::int32_t& calleeStatus);

}  // namespace kor
