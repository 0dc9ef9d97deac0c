// The records of one visualisation run: the run scalars, the work store
// with its sub-table descriptors, and the output area of the list.
#include "visualisation/visualisation_run.h"

#include <algorithm>
#include <cstring>

namespace kor::vis::detail {

constinit RunScalars runScalarsRecord;
constinit WorkStore workStoreRecord;
constinit OutputArea outputAreaRecord;

}  // namespace kor::vis::detail

namespace kor::vis {

void zeroWords(std::int32_t* p, std::size_t n) {
  constexpr std::size_t kPiece = 500;  // 2,000 bytes
  while (n > 0) {
    std::size_t k = std::min(n, kPiece);
    // Hides the bound of the piece from the compiler, which would otherwise
    // fill it with its own string store instead of calling the library.
    asm("" : "+r"(k));
    std::memset(p, 0, k * sizeof(std::int32_t));
    p += k;
    n -= k;
  }
}

}  // namespace kor::vis
