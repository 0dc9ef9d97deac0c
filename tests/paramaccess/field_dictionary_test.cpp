// The field dictionary, checked row by row against its published form: the
// paths with their fields (block | path | name count/type switches) and the
// order of the 241 rows. Every row is looked up through tcbdic.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "paramaccess/paramaccess.h"
#include "paramaccess/field_dictionary.h"

namespace {

// Checks the 241-row field dictionary against two text tables: this one gives each name its block,
// path, count, type and switches, and the next gives the row order. expectedRows() and rowOrder()
// parse them, and the tests compare the result with the rows themselves, with findFieldRow and
// with the entry tcbdic. A lookup answers partly through the caller's arguments and partly through
// one field path record that all lookups share, so the tests reset or dirty that record on purpose
// before calling. The path table holds 238 names, because LREELM fills four of the 241 rows.
constexpr char kPathTable[] = R"(
| GRPHBLOC | (none) | LVERGR 1/1 |
| GRPHBLOC | GRPHBLOC(1) GRPHDIML(1) HEADDIML(1) | LDCNO1 1/1, LDCNO2 1/1, LGRLDC 1/1 B, LNBPAR 1/1, LTPLDC 1/1 B, LYALEA 1/1 B, LYMREF 1/1 |
| GRPHBLOC | GRPHBLOC(1) GRPHDIML(1) PREEXT(0) | LXYLC1 2/8 |
| GRPHBLOC | GRPHBLOC(1) GRPHDIML(1) DEUEXT(0) | LXYLC2 2/8 |
| GRPHBLOC | GRPHBLOC(1) GRPHDIML(1) CENTRE1(0) | LXYLCC 2/8 A |
| GRPHBLOC | GRPHBLOC(1) GRPHDIML(1) ALIGNEM(1) EPAILDC(1) | LEPLDC 1/5 A |
| GRPHBLOC | GRPHBLOC(1) GRPHDIML(1) ALIGNEM(1) COLOLDC(1) | LCOLDC 1/2 A |
| GRPHBLOC | GRPHBLOC(1) GRPHDIML(1) ALIGNEM(1) TEXTLDC(1) | LTELDC 1/2 A |
| GRPHBLOC | GRPHBLOC(1) GRPHLEAD(1) HEADLEAD(1) | LGRLEA 1/1 AB, LNBLEA 1/1 A, LTPLEA 1/1 AB |
| GRPHBLOC | GRPHBLOC(1) GRPHLEAD(1) HEADLEAD(1) PREEXT2(0) | LXYLE1 2/5 A |
| GRPHBLOC | GRPHBLOC(1) GRPHLEAD(1) HEADLEAD(1) DEUEXT2(0) | LXYLE2 2/5 A |
| GRPHBLOC | GRPHBLOC(1) GRPHLEAD(1) CENTRE2(0) | LXYLEC 2/5 A |
| GRPHBLOC | GRPHBLOC(1) GRPHLEAD(1) EPAILEA(1) | LEPLEA 1/5 A |
| GRPHBLOC | GRPHBLOC(1) GRPHLEAD(1) COLOLEA(1) | LCOLEA 1/2 A |
| GRPHBLOC | GRPHBLOC(1) GRPHLEAD(1) TEXTLEA(1) | LTELEA 1/2 A |
| GRPHBLOC | GRPHBLOC(1) GRPHPROJ(1) HEADPROJ(1) | LNBINT 1/2 B, LNBLAT 1/2 B, LZANGL 1/8 |
| GRPHBLOC | GRPHBLOC(1) GRPHPROJ(1) LIGATT(0) HEADGATT(1) | LDRNUM 0/1, LDRSEL 0/1, LGALAT 0/1, LGRSEG 0/1 B, LNOBOX 0/1, LNSLAT 0/1 B, LONDEP 0/5, LONLAT 0/5, LTYLAT 0/1 |
| GRPHBLOC | GRPHBLOC(1) GRPHPROJ(1) LIGATT(0) EPAISEG(1) | LCOSEG 0/2 A, LEPSEG 0/5 A, LTESEG 0/2 A |
| GRPHBLOC | GRPHBLOC(1) GRPHPROJ(1) LIGATT(0) TYPSEG(0) HEADSEG(1) | LCASEG 0/1, LPTGAP 0/1, LTPLAT 0/1 B |
| GRPHBLOC | GRPHBLOC(1) GRPHPROJ(1) LIGATT(0) TYPSEG(0) LGPRDE(0) | LXYLAT 0/8 |
| GRPHBLOC | GRPHBLOC(1) GRPHPROJ(1) LIGATT(0) TYPSEG(0) CERCLE(0) | LXYLAC 0/8 A |
| GRPHBLOC | GRPHBLOC(1) GRPHPROJ(1) LIGINT(0) HEADGINT(1) | LATINT 0/2, LSGINT 0/2 |
| GRPHBLOC | GRPHBLOC(1) GRPHPROJ(1) LIGINT(0) NBPTIN(0) PTINT(0) | LPTINT 0/5 |
| GRPHBLOC | GRPHBLOC(1) GRPHSYMB(1) HEADSYMB(1) | LNBRSY 1/2 B, LYMBIN 1/1 |
| GRPHBLOC | GRPHBLOC(1) GRPHSYMB(1) ORSYM(0) HEADRSYM(1) | LFASYM 0/1, LGESYM 0/1 B, LGRSYM 0/1 B, LORSYM 0/5, LPOPOS 0/1 |
| GRPHBLOC | GRPHBLOC(1) GRPHSYMB(1) ORSYM(0) LGRASYM(1) | LLOSYM 0/5 A |
| GRPHBLOC | GRPHBLOC(1) GRPHSYMB(1) ORSYM(0) LANGSYM(1) | LANSYM 0/5 A |
| GRPHBLOC | GRPHBLOC(1) GRPHSYMB(1) ORSYM(0) ECHESYM(1) | LECSYM 0/5 A |
| GRPHBLOC | GRPHBLOC(1) GRPHSYMB(1) ORSYM(0) TYPSYMB(1) | LTYSYM 0/2 A |
| GRPHBLOC | GRPHBLOC(1) GRPHSYMB(1) ORSYM(0) EPAISYM(1) | LEPSYM 0/5 A |
| GRPHBLOC | GRPHBLOC(1) GRPHSYMB(1) ORSYM(0) COLOSYM(1) | LCOSYM 0/2 A |
| GRPHBLOC | GRPHBLOC(1) GRPHSYMB(1) ORSYM(0) TEXTSYM(1) | LTESYM 0/2 A |
| HEADBLOC | HEADBLOC(1) | LDEMIC 1/1, LEADER 1/1, LECCRV 1/1, LEXGRA 1/1 B, LEXREP 1/1, LEXSYS 1/1, LEXTEX 1/1, LFALCO 1/1, LFLAGM 1/1, LMOCUL 1/1, LMODUA 1/1, LMORLM 1/1, LMOSPH 1/1, LNMSTD 1/2, LNUVER 1/1, LORIGI 1/1, LTYPLM 1/1 B, LTYSLM 1/1 B, LVERHE 1/1, LVISUA 1/1, LVMECA 1/1 |
| HEADBLOC | HEADBLOC(1) FUNSHAP(0) | LMOFUN 2/1 |
| HEADBLOC | HEADBLOC(1) REFERTEX(1) | LANREF 1/8 A |
| HEADBLOC | HEADBLOC(1) REFERTEX(1) XYREF(0) | LXYREF 2/8 A |
| HEADBLOC | HEADBLOC(1) GDTBOX(1) | LTYBOX 1/18 A |
| HEADBLOC | HEADBLOC(1) TYPTAB(1) | LNMCOO 1/4 A |
| HEADBLOC | HEADBLOC(1) TYPTAB(1) MATRICE(0) | LAXCOO 12/8 A |
| MODLBLOC | (none) | LVERMO 1/1 |
| MODLBLOC | MODLBLOC(1) | LCRSYS 1/1, LNCSYS 1/2 B, LRCSYS 1/1, LTYDIR 1/1, LTYSYS 1/1 B |
| MODLBLOC | MODLBLOC(1) EMPIL(1) | LDILCK 1/8 A |
| MODLBLOC | MODLBLOC(1) CHAIN(1) | LANINT 1/5 A, LCOINT 1/2 A, LECINT 1/5 A, LEPINT 1/5 A, LFLINT 1/1 A, LLOINT 1/5 A, LPRESY 1/1 A, LTEINT 1/2 A, LTPINT 1/2 A |
| MODLBLOC | MODLBLOC(1) RECHAI(0) | LSYNO3 2/1 A |
| MODLBLOC | MODLBLOC(1) CTCHAI(0) | LEXSYM 0/1 A, LPRIOR 0/1 A, LSYNO1 0/2 A, LSYNO2 0/2 A |
| MODLBLOC | MODLBLOC(1) CTCOORD(0) | LCCOCH 0/2 A, LCONO1 0/2 A |
| REPRBLOC | (none) | LVERRE 1/1 |
| REPRBLOC | REPRBLOC(1) | LNBPOL 1/1 B, LNBPOP 1/1 B, LNPOCO 1/1 |
| REPRBLOC | REPRBLOC(1) REPRPGEO(0) | LNBINF 0/2 B, LNUPAG 0/1, LTPELP 0/2, LTPLIP 0/1, LTPPOP 0/1 B |
| REPRBLOC | REPRBLOC(1) REPRPGEO(0) SSPARTI1(1) | LINSP2 0/8 A |
| REPRBLOC | REPRBLOC(1) REPRPGEO(0) SSPARTI2(0) | LINSPA 0/8 A |
| REPRBLOC | REPRBLOC(1) REPRPGEO(0) SELECT(1) | LINSSP 0/2 A, LNUMO1 0/1 A, LNUMSE 0/1 A |
| REPRBLOC | REPRBLOC(1) REPRPGEO(0) INFNOT(1) | LNUMO2 0/1 A, LTPRAT 0/5 A, LTPSGT 0/1 A |
| REPRBLOC | REPRBLOC(1) REPRPGEO(0) INFAPPLI(0) | LINFOS 0/4 |
| REPRBLOC | REPRBLOC(1) REPRPLOG(0) | LNTYPO 0/1 B, LNUPAL 0/1 |
| REPRBLOC | REPRBLOC(1) REPRPLOG(0) VALNUM(1) | LCARAP 0/1 AB, LINDSP 0/2 A, LNUMOP 0/1 A, LNUMPO 0/1 A, LTYPEP 0/2 A |
| REPRBLOC | REPRBLOC(1) REPRPLOG(0) VALNUM(1) ASSOC(1) | LNBIAP 0/2 AB |
| REPRBLOC | REPRBLOC(1) REPRPLOG(0) VALNUM(1) ASSOC(1) PARASSO(0) | LINFOA 0/4 A |
| REPRBLOC | REPRBLOC(1) REPRPLOG(0) VALNUM(1) NONASSOC(1) | LNBREA 0/2 AB |
| REPRBLOC | REPRBLOC(1) REPRPLOG(0) VALNUM(1) NONASSOC(1) PARNOAS(0) | LPTCOO 0/8 A |
| REPRBLOC | REPRBLOC(1) REPRPLOG(0) PROGNUM(1) | LFICPN 0/18 A, LMEMPN 0/18 A, LNMPPN 0/26 A, LNUTPN 0/1 A, LRELPN 0/1 A |
| REPRBLOC | REPRBLOC(1) REPRPLOG(0) CLASSTEX(1) | LINDTE 0/2 A, LNBIAT 0/2 AB, LNUTXT 0/2 A, LTYELP 0/2 A, LTYSTX 0/1 AB, LVALPO 0/1 A |
| REPRBLOC | REPRBLOC(1) REPRPLOG(0) CLASSTEX(1) INFOAPP(0) | LINFOT 0/4 A |
| REPRBLOC | REPRBLOC(1) REPRPLOG(0) CLASSTEX(1) ATTNUM(1) | LNMAAN 0/2 A |
| REPRBLOC | REPRBLOC(1) REPRPLOG(0) CLASSTEX(1) ATTALPH(1) | LNMAAA 0/2 A |
| REPRBLOC | REPRBLOC(1) REPRPLOG(0) CLASSTEX(1) ATTDIS(1) | LNMAAD 0/2 A |
| REPRBLOC | REPRBLOC(1) REPRPLOG(0) CLASSTEX(1) PROGALPH(1) | LFICPA 0/18 A, LMEMPA 0/18 A, LNMPPA 0/26 A, LREPRG 0/1 A |
| TEXTBLOC | (none) | LVERTE 1/1 |
| TEXTBLOC | TEXTBLOC(1) | LININT 1/5, LINPRP 1/5, LINSEC 1/1, LMIRHT 1/1, LMIRVT 1/1, LNBFIC 1/2 B, LNBTXT 1/2 B |
| TEXTBLOC | TEXTBLOC(1) TEXTCHNE(0) | LDSCAR 0/2, LECCAR 0/5, LECLAR 0/5, LIBTXT 0/0 B, LNBCCC 0/2, LNCTXT 0/2, LNOFIC 0/2, LNTREL 0/2, LNUMC1 0/2, LNUMC2 0/2, LORTXT 0/1, LSENEC 0/1 B, LTPFMT 0/1, LTPTXT 0/1 |
| TEXTBLOC | TEXTBLOC(1) TEXTCHNE(0) TEXTSLSP(1) | LZSLAT 0/5 A, LZSPAT 0/5 A |
| TEXTBLOC | TEXTBLOC(1) TXTMEM(0) | LCADMM 0/2, LCAFMM 0/2, LDEBMM 0/2, LFIMEM 0/18, LFINMM 0/2, LLARMM 0/4, LNAMEM 0/18 |
| TXCTBLOC | (none) | LVERTX 1/1 |
| TXCTBLOC | TXCTBLOC(1) | LIBPOS 1/1, LNLTAB 1/2 B, LTEXAS 1/2, LULCLR 1/1, LZITAG 1/1 |
| TXCTBLOC | TXCTBLOC(1) TXCTTABL(0) | LACELX 0/1, LGRAPH 0/1 B, LNOREX 0/2 B, LTYELM 0/1 B |
| TXCTBLOC | TXCTBLOC(1) TXCTTABL(0) REFERGRP(1) | LNBGRP 0/1 AB |
| TXCTBLOC | TXCTBLOC(1) TXCTTABL(0) REFERGRP(1) TXCTGROU(0) | LREELM 0/2 A |
| TXCTBLOC | TXCTBLOC(1) TXCTTABL(0) GRAPELEM(1) | LGRELM 0/1 AB |
| TXCTBLOC | TXCTBLOC(1) TXCTTABL(0) GRAPELEM(1) EPAIELM(1) | LEPELM 0/5 A |
| TXCTBLOC | TXCTBLOC(1) TXCTTABL(0) GRAPELEM(1) COLOELM(1) | LCOELM 0/2 A |
| TXCTBLOC | TXCTBLOC(1) TXCTTABL(0) GRAPELEM(1) TEXTELM(1) | LTEELM 0/2 A |
| TXCTBLOC | TXCTBLOC(1) TXCTTABL(0) DECALA(1) | LVADEX 0/5 A, LVADEY 0/5 A |
| TXCTBLOC | TXCTBLOC(1) TXCTTABL(0) ENCADRE(1) | LCAELX 0/1 A, LGRCAD 0/1 AB, LNOCAD 0/2 A |
| TXCTBLOC | TXCTBLOC(1) TXCTTABL(0) ENCADRE(1) EPAICAD(1) | LEPCAD 0/5 A |
| TXCTBLOC | TXCTBLOC(1) TXCTTABL(0) ENCADRE(1) COLOCAD(1) | LCOCAD 0/2 A |
| TXCTBLOC | TXCTBLOC(1) TXCTTABL(0) ENCADRE(1) TEXTCAD(1) | LTECAD 0/2 A |
| TXCTBLOC | TXCTBLOC(1) TXCTTABL(0) ENCADRE(1) COLICAD(1) | LINCAD 0/2 A |
| TXCTBLOC | TXCTBLOC(1) TXCTTABL(0) EPAIMEV(1) | LEPMIV 0/5 A |
| TXCTBLOC | TXCTBLOC(1) TXCTTABL(0) COLOMEV(1) | LCOMIV 0/2 A |
| TXCTBLOC | TXCTBLOC(1) TXCTTABL(0) TEXTMEV(1) | LTEMIV 0/2 A |
| VALUBLOC | (none) | LVERVA 1/1 |
| VALUBLOC | VALUBLOC(1) | LMOCAL 1/1, LNBTOL 1/2 B, LNBVAL 1/2 B |
| VALUBLOC | VALUBLOC(1) VALUNUMR(0) | LECFOR 0/5, LFOGRA 0/2, LNMFOR 0/2, LNUFAC 0/1, LNVREL 0/4, LPRCFA 0/1, LTPVAL 0/1, LVALUE 0/8, LVAPRE 0/8, LZKAKE 0/1 B |
| VALUBLOC | VALUBLOC(1) VALUNUMR(0) VALUSLSP(1) | LZSLAV 0/5 A, LZSPAV 0/5 A |
| VALUBLOC | VALUBLOC(1) TOLRVALU(0) | LNMDTL 0/2, LNMVAL 0/2, LTPTOL 0/1 B |
| VALUBLOC | VALUBLOC(1) TOLRVALU(0) TOLRNUM(1) | LTOLER 0/8 A |
| VALUBLOC | VALUBLOC(1) TOLRVALU(0) TOLRALP(1) | LTOLAL 0/18 A |
)";

