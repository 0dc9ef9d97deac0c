// The rules of the family-7 parameters that have one of their own.
#pragma once

#include "userprog/parameter_engine.h"

namespace kor::userprog {

// The rule of a family-7 CODE; nullptr when it has none yet.
FamilyRule singleParameterRuleOf(std::int32_t code);

// The text parameters among them: the prefixes SPROSU and SLIPRF, the
// labels ULIBEL and the alphanumeric tolerances UTOLAL.
std::int32_t prefixRule(ParameterCall& call, std::int32_t* status);
std::int32_t labelRule(ParameterCall& call, std::int32_t* status);
std::int32_t alphaToleranceRule(ParameterCall& call, std::int32_t* status);

}  // namespace kor::userprog
