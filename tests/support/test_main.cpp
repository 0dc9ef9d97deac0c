// Test main: every test also fails when it ends with a host error logged, a
// broken guard word in `data` or a work area still held (see run_checks.h).
#include <gtest/gtest.h>

#include "tests/support/run_checks.h"

namespace {

class RunChecks : public ::testing::EmptyTestEventListener {
 public:
  // Listeners are told of a test's end in reverse order of registration, so
  // this one, appended last, runs while the test is still current and
  // before the result is printed.
  void OnTestEnd(const ::testing::TestInfo&) override {
    const std::string found = kor::test::endOfRunFindings();
    if (!found.empty()) ADD_FAILURE() << "the test left the host unsound:\n" << found;
    // Tests run one per process under ctest; when several share a process,
    // the next one starts from a fresh host all the same.
    host::fixture::reset();
  }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new RunChecks);
  return RUN_ALL_TESTS();
}
