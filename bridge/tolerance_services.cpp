// Fit tolerance services of the class-based interface over the ISO 286
// conversion.
#include <cmath>
#include <cstdint>

#include "bridge/DraftingPRJTools.h"
#include "userprog/userprog.h"

namespace {

// Up to N characters of TEXT, stopping at a NUL, blank-padded.
template <std::size_t N>
void padded(const char* text, char (&out)[N]) {
  // Blanks go in first, so a null or short text needs no further padding: "H7" in a field of 4
  // becomes "H7" and two blanks. No NUL is added, which is why callers pass the field length
  // along.
  for (std::size_t i = 0; i < N; ++i) out[i] = ' ';
  if (text == nullptr) return;
  for (std::size_t i = 0; i < N && text[i] != '\0'; ++i) out[i] = text[i];
}

}  // namespace

std::int32_t KorDrwToleranceServices::CheckAlphaTolerance(const char* tolerance) {
  char field[4];
  padded(tolerance, field);
  std::int32_t grade = 0, position = 0, status = 0, kind = 0;
  tczchk(field, &grade, &position, &status, &kind, sizeof field);
  // Kind 1 counts as invalid even when the status is 0.
  return status != 0 || kind == 1 ? KorE_FAIL : KorS_OK;
}

std::int32_t KorDrwToleranceServices::ConvertTolerance(double nominal, const char* tolerance,
                                                       const char* text, double& upper,
                                                       double& lower) {
  upper = 0.0;
  lower = 0.0;
  char field[4], text3[3];
  padded(tolerance, field);
  padded(text, text3);
  double size = nominal;
  // For example, 12.34567891 becomes 12.3456789. A larger size is passed on unrounded.
  if (nominal <= 31500.0) size = std::round(nominal * 1e7) / 1e7;  // halves away from zero
  double up = 0.0, low = 0.0;
  std::int32_t status = 0, kind = 0;
  tczcvt(field, &size, text3, &up, &low, &status, &kind, sizeof field, sizeof text3);
  // Only kinds 0 and 2 carry usable deviations. The results stay in locals until this test passes,
  // so a failure leaves the caller's zeros in place.
  if (status != 0 || (kind != 0 && kind != 2)) return KorE_FAIL;
  upper = up;
  lower = low;
  return kind == 2 ? KorS_FALSE : KorS_OK;
}
