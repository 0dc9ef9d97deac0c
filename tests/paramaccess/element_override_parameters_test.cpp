// Standard parameters as they apply to one annotation: reading the element's
// own value or the standard's, writing own values that the override block
// keeps, repacking and giving an element the current standard.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/bytes.h"
#include "host/fixture.h"
#include "paramaccess/paramaccess.h"
#include "tests/paramaccess/annotation_writes_fixture.h"
#include "blockstore/override_block.h"
#include "context/parameter_set.h"
#include "context/standards_table.h"
#include "paramaccess/field_dictionary.h"
#include "formats/block_model.h"

namespace {

using namespace writes_fixture;
using kortest::message;

class OverrideParameters : public Annotations {
 protected:
  struct Read {
    std::int32_t result = 0, count = 0, kind = 0;
    unsigned char values[64] = {};
  };
  static Read read(std::int32_t e, const char* name, std::int32_t type, std::int32_t wanted) {
    Read r;
    std::int32_t status = 0;
    r.result = tcbrto(&e, name, &type, &wanted, r.values, &r.count, &r.kind, &status, 6);
    return r;
  }
  static std::int32_t write(std::int32_t e, const char* name, std::int32_t type, std::int32_t given,
                            const void* values, std::int32_t* count = nullptr) {
    std::int32_t status = 0, n = 0;
    const std::int32_t r = tcbmto(&e, name, &type, &given, values, count != nullptr ? count : &n, &status, 6);
    return r;
  }
};

TEST_F(OverrideParameters, OwnValueOfAnElementParameterOtherwiseTheStandards) {
  const std::int32_t e = annotation(7);
  Read own = read(e, "SUTUMO", 8, 1);
  ASSERT_EQ(own.result, 0);
  EXPECT_EQ(kor::get<double>(own.values, 0), 2.5);
  EXPECT_EQ(own.kind, 2);
  EXPECT_EQ(kor::fieldPathRecord().elementParameter, 1);

  // A general parameter is read all the same: the standard's value, kind 1.
  Read general = read(e, "SPOSIT", 4, 1);
  ASSERT_EQ(general.result, 0);
  EXPECT_EQ(general.kind, 1);
  EXPECT_EQ(kor::get<std::uint32_t>(general.values, 0), kor::ctx::standardRecord(1)[valueAt("SPOSIT")]);
  EXPECT_EQ(kor::fieldPathRecord().elementParameter, 0);

  // Three of an array of twenty, and the count of all.
  Read three = read(e, "SEXILI", 1, 3);
  ASSERT_EQ(three.result, 0);
  EXPECT_EQ(three.count, 20);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(three.values[k - 1], kor::ctx::standardRecord(1)[valueAt("SEXILI", k)]);
  EXPECT_EQ(three.values[3], 0);
}

TEST_F(OverrideParameters, ReadConversionsAndRefusals) {
  const std::int32_t e = annotation(7);
  kor::put<std::int16_t>(kor::ctx::standardRecord(1), valueAt("SGRASE"), -1);
  Read widened = read(e, "SGRASE", 4, 1);
  ASSERT_EQ(widened.result, 0);
  EXPECT_EQ(kor::get<std::int32_t>(widened.values, 0), 65535);
  Read real = read(e, "SDPCEN", 8, 2);
  ASSERT_EQ(real.result, 0);
  EXPECT_EQ(kor::get<double>(real.values, 8), 4.0);

  struct Case {
    const char* name;
    std::int32_t type, wanted;
    const char* message;
  };
  const Case refused[] = {
      {"SUTUMO", 8, 0, "DIMENSION D'ENTREE INCORRECTE"},
      {"SUTUMO", 0, 1, "ARGUMENT D'ENTREE TYPE INCORRECT"},
      {"SUTUMO", 5, 1, "CONVERSION INCORRECTE DEMANDEE"},
      {"SGRASE", 1, 1, "CONVERSION INCORRECTE DEMANDEE"},
      {"SCHOCN", 12, 1, "CONVERSION INCORRECTE DEMANDEE"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.type));
    EXPECT_EQ(read(e, c.name, c.type, c.wanted).result, 1);
    EXPECT_EQ(message(), c.message);
  }
  EXPECT_EQ(read(e, "SZZZZZ", 4, 1).result, 1);
}

TEST_F(OverrideParameters, WrittenElementValueReadsBackAndLeavesTheStandard) {
  const std::int32_t e = annotation(7);
  std::vector<unsigned char> standard(kor::ctx::standardRecord(1),
                                      kor::ctx::standardRecord(1) + kor::ctx::kStandardRecordBytes);
  const double value = 6.75;
  std::int32_t count = 0;
  ASSERT_EQ(write(e, "SMERGZ", 8, 1, &value, &count), 0) << message();
  EXPECT_EQ(count, 1);
  EXPECT_EQ(kor::fieldPathRecord().elementParameter, 1);
  EXPECT_EQ(kor::get<double>(read(e, "SMERGZ", 8, 1).values, 0), 6.75);
  EXPECT_EQ(kor::get<double>(read(e, "SUTUMO", 8, 1).values, 0), 2.5);
  EXPECT_EQ(std::memcmp(standard.data(), kor::ctx::standardRecord(1), standard.size()), 0);

  // A general parameter is refused and OVERBLOC stays as it was.
  const std::vector<std::byte> over = item(e, kOverCode);
  const std::int32_t position = 3;
  EXPECT_EQ(write(e, "SPOSIT", 4, 1, &position), 1);
  EXPECT_EQ(message(), "PARAMETRE GENERAL NON MODIFIABLE DANS LE B.O.");
  EXPECT_EQ(item(e, kOverCode), over);
}

