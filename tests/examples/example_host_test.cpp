// The example host program run as a host runs it: its summary lines are
// compared whole, its block listings by the lines that show what was built.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct ExampleRun {
  std::string output;
  int exitStatus = -1;
};

ExampleRun runExample(const std::string& arguments = "") {
  ExampleRun run;
  const std::string command = std::string(KOR_EXAMPLE_BINARY) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 512> buf{};
  std::size_t n = 0;
  while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0) run.output.append(buf.data(), n);
  run.exitStatus = pclose(pipe);
  return run;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// The program's own lines: the listings of the host's dump start with a
// blank, the program's indented lines with two.
std::string summary(const std::string& output) {
  std::string out;
  for (const std::string& line : lines(output))
    if (line.empty() || line[0] != ' ' || line.rfind("  ", 0) == 0) out += line + "\n";
  return out;
}

std::string expectedSummary(const std::string& standard, int number) {
  return "standards of the project: ISO ANSI JIS DIN\n"
         "current standard: " + standard + " (standard " + std::to_string(number) + ")\n"
         "\n"
         "created dimension 1003 and text 1004; fields read back by name:\n"
         "  1003: LTYPLM 1 LNMSTD " + std::to_string(number) +
         " LVISUA 1 LEXGRA 2 LEXTEX 1 LNLTAB 1\n"
         "  1004: LTYPLM 9 LNMSTD " + std::to_string(number) +
         " LVISUA 1 LEXGRA 1 LEXTEX 2 LNLTAB 1\n"
         "  1003: LVALUE 42.5, LTOLER 0.1 and -0.05, LNMVAL 1 and 1\n"
         "  1004: LIBTXT \"HOLE PATTERN A\", LNCTXT 14\n"
         "\n"
         "annotation 1003: distance dimension (type 1), standard " + standard + "\n"
         "  value 1: 42.5 +0.1 -0.05\n"
         "  text-line elements: 1\n"
         "  dimension line: thickness 0.7 (standard 0.35), colour 0 (standard 0), "
         "line type 1 (standard 1)\n"
         "  SUTUMO: own 2, standard 1\n"
         "  SMINIC: own 1.5, standard 0.5\n"
         "  blocks:\n"
         "\n"
         "annotation 1004: text (type 9), standard " + standard + "\n"
         "  text 1: \"HOLE PATTERN A\"\n"
         "  text-line elements: 1\n"
         "  blocks:\n"
         "\n"
         "writing the unknown field LZZZZZ: result 1, status 0, message PARAMETRE INEXISTANT\n"
         "host message 5792, level 2:\n"
         "  ERROR IN TEXT OR DIMENSION SOFTWARE.\n"
         "  THIS ERROR MAY HAVE BEEN CAUSED BY IMPOSSIBLE GEOMETRICAL CONDITIONS\n"
         "  OR BY MODEL ACCESS FAILURE.\n"
         "  PLEASE CONTACT YOUR LOCAL SUPPORT.\n";
}

TEST(ExampleHost, EveryStandardOfTheDefaultProject) {
  const std::pair<const char*, int> standards[] = {{"ISO", 1}, {"ANSI", 2}, {"JIS", 3}, {"DIN", 4}};
  for (const auto& [standard, number] : standards) {
    SCOPED_TRACE(standard);
    const ExampleRun run = runExample(std::string("--standard ") + standard);
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_EQ(summary(run.output), expectedSummary(standard, number));
  }
}

TEST(ExampleHost, BlockListingsShowWhatWasWrittenByName) {
  const ExampleRun run = runExample();
  ASSERT_EQ(run.exitStatus, 0) << run.output;
  const std::vector<std::string> out = lines(run.output);
  const auto has = [&](const std::string& line) {
    return std::find(out.begin(), out.end(), line) != out.end();
  };
  for (const char* line : {
           " DESCRIPTION HEADBLOC  LONGUEUR 24",  // the dimension's header
           " LTYPLM        4 = 1",
           " DESCRIPTION VALUBLOC  LONGUEUR 72",
           " LVALUE        8 = 42.5",
           " LTOLER       48 = 0.1",
           " LTOLER       64 = -0.05",
           " LEPLDC       40 = 0.7",  // the own thickness of the dimension line
           " LGRLDC        3 = 1",    // and its flag
           " ELEMENT SANS DONNEE 165",
           " DESCRIPTION TEXTBLOC  LONGUEUR 60",
           " LIBTXT       44 = 'HOLE PATTERN A'",
       }) {
    EXPECT_TRUE(has(line)) << line;
  }
  // Every listed text is printable.
  for (char c : run.output) EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F)) << int(c);
}

TEST(ExampleHost, ProjectOptionAndDataStatements) {
  const std::string inch = std::string(KOR_SOURCE_DIR) + "/host/projects/inch";
  ExampleRun run = runExample("--project " + inch + " --standard ANSI");
  ASSERT_EQ(run.exitStatus, 0) << run.output;
  EXPECT_NE(run.output.find("standards of the project: ANSI\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("annotation 1003: distance dimension (type 1), standard ANSI\n"),
            std::string::npos);

  run = runExample("--project " + inch + " --standard ISO");
  EXPECT_NE(run.exitStatus, 0);
  EXPECT_EQ(run.output, "FAILED the project has no standard ISO\n");

  run = runExample("--data-statements");
  ASSERT_EQ(run.exitStatus, 0);
  EXPECT_NE(run.output.find("data statements of the project element 1005:\n"
                            " ======= DEBUT DE DESCRIPTION =======\n"
                            "      DATA(XS(I),I=   1,   2)/Z3FF0000000000000,Z               4/\n"),
            std::string::npos);

  run = runExample("--standard BSI");
  EXPECT_NE(run.exitStatus, 0);
  EXPECT_NE(run.output.find("usage:"), std::string::npos);
}

}  // namespace
