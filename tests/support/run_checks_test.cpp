// The test main's end-of-test checks: a test that writes one word past a
// work area, breaks the guard of a live item, logs a host error or keeps a
// work area fails even though none of its own expectations fails. The
// deliberately unsound tests are disabled and run here in a child process
// of this same test binary.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include "host/fixture.h"
#include "host/syrcom.h"
#include "host/syrend.h"

namespace {

namespace fx = host::fixture;

// Takes an area of `words` 64-bit words of `data`; answers its first word.
std::uint64_t* takeWords(std::int32_t words, std::int32_t* handle) {
  const std::int32_t kind = 3;
  std::int64_t index = 0;
  EXPECT_EQ(altes(syrcom::data, &kind, &words, &index, handle), 0);
  return &syrcom::data[index - 1];
}

// ---- Deliberately unsound tests, run only by the cases below -------------
TEST(UnsoundOnPurpose, DISABLED_OneWordPastAGivenBackArea) {
  std::int32_t handle = 0;
  std::uint64_t* area = takeWords(4, &handle);
  area[4] = 1;  // one word past the end
  detes(&handle);
}

TEST(UnsoundOnPurpose, DISABLED_OneWordPastAHeldItem) {
  const std::int32_t e = fx::createElement(98, 1);
  const std::uint64_t words[3] = {1, 2, 3};
  fx::putItemWords(e, 162, words);
  syrcom::data[fx::itemBase(e, 162) + 3] = 0;  // the word after the item
}

TEST(UnsoundOnPurpose, DISABLED_AreaKept) {
  std::int32_t handle = 0;
  takeWords(2, &handle);
}

TEST(UnsoundOnPurpose, DISABLED_HostErrorLogged) {
  const std::int32_t handle = 12345;
  detes(&handle);
}

TEST(UnsoundOnPurpose, DISABLED_Sound) {
  std::int32_t handle = 0;
  std::uint64_t* area = takeWords(4, &handle);
  area[3] = 1;  // the last word of the area
  detes(&handle);
}

struct Outcome {
  int exitCode;
  std::string output;
};

Outcome runDisabled(const std::string& name) {
  // This test binary, by its own path (the shell that runs it is another).
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string command = "'" + self + "' --gtest_also_run_disabled_tests --gtest_filter=" +
                              std::string("UnsoundOnPurpose.DISABLED_") + name + " 2>&1";
  Outcome out{-1, {}};
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  std::array<char, 512> buf{};
  while (fgets(buf.data(), buf.size(), pipe) != nullptr) out.output += buf.data();
  const int status = pclose(pipe);
  out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

struct Case {
  const char* test;
  bool fails;
  const char* finding;  // a piece of the failure message
};

TEST(RunChecks, FailTheTestThatLeftTheHostUnsound) {
  const Case cases[] = {
      {"OneWordPastAGivenBackArea", true, "guard word overwritten"},
      {"OneWordPastAHeldItem", true, "guard word broken after the chunk"},
      {"AreaKept", true, "1 work area(s) still held"},
      {"HostErrorLogged", true, "detes: handle 12345 is not held"},
      {"Sound", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.test);
    const Outcome out = runDisabled(c.test);
    EXPECT_EQ(out.exitCode, c.fails ? 1 : 0) << out.output;
    EXPECT_NE(out.output.find(c.fails ? "[  FAILED  ]" : "[       OK ]"), std::string::npos)
        << out.output;
    EXPECT_NE(out.output.find(c.finding), std::string::npos) << out.output;
  }
}

}  // namespace
