// A whole dimension in one call: its graphic representation written from
// the caller's geometry and the current set, its curve items and values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <cstdint>
#include <string>
#include <vector>

#include "common/bytes.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "host/fixture.h"
#include "host/fixture_blocks.h"
#include "host/modbase.h"
#include "tests/element/value_fixture.h"

namespace {

namespace fx = host::fixture;
using kor::element::ChainRecorder;
using kortest::messageText;

// The caller's arguments.
struct Dimension {
  // Main type, subtype and a secondary word. A secondary word of 3 makes the dimension cumulative,
  // and its lines then take their length from SGAPCU instead of SPELRB.
  std::int32_t type[3] = {1, 1, 1};
  std::int32_t representation = 1, geometryKind = 1;
  // Read back as LDCNO1 and LDCNO2, and line by line as LDRNUM. A dimension with one line takes
  // the second entry.
  std::int32_t pair[2] = {1, 2};
  // Three points as x, y. The x of the first two, 0 and 10, come back as LXYLC1 and LXYLC2.
  double points[6] = {0, 0, 10, 0, 5, 5};
  // Counts the words of curveData, not bytes: 2 words become an item of 16 bytes. curveHead has no
  // count of its own and is stored as 3 words.
  std::int32_t curveLength = 2;
  std::uint64_t curveData[2] = {11, 12}, curveHead[3] = {1, 2, 3};
  std::int32_t shape = 1;
  double writerWord = 0;
  // One or two; the arrays below have room for two lines, and 0 or 3 is refused.
  std::int32_t lineCount = 2;
  // One word per line, stored as LNOBOX. In a cumulative dimension the first word also names the
  // line whose symbol gets kind 4.
  std::int32_t words[2] = {1, 2};
  // Three candidate points for each line: (0, -1), (0, -2), (0, -3) for the first and (10, -1),
  // (10, -2), (10, -3) for the second.
  double triples[12] = {0, -1, 0, -2, 0, -3, 10, -1, 10, -2, 10, -3};
  // The first two entries pick a point from each line's three, counted from 1: 2 gives (0, -2) and
  // 3 gives (10, -3). The third goes to the header as LYMREF.
  std::int32_t choice[3] = {2, 3, 1};
  // A pair per line: the first number is stored as LCASEG, the second is the line's kind, LGALAT.
  std::int32_t kindPairs[4] = {7, 1, 8, 1};
  std::int32_t measuringMode = 1, valueCount = 1;
  double values[2] = {10, 0};
  std::int32_t version = 62140;
};

// Hands the arguments over by address and returns the routine's result, on which the tests rely;
// the status is dropped. After a refusal the element number is -1.
std::int32_t createDimension(Dimension& d, std::int32_t* element) {
  std::int32_t status = -1;
  return tcgcot(d.type, &d.representation, &d.geometryKind, d.pair, d.points, &d.curveLength, d.curveData,
                d.curveHead, &d.shape, &d.writerWord, &d.lineCount, d.words, d.triples, d.choice, d.kindPairs,
                &d.measuringMode, &d.valueCount, d.values, &d.version, element, &status);
}


// Settings go into the current set first, createDimension() then builds the element, and stored()
// and symbols() decode its graphic block for comparison.
class DimensionCreation : public kortest::ValueFixture {
 protected:
  // The stored value of NAME on PATH of the element's GRPHBLOC.
  static double stored(std::int32_t e, const std::string& path, const char* name) {
    // Item 163 is copied into plain bytes, and the block description turns path and name into an
    // offset. The width of the value is not taken from that description but chosen by name below.
    const std::vector<std::byte> raw = fx::item(e, 163);
    std::vector<std::uint8_t> bytes(raw.size());
    if (!raw.empty()) std::memcpy(bytes.data(), raw.data(), raw.size());
    const fx::Block b("GRPHBLOC", bytes);
    const std::int32_t at = b.offsetOf(path, name);
    EXPECT_GE(at, 0) << path << " " << name;
    // A name that is not found has already been reported; returning here keeps the negative offset
    // from being used as an index.
    if (at < 0) return -999;
    const std::string n(name);
    // Coordinates are 64-bit reals, lengths and angles 32-bit reals, and the two counts 16-bit
    // integers. A name not listed is read as a single byte, so a wider field must be added here
    // before a test asks for it.
    if (n == "LXYLC1" || n == "LXYLC2" || n == "LXYLAT") return kor::get<double>(bytes.data(), at);
    if (n == "LONDEP" || n == "LONLAT" || n == "LORSYM") return kor::get<float>(bytes.data(), at);
    if (n == "LNBLAT" || n == "LNBRSY") return kor::get<std::int16_t>(bytes.data(), at);
    return bytes[static_cast<std::size_t>(at)];
  }
  // Fetches entry 1 of a setting, so that expected lengths follow the values in force and are not
  // repeated as numbers in the tests.
  static double currentReal(const char* name) {
    const std::int32_t mode = 2, type = 8, one = 1;
    double v = 0;
    std::int32_t declared = 0, kind = 0, status = 0;
    EXPECT_EQ(tcbrtu(&mode, name, &type, &one, &v, &declared, &kind, &status, 6), 0) << name;
    return v;
  }
  // The symbols: (angle, kind, position code) each.
  struct Symbol {
    // Holds a stored 32-bit angle widened to double. Expected angles must be rounded to float
    // first, or pi would not compare equal.
    double angle;
    std::int32_t kind, position;
    bool operator==(const Symbol&) const = default;
  };
  static std::vector<Symbol> symbols(std::int32_t e) {
    std::vector<Symbol> out;
    // If the count cannot be found, stored() gives -999, the loop does not run and the list stays
    // empty.
    const int n = static_cast<int>(stored(e, "GRPHSYMB HEADSYMB", "LNBRSY"));
    for (int k = 1; k <= n; ++k) {
      const std::string at = "GRPHSYMB ORSYM(" + std::to_string(k) + ") HEADRSYM";
      out.push_back({stored(e, at, "LORSYM"), static_cast<std::int32_t>(stored(e, at, "LFASYM")),
                     static_cast<std::int32_t>(stored(e, at, "LPOPOS"))});
    }
    return out;
  }
};

TEST_F(DimensionCreation, TwoLinesWithALeader) {
  // UBASMO 130 leads to the mode word 2 in the header, UMOLEA 3 to a leader with a stored count of
  // 3 - 1 = 2, and USYPOS 2 to the angle pi on the symbols of the lines.
  setInt("UBASMO", 130);
  setInt("UMOLEA", 3);
  setInt("USYPOS", 2);
  Dimension d;
  std::int32_t e = 0;
  ASSERT_EQ(createDimension(d, &e), 0) << messageText();
  ASSERT_GT(e, 0);
  const std::string head = "GRPHDIML HEADDIML";
  EXPECT_EQ(stored(e, head, "LYMREF"), 1);  // point choice 3
  EXPECT_EQ(stored(e, head, "LTPLDC"), 1);  // geometry kind
  EXPECT_EQ(stored(e, head, "LYALEA"), 2);  // with a leader
  EXPECT_EQ(stored(e, head, "LNBPAR"), 2);  // mode word of UBASMO 130
  EXPECT_EQ(stored(e, head, "LDCNO1"), 1);
  EXPECT_EQ(stored(e, head, "LDCNO2"), 2);
  EXPECT_EQ(stored(e, "GRPHDIML PREEXT(1)", "LXYLC1"), 0);
  EXPECT_EQ(stored(e, "GRPHDIML DEUEXT(1)", "LXYLC2"), 10);
  EXPECT_EQ(stored(e, "GRPHLEAD HEADLEAD", "LNBLEA"), 2);  // UMOLEA - 1
  EXPECT_EQ(stored(e, "GRPHLEAD HEADLEAD", "LTPLEA"), 1);
  ASSERT_EQ(stored(e, "GRPHPROJ HEADPROJ", "LNBLAT"), 2);
  // Both settings are read as doubles but stored as 32-bit reals, so they are rounded the same way
  // before the exact comparison.
  const float length = static_cast<float>(currentReal("SPELRB"));
  const float overshoot = static_cast<float>(currentReal("SDEPLR"));
  struct Line {
    double length, overshoot;
    std::int32_t kind, word, point, stored, choice;
    double x, y;
  };
  // The second row traced: pair entry 2, word 2, kind pair (8, 1) and choice 3, which picks (10,
  // -3) from the second line's three points.
  const Line lines[] = {{length, overshoot, 1, 1, 1, 7, 2, 0, -2}, {length, overshoot, 1, 2, 2, 8, 3, 10, -3}};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k + 1);
    const std::string at = "GRPHPROJ LIGATT(" + std::to_string(k + 1) + ")";
    const Line& l = lines[k];
    EXPECT_EQ(stored(e, at + " HEADGATT", "LONDEP"), l.length);
    EXPECT_EQ(stored(e, at + " HEADGATT", "LONLAT"), l.overshoot);
    EXPECT_EQ(stored(e, at + " HEADGATT", "LNSLAT"), 1);
    EXPECT_EQ(stored(e, at + " HEADGATT", "LTYLAT"), 1);
    EXPECT_EQ(stored(e, at + " HEADGATT", "LGALAT"), l.kind);
    EXPECT_EQ(stored(e, at + " HEADGATT", "LDRSEL"), 1);
    EXPECT_EQ(stored(e, at + " HEADGATT", "LNOBOX"), l.word);
    EXPECT_EQ(stored(e, at + " HEADGATT", "LDRNUM"), l.point);
    const std::string segment = at + " TYPSEG(1)";
    EXPECT_EQ(stored(e, segment + " HEADSEG", "LTPLAT"), 1);  // the shape word
    EXPECT_EQ(stored(e, segment + " HEADSEG", "LCASEG"), l.stored);
    EXPECT_EQ(stored(e, segment + " HEADSEG", "LPTGAP"), l.choice);
    // The two entries are the x and the y of one point, not two points.
    EXPECT_EQ(stored(e, segment + " LGPRDE(1)", "LXYLAT"), l.x);
    EXPECT_EQ(stored(e, segment + " LGPRDE(2)", "LXYLAT"), l.y);
  }
  EXPECT_EQ(stored(e, "GRPHSYMB HEADSYMB", "LYMBIN"), 2);
  const float pi = static_cast<float>(M_PI);
  EXPECT_EQ(symbols(e), (std::vector<Symbol>{{pi, 1, 1}, {pi, 1, 2}, {0, 5, 3}}));
  EXPECT_EQ(count(e, "LNBVAL"), 1);
  EXPECT_DOUBLE_EQ(realAt(e, "LVALUE", 1), 10);
}

