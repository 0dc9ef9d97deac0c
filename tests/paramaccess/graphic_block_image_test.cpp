// The graphic block written whole: exact images, the same image as the
// block's description builds it field by field, the positions the
// block-offset map finds, and the refusals that keep every reader in step with what is
// written.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "common/bytes.h"
#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "context/context.h"
#include "context/open_annotation.h"
#include "host/fixture.h"
#include "host/fixture_blocks.h"
#include "paramaccess/paramaccess.h"
#include "tests/leak_checked_test.h"

namespace {

namespace fx = host::fixture;
using Bytes = std::vector<std::uint8_t>;

// Trailing padding is cut off, so tests can compare the whole message instead of a prefix.
std::string message() { return std::string(kor::trimmed(kor::messageArea(), kor::kMessageLength)); }

// The records the element interface hands over.
struct Records {
  // Of these 88 bytes the images show 0, 4, 40, 48 and 52 as single bytes, 8 to 39 copied as they
  // stand, and 72 to 87 as the centre when byte 40 is 2 or 4.
  Bytes head = Bytes(88, 0);
  std::int32_t kind = 1;
  // Byte 0 is the leader's count and byte 4 its kind; the doubles at 24 and 32 are the centre,
  // which is written for kind 2.
  Bytes leader = Bytes(40, 0);
  double value = 0.5;
  std::vector<std::int32_t> counts;
  Bytes lines;  // per line 56 bytes, then its elements, 48 bytes each
  std::int16_t v = 0;
  std::int32_t ns = 0;
  // One record exists even while ns is 0, because its byte 0 goes into the image whether or not
  // there are symbols.
  Bytes symbols = Bytes(64, 0);

