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

// ==== Current standard and GDT symbols ==============================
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

// ==== Positioning parameters of the current set =====================
extern "C" {

// VALUE into SASRDI (tcgttp) or SASOCI (tcgttd) of the current set held in
// memory, unless its guard SPOSTE (tcgttp) or SORTRF (tcgttd) holds 1, when
// nothing is written. Error 91 when the guard read or the write fails.
std::int32_t tcgttp(const std::int32_t* value, std::int32_t* status) noexcept;
std::int32_t tcgttd(const std::int32_t* value, std::int32_t* status) noexcept;

}  // extern "C"

// ==== Slope dimension value =========================================
extern "C" {

// LMIRVT of ELEMENT := FLAG, which becomes 1 first when the current
// standard's base standard is "ANSI". Error 92.
std::int32_t tcgmdc(const std::int32_t* element, std::int32_t* flag, std::int32_t* status) noexcept;
// LXYREF := POINT (two reals), LANREF := ANGLE; a failure (32) leaves the
// element as it was.
std::int32_t tcgmta(const std::int32_t* element, const double* point, const double* angle,
                    std::int32_t* status) noexcept;

}  // extern "C"

// ==== Text parameters by name =======================================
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

// ==== Dimension systems =============================================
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
}

// ==== Attachment lines: reads =======================================
// Notes (class 1) have up to 32 attachment lines, each a chain of stored
// points that may end on a point of another line; dimensions (class 2) at
// most two, one segment each. More than two lines on a dimension, or an end
// number other than 1 and 2, is refused (41) by the dimension readers.
extern "C" {

// COUNT := LNBLAT, 0 for types 9, 16 and 18 (LNBLAT not read); -1 on failure.
std::int32_t tcglda(const std::int32_t* element, std::int32_t* count, std::int32_t* status) noexcept;
// The points of note line LINE (1..N), or of every line (-1: POINTS then
// holds N blocks of 16 points), with the end line and end point of each;
// the point a line ends on is added after its stored points and counted
// (a line ending on no other line counts it and leaves the slot as given).
// Error 3 for end words or point counts the lines cannot hold.
std::int32_t tcgldz(const std::int32_t* element, const std::int32_t* line, std::int32_t* counts,
                    double* points, std::int32_t* endLines, std::int32_t* endPoints,
                    std::int32_t* status) noexcept;
// Geometry of a dimension's lines: each runs from its stored point to its
// dimension-line end when its direction is 1, else the other way round.
std::int32_t tcglgg(const std::int32_t* element, std::int32_t* segmentType, std::int32_t* count,
                    std::int32_t* endNumbers, std::int32_t* endPoints, double* startXY, double* endXY,
                    double* arcs, std::int32_t* directions, std::int32_t* status) noexcept;
// Codes and lengths: LGALAT = 3 x (second code - 1) + first code.
std::int32_t tcglgv(const std::int32_t* element, std::int32_t* count, std::int32_t* endNumbers,
                    std::int32_t* cases, std::int32_t* firstCodes, double* firstLengths,
                    std::int32_t* secondCodes, double* secondLengths, std::int32_t* segmentFlags,
                    std::int32_t* status) noexcept;
// ANSWER := 2 when LMOFUN of line 1 or 2 is above 1, else 1.
std::int32_t tcglcf(const std::int32_t* element, const std::int32_t* line, std::int32_t* answer,
                    std::int32_t* status) noexcept;

}  // extern "C"

// ==== Attachment lines: changes =====================================
// Twins of tcglgg and tcglgv with the same arguments. The caller's first
// line is the stored line whose LDRNUM is ENDNUMBERS(1) (with one stored
// line it must be, "NUMERO D ORDRE"); a line count the dimension does not
// hold is "NOMBRE DE LDR". Nothing is written until everything is read and
// checked; a failed write leaves the element as it was.
extern "C" {

std::int32_t tcgmgg(const std::int32_t* element, const std::int32_t* segmentType, const std::int32_t* count,
                    const std::int32_t* endNumbers, const std::int32_t* endPoints, const double* startXY,
                    const double* endXY, const double* arcs, const std::int32_t* directions,
                    std::int32_t* status) noexcept;
// A zero case, code or flag leaves that item as stored; first code 3 takes
// the length SLOLDR. A first code outside 0..3 or a negative second code is
// refused (1).
std::int32_t tcgmgv(const std::int32_t* element, const std::int32_t* count, const std::int32_t* endNumber,
                    const std::int32_t* cases, const std::int32_t* firstCodes, const double* firstLengths,
                    const std::int32_t* secondCodes, const double* secondLengths,
                    const std::int32_t* segmentFlags, std::int32_t* status) noexcept;

}  // extern "C"

