// Entries that other host modules expect to find but that have nothing to do
// here. They read no argument (a caller may pass any), change nothing and
// answer a fixed value.
#include "common/entry.h"
#include "common/common.h"

extern "C" {
KOR_API std::int32_t crkts1() KOR_ENTRY { return 11; } KOR_ENTRY_END
KOR_API std::int32_t crkinv() KOR_ENTRY { return 10; } KOR_ENTRY_END
KOR_API std::int32_t dtasco() KOR_ENTRY { return 9; } KOR_ENTRY_END
KOR_API std::int32_t trcdbsb() KOR_ENTRY { return 8; } KOR_ENTRY_END
KOR_API std::int32_t trcnum() KOR_ENTRY { return 7; } KOR_ENTRY_END
KOR_API std::int32_t syd49t() KOR_ENTRY { return 6; } KOR_ENTRY_END
KOR_API std::int32_t pttsav() KOR_ENTRY { return 5; } KOR_ENTRY_END
KOR_API std::int32_t prjinf() KOR_ENTRY { return 4; } KOR_ENTRY_END
KOR_API std::int32_t trcprj() KOR_ENTRY { return 3; } KOR_ENTRY_END
KOR_API std::int32_t kjsbdb(const char*, const std::int32_t*, char*, std::int32_t*, std::int32_t*,
                    std::size_t, std::size_t) KOR_ENTRY {
  return 2;
} KOR_ENTRY_END
KOR_API std::int32_t vis2db() KOR_ENTRY { return 1; } KOR_ENTRY_END
KOR_API std::int32_t plrpar() KOR_ENTRY { return 0; } KOR_ENTRY_END
KOR_API std::int32_t trcact() KOR_ENTRY { return -1; } KOR_ENTRY_END
}
