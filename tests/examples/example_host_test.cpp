#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

namespace {

struct ExampleRun {
  std::string output;
  int exitStatus = -1;
};

ExampleRun runExample() {
  ExampleRun run;
  FILE* pipe = popen(KOR_EXAMPLE_BINARY, "r");
  if (pipe == nullptr) return run;
  std::array<char, 512> buf{};
  std::size_t n = 0;
  while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0) run.output.append(buf.data(), n);
  run.exitStatus = pclose(pipe);
  return run;
}

TEST(ExampleHost, ReportsTranslatesAndPrintsTheHostMessage) {
  const ExampleRun run = runExample();
  ASSERT_EQ(run.exitStatus, 0) << run.output;
  EXPECT_EQ(run.output,
            "status 3\n"
            "message: ETAT COURANT INEXISTANT\n"
            "host message 5792, level 2, 5 lines\n"
            "  1: ERROR IN TEXT OR DIMENSION SOFTWARE.\n"
            "  2: THIS ERROR MAY HAVE BEEN CAUSED BY IMPOSSIBLE GEOMETRICAL CONDITIONS\n"
            "  3: OR BY MODEL ACCESS FAILURE.\n"
            "  4: PLEASE CONTACT YOUR LOCAL SUPPORT.\n"
            "  5: \n"
            "after success: host message 0, level 0\n");
}

}  // namespace
