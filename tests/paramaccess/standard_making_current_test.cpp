// Creating the current-state element on an empty model, switching its
// standard and setting the number formats and tolerance descriptions that
// go with the standard's base.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/bytes.h"
#include "tests/context/standards_layout.h"
#include "tests/paramaccess/current_state_fixture.h"
#include "blockstore/block_location.h"
#include "context/parameter_set.h"
#include "context/standards_table.h"
#include "paramaccess/standard_making_current.h"
#include "formats/block_model.h"

namespace {

using namespace kortest;

// Byte offsets into item 168 of the current-state element, counted from 0. Six UNMFAF numbers lie
// 24 bytes apart, at 216, 240, 264, 288, 312 and 336; the first two UNMDTE numbers are at 68 and
// 108.
constexpr int kUnmfaf = 216, kUnmfafStep = 24, kUnmdte = 68, kUnmdteStep = 40;

class MakingAStandardCurrent : public ::testing::Test {
 protected:
  // The standards table is loaded first, then a new empty set becomes the current one, so a test
  // that needs an element creates it itself.
  void SetUp() override {
    loadStandards();
    set_ = host::fixture::createSet();
    makeCurrentSet(set_);
  }

  // Looks the element up through the set's own member list rather than through keptNumber() or
  // tcbaec, so the tests can check those two against an independent answer. Type 202 with subtype
  // 2 marks the current-state element; 0 means the set has none.
  std::int32_t currentStateOfSet() {
    for (std::int32_t e : host::fixture::setMembers(set_)) {
      std::int32_t type = 0, subtype = 0;
      lectyp(&e, &type, &subtype);
      if (type == 202 && subtype == 2) return e;
    }
    return 0;
  }

  // tcbcus takes a blank-padded name of 16 characters and its length as the last argument. An
  // empty name therefore arrives as 16 blanks, which asks for no particular standard.
  static std::int32_t cus(const std::string& name, std::int32_t* status) {
    const std::string padded = kor::padded(name, 16);
    return tcbcus(padded.data(), status, 16);
  }

