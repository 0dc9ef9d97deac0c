// Named parameter access: every field of an annotation and every
// current-state and standard parameter by its six-character name.
#pragma once

#include <cstddef>
#include <cstdint>

// Each behaviour below has its own section; keep additions inside it.

// ==== Field dictionary and field path ======================================
// Every L-name of an annotation's blocks resolves through the field
// dictionary to its block keyword, value type code, value count and
// description path; a lookup puts the path into the program-wide field path
// record, from which the accessors hand it to the path access. The
// located-block cache remembers for which element each block was last
// located, so that a block is located once per element.
extern "C" {
// Looks NAME (six characters) up: TYPE, COUNT and KEYWORD (eight characters)
// receive the row's value type code, value count and block keyword, and the
// path part of the field path record (node names, indices, level count) is
// filled without resetting the record. "PARAMETRE INEXISTANT" (130), result
// 1, for an unknown name. STATUS is neither set nor cleared.
std::int32_t tcbdic(const char* name, std::int32_t* type, std::int32_t* count, char* keyword,
                    std::int32_t* status, std::size_t nameLength, std::size_t keywordLength) noexcept;
// Empties the located-block cache; result 0.
std::int32_t tcbinl() noexcept;
// Number of occurrences of an array field of ELEMENT: all of them (tcbupx)
// or the rows x longest row that hold them (tcbupy). NAME is LIBTXT, LTPLAT,
// LXYLAT, LCASEG, LPTGAP, LXYLAC, LREELM or (tcbupx only) LPTINT.
std::int32_t tcbupx(const std::int32_t* element, const char* name, std::int32_t* dim,
                    std::int32_t* status, std::size_t nameLength) noexcept;
std::int32_t tcbupy(const std::int32_t* element, const char* name, std::int32_t* dim,
                    std::int32_t* status, std::size_t nameLength) noexcept;
// One field of every text-line element of ELEMENT's TXCTBLOC: LREELM (all
// references), LNBGRP (group counts), LVADEY (vertical offsets, real64) or,
// for any other name, the frame numbers LNOCAD; int32 values otherwise. At
// most kTextLineValuesMax values are delivered.
std::int32_t tcbve1(const std::int32_t* element, const char* name, std::int32_t* nval,
                    void* buf, std::int32_t* status, std::size_t nameLength) noexcept;
}

// ==== Reading block fields by name =========================================
// Reads of annotation fields by L-name: in place through the block's layout
// dictionary (HEADBLOC, TXCTBLOC, VALUBLOC, most of TEXTBLOC and REPRBLOC),
// through the located block's cached attributes, or through the description
// path, converted to the value type code asked for (equal codes, a byte to
// 16 or 32 bits, 16 to 32 bits zero-extended, a 32-bit real to 64 bits).
extern "C" {
// The values of records 1..NWANT (or the fixed values of a scalar or fixed
// field) into BUF, each of the width of TYPE; NOUT the number delivered.
std::int32_t tcbrte(const std::int32_t* element, const char* name, const std::int32_t* type,
                    const std::int32_t* nwant, void* buf, std::int32_t* nout,
                    std::int32_t* status, std::size_t nameLength) noexcept;
// As tcbrte, with GRAPH(i) the graphic description of text value i.
std::int32_t tcbrtk(const std::int32_t* element, const char* name, const std::int32_t* type,
                    const std::int32_t* nwant, const std::int32_t* graph, void* buf,
                    std::int32_t* nout, std::int32_t* status, std::size_t nameLength) noexcept;
// One value addressed by NBDIM indices, IDX(1) the innermost.
std::int32_t tcbrue(const std::int32_t* element, const char* name, const std::int32_t* type,
                    const std::int32_t* nbdim, const std::int32_t* idx, void* buf,
                    std::int32_t* status, std::size_t nameLength) noexcept;
// The characters of sub-text IDX(1) (NAME LIBTXT) in the font kind of GRAPH;
// NCHAR the number delivered, at most the length of BUF.
std::int32_t tcbruk(const std::int32_t* element, const char* name, const std::int32_t* type,
                    const std::int32_t* nbdim, const std::int32_t* idx,
                    const std::int32_t* graph, char* buf, std::int32_t* nchar,
                    std::int32_t* status, std::size_t nameLength, std::size_t bufLength) noexcept;
}

