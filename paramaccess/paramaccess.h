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

// ==== Standard parameters by standard number ===============================

// ==== Current-state element ================================================

// ==== Element block creation and header ====================================

// ==== Initial block images and description comparison =====================

// ==== Carrying element values into the current standard ===================

// ==== Making a standard current ============================================

// ==== Text-line element reference writes ===================================
