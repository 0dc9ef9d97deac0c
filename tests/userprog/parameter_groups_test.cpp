// The parameter groups and the group read and write engine: the group table
// against its published form, the state words, the fixed occurrence lists,
// and the engine's refusals.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/published_text.h"
#include "tests/userprog/engine_fixture.h"
#include "userprog/parameter_dictionary.h"
#include "userprog/parameter_engine.h"
#include "userprog/parameter_group_table.h"
#include "userprog/userprog.h"

namespace kor::test {
namespace {

// The published table of the groups (number, entry, members with the state
// members in bold, arguments).
constexpr const char* kPublishedGroups = R"(
| 1 | `tcuall` | as group 2 | 3 (see Left to the implementer) |
| 2 | `tcuxas` | 1 **SRDCAS**, 2 **SDECRX**, 3 **SDECRY** | 7 |
| 3 | `tcuxay` | 4 **SVIARC**, 5 **SHTARC**, 6 **SESARC**, 7 **STLARC**, 8 **SLNARC**, 9 **SLNNRC**, 10 **SLNXRC** | 15 |
| 4 | `tcuxch` | 11 **SMECHA**, 12 **SMESRE**, 13 **SNOINT**, 14 ICHAUT, 15 **SCHENC** | 10 |
| 5 | `tcuxct` | 17 UNOMOD, 18 UNOPRG, 193 UGRPRG, 19 IAUPRG, 20 UFNPRG, 21 UTPPRG, 22 UVAPRG, 23 UNUPRG, 24 UFAPR1, 25 UFAPR2 | 11 |
| 6 | `tcuxcu` | 26 **SREFDI**, 27 **SORLIB**, 28 **SMODCU**, 29 **SEXSYO**, 30 **SCHOD2**, 31 **SECHE4**, 32 **SLRORC**, 33 **SVAORC**, 34 **SRFPOC**, 35 **SCUSIG**, 37 **SPRLDC**, 38 **SLONLC**, 39 **SREFLC**, 40 **SJUSTI**, 41 **SPOREL**, 42 **SPRLDR**, 43 **SLONGU**, 44 **SLNCUM**, 45 **SRFLIC**, 46 **SDEPCU**, 47 **SDILRI**, 48 **SRFLRI** | 45 |
| 7 | `tcuxdf` | 49 UNMFAF, 50 UPRCFA, 51 UVAPRE, 52 UNUFAC, 54 UNMGEC, 194 IAFHAU | 7 |
| 8 | `tcuxdl` | 55 **SOULIB**, 56 **SLONLC**, 57 **SDEPSO**, 58 **SLDACA**, 59 **SDISCO**, 60 **SINNEN**, 61 **SDEPAS**, 62 **SEXILI**, 63 **SPROLO**, 64 **SDPCEN**, 65 **SVALPR** | 23 |
| 9 | `tcuxdm` | 67 UTPTXT, 68 URETXT, 69 UACTXT, 70 UTYCUR, 71 UNMATT, 72 UNOMOD, 73 UNOPRG, 74 UFNPRG, 75 UTPPRG, 76 UVAPRG, 77 UNUPRG, 78 UNMFIL, 79 UNMMEM, 80 ULAFIC, 81 UTNPRE, 82 UTNFAC, 83 UTNFOR | 18 |
| 10 | `tcuxdo` | 85 **SRFDI1**, 86 **SMODO1**, 87 **SVALO1** | 7 |
| 11 | `tcuxdp` | 88 **SPLCLB**, 89 **SRFLBE**, 90 **SORTIE**, 91 **SASSO6**, 92 **SVALO6**, 93 **SRFDI6**, 94 **SMODO6**, 95 **SJUSTI**, 96 **SREFLC**, 97 **SPOREL** | 21 |
| 12 | `tcuxdu` | 99 **SPRLDU**, 100 **SDUFRA**, 101 **SDUALI**, 102 **SNOSEP**, 103 IDUHAU, 104 **SDIDUA**, 105 **SESDUA**, 106 **SRFDUA** | 16 |
| 13 | `tcuxdy` | 107 **SSYLO1**, 108 **SSYAN1**, 109 **SSLOG1**, 110 **SSLOG2**, 111 **SSLOG3**, 112 **SSLOG4**, 113 **SSLOG5** | 15 |
| 14 | `tcuxeo` | 116 **SASSO2**, 117 **SASSO5**, 118 **SRFDI2**, 119 **SRFDI5**, 120 **SMODO2**, 121 **SMODO5**, 122 **SVALO2**, 123 **SVALO5** | 17 |
| 15 | `tcuxex` | 124 **SDEPLR**, 125 **SPELRB**, 126 **SANRPC**, 127 **SORLIN**, 128 **SORCIR**, 129 **SORLRC** | 13 |
| 16 | `tcuxfd` | 130 **STRPAR**, 131 **SANTBR**, 132 **SRAPLN**, 133 **SECRPC**, 134 **SCHOC2**, 135 **SECHE3** | 13 |
| 17 | `tcuxfk` | 136 **SCHSYM**, 137 **SDEPFC**, 138 **SESPFC**, 139 **SYMBAV**, 140 IFKHAU | 10 |
| 18 | `tcuxfm` | 141 USCWHO, 142 USCSUB, 143 UNMENC, 144 UNBWHO, 145 UNBSUB | 6 |
| 19 | `tcuxfr` | 146 **SENCAD**, 147 **SDUCAD** | 5 |
| 20 | `tcuxfu` | 148 **SLBRIS**, 149 **SANBRI**, 150 **SDECBR** | 7 |
| 21 | `tcuxfv` | 151 **STYLIB**, 344 UVALTY, 343 ULIBTY, 154 UFACO1, 155 UFACO2, 156 UFACO3, 157 UFACO4 | 9 |
| 22 | `tcuxgc` | 160 UNMSTD, 161 UFTOLE, 163 UFRACO, 165 UFTASS, 167 UFDUAL, 168 UFSOCO, 170 **SPOSIT** | 9 |
| 23 | `tcuxgr` | 171 UVISUA, 173 **USENEC**, 174 **SECHVU**, 175 **SECHDT**, 176 **SLDCEP**, 177 **SLDCCO**, 180 **SLDREP**, 181 **SLDRCO**, 182 **IEPSYM**, 183 **ICOSYM**, 184 **STEXEP**, 185 **STEXCO**, 186 **SENCEP**, 187 **SENCCO**, 188 **SSOUEP**, 189 **SSOUCO** | 32 |
| 24 | `tcuxoh` | 171 UVISUA, 173 **USENEC**, 174 **SECHVU**, 175 **SECHDT**, 184 **STEXEP**, 185 **STEXCO**, 182 **IEPSYM**, 183 **ICOSYM**, 178 **SLDAEP**, 179 **SLDACO**, 186 **SENCEP**, 187 **SENCCO**, 188 **SSOUEP**, 189 **SSOUCO** | 28 |
| 25 | `tcuxgx` | 160 UNMSTD, 54 UNMGEC, 192 UGEFON, 53 UGEHAU, 195 **SPOSTE**, 196 ULINUM, 197 UFATX1, 199 UKECOP, 200 UTYCOP, 198 UFATX2 | 12 |
| 26 | `tcuxhd` | 201 **SPRODM**, 202 **SDPASY**, 203 **SVAPRD** | 7 |
| 27 | `tcuxld` | 204 **SCHOE2**, 205 **SECHE5**, 206 **SOULEA**, 207 **SLONLC**, 208 **SLPPLD**, 209 **SASSO3**, 210 **SASSO4**, 211 **SRFDI4**, 212 **SMODO4**, 213 **SVALO3**, 214 **SVALO4** | 23 |
| 28 | `tcuxli` | 215 UNBSLN, 216 UPACLN, 217 UHAULI | 4 |
| 29 | `tcuxlr` | 222 **SPLCLI**, 223 **SLAVPS**, 224 **SLAPPS**, 225 **SINLCN**, 226 **SRFLIN** | 11 |
| 30 | `tcuxop` | 228 URELEA, 229 UTYLEA, 230 ULSLEA | 4 |
| 31 | `tcuxpc` | 231 UFSTCO, 232 **SUTUMO** | 4 |
| 32 | `tcuxpd` | 233 UFSTST, 232 **SUTUMO** | 4 |
| 33 | `tcuxpr` | 235 **SPROSU**, 236 **SPOPRX**, 237 **SLIPRF**, 238 **SPGPRF** | 9 |
| 34 | `tcuxpx` | 241 UFSTTX, 232 **SUTUMO** | 4 |
| 35 | `tcuxrm` | 245 UBASMO, 246 USERMO, 247 **SDILCK**, 248 UMOLEA | 6 |
| 36 | `tcuxsb` | 252 **SNMSA2**, 253 **SECSM1**, 254 **SNMSB2**, 255 **SECSM2**, 256 **SNMSC2**, 257 **SECSM3**, 258 **SNMSD2**, 259 **SECSM4**, 260 **SNMSE2**, 261 **SECSM5** | 21 |
| 37 | `tcuxsl` | 262 **SACRLI**, 263 ISLOVA, 264 **SVALDO**, 265 **SNUMDE**, 266 **SALNUD**, 267 **SMOCAL**, 268 **SMERGZ** | 14 |
| 38 | `tcuxso` | 270 UTEXTE, 271 ULIBEL, 273 UGRAPH, 274 IASHAU | 5 |
| 39 | `tcuxsr` | 275 **SDAVST**, 276 **SDARST**, 277 **SSTLSO**, 278 **SCORED** | 9 |
| 40 | `tcuxss` | 275 **SDAVST**, 276 **SDARST**, 279 ISTDIS | 6 |
| 41 | `tcuxsy` | 280 **SCHOA2**, 281 **SECHE1**, 282 **SEXSIN**, 283 **SCHOB2**, 284 **SECHE2**, 285 **SDIMIN** | 13 |
| 42 | `tcuxtl` | 287 UNMDTE, 290 UMODTO, 292 UTOLNU, 294 UTOLAL | 5 |
| 43 | `tcuxto` | 296 **SASOCI**, 297 **SORTRF**, 298 **SMODOT**, 299 **SVORLT** | 9 |
| 44 | `tcuxtx` | 300 **SCORYT**, 301 **SPTACT**, 302 **SJUSTE**, 303 **SASRDI** | 9 |
| 45 | `tcuxul` | 304 USOULI, 305 USURLI, 306 URATUR | 4 |
| 46 | `tcuxyo` | 308 USYPOS, 309 **SAPPLI** | 4 |
| 47 | `tcuxcm` | 16 UTYMOD | 2 |
| 48 | `tcuxdt` | 98 **STYPDF** | 3 |
| 49 | `tcuxec` | 114 UNMENC | 2 |
| 50 | `tcuxsu` | 200 UTYCOP | 2 |
| 51 | `tcuxod` | 227 UMOFOR | 2 |
| 52 | `tcuxpo` | 234 UPOTEX | 2 |
| 53 | `tcuxpt` | 239 UPEGAZ | 2 |
| 54 | `tcuxru` | 251 UMIRUL | 2 |
| 55 | `tcuxsm` | 269 USPHER | 2 |
| 56 | `tcuxvw` | 307 UIEPAN | 2 |
)";

TEST(ParameterGroups, TableMatchesThePublishedRows) {
  std::istringstream in(kPublishedGroups);
  std::string line;
  int rows = 0;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    const std::vector<std::string> cells = split(line, "|");
    ASSERT_EQ(cells.size(), 6u) << line;
    const int number = std::stoi(trimBlanks(cells[1]));
    SCOPED_TRACE(number);
    ASSERT_EQ(number, rows + 1);
    const userprog::ParameterGroup& g = userprog::kParameterGroups[rows++];
    std::string entry = trimBlanks(cells[2]);
    // Built by appending: a literal put in front of a string draws a false
    // overlap warning from GCC at -O3.
    std::string quoted(1, '`');
    quoted += g.entry;
    quoted += '`';
    EXPECT_EQ(quoted, entry);
    const int arguments = std::stoi(trimBlanks(cells[4]));
    EXPECT_EQ(g.arguments, arguments);
    if (number == 1) continue;  // "as group 2"
    std::vector<int> codes;
    int states = 0;
    // Members read "code NAME" or "code **NAME**", separated by commas.
    for (std::string m : split(cells[3], ",")) {
      m = trimBlanks(m);
      const std::size_t blank = m.find(' ');
      const int code = std::stoi(m.substr(0, blank));
      std::string name = m.substr(blank + 1);
      const bool bold = name.rfind("**", 0) == 0;
      if (bold) name = name.substr(2, name.size() - 4);
      codes.push_back(code);
      states += bold;
      // The state members are the standard parameters and IEPSYM, ICOSYM, USENEC.
      const std::string internal(userprog::interfaceParameter(code)->internal, 6);
      EXPECT_EQ(internal, name);
      EXPECT_EQ(bold, internal[0] == 'S' || internal == "IEPSYM" || internal == "ICOSYM" || internal == "USENEC")
          << internal;
    }
    ASSERT_EQ(g.members, static_cast<int>(codes.size()));
    for (int i = 0; i < g.members; ++i) EXPECT_EQ(g.codes[i], codes[i]) << i;
    EXPECT_EQ(arguments, 1 + g.members + states);
  }
  EXPECT_EQ(rows, 56);
  // Group 1 lists the members of group 2.
  EXPECT_EQ(userprog::kParameterGroups[0].members, 3);
  EXPECT_EQ(userprog::kParameterGroups[0].codes, userprog::kParameterGroups[1].codes);
}

