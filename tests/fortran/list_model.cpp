// The model of the Fortran host's list read-out: a plain distance
// dimension's records laid into the work store and assembled, so that the
// Fortran program reads the list through the accessors.
#include "tests/visualisation/list_fixture.h"

extern "C" void kortestlist() {
  kor::test::ListFixture f;
  kor::test::layPlainDimension(f);
  f.assemble();
}
