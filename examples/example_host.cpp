// An example host program: it drives the library the way a drafting module
// of the host would and prints what a drafting person would want to see.
#include <cstdio>
#include <string>

#include "common/common.h"
#include "common/failure_report.h"
#include "common/fixed_text.h"

int main() {
  std::int32_t status = 0;
  kor::reportFailure(&status, 3, "ETAT COURANT INEXISTANT", kor::kFamilyBlockStore, 17);
  std::printf("status %d\nmessage: %.*s\n", status, static_cast<int>(kor::kMessageLength),
              kor::messageArea());
  return 0;
}
