/*
 * Writes small project files to the temporary directory, compiles them into standards or
 * descriptions images, and compares the image bytes, or the refusal text, with values worked out
 * by hand. Bodies pass through the fixture's `write`, which returns the path handed to the compile
 * function. Standards are read back mainly at offsets taken from the dictionary, descriptions at
 * offsets spelled out here. A refusal must also leave the output image as it was.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "formats/s_dictionary.h"
#include "formats/bytes.h"
#include "host/project_files.h"

namespace {

using host::project::DescriptionsImage;
using host::project::StandardsImage;

// GoogleTest builds a new fixture object for each test, so `made_` restarts and file names repeat
// within one process. That works because `TearDown` deletes a test's files before the next test
// writes its own; the process id keeps parallel runs apart.
class ProjectFiles : public ::testing::Test {
 protected:
  std::string write(const std::string& content) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("kor-member-" + std::to_string(::getpid()) + "-" + std::to_string(++made_) + ".txt");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the path is returned. Inserting a `std::string` also writes embedded NUL bytes,
    // which some bodies below rely on.
    std::ofstream(path) << content;
    paths_.push_back(path.string());
    return path.string();
  }
  void TearDown() override {
    for (const auto& p : paths_) std::filesystem::remove(p);
  }

 private:
  int made_ = 0;
  std::vector<std::string> paths_;
};

// `k` counts from 1. Word 0 is the image header, so record 1 starts at word 1 and record 2 at word
// 1 + 782 = 783.
const unsigned char* recordOf(const StandardsImage& image, int k) {
  return reinterpret_cast<const unsigned char*>(image.words.data() + 1 + 782 * (k - 1));
}
// Turns a dictionary position into a byte offset for `recordOf`: position 8 is byte 0 of the
// record. Rows and `occ` both count from 1, hence the two subtractions. Nothing is checked, so the
// name must exist and `occ` must lie within its family.
int at(const char* name, int occ = 1) {
  const int row = kor::formats::sDictionaryRows(name).first + occ - 1;
  return kor::formats::kSDictionary[row - 1].position - 8;
}

// One value under [defaults] fills all occurrences of a parameter, and each standard starts from
// those defaults, not from the standard before it. FIRST therefore reads SECPRF as 3.5 then 5,
// while SECOND keeps 3.5 at occurrence 2.
TEST_F(ProjectFiles, StandardsCompileByName) {
  StandardsImage image;
  std::string message;
  const std::string path = write(
      "unit = 25.4  # inches\n"
      "[defaults]\n"
      "SECPRF = 3.5\n"
      "SEXILI = 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20\n"
      "element SDECRX(2)\n"
      "[standard FIRST]\n"
      "SNMINT = \"ISO\"\n"
      "SECPRF(2) = 5\n"
      "SNAML1(3) = \"A, #B\"\n"
      "SNUMOD = -7\n"
      "SUTUMO = 2.5\n"
      "[standard SECOND]\n"
      "element SUTUMO\n");
  ASSERT_TRUE(host::project::compileStandards(path, image, message)) << message;
  EXPECT_EQ(image.unit, 25.4);
  ASSERT_EQ(image.words.size(), 1u + 2 * 782);
  EXPECT_EQ(kor::get<std::int16_t>(image.words.data(), 0), 2);
  const unsigned char* first = recordOf(image, 1);
  const unsigned char* second = recordOf(image, 2);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(first), 32),
            "FIRST           ISO             ");
  // SECOND gives no SNMINT, and a text left unset is stored as blanks, not zero bytes.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(second + 16), 16), std::string(16, ' '));
  EXPECT_FLOAT_EQ(kor::get<float>(first, at("SECPRF", 1)), 3.5f);
  EXPECT_FLOAT_EQ(kor::get<float>(first, at("SECPRF", 2)), 5.0f);
  EXPECT_FLOAT_EQ(kor::get<float>(second, at("SECPRF", 2)), 3.5f) << "defaults, not FIRST's";
  EXPECT_EQ(first[at("SEXILI", 20)], 20);
  // Inside quotes neither the comma nor the '#' has its usual meaning, so the five characters stay
  // one value, padded to eight.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(first + at("SNAML1", 3)), 8), "A, #B   ");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(first + at("SNAML1", 2)), 8), "        ");
  EXPECT_EQ(kor::get<std::int16_t>(first, at("SNUMOD")), -7);
  EXPECT_EQ(kor::get<double>(first, at("SUTUMO")), 2.5);
  // Flags: SDECRX occurrence 2 of a four-name family; SUTUMO per name.
  const int decrx = kor::formats::kSDictionary[kor::formats::sDictionaryRows("SDECRX").first - 1].flagPosition - 8;
  // Flags of the four names are interleaved, so occurrence 2 lies (2 - 1) * 4 = 4 bytes after
  // occurrence 1. It came from [defaults], so both records carry it.
  EXPECT_EQ(first[decrx + 4], 1);
  EXPECT_EQ(first[decrx], 0);
  EXPECT_EQ(second[decrx + 4], 1);
  // A value and its element flag are independent: FIRST sets SUTUMO to 2.5 without the flag,
  // SECOND sets the flag alone.
  EXPECT_EQ(first[4718 - 8], 0);
  EXPECT_EQ(second[4718 - 8], 1);
}

TEST_F(ProjectFiles, MalformedStandardsAreRefusedWithFileLineAndParameter) {
  struct Case {
    const char* body;
    const char* message;  // after "<path>:"
  };
  // Some cases fix the order of the checks. "3,5mm" splits at the comma and is refused for its
  // count of two before either part is read as a number, while "3.5mm" gets as far as the number
  // check. The `unit = 0` case shows that blank lines are counted.
  const Case cases[] = {
      {"[standard A]\nSXXXXX = 1\n", "2: SXXXXX: unknown parameter"},
      {"[standard A]\nSLDACA = 1, 2\n", "2: SLDACA: 1 or 5 values expected, 2 given"},
      {"[standard A]\nSLDACA(6) = 1\n", "2: SLDACA(6): occurrence outside 1..5"},
      {"[standard A]\nSECPRF(0) = 1\n", "2: SECPRF(0): occurrence outside 1..22"},
      {"[standard A]\nSECPRF(x) = 1\n", "2: SECPRF(x): malformed parameter name"},
      {"[standard A]\nSNMINT = \"A-NAME-LONGER-THAN-16\"\n", "2: SNMINT: text longer than 16"},
      {"[standard A]\nSNMINT = ISO\n", "2: SNMINT: a text in double quotes is expected"},
      {"[standard A]\nSECPRF = \"3\"\n", "2: SECPRF: a number is expected"},
      {"[standard A]\nSECPRF = 3,5mm\n", "2: SECPRF: 1 or 22 values expected, 2 given"},
      {"[standard A]\nSECPRF = 3.5mm\n", "2: SECPRF: not a number: 3.5mm"},
      {"[standard A]\nSECHVU = 256\n", "2: SECHVU: outside 0..255"},
      {"[standard A]\nSVALDO = 1.5\n", "2: SVALDO: not an integer: 1.5"},
      {"[standard A]\nSNMINT = \"ISO\n", "2: SNMINT: unterminated text"},
      {"[standard A]\nelement SUTUMO(1)\n", "2: SUTUMO(1): one flag for the whole parameter"},
      {"[standard A]\nelement SFUT01\n", "2: SFUT01: has no element-parameter flag"},
      {"SECPRF = 3.5\n", "1: SECPRF: outside a section"},
      {"[standards A]\n", "1: standards A: unknown section"},
      {"\n\nunit = 0\n", "3: unit: a positive number is expected"},
      {"[standard A]\n[defaults]\n", "2: defaults: defaults must come first"},
      {"[standard A]\nSECPRF 3.5\n", "2: SECPRF 3.5: '=' expected"},
      {"[standard ABCDEFGHIJKLMNOPQ]\n", "1: SNMSTD: name longer than 16 characters"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    const std::string path = write(c.body);
    StandardsImage image;
    // No body sets the unit to 7, so a compile that wrote to the image before refusing would show
    // up below.
    image.unit = 7;
    std::string message;
    EXPECT_FALSE(host::project::compileStandards(path, image, message));
    EXPECT_EQ(message.substr(0, path.size() + 1), path + ":");
    // The search starts behind the path, so nothing in the temporary file's name can satisfy it.
    EXPECT_NE(message.find(c.message, path.size()), std::string::npos) << message;
    EXPECT_EQ(image.unit, 7) << "the output is untouched";
  }
}

TEST_F(ProjectFiles, DescriptionsCompileAndMalformedOnesAreRefused) {
  DescriptionsImage image;
  std::string message;
  const std::string path = write(
      "[tolerance T1]\nkind = 1\ntype = 3\n"
      "[graphic G1]\nfont = \"QXUS\"\nmode = 1\nheight = 3.5\nint16(42) = -2\ntext(57) = \"AB\"\n"
      "[frame *F]\n");
  ASSERT_TRUE(host::project::compileDescriptions(path, image, message)) << message;
  const auto* bytes = reinterpret_cast<const unsigned char*>(image.words.data());
  // In 8-byte words: a header of 6, then the graphic (10), the frame (8) and the tolerance (39).
  // Entries are grouped by family, so the tolerance comes last although the file names it first.
  ASSERT_EQ(image.words.size(), 6u + 10 + 8 + 39);
  EXPECT_EQ(kor::get<std::int32_t>(bytes, 4), 1);
  EXPECT_EQ(kor::get<std::int32_t>(bytes, 12), 0);
  EXPECT_EQ(kor::get<std::int32_t>(bytes, 20), 1);
  EXPECT_EQ(kor::get<std::int32_t>(bytes, 28), 1);
  const unsigned char* graphic = bytes + 48;
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(graphic), 24), "G1              QXUS    ");
  EXPECT_EQ(graphic[47], 1);
  EXPECT_EQ(kor::get<double>(graphic, 48), 3.5);
  // The number in `int16(42)` or `text(57)` is a byte offset from the start of the entry, counted
  // from 0.
  EXPECT_EQ(kor::get<std::int16_t>(graphic, 42), -2);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(graphic + 57), 2), "AB");
  const unsigned char* frame = graphic + 80;
  EXPECT_EQ(frame[0], '*');
  const unsigned char* tolerance = frame + 64;
  EXPECT_EQ(tolerance[17], 1);
  EXPECT_EQ(tolerance[22], 3);

  struct Case {
    const char* body;
    const char* message;
  };
  // A frame entry takes 64 bytes, so byte 64 is the first one past it. Byte 3 is refused with the
  // same words because the first 16 bytes hold the name.
  const Case cases[] = {
      {"[graphics G]\n", "1: graphics: unknown description family"},
      {"[frame]\n", "1: frame: a name is expected"},
      {"[frame ABCDEFGHIJKLMNOPQ]\n", "1: ABCDEFGHIJKLMNOPQ: name longer than 16"},
      {"mode = 1\n", "1: mode: outside a description"},
      {"[frame F]\nheight = 1\n", "2: height: unknown field of a frame"},
      {"[frame F]\nbyte(64) = 1\n", "2: byte(64): outside the entry"},
      {"[frame F]\nbyte(3) = 1\n", "2: byte(3): outside the entry"},
      {"[frame F]\nkind = 1, 2\n", "2: kind: one value expected"},
      {"[graphic G]\nfont = \"QXUS-TOO-LONG\"\n", "2: font: text longer than 8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    const std::string file = write(c.body);
    DescriptionsImage refused;
    EXPECT_FALSE(host::project::compileDescriptions(file, refused, message));
    // `message` is shared by all cases, but each file has its own path, so text left from an
    // earlier case cannot match.
    EXPECT_NE(message.find(file + ":" + c.message), std::string::npos) << message;
    EXPECT_TRUE(refused.words.empty());
  }
}

// What a person editing a project meets: each refusal names the file, the
// line and the parameter or field, with the precise reason; bounds are the
// ones the library's value check reports for the constraint code.
TEST_F(ProjectFiles, ProjectFilesAreCheckedLikeEveryOtherInput) {
  // Quoted input is cut to 80 characters in a message: 77 kept plus "...". For this name that is
  // SNMINT and 71 of the X's.
  const std::string longName = "SNMINT" + std::string(9994, 'X');  // 10,000 characters
  const std::string longValue = "SECPRF = " + std::string(9991, '7');
  struct Case {
    bool standards;        // standards.txt, else descriptions.txt
    std::string body;
    std::string message;   // after "<path>:"; empty: the file loads
  };
  // Limits given in millimetres are divided by the file's unit: with 25.4, 0.1..3.2 becomes
  // 0.00393701..0.125984, so 0.2 is refused and 0.014 loads. Bodies with a NUL pass an explicit
  // length, since a plain literal would end there. Names must be unique within a family only, so
  // [frame N1] may stand beside [number N1]. The 20-digit occurrence does not fit 64 bits and must
  // still be reported as out of range.
  const Case cases[] = {
      // A line thickness (constraint 7: 0.1 to 3.2 mm, in the file's unit).
      {true, "[standard A]\nSLDCEP = -0.35\n", "2: SLDCEP: -0.35 is outside 0.1..3.2"},
      {true, "unit = 25.4\n[standard A]\nSLDCEP = 0.2\n",
       "3: SLDCEP: 0.2 is outside 0.00393701..0.125984"},
      {true, "unit = 25.4\n[standard A]\nSLDCEP = 0.014\n", ""},
      // A switch (constraint 8: 1 or 2); code 21 takes 14 but reports 0..13.
      {true, "[standard A]\nSASSO1 = 3\n", "2: SASSO1: 3 is outside 1..2"},
      {true, "[standard A]\nSCHOA2 = 14\n", ""},
      {true, "[standard A]\nSCHOA2 = 15\n", "2: SCHOA2: 15 is outside 0..13"},
      {true, "[defaults]\nSECPRF(3) = -1\n", "2: SECPRF(3): -1 is outside 0..1e+30"},
      {true, std::string("[standard A]\nSNMINT = \"IS\0O\"\n", 30), "2: a NUL byte at column 13"},
      {false, std::string("[frame F]\n\0kind = 1\n", 20), "2: a NUL byte at column 1"},
      {true, "[standard ISO]\nSNMINT = \"ISO\"\n\n[standard ISO]\n",
       "4: ISO: a second [standard ISO], the first at line 1"},
      {false, "[number N1]\n[frame N1]\n[number N1]\n",
       "3: N1: a second [number N1], the first at line 1"},
      {true, "\xEF\xBB\xBFunit = 25.4\n[standard A]\n", ""},
      {false, "\xEF\xBB\xBF[frame F]\nkind = 1\n", ""},
      {true, "[standard A]\n" + longName + "\n",
       "2: SNMINT" + std::string(71, 'X') + "...: '=' expected"},
      {true, "[standard A]\n" + longValue + "\n",
       "2: SECPRF: not a number: " + std::string(77, '7') + "..."},
      {true, "[standard A]\n# " + std::string(9998, '#') + "\n", ""},
      {true, "[standard A]\nSLDACA(99999999999999999999) = 1\n",
       "2: SLDACA(99999999999999999999): occurrence outside 1..5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body.substr(0, 60));
    const std::string path = write(c.body);
    std::string message;
    StandardsImage standards;
    DescriptionsImage descriptions;
    const bool loaded = c.standards ? host::project::compileStandards(path, standards, message)
                                    : host::project::compileDescriptions(path, descriptions, message);
    if (c.message.empty()) {
      EXPECT_TRUE(loaded) << message;
      continue;
    }
    EXPECT_FALSE(loaded);
    // The whole message is compared here, so extra or missing text fails too.
    EXPECT_EQ(message, path + ":" + c.message);
  }
  // The byte-order mark is not part of the first line.
  StandardsImage image;
  std::string message;
  ASSERT_TRUE(host::project::compileStandards(write("\xEF\xBB\xBFunit = 25.4\n"), image, message));
  EXPECT_EQ(image.unit, 25.4);
}

TEST_F(ProjectFiles, AMissingMemberIsNamedWithItsReason) {
  const std::string missing = std::filesystem::temp_directory_path() / "kor-no-such-member.txt";
  StandardsImage image;
  std::string message;
  EXPECT_FALSE(host::project::compileStandards(missing, image, message));
  EXPECT_EQ(message, missing + ": no such file");
  DescriptionsImage descriptions;
  // This path exists but is a directory, which gets its own reason. Neither message has a line
  // number, as no line was read.
  const std::string directory = std::filesystem::temp_directory_path().string();
  EXPECT_FALSE(host::project::compileDescriptions(directory, descriptions, message));
  EXPECT_EQ(message, directory + ": not a file");
}

}  // namespace
