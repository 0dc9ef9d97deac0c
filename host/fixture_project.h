// Test-facing control of the stand-in standard library and its project.
#pragma once

#include <cstdint>
#include <string>

#include "host/stannor.h"

namespace host::fixture {

// The project directory that tctrea reads; after a reset, the default
// project shipped with the sources (host/projects/default).
void installProject(const std::string& directory);
// The directory of a project shipped with the sources (host/projects/NAME).
std::string shippedProject(const std::string& name);
// The next tctrea reads the project again (into the same areas when they
// are large enough), although the areas are loaded.
void requestReload();
// Gives the loaded areas back and clears their words of `gesvir`, as in a
// fresh session; the model keeps its project element.
void unloadStandards();
// Every tctrea answers this status until it is cleared with 0.
void failProject(std::int32_t status);
// The message of the last refused load (file, line and parameter or field).
const std::string& projectMessage();
// The answer of tcbpjm.
void setProjectMode(bool on);
// The answer of tcbfpj (1 after a reset).
void setProjectStandard(std::int32_t standard);
// Whether tcbmvs last switched the visualisation mode on.
bool visualisationModeOn();
// Whether the reading context is switched on (tcbsoc).
bool readingContextOn();
// The last context taken back by tcbsol and its code (0 = none yet).
std::int32_t lastContextCode();
const StandardLibraryContext& lastContext();

}  // namespace host::fixture
