// The interface parameter dictionary against the table as it is published:
// the published text is parsed here and every row, family and fixed
// occurrence list compared with the library's table.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "blockstore/blockstore.h"
#include "formats/dictionary_rows.h"
#include "userprog/parameter_dictionary.h"

namespace {

using namespace kor::userprog;

// The published table: the families, the fixed occurrence lists and the
// rows, as printed.
constexpr const char* kPublished = R"TABLE(
| family | rows | meaning |
|---|---|---|
| `0` | 272 | stored value unchanged; reals are lengths, scaled by the unit factor `SUTUMO` |
| `1` | 29, 65 | as `0`, and the stored occurrences are read before every write |
| `2` | 13 (27, 87, 92, 122, 123, 126, 131, 149, 213, 214, 299, 345, 381) | angles: radians stored, degrees at the interface; not scaled |
| `3` | none | as `2`, and the stored occurrences are read before every write |
| `4` | 54, 159, 238, 273 | graphic (font) numbers: a change re-expresses the dependent texts and rescales the dependent scale for the new graphic (54: the scale only) |
| `5` | 19, 53, 158, 194, 274 | text heights derived from a scale and a graphic number |
| `6` | 13, 102, 139 | separator or symbol numbers: a change rescales the dependent scale |
| `7` | 53 rows | per-code rules; 24 of them are stored with more occurrences than shown here |
| `9` | 14, 103, 140 | text heights derived from a scale and a separator or symbol number |
| `A` | 24, 25, 154 to 157, 197, 198 | four-character number formats, handled in pairs |
| `B` | 359 to 362 | a pair of family-`A` formats as one two-occurrence parameter |
| `C` | 22, 51, 76, 81, 132, 135, 253, 255, 257, 259, 261, 268, 281 | reals that are ratios or scales: not scaled |
| `D` | 376, 377 | text width mode and character width derived from the graphic, scale and width-factor parameters |
| codes | occurrences |
|---|---|
| 38 | 8, 9 |
| 39 | 7, 8 |
| 40, 41 | 7, 8, 9, 10 |
| 49 | 1, 2, 4, 5 |
| 56 | 3, 4 |
| 64, 72, 73, 203, 290 | 2 |
| 74, 75, 76, 77 | 3 |
| 95, 97 | 1, 2, 3, 4, 5, 6, 11 |
| 96 | 1, 2, 5, 6 |
| 143 | 2, 3, 4 |
| 207 | 7 |
- 1 `SRDCAS` 5/4/7; 2 `SDECRX` 5/8/7; 3 `SDECRY` 5/8/7; 4 `SVIARC` 1/4/0; 5 `SHTARC` 1/8/0; 6 `SESARC` 1/8/0; 7 `STLARC` 1/4/0; 8 `SLNARC` 1/8/0; 9 `SLNNRC` 1/8/0; 10 `SLNXRC` 1/8/0.
- 11 `SMECHA` 1/4/7; 12 `SMESRE` 8/4/0; 13 `SNOINT` 2/4/6; 14 `ICHAUT` 1/8/9; 15 `SCHENC` 1/4/0; 16 `UTYMOD` 8/4/0 (INTERN); 17 `UNOMOD` 1/18/0 (INTERN); 18 `UNOPRG` 1/26/0 (INTERN); 19 `IAUPRG` 1/8/5 (USELESS); 20 `UFNPRG` 2/4/0 (UFNPRG1).
- 21 `UTPPRG` 2/4/0 (UTPPRG1); 22 `UVAPRG` 2/8/C (UVAPRG1); 23 `UNUPRG` 2/4/0 (UNUPRG1); 24 `UFAPR1` 1/14/A (USELESS); 25 `UFAPR2` 1/14/A (USELESS); 26 `SREFDI` 1/4/0; 27 `SORLIB` 1/8/2; 28 `SMODCU` 1/4/0; 29 `SEXSYO` 1/4/1; 30 `SCHOD2` 1/4/7.
- 31 `SECHE4` 1/8/7; 32 `SLRORC` 1/4/0; 33 `SVAORC` 1/4/0; 34 `SRFPOC` 1/4/0; 35 `SCUSIG` 1/4/0; 36 `SPRLDE` 1/4/0; 37 `SPRLDC` 1/4/0; 38 `SLONLC` 0/8/0 (SLONLC1); 39 `SREFLC` 0/4/0 (SREFLC1); 40 `SJUSTI` 0/4/0 (SJUSTI1).
- 41 `SPOREL` 0/8/0 (SPOREL1); 42 `SPRLDR` 1/4/0; 43 `SLONGU` 1/8/0; 44 `SLNCUM` 2/8/0; 45 `SRFLIC` 2/4/0; 46 `SDEPCU` 1/8/0; 47 `SDILRI` 1/8/0; 48 `SRFLRI` 1/4/0; 49 `UNMFAF` 0/4/7; 50 `UPRCFA` 6/4/0.
- 51 `UVAPRE` 6/8/C; 52 `UNUFAC` 6/4/0; 53 `UGEHAU` 1/8/5; 54 `UNMGEC` 1/4/4; 55 `SOULIB` 2/4/7; 56 `SLONLC` 0/8/7 (SLONLC2); 57 `SDEPSO` 1/8/0; 58 `SLDACA` 1/8/7; 59 `SDISCO` 1/8/0 (INTERN); 60 `SINNEN` 2/8/0.
- 61 `SDEPAS` 2/8/0; 62 `SEXILI` 2/4/7; 63 `SPROLO` 4/4/0; 64 `SDPCEN` 0/8/0; 65 `SVALPR` 2/8/1; 66 `SGOMME` 1/4/0; 67 `UTPTXT` 1/4/0 (INTERN); 68 `URETXT` 1/4/0 (INTERN); 69 `UACTXT` 1/26/0 (INTERN); 70 `UTYCUR` 1/4/0 (INTERN).
- 71 `UNMATT` 3/4/0 (INTERN); 72 `UNOMOD` 0/18/0 (INTERN); 73 `UNOPRG` 0/26/0 (INTERN); 74 `UFNPRG` 0/4/0 (UFNPRG2); 75 `UTPPRG` 0/4/0 (UTPPRG2); 76 `UVAPRG` 0/8/C (UVAPRG2); 77 `UNUPRG` 0/4/0 (UNUPRG2); 78 `UNMFIL` 1/18/0 (INTERN); 79 `UNMMEM` 1/18/0 (INTERN); 80 `ULAFIC` 1/14/0.
- 81 `UTNPRE` 1/8/C; 82 `UTNFAC` 1/4/0; 83 `UTNFOR` 1/4/0; 84 `UCARSU` 1/11/0 (INTERN); 85 `SRFDI1` 1/4/0 (INTERN); 86 `SMODO1` 1/4/0 (INTERN); 87 `SVALO1` 1/8/2 (INTERN); 88 `SPLCLB` 1/8/0; 89 `SRFLBE` 1/4/0; 90 `SORTIE` 1/4/0.
- 91 `SASSO6` 1/4/0 (INTERN); 92 `SVALO6` 1/8/2; 93 `SRFDI6` 1/4/0; 94 `SMODO6` 1/4/0; 95 `SJUSTI` 0/4/0 (SJUSTI2); 96 `SREFLC` 0/4/7; 97 `SPOREL` 0/8/0 (SPOREL2); 98 `STYPDF` 1/4/0; 99 `SPRLDU` 1/4/0; 100 `SDUFRA` 1/4/0.
- 101 `SDUALI` 1/4/0; 102 `SNOSEP` 2/4/6; 103 `IDUHAU` 1/8/9; 104 `SDIDUA` 1/8/0; 105 `SESDUA` 1/8/0; 106 `SRFDUA` 1/4/0; 107 `SSYLO1` 13/8/7; 108 `SSYAN1` 13/8/7; 109 `SSLOG1` 13/4/0; 110 `SSLOG2` 13/4/0.
- 111 `SSLOG3` 13/4/0; 112 `SSLOG4` 13/4/0; 113 `SSLOG5` 13/4/0; 114 `UNMENC` 1/4/0 (UNMEN1); 115 `UJNMEN` 7/4/0; 116 `SASSO2` 1/4/0 (INTERN); 117 `SASSO5` 1/4/0 (INTERN); 118 `SRFDI2` 1/4/0; 119 `SRFDI5` 1/4/0; 120 `SMODO2` 1/4/0.
- 121 `SMODO5` 1/4/0; 122 `SVALO2` 1/8/2; 123 `SVALO5` 1/8/2; 124 `SDEPLR` 1/8/0; 125 `SPELRB` 1/8/7; 126 `SANRPC` 1/8/2; 127 `SORLIN` 1/4/0; 128 `SORCIR` 1/4/0; 129 `SORLRC` 1/4/0; 130 `STRPAR` 1/4/0.
- 131 `SANTBR` 1/8/2; 132 `SRAPLN` 1/8/C; 133 `SECRPC` 1/4/0; 134 `SCHOC2` 1/4/0; 135 `SECHE3` 1/8/C; 136 `SCHSYM` 1/4/0; 137 `SDEPFC` 1/8/0; 138 `SESPFC` 1/8/0; 139 `SYMBAV` 2/4/6; 140 `IFKHAU` 1/8/9.
- 141 `USCWHO` 1/4/0; 142 `USCSUB` 1/4/0; 143 `UNMENC` 0/4/0 (UNMENC2); 144 `UNBWHO` 1/4/0; 145 `UNBSUB` 1/4/0; 146 `SENCAD` 1/4/0; 147 `SDUCAD` 1/4/0; 148 `SLBRIS` 1/8/0 (INTERN); 149 `SANBRI` 1/8/2 (INTERN); 150 `SDECBR` 1/8/0 (INTERN).
- 151 `STYLIB` 1/4/7 (INTERN); 152 `SVALTY` 2/8/0 (INTERN); 153 `SLIBTY` 2/18/0 (INTERN); 154 `UFACO1` 1/14/A (INTERN); 155 `UFACO2` 1/14/A (INTERN); 156 `UFACO3` 1/14/A (INTERN); 157 `UFACO4` 1/14/A (INTERN); 158 `IFCHAU` 1/8/5; 159 `SPGRAN` 2/4/4; 160 `UNMSTD` 1/18/0.
- 161 `UFTOLE` 1/4/7; 162 `UJFTOL` 7/4/0; 163 `UFRACO` 1/4/0; 164 `UJFRAC` 7/4/0; 165 `UFTASS` 1/4/0; 166 `UJFTAS` 7/4/0 (INTERN); 167 `UFDUAL` 1/4/7; 168 `UFSOCO` 1/4/0; 169 `UJFSOC` 7/4/0; 170 `SPOSIT` 1/4/0 (INTERN).
- 171 `UVISUA` 1/4/0; 172 `UMDVIS` 1/4/0 (INTERN); 173 `USENEC` 1/4/0; 174 `SECHVU` 1/4/0; 175 `SECHDT` 1/4/0; 176 `SLDCEP` 1/8/0; 177 `SLDCCO` 1/4/0; 178 `SLDAEP` 1/8/0; 179 `SLDACO` 1/4/0; 180 `SLDREP` 1/8/0.
- 181 `SLDRCO` 1/4/0; 182 `IEPSYM` 1/8/7; 183 `ICOSYM` 1/4/7; 184 `STEXEP` 1/8/7; 185 `STEXCO` 1/4/7; 186 `SENCEP` 1/8/0; 187 `SENCCO` 1/4/0; 188 `SSOUEP` 1/8/0; 189 `SSOUCO` 1/4/0; 190 `SECRIT` 1/4/7.
- 191 `SECRIC` 1/4/0 (INTERN); 192 `UGEFON` 1/4/0 (INTERN); 193 `UGRPRG` 1/4/0; 194 `IAFHAU` 1/8/5; 195 `SPOSTE` 1/4/0 (INTERN); 196 `ULINUM` 1/4/0; 197 `UFATX1` 1/14/A; 198 `UFATX2` 1/14/A; 199 `UKECOP` 1/4/0 (INTERN); 200 `UTYCOP` 1/4/0 (INTERN).
- 201 `SPRODM` 2/4/0; 202 `SDPASY` 1/8/7; 203 `SVAPRD` 0/8/0; 204 `SCHOE2` 1/4/7; 205 `SECHE5` 1/8/7; 206 `SOULEA` 1/4/7; 207 `SLONLC` 0/8/0 (SLONLC3); 208 `SLPPLD` 1/8/0; 209 `SASSO3` 1/4/0 (INTERN); 210 `SASSO4` 1/4/0 (INTERN).
- 211 `SRFDI4` 1/4/0; 212 `SMODO4` 1/4/0; 213 `SVALO3` 1/8/2; 214 `SVALO4` 1/8/2; 215 `UNBSLN` 1/4/0; 216 `UPACLN` 1/8/0; 217 `UHAULI` 1/8/0; 218 `UVUWTA` 1/4/0; 219 `UVUWSL` 1/8/0; 220 `UVUWTC` 1/4/0 (INTERN).
- 221 `UVUWTG` 1/4/0 (INTERN); 222 `SPLCLI` 1/8/0; 223 `SLAVPS` 1/8/0; 224 `SLAPPS` 1/8/0; 225 `SINLCN` 1/8/0; 226 `SRFLIN` 1/4/0; 227 `UMOFOR` 1/4/0; 228 `URELEA` 1/4/0; 229 `UTYLEA` 1/4/0 (INTERN); 230 `ULSLEA` 1/4/0.
- 231 `UFSTCO` 1/4/0 (INTERN); 232 `SUTUMO` 1/8/7; 233 `UFSTST` 1/4/0 (INTERN); 234 `UPOTEX` 1/4/0 (INTERN); 235 `SPROSU` 22/4/7; 236 `SPOPRX` 11/8/7; 237 `SLIPRF` 22/18/7; 238 `SPGPRF` 22/4/4; 239 `UPEGAZ` 1/4/0 (INTERN); 240 `UVUSLO` 1/4/0.
- 241 `UFSTTX` 1/4/0 (INTERN); 242 `UMOBAS` 1/4/7; 243 `UPARTI` 1/4/7; 244 `ULIPOS` 1/4/7; 245 `UBASMO` 1/4/0 (INTERN); 246 `USERMO` 1/4/0; 247 `SDILCK` 1/8/0; 248 `UMOLEA` 1/4/0; 249 `UJETYP` 12/4/0; 250 `UJESOC` 12/4/0.
- 251 `UMIRUL` 1/4/0; 252 `SNMSA2` 1/4/0; 253 `SECSM1` 1/8/C; 254 `SNMSB2` 1/4/0; 255 `SECSM2` 1/8/C; 256 `SNMSC2` 1/4/0; 257 `SECSM3` 1/8/C; 258 `SNMSD2` 1/4/0; 259 `SECSM4` 1/8/C; 260 `SNMSE2` 1/4/0.
- 261 `SECSM5` 1/8/C; 262 `SACRLI` 1/4/0 (INTERN); 263 `ISLOVA` 1/4/7; 264 `SVALDO` 1/4/0; 265 `SNUMDE` 1/8/0; 266 `SALNUD` 1/4/0; 267 `SMOCAL` 1/4/0; 268 `SMERGZ` 1/8/C; 269 `USPHER` 1/4/0; 270 `UTEXTE` 12/4/0.
- 271 `ULIBEL` 12/26/7; 272 `UCLIBE` 12/4/0; 273 `UGRAPH` 12/4/4; 274 `IASHAU` 12/8/5; 275 `SDAVST` 1/8/7; 276 `SDARST` 1/8/7; 277 `SSTLSO` 1/8/7; 278 `SCORED` 2/4/7; 279 `ISTDIS` 1/8/7; 280 `SCHOA2` 8/4/0.
- 281 `SECHE1` 8/8/C; 282 `SEXSIN` 1/4/7; 283 `SCHOB2` 1/4/7; 284 `SECHE2` 1/8/7; 285 `SDIMIN` 1/8/7; 286 `UNMDTE` 2/4/7 (UNMDTE2); 287 `UNMDTE` 1/4/7; 288 `UJNMDT` 14/4/0; 289 `UMODTO` 2/4/7 (UMODTO2); 290 `UMODTO` 0/4/7.
- 291 `UJMODT` 14/4/0; 292 `UTOLNU` 4/8/7; 293 `UJTOLN` 14/8/7; 294 `UTOLAL` 4/18/7; 295 `UJTOLA` 14/18/0; 296 `SASOCI` 1/4/0 (INTERN); 297 `SORTRF` 1/4/0 (INTERN); 298 `SMODOT` 1/4/0 (INTERN); 299 `SVORLT` 1/8/2 (INTERN); 300 `SCORYT` 1/8/0 (INTERN).
- 301 `SPTACT` 1/4/0; 302 `SJUSTE` 1/4/0; 303 `SASRDI` 1/4/0 (INTERN); 304 `USOULI` 1/4/0; 305 `USURLI` 1/4/0; 306 `URATUR` 1/4/0; 307 `UIEPAN` 1/4/0 (INTERN); 308 `USYPOS` 1/4/0; 309 `SAPPLI` 1/4/0; 310 `UNMENC` 4/4/0 (INTERN).
- 311 `UMDVIS` 2/4/0 (INTERN); 312 `UTEXVI` 1/4/0 (INTERN); 313 `UTEXSC` 1/4/0 (INTERN); 314 `UTEXEL` 1/4/0 (INTERN); 315 `UDITVI` 1/4/0 (INTERN); 316 `UDITSC` 1/4/0 (INTERN); 317 `UDITDI` 1/4/0 (INTERN); 318 `UDILFI` 1/4/0 (INTERN); 319 `UDILVI` 1/4/0 (INTERN); 320 `UDILEL` 1/4/0 (INTERN).
- 321 `UCUMDI` 1/4/0 (INTERN); 322 `UCUMEX` 1/4/0 (INTERN); 323 `UPSCDI` 1/4/0 (INTERN); 324 `UPSCVI` 1/4/0 (INTERN); 325 `UPSCSC` 1/4/0 (INTERN); 326 `UEXTDI` 1/4/0 (INTERN); 327 `UEXTVI` 1/4/0 (INTERN); 328 `ULEAVI` 1/4/0 (INTERN); 329 `ULEASC` 1/4/0 (INTERN); 330 `ULEAEL` 1/4/0 (INTERN).
- 331 `USOCRA` 1/4/0 (INTERN); 332 `UTNTYP` 1/4/0; 333 `UNOBAL` 1/4/0 (INTERN); 334 `UVIBLA` 1/4/0 (INTERN); 335 `UPOUIC` 1/4/0 (INTERN); 336 `UECBLA` 1/8/0 (INTERN); 337 `UBASMA` 1/4/0 (INTERN); 338 `UBASMB` 1/4/0 (INTERN); 339 `UBASMC` 1/4/0 (INTERN); 340 `UBASMD` 1/4/0 (INTERN).
- 341 `UBASME` 1/4/0 (INTERN); 342 `UBASMF` 1/4/0 (INTERN); 343 `ULIBTY` 2/18/0 (INTERN); 344 `UVALTY` 2/8/7 (INTERN); 345 `UVOLTY` 2/8/2 (INTERN); 346 `UKRAIN` 2/4/0 (INTERN); 347 `ULEADA` 1/4/0 (INTERN); 348 `ULEADB` 1/4/0 (INTERN); 349 `ULEADC` 1/4/0 (INTERN); 350 `ULEADD` 1/4/0 (INTERN).
- 351 `ULEADE` 1/4/0 (INTERN); 352 `ULEADF` 1/4/0 (INTERN); 353 `ULEADG` 1/4/0 (INTERN); 354 `USERMA` 1/4/0 (INTERN); 355 `USERMB` 1/4/0 (INTERN); 356 `SDEFLR` 1/8/0 (INTERN); 357 `SLFLDR` 1/8/0 (INTERN); 358 `SLDATE` 1/4/0 (INTERN); 359 `UFACH1` 2/14/B (INTERN); 360 `UFACH2` 2/14/B (INTERN).
- 361 `UFACH3` 2/14/B (INTERN); 362 `UFACH4` 2/14/B (INTERN); 363 `SVALCO` 1/4/0; 364 `SVALEP` 1/8/0; 365 `UBASMH` 1/4/0 (INTERN); 366 `UBASMI` 1/4/0 (INTERN); 367 `UBASMJ` 1/4/0 (INTERN); 368 `UBASMK` 1/4/0 (INTERN); 369 `UBASML` 1/4/0 (INTERN); 370 `UBASMP` 1/4/0 (INTERN).
- 371 `UBASMQ` 1/4/0 (INTERN); 372 `UBASMR` 1/4/0 (INTERN); 373 `UBASMS` 1/4/0 (INTERN); 374 `SFAVNU` 2/4/0 (INTERN); 375 `UECHEL` 6/8/0 (INTERN); 376 `UVUTLF` 1/4/D; 377 `IAFLAR` 1/8/D; 378 `UJEVER` 1/4/0 (INTERN); 379 `UJESET` 1/4/0 (INTERN); 380 `UJECNV` 1/4/0.
- 381 `UVUWVL` 1/8/2 (USLANT); 382 `UVUWVP` 1/8/0 (USPACE).
)TABLE";

