// Standard parameters as a standard of the table defines them, by number
// or name; the standard of the parameter set comes from the saved image.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/bytes.h"
#include "tests/paramaccess/current_state_fixture.h"
#include "context/standards_table.h"

namespace {

using namespace kortest;

class StandardParametersByNumber : public ::testing::Test {
 protected:
  void SetUp() override { loadStandards(); }
};

// The trailing 6 and 8 are the character lengths of the parameter name and of text8, so a name
// passed here must have six characters. The status stays local; callers see the return value only.
std::int32_t byNumber(std::int32_t k, const char* name, std::int32_t* type, std::int32_t* nb,
                      void* value, char* text8) {
  std::int32_t status = 0;
  return tcbrns(&k, name, text8, type, nb, value, &status, 6, 8);
}

TEST_F(StandardParametersByNumber, TableRecordOrSavedImage) {
  // SDECRY: 32-bit reals; the saved image of standard 2 carries other values.
  auto image = standardCopy(2);
  // Overwrites the first six reals of SDECRY, bytes 556 to 579 of the image, with 10 to 15, so
  // that an answer from the image can be told from one out of the table.
  for (int i = 0; i < 6; ++i) kor::put<float>(image.data(), 556 + 4 * i, 10.0f + i);
  std::int32_t status = 0;
  const std::int32_t save = 2, set = 2;
  std::int32_t two = 2, key[8] = {};
  // The image is saved first and standard 2 is then made the one of the parameter set. From here
  // on number 2 is answered from the image, while 3 and 4 still come from their table records.
  tcbic2(&save, image.data(), &status);
  tcbico(&set, &two, &two, key, &status);

  float values[32] = {};
  // Filled with x so that the check for eight blanks proves that the call clears the text even for
  // a numeric parameter.
  char text8[8] = {'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'};
  std::int32_t type = 0, nb = 0;
  ASSERT_EQ(byNumber(2, "SDECRY", &type, &nb, values, text8), 0);
  EXPECT_EQ(type, 5);
  EXPECT_GE(nb, 6);
  EXPECT_EQ(std::string(text8, 8), std::string(8, ' '));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(values[i], 10.0f + i);

  ASSERT_EQ(byNumber(3, "SDECRY", &type, &nb, values, text8), 0);
  for (int i = 0; i < nb; ++i)
    EXPECT_EQ(values[i], kor::get<float>(kor::ctx::standardRecord(3), 556 + 4 * i));

  char name[32] = {};
  // A text parameter counts as one value however long it is: nb is 1 and the 16 characters arrive
  // in the value buffer.
  ASSERT_EQ(byNumber(4, "SNMINT", &type, &nb, name, text8), 0);
  EXPECT_EQ(type, 26);
  EXPECT_EQ(nb, 1);
  EXPECT_EQ(std::string(name, 16), "DIN             ");
}

TEST_F(StandardParametersByNumber, ByNameAndOneElement) {
  const std::string ansi = kor::padded("ANSI", 16);
  float values[32] = {};
  char text8[8];
  std::int32_t type = 0, nb = 0, status = 0;
  // The same reading by standard name; the lengths 16, 6 and 8 belong to the standard name, the
  // parameter name and text8, in that order.
  ASSERT_EQ(tcbrps(ansi.data(), "SECPRF", text8, &type, &nb, values, &status, 16, 6, 8), 0);
  EXPECT_EQ(values[0], 3.0f);
  const std::int32_t third = 2;
  // Both slots start at -1. Asking for element 2 must fill the first slot only, so the second
  // keeps its -1.
  float one[2] = {-1, -1};
  const std::string din = kor::padded("DIN", 16);
  ASSERT_EQ(tcbris(din.data(), "SECPRF", text8, &third, &type, &nb, one, &status, 16, 6, 8), 0);
  EXPECT_EQ(nb, 1);
  EXPECT_EQ(one[0], 5.0f);
  EXPECT_EQ(one[1], -1.0f);
}

TEST_F(StandardParametersByNumber, Refusals) {
  char buffer[256];
  char text8[8];
  std::int32_t type = 0, nb = 0, status = 0;
  // The table holds standards 1 to 4, so 0 and 5 are the nearest numbers outside it.
  for (std::int32_t k : {0, -1, 5}) {
    SCOPED_TRACE(k);
    EXPECT_EQ(byNumber(k, "SECPRF", &type, &nb, buffer, text8), 1);
    EXPECT_EQ(messageText(), "STANDARD INEXISTANT");
  }
  // The standard is valid here and the parameter name is not, which gives a different message from
  // an unknown standard.
  EXPECT_EQ(byNumber(1, "SNOSUC", &type, &nb, buffer, text8), 1);
  EXPECT_EQ(messageText(), "ERREUR TCTDIC");

  const std::string nowhere = kor::padded("NOWHERE", 16);
  EXPECT_EQ(tcbrps(nowhere.data(), "SECPRF", text8, &type, &nb, buffer, &status, 16, 6, 8), 1);
  EXPECT_EQ(messageText(), "STANDARD INEXISTANT");

  const std::string iso = kor::padded("ISO", 16);
  // Element numbers start at 1, so 0 is refused in the same way as a number beyond the last
  // element.
  for (std::int32_t element : {0, 99}) {
    SCOPED_TRACE(element);
    EXPECT_EQ(tcbris(iso.data(), "SECPRF", text8, &element, &type, &nb, buffer, &status, 16, 6, 8),
              1);
    EXPECT_EQ(messageText(), "ERREUR TCTDIC");
  }

  // The standard of the parameter set without a saved image.
  const std::int32_t set = 2;
  std::int32_t one = 1, key[8] = {};
  // Standard 1 becomes the one of the parameter set, but no image has been saved for it in this
  // test. The read must fail rather than fall back on the table record.
  tcbico(&set, &one, &one, key, &status);
  EXPECT_EQ(byNumber(1, "SECPRF", &type, &nb, buffer, text8), 1);
  // This status is the one set by tcbico, since byNumber keeps its own; it shows that choosing the
  // standard succeeded and only the read was refused.
  EXPECT_EQ(status, 0);
}

}  // namespace
