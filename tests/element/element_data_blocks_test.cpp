// A new annotation element: its blocks, its header from the arguments and
// the current set, and nothing left behind when the creation fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "element/create/annotation_work_record.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "host/modbase.h"
#include "tests/element/label_fixture.h"

namespace {

using kor::element::annotationWorkRecord;
using kor::element::ChainRecorder;

// Creates annotation elements through tcgccc and reads back what arrived in the model. The helper
// make supplies the arguments, while settings have to be put into the current set beforehand,
// because the creation takes them from there. Header fields are read from the new element by name,
// and the shared work record shows what the creation left in memory. Failure tests list the
// annotations before and after the call and compare, and some record the failure chain as well. A
// setting made in a test stays in force for its later make calls.
class ElementDataBlocks : public kortest::LabelFixture {
 protected:
  // The -5 differs from the outcomes the tests expect (0 or 1 as result, -1 as a refused element),
  // so an output that the call never wrote shows up.
  struct Made {
    std::int32_t result = -5, element = -5, status = -5;
  };
  static Made make(std::int32_t type, std::int32_t subtype = 2, std::int32_t mode = 3,
                   std::int32_t secondary = 1, std::int32_t version = 62120) {
    Made m;
    const std::int32_t fifth = 77;
    m.result = tcgccc(&type, &subtype, &mode, &secondary, &fifth, &version, &m.element, &m.status);
    return m;
  }
  // A fatal assertion returns from this helper only; the test is then marked as failed but runs
  // on.
  static void setCurrentInt(const char* name, std::int32_t value) {
    const std::int32_t mode = 2, type = 4, one = 1;
    std::int32_t answer = 0, status = 0;
    ASSERT_EQ(tcbmtu(&mode, name, &type, &one, &value, &answer, &status, 6), 0)
        << name << ": " << kortest::messageText();
  }
  // Without the value checks: UMIRUL 0 lies outside the values a user sets.
  static void forceCurrentInt(const char* name, std::int32_t value) {
    const std::int32_t mode = 2, type = 4, one = 1;
    std::int32_t status = 0;
    // The second one is the position of the value within the setting; UNMENC, with its four
    // entries, takes 1 to 4 there.
    ASSERT_EQ(tcbmuv(&mode, name, &type, &one, &one, &value, &status, 6), 0)
        << name << ": " << kortest::messageText();
  }
  static std::int32_t field(std::int32_t e, const char* name) { return readCount(e, name); }
  // Every annotation element (type 98) of the model.
  static std::vector<std::int32_t> annotations() {
    std::vector<std::int32_t> out;
    const std::int32_t type = 98;
    std::int32_t previous = 0, next = 0, subtype = 0;
    // Each call asks for the successor of previous, starting from 0, so previous must advance or
    // the walk would not move on. The first non-zero result ends the list, whatever its reason.
    while (reclin(&type, &previous, &next, &subtype) == 0) {
      out.push_back(next);
      previous = next;
    }
    return out;
  }
};

TEST_F(ElementDataBlocks, EachTypeGetsItsBlocksAndHeader) {
  // Subtype 2 and representation 3 are valid for every type; the header
  // keeps them only where the type has them (else its defaults 1 and 1).
  struct Case {
    std::int32_t type;
    // Expected blockPresence entries: 2 where the block exists, 1 where it does not.
    std::array<std::int32_t, 8> flags;
    std::int32_t modelClass, subtype, representation;
  };
  // Seven entries are 2, so the block count must be 8 with the header block; the text row has five
  // and gives 6.
  const std::array<std::int32_t, 8> all = {2, 2, 2, 2, 2, 2, 2, 1};
  const std::array<std::int32_t, 8> noGraphic = {2, 2, 1, 2, 2, 2, 2, 1};
  const std::array<std::int32_t, 8> text = {2, 2, 1, 2, 1, 2, 2, 1};
  const std::array<std::int32_t, 8> noTolerance = {2, 2, 2, 2, 1, 2, 2, 1};
  // Every row is created with subtype 2 and representation 3. Type 1 keeps the subtype but gets
  // representation 1, type 2 keeps both, and type 9 ends with 1 and 1.
  const Case cases[] = {
      {1, all, 2, 2, 1},          {2, all, 2, 2, 3},          {3, all, 2, 2, 1},
      {4, all, 2, 2, 3},          {5, all, 2, 2, 1},          {6, all, 2, 2, 3},
      {7, noGraphic, 2, 2, 3},    {8, noGraphic, 2, 2, 1},    {9, text, 1, 1, 1},
      {10, all, 1, 1, 1},         {11, noTolerance, 1, 2, 1}, {12, noTolerance, 1, 1, 1},
      {13, noTolerance, 1, 1, 1}, {14, noTolerance, 1, 1, 1}, {15, noTolerance, 1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const Made m = make(c.type);
    ASSERT_EQ(m.result, 0) << kortest::messageText();
    EXPECT_EQ(m.status, 0);
    std::int32_t type = 0, subtype = 0, status = 0;
    ASSERT_EQ(lectyp(&m.element, &type, &subtype, &status), 0);
    EXPECT_EQ(type, 98);
    // The subtype stored in the model is not the annotation's own LTYSLM: type 11 is stored under
    // 1 and still has 2 in LTYSLM.
    EXPECT_EQ(subtype, c.modelClass);
    // The work record is shared by all creations, so it is checked here before the next round's
    // make.
    const auto& presence = annotationWorkRecord().blockPresence;
    EXPECT_EQ(std::vector<std::int32_t>(presence, presence + 8),
              std::vector<std::int32_t>(c.flags.begin(), c.flags.end()));
    // The header block and one for each flag 2.
    EXPECT_EQ(annotationWorkRecord().blockCount, 1 + std::count(c.flags.begin(), c.flags.end(), 2));
    // The header repeats the third flag, which is 1 for types 7, 8 and 9.
    EXPECT_EQ(field(m.element, "LEXGRA"), c.flags[2]);
    EXPECT_EQ(field(m.element, "LVERHE"), 12);
    EXPECT_EQ(field(m.element, "LNMSTD"), 1);  // ISO
    EXPECT_EQ(field(m.element, "LTYPLM"), c.type);
    EXPECT_EQ(field(m.element, "LTYSLM"), c.subtype);
    EXPECT_EQ(field(m.element, "LMORLM"), c.representation);
    EXPECT_EQ(field(m.element, "LVMECA"), 30);  // 62120 lies in the band below 62140
    EXPECT_EQ(annotationWorkRecord().elementType, c.type);
    // The new element must also be the last member of the set, so the creation appends it there.
    const std::vector<std::int32_t> members = host::fixture::setMembers(set());
    EXPECT_EQ(members.back(), m.element);
  }
}

TEST_F(ElementDataBlocks, VersionGivesTheHeaderCode) {
  // Codes go by version bands: the single step from 62139 to 62140 changes 30 to 31. Version -1 is
  // a case of its own and not just a low number, as it gives 27 where 51699 gives 25.
  const std::int32_t cases[][2] = {{-1, 27}, {51699, 25}, {51800, 26}, {62139, 30}, {62140, 31}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0]);
    const Made m = make(9, 1, 1, 1, c[0]);
    ASSERT_EQ(m.result, 0) << kortest::messageText();
    EXPECT_EQ(field(m.element, "LVMECA"), c[1]);
    EXPECT_EQ(field(m.element, "LVERHE"), 12);
  }
  // The user-programming call of a feature control: secondary type -1,
  // version -1.
  const Made m = make(11, 1, 1, -1, -1);
  ASSERT_EQ(m.result, 0) << kortest::messageText();
  // Version -1 leads to 27 here too, so neither the type nor the secondary type -1 changes the
  // code.
  EXPECT_EQ(field(m.element, "LVMECA"), 27);
}

