// The error-recording entries. The library reports through them, but they
// keep nothing: a failure reaches the caller as the result 1 and the failing
// routine's own status. Each answers whether the status is negative.
#include "common/entry.h"
#include "common/common.h"

namespace {
std::int32_t negative(const std::int32_t* status) { return *status < 0 ? 1 : 0; }
}  // namespace

extern "C" {
KOR_API std::int32_t ierset(const std::int32_t* status, const std::int32_t*, const std::int32_t*,
                    const std::int32_t*) KOR_ENTRY {
  return negative(status);
} KOR_ENTRY_END
KOR_API std::int32_t ierecv(const std::int32_t* status, const std::int32_t*, const char*,
                    const std::int32_t*, const std::int32_t*, const void*, std::size_t,
                    std::size_t) KOR_ENTRY {
  return negative(status);
} KOR_ENTRY_END
KOR_API std::int32_t iercod(const std::int32_t* status, const std::int32_t*, const std::int32_t*,
                    const std::int32_t*) KOR_ENTRY {
  return negative(status);
} KOR_ENTRY_END
KOR_API std::int32_t ierabd(const std::int32_t* status, const std::int32_t*) KOR_ENTRY { return negative(status); } KOR_ENTRY_END
KOR_API std::int32_t iersex(const std::int32_t* status, const std::int32_t*, const std::int32_t*,
                    const std::int32_t*, const std::int32_t*) KOR_ENTRY {
  return negative(status);
} KOR_ENTRY_END
KOR_API std::int32_t ierbcl(const std::int32_t* status, const std::int32_t*) KOR_ENTRY { return negative(status); } KOR_ENTRY_END
KOR_API std::int32_t ierdbl(const std::int32_t* status, const char*) KOR_ENTRY { return negative(status); } KOR_ENTRY_END
KOR_API std::int32_t ieradc(const std::int32_t* status) KOR_ENTRY { return negative(status); } KOR_ENTRY_END
KOR_API std::int32_t ierdft(const std::int32_t* status) KOR_ENTRY { return negative(status); } KOR_ENTRY_END
KOR_API std::int32_t ierdmp(const std::int32_t* status) KOR_ENTRY { return negative(status); } KOR_ENTRY_END
KOR_API std::int32_t ierdel(const std::int32_t* status) KOR_ENTRY { return negative(status); } KOR_ENTRY_END
KOR_API std::int32_t ierliv(const std::int32_t* status) KOR_ENTRY { return negative(status); } KOR_ENTRY_END
KOR_API std::int32_t ieradv(const std::int32_t* status) KOR_ENTRY { return negative(status); } KOR_ENTRY_END
KOR_API std::int32_t ierrem(const std::int32_t* status) KOR_ENTRY { return negative(status); } KOR_ENTRY_END
KOR_API std::int32_t ierdeb(const std::int32_t* status) KOR_ENTRY { return negative(status); } KOR_ENTRY_END
}
