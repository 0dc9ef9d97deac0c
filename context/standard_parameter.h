// An S-parameter of the current standard record resolved once to its rows
// of the S dictionary. The dictionary is constant data, so a reader keeps
// one in a function-local static and each read by occurrence then costs no
// search by name. The values are those of currentStandardInteger, Real and
// Length (context/standard_values.h) for the same name and occurrence, read
// from the current record at each call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "blockstore/dictionaries.h"
#include "common/bytes.h"
#include "context/parameter_set.h"
#include "context/standard_values.h"
#include "formats/block_model.h"
#include "formats/dictionary_rows.h"

namespace kor::ctx {

class StandardParameter {
 public:
  // A parameter of no rows: every read gives 0.
  StandardParameter() = default;
  explicit StandardParameter(std::string_view name) : rows_(sDictionaryFind(name)) {
    if (rows_.count > 0) places_ = &sDictionaryRecordPlace[static_cast<std::size_t>(rows_.first - 1)];
  }

  // Occurrence `occurrence` (from 1): integers widened with their sign,
  // reals converted; 0 for an occurrence the dictionary does not have.
  // A place of type 0 (no fixed width) reads 0 through the type switch.
  std::int32_t integer(int occurrence) const {
    const SRecordPlace* at = placeOf(occurrence);
    return at != nullptr ? detail::integerAt(at->offset, at->type) : 0;
  }
  double real(int occurrence) const {
    const SRecordPlace* at = placeOf(occurrence);
    return at != nullptr ? detail::realAt(at->offset, at->type) : 0.0;
  }
  // A length of the standard: the real times the inverse drawing scale.
  double length(int occurrence) const { return real(occurrence) * parameterSet().inverseScale; }

 private:
  friend class StandardField;

  // The place of the occurrence among the name's rows, found with the name
  // (the places follow from the constant dictionary, sDictionaryRecordPlace);
  // null for an occurrence out of 1 to the row count. One unsigned compare
  // checks both bounds.
  const SRecordPlace* placeOf(int occurrence) const {
    const unsigned k = static_cast<unsigned>(occurrence) - 1u;
    return k < static_cast<unsigned>(rows_.count) ? places_ + k : nullptr;
  }

  // The record byte and type code of the occurrence; false when there is none.
  bool place(int occurrence, detail::StandardPlace& p) const {
    const SRecordPlace* at = placeOf(occurrence);
    if (at == nullptr || at->type == 0) return false;
    p.offset = at->offset;
    p.type = at->type;
    return true;
  }

  DictionaryRows rows_;
  const SRecordPlace* places_ = nullptr;
};

// One occurrence of an S-parameter, resolved once like StandardParameter.
class StandardField {
 public:
  StandardField() = default;
  StandardField(std::string_view name, int occurrence) : parameter_(name), occurrence_(occurrence) {
    placed_ = parameter_.place(occurrence_, place_);
  }

  // The occurrence's place is found with the name: a read takes the value
  // there from the current record.
  std::int32_t integer() const { return placed_ ? detail::integerAt(place_) : 0; }
  double real() const { return placed_ ? detail::realAt(place_) : 0.0; }
  double length() const { return real() * parameterSet().inverseScale; }

 private:
  StandardParameter parameter_;
  int occurrence_ = 0;
  detail::StandardPlace place_;
  bool placed_ = false;
};

// A parameter name as a template argument: `standardParameter<"SDEPAS">()`
// resolves the name on its first use and keeps the rows for the process.
template <std::size_t N>
struct ParameterName {
  char text[N] = {};
  constexpr ParameterName(const char (&name)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = name[i];
  }
  constexpr std::string_view view() const { return {text, N - 1}; }
};

template <ParameterName Name>
const StandardParameter& standardParameter() {
  static const StandardParameter parameter(Name.view());
  return parameter;
}

}  // namespace kor::ctx