TEST_F(ElementDataBlocks, RefusedArgumentsMakeNothing) {
  struct Case {
    std::int32_t type, subtype, mode, secondary;
    const char* message;
    const char* text;
    std::int32_t value;
  };
  const char* kType = "ARGUMENT TYPE D'ELEMENT DU BLOC DATA NON VALIDE";
  const char* kSub = "ARG SOUS-TYPE D'ELEMENT DU BLOC DATA NON VALIDE";
  const char* kMode = "MODE DE REPRESENTATION DU BLOC DATA NON VALIDE";
  const char* kSecond = "LE TYPE SECONDAIRE(CUMULE,DEMI-COTE)NE VAUT RIEN";
  // Each row has one bad argument and repeats it as value, which shows which argument was refused:
  // {7, 1, 4, 1} must report the mode 4. Types 0 and 16 lie just outside the accepted 1 to 15.
  const Case cases[] = {
      {0, 1, 1, 1, kType, "TYPE D'ELEMENT DU BLOC DATA :ITYPLM ", 0},
      {16, 1, 1, 1, kType, "TYPE D'ELEMENT DU BLOC DATA :ITYPLM ", 16},
      {1, 3, 1, 1, kSub, "SOUS-TYPE D'ELEMENT DU BLOC DATA :ITYSLM ", 3},
      {5, 7, 1, 1, kSub, "SOUS-TYPE D'ELEMENT DU BLOC DATA :ITYSLM ", 7},
      {8, 0, 1, 1, kSub, "SOUS-TYPE D'ELEMENT DU BLOC DATA :ITYSLM ", 0},
      {2, 1, 0, 1, kMode, "MODE DE REPRESATATION DU BLOC DATA :IMORLM", 0},
      {7, 1, 4, 1, kMode, "MODE DE REPRESATATION DU BLOC DATA :IMORLM", 4},
      {3, 1, 1, 0, kSecond, "MODE DE REPRESATATION DU BLOC DATA :ITYS", 0},
      {7, 1, 1, 4, kSecond, "MODE DE REPRESATATION DU BLOC DATA :ITYS", 4},
  };
  for (const Case& c : cases) {
    // Packs the four arguments into one number for the trace: {5, 7, 1, 1} reads 5711.
    SCOPED_TRACE(c.type * 1000 + c.subtype * 100 + c.mode * 10 + c.secondary);
    const std::vector<std::int32_t> before = annotations();
    // Opened right before the call, so that its entries belong to this creation.
    ChainRecorder chain;
    const Made m = make(c.type, c.subtype, c.mode, c.secondary);
    EXPECT_EQ(m.result, 1);
    EXPECT_EQ(m.element, -1);
    // The status is 0 even though the creation was refused, so a caller has to look at the result.
    EXPECT_EQ(m.status, 0);
    EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(chain.text(" VAL01"), c.message);
    // The texts go with their own length: trailing blank included.
    bool textSeen = false;
    // Looks at the raw entries to compare the text in full. Without an entry of this label
    // textSeen stays false and the test fails.
    for (const auto& entry : chain.entries())
      if (entry.label == " VAL02") textSeen = entry.text == c.text;
    EXPECT_TRUE(textSeen);
    EXPECT_EQ(chain.integer(" VAL03"), c.value);
    EXPECT_EQ(annotations(), before);
  }
}

