// Every field of the annotation blocks is reachable through the block
// descriptions by its field path, with the stored value type, and the fixed
// groups hold their number of values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/fixture_blocks.h"
#include "host/modacc/engine.h"

namespace {

using host::fixture::Block;

// One field to look for: the block it is in, the nodes that lead to it, its name, and what the
// walk should report. The row {"HEADBLOC", {{"HEADBLOC", 1}, {"TYPTAB", 1}, {"MATRICE", 0}},
// "LAXCOO", 12, 8} asks for LAXCOO in every MATRICE of the first TYPTAB, and expects 12 values of
// type 8.
struct FieldRow {
  // Chooses the images through imagesOf and has to be spelt as one of the keywords tested there,
  // or the row has no image to be found in.
  const char* keyword;
  // From the outermost node inwards, starting with a node that has the block's own name. An empty
  // path means a field that sits directly at the top, such as LVERGR or LVERMO. Indexes count from
  // 1, so 1 is the first occurrence.
  std::vector<std::pair<const char*, int>> path;  // index 0: every occurrence
  // Passed to the walk separately from the path, because the path ends at the node that holds the
  // field.
  const char* name;
  // A fixed field can owe its number to a repeated node: LXYLC1 has 2 because the walk takes both
  // occurrences of PREEXT. For records the number depends on how the image was filled, so 0
  // switches the comparison off and presence is enough.
  int count;  // values of a fixed field; 0 for a field of records
  // Compared as it stands with the type that modacc::describe reports for the first value found.
  int type;
};

// Rows do not depend on one another: the test builds new images for each, so their order is free
// and a new field needs just its own row. If that field sits in an optional part, imagesOf must
// also give an image that has this part, otherwise the row fails as not found. The block's own
// node appears in the path of the fields below it, while HEADBLOC has no row with an empty path.
const std::vector<FieldRow> kFieldRows = {
    {"GRPHBLOC", {}, "LVERGR", 1, 1},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHDIML", 1}, {"HEADDIML", 1}}, "LDCNO1", 1, 1},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHDIML", 1}, {"HEADDIML", 1}}, "LDCNO2", 1, 1},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHDIML", 1}, {"HEADDIML", 1}}, "LGRLDC", 1, 1},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHDIML", 1}, {"HEADDIML", 1}}, "LNBPAR", 1, 1},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHDIML", 1}, {"HEADDIML", 1}}, "LTPLDC", 1, 1},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHDIML", 1}, {"HEADDIML", 1}}, "LYALEA", 1, 1},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHDIML", 1}, {"HEADDIML", 1}}, "LYMREF", 1, 1},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHDIML", 1}, {"PREEXT", 0}}, "LXYLC1", 2, 8},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHDIML", 1}, {"DEUEXT", 0}}, "LXYLC2", 2, 8},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHDIML", 1}, {"CENTRE1", 0}}, "LXYLCC", 2, 8},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHDIML", 1}, {"ALIGNEM", 1}, {"EPAILDC", 1}}, "LEPLDC", 1, 5},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHDIML", 1}, {"ALIGNEM", 1}, {"COLOLDC", 1}}, "LCOLDC", 1, 2},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHDIML", 1}, {"ALIGNEM", 1}, {"TEXTLDC", 1}}, "LTELDC", 1, 2},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHLEAD", 1}, {"HEADLEAD", 1}}, "LGRLEA", 1, 1},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHLEAD", 1}, {"HEADLEAD", 1}}, "LNBLEA", 1, 1},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHLEAD", 1}, {"HEADLEAD", 1}}, "LTPLEA", 1, 1},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHLEAD", 1}, {"HEADLEAD", 1}, {"PREEXT2", 0}}, "LXYLE1", 2, 5},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHLEAD", 1}, {"HEADLEAD", 1}, {"DEUEXT2", 0}}, "LXYLE2", 2, 5},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHLEAD", 1}, {"CENTRE2", 0}}, "LXYLEC", 2, 5},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHLEAD", 1}, {"EPAILEA", 1}}, "LEPLEA", 1, 5},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHLEAD", 1}, {"COLOLEA", 1}}, "LCOLEA", 1, 2},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHLEAD", 1}, {"TEXTLEA", 1}}, "LTELEA", 1, 2},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHPROJ", 1}, {"HEADPROJ", 1}}, "LNBINT", 1, 2},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHPROJ", 1}, {"HEADPROJ", 1}}, "LNBLAT", 1, 2},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHPROJ", 1}, {"HEADPROJ", 1}}, "LZANGL", 1, 8},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHPROJ", 1}, {"LIGATT", 0}, {"HEADGATT", 1}}, "LDRNUM", 0, 1},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHPROJ", 1}, {"LIGATT", 0}, {"HEADGATT", 1}}, "LDRSEL", 0, 1},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHPROJ", 1}, {"LIGATT", 0}, {"HEADGATT", 1}}, "LGALAT", 0, 1},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHPROJ", 1}, {"LIGATT", 0}, {"HEADGATT", 1}}, "LGRSEG", 0, 1},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHPROJ", 1}, {"LIGATT", 0}, {"HEADGATT", 1}}, "LNOBOX", 0, 1},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHPROJ", 1}, {"LIGATT", 0}, {"HEADGATT", 1}}, "LNSLAT", 0, 1},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHPROJ", 1}, {"LIGATT", 0}, {"HEADGATT", 1}}, "LONDEP", 0, 5},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHPROJ", 1}, {"LIGATT", 0}, {"HEADGATT", 1}}, "LONLAT", 0, 5},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHPROJ", 1}, {"LIGATT", 0}, {"HEADGATT", 1}}, "LTYLAT", 0, 1},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHPROJ", 1}, {"LIGATT", 0}, {"EPAISEG", 1}}, "LCOSEG", 0, 2},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHPROJ", 1}, {"LIGATT", 0}, {"EPAISEG", 1}}, "LEPSEG", 0, 5},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHPROJ", 1}, {"LIGATT", 0}, {"EPAISEG", 1}}, "LTESEG", 0, 2},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHPROJ", 1}, {"LIGATT", 0}, {"TYPSEG", 0}, {"HEADSEG", 1}}, "LCASEG", 0, 1},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHPROJ", 1}, {"LIGATT", 0}, {"TYPSEG", 0}, {"HEADSEG", 1}}, "LPTGAP", 0, 1},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHPROJ", 1}, {"LIGATT", 0}, {"TYPSEG", 0}, {"HEADSEG", 1}}, "LTPLAT", 0, 1},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHPROJ", 1}, {"LIGATT", 0}, {"TYPSEG", 0}, {"LGPRDE", 0}}, "LXYLAT", 0, 8},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHPROJ", 1}, {"LIGATT", 0}, {"TYPSEG", 0}, {"CERCLE", 0}}, "LXYLAC", 0, 8},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHPROJ", 1}, {"LIGINT", 0}, {"HEADGINT", 1}}, "LATINT", 0, 2},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHPROJ", 1}, {"LIGINT", 0}, {"HEADGINT", 1}}, "LSGINT", 0, 2},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHPROJ", 1}, {"LIGINT", 0}, {"NBPTIN", 0}, {"PTINT", 0}}, "LPTINT", 0, 5},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHSYMB", 1}, {"HEADSYMB", 1}}, "LNBRSY", 1, 2},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHSYMB", 1}, {"HEADSYMB", 1}}, "LYMBIN", 1, 1},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHSYMB", 1}, {"ORSYM", 0}, {"HEADRSYM", 1}}, "LFASYM", 0, 1},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHSYMB", 1}, {"ORSYM", 0}, {"HEADRSYM", 1}}, "LGESYM", 0, 1},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHSYMB", 1}, {"ORSYM", 0}, {"HEADRSYM", 1}}, "LGRSYM", 0, 1},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHSYMB", 1}, {"ORSYM", 0}, {"HEADRSYM", 1}}, "LORSYM", 0, 5},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHSYMB", 1}, {"ORSYM", 0}, {"HEADRSYM", 1}}, "LPOPOS", 0, 1},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHSYMB", 1}, {"ORSYM", 0}, {"LGRASYM", 1}}, "LLOSYM", 0, 5},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHSYMB", 1}, {"ORSYM", 0}, {"LANGSYM", 1}}, "LANSYM", 0, 5},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHSYMB", 1}, {"ORSYM", 0}, {"ECHESYM", 1}}, "LECSYM", 0, 5},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHSYMB", 1}, {"ORSYM", 0}, {"TYPSYMB", 1}}, "LTYSYM", 0, 2},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHSYMB", 1}, {"ORSYM", 0}, {"EPAISYM", 1}}, "LEPSYM", 0, 5},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHSYMB", 1}, {"ORSYM", 0}, {"COLOSYM", 1}}, "LCOSYM", 0, 2},
    {"GRPHBLOC", {{"GRPHBLOC", 1}, {"GRPHSYMB", 1}, {"ORSYM", 0}, {"TEXTSYM", 1}}, "LTESYM", 0, 2},
    {"HEADBLOC", {{"HEADBLOC", 1}}, "LDEMIC", 1, 1},
    {"HEADBLOC", {{"HEADBLOC", 1}}, "LEADER", 1, 1},
    {"HEADBLOC", {{"HEADBLOC", 1}}, "LECCRV", 1, 1},
    {"HEADBLOC", {{"HEADBLOC", 1}}, "LEXGRA", 1, 1},
    {"HEADBLOC", {{"HEADBLOC", 1}}, "LEXREP", 1, 1},
    {"HEADBLOC", {{"HEADBLOC", 1}}, "LEXSYS", 1, 1},
    {"HEADBLOC", {{"HEADBLOC", 1}}, "LEXTEX", 1, 1},
    {"HEADBLOC", {{"HEADBLOC", 1}}, "LFALCO", 1, 1},
    {"HEADBLOC", {{"HEADBLOC", 1}}, "LFLAGM", 1, 1},
    {"HEADBLOC", {{"HEADBLOC", 1}}, "LMOCUL", 1, 1},
    {"HEADBLOC", {{"HEADBLOC", 1}}, "LMODUA", 1, 1},
    {"HEADBLOC", {{"HEADBLOC", 1}}, "LMORLM", 1, 1},
    {"HEADBLOC", {{"HEADBLOC", 1}}, "LMOSPH", 1, 1},
    {"HEADBLOC", {{"HEADBLOC", 1}}, "LNMSTD", 1, 2},
    {"HEADBLOC", {{"HEADBLOC", 1}}, "LNUVER", 1, 1},
    {"HEADBLOC", {{"HEADBLOC", 1}}, "LORIGI", 1, 1},
    {"HEADBLOC", {{"HEADBLOC", 1}}, "LTYPLM", 1, 1},
    {"HEADBLOC", {{"HEADBLOC", 1}}, "LTYSLM", 1, 1},
    {"HEADBLOC", {{"HEADBLOC", 1}}, "LVERHE", 1, 1},
    {"HEADBLOC", {{"HEADBLOC", 1}}, "LVISUA", 1, 1},
    {"HEADBLOC", {{"HEADBLOC", 1}}, "LVMECA", 1, 1},
    {"HEADBLOC", {{"HEADBLOC", 1}, {"FUNSHAP", 0}}, "LMOFUN", 2, 1},
    {"HEADBLOC", {{"HEADBLOC", 1}, {"REFERTEX", 1}}, "LANREF", 1, 8},
    {"HEADBLOC", {{"HEADBLOC", 1}, {"REFERTEX", 1}, {"XYREF", 0}}, "LXYREF", 2, 8},
    {"HEADBLOC", {{"HEADBLOC", 1}, {"GDTBOX", 1}}, "LTYBOX", 1, 18},
    {"HEADBLOC", {{"HEADBLOC", 1}, {"TYPTAB", 1}}, "LNMCOO", 1, 4},
    {"HEADBLOC", {{"HEADBLOC", 1}, {"TYPTAB", 1}, {"MATRICE", 0}}, "LAXCOO", 12, 8},
    {"MODLBLOC", {}, "LVERMO", 1, 1},
    {"MODLBLOC", {{"MODLBLOC", 1}}, "LCRSYS", 1, 1},
    {"MODLBLOC", {{"MODLBLOC", 1}}, "LNCSYS", 1, 2},
    {"MODLBLOC", {{"MODLBLOC", 1}}, "LRCSYS", 1, 1},
    {"MODLBLOC", {{"MODLBLOC", 1}}, "LTYDIR", 1, 1},
    {"MODLBLOC", {{"MODLBLOC", 1}}, "LTYSYS", 1, 1},
    {"MODLBLOC", {{"MODLBLOC", 1}, {"EMPIL", 1}}, "LDILCK", 1, 8},
    {"MODLBLOC", {{"MODLBLOC", 1}, {"CHAIN", 1}}, "LANINT", 1, 5},
    {"MODLBLOC", {{"MODLBLOC", 1}, {"CHAIN", 1}}, "LCOINT", 1, 2},
    {"MODLBLOC", {{"MODLBLOC", 1}, {"CHAIN", 1}}, "LECINT", 1, 5},
    {"MODLBLOC", {{"MODLBLOC", 1}, {"CHAIN", 1}}, "LEPINT", 1, 5},
    {"MODLBLOC", {{"MODLBLOC", 1}, {"CHAIN", 1}}, "LFLINT", 1, 1},
    {"MODLBLOC", {{"MODLBLOC", 1}, {"CHAIN", 1}}, "LLOINT", 1, 5},
    {"MODLBLOC", {{"MODLBLOC", 1}, {"CHAIN", 1}}, "LPRESY", 1, 1},
    {"MODLBLOC", {{"MODLBLOC", 1}, {"CHAIN", 1}}, "LTEINT", 1, 2},
    {"MODLBLOC", {{"MODLBLOC", 1}, {"CHAIN", 1}}, "LTPINT", 1, 2},
    {"MODLBLOC", {{"MODLBLOC", 1}, {"RECHAI", 0}}, "LSYNO3", 2, 1},
    {"MODLBLOC", {{"MODLBLOC", 1}, {"CTCHAI", 0}}, "LEXSYM", 0, 1},
    {"MODLBLOC", {{"MODLBLOC", 1}, {"CTCHAI", 0}}, "LPRIOR", 0, 1},
    {"MODLBLOC", {{"MODLBLOC", 1}, {"CTCHAI", 0}}, "LSYNO1", 0, 2},
    {"MODLBLOC", {{"MODLBLOC", 1}, {"CTCHAI", 0}}, "LSYNO2", 0, 2},
    {"MODLBLOC", {{"MODLBLOC", 1}, {"CTCOORD", 0}}, "LCCOCH", 0, 2},
    {"MODLBLOC", {{"MODLBLOC", 1}, {"CTCOORD", 0}}, "LCONO1", 0, 2},
    {"REPRBLOC", {}, "LVERRE", 1, 1},
    {"REPRBLOC", {{"REPRBLOC", 1}}, "LNBPOL", 1, 1},
    {"REPRBLOC", {{"REPRBLOC", 1}}, "LNBPOP", 1, 1},
    {"REPRBLOC", {{"REPRBLOC", 1}}, "LNPOCO", 1, 1},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPGEO", 0}}, "LNBINF", 0, 2},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPGEO", 0}}, "LNUPAG", 0, 1},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPGEO", 0}}, "LTPELP", 0, 2},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPGEO", 0}}, "LTPLIP", 0, 1},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPGEO", 0}}, "LTPPOP", 0, 1},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPGEO", 0}, {"SSPARTI1", 1}}, "LINSP2", 0, 8},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPGEO", 0}, {"SSPARTI2", 0}}, "LINSPA", 0, 8},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPGEO", 0}, {"SELECT", 1}}, "LINSSP", 0, 2},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPGEO", 0}, {"SELECT", 1}}, "LNUMO1", 0, 1},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPGEO", 0}, {"SELECT", 1}}, "LNUMSE", 0, 1},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPGEO", 0}, {"INFNOT", 1}}, "LNUMO2", 0, 1},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPGEO", 0}, {"INFNOT", 1}}, "LTPRAT", 0, 5},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPGEO", 0}, {"INFNOT", 1}}, "LTPSGT", 0, 1},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPGEO", 0}, {"INFAPPLI", 0}}, "LINFOS", 0, 4},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPLOG", 0}}, "LNTYPO", 0, 1},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPLOG", 0}}, "LNUPAL", 0, 1},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPLOG", 0}, {"VALNUM", 1}}, "LCARAP", 0, 1},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPLOG", 0}, {"VALNUM", 1}}, "LINDSP", 0, 2},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPLOG", 0}, {"VALNUM", 1}}, "LNUMOP", 0, 1},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPLOG", 0}, {"VALNUM", 1}}, "LNUMPO", 0, 1},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPLOG", 0}, {"VALNUM", 1}}, "LTYPEP", 0, 2},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPLOG", 0}, {"VALNUM", 1}, {"ASSOC", 1}}, "LNBIAP", 0, 2},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPLOG", 0}, {"VALNUM", 1}, {"ASSOC", 1}, {"PARASSO", 0}}, "LINFOA", 0, 4},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPLOG", 0}, {"VALNUM", 1}, {"NONASSOC", 1}}, "LNBREA", 0, 2},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPLOG", 0}, {"VALNUM", 1}, {"NONASSOC", 1}, {"PARNOAS", 0}}, "LPTCOO", 0, 8},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPLOG", 0}, {"PROGNUM", 1}}, "LFICPN", 0, 18},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPLOG", 0}, {"PROGNUM", 1}}, "LMEMPN", 0, 18},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPLOG", 0}, {"PROGNUM", 1}}, "LNMPPN", 0, 26},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPLOG", 0}, {"PROGNUM", 1}}, "LNUTPN", 0, 1},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPLOG", 0}, {"PROGNUM", 1}}, "LRELPN", 0, 1},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPLOG", 0}, {"CLASSTEX", 1}}, "LINDTE", 0, 2},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPLOG", 0}, {"CLASSTEX", 1}}, "LNBIAT", 0, 2},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPLOG", 0}, {"CLASSTEX", 1}}, "LNUTXT", 0, 2},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPLOG", 0}, {"CLASSTEX", 1}}, "LTYELP", 0, 2},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPLOG", 0}, {"CLASSTEX", 1}}, "LTYSTX", 0, 1},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPLOG", 0}, {"CLASSTEX", 1}}, "LVALPO", 0, 1},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPLOG", 0}, {"CLASSTEX", 1}, {"INFOAPP", 0}}, "LINFOT", 0, 4},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPLOG", 0}, {"CLASSTEX", 1}, {"ATTNUM", 1}}, "LNMAAN", 0, 2},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPLOG", 0}, {"CLASSTEX", 1}, {"ATTALPH", 1}}, "LNMAAA", 0, 2},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPLOG", 0}, {"CLASSTEX", 1}, {"ATTDIS", 1}}, "LNMAAD", 0, 2},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPLOG", 0}, {"CLASSTEX", 1}, {"PROGALPH", 1}}, "LFICPA", 0, 18},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPLOG", 0}, {"CLASSTEX", 1}, {"PROGALPH", 1}}, "LMEMPA", 0, 18},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPLOG", 0}, {"CLASSTEX", 1}, {"PROGALPH", 1}}, "LNMPPA", 0, 26},
    {"REPRBLOC", {{"REPRBLOC", 1}, {"REPRPLOG", 0}, {"CLASSTEX", 1}, {"PROGALPH", 1}}, "LREPRG", 0, 1},
    {"TEXTBLOC", {}, "LVERTE", 1, 1},
    {"TEXTBLOC", {{"TEXTBLOC", 1}}, "LININT", 1, 5},
    {"TEXTBLOC", {{"TEXTBLOC", 1}}, "LINPRP", 1, 5},
    {"TEXTBLOC", {{"TEXTBLOC", 1}}, "LINSEC", 1, 1},
    {"TEXTBLOC", {{"TEXTBLOC", 1}}, "LMIRHT", 1, 1},
    {"TEXTBLOC", {{"TEXTBLOC", 1}}, "LMIRVT", 1, 1},
    {"TEXTBLOC", {{"TEXTBLOC", 1}}, "LNBFIC", 1, 2},
    {"TEXTBLOC", {{"TEXTBLOC", 1}}, "LNBTXT", 1, 2},
    {"TEXTBLOC", {{"TEXTBLOC", 1}, {"TEXTCHNE", 0}}, "LDSCAR", 0, 2},
    {"TEXTBLOC", {{"TEXTBLOC", 1}, {"TEXTCHNE", 0}}, "LECCAR", 0, 5},
    {"TEXTBLOC", {{"TEXTBLOC", 1}, {"TEXTCHNE", 0}}, "LECLAR", 0, 5},
    {"TEXTBLOC", {{"TEXTBLOC", 1}, {"TEXTCHNE", 0}}, "LIBTXT", 0, 0},
    {"TEXTBLOC", {{"TEXTBLOC", 1}, {"TEXTCHNE", 0}}, "LNBCCC", 0, 2},
    {"TEXTBLOC", {{"TEXTBLOC", 1}, {"TEXTCHNE", 0}}, "LNCTXT", 0, 2},
    {"TEXTBLOC", {{"TEXTBLOC", 1}, {"TEXTCHNE", 0}}, "LNOFIC", 0, 2},
    {"TEXTBLOC", {{"TEXTBLOC", 1}, {"TEXTCHNE", 0}}, "LNTREL", 0, 2},
    {"TEXTBLOC", {{"TEXTBLOC", 1}, {"TEXTCHNE", 0}}, "LNUMC1", 0, 2},
    {"TEXTBLOC", {{"TEXTBLOC", 1}, {"TEXTCHNE", 0}}, "LNUMC2", 0, 2},
    {"TEXTBLOC", {{"TEXTBLOC", 1}, {"TEXTCHNE", 0}}, "LORTXT", 0, 1},
    {"TEXTBLOC", {{"TEXTBLOC", 1}, {"TEXTCHNE", 0}}, "LSENEC", 0, 1},
    {"TEXTBLOC", {{"TEXTBLOC", 1}, {"TEXTCHNE", 0}}, "LTPFMT", 0, 1},
    {"TEXTBLOC", {{"TEXTBLOC", 1}, {"TEXTCHNE", 0}}, "LTPTXT", 0, 1},
    {"TEXTBLOC", {{"TEXTBLOC", 1}, {"TEXTCHNE", 0}, {"TEXTSLSP", 1}}, "LZSLAT", 0, 5},
    {"TEXTBLOC", {{"TEXTBLOC", 1}, {"TEXTCHNE", 0}, {"TEXTSLSP", 1}}, "LZSPAT", 0, 5},
    {"TEXTBLOC", {{"TEXTBLOC", 1}, {"TXTMEM", 0}}, "LCADMM", 0, 2},
    {"TEXTBLOC", {{"TEXTBLOC", 1}, {"TXTMEM", 0}}, "LCAFMM", 0, 2},
    {"TEXTBLOC", {{"TEXTBLOC", 1}, {"TXTMEM", 0}}, "LDEBMM", 0, 2},
    {"TEXTBLOC", {{"TEXTBLOC", 1}, {"TXTMEM", 0}}, "LFIMEM", 0, 18},
    {"TEXTBLOC", {{"TEXTBLOC", 1}, {"TXTMEM", 0}}, "LFINMM", 0, 2},
    {"TEXTBLOC", {{"TEXTBLOC", 1}, {"TXTMEM", 0}}, "LLARMM", 0, 4},
    {"TEXTBLOC", {{"TEXTBLOC", 1}, {"TXTMEM", 0}}, "LNAMEM", 0, 18},
    {"TXCTBLOC", {}, "LVERTX", 1, 1},
    {"TXCTBLOC", {{"TXCTBLOC", 1}}, "LIBPOS", 1, 1},
    {"TXCTBLOC", {{"TXCTBLOC", 1}}, "LNLTAB", 1, 2},
    {"TXCTBLOC", {{"TXCTBLOC", 1}}, "LTEXAS", 1, 2},
    {"TXCTBLOC", {{"TXCTBLOC", 1}}, "LULCLR", 1, 1},
    {"TXCTBLOC", {{"TXCTBLOC", 1}}, "LZITAG", 1, 1},
    {"TXCTBLOC", {{"TXCTBLOC", 1}, {"TXCTTABL", 0}}, "LACELX", 0, 1},
    {"TXCTBLOC", {{"TXCTBLOC", 1}, {"TXCTTABL", 0}}, "LGRAPH", 0, 1},
    {"TXCTBLOC", {{"TXCTBLOC", 1}, {"TXCTTABL", 0}}, "LNOREX", 0, 2},
    {"TXCTBLOC", {{"TXCTBLOC", 1}, {"TXCTTABL", 0}}, "LTYELM", 0, 1},
    {"TXCTBLOC", {{"TXCTBLOC", 1}, {"TXCTTABL", 0}, {"REFERGRP", 1}}, "LNBGRP", 0, 1},
    {"TXCTBLOC", {{"TXCTBLOC", 1}, {"TXCTTABL", 0}, {"REFERGRP", 1}, {"TXCTGROU", 0}}, "LREELM", 0, 2},
    {"TXCTBLOC", {{"TXCTBLOC", 1}, {"TXCTTABL", 0}, {"GRAPELEM", 1}}, "LGRELM", 0, 1},
    {"TXCTBLOC", {{"TXCTBLOC", 1}, {"TXCTTABL", 0}, {"GRAPELEM", 1}, {"EPAIELM", 1}}, "LEPELM", 0, 5},
    {"TXCTBLOC", {{"TXCTBLOC", 1}, {"TXCTTABL", 0}, {"GRAPELEM", 1}, {"COLOELM", 1}}, "LCOELM", 0, 2},
    {"TXCTBLOC", {{"TXCTBLOC", 1}, {"TXCTTABL", 0}, {"GRAPELEM", 1}, {"TEXTELM", 1}}, "LTEELM", 0, 2},
    {"TXCTBLOC", {{"TXCTBLOC", 1}, {"TXCTTABL", 0}, {"DECALA", 1}}, "LVADEX", 0, 5},
    {"TXCTBLOC", {{"TXCTBLOC", 1}, {"TXCTTABL", 0}, {"DECALA", 1}}, "LVADEY", 0, 5},
    {"TXCTBLOC", {{"TXCTBLOC", 1}, {"TXCTTABL", 0}, {"ENCADRE", 1}}, "LCAELX", 0, 1},
    {"TXCTBLOC", {{"TXCTBLOC", 1}, {"TXCTTABL", 0}, {"ENCADRE", 1}}, "LGRCAD", 0, 1},
    {"TXCTBLOC", {{"TXCTBLOC", 1}, {"TXCTTABL", 0}, {"ENCADRE", 1}}, "LNOCAD", 0, 2},
    {"TXCTBLOC", {{"TXCTBLOC", 1}, {"TXCTTABL", 0}, {"ENCADRE", 1}, {"EPAICAD", 1}}, "LEPCAD", 0, 5},
    {"TXCTBLOC", {{"TXCTBLOC", 1}, {"TXCTTABL", 0}, {"ENCADRE", 1}, {"COLOCAD", 1}}, "LCOCAD", 0, 2},
    {"TXCTBLOC", {{"TXCTBLOC", 1}, {"TXCTTABL", 0}, {"ENCADRE", 1}, {"TEXTCAD", 1}}, "LTECAD", 0, 2},
    {"TXCTBLOC", {{"TXCTBLOC", 1}, {"TXCTTABL", 0}, {"ENCADRE", 1}, {"COLICAD", 1}}, "LINCAD", 0, 2},
    {"TXCTBLOC", {{"TXCTBLOC", 1}, {"TXCTTABL", 0}, {"EPAIMEV", 1}}, "LEPMIV", 0, 5},
    {"TXCTBLOC", {{"TXCTBLOC", 1}, {"TXCTTABL", 0}, {"COLOMEV", 1}}, "LCOMIV", 0, 2},
    {"TXCTBLOC", {{"TXCTBLOC", 1}, {"TXCTTABL", 0}, {"TEXTMEV", 1}}, "LTEMIV", 0, 2},
    {"VALUBLOC", {}, "LVERVA", 1, 1},
    {"VALUBLOC", {{"VALUBLOC", 1}}, "LMOCAL", 1, 1},
    {"VALUBLOC", {{"VALUBLOC", 1}}, "LNBTOL", 1, 2},
    {"VALUBLOC", {{"VALUBLOC", 1}}, "LNBVAL", 1, 2},
    {"VALUBLOC", {{"VALUBLOC", 1}, {"VALUNUMR", 0}}, "LECFOR", 0, 5},
    {"VALUBLOC", {{"VALUBLOC", 1}, {"VALUNUMR", 0}}, "LFOGRA", 0, 2},
    {"VALUBLOC", {{"VALUBLOC", 1}, {"VALUNUMR", 0}}, "LNMFOR", 0, 2},
    {"VALUBLOC", {{"VALUBLOC", 1}, {"VALUNUMR", 0}}, "LNUFAC", 0, 1},
    {"VALUBLOC", {{"VALUBLOC", 1}, {"VALUNUMR", 0}}, "LNVREL", 0, 4},
    {"VALUBLOC", {{"VALUBLOC", 1}, {"VALUNUMR", 0}}, "LPRCFA", 0, 1},
    {"VALUBLOC", {{"VALUBLOC", 1}, {"VALUNUMR", 0}}, "LTPVAL", 0, 1},
    {"VALUBLOC", {{"VALUBLOC", 1}, {"VALUNUMR", 0}}, "LVALUE", 0, 8},
    {"VALUBLOC", {{"VALUBLOC", 1}, {"VALUNUMR", 0}}, "LVAPRE", 0, 8},
    {"VALUBLOC", {{"VALUBLOC", 1}, {"VALUNUMR", 0}}, "LZKAKE", 0, 1},
    {"VALUBLOC", {{"VALUBLOC", 1}, {"VALUNUMR", 0}, {"VALUSLSP", 1}}, "LZSLAV", 0, 5},
    {"VALUBLOC", {{"VALUBLOC", 1}, {"VALUNUMR", 0}, {"VALUSLSP", 1}}, "LZSPAV", 0, 5},
    {"VALUBLOC", {{"VALUBLOC", 1}, {"TOLRVALU", 0}}, "LNMDTL", 0, 2},
    {"VALUBLOC", {{"VALUBLOC", 1}, {"TOLRVALU", 0}}, "LNMVAL", 0, 2},
    {"VALUBLOC", {{"VALUBLOC", 1}, {"TOLRVALU", 0}}, "LTPTOL", 0, 1},
    {"VALUBLOC", {{"VALUBLOC", 1}, {"TOLRVALU", 0}, {"TOLRNUM", 1}}, "LTOLER", 0, 8},
    {"VALUBLOC", {{"VALUBLOC", 1}, {"TOLRVALU", 0}, {"TOLRALP", 1}}, "LTOLAL", 0, 18},
};

