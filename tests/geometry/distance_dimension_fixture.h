// A plain distance dimension of the stand-in model, opened for display: the
// shared starting point of the display tests. Every field has the value of
// the plain dimension; a test changes the few that show its case and builds.
//
//   kor::test::DistanceDimension d;          // type 1 from (10, 20) to (110, 20)
//   d.ldemic = 2;
//   d.standardValues = {{"SLDCLA", 1, 7.5}};
//   const std::int32_t e = d.open();         // built, standards loaded, opened
//
// The plain dimension: model type 98, standard "ISO", type 1, LEADER 1,
// LMOCUL 1, LDEMIC 1, LMOFUN 1 1, geometry kind 1 with ends (10, 20) and
// (110, 20), attachment lines from (10, 0) and (110, 0), two
// arrowhead end records (W 2, R 1), end selector 1, text side 1, a value
// 100.27 at precision 0.1 in a one-level millimetre number format with
// decimal separator code 11 (value type 1, decimal precision, factor level
// 1, height 3.5, graphic description 1), text-line elements of types 19 and
// 1 (the value element naming value 1), scale 1,
// model unit 1, view angle 0.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "common/fixed_text.h"
#include "context/context.h"
#include "host/fixture.h"
#include "host/fixture_blocks.h"
#include "blockstore/dictionaries.h"
#include "blockstore/override_block.h"
#include "context/standards_table.h"

namespace kor::test {

// "PREFIX(n)SUFFIX", built by appending: a literal put in front of a number's
// text draws a false overlap warning from GCC at -O3.
inline std::string indexedPath(const char* prefix, int n, const char* suffix = "") {
  std::string path(prefix);
  path += '(';
  path += std::to_string(n);
  path += ')';
  path += suffix;
  return path;
}

using Point = std::array<double, 2>;

// Occurrence `occurrence` of S-parameter `name`, in its dictionary type.
struct StandardValue {
  std::string name;
  int occurrence = 1;
  double value = 0;
};

// Number of the loaded standard called `name` (0 when there is none).
inline std::int32_t standardNumber(const std::string& name) {
  for (std::int32_t k = 1; k <= kor::ctx::standardCount(); ++k) {
    const unsigned char* record = kor::ctx::standardRecord(k);
    if (record != nullptr && std::string(kor::trimmed(reinterpret_cast<const char*>(record), 16)) == name) return k;
  }
  return 0;
}

// Writes a value into the loaded record of standard `k`, so that every
// later opening of an annotation of that standard reads it.
inline void writeStandardValue(std::int32_t k, const StandardValue& v) {
  unsigned char* record = kor::ctx::standardRecord(k);
  const kor::DictionaryRows rows = kor::sDictionaryFind(v.name);
  const int offset = kor::ovr::valueOffset(v.name.c_str(), v.occurrence);
  ASSERT_TRUE(record != nullptr && rows && offset >= 0) << v.name << "(" << v.occurrence << ")";
  switch (kor::sDictionaryType[static_cast<std::size_t>(rows.first - 1)]) {
    case kor::vtype::kByte: record[offset] = static_cast<std::uint8_t>(v.value); break;
    case kor::vtype::kInt16: kor::put<std::int16_t>(record, offset, static_cast<std::int16_t>(v.value)); break;
    case kor::vtype::kInt32: kor::put<std::int32_t>(record, offset, static_cast<std::int32_t>(v.value)); break;
    case kor::vtype::kReal32: kor::put<float>(record, offset, static_cast<float>(v.value)); break;
    case kor::vtype::kReal64: kor::put<double>(record, offset, v.value); break;
    default: FAIL() << v.name << " is not a number";
  }
}

// One attachment line: one segment starting at `from`, with the line's end
// number (LDRNUM) and the segment's two bytes that the geometry tests
// (LTPLAT and LCASEG).
struct AttachmentLine {
  Point from{};
  int endNumber = 1;
  int segmentType = 1;
  int secondByte = 0;
  // Further fields of the record, written when not 0: gap and overshoot
  // (LONDEP, LONLAT), gap unit code (LGALAT), record word (LTYLAT), own
  // attribute flags (LGRSEG) with the own thickness, colour and line type,
  // polyline or note frame point number (LNOBOX), the first polyline's end
  // byte (LPTGAP) and centre (segment type 2), and the stored points of
  // further straight polylines (notes).
  double gap = 0, overshoot = 0;
  int gapUnit = 0, word = 0, flags = 0;
  double ownThickness = 0;
  int ownColour = 0, ownLineType = 0;
  int polylineNumber = 0, endByte = 0;
  Point centre{};
  std::vector<Point> further{};
};

struct DistanceDimension {
  // HEADBLOC
  std::int32_t modelType = 98, subtype = 1;
  std::string standard = "ISO";
  int typeCode = 1, ltyslm = 0, lmorlm = 0, lflagm = 0, lvmeca = 31;
  int ldemic = 1, leader = 1, lmodua = 0, lfalco = 0, lvisua = 1, lmocul = 1;
  std::array<int, 2> lmofun{1, 1};
  Point lxyref{0, 0};  // stored for a type above 7
  // GRPHBLOC: dimension line
  int endSelector = 1, geometryKind = 1, lineParts = 1;
  Point firstEnd{10, 20}, secondEnd{110, 20}, centre{0, 0};
  int leaderPart = 0, leaderKind = 0, leaderRecordKind = 0;  // LYALEA, LNBLEA, LTPLEA
  // GRPHBLOC: attachment lines and their interruptions (record numbers)
  std::vector<AttachmentLine> lines{{{10, 0}, 1}, {{110, 0}, 2}};
  std::vector<int> interruptions;
  // Start and end point of each interruption (S x, S y, E x, E y), when given.
  std::vector<std::array<double, 4>> interruptionPoints;
  // GRPHBLOC: end area
  int arrangementWord = 2, endArrangement = 1;
  std::vector<std::array<int, 2>> endRecords{{1, 1}, {1, 2}};  // LFASYM, LPOPOS
  // Flag bytes A and B and the own symbol number (read when bit 3 of B is
  // set) of the first records; the optional fields their bits announce
  // are written as 0.
  std::vector<std::array<int, 3>> endRecordFlags;  // LGRSYM, LGESYM, LTYSYM
  // TXCTBLOC
  int textSide = 1;
  std::vector<int> textLineTypes{19, 1};
  std::vector<int> textLineReferences{0, 1};  // LREELM: the value element names value 1
  // VALUBLOC
  double value = 100.27, precision = 0.1;
  double valueHeight = 3.5;  // LECFOR
  int valueGraphic = 1, valueType = 1, precisionKind = 1, factorLevel = 1;  // LFOGRA, LTPVAL, LPRCFA, LNUFAC
  // MODLBLOC (absent when kind 0)
  int systemKind = 0, systemMembers = 0;
  // Values written into the standard's loaded record before the opening.
  std::vector<StandardValue> standardValues;

