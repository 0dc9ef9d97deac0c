// Host switches (batch mode, coding change, facility) and the double-byte
// text check.
#include <cstdint>

#include "host/fixture.h"
#include "host/standin.h"
#include "host/standin_state.h"
#include "host/syrend.h"

namespace {

struct Switches {
  bool batch = false;
  std::int32_t codingChange = 1;
  bool facility = false;
  bool projectServices = false;
  bool openProject = false;
  std::int32_t projectOpenedForUpdate = 0;  // prjint calls with (1, 1)
  std::int32_t errorDisplay = 1;
};

Switches& switches() {
  static Switches s;
  return s;
}

bool leadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
bool trailByte(unsigned char c) { return c >= 0x40 && c <= 0xFC && c != 0x7F; }

}  // namespace

extern "C" {

std::int32_t lbatch(std::int32_t* word) {
  host::countCall<"lbatch">();
  *word = 0;
  return switches().batch ? -1 : 0;
}

std::int32_t kjscur(std::int32_t* answer) {
  host::countCall<"kjscur">();
  *answer = switches().codingChange;
  return *answer;
}

std::int32_t kjtest(const char* text, const std::int32_t* length, std::int32_t* result,
                    const std::int32_t*, std::size_t textLength) {
  host::countCall<"kjtest">();
  std::int64_t n = *length;
  if (n < 0 || static_cast<std::size_t>(n) > textLength) n = static_cast<std::int64_t>(textLength);
  if (n % 2 != 0) {
    *result = 0;
    return 0;
  }
  const auto* t = reinterpret_cast<const unsigned char*>(text);
  for (std::int64_t i = 0; i + 1 < n; i += 2) {
    if (!leadByte(t[i]) || !trailByte(t[i + 1])) {
      *result = 0;
      return 0;
    }
  }
  return 0;
}

std::int32_t mntpl(const char*, std::size_t) {
  host::countCall<"mntpl">();
  return switches().facility ? -1 : 0;
}

std::int32_t gueuse(const char* /*name*/, const std::int32_t* /*word*/, std::size_t /*nameLength*/) {
  host::countCall("gueuse");
  return 0;
}

std::int32_t guedis(const std::int32_t* /*status*/) {
  host::countCall("guedis");
  return 0;
}

std::int32_t gueror(const std::int32_t* /*status*/) {
  host::countCall("gueror");
  return 0;
}

std::int32_t stproj() {
  host::countCall("stproj");
  switches().projectServices = true;
  return switches().openProject ? -1 : 0;
}

std::int32_t prjint(const std::int32_t* access, const std::int32_t* mode) {
  host::countCall<"prjint">();
  if (*access == 1 && *mode == 1) ++switches().projectOpenedForUpdate;
  return 0;
}

std::int32_t gueact(const std::int32_t* newSwitch, std::int32_t* oldSwitch) {
  host::countCall("gueact");
  *oldSwitch = switches().errorDisplay;
  switches().errorDisplay = *newSwitch;
  return 0;
}

std::int32_t ajoprj(std::int32_t* status) {
  host::countCall<"ajoprj">();
  *status = 0;
  return 0;
}

}  // extern "C"

namespace host {
namespace state {
void resetSwitches() { switches() = Switches{}; }
}  // namespace state
namespace fixture {
void setBatch(bool on) { switches().batch = on; }
void setCodingChange(std::int32_t answer) { switches().codingChange = answer; }
void setFacility(bool on) { switches().facility = on; }
bool projectServicesStarted() { return switches().projectServices; }
void setOpenProject(bool open) { switches().openProject = open; }
std::int32_t projectOpenedForUpdate() { return switches().projectOpenedForUpdate; }
std::int32_t errorDisplay() { return switches().errorDisplay; }
}  // namespace fixture
}  // namespace host
