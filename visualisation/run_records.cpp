// The records of one visualisation run: the run scalars, the work store
// with its sub-table descriptors, and the output area of the list.
#include "visualisation/visualisation_run.h"

#include <algorithm>
#include <cstring>

#include "common/zero_fill.h"

namespace kor::vis::detail {

constinit RunScalars runScalarsRecord;
constinit WorkStore workStoreRecord;
constinit OutputArea outputAreaRecord;

}  // namespace kor::vis::detail

namespace kor::vis {

void zeroWords(std::int32_t* p, std::size_t n) {
  constexpr std::size_t kPiece = 500;  // 2,000 bytes
  while (n > 0) {
    const std::size_t k = std::min(n, kPiece);
    kor::zeroBytes(p, k * sizeof(std::int32_t));
    p += k;
    n -= k;
  }
}

}  // namespace kor::vis
