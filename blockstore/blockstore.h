// Annotation block store: locates, reads, writes, creates and copies the
// typed data blocks of an annotation element in the host model, packs and
// unpacks the override block, and loads descriptions and drafting standards.
#pragma once

#include <cstddef>
#include <cstdint>

// Each behaviour below has its own section; keep additions inside it.

// ==== Block model and block location =======================================
//
// An annotation element keeps each data block as a typed data item of the
// host model under a data code. A block's base index b is the word of `data`
// (counted from 0) where its data begin: b = w + a - 1 for an item that the
// host reports at address a, w being the base of element data.

extern "C" {

// Reads the directory of an element's data items starting at word P: ADDR
// (indexed by data code - 160) receives each item's base index + 1, LEN its
// length in words. Status 1 for a count outside 1..8 or a malformed
// directory, all outputs 0.
std::int32_t ugetct(const std::int64_t* p, std::int64_t* addr, std::int32_t* len,
                    std::int32_t* status) noexcept;

// Base index of one block (eight block keywords) or current-state item
// (CURSTATE, STANDARD or CURSTAND) of an element. Status 12 when the keyword
// is unknown or the element has no such item.
std::int32_t tctoff(const char* keyword, const std::int32_t* element, std::int64_t* base,
                    std::int32_t* status, std::size_t keywordLength) noexcept;

// Locates a block of an element and caches the names and descriptors of the
// attributes of node NODE (occurrence INDEX) of its description. Status 12
// when the keyword is unknown, the block missing or the standard cannot be
// loaded.
std::int32_t tctloc(const std::int32_t* element, const char* keyword, const char* node,
                    const std::int32_t* index, std::int32_t* status, std::size_t keywordLength,
                    std::size_t nodeLength) noexcept;

// Reads up to NWANT (0: all) values of the cached attribute NAME of a block
// that tctloc located. TYPE -1 has the type looked up. NREAD receives the
// number of values read, or for texts the 8-byte words they fill.
std::int32_t tctlrp(const char* keyword, const std::int32_t* nwant, const char* name,
                    std::int32_t* type, void* buf, std::int32_t* tlen, std::int32_t* nread,
                    std::int32_t* status, std::size_t keywordLength, std::size_t nameLength) noexcept;

}  // extern "C"

// ==== Parameter access by description path =================================
//
// Value type codes: 1 byte, 2 16-bit integer, 4 32-bit integer, 5 32-bit
// real, 8 64-bit real, 11..90 a text of code - 10 characters, 0 a text whose
// length the description gives, -L a text of L characters as the description
// reports a variable-length text. 3, 6, 7, 9 and 10 are not type codes.
//
// A description path: KEYWORD one of the nine block keywords (TOLRBLOC
// addresses the item of VALUBLOC), NODES one 8-character node name per
// level, PATH(1) the number of levels (at most 24) and PATH(2..) the
// occurrence index at each level.

extern "C" {

// Reads NB occurrences (0: all) of attribute NAME (six characters; tctrpk:
// eight) into BUF of SIZE bytes. NB receives the number offered. STATUS 4
// keyword or type not readable, 6 walk failed, 8 read refused, 18 item
// missing, or the codec's status; STATUS2 3 when a value would end beyond
// SIZE. Result 1 when either status is not 0.
std::int32_t tctrpe(const std::int32_t* element, const char* keyword, const char* nodes,
                    const std::int16_t* path, const char* name, std::int32_t* type, void* buf,
                    const std::int32_t* size, std::int32_t* nb, std::int32_t* status,
                    std::int32_t* status2, std::size_t keywordLength, std::size_t nodesLength,
                    std::size_t nameLength) noexcept;
std::int32_t tctrpk(const std::int32_t* element, const char* keyword, const char* nodes,
                    const std::int16_t* path, const char* name, std::int32_t* type, void* buf,
                    const std::int32_t* size, std::int32_t* nb, std::int32_t* status,
                    std::int32_t* status2, std::size_t keywordLength, std::size_t nodesLength,
                    std::size_t nameLength) noexcept;

// Writes NB occurrences of attribute NAME from BUF (values back to back) and
// stores the item back into the model (moddat in batch mode, else moddes).
// TYPE is read as a 16-bit integer (the low half of a 32-bit word). RESIZED
// is set when the item changed size. STATUS 4 keyword or type not writable,
// 6 walk failed, 7 write refused, 18 item missing, or a status left by the
// description access; STATUS2 the status of the model rewrite.
std::int32_t tctmpe(const std::int32_t* element, const char* keyword, const char* nodes,
                    const std::int16_t* path, const char* name, const std::int16_t* type,
                    const void* buf, const std::int32_t* nb, std::int32_t* resized,
                    std::int32_t* status, std::int32_t* status2, std::size_t keywordLength,
                    std::size_t nodesLength, std::size_t nameLength) noexcept;
std::int32_t tctmpk(const std::int32_t* element, const char* keyword, const char* nodes,
                    const std::int16_t* path, const char* name, const std::int16_t* type,
                    const void* buf, const std::int32_t* nb, std::int32_t* resized,
                    std::int32_t* status, std::int32_t* status2, std::size_t keywordLength,
                    std::size_t nodesLength, std::size_t nameLength) noexcept;

}  // extern "C"

