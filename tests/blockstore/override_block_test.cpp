// Cases leave the trailing members of their aggregates to their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#if defined(__GNUC__) && !defined(__clang__)
// At -O3 GCC takes the vectors of the cases' switch lists, copied from their
// initialiser lists, for uninitialised.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <gtest/gtest.h>

#include <functional>

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "blockstore/blockstore.h"
#include "blockstore/override_field_order.h"
#include "common/bytes.h"
#include "context/context.h"
#include "host/fixture.h"
#include "host/syrcom.h"
#include "blockstore/dictionaries.h"
#include "blockstore/override_block.h"
#include "context/parameter_set.h"
#include "formats/dictionary_rows.h"

namespace {

using kor::ctx::AnnotationParameterSet;
using kor::ctx::parameterSet;
using Field = std::pair<const char*, int>;

constexpr int kValues = 32, kValuesEnd = 4704, kFlags = 4704, kFlagsEnd = 5473;

int width(const char* name) {
  const kor::DictionaryRows rows = kor::sDictionaryFind(name);
  return kor::vtype::width(kor::sDictionaryType[rows.first - 1]);
}

void setFlag(unsigned char* body, const char* name, int occ, bool on) {
  const int f = kor::ovr::flagOffset(name, occ);
  ASSERT_GE(f, kFlags) << name << " " << occ;
  body[f] = on ? 255 : 0;
}

void setInt16(unsigned char* body, const char* name, int occ, std::int16_t v) {
  kor::put<std::int16_t>(body, kor::ovr::valueOffset(name, occ), v);
}

// Value bytes from a seed; two seeds give different bytes everywhere.
void fillValues(unsigned char* body, unsigned seed) {
  unsigned x = 2463534242u ^ seed;
  for (int i = kValues; i < kValuesEnd; ++i) {
    x ^= x << 13; x ^= x >> 17; x ^= x << 5;
    body[i] = static_cast<unsigned char>(x);
  }
}

struct Setup {
  std::int32_t t = 1, ltyslm = 0, lmorlm = 0, lmofun = 0, lmofun2 = 0;
  std::vector<kor::ctx::Switch> on;
};

void applySetup(const Setup& s) {
  AnnotationParameterSet& set = parameterSet();
  set.typeCode = s.t;
  set.ltyslm = s.ltyslm;
  set.lmorlm = s.lmorlm;
  set.lmofun = s.lmofun;
  set.lmofun2 = s.lmofun2;
  std::memset(set.switches, 0, sizeof set.switches);
  for (kor::ctx::Switch sw : s.on) set.switches[sw] = 255;
}

kor::ctx::Switch textBit(int k) { return static_cast<kor::ctx::Switch>(kor::ctx::kTextBit1 + k - 1); }

std::int32_t newAnnotation() {
  const std::int32_t e = host::fixture::createElement(37, 1);
  const std::uint64_t empty[3] = {0, 0, 0};
  host::fixture::putItemWords(e, 161, empty);
  return e;
}

std::vector<std::byte> overbloc(std::int32_t e) { return host::fixture::item(e, 161); }
std::int16_t headCount(const std::vector<std::byte>& img, int s) { return kor::get<std::int16_t>(img.data(), 2 * s); }

TEST(OverrideFieldOrder, EveryFieldIsAParameterOfItsSection) {
  for (const kor::ovr::Op& op : kor::ovr::kFieldOrder) {
    if (op.kind != kor::ovr::OpKind::kField) continue;
    const kor::DictionaryRows rows = kor::sDictionaryFind(op.name);
    ASSERT_TRUE(rows) << op.name;
    if (op.occ > 0) {
      EXPECT_LE(op.occ, rows.count) << op.name;
    }
  }
  EXPECT_TRUE(kor::ovr::fieldOrderResolved());
}

TEST(OverridePacking, NothingFlaggedGivesTheThreeWordImage) {
  host::fixture::reset();
  const std::int32_t e = newAnnotation();
  applySetup({.t = 2, .ltyslm = 2, .on = {kor::ctx::kLextex, kor::ctx::kLeader, kor::ctx::kLmocul}});
  fillValues(parameterSet().body, 1);
  std::int32_t status = -1;
  ASSERT_EQ(tctcom(&e, &status), 0);
  EXPECT_EQ(status, 0);
  const auto img = overbloc(e);
  ASSERT_EQ(img.size(), 24u);
  for (int s = 0; s < 7; ++s) EXPECT_EQ(headCount(img, s), 0);
  EXPECT_EQ(kor::get<std::int16_t>(img.data(), 14), 1);
  EXPECT_EQ(host::fixture::itemFlag(e, 161), 255);

  unsigned char before[6256];
  std::memcpy(before, parameterSet().body, sizeof before);
  ASSERT_EQ(tctdcp(&e, &status), 0);
  EXPECT_EQ(std::memcmp(before, parameterSet().body, sizeof before), 0);
}

TEST(OverridePacking, LengthRuleAndSingleValues) {
  host::fixture::reset();
  const std::int32_t e = newAnnotation();
  applySetup({.t = 1});
  unsigned char* body = parameterSet().body;
  fillValues(body, 3);
  std::int32_t status = 0;

  setFlag(body, "SUTUMO", 1, true);  // one 64-bit real
  ASSERT_EQ(tctcom(&e, &status), 0);
  auto img = overbloc(e);
  ASSERT_EQ(img.size(), 32u);
  EXPECT_EQ(headCount(img, 0), 1);
  EXPECT_EQ(std::memcmp(img.data() + 16, body + kor::ovr::valueOffset("SUTUMO", 1), 8), 0);

  setFlag(body, "SUTUMO", 1, false);
  setFlag(body, "SMINIC", 1, true);  // two 32-bit reals: B = 8, L = 4
  setFlag(body, "SPELRB", 1, true);
  ASSERT_EQ(tctcom(&e, &status), 0);
  img = overbloc(e);
  EXPECT_EQ(img.size(), 32u);
  EXPECT_EQ(headCount(img, 2), 2);

  setFlag(body, "SMINIC", 1, false);
  setFlag(body, "SPELRB", 1, false);
  setFlag(body, "SECHVU", 1, true);  // one byte: B = 1, L = 3
  ASSERT_EQ(tctcom(&e, &status), 0);
  img = overbloc(e);
  EXPECT_EQ(img.size(), 24u);
  EXPECT_EQ(headCount(img, 5), 1);
  EXPECT_EQ(std::to_integer<unsigned char>(img[16]), body[kor::ovr::valueOffset("SECHVU", 1)]);
}

// The fields of a walk are kept between packings; each input they follow
// from, changed between two packings, gives the image a walk worked out
// afresh gives, and a different image than before the change.
TEST(OverridePacking, EveryChangedInputIsSeenByTheNextPacking) {
  host::fixture::reset();
  const std::int32_t e = newAnnotation();
  AnnotationParameterSet& set = parameterSet();
  unsigned char* body = set.body;
  fillValues(body, 5);
  std::memset(body + kFlags, 255, kFlagsEnd - kFlags);
  applySetup({.t = 1, .on = {kor::ctx::kLineSwitch}});
  const char* indexes[] = {"SCHOC2", "SCHOD2", "SCHOA2", "SNMSC2"};
  for (const char* index : indexes)
    for (int occ = 1; occ <= 2; ++occ) setInt16(body, index, occ, 2);
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"a flag cleared", [&] { setFlag(body, "SUTUMO", 1, false); }},
      {"a switch set", [&] { set.switches[kor::ctx::kFrameSwitch] = 255; }},
      {"a switch cleared", [&] { set.switches[kor::ctx::kLineSwitch] = 0; }},
      {"another type", [&] { set.typeCode = 2; }},
      {"another LTYSLM", [&] { set.ltyslm = 2; }},
      {"an index parameter's value", [&] {
         for (const char* index : indexes)
           for (int occ = 1; occ <= 2; ++occ) setInt16(body, index, occ, 5);
       }},
      {"the standard record replaced", [&] {
         fillValues(body, 9);
         for (int i = kFlags; i < kFlagsEnd; i += 3) body[i] = 0;
       }},
  };
  std::int32_t status = 0;
  ASSERT_EQ(tctcom(&e, &status), 0);
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    const auto before = overbloc(e);
    c.apply();
    ASSERT_EQ(tctcom(&e, &status), 0);
    const auto kept = overbloc(e);
    kor::ovr::forgetKeptWalk();
    ASSERT_EQ(tctcom(&e, &status), 0);
    EXPECT_EQ(overbloc(e), kept);
    EXPECT_NE(kept, before);
    // Unpacking under the same inputs gives back every packed value.
    unsigned char packed[6256];
    std::memcpy(packed, body, sizeof packed);
    ASSERT_EQ(tctdcp(&e, &status), 0);
    EXPECT_EQ(std::memcmp(packed, body, sizeof packed), 0);
  }
}

