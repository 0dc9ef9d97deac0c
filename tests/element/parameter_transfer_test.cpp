// One current-state or standard parameter moved between its holder (the
// current set or an element) and a caller.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "element/create/annotation_work_record.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "tests/paramaccess/annotation_writes_fixture.h"
#include "tests/paramaccess/current_state_fixture.h"
#include "tests/leak_checked_test.h"

namespace {

using kor::element::ChainRecorder;
using Bytes = std::vector<unsigned char>;

// The transfer direction as tcgiwr takes it: kRead fills the caller's buffer from the holder,
// kWrite changes the holder from the buffer.
constexpr std::int32_t kRead = 1, kWrite = 2;

// Lets tests pass plain values where tcgiwr wants pointers; the addresses are those of this call's
// own copies, so a change to them never reaches the test. The last argument is fixed at 6, and
// each name used here has six characters.
std::int32_t transfer(std::int32_t mode, std::int32_t holder, const char* name, std::int32_t kind,
                      std::int32_t count, void* value, std::int32_t* status) {
  return tcgiwr(&mode, &holder, name, &kind, &count, value, status, 6);
}

// The current set: a current-state element of the current set with the
// project's standard 1 (SUTUMO an element parameter, SANBRI a general one).
class CurrentSetTransfer : public kor::test::LeakCheckedTest {
 protected:
  // The set has to exist and be current before its current-state element is made. A failing tcbuce
  // is fatal here, so the test body does not run on a half-built state.
  void SetUp() override {
    kortest::loadStandards();
    const std::int32_t set = host::fixture::createSet();
    kortest::makeCurrentSet(set);
    element_ = kortest::makeCurrentStateElement(set);
    std::int32_t status = 0;
    ASSERT_EQ(tcbuce(&status), 0);
  }
  Bytes standardItem() const { return kortest::itemBytes(element_, 169); }
  // Copies the record into a vector, so a snapshot taken before a write does not follow later
  // changes to the image in memory.
  static Bytes savedStandard() {
    const unsigned char* r = kor::ctx::savedStandardImage().record;
    return Bytes(r, r + kor::kStandardRecordBytes);
  }
  // Gives an expected value that does not pass through tcgiwr. The selector is positive here,
  // where transfer() takes the same number negated as holder. The checks are EXPECT because ASSERT
  // cannot be used in a function that returns a value.
  static double directRead(std::int32_t selector, const char* name) {
    const std::int32_t type = 8, one = 1;
    std::int32_t count = 0, kind = 0, status = 0;
    double v = 0;
    EXPECT_EQ(tcbrtu(&selector, name, &type, &one, &v, &count, &kind, &status, 6), 0);
    return v;
  }
  std::int32_t element_ = 0;
};

TEST_F(CurrentSetTransfer, ReadsThroughTheSelectorOfTheHolder) {
  for (std::int32_t holder : {-1, -2}) {
    SCOPED_TRACE(holder);
    double v = -1;
    // Starting at -7 proves that the call itself sets the status to 0.
    std::int32_t status = -7;
    ASSERT_EQ(transfer(kRead, holder, "SUTUMO", 8, 1, &v, &status), 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(v, directRead(-holder, "SUTUMO"));
    std::int32_t number = -1;
    // The kind has to match the caller's variable: 4 goes with a 32-bit integer, 8 with a double
    // and 5 with a float.
    ASSERT_EQ(transfer(kRead, holder, "UNMCOO", 4, 1, &number, &status), 0);
    EXPECT_EQ(number, 1);
  }
}

TEST_F(CurrentSetTransfer, HolderZeroIsAnElementNotTheCurrentSet) {
  // The current set held in memory is read without the model; element 0's
  // blocks are looked for in the model (and not found).
  double v = 0;
  std::int32_t status = 0;
  // Counted before both reads: the first must leave the number as it is, so the later rise can
  // only come from holder 0.
  const long before = host::fixture::callCount("adres1");
  ASSERT_EQ(transfer(kRead, -2, "SUTUMO", 8, 1, &v, &status), 0);
  EXPECT_EQ(host::fixture::callCount("adres1"), before);
  EXPECT_EQ(transfer(kRead, 0, "SUTUMO", 8, 1, &v, &status), 1);
  EXPECT_GT(host::fixture::callCount("adres1"), before);
}

TEST_F(CurrentSetTransfer, FailuresGiveNinetyOneWithTheName) {
  struct Case {
    const char* what;
    std::int32_t mode, holder;
    const char* name;
    std::int32_t kind;
    double value;
    const char* message;
  };
  const Case cases[] = {
      {"holder 0 is element 0, not the current set", kRead, 0, "SUTUMO", 8, 0,
       "LECTURE-ECRITURE DE SUTUMO"},
      {"selector 3", kRead, -3, "SUTUMO", 8, 0, "LECTURE-ECRITURE DE SUTUMO"},
      {"unknown name", kRead, -2, "UZZZZZ", 8, 0, "LECTURE-ECRITURE DE UZZZZZ"},
      {"unknown name written", kWrite, -2, "UZZZZZ", 8, 0, "LECTURE-ECRITURE DE UZZZZZ"},
      {"refused value", kWrite, -1, "UHAULI", 8, -1.0, "LECTURE-ECRITURE DE UHAULI"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new recorder for each case, so the single 91 expected below cannot come from an earlier
    // one.
    ChainRecorder recorder;
    double v = c.value;
    std::int32_t status = -7;
    EXPECT_EQ(transfer(c.mode, c.holder, c.name, c.kind, 1, &v, &status), 1);
    // The status is 0 even though the call fails; the failure shows only in the return value 1 and
    // in the recorded chain.
    EXPECT_EQ(status, 0);
    EXPECT_EQ(recorder.numbers(), std::vector<std::int32_t>{91});
    EXPECT_EQ(recorder.text(" VAL01"), c.message);
  }
}

TEST_F(CurrentSetTransfer, AGeneralParameterIsNotWrittenAndThatIsNoFailure) {
  // Both places are snapshotted, the element's item and the image in memory, since a stray write
  // could reach either one.
  const Bytes item = standardItem(), saved = savedStandard();
  for (std::int32_t holder : {-1, -2}) {
    SCOPED_TRACE(holder);
    ChainRecorder recorder;
    float half = 0.5f;
    std::int32_t status = -7;
    EXPECT_EQ(transfer(kWrite, holder, "SANBRI", 5, 1, &half, &status), 0);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(recorder.entries().empty());
  }
  EXPECT_EQ(standardItem(), item);
  EXPECT_EQ(savedStandard(), saved);
}

TEST_F(CurrentSetTransfer, AnElementParameterWriteReadsBack) {
  struct Case {
    std::int32_t holder;
    double value;
  };
  // The two holders get different values, so a read that returned the other holder's value would
  // fail. 25.4 has no exact binary form, so exact equality also shows that it was not narrowed to
  // a float on the way.
  for (const Case& c : {Case{-1, 25.4}, Case{-2, 12.5}}) {
    SCOPED_TRACE(c.holder);
    double v = c.value, back = 0;
    std::int32_t status = 0;
    ASSERT_EQ(transfer(kWrite, c.holder, "SUTUMO", 8, 1, &v, &status), 0);
    ASSERT_EQ(transfer(kRead, c.holder, "SUTUMO", 8, 1, &back, &status), 0);
    EXPECT_EQ(back, c.value);
  }
}

TEST_F(CurrentSetTransfer, AWriteOfManyValuesReadsOneIntoTheValueBuffer) {
  // 100 reals of UIEPAN are 800 bytes: more than the 512 of the value buffer.
  kor::element::AnnotationWorkRecord& record = kor::element::annotationWorkRecord();
  // Each field gets its own pattern. Storing all 800 bytes in the 512-byte buffer would run 288
  // bytes past its end, and a damaged pattern tells which field was hit.
  record.workAreaOffset = 0x1111111111111111;
  record.secondWorkArea[0] = 0x2222222222222222;
  record.secondWorkArea[1] = 0x3333333333333333;
  record.takeOverWord = 0x44444444;
  record.answerWord = 0x55555555;
  std::vector<double> values(100);
  for (int i = 0; i < 100; ++i) values[static_cast<std::size_t>(i)] = 1.0 + i;
  std::int32_t status = 0;
  ASSERT_EQ(transfer(kWrite, -2, "UIEPAN", 8, 100, values.data(), &status), 0);
  EXPECT_EQ(record.workAreaOffset, 0x1111111111111111);
  EXPECT_EQ(record.secondWorkArea[0], 0x2222222222222222);
  EXPECT_EQ(record.secondWorkArea[1], 0x3333333333333333);
  EXPECT_EQ(record.takeOverWord, 0x44444444);
  EXPECT_EQ(record.answerWord, 0x55555555);

  // Filled with -1, which is not among the written values 1 to 100, so an element the read skipped
  // would show.
  std::vector<double> back(100, -1);
  ASSERT_EQ(transfer(kRead, -2, "UIEPAN", 8, 100, back.data(), &status), 0);
  EXPECT_EQ(back, values);
}

// An element's standard parameters (writes_fixture: standard 1 carries
// SUTUMO as an element parameter, SPOSIT as a general one; the annotation's
// own SUTUMO is 2.5).
class ElementTransfer : public writes_fixture::Annotations {
 protected:
  // Runs after each test of this fixture and requires that no work area is still held, whether the
  // transfer succeeded or not.
  void TearDown() override { EXPECT_EQ(host::fixture::liveWorkAreas(), 0u); }
};

TEST_F(ElementTransfer, ReadsAndWritesTheElementsOwnValues) {
  const std::int32_t e = annotation(7);
  double v = 0;
  std::int32_t status = -7;
  ASSERT_EQ(transfer(kRead, e, "SUTUMO", 8, 1, &v, &status), 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(v, 2.5);

  // A general parameter: nothing written, no failure.
  const std::vector<std::byte> over = writes_fixture::item(e, writes_fixture::kOverCode);
  // Any valid buffer will do: the comparison of the item's bytes below shows that the 3 is not
  // stored.
  std::int32_t position = 3;
  ChainRecorder recorder;
  EXPECT_EQ(transfer(kWrite, e, "SPOSIT", 4, 1, &position, &status), 0);
  EXPECT_TRUE(recorder.entries().empty());
  EXPECT_EQ(writes_fixture::item(e, writes_fixture::kOverCode), over);

  // An element parameter: written as the element's own value.
  double own = 6.75;
  ASSERT_EQ(transfer(kWrite, e, "SUTUMO", 8, 1, &own, &status), 0);
  // Cleared so that 6.75 can only come from the second read.
  v = 0;
  ASSERT_EQ(transfer(kRead, e, "SUTUMO", 8, 1, &v, &status), 0);
  EXPECT_EQ(v, 6.75);
}

}  // namespace
