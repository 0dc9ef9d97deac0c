/*
 * Checks how pass 1 turns text records into label groups: the kinds and references it gives, the
 * characters it stores, and the texts it refuses. Each case describes its records as Text values,
 * layTexts writes them as bytes, elements are laid that refer to them by number, and tcbgl1 runs
 * over the result. The outcome is read back from the label group table. Records, display state,
 * builders and group table are shared between tests, so SetUp resets part of them and each case
 * lays its own records before a pass.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/common.h"
#include "common/context_store.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "context/open_annotation.h"
#include "host/fixture.h"
#include "label/label.h"
#include "label/label_group_table.h"
#include "label/pass_one_builders.h"
#include "label/value_format_state.h"
#include "tests/label/label_fixture.h"

namespace {

using kortest::label::Element;
using kortest::label::Group;
using kortest::message;
namespace kl = kor::label;

constexpr std::int32_t kElement = 4321;
constexpr int kSymbolForty = 0xF5;  // symbol 40 of the symbol font

// A text record: its characters, text type, format (1 infinite, 2 to 4
// truncated, 5 free), piece width and character range.
struct Text {
  // The range first to last counts characters from 1. A 0 leaves that end open: first 0 with last
  // 5 gives characters 1 to 5, and first 2 with last 0 runs to the end of the text.
  std::string characters;
  int textType = 3, format = 5, pieceWidth = 0, first = 0, last = 0;
  int graphic = kortest::label::kValueGraphic;
};

// Works in two rounds, because the block must have its full size before any record is written: the
// first fixes where each record starts, the second fills the records in at those offsets.
void layTexts(const std::vector<Text>& texts) {
  std::vector<std::size_t> at;
  std::size_t size = 8;
  for (const Text& t : texts) {
    at.push_back(size);
    // A record is 28 bytes of header plus its characters, rounded up to a multiple of 4 so that
    // the next one starts aligned. With 30 characters 58 bytes become 60, so a first record at 8
    // puts the second at 68.
    size += (28 + t.characters.size() + 3) / 4 * 4;
  }
  std::vector<unsigned char> block(size, 0);
  for (std::size_t k = 0; k < texts.size(); ++k) {
    unsigned char* r = block.data() + at[k];
    const Text& t = texts[k];
    kor::put<float>(r, 0, 2.5f);
    kor::put<float>(r, 4, 2.0f);
    kor::put<std::int16_t>(r, 8, static_cast<std::int16_t>(t.characters.size()));
    kor::put<std::int16_t>(r, 10, static_cast<std::int16_t>(t.graphic));
    r[12] = static_cast<unsigned char>(t.textType);
    r[14] = static_cast<unsigned char>(t.format);
    kor::put<std::int16_t>(r, 20, static_cast<std::int16_t>(t.pieceWidth));
    kor::put<std::int16_t>(r, 22, static_cast<std::int16_t>(t.first));
    kor::put<std::int16_t>(r, 24, static_cast<std::int16_t>(t.last));
    // The length stands in the record twice, here and at offset 8; both must agree with the
    // characters copied next.
    kor::put<std::int16_t>(r, 26, static_cast<std::int16_t>(t.characters.size()));
    std::memcpy(r + 28, t.characters.data(), t.characters.size());
  }
  kortest::label::placeTexts(block, at);
}

struct Outputs {
  // Starts at a value no count can have, so an output that was not written can't pass for a real
  // answer.
  std::int32_t count = -7, words = -7, slots = -7;
};

std::int32_t passOne(Outputs& out) {
  std::int32_t status = 0;
  return tcbgl1(&kElement, &out.count, &out.words, &out.slots, &status);
}

class LabelTexts : public ::testing::Test {
 protected:
  // The builders and the display mode outlive a test, so they are set again here; without this,
  // the display mode 6 of one test would carry over into the next.
  void SetUp() override {
    kortest::label::layAnnotation({kortest::label::Format{}}, {});
    kl::passOneBuilders() = kl::PassOneBuilders{};
    kor::ctx::headerState().lvisua = 1;
    kor::ctx::headerState().upouic = 40;
  }
  // Pass 1 over one text element per text record, of element type 5.
  static std::vector<Group> build(const std::vector<Text>& texts) {
    layTexts(texts);
    std::vector<Element> elements;
    // Element k refers to text record k + 1, as records are numbered from 1.
    for (std::size_t k = 0; k < texts.size(); ++k) elements.push_back({5, 0, static_cast<int>(k + 1)});
    kortest::label::layElements(elements);
    layTexts(texts);  // the element block does not replace the text records
    Outputs out;
    // A function that returns a value can't use ASSERT, so after a failed pass the groups are
    // still returned and compared.
    EXPECT_EQ(passOne(out), 0) << message();
    return kortest::label::groups();
  }
};

TEST_F(LabelTexts, FreeTruncatedAndInfiniteTexts) {
  const std::string thirty = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";
  struct Row {
    const char* what;
    std::vector<Text> texts;
    std::vector<Group> expected;
    std::vector<int> unstoredLengths = {};  // text lengths of groups whose text is not stored
  };
  // An infinite text is cut into pieces numbered from 1, then closed by a group of kind 191 that
  // holds the piece count: 30 characters at width 12 give 12, 12 and 6, then a count of 3. Chained
  // groups carry the text number plus 1000, as in 1002 for text 2. A truncated text keeps its
  // first character's position as second reference, and blanks fill whatever part of the range
  // lies past the text.
  const Row rows[] = {
      {"free text", {{"HELLO"}}, {{70, 1, 1, 0, "HELLO", 0}}},
      {"free text past a group text: not stored", {{thirty}}, {{70, 1, 1, 0, "", 0}}, {30}},
      {"infinite text of 30 at width 12",
       {{thirty, 3, 1, 12}},
       {{72, 1, 1, 1, "ABCDEFGHIJKL", 0}, {72, 1, 1, 2, "MNOPQRSTUVWX", 0}, {72, 1, 1, 3, "YZ0123", 0}, {191, 1, 3, 0, "", 0}}},
      {"infinite text at width 25: chained, not stored",
       {{thirty, 1, 1, 25}},
       {{62, 1, 1, 1, "", 0}, {62, 1, 1001, 2, "", 0}, {191, 1, 2, 0, "", 0}},
       {25, 5}},
      {"truncated text in mode 3 to character 5", {{thirty, 3, 4, 0, 0, 5}}, {{71, 1, 1, 1, "ABCDE", 0}}},
      {"truncated text in mode 1", {{thirty, 3, 2, 0, 3, 6}}, {{71, 1, 1, 3, "CDEF", 0}}},
      {"truncated text in mode 2 past its end", {{"ABC", 3, 3, 0, 2}}, {{71, 1, 1, 2, "BC", 0}}},
      {"truncated text starting beyond the text", {{"ABC", 3, 2, 0, 5, 7}}, {{71, 1, 1, 5, "   ", 0}}},
      {"truncated range ending past the text", {{"ABC", 3, 2, 0, 2, 5}}, {{71, 1, 1, 2, "BC  ", 0}}},
      {"two free texts of type 1 chain", {{"A", 1}, {"B", 1}}, {{60, 1, 1, 0, "A", 0}, {60, 2, 1002, 0, "B", 0}}},
      {"text type 0", {{"A", 0}}, {{0, 1, 1, 0, "A", 0}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    std::vector<Group> g = build(r.texts);
    // Group texts are never cleared: an unstored text shows what was there.
    for (std::size_t k = 0; k < r.unstoredLengths.size() && k < g.size(); ++k) {
      // The table counts groups from 1 while the vector counts from 0, hence k + 1.
      EXPECT_EQ(kl::labelGroupTable().textLength[k + 1], r.unstoredLengths[k]);
      g[k].text.clear();
    }
    EXPECT_EQ(g, r.expected);
  }
  // Second-value flag from text type 12 on.
  build({{"A", 13}});
  EXPECT_EQ(kl::labelGroupTable().secondValue[1], 255);
  EXPECT_EQ(kl::labelGroupTable().kind[1], 90);
}

TEST_F(LabelTexts, BlankLineSymbolsInDisplayModeSix) {
  // Must be set before build, since the pass reads it while making the groups.
  kor::ctx::headerState().lvisua = 6;
  const std::string symbols(3, static_cast<char>(kSymbolForty));
  EXPECT_EQ(build({{"   "}}), (std::vector<Group>{{70, 1, 1, 0, symbols, 0}}));
  // Only texts of blanks alone.
  EXPECT_EQ(build({{" A "}}), (std::vector<Group>{{70, 1, 1, 0, " A ", 0}}));
  // The last piece of an infinite text.
  const std::vector<Group> pieces = {{72, 1, 1, 1, "AB", 0}, {72, 1, 1, 2, std::string(2, static_cast<char>(kSymbolForty)), 0},
                                     {191, 1, 2, 0, "", 0}};
  // The blank test applies to the piece, not the whole text: "AB  " at width 2 splits into "AB"
  // and two blanks, and the second piece alone becomes symbols.
  EXPECT_EQ(build({{"AB  ", 3, 1, 2}}), pieces);
}

TEST_F(LabelTexts, DoubleByteTruncatedTextIsFilledWithDoubleByteBlanks) {
  ASSERT_EQ(SetCurrentAnndVisuContext(AnnOrvYagVisuContext::Orv), 0);
  std::memcpy(kortest::label::entry(3, kortest::label::kValueGraphic) + 16, "KANJ    ", 8);
  // Characters 2 to 3 of a two-character double-byte text: bytes 3 to 8,
  // the last four past its end.
  const std::string text = "\x88\xa0\x88\xa1";
  const std::vector<Group> g = build({{text, 3, 2, 0, 2, 3}});
  ASSERT_EQ(g.size(), 1u);
  // The reference is a byte position here: character 2 of a double-byte text starts at byte 2 x 2
  // - 1 = 3.
  EXPECT_EQ(g[0].secondRef, 3);
  EXPECT_EQ(g[0].text, "\x88\xa1\x81\x40\x81\x40");
}

TEST_F(LabelTexts, RefusedTexts) {
  struct Row {
    const char* what;
    Text text;
    const char* builder;
    const char* message;
    std::int32_t number;
  };
  const Row rows[] = {
      {"infinite text with piece width 0", {"ABC", 3, 1, 0}, "ERREUR DANS TCBGLZ", "LARGEUR DE MORCEAU DE TEXTE INFINI NULLE", 69},
      {"infinite text of 133 characters", {std::string(133, 'A'), 3, 1, 12}, "ERREUR DANS TCBGLZ", "LONGUEUR DE TEXTE INCORRECTE", 69},
      {"truncated text of 200 characters", {std::string(200, 'A'), 3, 2, 0, 1, 5}, "ERREUR DANS TCBGLY", "LONGUEUR DE TEXTE INCORRECTE", 69},
      {"free text of 135 characters", {std::string(135, 'A')}, "ERREUR DANS TCBGLX", nullptr, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    layTexts({r.text});
    kortest::label::layElements({{5, 0, 1}});
    layTexts({r.text});
    // The builder is called directly below, so the work state and the empty table it starts from
    // are set by hand.
    kl::passOneWork() = kl::PassOneWork{};
    kl::passOneWork().textNumber = 1;
    kl::passOneWork().component = 1;
    kl::clearLabelGroupTable();
    std::int32_t status = 0, type = r.text.textType;
    kor::clearLastErrorNumber();
    // The format picks the builder: 1 the infinite one, 5 the free one, and the others the
    // truncated one.
    const std::int32_t result = r.text.format == 1   ? tcbglz(&kElement, &type, &status)
                                : r.text.format == 5 ? tcbglx(&kElement, &type, &status)
                                                     : [&] {
                                                         // The truncated builder takes its mode by address
                                                         // and counts it from 1, so format 2 is mode 1 and
                                                         // format 4 is mode 3.
                                                         const std::int32_t mode = r.text.format - 1;
                                                         return tcbgly(&kElement, &type, &mode, &status);
                                                       }();
    EXPECT_EQ(result, 1);
    EXPECT_EQ(kor::lastErrorNumber(), r.number);
    if (r.message != nullptr) {
      EXPECT_EQ(message(), r.message);
    }
    // A refused text leaves no group behind.
    EXPECT_EQ(kl::labelGroupTable().count, 0);
    Outputs out;
    // The same text through the whole pass: the message now names the builder that failed instead
    // of giving its reason.
    EXPECT_EQ(passOne(out), 1);
    EXPECT_EQ(message(), r.builder);
  }
}

// Infinite texts of 21 pieces and a total group each: 23 of them (506
// groups) and a last one of 4 pieces need exactly 511 groups; with 6 pieces
// the last piece is a 512th, refused with the count left at 512.
TEST_F(LabelTexts, TheGroupLimitThroughPassOne) {
  for (int lastPieces : {4, 6}) {
    SCOPED_TRACE(lastPieces);
    // 126 characters at width 6 make 21 pieces, and the total brings each text to 22 groups: 23 x
    // 22 = 506.
    std::vector<Text> texts(23, Text{std::string(126, 'A'), 3, 1, 6});
    texts.push_back(Text{std::string(static_cast<std::size_t>(6 * lastPieces), 'B'), 3, 1, 6});
    layTexts(texts);
    std::vector<Element> elements;
    for (std::size_t k = 0; k < texts.size(); ++k) elements.push_back({5, 0, static_cast<int>(k + 1)});
    kortest::label::layElements(elements);
    layTexts(texts);
    kor::clearLastErrorNumber();
    Outputs out;
    if (lastPieces == 4) {
      EXPECT_EQ(passOne(out), 0) << message();
      EXPECT_EQ(out.count, 511);
    } else {
      EXPECT_EQ(passOne(out), 1);
      EXPECT_EQ(message(), "ERREUR DANS TCBGLZ");
      // Pieces 1 to 5 of the last text take groups 507 to 511, and the sixth raises the count to
      // 512.
      EXPECT_EQ(kl::labelGroupTable().count, 512);
      // The builder's own report.
      kl::labelGroupTable().count = 506;
      // Together with the count of 506, this puts back the state in which the pass reached the
      // last text, so the direct call fails at the same piece and its own message can be read.
      kl::passOneWork().textNumber = 24;
      std::int32_t status = 0;
      const std::int32_t type = 3;
      kor::clearLastErrorNumber();
      EXPECT_EQ(tcbglz(&kElement, &type, &status), 1);
      EXPECT_EQ(message(), "ERREUR SUR CREATION TEXTE INFINI");
      EXPECT_EQ(kor::lastErrorNumber(), 98);
      EXPECT_EQ(kl::labelGroupTable().count, 512);
    }
  }
}

}  // namespace
