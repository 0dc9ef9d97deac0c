// The packed override block's field order against its published form: the
// recurring groups, the 43 steps and the type table of step 7 as published,
// parsed and walked here for a set of type codes and switches; the image
// that tctcom packs must hold, section by section, the values of exactly
// these fields in this order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "blockstore/blockstore.h"
#include "tests/support/published_text.h"
#include "blockstore/override_field_order.h"
#include "common/bytes.h"
#include "context/context.h"
#include "context/parameter_set.h"
#include "context/standards_table.h"
#include "blockstore/override_block.h"
#include "blockstore/dictionaries.h"
#include "host/fixture.h"

namespace {

using Switch = kor::ctx::Switch;

// The published recurring groups of the field order.
constexpr char kGroups[] = R"TXT(- F(j): `SECPRF`(j) `SPOPRX`(j) `SPOPRY`(j) r4; `SPGPRF`(j) i2; `SPROSU`(j) i1; `SLIPRF`(j) t8.
- G(j): `SECPRF`(j) `SPOPRY`(j) r4.
- D(j): `SDECRX`(j) `SDECRY`(j) r4; `SPACAS`(j) `SRDCAS`(j) i1.
- S1(p) to S5(p), with k the occurrence that index parameter p selects: S1(p) is `SSYLO1`(k) `SSYAN1`(k) `SSYEP1`(k) r4, `SSYCO1`(k) `SSYTE1`(k) i2; S2(p) is `SSYLO2`(k) `SSYAN2`(k) `SSYEP2`(k) r4, `SSYCO2`(k) `SSYTE2`(k) i2; S3(p) is `SSYLO3`(k) `SSYAN3`(k) `SSYEP3`(k) r4, `SSYCO3`(k) `SSYTE3`(k) i2; S4(p) is `SSYLO4`(k) `SSYAN4`(k) `SSYEP4`(k) r4, `SSYCO4`(k) `SSYTE4`(k) i2; S5(p) is `SSYLO5`(k) `SSYAN5`(k) `SSYEP5`(k) r4, `SSYCO5`(k) `SSYTE5`(k) i2.)TXT";