struct RoundTripCase {
  const char* label;
  Setup setup;
  std::vector<Field> present;  // fields the element must carry
  std::vector<Field> absent;   // flagged fields that must keep the standard's value
  std::vector<Field> cleared;  // flags to clear (all others are set)
  std::vector<std::pair<Field, std::int16_t>> element;   // element's index values
  std::vector<std::pair<Field, std::int16_t>> standard;  // standard's index values
};

void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.label; }

class OverrideRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

bool fieldEquals(const unsigned char* a, const unsigned char* b, const Field& f) {
  const int off = kor::ovr::valueOffset(f.first, f.second);
  return std::memcmp(a + off, b + off, static_cast<std::size_t>(width(f.first))) == 0;
}

TEST_P(OverrideRoundTrip, UnpackGivesTheStandardWithTheElementsValuesOver) {
  const RoundTripCase& c = GetParam();
  host::fixture::reset();
  const std::int32_t e = newAnnotation();
  applySetup(c.setup);
  AnnotationParameterSet& set = parameterSet();

  // The element's record: its own values, the standard's flags.
  static unsigned char element[6256], standard[6256];
  fillValues(element, 11);
  std::memset(element + kFlags, 255, kFlagsEnd - kFlags);
  for (const Field& f : c.cleared) setFlag(element, f.first, f.second, false);
  for (const auto& [f, v] : c.element) setInt16(element, f.first, f.second, v);
  std::memcpy(standard, element, sizeof standard);
  for (int i = kValues; i < kValuesEnd; ++i) standard[i] = static_cast<unsigned char>(element[i] ^ 0xA5);
  for (const auto& [f, v] : c.standard) setInt16(standard, f.first, f.second, v);

  std::memcpy(set.body, element, sizeof element);
  std::int32_t status = 0;
  ASSERT_EQ(tctcom(&e, &status), 0);
  const auto image = overbloc(e);

  std::memcpy(set.body, standard, sizeof standard);
  ASSERT_EQ(tctdcp(&e, &status), 0) << status;
  const unsigned char* got = set.body;
  for (const Field& f : c.present)
    EXPECT_TRUE(fieldEquals(got, element, f)) << f.first << "(" << f.second << ") should be the element's";
  for (const Field& f : c.absent)
    EXPECT_TRUE(fieldEquals(got, standard, f)) << f.first << "(" << f.second << ") should be the standard's";
  // Every byte is the element's or the standard's; the flags are the standard's.
  int fromElement = 0;
  for (int i = kValues; i < kValuesEnd; ++i) {
    ASSERT_TRUE(got[i] == element[i] || got[i] == standard[i]) << i;
    fromElement += got[i] == element[i];
  }
  EXPECT_EQ(std::memcmp(got + kFlags, standard + kFlags, kFlagsEnd - kFlags), 0);
  EXPECT_EQ(std::memcmp(got, standard, kValues), 0);
  // No more bytes are taken than the image carries (a field that the order
  // stores twice, as a symbol run selected twice, takes its last value).
  int carried = 0;
  for (int s = 0; s < 7; ++s) carried += headCount(image, s) * static_cast<int>(kor::ovr::kSectionWidthOf(s));
  EXPECT_LE(fromElement, carried);
  EXPECT_GT(fromElement, 0);

  // Packing the unpacked record again gives the same image.
  ASSERT_EQ(tctcom(&e, &status), 0);
  EXPECT_EQ(overbloc(e), image);
}

