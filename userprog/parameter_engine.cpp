// The parameter engine: gyblpu reads and gybepu writes one parameter of the
// interface parameter dictionary for a list of occurrences, on one body.
// Every value goes through the named parameter access; the engine converts
// between stored and interface units and runs the family rules.
#include <cstdlib>
#include <cstring>

#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "common/common.h"
#include "common/failure_report.h"
#include "paramaccess/paramaccess.h"
#include "userprog/host_message_record.h"
#include "userprog/parameter_engine.h"
#include "userprog/userprog.h"
#include "blockstore/dictionaries.h"

namespace kor::userprog {

namespace {

constexpr std::int32_t kFamily = kFamilyUserProgram;
constexpr std::int32_t kGeneralValue = 83;  // direct read of a general value
constexpr std::int32_t kNotStored = 4;      // named access: counts as success
constexpr std::int32_t kRealRefused = 103;
constexpr std::int32_t kIntegerRefused = 104;
constexpr std::int32_t kRealMessage = 5858;
constexpr std::int32_t kIntegerMessage = 5859;
constexpr double kFactorFloor = 1e-15;
constexpr char kValidTag[8] = {'O', 'K', 'S', 'U', 'T', 'U', 'M', 'O'};

unsigned char gTable[kOccurrenceTableBytes];
UnitFactorCache gUnitFactor;
ParameterCall gCall;

// The family-7 codes with their own flags (the others are scaled when they
// are reals and end with the generic write).
bool isDerivedSingle(std::int32_t code) {
  switch (code) {
    case 182: case 183: case 242: case 243: case 244: case 263: case 279: return true;
    default: return false;
  }
}
bool isOwnWriteSingle(std::int32_t code) { return code == 107 || code == 108; }
bool isUnscaledSingle(std::int32_t code) {
  switch (code) {
    case 31: case 108: case 205: case 232: case 284: case 292: case 293: case 344: return true;
    default: return false;
  }
}

// Set-up step 3. False for a family character the engine does not know.
bool familyFlags(char family, std::int32_t code, std::int32_t mode, FamilyFlags& f) {
  f = {};
  switch (family) {
    case '0': f.scaled = true; break;
    case '1': f.scaled = true; f.readBeforeWrite = true; break;
    case '2': case 'C': break;
    case '3': f.readBeforeWrite = true; break;
    case '4': case '6': f.readBeforeWrite = true; f.mergesItself = true; break;
    case '5': case '9': f.scaled = f.derived = f.ownWrite = true; break;
    case 'D':
      // Derived only for the access modes 1 and 2; otherwise stored as is.
      if (mode == 1 || mode == 2) f.derived = f.ownWrite = true;
      f.scaled = true;
      break;
    case 'A': f.ownWrite = true; break;
    case 'B': f.derived = f.ownWrite = true; break;
    case '7':
      f.derived = isDerivedSingle(code);
      f.ownWrite = f.derived || isOwnWriteSingle(code);
      f.scaled = !isUnscaledSingle(code);
      break;
    default: return false;
  }
  return true;
}

bool isFamilyWithoutReals(char family) {
  return family == '4' || family == '6' || family == 'A' || family == 'B';
}

std::string_view internalName(const ParameterCall& call) {
  return {call.row->internal, kNameLength};
}

// Number of occurrences the named parameter access holds for NAME, 0 when
// neither dictionary knows it.
std::int32_t storedCount(std::string_view name) {
  const DictionaryRows rows = name[0] == 'S' ? sDictionaryFind(name) : uDictionaryFind(name);
  return rows.count;
}

double realAt(const unsigned char* table, std::int32_t k) { return get<double>(table, 8 * (k - 1)); }
void putRealAt(unsigned char* table, std::int32_t k, double v) { put<double>(table, 8 * (k - 1), v); }

void keepUnitFactor(double factor) {
  gUnitFactor.factor = factor;
  std::memcpy(gUnitFactor.tag, kValidTag, sizeof kValidTag);
}

// Reads SUTUMO for a call that scales. The factor is read on every such call:
// the standard in force may have changed since the last one.
std::int32_t readUnitFactor(ParameterCall& call, std::int32_t* status) {
  static constexpr char kName[] = "SUTUMO";
  const std::int32_t type = 8, one = 1;
  double factor = 0;
  std::int32_t count = 0, kind = 0, calleeStatus = 0;
  clearLastErrorNumber();
  const std::int32_t result =
      tcbrtu(&call.accessMode, kName, &type, &one, &factor, &count, &kind, &calleeStatus, 6);
  if (result != 0 || calleeStatus != 0) {
    if (calleeNumber(result, calleeStatus) != kGeneralValue)
      return reexamine(call, result, calleeStatus, status);
    if (count < 1) return failCall(call, status, 0, 8, "PB DANS APPEL A TCB",
                                   {errText("NOM", "SUTUMO")});
  }
  keepUnitFactor(factor);
  call.unitFactor = factor;
  return 0;
}

// Set-up step 6: occurrences 1..m of the internal name into the table.
std::int32_t directRead(ParameterCall& call, std::int32_t* stored, std::int32_t* status) {
  const std::int32_t type = call.row->type;
  std::int32_t count = 0, kind = 2, calleeStatus = 0;
  clearLastErrorNumber();
  const std::int32_t result = tcbrtu(&call.accessMode, call.row->internal, &type, &call.m,
                                     call.table, &count, &kind, &calleeStatus, kNameLength);
  *stored = -1;
  if (result != 0 || calleeStatus != 0) {
    if (calleeNumber(result, calleeStatus) != kGeneralValue)
      return reexamine(call, result, calleeStatus, status);
    // A general value: the call goes on with state 1.
    if (!call.writing) *call.state = 1;
  } else if (!call.writing) {
    *call.state = kind;
  }
  if (count > 0) {
    *stored = count;
    if (call.m > count) call.m = count;
  }
  return 0;
}

// Codes 237 and 271 are written with the graphic of each occurrence.
const char* graphicsOf(std::int32_t code) {
  if (code == 237) return "SPGPRF";
  if (code == 271) return "UGRAPH";
  return nullptr;
}

// The value refused by the checked write: the host message record gets the
// external name (or INTRN and the code), the value and the limits in
// interface units; the error context block the code, the occurrence and
// the limits.
std::int32_t refuseValue(ParameterCall& call, std::int32_t number, std::int32_t occurrence,
                         const unsigned char* low, const unsigned char* high,
                         std::int32_t* status) {
  const std::string_view external = externalName(call.code);
  char text[12] = {};
  if (external == "INTERN  ") {
    std::memcpy(text, "INTRN   ", 8);
    text[8] = static_cast<char>('0' + call.code / 100);
    text[9] = static_cast<char>('0' + call.code / 10 % 10);
    text[10] = static_cast<char>('0' + call.code % 10);
    hostmsg::setTexts({std::string_view(text, 11)});
  } else {
    hostmsg::setTexts({external});
  }
  const std::int32_t k = occurrence >= 1 && occurrence <= call.m ? occurrence : 1;
  ErrorContextBlock& block = errorContextBlock();
  block.code = call.code;
  block.occurrence = occurrence;
  if (number == kIntegerRefused) {
    const std::int32_t value = get<std::int32_t>(call.table, 4 * (k - 1));
    const std::int32_t lo = get<std::int32_t>(low, 0), hi = get<std::int32_t>(high, 0);
    hostmsg::setIntegers({value, lo, hi});
    hostmsg::setReals({});
    block.low = lo;
    block.high = hi;
    *status = kIntegerMessage;
  } else {
    double factor = 1;
    if (call.flags.scaled) factor = call.unitFactor;
    if (isAngleOccurrence(call, k)) factor = kRadiansToDegrees;
    const double value = realAt(call.table, k) * factor;
    const double lo = get<double>(low, 0) * factor, hi = get<double>(high, 0) * factor;
    hostmsg::setReals({value, lo, hi});
    hostmsg::setIntegers({});
    block.low = lo;
    block.high = hi;
    *status = kRealMessage;
  }
  call.endedWithHostMessage = true;
  return 1;
}

// Write step 5: occurrences 1..m written back with the checked write.
std::int32_t genericWrite(ParameterCall& call, std::int32_t* status) {
  const std::int32_t type = call.row->type;
  std::int32_t count = 0, calleeStatus = 0, first = 0;
  unsigned char low[8] = {}, high[8] = {};
  std::int32_t result = 0;
  if (const char* graphicsName = graphicsOf(call.code)) {
    std::int32_t graphics[kOccurrenceTableBytes] = {};
    const std::int32_t four = 4;
    std::int32_t kind = 0;
    clearLastErrorNumber();
    result = tcbrtu(&call.accessMode, graphicsName, &four, &call.m, graphics, &count, &kind,
                    &calleeStatus, kNameLength);
    if (result != 0 || calleeStatus != 0) return reexamine(call, result, calleeStatus, status);
    calleeStatus = 0;
    clearLastErrorNumber();
    result = tcbmtj(&call.accessMode, call.row->internal, &type, &call.m, call.table, graphics,
                    &count, &calleeStatus, kNameLength);
  } else {
    clearLastErrorNumber();
    result = tcbmgu(&call.accessMode, call.row->internal, &type, &call.m, call.table, &count,
                    low, high, &first, &calleeStatus, kNameLength);
    if (result != 0 || calleeStatus != 0) {
      const std::int32_t number = calleeNumber(result, calleeStatus);
      if (number == kRealRefused || number == kIntegerRefused)
        return refuseValue(call, number, first, low, high, status);
      if (number != kNotStored) errorContextBlock().occurrence = 0;
    }
  }
  return reexamine(call, result, calleeStatus, status);
}

std::int32_t engineBody(ParameterCall& call, const std::int32_t* code, const std::int32_t* count,
                        const std::int32_t* occurrences, void* out, std::int32_t* status) {
  *status = 0;
  // Set-up step 1: the code.
  call.code = *code;
  call.row = interfaceParameter(call.code);
  if (call.row == nullptr)
    return reportFailure(status, 4, "MAUVAIS CODE PARAMETRE", kFamily, 4,
                         {errInt("NMAX_CP", kParameterCodeMax), errInt("CODPAR", call.code)});

  // Step 2: the row and the list. An occurrence below 1 names nothing.
  call.count = *count;
  const std::int64_t listed = std::llabs(static_cast<std::int64_t>(*count));
  call.occurrences = occurrences;
  call.partial = false;
  std::int64_t highest = 0;
  for (std::int64_t i = 0; i < listed; ++i) {
    const std::int32_t k = occurrences[i];
    if (k < 1)
      return failCall(call, status, 0, 4, "NUMERO D'OCCURRENCE INCORRECT", {errInt("NUMOCC", k)});
    if (k != i + 1) call.partial = true;
    if (k > highest) highest = k;
  }

  // Step 3: the family's flags; scaling is for 64-bit reals only.
  if (!familyFlags(call.row->family, call.code, call.accessMode, call.flags)) {
    const char family[1] = {call.row->family};
    return failCall(call, status, 0, 5, "FAMILLE NON PROGRAMMEE",
                    {errText("IFAMPAR", std::string_view(family, 1))});
  }
  if (call.row->type == 8 && isFamilyWithoutReals(call.row->family))
    return failCall(call, status, 0, 5, "PB PROG. FACTEUR SUTUMO NON APPLIQUE");
  if (call.row->type != 8) call.flags.scaled = false;

  // Step 4: the width and the size of the occurrences named.
  call.width = occurrenceWidth(call.row->type);
  if (call.width == 0)
    return failCall(call, status, 0, 5, "TYPE DE PARAMETRE NON PROGRAMME",
                    {errInt("ITYPPAR", call.row->type)});
  const std::int64_t size = highest * call.width;
  if (size > kOccurrenceTableBytes) {
    const std::int32_t shown = size > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(size);
    return failCall(call, status, 0, 1, "TABLEAU LOCAL DES OCCURENCES TROP PETIT",
                    {errInt("IDIMOCT", shown), errInt("IDIMMAX", kOccurrenceTableBytes)});
  }
  call.listed = static_cast<std::int32_t>(listed);
  call.m = static_cast<std::int32_t>(highest);
  std::memset(call.table, 0, kOccurrenceTableBytes);

  // Step 5: the unit factor.
  if (call.flags.scaled && readUnitFactor(call, status) != 0) return 1;

  // Step 6: the direct read.
  std::int32_t stored = -1;
  if (!call.flags.derived && (!call.writing || call.flags.readBeforeWrite || call.partial)) {
    if (directRead(call, &stored, status) != 0) return 1;
  } else if (!call.flags.derived) {
    stored = storedCount(internalName(call));
    if (stored == 0) stored = -1;  // unknown here: the write itself refuses it
  }

  // A write names only stored occurrences: one beyond them would be lost.
  if (call.writing && stored >= 0) {
    for (std::int32_t i = 0; i < call.listed; ++i)
      if (occurrences[i] > stored)
        return failCall(call, status, 0, 4, "NUMERO D'OCCURRENCE INCORRECT",
                        {errInt("NUMOCC", occurrences[i]), errInt("NMAX_OC", stored)});
  }

  const FamilyRule rule = familyRule(call);
  const std::int32_t w = call.width;
  if (!call.writing) {
    if (rule != nullptr && rule(call, status) != 0) return 1;
    if (call.m > kOccurrenceTableBytes / w) call.m = kOccurrenceTableBytes / w;
    if (call.row->type == 8) {
      for (std::int32_t k = 1; k <= call.m; ++k) {
        if (isAngleOccurrence(call, k)) putRealAt(call.table, k, realAt(call.table, k) * kRadiansToDegrees);
        if (call.flags.scaled) putRealAt(call.table, k, realAt(call.table, k) * call.unitFactor);
      }
    }
    if (call.code == 232 && call.m >= 1) keepUnitFactor(realAt(call.table, 1));
    // The read-out: occurrences beyond m keep what the caller's buffer held.
    auto* values = static_cast<unsigned char*>(out);
    if (!call.partial) {
      if (call.m > 0) std::memcpy(values, call.table, static_cast<std::size_t>(call.m) * w);
    } else {
      for (std::int32_t i = 0; i < call.listed; ++i) {
        const std::int32_t k = occurrences[i];
        if (k > call.m) continue;
        const std::int64_t at = call.count >= 0 ? i : k - 1;
        std::memcpy(values + at * w, call.table + (k - 1) * w, static_cast<std::size_t>(w));
      }
    }
    return 0;
  }

  // Writing. Step 1: the caller's values into the table.
  const auto* values = static_cast<const unsigned char*>(call.given);
  bool named[kOccurrenceTableBytes + 1] = {};
  for (std::int32_t i = 0; i < call.listed; ++i) named[occurrences[i]] = true;
  if (!call.flags.mergesItself) {
    if (!call.partial) {
      if (call.listed > 0) std::memcpy(call.table, values, static_cast<std::size_t>(call.listed) * w);
    } else {
      for (std::int32_t i = 0; i < call.listed; ++i) {
        const std::int32_t k = occurrences[i];
        const std::int64_t from = call.count >= 0 ? i : k - 1;
        std::memcpy(call.table + (k - 1) * w, values + from * w, static_cast<std::size_t>(w));
      }
    }
  }
  if (call.row->type == 8) {
    // Step 2: lengths into stored units.
    if (call.flags.scaled) {
      if (!(call.unitFactor > kFactorFloor))
        return failCall(call, status, 0, 10, "SUTUMO QUASI NUL, DIVISION IMPOSSIBLE",
                        {errReal("SUTUMO", call.unitFactor)});
      for (std::int32_t k = 1; k <= call.m; ++k)
        if (named[k]) putRealAt(call.table, k, realAt(call.table, k) / call.unitFactor);
    }
    // Step 3: degrees into radians.
    for (std::int32_t k = 1; k <= call.m; ++k)
      if (named[k] && isAngleOccurrence(call, k))
        putRealAt(call.table, k, realAt(call.table, k) * kDegreesToRadians);
  }
  // Step 4: the family rule; step 5: the generic write.
  if (rule != nullptr && rule(call, status) != 0) return 1;
  if (!call.flags.ownWrite && genericWrite(call, status) != 0) return 1;
  if (call.code == 232 && call.m >= 1) keepUnitFactor(realAt(call.table, 1));
  return 0;
}

std::int32_t engine(bool writing, const std::int32_t* mode, const std::int32_t* code,
                    const std::int32_t* count, const std::int32_t* occurrences, const void* given,
                    void* out, std::int32_t* state, std::int32_t* status) {
  ParameterCall& call = gCall;
  call = ParameterCall{};
  call.writing = writing;
  call.accessMode = *mode;
  call.table = gTable;
  call.given = given;
  call.state = state;
  if (engineBody(call, code, count, occurrences, out, status) == 0) return 0;
  // A failure always leaves a status for the callers that judge by it.
  if (*status == 0) *status = 8;
  if (!call.endedWithHostMessage) {
    // Every other failure becomes a host message through the translator.
    std::int32_t message = 0, level = 0;
    gyuerr(status, &message, &level);
    *status = message;
  }
  return 1;
}

}  // namespace

UnitFactorCache& unitFactorCache() { return gUnitFactor; }
bool unitFactorValid() { return std::memcmp(gUnitFactor.tag, kValidTag, sizeof kValidTag) == 0; }

ParameterCall& currentCall() { return gCall; }

bool isAngleOccurrence(const ParameterCall& call, std::int32_t k) {
  if (call.row == nullptr) return false;
  if (call.row->family == '2' || call.row->family == '3' || call.code == 108) return true;
  if (call.code == 292) return k == 3 || k == 4;
  if (call.code == 293) return k == 5 || k == 6;
  return false;
}

std::int32_t failCall(const ParameterCall& call, std::int32_t* status, std::int32_t statusCode,
                      std::int32_t reason, std::string_view message,
                      std::initializer_list<ErrorValue> values) {
  reportFailure(status, statusCode != 0 ? statusCode : reason, message, kFamily, reason, values);
  if (call.row != nullptr) {
    const std::int32_t textKind = 14, one = 1;
    static constexpr char kLabel[] = "NOMPAR";
    ierecv(status, errorContext(), kLabel, &textKind, &one, call.row->internal, sizeof kLabel - 1,
           kNameLength);
  }
  return 1;
}

std::int32_t calleeNumber(std::int32_t result, std::int32_t calleeStatus) {
  if (calleeStatus != 0) return calleeStatus;
  if (result == 0) return 0;
  return lastErrorNumber();
}

std::int32_t reexamine(const ParameterCall& call, std::int32_t result, std::int32_t calleeStatus,
                       std::int32_t* status) {
  if (result == 0 && calleeStatus == 0) return 0;
  const std::int32_t number = calleeNumber(result, calleeStatus);
  if (number == kNotStored) {
    *status = 0;
    return 0;
  }
  return failCall(call, status, number, 8, "PB DANS APPEL A TCB", {errInt("IER", number)});
}

std::int32_t endWithHostMessage(ParameterCall& call, std::int32_t number, std::int32_t* status) {
  hostmsg::setTexts({std::string_view()});
  *status = number;
  call.endedWithHostMessage = true;
  return 1;
}

}  // namespace kor::userprog

using kor::userprog::engine;

extern "C" {

KOR_API std::int32_t gyblpu(const void* /*reserved*/, const std::int32_t* mode, const std::int32_t* code,
                    const std::int32_t* count, const std::int32_t* occurrences, void* values,
                    std::int32_t* state, std::int32_t* status) KOR_ENTRY {
  return engine(false, mode, code, count, occurrences, nullptr, values, state, status);
} KOR_ENTRY_END

KOR_API std::int32_t gybepu(const void* /*reserved*/, const std::int32_t* mode, const std::int32_t* code,
                    const std::int32_t* count, const std::int32_t* occurrences,
                    const void* values, std::int32_t* status) KOR_ENTRY {
  return engine(true, mode, code, count, occurrences, values, nullptr, nullptr, status);
} KOR_ENTRY_END

}  // extern "C"
