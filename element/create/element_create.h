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

// ==== Label structure: member counts and table size =======================
//
// The label of an annotation is its TXCTBLOC's text-line table: elements
// numbered 1..LNLTAB, each a group (members in LREELM(1..LNBGRP)) or a leaf
// showing one value, tolerance or sub-text (element/create/label_kinds.h).
// Exits: 81 a failed read, 82 then 81 a failed write.
extern "C" {

// COUNT := LNBGRP(GROUP).
std::int32_t tcgjlg(const std::int32_t* element, const std::int32_t* group, std::int32_t* count,
                    std::int32_t* status) noexcept;
// LNBGRP(GROUP) raised by one; COUNT the new count.
std::int32_t tcgjig(const std::int32_t* element, const std::int32_t* group, std::int32_t* count,
                    std::int32_t* status) noexcept;
// LNBGRP(GROUP) := COUNT, nothing read.
std::int32_t tcgjeg(const std::int32_t* element, const std::int32_t* group,
                    const std::int32_t* count, std::int32_t* status) noexcept;
// COUNT := LNLTAB.
std::int32_t tcgjll(const std::int32_t* element, std::int32_t* count, std::int32_t* status) noexcept;
// LNLTAB raised by one; COUNT the new size, the number of the element being
// appended.
std::int32_t tcgjil(const std::int32_t* element, std::int32_t* count, std::int32_t* status) noexcept;

}  // extern "C"

// ==== Label structure: member lists ========================================
//
// An insertion takes its position P and side from the work record's
// insertion words (side 1: at position P, side 2: after the P-th member),
// the caller having raised the group's count to N with the new member.
// P outside 1..N (side 1) or 1..N-1 (side 2), any other side, a group
// outside the table or a count wider than the table's rows is refused with
// error 1 before the table is read. A host copy refusal gives 121
// (" ERREUR DU CRCCOP", I0LONG), a refused work area 125
// ("ALLOCATION IMPOSSIBLE ").
extern "C" {

// Inserts NEWMEMBER into GROUP's list through the whole member table (the
// value buffer, else a work area).
std::int32_t tcgix1(const std::int32_t* element, const std::int32_t* newMember,
                    const std::int32_t* group, std::int32_t* status) noexcept;
// The same insertion through GROUP's one list.
std::int32_t tcgix7(const std::int32_t* element, const std::int32_t* newMember,
                    const std::int32_t* group, std::int32_t* status) noexcept;
// Removes the member at POSITION (1..COUNT) of GROUP's COUNT members; the
// count drops by one (the last member: only the count).
std::int32_t tcgix4(const std::int32_t* element, const std::int32_t* group,
                    const std::int32_t* position, const std::int32_t* count,
                    std::int32_t* status) noexcept;
// After an insertion: NEWMEMBER refers to its predecessor (the group for
// the first member) and its successor, when the work record's member count
// has one, to NEWMEMBER. The neighbours' positions and elements (-1 none)
// are left in the work record.
std::int32_t tcgix2(const std::int32_t* element, const std::int32_t* newMember,
                    const std::int32_t* group, std::int32_t* status) noexcept;

// The stored LREELM lists into the member table of ROWS rows of WIDTH
// columns at OFFSET words from the value buffer (from 1), and back. The
// work record's parameter name must be LREELM (else 130 "LA ROUTINE NE
// TRAITE PAS CE PARAMETRE", nothing read). ROWS must be LNLTAB, no member
// count may exceed WIDTH and the counts (a leaf counts 1) must add up to
// the stored count, else 130. The count list takes a work area above 40
// rows (refused: 125 "L ALLOCATION DYAMIQUE NON FAITE,PROBLEME DE BASE").
std::int32_t tcgii1(const std::int32_t* element, const std::int32_t* width,
                    const std::int32_t* rows, const std::int32_t* unused,
                    const std::int64_t* offset, std::int32_t* storedCount, std::int32_t* status) noexcept;
std::int32_t tcgii2(const std::int32_t* element, const std::int32_t* width,
                    const std::int32_t* rows, const std::int32_t* unused,
                    const std::int32_t* storedCount, const std::int64_t* offset,
                    std::int32_t* status) noexcept;

}  // extern "C"

// ==== Label structure: the text element of a type-13 text ===================
extern "C" {

// Appends a sub-text leaf (kind 5) showing SUBTEXT under GROUP: framed like
// the group, below it by the standard's SDECRY(6) (read in the holder
// word's mode), codes 2, 1, 2, 3, in the text style.
std::int32_t tcgitg(const std::int32_t* element, const std::int32_t* subText,
                    const std::int32_t* group, std::int32_t* status) noexcept;
// Finds the sub-text of origin 20: FOUND 2 with its number as the work
// record's requested number and the kind-5 element under GROUP (LNOREX(1),
// or 1) that shows it as the located element; FOUND 1 when there is none.
// 130 "PROBLEME MODELE CAS TEXTE" when the first kind-5 element under the
// group shows another sub-text, or none does.
std::int32_t tcgetg(const std::int32_t* element, std::int32_t* group, std::int32_t* found,
                    std::int32_t* status) noexcept;
// The element-link record's colour, line type and thickness (as a 32-bit
// real) from the current set's standard: STYLEKIND 1 the text style, 2 the
// value style. ELEMENT is not used.
std::int32_t tcgite(const std::int32_t* element, const std::int32_t* styleKind,
                    std::int32_t* status) noexcept;

}  // extern "C"

// ==== Frames and highlight marks ===========================================
//
// Between the current set (held in memory) and the element-link record. The
// work record's element type word says what the element is (9 text, 11
// feature control, 12 datum target, 13 datum feature, 14 balloon, 15 note).
extern "C" {

// The record's frame from FRAMEKIND's UNMENC entry (entry 4 for a
// balloon's text frame, kind 2) and the frame style SENCEP, SENCTE,
// SENCCO, SENCCI; a GDT element's text frame is its standard's GDT frame
// (a datum feature's by its STYPDF). A kind outside 1..4 is refused (91,
// 131, 11) before the record is touched; a number naming no frame
// description fails with 131, 11.
std::int32_t tcgica(const std::int32_t* element, const std::int32_t* frameKind,
                    std::int32_t* status) noexcept;
// The record's frame style into the current set (per-element parameters
// only) and its frame number into FRAMEKIND's UNMENC entry: kind 2 entry 4
// for a balloon, 2 for a text or a note, none otherwise; kinds 1 and 3
// their own entry; no entry for any other kind.
std::int32_t tcgeca(const std::int32_t* element, const std::int32_t* frameKind,
                    std::int32_t* status) noexcept;
// The record's marks: MODE 1 all three from USOULI, USURLI, URATUR; any
// other mode the one the work record's take-over switch names (2
// underline, 3 strike-through, 4 overline; another fails with 130 "LES
// PANELS ONT FOUTU LA MERDE" and I0CHOI). Then the highlight style SSOUEP,
// SSOUTE, SSOUCO. ELEMENT is not used.
std::int32_t tcgisu(const std::int32_t* element, const std::int32_t* mode,
                    std::int32_t* status) noexcept;
// The record's highlight style (MODE 2) or marks (MODE 1) into the current
// set; any other mode writes nothing.
std::int32_t tcgesu(const std::int32_t* element, const std::int32_t* mode,
                    std::int32_t* status) noexcept;

}  // extern "C"

// ==== Whole-label group ====================================================
//
// The kind-39 element that stands for an element's whole label: the outer
// group of a text, a GDT frame or a dual dimension's pair of values,
// carrying the frame and the highlight mark of the whole text. Its number
// is kept in the work record's whole-label group word.
extern "C" {

// Appends the group. A text or GDT element (element class word 1): it
// refers to nothing. A dimension: its one member is the first total group
// (kind 19), which refers to it; a dimension without one is refused (123
// "ERREUR MODELE") before anything is appended. Then as tcgegg. A failed
// call leaves the element as it found it.
std::int32_t tcgigg(const std::int32_t* element, std::int32_t* status) noexcept;
// The frame and mark of whole-label group GROUP: a dimension framed as one
// (frame kind 1) when UFRACO is 2 and SDUCAD 1; a text or note (types 9,
// 15..19) framed when UNBWHO is 2, a feature control (11) never, every
// other type always (frame kind 2); every text and GDT element marked as
// USCWHO names (1 none). The record is written back only when it was
// framed or marked.
std::int32_t tcgegg(const std::int32_t* element, const std::int32_t* group,
                    std::int32_t* status) noexcept;

}  // extern "C"