// The published field order: its 43 steps.
constexpr char kSteps[] = R"TXT(| step | condition | fields in order |
|---|---|---|
| 1 | always | `SUTUMO` r8; `SMINIC` r4; `SECHVU` `SECHPL` `SECHDT` `STAILL` `SGOMME` `SENSEC` i1 |
| 2 | line switch | `SSTLSO`(1) `SSTLSU`(1) `SDAVST`(1) `SDARST`(1) r4 |
| 3 | frame switch | `SENCEP` r4; `SENCCO` `SENCTE` `SENCCI` i2 |
| 4 | line switch | `SSOUEP` r4; `SSOUCO` `SSOUTE` i2; `SSTLSU`(2) r4; `SCORED`(1) i1 |
| 5 | always | `SPOSIT` i1; `SDISCO` r8; `SPELRB` `SDEPLR` `SDEFLR` `SDEPSO` `SLOLDR` `SLFLDR` r4; `SLRPOI` i1; `SINNEN`(1) `SDEPAS`(1) `SINNEN`(2) `SDEPAS`(2) `SANGMI` `SANGMA` r4 |
| 6 | frame switch | `SENCAD` `SMICAD` `SDUCAD` `SCHENC` i1 |
| 7 | t = 1 to 8 | the fields of t in the type table below; nothing for t = 9 to 15 |
| 8 | `LMODUA` and line switch | `SCORED`(2) i1 |
| 9 | `LMODUA` | `SDIDUA` `SESPL1` `SESPL2` `SESPL3` `SESDUA` r4; `SRFDUA` `SPRLDU` `SDUFRA` `SDUALI` `SEPTYP` i1; then for j = 1 and then 2: `SECSEP`(j) `SECHHA`(j) r4, `SEPERS`(j) t8, `SNOSEP`(j) `SPGSEP`(j) i2, `SEXSEP`(j) i1 |
| 10 | `LMODUA` and t = 6 | `SECTIN`(2) `SECHTI`(2) `SPLTIN`(2) `SPLAIN`(2) r4; `SLITIN`(2) t8; `SPGTIN`(2) `SNOINT`(2) i2; `SMECHA`(2) `STYPIN`(2) `SCHVAL`(2) i1 |
| 11 | `LMODUA` and `LEXTEX` | by t: 1: G(12); 2: G(13); 3: G(14); 4: G(19) when `LMOSPH`, else G(15); 5: G(20) when `LMOSPH`, else G(16), then G(21) when `LTYSLM` is 6; 6: G(17); 7: G(18) when `LTYSLM` is 2, G(22) when it is 1; other t: nothing |
| 12 | `LMODUA` and `LEXTEX` | D(7) when text-context bit 7 is set; D(8) with bit 8; D(9) with bit 11; D(10) with bit 9; D(11) with bit 10; D(12) with bit 12 |
| 13 | `LMOSPH` and `LEXTEX` | t = 5: F(9); t = 4: F(8); other t: nothing |
| 14 | `LEXTEX`, t is not 8, and either t ≥ 9 or at least one of the text-context bits 1 to 12 is set | `STEXEP` r4; `STEXCO` `STEXTE` i2; then D(1) with text-context bit 1; D(2) with bit 2; D(3) with bit 5; D(4) with bit 3; D(5) with bit 4; `SPACAS`(6) i1 with bit 6 |
| 15 | always | one i1 field: `SORCIR` when t = 2 and `LTYSLM` > 1, `SORLIN` otherwise |
| 16 | t ≤ 8 and `LEADER` | `SECHE5`(t) r4; `STYPS5`(t) `SCHOE2`(t) i2; when `LVMECA` is false: `SCHOE3`(t) i2, `SNAMP5`(t) `SCHOEN`(t) `SNAML5`(t) t8, `SCHOE1`(t) t1 |
| 17 | t ≤ 8 | `SLDREP` r4; `SLDRCO` `SLDRTE` i2; `SVALEP` r4; `SVALCO` `SVALTE` i2; `SECHE1`(t) r4; `STYPS1`(t) `SCHOA2`(t) i2; when `LVMECA` is false: `SCHOA3`(t) i2, `SNAMP1`(t) `SCHOAN`(t) `SNAML1`(t) t8, `SCHOA1`(t) t1 |
| 18 | t ≤ 8 and `LEXSYS` | when `LVMECA` is false: `SCHOB3`(t) i2, `SNAMP2`(t) `SCHOBN`(t) `SNAML2`(t) t8, `SCHOB1`(t) t1; then `STYPS2`(t) i2; `SECHE2`(1) r4; `SCHOB2`(1) i2; `SEXSIN`(1) i1 |
| 19 | t ≤ 3 and `LMOCUL` | `STYPS4`(t) `SCHOD2`(1) i2; `SECHE4`(t) r4; `SEXSYO`(1) i1; S3(`SCHOD2`(1)); when `LVMECA` is false: `SCHOD3`(t) i2, `SNAMP4`(t) `SCHODN`(t) `SNAML4`(t) t8, `SCHOD1`(t) t1 |
| 20 | t ≤ 7 | `SVALO1` `SVALO2` `SVALO5` `SVALO6` r8; `SMODO1` `SMODO2` `SMODO5` `SMODO6` `SRFDI1` `SRFDI2` `SRFDI5` `SRFDI6` `SASSO1` `SASSO2` `SASSO5` `SASSO6` i1; `SPLCLB` r4; `SRFLBE`, `SOULIB`(1) to `SOULIB`(4) i1; `SLONLC`(1) to `SLONLC`(4) r4 |
| 21 | t ≤ 7 and `LEADER` | `SVALO3` `SVALO4` r8; `SMODO3` `SMODO4` `SRFDI3` `SRFDI4` `SASSO3` `SASSO4` `SJUSTI`(5) `SJUSTI`(6) i1; `SPOREL`(2) `SPOREL`(4) `SPOREL`(5) `SPOREL`(6) r4 |
| 22 | t ≤ 7 and `LMOCUL` | `SJUSTI`(7) to `SJUSTI`(10) i1; `SPOREL`(7) to `SPOREL`(10) r4 |
| 23 | t ≤ 7 | when neither `LEADER` nor `LMOCUL` is set: `SJUSTI`(1) `SJUSTI`(2) `SJUSTI`(3) `SJUSTI`(4) `SJUSTI`(11) i1, then `SPOREL`(1) `SPOREL`(2) `SPOREL`(3) `SPOREL`(4) `SPOREL`(11) r4; otherwise only `SJUSTI`(2) `SJUSTI`(4) i1 |
| 24 | t ≤ 6 | S1(`SCHOA2`(t)); `SREFLC`(1) to `SREFLC`(5) i1; when `LEADER`: `SLONLC`(7) r4, `SREFLC`(6) i1; when `LMOCUL`: `SLONLC`(8) `SLONLC`(9) r4, `SREFLC`(7) `SREFLC`(8) i1 |
| 25 | `LEXGRA` | `SLDCEP` r4; `SLDCCO` `SLDCTE` i2 |
| 26 | `LEADER` | `SDELEA` r4; `SYLELC` `SOULEA`(1) `SOULEA`(2) i1; `SLPPLD`(1) `SLPPLD`(2) r4 |
| 27 | `LMOCUL` | `SLONGU` `SGAPCU` `SDILRI` `SDEPCU` r4; `SORLIB` r8; `SCUSIG` `SLRORC` `SVAORC` `SRFPOC` `SMODCU` `SREFDI` `SPRLDC` `SPRLDR` `SPRLDE` `SRFLRI` i1; `SLNCUM`(1) `SLNCUM`(2) r4; `SRFLIC`(1) `SRFLIC`(2) i1 |
| 28 | `LFALCO` | `SDEPFC` `SESPFC` r4; `SCHSYM` i2; then for j = 1 and then 2: `SYMECH`(j) r4, `SYMBAV`(j) i2, `STYLIB`(j) i1; when `LVMECA` is false: `SECVNU`(1) `SECVNU`(2) `SECPAN`(1) `SECPAN`(2) `SLFCEC`(1) `SLFCEC`(2) r4, `SPGRAN`(1) `SPGRAN`(2) `SFAVNU`(1) `SFAVNU`(2) `SLFCGR`(1) `SLFCGR`(2) i2, `SLFCAV`(1) `SLFCAV`(2) t8 |
| 29 | `LDEMIC` | for j = 1 and then 2: `SVAPRD`(j) `SDPASY`(j) r4, `SPRODM`(j) i1 |
| 30 | t ≤ 5 and `LEXSYS` | `SDILCK` r8 |
| 31 | `LMOFUN` ≥ 2 or the `LMOFUN` second value ≥ 2 | `SLBRIS` `SANBRI` `SDECBR` r4 |
| 32 | t = 9 or 11 to 15 | `SCORXT` `SCORYT` `SDISLT` `SANGLT` r8; `SMODOT` `SPOSTE` `SJUSTE` `SPTACT` `SORTRF` `SASRDI` `SASOCI` i1; `SVORLT` r8 |
| 33 | t = 11 to 15 | `SLDAEP` r4; `SLDACO` `SLDATE` i2; `SPLCLI` `SINLCN` `SLAVPS` `SLAPPS` r4; `SRFLIN` `SVISEG` i1 |
| 34 | t = 14 or 15 | `SECSM2` r4; `STPSM2` `SNMSB2` i2; when `LVMECA` is false: `SNMSB3` i2, `SNPSM2` `SNLSM2` `SNMSBN` t8, `SNMSB1` t1 |
| 35 | t = 11 or 13 | `SECSM3` r4; `STPSM3` `SNMSC2` i2; S4(`SNMSC2`); when `LVMECA` is false: `SNMSC3` i2, `SNPSM3` `SNLSM3` `SNMSCN` t8, `SNMSC1` t1 |
| 36 | t = 11 | `SECSM4` r4; `STPSM4` `SNMSD2` i2; S2(`SNMSD2`); when `LVMECA` is false: `SNMSD3` i2, `SNMSD1` t1, `SNPSM4` `SNLSM4` `SNMSDN` t8 |
| 37 | t = 12 | `SECSM5` r4; `STPSM5` `SNMSE2` i2; S2(`SNMSE2`); when `LVMECA` is false: `SNMSE1` t1, `SNMSE3` i2, `SNLSM5` `SNPSM5` `SNMSEN` t8 |
| 38 | t = 14 or 15 | S2(`SNMSB2`) |
| 39 | t = 15 | `SECSM1` r4; `STPSM1` `SNMSA2` i2; S2(`SNMSA2`); when `LVMECA` is false: `SNMSA3` i2, `SNPSM1` `SNLSM1` `SNMSAN` t8, `SNMSA1` t1 |
| 40 | t ≤ 7 | `SECRIC` i1 |
| 41 | t ≤ 6 | `SPRIOR` i1; `SDILIS` r4; `SORTIE` i1; `STELIB` i2; `SMAJOR` r4; `SAPPLI` i1; `SDIMIN` r4 |
| 42 | t = 13 | `SDISDF` `SLONDF` r4; `STYPDF` i1 |
| 43 | t = 9 or 11 to 15 | `SECRIT` i1 |)TXT";