// ==== Attachment lines: interruptions ===============================
// The gaps of the line whose LDRNUM is ENDNUMBER (else error 1 "LE NUMERO
// D'ORDRE DEMANDE N'EXISTE PAS"), each four reals x1 y1 x2 y2. Every write
// sets LSGINT of every gap to 1; a failed write leaves the element as it was.
extern "C" {

// Appends COUNT (at least 1, "PROBLEME NBSEGM") gaps.
std::int32_t tcgmbl(const std::int32_t* element, const std::int32_t* endNumber, const std::int32_t* count,
                    const double* segments, std::int32_t* status) noexcept;
// Removes every gap of the line, the others keeping their order.
std::int32_t tcgdbl(const std::int32_t* element, const std::int32_t* endNumber, std::int32_t* status) noexcept;
// Counts the line's gaps.
std::int32_t tcglbl(const std::int32_t* element, const std::int32_t* endNumber, std::int32_t* count,
                    std::int32_t* status) noexcept;
// Counts them and hands back their points in list order.
std::int32_t tcgsbl(const std::int32_t* element, const std::int32_t* endNumber, std::int32_t* count,
                    double* segments, std::int32_t* status) noexcept;

}  // extern "C"

// ==== Dimension line and leader: reads ==============================
extern "C" {

// LAYOUT: 1 one part with LIBPOS 1, 2 one part otherwise, 3 two parts,
// 4 leader in one part, 5 leader in two parts. Every failure is 131.
std::int32_t tcgllc(const std::int32_t* element, std::int32_t* layout, std::int32_t* status) noexcept;
// LTPLDC, LXYLC1, LXYLC2 and, for types 2 and 4, the centre LXYLCC; all
// four 0 on entry.
std::int32_t tcglct(const std::int32_t* element, std::int32_t* type, double* first, double* second,
                    double* centre, std::int32_t* status) noexcept;
// SMECHA as it applies to the element (0 on entry).
std::int32_t tcglch(const std::int32_t* element, std::int32_t* smecha, std::int32_t* status) noexcept;
// SECRIT of a text (class 1), SECRIC of any other class but system heads.
std::int32_t tcglse(const std::int32_t* element, std::int32_t* value, std::int32_t* status) noexcept;
// FLAGS (10 per value; a chamfer with SMECHA other than 1 has two values):
// 2 where value v carries a text of type t (entry 10 (v - 1) + t), else 1.
std::int32_t tcgla1(const std::int32_t* element, std::int32_t* flags, std::int32_t* status) noexcept;
// The positioning record of the annotation work record: MODE, codes 3 and 4
// := A and B, codes 1 and 2 := C and D, X and Y. A code outside 1..3 is
// refused (2) and the record kept.
std::int32_t tcglrh(const std::int32_t* mode, const std::int32_t* a, const std::int32_t* b,
                    const std::int32_t* c, const std::int32_t* d, const double* x, const double* y,
                    std::int32_t* status) noexcept;
// For LAYOUT 3 (dimension line in two parts), 4 or 5 (leader in one or two
// parts): draws the element and answers the far end P, the common point Q
// and the other far end R of its two parts (layout 3: P is LXYLC1 or LXYLC2
// as the hook LYMREF names; layout 4: P and Q the leader's ends, R (0, 0)),
// HOOK := LYMREF, for layout 3 PIECE_KIND := the kind of the first part's
// last piece and ARC_END true (255) when that part is an arc whose second
// end is the common point. Refused: another layout (3 "UNIQUEMENT POUR LDC
// 2 PARTIES OU LEADERS"), the drawing or its read-out failed (131),
// LYMREF or the hooked end not read (41); error 3 for a part the drawing
// does not give ("PARTIE DE LDC OU DE LEADER NON TRACEE"), a layout-3 hook
// other than 1 or 2 ("ACCROCHAGE DIFFERENT DE 1 OU 2") and parts further
// apart than 0.001 ("PAS DE POINT COMMUN"). The run is ended on every exit
// once the element is drawn.
std::int32_t tcglcl(const std::int32_t* element, const std::int32_t* layout, double* p, double* q, double* r,
                    std::int32_t* pieceKind, std::uint8_t* arcEnd, std::int32_t* hook,
                    std::int32_t* status) noexcept;

}  // extern "C"

