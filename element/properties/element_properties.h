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

// ==== Dimension systems ====================================================
//
// A dimension system is a head element (type 37 or 98, subtype 3) whose
// MODLBLOC holds, for member k in chain order (link 122), its line number
// LSYNO1(k) and side LSYNO2(k), and the member count LNCSYS. Tables are
// sized from LNCSYS and move to a host work area above their fixed array
// (tcgint 64 members, tcglss 25 words, tcglsc 128 members, tcglst 20
// members); a refused area is error 125. A member list entry below 1 (a
// chain shorter than LNCSYS) fails as the member reader's failure.
extern "C" {
// POSITION := the first k with LSYNO1(k) = LINE and LSYNO2(k) = SIDE; the
// work record's system member count := LNCSYS. Refused: a field not read
// (141), no such member (1 "LE NUMERO DE LIGNE DEMANDEE EST INCONNU POUR LE
// SYSTEME ").
std::int32_t tcgint(const std::int32_t* head, const std::int32_t* side, const std::int32_t* line,
                    std::int32_t* position, std::int32_t* status) noexcept;
// MEMBERS := the members of ELEMENT's system in chain order (as many as the
// head's LNCSYS), COUNT := LNCSYS of ELEMENT (callers give the head).
// Refused: no system (1 "COTE N'APARTEINT PAS A UN SYSTEME"), the head or
// the members not found (130), LNCSYS not read (141, 130).
std::int32_t tcglsn(const std::int32_t* element, std::int32_t* count, std::int32_t* members,
                    std::int32_t* status) noexcept;
// COUNT := the number of members on SIDE; MODE 1 also lists them in
// MEMBERS ordered by line number (LSYNO1 is read only then). Refused: a
// field or the members not read (11), a refused area (125 "PROBLEME
// ALLOCATION DYNAMIQUE" under " VAL02").
std::int32_t tcglss(const std::int32_t* head, const std::int32_t* side, const std::int32_t* mode,
                    std::int32_t* count, std::int32_t* members, std::int32_t* status) noexcept;
// MEMBER := the member on SIDE (1 or 2) at LINE of the system of ELEMENT
// (any of its dimensions). Refused: tcbgis failed (131), no system (1 "COTE
// PASSE N'APPARTIENT PAS A UN SYSTEME"), another side (1 "PROBLEME DANS
// L'ARGUMENT NUMERO DE SYTEME,ISYNO2"), tcgint or tcglsn failed (130, 131).
std::int32_t tcglsc(const std::int32_t* element, const std::int32_t* side, const std::int32_t* line,
                    std::int32_t* member, std::int32_t* status) noexcept;
// The settings of system HEAD (class 3): LTYSYS, LCRSYS, LRCSYS, LPRESY and
// LNCSYS (MEMBERTOTAL) as stored (LPRESY 0 for a type other than 3, whose
// block has no chain part to hold it), SPACING := LDILCK for type 2 only,
// PRESENCE := 0 when LPRESY is 2 (else left), STANDARDSPACING := SDISCO as
// it applies to the first member. Refused: another class or the members not
// found (130), a field not read (130, 130), SDISCO not read (21, 125);
// outputs written before stay written.
std::int32_t tcglst(const std::int32_t* head, std::int32_t* systemType, double* spacing,
                    double* standardSpacing, std::int32_t* lcrsys, std::int32_t* lrcsys,
                    std::int32_t* lpresy, std::int32_t* presence, std::int32_t* memberTotal,
                    std::int32_t* status) noexcept;
}  // extern "C"