// ==== Text creation ========================================================
//
// The first text of an element with the lines that show it. Its arguments
// are stored as the sub-text words of the work record
// (element/create/subtext_codes.h): text type 0..19 as its LORTXT code,
// origin 1..6 as its LTPTXT code (origin 2 with sub-text type 1: code 3),
// sub-text type 1..4 as its kind.
extern "C" {

// Creates the first sub-text of a text element (element class 1; text type
// 0, an empty label) or a text of TEXTTYPE of value VALUENUMBER of a
// dimension (class 2), its COUNT CHARACTERS as a sub-text (tcgiyy), or as
// a value (tcginn) for origins 1 and 2 with sub-text type 2; then the
// lines: tcgilt (a datum target measured first, tcgitr mode 3), tcgitg for
// text type 13, else tcgilc. Refused before anything is written: the
// arguments (error 1; origin 4 and a text already created error 2), a
// class other than 1 or 2, a sub-text on a feature control element. The
// sub-text value marker is 0 again on every exit; a failed call leaves the
// element as it found it.
std::int32_t tcgctx(const std::int32_t* element, const std::int32_t* textType,
                    const std::int32_t* origin, const std::int32_t* subTextType,
                    const std::int32_t* count, const char* characters,
                    const std::int32_t* valueNumber, std::int32_t* status,
                    std::size_t charactersLength) noexcept;
// GROUP: the group of value VALUENUMBER in which the text of TEXTTYPE is to
// be made (tcgek1). Text types 11 and 12 and elements of type above 7 are
// refused (error 1).
std::int32_t tcgiat(const std::int32_t* element, const std::int32_t* valueNumber,
                    const std::int32_t* textType, std::int32_t* group,
                    std::int32_t* status) noexcept;
// The initial table of a text element: 1 the whole-label group (framed and
// marked, tcgegg), 2 its line (tcgell), 3 the text's leaf (tcgext); a datum
// feature (type 13) the leaf alone. The leaf's kind: 45 (LTPTXT code 1) or
// 47 for a text value, 49 without characters, else 43 (code 1) or 5.
std::int32_t tcgilt(const std::int32_t* element, std::int32_t* status) noexcept;
// The lines of a dimension's text of TEXTTYPE in the work record's group
// word: a text group (tcgicc) with a line (tcgill) and the sub-text element
// (tcgixt); for text types 3, 8, 15..18 in or beside the value, a bare
// value first regrouped (tcgiaa) or wrapped (tcgibb). Other text types are
// refused (130). The line-table mode is 1 again on every exit.
std::int32_t tcgilc(const std::int32_t* element, const std::int32_t* textType,
                    std::int32_t* status) noexcept;

}  // extern "C"

// ==== Element data blocks ================================================
extern "C" {

// A new annotation element of ANNOTATIONTYPE (ITYPLM 1..15) in the current
// set: its blocks, its header from the arguments and the current set (held
// in memory), its override block from the current standard and its first
// text-layout fields. SUBTYPE (ITYSLM) is checked for types 1..8 (6 takes
// any) and kept for 1..8 and 11; REPRESENTATION (IMORLM -1, 1, 2 or 3) for
// types 2, 4, 6 and 7; SECONDARYTYPE (1 plain, 2 half, 3 cumulative) for
// types up to 7. The fifth argument is not used; VERSION gives the header
// code. Refused arguments and a current standard that is not loaded fail
// with error 1 before anything is made; on every failure ELEMENT is -1 and
// nothing is left in the model.
std::int32_t tcgccc(const std::int32_t* annotationType, const std::int32_t* subtype,
                    const std::int32_t* representation, const std::int32_t* secondaryType,
                    const std::int32_t* unused, const std::int32_t* version,
                    std::int32_t* element, std::int32_t* status) noexcept;
// The interline fields LINPRP, LININT and LINSEC of ELEMENT. MODE 1 or 2:
// UHAULI, UPACLN and (mode 1) UNBSLN of the current set, LINSEC 0 in mode 2.
// MODE 3 or more: from the character cell of sub-text SUBTEXT measured for
// CHARACTERKIND (0 a symbol sub-text, whose character scale is first taken
// to the programmed-text height); mode 3 spaces the lines by the cell times
// twice the datum-target frame factor of the element's standard.
std::int32_t tcgitr(const std::int32_t* element, const std::int32_t* mode,
                    const std::int32_t* subText, const std::int32_t* characterKind,
                    std::int32_t* status) noexcept;

}  // extern "C"

// ==== Sub-text records =====================================================
//
// The sub-text words of the annotation work record (current and requested
// sub-text number, origin and text codes, kind, character count, related
// value, mode word) describe the sub-text; element/create/subtext_codes.h
// gives the codes.
extern "C" {

// Appends the sub-text (mode word 1: rewrites the requested one) with its
// codes, its CHARACTERS (at least the character count long) in the writing
// sense of its origin, then its graphic setting (tcgivv) and, unless it has
// no characters, its value format (tcgiww). The mode word is as it was on
// every exit; the current sub-text number names the sub-text written.
std::int32_t tcgiyy(const std::int32_t* element, const char* characters, std::int32_t* status,
                    std::size_t charactersLength) noexcept;
// The current sub-text's graphic description, writing sense, special
// layout and character and width scales from the current set's lists.
std::int32_t tcgivv(const std::int32_t* element, std::int32_t* status) noexcept;
// The same for sub-text SUBTEXT from SPGPRF/SECPRF entry INDEX (1..22); the
// status word is left as the caller gave it unless a callee writes it. A
// failed call leaves the element as it found it.
std::int32_t tcgevv(const std::int32_t* element, const std::int32_t* subText,
                    const std::int32_t* index, std::int32_t* status) noexcept;
// The graphic description that the current sub-text would get; nothing is
// written.
std::int32_t tcgkvv(const std::int32_t* element, std::int32_t* graphic,
                    std::int32_t* status) noexcept;
// The current sub-text's value format (LTPFMT, LNUMC1, LNUMC2) from the
// range texts of its text code; a file sub-text takes "   1" to "   *".
std::int32_t tcgiww(const std::int32_t* element, std::int32_t* status) noexcept;
// As tcgiww, a file sub-text reading its range texts too. A failed call
// leaves the element as it found it.
std::int32_t tcgeww(const std::int32_t* element, std::int32_t* status) noexcept;

}  // extern "C"