  Records() {
    head[0] = 7;
    head[4] = 3;
    head[40] = 1;
    head[48] = 9;
    head[52] = 11;
    // Bytes 0x48 to 0x67 all differ, so a copy shifted by even one place fails the comparison.
    for (int i = 8; i < 40; ++i) head[i] = static_cast<std::uint8_t>(0x40 + i);
    symbols[0] = 5;
  }
  // Appends one line record and its elements to lines, and the element count to counts. The two
  // must grow together, since write passes them side by side and the elements of a line can only
  // be found through its count.
  void addLine(double start, double along, std::uint8_t b0, std::uint8_t b4,
               const std::vector<std::uint8_t>& kinds) {
    Bytes line(56, 0);
    kor::put<double>(line.data(), 8, start);
    kor::put<double>(line.data(), 16, along);
    line[0] = b0;
    line[4] = b4;
    line[24] = 21;
    line[28] = 23;
    line[32] = 22;
    lines.insert(lines.end(), line.begin(), line.end());
    for (std::size_t k = 0; k < kinds.size(); ++k) {
      Bytes e(48, 0);
      const double base = 10.0 * static_cast<double>(counts.size() + 1) + static_cast<double>(k);
      kor::put<double>(e.data(), 0, base);
      kor::put<double>(e.data(), 8, base + 0.25);
      // The doubles at 32 and 40 are filled for every kind, but only an element of kind 2 has them
      // in the image.
      kor::put<double>(e.data(), 32, base + 0.5);
      kor::put<double>(e.data(), 40, base + 0.75);
      e[16] = kinds[k];
      e[20] = static_cast<std::uint8_t>(30 + k);
      e[24] = static_cast<std::uint8_t>(40 + k);
      lines.insert(lines.end(), e.begin(), e.end());
    }
    counts.push_back(static_cast<std::int32_t>(kinds.size()));
  }
  void addSymbol(double orientation, std::uint8_t b16, std::uint8_t b20) {
    // The first symbol uses the record made with the object, which keeps its byte 0. Later ones
    // add 64 bytes, and this must happen before data() is taken, as resize may move the buffer.
    if (ns > 0) symbols.resize(symbols.size() + 64, 0);
    unsigned char* s = symbols.data() + 64 * ns;
    kor::put<double>(s, 8, orientation);
    s[16] = b16;
    s[20] = b20;
    ++ns;
  }
};

// Passes a Records object to tcbblg. The line count is taken from counts, while ns goes through as
// it is, so a test can set a negative symbol count directly.
std::int32_t write(std::int32_t element, const Records& r, std::int32_t mode, std::int32_t* status) {
  const std::int32_t nl = static_cast<std::int32_t>(r.counts.size());
  const std::int32_t further = 0;
  return tcbblg(&element, &mode, r.head.data(), &r.kind, r.leader.data(), &r.value, &nl,
                r.counts.data(), r.lines.data(), &r.v, &further, &r.ns, r.symbols.data(), status);
}

class GraphicBlockImage : public kor::test::LeakCheckedTest {
 protected:
  void SetUp() override {
    fx::reset();
    element = fx::createElement(37, 1, fx::createSet());
    // The old block is 200 bytes of 0xEE, a size and content that no expected image has, so both a
    // rewrite and a block left alone can be recognised.
    const Bytes old(200, 0xEE);
    fx::putItem(element, 163, old.data(), old.size());
  }
  // Returns a copy, so an image already fetched does not change when the block is written again.
  Bytes stored() const {
    const auto item = fx::item(element, 163);
    Bytes out(item.size());
    std::memcpy(out.data(), item.data(), item.size());
    return out;
  }
  std::int32_t element = 0;
};

// The block-offset map of the opening puts the projection and symbol parts
// of the block as written where they were written.
void expectMapped(std::int32_t element, std::int64_t projection, std::int64_t symbols) {
  std::int32_t status = 0;
  ASSERT_EQ(tcbof1(&element, &status), 0) << message();
  const kor::ctx::BlockOffsetMap& map = kor::ctx::blockOffsetMap();
  // itemBase counts eight-byte words while the map fields compared here count bytes, hence the
  // factor 8.
  const std::int64_t base = 8 * fx::itemBase(element, 163);
  EXPECT_EQ(map.grphProjection.byte, base + projection);
  EXPECT_EQ(map.grphSymbols.byte, base + symbols);
}

// Builds the image of an unchanged Records object. Its first eight bytes are the constant 2,
// head[4], head[40], 0, kind, head[0], head[48] and head[52]. The copied head ends at 40, the
// value takes 40 to 47, and the symbol part starts at 56.
Bytes minimalImage() {
  Bytes want = {2, 3, 1, 0, 1, 7, 9, 11};
  for (int i = 8; i < 40; ++i) want.push_back(static_cast<std::uint8_t>(0x40 + i));
  Bytes value(8);
  kor::put<double>(value.data(), 0, 0.5);
  want.insert(want.end(), value.begin(), value.end());
  want.insert(want.end(), {0, 0, 0, 0, 0, 0, 0, 0});  // NL, V, reserved
  want.insert(want.end(), {0, 0, 5, 0});              // NS, first symbol's byte 0
  want.resize(64, 0);                                 // 60 bytes in 8 words
  return want;
}

TEST_F(GraphicBlockImage, MinimalImageIsSixtyBytesInEightWords) {
  Records r;
  std::int32_t status = 9;
  ASSERT_EQ(write(element, r, 1, &status), 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(stored(), minimalImage());
  EXPECT_EQ(fx::itemFlag(element, 163), 255);
  fx::Block walked("GRPHBLOC", std::span<const std::uint8_t>(stored().data(), 60));
  // Walking the block by its description must use exactly the 60 written bytes; the 4 bytes of
  // padding up to 64 belong to no field.
  EXPECT_EQ(walked.bytes().size(), 60u);
  expectMapped(element, 40, 56);
}

TEST_F(GraphicBlockImage, ReservedBytesAreZeroWhateverTheBufferHeldBefore) {
  // A first image fills the work buffer well past the second one's reserved
  // bytes; mode 3 writes as mode 1.
  Records big;
  big.kind = 2;
  big.leader.assign(40, 0x77);
  big.leader[4] = 2;
  // With the 32-byte leader, this line and two symbols the first image has 40 + 32 + 16 + 96 + 20
  // = 204 bytes, mostly non-zero where the second has its reserved bytes and padding.
  big.addLine(1.0, 2.0, 0x99, 0x98, {2, 2});
  big.addSymbol(0.5, 0x55, 0x56);
  big.addSymbol(0.5, 0x55, 0x56);
  std::int32_t status = 0;
  ASSERT_EQ(write(element, big, 3, &status), 0);
  Records r;
  ASSERT_EQ(write(element, r, 3, &status), 0);
  EXPECT_EQ(stored(), minimalImage());
}

TEST_F(GraphicBlockImage, LeaderPartByItsKind) {
  for (std::uint8_t e : {std::uint8_t{1}, std::uint8_t{2}}) {
    SCOPED_TRACE(static_cast<int>(e));
    Records r;
    r.kind = 2;
    r.head[40] = 2;  // the centre follows the head
    for (int i = 72; i < 88; ++i) r.head[i] = static_cast<std::uint8_t>(i);
    // The 0xCC filler marks the leader bytes that must not reach the image; only bytes 0, 4 and,
    // for kind 2, the two doubles are carried over.
    r.leader.assign(40, 0xCC);
    r.leader[0] = 6;
    r.leader[4] = e;
    kor::put<double>(r.leader.data(), 24, 1.25);
    kor::put<double>(r.leader.data(), 32, -3.5);
    std::int32_t status = 0;
    ASSERT_EQ(write(element, r, 1, &status), 0);
    Bytes want = minimalImage();
    // Keeps the 40 bytes of the head and makes room for the 16 of the centre. The value and what
    // follows it are overwritten here and added again behind the leader.
    want.resize(56);
    want[2] = 2;
    want[4] = 2;
    for (int i = 40; i < 56; ++i) want[i] = static_cast<std::uint8_t>(i + 32);
    Bytes leader(24, 0);
    leader[0] = e;
    leader[2] = 6;
    // The two end points are 25 and -50 whatever the leader record holds. The leader part stores
    // floats, so the centre's doubles are narrowed as well.
    kor::put<float>(leader.data(), 8, 25.0f);
    kor::put<float>(leader.data(), 12, 25.0f);
    kor::put<float>(leader.data(), 16, -50.0f);
    kor::put<float>(leader.data(), 20, -50.0f);
    if (e == 2) {
      leader.resize(32);
      kor::put<float>(leader.data(), 24, 1.25f);
      kor::put<float>(leader.data(), 28, -3.5f);
    }
    want.insert(want.end(), leader.begin(), leader.end());
    const Bytes tail = minimalImage();
    // Bytes 40 to 59 are the projection and symbol parts without padding. The length becomes 56 +
    // 24 + 20 = 100, or 108 with the leader's centre.
    want.insert(want.end(), tail.begin() + 40, tail.begin() + 60);
    const std::size_t length = want.size();
    EXPECT_EQ(length, e == 2 ? 108u : 100u);
    // Rounds up to whole eight-byte words: 100 becomes 104 and 108 becomes 112.
    want.resize((length + 7) / 8 * 8, 0);
    EXPECT_EQ(stored(), want);
    fx::Block walked("GRPHBLOC", std::span<const std::uint8_t>(stored().data(), length));
    EXPECT_EQ(walked.bytes().size(), length);
    // The projection starts behind the leader, at 56 + 24 = 80 or 56 + 32 = 88, and the symbols 16
    // bytes later since there are no lines.
    expectMapped(element, e == 2 ? 88 : 80, e == 2 ? 104 : 96);
  }
}

TEST_F(GraphicBlockImage, FullImageReadsBackThroughTheDescriptionAndTheBlockOffsetMap) {
  Records r;
  r.kind = 2;
  r.head[40] = 4;
  for (int i = 8; i < 40; i += 8) kor::put<double>(r.head.data(), i, 0.5 * i);
  kor::put<double>(r.head.data(), 72, 7.5);
  kor::put<double>(r.head.data(), 80, -7.5);
  r.leader[0] = 3;
  r.leader[4] = 2;
  kor::put<double>(r.leader.data(), 24, 4.5);
  kor::put<double>(r.leader.data(), 32, 5.5);
  r.value = 0.75;
  r.addLine(1.5, 2.5, 4, 5, {2});
  r.addLine(3.5, 4.5, 6, 7, {1, 2});
  r.addSymbol(0.125, 12, 13);
  r.addSymbol(0.375, 14, 15);
  std::int32_t status = 0;
  ASSERT_EQ(write(element, r, 1, &status), 0);

  const auto R = [](double x) { return fx::FieldValue(x); };
  fx::Block want("GRPHBLOC");
  const std::string dim = "GRPHDIML HEADDIML", lead = "GRPHLEAD HEADLEAD", proj = "GRPHPROJ HEADPROJ";
  // The expected block is built by field name, independent of the offsets used above. Each count
  // or kind is set before the fields that depend on it, such as LNBLAT before the lines and LTPLAT
  // before the circle.
  want.set("LVERGR", 2).set(dim, "LTPLDC", 4).set(dim, "LYALEA", 2);
  want.set(dim, "LYMREF", 3).set(dim, "LNBPAR", 7).set(dim, "LDCNO1", 9).set(dim, "LDCNO2", 11);
  want.set("GRPHDIML PREEXT(1)", "LXYLC1", R(4.0)).set("GRPHDIML PREEXT(2)", "LXYLC1", R(8.0));
  want.set("GRPHDIML DEUEXT(1)", "LXYLC2", R(12.0)).set("GRPHDIML DEUEXT(2)", "LXYLC2", R(16.0));
  want.set("GRPHDIML CENTRE1(1)", "LXYLCC", R(7.5)).set("GRPHDIML CENTRE1(2)", "LXYLCC", R(-7.5));
  want.set(lead, "LTPLEA", 2).set(lead, "LNBLEA", 3);
  want.set(lead + " PREEXT2(1)", "LXYLE1", R(25.0)).set(lead + " PREEXT2(2)", "LXYLE1", R(25.0));
  want.set(lead + " DEUEXT2(1)", "LXYLE2", R(-50.0)).set(lead + " DEUEXT2(2)", "LXYLE2", R(-50.0));
  want.set("GRPHLEAD CENTRE2(1)", "LXYLEC", R(4.5)).set("GRPHLEAD CENTRE2(2)", "LXYLEC", R(5.5));
  want.set(proj, "LZANGL", R(0.75)).set(proj, "LNBLAT", 2);
  const std::vector<std::vector<int>> kinds = {{2}, {1, 2}};
  for (int i = 1; i <= 2; ++i) {
    const std::string line = "GRPHPROJ LIGATT(" + std::to_string(i) + ")";
    want.set(line + " HEADGATT", "LNSLAT", static_cast<int>(kinds[i - 1].size()));
    want.set(line + " HEADGATT", "LONDEP", R(i == 1 ? 1.5 : 3.5)).set(line + " HEADGATT", "LONLAT", R(i == 1 ? 2.5 : 4.5));
    want.set(line + " HEADGATT", "LTYLAT", 2 + 2 * i).set(line + " HEADGATT", "LGALAT", 3 + 2 * i);
    want.set(line + " HEADGATT", "LGRSEG", 8).set(line + " HEADGATT", "LDRSEL", 21);
    want.set(line + " HEADGATT", "LNOBOX", 22).set(line + " HEADGATT", "LDRNUM", 23);
    for (std::size_t k = 0; k < kinds[i - 1].size(); ++k) {
      const std::string seg = line + " TYPSEG(" + std::to_string(k + 1) + ")";
      // Must follow the same formula as addLine, with i as the line number and k counted from 0.
      const double base = 10.0 * i + static_cast<double>(k);
      want.set(seg + " HEADSEG", "LTPLAT", kinds[i - 1][k]);
      want.set(seg + " HEADSEG", "LCASEG", static_cast<int>(30 + k)).set(seg + " HEADSEG", "LPTGAP", static_cast<int>(40 + k));
      want.set(seg + " LGPRDE(1)", "LXYLAT", R(base)).set(seg + " LGPRDE(2)", "LXYLAT", R(base + 0.25));
      if (kinds[i - 1][k] == 2)
        want.set(seg + " CERCLE(1)", "LXYLAC", R(base + 0.5)).set(seg + " CERCLE(2)", "LXYLAC", R(base + 0.75));
    }
  }
  want.set("GRPHSYMB HEADSYMB", "LNBRSY", 2).set("GRPHSYMB HEADSYMB", "LYMBIN", 5);
  want.set("GRPHSYMB ORSYM(1) HEADRSYM", "LORSYM", R(0.125)).set("GRPHSYMB ORSYM(1) HEADRSYM", "LFASYM", 13);
  want.set("GRPHSYMB ORSYM(1) HEADRSYM", "LPOPOS", 12);
  want.set("GRPHSYMB ORSYM(2) HEADRSYM", "LORSYM", R(0.375)).set("GRPHSYMB ORSYM(2) HEADRSYM", "LFASYM", 15);
  want.set("GRPHSYMB ORSYM(2) HEADRSYM", "LPOPOS", 14);

  Bytes expected = want.bytes();
  const std::size_t length = expected.size();
  // 40 + 16 centre + 32 leader + 16 + (16 + 40) + (16 + 24 + 40) + 4 + 16
  EXPECT_EQ(length, 260u);
  expected.resize((length + 7) / 8 * 8, 0);
  const Bytes image = stored();
  EXPECT_EQ(image, expected);

  // The opening's map finds every part where it was written.
  ASSERT_EQ(tcbof1(&element, &status), 0) << message();
  const kor::ctx::BlockOffsetMap& map = kor::ctx::blockOffsetMap();
  const std::int64_t base = 8 * fx::itemBase(element, 163);
  EXPECT_EQ(map.grph.byte, base);
  EXPECT_EQ(map.grphProjection.byte, base + 88);
  ASSERT_EQ(map.attachmentCount, 2);
  EXPECT_EQ(map.attachmentRecord[0], base + 104);
  EXPECT_EQ(map.attachmentRecord[1], base + 160);
  // There are no intersection records, so their place coincides with the symbols; this field
  // counts in two-byte units, hence the division by 2.
  EXPECT_EQ(map.grphIntersections.half, (base + 240) / 2);
  EXPECT_EQ(map.grphSymbols.byte, base + 240);
  EXPECT_EQ(kor::get<std::int16_t>(image.data(), 240), 2);
  EXPECT_EQ(image[242], 5);
}

TEST_F(GraphicBlockImage, LargeImageGoesThroughAWorkAreaGivenBack) {
  Records r;
  // Each line takes 16 + 24 + 40 = 80 bytes, which brings the block to 572 bytes, 576 when stored,
  // and makes the call ask altes for one area.
  for (int i = 0; i < 6; ++i) r.addLine(1.0, 2.0, 1, 1, {1, 2});
  for (int i = 0; i < 4; ++i) r.addSymbol(0.5, 1, 2);
  std::int32_t status = 0;
  ASSERT_EQ(write(element, r, 1, &status), 0);
  EXPECT_EQ(fx::callCount("altes"), 1);
  EXPECT_EQ(fx::liveWorkAreas(), 0u);
  // 40 + 16 + 6 x (16 + 24 + 40) + 4 + 32
  const std::size_t length = 572;
  EXPECT_EQ(stored().size(), (length + 7) / 8 * 8);
  fx::Block walked("GRPHBLOC", std::span<const std::uint8_t>(stored().data(), length));
  EXPECT_EQ(walked.bytes().size(), length);

  Records small;
  ASSERT_EQ(write(element, small, 1, &status), 0);
  EXPECT_EQ(fx::callCount("altes"), 1);  // the program-wide buffer suffices
}

TEST_F(GraphicBlockImage, OtherModesWriteNothing) {
  Records r;
  for (std::int32_t mode : {0, 2, 4}) {
    // Starts at 5 to show that status is cleared even when the mode asks for no writing.
    std::int32_t status = 5;
    EXPECT_EQ(write(element, r, mode, &status), 0);
    EXPECT_EQ(status, 0);
  }
  EXPECT_EQ(fx::callCount("moddes"), 0);
  EXPECT_EQ(stored(), Bytes(200, 0xEE));
}

TEST_F(GraphicBlockImage, RefusalsLeaveTheBlockAsItWas) {
  struct Case {
    const char* title;
    // The lambdas below capture nothing, so they convert to plain function pointers and the table
    // needs no other storage for them.
    void (*change)(Records&);
    const char* refused;  // host operation refused, or null
    const char* message;
  };
  // The bad segment kind also comes second in a line, behind a good one, so checking the first
  // alone would not do. For the counts -1 and 256 lines holds just the 56-byte line record, so the
  // refusal must come before any element is read.
  const Case cases[] = {
      {"intersections without records", [](Records& r) { r.v = 1; }, nullptr,
       "NOMBRE D INTERSECTIONS INCORRECT"},
      {"segment kind 0", [](Records& r) { r.addLine(1, 2, 0, 0, {1, 0}); }, nullptr,
       "NOMBRE D ELEMENTS DU BLOC GRAPHIQUE INCORRECT"},
      {"segment kind 3", [](Records& r) { r.addLine(1, 2, 0, 0, {3}); }, nullptr,
       "NOMBRE D ELEMENTS DU BLOC GRAPHIQUE INCORRECT"},
      {"negative segment count", [](Records& r) { r.counts.push_back(-1); r.lines.resize(56, 0); }, nullptr,
       "NOMBRE D ELEMENTS DU BLOC GRAPHIQUE INCORRECT"},
      {"segment count beyond a byte", [](Records& r) { r.counts.push_back(256); r.lines.resize(56, 0); }, nullptr,
       "NOMBRE D ELEMENTS DU BLOC GRAPHIQUE INCORRECT"},
      {"negative symbol count", [](Records& r) { r.ns = -1; }, nullptr,
       "NOMBRE D ELEMENTS DU BLOC GRAPHIQUE INCORRECT"},
      {"block kind 3", [](Records& r) { r.kind = 3; }, nullptr, "NOMBRE D ELEMENTS DU BLOC GRAPHIQUE INCORRECT"},
      {"rewrite refused", [](Records&) {}, "moddes", "PROBLEME MODELE"},
      {"work area refused",
       [](Records& r) {
         // Eight lines of 56 bytes make 40 + 16 + 448 + 4 = 508 bytes, enough for the call to need
         // a work area and so reach the refused altes.
         for (int i = 0; i < 8; ++i) r.addLine(1, 2, 0, 0, {2});
       },
       "altes", "PROBLEME D ALLOCATION"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    Records r;
    c.change(r);
    if (c.refused) fx::refuse(c.refused);
    std::int32_t status = 4;
    EXPECT_EQ(write(element, r, 1, &status), 1);
    // A refusal shows in the result and the message only; status is still set to 0.
    EXPECT_EQ(status, 0);
    EXPECT_EQ(message(), c.message);
    EXPECT_EQ(stored(), Bytes(200, 0xEE));
    EXPECT_EQ(fx::liveWorkAreas(), 0u);
  }
  // An element without the block: the rewrite is refused.
  const std::int32_t bare = fx::createElement(37, 1);
  Records r;
  std::int32_t status = 0;
  EXPECT_EQ(write(bare, r, 1, &status), 1);
  EXPECT_EQ(message(), "PROBLEME MODELE");
  EXPECT_FALSE(fx::hasItem(bare, 163));
}

TEST(CurveItems, AddsTheLimitationThenTheDescription) {
  const std::int32_t element = fx::createElement(37, 1);
  const std::uint64_t description[9] = {0x006F0001, 1, 0, 0, 0, 0x3FF0000000000000, 0, 0, 0};
  const std::uint64_t limits[3] = {0x00010001, 0, 0x3FF0000000000000};
  // The length counts the eight-byte words of the description, 9 x 8 = 72 bytes. No length is
  // passed for the limits, whose stored item must be 24 bytes.
  const std::int32_t length = 9;
  std::int32_t status = 3;
  ASSERT_EQ(tcbcrv(&element, &length, description, limits, &status), 0);
  EXPECT_EQ(status, 0);
  // Item 3 holds the limits and item 2 the description; this order shows that the limits were
  // added first.
  EXPECT_EQ(fx::itemCodes(element), (std::vector<std::int32_t>{3, 2}));
  const auto item2 = fx::item(element, 2), item3 = fx::item(element, 3);
  ASSERT_EQ(item2.size(), sizeof description);
  ASSERT_EQ(item3.size(), sizeof limits);
  EXPECT_EQ(std::memcmp(item2.data(), description, sizeof description), 0);
  EXPECT_EQ(std::memcmp(item3.data(), limits, sizeof limits), 0);
  EXPECT_EQ(fx::itemFlag(element, 3), 255);
  EXPECT_EQ(fx::itemFlag(element, 2), 255);

  // Both items are there now: the limitation is refused first.
  EXPECT_EQ(tcbcrv(&element, &length, description, limits, &status), 1);
  EXPECT_EQ(message(), "ERREUR AJODES POUR DESCRIPTION LIMITATION");

  // The description refused: the limitation stays.
  const std::int32_t other = fx::createElement(37, 1);
  // Refuses the second ajodes call, so the limits go in and the description fails. The item
  // already added is not taken back, which leaves code 3 alone on the element.
  fx::refuse("ajodes", 2);
  EXPECT_EQ(tcbcrv(&other, &length, description, limits, &status), 1);
  EXPECT_EQ(message(), "ERREUR AJODES POUR DESCRIPTION MATHEMATIQUE");
  EXPECT_EQ(fx::itemCodes(other), (std::vector<std::int32_t>{3}));
}

}  // namespace