// ==== Dimension line and leader: changes ===================================
// Each writer reads and checks everything before its first write; a failed
// write leaves the element as it was.
extern "C" {

// LXYLC1 and LXYLC2 := the points given for ends I and J (1 and 2 in either
// order, else error 1 with nothing written) and, for TYPE 2 or 4, LXYLCC :=
// CENTRE.
std::int32_t tcgmlc(const std::int32_t* element, const std::int32_t* type, const std::int32_t* endI,
                    const double* pointI, const std::int32_t* endJ, const double* pointJ, const double* centre,
                    std::int32_t* status) noexcept;
// MODE 1 reads the hook LYMREF into HOOK; any other mode writes HOOK.
std::int32_t tcgmco(const std::int32_t* element, const std::int32_t* mode, std::int32_t* hook,
                    std::int32_t* status) noexcept;
// MODE 1 reads LIBPOS into POSITION; any other mode writes it, except that
// position 2 on a radius dimension with LMORLM 1 is stored as 1 when
// LNBRSY is 2 with LEADER 1 or LNBRSY 3 with LEADER 2.
std::int32_t tcgmci(const std::int32_t* element, const std::int32_t* mode, std::int32_t* position,
                    std::int32_t* status) noexcept;
// LMOFUN of attachment line LINE (1, 2, or -1 both; else error 1) :=
// FUNCTION, then SLBRIS, SANBRI and SDECBR of the current set copied into
// the element where they are element parameters.
std::int32_t tcgmcf(const std::int32_t* element, const std::int32_t* line, const std::int32_t* function,
                    std::int32_t* status) noexcept;
// LENGTH into the first-part length of the element's LAYOUT (3: SLDCLA or
// SLDACA at the occurrence of its type, 5: SLPPLD(1)); FLIP 2 turns LIBPOS
// to the other side (and SVALO3 by pi for layout 5); layout 3 stores HOOK
// in LYMREF. Refused with error 3: a layout other than 3 or 5, one the
// element does not have or a type with no occurrence ("LE TYPE PASSE NE
// CORRESPOND PAS A LA COTE"), a hook other than 1 or 2.
std::int32_t tcgmvc(const std::int32_t* element, const std::int32_t* layout, const double* length,
                    const std::int32_t* flip, const std::int32_t* hook, std::int32_t* status) noexcept;
// VALUES(k) into occurrence OCCURRENCES(k) of standard parameter NAME k as
// the element's own value, when it differs from the element's by the
// zero-length tolerance; LFLAGM 1 or 3 raised by one when the first changed
// (or the second, for VERSION below 51800). MODE 2 first brings the
// element and the current standard together and takes the current set's
// values, handing them back in VALUES. A general parameter that differs is
// error 4 and the routine goes on; an occurrence outside 1..the count read
// (at most 12) is error 1 with nothing written.
std::int32_t tcgmvp(const std::int32_t* element, const std::int32_t* mode, double* values, const char* firstName,
                    const char* secondName, const std::int32_t* occurrences, const std::int32_t* version,
                    std::int32_t* status, std::size_t firstLength, std::size_t secondLength) noexcept;

}  // extern "C"

// ==== Take-over: text origins and values ===================================
//
// Jobs of the take-over that copy one text or one value of an element into
// the current set held in memory (holder word 2). A failed call leaves the
// current set as the outermost take-over call found it.
extern "C" {
// Text SUBTEXT of the text block for text type TEXTTYPE: origin (UTPTXT),
// value-format texts, program, attribute or file names, character scale
// by the copy-mode word, width factor. Exits 31, 92, 71; 130 with a message
// when no parameter record names the text or its kind is not an attribute.
std::int32_t tcgie4(const std::int32_t* element, const std::int32_t* textType,
                    const std::int32_t* subText, std::int32_t* status) noexcept;
// Only the default value-format texts ("   1", "   *") of TEXTTYPE; the
// status word and the holder word are the caller's.
std::int32_t tcgee4(const std::int32_t* element, const std::int32_t* textType,
                    std::int32_t* status) noexcept;
// Value item VALUEITEM of the value block: origin, program or attribute
// names, numeric format, format scale, default value-format texts. The
// third argument is not read. Exits 130, 123, 1, 31, 92.
std::int32_t tcgie5(const std::int32_t* element, const std::int32_t* textType,
                    const std::int32_t* lineElement, const std::int32_t* valueItem,
                    std::int32_t* status) noexcept;
// Value VALUENUMBER of a dimension: UFDUAL, UMOFAU, tolerance modes and
// values, the user value or text, numeric formats, SFAVNU, USOULI and the
// value of each representation. Exits 130, 61, 81, 92, 11.
std::int32_t tcgte2(const std::int32_t* element, const std::int32_t* valueNumber,
                    std::int32_t* status) noexcept;
// The tolerances of the first representation found (FLAG 2) from its first
// tolerance: UNMDTE, then each tolerance's value into UTOLNU or UTOLAL at
// (first index, representation index). Exits 21, 11, 92, 51.
std::int32_t tcgie2(const std::int32_t* element, const std::int32_t* valueNumber,
                    const std::int32_t* flag1, const std::int32_t* first1,
                    const std::int32_t* flag2, const std::int32_t* first2,
                    const std::int32_t* item1, const std::int32_t* item2,
                    std::int32_t* status) noexcept;
// BRANCH 2: the user text ITEM of REPRESENTATION (UKRAIN, SPGRAN, ULIBTY);
// any other: the overriding value ITEM with its numeric format. Exits 51,
// 92, 71, 130.
std::int32_t tcgie3(const std::int32_t* element, const std::int32_t* branch,
                    const std::int32_t* item, const std::int32_t* representation,
                    std::int32_t* status) noexcept;
// The value ITEM alone into UVALTY or UVOLTY of REPRESENTATION.
std::int32_t tcgee3(const std::int32_t* element, const std::int32_t* item,
                    const std::int32_t* representation, std::int32_t* status) noexcept;
// The numeric format of value ITEM in REPRESENTATION. Exits 92, 123, 130.
std::int32_t tcgie6(const std::int32_t* element, const std::int32_t* item,
                    const std::int32_t* representation, std::int32_t* status) noexcept;
}  // extern "C"