// The published type table of step 7.
constexpr char kTypeTable[] = R"TXT(| t | fields in order |
|---|---|
| 1 | F(1) when `LEXTEX`; `SEXILI`(1) to `SEXILI`(4) i1; `SLDACA`(1) `SLDCLA`(1) r4 |
| 2 | when `LTYSLM` is 2 or 3: `SLNARC` `SLRARC` `SLNNRC` `SLRNRC` `SLNXRC` `SLRXRC` `SHTARC` `SHRARC` `SESARC` `SERARC` r4, `SVIARC` `SORLRC` `STLARC` `STHARC` `STEARC` `STMNRC` `STMXRC` i1; F(2) when `LEXTEX`; `SEXILI`(5) to `SEXILI`(8) i1; `SLDACA`(2) `SLDCLA`(2) r4 |
| 3 | F(3) when `LEXTEX`; `SEXILI`(9) to `SEXILI`(12) i1; `SLDACA`(3) r4 |
| 4 | `SDPCEN`(1) `SDPCEN`(2) `SVALPR`(1) `SVALPR`(3) r4; F(4) when `LEXTEX`; `SLONLC`(5) r4; `SPROLO`(1) `SPROLO`(2) i1; `SLDCLA`(3) r4; when `LMORLM` is 2 and `LTYSLM` is 2 or 5: `SECHE3` r4, `STYPS3` `SCHOC2` i2, `SANTBR` `SRAPLN` r4, `STRPAR` `SECRPC` i1, S5(`SCHOC2`), and when `LVMECA` is false `SCHOC3` i2, `SNAMP3` `SCHOCN` `SNAML3` t8, `SCHOC1` t1 |
| 5 | `SDPCEN`(1) `SDPCEN`(2) `SVALPR`(2) `SVALPR`(4) r4; F(5) when `LEXTEX`; `SLONLC`(6) r4; `SEXILI`(13) to `SEXILI`(16), `SPROLO`(3) `SPROLO`(4) i1; `SLDACA`(4) `SLDCLA`(4) r4; when `LTYSLM` is 6: F(10) when `LEXTEX`, then `SANRPC` r8 |
| 6 | F(6) when `LEXTEX`; `SEXILI`(17) to `SEXILI`(20) i1; `SLDACA`(5) `SLDCLA`(5) `SECTIN`(1) `SECHTI`(1) `SPLTIN`(1) `SPLAIN`(1) r4; `SLITIN`(1) t8; `SPGTIN`(1) `SNOINT`(1) i2; `SMECHA`(1) `STYPIN`(1) `SCHVAL`(1), `SMESRE`(1) to `SMESRE`(4) i1 |
| 7 | `SMERGZ` r8; `SECHPO` `SECHDO` `SECHSE` `SNUMDE` r4; `SVALDO` i4; `SGRASE` i2; `SACRLI` `SREPPE` `SMOCAL` `SPOURC` `SEPAPE` `SALNUD` i1; `SYMSLO` i4; when `LEXTEX`: F(7) when `LTYSLM` is 2, F(11) when it is 1 |
| 8 | `SECHSY` r4; `STYPTA` `SPTANC` `SYMEXT` i1; then for j = 1 and then 2: `SECECO`(j) r4, `SFAFCO`(j) i2, `SPRECO`(j) `SNFACO`(j) i1 |)TXT";

// One case of the test. The type code, header values and switches steer the walk through the
// published text and are also written to the parameter set that tctcom packs from. lmofun2 is the
// second value of LMOFUN that step 31 mentions.
struct Config {
  const char* label;
  int t;
  int ltyslm, lmorlm, lmofun, lmofun2;
  std::vector<Switch> on;
  int index;  // the value every index parameter holds (0: occurrence 1)
};

// One value the image must hold. The section numbers follow the order in which the image stores
// its sections; sectionOfTag, kWidth and both kTags arrays are built on the same numbering and
// must change together with it.
struct Field {
  int section;  // 0 r8, 1 t8, 2 r4, 3 i4, 4 i2, 5 i1, 6 t1
  std::string name;
  int occ;
};

