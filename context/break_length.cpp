// Break length of a second annotation for the label of an annotation: an
// annotation drawn in break mode keeps its standard's break width, which the
// other annotation's label leaves free.
#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "host/modbase.h"
#include "host/syrcom.h"
#include "blockstore/override_block.h"
#include "context/parameter_set.h"
#include "formats/block_model.h"

namespace {

constexpr std::int32_t kFamily = kor::kFamilyBlockStore;
constexpr std::int32_t kHeadBlock = kor::block::kHeadCode;
constexpr std::size_t kLmofun = 22;  // HEADBLOC byte
constexpr std::uint8_t kBreakMode = 2;

bool loadStyle(const std::int32_t* key) {
  std::int32_t status = 0;
  return tcbstl(key, &status) == 0 && status <= 0;
}

}  // namespace

extern "C" KOR_API std::int32_t tcbfuc(const std::int32_t* a, const std::int32_t* b, std::int32_t* code,
                               double* length, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  std::int32_t address = 0, words = 0;
  const std::int32_t head = kHeadBlock;
  const bool found = adres1(b, &head, &address, &words) == 0 && address > 0;
  const std::int64_t first = syrcom::baseW() + address - 1;
  // LMOFUN must lie inside the block the host reports.
  if (!found || words * 8 <= static_cast<std::int32_t>(kLmofun) || first < 0 ||
      first + words > static_cast<std::int64_t>(syrcom::kDataWords))
    return kor::reportFailure(status, kor::kKeepStatus, "BLOC ENTETE INEXISTANT", kFamily, 40,
                              {kor::errInt("IGRAT", *b)});
  if (syrcom::dataBytes()[first * 8 + kLmofun] != kBreakMode) {
    *code = 1;
    *length = 0;
    return 0;
  }
  // B's standard gives the break width; A's style is loaded again after it,
  // whether B's could be loaded or not.
  const bool loadedB = loadStyle(b);
  float width = 0;
  if (loadedB)
    width = kor::get<float>(kor::ctx::parameterSet().body, kor::ovr::valueOffset("SLBRIS", 1));
  if (!loadStyle(a))
    return kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCBSTL", kFamily, kor::kCalleeFailed,
                              {kor::errInt("IGRAP", *a)});
  if (!loadedB)
    return kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCBSTL", kFamily, kor::kCalleeFailed,
                              {kor::errInt("IGRAP", *b)});
  *length = static_cast<double>(width) * kor::ctx::parameterSet().inverseScale;
  *code = 2;
  return 0;
} KOR_ENTRY_END
