// The run frame of a visualisation: the dispatch by type code, the work
// areas given back exactly once, the link flags by visualisation context,
// the view-matrix step, the element tests, the model-element and sample
// runs, and the placeholder's names.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "blockstore/blockstore.h"
#include "bridge/bridge.h"
#include "common/bytes.h"
#include "common/common.h"
#include "common/context_store.h"
#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "context/context.h"
#include "context/parameter_set.h"
#include "host/fixture.h"
#include "host/fixture_project.h"
#include "host/syrcom.h"
#include "host/syrend.h"
#include "tests/geometry/distance_dimension_fixture.h"
#include "tests/leak_checked_test.h"
#include "visualisation/dimension_line_records.h"
#include "visualisation/label_layout.h"
#include "visualisation/session_context.h"
#include "visualisation/visualisation.h"
#include "visualisation/visualisation_run.h"

namespace {

namespace fx = host::fixture;
using kor::test::DistanceDimension;

// The plain dimension with the label scales set, so that its label can be
// laid out and the dimension path draws it.
DistanceDimension drawable() {
  DistanceDimension d;
  d.standardValues = {{"SECHVU", 1, 1}, {"SECHPL", 1, 1}, {"SECHDT", 1, 1}};
  return d;
}
using kor::vis::Path;

std::string message() { return std::string(kor::trimmed(kor::messageArea(), kor::kMessageLength)); }

// ---- Published text, parsed ---------------------------------------------------

// The type codes a phrase names: single numbers and ranges "a to b"; "and
// any value of 20 or more" adds 20 to 25, the codes this test covers.
std::set<int> codesOf(std::string_view phrase) {
  std::set<int> codes;
  std::vector<int> numbers;
  std::vector<std::string> words;
  std::string word;
  for (char c : std::string(phrase) + " ") {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      word += c;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(words[i][0]))) continue;
    const int n = std::stoi(words[i]);
    if (i + 2 < words.size() && words[i + 1] == "to" && std::isdigit(static_cast<unsigned char>(words[i + 2][0]))) {
      for (int k = n; k <= std::stoi(words[i + 2]); ++k) codes.insert(k);
      i += 2;
    } else if (i + 2 < words.size() && words[i + 1] == "or" && words[i + 2] == "more") {
      for (int k = n; k <= 25; ++k) codes.insert(k);
      i += 2;
    } else {
      codes.insert(n);
    }
  }
  return codes;
}

// The text between two markers.
std::string_view between(std::string_view text, std::string_view from, std::string_view to) {
  const std::size_t a = text.find(from);
  const std::size_t b = text.find(to, a + from.size());
  EXPECT_NE(a, std::string_view::npos) << from;
  EXPECT_NE(b, std::string_view::npos) << to;
  return text.substr(a + from.size(), b - a - from.size());
}

constexpr std::string_view kDispatchText =
    "6. Except for type codes 15, 17 and 19, read the position settings (`tcbgpe`) into "
    "the work store; code 115, \"ERREUR TCBGPE\".\n"
    "7. Dispatch on the type code: 7, 9, 16, 18 to the text path (`tcvtex`); 11 to 15, "
    "17, 19 to the note path (`tcvnot`); every other code (1 to 6, 8, 10 and any value "
    "of 20 or more) to the dimension path (`tcvcot`).";

TEST(VisualisationDispatch, TableFollowsThePublishedRule) {
  const std::set<int> text = codesOf(between(kDispatchText, "Dispatch on the type code:", "to the text path"));
  const std::set<int> note = codesOf(between(kDispatchText, "(`tcvtex`);", "to the note path"));
  const std::set<int> dimension = codesOf(between(kDispatchText, "every other code (", ") to the dimension"));
  const std::set<int> withoutSettings = codesOf(between(kDispatchText, "Except for type codes", ", read"));
  EXPECT_EQ(text, (std::set<int>{7, 9, 16, 18}));
  EXPECT_EQ(withoutSettings, (std::set<int>{15, 17, 19}));
  for (int code = 1; code <= 25; ++code) {
    SCOPED_TRACE("type code " + std::to_string(code));
    ASSERT_EQ(text.count(code) + note.count(code) + dimension.count(code), 1u);
    const Path expected = text.count(code) != 0 ? Path::Text : note.count(code) != 0 ? Path::Note : Path::Dimension;
    const kor::vis::PathChoice got = kor::vis::pathOf(code);
    EXPECT_EQ(got.path, expected);
    EXPECT_EQ(got.positionSettings, withoutSettings.count(code) == 0);
  }
}