constexpr auto trim = kor::test::trimBlanks;

// Starting rfind at 0 lets it match at the front only, so the rest of the string is not searched.
bool startsWith(const std::string& s, const std::string& p) { return s.rfind(p, 0) == 0; }

// Splits at `by` outside parentheses.
std::vector<std::string> splitTop(const std::string& text, const std::string& by) {
  // The depth count keeps a bracketed argument in one piece, even with brackets nested inside it.
  // Parts come back trimmed, and a text without the separator comes back as one part, so the
  // result is never empty.
  std::vector<std::string> parts;
  int depth = 0;
  std::size_t from = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')') --depth;
    if (depth == 0 && text.compare(i, by.size(), by) == 0) {
      parts.push_back(trim(text.substr(from, i - from)));
      from = i + by.size();
      // The loop's own increment follows, so the scan resumes exactly at the start of the next
      // part.
      i = from - 1;
    }
  }
  parts.push_back(trim(text.substr(from)));
  return parts;
}

// Gives -1 for a word that is not a tag; items() uses this to tell a closing tag from a name that
// still waits for one.
int sectionOfTag(const std::string& tag) {
  static const char* kTags[] = {"r8", "t8", "r4", "i4", "i2", "i1", "t1"};
  for (int s = 0; s < 7; ++s)
    if (tag == kTags[s]) return s;
  return -1;
}

// A small interpreter for the published text. walk() takes the steps in number order, holds()
// judges a step's condition, body() splits its fields into clauses, items() splits a clause into
// names and group calls, and group() runs body() again on the group's own text. Fields gather in
// out_ in text order with the sections mixed; the test sorts them out by section. Unknown
// switches, header fields and groups are reported as test failures.
class FieldOrder {
 public:
  // The configuration and the record are only stored here and read during walk(). Both must
  // outlive the object, and the record must be filled before the walk because index parameters are
  // taken from it.
  FieldOrder(const Config& c, const unsigned char* record) : c_(c), record_(record) {
    parseGroups();
    parseTable(kSteps, steps_);
    parseTable(kTypeTable, types_);
  }

  // Fields are appended to out_, so one object serves for one walk; a second call would add all of
  // them again.
  std::vector<Field> walk() {
    for (const auto& [number, step] : steps_) {
      SCOPED_TRACE("step " + std::to_string(number));
      if (holds(step.first)) body(step.second);
    }
    return out_;
  }

 private:
  using Row = std::pair<std::string, std::string>;  // condition (or ""), fields