// The position in this list is the row number, counted from 1. Names ascend, and the four equal
// LREELM stand side by side as rows 162 to 165.
constexpr char kRowOrder[] = R"(
LACELX LANINT LANREF LANSYM LATINT LAXCOO LCADMM LCAELX LCAFMM LCARAP LCASEG LCCOCH
LCOCAD LCOELM LCOINT LCOLDC LCOLEA LCOMIV LCONO1 LCOSEG LCOSYM LCRSYS LDCNO1 LDCNO2
LDEBMM LDEMIC LDILCK LDRNUM LDRSEL LDSCAR LEADER LECCAR LECCRV LECFOR LECINT LECLAR
LECSYM LEPCAD LEPELM LEPINT LEPLDC LEPLEA LEPMIV LEPSEG LEPSYM LEXGRA LEXREP LEXSYM
LEXSYS LEXTEX LFALCO LFASYM LFICPA LFICPN LFIMEM LFINMM LFLAGM LFLINT LFOGRA LGALAT
LGESYM LGRAPH LGRCAD LGRELM LGRLDC LGRLEA LGRSEG LGRSYM LIBPOS LIBTXT LINCAD LINDSP
LINDTE LINFOA LINFOS LINFOT LININT LINPRP LINSEC LINSP2 LINSPA LINSSP LLARMM LLOINT
LLOSYM LMEMPA LMEMPN LMIRHT LMIRVT LMOCAL LMOCUL LMODUA LMOFUN LMORLM LMOSPH LNAMEM
LNBCCC LNBFIC LNBGRP LNBIAP LNBIAT LNBINF LNBINT LNBLAT LNBLEA LNBPAR LNBPOL LNBPOP
LNBREA LNBRSY LNBTOL LNBTXT LNBVAL LNCSYS LNCTXT LNLTAB LNMAAA LNMAAD LNMAAN LNMCOO
LNMDTL LNMFOR LNMPPA LNMPPN LNMSTD LNMVAL LNOBOX LNOCAD LNOFIC LNOREX LNPOCO LNSLAT
LNTREL LNTYPO LNUFAC LNUMC1 LNUMC2 LNUMO1 LNUMO2 LNUMOP LNUMPO LNUMSE LNUPAG LNUPAL
LNUTPN LNUTXT LNUVER LNVREL LONDEP LONLAT LORIGI LORSYM LORTXT LPOPOS LPRCFA LPRESY
LPRIOR LPTCOO LPTGAP LPTINT LRCSYS LREELM LREELM LREELM LREELM LRELPN LREPRG LSENEC
LSGINT LSYNO1 LSYNO2 LSYNO3 LTECAD LTEELM LTEINT LTELDC LTELEA LTEMIV LTESEG LTESYM
LTEXAS LTOLAL LTOLER LTPELP LTPFMT LTPINT LTPLAT LTPLDC LTPLEA LTPLIP LTPPOP LTPRAT
LTPSGT LTPTOL LTPTXT LTPVAL LTYBOX LTYDIR LTYELM LTYELP LTYLAT LTYPEP LTYPLM LTYSLM
LTYSTX LTYSYM LTYSYS LULCLR LVADEX LVADEY LVALPO LVALUE LVAPRE LVERGR LVERHE LVERMO
LVERRE LVERTE LVERTX LVERVA LVISUA LVMECA LXYLAC LXYLAT LXYLC1 LXYLC2 LXYLCC LXYLE1
LXYLE2 LXYLEC LXYREF LYALEA LYMBIN LYMREF LZANGL LZITAG LZKAKE LZSLAT LZSLAV LZSPAT
LZSPAV
)";

