// Resets of the stand-in modules' own state, run by host::fixture::reset.
#pragma once

namespace host::state {
void resetCalls();
void resetWorkAreas();
void resetPiles();
void resetSwitches();
void resetCodeSet();
void resetModel();
}  // namespace host::state
