// What the group builders of label pass 1 share: their failure reports,
// separator characters, the fields of the records they read and the
// standard values they take.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/bytes.h"
#include "label/label_group_table.h"

namespace kor::label {

inline std::int16_t i16(std::int32_t v) { return static_cast<std::int16_t>(v); }

// A failure with the current component under "LIGNE" (cold, as the
// formatting failures are).
[[gnu::cold]] std::int32_t lineFailure(std::int32_t* status, std::string_view message, std::int32_t number);
// "ERREUR DANS LA ROUTINE " and a callee's name, error 999.
[[gnu::cold]] std::int32_t routineFailure(std::int32_t* status, std::string_view callee);

// The separator character of a code and the number of its graphic
// description; false when the lookup fails.
bool separatorCharacter(std::int32_t code, char& character, std::int32_t& graphic);

// An 8-character text of the annotation's standard record, as stored.
std::string_view standardText8(std::string_view name, int occurrence);
double standardReal(std::string_view name, int occurrence);

// The value record (32 bytes) as the builders read it.
struct ValueRecord {
  const unsigned char* bytes = nullptr;
  double value() const { return kor::get<double>(bytes, 0); }
  double precision() const { return kor::get<double>(bytes, 8); }
  float height() const { return kor::get<float>(bytes, 16); }
  std::int16_t numberFormat() const { return kor::get<std::int16_t>(bytes, 20); }
  std::int16_t graphic() const { return kor::get<std::int16_t>(bytes, 22); }
  int valueType() const { return bytes[24]; }
  int precisionKind() const { return bytes[25]; }
  int factorLevel() const { return bytes[26]; }
  std::int32_t related() const { return kor::get<std::int32_t>(bytes, 28); }
};
inline constexpr std::size_t kValueRecordBytes = 32;
ValueRecord valueRecordOf(std::int32_t k);

// A tolerance record (16 bytes).
struct ToleranceRecord {
  const unsigned char* bytes = nullptr;
  std::int16_t description() const { return kor::get<std::int16_t>(bytes, 0); }
  std::int16_t valueNumber() const { return kor::get<std::int16_t>(bytes, 2); }
  int toleranceType() const { return bytes[4]; }
  double deviation() const { return kor::get<double>(bytes, 8); }
  const char* characters() const { return reinterpret_cast<const char*>(bytes) + 8; }
};
inline constexpr std::size_t kToleranceRecordBytes = 16;

// The value group that closes the value parts of the value in hand: kind
// 195 (193 for the value types 2, 3, 12 and 13) in the main context, 199 in
// any other, named in role slot 1 or 7 (second value). 0 when it is
// refused (reported with `refused`, error 98).
std::int32_t valueGroup(int valueType, std::string_view refused, std::int32_t* status);

// Unit family of number format k (0 when there is none).
int unitFamilyOf(std::int32_t k);

}  // namespace kor::label