// One field as the path table states it. "LXYLAC 0/8 A" gives count 0, type 8, pathRead true and
// resize false, with the five levels of its line in levels. A count of 0 is an ordinary value
// here, not a sign of a missing field.
struct ExpectedRow {
  std::string keyword;
  std::vector<std::pair<std::string, int>> levels;
  int count;
  int type;
  bool pathRead;
  bool resize;
};

// "GRPHBLOC(1) GRPHDIML(1) PREEXT(0)" -> nodes and indices; "(none)" -> none.
std::vector<std::pair<std::string, int>> parseLevels(const std::string& text) {
  std::vector<std::pair<std::string, int>> levels;
  std::istringstream in(text);
  std::string level;
  while (in >> level) {
    const auto open = level.find('(');
    // "(none)" has its bracket at position 0 and is skipped, which leaves an empty path. A word
    // without a bracket is skipped too.
    if (open == 0 || open == std::string::npos) continue;
    // stoi stops at the closing bracket: for "PREEXT(0)" the name is "PREEXT" and "0)" reads as 0.
    levels.push_back({level.substr(0, open), std::stoi(level.substr(open + 1))});
  }
  return levels;
}

// Turns the path table into a map by field name. A name listed twice would silently keep its last
// entry; the check for 238 names in the test is what would show it.
std::map<std::string, ExpectedRow> expectedRows() {
  std::map<std::string, ExpectedRow> rows;
  std::istringstream in(kPathTable);
  std::string line;
  while (std::getline(in, line)) {
    // The raw string starts with a line break, so the first line read is empty.
    if (line.empty()) continue;
    std::vector<std::string> cells;
    std::stringstream cellStream(line);
    std::string cell;
    while (std::getline(cellStream, cell, '|')) {
      const auto b = cell.find_first_not_of(' ');
      const auto e = cell.find_last_not_of(' ');
      // Each table line begins with a bar, which yields an empty first cell. Dropping blank cells
      // leaves exactly three: block, path and fields.
      if (b != std::string::npos) cells.push_back(cell.substr(b, e - b + 1));
    }
    EXPECT_EQ(cells.size(), 3u) << line;
    // The EXPECT above only records the failure, so the line has to be left here before cells[1]
    // and cells[2] are used.
    if (cells.size() != 3) continue;
    // Block and path hold for every field of the line, so they are parsed once and copied into
    // each row.
    const ExpectedRow base{cells[0], parseLevels(cells[1]), 0, 0, false, false};
    // "LDCNO1 1/1, LGRLDC 1/1 B, ..."
    std::stringstream fields(cells[2]);
    std::string field;
    while (std::getline(fields, field, ',')) {
      std::istringstream words(field);
      std::string name, countType, switches;
      // The words are split at blanks, so the space after a comma does no harm. A field without
      // letters leaves switches empty, and both switches then come out false.
      words >> name >> countType >> switches;
      const auto slash = countType.find('/');
      EXPECT_EQ(name.size(), 6u) << field;
      EXPECT_NE(slash, std::string::npos) << field;
      if (slash == std::string::npos) continue;
      ExpectedRow row = base;
      // For "2/8" the count is the text before the slash, 2, and the type the text after it, 8.
      row.count = std::stoi(countType.substr(0, slash));
      row.type = std::stoi(countType.substr(slash + 1));
      // The letters can stand together, as in "1/1 AB", so each is searched for separately.
      row.pathRead = switches.find('A') != std::string::npos;
      row.resize = switches.find('B') != std::string::npos;
      rows[name] = row;
    }
  }
  return rows;
}

