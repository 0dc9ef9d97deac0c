// Values of the current standard record of the annotation parameter set,
// read by name through the S dictionary.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "common/bytes.h"
#include "context/parameter_set.h"
#include "formats/dictionary_rows.h"

namespace kor::ctx {

// Occurrence `occurrence` (from 1) of S-parameter `name`: integers widened
// with their sign (bytes with zeros), reals converted; 0 for a name or an
// occurrence the dictionary does not have.
inline std::int32_t currentStandardInteger(std::string_view name, int occurrence);
inline double currentStandardReal(std::string_view name, int occurrence);
// A length of the standard: the real times the inverse drawing scale.
double currentStandardLength(std::string_view name, int occurrence);

namespace detail {

// The places of a name's occurrences follow from the constant S dictionary
// alone, so a place once found stays right for the life of the process. The
// drawing routines read the same few names many times per drawing: a small
// table keyed by the name's six characters and the occurrence remembers the
// places found, and a name read again costs one probe of it, inline (for a
// name written as a literal the key and its set are known when compiling).
//
// One remembered place: the key (the six characters in the low 48 bits, the
// occurrence above; 0 an empty slot, occurrences counting from 1), the
// record byte and the type code. Two places per set; a new key goes into the
// first and moves the first to the second.
struct StandardPlace {
  std::uint64_t key = 0;
  std::uint16_t offset = 0;
  std::uint8_t type = 0;
};
inline constexpr int kStandardPlaceSetBits = 8;
extern StandardPlace gStandardPlaces[std::size_t{1} << kStandardPlaceSetBits][2];

// The key of a six-character name and an occurrence of 1 to 65535.
inline std::uint64_t standardPlaceKey(const char* name, int occurrence) {
  std::uint32_t low;
  std::uint16_t high;
  std::memcpy(&low, name, sizeof low);
  std::memcpy(&high, name + 4, sizeof high);
  return low | static_cast<std::uint64_t>(high) << 32 | static_cast<std::uint64_t>(occurrence) << 48;
}
inline StandardPlace* standardPlaceSet(std::uint64_t key) {
  return gStandardPlaces[(key * 0x9E3779B97F4A7C15ull) >> (64 - kStandardPlaceSetBits)];
}

// The remembered place of the occurrence, or null (not remembered yet, or a
// name that is not six characters long).
inline const StandardPlace* rememberedPlace(std::string_view name, int occurrence) {
  if (name.size() != 6 || occurrence < 1 || occurrence > 0xFFFF) return nullptr;
  const std::uint64_t key = standardPlaceKey(name.data(), occurrence);
  const StandardPlace* set = standardPlaceSet(key);
  if (set[0].key == key) return &set[0];
  if (set[1].key == key) return &set[1];
  return nullptr;
}

// The value of type code `type` at record byte `offset` of the current
// record: 0 for a code of no fixed-width number (0 among them).
inline double realAt(std::uint16_t offset, std::uint8_t type) {
  const unsigned char* body = parameterSet().body;
  switch (type) {
    case vtype::kByte: return body[offset];
    case vtype::kInt16: return get<std::int16_t>(body, offset);
    case vtype::kInt32: return get<std::int32_t>(body, offset);
    case vtype::kReal32: return get<float>(body, offset);
    case vtype::kReal64: return get<double>(body, offset);
    default: return 0;
  }
}
inline std::int32_t integerAt(std::uint16_t offset, std::uint8_t type) {
  const unsigned char* body = parameterSet().body;
  switch (type) {
    case vtype::kByte: return body[offset];
    case vtype::kInt16: return get<std::int16_t>(body, offset);
    case vtype::kInt32: return get<std::int32_t>(body, offset);
    default: break;
  }
  const double v = realAt(offset, type);
  if (!(v >= -2147483648.0 && v <= 2147483647.0)) return 0;
  return static_cast<std::int32_t>(v);
}
inline double realAt(const StandardPlace& p) { return realAt(p.offset, p.type); }
inline std::int32_t integerAt(const StandardPlace& p) { return integerAt(p.offset, p.type); }

// The place looked up in the dictionary (and remembered); false when the
// dictionary has no such occurrence.
bool findStandardPlace(std::string_view name, int occurrence, StandardPlace& place);

}  // namespace detail

inline std::int32_t currentStandardInteger(std::string_view name, int occurrence) {
  if (const detail::StandardPlace* p = detail::rememberedPlace(name, occurrence)) return detail::integerAt(*p);
  detail::StandardPlace found;
  return detail::findStandardPlace(name, occurrence, found) ? detail::integerAt(found) : 0;
}

inline double currentStandardReal(std::string_view name, int occurrence) {
  if (const detail::StandardPlace* p = detail::rememberedPlace(name, occurrence)) return detail::realAt(*p);
  detail::StandardPlace found;
  return detail::findStandardPlace(name, occurrence, found) ? detail::realAt(found) : 0;
}

}  // namespace kor::ctx
