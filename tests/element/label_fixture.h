// The label fixture: an annotation of the default project under the "ISO"
// standard, made current in a current set, whose text-line table is written
// from compact rows and read back in the same form; and the label invariant
// checker that every test of a label change runs afterwards.
//
//   class MyTest : public kortest::LabelFixture {};
//   TEST_F(MyTest, Something) {
//     writeLabel({{39, {2}}, {18, {3}, 1}, {5, {1}, 2}});   // kind, members, reference
//     ... run a routine on element() ...
//     EXPECT_EQ(readLabel(), (Label{...}));
//     EXPECT_TRUE(labelHolds());
//   }
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <ostream>
#include <string>
#include <vector>

#include "common/bytes.h"
#include "common/fixed_text.h"
#include "element/create/annotation_work_record.h"
#include "element/create/element_create.h"
#include "element/create/label_kinds.h"
#include "host/fixture.h"
#include "host/modbase.h"
#include "host/fixture_blocks.h"
#include "host/fixture_project.h"
#include "paramaccess/header_record_layout.h"
#include "paramaccess/paramaccess.h"
#include "paramaccess/text_line_record.h"
#include "tests/current_set.h"
#include "tests/leak_checked_test.h"
#include "tests/paramaccess/current_state_fixture.h"

namespace kortest {

// The annotation elements (types 37 and 98) in the model.
inline int annotationCount() {
  int n = 0;
  for (std::int32_t type : {37, 98}) {
    std::int32_t previous = 0, next = 0, subtype = 0;
    while (reclin(&type, &previous, &next, &subtype) == 0) {
      ++n;
      previous = next;
    }
  }
  return n;
}

// One text-line element: its kind, a group's members or a leaf's item, its
// reference element (0 none), its offsets (stored only with a reference)
// and its frame number (0 none).
struct LabelRow {
  std::int32_t kind = 0;
  std::vector<std::int32_t> members;
  std::int32_t reference = 0;
  double dx = 0, dy = 0;
  std::int32_t frame = 0;
  bool operator==(const LabelRow&) const = default;
};
using Label = std::vector<LabelRow>;

inline std::ostream& operator<<(std::ostream& os, const LabelRow& r) {
  os << "{kind " << r.kind << ", members {";
  for (std::size_t k = 0; k < r.members.size(); ++k) os << (k ? ", " : "") << r.members[k];
  os << "}, ref " << r.reference;
  if (r.dx != 0 || r.dy != 0) os << ", offsets " << r.dx << " " << r.dy;
  if (r.frame != 0) os << ", frame " << r.frame;
  return os << "}";
}

// Item counts of the blocks a label's leaves show.
struct ItemCounts {
  std::int32_t values = 0, tolerances = 0, texts = 0;
};

// A copy of the default project in a fresh directory named PREFIX and the
// process number, whose standards' defaults gain EXTRA ("SDECRY(6) = 2.5",
// "element SENCEP"): the directory.
inline std::string projectWithStandards(const std::string& extra, const std::string& prefix) {
  const std::string shipped = host::fixture::shippedProject("default");
  const auto dir = std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::copy_file(shipped + "/descriptions.txt", dir / "descriptions.txt",
                             std::filesystem::copy_options::overwrite_existing);
  std::ifstream in(shipped + "/standards.txt");
  std::ostringstream text;
  text << in.rdbuf();
  std::string standards = text.str();
  // At the end of the defaults, after the values they replace.
  standards.insert(standards.find("[standard "), extra + "\n");
  std::ofstream(dir / "standards.txt") << standards;
  return dir.string();
}

class LabelFixture : public kor::test::LeakCheckedTest {
 protected:
  void SetUp() override {
    const std::string extra = extraStandards();
    if (!extra.empty()) host::fixture::installProject(projectWith(extra));
    loadStandards();
    set_ = kor::test::newCurrentSet();
    std::int32_t status = 0;
    const std::string iso = kor::padded("ISO", 16);
    ASSERT_EQ(tcbcus(iso.data(), &status, 16), 0) << messageText();
    ASSERT_EQ(tcbect(&status), 0) << messageText();
    element_ = newAnnotation(1);
    kor::element::annotationWorkRecord().holderWord = 2;  // as the creating routines set it
  }

  // A new annotation with every block but the system block, under standard
  // STANDARD, made as the creating routines make one.
  static std::int32_t newAnnotation(std::int32_t standard) {
    const std::array<std::int32_t, 8> flags = {2, 2, 2, 2, 2, 2, 2, 1};
    const std::int32_t subtype = 1, one = 1, two = 2, version = 62140;
    std::int32_t blocks = 0, e = 0, status = 0;
    EXPECT_EQ(tcbcbe(flags.data(), &subtype, &blocks, &e, &status), 0) << messageText();
    unsigned char record[kor::header::kRecordBytes] = {};
    EXPECT_EQ(tcbhea(&e, &one, record, &version, &status), 0) << messageText();
    kor::put<std::int32_t>(record, kor::header::kLnmstd, standard);
    EXPECT_EQ(tcbhea(&e, &two, record, &version, &status), 0) << messageText();
    return e;
  }

