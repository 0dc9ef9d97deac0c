// Parameter lookup by name: gybcpr searches the external names, gybcpt the
// internal names first and then the external names, both in code order, the
// first match winning.
#include "userprog/parameter_lookup.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "common/entry.h"
#include "userprog/parameter_dictionary.h"
#include "userprog/userprog.h"

namespace kor::userprog {
namespace {

using Name = std::array<char, kExternalNameLength>;

// Copies at most kExternalNameLength characters and leaves blanks in the rest, so "AB" and "AB  "
// give the same key. Characters beyond that length take no part in the search.
Name padded(std::string_view text) {
  Name n;
  n.fill(' ');
  std::memcpy(n.data(), text.data(), std::min(text.size(), n.size()));
  return n;
}

// Equality covers the length as well, so a candidate has to come in at full key width, blanks
// included, to match.
bool matches(const Name& wanted, std::string_view candidate) {
  return std::string_view(wanted.data(), wanted.size()) == candidate;
}

// The internal pass goes through all codes before the external one starts, so an internal match at
// code 300 beats an external match at code 5. Codes begin at 1, which leaves 0 free to mean not
// found.
std::int32_t findCode(const Name& wanted, bool internalFirst) {
  if (internalFirst) {
    for (std::int32_t code = 1; code <= kParameterCodeMax; ++code) {
      const Name internal = padded(std::string_view(interfaceParameter(code)->internal, kNameLength));
      if (matches(wanted, std::string_view(internal.data(), internal.size()))) return code;
    }
  }
  for (std::int32_t code = 1; code <= kParameterCodeMax; ++code)
    if (matches(wanted, externalName(code))) return code;
  return 0;
}

// Only an unknown name returns 1. A list cut to the capacity still returns 0, so a caller has to
// look at status to notice the cut.
std::int32_t lookupEntry(const char* name, const std::int32_t* capacity, std::int32_t* code,
                         std::int32_t* type, std::int32_t* count, std::int32_t* occurrences,
                         std::int32_t* status, std::size_t nameLength, bool internalFirst) {
  const LookupResult r = lookupParameter(std::string_view(name, nameLength), *capacity, internalFirst);
  *code = r.code;
  *type = r.type;
  *count = r.count;
  *status = r.status;
  // The caller's list holds its capacity, never more than the lookup's 25.
  std::copy_n(r.occurrences, std::min(r.count, kOccurrenceListMax), occurrences);
  return r.status == 2 ? 1 : 0;
}

}  // namespace

LookupResult lookupParameter(std::string_view name, std::int32_t capacity, bool internalFirst) {
  LookupResult r;
  r.code = findCode(padded(name), internalFirst);
  if (r.code == 0) {
    r.status = 2;
    return r;
  }
  const InterfaceParameterRow* row = interfaceParameter(r.code);
  r.type = row->type;
  // A negative capacity counts as 0. With 5 occurrences numbered from 1 and a capacity of 3, the
  // result is count 3, occurrences 1, 2, 3 and status 1.
  const std::int32_t limit = std::clamp(capacity, 0, kOccurrenceListMax);
  std::int32_t full = row->count;
  // A row count of 0 means that the occurrence numbers come from the explicit list of
  // fixedOccurrences; otherwise they simply run from 1 to the row count.
  if (full == 0) {
    const auto fixed = fixedOccurrences(r.code);
    full = static_cast<std::int32_t>(fixed.size());
    std::copy_n(fixed.begin(), std::min(full, limit), r.occurrences);
  } else {
    for (std::int32_t k = 1; k <= std::min(full, limit); ++k) r.occurrences[k - 1] = k;
  }
  r.count = std::min(full, limit);
  // Compared with the uncut number, because count has already been limited and no longer shows
  // that entries were left out.
  if (full > limit) r.status = 1;
  return r;
}

}  // namespace kor::userprog

extern "C" {

KOR_API std::int32_t gybcpr(const char* name, const std::int32_t* capacity, std::int32_t* code,
                            std::int32_t* type, std::int32_t* count, std::int32_t* occurrences,
                            std::int32_t* status, std::size_t nameLength) KOR_ENTRY {
  return kor::userprog::lookupEntry(name, capacity, code, type, count, occurrences, status, nameLength,
                                    false);
} KOR_ENTRY_END

KOR_API std::int32_t gybcpt(const char* name, const std::int32_t* capacity, std::int32_t* code,
                            std::int32_t* type, std::int32_t* count, std::int32_t* occurrences,
                            std::int32_t* status, std::size_t nameLength) KOR_ENTRY {
  return kor::userprog::lookupEntry(name, capacity, code, type, count, occurrences, status, nameLength,
                                    true);
} KOR_ENTRY_END

}  // extern "C"
