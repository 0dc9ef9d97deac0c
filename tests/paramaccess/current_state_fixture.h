// A model with the standards of the default project loaded and, on demand,
// a current-state element built straight from the initial record and a
// standard record of the table.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "blockstore/blockstore.h"
#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "context/context.h"
#include "host/fixture.h"
#include "host/stannor.h"
#include "paramaccess/paramaccess.h"
#include "tests/current_set.h"
#include "context/parameter_set.h"
#include "context/standards_table.h"
#include "paramaccess/standard_making_current.h"
#include "formats/block_model.h"

namespace kortest {

inline void loadStandards() {
  std::int32_t status = 0;
  const std::int32_t one = 1, zero = 0;
  ASSERT_EQ(tctprj(&one, &zero, &status), 0);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(kor::ctx::standardCount(), 4);
}

using kor::test::makeCurrentSet;

inline std::vector<unsigned char> standardCopy(int k) {
  const unsigned char* r = kor::ctx::standardRecord(k);
  return std::vector<unsigned char>(r, r + kor::kStandardRecordBytes);
}

// A current-state element of SET (0: in no set) with the initial record and
// standard K's record.
inline std::int32_t makeCurrentStateElement(std::int32_t set, int k = 1) {
  const std::int32_t element = host::fixture::createElement(202, 2, set);
  host::fixture::putItem(element, 168, kor::initialCurrentStateRecord(),
                         kor::kCurrentStateRecordBytes);
  std::vector<unsigned char> standard = standardCopy(k);
  host::fixture::putItem(element, 169, standard.data(), standard.size());
  return element;
}

inline std::vector<unsigned char> itemBytes(std::int32_t element, std::int32_t code) {
  const std::vector<std::byte> raw = host::fixture::item(element, code);
  std::vector<unsigned char> out(raw.size());
  std::memcpy(out.data(), raw.data(), raw.size());
  return out;
}

inline std::string messageText() {
  return std::string(kor::trimmed(kor::messageArea(), kor::kMessageLength));
}

inline std::int32_t keptNumber() {
  const std::int32_t read = 1, on = 1;
  std::int32_t number = -7;
  tcbcom(&read, &on, &number);
  return number;
}

}  // namespace kortest