// One entry such as "17 `UNOMOD` 1/18/0 (INTERN)" gives code 17, count 1, type 18, family '0' and
// external name INTERN. A count of 0 means that the occurrences come from a fixed list instead of
// running from 1 to the count.
struct PublishedRow {
  int code;
  std::string internal;
  int count, type;
  char family;
  std::string external;  // as printed in parentheses, empty when absent
};

// The rows keep their printed order. A family cell stays raw text because its form differs from
// family to family: a count, a code list, a count followed by codes, or "none". The meaning column
// is not kept.
struct Published {
  std::vector<PublishedRow> rows;
  std::map<char, std::string> familyCells;
  std::map<int, std::vector<int>> fixedLists;
};

// Collects the numbers of a cell in order and expands ranges: "24, 25, 154 to 157, 197" gives 24,
// 25, 154, 155, 156, 157, 197. Words that do not start with a digit, such as "rows" or "none", are
// dropped, so "53 rows" gives just 53.
std::vector<int> numbers(const std::string& text) {
  std::vector<int> out;
  std::istringstream in(text);
  std::string word;
  while (in >> word) {
    // Turns "(27," into "27" before the first character is tested. A lone comma becomes an empty
    // word, which the check below passes over. That happens after a range, where reading the 157
    // of "157," leaves its comma in the stream.
    std::erase_if(word, [](char c) { return c == ',' || c == '(' || c == ')'; });
    if (word == "to") {
      int last = 0;
      in >> last;
      // The lower end of the range is already in the result, so filling starts one above it. A
      // "to" needs a number before it, because back() on an empty vector is undefined.
      for (int k = out.back() + 1; k <= last; ++k) out.push_back(k);
    } else if (!word.empty() && std::isdigit(static_cast<unsigned char>(word[0]))) {
      out.push_back(std::stoi(word));
    }
  }
  return out;
}