std::vector<std::string> rowOrder() {
  std::istringstream in(kRowOrder);
  std::vector<std::string> names;
  // Reading word by word passes over blanks and line breaks alike, so the layout of the list has
  // no meaning.
  std::string name;
  while (in >> name) names.push_back(name);
  return names;
}

TEST(FieldDictionary, EveryRowResolvesAsPublished) {
  const auto expected = expectedRows();
  const auto order = rowOrder();
  // Both sizes are asserted before the loop, since order[n - 1] would otherwise run past a list
  // that is too short.
  ASSERT_EQ(order.size(), 241u);
  ASSERT_EQ(expected.size(), 238u);
  for (int n = 1; n <= 241; ++n) {
    const std::string& name = order[n - 1];
    SCOPED_TRACE("row " + std::to_string(n) + " " + name);
    // Asserted first because at() throws for a name that is not in the map.
    ASSERT_EQ(expected.count(name), 1u);
    const ExpectedRow& want = expected.at(name);

    const kor::FieldRow* row = kor::fieldRow(n);
    ASSERT_NE(row, nullptr);
    // Six characters are taken by length, the fixed width of a field name.
    EXPECT_EQ(std::string(row->name, 6), name);
    EXPECT_EQ(row->count, want.count);
    EXPECT_EQ(row->type, want.type);
    EXPECT_EQ((row->switches & kor::kFieldPathRead) != 0, want.pathRead);
    EXPECT_EQ((row->switches & kor::kFieldResize) != 0, want.resize);

    // tcbdic does not clear the record itself, so without the reset levels from the row before
    // could remain in it.
    kor::resetFieldPath();
    // Values that no row has, so an argument left unwritten shows up at once. The status 55 is
    // expected to come through a successful lookup unchanged.
    std::int32_t type = -1, count = -1, status = 55;
    char keyword[8];
    std::memset(keyword, '?', sizeof keyword);
    // The last two arguments are the lengths of the name and of the keyword. The keyword comes
    // back as eight characters without a terminating null, which is why it is compared by length.
    ASSERT_EQ(tcbdic(name.c_str(), &type, &count, keyword, &status, 6, 8), 0);
    EXPECT_EQ(type, want.type);
    EXPECT_EQ(count, want.count);
    EXPECT_EQ(std::string(keyword, 8), want.keyword);
    EXPECT_EQ(status, 55);
    const kor::FieldPathRecord& rec = kor::fieldPathRecord();
    // path[0] is the number of levels and path[1 + j] the index at level j. LXYLC1 has GRPHBLOC(1)
    // GRPHDIML(1) PREEXT(0), so path begins 3, 1, 1, 0.
    ASSERT_EQ(rec.path[0], static_cast<int>(want.levels.size()));
    for (std::size_t j = 0; j < want.levels.size(); ++j) {
      // Node names fill eight characters with trailing blanks: "PREEXT" is held as "PREEXT" and
      // two blanks.
      EXPECT_EQ(std::string(rec.nodes[j], 8), kor::padded(want.levels[j].first, 8));
      EXPECT_EQ(rec.path[1 + j], want.levels[j].second);
    }
    // Rows with the path "(none)" have no first node to compare, yet they still answer their block
    // as keyword.
    if (!want.levels.empty()) {
      EXPECT_EQ(want.levels[0].first, want.keyword);
    }
  }
  // Row numbers run from 1 to 241; one step outside at either end gives null.
  EXPECT_EQ(kor::fieldRow(0), nullptr);
  EXPECT_EQ(kor::fieldRow(242), nullptr);
}