// ==== Take-over: text graphics and element settings ========================
extern "C" {
// Text TEXTTYPE (0 a text element; 1 to 10 or 13 a value text; 11, 12 an
// overridden value's text) at LINE and POSITION of value VALUENUMBER: frame,
// highlight and style words, the text type's frame, graphic by the copy
// mode, mirror rule, text tag, then tcgie4 or tcgie5, the writing sense,
// slant and spacing. A graphic beyond the descriptions answers 1 with
// status 1 and no report. Exits 81, 11, 91, 71, 92, 131, 130.
std::int32_t tcgte1(const std::int32_t* element, const std::int32_t* textType,
                    const std::int32_t* line, const std::int32_t* position,
                    const std::int32_t* valueNumber, std::int32_t* status) noexcept;
// The element-wide settings (text tag, SPTACT, spacing, line height,
// standard, coordinate name, visibility, base mode, frames and scoring of
// its parts, then tcgie7, tcgie8 and UFTASS for dimensions). Exits 81, 130,
// 131, 92, 11; 3 "PAS DE SYMBOLES POUR CE TEXTCOT".
std::int32_t tcgte3(const std::int32_t* element, std::int32_t* status) noexcept;
// UVUWTA and SPTACT only.
std::int32_t tcgey3(const std::int32_t* element, std::int32_t* status) noexcept;
// Leader, function, sphere and representation modes, and a slope's view.
// Exits 3, 1.
std::int32_t tcgie7(const std::int32_t* element, std::int32_t* status) noexcept;
// The calculation mode of the element type, the symbol position, a text's
// highlight kind. Exits 3, 92; 130, 92 for the text-line element.
std::int32_t tcgie8(const std::int32_t* element, std::int32_t* status) noexcept;
}  // extern "C"

// ==== Take-over: the request and the reference exchange ====================
extern "C" {
// One take-over request (word 1 the code; the element, value number, text
// type, line and position follow by code) run as up to four jobs in the
// order tcgte4, tcgte3, tcgte2, tcgte1. Code 31 takes the first dimension
// of the element's system. Errors 1; 130, 1; 125; 131. A failed request
// leaves the current set as it was.
std::int32_t tcgtea(const std::int32_t* request, std::int32_t* status) noexcept;
// The element's standard name, and for a dimension its calculation mode,
// base mode and the reference settings of kinds 1 and 5. Errors 1; 41, 1;
// 42, 41, 1.
std::int32_t tcgte4(const std::int32_t* element, std::int32_t* status) noexcept;
// The reference settings of KIND (1 to 7; sub-kind 1 to 3 for kind 5 of
// type 2): written into (tcgtrf) or read from (tcgror) the current set held
// in memory, written into (tcgmrf) or read from (tcgltx) the element's own
// standard parameters. Errors 1 "ARGUMENTS INCOMPATIBLES"; 91 "ECHANGE AVEC
// LE MODELE : " and the parameter's name.
std::int32_t tcgtrf(const std::int32_t* type, const std::int32_t* kind,
                    const std::int32_t* subKind, std::int32_t* line, std::int32_t* reference,
                    std::int32_t* orientation, double* angle, std::int32_t* status) noexcept;
std::int32_t tcgror(const std::int32_t* type, const std::int32_t* kind,
                    const std::int32_t* subKind, std::int32_t* line, std::int32_t* reference,
                    std::int32_t* orientation, double* angle, std::int32_t* status) noexcept;
std::int32_t tcgmrf(const std::int32_t* element, const std::int32_t* type,
                    const std::int32_t* kind, const std::int32_t* subKind, std::int32_t* line,
                    std::int32_t* reference, std::int32_t* orientation, double* angle,
                    std::int32_t* status) noexcept;
std::int32_t tcgltx(const std::int32_t* element, const std::int32_t* type,
                    const std::int32_t* kind, const std::int32_t* subKind, std::int32_t* line,
                    std::int32_t* reference, std::int32_t* orientation, double* angle,
                    std::int32_t* status) noexcept;
}  // extern "C"