// ==== Writing block fields by name =========================================
// Fields of TXCTBLOC, TEXTBLOC, VALUBLOC and REPRBLOC go value by value to
// the block rewriting; those of HEADBLOC, GRPHBLOC and MODLBLOC (and the
// whole reference list LREELM) are converted into their stored type and
// written through the description path. A write of one of the fields that
// decide which element parameters the annotation carries repacks its
// OVERBLOC under the new header and gives the annotation parameter set back
// as it was. Every writer empties the located-block cache when it ends.
extern "C" {
// Writes NGIVEN values of TYPE from BUF (back to back), counted from the
// field's first occurrence. A fixed field takes exactly its value count; an
// array field takes as many values as its occurrences. NOUT: the value
// count of the row (block rewriting) or the number of values written (array
// fields of two or three supplied levels); otherwise unchanged.
std::int32_t tcbmte(const std::int32_t* element, const char* name, const std::int32_t* type,
                    const std::int32_t* ngiven, const void* buf, std::int32_t* nout, std::int32_t* status,
                    std::size_t nameLength) noexcept;
// NGIVEN sub-texts of TEXTBLOC, GRAPH(i) the graphic description of text i.
std::int32_t tcbmtk(const std::int32_t* element, const char* name, const std::int32_t* type,
                    const std::int32_t* ngiven, const void* buf, const std::int32_t* graph, std::int32_t* nout,
                    std::int32_t* status, std::size_t nameLength) noexcept;
// One value addressed by NBDIM indices, IDX(1) the innermost.
std::int32_t tcbmue(const std::int32_t* element, const char* name, const std::int32_t* type,
                    const std::int32_t* nbdim, const std::int32_t* idx, const void* buf, std::int32_t* status,
                    std::size_t nameLength) noexcept;
// As tcbmue, without the override repack.
std::int32_t tcbmie(const std::int32_t* element, const char* name, const std::int32_t* type,
                    const std::int32_t* nbdim, const std::int32_t* idx, const void* buf, std::int32_t* status,
                    std::size_t nameLength) noexcept;
// One sub-text IDX(1) of TEXTBLOC with its graphic description GRAPH.
std::int32_t tcbmuk(const std::int32_t* element, const char* name, const std::int32_t* type,
                    const std::int32_t* nbdim, const std::int32_t* idx, const void* buf, const std::int32_t* graph,
                    std::int32_t* status, std::size_t nameLength) noexcept;
}