using S = kor::ctx::Switch;
// Built on first use rather than as a static array: GCC's optimiser
// mistakes the vectors of a static aggregate array for uninitialised.
const std::vector<RoundTripCase>& roundTrips() {
  static const std::vector<RoundTripCase> cases = {
    {"type7", {.t = 7}, {{"SUTUMO", 1}, {"SMERGZ", 1}, {"SVALDO", 1}, {"SYMSLO", 1}, {"SORLIN", 1}},
     {{"SECHE5", 7}, {"STEXEP", 1}, {"SORCIR", 1}, {"SCORXT", 1}, {"SDILCK", 1}}},
    {"type1 text bits 1 and 6", {.t = 1, .on = {S::kLextex, textBit(1), textBit(6)}},
     {{"STEXEP", 1}, {"STEXCO", 1}, {"STEXTE", 1}, {"SDECRX", 1}, {"SRDCAS", 1}, {"SPACAS", 6}, {"SECPRF", 1}},
     {{"SDECRX", 6}, {"SDECRY", 6}, {"SRDCAS", 6}, {"SDECRX", 2}, {"SMERGZ", 1}}},
    {"type8 keeps step 14 out", {.t = 8, .on = {S::kLextex, textBit(1)}},
     {{"SECHSY", 1}, {"SECECO", 2}}, {{"STEXEP", 1}, {"SDECRX", 1}}},
    {"type1 without text bits", {.t = 1, .on = {S::kLextex}}, {{"SECPRF", 1}}, {{"STEXEP", 1}}},
    {"type9 without text bits", {.t = 9, .on = {S::kLextex}},
     {{"STEXEP", 1}, {"STEXCO", 1}, {"STEXTE", 1}, {"SCORXT", 1}, {"SECRIT", 1}}, {{"SDECRX", 1}, {"SORCIR", 1}}},
    {"type2 arc, SECHE4 under the first flag", {.t = 2, .ltyslm = 3, .on = {S::kLmocul}},
     {{"SECHE4", 2}, {"SORCIR", 1}, {"SLNARC", 1}, {"SSYLO3", 2}}, {{"SORLIN", 1}, {"SSYLO3", 1}}, {{"SECHE4", 2}},
     {{{"SCHOD2", 1}, 2}}},
    {"SECHE4 without the first flag", {.t = 2, .ltyslm = 3, .on = {S::kLmocul}},
     {{"STYPS4", 2}}, {{"SECHE4", 2}}, {{"SECHE4", 1}}},
    {"type2 straight", {.t = 2, .ltyslm = 1}, {{"SORLIN", 1}}, {{"SORCIR", 1}, {"SLNARC", 1}}},
    {"index parameter 3", {.t = 4, .ltyslm = 2, .lmorlm = 2},
     {{"SCHOC2", 1}, {"SSYLO5", 3}, {"SSYAN5", 3}, {"SSYEP5", 3}, {"SSYCO5", 3}, {"SSYTE5", 3}},
     {{"SSYLO5", 1}, {"SSYLO5", 7}}, {}, {{{"SCHOC2", 1}, 3}}, {{{"SCHOC2", 1}, 7}}},
    {"index parameter 0", {.t = 4, .ltyslm = 5, .lmorlm = 2}, {{"SSYLO5", 1}, {"SSYTE5", 1}},
     {{"SSYLO5", 2}}, {}, {{{"SCHOC2", 1}, 0}}, {{{"SCHOC2", 1}, 9}}},
    {"index parameter 13", {.t = 4, .ltyslm = 2, .lmorlm = 2}, {{"SSYLO5", 13}}, {{"SSYLO5", 1}}, {},
     {{{"SCHOC2", 1}, 13}}, {{{"SCHOC2", 1}, 13}}},
    {"index parameter beyond 13", {.t = 4, .ltyslm = 2, .lmorlm = 2}, {{"SSYLO5", 13}, {"SSYTE5", 13}},
     {{"SSYLO5", 1}}, {}, {{{"SCHOC2", 1}, 400}}, {{{"SCHOC2", 1}, 400}}},
    {"index parameter negative", {.t = 4, .ltyslm = 2, .lmorlm = 2}, {{"SSYLO5", 1}}, {{"SSYLO5", 2}}, {},
     {{{"SCHOC2", 1}, -30000}}, {{{"SCHOC2", 1}, -30000}}},
    {"no type-4 symbol without LMORLM 2", {.t = 4, .ltyslm = 2, .lmorlm = 1}, {{"SDPCEN", 2}},
     {{"SCHOC2", 1}, {"SSYLO5", 1}}},
    {"widest image", {.t = 2, .ltyslm = 2, .lmofun = 2,
                      .on = {S::kLextex, S::kLexsys, S::kLexgra, S::kLdemic, S::kLeader, S::kLmosph, S::kLmodua,
                             S::kLfalco, S::kLmocul, S::kFrameSwitch, S::kLineSwitch, textBit(1), textBit(2),
                             textBit(3), textBit(4), textBit(5), textBit(6), textBit(7), textBit(8), textBit(9),
                             textBit(10), textBit(11)}},
     {{"SLIPRF", 2}, {"SECHE5", 2}, {"SCHOE1", 2}, {"SLBRIS", 1}, {"SDILCK", 1}, {"SECPRF", 13}},
     {{"SDECRX", 12}, {"SECPRF", 12}}},
    {"LVMECA keeps the symbol names out", {.t = 3, .on = {S::kLeader, S::kLvmeca}},
     {{"SECHE5", 3}, {"STYPS5", 3}}, {{"SNAMP5", 3}, {"SCHOE1", 3}, {"SNAMP1", 3}}},
    {"tables of types 11 and 15", {.t = 15}, {{"SECSM1", 1}, {"SECSM2", 1}, {"SNMSA1", 1}, {"SLDAEP", 1}},
     {{"SECSM3", 1}, {"SMERGZ", 1}}},
    {"type 11", {.t = 11}, {{"SECSM3", 1}, {"SECSM4", 1}, {"SNMSD1", 1}}, {{"SECSM5", 1}, {"SECSM2", 1}}},
  };
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, OverrideRoundTrip, ::testing::ValuesIn(roundTrips()),
                         [](const auto& info) {
                           std::string n;
                           for (const char* p = info.param.label; *p; ++p)
                             n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return n;
                         });