TEST(FieldDictionary, UnknownNamesAreRefusedAndChangeNothing) {
  // The names probe the edges of the order: before the first row, just below LACELX, just above
  // LZSPAV and beyond it, and one letter past LNBTOL and past the four LREELM. The last line adds
  // lower case and a blank in place of the sixth letter.
  const char* unknown[] = {"AAAAAA", "LAAAAA", "LACELW", "LZSPAW", "LZZZZZ", "LNBTOM",
                           "lvergr", "LVERG ", "LREELN"};
  for (const char* name : unknown) {
    SCOPED_TRACE(name);
    kor::resetFieldPath();
    std::int32_t type = -1, count = -2, status = 77;
    // Filled beforehand so that the check can tell an untouched keyword from one that was blanked.
    char keyword[8] = {'K', 'E', 'E', 'P', ' ', ' ', ' ', ' '};
    EXPECT_EQ(tcbdic(name, &type, &count, keyword, &status, 6, 8), 1);
    EXPECT_EQ(type, -1);
    EXPECT_EQ(count, -2);
    EXPECT_EQ(std::string(keyword, 8), "KEEP    ");
    EXPECT_EQ(status, 77);
    // The record was reset just before, so 0 levels means that the refused lookup wrote no path.
    EXPECT_EQ(kor::fieldPathRecord().path[0], 0);
    // The refusal is reported through the result 1 and the message area, not through the status,
    // which stays 77.
    EXPECT_EQ(std::string(kor::messageArea(), 20), "PARAMETRE INEXISTANT");
  }
  // The first, middle and last rows and one of the four LREELM rows.
  EXPECT_EQ(kor::findFieldRow("LACELX", 6), 1);
  EXPECT_EQ(kor::findFieldRow("LNMDTL", 6), 121);
  EXPECT_EQ(kor::findFieldRow("LZSPAV", 6), 241);
  const int reference = kor::findFieldRow("LREELM", 6);
  // The four rows share one name, so a search may stop at whichever of them it meets first. The
  // test accepts the whole range and does not fix one row.
  EXPECT_GE(reference, 162);
  EXPECT_LE(reference, 165);
}