// ==== Terminator symbols of elements and dimension systems ==========
// SYMBOL names a text's symbol by index, a dimension's by position code
// (LPOPOS; none: 1 "SYMBOLE NON TROUVE"), and on a system head of type 1 the
// whole system (each member's symbol at its side's LSYNO3 code), of type 3
// line P (the side-1 members P and P + 1 in line order at their codes 2 and
// 1, LEXSYM of the line := 1; a line without a next member or a symbol not
// found: 1 "SYMBOLE SYSTEME"); other system types are refused (1 "SYSTEME
// EMPILE"). Families 1, 2, 3, 4 (4 for a type-1 head, 2 for type 3) take
// the current-set sets 1, 6, 5, 3; any other family is refused (1). Every
// symbol is located before anything is written and a failed change leaves
// every element as it was; a callee's failure is 131, a refused work area
// (above 15 members) 125.
extern "C" {

// The symbol's type := TYPE (0..13) with SSYLOs/SSYANs of that type (0 and 0
// for type 0); ALLOWED := SSLOGs(TYPE) (2 for type 0), and nothing changes
// unless it is 2.
std::int32_t tcgmse(const std::int32_t* element, const std::int32_t* symbol, const std::int32_t* type,
                    std::int32_t* allowed, std::int32_t* status) noexcept;
// FLAGS := the 13 values of SSLOGs of the symbol's family.
std::int32_t tcglas(const std::int32_t* element, const std::int32_t* symbol, std::int32_t* flags,
                    std::int32_t* status) noexcept;
// Type (0..14; 14 takes type 3's length and angle), colour, thickness and
// scale of the symbol; the seventh argument is not used.
std::int32_t tcgmss(const std::int32_t* element, const std::int32_t* symbol, const std::int32_t* type,
                    const std::int32_t* colour, const double* thickness, const double* scale,
                    const void* unused, std::int32_t* status) noexcept;
// Colour, thickness and scale of the symbol (the last one of a system);
// writes nothing.
std::int32_t tcglsy2(const std::int32_t* element, const std::int32_t* symbol, std::int32_t* colour,
                     double* thickness, double* scale, std::int32_t* status) noexcept;
// As tcglas.
std::int32_t tcglas2(const std::int32_t* element, const std::int32_t* symbol, std::int32_t* flags,
                     std::int32_t* status) noexcept;

}  // extern "C"

// ==== Frame and marks of one text ===================================
// The text is a text element's (ITYPTX 0: element 3 of a feature-control GDT
// element, LTYPLM 11, else element 1) or the group of text type ITYPTX (1 to
// 10 or 13) of value INUVAL of a dimension. IEXCAD 1 no frame, 2 framed by
// the frame description named (16 characters); ITYMIV 1 no mark, 2
// underline, 3 strike-through, 4 overline; THICK and COLOR: frame, then
// highlight. Exits 91, 125, 81, 111, 131, 130, 11; argument refusals are 1.
extern "C" {

// Sets the frame and marks. A frame put on takes SENCTE, SENCCI and SSOUTE
// of the current set and every element placed relative to the text gets
// graphic flag 4 and the positioning flag 2 (1 when the frame is taken
// off). A GDT element's or balloon's text keeps its frame; a GDT text keeps
// its frame description and marks (a feature control's framed boxes take
// the thickness and colour too); a balloon takes only a circular frame (1
// "IL FAUT UN ENCADREMENT CIRCULAIRE"). A failed call leaves the element as
// it was.
std::int32_t tcgmct(const std::int32_t* element, const std::int32_t* textType, const std::int32_t* valueNumber,
                    const std::int32_t* framed, const char* name, const std::int32_t* mark, const double* thickness,
                    const std::int32_t* colour, std::int32_t* status, std::size_t nameLength) noexcept;
// Reads them (IEXCAD, the name, blank without a frame, ITYMIV, THICK and
// COLOR are outputs); writes nothing.
std::int32_t tcgect(const std::int32_t* element, const std::int32_t* textType, const std::int32_t* valueNumber,
                    std::int32_t* framed, char* name, std::int32_t* mark, double* thickness, std::int32_t* colour,
                    std::int32_t* status, std::size_t nameLength) noexcept;

}  // extern "C"