// ==== Current-state and standard parameters by name ========================
// Every current-state (U) and standard (S) parameter, read and written by
// its six-character name against the CURSTATE (168) and STANDARD (169)
// items of the current-state element (mode 1; -1 writes the item only) or
// against the saved images (mode 2 or -2). Results 0 done, 1 failed; the
// element-parameter flag of an S-name is left in the field path record.
extern "C" {
std::int32_t tcbrtu(const std::int32_t* mode, const char* name, const std::int32_t* type,
                    const std::int32_t* wanted, void* values, std::int32_t* count,
                    std::int32_t* kind, std::int32_t* status, std::size_t nameLength) noexcept;
std::int32_t tcbrtj(const std::int32_t* mode, const char* name, const std::int32_t* type,
                    const std::int32_t* wanted, const std::int32_t* graphics, void* values,
                    std::int32_t* count, std::int32_t* kind, std::int32_t* status,
                    std::size_t nameLength) noexcept;
std::int32_t tcbruu(const std::int32_t* mode, const char* name, const std::int32_t* type,
                    const std::int32_t* nindices, const std::int32_t* indices, void* value,
                    std::int32_t* kind, std::int32_t* status, std::size_t nameLength) noexcept;
std::int32_t tcbmtu(const std::int32_t* mode, const char* name, const std::int32_t* type,
                    const std::int32_t* given, const void* values, std::int32_t* count,
                    std::int32_t* status, std::size_t nameLength) noexcept;
std::int32_t tcbmtj(const std::int32_t* mode, const char* name, const std::int32_t* type,
                    const std::int32_t* given, const void* values, const std::int32_t* graphics,
                    std::int32_t* count, std::int32_t* status, std::size_t nameLength) noexcept;
std::int32_t tcbmuu(const std::int32_t* mode, const char* name, const std::int32_t* type,
                    const std::int32_t* nindices, const std::int32_t* indices, const void* value,
                    std::int32_t* status, std::size_t nameLength) noexcept;
// As tcbmuu, without the value checks.
std::int32_t tcbmuv(const std::int32_t* mode, const char* name, const std::int32_t* type,
                    const std::int32_t* nindices, const std::int32_t* indices, const void* value,
                    std::int32_t* status, std::size_t nameLength) noexcept;
// Checks every value first and writes nothing when one is refused: FIRST
// receives the index (from 1) of the first refused value, LOW and HIGH the
// bounds of the last one refused as out of range (4 bytes for an integer
// parameter, 8 for a real one).
std::int32_t tcbmgu(const std::int32_t* mode, const char* name, const std::int32_t* type,
                    const std::int32_t* given, const void* values, std::int32_t* count,
                    void* low, void* high, std::int32_t* first, std::int32_t* status,
                    std::size_t nameLength) noexcept;
}

// ==== Element override parameters ==========================================
// An S-parameter as it applies to one annotation: the element's own value
// of an element parameter that it carries, the standard's value otherwise.
// Every call loads the element's annotation parameter set first.
extern "C" {
// Reads up to NWANT occurrences of the S-parameter NAME into VALUES, in the
// caller's TYPE (the same type; a byte into 16 or 32 bits and a 16-bit
// integer into 32 bits, zero-extended; a 32-bit real into 64 bits). COUNT
// receives the parameter's occurrence count, KIND 2 for an element
// parameter, 1 for a general one (read all the same).
std::int32_t tcbrto(const std::int32_t* element, const char* name, const std::int32_t* type,
                    const std::int32_t* nwant, void* values, std::int32_t* count, std::int32_t* kind,
                    std::int32_t* status, std::size_t nameLength) noexcept;
// Writes the element's own value of occurrences 1..min(NGIVEN, count) of an
// element parameter and packs its OVERBLOC again. Refused for a general
// parameter, for a changed value of an occurrence that the packing would
// not keep for this element (one given back as it applies is taken), and
// for a value outside the parameter's constraint; a text is
// taken only from a text TYPE of the parameter's width.
std::int32_t tcbmto(const std::int32_t* element, const char* name, const std::int32_t* type,
                    const std::int32_t* ngiven, const void* values, std::int32_t* count,
                    std::int32_t* status, std::size_t nameLength) noexcept;
// As tcbmto, the element's standard number mapped through MAP.
std::int32_t tcbito(const std::int32_t* element, const std::int32_t* map, const char* name,
                    const std::int32_t* type, const std::int32_t* ngiven, const void* values,
                    std::int32_t* count, std::int32_t* status, std::size_t nameLength) noexcept;
// Takes the element's header copy again and packs the annotation parameter
// set, as the caller left it, into the element's OVERBLOC.
std::int32_t tcbcmp(const std::int32_t* element, std::int32_t* status) noexcept;
// As tcbcmp with the header copy taken with ENTITYKEY (for -99) and the
// parameter set's record replaced by RECORD's 6256 bytes after its 8-byte tag.
std::int32_t tcbcmu(const std::int32_t* element, const std::int64_t* entityKey,
                    const unsigned char* record, std::int32_t* status) noexcept;
// Copies a 6256-byte standard record into the annotation parameter set.
// STATUS is not written.
std::int32_t tcbboe(const unsigned char* record, std::int32_t* status) noexcept;
// Gives the element the current standard (the saved standard image) as its
// own values; refused when no standard image was saved.
std::int32_t tcbcov(const std::int32_t* element, const std::int32_t* unused, std::int32_t* status) noexcept;
}