// Every name of the dictionary is found at its own row (the shared LREELM at
// the one row every lookup answers), shorter names blank-padded, and a name
// one character off finds only a row of that very name.
TEST(FieldDictionary, EveryNameIsFoundAtItsRow) {
  // The row that lookups answer for LREELM is asked for rather than written down, since it may be
  // any of the four.
  const int reference = kor::findFieldRow("LREELM", 6);
  for (int row = 1; row <= kor::kFieldRowCount; ++row) {
    const char* name = kor::fieldRow(row)->name;
    SCOPED_TRACE(name);
    // string_view(name) reads up to a null, so this comparison relies on the row's name being
    // terminated after its six characters.
    EXPECT_EQ(kor::findFieldRow(name, 6), std::string_view(name) == "LREELM" ? reference : row);
    std::string off(name, 6);
    // The last character moves up by one, and Z goes to Y instead, so that it stays a letter.
    // LACELX becomes LACELY, which no row has, while LDCNO1 becomes LDCNO2, which is a row of its
    // own.
    off[5] = off[5] == 'Z' ? 'Y' : static_cast<char>(off[5] + 1);
    // Finding something is no failure in itself; the row found must carry exactly the altered
    // name.
    if (const int found = kor::findFieldRow(off.c_str(), 6); found != 0) {
      EXPECT_EQ(std::string(kor::fieldRow(found)->name, 6), off);
    }
  }
  // Trailing blanks do not count, whether the given length is above or below six.
  EXPECT_EQ(kor::findFieldRow("LECLAR", 6), kor::findFieldRow("LECLAR  ", 8));
  EXPECT_EQ(kor::findFieldRow("LEC", 3), kor::findFieldRow("LEC   ", 6));
  // LECCAR, LECLAR and others begin with these letters, but a short name stands for itself padded
  // with blanks and not for a prefix.
  EXPECT_EQ(kor::findFieldRow("LEC", 3), 0);
}

