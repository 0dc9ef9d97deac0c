// Carrying an annotation element's own values into the current standard:
// the saved standard record that each entry leaves, by hand from the
// standards table, the current-state element's standard and the element's
// own values, and the failures that leave the saved record as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "host/syrcom.h"
#include "tests/paramaccess/current_state_fixture.h"
#include "blockstore/dictionaries.h"
#include "blockstore/override_block.h"
#include "context/parameter_set.h"
#include "context/standards_table.h"
#include "paramaccess/element_values_to_standard.h"
#include "formats/block_model.h"
#include "formats/dictionary_rows.h"

namespace {

namespace fx = host::fixture;
using Record = std::vector<unsigned char>;

// Runs the entries tcbmod, tcbadd and tcbad1, which leave a standard record both in the saved
// standard image and in the parameter set's body. Each carrying test makes an annotation, calls
// one entry and compares whole records with an expectation built by hand from the standards table.
// The parameter set's body is shared: annotation() uses it as working space and zeroes it after
// packing, so what a test finds there later was put there by the entry it called.
int offsetOf(const char* name) { return kor::ovr::valueOffset(name, 1); }
// Dictionary rows are numbered from 1, hence first - 1. The name must exist; setValue asserts the
// offset before it asks for the type.
int typeOf(const char* name) { return kor::sDictionaryType[kor::sDictionaryFind(name).first - 1]; }

// Writes occurrence 1 of a numeric S-parameter in its stored type.
void setValue(unsigned char* record, const char* name, double v) {
  const int at = offsetOf(name);
  // A failed ASSERT returns from this helper only, and the calling test runs on. It needs a void
  // function, which is why the helper returns nothing.
  ASSERT_GE(at, 0) << name;
  switch (typeOf(name)) {
    case kor::vtype::kReal64: kor::put<double>(record, at, v); break;
    case kor::vtype::kReal32: kor::put<float>(record, at, static_cast<float>(v)); break;
    // The cast drops a fraction, so 9.5 given to an integer parameter would be stored as 9. Values
    // used in expectations must fit the stored type.
    case kor::vtype::kInt32: kor::put<std::int32_t>(record, at, static_cast<std::int32_t>(v)); break;
    case kor::vtype::kInt16: kor::put<std::int16_t>(record, at, static_cast<std::int16_t>(v)); break;
    case kor::vtype::kByte: record[at] = static_cast<unsigned char>(v); break;
    default: FAIL() << name << " is a text";
  }
}

void setFlag(unsigned char* record, const char* name) {
  const int f = kor::ovr::flagOffset(name, 1);
  ASSERT_GE(f, 0) << name;
  // The flag byte lies inside the standard record itself, so whole-record comparisons cover it
  // too.
  record[f] = 255;
}

Record savedRecord() {
  const auto& image = kor::ctx::savedStandardImage();
  // A copy, so that a later entry call cannot change what a test has put aside.
  return Record(image.record, image.record + kor::kStandardRecordBytes);
}
Record parameterBody() {
  const unsigned char* b = kor::ctx::parameterSet().body;
  return Record(b, b + kor::kStandardRecordBytes);
}

// The element's own values: SUTUMO is not on the kept list, SLDACA and
// SJUSTI are.
constexpr double kOwnSutumo = 7.25, kOwnSldaca = 9.5, kOwnSjusti = 3;

class CarryIntoStandard : public ::testing::Test {
 protected:
  void SetUp() override {
    fx::reset();
    kortest::loadStandards();
    // SLDACA and SJUSTI become element parameters of standards 1 and 2.
    for (int k : {1, 2}) {
      // The flags go in before the current-state element is made: tests on standard 1 compare its
      // STANDARD item with the flagged table record, byte for byte.
      setFlag(kor::ctx::standardRecord(k), "SLDACA");
      setFlag(kor::ctx::standardRecord(k), "SJUSTI");
    }
    set = fx::createSet();
    kortest::makeCurrentSet(set);
    state = kortest::makeCurrentStateElement(set, 1);
  }

  // A type-1 annotation of standard N with its own values packed.
  std::int32_t annotation(std::int16_t n, bool ownValues = true) {
    const std::int32_t e = fx::createElement(37, 1, set);
    Record head(24, 0), txct(8, 0);
    // The first two bytes of the header item hold the number of the element's standard, which
    // decides where an entry takes its base record from.
    kor::put<std::int16_t>(head.data(), 0, n);
    head[4] = 1;
    fx::putItem(e, 160, head.data(), head.size());
    fx::putItem(e, 166, txct.data(), txct.size());
    const std::uint64_t empty[3] = {0, 0, 0};
    fx::putItemWords(e, 161, empty);
    // A number without a standard record, such as 99, skips the packing; the element still gets
    // its header and its item 161.
    if (ownValues && kor::ctx::standardRecord(n) != nullptr) {
      unsigned char* body = kor::ctx::parameterSet().body;
      // The body starts as a full copy of the element's standard, so only the three values set
      // below differ from it when tctcom packs.
      std::memcpy(body, kor::ctx::standardRecord(n), kor::kStandardRecordBytes);
      std::int32_t status = 0;
      // EXPECT, because ASSERT cannot be used in a function that returns a value.
      EXPECT_EQ(tcbfil(&e, &status), 0);
      setValue(body, "SUTUMO", kOwnSutumo);
      setValue(body, "SLDACA", kOwnSldaca);
      setValue(body, "SJUSTI", kOwnSjusti);
      EXPECT_EQ(tctcom(&e, &status), 0);
      // Without this the body would still hold the packed values, and a later match with
      // parameterBody() would prove nothing.
      std::memset(body, 0, kor::kStandardRecordBytes);
    }
    return e;
  }

