// The two zone reals of a stored label group, from the value record of a
// value group or the text record of any other group.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "geometry/geometry.h"
#include "host/fixture.h"
#include "host/fixture_blocks.h"
#include "label/label_group_table.h"
#include "tests/leak_checked_test.h"

namespace {

namespace fx = host::fixture;
using kor::label::labelGroupTable;

std::string message() { return std::string(kor::trimmed(kor::messageArea(), kor::kMessageLength)); }

// Value record 7 alone holds its zone reals (0.25, 0.75); text record 1
// holds (1.5, -2.0).
std::int32_t zoneElement() {
  fx::Block v("VALUBLOC");
  // LNBVAL 7 makes records 1 to 6 exist as well, but only record 7 is filled, which leaves the
  // lower numbers for the refusal of a record without the field.
  v.set("LNBVAL", 7).set("VALUNUMR(7)", "LZKAKE", 1);
  v.set("VALUNUMR(7) VALUSLSP(1)", "LZSLAV", 0.25).set("VALUNUMR(7) VALUSLSP(1)", "LZSPAV", 0.75);
  const std::int32_t e = kor::test::annotationWith(164, v);
  fx::Block t("TEXTBLOC");
  t.set("LNBTXT", 1).set("TEXTCHNE(1)", "LSENEC", 11);
  t.set("TEXTCHNE(1) TEXTSLSP(1)", "LZSLAT", 1.5).set("TEXTCHNE(1) TEXTSLSP(1)", "LZSPAT", -2.0);
  const std::vector<std::uint64_t> words = t.words();
  // Both blocks sit on the one element, as items 164 and 165, and the code tcbgaz returns is the
  // number of the item it read.
  fx::putItemWords(e, 165, words);
  return e;
}

// Groups are numbered from 1. The count only grows, so a test clears the table first or groups of
// an earlier case would still be counted. The references are stored in 16 bits, which 10007 fits.
void group(std::int32_t k, std::int32_t kind, std::int32_t first, std::int32_t second) {
  auto& t = labelGroupTable();
  if (t.count < k) t.count = k;
  t.kind[k] = static_cast<std::int16_t>(kind);
  t.firstRef[k] = static_cast<std::int16_t>(first);
  t.secondRef[k] = static_cast<std::int16_t>(second);
}

struct ZoneCase {
  const char* name;
  std::int32_t kind, first, second, categoryMode;
  std::int32_t code;
  double a, b;
};

TEST(ZoneReals, ValueOrTextRecordOfTheGroup) {
  const std::int32_t e = zoneElement();
  // References 10007 and -7 both lead to value record 7: the first drops 10000, the second its
  // sign. In the last case mode 2 overrides both references, since neither 5 nor 10007 leads to
  // text record 1.
  const ZoneCase cases[] = {
      {"value group, second reference 10007", 12, 0, 10007, 0, 164, 0.25, 0.75},
      {"value group, negative reference", 16, 0, -7, 0, 164, 0.25, 0.75},
      {"text group, first reference", 30, 1, 0, 0, 165, 1.5, -2.0},
      {"category mode 2 reads text record 1", 12, 5, 10007, 2, 165, 1.5, -2.0},
  };
  for (const ZoneCase& c : cases) {
    SCOPED_TRACE(c.name);
    kor::label::clearLabelGroupTable();
    group(1, c.kind, c.first, c.second);
    // The mode is read from role slot 35 of the table, not from the group, so it is set for each
    // case, 0 included.
    labelGroupTable().role[35] = static_cast<std::int16_t>(c.categoryMode);
    const std::int32_t k = 1;
    double a = 9, b = 9;
    std::int32_t code = 0, status = -1;
    ASSERT_EQ(tcbgaz(&e, &k, &a, &b, &code, &status), 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(a, c.a);
    EXPECT_EQ(b, c.b);
  }
}

TEST(ZoneReals, RefusedGroupsReadNothing) {
  const std::int32_t e = zoneElement();
  struct Case {
    const char* name;
    std::int32_t group, kind, first, second;
    const char* message;
  };
  // Only group 1 is stored, so 0 and 2 lie just outside the table on either side. Reference 10000
  // less 10000 gives record 0, which is refused because records count from 1.
  const Case cases[] = {
      {"group 0", 0, 12, 0, 7, "NUMERO DE GROUPE HORS TABLE"},
      {"group beyond the count", 2, 12, 0, 7, "NUMERO DE GROUPE HORS TABLE"},
      {"value record 0", 1, 12, 0, 10000, "INDICE NUL DANS COMMUN VISU BASE 1"},
      {"record without the field", 1, 13, 0, 3, "ON SE VIANDE DANS TCTDTV"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kor::label::clearLabelGroupTable();
    group(1, c.kind, c.first, c.second);
    double a = 9, b = 9;
    std::int32_t code = 0, status = -1;
    kor::clearLastErrorNumber();
    EXPECT_EQ(tcbgaz(&e, &c.group, &a, &b, &code, &status), 1);
    // These refusals are told by the result, error number 999 and the message, while status is
    // still set to 0. The caller's first real keeps its 9.
    EXPECT_EQ(status, 0);
    EXPECT_EQ(kor::lastErrorNumber(), 999);
    EXPECT_EQ(message(), c.message);
    EXPECT_EQ(a, 9);
  }
}

TEST(ZoneReals, ElementWithoutTheBlock) {
  // The group itself is valid and names record 7, so the failure comes from the element, which was
  // given neither item 164 nor 165.
  const std::int32_t e = fx::createElement(98, 1);
  kor::label::clearLabelGroupTable();
  group(1, 12, 0, 7);
  const std::int32_t k = 1;
  double a = 0, b = 0;
  std::int32_t code = 0, status = 0;
  EXPECT_EQ(tcbgaz(&e, &k, &a, &b, &code, &status), 1);
  EXPECT_EQ(message(), "ON SE VIANDE DANS ADRES1");
}

}  // namespace