constexpr std::string_view kPlaceholderText =
    "the element's type name in four letters (from a table headed by \"QXUS    \": \"DIST\", \"LENG\", "
    "\"ANGL\", \"RADI\", \"DIAM\", \"CHFR\", \"SLOP\", \"COOR\", \"TEXT\", blank for 10, \"GEOM\", "
    "\"TARG\", \"FEAT\", \"BALL\", \"NOTE\"; codes 16 and 18 as \"TEXT\", 17 and 19 as \"NOTE\"; "
    "\"_SYS\" for the system block, model type 133 subtype 2)";

TEST(VisualisationPlaceholder, NamesFollowThePublishedTable) {
  // The quoted names after the table head, code 10 blank.
  std::map<int, std::string> names;
  std::string_view list = between(kPlaceholderText, "\"QXUS    \": ", "; codes 16");
  int code = 1;
  for (std::size_t at = 0; at < list.size();) {
    const std::size_t q = list.find('"', at);
    const std::size_t b = list.find("blank for", at);
    if (b != std::string_view::npos && (q == std::string_view::npos || b < q)) {
      names[code++] = "    ";
      at = b + 9;
      continue;
    }
    if (q == std::string_view::npos) break;
    const std::size_t e = list.find('"', q + 1);
    names[code++] = std::string(list.substr(q + 1, e - q - 1));
    at = e + 1;
  }
  ASSERT_EQ(names.size(), 15u);
  names[16] = names[18] = "TEXT";
  names[17] = names[19] = "NOTE";
  for (const auto& [typeCode, name] : names) {
    SCOPED_TRACE("type code " + std::to_string(typeCode));
    EXPECT_EQ(std::string(kor::vis::placeholderName(98, 1, typeCode), 4), name);
  }
  EXPECT_EQ(std::string(kor::vis::placeholderName(133, 2, 1), 4), "_SYS");
  EXPECT_EQ(std::string(kor::vis::placeholderName(133, 1, 1), 4), "DIST");
  EXPECT_EQ(std::string(kor::vis::placeholderName(98, 1, 20), 4), "    ");
}

// ---- Runs over the plain dimension -------------------------------------------

class VisualisationRun : public kor::test::LeakCheckedTest {
 protected:
  static std::int32_t start(std::int32_t e, std::int32_t* status) {
    const std::int64_t noKey[8] = {};
    const std::int32_t one = 1;
    return tcvini(&e, &one, noKey, &one, status);
  }
  // A work area as a later drawing stage takes one.
  static std::int32_t takeArea() {
    const std::int32_t kind = 3, count = 4;
    std::int64_t index = 0;
    std::int32_t handle = 0;
    EXPECT_EQ(altes(kor::vis::workStore().words, &kind, &count, &index, &handle), 0);
    return handle;
  }
  static void holdArea(std::int32_t descriptor, std::int32_t handle) {
    kor::vis::Descriptor d = kor::vis::descriptor(descriptor);
    d.handle = handle;
    kor::vis::setDescriptor(descriptor, d);
  }
  // Areas in descriptors 2, 7 and 20 and the list's work table.
  static std::vector<std::int32_t> holdAreas() {
    std::vector<std::int32_t> handles;
    for (std::int32_t d : {2, 7, 20}) {
      handles.push_back(takeArea());
      holdArea(d, handles.back());
    }
    handles.push_back(takeArea());
    kor::vis::outputArea().tableHandle = handles.back();
    return handles;
  }
};

