// The parameter engine's program-wide state and the shape of the family
// rules that it runs: a rule receives the call's record (the row, the
// occurrence list, the occurrence table, the unit factor and the access
// mode) at write step 4, and on reading after the direct read and before
// the read-out.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "common/failure_report.h"
#include "userprog/parameter_dictionary.h"

namespace kor::userprog {

inline constexpr std::int32_t kOccurrenceTableBytes = 200;
inline constexpr double kDegreesToRadians = 0.017453292519943295;
inline constexpr double kRadiansToDegrees = 57.295779513082316;

// The unit factor SUTUMO as the engine last read or wrote it; the tag reads
// "OKSUTUMO" once the value is valid.
struct UnitFactorCache {
  double factor = 0;
  char tag[8] = {};
};
UnitFactorCache& unitFactorCache();
bool unitFactorValid();

// Conversion flags of a row (set-up step 3).
struct FamilyFlags {
  bool scaled = false;           // reals are lengths: divided by SUTUMO when stored
  bool readBeforeWrite = false;  // the stored occurrences are read before a write
  bool derived = false;          // never read directly under its own name
  bool ownWrite = false;         // written by its rule, not by the generic write
  bool mergesItself = false;     // the rule merges the caller's values (families 4, 6)
};

// One call of the engine.
struct ParameterCall {
  bool writing = false;
  std::int32_t accessMode = 0;
  std::int32_t code = 0;
  const InterfaceParameterRow* row = nullptr;
  std::int32_t count = 0;                   // n as given: its sign selects the layout
  std::int32_t listed = 0;                  // |n|
  const std::int32_t* occurrences = nullptr;
  bool partial = false;                     // the list is not 1, 2, ..., |n|
  std::int32_t m = 0;                       // occurrences 1..m are in the table
  std::int32_t width = 0;
  FamilyFlags flags;
  unsigned char* table = nullptr;           // kOccurrenceTableBytes
  double unitFactor = 0;                    // SUTUMO of this call (scaled rows)
  const void* given = nullptr;              // writing: the caller's values
  std::int32_t* state = nullptr;            // reading: the caller's state word
  bool endedWithHostMessage = false;        // no translation of the status
};

// The call in progress (valid during one call).
ParameterCall& currentCall();

// A family rule: 0 done; 1 failed with STATUS set (through failCall or
// endWithHostMessage).
using FamilyRule = std::int32_t (*)(ParameterCall& call, std::int32_t* status);
// The rule of a row, nullptr for a row that only the engine's own steps
// handle (families 0, 1, 2, 3, C and the plain family-7 codes).
FamilyRule familyRule(const ParameterCall& call);

// Whether occurrence K of the call's parameter is an angle: every
// occurrence for families 2 and 3 and code 108, occurrences 3 and 4 of
// code 292, 5 and 6 of code 293.
bool isAngleOccurrence(const ParameterCall& call, std::int32_t k);

// Reports a failure of the call: error number 13 with REASON, MESSAGE and
// the values, the internal name under "NOMPAR"; STATUS becomes STATUSCODE
// (REASON when it is 0). Answers 1.
std::int32_t failCall(const ParameterCall& call, std::int32_t* status, std::int32_t statusCode,
                      std::int32_t reason, std::string_view message,
                      std::initializer_list<ErrorValue> values = {});

// A named-parameter-access call re-examined: RESULT and CALLEESTATUS as it
// left them, the number it recorded taken when its status is 0. Answers 0
// when it succeeded or reported 4 (STATUS cleared), else fails the call with
// "PB DANS APPEL A TCB" (reason 8) and the callee's number as status.
std::int32_t reexamine(const ParameterCall& call, std::int32_t result, std::int32_t calleeStatus,
                       std::int32_t* status);
// The number a failed callee answered with: its status, else the last error
// number recorded during the call (cleared before it).
std::int32_t calleeNumber(std::int32_t result, std::int32_t calleeStatus);

// Ends the call with host message NUMBER: the record's first text becomes
// 80 blanks, STATUS the number, and the error translator is not called.
std::int32_t endWithHostMessage(ParameterCall& call, std::int32_t number, std::int32_t* status);

}  // namespace kor::userprog
