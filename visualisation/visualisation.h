// Visualisation: the records it keeps for the whole program and the
// accessors through which other subsystems and the host reach them.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

// ---- Placement matrix accessor ---------------------------------------------
// Mode 1 reads the kept flag and matrix; mode 2 stores them and sets the
// placement switch to 1 when the flag is non-zero, else 0; other modes do
// nothing.
void tcvco3(const std::int32_t* mode, std::int32_t* flag, double* matrix) noexcept;

}  // extern "C"
