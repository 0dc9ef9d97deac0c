// Translation of a failure into the host message record: the message number
// the host shows and the lines it prints with it.
#include <string_view>

#include "common/entry.h"
#include "common/bytes.h"
#include "common/common.h"
#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "common/host_message_lines.h"
#include "host/syrcom.h"

namespace {

constexpr std::int32_t kTranslatedMessage = 5792;
constexpr std::int32_t kLevelError = 2;
constexpr std::int32_t kLineCount = kor::kSoftwareFailureLineCount;
constexpr std::size_t kLineLength = kor::kHostMessageLineLength;

// Positions in the host message record.
constexpr std::ptrdiff_t kAtLineCount = 168;
// Five 4-byte lengths fill 172 to 191, so the texts start right behind them at 192.
constexpr std::ptrdiff_t kAtLineLengths = 172;
constexpr std::ptrdiff_t kAtLines = 192;

constexpr std::string_view kUnrecognised =
    "THIS ERROR HAS NOT BEEN RECOGNIZED.          TYP_ERR DE TCCIERAD";

}  // namespace

extern "C" {

// Any non-zero status gives the same message number; its value matters only to ierabd. The answer
// is 0 either way, so callers tell a failure by *message or *level.
KOR_API std::int32_t gyuerr(const std::int32_t* status, std::int32_t* message, std::int32_t* level) KOR_ENTRY {
  *message = 0;
  if (*status == 0) {
    *level = 0;
    return 0;
  }
  *message = kTranslatedMessage;
  std::uint8_t* record = syrcom::gmacer;
  kor::put<std::int32_t>(record, kAtLineCount, kLineCount);
  for (std::int32_t i = 0; i < kLineCount; ++i) {
    kor::put<std::int32_t>(record, kAtLineLengths + 4 * i, static_cast<std::int32_t>(kLineLength));
    // Rows lie 80 bytes apart with no terminator: for i = 4 the length goes to 188 and the text to
    // 192 + 320 = 512. The empty fifth line still overwrites whatever an earlier message left
    // there.
    kor::copyFixed(reinterpret_cast<char*>(record + kAtLines) + kLineLength * i, kLineLength,
                   kor::kSoftwareFailureLines[i]);
  }
  // On a failure the level is read before it is written, so the caller must initialise it: 0 asks
  // for the default 2, and another value is kept.
  if (*level == 0) *level = kLevelError;
  ierabd(status, kor::errorContext());
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcaera(const std::int32_t* status, std::int32_t* message, std::int32_t* level,
                    std::int32_t* /*q1*/, std::int32_t* /*q2*/, std::int32_t* /*q3*/,
                    std::int32_t* /*q4*/, std::int32_t* lineCount, std::int32_t* lineLengths,
                    char* lines, std::size_t lineLength) KOR_ENTRY {
  *message = kTranslatedMessage;
  *lineCount = kLineCount;
  // The caller provides five lengths and 5 * lineLength characters. Only the first row has text;
  // the others are blanked. Unlike gyuerr, no test for status 0 comes first.
  for (std::int32_t i = 0; i < kLineCount; ++i) {
    lineLengths[i] = static_cast<std::int32_t>(kLineLength);
    kor::copyFixed(lines + lineLength * i, lineLength, i == 0 ? kUnrecognised : "");
  }
  *level = kLevelError;
  ierbcl(status, kor::errorContext());
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcbera(const std::int32_t* /*status*/, std::int32_t* /*message*/,
                    std::int32_t* level, std::int32_t* q1, std::int32_t* /*q2*/,
                    std::int32_t* q3, std::int32_t* /*q4*/, std::int32_t* lineCount,
                    std::int32_t* /*lineLengths*/, char* /*lines*/, std::size_t /*lineLength*/) KOR_ENTRY {
  *lineCount = 0;
  *q1 = 0;
  *q3 = 0;
  *level = 0;
  // The message number, q2, q4 and both line buffers keep what the caller had in them; with a
  // count of 0 there is no line to read.
  return 0;
} KOR_ENTRY_END

}  // extern "C"