  host::fixture::Block head(std::int32_t standardNumber) const {
    host::fixture::Block h("HEADBLOC");
    h.set("LNMSTD", standardNumber).set("LNUVER", 1).set("LTYPLM", typeCode).set("LTYSLM", ltyslm);
    h.set("LMORLM", lmorlm).set("LFLAGM", lflagm).set("LVMECA", lvmeca).set("LDEMIC", ldemic);
    h.set("LEADER", leader).set("LMODUA", lmodua).set("LFALCO", lfalco).set("LVISUA", lvisua);
    h.set("LMOCUL", lmocul).set("FUNSHAP(1)", "LMOFUN", lmofun[0]).set("FUNSHAP(2)", "LMOFUN", lmofun[1]);
    if (typeCode > 7) {
      h.set("REFERTEX(1) XYREF(1)", "LXYREF", lxyref[0]);
      h.set("REFERTEX(1) XYREF(2)", "LXYREF", lxyref[1]);
    }
    return h;
  }

  host::fixture::Block graphic() const {
    host::fixture::Block g("GRPHBLOC");
    g.set("LYMREF", endSelector).set("LTPLDC", geometryKind).set("LNBPAR", lineParts);
    for (int i = 0; i < 2; ++i) {
      g.set(indexedPath("GRPHDIML(1) PREEXT", i + 1), "LXYLC1", firstEnd[i]);
      g.set(indexedPath("GRPHDIML(1) DEUEXT", i + 1), "LXYLC2", secondEnd[i]);
      if (geometryKind == 2 || geometryKind == 4) g.set(indexedPath("GRPHDIML(1) CENTRE1", i + 1), "LXYLCC", centre[i]);
    }
    if (leaderPart == 2) {
      g.set("LYALEA", 2).set("GRPHLEAD(1) HEADLEAD(1)", "LTPLEA", leaderRecordKind);
      g.set("GRPHLEAD(1) HEADLEAD(1)", "LNBLEA", leaderKind);
    }
    g.set("GRPHPROJ(1) HEADPROJ(1)", "LNBLAT", static_cast<int>(lines.size()));
    for (std::size_t l = 0; l < lines.size(); ++l) {
      const AttachmentLine& a = lines[l];
      const std::string line = indexedPath("GRPHPROJ(1) LIGATT", l + 1);
      const std::string head = line + " HEADGATT(1)";
      g.set(head, "LNSLAT", 1 + static_cast<int>(a.further.size())).set(head, "LDRNUM", a.endNumber);
      if (a.gap != 0) g.set(head, "LONDEP", a.gap);
      if (a.overshoot != 0) g.set(head, "LONLAT", a.overshoot);
      if (a.gapUnit != 0) g.set(head, "LGALAT", a.gapUnit);
      if (a.word != 0) g.set(head, "LTYLAT", a.word);
      if (a.polylineNumber != 0) g.set(head, "LNOBOX", a.polylineNumber);
      if (a.flags != 0) {
        g.set(head, "LGRSEG", a.flags);
        if (a.flags & 7) {
          g.set(line + " EPAISEG(1)", "LEPSEG", a.ownThickness).set(line + " EPAISEG(1)", "LCOSEG", a.ownColour);
          g.set(line + " EPAISEG(1)", "LTESEG", a.ownLineType);
        }
      }
      g.set(line + " TYPSEG(1) HEADSEG(1)", "LTPLAT", a.segmentType);
      g.set(line + " TYPSEG(1) HEADSEG(1)", "LCASEG", a.secondByte);
      if (a.endByte != 0) g.set(line + " TYPSEG(1) HEADSEG(1)", "LPTGAP", a.endByte);
      g.set(line + " TYPSEG(1) LGPRDE(1)", "LXYLAT", a.from[0]);
      g.set(line + " TYPSEG(1) LGPRDE(2)", "LXYLAT", a.from[1]);
      if (a.segmentType == 2) {
        g.set(line + " TYPSEG(1) CERCLE(1)", "LXYLAC", a.centre[0]);
        g.set(line + " TYPSEG(1) CERCLE(2)", "LXYLAC", a.centre[1]);
      }
      for (std::size_t k = 0; k < a.further.size(); ++k) {
        const std::string segment = indexedPath((line + " TYPSEG").c_str(), static_cast<int>(k) + 2);
        g.set(segment + " HEADSEG(1)", "LTPLAT", 1);
        g.set(segment + " LGPRDE(1)", "LXYLAT", a.further[k][0]);
        g.set(segment + " LGPRDE(2)", "LXYLAT", a.further[k][1]);
      }
    }
    return g;
  }