// The cells of a table line "| a | b | c |", trimmed.
std::vector<std::string> cells(const std::string& line) {
  std::vector<std::string> out;
  // Starts behind the leading bar, so the first cell is not an empty one. Text after the last bar
  // is not taken as a cell.
  std::size_t at = 1;
  while (at < line.size()) {
    const std::size_t bar = line.find('|', at);
    if (bar == std::string::npos) break;
    std::string cell = line.substr(at, bar - at);
    // For a cell of blanks only, the search finds nothing and this erases the whole cell; the next
    // line then has an empty string to trim, and npos + 1 wraps to 0, which is harmless.
    cell.erase(0, cell.find_first_not_of(' '));
    cell.erase(cell.find_last_not_of(' ') + 1);
    out.push_back(cell);
    at = bar + 1;
  }
  return out;
}

// One entry "N `NAME` c/t/f (EXTERNAL)" of the whole table.
PublishedRow entry(std::string text) {
  // Extraction skips leading blanks, so the space left after a semicolon does no harm. When the
  // entry has no parenthesised name, the fourth extraction fails and leaves the external name
  // empty.
  std::istringstream in(text);
  PublishedRow r{};
  std::string name, columns, external;
  in >> r.code >> name >> columns >> external;
  EXPECT_EQ(name.size(), 8u) << text;
  // Six letters between two backquotes make the eight characters checked above; this drops the
  // quotes.
  r.internal = name.substr(1, 6);
  // In "1/18/0" the slashes are at 1 and 4: the count is "1", the type is the two characters from
  // index 2, and the family is the character at index 5. The check below makes sure that the
  // family is a single character with nothing after it.
  const std::size_t a = columns.find('/'), b = columns.rfind('/');
  r.count = std::stoi(columns.substr(0, a));
  r.type = std::stoi(columns.substr(a + 1, b - a - 1));
  r.family = columns[b + 1];
  EXPECT_EQ(b + 2, columns.size()) << text;
  if (!external.empty()) r.external = external.substr(1, external.size() - 2);
  return r;
}

