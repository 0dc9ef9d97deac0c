// The display parameters of a value from the current set: the lists and
// entries each case takes, the measure class, the double-byte height, the
// text value's characters, the refusals that write nothing, the partial
// entry and the height fit of a GDT element; the dimension type of a value.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "common/bytes.h"
#include "common/context_store.h"
#include "element/create/failure_chain.h"
#include "element/create/value_text_tables.h"
#include "tests/element/subtext_fixture.h"
#include "context/standards_table.h"
#include "tests/support/published_text.h"

namespace {

using kor::element::annotationWorkRecord;
using kor::element::ChainRecorder;
namespace vt = kor::element::valuetext;

constexpr std::int32_t kIsoText = 3, kAnsiText = 4;  // graphic descriptions of the project
constexpr std::int32_t kValueItem = 164;
const std::vector<std::int32_t> kRefusal = {130, 91, 52, 51};

// The 80 bytes of graphic description K in the loaded dictionary.
unsigned char* graphicEntry(std::int32_t k) { return kor::ctx::descriptionTable(3).entry(k); }

TEST(ValueTextTables, GraphicEntriesAsPublished) {
  const std::vector<std::string> codes =
      kor::test::split("2 | 3 | 4 | 5 | 6 | 7 | 8 | 12 | 13 | 14 | 15 | 16 | 17 | 18 | 19 | 20", " | ");
  const std::vector<std::string> entries =
      kor::test::split("4 | 1 | 2 | 5 | 3 | 2 | 1 | 6 | 10 | 7 | 8 | 11 | 9 | 6 | 6 | 12", " | ");
  ASSERT_EQ(codes.size(), entries.size());
  std::map<int, int> published;
  for (std::size_t k = 0; k < codes.size(); ++k) published[std::stoi(codes[k])] = std::stoi(entries[k]);
  for (int code = -1; code <= 22; ++code) {
    const auto found = published.find(code);
    EXPECT_EQ(vt::textEntryOfCode(code), found == published.end() ? 0 : found->second) << code;
  }
}

TEST(ValueTextTables, MeasureClassAndChamferTypesAsPublished) {
  // "3 (angle) -> 2, 7 (slope) -> 3, 1, 2, 4, 5, 8 -> 1"; the chamfer from
  // SMECHA: "1 or 2 -> 1; 3 -> 1 for value 1, 2 for value 2; 4 -> 2 for value
  // 1, 1 for value 2".
  const std::map<int, int> byType = {{1, 1}, {2, 1}, {3, 2}, {4, 1}, {5, 1}, {7, 3}, {8, 1}};
  for (int type = 0; type <= 10; ++type) {
    const auto found = byType.find(type);
    EXPECT_EQ(vt::measureClassOfType(type), found == byType.end() ? 0 : found->second) << type;
  }
  const int chamfer[2][4] = {{1, 1, 1, 2}, {1, 1, 2, 1}};
  // "| 1 | 1 | 1 | 1 | 2 |" and "| 2 | -1 | 1 | 2 | 1 |".
  const std::vector<std::string> rows = {"1 | 1 | 1 | 1 | 2", "2 | -1 | 1 | 2 | 1"};
  for (const std::string& row : rows) {
    const std::vector<std::string> cells = kor::test::split(row, " | ");
    const int value = std::stoi(cells[0]);
    for (int s = 1; s <= 4; ++s) {
      EXPECT_EQ(vt::chamferDimensionType(value, s), std::stoi(cells[s])) << value << " " << s;
      EXPECT_EQ(vt::chamferMeasureClass(s, value), chamfer[value - 1][s - 1]);
    }
    EXPECT_EQ(vt::chamferDimensionType(value, 0), -1);
    EXPECT_EQ(vt::chamferDimensionType(value, 5), -1);
  }
  EXPECT_EQ(vt::chamferDimensionType(3, 2), -1);
  EXPECT_EQ(vt::chamferMeasureClass(3, 0), 0);
}

// SMECHA and SFAVNU may be set per element, so that the tests may set them.
class ValueTextParameters : public kortest::SubTextFixture {
 protected:
  std::string extraStandards() const override {
    return SubTextFixture::extraStandards() + "element SMECHA\nelement SFAVNU\n";
  }
  // A new element of TYPE with the work record as the value creation
  // leaves it.
  std::int32_t valueElement(std::int32_t type) {
    const std::int32_t e = newElement(type);
    kor::element::AnnotationWorkRecord& r = annotationWorkRecord();
    r.modeWord = 2;
    r.valueNumber = 1;
    r.subTextValueMarker = 0;
    return e;
  }
  static std::int32_t value(std::int32_t e, std::int32_t valueCase, double v,
                            std::int32_t representation, std::int32_t* status) {
    return tcgiva(&e, &valueCase, &v, &representation, status);
  }
  // Six-entry lists with recognisable entries: UNMFAF(k) = 10 + k,
  // UPRCFA(k) = 20 + k, UVAPRE(k) = k + 0.5, UNUFAC(k) = 30 + k.
  void numberedLists() {
    for (std::int32_t k = 1; k <= 6; ++k) {
      setInt("UNMFAF", 10 + k, k);
      setInt("UPRCFA", 20 + k, k);
      setReal("UVAPRE", k + 0.5, k);
      setInt("UNUFAC", 30 + k, k);
    }
  }
};

TEST_F(ValueTextParameters, EntryByMeasureClassAndRepresentation) {
  numberedLists();
  struct Case {
    std::int32_t type, representation, smecha, valueNumber, entry;
  };
  // Entry 3 x (R - 1) + I; a chamfer's I from SMECHA(R) and the value.
  const Case cases[] = {
      {1, 1, 0, 1, 1}, {3, 1, 0, 1, 2}, {7, 1, 0, 1, 3}, {8, 2, 0, 1, 4},
      {3, 2, 0, 1, 5}, {7, 2, 0, 1, 6}, {6, 1, 4, 1, 2}, {6, 2, 3, 2, 5},
      {6, 1, 3, 1, 1}, {6, 2, 4, 2, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type * 1000 + c.representation * 100 + c.smecha * 10 + c.valueNumber);
    const std::int32_t e = valueElement(c.type);
    if (c.smecha != 0) setInt("SMECHA", c.smecha, c.representation);
    annotationWorkRecord().valueNumber = c.valueNumber;
    std::int32_t status = 0;
    ASSERT_EQ(value(e, 4, 12.5, c.representation, &status), 0) << kortest::messageText();
    const std::int32_t n = annotationWorkRecord().valueCount;
    EXPECT_EQ(n, 1);
    EXPECT_EQ(intAt(e, "LTPVAL", n), 4);
    EXPECT_EQ(realAt(e, "LVALUE", n), 12.5);
    EXPECT_EQ(intAt(e, "LNMFOR", n), 10 + c.entry);
    EXPECT_EQ(intAt(e, "LPRCFA", n), 20 + c.entry);
    EXPECT_EQ(realAt(e, "LVAPRE", n), c.entry + 0.5);
    EXPECT_EQ(intAt(e, "LNUFAC", n), 30 + c.entry);
  }
}

TEST_F(ValueTextParameters, ResolvedToleranceTakesSfavnuAndItsRelatedValue) {
  numberedLists();
  setInt("SFAVNU", 41, 1);
  setInt("SFAVNU", 42, 2);
  setInt("UNMGEC", kIsoText, 2);
  setReal("UECGEC", 1.75, 2);
  const std::int32_t e = valueElement(3);
  annotationWorkRecord().relatedValue = 7;
  std::int32_t status = 0;
  ASSERT_EQ(value(e, 1, 0.1, 2, &status), 0) << kortest::messageText();
  EXPECT_EQ(intAt(e, "LNMFOR", 1), 42);
  EXPECT_EQ(intAt(e, "LPRCFA", 1), 25);  // 3 x 1 + 2
  EXPECT_EQ(intAt(e, "LNVREL", 1), 7);
  EXPECT_EQ(intAt(e, "LFOGRA", 1), kIsoText);
  EXPECT_EQ(realAt(e, "LECFOR", 1), 1.75);
}

TEST_F(ValueTextParameters, ModeWordOneWritesAtTheRequestedNumber) {
  setInt("UNMGEC", kIsoText, 1);
  setReal("UECGEC", 2.0, 1);
  const std::int32_t e = valueElement(1);
  std::int32_t status = 0;
  ASSERT_EQ(value(e, 4, 1.0, 1, &status), 0) << kortest::messageText();
  ASSERT_EQ(value(e, 4, 2.0, 1, &status), 0) << kortest::messageText();
  EXPECT_EQ(annotationWorkRecord().valueCount, 2);
  annotationWorkRecord().modeWord = 1;
  annotationWorkRecord().requestedNumber = 1;
  ASSERT_EQ(value(e, 5, 3.0, 1, &status), 0) << kortest::messageText();
  EXPECT_EQ(annotationWorkRecord().valueCount, 1);
  EXPECT_EQ(readCount(e, "LNBVAL"), 2);
  EXPECT_EQ(realAt(e, "LVALUE", 1), 3.0);
  EXPECT_EQ(intAt(e, "LTPVAL", 1), 5);
  EXPECT_EQ(realAt(e, "LVALUE", 2), 2.0);
}

TEST_F(ValueTextParameters, TextValueTakesTheListsOfItsTextCode) {
  // UGRAPH(k): ISO for even k, ANSI for odd; UECTEX(k) = k + 0.25.
  for (std::int32_t k = 1; k <= 12; ++k) {
    setInt("UGRAPH", k % 2 == 0 ? kIsoText : kAnsiText, k);
    setReal("UECTEX", k + 0.25, k);
  }
  setInt("UTNFOR", 51);
  setInt("UTNTYP", 52);
  setReal("UTNPRE", 0.125);
  setInt("UTNFAC", 53);
  struct Case {
    std::int32_t code, entry;
  };
  for (const Case& c : {Case{14, 7}, Case{3, 1}, Case{20, 12}, Case{13, 10}, Case{2, 4}}) {
    SCOPED_TRACE(c.code);
    const std::int32_t e = valueElement(9);
    annotationWorkRecord().subTextOrigin = c.code;
    annotationWorkRecord().subTextCharacters = 8;
    std::int32_t status = 0;
    const std::int32_t origin = 1;
    ASSERT_EQ(tcginn(&e, &origin, "ATTRIBUT", &status, 1), 0) << kortest::messageText();
    EXPECT_EQ(intAt(e, "LTPVAL", 1), 2);
    EXPECT_EQ(intAt(e, "LFOGRA", 1), c.entry % 2 == 0 ? kIsoText : kAnsiText);
    EXPECT_EQ(realAt(e, "LECFOR", 1), c.entry + 0.25);
    EXPECT_EQ(intAt(e, "LNMFOR", 1), 51);
    EXPECT_EQ(intAt(e, "LPRCFA", 1), 52);
    EXPECT_EQ(realAt(e, "LVAPRE", 1), 0.125);
    EXPECT_EQ(intAt(e, "LNUFAC", 1), 53);
  }
}

TEST_F(ValueTextParameters, ProgramTextIsScaledAsItsSubTexts) {
  // Code 9: UGRPRG(1), and UECPRG(1) times UVUWSL for a text spaced by it.
  setInt("UGRPRG", kAnsiText);
  setReal("UECPRG", 2.0);
  setInt("UVUWTC", 2);
  const std::int32_t e = valueElement(9);
  annotationWorkRecord().subTextOrigin = 9;
  annotationWorkRecord().subTextCharacters = 2;
  std::int32_t status = 0;
  const std::int32_t origin = 3;
  ASSERT_EQ(tcginn(&e, &origin, "12", &status, 1), 0) << kortest::messageText();
  EXPECT_EQ(intAt(e, "LTPVAL", 1), 3);
  EXPECT_EQ(intAt(e, "LFOGRA", 1), kAnsiText);
  EXPECT_EQ(realAt(e, "LECFOR", 1), 0.5);  // 2.0 x the default UVUWSL 0.25
  EXPECT_EQ(currentReal("UECPRG"), 2.0);
}

TEST_F(ValueTextParameters, ShortTextIsStoredWithBlanks) {
  setInt("UGRAPH", kIsoText, 1);
  struct Case {
    std::int32_t count;
    const char* stored;
  };
  for (const Case& c : {Case{3, "ABC     "}, Case{8, "ABCDEFGH"}, Case{12, "ABCDEFGH"}}) {
    SCOPED_TRACE(c.count);
    const std::int32_t e = valueElement(9);
    annotationWorkRecord().subTextOrigin = 3;  // entry 1
    annotationWorkRecord().subTextCharacters = c.count;
    const std::string text = std::string("ABCDEFGHIJKL").substr(0, c.count);
    std::int32_t status = 0;
    const std::int32_t origin = 2;
    ASSERT_EQ(tcginn(&e, &origin, text.data(), &status, 1), 0) << kortest::messageText();
    const double stored = realAt(e, "LVALUE", 1);
    EXPECT_EQ(std::memcmp(&stored, c.stored, 8), 0);
  }
}

TEST_F(ValueTextParameters, ValuesTheTablesDoNotCoverAreRefusedWithNothingWritten) {
  struct Case {
    std::int32_t type, valueCase, code, representation, smecha;
  };
  const Case cases[] = {
      {9, 2, 1, 1, 0},  {9, 3, 10, 1, 0}, {9, 12, 11, 1, 0}, {9, 2, 21, 1, 0},
      {9, 2, 0, 1, 0},  {9, 4, 0, 1, 0},  {1, 4, 0, 3, 0},   {1, 1, 0, 0, 0},
      {6, 4, 0, 1, 5},  {10, 5, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type * 1000 + c.valueCase * 100 + c.code);
    const std::int32_t e = valueElement(c.type);
    if (c.smecha != 0) setInt("SMECHA", c.smecha, 1);
    annotationWorkRecord().subTextOrigin = c.code;
    annotationWorkRecord().subTextCharacters = 4;
    const std::vector<std::byte> before = host::fixture::item(e, kValueItem);
    ChainRecorder chain;
    std::int32_t status = 0;
    char text[8] = {'T', 'E', 'X', 'T', ' ', ' ', ' ', ' '};
    EXPECT_EQ(tcgiva(&e, &c.valueCase, text, &c.representation, &status), 1);
    EXPECT_EQ(chain.numbers(), kRefusal);
    EXPECT_EQ(readCount(e, "LNBVAL"), 0);
    EXPECT_EQ(host::fixture::item(e, kValueItem), before);
  }
}

TEST_F(ValueTextParameters, DoubleByteFontTakesTheFirstValueGraphicScaled) {
  // ANSI-TEXT-3.0 on a double-byte font, 2.0 high; ISO-TEXT-3.5 4.0 high:
  // the value takes graphic UNMGEC(1) at UECGEC(2) x 2.0 / 4.0.
  ASSERT_EQ(SetCurrentAnndVisuContext(AnnOrvYagVisuContext::Orv), 0);
  std::memcpy(graphicEntry(kAnsiText) + 16, "KANJ    ", 8);
  kor::put<double>(graphicEntry(kAnsiText), 48, 2.0);
  kor::put<double>(graphicEntry(kIsoText), 48, 4.0);
  setInt("UNMGEC", kIsoText, 1);
  setInt("UNMGEC", kAnsiText, 2);
  setReal("UECGEC", 3.0, 2);
  const std::int32_t e = valueElement(1);
  std::int32_t status = 0;
  ASSERT_EQ(value(e, 4, 1.0, 2, &status), 0) << kortest::messageText();
  EXPECT_EQ(intAt(e, "LFOGRA", 1), kIsoText);
  EXPECT_EQ(realAt(e, "LECFOR", 1), 1.5);
  // A first graphic without height cannot scale: refused, nothing stays.
  kor::put<double>(graphicEntry(kIsoText), 48, 0.0);
  const std::vector<std::byte> before = host::fixture::item(e, kValueItem);
  EXPECT_EQ(value(e, 4, 1.0, 2, &status), 1);
  EXPECT_EQ(host::fixture::item(e, kValueItem), before);
}

TEST_F(ValueTextParameters, PartialEntryRewritesOnlyGraphicHeightAndSlant) {
  numberedLists();
  setInt("UNMGEC", kAnsiText, 1);
  setReal("UECGEC", 2.0, 1);
  const std::int32_t e = valueElement(1);
  std::int32_t status = 0;
  ASSERT_EQ(value(e, 4, 6.5, 1, &status), 0) << kortest::messageText();
  EXPECT_EQ(intAt(e, "LZKAKE", 1), 0);  // ANSI-TEXT-3.0 has neither switch

  // ISO-TEXT-3.5 asks for the special layout: LZKAKE 1 and its slant pair
  // (none given in the project: 0).
  setInt("UNMGEC", kIsoText, 1);
  setReal("UECGEC", 3.0, 1);
  annotationWorkRecord().modeWord = 1;
  annotationWorkRecord().requestedNumber = 1;
  const std::int32_t valueCase = 5, representation = 1;
  const double other = 99.0;
  ASSERT_EQ(tcgeva(&e, &valueCase, &other, &representation, &status), 0)
      << kortest::messageText();
  EXPECT_EQ(intAt(e, "LFOGRA", 1), kIsoText);
  EXPECT_EQ(realAt(e, "LECFOR", 1), 3.0);
  EXPECT_EQ(intAt(e, "LZKAKE", 1), 1);
  EXPECT_EQ(realAt(e, "LZSLAV", 1), 0.0);
  EXPECT_EQ(intAt(e, "LTPVAL", 1), 4);
  EXPECT_EQ(realAt(e, "LVALUE", 1), 6.5);
  EXPECT_EQ(intAt(e, "LNMFOR", 1), 11);
  EXPECT_EQ(intAt(e, "LPRCFA", 1), 21);
  EXPECT_EQ(realAt(e, "LVAPRE", 1), 1.5);
  EXPECT_EQ(intAt(e, "LNUFAC", 1), 31);
  EXPECT_EQ(readCount(e, "LNBVAL"), 1);
}

TEST_F(ValueTextParameters, GdtElementsFitTheHeightToTheLinePitch) {
  // The cell of ISO-TEXT-3.5 at height 2.0 is 7 high: LECFOR 2.0 x 14 / 7.
  setInt("UGRAPH", kIsoText, 1);
  setReal("UECTEX", 2.0, 1);
  struct Case {
    std::int32_t type, marker;
    double height;
  };
  for (const Case& c : {Case{11, 0, 4.0}, Case{12, 0, 4.0}, Case{11, -9999, 2.0},
                        Case{9, 0, 2.0}, Case{13, 0, 2.0}}) {
    SCOPED_TRACE(c.type * 10 + (c.marker == 0));
    const std::int32_t e = valueElement(c.type);
    const std::int32_t one = 1, real = 8;
    std::int32_t delivered = 0, status = 0;
    const double pitch = 14.0;
    ASSERT_EQ(tcbmte(&e, "LINPRP", &real, &one, &pitch, &delivered, &status, 6), 0);
    annotationWorkRecord().subTextValueMarker = c.marker;
    annotationWorkRecord().subTextOrigin = 3;
    annotationWorkRecord().subTextCharacters = 1;
    const std::int32_t origin = 1;
    ASSERT_EQ(tcginn(&e, &origin, "7", &status, 1), 0) << kortest::messageText();
    EXPECT_EQ(realAt(e, "LECFOR", 1), c.height);
  }
  // A cell without height fails at the measurement; nothing stays.
  setReal("UECTEX", 0.0, 1);
  const std::int32_t e = valueElement(11);
  annotationWorkRecord().subTextOrigin = 3;
  annotationWorkRecord().subTextCharacters = 1;
  const std::vector<std::byte> before = host::fixture::item(e, kValueItem);
  ChainRecorder chain;
  std::int32_t status = 0;
  const std::int32_t origin = 1;
  EXPECT_EQ(tcginn(&e, &origin, "7", &status, 1), 1);
  EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{130, 91, 52, 51, 130}));
  EXPECT_EQ(host::fixture::item(e, kValueItem), before);
}