// ==== Current-state and standard parameter dictionaries ====================

extern "C" {
// U dictionary lookup. MODE 0: occurrence OCC; MODE 1: every occurrence (OCC
// out = count, OFFSET an array of count values); other modes set ROW only.
// STATUS 0, or 12 for an unknown name or an occurrence outside 1..count.
std::int32_t tctdic(const std::int32_t* mode, const char* name, std::int32_t* occ,
                    std::int16_t* type, std::uint16_t* offset, std::uint16_t* spare,
                    std::int32_t* constraint, std::int32_t* row, std::int32_t* status,
                    std::size_t nameLength) noexcept;
// S dictionary lookup, the same with POSITION and FLAGPOS; STATUS 0 or 10.
std::int32_t tctdik(const std::int32_t* mode, const char* name, std::int32_t* occ,
                    std::int16_t* type, std::uint16_t* position, std::uint16_t* flagpos,
                    std::int32_t* constraint, std::int32_t* row, std::int32_t* status,
                    std::size_t nameLength) noexcept;
}

// ==== Element block creation and description definition ===================
//
// Each routine has two status words: STATUS for its own codes, STATUS2 for
// the host's. The result is 1 whenever either is not 0.

extern "C" {
// Creates an annotation element of TYPE and SUBTYPE with its HEADBLOC and the
// empty blocks whose existence flag among the COUNT typed value items is 2
// (LEXOVE, LEXREP, LEXGRA, LEXVAL, LEXTEX, LEXLIB, LEXSYS); items 2, 3, 6
// and 8 are also written into the header along NODES and PATH. STATUS 4 an
// item that is not a byte, 5 no empty image, 6 a header field not found, 7
// the header not written, or the item decoder's status.
std::int32_t tctcee(const char* items, const std::int32_t* count, const char* nodes,
                    const std::int16_t* path, const std::int32_t* type, const std::int32_t* subtype,
                    std::int32_t* element, std::int32_t* status, std::int32_t* status2,
                    std::size_t itemsLength, std::size_t nodesLength) noexcept;
// Removes the node occurrence that NODES and PATH name from the block
// KEYWORD of ELEMENT; its count drops by one. STATUS 4 unknown keyword, 9
// the occurrence cannot be removed, 18 no such block; STATUS2 6 the
// occurrence was not found, or the host's status of the rewrite.
std::int32_t tctdfe(const std::int32_t* element, const char* keyword, const char* nodes,
                    const std::int16_t* path, const std::int32_t* further, std::int32_t* status,
                    std::int32_t* status2, std::size_t keywordLength, std::size_t nodesLength) noexcept;
// Replaces the STANDARD item of the current-state element by record K of the
// standards table. STATUS 12 no current-state element, 18 the item is missing
// or not rewritten, or K is not a record of the table; STATUS2 the loader's
// or the host's.
std::int32_t tctmod(const std::int32_t* k, std::int32_t* status, std::int32_t* status2) noexcept;
// Adds an entry named NAME to family FAMILY (1 to 5) of the description
// dictionary and gives its number. STATUS 6 counter or name not found (or a
// family outside 1..5), 7 not stored, 8 counter not readable, 12 the name is
// taken; STATUS2 that of the copy into the description area. A failure
// leaves the dictionary as it was.
std::int32_t tctced(const std::int32_t* family, const char* name, std::int32_t* entry,
                    std::int32_t* status, std::int32_t* status2, std::size_t nameLength) noexcept;
}

// ==== Loading descriptions and drafting standards ==========================

extern "C" {
// Load the block description S9S1SE (tctini) or the description-library
// description S9S2SE (tctin2) of group MAOGRPT. Never fail; STATUS 0.
std::int32_t tctini(std::int32_t* status) noexcept;
std::int32_t tctin2(std::int32_t* status) noexcept;
// Has the standard library read the current standards and descriptions.
// A and B are not used. STATUS is the loader's (0, 32, 37, 38, ...); result 1
// when the load failed.
std::int32_t tctprj(const std::int32_t* a, const std::int32_t* b, std::int32_t* status) noexcept;
// Copies LENGTH bytes of SOURCE into the standards table (MODE 1) or the
// description dictionary (MODE 2), replacing the area when it is too small;
// other modes copy nothing. STATUS 0, or 36 (result 1) when no area could be
// taken (nothing changed then).
std::int32_t tctcop(const std::int32_t* mode, const void* source, const std::int32_t* length,
                    std::int32_t* status) noexcept;
// Stores the standards table (MODE 1, item 281) or the description dictionary
// (other modes, item 282) into the project element, creating the element for
// MODE 1 when there is none. STATUS: the host's; -1 when there is no project
// element for the dictionary, or nothing loaded to store. Result always 0.
std::int32_t tctjbm(const std::int32_t* mode, std::int32_t* status) noexcept;
}