// The text is parsed at the first call and the result is kept for the later ones, so the tests
// share one unchanging table and do not depend on which of them runs first.
const Published& published() {
  static const Published p = [] {
    Published out;
    std::istringstream lines(kPublished);
    std::string line;
    while (std::getline(lines, line)) {
      // Each line is recognised by its first characters: a bar and a backquote for a family, a bar
      // and a digit for a fixed list, a dash and a blank for rows. Headings, separators and empty
      // lines match none of these and are skipped.
      if (line.rfind("| `", 0) == 0) {
        const auto c = cells(line);
        // The first cell still has its backquotes, as in "`A`", so the family letter is at index
        // 1.
        out.familyCells[c[0][1]] = c[1];
      } else if (line.size() > 2 && line[0] == '|' && std::isdigit(static_cast<unsigned char>(line[2]))) {
        const auto c = cells(line);
        // Codes that share a line each get their own copy of the list: "40, 41" stores 7, 8, 9, 10
        // under both.
        for (int code : numbers(c[0])) out.fixedLists[code] = numbers(c[1]);
      } else if (line.rfind("- ", 0) == 0) {
        std::string rest = line.substr(2);
        // Only the last entry of a line carries the full stop. Left in place, it would turn
        // "(INTERN)." into the name "INTERN)", or follow the family character and fail the length
        // check in entry().
        if (!rest.empty() && rest.back() == '.') rest.pop_back();
        std::size_t at = 0;
        while (at < rest.size()) {
          std::size_t end = rest.find(';', at);
          // The last entry has no semicolon behind it; ending it at the end of the text also moves
          // the position past the end and stops the loop.
          if (end == std::string::npos) end = rest.size();
          out.rows.push_back(entry(rest.substr(at, end - at)));
          at = end + 1;
        }
      }
    }
    return out;
  }();
  return p;
}