// ==== Line group and symbol attributes =====================================
// The graphic attributes of a line group (ITYPE 1 dimension line, 2 leader,
// 3 and 4 projection-line segment ISEG with the standards of the two kinds
// of projection line) and of a symbol (ISYM above 0 a symbol of GRPHBLOC,
// below 0 the intersection symbol of MODLBLOC) as the caller sees them: the
// own value where its flag bit is set, else the standard's. The writers set
// the bits and store only the values that differ from the standard.
extern "C" {
std::int32_t tcbrgr(const std::int32_t* key, const std::int32_t* itype, const std::int32_t* iseg,
                    double* ep, std::int32_t* co, std::int32_t* te, std::int32_t* mark,
                    std::int32_t* status) noexcept;
std::int32_t tcbmgr(const std::int32_t* key, const std::int32_t* itype, const std::int32_t* iseg,
                    const double* ep, const std::int32_t* co, const std::int32_t* te,
                    const std::int32_t* mark, std::int32_t* status) noexcept;
// OWNTY 1 when the type is the symbol's own, 2 the standard's.
std::int32_t tcbrgy(const std::int32_t* key, const std::int32_t* isym, std::int32_t* ownty,
                    std::int32_t* typsym, double* ep, std::int32_t* co, std::int32_t* te,
                    double* lo, double* an, double* ec, std::int32_t* status) noexcept;
// TYPSYM 14 is handed back as 3, the type whose standard attributes it takes.
std::int32_t tcbmgy(const std::int32_t* key, const std::int32_t* isym, std::int32_t* typsym,
                    const double* ep, const std::int32_t* co, const std::int32_t* te,
                    const double* lo, const double* an, const double* ec, std::int32_t* status) noexcept;
}

// ==== Text-line element record =============================================

extern "C" {
// RECORD: an 80-byte element-link record, copied from the program-wide one.
std::int32_t tcbrli(const std::int32_t* key, const std::int32_t* n, void* record,
                    std::int32_t* status) noexcept;
std::int32_t tcbmli(const std::int32_t* key, const std::int32_t* n, const void* record,
                    std::int32_t* status) noexcept;
}

// ==== Font kind and double-byte texts ======================================
extern "C" {

// Whether the font of graphic description NUMGRA is double-byte (KANJI true,
// all bits set). Loads the standards first when they are not loaded.
std::int32_t tcbpkj(const std::int32_t* numgra, std::uint8_t* kanji, std::int32_t* status) noexcept;
// Whether the font-record lookup gives the font of NUMGRA a kind whose bit 0
// is clear.
std::int32_t tcbpnf(const std::int32_t* numgra, std::uint8_t* answer, std::int32_t* status) noexcept;
// A text moving from graphic description GRA_OLD to GRA_NEW: when the two
// fonts differ in kind the text becomes a single asterisk in the new kind
// (CODE 2), else it is left as it is (CODE 1). The text's length follows.
std::int32_t tcbtgj(const std::int32_t* graOld, const std::int32_t* graNew, char* text,
                    std::int32_t* len, std::int32_t* code, std::int32_t* status,
                    std::size_t textLength) noexcept;

}  // extern "C"

// ==== Standard parameters by standard number ===============================
// The value of one S-parameter as a standard of the standards table defines
// it: by number (tcbrns) or by 16-character name (tcbrps every element,
// tcbris element IELEM). TYPE and NB receive the value type code and the
// number of elements; VALUE the elements back to back at their stored
// widths. The standard loaded into the annotation parameter set is read
// from the saved standard image.
extern "C" {
std::int32_t tcbrns(const std::int32_t* number, const char* name, char* text8,
                    std::int32_t* type, std::int32_t* nb, void* value, std::int32_t* status,
                    std::size_t nameLength, std::size_t text8Length) noexcept;
std::int32_t tcbrps(const char* standard, const char* name, char* text8, std::int32_t* type,
                    std::int32_t* nb, void* value, std::int32_t* status,
                    std::size_t standardLength, std::size_t nameLength, std::size_t text8Length) noexcept;
std::int32_t tcbris(const char* standard, const char* name, char* text8,
                    const std::int32_t* element, std::int32_t* type, std::int32_t* nb,
                    void* value, std::int32_t* status, std::size_t standardLength,
                    std::size_t nameLength, std::size_t text8Length) noexcept;
}

