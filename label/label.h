// Label composition and placement: what the label subsystem serves to the
// annotation context, built ahead of the rest of the subsystem.
#pragma once

#include <cstddef>
#include <cstdint>

// Each behaviour below has its own section; keep additions inside it.

// ==== Placement case and label anchor ======================================

extern "C" {
// Placement case (1..17) of the label of the open annotation, from its
// header state and the current standard record of its parameter set. The
// key is not used; the status is set to 0. Never fails.
void tcbglf(const std::int32_t* key, std::int32_t* placementCase, std::int32_t* status) noexcept;
}
