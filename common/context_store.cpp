// The visualisation-context store and its procedural entries.
//
// The store is constant-initialised with its values at load, so it holds
// them before any initialiser of any unit runs. Those values are not the
// values of a reset: at load the view placement is scaled by the view
// factor and placed at the reference point, and the 2D view transform is
// all zeros; a reset gives unit axes, a zero reference point and the
// identity transform, and leaves the kept integer as it is.
#include <algorithm>
#include <bit>

#include "common/entry.h"
#include "common/common.h"
#include "visualisation/session_context.h"
#include "visualisation/visualisation.h"
#include "common/context_store.h"
#include "visualisation/placement_matrix.h"

namespace {

using kor::kLogicalFalse;
using kor::kLogicalTrue;
using kor::VisuContextStore;

constexpr float kViewFactor = std::bit_cast<float>(std::uint32_t{0x4165E50C});  // 14.36842
constexpr double kLoadReferenceX = 2458.5;
constexpr double kLoadReferenceY = 1808.0;
constexpr std::int32_t kLimit = 32767;

constexpr float kIdentityTransform[6] = {1, 0, 0, 1, 0, 0};

constexpr VisuContextStore kAtLoad = {
    {kLoadReferenceX, kLoadReferenceY},
    1.0f,
    kViewFactor,
    {kViewFactor, 0, 0,                                          // u
     0, kViewFactor, 0,                                          // v
     0, 0, 0,                                                    // w
     static_cast<float>(kLoadReferenceX), static_cast<float>(kLoadReferenceY), 0,  // origin
     0, 0, 0},
    {0, 0, 0, 0, 0, 0},
    {-kLimit, kLimit, -kLimit, kLimit, -kLimit, kLimit},
    0,
    kLogicalTrue,
    kLogicalFalse,
    kLogicalFalse,
};

constexpr VisuContextStore kAfterReset = {
    {0, 0},
    1.0f,
    kViewFactor,
    {1, 0, 0,  // u
     0, 1, 0,  // v
     0, 0, 0,  // w
     0, 0, 0,  // origin
     0, 0, 0},
    {1, 0, 0, 1, 0, 0},
    {-kLimit, kLimit, -kLimit, kLimit, -kLimit, kLimit},
    0,  // not applied: the kept integer survives a reset
    kLogicalTrue,
    kLogicalFalse,
    kLogicalFalse,
};

constinit VisuContextStore gStore = kAtLoad;

void resetTransform(VisuContextStore& s) {
  std::copy(std::begin(kIdentityTransform), std::end(kIdentityTransform), s.transform);
  s.transformSet = kLogicalFalse;
}

}  // namespace

namespace kor {
VisuContextStore& visuContextStore() { return gStore; }
}  // namespace kor

extern "C" {

KOR_API void tcvcor(const float* scale, const float* viewFactor, const float* placement,
            const double* reference, const std::int32_t* limits, const std::uint8_t* viewFlag,
            const std::uint8_t* contextFlag) KOR_ENTRY {
  gStore.scale = *scale;
  gStore.viewFactor = *viewFactor;
  std::copy(placement, placement + 15, gStore.placement);
  std::copy(reference, reference + 2, gStore.reference);
  std::copy(limits, limits + 6, gStore.limits);
  gStore.viewFlag = *viewFlag;
  gStore.contextFlag = *contextFlag;
  resetTransform(gStore);
} KOR_ENTRY_END_VOID

KOR_API void tcvcol(float* scale, float* viewFactor, float* placement, double* reference,
            std::int32_t* limits, std::uint8_t* viewFlag, std::uint8_t* contextFlag) KOR_ENTRY {
  *scale = gStore.scale;
  *viewFactor = gStore.viewFactor;
  std::copy(gStore.placement, gStore.placement + 15, placement);
  std::copy(gStore.reference, gStore.reference + 2, reference);
  std::copy(gStore.limits, gStore.limits + 6, limits);
  *viewFlag = gStore.viewFlag;
  *contextFlag = gStore.contextFlag;
} KOR_ENTRY_END_VOID

KOR_API void tcvco0() KOR_ENTRY {
  const std::int32_t kept = gStore.keptInteger;
  gStore = kAfterReset;
  gStore.keptInteger = kept;
} KOR_ENTRY_END_VOID

KOR_API void tcvcox(const float* matrix) KOR_ENTRY {
  // The first two reals of the first two rows of three, and of the fourth.
  const int picked[6] = {0, 1, 3, 4, 9, 10};
  for (int i = 0; i < 6; ++i) gStore.transform[i] = matrix[picked[i]];
  gStore.transformSet = kLogicalTrue;
} KOR_ENTRY_END_VOID

KOR_API void tcvcow(std::uint8_t* transformSet, float* transform) KOR_ENTRY {
  *transformSet = gStore.transformSet;
  std::copy(gStore.transform, gStore.transform + 6, transform);
} KOR_ENTRY_END_VOID

KOR_API void tcvcoy(const float* scale) KOR_ENTRY { gStore.scale = *scale; } KOR_ENTRY_END_VOID

KOR_API void tcvcop1(const std::uint8_t* viewFlag) KOR_ENTRY { gStore.viewFlag = *viewFlag; } KOR_ENTRY_END_VOID

KOR_API void tcvcor2(const std::int32_t* mode, std::uint8_t* flag) KOR_ENTRY {
  if (*mode == 1) {
    *flag = gStore.contextFlag;
  } else if (*mode == 2) {
    gStore.contextFlag = *flag;
    resetTransform(gStore);
  }
} KOR_ENTRY_END_VOID

KOR_API void tcvcor3(const std::int32_t* mode, std::int32_t* value) KOR_ENTRY {
  if (*mode == 2)
    gStore.keptInteger = *value;
  else
    *value = gStore.keptInteger;
} KOR_ENTRY_END_VOID

KOR_API void tcvsmr(const std::int32_t* keptFlag, const std::int32_t* secondFlag, const double* axisA,
            const double* axisB, const double* centre) KOR_ENTRY {
  auto& session = kor::vis::sessionContext();
  session.mirrorKeptFlag = *keptFlag;
  session.mirrorSecondFlag = *secondFlag;
  for (int i = 0; i < 2; ++i) {
    session.mirrorAxisA[i] = {axisA[2 * i], axisA[2 * i + 1]};
    session.mirrorAxisB[i] = {axisB[2 * i], axisB[2 * i + 1]};
  }
  session.mirrorCentre = {centre[0], centre[1]};
} KOR_ENTRY_END_VOID

}  // extern "C"