// Bytes that one occurrence takes, written out here so that occurrenceWidth is checked against
// separate values. The types used in the published table each have a case; 0 stands for an unknown
// type.
int widthOf(int type) {
  switch (type) {
    case 11: return 1;
    case 4: case 14: return 4;
    case 8: case 18: return 8;
    case 26: return 16;
    default: return 0;
  }
}

// The highest occurrence the interface names for a row.
int highestOccurrence(const PublishedRow& r) {
  // With a count, the occurrences run from 1 to it, so the count is also the highest.
  if (r.count != 0) return r.count;
  const auto& list = published().fixedLists.at(r.code);
  // The largest number is wanted, not the length of the list: code 95 names seven occurrences, but
  // the highest is 11. A count of 0 without a list would make at() in the line above throw.
  return *std::max_element(list.begin(), list.end());
}

// The name the library should give out: the printed external name, or the internal one if none is
// printed, filled with blanks to eight characters. "SLONLC1" gets one blank and "SRDCAS" gets two.
std::string paddedExternal(const PublishedRow& r) {
  std::string name = r.external.empty() ? r.internal : r.external;
  name.resize(8, ' ');
  return name;
}

TEST(InterfaceParameterDictionary, EveryPublishedRowIsTheLibrarysRow) {
  const auto& rows = published().rows;
  // Stops here if the parser lost or gained rows, which would otherwise show up as a long run of
  // misleading mismatches.
  ASSERT_EQ(rows.size(), 382u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PublishedRow& r = rows[i];
    SCOPED_TRACE("code " + std::to_string(r.code));
    // Row i must hold code i + 1, which rules out gaps, duplicates and rows out of order in the
    // published text before it is used as the reference.
    ASSERT_EQ(r.code, static_cast<int>(i) + 1);
    const InterfaceParameterRow* row = interfaceParameter(r.code);
    // An assertion that ends the test, because the row is dereferenced right below.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(std::string(row->internal), r.internal);
    EXPECT_EQ(row->count, r.count);
    EXPECT_EQ(row->type, r.type);
    EXPECT_EQ(row->family, r.family);
    EXPECT_EQ(std::string(externalName(r.code)), paddedExternal(r));
    EXPECT_EQ(interfaceCount(r.code), r.count);
    EXPECT_EQ(occurrenceWidth(r.type), widthOf(r.type));
  }
  // The codes just outside 1 to 382 and a negative one. The count answers -1 for them, since 0 is
  // a real answer for codes with a fixed occurrence list.
  for (int code : {0, -1, 383}) {
    EXPECT_EQ(interfaceParameter(code), nullptr);
    EXPECT_TRUE(externalName(code).empty());
    EXPECT_EQ(interfaceCount(code), -1);
    EXPECT_TRUE(fixedOccurrences(code).empty());
  }
}

