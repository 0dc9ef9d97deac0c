// Single fields of one text-line element written through the named access.
#include <cstdint>

#include "element/create/failure_chain.h"
#include "element/create/label_table.h"
#include "paramaccess/paramaccess.h"

namespace kor::element {
namespace {

constexpr std::int32_t kInteger = 4;
constexpr std::size_t kNameLength = 6;

}  // namespace

// True on success. E is the record number, passed as the single index; writeKind and
// writeReference differ only in the field name they give.
bool writeIndexed(const std::int32_t* element, const char* name, std::int32_t e,
                  std::int32_t value, std::int32_t* status) {
  const std::int32_t one = 1;
  return !calleeFailed(tcbmue(element, name, &kInteger, &one, &e, &value, status, kNameLength),
                       status);
}

bool readLink(const std::int32_t* element, std::int32_t n, ElementLink* out, std::int32_t* status) {
  // The link arrives in the shared elementLink() record and is copied out only after success, so a
  // failed read leaves OUT as it was.
  if (calleeFailed(tcbrli(element, &n, &elementLink(), status), status)) return false;
  *out = elementLink();
  return true;
}

bool writeLink(const std::int32_t* element, std::int32_t n, const ElementLink& link,
               std::int32_t* status) {
  // Replaces whatever the shared record held, including the result of an earlier readLink, so keep
  // that in a copy of your own.
  elementLink() = link;
  return !calleeFailed(tcbmli(element, &n, &elementLink(), status), status);
}

bool writeKind(const std::int32_t* element, std::int32_t e, std::int32_t kind,
               std::int32_t* status) {
  return writeIndexed(element, "LTYELM", e, kind, status);
}

bool writeMember(const std::int32_t* element, std::int32_t k, std::int32_t g,
                 std::int32_t member, std::int32_t* status) {
  const std::int32_t two = 2;
  // Member position first, then the group: k = 2, g = 7 sets the second entry of element 7. LNBGRP
  // is not adjusted here.
  const std::int32_t at[2] = {k, g};
  return !calleeFailed(
      tcbmue(element, "LREELM", &kInteger, &two, at, &member, status, kNameLength), status);
}

bool writeReference(const std::int32_t* element, std::int32_t e, std::int32_t reference,
                    std::int32_t* status) {
  return writeIndexed(element, "LNOREX", e, reference, status);
}

}  // namespace kor::element