  host::fixture::Block endArea(host::fixture::Block g) const {
    g.set("GRPHSYMB(1) HEADSYMB(1)", "LNBRSY", arrangementWord);
    g.set("GRPHSYMB(1) HEADSYMB(1)", "LYMBIN", endArrangement);
    for (std::size_t r = 0; r < endRecords.size() && static_cast<int>(r) < arrangementWord; ++r) {
      const std::string record = indexedPath("GRPHSYMB(1) ORSYM", r + 1, " HEADRSYM(1)");
      g.set(record, "LFASYM", endRecords[r][0]).set(record, "LPOPOS", endRecords[r][1]);
      if (r < endRecordFlags.size()) {
        const std::array<int, 3>& f = endRecordFlags[r];
        g.set(record, "LGRSYM", f[0]).set(record, "LGESYM", f[1]);
        if (f[1] & 8) g.set(indexedPath("GRPHSYMB(1) ORSYM", r + 1, " TYPSYMB(1)"), "LTYSYM", f[2]);
      }
    }
    return g;
  }

  host::fixture::Block textContext() const {
    host::fixture::Block t("TXCTBLOC");
    t.set("LIBPOS", textSide).set("LNLTAB", static_cast<int>(textLineTypes.size()));
    for (std::size_t i = 0; i < textLineTypes.size(); ++i) {
      t.set(indexedPath("TXCTTABL", i + 1), "LTYELM", textLineTypes[i]);
      if (i < textLineReferences.size() && textLineReferences[i] != 0)
        t.set(indexedPath("TXCTTABL", i + 1), "LREELM", textLineReferences[i]);
    }
    return t;
  }