  void TearDown() override {
    if (!project_.empty()) std::filesystem::remove_all(project_);
    ::testing::Test::TearDown();
  }

  // Lines that a test's project adds to the end of the defaults of every
  // standard of the default project ("SDECRY(6) = 2.5", "element SENCEP").
  virtual std::string extraStandards() const { return {}; }

  std::int32_t element() const { return element_; }
  std::int32_t set() const { return set_; }

  // Writes the rows as the element's text-line table; the item counts are
  // raised to the highest item each block's leaves show, or to COUNTS when
  // that is higher.
  void writeLabel(const Label& rows, ItemCounts counts = {}) { writeLabel(element_, rows, counts); }
  static void writeLabel(std::int32_t e, const Label& rows, ItemCounts counts = {}) {
    using kor::element::label::KindClass;
    host::fixture::Block b("TXCTBLOC");
    b.set("LNLTAB", static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const LabelRow& r = rows[i];
      const std::string at = "TXCTTABL(" + std::to_string(i + 1) + ")";
      b.set(at, "LTYELM", r.kind).set(at, "LNOREX", r.reference);
      if (kor::element::label::isGroupKind(r.kind)) {
        b.set(at + " REFERGRP", "LNBGRP", static_cast<int>(r.members.size()));
        for (std::size_t k = 0; k < r.members.size(); ++k)
          b.set(at + " REFERGRP TXCTGROU(" + std::to_string(k + 1) + ")", "LREELM", r.members[k]);
      } else if (!r.members.empty()) {
        b.set(at + " GRAPELEM", "LREELM", r.members[0]);
        std::int32_t& count = kor::element::label::kindClass(r.kind) == KindClass::kValueLeaf
                                  ? counts.values
                              : kor::element::label::kindClass(r.kind) == KindClass::kToleranceLeaf
                                  ? counts.tolerances
                                  : counts.texts;
        count = std::max(count, r.members[0]);
      }
      if (r.reference != 0) b.set(at + " DECALA", "LVADEX", r.dx).set(at + " DECALA", "LVADEY", r.dy);
      if (r.frame != 0) b.set(at, "LGRAPH", 0x80).set(at + " ENCADRE", "LNOCAD", r.frame);
    }
    host::fixture::putBlock(e, b);
    tcbinl();
    writeCount(e, "LNBVAL", counts.values);
    writeCount(e, "LNBTOL", counts.tolerances);
    writeCount(e, "LNBTXT", counts.texts);
  }

  // The element's text-line table in row form, read from the stored block.
  Label readLabel() const { return readLabel(element_); }
  static Label readLabel(std::int32_t e) {
    const std::vector<std::uint8_t> bytes = labelBytes(e);
    const host::fixture::Block b("TXCTBLOC", bytes);
    auto i16 = [&](const std::string& path, const char* name) -> std::int32_t {
      const std::int32_t at = b.offsetOf(path, name);
      return at < 0 ? 0 : kor::get<std::int16_t>(bytes.data(), at);
    };
    auto r32 = [&](const std::string& path, const char* name) -> double {
      const std::int32_t at = b.offsetOf(path, name);
      return at < 0 ? 0 : kor::get<float>(bytes.data(), at);
    };
    Label rows;
    const std::int32_t n = i16("", "LNLTAB");
    for (std::int32_t i = 1; i <= n; ++i) {
      const std::string at = "TXCTTABL(" + std::to_string(i) + ")";
      LabelRow r;
      r.kind = bytes[b.offsetOf(at, "LTYELM")];
      r.reference = i16(at, "LNOREX");
      if (kor::element::label::isGroupKind(r.kind)) {
        const std::int32_t members = bytes[b.offsetOf(at + " REFERGRP", "LNBGRP")];
        for (std::int32_t k = 1; k <= members; ++k)
          r.members.push_back(i16(at + " REFERGRP TXCTGROU(" + std::to_string(k) + ")", "LREELM"));
      } else {
        r.members.push_back(i16(at + " GRAPELEM", "LREELM"));
      }
      r.dx = r32(at + " DECALA", "LVADEX");
      r.dy = r32(at + " DECALA", "LVADEY");
      r.frame = i16(at + " ENCADRE", "LNOCAD");
      rows.push_back(r);
    }
    return rows;
  }