// Images that together hold every optional part of every block.
std::vector<Block> imagesOf(const std::string& keyword) {
  // Stays empty for a keyword that no branch knows, which the test then reports as a field not
  // found.
  std::vector<Block> out;
  if (keyword == "HEADBLOC") {
    // A block holds one value of LTYPLM, so two images are needed to cover the parts that go with
    // 11 and with 8. A row counts as found as soon as one of them has its field.
    out.push_back(Block("HEADBLOC").set("LTYPLM", 11));
    // LTYSLM is set here and not in the first image. A new HEADBLOC field that needs another
    // combination calls for a third image rather than a change to these two, on which existing
    // rows rely.
    out.push_back(Block("HEADBLOC").set("LTYPLM", 8).set("LTYSLM", 1));
  } else if (keyword == "GRPHBLOC") {
    // Paths given to set leave out the block's own node, unlike those in the table: "GRPHDIML
    // HEADDIML" here is GRPHBLOC, GRPHDIML, HEADDIML there. Nodes are separated by a blank, and a
    // number in parentheses picks an occurrence, counted from 1.
    Block g("GRPHBLOC");
    // set returns something that can be chained, and the changes stay in g, so the image can be
    // filled over several statements before it is stored.
    g.set("GRPHDIML HEADDIML", "LTPLDC", 2).set("GRPHDIML HEADDIML", "LGRLDC", 7);
    g.set("GRPHDIML HEADDIML", "LYALEA", 2);
    // The same two kinds of setting as for GRPHDIML above, with the same values 2 and 7, now for
    // the GRPHLEAD part with its own field names.
    g.set("GRPHLEAD HEADLEAD", "LTPLEA", 2).set("GRPHLEAD HEADLEAD", "LGRLEA", 7);
    // The numbers of entries come first. With one LIGATT and one LIGINT in the block, the paths
    // below can name LIGATT(1), and the table's LIGINT rows have an occurrence to reach.
    g.set("GRPHPROJ HEADPROJ", "LNBLAT", 1).set("GRPHPROJ HEADPROJ", "LNBINT", 1);
    // LNSLAT is set within LIGATT(1) before the next statement goes down to its TYPSEG(1), the
    // same order of number first and occurrence second as one level higher.
    g.set("GRPHPROJ LIGATT(1) HEADGATT", "LNSLAT", 1).set("GRPHPROJ LIGATT(1) HEADGATT", "LGRSEG", 7);
    // Both levels carry an index, since LIGATT repeats within GRPHPROJ and TYPSEG repeats within
    // LIGATT.
    g.set("GRPHPROJ LIGATT(1) TYPSEG(1) HEADSEG", "LTPLAT", 2);
    // LNBRSY is 1 before ORSYM(1) is addressed. If it were dropped, the table's ORSYM rows would
    // have no occurrence to be found in.
    g.set("GRPHSYMB HEADSYMB", "LNBRSY", 1).set("GRPHSYMB ORSYM(1) HEADRSYM", "LGESYM", 15);
    g.set("GRPHSYMB ORSYM(1) HEADRSYM", "LGRSYM", 7);
    // This is the only GRPHBLOC image, so the table's GRPHBLOC rows, from the GRPHDIML part to the
    // GRPHSYMB part, must all be met by it. Removing one setting above can make several rows fail
    // at once.
    out.push_back(g);
  } else if (keyword == "MODLBLOC") {
    // LTYSYS takes one value per block, so the parts that depend on it are spread over three
    // images with 3, 2 and 5. The first and the third also set LNCSYS to 1, so that their repeated
    // parts are not empty.
    out.push_back(Block("MODLBLOC").set("LTYSYS", 3).set("LNCSYS", 1));
    // No LNCSYS here: this image is needed for its LTYSYS value alone.
    out.push_back(Block("MODLBLOC").set("LTYSYS", 2));
    out.push_back(Block("MODLBLOC").set("LTYSYS", 5).set("LNCSYS", 1));
  } else if (keyword == "REPRBLOC") {
    Block r("REPRBLOC");
    // Room for the occurrences written below: four REPRPGEO from the loop over geo, and six
    // REPRPLOG, numbered 1 to 3 one by one and 4 to 6 in the last loop. Adding an occurrence means
    // raising the matching number here.
    r.set("LNBPOP", 4).set("LNBPOL", 6);
    // One LTPPOP value for each REPRPGEO. The table's paths use index 0 for that node, so a field
    // has to be present in just one of the four occurrences.
    const int geo[] = {1, 5, 6, 7};
    for (int k = 0; k < 4; ++k) {
      // The loop counts from 0 but occurrences count from 1: k = 0 writes REPRPGEO(1) with LTPPOP
      // 1, and k = 3 writes REPRPGEO(4) with LTPPOP 7.
      const std::string p = "REPRPGEO(" + std::to_string(k + 1) + ")";
      // LNBINF is 1 in all four occurrences, so a part repeated by that number has an entry
      // whichever LTPPOP applies.
      r.set(p, "LTPPOP", geo[k]).set(p, "LNBINF", 1);
    }
    // Builds the node text for one occurrence, so log(2) is "REPRPLOG(2)". Deeper nodes are
    // appended after a blank, as in log(2) + " VALNUM NONASSOC".
    auto log = [&](int k) { return "REPRPLOG(" + std::to_string(k) + ")"; };
    // Occurrences 1 and 2 share LNTYPO 1 and differ in LCARAP: with 1 the ASSOC node is filled,
    // with 2 the NONASSOC node. Two occurrences are needed because LCARAP has one value in each.
    // LCARAP is set before the node that goes with it is addressed.
    r.set(log(1), "LNTYPO", 1).set(log(1), "LCARAP", 1).set(log(1) + " VALNUM ASSOC", "LNBIAP", 1);
    // LNBREA is 1 so that PARNOAS, the repeated node below NONASSOC, has an entry for the LPTCOO
    // row, just as LNBIAP does for PARASSO and the LINFOA row above.
    r.set(log(2), "LNTYPO", 1).set(log(2), "LCARAP", 2).set(log(2) + " VALNUM NONASSOC", "LNBREA", 1);
    // The third occurrence has another LNTYPO, 4, and is the one where LNBIAT is set, which gives
    // the INFOAPP row an entry to reach.
    r.set(log(3), "LNTYPO", 4).set(log(3), "LNBIAT", 1).set(log(3), "LTYSTX", 1);
    // LTYSTX values for the last three occurrences, which share LNTYPO 3. Together with the 1 set
    // just above, four LTYSTX values are covered in a single image.
    const int attribute[] = {2, 3, 5};
    // Goes on after the three occurrences above: k = 0 is REPRPLOG(4) with LTYSTX 2, and k = 2 is
    // REPRPLOG(6) with LTYSTX 5, which uses up the 6 set in LNBPOL.
    for (int k = 0; k < 3; ++k) r.set(log(4 + k), "LNTYPO", 3).set(log(4 + k), "LTYSTX", attribute[k]);
    out.push_back(r);
  } else if (keyword == "TEXTBLOC") {
    // LNBTXT gives the one TEXTCHNE that the same chain then writes to, and LNBFIC gives the entry
    // needed by the rows under TXTMEM. LNBTXT therefore stands before the TEXTCHNE(1) setting.
    out.push_back(Block("TEXTBLOC").set("LNBTXT", 1).set("LNBFIC", 1).set("TEXTCHNE(1)", "LSENEC", 11));
  } else if (keyword == "TXCTBLOC") {
    Block x("TXCTBLOC");
    // Two TXCTTABL entries, because LTYELM has one value in each. The first takes 3 and is the
    // entry whose REFERGRP is filled; its LNBGRP of 1 gives the TXCTGROU row something to find.
    x.set("LNLTAB", 2).set("TXCTTABL(1)", "LTYELM", 3).set("TXCTTABL(1) REFERGRP", "LNBGRP", 1);
    // The second entry takes LTYELM 1 and holds the settings that go with it, among them LGRELM
    // for the parts below GRAPELEM. Table rows reach either entry, since they ask for TXCTTABL
    // with index 0.
    x.set("TXCTTABL(2)", "LTYELM", 1).set("TXCTTABL(2)", "LGRELM", 7).set("TXCTTABL(2)", "LNOREX", 1);
    // LGRAPH is set on the entry before the path goes down into its ENCADRE node, where LGRCAD is
    // then written.
    x.set("TXCTTABL(2)", "LGRAPH", 0xF0).set("TXCTTABL(2) ENCADRE", "LGRCAD", 15);
    out.push_back(x);
  } else if (keyword == "VALUBLOC") {
    // One VALUNUMR and one TOLRVALU entry. LZKAKE is set as well, in the entry that LNBVAL has
    // just provided, so the number again comes before the occurrence.
    out.push_back(Block("VALUBLOC").set("LNBVAL", 1).set("LNBTOL", 1).set("VALUNUMR(1)", "LZKAKE", 1));
  }
  // Returned by value. The loop in the test keeps this vector alive until it ends, so references
  // to its blocks stay valid inside the loop body.
  return out;
}

