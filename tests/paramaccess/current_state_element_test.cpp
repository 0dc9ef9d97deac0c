// Finding the current-state element (current set first, then the model),
// keeping its number, and establishing the current state from it.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/paramaccess/current_state_fixture.h"
#include "context/parameter_set.h"
#include "context/standards_table.h"
#include "paramaccess/standard_making_current.h"
#include "formats/block_model.h"

namespace {

using namespace kortest;

// Only the standards table is prepared here. The tests make the sets and the current-state element
// themselves, since where the element lies, and whether it exists at all, is what they vary.
class CurrentStateElement : public ::testing::Test {
 protected:
  void SetUp() override { loadStandards(); }
};

// True when the saved images equal items 168 and 169 of the element over the length of a record.
// Both items must exist and be at least that long, because the comparison reads the full record
// length from the copies.
bool imagesHoldItemsOf(std::int32_t element) {
  const auto state = itemBytes(element, 168);
  const auto standard = itemBytes(element, 169);
  return std::memcmp(kor::ctx::savedCurrentStateImage().record, state.data(),
                     kor::kCurrentStateRecordBytes) == 0 &&
         std::memcmp(kor::ctx::savedStandardImage().record, standard.data(),
                     kor::kStandardRecordBytes) == 0;
}

TEST_F(CurrentStateElement, FoundInTheCurrentSetBeforeTheModel) {
  const std::int32_t other = host::fixture::createSet();
  // Built on standard 2 while the right element uses standard 3, so the standard numbers checked
  // below also tell which element was taken.
  const std::int32_t outside = makeCurrentStateElement(other, 2);
  host::fixture::createElement(202, 1, 0);  // another subtype
  const std::int32_t set = host::fixture::createSet();
  makeCurrentSet(set);
  // An element of type 202 in the current set is not enough: this one has subtype 3, the
  // current-state element has subtype 2.
  host::fixture::createElement(202, 3, set);
  const std::int32_t inside = makeCurrentStateElement(set, 3);

  std::int32_t element = 0;
  tcbaec(&element);
  EXPECT_EQ(element, inside);

  std::int32_t status = 0;
  // tcbect finds the element, keeps its number, fills both saved images and then sets the standard
  // numbers and the parameter set from the saved standard.
  ASSERT_EQ(tcbect(&status), 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(keptNumber(), inside);
  EXPECT_TRUE(imagesHoldItemsOf(inside));
  EXPECT_EQ(kor::ctx::standardNumbers().effective, 3);
  EXPECT_EQ(kor::ctx::standardNumbers().header, 3);
  EXPECT_EQ(std::memcmp(kor::ctx::parameterSet().body, kor::ctx::standardRecord(3),
                        kor::kStandardRecordBytes),
            0);
  (void)outside;
}

TEST_F(CurrentStateElement, FoundInTheModelWhenTheCurrentSetHasNone) {
  // This set stays empty, so the search must go on beyond it and take the element from the other
  // set.
  const std::int32_t set = host::fixture::createSet();
  makeCurrentSet(set);
  const std::int32_t elsewhere = makeCurrentStateElement(host::fixture::createSet(), 2);

  std::int32_t element = 0;
  std::uint8_t isNew = 0;
  tcbaec2(&element, &isNew);
  EXPECT_EQ(element, elsewhere);
  EXPECT_EQ(isNew, 0xFF);  // no item 170: the host gives address 0
  std::int32_t status = 0;
  ASSERT_EQ(tcbuce(&status), 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(keptNumber(), elsewhere);
  EXPECT_TRUE(imagesHoldItemsOf(elsewhere));
  EXPECT_EQ(kor::ctx::standardNumbers().effective, 2);
}

TEST_F(CurrentStateElement, NewWhenTheHostGivesItem170AtAddressZero) {
  const std::int32_t element = makeCurrentStateElement(0);
  // The item's content is the same zero word in both calls below. Only the address the host gives
  // for it changes the answer from 0 to 0xFF.
  const std::uint64_t word = 0;
  host::fixture::putItemWords(element, 170, {&word, 1});
  std::int32_t found = 0;
  std::uint8_t isNew = 0;
  tcbaec2(&found, &isNew);
  EXPECT_EQ(isNew, 0);
  host::fixture::zeroAddress();
  tcbaec2(&found, &isNew);
  EXPECT_EQ(found, element);
  EXPECT_EQ(isNew, 0xFF);
}

TEST_F(CurrentStateElement, KeptNumberThatNoLongerNamesOneIsSearchedAgain) {
  const std::int32_t set = host::fixture::createSet();
  makeCurrentSet(set);
  const std::int32_t element = makeCurrentStateElement(set);
  // The stranger lies in the current set too, so it can only be told apart by its type.
  const std::int32_t stranger = host::fixture::createElement(37, 1, set);

  // Operation 2 of tcbcom stores a number and operation 1, used by keptNumber, reads it. The flag
  // must be on for the store to happen.
  const std::int32_t keep = 2, on = 1, off = 0;
  std::int32_t number = stranger;
  tcbcom(&keep, &off, &number);  // flag 0: nothing
  EXPECT_EQ(keptNumber(), 0);
  tcbcom(&keep, &on, &number);
  EXPECT_EQ(keptNumber(), stranger);

  std::int32_t status = 0;
  // The kept number is checked before it is used: the stranger is rejected, the search finds the
  // real element and its number replaces the wrong one.
  ASSERT_EQ(tcbect(&status), 0);
  EXPECT_EQ(keptNumber(), element);
  EXPECT_TRUE(imagesHoldItemsOf(element));

  // A kept number that still names the element is used without a search.
  const long searches = host::fixture::callCount("reclin") + host::fixture::callCount("recesc");
  // Both host searches are added up, so neither the one in the set nor the one in the model may
  // run again.
  ASSERT_EQ(tcbect(&status), 0);
  EXPECT_EQ(host::fixture::callCount("reclin") + host::fixture::callCount("recesc"), searches);
}

TEST_F(CurrentStateElement, StandardMissingFromTheTable) {
  const std::int32_t element = makeCurrentStateElement(0, 2);
  auto standard = itemBytes(element, 169);
  // The name fills the first 16 bytes of the standard's record, and it is by this name that the
  // standard is looked up in the table.
  kor::copyFixed(reinterpret_cast<char*>(standard.data()), 16, "NOWHERE");
  host::fixture::putItem(element, 169, standard.data(), standard.size());
  // Numbers left from an earlier standard. They must end as 0, or later code would take standard 4
  // for the current one.
  kor::ctx::standardNumbers() = {4, 4};

  // tcbect goes on: images and parameter set filled, no stale numbers left.
  std::int32_t status = 0;
  EXPECT_EQ(tcbect(&status), 0);
  EXPECT_EQ(messageText(), "STANDARD INEXISTANT");
  EXPECT_TRUE(imagesHoldItemsOf(element));
  EXPECT_EQ(std::memcmp(kor::ctx::parameterSet().body, standard.data(), standard.size()), 0);
  EXPECT_EQ(kor::ctx::standardNumbers().effective, 0);
  EXPECT_EQ(kor::ctx::standardNumbers().header, 0);

  // tcbuce fails, the images already replaced.
  std::memset(kor::ctx::savedStandardImage().record, 0, kor::kStandardRecordBytes);
  // The image was cleared just before, so the comparison after this call proves that tcbuce copied
  // the item again before it failed.
  EXPECT_EQ(tcbuce(&status), 1);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(messageText(), "STANDARD INEXISTANT DANS TCBUCE");
  EXPECT_TRUE(imagesHoldItemsOf(element));
}

// The steps fail one after the other as the model is completed: no element, an element without
// item 168, an item 168 that is too short, and finally a good 168 without item 169.
TEST_F(CurrentStateElement, Failures) {
  std::int32_t status = 0;
  EXPECT_EQ(tcbect(&status), 1);
  EXPECT_EQ(messageText(), "ETAT COURANT NON TROUVE DANS LE MODELE");
  EXPECT_EQ(tcbuce(&status), 1);
  EXPECT_EQ(status, 0);

  // The right type and subtype but no items, so the search succeeds and the failure comes from
  // reading the description.
  const std::int32_t element = host::fixture::createElement(202, 2, 0);
  EXPECT_EQ(tcbect(&status), 1);
  EXPECT_EQ(messageText(), "DESCRIPTION 168 INEXISTANTE");
  // An item shorter than a current-state record is not read.
  host::fixture::putItem(element, 168, kor::initialCurrentStateRecord(), 100);
  EXPECT_EQ(tcbect(&status), 1);
  EXPECT_EQ(messageText(), "DESCRIPTION 168 INEXISTANTE");
  host::fixture::putItem(element, 168, kor::initialCurrentStateRecord(),
                         kor::kCurrentStateRecordBytes);
  // Item 168 is now complete, which takes the call as far as item 169.
  EXPECT_EQ(tcbuce(&status), 1);
  EXPECT_EQ(messageText(), "ERREUR ADRES1 : DESCRIPTION 169 INEXISTANTE");
}

TEST_F(CurrentStateElement, CopyWithoutASavedStandardIsRefused) {
  // A pattern that shows whether the refused call has touched the parameter set; byte 100 is
  // looked at as a sample.
  std::memset(kor::ctx::parameterSet().body, 7, kor::kStandardRecordBytes);
  std::int32_t status = 0;
  EXPECT_EQ(tcbec2(&status), 1);
  EXPECT_EQ(kor::ctx::parameterSet().body[100], 7);

  // Operation 2 of tcbic2 saves the given record as the current standard. After that tcbec2 has a
  // source and copies it whole into the parameter set.
  const std::int32_t save = 2;
  auto record = standardCopy(4);
  tcbic2(&save, record.data(), &status);
  EXPECT_EQ(tcbec2(&status), 0);
  EXPECT_EQ(std::memcmp(kor::ctx::parameterSet().body, record.data(), record.size()), 0);
}

}  // namespace
