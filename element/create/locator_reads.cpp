// The reads that the locators of groups, lines and sub-texts share: single
// fields of one text-line element, and the whole table in packed form.
#include <cstdint>

#include "element/create/annotation_work_record.h"
#include "element/create/failure_chain.h"
#include "element/create/label_locators.h"
#include "host/syrend.h"
#include "paramaccess/paramaccess.h"

namespace kor::element::locate {
namespace {

constexpr std::int32_t kInteger = 4;
constexpr std::size_t kNameLength = 6;

}  // namespace

bool readIndexed(const std::int32_t* element, const char* name, std::int32_t e,
                 std::int32_t* value, std::int32_t* status) {
  const std::int32_t one = 1;
  return !calleeFailed(tcbrue(element, name, &kInteger, &one, &e, value, status, kNameLength),
                       status);
}

bool readKind(const std::int32_t* element, std::int32_t e, std::int32_t* kind,
              std::int32_t* status) {
  return readIndexed(element, "LTYELM", e, kind, status);
}

bool readFrame(const std::int32_t* element, std::int32_t e, std::int32_t* value,
               std::int32_t* status) {
  return readIndexed(element, "LNOCAD", e, value, status);
}

bool readMember(const std::int32_t* element, std::int32_t k, std::int32_t g,
                std::int32_t* member, std::int32_t* status) {
  const std::int32_t two = 2;
  const std::int32_t at[2] = {k, g};
  return !calleeFailed(tcbrue(element, "LREELM", &kInteger, &two, at, member, status, kNameLength),
                       status);
}

bool readField(const std::int32_t* element, const char* name, std::int32_t* value,
               std::int32_t* status) {
  const std::int32_t one = 1;
  std::int32_t delivered = 0;
  return !calleeFailed(
      tcbrte(element, name, &kInteger, &one, value, &delivered, status, kNameLength), status);
}

bool readArray(const std::int32_t* element, const char* name, std::int32_t n, std::int32_t* into,
               std::int32_t* status) {
  std::int32_t delivered = 0;
  return !calleeFailed(tcbrte(element, name, &kInteger, &n, into, &delivered, status, kNameLength),
                       status) &&
         delivered == n;
}

bool PackedLabel::membersOf(std::int32_t e, const std::int32_t*& first,
                            std::int32_t& count) const {
  if (!holds(e)) return false;
  std::int64_t offset = 0;
  for (std::int32_t k = 0; k < e - 1; ++k) offset += counts[k];
  count = counts[e - 1];
  if (count < 0 || offset + count > listed) return false;
  first = lists + offset;
  return true;
}

std::int32_t readPackedLabel(const std::int32_t* element, std::int32_t rows,
                             std::int32_t members, std::int32_t* at, PackedLabel& label,
                             std::int32_t* status) {
  label = PackedLabel{at, at + (rows > 0 ? rows : 0), at + 2 * (rows > 0 ? rows : 0), 0, 0};
  if (rows <= 0) return 0;
  std::int32_t delivered = 0;
  if (calleeFailed(tcbrte(element, "LTYELM", &kInteger, &rows, at, &delivered, status,
                          kNameLength),
                   status) ||
      delivered != rows)
    return 1;
  std::int32_t counted = 0;
  std::int32_t* counts = at + rows;
  if (calleeFailed(tcbve1(element, "LNBGRP", &counted, counts, status, kNameLength), status) ||
      counted != rows)
    return 1;
  // The packed lists are as long as the member counts say, which is what
  // tcbupx answered as MEMBERS.
  std::int32_t listed = 0;
  if (members > 0 &&
      (calleeFailed(tcbrte(element, "LREELM", &kInteger, &members, at + 2 * rows, &listed,
                           status, kNameLength),
                    status) ||
       listed > members || listed < 0))
    return 1;
  label.rows = rows;
  label.listed = listed;
  return 0;
}

void giveBackKindSearchArea() {
  AnnotationWorkRecord& record = annotationWorkRecord();
  const auto handle = static_cast<std::int32_t>(record.secondWorkArea[0]);
  if (handle != 0) detes(&handle);
  record.secondWorkArea[0] = 0;
  record.secondWorkArea[1] = 0;
  record.kindSearchLoaded = 0;
}

}  // namespace kor::element::locate
