// The records of one visualisation run: the run scalars, the work store
// with its sub-table descriptors, and the output area of the list.
#include "visualisation/visualisation_run.h"

namespace kor::vis::detail {

constinit RunScalars runScalarsRecord;
constinit WorkStore workStoreRecord;
constinit OutputArea outputAreaRecord;

}  // namespace kor::vis::detail
