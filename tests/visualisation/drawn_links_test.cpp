// The geometric link read by the compute step of a run: the link offset
// from the linked element's point group, the link query flag of a note,
// and a drawing that writes nothing into the model.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "host/fixture.h"
#include "host/udbkit.h"
#include "tests/geometry/distance_dimension_fixture.h"
#include "tests/support/run_checks.h"
#include "visualisation/session_context.h"
#include "visualisation/visualisation.h"

namespace {

namespace fx = host::fixture;
using kor::test::DistanceDimension;

// Point 1 (1, 2) and point 2 (4, 6): the link offset is (3, 4).
const fx::LinkPoints kPoints{{{1, 2}, {4, 6}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}};

std::int32_t linkedAnnotation(int typeCode = 1, std::int32_t subtype = 1) {
  DistanceDimension d;
  d.standardValues = {{"SECHVU", 1, 1}, {"SECHPL", 1, 1}, {"SECHDT", 1, 1}};
  d.modelType = 37;
  d.subtype = subtype;
  d.typeCode = typeCode;
  return d.build();
}

// Starts a run of E and computes it; answers the compute step's result.
std::int32_t compute(std::int32_t e) {
  const std::int64_t noKey[8] = {};
  const std::int32_t one = 1;
  std::int32_t status = 0;
  EXPECT_EQ(tcvini(&e, &one, noKey, &one, &status), 0);
  return tcvmdl(&e, &status);
}

void endRun() {
  std::int32_t status = 0;
  tcvend(&status);
}

TEST(DrawnLink, TheOffsetComesFromTheLinkedElementOrTheAnnotationItself) {
  struct Case {
    const char* name;
    std::int32_t kind;
    bool pointsOnAnnotation;
  };
  for (const Case& c : {Case{"linked element", 3, false}, Case{"direct link", 1, true}}) {
    SCOPED_TRACE(c.name);
    kor::test::freshHost();
    kor::vis::sessionContext() = kor::vis::SessionContext{};
    const std::int32_t e = linkedAnnotation(), other = fx::createElement(5, 1);
    fx::addLink(e, other, c.kind);
    fx::setLinkPoints(c.pointsOnAnnotation ? e : other, kPoints);
    const long declared = fx::callCount("gmbdec");
    EXPECT_EQ(compute(e), 0);
    const kor::vis::SessionContext& s = kor::vis::sessionContext();
    EXPECT_EQ(s.mirrorKeptFlag, 1);
    EXPECT_EQ(s.linkOffset.x, 3);
    EXPECT_EQ(s.linkOffset.y, 4);
    EXPECT_EQ(s.mirrorSecondFlag, 0);  // not a note
    EXPECT_EQ(fx::callCount("gmbdec"), declared);
    EXPECT_EQ(fx::errorDisplay(), 1);  // switched off for the read, then back
    EXPECT_EQ(fx::callCount("gueact"), 2);
    EXPECT_EQ(fx::liveElementLists(), 0u);
    endRun();
  }
}

TEST(DrawnLink, AModelWithoutThePointGroupDescriptionIsDrawnUnlinkedAndUnchanged) {
  kor::vis::sessionContext() = kor::vis::SessionContext{};
  const std::int32_t e = linkedAnnotation(), other = fx::createElement(5, 1);
  fx::addLink(e, other, 3);
  EXPECT_EQ(compute(e), 0);
  EXPECT_EQ(fx::callCount("gmbdec"), 0);
  EXPECT_EQ(kor::vis::sessionContext().mirrorKeptFlag, 0);
  // Nothing was declared: the user-data base is still missing.
  std::int32_t word = 0, handle = -1, status = 0;
  const std::int32_t model = 1;
  gmbrjc(&model, &word, &handle, &status);
  EXPECT_EQ(handle, 0);
  EXPECT_EQ(fx::liveElementLists(), 0u);
  endRun();
}

TEST(DrawnLink, ANoteLinkedByKindZeroSetsTheQueryFlagUnlessOfSubtype2) {
  for (std::int32_t subtype : {1, 2}) {
    SCOPED_TRACE(subtype);
    kor::test::freshHost();
    kor::vis::sessionContext() = kor::vis::SessionContext{};
    const std::int32_t e = linkedAnnotation(13, subtype), other = fx::createElement(5, 1);
    fx::addLink(e, other, 0);
    fx::setLinkPoints(other, kPoints);
    compute(e);  // the note path's own outcome is not looked at here
    EXPECT_EQ(kor::vis::sessionContext().mirrorKeptFlag, 1);
    EXPECT_EQ(kor::vis::sessionContext().mirrorSecondFlag, subtype == 1 ? 1 : 0);
    EXPECT_EQ(fx::liveElementLists(), 0u);
    endRun();
  }
}

TEST(DrawnLink, AnElementListThatCannotBeGivenBackFailsTheStep) {
  const std::int32_t e = linkedAnnotation(), other = fx::createElement(5, 1);
  fx::addLink(e, other, 3);
  fx::setLinkPoints(other, kPoints);
  fx::refuse("gusend");
  EXPECT_EQ(compute(e), 1);
  EXPECT_EQ(std::string(kor::trimmed(kor::messageArea(), kor::kMessageLength)), "ERREUR GUSEND");
  endRun();
  fx::reset();  // the host kept the list it refused to give back
}

}  // namespace
