// The element interface's family translator: the host message and lines of
// the last error recorded against a failed status.
#include "common/common.h"
#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "common/entry.h"
#include "element/create/element_create.h"
#include "element/create/element_error_table.h"

namespace {
std::int32_t gErrorCode = 0;  // the code the recording answered last
constexpr std::int32_t kSeverity = 2;
}  // namespace

extern "C" KOR_API void tcgera(const std::int32_t* failed, std::int32_t* message, std::int32_t* severity,
                       std::int32_t* firstCount, void* /*firstArea*/, std::int32_t* secondCount,
                       void* /*secondArea*/, std::int32_t* lineCount, std::int32_t* lineLengths,
                       char* lines, std::size_t lineLength) KOR_ENTRY {
  gErrorCode = 0;
  *message = 0;
  *firstCount = 0;
  *secondCount = 0;
  *lineCount = 0;
  *severity = kSeverity;
  std::int32_t family = kor::kFamilyElement;
  iercod(failed, kor::errorContext(), &family, &gErrorCode);

  const kor::element::ErrorMessageRow& row = kor::element::elementErrorMessage(gErrorCode);
  *message = row.message;
  *lineCount = row.lineCount;
  for (std::int32_t i = 0; i < row.lineCount; ++i) {
    const kor::element::ErrorMessageLine& line = row.lines[i];
    lineLengths[i] = line.length;
    if (line.written) kor::copyFixed(lines + lineLength * static_cast<std::size_t>(i), lineLength, line.text);
  }
} KOR_ENTRY_END_VOID