class GroupEngine : public EngineTest {
 protected:
  // Engine reads of one code with all its occurrences (fixed list by number).
  static std::vector<double> engineRead(std::int32_t code, std::int32_t size, std::int32_t* state) {
    std::vector<double> v(static_cast<std::size_t>(size), -7.0);
    std::vector<std::int32_t> list;
    const std::int32_t count = userprog::interfaceCount(code);
    if (count == 0) {
      for (std::int32_t k : userprog::fixedOccurrences(code)) list.push_back(k);
    } else {
      for (std::int32_t k = 1; k <= count; ++k) list.push_back(k);
    }
    std::int32_t status = 0;
    const std::int32_t n = count == 0 ? -static_cast<std::int32_t>(list.size()) : count;
    EXPECT_EQ(read(code, n, list, v.data(), state, &status), 0) << code;
    return v;
  }
};

TEST_F(GroupEngine, FixedListsFillTheirPositionsByOccurrenceNumber) {
  // 38 SLONLC fills positions 8 and 9, 207 SLONLC position 7.
  double first[25], second[25];
  for (double& d : first) d = -7.0;
  for (double& d : second) d = -7.0;
  std::int32_t s1 = -1, s2 = -1, status = -1;
  void* table[4] = {first, second, &s1, &s2};
  const std::int32_t mode = 1, n = 2, codes[2] = {38, 207};
  EXPECT_EQ(tculxh(&mode, &n, codes, table, &status), 0);
  EXPECT_EQ(status, 0);
  std::int32_t e1 = 0, e2 = 0;
  const std::vector<double> a = engineRead(38, 25, &e1), b = engineRead(207, 25, &e2);
  for (int k = 0; k < 25; ++k) {
    SCOPED_TRACE(k + 1);
    EXPECT_EQ(first[k], (k == 7 || k == 8) ? a[k] : -7.0);
    EXPECT_EQ(second[k], k == 6 ? b[k] : -7.0);
  }
  EXPECT_EQ(s1, e1);
  EXPECT_EQ(s2, e2);
  EXPECT_TRUE(e1 == 1 || e1 == 2);
}

