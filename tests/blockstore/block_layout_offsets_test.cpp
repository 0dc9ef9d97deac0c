// Every named offset of the five block layouts against the block
// description S9S1SE: fixture blocks built through the description, with one
// record of each kind (and each optional part present), and every field of
// the block in the field dictionary asked of the layout for every record.
// Wherever the description places the field in that record, the layout
// answers the same position. (Where the record's kind has no such field the
// layout still answers its fixed place; its callers check the kind.)
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "blockstore/blockstore.h"
#include "host/fixture.h"
#include "host/fixture_blocks.h"
#include "paramaccess/paramaccess.h"
#include "paramaccess/field_dictionary.h"

namespace {

using host::fixture::Block;
using LayoutRoutine = std::int32_t (*)(const std::int64_t*, const std::int32_t*, const char*,
                                       std::int32_t*, std::int32_t*, std::size_t);

std::string at(const char* node, int k) { return std::string(node) + "(" + std::to_string(k) + ")"; }

struct Fixture {
  const char* keyword;
  std::int32_t code;
  LayoutRoutine routine;
  int records;  // records asked of the layout: 1 .. records
  Block block;
};

Block valueBlock() {
  Block b("VALUBLOC");
  b.set("LNBVAL", 2).set("LNBTOL", 2);
  b.set(at("VALUNUMR", 1), "LZKAKE", 1);  // with its spacing part
  b.set(at("VALUNUMR", 2), "LZKAKE", 0);
  return b;
}

Block textBlock() {
  Block b("TEXTBLOC");
  b.set("LNBTXT", 2).set("LNBFIC", 2);
  b.set(at("TEXTCHNE", 1), "LIBTXT", "HELLO");
  b.set(at("TEXTCHNE", 1), "LSENEC", 11);  // with its spacing part
  b.set(at("TEXTCHNE", 2), "LIBTXT", "AB");
  return b;
}

// Geometric records of kinds 1, 5, 6, 7 and 8, each with two application
// values; logical records of the four kinds, kind 1 both associated and not.
Block reprBlock() {
  Block b("REPRBLOC");
  const int geometric[] = {1, 5, 6, 7, 8};
  b.set("LNBPOP", 5);
  for (int k = 1; k <= 5; ++k) {
    b.set(at("REPRPGEO", k), "LTPPOP", geometric[k - 1]);
    b.set(at("REPRPGEO", k), "LNBINF", 2);
  }
  const int logical[] = {1, 1, 2, 3, 4};
  b.set("LNBPOL", 5);
  for (int k = 1; k <= 5; ++k) b.set(at("REPRPLOG", k), "LNTYPO", logical[k - 1]);
  b.set(at("REPRPLOG", 1) + " VALNUM(1)", "LCARAP", 1);
  b.set(at("REPRPLOG", 1) + " VALNUM(1) ASSOC(1)", "LNBIAP", 2);
  b.set(at("REPRPLOG", 2) + " VALNUM(1)", "LCARAP", 2);
  b.set(at("REPRPLOG", 2) + " VALNUM(1) NONASSOC(1)", "LNBREA", 2);
  for (int k : {4, 5}) {
    b.set(at("REPRPLOG", k) + " CLASSTEX(1)", "LNBIAT", 2);
    b.set(at("REPRPLOG", k) + " CLASSTEX(1)", "LTYSTX", k == 4 ? 1 : 2);
  }
  return b;
}

// Text-line records: a group kind with two references, a graphic element
// with every part, and each of the optional parts of a record (offset,
// frame with every part, bits 4, 5 and 6 of LGRAPH) one record at a time,
// so that a rule that mislays one part shifts the records after it.
Block txctBlock() {
  Block b("TXCTBLOC");
  struct Rec {
    int kind, graphic, offsetRecord, groups, elementParts, frameParts;
  };
  const Rec recs[] = {
      {3, 0x00, 0, 2, 0, 0},    {1, 0x00, 0, 0, 7, 0},    {1, 0x80, 0, 0, 0, 15},
      {8, 0x10, 0, 3, 0, 0},    {1, 0x20, 0, 0, 1, 0},    {27, 0x40, 0, 1, 0, 0},
      {2, 0x00, 5, 0, 2, 0},    {41, 0xF0, 7, 2, 0, 15},  {1, 0x00, 0, 0, 4, 0},
  };
  const int n = static_cast<int>(sizeof recs / sizeof recs[0]);
  b.set("LNLTAB", n);
  for (int k = 1; k <= n; ++k) {
    const Rec& r = recs[k - 1];
    const std::string rec = at("TXCTTABL", k);
    b.set(rec, "LTYELM", r.kind).set(rec, "LGRAPH", r.graphic).set(rec, "LNOREX", r.offsetRecord);
    if (r.groups > 0) b.set(rec + " REFERGRP(1)", "LNBGRP", r.groups);
    if (r.elementParts > 0) b.set(rec + " GRAPELEM(1)", "LGRELM", r.elementParts);
    if (r.frameParts > 0) b.set(rec + " ENCADRE(1)", "LGRCAD", r.frameParts);
  }
  return b;
}

std::vector<Fixture> fixtures() {
  return {
      {"HEADBLOC", 160, tctdth, 1, Block("HEADBLOC")},
      {"VALUBLOC", 164, tctdtv, 2, valueBlock()},
      {"TEXTBLOC", 165, tctdte, 2, textBlock()},
      {"REPRBLOC", 162, tctdtr, 5, reprBlock()},
      {"TXCTBLOC", 166, tctdtx, 9, txctBlock()},
  };
}

// The field's path with the record as the first occurrence the caller
// supplies, in the builder's form; "" when the path takes no record.
std::string pathFor(const kor::FieldPath& path, int record, bool* recordTaken) {
  std::string out;
  *recordTaken = false;
  for (int j = 0; j < path.levels; ++j) {
    int index = path.level[j].index;
    if (index == 0) {
      index = *recordTaken ? 1 : record;
      *recordTaken = true;
    }
    if (!out.empty()) out += ' ';
    out += at(path.level[j].node, index);
  }
  return out;
}

TEST(BlockLayoutOffsets, EveryFieldOfEveryRecordWhereTheDescriptionPlacesIt) {
  for (Fixture& f : fixtures()) {
    SCOPED_TRACE(f.keyword);
    host::fixture::reset();
    const std::int32_t e = host::fixture::createElement(37, 1);
    const std::vector<std::uint64_t> words = f.block.words();
    host::fixture::putItemWords(e, f.code, words);
    const std::int64_t base = host::fixture::itemBase(e, f.code) + 1;
    int compared = 0;
    for (int row = 1; row <= kor::kFieldRowCount; ++row) {
      const kor::FieldRow& field = *kor::fieldRow(row);
      const kor::FieldPath& path = kor::fieldPathOf(field);
      if (std::string(path.keyword) != f.keyword) continue;
      for (int record = 1; record <= f.records; ++record) {
        SCOPED_TRACE(std::string(field.name) + " record " + std::to_string(record));
        bool recordTaken = false;
        const std::string levels = pathFor(path, record, &recordTaken);
        // A field of a block head outside the records (HEADBLOC is all head).
        if (!recordTaken && f.routine != tctdth) continue;
        if (!recordTaken && record > 1) continue;
        std::int32_t offset = -1;
        try {
          offset = f.block.offsetOf(levels, field.name);
        } catch (const std::invalid_argument&) {
          offset = -1;  // no such occurrence in this record
        }
        const std::int32_t mode = f.routine == tctdth ? 1 : record;
        std::int32_t pos = -7, status = -7;
        const std::int32_t result = f.routine(&base, &mode, field.name, &pos, &status, 6);
        if (offset >= 0) {
          EXPECT_EQ(result, 0);
          EXPECT_EQ(pos, offset + 1) << levels;
          ++compared;
        }
      }
    }
    EXPECT_GE(compared, 20);  // the comparison is not vacuous
  }
}

}  // namespace
