#include "host/syrcom.h"

#include <cstring>

namespace syrcom {

namespace {

constexpr double kTolerLength = 1e-6;
constexpr double kTolerLarge = 1e30;
constexpr double kTolerSquared = 1e-12;
constexpr double kTolerAngle = 1e-6;
constexpr double kTolerPoint = 1e-6;
constexpr double kTolerOnCurve = 1e-6;
constexpr double kTolerPlacement = 1e-3;
constexpr double kModelUnit = 1.0;

// The tolerance record laid at toler[kDefaultT]; index k is tolerance k.
constexpr double kDefaultTolerances[14] = {
    kTolerPlacement, kTolerLength, kTolerLarge, kTolerSquared, kTolerAngle, 0, 0,
    kTolerPoint,     kTolerOnCurve, 0,         0,             0,           0, kModelUnit};

}  // namespace

extern "C" {
alignas(64) std::uint64_t data[kDataWords];
std::int64_t decale[16] = {0, kDefaultG, 0, 0, kDefaultT, 0, 0, 0, kDefaultW};
std::int64_t decalv[8] = {0, kDefaultV};
// Words 0-2 precede the record; word 3 + k is tolerance k.
double toler[64] = {0, 0, 0,
                    kDefaultTolerances[0], kDefaultTolerances[1], kDefaultTolerances[2],
                    kDefaultTolerances[3], kDefaultTolerances[4], kDefaultTolerances[5],
                    kDefaultTolerances[6], kDefaultTolerances[7], kDefaultTolerances[8],
                    kDefaultTolerances[9], kDefaultTolerances[10], kDefaultTolerances[11],
                    kDefaultTolerances[12], kDefaultTolerances[13]};
alignas(8) std::uint8_t gmacer[1024];
std::int32_t ges[512];
alignas(8) std::uint8_t gesvir[1024];
std::int32_t ensor[64];
}

static_assert(kDefaultT == 3, "toler initialiser assumes the record at word 3");

void resetAreas() {
  std::memset(data, 0, sizeof data);
  std::memset(decale, 0, sizeof decale);
  std::memset(decalv, 0, sizeof decalv);
  std::memset(toler, 0, sizeof toler);
  std::memset(gmacer, 0, sizeof gmacer);
  std::memset(ges, 0, sizeof ges);
  std::memset(gesvir, 0, sizeof gesvir);
  std::memset(ensor, 0, sizeof ensor);
  decale[1] = kDefaultG;
  decale[4] = kDefaultT;
  decale[8] = kDefaultW;
  decalv[1] = kDefaultV;
  std::memcpy(&toler[kDefaultT], kDefaultTolerances, sizeof kDefaultTolerances);
}

}  // namespace syrcom