TEST_F(VisualisationRun, PositionSettingsByTypeCode) {
  struct Case {
    int typeCode;
    bool settings;
  };
  for (const Case c : {Case{1, true}, Case{9, true}, Case{11, true},
                       Case{15, false}, Case{17, false}, Case{19, false}}) {
    SCOPED_TRACE("type code " + std::to_string(c.typeCode));
    fx::reset();
    DistanceDimension d = drawable();
    d.typeCode = c.typeCode;
    if (c.typeCode >= 11) {
      // A note with no attachment lines and no dimension-line components:
      // its note path reads none.
      d.arrangementWord = 0;
      d.lines.clear();
      d.lineParts = 0;
    }
    const std::int32_t e = d.build();
    std::int32_t status = -1;
    ASSERT_EQ(start(e, &status), 0) << message();
    ASSERT_EQ(tcvmdl(&e, &status), 0) << message();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(kor::vis::runScalars().typeCode, c.typeCode);
    // LDEMIC 1 in word 3243 + 2 when the settings were read; the store is
    // otherwise as the start left it.
    EXPECT_EQ(kor::vis::workStore().word(3245), c.settings ? 1 : 0);
    std::int32_t ended = -1;
    EXPECT_EQ(tcvend(&ended), 0);
    EXPECT_EQ(ended, 0);
  }
}

TEST_F(VisualisationRun, DrawnOnlyWithItsSet) {
  DistanceDimension d;
  d.lvisua = 5;
  const std::int32_t e = d.build();
  std::int32_t status = -1;
  ASSERT_EQ(start(e, &status), 0);
  EXPECT_EQ(tcvmdl(&e, &status), 1);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(message(), "NON VISU GLOBALE");
  EXPECT_EQ(kor::lastErrorNumber(), 314);
  // The model-side driver carries on with nothing laid out.
  EXPECT_EQ(tcvisu(&e, &status), 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(kor::vis::workStore().word(3243), 0);
  tcvend(&status);
}

TEST_F(VisualisationRun, ModelElementRun) {
  const std::int32_t e = drawable().build();
  std::int32_t status = -1;
  EXPECT_EQ(tcvisu(&e, &status), 0) << message();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(kor::vis::runScalars().elementCount, 2);
  EXPECT_EQ(kor::vis::sessionContext().noteFrameSwitch, 0);
  tcvend(&status);

  EXPECT_EQ(kor::ctx::parameterSet().inverseScale, 1);

  // In batch mode the scale comes from the current view: scale 2 at byte 32
  // of its item 6.
  const std::int32_t view = fx::createElement(30, 1);
  std::vector<std::uint64_t> item(7, 0);
  kor::put<float>(reinterpret_cast<unsigned char*>(item.data()), 32, 2.0f);
  fx::putItemWords(view, 6, item);
  syrcom::ges[syrcom::baseG() + 163] = view;
  fx::setBatch(true);
  EXPECT_EQ(tcvisu(&e, &status), 0) << message();
  EXPECT_EQ(kor::ctx::parameterSet().inverseScale, 0.5);
  tcvend(&status);
}

// The start leaves the whole work store zero: over words of unknown
// content in both large rooms, and after a run that laid its label into
// them and wrote its records, the start of the next run clears every word.
TEST_F(VisualisationRun, StartZeroFillsTheWholeStore) {
  const std::int32_t e = drawable().build();
  kor::vis::WorkStore& store = kor::vis::workStore();
  const auto allZero = [&store] {
    for (std::int32_t w = 1; w <= kor::vis::kWorkStoreWords; ++w)
      if (store.word(w) != 0) return testing::AssertionFailure() << "word " << w;
    return testing::AssertionSuccess();
  };
  for (std::int32_t w = 1; w <= 1344; ++w) store.word(w) = 0x5555;
  for (std::int32_t w = 1711; w <= 3242; ++w) store.word(w) = 0x5555;
  std::int32_t status = -1;
  ASSERT_EQ(start(e, &status), 0) << message();
  tcvend(&status);
  EXPECT_TRUE(allZero());
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    ASSERT_EQ(tcvisu(&e, &status), 0) << message();
    EXPECT_NE(kor::vis::layout::groups(), 0);
    tcvend(&status);
    ASSERT_EQ(start(e, &status), 0) << message();
    tcvend(&status);
    EXPECT_TRUE(allZero());
  }
}