class DimensionType : public kortest::SubTextFixture {
 protected:
  std::string extraStandards() const override {
    return SubTextFixture::extraStandards() + "element SMECHA\n";
  }
  static std::int32_t ask(std::int32_t e, std::int32_t representation, std::int32_t* type,
                          std::int32_t* status) {
    return tcgi10(&e, &representation, type, status);
  }
};

TEST_F(DimensionType, ByValueKind) {
  const std::int32_t e = newElement(6);
  kor::element::AnnotationWorkRecord& r = annotationWorkRecord();
  struct Case {
    std::int32_t kind, elementType, smecha, valueNumber, type;  // type -1: error 101
  };
  const Case cases[] = {
      {1, 3, 0, 1, 2}, {1, 1, 0, 1, 1}, {1, 7, 0, 1, 1}, {2, 6, 4, 1, 2}, {2, 6, 4, 2, 1},
      {2, 6, 3, 2, 2}, {2, 6, 2, 2, 1}, {2, 6, 1, 1, 1}, {2, 6, 1, 2, -1}, {2, 6, 1, 3, -1},
      {2, 6, 5, 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind * 1000 + c.smecha * 10 + c.valueNumber);
    r.valueKind = c.kind;
    r.elementType = c.elementType;
    r.valueNumber = c.valueNumber;
    if (c.smecha != 0) {
      // The element's own SMECHA(1).
      const std::int32_t type = 4, one = 1;
      std::int32_t answer = 0, status = 0;
      ASSERT_EQ(tcbmto(&e, "SMECHA", &type, &one, &c.smecha, &answer, &status, 6), 0)
          << kortest::messageText();
    }
    std::int32_t type = 0, status = 0;
    ChainRecorder chain;
    if (c.type < 0) {
      EXPECT_EQ(ask(e, 1, &type, &status), 1);
      EXPECT_EQ(chain.numbers(), std::vector<std::int32_t>{101});
      EXPECT_EQ(chain.integer("I0CHNF"), c.smecha);
      EXPECT_EQ(chain.integer("I2NVAA"), c.valueNumber);
      continue;
    }
    ASSERT_EQ(ask(e, 1, &type, &status), 0) << kortest::messageText();
    EXPECT_EQ(type, c.type);
  }
  // Kind 3 leaves the type; any other kind is refused.
  r.valueKind = 3;
  std::int32_t type = 77, status = 0;
  EXPECT_EQ(ask(e, 1, &type, &status), 0);
  EXPECT_EQ(type, 77);
  r.valueKind = 4;
  ChainRecorder chain;
  EXPECT_EQ(ask(e, 1, &type, &status), 1);
  EXPECT_EQ(chain.numbers(), std::vector<std::int32_t>{130});
}

}  // namespace