  // Starting at 1 skips the leading bar, and the last cell ends at the final bar. Rows whose first
  // cell does not begin with a digit, namely the heading and the line of dashes, are dropped. The
  // text must hold no empty line, because substr(1) of one throws.
  void parseTable(const char* text, std::map<int, Row>& rows) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
      std::vector<std::string> cells;
      std::size_t from = 1;
      for (std::size_t at = line.find(" | ", from); at != std::string::npos; at = line.find(" | ", from)) {
        cells.push_back(trim(line.substr(from, at - from)));
        from = at + 3;
      }
      cells.push_back(trim(line.substr(from, line.rfind('|') - from)));
      if (cells.empty() || cells[0].empty() || !std::isdigit(static_cast<unsigned char>(cells[0][0]))) continue;
      const int n = std::stoi(cells[0]);
      // Three cells are number, condition and fields. The type table has two, and its rows get the
      // condition "always". The map is ordered by number, which gives walk() its step order.
      rows[n] = cells.size() == 3 ? Row{cells[1], cells[2]} : Row{"always", cells[1]};
    }
  }

  void parseGroups() {
    std::istringstream in(kGroups);
    std::string line;
    while (std::getline(in, line)) {
      line = trim(line.substr(2));
      // S1 to S5 share one line, which is cut into five groups with parameter p, each body being
      // the text after "is". F, G and D have a line of their own with parameter j.
      if (startsWith(line, "S1(p) to S5(p)")) {
        for (const std::string& g : splitTop(line.substr(line.find(": ") + 2), "; ")) {
          const std::size_t is = g.find(" is ");
          groups_[g.substr(0, 2)] = {"p", g.substr(is + 4)};
        }
        continue;
      }
      const std::size_t open = line.find('(');
      // The letter in the brackets is kept with the body: group() later takes j as an occurrence
      // number and p as the name of an index parameter.
      groups_[line.substr(0, open)] = {line.substr(open + 1, line.find(')') - open - 1),
                                       line.substr(line.find(": ") + 2)};
    }
  }

  bool on(Switch s) const {
    for (Switch o : c_.on)
      if (o == s) return true;
    return false;
  }

  bool switchNamed(const std::string& n) const {
    // These are the names the published conditions use as plain switches. LTYSLM and LMORLM hold
    // numbers and are compared through headerValue() instead.
    static const std::map<std::string, Switch> kNames = {
        {"LEXTEX", kor::ctx::kLextex}, {"LEXSYS", kor::ctx::kLexsys}, {"LEXGRA", kor::ctx::kLexgra},
        {"LDEMIC", kor::ctx::kLdemic}, {"LEADER", kor::ctx::kLeader}, {"LMOSPH", kor::ctx::kLmosph},
        {"LMODUA", kor::ctx::kLmodua}, {"LFALCO", kor::ctx::kLfalco}, {"LMOCUL", kor::ctx::kLmocul},
        {"LVMECA", kor::ctx::kLvmeca}};
    const auto it = kNames.find(n);
    if (it == kNames.end()) {
      ADD_FAILURE() << "unknown switch " << n;
      return false;
    }
    return on(it->second);
  }

  // Text-context bits are consecutive switches from kTextBit1 on, so bit 5 is kTextBit1 + 4. Bits
  // 1 to 11 are mapped this way; bit 12 counts as clear in this walk.
  bool textBit(int k) const { return k <= 11 && on(static_cast<Switch>(kor::ctx::kTextBit1 + k - 1)); }

  int headerValue(const std::string& n) const {
    if (n == "LTYSLM") return c_.ltyslm;
    if (n == "LMORLM") return c_.lmorlm;
    ADD_FAILURE() << "unknown header field " << n;
    return 0;
  }

  // "t = 9 or 11 to 15", "t = 1 to 8", "t = 14 or 15", "t ≤ 8", "t is not 8", "t ≥ 9".
  bool typeCondition(const std::string& a) const {
    // The 6 counts bytes, not characters: the sign takes three bytes in UTF-8, and the t and two
    // blanks make up the rest.
    if (startsWith(a, "t \u2264 ")) return c_.t <= std::stoi(a.substr(6));
    if (startsWith(a, "t \u2265 ")) return c_.t >= std::stoi(a.substr(6));
    if (startsWith(a, "t is not ")) return c_.t != std::stoi(a.substr(9));
    if (!startsWith(a, "t = ")) return false;
    // "9 or 11 to 15" gives the alternatives 9 and "11 to 15". std::stoi reads the leading number
    // of each, and an alternative without "to" is a range of one value, so t = 12 passes and t =
    // 10 does not.
    for (const std::string& alt : splitTop(a.substr(4), " or ")) {
      const std::size_t to = alt.find(" to ");
      const int lo = std::stoi(alt), hi = to == std::string::npos ? lo : std::stoi(alt.substr(to + 4));
      if (c_.t >= lo && c_.t <= hi) return true;
    }
    return false;
  }

  bool atom(std::string a) {
    a = trim(a);
    if (a == "always") return true;
    if (a == "line switch") return on(kor::ctx::kLineSwitch);
    if (a == "frame switch") return on(kor::ctx::kFrameSwitch);
    if (startsWith(a, "t ")) return typeCondition(a);
    if (startsWith(a, "text-context bit ")) return textBit(std::stoi(a.substr(17)));
    if (startsWith(a, "bit ")) return textBit(std::stoi(a.substr(4)));
    // Matched as a whole sentence, because it compares two values of LMOFUN and headerValue() does
    // not know that name.
    if (a == "`LMOFUN` \u2265 2 or the `LMOFUN` second value \u2265 2") return c_.lmofun >= 2 || c_.lmofun2 >= 2;
    if (a == "neither `LEADER` nor `LMOCUL` is set") return !switchNamed("LEADER") && !switchNamed("LMOCUL");
    if (a.size() >= 8 && a[0] == '`') {
      const std::string n = a.substr(1, 6);
      // Remembered for a later "it": in "F(7) when LTYSLM is 2, F(11) when it is 1" the second
      // condition has no name of its own.
      subject_ = n;
      // Position 8 is the first character after the closing backtick, which relies on names of
      // exactly six characters. What follows decides the reading: nothing means the switch must be
      // set, "is false" that it must be clear, and anything else compares a header number.
      const std::string rest = trim(a.substr(8));
      if (rest.empty()) return switchNamed(n);
      if (rest == "is false") return !switchNamed(n);
      return headerCondition(headerValue(n), rest);
    }
    if (startsWith(a, "it ")) return headerCondition(headerValue(subject_), a.substr(3));
    ADD_FAILURE() << "condition not understood: " << a;
    return false;
  }

  // "is 2", "is 2 or 3", "> 1".
  bool headerCondition(int v, const std::string& rest) const {
    if (startsWith(rest, "> ")) return v > std::stoi(rest.substr(2));
    if (!startsWith(rest, "is ")) {
      ADD_FAILURE() << "header condition not understood: " << rest;
      return false;
    }
    // One matching alternative is enough: "is 2 or 5" holds for 2 and for 5.
    for (const std::string& alt : splitTop(rest.substr(3), " or "))
      if (v == std::stoi(alt)) return true;
    return false;
  }

  bool holds(std::string cond) {
    cond = trim(cond);
    // This condition of step 14 is recognised as a whole, since splitting it at " and " would tear
    // apart its "either ... or" part.
    const std::string longest =
        "`LEXTEX`, t is not 8, and either t \u2265 9 or at least one of the text-context bits 1 to 12 is set";
    if (cond == longest) {
      bool anyBit = false;
      for (int k = 1; k <= 12; ++k) anyBit = anyBit || textBit(k);
      // With LEXTEX set, types from 9 up need no text bit, types below 8 need at least one, and
      // type 8 never qualifies.
      return switchNamed("LEXTEX") && c_.t != 8 && (c_.t >= 9 || anyBit);
    }
    // The closing " is set" is cut off because atom() expects just the bit number after
    // "text-context bit".
    if (startsWith(cond, "text-context bit ") && cond.size() > 7 && cond.substr(cond.size() - 7) == " is set")
      return atom(cond.substr(0, cond.size() - 7));
    if (cond.find("neither") == std::string::npos && cond.find(" and ") != std::string::npos) {
      // The parts are judged from left to right and the first that fails ends it, so "`LMORLM` is
      // 2 and `LTYSLM` is 2 or 5" becomes two atoms, the "or" staying inside the second.
      for (const std::string& part : splitTop(cond, " and "))
        if (!atom(part)) return false;
      return true;
    }
    return atom(cond);
  }

  // A clause list: "; "-separated clauses.
  void body(const std::string& text) {
    // Holds the outcome of the latest "when" clause for an "otherwise only" clause behind it, as
    // in step 23. It starts as true so that an "otherwise" without a "when" before it adds
    // nothing.
    bool lastWhen = true;
    for (std::string clause : splitTop(text, "; ")) {
      if (startsWith(clause, "then ")) clause = clause.substr(5);
      if (startsWith(clause, "otherwise only ")) {
        if (!lastWhen) items(clause.substr(15));
        continue;
      }
      if (startsWith(clause, "the fields of t in the type table below")) {
        // Step 7 hands over to the type table here. Types 9 to 15 have no row in it and add
        // nothing.
        if (types_.count(c_.t)) body(types_[c_.t].second);
        continue;
      }
      if (startsWith(clause, "nothing") || startsWith(clause, "other t: nothing")) continue;
      if (startsWith(clause, "by t: ")) clause = clause.substr(6);
      if (startsWith(clause, "one i1 field: ")) {
        // "A when COND, B otherwise"
        const std::vector<std::string> alts = splitTop(clause.substr(14), ", ");
        // Step 15 chooses one of two names: SORCIR if its condition holds, SORLIN if not. Its tag
        // stands in the opening words of the clause, so " i1" is added back for items().
        const std::size_t when = alts[0].find(" when ");
        const std::string chosen = holds(alts[0].substr(when + 6)) ? alts[0].substr(0, when)
                                                                   : alts[1].substr(0, alts[1].find(" otherwise"));
        items(chosen + " i1");
        continue;
      }
      // "N: BODY" and "t = N: BODY" cases of the type code.
      if (std::isdigit(static_cast<unsigned char>(clause[0])) && clause.find(": ") != std::string::npos) {
        // std::stoi reads the case number up to the colon, so "5: G(20) ..." is used for t = 5
        // alone. The first case of step 11 arrives here too, its "by t: " having been removed
        // above.
        if (c_.t == std::stoi(clause)) items(clause.substr(clause.find(": ") + 2));
        continue;
      }
      if (startsWith(clause, "t = ") && clause.find(": ") != std::string::npos) {
        if (typeCondition(clause.substr(0, clause.find(": ")))) items(clause.substr(clause.find(": ") + 2));
        continue;
      }
      if (startsWith(clause, "when ")) {
        const std::size_t colon = clause.find(": ");
        lastWhen = holds(clause.substr(5, colon - 5));
        if (lastWhen) items(clause.substr(colon + 2));
        continue;
      }
      if (startsWith(clause, "for j = 1 and then 2: ")) {
        // The whole list runs for j = 1 and then again for j = 2. Step 29 thus puts SVAPRD(1),
        // SDPASY(1), SVAPRD(2), SDPASY(2) into the r4 section, not both SVAPRD values first.
        for (int j : {1, 2}) {
          const int saved = j_;
          j_ = j;
          items(clause.substr(22));
          j_ = saved;
        }
        continue;
      }
      items(clause);
    }
  }

  // A ", "-separated list of items; untagged names wait for the next tag.
  void items(const std::string& text) {
    // Names collect here until a tag closes them, even across commas: in step 20 SRFLBE waits for
    // the i1 that follows the SOULIB range.
    std::vector<std::pair<std::string, int>> pending;
    // gate closes for the rest of the list once an "and when" condition fails. lastCond is the
    // outcome of the previous item and decides whether a following "else" is taken.
    bool gate = true, lastCond = true;
    for (std::string item : splitTop(text, ", ")) {
      if (startsWith(item, "then ")) item = item.substr(5);
      if (startsWith(item, "and when ")) {
        // "and when COND NAMES...": COND gates the rest of the list.
        const std::size_t name = item.find(" `", 9);
        const std::string cond = item.substr(9, name - 9);
        gate = gate && holds(cond);
        item = item.substr(name + 1);
      }
      if (startsWith(item, "else ")) {
        // What follows "else" is taken as a group call, as in step 11, where type 4 takes G(19)
        // with LMOSPH and G(15) without it.
        if (gate && !lastCond) group(item.substr(5));
        continue;
      }
      // A postfix condition: "X when COND" or "X with bit N".
      std::string cond;
      // Both words are six characters long with their blanks, hence at + 6. " with " is cut behind
      // a quoted name as well: "`SPACAS`(6) i1 with bit 6" leaves the tag as the last word of the
      // item.
      for (const char* word : {" when ", " with "}) {
        const std::size_t at = item.find(word);
        if (at != std::string::npos && (item[0] != '`' || item.find('`', at) == std::string::npos ||
                                        std::string(word) == " with ")) {
          cond = item.substr(at + 6);
          item = item.substr(0, at);
          break;
        }
      }
      // A closed gate wins over the item's own condition, which is then not judged at all.
      const bool take = gate && (cond.empty() || holds(cond));
      lastCond = cond.empty() ? true : take;
      if (item[0] != '`') {
        if (take) group(item);
        continue;
      }
      // Names, ranges "`A`(1) to `A`(4)" and perhaps a tag at the end.
      std::vector<std::string> words = splitTop(item, " ");
      int tag = sectionOfTag(words.back());
      if (tag >= 0) words.pop_back();
      for (std::size_t w = 0; w < words.size(); ++w) {
        if (words[w] == "to") continue;
        const auto [name, occ] = nameOf(words[w]);
        if (w + 2 < words.size() && words[w + 1] == "to") {
          const int last = nameOf(words[w + 2]).second;
          // "`SEXILI`(1) to `SEXILI`(4)" becomes four entries. The 2 added to w, with the loop's
          // own step, moves past "to" and the end of the range.
          for (int k = occ; k <= last; ++k) pending.emplace_back(name, k);
          w += 2;
          continue;
        }
        pending.emplace_back(name, occ);
      }
      // The tag gives its section to all pending names, in their order. They are cleared even if
      // the item is not taken, or they would slip into the section of the next tag.
      if (tag >= 0) {
        if (take)
          for (const auto& [n, o] : pending) out_.push_back({tag, n, o});
        pending.clear();
      }
    }
    EXPECT_TRUE(pending.empty()) << "names without a tag in: " << text;
  }

  // "`NAME`" or "`NAME`(arg)" with arg a number, t, j or k.
  std::pair<std::string, int> nameOf(const std::string& word) {
    // Without brackets the occurrence is 1. The letters t, j and k take their values from the
    // state of the walk, so `SECHE5`(t) means occurrence 4 for type 4.
    const std::string name = word.substr(1, 6);
    const std::size_t open = word.find('(');
    if (open == std::string::npos) return {name, 1};
    const std::string arg = word.substr(open + 1, word.rfind(')') - open - 1);
    if (arg == "t") return {name, c_.t};
    if (arg == "j") return {name, j_};
    if (arg == "k") return {name, k_};
    return {name, std::stoi(arg)};
  }

  // "F(1)", "G(12)", "D(7)", "S1(`SCHOA2`(t))".
  void group(const std::string& call) {
    const std::size_t open = call.find('(');
    const std::string g = call.substr(0, open);
    // The last closing bracket ends the argument, so one with brackets of its own, such as
    // `SCHOA2`(t), stays whole.
    const std::string arg = call.substr(open + 1, call.rfind(')') - open - 1);
    const auto it = groups_.find(g);
    if (it == groups_.end()) {
      ADD_FAILURE() << "unknown group " << call;
      return;
    }
    // Saved because the group's body runs with its own j_ or k_, while the clause that called it
    // may still need the old values.
    const int savedJ = j_, savedK = k_;
    if (it->second.first == "p") {
      const auto [name, occ] = nameOf(arg);
      // For S1 to S5 the argument names an index parameter, and its value in the record selects
      // occurrence k: 13 selects occurrence 13, while 0 or a value outside 1 to 13 selects 1. The
      // symbol names read this way have 13 occurrences each.
      const std::int16_t p = kor::get<std::int16_t>(record_, kor::ovr::valueOffset(name.c_str(), occ));
      k_ = p >= 1 && p <= 13 ? p : 1;
    } else {
      j_ = std::stoi(arg);
    }
    body(it->second.second);
    j_ = savedJ;
    k_ = savedK;
  }

  const Config& c_;
  const unsigned char* record_;
  std::map<std::string, std::pair<std::string, std::string>> groups_;  // name -> (parameter, body)
  std::map<int, Row> steps_, types_;
  std::vector<Field> out_;
  // j_ is the occurrence set by a "for j" loop or a group argument, k_ the one an index parameter
  // selected. nameOf() puts them in for the letters j and k.
  int j_ = 1, k_ = 1;
  std::string subject_;
};