// The start sets the run scalars and the current component of the
// dimension line afresh over bytes of unknown content: every value as a
// value-initialised record holds it, the extents and the label box at the
// host's large bound. The same after a run that set them.
TEST_F(VisualisationRun, StartSetsTheRunScalarsAndTheComponentAfresh) {
  const std::int32_t e = drawable().build();
  kor::vis::RunScalars& run = kor::vis::runScalars();
  kor::vis::dimline::Geometry& g = kor::vis::dimline::geometry();
  const double large = syrcom::tolerance(2);
  const auto afresh = [&] {
    const kor::vis::RunScalars r{};
    testing::AssertionResult ok = testing::AssertionSuccess();
    const auto same = [&ok](const char* name, auto got, auto want) {
      if (!(got == want) && ok) ok = testing::AssertionFailure() << name;
    };
    same("extentLow", run.extentLow, -large);
    same("extentHigh", run.extentHigh, large);
    same("boxMinX", run.boxMinX, large);
    same("boxMinY", run.boxMinY, large);
    same("boxMaxX", run.boxMaxX, -large);
    same("boxMaxY", run.boxMaxY, -large);
    for (const auto& [name, got, want] :
         {std::tuple{"typeCode", run.typeCode, r.typeCode}, {"subtype", run.subtype, r.subtype},
          {"displayMode", run.displayMode, r.displayMode}, {"elementCount", run.elementCount, r.elementCount},
          {"leaderCount", run.leaderCount, r.leaderCount}, {"notePointCount", run.notePointCount, r.notePointCount},
          {"itemIndex", run.itemIndex, r.itemIndex}, {"itemIndexBound", run.itemIndexBound, r.itemIndexBound},
          {"dataLevel", run.dataLevel, r.dataLevel}, {"textCount", run.textCount, r.textCount},
          {"polylineCount", run.polylineCount, r.polylineCount}, {"contourCount", run.contourCount, r.contourCount}})
      same(name, got, want);
    for (const auto& [name, got, want] :
         {std::tuple{"pieceRecords", run.pieceRecords, r.pieceRecords}, {"pieceFonts", run.pieceFonts, r.pieceFonts},
          {"labelLine", run.labelLine, r.labelLine}, {"pieceFrameDescriptions", run.pieceFrameDescriptions,
                                                       r.pieceFrameDescriptions},
          {"metricRecords", run.metricRecords, r.metricRecords}, {"positionRecords", run.positionRecords,
                                                                  r.positionRecords},
          {"fractionBars", run.fractionBars, r.fractionBars}, {"pieceLines", run.pieceLines, r.pieceLines},
          {"pieceFrames", run.pieceFrames, r.pieceFrames}, {"lineComponents", run.lineComponents, r.lineComponents}})
      same(name, got, want);
    for (int i = 0; i < 10; ++i) same("workCounters", run.workCounters[i], r.workCounters[i]);
    for (int i = 0; i < 3; ++i) same("labelFlags", run.labelFlags[i], r.labelFlags[i]);
    for (int i = 0; i < 4; ++i) same("assemblyPositions", run.assemblyPositions[i], r.assemblyPositions[i]);
    for (int i = 0; i < 11; ++i) same("writePositions", run.writePositions[i], r.writePositions[i]);
    const kor::vis::dimline::Geometry c{};
    for (const auto& [name, got, want] :
         {std::tuple{"first.x", g.first.x, c.first.x}, {"first.y", g.first.y, c.first.y}, {"end1.x", g.end1.x, c.end1.x},
          {"end1.y", g.end1.y, c.end1.y}, {"end2.x", g.end2.x, c.end2.x}, {"end2.y", g.end2.y, c.end2.y},
          {"end1Prolongation", g.end1Prolongation, c.end1Prolongation},
          {"end2Prolongation", g.end2Prolongation, c.end2Prolongation}, {"gap", g.gap, c.gap},
          {"defaultProlongation", g.defaultProlongation, c.defaultProlongation},
          {"kind3Prolongation", g.kind3Prolongation, c.kind3Prolongation}})
      same(name, got, want);
    for (const auto& [name, got, want] :
         {std::tuple{"type", g.type, c.type}, {"trace", g.trace, c.trace}, {"leaderSide", g.leaderSide, c.leaderSide}})
      same(name, got, want);
    for (const auto& [name, got, want] :
         {std::tuple{"end1Prolonged", g.end1Prolonged, c.end1Prolonged}, {"end2Prolonged", g.end2Prolonged, c.end2Prolonged},
          {"reachMode", g.reachMode, c.reachMode}, {"continuous", g.continuous, c.continuous},
          {"leader", g.leader, c.leader}, {"radiusCentre", g.radiusCentre, c.radiusCentre},
          {"kind3End1", g.kind3End1, c.kind3End1}})
      same(name, got, want);
    return ok;
  };
  // Bytes 1: every number non-zero, every flag a valid true.
  std::memset(static_cast<void*>(&run), 1, sizeof run);
  std::memset(static_cast<void*>(&g), 1, sizeof g);
  std::int32_t status = -1;
  ASSERT_EQ(start(e, &status), 0) << message();
  tcvend(&status);
  EXPECT_TRUE(afresh());
  ASSERT_EQ(tcvisu(&e, &status), 0) << message();
  EXPECT_NE(run.typeCode, 0);
  tcvend(&status);
  ASSERT_EQ(start(e, &status), 0) << message();
  tcvend(&status);
  EXPECT_TRUE(afresh());
}

