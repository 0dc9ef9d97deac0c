// Lookups in the error tables of the GDT and dimension family. Each answers
// status 0 and result 0 when the code is found; a code that is not found
// gets status 9999, the documented empty answer and result 1.
#include "common/entry.h"
#include "common/common.h"
#include "common/error_kind_table.h"
#include "common/error_message_table.h"
#include "common/fixed_text.h"
#include "common/host_message_table.h"

namespace {

constexpr std::int32_t kNotFound = 9999;

constexpr std::int32_t kCurvilinearCode = 188;
constexpr std::string_view kCurvilinearLine =
    "LA CALCUL DE LA LIGNE DE COTE CURVILIGNE A {CHOU{.";

// The message shown for a translated failure of the family.
constexpr std::int32_t kTranslatedMessage = 5792;

std::int32_t found(std::int32_t* status) {
  *status = 0;
  return 0;
}

std::int32_t notFound(std::int32_t* status) {
  *status = kNotFound;
  return 1;
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcaelr(const std::int32_t* code, char* line, std::int32_t* status,
                    std::size_t lineLength) KOR_ENTRY {
  if (const auto* row = kor::errtab::findErrorMessage(*code)) {
    kor::copyFixed(line, lineLength, row->line);
    return found(status);
  }
  kor::copyFixed(line, lineLength, "");
  return notFound(status);
} KOR_ENTRY_END

KOR_API std::int32_t tcaelc(const std::int32_t* code, std::int32_t* message, std::int32_t* status) KOR_ENTRY {
  if (const auto* row = kor::errtab::findHostMessage(*code)) {
    *message = row->message;
    return found(status);
  }
  *message = 0;
  return notFound(status);
} KOR_ENTRY_END

KOR_API std::int32_t tcaell(const std::int32_t* code, char* line, std::int32_t* status,
                    std::size_t lineLength) KOR_ENTRY {
  if (*code == kCurvilinearCode) {
    kor::copyFixed(line, lineLength, kCurvilinearLine);
    return found(status);
  }
  kor::copyFixed(line, lineLength, "");
  return notFound(status);
} KOR_ENTRY_END

KOR_API std::int32_t tcaelw(const std::int32_t* code, std::int32_t* message, std::int32_t* status) KOR_ENTRY {
  if (*code == 0) {
    *message = kTranslatedMessage;
    return found(status);
  }
  *message = 0;
  return notFound(status);
} KOR_ENTRY_END

KOR_API std::int32_t tcaety(const std::int32_t* code, std::int32_t* kind, std::int32_t* status) KOR_ENTRY {
  if (const auto* row = kor::errtab::findErrorKind(*code)) {
    *kind = row->kind;
    return found(status);
  }
  *kind = 0;
  return notFound(status);
} KOR_ENTRY_END

}  // extern "C"