Switch textContextBit(int k) { return static_cast<Switch>(kor::ctx::kTextBit1 + k - 1); }

std::vector<Switch> allSwitches(bool vmeca) {
  // LVMECA is added on request only, because it takes fields away: several steps pack some of
  // their fields just when it is false.
  std::vector<Switch> s = {kor::ctx::kLextex, kor::ctx::kLexsys, kor::ctx::kLexgra, kor::ctx::kLdemic,
                           kor::ctx::kLeader, kor::ctx::kLmosph, kor::ctx::kLmodua, kor::ctx::kLfalco,
                           kor::ctx::kLmocul, kor::ctx::kFrameSwitch, kor::ctx::kLineSwitch};
  if (vmeca) s.push_back(kor::ctx::kLvmeca);
  for (int k = 1; k <= 11; ++k) s.push_back(static_cast<Switch>(kor::ctx::kTextBit1 + k - 1));
  return s;
}

std::vector<Config> configs() {
  using namespace kor::ctx;
  // Between them the cases turn many conditions both ways. The first case meets step 31 through
  // lmofun and the second through lmofun2; "type 9, text" enters step 14 without a text bit; index
  // values 0 and 13 reach the fallback and the upper end of the symbol occurrences.
  const std::vector<Switch> all = allSwitches(false), allVmeca = allSwitches(true);
  return {
      {"type 1, every switch", 1, 2, 2, 2, 0, all, 3},
      {"type 2 circular, every switch and LVMECA", 2, 3, 0, 0, 2, allVmeca, 5},
      {"type 2 straight", 2, 1, 0, 0, 0, all, 0},
      {"type 3, symbols of a curve", 3, 0, 0, 0, 0, all, 13},
      {"type 4 radial", 4, 2, 2, 0, 0, all, 2},
      {"type 4 without sphere", 4, 5, 2, 0, 0, {kLextex, kLmodua, kLeader, textContextBit(5), textContextBit(7)}, 1},
      {"type 5, slope 6", 5, 6, 0, 0, 0, all, 4},
      {"type 5 without sphere", 5, 6, 0, 0, 0, {kLextex, kLmodua, kLineSwitch}, 4},
      {"type 6", 6, 0, 0, 3, 0, all, 6},
      {"type 7, slope 2", 7, 2, 0, 0, 0, all, 7},
      {"type 7, slope 1, no leader", 7, 1, 0, 0, 0, {kLextex, kLmodua, kLexsys, textContextBit(10)}, 8},
      {"type 8", 8, 0, 0, 0, 0, all, 9},
      {"type 9, no switch", 9, 0, 0, 0, 0, {}, 0},
      {"type 9, text", 9, 0, 0, 0, 0, {kLextex}, 0},
      {"type 11", 11, 0, 0, 0, 0, all, 10},
      {"type 12", 12, 0, 0, 0, 0, allVmeca, 11},
      {"type 13", 13, 0, 0, 0, 0, all, 12},
      {"type 14", 14, 0, 0, 0, 0, all, 2},
      {"type 15", 15, 0, 0, 0, 0, all, 3},
      {"type 1, no switch", 1, 0, 0, 0, 0, {}, 1},
  };
}

