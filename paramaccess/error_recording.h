// Error reports that reach the error recording only: the message area keeps
// what it held. Used where a failure is recorded without a message, or with
// a text that is recorded but not shown.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "common/common.h"
#include "common/failure_report.h"

namespace kor {

inline std::int32_t recordFailure(const std::int32_t* status, std::int32_t number,
                                  std::string_view text = {},
                                  std::initializer_list<ErrorValue> values = {}) {
  const std::int32_t family = kFamilyBlockStore;
  recordErrorNumber(status, family, number);
  const std::int32_t textKind = 14;
  const std::int32_t one = 1;
  if (!text.empty()) {
    static constexpr char kVal01[] = " VAL01";
    ierecv(status, errorContext(), kVal01, &textKind, &one, text.data(), sizeof kVal01 - 1,
           text.size());
  }
  for (const ErrorValue& v : values)
    ierecv(status, errorContext(), v.label.data(), &v.kind, &one, v.value, v.label.size(),
           v.length);
  return 1;
}

}  // namespace kor
