/*
 * Checks gcrbpl, which looks up a numbered plane in an element and hands back its origin and two
 * axes. The elements are built by elementWithPlanes and passed through call, which gathers the
 * answer, the status and the vectors. Refusals are also checked through the words left in
 * syrcom::gmacer, which is shared, so it has to be read before the next call.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "common/bytes.h"
#include "common/common.h"
#include "host/fixture.h"
#include "host/syrcom.h"

namespace {

std::int32_t gmacerWord(std::size_t byte) { return kor::get<std::int32_t>(syrcom::gmacer, byte); }

// Item 9 with `count` planes; plane k has origin (k, 2k, 3k), first axis
// (1, 0, 0) and second axis (0, 1, 0); `badNumber` gives record 2 a wrong
// plane number.
std::int32_t elementWithPlanes(int count, bool badNumber = false) {
  const std::int32_t e = host::fixture::createElement(5, 0);
  // Ten 8-byte words per plane: the plane number in the first, then nine reals.
  std::vector<std::uint64_t> words(static_cast<std::size_t>(count) * 10, 0);
  for (int k = 1; k <= count; ++k) {
    unsigned char* rec = reinterpret_cast<unsigned char*>(&words[(k - 1) * 10]);
    kor::put<std::int16_t>(rec, 0, static_cast<std::int16_t>(badNumber && k == 2 ? 7 : k));
    // The reals are grouped by coordinate, not by vector: x of the origin and both axes, then the
    // three y values, then the three z values.
    const double v[9] = {1.0 * k, 1, 0, 2.0 * k, 0, 1, 3.0 * k, 0, 0};
    for (int i = 0; i < 9; ++i) kor::put<double>(rec, 8 * (i + 1), v[i]);
  }
  host::fixture::putItemWords(e, 9, words);
  syrcom::ges[syrcom::baseG() + 156] = e;
  return e;
}

struct Result {
  std::int32_t answer, status;
  double o[3], u[3], v[3];
};

Result call(std::int32_t element, std::int32_t plane) {
  Result r{};
  r.answer = gcrbpl(&element, &plane, r.o, r.u, r.v, &r.status);
  return r;
}

}  // namespace

TEST(ReferencePlane, ReadsThePlaneRecord) {
  const std::int32_t e = elementWithPlanes(3);
  const Result r = call(e, 2);
  ASSERT_EQ(r.answer, 0);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.o[0], 2);
  EXPECT_EQ(r.o[1], 4);
  EXPECT_EQ(r.o[2], 6);
  EXPECT_EQ(r.u[0], 1);
  EXPECT_EQ(r.v[1], 1);
  EXPECT_EQ(std::memcmp(syrcom::gmacer, "GCRBPL  ", 8), 0);
}

TEST(ReferencePlane, RefusalsWriteTheirErrorWords) {
  const std::int32_t e = elementWithPlanes(3, /*badNumber=*/true);
  struct Case { std::int32_t plane, status, count, w20, w24, w28; };
  // The word at byte 16 counts the detail words that start at byte 20. A plane out of range leaves
  // three, the number asked for and the limits 1 and 3. A wrong record number leaves one, so the
  // -99 at bytes 24 and 28 must survive.
  const Case cases[] = {
      {0, 5013, 3, 0, 1, 3},
      {4, 5013, 3, 4, 1, 3},
      {-1, 5013, 3, -1, 1, 3},
      {2, 5014, 1, 2, -99, -99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plane);
    kor::put<std::int32_t>(syrcom::gmacer, 24, -99);
    kor::put<std::int32_t>(syrcom::gmacer, 28, -99);
    const Result r = call(e, c.plane);
    EXPECT_EQ(r.answer, 1);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(gmacerWord(16), c.count);
    EXPECT_EQ(gmacerWord(20), c.w20);
    EXPECT_EQ(gmacerWord(24), c.w24);
    EXPECT_EQ(gmacerWord(28), c.w28);
  }
  // Plane 1 is in range and its record has the right number, so the changed kind alone causes this
  // refusal.
  host::fixture::setKind(e, 4);
  const Result r = call(e, 1);
  EXPECT_EQ(r.answer, 1);
  EXPECT_EQ(r.status, 5015);
  EXPECT_EQ(gmacerWord(16), 1);
  EXPECT_EQ(gmacerWord(20), 4);
}

TEST(ReferencePlane, MissingPlanesOrAxisSystem) {
  const std::int32_t bare = host::fixture::createElement(5, 0);
  syrcom::ges[syrcom::baseG() + 156] = bare;
  EXPECT_EQ(call(bare, 1).status, 1997);

  const std::int32_t e = elementWithPlanes(1);
  syrcom::ensor[syrcom::baseV() + 5] = 1;
  syrcom::ges[syrcom::baseG() + 160] = bare;  // no item 2
  Result r = call(e, 1);
  EXPECT_EQ(r.answer, 1);
  EXPECT_EQ(r.status, 1997);

  // A rotation by 90 degrees about z and a shift of (10, 20, 30).
  const double m[12] = {0, -1, 0, 1, 0, 0, 0, 0, 1, 10, 20, 30};
  const std::int32_t axes = host::fixture::createElement(6, 0);
  host::fixture::putItem(axes, 2, m, sizeof m);
  syrcom::ges[syrcom::baseG() + 160] = axes;
  r = call(e, 1);
  ASSERT_EQ(r.answer, 0);
  EXPECT_EQ(r.o[0], 10 - 2);
  EXPECT_EQ(r.o[1], 20 + 1);
  EXPECT_EQ(r.o[2], 33);
  EXPECT_EQ(r.u[0], 0);
  EXPECT_EQ(r.u[1], 1);
  EXPECT_EQ(r.v[0], -1);
  EXPECT_EQ(r.v[1], 0);
}
