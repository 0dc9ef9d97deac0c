// The current-state record: its layout agrees with the U dictionary, and the
// initial record holds the values a new current-state element starts with,
// byte for byte where it matters (32-bit reals, texts, uncovered bytes).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "paramaccess/current_state_layout_table.h"
#include "paramaccess/paramaccess.h"
#include "blockstore/dictionaries.h"
#include "context/parameter_set.h"
#include "paramaccess/current_state_access.h"
#include "paramaccess/standard_making_current.h"
#include "formats/block_model.h"
#include "formats/dictionary_rows.h"

namespace {

// Scans the layout in order and compares by content through the string_view, so the first row with
// that name wins. The result points into the table itself; it is null when no row has the name,
// and a caller must check for that before using it.
const kor::CurrentStateField* layoutRow(std::string_view name) {
  for (const auto& f : kor::kCurrentStateLayout)
    if (name == f.name) return &f;
  return nullptr;
}

TEST(CurrentStateLayout, AgreesWithTheUDictionaryRowByRow) {
  int rows = 0;
  for (const auto& f : kor::kCurrentStateLayout) {
    SCOPED_TRACE(f.name);
    const kor::DictionaryRows found = kor::uDictionaryFind(f.name);
    ASSERT_EQ(found.count, f.count);
    for (int k = 0; k < f.count; ++k) {
      // The dictionary search answers a row number counted from 1, while the arrays are indexed
      // from 0. With first = 1 and k = 0 this gives index 0; without the - 1 each comparison would
      // read the following row.
      const int r = found.first + k - 1;
      EXPECT_EQ(kor::uDictionaryType[r], f.type);
      EXPECT_EQ(kor::uDictionaryOffset[r], f.offset + k * f.step) << "occurrence " << k + 1;
    }
    rows += f.count;
  }
  // The loop starts from the layout, so by itself it cannot notice a dictionary row that the
  // layout lacks. The summed occurrences must therefore reach the dictionary's full row count.
  EXPECT_EQ(rows, kor::kUDictionaryRows);
}

TEST(CurrentStateLayout, EveryOccurrenceLiesInsideTheRecord) {
  for (const auto& f : kor::kCurrentStateLayout) {
    SCOPED_TRACE(f.name);
    // One past the final byte of the last occurrence, hence the comparison with <=. For example,
    // 14 occurrences of 8 bytes, 8 apart from offset 1360, end at 1360 + 13 * 8 + 8 = 1472.
    const int last = f.offset + (f.count - 1) * f.step + kor::vtype::width(f.type);
    EXPECT_LE(last, kor::kCurrentStateRecordBytes);
    EXPECT_GT(kor::vtype::width(f.type), 0);
  }
}

const unsigned char* initial() { return kor::initialCurrentStateRecord(); }

// Takes exactly width bytes, blanks and zero bytes included, so a text padded with zeros would not
// compare equal to one padded with blanks. The range is not checked: offset + width has to stay
// inside the record.
std::string textAt(int offset, int width) {
  return std::string(reinterpret_cast<const char*>(initial()) + offset, width);
}

// 1065353216 is 0x3F800000, the 32-bit pattern of 1.0f, so the first check reads a real's bytes as
// an integer. The checks use exact equality because what matters is the stored value, not one
// close to it.
TEST(InitialCurrentStateRecord, RealsAreStoredAtTheirWidth) {
  // 4-byte reals keep the nearest 32-bit value; UFUT03 reads UVUWID's bytes.
  EXPECT_EQ(kor::get<std::int32_t>(initial(), 2348), 1065353216);
  EXPECT_EQ(kor::get<float>(initial(), 1672), 1.4f);   // UPACLN
  EXPECT_EQ(kor::get<float>(initial(), 1676), 3.5f);   // UHAULI
  EXPECT_EQ(kor::get<float>(initial(), 2352), 0.25f);  // UVUWSL
  // These 8-byte slots hold an angle that was first rounded to 32 bits and then widened. The
  // expected value takes the same path; comparing with the plain double M_PI / 18 would fail, as
  // the EXPECT_NE below confirms.
  const double tenDegrees = static_cast<double>(static_cast<float>(M_PI / 18));
  const double halfDegree = static_cast<double>(static_cast<float>(M_PI / 360));
  EXPECT_EQ(kor::get<double>(initial(), 56), tenDegrees);  // UVALTY
  EXPECT_EQ(kor::get<double>(initial(), 96), tenDegrees);
  EXPECT_NE(kor::get<double>(initial(), 56), M_PI / 18);
  const double utolnu[] = {-0.1, 0.1, -halfDegree, halfDegree};
  // The four reals are 16 bytes apart, at 128, 144, 160 and 176. The 0.1 values are full doubles;
  // only the half-degree values went through 32 bits.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(kor::get<double>(initial(), 128 + 16 * k), utolnu[k]);
  const double ujtoln[] = {-0.1, 0.1, -0.1, 0.1, -halfDegree, halfDegree, -0.1,
                           0.1,  -0.1, 0.1, -0.1, 0.1,         -0.1,       0.1};
  for (int k = 0; k < 14; ++k) EXPECT_EQ(kor::get<double>(initial(), 1472 + 8 * k), ujtoln[k]);
  EXPECT_EQ(kor::get<double>(initial(), 2368), 0.2);  // UVUWVP / UFUT06
  EXPECT_EQ(kor::get<double>(initial(), 2360), 0.0);  // UVUWVL / UFUT05
  // Each real follows a 16-byte text of the same 32-byte group: 1776 is 1760 + 16, where the texts
  // checked in the next test begin.
  for (int k = 0; k < 12; ++k) EXPECT_EQ(kor::get<double>(initial(), 1776 + 32 * k), 1.0);
}

TEST(InitialCurrentStateRecord, TextsAreBlankPadded) {
  EXPECT_EQ(textAt(0, 16), "ISO             ");
  EXPECT_EQ(textAt(1632, 16), "ALL             ");
  EXPECT_EQ(textAt(384, 4), "$$$$");
  EXPECT_EQ(textAt(16, 4), "   1");
  EXPECT_EQ(textAt(20, 4), "   *");
  EXPECT_EQ(textAt(48, 8), "FAKE DIM");
  EXPECT_EQ(textAt(88, 8), "FAKE DIM");
  EXPECT_EQ(textAt(1712, 26), std::string(26, ' '));  // UNAMDS
  EXPECT_EQ(textAt(2160, 16), std::string(16, ' '));  // UNOPRG
  const char* labels[] = {"Before", "After", "Insert", "Upper", "Lower", "TEXT"};
  // The six labels are used twice over the twelve groups. Occurrence k = 7 takes labels[1],
  // "After", and is read at 1760 + 7 * 32 = 1984.
  for (int k = 0; k < 12; ++k)
    EXPECT_EQ(textAt(1760 + 32 * k, 16), std::string(labels[k % 6]) +
                                             std::string(16 - std::strlen(labels[k % 6]), ' '));
  const std::string ujtola[] = {"g6", "H7", "g6", "H7", "Min", "Max", "g6",
                                "H7", "g6", "H7", "g6", "H7", "g6",  "H7"};
  for (int k = 0; k < 14; ++k) {
    const std::string& want = ujtola[k];
    // The padding length is unsigned, so an expected text longer than 8 characters would wrap to a
    // huge count instead of giving no padding.
    EXPECT_EQ(textAt(1360 + 8 * k, 8), want + std::string(8 - want.size(), ' ')) << k;
  }
}

TEST(InitialCurrentStateRecord, IntegersByOccurrence) {
  struct Case {
    const char* name;
    std::vector<std::int32_t> values;  // one value: every occurrence
  };
  const Case cases[] = {
      {"UCLIBE", {6, 5, 6, 5, 5, 4, 6, 5, 6, 5, 5, 4}},
      {"UJETYP", {1, 1, 1, 1, 1, 1, 1, 1, 8, 8, 8, 8}},
      {"UNMENC", {1, 1, 1, 4}},
      {"UPOTEX", {-1}},
      {"UPOUIC", {50}},
      {"UKRAIN", {8}},
      {"UTYMOD", {2}},
      {"UBASMO", {3}},
      {"UBASMF", {9}},
      {"UMDVIS", {1}},
      {"UNMFAF", {1}},
      {"UTEXTE", {1}},
      {"UIEPAN", {0}},
      {"UNMATT", {0}},
      {"UJESOC", {0}},
      {"ULINUM", {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const kor::CurrentStateField* f = layoutRow(c.name);
    ASSERT_NE(f, nullptr);
    for (int k = 0; k < f->count; ++k) {
      const int at = f->offset + k * f->step;
      // A list must hold either one value or at least as many values as the field has occurrences,
      // because the index is not checked against the list.
      const std::int32_t want = c.values.size() == 1 ? c.values[0] : c.values[k];
      std::int32_t got = 0;
      // The read has to match the stored width, or neighbouring bytes would enter the value. Type
      // 1 is read unsigned. Type 5 is cut to a whole number, so a fraction in the stored real
      // would go unnoticed here.
      switch (f->type) {
        case 1: got = initial()[at]; break;
        case 2: got = kor::get<std::int16_t>(initial(), at); break;
        case 4: got = kor::get<std::int32_t>(initial(), at); break;
        case 5: got = static_cast<std::int32_t>(kor::get<float>(initial(), at)); break;
        default: FAIL();
      }
      EXPECT_EQ(got, want) << "occurrence " << k + 1;
    }
  }
}

TEST(InitialCurrentStateRecord, BytesNoNameCoversAreZero) {
  // Marks each byte that some occurrence of some field occupies. The marking indexes without a
  // check and relies on the layout staying inside the record, which
  // EveryOccurrenceLiesInsideTheRecord tests.
  std::vector<bool> covered(kor::kCurrentStateRecordBytes, false);
  for (const auto& f : kor::kCurrentStateLayout)
    for (int k = 0; k < f.count; ++k)
      for (int b = 0; b < kor::vtype::width(f.type); ++b) covered[f.offset + k * f.step + b] = true;
  int uncovered = 0;
  for (int b = 0; b < kor::kCurrentStateRecordBytes; ++b) {
    if (covered[b]) continue;
    ++uncovered;
    EXPECT_EQ(initial()[b], 0) << "byte " << b;
  }
  // Without this the loop could pass without having looked at a single byte.
  EXPECT_GT(uncovered, 0);
}

}  // namespace
