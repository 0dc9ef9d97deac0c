// How the label pieces of each class share the attribute words of the list.
#include <cstdint>

#include "visualisation/output_list.h"

namespace kor::vis {

namespace {

using enum KeySharing;

// By piece class 1..20: classes 1, 6, 15, 16 share one key per label line;
// classes 2 to 5 one key for the whole label; the others have one each.
constexpr KeySharing kSharing[20] = {
    /* 1 */ PerLine,  /* 2 */ PerLabel, /* 3 */ PerLabel, /* 4 */ PerLabel,
    /* 5 */ PerLabel, /* 6 */ PerLine,  /* 7 */ Own,      /* 8 */ Own,
    /* 9 */ Own,      /* 10 */ Own,     /* 11 */ Own,     /* 12 */ Own,
    /* 13 */ Own,     /* 14 */ Own,     /* 15 */ PerLine, /* 16 */ PerLine,
    /* 17 */ Own,     /* 18 */ Own,     /* 19 */ Own,     /* 20 */ Own,
};

}  // namespace

KeySharing keySharing(std::int32_t pieceClass) {
  return pieceClass >= 1 && pieceClass <= 20 ? kSharing[pieceClass - 1] : Own;
}

}  // namespace kor::vis
