// The library's own C++ interface of context store and load-time
// initialisation: the state and helpers that the folder's routines share. The C
// interface is in common/common.h.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/common.h"
#include "host/basekit.h"

namespace kor {

inline constexpr std::uint8_t kLogicalTrue = 255;
inline constexpr std::uint8_t kLogicalFalse = 0;

// The program-wide visualisation-context store: the view settings of the
// current visualisation and the 2D view transform that goes with them.
struct VisuContextStore {
  double reference[2];      // reference point
  float scale;              // drawing scale outside a view
  float viewFactor;
  float placement[15];      // rows u, v, w, origin, then three more reals
  float transform[6];       // 2D view transform a, b, c, d, e, f
  std::int32_t limits[6];
  std::int32_t keptInteger;  // survives a reset
  std::uint8_t viewFlag;     // logical
  std::uint8_t contextFlag;  // logical; set: the older visualisation context
  std::uint8_t transformSet; // logical
};

VisuContextStore& visuContextStore();

// Whether DIVADEZ_ANNOTATION_UNCTRL_FIX22 was defined when the library was
// loaded. Read once; later changes of the environment are not seen.
bool environmentSwitch();

}  // namespace kor

// The visualisation context: 1 the older generation, 2 the current one.
enum class AnnOrvYagVisuContext : std::int32_t { Orv = 1, Yag = 2 };

AnnOrvYagVisuContext GetCurrentAnndVisuContext();

// 0, or KorE_UNEXPECTED (nothing changed) for a context other than 1 or 2.
std::int32_t SetCurrentAnndVisuContext(AnnOrvYagVisuContext context);

// The font mapping table kept for the whole program (null at load; released
// when the library is unloaded).
KorIDrwMappingTable_var GetCurrentMappingTable();

void SetCurrentMappingTable(KorIDrwMappingTable_var table);