// ==== Current-state element ================================================
// The current-state element (type 202, subtype 2) keeps the current state
// (CURSTATE, 168) and the current standard (STANDARD, 169). Its number is
// kept for the life of the process; tcbect and tcbuce copy its two items
// into the saved images (tcbect also into the annotation parameter set),
// tcbec2 copies the saved standard image into the parameter set.
extern "C" {
// The element: the first 202/2 element of the current set, else of the
// model; 0 when there is none. Result 0.
std::int32_t tcbaec(std::int32_t* element) noexcept;
// As tcbaec; NEW true when an element was found whose item 170 the host
// gives at address 0.
std::int32_t tcbaec2(std::int32_t* element, std::uint8_t* isNew) noexcept;
// With FLAG 1: OP 1 reads the kept number into NUMBER, OP 2 keeps NUMBER.
std::int32_t tcbcom(const std::int32_t* op, const std::int32_t* flag, std::int32_t* number) noexcept;
std::int32_t tcbect(std::int32_t* status) noexcept;
std::int32_t tcbec2(std::int32_t* status) noexcept;
std::int32_t tcbuce(std::int32_t* status) noexcept;
}

// ==== Element block creation and header ====================================
// The element services of annotation creation. The header record is the
// 220-byte wide form of HEADBLOC (paramaccess/header_record_layout.h).
extern "C" {
// A new element of type 98 and SUBTYPE with HEADBLOC and the blocks whose
// flag (LEXOVE, LEXREP, LEXGRA, LEXVAL, LEXTOL, LEXTEX, LEXLIB, LEXSYS) is
// 2; NBLOCKS = 1 + the number of flags equal to 2.
std::int32_t tcbcbe(const std::int32_t* flags, const std::int32_t* subtype, std::int32_t* nblocks,
                    std::int32_t* element, std::int32_t* status) noexcept;
// CODE 1: RECORD = the default header record, its LVMECA the header code of
// VERSION. CODE 2: RECORD written into ELEMENT's HEADBLOC, keeping the
// block's existence flags; the override block is packed again when a byte
// that shapes it changes.
std::int32_t tcbhea(const std::int32_t* element, const std::int32_t* code, unsigned char* record,
                    const std::int32_t* version, std::int32_t* status) noexcept;
// Removes entry INDIC of counted array KIND (1 symbols, 2 values, 3
// tolerances, 4 text-line elements, 5 texts, 6 text files, 7 and 8 the
// representation's two lists, 9 system members); the last entry is only
// counted out.
std::int32_t tcbdix(const std::int32_t* element, const std::int32_t* kind,
                    const std::int32_t* indic, std::int32_t* status) noexcept;
// MATCH (logical byte) whether TYPE and SUBTYPE fall under search kind
// SEARCH; TYPE below 1 with SUBTYPE 0 asks the host for ELEMENT's.
std::int32_t tcbtst(const std::int32_t* element, const std::int32_t* search, std::int32_t* type,
                    std::int32_t* subtype, std::uint8_t* match, std::int32_t* status) noexcept;
// FLAG = 0.
std::int32_t tcbttb(std::int32_t* flag) noexcept;
}

