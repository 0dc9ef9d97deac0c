// A dimension made by tcgccc with values written by tcgiva, the work record
// as the value creation leaves it, and the tolerance descriptions of the
// default project (1 TOL_NUM2 kind 1, 2 INC_NUM2 kind 2, 3 DIN_NUM2 kind 3,
// 4 TOL+INC_NUM2 composed of 1 and 2) with a two-text fit added on demand.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/fixed_text.h"
#include "context/context.h"
#include "element/create/annotation_work_record.h"
#include "element/create/element_create.h"
#include "tests/element/subtext_fixture.h"

namespace kortest {

class ValueFixture : public SubTextFixture {
 protected:
  static constexpr std::int32_t kSimpleLimits = 1, kLimitValues = 2, kOneText = 3, kComposed = 4;

  // A new dimension of TYPE and its work record as the value creation sets
  // it for value 1.
  static std::int32_t dimension(std::int32_t type = 1, std::int32_t subtype = 1) {
    const std::int32_t e = newElement(type, subtype);
    kor::element::AnnotationWorkRecord& r = kor::element::annotationWorkRecord();
    r.modeWord = 2;
    r.valueNumber = 1;
    r.valueKind = type == 6 ? 2 : 1;
    r.elementType = type;
    r.holderWord = 2;
    r.subTextValueMarker = 0;
    return e;
  }
  // Prefix M for the element's own prefix index, tolerance description 1
  // (two numeric limits) for the first representation; the standards mark
  // SPROSU and SLIPRF per element.
  static void prefixAndTolerance(std::int32_t index = 1) {
    setInt("SPROSU", 2, index);
    const std::int32_t mode = 2, type = 18, one = 1;
    const char m[8] = {'M', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    std::int32_t status = 0;
    ASSERT_EQ(tcbmuv(&mode, "SLIPRF", &type, &one, &index, m, &status, 6), 0) << messageText();
    setInt("UMODTO", 2, 1);
    setInt("UNMDTE", 1, 1);
  }
  // Appends a value of CASE: its number.
  static std::int32_t addValue(std::int32_t e, std::int32_t valueCase, double v,
                               std::int32_t representation = 1) {
    kor::element::annotationWorkRecord().modeWord = 2;
    std::int32_t status = 0;
    EXPECT_EQ(tcgiva(&e, &valueCase, &v, &representation, &status), 0) << messageText();
    return kor::element::annotationWorkRecord().valueCount;
  }
  // A simple description of kind 4 (two texts): its number.
  static std::int32_t fitDescription() {
    unsigned char entry[312] = {};
    entry[17] = 1;  // simple
    entry[22] = 4;  // two texts
    entry[23] = 1;
    const std::int32_t family = 4, add = 1;
    std::int32_t number = 0, status = 0;
    EXPECT_EQ(tcbac2(&family, kor::padded("ISO-FIT", 16).c_str(), &add, entry, &number, &status,
                     16),
              0)
        << messageText();
    return number;
  }
  static std::string toleranceText(std::int32_t e, std::int32_t n) {
    const std::int32_t type = 18, one = 1;
    std::string v(8, '?');
    std::int32_t status = 0;
    EXPECT_EQ(tcbrue(&e, "LTOLAL", &type, &one, &n, v.data(), &status, 6), 0) << messageText();
    return std::string(kor::trimmed(v.data(), v.size()));
  }
  static std::int32_t count(std::int32_t e, const char* name) {
    const std::int32_t type = 4, one = 1;
    std::int32_t v = 0, delivered = 0, status = 0;
    EXPECT_EQ(tcbrte(&e, name, &type, &one, &v, &delivered, &status, 6), 0) << name;
    return v;
  }
};

}  // namespace kortest