// The start leaves the list's static storage zero and its sub-tables
// empty: over words of unknown content, and after runs whose assemblies
// wrote their lists into it (the start then fills only what they wrote).
TEST_F(VisualisationRun, StartZeroFillsTheListStorage) {
  const std::int32_t e = drawable().build();
  kor::vis::OutputArea& area = kor::vis::outputArea();
  const auto allZero = [&area] {
    for (std::size_t w = 0; w < kor::vis::kOutputStaticWords; ++w)
      if (area.storage[w] != 0) return testing::AssertionFailure() << "word " << w;
    for (std::size_t t = 0; t < kor::vis::kOutputSubTables; ++t)
      if (area.positions[t] != 0 || area.counts[t] != 0)
        return testing::AssertionFailure() << "sub-table " << t;
    return testing::AssertionSuccess();
  };
  for (std::int32_t& w : area.storage) w = 0x5555;
  std::int32_t status = -1;
  ASSERT_EQ(start(e, &status), 0) << message();
  tcvend(&status);
  EXPECT_TRUE(allZero());
  const std::int32_t one = 1, noteFrames = 0, polylines = 2;
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    v2sco3(&e, &one, &one, &noteFrames, &e);
    std::int32_t n = 0;
    tcvcod(&polylines, &n);
    ASSERT_GT(n, 0) << message();
    ASSERT_EQ(area.tableHandle, 0);
    EXPECT_GT(area.storageUsed, 0);
    v2sco4();
    ASSERT_EQ(start(e, &status), 0) << message();
    tcvend(&status);
    EXPECT_TRUE(allZero());
    EXPECT_EQ(area.storageUsed, 0);
  }
}

