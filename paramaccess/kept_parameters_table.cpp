// The S-parameters that keep the standard's own values when an element's
// values are carried into the current standard, in list order, five names a
// row. Entries 57 to 63 (SENCEP to SSOUTE) are also the ones reset alone.
#include "paramaccess/paramaccess.h"
#include "paramaccess/element_values_to_standard.h"

namespace kor {

const char* const kKeptParameters[kKeptParameterCount] = {
    "STPSM1", "STPSM2", "STPSM3", "STPSM4", "STPSM5",  // 1-5
    "SNPSM1", "SNPSM2", "SNPSM3", "SNPSM4", "SNPSM5",  // 6-10
    "SNLSM1", "SNLSM2", "SNLSM3", "SNLSM4", "SNLSM5",  // 11-15
    "SNMSA1", "SNMSA2", "SNMSA3", "SNMSAN", "SNMSB1",  // 16-20
    "SNMSB2", "SNMSB3", "SNMSBN", "SNMSC1", "SNMSC2",  // 21-25
    "SNMSC3", "SNMSCN", "SNMSD1", "SNMSD2", "SNMSD3",  // 26-30
    "SNMSDN", "SNMSE1", "SNMSE2", "SNMSE3", "SNMSEN",  // 31-35
    "SECSM1", "SECSM2", "SECSM3", "SECSM4", "SECSM5",  // 36-40
    "SSYLO2", "SSYLO4", "SSYAN2", "SSYAN4", "SSYEP2",  // 41-45
    "SSYEP4", "SSYCO2", "SSYCO4", "SSYTE2", "SSYTE4",  // 46-50
    "SLDAEP", "SLDACO", "SLDATE", "STEXEP", "STEXCO",  // 51-55
    "STEXTE", "SENCEP", "SENCCO", "SENCCI", "SENCTE",  // 56-60
    "SSOUEP", "SSOUCO", "SSOUTE", "SENCAD", "SDUCAD",  // 61-65
    "SPACAS", "SRDCAS", "SDECRX", "SDECRY", "SSTLSO",  // 66-70
    "SSTLSU", "SDARST", "SDAVST", "SCORED", "STYLIB",  // 71-75
    "SFAVNU", "SECVNU", "SPGRAN", "SECPAN", "SCHSYM",  // 76-80
    "SDEPFC", "SESPFC", "SYMBAV", "SYMECH", "SLFCAV",  // 81-85
    "SLFCGR", "SLFCEC", "SLNCUM", "SRFLIC", "SDILRI",  // 86-90
    "SRFLRI", "SPRLDU", "SRFDUA", "SESDUA", "SDUFRA",  // 91-95
    "SDUALI", "SDIDUA", "SESPL1", "SESPL2", "SESPL3",  // 96-100
    "SEPTYP", "SEXSEP", "SNOSEP", "SECHHA", "SEPERS",  // 101-105
    "SPGSEP", "SECSEP", "SLDACA", "SRFDI2", "SMODO2",  // 106-110
    "SVALO2", "SASSO2", "SRFDI6", "SMODO6", "SVALO6",  // 111-115
    "SASSO6", "SPLCLB", "SRFLBE", "SJUSTI", "SPOREL",  // 116-120
    "SREFLC", "SOULIB", "SLONLC",  // 121-123
};

}  // namespace kor