// ==== Value text parameters ================================================
//
// A value of the value block takes its display parameters from the current
// set (held in memory) by its CASE (LTPVAL: 1 a resolved tolerance, 2 an
// attribute text, 3 a numeric-program text, 12 as 2 and 3, 4, 9 and 5 a
// dimension value, 7 a tolerance limit), the measure class of the element
// type word's dimension and its REPRESENTATION (1 or 2). The value's number
// is left in the work record's value count.
extern "C" {

// Appends the value (mode word 1: writes the requested one, LNBVAL as it
// was) with LTPVAL, LVALUE (VALUE's 8 bytes; for cases 2 and 3 the
// sub-text's characters, at most 8, blank-padded), LNMFOR, LFOGRA, LECFOR,
// LPRCFA, LVAPRE and LNUFAC (and LNVREL for case 1), its slant settings,
// and for a feature control or datum target element, unless the sub-text
// value marker is -9999, its height fitted to the line pitch. A double-byte
// font takes the graphic UNMGEC(1) and the height times the ratio of the
// two graphics' heights. Refused before anything is written (130): a text
// case whose LORTXT code has no graphic entry (1, 10, 11, 21), another case
// on an element type outside 1..8 (a chamfer's SMECHA outside 1..4 or value
// number outside 1..2), a representation other than 1 or 2. A failed call
// leaves the element as it found it.
std::int32_t tcgiva(const std::int32_t* element, const std::int32_t* valueCase,
                    const void* value, const std::int32_t* representation,
                    std::int32_t* status) noexcept;
// Only LFOGRA, LECFOR, the slant settings and the height fit.
std::int32_t tcgeva(const std::int32_t* element, const std::int32_t* valueCase,
                    const void* value, const std::int32_t* representation,
                    std::int32_t* status) noexcept;
// The value of an attribute (ORIGIN 1: case 2) or numeric-program text
// (case 3) whose characters are TEXT, in representation 1 for LORTXT codes
// below 12 and 20, else 2. Exit 130.
std::int32_t tcginn(const std::int32_t* element, const std::int32_t* origin, const char* text,
                    std::int32_t* status, std::size_t textLength) noexcept;
// DIMENSIONTYPE (1 linear, 2 angular) of the work record's value kind: 1
// by the element type word (3 angular), 2 a chamfer by its SMECHA
// (REPRESENTATION) and the value number; kind 3 leaves it. A chamfer pair
// that has no type gives 101 ("I0CHNF", "I2NVAA"); another value kind 130.
std::int32_t tcgi10(const std::int32_t* element, const std::int32_t* representation,
                    std::int32_t* dimensionType, std::int32_t* status) noexcept;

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

// ==== Character-code conversion ===========================================
extern "C" {

// Converts COUNT bytes of TEXT from one code set into another: ICODE 1 and
// 4 the session's into the font of graphic description TARGET, 2 and 5 the
// font of SOURCE into that of TARGET, 3 and 6 the font of SOURCE into the
// session's. Codes 1 and 3 copy the bytes (FLAG 1), the others hand them to
// the code-set copy (FLAG 2 when it converted); OUTCOUNT receives the count.
// The caller gives OUTTEXT room for COUNT bytes. Refused: ICODE outside
// 1..6 and a negative COUNT for a copying code (error 1, nothing written
// but FLAG 1); a description that does not resolve (111, the copy already
// made); a copy that fails or changes the count (130). Keeps nothing.
std::int32_t tcgitc(const std::int32_t* icode, const std::int32_t* count, const char* text,
                    const std::int32_t* source, const std::int32_t* target,
                    std::int32_t* outCount, char* outText, std::int32_t* flag,
                    std::int32_t* status, std::size_t textLength,
                    std::size_t outTextLength) noexcept;

}  // extern "C"

// ==== GDT box location =====================================================
//
// In the label of a GDT element: element 1 the whole-label group (members:
// the line groups), element 2 the line-1 group, element 3 the symbol box
// of line 1; further boxes are groups of kind 42. Line form 1: line 1, or
// line 2 with its own symbol box; 2: a composite frame (line 2 shares the
// symbol box of line 1); 3: line 2 without a symbol box.
extern "C" {

// The S-th sub-text of line LINE (1 or 2): its INDEX within its box, the
// box POSITION on the line, the SUBTEXT element, the LINEFORM and the BOX
// element. Error 3 when line 2 does not exist, 1 when the line holds fewer
// than S sub-texts (or S is below 1).
std::int32_t tcgig4(const std::int32_t* element, const std::int32_t* line,
                    const std::int32_t* subText, std::int32_t* index, std::int32_t* position,
                    std::int32_t* subTextElement, std::int32_t* lineForm,
                    std::int32_t* box, std::int32_t* status) noexcept;
// KIND and NUMBER within the kind of the box at POSITION of a line of
// LINEFORM; a position outside the five boxes is refused (error 1).
std::int32_t tcgig5(const void* unused1, const void* unused2, const std::int32_t* position,
                    const std::int32_t* lineForm, const void* unused3, std::int32_t* kind,
                    std::int32_t* number, std::int32_t* status) noexcept;
// The BOX element of KIND and NUMBER on line LINE.
std::int32_t tcgig6(const std::int32_t* element, const std::int32_t* line,
                    const std::int32_t* kind, const std::int32_t* number, std::int32_t* box,
                    std::int32_t* status) noexcept;
// The form of line 2 and its LINEGROUP (2 while line 2 is not opened).
std::int32_t tcgig7(const std::int32_t* element, std::int32_t* lineGroup,
                    std::int32_t* lineForm, std::int32_t* status) noexcept;

}  // extern "C"

// ==== Locating groups, lines and sub-texts =================================
//
// A text of a label is named by its value (1 or 2), text type (0..19), line
// number and sub-text number. The locators leave what they find in the
// line and group words of the work record; a search that finds nothing
// answers -1. Whole arrays are read in one access into the value buffer,
// or a work area above 128 words, given back on every exit.
extern "C" {

// The sub-text named by TEXTTYPE, LINE and SUBTEXT (the work record's
// value number word names the value): the ITEM it shows and its HOLDER
// (1 a sub-text, 2 a value). VALUENUMBER is not read.
std::int32_t tcgitx(const std::int32_t* element, const std::int32_t* valueNumber,
                    const std::int32_t* textType, const std::int32_t* line,
                    const std::int32_t* subText, std::int32_t* item, std::int32_t* holder,
                    std::int32_t* status) noexcept;
// The same search, answering the sub-text's text-line element.
std::int32_t tcgetx(const std::int32_t* element, const std::int32_t* valueNumber,
                    const std::int32_t* textType, const std::int32_t* line,
                    const std::int32_t* subText, std::int32_t* subTextElement,
                    std::int32_t* status) noexcept;
// The first element of KIND (fails when there is none); tcget1 fails when
// there is one, answering -1.
std::int32_t tcgit1(const std::int32_t* element, const std::int32_t* kind, std::int32_t* group,
                    std::int32_t* status) noexcept;
std::int32_t tcget1(const std::int32_t* element, const std::int32_t* kind, std::int32_t* group,
                    std::int32_t* status) noexcept;
// The member at position LINE (1..LNBGRP) of GROUP.
std::int32_t tcgit2(const std::int32_t* element, const std::int32_t* group,
                    const std::int32_t* line, std::int32_t* lineElement,
                    std::int32_t* status) noexcept;
// The member at POSITION of LINEELEMENT, or the line itself when it is a
// kind-40 leaf.
std::int32_t tcgit3(const std::int32_t* element, const std::int32_t* lineElement,
                    const std::int32_t* position, std::int32_t* subTextElement,
                    std::int32_t* status) noexcept;
// The ITEM a sub-text element shows and its HOLDER (1 the text block, 2 the
// value block); sets the work record's sub-text kind and (tcgit4 only) the
// requested sub-text number.
std::int32_t tcgit4(const std::int32_t* element, const std::int32_t* subTextElement,
                    std::int32_t* item, std::int32_t* holder, std::int32_t* status) noexcept;
std::int32_t tcget4(const std::int32_t* element, const std::int32_t* subTextElement,
                    std::int32_t* item, std::int32_t* holder, std::int32_t* status) noexcept;
// The group of TEXTTYPE, for every value kind.
std::int32_t tcgik1(const std::int32_t* element, const std::int32_t* textType,
                    std::int32_t* group, std::int32_t* status) noexcept;
// Checks that the group of TEXTTYPE of value VALUENUMBER does not exist yet
// and answers the GROUP in which it is to be made.
std::int32_t tcgek1(const std::int32_t* element, const std::int32_t* textType,
                    const std::int32_t* valueNumber, std::int32_t* group,
                    std::int32_t* status) noexcept;
// Value kinds 2 and 3: the SUBTOTAL group of VALUE at the position the
// value number word gives.
std::int32_t tcgik2(const std::int32_t* element, const std::int32_t* value,
                    std::int32_t* subtotal, std::int32_t* status) noexcept;
// The first MEMBER of GROUP of KIND (-1 none). MODE 2 first loads the
// tables and becomes 1; later calls with mode 1 search the same load. The
// tables may lie in a work area that outlives the call: the caller gives
// it back (kor::element::locate::giveBackKindSearchArea) on every exit.
std::int32_t tcgik3(const std::int32_t* element, const std::int32_t* kind,
                    const std::int32_t* group, std::int32_t* mode, std::int32_t* member,
                    std::int32_t* status) noexcept;
// The total group of VALUE (value kind 1) or its subtotal group (2).
std::int32_t tcgik4(const std::int32_t* element, const std::int32_t* value,
                    std::int32_t* group, std::int32_t* status) noexcept;
// The VALUEELEMENT that shows VALUE (1 or 2) at VALUENUMBER: PRESENCE 2
// found, 1 the element has no second value (result 0).
std::int32_t tcgiu2(const std::int32_t* element, const std::int32_t* valueNumber,
                    const std::int32_t* value, std::int32_t* presence,
                    std::int32_t* valueElement, std::int32_t* status) noexcept;
// The text-type presence TABLE: for each of LINECOUNT label lines ten
// words the caller filled with 1; a word becomes 2 when a group of its
// text type is present (words 1..5 text types 1..5 of the first value,
// 6..10 types 6..10 of the second).
std::int32_t tcgimv(const std::int32_t* element, const std::int32_t* valueKind,
                    const std::int32_t* lineCount, const std::int32_t* valueCount,
                    std::int32_t* table, std::int32_t* status) noexcept;

}  // extern "C"

// ==== Sub-text elements: creation and placement =============================
//
// Every new sub-text gets a text-line element: appended, linked into its
// line, framed and marked as the current set asks, styled and placed against
// its neighbours. The work record's sub-text, line and group words describe
// the sub-text and its line (element/create/annotation_work_record.h).
extern "C" {

// HEIGHT := the program-text character height of the current set in model
// units: the programmed scale (element/create/programmed_scale.h) times the
// height of UGRPRG(1)'s graphic description (its second height value in
// mode 1, else its first) over the model unit. Exits 91, 131 (the current
// set, the description, a model unit of 0).
std::int32_t tcgihd(double* height, std::int32_t* status) noexcept;

// One blank measured in the font of the item that text-line element
// TEXTLINE shows (tcgix6), or of ITEM of CLASS given directly (tcgex6: 0 a
// symbol sub-text, 1 a sub-text, 2 a value): EXTENT the width and height of
// the blank, SPACING the character spacing, in model units. The extent is
// cleared before the measurement, so a font that leaves the width to the
// caller answers 0. Exits 11 (LNMSTD), 131 (a service), 81 (a field read);
// a class outside 0..2 fails with error 1.
std::int32_t tcgix6(const std::int32_t* element, const std::int32_t* textLine, double* extent,
                    double* spacing, std::int32_t* status) noexcept;
std::int32_t tcgex6(const std::int32_t* element, const std::int32_t* item,
                    const std::int32_t* itemClass, double* extent, double* spacing,
                    std::int32_t* status) noexcept;

// Appends the text-line element of the sub-text that the work record
// describes (tcgixt), or completes text-line element TEXTLINE that the
// caller wrote (tcgext): kind, member of its line after or before the
// neighbour, reference, frame and marks as the current set asks, style
// words and placement. The underline choice USCSUB must be 1..4 whenever
// marks are to be set ("LES PANELS ONT FOUTU LA MERDE DANS TCGIXT",
// I2BID4, error 130), checked before anything is appended. A failure
// later leaves what was already written.
std::int32_t tcgixt(const std::int32_t* element, std::int32_t* status) noexcept;
std::int32_t tcgext(const std::int32_t* element, const std::int32_t* textLine,
                    std::int32_t* status) noexcept;

// LVADEY of the new element from the line spacing, the line count and the
// lines to skip (the program-text height for a note or text of LZITAG 2),
// less the offsets of the members before it; the successor's LVADEY is
// lowered by as much, so it stays where it was. A line count of -1 or a
// UVUWSL of 0 fails instead of dividing by zero.
std::int32_t tcgix3(const std::int32_t* element, std::int32_t* status) noexcept;
// LVADEX of TEXTLINE (and of its successor) from the blank widths and
// spacings of it and its neighbours; FRAMESTATE 1 it is not framed, 2 it is.
std::int32_t tcgix5(const std::int32_t* element, const std::int32_t* textLine,
                    const std::int32_t* frameState, std::int32_t* status) noexcept;

// SUM := the LVADEY (tcgidc, tcgedc) or LVADEX (tcgidx, tcgedx) of the
// members of GROUP before MEMBER (member 0: 0), or of its first COUNT
// members (at most the group's own count, then a failure when COUNT is
// higher). A member outside the table or not in the group fails with 130
// "PROBLEME DANS LA CONSTITUTION DU GROUPE"; a failed read with error 1.
std::int32_t tcgidc(const std::int32_t* element, const std::int32_t* member,
                    const std::int32_t* group, double* sum, std::int32_t* status) noexcept;
std::int32_t tcgedc(const std::int32_t* element, const std::int32_t* count,
                    const std::int32_t* group, double* sum, std::int32_t* status) noexcept;
std::int32_t tcgidx(const std::int32_t* element, const std::int32_t* member,
                    const std::int32_t* group, double* sum, std::int32_t* status) noexcept;
std::int32_t tcgedx(const std::int32_t* element, const std::int32_t* count,
                    const std::int32_t* group, double* sum, std::int32_t* status) noexcept;

}  // extern "C"

// ==== Lines of a text ======================================================
//
// A line is a text-line element of kind 18 (first value or a text; dual
// mode 1) or 37 (second value) whose members are its sub-texts' elements.
// The group that receives a new line is the work record's located group;
// after the call that word holds the line.
extern "C" {

// Appends a new line to the group: its first member (referring to the
// group), else inserted at the work record's insertion position and side
// with its neighbours' references chained (tcgix1, tcgix2); then placed as
// tcgell places it. Exits 71, 81, 91, 131, 82, 130.
std::int32_t tcgill(const std::int32_t* element, std::int32_t* status) noexcept;
// Places LINE again below the element it refers to: no frame link, no
// horizontal offset, codes j, 3, j, 3 (j 1 for GEOM, 2 for TARG, else the
// standard's SJUSTE), graphic flag 4 and the positioning flag set when the
// reference is framed, and LININT plus the line pitch (LINPRP, or the
// program-text height when LZITAG is 2) below. A failed LNOREX read fails
// (82, 130) before anything is written.
std::int32_t tcgell(const std::int32_t* element, const std::int32_t* line,
                    std::int32_t* status) noexcept;
// HEIGHT of LINE: the largest LECCAR times character height among the
// members starting at the top (twice LVADEY below 0.001; a file line of
// kind 40 is its own member), in model units; LINPRP when no member starts
// at the top. A zero model unit fails at 131.
std::int32_t tcgihl(const std::int32_t* element, const std::int32_t* line, double* height,
                    std::int32_t* status) noexcept;
// A new line (tcgill) holding one blank sub-text of origin ORIGIN: text
// type 7, one character converted into the font of its graphic description
// (UNMGEC(1) below element type 9, else UGRPRG(1) unless double-byte), the
// writing sense of that description, LECCAR making the blank one LINPRP
// high (below type 9; a blank of height 0 fails at 130) or the programmed
// scale and UVUWID, the whole-text format (the sub-text type word
// restored), and an element of kind 5 (ORIGIN below 12) or 24 showing it,
// codes 1, 3, 3, 3. Exits 71, 72, 91, 130, 11, 131.
std::int32_t tcgils(const std::int32_t* element, const std::int32_t* origin,
                    std::int32_t* status) noexcept;

}  // extern "C"

// ==== Parameter records and parameter groups ===============================
//
// An element's REPRBLOC holds logical parameter records (LNBPOL; group
// LNUPAL; types 3 and 4 name text or value LNUTXT, a value when LTYSTX is 5
// or 6) and geometric ones (LNBPOP; group LNUPAG). A group number counts
// the parameter groups of the list holder's parameter list in the host
// model: the element, or for a system-kind element without a list of its
// own the head of its dimension system, whose members share the list.
extern "C" {
// Removes the logical records that name text (BLOCK 1) or value (BLOCK 2)
// NUMBER, each with tcgiki kind 5, and lowers by one the numbers above it.
// Error 31. A failure puts the records back as they were when a removal
// last took positions out of the holder's list (those cannot be put back).
std::int32_t tcgip1(const std::int32_t* element, const std::int32_t* number, const std::int32_t* block,
                    std::int32_t* status) noexcept;
// INDEX := the first logical record naming text (BLOCK 1) or value (BLOCK
// 2) NUMBER, 0 when none does. Error 31.
std::int32_t tcgirp(const std::int32_t* element, const std::int32_t* number, const std::int32_t* block,
                    std::int32_t* index, std::int32_t* status) noexcept;
// Removes record INDEX (KIND 1 and 5 a logical record, 2 to 4 a geometric
// one; the third argument is not read) and, when no other record of any
// member of the system in either list uses its group, the group's
// positions from the holder's list, lowering every group number above it
// in every member. Everything is read and checked before the first write;
// the record writes are put back on a failure (the members' too), the
// positions go last. Exits 31 (kind outside 1..5, INDEX outside the
// records, group not read), 130 (members, group or positions not found),
// 51 (arrays not read or written, a position refused), 131 (system test,
// head, LNCSYS, record removal), 125 (work area).
std::int32_t tcgiki(const std::int32_t* element, const std::int32_t* kind, const std::int32_t* unused,
                    const std::int32_t* index, std::int32_t* status) noexcept;
// COUNT and PARAMETERS := the positions' elements of group GROUP (no more
// than the holder's list holds); group 0: COUNT 0. Result 1 with no error
// number for a group that does not exist; 130 a failed test or read, 2 a
// failed tcbgis.
std::int32_t tcginp(const std::int32_t* element, const std::int32_t* group, std::int32_t* count,
                    std::int32_t* parameters, std::int32_t* status) noexcept;
// POSITIONS := the COUNT positions of group GROUP of HOLDER's list, from
// its first position on. Error 130 unless all COUNT were found.
std::int32_t tcgidp(const std::int32_t* holder, const std::int32_t* group, const std::int32_t* count,
                    std::int32_t* positions, std::int32_t* status) noexcept;
// ANSWER 1 when the parameter at POSITION + 1 continues the group of the
// one at POSITION (type 28 or 90: different space words; type 12: chained
// to it by link 122; any other type: 1), 2 at the last position; 1 with
// result 0 outside the list. The status word is left as it was. Error 131.
std::int32_t tcgitl(const std::int32_t* element, const std::int32_t* position, std::int32_t* answer,
                    std::int32_t* status) noexcept;
}  // extern "C"

// ==== Label elements of a new value ========================================
//
// VALUENUMBER is the value's representation (1 first, 2 second of a dual
// dimension), VALUEKIND 1 a plain value, 2 a chamfer value, 3 the third
// kind. The work record's dual mode says whether the dimension is dual (2)
// and its value count names the value just written. Frame and marks follow
// the current set (UFRACO, SENCAD, SDUCAD, SCHENC, SMECHA, UFSOCO, SCORED)
// and are decided before anything is appended: a dual frame choice SDUCAD
// above 4 (130) or a value number outside 1..2 (1) appends nothing.
extern "C" {

// Appends the total group (kind 19, or 38 referring to the first value's
// total group and made the second member of the whole-label group appended
// just before). A chamfer's marks depend on the element's own LVMECA.
std::int32_t tcgitt(const std::int32_t* element, const std::int32_t* valueNumber,
                    const std::int32_t* valueKind, std::int32_t* status) noexcept;
// Appends the subtotal group (kind 9 or 28) as the last member of the
// value's total group; VALUEKIND 2 or 3 (another kind is refused with 130
// when frames are wanted).
std::int32_t tcgist(const std::int32_t* element, const std::int32_t* valueNumber,
                    const std::int32_t* valueKind, std::int32_t* status) noexcept;
// Appends the value leaf (kind 1 or 20) showing the work record's value
// count, as the only member of the element appended before it.
std::int32_t tcgiv1(const std::int32_t* element, const std::int32_t* valueNumber,
                    const std::int32_t* valueKind, std::int32_t* status) noexcept;

}  // extern "C"

// ==== Tolerances of a value ================================================
extern "C" {

// Appends one tolerance of TOLERANCETYPE (1..14, else error 1) to the value
// block: LIMIT is a 64-bit real for a numeric type, else 8 characters
// converted into the code set of VALUENUMBER's graphic (the conversion is
// made before anything is written).
std::int32_t tcgio1(const std::int32_t* element, const void* limit,
                    const std::int32_t* toleranceType, const std::int32_t* descriptionNumber,
                    const std::int32_t* valueNumber, std::int32_t* status) noexcept;
// The tolerances of PART (a simple tolerance description) for
// REPRESENTATION of VALUENUMBER under MAINDESCRIPTION: LIMITCOUNT 2 (1 for
// a one-text kind) tolerances from the current set's limits of
// DIMENSIONTYPE (1 linear, 2 angular), entry 2D for the first, 2D - 1 for
// the second. For a kind shown as limit values (LINKEDVALUE 1, else 2) the
// two limits also become values of case 7 around the value (its type 6, or
// 11 when it is overridden and the value related to it carries them). A
// user text replacing the value is warned with 134 and the call goes on.
// Refused before anything is written: a representation or dimension type
// outside 1..2 (1), a part naming no simple description (131, 130).
std::int32_t tcgio2(const std::int32_t* element, const std::int32_t* part,
                    const std::int32_t* valueNumber, const std::int32_t* representation,
                    const std::int32_t* dimensionType, std::int32_t* sideWord,
                    const std::int32_t* mainDescription, std::int32_t* limitCount,
                    std::int32_t* linkedValue, std::int32_t* status) noexcept;
// Applies tolerance description DESCRIPTION to REPRESENTATION of
// VALUENUMBER: each part (a composed description's two, else itself)
// through tcgio2, a pair of limits then linked into the value's label
// (tcgitb). Every part must name a description, and DIMENSIONTYPE and
// REPRESENTATION be 1 or 2 (error 1), before anything is made; a failed
// call leaves the element as it found it.
std::int32_t tcgio3(const std::int32_t* element, const std::int32_t* description,
                    const std::int32_t* valueNumber, const std::int32_t* representation,
                    const std::int32_t* dimensionType, std::int32_t* status) noexcept;
// Resolves the value each of the first REPRESENTATIONS (0..2) GROUPS
// shows (tcgiff from the second): STYLIB(r) 2 replaces it by the current
// set's text ULIBTY(r) (at most 8 characters), else by the value UVALTY(r)
// or UVOLTY(r), a value shown as limit values getting its limit values
// rebuilt. A value block that holds no such limits fails at once (130); a
// failed call leaves the element as it found it.
std::int32_t tcgicf(const std::int32_t* element, const std::int32_t* representations,
                    const std::int32_t* groups, std::int32_t* status) noexcept;
std::int32_t tcgiff(const std::int32_t* element, const std::int32_t* representations,
                    const std::int32_t* groups, std::int32_t* status) noexcept;

}  // extern "C"

// ==== Groups of values, tolerances and value texts ==========================
//
// A value starts as the first member of its total or subtotal group. A
// tolerance gathers the value and its tolerance leaves in a value+tolerance
// group (kind 10, 29 for the second value) that takes the value's place;
// texts of types 15 and 17 wrap the value in a group of its own (kinds 8,
// 27); the texts of types 1 to 10 get a text-type group (kinds 13 to 17, 32
// to 36) in the value's group (element/create/value_group_tables.h). The
// routines take and leave the work record's group word, insertion position
// and side, member count, predecessor and successor words; the table size
// word holds the element appended last. A step that fails after appending
// leaves what it wrote: the exported routines that call these put the
// element back.
extern "C" {

// Adds the leaf of TOLERANCE to the label of VALUE (1 or 2): the value's
// total or subtotal group (tcgik4, for the work record's value kind), its
// first member, then tcgik5. Exits 81, 130.
std::int32_t tcgitb(const std::int32_t* element, const std::int32_t* tolerance,
                    const std::int32_t* value, std::int32_t* status) noexcept;
// Places the leaf of TOLERANCE next to VALUEELEMENT, the first member of
// GROUP of kind VALUEKIND: a bare value (kinds 1, 2, 3, 8, 20, 21, 22, 27)
// is first gathered into a new value+tolerance group that takes its place
// in GROUP (the value's frame moves to a framed group) and the leaf goes
// right after the value; in a value+tolerance group (10, 29) the leaf goes
// after the first tolerance of its kind, else after a text group of type 3
// in second place, else before the second member, or after the value when
// the group holds nothing else. Any other kind fails with 130 ("PROBLEME DE
// SOFT BASE2 SUR TRAITEMENT DES TOLERANCES") before anything is written.
// Then tcgik6. Exits 131, 82, 130; 81.
std::int32_t tcgik5(const std::int32_t* element, const std::int32_t* tolerance,
                    const std::int32_t* value, const std::int32_t* group,
                    const std::int32_t* valueElement, const std::int32_t* valueKind,
                    std::int32_t* status) noexcept;
// Appends the leaf of TOLERANCE of KIND (tcgidd) and inserts it in the
// group word's group at the insertion position and side (tcgix7), the
// member count word raised by one: it refers to the predecessor element at
// position 1, else to the successor element word; after an insertion on
// side 2 the member that follows it refers to it. Exits 82, 130.
std::int32_t tcgik6(const std::int32_t* element, const std::int32_t* tolerance,
                    const std::int32_t* kind, std::int32_t* status) noexcept;
// Appends a value+tolerance group for VALUE (kind 10 for value 1, else 29)
// referring to the group word: frame flags, graphic flag 4 and the
// positioning flag set, framed (tcgica, frame kind 1) when UFRACO and
// SENCAD are 2 and, in dual mode 2, the pair table of SDUCAD and VALUE says
// so. A dual SDUCAD outside 1..4 is refused (21) before anything is
// appended. Holder word := 2. Exits 82, 131, 21, 82, 81.
std::int32_t tcgiaa(const std::int32_t* element, const std::int32_t* value,
                    std::int32_t* status) noexcept;
// Appends a leaf of KIND showing ITEM, member count 1, in the value style
// (tcgite kind 2), graphic flag 4 and the positioning flag set. Exits 130,
// 131, 82.
std::int32_t tcgidd(const std::int32_t* element, const std::int32_t* item,
                    const std::int32_t* kind, std::int32_t* status) noexcept;
// Wraps VALUEELEMENT, the first member of BASEGROUP, in a new group of
// kind 8 (TEXTTYPE 15) or 27 (17): the group takes its place and its
// record (offsets, link codes, flags, frame, marks, style), the value and
// every other member of BASEGROUP refer to it, and the value loses its
// frame and marks. Another text type fails with 130 ("LE TYPE DE TEXTE NE
// CONVIENT PAS POUR CETTE ROUTINE", ITPTXT) before anything is appended.
// Exits 130, 131, 81, 82.
std::int32_t tcgibb(const std::int32_t* element, const std::int32_t* textType,
                    const std::int32_t* baseGroup, const std::int32_t* valueElement,
                    std::int32_t* status) noexcept;
// Appends the group of TEXTTYPE 1..10 to PARENT: kinds 17 and 36 right
// after its first member (tcgix7, references by tcgix2), the others as its
// last member referring to REFERENCE. The member count word holds the
// parent's raised count. Another text type fails with 130 ("LE TYPE DE
// TEXTE NE CONVIENT PAS POUR CETTE ROUTINE", ITPTXT) before anything is
// appended. Exits 82, 130.
std::int32_t tcgicc(const std::int32_t* element, const std::int32_t* textType,
                    const std::int32_t* parent, const std::int32_t* reference,
                    std::int32_t* status) noexcept;

}  // extern "C"

// ==== Associated texts of a value ==========================================
//
// The prefix index I of an element: its type 1, 2, 3, 6; a radius 4 (8
// spherical), a diameter 5 (9 spherical, 10 of subtype 6), a slope 7 (11 of
// subtype 1); plus 11 for representation 2. Other types are refused (130).
extern "C" {

// Creates the texts of REPRESENTATION of value VALUENUMBER: the prefix
// (SPROSU(I) 2) or suffix (3) SLIPRF(I) in graphic SPGPRF(I), then, when
// UFTASS is 2, the user's texts at positions 1..5 whose UTEXTE is 2
// (ULIBEL, UCLIBE characters, UGRAPH). A blank prefix is handed on as 136
// and the user's texts follow; a UCLIBE outside 1..16 at a used position
// is refused (130) before the first text is made. A failed call leaves the
// element as it found it.
std::int32_t tcgias(const std::int32_t* element, const std::int32_t* valueNumber,
                    const std::int32_t* representation, std::int32_t* status) noexcept;
// PREFIXSETTING := SPROSU(I) and INDEX := I; nothing is created. The second
// argument is not used.
std::int32_t tcgeas(const std::int32_t* element, const void* unused,
                    const std::int32_t* representation, std::int32_t* prefixSetting,
                    std::int32_t* index, std::int32_t* status) noexcept;

}  // extern "C"

// ==== Value creation =======================================================
extern "C" {

// Creates value VALUENUMBER (1; 1 or 2 for a chamfer) of dimension ELEMENT,
// computed as VALUE and measured in MEASURINGMODE (1..3, stored as LMOCAL
// for value 1), in each representation: its value record, label elements,
// tolerances and associated texts (a chamfer's from SCHVAL). tcgcvv starts
// at the second representation. A failed call leaves the element as it
// found it; a prefix that cannot be made (136) is handed on and the value
// is made without it.
std::int32_t tcgcva(const std::int32_t* element, const std::int32_t* valueNumber,
                    const std::int32_t* measuringMode, const double* value,
                    std::int32_t* status) noexcept;
std::int32_t tcgcvv(const std::int32_t* element, const std::int32_t* valueNumber,
                    const std::int32_t* measuringMode, const double* value,
                    std::int32_t* status) noexcept;
// The label elements of REPRESENTATION of value VALUENUMBER: for value 1
// the whole-label group (representation 2) and the total group, for a
// chamfer the subtotal group, then the value leaf. Exit 130.
std::int32_t tcgivb(const std::int32_t* element, const std::int32_t* valueNumber,
                    const std::int32_t* representation, const std::int32_t* valueKind,
                    std::int32_t* status) noexcept;
// The tolerances of REPRESENTATION of NEWVALUE when UMODTO of it is 2: the
// description UNMDTE of it for the dimension type of the value. The sixth
// argument is not used. Exits 130, 91.
std::int32_t tcgito(const std::int32_t* element, const std::int32_t* valueKind,
                    const std::int32_t* valueNumber, const std::int32_t* representation,
                    const std::int32_t* newValue, const void* unused,
                    std::int32_t* status) noexcept;

}  // extern "C"

// ==== Dimension creation ===================================================
//
// The graphic representation of a new dimension is built from four records
// kept between calls and written whole by tcbblg (mode 3): the head record
// (mode word 2 for UBASMO 2, 5, 8, 130, 133, 136, else 1; point choice 3;
// the two points of the point index pair; the geometry kind; 2, 1, 2; the
// table's third point for kinds 2 and 4), the leader record (UMOLEA - 1,
// 1), per extension line a line record and one element record, and the
// symbol records. With one extension line the per-line arrays are read
// from their second entry; with two, line k from the entry that point
// index k names. Arrays of two entries: per-line words, point triples
// (three 2D points each), kind pairs (stored word, line kind); the point
// choice has three entries.
extern "C" {
// The head record. Error 91 when UBASMO cannot be read.
std::int32_t tcgico(const std::int32_t* element, const std::int32_t* geometryKind, const std::int32_t* pair,
                    const double* points, const std::int32_t* choice, std::int32_t* status) noexcept;
// The leader record from LEADERMODE (UMOLEA).
std::int32_t tcgicl(const std::int32_t* element, const std::int32_t* leaderMode, std::int32_t* status) noexcept;
// The line records: length SGAPCU for a cumulative dimension (secondary
// type 3), else SPELRB, for every line kind; overshoot SDEPLR. Error 91
// ("LECTURE LONGUEUR", "LECTURE DEPASSEMENT").
std::int32_t tcgicr(const std::int32_t* element, const std::int32_t* secondaryType,
                    const std::int32_t* lineCount, const std::int32_t* pair, const std::int32_t* words,
                    const double* triples, const std::int32_t* choice, const std::int32_t* kindPairs,
                    const std::int32_t* shape, std::int32_t* status) noexcept;
// The symbol records (at most three) and their number: one per extension
// line at its point index (kind 1; 4 for the line of a cumulative dimension
// that the first per-line word names), a radius of representation 2 a
// second of kind 3 at 3 minus the first, a leader (word 2) one of kind 5
// at 3; USYPOS (3 stored as 1) heads the first, the angles pi or 0 by it.
// Error 41 ("PROBLEME EXTERNE").
std::int32_t tcgicy(const std::int32_t* element, const std::int32_t* typeTriple,
                    const std::int32_t* representation, const std::int32_t* lineCount,
                    const std::int32_t* pair, const std::int32_t* words, const std::int32_t* leaderWord,
                    std::int32_t* symbolCount, std::int32_t* status) noexcept;
// The four records, then tcbblg with WRITERWORD (8 bytes). A line count
// outside 1..2, a point index outside 1..3 or one that names no per-line
// entry, and a point choice outside 1..3 are refused before anything is
// read. Error 1 "ERREUR EXTERNE".
std::int32_t tcgibg(const std::int32_t* element, const std::int32_t* typeTriple,
                    const std::int32_t* representation, const std::int32_t* leaderMode,
                    const std::int32_t* geometryKind, const std::int32_t* pair, const double* points,
                    const std::int32_t* shape, const void* writerWord, const std::int32_t* lineCount,
                    const std::int32_t* words, const double* triples, const std::int32_t* choice,
                    const std::int32_t* kindPairs, std::int32_t* status) noexcept;
// A whole dimension: TYPETRIPLE (ITYPLM, ITYSLM, secondary type) checked
// ("CONTROLE TYPE PRINCIPAL", "CONTROLE TYPE SECONDAIRE") and, but for a
// slope (type 7), its geometry indexes, before anything is made; tcgccc;
// but for a slope the graphic representation (tcgibg) and, for geometry
// kind 3, the curve items (tcbcrv with the three curve arguments); then
// values 1..VALUECOUNT (tcgcva). A failure after tcgccc erases the element
// (ELEMENT -1). Error 1 ("ERREUR EXTERNE").
std::int32_t tcgcot(const std::int32_t* typeTriple, const std::int32_t* representation,
                    const std::int32_t* geometryKind, const std::int32_t* pair, const double* points,
                    const std::int32_t* curveLength, const void* curveData, const void* curveHead,
                    const std::int32_t* shape, const void* writerWord, const std::int32_t* lineCount,
                    const std::int32_t* words, const double* triples, const std::int32_t* choice,
                    const std::int32_t* kindPairs, const std::int32_t* measuringMode,
                    const std::int32_t* valueCount, const double* values, const std::int32_t* version,
                    std::int32_t* element, std::int32_t* status) noexcept;
}  // extern "C"

// ==== Renumbering after the removal of an item =============================
//
// INDBLC names the block of the item (element/create/item_blocks.h): 1 the
// sub-texts, 2 the values, 3 the tolerances; any other INDBLC is refused
// at 130 ("ARGUMENT INDBLC PAS VALABLE BORNE 1 ET 3") before anything is
// removed. N is the number of the item removed.
extern "C" {

// Removes item N of the block (tcbdix), lowers the item numbers above N of
// the leaves that show the block's items (tcgibt) and, for sub-texts and
// values, renumbers the logical parameter records (tcgip1). Exit 130.
std::int32_t tcgidt(const std::int32_t* element, const std::int32_t* n,
                    const std::int32_t* indblc, std::int32_t* status) noexcept;
// tcgidt, then for a value tcgib3, tcgib2 and tcgib1. Exit 130.
std::int32_t tcgid5(const std::int32_t* element, const std::int32_t* n,
                    const std::int32_t* indblc, std::int32_t* status) noexcept;
// Removes item N and renumbers the leaves in the caller's working copy of
// the text-line table (COUNT elements: KINDS, first-member POSITIONS from
// 1 into ITEMS, element/create/label_working_copy.h), not in the model;
// then, for sub-texts and values, the parameter records and for a value
// tcgib3, tcgib2, tcgib1. Exit 130.
std::int32_t tcgid55(const std::int32_t* element, const std::int32_t* n,
                     const std::int32_t* indblc, const std::int32_t* count,
                     const std::int32_t* kinds, const std::int32_t* positions,
                     std::int32_t* items, std::int32_t* status) noexcept;
// Lowers by one every item number above N among the leaves of the block's
// kinds, in the model. Exits 125, 130, 82, 81.
std::int32_t tcgibt(const std::int32_t* element, const std::int32_t* n,
                    const std::int32_t* indblc, std::int32_t* status) noexcept;
// LEAF := the first leaf of the block's kinds that shows item N; changes
// nothing. None: error 1 "L'INDICE DEMANDE N'EXISTE PAS".
std::int32_t tcgebt(const std::int32_t* element, const std::int32_t* n,
                    const std::int32_t* indblc, std::int32_t* leaf, std::int32_t* status) noexcept;
// After value N left its block, the value references above N drop by one:
// LNMVAL of every tolerance (tcgib1; written back only when one changed;
// exits 61, 62), LNTREL of the sub-texts of LORTXT 12 or 1 (tcgib2; exits
// 81, 82), LNVREL of the values of LTPVAL 1, 6 or 10 (tcgib3; exits 51,
// 52). A work area refused: 125.
std::int32_t tcgib1(const std::int32_t* element, const std::int32_t* n, std::int32_t* status) noexcept;
std::int32_t tcgib2(const std::int32_t* element, const std::int32_t* n, std::int32_t* status) noexcept;
std::int32_t tcgib3(const std::int32_t* element, const std::int32_t* n, std::int32_t* status) noexcept;

}  // extern "C"

// ==== Removing lines and groups from the text-line table ===================
//
// The removals work on the located group, line position and member count
// words of the work record that the locators set, and on a working copy of
// the whole table checked once when it is built (a malformed table fails
// at 81, "TABLE DES LIGNES INCOHERENTE", before anything is written).
extern "C" {

// Removes member M (a line of kind 18 or 37, or a kind-40 text leaf) of the
// located group: its sub-texts and values leave their blocks highest
// first, every stored number above a removed element drops, the following
// member takes M's reference, the line's elements and then M leave the
// table. The located group word follows the removed elements numbered below
// it. CONTINUEWORD 2 when the group became empty and was removed (tcgid7).
// The second element of a GDT is refused (130 "CETTE ROUTINE NE TRAITE PAS
// LES LIGNES DE GDT"). Exits 125, 82, 130, 81, 11; 121 the list copy.
std::int32_t tcgid3(const std::int32_t* element, const std::int32_t* group,
                    const std::int32_t* m, std::int32_t* continueWord,
                    std::int32_t* status) noexcept;
// Removes the emptied group of texts G from its parent (a type-3 or type-8
// group through tcgid8) and clears its LTEXAS bit unless tcgla1 still
// finds texts of that type. Exits 82, 81, 131, 130.
std::int32_t tcgid7(const std::int32_t* element, const std::int32_t* g,
                    std::int32_t* status) noexcept;
// Shrinks (3 members or more; MODE 1 a tolerance suffix, 2 the second
// member) or dissolves the value+tolerance group above E. The walk up the
// references stops at 0, outside the table or after LNLTAB steps with
// error 81.
std::int32_t tcgid8(const std::int32_t* element, const std::int32_t* e,
                    const std::int32_t* mode, std::int32_t* status) noexcept;
// Lowers by one every stored member number above K of the group kinds but
// 11, 12, 30 and 31, and every LNOREX above K. Exits 130, 82, 81; 125.
std::int32_t tcgid6(const std::int32_t* element, const std::int32_t* k,
                    std::int32_t* status) noexcept;
// The same renumbering on a working copy of ROWS elements.
void tcgid66(const std::int32_t* element, const std::int32_t* k, const std::int32_t* rows,
             const std::int32_t* counts, const std::int32_t* firsts, std::int32_t* references,
             std::int32_t* members, std::int32_t* status) noexcept;

}  // extern "C"

// ==== Attachment lines =====================================================
//
// Lines of GRPHBLOC from a point of the drawing to a text or GDT element
// (at most 32, each of at most 16 points), ended by a terminator symbol.
extern "C" {

// Adds one attachment line of POINTCOUNT points (XY pairs; the last point
// ends the last segment and is not stored) to an element of class 1, with
// the attachment-line style of the current set, ATTACHTYPE and
// ATTACHNUMBER, and its terminator symbol by POINTING. Refused before
// anything is written: texts of types 9, 16, 18 (2), the arguments (1; 129
// above 16 points), a 33rd line (129). The second argument is not used. A
// failed call leaves the element as it found it.
std::int32_t tcgclt(const std::int32_t* element, const std::int32_t* unused,
                    const std::int32_t* pointing, const std::int32_t* pointCount,
                    const double* xy, const std::int32_t* attachType,
                    const std::int32_t* attachNumber, std::int32_t* status) noexcept;
// Writes LINES lines from FIRST on: line j has COUNTS(j) segments, row j of
// TYPES (ROW entries) their types (2 an arc whose centre is in CENTRES, ROW
// pairs per line), XY the start points (ROW + 1 pairs per line). Lines
// beyond 32 and segment counts outside 0..ROW (ROW at most 15) are refused
// (error 1) before anything is written. Exits 42, 131.
std::int32_t tcgirx(const std::int32_t* element, const std::int32_t* first,
                    const std::int32_t* lines, const std::int32_t* counts,
                    const std::int32_t* types, const double* xy, const double* centres,
                    const std::int32_t* row, std::int32_t* status) noexcept;
// The current set's style of line KIND (4 attachment lines SLDAEP, SLDACO,
// SLDATE; 3 SLDREP..; any other SLDCEP..) on LINES lines from FIRST (kinds
// 3 and 4) or line 1. Error 91 (a read), 131 (tcbmgr).
std::int32_t tcgicg(const std::int32_t* element, const std::int32_t* kind,
                    const std::int32_t* first, const std::int32_t* lines,
                    std::int32_t* status) noexcept;
// LDRNUM(LINE) := ATTACHTYPE, LDRSEL(LINE) := ATTACHNUMBER. Exit 42.
std::int32_t tcgira(const std::int32_t* element, const std::int32_t* line,
                    const std::int32_t* attachType, const std::int32_t* attachNumber,
                    const std::int32_t* unused, std::int32_t* status) noexcept;
// Appends the terminator symbol of an element of ANNOTATIONTYPE for
// POINTING (1..4): kind and position (tcgiy2), style (tcgiy1).
// Exits 124, 42, 41.
std::int32_t tcgiya(const std::int32_t* element, const std::int32_t* annotationType,
                    const std::int32_t* pointing, std::int32_t* status) noexcept;
// LFASYM(SYMBOL) := KIND (1..10), LPOPOS by POSITION for kinds up to 5,
// LYMBIN and LORSYM by the current set's USYPOS for kinds up to 4.
// Exits 42, 91.
std::int32_t tcgiy2(const std::int32_t* element, const std::int32_t* symbol,
                    const std::int32_t* position, const std::int32_t* kind,
                    std::int32_t* status) noexcept;
// The style of SYMBOL of KIND (1..10) in SIZECLASS (1..6) from the current
// set: the choice I of the kind's choice array at the work record's
// element type (types 4, 9 and above its first value, 0 looked up as 1),
// entry I of SSYLO, SSYAN, SSYEP, SSYCO, SSYTE of the class, the kind's
// scale. An I outside the values an array holds fails at 91. Exits 131, 91.
std::int32_t tcgiy1(const std::int32_t* element, const std::int32_t* symbol,
                    const std::int32_t* sizeClass, const std::int32_t* kind,
                    std::int32_t* status) noexcept;

}  // extern "C"

// ==== GDT boxes ============================================================
//
// The feature control frame of a GDT element (element/create/gdt_box_model.h)
// is built box by box: tcgcgt makes the symbol box that starts a line,
// tcgatg every further box. A failed call of either leaves the element as
// it found it.
extern "C" {

// The symbol box of LINE (1 or 2): ORIGIN 1..6 (not 4), SUBTEXTTYPE 3 or 4,
// BYTECOUNT characters of TEXT (for a symbol by number, its number). Line
// 1 also makes the whole-label group and the line-1 group; a line 2 that
// repeats the symbol of line 1 makes the composite frame instead (no
// sub-text). Refused before anything is written: another element type (2),
// the arguments (1), a symbol box that exists (3).
std::int32_t tcgcgt(const std::int32_t* element, const std::int32_t* line,
                    const std::int32_t* origin, const std::int32_t* subTextType,
                    const std::int32_t* byteCount, const char* text, std::int32_t* status,
                    std::size_t textLength) noexcept;
// Refuses (3) a symbol box of LINE that exists: line 1 any element in the
// label; line 2 a second line or the composite frame. Exits 130, 11, 131, 81.
std::int32_t tcgig1(const std::int32_t* element, const std::int32_t* line,
                    std::int32_t* status) noexcept;
// ANSWER 2 when the symbol of line 2 (KIND the sub-text kind code, COUNT
// and TEXT) repeats that of line 1, element 3's frame then made the
// standard's composite frame; else 1. Exits 131, 91, 71, 81.
std::int32_t tcgig2(const std::int32_t* element, const std::int32_t* kind,
                    const std::int32_t* count, const char* text, std::int32_t* answer,
                    std::int32_t* status, std::size_t textLength) noexcept;
// Checks box POSITION of KIND and NUMBER within the kind on LINE against
// the line and box model and marks it in LTYBOX; opens line 2 when the box
// starts it. ANSWER 1 the box joins its line group, 2 it opens the line 2
// of a composite frame, 3 a line 2 without a symbol box. The line group and
// its member count are left in the work record. Exits 82, 130, 11, 131, 81.
std::int32_t tcgig3(const std::int32_t* element, const std::int32_t* line,
                    const std::int32_t* position, const std::int32_t* kind,
                    const std::int32_t* number, std::int32_t* answer,
                    std::int32_t* status) noexcept;
// Appends the box group (kind 42) as the last member of the line group that
// tcgig3 left, framed as the feature control frame with element 3's frame
// thickness and colour. Exits 131, 130, 82.
std::int32_t tcgiqq(const std::int32_t* element, const std::int32_t* line,
                    const std::int32_t* answer, std::int32_t* status) noexcept;
// Adds box POSITION of KIND and NUMBER within the kind to LINE (tcgig3,
// tcgiqq) with its sub-text of ORIGIN, SUBTEXTTYPE 1..4 and BYTECOUNT
// characters of TEXT (tcgiax). The second argument is not used. Refused
// before anything is written: another element type (2), the arguments (1).
std::int32_t tcgatg(const std::int32_t* element, const std::int32_t* unused,
                    const std::int32_t* line, const std::int32_t* position,
                    const std::int32_t* kind, const std::int32_t* number,
                    const std::int32_t* origin, const std::int32_t* subTextType,
                    const std::int32_t* byteCount, const char* text, std::int32_t* status,
                    std::size_t textLength) noexcept;

}  // extern "C"

// ==== Sub-text addition ===================================================
// A further sub-text of an existing text or dimension element. Codes are
// those of the first text (element/create/subtext_codes.h).
extern "C" {

// Adds COUNT CHARACTERS as a sub-text of TEXTTYPE, ORIGIN and SUBTEXTTYPE
// at POSITION of line LINE of value VALUENUMBER: SIDE 3 at the position,
// 2 after it, 1 at it with the line table in mode 2; SKIP lines to skip
// move the members after the position to a new line SKIP - 1 blank lines
// below. NEXTLINE and NEXTPOSITION tell where the next sub-text goes. A
// GDT caller's SKIP becomes 0, line 1 position 1 becomes position 2 side
// 3. Refused before anything changes: origin 4 (first), a datum feature,
// the arguments, a label that could pass 256 elements (133). A failed call
// leaves the element as it found it.
std::int32_t tcgatx(const std::int32_t* element, const std::int32_t* textType, const std::int32_t* line,
                    std::int32_t* position, std::int32_t* side, std::int32_t* skip,
                    const std::int32_t* origin, const std::int32_t* subTextType, const std::int32_t* count,
                    const char* characters, const std::int32_t* valueNumber, std::int32_t* nextLine,
                    std::int32_t* nextPosition, std::int32_t* status, std::size_t charactersLength) noexcept;
// The common step: the sub-text words from TEXTCODE (LORTXT), ORIGIN and
// KIND, the sub-text (tcgiyy) or value text (tcginn) written, and its
// text-line element made in the work record's located line (tcgixt).
std::int32_t tcgiax(const std::int32_t* element, const std::int32_t* textCode, const std::int32_t* origin,
                    const std::int32_t* kind, const std::int32_t* count, const char* characters,
                    std::int32_t* status, std::size_t charactersLength) noexcept;
// The located line, a lone file element x (kind 40), becomes a text leaf
// (kind 5, 24 above text type 5) under a new line (kind 18 or 37) in its
// place; x's sub-text takes LTPTXT 7 and LNBFIC becomes 0 when no file
// sub-text is left. The located line is the new line afterwards.
std::int32_t tcgifi(const std::int32_t* element, const std::int32_t* textType, std::int32_t* status) noexcept;

}  // extern "C"

// ==== Sub-text deletion ====================================================
extern "C" {

// Deletes sub-text POSITION of line LINE of TEXTTYPE (0 the texts of a text
// or GDT element, 1..19 those of value VALUENUMBER of a dimension), or the
// whole line (POSITION -1). ANSWER 1 while the group of the text type stays,
// 2 when it went, when the element was erased (its last line, or a
// feature) or when the last line of a text type above 10 was refused
// (result 1, error 5 "ON NE DETRUIT PAS UN TEXTE DE FAUSSE COTE", nothing
// deleted). Every argument is checked before anything changes; a failure
// later puts the element back as it was. Exits 81, 130, 2.
std::int32_t tcgdts(const std::int32_t* element, const std::int32_t* textType,
                    const std::int32_t* line, const std::int32_t* position,
                    const std::int32_t* valueNumber, std::int32_t* answer,
                    std::int32_t* status) noexcept;
// Locates what tcgdts deletes and answers its CASEWORD: 1 one sub-text out
// of a line that keeps other members, 2 a line out of a group that keeps
// other lines, 3 the group's last line (or a feature); BLOCK 1 when the
// sub-text shows a sub-text, 2 a value. Exits 11, 81, 130.
std::int32_t tcgid1(const std::int32_t* element, const std::int32_t* textType,
                    const std::int32_t* line, const std::int32_t* position,
                    const std::int32_t* valueNumber, std::int32_t* block,
                    std::int32_t* caseWord, std::int32_t* status) noexcept;
// Removes sub-text element E (ITEM of BLOCK) from LINE: the member that
// followed it is re-attached where it was and placed so that the rest of
// the line keeps its look (element/create/sub_text_replacement.h); the
// item leaves its block; with LZITAG 2 the line is spaced again. Exits 2,
// 125, 82, 81, 138, 130, 131; 121 the list copy.
std::int32_t tcgid2(const std::int32_t* element, const std::int32_t* group,
                    const std::int32_t* line, const std::int32_t* e, const std::int32_t* item,
                    const std::int32_t* block, std::int32_t* status) noexcept;

}  // extern "C"
