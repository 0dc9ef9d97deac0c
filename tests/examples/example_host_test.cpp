// The example host program run as a person runs it: what it prints on
// standard output and on standard error, and its exit code, for the ordinary
// runs and for each way a run goes wrong.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The exit code stays -1 when the pipe cannot be opened or the shell does not exit normally, so it
// cannot be mistaken for the 0, 1 and 2 the tests expect.
struct ExampleRun {
  std::string out, err;
  int exitCode = -1;
};

// Binary mode keeps the bytes as they were written. A file that cannot be opened gives an empty
// string, the same as an empty file.
std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs the example with ARGUMENTS from DIRECTORY (the test's own folder
// when empty).
ExampleRun runExample(const std::string& arguments = "", const std::string& directory = "") {
  ExampleRun run;
  // The process id keeps test processes running at the same time from sharing this file. Runs
  // within one process reuse the name one after another, each removing the file before it returns.
  const fs::path errors = fs::temp_directory_path() / ("kor-example-" + std::to_string(::getpid()) + ".err");
  // popen passes back one stream only, standard output, so standard error goes through a file to
  // be checked apart from it. The shell splits the arguments at blanks: "--standard ISO" reaches
  // the program as two arguments, and one that holds a blank must come already quoted.
  std::string command = std::string(KOR_EXAMPLE_BINARY) + " " + arguments + " 2>" + errors.string();
  // The && keeps the program from starting in the wrong folder when the cd fails. The program's
  // path is resolved after the cd, so a relative one would be looked up from the new folder.
  if (!directory.empty()) command = "cd '" + directory + "' && " + command;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 512> buf{};
  // The pipe is read to its end before it is closed; closing it early could cut off a program that
  // is still writing. Appending by count keeps a short last block exact.
  std::size_t n = 0;
  while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0) run.out.append(buf.data(), n);
  const int status = pclose(pipe);
  // pclose gives a wait status rather than the exit code: on Linux an exit with 2 arrives as 512,
  // from which WEXITSTATUS takes the 2.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // Read only after pclose has waited for the command to end, when its error output is complete.
  run.err = slurp(errors);
  fs::remove(errors);
  return run;
}

// The newline that ends the text adds no empty last entry, while a blank line inside does count:
// "a\n\nb\n" gives three entries, the middle one empty. The line counts and indexes in the tests
// rely on this.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Without a newline find returns npos, and substr then takes the whole text.
std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// The example's own project, copied beside it by the build.
std::string besideTheProgram() {
  return (fs::path(KOR_EXAMPLE_BINARY).parent_path() / "projects" / "default").string();
}
// This path leads into the source tree, not to the copy beside the program.
std::string shipped(const std::string& name) {
  return std::string(KOR_SOURCE_DIR) + "/host/projects/" + name;
}

// A project of the test's own in a fresh folder: the default project with
// standards.txt replaced by EDIT of its lines.
class OwnProject : public ::testing::Test {
 protected:
  // EDIT is a plain function pointer, so the lambdas passed here cannot capture anything. It
  // changes the lines in memory, and the shipped files stay as they are.
  fs::path make(const std::string& name, void (*edit)(std::vector<std::string>&)) {
    // Set before anything is created, so that TearDown clears the folder even if a later step
    // throws.
    folder_ = fs::temp_directory_path() / ("kor-example-projects-" + std::to_string(::getpid()));
    const fs::path dir = folder_ / name;
    fs::create_directories(dir);
    fs::copy_file(shipped("default") + "/descriptions.txt", dir / "descriptions.txt",
                  fs::copy_options::overwrite_existing);
    std::vector<std::string> standards = lines(slurp(shipped("default") + "/standards.txt"));
    edit(standards);
    // The stream is flushed and closed when make returns, before the caller starts the example
    // that reads the file.
    std::ofstream out(dir / "standards.txt");
    for (const std::string& line : standards) out << line << "\n";
    return dir;
  }
  void TearDown() override {
    // The path is empty when the test never called make, and then there is nothing to remove.
    if (!folder_.empty()) fs::remove_all(folder_);
  }
  fs::path folder_;
};

