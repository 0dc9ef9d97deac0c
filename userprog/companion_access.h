// The calls through which the derived-parameter rules reach their companion
// parameters and the graphic descriptions, each re-examined as the engine
// re-examines a named-parameter-access call: 0 done; 1 failed with the
// call's failure reported and STATUS set.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "userprog/parameter_engine.h"

namespace kor::userprog {

inline constexpr double kHeightFloor = 1e-15;

// Stored occurrences 1..N of NAME into VALUES (stored units); COUNT gets
// the stored count. A general value of the standard counts as read. KIND,
// when given, receives the read's state.
std::int32_t readStored(ParameterCall& call, const char* name, std::int32_t type, std::int32_t n,
                        void* values, std::int32_t* count, std::int32_t* status,
                        std::int32_t* kind = nullptr);
// Occurrences 1..N written unchecked (tcbmtu) or checked (tcbmgu).
std::int32_t writeStored(ParameterCall& call, const char* name, std::int32_t type, std::int32_t n,
                         const void* values, std::int32_t* status);
std::int32_t writeChecked(ParameterCall& call, const char* name, std::int32_t type, std::int32_t n,
                          const void* values, std::int32_t* status);
// One occurrence read (tcbruu) or written (tcbmuu).
std::int32_t readOne(ParameterCall& call, const char* name, std::int32_t type, std::int32_t k,
                     void* value, std::int32_t* status, std::int32_t* kind = nullptr);
std::int32_t writeOne(ParameterCall& call, const char* name, std::int32_t type, std::int32_t k,
                      const void* value, std::int32_t* status);

// The height of graphic description NUMBER in model units (tcbuht); a
// number of 0 or below names no description and has no height (0), which
// the rules then refuse or pass over as they do a zero height.
std::int32_t graphicHeight(ParameterCall& call, std::int32_t number, double* height,
                           std::int32_t* status);
// The graphic description of separator or symbol CODE (tcbuse).
std::int32_t separatorGraphic(ParameterCall& call, std::int32_t code, std::int32_t* graphic,
                              std::int32_t* status);

// Whether occurrence K is in the call's list.
bool isListed(const ParameterCall& call, std::int32_t k);
// A write that names no occurrence: the rules derive nothing from it.
inline bool nothingGiven(const ParameterCall& call) { return call.writing && call.listed == 0; }
// The first occurrence of the call's list.
inline std::int32_t firstListed(const ParameterCall& call) {
  return call.listed > 0 ? call.occurrences[0] : 1;
}
// The caller's values of the listed occurrences over the table (the rules
// of the families that merge them themselves).
void mergeGiven(ParameterCall& call);

// A height or width as the interface reads it: 3.5 above 1e6, rounded to
// five decimals as a 16-character text written with five decimals reads.
double readableLength(double v);

// Reports the failure (error 13 with REASON, MESSAGE and VALUES) and ends
// the call with host message NUMBER and a blank first text.
std::int32_t failWithHostMessage(ParameterCall& call, std::int32_t* status, std::int32_t number,
                                 std::int32_t reason, std::string_view message,
                                 std::initializer_list<ErrorValue> values = {});

}  // namespace kor::userprog
