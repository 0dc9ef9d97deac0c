// Runs this test program again in a fresh process with the environment
// switch defined (to `value`) or not (null), running only the tests of
// `filter`, with KOR_SWITCH_EXPECTED set to `expected` for them to check.
// Answers the child's exit code, -1 when it could not be run.
#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace kortest {

inline constexpr const char* kSwitchName = "DIVADEZ_ANNOTATION_UNCTRL_FIX22";

inline int runChild(const char* value, int expected, const char* filter) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e)
    if (std::strncmp(*e, kSwitchName, std::strlen(kSwitchName)) != 0) env.emplace_back(*e);
  if (value != nullptr) env.push_back(std::string(kSwitchName) + "=" + value);
  env.push_back("KOR_SWITCH_EXPECTED=" + std::to_string(expected));
  std::vector<char*> envp;
  for (auto& s : env) envp.push_back(s.data());
  envp.push_back(nullptr);
  std::string self = "/proc/self/exe";
  std::string only = std::string("--gtest_filter=") + filter;
  char* argv[] = {self.data(), only.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace kortest