// These rows are typed in by hand and do not pass through the parser above, so they still pin the
// library's table if the parsing goes wrong. They include a count of 0, a numbered name and
// external names unrelated to the internal ones.
TEST(InterfaceParameterDictionary, RowsSpelledOut) {
  struct Case {
    int code;
    const char* internal;
    int count, type;
    char family;
    const char* external;
  };
  const Case cases[] = {
      {1, "SRDCAS", 5, 4, '7', "SRDCAS  "},
      {56, "SLONLC", 0, 8, '7', "SLONLC2 "},
      {232, "SUTUMO", 1, 8, '7', "SUTUMO  "},
      {271, "ULIBEL", 12, 26, '7', "ULIBEL  "},
      {19, "IAUPRG", 1, 8, '5', "USELESS "},
      {381, "UVUWVL", 1, 8, '2', "USLANT  "},
      {382, "UVUWVP", 1, 8, '0', "USPACE  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const InterfaceParameterRow* row = interfaceParameter(c.code);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(std::string(row->internal), c.internal);
    EXPECT_EQ(row->count, c.count);
    EXPECT_EQ(row->type, c.type);
    EXPECT_EQ(row->family, c.family);
    EXPECT_EQ(std::string(externalName(c.code)), c.external);
  }
}

TEST(InterfaceParameterDictionary, FamiliesAsTheFamilyTableLists) {
  std::map<char, std::vector<int>> byFamily;
  // The rows are visited in code order, so each family's codes come out ascending, which the
  // comparison with the printed lists relies on.
  for (const PublishedRow& r : published().rows) byFamily[r.family].push_back(r.code);
  // The sizes add up to the 382 rows. Family 3 has no entry at all: the map holds only families
  // that some row uses, and an entry of 0 would make the two maps differ.
  const std::map<char, std::size_t> expected = {
      {'0', 272}, {'1', 2}, {'2', 13}, {'4', 4}, {'5', 5}, {'6', 3}, {'7', 53},
      {'9', 3},   {'A', 8}, {'B', 4},  {'C', 13}, {'D', 2}};
  std::map<char, std::size_t> counts;
  for (const auto& [family, codes] : byFamily) counts[family] = codes.size();
  EXPECT_EQ(counts, expected);

  // The family table's own cells: a count for 0 and 7, nothing for 3, the
  // codes themselves for the others.
  const auto& cells = published().familyCells;
  // Twelve families with rows, plus family 3, which is printed although no row uses it.
  ASSERT_EQ(cells.size(), 13u);
  EXPECT_EQ(numbers(cells.at('0')), std::vector<int>{272});
  EXPECT_EQ(numbers(cells.at('7')), std::vector<int>{53});
  EXPECT_TRUE(numbers(cells.at('3')).empty());
  // Asked with count(), because operator[] would insert an empty entry for family 3.
  EXPECT_EQ(byFamily.count('3'), 0u);
  for (char f : {'1', '2', '4', '5', '6', '9', 'A', 'B', 'C', 'D'}) {
    SCOPED_TRACE(f);
    std::vector<int> listed = numbers(cells.at(f));
    // Only this cell prints its count ahead of its codes, so numbers() returns 13 as if it were a
    // code. It is checked and removed, leaving the thirteen codes to compare.
    if (f == '2') {
      ASSERT_EQ(listed.front(), 13);  // "13 (27, 87, ...)"
      listed.erase(listed.begin());
    }
    EXPECT_EQ(listed, byFamily[f]);
  }
}

TEST(InterfaceParameterDictionary, ExternalNames) {
  // Splits the rows by printed external name: the two shared markers collect lists of codes, while
  // a name of its own leads back to its code. Rows without a printed name go into none of them.
  std::vector<int> intern, useless;
  std::map<std::string, int> others;
  for (const PublishedRow& r : published().rows) {
    if (r.external == "INTERN") intern.push_back(r.code);
    else if (r.external == "USELESS") useless.push_back(r.code);
    else if (!r.external.empty()) others[r.external] = r.code;
  }
  EXPECT_EQ(intern.size(), 122u);
  for (int code : intern) EXPECT_EQ(externalName(code), "INTERN  ") << code;
  EXPECT_EQ(useless, (std::vector<int>{19, 24, 25}));
  EXPECT_EQ(others.at("USLANT"), 381);
  EXPECT_EQ(others.at("USPACE"), 382);
  // Every other name of its own is the internal name with a digit, appended
  // or in place of its last letter (UNMEN1).
  for (const auto& [name, code] : others) {
    if (code == 381 || code == 382) continue;
    SCOPED_TRACE(name);
    // Taken from the library's row and not from the parsed one, so the naming rule also ties the
    // printed name to the library's table.
    const std::string internal = interfaceParameter(code)->internal;
    // Guards the substr and back() calls below, which need enough characters.
    ASSERT_GE(name.size(), 6u);
    // The first five letters agree in both forms: UNMEN1 for UNMENC replaces the sixth letter, and
    // SLONLC2 for SLONLC keeps it and adds a digit. The sixth letter is therefore compared only
    // for names of seven characters.
    EXPECT_EQ(name.substr(0, 5), internal.substr(0, 5));
    if (name.size() == 7) {
      EXPECT_EQ(name.substr(0, 6), internal);
    }
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(name.back())));
  }
}