TEST(ExampleHost, NoArgumentsShowsTheDefaultProjectUnderISO) {
  const ExampleRun run = runExample();
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // The value in brackets is the standard's, the one before it the annotation's own. The thickness
  // is twice the standard's, 2 x 0.35 = 0.7, so it changes with the standard, while SMINIC keeps
  // its own 1.5 mm.
  EXPECT_EQ(run.out,
            "project: " + besideTheProgram() + " (lengths in millimetres)\n"
            "standards: ISO, ANSI, JIS, DIN\n"
            "drawing unit: millimetres\n"
            "current standard: ISO (standard 1)\n"
            "\n"
            "annotation 1003: distance dimension, standard ISO\n"
            "  value 1: 42.5 mm, tolerances +0.1 mm / -0.05 mm\n"
            "  dimension line thickness: 0.7 mm (ISO: 0.35 mm)\n"
            "  SUTUMO: 2 (ISO: 1)\n"
            "  SMINIC: 1.5 mm (ISO: 0.5 mm)\n"
            "\n"
            "annotation 1004: text, standard ISO\n"
            "  text 1: \"HOLE PATTERN A\"\n"
            "\n"
            // The default project's DIN sets SNMINT, SLDACA, SDEFLR and
            // SECPRF(2) apart from the defaults that ISO keeps.
            "ISO and DIN differ in 4 settings:\n"
            "  SDEFLR: ISO 1 mm, DIN 0 mm\n"
            "  SECPRF(2): ISO 3.5, DIN 5\n"
            "  SLDACA(1-5): ISO 3.5 mm, DIN 3 mm\n"
            "  SNMINT: ISO \"ISO\", DIN \"DIN\"\n");
}

TEST(ExampleHost, EveryStandardOfTheDefaultProjectFitsOnOneScreenPerAnnotation) {
  const std::pair<const char*, int> standards[] = {{"ISO", 1}, {"ANSI", 2}, {"JIS", 3}, {"DIN", 4}};
  for (const auto& [standard, number] : standards) {
    SCOPED_TRACE(standard);
    const ExampleRun run = runExample(std::string("--standard ") + standard);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> out = lines(run.out);
    // Guards the indexes below: entries 0 to 3 are the heading lines, 4 is the blank line and 5
    // opens the first annotation.
    ASSERT_GE(out.size(), 6u);
    EXPECT_EQ(out[3], "current standard: " + std::string(standard) + " (standard " +
                          std::to_string(number) + ")");
    EXPECT_EQ(out[5], "annotation 1003: distance dimension, standard " + std::string(standard));
    std::size_t section = 0;
    for (const std::string& line : out) {
      // Counts the lines since the last blank one. The four heading lines count 1 to 4, the blank
      // line resets to 0 and the first annotation starts again at 1, so the limit of 20 holds for
      // each block and not for the whole output.
      section = line.empty() ? 0 : section + 1;
      EXPECT_LE(section, 20u) << line;
    }
    EXPECT_EQ(run.out.find("ERROR"), std::string::npos) << "no error banner on success";
  }
}