TEST(OverridePacking, WidestImageFarExceedsFiftyWords) {
  host::fixture::reset();
  const std::int32_t e = newAnnotation();
  applySetup(roundTrips()[14].setup);
  fillValues(parameterSet().body, 5);
  std::memset(parameterSet().body + kFlags, 255, kFlagsEnd - kFlags);
  std::int32_t status = 0;
  ASSERT_EQ(tctcom(&e, &status), 0);
  EXPECT_GT(overbloc(e).size(), 400u);
  EXPECT_GT(headCount(overbloc(e), 2), 100);  // 32-bit reals
}

// The system block keeps its OVERBLOC in `data` at entity-key word 2 - 1.
TEST(OverridePacking, SystemBlockGoesThroughDataWithoutTheHost) {
  host::fixture::reset();
  AnnotationParameterSet& set = parameterSet();
  applySetup({.t = 7});
  fillValues(set.body, 21);
  std::memset(set.body + kFlags, 255, kFlagsEnd - kFlags);
  set.entityKey[1] = 500001;
  const std::int32_t key = -99;
  std::int32_t status = 0;
  ASSERT_EQ(tctcom(&key, &status), 0);
  EXPECT_EQ(host::fixture::callCount("moddes") + host::fixture::callCount("moddat"), 0);
  const unsigned char* image = syrcom::dataBytes() + 500000 * 8;
  EXPECT_EQ(kor::get<std::int16_t>(image, 14), 1);
  EXPECT_EQ(std::memcmp(image + 16, set.body + kor::ovr::valueOffset("SUTUMO", 1), 8), 0);
  static unsigned char element[6256];
  std::memcpy(element, set.body, sizeof element);
  for (int i = kValues; i < kValuesEnd; ++i) set.body[i] ^= 0x3C;
  ASSERT_EQ(tctdcp(&key, &status), 0);
  EXPECT_TRUE(fieldEquals(set.body, element, {"SMERGZ", 1}));
  EXPECT_FALSE(fieldEquals(set.body, element, {"STEXEP", 1}));
}

