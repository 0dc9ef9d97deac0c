// Internal helpers shared by the label-structure routines.
#pragma once

#include <cstdint>

#include "paramaccess/text_line_record.h"

namespace kor::element {

// The member table at OFFSET 32-bit words from the work record's value
// buffer, counted from 1 (a work area's index relative to the value buffer;
// 1 for the value buffer itself).
std::int32_t* memberTableAt(std::int64_t offset);

// Single fields of text-line element E written through the named access.
// Each answers true when the write succeeded (result 0, status 0); a failed
// write reports nothing itself: the caller fails at its own exit.
// LTYELM(E) := KIND.
bool writeKind(const std::int32_t* element, std::int32_t e, std::int32_t kind,
               std::int32_t* status);
// LREELM(K, G) := MEMBER.
bool writeMember(const std::int32_t* element, std::int32_t k, std::int32_t g,
                 std::int32_t member, std::int32_t* status);
// LNOREX(E) := REFERENCE.
bool writeReference(const std::int32_t* element, std::int32_t e, std::int32_t reference,
                    std::int32_t* status);
// NAME(E) := VALUE, one 32-bit value of element or item E (LNBGRP, LNOCAD,
// LDSCAR, LTPTXT...).
bool writeIndexed(const std::int32_t* element, const char* name, std::int32_t e,
                  std::int32_t value, std::int32_t* status);
// The element-link record of text-line element N into OUT, and LINK written
// back to it, through the program-wide record.
bool readLink(const std::int32_t* element, std::int32_t n, ElementLink* out, std::int32_t* status);
bool writeLink(const std::int32_t* element, std::int32_t n, const ElementLink& link,
               std::int32_t* status);

}  // namespace kor::element
