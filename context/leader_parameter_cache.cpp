// Leader parameters served through the leader-parameter cache. Nothing in
// the library fills the cache, so it is never valid and every request is
// answered with a failure; the element interface then reads and writes the
// same parameters through the named field access.
#include <string_view>

#include "common/entry.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "host/modbase.h"

namespace {

struct LeaderParameterCache {
  std::int32_t key = 0;
  std::uint8_t valid = 0;  // bit 0: the cached values belong to `key`
};

LeaderParameterCache& cache() {
  static LeaderParameterCache c;
  return c;
}

// Looks the element's record up and answers whether the cache holds it.
bool cached(const std::int32_t* key) {
  std::int32_t record = 0, status = 0;
  giurec(key, &record, &status);
  const LeaderParameterCache& c = cache();
  return (c.valid & 1) != 0 && status == 0 && c.key == record;
}

std::int32_t unserved(const std::int32_t* key, std::int32_t* status) {
  *status = 0;
  (void)cached(key);
  return 1;
}

}  // namespace

extern "C" KOR_API std::int32_t tcblgp(const std::int32_t* key, const char*, const std::int32_t*,
                               const std::int32_t*, void*, std::int32_t*, std::int32_t* status,
                               std::size_t) KOR_ENTRY {
  return unserved(key, status);
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcbmgp(const std::int32_t* key, const char*, const std::int32_t*,
                               const std::int32_t*, void*, std::int32_t*, std::int32_t* status,
                               std::size_t) KOR_ENTRY {
  return unserved(key, status);
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcbmup(const std::int32_t* key, const char* name, const std::int32_t*,
                               const std::int32_t* nbdim, void*, std::int32_t* status,
                               std::size_t nameLength) KOR_ENTRY {
  *status = 0;
  if (*nbdim != 1 && *nbdim != 2)
    return kor::reportFailure(status, kor::kKeepStatus, "ERREUR NBDIM", kor::kFamilyBlockStore,
                              kor::kCalleeFailed, {kor::errText("PARAM", std::string_view(name, nameLength))});
  return unserved(key, status);
} KOR_ENTRY_END
