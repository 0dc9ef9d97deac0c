// The host's code-set word.
#include <cstdint>

#include "host/fixture.h"
#include "host/standin.h"
#include "host/standin_state.h"
#include "host/syrend.h"

namespace {

std::int32_t& codeSetWord() {
  static std::int32_t word = 0;
  return word;
}

}  // namespace

extern "C" std::int32_t extvs(std::int32_t* word) {
  host::countCall<"extvs">();
  *word = codeSetWord();
  return *word;
}

namespace host {
namespace state {
void resetCodeSet() { codeSetWord() = 0; }
}  // namespace state
namespace fixture {
void setCodeSetWord(std::int32_t word) { codeSetWord() = word; }
}  // namespace fixture
}  // namespace host