// For each row the path becomes a list of levels, and the row's images are walked in turn until
// one yields the field. That image alone decides type and number. A row with no hit in any image
// fails at the end, which is how a wrong path, a wrong name or a missing optional part shows up.
TEST(BlockDescriptions, EveryFieldPathReachesItsAttribute) {
  for (const FieldRow& row : kFieldRows) {
    // Names the row in each failure message, for example "HEADBLOC LAXCOO"; without it a failure
    // in this long loop could not be traced to its row.
    SCOPED_TRACE(std::string(row.keyword) + " " + row.name);
    // Built once per row and used for all of its images. For an empty path it stays empty, and the
    // walk then looks for the field at the top of the block.
    std::vector<modacc::Level> levels;
    // Keeps the order of the path, since each level is looked up inside the one before it.
    for (const auto& [node, index] : row.path) levels.push_back({node, index});
    // Belongs to the row and not to the image: missing from the first image is no failure if a
    // later one has the field.
    bool found = false;
    for (const Block& b : imagesOf(row.keyword)) {
      // New for each image, so that the size checked below counts the values of one image and not
      // the sum over several.
      std::vector<modacc::Descriptor> list;
      // A part that is absent from an image is no error for the walk: it still has to answer kDone
      // and tells the absence by an empty list. Another answer stops the whole test, not just this
      // row.
      ASSERT_EQ(b.image().walk(modacc::WalkMode::Attribute, levels, row.name, list), modacc::kDone);
      // Tried on the next image, if there is one. MODLBLOC has three, HEADBLOC two and the other
      // keywords one.
      if (list.empty()) continue;
      found = true;
      modacc::AttributeInfo info;
      // A descriptor has its meaning together with the schema of the image it came from, so both
      // are taken from the same block. The list is known to be non-empty here, which front()
      // requires.
      ASSERT_TRUE(modacc::describe(b.image().schema(), list.front(), info));
      EXPECT_EQ(info.type, row.type);
      // Rows with 0 are records, whose number follows from the image: LTPPOP, for one, is set in
      // four REPRPGEO entries here, and more would be just as right.
      if (row.count > 0) {
        // The size is unsigned and the expected number is an int, so the cast keeps the comparison
        // between equal types.
        EXPECT_EQ(static_cast<int>(list.size()), row.count);
      }
      // The first image with the field settles the row; going on could compare the number again in
      // an image that is filled differently.
      break;
    }
    // An EXPECT, so one unreachable field does not hide the results of the rows after it.
    EXPECT_TRUE(found);
  }
}

}  // namespace