// tcbdic fills the path part of the record without resetting it first, so
// levels beyond the row's path keep what the caller put there.
TEST(FieldDictionary, LookupFillsThePathWithoutReset) {
  kor::resetFieldPath();
  // A reference to the one shared record, so the checks below see what each lookup and reset does
  // to it.
  kor::FieldPathRecord& rec = kor::fieldPathRecord();
  EXPECT_EQ(std::string(rec.text, 24), std::string(24, ' '));
  EXPECT_EQ(rec.textLength, 24);
  EXPECT_EQ(rec.occurrenceCount, 0);
  EXPECT_EQ(rec.elementParameter, 0);
  // nodes[6] and path[7] both belong to the seventh level, because path[0] holds the count. The
  // path of LXYLAT has five levels and does not reach them.
  std::memcpy(rec.nodes[6], "OTHERNOD", 8);
  rec.path[7] = 9;
  rec.occurrenceCount = 4;

  std::int32_t type = 0, count = 0, status = 0;
  char keyword[8];
  ASSERT_EQ(tcbdic("LXYLAT", &type, &count, keyword, &status, 6, 8), 0);
  EXPECT_EQ(type, 8);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(std::string(keyword, 8), "GRPHBLOC");
  // Five levels, so nodes[0] to nodes[4] and path[1] to path[5] are written; the marks at the
  // seventh level are checked afterwards.
  EXPECT_EQ(rec.path[0], 5);
  const char* nodes[] = {"GRPHBLOC", "GRPHPROJ", "LIGATT  ", "TYPSEG  ", "LGPRDE  "};
  const int indices[] = {1, 1, 0, 0, 0};
  for (int j = 0; j < 5; ++j) {
    EXPECT_EQ(std::string(rec.nodes[j], 8), nodes[j]);
    EXPECT_EQ(rec.path[1 + j], indices[j]);
  }
  EXPECT_EQ(std::string(rec.nodes[6], 8), "OTHERNOD");
  EXPECT_EQ(rec.path[7], 9);
  EXPECT_EQ(rec.occurrenceCount, 4);

  // A row with no levels sets path[0] to 0 and writes no node. The GRPHBLOC in nodes[0] is left
  // from LXYLAT, so a reader of the record must go by path[0] and not by the node texts.
  ASSERT_EQ(tcbdic("LVERGR", &type, &count, keyword, &status, 6, 8), 0);
  EXPECT_EQ(type, 1);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(std::string(keyword, 8), "GRPHBLOC");
  EXPECT_EQ(rec.path[0], 0);
  EXPECT_EQ(std::string(rec.nodes[0], 8), "GRPHBLOC");  // left as it was

  // The reset, unlike a lookup, clears the levels beyond the path and the occurrence count as
  // well.
  kor::resetFieldPath();
  EXPECT_EQ(std::string(rec.nodes[6], 8), "        ");
  EXPECT_EQ(rec.path[7], 0);
  EXPECT_EQ(rec.occurrenceCount, 0);
}