// ==== Initial block images and description comparison =====================
// The graphic block of an annotation element written whole, the comparison
// of a caller's description image with a stored entry of the description
// dictionary, and the two data items of a curve element.
extern "C" {
// MODE 1 or 3: rewrites ELEM's GRPHBLOC (163) from the head record (88
// bytes), the block KIND (1, or 2 with the leader record), the 8-byte VALUE,
// NL lines (ELEMENT_COUNTS, and the line records: per line 56 bytes followed
// by its elements, 48 bytes each), the intersection count V (no intersection
// records are written, so it must be 0) and NS symbol records (64 bytes
// each). Any other MODE writes nothing. FURTHER is not used.
std::int32_t tcbblg(const std::int32_t* element, const std::int32_t* mode, const void* headRecord,
                    const std::int32_t* kind, const void* leaderRecord, const void* value,
                    const std::int32_t* lineCount, const std::int32_t* elementCounts,
                    const void* lineRecords, const std::int16_t* v, const void* further,
                    const std::int32_t* symbolCount, const void* symbolRecords,
                    std::int32_t* status) noexcept;
// Compares IMAGE (328 bytes) with entry NUMBER of FAMILY (1 frames, 2 number
// formats, 3 graphics, 4 and 5 tolerances): NAME (16 characters) the entry's
// name, FLAG 1 when the entry's status byte has bit 6 set and bit 7 clear,
// else 2, EQUAL true (255) when the two describe the same thing.
std::int32_t tcbibt(const std::int32_t* family, const void* image, const std::int32_t* number,
                    char* name, std::int32_t* flag, std::uint8_t* equal, std::int32_t* status,
                    std::size_t nameLength) noexcept;
// The family comparers (frames, number formats, graphics, tolerances).
std::int32_t tcbibe(const void* image1, const void* image2, std::uint8_t* equal) noexcept;
std::int32_t tcbibn(const void* image1, const void* image2, std::uint8_t* equal) noexcept;
std::int32_t tcbibg(const void* image1, const void* image2, std::uint8_t* equal) noexcept;
std::int32_t tcbibz(const void* image1, const void* image2, std::uint8_t* equal) noexcept;
// Adds item 3 (three words from DATA3) and item 2 (LENGTH2 words from DATA2)
// to ELEM.
std::int32_t tcbcrv(const std::int32_t* element, const std::int32_t* length2, const void* data2,
                    const void* data3, std::int32_t* status) noexcept;
}

// ==== Carrying element values into the current standard ===================
// An annotation element's own values made the current standard of the
// process (the saved standard image and the annotation parameter set's
// body): tcbmod takes every value of the element over its standard, tcbadd
// keeps the listed S-parameters at the standard's own values, tcbad1 only
// resets entries 57 to 63 of the list in the current standard.
extern "C" {
std::int32_t tcbadd(const std::int32_t* element, std::int32_t* status) noexcept;
std::int32_t tcbmod(const std::int32_t* element, std::int32_t* status) noexcept;
std::int32_t tcbad1(const std::int32_t* element, std::int32_t* status) noexcept;
}

// ==== Making a standard current ============================================
// tcbcus creates the current-state element (type 202, subtype 2) in the
// current set when it has none and makes a standard the current one; tcbcu2
// sets the number-format and tolerance descriptions of the current state for
// a standard's base standard; tcbxfs finds a loaded standard by name
// (FOUND 2 and its number, else FOUND 1 and 0; result always 0).
extern "C" {
std::int32_t tcbcus(const char* name, std::int32_t* status, std::size_t nameLength) noexcept;
std::int32_t tcbcu2(const char* name, std::int32_t* status, std::size_t nameLength) noexcept;
std::int32_t tcbxfs(const char* name, std::int32_t* found, std::int32_t* index,
                    std::int32_t* status, std::size_t nameLength) noexcept;
}

// ==== Text-line element reference writes ===================================
extern "C" {
// Writes the references LREELM of every text-line element from the flat
// list REFS (16-bit, in element order, within an element in group order).
// NAME and COUNT are not used; ROW is the dictionary row of LREELM.
std::int32_t tcbve4(const std::int32_t* element, const char* name, const std::int32_t* count,
                    const std::int16_t* refs, const std::int32_t* row, std::int32_t* status,
                    std::size_t nameLength) noexcept;
// Writes the NREF references (low 16 bits of each int32) of text-line
// element ELEM; NREF must equal the element's group count.
std::int32_t tcbve5(const std::int32_t* element, const char* name, const std::int32_t* nref,
                    const std::int32_t* elem, const std::int32_t* refs, std::int32_t* status,
                    std::size_t nameLength) noexcept;
}
