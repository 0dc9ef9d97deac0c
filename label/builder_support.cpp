// Shared helpers of the group builders.
#include "label/builder_support.h"

#include <string>

#include "blockstore/blockstore.h"
#include "blockstore/override_block.h"
#include "context/parameter_set.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "context/standard_values.h"
#include "label/number_format.h"
#include "label/open_annotation_reads.h"

namespace kor::label {

std::int32_t lineFailure(std::int32_t* status, std::string_view message, std::int32_t number) {
  return formatFailure(status, message, number);
}

std::int32_t routineFailure(std::int32_t* status, std::string_view callee) {
  char message[40] = "ERREUR DANS LA ROUTINE ";
  std::size_t n = 23;
  for (char c : callee) {
    if (n >= sizeof message) break;
    message[n++] = c;
  }
  return formatFailure(status, std::string_view(message, n), kor::kCalleeFailed);
}

bool separatorCharacter(std::int32_t code, char& character, std::int32_t& graphic) {
  std::uint8_t c = 0;
  std::int32_t useStatus = 0;
  graphic = 0;
  if (tcbuse(&code, &c, &graphic, &useStatus) != 0 || useStatus > 0) return false;
  character = static_cast<char>(c);
  return true;
}

std::string_view standardText8(std::string_view name, int occurrence) {
  static const char blanks[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  const std::string n(name);
  const int at = kor::ovr::valueOffset(n.c_str(), occurrence);
  if (at < 0 || static_cast<std::size_t>(at) + 8 > kor::ctx::kStandardRecordBytes) return {blanks, 8};
  return {reinterpret_cast<const char*>(kor::ctx::parameterSet().body) + at, 8};
}

double standardReal(std::string_view name, int occurrence) {
  return kor::ctx::currentStandardReal(name, occurrence);
}

ValueRecord valueRecordOf(std::int32_t k) { return ValueRecord{valueRecord(k, kValueRecordBytes)}; }

int unitFamilyOf(std::int32_t k) {
  const unsigned char* f = numberFormat(k);
  return f == nullptr ? 0 : f[25];
}

}  // namespace kor::label
