// The rules of the derived and dependent parameter families, one per
// family, that the parameter engine runs (familyRule).
#pragma once

#include "userprog/parameter_engine.h"

namespace kor::userprog {

// Family 4: graphic numbers (writing only).
std::int32_t graphicNumberRule(ParameterCall& call, std::int32_t* status);
// Family 6: separator and symbol numbers (writing only).
std::int32_t separatorNumberRule(ParameterCall& call, std::int32_t* status);
// Families 5 and 9: heights from a scale and a graphic, separator or symbol.
std::int32_t heightRule(ParameterCall& call, std::int32_t* status);
// Families A and B: number formats.
std::int32_t numberFormatRule(ParameterCall& call, std::int32_t* status);
// Family D: the text width mode and the character width.
std::int32_t widthRule(ParameterCall& call, std::int32_t* status);

}  // namespace kor::userprog