// ==== Frames and scoring of value parts =============================
// A dimension's label parts (element/properties/value_part_walk.h) take the
// current set's frames or marks; the current set is the one held in memory
// (the work record's holder word is set to 2). Exits 92, 91, 131, 125, 81,
// 11, 130; the label's own faults are 130 with their message. Everything is
// read, decoded and walked before the first write, and a failed call leaves
// the element as it was.
extern "C" {

// Takes every frame off; unless UFRACO is 1, frames the parts the frame code
// of SENCAD, SDUCAD and SCHENC names (outside 1..3, 1..4 and 1..3: 91) with
// the current set's frame (frame kind 1).
std::int32_t tcgmce(const std::int32_t* element, std::int32_t* status) noexcept;
// UFRACO (a dimension, ELEMENTTYPE below 9) or UNBWHO := 2 when a frameable
// group is framed, else 1; its frame style into the current set (frame kind
// 1, or 2 for a text).
std::int32_t tcgece(const std::int32_t* element, const std::int32_t* elementType, std::int32_t* status) noexcept;
// Takes every mark off; unless UFSOCO (USCWHO for a text) is 1, marks the
// parts SCORED names with the current set's three marks, or a text with the
// one mark USCWHO names (2, 3 or 4).
std::int32_t tcgmcs(const std::int32_t* element, std::int32_t* status) noexcept;
// UFSOCO := 2 when a part is marked (else 1) with the marks into the current
// set; for a text USCWHO := its mark code (1 none, 2 underline, 3
// strike-through, 4 overline, 5 two or three) with the highlight style.
std::int32_t tcgecs(const std::int32_t* element, const std::int32_t* elementType, std::int32_t* status) noexcept;

}  // extern "C"

// ==== GDT reads ============================================================
//
// What the boxes of a GDT element (element/create/gdt_box_model.h) hold.
// Another element type fails with error 2.
extern "C" {

// COUNT boxes of LINE (1 or 2), their KINDS (1 symbol, 2 tolerance, 3 datum
// reference) and NUMBERS within the kind (arrays of at least 5). Line 2 of
// a composite frame counts the shared symbol box; a line 2 that does not
// exist answers 0 with that count. A failure leaves COUNT at 0 or at the
// count reached and the first kind and number at 1. Exits 131, 81, 11, 130.
std::int32_t tcglbx(const std::int32_t* element, const std::int32_t* line,
                    std::int32_t* count, std::int32_t* kinds, std::int32_t* numbers,
                    std::int32_t* status) noexcept;
// COUNT sub-texts of the box of KIND and NUMBER within the kind on LINE
// (the symbol box 1). Exits 81, 11, 130.
std::int32_t tcglgn(const std::int32_t* element, const std::int32_t* line,
                    const std::int32_t* kind, const std::int32_t* number,
                    std::int32_t* count, std::int32_t* status) noexcept;
// The box (KIND, NUMBER within the kind) that holds sub-text SUBTEXT of
// LINE, and its INDEX within the box. Exits 11, 130.
std::int32_t tcglgt(const std::int32_t* element, const std::int32_t* line,
                    const std::int32_t* subText, std::int32_t* kind, std::int32_t* number,
                    std::int32_t* index, std::int32_t* status) noexcept;
// WORK 1 reads the element's link setting SECHVU into SETTING; WORK 2
// writes SETTING (1 or 2) where SECHVU may be set per element and leaves
// the element alone otherwise. The element must not be of class 3.
// Exits 1, 11.
std::int32_t tcglgk(const std::int32_t* element, const std::int32_t* work,
                    std::int32_t* setting, std::int32_t* status) noexcept;

}  // extern "C"

