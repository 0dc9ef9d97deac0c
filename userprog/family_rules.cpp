// The family rules that the parameter engine runs for the derived and
// dependent parameters: one rule per family, and per code in family 7.
#include "userprog/family_rules.h"

#include "userprog/single_parameter_rules.h"

namespace kor::userprog {
namespace {

// Family 7: a code without a rule of its own.
std::int32_t singleParameterRule(ParameterCall& call, std::int32_t* status) {
  return failCall(call, status, 0, 5, "FAM. SINGLE PARAMETRE NON ENCORE PROGRAMME");
}

// The family-7 codes that need nothing beyond the engine's own steps.
bool isPlainSingleParameter(std::int32_t code) {
  switch (code) {
    case 184: case 185: case 232: case 286: case 292: case 293: case 344: return true;
    default: return false;
  }
}

}  // namespace

FamilyRule familyRule(const ParameterCall& call) {
  switch (call.row->family) {
    case '4': return graphicNumberRule;
    case '5': case '9': return heightRule;
    case '6': return separatorNumberRule;
    case '7': {
      if (isPlainSingleParameter(call.code)) return nullptr;
      const FamilyRule own = singleParameterRuleOf(call.code);
      return own != nullptr ? own : singleParameterRule;
    }
    case 'A': case 'B': return numberFormatRule;
    case 'D': return call.flags.derived ? widthRule : nullptr;
    default: return nullptr;
  }
}

}  // namespace kor::userprog
