// The model of the Fortran host's golden dimension: a plain distance
// dimension from (0, 0) to (20, 0) made through the element interface under
// ISO of the default project, prepared and run through the host entries, so
// that the Fortran program reads its list through the accessors and ends
// the run itself.
#include <cstdint>

#include "blockstore/blockstore.h"
#include "bridge/bridge.h"
#include "element/create/element_create.h"
#include "host/fixture.h"
#include "paramaccess/paramaccess.h"

extern "C" void kortestcurrent();

extern "C" void kortestgolden() {
  // A fresh host: the program's earlier checks changed its tolerance record.
  host::fixture::reset();
  kortestcurrent();
  std::int32_t status = 0;
  const std::int32_t one = 1;
  tcbect(&status);
  std::int32_t type[3] = {1, 1, 1};
  const std::int32_t geometryKind = 1, pair[2] = {1, 2}, choice[3] = {1, 1, 1}, words[2] = {1, 2};
  const std::int32_t kindPairs[4] = {1, 1, 1, 1}, curveLength = 0, shape = 1, lines = 2, values = 1;
  const std::int32_t version = 62140;
  const double points[6] = {0, 0, 20, 0, 10, 0};
  const double triples[12] = {0, -10, 0, -10, 0, -10, 20, -10, 20, -10, 20, -10};
  const double value = 20, writerWord = 0;
  std::int32_t e = -1;
  tcgcot(type, &one, &geometryKind, pair, points, &curveLength, nullptr, nullptr, &shape, &writerWord, &lines,
         words, triples, choice, kindPairs, &one, &values, &value, &version, &e, &status);
  std::int32_t subtype = 0, word = 0, ready = 0;
  v2sco1(&e, nullptr, nullptr, &subtype, &word, &ready);
  const std::int32_t noteFrames = 0;
  v2sco3(&e, &one, &one, &noteFrames, &e);
}