// ==== Values and value texts: reads ========================================
// Readers of what the creating routines built: the values of a dimension,
// the sub-texts of a text or value text, their lines, offsets, the
// reference of a text and the type words. They read only. ITPTXT is the
// text type 0..19 (0 the text of a text element), INULNG a line number,
// INUSTX a sub-text number within the line, INUVAL a value number.
extern "C" {

// NUMBER := the values of a dimension: 1, or for a chamfer (LTYPLM 6) 1
// when SMECHA is 1 and 2 when it is 2..4 (value kind word 2; any other
// SMECHA is refused, 130 "VALEUR DE SMECHA NON COMPRISE ENTRE 1 ET 4 ").
// tcglnv reads SMECHA from the current set held in memory, tcglnv2 as it
// applies to the element. Dimensions only.
std::int32_t tcglnv(const std::int32_t* element, std::int32_t* number, std::int32_t* status) noexcept;
std::int32_t tcglnv2(const std::int32_t* element, std::int32_t* number, std::int32_t* status) noexcept;
// VALUES (two reals, both 0.0 on entry): value INUVAL in representations 1
// and 2 (0.0 where absent or overridden by a text). A stored LMODUA other
// than 1 or 2 is refused (130 "ERREUR MODELE").
std::int32_t tcglvn(const std::int32_t* element, const std::int32_t* valueNumber, double* values,
                    std::int32_t* status) noexcept;
// VALUE: the calculated value of INUVAL's main representation (overridden
// by a value: its related value record; by a text: the value the text
// belongs to); MODE := LMOCAL. tcglvr2 counts the values with tcglnv2.
std::int32_t tcglvr(const std::int32_t* element, const std::int32_t* valueNumber, std::int32_t* mode,
                    double* value, std::int32_t* status) noexcept;
std::int32_t tcglvr2(const std::int32_t* element, const std::int32_t* valueNumber, std::int32_t* mode,
                     double* value, std::int32_t* status) noexcept;
// LTYPLM, and for a dimension LTYSLM, LMORLM and the TYPECODE (LDEMIC not
// 1: 2; else 1 when LMOCUL is 1, 3 otherwise); every output -1 otherwise,
// the SIXTH word always.
std::int32_t tcglty(const std::int32_t* element, std::int32_t* type, std::int32_t* subtype,
                    std::int32_t* representation, std::int32_t* typeCode, std::int32_t* sixth,
                    std::int32_t* status) noexcept;
// LXYREF and LANREF of a text or a slope dimension; any other dimension is
// refused ("TRAVAIL DEMANDE IMPOSSIBLE AVEC INFO MODELE", no error number).
std::int32_t tcgltr(const std::int32_t* element, double* point, double* angle,
                    std::int32_t* status) noexcept;
// Sub-text INUSTX of line INULNG of text type ITPTXT of value INUVAL (a
// text element: ITPTXT 0, INUVAL becomes 1; a dimension's ITPTXT 15 is its
// text record 1). tcgltl: ORIGIN (1..6) and TYPE (1..4) in the creating
// routines' codes, and CONTENT: a text's COUNT characters (exactly COUNT
// bytes written), a value's 8 bytes (COUNT 8), a symbol's number in the
// first four bytes and in COUNT; -1 each on entry. A stored origin code
// outside its table is refused (123).
std::int32_t tcgltl(const std::int32_t* element, const std::int32_t* textType, const std::int32_t* line,
                    const std::int32_t* subText, std::int32_t* valueNumber, std::int32_t* origin,
                    std::int32_t* type, std::int32_t* count, void* content, std::int32_t* status) noexcept;
// FIRST and SECOND character numbers of a text's format (LNUMC1 for LTPFMT
// 2, 3, 6; LNUMC2 for 2, 4, 6); 1 and -1 otherwise. ITPTXT up to 21.
std::int32_t tcglfo(const std::int32_t* element, const std::int32_t* textType, const std::int32_t* line,
                    const std::int32_t* subText, std::int32_t* valueNumber, std::int32_t* first,
                    std::int32_t* second, std::int32_t* status) noexcept;
// The program MEMBER and NAME (8 characters each, blanks on entry) of a
// user sub-text (LTPTXT 1, a value's LTPVAL 2); others refused (130).
std::int32_t tcglpr(const std::int32_t* element, const std::int32_t* textType, const std::int32_t* line,
                    const std::int32_t* subText, std::int32_t* valueNumber, char* member, char* name,
                    std::int32_t* status, std::size_t memberLength, std::size_t nameLength) noexcept;
// The 16-character NAME of the sub-text's graphic description; a GDT is
// refused (11).
std::int32_t tcglpt(const std::int32_t* element, const std::int32_t* textType, const std::int32_t* line,
                    const std::int32_t* subText, std::int32_t* valueNumber, char* name,
                    std::int32_t* status, std::size_t nameLength) noexcept;
// LINES of text type ITPTXT of value INUVAL (a composite feature-control
// frame: 2).
std::int32_t tcgltn(const std::int32_t* element, const std::int32_t* textType,
                    const std::int32_t* valueNumber, std::int32_t* lines, std::int32_t* status) noexcept;
// SUBTEXTS of line INULNG (a GDT counting its boxes' sub-texts; a datum
// feature and ITPTXT 13: 1).
std::int32_t tcglts(const std::int32_t* element, const std::int32_t* textType, const std::int32_t* line,
                    const std::int32_t* valueNumber, std::int32_t* subTexts, std::int32_t* status) noexcept;
// DX and DY: the summed LVADEX and LVADEY of the members 1..INUSTX of the
// sub-text's line. The first argument after the element is not read.
std::int32_t tcgltd(const std::int32_t* element, const std::int32_t* unused, const std::int32_t* textType,
                    const std::int32_t* line, const std::int32_t* subText, double* dx, double* dy,
                    std::int32_t* status) noexcept;

}  // extern "C"

