// The rules of the family-7 parameters that have one of their own.
#pragma once

#include "userprog/parameter_engine.h"

namespace kor::userprog {

// The rule of a family-7 CODE; nullptr when it has none yet.
FamilyRule singleParameterRuleOf(std::int32_t code);

}  // namespace kor::userprog
