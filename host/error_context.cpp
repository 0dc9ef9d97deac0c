// Error-context bracketing of routines that report through the host message
// record. The stand-in counts the calls only ("giuope", "giuclo" and
// "giuclo after failure"), so tests can see that every opening is closed.
#include <cstdint>

#include "host/standin.h"
#include "host/syrend.h"

extern "C" {

std::int32_t giuope(const void*, const void*, const void*, const void*) {
  host::countCall<"giuope">();
  return 0;
}

std::int32_t giufin(const std::int32_t* status) {
  host::countCall<"giufin">();
  return *status != 0 ? -1 : 0;
}

std::int32_t giuclo(const std::int32_t* flag) {
  host::countCall<"giuclo">();
  if (*flag != 0) host::countCall<"giuclo after failure">();
  return 0;
}

}  // extern "C"