  // Every block item of an element (codes 160 to 167), empty where the
  // element holds none: a failed call leaves them as they were.
  static std::vector<std::vector<std::byte>> blockItems(std::int32_t e) {
    std::vector<std::vector<std::byte>> out;
    for (std::int32_t code = 160; code <= 167; ++code)
      out.push_back(host::fixture::hasItem(e, code) ? host::fixture::item(e, code)
                                                    : std::vector<std::byte>{});
    return out;
  }

  // The stored TXCTBLOC.
  static std::vector<std::uint8_t> labelBytes(std::int32_t e) {
    const std::vector<std::byte> raw = host::fixture::item(e, 166);
    std::vector<std::uint8_t> bytes(raw.size());
    std::memcpy(bytes.data(), raw.data(), raw.size());
    return bytes;
  }

  static std::int32_t readCount(std::int32_t e, const char* name) {
    const std::int32_t type = 4, one = 1;
    std::int32_t value = 0, delivered = 0, status = 0;
    EXPECT_EQ(tcbrte(&e, name, &type, &one, &value, &delivered, &status, 6), 0) << name;
    return value;
  }
  static void writeCount(std::int32_t e, const char* name, std::int32_t value) {
    const std::int32_t type = 4, one = 1;
    std::int32_t delivered = 0, status = 0;
    EXPECT_EQ(tcbmte(&e, name, &type, &one, &value, &delivered, &status, 6), 0)
        << name << ": " << messageText();
  }

  // One value of a current-set parameter (held in memory), of an element
  // field, of field NAME of item ITEM, each of value type TYPE.
  template <class T>
  static void setCurrent(const char* name, std::int32_t type, T value) {
    const std::int32_t mode = 2, one = 1;
    std::int32_t answer = 0, status = 0;
    ASSERT_EQ(tcbmtu(&mode, name, &type, &one, &value, &answer, &status, 6), 0)
        << name << ": " << messageText();
  }
  template <class T>
  static T current(const char* name, std::int32_t type) {
    const std::int32_t mode = 2, one = 1;
    T v{};
    std::int32_t declared = 0, kind = 0, status = 0;
    EXPECT_EQ(tcbrtu(&mode, name, &type, &one, &v, &declared, &kind, &status, 6), 0) << name;
    return v;
  }
  template <class T>
  void setField(const char* name, std::int32_t type, T value) {
    const std::int32_t e = element_, one = 1;
    std::int32_t delivered = 0, status = 0;
    ASSERT_EQ(tcbmte(&e, name, &type, &one, &value, &delivered, &status, 6), 0)
        << name << ": " << messageText();
  }
  template <class T>
  T field(const char* name, std::int32_t type) const {
    const std::int32_t e = element_, one = 1;
    T v{};
    std::int32_t delivered = 0, status = 0;
    EXPECT_EQ(tcbrte(&e, name, &type, &one, &v, &delivered, &status, 6), 0) << name;
    return v;
  }
  template <class T>
  void setItem(const char* name, std::int32_t type, std::int32_t item, T value) {
    const std::int32_t e = element_, one = 1;
    std::int32_t status = 0;
    ASSERT_EQ(tcbmue(&e, name, &type, &one, &item, &value, &status, 6), 0)
        << name << ": " << messageText();
  }
  // The element-link record of text-line element N, as tcbrli reads it.
  kor::ElementLink link(std::int32_t n) const {
    const std::int32_t e = element_;
    std::int32_t status = 0;
    EXPECT_EQ(tcbrli(&e, &n, &kor::elementLink(), &status), 0) << messageText();
    return kor::elementLink();
  }

