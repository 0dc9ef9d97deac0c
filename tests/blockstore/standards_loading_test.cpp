/*
 * Follows the standards table and the description dictionary through their life: loaded from the
 * text files of a project, overwritten with a caller's bytes, stored with a project element and
 * read back. Both blocks lie in the shared array syrcom::data, sized in 8-byte words, and the word
 * before the standards table holds the stored unit. The helpers load(), copy() and store() wrap
 * tctprj, tctcop and tctjbm, and the tests then check raw bytes, sizes and handles. The fixture
 * picks the project, refuses chosen calls, and counts calls and live areas, so a refusal has to be
 * set before the call it is meant to hit.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "blockstore/blockstore.h"
#include "host/fixture.h"
#include "host/fixture_project.h"
#include "host/modacc.h"
#include "host/modbase.h"
#include "host/stannor.h"
#include "common/fixed_text.h"
#include "tests/blockstore/standards_test_support.h"
#include "tests/current_set.h"
#include "blockstore/dictionaries.h"
#include "context/standards_table.h"
#include "formats/dictionary_rows.h"

namespace {

using namespace standards_test;
namespace fx = host::fixture;

// The status starts at -5, so a tctprj that left it unwritten would not pass for a success. The
// return value has to agree with the status, 0 for status 0 and 1 for any other, so the tests
// compare the status alone.
std::int32_t load() {
  const std::int32_t a = 1, b = 0;
  std::int32_t status = -5;
  const std::int32_t result = tctprj(&a, &b, &status);
  EXPECT_EQ(result, status == 0 ? 0 : 1);
  return status;
}

// Rows count from 1 and the occurrences of a name are taken as consecutive, so if a name starts at
// row 10, its occurrence 3 is row 12. An occurrence past the last one is not caught here and gives
// a row of some other name.
int rowOf(const char* name, int occ = 1) { return kor::sDictionaryFind(name).first + occ - 1; }

// A project directory of the test's own, from the default one with one
// member replaced.
std::string projectWith(const std::string& member, const std::string& content) {
  // The process id separates test runs going on at the same time, and the counter separates
  // directories within one run. The caller removes the directory.
  static int made = 0;
  const auto dir = std::filesystem::temp_directory_path() /
                   ("kor-project-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
  std::filesystem::create_directories(dir);
  for (const char* m : {"standards.txt", "descriptions.txt"})
    std::filesystem::copy_file(fx::shippedProject("default") + "/" + m, dir / m,
                               std::filesystem::copy_options::overwrite_existing);
  // Empty content stands for an absent file, so the copied member is deleted instead of being
  // written empty. Otherwise opening the stream truncates the copy, and the temporary stream
  // closes at the end of the statement, before a load can read the file.
  if (!content.empty()) std::ofstream(dir / member) << content;
  else std::filesystem::remove(dir / member);
  return dir.string();
}

TEST(StandardsLoading, DefaultProjectFillsTheAreas) {
  // Nothing may be loaded yet, or the checks below could pass on the results of an earlier load.
  ASSERT_EQ(standardsHandle(), 0);
  ASSERT_EQ(load(), 0);
  EXPECT_NE(standardsHandle(), 0);
  EXPECT_NE(descriptionsHandle(), 0);
  EXPECT_FALSE(fx::readingContextOn());
  EXPECT_EQ(fx::callCount("tcbrzo"), 1);
  EXPECT_EQ(storedUnit(), 1.0);
  ASSERT_EQ(standardCount(), 4);
  EXPECT_EQ(standardsSize(), 2 + 4 * 782);
  const char* names[] = {"ISO", "ANSI", "JIS", "DIN"};
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(names[k - 1]);
    EXPECT_EQ(text(record(k), 16), kor::padded(names[k - 1], 16));
    EXPECT_EQ(text(record(k) + 16, 16), kor::padded(names[k - 1], 16));
  }
  // Recognisable values per base: text heights, arrowheads.
  const int secprf = rowOf("SECPRF");
  EXPECT_FLOAT_EQ(value(record(1), secprf), 3.5f);
  EXPECT_FLOAT_EQ(value(record(2), secprf), 3.0f);
  EXPECT_FLOAT_EQ(value(record(4), rowOf("SECPRF", 2)), 5.0f);
  // The number is the occurrence, so this reads the third SLDACA row of the second standard, ANSI.
  EXPECT_FLOAT_EQ(value(record(2), rowOf("SLDACA", 3)), 3.2f);
  // Element-parameter flags: per name and per occurrence.
  EXPECT_EQ(record(1)[4718 - 8], 1);  // SUTUMO
  EXPECT_EQ(record(1)[4789 - 8], 1);  // SECPRF(1)
  EXPECT_EQ(record(1)[4789 - 8 + 6 * 21], 1);  // SECPRF(22)
  EXPECT_EQ(record(1)[4790 - 8], 1);  // SPOPRX(1)
  EXPECT_EQ(record(1)[4790 - 8 + 6], 0);  // SPOPRX(2)
  EXPECT_EQ(record(1)[5451 - 8], 0);  // SYMSLO

  // The description dictionary: counts and the names the library looks up.
  EXPECT_EQ(descriptionCount(4), 4);   // graphics
  EXPECT_EQ(descriptionCount(12), 7);  // number formats
  EXPECT_EQ(descriptionCount(20), 8);  // frames
  EXPECT_EQ(descriptionCount(28), 4);  // tolerances
  // Sizes are in words here and in bytes below: a graphic of 10 words takes 80 bytes, a number
  // format 328, a frame 64 and a tolerance 312. The sum is 6 + 40 + 287 + 64 + 156 = 553 words.
  EXPECT_EQ(descriptionsSize(), 6 + 4 * 10 + 7 * 41 + 8 * 8 + 4 * 39);
  const unsigned char* dict = syrcom::dataBytes() + 8 * d();
  EXPECT_EQ(text(dict + 48, 16), "*ISO-QXISGRAPHID");
  EXPECT_EQ(text(dict + 48 + 16, 8), kor::padded("QXIS", 8));
  EXPECT_EQ(text(dict + 48 + 80, 16), "*ANS-QXFTGRAPHID");
  EXPECT_EQ(text(dict + 48 + 80 + 16, 8), kor::padded("QXFT", 8));
  // The four tables follow one another without gaps, so each start depends on the counts before
  // it: number formats at 48 + 4 * 80 = 368, frames at 368 + 7 * 328 = 2664, tolerances at 2664 +
  // 8 * 64 = 3176. An entry added to the default project shifts the tables after it.
  const unsigned char* numbers = dict + 48 + 4 * 80;
  const char* formats[] = {"NUM.DIMM", "NUM.ADMS", "NUM.DINC", "NUM.ARAD",
                           "INC.ADMS", "NUM,DIMM", "NUM,ADMS"};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(text(numbers + 328 * k, 16), kor::padded(formats[k], 16));
  const unsigned char* frames = numbers + 7 * 328;
  EXPECT_EQ(text(frames, 16), "*ANS-DATUMTARGET");
  EXPECT_EQ(frames[17], 1);
  EXPECT_FLOAT_EQ(kor::get<float>(frames, 44), 6.0f);
  // The notes' rectangle (shape 1, width and height by the text plus 1) and
  // circle (shape 4, size by the text box's diagonal plus 1).
  const unsigned char* rectangle = frames + 6 * 64;
  EXPECT_EQ(text(rectangle, 16), kor::padded("NOTE-RECTANGLE", 16));
  EXPECT_EQ(rectangle[22], 1);
  EXPECT_EQ(rectangle[32], 2);
  EXPECT_EQ(rectangle[33], 2);
  EXPECT_EQ(kor::get<double>(rectangle, 40), 1.0);
  EXPECT_EQ(kor::get<double>(rectangle, 48), 1.0);
  const unsigned char* circle = frames + 7 * 64;
  EXPECT_EQ(text(circle, 16), kor::padded("NOTE-CIRCLE", 16));
  EXPECT_EQ(circle[22], 4);
  EXPECT_EQ(circle[40], 2);
  EXPECT_EQ(kor::get<double>(circle, 56), 1.0);
  const unsigned char* tolerances = frames + 8 * 64;
  EXPECT_EQ(text(tolerances, 16), kor::padded("TOL_NUM2", 16));
  EXPECT_EQ(tolerances[17], 1);
  // Entries are indexed from 0, so 3 * 312 = 936 reaches the fourth and last tolerance.
  EXPECT_EQ(tolerances[3 * 312 + 17], 2);
  EXPECT_EQ(kor::get<std::int32_t>(tolerances + 3 * 312, 244), 1);
  EXPECT_EQ(kor::get<std::int32_t>(tolerances + 3 * 312, 292), 2);
}

// Every value of every shipped standard passes its value check; lengths
// are checked in the model unit (1 mm) after rescaling from the stored unit.
TEST(StandardsLoading, ShippedValuesPassTheirValueChecks) {
  // The order matters: the checks after the loop expect the inch project to be the one still
  // loaded.
  for (const char* project : {"default", "inch"}) {
    SCOPED_TRACE(project);
    fx::installProject(fx::shippedProject(project));
    ASSERT_EQ(load(), 0) << fx::projectMessage();
    const double unit = storedUnit();
    for (int k = 1; k <= standardCount(); ++k) {
      for (int r = 1; r <= kor::kSDictionaryRows; ++r) {
        const int type = kor::sDictionaryType[r - 1];
        // Text rows hold no number to check.
        if (kor::vtype::isText(type)) continue;
        double x = value(record(k), r);
        // The mark 255 tells lengths from other numbers. In the inch project a stored length of
        // 0.125 becomes 0.125 * 25.4 = 3.175 before the check, while an angle or a count would be
        // spoiled by the factor.
        if (kor::sDictionaryLength[r - 1] == 255) x *= unit;
        EXPECT_TRUE(accepted(type == 5 || type == 8, kor::sDictionaryConstraint[r - 1], x))
            << "standard " << k << " row " << r << " "
            << std::string(kor::sDictionaryName[r - 1].data(), 6) << " = " << x;
      }
    }
  }
  EXPECT_EQ(storedUnit(), 25.4);
  EXPECT_EQ(standardCount(), 1);
}

TEST(StandardsLoading, LoadFailuresChangeNothing) {
  struct Case {
    const char* what;
    std::string project;
    std::int32_t status;
    const char* message;  // part of the message
  };
  // The project directories are made while this array is initialised, before the first load.
  // Status 32 goes with the directory, 37 with standards.txt and 38 with descriptions.txt.
  const Case cases[] = {
      {"no project", "/nonexistent/kor-project", 32, "/nonexistent/kor-project: no such project directory"},
      {"standards missing", projectWith("standards.txt", ""), 37, "standards.txt: no such file"},
      {"standards broken", projectWith("standards.txt", "unit = 1\n[standard ISO]\nSLDACA(6) = 2\n"),
       37, "standards.txt:3: SLDACA(6): occurrence outside 1..5"},
      {"descriptions missing", projectWith("descriptions.txt", ""), 38, "descriptions.txt: no such file"},
      {"descriptions broken", projectWith("descriptions.txt", "[graphic G]\nfont = \"QXIS\"\nfontsize = 2\n"),
       38, "descriptions.txt:3: fontsize"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fx::installProject(c.project);
    EXPECT_EQ(load(), c.status);
    EXPECT_NE(fx::projectMessage().find(c.message), std::string::npos) << fx::projectMessage();
    // These hold for the description cases too, where standards.txt is good: a failure in the
    // second file must not leave the first block loaded alone.
    EXPECT_EQ(standardsHandle(), 0);
    EXPECT_EQ(descriptionsHandle(), 0);
    EXPECT_FALSE(fx::readingContextOn());
    EXPECT_EQ(fx::liveAttachedAreas(), 0u);
  }
  EXPECT_EQ(fx::callCount("tcbrzo"), 0);
  for (const Case& c : cases)
    if (c.project.rfind("/nonexistent", 0) != 0) std::filesystem::remove_all(c.project);
}

// A load that finds no room says which member and how much it needed: the
// default project's four standards take 1 + 4 x 782 words and the unit word.
TEST(StandardsLoading, NoRoomNamesTheMemberAndTheCount) {
  const std::string project = fx::shippedProject("default");
  fx::refuse("alpatt");
  EXPECT_EQ(load(), 36);
  EXPECT_EQ(fx::projectMessage(), project + "/standards.txt: no room for 4 standards (3130 words)");
  EXPECT_EQ(fx::liveAttachedAreas(), 0u);
  fx::requestReload();
  // The standards area is requested first and the description area second, so refusing the second
  // request lets the standards through and fails on the descriptions. The standards area already
  // taken must then be given back, which the count of 0 below checks.
  fx::refuse("alpatt", 2);
  EXPECT_EQ(load(), 36);
  // 23 entries: 4 graphics of 10 words, 7 number formats of 41, 8 frames of
  // 8, 4 tolerances of 39, after the 6-word header.
  EXPECT_EQ(fx::projectMessage(), project + "/descriptions.txt: no room for 23 descriptions (553 words)");
  EXPECT_EQ(fx::liveAttachedAreas(), 0u);
}

TEST(StandardsLoading, ReloadReusesTheAreasAndKeepsWhatIsLoaded) {
  ASSERT_EQ(load(), 0);
  // The positions are kept to show later that a reload did not move the blocks.
  const std::int64_t g0 = g(), d0 = d();
  // Loaded: a further call reads nothing, so a change in `data` stays.
  syrcom::dataBytes()[8 * g0 + 8] = 'X';
  ASSERT_EQ(load(), 0);
  EXPECT_EQ(record(1)[0], 'X');
  // A reload of the same project lands in the same areas.
  fx::requestReload();
  ASSERT_EQ(load(), 0);
  EXPECT_EQ(record(1)[0], 'I');
  EXPECT_EQ(g(), g0);
  EXPECT_EQ(d(), d0);
  // A smaller project still fits; a larger one takes new areas.
  fx::installProject(fx::shippedProject("inch"));
  ASSERT_EQ(load(), 0);
  // One standard needs 2 + 782 = 784 words and the area was taken for 3130, so the table stays
  // where it is.
  EXPECT_EQ(g(), g0);
  EXPECT_EQ(standardCount(), 1);
  EXPECT_EQ(fx::liveAttachedAreas(), 2u);
  EXPECT_TRUE(fx::errors().empty());
}

// ---- tctcop -----------------------------------------------------------------

struct Copy {
  std::int32_t result, status;
};
// A negative length means the whole image. An explicit length lets a test offer fewer bytes than
// the image holds, and it must not exceed the image size. Both results start at -1 so that an
// unwritten status shows.
Copy copy(std::int32_t mode, const std::vector<unsigned char>& image, std::int32_t length = -1) {
  Copy c{-1, -1};
  const std::int32_t n = length < 0 ? static_cast<std::int32_t>(image.size()) : length;
  c.result = tctcop(&mode, image.data(), &n, &c.status);
  return c;
}

TEST(StandardsCopy, KeepsOrReplacesTheStandardsArea) {
  ASSERT_EQ(load(), 0);
  kor::put<double>(syrcom::data, 8 * (g() - 1), 25.4);
  const std::int64_t g0 = g();
  const std::int32_t size0 = standardsSize();
  // With the default project this is 8 * (3130 - 1) = 25032 bytes.
  const std::int32_t room = 8 * (size0 - 1);  // the table's bytes, unit word excluded

  // Exactly the room: copied in place, unit word kept.
  std::vector<unsigned char> image(static_cast<std::size_t>(room) + 8, 0xAB);
  Copy c = copy(1, image, room);
  EXPECT_EQ(c.result, 0);
  EXPECT_EQ(c.status, 0);
  EXPECT_EQ(g(), g0);
  EXPECT_EQ(standardsSize(), size0);
  EXPECT_EQ(storedUnit(), 25.4);
  EXPECT_EQ(syrcom::dataBytes()[8 * g0 + room - 1], 0xAB);
  EXPECT_EQ(fx::lastContextCode(), 2);
  EXPECT_EQ(fx::lastContext().standardsChanged, 0);

  // One byte more than the room: a new area, so nothing lands past it.
  c = copy(1, image, room + 1);
  EXPECT_EQ(c.result, 0);
  // The byte count is rounded up to whole words and the unit word added: 25033 bytes need 3130
  // words, which makes 3131.
  EXPECT_EQ(standardsSize(), (room + 1 + 7) / 8 + 1);
  EXPECT_NE(g(), g0);
  // A new area starts with unit 1.0; the 25.4 written above stayed with the old one.
  EXPECT_EQ(storedUnit(), 1.0);
  EXPECT_EQ(syrcom::dataBytes()[8 * g() + room], 0xAB);
  EXPECT_EQ(fx::lastContext().standardsChanged, 1);
  EXPECT_EQ(fx::lastContext().standardsIndex, g());
  EXPECT_EQ(fx::lastContext().standardsHandle, standardsHandle());
  // Still one area for each block, so the replaced standards area was released.
  EXPECT_EQ(fx::liveAttachedAreas(), 2u);
  fx::unloadStandards();
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(fx::errors().empty()) << fx::errors().front();
}

TEST(StandardsCopy, DescriptionAreaAndOtherModes) {
  ASSERT_EQ(load(), 0);
  const std::int64_t d0 = d();
  const std::int32_t size0 = descriptionsSize();
  // The 16 spare bytes are two words: the first copy leaves them out and fits exactly, the second
  // sends them and forces a new area.
  std::vector<unsigned char> image(8 * static_cast<std::size_t>(size0) + 16, 0x5A);
  Copy c = copy(2, image, 8 * size0);
  EXPECT_EQ(c.result, 0);
  EXPECT_EQ(d(), d0);
  c = copy(2, image);
  EXPECT_EQ(c.result, 0);
  // The dictionary has no unit word in front, so its size is just the rounded length: 4440 bytes
  // give 555 words, against 553 before.
  EXPECT_EQ(descriptionsSize(), size0 + 2);
  EXPECT_NE(d(), d0);
  EXPECT_EQ(syrcom::dataBytes()[8 * d()], 0x5A);
  EXPECT_EQ(fx::lastContextCode(), 3);
  EXPECT_EQ(fx::lastContext().descriptionsIndex, d());
  EXPECT_EQ(fx::lastContext().descriptionsChanged, 1);

  // Mode 3: nothing copied, the context handed back with code 3.
  const std::int32_t before = descriptionsSize();
  c = copy(3, image);
  EXPECT_EQ(c.result, 0);
  EXPECT_EQ(c.status, 0);
  EXPECT_EQ(descriptionsSize(), before);
  // One call for each of the three copies, mode 3 included. With a block loaded the context goes
  // through tcbsol, and with nothing loaded through tcbrzi.
  EXPECT_EQ(fx::callCount("tcbsol"), 3);
  EXPECT_EQ(fx::callCount("tcbrzi"), 0);
}

TEST(StandardsCopy, RefusedAreaKeepsTheLoadedOne) {
  ASSERT_EQ(load(), 0);
  const std::int64_t g0 = g();
  const std::int32_t size0 = standardsSize(), handle0 = standardsHandle();
  const long handedBack = fx::callCount("tcbsol");
  fx::refuse("alpatt");
  // The image is as long as the whole area, unit word included, so it is 8 bytes more than the
  // table's room and needs a new area, which is refused.
  std::vector<unsigned char> image(8 * static_cast<std::size_t>(size0), 1);
  const Copy c = copy(1, image);
  EXPECT_EQ(c.result, 1);
  EXPECT_EQ(c.status, 36);
  EXPECT_EQ(g(), g0);
  EXPECT_EQ(standardsSize(), size0);
  EXPECT_EQ(standardsHandle(), handle0);
  // The image is filled with ones, so even a partial copy over the start of the table would change
  // this count.
  EXPECT_EQ(standardCount(), 4) << "nothing copied";
  EXPECT_EQ(fx::callCount("tcbsol"), handedBack);
  EXPECT_EQ(fx::liveAttachedAreas(), 2u);
}

TEST(StandardsCopy, NothingLoadedTakesAnAreaAndResetsTheContext) {
  std::vector<unsigned char> image(20, 7);
  const Copy c = copy(1, image);
  EXPECT_EQ(c.result, 0);
  // 20 bytes round up to 3 words, and the unit word makes 4.
  EXPECT_EQ(standardsSize(), 3 + 1);
  EXPECT_EQ(storedUnit(), 1.0);
  EXPECT_EQ(syrcom::dataBytes()[8 * g() + 19], 7);
  EXPECT_EQ(fx::callCount("tcbrzi"), 1);
  EXPECT_EQ(fx::callCount("tcbsol"), 0);
}

// ---- tctjbm -----------------------------------------------------------------

std::int32_t store(std::int32_t mode) {
  std::int32_t status = -5;
  EXPECT_EQ(tctjbm(&mode, &status), 0);
  return status;
}

using kor::test::newCurrentSet;

// Gives 0 when the current set has no project element, because the variable starts at 0.
std::int32_t projectElement() {
  const std::int32_t number = 1;
  std::int32_t element = 0;
  prjrec(&number, &element);
  return element;
}

TEST(StandardsStore, DictionaryNeedsAProjectElement) {
  newCurrentSet();
  ASSERT_EQ(load(), 0);
  // Storing the dictionary does not create the project element; storing the table does, so mode 1
  // has to come first.
  EXPECT_EQ(store(2), -1);
  EXPECT_EQ(projectElement(), 0);
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
}

TEST(StandardsStore, StoresBothItemsAndAReloadReadsThemBack) {
  const std::int32_t set = newCurrentSet();
  ASSERT_EQ(load(), 0);
  // Change the first standard's name in `data`, then store the table.
  std::memcpy(syrcom::dataBytes() + 8 * (g() + 1), "MINE", 4);
  // The unit word is counted in the size but lies before the table, so it is taken off here and
  // added again in the item size below.
  const std::int32_t tableWords = standardsSize() - 1;
  EXPECT_EQ(store(1), 0);
  const std::int32_t element = projectElement();
  ASSERT_NE(element, 0);
  std::int32_t type = 0, subtype = -1;
  lectyp(&element, &type, &subtype);
  EXPECT_EQ(type, 143);
  EXPECT_EQ(subtype, 0);
  EXPECT_EQ(fx::setMembers(set).size(), 1u);
  std::vector<std::byte> item = fx::item(element, 281);
  // The unit word, then exactly the table: nothing from past the area.
  ASSERT_EQ(item.size(), 8u * (1 + tableWords));
  EXPECT_EQ(kor::get<double>(item.data(), 0), 1.0);
  EXPECT_EQ(std::memcmp(item.data() + 8, syrcom::dataBytes() + 8 * g(), 8 * tableWords), 0);

  // The dictionary: added, then rewritten.
  EXPECT_EQ(store(2), 0);
  item = fx::item(element, 282);
  ASSERT_EQ(item.size(), 8u * (1 + descriptionsSize()));
  // The dictionary item also has a leading word, here zero where the table's item has the unit.
  // That is why entry bytes are looked up at 8 + 48 in the item but at 48 in the loaded block.
  EXPECT_EQ(kor::get<std::int64_t>(item.data(), 0), 0);
  syrcom::dataBytes()[8 * d() + 48] = '#';
  EXPECT_EQ(store(2), 0);
  EXPECT_EQ(static_cast<char>(fx::item(element, 282)[8 + 48]), '#');
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
  EXPECT_GE(fx::callCount("giurec"), 3);

  // A fresh session reads the project element, not the files.
  fx::unloadStandards();
  // Without the unload this load would find the blocks in place and read nothing, and the changed
  // bytes would prove nothing about the stored items.
  ASSERT_EQ(load(), 0);
  EXPECT_EQ(text(record(1), 4), "MINE");
  EXPECT_EQ(syrcom::dataBytes()[8 * d() + 48], '#');
  EXPECT_EQ(standardCount(), 4);
}

TEST(StandardsStore, RefusedCreationGivesTheWorkAreaBack) {
  newCurrentSet();
  ASSERT_EQ(load(), 0);
  fx::refuse("defele");
  EXPECT_NE(store(1), 0);
  EXPECT_EQ(projectElement(), 0);
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
}

}  // namespace

namespace {

// The empty image of a keyword can be built only once its description is
// loaded.
bool described(const char* keyword) {
  std::int32_t handle = 0, size = 0, status = 0;
  std::int64_t index = 0;
  const bool ok = dtactb(keyword, syrcom::data, &handle, &index, &size, &status, 8) == 0;
  // The area is released whenever a handle was set, whatever the call returned, so that repeated
  // probes do not pile up areas.
  if (handle != 0) dtadetes(&handle);
  return ok;
}

TEST(DescriptionLoading, EachEntryLoadsItsDescription) {
  // Checked before the load, so that the success further down can be credited to tctini.
  ASSERT_FALSE(described("HEADBLOC"));
  std::int32_t status = -1;
  EXPECT_EQ(tctini(&status), 0);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(described("HEADBLOC"));
  EXPECT_FALSE(described("DESCRIPT"));
  status = -1;
  EXPECT_EQ(tctin2(&status), 0);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(described("DESCRIPT"));
  // Loading again changes nothing.
  EXPECT_EQ(tctini(&status), 0);
  EXPECT_TRUE(described("HEADBLOC"));
}

}  // namespace

namespace {

// The loaded dictionary reads through the description-library description:
// every entry name lies where the walk finds it.
TEST(DescriptionLoading, LoadedDictionaryFollowsItsDescription) {
  ASSERT_EQ(load(), 0);
  std::int32_t status = 0;
  tctin2(&status);
  const unsigned char* dict = syrcom::dataBytes() + 8 * d();
  // Tables in order after the 48-byte header, entries of 80, 328, 64 and 312
  // bytes.
  struct Family {
    const char* name;
    int countByte;
    int entryBytes;
  };
  int start = 48;
  for (const Family& f : {Family{"GNMGRC  ", 4, 80}, Family{"FNMVAL  ", 12, 328},
                          Family{"ENMENC  ", 20, 64}, Family{"TNMTOL  ", 28, 312}}) {
    SCOPED_TRACE(f.name);
    // Each entry takes two integers in descriptors, so a capacity of 16 fills all 32. A family of
    // more than 16 entries would need both numbers raised.
    const std::int32_t mode = 4, levels = 0, capacity = 16;
    std::int32_t descriptors[32] = {}, flag = 0, count = 0, further = 0;
    std::int32_t indices[1] = {0};
    ASSERT_EQ(dtatrv("DESCRIPT", dict, &mode, &levels, "        ", indices, f.name, descriptors,
                     &capacity, &flag, &count, &further, &status, 8, 8, 8),
              0)
        << status;
    ASSERT_EQ(count, descriptionCount(f.countByte));
    // The second integer of each pair is the byte offset of the entry name from the start of the
    // dictionary. The second number format, for example, is expected at 368 + 328 = 696.
    for (int k = 0; k < count; ++k) EXPECT_EQ(descriptors[2 * k + 1], start + k * f.entryBytes);
    // Moves past this family, so the list above must keep the order in which the tables are
    // stored. The start runs 48, 368, 2664, 3176 and ends at 4424, which is 553 words.
    start += count * f.entryBytes;
  }
}

}  // namespace