  host::fixture::Block values(std::int32_t numberFormat) const {
    host::fixture::Block v("VALUBLOC");
    v.set("LNBVAL", 1).set("VALUNUMR(1)", "LVALUE", value).set("VALUNUMR(1)", "LVAPRE", precision);
    v.set("VALUNUMR(1)", "LNMFOR", numberFormat).set("VALUNUMR(1)", "LECFOR", valueHeight);
    v.set("VALUNUMR(1)", "LFOGRA", valueGraphic).set("VALUNUMR(1)", "LTPVAL", valueType);
    v.set("VALUNUMR(1)", "LPRCFA", precisionKind).set("VALUNUMR(1)", "LNUFAC", factorLevel);
    return v;
  }

  // The element with its blocks; the standards are loaded first and the
  // standard values written into the standard's record.
  std::int32_t build() const {
    namespace fx = host::fixture;
    loadStandards();
    const std::int32_t k = standardNumber(standard);
    EXPECT_GT(k, 0) << standard;
    for (const StandardValue& v : standardValues) writeStandardValue(k, v);
    const std::int32_t e = fx::createElement(modelType, subtype);
    put(e, 160, head(k));
    const std::uint64_t noOwnValues = 0;
    fx::putItemWords(e, 161, std::vector<std::uint64_t>{noOwnValues});
    put(e, 162, host::fixture::Block("REPRBLOC"));
    host::fixture::Block g = endArea(graphic());
    if (!interruptions.empty()) {
      g.set("GRPHPROJ(1) HEADPROJ(1)", "LNBINT", static_cast<int>(interruptions.size()));
      for (std::size_t i = 0; i < interruptions.size(); ++i) {
        g.set(indexedPath("GRPHPROJ(1) LIGINT", i + 1, " HEADGINT(1)"), "LATINT", interruptions[i]);
        if (i < interruptionPoints.size())
          for (int k = 0; k < 4; ++k) {
            std::string at = indexedPath("GRPHPROJ(1) LIGINT", i + 1, " ");
            at += indexedPath("NBPTIN", k / 2 + 1, " ") + indexedPath("PTINT", k % 2 + 1);
            g.set(at, "LPTINT", interruptionPoints[i][static_cast<std::size_t>(k)]);
          }
      }
    }
    put(e, 163, g);
    put(e, 164, values(millimetreFormat()));
    put(e, 166, textContext());
    if (systemKind != 0) {
      host::fixture::Block m("MODLBLOC");
      m.set("LTYSYS", systemKind).set("LNCSYS", systemMembers);
      put(e, 167, m);
    }
    return e;
  }

  // Built and opened for display (member rank `member` in its system).
  std::int32_t open(std::int32_t member = 1) const {
    const std::int32_t e = build();
    std::int32_t status = 0, count = 0;
    if (systemKind != 0) {
      EXPECT_EQ(tcbofs(&e, &count, &status), 0);
    }
    const std::int64_t noKey[8] = {};
    const std::int32_t scaleFromView = 1;
    EXPECT_EQ(tcbgtr(&e, &member, noKey, &scaleFromView, &status), 0);
    EXPECT_EQ(status, 0);
    return e;
  }

  static void put(std::int32_t e, std::int32_t code, const host::fixture::Block& block) {
    const std::vector<std::uint8_t> bytes = block.bytes();
    host::fixture::putItem(e, code, bytes.data(), bytes.size());
  }

  static void loadStandards() {
    const std::int32_t one = 1, zero = 0;
    std::int32_t status = 0;
    EXPECT_EQ(tctprj(&one, &zero, &status), 0);
  }

  // The one-level millimetre number format with decimal separator code 11,
  // added to the loaded descriptions unless they hold it already.
  static std::int32_t millimetreFormat() {
    const std::string name = kor::padded("MM-ONE-LEVEL", 16);
    const std::int32_t family = 2, add = 1;
    std::int32_t found = 0, number = 0, status = 0;
    if (tcbxfd(name.c_str(), &family, &found, &number, &status, 16) == 0 && found == 2) return number;
    unsigned char record[328] = {};
    kor::put<double>(record, 16, 1.0);  // display unit size
    record[25] = 1;                     // length
    record[26] = 1;                     // millimetres
    record[28] = 1;                     // one level
    kor::put<double>(record, 40, 1.0);  // level 1 unit size
    kor::put<double>(record, 280, 1.0); // no remainder scale
    record[304] = 1;                    // trailing zeros removed
    record[305] = 1;                    // decimal separator by code
    kor::put<std::int32_t>(record, 308, 11);
    status = 0;
    EXPECT_EQ(tcbac2(&family, name.c_str(), &add, record, &number, &status, 16), 0);
    return number;
  }
};

}  // namespace kor::test