// A system head whose chain lists a member that its system block does not
// record: the ordered member list is refused.
TEST_F(VisualisationRun, SystemWithoutMemberRecordsFailsItsMemberList) {
  DistanceDimension d;
  d.subtype = 3;
  const std::int32_t head = d.build();
  fx::linkChain(head, {fx::createElement(98, 2)});
  std::int32_t status = -1;
  EXPECT_EQ(tcvisu(&head, &status), 1);
  EXPECT_EQ(status, 130);
  EXPECT_EQ(message(), "ERREUR TCBGM0");
}

TEST_F(VisualisationRun, EveryAreaGoesBackOnce) {
  const std::int32_t e = DistanceDimension{}.build();
  std::int32_t status = 0;
  ASSERT_EQ(start(e, &status), 0);
  const std::vector<std::int32_t> handles = holdAreas();
  ASSERT_EQ(fx::liveWorkAreas(), 4u);
  const long given = fx::callCount("detes");

  // A value that is no descriptor's handle gives nothing back.
  const std::int32_t unknown = handles.back() + 100;
  tcvnet(&unknown);
  EXPECT_EQ(fx::liveWorkAreas(), 4u);
  // The list's table is not one of the store's areas.
  tcvnet(&handles.back());
  EXPECT_EQ(fx::liveWorkAreas(), 4u);
  // One area alone, its handle cleared; then the end gives back the rest.
  tcvnet(&handles[1]);
  EXPECT_EQ(fx::liveWorkAreas(), 3u);
  EXPECT_EQ(kor::vis::descriptor(7).handle, 0);
  EXPECT_EQ(kor::vis::descriptor(2).handle, handles[0]);
  EXPECT_EQ(tcvend(&status), 0);
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
  EXPECT_EQ(kor::vis::outputArea().tableHandle, 0);
  // A second end finds nothing to give back.
  EXPECT_EQ(tcvend(&status), 0);
  EXPECT_TRUE(fx::errors().empty());
  EXPECT_EQ(fx::callCount("detes"), given + 4);
}

TEST_F(VisualisationRun, AStartEndsTheUnfinishedRun) {
  const std::int32_t e = DistanceDimension{}.build();
  const std::int32_t one = 1, noteFrames = 0;
  v2sco3(&e, &one, &one, &noteFrames, &e);
  holdAreas();
  // Each held area goes back once, besides those the new run takes itself.
  const long given = fx::callCount("detes"), taken = fx::callCount("altes");
  v2sco3(&e, &one, &one, &noteFrames, &e);
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
  v2sco4();
  EXPECT_TRUE(fx::errors().empty());
  EXPECT_EQ(fx::callCount("detes") - given, 4 + (fx::callCount("altes") - taken));
}

TEST_F(VisualisationRun, LinkFlagsByVisualisationContext) {
  const std::int32_t e = drawable().build();
  const double frame[4] = {1, 2, 3, 4}, point[2] = {5, 6};
  for (std::uint8_t context : {std::uint8_t{255}, std::uint8_t{0}}) {
    SCOPED_TRACE(context != 0 ? "context 1" : "context 2");
    const std::int32_t mode = 2, set = 1, query = 1;
    std::uint8_t flag = context;
    tcvcor2(&mode, &flag);
    tcvsmr(&set, &query, frame, frame, point);
    kor::vis::sessionContext().mirrorResults[0] = 9;
    std::int32_t status = 0;
    ASSERT_EQ(start(e, &status), 0);
    ASSERT_EQ(tcvmdl(&e, &status), 0);
    const kor::vis::SessionContext& s = kor::vis::sessionContext();
    EXPECT_EQ(s.mirrorKeptFlag, context != 0 ? 0 : 1);
    EXPECT_EQ(s.mirrorSecondFlag, context != 0 ? 0 : 1);
    EXPECT_EQ(s.mirrorResults[0], 0);
    EXPECT_EQ(s.mirrorCentre.y, 6);
    tcvend(&status);
  }
}

