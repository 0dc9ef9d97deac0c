// Number-format and tolerance descriptions of the current state, by base
// standard. The DIN names carry a comma where the others carry a point.
#include "paramaccess/paramaccess.h"
#include "paramaccess/standard_making_current.h"

namespace kor {

const BaseStandardDescriptions kBaseStandardDescriptions[kBaseStandardCount] = {
    // base    UNMFAF (1, 1)  (2, 1)      (1, 2)      (2, 2)        UNMDTE
    {"ANSI", {"NUM.DINC", "INC.ADMS", "NUM.DIMM", "NUM.ADMS"}, "INC_NUM2"},
    {"DIN",  {"NUM,DIMM", "NUM,ADMS", "NUM.DINC", "NUM.ARAD"}, "DIN_NUM2"},
    {"ISO",  {"NUM.DIMM", "NUM.ADMS", "NUM.DINC", "NUM.ARAD"}, "TOL_NUM2"},
    {"JIS",  {"NUM.DIMM", "NUM.ADMS", "NUM.DINC", "NUM.ARAD"}, "TOL_NUM2"},
};

}  // namespace kor
