// Element interface, creation and structure: the program-wide records and
// entries of the element interface.
//
// Every routine takes its arguments by reference; each text argument's
// length follows all other arguments, by value, in the order of the text
// arguments. Results are 0 (done) or 1 (failed); the status word is set to 0
// on entry and a failure is reported through the error-recording entries
// (element/create/failure_chain.h), not through the status word.
#pragma once

#include <cstddef>
#include <cstdint>

// Each behaviour below has its own section; keep additions inside it.

// ==== Element class guard and one-parameter transfer =======================
extern "C" {

// Whether the element's class (tcztyp) is the one wanted: WANTED 1, 2 or 3
// that class exactly, -1, -2 or -3 any class but that one. CLASS receives
// the class found (kept in every outcome once it is found). Refused: any
// other WANTED ("TYPE SOUHAITE INVALIDE", the element not looked at), an
// element tcztyp cannot class, and a class not wanted ("INADEQUATION ENTRE
// LES TYPES" with ITYPEL the class and ITYPTC the wanted one); error 2.
std::int32_t tcgict(const std::int32_t* element, const std::int32_t* wanted,
                    std::int32_t* elementClass, std::int32_t* status) noexcept;

// Reads (MODE 1) or writes (any other MODE) one current-state or standard
// parameter NAME of KIND and COUNT values. HOLDER below 0 addresses the
// current set with selector -HOLDER (1 the current state in the model, 2
// the one held in memory); 0 or above addresses the standard parameters of
// element HOLDER. A write first reads one value into the work record's
// value buffer to learn whether the parameter may be set per element; a
// general parameter is left as it is and the call answers 0. Error 91
// ("LECTURE-ECRITURE DE " and the name) when the read or write fails.
std::int32_t tcgiwr(const std::int32_t* mode, const std::int32_t* holder, const char* name,
                    const std::int32_t* kind, const std::int32_t* count, void* value,
                    std::int32_t* status, std::size_t nameLength) noexcept;

}  // extern "C"

// ==== Error-code translation ===============================================
extern "C" {

// Translates the last error of the element-interface family recorded
// against FAILED into a host message: MESSAGE, SEVERITY (2), both counts 0
// (their areas untouched), LINECOUNT (0, 1 or 5), the significant length of
// each line set and the lines, blank-padded to LINELENGTH. The recording
// keeps nothing, so the code found is 0: message 5792 with its five lines.
// Cannot fail.
void tcgera(const std::int32_t* failed, std::int32_t* message, std::int32_t* severity,
                    std::int32_t* firstCount, void* firstArea, std::int32_t* secondCount,
                    void* secondArea, std::int32_t* lineCount, std::int32_t* lineLengths,
                    char* lines, std::size_t lineLength) noexcept;

}  // extern "C"