TEST(ExampleHost, HelpGoesToStandardOutput) {
  const ExampleRun run = runExample("--help");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(firstLine(run.out),
            "usage: kornotaria_example [--project DIR] [--standard NAME] [--compare NAME]");
  // Only the presence of each name is checked, so the wording of the help below its first line can
  // change freely.
  for (const char* option : {"--project", "--standard", "--compare", "--unit", "--dump",
                             "--error-demo", "--data-statements", "Exit codes"})
    EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

TEST(ExampleHost, UsageErrorsNameWhatIsWrong) {
  struct Case {
    const char* arguments;
    const char* message;
  };
  const Case cases[] = {
      {"--standard XYZ", "unknown standard XYZ; this project has ISO, ANSI, JIS, DIN"},
      {"--compare BSI", "unknown standard BSI; this project has ISO, ANSI, JIS, DIN"},
      {"--colour red", "unknown option --colour"},
      {"--standard", "option --standard needs a value"},
      {"--unit ft", "unknown unit ft; the units are mm and in"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const ExampleRun run = runExample(c.arguments);
    // Code 2 marks a wrong command line; a project that cannot be loaded gives 1.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    const std::vector<std::string> err = lines(run.err);
    // The message comes first and the usage text fills the other three lines. The count is
    // asserted because the entries are indexed next.
    ASSERT_EQ(err.size(), 4u) << run.err;
    EXPECT_EQ(err[0], c.message);
    // With start position 0, rfind can match only at the beginning, which makes this a prefix
    // test.
    EXPECT_EQ(err[1].rfind("usage: kornotaria_example", 0), 0u);
  }
}

TEST(ExampleHost, AMissingProjectIsNamed) {
  const ExampleRun run = runExample("--project /nonexistent/kor-project");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "cannot load the project: /nonexistent/kor-project: no such project directory\n");
}

// A corrupted line is reported by the loader's own message: file, line,
// parameter and reason. The project is named relative to the folder the
// example runs from.
TEST_F(OwnProject, ACorruptedLineGivesTheLoadersMessage) {
  const fs::path dir = make("corrupted", [](std::vector<std::string>& standards) {
    ASSERT_EQ(standards[39], "SLDCEP = 0.35");
    standards[39] = "SLDCEP = zero point 35";
  });
  // Running from the parent folder lets the project be named "corrupted", so the expected message
  // is free of the temporary path, which varies with the process id.
  const ExampleRun run = runExample("--project corrupted", dir.parent_path().string());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "cannot load the project: corrupted/standards.txt:40: SLDCEP: not a number: "
                     "zero point 35\n");
}

TEST_F(OwnProject, AProjectsOwnStandardNameCanBeSelected) {
  // COMPANY-A is ISO with a thicker dimension line.
  const fs::path dir = make("company", [](std::vector<std::string>& standards) {
    // Appended after the four shipped standards, the new section becomes standard 5 in the output.
    standards.push_back("[standard COMPANY-A]");
    // The same value that ISO has, so that SLDCEP remains the one setting in which the two differ.
    standards.push_back("SNMINT = \"ISO\"");
    standards.push_back("SLDCEP = 0.5");
  });
  const ExampleRun run = runExample("--project " + dir.string() + " --standard COMPANY-A");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out,
            "project: " + dir.string() + " (lengths in millimetres)\n"
            "standards: ISO, ANSI, JIS, DIN, COMPANY-A\n"
            "drawing unit: millimetres\n"
            "current standard: COMPANY-A (standard 5)\n"
            "\n"
            "annotation 1003: distance dimension, standard COMPANY-A\n"
            "  value 1: 42.5 mm, tolerances +0.1 mm / -0.05 mm\n"
            "  dimension line thickness: 1 mm (COMPANY-A: 0.5 mm)\n"
            "  SUTUMO: 2 (COMPANY-A: 1)\n"
            "  SMINIC: 1.5 mm (COMPANY-A: 0.5 mm)\n"
            "\n"
            "annotation 1004: text, standard COMPANY-A\n"
            "  text 1: \"HOLE PATTERN A\"\n"
            "\n"
            "COMPANY-A and ISO differ in 1 setting:\n"
            "  SLDCEP: COMPANY-A 0.5 mm, ISO 0.35 mm\n");
}

