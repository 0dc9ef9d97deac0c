// A plane kept as user data of an element: version and plane numbers and the
// nine reals of origin, first axis and second axis interleaved by coordinate.
#include <cstdio>
#include <cstring>

#include "common/entry.h"
#include "common/bytes.h"
#include "common/common.h"
#include "common/fixed_text.h"
#include "host/modbase.h"
#include "host/syrcom.h"
#include "host/syrend.h"
#include "host/udbkit.h"

namespace {

constexpr char kGroup[] = "TXTCSPC ";
constexpr char kDefinition[] = "S90SPTC ";
constexpr char kShortName[] = "S90SPTC";
constexpr std::int32_t kDefinitionCode = 178;
constexpr char kPlaneSlot[] = "REQUPLF ";
constexpr char kPlanePath[] = "RTBPLF  ";
constexpr std::int32_t kUserDataExists = 855;

// Slot addressing and value area, kept from one call to the next.
struct SlotState {
  char slot[8];
  char path[8];
  std::int32_t levels = 0;
  std::int32_t occurrence = 0;
  unsigned char value[80] = {};
};
SlotState& slotState() {
  static SlotState s;
  return s;
}

void setSlot(const char* slot, std::int32_t levels, const char* path, std::int32_t occurrence) {
  SlotState& s = slotState();
  std::memcpy(s.slot, slot, 8);
  std::memcpy(s.path, path, 8);
  s.levels = levels;
  s.occurrence = occurrence;
}

void printSlotDiagnostic() {
  const SlotState& s = slotState();
  std::printf("  SLOT = %.8s\n", s.slot);
  std::printf("  DIMPATH = %d\n", s.levels);
  std::printf("  PATH(1) = %.8s\n", s.path);
  std::printf("  OCCPATH = %d\n", s.occurrence);
}

}  // namespace

extern "C" KOR_API std::int32_t gytud2(const std::int32_t* model, const std::int32_t* element,
                               const std::int32_t* mode, std::int32_t* found,
                               const std::int32_t* numbers, double* values,
                               std::int32_t* status) KOR_ENTRY {
  giuope(model, element, mode, found);
  kor::copyFixed(reinterpret_cast<char*>(syrcom::gmacer), 8, "GYTUD2  ");
  *status = 0;
  *found = 0;
  SlotState& s = slotState();

  const auto fail = [&] {
    const std::int32_t result = (giufin(status) & 1) ? 1 : 0;
    const std::int32_t one = 1;
    giuclo(&one);
    return result;
  };

  if (gmuppl(kGroup, status, 8) == 1) return fail();
  std::int32_t word = 0, handle = 0, number = 0;
  if (gmbrjc(model, &word, &handle, status) == 1) return fail();
  if (handle != 0 && gmbitd(&handle, kDefinition, &number, status, 8) == 1) return fail();
  if (handle == 0 || number == 0) {
    number = kDefinitionCode;
    if (gmbdec(model, kDefinition, kShortName, &number, &handle, status, 8, 7) == 1) return fail();
  }
  const std::int32_t code = kDefinitionCode;

  if (*mode == 2) {
    gmbcud(model, element, &code, &handle, status);
    if (*status == kUserDataExists) *status = 0;
    if (*status != 0) return fail();
    // The two numbers are stored as whole 32-bit values at the start of the
    // value area, the rest of it cleared.
    const char* const numberSlots[2] = {"NUVERSIO", "NUMEPLAN"};
    for (int i = 0; i < 2; ++i) {
      setSlot(numberSlots[i], 0, "        ", 0);
      std::memset(s.value, 0, sizeof s.value);
      kor::put(s.value, 0, numbers[i]);
      if (gmbwat(model, element, &code, &handle, s.slot, &s.levels, s.path, &s.occurrence,
                 s.value, status, 8, 8) == 1) {
        printSlotDiagnostic();
        return fail();
      }
      if (gmbacc(model, element, &code, status) == 1) return fail();
    }
    for (std::int32_t k = 1; k <= 9; ++k) {
      setSlot(kPlaneSlot, 1, kPlanePath, k);
      kor::put(s.value, 0, values[k - 1]);
      if (gmbwat(model, element, &code, &handle, s.slot, &s.levels, s.path, &s.occurrence,
                 s.value, status, 8, 8) == 1) {
        printSlotDiagnostic();
        return fail();
      }
      if (gmbacc(model, element, &code, status) == 1) return fail();
    }
  } else {
    for (std::int32_t k = 1; k <= 9; ++k) {
      setSlot(kPlaneSlot, 1, kPlanePath, k);
      std::int32_t further = 0;
      if (gmbrat(model, element, &code, &handle, s.slot, &s.levels, s.path, &s.occurrence,
                 &further, s.value, status, 8, 8) == 1) {
        printSlotDiagnostic();
        return fail();
      }
      values[k - 1] = kor::get<double>(s.value, 0);
    }
    *found = 1;
  }
  const std::int32_t zero = 0;
  giuclo(&zero);
  return 0;
} KOR_ENTRY_END
