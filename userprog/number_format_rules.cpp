// Number formats: pairs of four-character fields, each the text of a
// positive integer or, for the second field of a pair, one "*". A pair is
// stored as two parameters (the first and the second field); a one-field
// code reads as an ordinary parameter, a two-field code reads both. Writing
// either normalises both fields and refuses a first field greater than the
// second.
#include "userprog/family_rules.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "userprog/companion_access.h"
#include "userprog/userprog.h"

namespace kor::userprog {
namespace {

constexpr std::int32_t kField = 4;
constexpr std::int32_t kNotNormalised = 5867;
constexpr std::int32_t kRefused = 5868;

struct FormatPair {
  std::int32_t first, second;  // the codes of the two fields
  std::int32_t both;           // the two-field code
};
constexpr FormatPair kPairs[] = {{154, 155, 360}, {156, 157, 361}, {197, 198, 359}};

// The pair of CODE; WHICH 1 or 2 for a one-field code, 0 for the two-field one.
const FormatPair* pairOf(std::int32_t code, std::int32_t* which) {
  for (const FormatPair& p : kPairs) {
    *which = code == p.first ? 1 : code == p.second ? 2 : 0;
    if (*which != 0 || code == p.both) return &p;
  }
  return nullptr;
}

const char* nameOf(std::int32_t code) { return interfaceParameter(code)->internal; }

std::int32_t normalise(ParameterCall& call, const char* field, bool second, char* out, std::int32_t* status) {
  const std::int32_t flags = second ? 0 : 1;
  std::int32_t own = 0;
  if (gybkey(field, &flags, out, &own, kField, kField) == 0) return 0;
  return failWithHostMessage(call, status, kNotNormalised, 9, "ERREUR GYBKEY",
                             {errSizedText("C4ERR", std::string_view(field, kField))});
}

std::int32_t fieldValue(const char* field) { return std::atoi(std::string(field, kField).c_str()); }

}  // namespace

std::int32_t numberFormatRule(ParameterCall& call, std::int32_t* status) {
  std::int32_t which = 0;
  const FormatPair* pair = pairOf(call.code, &which);
  if (pair == nullptr)
    return failCall(call, status, 0, 5, "FORMAT  NON PROGRAMME ", {errInt("CODPAR", call.code)});
  if ((!call.writing && which != 0) || nothingGiven(call)) return 0;

  // Both fields as stored; a two-field read ends here.
  char fields[2 * kField];
  std::memset(fields, ' ', sizeof fields);
  std::int32_t count = 0;
  if (readStored(call, nameOf(pair->first), 14, 1, fields, &count, status, call.writing ? nullptr : call.state) != 0)
    return 1;
  if (readStored(call, nameOf(pair->second), 14, 1, fields + kField, &count, status) != 0) return 1;
  if (!call.writing) {
    std::memcpy(call.table, fields, sizeof fields);
    return 0;
  }
  // The caller's fields over the stored ones.
  if (which != 0) {
    std::memcpy(fields + (which - 1) * kField, call.table, kField);
  } else {
    for (std::int32_t k = 1; k <= 2; ++k)
      if (isListed(call, k)) std::memcpy(fields + (k - 1) * kField, call.table + (k - 1) * kField, kField);
  }

  char first[kField], second[kField];
  if (normalise(call, fields, false, first, status) != 0) return 1;
  if (normalise(call, fields + kField, true, second, status) != 0) return 1;
  if (std::memcmp(second, "   *", kField) != 0) {
    const std::int32_t a = fieldValue(first), b = fieldValue(second);
    if (a > b) {
      failCall(call, status, 0, 5, "FORMAT INVALID INPUT ", {errInt("I4PREM", a), errInt("I4BIS", b)});
      return failWithHostMessage(call, status, kRefused, 9, "ERREUR TEST NUMERIQUE DU FORMAT",
                                 {errInt("I4PREM", a), errInt("I4BIS", b)});
    }
  }
  if (writeStored(call, nameOf(pair->first), 14, 1, first, status) != 0) return 1;
  return writeStored(call, nameOf(pair->second), 14, 1, second, status);
}

}  // namespace kor::userprog