TEST(InterfaceParameterDictionary, FixedOccurrenceListsOfTheCountZeroCodes) {
  const auto& lists = published().fixedLists;
  EXPECT_EQ(lists.size(), 20u);
  // Gathered from the rows and compared with the codes that have a list. Equality works both ways:
  // no code of count 0 lacks a list, and no code with a count has one.
  std::set<int> countZero;
  for (const PublishedRow& r : published().rows)
    if (r.count == 0) countZero.insert(r.code);
  std::set<int> listed;
  for (const auto& [code, list] : lists) listed.insert(code);
  EXPECT_EQ(countZero, listed);
  for (const auto& [code, list] : lists) {
    SCOPED_TRACE(code);
    const auto got = fixedOccurrences(code);
    EXPECT_EQ(std::vector<int>(got.begin(), got.end()), list);
  }
  // Spelled out because this list jumps from 6 to 11; a parser that assumed consecutive numbers
  // would get it wrong.
  EXPECT_EQ(lists.at(95), (std::vector<int>{1, 2, 3, 4, 5, 6, 11}));
  // Code 1 has a count of 5, so its occurrences are not listed and the answer is empty, just as
  // for an unknown code.
  EXPECT_TRUE(fixedOccurrences(1).empty());
}

TEST(InterfaceParameterDictionary, OneParameterFitsTheOccurrenceTable) {
  std::vector<std::pair<int, int>> sizes;  // bytes, code
  for (const PublishedRow& r : published().rows) {
    // Sized by the highest occurrence, since an occurrence keeps its numbered place even when
    // lower ones are not named. Code 207 names only occurrence 7 and still needs 7 times 8 bytes,
    // which is 56.
    const int bytes = highestOccurrence(r) * widthOf(r.type);
    EXPECT_LE(bytes, 200) << r.code;
    sizes.push_back({bytes, r.code});
  }
  // Sorting through reverse iterators puts the largest size first.
  std::sort(sizes.rbegin(), sizes.rend());
  // Code 271 needs 12 occurrences of 16 bytes, 192 in all, and code 237 needs 22 of 8 bytes, 176.
  // Naming the two largest shows how little room is left below 200: a thirteenth occurrence of
  // code 271 would need 208.
  EXPECT_EQ(sizes[0], std::make_pair(192, 271));
  EXPECT_EQ(sizes[1], std::make_pair(176, 237));
}