TEST(OverridePacking, BatchModeRewritesThroughModdat) {
  host::fixture::reset();
  host::fixture::setBatch(true);
  const std::int32_t e = newAnnotation();
  std::int32_t status = 0;
  ASSERT_EQ(tctcom(&e, &status), 0);
  EXPECT_EQ(host::fixture::callCount("moddat"), 1);
  EXPECT_EQ(host::fixture::callCount("moddes"), 0);
  host::fixture::refuse("moddat");
  EXPECT_EQ(tctcom(&e, &status), 1);
}

class OverrideUnpackRefusal : public ::testing::Test {
 protected:
  void SetUp() override {
    host::fixture::reset();
    e = newAnnotation();
    applySetup({.t = 7});
    fillValues(parameterSet().body, 31);
    std::memset(parameterSet().body + kFlags, 0, kFlagsEnd - kFlags);
    for (const char* n : {"SUTUMO", "SMERGZ", "SVALDO", "SECHVU"}) setFlag(parameterSet().body, n, 1, true);
    std::int32_t status = 0;
    ASSERT_EQ(tctcom(&e, &status), 0);
    image = overbloc(e);
    for (int i = kValues; i < kValuesEnd; ++i) parameterSet().body[i] ^= 0x77;
    std::memcpy(before, parameterSet().body, sizeof before);
  }
  void expectRefused(std::int32_t wantStatus) {
    std::int32_t status = 0;
    EXPECT_EQ(tctdcp(&e, &status), 1);
    EXPECT_EQ(status, wantStatus);
    EXPECT_EQ(std::memcmp(before, parameterSet().body, sizeof before), 0);
  }
  std::int32_t e = 0;
  std::vector<std::byte> image;
  unsigned char before[6256];
};