TEST_F(ElementDataBlocks, ArgumentsOutsideTheirTypeAreNotChecked) {
  // Type 6 takes any subtype, 9 to 15 none; IMORLM 0 only matters for 2, 4,
  // 6 and 7; the secondary type only up to 7.
  const std::int32_t cases[][4] = {{6, 9, 1, 1}, {9, 0, 0, 0}, {15, 99, 0, 0}, {1, 1, 0, 1},
                                   {8, 6, 0, 0}, {11, 7, 0, 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0]);
    // Set against the refusals in the test above: mode 0 fails for type 2 but passes for type 1,
    // and secondary type 0 fails for type 3 but passes for type 8.
    const Made m = make(c[0], c[1], c[2], c[3]);
    EXPECT_EQ(m.result, 0) << kortest::messageText();
  }
}

TEST_F(ElementDataBlocks, CurrentSetSettingsReachTheHeader) {
  setCurrentInt("UMOLEA", 3);
  // The last argument is the secondary type. Here 2 gives LDEMIC 2; in the later call for type 3,
  // a 3 gives LMOCUL 2 and leaves LDEMIC at 1.
  Made m = make(4, 1, 1, 2);
  ASSERT_EQ(m.result, 0) << kortest::messageText();
  EXPECT_EQ(field(m.element, "LEADER"), 2);
  EXPECT_EQ(field(m.element, "LDEMIC"), 2);
  // LMOFUN is a fixed field of two values, delivered together.
  std::int32_t functions[2] = {0, 0};
  const std::int32_t integer = 4, one = 1;
  std::int32_t delivered = 0, status = 0;
  // The request says one, yet both entries are filled, so the buffer must have room for two.
  ASSERT_EQ(tcbrte(&m.element, "LMOFUN", &integer, &one, functions, &delivered, &status, 6), 0);
  EXPECT_EQ(functions[0], 1);
  EXPECT_EQ(functions[1], 1);
  m = make(3, 1, 1, 3);
  ASSERT_EQ(m.result, 0) << kortest::messageText();
  EXPECT_EQ(field(m.element, "LMOCUL"), 2);
  EXPECT_EQ(field(m.element, "LDEMIC"), 1);

  setCurrentInt("USPHER", 2);
  setCurrentInt("UFDUAL", 2);
  struct Sphere {
    std::int32_t type, subtype, sphere;
  };
  // USPHER is 2 for all four rows, but only some of them take it: type 5 gets 2 with subtype 1 and
  // 1 with subtype 3, and type 3 gets 1. The dual mode has no such exception here.
  for (const Sphere& s : {Sphere{4, 2, 2}, Sphere{5, 1, 2}, Sphere{5, 3, 1}, Sphere{3, 1, 1}}) {
    SCOPED_TRACE(s.type * 10 + s.subtype);
    m = make(s.type, s.subtype, 1, 1);
    ASSERT_EQ(m.result, 0) << kortest::messageText();
    EXPECT_EQ(field(m.element, "LMOSPH"), s.sphere);
    // Header and work record must agree.
    EXPECT_EQ(annotationWorkRecord().sphereMode, s.sphere);
    EXPECT_EQ(field(m.element, "LMODUA"), 2);
    EXPECT_EQ(annotationWorkRecord().dualMode, 2);
  }
}

