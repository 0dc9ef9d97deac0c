/* A C host checks a line thickness against its constraint code (7: 0.1 to
 * 3.2 mm in a millimetre model): -0.35 is out of range. Every argument by
 * reference, the name's length appended by value. */
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

int32_t tcbver(const char* name, const int16_t* type, const int32_t* code, const void* value,
               const void* spare, int32_t* violation, void* low, void* high, int32_t* status,
               size_t nameLength);

int main(void) {
  const int16_t type = 8;
  const int32_t code = 7;
  const double value = -0.35;
  double low = 0, high = 0, spare = 0;
  int32_t violation = -1, status = -1;
  const int32_t result =
      tcbver("SLDCEP", &type, &code, &value, &spare, &violation, &low, &high, &status, 6);
  printf("tcbver: result %d, status %d, violation %d, bounds %g..%g\n", result, status, violation,
         low, high);
  return result == 0 && status == 0 && violation == 1 && low == 0.1 && high == 3.2 ? 0 : 1;
}