  std::int32_t set_ = 0;
};

// Gives UNMFAF 1 to 6 in order, so index 2 in the answer is occurrence 3.
std::vector<std::int32_t> numberFormats(const std::vector<unsigned char>& state) {
  std::vector<std::int32_t> out;
  for (int k = 0; k < 6; ++k) out.push_back(kor::get<std::int32_t>(state.data(), kUnmfaf + kUnmfafStep * k));
  return out;
}

TEST_F(MakingAStandardCurrent, EmptyModelGetsTheInitialStateAndStandardOne) {
  std::int32_t status = 0;
  ASSERT_EQ(cus("", &status), 0);
  const std::int32_t element = currentStateOfSet();
  ASSERT_NE(element, 0);
  EXPECT_EQ(keptNumber(), element);

  const auto state = itemBytes(element, 168);
  // Item lengths are whole 64-bit words: 298 words are 2384 bytes here and 782 words are 6256
  // bytes for item 169. The comparisons below cover only the record bytes at the front of each
  // item.
  ASSERT_EQ(state.size(), 298u * 8);
  // The initial record, with the ISO number formats 1, 2, 3, 4 written over
  // occurrences 1, 2, 4 and 5 of UNMFAF and TOL_NUM2 (1) into UNMDTE.
  std::vector<unsigned char> want(kor::initialCurrentStateRecord(),
                                  kor::initialCurrentStateRecord() + kor::kCurrentStateRecordBytes);
  // Occurrences 3 and 6 are expected to hold 1, as no format is written there. UNMDTE is not
  // patched into the expected bytes, so the comparison also needs the initial record to hold 1
  // there already.
  const std::int32_t iso[6] = {1, 2, 1, 3, 4, 1};
  for (int k = 0; k < 6; ++k) kor::put<std::int32_t>(want.data(), kUnmfaf + kUnmfafStep * k, iso[k]);
  EXPECT_EQ(std::vector<unsigned char>(state.begin(), state.begin() + want.size()), want);

  const auto standard = itemBytes(element, 169);
  ASSERT_EQ(standard.size(), 782u * 8);
  EXPECT_EQ(std::memcmp(standard.data(), kor::ctx::standardRecord(1), kor::kStandardRecordBytes), 0);

  // A second call finds the element and creates nothing.
  const auto members = host::fixture::setMembers(set_).size();
  // The blank name takes the path for an existing element this time; an unchanged member count
  // shows that no second one was added.
  ASSERT_EQ(cus("", &status), 0);
  EXPECT_EQ(host::fixture::setMembers(set_).size(), members);
}

TEST_F(MakingAStandardCurrent, NamedStandardOnAnEmptyModel) {
  std::int32_t status = 0;
  ASSERT_EQ(cus("DIN", &status), 0);
  const std::int32_t element = currentStateOfSet();
  const auto state = itemBytes(element, 168);
  EXPECT_EQ(std::string(state.begin(), state.begin() + 16), kor::padded("DIN", 16));
  // DIN is number 4 in the loaded table, after ISO 1, ANSI 2 and JIS 3. Item 169 must hold a copy
  // of that table record.
  EXPECT_EQ(std::memcmp(itemBytes(element, 169).data(), kor::ctx::standardRecord(4),
                        kor::kStandardRecordBytes),
            0);
  // The DIN names with their commas.
  EXPECT_EQ(numberFormats(state), (std::vector<std::int32_t>{6, 7, 1, 3, 4, 1}));
  EXPECT_EQ(kor::get<std::int32_t>(state.data(), kUnmdte), 3);
}

TEST_F(MakingAStandardCurrent, SwitchingTheStandardOfAnExistingElement) {
  std::int32_t status = 0;
  ASSERT_EQ(cus("", &status), 0);
  const std::int32_t element = currentStateOfSet();
  // The element now carries the ISO formats 1, 2, 1, 3, 4, 1. Switching must replace all four
  // managed occurrences, so 4 and 5 go from 3 and 4 to 1 and 2 while 3 and 6 stay at 1.
  ASSERT_EQ(cus("ANSI", &status), 0);
  auto state = itemBytes(element, 168);
  EXPECT_EQ(std::string(state.begin(), state.begin() + 16), kor::padded("ANSI", 16));
  EXPECT_EQ(std::memcmp(itemBytes(element, 169).data(), kor::ctx::standardRecord(2),
                        kor::kStandardRecordBytes),
            0);
  EXPECT_EQ(numberFormats(state), (std::vector<std::int32_t>{3, 5, 1, 1, 2, 1}));
  // Reads the second UNMDTE occurrence, at byte 108, to show that the tolerance description is not
  // written to the first one alone.
  EXPECT_EQ(kor::get<std::int32_t>(state.data(), kUnmdte + kUnmdteStep), 2);

  // The same name again changes nothing in the model; the cache is reset.
  const long writes = host::fixture::callCount("moddes") + host::fixture::callCount("moddat");
  // A mark planted in the block name cache. It must be gone after the call even though the name is
  // unchanged and nothing is written to the model.
  kor::blockNameCache().located[3] = 1;
  ASSERT_EQ(cus("ANSI", &status), 0);
  EXPECT_EQ(host::fixture::callCount("moddes") + host::fixture::callCount("moddat"), writes);
  EXPECT_EQ(kor::blockNameCache().located[3], 0);

  // A blank name leaves the standard as it is.
  ASSERT_EQ(cus("", &status), 0);
  state = itemBytes(element, 168);
  EXPECT_EQ(std::string(state.begin(), state.begin() + 16), kor::padded("ANSI", 16));
}

TEST_F(MakingAStandardCurrent, ElementOutsideTheCurrentSetIsNotUsed) {
  // This element lies in a second set while set_ stays the current one. The call must create its
  // own element in set_, and both keptNumber() and tcbaec must then answer that one.
  const std::int32_t outside = makeCurrentStateElement(host::fixture::createSet());
  std::int32_t status = 0;
  ASSERT_EQ(cus("JIS", &status), 0);
  const std::int32_t inside = currentStateOfSet();
  ASSERT_NE(inside, 0);
  EXPECT_NE(inside, outside);
  EXPECT_EQ(keptNumber(), inside);
  std::int32_t found = 0;
  tcbaec(&found);
  EXPECT_EQ(found, inside);
}

TEST_F(MakingAStandardCurrent, UnknownStandardCreatesNothing) {
  std::int32_t status = 0;
  // The name is refused before any element is left in the set, so a failed call needs no clean-up
  // by its caller.
  EXPECT_EQ(cus("NOWHERE", &status), 1);
  EXPECT_EQ(currentStateOfSet(), 0);
  // With the host refusing defele, even the blank name, which succeeds in the other tests, must
  // return 1 and leave the set empty.
  host::fixture::refuse("defele");
  EXPECT_EQ(cus("", &status), 1);
  EXPECT_EQ(currentStateOfSet(), 0);
}

TEST_F(MakingAStandardCurrent, DescriptionsByBaseStandard) {
  // The 9s in the expected formats are the filler laid before each call. They survive in
  // occurrences 3 and 6, which shows that tcbcu2 writes only 1, 2, 4 and 5. JIS gets the same
  // numbers as ISO.
  struct Case {
    const char* standard;
    std::vector<std::int32_t> formats;  // UNMFAF 1 to 6
    std::int32_t tolerance;
  };
  const Case cases[] = {
      {"ANSI", {3, 5, 9, 1, 2, 9}, 2},
      {"DIN", {6, 7, 9, 3, 4, 9}, 3},
      {"ISO", {1, 2, 9, 3, 4, 9}, 1},
      {"JIS", {1, 2, 9, 3, 4, 9}, 1},
  };
  std::int32_t status = 0;
  const std::int32_t element = makeCurrentStateElement(set_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.standard);
    auto state = itemBytes(element, 168);
    // One element serves all four cases, so the filler is laid again each time; otherwise JIS
    // could pass on the numbers left by ISO. The change is made in a local copy and has to be put
    // back into the item before the call.
    for (int k = 0; k < 6; ++k) kor::put<std::int32_t>(state.data(), kUnmfaf + kUnmfafStep * k, 9);
    host::fixture::putItem(element, 168, state.data(), state.size());
    const std::string name = kor::padded(c.standard, 16);
    ASSERT_EQ(tcbcu2(name.data(), &status, 16), 0);
    state = itemBytes(element, 168);
    EXPECT_EQ(numberFormats(state), c.formats);
    EXPECT_EQ(kor::get<std::int32_t>(state.data(), kUnmdte), c.tolerance);
    EXPECT_EQ(kor::get<std::int32_t>(state.data(), kUnmdte + kUnmdteStep), c.tolerance);
  }
}