TEST_F(OverrideUnpackRefusal, ElementWithoutOverbloc) {
  host::fixture::removeItem(e, 161);
  expectRefused(7);
}

TEST_F(OverrideUnpackRefusal, CountsBeyondTheItem) {
  // The head promises more 64-bit reals than the item holds.
  auto bad = image;
  kor::put<std::int16_t>(bad.data(), 0, 9);
  host::fixture::putItem(e, 161, bad.data(), bad.size());
  expectRefused(8);
}

TEST_F(OverrideUnpackRefusal, ItemCutShort) {
  auto cut = image;
  cut.resize(cut.size() - 8);
  host::fixture::putItem(e, 161, cut.data(), cut.size());
  expectRefused(8);
}

TEST_F(OverrideUnpackRefusal, NegativeCount) {
  auto bad = image;
  kor::put<std::int16_t>(bad.data(), 10, -1);
  host::fixture::putItem(e, 161, bad.data(), bad.size());
  expectRefused(8);
}

TEST_F(OverrideUnpackRefusal, FlagsChangedSincePacking) {
  // The standard now flags one more parameter: the image is of another layout.
  setFlag(parameterSet().body, "SECHPO", 1, true);
  std::memcpy(before, parameterSet().body, sizeof before);
  expectRefused(8);
}

TEST_F(OverrideUnpackRefusal, SwitchesChangedSincePacking) {
  parameterSet().typeCode = 1;  // the header no longer matches the image
  expectRefused(8);
}

TEST_F(OverrideUnpackRefusal, ShortItemHoldsNoImageYet) {
  const std::uint64_t two[2] = {0x0009000900090009ull, 0};
  host::fixture::putItemWords(e, 161, two);
  std::int32_t status = 0;
  EXPECT_EQ(tctdcp(&e, &status), 0);
  EXPECT_EQ(std::memcmp(before, parameterSet().body, sizeof before), 0);
}

}  // namespace