TEST_F(VisualisationRun, LinkedElementWithoutLinkIsDrawnUnlinked) {
  DistanceDimension d = drawable();
  d.modelType = 37;
  d.subtype = 1;
  const std::int32_t e = d.build();
  // The older generation's context reads the link afresh for every element,
  // whatever an earlier run kept.
  const std::int32_t mode = 2;
  std::uint8_t olderGeneration = 255;
  tcvcor2(&mode, &olderGeneration);
  kor::vis::sessionContext().mirrorKeptFlag = 1;
  std::int32_t status = 0;
  ASSERT_EQ(start(e, &status), 0);
  EXPECT_EQ(tcvmdl(&e, &status), 0) << message();
  EXPECT_EQ(fx::callCount("giurec"), 1);
  EXPECT_EQ(kor::vis::sessionContext().mirrorKeptFlag, 0);
  tcvend(&status);

  // The element number cannot be read: the step fails.
  ASSERT_EQ(start(e, &status), 0);
  fx::refuse("giurec");
  EXPECT_EQ(tcvmdl(&e, &status), 1);
  EXPECT_EQ(message(), "ERREUR GIUREC");
  tcvend(&status);
}

TEST_F(VisualisationRun, ViewMatrixStepLeavesTheContextStore) {
  const float transform[12] = {2, 3, 0, 4, 5, 0, 0, 0, 0, 6, 7, 0};
  tcvcox(transform);
  const float scale = 2.5f;
  tcvcoy(&scale);
  const kor::VisuContextStore before = kor::visuContextStore();
  // A view with its item 6; then one whose item is too short; then none.
  const std::int32_t view = fx::createElement(30, 1);
  std::vector<std::uint64_t> item(7, 0);
  kor::put<float>(reinterpret_cast<unsigned char*>(item.data()), 8, 0.5f);
  for (std::size_t words : {std::size_t{7}, std::size_t{2}}) {
    item.resize(words);
    fx::putItemWords(view, 6, item);
    syrcom::ges[syrcom::baseG() + 163] = view;
    tcvmtf();
    EXPECT_EQ(std::memcmp(&kor::visuContextStore(), &before, sizeof before), 0) << words;
  }
  syrcom::ges[syrcom::baseG() + 163] = 0;
  tcvmtf();
  EXPECT_EQ(std::memcmp(&kor::visuContextStore(), &before, sizeof before), 0);
}

