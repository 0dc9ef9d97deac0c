// Shared steps of the routines that keep an annotation's graphic attributes
// as own values beside its drafting standard: one occurrence of a block
// field read or written by its description path, and the value of an
// S-parameter as it applies to an element.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kor::attr {

// Where a path access stopped: at the field dictionary lookup, or at the
// path read or write with its two status words.
struct PathOutcome {
  bool lookupFailed = false;
  std::int32_t status = 0;
  std::int32_t status2 = 0;
};

// Looks NAME up in the field dictionary (filling the field path record),
// gives every caller-supplied level of its path (index 0 in the dictionary)
// the index OCCURRENCE, and reads one occurrence of the field in its stored
// type into BUF of SIZE bytes. `status` receives what the lookup left.
std::int32_t readField(std::int32_t element, std::string_view name, std::int32_t occurrence,
                       void* buf, std::int32_t size, PathOutcome& outcome, std::int32_t* status);
// The same for a write of one occurrence from BUF, given in the stored type.
std::int32_t writeField(std::int32_t element, std::string_view name, std::int32_t occurrence,
                        const void* buf, PathOutcome& outcome, std::int32_t* status);

// Stored value type code of a field of the field dictionary (0 when unknown).
std::int32_t fieldType(std::string_view name);

// Reports a failed readField / writeField: "ERREUR TCBDIC SUR " + name
// (999) for the lookup, else the path access's own message followed by the
// name (152, "IERTB" and "IER" with the two statuses).
std::int32_t reportRead(std::int32_t* status, const PathOutcome& outcome, std::string_view name);
std::int32_t reportWrite(std::int32_t* status, const PathOutcome& outcome,
                         std::string_view name);

// Reads S-parameter NAME as it applies to ELEMENT (its own value when it
// carries it, else its standard's): element INDEX (counted from 1) of the
// parameter, read in the type the standard stores it in (a number type) and
// widened into *value. Answers 1 when the parameter cannot be read or is not
// a number, or when INDEX lies outside the parameter's elements;
// `outOfRange` tells the last case apart.
std::int32_t appliedStandard(std::int32_t element, std::string_view name, std::int32_t index,
                             double* value, bool* outOfRange, std::int32_t* status);

// The same from standard NUMBER of the standards table, whatever the element
// carries.
std::int32_t numberedStandard(std::int32_t number, std::string_view name, std::int32_t index,
                              double* value, bool* outOfRange, std::int32_t* status);

// Two reals differ for the line groups when they are 1e-6 or more apart, for
// the symbols and text-line elements when they are more than 1e-6 apart.
inline constexpr double kRealTolerance = 1e-6;

// The element's HEADBLOC item in `data` and its length in bytes; nullptr
// when the host has none or reports it outside `data`.
unsigned char* headerBlock(std::int32_t element, std::int32_t* bytes);

// The six characters of a name, blank-padded.
std::string sixChars(std::string_view name);

}  // namespace kor::attr
