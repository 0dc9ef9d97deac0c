// A current set with its current-state element under the standard "ISO",
// and short calls of the parameter engine and of the named parameter access
// that the engine tests compare with.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "blockstore/override_block.h"
#include "common/bytes.h"
#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "context/standards_table.h"
#include "host/syrcom.h"
#include "paramaccess/paramaccess.h"
#include "tests/current_set.h"
#include "tests/leak_checked_test.h"
#include "tests/paramaccess/current_state_fixture.h"
#include "userprog/userprog.h"

namespace kor::test {

class EngineTest : public LeakCheckedTest {
 protected:
  void SetUp() override {
    kortest::loadStandards();
    newCurrentSet();
    makeStandardCurrent("ISO");
  }

  // The standard parameters NAMES made element parameters of every loaded
  // standard, so that the named access stores them in the current set.
  static void makeElementParameters(std::initializer_list<const char*> names) {
    for (int k = 1; k <= kor::ctx::standardCount(); ++k) {
      unsigned char* record = kor::ctx::standardRecord(k);
      for (const char* name : names)
        for (int occ = 1; occ <= 22; ++occ)
          if (const int at = kor::ovr::flagOffset(name, occ); at >= 0) record[at] = 255;
    }
  }

  static void makeStandardCurrent(const std::string& name) {
    const std::string padded = kor::padded(name, 16);
    std::int32_t status = 0;
    ASSERT_EQ(tcbcus(padded.data(), &status, 16), 0);
    ASSERT_EQ(status, 0);
  }

  // The engine, values packed (count n) or by occurrence number (count -n).
  static std::int32_t read(std::int32_t code, std::int32_t count, std::vector<std::int32_t> list,
                           void* values, std::int32_t* state, std::int32_t* status,
                           std::int32_t mode = 1) {
    return gyblpu(nullptr, &mode, &code, &count, list.data(), values, state, status);
  }
  static std::int32_t write(std::int32_t code, std::int32_t count, std::vector<std::int32_t> list,
                            const void* values, std::int32_t* status, std::int32_t mode = 1) {
    return gybepu(nullptr, &mode, &code, &count, list.data(), values, status);
  }
  static double readReal(std::int32_t code) {
    double v = -12345;
    std::int32_t state = 0, status = 0;
    EXPECT_EQ(read(code, 1, {1}, &v, &state, &status), 0) << code;
    return v;
  }
  static std::int32_t writeReal(std::int32_t code, double v, std::int32_t* status) {
    return write(code, 1, {1}, &v, status);
  }

  // Stored values through the named parameter access (mode 1).
  template <class T>
  static std::vector<T> stored(const std::string& name, std::int32_t type, std::int32_t n) {
    std::vector<T> out(static_cast<std::size_t>(n));
    const std::int32_t mode = 1;
    std::int32_t count = 0, kind = 0, status = 0;
    EXPECT_EQ(tcbrtu(&mode, name.c_str(), &type, &n, out.data(), &count, &kind, &status, 6), 0)
        << name;
    return out;
  }
  template <class T>
  static void store(const std::string& name, std::int32_t type, std::vector<T> values) {
    const std::int32_t mode = 1, n = static_cast<std::int32_t>(values.size());
    std::int32_t count = 0, status = 0;
    ASSERT_EQ(tcbmtu(&mode, name.c_str(), &type, &n, values.data(), &count, &status, 6), 0)
        << name;
  }
  // SUTUMO written without the value checks (any factor, even 0).
  static void storeUnitFactor(double v) {
    const std::int32_t mode = 1, type = 8, one = 1;
    std::int32_t status = 0;
    ASSERT_EQ(tcbmuv(&mode, "SUTUMO", &type, &one, &one, &v, &status, 6), 0);
  }

  static std::string message() { return kortest::messageText(); }

  // Host message record fields.
  static std::int32_t recordInt(std::ptrdiff_t at) { return get<std::int32_t>(syrcom::gmacer, at); }
  static double recordReal(std::ptrdiff_t at) { return get<double>(syrcom::gmacer, at); }
  static std::string recordText(int i) {
    return std::string(reinterpret_cast<const char*>(syrcom::gmacer) + 192 + 80 * i, 80);
  }
};

}  // namespace kor::test
