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
extern "C" {
// Checks a value (its bytes in storage order, of value type `type`) against
// constraint `code`. `violation` is 0 when accepted, 1 out of range, 2 not one
// of the accepted values; `low`/`high` receive the bounds (32-bit integers for
// integer types, only when refused; 64-bit reals for real types, always).
// An unknown code is reported as incoherent; the result is always 0.
std::int32_t tcbver(const char* name, const std::int16_t* type, const std::int32_t* code,
                    const void* value, const void* spare, std::int32_t* violation, void* low,
                    void* high, std::int32_t* status, std::size_t nameLength);
}

// ==== Leader and element parameters by name ================================