// Value bytes that tell the fields apart: random, and the one-byte values
// of neighbouring rows different.
void fillRecord(unsigned char* body, const Config& c) {
  // The fixed start value makes the fill the same on each run, so a failure can be repeated. Bytes
  // 0 to 31, where SNMSTD and SNMINT lie, are left alone; the published steps do not name these
  // two.
  unsigned x = 2463534242u;
  for (int i = 32; i < 4704; ++i) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    body[i] = static_cast<unsigned char>(x);
  }
  for (int r = 1; r <= kor::kSDictionaryRows; ++r) {
    const int t = kor::sDictionaryType[r - 1];
    // Gives 1 to 251 and never 0: row 250 gets 251, row 251 gets 1. Random bytes alone could make
    // two neighbours equal and hide a swap of their order.
    if (t == 1 || t == 11) body[kor::sDictionaryPosition[r - 1] - 8] = static_cast<unsigned char>(r % 251 + 1);
  }
  // Has to come after the random fill, which would leave index values mostly outside 1 to 13. All
  // occurrences get the same value, so the walk reads the same index for each type code.
  for (const char* index : {"SCHOA2", "SCHOB2", "SCHOC2", "SCHOD2", "SCHOE2", "SNMSA2", "SNMSB2", "SNMSC2",
                            "SNMSD2", "SNMSE2"}) {
    const kor::DictionaryRows rows = kor::sDictionaryFind(index);
    for (int k = 1; k <= rows.count; ++k)
      kor::put<std::int16_t>(body, kor::ovr::valueOffset(index, k), static_cast<std::int16_t>(c.index));
  }
  std::memset(body + 4704, 255, 5473 - 4704);  // every element-parameter flag set
}

