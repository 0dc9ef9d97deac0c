// An example host program: it drives the library the way a drafting module
// of the host would and prints what a drafting person would want to see.
//
// A routine of the library fails; the host hands its status to the
// program-wide translator, which fills the host message record, and shows
// the message number and its lines.
#include <cstdio>
#include <string_view>

#include "common/bytes.h"
#include "common/common.h"
#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "host/syrcom.h"

namespace {

void showHostMessage(std::int32_t message, std::int32_t level) {
  const std::uint8_t* record = syrcom::gmacer;
  const auto count = kor::get<std::int32_t>(record, 168);
  std::printf("host message %d, level %d, %d lines\n", message, level, count);
  for (std::int32_t i = 0; i < count && i < 5; ++i) {
    const auto length = kor::get<std::int32_t>(record, 172 + 4 * i);
    const char* line = reinterpret_cast<const char*>(record + 192 + 80 * i);
    const std::string_view text =
        kor::trimmed(line, static_cast<std::size_t>(length > 0 && length <= 80 ? length : 80));
    std::printf("  %d: %.*s\n", i + 1, static_cast<int>(text.size()), text.data());
  }
}

}  // namespace

int main() {
  // A library routine fails and reports in the usual way.
  std::int32_t status = 0;
  kor::reportFailure(&status, 3, "ETAT COURANT INEXISTANT", kor::kFamilyBlockStore, 17);
  const std::string_view area = kor::trimmed(kor::messageArea(), kor::kMessageLength);
  std::printf("status %d\nmessage: %.*s\n", status, static_cast<int>(area.size()), area.data());

  // The host asks for the message to show.
  std::int32_t message = 0;
  std::int32_t level = 0;
  gyuerr(&status, &message, &level);
  showHostMessage(message, level);

  // A call that went well shows nothing.
  const std::int32_t good = 0;
  gyuerr(&good, &message, &level);
  std::printf("after success: host message %d, level %d\n", message, level);
  return 0;
}
