// The group read and write engine: a list of interface parameters read or
// written in one call, each with all of its occurrences (at most 25), by one
// call of the parameter engine per member. tculxh and tcuwxh take a table of
// buffer addresses, tculxg and tcuwxg the buffers as separate arguments.
#include <cstdarg>
#include <cstring>

#include "common/entry.h"
#include "common/failure_report.h"
#include "host/syrend.h"
#include "userprog/parameter_dictionary.h"
#include "userprog/userprog.h"

namespace kor::userprog {
namespace {

constexpr std::int32_t kFamily = kFamilyUserProgram;
constexpr std::int32_t kMembersMax = 30;       // MAXPAR
constexpr std::int32_t kAddressesMax = 50;     // separate arguments taken
constexpr std::int32_t kOccurrencesMax = 25;
constexpr std::int32_t kWriteThis = 2;
constexpr std::int32_t kWriteFailed = 3;

unsigned char gSavedContext[24];

// Step 4: a refused call gives the error context block kept by the last
// failed member back and switches the host's error display on.
void finish(const std::int32_t* status) {
  if (*status == 0) return;
  const std::int32_t in = 1, on = 1;
  std::int32_t old = 0;
  gybepr(&in, gSavedContext);
  gueact(&on, &old);
}

// Step 1: n refused with status 1.
bool refuseCount(std::int32_t n, std::int32_t* status) {
  if (n >= 1 && n <= kMembersMax) return false;
  reportFailure(status, 1, "NOMBRE PARAMETRES INCORRECT 0<NBPAR<=MAXPAR", kFamily, 3,
                {errInt("NBPAR", n), errInt("MAXPAR", kMembersMax)});
  finish(status);
  return true;
}

// The call refused when more than 25 members would be read from separate
// arguments.
bool refuseArgumentCount(std::int32_t n, std::int32_t* status) {
  if (2 * n <= kAddressesMax) return false;
  reportFailure(status, 1, "LE GOTO CALCULE A MERDE", kFamily, 5, {errInt("NBPAR", n)});
  finish(status);
  return true;
}

// The occurrence coding and list of CODE; false (reported) when the member
// is skipped.
bool memberOccurrences(std::int32_t code, std::int32_t* coding, std::int32_t* list) {
  std::int32_t ignored = 0;
  const std::int32_t count = interfaceCount(code);
  if (count < 0) {
    reportFailure(&ignored, 4, "CODE PARAMETRE INCORRECT", kFamily, 4, {errInt("CODPAR", code)});
    return false;
  }
  if (count >= 27) {
    reportFailure(&ignored, 5, "CODAGE DIMENSION NON PREVU", kFamily, 5, {errInt("IDIMPARLOC", count)});
    return false;
  }
  if (count == 0) {
    const auto fixed = fixedOccurrences(code);
    const std::int32_t n = static_cast<std::int32_t>(fixed.size());
    std::memcpy(list, fixed.data(), sizeof(std::int32_t) * static_cast<std::size_t>(n));
    *coding = -n;
    return true;
  }
  *coding = count < kOccurrencesMax ? count : kOccurrencesMax;
  for (std::int32_t k = 1; k <= *coding; ++k) list[k - 1] = k;
  return true;
}

// Steps 3 and 4. VALUES holds n buffer addresses; STATES n state words.
void transfer(bool writing, const std::int32_t* mode, std::int32_t n, const std::int32_t* codes,
              void* const* values, std::int32_t* const* states, std::int32_t* status) {
  for (std::int32_t i = 0; i < n; ++i) {
    std::int32_t coding = 0, list[kOccurrencesMax] = {};
    if (!memberOccurrences(codes[i], &coding, list)) continue;
    std::int32_t memberStatus = 0;
    const char* callee = writing ? "GYBEPU" : "GYBLPU";
    if (writing) {
      if (*states[i] != kWriteThis) continue;
      gybepu(nullptr, mode, &codes[i], &coding, list, values[i], &memberStatus);
    } else {
      gyblpu(nullptr, mode, &codes[i], &coding, list, values[i], states[i], &memberStatus);
    }
    if (memberStatus == 0) continue;
    std::int32_t ignored = 0;
    reportFailure(&ignored, 6, "PB DANS APPEL GYBLPU OU GYBEPU", kFamily, 6,
                  {errText("COMENT", callee), errInt("JERCOD", memberStatus)});
    *states[i] = kWriteFailed;
    if (*status == 0) {
      const std::int32_t out = 2, off = 0;
      std::int32_t old = 0;
      gybepr(&out, gSavedContext);
      gueact(&off, &old);
    }
  }
  finish(status);
}

// The state words of a read from an address table (after the n buffers).
void readFromTable(const std::int32_t* mode, std::int32_t n, const std::int32_t* codes,
                   void* const* addresses, std::int32_t* status) {
  std::int32_t* states[kMembersMax];
  for (std::int32_t i = 0; i < n; ++i) states[i] = static_cast<std::int32_t*>(addresses[n + i]);
  transfer(false, mode, n, codes, addresses, states, status);
}

void writeWithStates(const std::int32_t* mode, std::int32_t n, const std::int32_t* codes,
                     std::int32_t* stateWords, void* const* values, std::int32_t* status) {
  std::int32_t* states[kMembersMax];
  for (std::int32_t i = 0; i < n; ++i) states[i] = &stateWords[i];
  transfer(true, mode, n, codes, values, states, status);
}

}  // namespace
}  // namespace kor::userprog

using namespace kor::userprog;

extern "C" {

KOR_API std::int32_t tculxh(const std::int32_t* mode, const std::int32_t* n, const std::int32_t* codes,
                            void* const* addresses, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  if (refuseCount(*n, status)) return 0;
  readFromTable(mode, *n, codes, addresses, status);
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcuwxh(const std::int32_t* mode, const std::int32_t* n, const std::int32_t* codes,
                            std::int32_t* states, void* const* addresses, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  if (refuseCount(*n, status)) return 0;
  writeWithStates(mode, *n, codes, states, addresses, status);
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tculxg(const std::int32_t* mode, const std::int32_t* n, const std::int32_t* codes,
                            std::int32_t* status, ...) KOR_ENTRY {
  *status = 0;
  if (refuseCount(*n, status)) return 0;
  // 2n addresses are taken, at most 50: more than 25 members would read
  // arguments beyond them, so the call is refused.
  if (refuseArgumentCount(*n, status)) return 0;
  void* addresses[kAddressesMax];
  va_list args;
  va_start(args, status);
  for (std::int32_t i = 0; i < 2 * *n; ++i) addresses[i] = va_arg(args, void*);
  va_end(args);
  readFromTable(mode, *n, codes, addresses, status);
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcuwxg(const std::int32_t* mode, const std::int32_t* n, const std::int32_t* codes,
                            std::int32_t* states, std::int32_t* status, ...) KOR_ENTRY {
  *status = 0;
  if (refuseCount(*n, status)) return 0;
  void* values[kAddressesMax];
  va_list args;
  va_start(args, status);
  for (std::int32_t i = 0; i < *n; ++i) values[i] = va_arg(args, void*);
  va_end(args);
  writeWithStates(mode, *n, codes, states, values, status);
  return 0;
} KOR_ENTRY_END

}  // extern "C"
