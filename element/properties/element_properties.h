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
}

// ==== Attachment lines: reads ==============================================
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

// ==== Attachment lines: changes ============================================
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

// ==== Attachment lines: interruptions ======================================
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

// ==== Dimension line and leader: reads =====================================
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
