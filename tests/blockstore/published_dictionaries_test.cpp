// The two parameter dictionaries against their published lists: the names
// in row order with their occurrence counts (U and S), the U dictionary's
// constraint codes by name, the S dictionary's length-parameter flags and
// the value types of its names. Each list is the published paragraph as it
// stands, parsed here; the dictionary is read row by row.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "blockstore/blockstore.h"
#include "tests/support/published_text.h"
#include "blockstore/dictionaries.h"

namespace {

// The published list of the U-names in row order.
constexpr char kUNamesInRowOrder[] = R"TXT(U-names in row order (number of occurrences in brackets when more than one): UACTXT, UBASMA, UBASMB, UBASMC, UBASMD, UBASME, UBASMF, UBASMH, UBASMI, UBASMJ, UBASMK, UBASML, UBASMO, UBASMP, UBASMQ, UBASMR, UBASMS, UCARSU, UCLIBE (12), UCUMDI, UCUMEX, UDILEL, UDILFI, UDILVI, UDITDI, UDITSC, UDITVI, UECBLA, UECGEC (2), UECHEL (6), UECPRG (3), UECTEX (12), UEXTDI, UEXTVI, UFACO1, UFACO2, UFACO3, UFACO4, UFAPR1, UFAPR2, UFATX1, UFATX2, UFDUAL, UFNPRG (3), UFRACO, UFSOCO, UFSTCO, UFSTST, UFSTTX, UFTASS, UFTOLE, UFUT01, UFUT03, UFUT04, UFUT05, UFUT06, UFUT07, UGEFON, UGEHAU, UGRAPH (12), UGRPRG (3), UHAULI, UIEPAN (174), UJECNV, UJESET, UJESOC (12), UJETYP (12), UJEVER, UJFRAC (7), UJFSOC (7), UJFTAS (7), UJFTOL (7), UJMODT (14), UJNMDT (14), UJNMEN (7), UJTOLA (14), UJTOLN (14), UKECOP, UKRAIN (2), ULAFIC, ULEADA, ULEADB, ULEADC, ULEADD, ULEADE, ULEADF, ULEADG, ULEAEL, ULEASC, ULEAVI, ULIBEL (12), ULIBTY (2), ULINUM, ULSLEA, UMDVIS (2), UMIRUL, UMODTO (2), UMOFAU, UMOFOR, UMOFUN, UMOLEA, UNAMDS, UNBSLN, UNBSUB, UNBWHO, UNMATT (4), UNMCOO, UNMDTE (2), UNMENC (4), UNMFAF (6), UNMFIL, UNMGEC (2), UNMMEM, UNMSTD, UNOBAL, UNOMOD (2), UNOPRG (2), UNUFAC (6), UNUPRG (3), UPACLN, UPEGAZ, UPOTEX, UPOUIC, UPRCFA (6), UPSCDI, UPSCSC, UPSCVI, URATUR, URELEA, URETXT, USCSUB, USCWHO, USENEC, USERMA, USERMB, USERMO, USOULI, USPHER, USURLI, USYPOS, UTEXEL, UTEXSC, UTEXTE (12), UTEXVI, UTNFAC, UTNFOR, UTNPRE, UTNTYP, UTOLAL (4), UTOLNU (4), UTPPRG (3), UTPTXT, UTYCOP, UTYCUR, UTYLEA, UTYMOD (8), UVALTY (2), UVAPRE (6), UVAPRG (3), UVIBLA, UVISUA, UVOLTY (2), UVUSLO, UVUTLF, UVUWID, UVUWSL, UVUWTA, UVUWTC, UVUWTG, UVUWVL, UVUWVP.)TXT";

// The published list of the S-names in row order.
constexpr char kSNamesInRowOrder[] = R"TXT(S-names in row order: SACRLI, SALNUD, SANBRI, SANGLT, SANGMA, SANGMI, SANRPC, SANTBR, SAPPLI, SASOCI, SASRDI, SASSO1, SASSO2, SASSO3, SASSO4, SASSO5, SASSO6, SCHENC, SCHOA1 (8), SCHOA2 (8), SCHOA3 (8), SCHOAN (8), SCHOB1 (8), SCHOB2 (8), SCHOB3 (8), SCHOBN (8), SCHOC1, SCHOC2, SCHOC3, SCHOCN, SCHOD1 (3), SCHOD2 (3), SCHOD3 (3), SCHODN (3), SCHOE1 (8), SCHOE2 (8), SCHOE3 (8), SCHOEN (8), SCHSYM, SCHVAL (2), SCORED (2), SCORXT, SCORYT, SCUSIG, SDARST (2), SDAVST (2), SDECBR, SDECRX (12), SDECRY (12), SDEFLR, SDELEA, SDEPAS (2), SDEPCU, SDEPFC, SDEPLR, SDEPSO, SDIDUA, SDILCK, SDILIS, SDILRI, SDIMIN, SDISCO, SDISDF, SDISLT, SDPASY (2), SDPCEN (2), SDUALI, SDUCAD, SDUFRA, SECECO (2), SECHDO, SECHDT, SECHE1 (8), SECHE2 (8), SECHE3, SECHE4 (3), SECHE5 (8), SECHHA (2), SECHPG, SECHPL, SECHPO, SECHSE, SECHSY, SECHTI (2), SECHVU, SECPAN (2), SECPRF (22), SECRIC, SECRIT, SECRPC, SECSEP (2), SECSM1, SECSM2, SECSM3, SECSM4, SECSM5, SECTIN (2), SECVNU (2), SENCAD, SENCCI, SENCCO, SENCEP, SENCTE, SENSEC, SEPAPE, SEPERS (2), SEPTYP, SERARC, SESARC, SESDUA, SESPFC, SESPL1, SESPL2, SESPL3, SEXILI (20), SEXSEP (2), SEXSIN (8), SEXSYO (3), SFAFCO (2), SFAVNU (2), SFUT01, SFUT02, SFUT03, SFUT04, SFUT05, SFUT06, SFUT07, SFUT08, SFUT09, SFUT10, SYMSLO, SFUT12, SFUT13, SFUT14, SFUT15, SFUT16, SFUT17, SFUT18, SFUT19, SFUT20, SFUT21, SFUT22, SFUT23, SFUT24, SFUT25, SFUT26, SFUT27, SFUT28, SFUT29, SFUT30, SFUT31, SFUT32, SFUT33, SFUT34, SFUT35, SFUT36, SFUT37, SFUT38, SFUT39, SFUT40, SGAPCU, SGOMME, SGRASE, SHRARC, SHTARC, SINLCN, SINNEN (2), SJUSTE, SJUSTI (11), SLAPPS, SLAVPS, SLBRIS, SLDACA (5), SLDACO, SLDAEP, SLDATE, SLDCCO, SLDCEP, SLDCLA (5), SLDCTE, SLDRCO, SLDREP, SLDRTE, SLFCAV (2), SLFCEC (2), SLFCGR (2), SLFLDR, SLIPRF (22), SLITIN (2), SLNARC, SLNCUM (2), SLNNRC, SLNXRC, SLOCK1, SLOLDR, SLONDF, SLONGU, SLONLC (9), SLPPLD (2), SLRARC, SLRNRC, SLRORC, SLRPOI, SLRXRC, SMAJOR, SMECHA (2), SMERGZ, SMESRE (8), SMICAD, SMINIC, SMOCAL, SMODCU, SMODO1, SMODO2, SMODO3, SMODO4, SMODO5, SMODO6, SMODOT, SNAML1 (8), SNAML2 (8), SNAML3, SNAML4 (3), SNAML5 (8), SNAMP1 (8), SNAMP2 (8), SNAMP3, SNAMP4 (3), SNAMP5 (8), SNFACO (2), SNLSM1, SNLSM2, SNLSM3, SNLSM4, SNLSM5, SNMINT, SNMSA1, SNMSA2, SNMSA3, SNMSAN, SNMSB1, SNMSB2, SNMSB3, SNMSBN, SNMSC1, SNMSC2, SNMSC3, SNMSCN, SNMSD1, SNMSD2, SNMSD3, SNMSDN, SNMSE1, SNMSE2, SNMSE3, SNMSEN, SNMSTD, SNOINT (2), SNOSEP (2), SNPSM1, SNPSM2, SNPSM3, SNPSM4, SNPSM5, SNUMDE, SNUMOD, SNUVER, SORCIR, SORLIB, SORLIN, SORLRC, SORTIE, SORTRF, SOULEA (2), SOULIB (4), SPACAS (12), SPELRB, SPGPRF (22), SPGRAN (2), SPGSEP (2), SPGTIN (2), SPLAIN (2), SPLCLB, SPLCLI, SPLTIN (2), SPOLIT, SPOPRX (22), SPOPRY (22), SPOREL (11), SPOSIT, SPOSTE, SPOURC, SPRECO (2), SPRIOR, SPRLDC, SPRLDE, SPRLDR, SPRLDU, SPRODM (2), SPROLO (4), SPROSU (22), SPTACT, SPTANC, SRAPLN, SRDCAS (12), SREFDI, SREFLC (8), SREPPE, SRFDI1, SRFDI2, SRFDI3, SRFDI4, SRFDI5, SRFDI6, SRFDUA, SRFLBE, SRFLIC (2), SRFLIN, SRFLRI, SRFPOC, SSLOG1 (13), SSLOG2 (13), SSLOG3 (13), SSLOG4 (13), SSLOG5 (13), SSLOG6 (13), SSOUCO, SSOUEP, SSOUTE, SSTLSO (2), SSTLSU (2), SSYAN1 (13), SSYAN2 (13), SSYAN3 (13), SSYAN4 (13), SSYAN5 (13), SSYAN6 (13), SSYCO1 (13), SSYCO2 (13), SSYCO3 (13), SSYCO4 (13), SSYCO5 (13), SSYCO6 (13), SSYEP1 (13), SSYEP2 (13), SSYEP3 (13), SSYEP4 (13), SSYEP5 (13), SSYEP6 (13), SSYLO1 (13), SSYLO2 (13), SSYLO3 (13), SSYLO4 (13), SSYLO5 (13), SSYLO6 (13), SSYTE1 (13), SSYTE2 (13), SSYTE3 (13), SSYTE4 (13), SSYTE5 (13), SSYTE6 (13), STAILL, STEARC, STELIB, STEXCO, STEXEP, STEXTE, STHARC, STLARC, STMNRC, STMXRC, STPSM1, STPSM2, STPSM3, STPSM4, STPSM5, STRPAR, STYLIB (2), STYPDF, STYPIN (2), STYPS1 (8), STYPS2 (8), STYPS3, STYPS4 (3), STYPS5 (8), STYPTA, SUTUMO, SVALCO, SVALDO, SVALEP, SVALO1, SVALO2, SVALO3, SVALO4, SVALO5, SVALO6, SVALPR (4), SVALTE, SVAORC, SVAPRD (2), SVIARC, SVISEG, SVORLT, SYLELC, SYMBAV (2), SYMECH (2), SYMEXT.)TXT";

// The published constraint codes of the U-names.
constexpr char kUConstraints[] = R"TXT(U-names by constraint code (all rows of a name carry the same code): 2: UECGEC, UECPRG, UECTEX, UGEHAU, UHAULI, UVUWID, UVUWSL; 3: UPACLN, UVUWVP; 4: UTNPRE, UVALTY, UVAPRE, UVAPRG, UVOLTY; 8: UFDUAL, UFRACO, UFSOCO, UFTASS, UFTOLE, UGEFON, UJFRAC, UJFTAS, UJFTOL, UKECOP, ULSLEA, UMOFOR, UNBSUB, UNBWHO, UPEGAZ, UPRCFA, URATUR, USENEC, USERMB, USOULI, USPHER, USURLI, UTEXTE, UTPPRG, UVUWTC, UVUWTG; 10: UJMODT, ULEADA .. ULEADG, UMODTO, UMOLEA, UNUFAC, URETXT, USERMA, USERMO, UTYCOP, UTYCUR, UTYMOD, UVUTLF; 13: URELEA; 14: UJFSOC, UMIRUL, USCSUB, USCWHO; 15: UPOTEX; 16: USYPOS, UTYLEA; 19: UJECNV; 23: UNBSLN; 24: UTPTXT, UVISUA; 27: ULINUM; 30: UJETYP; 31: UJESET, UJESOC, UVUWTA; 32: UVUWVL; all others 0.)TXT";

// The published list of the length parameters of the S dictionary.
constexpr char kSLengthParameters[] = R"TXT(Length parameters (length-parameter flag 255; 79 names, 327 rows, all of type 5 or 8): `SCORXT`, `SCORYT`, `SDARST`, `SDAVST`, `SDECBR`, `SDECRX`, `SDECRY`, `SDEFLR`, `SDELEA`, `SDEPAS`, `SDEPCU`, `SDEPFC`, `SDEPLR`, `SDEPSO`, `SDIDUA`, `SDILCK`, `SDILIS`, `SDILRI`, `SDIMIN`, `SDISCO`, `SDISLT`, `SDPASY`, `SDPCEN`, `SENCEP`, `SESARC`, `SESDUA`, `SESPFC`, `SESPL1`, `SESPL2`, `SESPL3`, `SGAPCU`, `SHTARC`, `SINLCN`, `SINNEN`, `SLAPPS`, `SLAVPS`, `SLBRIS`, `SLDACA`, `SLDAEP`, `SLDCEP`, `SLDCLA`, `SLDREP`, `SLFLDR`, `SLNARC`, `SLNCUM`, `SLNNRC`, `SLNXRC`, `SLOLDR`, `SLONGU`, `SLONLC`, `SLPPLD`, `SMAJOR`, `SMINIC`, `SNUMDE`, `SPELRB`, `SPLCLB`, `SPLCLI`, `SPOPRX`, `SPOPRY`, `SPOREL`, `SSOUEP`, `SSTLSO`, `SSTLSU`, `SSYEP1` .. `SSYEP6`, `SSYLO1` .. `SSYLO6`, `STEXEP`, `SVALEP`, `SVALPR`, `SVAPRD`.)TXT";

// The published value types of the S-names.
constexpr char kSValueTypes[] = R"TXT(Value types of the S-names: 120 names of type 1, 72 of type 2, 23 of type 4, 119 of type 5, 27 of type 8; texts: `SNMSTD` and `SNMINT` (16 characters); `SCHOA1`, `SCHOB1`, `SCHOC1`, `SCHOD1`, `SCHOE1`, `SNMSA1`, `SNMSB1`, `SNMSC1`, `SNMSD1`, `SNMSE1` (1 character); `SCHOAN`, `SCHOBN`, `SCHOCN`, `SCHODN`, `SCHOEN`, `SEPERS`, `SLFCAV`, `SLIPRF`, `SLITIN`, `SNAML1` .. `SNAML5`, `SNAMP1` .. `SNAMP5`, `SNLSM1` .. `SNLSM5`, `SNMSAN`, `SNMSBN`, `SNMSCN`, `SNMSDN`, `SNMSEN`, `SNPSM1` .. `SNPSM5` (8 characters).)TXT";

// Rows count from 1, so callers must keep row between 1 and the row count of the chosen table. The
// six characters are taken by length, so the entry needs no terminator.
std::string nameAt(int row, bool sDictionary) {
  const auto& n = sDictionary ? kor::sDictionaryName[row - 1] : kor::uDictionaryName[row - 1];
  return std::string(n.data(), 6);
}

// Besides blanks, full stops at the end are dropped, so that the last entry of a list, such as
// "UVUWVP.", compares equal to its table name. Stops at the front or inside stay, which keeps the
// dots of a range like "A .. B" intact.
std::string trim(std::string s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.erase(s.begin());
  while (!s.empty() && (std::isspace(static_cast<unsigned char>(s.back())) || s.back() == '.')) s.pop_back();
  return s;
}

using kor::test::split;

// The text after the first ": ".
std::string afterColon(const std::string& text) { return text.substr(text.find(": ") + 2); }

// Some lists set their names in backticks and others do not; with the marks removed both kinds can
// be parsed alike. The trim at the end also takes off the full stop that closes a list.
std::string unquoted(std::string s) {
  std::string out;
  for (char c : s)
    if (c != '`') out += c;
  return trim(out);
}

// "A .. B" stands for the names from A to B that differ in their last
// character only; any other entry is one name.
std::vector<std::string> expand(const std::string& entry) {
  // An entry without the range mark comes back as a single part and is returned as the one name it
  // is.
  const std::vector<std::string> ends = split(unquoted(entry), " .. ");
  if (ends.size() == 1) return {ends[0]};
  std::vector<std::string> names;
  // The first five characters come from the first end alone, so both ends must share them: ULEADA
  // .. ULEADG gives seven names, the last letter running from A to G. The loop steps through
  // character codes, so both ends should be digits or both letters, in ascending order; a
  // descending pair would give no names at all.
  for (char c = ends[0].back(); c <= ends[1].back(); ++c) names.push_back(ends[0].substr(0, 5) + c);
  return names;
}

// "NAME" or "NAME (n)" entries separated by commas.
std::vector<std::pair<std::string, int>> namesWithCounts(const std::string& list) {
  // The pairs keep the order of the list and repeats are not merged, because the caller derives
  // row numbers from this order.
  std::vector<std::pair<std::string, int>> out;
  for (const std::string& raw : split(afterColon(list), ", ")) {
    const std::string e = trim(raw);
    // "UCLIBE (12)" splits at the blank before the bracket into UCLIBE and "12)"; std::stoi stops
    // at the closing bracket and yields 12. An entry without a bracket counts as one occurrence.
    const std::size_t paren = e.find(" (");
    if (paren == std::string::npos)
      out.emplace_back(e, 1);
    else
      out.emplace_back(e.substr(0, paren), std::stoi(e.substr(paren + 2)));
  }
  return out;
}

// Lays the published counts end to end and compares each resulting row with the table. A name with
// count n takes the next n rows, whose occurrence numbers must run from 1 to n. In the U list
// UACTXT takes row 1, the 16 UBASM names rows 2 to 17, UCARSU row 18 and UCLIBE (12) rows 19 to
// 30. One wrong count therefore shifts all names behind it.
void expectRowOrder(const char* published, bool sDictionary, int rows, int names) {
  const auto list = namesWithCounts(published);
  EXPECT_EQ(static_cast<int>(list.size()), names);
  int row = 1;
  for (const auto& [name, count] : list) {
    SCOPED_TRACE(name);
    for (int k = 1; k <= count; ++k, ++row) {
      // Stops before a subscript past the end of the table if the published counts add up to more
      // rows than it holds.
      ASSERT_LE(row, rows);
      EXPECT_EQ(nameAt(row, sDictionary), name) << "row " << row;
      const int occ = sDictionary ? kor::sDictionaryOccurrence[row - 1] : kor::uDictionaryOccurrence[row - 1];
      EXPECT_EQ(occ, k) << "row " << row;
    }
  }
  // row stands one past the last row visited, so row - 1 is the sum of the counts. A table with
  // surplus rows at its end passes the loop and fails here.
  EXPECT_EQ(row - 1, rows);
}

TEST(PublishedDictionaries, UNamesInRowOrderWithTheirOccurrences) {
  // The list must hold 171 entries that spread over 570 rows. The row count is compared with its
  // number as well, because expectRowOrder only sets list and table against each other.
  expectRowOrder(kUNamesInRowOrder, false, kor::kUDictionaryRows, 171);
  EXPECT_EQ(kor::kUDictionaryRows, 570);
}

TEST(PublishedDictionaries, SNamesInRowOrderWithTheirOccurrences) {
  // 407 names over 1325 rows. The order is that of the list, not of the alphabet: SYMSLO stands
  // between SFUT10 and SFUT12, and the table must have it there too.
  expectRowOrder(kSNamesInRowOrder, true, kor::kSDictionaryRows, 407);
  EXPECT_EQ(kor::kSDictionaryRows, 1325);
}

TEST(PublishedDictionaries, UConstraintCodesByName) {
  std::map<std::string, int> code;
  // The first colon and blank of the list end its heading, so text starts with "2: UECGEC". From
  // there on groups are separated by semicolons, each a code, a colon and the names that carry it.
  std::string text = afterColon(kUConstraints);
  for (const std::string& group : split(text, "; ")) {
    // The closing group "all others 0." has no colon and lists no names; the default of 0 in the
    // row loop below stands for it.
    if (group.rfind("all others", 0) == 0) continue;
    const std::size_t colon = group.find(": ");
    ASSERT_NE(colon, std::string::npos) << group;
    const int c = std::stoi(group.substr(0, colon));
    for (const std::string& entry : split(group.substr(colon + 2), ", "))
      for (const std::string& name : expand(entry)) {
        // A second listing would overwrite the first code in the map, so a repeat is reported
        // before the assignment.
        EXPECT_EQ(code.count(name), 0u) << name << " listed twice";
        code[name] = c;
      }
  }
  EXPECT_EQ(code.size(), 76u);  // the names the list gives a code other than 0
  for (int row = 1; row <= kor::kUDictionaryRows; ++row) {
    const std::string name = nameAt(row, false);
    const auto it = code.find(name);
    // Each row is compared, not just the first occurrence, so a single deviating element of an
    // array shows up, and the message gives its occurrence. A name that is not in the map must
    // carry 0.
    EXPECT_EQ(kor::uDictionaryConstraint[row - 1], it == code.end() ? 0 : it->second)
        << name << " occurrence " << kor::uDictionaryOccurrence[row - 1];
  }
}

TEST(PublishedDictionaries, SLengthParameterFlags) {
  std::set<std::string> lengths;
  // Ranges count by their expanded names, so SSYEP1 .. SSYEP6 adds six. The set swallows repeats,
  // which makes the size of 79 a count of different names.
  for (const std::string& entry : split(afterColon(kSLengthParameters), ", "))
    for (const std::string& name : expand(entry)) lengths.insert(name);
  EXPECT_EQ(lengths.size(), 79u);
  int rows = 0;
  for (int row = 1; row <= kor::kSDictionaryRows; ++row) {
    const std::string name = nameAt(row, true);
    const bool length = lengths.count(name) != 0;
    // The flag is tested in both directions: 255 for a listed name, 0 for the others. A listed
    // array counts with all its rows, so SPOPRX alone brings 22 of the 327 rows expected at the
    // end.
    EXPECT_EQ(kor::sDictionaryLength[row - 1], length ? 255 : 0)
        << name << " occurrence " << int{kor::sDictionaryOccurrence[row - 1]};
    if (length) {
      ++rows;
      EXPECT_TRUE(kor::sDictionaryType[row - 1] == 5 || kor::sDictionaryType[row - 1] == 8) << name;
    }
  }
  EXPECT_EQ(rows, 327);
}

TEST(PublishedDictionaries, SValueTypesOfTheNames) {
  // "120 names of type 1, 72 of type 2, ...; texts: A and B (16 characters);
  // ... (1 character); ... (8 characters)."
  const std::string text = afterColon(kSValueTypes);
  // The text has two halves with different grammar: counts per type before this mark, names per
  // text width after it. The 9 added further down is the length of the mark itself.
  const std::size_t textsAt = text.find("; texts: ");
  ASSERT_NE(textsAt, std::string::npos);
  std::map<int, int> expectedNames;
  for (const std::string& part : split(text.substr(0, textsAt), ", ")) {
    const std::vector<std::string> words = split(trim(part), " ");
    // In "120 names of type 1" the last word is the type and the first the count, so entry 1
    // becomes 120. Reading just the two ends also copes with the shorter "72 of type 2".
    expectedNames[std::stoi(words.back())] = std::stoi(words.front());
  }
  std::map<std::string, int> textType;
  for (const std::string& group : split(text.substr(textsAt + 9), "; ")) {
    const std::size_t paren = group.rfind(" (");
    const int width = std::stoi(group.substr(paren + 2));
    // The width picks the type code: 16 characters give 26, 1 gives 11 and anything else 18, which
    // in this list means 8 characters. A further width in the text would need its own branch here.
    const int type = width == 16 ? 26 : width == 1 ? 11 : 18;
    for (std::string entry : split(group.substr(0, paren), ", ")) {
      // The group of 16 characters joins its two names with "and" instead of a comma, hence this
      // extra split; other entries pass through it in one piece.
      for (const std::string& piece : split(entry, " and "))
        for (const std::string& name : expand(piece)) textType[name] = type;
    }
    // Makes sure the text type has an entry, with 0 if it is new. The list gives no counts for
    // text types, and the final loop skips types from 11 up, so this 0 is not compared with
    // anything.
    expectedNames[type] += 0;
  }
  std::map<int, int> names;
  for (int row = 1; row <= kor::kSDictionaryRows; ++row) {
    const std::string name = nameAt(row, true);
    const int type = kor::sDictionaryType[row - 1];
    // Names are counted at occurrence 1, while the type check below covers each row of an array.
    // An unlisted name must have one of the five number types, so a text type cannot appear under
    // it.
    if (kor::sDictionaryOccurrence[row - 1] == 1) ++names[type];
    const auto it = textType.find(name);
    if (it != textType.end())
      EXPECT_EQ(type, it->second) << name;
    else
      EXPECT_TRUE(type == 1 || type == 2 || type == 4 || type == 5 || type == 8) << name << " " << type;
  }
  for (const auto& [type, count] : expectedNames) {
    if (type < 11) {
      // names[type] yields 0 for a type that no row has, so a missing type shows up as a wrong
      // count.
      EXPECT_EQ(names[type], count) << "type " << type;
    }
  }
  // 2 + 10 + 34 = 46 is also the size of textType. Together with the row checks above this means
  // that no name listed as text is absent from the table.
  EXPECT_EQ(names[26], 2);
  EXPECT_EQ(names[11], 10);
  EXPECT_EQ(names[18], 34);
  EXPECT_EQ(textType.size(), 46u);
}

}  // namespace
