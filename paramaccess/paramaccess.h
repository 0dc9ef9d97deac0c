// Named parameter access: every field of an annotation and every
// current-state and standard parameter by its six-character name.
#pragma once

#include <cstddef>
#include <cstdint>

// Each behaviour below has its own section; keep additions inside it.

// ==== Field dictionary and field path ======================================

// ==== Reading block fields by name =========================================

// ==== Writing block fields by name =========================================

// ==== Current-state and standard parameters by name ========================

// ==== Element override parameters ==========================================

// ==== Line group and symbol attributes =====================================

// ==== Text-line element record =============================================

// ==== Font kind and double-byte texts ======================================
extern "C" {

// Whether the font of graphic description NUMGRA is double-byte (KANJI true,
// all bits set). Loads the standards first when they are not loaded.
std::int32_t tcbpkj(const std::int32_t* numgra, std::uint8_t* kanji, std::int32_t* status);
// Whether the font-record lookup gives the font of NUMGRA a kind whose bit 0
// is clear.
std::int32_t tcbpnf(const std::int32_t* numgra, std::uint8_t* answer, std::int32_t* status);
// A text moving from graphic description GRA_OLD to GRA_NEW: when the two
// fonts differ in kind the text becomes a single asterisk in the new kind
// (CODE 2), else it is left as it is (CODE 1). The text's length follows.
std::int32_t tcbtgj(const std::int32_t* graOld, const std::int32_t* graNew, char* text,
                    std::int32_t* len, std::int32_t* code, std::int32_t* status,
                    std::size_t textLength);

}  // extern "C"

// ==== Standard parameters by standard number ===============================

// ==== Current-state element ================================================

// ==== Element block creation and header ====================================

// ==== Initial block images and description comparison =====================

// ==== Carrying element values into the current standard ===================

// ==== Making a standard current ============================================

// ==== Text-line element reference writes ===================================