TEST_F(VisualisationRun, ElementTests) {
  const std::uint8_t viewFlagOff = 0, viewFlagOn = 255;
  tcvcop1(&viewFlagOff);
  struct Case {
    const char* what;
    std::int32_t holderSubtype, type, subtype;
    bool item125;
    std::int32_t answer;
  };
  const std::vector<Case> cases = {
      {"type 0 subtype 36", 1, 0, 36, false, 1},
      {"type 0 subtype 35", 1, 0, 35, false, 0},
      {"type 104 with item 125", 1, 104, 1, true, 1},
      {"type 104 without item 125", 1, 104, 1, false, 0},
      {"type 107 with item 125", 1, 107, 2, true, 1},
      {"type 107 without item 125", 1, 107, 2, false, 0},
      {"type 5 with item 125", 1, 5, 1, true, 0},
      {"holder of subtype 2", 2, 0, 36, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::int32_t holder = fx::createElement(98, c.holderSubtype);
    const std::int32_t other = fx::createElement(5, 1);
    const std::int32_t parameter = fx::createElement(c.type, c.subtype);
    if (c.item125) fx::putItemWords(parameter, 125, std::vector<std::uint64_t>{1});
    fx::setParameterList(holder, {{74, other}, {74, parameter}});
    EXPECT_EQ(tcvnvs(&holder), c.answer);
    EXPECT_EQ(tcvnvs2(&holder), c.answer);
    // Under the first view flag only the second test looks.
    tcvcop1(&viewFlagOn);
    EXPECT_EQ(tcvnvs(&holder), 0);
    EXPECT_EQ(tcvnvs2(&holder), c.answer);
    tcvcop1(&viewFlagOff);
  }
  const std::int32_t alone = fx::createElement(98, 1);
  EXPECT_EQ(tcvnvs2(&alone), 0);
}

// ---- The sample run ---------------------------------------------------------

// The plain dimension's blocks as the scratch annotation: the key names
// where each block lies; its OVERBLOC holds the section counts that the
// standard asks for, with values of 0.
std::array<std::int64_t, 8> sampleKey() {
  const std::int32_t e = drawable().build();
  std::array<std::int64_t, 8> key{};
  for (std::int32_t code = 160; code <= 166; ++code)
    if (fx::hasItem(e, code)) key[static_cast<std::size_t>(code - 160)] = fx::itemBase(e, code) + 1;
  const std::int32_t scratch = -99;
  std::int32_t status = 0;
  for (int i = 0; i < 8; ++i) kor::ctx::parameterSet().entityKey[i] = key[static_cast<std::size_t>(i)];
  EXPECT_EQ(tcbfil(&scratch, &status), 0);
  const std::int32_t k = kor::test::standardNumber("ISO");
  std::memcpy(kor::ctx::parameterSet().body, kor::ctx::standardRecord(k), kor::ctx::kStandardRecordBytes);
  const kor::ovr::SectionCounts counts = kor::ovr::demandedCounts();
  std::vector<std::uint8_t> overbloc(16, 0);
  std::size_t values = 0;
  for (int s = 0; s < 7; ++s) {
    kor::put<std::int16_t>(overbloc.data(), 2 * s, static_cast<std::int16_t>(counts.n[s]));
    values += 8 * static_cast<std::size_t>(counts.n[s]);
  }
  overbloc.resize(16 + values, 0);
  fx::putItem(e, 161, overbloc.data(), overbloc.size());
  key[1] = fx::itemBase(e, 161) + 1;
  return key;
}

class SampleRun : public kor::test::LeakCheckedTest {};

TEST_F(SampleRun, OutsideProjectMode) {
  const std::array<std::int64_t, 8> key = sampleKey();
  const std::int32_t model = fx::createElement(98, 1), colour = 0;
  std::int32_t status = -1;
  EXPECT_EQ(tcvstc(&model, key.data(), &colour, &status), 0) << message();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(fx::callCount("tcbfpj"), 0);
  EXPECT_EQ(kor::vis::runScalars().typeCode, 1);
  EXPECT_EQ(kor::vis::sessionContext().noteFrameSwitch, 255);
  // Success leaves the mode on until the host ends the run.
  EXPECT_TRUE(fx::visualisationModeOn());
  v2sco4();
  EXPECT_FALSE(fx::visualisationModeOn());

  // A key without HEADBLOC: the start fails, the run is ended, status 1.
  std::array<std::int64_t, 8> broken = key;
  broken[0] = 0;
  EXPECT_EQ(tcvstc(&model, broken.data(), &colour, &status), 1);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(message(), "ERREUR TCVINI");
  EXPECT_FALSE(fx::visualisationModeOn());
}

TEST_F(SampleRun, InProjectMode) {
  fx::setProjectMode(true);
  const std::array<std::int64_t, 8> key = sampleKey();
  const std::int32_t model = fx::createElement(98, 1), colour = 0;
  std::int32_t status = -1;
  EXPECT_EQ(tcvstc(&model, key.data(), &colour, &status), 0) << message();
  EXPECT_EQ(fx::callCount("tcbfpj"), 1);
  v2sco4();

  // A project standard that fails its test fails the run without a
  // message of its own.
  std::memset(kor::messageArea(), ' ', kor::kMessageLength);
  fx::refuse("tctpji");
  EXPECT_EQ(tcvstc(&model, key.data(), &colour, &status), 1);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(message(), "");
  EXPECT_FALSE(fx::visualisationModeOn());
}

}  // namespace
