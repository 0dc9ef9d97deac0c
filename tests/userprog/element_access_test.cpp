// Element access for user programs: which elements a caller admits, the
// take-over and its cache, the empty text annotation and the view reader.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/bytes.h"
#include "host/fixture.h"
#include "host/modbase.h"
#include "host/stannor.h"
#include "host/syrcom.h"
#include "paramaccess/paramaccess.h"
#include "tests/element/value_fixture.h"
#include "userprog/host_message_record.h"
#include "userprog/userprog.h"

namespace {

namespace fx = host::fixture;
namespace hostmsg = kor::userprog::hostmsg;
using kortest::messageText;

// Integer n of the last host message, counted from 0 in steps of 4 bytes.
std::int32_t messageInteger(int n) {
  return kor::get<std::int32_t>(syrcom::gmacer, hostmsg::kAtIntegers + 4 * n);
}

// Wraps the access entries so that a test states only the element, the context and the flags. The
// parameter UVUWTA of the current set serves as the sign of a take-over: a test plants 9 there and
// looks for the element's own tag, 2.
class ElementAccess : public kortest::ValueFixture {
 protected:
  std::string extraStandards() const override {
    // Added to the base fixture's standards; returning these two lines alone would drop what the
    // base sets up.
    return ValueFixture::extraStandards() + "element SPTACT\nelement SASRDI\n";
  }
  // Gives 0 for an admitted element and the status for a refused one. The type and subtype are
  // handed out only to a caller that passes pointers for them.
  static std::int32_t check(std::int32_t e, std::int32_t mode, const std::int32_t (&admit)[4],
                            std::int32_t* type = nullptr, std::int32_t* subtype = nullptr) {
    const std::int32_t context = 1;
    std::int32_t internal = 0, t = 0, s = 0, status = 0;
    const std::int32_t r = gyuini(&context, &e, "GYTEST", &mode, &admit[0], &admit[1], &admit[2],
                                  &admit[3], &internal, &t, &s, &status, 6);
    if (type) *type = t;
    if (subtype) *subtype = s;
    return r != 0 ? status : 0;
  }
  // A failed read marks the test as failed but lets it go on, since ASSERT_EQ cannot be used in a
  // function that returns a value.
  static std::int32_t currentInt(const char* name) {
    const std::int32_t mode = 2, type = 4, one = 1;
    std::int32_t v = 0, kind = 0, status = 0;
    EXPECT_EQ(tcbruu(&mode, name, &type, &one, &one, &v, &kind, &status, 6), 0) << name;
    return v;
  }
  // Returns the element it was given, so the call can be wrapped around dimension().
  static std::int32_t value(std::int32_t e, double v) {
    std::int32_t status = 0, number = 1, mode = 1;
    EXPECT_EQ(tcgcva(&e, &number, &mode, &v, &status), 0) << messageText();
    return e;
  }
  // Returns the result of gyumod itself, not its status as check() does; 0 is success in both.
  static std::int32_t modify(std::int32_t e, std::int32_t context = 1) {
    std::int32_t internal = 0, status = 0;
    return gyumod(&context, &e, "GYTEST", &internal, &status, 6);
  }
};

TEST_F(ElementAccess, AdmittedByTheCallersFlags) {
  struct Case {
    std::int32_t type, subtype;
    std::int32_t admit[4];  // subtype 1, subtype 2, type 133, subtype 3
    bool admitted;
  };
  // A flag of 2 admits and 1 refuses, and only the flag for the element's own kind counts: {1, 2,
  // 2, 2} still refuses type 98 subtype 1. Type 133 subtype 2 goes by the third flag and not the
  // second. Type 133 subtype 1 and type 30 have no flag, so they are refused even with all four at
  // 2.
  const Case cases[] = {
      {98, 1, {2, 1, 1, 1}, true},  {98, 1, {1, 2, 2, 2}, false}, {37, 2, {1, 2, 1, 1}, true},
      {37, 3, {2, 2, 2, 1}, false}, {98, 3, {1, 1, 1, 2}, true},  {133, 2, {1, 1, 2, 1}, true},
      {133, 2, {2, 2, 1, 2}, false}, {133, 1, {2, 2, 2, 2}, false}, {30, 0, {2, 2, 2, 2}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type * 10 + c.subtype);
    const std::int32_t e = fx::createElement(c.type, c.subtype);
    std::int32_t type = 0, subtype = 0;
    const std::int32_t status = check(e, 1, c.admit, &type, &subtype);
    // Checked before the branch because the caller's name is in the message record for admitted
    // elements too, padded to 8 characters.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(syrcom::gmacer), 8), "GYTEST  ");
    if (c.admitted) {
      EXPECT_EQ(status, 0) << messageText();
      EXPECT_EQ(type, c.type);
      continue;
    }
    EXPECT_EQ(status, 27);
    // The refusal carries the element, its type and its subtype, in that order; for the last case
    // these are e, 30 and 0.
    EXPECT_EQ(kor::get<std::int32_t>(syrcom::gmacer, hostmsg::kAtIntegerCount), 3);
    EXPECT_EQ(messageInteger(0), e);
    EXPECT_EQ(messageInteger(1), c.type);
    EXPECT_EQ(messageInteger(2), c.subtype);
  }
  // A detail view is not converted further.
  const std::int32_t detail = fx::createElement(133, 2);
  // With giucnv made to fail, success here shows that admitting a detail view does not depend on
  // it.
  fx::refuse("giucnv");
  EXPECT_EQ(check(detail, 1, {1, 1, 2, 1}), 0);
}

TEST_F(ElementAccess, ModificationsOfOneElementTakeItOverOnce) {
  std::int32_t e = value(dimension(1), 10.0);
  writeCount(e, "LYMBIN", 1);
  writeCount(e, "LZITAG", 2);
  // Forgets any take-over remembered from earlier work, so that the first modify() really has to
  // do one.
  gyukil();
  ASSERT_EQ(modify(e), 0) << messageText();
  EXPECT_EQ(currentInt("UVUWTA"), 2);
  // Taken over already: the current set is not touched again.
  setInt("UVUWTA", 9);
  ASSERT_EQ(modify(e), 0) << messageText();
  // The planted 9 survives, which shows that the second call did not write the element's tag
  // again.
  EXPECT_EQ(currentInt("UVUWTA"), 9);
  // Another context, or a forgotten take-over, takes it over again.
  ASSERT_EQ(modify(e, 2), 0) << messageText();
  EXPECT_EQ(currentInt("UVUWTA"), 2);
  // Two ways to forget are tried, gyukil and then gyuads. Both passes use context 2, the one taken
  // over last, so a change of context cannot be the cause of the new take-over.
  for (int forget = 0; forget < 2; ++forget) {
    SCOPED_TRACE(forget);
    setInt("UVUWTA", 9);
    if (forget == 0) {
      gyukil();
    } else {
      std::int32_t internal = 0, status = 0, context = 2;
      ASSERT_EQ(gyuads(&context, &e, "GYTEST", &internal, &status, 6), 0) << messageText();
      // Planted again after gyuads, so that the 2 found below can come only from modify().
      setInt("UVUWTA", 9);
    }
    ASSERT_EQ(modify(e, 2), 0) << messageText();
    EXPECT_EQ(currentInt("UVUWTA"), 2);
  }
}

TEST_F(ElementAccess, EmptyTextAnnotation) {
  const std::int32_t op = 1, slot = 1;
  std::int32_t set = 0;
  ASSERT_EQ(tcbcx01(&op, &slot, &set), 0);
  for (const std::int32_t code : {9, 11}) {
    SCOPED_TRACE(code);
    // Starting both at -1 shows that the call wrote them, here and in the failing case below.
    std::int32_t element = -1, external = -1;
    EXPECT_EQ(cretxhd(&set, &code, &element, &external), 0);
    ASSERT_GT(element, 0) << messageText();
    EXPECT_EQ(external, element);  // the stand-in's identifiers are the numbers
    EXPECT_EQ(count(element, "LTYPLM"), code);
  }
  // A failing step: both outputs 0, the result still 0.
  fx::refuse("giurec");
  const std::int32_t code = 9;
  std::int32_t element = -1, external = -1;
  // The result is 0 on failure as well, so a caller can recognise a failure only by the element
  // number 0.
  EXPECT_EQ(cretxhd(&set, &code, &element, &external), 0);
  EXPECT_EQ(element, 0);
  EXPECT_EQ(external, 0);
}

// A view element: its item 6, owner, first parameter and plane.
struct View {
  // The 2 by 2 axis matrix, row by row: entries 0 and 1 are the first row.
  float rows[4];
  float scale;
};
// Builds a complete view and returns its number. The item is 56 bytes: flags at 0, matrix at 8,
// position at 24 and 28, scale at 32 and extent from 40. The extent values run from 10 to 13, so
// each place can be told apart.
std::int32_t view(const View& v) {
  const std::int32_t e = fx::createElement(30, 0);
  unsigned char item[56] = {};
  // The value 3 sets bit 1 too, so the flag reading 1 in the test below shows that only bit 0 is
  // taken.
  kor::put<std::int32_t>(item, 0, 3);  // flags: bit 0 set
  for (int k = 0; k < 4; ++k) kor::put<float>(item, 8 + 4 * k, v.rows[k]);
  kor::put<float>(item, 24, 5.0f);
  kor::put<float>(item, 28, 6.0f);
  kor::put<float>(item, 32, v.scale);
  for (int k = 0; k < 4; ++k) kor::put<float>(item, 40 + 4 * k, 10.0f + k);
  fx::putItem(e, 6, item, sizeof item);
  const std::int32_t owner = fx::createElement(1, 1), parameter = fx::createElement(2, 1);
  fx::setOwner(e, owner);
  fx::setPlane(e, 444);
  fx::setParameterList(e, {{80, parameter}});
  fx::setValue(parameter, "VUE DE FACE");
  return e;
}

// Everything girvie returns for one view, with its result and status.
struct ViewRead {
  std::int32_t result, status, owner, parameter, plane, flag;
  std::string text;
  double scale, angle, position[2], extent[4];
};
// Starts from zeros. The text has exactly 12 characters and no terminator, so VUE DE FACE, with
// 11, comes back with one blank. Two arguments are passed as null because these tests do not look
// at them.
ViewRead readView(std::int32_t e) {
  ViewRead r{};
  char text[12];
  const std::int32_t model = 1;
  r.result = girvie(&model, &e, &r.owner, &r.parameter, text, &r.plane, nullptr, &r.scale, nullptr,
                    &r.angle, r.position, r.extent, &r.flag, &r.status, sizeof text);
  r.text.assign(text, sizeof text);
  return r;
}

TEST(ViewReader, AngleOwnerParameterPlaneAndExtent) {
  fx::reset();
  // The first row (0, 2) points along the second axis, which is 90 degrees; its length of 2
  // affects neither the angle nor the scale, which reads 1.
  const std::int32_t e = view({{0, 2, -2, 0}, 1.0f});
  const ViewRead r = readView(e);
  ASSERT_EQ(r.result, 0);
  EXPECT_NEAR(r.angle, 90.0, 1e-9);
  EXPECT_GT(r.owner, 0);
  EXPECT_GT(r.parameter, 0);
  EXPECT_EQ(r.text, "VUE DE FACE ");
  EXPECT_EQ(r.plane, 444);
  EXPECT_EQ(r.flag, 1);
  EXPECT_DOUBLE_EQ(r.scale, 1.0);
  EXPECT_DOUBLE_EQ(r.position[0], 5.0);
  EXPECT_DOUBLE_EQ(r.extent[3], 13.0);
  // A first row (1, 1) at scale 2: atan2(2 / sqrt 2, 0 ...) with a22 = 1.
  const ViewRead tilted = readView(view({{1, 1, -1, 1}, 2.0f}));
  ASSERT_EQ(tilted.result, 0);
  EXPECT_NEAR(tilted.angle, 45.0, 1e-9);
}

TEST(ViewReader, RefusedViews) {
  fx::reset();
  // A first axis row of no length gives no angle.
  ViewRead r = readView(view({{0, 0, 1, 1}, 1.0f}));
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(r.status, 28);
  // Not a view.
  const std::int32_t other = fx::createElement(98, 1);
  r = readView(other);
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(r.status, 27);
  // The model cannot be made current.
  const std::int32_t e = view({{0, 2, -2, 0}, 1.0f});
  // Set after the view is built, so the failure falls in the reading. The same matrix and scale
  // read well in the test above.
  fx::refuse("giuchg");
  r = readView(e);
  EXPECT_EQ(r.result, 1);
}

}  // namespace

namespace {

TEST_F(ElementAccess, ReadByNameInTheContextOfAnElement) {
  const std::int32_t e = value(dimension(1), 10.0);
  writeCount(e, "LYMBIN", 1);
  writeCount(e, "LZITAG", 2);
  // A wrong value is planted and the remembered take-over dropped, so reading 2 proves that gyrepn
  // took the element over before it read the parameter.
  setInt("UVUWTA", 9);
  gyukil();
  const std::int32_t model = 1, type = 4, one = 1;
  std::int32_t tag = 0, state = 0, status = -1;
  ASSERT_EQ(gyrepn(&model, &e, "UVUWTA", &type, &one, &tag, &state, &status, 6), 0) << messageText();
  EXPECT_EQ(tag, 2);  // the element's own tag, taken over first
  // An element no caller may name: the check's failure is the call's.
  const std::int32_t view = fx::createElement(30, 0);
  // Set to -1 so that the last check can show the refused call left the value alone.
  tag = -1;
  EXPECT_EQ(gyrepn(&model, &view, "UVUWTA", &type, &one, &tag, &state, &status, 6), 1);
  EXPECT_EQ(status, 27);
  EXPECT_EQ(tag, -1);
}

}  // namespace
