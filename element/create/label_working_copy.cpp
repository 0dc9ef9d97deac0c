// Building the working copy of a text-line table and writing it back.
#include "element/create/label_working_copy.h"

#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "element/create/label_locators.h"
#include "element/create/label_kinds.h"
#include "paramaccess/field_dictionary.h"
#include "paramaccess/paramaccess.h"

namespace kor::element {
namespace {

constexpr std::int32_t kInteger = 4;
constexpr std::size_t kNameLength = 6;

}  // namespace

WorkingCopy::Outcome WorkingCopy::build(const std::int32_t* element, std::int32_t* status) {
  *status = 0;
  rows_ = listed_ = 0;
  std::int32_t rows = 0;
  if (calleeFailed(tcgjll(element, &rows, status), status)) return Outcome::kReadFailed;
  if (rows < 0 || rows > kor::kTextLineValuesMax) return Outcome::kMalformed;
  if (!table_.reserve(4 * rows)) return Outcome::kNoArea;
  std::int32_t* t = table_.as<std::int32_t>();
  kinds_ = t;
  references_ = t + rows;
  counts_ = t + 2 * rows;
  firsts_ = t + 3 * rows;
  if (rows == 0) return Outcome::kMalformed;
  if (!locate::readArray(element, "LTYELM", rows, kinds_, status) ||
      !locate::readArray(element, "LNOREX", rows, references_, status))
    return Outcome::kReadFailed;
  std::int32_t counted = 0;
  if (calleeFailed(tcbve1(element, "LNBGRP", &counted, counts_, status, kNameLength), status))
    return Outcome::kReadFailed;
  if (counted != rows) return Outcome::kMalformed;
  // Each group takes its member count of entries, a leaf one (its item).
  std::int64_t total = 0;
  for (std::int32_t j = 0; j < rows; ++j) {
    const bool group = label::isGroupKind(kinds_[j]);
    if (!label::isKind(kinds_[j]) || counts_[j] < 0 || (!group && counts_[j] != 1))
      return Outcome::kMalformed;
    if (!group) counts_[j] = 0;
    firsts_[j] = static_cast<std::int32_t>(total + 1);
    total += group ? counts_[j] : 1;
    if (references_[j] < 0 || references_[j] > rows) return Outcome::kMalformed;
  }
  if (total > kor::kTextLineValuesMax) return Outcome::kMalformed;
  const auto m = static_cast<std::int32_t>(total);
  if (!list_.reserve(m > 0 ? m : 1)) return Outcome::kNoArea;
  members_ = list_.as<std::int32_t>();
  if (m > 0 && !locate::readArray(element, "LREELM", m, members_, status))
    return Outcome::kReadFailed;
  for (std::int32_t j = 0; j < rows; ++j)
    for (std::int32_t k = 0; k < counts_[j]; ++k) {
      const std::int32_t v = members_[firsts_[j] - 1 + k];
      if (v < 0 || v > rows) return Outcome::kMalformed;
    }
  rows_ = rows;
  listed_ = m;
  return Outcome::kBuilt;
}

bool WorkingCopy::writeBack(const std::int32_t* element, std::int32_t* status) const {
  std::int32_t written = 0;
  if (calleeFailed(tcbmte(element, "LNOREX", &kInteger, &rows_, references_, &written, status,
                          kNameLength),
                   status))
    return false;
  return listed_ == 0 || !calleeFailed(tcbmte(element, "LREELM", &kInteger, &listed_, members_,
                                              &written, status, kNameLength),
                                       status);
}

}  // namespace kor::element
