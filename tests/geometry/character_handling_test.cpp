/*
 * Checks the character code that tcbgcp returns for a label group, and the message it leaves when
 * it refuses one. The tests write group kinds and the category mode straight into the shared label
 * group table, then call through characterCode, so each test clears that table first. With no
 * category mode set the group's kind decides the code; with a mode in role[35], the mode and the
 * group number decide it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/failure_report.h"
#include "geometry/geometry.h"
#include "label/label_group_table.h"
#include "paramaccess/field_dictionary.h"
#include "paramaccess/paramaccess.h"
#include "tests/context/standards_layout.h"

namespace {

namespace kl = kor::label;
using kortest::message;

// The published codes by group kind: each list gives kinds and ranges
// "a to b"; kinds 80 to 172 ending in 0, 1 or 2 have code 2 as well.
const char* kCodeZero = "0";
const char* kCodeOne = "12, 13, 15, 16, 22, 23, 25, 26, 32, 33, 35, 36, 173, 202, 203, 205, 206";
const char* kCodeTwo = "11, 14, 21, 24, 31, 34, 41 to 48, 52, 53, 60 to 62, 70 to 72, 181 to 186, 201, 204";

// Writes code only at the kinds listed, so successive calls build up one table and unlisted kinds
// keep -1. The range form is tried first: "41 to 48" converts two numbers, while "12, 13" stops at
// the comma after one and falls to the single form. %n is not counted in sscanf's result.
void parse(const char* list, int code, int (&want)[207]) {
  const char* p = list;
  int a = 0, b = 0, used = 0;
  while (*p != '\0') {
    if (std::sscanf(p, " %d to %d%n", &a, &b, &used) == 2) {
      for (int g = a; g <= b; ++g) want[g] = code;
    } else if (std::sscanf(p, " %d%n", &a, &used) == 1) {
      want[a] = code;
    } else {
      break;
    }
    p += used;
    if (*p == ',') ++p;
  }
}

std::int32_t characterCode(std::int32_t k, std::int32_t& code) {
  const std::int32_t element = 77;
  std::int32_t status = 0;
  // A value that is no valid code, so a call that succeeds without writing the code cannot pass.
  code = -5;
  return tcbgcp(&element, &k, &code, &status);
}

TEST(CharacterHandling, CodesByGroupKind) {
  int want[207];
  for (int& w : want) w = -1;
  parse(kCodeZero, 0, want);
  parse(kCodeOne, 1, want);
  parse(kCodeTwo, 2, want);
  // For example 80, 81 and 82 get code 2, while 83 to 89 stay at -1 and must be refused.
  for (int g = 80; g <= 172; ++g)
    if (g % 10 <= 2) want[g] = 2;
  kl::clearLabelGroupTable();
  kl::LabelGroupTable& t = kl::labelGroupTable();
  t.count = 1;
  for (int g = 0; g <= 206; ++g) {
    SCOPED_TRACE(g);
    t.kind[1] = static_cast<std::int16_t>(g);
    std::int32_t code = 0;
    if (want[g] < 0) {
      EXPECT_EQ(characterCode(1, code), 1);
      EXPECT_EQ(message(), "LE TYP_ELEM NON VALIDE POUR CETTE ROUTINE");
    } else {
      EXPECT_EQ(characterCode(1, code), 0);
      EXPECT_EQ(code, want[g]);
    }
  }
  // Just outside 0 to 206: these get a different message from kinds in range without a code, and
  // error number 999.
  for (int g : {207, -1}) {
    SCOPED_TRACE(g);
    t.kind[1] = static_cast<std::int16_t>(g);
    std::int32_t code = 0;
    kor::clearLastErrorNumber();
    EXPECT_EQ(characterCode(1, code), 1);
    EXPECT_EQ(message(), "LE TYP_ELEM INCONNU POUR VISU BASE 1");
    EXPECT_EQ(kor::lastErrorNumber(), 999);
  }
}

TEST(CharacterHandling, CategoryModesAndGroupNumbers) {
  kl::clearLabelGroupTable();
  kl::LabelGroupTable& t = kl::labelGroupTable();
  t.count = 2;
  t.kind[1] = t.kind[2] = 193;  // no code of its own: the mode decides
  struct Row {
    int mode, k, code;
  };
  // Mode 3 gives group 1 code 1 and group 2 code 2; mode 5 gives group 2 code 1.
  const Row rows[] = {{1, 1, 1}, {2, 1, 2}, {3, 1, 1}, {3, 2, 2}, {4, 2, 2}, {5, 2, 1}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.mode * 10 + r.k);
    t.role[35] = static_cast<std::int16_t>(r.mode);
    std::int32_t code = 0;
    ASSERT_EQ(characterCode(r.k, code), 0) << message();
    EXPECT_EQ(code, r.code);
  }
  for (int mode : {3, 4, 5}) {
    SCOPED_TRACE(mode);
    t.role[35] = static_cast<std::int16_t>(mode);
    std::int32_t code = 0;
    EXPECT_EQ(characterCode(3, code), 1);
    EXPECT_EQ(message(), "LE NUMERO DE LIGNE PAS PREVU POUR VISU RAPIDE");
  }
  // Without a category only groups 1 to the count are read.
  t.role[35] = 0;
  // Kind 193 would give the "NON VALIDE" message, so "INCONNU" shows that the group number itself
  // was refused.
  for (std::int32_t k : {0, 3, -2}) {
    SCOPED_TRACE(k);
    std::int32_t code = 0;
    EXPECT_EQ(characterCode(k, code), 1);
    EXPECT_EQ(message(), "LE TYP_ELEM INCONNU POUR VISU BASE 1");
  }
  // The field path record is reset on every call, failed or not.
  kor::FieldPathRecord& f = kor::fieldPathRecord();
  // Stale values in all three fields make the reset visible, and group 0 makes the call fail.
  std::memset(f.text, 'X', sizeof f.text);
  f.textLength = 3;
  f.occurrenceCount = 9;
  std::int32_t code = 0;
  characterCode(0, code);
  EXPECT_EQ(std::string(f.text, 24), std::string(24, ' '));
  EXPECT_EQ(f.textLength, 24);
  EXPECT_EQ(f.occurrenceCount, 0);
}

}  // namespace
