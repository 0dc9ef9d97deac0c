// Link queries of user programs and of the drawing: the links of an
// annotation and the element list they are handed on, the link point group
// (declared for user programs, never by a drawing), the link query of a
// note, and the annotation's type words behind the host's flag byte.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "host/fixture.h"
#include "host/modbase.h"
#include "host/syrcom.h"
#include "host/syrend.h"
#include "host/udbkit.h"
#include "tests/element/system_fixture.h"
#include "tests/geometry/distance_dimension_fixture.h"
#include "tests/support/run_checks.h"
#include "userprog/userprog.h"
#include "visualisation/session_context.h"
#include "visualisation/visualisation.h"

namespace {

namespace fx = host::fixture;
using kor::test::DistanceDimension;
using List = std::vector<std::int32_t>;

// The queries take their inputs by address, so the model number has to be a named object and not a
// literal.
const std::int32_t kModel = 1;

// Each field starts at -1, which keeps an output that was left unwritten apart from the 0 that a
// cleared or empty answer holds.
struct Links {
  std::int32_t result = -1, kind = -1, count = -1, list = -1, status = -1;
};

// A nonzero list handle in the answer now belongs to the caller and has to go through takeList, or
// it stays counted as a live list.
Links linksOf(std::int32_t element) {
  Links l;
  l.result = gyregp(&kModel, &element, &l.kind, &l.count, &l.list, &l.status);
  return l;
}

// Gives the list back and answers its items.
List takeList(Links& l) {
  // The items are copied before gusend gives the list back. Handle 0 means that there is no list:
  // it reads as empty and is not passed to gusend.
  const List items = fx::elementList(l.list);
  if (l.list != 0) {
    EXPECT_EQ(gusend(&l.list), 0);
  }
  return items;
}

// Compares only the number of opens and closes, so it also holds for a query that returned before
// opening a context.
void expectContextsClosed() {
  EXPECT_EQ(fx::callCount("giuope"), fx::callCount("giuclo"));
}

// ---- Links ------------------------------------------------------------------

TEST(AnnotationLinks, KindCountAndListByCase) {
  // One link to put on the queried element; the order of the specs is the order in which the links
  // are added.
  struct LinkSpec {
    int to;  // index into the linked elements, -1 for a link to none
    std::int32_t kind;
  };
  struct Case {
    const char* name;
    std::int32_t type, subtype;
    std::vector<LinkSpec> links;
    std::int32_t result, status, kind;
    std::vector<int> listed;  // indexes into the linked elements
  };
  // In the third row the links are (first, kind 2), (none, kind 5), (second, kind 2): the answer
  // is kind 2 with two elements, and the 5 shows up nowhere. Kind 0 is accepted for a single link,
  // but together with a second link it fails with status 5453. An element without links answers
  // kind 1, not 0.
  const Case cases[] = {
      {"no link", 37, 1, {}, 0, 0, 1, {}},
      {"one link of kind 3", 98, 2, {{0, 3}}, 0, 0, 3, {0}},
      {"links to none are not listed", 37, 1, {{0, 2}, {-1, 5}, {1, 2}}, 0, 0, 2, {0, 1}},
      {"kind 0 with one link", 37, 1, {{1, 0}}, 0, 0, 0, {1}},
      {"kind 0 with two links", 37, 1, {{0, 0}, {1, 3}}, 1, 5453, 0, {}},
      {"a dimension system has none of its own", 37, 3, {{0, 3}}, 0, 0, 0, {}},
      {"nor has a detail view", 133, 2, {{0, 3}}, 0, 0, 0, {}},
      {"a detail of another subtype has links", 133, 1, {{1, 4}}, 0, 0, 4, {1}},
      {"another type", 5, 1, {{0, 3}}, 1, 27, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting from a fresh host keeps the elements, lists and call counts of one row out of the
    // checks of the next.
    kor::test::freshHost();
    const std::int32_t linked[2] = {fx::createElement(5, 1), fx::createElement(8, 1)};
    const std::int32_t e = fx::createElement(c.type, c.subtype);
    for (const LinkSpec& s : c.links) fx::addLink(e, s.to < 0 ? 0 : linked[s.to], s.kind);
    // In the "no link" row this is the only link on the element, so a count of 0 there depends on
    // the application name being respected.
    fx::addLink(e, linked[0], 3, "OTHERAPP");  // never seen
    Links l = linksOf(e);
    EXPECT_EQ(l.result, c.result);
    EXPECT_EQ(l.status, c.status);
    EXPECT_EQ(l.kind, c.kind);
    List expected;
    for (int k : c.listed) expected.push_back(linked[k]);
    EXPECT_EQ(l.count, static_cast<std::int32_t>(expected.size()));
    // The handle is nonzero exactly when something is listed; a successful query with nothing to
    // list creates no list to give back.
    EXPECT_EQ(l.list != 0, !expected.empty());
    EXPECT_EQ(takeList(l), expected);
    // Has to come after takeList, since until then a successful query rightly has one live list.
    EXPECT_EQ(fx::liveElementLists(), 0u);
    expectContextsClosed();
  }
}

// Both elements do carry links, so the zero call counts show that the type alone decides, before
// the link application is selected or a link is counted. One query succeeds and the other fails,
// but neither gets that far.
TEST(AnnotationLinks, SystemsAndOtherTypesAreNotLookedUp) {
  const std::int32_t system = fx::createElement(98, 3), other = fx::createElement(5, 1);
  fx::addLink(system, other, 3);
  fx::addLink(other, system, 3);
  linksOf(system);
  linksOf(other);
  EXPECT_EQ(fx::callCount("uwllnb"), 0);
  EXPECT_EQ(fx::callCount("gmappl"), 0);
}

TEST(AnnotationLinks, TheLinksAreThoseOfTheLinkApplication) {
  const std::int32_t e = fx::createElement(37, 1), a = fx::createElement(5, 1);
  fx::addLink(e, a, 3);
  Links l = linksOf(e);
  EXPECT_EQ(fx::selectedApplication(), "ANND_LNK");
  EXPECT_EQ(takeList(l), List{a});
}

TEST(AnnotationLinks, AHostFailureHoldsNoListAndClearsTheOutputs) {
  // Refuses one host call at a time, at its first and then its second use, so that the query is
  // interrupted at different depths, also while a list is partly filled.
  for (const char* op : {"gmappl", "uwllnb", "uwlsca", "uwlxxx", "gusini", "guspus", "giucnz"}) {
    for (int nth : {1, 2}) {
      SCOPED_TRACE(std::string(op) + " call " + std::to_string(nth));
      kor::test::freshHost();
      const std::int32_t e = fx::createElement(37, 1), a = fx::createElement(5, 1),
                         b = fx::createElement(5, 1);
      fx::addLink(e, a, 3);
      fx::addLink(e, b, 3);
      fx::refuse(op, nth);
      Links l = linksOf(e);
      // uwlsca is called three times, guspus twice; the others once.
      if (fx::callCount(op) < nth) {
        // The refused call was never reached, so this query succeeded and its list is given back
        // like any other; the failure checks below do not apply.
        takeList(l);
        continue;
      }
      EXPECT_EQ(l.result, 1);
      EXPECT_NE(l.status, 0);
      EXPECT_EQ(l.kind, 0);
      EXPECT_EQ(l.count, 0);
      EXPECT_EQ(l.list, 0);
      // The caller received handle 0 and could not give back a list that had already been started,
      // so the query must have released it itself.
      EXPECT_EQ(fx::liveElementLists(), 0u);
      expectContextsClosed();
    }
  }
}

// ---- Link point group -------------------------------------------------------

const fx::LinkPoints kPoints{{{1, 2}, {4, 6}, {-3, 0.5}, {7, 8}, {9.25, -10}, {11, 12}}};

// Mirrors the three output arguments of gyrgpt: four x, y pairs in one array, then the fifth and
// sixth points on their own.
struct Points {
  double pairs[8];
  double p5[2], p6[2];
};
// -99 is not among the coordinates of kPoints, so a value that still reads -99 was not written.
Points untouched() {
  Points p;
  for (double& v : p.pairs) v = -99;
  p.p5[0] = p.p5[1] = p.p6[0] = p.p6[1] = -99;
  return p;
}

TEST(LinkPointGroup, OccurrencesIntoTheFourPairsAndPointsFiveAndSix) {
  const std::int32_t linked = fx::createElement(5, 1);
  fx::setLinkPoints(linked, kPoints);
  Points p = untouched();
  std::int32_t status = -1;
  ASSERT_EQ(gyrgpt(&kModel, &linked, p.pairs, p.p5, p.p6, &status), 0);
  EXPECT_EQ(status, 0);
  // Point k, counted from 0, lands in pairs[2k] and pairs[2k + 1]: the third point (-3, 0.5) is at
  // indexes 4 and 5. The values are exact in binary, so they are compared without a tolerance.
  const double pairs[8] = {1, 2, 4, 6, -3, 0.5, 7, 8};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(p.pairs[k], pairs[k]) << k;
  EXPECT_EQ(p.p5[0], 9.25);
  EXPECT_EQ(p.p5[1], -10);
  EXPECT_EQ(p.p6[0], 11);
  EXPECT_EQ(p.p6[1], 12);
  EXPECT_EQ(fx::selectedApplication(), "ANND_LNK");
  expectContextsClosed();
}

TEST(LinkPointGroup, AModelWithoutTheDescriptionGetsItDeclared) {
  const std::int32_t linked = fx::createElement(5, 1);
  Points p = untouched();
  std::int32_t status = 0;
  // No user-data base at all: the description is declared, then the points
  // (never written) cannot be read.
  EXPECT_EQ(gyrgpt(&kModel, &linked, p.pairs, p.p5, p.p6, &status), 1);
  EXPECT_EQ(fx::callCount("gmbdec"), 1);
  EXPECT_EQ(fx::callCount("gueror"), 1);
  EXPECT_EQ(p.pairs[0], -99);
  std::int32_t handle = 0, number = 0;
  // The failed read above left the description declared, so this lookup gets a handle without
  // declaring again and the running count of gmbdec stays at 1.
  ASSERT_EQ(tcfrjc(&kModel, &handle, &number, &status), 0);
  EXPECT_NE(handle, 0);
  EXPECT_EQ(number, 1);
  EXPECT_EQ(fx::callCount("gmbdec"), 1);  // found this time
  expectContextsClosed();
}

TEST(LinkPointGroup, AHostFailureIsShownAndFails) {
  for (const char* op : {"gmbrjc", "gmbitd", "gmbrat"}) {
    SCOPED_TRACE(op);
    kor::test::freshHost();
    const std::int32_t linked = fx::createElement(5, 1);
    // The points are stored beforehand, so the refused call is the one reason for the query to
    // fail.
    fx::setLinkPoints(linked, kPoints);
    fx::refuse(op);
    Points p = untouched();
    std::int32_t status = 0;
    EXPECT_EQ(gyrgpt(&kModel, &linked, p.pairs, p.p5, p.p6, &status), 1);
    EXPECT_NE(status, 0);
    EXPECT_EQ(fx::callCount("gueror"), 1);
    EXPECT_EQ(p.pairs[2], -99);
  }
}

// ---- Link query and type words ----------------------------------------------

// A type-37 annotation of type code CODE, linked to a further element by a
// link of KIND.
struct LinkedNote {
  std::int32_t element, linked;
};
LinkedNote linkedAnnotation(int code, std::int32_t kind) {
  DistanceDimension d;
  d.modelType = 37;
  d.typeCode = code;
  LinkedNote n{d.build(), fx::createElement(5, 1)};
  fx::addLink(n.element, n.linked, kind);
  return n;
}

// The answer comes back twice, as the return value and through the argument, with -1 for true and
// 0 for false. Code 1 is turned down by its type code before its links are read, although its link
// has kind 0.
TEST(LinkQuery, OnlyANoteLinkedByKindZeroAnswersTrue) {
  struct Case {
    int code;
    std::int32_t kind, answer;
    bool linksRead;
  };
  for (const Case& c : {Case{13, 0, -1, true}, Case{13, 3, 0, true}, Case{1, 0, 0, false}}) {
    // Gives a distinct trace number for each row: 130, 133 and 10.
    SCOPED_TRACE(c.code * 10 + c.kind);
    kor::test::freshHost();
    const LinkedNote n = linkedAnnotation(c.code, c.kind);
    // 5 is neither of the two answers, so the check below also proves that the argument was
    // written.
    std::int32_t answer = 5;
    EXPECT_EQ(tcaqld(&kModel, &n.element, &answer), c.answer);
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(fx::callCount("uwllnb"), c.linksRead ? 1 : 0);
    EXPECT_EQ(fx::callCount("gusini"), c.linksRead ? 1 : 0);
    // tcaqld hands out no list, so the one it obtained for the links has to be given back inside
    // the call.
    EXPECT_EQ(fx::liveElementLists(), 0u);
    EXPECT_EQ(fx::callCount("guedis"), 0);
    expectContextsClosed();
  }
}

// Kind 0 followed by a second link is the pattern that gyregp rejects with 5453. The query then
// returns 0, the same as a plain no, and only the guedis call tells the two apart.
TEST(LinkQuery, FailuresAreShown) {
  const LinkedNote n = linkedAnnotation(13, 0);
  fx::addLink(n.element, n.linked, 2);  // two links, the first of kind 0
  std::int32_t answer = 5;
  EXPECT_EQ(tcaqld(&kModel, &n.element, &answer), 0);
  EXPECT_EQ(fx::callCount("guedis"), 1);
  EXPECT_EQ(fx::liveElementLists(), 0u);
}

// Returns a reference, so a test sets and reads the byte in place. The index 34 counts bytes from
// the ensor entry at baseV(), not entries.
unsigned char& hostFlagByte() {
  return reinterpret_cast<unsigned char*>(&syrcom::ensor[syrcom::baseV()])[34];
}

// The fourth word stands before the third because gyratp takes its arguments in that order. -5
// marks a word that the query left alone.
struct TypeWords {
  std::int32_t result, type = -5, subtype = -5, systemKind = -5, w1 = -5, w2 = -5, w4 = -5, w3 = -5,
                       status = -5;
};
TypeWords typeWordsOf(std::int32_t element) {
  TypeWords t{};
  t.type = t.subtype = t.systemKind = t.w1 = t.w2 = t.w3 = t.w4 = t.status = -5;
  // The outputs share one type, so exchanging w3 and w4 here would compile and silently swap the
  // two words.
  t.result = gyratp(&kModel, &element, &t.type, &t.subtype, &t.systemKind, &t.w1, &t.w2, &t.w4,
                    &t.w3, &t.status);
  return t;
}

// The name is a blank-padded field of eight bytes at the start of gmacer, so the length is given
// rather than relying on a terminator.
std::string routineName() {
  return std::string(reinterpret_cast<const char*>(syrcom::gmacer), 8);
}

TEST(TypeWords, TheHostFlagStopsTheQueryOnceAndIsCleared) {
  const LinkedNote n = linkedAnnotation(13, 3);
  // 0x81 has bit 7 and bit 0 set. Bit 0 stops the query, and the whole byte is then cleared, not
  // just that bit.
  hostFlagByte() = 0x81;
  const TypeWords stopped = typeWordsOf(n.element);
  EXPECT_EQ(stopped.result, 1);
  EXPECT_EQ(stopped.status, 48);
  EXPECT_EQ(hostFlagByte(), 0);
  EXPECT_EQ(routineName(), "GYRATP  ");
  // A set byte whose bit 0 is clear does not stop it.
  hostFlagByte() = 0x80;
  const TypeWords t = typeWordsOf(n.element);
  EXPECT_EQ(t.result, 0);
  EXPECT_EQ(t.status, 0);
  EXPECT_EQ(t.type, 37);
  EXPECT_EQ(t.w1, 13);
  EXPECT_EQ(hostFlagByte(), 0x80);
  expectContextsClosed();
}

TEST(TypeWords, AnElementTheCheckRefusesIsStatus27WithItsIdentity) {
  const std::int32_t e = fx::createElement(5, 4);
  const TypeWords t = typeWordsOf(e);
  EXPECT_EQ(t.result, 1);
  EXPECT_EQ(t.status, 27);
  std::int32_t count = 0, values[3] = {};
  // The record holds a count at byte 12 and its values from byte 16 on, four bytes each. Copying
  // them out avoids reading integers through a byte pointer.
  std::memcpy(&count, syrcom::gmacer + 12, 4);
  std::memcpy(values, syrcom::gmacer + 16, 12);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(values[0], e);
  EXPECT_EQ(values[1], 5);
  EXPECT_EQ(values[2], 4);
}

// ---- System kind -------------------------------------------------------------

class SystemTypeWords : public kortest::SystemFixture {
 protected:
  // A system of one member whose head of system type TYPE has its own
  // header block.
  std::int32_t headOfType(std::int32_t type, bool withHeader = true) {
    kortest::SystemWords words;
    words.type = type;
    const std::int32_t head = system({{1, 1}}, words);
    if (withHeader) {
      const std::vector<std::uint8_t> header = kortest::headerBytes(1);
      fx::putItem(head, 160, header.data(), header.size());
    }
    return head;
  }
};

TEST_F(SystemTypeWords, SystemTypesGiveTheSystemKind) {
  struct Case {
    std::int32_t systemType, kind;
  };
  // Types 1 and 3 both give kind 1 and type 2 gives kind 2. For type 4 the query succeeds but
  // writes no kind, so the expected value is the preset -5.
  for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{3, 1}, Case{4, -5}}) {
    SCOPED_TRACE(c.systemType);
    const TypeWords t = typeWordsOf(headOfType(c.systemType));
    ASSERT_EQ(t.result, 0) << std::string(kor::trimmed(kor::messageArea(), kor::kMessageLength));
    EXPECT_EQ(t.type, 98);
    EXPECT_EQ(t.subtype, 3);
    EXPECT_EQ(t.systemKind, c.kind);  // another system type leaves it
  }
}

// System type 2 would give kind 2 if the header could be read; here the word keeps its preset
// value.
TEST_F(SystemTypeWords, AHeaderThatCannotBeReadFailsWithItsMessage) {
  const TypeWords t = typeWordsOf(headOfType(2, false));
  EXPECT_EQ(t.result, 1);
  EXPECT_NE(t.status, 0);
  EXPECT_EQ(std::string(kor::trimmed(kor::messageArea(), kor::kMessageLength)),
            "lecture entete cote selectionnee");
  EXPECT_EQ(t.systemKind, -5);
  expectContextsClosed();
}

}  // namespace
