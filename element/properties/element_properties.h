// Element interface, properties: single settings of the current set and of
// one element, read or set by a fixed name.
//
// Every routine takes its arguments by reference; each text argument's
// length follows all other arguments, by value. Results are 0 (done) or 1
// (failed); the status word is set to 0 on entry, a failure is reported
// through the error-recording entries (element-interface family 2). None
// checks the class of the element it is given.
#pragma once

#include <cstddef>
#include <cstdint>

// Each behaviour below has its own section; keep additions inside it.

// ==== Current standard and GDT symbols =====================================
extern "C" {

// NAME := UNMSTD, the name of the current drafting standard (16
// characters, no more than NAMELENGTH). Error 11 when it cannot be read.
std::int32_t tcgrst(char* name, std::int32_t* status, std::size_t nameLength) noexcept;
// Whether symbol NUMSYM may be built for standard NAME (16 characters):
// PERMISSION := 2 for NUMSYM 1..50. Refused, PERMISSION untouched: a name
// that is no loaded standard (131 "LE STANDARD N EXISTE PAS", CNOSTD), a
// failed search (131), a number outside 1..50 (1, NUMSYM).
std::int32_t tcgusy(const char* name, const std::int32_t* symbol, std::int32_t* permission,
                    std::int32_t* status, std::size_t nameLength) noexcept;

}  // extern "C"

// ==== Positioning parameters of the current set ============================
extern "C" {

// VALUE into SASRDI (tcgttp) or SASOCI (tcgttd) of the current set held in
// memory, unless its guard SPOSTE (tcgttp) or SORTRF (tcgttd) holds 1, when
// nothing is written. Error 91 when the guard read or the write fails.
std::int32_t tcgttp(const std::int32_t* value, std::int32_t* status) noexcept;
std::int32_t tcgttd(const std::int32_t* value, std::int32_t* status) noexcept;

}  // extern "C"

// ==== Slope dimension value ================================================
extern "C" {

// LMIRVT of ELEMENT := FLAG, which becomes 1 first when the current
// standard's base standard is "ANSI". Error 92.
std::int32_t tcgmdc(const std::int32_t* element, std::int32_t* flag, std::int32_t* status) noexcept;
// LXYREF := POINT (two reals), LANREF := ANGLE; a failure (32) leaves the
// element as it was.
std::int32_t tcgmta(const std::int32_t* element, const double* point, const double* angle,
                    std::int32_t* status) noexcept;

}  // extern "C"

// ==== Text parameters by name ==============================================
extern "C" {

// Reads (MODE 1) or writes (MODE 2) standard parameter NAME (6 characters
// and two blanks) of text ELEMENT, KIND and COUNT values in VALUE. Two names
// act on the element's own fields as well: UPACLN is its line spacing
// LININT (a write moves the LVADEY of every line of kind 18 by old - new);
// SJUSTE, once written, becomes the first and third positioning codes of
// every line of kind 18. Refused with error 1, nothing read or written: a
// mode other than 1 and 2 ("LE SENS D'ECRITURE N'EST PAS BON"); UPACLN with
// KIND other than 8 or COUNT below 1; an SJUSTE write with KIND other than
// 1, 2 or 4, COUNT below 1 or a value outside 1..3. A failed write leaves
// the element as it was; any callee's failure is error 130.
std::int32_t tcgmty(const std::int32_t* element, const std::int32_t* mode, const char* name,
                    const std::int32_t* kind, const std::int32_t* count, void* value,
                    std::int32_t* status, std::size_t nameLength) noexcept;

}  // extern "C"
