// Annotation context and drafting standards: opens one annotation at a time
// into the program-wide working areas and keeps the standards table, the
// description dictionary, symbols, separators and unit rescaling.
#pragma once

#include <cstddef>
#include <cstdint>

// Each behaviour below has its own section; keep additions inside it.

// ==== Block-offset map and opening an annotation ===========================

// ==== Annotation parameter set =============================================

// ==== Standards table, standard numbering and unit rescaling ===============

// ==== Description dictionary ===============================================

// ==== Symbols, separators and character lookups ============================

// ==== Parameter value constraints ==========================================

// ==== Leader and element parameters by name ================================