// The reads' lookup resets the record and fills it in one copy, and keeps
// the name it found last: in any order of names, known or not, it leaves
// the record and answers the row that a reset and a lookup give. The
// record is dirtied between lookups, as a read's caller may do.
TEST(FieldDictionary, AFreshLookupIsAResetAndALookup) {
  // The order matters, because the lookup under test keeps its last name. LXYLAT comes twice in a
  // row, then after another known name and after an unknown one; LEC is followed by a longer name
  // that begins with it, and LREELM is repeated.
  const char* names[] = {"LXYLAT", "LXYLAT", "LVERGR", "LXYLAT", "LZZZZZ", "LXYLAT",
                         "LEC",    "LECLAR", "LREELM", "LREELM", "LZSPAV"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    // The names go in without padding, so LEC is looked up with length 3.
    const std::size_t length = std::strlen(name);
    std::int32_t status = 0;
    kor::resetFieldPath();
    int expectedRow = -1;
    const std::int32_t expected = kor::lookupField(name, length, &expectedRow, &status);
    // A copy, not a reference: the record itself is dirtied and filled again below.
    const kor::FieldPathRecord want = kor::fieldPathRecord();
    kor::fieldPathRecord().occurrenceCount = 9;
    std::memcpy(kor::fieldPathRecord().nodes[4], "DIRTY   ", 8);
    // A count of 7 levels and a foreign node would survive a lookup that wrote only the levels of
    // its own path.
    kor::fieldPathRecord().path[0] = 7;
    int row = -1;
    EXPECT_EQ(kor::lookupFieldAfresh(name, length, &row, &status), expected);
    // For an unknown name only the result and the record are compared; what row then holds is left
    // open.
    if (expected == 0) {
      EXPECT_EQ(row, expectedRow);
    }
    // The comparison covers the whole record, for refused names too: after LZZZZZ or LEC it must
    // look just as the reset and the failed lookup left it.
    EXPECT_EQ(std::memcmp(&want, &kor::fieldPathRecord(), sizeof want), 0);
  }
}

}  // namespace
