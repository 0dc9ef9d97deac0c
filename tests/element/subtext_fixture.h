// Sub-text fixture: a text element made by the creation routine on the
// label fixture's current set, the sub-text words filled as the creating
// callers fill them, and per-sub-text field reads.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "element/create/annotation_work_record.h"
#include "element/create/element_create.h"
#include "element/create/subtext_codes.h"
#include "tests/element/label_fixture.h"

namespace kortest {

class SubTextFixture : public LabelFixture {
 protected:
  // The standard's value lists name a graphic description (ISO-TEXT-3.5,
  // ANSI-TEXT-3.0 at entry 22) and give entry 22 a scale of its own.
  std::string extraStandards() const override {
    return "SPGRAN = 3\nSPGPRF = 3\nSPGPRF(22) = 4\nSECPRF(22) = 9.0\n";
  }

  static std::int32_t newElement(std::int32_t type, std::int32_t subtype = 1) {
    const std::int32_t mode = 1, secondary = 1, fifth = 0, version = 62140;
    std::int32_t e = -1, status = 0;
    EXPECT_EQ(tcgccc(&type, &subtype, &mode, &secondary, &fifth, &version, &e, &status), 0)
        << messageText();
    return e;
  }

  // The sub-text words from the callers' arguments: text type 0..19, origin
  // 1..6, sub-text type 1..4; the dual mode 1 or 2.
  static void describe(std::int32_t textType, std::int32_t origin, std::int32_t subTextType,
                       std::int32_t count, std::int32_t dual = 1) {
    namespace sub = kor::element::subtext;
    kor::element::AnnotationWorkRecord& r = kor::element::annotationWorkRecord();
    r.subTextOrigin = sub::textCodeOfType(textType);
    r.subTextTypeWord = sub::originCodeOfOrigin(origin);
    r.subTextKind = sub::kindOfSubTextType(subTextType);
    r.subTextCharacters = count;
    r.dualMode = dual;
    r.modeWord = 2;
  }

  static std::int32_t create(std::int32_t e, const std::string& text, std::int32_t* status) {
    return tcgiyy(&e, text.data(), status, text.size());
  }

  // Current-set values, written without the value checks (mode 2).
  static void setInt(const char* name, std::int32_t value, std::int32_t at = 1) {
    const std::int32_t mode = 2, type = 4, one = 1;
    std::int32_t status = 0;
    ASSERT_EQ(tcbmuv(&mode, name, &type, &one, &at, &value, &status, 6), 0)
        << name << ": " << messageText();
  }
  static void setReal(const char* name, double value, std::int32_t at = 1) {
    const std::int32_t mode = 2, type = 8, one = 1;
    std::int32_t status = 0;
    ASSERT_EQ(tcbmuv(&mode, name, &type, &one, &at, &value, &status, 6), 0)
        << name << ": " << messageText();
  }
  static double currentReal(const char* name, std::int32_t at = 1) {
    const std::int32_t mode = 2, type = 8, one = 1;
    double v = 0;
    std::int32_t kind = 0, status = 0;
    EXPECT_EQ(tcbruu(&mode, name, &type, &one, &at, &v, &kind, &status, 6), 0) << name;
    return v;
  }

  // Fields of sub-text N.
  static std::int32_t intAt(std::int32_t e, const char* name, std::int32_t n) {
    const std::int32_t type = 4, one = 1;
    std::int32_t v = 0, status = 0;
    EXPECT_EQ(tcbrue(&e, name, &type, &one, &n, &v, &status, 6), 0) << name << " " << n;
    return v;
  }
  static double realAt(std::int32_t e, const char* name, std::int32_t n) {
    const std::int32_t type = 8, one = 1;
    double v = 0;
    std::int32_t status = 0;
    EXPECT_EQ(tcbrue(&e, name, &type, &one, &n, &v, &status, 6), 0) << name << " " << n;
    return v;
  }
  static void writeIntAt(std::int32_t e, const char* name, std::int32_t n, std::int32_t value) {
    const std::int32_t type = 4, one = 1;
    std::int32_t status = 0;
    ASSERT_EQ(tcbmue(&e, name, &type, &one, &n, &value, &status, 6), 0) << messageText();
  }
  static void writeRealAt(std::int32_t e, const char* name, std::int32_t n, double value) {
    const std::int32_t type = 8, one = 1;
    std::int32_t status = 0;
    ASSERT_EQ(tcbmue(&e, name, &type, &one, &n, &value, &status, 6), 0) << messageText();
  }
  static std::string textAt(std::int32_t e, std::int32_t n) {
    const std::int32_t count = intAt(e, "LNCTXT", n);
    // Long texts by their own length (a negative type).
    const std::int32_t type = count <= 80 ? 10 + count : -count, one = 1;
    std::string v(static_cast<std::size_t>(count), '?');
    std::int32_t status = 0;
    EXPECT_EQ(tcbrue(&e, "LIBTXT", &type, &one, &n, v.data(), &status, 6), 0) << messageText();
    return v;
  }
};

}  // namespace kortest
