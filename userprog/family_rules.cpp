// The family rules that the parameter engine runs for the derived and
// dependent parameters: one rule per family. Until a family's rules are
// built its rule refuses every code of the family, as the engine refuses a
// code that has no rule in its family (error 13, reason 5).
#include "userprog/parameter_engine.h"
#include "userprog/single_parameter_rules.h"

namespace kor::userprog {
namespace {

constexpr std::int32_t kNoRule = 5;

std::int32_t graphicNumberRule(ParameterCall& call, std::int32_t* status) {
  return failCall(call, status, 0, kNoRule, "PB PROG. FAM_ECH. ISIZEOLD NON PREVU");
}

std::int32_t separatorNumberRule(ParameterCall& call, std::int32_t* status) {
  return failCall(call, status, 0, kNoRule, "PB PROG. FAM_ECH. NOMECH NON PREVU");
}

// Families 5 and 9: heights from a scale and a graphic, separator or symbol.
std::int32_t heightRule(ParameterCall& call, std::int32_t* status) {
  return failCall(call, status, 0, kNoRule, "PB PROG. NOMECH NOMGRA NON PREVUS");
}

// Families A and B: number formats.
std::int32_t numberFormatRule(ParameterCall& call, std::int32_t* status) {
  return failCall(call, status, 0, kNoRule, "FORMAT  NON PROGRAMME ",
                  {errInt("CODPAR", call.code)});
}

std::int32_t widthRule(ParameterCall& call, std::int32_t* status) {
  return failCall(call, status, 0, kNoRule, "PB PROG. LARGEUR NON PREVUE");
}

// Family 7: one rule per code.
std::int32_t singleParameterRule(ParameterCall& call, std::int32_t* status) {
  return failCall(call, status, 0, kNoRule, "FAM. SINGLE PARAMETRE NON ENCORE PROGRAMME");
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