TEST_F(OverrideParameters, OccurrencesThePackingWouldDropAreRefused) {
  // SMERGZ is flagged but only a working type 7 carries it: on a type 4
  // element the next packing would drop the value.
  const std::int32_t e = annotation(4);
  const std::vector<std::byte> over = item(e, kOverCode);
  const double value = 6.75;
  EXPECT_EQ(write(e, "SMERGZ", 8, 1, &value), 1);
  EXPECT_EQ(item(e, kOverCode), over);
  // Its value given back as it applies changes nothing the packing drops.
  const double applying = kor::get<double>(read(e, "SMERGZ", 8, 1).values, 0);
  EXPECT_EQ(write(e, "SMERGZ", 8, 1, &applying), 0) << message();
  EXPECT_EQ(item(e, kOverCode), over);
  // Both occurrences of SDPCEN are carried by type 4; two given, two written.
  const float pair[2] = {5.5f, 6.5f};
  std::int32_t count = 0;
  ASSERT_EQ(write(e, "SDPCEN", 5, 2, pair, &count), 0) << message();
  EXPECT_EQ(count, 2);
  const Read back = read(e, "SDPCEN", 5, 2);
  EXPECT_EQ(kor::get<float>(back.values, 0), 5.5f);
  EXPECT_EQ(kor::get<float>(back.values, 4), 6.5f);
  // Narrowed from a 64-bit real, through the standard-number table.
  const double wide = 1.25;
  const std::int32_t map[2] = {1, 1};
  const std::int32_t type = 8, given = 1;
  std::int32_t status = 0;
  ASSERT_EQ(tcbito(&e, map, "SDPCEN", &type, &given, &wide, &count, &status, 6), 0) << message();
  EXPECT_EQ(kor::get<float>(read(e, "SDPCEN", 5, 1).values, 0), 1.25f);
}

TEST_F(OverrideParameters, WriteConversionsConstraintsAndWidths) {
  unsigned char* one = kor::ctx::standardRecord(1);
  one[kor::ovr::flagOffset("SGRASE", 1)] = 255;
  const std::int32_t e = annotation(7);
  const std::int32_t seven = 7;
  ASSERT_EQ(write(e, "SGRASE", 4, 1, &seven), 0) << message();
  EXPECT_EQ(kor::get<std::int32_t>(read(e, "SGRASE", 4, 1).values, 0), 7);
  // Narrowed from a 64-bit real.
  const double narrowed = 1.25;
  ASSERT_EQ(write(e, "SDPCEN", 8, 1, &narrowed), 1);  // not carried by type 7
  const double tiny = 0.0;
  EXPECT_EQ(write(e, "SUTUMO", 8, 1, &tiny), 1);  // constraint 2: above 0
  EXPECT_EQ(message(), "VALEUR FOURNIE INCORRECTE");
  const std::int32_t negative = -1;
  EXPECT_EQ(write(e, "SGRASE", 4, 1, &negative), 1);  // constraint 3: not negative
  EXPECT_EQ(kor::get<std::int32_t>(read(e, "SGRASE", 4, 1).values, 0), 7);
  const float real32 = 1.0f;
  EXPECT_EQ(write(e, "SUTUMO", 5, 1, &real32), 1);  // a 32-bit real into a 64-bit one
  // A text of eight characters is taken only from a text of eight.
  const char name[9] = "ABCDEFGH";
  EXPECT_EQ(write(e, "SCHOCN", 4, 1, name), 1);
  EXPECT_EQ(write(e, "SCHOCN", 14, 1, name), 1);
}

TEST_F(OverrideParameters, CurrentStandardBecomesTheOwnValues) {
  const std::int32_t e = annotation(7);
  std::int32_t status = 0;
  const std::int32_t unused = 0;
  const std::vector<std::byte> over = item(e, kOverCode);
  // No saved standard image: nothing to give.
  EXPECT_EQ(tcbcov(&e, &unused, &status), 1);
  EXPECT_EQ(item(e, kOverCode), over);

  saveCurrentStandard();
  ASSERT_EQ(tcbcov(&e, &unused, &status), 0) << message();
  EXPECT_EQ(real64(ownRecord(e), "SUTUMO"), 10.0);
  EXPECT_EQ(real64(ownRecord(e), "SMERGZ"), 2.0);
}

TEST_F(OverrideParameters, RepackingFromACallersRecord) {
  const std::int32_t e = annotation(7);
  std::vector<unsigned char> tagged(8 + kor::ctx::kStandardRecordBytes, 0xEE);
  std::memcpy(tagged.data() + 8, kor::ctx::standardRecord(1), kor::ctx::kStandardRecordBytes);
  kor::put<double>(tagged.data() + 8, valueAt("SUTUMO"), 3.25);
  const std::int64_t key[8] = {};
  std::int32_t status = 0;
  ASSERT_EQ(tcbcmu(&e, key, tagged.data(), &status), 0) << message();
  EXPECT_EQ(real64(ownRecord(e), "SUTUMO"), 3.25);

  // tcbcmp packs the set as the caller left it.
  kor::put<double>(kor::ctx::parameterSet().body, valueAt("SMERGZ"), 9.5);
  ASSERT_EQ(tcbcmp(&e, &status), 0);
  EXPECT_EQ(real64(ownRecord(e), "SMERGZ"), 9.5);
  // A refused rewrite of OVERBLOC is a failure, the caller's status kept.
  host::fixture::refuse("moddes");
  EXPECT_EQ(tcbcmp(&e, &status), 1);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(message(), "ERREUR TCTCOM");
}

}  // namespace
