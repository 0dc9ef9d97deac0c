// The host messages of the element interface's error codes: message number
// and the lines shown with it. Codes without a row of their own take the
// last row (the generic failure message with its five lines of 80).
#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

#include "common/host_message_lines.h"

namespace kor::element {

struct ErrorMessageLine {
  std::string_view text;
  std::int32_t length;  // significant length handed to the host
  bool written;         // false: the line's text is left as it was
};

struct ErrorMessageRow {
  std::int32_t code;  // 0 in the last row: any other code
  std::int32_t message;
  std::int32_t lineCount;
  ErrorMessageLine lines[kSoftwareFailureLineCount];
};

inline constexpr ErrorMessageRow kElementErrorMessages[] = {
    {2, 5708, 0, {}},
    {4, 5709, 0, {}},
    {123, 5707, 0, {}},
    {125, 5710, 0, {}},
    {129, 5711, 1, {{"APPLICATION", 11, true}}},
    {133, 5711, 1, {{"MODEL", 5, true}}},
    {137, 5792, 5,
     {{"THE ANNOTATION ALREADY CONTAINS A FILE SUBTEXT", 46, true},
      {"ADDING ANOTHER FILE SUBTEXT IS NOT ALLOWED", 42, true},
      {"LOOK AT THE DOCUMENTATION", 25, true},
      {"", 0, false},
      {"", 0, false}}},
    {0, 5792, 5,
     {{kSoftwareFailureLines[0], 80, true},
      {kSoftwareFailureLines[1], 80, true},
      {kSoftwareFailureLines[2], 80, true},
      {kSoftwareFailureLines[3], 80, true},
      {kSoftwareFailureLines[4], 80, true}}},
};

// The row of an error code (the last row for a code without its own).
constexpr const ErrorMessageRow& elementErrorMessage(std::int32_t code) {
  for (const ErrorMessageRow& row : kElementErrorMessages)
    if (row.code == code && row.code != 0) return row;
  return kElementErrorMessages[std::size(kElementErrorMessages) - 1];
}

}  // namespace kor::element
