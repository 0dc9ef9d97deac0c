// Geometric links, element lists, the error display count and the link
// point group the fixture writes as user data.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "host/fixture.h"
#include "host/modbase.h"
#include "host/syrend.h"
#include "host/udbkit.h"

namespace {

namespace fx = host::fixture;

// Links belong to an element and an application, and the queries see those of the application
// chosen last by gmappl. Ranks count from 1 in the order the links were made.
TEST(Links, SeenUnderTheSelectedApplicationInTheOrderMade) {
  const std::int32_t note = fx::createElement(37, 1), a = fx::createElement(5, 1),
                     b = fx::createElement(5, 1), other = fx::createElement(37, 1);
  // The links made without an application name are the ones seen under ANND_LNK below.
  const std::int32_t first = fx::addLink(note, a, 3);
  fx::addLink(note, 0, 3);
  const std::int32_t third = fx::addLink(note, b, 0);
  fx::addLink(note, b, 2, "OTHERAPP");
  fx::addLink(other, a, 1);
  const std::int32_t model = 1;
  std::int32_t count = -1, status = -1;
  // Nothing is seen before an application is selected.
  EXPECT_EQ(uwllnb(&model, &note, &count, &status), 1);
  EXPECT_EQ(status, 1);

  // The text's length follows as a last argument, since the name is passed without relying on its
  // end.
  ASSERT_EQ(gmappl("ANND_LNK", &status, 8), 0);
  EXPECT_EQ(fx::selectedApplication(), "ANND_LNK");
  ASSERT_EQ(uwllnb(&model, &note, &count, &status), 0);
  // The three links of this note under ANND_LNK. The OTHERAPP link and the one made on the other
  // element are left out, while the link to element 0 counts.
  EXPECT_EQ(count, 3);
  struct Rank {
    std::int32_t rank, result, linked;
  };
  // Rank 2 succeeds with linked element 0, which is also what the refused ranks 0 and 4 give. The
  // result, not the element, therefore tells a failure from an empty link.
  const Rank ranks[] = {{1, 0, a}, {2, 0, 0}, {3, 0, b}, {0, 1, 0}, {4, 1, 0}};
  for (const Rank& r : ranks) {
    SCOPED_TRACE(r.rank);
    std::int32_t link = -1, linked = -1;
    EXPECT_EQ(uwlsca(&model, &note, &r.rank, &link, &linked, &status), r.result);
    EXPECT_EQ(linked, r.linked);
    EXPECT_EQ(status, r.result);
  }
  const std::int32_t kindQuery = kLinkQueryKind, otherQuery = 4, unknownLink = 1;
  std::int32_t kind = -1;
  ASSERT_EQ(uwlxxx(&model, &first, &kindQuery, &kind, &status), 0);
  EXPECT_EQ(kind, 3);
  ASSERT_EQ(uwlxxx(&model, &third, &kindQuery, &kind, &status), 0);
  // 0 is a proper kind as well as a possible start value, which is why the result is asserted
  // first.
  EXPECT_EQ(kind, 0);
  EXPECT_EQ(uwlxxx(&model, &first, &otherQuery, &kind, &status), 1);
  EXPECT_EQ(uwlxxx(&model, &unknownLink, &kindQuery, &kind, &status), 1);

  ASSERT_EQ(gmappl("OTHERAPP", &status, 8), 0);
  ASSERT_EQ(uwllnb(&model, &note, &count, &status), 0);
  EXPECT_EQ(count, 1);
  const std::int32_t unknown = 99999;
  EXPECT_EQ(uwllnb(&model, &unknown, &count, &status), 1);
  EXPECT_EQ(count, 0);
  // One operation is refused per round and the four are then called in order, as a braced list
  // guarantees. A sum of 1 means that the refusal hit a single call and was used up there. Rank 1
  // exists under both applications, so the selection does not affect the sum.
  for (const char* op : {"gmappl", "uwllnb", "uwlsca", "uwlxxx"}) {
    SCOPED_TRACE(op);
    fx::refuse(op);
    const std::int32_t one = 1;
    std::int32_t link = 0, linked = 0;
    const std::int32_t results[] = {gmappl("ANND_LNK", &status, 8),
                                    uwllnb(&model, &note, &count, &status),
                                    uwlsca(&model, &note, &one, &link, &linked, &status),
                                    uwlxxx(&model, &first, &kindQuery, &kind, &status)};
    EXPECT_EQ(results[0] + results[1] + results[2] + results[3], 1);
  }
}

TEST(ElementLists, PushReadAndRelease) {
  std::int32_t list = 0, status = -1;
  const std::int32_t four = 4, zero = 0;
  // A list of size 0 is refused; the size is 4 in the call that succeeds.
  EXPECT_EQ(gusini(&list, &zero, &status), 1);
  ASSERT_EQ(gusini(&list, &four, &status), 0);
  ASSERT_NE(list, 0);
  for (std::int32_t e : {1005, 1009}) ASSERT_EQ(guspus(&list, &e), 0);
  EXPECT_EQ(fx::elementList(list), (std::vector<std::int32_t>{1005, 1009}));
  struct Read {
    std::int32_t position, result, item;
  };
  // Positions run from 1 to the number of elements pushed. Reading at 0 or 3 is refused and leaves
  // item at -1.
  for (const Read& r : {Read{1, 0, 1005}, Read{2, 0, 1009}, Read{0, 1, -1}, Read{3, 1, -1}}) {
    SCOPED_TRACE(r.position);
    std::int32_t item = -1;
    EXPECT_EQ(gusrea(&list, &r.position, &item), r.result);
    EXPECT_EQ(item, r.item);
  }
  EXPECT_EQ(fx::liveElementLists(), 1u);
  // A refused release leaves the list live and its handle usable, so the second gusend can still
  // free it and set the handle to 0.
  fx::refuse("gusend");
  EXPECT_EQ(gusend(&list), 1);
  EXPECT_EQ(fx::liveElementLists(), 1u);
  ASSERT_EQ(gusend(&list), 0);
  EXPECT_EQ(list, 0);
  EXPECT_EQ(fx::liveElementLists(), 0u);
  // No list is live at this point, so this handle belongs to none. The answer is 2 rather than 1,
  // and the failure is recorded as an error.
  std::int32_t stale = 501;
  EXPECT_EQ(gusend(&stale), 2);
  EXPECT_EQ(fx::errors().size(), 1u);
  fx::reset();
}

// The two display calls are counted under their own names, and repeated calls with the same status
// count separately.
TEST(ErrorDisplay, ShownFailuresAreCounted) {
  const std::int32_t status = 12;
  gueror(&status);
  gueror(&status);
  guedis(&status);
  EXPECT_EQ(fx::callCount("gueror"), 2);
  EXPECT_EQ(fx::callCount("guedis"), 1);
}

TEST(LinkPoints, ReadBackAsRealsOfThePointGroup) {
  const std::int32_t e = fx::createElement(5, 1), model = 1;
  const fx::LinkPoints points{{{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11.5, -12}}};
  fx::setLinkPoints(e, points);
  std::int32_t word = -1, handle = 0, status = -1, number = 0;
  // The steps feed one another: gmbrjc gives the handle, gmbitd turns a name into a number under
  // that handle, and gmbrat needs both to read a value.
  ASSERT_EQ(gmbrjc(&model, &word, &handle, &status), 0);
  ASSERT_EQ(gmbitd(&handle, "SA0GMAO ", &number, &status, 8), 0);
  EXPECT_EQ(number, 1);
  const std::int32_t levels = 1, six = 6;
  unsigned char area[80] = {};
  std::int32_t further = -1;
  // Reads one coordinate of the sixth point, (11.5, -12). Names are padded with blanks to 8
  // characters and their lengths come last, in the order of the names.
  ASSERT_EQ(gmbrat(&model, &e, &number, &handle, "YCOOR   ", &levels, "GRPPOINT", &six, &further,
                   area, &status, 8, 8),
            0);
  double y = 0;
  // The value arrives as the raw bytes of a double at the start of the area.
  std::memcpy(&y, area, 8);
  EXPECT_EQ(y, -12.0);
  // A second element of the model reuses the declared definition.
  const long declared = fx::callCount("gmbdec");
  fx::setLinkPoints(fx::createElement(5, 1), points);
  EXPECT_EQ(fx::callCount("gmbdec"), declared);
  fx::refuse("gmbrat");
  EXPECT_EQ(gmbrat(&model, &e, &number, &handle, "YCOOR   ", &levels, "GRPPOINT", &six, &further,
                   area, &status, 8, 8),
            1);
  EXPECT_EQ(status, 1);
}

}  // namespace