TEST_F(MakingAStandardCurrent, MissingDescriptionsGiveOne) {
  const std::int32_t element = makeCurrentStateElement(set_);
  // Replaces the loaded descriptions by a list in which the names wanted for ISO are not found.
  // The call still succeeds, and description number 1 stands in for each missing one, where ISO
  // would otherwise give 1, 2, 3, 4.
  layDescriptions({}, {{"NUM.ADMS"}}, {}, {});
  std::int32_t status = 0;
  const std::string iso = kor::padded("ISO", 16);
  ASSERT_EQ(tcbcu2(iso.data(), &status, 16), 0);
  const auto state = itemBytes(element, 168);
  EXPECT_EQ(numberFormats(state), (std::vector<std::int32_t>{1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(kor::get<std::int32_t>(state.data(), kUnmdte), 1);
}

TEST_F(MakingAStandardCurrent, UnknownOrUnacceptedBase) {
  makeCurrentStateElement(set_);
  std::int32_t status = 0;
  const std::string nowhere = kor::padded("NOWHERE", 16);
  // Unlike a missing description, a base standard that is not in the table is an error: the call
  // returns 1 and leaves a message.
  EXPECT_EQ(tcbcu2(nowhere.data(), &status, 16), 1);
  EXPECT_EQ(messageText(), "STD INT. INCORRECT");
}

TEST_F(MakingAStandardCurrent, FindingALoadedStandard) {
  std::int32_t found = 0, index = 0, status = 0;
  const std::string jis = kor::padded("JIS", 16), none = kor::padded("NONE", 16);
  // The return value is 0 whether or not the name is loaded, so a caller has to look at the second
  // argument: 2 means found, 1 not found. The index is the table number, 3 for JIS, and 0 when
  // there is none.
  EXPECT_EQ(tcbxfs(jis.data(), &found, &index, &status, 16), 0);
  EXPECT_EQ(found, 2);
  EXPECT_EQ(index, 3);
  EXPECT_EQ(tcbxfs(none.data(), &found, &index, &status, 16), 0);
  EXPECT_EQ(found, 1);
  EXPECT_EQ(index, 0);
}

}  // namespace