// The inch project's lengths are rescaled to the drawing's unit; the
// example's own values (millimetres) are written in it too.
TEST(ExampleHost, TheInchProjectInAMillimetreAndAnInchDrawing) {
  // This project has a single standard, so the output ends after the text annotation, with no
  // section on differences.
  ExampleRun run = runExample("--project " + shipped("inch"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // 0.014 in = 0.3556 mm, 0.02 in = 0.508 mm.
  EXPECT_EQ(run.out,
            "project: " + shipped("inch") + " (lengths in inches)\n"
            "standards: ANSI\n"
            "drawing unit: millimetres\n"
            "current standard: ANSI (standard 1)\n"
            "\n"
            "annotation 1003: distance dimension, standard ANSI\n"
            "  value 1: 42.5 mm, tolerances +0.1 mm / -0.05 mm\n"
            "  dimension line thickness: 0.7112 mm (ANSI: 0.3556 mm)\n"
            "  SUTUMO: 2 (ANSI: 1)\n"
            "  SMINIC: 1.5 mm (ANSI: 0.508 mm)\n"
            "\n"
            "annotation 1004: text, standard ANSI\n"
            "  text 1: \"HOLE PATTERN A\"\n");

  // 42.5 mm = 1.67323 in, 0.1 mm = 0.00393701 in, 0.05 mm = 0.0019685 in,
  // 1.5 mm = 0.0590551 in.
  run = runExample("--project " + shipped("inch") + " --unit in");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> out = lines(run.out);
  // Four heading lines, a blank one, five for the dimension, a blank one and two for the text make
  // 13.
  ASSERT_EQ(out.size(), 13u) << run.out;
  EXPECT_EQ(out[2], "drawing unit: inches");
  EXPECT_EQ(out[6], "  value 1: 1.67323 in, tolerances +0.00393701 in / -0.0019685 in");
  // Twice the standard's 0.014 in, with no conversion since project and drawing share the unit.
  EXPECT_EQ(out[7], "  dimension line thickness: 0.028 in (ANSI: 0.014 in)");
  EXPECT_EQ(out[9], "  SMINIC: 0.0590551 in (ANSI: 0.02 in)");
}

TEST(ExampleHost, DumpListsTheFieldsAndBlocksWrittenByName) {
  const ExampleRun run = runExample("--dump");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> out = lines(run.out);
  // Compares whole lines, so leading blanks and column spacing count, but neither the order of the
  // lines nor what stands between them is checked.
  const auto has = [&](const std::string& line) {
    return std::find(out.begin(), out.end(), line) != out.end();
  };
  for (const char* line : {
           // The dimension as the element interface makes it: its text-line
           // table holds its label, its text block stays empty.
           "  fields: LTYPLM 1 LNMSTD 1 LVISUA 1 LEXGRA 2 LEXTEX 2 LNLTAB 4",
           "  fields: LVALUE 42.5, LTOLER 0.1 and -0.05, LNMVAL 1 and 1",
           "  fields: LTYPLM 9 LNMSTD 1 LVISUA 1 LEXGRA 1 LEXTEX 2 LNLTAB 3",
           "  fields: LIBTXT \"HOLE PATTERN A\", LNCTXT 14",
           " DESCRIPTION HEADBLOC  LONGUEUR 24",  // the dimension's header
           " LTYPLM        4 = 1",
           " DESCRIPTION VALUBLOC  LONGUEUR 72",
           " LVALUE        8 = 42.5",
           " LTOLER       48 = 0.1",
           " LTOLER       64 = -0.05",
           " LEPLDC       40 = 0.7",  // the own thickness of the dimension line
           " LGRLDC        3 = 1",    // and its flag
           " ELEMENT SANS DONNEE 163",  // the text has no graphic block
           " DESCRIPTION TEXTBLOC  LONGUEUR 60",
           " LIBTXT       44 = 'HOLE PATTERN A'",
       }) {
    EXPECT_TRUE(has(line)) << line;
  }
  // Newline and printable ASCII are the only bytes let through, so a tab fails too. Bytes from
  // 0x80 up fail whether char is signed (negative, below 0x20) or unsigned (above 0x7E).
  for (char c : run.out) EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F)) << int(c);
}

TEST(ExampleHost, ErrorDemoAndDataStatementsOnRequest) {
  ExampleRun run = runExample("--error-demo");
  // The write that fails on purpose does not count as a failure of the program, which still exits
  // with 0.
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The leading newline requires the heading to start a line of its own after earlier output.
  const std::string demo =
      "\nerror path demonstration: a write of the unknown field LZZZZZ fails on purpose\n"
      "  result 1, status 0, message PARAMETRE INEXISTANT\n"
      "  the host's message record then holds message 5792, level 2:\n"
      "    ERROR IN TEXT OR DIMENSION SOFTWARE.\n";
  EXPECT_NE(run.out.find(demo), std::string::npos) << run.out;

  run = runExample("--data-statements");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Only the heading and the first lines of the listing are fixed here; what follows them is left
  // open.
  EXPECT_NE(run.out.find("data statements of the project element 1005:\n"
                         " ======= DEBUT DE DESCRIPTION =======\n"
                         "      DATA(XS(I),I=   1,   2)/Z3FF0000000000000,Z               4/\n"),
            std::string::npos);
}

}  // namespace
