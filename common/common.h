// Common services: the status convention, the error-recording and
// do-nothing entries, the error tables and the host message translator.
//
// Every procedural routine takes its arguments by reference; each text
// argument's length follows all other arguments, by value, in the order of
// the text arguments. A routine used as a function answers 0 when done and 1
// when it failed.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

// ---- Error-recording entries ---------------------------------------------
// They keep nothing: each answers 1 when the status its first argument points
// to is negative, else 0, and reads no other argument.
std::int32_t ierset(const std::int32_t* status, ...);
std::int32_t ierecv(const std::int32_t* status, ...);
std::int32_t iercod(const std::int32_t* status, ...);
std::int32_t ierabd(const std::int32_t* status, ...);
std::int32_t iersex(const std::int32_t* status, ...);
std::int32_t ierbcl(const std::int32_t* status, ...);
std::int32_t ierdbl(const std::int32_t* status, ...);
std::int32_t ieradc(const std::int32_t* status, ...);
std::int32_t ierdft(const std::int32_t* status, ...);
std::int32_t ierdmp(const std::int32_t* status, ...);
std::int32_t ierdel(const std::int32_t* status, ...);
std::int32_t ierliv(const std::int32_t* status, ...);
std::int32_t ieradv(const std::int32_t* status, ...);
std::int32_t ierrem(const std::int32_t* status, ...);
std::int32_t ierdeb(const std::int32_t* status, ...);

// ---- Do-nothing entries ----------------------------------------------------
// They accept any arguments, change nothing and answer a fixed value.
std::int32_t crkts1(...);   // 11
std::int32_t crkinv(...);   // 10
std::int32_t dtasco(...);   // 9
std::int32_t trcdbsb(...);  // 8
std::int32_t trcnum(...);   // 7
std::int32_t syd49t(...);   // 6
std::int32_t pttsav(...);   // 5
std::int32_t prjinf(...);   // 4
std::int32_t trcprj(...);   // 3
std::int32_t kjsbdb(...);   // 2
std::int32_t vis2db(...);   // 1
std::int32_t plrpar(...);   // 0

// Always true (all bits set).
std::int32_t trcact();

}  // extern "C"

// Each behaviour below has its own section; keep additions inside it.

// ==== Error message tables and host message translation ====================

// ==== Context store and load-time initialisation ===========================

// ==== Font and symbol services =============================================

// ==== Code-page registry ===================================================

// ==== 2D geometry and view tools ===========================================

// ==== Integer and typed-value packing ======================================

// ==== Model element services and diagnostic dumps ==========================
extern "C" {
// Element class (1 to 4) of an annotation element and whether it is a text or
// GDT class (flag 255 for classes 1 and 2 of model types 37 and 98).
std::int32_t tcztyp(const std::int32_t* element, std::int32_t* elementClass, std::uint8_t* flag,
                    std::int32_t* status);
// Mode 2 stores a plane (version and plane numbers, nine reals) as user data
// of the element; any other mode reads the nine reals back (found 1).
std::int32_t gytud2(const std::int32_t* model, const std::int32_t* element,
                    const std::int32_t* mode, std::int32_t* found, const std::int32_t* numbers,
                    double* values, std::int32_t* status);
// Lists the element's items 281 and 282 as data statements.
void dumpdat(const std::int32_t* element);
}