// gtest finds this function through the argument's type and prints the label instead of the raw
// bytes of the Config.
void PrintTo(const Config& c, std::ostream* os) { *os << c.label; }

class PublishedFieldOrder : public ::testing::TestWithParam<Config> {};

TEST_P(PublishedFieldOrder, EverySectionHoldsItsFieldsInThePublishedOrder) {
  const Config& c = GetParam();
  host::fixture::reset();
  const std::int32_t e = host::fixture::createElement(37, 1);
  const std::uint64_t empty[3] = {0, 0, 0};
  host::fixture::putItemWords(e, 161, empty);
  // Taken by reference, because tctcom is given only the element and a status; what it packs has
  // to be set up here beforehand.
  kor::ctx::AnnotationParameterSet& set = kor::ctx::parameterSet();
  set.typeCode = c.t;
  set.ltyslm = c.ltyslm;
  set.lmorlm = c.lmorlm;
  set.lmofun = c.lmofun;
  set.lmofun2 = c.lmofun2;
  // Cleared first, so that after the loop exactly the switches in c.on are set.
  std::memset(set.switches, 0, sizeof set.switches);
  for (Switch s : c.on) set.switches[s] = 255;
  fillRecord(set.body, c);

  // Walked before tctcom runs, so the index parameters are read from the record just as fillRecord
  // left it.
  const std::vector<Field> expected = FieldOrder(c, set.body).walk();
  std::int32_t status = 0;
  ASSERT_EQ(tctcom(&e, &status), 0);
  const std::vector<std::byte> image = host::fixture::item(e, 161);
  // The image opens with a head of 16 bytes whose seven 16-bit counts, one per section, stand at
  // 0, 2 and so on up to 12; the values follow from byte 16.
  ASSERT_GE(image.size(), 16u);
  const auto* img = reinterpret_cast<const unsigned char*>(image.data());

  static const int kWidth[7] = {8, 8, 4, 4, 2, 1, 1};
  static const char* kTags[7] = {"r8", "t8", "r4", "i4", "i2", "i1", "t1"};
  std::size_t start = 16;  // of the section
  for (int s = 0; s < 7; ++s) {
    SCOPED_TRACE(kTags[s]);
    std::vector<const Field*> fields;
    // Picks the fields of one section and keeps their order in the walk. The pointers stay valid
    // because expected is const and outlives them.
    for (const Field& f : expected)
      if (f.section == s) fields.push_back(&f);
    // A negative count is taken as an empty section, which keeps the conversion to size_t below
    // from wrapping to a huge number.
    const int count = std::max<int>(0, kor::get<std::int16_t>(img, 2 * s));
    EXPECT_EQ(count, static_cast<int>(fields.size()));
    // With a wrong count the common part is still compared, which shows the first field at which
    // the two orders part.
    const std::size_t n = std::min<std::size_t>(fields.size(), static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < n; ++i) {
      const Field& f = *fields[i];
      const std::size_t at = start + i * kWidth[s];
      ASSERT_LE(at + kWidth[s], image.size());
      const int off = kor::ovr::valueOffset(f.name.c_str(), f.occ);
      ASSERT_GE(off, 0) << f.name << "(" << f.occ << ")";
      // The bytes are compared, not the numbers, so a random pattern that happens to be a NaN
      // still equals its own copy.
      if (std::memcmp(img + at, set.body + off, kWidth[s]) != 0) {
        ADD_FAILURE() << "value " << i + 1 << " of the section is not " << f.name << "(" << f.occ << ")";
        // One missing or extra field shifts all values behind it, so the first mismatch of a
        // section is the telling one.
        break;
      }
    }
    // Moves on by the count in the image, not by the expected one, so a wrong count does not also
    // misplace the next section. With 2 values in r8, for example, t8 starts at 16 + 2 * 8 = 32.
    start += static_cast<std::size_t>(count) * kWidth[s];
  }
}

INSTANTIATE_TEST_SUITE_P(TypesAndSwitches, PublishedFieldOrder, ::testing::ValuesIn(configs()),
                         [](const ::testing::TestParamInfo<Config>& info) {
                           std::string name;
                           // gtest accepts only letters, digits and underscores here, so "type 9,
                           // text" becomes type_9__text. Labels must stay distinct after this
                           // replacement.
                           for (char ch : std::string(info.param.label))
                             name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return name;
                         });

}  // namespace