TEST_F(GroupEngine, GroupsReadTheirMembersAndStateWords) {
  // Group 19 (tcuxfr): 146 SENCAD, 147 SDUCAD, both state members.
  double a[1] = {-7}, b[1] = {-7};
  std::int32_t s1 = -1, s2 = -1;
  const std::int32_t mode = 1;
  EXPECT_EQ(tcuxfr(&mode, a, b, &s1, &s2), 0);
  std::int32_t e1 = 0, e2 = 0;
  EXPECT_EQ(a[0], engineRead(146, 1, &e1)[0]);
  EXPECT_EQ(b[0], engineRead(147, 1, &e2)[0]);
  EXPECT_EQ(s1, e1);
  EXPECT_EQ(s2, e2);

  // Groups 31, 32 and 34 end with SUTUMO and refresh the unit factor cache.
  using Entry = std::int32_t (*)(const std::int32_t*, void*, void*, std::int32_t*) noexcept;
  for (Entry entry : {Entry{tcuxpc}, Entry{tcuxpd}, Entry{tcuxpx}}) {
    auto& cache = userprog::unitFactorCache();
    cache = {};
    std::int32_t first = -1, state = -1;
    double factor = -1;
    EXPECT_EQ(entry(&mode, &first, &factor, &state), 0);
    EXPECT_TRUE(userprog::unitFactorValid());
    EXPECT_EQ(cache.factor, factor);
    EXPECT_GT(factor, 0);
    EXPECT_TRUE(state == 1 || state == 2);
  }

  // Under its own name the body reads nothing.
  std::int32_t untouched[3] = {5, 6, 7};
  EXPECT_EQ(tcuall(&untouched[0], &untouched[1], &untouched[2]), 0);
  EXPECT_EQ(untouched[0], 5);
  EXPECT_EQ(untouched[1], 6);
  EXPECT_EQ(untouched[2], 7);
}