  // The current-state element's STANDARD item, changed in place.
  unsigned char* stateStandard() {
    // Points straight into the shared data area, so a write changes the item at once. The address
    // is worked out anew at each call.
    return reinterpret_cast<unsigned char*>(syrcom::data + fx::itemBase(state, 169));
  }

  static Record table(int k) {
    const unsigned char* r = kor::ctx::standardRecord(k);
    return Record(r, r + kor::kStandardRecordBytes);
  }

  std::int32_t set = 0, state = 0;
};

TEST_F(CarryIntoStandard, KeptListMatchesTheStandardDictionary) {
  for (int k = 0; k < kor::kKeptParameterCount; ++k) {
    const char* name = kor::kKeptParameters[k];
    SCOPED_TRACE(name);
    const kor::DictionaryRows rows = kor::sDictionaryFind(name);
    ASSERT_TRUE(rows);
    const int type = kor::sDictionaryType[rows.first - 1];
    EXPECT_LE(type, 18);
    // The bound is on all occurrences together: three 64-bit reals count as 24 bytes.
    EXPECT_LE(rows.count * kor::vtype::width(type), 52);
  }
  const std::vector<std::string> reset = {"SENCEP", "SENCCO", "SENCCI", "SENCTE", "SSOUEP", "SSOUCO", "SSOUTE"};
  // Positions count from 1, so 57 to 63 are array entries 56 to 62, compared with reset[0] to
  // reset[6].
  for (int k = 57; k <= 63; ++k) EXPECT_EQ(kor::kKeptParameters[k - 1], reset[k - 57]);
  EXPECT_STREQ(kor::kKeptParameters[0], "STPSM1");
  EXPECT_STREQ(kor::kKeptParameters[122], "SLONLC");
}

TEST_F(CarryIntoStandard, AllValuesOfAnElementOfAnotherStandard) {
  const std::int32_t e = annotation(2);
  std::int32_t status = 5;
  ASSERT_EQ(tcbmod(&e, &status), 0) << kortest::messageText();
  // The caller's 5 is overwritten with 0 on success.
  EXPECT_EQ(status, 0);
  Record want = table(2);
  setValue(want.data(), "SUTUMO", kOwnSutumo);
  setValue(want.data(), "SLDACA", kOwnSldaca);
  setValue(want.data(), "SJUSTI", kOwnSjusti);
  EXPECT_EQ(savedRecord(), want);
  EXPECT_EQ(parameterBody(), want);
}

TEST_F(CarryIntoStandard, AllValuesOfAnElementOfTheCurrentStandard) {
  // The current standard is the current-state element's STANDARD item,
  // changed there since it was made.
  setValue(stateStandard(), "SECHE1", 6.5);
  const std::int32_t e = annotation(1);
  std::int32_t status = 0;
  ASSERT_EQ(tcbmod(&e, &status), 0) << kortest::messageText();
  // The table's own record was not changed, so SECHE1 is set by hand here. Finding 6.5 shows that
  // the base came from the STANDARD item and not from the table.
  Record want = table(1);
  setValue(want.data(), "SECHE1", 6.5);
  setValue(want.data(), "SUTUMO", kOwnSutumo);
  setValue(want.data(), "SLDACA", kOwnSldaca);
  setValue(want.data(), "SJUSTI", kOwnSjusti);
  EXPECT_EQ(savedRecord(), want);
}

TEST_F(CarryIntoStandard, KeptParametersFromTheElementsStandardRecord) {
  const std::int32_t e = annotation(2);
  std::int32_t status = 0;
  ASSERT_EQ(tcbadd(&e, &status), 0) << kortest::messageText();
  Record want = table(2);
  // SLDACA and SJUSTI are on the kept list, so their own values 9.5 and 3 give way to those of
  // standard 2. SUTUMO is not, and its 7.25 is carried.
  setValue(want.data(), "SUTUMO", kOwnSutumo);
  EXPECT_EQ(savedRecord(), want);
  EXPECT_EQ(parameterBody(), want);
}

TEST_F(CarryIntoStandard, KeptParametersFromTheCurrentStateStandard) {
  setValue(stateStandard(), "SLDACA", 4.75);
  setValue(stateStandard(), "SECHE1", 6.5);
  const std::int32_t e = annotation(1);
  std::int32_t status = 0;
  ASSERT_EQ(tcbadd(&e, &status), 0) << kortest::messageText();
  Record want = table(1);
  // Three values compete for SLDACA: the element's 9.5, the table's, and 4.75 in the current-state
  // item. The last one wins.
  setValue(want.data(), "SLDACA", 4.75);
  setValue(want.data(), "SECHE1", 6.5);
  setValue(want.data(), "SUTUMO", kOwnSutumo);
  EXPECT_EQ(savedRecord(), want);
}

TEST_F(CarryIntoStandard, ResetOfTheSevenListedParametersOnly) {
  const std::int32_t e = annotation(2);
  std::int32_t status = 0;
  ASSERT_EQ(tcbmod(&e, &status), 0);
  // The saved record differs from standard 2 in the seven and elsewhere.
  unsigned char* saved = kor::ctx::savedStandardImage().record;
  for (const char* name : {"SENCEP", "SENCCO", "SENCCI", "SENCTE", "SSOUEP", "SSOUCO", "SSOUTE"}) {
    const int at = offsetOf(name);
    // XOR with a nonzero value always changes the byte, whatever standard 2 holds there, so the
    // reset has something to undo in each of the seven.
    saved[at] ^= 0x21;
  }
  // SECHE2 is not among the seven, so its 8.5 has to survive the reset.
  setValue(saved, "SECHE2", 8.5);
  Record want = table(2);
  setValue(want.data(), "SUTUMO", kOwnSutumo);
  setValue(want.data(), "SLDACA", kOwnSldaca);
  setValue(want.data(), "SJUSTI", kOwnSjusti);
  setValue(want.data(), "SECHE2", 8.5);
  // The element's own values are not read.
  ASSERT_TRUE(fx::removeItem(e, 161));
  ASSERT_EQ(tcbad1(&e, &status), 0) << kortest::messageText();
  EXPECT_EQ(savedRecord(), want);
  EXPECT_EQ(parameterBody(), want);
}

TEST_F(CarryIntoStandard, FailuresLeaveTheSavedRecord) {
  struct Case {
    const char* title;
    std::int32_t (*entry)(const std::int32_t*, std::int32_t*);
    std::int16_t standard;
    bool ownValues;
    bool withHead;
    const char* message;
  };
  const Case cases[] = {
      {"no such standard", tcbadd, 99, true, true, "ERREUR TCBUNN"},
      {"no such standard, reset", tcbad1, 0, true, true, "ERREUR TCBUNN"},
      {"no header block", tcbmod, 2, true, false, "ERREUR ADRES1"},
      {"no own values", tcbmod, 2, false, true, "ERREUR TCTDCP"},
  };
  std::int32_t status = 0;
  const std::int32_t first = annotation(3);
  // A successful call first, so that the saved image holds a known record which a failing entry
  // could spoil.
  ASSERT_EQ(tcbmod(&first, &status), 0);
  const Record before = savedRecord();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const std::int32_t e = annotation(c.standard, c.ownValues);
    // annotation() writes an empty item 161 even without own values, so the item has to be taken
    // away here.
    if (!c.ownValues) fx::removeItem(e, 161);
    if (!c.withHead) fx::removeItem(e, 160);
    // Taken after annotation(), which itself changes the body when it packs.
    const Record body = parameterBody();
    status = 4;
    EXPECT_EQ(c.entry(&e, &status), 1);
    // Failure is told by the result 1 and the message; the status is set to 0 here as well.
    EXPECT_EQ(status, 0);
    EXPECT_EQ(kortest::messageText(), c.message);
    EXPECT_EQ(savedRecord(), before);
    EXPECT_EQ(parameterBody(), body);
  }
}

TEST_F(CarryIntoStandard, WithoutTheCurrentStateItems) {
  const std::int32_t e = annotation(2);
  std::int32_t status = 0;
  ASSERT_EQ(tcbmod(&e, &status), 0);
  const Record before = savedRecord();
  ASSERT_TRUE(fx::removeItem(state, 168));
  ASSERT_TRUE(fx::removeItem(state, 169));
  // The element belongs to standard 2, not the current one, and tcbadd still fails without the
  // current-state items.
  EXPECT_EQ(tcbadd(&e, &status), 1);
  EXPECT_EQ(kortest::messageText(), "ERREUR TCBECT");
  EXPECT_EQ(savedRecord(), before);
  // The reset takes the saved record and then needs the element's STANDARD.
  EXPECT_EQ(tcbad1(&e, &status), 1);
  EXPECT_EQ(kortest::messageText(), "ERREUR TCBRTU");
  EXPECT_EQ(savedRecord(), before);
}

}  // namespace
