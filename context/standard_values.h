// Values of the current standard record of the annotation parameter set,
// read by name through the S dictionary.
#pragma once

#include <cstdint>
#include <string_view>

namespace kor::ctx {

// Occurrence `occurrence` (from 1) of S-parameter `name`: integers widened
// with their sign (bytes with zeros), reals converted; 0 for a name or an
// occurrence the dictionary does not have.
std::int32_t currentStandardInteger(std::string_view name, int occurrence);
double currentStandardReal(std::string_view name, int occurrence);
// A length of the standard: the real times the inverse drawing scale.
double currentStandardLength(std::string_view name, int occurrence);

// An S-parameter name resolved once to its dictionary rows (the dictionary
// is constant, so a caller may keep it in a function-local static), and the
// same reads through it: the answers are those of the reads by name.
struct StandardName {
  int first = 0;  // first dictionary row (from 1), 0 for a name it does not have
  int count = 0;  // occurrences
};
StandardName standardName(std::string_view name);
std::int32_t currentStandardInteger(const StandardName& name, int occurrence);
double currentStandardReal(const StandardName& name, int occurrence);
double currentStandardLength(const StandardName& name, int occurrence);
// One occurrence of an S-parameter resolved once to its place and type in
// the record (offset -1 for one the dictionary does not have).
struct StandardField {
  int offset = -1;
  int type = 0;
};
StandardField standardField(std::string_view name, int occurrence);
std::int32_t currentStandardInteger(const StandardField& field);
double currentStandardReal(const StandardField& field);
double currentStandardLength(const StandardField& field);

}  // namespace kor::ctx