TEST_F(DimensionCreation, SymbolsByKindAndPosition) {
  const float pi = static_cast<float>(M_PI);
  struct Case {
    const char* what;
    std::int32_t type, subtype, secondary, representation, lines, base, leader, position;
    std::vector<Symbol> symbols;
    std::int32_t headerMode;
  };
  // In the radius row the pair {1, 2} gives p = 2 from its second entry: kind 1 stands at 2 and
  // kind 3 at 3 - 2 = 1, so one line carries two symbols. The kind 5 symbol is missing from the
  // first two rows because UMOLEA is 1 there.
  const std::vector<Case> cases = {
      {"cumulative: the line of the first word gets kind 4", 1, 1, 3, 1, 2, 131, 1, 5, {{pi, 1, 1}, {0, 4, 2}}, 1},
      {"one-line radius of representation 2: kinds 1 and 3 at p and 3 - p", 4, 1, 1, 2, 1, 2, 1, 4,
       {{0, 1, 2}, {pi, 3, 1}}, 2},
      {"position 3 stored as 1, all angles 0", 1, 1, 1, 1, 2, 1, 2, 3, {{0, 1, 1}, {0, 1, 2}, {0, 5, 3}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The three settings are written again for each case, so nothing carries over from the row
    // before.
    setInt("UBASMO", c.base);
    setInt("UMOLEA", c.leader);
    setInt("USYPOS", c.position);
    Dimension d;
    d.type[0] = c.type;
    d.type[1] = c.subtype;
    d.type[2] = c.secondary;
    d.representation = c.representation;
    d.lineCount = c.lines;
    d.words[0] = 2;  // the cumulative base names line 2
    std::int32_t e = 0;
    ASSERT_EQ(createDimension(d, &e), 0) << messageText();
    EXPECT_EQ(symbols(e), c.symbols);
    EXPECT_EQ(stored(e, "GRPHSYMB HEADSYMB", "LYMBIN"), c.position == 3 ? 1 : c.position);
    EXPECT_EQ(stored(e, "GRPHDIML HEADDIML", "LNBPAR"), c.headerMode);
    const double length = currentReal(c.secondary == 3 ? "SGAPCU" : "SPELRB");
    for (int k = 1; k <= c.lines; ++k)
      EXPECT_EQ(stored(e, "GRPHPROJ LIGATT(" + std::to_string(k) + ") HEADGATT", "LONDEP"),
                static_cast<float>(length));
  }
}

TEST_F(DimensionCreation, LinesOfAnotherKindTakeTheLengthOfKindOne) {
  Dimension d;
  // The second number of each pair is the kind, so the lines become kinds 2 and 3, which is k + 1
  // in the loop below. Their length still has to be that of SPELRB.
  d.kindPairs[1] = 2;
  d.kindPairs[3] = 3;
  std::int32_t e = 0;
  ASSERT_EQ(createDimension(d, &e), 0) << messageText();
  const float length = static_cast<float>(currentReal("SPELRB"));
  for (int k = 1; k <= 2; ++k) {
    const std::string at = "GRPHPROJ LIGATT(" + std::to_string(k) + ") HEADGATT";
    EXPECT_EQ(stored(e, at, "LGALAT"), k + 1);
    EXPECT_EQ(stored(e, at, "LONDEP"), length);
  }
}

TEST_F(DimensionCreation, OneLineReadsTheSecondEntries) {
  setInt("USYPOS", 1);
  Dimension d;
  d.lineCount = 1;
  // The pair is swapped so that its second entry, 1, differs from the second word, 2. A routine
  // that read the first entries, or mixed up the two arrays, would then show.
  d.pair[0] = 2;
  d.pair[1] = 1;
  std::int32_t e = 0;
  ASSERT_EQ(createDimension(d, &e), 0) << messageText();
  ASSERT_EQ(stored(e, "GRPHPROJ HEADPROJ", "LNBLAT"), 1);
  const std::string at = "GRPHPROJ LIGATT(1)";
  EXPECT_EQ(stored(e, at + " HEADGATT", "LDRNUM"), 1);  // the pair's second entry
  EXPECT_EQ(stored(e, at + " HEADGATT", "LNOBOX"), 2);  // the arrays' second entries
  EXPECT_EQ(stored(e, at + " TYPSEG(1) HEADSEG", "LCASEG"), 8);
  EXPECT_EQ(stored(e, at + " TYPSEG(1) HEADSEG", "LPTGAP"), 3);
  // The second choice, 3, applied to the second line's points gives (10, -3), although just one
  // line is stored.
  EXPECT_EQ(stored(e, at + " TYPSEG(1) LGPRDE(1)", "LXYLAT"), 10);
  EXPECT_EQ(stored(e, at + " TYPSEG(1) LGPRDE(2)", "LXYLAT"), -3);
  EXPECT_EQ(symbols(e), (std::vector<Symbol>{{0, 1, 1}}));
}

TEST_F(DimensionCreation, SlopeAndCurve) {
  setInt("UMOLEA", 1);
  Dimension slope;
  slope.type[0] = 7;
  // Kind 3 stores the curve items for main type 1 further down; the slope gets the same kind and
  // must still end up without items 2 and 3.
  slope.geometryKind = 3;
  std::int32_t e = 0;
  ASSERT_EQ(createDimension(slope, &e), 0) << messageText();
  // The graphic block stays as the data blocks made it.
  std::int32_t made = 0, status = 0;
  const std::int32_t seven = 7, one = 1, unused = 0;
  // Makes a second element of type 7 through tcgccc alone, as the reference for the graphic block.
  ASSERT_EQ(tcgccc(&seven, &one, &one, &one, &unused, &slope.version, &made, &status), 0);
  EXPECT_EQ(fx::item(e, 163), fx::item(made, 163));
  EXPECT_FALSE(fx::hasItem(e, 2));
  EXPECT_FALSE(fx::hasItem(e, 3));
  EXPECT_EQ(count(e, "LNBVAL"), 1);

  // The same geometry kind with main type 1: both items appear, with 2 and 3 words of 8 bytes.
  Dimension curve;
  curve.geometryKind = 3;
  ASSERT_EQ(createDimension(curve, &e), 0) << messageText();
  EXPECT_EQ(fx::item(e, 2).size(), 2u * 8);
  EXPECT_EQ(fx::item(e, 3).size(), 3u * 8);
  EXPECT_EQ(stored(e, "GRPHDIML HEADDIML", "LTPLDC"), 3);
}

TEST_F(DimensionCreation, RefusedBeforeAnythingIsMade) {
  // Each case spoils one argument of an otherwise valid dimension. The text is compared where the
  // case names one; a null message leaves that check out.
  struct Case {
    const char* what;
    std::int32_t type, subtype, lines, choice;
    const char* message;
  };
  for (const Case& c : {Case{"main type", 16, 1, 2, 2, "CONTROLE TYPE PRINCIPAL"},
                        Case{"secondary type", 2, 7, 2, 2, "CONTROLE TYPE SECONDAIRE"},
                        Case{"three extension lines", 1, 1, 3, 2, nullptr},
                        Case{"no extension line", 1, 1, 0, 2, nullptr},
                        Case{"point choice 4", 1, 1, 2, 4, nullptr}}) {
    SCOPED_TRACE(c.what);
    Dimension d;
    d.type[0] = c.type;
    d.type[1] = c.subtype;
    d.lineCount = c.lines;
    d.choice[1] = c.choice;
    // Counted before the call, so that an element made and then left behind by a refused call
    // would show as a difference.
    const int before = kortest::annotationCount();
    ChainRecorder chain;
    std::int32_t e = 0;
    EXPECT_EQ(createDimension(d, &e), 1);
    EXPECT_EQ(e, -1);
    EXPECT_EQ(chain.numbers(), std::vector<std::int32_t>{1});
    if (c.message != nullptr) {
      EXPECT_EQ(messageText(), c.message);
    }
    EXPECT_EQ(kortest::annotationCount(), before);
  }
}

TEST_F(DimensionCreation, AFailedValueLeavesNoElement) {
  Dimension d;
  // A first run without values measures how many moddes calls the rest of the dimension takes. The
  // call after that number, in a run with one value, is then the value's first write.
  d.valueCount = 0;
  std::int32_t e = 0;
  long before = fx::callCount("moddes");
  ASSERT_EQ(createDimension(d, &e), 0) << messageText();
  const long withoutValues = fx::callCount("moddes") - before;
  // Taken after the successful run, so its element is included and just the failed one must be
  // absent.
  const int elements = kortest::annotationCount();
  d.valueCount = 1;
  fx::refuse("moddes", static_cast<int>(withoutValues) + 1);  // the first write of the value
  EXPECT_EQ(createDimension(d, &e), 1);
  // The variable still held the number of the first element; -1 shows that the failed call
  // replaced it.
  EXPECT_EQ(e, -1);
  EXPECT_EQ(kortest::annotationCount(), elements);
}

}  // namespace
