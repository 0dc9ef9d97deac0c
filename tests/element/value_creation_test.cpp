// The creation of a dimension's value in each representation: value record,
// label elements, tolerances and associated texts, from tcgccc's element.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "element/create/annotation_work_record.h"
#include "element/create/failure_chain.h"
#include "host/fixture.h"
#include "tests/element/value_fixture.h"

namespace {

using kor::element::annotationWorkRecord;
using kor::element::ChainRecorder;
using kortest::messageText;
using Shape = std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>>;

class ValueCreation : public kortest::ValueFixture {
 protected:
  std::string extraStandards() const override {
    return ValueFixture::extraStandards() + "element SPROSU\nelement SLIPRF\nelement SCHVAL\n";
  }
  static Shape shape(std::int32_t e) {
    Shape rows;
    for (const kortest::LabelRow& r : readLabel(e)) rows.emplace_back(r.kind, r.members);
    return rows;
  }
  static std::int32_t create(std::int32_t e, std::int32_t valueNumber, double v,
                             std::int32_t mode = 1, bool secondOnly = false) {
    std::int32_t status = 0;
    return secondOnly ? tcgcvv(&e, &valueNumber, &mode, &v, &status)
                      : tcgcva(&e, &valueNumber, &mode, &v, &status);
  }
  // Prefix M for the element's own prefix index, tolerance description 1
  // (two numeric limits) for the first representation.
  static void prefixAndTolerance(std::int32_t index = 1) {
    setInt("SPROSU", 2, index);
    const std::int32_t mode = 2, type = 18, one = 1;
    const char m[8] = {'M', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    std::int32_t status = 0;
    ASSERT_EQ(tcbmuv(&mode, "SLIPRF", &type, &one, &index, m, &status, 6), 0) << messageText();
    setInt("UMODTO", 2, 1);
    setInt("UNMDTE", 1, 1);
  }
};

TEST_F(ValueCreation, LinearValueWithPrefixAndTolerance) {
  prefixAndTolerance();
  const std::int32_t e = dimension(1);
  ASSERT_EQ(create(e, 1, 12.5), 0) << messageText();
  // The total group holds the value+tolerance group: a kind-8 group of the
  // value leaf and the prefix leaf, then the tolerance leaf.
  EXPECT_EQ(shape(e), (Shape{{19, {3}}, {1, {1}}, {10, {5, 4}}, {4, {1}}, {8, {2, 6}}, {6, {1}}}));
  EXPECT_TRUE(labelHolds(e));
  EXPECT_EQ(count(e, "LNBVAL"), 1);
  EXPECT_EQ(intAt(e, "LTPVAL", 1), 4);
  EXPECT_DOUBLE_EQ(realAt(e, "LVALUE", 1), 12.5);
  EXPECT_EQ(count(e, "LMOCAL"), 1);
  ASSERT_EQ(count(e, "LNBTOL"), 2);
  EXPECT_EQ(intAt(e, "LTPTOL", 1), 1);
  EXPECT_NEAR(realAt(e, "LTOLER", 1), 0.1, 1e-9);
  EXPECT_EQ(intAt(e, "LTPTOL", 2), 2);
  EXPECT_NEAR(realAt(e, "LTOLER", 2), -0.1, 1e-9);
  ASSERT_EQ(count(e, "LNBTXT"), 1);
  EXPECT_EQ(textAt(e, 1), "M");
}

}  // namespace