  // The invariants every label keeps: LNLTAB equals the rows; kinds in
  // 1..51; members and references in 1..LNLTAB (reference 0 none); an
  // element is a member of at most one group; following the references
  // from any element reaches 0 within LNLTAB steps; in a line the first
  // member refers to the line (the first box of a composite GDT line 2 to
  // the shared symbol box, element 3) and each further member to the one
  // before it; a leaf's item lies in its block's count.
  ::testing::AssertionResult labelHolds() const { return labelHolds(element_); }
  static ::testing::AssertionResult labelHolds(std::int32_t e) {
    using kor::element::label::KindClass;
    const Label rows = readLabel(e);
    const auto n = static_cast<std::int32_t>(rows.size());
    auto fail = [](std::int32_t row, const std::string& what) {
      return ::testing::AssertionFailure() << "element " << row << ": " << what;
    };
    if (readCount(e, "LNLTAB") != n) return fail(0, "LNLTAB is not the number of rows");
    const ItemCounts counts{readCount(e, "LNBVAL"), readCount(e, "LNBTOL"), readCount(e, "LNBTXT")};
    std::vector<std::int32_t> groupOf(static_cast<std::size_t>(n) + 1, 0);
    for (std::int32_t i = 1; i <= n; ++i) {
      const LabelRow& r = rows[i - 1];
      if (!kor::element::label::isKind(r.kind)) return fail(i, "kind outside 1..51");
      if (r.reference < 0 || r.reference > n) return fail(i, "reference outside the table");
      const KindClass c = kor::element::label::kindClass(r.kind);
      if (c == KindClass::kGroup) {
        for (std::int32_t m : r.members) {
          if (m < 1 || m > n) return fail(i, "member " + std::to_string(m) + " outside the table");
          if (groupOf[m] != 0) return fail(m, "member of two groups");
          groupOf[m] = i;
        }
        continue;
      }
      const std::int32_t limit = c == KindClass::kValueLeaf       ? counts.values
                                 : c == KindClass::kToleranceLeaf ? counts.tolerances
                                                                  : counts.texts;
      if (r.members.size() != 1 || r.members[0] < 1 || r.members[0] > limit)
        return fail(i, "item outside its block's count");
    }
    for (std::int32_t i = 1; i <= n; ++i) {
      std::int32_t at = i, steps = 0;
      while (at != 0 && steps <= n) {
        at = rows[at - 1].reference;
        ++steps;
      }
      if (at != 0) return fail(i, "references do not end");
      const LabelRow& r = rows[i - 1];
      if (!kor::element::label::isLineKind(r.kind)) continue;
      for (std::size_t k = 0; k < r.members.size(); ++k) {
        const std::int32_t expected = k == 0 ? i : r.members[k - 1];
        // The first box (kind 42) of line 2 of a composite GDT frame follows
        // the symbol box it shares, element 3.
        const LabelRow& m = rows[r.members[k] - 1];
        if (k == 0 && m.kind == 42 && m.reference == 3) continue;
        if (m.reference != expected)
          return fail(r.members[k], "does not refer to " + std::to_string(expected) + " in line " +
                                        std::to_string(i));
      }
    }
    return ::testing::AssertionSuccess();
  }

  // The label's invariants, and every stored reference to an item within
  // its block's count: LNMVAL of each tolerance (1..LNBVAL), LNTREL of the
  // sub-texts of LORTXT 12 or 1 and LNVREL of the values of LTPVAL 1, 6 or
  // 10 (0 none, else 1..LNBVAL), LNUTXT of the logical parameter records of
  // types 3 and 4 (a value for LTYSTX 5 or 6, else a sub-text). Run after
  // every deletion.
  ::testing::AssertionResult referencesHold() const { return referencesHold(element_); }
  static ::testing::AssertionResult referencesHold(std::int32_t e) {
    if (::testing::AssertionResult label = labelHolds(e); !label) return label;
    const std::int32_t values = readCount(e, "LNBVAL"), texts = readCount(e, "LNBTXT");
    auto fail = [](const char* what, std::int32_t i, std::int32_t v) {
      return ::testing::AssertionFailure() << what << "(" << i << ") = " << v << " outside its block";
    };
    auto at = [&](const char* name, std::int32_t i) {
      const std::int32_t type = 4, one = 1;
      std::int32_t v = 0, status = 0;
      EXPECT_EQ(tcbrue(&e, name, &type, &one, &i, &v, &status, 6), 0) << name << " " << i;
      return v;
    };
    for (std::int32_t i = 1, n = readCount(e, "LNBTOL"); i <= n; ++i)
      if (const std::int32_t v = at("LNMVAL", i); v < 1 || v > values) return fail("LNMVAL", i, v);
    for (std::int32_t i = 1; i <= texts; ++i) {
      const std::int32_t code = at("LORTXT", i);
      if (code != 12 && code != 1) continue;
      if (const std::int32_t v = at("LNTREL", i); v < 0 || v > values) return fail("LNTREL", i, v);
    }
    for (std::int32_t i = 1; i <= values; ++i) {
      const std::int32_t type = at("LTPVAL", i);
      if (type != 1 && type != 6 && type != 10) continue;
      if (const std::int32_t v = at("LNVREL", i); v < 0 || v > values) return fail("LNVREL", i, v);
    }
    for (std::int32_t i = 1, n = readCount(e, "LNBPOL"); i <= n; ++i) {
      const std::int32_t type = at("LNTYPO", i);
      if (type != 3 && type != 4) continue;
      const std::int32_t textClass = at("LTYSTX", i), v = at("LNUTXT", i);
      const std::int32_t limit = textClass == 5 || textClass == 6 ? values : texts;
      if (v < 1 || v > limit) return fail("LNUTXT", i, v);
    }
    return ::testing::AssertionSuccess();
  }

 private:
  std::string projectWith(const std::string& extra) {
    project_ = projectWithStandards(extra, "kor-label-project-");
    return project_;
  }

  std::string project_;
  std::int32_t set_ = 0;
  std::int32_t element_ = 0;
};

}  // namespace kortest