// ==== Block layouts ========================================================
// The layout dictionaries of the five fixed-format blocks: HEADBLOC
// (tctdth), TEXTBLOC (tctdte), REPRBLOC (tctdtr), VALUBLOC with its
// tolerance records (tctdtv) and TXCTBLOC (tctdtx). BLOCK is the index of the
// block's first word of `data` counted from 1 (base index + 1); MODE >= 1 is
// the record asked for, 0 asks for the block length, a negative MODE asks
// for a place after the last record. POS is the field's position (offset + 1)
// in the block, 0 when the field is absent, or the length. STATUS is set to 0
// and left so. Result 0, or 1 when the field cannot exist in that record or
// the block cannot be read (POS 0 then).
extern "C" {
std::int32_t tctdth(const std::int64_t* block, const std::int32_t* mode, const char* name,
                    std::int32_t* pos, std::int32_t* status, std::size_t nameLength) noexcept;
std::int32_t tctdte(const std::int64_t* block, const std::int32_t* mode, const char* name,
                    std::int32_t* pos, std::int32_t* status, std::size_t nameLength) noexcept;
std::int32_t tctdtr(const std::int64_t* block, const std::int32_t* mode, const char* name,
                    std::int32_t* pos, std::int32_t* status, std::size_t nameLength) noexcept;
std::int32_t tctdtv(const std::int64_t* block, const std::int32_t* mode, const char* name,
                    std::int32_t* pos, std::int32_t* status, std::size_t nameLength) noexcept;
std::int32_t tctdtx(const std::int64_t* block, const std::int32_t* mode, const char* name,
                    std::int32_t* pos, std::int32_t* status, std::size_t nameLength) noexcept;
}

// ==== Block rewriting ======================================================
// One field value written into a variable block of an annotation element:
// tctmte TEXTBLOC, tctmtr REPRBLOC, tctmtv VALUBLOC with its tolerance
// records, tctmtx TXCTBLOC. A sizing field (a count, kind or flag byte that
// shapes the records) restructures a copy of the block, which is then handed
// back to the model as the element's new item. NOC(1) is the record number;
// for LREELM (TXCTBLOC) and LINSPA, LPTCOO, LINF... (REPRBLOC) NOC(1) is the
// value inside the record and NOC(2) the record. ROW is the field dictionary
// row of NAME; COUNT receives its value count. TYPE is the value type code
// of VALUE (tctmte LIBTXT: -c for a text of c characters). KFLAGS bit 0
// marks a text VALUE of tctmte as double-byte. STATUS is set to 0 and stays
// so: the result (0 done, 1 failed) is the sign of failure. A field that the
// block does not hold (position 0) is written nowhere, result 0.
extern "C" {
std::int32_t tctmte(const std::int32_t* element, const char* name, const std::int32_t* type,
                    const std::int32_t* noc, const std::int32_t* row,
                    const std::uint8_t* kflags, const void* value, std::int32_t* count,
                    std::int32_t* status, std::size_t nameLength, std::size_t valueLength) noexcept;
std::int32_t tctmtr(const std::int32_t* element, const char* name, const std::int32_t* type,
                    const std::int32_t* noc, const std::int32_t* row, const void* value,
                    std::int32_t* count, std::int32_t* status, std::size_t nameLength,
                    std::size_t valueLength) noexcept;
std::int32_t tctmtv(const std::int32_t* element, const char* name, const std::int32_t* type,
                    const std::int32_t* noc, const std::int32_t* row, const void* value,
                    std::int32_t* count, std::int32_t* status, std::size_t nameLength,
                    std::size_t valueLength) noexcept;
// NAME is six characters; no length arguments follow.
std::int32_t tctmtx(const std::int32_t* element, const char* name, const std::int32_t* type,
                    const std::int32_t* noc, const std::int32_t* row, const void* value,
                    std::int32_t* count, std::int32_t* status) noexcept;
}

// ==== Packed override block ================================================

extern "C" {
// Packs the element's own values of its standard's element parameters from
// the annotation parameter set into its OVERBLOC item (-99: into the system
// block's OVERBLOC in `data`). Result 1 when the host refuses the rewrite.
std::int32_t tctcom(const std::int32_t* key, std::int32_t* status) noexcept;
// Unpacks the element's OVERBLOC over the current standard record. Result 1
// with status 7 when the element has no OVERBLOC, status 8 when the image
// does not fit its item or disagrees with the flags and switches.
std::int32_t tctdcp(const std::int32_t* key, std::int32_t* status) noexcept;
}