TEST_F(ElementDataBlocks, LabelPositionFromTheBaseMode) {
  struct Case {
    std::int32_t type, subtype, base, position;
  };
  // The base mode alone does not decide: with 131, type 2 gets position 1 for subtype 3 but 2 for
  // subtype 2.
  const Case cases[] = {
      {1, 1, 128, 1}, {1, 1, 129, 2}, {2, 3, 131, 1}, {2, 2, 131, 2}, {8, 1, 131, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type * 1000 + c.base);
    setCurrentInt("UBASMO", c.base);
    const Made m = make(c.type, c.subtype, 1, 1);
    ASSERT_EQ(m.result, 0) << kortest::messageText();
    EXPECT_EQ(field(m.element, "LIBPOS"), c.position);
  }
}

// A standard whose output mode SORTIE is 2.
class ElementDataBlocksOutput2 : public ElementDataBlocks {
 protected:
  std::string extraStandards() const override { return "SORTIE = 2\n"; }
};

TEST_F(ElementDataBlocksOutput2, LabelPositionIsOne) {
  // The same type, subtype and base mode 129 give position 2 under the standard of the other
  // tests, so the 1 expected below is due to SORTIE.
  setCurrentInt("UBASMO", 129);
  const Made m = make(1, 1, 1, 1);
  ASSERT_EQ(m.result, 0) << kortest::messageText();
  EXPECT_EQ(field(m.element, "LIBPOS"), 1);
}

TEST_F(ElementDataBlocks, MirrorCodesOfTextsAndNotes) {
  // Columns are UMIRUL, LMIRHT and LMIRVT. From 1 on, the code is LMIRHT + 2 * (LMIRVT - 1): 3 is
  // 1 + 2 * 1, giving 1 and 2. Code 0 falls outside this and gives 0 for both.
  const std::int32_t cases[][3] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 1}, {3, 1, 2}, {4, 2, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0]);
    forceCurrentInt("UMIRUL", c[0]);
    const Made m = make(15);
    ASSERT_EQ(m.result, 0) << kortest::messageText();
    EXPECT_EQ(field(m.element, "LMIRHT"), c[1]);
    EXPECT_EQ(field(m.element, "LMIRVT"), c[2]);
  }
}

TEST_F(ElementDataBlocks, TagOfTextsAndNotes) {
  setCurrentInt("UVUWTA", 2);
  for (std::int32_t type : {9, 15}) {
    SCOPED_TRACE(type);
    const Made m = make(type);
    ASSERT_EQ(m.result, 0) << kortest::messageText();
    EXPECT_EQ(field(m.element, "LZITAG"), 2);
  }
}