TEST_F(GroupEngine, WritesOnlyMembersMarkedTwoAndMarksFailuresThree) {
  const std::int32_t mode = 1;
  // 152 SVALTY is held by no record: its write fails; 163 UFRACO follows.
  const std::int32_t codes[3] = {152, 163, 168};
  double svalty[2] = {1, 2};
  std::int32_t ufraco = 2, ufsoco = 2;
  const std::int32_t before = stored<std::int32_t>("UFSOCO", 4, 1)[0];
  std::int32_t states[3] = {2, 2, 1}, status = -1, n = 3;
  EXPECT_EQ(tcuwxh(&mode, &n, codes, states, std::array<void*, 3>{svalty, &ufraco, &ufsoco}.data(), &status), 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(states[0], 3);
  EXPECT_EQ(states[1], 2);
  EXPECT_EQ(states[2], 1);
  EXPECT_EQ(stored<std::int32_t>("UFRACO", 4, 1)[0], 2);
  EXPECT_EQ(stored<std::int32_t>("UFSOCO", 4, 1)[0], before);

  // Every state word 1: nothing is written.
  std::int32_t ones[3] = {1, 1, 1};
  ufraco = 1;
  EXPECT_EQ(tcuwxg(&mode, &n, codes, ones, &status, svalty, &ufraco, &ufsoco), 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(stored<std::int32_t>("UFRACO", 4, 1)[0], 2);
  EXPECT_EQ(ones[0], 1);

  // A read that fails marks its state word 3 too.
  std::int32_t s1 = -1, s2 = -1, two = 2;
  std::int32_t readBack = 0;
  EXPECT_EQ(tculxg(&mode, &two, codes, &status, svalty, &readBack, &s1, &s2), 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(s1, 3);
  EXPECT_EQ(readBack, 2);
  EXPECT_TRUE(s2 == 1 || s2 == 2);
}

TEST_F(GroupEngine, MemberCountsOutsideTheLimitsAreRefused) {
  const std::int32_t mode = 1;
  std::int32_t codes[31], states[31], values[31];
  for (int i = 0; i < 31; ++i) {
    codes[i] = 163;
    states[i] = 1;
    values[i] = -5;
  }
  void* table[62];
  for (int i = 0; i < 31; ++i) {
    table[i] = &values[i];
    table[31 + i] = &states[i];
  }
  struct Case {
    std::int32_t n, status;
  } cases[] = {{30, 0}, {31, 1}, {0, 1}, {-1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    std::int32_t status = -1;
    EXPECT_EQ(tcuwxh(&mode, &c.n, codes, states, table, &status), 0);
    EXPECT_EQ(status, c.status);
    std::int32_t fresh[31];
    for (int i = 0; i < 31; ++i) fresh[i] = -5;
    void* readTable[62];
    for (int i = 0; i < 31; ++i) {
      readTable[i] = &fresh[i];
      readTable[31 + i] = &states[i];
    }
    // tculxh's table holds n buffers then n state words.
    if (c.n == 30) for (int i = 0; i < 30; ++i) readTable[30 + i] = &states[i];
    status = -1;
    EXPECT_EQ(tculxh(&mode, &c.n, codes, readTable, &status), 0);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(fresh[0] != -5, c.status == 0);
  }
  // Separate arguments: 26 members would need 52 addresses.
  std::int32_t status = -1, n = 26;
  void* p[52];
  for (int i = 0; i < 26; ++i) {
    p[i] = &values[i];
    p[26 + i] = &states[i];
  }
  values[0] = -5;
  EXPECT_EQ(tculxg(&mode, &n, codes, &status, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9],
                   p[10], p[11], p[12], p[13], p[14], p[15], p[16], p[17], p[18], p[19], p[20], p[21], p[22],
                   p[23], p[24], p[25], p[26], p[27], p[28], p[29], p[30], p[31], p[32], p[33], p[34], p[35],
                   p[36], p[37], p[38], p[39], p[40], p[41], p[42], p[43], p[44], p[45], p[46], p[47], p[48],
                   p[49], p[50], p[51]),
            0);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(values[0], -5);
  EXPECT_NE(kortest::messageText().find("LE GOTO CALCULE A MERDE"), std::string::npos);
}

}  // namespace
}  // namespace kor::test
