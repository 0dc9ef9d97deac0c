/*
 * Turns a failure into a status, a stored message and a run of calls to ierset and ierecv. A
 * callee's failure is worded here first, then takes the same path as any other. The message area,
 * context block and last number exist once for the program, so a new report replaces the previous
 * message and number.
 */
#include "common/failure_report.h"

#include <cctype>
#include <cstring>
#include <string>

#include "common/common.h"
#include "common/fixed_text.h"

namespace kor {

namespace {
char gMessageArea[kMessageLength];  // zero bytes at load
ErrorContextBlock gErrorContext{};
std::int32_t gLastErrorNumber = 0;
}  // namespace

std::int32_t lastErrorNumber() { return gLastErrorNumber; }
void clearLastErrorNumber() { gLastErrorNumber = 0; }

std::int32_t recordErrorNumber(const std::int32_t* status, std::int32_t family, std::int32_t number) {
  gLastErrorNumber = number;
  return ierset(status, errorContext(), &family, &number);
}

char* messageArea() { return gMessageArea; }
std::int32_t* errorContext() { return &gErrorContext.code; }
ErrorContextBlock& errorContextBlock() { return gErrorContext; }

std::int32_t reportFailure(std::int32_t* status, std::int32_t code, std::string_view message,
                           std::int32_t family, std::int32_t number,
                           std::initializer_list<ErrorValue> values) {
  // Set before the recording calls, since ierset and ierecv receive the address of this status.
  if (code != kKeepStatus) *status = code;
  copyFixed(gMessageArea, kMessageLength, message);
  recordErrorNumber(status, family, number);
  static constexpr char kVal01[] = " VAL01";
  const std::int32_t textKind = 14;
  const std::int32_t one = 1;
  // sizeof counts the closing zero byte, so 7 - 1 passes the label's 6 characters.
  ierecv(status, errorContext(), kVal01, &textKind, &one, gMessageArea, sizeof kVal01 - 1,
         kMessageLength);
  for (const ErrorValue& v : values) {
    ierecv(status, errorContext(), v.label.data(), &v.kind, &one, v.value, v.label.size(),
           v.length);
  }
  return 1;
}

// calleeStatus is handed on by address and read after *status is set, so it must not be the same
// variable as *status, or "IER" would show the new code.
std::int32_t reportCalleeFailure(std::int32_t* status, std::int32_t code,
                                 std::string_view callee, std::int32_t family,
                                 const std::int32_t& calleeStatus) {
  std::string message = "ERREUR ";
  for (char c : callee) message += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return reportFailure(status, code, message, family, kCalleeFailed,
                       {errInt("IER", calleeStatus)});
}

}  // namespace kor