TEST_F(ElementDataBlocks, InterlineFieldsOfTheNewElement) {
  setCurrentInt("UNBSLN", 3);
  Made m = make(9);
  ASSERT_EQ(m.result, 0) << kortest::messageText();
  EXPECT_EQ(field(m.element, "LINSEC"), 3);
  // UNBSLN is still 3, so the 0 comes from the type of the element and not from the current set.
  m = make(13);  // mode 2: no secondary lines
  ASSERT_EQ(m.result, 0) << kortest::messageText();
  EXPECT_EQ(field(m.element, "LINSEC"), 0);
}

TEST_F(ElementDataBlocks, UnknownStandardFailsBeforeAnythingIsMade) {
  // The name is handed over as a fixed field of 16 characters, filled up with blanks.
  const std::string name = kor::padded("NOSUCH", 16);
  const std::int32_t mode = 2, type = 26, one = 1;
  std::int32_t answer = 0, status = 0;
  // Storing the unknown name succeeds; it is the creation that later refuses it.
  ASSERT_EQ(tcbmtu(&mode, "UNMSTD", &type, &one, name.data(), &answer, &status, 6), 0)
      << kortest::messageText();
  const std::vector<std::int32_t> before = annotations();
  // Both creating host calls are counted, because an unchanged list of annotations could also come
  // from an element that was made and deleted again.
  const long creations = host::fixture::callCount("d2fel1") + host::fixture::callCount("defele");
  ChainRecorder chain;
  const Made m = make(9);
  EXPECT_EQ(m.result, 1);
  EXPECT_EQ(m.element, -1);
  EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{1}));
  EXPECT_EQ(chain.text(" VAL01"), "LE NOM DE STANDARD NON VALIDE");
  EXPECT_EQ(chain.text("C2STAN"), "NOSUCH");
  EXPECT_EQ(host::fixture::callCount("d2fel1") + host::fixture::callCount("defele"),
            creations);
  EXPECT_EQ(annotations(), before);
}

// A host refusal after the blocks exist: the n-th of the eleven item
// writes that a new text takes.
struct Refusal {
  const char* operation;
  int nth;
};
class ElementDataBlocksRefused : public ElementDataBlocks,
                                 public ::testing::WithParamInterface<Refusal> {};

TEST_P(ElementDataBlocksRefused, LeavesNoElement) {
  const std::vector<std::int32_t> before = annotations();
  const std::vector<std::int32_t> members = host::fixture::setMembers(set());
  // Armed after the snapshots and right before make, so that the count runs over the writes of
  // this creation.
  host::fixture::refuse(GetParam().operation, GetParam().nth);
  const Made m = make(9);
  // Also stops the test if the refusal never took effect, for instance because the creation needed
  // fewer writes than nth; the checks below would then prove nothing about the clean-up.
  ASSERT_EQ(m.result, 1);
  EXPECT_EQ(m.element, -1);
  EXPECT_EQ(annotations(), before);
  // Removing the element is not enough: the set must not list it any more either.
  EXPECT_EQ(host::fixture::setMembers(set()), members);
}

// The first and the last of the eleven writes and three between them, so the clean-up starts from
// elements in different stages of completion.
INSTANTIATE_TEST_SUITE_P(Writes, ElementDataBlocksRefused,
                         ::testing::Values(Refusal{"moddes", 1}, Refusal{"moddes", 2},
                                           Refusal{"moddes", 4}, Refusal{"moddes", 7},
                                           Refusal{"moddes", 11}));

TEST_F(ElementDataBlocks, RefusedHeaderWriteReportsTheChain) {
  // The first moddes after the blocks exist is the interline write of the
  // new text: tcgitr's exit 12, then the chain of the creation below 130.
  host::fixture::refuse("moddes", 1);
  ChainRecorder chain;
  const Made m = make(9);
  ASSERT_EQ(m.result, 1);
  EXPECT_EQ(m.element, -1);
  const std::vector<std::int32_t> numbers = chain.numbers();
  ASSERT_FALSE(numbers.empty());
  // Only the last three numbers are compared, since the exits of inner calls are recorded ahead of
  // them.
  EXPECT_EQ(std::vector<std::int32_t>(numbers.end() - 3, numbers.end()),
            (std::vector<std::int32_t>{130, 91, 131}));
}

}  // namespace