// ==== Value override =======================================================
extern "C" {
// OVERRIDDEN: 0 none (or LFALCO not 2), 1 the first representation, 2 the
// second only, 3 both, each judged by its kind. VALUENUMBER outside the
// values: 1 "LE NUMERO DE VALEUR NE VAS PAS". Exits 81, 11, 130.
std::int32_t tcgvos(const std::int32_t* element, const std::int32_t* valueNumber,
                    std::int32_t* overridden, std::int32_t* status) noexcept;
// Overrides the value from the current set (tcgicf; tcgucc the second
// representation only, tcgiff), an overridden representation made computed
// first; LFALCO 2 when a representation was overridden. Exits 12, 81, 11,
// 130, 2. A failed call leaves the element as it was.
std::int32_t tcgucf(const std::int32_t* element, const std::int32_t* valueNumber,
                    std::int32_t* status) noexcept;
std::int32_t tcgucc(const std::int32_t* element, const std::int32_t* valueNumber,
                    std::int32_t* status) noexcept;
// Gives the value its computed form back (tcguff the second representation
// only, LFALCO left): the user value or text goes, the computed type comes
// back and limit values are rebuilt; LFALCO 1 unless another value of a
// chamfer stays overridden. Exits 125, 131, 12, 82, 52, 51, 71, 81, 11, 130.
std::int32_t tcgufc(const std::int32_t* element, const std::int32_t* valueNumber,
                    std::int32_t* status) noexcept;
std::int32_t tcguff(const std::int32_t* element, const std::int32_t* valueNumber,
                    std::int32_t* status) noexcept;
}  // extern "C"

// ==== Text modification ====================================================
extern "C" {
// Replaces the sub-text at LINE and POSITION of TEXTTYPE (0 a text or GDT
// element; value VALUENUMBER of a dimension) by COUNT bytes of TEXT of
// ORIGIN (1..6, 4 refused) and SUBTEXTTYPE (1..4): MODIFICATION 1 in place,
// 2 also giving its leaf the kind of the new form and moving the item
// between the text and value blocks. A GDT's symbol of one line changed to
// the other's makes a composite frame. The mode word is 2 again on every
// exit; a failed call leaves the element as it was. Exits 82, 52, 51, 131,
// 72, 71, 11, 130.
std::int32_t tcgmli(const std::int32_t* element, const std::int32_t* textType, const std::int32_t* line,
                    const std::int32_t* position, const std::int32_t* modification, const std::int32_t* origin,
                    const std::int32_t* subTextType, const std::int32_t* count, const char* text,
                    const std::int32_t* valueNumber, std::int32_t* status, std::size_t textLength) noexcept;
// The composite frame of a two-line GDT when the symbol SYMBOL given at
// LINE, POSITION 1 is the other line's: ANSWER 2 made, 1 nothing done.
std::int32_t tcgigd(const std::int32_t* element, const std::int32_t* line, const std::int32_t* position,
                    const std::int32_t* symbol, std::int32_t* answer, std::int32_t* status) noexcept;
// The file-text element LINEELEMENT (line LINE of GROUP) made a line of its
// SIDE holding a new text leaf: LINEOUT the line, SUBTEXTOUT the leaf.
std::int32_t tcgif1(const std::int32_t* element, const std::int32_t* group, const std::int32_t* line,
                    const std::int32_t* lineElement, const std::int32_t* side, std::int32_t* lineOut,
                    std::int32_t* subTextOut, std::int32_t* status) noexcept;
// The texts of a datum target (TYPEWORD 12) or GDT scaled to the current
// set's programmed graphic: line height and spacing (0.6 of the height for
// a datum target), each text's and value's scale, each first-value line's
// offset. A description of no height is refused (131).
std::int32_t tcgied(const std::int32_t* element, const std::int32_t* typeWord, std::int32_t* status) noexcept;
}  // extern "C"
