// Entries that other host modules expect to find but that have nothing to do
// here. They read no argument (a caller may pass any), change nothing and
// answer a fixed value.
#include "common/common.h"

extern "C" {
std::int32_t crkts1() { return 11; }
std::int32_t crkinv() { return 10; }
std::int32_t dtasco() { return 9; }
std::int32_t trcdbsb() { return 8; }
std::int32_t trcnum() { return 7; }
std::int32_t syd49t() { return 6; }
std::int32_t pttsav() { return 5; }
std::int32_t prjinf() { return 4; }
std::int32_t trcprj() { return 3; }
std::int32_t kjsbdb(const char*, const std::int32_t*, char*, std::int32_t*, std::int32_t*,
                    std::size_t, std::size_t) {
  return 2;
}
std::int32_t vis2db() { return 1; }
std::int32_t plrpar() { return 0; }
std::int32_t trcact() { return -1; }
}