// Every stored parameter is known to the named parameter access with at
// least the occurrences the interface names; the three names that no
// record holds are not. Derived rows are never stored under their own
// names: the I names, family B (pairs of family-A formats) and the three
// components of the packed display-mode word (242 to 244).
TEST(InterfaceParameterDictionary, StoredNamesAreKnownToTheNamedAccess) {
  // Internal names that the dictionary lists but the named access must turn down; they are still
  // looked up, so that a later change in that answer is noticed.
  const std::set<std::string> unheld = {"SVALTY", "SLIBTY", "USOCRA"};
  for (const PublishedRow& r : published().rows) {
    if (r.internal[0] == 'I' || r.family == 'B' || (r.code >= 242 && r.code <= 244)) continue;
    SCOPED_TRACE(std::to_string(r.code) + " " + r.internal);
    const std::int32_t mode = 1;
    std::int32_t occ = 0, constraint = 0, row = 0, status = 0;
    std::int16_t type = 0;
    // Sized for the largest number of occurrences that the access can report, since the call
    // receives no array length.
    std::uint16_t positions[kor::kUDictionaryMaxOccurrences] = {}, flag = 0;
    // Names beginning with S go to tctdik and the remaining ones to tctdic. The trailing 6 is the
    // length of the name, which is passed separately from its characters.
    const std::int32_t result =
        r.internal[0] == 'S'
            ? tctdik(&mode, r.internal.data(), &occ, &type, positions, &flag, &constraint, &row,
                     &status, 6)
            : tctdic(&mode, r.internal.data(), &occ, &type, positions, &flag, &constraint, &row,
                     &status, 6);
    if (unheld.count(r.internal) != 0) {
      // A refusal may show in the result or in the status, so either one is enough here, while a
      // known name must leave both at 0.
      EXPECT_TRUE(result != 0 || status != 0);
      continue;
    }
    EXPECT_EQ(result, 0);
    EXPECT_EQ(status, 0);
    if (result == 0) {
      // At least and not exactly: some parameters are stored with more occurrences than the
      // interface shows. SLONLC is looked up for codes 38, 56 and 207, which need 9, 4 and 7, so
      // its one stored entry has to cover 9.
      EXPECT_GE(occ, highestOccurrence(r));
    }
  }
}

}  // namespace
